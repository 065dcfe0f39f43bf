#pragma once

namespace qv {

// Registers the gate screens under their form names, the names their menu items open:
// frmRecDescVazios (mnuDescVz) and frmRecTransVz (mnuTransf). The program calls it once at start.
void registraFormulariosPortaria();

}  // namespace qv
