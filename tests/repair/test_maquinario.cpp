// The line's machinery service put on a visit's estimate: created estimate and its line in one
// transaction, refreshed on a second call, the qualifying default chosen, and two workstations at once.
#include "BaseReparo.h"

#include "repair/dados/EstimativasAutomaticas.h"
#include "support/OutraEstacao.h"

using namespace qv;
using namespace qv::test;

namespace {

// The moment passed to each generation call; the first test reads it back exactly from
// ESMT_DT_ORIGINAL.
const QDateTime kData(QDate(2025, 4, 3), QTime(9, 15));

// Gives each test one line, one visit and one machinery default with a priced step, so a plain
// gera(db()) has all it needs to create an estimate. Tests that need another outcome alter these
// rows or add new ones before calling it.
class Maquinario : public BaseReparo {
protected:
    // The order matters: each step uses ids from the earlier ones. The visit needs the line, the
    // price step needs the line and its repair item, and the default ties line, service and item
    // together.
    void SetUp() override
    {
        BaseReparo::SetUp();
        // 123 is the line's code counter before any estimate. Creating one draws 124, and the code
        // becomes the prefix XY1 followed by 00124.
        arm = linha(QStringLiteral("LIN"), QStringLiteral("XY1"), 123);
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_HH = 30, ARM_HH_REEF = 45, ARM_FRANQUIA = 150 WHERE ARM_ID = ?"), {arm});
        crun = visita(QStringLiteral("TEST1234565"), arm);
        serv = servico(QStringLiteral("MCOPU"), QStringLiteral("M"));
        reparm = item(arm, serv);
        // Three decimals in the value on purpose: 12.346 must be stored as 12.35, which shows the
        // rounding to cents.
        passo(arm, reparm, {.qtd = 1, .valor = 12.346, .horas = 0.5, .comprimento = 2, .largura = 3});
        servicoDaLinha(arm, kCarga, serv, reparm, 4, kLocalExxx, kAvariaZz);
    }
    // Takes the connection as a parameter so that the second workstation can run the same call on
    // its own connection.
    dados::ResultadoMaquinario gera(db::Connection& c) const { return dados::GeraEstimativaMaquinario(c, arm, crun, kData, 7); }
    qint64 arm = 0, crun = 0, serv = 0, reparm = 0;
};

TEST_P(Maquinario, AVisitWithoutEstimateGetsRevisionZeroAndTheMachineryLine)
{
    const auto r = gera(db());
    EXPECT_TRUE(r.temServico);
    EXPECT_TRUE(r.criada);
    db::Leitor e = db().le(QStringLiteral("SELECT * FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun});
    ASSERT_TRUE(e.proxima());
    EXPECT_EQ(e.inteiro("ESMT_REVISAO"), 0);
    EXPECT_EQ(e.texto("ESMT_CODIGO"), QStringLiteral("XY100124"));
    EXPECT_EQ(e.texto("ESMT_STATUS"), QStringLiteral("D"));
    EXPECT_EQ(e.inteiro("CONDIT_ID"), 5);
    EXPECT_EQ(e.inteiro("ARM_ID_SEC"), arm);
    EXPECT_EQ(e.inteiro("USUA_ID"), 7);
    EXPECT_EQ(e.dataHora("ESMT_DT_ORIGINAL"), kData);
    // The two rates and the franchise are copied from the line's row as set in SetUp.
    EXPECT_DOUBLE_EQ(e.numero("ESMT_VLR_HORA"), 30);
    EXPECT_DOUBLE_EQ(e.numero("ESMT_VLR_HORA_REF"), 45);
    EXPECT_DOUBLE_EQ(e.numero("ESMT_FRANQUIA"), 150);
    EXPECT_DOUBLE_EQ(e.numero("ESMT_VLR_TOT_PROP"), 12.35);
    EXPECT_DOUBLE_EQ(e.numero("ESMT_QTD_HORAS"), 0.5);
    // A null text also compares equal to an empty QString, so only the null check tells an empty
    // observation from a missing one.
    EXPECT_FALSE(e.nulo("ESMT_OBSERVACAO"));
    EXPECT_EQ(e.texto("ESMT_OBSERVACAO"), QString());
    // No second row: the visit has exactly one estimate.
    EXPECT_FALSE(e.proxima());
    EXPECT_EQ(contador(arm), 124);

    db::Leitor i = db().le(QStringLiteral("SELECT * FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ?"), {crun});
    ASSERT_TRUE(i.proxima());
    EXPECT_EQ(i.inteiro("ITES_ITEM"), 1);
    EXPECT_EQ(i.inteiro("SERV_ID"), serv);
    EXPECT_EQ(i.inteiro("REPARM_ID"), reparm);
    EXPECT_EQ(i.texto("ITES_STATUS"), QStringLiteral("C"));
    EXPECT_EQ(i.texto("ITES_VALIDADO"), QStringLiteral("OK"));
    EXPECT_EQ(i.texto("ITES_RESPONSAVEL"), QStringLiteral("T"));
    EXPECT_DOUBLE_EQ(i.numero("ITES_QUANT"), 1);
    EXPECT_DOUBLE_EQ(i.numero("ITES_COMPRIMENTO"), 2);
    EXPECT_DOUBLE_EQ(i.numero("ITES_LARGURA"), 3);
    EXPECT_DOUBLE_EQ(i.numero("ITES_VLR_TOT_GERAL"), 12.35);
    // The whole step value lands in the material total. The half hour is recorded on the estimate
    // but adds no money: at the line's rate of 30 it would have shown up as 15.
    EXPECT_DOUBLE_EQ(i.numero("ITES_VLR_TOT_MAT_CB"), 12.35);
    EXPECT_DOUBLE_EQ(i.numero("ITES_VLR_TOT_HH_CB"), 0);
    EXPECT_FALSE(i.nulo("ITES_OBSERVACAO"));
    EXPECT_EQ(i.texto("ITES_OBSERVACAO"), QString());
    EXPECT_FALSE(i.proxima());
}

// A default that names no paying party still gives the line a party: an empty text, never null, so
// the batch authorisation counts it. One that names a party no longer registered writes nothing: the
// line cannot point at a party that is gone.
TEST_P(Maquinario, ADefaultWithoutAFoundPayingPartyWritesAnEmptyParty)
{
    executa(QStringLiteral("UPDATE ARMADOR_SERVICOS SET RESPO_ID = NULL WHERE ARM_ID = ?"), {arm});
    ASSERT_TRUE(gera(db()).temServico);
    db::Leitor i = db().le(QStringLiteral("SELECT ITES_RESPONSAVEL FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ?"), {crun});
    ASSERT_TRUE(i.proxima());
    EXPECT_FALSE(i.nulo("ITES_RESPONSAVEL"));
    // Trimmed so that a column that pads its text with blanks passes too; what matters is empty
    // but not null.
    EXPECT_EQ(i.texto("ITES_RESPONSAVEL").trimmed(), QString());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS E INNER JOIN ITENS_ESTIMATIVA I ON I.ESMT_ID = E.ESMT_ID "
                                         "WHERE E.CRUN_ID = ? AND I.ITES_RESPONSAVEL IS NOT NULL"),
                          {crun})
                  .toInt(),
              1);

    // The first visit already has its estimate, so a fresh one is needed to make the call create
    // one and to see that nothing of it remains.
    const qint64 outra = visita(QStringLiteral("TEST7654321"), arm);
    executa(QStringLiteral("UPDATE ARMADOR_SERVICOS SET RESPO_ID = 999 WHERE ARM_ID = ?"), {arm});
    EXPECT_ANY_THROW(dados::GeraEstimativaMaquinario(db(), arm, outra, kData, 7));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {outra}).toInt(), 0);
}

TEST_P(Maquinario, ASecondCallRefreshesTheSameLineAndDrawsNoCode)
{
    gera(db());
    // Both columns are moved away from what creation writes, so the checks below can tell them
    // apart: the refresh sets ITES_VALIDADO back to OK but leaves the status E alone.
    executa(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_VALIDADO = NULL, ITES_STATUS = 'E'"));
    executa(QStringLiteral("UPDATE REPARO_CALC SET REPCALC_VALOR = 80, REPCALC_QTD = 2"));
    const auto r = gera(db());
    EXPECT_TRUE(r.temServico);
    EXPECT_FALSE(r.criada);
    // Still the 124 drawn by the first call; a refresh that drew a code would give 125.
    EXPECT_EQ(contador(arm), 124);
    db::Leitor i = db().le(QStringLiteral("SELECT * FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ?"), {crun});
    ASSERT_TRUE(i.proxima());
    EXPECT_EQ(i.inteiro("ITES_ITEM"), 1);
    EXPECT_EQ(i.texto("ITES_STATUS"), QStringLiteral("E"));
    EXPECT_EQ(i.texto("ITES_VALIDADO"), QStringLiteral("OK"));
    EXPECT_DOUBLE_EQ(i.numero("ITES_QUANT"), 2);
    // The step's value is already the total: with quantity 2 it stays 80, not 160.
    EXPECT_DOUBLE_EQ(i.numero("ITES_VLR_TOT_GERAL"), 80);
    EXPECT_FALSE(i.proxima());
}

TEST_P(Maquinario, AnExistingEstimateTakesTheLineOnItsNewestRevision)
{
    const qint64 rev0 = estimativa(crun, arm, 0);
    const qint64 rev1 = estimativa(crun, arm, 1);
    const qint64 outro = servico(QStringLiteral("DANO"));
    // Items 1 to 3 are taken on the newest revision, so the machinery line must come in as 4.
    for (int n = 1; n <= 3; ++n)
        linhaDaEstimativa(rev1, crun, n, outro);
    const auto r = gera(db());
    EXPECT_FALSE(r.criada);
    EXPECT_EQ(contador(arm), 123);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {rev0}), 0);
    // The query returns the item number itself here, not a count.
    EXPECT_EQ(conta(QStringLiteral("SELECT ITES_ITEM FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ? AND SERV_ID = ?"), {rev1, serv}), 4);
}

TEST_P(Maquinario, OnlyAnActivePricedMachineryDefaultQualifiesAndTheNewestWins)
{
    const qint64 outraLinha = linha(QStringLiteral("OUT"));
    const qint64 v = visita(QStringLiteral("TEST7654321"), outraLinha);
    const qint64 estrutura = servico(QStringLiteral("EST"), QStringLiteral("E"));
    const qint64 inativo = servico(QStringLiteral("INA"), QStringLiteral("M"));
    const qint64 semPasso = servico(QStringLiteral("SPA"), QStringLiteral("M"));
    const qint64 itemEstrutura = item(outraLinha, estrutura);
    passo(outraLinha, itemEstrutura, {.qtd = 1, .valor = 5});
    const qint64 itemInativo = item(outraLinha, inativo, QStringLiteral("MED"), QStringLiteral("N"));
    passo(outraLinha, itemInativo, {.qtd = 1, .valor = 5});
    servicoDaLinha(outraLinha, kCarga, estrutura, itemEstrutura);
    servicoDaLinha(outraLinha, kCarga, inativo, itemInativo);
    // Both defaults have a priced step, so only the service's kind E and the item's N flag can
    // rule them out.
    EXPECT_FALSE(dados::GeraEstimativaMaquinario(db(), outraLinha, v, kData, 7).temServico);
    // The newest default is the one used: without a price step, nothing is written.
    servicoDaLinha(outraLinha, kCarga, semPasso, item(outraLinha, semPasso));
    EXPECT_FALSE(dados::GeraEstimativaMaquinario(db(), outraLinha, v, kData, 7).temServico);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {v}), 0);
    // Refused calls draw no code either.
    EXPECT_EQ(contador(outraLinha), 0);

    // Two machinery defaults on the line: the higher AS_ID is used.
    const qint64 novo = servico(QStringLiteral("NOV"), QStringLiteral("M"));
    const qint64 itemNovo = item(arm, novo);
    passo(arm, itemNovo, {.qtd = 1, .valor = 9});
    // Added after the default from SetUp, hence the higher AS_ID; its own price step makes it
    // usable.
    servicoDaLinha(arm, kCarga, novo, itemNovo);
    gera(db());
    EXPECT_EQ(conta(QStringLiteral("SELECT SERV_ID FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ?"), {crun}), novo);
}

TEST_P(Maquinario, AFailureBeforeTheLineLeavesNoEstimateAndTheCounterUnchanged)
{
    // The default names a damage the registers do not hold: the line's insert is refused.
    executa(QStringLiteral("UPDATE ARMADOR_SERVICOS SET DAMAG_ID = 9999"));
    EXPECT_THROW(gera(db()), db::DbError);
    // The estimate goes in before its line, so finding none shows that the refused line undid it,
    // along with the counter's step to 124.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}), 0);
    EXPECT_EQ(contador(arm), 123);
}

// Two workstations creating the same visit's machinery estimate at once leave one revision 0 with one
// machinery line, and one code drawn.
TEST_P(Maquinario, TwoWorkstationsAtOnceLeaveOneRevisionZero)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "duas estações ao mesmo tempo: servidor compartilhado";
    // Declared before the other workstation because the lambda writes to it by reference and it
    // must outlive that work.
    dados::ResultadoMaquinario daOutra;
    OutraEstacao outra(banco(), [&](db::Connection& c) { daOutra = gera(c); });
    const auto desta = gera(db());
    // Wait for the other workstation before reading daOutra; an empty text means it ended without
    // an error.
    EXPECT_EQ(outra.termina(), "");
    EXPECT_TRUE(daOutra.criada);
    // The call that comes second finds the estimate and refreshes its line instead of creating
    // another.
    EXPECT_FALSE(desta.criada);
    EXPECT_TRUE(desta.temServico);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ?"), {crun}), 1);
    EXPECT_EQ(contador(arm), 124);
}

}  // namespace

// Parameterised tests run only once instantiated; the parameter is the database engine, which the
// two-workstation test reads to decide whether to skip.
QV_NOS_DOIS_BANCOS(Maquinario);
