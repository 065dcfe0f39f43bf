#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QComboBox;
class QPushButton;

namespace qv {

// Segregation: one line's units still in one depot, by size and kind.
class frmRelSegre : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelSegre(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QComboBox* cboTamanho = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QPushButton* cmdVisualizar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdFechar = nullptr;

private:
    ParRelatorio cliente_, deposito_;
};

}  // namespace qv
