#pragma once

#include "reports/frame/FormRelatorio.h"

class QComboBox;
class QRadioButton;

namespace qv {

class ComboComRequisito;
class ParDependente;

// The repaired-units reports on the frame: the period of the workshop exit, the depot, the lines, and
// the optional filters they share (workshop, container type, cargo type of the chosen lines, size,
// kind). The clauses of these filters name parameter fields; their values go to the runner typed.
class FormRelatorioReparados : public FormRelatorio {
    Q_OBJECT
public:
    void limpa() override;

    QLineEdit* txtCodOfic = nullptr;
    ComboNome* cboOfic = nullptr;
    QLineEdit* txtTpCntr = nullptr;
    ComboNome* cboTpCntr = nullptr;
    QLineEdit* txtCodCarga = nullptr;
    ComboComRequisito* cboTipoCarga = nullptr;
    QComboBox* cboTamanho = nullptr;
    QComboBox* cboTipoCont = nullptr;

protected:
    // oficinasAtivas: only workshops not removed (OFIC_COMPLETED null).
    FormRelatorioReparados(const QString& nome, const QString& titulo, bool oficinasAtivas, QWidget* pai);

    QString campoPeriodo() const override { return QStringLiteral("{CNTR_RUN.CRUN_OFIC_EST_OUT}"); }
    // A row of the form's own filters: a label and one or two controls.
    void linhaFiltro(const QString& rotulo, QWidget* a, QWidget* b = nullptr);
    // The checks of the depot (with the form's message) and of the lines.
    bool confereDepositoELinhas(const QString& semDeposito);

    QString clausulaTipo(report::ControleRelatorio& r) const;
    QString clausulaCarga(report::ControleRelatorio& r) const;
    QString clausulaTamanho(report::ControleRelatorio& r) const;
    QString clausulaOficina(report::ControleRelatorio& r) const;

    ParCodigoNome* oficina_ = nullptr;
    ParCodigoNome* tipo_ = nullptr;
    ParDependente* carga_ = nullptr;

private:
    int linhaFiltro_ = 0;
};

// Repaired units by workshop.
class frmRelOficinas : public FormRelatorioReparados {
    Q_OBJECT
public:
    explicit frmRelOficinas(QWidget* pai = nullptr);
    void limpa() override;

protected:
    QString nomeRelatorio() const override { return QStringLiteral("RelReparados-Oficinas"); }
    QString tituloJanela() const override { return QStringLiteral("Relatorio de Containeres Reparados"); }
    bool confere() override;
    double fatorAltura() const override { return 1.0; }
    void padroes() override;
    QString clausulasAntesDoDeposito(report::ControleRelatorio& r) const override;
    QString clausulasDepoisDoDeposito(report::ControleRelatorio& r) const override;
};

// Repaired units in detail: the coding chooses the layout; payload class and heavy damage.
class frmRelContRepAna : public FormRelatorioReparados {
    Q_OBJECT
public:
    explicit frmRelContRepAna(QWidget* pai = nullptr);
    void limpa() override;

    QRadioButton* optNormal = nullptr;
    QRadioButton* optISO = nullptr;
    QComboBox* cboTestado = nullptr;
    QCheckBox* chkAvaPesada = nullptr;

protected:
    QString nomeRelatorio() const override;
    QString tituloJanela() const override { return QStringLiteral("Relatorio de Containeres Reparados"); }
    bool confere() override;
    void padroes() override;
    QString clausulasAntesDoDeposito(report::ControleRelatorio& r) const override;
    QString clausulasDepoisDoDeposito(report::ControleRelatorio& r) const override;
    std::optional<QList<std::pair<QString, QVariant>>> valoresExcel(const QString& empresa) const override;
};

// Repaired units still in, gone out, or all; structure alone or with the machinery; the billing type
// with its base date, which bounds the units gone out when the line whose code is "MSC" is chosen.
class frmRelContRep : public FormRelatorioReparados {
    Q_OBJECT
public:
    explicit frmRelContRep(QWidget* pai = nullptr);
    void limpa() override;

    QRadioButton* optNormal = nullptr;
    QRadioButton* optISO = nullptr;
    QComboBox* cboTestado = nullptr;
    QCheckBox* chkAvaPesada = nullptr;
    QRadioButton* optInTerm = nullptr;
    QRadioButton* optOutTerm = nullptr;
    QRadioButton* optGeral = nullptr;
    QRadioButton* optEstrutura = nullptr;
    QRadioButton* optEstMaqEnergia = nullptr;
    QRadioButton* optCobNovo = nullptr;
    QRadioButton* optCobNormal = nullptr;
    QLineEdit* rozDTPBase = nullptr;

protected:
    QString nomeRelatorio() const override;
    QString tituloJanela() const override { return QStringLiteral("Relatorio de Containeres Reparados"); }
    bool confere() override;
    void padroes() override;
    QString campoPeriodo() const override;
    QString clausulasAntesDoDeposito(report::ControleRelatorio& r) const override;
    QString clausulasDepoisDoDeposito(report::ControleRelatorio& r) const override;
    std::optional<QList<std::pair<QString, QVariant>>> valoresExcel(const QString& empresa) const override;

private:
    void verificaDataBase();
    // Whether a selected line's code is "MSC".
    bool mscSelecionada() const;
};

// PTI of reefer units: by the PTI date in the depot, gone out or both (no type: every reefer visit of
// the lines); with "Remarks" only the visits with a PTI remark, in the remarks layout.
class frmRelPTI : public FormRelatorio {
    Q_OBJECT
public:
    explicit frmRelPTI(QWidget* pai = nullptr);
    void limpa() override;

    QRadioButton* optInTerm = nullptr;
    QRadioButton* optOutTerm = nullptr;
    QRadioButton* optGeral = nullptr;
    QCheckBox* chkRMK = nullptr;

protected:
    QString nomeRelatorio() const override;
    QString tituloJanela() const override { return QStringLiteral("Relatório de PTI"); }
    bool confere() override;
    QString clausulaLinhas() const override { return QStringLiteral(" {ARMADOR.ARM_ID} in {?Linhas} "); }
    QString campoPeriodo() const override;
    QString clausulasAntesDoDeposito(report::ControleRelatorio& r) const override;
    QString clausulasDepoisDoDeposito(report::ControleRelatorio& r) const override;
    std::optional<QList<std::pair<QString, QVariant>>> valoresExcel(const QString& empresa) const override;
    bool formulaDeposito() const override { return false; }
};

}  // namespace qv
