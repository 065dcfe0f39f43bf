/*
 * Declares two forms that plug into FormRelatorio through its virtual methods, which supply the
 * report name, the title and pieces of the selection. Each form keeps its filter controls as
 * members, and its clause methods read them at the time of the call.
 */
#pragma once

#include "reports/frame/FormRelatorio.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QRadioButton;

namespace qv {

// The container visits of a period whose gate-in handling value was not recorded.
class frmRelHandlingIN : public FormRelatorio {
    Q_OBJECT
public:
    explicit frmRelHandlingIN(QWidget* pai = nullptr);

    void limpa() override;

    // Plain pointers, since the controls are children of the form and Qt deletes them with it.
    QComboBox* cboTamanho = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QCheckBox* chkDevExp = nullptr;
    QCheckBox* chk3Rd = nullptr;

protected:
    QString nomeRelatorio() const override { return QStringLiteral("RelHandlingIN"); }
    QString tituloJanela() const override { return QStringLiteral("Relatorio de Entrada"); }
    QString clausulasAntesDoDeposito(report::ControleRelatorio& r) const override;
    QString clausulasDepoisDoDeposito(report::ControleRelatorio& r) const override;
    void padroes() override;
};

// The container visits of a period whose gate-out handling value was not recorded.
class frmRelHandlingOUT : public FormRelatorio {
    Q_OBJECT
public:
    explicit frmRelHandlingOUT(QWidget* pai = nullptr);

    void limpa() override;

    QComboBox* cboTamanho = nullptr;
    QComboBox* cboTipoCont = nullptr;
    // An index of -1 means no particular kind, and then the two option buttons decide about
    // activity 17.
    QComboBox* cboTpSaida = nullptr;
    QRadioButton* optMovIntSim = nullptr;
    QRadioButton* optMovIntNao = nullptr;

protected:
    QString nomeRelatorio() const override { return QStringLiteral("RelHandlingOut"); }
    QString tituloJanela() const override { return QStringLiteral("Relatório de Saída"); }
    QString clausulaLinhas() const override;
    // Gate-outs are placed in the period by their exit date.
    QString campoPeriodo() const override { return QStringLiteral("{CNTR_RUN.DATA_OUT}"); }
    QString clausulasAntesDoDeposito(report::ControleRelatorio& r) const override;
    void padroes() override;
    double fatorAltura() const override { return 1.0; }
};

}  // namespace qv
