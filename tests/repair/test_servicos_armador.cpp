// The line's services by cargo class brought onto an estimate revision, and the recalculation of the
// lines "ROZ" and "MSC".
#include "BaseReparo.h"

#include "repair/dados/ServicosArmador.h"

using namespace qv;
using namespace qv::test;

namespace {

// The ids below are plain members that stay 0 until a test calls prepara(), so each test starts
// with that call. A second call overwrites them all, and the earlier line and revision stay in the
// database but can no longer be reached through the fixture.
class ServicosArmador : public BaseReparo {
protected:
    // A line with one service for the cargo class, priced 30 and 1,5 hours a unit, and a revision with
    // an hour rate of 20.
    void prepara(const QString& codigo)
    {
        arm = linha(codigo);
        // The code is padded to three characters with X so that the number keeps its eleven
        // characters: ZIM gives TESTZIM0001. Building the code into it also gives each carrier in
        // the loop test its own number.
        crun = visita(QStringLiteral("TEST") + codigo.leftJustified(3, QLatin1Char('X')) + QStringLiteral("0001"), arm);
        esmt = estimativa(crun, arm, 0);
        serv = servico(QStringLiteral("SV1"));
        reparm = item(arm, serv);
        // These figures are what the recalculation test checks: 30 of material for one unit, and
        // 1.5 hours × 20 = 30 of labour. Multiplying by the quantity of 10 would give 300 of
        // material.
        passo(arm, reparm, {.qtd = 10, .valor = 30, .horas = 1.5});
        // The closing 3 is the value the first test expects back in RESPO_ID.
        servicoDaLinha(arm, kCarga, serv, reparm, 3);
    }
    QVariantMap linhaDe(qint64 itesId) const
    {
        db::Leitor l = db().le(QStringLiteral("SELECT * FROM ITENS_ESTIMATIVA WHERE ITES_ID = ?"), {itesId});
        // An id with no row gives an empty map, from which a missing column reads as 0 or as an
        // empty text.
        return l.proxima() ? l.linha() : QVariantMap();
    }
    qint64 arm = 0, crun = 0, esmt = 0, serv = 0, reparm = 0;
};

TEST_P(ServicosArmador, ARevisionWithoutServiceLinesGetsTheCargosFirstServiceAfterItsLines)
{
    prepara(QStringLiteral("ZIM"));
    const qint64 segundo = servico(QStringLiteral("SV2"));
    // SV2 is tied to the same cargo after SV1, so the test can tell that only the first service is
    // taken.
    servicoDaLinha(arm, kCarga, segundo, item(arm, segundo));
    const qint64 dano = servico(QStringLiteral("DANO"));
    // The three damage lines take the numbers 1 to 3, which makes 4 the number expected for the
    // service line.
    for (int n = 1; n <= 3; ++n)
        linhaDaEstimativa(esmt, crun, n, dano);
    dados::AplicaServicosArmador(db(), arm, kCarga, crun, esmt);
    dados::AplicaServicosArmador(db(), arm, kCarga, crun, esmt);   // a second run adds nothing

    // The filter passes over the damage lines. With the closing check that there is no further
    // row, it shows that two runs left exactly one service line.
    db::Leitor l = db().le(QStringLiteral("SELECT * FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ? AND ITES_ITEM > 3"), {esmt});
    ASSERT_TRUE(l.proxima());
    EXPECT_EQ(l.inteiro("ITES_ITEM"), 4);
    EXPECT_EQ(l.inteiro("SERV_ID"), serv);
    EXPECT_EQ(l.inteiro("REPARM_ID"), reparm);
    EXPECT_EQ(l.inteiro("RESPO_ID"), 3);
    EXPECT_EQ(l.texto("ITES_RESPONSAVEL"), QStringLiteral("O"));
    EXPECT_EQ(l.texto("ITES_STATUS"), QStringLiteral("C"));
    EXPECT_EQ(l.texto("ITES_VALIDADO"), QStringLiteral("OK"));
    EXPECT_DOUBLE_EQ(l.numero("ITES_VLR_TOT_GERAL"), 0);
    EXPECT_FALSE(l.proxima());
}

TEST_P(ServicosArmador, ExistingServiceLinesOfAnyCargoAreSetBackWhateverTheirState)
{
    prepara(QStringLiteral("ZIM"));
    const qint64 outraCarga = insere(QStringLiteral("INSERT INTO CARGAS (CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES ('QQ', 'QUIMICOS', 'T') "
                                                    "RETURNING CARG_ID"));
    const qint64 servOutro = servico(QStringLiteral("SV9"));
    const qint64 itemOutro = item(arm, servOutro);
    servicoDaLinha(arm, outraCarga, servOutro, itemOutro);
    // Both lines carry the QQ cargo's service while the call below passes kCarga, and they start
    // in two different states, E and X.
    const qint64 validada = linhaDaEstimativa(esmt, crun, 1, servOutro, itemOutro, QStringLiteral("E"));
    const qint64 cancelada = linhaDaEstimativa(esmt, crun, 2, servOutro, itemOutro, QStringLiteral("X"));
    dados::AplicaServicosArmador(db(), arm, kCarga, crun, esmt);
    // Still two rows: the existing lines were changed in place and none was added beside them.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {esmt}), 2);
    for (const qint64 id : {validada, cancelada}) {
        const QVariantMap l = linhaDe(id);
        EXPECT_EQ(l.value("ITES_STATUS").toString(), QStringLiteral("C"));
        EXPECT_EQ(l.value("ITES_VALIDADO").toString(), QStringLiteral("OK"));
        // The line does not keep SV9; it now points to the service of the cargo passed in the
        // call.
        EXPECT_EQ(l.value("SERV_ID").toLongLong(), serv);
    }
    // A cargo without a service changes nothing.
    executa(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_STATUS = 'E'"));
    // No service is tied to this cargo id for the line, so both rows must keep the E set just
    // before.
    dados::AplicaServicosArmador(db(), arm, outraCarga + 100, crun, esmt);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ITES_STATUS = 'E'")), 2);
}

TEST_P(ServicosArmador, RozAndMscRecalculateTheLastLineTouchedOthersDoNot)
{
    struct Caso {
        const char* codigo;
        bool recalcula;
    };
    for (const Caso k : {Caso{"ROZ", true}, Caso{"MSC", true}, Caso{"ZIM", false}}) {
        SCOPED_TRACE(k.codigo);
        // Each round gets its own line, visit and revision, so the lookup by revision below finds
        // a single row.
        prepara(QString::fromLatin1(k.codigo));
        // New line: priced for one unit at the revision's hour rate; added at zero, it takes the
        // calculated figures as its charge.
        dados::AplicaServicosArmador(db(), arm, kCarga, crun, esmt);
        const qint64 nova = valor(QStringLiteral("SELECT ITES_ID FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {esmt}).toLongLong();
        const QVariantMap l = linhaDe(nova);
        // For ROZ and MSC the total is 30 of material plus 30 for hours, 60 in all; for ZIM the
        // new line stays at zero in every column checked here.
        EXPECT_DOUBLE_EQ(l.value("ITES_VLR_TOT_MATERIAL").toDouble(), k.recalcula ? 30 : 0);
        EXPECT_DOUBLE_EQ(l.value("ITES_VLR_TOT_HORAS").toDouble(), k.recalcula ? 30 : 0);
        EXPECT_DOUBLE_EQ(l.value("ITES_QTD_HORAS").toDouble(), k.recalcula ? 1.5 : 0);
        EXPECT_DOUBLE_EQ(l.value("ITES_VLR_TOT_HH_CB").toDouble(), k.recalcula ? 30 : 0);
        EXPECT_DOUBLE_EQ(l.value("ITES_VLR_TOT_GERAL").toDouble(), k.recalcula ? 60 : 0);
        if (!k.recalcula)
            continue;
        // Two service lines: both set back, the one read last recalculated.
        const qint64 segunda = linhaDaEstimativa(esmt, crun, 2, serv, reparm);
        // Zeroing the hours makes the recalculated line stand out: the first line stays at 0 and
        // only the second returns to 30.
        executa(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_VLR_TOT_HORAS = 0"));
        dados::AplicaServicosArmador(db(), arm, kCarga, crun, esmt);
        EXPECT_DOUBLE_EQ(linhaDe(nova).value("ITES_VLR_TOT_HORAS").toDouble(), 0);
        EXPECT_DOUBLE_EQ(linhaDe(segunda).value("ITES_VLR_TOT_HORAS").toDouble(), 30);
        // A charge the surveyor already set is his: the recalculation leaves it.
        executa(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_VLR_TOT_HH_CB = 12, ITES_VLR_TOT_GERAL = 42 WHERE ITES_ID = ?"), {segunda});
        dados::AplicaServicosArmador(db(), arm, kCarga, crun, esmt);
        // The charge of 12 stays although the calculated hours are worth 30, and so does the total
        // of 42, which is 30 of material plus 12.
        EXPECT_DOUBLE_EQ(linhaDe(segunda).value("ITES_VLR_TOT_HH_CB").toDouble(), 12);
        EXPECT_DOUBLE_EQ(linhaDe(segunda).value("ITES_VLR_TOT_GERAL").toDouble(), 42);
    }
}

TEST_P(ServicosArmador, AFailureReachesTheCallerWithNothingWritten)
{
    prepara(QStringLiteral("ROZ"));
    // A revision that is not there: the new line is refused.
    EXPECT_THROW(dados::AplicaServicosArmador(db(), arm, kCarga, crun, esmt + 1000), db::DbError);
    // prepara() writes no estimate lines, so a count over the whole table, without a filter, must
    // be 0.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA")), 0);
}

}  // namespace

// TEST_P cases do not run until their suite is instantiated, so a fixture without this line would
// have no running tests.
QV_NOS_DOIS_BANCOS(ServicosArmador);
