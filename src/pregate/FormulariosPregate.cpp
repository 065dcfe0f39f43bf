#include "pregate/FormulariosPregate.h"

#include "pregate/frmPreCadReceb.h"
#include "pregate/frmPreCadastro.h"
#include "pregate/frmZIRPreCadastro.h"
#include "shell/Formularios.h"

namespace qv {

void registraFormulariosPregate()
{
    registraFormulario(QStringLiteral("frmPreCadastro"), [] { return new frmPreCadastro; });
    registraFormulario(QStringLiteral("frmZIRPreCadastro"), [] { return new frmZIRPreCadastro; });
    registraFormulario(QStringLiteral("frmPreCadReceb"), [] { return new frmPreCadReceb; });
}

}  // namespace qv
