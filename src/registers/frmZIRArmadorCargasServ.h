#pragma once

#include "registers/EditorArmador.h"

class QLabel;
class QLineEdit;

namespace qv {
class ComboNome;
class ParCodigoNome;
}  // namespace qv

namespace qv::reg {

// A default service of a line for a cargo type ("Armador/Cargas/Serviços"): paying party, damage
// location, damage, cargo type, and an item of the line's price table that may be used at that
// location. Each entry of the service list carries its own item; the save writes the entry chosen,
// checked again against the location chosen.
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
    void adicionaItem(qint64 servId, qint64 reparmId, const QString& descricao, const QString& codigo);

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
};

}  // namespace qv::reg
