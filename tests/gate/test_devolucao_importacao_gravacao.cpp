// The import-return save without the screen, on both engines: the truck's pre-registration is judged
// again inside the save's transaction (a refusal writes nothing at all), and several workstations
// saving at once never give one unit two visits nor one interchange number twice.
#include "TelaDevolucaoImportacao.h"

#include "common/Gravacao.h"
#include "gate/dados/Visitas.h"

#include <QSet>
#include <QThread>

#include <atomic>
#include <thread>

using namespace qv;
using namespace qv::test;

namespace {

const QString kNumero = QStringLiteral("MSCU1234566");

class GravacaoDevolucaoImportacao : public TesteDevolucaoImportacao {
protected:
    // The save through the pipeline, as Gravar runs it; false when it was refused (the refusal is
    // recorded in `prompts`).
    bool grava(db::Connection& c, const dados::DevolucaoImportacao& d, dados::DevolucaoImportacaoGravada& g)
    {
        return Gravacao(nullptr)
            .conexao(c)
            .grava([&](db::Connection& con) { g = dados::gravaDevolucaoImportacao(con, d); })
            .aoFim([&](db::Connection& con) { dados::numeraDevolucaoImportacao(con, g); })
            .traduz([&](const db::DbError& e) { return dados::recusaVisitaAberta(c, e, d.numero, dados::kEntradaImportacao); })
            .executa();
    }
};

// The pre-registration another workstation changed after the truck check accepted it: refused with the
// check's words, and nothing of the save is left (driver, unit, visit, rows, number).
TEST_P(GravacaoDevolucaoImportacao, APreRegistrationThatNoLongerQualifiesIsRefusedInsideTheSave)
{
    const struct {
        const char* caso;
        PreCadImportacao pre;
        int linhas;
        QString mensagem;
    } casos[] = {
        {"sem autorizacao", {.autor = QStringLiteral("F")}, 0, dados::kSemAutorizacaoRecebimento},
        {"recusada", {.recusa = QStringLiteral("T")}, 0, dados::kContainerComRecusa},
        {"aguardando vistoria", {.status = QStringLiteral("WS")}, 0, dados::kAguardandoVistoriaPreCadastro},
        {"estimativa nao finalizada", {.status = QStringLiteral("WE")}, 2, dados::kSemEstimativaFinalizada},
        {"depois da entrada", {.data = QDateTime(QDate(2025, 3, 10), QTime(8, 31))}, 0, dados::kEntradaAntesDoPreCadastro},
    };
    int i = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString numero = numeroComDigito(QStringLiteral("MSCU70010%1").arg(++i));
        const qint64 precad = preCadastroImportacao(numero, c.pre);
        if (c.linhas > 0)
            preEstimativa(precad, c.linhas);
        dados::DevolucaoImportacao d = devolucao(numero);
        d.cpf = kCpfNovo;
        dados::DevolucaoImportacaoGravada g;
        prompts.limpa();
        EXPECT_FALSE(grava(db(), d, g));
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem});
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS WHERE MOTO_CPF = ?"), {kCpfNovo}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADRECEB WHERE PRECAD_COMPLETED = 'T'")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_AUTOR_REC WHERE CRUN_ID IS NOT NULL")), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 41);
}

// The pre-registration is the one of the plate and the unit saved, found in the save: another unit's
// is never linked, and a truck without one gives a visit without one. The entry in the same minute as
// the pre-registration is accepted; a pre-registration without an authorisation row links nothing.
TEST_P(GravacaoDevolucaoImportacao, OnlyThePlateAndUnitsOwnPreRegistrationIsLinked)
{
    PreCadImportacao mesmoMinuto;
    mesmoMinuto.data = QDateTime(QDate(2025, 3, 10), QTime(8, 30, 45));
    const qint64 proprio = preCadastroImportacao(kNumero, mesmoMinuto);
    const QString outro = numeroComDigito(QStringLiteral("MSCU700200"));
    const qint64 doOutro = preCadastroImportacao(outro, {}, QStringLiteral("XYZ9A88"));
    executa(QStringLiteral("DELETE FROM CNTR_AUTOR_REC WHERE PRECAD_ID = ?"), {proprio});

    dados::DevolucaoImportacaoGravada g;
    ASSERT_TRUE(grava(db(), devolucao(kNumero), g)) << prompts.textos().join('\n').toStdString();
    EXPECT_EQ(g.precadId, proprio);
    EXPECT_EQ(g.intercambio, 42);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_ID_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {g.crunId}).toLongLong(), proprio);
    EXPECT_TRUE(valor(QStringLiteral("SELECT CRUN_ID FROM CNTR_AUTOR_REC WHERE PRECAD_ID = ?"), {doOutro}).isNull());

    // The other unit with a plate that is not its truck's: no pre-registration, nothing of the other's.
    dados::DevolucaoImportacaoGravada h;
    ASSERT_TRUE(grava(db(), devolucao(outro, kPlaca), h));
    EXPECT_EQ(h.precadId, 0);
    EXPECT_FALSE(h.offHire);
    EXPECT_TRUE(valor(QStringLiteral("SELECT PRECAD_ID_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {h.crunId}).isNull());
    EXPECT_TRUE(valor(QStringLiteral("SELECT CRUN_ID FROM CNTR_AUTOR_REC WHERE PRECAD_ID = ?"), {doOutro}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB WHERE PRECAD_ID = ?"), {doOutro}).toString(), QStringLiteral("F"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"), {h.crunId}).toString(), QStringLiteral("WS"));
}

// The pre-registration the truck check accepted, no longer found for the plate and the unit at save
// time (another workstation closed it, or moved it to another plate): the visit still takes it and its
// authorisation, and an off-hire return gives the new visit "OF"; it ends closed either way.
TEST_P(GravacaoDevolucaoImportacao, ThePreRegistrationTheCheckAcceptedIsKeptWhenTheSaveNoLongerFindsIt)
{
    const struct {
        const char* caso;
        const char* mudanca;
        QString offHire;
        QString statusDaVisita;
    } casos[] = {
        {"fechado", "UPDATE PRECADRECEB SET PRECAD_COMPLETED = 'T' WHERE PRECAD_ID = ?", QStringLiteral("F"), QStringLiteral("WS")},
        {"outra placa", "UPDATE PRECADRECEB SET PRECAD_PLACA = 'XYZ9A88' WHERE PRECAD_ID = ?", QStringLiteral("T"), QStringLiteral("OF")},
    };
    int i = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString numero = numeroComDigito(QStringLiteral("MSCU70030%1").arg(++i));
        const qint64 precad = preCadastroImportacao(numero, {.offHire = c.offHire});
        executa(QString::fromLatin1(c.mudanca), {precad});
        dados::DevolucaoImportacao d = devolucao(numero);
        d.precadIdTela = precad;
        dados::DevolucaoImportacaoGravada g;
        ASSERT_TRUE(grava(db(), d, g)) << prompts.textos().join('\n').toStdString();
        EXPECT_EQ(g.precadId, precad);
        EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_ID_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {g.crunId}).toLongLong(), precad);
        EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_ID FROM CNTR_AUTOR_REC WHERE PRECAD_ID = ?"), {precad}).toLongLong(), g.crunId);
        EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precad}).toString(), QStringLiteral("T"));
        EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"), {g.crunId}).toString(), c.statusDaVisita);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK WHERE LOGS_DOC = ? AND LOGS_ROTINA = 'OffHire - Talvik'"), {numero}),
                  c.statusDaVisita == QLatin1String("OF") ? 1 : 0);
    }
}

// Two clerks return the same unit at once: the first commits while the second is inside its own save.
// The second is refused in words, and what it wrote (the authorisation link, the closing) rolls back.
TEST_P(GravacaoDevolucaoImportacao, TwoClerksReturningOneUnitGiveOneVisitAndOneClearRefusal)
{
    const qint64 precad = preCadastroImportacao(kNumero);
    preEstimativa(precad, 1);
    std::atomic<int> fase{0};
    std::string falhaDaPrimeira;
    qint64 crunDaPrimeira = 0;
    const db::ConnectionSettings s = banco().parametros();
    std::thread primeira([&] {
        try {
            auto c = db::Connection::open(s);
            c->transaction([&] {
                auto g = dados::gravaDevolucaoImportacao(*c, devolucao(kNumero));
                dados::numeraDevolucaoImportacao(*c, g);
                crunDaPrimeira = g.crunId;
                fase = 1;
                // The second clerk's save runs into this one's uncommitted rows meanwhile.
                QThread::msleep(400);
            });
        } catch (const std::exception& e) {
            falhaDaPrimeira = e.what();
        }
        fase = 2;
    });
    while (fase < 1)
        QThread::msleep(5);
    auto segunda = banco().outraConexao();
    prompts.limpa();
    dados::DevolucaoImportacaoGravada g;
    const bool gravou = grava(*segunda, devolucao(kNumero), g);
    primeira.join();
    EXPECT_EQ(falhaDaPrimeira, "");
    EXPECT_FALSE(gravou);
    EXPECT_EQ(prompts.textos(), QStringList{dados::kVisitaMudouEmOutraEstacao});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {kNumero}), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_ID FROM CNTR_AUTOR_REC WHERE PRECAD_ID = ?"), {precad}).toLongLong(), crunDaPrimeira);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK WHERE LOGS_DOC = ?"), {kNumero}), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 42);
}

// Eight workstations saving import returns of different units at once: every save whole, a number of
// its own each, the counter where the numbers end.
TEST_P(GravacaoDevolucaoImportacao, EightWorkstationsNeverShareAnInterchangeNumber)
{
    constexpr int estacoes = 8, porEstacao = 4;
    for (int n = 0; n < estacoes; ++n)
        for (int i = 0; i < porEstacao; ++i)
            preCadastroImportacao(numeroComDigito(QStringLiteral("TEST%1").arg(n * 1000 + i, 6, 10, QLatin1Char('0'))));
    std::atomic<int> prontas{0};
    QList<int> numeros[estacoes];
    std::string falhas[estacoes];
    const db::ConnectionSettings s = banco().parametros();
    auto estacao = [&](int n) {
        try {
            auto c = db::Connection::open(s);
            ++prontas;
            while (prontas.load() < estacoes)
                std::this_thread::yield();
            for (int i = 0; i < porEstacao; ++i) {
                const QString numero = numeroComDigito(QStringLiteral("TEST%1").arg(n * 1000 + i, 6, 10, QLatin1Char('0')));
                numeros[n] << dados::salvaDevolucaoImportacao(*c, devolucao(numero)).intercambio;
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
        EXPECT_EQ(falhas[n], "") << "estação " << n;
        for (const int numero : std::as_const(numeros[n])) {
            EXPECT_FALSE(todos.contains(numero)) << "número repetido: " << numero;
            todos.insert(numero);
        }
    }
    constexpr int total = estacoes * porEstacao;
    EXPECT_EQ(todos.size(), total);
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 41 + total);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT CRUN_INTER_IN) FROM CNTR_RUN")), total);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADRECEB WHERE PRECAD_COMPLETED = 'T'")), total);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_AUTOR_REC WHERE CRUN_ID IS NULL")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO")), 2 * total);
}

}  // namespace

QV_NOS_DOIS_BANCOS(GravacaoDevolucaoImportacao);
