#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace qv::test::x {

// Input through a real X server: the keys and clicks go through the server (its XTest extension), so
// the server decides which window takes them, as on a desktop, and activation and focus come back as
// the server gives them. Used by the screen helpers (Tela.h) when the tests run on the xcb platform.

// Starts a private X server for this test program when QV_TELA_X is 1 and points DISPLAY at it; it
// ends with the program. Called before the application is made.
void iniciaServidorSePedido();
// The tests run on an X display, with input through the server.
bool ativa();
// Types the text key by key into whatever window the server gives the keys to.
void digita(const QString& texto);
// One key with its modifiers.
void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);
// A click (or a double click) of the left button at a point of the widget, where the clerk's pointer
// would be. Fails the test when another window covers the point.
void clica(QWidget* w, QPoint ponto, bool duplo = false);
void clica(QWidget* w);

}  // namespace qv::test::x
