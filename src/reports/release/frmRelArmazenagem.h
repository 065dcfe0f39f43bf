#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QComboBox;
class QPushButton;

namespace qv {

// The storage of one line's units at one depot: the visits that came in during a period, or, with a
// closing date, those still in and those gone out since the last closing.
class frmRelArmazenagem : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelArmazenagem(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QComboBox* cboTamanho = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QDateEdit* dtpDtInicial = nullptr;
    QDateEdit* dtpDtFinal = nullptr;
    QCheckBox* Check1 = nullptr;
    QDateEdit* dtpDtFechamento = nullptr;
    QPushButton* cmdVisualizar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdFechar = nullptr;

private:
    ParRelatorio cliente_, deposito_;
};

}  // namespace qv
