#include "repair/Reparo.h"

#include "repair/frmEstimativas.h"
#include "repair/frmEstimativasOk.h"
#include "shell/Formularios.h"

namespace qv {

void registraFormulariosReparo()
{
    registraFormulario(QStringLiteral("frmEstimativas"), [] { return new frmEstimativas; });
    registraFormulario(QStringLiteral("frmEstimativasOk"), [] { return new frmEstimativasOk; });
}

}  // namespace qv
