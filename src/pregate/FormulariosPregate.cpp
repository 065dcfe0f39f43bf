#include "pregate/FormulariosPregate.h"

#include "pregate/frmPreCadastro.h"
#include "shell/Formularios.h"

namespace qv {

void registraFormulariosPregate()
{
    registraFormulario(QStringLiteral("frmPreCadastro"), [] { return new frmPreCadastro; });
}

}  // namespace qv
