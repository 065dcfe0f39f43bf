#pragma once

class QWidget;

namespace qv::plan {

// Shows a pop-up that does not hold up the screen that opened it: a child window of the main window
// (centred in its client area) when there is one, a window of its own otherwise; an open one comes to
// the front. The window is deleted when it closes.
void mostraAvulsa(QWidget* janela);

}  // namespace qv::plan
