/*
 * Filters the events of the whole application and swallows user input for as long as a guard
 * object lives. Close requests are judged first, then whatever is not input passes, and input is
 * dropped unless the options spare a modal window that opened after the guard was made.
 */
#include "common/EntradaDoUsuario.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

namespace qv {

bool ehEntradaDoUsuario(QEvent::Type t)
{
    switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

DescartaEntradaDoUsuario::DescartaEntradaDoUsuario(Opcoes opcoes)
    : opcoes_(opcoes), modalNoInicio_(QApplication::activeModalWidget())
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

DescartaEntradaDoUsuario::~DescartaEntradaDoUsuario()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool DescartaEntradaDoUsuario::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Close) {
        if (opcoes_.impedeFechar && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            // A close event starts out accepted, so swallowing it alone would let the window
            // close; ignore() is what makes the close fail.
            e->ignore();
            return true;
        }
        return false;
    }
    if (!ehEntradaDoUsuario(e->type()))
        return false;
    if (opcoes_.poupaJanelaNovaQueEspera) {
        QWidget* modal = QApplication::activeModalWidget();
        // Input is dropped when no modal window is active or when it is the one already active at
        // the start; only a different one gets its input.
        return !modal || modal == modalNoInicio_;
    }
    return true;
}

}  // namespace qv
