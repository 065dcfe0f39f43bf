#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QPushButton;

namespace qv {

// One line's repair price table with its components, with or without the values.
class frmRelTabela : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelTabela(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QCheckBox* chkValores = nullptr;
    QPushButton* cmdVisualizar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdFechar = nullptr;

private:
    ParRelatorio cliente_;
};

}  // namespace qv
