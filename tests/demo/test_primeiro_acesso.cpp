// The first depot and master user of a new shared database: created from nothing in one step, the
// administrator logs in with them through the real login window; values that cannot be used and a
// database that already has users are refused with nothing written.
#include "support/Acessos.h"

#include "demo/PrimeiroAcesso.h"
#include "shell/Senha.h"
#include "shell/frmLogin.h"

#include <QAction>
#include <QPointer>

#include <stdexcept>

using namespace qv;
using namespace qv::test;

namespace {

class PrimeiroAcessoNovo : public TesteAcesso {
protected:
    int usuarios() { return conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOS")); }
    int depositos() { return conta(QStringLiteral("SELECT COUNT(*) FROM DEPOSITOS")); }

    // Logs in through the real login window, as nobody yet.
    QPointer<frmLogin> entra(const QString& login, const QString& senha)
    {
        sessao() = Sessao{};
        QPointer<frmLogin> form = new frmLogin;
        mostra(form);
        digita(form, QStringLiteral("txtUsuario"), login);
        digita(form, QStringLiteral("txtSenha"), senha);
        clica(form, QStringLiteral("cmdLogin"));
        return form;
    }
};

TEST_P(PrimeiroAcessoNovo, TheMasterUserLogsInAtItsDepotAndASecondRunIsRefused)
{
    ASSERT_EQ(usuarios(), 0);
    const int antes = depositos();
    criaPrimeiroAcesso(db(), {QStringLiteral("ssz01"), QStringLiteral("Depot Santos"), QStringLiteral("admin"),
                              QStringLiteral("Administrador do Depot"), QStringLiteral("Segredo#2026")});
    EXPECT_EQ(usuarios(), 1);
    EXPECT_EQ(depositos(), antes + 1);
    // Only the hash is stored.
    EXPECT_FALSE(db().scalar(QStringLiteral("SELECT USUA_SENHA FROM USUARIOS")).toString().contains(QStringLiteral("SEGREDO")));

    const QPointer<frmLogin> form = entra(QStringLiteral("admin"), QStringLiteral("Segredo#2026"));
    EXPECT_TRUE(prompts.mensagens().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_NE(principal(), nullptr);
    EXPECT_TRUE(sessao().UsuarioMaster);
    EXPECT_EQ(sessao().DepotCode, QStringLiteral("SSZ01"));
    EXPECT_EQ(sessao().DepotNome, QStringLiteral("DEPOT SANTOS"));
    EXPECT_TRUE(principal()->acaoMenu(QStringLiteral("mnuEst"))->isVisible());
    delete principal();
    delete form.data();

    EXPECT_THROW(criaPrimeiroAcesso(db(), {QStringLiteral("RIO01"), QStringLiteral("DEPOT RIO"), QStringLiteral("OUTRO"), {},
                                           QStringLiteral("Segredo#2026")}),
                 std::invalid_argument);
    EXPECT_EQ(usuarios(), 1);
    EXPECT_EQ(depositos(), antes + 1);
}

// The profile the first access creates has every right of the menu: a user of it who is no master
// logs in through the real login window to a main window whose every item can be chosen, and opens a
// form.
TEST_P(PrimeiroAcessoNovo, AUserOfTheFirstProfileWhoIsNoMasterCanWorkAtOnce)
{
    criaPrimeiroAcesso(db(), {QStringLiteral("SSZ01"), QStringLiteral("DEPOT SANTOS"), QStringLiteral("ADMIN"), {},
                              QStringLiteral("Segredo#2026")});
    const int perfil = conta(QStringLiteral("SELECT ACES_ID FROM ACESSOS WHERE ACES_DESCRICAO = 'ADMINISTRADOR' AND SIST_ID = 2"));
    const int depot = conta(QStringLiteral("SELECT DEPOT_ID FROM DEPOSITOS WHERE DEPOT_CODE = 'SSZ01'"));
    const int ana = usuario(QStringLiteral("ANA"), QStringLiteral("Ana Souza"), GeraSenhaArmazenada(QStringLiteral("senha123")), 0,
                            QVariant(), perfil, depot);
    perfilDoUsuario(ana, perfil);
    registraTodosOsFormularios();

    const QPointer<frmLogin> form = entra(QStringLiteral("ana"), QStringLiteral("senha123"));
    EXPECT_TRUE(prompts.mensagens().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_NE(principal(), nullptr);
    EXPECT_FALSE(sessao().UsuarioMaster);
    EXPECT_EQ(sessao().AcessoDescricao, QStringLiteral("ADMINISTRADOR"));
    QStringList fechados;
    for (QAction* a : principal()->acoesMenu())
        if (!a->isVisible() || !a->isEnabled())
            fechados << a->objectName();
    EXPECT_TRUE(fechados.isEmpty()) << fechados.join(QLatin1Char(' ')).toStdString();
    principal()->escolhe(QStringLiteral("mnuDama"));
    EXPECT_NE(principal()->formularioAberto(QStringLiteral("frmDamage")), nullptr);
    EXPECT_TRUE(prompts.mensagens().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
    delete principal();
    delete form.data();
}

TEST_P(PrimeiroAcessoNovo, ValuesThatCannotBeUsedWriteNothing)
{
    const PrimeiroAcesso bom{QStringLiteral("SSZ01"), QStringLiteral("DEPOT SANTOS"), QStringLiteral("ADMIN"), {},
                             QStringLiteral("Segredo#2026")};
    const struct {
        const char* caso;
        std::function<void(PrimeiroAcesso&)> muda;
    } casos[] = {
        {"senha curta", [](PrimeiroAcesso& p) { p.senha = QStringLiteral("  curta  "); }},
        {"sem deposito", [](PrimeiroAcesso& p) { p.depotCode = QStringLiteral("  "); }},
        {"codigo longo", [](PrimeiroAcesso& p) { p.depotCode = QStringLiteral("ABCDEFGHIJK"); }},
        {"sem login", [](PrimeiroAcesso& p) { p.login.clear(); }},
        {"login longo", [](PrimeiroAcesso& p) { p.login = QString(21, QLatin1Char('A')); }},
    };
    const int antes = depositos();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        PrimeiroAcesso p = bom;
        c.muda(p);
        EXPECT_THROW(criaPrimeiroAcesso(db(), p), std::invalid_argument);
        EXPECT_EQ(usuarios(), 0);
        EXPECT_EQ(depositos(), antes);
    }
}

QV_NOS_DOIS_BANCOS(PrimeiroAcessoNovo);

}  // namespace
