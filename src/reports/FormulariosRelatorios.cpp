#include "reports/FormulariosRelatorios.h"

#include "reports/movement/frmRelHandling.h"
#include "reports/stock/frmRelEstoque.h"
#include "reports/stock/frmRelInvent_Sigla.h"
#include "reports/stock/frmRelInvent_Testado.h"
#include "reports/stock/frmRelInventario.h"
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
    registraFormulario(QStringLiteral("frmRelInventario"), [] { return new frmRelInventario; });
    registraFormulario(QStringLiteral("frmRelInvent_Sigla"), [] { return new frmRelInvent_Sigla; });
    registraFormulario(QStringLiteral("frmRelInvent_Testado"), [] { return new frmRelInvent_Testado; });
    registraFormulario(QStringLiteral("frmRelEstoque"), [] { return new frmRelEstoque; });
}

}  // namespace qv
