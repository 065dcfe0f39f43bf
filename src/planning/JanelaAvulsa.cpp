/*
 * Shows a window inside the main window's MDI area, or on its own when there is none. A window
 * already wrapped in a subwindow is reused, so a repeated call only activates it.
 */
#include "planning/JanelaAvulsa.h"

#include "shell/Formularios.h"
#include "shell/frmPrincipal.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace qv::plan {

void mostraAvulsa(QWidget* janela)
{
    janela->setAttribute(Qt::WA_DeleteOnClose);
    QMdiArea* area = principal() ? principal()->areaMdi() : nullptr;
    if (!area) {
        janela->show();
        janela->raise();
        janela->activateWindow();
        return;
    }
    auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget());
    if (!sub) {
        sub = area->addSubWindow(janela, botoesDaJanela(janela));
        // The frame needs its own flag, because the inner window's does not cover it.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->adjustSize();
        posicionaFormulario(janela, -1);
    }
    sub->show();
    area->setActiveSubWindow(sub);
}

}  // namespace qv::plan
