#pragma once

// A benchmark's scratch databases: the embedded engine in files of a temporary folder, or the
// PostgreSQL server named by QUORVEL_BENCH_PG (libpq form, "host=... port=... dbname=... user=...
// password=..."), each database a schema of its own dropped at the end. Each is made with the whole
// schema. BancoDoBench is the one database of a program that measures on a single one.

#include "common/Banco.h"
#include "common/Prompt.h"
#include "platform/db/Connection.h"
#include "platform/db/Migrations.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace qv::bench {

inline db::ConnectionSettings servidorDoBench()
{
    const QString texto = QString::fromLocal8Bit(qgetenv("QUORVEL_BENCH_PG")).trimmed();
    return texto.isEmpty() ? db::ConnectionSettings{} : db::parametrosPostgres(texto);
}

// A benchmark's own schema on the server. The trigram extension the migrations ask for is put in
// "public" first: created from inside the schema it would belong to the schema, and dropping the
// schema at the end would drop it from every other schema of the database, with the indexes that use
// it (a run going on beside this one, or a schema a killed run left behind).
inline void criaEsquemaDoBench(const db::ConnectionSettings& servidor, const QString& esquema)
{
    db::ConnectionSettings s = servidor;
    s.esquema.clear();
    auto c = db::Connection::open(s);
    try {
        c->execRaw(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm SCHEMA public"));
    } catch (const std::exception&) {
        // Not available, or made by a run beside this one: the migrations go on as they would.
    }
    c->execRaw(QStringLiteral("CREATE SCHEMA %1").arg(esquema));
}

inline const char* nomeDoMotorDoBench()
{
    return servidorDoBench().engine == db::Engine::SQLite ? "SQLite" : "PostgreSQL";
}

class BancosTemporarios {
public:
    // A new database called `nome` (a plain identifier), with every migration applied.
    std::unique_ptr<db::Connection> abre(const QString& nome)
    {
        db::ConnectionSettings s = servidorDoBench();
        if (s.engine == db::Engine::SQLite) {
            s.arquivo = pasta_.filePath(nome + QStringLiteral(".db"));
        } else {
            s.esquema = QStringLiteral("bench_%1_%2").arg(nome).arg(QCoreApplication::applicationPid());
            criaEsquemaDoBench(servidorDoBench(), s.esquema);
            esquemas_ << s.esquema;
        }
        auto c = db::Connection::open(s);
        db::aplicaMigracoes(*c, db::migracoesEmbutidas());
        return c;
    }

    // A file of the run's temporary folder (gone at the end).
    QString caminho(const QString& arquivo) const { return pasta_.filePath(arquivo); }

    // Drops the schemas made; call after their connections closed, while the drivers are still loaded.
    void encerra()
    {
        if (esquemas_.isEmpty())
            return;
        auto c = db::Connection::open(servidorDoBench());
        for (const QString& e : esquemas_)
            c->execRaw(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(e));
        esquemas_.clear();
    }

private:
    QTemporaryDir pasta_;
    QStringList esquemas_;
};

// The one database of a benchmark program, made on first use: the program's banco() hands it to every
// benchmark, and main() drops it at the end (encerra).
class BancoDoBench {
public:
    // The database called `nome`: on the first call made with every migration, given to `semeia` (the
    // rows the benchmarks read, written outside any time measured), then made the program's database
    // (qv::usaBanco); the same connection on every later call.
    template <class Semeia>
    db::Connection& abre(const QString& nome, Semeia&& semeia)
    {
        if (conexao_)
            return *conexao_;
        bancos_ = std::make_unique<BancosTemporarios>();
        conexao_ = bancos_->abre(nome);
        semeia(*conexao_);
        usaBanco(conexao_.get());
        return *conexao_;
    }

    // A file of the run's temporary folder (gone at the end); after the first abre.
    QString caminho(const QString& arquivo) const { return bancos_->caminho(arquivo); }

    // Closes the connection and drops the database, while the database drivers are still loaded.
    void encerra()
    {
        usaBanco(nullptr);
        conexao_.reset();
        if (bancos_)
            bancos_->encerra();
        bancos_.reset();
    }

private:
    std::unique_ptr<BancosTemporarios> bancos_;
    std::unique_ptr<db::Connection> conexao_;
};

// A failure shows on the console instead of a message box nobody answers; a question takes its default.
class PromptDoConsole : public Prompt {
public:
    void mostra(Icone, const QString& titulo, const QString& texto) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(titulo), qPrintable(texto));
    }
    bool pergunta(const QString&, const QString&, bool padraoSim) override { return padraoSim; }
};

}  // namespace qv::bench
