// The rental release on a depot with a rental history (rental units with their references, their
// released visits, contracts with their items, and months of the billing queue), at a base size and
// again after the history has grown ten times, against baselines measured in the same run:
//   - the save (the screen's checks that compute, then the one transaction: the contract's open item
//     and the coupled unit read again, driver, billing-queue row, visit, contract item, fuelling row,
//     coupled visit, instructions, pre-registration, log row, interchange number) against a bare visit
//     row with its commit; it should take at most about three times the bare visit row;
//   - the unit's look-up by reference with its open contract item against one point look-up of a visit
//     by its key: each read should cost about one point look-up, whatever the history holds.
//
// Set QUORVEL_BENCH_PG to measure on a PostgreSQL server (libpq form), in a schema of its own dropped at
// the end; the embedded engine otherwise.

#include "common/Gravacao.h"
#include "common/Validadores.h"
#include "gate/dados/SaidaLocacao.h"
#include "gate/dados/Visitas.h"

#include <benchmark/benchmark.h>

#include "comum/BancoTemporario.h"
#include "comum/Cadastros.h"
#include "comum/InsercoesDeBase.h"
#include "comum/Principal.h"
#include "comum/Tempos.h"

#include <cstdio>

namespace {

using namespace qv::bench::cadastros;
using namespace qv::bench::cadastros::msc;

qv::bench::BancoDoBench bancoDoBench;

constexpr int kTipoGen = 504, kCliente = 60, kFilial = 7;
constexpr int kPorContrato = 10;   // units on each contract of the history
int historia = 0;                  // rental units of the history

// The history: `ate` - `historia` more rental units (reference "R<n>", number "HIST<n>"), each with a
// released rental visit, on contracts of ten units ("CH<n>"), each contract with 24 billing months.
void cresce(qv::db::Connection& c, int ate)
{
    const int de = historia + 1;
    c.transaction([&] {
        const QString serie = QStringLiteral("WITH RECURSIVE N(I) AS (SELECT CAST(? AS INTEGER) UNION ALL SELECT I + 1 FROM N WHERE I < ?) ");
        c.exec(serie + QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA, CNTR_REF) "
                                      "SELECT 'HIST' || CAST(I AS VARCHAR(10)), ?, 2200, 'R' || CAST(I AS VARCHAR(10)) FROM N"),
               {de, ate, kTipoGen});
        c.exec(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, CRUN_COMPLETED_LOCADO, ACTVY_ID_IN, ACTVY_ID_OUT, "
                              "ARM_ID, DEPOT_ID, DATA_IN, DATA_OUT) "
                              "SELECT CNTR_NUMERO, CNTR_ID, 'T', 'F', 7, 19, ?, ?, ?, ? FROM CONTAINER WHERE CNTR_ID > ? AND CNTR_NUMERO LIKE 'HIST%'"),
               {kLinha, kDeposito, QDateTime(QDate(2024, 1, 10), QTime(8, 0)), QDateTime(QDate(2024, 1, 11), QTime(9, 0)),
                c.scalar(QStringLiteral("SELECT COALESCE(MAX(CNTR_ID), 0) FROM CNTR_RUN WHERE CRUN_NUMERO LIKE 'HIST%'"))});
        const int contratoDe = (de - 1) / kPorContrato + 1, contratoAte = ate / kPorContrato;
        c.exec(serie + QStringLiteral("INSERT INTO CONTRATO (CTT_CONTRATO, CTT_DT_INICIO, CTT_DT_FIM, CLIENTE_ID, ARM_ID, FIL_ID, BKG_NUMERO) "
                                      "SELECT 'CH' || CAST(I AS VARCHAR(10)), ?, ?, ?, ?, ?, NULL FROM N"),
               {contratoDe, contratoAte, QDate(2023, 1, 1), QDate(2030, 12, 31), kCliente, kLinha, kFilial});
        c.exec(QStringLiteral("INSERT INTO CONTRATO_ITEM (CTT_ID, CNTR_ID) "
                              "SELECT K.CTT_ID, U.CNTR_ID FROM CONTAINER U INNER JOIN CONTRATO K "
                              "ON K.CTT_CONTRATO = 'CH' || CAST((CAST(SUBSTR(U.CNTR_REF, 2) AS INTEGER) + ?) / ? AS VARCHAR(10)) "
                              "WHERE U.CNTR_NUMERO LIKE 'HIST%' AND CAST(SUBSTR(U.CNTR_REF, 2) AS INTEGER) BETWEEN ? AND ?"),
               {kPorContrato - 1, kPorContrato, de, ate});
        for (int m = 0; m < 24; ++m)
            c.exec(serie + QStringLiteral("INSERT INTO CONTRATOPENDENTES (CTP_CONTRATO, CLIENTE_ID, FIL_ID, CTP_DT_INICIO_FAT, CTP_DT_FIM_FAT) "
                                          "SELECT 'CH' || CAST(I AS VARCHAR(10)), ?, ?, ?, ? FROM N"),
                   {contratoDe, contratoAte, kCliente, kFilial, QDate(2023, 1, 1).addMonths(m), QDate(2023, 1, 1).addMonths(m + 1).addDays(-1)});
    });
    historia = ate;
    // The planner judges the grown tables as a working database's routine statistics would.
    c.execRaw(QStringLiteral("ANALYZE"));
}

void semeia(qv::db::Connection& c)
{
    c.transaction([&] {
        semeiaPortaria(c);
        semeiaLinha(c);
        semeiaTipoDry20(c);
        c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) "
                              "VALUES (?, 'GEN', 'GERADOR', 'GENSET', 20, 'G')"),
               {kTipoGen});
        c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (?, 'FRIO', 'FRIGORIFICO SUL')"), {kCliente});
        c.exec(QStringLiteral("INSERT INTO FILIAIS (FIL_ID, FIL_FANTASIA) VALUES (?, 'SANTOS')"), {kFilial});
        for (int dia = 1; dia <= 7; ++dia)
            semeiaHandling20(c, dia, 150);
    });
    cresce(c, 10000);
}

qv::db::Connection& banco() { return bancoDoBench.abre(QStringLiteral("locacao"), semeia); }

[[maybe_unused]] const bool bases = qv::bench::registraInsercoesDeBase(banco);

// A unit the rental desk hands out now: a genset with its reference and open visit, on a contract of
// its own every ten units (so one save in ten queues the month), a coupled container that has left, and
// the truck's 'LOC' pre-registration. Written outside the time measured.
struct UnidadeParaLocacao {
    QString numero, referencia, contrato, acoplado;
    qint64 crunId = 0, precadId = 0;
    qint64 acopladoCrunId = 0;   // the coupled unit's visit, as the screen's check of its box finds it
};

UnidadeParaLocacao preparaLocacao(qv::db::Connection& c, int i)
{
    UnidadeParaLocacao u;
    const QString dez = QStringLiteral("LOCU%1").arg(i, 6, 10, QLatin1Char('0'));
    u.numero = dez + QString::number(qv::DigitoCntr(dez));
    u.referencia = QStringLiteral("L%1").arg(i);
    u.contrato = QStringLiteral("CL%1").arg((i - 1) / kPorContrato + 1);
    const QString adez = QStringLiteral("ACPU%1").arg(i, 6, 10, QLatin1Char('0'));
    u.acoplado = adez + QString::number(qv::DigitoCntr(adez));
    c.transaction([&] {
        const qint64 cntr = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA, CNTR_REF) VALUES (?, ?, 2200, ?) "
                                                    "RETURNING CNTR_ID"),
                                     {u.numero, kTipoGen, u.referencia})
                                .toLongLong();
        u.crunId = c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, DEPOT_ID, DATA_IN) "
                                           "VALUES (?, ?, 'F', 7, ?, ?, ?) RETURNING CRUN_ID"),
                            {u.numero, cntr, kLinha, kDeposito, QDateTime(QDate(2025, 3, 10), QTime(8, 0))})
                       .toLongLong();
        const qint64 acp = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA) VALUES (?, ?, 2200) RETURNING CNTR_ID"),
                                    {u.acoplado, kTipo})
                               .toLongLong();
        c.exec(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ACTVY_ID_OUT, ARM_ID, DEPOT_ID, DATA_IN) "
                              "VALUES (?, ?, 'T', 1, 12, ?, ?, ?)"),
               {u.acoplado, acp, kLinha, kDeposito, QDateTime(QDate(2025, 3, 9), QTime(8, 0))});
        qint64 ctt = c.scalar(QStringLiteral("SELECT CTT_ID FROM CONTRATO WHERE CTT_CONTRATO = ?"), {u.contrato}).toLongLong();
        if (ctt <= 0)
            ctt = c.scalar(QStringLiteral("INSERT INTO CONTRATO (CTT_CONTRATO, CTT_DT_INICIO, CTT_DT_FIM, CLIENTE_ID, ARM_ID, FIL_ID) "
                                          "VALUES (?, ?, ?, ?, ?, ?) RETURNING CTT_ID"),
                           {u.contrato, QDate(2025, 1, 1), QDate(2030, 12, 31), kCliente, kLinha, kFilial})
                      .toLongLong();
        c.exec(QStringLiteral("INSERT INTO CONTRATO_ITEM (CTT_ID, CNTR_ID, CTI_DEVOLVIDO) VALUES (?, ?, 'S')"), {ctt, cntr});
        u.precadId = c.scalar(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, TRANSP_ID, DEPOT_ID, "
                                             "PRECAD_PLACA, PRECAD_RG) VALUES ('LOC', 'F', ?, ?, ?, ?, ?) RETURNING PRECAD_ID"),
                              {QDateTime(QDate(2025, 3, 11), QTime(7, 0)), kTransp, kDeposito, kPlaca, kCpf})
                         .toLongLong();
    });
    // The coupled unit's box is checked when the clerk leaves it, before Gravar: the save links the
    // visit that check accepted.
    if (const auto v = qv::dados::visitaDoAcoplado(c, u.acoplado))
        u.acopladoCrunId = v->crunId;
    return u;
}

// A release as Gravar runs it once the screen has loaded the unit, through the save pipeline.
void GravaLocacao(benchmark::State& st)
{
    auto& c = banco();
    static int i = 0;   // a unit of its own for every save, across the runs
    for (auto _ : st) {
        st.PauseTiming();
        const UnidadeParaLocacao u = preparaLocacao(c, ++i);
        st.ResumeTiming();
        qv::dados::LiberacaoLocacao l;
        qv::dados::LocacaoLiberada g;
        const bool ok = qv::Gravacao(nullptr)
                            .conexao(c)
                            .verifica([&] {
                                if (!qv::ValidaCPF(kCpf) || !qv::ValidaPlaca(kPlaca))
                                    return false;
                                l.numero = u.numero;
                                l.crunId = u.crunId;
                                l.saida = QDateTime(QDate(2025, 3, 12), QTime(10, 0));
                                l.tamanho = QStringLiteral("20");
                                l.armId = kLinha;
                                l.transpId = kTransp;
                                l.placa = kPlaca;
                                l.cpf = kCpf;
                                l.motorista = QStringLiteral("JOSE DA SILVA");
                                l.lacrePorta = QStringLiteral("LT-1000");
                                l.contrato = u.contrato;
                                l.precadId = u.precadId;
                                l.genset = true;
                                l.oleo = qv::dados::numeroDoGenset(QStringLiteral("12,5"));
                                l.horimetro = 1500;
                                l.acoplado = u.acoplado;
                                l.acopladoCrunId = u.acopladoCrunId;
                                l.usuario = QStringLiteral("CLERK");
                                return l.saida <= c.agoraServidor();
                            })
                            .grava([&](qv::db::Connection& con) { g = qv::dados::gravaLiberacaoLocacao(con, l); })
                            .aoFim([&](qv::db::Connection& con) { g.intercambio = qv::dados::numeraLiberacaoLocacao(con, g); })
                            .executa();
        if (!ok || !g.nova || g.intercambio <= 0 || g.acopladoCrunId <= 0) {
            st.SkipWithError("gravação recusada");
            break;
        }
    }
}
BENCHMARK(GravaLocacao)->Unit(benchmark::kMicrosecond);

// The baseline of the reads: one visit read by its key.
void LeituraPontual(benchmark::State& st)
{
    auto& c = banco();
    const qint64 maior = c.scalar(QStringLiteral("SELECT MAX(CRUN_ID) FROM CNTR_RUN")).toLongLong();
    static qint64 i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(c.scalar(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_ID = ?"), {(++i % maior) + 1}));
}
BENCHMARK(LeituraPontual)->Unit(benchmark::kMicrosecond);

// The unit check's reads of a unit typed by its reference: its newest visit with its rows, and its
// open contract item.
void ConsultaPorReferencia(benchmark::State& st)
{
    auto& c = banco();
    static int i = 0;
    for (auto _ : st) {
        const QString ref = QStringLiteral("R%1").arg((++i % historia) + 1);
        const auto e = qv::dados::equipamentoDaLocacao(c, ref);
        if (!e) {
            st.SkipWithError("unidade não encontrada");
            break;
        }
        benchmark::DoNotOptimize(qv::dados::contratoAbertoDaUnidade(c, e->cntrId));
    }
}
BENCHMARK(ConsultaPorReferencia)->Unit(benchmark::kMicrosecond);

// The same figures after the history has grown ten times.
void Crescimento(benchmark::State& st)
{
    auto& c = banco();
    for (auto _ : st)
        cresce(c, historia * 10);
}
BENCHMARK(Crescimento)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(GravaLocacao)->Name("GravaLocacao/Crescido")->Unit(benchmark::kMicrosecond);
BENCHMARK(LeituraPontual)->Name("LeituraPontual/Crescido")->Unit(benchmark::kMicrosecond);
BENCHMARK(ConsultaPorReferencia)->Name("ConsultaPorReferencia/Crescido")->Unit(benchmark::kMicrosecond);

class ComRazoes : public qv::bench::RelatorioComTempos {
public:
    void imprimeRazoes() const override
    {
        const char* motor = qv::bench::nomeDoMotorDoBench();
        std::printf("\n");
        for (const char* fase : {"", "/Crescido"}) {
            const auto t = [&](const char* nome, const char* sufixo) {
                const auto it = tempos_.find(std::string(nome) + sufixo);
                return it == tempos_.end() ? 0.0 : it->second;
            };
            const char* rotulo = *fase ? "história x10" : "história";
            // The bare visit row is measured once, at the base size.
            if (t("InsercaoDeVisita", "") > 0)
                std::printf("%s (%s): gravação da liberação de locação / inserção de uma visita com commit = %.2f (meta: até 3)\n", motor,
                            rotulo, t("GravaLocacao", fase) / t("InsercaoDeVisita", ""));
            if (t("LeituraPontual", fase) > 0)
                std::printf("%s (%s): consulta por referência (2 leituras) / leitura pontual = %.2f (%.2f por leitura)\n", motor, rotulo,
                            t("ConsultaPorReferencia", fase) / t("LeituraPontual", fase),
                            t("ConsultaPorReferencia", fase) / t("LeituraPontual", fase) / 2);
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    ComRazoes relatorio;
    return qv::bench::executa(argc, argv, relatorio, bancoDoBench);
}
