// The three leasing gate-in saves against a bare insert with commit of one visit row into the same visit
// table, on the same engine in the same run:
//   - the on-hire receipt of a new unit (driver, unit, visit, "EON" row, log rows, interchange number);
//   - the off-hire return of a unit expected on an authorisation (the authorisation read again, its line
//     marked, "EOF" row, log rows, interchange number);
//   - the rental return of a unit listed on a contract (the contract read again, the last visit marked,
//     the visit with its handling value and stamp, the contract item ended, the status row, log rows,
//     interchange number).
// No print. Each save should take at most about three times the bare visit row. The visit table grows as
// the run goes. Set QUORVEL_BENCH_PG to measure on a PostgreSQL server; the embedded engine otherwise.

#include "common/Gravacao.h"
#include "common/Validadores.h"
#include "gate/dados/EntradaLeasing.h"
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
constexpr int kLessor = 4, kCliente = 5;

void semeia(qv::db::Connection& c)
{
    c.transaction([&] {
        semeiaEntrada(c);
        c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (?, 'TEX', 'TEXTAINER', 'L', 'T')"),
               {kLessor});
        c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (?, 'CLI', 'LOCADORA')"), {kCliente});
    });
}

qv::db::Connection& banco() { return bancoDoBench.abre(QStringLiteral("leasing"), semeia); }

[[maybe_unused]] const bool bases = qv::bench::registraInsercoesDeBase(banco);

QString numeroDe(const QString& prefixo, int i)
{
    const QString dez = prefixo + QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
    return dez + QString::number(qv::DigitoCntr(dez));
}

template <class D>
D preenche(const QString& numero)
{
    D d;
    d.numero = numero;
    d.entrada = QDateTime(QDate(2025, 3, 10), QTime(8, 30));
    d.depotId = kDeposito;
    d.typeId = kTipo;
    d.transpId = kTransp;
    d.tara = 2200;
    d.cpf = kCpf;
    d.motorista = QStringLiteral("JOSE DA SILVA");
    d.placa = QStringLiteral("ABC1D23");
    d.observacao = QStringLiteral("LEASING");
    d.usuario = QStringLiteral("CLERK");
    return d;
}

// One save as Gravar runs it: the checks that compute (CPF, plate, the server's clock), then the one
// transaction with the interchange number last.
template <class D, class G>
bool salva(qv::db::Connection& c, const D& d, G grava)
{
    qv::dados::EntradaLeasingGravada g;
    const bool ok = qv::Gravacao(nullptr)
                        .conexao(c)
                        .verifica([&] { return qv::ValidaCPF(d.cpf) && qv::ValidaPlaca(d.placa) && d.entrada <= c.agoraServidor(); })
                        .grava([&](qv::db::Connection& con) { g = grava(con, d); })
                        .aoFim([&](qv::db::Connection& con) { qv::dados::numeraEntradaLeasing(con, g); })
                        .executa();
    return ok && g.incluida && g.intercambio > 0;
}

void EntradaOnHire(benchmark::State& st)
{
    auto& c = banco();
    static int i = 0;
    for (auto _ : st) {
        auto d = preenche<qv::dados::OnHire>(numeroDe(QStringLiteral("ONHU"), ++i));
        d.armId = kLinha;
        d.leasId = kLessor;
        d.termId = kTerminal;
        if (!salva(c, d, [](qv::db::Connection& con, const qv::dados::OnHire& x) { return qv::dados::gravaOnHire(con, x); })) {
            st.SkipWithError("gravação recusada");
            break;
        }
    }
}
BENCHMARK(EntradaOnHire)->Unit(benchmark::kMicrosecond);

// A registered unit expected on an authorisation of its own, written outside the time measured.
qint64 preparaOffHire(qv::db::Connection& c, const QString& numero, int i)
{
    return c.transaction([&] {
        const qint64 cntrId = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TAM, CNTR_TARA) VALUES (?, ?, 20, 2200) "
                                                      "RETURNING CNTR_ID"),
                                       {numero, kTipo})
                                  .toLongLong();
        const qint64 id = c.scalar(QStringLiteral("INSERT INTO OFFHIRE (OFFHIRE_DOC, ARM_ID, LEAS_ID, OFFHIRE_EXPIRE) VALUES (?, ?, ?, ?) "
                                                  "RETURNING OFFHIRE_ID"),
                                   {QStringLiteral("OF%1").arg(i), kLinha, kLessor, QDate(2099, 1, 1)})
                              .toLongLong();
        c.exec(QStringLiteral("INSERT INTO OFFHIRE_CNTR (OFFHIRE_ID, CNTR_ID) VALUES (?, ?)"), {id, cntrId});
        return id;
    });
}

void EntradaOffHire(benchmark::State& st)
{
    auto& c = banco();
    static int i = 0;
    for (auto _ : st) {
        st.PauseTiming();
        const QString numero = numeroDe(QStringLiteral("OFHU"), ++i);
        const qint64 offhireId = preparaOffHire(c, numero, i);
        st.ResumeTiming();
        auto d = preenche<qv::dados::OffHire>(numero);
        d.armId = kLessor;
        d.linhaId = kLinha;
        d.offhireId = offhireId;
        if (!salva(c, d, [](qv::db::Connection& con, const qv::dados::OffHire& x) { return qv::dados::gravaOffHire(con, x); })) {
            st.SkipWithError("gravação recusada");
            break;
        }
    }
}
BENCHMARK(EntradaOffHire)->Unit(benchmark::kMicrosecond);

// A registered unit on a contract of its own whose last visit left on rental.
qint64 preparaLocacao(qv::db::Connection& c, const QString& numero, int i)
{
    return c.transaction([&] {
        const qint64 cntrId = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TAM, CNTR_TARA) VALUES (?, ?, 20, 2200) "
                                                      "RETURNING CNTR_ID"),
                                       {numero, kTipo})
                                  .toLongLong();
        const qint64 id = c.scalar(QStringLiteral("INSERT INTO CONTRATO (CTT_CONTRATO, CLIENTE_ID, ARM_ID) VALUES (?, ?, ?) RETURNING CTT_ID"),
                                   {QStringLiteral("CT%1").arg(i), kCliente, kLinha})
                              .toLongLong();
        c.exec(QStringLiteral("INSERT INTO CONTRATO_ITEM (CTT_ID, CNTR_ID) VALUES (?, ?)"), {id, cntrId});
        c.exec(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ACTVY_ID_OUT, ARM_ID, DEPOT_ID, DATA_IN, "
                              "DATA_OUT, CRUN_COMPLETED_LOCADO) VALUES (?, ?, 'T', 1, 19, ?, ?, ?, ?, 'F')"),
               {numero, cntrId, kLinha, kDeposito, QDateTime(QDate(2025, 1, 10), QTime(8, 0)), QDateTime(QDate(2025, 2, 1), QTime(9, 0))});
        return id;
    });
}

void DevolucaoLocacao(benchmark::State& st)
{
    auto& c = banco();
    static int i = 0;
    for (auto _ : st) {
        st.PauseTiming();
        const QString numero = numeroDe(QStringLiteral("LOCU"), ++i);
        const qint64 cttId = preparaLocacao(c, numero, i);
        st.ResumeTiming();
        auto d = preenche<qv::dados::DevolucaoLocacao>(numero);
        d.armId = kLinha;
        d.cttId = cttId;
        d.contrato = QStringLiteral("CT%1").arg(i);
        if (!salva(c, d, [](qv::db::Connection& con, const qv::dados::DevolucaoLocacao& x) { return qv::dados::gravaDevolucaoLocacao(con, x); })) {
            st.SkipWithError("gravação recusada");
            break;
        }
    }
}
BENCHMARK(DevolucaoLocacao)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qv::bench::RazoesSobreAsBases relatorio{{"EntradaOnHire", "recebimento on-hire"},
                                            {"EntradaOffHire", "recebimento off-hire"},
                                            {"DevolucaoLocacao", "devolução de locação"}};
    return qv::bench::executa(argc, argv, relatorio, bancoDoBench);
}
