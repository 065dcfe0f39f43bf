#pragma once

namespace qv {

// The forms of the planning area (instructions on containers and bookings), registered by name for
// the menu and the other forms.
void registraFormulariosPlanejamento();

}  // namespace qv
