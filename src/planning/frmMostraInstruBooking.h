#pragma once

#include <QWidget>

class QLabel;

namespace qv::plan {

class PainelBooking;

// The booking instruction pop-up ("Instrução - Booking"): a booking's instruction, read-only, with the
// booking's header, quantities per type, and the units gone out and reserved in every depot. It writes
// nothing and does not hold up the screen that opened it.
class frmMostraInstruBooking : public QWidget {
    Q_OBJECT
public:
    explicit frmMostraInstruBooking(QWidget* pai = nullptr);

    // Empties the window and shows the booking instruction with that id (INST_BKG_ID). An instruction
    // that is gone (or whose booking is) leaves it empty without a message; a booking the header query
    // does not find (no line, client or cargo type) is told with "Booking não Cadastrado !". A database
    // failure reaches the caller.
    void mostraInstrucao(qint64 instBkgId);
    qint64 bookingId() const { return bookingId_; }
    PainelBooking* painel() const { return painel_; }

private:
    PainelBooking* painel_ = nullptr;
    QLabel* lblNBooking = nullptr;
    qint64 bookingId_ = 0;
};

// Shows a booking instruction in the pop-up (InstrucaoBookingId of the booking and gate screens,
// handed over as an argument): the one pop-up, emptied and filled again, comes to the front when it
// is already open. A failure to read is shown as a failure message; the pop-up keeps what it filled.
frmMostraInstruBooking* MostraInstrucaoBooking(qint64 instBkgId);

}  // namespace qv::plan
