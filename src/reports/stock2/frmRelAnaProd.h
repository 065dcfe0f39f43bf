#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QComboBox;
class QDateEdit;
class QPushButton;

namespace qv {

// One of seven surveys of the depot's visits: gate-ins, gate-outs, surveyed, repaired, positioned in
// the terminal, moved in the terminal and repaired by workshop.
class frmRelAnaProd : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelAnaProd(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QComboBox* cboTipo = nullptr;
    QComboBox* cboArnLea = nullptr;
    QDateEdit* dtpDtInicial = nullptr;
    QDateEdit* dtpDtFinal = nullptr;
    QPushButton* cmdVisualizar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdFechar = nullptr;

private:
    void tipoDoCliente();

    ParRelatorio armador_, deposito_;
};

}  // namespace qv
