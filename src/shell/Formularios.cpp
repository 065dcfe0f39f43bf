/*
 * Keeps a table from form names to factories and places the windows those factories build. Areas
 * fill the table through registraFormulario, and criaFormulario looks a name up and runs its
 * factory. Opening by name is passed on to the main window, while notices and pop-ups go through
 * mostraAvulso, which wraps them in a child window when the main window has an MDI area.
 */
#include "shell/Formularios.h"

#include "common/Prompt.h"

#include "shell/frmPrincipal.h"
#include "shell/frmSobre.h"
#include "shell/frmZIRTrocaDeposito.h"

#include <QHash>
#include <QMdiArea>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>

namespace qv {

namespace {

QHash<QString, FabricaFormulario>& registro()
{
    // Built on first use, so registration works however early it is called.
    static QHash<QString, FabricaFormulario> r;
    return r;
}

}  // namespace

void registraFormulario(const QString& nome, FabricaFormulario fabrica)
{
    if (fabrica)
        registro().insert(nome, std::move(fabrica));
    else
        registro().remove(nome);
}

bool formularioRegistrado(const QString& nome)
{
    return registro().contains(nome);
}

QStringList formulariosRegistrados()
{
    QStringList r = registro().keys();
    // QHash returns its keys in no fixed order.
    r.sort();
    return r;
}

QWidget* criaFormulario(const QString& nome)
{
    const auto it = registro().constFind(nome);
    if (it == registro().constEnd())
        return nullptr;
    try {
        return (*it)();
    } catch (const std::exception& e) {
        // A form whose opening fails (its database read) is told and not shown; nothing reaches the
        // event loop of the menu or list that asked for it.
        mostraFalha(e);
        return nullptr;
    }
}

void registraFormulariosShell()
{
    registraFormulario(QStringLiteral("frmSobre"), [] { return new frmSobre; });
    registraFormulario(QStringLiteral("frmZIRTrocaDeposito"), [] { return new frmZIRTrocaDeposito; });
}

QWidget* abreFormulario(const QString& nome)
{
    frmPrincipal* p = principal();
    return p ? p->abreFormulario(nome) : nullptr;
}

QSize areaCliente()
{
    frmPrincipal* p = principal();
    return p ? p->areaCliente() : QSize();
}

Qt::WindowFlags botoesDaJanela(const QWidget* formulario)
{
    Qt::WindowFlags botoes = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (!formulario->property("qvSemMaximizar").toBool())
        botoes |= Qt::WindowMaximizeButtonHint;
    if (!formulario->property("qvSemMinimizar").toBool())
        botoes |= Qt::WindowMinimizeButtonHint;
    return botoes;
}

void posicionaFormulario(QWidget* formulario, int topo)
{
    // The form's parent is its child window only once it has been added to the MDI area; before
    // that there is nothing to move.
    auto* sub = formulario ? qobject_cast<QMdiSubWindow*>(formulario->parentWidget()) : nullptr;
    if (!sub)
        return;
    const QSize area = sub->mdiArea() ? sub->mdiArea()->viewport()->size() : areaCliente();
    QScreen* tela = sub->screen() ? sub->screen() : QGuiApplication::primaryScreen();
    const int largura = formulario->property("qvEsquerdaPelaTela").toBool() && tela ? tela->geometry().width() : area.width();
    // A 600-pixel window in a 1000-pixel area gets x = 200; one wider than the area is held at 0,
    // so its left edge and title stay in view.
    const int x = std::max(0, (largura - sub->width()) / 2);
    const int y = topo >= 0 ? topo : std::max(0, (area.height() - sub->height()) / 2);
    sub->move(x, y);
}

void mostraAvulso(QWidget* janela, bool ativa)
{
    janela->setAttribute(Qt::WA_DeleteOnClose);
    QMdiArea* area = principal() ? principal()->areaMdi() : nullptr;
    if (!area) {
        janela->show();
        janela->raise();
        if (ativa)
            janela->activateWindow();
        return;
    }
    auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget());
    if (!sub) {
        // The order matters: adjustSize settles the size that posicionaFormulario then reads to
        // centre the window.
        sub = area->addSubWindow(janela, botoesDaJanela(janela));
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->adjustSize();
        posicionaFormulario(janela, -1);
    }
    sub->show();
    if (ativa)
        area->setActiveSubWindow(sub);
    else
        sub->raise();
}

}  // namespace qv
