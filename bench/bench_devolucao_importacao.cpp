// The import-return gate-in save against a bare insert with commit of one visit row into the same visit
// table (its indexes, foreign keys and triggers), on the same engine in the same run: the screen's
// checks, then the one transaction with everything a new import-return visit writes (driver, unit,
// visit, stamp, "EIM" and "TGI" rows, the receipt authorisation linked, the pre-gate estimate copied,
// the pre-registration closed, log rows, interchange number). Each truck's pre-registration, with its
// authorisation row and a two-line pre-estimate, is written outside the time measured. No print. The
// save should take at most about three times the bare visit row. The run ends with the save's time
// over the bare visit row's (and over a bare single-row insert into a small table).
//
// Set QUORVEL_BENCH_PG to measure on a PostgreSQL server (libpq form, "host=... port=... dbname=...
// user=... password=..."), in a schema of its own dropped at the end; the embedded engine otherwise.

#include "common/Gravacao.h"
#include "common/Validadores.h"
#include "gate/dados/DevolucaoImportacao.h"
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
        semeiaEntrada(c);
        c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (?, 'IMP', 'IMPORTADORA')"), {kCliente});
    });
}

qv::db::Connection& banco() { return bancoDoBench.abre(QStringLiteral("devolucao_importacao"), semeia); }

// The baselines: a bare single-row insert and a bare visit row, each with its commit.
[[maybe_unused]] const bool bases = qv::bench::registraInsercoesDeBase(banco);

// What an import return finds when the truck comes back with a unit: the truck's open, authorised and
// surveyed import-return pre-registration, its receipt authorisation row and a two-line pre-estimate.
// Written in a transaction of its own, outside the time measured.
QString preparaDevolucao(qv::db::Connection& c, int i)
{
    const QString dez = QStringLiteral("IMPU%1").arg(i, 6, 10, QLatin1Char('0'));
    const QString numero = dez + QString::number(qv::DigitoCntr(dez));
    c.transaction([&] {
        const qint64 precad = c.scalar(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_TIPO, ACTVY_ID, PRECAD_COMPLETED, PRECAD_CONTAINER, "
                                                      "TRANSP_ID, TYPE_ID, ARM_ID, NAV_ID, PORT_ID, CLIENTE_ID, DEPOT_ID, PRECAD_PLACA, PRECAD_RG, "
                                                      "PRECAD_MOTOR, PRE_STATUS, PRECAD_RECUSA, PRECAD_AUTOR, PRECAD_MARCA, PRECAD_DATA, DATA_VIST) "
                                                      "VALUES (0, 3, 'F', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'JOSE DA SILVA', 'AR', 'F', 'T', 'PA', ?, ?) "
                                                      "RETURNING PRECAD_ID"),
                                       {numero, kTransp, kTipo, kLinha, kNavio, kPorto, kCliente, kDeposito, kPlaca, kCpf,
                                        QDateTime(QDate(2025, 3, 1), QTime(9, 0)), QDateTime(QDate(2025, 3, 1), QTime(9, 30))})
                                  .toLongLong();
        c.exec(QStringLiteral("INSERT INTO CNTR_AUTOR_REC (PRECAD_ID) VALUES (?)"), {precad});
        const qint64 esmt = c.scalar(QStringLiteral("INSERT INTO PRE_ESTIMATIVAS (PRECAD_ID, ESMT_CODIGO, ESMT_REVISAO, ESMT_ULT_REV, ARM_ID, "
                                                    "ESMT_VLR_TOT_PROP) VALUES (?, 'MSC00012', 0, 1, ?, 150.5) RETURNING ESMT_ID"),
                                     {precad, kLinha})
                                .toLongLong();
        for (int linha = 1; linha <= 2; ++linha)
            c.exec(QStringLiteral("INSERT INTO PRE_ITENS_ESTIMATIVA (ESMT_ID, PRECAD_ID, ITES_ITEM, ITES_QUANT, ITES_COMPRIMENTO, "
                                  "ITES_VLR_TOT_GERAL, ITES_STATUS) VALUES (?, ?, ?, 1, 10, 50, 'C')"),
                   {esmt, precad, linha});
    });
    return numero;
}

// An import return of a new unit as Gravar runs it: the checks of the screen that read or compute (CPF,
// plate, container digit, the server's clock, the entry not before the pre-registration), then the one
// transaction of the save with the interchange number last, through the save pipeline.
void DevolucaoImportacao(benchmark::State& st)
{
    auto& c = banco();
    static int i = 0;   // a unit of its own for every save, across the runs of the benchmark
    for (auto _ : st) {
        st.PauseTiming();
        const QString numero = preparaDevolucao(c, ++i);
        st.ResumeTiming();
        qv::dados::DevolucaoImportacao d;
        qv::dados::DevolucaoImportacaoGravada g;
        const bool ok = qv::Gravacao(nullptr)
                            .conexao(c)
                            .verifica([&] {
                                if (!qv::FalhaNumeroCntr(numero).isEmpty() || !qv::ValidaCPF(kCpf) || !qv::ValidaPlaca(kPlaca))
                                    return false;
                                const QDateTime entrada(QDate(2025, 3, 10), QTime(8, 30));
                                if (entrada > c.agoraServidor())
                                    return false;
                                d.numero = numero;
                                d.entrada = entrada;
                                d.depotId = kDeposito;
                                d.typeId = kTipo;
                                d.navId = kNavio;
                                d.portId = kPorto;
                                d.clienteId = kCliente;
                                d.transpId = kTransp;
                                d.armId = kLinha;
                                d.viagem = QStringLiteral("123N");
                                d.bl = QStringLiteral("BL-1");
                                d.marca = QStringLiteral("PA");
                                d.tara = 2200;
                                d.mgw = 30480;
                                d.fabricacao = QDate(2016, 7, 1);
                                d.cpf = kCpf;
                                d.motorista = QStringLiteral("JOSE DA SILVA");
                                d.placa = kPlaca;
                                d.observacao = QStringLiteral("DEVOLUCAO");
                                d.usuario = QStringLiteral("CLERK");
                                return true;
                            })
                            .grava([&](qv::db::Connection& con) { g = qv::dados::gravaDevolucaoImportacao(con, d); })
                            .aoFim([&](qv::db::Connection& con) { qv::dados::numeraDevolucaoImportacao(con, g); })
                            .executa();
        if (!ok || !g.incluida || g.precadId <= 0) {
            st.SkipWithError("gravação recusada");
            break;
        }
    }
}
BENCHMARK(DevolucaoImportacao)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // The save's time over the bare visit row's and over the bare single-row insert's.
    qv::bench::RazoesSobreAsBases relatorio{{"DevolucaoImportacao", "devolução de importação"}};
    return qv::bench::executa(argc, argv, relatorio, bancoDoBench);
}
