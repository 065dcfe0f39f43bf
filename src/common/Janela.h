#pragma once

class QWidget;

namespace qv {

// Closes a form: its child window of the main window when it is one, the window itself otherwise
// (closing the widget alone would leave its child window frame behind).
void fechaFormulario(QWidget* formulario);

}  // namespace qv
