#pragma once

namespace qv {

// Registers every browse form of the general registers under its form name, the name its menu item
// opens: FrmPorto (mnuPorto), FrmNavio (mnuNavios), FrmTipoCntr (mnutpCntr), FrmTransp (mnuTrasp),
// FrmCliente (mnuCliente), frmTerminal (mnuTer), frmCarga (mnuTpCarga), frmDepot (mnuDepot) and
// frmDespach (mnuDesp). The program calls it once at start.
void registraFormulariosCadastros();

}  // namespace qv
