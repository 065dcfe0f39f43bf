// One instruction on a list of containers: the save of a list of 10,000 units against one of 1,000 (the
// baseline, in the same run), and the reading of a workbook of 10,000 rows against one of 1,000. Half of
// each list are units in the depot with an open instruction (the text is added to it), half are units
// the register does not know (registered by the save). The whole list is one transaction: each
// iteration runs it and rolls it back, so every run starts from the same rows. A unit costs the same in
// a long list as in a short one, so each pair's ratio should stay near 10. Set QUORVEL_BENCH_PG to
// measure on a PostgreSQL server instead of the embedded engine.
#include "common/Banco.h"
#include "planning/ListaDeContainers.h"
#include "planning/dados/Instrucoes.h"
#include "platform/db/Migrations.h"
#include "platform/workbook/NovaPlanilha.h"
#include "common/Validadores.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "comum/BancoTemporario.h"
#include "comum/Tempos.h"
#include "platform/relogio/FusoHorario.h"

#include <cstdio>
#include <map>

namespace {

constexpr int kMaior = 10000;

qv::bench::BancoDoBench bancoDoBench;
qint64 armador = 0, tipoInstrucao = 0;

QString numero(const QString& prefixo, int serie)
{
    const QString dez = prefixo + QStringLiteral("%1").arg(serie, 6, 10, QLatin1Char('0'));
    return dez + QString::number(qv::DigitoCntr(dez));
}

// Units in the depot with an open instruction, "MSCU"; units nobody registered, "ABCU".
QString unidade(int i)
{
    return i % 2 == 0 ? numero(QStringLiteral("MSCU"), i / 2) : numero(QStringLiteral("ABCU"), i / 2);
}

// The units and their instructions, written before anything is measured.
void semeia(qv::db::Connection& c)
{
    c.transaction([&] {
        c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TIPO) VALUES ('22G1', 'DRY 20', 'S'), ('45R1', 'REEFER 40', 'R')"));
        armador = c.scalar(QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_ATIVO) VALUES ('MSC', 'MSC', 'T') RETURNING ARM_ID")).toLongLong();
        tipoInstrucao = c.scalar(QStringLiteral("INSERT INTO TYPE_INSTRUCAO (TYPE_INS_CODE, TYPE_INS_NOME) VALUES ('AVA', 'AVARIA') "
                                                "RETURNING TYPE_INS_ID")).toLongLong();
        const qint64 tipo = c.scalar(QStringLiteral("SELECT TYPE_ID FROM CNTR_TYPE WHERE TYPE_CODE = '22G1'")).toLongLong();
        for (int i = 0; i < kMaior; i += 2) {
            const QString n = unidade(i);
            const qint64 cntr = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA) VALUES (?, ?, 2200) "
                                                        "RETURNING CNTR_ID"),
                                         {n, tipo})
                                    .toLongLong();
            const qint64 crun = c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED) VALUES (?, ?, 'F') "
                                                        "RETURNING CRUN_ID"),
                                         {n, cntr})
                                    .toLongLong();
            c.exec(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, CRUN_ID, TYPE_INS_ID, INST_TEXTO, INST_ATIVO, INST_COMPLETED) "
                                  "VALUES (?, ?, ?, 'ANTERIOR', 'T', 'F')"),
                   {cntr, crun, tipoInstrucao});
        }
    });
    c.execRaw(QStringLiteral("ANALYZE"));
}

qv::db::Connection& banco() { return bancoDoBench.abre(QStringLiteral("instrucoes"), semeia); }

void GravaLista(benchmark::State& st)
{
    qv::db::Connection& c = banco();
    const int n = int(st.range(0));
    QList<qv::dados::UnidadeDaLista> unidades;
    for (int i = 0; i < n; ++i)
        unidades.append({unidade(i), i % 3 ? QStringLiteral("22G1") : QStringLiteral("45R1"), 0.0});
    const qv::dados::InstrucaoMultipla instrucao{armador, tipoInstrucao, QDate(2025, 6, 30), true,
                                                 QStringLiteral("Liberar só após vistoria"), QStringLiteral("BENCH")};
    for (auto _ : st) {
        c.begin();
        const qv::dados::ResumoMultipla r = qv::dados::gravaInstrucaoMultipla(c, instrucao, unidades);
        benchmark::DoNotOptimize(r.unidades);
        st.PauseTiming();
        c.rollback();
        st.ResumeTiming();
    }
    st.SetItemsProcessed(st.iterations() * n);
}
BENCHMARK(GravaLista)->Arg(1000)->Arg(kMaior)->Unit(benchmark::kMillisecond);

QString planilha(int linhas)
{
    banco();
    const QString caminho = bancoDoBench.caminho(QStringLiteral("lista_%1.xlsx").arg(linhas));
    if (!QFile::exists(caminho)) {
        qv::planilha::Pasta p(caminho);
        qv::planilha::Folha& f = p.novaFolha(QStringLiteral("Lista"));
        for (int i = 0; i < linhas; ++i) {
            f.escreve(i + 1, 1, unidade(i));
            f.escreve(i + 1, 2, i % 3 ? QStringLiteral("22G1") : QStringLiteral("45R1"));
        }
        p.fecha();
    }
    return caminho;
}

void LePlanilha(benchmark::State& st)
{
    const QString caminho = planilha(int(st.range(0)));
    qv::db::Connection& c = banco();
    for (auto _ : st) {
        const qv::plan::LeituraDaPlanilha l = qv::plan::leListaDeContainers(c, caminho, kMaior);
        benchmark::DoNotOptimize(l.aceitos.size());
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}
BENCHMARK(LePlanilha)->Arg(1000)->Arg(kMaior)->Unit(benchmark::kMillisecond);

// The console report, with the large / small ratio of each pair at the end.
class ComRazoes : public qv::bench::RelatorioComTempos {
public:
    void imprimeRazoes() const override
    {
        const char* motor = qv::bench::nomeDoMotorDoBench();
        std::printf("\n%s: %d unidades / 1000 unidades (tempo real; linear = 10)\n", motor, kMaior);
        for (const auto& [nome, tempo] : tempos_) {
            const std::string familia = nome.substr(0, nome.rfind('/'));
            if (nome != familia + "/" + std::to_string(kMaior))
                continue;
            const auto base = tempos_.find(familia + "/1000");
            if (base != tempos_.end() && base->second > 0)
                std::printf("  %-16s %6.2f\n", familia.c_str(), tempo / base->second);
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    qv::relogio::acompanhaFusoDoSistema();   // as the program does
    benchmark::Initialize(&argc, argv);
    ComRazoes relatorio;
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    relatorio.imprimeRazoes();
    benchmark::Shutdown();
    bancoDoBench.encerra();
    return 0;
}
