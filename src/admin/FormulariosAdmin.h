#pragma once

namespace qv {

// The forms of the administration: users, password change, access profiles, configuration, the
// system log and the log of errors returned by the shipping lines.
void registraFormulariosAdmin();

}  // namespace qv
