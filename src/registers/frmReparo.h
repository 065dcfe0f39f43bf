#pragma once

#include "common/dados/RetratoLinha.h"
#include "registers/EditorArmador.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qv {
class ComboNome;
class ParCodigoNome;
}  // namespace qv

namespace qv::reg {

// One item of a line's repair price table: the catalogue service it prices, the line's own code and
// description for it, how it is measured, the date of the line's table it belongs to, the equipment
// kinds it applies to, and the damage locations at which it may be used ("Serviço/Local"). The item,
// its kinds, its locations and the log row are written in one transaction. Saved with "Ativo"
// cleared, the item is switched off instead (after a question), losing its kinds and locations.
class frmReparo : public EditorArmador {
    Q_OBJECT
public:
    frmReparo(frmZIRArmador* armador, bool alteracao);

    // The location grid: whether a row (from 1) is marked, and turning its mark over.
    bool localMarcado(int linha) const;
    void MarcaLocal(int linha);
    QStringList locaisMarcados() const;

protected:
    void gravar() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void MostraLocais();
    void marcaTodos(bool marcado);
    void mostraDataTabela();
    void desativa();

    QLineEdit* txtCodServ;
    ComboNome* cboServ;
    ParCodigoNome* servico;
    QLineEdit* txtDescricao;
    QLineEdit* txtCode;
    QComboBox* cboTpCalculo;
    QLineEdit* txtQtd;
    QCheckBox* chkServ_Ativo;
    QLineEdit* txtIsoCodeArm;
    QLineEdit* txtCodUnidade;
    ComboNome* cboUnidade;
    ParCodigoNome* unidade;
    QLineEdit* rozDtAtuaTabela;
    QLabel* lblAtuaTabela;
    QComboBox* cboTpCalc;
    QCheckBox* chkMultiplicaHH;
    QCheckBox* chkMultiplicaMaterial;
    QList<QCheckBox*> tipos_;   // in the order of dados::tiposEquipamento()
    QTableWidget* msfTrack;
    QPushButton* cmdSelecionar;
    QPushButton* cmdLimpar;

    bool alteracao_ = false;
    qint64 id_ = 0;
    // The item as this editor showed it: a save over another workstation's change since is refused.
    dados::RetratoLinha retrato_;
    QString letras_;            // type-ahead of the location grid
};

}  // namespace qv::reg
