/*
 * Shows how far a long run has got, either in a modal progress window that a screen's bar follows
 * or on that bar alone with user input dropped. The run calls avanca with its running count of
 * steps, and avanca redraws and turns the event loop on the first call, at the end and otherwise
 * at most once per interval. That turn is what lets the window paint and a press of the cancel
 * button be noticed. Widgets are held by QPointer, since one destroyed meanwhile must read as
 * null.
 */
#include "planning/Andamento.h"

#include "common/EntradaDoUsuario.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QGuiApplication>

#include <algorithm>

namespace qv::plan {

namespace {

// The bars count in thousandths, whatever the number of steps (a 16-bit or 32-bit count never overflows).
constexpr int kEscala = 1000;
// How often the window is drawn and the cancel button read.
constexpr qint64 kIntervaloMs = 50;

// A run that cannot be cancelled keeps its window: Esc and closing it do nothing.
class SemFechar final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Close) {
            // Swallowing the event is not enough: a close event starts out accepted, and Qt would
            // still hide the window.
            e->ignore();
            return true;
        }
        return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape;
    }
};

// Thousandths done: 250 of 2000 gives 250 * 1000 / 2000 = 125, and 2100 of 2000 is held at 1000.
// Multiplying first matters, as 250 / 2000 is 0 in integers.
int escala(qint64 feitos, qint64 total)
{
    if (total <= 0)
        return 0;
    return int(std::clamp<qint64>(feitos * kEscala / total, 0, kEscala));
}

}  // namespace

Andamento::Andamento(QWidget* formulario, QProgressBar* barra, QString texto, qint64 total, bool cancelavel)
    : barra_(barra), texto_(std::move(texto)), total_(total), cancelavel_(cancelavel)
{
    // With an unknown total the range is 0 to 0, which Qt draws as a busy indicator.
    janela_ = new QProgressDialog(texto_, QStringLiteral("Cancelar"), 0, total_ > 0 ? kEscala : 0, formulario);
    if (!cancelavel_) {
        janela_->setCancelButton(nullptr);
        janela_->installEventFilter(new SemFechar(janela_));
    }
    janela_->setObjectName(QStringLiteral("frmAndamento"));
    janela_->setWindowTitle(formulario ? formulario->windowTitle() : QString());
    janela_->setWindowModality(Qt::ApplicationModal);
    janela_->setMinimumDuration(0);
    // Left on, these two would reset and hide the window as soon as the value reached its maximum,
    // before the run's owner destroys this object.
    janela_->setAutoClose(false);
    janela_->setAutoReset(false);
    if (barra_) {
        barra_->setRange(0, kEscala);
        barra_->setValue(0);
    }
    janela_->setValue(0);
    janela_->show();
    relogio_.start();
    QCoreApplication::processEvents();
}

Andamento::~Andamento()
{
    // Null if the parent form has already destroyed the window; deleting null does nothing.
    delete janela_;
}

void Andamento::mostra(qint64 feitos)
{
    const int v = escala(feitos, total_);
    if (janela_) {
        if (total_ > 0) {
            janela_->setValue(v);
            janela_->setLabelText(QStringLiteral("%1\n%2 de %3").arg(texto_).arg(feitos).arg(total_));
        } else {
            janela_->setLabelText(QStringLiteral("%1\n%2").arg(texto_).arg(feitos));
        }
    }
    if (barra_ && total_ > 0)
        barra_->setValue(v);
}

bool Andamento::avanca(qint64 feitos)
{
    const bool fim = total_ > 0 && feitos >= total_;
    // Calls between two drawings cost only a clock reading: 10000 steps of 1 ms draw about 200
    // times.
    if (primeira_ || fim || relogio_.elapsed() >= kIntervaloMs) {
        primeira_ = false;
        // The window stays up while the run lasts, so the program stays held.
        if (!cancelavel_ && janela_ && !janela_->isVisible())
            janela_->show();
        mostra(feitos);
        QCoreApplication::processEvents();
        relogio_.restart();
    }
    // A cancel only changes this result; the caller has to stop its own loop.
    return !cancelado();
}

bool Andamento::cancelado() const
{
    return cancelavel_ && janela_ && janela_->wasCanceled();
}

AndamentoNaBarra::AndamentoNaBarra(QProgressBar* barra, qint64 total) : barra_(barra), total_(total)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // In place before the processEvents below, which would otherwise deliver clicks already
    // queued.
    bloqueio_ = std::make_unique<DescartaEntradaDoUsuario>(DescartaEntradaDoUsuario::Opcoes{.impedeFechar = true});
    if (barra_) {
        barra_->setRange(0, total_ > 0 ? kEscala : 0);
        barra_->setValue(0);
    }
    relogio_.start();
    QCoreApplication::processEvents();
}

AndamentoNaBarra::~AndamentoNaBarra()
{
    bloqueio_.reset();
    // Override cursors form a stack, so this takes off exactly the one the constructor pushed.
    QGuiApplication::restoreOverrideCursor();
}

bool AndamentoNaBarra::avanca(qint64 feitos)
{
    const bool fim = total_ > 0 && feitos >= total_;
    if (primeira_ || fim || relogio_.elapsed() >= kIntervaloMs) {
        primeira_ = false;
        if (barra_ && total_ > 0)
            barra_->setValue(escala(feitos, total_));
        QCoreApplication::processEvents();
        relogio_.restart();
    }
    return true;
}

}  // namespace qv::plan
