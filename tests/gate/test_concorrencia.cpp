// Several workstations saving gate-ins at the same moment, each on its own connection: one unit never
// gets two open visits (the second clerk is told why), and no interchange number is given twice nor any
// row lost. Meant for the shared server (PostgreSQL); SQLite, which runs one write transaction at a
// time, must give the same results.
#include "TelaPortaria.h"

#include "common/Gravacao.h"
#include "gate/dados/Descarga.h"
#include "gate/dados/Visitas.h"

#include <QSet>
#include <QThread>

#include <atomic>
#include <thread>

using namespace qv;
using namespace qv::test;

namespace {

class Concorrencia : public TestePortaria {
protected:
    dados::Descarga descarga(const QString& numero) const
    {
        dados::Descarga d;
        d.numero = numero;
        d.entrada = QDateTime(QDate(2025, 3, 10), QTime(8, 30));
        d.depotId = kDeposito;
        d.termId = kTerminal;
        d.typeId = kTipoDry;
        d.navId = kNavio;
        d.portId = kPorto;
        d.transpId = kTransp;
        d.armId = kLinha;
        d.viagem = QStringLiteral("123N");
        d.tara = 2200;
        d.mgw = 30480;
        d.fabricacao = QDate(2016, 7, 1);
        d.cpf = kCpf;
        d.motorista = QStringLiteral("JOSE DA SILVA");
        d.placa = QStringLiteral("ABC1D23");
        d.usuario = QStringLiteral("CLERK");
        return d;
    }
};

// Two clerks receive the same unit at once: the first commits while the second is inside its own save.
// The second is refused with a message (not the engine's text), and the unit has one visit.
TEST_P(Concorrencia, TwoClerksReceivingOneUnitGiveOneVisitAndOneClearRefusal)
{
    for (const bool registrada : {false, true}) {
        SCOPED_TRACE(registrada ? "unidade registrada" : "unidade nova");
        const QString numero = numeroComDigito(registrada ? QStringLiteral("MSCU100001") : QStringLiteral("MSCU100002"));
        if (registrada)
            unidade(numero);
        std::atomic<int> fase{0};
        std::string falhaDaPrimeira;
        const db::ConnectionSettings s = banco().parametros();
        std::thread primeira([&] {
            try {
                auto c = db::Connection::open(s);
                c->transaction([&] {
                    dados::gravaDescarga(*c, descarga(numero));
                    dados::numeraEntrada(*c, c->scalar(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {numero})
                                                 .toLongLong());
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
        const dados::Descarga d = descarga(numero);
        prompts.limpa();
        const bool gravou = Gravacao(nullptr)
                                .conexao(*segunda)
                                .grava([&](db::Connection& c) {
                                    const auto g = dados::gravaDescarga(c, d);
                                    dados::numeraEntrada(c, g.crunId);
                                })
                                .traduz([&](const db::DbError& e) { return dados::recusaVisitaAberta(*segunda, e, numero, 1); })
                                .executa();
        primeira.join();
        EXPECT_EQ(falhaDaPrimeira, "");
        EXPECT_FALSE(gravou);
        EXPECT_EQ(prompts.textos(), QStringList{dados::kVisitaMudouEmOutraEstacao});
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {numero}), 1);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER WHERE CNTR_NUMERO = ?"), {numero}), 1);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO I JOIN CNTR_RUN R ON R.CRUN_ID = I.CHAVE_ID WHERE R.CRUN_NUMERO = ?"),
                        {numero}),
                  1);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK WHERE LOGS_DOC = ?"), {numero}), 2);
    }
    // Two saves, one number each time: nothing was drawn for the refused ones.
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 43);
}

// Eight workstations saving gate-ins of different units at once, several each: every save is written
// whole, with a number of its own, and the counter ends where the numbers end.
TEST_P(Concorrencia, EightWorkstationsNeverShareAnInterchangeNumberNorLoseARow)
{
    constexpr int estacoes = 8, porEstacao = 6;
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
                numeros[n] << dados::salvaDescarga(*c, descarga(numero)).intercambio;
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
        EXPECT_EQ(numeros[n].size(), porEstacao) << "estação " << n;
        for (const int numero : std::as_const(numeros[n])) {
            EXPECT_FALSE(todos.contains(numero)) << "número repetido: " << numero;
            todos.insert(numero);
        }
    }
    constexpr int total = estacoes * porEstacao;
    EXPECT_EQ(todos.size(), total);
    for (int i = 42; i < 42 + total; ++i)
        EXPECT_TRUE(todos.contains(i)) << "número pulado: " << i;
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 41 + total);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), total);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT CRUN_INTER_IN) FROM CNTR_RUN")), total);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER")), total);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE STATUS = 'DES'")), total);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE DATA_IN_ATUA IS NULL")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 2 * total);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS WHERE MOTO_CPF = ?"), {kCpf}), 1);
}

}  // namespace

QV_NOS_DOIS_BANCOS(Concorrencia);
