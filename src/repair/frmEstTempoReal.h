#pragma once

#include "repair/dados/AdministracaoEstimativa.h"

#include <QWidget>

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTimer;

namespace qv {

class ComboNome;
class ParCodigoNome;

// "Estimados/Reparados - Tempo/Real": the units surveyed and the units that entered the structure
// workshop in a window of time, refreshed every minute.
class frmEstTempoReal : public QWidget {
    Q_OBJECT
public:
    explicit frmEstTempoReal(QWidget* parent = nullptr);
    void Atualizar();
    // The timer's tick (tests call it instead of waiting a minute).
    void tique();

    QLineEdit *txtDepot, *txtCodArm;
    ComboNome *cboDepot, *cboArm;
    QDateTimeEdit *dtpDtInicial, *dtpDtFinal;
    QPushButton *cmdData, *cmdFiltro, *cmdExport, *cmdLimpar, *cmdAtualiza, *cmdSair;
    QTabWidget* SSTab1;
    QTableView *grdEstimativas, *grdReparados;
    QLabel *lblIdCntr, *lblIdCntrRep;
    QTimer* tmrPreLib;

private:
    void monta();
    void limpa();
    void exporta();
    void abreUnidade(QTableView* grade, const QString& formulario);

    ParCodigoNome *parDepot_ = nullptr, *parArm_ = nullptr;
    QStandardItemModel *estimados_ = nullptr, *reparados_ = nullptr;
    QList<dados::LinhaEstimadoTempoReal> linhasEstimados_;
    int tiques_ = 0;
};

}  // namespace qv
