#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QComboBox;
class QDateEdit;
class QRadioButton;

namespace qv {

class ComboComRequisito;
class ParDependente;

// The units of one line surveyed in a period with the last revision of their estimate: all, or only
// those gone out; import returns only ("Somente 3RD"), of one importer; normal or ISO layout.
class frmRelAvariados : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelAvariados(QWidget* pai = nullptr);
    void visualizar() override;
    void limpa() override;

    QDateEdit* dtpDtInicial = nullptr;
    QDateEdit* dtpDtFinal = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QCheckBox* chkAvaPesada = nullptr;
    QCheckBox* chk3Rd = nullptr;
    QRadioButton* optISO = nullptr;
    QRadioButton* optNormal = nullptr;
    QComboBox* cboTamanho = nullptr;
    QRadioButton* optInAvar = nullptr;
    QRadioButton* optOutAvar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdVisualizar = nullptr;
    QPushButton* cmdFechar = nullptr;

private:
    ParRelatorio cliente_, tipo_, deposito_, importador_;
};

// The surveyed units of exactly one line: all, sound, damaged (by the visit), or those whose last
// estimate carries one service of that line.
class frmRelVist : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelVist(QWidget* pai = nullptr);
    void visualizar() override;
    void limpa() override;

    QComboBox* cboVistoria = nullptr;
    QRadioButton* optVistoria = nullptr;
    QRadioButton* optDtEntrada = nullptr;
    QDateEdit* dtpIni = nullptr;
    QDateEdit* dtpFim = nullptr;
    QLineEdit* txtServ = nullptr;
    ComboComRequisito* cboServ = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QCheckBox* chkAvaPesada = nullptr;
    ListaArmadores* lstProcessos = nullptr;
    QPushButton* cmdSelec = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSair = nullptr;

private:
    static constexpr int kAvariaEspecifica = 3;
    void habilitaServico();

    ParRelatorio vistoriador_, deposito_;
    ParDependente* servico_ = nullptr;
};

// The units one voyage of one ship discharged for one line into the depot, with their estimate (older
// revisions left out); the reference date only heads the report.
class frmRelNaioViagemDescRepar : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelNaioViagemDescRepar(QWidget* pai = nullptr);
    void visualizar() override;
    void limpa() override;

    QLineEdit* txtViagem = nullptr;
    QComboBox* cboTamanho = nullptr;
    QLineEdit* txtCodCarga = nullptr;
    ComboComRequisito* cboTipoCarga = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QDateEdit* dtpDtInicial = nullptr;
    QPushButton* cmdVisualizar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdFechar = nullptr;

private:
    ParRelatorio navio_, cliente_, tipo_, status_, deposito_;
    ParDependente* carga_ = nullptr;
};

// The washings of the chosen lines in one depot: by washing date, of units still in, or of units gone
// out in the period.
class frmRelLavador : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelLavador(QWidget* pai = nullptr);
    void visualizar() override;
    void limpa() override;

    ListaArmadores* lstProcessos = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QRadioButton* optGeral = nullptr;
    QRadioButton* optInTerm = nullptr;
    QRadioButton* optOutTerm = nullptr;
    QComboBox* cboTamanho = nullptr;
    QDateEdit* dtpEnt01 = nullptr;
    QDateEdit* dtpEnt02 = nullptr;
    QPushButton* cmdSelec = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSair = nullptr;

private:
    ParRelatorio oficina_, deposito_, tipo_;
};

// The genset fuellings of one line in one depot: of units still in, of units gone out in the period,
// or all of the period.
class frmRelAbast : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelAbast(QWidget* pai = nullptr);
    void visualizar() override;
    void limpa() override;

    QDateEdit* dtpDtInicial = nullptr;
    QDateEdit* dtpDtFinal = nullptr;
    QRadioButton* optNoTerm = nullptr;
    QRadioButton* optOutTerm = nullptr;
    QRadioButton* optGeral = nullptr;
    QPushButton* cmdVisualizar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdFechar = nullptr;

private:
    ParRelatorio deposito_, cliente_;
};

}  // namespace qv
