#pragma once

namespace qv {

// Registers the report forms for the main window's menu and for the forms that open them.
void registraFormulariosRelatorios();

}  // namespace qv
