#pragma once

#include <QPointer>
#include <QWidget>

namespace qv::plan {

class frmZIRBooking;

// A window the booking form opens over itself (a type line, a reservation): the booking form stays
// disabled while it is open and is given back when it closes or is destroyed, once.
class SubFormularioBooking : public QWidget {
    Q_OBJECT
public:
    explicit SubFormularioBooking(frmZIRBooking* booking);
    ~SubFormularioBooking() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    // Disables the booking form; false when it is gone.
    bool prendeBooking();

    QPointer<frmZIRBooking> booking_;

private:
    void libera();
};

}  // namespace qv::plan
