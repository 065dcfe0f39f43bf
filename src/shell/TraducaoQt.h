#pragma once

namespace qv {

// Loads Qt's own Brazilian Portuguese translations (qtbase_pt_BR.qm from Qt's translations folder)
// into the application, so that the dialogs Qt draws (choosing a file, printing, message boxes) speak
// the program's language. Call once the application exists; later calls do nothing. False when the
// translations are not installed (Debian package qt6-translations-l10n): the dialogs stay in English.
bool instalaTraducaoQt();

}  // namespace qv
