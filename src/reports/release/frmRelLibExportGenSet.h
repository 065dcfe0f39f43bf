#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QPushButton;

namespace qv {

// The gensets one line took out on export releases at one depot over a period, with the diesel price
// the report costs their fuel at.
class frmRelLibExportGenSet : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelLibExportGenSet(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QDateEdit* dtpEnt01 = nullptr;
    QDateEdit* dtpEnt02 = nullptr;
    QLineEdit* rozTaxa = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdSair = nullptr;

private:
    ParRelatorio cliente_, deposito_;
};

}  // namespace qv
