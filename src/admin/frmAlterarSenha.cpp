/*
 * Lets the logged-in user replace the password. The constructor builds the boxes, reads the stored
 * value once to decide whether the current password is asked, and connects the buttons. gravar
 * then reads that value again, checks the typed texts, hashes the new password and hands it to the
 * writing step through a local variable. What the constructor saw decides only what is shown; the
 * answer that counts is the one gravar gets at the moment of saving.
 */
#include "admin/frmAlterarSenha.h"

#include "common/Banco.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/dados/Usuarios.h"
#include "shell/Senha.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

QLineEdit* caixaDeSenha(QWidget* pai, const QString& nome)
{
    auto* c = new QLineEdit(pai);
    c->setObjectName(nome);
    c->setEchoMode(QLineEdit::Password);
    // 42 is the character code of the asterisk, which takes the place of the style's own masking
    // character.
    c->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    // The limit holds for the current password too, since all three boxes come from here: a lower
    // one would keep a user with a longer password from typing it in full.
    c->setMaxLength(15);
    return c;
}

QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}

}  // namespace

frmAlterarSenha::frmAlterarSenha(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAlterarSenha"));
    setWindowTitle(QStringLiteral("Alteração de Senha"));
    setProperty("qvTopo", 200 / 15);
    setProperty("qvEsquerdaPelaTela", true);
    setProperty("qvSemMaximizar", true);
    // Esc does not close this screen.
    semEscFecha(this);

    auto* quadro = new QGroupBox(QStringLiteral("Dados do Usuário"), this);
    quadro->setObjectName(QStringLiteral("fraUsuario"));
    lblLogin = new QLabel(quadro);
    lblLogin->setObjectName(QStringLiteral("lblLogin"));
    lblLogin->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblUsuario = new QLabel(quadro);
    lblUsuario->setObjectName(QStringLiteral("lblUsuario"));
    lblUsuario->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    txtSenhaAtual = caixaDeSenha(quadro, QStringLiteral("txtSenhaAtual"));
    txtNovaSenha = caixaDeSenha(quadro, QStringLiteral("txtNovaSenha"));
    txtConfirmacao = caixaDeSenha(quadro, QStringLiteral("txtConfirmacao"));

    auto* grade = new QGridLayout(quadro);
    // Puts a caption and its control in grid row l and gives the caption back. Only the Senha
    // Atual row keeps it, because that caption is shown and hidden together with its box.
    const auto linha = [&](int l, const QString& nome, const QString& texto, QWidget* controle) {
        QLabel* r = rotulo(quadro, nome, texto);
        r->setBuddy(controle);
        grade->addWidget(r, l, 0);
        grade->addWidget(controle, l, 1);
        return r;
    };
    linha(0, QStringLiteral("Label1"), QStringLiteral("Login"), lblLogin);
    linha(1, QStringLiteral("Label2"), QStringLiteral("Usuário"), lblUsuario);
    lblSenhaAtual = linha(2, QStringLiteral("lblSenhaAtual"), QStringLiteral("Senha Atual"), txtSenhaAtual);
    linha(3, QStringLiteral("Label3"), QStringLiteral("Nova Senha"), txtNovaSenha);
    linha(4, QStringLiteral("Label4"), QStringLiteral("Confirmação"), txtConfirmacao);
    grade->setColumnMinimumWidth(1, 200);

    cmdGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    cmdGravar->setObjectName(QStringLiteral("cmdGravar"));
    cmdGravar->setAutoDefault(false);
    cmdFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    cmdFechar->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdGravar);
    botoes->addWidget(cmdFechar);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(quadro);
    tudo->addLayout(botoes);
    // The window is held at its layout's size hint, so it shrinks and grows by itself when the
    // Senha Atual row is hidden or brought back by gravar.
    tudo->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(txtSenhaAtual, txtNovaSenha);
    setTabOrder(txtNovaSenha, txtConfirmacao);
    setTabOrder(txtConfirmacao, cmdGravar);
    setTabOrder(cmdGravar, cmdFechar);

    connect(cmdGravar, &QPushButton::clicked, this, &frmAlterarSenha::gravar);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    const Sessao& S = sessao();
    lblLogin->setText(S.UsuarioLoginBD);
    lblUsuario->setText(S.UsuarioNome);
    // The current password is asked only of a user who has one.
    bool temSenha = true;
    try {
        // If the read fails, temSenha stays true and the question stays on the screen; gravar
        // reads the value again before it decides anything.
        temSenha = !dados::senhaArmazenada(banco(), S.UsuarioId).isNull();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    lblSenhaAtual->setVisible(temSenha);
    txtSenhaAtual->setVisible(temSenha);
    (temSenha ? txtSenhaAtual : txtNovaSenha)->setFocus(Qt::OtherFocusReason);
}

void frmAlterarSenha::gravar()
{
    const Sessao& S = sessao();
    // Filled by verifica and read by grava. The steps hold it by reference, so the chain has to
    // run to its end inside this function.
    QString armazenada;
    Gravacao(this)
        .verifica([&] {
            // The stored value as it is now: a reset made meanwhile drops the question, a password
            // chosen meanwhile brings it.
            const QVariant atual = dados::senhaArmazenada(banco(), S.UsuarioId);
            if (!atual.isNull() && !ConfereSenha(txtSenhaAtual->text(), atual.toString())) {
                aviso(QStringLiteral("Senha atual não confere !"));
                // The row is hidden if the user had no password when the screen opened and got one
                // since; unless it is shown, the question cannot be answered.
                lblSenhaAtual->setVisible(true);
                txtSenhaAtual->setVisible(true);
                txtSenhaAtual->setFocus(Qt::OtherFocusReason);
                return false;
            }
            // Trimming serves this test only: three blanks are refused, but " ab " is compared and
            // hashed with its blanks.
            if (aparaEspacos(txtNovaSenha->text()).isEmpty()) {
                aviso(QStringLiteral("Senha não pode ser omitida !"));
                txtNovaSenha->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (txtConfirmacao->text().isEmpty()) {
                aviso(QStringLiteral("Você precisa confirmar a nova senha !"));
                txtNovaSenha->setFocus(Qt::OtherFocusReason);
                return false;
            }
            // Two empty boxes would pass this comparison, which is why the omissions are tested
            // first. The match is exact: case and blanks count.
            if (txtNovaSenha->text() != txtConfirmacao->text()) {
                aviso(QStringLiteral("As senhas digitadas não conferem. Verifique !"));
                txtNovaSenha->setFocus(Qt::OtherFocusReason);
                return false;
            }
            // Hashing takes a moment: done before the transaction, so nothing is held meanwhile.
            armazenada = GeraSenhaArmazenada(txtNovaSenha->text());
            return true;
        })
        .grava([&](db::Connection& c) {
            dados::gravaSenha(c, S.UsuarioId, armazenada);
            // Not reached when gravaSenha throws. The entry names the login and the action, and
            // carries neither the password nor its hash.
            GravaLog(lblLogin->text(), QStringLiteral("Senha - Talvik"), QStringLiteral("Alteracao"), S.UsuarioLogin,
                     QStringLiteral("Senha"));
        })
        .depois([&] {
            informacao(QStringLiteral("Senha Alterada !"));
            fechaFormulario(this);
        })
        .executa();
}

}  // namespace qv
