// The discharge gate-in save (the screen's checks, then the one transaction with everything a new visit
// writes: driver, unit, visit, stamp, integration row, log rows, interchange number; no print) against a
// bare single-row insert with its commit, on the same engine in the same run. The save should take at
// most about three times the bare insert: what it costs is its one commit, not its statements. The run
// ends with the save's time over the insert's.
//
// Set QUORVEL_BENCH_PG to measure on a PostgreSQL server (libpq form, "host=... port=... dbname=...
// user=... password=..."), in a schema of its own dropped at the end; the embedded engine otherwise.

#include "common/Banco.h"
#include "common/Gravacao.h"
#include "common/Prompt.h"
#include "common/Validadores.h"
#include "gate/dados/Descarga.h"
#include "gate/dados/Visitas.h"
#include "platform/db/Migrations.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include "comum/BancoTemporario.h"
#include "comum/Tempos.h"

#include <cstdio>
#include <map>

namespace {

qv::bench::BancosTemporarios* bancos = nullptr;
std::unique_ptr<qv::db::Connection> conexao;

constexpr int kDeposito = 1, kLinha = 3, kNavio = 30, kPorto = 31, kTerminal = 33, kTransp = 10, kTipo = 501;
const QString kCpf = QStringLiteral("12345678909");

void encerra()
{
    qv::usaBanco(nullptr);
    conexao.reset();
    if (bancos)
        bancos->encerra();
    delete bancos;
}

qv::db::Connection& banco()
{
    if (conexao)
        return *conexao;
    bancos = new qv::bench::BancosTemporarios;
    conexao = bancos->abre(QStringLiteral("descarga"));
    auto& c = *conexao;
    c.transaction([&] {
        c.exec(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (?, 'SSZ', 'DEPOT SANTOS', 1)"),
               {kDeposito});
        c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (?, 'MSC', 'MSC', 'A', 'T')"),
               {kLinha});
        c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES "
                              "(?, '22G1', 'DRY VAN 20 PES', 'DRY 20', 20, 'S')"),
               {kTipo});
        c.exec(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (?, 'RAP', 'RAPIDO')"), {kTransp});
        c.exec(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES (?, ?, 'JOSE DA SILVA')"), {kCpf, kCpf});
        c.exec(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (?, 'MSCA', 'MSC ANNA')"), {kNavio});
        c.exec(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (?, 'BRSSZ', 'SANTOS')"), {kPorto});
        c.exec(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (?, 'BTP', 'BTP')"), {kTerminal});
        c.exec(QStringLiteral("INSERT INTO HANDLING_IN_OUT (ARM_ID, HAND_DIA_SEMANA, HAND_TAMANHO, HAND_HR_INICIAL, HAND_HR_FINAL, HAND_VALOR) "
                              "VALUES (?, 2, 20, '00:00:00', '23:59:59', 150)"),
               {kLinha});
    });
    qv::usaBanco(conexao.get());
    return c;
}


// The baseline: one row into a small table, in a transaction of its own.
void InsercaoSimples(benchmark::State& st)
{
    auto& c = banco();
    static int i = 0;
    for (auto _ : st)
        c.transaction([&] {
            c.exec(QStringLiteral("INSERT INTO INTEGRACAO (CHAVE_ID, STATUS, DATA_INCLUSAO) VALUES (?, 'DES', ?)"),
                   {++i, QDateTime(QDate(2025, 3, 10), QTime(8, 30))});
        });
}
BENCHMARK(InsercaoSimples)->Unit(benchmark::kMicrosecond);

// For comparison: one bare visit row (the table every gate movement writes, with its many indexes), in a
// transaction of its own.
void InsercaoDeVisita(benchmark::State& st)
{
    auto& c = banco();
    static int i = 0;
    for (auto _ : st)
        c.transaction([&] {
            c.exec(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, ACTVY_ID_IN, DATA_IN) VALUES (?, 'T', 1, ?)"),
                   {QStringLiteral("VIS%1").arg(++i, 8, 10, QLatin1Char('0')), QDateTime(QDate(2025, 3, 10), QTime(8, 30))});
        });
}
BENCHMARK(InsercaoDeVisita)->Unit(benchmark::kMicrosecond);

// A gate-in of a new unit as Gravar runs it: the checks of the screen that read or compute (CPF, plate,
// container digit, the server's clock), then the one transaction of the save with the interchange number
// last, through the save pipeline.
void EntradaDescarga(benchmark::State& st)
{
    auto& c = banco();
    static int i = 0;   // a unit of its own for every save, across the runs of the benchmark
    for (auto _ : st) {
        ++i;
        const QString dez = QStringLiteral("BNCU%1").arg(i, 6, 10, QLatin1Char('0'));
        qv::dados::Descarga d;
        qv::dados::DescargaGravada g;
        const bool ok = qv::Gravacao(nullptr)
                            .conexao(c)
                            .verifica([&] {
                                const QString numero = dez + QString::number(qv::DigitoCntr(dez));
                                if (!qv::FalhaNumeroCntr(numero).isEmpty() || !qv::ValidaCPF(kCpf) || !qv::ValidaPlaca(QStringLiteral("ABC1D23")))
                                    return false;
                                const QDateTime entrada(QDate(2025, 3, 10), QTime(8, 30));
                                if (entrada > c.agoraServidor())
                                    return false;
                                d.numero = numero;
                                d.entrada = entrada;
                                d.depotId = kDeposito;
                                d.termId = kTerminal;
                                d.typeId = kTipo;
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
                                d.solicitacao = QStringLiteral("SS-77");
                                d.observacao = QStringLiteral("DESCARGA DO NAVIO");
                                d.usuario = QStringLiteral("CLERK");
                                return true;
                            })
                            .grava([&](qv::db::Connection& con) { g = qv::dados::gravaDescarga(con, d); })
                            .aoFim([&](qv::db::Connection& con) { qv::dados::numeraDescarga(con, g); })
                            .executa();
        if (!ok || !g.incluida) {
            st.SkipWithError("gravação recusada");
            break;
        }
    }
}
BENCHMARK(EntradaDescarga)->Unit(benchmark::kMicrosecond);

// The console report, keeping each run's time to print the save's time over the bare insert's.
class ComRazoes : public qv::bench::RelatorioComTempos {
public:
    void imprimeRazoes() const
    {
        const auto base = tempos_.find("InsercaoSimples");
        const auto entrada = tempos_.find("EntradaDescarga");
        if (base == tempos_.end() || entrada == tempos_.end() || base->second <= 0)
            return;
        std::printf("\n%s: gravação da entrada de descarga / inserção simples com commit = %.2f (meta: até 3)\n", qv::bench::nomeDoMotorDoBench(),
                    entrada->second / base->second);
        if (const auto visita = tempos_.find("InsercaoDeVisita"); visita != tempos_.end() && visita->second > 0)
            std::printf("%s: gravação da entrada de descarga / inserção de uma visita com commit = %.2f\n", qv::bench::nomeDoMotorDoBench(),
                        entrada->second / visita->second);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    qv::bench::PromptDoConsole console;
    qv::definePrompt(&console);
    benchmark::Initialize(&argc, argv);
    ComRazoes relatorio;
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    relatorio.imprimeRazoes();
    benchmark::Shutdown();
    encerra();
    qv::definePrompt(nullptr);
    return 0;
}
