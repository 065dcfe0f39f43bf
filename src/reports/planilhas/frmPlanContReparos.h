#pragma once

#include "reports/dados/PlanilhasEstimativa.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class ComboNome;
class ParCodigoNome;

// "Planilha - Controle de Estrutura (Reparados ou Vistoriados)": the visits of one line with a current
// estimate, repaired or surveyed in a period, written into the repair-confirmation sheet; with "Somente
// Dt.Reparo" the sheet's listed units only get their repair dates. Reads only.
class frmPlanContReparos : public QWidget {
    Q_OBJECT
public:
    explicit frmPlanContReparos(QWidget* pai = nullptr);

    void gera();    // "&Gerar"
    void limpa();   // "&Limpar"

    // The selection the screen's choices stand for.
    dados::FiltroConfirmacaoReparos filtro() const;

private:
    QLineEdit* txtCodCliente = nullptr;
    ComboNome* cboCliente = nullptr;
    QLineEdit* txtCodOfic = nullptr;
    ComboNome* cboOfic = nullptr;
    QLineEdit* txtTpCntr = nullptr;
    ComboNome* cboTpCntr = nullptr;
    QLineEdit* txtCodCarga = nullptr;
    ComboNome* cboTipoCarga = nullptr;
    QLineEdit* txtDepot = nullptr;
    ComboNome* cboDepot = nullptr;
    QComboBox* cboTamanho = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QDateEdit* dtpDtInicial = nullptr;
    QDateEdit* dtpDtFinal = nullptr;
    QCheckBox* chkSoOficina = nullptr;
    QRadioButton* optVist = nullptr;
    QRadioButton* optRep = nullptr;
    QRadioButton* optAmbos = nullptr;
    QRadioButton* optLavacao = nullptr;
    QRadioButton* optEstrutura = nullptr;
    QRadioButton* optNormal = nullptr;
    QRadioButton* optISO = nullptr;
    QPushButton* cmdGerar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdFechar = nullptr;

    ParCodigoNome* armador_ = nullptr;
    ParCodigoNome* oficina_ = nullptr;
    ParCodigoNome* tipo_ = nullptr;
    ParCodigoNome* carga_ = nullptr;
    ParCodigoNome* deposito_ = nullptr;
};

}  // namespace qv
