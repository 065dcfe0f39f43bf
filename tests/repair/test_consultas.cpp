// The estimate look-ups: location descriptions, the third party's line and hour rate, the lump-sum
// limit, the count of a visit's lines, and the EIR credentials handed over whole.
#include "BaseReparo.h"

#include "platform/seguranca/Credenciais.h"
#include "repair/dados/AdministracaoEstimativa.h"
#include "repair/dados/Consultas.h"

using namespace qv;
using namespace qv::test;

namespace {

using Consultas = BaseReparo;

TEST_P(Consultas, LocationDescriptionThirdPartyLineAndHourRate)
{
    // One name padded with blanks and one NULL, to show that the description is trimmed and that a
    // missing name does not fail.
    executa(QStringLiteral("INSERT INTO LOCAL_DESCRICAO (LOCAL_DESC_CODE, LOCAL_DESC_NOME) VALUES ('DB1N', '  PAINEL  '), ('DB2N', NULL)"));
    EXPECT_EQ(dados::DescricaoLocal(db(), QStringLiteral("DB1N")), QStringLiteral("PAINEL"));
    EXPECT_EQ(dados::DescricaoLocal(db(), QStringLiteral("DB2N")), QString());
    // The code is matched with its case: "db1n" does not find "DB1N" and gives the same empty text
    // as an unknown code.
    EXPECT_EQ(dados::DescricaoLocal(db(), QStringLiteral("db1n")), QString());
    EXPECT_EQ(dados::DescricaoLocal(db(), QStringLiteral("XXXX")), QString());

    const qint64 tp = linha(QStringLiteral("TP"));
    const qint64 arm = linha(QStringLiteral("LIN"));
    // arm points to tp through ARM_ID_TP, while tp points nowhere. TipoArmador therefore returns
    // tp for the first and 0 for the second.
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_ID_TP = ?, ARM_HH = 42.5 WHERE ARM_ID = ?"), {tp, arm});
    EXPECT_EQ(dados::TipoArmador(db(), arm), tp);
    EXPECT_EQ(dados::TipoArmador(db(), tp), 0);
    EXPECT_DOUBLE_EQ(dados::ValorHoraArmador(db(), arm), 42.5);
    // A line without a rate, id 0 and an id that does not exist all give 0, so the caller cannot
    // tell them apart by the result.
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
        // A QVariant, so that "no limit" can be bound as NULL and stay distinct from a limit of 0.
        QVariant limite;
        qint64 visita;
        bool acima;
    };
    // The comparison is strict: 100 against 100 is not above, 100 against 99.99 is. NULL means
    // unlimited, while 0 is a real limit that 100 exceeds. A visit without estimates has no total
    // and is not above even 0.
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
    // An unknown line has no limit to exceed, so the answer is false although the visit has a
    // total.
    EXPECT_FALSE(dados::VerificaLimiteLumpSum(db(), 999999, crun));

    // This count, unlike the limit check, takes in old revisions and cancelled lines: one line of
    // rev0 and two of rev1 make 3.
    EXPECT_EQ(dados::QtdItensEstimativa(db(), crun), 3);
    EXPECT_EQ(dados::QtdItensEstimativa(db(), semItens), 0);
}

// The real-time list of estimated units: one row per visit surveyed in the window, with the totals of
// the structure lines of its newest revision (cancelled lines, lines charged to no one and other
// services left out), zero for a revision without such lines; visits outside the window are not read.
TEST_P(Consultas, RealTimeEstimatesSumTheNewestRevisionsStructureLines)
{
    const qint64 arm = linha(QStringLiteral("ZEV"));
    const qint64 estrutura = servico(QStringLiteral("EST"));
    const qint64 lavagem = servico(QStringLiteral("LAV"), QStringLiteral("L"));
    const QDateTime dia(QDate(2026, 11, 27), QTime(10, 0));
    const auto vistoriada = [&](const QString& numero, const QDateTime& quando) {
        const qint64 v = visita(numero, arm);
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DT_VISTORIA = ? WHERE CRUN_ID = ?"), {quando, v});
        return v;
    };
    // Sets the three figures the list adds up: hours, labour value and material value, in that
    // order.
    const auto valores = [&](qint64 item, double horas, double hh, double material) {
        executa(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_QTD_HORAS = ?, ITES_VLR_TOT_HH_CB = ?, ITES_VLR_TOT_MAT_CB = ? WHERE ITES_ID = ?"),
                {horas, hh, material, item});
    };
    const qint64 a = vistoriada(QStringLiteral("TEST1234565"), dia);
    const qint64 velha = estimativa(a, arm, 0);
    // The older revision gets large figures, so adding it by mistake would change every total of
    // the row.
    valores(linhaDaEstimativa(velha, a, 1, estrutura), 9, 900, 900);
    const qint64 nova = estimativa(a, arm, 1);
    // This line and the next are the two that count: hours 1.5 + 0.5 = 2, labour 30 + 10 = 40,
    // material 70 + 0 = 70, and damage 40 + 70 = 110.
    valores(linhaDaEstimativa(nova, a, 1, estrutura), 1.5, 30, 70);
    valores(linhaDaEstimativa(nova, a, 2, estrutura), 0.5, 10, QVariant().toDouble());
    // From here on come the lines that must be left out, each for one reason: cancelled, charged
    // to 'X', then a service of another kind. Each carries 5, 500 and 500, so a condition that
    // stops working shows in the sums.
    valores(linhaDaEstimativa(nova, a, 3, estrutura, 0, QStringLiteral("X")), 5, 500, 500);
    const qint64 ninguem = linhaDaEstimativa(nova, a, 4, estrutura);
    valores(ninguem, 5, 500, 500);
    executa(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_RESPONSAVEL = 'X' WHERE ITES_ID = ?"), {ninguem});
    valores(linhaDaEstimativa(nova, a, 5, lavagem), 5, 500, 500);
    // Inside the window, but with a washing line alone: the visit keeps its row, with zeros.
    const qint64 b = vistoriada(QStringLiteral("TEST7654321"), dia.addSecs(3600));
    valores(linhaDaEstimativa(estimativa(b, arm, 0), b, 1, lavagem), 5, 500, 500);
    // Has a structure line that would count, but was surveyed a day later, so the window alone
    // keeps it out.
    const qint64 fora = vistoriada(QStringLiteral("TEST1111111"), dia.addDays(1));
    valores(linhaDaEstimativa(estimativa(fora, arm, 0), fora, 1, estrutura), 5, 500, 500);
    // A visit without any revision gives no row at all, unlike TEST7654321, whose revision merely
    // lacks structure lines.
    vistoriada(QStringLiteral("TEST2222222"), dia);   // surveyed, no estimate

    dados::FiltroTempoReal f;
    // The window runs from 00:00 to 23:59 of the survey day, which takes in 10:00 and 11:00 and
    // leaves out 10:00 of the next day.
    f.de = QDateTime(dia.date(), QTime(0, 0));
    f.ate = QDateTime(dia.date(), QTime(23, 59));
    QStringList linhas;
    for (const dados::LinhaEstimadoTempoReal& l : dados::estimadosTempoReal(db(), f))
        linhas << QStringLiteral("%1 %2 %3 %4 %5").arg(l.numero).arg(l.qtdHoras).arg(l.totHoras).arg(l.totMaterial).arg(l.damage);
    // Sorted because the test does not fix the order of the rows, only their content.
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("TEST1234565 2 40 70 110"), QStringLiteral("TEST7654321 0 0 0 0")}));
}

TEST_P(Consultas, EirCredentialsArriveWholeAsARecord)
{
    const QByteArray chave = *seguranca::chaveDoTexto(seguranca::novaChave());
    // The key is set for the whole process, and CredenciaisApiEIR reads with it. It has to be the
    // one that cifraCredencial uses below, or the password and token could not be read back.
    seguranca::defineChaveCredenciais(chave);
    const qint64 arm = linha(QStringLiteral("LIN"));
    // User and address are stored plain and padded, and must come back trimmed; password and token
    // are stored encrypted. Both secrets contain "|", the password even at its end, so joining the
    // fields with that sign and splitting them again would break them.
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_USUA_API_EIR = ' usuario ', ARM_SENHA_API_EIR = ?, ARM_END_API_EIR = ' http://eir ', "
                           "ARM_TOKEN_API_EIR = ? WHERE ARM_ID = ?"),
            {seguranca::cifraCredencial(QStringLiteral("se|nha|"), chave), seguranca::cifraCredencial(QStringLiteral("tok|en"), chave), arm});
    const dados::CredenciaisEIR c = dados::CredenciaisApiEIR(db(), arm);
    EXPECT_EQ(c.usuario, QStringLiteral("usuario"));
    EXPECT_EQ(c.senha, QStringLiteral("se|nha|"));
    EXPECT_EQ(c.endereco, QStringLiteral("http://eir"));
    EXPECT_EQ(c.token, QStringLiteral("tok|en"));
    // Tells that the stored values could be decrypted, which empty fields alone would not say.
    EXPECT_FALSE(c.ilegivel);

    const qint64 soUsuario = linha(QStringLiteral("USU"));
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_USUA_API_EIR = 'U1' WHERE ARM_ID = ?"), {soUsuario});
    const dados::CredenciaisEIR u = dados::CredenciaisApiEIR(db(), soUsuario);
    EXPECT_EQ(u.usuario, QStringLiteral("U1"));
    // Missing columns become empty fields beside a filled user, and an unknown line below gives an
    // entirely empty record rather than an error.
    EXPECT_TRUE(u.senha.isEmpty() && u.endereco.isEmpty() && u.token.isEmpty());
    const dados::CredenciaisEIR nenhum = dados::CredenciaisApiEIR(db(), 999999);
    EXPECT_TRUE(nenhum.usuario.isEmpty() && nenhum.senha.isEmpty() && nenhum.endereco.isEmpty() && nenhum.token.isEmpty());
    // Replaces this test's key, so that it does not stay set for the tests that run afterwards in
    // the same process.
    seguranca::defineChaveCredenciais({});
}

}  // namespace

QV_NOS_DOIS_BANCOS(Consultas);
