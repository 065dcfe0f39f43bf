#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

// For one ship and optionally one voyage, the visits of one of four movement kinds: import returns,
// discharged empties, export releases and shipped empties.
class frmRelNavioVg : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelNavioVg(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QComboBox* cboTpMov = nullptr;
    QLineEdit* txtViagem = nullptr;
    QComboBox* cboEntSai = nullptr;
    QComboBox* cboTestado = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QCheckBox* chkPeriodo = nullptr;
    QDateEdit* dtpEnt01 = nullptr;
    QDateEdit* dtpEnt02 = nullptr;
    QRadioButton* optGeral = nullptr;
    QRadioButton* optStatus = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdSair = nullptr;

private:
    bool linhaEscolhida() const { return armador_.escolhido(); }
    void cargaPerdeFoco();
    void abreCargas();

    ParRelatorio navio_, armador_, tipo_, deposito_;
    QLineEdit* txtCarga = nullptr;
    ComboNome* cboCarga = nullptr;
};

}  // namespace qv
