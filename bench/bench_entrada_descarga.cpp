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

#include "common/Gravacao.h"
#include "common/Validadores.h"
#include "gate/dados/Descarga.h"
#include "gate/dados/SaidaEmbarque.h"
#include "gate/dados/Visitas.h"

#include <benchmark/benchmark.h>

#include "comum/BancoTemporario.h"
#include "comum/Cadastros.h"
#include "comum/InsercoesDeBase.h"
#include "comum/Principal.h"

namespace {

using namespace qv::bench::cadastros;
using namespace qv::bench::cadastros::msc;

qv::bench::BancoDoBench bancoDoBench;

const QString kViagemEmbarque = QStringLiteral("045W");
qint64 escalaDeEmbarque = 0;   // the ship's shipment schedule the units go out on

// The registers the saves refer to, written before anything is measured.
void semeia(qv::db::Connection& c)
{
    c.transaction([&] {
        semeiaEntrada(c);
        c.exec(QStringLiteral("INSERT INTO ARMADOR_TRANSPORTE (ARM_ID, TERM_ID, ARM_TRANSP_TAM, ARM_TRANSP_VLR) VALUES (?, ?, '20', 320)"),
               {kLinha, kTerminal});
        escalaDeEmbarque = c.scalar(QStringLiteral("INSERT INTO SCHEDULE_EXP (NAV_ID, SCHE_EXP_VIAGEM, TERM_ID, ARM_ID, PORT_ID, SCHE_SOL_SERV) "
                                                   "VALUES (?, ?, ?, ?, ?, 'SS-9') RETURNING SCHE_EXP_ID"),
                                    {kNavio, kViagemEmbarque, kTerminal, kLinha, kPorto})
                               .toLongLong();
    });
}

qv::db::Connection& banco() { return bancoDoBench.abre(QStringLiteral("descarga"), semeia); }

// The baselines: a bare single-row insert and a bare visit row, each with its commit.
[[maybe_unused]] const bool bases = qv::bench::registraInsercoesDeBase(banco);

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

}  // namespace

int main(int argc, char** argv)
{
    // Each save's time over the bare visit row's and over the bare single-row insert's.
    qv::bench::RazoesSobreAsBases relatorio{{"EntradaDescarga", "entrada de descarga"}, {"SaidaEmbarque", "liberação para embarque"}};
    return qv::bench::executa(argc, argv, relatorio, bancoDoBench);
}
