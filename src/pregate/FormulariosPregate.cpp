#include "pregate/FormulariosPregate.h"

#include "pregate/estimativa/frmEstimativasPreOk.h"
#include "pregate/frmPreCadReceb.h"
#include "pregate/frmPreCadastro.h"
#include "pregate/frmZIRPreCadReceb.h"
#include "pregate/frmZIRPreCadastro.h"
#include "shell/Formularios.h"

namespace qv {

void registraFormulariosPregate()
{
    registraFormulario(QStringLiteral("frmPreCadastro"), [] { return new frmPreCadastro; });
    registraFormulario(QStringLiteral("frmZIRPreCadastro"), [] { return new frmZIRPreCadastro; });
    registraFormulario(QStringLiteral("frmPreCadReceb"), [] { return new frmPreCadReceb; });
    registraFormulario(QStringLiteral("frmZIRPreCadReceb"), [] { return new frmZIRPreCadReceb; });
    registraFormulario(QStringLiteral("frmEstimativasPreOk"), [] { return new frmEstimativasPreOk; });
}

}  // namespace qv
