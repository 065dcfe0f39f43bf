#include "repair/Reparo.h"

#include "repair/frmEstimativas.h"
#include "shell/Formularios.h"

namespace qv {

void registraFormulariosReparo()
{
    registraFormulario(QStringLiteral("frmEstimativas"), [] { return new frmEstimativas; });
}

}  // namespace qv
