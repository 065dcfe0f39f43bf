#pragma once

#include "support/ImprimeQt.h"

#include <QString>
#include <QWidget>

class QAbstractItemView;

#include <gtest/gtest.h>

namespace qv::test {

// Drives a real form offscreen by its controls' object names, as a user at the keyboard would.

QWidget* achaControle(QWidget* raiz, const QString& nome);
template <class T = QWidget>
T* acha(QWidget* raiz, const QString& nome)
{
    QWidget* w = achaControle(raiz, nome);
    T* t = qobject_cast<T*>(w);
    if (w && !t)
        ADD_FAILURE() << "controle " << nome.toStdString() << " não é do tipo esperado";
    return t;
}

// Shows the window and makes it the active one, so that it takes the focus and the keys.
void mostra(QWidget* janela);
// Lets the event loop run what is queued (focus-loss checks run on its next turn).
void processa();
// Moves the focus to a control as Tab would (the previous control's focus-loss check runs).
void foca(QWidget* raiz, const QString& nome);
// Focuses a control, empties it and types the text key by key.
void digita(QWidget* raiz, const QString& nome, const QString& texto);
// One key on a control (focusing it first).
void tecla(QWidget* raiz, const QString& nome, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);
// Clicks a button.
void clica(QWidget* raiz, const QString& nome);
// Double-clicks a cell of a grid with the mouse (a click on the cell first, as a real double-click is).
void duploClique(QAbstractItemView* grade, int linha, int coluna = 0);
// Name of the control that has the focus ("" when none).
QString focado();

}  // namespace qv::test
