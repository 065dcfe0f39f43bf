#include "reports/FormulariosRelatorios.h"

#include "reports/movement/frmRelHandling.h"
#include "reports/stock/frmStatus.h"
#include "reports/stock/frmStatusTipo.h"
#include "shell/Formularios.h"

namespace qv {

void registraFormulariosRelatorios()
{
    registraFormulario(QStringLiteral("frmRelHandlingIN"), [] { return new frmRelHandlingIN; });
    registraFormulario(QStringLiteral("frmRelHandlingOUT"), [] { return new frmRelHandlingOUT; });
    registraFormulario(QStringLiteral("frmStatus"), [] { return new frmStatus; });
    registraFormulario(QStringLiteral("frmStatusTipo"), [] { return new frmStatusTipo; });
}

}  // namespace qv
