// The two gate saves that every unit's visit passes through, against a bare insert with commit of one
// visit row into the same visit table (its indexes, foreign keys and triggers), on the same engine in
// the same run:
//   - the discharge gate-in save (the screen's checks, then the one transaction with everything a new
//     visit writes: driver, unit, visit, stamp, integration row, log rows, interchange number);
//   - the shipment gate-out save (the release's checks, then the one transaction that closes an open
//     visit: driver, visit, booking line, stamp, "SEB" row, instructions, schedule row, the truck's
//     pre-registration, log rows, interchange number).
// No print. Each save should take at most about three times the bare visit row: what it costs is its
// one commit and the visit row, not its statements. The visit table grows as the run goes (every figure
// adds visits and none is deleted). The run ends with each save's time over the bare visit row's (and
// over a bare single-row insert into a small table).
//
// Set QUORVEL_BENCH_PG to measure on a PostgreSQL server (libpq form, "host=... port=... dbname=...
// user=... password=..."), in a schema of its own dropped at the end; the embedded engine otherwise.

#include "common/Banco.h"
#include "common/Gravacao.h"
#include "common/Prompt.h"
#include "common/Validadores.h"
#include "gate/dados/Descarga.h"
#include "gate/dados/SaidaEmbarque.h"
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
const QString kPlaca = QStringLiteral("ABC1D23");
const QString kViagemEmbarque = QStringLiteral("045W");
qint64 escalaDeEmbarque = 0;   // the ship's shipment schedule the units go out on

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
        c.exec(QStringLiteral("INSERT INTO HANDLING_IN_OUT (ARM_ID, HAND_DIA_SEMANA, HAND_TAMANHO, HAND_HR_INICIAL, HAND_HR_FINAL, HAND_VALOR) "
                              "VALUES (?, 4, 20, '00:00:00', '23:59:59', 180)"),
               {kLinha});
        c.exec(QStringLiteral("INSERT INTO ARMADOR_TRANSPORTE (ARM_ID, TERM_ID, ARM_TRANSP_TAM, ARM_TRANSP_VLR) VALUES (?, ?, '20', 320)"),
               {kLinha, kTerminal});
        escalaDeEmbarque = c.scalar(QStringLiteral("INSERT INTO SCHEDULE_EXP (NAV_ID, SCHE_EXP_VIAGEM, TERM_ID, ARM_ID, PORT_ID, SCHE_SOL_SERV) "
                                                   "VALUES (?, ?, ?, ?, ?, 'SS-9') RETURNING SCHE_EXP_ID"),
                                    {kNavio, kViagemEmbarque, kTerminal, kLinha, kPorto})
                               .toLongLong();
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

// What a shipment release finds when the truck comes for a unit: the unit received (its open visit),
// on the ship's shipment schedule, a booking of the line with a line of its type (balance 3), and the
// truck's open "EMB" pre-registration for the booking. Written in a transaction of its own, outside the
// time measured.
struct UnidadeParaEmbarque {
    QString numero;
    qint64 crunId = 0, bkgId = 0, precadId = 0;
    QString bkgNumero;
};

UnidadeParaEmbarque preparaEmbarque(qv::db::Connection& c, int i)
{
    UnidadeParaEmbarque u;
    const QString dez = QStringLiteral("EMBU%1").arg(i, 6, 10, QLatin1Char('0'));
    u.numero = dez + QString::number(qv::DigitoCntr(dez));
    u.bkgNumero = QStringLiteral("BK%1").arg(i, 8, 10, QLatin1Char('0'));
    c.transaction([&] {
        const qint64 cntrId = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TAM, CNTR_TARA, CNTR_PAYLOAD, CNTR_TYPE, MATER_ID) "
                                                      "VALUES (?, ?, 20, 2200, 30480, 'CON', 13) RETURNING CNTR_ID"),
                                       {u.numero, kTipo})
                                  .toLongLong();
        // Gate-in numbers of their own, far above what the counter gives the discharges of the run.
        u.crunId = c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, ARM_ID_OUT, DEPOT_ID, "
                                           "DATA_IN, CRUN_STATUS, CARG_ID, CRUN_INTER_IN) VALUES (?, ?, 'F', 1, ?, ?, ?, ?, 'OK', 1, ?) "
                                           "RETURNING CRUN_ID"),
                            {u.numero, cntrId, kLinha, kLinha, kDeposito, QDateTime(QDate(2025, 3, 10), QTime(8, 30)), 5000000 + i})
                       .toLongLong();
        u.bkgId = c.scalar(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID, NAV_ID, VIAGEM, PORT_ID_DESC_OUT) "
                                          "VALUES (?, 2, ?, ?, ?, ?) RETURNING BKG_ID"),
                           {u.bkgNumero, kLinha, kNavio, kViagemEmbarque, kPorto})
                      .toLongLong();
        c.exec(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) VALUES (?, ?, 3, 0, 3)"),
               {u.bkgId, kTipo});
        c.exec(QStringLiteral("INSERT INTO SCHE_CNTR_EXP (SCHE_EXP_ID, CRUN_ID, BKG_ID, PORT_ID, SCHE_EXP_LACRE_PORTA) VALUES (?, ?, ?, ?, 'LT-100')"),
               {escalaDeEmbarque, u.crunId, u.bkgId, kPorto});
        u.precadId = c.scalar(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, TYPE_ID, TRANSP_ID, "
                                             "PRECAD_PLACA, PRECAD_MOTOR, PRECAD_RG, DEPOT_ID, TERM_ID, PORT_ID, PRECAD_RECUSA) "
                                             "VALUES ('EMB', 'F', ?, ?, ?, ?, ?, 'JOSE DA SILVA', ?, ?, ?, ?, 'F') RETURNING PRECAD_ID"),
                              {QDateTime(QDate(2025, 3, 11), QTime(7, 0)), u.bkgId, kTipo, kTransp, kPlaca, kCpf, kDeposito, kTerminal, kPorto})
                         .toLongLong();
    });
    return u;
}

// A shipment release as Gravar runs it once the screen has loaded the unit, its booking and the truck:
// the checks that read or compute (CPF, plate, the server's clock), then the one transaction of the save
// with the interchange number last, through the save pipeline.
void SaidaEmbarque(benchmark::State& st)
{
    auto& c = banco();
    static int i = 0;   // a unit of its own for every save, across the runs of the benchmark
    for (auto _ : st) {
        st.PauseTiming();
        const UnidadeParaEmbarque u = preparaEmbarque(c, ++i);
        st.ResumeTiming();
        qv::dados::LiberacaoEmbarque l;
        qv::dados::LiberacaoEmbarqueGravada g;
        const bool ok = qv::Gravacao(nullptr)
                            .conexao(c)
                            .verifica([&] {
                                if (!qv::ValidaCPF(kCpf) || !qv::ValidaPlaca(kPlaca))
                                    return false;
                                const QDateTime saida(QDate(2025, 3, 12), QTime(10, 0));
                                if (saida > c.agoraServidor())
                                    return false;
                                l.numero = u.numero;
                                l.crunId = u.crunId;
                                l.saida = saida;
                                l.typeId = kTipo;
                                l.tamanho = QStringLiteral("20");
                                l.armId = kLinha;
                                l.transpId = kTransp;
                                l.termId = kTerminal;
                                l.portId = kPorto;
                                l.placa = kPlaca;
                                l.cpf = kCpf;
                                l.motorista = QStringLiteral("JOSE DA SILVA");
                                l.observacao = QStringLiteral("EMBARQUE");
                                l.lacrePorta = QStringLiteral("LT-100");
                                l.precadId = u.precadId;
                                l.bkgId = u.bkgId;
                                l.bkgNumero = u.bkgNumero;
                                l.usuario = QStringLiteral("CLERK");
                                l.navId = kNavio;
                                l.viagem = kViagemEmbarque;
                                l.solicitacao = QStringLiteral("SS-9");
                                l.armIdDaUnidade = kLinha;
                                l.armIdEscolhido = kLinha;
                                l.depotId = kDeposito;
                                return true;
                            })
                            .grava([&](qv::db::Connection& con) { g = qv::dados::gravaLiberacaoEmbarque(con, l); })
                            .aoFim([&](qv::db::Connection& con) { qv::dados::numeraLiberacaoEmbarque(con, g); })
                            .executa();
        if (!ok || !g.nova || g.intercambio <= 0) {
            st.SkipWithError("gravação recusada");
            break;
        }
    }
}
BENCHMARK(SaidaEmbarque)->Unit(benchmark::kMicrosecond);

// The console report, keeping each run's time to print the save's time over the bare insert's.
class ComRazoes : public qv::bench::RelatorioComTempos {
public:
    void imprimeRazoes() const
    {
        const char* motor = qv::bench::nomeDoMotorDoBench();
        const auto visita = tempos_.find("InsercaoDeVisita");
        const auto simples = tempos_.find("InsercaoSimples");
        std::printf("\n");
        for (const auto& [figura, nome] : {std::pair{"EntradaDescarga", "entrada de descarga"}, std::pair{"SaidaEmbarque", "liberação para embarque"}}) {
            const auto gravacao = tempos_.find(figura);
            if (gravacao == tempos_.end())
                continue;
            if (visita != tempos_.end() && visita->second > 0)
                std::printf("%s: gravação da %s / inserção de uma visita com commit = %.2f (meta: até 3)\n", motor, nome,
                            gravacao->second / visita->second);
            if (simples != tempos_.end() && simples->second > 0)
                std::printf("%s: gravação da %s / inserção simples com commit = %.2f\n", motor, nome, gravacao->second / simples->second);
        }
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
