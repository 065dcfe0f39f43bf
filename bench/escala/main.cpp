// quorvel-escala: fills a new database with a depot operator at the size of a real one (or a fraction of
// it), for the benchmarks and for a demonstration that looks like real work.
//
//   quorvel-escala --sqlite ARQUIVO [opções]
//   quorvel-escala --pg "host=... port=... dbname=... user=... password=..." [opções]
//
//   --semente N      seed of the random numbers (1): the same seed gives the same database
//   --escala F       fraction of the full size (1 = 20 depots, 200,000 containers, 2,000,000 visits,
//                    5,000,000 log rows, ...; 0.001 for a quick check)
//   --fim AAAA-MM-DD the end of the ten years of history (2026-12-01)
//   --senha TEXTO    password of every generated user (ESCALA123); the database is for tests and
//                    demonstrations, never for real work
//   --confere        checks every foreign key afterwards (SQLite; PostgreSQL checks them while
//                    rebuilding the constraints)
//
// The database must have no operation yet: the schema is applied (or completed) first. The PostgreSQL
// database must exist (createdb); an SQLite file is created.
#include "escala/Gerador.h"
#include "platform/db/Migrations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace {

// One line of the terminal redrawn: the stage, a bar, the counts and the time so far.
class Barra {
public:
    Barra() : terminal_(isatty(STDERR_FILENO)) { relogio_.start(); }

    void operator()(const QString& etapa, std::int64_t feitos, std::int64_t total)
    {
        const qint64 agora = relogio_.elapsed();
        const bool mudou = etapa != etapa_;
        if (!mudou && feitos < total && agora - ultima_ < 200)
            return;
        if (mudou && !etapa_.isEmpty() && terminal_)
            std::fputc('\n', stderr);
        etapa_ = etapa;
        ultima_ = agora;
        const int largura = 30;
        const int cheio = total > 0 ? int(std::min<std::int64_t>(largura, feitos * largura / total)) : 0;
        std::string barra(std::size_t(cheio), '#');
        barra.resize(largura, '.');
        // A terminal redraws the line; a log file gets a line when a stage begins and when it ends.
        if (!terminal_ && !mudou && feitos < total)
            return;
        std::fprintf(stderr, "%s%-22s [%s] %11lld / %-11lld %4lld s%s", terminal_ ? "\r" : "", etapa.toUtf8().constData(), barra.c_str(),
                     static_cast<long long>(feitos), static_cast<long long>(total), static_cast<long long>(agora / 1000), terminal_ ? "" : "\n");
        std::fflush(stderr);
    }

    void fim()
    {
        if (!etapa_.isEmpty() && terminal_)
            std::fputc('\n', stderr);
    }

    qint64 segundos() const { return relogio_.elapsed() / 1000; }

private:
    QElapsedTimer relogio_;
    QString etapa_;
    qint64 ultima_ = 0;
    bool terminal_;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Gera um operador de depósitos do tamanho de um real, para os benchmarks e demonstrações."));
    p.addHelpOption();
    const QCommandLineOption sqlite(QStringLiteral("sqlite"), QStringLiteral("Arquivo SQLite a criar."), QStringLiteral("arquivo"));
    const QCommandLineOption pg(QStringLiteral("pg"), QStringLiteral("Conexão PostgreSQL (host=... dbname=... user=... password=...)."),
                                QStringLiteral("conexao"));
    const QCommandLineOption semente(QStringLiteral("semente"), QStringLiteral("Semente (1)."), QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption escala(QStringLiteral("escala"), QStringLiteral("Fração do tamanho completo (1)."), QStringLiteral("f"),
                                    QStringLiteral("1"));
    const QCommandLineOption fim(QStringLiteral("fim"), QStringLiteral("Fim do histórico (2026-12-01)."), QStringLiteral("data"),
                                 QStringLiteral("2026-12-01"));
    const QCommandLineOption senha(QStringLiteral("senha"), QStringLiteral("Senha dos usuários gerados (ESCALA123)."), QStringLiteral("texto"),
                                   QStringLiteral("ESCALA123"));
    const QCommandLineOption confere(QStringLiteral("confere"), QStringLiteral("Confere todas as chaves estrangeiras no fim (SQLite)."));
    p.addOptions({sqlite, pg, semente, escala, fim, senha, confere});
    p.process(app);

    if (p.isSet(sqlite) == p.isSet(pg)) {
        std::fprintf(stderr, "Informe --sqlite ARQUIVO ou --pg CONEXAO.\n");
        return 2;
    }
    bool ok1 = false, ok2 = false;
    qv::escala::Opcoes o;
    o.semente = p.value(semente).toULongLong(&ok1);
    const double fator = p.value(escala).toDouble(&ok2);
    const QDate dataFim = QDate::fromString(p.value(fim), QStringLiteral("yyyy-MM-dd"));
    if (!ok1 || !ok2 || fator <= 0 || fator > 10 || !dataFim.isValid() || p.value(senha).isEmpty()) {
        std::fprintf(stderr, "Semente, escala (0 < f <= 10), data de fim ou senha inválida.\n");
        return 2;
    }
    o.tamanho = qv::escala::Tamanho::escalado(fator);
    o.fim = qv::escala::instanteDe(dataFim.year(), dataFim.month(), dataFim.day());
    o.senha = p.value(senha);

    try {
        qv::db::ConnectionSettings s;
        if (p.isSet(sqlite)) {
            s.engine = qv::db::Engine::SQLite;
            s.arquivo = QFileInfo(p.value(sqlite)).absoluteFilePath();
        } else {
            s = qv::db::parametrosPostgres(p.value(pg));
        }
        // Rebuilding the indexes of a large table takes longer than a screen ever waits for a row.
        s.esperaBloqueioMs = 0;
        auto c = qv::db::Connection::open(s);
        Barra barra;
        const int n = qv::db::aplicaMigracoes(*c, qv::db::migracoesEmbutidas());
        std::fprintf(stderr, "Estrutura: %d migrações aplicadas.\n", n);
        const qv::escala::Resumo r = qv::escala::geraOperador(*c, o, std::ref(barra));
        barra("Estatisticas", 0, 1);
        qv::escala::atualizaEstatisticas(*c);
        barra("Estatisticas", 1, 1);
        if (p.isSet(confere)) {
            barra("Chaves estrangeiras", 0, 1);
            const QStringList quebradas = qv::escala::chavesQuebradas(*c, 10);
            barra("Chaves estrangeiras", 1, 1);
            if (!quebradas.isEmpty()) {
                barra.fim();
                std::fprintf(stderr, "Chaves estrangeiras quebradas:\n  %s\n", quebradas.join(QStringLiteral("\n  ")).toUtf8().constData());
                return 1;
            }
        }
        barra.fim();
        std::int64_t total = 0;
        std::printf("Operador gerado em %lld s (semente %llu, escala %g):\n", static_cast<long long>(barra.segundos()),
                    static_cast<unsigned long long>(o.semente), fator);
        for (const auto& [tabela, linhas] : r.linhas) {
            std::printf("  %-18s %12lld\n", tabela.toUtf8().constData(), static_cast<long long>(linhas));
            total += linhas;
        }
        std::printf("  %-18s %12lld\n", "total", static_cast<long long>(total));
        std::printf("Último número de intercâmbio: %lld\n", static_cast<long long>(r.ultimoIntercambio));
        std::printf("Usuários: %s (master) e %s (portaria), senha dada em --senha.\n", r.loginMaster.toUtf8().constData(),
                    r.loginComum.toUtf8().constData());
        return 0;
    } catch (const qv::db::DbError& e) {
        std::fprintf(stderr, "\nErro %d: %s\n", e.numero(), e.descricao().toUtf8().constData());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "\nErro: %s\n", e.what());
    }
    return 1;
}
