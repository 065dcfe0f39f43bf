#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace qv {

// The road transfers of one line in a period, for one depot: the units received by road transfer or
// the units released for it.
class frmRelTranRod : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelTranRod(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QComboBox* cboAtividade = nullptr;
    QDateEdit* dtpEnt01 = nullptr;
    QDateEdit* dtpEnt02 = nullptr;
    QLineEdit* txtDoc = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSair = nullptr;

private:
    void confereDocumento();

    ParRelatorio armador_, terminal_, tipo_, deposito_;
};

}  // namespace qv
