// A report of 1,000,000 rows exported to a workbook and to PDF, against a 100,000-row baseline of the
// same report in the same run: time, rows per second and peak memory of each export. Rows stream from
// the query into the constant-memory workbook writer and onto PDF pages one page at a time, so the
// peak memory of the large run should stay close to the baseline's. The PDF runs also report
// "vezes_planilha": their time over the workbook's of the same rows in this run (the PDF should stay
// within about five times the workbook).
//
// Peak memory is the process's resident high-water mark (VmHWM), reset before each export through
// /proc/self/clear_refs; "memoria_extra_MB" is that peak minus the resident size just before the export.

#include "platform/db/Connection.h"
#include "platform/report/Desenho.h"
#include "platform/report/Execucao.h"
#include "platform/report/Planilha.h"
#include "platform/relogio/FusoHorario.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace qv;

const char* kDefinicao = R"j({
  "titulo": "Movimento de containers (benchmark)",
  "orientacao": "paisagem",
  "fonte": {"tabela": "REL_BENCH", "juncoes": [{"tabela": "REL_BENCH_ARM", "alias": "ARMADOR", "tipo": "esquerda",
                                               "em": "{ARMADOR.ARM_ID} = {REL_BENCH.ARM_ID}"}]},
  "campos": {"REL_BENCH": {"ID": "numero", "CNTR": "texto", "TIPO": "texto", "ARM_ID": "numero", "DATA_IN": "datahora",
                           "VALOR": "numero", "OBS": "texto"},
             "ARMADOR": {"ARM_ID": "numero", "ARM_NOME": "texto"}},
  "formulas": {"Empresa": "texto", "DtInicial": "texto", "DtFinal": "texto", "Deposito": "texto"},
  "colunas": [
    {"titulo": "Container", "valor": "{REL_BENCH.CNTR}", "largura": 16},
    {"titulo": "Tipo", "valor": "{REL_BENCH.TIPO}", "largura": 8},
    {"titulo": "Entrada", "valor": "{REL_BENCH.DATA_IN}", "largura": 16},
    {"titulo": "Valor", "valor": "{REL_BENCH.VALOR}", "formato": "#,##0.00", "largura": 12},
    {"titulo": "Observação", "valor": "{REL_BENCH.OBS}", "largura": 40}
  ],
  "grupos": [{"valor": "{REL_BENCH.ARM_ID}", "titulo": "'Armador: ' + {ARMADOR.ARM_NOME}"}],
  "totais": [{"coluna": "Container", "funcao": "contagem"}, {"coluna": "Valor", "funcao": "soma"}],
  "ordem": ["{REL_BENCH.ID}"]
})j";

constexpr int kLinhas = 1000000;

QTemporaryDir& pasta()
{
    static QTemporaryDir p;
    return p;
}

db::Connection& banco()
{
    static std::unique_ptr<db::Connection> c = [] {
        db::ConnectionSettings s;
        s.engine = db::Engine::SQLite;
        s.arquivo = pasta().filePath(QStringLiteral("bench.db"));
        auto con = db::Connection::open(s);
        con->execRaw(QStringLiteral("CREATE TABLE REL_BENCH_ARM (ARM_ID INTEGER PRIMARY KEY, ARM_NOME VARCHAR(39))"));
        con->execRaw(QStringLiteral("CREATE TABLE REL_BENCH (ID INTEGER PRIMARY KEY, CNTR VARCHAR(11), TIPO VARCHAR(4), ARM_ID INTEGER, "
                                    "DATA_IN TIMESTAMP, VALOR NUMERIC(12,2), OBS VARCHAR(60))"));
        con->execRaw(QStringLiteral("CREATE INDEX IX_REL_BENCH_ARM_ID ON REL_BENCH (ARM_ID, ID)"));
        con->execRaw(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20) "
                                    "INSERT INTO REL_BENCH_ARM SELECT i, 'LINHA DE NAVEGACAO ' || i FROM n"));
        con->execRaw(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                    "INSERT INTO REL_BENCH SELECT i, 'BNCH' || substr('0000000' || i, -7, 7), "
                                    "CASE i % 3 WHEN 0 THEN '22G1' WHEN 1 THEN '45R1' ELSE '42G1' END, 1 + i % 20, "
                                    "datetime('2024-01-01 00:00:00', '+' || (i % 525600) || ' minutes'), (i % 1000) / 10.0, "
                                    "'Observacao da visita numero ' || i FROM n")
                         .arg(kLinhas));
        return con;
    }();
    return *c;
}

qint64 statusKb(const char* campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(campo))
            return l.mid(int(qstrlen(campo))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

bool zeraPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

std::shared_ptr<report::Execucao> execucao(int linhas)
{
    static const report::Definicao def = report::leDefinicao(kDefinicao, QStringLiteral("RelBench"));
    report::Pedido p;
    p.formulas = {QStringLiteral("Empresa = 'DEPOT BENCHMARK'"), QStringLiteral("DtInicial = '01/01/2024'"),
                  QStringLiteral("DtFinal = '31/12/2024'"), QStringLiteral("Deposito='SANTOS'")};
    p.selecao = QStringLiteral("{REL_BENCH.ID} <= %1").arg(linhas);
    return report::Execucao::prepara(def, p, banco());
}

// Seconds of the last workbook export of each row count, for the PDF's ratio.
QHash<int, double>& temposPlanilha()
{
    static QHash<int, double> t;
    return t;
}

template <class Exporta>
void mede(benchmark::State& state, const char* extensao, Exporta exporta)
{
    const int linhas = int(state.range(0));
    auto e = execucao(linhas);
    const QString caminho = pasta().filePath(QStringLiteral("saida_%1.%2").arg(linhas).arg(QLatin1String(extensao)));
    qint64 pico = 0, base = 0, escritas = 0;
    double segundos = 0;
    const bool medePico = zeraPico();
    for (auto _ : state) {
        base = statusKb("VmRSS:");
        zeraPico();
        QElapsedTimer relogio;
        relogio.start();
        escritas = exporta(*e, caminho);
        segundos = double(relogio.nsecsElapsed()) / 1e9;
        pico = statusKb("VmHWM:");
    }
    if (qstrcmp(extensao, "xlsx") == 0)
        temposPlanilha().insert(linhas, segundos);
    else if (temposPlanilha().value(linhas) > 0)
        state.counters["vezes_planilha"] = segundos / temposPlanilha().value(linhas);
    if (escritas != linhas)
        state.SkipWithError("o relatório não escreveu todas as linhas");
    state.SetItemsProcessed(state.iterations() * linhas);
    state.counters["linhas"] = double(linhas);
    state.counters["arquivo_MB"] = double(QFileInfo(caminho).size()) / (1024.0 * 1024.0);
    if (medePico) {
        state.counters["pico_memoria_MB"] = double(pico) / 1024.0;
        state.counters["memoria_extra_MB"] = double(pico - base) / 1024.0;
    }
    QFile::remove(caminho);
}

void BM_RelatorioXlsx(benchmark::State& state)
{
    mede(state, "xlsx", [](const report::Execucao& e, const QString& c) { return report::exportaPlanilha(e, c); });
}

void BM_RelatorioPdf(benchmark::State& state)
{
    mede(state, "pdf", [](const report::Execucao& e, const QString& c) { return report::geraPdf(e, c); });
}

BENCHMARK(BM_RelatorioXlsx)->Arg(100000)->Arg(kLinhas)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_RelatorioPdf)->Arg(100000)->Arg(kLinhas)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);   // fonts for the PDF pages
    qv::relogio::acompanhaFusoDoSistema();   // as the program does
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    banco();   // the million rows are made before the first measure
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
