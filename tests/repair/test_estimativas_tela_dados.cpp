// The estimate screen's data: the finder, the totals per paying party, the send's statuses and mark,
// the deletions checked in the database, and two workstations saving or sending one visit's estimate.

#include "EstimativaDeTeste.h"

#include "common/Gravacao.h"
#include "repair/dados/EstimativaTela.h"
#include "support/OutraEstacao.h"


using namespace qv;
using namespace qv::test;

namespace {

using DadosEstimativaTela = MundoEstimativa;

// Runs the estimate screen's data functions against fixture rows and checks the database
// afterwards with direct queries, so a correct return value alone is not enough to pass. Each
// database test builds its own visits and revisions through the fixture, calls a function of the
// dados namespace, then reads the affected columns back. Refusals are expected as Recusa, and the
// rows are read again to show that the refused call changed nothing. The last two tests run the
// same write on a second connection through OutraEstacao and check what both leave behind. The
// totals test needs no database and works on grid lines held in memory.
TEST_P(DadosEstimativaTela, FinderListsTheNewestVisitOfEachNumberBeginningWithTheText)
{
    const QDateTime t(QDate(2026, 3, 10), QTime(8, 0));
    // Visit a is closed first and a2 is then added for the same container, so ABCU1234567 has two
    // visits and only the later one may be listed.
    const qint64 a = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, t);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T' WHERE CRUN_ID = ?"), {a});
    // Copies number, container and line from visit a, so the two rows differ only in their
    // gate-in, five days apart, and their completion.
    const qint64 a2 = insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, CNTR_ID, ARM_ID, DATA_IN) "
                                            "SELECT CRUN_NUMERO, 'F', CNTR_ID, ARM_ID, ? FROM CNTR_RUN WHERE CRUN_ID = ? RETURNING CRUN_ID"),
                             {t.addDays(5), a});
    // The newest visit is closed and gated out as well, yet a2 is still expected below: the finder
    // must not drop a visit for being finished.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', DATA_OUT = ? WHERE CRUN_ID = ?"), {t.addDays(6), a2});
    const qint64 b = visitaDe(QStringLiteral("ABCU1200000"), tipoDry, t);
    const qint64 c = visitaDe(QStringLiteral("ABCV1200000"), tipoDry, t);
    // This number also begins with ABCU12 and would sort between b and a2, so its absence from the
    // results shows that a visit without gate-in is left out.
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, ARM_ID) VALUES ('ABCU1211111', 'F', ?)"), {arm});   // no gate-in

    struct Caso {
        const char* digitado;
        QList<qint64> visitas;
    };
    // The expected order is by number, not by creation: a2 was inserted before b, but ABCU1200000
    // comes before ABCU1234567, which gives {b, a2}. The comparison is on whole lists, so order
    // counts.
    const Caso casos[] = {
        {"ABCU 123456-7", {a2}}, {"ABCU1234567", {a2}}, {"abcu.123456.7", {a2}}, {"ABCU12", {b, a2}}, {"ZZZ", {}},
        {" .- ", {b, a2, c}},   // nothing left after cleaning begins every number
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.digitado);
        QList<qint64> ids;
        // Cleaning takes out spaces, points and hyphens but leaves the case alone, so the caller
        // has to upper-case the text: "abcu.123456.7" becomes ABCU1234567 only after both steps.
        for (const dados::VisitaDaEstimativa& v : dados::visitasParaEstimativa(db(), dados::numeroSemFormato(QString::fromLatin1(k.digitado)).toUpper()))
            ids << v.crunId;
        EXPECT_EQ(ids, k.visitas);
    }
    // A full number is split into four letters, six digits and a check digit. A text too short for
    // that, such as ABC12, comes back unchanged.
    EXPECT_EQ(dados::FormataNumeroCntr(QStringLiteral("ABCU1234567")), QStringLiteral("ABCU 123456-7"));
    EXPECT_EQ(dados::FormataNumeroCntr(QStringLiteral("ABC12")), QStringLiteral("ABC12"));
}

TEST(TotaisEstimativa, EachPayingPartyInItsGroupUpgradesApart)
{
    // Builds a line with just the fields the totals read. The labour and material values are
    // already amounts for the line; the hours are summed separately and do not multiply them.
    auto linha = [](const char* resp, const char* adic, double horas, double hh, double mat, const char* tipo = "E") {
        dados::LinhaDaGrade l;
        l.responsavel = QString::fromLatin1(resp);
        l.adicional = QString::fromLatin1(adic);
        l.horas = horas;
        l.vlrHhCb = hh;
        l.vlrMatCb = mat;
        l.servTpServ = QString::fromLatin1(tipo);
        return l;
    };
    struct Caso {
        const char* nome;
        QList<dados::LinhaDaGrade> linhas;
        double dono, locatario, upgrade;
        bool maquinario;
    };
    const Caso casos[] = {
        {"sem linhas", {}, 0, 0, 0, false},
        {"O e I do dono", {linha("O", "", 1, 10, 5), linha("I", "", 2, 20, 1)}, 36, 0, 0, false},
        {"U e S do lessee", {linha("U", "", 1, 10, 5), linha("S", "", 1, 1, 1)}, 0, 17, 0, false},
        {"T, L, C, X e vazio em nenhum", {linha("T", "", 1, 10, 5), linha("L", "", 1, 10, 5), linha("C", "", 1, 10, 5), linha("X", "", 1, 10, 5),
                                          linha("", "", 1, 10, 5)},
         0, 0, 0, false},
        {"upgrade à parte, cancelado também", {linha("O", "T", 1, 10, 5), linha("X", "T", 1, 1, 1)}, 0, 0, 17, false},
        {"maquinário marca", {linha("T", "", 0, 0, 0, "M")}, 0, 0, 0, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const dados::TotaisEstimativa t = dados::totaisDasLinhas(k.linhas);
        EXPECT_DOUBLE_EQ(t.dono.geral(), k.dono);
        EXPECT_DOUBLE_EQ(t.locatario.geral(), k.locatario);
        EXPECT_DOUBLE_EQ(t.upgrade.geral(), k.upgrade);
        // The combined total is owner plus lessee only; upgrades stay out of it, as the upgrade
        // case shows with 17 there and 0 here.
        EXPECT_DOUBLE_EQ(t.ambos.geral(), k.dono + k.locatario);
        EXPECT_DOUBLE_EQ(t.ambos.horas, t.dono.horas + t.locatario.horas);
        EXPECT_EQ(t.maquinario, k.maquinario);
    }
    // Labour and material are zero on both lines, so the 50 can come only from vlrGeral. The
    // second line, with party T and code MCOCC, adds nothing to it.
    dados::LinhaDaGrade lav1 = linha("O", "", 0, 0, 0), lav2 = linha("T", "", 0, 0, 0);
    lav1.servCode = QStringLiteral("MCOWW");
    lav1.vlrGeral = 50;
    lav2.servCode = QStringLiteral("MCOCC");
    lav2.vlrGeral = 30;
    EXPECT_DOUBLE_EQ(dados::valorLavacao({lav1, lav2}), 50);
}

TEST_P(DadosEstimativaTela, SendMovesTheVisitsStatusesByUnitClientAndApproval)
{
    struct Caso {
        const char* nome;
        bool reefer, maquinario, armador, dataDono, oficina;
        QString status, statusMaq;
    };
    // Every send asks for AR, and the table tells where the visit ends up with something else. A
    // reefer whose client is not the shipping line stays at WE until there is an owner date; a dry
    // unit in the same position goes to AR. A visit in the workshop ends at WE even for a shipping
    // line. The machinery status turns to OK only for a reefer without machinery lines.
    const Caso casos[] = {
        {"seco", false, false, false, false, false, QStringLiteral("AR"), QStringLiteral("SP")},
        {"reefer sem maquinário, armador", true, false, true, false, false, QStringLiteral("AR"), QStringLiteral("OK")},
        {"reefer sem maquinário, leasing sem data", true, false, false, false, false, QStringLiteral("WE"), QStringLiteral("OK")},
        {"reefer com maquinário, leasing sem data", true, true, false, false, false, QStringLiteral("WE"), QStringLiteral("SP")},
        {"reefer com maquinário, leasing com data", true, true, false, true, false, QStringLiteral("AR"), QStringLiteral("SP")},
        {"na oficina", false, false, true, false, true, QStringLiteral("WE"), QStringLiteral("SP")},
    };
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Each case gets a container number of its own, from ABCU1000001 upwards, so no case sees
        // the visit of another.
        const qint64 crun = visitaDe(QStringLiteral("ABCU%1").arg(1000000 + ++n), k.reefer ? tipoReefer : tipoDry, QDateTime::currentDateTime());
        // The machinery status starts at SP, so an OK found later must come from the send. Outside
        // the workshop the entry date is bound as a null that still carries the date-time type.
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS_MAQ = 'SP', CRUN_OFIC_EST_IN = ? WHERE CRUN_ID = ?"),
                {k.oficina ? QVariant(QDateTime::currentDateTime()) : QVariant(QMetaType::fromType<QDateTime>()), crun});
        const qint64 esmt = estimativa(crun, arm, 0);
        dados::EnvioEstimativa e;
        e.esmtId = esmt;
        e.crunId = crun;
        e.enviar = true;
        e.statusEst = QStringLiteral("AR");
        e.reefer = k.reefer;
        e.maquinario = k.maquinario;
        e.principalArmador = k.armador;
        e.dataDono = k.dataDono;
        // A fixed date, different from the visit's own, so that finding it in CRUN_DT_VISTORIA
        // proves it came from the estimate's original date.
        e.dtOriginal = QDate(2026, 5, 4);
        e.grade = QStringLiteral("B");
        const dados::ResultadoStatus r = dados::enviaEstimativa(db(), e);
        EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), k.status);
        EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_STATUS_MAQ FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), k.statusMaq);
        // The returned status has to agree with the stored one, also where it is not the AR that
        // was asked for.
        EXPECT_EQ(r.statusCntr, k.status);
        EXPECT_EQ(db::Connection::dataHora(valor(QStringLiteral("SELECT CRUN_DT_VISTORIA FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun})).date(),
                  QDate(2026, 5, 4));
        EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_GRADE FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("B"));
    }
}

// A condition without a structure status stops the send on every path, also where no status would be
// written; a blank one stops it only where it would be written.
TEST_P(DadosEstimativaTela, AConditionWithoutStructureStatusSendsNothingOnAnyPath)
{
    // Code Q has a null structure status and QB a single blank. The two must stay distinguishable
    // after reading, because one refuses the send and the other lets it through.
    executa(QStringLiteral("INSERT INTO REPARO_CONDITION (CONDIT_ID, CONDIT_CODE, CONDIT_NOME, CONDIT_ST_CNTR_EST, CONDIT_ATIVO) "
                           "VALUES (90, 'Q', 'Q', NULL, 1), (91, 'QB', 'QB', ' ', 1)"));
    struct Caso {
        const char* nome;
        bool oficina, saida, reeferLeasing;
    };
    // In all three cases the send writes no structure status: the unit is in the workshop, has an
    // exit date, or is a leasing reefer still without owner date. These are the paths on which a
    // missing status could go unnoticed.
    const Caso casos[] = {{"na oficina", true, false, false}, {"com data de saída", false, true, false}, {"reefer de leasing sem data", false, false, true}};
    int n = 0;
    for (const char* codigo : {"Q", "QB"}) {
        const auto cond = dados::condicaoPorCodigo(db(), QString::fromLatin1(codigo));
        ASSERT_TRUE(cond);
        for (const Caso& k : casos) {
            SCOPED_TRACE(std::string(codigo) + " " + k.nome);
            const qint64 crun = visitaDe(QStringLiteral("ABCU%1").arg(2000000 + ++n), k.reeferLeasing ? tipoReefer : tipoDry, QDateTime::currentDateTime());
            // Known starting values, WE and grade A, make any partial write visible, since the
            // send carries grade B.
            executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = 'WE', CRUN_GRADE = 'A', CRUN_OFIC_EST_IN = ? WHERE CRUN_ID = ?"),
                    {k.oficina ? QVariant(QDateTime::currentDateTime()) : QVariant(QMetaType::fromType<QDateTime>()), crun});
            const qint64 esmt = estimativa(crun, arm, 0);
            // The line starts with status C, so a send that marked its lines before refusing would
            // show.
            linhaEditor(esmt, crun, {1, servSold, QStringLiteral("O"), {}, 1, 1, 1, QStringLiteral("C")});
            dados::EnvioEstimativa e;
            e.esmtId = esmt;
            e.crunId = crun;
            e.enviar = true;
            e.agAuditor = 1;
            e.statusEst = cond->statusEst;
            // The null is passed on as a flag of its own beside the status text; the send needs it
            // to tell Q from QB.
            e.estNulo = cond->estNulo;
            e.reefer = k.reeferLeasing;
            e.dataSaida = k.saida;
            e.dtOriginal = QDate(2026, 5, 4);
            e.grade = QStringLiteral("B");
            const bool nulo = QLatin1String(codigo) == QLatin1String("Q");
            if (nulo) {
                // The refusal must come before anything is kept: no sent date, no auditor mark,
                // the line still C, the grade still A and no survey date.
                EXPECT_THROW(dados::enviaEstimativa(db(), e), Recusa);
                EXPECT_TRUE(valor(QStringLiteral("SELECT ESMT_DT_ENVIADO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt}).isNull());
                EXPECT_TRUE(valor(QStringLiteral("SELECT ESMT_AG_AUDITOR FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt}).isNull());
                EXPECT_EQ(valor(QStringLiteral("SELECT ITES_STATUS FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {esmt}).toString(), QStringLiteral("C"));
                EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_GRADE FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("A"));
                EXPECT_TRUE(valor(QStringLiteral("SELECT CRUN_DT_VISTORIA FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).isNull());
            } else {
                // The blank status passes, because on these paths it is never written: the
                // revision gets its sent date and the visit keeps WE instead of taking the blank.
                dados::enviaEstimativa(db(), e);
                EXPECT_FALSE(valor(QStringLiteral("SELECT ESMT_DT_ENVIADO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt}).isNull());
                EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("WE"));
            }
        }
    }
}

TEST_P(DadosEstimativaTela, TheNewestSentRevisionIsTheMarkedOneAndTheFirstSendKeepsItsDate)
{
    const qint64 crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, QDateTime::currentDateTime());
    const qint64 r0 = estimativa(crun, arm, 0), r1 = estimativa(crun, arm, 1), r2 = estimativa(crun, arm, 2);
    // Both the responsible party and the status of this line start as X, so the check further down
    // can tell which of the two a send changes.
    const qint64 linha = linhaEditor(r2, crun, {1, servSold, QStringLiteral("X"), {}, 1, 1, 1, QStringLiteral("X")});
    auto envia = [&](qint64 esmt) {
        dados::EnvioEstimativa e;
        e.esmtId = esmt;
        e.crunId = crun;
        e.enviar = true;
        e.statusEst = QStringLiteral("AR");
        e.dtOriginal = QDate::currentDate();
        dados::enviaEstimativa(db(), e);
    };
    // Joins the marks of r0, r1 and r2 in that order, so "100" means that only r0 is marked. A
    // null mark adds no character, which makes the text shorter and fails the comparison.
    auto marcas = [&] {
        return valor(QStringLiteral("SELECT ESMT_ULT_REV FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {r0}).toString() +
               valor(QStringLiteral("SELECT ESMT_ULT_REV FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {r1}).toString() +
               valor(QStringLiteral("SELECT ESMT_ULT_REV FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {r2}).toString();
    };
    envia(r0);
    EXPECT_EQ(marcas(), QStringLiteral("100"));
    // Revision 1 is skipped on purpose: the mark goes straight from r0 to r2, and the unsent r1
    // stays at 0.
    envia(r2);
    EXPECT_EQ(marcas(), QStringLiteral("001"));
    // Kept from the first send of r2, to be compared after that revision has been sent again.
    const QVariant data = valor(QStringLiteral("SELECT ESMT_DT_ENVIADO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {r2});
    // Sending an older revision afterwards leaves the newest sent one marked, and a second send its date.
    envia(r1);
    envia(r2);
    EXPECT_EQ(marcas(), QStringLiteral("001"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_DT_ENVIADO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {r2}), data);
    // Sending turns the line's status into E but leaves its responsible party X alone.
    EXPECT_EQ(valor(QStringLiteral("SELECT ITES_STATUS || ITES_RESPONSAVEL FROM ITENS_ESTIMATIVA WHERE ITES_ID = ?"), {linha}).toString(),
              QStringLiteral("EX"));
    // A later revision never sent keeps its empty mark; the earlier ones take 0.
    const qint64 r3 = estimativa(crun, arm, 3);
    // Emptying r0 as well shows that the send really writes the 0: if r0 stayed null, the marks
    // would read "01" rather than "001".
    executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_ULT_REV = NULL WHERE ESMT_ID IN (?, ?)"), {r0, r3});
    // Sending r1 again must leave the mark on r2, because r3 is newer but has no sent date and so
    // does not compete for it.
    envia(r1);
    EXPECT_EQ(marcas(), QStringLiteral("001"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT ESMT_ULT_REV FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {r3}).isNull());
}

TEST_P(DadosEstimativaTela, DeletionsAreCheckedInTheDatabaseAndLeaveNothingHalfDone)
{
    const qint64 crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, QDateTime::currentDateTime());
    const qint64 esmt = estimativa(crun, arm, 0);
    // Status E makes this line a sent one, while the next line is left at the fixture's defaults.
    // Only the second may be deleted, which leaves a count of 1.
    const qint64 enviada = linhaEditor(esmt, crun, {1, servSold, QStringLiteral("O"), {}, 1, 1, 1, QStringLiteral("E")});
    const qint64 nova = linhaEditor(esmt, crun, {2});
    EXPECT_THROW(dados::excluiLinha(db(), enviada), Recusa);
    dados::excluiLinha(db(), nova);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {esmt}), 1);

    // Sent meanwhile by another workstation: the revision and its lines stay.
    executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_ENVIADO = ? WHERE ESMT_ID = ?"), {QDateTime::currentDateTime(), esmt});
    // A try block is used instead of EXPECT_THROW because the message shown to the user is checked
    // too.
    try {
        dados::excluiRevisao(db(), esmt);
        ADD_FAILURE() << "a sent revision was deleted";
    } catch (const Recusa& r) {
        EXPECT_EQ(r.mensagem(), QStringLiteral("Estimativa não pode ser excluida !"));
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {esmt}), 1);
    // With the date gone the revision can be deleted, although one of its lines still has status
    // E: for a whole revision it is the sent date that decides.
    executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_ENVIADO = NULL WHERE ESMT_ID = ?"), {esmt});
    dados::excluiRevisao(db(), esmt);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}), 0);
}

// ---- two workstations ------------------------------------------------------------------------

dados::GravacaoEstimativa primeiraGravacao(qint64 crun, qint64 cntr, qint64 arm)
{
    // Both workstations save this same record, so they compete for revision 0 of one visit.
    dados::GravacaoEstimativa g;
    g.crunId = crun;
    g.cntrId = cntr;
    g.revisao = 0;
    g.dtOriginal = g.dtRevisao = QDate::currentDate();
    g.armId = arm;
    g.status = QStringLiteral("D");
    g.conditId = 5;
    g.csc = QStringLiteral("CSC");
    g.fabricacao = QDate(2020, 5, 1);
    g.mgw = 30480;
    g.materId = 13;
    return g;
}

TEST_P(DadosEstimativaTela, TwoWorkstationsSavingOneFirstEstimateLeaveOneRevisionAndOneRefusal)
{
    // GTEST_SKIP returns from the test body at once, so nothing is set up for the other engine.
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "two connections writing at once: PostgreSQL";
    const qint64 crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, QDateTime::currentDateTime());
    const qint64 cntr = valor(QStringLiteral("SELECT CNTR_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toLongLong();
    const dados::GravacaoEstimativa g = primeiraGravacao(crun, cntr, arm);
    // The lambda holds g by reference, so g has to outlive this object. The result filled by
    // gravaEstimativa is handed on to numeraEstimativa, which must therefore run second.
    OutraEstacao primeira(banco(), [&](db::Connection& c) {
        dados::ResultadoGravacao r = dados::gravaEstimativa(c, g);
        dados::numeraEstimativa(c, g, r);
    });
    bool recusada = false;
    try {
        dados::salvaEstimativa(db(), g);
    } catch (const db::DbError& e) {
        // Only a uniqueness error counts as the expected refusal. Any other database error is
        // caught too but leaves the flag false, and the test fails below.
        recusada = e.tipo() == db::TipoErro::Unicidade;
    }
    // An empty text means that the other workstation finished without an error, so the refusal
    // fell on this connection.
    EXPECT_EQ(primeira.termina(), std::string());
    EXPECT_TRUE(recusada);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}), 1);
    // The line's counter is checked as well as the row count, since a number taken by the refused
    // save would show here.
    EXPECT_EQ(contador(arm), 11);
}

TEST_P(DadosEstimativaTela, TwoWorkstationsSendingOneRevisionLeaveOneDateAndOneMark)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "two connections writing at once: PostgreSQL";
    const qint64 crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, QDateTime::currentDateTime());
    const qint64 r0 = estimativa(crun, arm, 0, QStringLiteral("D"), 1);
    const qint64 r1 = estimativa(crun, arm, 1);
    // Revision 0 counts as already sent, so sending r1 also has to take the mark away from it.
    executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_ENVIADO = ? WHERE ESMT_ID = ?"), {QDateTime(QDate(2026, 1, 1), QTime(8, 0)), r0});
    dados::EnvioEstimativa e;
    e.crunId = crun;
    e.enviar = true;
    e.statusEst = QStringLiteral("AR");
    e.dtOriginal = QDate::currentDate();
    e.esmtId = r1;
    // Declared before primeira, and so destroyed after it, because the lambda writes into it from
    // the other connection.
    QVariant primeiraData;
    OutraEstacao primeira(banco(), [&](db::Connection& c) {
        dados::enviaEstimativa(c, e);
        primeiraData = c.scalar(QStringLiteral("SELECT ESMT_DT_ENVIADO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {r1});
    });
    // Unlike the first save, a second send of the same revision is not refused: it goes through
    // and keeps the date already stored.
    dados::enviaEstimativa(db(), e);
    // Has to come before the comparison below, since primeiraData is filled in by the other
    // workstation's work.
    EXPECT_EQ(primeira.termina(), std::string());
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_DT_ENVIADO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {r1}), primeiraData);
    // One mark on the visit and 0 on r0 together leave r1 as the marked revision.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ? AND ESMT_ULT_REV = 1"), {crun}), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_ULT_REV FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {r0}).toInt(), 0);
}

// Supplies the engine that GetParam() returns to the TEST_P cases. TotaisEstimativa is a plain
// TEST and does not depend on it.
QV_NOS_DOIS_BANCOS(DadosEstimativaTela);

}  // namespace
