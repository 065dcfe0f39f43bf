// The export-return gate-in save (a unit whose export release is cancelled comes back) against a bare
// insert with commit of one visit row into the same visit table, and of one row into a small table, on
// the same engine in the same run. The save is the screen's checks that read or compute (CPF, plate,
// the server's clock), then the one transaction: the release and the truck's pre-registration read
// again, driver, unit, the release marked cancelled, the new visit, "EEX", the authorisation link, the
// pre-registration closed, the booking line given back, log rows, and the interchange number last.
// No print. It should take at most about three times the bare visit row.
//
// Set QUORVEL_BENCH_PG to measure on a PostgreSQL server (libpq form), in a schema of its own dropped
// at the end; the embedded engine otherwise.

#include "common/Gravacao.h"
#include "common/Validadores.h"
#include "gate/dados/DevolucaoExportacao.h"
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

constexpr int kCliente = 40;

// The registers the saves refer to, written before anything is measured.
void semeia(qv::db::Connection& c)
{
    c.transaction([&] {
        semeiaPortaria(c);
        semeiaLinha(c);
        semeiaTipoDry20(c);
        c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (?, 'EXP01', 'EXPORTADORA')"), {kCliente});
        semeiaHandling20(c, 2, 150);
    });
}

qv::db::Connection& banco() { return bancoDoBench.abre(QStringLiteral("devexp"), semeia); }

// The baselines: a bare single-row insert and a bare visit row, each with its commit.
[[maybe_unused]] const bool bases = qv::bench::registraInsercoesDeBase(banco);

// What the export return finds when the truck brings a unit back: the unit registered, its closed
// visit released for export (11) on a booking whose line of its type has one unit gone out, the truck's
// open export-return pre-registration with its authorisation row. Written outside the time measured.
struct Retorno {
    QString numero;
    qint64 saidaId = 0;
};

Retorno preparaRetorno(qv::db::Connection& c, int i)
{
    Retorno r;
    const QString dez = QStringLiteral("DEVU%1").arg(i, 6, 10, QLatin1Char('0'));
    r.numero = dez + QString::number(qv::DigitoCntr(dez));
    c.transaction([&] {
        const qint64 cntrId = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TAM, CNTR_TARA, CNTR_PAYLOAD, CNTR_TYPE, "
                                                      "MATER_ID) VALUES (?, ?, 20, 2200, 30480, 'CON', 13) RETURNING CNTR_ID"),
                                       {r.numero, kTipo})
                                  .toLongLong();
        const qint64 bkgId = c.scalar(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID) VALUES (?, 0, ?) RETURNING BKG_ID"),
                                      {QStringLiteral("BK%1").arg(i, 8, 10, QLatin1Char('0')), kLinha})
                                 .toLongLong();
        c.exec(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) VALUES (?, ?, 3, 1, 2)"),
               {bkgId, kTipo});
        r.saidaId = c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ACTVY_ID_OUT, ARM_ID, "
                                            "ARM_ID_OUT, DEPOT_ID, DATA_IN, DATA_OUT, BKG_ID, CRUN_STATUS, CARG_ID, OBS_OUT) "
                                            "VALUES (?, ?, 'T', 1, 11, ?, ?, ?, ?, ?, ?, 'OK', 1, 'EXPORTACAO') RETURNING CRUN_ID"),
                             {r.numero, cntrId, kLinha, kLinha, kDeposito, QDateTime(QDate(2025, 2, 1), QTime(8, 0)),
                              QDateTime(QDate(2025, 2, 20), QTime(8, 0)), bkgId})
                        .toLongLong();
        const qint64 precadId =
            c.scalar(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_TIPO, ACTVY_ID, PRECAD_COMPLETED, PRECAD_CONTAINER, TRANSP_ID, NAV_ID, "
                                    "CLIENTE_ID, TYPE_ID, ARM_ID, DEPOT_ID, PRECAD_PLACA, PRECAD_RG, PRECAD_MOTOR, PRE_STATUS, PRECAD_RECUSA, "
                                    "PRECAD_AUTOR, PRECAD_DATA) VALUES (1, 2, 'F', ?, ?, ?, ?, ?, ?, ?, ?, ?, 'JOSE DA SILVA', 'AR', 'F', 'T', ?) "
                                    "RETURNING PRECAD_ID"),
                     {r.numero, kTransp, kNavio, kCliente, kTipo, kLinha, kDeposito, kPlaca, kCpf, QDateTime(QDate(2025, 3, 1), QTime(9, 0))})
                .toLongLong();
        c.exec(QStringLiteral("INSERT INTO CNTR_AUTOR_REC (PRECAD_ID) VALUES (?)"), {precadId});
    });
    return r;
}

// The export return as Gravar runs it once the screen has loaded the release and the truck.
void DevolucaoExportacao(benchmark::State& st)
{
    auto& c = banco();
    static int i = 0;
    for (auto _ : st) {
        st.PauseTiming();
        const Retorno r = preparaRetorno(c, ++i);
        st.ResumeTiming();
        qv::dados::DevolucaoExportacao d;
        qv::dados::DevolucaoExportacaoGravada g;
        const bool ok = qv::Gravacao(nullptr)
                            .conexao(c)
                            .verifica([&] {
                                if (!qv::ValidaCPF(kCpf) || !qv::ValidaPlaca(kPlaca))
                                    return false;
                                const QDateTime entrada(QDate(2025, 3, 10), QTime(8, 30));
                                if (entrada > c.agoraServidor())
                                    return false;
                                d.numero = r.numero;
                                d.ultimaSaidaTela = r.saidaId;
                                d.entrada = entrada;
                                d.depotId = kDeposito;
                                d.typeId = kTipo;
                                d.navId = kNavio;
                                d.clienteId = kCliente;
                                d.transpId = kTransp;
                                d.armId = kLinha;
                                d.viagem = QStringLiteral("V77");
                                d.tara = 2200;
                                d.mgw = 30480;
                                d.fabricacao = QDate(2016, 7, 1);
                                d.cpf = kCpf;
                                d.motorista = QStringLiteral("JOSE DA SILVA");
                                d.placa = kPlaca;
                                d.observacao = QStringLiteral("CANCELAMENTO DE EXPORTACAO BKG=X");
                                d.usuario = QStringLiteral("CLERK");
                                return true;
                            })
                            .grava([&](qv::db::Connection& con) { g = qv::dados::gravaDevolucaoExportacao(con, d); })
                            .aoFim([&](qv::db::Connection& con) { g.intercambio = qv::dados::numeraDevolucaoExportacao(con, g); })
                            .executa();
        if (!ok || !g.incluida || !g.linhaDevolvida) {
            st.SkipWithError("gravação recusada");
            break;
        }
    }
}
BENCHMARK(DevolucaoExportacao)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // The save's time over the bare visit row's and over the bare single-row insert's.
    qv::bench::RazoesSobreAsBases relatorio{{"DevolucaoExportacao", "devolução de exportação"}};
    return qv::bench::executa(argc, argv, relatorio, bancoDoBench);
}
