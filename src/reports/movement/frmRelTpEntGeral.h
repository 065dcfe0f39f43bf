#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

// The general list of the gate-ins or of the gate-outs of the chosen lines, in a period given to the
// minute or of one service request, in eight layouts.
class frmRelTpEntGeral : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelTpEntGeral(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QComboBox* cbomov = nullptr;
    QComboBox* cboTpSaida = nullptr;
    QComboBox* cboMargem = nullptr;
    QRadioButton* optISO = nullptr;
    QRadioButton* optNormal = nullptr;
    QCheckBox* chkStatus = nullptr;
    QLineEdit* txtDoc = nullptr;
    QCheckBox* chkIncod = nullptr;
    QCheckBox* chk3Rd = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QComboBox* cboTamanho = nullptr;
    QDateTimeEdit* dtpEnt01 = nullptr;
    QDateTimeEdit* dtpEnt02 = nullptr;
    ListaArmadores* lstProcessos = nullptr;
    QPushButton* cmdSelec = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSair = nullptr;

private:
    ParRelatorio tipo_, deposito_;
};

// The kinds of gate-out of the general movement reports (item data the gate-out activity).
void preencheTiposSaida(QComboBox* combo);

}  // namespace qv
