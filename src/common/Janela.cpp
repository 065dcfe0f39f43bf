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

}  // namespace qv
