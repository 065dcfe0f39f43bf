// The estimate code drawn from a line's counter, and the database's rules of a visit's revisions.
#include "BaseReparo.h"

#include "repair/dados/Estimativas.h"

#include <QSet>
#include <QThread>

#include <atomic>
#include <thread>

using namespace qv;
using namespace qv::test;

namespace {

using Estimativas = BaseReparo;

TEST_P(Estimativas, CodeIsTheDepotTermAndTheNextFiveDigitNumber)
{
    struct Caso {
        const char* nome;
        QVariant termo;
        int contador;
        QString codigo;
        // The counter expected in the line's row after the draw, which can have more digits than
        // the code shows.
        int guardado;
    };
    // The counter is raised first and then used: 123 becomes 124 and gives XY100124. The code
    // carries the last five digits, so 99999 gives 00000 while 100000 is stored, and the draw
    // after that gives 00001. Blanks around the term are dropped, and a NULL or empty term leaves
    // the number alone.
    const Caso casos[] = {
        {"termo e contador", QStringLiteral("XY1"), 123, QStringLiteral("XY100124"), 124},
        {"contador zerado", QStringLiteral("XY1"), 0, QStringLiteral("XY100001"), 1},
        {"passa de 99999", QStringLiteral("XY1"), 99999, QStringLiteral("XY100000"), 100000},
        {"depois de 100000", QStringLiteral("XY1"), 100000, QStringLiteral("XY100001"), 100001},
        {"termo com brancos", QStringLiteral(" XY1  "), 7, QStringLiteral("XY100008"), 8},
        {"sem termo", QVariant(), 41, QStringLiteral("00042"), 42},
        {"termo vazio", QStringLiteral(""), 0, QStringLiteral("00001"), 1},
    };
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Each case draws from a line of its own, L1 to L7, because the counter belongs to the
        // line.
        const qint64 arm = linha(QStringLiteral("L%1").arg(++n), k.termo, k.contador);
        EXPECT_EQ(dados::ProximoCodigoEstimativa(db(), arm), k.codigo);
        EXPECT_EQ(contador(arm), k.guardado);
    }
    // An unknown line has no counter to raise; the empty text is how the caller learns it.
    EXPECT_EQ(dados::ProximoCodigoEstimativa(db(), 999999), QString());
}

TEST_P(Estimativas, DrawsOfOneSaveAreConsecutiveAndARollbackGivesThemBack)
{
    const qint64 arm = linha(QStringLiteral("LIN"), QStringLiteral("AB"), 10);
    QStringList codigos;
    try {
        db().transaction([&] {
            for (int i = 0; i < 3; ++i)
                codigos << dados::ProximoCodigoEstimativa(db(), arm);
            throw std::runtime_error("gravacao desfeita");
        });
    } catch (const std::runtime_error&) {
    }
    // The list lives outside the transaction and keeps the codes after the rollback, though the
    // database no longer knows of them.
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("AB00011"), QStringLiteral("AB00012"), QStringLiteral("AB00013")}));
    EXPECT_EQ(contador(arm), 10);
    // With the counter back at 10, the first code is handed out again. A code must therefore not
    // be used outside the transaction that drew it until that has been committed.
    EXPECT_EQ(dados::ProximoCodigoEstimativa(db(), arm), QStringLiteral("AB00011"));
}

TEST_P(Estimativas, AVisitHasOneRevisionOfEachNumberAndOneMarkedRevision)
{
    const qint64 arm = linha(QStringLiteral("LIN"));
    const qint64 crun = visita(QStringLiteral("TEST1234565"), arm);
    estimativa(crun, arm, 0, QStringLiteral("D"), 1);
    estimativa(crun, arm, 1, QStringLiteral("D"), 0);
    // True only when the database refuses the row for uniqueness. An accepted row or a database
    // error of another kind gives false, so the checks below cannot pass for the wrong reason.
    const auto recusa = [&](int revisao, int ultima) {
        try {
            estimativa(crun, arm, revisao, QStringLiteral("D"), ultima);
        } catch (const db::DbError& e) {
            return e.tipo() == db::TipoErro::Unicidade;
        }
        return false;
    };
    // Each attempt breaks one rule alone: the first repeats number 0 without the mark, the second
    // has the free number 2 but would be a second marked revision.
    EXPECT_TRUE(recusa(0, 0));
    EXPECT_TRUE(recusa(2, 1));
    // Another visit is not bound by them.
    const qint64 outra = visita(QStringLiteral("TEST7654321"), arm);
    estimativa(outra, arm, 0, QStringLiteral("D"), 1);

    // A second creator of revision 0 writes and draws nothing.
    dados::NovaEstimativa e{.crunId = crun, .armId = arm, .data = QDateTime(QDate(2025, 1, 2), QTime(8, 0)), .status = QStringLiteral("D"),
                            .conditId = 5};
    EXPECT_FALSE(dados::criaRevisaoZero(db(), e).has_value());
    // No code was drawn for the refused creation, so the line's numbering has no gap.
    EXPECT_EQ(contador(arm), 0);
    // Still 1, which also shows that the refused revision 2 left no row behind.
    EXPECT_EQ(dados::revisaoMaisNova(db(), crun)->revisao, 1);
}

// Eight workstations drawing codes of one line at the same moment: every code once, the counter moved
// by eight.
TEST_P(Estimativas, EightWorkstationsDrawingAtOnceNeverShareACode)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "várias estações ao mesmo tempo: servidor compartilhado";
    const qint64 arm = linha(QStringLiteral("LIN"), QStringLiteral("XY1"), 500);
    constexpr int kEstacoes = 8;
    // Counts the workstations already connected. Each waits for the full number before drawing, so
    // the time spent connecting does not spread the draws out.
    std::atomic<int> prontas{0};
    // Sized before the threads start and never resized after that. Each thread writes only its own
    // index, so the two vectors need no lock.
    std::vector<QString> codigos(kEstacoes);
    std::vector<std::string> falhas(kEstacoes);
    std::vector<std::thread> estacoes;
    for (int i = 0; i < kEstacoes; ++i)
        estacoes.emplace_back([&, i] {
            try {
                // One connection for each thread, so that the draws run in separate transactions
                // that compete for the same counter.
                auto c = banco().outraConexao();
                ++prontas;
                while (prontas < kEstacoes)
                    QThread::usleep(100);
                c->transaction([&] {
                    codigos[i] = dados::ProximoCodigoEstimativa(*c, arm);
                    // Keeps the transaction open after the draw, so the others ask for a code
                    // while this raise is not yet committed. A draw that read the counter without
                    // waiting would repeat the code.
                    QThread::msleep(20);
                });
            } catch (const std::exception& e) {
                // An exception that leaves a thread's function ends the program; its text is kept
                // here and checked after the join.
                falhas[i] = e.what();
            }
        });
    // The results are read only after all the threads have ended.
    for (auto& t : estacoes)
        t.join();
    QSet<QString> distintos;
    for (int i = 0; i < kEstacoes; ++i) {
        EXPECT_EQ(falhas[i], "");
        distintos.insert(codigos[i]);
    }
    EXPECT_EQ(distintos.size(), kEstacoes);
    // Eight draws from 500 must leave 508; a lost raise would leave less, even if the codes looked
    // right.
    EXPECT_EQ(contador(arm), 500 + kEstacoes);
}

}  // namespace

QV_NOS_DOIS_BANCOS(Estimativas);
