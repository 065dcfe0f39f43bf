#include "shell/frmLogin.h"

#include "common/dados/Usuarios.h"

#include "common/Texto.h"
#include "common/Ampulheta.h"
#include "shell/Configuracao.h"
#include "shell/Login.h"
#include "common/Prompt.h"
#include "shell/Senha.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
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
    // The users know their password box by its asterisks, not by the platform's bullets.
    txtSenha->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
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
    try {
        login();
    } catch (const std::exception& e) {
        // A database failure during the login ends the program, as at start-up.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        mostraFalha(e);
        termina();
    }
}

void frmLogin::termina()
{
    emit encerrar(1);
}

void frmLogin::login()
{
    Ampulheta ampulheta;
    txtUsuario->setText(aparaEspacos(txtUsuario->text()).toUpper());
    txtSenha->setText(aparaEspacos(txtSenha->text()).toUpper());
    const QString loginDigitado = txtUsuario->text();
    db::Connection& c = banco();

    // The active user of that login, in an existing depot; an ordinary user also needs the profile of
    // the user's record among the user's profiles.
    std::optional<dados::Usuario> lido = dados::usuarioAtivoPorLogin(c, loginDigitado);
    if (lido && !lido->master) {
        const QString depotCode = lido->depotCode, depotNome = lido->depotNome;
        lido = dados::usuarioPeloPerfil(c, lido->id, lido->login);
        if (lido) {
            lido->depotCode = depotCode;
            lido->depotNome = depotNome;
        }
    }
    const bool achou = lido.has_value();
    if (!achou) {
        ampulheta.restaura();
        informacao(QStringLiteral("Usuário não cadastrado !"));
        txtUsuario->setFocus();
        if (++naoEncontrados_ >= 3) {
            erro(QStringLiteral("Número de tentativas esgotadas !"));
            termina();
        }
        return;
    }

    const dados::Usuario& u = *lido;
    // A user without a password gets in with whatever the box holds, and is asked to choose one.
    const bool semSenha = u.senha.isNull();
    if (!semSenha && !ConfereSenha(txtSenha->text(), u.senha.toString())) {
        ampulheta.restaura();
        informacao(QStringLiteral("Senha não confere !"));
        txtSenha->setFocus();
        if (++senhasErradas_ >= 3) {
            erro(QStringLiteral("Número de tentativas esgotadas !"));
            termina();
        }
        return;
    }

    // This program must carry the version recorded for its system.
    {
        const std::optional<QString> versao = dados::versaoDoSistema(c, kNomeSistema);
        if (!versao) {
            ampulheta.restaura();
            informacao(QStringLiteral("Atenção: Sistema não cadastrado! Entre em contato com a TI."), QStringLiteral("Importante"));
            termina();
            return;
        }
        const QString gravada = aparaEspacos(*versao);
        if (gravada != aparaEspacos(kVersaoSistema)) {
            ampulheta.restaura();
            informacao(QStringLiteral("Atenção: versão não atualizada ! \nA versão atual é a %1.\nEntre com contato com a TI.").arg(gravada),
                       QStringLiteral("Importante"));
            termina();
            return;
        }
    }

    // A password still stored in the older form is stored again in the hashed form, now that the
    // typed text is known to match it. Should that fail, the older form keeps working and the next
    // login tries again.
    if (!semSenha && !senhaNaFormaHash(u.senha.toString())) {
        try {
            const QString hash = GeraSenhaArmazenada(txtSenha->text());
            c.transaction([&] { dados::gravaSenha(c, u.id, hash); });
        } catch (const std::exception&) {
        }
    }

    // The login state.
    const QString descricao = dados::descricaoDoPerfil(c, u.id);
    const QString porto = CodigoPortoDepot(u.depotId);
    Sessao& S = sessao();
    S.UsuarioId = u.id;
    S.UsuarioLogin = loginDigitado;
    S.AcessoId = u.master ? -1 : u.acesso;
    S.UsuarioLoginBD = u.login;
    S.UsuarioNome = u.nome;
    S.UsuarioMaster = u.master;
    S.DepotId = u.depotId;
    S.DepotCode = u.depotCode;
    S.DepotNome = u.depotNome;
    S.PortoDepot = porto;
    S.AcessoDescricao = descricao;

    auto* principal = new frmPrincipal;
    // Maximized; the whole available screen also where no window manager maximizes it.
    if (QScreen* tela = screen())
        principal->setGeometry(tela->availableGeometry());
    principal->showMaximized();
    emit principalAberta(principal);
    ampulheta.restaura();
    fechandoPorLogin_ = true;
    close();
    deleteLater();

    if (semSenha) {
        informacao(QStringLiteral("Por favor altere sua senha !"));
        try {
            principal->abreFormulario(QStringLiteral("frmAlterarSenha"), frmPrincipal::Abertura::PeloSistema);
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    }
}

void frmLogin::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (!fechandoPorLogin_)
        emit encerrar(0);
}

}  // namespace qv
