#include "shell/frmLogin.h"

#include "shell/Configuracao.h"
#include "shell/Prompt.h"
#include "shell/Sessao.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

frmLogin::frmLogin(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral(" "));

    Label1 = new QLabel(QStringLiteral("Usuário"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtUsuario = new QLineEdit(this);
    txtUsuario->setObjectName(QStringLiteral("txtUsuario"));
    Label1->setBuddy(txtUsuario);

    Label2 = new QLabel(QStringLiteral("Senha"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtSenha = new QLineEdit(this);
    txtSenha->setObjectName(QStringLiteral("txtSenha"));
    txtSenha->setEchoMode(QLineEdit::Password);
    txtSenha->setMaxLength(15);
    Label2->setBuddy(txtSenha);

    cmdLogin = new QPushButton(QStringLiteral("&Entrar"), this);
    cmdLogin->setObjectName(QStringLiteral("cmdLogin"));
    cmdSair = new QPushButton(QStringLiteral("&Sair"), this);
    cmdSair->setObjectName(QStringLiteral("cmdSair"));

    auto* grade = new QGridLayout;
    grade->addWidget(Label1, 0, 0);
    grade->addWidget(txtUsuario, 0, 1);
    grade->addWidget(Label2, 1, 0);
    grade->addWidget(txtSenha, 1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdLogin);
    botoes->addWidget(cmdSair);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(grade);
    tudo->addLayout(botoes);
    setTabOrder(txtUsuario, txtSenha);
    setTabOrder(txtSenha, cmdLogin);
    setTabOrder(cmdLogin, cmdSair);
    setMinimumWidth(320);

    connect(cmdLogin, &QPushButton::clicked, this, &frmLogin::entrar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { close(); });
}

bool frmLogin::carrega(const QString& pastaPrograma)
{
    try {
        iniciaSistema(pastaPrograma);
    } catch (const std::exception& e) {
        mostraFalha(e);
        return false;
    }
    setWindowTitle(kVersaoSistema);
    return true;
}

void frmLogin::entrar()
{
}

void frmLogin::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (!fechandoPorLogin_)
        emit encerrar(0);
}

}  // namespace qv
