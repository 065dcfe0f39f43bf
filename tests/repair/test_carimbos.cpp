// The repair-cycle stamps: first time kept, minutes ahead, PTI and revision conditions, the reefer
// close-out's targets, the photos re-sent for one visit only, and the caller's transaction joined.
#include "BaseReparo.h"

#include "repair/dados/Carimbos.h"

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

// A fixed date far in the past that no stamp taken during a run can equal. A column that still
// reads kAntigo was left alone; one that reads anything else was written.
const QDateTime kAntigo(QDate(2020, 1, 2), QTime(3, 4, 5));

// Gives each test one visit, crun, of the line arm, and helpers that read and write single
// CNTR_RUN columns by name. The readers take an optional visit id, where 0 stands for crun; poe
// has no such argument and writes to crun alone.
class Carimbos : public BaseReparo {
protected:
    void SetUp() override
    {
        BaseReparo::SetUp();
        arm = linha(QStringLiteral("LIN"));
        crun = visita(QStringLiteral("TEST1234565"), arm);
    }
    // Minutes from the server's clock to the column's stamp; nullopt while empty.
    std::optional<double> minutos(const QString& coluna, qint64 id = 0) const
    {
        // The column name is pasted into the text because SQL cannot bind an identifier; the id is
        // bound. The database itself works out the difference, so both ends follow its clock and a
        // test machine with another time or zone does not shift the result.
        const QVariant v = valor(QStringLiteral("SELECT %1 FROM CNTR_RUN WHERE CRUN_ID = ?")
                                     .arg(db().dialect().diferencaMinutos(coluna, db().dialect().agora())),
                                 {id ? id : crun});
        // A NULL stamp gives a NULL difference. It has to stay apart from 0, which is the right
        // answer for a stamp taken just now.
        if (v.isNull())
            return std::nullopt;
        return v.toDouble();
    }
    // An empty column comes back as an invalid QDateTime, so the tests ask isValid() to learn
    // whether a stamp was written.
    QDateTime coluna(const QString& nome, qint64 id = 0) const
    {
        return db::Connection::dataHora(valor(QStringLiteral("SELECT %1 FROM CNTR_RUN WHERE CRUN_ID = ?").arg(nome), {id ? id : crun}));
    }
    // Takes a QVariant so that a typed null can be bound too, which empties the column.
    void poe(const QString& nome, const QVariant& v) const
    {
        executa(QStringLiteral("UPDATE CNTR_RUN SET %1 = ? WHERE CRUN_ID = ?").arg(nome), {v, crun});
    }
    qint64 arm = 0, crun = 0;
};

TEST_P(Carimbos, StampsOnlyWhileEmptyKeepTheFirstTimeAndMoveAheadWhereTheyShould)
{
    struct Caso {
        const char* nome;
        std::function<void(db::Connection&, qint64)> marca;
        QString coluna;
        int adiante;
    };
    // The last two functions share DATA_REP_FIM and are expected two minutes ahead of the server,
    // the others at its present time. The eighth case finds kAntigo left there by the seventh,
    // which is why the loop empties the column before each first call.
    const Caso casos[] = {
        {"MarcaDataAvaAtua", dados::MarcaDataAvaAtua, QStringLiteral("DATA_AVA_ATUA"), 0},
        {"MarcaDataVistOkAtua", dados::MarcaDataVistOkAtua, QStringLiteral("DATA_VIST_OK_ATUA"), 0},
        {"MarcaInicioReparo", dados::MarcaInicioReparo, QStringLiteral("DATA_REP_INIC"), 0},
        {"MarcaDataRepAtua", dados::MarcaDataRepAtua, QStringLiteral("DATA_REP_ATUA"), 0},
        {"MarcaDataPtiOk", dados::MarcaDataPtiOk, QStringLiteral("DATA_PTI_OK_ATUA"), 0},
        {"MarcaDataPtiDm", dados::MarcaDataPtiDm, QStringLiteral("DATA_PTI_DM_ATUA"), 0},
        {"MarcaFimReparoOficina", dados::MarcaFimReparoOficina, QStringLiteral("DATA_REP_FIM"), 2},
        {"MarcaFimReparoLavador", dados::MarcaFimReparoLavador, QStringLiteral("DATA_REP_FIM"), 2},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        poe(k.coluna, QVariant(QMetaType::fromType<QDateTime>()));
        k.marca(db(), crun);
        const auto m = minutos(k.coluna);
        // ASSERT rather than EXPECT, because the next line dereferences the optional. A failure
        // here leaves the whole test, so the cases after it do not run.
        ASSERT_TRUE(m.has_value());
        // Half a minute covers the delay between writing and reading the stamp, and still tells 0
        // from 2.
        EXPECT_NEAR(*m, k.adiante, 0.5);
        // Second half of the case: with the column already filled, the same call must change
        // nothing.
        poe(k.coluna, kAntigo);
        k.marca(db(), crun);
        EXPECT_EQ(coluna(k.coluna), kAntigo);
    }
}

TEST_P(Carimbos, RealTimeSurveyAndPhotosOverwriteEveryTimeAndPhotosClearOnlyTheirVisit)
{
    poe(QStringLiteral("CRUN_DT_VIST_TEMPO_REAL"), kAntigo);
    dados::MarcaDataVistTempoReal(db(), crun);
    // value_or(99) turns an empty column into a plain failure, since 99 is far outside the
    // tolerance, instead of reading an empty optional.
    EXPECT_NEAR(minutos(QStringLiteral("CRUN_DT_VIST_TEMPO_REAL")).value_or(99), 0, 0.5);

    const qint64 outra = visita(QStringLiteral("TEST7654321"), arm);
    // Two sending records for crun and one for outra: after ReenviaFotos the counts must be 0 and
    // 1, so a delete without the visit condition would show.
    for (const qint64 v : {crun, crun, outra})
        executa(QStringLiteral("INSERT INTO FOTOS_ENVIOS (CRUN_ID) VALUES (?)"), {v});
    // The column is filled first, so a result of 10 minutes ahead proves an overwrite and not just
    // the filling of an empty column.
    poe(QStringLiteral("DATA_FOTO_ATUA"), kAntigo);
    dados::ReenviaFotos(db(), crun);
    EXPECT_NEAR(minutos(QStringLiteral("DATA_FOTO_ATUA")).value_or(99), 10, 0.5);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FOTOS_ENVIOS WHERE CRUN_ID = ?"), {crun}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FOTOS_ENVIOS WHERE CRUN_ID = ?"), {outra}), 1);
    EXPECT_FALSE(coluna(QStringLiteral("DATA_FOTO_ATUA"), outra).isValid());
}

TEST_P(Carimbos, PtiStampsNeedThePtiDateAndTheSurveyOneNoWorkshopEntry)
{
    struct Caso {
        const char* nome;
        bool pti;
        bool oficina;
        bool marcaVistoria;
        bool marcaFim;
    };
    // MarcaVistOkPti needs CRUN_DATA_PTI filled and CRUN_OFIC_EST_IN empty; MarcaFimReparoPti
    // needs the first alone. With both dates set, the second row therefore expects DATA_REP_FIM
    // but no DATA_VIST_OK_ATUA.
    const Caso casos[] = {
        {"sem PTI", false, false, false, false},
        {"PTI e entrada na oficina", true, true, false, true},
        {"PTI", true, false, true, true},
    };
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // A new visit for each case, PTIU0000001 to PTIU0000003, so the stamps of one case cannot
        // satisfy the next.
        const qint64 v = visita(QStringLiteral("PTIU000000") + QString::number(++n), arm);
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DATA_PTI = ?, CRUN_OFIC_EST_IN = ? WHERE CRUN_ID = ?"),
                {k.pti ? QVariant(kAntigo) : QVariant(QMetaType::fromType<QDateTime>()),
                 k.oficina ? QVariant(kAntigo) : QVariant(QMetaType::fromType<QDateTime>()), v});
        dados::MarcaVistOkPti(db(), v);
        dados::MarcaFimReparoPti(db(), v);
        EXPECT_EQ(coluna(QStringLiteral("DATA_VIST_OK_ATUA"), v).isValid(), k.marcaVistoria);
        EXPECT_EQ(coluna(QStringLiteral("DATA_REP_FIM"), v).isValid(), k.marcaFim);
        // The PTI end of repair is stamped at the present time, unlike the workshop and washer
        // ones, which write the same column two minutes ahead.
        if (k.marcaFim)
            EXPECT_NEAR(minutos(QStringLiteral("DATA_REP_FIM"), v).value_or(99), 0, 0.5);
    }
}

TEST_P(Carimbos, EstimateStampFollowsTheRevisionAndTouchesOnlyTheVisitsOwnEstimate)
{
    const qint64 esmt = estimativa(crun, arm, 0);
    const qint64 outraVisita = visita(QStringLiteral("TEST7654321"), arm);
    const qint64 alheia = estimativa(outraVisita, arm, 0);
    // ESTIMATIVAS has a DATA_EST_ATUA of its own beside the one in CNTR_RUN; this reads the
    // estimate's, while coluna reads the visit's.
    auto estampaDa = [&](qint64 id) {
        return db::Connection::dataHora(valor(QStringLiteral("SELECT DATA_EST_ATUA FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {id}));
    };

    // Revision 0 stamps the visit once; estimate id 0 leaves the estimates alone.
    const QDateTime primeira = dados::MarcaDataEstAtua(db(), crun, 0, 0);
    EXPECT_TRUE(primeira.isValid());
    // The function returns the stamp the visit holds after the call, whether just written, as
    // here, or found there, as with kAntigo below.
    EXPECT_EQ(primeira, coluna(QStringLiteral("DATA_EST_ATUA")));
    EXPECT_FALSE(estampaDa(esmt).isValid());
    poe(QStringLiteral("DATA_EST_ATUA"), kAntigo);
    // One call, two outcomes: the visit keeps its old stamp while the estimate, still empty,
    // receives one. The two tables are decided separately.
    EXPECT_EQ(dados::MarcaDataEstAtua(db(), crun, 0, esmt), kAntigo);
    EXPECT_TRUE(estampaDa(esmt).isValid());
    // Another visit's estimate id changes nothing there.
    dados::MarcaDataEstAtua(db(), crun, 0, alheia);
    EXPECT_FALSE(estampaDa(alheia).isValid());

    // Revision 2: only while the visit records revision 2, and then every time.
    for (const QVariant& registrada : {QVariant(QMetaType::fromType<int>()), QVariant(1)}) {
        // A recorded revision that is NULL or 1 does not match the 2 passed in, so the visit must
        // still hold kAntigo.
        poe(QStringLiteral("CRUN_VIST_REVISAO"), registrada);
        EXPECT_EQ(dados::MarcaDataEstAtua(db(), crun, 2, 0), kAntigo);
    }
    poe(QStringLiteral("CRUN_VIST_REVISAO"), 2);
    dados::MarcaDataEstAtua(db(), crun, 2, 0);
    // The column was never emptied after kAntigo, so a stamp at the present time shows that a
    // matching revision overwrites, where revision 0 would have kept the old date.
    EXPECT_NEAR(minutos(QStringLiteral("DATA_EST_ATUA")).value_or(99), 0, 0.5);
}

TEST_P(Carimbos, ReeferCloseOutStampsItsTargetOnlyWhileEmpty)
{
    struct Caso {
        const char* nome;
        bool saidaOficina, disponivel, fimPreenchido, estPreenchido;
        bool esperaFim, esperaEst;   // whether each column now holds a fresh stamp
    };
    // The workshop exit is looked at first: with both dates set, the first row stamps DATA_REP_FIM
    // and leaves DATA_EST_ATUA empty. Availability alone leads to DATA_EST_ATUA, and with neither
    // date nothing is written.
    const Caso casos[] = {
        {"saida da oficina", true, true, false, false, true, false},
        {"saida da oficina, fim ja marcado", true, false, true, false, false, false},
        {"disponivel sem oficina", false, true, false, false, false, true},
        {"disponivel, estimativa ja marcada", false, true, false, true, false, false},
        {"nenhum dos dois", false, false, false, false, false, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        auto data = [](bool b) { return b ? QVariant(kAntigo) : QVariant(QMetaType::fromType<QDateTime>()); };
        // The same visit serves all the cases, so the four columns are rewritten together each
        // time; otherwise a stamp from the previous row would pass for a filled one.
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_OFIC_EST_OUT = ?, CRUN_DATAOK = ?, DATA_REP_FIM = ?, DATA_EST_ATUA = ? "
                               "WHERE CRUN_ID = ?"),
                {data(k.saidaOficina), data(k.disponivel), data(k.fimPreenchido), data(k.estPreenchido), crun});
        dados::FinalizaReparoReefer(db(), crun);
        const QDateTime fim = coluna(QStringLiteral("DATA_REP_FIM"));
        const QDateTime est = coluna(QStringLiteral("DATA_EST_ATUA"));
        // Fresh means valid and different from kAntigo. The two later checks cover the opposite: a
        // column filled beforehand must still hold exactly kAntigo.
        EXPECT_EQ(fim.isValid() && fim != kAntigo, k.esperaFim);
        EXPECT_EQ(est.isValid() && est != kAntigo, k.esperaEst);
        EXPECT_EQ(fim == kAntigo, k.fimPreenchido);
        EXPECT_EQ(est == kAntigo, k.estPreenchido);
    }
}

TEST_P(Carimbos, StampsJoinTheCallersTransaction)
{
    try {
        db().transaction([&] {
            dados::MarcaDataAvaAtua(db(), crun);
            dados::ReenviaFotos(db(), crun);
            dados::FinalizaReparoReefer(db(), crun);
            // The exception leaves the callback, makes transaction() roll back and reaches the
            // catch below. Had a stamp been committed on its own, its column would still be filled
            // afterwards.
            throw std::runtime_error("falha depois dos carimbos");
        });
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(coluna(QStringLiteral("DATA_AVA_ATUA")).isValid());
    EXPECT_FALSE(coluna(QStringLiteral("DATA_FOTO_ATUA")).isValid());
}

}  // namespace

// TEST_P bodies run only when the suite is instantiated with parameters; this line supplies them,
// and a new fixture needs its own.
QV_NOS_DOIS_BANCOS(Carimbos);
