#pragma once

namespace qv::reg {

// Registers every browse form of the general registers under its form name, the name its menu item
// opens (FrmPorto, FrmNavio, FrmTipoCntr, FrmTransp, FrmCliente, frmTerminal, frmCarga, frmDepot,
// frmDespach). The program calls it once at start.
void registraFormulariosCadastros();

}  // namespace qv::reg
