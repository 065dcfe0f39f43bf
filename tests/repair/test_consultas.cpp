// The estimate look-ups: location descriptions, the third party's line and hour rate, the lump-sum
// limit, the count of a visit's lines, and the EIR credentials handed over whole.
#include "BaseReparo.h"

#include "platform/seguranca/Credenciais.h"
#include "repair/dados/Consultas.h"

using namespace qv;
using namespace qv::test;

namespace {

using Consultas = BaseReparo;

TEST_P(Consultas, LocationDescriptionThirdPartyLineAndHourRate)
{
    executa(QStringLiteral("INSERT INTO LOCAL_DESCRICAO (LOCAL_DESC_CODE, LOCAL_DESC_NOME) VALUES ('DB1N', '  PAINEL  '), ('DB2N', NULL)"));
    EXPECT_EQ(dados::DescricaoLocal(db(), QStringLiteral("DB1N")), QStringLiteral("PAINEL"));
    EXPECT_EQ(dados::DescricaoLocal(db(), QStringLiteral("DB2N")), QString());
    EXPECT_EQ(dados::DescricaoLocal(db(), QStringLiteral("db1n")), QString());
    EXPECT_EQ(dados::DescricaoLocal(db(), QStringLiteral("XXXX")), QString());

    const qint64 tp = linha(QStringLiteral("TP"));
    const qint64 arm = linha(QStringLiteral("LIN"));
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_ID_TP = ?, ARM_HH = 42.5 WHERE ARM_ID = ?"), {tp, arm});
    EXPECT_EQ(dados::TipoArmador(db(), arm), tp);
    EXPECT_EQ(dados::TipoArmador(db(), tp), 0);
    EXPECT_DOUBLE_EQ(dados::ValorHoraArmador(db(), arm), 42.5);
    for (const qint64 id : {tp, qint64(0), qint64(999999)})
        EXPECT_DOUBLE_EQ(dados::ValorHoraArmador(db(), id), 0);
}

TEST_P(Consultas, LumpSumLimitAndLineCount)
{
    const qint64 arm = linha(QStringLiteral("ZEV"));
    const qint64 crun = visita(QStringLiteral("TEST1234565"), arm);
    const qint64 semItens = visita(QStringLiteral("TEST7654321"), arm);
    const qint64 serv = servico(QStringLiteral("SV1"));
    const qint64 rev0 = estimativa(crun, arm, 0);
    const qint64 rev1 = estimativa(crun, arm, 1);
    linhaDaEstimativa(rev0, crun, 1, serv);
    linhaDaEstimativa(rev1, crun, 1, serv);
    linhaDaEstimativa(rev1, crun, 2, serv, 0, QStringLiteral("X"));
    executa(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_VLR_TOT_MAT_CB = 100, ITES_VLR_TOT_HH_CB = 0"));
    // The damage total of the newest revision, cancelled lines left out: 100.

    struct Caso {
        const char* nome;
        QVariant limite;
        qint64 visita;
        bool acima;
    };
    const Caso casos[] = {
        {"sem limite", QVariant(QMetaType::fromType<double>()), crun, false},
        {"igual ao limite", 100.0, crun, false},
        {"um centavo acima", 99.99, crun, true},
        {"limite zero", 0.0, crun, true},
        {"visita sem total", 0.0, semItens, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_LUMPSUM_LIMITE = ? WHERE ARM_ID = ?"), {k.limite, arm});
        EXPECT_EQ(dados::VerificaLimiteLumpSum(db(), arm, k.visita), k.acima);
    }
    EXPECT_FALSE(dados::VerificaLimiteLumpSum(db(), 999999, crun));

    EXPECT_EQ(dados::QtdItensEstimativa(db(), crun), 3);
    EXPECT_EQ(dados::QtdItensEstimativa(db(), semItens), 0);
}

TEST_P(Consultas, EirCredentialsArriveWholeAsARecord)
{
    const QByteArray chave = *seguranca::chaveDoTexto(seguranca::novaChave());
    seguranca::defineChaveCredenciais(chave);
    const qint64 arm = linha(QStringLiteral("LIN"));
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_USUA_API_EIR = ' usuario ', ARM_SENHA_API_EIR = ?, ARM_END_API_EIR = ' http://eir ', "
                           "ARM_TOKEN_API_EIR = ? WHERE ARM_ID = ?"),
            {seguranca::cifraCredencial(QStringLiteral("se|nha|"), chave), seguranca::cifraCredencial(QStringLiteral("tok|en"), chave), arm});
    const dados::CredenciaisEIR c = dados::CredenciaisApiEIR(db(), arm);
    EXPECT_EQ(c.usuario, QStringLiteral("usuario"));
    EXPECT_EQ(c.senha, QStringLiteral("se|nha|"));
    EXPECT_EQ(c.endereco, QStringLiteral("http://eir"));
    EXPECT_EQ(c.token, QStringLiteral("tok|en"));
    EXPECT_FALSE(c.ilegivel);

    const qint64 soUsuario = linha(QStringLiteral("USU"));
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_USUA_API_EIR = 'U1' WHERE ARM_ID = ?"), {soUsuario});
    const dados::CredenciaisEIR u = dados::CredenciaisApiEIR(db(), soUsuario);
    EXPECT_EQ(u.usuario, QStringLiteral("U1"));
    EXPECT_TRUE(u.senha.isEmpty() && u.endereco.isEmpty() && u.token.isEmpty());
    const dados::CredenciaisEIR nenhum = dados::CredenciaisApiEIR(db(), 999999);
    EXPECT_TRUE(nenhum.usuario.isEmpty() && nenhum.senha.isEmpty() && nenhum.endereco.isEmpty() && nenhum.token.isEmpty());
    seguranca::defineChaveCredenciais({});
}

}  // namespace

QV_NOS_DOIS_BANCOS(Consultas);
