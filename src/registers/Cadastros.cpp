#include "registers/Cadastros.h"

#include "registers/Cargas.h"
#include "registers/Clientes.h"
#include "registers/Depositos.h"
#include "registers/Despachantes.h"
#include "registers/Navios.h"
#include "registers/Portos.h"
#include "registers/Terminais.h"
#include "registers/TiposCntr.h"
#include "registers/Transportadoras.h"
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
