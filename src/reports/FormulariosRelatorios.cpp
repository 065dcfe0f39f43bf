#include "reports/FormulariosRelatorios.h"

#include "reports/dados/Procedimentos.h"
#include "reports/movement/frmRelCliente.h"
#include "reports/movement/frmRelEmbDesc.h"
#include "reports/movement/frmRelEntradaSaidaGeral.h"
#include "reports/movement/frmRelHandling.h"
#include "reports/movement/frmRelNavioVg.h"
#include "reports/movement/frmRelTelex.h"
#include "reports/movement/frmRelTpEntGeral.h"
#include "reports/movement/frmRelTpEntGeralLocacao.h"
#include "reports/movement/frmRelTpEntrada.h"
#include "reports/movement/frmRelTranRod.h"
#include "reports/movement/frmRelTransportadora.h"
#include "shell/Formularios.h"

namespace qv {

void registraFormulariosRelatorios()
{
    registraFormulario(QStringLiteral("frmRelHandlingIN"), [] { return new frmRelHandlingIN; });
    registraFormulario(QStringLiteral("frmRelHandlingOUT"), [] { return new frmRelHandlingOUT; });
    registraFormulario(QStringLiteral("frmRelEntradaSaidaGeral"), [] { return new frmRelEntradaSaidaGeral; });
    registraFormulario(QStringLiteral("frmRelNavioVg"), [] { return new frmRelNavioVg; });
    registraFormulario(QStringLiteral("frmRelTpEntrada"), [] { return new frmRelTpEntrada; });
    registraFormulario(QStringLiteral("frmRelTranRod"), [] { return new frmRelTranRod; });
    registraFormulario(QStringLiteral("frmRelEmbDesc"), [] { return new frmRelEmbDesc; });
    registraFormulario(QStringLiteral("frmRelTpEntGeral"), [] { return new frmRelTpEntGeral; });
    registraFormulario(QStringLiteral("frmRelCliente"), [] { return new frmRelCliente; });
    registraFormulario(QStringLiteral("frmRelTransportadora"), [] { return new frmRelTransportadora; });
    registraFormulario(QStringLiteral("frmRelTelex"), [] { return new frmRelTelex; });
    registraFormulario(QStringLiteral("frmRelTpEntGeralLocacao"), [] { return new frmRelTpEntGeralLocacao; });
    registraProcedimentosRelatorios();
}

}  // namespace qv
