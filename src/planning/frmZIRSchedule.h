#pragma once

#include "planning/CadeiaSchedule.h"
#include "registers/FrmEdicao.h"

#include <QPointer>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qv {
class ComboNome;
class ParCodigoNome;
}

namespace qv::plan {

class frmSheCntrDesc;

// A discharge schedule: ship, voyage, line, origin terminal and port, dates and hour of the operation
// and the quantities expected; in alter mode its expected units ("Containers") and drivers
// ("Motoristas"). A new schedule is saved first and reopened to list units.
class frmZIRSchedule : public reg::FrmEdicao, public EdicaoDeSchedule {
    Q_OBJECT
public:
    explicit frmZIRSchedule(reg::FrmNavegacao* navegacao, QWidget* pai = nullptr);

    // Recounts the expected units per size into the quantity boxes and in total into lblCntr.
    void CalcularCntrsDescarga();

    // EdicaoDeSchedule
    qint64 scheduleId() const override { return id(); }
    QVariant armadorId() const override;
    QString armadorNome() const override;
    QString navioNome() const override;
    QString viagem() const override;
    bool alterandoUnidade() const override { return botaoCntr_ == QLatin1String("cmdAlterar"); }
    QVariant celulaUnidade(int coluna) const override;
    void unidadeGravada() override;

    QTableWidget* gradeCntrs() const { return grdSche_Cntr; }
    frmSheCntrDesc* formularioCntr() const;

protected:
    void carregaInclusao() override;
    void carregaAlteracao() override;

private:
    void monta();
    void testaViagem();
    void gravar();
    void imprimir();
    void abreCntr(const QString& botao);
    void excluirCntr();
    void listaCntrs();

    QLineEdit *txtCodNav = nullptr, *txtViagem = nullptr, *txtCodArm = nullptr, *txtTerminal = nullptr, *txtPortoOrig = nullptr;
    ComboNome *cboNavio = nullptr, *cboArm = nullptr, *cboTerminal = nullptr, *cboPortoOrig = nullptr;
    ParCodigoNome *parNavio = nullptr, *parArm = nullptr, *parTerminal = nullptr, *parPorto = nullptr;
    QDateEdit *dtpDeadLine = nullptr, *dtpAtrac = nullptr, *dtpOper = nullptr;
    QLineEdit *rozHora = nullptr, *txtQtd20 = nullptr, *txtQtd40 = nullptr;
    QLabel *lblID = nullptr, *lblCntr = nullptr;
    QTableWidget *grdSche_Cntr = nullptr, *grdTipo = nullptr, *grdMotoristas = nullptr;
    QPushButton *cmdIncluir = nullptr, *cmdAlterar = nullptr, *cmdExcluir = nullptr, *cmdImprimir = nullptr;
    QPushButton *gravar_ = nullptr, *sair_ = nullptr;
    QString botaoCntr_;
    QPointer<QWidget> cntr_;
};

}  // namespace qv::plan
