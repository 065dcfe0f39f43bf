// Several workstations releasing units off hire at the same moment, each on its own connection: a unit
// goes out once (the second clerk is told why), a booking line never lets out more than its balance,
// and no interchange number is given twice. Meant for the shared server (PostgreSQL); SQLite, which
// runs one write transaction at a time, must give the same results.
#include "TelaLiberacaoLeasing.h"

#include "common/Gravacao.h"
#include "gate/dados/SaidaOffHire.h"
#include "gate/dados/Visitas.h"
#include "planning/dados/Bookings.h"
#include "support/OutraEstacao.h"

#include <QSet>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

using namespace qv;
using namespace qv::test;

namespace {

class ConcorrenciaOffHire : public TesteLiberacaoLeasing {
protected:
    dados::LiberacaoOffHire liberacao(const QString& numero, qint64 crunId, qint64 bkgId = 0)
    {
        dados::LiberacaoOffHire l;
        l.numero = numero;
        l.crunId = crunId;
        l.saida = agoraServidor().addSecs(-60);
        l.typeId = kTipoDry;
        l.armId = kLinha;
        l.leasId = kLeasing;
        l.transpId = kTransp;
        l.termId = kTerminal;
        l.placa = kPlaca;
        l.cpf = kCpf;
        l.motorista = QStringLiteral("JOSE DA SILVA");
        l.bkgId = bkgId;
        l.bkgNumero = bkgId > 0 ? QStringLiteral("BKG-C1") : QString();
        l.usuario = QStringLiteral("CLERK");
        return l;
    }
    int contador() { return valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(); }
};

// Two clerks release the same unit at once: the second is refused in the release's words and the unit
// went out once (one number, one "SOF" row, one log row).
TEST_P(ConcorrenciaOffHire, TwoClerksReleasingOneUnitGiveOneReleaseAndOneClearRefusal)
{
    const qint64 crun = noDeposito();
    const dados::LiberacaoOffHire l = liberacao(kNumero, crun);
    OutraEstacao primeira(banco(), [&](db::Connection& c) {
        dados::OffHireLiberada g = dados::gravaLiberacaoOffHire(c, l);
        dados::numeraLiberacaoOffHire(c, g);
    });
    auto segunda = banco().outraConexao();
    prompts.limpa();
    dados::OffHireLiberada g;
    const bool gravou = Gravacao(nullptr)
                            .conexao(*segunda)
                            .grava([&](db::Connection& c) { g = dados::gravaLiberacaoOffHire(c, l); })
                            .aoFim([&](db::Connection& c) { dados::numeraLiberacaoOffHire(c, g); })
                            .executa();
    EXPECT_EQ(primeira.termina(), "");
    EXPECT_FALSE(gravou);
    EXPECT_EQ(prompts.textos(), QStringList{dados::kVisitaNaoEstaMaisAberta});
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_INTER_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toInt(), 42);
    EXPECT_EQ(contador(), 42);
    EXPECT_EQ(integracoes(QStringLiteral("SOF")), 1);
    EXPECT_EQ(logs().size(), 1);
}

// Eight workstations at once: two of them against one booking line of balance 1, the other six without
// a booking. Seven units go out with seven distinct numbers, the counter's next seven; of the two on
// the booking one is refused with the balance message and writes nothing.
TEST_P(ConcorrenciaOffHire, EightReleasesAtOnceGiveDistinctNumbersAndABalanceOfOneLetsOneOut)
{
    const qint64 bkg = booking(QStringLiteral("BKG-C1"), kLinha, 4, kTipoDry, 3, 1);
    constexpr int estacoes = 8;
    std::vector<dados::LiberacaoOffHire> liberacoes;
    for (int n = 0; n < estacoes; ++n) {
        const QString numero = numeroComDigito(QStringLiteral("MSCU3%1").arg(n, 5, 10, QLatin1Char('0')));
        liberacoes.push_back(liberacao(numero, noDeposito(numero), n < 2 ? bkg : 0));
    }
    std::atomic<int> prontas{0};
    std::optional<int> numeros[estacoes];
    QString recusas[estacoes];
    std::string falhas[estacoes];
    const db::ConnectionSettings s = banco().parametros();
    auto estacao = [&](int n) {
        try {
            auto c = db::Connection::open(s);
            ++prontas;
            while (prontas.load() < estacoes)
                std::this_thread::yield();
            numeros[n] = dados::salvaLiberacaoOffHire(*c, liberacoes[n]).intercambio;
        } catch (const Recusa& r) {
            recusas[n] = r.mensagem();
        } catch (const std::exception& e) {
            falhas[n] = e.what();
        }
    };
    std::vector<std::thread> threads;
    for (int n = 0; n < estacoes; ++n)
        threads.emplace_back(estacao, n);
    for (auto& t : threads)
        t.join();

    QSet<int> tirados;
    for (int n = 0; n < estacoes; ++n) {
        EXPECT_EQ(falhas[n], "") << "estação " << n;
        if (numeros[n]) {
            EXPECT_FALSE(tirados.contains(*numeros[n])) << "número repetido: " << *numeros[n];
            tirados.insert(*numeros[n]);
        }
    }
    EXPECT_EQ(tirados, (QSet<int>{42, 43, 44, 45, 46, 47, 48}));
    EXPECT_EQ(contador(), 48);
    EXPECT_NE(numeros[0].has_value(), numeros[1].has_value());
    EXPECT_EQ(recusas[0] + recusas[1], dados::kSaldoBooking(QStringLiteral("BKG-C1")));
    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkg}).toInt(), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE BKG_ID = ?"), {bkg}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F' AND DATA_OUT_ATUA IS NULL")), 1);
    EXPECT_EQ(integracoes(QStringLiteral("SOF")), 7);
    EXPECT_EQ(logs().size(), 7);
}

}  // namespace

QV_NOS_DOIS_BANCOS(ConcorrenciaOffHire);
