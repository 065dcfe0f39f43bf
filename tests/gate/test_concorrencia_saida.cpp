// Several workstations releasing units for shipment at the same moment, each on its own connection and
// in a transaction of its own: one unit never goes out twice (the second clerk is told why), a booking
// line never lets out more units than its balance, and no interchange number is given twice. Meant for
// the shared server (PostgreSQL); SQLite, which runs one write transaction at a time, must give the same
// results.
#include "TelaLiberacaoEmbarque.h"

#include "common/Gravacao.h"
#include "gate/dados/SaidaEmbarque.h"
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

class ConcorrenciaSaida : public TesteLiberacaoEmbarque {
protected:
    // A new release of the unit's open visit against the fixture's booking, as the screen hands it over.
    dados::LiberacaoEmbarque liberacao(const QString& numero, qint64 crunId) const
    {
        dados::LiberacaoEmbarque l;
        l.numero = numero;
        l.crunId = crunId;
        l.saida = QDateTime(QDate(2025, 3, 12), QTime(10, 0));
        l.typeId = kTipoDry;
        l.tamanho = QStringLiteral("20");
        l.armId = kLinha;
        l.transpId = kTransp;
        l.termId = kTerminal;
        l.portId = kPorto;
        l.placa = kPlaca;
        l.cpf = kCpf;
        l.motorista = QStringLiteral("JOSE DA SILVA");
        l.lacrePorta = QStringLiteral("LT-100");
        l.bkgId = bkgId;
        l.bkgNumero = kBooking;
        l.usuario = QStringLiteral("CLERK");
        l.navId = kNavio;
        l.viagem = kViagem;
        l.armIdDaUnidade = kLinha;
        l.armIdEscolhido = kLinha;
        l.depotId = kDeposito;
        return l;
    }

    int contador() { return valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(); }
    int saidas() { return conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK WHERE LOGS_ROTINA = ?"), {dados::kRotinaEmbarqueVazios}); }
};

// Two clerks release the same unit at once: the first commits while the second is inside its own save,
// through the save pipeline as Gravar runs it. The second is refused with the release's words (never the
// engine's text), and the unit went out once: one booking line move, one "SEB" row, one log row, one
// interchange number.
TEST_P(ConcorrenciaSaida, TwoClerksReleasingOneUnitGiveOneReleaseAndOneClearRefusal)
{
    const qint64 crunId = recebida();
    const dados::LiberacaoEmbarque l = liberacao(kNumero, crunId);
    const int antes = contador();

    OutraEstacao primeira(banco(), [&](db::Connection& c) {
        dados::LiberacaoEmbarqueGravada g = dados::gravaLiberacaoEmbarque(c, l);
        dados::numeraLiberacaoEmbarque(c, g);
    });
    auto segunda = banco().outraConexao();
    prompts.limpa();
    dados::LiberacaoEmbarqueGravada g;
    const bool gravou = Gravacao(nullptr)
                            .conexao(*segunda)
                            .grava([&](db::Connection& c) { g = dados::gravaLiberacaoEmbarque(c, l); })
                            .aoFim([&](db::Connection& c) { dados::numeraLiberacaoEmbarque(c, g); })
                            .executa();
    EXPECT_EQ(primeira.termina(), "");
    EXPECT_FALSE(gravou);
    EXPECT_EQ(prompts.textos(), QStringList{dados::kVisitaNaoEstaMaisAberta});

    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toString(), QStringLiteral("T"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ACTVY_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toInt(), dados::kSaidaEmbarqueVazios);
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_INTER_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toInt(), antes + 1);
    EXPECT_EQ(contador(), antes + 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSAIDO FROM BKGCNTR WHERE BKGCNTR_ID = ?"), {bkgcntrId}).toInt(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKGCNTR_ID = ?"), {bkgcntrId}).toInt(), 3);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = ? AND STATUS = 'SEB'"), {crunId}), 1);
    EXPECT_EQ(saidas(), 1);
}

// Eight workstations release eight units at once against one booking line with a balance of three:
// three go out, the other five are refused with the balance message and leave nothing written, the line
// ends with three more gone out and no balance, and the three numbers are the counter's next three.
TEST_P(ConcorrenciaSaida, EightReleasesAgainstABalanceOfThreeLetThreeOutAndRefuseFive)
{
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTD = 5, BKGCNTR_QTDSAIDO = 2, BKGCNTR_QTDSALDO = 3 WHERE BKGCNTR_ID = ?"), {bkgcntrId});
    constexpr int estacoes = 8, saldo = 3;
    std::vector<dados::LiberacaoEmbarque> liberacoes;
    for (int n = 0; n < estacoes; ++n) {
        const QString numero = numeroComDigito(QStringLiteral("MSCU2%1").arg(n, 5, 10, QLatin1Char('0')));
        liberacoes.push_back(liberacao(numero, recebida(numero)));
    }
    const int antes = contador();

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
            numeros[n] = dados::salvaLiberacaoEmbarque(*c, liberacoes[n]).intercambio;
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
    int recusadas = 0;
    for (int n = 0; n < estacoes; ++n) {
        EXPECT_EQ(falhas[n], "") << "estação " << n;
        EXPECT_NE(numeros[n].has_value(), !recusas[n].isEmpty()) << "estação " << n;
        if (numeros[n]) {
            EXPECT_FALSE(tirados.contains(*numeros[n])) << "número repetido: " << *numeros[n];
            tirados.insert(*numeros[n]);
        } else if (!recusas[n].isEmpty()) {
            EXPECT_EQ(recusas[n], dados::kSaldoBooking(kBooking)) << "estação " << n;
            ++recusadas;
        }
    }
    EXPECT_EQ(tirados.size(), saldo);
    EXPECT_EQ(recusadas, estacoes - saldo);
    EXPECT_EQ(tirados, (QSet<int>{antes + 1, antes + 2, antes + 3}));
    EXPECT_EQ(contador(), antes + saldo);

    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSAIDO FROM BKGCNTR WHERE BKGCNTR_ID = ?"), {bkgcntrId}).toInt(), 2 + saldo);
    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKGCNTR_ID = ?"), {bkgcntrId}).toInt(), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE ACTVY_ID_OUT = ? AND CRUN_COMPLETED = 'T'"), {dados::kSaidaEmbarqueVazios}),
              saldo);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT CRUN_INTER_OUT) FROM CNTR_RUN WHERE CRUN_INTER_OUT IS NOT NULL")), saldo);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F' AND ACTVY_ID_OUT IS NULL AND DATA_OUT_ATUA IS NULL")),
              estacoes - saldo);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE STATUS = 'SEB'")), saldo);
    EXPECT_EQ(saidas(), saldo);
}

}  // namespace

QV_NOS_DOIS_BANCOS(ConcorrenciaSaida);
