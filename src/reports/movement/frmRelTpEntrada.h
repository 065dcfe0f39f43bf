#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QPushButton;

namespace qv {

// The gate-ins or the gate-outs of one activity in a period given to the minute, for one depot.
class frmRelTpEntrada : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelTpEntrada(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    ComboNome* cboAtividade = nullptr;
    QDateTimeEdit* dtpEnt01 = nullptr;
    QDateTimeEdit* dtpEnt02 = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QCheckBox* chkIncod = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSair = nullptr;

private:
    void carregaAtividades();

    ParRelatorio transportadora_, armador_, tipo_, deposito_;
};

}  // namespace qv
