#pragma once

#include "registers/EditorArmador.h"

#include <QList>

class QLabel;
class QLineEdit;

namespace qv {
class ComboNome;
class ParCodigoNome;
}  // namespace qv

namespace qv::dados {
struct ItemDoServico;
}  // namespace qv::dados

namespace qv::reg {

// A default service of a line for a cargo type ("Armador/Cargas/Serviços"): paying party, damage
// location, damage, cargo type, and an item of the line's price table that may be used at that
// location. Choosing an entry of the service list looks up the items of the entry's service that the
// location allows; the save writes the item that look-up found for the entry chosen, checked again
// against the location chosen.
class frmZIRArmadorCargasServ : public EditorArmador {
    Q_OBJECT
public:
    explicit frmZIRArmadorCargasServ(frmZIRArmador* armador);

protected:
    void gravar() override;

private:
    QString prefixoLocal() const;
    void servicoPorCodigo();
    void listaCompleta();
    void escolheServico();
    void adicionaItem(const dados::ItemDoServico& item, const QString& texto);

    QLabel* lblClientePrinc;
    QLineEdit* txtCodResp;
    ComboNome* cboResponsavel;
    ParCodigoNome* responsavel;
    QLineEdit* txtCodLocal;
    ComboNome* cboLocal;
    ParCodigoNome* local;
    QLineEdit* txtCodAvaria;
    ComboNome* cboAvarias;
    ParCodigoNome* avaria;
    QLineEdit* txtCodCarga;
    ComboNome* cboCarga;
    ParCodigoNome* carga;
    QLineEdit* txtCodServico;
    ComboNome* cboServico;
    bool listaCompleta_ = true;
    // The price-table item each entry of the service list stands for, by the entry's position, as the
    // last look-up left it; the save takes the one at the chosen entry's position.
    QList<qint64> candidatos_;
};

}  // namespace qv::reg
