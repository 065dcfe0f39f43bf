#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QDateEdit;
class QPushButton;

namespace qv {

// The detailed general movement of one line or lessor in one depot on one reference day.
class frmRelTelex : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelTelex(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QDateEdit* dtpDtInicial = nullptr;
    QPushButton* cmdVisualizar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdFechar = nullptr;

private:
    ParRelatorio armador_, deposito_;
};

}  // namespace qv
