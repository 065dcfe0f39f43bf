#pragma once

#include "planning/SubFormularioLeasing.h"

namespace qv::plan {

class frmZIRBooking;

// A window the booking form opens over itself (a type line, a reservation). The booking form opens it
// and keeps its own account of it, so giving it back is the booking form's to do.
class SubFormularioBooking : public SubFormulario {
    Q_OBJECT
public:
    explicit SubFormularioBooking(frmZIRBooking* booking);

protected:
    // Disables the booking form; false when it is gone.
    bool prendeBooking() { return prendeAbridor(); }
    // The booking form, or nothing once it is gone or given back.
    frmZIRBooking* booking() const;
};

}  // namespace qv::plan
