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

#include "common/Banco.h"
#include "common/Gravacao.h"
#include "common/Prompt.h"
#include "common/Validadores.h"
#include "gate/dados/DevolucaoImportacao.h"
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
constexpr int kCliente = 40;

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
    conexao = bancos->abre(QStringLiteral("devolucao_importacao"));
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
        c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (?, 'IMP', 'IMPORTADORA')"), {kCliente});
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

// The console report, keeping each run's time to print the save's time over the bare insert's.
class ComRazoes : public qv::bench::RelatorioComTempos {
public:
    void imprimeRazoes() const
    {
        const char* motor = qv::bench::nomeDoMotorDoBench();
        const auto visita = tempos_.find("InsercaoDeVisita");
        const auto simples = tempos_.find("InsercaoSimples");
        std::printf("\n");
        for (const auto& [figura, nome] : {std::pair{"DevolucaoImportacao", "devolução de importação"}}) {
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
