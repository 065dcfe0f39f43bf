#pragma once

#include "common/Janela.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace qv {

// Builds a new instance of a form (a plain QWidget; the main window puts it in a child window).
using FabricaFormulario = std::function<QWidget*()>;

// The forms the main window and other forms open by name. Each area registers its forms from one
// function that the program calls at start (registraFormulariosShell, and those of the other areas),
// so that the shell never depends on the areas above it. A menu item whose form is not registered is
// disabled. Registering a name again replaces its factory; an empty factory removes it.
void registraFormulario(const QString& nome, FabricaFormulario fabrica);
bool formularioRegistrado(const QString& nome);
// The names of every registered form, sorted.
QStringList formulariosRegistrados();
// A new instance of the form, or nullptr when none is registered under that name. A factory that
// fails (throws) is told as a failure ("Importante !", error icon) and gives nullptr.
QWidget* criaFormulario(const QString& nome);

// The forms of the shell: the about box and the depot switch.
void registraFormulariosShell();

// Opens a form as a child window of the main window: modeless, one instance per form (a form that is
// already open comes to the front and keeps what it shows). The logged-in user's rights are checked
// first, whatever road asks for the form: a form the menu opens needs one of its menu items within the
// user's rights; refused, the user is told and nothing opens. A new form is centred in the client area,
// or put that many pixels down it when the form carries the property "qvTopo". A form with a fixed
// border carries "qvSemMaximizar" (and "qvSemMinimizar" when it cannot be minimised either): its window
// then lacks those buttons. Returns the form, or nullptr when there is no main window or the form is
// not registered.
QWidget* abreFormulario(const QString& nome);

// The size of the main window's client area (what child forms read to place themselves); an empty
// size when there is no main window.
QSize areaCliente();
// Places a child window of the main window: its top `topo` pixels down the client area and centred
// across it; with topo < 0 centred both ways. A form carrying the property "qvEsquerdaPelaTela" takes
// its left edge from the screen's width instead (half the screen's width less half its own).
void posicionaFormulario(QWidget* formulario, int topo = -1);

// Shows a notice or pop-up that does not hold up the screen that opened it: a child window of the main
// window (centred in its client area) when there is one, a window of its own otherwise; one already
// open comes to the front. With `ativa` it also becomes the active window; without, it is raised and
// the focus stays where it was. The window is deleted when it closes.
void mostraAvulso(QWidget* janela, bool ativa = true);

// The title-bar buttons of a form's child window: close always; maximise and minimise unless the form
// carries "qvSemMaximizar" / "qvSemMinimizar".
Qt::WindowFlags botoesDaJanela(const QWidget* formulario);

}  // namespace qv
