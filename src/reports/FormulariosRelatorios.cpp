#include "reports/FormulariosRelatorios.h"

#include "reports/movement/frmRelHandling.h"
#include "shell/Formularios.h"

namespace qv {

void registraFormulariosRelatorios()
{
    registraFormulario(QStringLiteral("frmRelHandlingIN"), [] { return new frmRelHandlingIN; });
    registraFormulario(QStringLiteral("frmRelHandlingOUT"), [] { return new frmRelHandlingOUT; });
}

}  // namespace qv
