#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace qv {

// One depot's movements of a period from the client's side: import and rental returns, or export and
// rental releases (optionally their totals alone).
class frmRelCliente : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelCliente(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QComboBox* cboTpMov = nullptr;
    QLabel* Label14 = nullptr;
    QDateEdit* dtpEnt01 = nullptr;
    QDateEdit* dtpEnt02 = nullptr;
    QComboBox* cboTipoCont = nullptr;
    ComboNome* cboMercadoria = nullptr;
    QCheckBox* chkTotal = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdSair = nullptr;

private:
    void carregaMercadorias();

    ParRelatorio cliente_, armador_, tipo_, deposito_;
};

}  // namespace qv
