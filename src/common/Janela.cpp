#include "common/Janela.h"

#include <QMdiSubWindow>
#include <QWidget>

namespace qv {

void fechaFormulario(QWidget* formulario)
{
    if (!formulario)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(formulario->parentWidget()))
        sub->close();
    else
        formulario->close();
}

void ativaFormulario(QWidget* formulario)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(formulario->parentWidget())) {
        if (sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
    } else if (formulario->isVisible()) {
        formulario->activateWindow();
    }
}

}  // namespace qv
