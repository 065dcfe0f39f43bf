/*
 * Hands the form registry one factory for each container records form, keyed by the form's class
 * name; every run of a factory builds a new form, so two openings never share an instance.
 */
#include "containers/FormulariosContainers.h"

#include "containers/frmCompraContainer.h"
#include "containers/frmExcCntr.h"
#include "containers/frmTransformacaoCntr.h"
#include "containers/frmZIRCntr.h"
#include "shell/Formularios.h"

namespace qv {

void registraFormulariosContainers()
{
    registraFormulario(QStringLiteral("frmZIRCntr"), [] { return new frmZIRCntr; });
    registraFormulario(QStringLiteral("frmCompraContainer"), [] { return new frmCompraContainer; });
    registraFormulario(QStringLiteral("frmExcCntr"), [] { return new frmExcCntr; });
    registraFormulario(QStringLiteral("frmTransformacaoCntr"), [] { return new frmTransformacaoCntr; });
}

}  // namespace qv
