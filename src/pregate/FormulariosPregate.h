#pragma once

namespace qv {

// Registers the pre-gate screens under their form names, the names their menu items open:
// frmPreCadastro (mnuPreCad). The program calls it once at start.
void registraFormulariosPregate();

}  // namespace qv
