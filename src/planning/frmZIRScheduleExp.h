#pragma once

#include "planning/FormEdicaoSchedule.h"

namespace qv {
class Preenchimento;
}

namespace qv::plan {

class frmZIRScheduleExpCntr;

// A shipment-of-empties schedule: ship, voyage, line, booking, destination terminal, discharge port and
// the line's service request; in alter mode the units put on it with their totals per line and type,
// the booking's lines with the units reserved through schedules, and the ship and voyage's drivers. A
// new schedule is saved first and reopened to put units on it.
class frmZIRScheduleExp : public FormEdicaoSchedule {
    Q_OBJECT
public:
    explicit frmZIRScheduleExp(reg::FrmNavegacao* navegacao, QWidget* pai = nullptr);

    // Recounts the listed units per size into the quantity boxes and in total into lblCntr.
    void CalcularCntrsEmbarque();
    // The booking lines grid, set up empty, and filled from the booking held.
    void Mostra_Booking();
    void Lista_Booking();

    // The booking number as the booking box holds it, and the port list's text.
    QString numeroBooking() const;
    qint64 navioId() const;
    frmZIRScheduleExpCntr* formularioCntr() const;

protected:
    void carregaInclusao() override;
    void carregaAlteracao() override;
    void listaCntrs() override;
    void gravar() override;
    void imprimir() override;
    void excluirCntr() override;
    FormularioDaCadeia* criaFormularioCntr() override;
    bool podeTestarViagem() override;
    bool viagemCadastrada() override;

private:
    void monta();
    void confereBooking();
    void travaNavioEPorto();

    QLineEdit *txtPortoDesc = nullptr, *txtNBooking = nullptr, *txtSolicServ = nullptr;
    ComboNome* cboPortoDesc = nullptr;
    QLabel* lblOrdemEmb = nullptr;
    QTableWidget* msfStatus = nullptr;
    qint64 bkgId_ = 0;        // the booking held (0: none)
    QString tipoBooking_;     // "2" an empty-shipment booking, empty a transfer one, "0" a number not found
    Preenchimento* preenchimento_ = nullptr;   // what the booking check copied into the form
    // What the stored schedule's load put in the boxes, apart from the booking check's fills (a booking
    // checked again does not empty the loaded request or counts).
    Preenchimento* carga_ = nullptr;
};

}  // namespace qv::plan
