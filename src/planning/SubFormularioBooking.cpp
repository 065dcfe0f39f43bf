/*
 * Ties a dialog to the booking form, whose own liberaSubFormulario replaces the default give-back
 * when the dialog closes or is destroyed.
 */
#include "planning/SubFormularioBooking.h"

#include "planning/frmZIRBooking.h"

namespace qv::plan {

SubFormularioBooking::SubFormularioBooking(frmZIRBooking* booking)
    : SubFormulario(booking, [](QWidget* b) { static_cast<frmZIRBooking*>(b)->liberaSubFormulario(); })
{
}

frmZIRBooking* SubFormularioBooking::booking() const
{
    return static_cast<frmZIRBooking*>(abridor_.data());
}

}  // namespace qv::plan
