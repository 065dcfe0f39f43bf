#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace qv {

// The time from pre-registration to gate of the chosen lines' export releases or import returns at one
// depot between two moments.
class frmRelLibExpPrecad : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelLibExpPrecad(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    ListaArmadores* lstProcessos = nullptr;
    QDateTimeEdit* dtpEnt01 = nullptr;
    QDateTimeEdit* dtpEnt02 = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QComboBox* cboTamanho = nullptr;
    QRadioButton* optImport = nullptr;
    QRadioButton* optExport = nullptr;
    QPushButton* cmdSelec = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdSair = nullptr;

private:
    ParRelatorio tipo_, deposito_;
};

}  // namespace qv
