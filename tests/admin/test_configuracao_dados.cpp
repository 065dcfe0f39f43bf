// The configuration record as the gates and the documents read it, and the interchange counter that
// every gate save moves inside its own transaction, on both engines.
#include "admin/dados/Configuracoes.h"
#include "common/Gravacao.h"
#include "common/dados/Configuracao.h"
#include "support/BancoDeTeste.h"

#include <QSet>

#include <atomic>
#include <stdexcept>
#include <thread>

using namespace qv;
using namespace qv::test;

namespace {

class Configuracao : public TesteBanco {
protected:
    // Each case lays its own rows.
    Configuracao() { comConfiguracao = false; }

    int deposito(const QString& codigo)
    {
        return db().scalar(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (?, ?, 1) RETURNING DEPOT_ID"),
                           {codigo, codigo})
            .toInt();
    }

    int configuracao(int depot, const QVariantMap& colunas = {})
    {
        QStringList nomes{QStringLiteral("DEPOT_ID")};
        QVariantList valores{depot};
        for (auto it = colunas.begin(); it != colunas.end(); ++it) {
            nomes << it.key();
            valores << it.value();
        }
        return db().scalar(QStringLiteral("INSERT INTO CONFIGURACAO (%1) VALUES (%2) RETURNING CONF_ID")
                               .arg(nomes.join(QLatin1Char(',')), QStringList(nomes.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                           valores)
            .toInt();
    }

    int contador(int conf) { return conta(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO WHERE CONF_ID = ?"), {conf}); }
};

TEST_P(Configuracao, InterchangeNumbersComeFromTheFirstRowOnlyInsideATransaction)
{
    const int santos = deposito(QStringLiteral("SSZ")), rio = deposito(QStringLiteral("RIO"));
    // Nothing to number from: the gate save is refused in words, not with the engine's text.
    EXPECT_THROW(db().transaction([&] { dados::proximoIntercambio(db()); }), Recusa);

    const int primeira = configuracao(rio);
    const int segunda = configuracao(santos);
    // Outside a transaction the counter would be neither locked nor given back: refused.
    EXPECT_THROW(dados::proximoIntercambio(db()), std::logic_error);
    EXPECT_EQ(contador(primeira), 0);

    // The first movement after the first row exists gets 1; one sequence for every depot.
    EXPECT_EQ(db().transaction([&] { return dados::proximoIntercambio(db()); }), 1);
    EXPECT_EQ(db().transaction([&] { return dados::proximoIntercambio(db()); }), 2);
    // A save that rolls back gives its number back.
    EXPECT_THROW(db().transaction([&] {
        EXPECT_EQ(dados::proximoIntercambio(db()), 3);
        throw std::runtime_error("falhou depois");
    }),
                 std::runtime_error);
    EXPECT_EQ(db().transaction([&] { return dados::proximoIntercambio(db()); }), 3);
    EXPECT_EQ(contador(primeira), 3);
    EXPECT_EQ(contador(segunda), 0);
}

// The counter behind the numbers already stored: the number it would give is refused, naming it, and
// the counter stays; a gate-in of activity 8 keeps a number of its own (free for the counter), and the
// number the counter gave last is no obstacle to the next one.
TEST_P(Configuracao, ANumberAlreadyStoredIsRefusedAndTheCounterStays)
{
    const int conf = configuracao(deposito(QStringLiteral("SSZ")));
    struct Caso {
        const char* quem;
        const char* coluna;
        int atividadeEntrada;
        int gravado;
        bool recusa;
    };
    const Caso casos[] = {
        {"numero de entrada", "CRUN_INTER_IN", 1, 42, true},
        {"numero de entrada da atividade 8", "CRUN_INTER_IN", 8, 42, false},
        {"numero de saida", "CRUN_INTER_OUT", 1, 42, true},
        {"numero de saida de uma entrada da atividade 8", "CRUN_INTER_OUT", 8, 42, true},
        {"so o numero anterior gravado", "CRUN_INTER_OUT", 1, 41, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.quem);
        executa(QStringLiteral("DELETE FROM CNTR_RUN"));
        executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_INTERCAMBIO = 41"));
        executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, ACTVY_ID_IN, %1) VALUES ('MSCU1234565', 'T', ?, ?)")
                    .arg(QLatin1String(k.coluna)),
                {k.atividadeEntrada, k.gravado});
        if (k.recusa) {
            try {
                db().transaction([&] { dados::proximoIntercambio(db()); });
                ADD_FAILURE() << "deveria recusar";
            } catch (const Recusa& r) {
                EXPECT_TRUE(r.mensagem().contains(QStringLiteral("deu o número 42, que já está gravado em outro movimento")))
                    << r.mensagem().toStdString();
            }
            EXPECT_EQ(contador(conf), 41);
        } else {
            EXPECT_EQ(db().transaction([&] { return dados::proximoIntercambio(db()); }), 42);
            EXPECT_EQ(contador(conf), 42);
        }
    }
}

// Two workstations (and more) drawing numbers at the same moment, each in its own transaction on its own
// connection: every number is given once, and the counter ends at the number of draws.
TEST_P(Configuracao, WorkstationsDrawingAtOnceNeverGetTheSameNumber)
{
    configuracao(deposito(QStringLiteral("SSZ")));
    constexpr int estacoes = 4, porEstacao = 30;
    std::atomic<int> prontas{0};
    QList<int> numeros[estacoes];
    std::string falhas[estacoes];
    auto estacao = [&](int n) {
        try {
            auto c = banco().outraConexao();
            ++prontas;
            while (prontas.load() < estacoes)
                std::this_thread::yield();
            for (int i = 0; i < porEstacao; ++i) {
                // A gate save: the counter last, then a little more work before the commit.
                c->transaction([&] {
                    const int numero = dados::proximoIntercambio(*c);
                    c->scalar(QStringLiteral("SELECT COUNT(*) FROM CONFIGURACAO"));
                    numeros[n] << numero;
                });
            }
        } catch (const std::exception& e) {
            falhas[n] = e.what();
        }
    };
    std::vector<std::thread> threads;
    for (int n = 0; n < estacoes; ++n)
        threads.emplace_back(estacao, n);
    for (auto& t : threads)
        t.join();
    QSet<int> todos;
    for (int n = 0; n < estacoes; ++n) {
        EXPECT_EQ(falhas[n], "") << n;
        EXPECT_EQ(numeros[n].size(), porEstacao) << n;
        for (int numero : numeros[n])
            EXPECT_FALSE(todos.contains(numero)) << "número repetido: " << numero;
        todos.unite(QSet<int>(numeros[n].begin(), numeros[n].end()));
    }
    EXPECT_EQ(todos.size(), estacoes * porEstacao);
    EXPECT_EQ(conta(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")), estacoes * porEstacao);
}

TEST_P(Configuracao, ReadersTakeTheFirstRowAndTheFoldersTheUsersDepot)
{
    const int santos = deposito(QStringLiteral("SSZ")), rio = deposito(QStringLiteral("RIO")), vazio = deposito(QStringLiteral("VAZ"));
    // An empty table.
    EXPECT_EQ(dados::QtdCopiasIntercambio(db(), QStringLiteral("REC")), 0);
    EXPECT_EQ(dados::apelidoEmpresa(db()), std::nullopt);
    EXPECT_EQ(dados::valorDiesel(db()), 0.0);
    EXPECT_EQ(dados::impressoraBobina(db()), QString());

    configuracao(rio, {{QStringLiteral("CONF_APELIDO"), QStringLiteral(" MARVEL ")},
                       {QStringLiteral("CONF_COPIA_INTER_IN"), 2},
                       {QStringLiteral("CONF_COPIA_INTER_OUT"), 0},
                       {QStringLiteral("CONF_COPIA_RECUSA"), 3},
                       {QStringLiteral("CONF_COPIA_INTER_PRE_EXP_DRY"), 4},
                       {QStringLiteral("CONF_PRINT"), QStringLiteral(" bobina01 ")},
                       {QStringLiteral("CONF_VL_DIESEL"), 5.678},
                       {QStringLiteral("CONF_TXT_INTERCAMBIO"), QStringLiteral("Texto\ndo recibo")},
                       {QStringLiteral("CONF_PATH"), QStringLiteral(" /srv/Fotos ")},
                       {QStringLiteral("CONF_TERMO_LOCAL"), QStringLiteral("/srv/Termos")}});
    configuracao(santos, {{QStringLiteral("CONF_APELIDO"), QStringLiteral("OUTRA")},
                          {QStringLiteral("CONF_COPIA_INTER_IN"), 9},
                          {QStringLiteral("CONF_PATH"), QStringLiteral("/srv/santos")}});

    const struct {
        const char* tipo;
        int copias;
    } casos[] = {{"REC", 2}, {"LIB", 0}, {"RES", 3}, {"PRE-EXP-DRY", 4}, {"PRE-IMP", 1}, {"PRE-EXP-REF", 1}, {"XYZ", 0}, {"rec", 0}};
    for (const auto& c : casos)
        EXPECT_EQ(dados::QtdCopiasIntercambio(db(), QString::fromLatin1(c.tipo)), c.copias) << c.tipo;
    EXPECT_EQ(dados::apelidoEmpresa(db()), QStringLiteral("MARVEL"));
    EXPECT_EQ(dados::impressoraBobina(db()), QStringLiteral("BOBINA01"));
    EXPECT_DOUBLE_EQ(dados::valorDiesel(db()), 5.68);
    EXPECT_EQ(dados::textoIntercambio(db()), QStringLiteral("Texto\ndo recibo"));
    // The folders are the user's depot's own, never another depot's.
    EXPECT_EQ(dados::PastaFotos(db(), rio), QStringLiteral("/srv/Fotos"));
    EXPECT_EQ(dados::PastaTermos(db(), rio), QStringLiteral("/srv/Termos"));
    EXPECT_EQ(dados::PastaFotos(db(), santos), QStringLiteral("/srv/santos"));
    EXPECT_EQ(dados::PastaTermos(db(), santos), QString());
    EXPECT_EQ(dados::PastaFotos(db(), vazio), QString());
}

// Another program changes the table's columns while a workstation runs (a schema upgrade): the
// configuration form's reader names its columns, so the statement it prepared before goes on reading
// the right values (one that read every column would meet a count of columns it did not prepare for,
// which ends the program on SQLite).
TEST_P(Configuracao, TheFormsReaderGoesOnWhenAnotherProgramAddsAColumn)
{
    const int santos = deposito(QStringLiteral("SSZ"));
    const int id = configuracao(santos, {{QStringLiteral("CONF_FIRMA"), QStringLiteral("DEPOT SANTOS LTDA")}});
    const QStringList colunas{QStringLiteral("CONF_FIRMA"), QStringLiteral("DEPOT_ID")};
    for (const bool mudou : {false, true}) {
        SCOPED_TRACE(mudou ? "depois da coluna nova" : "antes");
        if (mudou)
            banco().outraConexao()->execRaw(QStringLiteral("ALTER TABLE CONFIGURACAO ADD COLUMN CONF_NOVA_QV INTEGER"));
        const std::optional<QVariantMap> linha = dados::leConfiguracao(db(), id, colunas);
        ASSERT_TRUE(linha);
        EXPECT_EQ(linha->value(QStringLiteral("CONF_FIRMA")).toString(), QStringLiteral("DEPOT SANTOS LTDA"));
        EXPECT_EQ(linha->value(QStringLiteral("DEPOT_CODE")).toString(), QStringLiteral("SSZ"));
        EXPECT_EQ(linha->value(QStringLiteral("DEPOT_ID")).toInt(), santos);
    }
}

QV_NOS_DOIS_BANCOS(Configuracao);

}  // namespace

