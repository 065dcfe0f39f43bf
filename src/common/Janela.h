#pragma once

class QBoxLayout;
class QMdiSubWindow;
class QPushButton;
class QWidget;

namespace qv {

// Closes a form: its child window of the main window when it is one, the window itself otherwise
// (closing the widget alone would leave its child window frame behind).
void fechaFormulario(QWidget* formulario);

// Deletes a form at once, with its child window of the main window when it is one (the frame would
// otherwise stay behind): a form that goes with the one that opened it. Nothing for nullptr.
void destroiFormulario(QWidget* formulario);

// Brings a form back to the front: its child window becomes the main window's active one, or the window
// itself is activated (a form that opened another and waits for it to close).
void ativaFormulario(QWidget* formulario);

// Keeps a child window a form opened (a picker, a receipt's preview) over the opener's child window
// while both are open: when the opener comes to the front again (its save clears it and puts the focus
// in its first box, a check moves the focus back), the window it opened is raised over it, so it is never
// left hidden under the form. Nothing when the opener is no child window of the same area.
void ficaSobreAbridor(QMdiSubWindow* janela, QWidget* abridor);

// The way out of a read-only window: a "&Sair" button (cmdSair, never the default button) put at the
// right end of `linha`, which closes the window as fechaFormulario does.
QPushButton* poeBotaoSair(QWidget* formulario, QBoxLayout* linha);

}  // namespace qv
