#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QComboBox;
class QDateTimeEdit;
class QPushButton;

namespace qv {

// For one line, one terminal and one depot: the empties received from ship discharges or released for
// shipment, in a period given to the minute.
class frmRelEmbDesc : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelEmbDesc(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QComboBox* cboAtividade = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QDateTimeEdit* dtpEnt01 = nullptr;
    QDateTimeEdit* dtpEnt02 = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSair = nullptr;

private:
    ParRelatorio terminal_, armador_, transportadora_, tipo_, deposito_;
};

}  // namespace qv
