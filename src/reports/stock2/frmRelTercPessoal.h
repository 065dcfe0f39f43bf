#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QComboBox;
class QDateEdit;
class QPushButton;

namespace qv {

// For one line and one depot, the import returns of a period with their estimate and washing data.
class frmRelTercPessoal : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelTercPessoal(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QDateEdit* dtpDtInicial = nullptr;
    QDateEdit* dtpDtFinal = nullptr;
    QComboBox* cboTamanho = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QPushButton* cmdVisualizar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdFechar = nullptr;

private:
    ParRelatorio armador_, deposito_;
};

}  // namespace qv
