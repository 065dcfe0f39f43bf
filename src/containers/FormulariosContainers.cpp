#include "containers/FormulariosContainers.h"

#include "containers/frmCompraContainer.h"
#include "containers/frmZIRCntr.h"
#include "shell/Formularios.h"

namespace qv {

void registraFormulariosContainers()
{
    registraFormulario(QStringLiteral("frmZIRCntr"), [] { return new frmZIRCntr; });
    registraFormulario(QStringLiteral("frmCompraContainer"), [] { return new frmCompraContainer; });
}

}  // namespace qv
