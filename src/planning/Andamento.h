#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <memory>

class QProgressBar;
class QProgressDialog;
class QWidget;

namespace qv {
class DescartaEntradaDoUsuario;
}

namespace qv::plan {

// A long run of a screen (a workbook read, a save over thousands of units). While it lasts the whole
// program waits under a progress window, with "Cancelar" unless the run cannot be cancelled: the
// window is application-modal, so no other screen takes input and nothing else runs on the program's
// connection while the run's transaction is open; the screen's own progress bar follows it. The window
// is drawn and a press of "Cancelar" seen a few times a second, not at every step.
class Andamento {
public:
    // total: the steps of the run; 0 when unknown (then the window counts what was done).
    // cancelavel false: the window has no "Cancelar" and the run always goes on to its end.
    Andamento(QWidget* formulario, QProgressBar* barra, QString texto, qint64 total, bool cancelavel = true);
    ~Andamento();
    Andamento(const Andamento&) = delete;
    Andamento& operator=(const Andamento&) = delete;

    // `feitos` steps done; false once the user pressed "Cancelar".
    bool avanca(qint64 feitos);
    bool cancelado() const;
    QProgressDialog* janela() const { return janela_; }

private:
    void mostra(qint64 feitos);

    QPointer<QProgressDialog> janela_;
    QPointer<QProgressBar> barra_;
    QString texto_;
    qint64 total_ = 0;
    QElapsedTimer relogio_;
    bool primeira_ = true;
    bool cancelavel_ = true;
};

// A long run shown only on a screen's own progress bar, under the hourglass. While it lasts no window of
// the program takes input (keys, clicks, wheel, closing): what the user does meanwhile is dropped, so
// nothing else runs on the program's connection while the run's transaction is open. The bar is drawn a
// few times a second, not at every step.
class AndamentoNaBarra {
public:
    // total: the steps of the run; 0 when unknown (then the bar shows that work goes on).
    AndamentoNaBarra(QProgressBar* barra, qint64 total);
    ~AndamentoNaBarra();
    AndamentoNaBarra(const AndamentoNaBarra&) = delete;
    AndamentoNaBarra& operator=(const AndamentoNaBarra&) = delete;

    // `feitos` steps done; always true (the run cannot be stopped).
    bool avanca(qint64 feitos);

private:
    QPointer<QProgressBar> barra_;
    std::unique_ptr<DescartaEntradaDoUsuario> bloqueio_;
    qint64 total_ = 0;
    QElapsedTimer relogio_;
    bool primeira_ = true;
};

}  // namespace qv::plan
