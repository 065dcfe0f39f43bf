/*
 * Treats a form either as the content of an MDI child window or as a window of its own: closing,
 * deleting and activating look at the parent widget and act on the QMdiSubWindow when there is
 * one. ficaSobreAbridor listens to the area's activations to keep one child window above another,
 * and poeBotaoSair hands its click to fechaFormulario.
 */
#include "common/Janela.h"

#include <QBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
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

void ficaSobreAbridor(QMdiSubWindow* janela, QWidget* abridor)
{
    QMdiSubWindow* doAbridor = nullptr;
    // The climb starts at the opener itself, so its child window or a widget at any depth inside
    // it will do.
    for (QWidget* p = abridor; p && !doAbridor; p = p->parentWidget())
        doAbridor = qobject_cast<QMdiSubWindow*>(p);
    QMdiArea* area = janela ? janela->mdiArea() : nullptr;
    if (!doAbridor || doAbridor == janela || !area || doAbridor->mdiArea() != area)
        return;
    // The connection ends with janela, its context object, but the opener's window may go first:
    // the QPointer then turns null and matches no activated window.
    const QPointer<QMdiSubWindow> abridorVivo(doAbridor);
    QObject::connect(area, &QMdiArea::subWindowActivated, janela, [janela, abridorVivo](QMdiSubWindow* ativa) {
        // The area raises the window it activates after telling so: the raise waits for the next turn.
        if (ativa && ativa == abridorVivo)
            QTimer::singleShot(0, janela, [janela] {
                // The window may have been hidden or closed between the activation and this turn.
                if (janela->isVisible())
                    janela->raise();
            });
    });
}

void destroiFormulario(QWidget* formulario)
{
    if (!formulario)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(formulario->parentWidget()))
        delete sub;
    else
        delete formulario;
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

QPushButton* poeBotaoSair(QWidget* formulario, QBoxLayout* linha)
{
    auto* sair = new QPushButton(QStringLiteral("&Sair"), formulario);
    sair->setObjectName(QStringLiteral("cmdSair"));
    sair->setAutoDefault(false);
    QObject::connect(sair, &QPushButton::clicked, formulario, [formulario] { fechaFormulario(formulario); });
    linha->addStretch();
    linha->addWidget(sair);
    return sair;
}

}  // namespace qv
