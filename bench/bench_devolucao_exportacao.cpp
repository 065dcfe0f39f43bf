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

#include "common/Banco.h"
#include "common/Gravacao.h"
#include "common/Prompt.h"
#include "common/Validadores.h"
#include "gate/dados/DevolucaoExportacao.h"
#include "gate/dados/Visitas.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include "comum/BancoTemporario.h"
#include "comum/Tempos.h"

#include <cstdio>

namespace {

qv::bench::BancosTemporarios* bancos = nullptr;
std::unique_ptr<qv::db::Connection> conexao;

constexpr int kDeposito = 1, kLinha = 3, kNavio = 30, kTransp = 10, kTipo = 501, kCliente = 40;
const QString kCpf = QStringLiteral("12345678909");
const QString kPlaca = QStringLiteral("ABC1D23");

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
    conexao = bancos->abre(QStringLiteral("devexp"));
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
        c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (?, 'EXP01', 'EXPORTADORA')"), {kCliente});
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

// One bare visit row (the table every gate movement writes, with its many indexes), in a transaction of
// its own.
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

class ComRazoes : public qv::bench::RelatorioComTempos {
public:
    void imprimeRazoes() const
    {
        const char* motor = qv::bench::nomeDoMotorDoBench();
        const auto visita = tempos_.find("InsercaoDeVisita");
        const auto simples = tempos_.find("InsercaoSimples");
        const auto gravacao = tempos_.find("DevolucaoExportacao");
        std::printf("\n");
        if (gravacao == tempos_.end())
            return;
        if (visita != tempos_.end() && visita->second > 0)
            std::printf("%s: gravação da devolução de exportação / inserção de uma visita com commit = %.2f (meta: até 3)\n", motor,
                        gravacao->second / visita->second);
        if (simples != tempos_.end() && simples->second > 0)
            std::printf("%s: gravação da devolução de exportação / inserção simples com commit = %.2f\n", motor,
                        gravacao->second / simples->second);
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
