#pragma once

namespace qv {

// Registers every browse form of the general registers under its form name, the name its menu item
// opens: FrmPorto (mnuPorto), FrmNavio (mnuNavios), FrmTipoCntr (mnutpCntr), FrmTransp (mnuTrasp),
// FrmCliente (mnuCliente), frmTerminal (mnuTer), frmCarga (mnuTpCarga), frmDepot (mnuDepot) and
// frmDespach (mnuDesp), and the repair code registers frmMaterial (mnuMat), frmUnidades (mnuUnid),
// frmCompo (mnuComp), frmLocAvarias (mnuLocAvaria), frmDamage (mnuDama), frmRepair (mnuRepair),
// frmServicos (mnuServ) and frmCondi (mnuCondi). The program calls it once at start.
void registraFormulariosCadastros();

}  // namespace qv
