/*
 * Finds a form's controls by object name and feeds them focus, text, keys and clicks, recording
 * problems as non-fatal test failures so that the test goes on. When x::ativa() holds, input goes
 * through the X server by the x:: functions; otherwise Qt calls and events reach the widget
 * directly. The input functions let the event loop run through processa before they return
 * normally, so the caller sees the form after queued focus and edit handlers.
 */
#include "support/Tela.h"
#include "support/TelaX.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace qv::test {

// Returns null after recording a failure, so callers must test the result before using it.
QWidget* achaControle(QWidget* raiz, const QString& nome)
{
    if (!raiz) {
        ADD_FAILURE() << "sem formulário para achar " << nome.toStdString();
        return nullptr;
    }
    // findChild looks at descendants alone, so the root is compared separately.
    if (raiz->objectName() == nome)
        return raiz;
    auto* w = raiz->findChild<QWidget*>(nome);
    if (!w)
        ADD_FAILURE() << "controle " << nome.toStdString() << " não existe em " << raiz->objectName().toStdString();
    return w;
}

void processa()
{
    // Handling one event may queue another, so several rounds let short chains settle. A round
    // returns early when nothing is pending.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

void mostra(QWidget* janela)
{
    janela->show();
    // Activation belongs to top-level windows, and janela may be a widget inside one.
    QWidget* topo = janela->window();
    topo->activateWindow();
    QApplication::setActiveWindow(topo);
    if (!QTest::qWaitForWindowActive(topo, 2000))
        ADD_FAILURE() << "janela não ficou ativa";
    processa();
}

namespace {

// On an X display a text box is entered by a click into it, as the clerk does; the part of a
// control that takes the click (an editable list's text box).
QWidget* alvoDoClique(QWidget* w)
{
    // A list that isn't editable gives null, which sends foca to setFocus instead of a click.
    if (auto* cb = qobject_cast<QComboBox*>(w))
        return cb->isEditable() ? cb->lineEdit() : nullptr;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w))
        return w;
    // Text editors are scroll areas, whose mouse events arrive at the viewport.
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return t->viewport();
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return t->viewport();
    return nullptr;
}

bool temOFoco(QWidget* w)
{
    QWidget* f = QApplication::focusWidget();
    // Focus may sit in an inner widget, such as a spin box's text box, or be linked through a
    // focus proxy in either direction.
    return f && (f == w || w->isAncestorOf(f) || f->focusProxy() == w || w->focusProxy() == f);
}

// Keys go where the server sends them: to the control that has the focus.
bool focoParaTeclas(QWidget* w, const QString& nome)
{
    if (temOFoco(w))
        return true;
    ADD_FAILURE() << nome.toStdString() << " não tem o foco para as teclas (o foco está em " << focado().toStdString() << ")";
    return false;
}

}  // namespace

void foca(QWidget* raiz, const QString& nome)
{
    QWidget* w = achaControle(raiz, nome);
    if (!w)
        return;
    if (x::ativa()) {
        // A hidden, disabled or already focused control isn't clicked; it falls through to
        // setFocus.
        if (QWidget* alvo = alvoDoClique(w); alvo && w->isVisible() && w->isEnabled() && !temOFoco(w)) {
            x::clica(alvo);
            processa();
            return;
        }
    }
    w->setFocus(Qt::TabFocusReason);
    processa();
}

void digita(QWidget* raiz, const QString& nome, const QString& texto)
{
    QWidget* w = achaControle(raiz, nome);
    if (!w)
        return;
    if (!w->hasFocus())
        foca(raiz, nome);
    // Clearing comes after focusing. Other kinds of control keep their content, so the keys act on
    // their current selection and cursor.
    if (auto* le = qobject_cast<QLineEdit*>(w))
        le->clear();
    else if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->isEditable())
        cb->clearEditText();
    if (x::ativa()) {
        // Without focus no keys are sent, because the server would give them to another control.
        if (focoParaTeclas(w, nome))
            x::digita(texto);
        processa();
        return;
    }
    // For example, "a" (97) goes through keyClick, while "é" (233) takes the key-event branch.
    for (const QChar c : texto) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            // QTest knows only ASCII keys: accented letters go as the text of an unnamed key.
            QKeyEvent aperta(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &aperta);
            QKeyEvent solta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &solta);
        }
    }
    processa();
}

void tecla(QWidget* raiz, const QString& nome, Qt::Key k, Qt::KeyboardModifiers m)
{
    QWidget* w = achaControle(raiz, nome);
    if (!w)
        return;
    if (!w->hasFocus())
        foca(raiz, nome);
    if (x::ativa()) {
        if (focoParaTeclas(w, nome))
            x::tecla(k, m);
        processa();
        return;
    }
    QTest::keyClick(w, k, m);
    processa();
}

void clica(QWidget* raiz, const QString& nome)
{
    // The cast accepts null, so a missing control records two failures: one from the lookup and
    // one here.
    auto* b = qobject_cast<QAbstractButton*>(achaControle(raiz, nome));
    if (!b) {
        ADD_FAILURE() << nome.toStdString() << " não é um botão";
        return;
    }
    // This records the failure but doesn't return; the click is still attempted.
    if (!b->isEnabled() || !b->isVisible())
        ADD_FAILURE() << nome.toStdString() << " não pode ser clicado (desabilitado ou oculto)";
    if (x::ativa()) {
        x::clica(b);
        processa();
        return;
    }
    // Focus moves and its queued checks run before the click reaches the button's handler.
    b->setFocus(Qt::MouseFocusReason);
    processa();
    QTest::mouseClick(b, Qt::LeftButton);
    processa();
}

void duploClique(QAbstractItemView* grade, int linha, int coluna)
{
    const QModelIndex i = grade->model()->index(linha, coluna);
    if (!i.isValid()) {
        ADD_FAILURE() << "a grade não tem a linha " << linha;
        return;
    }
    // visualRect depends on the scroll position, so scrolling must come before the centre is
    // computed.
    grade->scrollTo(i);
    const QPoint centro = grade->visualRect(i).center();
    if (x::ativa()) {
        x::clica(grade->viewport(), centro, true);
        processa();
        return;
    }
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
    processa();
}

QString focado()
{
    QWidget* w = QApplication::focusWidget();
    // An unnamed focused control also gives an empty string.
    return w ? w->objectName() : QString();
}

}  // namespace qv::test
