#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace qv {

// The stock board of the units in the depot now (open visits): a general board, or the status board
// of one line, optionally by container type, size and depot.
class frmQuadro : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmQuadro(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QRadioButton* optGeral = nullptr;
    QRadioButton* optStatus = nullptr;
    QComboBox* cboTamanho = nullptr;
    QPushButton* cmdVisualizar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdFechar = nullptr;

private:
    ParRelatorio armador_, tipo_, deposito_;
};

}  // namespace qv
