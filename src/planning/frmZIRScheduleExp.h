#pragma once

#include "planning/CadeiaSchedule.h"
#include "registers/FrmEdicao.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qv {
class ComboNome;
class ParCodigoNome;
}

namespace qv::plan {

class frmZIRScheduleExpCntr;

// A shipment-of-empties schedule: ship, voyage, line, booking, destination terminal, discharge port and
// the line's service request; in alter mode the units put on it with their totals per line and type,
// the booking's lines with the units reserved through schedules, and the ship and voyage's drivers. A
// new schedule is saved first and reopened to put units on it.
class frmZIRScheduleExp : public reg::FrmEdicao, public EdicaoDeSchedule {
    Q_OBJECT
public:
    explicit frmZIRScheduleExp(reg::FrmNavegacao* navegacao, QWidget* pai = nullptr);

    // Recounts the listed units per size into the quantity boxes and in total into lblCntr.
    void CalcularCntrsEmbarque();
    // The booking lines grid, set up empty, and filled from the booking held.
    void Mostra_Booking();
    void Lista_Booking();

    // EdicaoDeSchedule
    qint64 scheduleId() const override { return id(); }
    QVariant armadorId() const override;
    QString armadorNome() const override;
    QString navioNome() const override;
    QString viagem() const override;
    bool alterandoUnidade() const override { return botaoCntr_ == QLatin1String("cmdAlterar"); }
    QVariant celulaUnidade(int coluna) const override;
    void unidadeGravada() override;

    // The booking number as the booking box holds it, and the port list's text.
    QString numeroBooking() const;
    qint64 navioId() const;
    QTableWidget* gradeCntrs() const { return grdSche_Cntr; }
    frmZIRScheduleExpCntr* formularioCntr() const;

protected:
    void carregaInclusao() override;
    void carregaAlteracao() override;

private:
    void monta();
    void confereBooking();
    void testaViagem();
    void gravar();
    void imprimir();
    void abreCntr(const QString& botao);
    void excluirCntr();
    void listaCntrs();
    void travaNavioEPorto();

    QLineEdit *txtCodNav = nullptr, *txtViagem = nullptr, *txtCodArm = nullptr, *txtTerminal = nullptr, *txtPortoDesc = nullptr,
              *txtNBooking = nullptr, *txtSolicServ = nullptr, *txtQtd20 = nullptr, *txtQtd40 = nullptr;
    ComboNome *cboNavio = nullptr, *cboArm = nullptr, *cboTerminal = nullptr, *cboPortoDesc = nullptr;
    ParCodigoNome *parNavio = nullptr, *parArm = nullptr, *parTerminal = nullptr, *parPorto = nullptr;
    QLabel *lblID = nullptr, *lblCntr = nullptr, *lblOrdemEmb = nullptr;
    QTableWidget *grdSche_Cntr = nullptr, *grdTipo = nullptr, *grdMotoristas = nullptr, *msfStatus = nullptr;
    QPushButton *cmdIncluir = nullptr, *cmdAlterar = nullptr, *cmdExcluir = nullptr, *cmdImprimir = nullptr;
    QPushButton *gravar_ = nullptr, *sair_ = nullptr;
    qint64 bkgId_ = 0;        // the booking held (0: none)
    QString tipoBooking_;     // "2" an empty-shipment booking, empty a transfer one, "0" a number not found
    QString botaoCntr_;
    QPointer<QWidget> cntr_;
};

}  // namespace qv::plan
