#pragma once

#include <QString>

namespace qv::relogio {

// While TZ is unset, the C library checks the machine's zone file (a stat of /etc/localtime) at every
// local date conversion: a list of a few hundred dated rows pays it a few hundred times a refresh.
// With TZ naming that same file it reads the file once; a check once a minute reads it again when it
// changed, so the program still follows a change of the machine's zone. Nothing is done where TZ is
// already set (the user's or the system's choice) or where there is no zone file. Call it once, after
// the application object is made (the check runs on its timer).
void acompanhaFusoDoSistema();

// The same over a given zone file, without the timer (tests use a file of their own). False, and
// nothing done, where TZ is set or the file cannot be read.
bool acompanhaFuso(const QString& arquivo);
// Reads the zone file again when it changed since it was last read (another file in its place, or the
// file rewritten). True when it did; false when nothing changed, the file is missing (the zone read
// stays until a file is back) or TZ no longer holds what acompanhaFuso put in it (someone else's now).
bool confereFuso();
// Gives TZ back as it was before acompanhaFuso (tests).
void largaFuso();

}  // namespace qv::relogio
