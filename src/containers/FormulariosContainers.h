#pragma once

namespace qv {

// Registers the container records forms under their form names, the names their menu items open:
// frmZIRCntr (mnuCntr), frmCompraContainer (mnuCompraCntr), frmExcCntr (mnuExc) and
// frmTransformacaoCntr (mnuTransfCntr). The program calls it once at start.
void registraFormulariosContainers();

}  // namespace qv
