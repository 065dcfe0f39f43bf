#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace qv::reg {

// The notice a shipping line attaches to a port ("Instrução de Restrição Armador/Portos"): line, port,
// the date it was written and its text. Read-only; it writes nothing and does not hold up the screen
// that opened it.
class frmMostraRestricaoPortos : public QWidget {
    Q_OBJECT
public:
    explicit frmMostraRestricaoPortos(QWidget* pai = nullptr);

    // Fills the notice for a line and a port: everything empty when they have none (deleted since the
    // opener's check). A database failure reaches the caller.
    void mostraRestricao(qint64 armId, qint64 portId);
    qint64 armId() const { return armId_; }
    qint64 portId() const { return portId_; }

private:
    QLabel* lblCliente;
    QLabel* lblPortDesc;
    QLabel* lblData;
    QPlainTextEdit* rtbTexto;
    qint64 armId_ = 0;
    qint64 portId_ = 0;
};

// The check the booking, release pre-registration and shipment and export gate-out screens make when
// a booking's line and port are known: when the line has a notice for the port, shows it (the notice
// already open is filled again for this line and port) and answers true; the notice is modeless, a
// child window of the main window when there is one, and the caller goes on at once. False when there
// is no notice. A database failure reaches the caller (DbError).
bool MostraRestricaoPortos(qint64 armId, qint64 portId);

}  // namespace qv::reg
