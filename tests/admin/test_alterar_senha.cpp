// The password change on the real form, and the login that opens it or upgrades an older stored form,
// on both engines.
#include "admin/FormulariosAdmin.h"
#include "admin/frmAlterarSenha.h"
#include "shell/Senha.h"
#include "shell/frmLogin.h"
#include "support/Acessos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace qv;
using namespace qv::test;

namespace {

// Drives the real password form and the real login against a database holding one user, ANA, and
// reads the stored password back after each step. SetUp lays the depot, profile and user and fills
// the session by hand, so the form can open without a login; the login case empties that session
// and goes through frmLogin instead. Results are judged by the prompts raised, the USUA_SENHA
// column and the log table. Prompts pile up until limpa is called, so a case that compares the
// whole list must clear it or know it is empty.
class AlterarSenha : public TesteAcesso {
protected:
    void SetUp() override
    {
        TesteAcesso::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this test
        // the rows below would be inserted through a fixture that was not set up.
        if (IsSkipped())
            return;
        registraFormulariosAdmin();
        depot = deposito(QStringLiteral("SSZ01"), QStringLiteral("Depot Santos"));
        operacao = perfil(QStringLiteral("OPERACAO"));
        ana = usuario(QStringLiteral("ANA"), QStringLiteral("Ana Souza"), GeraSenhaArmazenada(QStringLiteral("velha1")), 0, QVariant(),
                      operacao, depot);
        perfilDoUsuario(ana, operacao);
        Sessao& S = sessao();
        S.UsuarioId = ana;
        S.UsuarioLogin = QStringLiteral("ANA");
        S.UsuarioLoginBD = QStringLiteral("ANA");
        S.UsuarioNome = QStringLiteral("Ana Souza");
    }

    void TearDown() override
    {
        // The QPointer turns null once the form is destroyed, and deleting null does nothing, so
        // this works whether or not the case closed its screen. It runs before the base TearDown
        // so that the form does not outlive the fixture.
        delete form.data();
        TesteAcesso::TearDown();
    }

    void abre()
    {
        form = new frmAlterarSenha;
        mostra(form);
    }

    // Pasted, so that the keyboard's upper-casing does not help.
    void poe(const QString& caixa, const QString& texto) { acha<QLineEdit>(form, caixa)->setText(texto); }

    // Kept as a QVariant so that a NULL password, meaning none was set, can be told from an empty
    // text with isNull.
    QVariant armazenada() { return db().scalar(QStringLiteral("SELECT USUA_SENHA FROM USUARIOS WHERE USUA_ID = ?"), {ana}); }

    int depot = 0, operacao = 0, ana = 0;
    QPointer<frmAlterarSenha> form;
};

TEST_P(AlterarSenha, ChecksComeFirstAndTheNewPasswordIsStoredHashedWithItsLogRow)
{
    const QVariant antes = armazenada();
    abre();
    EXPECT_TRUE(acha<QLineEdit>(form, QStringLiteral("txtSenhaAtual"))->isVisible());
    // Each row passes the checks before its own and fails the next, which fixes their order:
    // current password, blank new one, missing confirmation, mismatch. Three blanks count as no
    // password. The last row shows that the two new texts are compared with their case: "nova1"
    // against "NOVA1" is refused.
    const struct {
        const char* atual;
        const char* nova;
        const char* confirmacao;
        const char* mensagem;
        const char* foco;
    } casos[] = {
        {"", "nova1", "nova1", "Senha atual não confere !", "txtSenhaAtual"},
        {"errada", "nova1", "nova1", "Senha atual não confere !", "txtSenhaAtual"},
        {"velha1", "   ", "   ", "Senha não pode ser omitida !", "txtNovaSenha"},
        {"velha1", "nova1", "", "Você precisa confirmar a nova senha !", "txtNovaSenha"},
        {"velha1", "nova1", "NOVA1", "As senhas digitadas não conferem. Verifique !", "txtNovaSenha"},
    };
    for (const auto& c : casos) {
        prompts.limpa();
        poe(QStringLiteral("txtSenhaAtual"), QString::fromUtf8(c.atual));
        poe(QStringLiteral("txtNovaSenha"), QString::fromUtf8(c.nova));
        poe(QStringLiteral("txtConfirmacao"), QString::fromUtf8(c.confirmacao));
        clica(form, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList{QString::fromUtf8(c.mensagem)}) << c.mensagem;
        EXPECT_EQ(prompts.mensagens().value(0).icone, Icone::Aviso);
        EXPECT_EQ(focado(), QString::fromLatin1(c.foco)) << c.mensagem;
        // The boxes are not cleared.
        EXPECT_EQ(acha<QLineEdit>(form, QStringLiteral("txtConfirmacao"))->text(), QString::fromUtf8(c.confirmacao));
    }
    // Five refused saves must leave neither a new hash nor a log row.
    EXPECT_EQ(armazenada(), antes);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);

    prompts.limpa();
    // The blanks around the current password must not stop it from matching velha1; those around
    // the new one are dropped too, as the check against NOVA SENHA 15C below shows.
    poe(QStringLiteral("txtSenhaAtual"), QStringLiteral(" velha1 "));
    poe(QStringLiteral("txtNovaSenha"), QStringLiteral(" nova senha 15c "));
    poe(QStringLiteral("txtConfirmacao"), QStringLiteral(" nova senha 15c "));
    clica(form, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Senha Alterada !")});
    EXPECT_EQ(prompts.mensagens().value(0).icone, Icone::Informacao);
    // The form may be destroyed on closing or only hidden; the QPointer lets either count as
    // closed without touching a dead object.
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    const QString nova = armazenada().toString();
    EXPECT_TRUE(nova.startsWith(QStringLiteral("$argon2id$"))) << nova.toStdString();
    EXPECT_TRUE(ConfereSenha(QStringLiteral("NOVA SENHA 15C"), nova));
    EXPECT_FALSE(ConfereSenha(QStringLiteral("velha1"), nova));
    auto q = db().exec(QStringLiteral("SELECT LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_USER, LOGS_PROG FROM LOGS_TALVIK"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("ANA"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Senha - Talvik"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("Alteracao"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("ANA"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("Senha"));
}

TEST_P(AlterarSenha, AUserWithoutPasswordIsNotAskedForOneAndFecharKeepsItSo)
{
    executa(QStringLiteral("UPDATE USUARIOS SET USUA_SENHA = NULL WHERE USUA_ID = ?"), {ana});
    abre();
    EXPECT_FALSE(acha<QLineEdit>(form, QStringLiteral("txtSenhaAtual"))->isVisible());
    EXPECT_EQ(acha<QLabel>(form, QStringLiteral("lblLogin"))->text(), QStringLiteral("ANA"));
    EXPECT_EQ(acha<QLabel>(form, QStringLiteral("lblUsuario"))->text(), QStringLiteral("Ana Souza"));
    // Esc does not close this screen.
    tecla(form, QStringLiteral("txtNovaSenha"), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    // Leaving without saving must not turn the NULL into an empty or hashed password.
    clica(form, QStringLiteral("cmdFechar"));
    EXPECT_TRUE(armazenada().isNull());

    abre();
    digita(form, QStringLiteral("txtNovaSenha"), QStringLiteral("primeira"));
    digita(form, QStringLiteral("txtConfirmacao"), QStringLiteral("primeira"));
    clica(form, QStringLiteral("cmdGravar"));
    // The list was not cleared since the start of the case, so this also proves that the first
    // form closed without a prompt and that no current password was demanded.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Senha Alterada !")});
    EXPECT_TRUE(ConfereSenha(QStringLiteral("primeira"), armazenada().toString()));
}

// The login: a user without a password gets the real password form (no current password asked); a
// password in the older form is stored again hashed at the first login that matches it.
TEST_P(AlterarSenha, TheLoginOpensTheFormAndUpgradesTheOlderStoredForm)
{
    // Each call starts as a fresh workstation: an empty session and no main window left from the
    // login before. The texts are set directly, without key events, and pending events are run at
    // the end so that whatever the login opens is there to be examined.
    const auto entra = [&](const QString& login, const QString& senha) {
        sessao() = Sessao{};
        delete principal();
        auto* login_ = new frmLogin;
        mostra(login_);
        acha<QLineEdit>(login_, QStringLiteral("txtUsuario"))->setText(login);
        acha<QLineEdit>(login_, QStringLiteral("txtSenha"))->setText(senha);
        clica(login_, QStringLiteral("cmdLogin"));
        processa();
    };

    // ABC in the older form is BDF.
    executa(QStringLiteral("UPDATE USUARIOS SET USUA_SENHA = ? WHERE USUA_ID = ?"), {QStringLiteral("BDF  "), ana});
    // One letter off, so the older form must be compared in full before anything is stored again.
    // The two blanks after BDF must not matter when the right password comes.
    entra(QStringLiteral("ana"), QStringLiteral("abd"));
    EXPECT_EQ(armazenada().toString(), QStringLiteral("BDF  "));  // a wrong password changes nothing
    prompts.limpa();
    entra(QStringLiteral("ana"), QStringLiteral("abc"));
    EXPECT_TRUE(prompts.mensagens().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_NE(principal(), nullptr);
    const QString nova = armazenada().toString();
    EXPECT_TRUE(senhaNaFormaHash(nova)) << nova.toStdString();
    EXPECT_TRUE(ConfereSenha(QStringLiteral("abc"), nova));
    // Storing the password again is silent: the user is not sent to the password form for it.
    EXPECT_EQ(principal()->formularioAberto(QStringLiteral("frmAlterarSenha")), nullptr);

    executa(QStringLiteral("UPDATE USUARIOS SET USUA_SENHA = NULL WHERE USUA_ID = ?"), {ana});
    entra(QStringLiteral("ana"), QString());
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor altere sua senha !")});
    ASSERT_NE(principal(), nullptr);
    auto* senha = qobject_cast<frmAlterarSenha*>(principal()->formularioAberto(QStringLiteral("frmAlterarSenha")));
    ASSERT_NE(senha, nullptr);
    EXPECT_FALSE(acha<QLineEdit>(senha, QStringLiteral("txtSenhaAtual"))->isVisible());
    // Opening the form by itself stores nothing; the password stays NULL until a save.
    EXPECT_TRUE(armazenada().isNull());
}

// TEST_P bodies do not run until the suite is instantiated with its parameters, here the two
// engines.
QV_NOS_DOIS_BANCOS(AlterarSenha);

}  // namespace
