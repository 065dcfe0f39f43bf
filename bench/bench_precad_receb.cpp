// The receipt pre-registration's save and its container check, on a depot with history: closed
// pre-registrations, discharge-list rows, appointments and closed visits of other units (the sizes grow
// with --benchmark_filter runs of the "Crescendo" figures), against baselines measured in the same run:
//   - the save (the window's checks, then the one transaction: driver, cargo class, unit, row, both log
//     rows) against a bare insert with commit of one PRECADRECEB row; it should take at most about three
//     times the bare row;
//   - the container check's reads of an import return (register row, discharge schedule, appointment,
//     discharge list and its ship, open pre-registration, open visit, instruction) against one point
//     look-up by number: each read should cost about one point look-up, whatever the history holds.
//
// Set QUORVEL_BENCH_PG to measure on a PostgreSQL server (libpq form), in a schema of its own dropped at
// the end; the embedded engine otherwise.

#include "common/Gravacao.h"
#include "common/Validadores.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/MotoristasPortaria.h"
#include "pregate/dados/PreCadRecebEdicao.h"

#include <benchmark/benchmark.h>

#include "comum/BancoTemporario.h"
#include "comum/Cadastros.h"
#include "comum/Principal.h"
#include "comum/Tempos.h"

#include <cstdio>
#include <map>

namespace {

using namespace qv::bench::cadastros;
using qv::bench::cadastros::msc::kLinha;

qv::bench::BancoDoBench bancoDoBench;
int historia = 0;   // units of history written so far

constexpr int kPorto = 31, kCliente = 34, kTipo = 501;

QString numero(const QString& dono, int i)
{
    const QString dez = dono + QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
    return dez + QString::number(qv::DigitoCntr(dez));
}

// A unit of the history (written with the digit 0, which no read here tests).
QString historico(int i)
{
    return QStringLiteral("HSTU%1").arg(i, 6, 10, QLatin1Char('0')) + QLatin1Char('0');
}

// History of `n` more units: for each a closed pre-registration, two discharge-list rows, an appointment
// already used and a closed visit. Written with one statement per table over a generated series.
void cresce(qv::db::Connection& c, int n)
{
    const int de = historia + 1, ate = historia + n;
    const QString serie = QStringLiteral("WITH RECURSIVE S(I) AS (SELECT CAST(? AS INTEGER) UNION ALL SELECT I + 1 FROM S WHERE I < ?) ");
    // Text of I padded with zeros (SQLite has no LPAD; PostgreSQL no negative SUBSTR start).
    const auto zeros = [&](int n) {
        return c.engine() == qv::db::Engine::SQLite
                   ? QStringLiteral("SUBSTR('%1' || CAST(I AS VARCHAR(20)), -%2, %2)").arg(QString(n, QLatin1Char('0'))).arg(n)
                   : QStringLiteral("LPAD(CAST(I AS VARCHAR(20)), %1, '0')").arg(n);
    };
    const QString n11 = QStringLiteral("'HSTU' || ") + zeros(6) + QStringLiteral(" || '0'");
    c.transaction([&] {
        c.exec(serie + QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_TIPO, ACTVY_ID, PRECAD_COMPLETED, PRECAD_CONTAINER, TYPE_ID, ARM_ID, "
                                      "TRANSP_ID, DEPOT_ID, PRE_STATUS, PRECAD_PLACA, PRECAD_DATA) SELECT 0, 3, 'T', ")
                   + n11 + QStringLiteral(", ?, ?, ?, ?, 'OK', 'HST1A11', ? FROM S"),
               {de, ate, kTipo, kLinha, kTransp, kDeposito, QDateTime(QDate(2025, 1, 5), QTime(8, 0))});
        for (int k = 0; k < 2; ++k)
            c.exec(serie + QStringLiteral("INSERT INTO OVERDUE (OVER_NUMERO, OVER_ARM_ID, OVER_DATA, OVER_BL, NAV_ID, TYPE_CODE, OVER_MODALIDADE, "
                                          "OVER_IMPORTADOR, OVER_ARQUIVO) SELECT ")
                       + n11 + QStringLiteral(", ?, ?, 'BL', ?, '22G1', 'PA', 'IMP', 'LISTA.XLS' FROM S"),
                   {de, ate, kLinha, QDateTime(QDate(2025, 1, 2), QTime(8, 0)), kNavio});
        c.exec(serie + QStringLiteral("INSERT INTO AGENDAMENTO_IMP (AGIMP_NUMERO, AGIMP_CONTAINER, AGIMP_COMPLETED, AGIMP_DATA) SELECT "
                                      "'9' || ") + zeros(15) + QStringLiteral(", ")
                   + n11 + QStringLiteral(", 'T', ? FROM S"),
               {de, ate, QDateTime(QDate(2025, 1, 5), QTime(8, 0))});
        c.exec(serie + QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, DEPOT_ID, DATA_IN) SELECT ")
                   + n11 + QStringLiteral(", 'T', 3, ?, ?, ? FROM S"),
               {de, ate, kLinha, kDeposito, QDateTime(QDate(2025, 1, 6), QTime(8, 0))});
    });
    historia = ate;
    // A depot's server keeps its statistics up to date; a bulk load here would leave the planner with
    // those of the smaller tables.
    if (c.engine() == qv::db::Engine::PostgreSQL)
        c.execRaw(QStringLiteral("ANALYZE"));
}

// The registers the save refers to and the first history, written before anything is measured.
void semeia(qv::db::Connection& c)
{
    c.transaction([&] {
        semeiaPortaria(c);
        msc::semeiaLinha(c);
        c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_TAM, TYPE_TIPO) VALUES (?, '22G1', 'DRY 20', 20, 'S')"),
               {kTipo});
        c.exec(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (?, 'BRMAO', 'MANAUS')"), {kPorto});
        c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (?, 'ALF', 'ALFA')"), {kCliente});
        c.exec(QStringLiteral("INSERT INTO CARGAS (CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES ('OU', 'OUTROS', 'T')"));
    });
    cresce(c, 20000);
}

qv::db::Connection& banco() { return bancoDoBench.abre(QStringLiteral("precadreceb"), semeia); }

// The baseline: one bare PRECADRECEB row, in a transaction of its own.
void InsercaoSimples(benchmark::State& st)
{
    auto& c = banco();
    static int i = 0;
    for (auto _ : st)
        c.transaction([&] {
            c.exec(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_CONTAINER, PRECAD_DATA) VALUES (0, 'T', ?, ?)"),
                   {QStringLiteral("BAS%1").arg(++i, 8, 10, QLatin1Char('0')), QDateTime(QDate(2025, 3, 10), QTime(8, 30))});
        });
}
BENCHMARK(InsercaoSimples)->Unit(benchmark::kMicrosecond);

// The same bare row with the references a pre-registration holds (type, line, carrier, depot, ship,
// client, port, driver, cargo): what the row itself costs the database, its foreign keys checked.
void InsercaoCompleta(benchmark::State& st)
{
    auto& c = banco();
    static int i = 0;
    for (auto _ : st)
        c.transaction([&] {
            c.exec(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_TIPO, ACTVY_ID, PRECAD_COMPLETED, PRECAD_CONTAINER, PRECAD_DATA, TYPE_ID, "
                                  "ARM_ID, TRANSP_ID, DEPOT_ID, NAV_ID, CLIENTE_ID, PORT_ID, MOTO_ID, CARG_ID, PRE_STATUS, PRE_DATA_IN) "
                                  "VALUES (0, 3, 'T', ?, ?, ?, ?, ?, ?, ?, ?, ?, (SELECT MIN(MOTO_ID) FROM MOTORISTAS), "
                                  "(SELECT MIN(CARG_ID) FROM CARGAS), 'WS', ?)"),
                   {QStringLiteral("CMP%1").arg(++i, 8, 10, QLatin1Char('0')), QDateTime(QDate(2025, 3, 10), QTime(8, 30)), kTipo, kLinha,
                    kTransp, kDeposito, kNavio, kCliente, kPorto, QDateTime(QDate(2025, 3, 10), QTime(8, 30))});
        });
}
BENCHMARK(InsercaoCompleta)->Unit(benchmark::kMicrosecond);

// A new import return of a unit not yet registered, as Gravar runs it: the checks that read or compute,
// then the one transaction of the save, through the save pipeline.
void GravaPreCadastro(benchmark::State& st)
{
    auto& c = banco();
    static int i = 0;
    for (auto _ : st) {
        const QString cntr = numero(QStringLiteral("NEWU"), ++i);
        qv::dados::PreCadRecebDaTela p;
        const bool ok = qv::Gravacao(nullptr)
                            .conexao(c)
                            .verifica([&] {
                                if (!qv::FalhaNumeroCntr(cntr).isEmpty() || !qv::ValidaCPF(kCpf) || !qv::ValidaPlaca(QStringLiteral("ABC1D23")))
                                    return false;
                                p.tipo = 0;
                                p.container = cntr;
                                p.tara = 2200;
                                p.payload = 30480;
                                p.typeId = kTipo;
                                p.armId = kLinha;
                                p.transpId = kTransp;
                                p.depotId = kDeposito;
                                p.navId = kNavio;
                                p.clienteId = kCliente;
                                p.portId = kPorto;
                                p.placa = QStringLiteral("ABC1D23");
                                p.motorista = QStringLiteral("JOSE DA SILVA");
                                p.cpf = kCpf;
                                p.viagem = QStringLiteral("012E");
                                p.bl = QStringLiteral("BL1");
                                p.marca = QStringLiteral("PA");
                                p.overData = QDateTime(QDate(2025, 3, 1), QTime(8, 0));
                                p.usuario = QStringLiteral("CLERK");
                                return true;
                            })
                            .grava([&](qv::db::Connection& con) { qv::dados::gravaPreCadastroRecebimento(con, p); })
                            .executa();
        if (!ok) {
            st.SkipWithError("gravação recusada");
            break;
        }
    }
}
BENCHMARK(GravaPreCadastro)->Unit(benchmark::kMicrosecond);

// The baseline of the reads: one point look-up of a unit's register row by number.
void LeituraPontual(benchmark::State& st)
{
    auto& c = banco();
    static int i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(c.scalar(QStringLiteral("SELECT CNTR_ID FROM CONTAINER WHERE CNTR_NUMERO = ?"),
                                          {historico((++i % historia) + 1)}));
}
BENCHMARK(LeituraPontual)->Unit(benchmark::kMicrosecond);

// The container check's reads of an import return, for a unit of the history (every table has its rows).
void LeiturasDaChecagem(benchmark::State& st)
{
    auto& c = banco();
    static int i = 0;
    for (auto _ : st) {
        const QString n = historico((++i % historia) + 1);
        benchmark::DoNotOptimize(qv::dados::containerRegistrado(c, n));
        benchmark::DoNotOptimize(qv::ExisteScheduleCntr(c, n));
        benchmark::DoNotOptimize(qv::dados::agendamentoDoContainer(c, n));
        const auto o = qv::dados::overdueDoContainer(c, n, true);
        if (o && o->navId)
            benchmark::DoNotOptimize(qv::dados::codigoDoNavio(c, *o->navId));
        benchmark::DoNotOptimize(qv::dados::preCadastroRecebAberto(c, n));
        benchmark::DoNotOptimize(qv::dados::visitaAbertaDoContainer(c, n));
        benchmark::DoNotOptimize(qv::InstrucaoPendenteCntr(c, n));
    }
}
BENCHMARK(LeiturasDaChecagem)->Unit(benchmark::kMicrosecond);

// The same figures again after the history has grown ten times.
void Crescimento(benchmark::State& st)
{
    auto& c = banco();
    for (auto _ : st)
        cresce(c, 180000);
}
BENCHMARK(Crescimento)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(GravaPreCadastro)->Name("GravaPreCadastro/Crescido")->Unit(benchmark::kMicrosecond);
BENCHMARK(LeiturasDaChecagem)->Name("LeiturasDaChecagem/Crescido")->Unit(benchmark::kMicrosecond);
BENCHMARK(LeituraPontual)->Name("LeituraPontual/Crescido")->Unit(benchmark::kMicrosecond);
BENCHMARK(InsercaoSimples)->Name("InsercaoSimples/Crescido")->Unit(benchmark::kMicrosecond);

class ComRazoes : public qv::bench::RelatorioComTempos {
public:
    void imprimeRazoes() const override
    {
        const char* motor = qv::bench::nomeDoMotorDoBench();
        std::printf("\n");
        for (const char* fase : {"", "/Crescido"}) {
            const auto t = [&](const char* nome) {
                const auto it = tempos_.find(std::string(nome) + fase);
                return it == tempos_.end() ? 0.0 : it->second;
            };
            const char* rotulo = *fase ? "história x10" : "história";
            if (t("InsercaoSimples") > 0)
                std::printf("%s (%s): gravação do pré-cadastro / inserção simples com commit = %.2f (meta: até 3)\n", motor, rotulo,
                            t("GravaPreCadastro") / t("InsercaoSimples"));
            if (t("InsercaoCompleta") > 0)
                std::printf("%s (%s): gravação do pré-cadastro / inserção de uma linha completa com commit = %.2f\n", motor, rotulo,
                            t("GravaPreCadastro") / t("InsercaoCompleta"));
            if (t("LeituraPontual") > 0)
                std::printf("%s (%s): leituras da checagem do container (8) / leitura pontual = %.2f (%.2f por leitura)\n", motor, rotulo,
                            t("LeiturasDaChecagem") / t("LeituraPontual"), t("LeiturasDaChecagem") / t("LeituraPontual") / 8);
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    ComRazoes relatorio;
    return qv::bench::executa(argc, argv, relatorio, bancoDoBench);
}
