#include "support/Acessos.h"

#include "demo/DadosDemo.h"
#include "shell/frmLogin.h"

#include <QPointer>

using namespace qv;
using namespace qv::test;

namespace {

class DadosDemo : public TesteAcesso {};

TEST_P(DadosDemo, BothDemoUsersLogInAndASecondLoadChangesNothing)
{
    const QString texto = carregaDadosDemo(db());
    const auto contagens = [&] {
        QStringList c;
        for (const char* t : {"PORTOS", "DEPOSITOS", "ACESSOS", "ITENS_ACESSO", "USUARIOS", "USUA_ACES", "ARMADOR", "ARMADOR_CARGA",
                              "CONTAINER", "CNTR_RUN", "MOTORISTAS", "BOOKING", "BKGCNTR", "ARMADOR_LACRE_ITEM", "LOGS_TALVIK",
                              "REPARO_DAMAGE", "REPARO_LOCAL", "LOCAL_DESCRICAO", "SERVICOS", "REPARO_ARMADOR", "REPARO_TP_EQUIP",
                              "SERVICO_ARM_LOCAL", "REPARO_CALC", "ESTIMATIVAS"})
            c << QString::number(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))));
        return c;
    };
    const QStringList antes = contagens();
    const QString senhaMaster = db().scalar(QStringLiteral("SELECT USUA_SENHA FROM USUARIOS WHERE USUA_LOGIN = 'MASTER'")).toString();
    EXPECT_EQ(carregaDadosDemo(db()), texto);
    EXPECT_EQ(contagens(), antes);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT USUA_SENHA FROM USUARIOS WHERE USUA_LOGIN = 'MASTER'")).toString(), senhaMaster);

    // The text names both logins and passwords; each logs in through the real login window.
    for (const auto& [login, senha, master] : {std::tuple{"MASTER", "MASTER123", true}, std::tuple{"OPERADOR", "OPERA123", false}}) {
        EXPECT_TRUE(texto.contains(QString::fromLatin1(login)) && texto.contains(QString::fromLatin1(senha))) << texto.toStdString();
        delete principal();
        sessao() = Sessao{};
        QPointer<frmLogin> form = new frmLogin;
        mostra(form);
        digita(form, QStringLiteral("txtUsuario"), QString::fromLatin1(login).toLower());
        digita(form, QStringLiteral("txtSenha"), QString::fromLatin1(senha).toLower());
        clica(form, QStringLiteral("cmdLogin"));
        EXPECT_TRUE(prompts.mensagens().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
        ASSERT_NE(principal(), nullptr) << login;
        EXPECT_EQ(sessao().UsuarioMaster, master);
        EXPECT_EQ(sessao().DepotCode, QStringLiteral("SSZ01"));
        EXPECT_FALSE(sessao().AcessoDescricao.isEmpty());
        // The ordinary profile sees some menus and not others; the depot switch is among them.
        QAction* troca = principal()->acaoMenu(QStringLiteral("mnuTrocaDeposito"));
        EXPECT_TRUE(troca->isVisible() && troca->isEnabled());
        EXPECT_EQ(principal()->acaoMenu(QStringLiteral("mnuEst"))->isVisible(), master);
        delete form.data();
    }
}

QV_NOS_DOIS_BANCOS(DadosDemo);

}  // namespace
