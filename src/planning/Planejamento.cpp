/*
 * Ties the name of each planning form to a lambda that builds it. Registering creates no form: the
 * lambda runs when a form is asked for by name, and each run gives a new instance.
 */
#include "planning/Planejamento.h"

#include "planning/frmConBooking.h"
#include "planning/frmInstrucao.h"
#include "planning/frmMultInstrucao.h"
#include "planning/frmSchedule.h"
#include "planning/frmScheduleExp.h"
#include "planning/frmZIRBooking.h"
#include "planning/frmZIRInstBooking.h"
#include "planning/frmZIROffHire.h"
#include "planning/frmZIROnHire.h"
#include "shell/Formularios.h"

namespace qv {

// Each name is a plain string the compiler does not check against the class beside it, so a
// mistyped one shows up only when the form is asked for by name.
void registraFormulariosPlanejamento()
{
    registraFormulario(QStringLiteral("frmInstrucao"), [] { return new plan::frmInstrucao; });
    registraFormulario(QStringLiteral("frmMultInstrucao"), [] { return new plan::frmMultInstrucao; });
    registraFormulario(QStringLiteral("frmZIRInstBooking"), [] { return new plan::frmZIRInstBooking; });
    registraFormulario(QStringLiteral("frmZIRBooking"), [] { return new plan::frmZIRBooking; });
    registraFormulario(QStringLiteral("frmConBooking"), [] { return new plan::frmConBooking; });
    registraFormulario(QStringLiteral("frmZIROnHire"), [] { return new plan::frmZIROnHire; });
    registraFormulario(QStringLiteral("frmZIROffHire"), [] { return new plan::frmZIROffHire; });
    registraFormulario(QStringLiteral("frmSchedule"), [] { return new plan::frmSchedule; });
    registraFormulario(QStringLiteral("frmScheduleExp"), [] { return new plan::frmScheduleExp; });
}

}  // namespace qv
