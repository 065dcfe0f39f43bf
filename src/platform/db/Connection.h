#pragma once

#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"
#include "platform/db/Leitor.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace qv::db {

// One statement of a batch (Connection::execJuntos): its text with "?" markers and their values.
struct Comando {
    QString sql;
    QVariantList params;
};

struct ConnectionSettings {
    Engine engine = Engine::SQLite;
    QString arquivo;          // SQLite: path of the database file
    QString servidor;         // PostgreSQL: host
    int porta = 5432;         // PostgreSQL: port
    QString banco;            // PostgreSQL: database name
    QString usuario;
    QString senha;
    QString esquema;          // PostgreSQL: schema put first on the search path (tests use one each)
    // How long a statement waits for a row or table that another workstation holds before it fails
    // with TipoErro::Bloqueio (PostgreSQL lock_timeout, SQLite busy timeout), in milliseconds.
    int esperaBloqueioMs = 15000;
};

// PostgreSQL settings from a libpq-style text, "host=... port=... dbname=... user=... password=..."
// (how the test and benchmark runs are told which server to use); unknown keys are ignored.
ConnectionSettings parametrosPostgres(const QString& texto);

// SQLite: the statements a connection keeps prepared between runs, by their text, each free for the
// next run of its text (Connection::le, scalar). Preparing a list's statement of a dozen joins costs
// SQLite more than running it over a few hundred rows. Shared with the readers (Leitor) that hand a
// statement back when they are done with it; forgotten whole when the schema may have changed.
class SentencasGuardadas {
public:
    // The free statement of that text, taken out (nullopt when there is none).
    std::optional<QSqlQuery> toma(const QString& sql);
    // A statement whose reader is done: reset and kept for its text's next run, unless the statements
    // were forgotten since it was taken (`geracao`) or one of the same text is already kept.
    void devolve(const QString& sql, QSqlQuery q, quint64 geracao);
    // Every statement kept is released; statements out with their readers are not taken back.
    void esquece();
    quint64 geracao() const { return geracao_; }

private:
    struct Guardada {
        QSqlQuery q;
        quint64 uso = 0;
    };
    std::unordered_map<QString, Guardada> livres_;
    quint64 usos_ = 0;
    quint64 geracao_ = 0;
};

// The program's connection to its database. Every statement binds its values; dates and times go in
// and come out in one form on every engine; transactions nest (only the outermost one commits).
class Connection {
public:
    // Opens a connection; throws DbError when it cannot be opened.
    static std::unique_ptr<Connection> open(const ConnectionSettings& settings);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Engine engine() const { return dialect_.engine(); }
    const Dialect& dialect() const { return dialect_; }
    const ConnectionSettings& settings() const { return settings_; }
    QSqlDatabase database() const;

    // Prepares, binds (in order, to the "?" placeholders) and runs one statement. Throws DbError.
    // The query is forward-only: read it with next(). On PostgreSQL a statement is prepared on the
    // server once per connection and executed by name afterwards: one round trip per statement.
    // On PostgreSQL a statement that finds the session gone (the server restarted, the network
    // dropped it) outside a transaction opens a new session on this same object, with the settings
    // open() gave it, and runs once more; inside a transaction it fails with TipoErro::Conexao (the
    // server has undone the transaction) and the next statement after the rollback opens a new one.
    // While the server cannot be reached every statement fails at once with TipoErro::Conexao.
    QSqlQuery exec(const QString& sql, const QVariantList& params = {});
    // Runs a query and reads its rows by column name. On SQLite the statement goes back to the
    // connection, prepared, when the reader is done with it (destroyed): the next run of the same text
    // binds and steps it again instead of preparing it anew. A statement some reader still holds is
    // never handed out twice: a second reader of the same text meanwhile gets one of its own.
    Leitor le(const QString& sql, const QVariantList& params = {});
    // A query whose best plan depends on its values (a prefix or a pattern that may be short or a
    // whole number): on PostgreSQL it is planned for the values of each run, never from a plan the
    // connection kept for other values (a statement prepared once per connection may go on with a
    // generic plan after its fifth run). Costs the planning and two more round trips a run; the same
    // as exec() (and lePorValor as le()) on SQLite.
    QSqlQuery execPorValor(const QString& sql, const QVariantList& params = {});
    Leitor lePorValor(const QString& sql, const QVariantList& params = {})
    {
        return engine() == Engine::PostgreSQL ? Leitor(execPorValor(sql, params)) : le(sql, params);
    }
    // Several statements in one round trip, answering the last one's rows: writes to tables of their
    // own, none reading what another one of them writes, the ones before the last answering nothing.
    // On PostgreSQL one statement (the ones before the last are parts of its WITH, each run once and
    // to its end; all of them see the rows as they stood before it); on SQLite one after the other, in
    // the order given.
    QSqlQuery execJuntos(const QList<Comando>& comandos);
    Leitor leJuntos(const QList<Comando>& comandos) { return Leitor(execJuntos(comandos)); }
    // First column of the first row, or an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // Runs a statement that has no parameters and may hold several statements' worth of DDL; for
    // migrations and set-up only.
    void execRaw(const QString& sql);

    // Whether the database has a table (a virtual one included) or view of that name, for statements
    // that read a table only some databases have. Asked of the database once per name and remembered
    // until this connection changes the schema (execRaw): the schema changes through migrations only.
    bool temTabela(const QString& nome);
    // The same question asked of the database now, remembering nothing (the schema's own upkeep).
    bool temTabelaAgora(const QString& nome);

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return depth_ > 0; }

    // From now on the statements of the transactions this connection begins wait at most `ms` for a
    // row or table another workstation holds; a negative value goes back to the settings'
    // esperaBloqueioMs. Outside a transaction only. On SQLite it is the connection's busy timeout (it
    // waits at BEGIN); on PostgreSQL each BEGIN carries it as its transaction's own lock_timeout (SET
    // LOCAL in the same round trip), so it costs no round trip of its own, setting it or going back.
    void defineEsperaBloqueio(int ms);

    // PostgreSQL: whether the server still runs the session this connection lost (the network dropped
    // on this side only, and the server has not noticed) with a transaction of it open: its rows stay
    // held, and a commit it was sent may still come to pass, until the server ends that session. False
    // on SQLite, when no session was lost, or once the lost one is over (asked again after that, it is
    // not looked for). Asked on the current session; throws DbError when the server cannot be reached.
    bool sessaoPerdidaEmTransacao();

    // Runs f inside a transaction: commits when f returns, rolls back and rethrows when it throws.
    template <class F>
    decltype(auto) transaction(F&& f)
    {
        begin();
        try {
            if constexpr (std::is_void_v<decltype(f())>) {
                f();
                commit();
            } else {
                auto result = f();
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

    // Runs f as a part of the open transaction that may fail on its own (a savepoint): when f throws,
    // what f wrote is undone, the transaction goes on as it stood before f, and f's failure is
    // rethrown for the caller to tell. A session lost meanwhile leaves nothing to go back to: the
    // whole transaction then ends in a rollback, as for any failure. Outside a transaction, the same
    // as transaction(f).
    template <class F>
    decltype(auto) parteDaTransacao(F&& f)
    {
        if (depth_ == 0)
            return transaction(std::forward<F>(f));
        const Parte parte = abreParte();
        try {
            if constexpr (std::is_void_v<decltype(f())>) {
                f();
                liberaParte(parte);
            } else {
                auto result = f();
                liberaParte(parte);
                return result;
            }
        } catch (...) {
            desfazParte(parte);
            throw;
        }
    }

    // The database server's clock (never the workstation's).
    QDateTime agoraServidor();
    QDate hojeServidor();

    // Values as bound: QDateTime, QDate and QTime become text in the one form every engine compares
    // correctly ("yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", "HH:mm:ss").
    static QVariant paraBanco(const QVariant& v);
    // Reads a date-time / date column whatever the engine returned (QDateTime or text).
    static QDateTime dataHora(const QVariant& v);
    static QDate data(const QVariant& v);

    // How many prepared statements a PostgreSQL connection keeps on the server; the least recently
    // used one is released past it (reports build their texts from the chosen filters). A SQLite
    // connection keeps as many, released the same way.
    static constexpr int maxSentencasPreparadas = 200;

    // Number of transactions open on any connection of this process.
    static int transacoesAbertas();

private:
    // A savepoint of parteDaTransacao and the transaction's state when it was taken.
    struct Parte {
        QString nome;
        int profundidade = 0;
        bool soRollback = false;
    };
    Parte abreParte();
    void liberaParte(const Parte& parte);
    void desfazParte(const Parte& parte);

    Connection(const ConnectionSettings& settings, const QString& name);
    [[noreturn]] void falha(const QSqlError& err, const QString& sql);
    // PostgreSQL: runs one statement, first opening a new session when the last one was lost, and
    // once more on a new session when it finds the link gone (outside a transaction only).
    template <class F>
    decltype(auto) comSessao(const QString& sql, F&& corre);
    bool sessaoPerdida() const;
    // A new session on the same QSqlDatabase, set up as open() set up the first; what the old one
    // prepared is forgotten. Throws DbError (TipoErro::Conexao) when the server cannot be reached.
    void reabre();
    // What open() sets on every new session (encoding, lock wait, schema).
    void configuraSessao();
    void execDireto(const QString& sql);
    // PostgreSQL: runs the statement prepared once per connection (see exec()).
    QSqlQuery execPreparada(const QString& sql, const QVariantList& params);
    QSqlQuery execDoDriver(const QString& sql, const QVariantList& params);
    // SQLite: the driver's statement, taken prepared from those the connection keeps when one of the
    // same text is free.
    QSqlQuery execGuardada(const QString& sql, const QVariantList& params);
    QString prepara(const QString& sql);
    void esqueceSentencas();

    ConnectionSettings settings_;
    QString name_;
    Dialect dialect_;
    int depth_ = 0;
    int esperaDaTransacao_ = -1;   // PostgreSQL: the lock wait each BEGIN sets (ms), -1 the session's own
    bool rollbackOnly_ = false;
    // A statement met the link gone: the session is not used again; the next statement outside a
    // transaction opens a new one.
    bool perdida_ = false;
    // PostgreSQL: the server's number of the current session, and of the last one lost (0: none).
    qint64 pid_ = 0;
    qint64 pidPerdida_ = 0;

    // PostgreSQL statements prepared on this connection, by their text: the name and when last used.
    struct Sentenca {
        QString nome;
        quint64 uso = 0;
    };
    QHash<QString, Sentenca> sentencas_;
    QHash<QString, bool> tabelas_;   // temTabela's answers, by upper-case name
    // SQLite: the prepared statements free for their next run (released with the connection, and
    // whenever the schema may have changed).
    std::shared_ptr<SentencasGuardadas> guardadas_;
    quint64 usos_ = 0;
    quint64 proximaSentenca_ = 0;
    quint64 proximaParte_ = 0;
};

// A transaction held for a scope: rolled back at scope end unless commit() was called.
class Transaction {
public:
    explicit Transaction(Connection& c) : c_(c) { c_.begin(); }
    ~Transaction()
    {
        if (!done_) {
            try {
                c_.rollback();
            } catch (...) {
            }
        }
    }
    void commit()
    {
        done_ = true;
        c_.commit();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Connection& c_;
    bool done_ = false;
};

}  // namespace qv::db
