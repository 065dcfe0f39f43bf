#include "planning/SubFormularioLeasing.h"

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace qv::plan {

SubFormularioLeasing::SubFormularioLeasing(QWidget* abridor) : QWidget(nullptr), abridor_(abridor)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("qvSemMaximizar", true);
    setProperty("qvSemMinimizar", true);
}

SubFormularioLeasing::~SubFormularioLeasing()
{
    libera();
}

void SubFormularioLeasing::abre()
{
    if (!abridor_)
        return;
    focoAntes_ = QApplication::focusWidget();
    abridor_->setEnabled(false);
    reg::mostraFormularioFilho(this, abridor_, 200);
}

void SubFormularioLeasing::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        libera();
}

void SubFormularioLeasing::libera()
{
    if (!abridor_)
        return;
    QWidget* a = abridor_;
    abridor_ = nullptr;
    a->setEnabled(true);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(a->parentWidget()); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    else if (a->isVisible())
        a->activateWindow();
    if (focoAntes_ && focoAntes_->isEnabled())
        focoAntes_->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv::plan
