#include "common/ProximoCodigo.h"
#include "support/BancoDeTeste.h"

#include <QSet>

#include <atomic>
#include <thread>

using namespace qv;
using namespace qv::test;

namespace {

class ProximoId : public TesteBanco {
protected:
    void insereUsuario(db::Connection& c, qint64 id) const
    {
        c.exec(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME) VALUES (?, ?, ?)"),
               {id, QStringLiteral("U%1").arg(id), QStringLiteral("USUARIO %1").arg(id)});
    }
};

TEST_P(ProximoId, LargestPlusOneAndNeverTheSameTwice)
{
    EXPECT_EQ(ProximoCodigo(db(), QStringLiteral("USUA_ACES"), QStringLiteral("USAC_ID")), 1);
    // A table the program has never counted: its counter starts from the largest id.
    executa(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (41, 'BRSSZ', 'SANTOS')"));
    EXPECT_EQ(ProximoCodigo(db(), QStringLiteral("PORTOS"), QStringLiteral("Port_ID")), 42);
    // Handed out and committed, even without a row yet: the next caller gets the one after.
    EXPECT_EQ(ProximoCodigo(db(), QStringLiteral("portos"), QStringLiteral("PORT_ID")), 43);
    // Rows written by another program that does not use the counter are not overrun.
    executa(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (90, 'BRRIO', 'RIO')"));
    EXPECT_EQ(ProximoCodigo(db(), QStringLiteral("PORTOS"), QStringLiteral("PORT_ID")), 91);

    // A save that rolls back gives its id back.
    insereUsuario(db(), 7);
    EXPECT_THROW(db().transaction([&] {
        EXPECT_EQ(ProximoCodigo(db(), QStringLiteral("USUARIOS"), QStringLiteral("USUA_ID")), 8);
        throw std::runtime_error("gravação desistida");
    }), std::runtime_error);
    EXPECT_EQ(ProximoCodigo(db(), QStringLiteral("USUARIOS"), QStringLiteral("USUA_ID")), 8);
}

TEST_P(ProximoId, NamesMustBePlainIdentifiers)
{
    for (const auto& [t, f] : {std::pair{"USUARIOS; DROP TABLE USUARIOS", "USUA_ID"}, {"USUARIOS", "USUA_ID)--"},
                               {"", "USUA_ID"}, {"USUARIOS", "1X"}, {"USUARIOS U", "USUA_ID"}}) {
        EXPECT_THROW(ProximoCodigo(db(), QString::fromLatin1(t), QString::fromLatin1(f)), db::DbError) << t << ' ' << f;
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTADOR_CODIGO WHERE CONT_TABELA NOT IN ('USUARIOS', 'USUA_ACES')")), 0);
}

// Two workstations save a new user at the same moment: the second one's allocation waits for the
// first save and gets the next id.
TEST_P(ProximoId, TwoWorkstationsSavingAtOnceGetDifferentIds)
{
    insereUsuario(db(), 40);
    qint64 idA = 0;
    std::atomic<qint64> idB{0};
    std::string falhaB;
    std::thread b;
    db().transaction([&] {
        idA = ProximoCodigo(db(), QStringLiteral("USUARIOS"), QStringLiteral("USUA_ID"));
        b = std::thread([&] {
            try {
                auto outra = banco().outraConexao();
                outra->transaction([&] {
                    const qint64 id = ProximoCodigo(*outra, QStringLiteral("USUARIOS"), QStringLiteral("USUA_ID"));
                    insereUsuario(*outra, id);
                    idB = id;
                });
            } catch (const std::exception& e) {
                falhaB = e.what();
            }
        });
        // The other workstation starts its save while this one is still open.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        insereUsuario(db(), idA);
    });
    b.join();
    EXPECT_EQ(falhaB, "");
    EXPECT_EQ(idA, 41);
    EXPECT_EQ(idB.load(), 42);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOS WHERE USUA_ID IN (41, 42)")), 2);
}

TEST_P(ProximoId, ManySavesFromTwoWorkstationsNeverCollide)
{
    constexpr int porEstacao = 25;
    auto estacao = [&](QList<qint64>& ids, std::string& falha) {
        try {
            auto c = banco().outraConexao();
            for (int i = 0; i < porEstacao; ++i) {
                c->transaction([&] {
                    const qint64 id = ProximoCodigo(*c, QStringLiteral("USUARIOS"), QStringLiteral("USUA_ID"));
                    insereUsuario(*c, id);
                    ids << id;
                });
            }
        } catch (const std::exception& e) {
            falha = e.what();
        }
    };
    QList<qint64> a, b;
    std::string fa, fb;
    std::thread ta(estacao, std::ref(a), std::ref(fa));
    std::thread tb(estacao, std::ref(b), std::ref(fb));
    ta.join();
    tb.join();
    EXPECT_EQ(fa, "");
    EXPECT_EQ(fb, "");
    QSet<qint64> todos(a.begin(), a.end());
    todos.unite(QSet<qint64>(b.begin(), b.end()));
    EXPECT_EQ(todos.size(), 2 * porEstacao);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOS")), 2 * porEstacao);
    EXPECT_EQ(conta(QStringLiteral("SELECT MAX(USUA_ID) FROM USUARIOS")), 2 * porEstacao);
}

QV_NOS_DOIS_BANCOS(ProximoId);

}  // namespace
