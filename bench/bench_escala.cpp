// The screens at the size of a real depot operator: every figure is measured on a database that
// quorvel-escala filled (20 depots, 200,000 containers, 2,000,000 visits, 5,000,000 log rows, ...), and
// printed at the end over a baseline measured in the same run on the same engine: a bare indexed point
// look-up (one visit read by its key) for the finders and look-ups, a bare single-row insert with its
// commit for the saves, and for each list (the self-refreshing lists, the seal box lists, the stock
// board) and report the bare read of its own rows. docs/performance.md tells how to run it and holds the
// latest figures.
//
// Which database:
//   QUORVEL_ESCALA_PG="host=... dbname=... user=... password=..."  a generated PostgreSQL database
//   QUORVEL_ESCALA_SQLITE=/path/escala.db                           a generated SQLite file
//   neither: a small operator is generated for the run (QUORVEL_ESCALA_FATOR of the full size, 0.001 by
//   default) in a temporary SQLite file, or in a schema of its own on the server QUORVEL_BENCH_PG names.
// The saves add rows (the baseline's scratch table is dropped at the end; the interchange counter moves
// on, as real saves move it).
#include "admin/FormulariosAdmin.h"
#include "admin/dados/ConsultaLog.h"
#include "common/Banco.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/dados/Configuracao.h"
#include "common/dados/Depositos.h"
#include "common/dados/Usuarios.h"
#include "containers/FormulariosContainers.h"
#include "containers/dados/Containers.h"
#include "containers/dados/ExclusaoMovimento.h"
#include "common/Validadores.h"
#include "gate/consulta/dados/ConsultaCntr.h"
#include "gate/consulta/dados/Tracking.h"
#include "planning/dados/Instrucoes.h"
#include "gate/dados/Fotos.h"
#include "gate/dados/SaidaExportacao.h"
#include "gate/dados/Descarga.h"
#include "gate/manutencao/dados/Manutencao.h"
#include "gate/manutencao/dados/ManutencaoSaida.h"
#include "gate/dados/PreCadastroEdicao.h"
#include "gate/dados/PreCadastros.h"
#include "containers/regras/AutorizacaoPreCad.h"
#include "pregate/dados/AutorizacaoRecebimento.h"
#include "pregate/dados/PreCadastrosRecebimento.h"
#include "pregate/dados/PreEstimativas.h"
#include "pregate/dados/RecusasDevolucao.h"
#include "pregate/frmPreCadReceb.h"
#include "escala/Gerador.h"
#include "comum/BancoTemporario.h"
#include "planning/Planejamento.h"
#include "planning/dados/Bookings.h"
#include "planning/dados/Leasing.h"
#include "planning/dados/Schedules.h"
#include "platform/db/Migrations.h"
#include "platform/report/Execucao.h"
#include "shell/Relatorio.h"
#include "registers/Cadastros.h"
#include "repair/dados/AdministracaoEstimativa.h"
#include "repair/BlocoUnidadeEstimativa.h"
#include "repair/dados/EstimativaTela.h"
#include "repair/dados/ItensEstimativa.h"
#include "repair/dados/Oficina.h"
#include "repair/dados/Reefer.h"
#include "repair/dados/VisitaReparo.h"
#include "repair/dados/VistoriaOk.h"
#include "reports/FormulariosRelatorios.h"
#include "platform/report/Definicao.h"
#include "reports/planilhas/MovimentoDiario.h"
#include "common/GradeQuadro.h"
#include "reports/stock/dados/Estoque.h"
#include "reports/stock/frmStatus.h"
#include "seals/dados/Lacres.h"
#include "shell/Formularios.h"
#include "shell/Login.h"
#include "shell/Sessao.h"
#include "shell/frmLogin.h"
#include "shell/frmPrincipal.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include "comum/Tempos.h"

#include "reports/dados/PlanilhasEstimativa.h"
#include "reports/planilhas/ConfirmacaoReparos.h"
#include "reports/planilhas/PlanilhaEstimativa.h"
#include "platform/relogio/FusoHorario.h"

#include <xlsxwriter.h>

// The bare reads go through the engines' own interfaces, on the connection's own session.
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlRecord>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <chrono>

#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace {

using namespace qv;

// ---------------------------------------------------------------------------------------------------
// The database under test
// ---------------------------------------------------------------------------------------------------

struct Banco {
    db::ConnectionSettings parametros;
    std::unique_ptr<db::Connection> conexao;
    QString esquemaTemporario;   // a schema made for the run (dropped at the end)
    std::unique_ptr<QTemporaryDir> pasta;
    QString descricao;
};

Banco& banco()
{
    static Banco b;
    return b;
}

QString ambiente(const char* nome)
{
    return QString::fromLocal8Bit(qgetenv(nome)).trimmed();
}

void preparaBanco()
{
    Banco& b = banco();
    const QString pg = ambiente("QUORVEL_ESCALA_PG");
    const QString lite = ambiente("QUORVEL_ESCALA_SQLITE");
    if (!pg.isEmpty()) {
        b.parametros = db::parametrosPostgres(pg);
    } else if (!lite.isEmpty()) {
        b.parametros.engine = db::Engine::SQLite;
        b.parametros.arquivo = lite;
    } else {
        // A small operator made for this run.
        bool ok = false;
        double fator = ambiente("QUORVEL_ESCALA_FATOR").toDouble(&ok);
        if (!ok || fator <= 0)
            fator = 0.001;
        const QString servidor = ambiente("QUORVEL_BENCH_PG");
        if (servidor.isEmpty()) {
            b.pasta = std::make_unique<QTemporaryDir>();
            b.parametros.engine = db::Engine::SQLite;
            b.parametros.arquivo = b.pasta->filePath(QStringLiteral("escala.db"));
        } else {
            b.parametros = db::parametrosPostgres(servidor);
            b.esquemaTemporario = QStringLiteral("bench_escala_%1").arg(QCoreApplication::applicationPid());
            bench::criaEsquemaDoBench(b.parametros, b.esquemaTemporario);
            b.parametros.esquema = b.esquemaTemporario;
        }
        auto c = db::Connection::open(b.parametros);
        db::aplicaMigracoes(*c, db::migracoesEmbutidas());
        escala::Opcoes o;
        o.tamanho = escala::Tamanho::escalado(fator);
        escala::geraOperador(*c, o);
        escala::atualizaEstatisticas(*c);
    }
    b.conexao = db::Connection::open(b.parametros);
    db::Connection& c = *b.conexao;
    b.descricao = QStringLiteral("%1, %2 visitas, %3 containers, %4 linhas de log")
                      .arg(c.engine() == db::Engine::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL"))
                      .arg(c.scalar(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")).toLongLong())
                      .arg(c.scalar(QStringLiteral("SELECT COUNT(*) FROM CONTAINER")).toLongLong())
                      .arg(c.scalar(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")).toLongLong());
    // The baseline's scratch table: one key, one text, nothing else.
    c.execRaw(QStringLiteral("DROP TABLE IF EXISTS QV_BENCH_BASE"));
    c.execRaw(QStringLiteral("CREATE TABLE QV_BENCH_BASE (ID INTEGER NOT NULL PRIMARY KEY, TEXTO VARCHAR(50))"));
    usaBanco(&c);
}

void encerraBanco()
{
    Banco& b = banco();
    usaBanco(nullptr);
    if (b.conexao) {
        try {
            b.conexao->execRaw(QStringLiteral("DROP TABLE IF EXISTS QV_BENCH_BASE"));
        } catch (...) {
        }
    }
    b.conexao.reset();
    if (!b.esquemaTemporario.isEmpty()) {
        db::ConnectionSettings s = b.parametros;
        s.esquema.clear();
        db::Connection::open(s)->execRaw(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(b.esquemaTemporario));
    }
    b.pasta.reset();
}

db::Connection& c()
{
    return *banco().conexao;
}

// Messages are counted, never shown.
class PromptMudo : public Prompt {
public:
    void mostra(Icone, const QString&, const QString&) override { ++mensagens; }
    bool pergunta(const QString&, const QString&, bool padraoSim) override
    {
        ++mensagens;
        return padraoSim;
    }
    int mensagens = 0;
};
PromptMudo& mudo()
{
    static PromptMudo p;
    return p;
}

// Values drawn once, so that every iteration reads a row that exists.
struct Amostras {
    std::vector<qint64> visitas;          // CRUN_ID
    std::vector<QString> containers;      // numbers with several visits
    std::vector<QString> clientes;        // codes of active clients
    QStringList prefixosNome;             // beginnings of client names
    qint64 maiorVisita = 0;
};
Amostras& amostras()
{
    static Amostras a;
    if (!a.visitas.empty())
        return a;
    a.maiorVisita = c().scalar(QStringLiteral("SELECT MAX(CRUN_ID) FROM CNTR_RUN")).toLongLong();
    for (int i = 1; i <= 997; ++i)
        a.visitas.push_back(1 + (qint64(i) * 7919 * 104729) % std::max<qint64>(1, a.maiorVisita));
    db::Leitor l = c().le(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_ID IN (%1)")
                              .arg(QStringLiteral("?,").repeated(99) + QStringLiteral("?")),
                          [&] {
                              QVariantList v;
                              for (int i = 0; i < 100; ++i)
                                  v << a.visitas[std::size_t(i)];
                              return v;
                          }());
    while (l.proxima())
        a.containers.push_back(l.texto(QStringLiteral("CRUN_NUMERO")).trimmed());
    db::Leitor k = c().le(QStringLiteral("SELECT CLIENTE_CODE, CLIENTE_NOME FROM CLIENTES WHERE CLIENTE_ATIVO IS NULL AND CLIENTE_ID % 97 = 0"));
    while (k.proxima()) {
        a.clientes.push_back(k.texto(QStringLiteral("CLIENTE_CODE")).trimmed());
        if (a.prefixosNome.size() < 50)
            a.prefixosNome << k.texto(QStringLiteral("CLIENTE_NOME")).left(12);
    }
    if (a.clientes.empty())
        a.clientes.push_back(QStringLiteral("C0000001"));
    if (a.prefixosNome.isEmpty())
        a.prefixosNome << QStringLiteral("ATLANTICO");
    // The baseline reads warm pages, as a look-up the depot repeats all day does.
    for (const qint64 id : a.visitas)
        c().scalar(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_ID = ?"), {id});
    return a;
}

// ---------------------------------------------------------------------------------------------------
// Baselines
// ---------------------------------------------------------------------------------------------------

void Base_LeituraPorChave(benchmark::State& st)
{
    const auto& a = amostras();
    std::size_t i = 0;
    for (auto _ : st) {
        const QVariant v = c().scalar(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_ID = ?"), {a.visitas[i++ % a.visitas.size()]});
        benchmark::DoNotOptimize(v);
    }
}

void Base_InsercaoComCommit(benchmark::State& st)
{
    static qint64 id = 0;
    for (auto _ : st) {
        c().transaction([&] { c().exec(QStringLiteral("INSERT INTO QV_BENCH_BASE (ID, TEXTO) VALUES (?, ?)"), {++id, QStringLiteral("BASE")}); });
    }
}

// The stock board's own baseline: a bare count of every open visit of the operator.
void Base_ContagemAbertas(benchmark::State& st)
{
    for (auto _ : st)
        benchmark::DoNotOptimize(c().scalar(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F'")).toLongLong());
}

// ---------------------------------------------------------------------------------------------------
// The lists' own baseline: their rows read bare
// ---------------------------------------------------------------------------------------------------

// A list of a few hundred rows, each with its look-ups, is not one keyed read: its limit is the same
// rows read bare. LeituraCrua runs one statement through the engine's own interface (sqlite3 / libpq)
// on the connection's own session: prepared once, before the timing, then at each run bound, stepped
// through every row and each column's value taken as the engine gives it (SQLite's typed value,
// PostgreSQL's text), with no model, no widget and no conversion. What a list costs over it is the
// program's: its statement's extra work, the driver's conversion of every value, the list's records,
// the model and the painting.
class LeituraCrua {
public:
    // `sql` with "?" markers (none inside quotes), `valores` bound in order: integers as integers,
    // anything else as text.
    LeituraCrua(db::Connection& c, const QString& sql, QVariantList valores) : valores_(std::move(valores))
    {
        const QVariant alca = c.database().driver()->handle();
        if (c.engine() == db::Engine::SQLite) {
            if (!alca.isValid() || qstrcmp(alca.typeName(), "sqlite3*") != 0)
                throw std::runtime_error("a conexão não expõe a sessão SQLite");
            lite_ = *static_cast<sqlite3* const*>(alca.constData());
            sql_ = sql.toUtf8();
            if (sqlite3_prepare_v2(lite_, sql_.constData(), int(sql_.size()), &stmt_, nullptr) != SQLITE_OK)
                throw std::runtime_error(std::string("sqlite3_prepare_v2: ") + sqlite3_errmsg(lite_));
        } else {
            if (!alca.isValid() || (qstrcmp(alca.typeName(), "PGconn*") != 0 && qstrcmp(alca.typeName(), "pg_conn*") != 0))
                throw std::runtime_error("a conexão não expõe a sessão PostgreSQL");
            pg_ = *static_cast<PGconn* const*>(alca.constData());
            QString numerado;
            int n = 0;
            for (const QChar ch : sql)
                numerado += ch == QLatin1Char('?') ? QStringLiteral("$%1").arg(++n) : QString(ch);
            sql_ = numerado.toUtf8();
            static int sequencia = 0;
            nome_ = "qv_crua_" + std::to_string(++sequencia);
            PGresult* r = PQprepare(pg_, nome_.c_str(), sql_.constData(), n, nullptr);
            const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
            PQclear(r);
            if (!ok)
                throw std::runtime_error(std::string("PQprepare: ") + PQerrorMessage(pg_));
            for (const QVariant& v : valores_)
                textos_.push_back(v.toString().toUtf8());
        }
    }
    ~LeituraCrua()
    {
        if (stmt_)
            sqlite3_finalize(stmt_);
        if (pg_)
            PQclear(PQexec(pg_, ("DEALLOCATE " + nome_).c_str()));
    }
    LeituraCrua(const LeituraCrua&) = delete;
    LeituraCrua& operator=(const LeituraCrua&) = delete;

    // One run: the rows it read. `soma` takes a little of every value, so that none is skipped.
    qint64 corre()
    {
        qint64 linhas = 0;
        if (stmt_) {
            sqlite3_reset(stmt_);
            for (int i = 0; i < int(valores_.size()); ++i) {
                const QVariant& v = valores_.at(i);
                if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
                    sqlite3_bind_int64(stmt_, i + 1, v.toLongLong());
                else {
                    const QByteArray t = v.toString().toUtf8();
                    sqlite3_bind_text(stmt_, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                }
            }
            int rc;
            const int colunas = sqlite3_column_count(stmt_);
            while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
                ++linhas;
                for (int k = 0; k < colunas; ++k) {
                    switch (sqlite3_column_type(stmt_, k)) {
                    case SQLITE_INTEGER: soma_ += sqlite3_column_int64(stmt_, k); break;
                    case SQLITE_FLOAT: soma_ += qint64(sqlite3_column_double(stmt_, k)); break;
                    case SQLITE_NULL: break;
                    default: {
                        const unsigned char* t = sqlite3_column_text(stmt_, k);
                        soma_ += sqlite3_column_bytes(stmt_, k) + (t ? t[0] : 0);
                    }
                    }
                }
            }
            sqlite3_reset(stmt_);
            if (rc != SQLITE_DONE)
                throw std::runtime_error(std::string("sqlite3_step: ") + sqlite3_errmsg(lite_));
        } else {
            std::vector<const char*> p;
            for (const QByteArray& t : textos_)
                p.push_back(t.constData());
            PGresult* r = PQexecPrepared(pg_, nome_.c_str(), int(p.size()), p.data(), nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_TUPLES_OK) {
                PQclear(r);
                throw std::runtime_error(std::string("PQexecPrepared: ") + PQerrorMessage(pg_));
            }
            const int n = PQntuples(r), colunas = PQnfields(r);
            for (int i = 0; i < n; ++i)
                for (int k = 0; k < colunas; ++k)
                    if (!PQgetisnull(r, i, k))
                        soma_ += PQgetlength(r, i, k) + PQgetvalue(r, i, k)[0];
            linhas = n;
            PQclear(r);
        }
        benchmark::DoNotOptimize(soma_);
        return linhas;
    }

    // What preparing the statement costs, in milliseconds (the mean of a few preparations, each
    // released at once): what a run pays on top when its statement is prepared again every time.
    double preparoMs()
    {
        constexpr int vezes = 20;
        const auto inicio = std::chrono::steady_clock::now();
        for (int i = 0; i < vezes; ++i) {
            if (stmt_) {
                sqlite3_stmt* s = nullptr;
                sqlite3_prepare_v2(lite_, sql_.constData(), int(sql_.size()), &s, nullptr);
                sqlite3_finalize(s);
            } else {
                PQclear(PQprepare(pg_, "qv_crua_preparo", sql_.constData(), 0, nullptr));
                PQclear(PQexec(pg_, "DEALLOCATE qv_crua_preparo"));
            }
        }
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count() / vezes;
    }

private:
    QVariantList valores_;
    QByteArray sql_;
    sqlite3* lite_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    PGconn* pg_ = nullptr;
    std::string nome_;
    std::vector<QByteArray> textos_;
    qint64 soma_ = 0;
};

// A bare read timed: its rows (counter `linhas`, to compare with the list's) and what its statement's
// preparation costs (counter `preparo_ms`).
void corre(benchmark::State& st, const QString& sql, const QVariantList& valores)
{
    try {
        LeituraCrua leitura(c(), sql, valores);
        qint64 linhas = 0;
        for (auto _ : st)
            linhas = leitura.corre();
        st.counters["linhas"] = double(linhas);
        st.counters["preparo_ms"] = leitura.preparoMs();
    } catch (const std::exception& e) {
        st.SkipWithError(e.what());
    }
}

// Where a list's refresh spends its time, beyond its own rows read bare: the statements the refresh
// sends are caught as the engine receives them (SQLite's trace, every statement with its values;
// libpq's protocol trace on PostgreSQL, every EXECUTE with its values) during one more refresh, then
// each read again on its own, a few times, in two ways: bare (LeituraCrua on SQLite, PQexec on
// PostgreSQL; counter `sql_ms`, their sum, and `preparo_ms`, what preparing them again costs on
// SQLite, where the program prepares every statement at each run) and through Qt's driver as the
// connection runs it, every value read (counter `driver_ms`). The refresh's time over `driver_ms`
// is the program's own work (its records, totals, decisions, model); `driver_ms` over `sql_ms` and
// `preparo_ms`, the driver's conversion of every value. The refresh's other statements (writes,
// transaction control) are counted (`outras`), not replayed.
struct SentencasDaAtualizacao {
    QStringList leituras;   // SQLite: the statements' texts with their values; PostgreSQL: EXECUTE texts
    int outras = 0;
};

int registraSentencaSqlite(unsigned tipo, void* contexto, void* p, void*)
{
    if (tipo != SQLITE_TRACE_STMT)
        return 0;
    auto* r = static_cast<SentencasDaAtualizacao*>(contexto);
    char* texto = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(p));
    if (!texto)
        return 0;
    const QString t = QString::fromUtf8(texto).trimmed();
    sqlite3_free(texto);
    if (t.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) || t.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive))
        r->leituras << t;
    else
        ++r->outras;
    return 0;
}

SentencasDaAtualizacao sentencasDe(const std::function<void()>& atualiza)
{
    SentencasDaAtualizacao r;
    const QVariant alca = c().database().driver()->handle();
    if (c().engine() == db::Engine::SQLite) {
        sqlite3* lite = *static_cast<sqlite3* const*>(alca.constData());
        sqlite3_trace_v2(lite, SQLITE_TRACE_STMT, registraSentencaSqlite, &r);
        try {
            atualiza();
        } catch (...) {
            sqlite3_trace_v2(lite, 0, nullptr, nullptr);
            throw;
        }
        sqlite3_trace_v2(lite, 0, nullptr, nullptr);
        return r;
    }
    PGconn* pg = *static_cast<PGconn* const*>(alca.constData());
    char* buffer = nullptr;
    size_t tamanho = 0;
    FILE* saida = open_memstream(&buffer, &tamanho);
    PQtrace(pg, saida);
    try {
        atualiza();
    } catch (...) {
        PQuntrace(pg);
        std::fclose(saida);
        std::free(buffer);
        throw;
    }
    PQuntrace(pg);
    std::fclose(saida);
    // The frontend's simple queries: "F <length> Query "<text>"", the text's bytes as sent (the length
    // counts itself and the text's closing zero), so a text of several lines is read whole.
    const QByteArray trilha(buffer, qsizetype(tamanho));
    std::free(buffer);
    static const QByteArray marca("\tF\t");
    for (qsizetype i = trilha.indexOf(marca); i >= 0; i = trilha.indexOf(marca, i + 1)) {
        const qsizetype fimDoTamanho = trilha.indexOf('\t', i + marca.size());
        if (fimDoTamanho < 0)
            break;
        const int tamanhoDaMensagem = trilha.mid(i + marca.size(), fimDoTamanho - i - marca.size()).toInt();
        static const QByteArray consulta("\tQuery\t \"");
        if (trilha.mid(fimDoTamanho, consulta.size()) != consulta || tamanhoDaMensagem < 5)
            continue;
        const QByteArray t = trilha.mid(fimDoTamanho + consulta.size(), tamanhoDaMensagem - 5);
        const QString texto = QString::fromUtf8(t).trimmed();
        if (!texto.startsWith(QLatin1String("EXECUTE "))) {
            if (!texto.startsWith(QLatin1String("PREPARE ")) && !texto.startsWith(QLatin1String("DEALLOCATE")))
                ++r.outras;
            continue;
        }
        // A read only: what the named statement was prepared as.
        const QString nome = texto.mid(8).section(QLatin1Char(' '), 0, 0);
        const QString preparada = c().scalar(QStringLiteral("SELECT statement FROM pg_prepared_statements WHERE name = ?"), {nome}).toString();
        static const QRegularExpression leitura(QStringLiteral("^PREPARE \\S+ AS\\s+(SELECT|WITH)\\b"), QRegularExpression::CaseInsensitiveOption);
        if (leitura.match(preparada).hasMatch())
            r.leituras << texto;
        else
            ++r.outras;
    }
    return r;
}

void decompoe(benchmark::State& st, const std::function<void()>& atualiza)
{
    try {
        const SentencasDaAtualizacao s = sentencasDe(atualiza);
        constexpr int vezes = 10;
        double crua = 0, preparo = 0, driver = 0;
        const auto relogio = [] { return std::chrono::steady_clock::now(); };
        const auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
        PGconn* pg = c().engine() == db::Engine::PostgreSQL
                         ? *static_cast<PGconn* const*>(c().database().driver()->handle().constData())
                         : nullptr;
        for (const QString& texto : s.leituras) {
            if (pg) {
                const QByteArray t = texto.toUtf8();
                const auto inicio = relogio();
                for (int i = 0; i < vezes; ++i) {
                    PGresult* r = PQexec(pg, t.constData());
                    qint64 soma = 0;
                    for (int l = 0; l < PQntuples(r); ++l)
                        for (int k = 0; k < PQnfields(r); ++k)
                            soma += PQgetlength(r, l, k);
                    benchmark::DoNotOptimize(soma);
                    PQclear(r);
                }
                crua += ms(relogio() - inicio) / vezes;
            } else {
                LeituraCrua l(c(), texto, {});
                const auto inicio = relogio();
                for (int i = 0; i < vezes; ++i)
                    l.corre();
                crua += ms(relogio() - inicio) / vezes;
                preparo += l.preparoMs();
            }
            // Through the driver as the connection runs it: prepared at each run on SQLite, the
            // EXECUTE of the session's statement on PostgreSQL.
            const auto inicio = relogio();
            for (int i = 0; i < vezes; ++i) {
                QSqlQuery q = pg ? QSqlQuery(c().database()) : c().exec(texto);
                if (pg) {
                    q.setForwardOnly(true);
                    q.exec(texto);
                }
                const int colunas = q.record().count();
                while (q.next())
                    for (int k = 0; k < colunas; ++k)
                        benchmark::DoNotOptimize(q.value(k));
            }
            driver += ms(relogio() - inicio) / vezes;
        }
        st.counters["sentencas"] = double(s.leituras.size());
        st.counters["outras"] = double(s.outras);
        st.counters["sql_ms"] = crua;
        if (!pg)
            st.counters["preparo_ms"] = preparo;
        st.counters["driver_ms"] = driver;
    } catch (const std::exception& e) {
        // The breakdown is an aid: a failure of its own leaves the figure as measured.
        std::fprintf(stderr, "decomposição: %s\n", e.what());
    }
}

// ---------------------------------------------------------------------------------------------------
// Login
// ---------------------------------------------------------------------------------------------------

// What the login reads from the database for an ordinary user (the password hash is checked apart:
// Argon2id is slow on purpose and costs the same on any database).
void Login_Consultas(benchmark::State& st)
{
    for (auto _ : st) {
        auto u = dados::usuarioAtivoPorLogin(c(), QStringLiteral("PORTARIA"));
        if (!u) {
            st.SkipWithError("usuário PORTARIA não encontrado");
            return;
        }
        auto perfil = dados::usuarioPeloPerfil(c(), u->id, u->login);
        benchmark::DoNotOptimize(perfil);
        benchmark::DoNotOptimize(dados::versaoDoSistema(c(), kNomeSistema));
        benchmark::DoNotOptimize(dados::descricaoDoPerfil(c(), u->id));
        benchmark::DoNotOptimize(dados::codigoPortoDoDeposito(c(), u->depotId));
        benchmark::DoNotOptimize(dados::gruposDoUsuario(c(), u->login, kSistema));
        benchmark::DoNotOptimize(dados::direitosDoPerfil(c(), u->acesso, kSistema));
    }
}

// The whole login as the user does it: the login window, Entrar, the password check and the main window
// with its menu and rights.
void Login_Completo(benchmark::State& st)
{
    const QByteArray senha = ambiente("QUORVEL_ESCALA_SENHA").isEmpty() ? QByteArray("ESCALA123") : ambiente("QUORVEL_ESCALA_SENHA").toUtf8();
    for (auto _ : st) {
        auto* login = new frmLogin;
        frmPrincipal* principal = nullptr;
        QObject::connect(login, &frmLogin::principalAberta, [&](frmPrincipal* p) { principal = p; });
        login->show();
        login->findChild<QLineEdit*>(QStringLiteral("txtUsuario"))->setText(QStringLiteral("PORTARIA"));
        login->findChild<QLineEdit*>(QStringLiteral("txtSenha"))->setText(QString::fromUtf8(senha));
        login->findChild<QPushButton*>(QStringLiteral("cmdLogin"))->click();
        QApplication::processEvents();
        if (!principal) {
            delete login;
            st.SkipWithError("o login não abriu a janela principal (senha em QUORVEL_ESCALA_SENHA?)");
            return;
        }
        delete principal;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---------------------------------------------------------------------------------------------------
// Code box and name combo on the biggest register with a pair (the clients of the booking form)
// ---------------------------------------------------------------------------------------------------

DefinicaoPar parClientes()
{
    return {.tabela = QStringLiteral("CLIENTES"), .campoCodigo = QStringLiteral("CLIENTE_CODE"), .campoNome = QStringLiteral("CLIENTE_NOME"),
            .campoId = QStringLiteral("CLIENTE_ID"), .condicao = QStringLiteral("CLIENTE_ATIVO is null"), .soComTexto = true};
}

void Par_CodigoAchado(benchmark::State& st)
{
    const auto& a = amostras();
    QLineEdit caixa;
    auto* combo = new ComboNome;
    auto& par = *new ParCodigoNome(&caixa, combo, parClientes());   // the combo owns it
    std::size_t i = 0;
    for (auto _ : st)
        if (!par.mostraCodigo(a.clientes[i++ % a.clientes.size()]))
            st.SkipWithError("código não achado");
    delete combo;
}

// A code nobody has: the exact search misses and the case-blind one runs.
void Par_CodigoNaoAchado(benchmark::State& st)
{
    QLineEdit caixa;
    auto* combo = new ComboNome;
    auto& par = *new ParCodigoNome(&caixa, combo, parClientes());   // the combo owns it
    int i = 0;
    for (auto _ : st)
        if (par.mostraCodigo(QStringLiteral("x%1").arg(++i)))
            st.SkipWithError("código inexistente achado");
    delete combo;
}

// Opening the name list with the beginning of a name typed.
void Par_ListaDoNome(benchmark::State& st)
{
    const auto& a = amostras();
    QLineEdit caixa;
    auto* combo = new ComboNome;
    auto& par = *new ParCodigoNome(&caixa, combo, parClientes());   // the combo owns it
    int i = 0;
    qint64 itens = 0;
    for (auto _ : st) {
        combo->setEditText(a.prefixosNome[i++ % a.prefixosNome.size()]);
        emit combo->abrindoLista();
        itens += combo->count();
    }
    st.counters["itens"] = benchmark::Counter(double(itens), benchmark::Counter::kAvgIterations);
    delete combo;
}

// ---------------------------------------------------------------------------------------------------
// First paint of the browse grids
// ---------------------------------------------------------------------------------------------------

void PrimeiraPintura(benchmark::State& st, const QString& nome)
{
    for (auto _ : st) {
        QWidget* f = criaFormulario(nome);
        if (!f) {
            st.SkipWithError("formulário não registrado");
            return;
        }
        f->resize(900, 600);
        f->show();
        QApplication::processEvents();
        qint64 linhas = 0;
        for (QTableView* v : f->findChildren<QTableView*>())
            if (v->model())
                linhas += v->model()->rowCount();
        benchmark::DoNotOptimize(linhas);
        delete f;
    }
}

// ---------------------------------------------------------------------------------------------------
// The system log over a month, a container's visits
// ---------------------------------------------------------------------------------------------------

void LogDoMes(benchmark::State& st)
{
    // The log query as the screen runs it (it asks for a document or a routine): the gate-in screen's
    // rows over one month, in the middle of the history (range 0) or the last month (range 1), or one
    // container's rows over a month (range 2). The first block, as the grid shows it, and the next one,
    // as it reads on.
    const QDateTime fim = QDateTime(QDate(2026, 12, 1), QTime(0, 0));
    const QDateTime ate = st.range(0) == 0 ? fim.addYears(-5) : fim;
    dados::FiltroLog f;
    if (st.range(0) == 2)
        f.documento = amostras().containers.front();
    else
        f.programa = QStringLiteral("Recebimento de Vazios");
    f.de = ate.addMonths(-1);
    f.ate = ate;
    qint64 linhas = 0;
    for (auto _ : st) {
        const auto bloco = dados::blocoDoLog(c(), f, std::nullopt, 128);
        linhas += bloco.size();
        if (!bloco.isEmpty())
            linhas += dados::blocoDoLog(c(), f, bloco.last().id, 128).size();
    }
    st.counters["linhas"] = benchmark::Counter(double(linhas), benchmark::Counter::kAvgIterations);
}

void VisitasDoContainer(benchmark::State& st)
{
    const auto& a = amostras();
    std::size_t i = 0;
    qint64 visitas = 0;
    for (auto _ : st)
        visitas += dados::visitasParaExclusao(c(), a.containers[i++ % a.containers.size()]).size();
    st.counters["visitas"] = benchmark::Counter(double(visitas), benchmark::Counter::kAvgIterations);
}

void ContainerPeloNumero(benchmark::State& st)
{
    const auto& a = amostras();
    std::size_t i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(dados::leUnidade(c(), a.containers[i++ % a.containers.size()]));
}

// ---------------------------------------------------------------------------------------------------
// Saves
// ---------------------------------------------------------------------------------------------------

// What the booking form's save commits: the header, its lines and the log row, in one transaction
// (the form's checks before it read the pairs the screen already holds). A new booking each time
// (range 0), or a stored open booking saved again with its lines (range 1).
void Booking_Gravacao(benchmark::State& st)
{
    const bool novo = st.range(0) == 0;
    const QString numeroBase = c().scalar(QStringLiteral("SELECT MAX(BKG_NUMERO) FROM BOOKING WHERE BKG_ID = (SELECT MAX(BKG_ID) FROM BOOKING "
                                                                   "WHERE CLIENTE_ID IS NOT NULL AND CARG_ID IS NOT NULL)")).toString();
    const std::optional<dados::BookingDoCadastro> guardado = dados::bookingDoCadastro(c(), numeroBase.trimmed());
    if (!guardado) {
        st.SkipWithError("nenhum booking gerado");
        return;
    }
    const qint64 bkgId = dados::idDoBooking(c(), numeroBase.trimmed());
    dados::BookingAGravar b;
    b.numero = numeroBase.trimmed();
    b.inclusao = QDate(2026, 11, 30);
    b.tipo = dados::BookingExportacao;
    db::Leitor l = c().le(QStringLiteral("SELECT CLIENTE_ID, ARM_ID, NAV_ID, VIAGEM, PORT_ID_DEST_OUT, PORT_ID_DESC_OUT, CARG_ID, TERM_ID "
                                         "FROM BOOKING WHERE BKG_ID = ?"),
                          {bkgId});
    if (!l.proxima()) {
        st.SkipWithError("booking não lido");
        return;
    }
    b.clienteId = l.inteiro(QStringLiteral("CLIENTE_ID"));
    b.armId = l.inteiro(QStringLiteral("ARM_ID"));
    b.navId = l.valor(QStringLiteral("NAV_ID"));
    b.viagem = l.texto(QStringLiteral("VIAGEM"));
    b.portoDescargaId = l.valor(QStringLiteral("PORT_ID_DEST_OUT"));
    b.portoFinalId = l.valor(QStringLiteral("PORT_ID_DESC_OUT"));
    b.cargId = l.inteiro(QStringLiteral("CARG_ID"));
    b.termId = l.valor(QStringLiteral("TERM_ID"));
    b.situacao = QStringLiteral("N");
    b.testado = QStringLiteral("N");
    b.depotId = sessao().DepotId;
    QList<dados::LinhaAGravar> linhas;
    for (const dados::LinhaDoBooking& x : dados::linhasDoBooking(c(), bkgId))
        linhas.append({.id = x.id, .tipoId = x.tipoId, .tipoCodigo = x.tipoCodigo, .quantidade = x.quantidade.toInt(), .saidos = x.saidos.toInt()});
    if (linhas.isEmpty()) {
        st.SkipWithError("booking sem linhas");
        return;
    }
    static int n = 0;
    for (auto _ : st) {
        if (novo) {
            b.id = 0;
            b.numero = QStringLiteral("BENCH%1N%2").arg(QCoreApplication::applicationPid()).arg(++n);
            for (auto& x : linhas) {
                x.id = 0;
                x.saidos = 0;
            }
        } else {
            b.id = bkgId;
        }
        c().transaction([&] {
            const dados::BookingGravado g = dados::gravaBooking(c(), b, linhas);
            GravaLog(b.numero, QStringLiteral("Booking - Talvik"), g.incluido ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"),
                     sessao().UsuarioLogin, QStringLiteral("Booking"));
        });
    }
}

// The discharge gate-in of a unit that is not in a depot, at the size of a real operator: the screen's
// checks that compute (check digit, CPF, plate, the server's clock), then the save's one transaction
// (driver, unit, visit and its indexes, stamp, integration row, log rows, interchange number). The
// same save against its own small database is bench_entrada_descarga's. The visits made are deleted
// at the end through the movement deletion, which takes everything that hangs on them.
void Entrada_Descarga(benchmark::State& st)
{
    struct Unidade {
        QString numero;
        qint64 tipo = 0, linha = 0;
    };
    std::vector<Unidade> unidades;
    {
        db::Leitor l = c().le(QStringLiteral("SELECT C.CNTR_NUMERO, C.TYPE_ID, C.ARM_ID FROM CONTAINER C WHERE NOT EXISTS "
                                             "(SELECT 1 FROM CNTR_RUN R WHERE R.CRUN_NUMERO = C.CNTR_NUMERO AND R.CRUN_COMPLETED = 'F') "
                                             "ORDER BY C.CNTR_ID DESC LIMIT 2000"));
        while (l.proxima())
            unidades.push_back({l.texto(QStringLiteral("CNTR_NUMERO")).trimmed(), l.inteiro(QStringLiteral("TYPE_ID")), l.inteiro(QStringLiteral("ARM_ID"))});
    }
    const auto id = [](const char* sql) { return c().scalar(QString::fromLatin1(sql)).toLongLong(); };
    const qint64 terminal = id("SELECT MIN(TERM_ID) FROM TERMINAIS"), navio = id("SELECT MIN(NAV_ID) FROM NAVIOS"),
                 porto = id("SELECT MIN(PORT_ID) FROM PORTOS"), transp = id("SELECT MIN(TRANSP_ID) FROM TRANSPORT");
    db::Leitor m = c().le(QStringLiteral("SELECT MOTO_CPF, MOTO_NOME FROM MOTORISTAS WHERE MOTO_ID = (SELECT MIN(MOTO_ID) FROM MOTORISTAS)"));
    if (unidades.empty() || !m.proxima()) {
        st.SkipWithError("nenhuma unidade fora dos depósitos");
        return;
    }
    const QString cpf = m.texto(QStringLiteral("MOTO_CPF")).trimmed(), motorista = m.texto(QStringLiteral("MOTO_NOME")).trimmed();
    std::vector<qint64> feitas;
    std::size_t i = 0;
    for (auto _ : st) {
        if (i >= unidades.size()) {
            // Every unit is in a depot now: their visits go, and the units come round again.
            st.PauseTiming();
            for (const qint64 crun : feitas)
                dados::excluiEntrada(c(), crun);
            feitas.clear();
            i = 0;
            st.ResumeTiming();
        }
        const Unidade& u = unidades[i++];
        const QString placa = QStringLiteral("ABC1D23");
        if (!FalhaNumeroCntr(u.numero, TesteCntr::CompletoIso).isEmpty() || !ValidaCPF(cpf) || !ValidaPlaca(placa)) {
            st.SkipWithError("dados da entrada recusados");
            break;
        }
        dados::Descarga d;
        d.numero = u.numero;
        d.entrada = c().agoraServidor().addSecs(-60);
        d.depotId = sessao().DepotId;
        d.termId = terminal;
        d.typeId = u.tipo;
        d.navId = navio;
        d.portId = porto;
        d.transpId = transp;
        d.armId = u.linha;
        d.viagem = QStringLiteral("123N");
        d.tara = 2200;
        d.mgw = 30480;
        d.fabricacao = QDate(2016, 7, 1);
        d.cpf = cpf;
        d.motorista = motorista;
        d.placa = placa;
        d.usuario = sessao().UsuarioLogin;
        const dados::DescargaGravada g = dados::salvaDescarga(c(), d);
        if (!g.incluida) {
            st.SkipWithError("a entrada não incluiu uma visita");
            break;
        }
        feitas.push_back(g.crunId);
    }
    for (const qint64 crun : feitas)
        dados::excluiEntrada(c(), crun);
}

// One visit row written alone with its commit: what every gate-in adds to the largest table, with its
// indexes (the gate-in save itself is bench_entrada_descarga's, against its own baseline).
void Visita_InsercaoComCommit(benchmark::State& st)
{
    const qint64 cntr = c().scalar(QStringLiteral("SELECT MIN(CNTR_ID) FROM CONTAINER")).toLongLong();
    const qint64 depot = sessao().DepotId;
    int n = 0;
    for (auto _ : st) {
        // Closed visits of numbers nobody has, so no open-visit rule is touched; removed at the end.
        const QString numero = QStringLiteral("QVBU%1").arg(++n, 7, 10, QLatin1Char('0'));
        c().transaction([&] {
            c().exec(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, DEPOT_ID, CRUN_COMPLETED, CRUN_STATUS, ACTVY_ID_IN, DATA_IN, CARG_ID) "
                                    "VALUES (?, ?, ?, 'T', 'WS', 1, ?, 1)"),
                     {numero, cntr, depot, QDateTime(QDate(2026, 11, 30), QTime(10, 0))});
        });
    }
    c().exec(QStringLiteral("DELETE FROM CNTR_RUN WHERE CRUN_NUMERO LIKE 'QVBU%'"));
}

// ---------------------------------------------------------------------------------------------------
// The workshop passage screen
// ---------------------------------------------------------------------------------------------------

// The workshop look-up of a number: its open visit (else the newest closed one) with the names shown,
// the newest revision, its lines and the totals by paying party.
void Oficina_Procura(benchmark::State& st)
{
    const auto& a = amostras();
    std::size_t i = 0;
    qint64 linhas = 0;
    for (auto _ : st) {
        const QString numero = a.containers[i++ % a.containers.size()];
        std::optional<dados::VisitaComNomes> v = dados::visitaMaisNova(c(), numero, dados::SituacaoVisita::Aberta);
        if (!v)
            v = dados::visitaMaisNova(c(), numero, dados::SituacaoVisita::Encerrada);
        if (!v)
            continue;
        if (const auto r = dados::revisaoMostrada(c(), v->crunId)) {
            const auto ls = dados::linhasDaRevisaoReparo(c(), r->esmtId, {.soContainer = v->encerrada, .exigeResponsavel = true});
            benchmark::DoNotOptimize(dados::totaisPorPagador(ls, dados::regraPassagemOficina(v->encerrada)).geral().geral());
            linhas += ls.size();
        }
    }
    st.counters["linhas"] = benchmark::Counter(double(linhas), benchmark::Counter::kAvgIterations);
}

// A workshop exit saved as the screen saves it (entry, exit, status, workshop, stamps, log row) on visits
// made for it outside the timing; removed at the end.
void Oficina_GravacaoSaida(benchmark::State& st)
{
    const qint64 cntr = c().scalar(QStringLiteral("SELECT MIN(CNTR_ID) FROM CONTAINER")).toLongLong();
    const qint64 arm = c().scalar(QStringLiteral("SELECT MIN(ARM_ID) FROM ARMADOR")).toLongLong();
    const qint64 depot = sessao().DepotId;
    const QVariant oficina = c().scalar(QStringLiteral("SELECT MIN(OFIC_ID) FROM OFICINAS"));
    int n = 0;
    for (auto _ : st) {
        st.PauseTiming();
        const QString numero = QStringLiteral("QVOU%1").arg(++n, 7, 10, QLatin1Char('0'));
        const qint64 crun = c().scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, CRUN_COMPLETED, CRUN_STATUS, "
                                                      "ACTVY_ID_IN, DATA_IN) VALUES (?, ?, ?, ?, 'T', 'AE', 1, ?) RETURNING CRUN_ID"),
                                       {numero, cntr, depot, arm, QDateTime(QDate(2026, 11, 30), QTime(10, 0))})
                                .toLongLong();
        dados::PassagemOficina p;
        p.crunId = crun;
        p.entrada = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
        p.saida = QDateTime(QDate(2026, 12, 1), QTime(11, 0));
        p.oficId = oficina.isNull() ? 0 : oficina.toLongLong();
        p.temItemRespTerceiro = QStringLiteral("F");
        p.temItemRespOutros = QStringLiteral("T");
        p.qtdItensRespOutros = 1;
        p.tipoEquipamento = QStringLiteral("S");
        p.documento = numero;
        p.usuario = QStringLiteral("BENCH");
        st.ResumeTiming();
        dados::gravaPassagemOficina(c(), p);
    }
    c().exec(QStringLiteral("DELETE FROM CNTR_RUN WHERE CRUN_NUMERO LIKE 'QVOU%'"));
}

// The reefer screens' look-up of a number: its newest visit with the names shown and the reefer columns
// (seals, PTI, check list, value, location, the line's PTI prices). Against Base_LeituraPorChave.
void Reefer_Procura(benchmark::State& st)
{
    const auto& a = amostras();
    std::size_t i = 0;
    for (auto _ : st) {
        const QString numero = a.containers[i++ % a.containers.size()];
        const std::optional<dados::VisitaComNomes> v =
            dados::visitaMaisNova(c(), numero, dados::SituacaoVisita::Qualquer, {.carga = false, .atividade = true});
        if (v)
            benchmark::DoNotOptimize(dados::reeferDaVisita(c(), v->crunId));
    }
}

// The machinery status save (visit, CA mark, log row, PTI stamp in one transaction) on visits made for it
// outside the timing, of the unit, line and depot of a reefer unit's open visit; removed at the end, with
// the unit's CA mark put back. A refusal fails the row. Against Base_InsercaoComCommit.
void Reefer_GravacaoMaquinario(benchmark::State& st)
{
    qint64 cntr = 0, arm = 0, depot = 0;
    QVariant ca;
    {
        db::Leitor l = c().le(QStringLiteral("SELECT R.CNTR_ID, R.ARM_ID, R.DEPOT_ID, C.CNTR_CA FROM CNTR_RUN R "
                                             "INNER JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID INNER JOIN CNTR_TYPE Y ON Y.TYPE_ID = C.TYPE_ID "
                                             "WHERE R.CRUN_COMPLETED = 'F' AND Y.TYPE_TIPO = ? ORDER BY R.CRUN_ID LIMIT 1"),
                              {QStringLiteral("R")});
        if (!l.proxima()) {
            st.SkipWithError("nenhuma visita aberta de reefer");
            return;
        }
        cntr = l.inteiro(QStringLiteral("CNTR_ID"));
        arm = l.inteiro(QStringLiteral("ARM_ID"));
        depot = l.inteiro(QStringLiteral("DEPOT_ID"));
        ca = l.valor(QStringLiteral("CNTR_CA"));
    }
    int n = 0;
    for (auto _ : st) {
        st.PauseTiming();
        const QString numero = QStringLiteral("QVRU%1").arg(++n, 7, 10, QLatin1Char('0'));
        dados::TrocaStatusMaquinario t;
        t.crunId = c().scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, CRUN_COMPLETED, CRUN_STATUS, "
                                             "ACTVY_ID_IN, DATA_IN) VALUES (?, ?, ?, ?, 'F', 'OK', 1, ?) RETURNING CRUN_ID"),
                              {numero, cntr, depot, arm, QDateTime(QDate(2026, 11, 30), QTime(10, 0))})
                       .toLongLong();
        t.posicao = 3;
        t.momento = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
        t.numero = numero;
        t.documento = numero;
        t.usuario = QStringLiteral("BENCH");
        st.ResumeTiming();
        try {
            dados::gravaTrocaStatusMaquinario(c(), t);
        } catch (const std::exception& e) {
            st.SkipWithError(e.what());
            break;
        }
    }
    c().exec(QStringLiteral("DELETE FROM CNTR_RUN WHERE CRUN_NUMERO LIKE 'QVRU%'"));
    c().exec(QStringLiteral("UPDATE CONTAINER SET CNTR_CA = ? WHERE CNTR_ID = ?"), {ca, cntr});
}

// ---------------------------------------------------------------------------------------------------
// The damage estimate screen
// ---------------------------------------------------------------------------------------------------

// The finder of the estimate screen as its box reads it: the first block (kVisitasPorBloco) of the
// newest visit of every number beginning with what was typed, four characters (a line's prefix: every
// unit of it) or a whole number. The whole number runs after the prefixes, on the same connection.
void Estimativa_Procura(benchmark::State& st)
{
    const auto& a = amostras();
    std::size_t i = 0;
    qint64 visitas = 0;
    for (auto _ : st) {
        const QString numero = a.containers[i++ % a.containers.size()];
        visitas += dados::blocoVisitasParaEstimativa(c(), st.range(0) == 0 ? numero.left(4) : numero, nullptr, kVisitasPorBloco).size();
    }
    st.counters["visitas"] = benchmark::Counter(double(visitas), benchmark::Counter::kAvgIterations);
}

// The picker of the sound-unit survey as its box reads it: the first block of every visit (open and
// closed) of every number beginning with what was typed, newest first (four characters: a line's
// prefix; or a whole number).
void VistoriaOk_Procura(benchmark::State& st)
{
    const auto& a = amostras();
    std::size_t i = 0;
    qint64 visitas = 0;
    for (auto _ : st) {
        const QString numero = a.containers[i++ % a.containers.size()];
        visitas += dados::blocoVisitasDaVistoriaOk(c(), st.range(0) == 0 ? numero.left(4) : numero, nullptr, kVisitasPorBloco).size();
    }
    st.counters["visitas"] = benchmark::Counter(double(visitas), benchmark::Counter::kAvgIterations);
}

// Open visits that have an estimate and photos, for the inquiry and the photo selection.
const std::vector<QString>& visitasComFotos()
{
    static std::vector<QString> numeros;
    if (!numeros.empty())
        return numeros;
    db::Leitor l = c().le(QStringLiteral("SELECT R.CRUN_NUMERO FROM CNTR_RUN R WHERE R.CRUN_COMPLETED = 'F' "
                                         "AND EXISTS (SELECT 1 FROM ESTIMATIVAS E WHERE E.CRUN_ID = R.CRUN_ID) "
                                         "AND EXISTS (SELECT 1 FROM FOTOS F WHERE F.CRUN_ID = R.CRUN_ID) ORDER BY R.CRUN_ID LIMIT 100"));
    while (l.proxima())
        numeros.push_back(l.texto(QStringLiteral("CRUN_NUMERO")).trimmed());
    if (numeros.empty())
        numeros.push_back(QStringLiteral("XXXX0000000"));
    return numeros;
}

// The container inquiry's look-up of an open visit: the visit with its joins, on-hire and off-hire,
// the newest revision with its lines and totals, and the photo list.
void Consulta_Visita(benchmark::State& st)
{
    const auto& numeros = visitasComFotos();
    std::size_t i = 0;
    qint64 fotos = 0, linhas = 0;
    for (auto _ : st) {
        const qint64 crun = dados::visitaAbertaDoNumero(c(), numeros[i++ % numeros.size()]).value_or(0);
        const auto v = dados::leVisitaConsulta(c(), crun);
        if (!v)
            continue;
        benchmark::DoNotOptimize(dados::onHireDaVisita(c(), crun));
        if (const auto r = dados::revisaoDaConsulta(c(), crun)) {
            const auto l = dados::linhasDaRevisao(c(), r->esmtId, crun);
            benchmark::DoNotOptimize(dados::totaisDaConsulta(l));
            linhas += l.size();
        }
        fotos += dados::fotosDaConsulta(c(), v->precadId, crun, v->depotFotos).size();
    }
    st.counters["fotos"] = benchmark::Counter(double(fotos), benchmark::Counter::kAvgIterations);
    st.counters["linhas"] = benchmark::Counter(double(linhas), benchmark::Counter::kAvgIterations);
}

// The tracking search of one kind: the existence check and the list's first block, as Consultar reads
// them (`consultaTracking`; the grid reads on as it is scrolled), with keys drawn from stored visits. Container and
// interchange number are index look-ups; the plate, the export seal and the estimate number are
// "contains" searches, answered by the trigram indexes of schema 0080 (a plate's middle three
// characters too: `placa_meio`).
void Tracking_Procura(benchmark::State& st)
{
    static const char* const colunas[] = {"CRUN_NUMERO", "CRUN_INTER_IN", "PLACA_IN", "LACRE_EXPORT", "ESMT_CODIGO", "PLACA_IN"};
    static const dados::TipoTracking tipos[] = {dados::TipoTracking::Container, dados::TipoTracking::IntercambioEntrada,
                                                 dados::TipoTracking::PlacaEntrada, dados::TipoTracking::LacreExportacao,
                                                 dados::TipoTracking::Estimativa, dados::TipoTracking::PlacaEntrada};
    const int k = int(st.range(0));
    const auto& a = amostras();
    std::vector<QString> chaves;
    // The column is one of the fixed names above; the estimate number is its visit's last revision.
    const QString tabela = k == 4 ? QStringLiteral("ESTIMATIVAS") : QStringLiteral("CNTR_RUN");
    db::Leitor l = c().le(QStringLiteral("SELECT %1 AS CHAVE FROM %3 WHERE CRUN_ID IN (%2) AND %1 IS NOT NULL")
                              .arg(QString::fromLatin1(colunas[k]), QStringLiteral("?,").repeated(99) + QStringLiteral("?"), tabela),
                          [&] {
                              QVariantList v;
                              for (int i = 0; i < 100; ++i)
                                  v << a.visitas[std::size_t(i)];
                              return v;
                          }());
    while (l.proxima()) {
        const QString chave = l.texto(QStringLiteral("CHAVE")).trimmed().toUpper();
        chaves.push_back(k == 5 ? chave.mid(2, 3) : chave);
    }
    if (chaves.empty())
        chaves.push_back(QStringLiteral("XXXX"));
    std::size_t i = 0;
    qint64 visitas = 0;
    for (auto _ : st) {
        const QString& chave = chaves[i++ % chaves.size()];
        visitas += dados::consultaTracking(c(), tipos[k], chave).primeiroBloco.size();
    }
    st.counters["visitas"] = benchmark::Counter(double(visitas), benchmark::Counter::kAvgIterations);
}

// Enviar of the photo selection: every listed photo's mark, the visit's stamp and the removal of its
// sent rows, in one transaction (the photos read once, outside the measure).
void Fotos_Envio(benchmark::State& st)
{
    const auto& numeros = visitasComFotos();
    std::vector<std::pair<qint64, QList<dados::MarcaDeEnvio>>> envios;
    for (const QString& n : numeros) {
        const qint64 crun = dados::visitaAbertaDoNumero(c(), n).value_or(0);
        QList<dados::MarcaDeEnvio> marcas;
        bool primeira = true;
        for (const auto& f : dados::fotosParaEnvio(c(), 0, crun)) {
            marcas.append({f.id, primeira});
            primeira = false;
        }
        envios.emplace_back(crun, marcas);
    }
    // Only visits with photos to send: a send of nothing would measure an empty commit.
    std::erase_if(envios, [](const auto& e) { return e.first == 0 || e.second.isEmpty(); });
    if (envios.empty()) {
        st.SkipWithError("nenhuma visita aberta com fotos para enviar");
        return;
    }
    std::size_t i = 0;
    qint64 fotos = 0;
    for (auto _ : st) {
        const auto& [crun, marcas] = envios[i++ % envios.size()];
        dados::enviaFotos(c(), crun, marcas);
        fotos += marcas.size();
    }
    st.counters["fotos"] = benchmark::Counter(double(fotos), benchmark::Counter::kAvgIterations);
}

// A visit's first estimate saved as the screen saves it (header, code, visit and unit data, stamp,
// log row) on visits made for it outside the timing; removed at the end.
void Estimativa_PrimeiraGravacao(benchmark::State& st)
{
    const qint64 cntr = c().scalar(QStringLiteral("SELECT MIN(CNTR_ID) FROM CONTAINER")).toLongLong();
    const qint64 arm = c().scalar(QStringLiteral("SELECT MIN(ARM_ID) FROM ARMADOR")).toLongLong();
    const qint64 depot = sessao().DepotId;
    int n = 0;
    for (auto _ : st) {
        st.PauseTiming();
        const QString numero = QStringLiteral("QVEU%1").arg(++n, 7, 10, QLatin1Char('0'));
        const qint64 crun = c().scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, CRUN_COMPLETED, CRUN_STATUS, "
                                                      "ACTVY_ID_IN, DATA_IN) VALUES (?, ?, ?, ?, 'T', 'WE', 1, ?) RETURNING CRUN_ID"),
                                       {numero, cntr, depot, arm, QDateTime(QDate(2026, 11, 30), QTime(10, 0))})
                                .toLongLong();
        dados::GravacaoEstimativa g;
        g.crunId = crun;
        g.cntrId = cntr;
        g.dtOriginal = g.dtRevisao = QDate(2026, 11, 30);
        g.armId = arm;
        g.status = QStringLiteral("D");
        g.conditId = 5;
        g.csc = QStringLiteral("CSC");
        g.fabricacao = QDate(2020, 1, 1);
        g.mgw = 30480;
        g.materId = 13;
        g.cargId = 1;
        g.documento = numero;
        g.usuario = QStringLiteral("BENCH");
        st.ResumeTiming();
        benchmark::DoNotOptimize(dados::salvaEstimativa(c(), g).esmtId);
    }
    c().transaction([&] {
        c().exec(QStringLiteral("DELETE FROM ESTIMATIVAS WHERE CRUN_ID IN (SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO LIKE 'QVEU%')"));
        c().exec(QStringLiteral("DELETE FROM CNTR_RUN WHERE CRUN_NUMERO LIKE 'QVEU%'"));
        c().exec(QStringLiteral("DELETE FROM LOGS_TALVIK WHERE LOGS_USER = 'BENCH'"));
    });
}

// ---------------------------------------------------------------------------------------------------
// The pre-gate estimate screen
// ---------------------------------------------------------------------------------------------------

// The finder of the pre-gate estimate: the open receipt pre-registrations whose number begins with what
// was typed, four characters (a line's prefix) or a whole number. Against Base_LeituraPorChave.
void PreEstimativa_Procura(benchmark::State& st)
{
    QStringList numeros;
    db::Leitor l = c().le(QStringLiteral("SELECT PRECAD_CONTAINER FROM PRECADRECEB WHERE PRECAD_COMPLETED = 'F' "
                                         "ORDER BY PRECAD_ID DESC LIMIT 200"));
    while (l.proxima())
        numeros << l.texto(QStringLiteral("PRECAD_CONTAINER")).trimmed();
    if (numeros.isEmpty()) {
        st.SkipWithError("sem pré-cadastros abertos");
        return;
    }
    std::size_t i = 0;
    qint64 achados = 0;
    for (auto _ : st) {
        const QString numero = numeros[qsizetype(i++ % std::size_t(numeros.size()))];
        achados += dados::preCadastrosParaPreEstimativa(c(), st.range(0) == 0 ? numero.left(4) : numero).size();
    }
    st.counters["precadastros"] = benchmark::Counter(double(achados), benchmark::Counter::kAvgIterations);
}

// The first save of a pre-gate estimate (revision, survey status, unit, marks, log row, number) on a
// fresh pre-registration; what grows with the operator: the pre-estimates, the pre-registrations and
// the log. Against Base_InsercaoComCommit.
void PreEstimativa_Gravacao(benchmark::State& st)
{
    const qint64 cntr = c().scalar(QStringLiteral("SELECT MIN(CNTR_ID) FROM CONTAINER")).toLongLong();
    const qint64 arm = c().scalar(QStringLiteral("SELECT MIN(ARM_ID) FROM ARMADOR")).toLongLong();
    int n = 0;
    for (auto _ : st) {
        st.PauseTiming();
        const QString numero = QStringLiteral("QVPE%1").arg(++n, 7, 10, QLatin1Char('0'));
        const qint64 precad = c().scalar(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_TIPO, PRECAD_DATA, PRECAD_COMPLETED, PRECAD_CONTAINER, "
                                                        "CNTR_ID, ARM_ID, PRE_STATUS) VALUES (0, ?, 'F', ?, ?, ?, 'WS') RETURNING PRECAD_ID"),
                                         {QDateTime(QDate(2026, 11, 30), QTime(10, 0)), numero, cntr, arm})
                                  .toLongLong();
        dados::GravacaoPreEstimativa g;
        g.precadId = precad;
        g.cntrId = cntr;
        g.dtOriginal = g.dtRevisao = QDateTime(QDate(2026, 11, 30), QTime(10, 5));
        g.armId = arm;
        g.status = QStringLiteral("D");
        g.conditId = 5;
        g.csc = QStringLiteral("CSC");
        g.fabricacao = QDate(2020, 1, 1);
        g.mgw = 30480;
        g.materId = 13;
        g.cargId = 1;
        g.documento = numero;
        g.usuario = QStringLiteral("BENCH");
        st.ResumeTiming();
        benchmark::DoNotOptimize(dados::salvaPreEstimativa(c(), g).esmtId);
    }
    c().transaction([&] {
        c().exec(QStringLiteral("DELETE FROM PRE_ESTIMATIVAS WHERE PRECAD_ID IN (SELECT PRECAD_ID FROM PRECADRECEB WHERE PRECAD_CONTAINER LIKE 'QVPE%')"));
        c().exec(QStringLiteral("DELETE FROM PRECADRECEB WHERE PRECAD_CONTAINER LIKE 'QVPE%'"));
        c().exec(QStringLiteral("DELETE FROM LOGS_TALVIK WHERE LOGS_USER = 'BENCH'"));
    });
}

// A repair line saved as the line editor saves it (revision held, insurance rule, number, row, log row)
// on the newest revision of the operator's estimates; the lines and log rows it adds are removed at the
// end. What grows with the operator: the revision's lines and the log.
void ItemEstimativa_Gravacao(benchmark::State& st)
{
    db::Leitor r = c().le(QStringLiteral("SELECT E.ESMT_ID, E.CRUN_ID, E.ARM_ID FROM ESTIMATIVAS E WHERE E.ESMT_ID = "
                                         "(SELECT MAX(ESMT_ID) FROM ESTIMATIVAS)"));
    if (!r.proxima()) {
        st.SkipWithError("o gerador não fez estimativas");
        return;
    }
    dados::GravacaoItem g;
    g.esmtId = r.inteiro(QStringLiteral("ESMT_ID"));
    g.crunId = r.inteiro(QStringLiteral("CRUN_ID"));
    g.armId = r.inteiro(QStringLiteral("ARM_ID"));
    g.servId = c().scalar(QStringLiteral("SELECT MIN(SERV_ID) FROM SERVICOS")).toLongLong();
    g.damagId = 2;
    g.localId = 2;
    g.respoId = 2;
    g.responsavel = QStringLiteral("U");
    g.seguro = 500;
    g.quantidade = g.quantidadeCalculo = g.medidaCalculo = 1;
    g.horas = 1;
    g.vlrHhCb = 20;
    g.vlrMatCb = 10;
    g.usuario = QStringLiteral("BENCH");
    const qint64 antes = c().scalar(QStringLiteral("SELECT COALESCE(MAX(ITES_ID), 0) FROM ITENS_ESTIMATIVA")).toLongLong();
    for (auto _ : st) {
        c().transaction([&] {
            const dados::ResultadoItem res = dados::gravaItemEstimativa(c(), g);
            GravaLog(QStringLiteral("QVBU0000001"), QStringLiteral("Item BENCH - Talvik"),
                     res.inclusao ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"), QStringLiteral("BENCH"),
                     QStringLiteral("Item Estimativa"));
        });
    }
    c().transaction([&] {
        c().exec(QStringLiteral("DELETE FROM ITENS_ESTIMATIVA WHERE ITES_ID > ? AND ESMT_ID = ?"), {antes, g.esmtId});
        c().exec(QStringLiteral("DELETE FROM LOGS_TALVIK WHERE LOGS_USER = 'BENCH'"));
    });
}

// ---------------------------------------------------------------------------------------------------
// Estimate administration
// ---------------------------------------------------------------------------------------------------

// The real-time list's load: both views over the whole day of the operator's newest survey, every line
// and depot. Against Base_LeituraPorChave; what grows is the visits surveyed and repaired that day.
void AdmEstimativa_TempoRealDia(benchmark::State& st)
{
    // The newest survey that gave an estimate: the newest surveys of all are the sound units of the
    // last gate-ins, which the estimated list does not show.
    const QDateTime ultima = c().dataHora(c().scalar(QStringLiteral("SELECT MAX(R.CRUN_DT_VISTORIA) FROM CNTR_RUN R "
                                                                    "INNER JOIN ESTIMATIVAS E ON E.CRUN_ID = R.CRUN_ID")));
    if (!ultima.isValid()) {
        st.SkipWithError("o gerador não fez estimativas");
        return;
    }
    dados::FiltroTempoReal f;
    f.de = QDateTime(ultima.date(), QTime(0, 0));
    f.ate = QDateTime(ultima.date(), QTime(23, 59));
    if (dados::estimadosTempoReal(c(), f).isEmpty()) {
        st.SkipWithError("nenhuma estimativa no dia da última vistoria estimada");
        return;
    }
    qint64 linhas = 0;
    for (auto _ : st)
        linhas += dados::estimadosTempoReal(c(), f).size() + dados::reparadosTempoReal(c(), f).size();
    st.counters["linhas"] = benchmark::Counter(double(linhas), benchmark::Counter::kAvgIterations);
}

// One number of the batch authorisation (checks, newest visit and estimate, the sum of its lines, both
// updates and the log row in one transaction) on visits made for it outside the timing; removed at the
// end. Against Base_InsercaoComCommit.
void AdmEstimativa_AutorizacaoLote(benchmark::State& st)
{
    const qint64 cntr = c().scalar(QStringLiteral("SELECT MIN(CNTR_ID) FROM CONTAINER")).toLongLong();
    const qint64 arm = c().scalar(QStringLiteral("SELECT MIN(ARM_ID) FROM ARMADOR")).toLongLong();
    const qint64 serv = c().scalar(QStringLiteral("SELECT MIN(SERV_ID) FROM SERVICOS")).toLongLong();
    dados::AutorizacaoLote a;
    a.armId = arm;
    a.armNome = QStringLiteral("BENCH");
    a.armCode = QStringLiteral("BCH");
    a.usuario = QStringLiteral("BENCH");
    int n = 0;
    for (auto _ : st) {
        st.PauseTiming();
        const QString dez = QStringLiteral("QVAU%1").arg(++n, 6, 10, QLatin1Char('0'));
        a.numero = dez + QString::number(DigitoCntr(dez));
        c().transaction([&] {
            const qint64 crun = c().scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, CRUN_COMPLETED, CRUN_STATUS, "
                                                          "ACTVY_ID_IN, DATA_IN) VALUES (?, ?, ?, ?, 'T', 'AR', 1, ?) RETURNING CRUN_ID"),
                                           {a.numero, cntr, sessao().DepotId, arm, QDateTime(QDate(2026, 11, 30), QTime(10, 0))})
                                    .toLongLong();
            const qint64 esmt = c().scalar(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ARM_ID, ESMT_REVISAO) VALUES (?, ?, 0) RETURNING ESMT_ID"),
                                           {crun, arm})
                                    .toLongLong();
            c().exec(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, ITES_ITEM, SERV_ID, ITES_RESPONSAVEL, ITES_VLR_TOT_GERAL) "
                                    "VALUES (?, ?, 1, ?, 'O', 50)"),
                     {esmt, crun, serv});
        });
        st.ResumeTiming();
        benchmark::DoNotOptimize(dados::autorizaReparoDoNumero(c(), a));
    }
    c().transaction([&] {
        c().exec(QStringLiteral("DELETE FROM ITENS_ESTIMATIVA WHERE CRUN_ID IN (SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO LIKE 'QVAU%')"));
        c().exec(QStringLiteral("DELETE FROM ESTIMATIVAS WHERE CRUN_ID IN (SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO LIKE 'QVAU%')"));
        c().exec(QStringLiteral("DELETE FROM CNTR_RUN WHERE CRUN_NUMERO LIKE 'QVAU%'"));
        c().exec(QStringLiteral("DELETE FROM LOGS_TALVIK WHERE LOGS_USER = 'BENCH'"));
    });
}

// ---------------------------------------------------------------------------------------------------
// The interchange counter under concurrent workstations
// ---------------------------------------------------------------------------------------------------

std::mutex g_numerosMutex;
std::vector<int> g_numeros;

// Each thread is a workstation with its own connection: a transaction that takes the next number
// and commits, as a gate save's last step does.
void Intercambio(benchmark::State& st)
{
    static thread_local std::unique_ptr<db::Connection> conexao;
    if (!conexao)
        conexao = db::Connection::open(banco().parametros);
    std::vector<int> meus;
    for (auto _ : st)
        meus.push_back(conexao->transaction([&] { return dados::proximoIntercambio(*conexao); }));
    {
        std::lock_guard<std::mutex> trava(g_numerosMutex);
        g_numeros.insert(g_numeros.end(), meus.begin(), meus.end());
    }
    st.SetItemsProcessed(st.iterations());
    conexao.reset();
}

// ---------------------------------------------------------------------------------------------------
// The stock board by container type (frmStatus's Atualizar, painted) of the depot with most units
// ---------------------------------------------------------------------------------------------------

// The depot with the most open visits (invalid when none is open).
QVariant depositoDoQuadro()
{
    return c().scalar(QStringLiteral("SELECT DEPOT_ID FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F' "
                                     "GROUP BY DEPOT_ID ORDER BY COUNT(*) DESC, DEPOT_ID LIMIT 1"));
}

// `pinta`: with the window painted after each refresh (the offscreen platform paints in software:
// a constant few milliseconds whatever the stock), or the refresh alone (the query and the grid's model).
void Quadro_Estoque(benchmark::State& st, bool pinta)
{
    const QVariant deposito = depositoDoQuadro();
    if (!deposito.isValid()) {
        st.SkipWithError("nenhuma visita aberta");
        return;
    }
    sessao().DepotId = deposito.toInt();
    frmStatus f;
    f.resize(900, 600);
    f.show();
    QApplication::processEvents();
    for (auto _ : st) {
        f.atualiza();
        if (pinta)
            QApplication::processEvents();
        benchmark::DoNotOptimize(f.modelo()->rowCount());
    }
    st.counters["linhas"] = f.modelo()->rowCount();
    if (!pinta)
        decompoe(st, [&] { f.atualiza(); });
}

// ---------------------------------------------------------------------------------------------------
// Release pre-registrations: the truck pickers of the gate-outs
// ---------------------------------------------------------------------------------------------------

// The kind and plate whose truck left most often among those with an open pre-registration of that
// kind: its closed rows are the most a picker's read could stumble over.
struct CaminhaoFrequente {
    QString tipo, placa;
    qint64 fechados = 0;
};
const CaminhaoFrequente& caminhaoFrequente()
{
    static std::optional<CaminhaoFrequente> k;
    if (!k) {
        k.emplace();
        db::Leitor l = c().le(QStringLiteral("SELECT PRECAD_TIPO, PRECAD_PLACA, SUM(CASE WHEN PRECAD_COMPLETED = 'F' THEN 0 ELSE 1 END) AS FECHADOS "
                                             "FROM PRECADASTRO GROUP BY PRECAD_TIPO, PRECAD_PLACA "
                                             "HAVING SUM(CASE WHEN PRECAD_COMPLETED = 'F' THEN 1 ELSE 0 END) > 0 "
                                             "ORDER BY FECHADOS DESC, PRECAD_TIPO, PRECAD_PLACA LIMIT 1"));
        if (l.proxima())
            *k = {l.texto(QStringLiteral("PRECAD_TIPO")).trimmed(), l.texto(QStringLiteral("PRECAD_PLACA")).trimmed(),
                  l.inteiro(QStringLiteral("FECHADOS"))};
    }
    return *k;
}

// A gate-out's picker opened with its plate and kind: that truck's open pre-registrations.
void PreCadastro_CaminhoesDaPlaca(benchmark::State& st)
{
    const CaminhaoFrequente& k = caminhaoFrequente();
    if (k.placa.isEmpty()) {
        st.SkipWithError("nenhum pré-cadastro aberto");
        return;
    }
    qint64 linhas = 0;
    for (auto _ : st) {
        const QList<dados::CaminhaoDaLista> lista = dados::caminhoesDaPlaca(c(), k.placa, k.tipo);
        linhas = lista.size();
        benchmark::DoNotOptimize(lista);
    }
    st.counters["linhas"] = double(linhas);
    st.counters["fechados"] = double(k.fechados);
}

// Every open pre-registration of the export kind, of every plate (the picker without a plate).
void PreCadastro_CaminhoesDoTipo(benchmark::State& st)
{
    qint64 linhas = 0;
    for (auto _ : st) {
        const QList<dados::CaminhaoDaLista> lista = dados::caminhoesDoTipo(c(), QStringLiteral("EXP"));
        linhas = lista.size();
        benchmark::DoNotOptimize(lista);
    }
    st.counters["linhas"] = double(linhas);
}

// ---------------------------------------------------------------------------------------------------
// The release pre-registration's edit form (frmZIRPreCadastro): the counts its plate and type checks
// make, and its save. A truck's and a booking's closed pre-registrations are what the table gathers;
// the counts read the open ones.
// ---------------------------------------------------------------------------------------------------

// The booking with the most closed pre-registrations of one type, and that type.
struct BookingFrequente {
    qint64 bkgId = 0, typeId = 0, fechados = 0;
    int tamanho = 0;
};
const BookingFrequente& bookingFrequente()
{
    static std::optional<BookingFrequente> k;
    if (!k) {
        k.emplace();
        db::Leitor l = c().le(QStringLiteral("SELECT P.BKG_ID, P.TYPE_ID, MAX(T.TYPE_TAM) AS TAM, COUNT(*) AS FECHADOS FROM PRECADASTRO P "
                                             "JOIN CNTR_TYPE T ON T.TYPE_ID = P.TYPE_ID JOIN BOOKING B ON B.BKG_ID = P.BKG_ID "
                                             "WHERE P.PRECAD_COMPLETED = 'T' GROUP BY P.BKG_ID, P.TYPE_ID "
                                             "ORDER BY FECHADOS DESC, P.BKG_ID LIMIT 1"));
        if (l.proxima())
            *k = {l.inteiro(QStringLiteral("BKG_ID")), l.inteiro(QStringLiteral("TYPE_ID")), l.inteiro(QStringLiteral("FECHADOS")),
                  int(l.inteiro(QStringLiteral("TAM")))};
    }
    return *k;
}

// The plate check: the truck's open pre-registrations of the chosen size (the truck that left most often).
void PreCadastro_ContagemDaPlaca(benchmark::State& st)
{
    const CaminhaoFrequente& k = caminhaoFrequente();
    if (k.placa.isEmpty()) {
        st.SkipWithError("nenhum pré-cadastro aberto");
        return;
    }
    for (auto _ : st) {
        benchmark::DoNotOptimize(dados::preCadastrosAbertosDaPlaca(c(), k.placa, 20));
        benchmark::DoNotOptimize(dados::preCadastrosAbertosDaPlaca(c(), k.placa, 40));
    }
    st.counters["fechados"] = double(k.fechados);
}

// The type choice: the booking's lines with balance, its line of the type and the trucks already
// registered for it (the booking with the most closed pre-registrations of one type).
void PreCadastro_ContagemDoTipo(benchmark::State& st)
{
    const BookingFrequente& k = bookingFrequente();
    if (k.bkgId == 0) {
        st.SkipWithError("nenhum pré-cadastro fechado com booking");
        return;
    }
    for (auto _ : st) {
        benchmark::DoNotOptimize(dados::tiposComSaldo(c(), k.bkgId));
        benchmark::DoNotOptimize(dados::linhaDoBooking(c(), k.bkgId, k.typeId));
        benchmark::DoNotOptimize(dados::caminhoesDoBooking(c(), k.bkgId, k.typeId, 0));
    }
    st.counters["fechados"] = double(k.fechados);
}

// Gravar of a new export pre-registration on that booking: the balance and appointment checks again,
// the driver, the row, its log rows, the booking's columns, in one transaction. The rows made are
// closed at the end, so that they do not count as open trucks.
void PreCadastro_Gravacao(benchmark::State& st)
{
    const BookingFrequente& k = bookingFrequente();
    if (k.bkgId == 0) {
        st.SkipWithError("nenhum pré-cadastro fechado com booking");
        return;
    }
    db::Leitor l = c().le(QStringLiteral("SELECT B.CLIENTE_ID, B.CARG_ID, (SELECT MIN(TRANSP_ID) FROM TRANSPORT) AS TRANSP_ID, "
                                         "(SELECT MIN(DEPOT_ID) FROM DEPOSITOS) AS DEPOT_ID FROM BOOKING B WHERE B.BKG_ID = ?"),
                          {k.bkgId});
    if (!l.proxima()) {
        st.SkipWithError("booking não lido");
        return;
    }
    dados::PreCadastroDaTela p;
    p.tipo = QStringLiteral("EXP");
    p.autoridadeId = k.bkgId;
    p.typeId = k.typeId;
    p.transpId = l.inteiro(QStringLiteral("TRANSP_ID"));
    p.depotId = l.inteiro(QStringLiteral("DEPOT_ID"));
    p.cargId = l.id(QStringLiteral("CARG_ID"));
    p.clienteId = l.id(QStringLiteral("CLIENTE_ID"));
    p.motorista = QStringLiteral("MOTORISTA DE TESTE");
    p.cpf = QStringLiteral("52998224725");
    p.probe = QStringLiteral("N");
    p.genset = QStringLiteral("N");
    p.payload = 30480;
    p.usuario = sessao().UsuarioLogin;
    // The balance the save checks again: a used-up line would refuse every run.
    c().exec(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSALDO = 999 WHERE BKG_ID = ? AND TYPE_ID = ? AND BKGCNTR_QTDSALDO = 0"),
             {k.bkgId, k.typeId});
    static int n = 0;
    const QString prefixo = QStringLiteral("BP%1").arg(QCoreApplication::applicationPid() % 1000);
    for (auto _ : st) {
        p.placa = prefixo + QString::number(++n);
        c().transaction([&] { benchmark::DoNotOptimize(dados::gravaPreCadastroLiberacao(c(), p)); });
    }
    c().exec(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COMPLETED = 'T' WHERE PRECAD_COMPLETED = 'F' AND PRECAD_PLACA LIKE ?"),
             {prefixo + QLatin1Char('%')});
    st.counters["fechados"] = double(k.fechados);
}

// The depot with the most open release pre-registrations (invalid when none is open).
QVariant depositoDosPreCadastros()
{
    return c().scalar(QStringLiteral("SELECT DEPOT_ID FROM PRECADASTRO WHERE PRECAD_COMPLETED = 'F' "
                                     "GROUP BY DEPOT_ID ORDER BY COUNT(*) DESC, DEPOT_ID LIMIT 1"));
}

// The unit of the newest open receipt pre-registration (invalid when none is open).
QVariant containerDoRecebimento()
{
    return c().scalar(QStringLiteral("SELECT PRECAD_CONTAINER FROM PRECADRECEB WHERE PRECAD_COMPLETED = 'F' "
                                     "ORDER BY PRECAD_ID DESC LIMIT 1"));
}

// ---------------------------------------------------------------------------------------------------
// The open release pre-registrations' list (frmPreCadastro) refreshed as its Atualizar and its timer
// do it: the list with its totals (dados::preCadastrosAbertosComTotais, one read when no booking and no
// carrier narrow it; the totals read apart by dados::totaisPreCadastros where they did not come with
// it), of every depot (Arg 0) or of the depot with the most open rows (Arg 1, as the screen opens for a
// depot's clerk). Closed rows are what the table gathers over the years; the refresh reads the open ones.
void PreCadastro_Lista(benchmark::State& st)
{
    dados::FiltroPreCadastros filtro;
    dados::FiltroTotaisPreCadastros filtroTotais;
    if (st.range(0) == 1) {
        const QVariant deposito = depositoDosPreCadastros();
        if (!deposito.isValid()) {
            st.SkipWithError("nenhum pré-cadastro aberto");
            return;
        }
        filtro.depotId = filtroTotais.depotId = deposito.toLongLong();
    }
    qint64 linhas = 0, total = 0;
    for (auto _ : st) {
        dados::ListaComTotaisPreCadastros lidos = dados::preCadastrosAbertosComTotais(c(), filtro);
        const QList<dados::PreCadastroAberto>& lista = lidos.lista;
        const dados::TotaisPreCadastros totais = lidos.totais ? std::move(*lidos.totais) : dados::totaisPreCadastros(c(), filtroTotais);
        linhas = lista.size();
        total = totais.totalExportacao() + totais.totalOutros();
        benchmark::DoNotOptimize(lista);
        benchmark::DoNotOptimize(total);
    }
    st.counters["linhas"] = double(linhas);
    st.counters["total"] = double(total);
    decompoe(st, [&] {
        dados::ListaComTotaisPreCadastros lidos = dados::preCadastrosAbertosComTotais(c(), filtro);
        if (!lidos.totais)
            dados::totaisPreCadastros(c(), filtroTotais);
    });
}

// The open receipt pre-registrations' list (frmPreCadReceb) refreshed as its Atualizar and its timer
// do it: the list with its totals per type, per line and type, and in all from the same read
// (dados::preCadastrosRecebimentoAbertosComTotais; the totals' own statements where the database's
// collation does not order by code point), with the automatic authorisations of the rows that
// qualify, decided together as the window decides them. Arg 0: every depot and line
// (as the window opens); Arg 1: one container typed in the search box, a unit with an open row. The
// table gathers a closed row behind every import, export and discharge gate-in of the history; the
// refresh reads the open ones.
void PreCadReceb_Atualizacao(benchmark::State& st)
{
    dados::FiltroPreCadReceb filtro;
    if (st.range(0) == 1) {
        const QVariant numero = containerDoRecebimento();
        if (!numero.isValid()) {
            st.SkipWithError("nenhum pré-cadastro de recebimento aberto");
            return;
        }
        filtro.container = numero.toString().trimmed();
    }
    qint64 linhas = 0, autorizacoes = 0, total = 0;
    for (auto _ : st) {
        const dados::AbertosComTotais lido = dados::preCadastrosRecebimentoAbertosComTotais(c(), filtro);
        const QList<dados::PreCadRecebAberto>& lista = lido.linhas;
        QList<qint64> aDecidir;
        for (const dados::PreCadRecebAberto& p : lista)
            if (p.decideAutorizacao())
                aDecidir << p.id;
        benchmark::DoNotOptimize(AutorizacoesAutomaticasPreCad(c(), aDecidir, c().agoraServidor()));
        autorizacoes = aDecidir.size();
        const auto porTipo = lido.comTotais ? lido.porTipo : dados::totaisRecebimentoPorTipo(c(), filtro);
        const auto porArmador = lido.comTotais ? lido.porArmador : dados::totaisRecebimentoPorArmador(c(), filtro);
        total = lido.comTotais ? lido.totalGeral : dados::totalGeralRecebimento(c(), filtro);
        linhas = lista.size();
        benchmark::DoNotOptimize(porTipo);
        benchmark::DoNotOptimize(porArmador);
    }
    st.counters["linhas"] = double(linhas);
    st.counters["autorizacoes"] = double(autorizacoes);
    st.counters["total"] = double(total);
    decompoe(st, [&] {
        const dados::AbertosComTotais lido = dados::preCadastrosRecebimentoAbertosComTotais(c(), filtro);
        QList<qint64> aDecidir;
        for (const dados::PreCadRecebAberto& p : lido.linhas)
            if (p.decideAutorizacao())
                aDecidir << p.id;
        AutorizacoesAutomaticasPreCad(c(), aDecidir, c().agoraServidor());
        if (!lido.comTotais) {
            dados::totaisRecebimentoPorTipo(c(), filtro);
            dados::totaisRecebimentoPorArmador(c(), filtro);
            dados::totalGeralRecebimento(c(), filtro);
        }
    });
}

// The same refresh through the window itself (the grid drawn, the totals grids filled), the refreshes
// following each other within the same minute (the same texts every time).
void PreCadReceb_Tela(benchmark::State& st)
{
    frmPreCadReceb f;
    for (auto _ : st)
        benchmark::DoNotOptimize(f.atualiza());
    st.counters["linhas"] = double(f.grade()->rowCount() - 1);
}

// The same, each refresh a minute after the one before (every elapsed time shown anew, as the timer's
// refreshes show them): the moment alternates between the server's now and a minute later.
void PreCadReceb_TelaMinutoSeguinte(benchmark::State& st)
{
    frmPreCadReceb f;
    const QDateTime agora = c().agoraServidor();
    bool seguinte = false;
    for (auto _ : st) {
        f.defineAgora(seguinte ? agora.addSecs(60) : agora);
        seguinte = !seguinte;
        benchmark::DoNotOptimize(f.atualiza());
    }
    st.counters["linhas"] = double(f.grade()->rowCount() - 1);
}

// ---------------------------------------------------------------------------------------------------
// The external export release: its container check and the trucks-in-yard list it rebuilds at every
// entry into the container box.
// ---------------------------------------------------------------------------------------------------

// Numbers of open units (range 0) or of released ones (range 1), spread over the history.
const std::vector<QString>& unidadesDaSaida(bool liberadas)
{
    static std::optional<std::vector<QString>> abertas, fechadas;
    auto& lista = liberadas ? fechadas : abertas;
    if (!lista) {
        lista.emplace();
        db::Leitor l = c().le(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_COMPLETED = ? AND CRUN_ID % 97 = 0 ORDER BY CRUN_ID LIMIT 200"),
                              {liberadas ? QStringLiteral("T") : QStringLiteral("F")});
        while (l.proxima())
            lista->push_back(l.texto(QStringLiteral("CRUN_NUMERO")).trimmed());
        // A small operator may have no such visit among the few it keeps open: its first ones then.
        if (lista->empty()) {
            db::Leitor t = c().le(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_COMPLETED = ? ORDER BY CRUN_ID LIMIT 200"),
                                  {liberadas ? QStringLiteral("T") : QStringLiteral("F")});
            while (t.proxima())
                lista->push_back(t.texto(QStringLiteral("CRUN_NUMERO")).trimmed());
        }
    }
    return *lista;
}

void LiberacaoExterna_Container(benchmark::State& st)
{
    const auto& numeros = unidadesDaSaida(st.range(0) == 1);
    if (numeros.empty()) {
        st.SkipWithError("nenhuma visita");
        return;
    }
    std::size_t i = 0;
    for (auto _ : st) {
        const auto v = dados::visitaDaExportacao(c(), numeros[i++ % numeros.size()]);
        if (v)
            benchmark::DoNotOptimize(dados::saidaExternaDaVisita(c(), v->crunId));
    }
}

// The depot with the most units loaded on trucks in its yard, and its listing.
void LiberacaoExterna_CaminhoesNoPatio(benchmark::State& st)
{
    static std::optional<qint64> deposito;
    if (!deposito) {
        db::Leitor l = c().le(QStringLiteral("SELECT P.DEPOT_ID, COUNT(*) AS N FROM PRECADASTRO P JOIN CNTR_RUN R ON R.PRECAD_ID_OUT = P.PRECAD_ID "
                                             "WHERE P.PRECAD_COMPLETED = 'F' AND P.PRECAD_TIPO = 'EXP' AND P.PRECAD_COLETOR = 'T' "
                                             "GROUP BY P.DEPOT_ID ORDER BY N DESC, P.DEPOT_ID LIMIT 1"));
        deposito = l.proxima() ? l.inteiro(QStringLiteral("DEPOT_ID")) : 0;
    }
    qint64 linhas = 0;
    for (auto _ : st) {
        const QList<dados::CaminhaoNoPatio> lista = dados::caminhoesNoPatio(c(), *deposito, QString());
        linhas = lista.size();
        benchmark::DoNotOptimize(lista);
    }
    st.counters["linhas"] = double(linhas);
}

// ---------------------------------------------------------------------------------------------------
// Leasing documents: what the leasing releases and gate-ins ask of them for every unit
// ---------------------------------------------------------------------------------------------------

// A reservation and one of its attached visits (meta: até 3 leituras por chave).
void Leasing_VisitaNaReserva(benchmark::State& st)
{
    static std::vector<std::pair<qint64, qint64>> pares;
    if (pares.empty()) {
        db::Leitor l = c().le(QStringLiteral("SELECT ONHIRE_ID, CRUN_ID FROM ONHIRE_CNTR WHERE CRUN_ID % 7 = 0 LIMIT 500"));
        while (l.proxima())
            pares.emplace_back(l.inteiro(QStringLiteral("ONHIRE_ID")), l.inteiro(QStringLiteral("CRUN_ID")));
    }
    if (pares.empty()) {
        st.SkipWithError("nenhuma visita relacionada a reserva");
        return;
    }
    std::size_t i = 0;
    for (auto _ : st) {
        const auto& [reserva, visita] = pares[i++ % pares.size()];
        if (!dados::visitaNaReservaOnHire(c(), reserva, visita))
            st.SkipWithError("visita não relacionada");
        benchmark::DoNotOptimize(dados::reservaOnHireDaVisita(c(), visita));
    }
}

// A unit's open expected line, for units expected and units that are not (meta: até 3 leituras por chave).
void Leasing_LinhaEsperada(benchmark::State& st)
{
    static std::vector<qint64> unidades;
    if (unidades.empty()) {
        db::Leitor l = c().le(QStringLiteral("SELECT CNTR_ID FROM OFFHIRE_CNTR WHERE CRUN_ID IS NULL LIMIT 250"));
        while (l.proxima())
            unidades.push_back(l.inteiro(QStringLiteral("CNTR_ID")));
        db::Leitor k = c().le(QStringLiteral("SELECT CNTR_ID FROM CONTAINER WHERE CNTR_ID % 20 = 3 LIMIT 250"));
        while (k.proxima())
            unidades.push_back(k.inteiro(QStringLiteral("CNTR_ID")));
    }
    std::size_t i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(dados::linhaAbertaDaUnidade(c(), unidades[i++ % unidades.size()]));
}

// ---------------------------------------------------------------------------------------------------
// Discharge schedules
// ---------------------------------------------------------------------------------------------------

// What the expected-unit form's save commits: the unit registered (a number nobody has), its row on
// the newest schedule, the re-checks of the number (open visit, open receipt pre-registration, already
// on the schedule) and both log rows, in one transaction. Removed at the end.
void Schedule_CntrGravacao(benchmark::State& st)
{
    db::Leitor l = c().le(QStringLiteral("SELECT S.SCHE_ID, S.ARM_ID, S.PORT_ID FROM SCHEDULE S WHERE S.SCHE_ID = (SELECT MAX(SCHE_ID) FROM SCHEDULE)"));
    if (!l.proxima()) {
        st.SkipWithError("nenhum schedule gerado");
        return;
    }
    dados::CntrDescarga u;
    u.scheId = l.inteiro(QStringLiteral("SCHE_ID"));
    u.armId = l.valor(QStringLiteral("ARM_ID"));
    u.portId = l.valor(QStringLiteral("PORT_ID"));
    u.tipoId = c().scalar(QStringLiteral("SELECT MIN(TYPE_ID) FROM CNTR_TYPE WHERE TYPE_TAM = 20"));
    int n = 0;
    for (auto _ : st) {
        u.numero = QStringLiteral("QVSU%1").arg(++n, 7, 10, QLatin1Char('0'));
        c().transaction([&] { dados::gravaCntrDescarga(c(), u, sessao().UsuarioLogin); });
    }
    c().transaction([&] {
        c().exec(QStringLiteral("DELETE FROM SCHE_CNTR WHERE SCHE_NUMERO LIKE 'QVSU%'"));
        c().exec(QStringLiteral("DELETE FROM CONTAINER WHERE CNTR_NUMERO LIKE 'QVSU%'"));
    });
}

// ---------------------------------------------------------------------------------------------------
// Shipment schedules
// ---------------------------------------------------------------------------------------------------

// The booking lines grid of the schedule record over the booking with the most units reserved through
// schedules: its lines, and for each the units of that type reserved and still in the depot.
void ScheduleEmbarque_ListaBooking(benchmark::State& st)
{
    const QVariant bkg = c().scalar(QStringLiteral("SELECT BKG_ID FROM CNTR_RESBKG WHERE SCNT_EXP_ID IS NOT NULL GROUP BY BKG_ID "
                                                   "ORDER BY COUNT(*) DESC LIMIT 1"));
    if (!bkg.isValid()) {
        st.SkipWithError("nenhum schedule de embarque gerado");
        return;
    }
    const qint64 id = bkg.toLongLong();
    for (auto _ : st) {
        int reservados = 0;
        for (const dados::LinhaDoBooking& l : dados::linhasDoBooking(c(), id))
            reservados += dados::reservadosPorSchedule(c(), id, l.tipoId);
        benchmark::DoNotOptimize(reservados);
    }
}

// What the unit form's save commits: the schedule held, the unit tested again (open visit, reservation,
// schedule, line, booking line and balance), its row, reservation, blocking instruction and three log
// rows, in one transaction. The unit is taken off again outside the timing.
void Schedule_EmbarqueCntrGravacao(benchmark::State& st)
{
    db::Leitor l = c().le(QStringLiteral(
        "SELECT S.SCHE_EXP_ID, S.ARM_ID, S.PORT_ID, S.BKG_ID, R.CRUN_ID, R.CRUN_NUMERO, R.DEPOT_ID FROM SCHEDULE_EXP S "
        "INNER JOIN CNTR_RUN R ON R.ARM_ID = S.ARM_ID AND R.CRUN_COMPLETED = 'F' "
        "INNER JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID INNER JOIN BKGCNTR B ON B.BKG_ID = S.BKG_ID AND B.TYPE_ID = C.TYPE_ID "
        "WHERE B.BKGCNTR_QTDSALDO > 0 AND R.DEPOT_ID IS NOT NULL "
        "AND NOT EXISTS (SELECT 1 FROM CNTR_RESBKG X WHERE X.CRUN_ID = R.CRUN_ID) "
        "AND NOT EXISTS (SELECT 1 FROM SCHE_CNTR_EXP E WHERE E.CRUN_ID = R.CRUN_ID) "
        "AND NOT EXISTS (SELECT 1 FROM INSTRUCAO I WHERE I.CNTR_ID = R.CNTR_ID AND (I.INST_COMPLETED = 'F' OR I.INST_COMPLETED IS NULL)) "
        "ORDER BY S.SCHE_EXP_ID DESC LIMIT 1"));
    dados::CntrEmbarque u;
    // Made for the run when the operator has no free unit (every open unit of the schedules' lines
    // reserved or of a type their bookings do not ask for): the balance it took, the unit made.
    std::optional<std::pair<qint64, QVariant>> saldoAnterior;
    qint64 cntrFeito = 0;
    if (l.proxima()) {
        u.scheId = l.inteiro(QStringLiteral("SCHE_EXP_ID"));
        u.armId = l.inteiro(QStringLiteral("ARM_ID"));
        u.portId = l.inteiro(QStringLiteral("PORT_ID"));
        u.bkgId = l.inteiro(QStringLiteral("BKG_ID"));
        u.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
        u.numero = l.texto(QStringLiteral("CRUN_NUMERO")).trimmed();
        u.depotId = l.inteiro(QStringLiteral("DEPOT_ID"));
    } else {
        db::Leitor s = c().le(QStringLiteral("SELECT S.SCHE_EXP_ID, S.ARM_ID, S.PORT_ID, S.BKG_ID, B.BKGCNTR_ID, B.TYPE_ID, B.BKGCNTR_QTDSALDO "
                                             "FROM SCHEDULE_EXP S INNER JOIN BKGCNTR B ON B.BKG_ID = S.BKG_ID "
                                             "WHERE S.ARM_ID IS NOT NULL ORDER BY S.SCHE_EXP_ID DESC, B.BKGCNTR_QTDSALDO DESC LIMIT 1"));
        if (!s.proxima()) {
            st.SkipWithError("nenhum schedule de embarque com booking");
            return;
        }
        u.scheId = s.inteiro(QStringLiteral("SCHE_EXP_ID"));
        u.armId = s.inteiro(QStringLiteral("ARM_ID"));
        u.portId = s.inteiro(QStringLiteral("PORT_ID"));
        u.bkgId = s.inteiro(QStringLiteral("BKG_ID"));
        u.depotId = sessao().DepotId;
        const qint64 linhaBkg = s.inteiro(QStringLiteral("BKGCNTR_ID"));
        const QVariant tipo = s.valor(QStringLiteral("TYPE_ID"));
        if (s.numero(QStringLiteral("BKGCNTR_QTDSALDO")) <= 0) {
            saldoAnterior.emplace(linhaBkg, s.valor(QStringLiteral("BKGCNTR_QTDSALDO")));
            c().exec(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSALDO = 1 WHERE BKGCNTR_ID = ?"), {linhaBkg});
        }
        u.numero = QStringLiteral("QVEU0000001");
        c().transaction([&] {
            cntrFeito = c().scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID) VALUES (?, ?) RETURNING CNTR_ID"), {u.numero, tipo})
                            .toLongLong();
            u.crunId = c().scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, CRUN_COMPLETED, CRUN_STATUS, "
                                                 "ACTVY_ID_IN, DATA_IN) VALUES (?, ?, ?, ?, 'F', 'OK', 1, ?) RETURNING CRUN_ID"),
                                  {u.numero, cntrFeito, u.depotId, u.armId, QDateTime(QDate(2026, 11, 30), QTime(10, 0))})
                              .toLongLong();
        });
    }
    const auto desfaz = [&] {
        if (cntrFeito)
            c().transaction([&] {
                c().exec(QStringLiteral("DELETE FROM CNTR_RUN WHERE CRUN_ID = ?"), {u.crunId});
                c().exec(QStringLiteral("DELETE FROM CONTAINER WHERE CNTR_ID = ?"), {cntrFeito});
            });
        if (saldoAnterior)
            c().exec(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSALDO = ? WHERE BKGCNTR_ID = ?"), {saldoAnterior->second, saldoAnterior->first});
    };
    u.lacre = QStringLiteral("LT123");
    u.bloqueio = dados::textoBloqueio({QStringLiteral("NAVIO"), QStringLiteral("V1"), QStringLiteral("PORTO"), sessao().UsuarioLogin,
                                       QDateTime::currentDateTime()});
    for (auto _ : st) {
        qint64 id = 0;
        c().transaction([&] { id = dados::gravaCntrEmbarque(c(), u, sessao().UsuarioLogin).id; });
        st.PauseTiming();
        c().transaction([&] { dados::excluiCntrEmbarque(c(), id, u.numero, sessao().UsuarioLogin); });
        st.ResumeTiming();
    }
    desfaz();
    st.counters["unidade_feita"] = cntrFeito ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------------
// Daily movement workbooks: each layout's whole run (query, placement, saved copy) for the line with
// the most open visits, against the bare count of that line's open visits
// ---------------------------------------------------------------------------------------------------

struct LinhaMaior {
    qint64 armId = 0, depotId = 0;
    QDate dia;
    std::unique_ptr<QTemporaryDir> pasta;
};
LinhaMaior& linhaMaior()
{
    static LinhaMaior m;
    if (m.pasta)
        return m;
    m.pasta = std::make_unique<QTemporaryDir>();
    db::Leitor l = c().le(QStringLiteral("SELECT ARM_ID, COUNT(*) AS N FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F' "
                                         "GROUP BY ARM_ID ORDER BY N DESC, ARM_ID LIMIT 1"));
    if (l.proxima())
        m.armId = l.inteiro(QStringLiteral("ARM_ID"));
    m.depotId = c().scalar(QStringLiteral("SELECT DEPOT_ID FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F' AND ARM_ID = ? "
                                          "GROUP BY DEPOT_ID ORDER BY COUNT(*) DESC, DEPOT_ID LIMIT 1"),
                           {m.armId})
                    .toLongLong();
    // The line's latest gate-in day: a day with moves.
    m.dia = db::Connection::dataHora(c().scalar(QStringLiteral("SELECT MAX(DATA_IN) FROM CNTR_RUN WHERE ARM_ID = ?"), {m.armId})).date();
    // The templates the build copies beside the program.
    QDir(m.pasta->path()).mkpath(QStringLiteral("Mascaras"));
    for (const QString& origem : {QCoreApplication::applicationDirPath() + QStringLiteral("/Mascaras"),
                                  QCoreApplication::applicationDirPath() + QStringLiteral("/../Mascaras"),
                                  QCoreApplication::applicationDirPath() + QStringLiteral("/../app/Mascaras")})
        for (const QFileInfo& f : QDir(origem).entryInfoList({QStringLiteral("*.xlsx")}, QDir::Files))
            QFile::copy(f.filePath(), m.pasta->filePath(QStringLiteral("Mascaras/") + f.fileName()));
    report::definePastaPrograma(m.pasta->path());
    return m;
}

void Base_ContagemAbertasDaLinha(benchmark::State& st)
{
    const LinhaMaior& m = linhaMaior();
    for (auto _ : st)
        benchmark::DoNotOptimize(
            c().scalar(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F' AND ARM_ID = ?"), {m.armId}).toLongLong());
}

// The estimate workbook and the repair-confirmation sheet for a month of the line with the most sent
// last revisions: each run beside the bare read of the same rows (and, for the workbook, libxlsxwriter
// writing the same cells without looks).
struct MesDeEstimativas {
    qint64 armId = 0;
    QDate inicio, fim;
};
const MesDeEstimativas& mesDeEstimativas()
{
    static MesDeEstimativas m;
    if (m.armId)
        return m;
    linhaMaior();   // the program folder with its templates
    db::Leitor l = c().le(QStringLiteral("SELECT ARM_ID, COUNT(*) AS N FROM ESTIMATIVAS WHERE ESMT_ULT_REV = 1 AND ESMT_DT_ENVIADO IS NOT NULL "
                                         "GROUP BY ARM_ID ORDER BY N DESC, ARM_ID LIMIT 1"));
    if (l.proxima())
        m.armId = l.inteiro(QStringLiteral("ARM_ID"));
    const QDate ultima = db::Connection::dataHora(
        c().scalar(QStringLiteral("SELECT MAX(ESMT_DT_REVISAO) FROM ESTIMATIVAS WHERE ARM_ID = ? AND ESMT_ULT_REV = 1"), {m.armId})).date();
    m.inicio = QDate(ultima.year(), ultima.month(), 1);
    m.fim = m.inicio.addMonths(1).addDays(-1);
    return m;
}

dados::FiltroPlanilhaEstimativa filtroDoMes()
{
    const auto& m = mesDeEstimativas();
    dados::FiltroPlanilhaEstimativa f;
    f.armId = m.armId;
    f.inicio = m.inicio;
    f.fim = m.fim;
    return f;
}

void Base_EstimativasDoMesSemFormato(benchmark::State& st)
{
    const auto f = filtroDoMes();
    QTemporaryDir tmp;
    qint64 linhas = 0;
    for (auto _ : st) {
        const QByteArray caminho = tmp.filePath(QStringLiteral("bare.xlsx")).toLocal8Bit();
        lxw_workbook* wb = workbook_new(caminho.constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        int r = 4;
        linhas = 0;
        for (const auto& e : dados::estimativasPlanilhaEstimativa(c(), f)) {
            worksheet_write_string(ws, r, 1, e.numero.toUtf8().constData(), nullptr);
            worksheet_write_string(ws, r, 2, e.carga.toUtf8().constData(), nullptr);
            r += 3;
            for (const auto& x : dados::linhasPlanilhaEstimativa(c(), e.esmtId)) {
                worksheet_write_string(ws, r, 0, x.servico.toUtf8().constData(), nullptr);
                for (int col = 5; col <= 12; ++col)
                    worksheet_write_number(ws, r, col, x.horas.toDouble(), nullptr);
                worksheet_write_formula(ws, r, 13, "=SUM(L1:M1)", nullptr);
                ++r;
                ++linhas;
            }
            r += 5;
        }
        workbook_close(wb);
    }
    st.counters["linhas"] = double(linhas);
}

void Planilha_EstimativaDoMes(benchmark::State& st)
{
    const auto f = filtroDoMes();
    for (auto _ : st) {
        const auto r = geraPlanilhaEstimativa(c(), f, QStringLiteral("LINHA"), QDateTime::currentDateTime());
        st.PauseTiming();
        QFile::remove(r.arquivo);
        st.ResumeTiming();
    }
}

dados::FiltroConfirmacaoReparos selecaoDoMes()
{
    const auto& m = mesDeEstimativas();
    dados::FiltroConfirmacaoReparos f;
    f.armId = m.armId;
    f.tipoReparo = QLatin1Char('A');
    f.periodo = dados::FiltroConfirmacaoReparos::Periodo::Vistoriados;
    f.inicio = m.inicio;
    f.fim = m.fim;
    return f;
}

void Base_SelecaoConfirmacao(benchmark::State& st)
{
    const auto f = selecaoDoMes();
    qint64 n = 0;
    for (auto _ : st)
        n = dados::visitasConfirmacaoReparos(c(), f).size();
    st.counters["visitas"] = double(n);
}

void Planilha_ConfirmacaoReparosDoMes(benchmark::State& st)
{
    const auto f = selecaoDoMes();
    OpcoesConfirmacaoReparos o;
    o.codigoArmador = QStringLiteral("BENCH");
    o.tipoReparo = QLatin1Char('A');
    for (auto _ : st) {
        const auto r = PlanilhaConfirmacaoReparos(c(), dados::visitasConfirmacaoReparos(c(), f), o, QDateTime::currentDateTime());
        st.PauseTiming();
        if (!r.arquivo.isEmpty())
            QFile::remove(r.arquivo);
        st.ResumeTiming();
    }
}

void Planilha_MovimentoDiario(benchmark::State& st, const QString& codigo)
{
    const LinhaMaior& m = linhaMaior();
    EntradaMovimento e;
    e.armId = m.armId;
    e.depotId = m.depotId;
    e.dia = m.dia;
    qint64 n = 0;
    for (auto _ : st) {
        auto leiaute = leiauteMovimentoDiario(codigo);
        ResultadoMovimento r;
        try {
            r = geraMovimentoDiario(c(), *leiaute, e, QDateTime::currentDateTime());
        } catch (const std::exception& x) {
            st.SkipWithError(x.what());
            break;
        }
        st.PauseTiming();
        QFile::remove(r.arquivo);
        ++n;
        st.ResumeTiming();
    }
    st.counters["abertas_da_linha"] =
        double(c().scalar(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F' AND ARM_ID = ?"), {m.armId}).toLongLong());
}

// ---------------------------------------------------------------------------------------------------
// Report: each figure over its baseline
// ---------------------------------------------------------------------------------------------------


// ---------------------------------------------------------------------------------------------------
// Stock and release reports: each report's query streamed to its last row, for the busiest line and
// depot, beside a bare indexed read of the keys of the same rows.
// ---------------------------------------------------------------------------------------------------

struct LinhaMaisCheia {
    qint64 linha = 0, deposito = 0, booking = 0;
    QDate inicio, fim;
    qint64 navio = 0;   // the line's busiest discharge in the depot
    QString viagem;
};
const LinhaMaisCheia& maisCheia()
{
    static LinhaMaisCheia m;
    if (m.linha)
        return m;
    db::Leitor l = c().le(QStringLiteral("SELECT ARM_ID, DEPOT_ID, COUNT(*) AS N FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F' "
                                         "GROUP BY ARM_ID, DEPOT_ID ORDER BY N DESC, ARM_ID LIMIT 1"));
    if (l.proxima()) {
        m.linha = l.inteiro(QStringLiteral("ARM_ID"));
        m.deposito = l.inteiro(QStringLiteral("DEPOT_ID"));
    }
    m.booking = c().scalar(QStringLiteral("SELECT MAX(BKG_ID) FROM BOOKING WHERE ARM_ID = ?"), {m.linha}).toLongLong();
    const QDateTime ultima = c().scalar(QStringLiteral("SELECT MAX(DATA_OUT) FROM CNTR_RUN WHERE DEPOT_ID = ?"), {m.deposito}).toDateTime();
    m.fim = ultima.isValid() ? ultima.date() : QDate::currentDate();
    m.inicio = m.fim.addDays(-30);
    db::Leitor n = c().le(QStringLiteral("SELECT NAV_ID_IN, VIAGEM_IN, COUNT(*) AS N FROM CNTR_RUN WHERE ARM_ID = ? AND DEPOT_ID = ? "
                                         "AND NAV_ID_IN IS NOT NULL GROUP BY NAV_ID_IN, VIAGEM_IN ORDER BY N DESC, NAV_ID_IN LIMIT 1"),
                          {m.linha, m.deposito});
    if (n.proxima()) {
        m.navio = n.inteiro(QStringLiteral("NAV_ID_IN"));
        m.viagem = n.texto(QStringLiteral("VIAGEM_IN"));
    }
    return m;
}

class ContaLinhas : public report::Saida {
public:
    void inicio(const report::Execucao&) override {}
    void grupo(int, const QString&) override {}
    void linha(const QVariantList& v) override { benchmark::DoNotOptimize(v); }
    void rodape(int, const QString&, const QVariantList&) override {}
    void fim() override {}
};

report::Pedido pedidoDe(const QString& arquivo, const QString& selecao, const QHash<QString, QVariant>& parametros)
{
    report::Pedido p;
    p.arquivo = report::caminhoRelatorio(arquivo);
    p.selecao = selecao;
    p.parametrosFormula = parametros;
    return p;
}

void Relatorio(benchmark::State& st, const std::function<report::Pedido(const LinhaMaisCheia&)>& pedido)
{
    const report::Pedido p = pedido(maisCheia());
    qint64 linhas = 0;
    for (auto _ : st) {
        const auto e = report::Execucao::prepara(p, c());
        ContaLinhas saida;
        linhas = report::percorre(*e, saida);
    }
    st.counters["linhas"] = double(linhas);
}

void ChavesDoRelatorio(benchmark::State& st, const QString& sql, const std::function<QVariantList(const LinhaMaisCheia&)>& valores)
{
    const QVariantList v = valores(maisCheia());
    for (auto _ : st) {
        db::Leitor l = c().le(sql, v);
        qint64 n = 0;
        while (l.proxima())
            ++n;
        benchmark::DoNotOptimize(n);
    }
}

void registraRelatorios()
{
    using M = LinhaMaisCheia;
    const auto par = [](const char* nome, std::function<report::Pedido(const M&)> pedido, const char* chaves,
                        std::function<QVariantList(const M&)> valores) {
        benchmark::RegisterBenchmark((std::string("Relatorio_") + nome).c_str(), [pedido](benchmark::State& st) { Relatorio(st, pedido); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("Base_Relatorio_") + nome).c_str(),
                                     [sql = QString::fromLatin1(chaves), valores](benchmark::State& st) { ChavesDoRelatorio(st, sql, valores); })
            ->Unit(benchmark::kMillisecond);
    };
    const auto abertas = [](const M& m) { return QVariantList{m.linha, m.deposito}; };
    par("Status",
        [](const M& m) {
            return pedidoDe(QStringLiteral("RelInvent_Sigla"),
                            QStringLiteral(" {V_FIFO_INSTRUCAO.ARM_ID} in {?Linhas}  and {V_FIFO_INSTRUCAO.CRUN_COMPLETED}='F' AND "
                                           "( isnull({V_FIFO_INSTRUCAO.ESMT_ULT_REV}) or {V_FIFO_INSTRUCAO.ESMT_ULT_REV}=1 )  and "
                                           "{V_FIFO_INSTRUCAO.DEPOT_ID}={?IdDeposito}"),
                            {{QStringLiteral("Linhas"), QVariantList{m.linha}}, {QStringLiteral("IdDeposito"), m.deposito}});
        },
        "SELECT CRUN_ID FROM CNTR_RUN WHERE ARM_ID = ? AND DEPOT_ID = ? AND CRUN_COMPLETED = 'F'", abertas);
    par("ArmazenagemFechamento",
        [](const M& m) {
            return pedidoDe(QStringLiteral("RelArmazenagem"),
                            QStringLiteral("{ARMADOR.ARM_ID}={?IdArmador} AND {CNTR_RUN.DEPOT_ID}={?IdDeposito} AND ({CNTR_RUN.CRUN_COMPLETED}='F' OR "
                                           " ( {CNTR_RUN.DATA_OUT} >= {?DataFechamento} AND {CNTR_RUN.DATA_IN} <= {?DataFinal} ))"),
                            {{QStringLiteral("IdArmador"), m.linha}, {QStringLiteral("IdDeposito"), m.deposito},
                             {QStringLiteral("DataFechamento"), m.inicio}, {QStringLiteral("DataFinal"), m.fim}});
        },
        "SELECT CRUN_ID FROM CNTR_RUN WHERE ARM_ID = ? AND DEPOT_ID = ? AND CRUN_COMPLETED = 'F' UNION ALL "
        "SELECT CRUN_ID FROM CNTR_RUN WHERE ARM_ID = ? AND DEPOT_ID = ? AND DATA_OUT >= ? AND DATA_IN < ?",
        [](const M& m) { return QVariantList{m.linha, m.deposito, m.linha, m.deposito, QDateTime(m.inicio, QTime()), QDateTime(m.fim.addDays(1), QTime())}; });
    par("PosicaoDiaria",
        [](const M& m) {
            return pedidoDe(QStringLiteral("RelPosicao"),
                            QStringLiteral("{CNTR_RUN.CRUN_COMPLETED}='F'  AND {CNTR_RUN.ARM_ID}={?IdArmador} AND {CNTR_RUN.DEPOT_ID} = {?IdDeposito}"),
                            {{QStringLiteral("IdArmador"), m.linha}, {QStringLiteral("IdDeposito"), m.deposito}});
        },
        "SELECT CRUN_ID FROM CNTR_RUN WHERE ARM_ID = ? AND DEPOT_ID = ? AND CRUN_COMPLETED = 'F'", abertas);
    par("LibExp",
        [](const M& m) {
            return pedidoDe(QStringLiteral("REL-LIBEXP"),
                            QStringLiteral("{CNTR_RUN.DATA_OUT}>= {?DataInicial} and {CNTR_RUN.DATA_OUT}<= {?DataFinal} and {CNTR_RUN.ACTVY_ID_OUT}=11 "
                                           " AND {CNTR_RUN.DEPOT_ID}={?IdDeposito} AND {CNTR_RUN.ARM_ID_OUT}={?IdArmador}"),
                            {{QStringLiteral("DataInicial"), m.inicio}, {QStringLiteral("DataFinal"), m.fim}, {QStringLiteral("IdDeposito"), m.deposito},
                             {QStringLiteral("IdArmador"), m.linha}});
        },
        "SELECT CRUN_ID FROM CNTR_RUN WHERE DEPOT_ID = ? AND DATA_OUT >= ? AND DATA_OUT < ? AND ACTVY_ID_OUT = 11 AND ARM_ID_OUT = ?",
        [](const M& m) { return QVariantList{m.deposito, QDateTime(m.inicio, QTime()), QDateTime(m.fim.addDays(1), QTime()), m.linha}; });
    par("TotaisBooking",
        [](const M& m) {
            return pedidoDe(QStringLiteral("RelTotaisBooking"),
                            QStringLiteral("{BOOKING.ARM_ID}={?IdArmador} AND {V_Booking_Totais.DEPOT_ID}={?IdDeposito} AND "
                                           "{V_Booking_Totais.BKGCNTR_QTDSALDO}>0 "),
                            {{QStringLiteral("IdArmador"), m.linha}, {QStringLiteral("IdDeposito"), m.deposito}});
        },
        "SELECT BC.BKGCNTR_ID FROM BOOKING B JOIN BKGCNTR BC ON BC.BKG_ID = B.BKG_ID WHERE B.ARM_ID = ? AND BC.DEPOT_ID = ? AND BC.BKGCNTR_QTDSALDO > 0",
        abertas);
    par("Instrucao",
        [](const M& m) {
            return pedidoDe(QStringLiteral("RelInstrucao"),
                            QStringLiteral(" {CNTR_RUN.ARM_ID}={?IdArmador} and {CNTR_RUN.CRUN_COMPLETED}='F'  and {INSTRUCAO.INST_ATIVO}='T'  AND "
                                           "{CNTR_RUN.DEPOT_ID}={?IdDeposito}"),
                            {{QStringLiteral("IdArmador"), m.linha}, {QStringLiteral("IdDeposito"), m.deposito}});
        },
        "SELECT I.INST_ID FROM CNTR_RUN C JOIN INSTRUCAO I ON I.CRUN_ID = C.CRUN_ID WHERE C.ARM_ID = ? AND C.DEPOT_ID = ? "
        "AND C.CRUN_COMPLETED = 'F' AND I.INST_ATIVO = 'T'",
        abertas);
    par("PreCadastroSaida",
        [](const M& m) {
            return pedidoDe(QStringLiteral("RelOutExpPreCadastro"),
                            QStringLiteral("{V_GateOut_Tempo.DATA_OUT}>= {?DataInicial} and {V_GateOut_Tempo.DATA_OUT}< {?DataFinal}  and "
                                           "{V_GateOut_Tempo.DEPOT_ID}={?IdDeposito}  and {V_GateOut_Tempo.Arm_Id_Out} in {?Linhas}   and "
                                           "{V_GateOut_Tempo.ACTVY_ID_OUT}=11 "),
                            {{QStringLiteral("DataInicial"), QDateTime(m.inicio, QTime())}, {QStringLiteral("DataFinal"), QDateTime(m.fim.addDays(1), QTime())},
                             {QStringLiteral("IdDeposito"), m.deposito}, {QStringLiteral("Linhas"), QVariantList{m.linha}}});
        },
        "SELECT CRUN_ID FROM CNTR_RUN WHERE DEPOT_ID = ? AND DATA_OUT >= ? AND DATA_OUT < ? AND ACTVY_ID_OUT = 11 AND ARM_ID_OUT = ?",
        [](const M& m) { return QVariantList{m.deposito, QDateTime(m.inicio, QTime()), QDateTime(m.fim.addDays(1), QTime()), m.linha}; });

    // Repair and survey reports: a month of the busiest line and depot, against the visits of that
    // month read by the period's own index.
    const auto mes = [](const M& m) {
        return QVariantList{QDateTime(m.inicio, QTime()), QDateTime(m.fim.addDays(1), QTime()), m.linha, m.deposito};
    };
    const auto periodoLinha = [](const M& m) {
        return QHash<QString, QVariant>{{QStringLiteral("DataInicial"), m.inicio}, {QStringLiteral("DataFinal"), m.fim},
                                        {QStringLiteral("Linhas"), QVariantList{m.linha}}, {QStringLiteral("IdLinha"), m.linha},
                                        {QStringLiteral("IdDeposito"), m.deposito}};
    };
    par("Avariados",
        [periodoLinha](const M& m) {
            return pedidoDe(QStringLiteral("RelAvariados"),
                            QStringLiteral(" {CNTR_RUN.CRUN_DT_VISTORIA} >= {?DataInicial} AND {CNTR_RUN.CRUN_DT_VISTORIA} <= {?DataFinal} and "
                                           "{ESTIMATIVAS.ESMT_ULT_REV}=1  AND {CNTR_RUN.ARM_ID}={?IdLinha} AND {CNTR_RUN.DEPOT_ID}={?IdDeposito}"),
                            periodoLinha(m));
        },
        "SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_DT_VISTORIA >= ? AND CRUN_DT_VISTORIA < ? AND ARM_ID = ? AND DEPOT_ID = ?", mes);
    par("ReparadosSaiu",
        [periodoLinha](const M& m) {
            QHash<QString, QVariant> p = periodoLinha(m);
            p.insert(QStringLiteral("LinhaMSC"), m.linha);
            p.insert(QStringLiteral("DataBase"), m.inicio.addDays(-10));
            return pedidoDe(QStringLiteral("RelReparados-Out-Ger"),
                            QStringLiteral(" {CNTR_RUN.ARM_ID} in {?Linhas}  AND {CNTR_RUN.DATA_OUT} >= {?DataInicial} AND {CNTR_RUN.DATA_OUT} <= "
                                           "{?DataFinal} and {ESTIMATIVAS.ESMT_ULT_REV}=1  and {CNTR_RUN.CRUN_DT_VISTORIA} > Date(2005,10,1)  AND "
                                           "{CNTR_RUN.CRUN_COMPLETED}='T' and ({CNTR_RUN.ARM_ID} <> {?LinhaMSC} or {CNTR_RUN.CRUN_OFIC_EST_OUT} > "
                                           "{?DataBase}) AND {CNTR_RUN.DEPOT_ID} = {?IdDeposito}"),
                            p);
        },
        "SELECT CRUN_ID FROM CNTR_RUN WHERE DATA_OUT >= ? AND DATA_OUT < ? AND ARM_ID = ? AND DEPOT_ID = ?", mes);
    for (const char* nome : {"RelReparados-Oficinas", "RelReparados-Analitico"}) {
        par(nome,
            [periodoLinha, arquivo = QString::fromLatin1(nome)](const M& m) {
                return pedidoDe(arquivo,
                                QStringLiteral(" {CNTR_RUN.ARM_ID} in {?Linhas}  AND {CNTR_RUN.CRUN_OFIC_EST_OUT} >= {?DataInicial} AND "
                                               "{CNTR_RUN.CRUN_OFIC_EST_OUT} <= {?DataFinal} and {ESTIMATIVAS.ESMT_ULT_REV}=1  AND "
                                               "{CNTR_RUN.DEPOT_ID} = {?IdDeposito}"),
                                periodoLinha(m));
            },
            "SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_OFIC_EST_OUT >= ? AND CRUN_OFIC_EST_OUT < ? AND ARM_ID = ? AND DEPOT_ID = ?", mes);
    }
    par("Vistoriados",
        [periodoLinha](const M& m) {
            return pedidoDe(QStringLiteral("Rel-Vistoriados"),
                            QStringLiteral(" {CNTR_RUN.ARM_ID} = {?IdLinha} and {CNTR_RUN.CRUN_DT_VISTORIA} >= {?DataInicial} and "
                                           "{CNTR_RUN.CRUN_DT_VISTORIA} <= {?DataFinal} and {CNTR_RUN.CRUN_STATUS} <> 'WS'  and "
                                           "{ESTIMATIVAS.ESMT_ULT_REV}=1  AND {CNTR_RUN.DEPOT_ID}={?IdDeposito}"),
                            periodoLinha(m));
        },
        "SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_DT_VISTORIA >= ? AND CRUN_DT_VISTORIA < ? AND ARM_ID = ? AND DEPOT_ID = ?", mes);
    par("VistoriadosServico",
        [periodoLinha](const M& m) {
            QHash<QString, QVariant> p = periodoLinha(m);
            p.insert(QStringLiteral("IdServico"),
                     c().scalar(QStringLiteral("SELECT MIN(I.SERV_ID) FROM ITENS_ESTIMATIVA I JOIN ESTIMATIVAS E ON E.ESMT_ID = I.ESMT_ID "
                                               "WHERE E.ARM_ID = ?"),
                                {m.linha})
                         .toLongLong());
            return pedidoDe(QStringLiteral("Rel-Vistoriados-ServReparo"),
                            QStringLiteral(" {V_SERVICO_ESTIMATIVA_CONTAINER.ARM_ID} = {?IdLinha} and "
                                           "{V_SERVICO_ESTIMATIVA_CONTAINER.CRUN_DT_VISTORIA} >= {?DataInicial} and "
                                           "{V_SERVICO_ESTIMATIVA_CONTAINER.CRUN_DT_VISTORIA} <= {?DataFinal} and "
                                           "{V_SERVICO_ESTIMATIVA_CONTAINER.CRUN_STATUS} <> 'WS'  AND {V_SERVICO_ESTIMATIVA_CONTAINER.CRUN_HDAMAGE}<>1 "
                                           " AND {V_SERVICO_ESTIMATIVA_CONTAINER.SERV_ID}={?IdServico} AND "
                                           "{V_SERVICO_ESTIMATIVA_CONTAINER.DEPOT_ID}={?IdDeposito}"),
                            p);
        },
        "SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_DT_VISTORIA >= ? AND CRUN_DT_VISTORIA < ? AND ARM_ID = ? AND DEPOT_ID = ?", mes);
    par("NavioViagem",
        [](const M& m) {
            return pedidoDe(QStringLiteral("RelNavioViagemAvariados"),
                            QStringLiteral(" ( isnull({ESTIMATIVAS.ESMT_ULT_REV}) or {ESTIMATIVAS.ESMT_ULT_REV}=1 )  AND {CNTR_RUN.NAV_ID_IN}={?IdNavio} "
                                           "AND {CNTR_RUN.VIAGEM_IN}={?Viagem} AND {CNTR_RUN.ARM_ID}={?IdLinha} AND {CNTR_RUN.DEPOT_ID} = {?IdDeposito}"),
                            {{QStringLiteral("IdNavio"), m.navio}, {QStringLiteral("Viagem"), m.viagem}, {QStringLiteral("IdLinha"), m.linha},
                             {QStringLiteral("IdDeposito"), m.deposito}});
        },
        "SELECT CRUN_ID FROM CNTR_RUN WHERE NAV_ID_IN = ? AND VIAGEM_IN = ? AND ARM_ID = ? AND DEPOT_ID = ?",
        [](const M& m) { return QVariantList{m.navio, m.viagem, m.linha, m.deposito}; });
    par("Lavador",
        [periodoLinha](const M& m) {
            return pedidoDe(QStringLiteral("RelLavador"),
                            QStringLiteral(" {Cntr_Run.ARM_ID} in {?Linhas}  and {Cntr_Lavag.LAV_DATA}>= {?DataInicial} and "
                                           "{Cntr_Lavag.LAV_DATA}<= {?DataFinal} AND {Cntr_Run.Depot_Id}={?IdDeposito}"),
                            periodoLinha(m));
        },
        "SELECT L.LAVAG_ID FROM CNTR_LAVAG L JOIN CNTR_RUN C ON C.CRUN_ID = L.CRUN_ID WHERE L.LAV_STATUS = 'S' AND L.LAV_DATA >= ? "
        "AND L.LAV_DATA < ? AND C.ARM_ID = ? AND C.DEPOT_ID = ?",
        mes);
    par("PTI",
        [periodoLinha](const M& m) {
            return pedidoDe(QStringLiteral("RelPTI"),
                            QStringLiteral(" {ARMADOR.ARM_ID} in {?Linhas}  AND {CNTR_RUN.CRUN_DATA_PTI} >= {?DataInicial} AND "
                                           "{CNTR_RUN.CRUN_DATA_PTI} <= {?DataFinal} AND {CNTR_TYPE.TYPE_TIPO} = 'R' AND {CNTR_RUN.DEPOT_ID} = {?IdDeposito}"),
                            periodoLinha(m));
        },
        "SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_DATA_PTI >= ? AND CRUN_DATA_PTI < ? AND ARM_ID = ? AND DEPOT_ID = ?", mes);
    par("Abastecimento",
        [periodoLinha](const M& m) {
            return pedidoDe(QStringLiteral("RelAbastecimentoGeral"),
                            QStringLiteral(" {ABASTECIMENTO.ABAST_DATA} >= {?DataInicial} AND {ABASTECIMENTO.ABAST_DATA} <= {?DataFinal} and "
                                           "{ABASTECIMENTO.ARM_ID}={?IdLinha} and {CNTR_RUN.DEPOT_ID}={?IdDeposito}"),
                            periodoLinha(m));
        },
        "SELECT A.CRUN_ID FROM ABASTECIMENTO A JOIN CNTR_RUN C ON C.CRUN_ID = A.CRUN_ID WHERE A.ABAST_DATA >= ? AND A.ABAST_DATA < ? "
        "AND A.ARM_ID = ? AND C.DEPOT_ID = ?",
        mes);
}

class ComRazoes : public qv::bench::RelatorioComTempos {
public:
    void imprimeRazoes() const
    {
        const auto base = [&](const char* nome) {
            const auto it = tempos_.find(nome);
            return it == tempos_.end() ? 0.0 : it->second;
        };
        const double leitura = base("Base_LeituraPorChave");
        const double escrita = base("Base_InsercaoComCommit");
        const double contagem = base("Base_ContagemAbertas");
        const double contagemDaLinha = base("Base_ContagemAbertasDaLinha");
        std::printf("\n%s\n", banco().descricao.toUtf8().constData());
        std::printf("Bases: leitura por chave %.3f ms, inserção com commit %.3f ms, contagem das visitas abertas %.3f ms\n",
                    leitura * 1e3, escrita * 1e3, contagem * 1e3);
        // The lists whose bare read several figures share (the others' is Base_ + their name).
        const std::map<std::string, const char*> leituraCrua = {
            {"PreCadReceb_Atualizacao/todos/0", "Base_PreCadReceb/todos/0"},
            {"PreCadReceb_Atualizacao/container/1", "Base_PreCadReceb/container/1"},
            {"PreCadReceb_Tela", "Base_PreCadReceb/todos/0"},
            {"PreCadReceb_Tela/minuto_seguinte", "Base_PreCadReceb/todos/0"},
            {"Quadro_Estoque/atualizar", "Base_Quadro_Estoque"},
            {"Quadro_Estoque/atualizar_e_pintar", "Base_Quadro_Estoque"},
        };
        std::printf("%-44s %12s %10s %10s\n", "medida", "ms", "x base", "x chave");
        for (const auto& [nome, segundos] : tempos_) {
            if (nome.rfind("Base_", 0) == 0)
                continue;
            const bool grava = nome.rfind("Intercambio", 0) == 0 || nome.rfind("Booking_", 0) == 0 || nome.rfind("Visita_", 0) == 0 ||
                               nome.rfind("Entrada_", 0) == 0 || nome == "PreCadastro_Gravacao" || nome.rfind("Schedule_", 0) == 0 ||
                               nome == "Estimativa_PrimeiraGravacao" || nome == "ItemEstimativa_Gravacao" ||
                               nome == "Oficina_GravacaoSaida" || nome == "Manut_CorrecaoEntrada" || nome == "Manut_CorrecaoSaida" ||
                               nome == "Fotos_Envio" || nome == "Reefer_GravacaoMaquinario" ||
                               nome == "AdmEstimativa_AutorizacaoLote" || nome == "PreEstimativa_Gravacao";
            const bool quadro = nome.rfind("Quadro_", 0) == 0;
            const bool planilha = nome.rfind("Planilha_", 0) == 0;
            // A list or a report against the bare read of its own rows.
            const auto crua = leituraCrua.find(nome);
            const double propria = crua != leituraCrua.end() ? base(crua->second) : base(("Base_" + nome).c_str());
            const double b = propria > 0 ? propria : grava ? escrita : quadro ? contagem : planilha ? contagemDaLinha : leitura;
            std::printf("%-44s %12.3f %10.1f %10.1f%s\n", nome.c_str(), segundos * 1e3, b > 0 ? segundos / b : 0.0,
                        leitura > 0 ? segundos / leitura : 0.0,
                        propria > 0 ? "  (leitura própria)" : grava ? "  (inserção)" : quadro ? "  (contagem)" : planilha ? "  (abertas da linha)" : "");
        }
    }
};

// ---------------------------------------------------------------------------------------------------
// Visit maintenance
// ---------------------------------------------------------------------------------------------------

// The visit search's first block (128 rows, both activity names): a whole number (range 0), the
// beginning every unit of the biggest owner shares (1), and an empty text (2: every visit, the list
// rebuilt after a save when the box was emptied). Against Base_LeituraPorChave.
void Manut_PrimeiroBloco(benchmark::State& st)
{
    const auto& a = amostras();
    QString maiorDono = c().scalar(QStringLiteral("SELECT SUBSTR(CRUN_NUMERO, 1, 4) AS P FROM CNTR_RUN GROUP BY SUBSTR(CRUN_NUMERO, 1, 4) "
                                                  "ORDER BY COUNT(*) DESC LIMIT 1"))
                            .toString();
    std::size_t i = 0;
    qint64 linhas = 0;
    for (auto _ : st) {
        const QString prefixo = st.range(0) == 0 ? a.containers[i++ % a.containers.size()] : st.range(0) == 1 ? maiorDono : QString();
        linhas += dados::visitasManutencao(c(), prefixo, nullptr, 128).size();
    }
    st.counters["linhas"] = benchmark::Counter(double(linhas), benchmark::Counter::kAvgIterations);
}

// The gate-in correction's save (the visit taken again, rewritten, estimate, log and integration
// rows in one transaction) of a loaded discharge visit, against Base_InsercaoComCommit. What it leaves
// grows the log and the integration queue by one row each per save; the visits stay as many.
void Manut_CorrecaoEntrada(benchmark::State& st)
{
    const auto& a = amostras();
    std::vector<dados::CorrecaoEntrada> correcoes;
    for (const qint64 id : a.visitas) {
        if (correcoes.size() >= 200)
            break;
        try {
            const dados::EntradaParaCorrecao e = dados::leEntradaParaCorrecao(c(), id);
            if (e.atividade != 1 && e.atividade != 4)
                continue;
            dados::CorrecaoEntrada k;
            k.crunId = e.crunId;
            k.numero = e.numero;
            k.atividade = 4;   // a road transfer: only its terminal is asked for
            k.dataEntrada = e.dataEntrada;
            k.placa = e.placa;
            k.motorista = e.motorista;
            k.transpId = c().scalar(QStringLiteral("SELECT TRANSP_ID FROM TRANSPORT WHERE TRANSP_CODE = ?"), {e.transpCode}).toLongLong();
            k.depotId = c().scalar(QStringLiteral("SELECT DEPOT_ID FROM DEPOSITOS WHERE DEPOT_CODE = ?"), {e.depotCode}).toLongLong();
            k.armId = c().scalar(QStringLiteral("SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = ?"), {e.armCode}).toLongLong();
            k.termId = c().scalar(QStringLiteral("SELECT MIN(TERM_ID) FROM TERMINAIS")).toLongLong();
            k.estimativaId = e.estimativaId;
            k.ultimaRevisao = e.ultimaRevisao;
            k.usuario = sessao().UsuarioLogin;
            correcoes.push_back(k);
        } catch (const std::exception&) {
        }
    }
    if (correcoes.empty()) {
        st.SkipWithError("nenhuma visita de descarga para corrigir");
        return;
    }
    const qint64 logAntes = c().scalar(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")).toLongLong();
    const qint64 filaAntes = c().scalar(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO")).toLongLong();
    std::size_t i = 0;
    for (auto _ : st) {
        const dados::CorrecaoEntrada& k = correcoes[i++ % correcoes.size()];
        c().transaction([&] { dados::gravaCorrecaoEntrada(c(), k); });
    }
    st.counters["visitas"] = double(c().scalar(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")).toLongLong());
    st.counters["log_novo"] = double(c().scalar(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")).toLongLong() - logAntes);
    st.counters["fila_nova"] = double(c().scalar(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO")).toLongLong() - filaAntes);
}

// The closed visits with a gate-out of the export kinds, the newest first (those with a release
// pre-registration, which the load reads too, among them).
std::vector<qint64> visitasComSaida()
{
    std::vector<qint64> r;
    db::Leitor l = c().le(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_COMPLETED = 'T' AND ACTVY_ID_OUT IN (11, 12, 14, 17) "
                                         "ORDER BY CRUN_ID DESC LIMIT 400"),
                          {});
    while (l.proxima())
        r.push_back(l.inteiro(QStringLiteral("CRUN_ID")));
    return r;
}

// The gate-out correction's load (the visit read whole, with its codes, pre-registration and type),
// against Base_LeituraPorChave.
void Manut_CarregaSaida(benchmark::State& st)
{
    const std::vector<qint64> ids = visitasComSaida();
    if (ids.empty()) {
        st.SkipWithError("nenhuma visita com saída");
        return;
    }
    std::size_t i = 0, recusadas = 0;
    for (auto _ : st) {
        try {
            benchmark::DoNotOptimize(dados::leSaidaParaCorrecao(c(), ids[i++ % ids.size()]));
        } catch (const std::exception&) {
            ++recusadas;
        }
    }
    st.counters["recusadas"] = benchmark::Counter(double(recusadas), benchmark::Counter::kAvgIterations);
}

// The gate-out correction's save of a loaded visit, its own activity and booking kept (the visit taken
// again, rewritten, the seal re-stamp, the log and integration rows in one transaction), against
// Base_InsercaoComCommit. Each save grows the log and the integration queue; visits, pre-registrations,
// seal items and bookings stay as many.
void Manut_CorrecaoSaida(benchmark::State& st)
{
    std::vector<dados::CorrecaoSaida> correcoes;
    for (const qint64 id : visitasComSaida()) {
        if (correcoes.size() >= 200)
            break;
        try {
            const dados::SaidaParaCorrecao s = dados::leSaidaParaCorrecao(c(), id);
            auto idDe = [](const char* sql, const QString& codigo) -> std::optional<qint64> {
                if (codigo.isEmpty())
                    return std::nullopt;
                const QVariant v = c().scalar(QString::fromLatin1(sql), {codigo});
                return v.isValid() && !v.isNull() ? std::optional<qint64>(v.toLongLong()) : std::nullopt;
            };
            dados::CorrecaoSaida k;
            k.crunId = s.crunId;
            k.numero = s.numero;
            k.atividade = s.atividade;
            k.dataSaida = s.dataSaida;
            k.carimboCarregado = s.dataSaida;
            k.depotId = idDe("SELECT DEPOT_ID FROM DEPOSITOS WHERE DEPOT_CODE = ?", s.depotCode).value_or(0);
            k.precadId = s.precadIdOut;
            k.transpId = idDe("SELECT TRANSP_ID FROM TRANSPORT WHERE TRANSP_CODE = ?", s.transpCode);
            k.placa = s.placa;
            k.motorista = s.motorista;
            k.armId = idDe("SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = ?", s.armCode);
            k.navId = idDe("SELECT NAV_ID FROM NAVIOS WHERE NAV_CODE = ?", s.navCode);
            k.portDescId = idDe("SELECT PORT_ID FROM PORTOS WHERE PORT_CODE = ?", s.atividade == 12 ? s.portDescCode : s.portDestCode);
            k.portFinalId = idDe("SELECT PORT_ID FROM PORTOS WHERE PORT_CODE = ?", s.portDescCode);
            k.clienteId = idDe("SELECT CLIENTE_ID FROM CLIENTES WHERE CLIENTE_CODE = ?", s.clienteCode);
            k.cargId = idDe("SELECT CARG_ID FROM CARGAS WHERE CARG_CODE = ?", s.cargCode);
            k.termId = idDe("SELECT TERM_ID FROM TERMINAIS WHERE TERM_CODE = ?", s.termCode);
            k.viagem = s.viagem;
            k.bkgId = s.bkgId;
            k.bkgNumero = s.bkgNumero;
            k.lacrePorta = s.lacrePorta;
            k.lacreExport = s.lacreExport;
            k.armadorId = s.armId;
            k.tipoLacre = s.tipoLacre;
            k.codigoLinha = s.armCode;
            k.usuario = sessao().UsuarioLogin;
            correcoes.push_back(k);
        } catch (const std::exception&) {
        }
    }
    if (correcoes.empty()) {
        st.SkipWithError("nenhuma visita com saída para corrigir");
        return;
    }
    const qint64 logAntes = c().scalar(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")).toLongLong();
    std::size_t i = 0;
    for (auto _ : st) {
        const dados::CorrecaoSaida& k = correcoes[i++ % correcoes.size()];
        c().transaction([&] { dados::gravaCorrecaoSaida(c(), k); });
    }
    st.counters["visitas"] = double(c().scalar(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")).toLongLong());
    st.counters["precadastros"] = double(c().scalar(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO")).toLongLong());
    st.counters["lacres"] = double(c().scalar(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE_ITEM")).toLongLong());
    st.counters["bookings"] = double(c().scalar(QStringLiteral("SELECT COUNT(*) FROM BOOKING")).toLongLong());
    st.counters["log_novo"] = double(c().scalar(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")).toLongLong() - logAntes);
}

// ---------------------------------------------------------------------------------------------------
// Seal control
// ---------------------------------------------------------------------------------------------------

// The line with the most seal items at one depot, and its box with the most items.
struct EstoqueLacres {
    qint64 armId = 0;
    int depotId = 0;
    qint64 maiorCaixa = 0;
    std::vector<QString> containers;   // containers whose seal is at that depot
};
const EstoqueLacres& estoqueLacres()
{
    static EstoqueLacres e;
    if (e.armId)
        return e;
    db::Leitor l = c().le(QStringLiteral("SELECT B.ARM_ID, B.DEPOT_ID FROM ARMADOR_LACRE_ITEM I INNER JOIN ARMADOR_LACRE B ON B.ALC_ID = I.ALC_ID "
                                         "GROUP BY B.ARM_ID, B.DEPOT_ID ORDER BY COUNT(*) DESC, B.ARM_ID, B.DEPOT_ID LIMIT 1"));
    if (!l.proxima())
        return e;
    e.armId = l.inteiro(QStringLiteral("ARM_ID"));
    e.depotId = int(l.inteiro(QStringLiteral("DEPOT_ID")));
    e.maiorCaixa = c().scalar(QStringLiteral("SELECT I.ALC_ID FROM ARMADOR_LACRE_ITEM I INNER JOIN ARMADOR_LACRE B ON B.ALC_ID = I.ALC_ID "
                                             "WHERE B.ARM_ID = ? AND B.DEPOT_ID = ? GROUP BY I.ALC_ID ORDER BY COUNT(*) DESC, I.ALC_ID LIMIT 1"),
                              {e.armId, e.depotId})
                       .toLongLong();
    // About a hundred used seals spread over the depot's items.
    const qint64 usados = c().scalar(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE_ITEM WHERE DEPOT_ID = ? AND CRUN_NUMERO IS NOT NULL"),
                                     {e.depotId})
                              .toLongLong();
    db::Leitor k = c().le(QStringLiteral("SELECT CRUN_NUMERO FROM ARMADOR_LACRE_ITEM WHERE DEPOT_ID = ? AND CRUN_NUMERO IS NOT NULL "
                                         "AND ITE_ID % ? = 0 ORDER BY ITE_ID LIMIT 100"),
                          {e.depotId, std::max<qint64>(1, usados / 100)});
    while (k.proxima())
        e.containers.push_back(k.texto(QStringLiteral("CRUN_NUMERO")).trimmed());
    return e;
}

qint64 itensDeLacre()
{
    return c().scalar(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE_ITEM")).toLongLong();
}

// The box grid of frmControleLacres (and of the line picked in frmArmadorLacres): every box of the line
// with the most seals at its depot, each with its balance, against Base_LeituraPorChave.
void Lacres_CaixasDoArmador(benchmark::State& st)
{
    const EstoqueLacres& e = estoqueLacres();
    if (!e.armId) {
        st.SkipWithError("nenhum lacre gerado");
        return;
    }
    qint64 caixas = 0;
    for (auto _ : st)
        caixas += dados::caixasDoArmador(c(), e.armId, e.depotId, true).size();
    st.counters["caixas"] = benchmark::Counter(double(caixas), benchmark::Counter::kAvgIterations);
    st.counters["lacres"] = double(itensDeLacre());
    decompoe(st, [&] { dados::caixasDoArmador(c(), e.armId, e.depotId, true); });
}

// The seal list of that line's biggest box, against Base_LeituraPorChave.
void Lacres_ListaDaCaixa(benchmark::State& st)
{
    const EstoqueLacres& e = estoqueLacres();
    if (!e.maiorCaixa) {
        st.SkipWithError("nenhum lacre gerado");
        return;
    }
    qint64 linhas = 0;
    for (auto _ : st)
        linhas += dados::lacresDaCaixa(c(), e.maiorCaixa, e.depotId).size();
    st.counters["linhas"] = benchmark::Counter(double(linhas), benchmark::Counter::kAvgIterations);
    st.counters["lacres"] = double(itensDeLacre());
    decompoe(st, [&] { dados::lacresDaCaixa(c(), e.maiorCaixa, e.depotId); });
}

// The search tab by container number at that depot, against Base_LeituraPorChave.
void Lacres_ConsultaPorContainer(benchmark::State& st)
{
    const EstoqueLacres& e = estoqueLacres();
    if (e.containers.empty()) {
        st.SkipWithError("nenhum lacre usado");
        return;
    }
    std::size_t i = 0;
    qint64 linhas = 0;
    for (auto _ : st)
        linhas += dados::consultaLacres(c(), e.depotId, e.containers[i++ % e.containers.size()], QString()).size();
    st.counters["linhas"] = benchmark::Counter(double(linhas), benchmark::Counter::kAvgIterations);
    st.counters["lacres"] = double(itensDeLacre());
}

// A range of 10,000 seals registered as the range frame's Gravar does it: the one-query check for a
// number already registered, then the items and the log row in one transaction; each iteration a new
// range in a box made for the run (deleted at the end with its items). Against the bare insert of
// 10,000 rows in one transaction (Base_Lacres_FaixaInclusao).
constexpr qint64 kLacresDaFaixa = 10000;

void Lacres_FaixaInclusao(benchmark::State& st)
{
    const EstoqueLacres& e = estoqueLacres();
    if (!e.armId) {
        st.SkipWithError("nenhum lacre gerado");
        return;
    }
    const QString referencia = QStringLiteral("BENCH%1").arg(QCoreApplication::applicationPid());
    const QString usuario = sessao().UsuarioLogin;
    const qint64 caixa = dados::incluiCaixa(c(), e.armId, e.depotId, {referencia, QStringLiteral("BENCH"), QDate(2026, 11, 30)}, usuario);
    qint64 inicio = 1;
    std::int64_t recusas = 0;
    for (auto _ : st) {
        dados::FaixaValida f;
        f.inicial = inicio;
        f.final_ = inicio + kLacresDaFaixa - 1;
        f.largura = 10;
        f.letras = QStringLiteral("BQ");
        inicio += kLacresDaFaixa;
        if (dados::lacreJaCadastrado(c(), e.armId, e.depotId, f)) {
            ++recusas;
            continue;
        }
        const QString rotina = QStringLiteral("Numeracao: ") +
                               dados::textoDaFaixa(QString::number(f.inicial), QString::number(f.final_), f.letras, QString());
        dados::incluiFaixa(c(), e.armId, e.depotId, referencia, f, rotina, usuario);
    }
    st.counters["lacres"] = double(itensDeLacre());
    st.counters["recusadas"] = double(recusas);
    dados::excluiCaixa(c(), caixa, e.depotId, referencia, usuario);
}

void Base_Lacres_FaixaInclusao(benchmark::State& st)
{
    // Ids of their own, far from the single-row baseline's.
    static qint64 id = 1000000000;
    for (auto _ : st) {
        c().transaction([&] {
            for (qint64 n = 0; n < kLacresDaFaixa; ++n)
                c().exec(QStringLiteral("INSERT INTO QV_BENCH_BASE (ID, TEXTO) VALUES (?, ?)"), {++id, QStringLiteral("BQ%1").arg(id, 10, 10, QLatin1Char('0'))});
        });
    }
}

// ---------------------------------------------------------------------------------------------------
// Refused returns
// ---------------------------------------------------------------------------------------------------

// ---------------------------------------------------------------------------------------------------
// The self-refreshing lists, the seal box lists and the stock board read bare
// ---------------------------------------------------------------------------------------------------
// Each list's own rows with the same look-ups as its statement (the same joins, the same columns but
// those the program computes from the moment of the refresh, the same order as written), through LeituraCrua:
// the baseline its figures are divided by.

// The open release pre-registrations with the list's registers: of every depot (Arg 0) or of the depot
// with the most open rows (Arg 1).
void Base_PreCadastro_Lista(benchmark::State& st)
{
    const db::Dialect& d = c().dialect();
    QString sql = QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_TIPO, P.PRECAD_DATA, P.PRECAD_PLACA, TR.TRANSP_NOME, P.ONHIRE_ID, "
                                 "B.BKG_NUMERO, AB.ARM_CODE, CL.CLIENTE_NOME, CB.CARG_NOME, O.ONHIRE_DOC, AL.ARM_CODE, AC.ARM_NOME, "
                                 "CP.CARG_NOME, T.TYPE_CODE, T.TYPE_NOME, D.DEPOT_CODE, AG.AG_NUMERO, P.PRECAD_RECUSA, P.PRECAD_COLETOR, "
                                 "P.PRECAD_CONDICAO FROM PRECADASTRO P "
                                 "LEFT JOIN TRANSPORT TR ON TR.TRANSP_ID = P.TRANSP_ID "
                                 "LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = P.TYPE_ID "
                                 "LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = ") + d.semIndice(QStringLiteral("P.DEPOT_ID")) +
                  dados::juncoesDaListaDePreCadastros() + QStringLiteral("WHERE P.PRECAD_COMPLETED = 'F'");
    QVariantList valores;
    if (st.range(0) == 1) {
        const QVariant deposito = depositoDosPreCadastros();
        if (!deposito.isValid()) {
            st.SkipWithError("nenhum pré-cadastro aberto");
            return;
        }
        sql += QStringLiteral(" AND ") + d.semIndiceInteiro(QStringLiteral("P.DEPOT_ID")) + QStringLiteral(" = ?");
        valores << deposito.toLongLong();
    }
    // The list's own order: written so, SQLite sorts the few open rows instead of walking the
    // whole history in the order of the date's index.
    corre(st, sql + QStringLiteral(" ORDER BY CASE WHEN P.PRECAD_DATA IS NULL THEN 0 ELSE 1 END, P.PRECAD_DATA, P.PRECAD_ID"), valores);
}

// The open receipt pre-registrations with the list's registers: of every depot and line (Arg 0), or of
// the one container the search box names (Arg 1).
void Base_PreCadReceb(benchmark::State& st)
{
    const db::Dialect& d = c().dialect();
    const auto junta = [&](const char* tabela, const char* alias, const char* coluna) {
        return QStringLiteral(" %1 %2 ON %2.%3 = ").arg(QLatin1String(tabela), QLatin1String(alias), QLatin1String(coluna)) +
               d.semIndice(QStringLiteral("P.") + QLatin1String(coluna));
    };
    QString sql = QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_DATA, P.PRECAD_PLACA, P.PRECAD_CONTAINER, P.PRECAD_AUTOR, P.PRECAD_TIPO, "
                                 "P.PRECAD_RECUSA, P.PRECAD_COLETOR, P.PRE_STATUS, TR.TRANSP_NOME, "
                                 "(SELECT CL.CLIENTE_NOME FROM CLIENTES CL WHERE CL.CLIENTE_ID = P.CLIENTE_ID), "
                                 "(SELECT CL.CLIENTE_VIP FROM CLIENTES CL WHERE CL.CLIENTE_ID = P.CLIENTE_ID), "
                                 "T.TYPE_CODE, T.TYPE_NOME, A.ARM_CODE, CG.CARG_CODE, CT.CNTR_PAYLOAD FROM PRECADRECEB P LEFT JOIN") +
                  junta("TRANSPORT", "TR", "TRANSP_ID") + QStringLiteral(" JOIN") + junta("CNTR_TYPE", "T", "TYPE_ID") +
                  QStringLiteral(" LEFT JOIN") + junta("ARMADOR", "A", "ARM_ID") +
                  QStringLiteral(" LEFT JOIN CARGAS CG ON CG.CARG_ID = P.CARG_ID "
                                 "LEFT JOIN CONTAINER CT ON CT.CNTR_ID = P.CNTR_ID "
                                 "WHERE P.PRECAD_COMPLETED = 'F'");
    QVariantList valores;
    if (st.range(0) == 1) {
        const QVariant numero = containerDoRecebimento();
        if (!numero.isValid()) {
            st.SkipWithError("nenhum pré-cadastro de recebimento aberto");
            return;
        }
        sql += QStringLiteral(" AND P.PRECAD_CONTAINER = ?");
        valores << numero.toString().trimmed();
    }
    corre(st, sql + QStringLiteral(" ORDER BY CASE WHEN P.PRECAD_DATA IS NULL THEN 0 ELSE 1 END, P.PRECAD_DATA, "
                                   "CASE WHEN P.PRECAD_AUTOR IS NULL THEN 0 ELSE 1 END, P.PRECAD_AUTOR, P.PRECAD_ID"),
          valores);
}

// The stock board's statement itself (its groups, for the depot of Quadro_Estoque).
void Base_Quadro_Estoque(benchmark::State& st)
{
    const QVariant deposito = depositoDoQuadro();
    if (!deposito.isValid()) {
        st.SkipWithError("nenhuma visita aberta");
        return;
    }
    dados::FiltroEstoque filtro;
    filtro.deposito = deposito.toLongLong();
    QVariantList valores;
    const QString sql = dados::sqlQuadroPorTipo(filtro, valores);
    corre(st, sql, valores);
}

// The seal box grid's and the box list's statements, as Lacres_CaixasDoArmador and Lacres_ListaDaCaixa
// run them.
void Base_Lacres_CaixasDoArmador(benchmark::State& st)
{
    const EstoqueLacres& e = estoqueLacres();
    if (!e.armId) {
        st.SkipWithError("nenhum lacre gerado");
        return;
    }
    corre(st,
          QStringLiteral("SELECT B.ALC_ID, B.ALC_DT_CRIACAO, B.ALC_REF, B.ALC_CONTATO, B.ALC_LACRE_LETRA, B.ALC_LACRE_INI, "
                         "B.ALC_LACRE_FIN, (SELECT COUNT(*) FROM ARMADOR_LACRE_ITEM I WHERE I.ALC_ID = B.ALC_ID "
                         "AND I.DEPOT_ID = ? AND I.ACTVY_ID IS NULL) AS SALDO "
                         "FROM ARMADOR_LACRE B WHERE B.ARM_ID = ? AND B.DEPOT_ID = ? ORDER BY B.ALC_REF"),
          {qint64(e.depotId), e.armId, qint64(e.depotId)});
}

void Base_Lacres_ListaDaCaixa(benchmark::State& st)
{
    const EstoqueLacres& e = estoqueLacres();
    if (!e.maiorCaixa) {
        st.SkipWithError("nenhum lacre gerado");
        return;
    }
    corre(st,
          QStringLiteral("SELECT A.ARM_CODE, B.ALC_REF, B.ALC_LACRE_LETRA, I.ITE_ID, I.ITE_NUM_LACRE, I.ITE_NUMERO_LACRE, I.ITE_DATA, "
                         "I.CRUN_NUMERO, I.ACTVY_ID, T.ACTVY_NOME FROM ARMADOR_LACRE_ITEM I "
                         "INNER JOIN ARMADOR_LACRE B ON B.ALC_ID = I.ALC_ID "
                         "INNER JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID "
                         "LEFT JOIN ATIVIDADES T ON T.ACTVY_ID = I.ACTVY_ID "
                         "WHERE I.ALC_ID = ? AND I.DEPOT_ID = ? ORDER BY I.ITE_ID"),
          {e.maiorCaixa, qint64(e.depotId)});
}

// The refused-returns query's "Filtrar": the last 30 days of pre-registrations by the server's clock
// (range 0), one unit's number (1), or both (2). The receipt pre-registrations grow with the operator.
// Against Base_LeituraPorChave.
void Recusas_Filtro(benchmark::State& st)
{
    QStringList numeros;
    // The units of the newest refusals, and the 30 days up to the newest one (the operator's history
    // ends where the generator stopped, not at the server's clock).
    db::Leitor l = c().le(QStringLiteral("SELECT PRECAD_CONTAINER FROM PRECADRECEB WHERE PRECAD_RECUSA = 'T' AND PRECAD_COMPLETED = 'T' "
                                         "ORDER BY PRECAD_ID DESC LIMIT 200"));
    while (l.proxima())
        numeros << l.texto(QStringLiteral("PRECAD_CONTAINER")).trimmed();
    if (numeros.isEmpty()) {
        st.SkipWithError("sem devoluções recusadas");
        return;
    }
    const QVariant ultima = c().scalar(QStringLiteral("SELECT MAX(PRECAD_DATA) FROM PRECADRECEB WHERE PRECAD_RECUSA = 'T' AND PRECAD_COMPLETED = 'T'"));
    const QDateTime agora = ultima.isNull() ? c().agoraServidor() : c().dataHora(ultima);
    std::size_t i = 0;
    qint64 achados = 0;
    for (auto _ : st) {
        dados::FiltroRecusas f;
        if (st.range(0) != 1) {
            f.de = agora.addDays(-30);
            f.ate = agora;
        }
        if (st.range(0) != 0)
            f.container = numeros[qsizetype(i++ % std::size_t(numeros.size()))];
        achados += dados::recusasDevolucao(c(), f).size();
    }
    st.counters["recusas"] = benchmark::Counter(double(achados), benchmark::Counter::kAvgIterations);
}

// ---------------------------------------------------------------------------------------------------
// The import-return authorisation queue's fill (frmAutPrecadRec's load, Atualizar and timer): the open
// import returns still without a receipt authorisation, oldest first, with their carrier, importer,
// ship, type and line and the elapsed time by the server's clock, against Base_LeituraPorChave. The
// generator leaves that decision to the open list's rule; the rows waiting for a survey or under one
// that it would leave unauthorised are marked 'F' outside the timing, as the rule marks them (an empty
// queue is a failure of the run, not a figure). What grows is the
// pre-registrations (counter `precadastros`, closed behind every gate-in of the history); the queue
// reads the open ones (counter `linhas`).
void AutorizacaoRecebimento_Fila(benchmark::State& st)
{
    // The generator gives a ship to the discharges only; an import return's truck brings its ship's unit.
    c().exec(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_AUTOR = 'F', NAV_ID = COALESCE(NAV_ID, (SELECT MIN(NAV_ID) FROM NAVIOS)) "
                            "WHERE PRECAD_COMPLETED = 'F' AND PRECAD_TIPO = 0 AND (PRECAD_AUTOR IS NULL OR PRECAD_AUTOR = 'F') "
                            "AND PRE_STATUS IN ('WS', 'WE', 'AR', 'AE')"));
    if (dados::preCadastrosAguardandoAutorizacao(c()).isEmpty()) {
        st.SkipWithError("nenhuma devolução de importação aguardando autorização");
        return;
    }
    qint64 linhas = 0;
    for (auto _ : st) {
        const QList<dados::PreCadAguardandoAutorizacao> fila = dados::preCadastrosAguardandoAutorizacao(c());
        linhas = fila.size();
        benchmark::DoNotOptimize(fila);
    }
    st.counters["linhas"] = double(linhas);
    st.counters["precadastros"] = double(c().scalar(QStringLiteral("SELECT COUNT(*) FROM PRECADRECEB")).toLongLong());
}

void registra()
{
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("Base_LeituraPorChave", Base_LeituraPorChave)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Base_InsercaoComCommit", Base_InsercaoComCommit)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Base_ContagemAbertas", Base_ContagemAbertas)->Unit(benchmark::kMicrosecond);
    registraRelatorios();
    RegisterBenchmark("Login_Consultas", Login_Consultas)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Login_Completo", Login_Completo)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Par_CodigoAchado", Par_CodigoAchado)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Par_CodigoNaoAchado", Par_CodigoNaoAchado)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Par_ListaDoNome", Par_ListaDoNome)->Unit(benchmark::kMicrosecond);
    // Every browse form over the tables the generator fills.
    const char* const grades[] = {"FrmPorto",      "FrmNavio",     "FrmTipoCntr",   "FrmTransp",  "FrmCliente",       "frmTerminal",
                                  "frmCarga",      "frmDepot",     "frmDespach",    "frmMotoristas", "frmTipoInstrucao", "frmOficina",
                                  "frmReeferService", "frmCheckList", "frmMaterial", "frmUnidades", "frmCompo",         "frmLocAvarias",
                                  "frmDamage",     "frmRepair",    "frmServicos",   "frmCondi",   "frmUsuarios",      "frmInstrucao",
                                  "frmLogSistema", "frmLogErros",  "frmConf",        "frmArmador",       "frmRestPortosArmador"};
    for (const char* g : grades) {
        const QString nome = QString::fromLatin1(g);
        if (formularioRegistrado(nome))
            RegisterBenchmark((std::string("PrimeiraPintura/") + g).c_str(), [nome](benchmark::State& st) { PrimeiraPintura(st, nome); })
                ->Unit(benchmark::kMillisecond);
    }
    RegisterBenchmark("LogDoMes/rotina_meio_do_historico", LogDoMes)->Arg(0)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("LogDoMes/rotina_ultimo_mes", LogDoMes)->Arg(1)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("LogDoMes/documento_ultimo_mes", LogDoMes)->Arg(2)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("VisitasDoContainer", VisitasDoContainer)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("ContainerPeloNumero", ContainerPeloNumero)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Booking_Gravacao/novo", Booking_Gravacao)->Arg(0)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Booking_Gravacao/alteracao", Booking_Gravacao)->Arg(1)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Entrada_Descarga", Entrada_Descarga)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Visita_InsercaoComCommit", Visita_InsercaoComCommit)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Base_Quadro_Estoque", Base_Quadro_Estoque)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Quadro_Estoque/atualizar", [](benchmark::State& st) { Quadro_Estoque(st, false); })->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Quadro_Estoque/atualizar_e_pintar", [](benchmark::State& st) { Quadro_Estoque(st, true); })->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("PreCadastro_CaminhoesDaPlaca", PreCadastro_CaminhoesDaPlaca)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("PreCadastro_CaminhoesDoTipo", PreCadastro_CaminhoesDoTipo)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("PreCadastro_ContagemDaPlaca", PreCadastro_ContagemDaPlaca)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("PreCadastro_ContagemDoTipo", PreCadastro_ContagemDoTipo)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("PreCadastro_Gravacao", PreCadastro_Gravacao)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Base_PreCadastro_Lista/todos", Base_PreCadastro_Lista)->Arg(0)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Base_PreCadastro_Lista/deposito", Base_PreCadastro_Lista)->Arg(1)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("PreCadastro_Lista/todos", PreCadastro_Lista)->Arg(0)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("PreCadastro_Lista/deposito", PreCadastro_Lista)->Arg(1)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Base_PreCadReceb/todos", Base_PreCadReceb)->Arg(0)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Base_PreCadReceb/container", Base_PreCadReceb)->Arg(1)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("PreCadReceb_Atualizacao/todos", PreCadReceb_Atualizacao)->Arg(0)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("PreCadReceb_Atualizacao/container", PreCadReceb_Atualizacao)->Arg(1)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("PreCadReceb_Tela", PreCadReceb_Tela)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("PreCadReceb_Tela/minuto_seguinte", PreCadReceb_TelaMinutoSeguinte)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("LiberacaoExterna_Container/aberta", LiberacaoExterna_Container)->Arg(0)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("LiberacaoExterna_Container/liberada", LiberacaoExterna_Container)->Arg(1)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("LiberacaoExterna_CaminhoesNoPatio", LiberacaoExterna_CaminhoesNoPatio)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Leasing_VisitaNaReserva", Leasing_VisitaNaReserva)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Leasing_LinhaEsperada", Leasing_LinhaEsperada)->Unit(benchmark::kMicrosecond);
    // The discharge schedules: the list's first paint over every schedule, and an expected unit's save.
    if (formularioRegistrado(QStringLiteral("frmSchedule")))
        RegisterBenchmark("PrimeiraPintura/frmSchedule", [](benchmark::State& st) { PrimeiraPintura(st, QStringLiteral("frmSchedule")); })
            ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Schedule_CntrGravacao", Schedule_CntrGravacao)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Estimativa_Procura/quatro_caracteres", Estimativa_Procura)->Arg(0)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Estimativa_Procura/numero_inteiro", Estimativa_Procura)->Arg(1)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Estimativa_PrimeiraGravacao", Estimativa_PrimeiraGravacao)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("PreEstimativa_Procura/quatro_caracteres", PreEstimativa_Procura)->Arg(0)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("PreEstimativa_Procura/numero_inteiro", PreEstimativa_Procura)->Arg(1)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("PreEstimativa_Gravacao", PreEstimativa_Gravacao)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("ItemEstimativa_Gravacao", ItemEstimativa_Gravacao)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Oficina_Procura", Oficina_Procura)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Oficina_GravacaoSaida", Oficina_GravacaoSaida)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Reefer_Procura", Reefer_Procura)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Reefer_GravacaoMaquinario", Reefer_GravacaoMaquinario)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("AdmEstimativa_TempoRealDia", AdmEstimativa_TempoRealDia)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("AdmEstimativa_AutorizacaoLote", AdmEstimativa_AutorizacaoLote)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("VistoriaOk_Procura/quatro_caracteres", VistoriaOk_Procura)->Arg(0)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("VistoriaOk_Procura/numero_inteiro", VistoriaOk_Procura)->Arg(1)->Unit(benchmark::kMicrosecond);
    // The container inquiry's look-up and the photo selection's Enviar (against Base_LeituraPorChave
    // and Base_InsercaoComCommit).
    RegisterBenchmark("Consulta_Visita", Consulta_Visita)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Fotos_Envio", Fotos_Envio)->Unit(benchmark::kMicrosecond);
    // The tracking search by container, gate-in interchange, gate-in plate and export seal (against
    // Base_LeituraPorChave); the last two scan the visits.
    RegisterBenchmark("Tracking_Procura/container", Tracking_Procura)->Arg(0)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Tracking_Procura/intercambio", Tracking_Procura)->Arg(1)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Tracking_Procura/placa", Tracking_Procura)->Arg(2)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Tracking_Procura/lacre", Tracking_Procura)->Arg(3)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Tracking_Procura/estimativa", Tracking_Procura)->Arg(4)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Tracking_Procura/placa_meio", Tracking_Procura)->Arg(5)->Unit(benchmark::kMicrosecond);
    // The shipment schedules: the list's first paint, the booking lines of the largest booking and a
    // unit's save (reserved and blocked).
    if (formularioRegistrado(QStringLiteral("frmScheduleExp")))
        RegisterBenchmark("PrimeiraPintura/frmScheduleExp", [](benchmark::State& st) { PrimeiraPintura(st, QStringLiteral("frmScheduleExp")); })
            ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("ScheduleEmbarque_ListaBooking", ScheduleEmbarque_ListaBooking)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Schedule_EmbarqueCntrGravacao", Schedule_EmbarqueCntrGravacao)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Base_ContagemAbertasDaLinha", Base_ContagemAbertasDaLinha)->Unit(benchmark::kMicrosecond);
    for (const char* codigo : {"CMA", "HPL", "ZIM", "NDS"}) {
        const QString cod = QString::fromLatin1(codigo);
        RegisterBenchmark((std::string("Planilha_MovimentoDiario/") + codigo).c_str(),
                          [cod](benchmark::State& st) { Planilha_MovimentoDiario(st, cod); })
            ->Unit(benchmark::kMillisecond);
    }
    // The estimate workbook over the bare read and write of its cells; the confirmation sheet over its
    // selection.
    RegisterBenchmark("Base_Planilha_EstimativaDoMes", Base_EstimativasDoMesSemFormato)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Planilha_EstimativaDoMes", Planilha_EstimativaDoMes)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Base_Planilha_ConfirmacaoReparosDoMes", Base_SelecaoConfirmacao)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Planilha_ConfirmacaoReparosDoMes", Planilha_ConfirmacaoReparosDoMes)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Manut_PrimeiroBloco/numero_inteiro", Manut_PrimeiroBloco)->Arg(0)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Manut_PrimeiroBloco/maior_dono", Manut_PrimeiroBloco)->Arg(1)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Manut_PrimeiroBloco/vazio", Manut_PrimeiroBloco)->Arg(2)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Manut_CorrecaoEntrada", Manut_CorrecaoEntrada)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Manut_CarregaSaida", Manut_CarregaSaida)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Manut_CorrecaoSaida", Manut_CorrecaoSaida)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Intercambio", Intercambio)->Threads(1)->Threads(8)->UseRealTime()->Unit(benchmark::kMicrosecond);
    // The seal control: the box grid of the line with the most seals at a depot, its biggest box's list and
    // the search by container (against Base_LeituraPorChave), and a range of 10,000 seals registered
    // (against its own bare insert of as many rows).
    RegisterBenchmark("Base_Lacres_CaixasDoArmador", Base_Lacres_CaixasDoArmador)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Lacres_CaixasDoArmador", Lacres_CaixasDoArmador)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Base_Lacres_ListaDaCaixa", Base_Lacres_ListaDaCaixa)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Lacres_ListaDaCaixa", Lacres_ListaDaCaixa)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Lacres_ConsultaPorContainer", Lacres_ConsultaPorContainer)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Base_Lacres_FaixaInclusao", Base_Lacres_FaixaInclusao)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Lacres_FaixaInclusao", Lacres_FaixaInclusao)->Unit(benchmark::kMillisecond);
    // The refused-returns query's filter (against Base_LeituraPorChave).
    RegisterBenchmark("Recusas_Filtro/ultimos_30_dias", Recusas_Filtro)->Arg(0)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Recusas_Filtro/container", Recusas_Filtro)->Arg(1)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Recusas_Filtro/ambos", Recusas_Filtro)->Arg(2)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("AutorizacaoRecebimento_Fila", AutorizacaoRecebimento_Fila)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qv::relogio::acompanhaFusoDoSistema();   // as the program does
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    int codigo = 0;
    try {
        preparaBanco();
        definePrompt(&mudo());
        registraFormulariosCadastros();
        registraFormulariosAdmin();
        registraFormulariosPlanejamento();
        registraFormulariosContainers();
        registraFormulariosRelatorios();
        // The forms read the login state: the ordinary user of the first depot.
        if (auto u = dados::usuarioAtivoPorLogin(c(), QStringLiteral("PORTARIA"))) {
            Sessao& S = sessao();
            S.UsuarioId = int(u->id);
            S.UsuarioLogin = S.UsuarioLoginBD = u->login;
            S.UsuarioNome = u->nome;
            S.UsuarioMaster = true;
            S.AcessoId = -1;
            S.DepotId = u->depotId;
            S.DepotCode = u->depotCode;
            S.DepotNome = u->depotNome;
        }
        registra();
        ComRazoes relatorio;
        benchmark::RunSpecifiedBenchmarks(&relatorio);
        relatorio.imprimeRazoes();
        // A figure that measured nothing (its work refused or absent) fails the run.
        if (relatorio.houveFalha()) {
            std::fprintf(stderr, "ERRO: uma ou mais medidas terminaram em erro e nada mediram.\n");
            codigo = 1;
        }
        {
            std::lock_guard<std::mutex> trava(g_numerosMutex);
            std::vector<int> n = g_numeros;
            std::sort(n.begin(), n.end());
            if (std::adjacent_find(n.begin(), n.end()) != n.end()) {
                std::fprintf(stderr, "ERRO: o contador de intercâmbio entregou o mesmo número duas vezes.\n");
                codigo = 1;
            } else if (!n.empty()) {
                std::printf("Intercâmbio: %zu números, nenhum repetido.\n", n.size());
            }
        }
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "Erro %d: %s\n", e.numero(), e.descricao().toUtf8().constData());
        codigo = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Erro: %s\n", e.what());
        codigo = 1;
    }
    definePrompt(nullptr);
    benchmark::Shutdown();
    encerraBanco();
    return codigo;
}
