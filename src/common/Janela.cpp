#include "common/Janela.h"

#include <QBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>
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
