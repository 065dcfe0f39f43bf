#include "registers/Cadastros.h"

#include "registers/frmCarga.h"
#include "registers/FrmCliente.h"
#include "registers/frmDepot.h"
#include "registers/frmDespach.h"
#include "registers/FrmNavio.h"
#include "registers/FrmPorto.h"
#include "registers/frmTerminal.h"
#include "registers/FrmTipoCntr.h"
#include "registers/FrmTransp.h"
#include "shell/Formularios.h"

namespace qv {

void registraFormulariosCadastros()
{
    registraFormulario(QStringLiteral("FrmPorto"), [] { return new reg::FrmPorto; });
    registraFormulario(QStringLiteral("FrmNavio"), [] { return new reg::FrmNavio; });
    registraFormulario(QStringLiteral("FrmTipoCntr"), [] { return new reg::FrmTipoCntr; });
    registraFormulario(QStringLiteral("FrmTransp"), [] { return new reg::FrmTransp; });
    registraFormulario(QStringLiteral("FrmCliente"), [] { return new reg::FrmCliente; });
    registraFormulario(QStringLiteral("frmTerminal"), [] { return new reg::frmTerminal; });
    registraFormulario(QStringLiteral("frmCarga"), [] { return new reg::frmCarga; });
    registraFormulario(QStringLiteral("frmDepot"), [] { return new reg::frmDepot; });
    registraFormulario(QStringLiteral("frmDespach"), [] { return new reg::frmDespach; });
}

}  // namespace qv
