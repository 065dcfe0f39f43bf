#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QComboBox;
class QPushButton;

namespace qv {

class ComboComRequisito;
class ParDependente;

// The export releases of a period for one line and one of its cargo types at one depot.
class frmRelLibExp : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelLibExp(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QLineEdit* txtCodCarga = nullptr;
    ComboComRequisito* cboTpCarga = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QDateEdit* dtpEnt01 = nullptr;
    QDateEdit* dtpEnt02 = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdSair = nullptr;

private:
    ParRelatorio cliente_, exportador_, transportadora_, tipo_, deposito_;
    ParDependente* carga_ = nullptr;
};

}  // namespace qv
