#include "registers/EditorArmador.h"

#include "registers/frmArmador.h"
#include "common/Janela.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv::reg {

EditorArmador::EditorArmador(frmZIRArmador* armador, const QString& nome, const QString& titulo) : armador_(armador)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    setProperty("qvSemMaximizar", true);
    setProperty("qvSemMinimizar", true);
    if (armador_)
        armador_->setEnabled(false);
}

EditorArmador::~EditorArmador()
{
    liberaArmador();
}

void EditorArmador::montaJanela(QWidget* conteudo, const QString& nomeSair, const QString& textoSair)
{
    auto* botoes = new QGroupBox(this);
    botoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(botoes);
    cmdGravar = new QPushButton(QStringLiteral("&Gravar"), botoes);
    cmdGravar->setObjectName(QStringLiteral("cmdGravar"));
    cmdGravar->setAutoDefault(false);
    cmdSair = new QPushButton(textoSair, botoes);
    cmdSair->setObjectName(nomeSair);
    cmdSair->setAutoDefault(false);
    lb->addStretch();
    lb->addWidget(cmdGravar);
    lb->addWidget(cmdSair);
    connect(cmdGravar, &QPushButton::clicked, this, [this] { gravar(); });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    auto* l = new QVBoxLayout(this);
    l->addWidget(conteudo);
    l->addWidget(botoes);
    l->setSizeConstraint(QLayout::SetFixedSize);
}

void EditorArmador::liberaArmador()
{
    if (!armador_)
        return;
    frmZIRArmador* a = armador_;
    armador_ = nullptr;
    a->setEnabled(true);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(a->parentWidget())) {
        if (sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
    } else if (a->isVisible()) {
        a->activateWindow();
    }
}

void EditorArmador::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        liberaArmador();
}

void abreEditorArmador(frmZIRArmador* armador, EditorArmador* editor)
{
    armador->registraEditor(editor);
    mostraFormularioFilho(editor, armador, 300, true);
}

}  // namespace qv::reg
