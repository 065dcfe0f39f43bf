#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QComboBox;
class QPushButton;

namespace qv {

// The road carriers of one depot's export releases between two moments, by kind, payload class and
// size.
class frmRelTraLibExport : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelTraLibExport(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QComboBox* cboTam = nullptr;
    QComboBox* cboTestado = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QDateTimeEdit* dtpIni = nullptr;
    QDateTimeEdit* dtpFim = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdSair = nullptr;

private:
    ParRelatorio deposito_;
};

}  // namespace qv
