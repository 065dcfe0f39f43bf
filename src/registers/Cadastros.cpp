/*
 * Fills the program's form registry with the general registers, pairing a form name with a
 * captureless lambda that creates that form with new. Registering builds no form: a constructor
 * runs when its lambda is called, and the caller receives a raw pointer to a form created without
 * a parent argument.
 */
#include "registers/Cadastros.h"

#include "registers/frmArmador.h"
#include "registers/frmCarga.h"
#include "registers/frmCheckList.h"
#include "registers/FrmCliente.h"
#include "registers/frmCompo.h"
#include "registers/frmCondi.h"
#include "registers/frmDamage.h"
#include "registers/frmDepot.h"
#include "registers/frmDespach.h"
#include "registers/frmMotoristas.h"
#include "registers/frmLocAvarias.h"
#include "registers/frmMaterial.h"
#include "registers/FrmNavio.h"
#include "registers/frmOficina.h"
#include "registers/FrmPorto.h"
#include "registers/frmReeferService.h"
#include "registers/frmRepair.h"
#include "registers/frmRestPortosArmador.h"
#include "registers/frmServicos.h"
#include "registers/frmTerminal.h"
#include "registers/frmTipoInstrucao.h"
#include "registers/FrmTipoCntr.h"
#include "registers/FrmTransp.h"
#include "registers/frmUnidades.h"
#include "shell/Formularios.h"

namespace qv {

// The name is a plain literal that the compiler does not compare with the class beside it. When an
// entry is copied or a class renamed, both halves have to be kept in step by hand, because a name
// paired with another existing form still compiles.
void registraFormulariosCadastros()
{
    registraFormulario(QStringLiteral("FrmPorto"), [] { return new reg::FrmPorto; });
    registraFormulario(QStringLiteral("FrmNavio"), [] { return new reg::FrmNavio; });
    registraFormulario(QStringLiteral("FrmTipoCntr"), [] { return new reg::FrmTipoCntr; });
    registraFormulario(QStringLiteral("FrmTransp"), [] { return new reg::FrmTransp; });
    // This is the browse form. Its edit form, frmZIRCliente, needs the FrmNavegacao it serves, so
    // the criaEdicao of the browse definition makes it; a lambda without arguments could not.
    registraFormulario(QStringLiteral("FrmCliente"), [] { return new reg::FrmCliente; });
    registraFormulario(QStringLiteral("frmTerminal"), [] { return new reg::frmTerminal; });
    registraFormulario(QStringLiteral("frmCarga"), [] { return new reg::frmCarga; });
    registraFormulario(QStringLiteral("frmDepot"), [] { return new reg::frmDepot; });
    registraFormulario(QStringLiteral("frmDespach"), [] { return new reg::frmDespach; });
    registraFormulario(QStringLiteral("frmMotoristas"), [] { return new reg::frmMotoristas; });
    registraFormulario(QStringLiteral("frmTipoInstrucao"), [] { return new reg::frmTipoInstrucao; });
    registraFormulario(QStringLiteral("frmOficina"), [] { return new reg::frmOficina; });
    registraFormulario(QStringLiteral("frmReeferService"), [] { return new reg::frmReeferService; });
    registraFormulario(QStringLiteral("frmCheckList"), [] { return new reg::frmCheckList; });
    // From here to frmCondi come the repair code registers that CadastroCodigos.h describes by a
    // ListaCodigos; frmServicos shares that shape for its browse form.
    registraFormulario(QStringLiteral("frmMaterial"), [] { return new reg::frmMaterial; });
    registraFormulario(QStringLiteral("frmUnidades"), [] { return new reg::frmUnidades; });
    registraFormulario(QStringLiteral("frmCompo"), [] { return new reg::frmCompo; });
    registraFormulario(QStringLiteral("frmLocAvarias"), [] { return new reg::frmLocAvarias; });
    registraFormulario(QStringLiteral("frmDamage"), [] { return new reg::frmDamage; });
    registraFormulario(QStringLiteral("frmRepair"), [] { return new reg::frmRepair; });
    registraFormulario(QStringLiteral("frmServicos"), [] { return new reg::frmServicos; });
    registraFormulario(QStringLiteral("frmCondi"), [] { return new reg::frmCondi; });
    registraFormulario(QStringLiteral("frmArmador"), [] { return new reg::frmArmador; });
    registraFormulario(QStringLiteral("frmRestPortosArmador"), [] { return new reg::frmRestPortosArmador; });
}

}  // namespace qv
