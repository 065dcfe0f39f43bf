#pragma once

namespace qv {

// Registers the repair screens (estimates, workshop, unit status) under their form names. The program
// calls it once at start; the estimate library below it needs no screen of its own.
void registraFormulariosReparo();

}  // namespace qv
