#pragma once

#include <QString>

#include <functional>

class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace qv {

// Key filters, called with the typed character's code (what a key-press handler receives); they may
// replace it, and 27 (Escape) means the key is swallowed.

// Enter sends a Tab to the focused control; any other key becomes its capital.
void TeclaEnter(int& tecla);
// Numeric boxes: Enter, Backspace, ",", "-", "." and digits pass (false). Any other key shows
// "Campo numérico." (stop icon, "Importante"), is replaced by 27, and the result is true.
bool SoNumeros(int& tecla);
// Code boxes: Enter, Backspace, "\", "/", "-", digits and A-Z/a-z pass (true). Any other key is
// replaced by 27 and the result is false; nothing is shown.
bool SoAlfanumericos(int& tecla);
// Selects the whole text of the focused control.
void SelecionaTexto();

// Keyboard conventions of every form, installed once on the application: Enter moves to the next
// field, as Tab does (Enter on a push button presses it; a tick box or an option keeps its state),
// typed letters become capitals, Esc closes the form, F4 puts the clipboard's text into the form's F4
// box and moves on from the control that has the focus (so the box's checks run only when F4 is
// pressed in the box itself).
void instalaConvencoesTeclado();

// The form a control belongs to: the child window of the main window, or a top-level window.
QWidget* formularioDe(QWidget* w);

// Per-control options of the conventions.
void semMaiusculas(QWidget* controle);        // keeps lower-case letters (e-mail addresses, paths)
void semEscFecha(QWidget* formulario);        // Esc does not close this form (or, on a control, while it has the focus)
void enterFica(QWidget* formulario);          // Enter stays in the control (on a form: in each of its controls but push buttons)
void enterQuebraEAvanca(QWidget* caixa);      // a multi-line box takes Enter (a line break) and the focus then moves on
void alvoF4(QWidget* controle);               // the box that F4 fills on its form
void enterAvanca(QWidget* controle);          // Enter moves on from this multi-line box, as from any field
// On this form F4 acts with or without Shift, Ctrl or Alt, and after the paste it presses the push
// button that has the focus instead of moving on (elsewhere the Enter it stands for does nothing).
void f4PressionaBotao(QWidget* formulario);
// On this form F4 acts with or without Shift, Ctrl or Alt (and then moves on as usual).
void f4ComModificadores(QWidget* formulario);
// A form without key handling of its own: Enter, Esc and typed letters do nothing special on it.
void semConvencoes(QWidget* formulario);
// Key filters of a box. A box has at most one: installing one replaces the filter it had, so a form
// that declares a box's filter decides what a refused key shows, whatever a shared block installed.
// Nothing installs a key filter on its own (the field binder neither): a box without one takes any key.
//
// A box that accepts only what SoNumeros lets pass; a refused key shows "Campo numérico." and then
// the box's own warning (`aviso`, "Somente numero !" when empty) under `titulo`, and the box keeps the
// focus.
void filtroNumerico(QWidget* caixa, const QString& titulo = QStringLiteral("Importante"), const QString& aviso = {});
// The same filter where the box adds no warning of its own: a refused key shows only "Campo numérico.".
void filtroSoNumeros(QWidget* caixa);
// A box that accepts only what SoAlfanumericos lets pass, with its warning.
void filtroAlfanumerico(QWidget* caixa, const QString& titulo = QStringLiteral("Importante"));
// Typing stops at this many characters, while a text the program sets into the box is shown whole.
// A box has one such limit: a later call replaces the earlier limit, cutting nothing already shown.
void limiteAoDigitar(QLineEdit* caixa, int limite);
// The same for a multi-line box (a typed line break counts one); it replaces a limitaTexto cut.
void limiteAoDigitar(QPlainTextEdit* caixa, int limite);
// The same for every box of the form that has a length limit (masked boxes apart, multi-line boxes
// limited by limitaTexto included): what a look-up shows there is shown whole, and a save writes it
// back whole while the clerk leaves it untouched.
void limitesAoDigitar(QWidget* formulario);
// Selects the box's whole text when it receives the focus.
void selecionaAoFocar(QWidget* caixa);

// Whether the clerk left a text that is no date or time in a date, moment or time box ("31/02/2026",
// "24:00", a date outside the box's range). The box shows its last valid value again once the focus
// leaves it, so its value is not what was typed: a save that reads the box refuses it first. The
// keyboard conventions (instalaConvencoesTeclado) judge the text as the focus leaves the box; the answer
// holds until the box's value changes (a fill, the clerk's next date) or the focus leaves it again.
bool dataDigitadaInvalida(const QDateTimeEdit* caixa);

// Runs a field's check when the focus leaves it for another control of the same form (Tab, Enter,
// Shift+Tab, a click), not when the window is deactivated or a popup or message opens. The check runs
// on the event loop's next turn, once the focus has moved, and gets the control that took the focus.
// It is not run again while it is itself running (its own message takes the focus away).
void aoPerderFoco(QWidget* campo, std::function<void(QWidget* novoFoco)> verificacao);
// Runs `f` each time the control receives the focus, at once (it shows nothing: a reset of the
// control's own state).
void aoReceberFoco(QWidget* campo, std::function<void()> f);
// Runs `f` when the focus moves into the control from another control of its own form: the clerk's
// Tab, Enter or click, or the form's own move. The focus a closing window, message or sub-form gives
// back, or the form's window taking the focus again, comes from outside the form and runs nothing,
// whatever reason the platform gives for it.
void aoEntrarPeloFormulario(QWidget* campo, std::function<void()> f);

}  // namespace qv
