// The sound-unit survey's save (dados::gravaEstimativaOk): the sound-survey stamp by unit and line, the
// status and the newest estimate read again inside the transaction, the newest revision edited in
// place, and a sound-unit save meeting the estimate screen's first save of the same visit.

#include "EstimativaDeTeste.h"

#include "common/Gravacao.h"
#include "repair/dados/EstimativaTela.h"
#include "repair/dados/Estimativas.h"
#include "repair/dados/VistoriaOk.h"
#include "support/OutraEstacao.h"

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

// Fixture for calling the save directly, with no screen. A test makes a visit with visitaWs(),
// builds a request with gravacao(), changes only the fields its case is about and hands it to
// dados::gravaEstimativaOk. The results are then read back from the tables, with carimbo() reading
// the sound-survey stamp.
class EstimativasOk : public MundoEstimativa {
protected:
    qint64 visitaWs(const QString& numero, qint64 tipo, qint64 armId = 0)
    {
        // The gate-in lies one day back, so the survey time that gravacao() sets, today at 08:15,
        // falls after it whatever the hour of the run.
        const qint64 crun = visitaDe(numero, tipo, QDateTime::currentDateTime().addDays(-1), armId);
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = 'WS' WHERE CRUN_ID = ?"), {crun});
        return crun;
    }
    // A request that is complete as it stands: the tests that send it unchanged for a dry unit
    // expect it to save unless the database state forbids it. The reefer, PTI and CA fields keep
    // their defaults, and the stamp test sets them itself.
    dados::GravacaoEstimativaOk gravacao(qint64 crun, qint64 armId = 0) const
    {
        dados::GravacaoEstimativaOk g;
        g.crunId = crun;
        g.referencia = QStringLiteral("ABCU 123456-7");
        // The 42 seconds are deliberate: the revision test expects 08:15:00 in ESMT_DT_REVISAO, so
        // a save that kept the seconds would fail there.
        g.vistoria = QDateTime(QDate::currentDate(), QTime(8, 15, 42));
        g.usuaId = 50;
        g.armId = armId ? armId : arm;
        g.cargId = kCarga;
        g.csc = QStringLiteral("ACEP");
        g.fabricacao = QDate(2020, 5, 1);
        g.mgw = 30480;
        g.tara = 2200;
        g.materId = 13;
        return g;
    }
    QVariant carimbo(qint64 crun) const { return valor(QStringLiteral("SELECT DATA_VIST_OK_ATUA FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}); }
};

// The stamp is held back for one combination: a reefer, on a line with boxPtiOk, whose visit has
// no CRUN_DATA_PTI. Take away any one of the three and DATA_VIST_OK_ATUA is filled, which is what
// the other cases do in turn.
TEST_P(EstimativasOk, SoundSurveyStampFollowsUnitKindAndTheLinesPtiRule)
{
    struct Caso {
        const char* nome;
        bool reefer, boxPtiOk, temPti;
        bool carimbado;
    };
    const QList<Caso> casos{
        {"dry unit of a PTI line", false, true, false, true},
        {"reefer of a PTI line without PTI", true, true, false, false},
        {"reefer of a PTI line with PTI", true, true, true, true},
        {"reefer of another line", true, false, false, true},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The counter padded to two digits gives ABCU1234500, ABCU1234501 and so on, so the cases
        // do not share a unit.
        const qint64 crun = visitaWs(QStringLiteral("ABCU12345%1").arg(n++, 2, 10, QLatin1Char('0')), c.reefer ? tipoReefer : tipoDry);
        // The PTI date goes on the visit's row and not into the request, so the save has to find
        // it in the database.
        if (c.temPti)
            executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DATA_PTI = ? WHERE CRUN_ID = ?"), {QDateTime::currentDateTime().addDays(-1), crun});
        dados::GravacaoEstimativaOk g = gravacao(crun);
        g.reefer = c.reefer;
        g.boxPtiOk = c.boxPtiOk;
        g.ca = c.reefer;
        dados::gravaEstimativaOk(db(), g);
        EXPECT_EQ(!carimbo(crun).isNull(), c.carimbado);
        // A null and an empty CNTR_CA both compare equal to QString(), so a dry unit passes with
        // either one.
        EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_CA FROM CONTAINER C JOIN CNTR_RUN R ON R.CNTR_ID = C.CNTR_ID WHERE R.CRUN_ID = ?"), {crun})
                      .toString(),
                  c.reefer ? QStringLiteral("T") : QString());
    }
}

TEST_P(EstimativasOk, TheNewestRevisionIsEditedInPlaceKeepingItsNumberAndCode)
{
    const qint64 crun = visitaWs(QStringLiteral("ABCU1234567"), tipoDry);
    // Revision 0 is a damage estimate, yet the save goes through, because the status that counts
    // is that of the newest revision. Revision 1 is inserted with a code and no status.
    const qint64 r0 = estimativa(crun, arm, 0, QStringLiteral("D"));
    const qint64 r1 = insere(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ARM_ID, ESMT_REVISAO, ESMT_CODIGO) VALUES (?, ?, 1, 'TELA0001') "
                                            "RETURNING ESMT_ID"),
                             {crun, arm});
    const dados::ResultadoEstimativaOk r = dados::gravaEstimativaOk(db(), gravacao(crun));
    EXPECT_FALSE(r.inclusao);
    EXPECT_EQ(r.esmtId, r1);
    // The older revision must keep its D; an update by visit instead of by ESMT_ID would turn it
    // into N as well.
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_STATUS FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {r0}).toString(), QStringLiteral("D"));
    db::Leitor l = db().le(QStringLiteral("SELECT ESMT_REVISAO, ESMT_STATUS, CONDIT_ID, ESMT_CODIGO, ESMT_DT_REVISAO FROM ESTIMATIVAS WHERE ESMT_ID = ?"),
                           {r1});
    ASSERT_TRUE(l.proxima());
    EXPECT_EQ(l.inteiro(QStringLiteral("ESMT_REVISAO")), 1);
    EXPECT_EQ(l.texto(QStringLiteral("ESMT_STATUS")), QStringLiteral("N"));
    EXPECT_EQ(l.inteiro(QStringLiteral("CONDIT_ID")), 17);
    EXPECT_EQ(l.texto(QStringLiteral("ESMT_CODIGO")), QStringLiteral("TELA0001"));
    EXPECT_EQ(l.dataHora(QStringLiteral("ESMT_DT_REVISAO")), QDateTime(QDate::currentDate(), QTime(8, 15)));
    // The row already had its code TELA0001, so no new number is drawn and the line's counter
    // stays at 10.
    EXPECT_EQ(contador(arm), 10);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}), 2);
}

TEST_P(EstimativasOk, WhatChangedSinceTheLoadIsRefusedInsideTheSave)
{
    struct Caso {
        const char* nome;
        std::function<void(qint64 crun)> muda;
        QString mensagem;
    };
    // Each change is made after the visit is set up and before the save, standing for work done
    // elsewhere since a screen loaded it. The refusals come from the save itself, as nothing here
    // goes through a load.
    const QList<Caso> casos{
        {"status moved to AR", [&](qint64 crun) { executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = 'AR' WHERE CRUN_ID = ?"), {crun}); },
         dados::kStatusNaoAguardaVistoria},
        {"damage estimate saved meanwhile", [&](qint64 crun) { estimativa(crun, arm, 0, QStringLiteral("D")); }, dados::kPossuiEstimativaAvarias},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 crun = visitaWs(QStringLiteral("ABCU12345%1").arg(n++, 2, 10, QLatin1Char('0')), tipoDry);
        c.muda(crun);
        // Counted after the change, so the damage estimate of the second case is already included:
        // 0 rows for the AR case, 1 for the other. The save must leave that number as it is.
        const int antes = conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun});
        try {
            dados::gravaEstimativaOk(db(), gravacao(crun));
            // Marks the case as failed without leaving the test, so the checks below still run and
            // show what was written.
            ADD_FAILURE() << "saved";
        } catch (const Recusa& r) {
            EXPECT_EQ(r.mensagem(), c.mensagem);
        }
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}), antes);
        // The status is compared with OK and not with one fixed value, because the first case
        // leaves the visit in AR.
        EXPECT_NE(valor(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("OK"));
        EXPECT_TRUE(carimbo(crun).isNull());
    }
    EXPECT_EQ(contador(arm), 10);
}

TEST_P(EstimativasOk, SoundSurveyAndFirstDamageEstimateAtOnceLeaveOneEstimateAndOneRefusal)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "two connections writing at once: PostgreSQL";
    struct Caso {
        const char* nome;
        bool danoPrimeiro;
    };
    int n = 0;
    for (const Caso& c : {Caso{"damage estimate first", true}, Caso{"sound survey first", false}}) {
        SCOPED_TRACE(c.nome);
        const qint64 crun = visitaWs(QStringLiteral("ABCU12345%1").arg(n++, 2, 10, QLatin1Char('0')), tipoDry);
        // The damage request carries the unit's id next to the visit's, so it is looked up from
        // the visit just made.
        const qint64 cntr = valor(QStringLiteral("SELECT CNTR_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toLongLong();
        dados::GravacaoEstimativa dano;
        dano.crunId = crun;
        dano.cntrId = cntr;
        dano.dtOriginal = dano.dtRevisao = QDate::currentDate();
        dano.armId = arm;
        dano.status = QStringLiteral("D");
        dano.conditId = 5;
        dano.csc = QStringLiteral("CSC");
        dano.fabricacao = QDate(2020, 5, 1);
        dano.mgw = 30480;
        dano.materId = 13;
        // Read again on each pass, since the winner of the first pass already moved it: 10 to 11
        // in the first, 11 to 12 in the second.
        const int contadorAntes = contador(arm);
        QString recusa;
        if (c.danoPrimeiro) {
            // The damage save runs on its own connection, oc, as two calls: the row first, then
            // its number, which needs the result r of the first call. The sound-unit save on db()
            // meets it and must end in a Recusa.
            OutraEstacao outra(banco(), [&](db::Connection& oc) {
                dados::ResultadoGravacao r = dados::gravaEstimativa(oc, dano);
                dados::numeraEstimativa(oc, dano, r);
            });
            try {
                dados::gravaEstimativaOk(db(), gravacao(crun));
            } catch (const Recusa& r) {
                recusa = r.mensagem();
            }
            EXPECT_EQ(outra.termina(), std::string());
            // The damage save may have moved the status too: either load refusal is the clear one.
            EXPECT_TRUE(recusa == dados::kPossuiEstimativaAvarias || recusa == dados::kStatusNaoAguardaVistoria) << recusa.toStdString();
            EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_STATUS FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("D"));
        } else {
            OutraEstacao outra(banco(), [&](db::Connection& oc) { dados::gravaEstimativaOk(oc, gravacao(crun)); });
            try {
                // Here the damage save was prepared as a first save, with no existing estimate in
                // view. The row from the other connection makes its insert break a unique key, so
                // the loser gets a database error and not a Recusa. Any other DbError leaves
                // recusa empty and fails the check below.
                dados::salvaEstimativa(db(), dano);
            } catch (const db::DbError& e) {
                if (e.tipo() == db::TipoErro::Unicidade)
                    recusa = QStringLiteral("unicidade");
            }
            EXPECT_EQ(outra.termina(), std::string());
            EXPECT_EQ(recusa, QStringLiteral("unicidade"));
            EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_STATUS FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("N"));
        }
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}), 1);
        // One step for two attempts: the refused save must not use up a number of the line.
        EXPECT_EQ(contador(arm), contadorAntes + 1);
    }
}

}  // namespace

// GoogleTest runs a TEST_P body only for suites that are instantiated, so a new fixture in this
// file would need such a line of its own.
QV_NOS_DOIS_BANCOS(EstimativasOk);
