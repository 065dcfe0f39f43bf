#pragma once

#include <QGuiApplication>

namespace qv {

// The busy pointer for as long as a handler works; restored at scope end, or earlier with restaura()
// (before a message, so the message is not shown under an hourglass).
class Ampulheta {
public:
    Ampulheta() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    // Shows the busy pointer only when asked to: a handler whose pointer stays normal passes false.
    explicit Ampulheta(bool mostra) : ativa_(mostra)
    {
        if (mostra)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Ampulheta() { restaura(); }
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;
    void restaura()
    {
        if (ativa_) {
            QGuiApplication::restoreOverrideCursor();
            ativa_ = false;
        }
    }

private:
    bool ativa_ = true;
};

}  // namespace qv
