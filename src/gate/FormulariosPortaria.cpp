#include "gate/FormulariosPortaria.h"

#include "gate/frmLibVzEmb.h"
#include "gate/frmLibVzEmbExpress.h"
#include "gate/frmLibVzExp.h"
#include "gate/frmLibVzExpInt.h"
#include "gate/frmLibVzOnHireLocacao.h"
#include "gate/frmLibVzTransf.h"
#include "gate/frmRecDescImpNew.h"
#include "gate/frmRecDescVazios.h"
#include "gate/frmRecTransVz.h"
#include "gate/frmRecVzExp.h"
#include "shell/Formularios.h"

namespace qv {

void registraFormulariosPortaria()
{
    registraFormulario(QStringLiteral("frmRecDescVazios"), [] { return new frmRecDescVazios; });
    registraFormulario(QStringLiteral("frmRecTransVz"), [] { return new frmRecTransVz; });
    registraFormulario(QStringLiteral("frmRecVzExp"), [] { return new frmRecVzExp; });
    registraFormulario(QStringLiteral("frmLibVzEmb"), [] { return new frmLibVzEmb; });
    registraFormulario(QStringLiteral("frmLibVzEmbExpress"), [] { return new frmLibVzEmbExpress; });
    registraFormulario(QStringLiteral("frmLibVzTransf"), [] { return new frmLibVzTransf; });
    registraFormulario(QStringLiteral("frmRecDescImpNew"), [] { return new frmRecDescImpNew; });
    registraFormulario(QStringLiteral("frmLibVzExp"), [] { return new frmLibVzExp; });
    registraFormulario(QStringLiteral("frmLibVzExpInt"), [] { return new frmLibVzExpInt; });
    registraFormulario(QStringLiteral("frmLibVzOnHireLocacao"), [] { return new frmLibVzOnHireLocacao; });
}

}  // namespace qv
