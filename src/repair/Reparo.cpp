#include "repair/Reparo.h"

#include "repair/frmEstimativas.h"
#include "repair/frmItemEst.h"
#include "shell/Formularios.h"

namespace qv {

void registraFormulariosReparo()
{
    registraFormulario(QStringLiteral("frmEstimativas"), [] { return new frmEstimativas; });
    registraFormulario(QStringLiteral("frmItemEst"), [] { return new frmItemEst; });
}

}  // namespace qv
