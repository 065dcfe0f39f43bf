#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

class QWidget;

namespace qv {

// Whether an event is something the user typed, clicked, scrolled or touched.
bool ehEntradaDoUsuario(QEvent::Type t);

// While it lives, what the user types, clicks, scrolls or touches in any window of the program is
// thrown away (not held back and replayed later on a screen that has changed meanwhile). Installed on
// the application when made, removed when destroyed.
class DescartaEntradaDoUsuario final : public QObject {
public:
    struct Opcoes {
        // A window that must be answered, opened meanwhile by something else (a timer's failure
        // message), keeps its keys and clicks.
        bool poupaJanelaNovaQueEspera = false;
        // No window of the program closes meanwhile.
        bool impedeFechar = false;
    };
    explicit DescartaEntradaDoUsuario(Opcoes opcoes);
    ~DescartaEntradaDoUsuario() override;
    DescartaEntradaDoUsuario(const DescartaEntradaDoUsuario&) = delete;
    DescartaEntradaDoUsuario& operator=(const DescartaEntradaDoUsuario&) = delete;

    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Opcoes opcoes_;
    QPointer<QWidget> modalNoInicio_;
};

}  // namespace qv
