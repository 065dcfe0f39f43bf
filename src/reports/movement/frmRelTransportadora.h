#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qv {

// What one road carrier moved through one depot between two moments: the import returns it brought in
// or the export units it took out.
class frmRelTransportadora : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelTransportadora(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QRadioButton* optEnt = nullptr;
    QRadioButton* optSaida = nullptr;
    QDateTimeEdit* dtpIni = nullptr;
    QDateTimeEdit* dtpFim = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSair = nullptr;
    QPushButton* cmdLimpar = nullptr;

private:
    ParRelatorio transportadora_, cliente_, deposito_;
    QLabel* rotuloCliente_ = nullptr;
};

}  // namespace qv
