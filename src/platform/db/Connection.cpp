#include "platform/db/Connection.h"

#include "platform/db/Identificador.h"

#include <QAtomicInt>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QStringList>
#include <QUuid>
#include <QTime>

namespace qv::db {

namespace {

QAtomicInt g_abertas;

int numeroDoErro(const QSqlError& err)
{
    bool ok = false;
    const int n = err.nativeErrorCode().toInt(&ok);
    if (ok && n != 0)
        return n;
    // PostgreSQL reports SQLSTATE text (e.g. "23505"); keep its digits where it has only digits,
    // otherwise a generic number so that the message still starts with one.
    return -1;
}

QString estadoDoErro(const QSqlError& err)
{
    return err.nativeErrorCode().trimmed();
}

QString descricaoDoErro(const QSqlError& err)
{
    QString d = err.databaseText().trimmed();
    if (d.isEmpty())
        d = err.driverText().trimmed();
    if (d.isEmpty())
        d = err.text().trimmed();
    return d;
}

// The statement's "?" placeholders as PostgreSQL's $1, $2, ... ("?" inside quotes stays).
QString numeraMarcadores(const QString& sql)
{
    QString r;
    r.reserve(sql.size() + sql.size() / 4);
    QChar fecha;
    int n = 0;
    for (const QChar ch : sql) {
        if (!fecha.isNull()) {
            if (ch == fecha)
                fecha = QChar();
            r += ch;
        } else if (ch == QLatin1Char('?')) {
            r += QLatin1Char('$') + QString::number(++n);
        } else {
            if (ch == QLatin1Char('\'') || ch == QLatin1Char('"'))
                fecha = ch;
            r += ch;
        }
    }
    return r;
}

// A value the way the driver writes it as a literal (its own escaping, aware of the server's
// standard_conforming_strings): what the driver itself sends after EXECUTE.
bool valorNulo(const QVariant& v)
{
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString().isNull();
    case QMetaType::QByteArray:
        return v.toByteArray().isNull();
    default:
        return false;
    }
}

QString literais(const QSqlDriver* driver, const QVariantList& params)
{
    QString r;
    QSqlField f;
    for (const QVariant& p : params) {
        f.setMetaType(p.metaType());
        if (valorNulo(p))
            f.clear();
        else
            f.setValue(p);
        if (!r.isEmpty())
            r += QStringLiteral(", ");
        r += driver->formatValue(f);
    }
    return r;
}

}  // namespace

Connection::Connection(const ConnectionSettings& settings, const QString& name)
    : settings_(settings), name_(name), dialect_(settings.engine)
{
    if (settings.engine == Engine::SQLite)
        guardadas_ = std::make_shared<SentencasGuardadas>();
}

std::optional<QSqlQuery> SentencasGuardadas::toma(const QString& sql)
{
    const auto it = livres_.find(sql);
    if (it == livres_.end())
        return std::nullopt;
    QSqlQuery q = std::move(it->second.q);
    livres_.erase(it);
    return q;
}

namespace {

// Whether a statement selects every column of a table ("SELECT *", "T.*", "RETURNING *"): its columns
// change with the table's. When another connection changes that table, SQLite prepares the statement
// again inside its next run, and Qt's driver, which sized its row at the first preparation, cannot
// take the new count: such a statement is never kept, it is prepared for each run.
bool selecionaTudo(const QString& sql)
{
    if (!sql.contains(QLatin1Char('*')))
        return false;
    static const QRegularExpression tudo(QStringLiteral("(\\bSELECT\\s+(DISTINCT\\s+)?|,\\s*|\\bRETURNING\\s+)(\\w+\\.)?\\*"),
                                         QRegularExpression::CaseInsensitiveOption);
    return tudo.match(sql).hasMatch();
}

}  // namespace

void SentencasGuardadas::devolve(const QString& sql, QSqlQuery q, quint64 geracao)
{
    if (geracao != geracao_ || selecionaTudo(sql))
        return;
    // Reset: a statement kept half read would hold the database's read lock.
    q.finish();
    if (livres_.count(sql))
        return;
    if (livres_.size() >= std::size_t(Connection::maxSentencasPreparadas)) {
        auto velha = livres_.begin();
        for (auto i = livres_.begin(); i != livres_.end(); ++i)
            if (i->second.uso < velha->second.uso)
                velha = i;
        livres_.erase(velha);
    }
    livres_.emplace(sql, Guardada{std::move(q), ++usos_});
}

void SentencasGuardadas::esquece()
{
    ++geracao_;
    livres_.clear();
}

ConnectionSettings parametrosPostgres(const QString& texto)
{
    ConnectionSettings s;
    s.engine = Engine::PostgreSQL;
    static const QRegularExpression brancos(QStringLiteral("\\s+"));
    const QStringList partes = texto.split(brancos, Qt::SkipEmptyParts);
    for (const QString& p : partes) {
        const int i = p.indexOf(QLatin1Char('='));
        if (i < 0)
            continue;
        const QString k = p.left(i), v = p.mid(i + 1);
        if (k == QLatin1String("host"))
            s.servidor = v;
        else if (k == QLatin1String("port"))
            s.porta = v.toInt();
        else if (k == QLatin1String("dbname"))
            s.banco = v;
        else if (k == QLatin1String("user"))
            s.usuario = v;
        else if (k == QLatin1String("password"))
            s.senha = v;
    }
    return s;
}

std::unique_ptr<Connection> Connection::open(const ConnectionSettings& s)
{
    const QString name = QStringLiteral("qv_") + QUuid::createUuid().toString(QUuid::Id128);
    std::unique_ptr<Connection> c(new Connection(s, name));
    QSqlDatabase db;
    if (s.engine == Engine::SQLite) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(s.arquivo);
        // Another workstation process writing at the same moment makes us wait, not fail.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(std::max(0, s.esperaBloqueioMs)));
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(s.servidor);
        db.setPort(s.porta);
        db.setDatabaseName(s.banco);
        db.setUserName(s.usuario);
        db.setPassword(s.senha);
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    }
    if (!db.open()) {
        const QSqlError err = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        const QString estado = estadoDoErro(err);
        throw DbError(numeroDoErro(err), descricaoDoErro(err), {}, estado,
                      estado.isEmpty() ? TipoErro::Conexao : tipoDoEstado(estado));
    }
    if (s.engine == Engine::SQLite)
        c->execRaw(QStringLiteral("PRAGMA foreign_keys = ON"));
    else
        c->configuraSessao();
    return c;
}

void Connection::configuraSessao()
{
    // Set up in one round trip: a session opened again after a lost link pays one wait for the
    // network, not one per setting.
    QStringList sql{QStringLiteral("SET client_encoding TO 'UTF8'"),
                    // The server's notices (an extension already there, a name cut short) are no words
                    // of the program: the driver would print them on the terminal of whoever runs it.
                    QStringLiteral("SET client_min_messages TO warning"),
                    // A save waits for rows another workstation holds only so long, then fails with a
                    // lock refusal the form tells the user, instead of every workstation hanging behind
                    // a stalled one.
                    QStringLiteral("SET lock_timeout = %1").arg(std::max(0, settings_.esperaBloqueioMs)),
                    // Every statement of the program is a look-up, a list or a save: none runs long
                    // enough to repay compiling it. The planner's cost of a LIMIT over a long range (a
                    // line's prefix read until a block is found) passes the server's JIT threshold, and
                    // compiling then takes a few hundred milliseconds of a read that needs a few.
                    QStringLiteral("SET jit = off")};
    if (!settings_.esquema.isEmpty()) {
        // Schema names come from the program or the tests, never from a user: still, accept only
        // plain identifiers.
        if (!identificadorValido(settings_.esquema))
            throw DbError(-1, QStringLiteral("Nome de esquema inválido: %1").arg(settings_.esquema));
        sql.append(QStringLiteral("SET search_path TO %1").arg(settings_.esquema));
    }
    // The session's number on the server, first (the driver answers the first statement's rows):
    // should its link drop, a new session can ask whether the server still runs this one (and a
    // transaction it held).
    sql.prepend(QStringLiteral("SELECT pg_backend_pid()"));
    const QString texto = sql.join(QStringLiteral("; "));
    QSqlQuery q(database());
    if (!q.exec(texto))
        falha(q.lastError(), texto);
    pid_ = q.next() ? q.value(0).toLongLong() : 0;
}

bool Connection::sessaoPerdida() const
{
    return engine() == Engine::PostgreSQL && (perdida_ || !database().isOpen());
}

void Connection::reabre()
{
    // Whatever happens below, the old session is not used again.
    perdida_ = true;
    // The session the link was lost with (not one that could not even be opened since).
    if (pid_ != 0)
        pidPerdida_ = pid_;
    pid_ = 0;
    // What the old session prepared and what it was told about tables went with it.
    sentencas_.clear();
    tabelas_.clear();
    if (guardadas_)
        guardadas_->esquece();
    QSqlDatabase db = database();
    db.close();
    if (!db.open()) {
        const QSqlError err = db.lastError();
        db.close();
        throw DbError(numeroDoErro(err), descricaoDoErro(err), {}, estadoDoErro(err), TipoErro::Conexao);
    }
    configuraSessao();
    perdida_ = false;
}

// The server ends a session when it restarts or is told to (57P01) and the network can drop one; the
// driver then reports the failure (with 57P01 / 08xxx, or with no code and the connection closed) and
// refuses every statement after it ("database not open"). Only one session of the same settings is
// opened per statement, so a server that refuses connections is told at once, and one that does not
// answer costs one connection wait (connect_timeout).
template <class F>
decltype(auto) Connection::comSessao(const QString& sql, F&& corre)
{
    if (engine() != Engine::PostgreSQL)
        return corre();
    bool reaberta = false;
    if (sessaoPerdida()) {
        // The transaction lived in the session that was lost: the server has undone it, and no new
        // session may carry on what it began.
        if (depth_ > 0)
            throw DbError(-1, QStringLiteral("A conexão com o servidor caiu durante a transação; o servidor a desfez."),
                          sql, {}, TipoErro::Conexao);
        reabre();
        reaberta = true;
    }
    try {
        return corre();
    } catch (const DbError& e) {
        // Outside a transaction no work of ours was open in the lost session (a session ended while
        // idle, the usual case, never saw the statement): run it again on a new session, once.
        if (e.tipo() != TipoErro::Conexao || depth_ > 0 || reaberta)
            throw;
    }
    reabre();
    return corre();
}

bool Connection::sessaoPerdidaEmTransacao()
{
    if (engine() != Engine::PostgreSQL)
        return false;
    // The session just found lost is the one asked about (the question itself opens the new one).
    const qint64 pid = sessaoPerdida() && pid_ != 0 ? pid_ : pidPerdida_;
    if (pid == 0)
        return false;
    // Only the sessions of the same login show their state; any other answers nothing, as if gone.
    const bool viva = scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ? AND pid <> pg_backend_pid() "
                                            "AND state IN ('active', 'idle in transaction', 'idle in transaction (aborted)')"),
                             {pid})
                          .toInt() > 0;
    if (!viva && pidPerdida_ == pid)
        pidPerdida_ = 0;   // over: its transaction was committed or undone, for good
    return viva;
}

void Connection::defineEsperaBloqueio(int ms)
{
    const int espera = std::max(0, ms < 0 ? settings_.esperaBloqueioMs : ms);
    if (engine() == Engine::SQLite)
        execDireto(QStringLiteral("PRAGMA busy_timeout = %1").arg(espera));
    else
        esperaDaTransacao_ = espera == std::max(0, settings_.esperaBloqueioMs) ? -1 : espera;
}

void Connection::execDireto(const QString& sql)
{
    QSqlQuery q(database());
    if (!q.exec(sql))
        falha(q.lastError(), sql);
}

Connection::~Connection()
{
    if (depth_ > 0) {
        try {
            rollback();
        } catch (...) {
        }
    }
    // The kept statements are released before their database; a reader still out hands nothing back.
    if (guardadas_)
        guardadas_->esquece();
    guardadas_.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(name_, false);
}

void Connection::falha(const QSqlError& err, const QString& sql)
{
    const QString estado = estadoDoErro(err);
    TipoErro tipo = tipoDoEstado(estado);
    // A statement that fails because the link to the server is gone comes without a code.
    if (estado.isEmpty() && engine() == Engine::PostgreSQL && !database().isOpen())
        tipo = TipoErro::Conexao;
    if (tipo == TipoErro::Conexao && engine() == Engine::PostgreSQL)
        perdida_ = true;
    QString descricao = descricaoDoErro(err);
    if (descricao.isEmpty() && tipo == TipoErro::Conexao)
        descricao = QStringLiteral("Sem conexão com o servidor do banco de dados.");
    throw DbError(numeroDoErro(err), descricao, sql, estado, tipo);
}

TipoErro tipoDoEstado(const QString& estado)
{
    if (estado.isEmpty())
        return TipoErro::Outro;
    if (estado.size() == 5) {
        // PostgreSQL's SQLSTATE.
        if (estado == QLatin1String("23505"))
            return TipoErro::Unicidade;
        if (estado == QLatin1String("23503"))
            return TipoErro::ChaveEstrangeira;
        if (estado == QLatin1String("23502"))
            return TipoErro::NaoNulo;
        if (estado == QLatin1String("23514"))
            return TipoErro::Verificacao;
        if (estado == QLatin1String("40001") || estado == QLatin1String("40P01"))
            return TipoErro::Serializacao;
        if (estado == QLatin1String("55P03"))
            return TipoErro::Bloqueio;
        if (estado.startsWith(QLatin1String("08")) || estado.startsWith(QLatin1String("57P0")))
            return TipoErro::Conexao;
        return TipoErro::Outro;
    }
    // SQLite's extended result code.
    bool ok = false;
    const int codigo = estado.toInt(&ok);
    if (!ok)
        return TipoErro::Outro;
    switch (codigo) {
    case 2067:  // SQLITE_CONSTRAINT_UNIQUE
    case 1555:  // SQLITE_CONSTRAINT_PRIMARYKEY
        return TipoErro::Unicidade;
    case 787:   // SQLITE_CONSTRAINT_FOREIGNKEY
        return TipoErro::ChaveEstrangeira;
    case 1299:  // SQLITE_CONSTRAINT_NOTNULL
        return TipoErro::NaoNulo;
    case 275:   // SQLITE_CONSTRAINT_CHECK
        return TipoErro::Verificacao;
    case 517:   // SQLITE_BUSY_SNAPSHOT: the snapshot is stale; the transaction may start again
        return TipoErro::Serializacao;
    default:
        break;
    }
    switch (codigo & 0xff) {
    case 5:     // SQLITE_BUSY
    case 6:     // SQLITE_LOCKED
        return TipoErro::Bloqueio;
    default:
        return TipoErro::Outro;
    }
}

QVariant Connection::paraBanco(const QVariant& v)
{
    if (v.isNull())
        return v;
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    default:
        return v;
    }
}

namespace {

// The digits of t[i, i + n) as a number; -1 when one is not a digit.
int digitos(QStringView t, qsizetype i, qsizetype n)
{
    int r = 0;
    for (qsizetype k = i; k < i + n; ++k) {
        const char16_t c = t[k].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        r = r * 10 + (c - u'0');
    }
    return r;
}

// The forms the engines store ("yyyy-MM-dd", "yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss",
// "yyyy-MM-dd HH:mm:ss.zzz") read field by field. QDateTime::fromString with a format runs a general
// parser that converts to local time several times per value (each conversion asks the C library,
// which looks at the zone file again): a grid of dates paid for it on every row. False for any other
// text, which the general parser then reads as before.
bool leDataHoraArmazenada(QStringView t, QDate* data, QTime* hora)
{
    const qsizetype n = t.size();
    if (n != 10 && n != 16 && n != 19 && n != 23)
        return false;
    if (t[4] != u'-' || t[7] != u'-')
        return false;
    const int a = digitos(t, 0, 4), m = digitos(t, 5, 2), d = digitos(t, 8, 2);
    int h = 0, mi = 0, s = 0, ms = 0;
    if (n > 10) {
        if (t[10] != u' ' || t[13] != u':')
            return false;
        h = digitos(t, 11, 2);
        mi = digitos(t, 14, 2);
        if (n > 16) {
            if (t[16] != u':')
                return false;
            s = digitos(t, 17, 2);
            if (n > 19) {
                if (t[19] != u'.')
                    return false;
                ms = digitos(t, 20, 3);
            }
        }
    }
    if (a < 0 || m < 0 || d < 0 || h < 0 || mi < 0 || s < 0 || ms < 0)
        return false;
    *data = QDate(a, m, d);
    *hora = QTime(h, mi, s, ms);
    return data->isValid() && hora->isValid();
}

}  // namespace

QDateTime Connection::dataHora(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::QDateTime) {
        // The driver's value in local time is already the answer; any other kind is read as the
        // local time it shows. (Building a local time asks the C library for the zone: once a value.)
        const QDateTime d = v.toDateTime();
        if (d.timeSpec() == Qt::LocalTime && d.isValid())
            return d;
        return QDateTime(d.date(), d.time());
    }
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    QString t = v.toString().trimmed();
    if (t.isEmpty())
        return {};
    t.replace(QLatin1Char('T'), QLatin1Char(' '));
    QDate dia;
    QTime hora;
    if (leDataHoraArmazenada(t, &dia, &hora)) {
        // A local time that does not exist (a clock moved forward over it) is left to the general
        // parser, whose answer for it stands.
        const QDateTime r(dia, hora);
        if (r.isValid() && r.date() == dia && r.time() == hora)
            return r;
    }
    for (const char* f : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    return {};
}

QDate Connection::data(const QVariant& v)
{
    return dataHora(v).date();
}

// The driver's own prepared statement, bound and run once.
QSqlQuery Connection::execDoDriver(const QString& sql, const QVariantList& params)
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        falha(q.lastError(), sql);
    for (const QVariant& p : params)
        q.addBindValue(paraBanco(p));
    if (!q.exec())
        falha(q.lastError(), sql);
    return q;
}

QSqlQuery Connection::execGuardada(const QString& sql, const QVariantList& params)
{
    std::optional<QSqlQuery> guardada = guardadas_->toma(sql);
    if (!guardada)
        return execDoDriver(sql, params);
    QSqlQuery& q = *guardada;
    for (int i = 0; i < int(params.size()); ++i)
        q.bindValue(i, paraBanco(params.at(i)));
    if (!q.exec())
        falha(q.lastError(), sql);
    return std::move(q);
}

QSqlQuery Connection::exec(const QString& sql, const QVariantList& params)
{
    if (engine() == Engine::PostgreSQL)
        return comSessao(sql, [&] { return execPreparada(sql, params); });
    return guardadas_ ? execGuardada(sql, params) : execDoDriver(sql, params);
}

Leitor Connection::le(const QString& sql, const QVariantList& params)
{
    if (!guardadas_)
        return Leitor(exec(sql, params));
    return Leitor(execGuardada(sql, params), sql, guardadas_);
}

// The Qt driver prepares, executes and deallocates each statement: three round trips. Here each
// text is prepared once per connection and run by name afterwards, with the values written by the
// driver just as it writes them for its own EXECUTE.
QString Connection::prepara(const QString& sql)
{
    auto it = sentencas_.find(sql);
    if (it != sentencas_.end()) {
        it->uso = ++usos_;
        return it->nome;
    }
    const QString nome = QStringLiteral("qv_s%1").arg(++proximaSentenca_);
    QSqlQuery p(database());
    if (!p.exec(QStringLiteral("PREPARE ") + nome + QStringLiteral(" AS ") + numeraMarcadores(sql)))
        falha(p.lastError(), sql);
    if (sentencas_.size() >= maxSentencasPreparadas) {
        auto velha = sentencas_.begin();
        for (auto i = sentencas_.begin(); i != sentencas_.end(); ++i)
            if (i->uso < velha->uso)
                velha = i;
        QSqlQuery d(database());
        // A failed release (the transaction already refused) only leaves the statement to the
        // session's end.
        d.exec(QStringLiteral("DEALLOCATE ") + velha->nome);
        sentencas_.erase(velha);
    }
    sentencas_.insert(sql, Sentenca{nome, ++usos_});
    return nome;
}

void Connection::esqueceSentencas()
{
    if (sentencas_.isEmpty())
        return;
    sentencas_.clear();
    QSqlQuery d(database());
    d.exec(QStringLiteral("DEALLOCATE ALL"));
}

QSqlQuery Connection::execPreparada(const QString& sql, const QVariantList& params)
{
    QVariantList valores;
    valores.reserve(params.size());
    for (const QVariant& p : params)
        valores.append(paraBanco(p));
    const QString lista = valores.isEmpty() ? QString() : literais(database().driver(), valores);
    for (int tentativa = 0;; ++tentativa) {
        const QString nome = prepara(sql);
        QSqlQuery q(database());
        q.setForwardOnly(true);
        QString texto = QStringLiteral("EXECUTE ") + nome;
        if (!valores.isEmpty())
            texto += QStringLiteral(" (") + lista + QLatin1Char(')');
        if (q.exec(texto))
            return q;
        const QSqlError err = q.lastError();
        const QString estado = estadoDoErro(err);
        // The statement is gone from the server (26000), or a table it reads changed its columns
        // under it (0A000, "cached plan must not change result type"): prepare it again. Outside
        // a transaction the run is simply repeated; inside one the transaction has already failed.
        if (estado == QLatin1String("26000") || estado == QLatin1String("0A000")) {
            const auto it = sentencas_.constFind(sql);
            if (it != sentencas_.constEnd()) {
                QSqlQuery d(database());
                d.exec(QStringLiteral("DEALLOCATE ") + it->nome);
                sentencas_.remove(sql);
            }
            if (depth_ == 0 && tentativa == 0)
                continue;
        }
        falha(err, sql);
    }
}

QSqlQuery Connection::execPorValor(const QString& sql, const QVariantList& params)
{
    if (engine() != Engine::PostgreSQL)
        return exec(sql, params);
    // The driver's own prepared statement, run once and released: a statement's first runs are
    // always planned for their values.
    return comSessao(sql, [&] { return execDoDriver(sql, params); });
}

QSqlQuery Connection::execJuntos(const QList<Comando>& comandos)
{
    if (comandos.isEmpty())
        throw std::logic_error("execJuntos sem comandos");
    if (engine() != Engine::PostgreSQL || comandos.size() == 1) {
        for (qsizetype i = 0; i + 1 < comandos.size(); ++i)
            exec(comandos.at(i).sql, comandos.at(i).params);
        return exec(comandos.constLast().sql, comandos.constLast().params);
    }
    QString sql = QStringLiteral("WITH ");
    QVariantList params;
    for (qsizetype i = 0; i + 1 < comandos.size(); ++i) {
        if (i > 0)
            sql += QStringLiteral(", ");
        sql += QStringLiteral("QV_J") + QString::number(i + 1) + QStringLiteral(" AS (") + comandos.at(i).sql + QLatin1Char(')');
        params += comandos.at(i).params;
    }
    sql += QLatin1Char(' ') + comandos.constLast().sql;
    params += comandos.constLast().params;
    return exec(sql, params);
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params)
{
    QSqlQuery q = exec(sql, params);
    QVariant v;
    if (q.next())
        v = q.value(0);
    if (guardadas_)
        guardadas_->devolve(sql, std::move(q), guardadas_->geracao());
    return v;
}

void Connection::execRaw(const QString& sql)
{
    comSessao(sql, [&] {
        // Schema changes can change what a prepared statement reads: prepare every text again.
        static const QRegularExpression controle(
            QStringLiteral("^\\s*(BEGIN|COMMIT|ROLLBACK|SET|SAVEPOINT|RELEASE)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        if (engine() == Engine::PostgreSQL && !sentencas_.isEmpty()) {
            if (!controle.match(sql).hasMatch())
                esqueceSentencas();
        }
        if (guardadas_ && !controle.match(sql).hasMatch())
            guardadas_->esquece();
        // Nor may what temTabela answered hold after a schema change.
        if (!tabelas_.isEmpty()) {
            static const QRegularExpression semMudanca(QStringLiteral("^\\s*(BEGIN|COMMIT|SAVEPOINT|RELEASE)\\b"),
                                                       QRegularExpression::CaseInsensitiveOption);
            if (!semMudanca.match(sql).hasMatch())
                tabelas_.clear();
        }
        execDireto(sql);
    });
}

bool Connection::temTabela(const QString& nome)
{
    const QString chave = nome.toUpper();
    const auto it = tabelas_.constFind(chave);
    if (it != tabelas_.constEnd())
        return *it;
    const bool tem = temTabelaAgora(chave);
    tabelas_.insert(chave, tem);
    return tem;
}

bool Connection::temTabelaAgora(const QString& nome)
{
    const QString chave = nome.toUpper();
    return engine() == Engine::SQLite
               ? scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type IN ('table', 'view') AND upper(name) = ?"),
                        {chave}).toInt() > 0
               : scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                                       "WHERE table_schema = current_schema() AND upper(table_name) = ?"),
                        {chave}).toInt() > 0;
}

void Connection::begin()
{
    if (depth_ == 0) {
        // SQLite: take the write lock at once, so two workstations never both read and then both
        // fail to upgrade; PostgreSQL locks rows as they are written.
        // A lock wait of the transaction's own goes with its BEGIN, in the same round trip, and ends
        // with it, committed or not.
        if (engine() == Engine::SQLite)
            execRaw(QStringLiteral("BEGIN IMMEDIATE"));
        else if (esperaDaTransacao_ >= 0)
            execRaw(QStringLiteral("BEGIN; SET LOCAL lock_timeout = %1").arg(esperaDaTransacao_));
        else
            execRaw(QStringLiteral("BEGIN"));
        rollbackOnly_ = false;
        g_abertas.ref();
    }
    ++depth_;
}

void Connection::commit()
{
    if (depth_ == 0)
        throw DbError(-1, QStringLiteral("Nenhuma transação aberta."));
    if (depth_ > 1) {
        --depth_;
        return;
    }
    if (rollbackOnly_) {
        // An inner step that met the link gone is told as that, whoever caught it.
        const bool perdida = sessaoPerdida();
        rollback();
        throw DbError(-1, QStringLiteral("A transação foi desfeita."), {}, {},
                      perdida ? TipoErro::Conexao : TipoErro::Outro);
    }
    // A session already known lost never saw the commit; one lost while the commit was on its way
    // leaves the outcome unknown.
    const bool jaPerdida = sessaoPerdida();
    try {
        execRaw(QStringLiteral("COMMIT"));
    } catch (const DbError& e) {
        rollback();
        if (e.tipo() == TipoErro::Conexao && !jaPerdida)
            throw DbError(e.numero(), e.descricao(), e.sql(), e.estado(), TipoErro::Conexao, true);
        throw;
    } catch (...) {
        rollback();
        throw;
    }
    depth_ = 0;
    g_abertas.deref();
}

void Connection::rollback()
{
    if (depth_ == 0)
        return;
    if (depth_ > 1) {
        // An inner step failed: the whole transaction can only end in a rollback.
        --depth_;
        rollbackOnly_ = true;
        return;
    }
    depth_ = 0;
    rollbackOnly_ = false;
    g_abertas.deref();
    tabelas_.clear();   // a table the transaction made is gone again
    // A lost session took its transaction with it: nothing is left to undo, nor a link to send it on.
    if (sessaoPerdida())
        return;
    QSqlQuery q(database());
    q.exec(QStringLiteral("ROLLBACK"));
}

Connection::Parte Connection::abreParte()
{
    Parte p{QStringLiteral("qv_parte_%1").arg(++proximaParte_), depth_, rollbackOnly_};
    execRaw(QStringLiteral("SAVEPOINT ") + p.nome);
    return p;
}

void Connection::liberaParte(const Parte& parte)
{
    execRaw(QStringLiteral("RELEASE SAVEPOINT ") + parte.nome);
}

void Connection::desfazParte(const Parte& parte)
{
    // The transactions f opened have unwound by now; an inner rollback only marked the whole one.
    depth_ = parte.profundidade;
    if (sessaoPerdida()) {
        rollbackOnly_ = true;
        return;
    }
    try {
        execRaw(QStringLiteral("ROLLBACK TO SAVEPOINT ") + parte.nome);
        execRaw(QStringLiteral("RELEASE SAVEPOINT ") + parte.nome);
        rollbackOnly_ = parte.soRollback;
    } catch (...) {
        // Not back at the savepoint: the transaction can only end in a rollback.
        rollbackOnly_ = true;
    }
}

QDateTime Connection::agoraServidor()
{
    return dataHora(scalar(QStringLiteral("SELECT ") + dialect_.agora()));
}

QDate Connection::hojeServidor()
{
    return agoraServidor().date();
}

int Connection::transacoesAbertas()
{
    return g_abertas.loadRelaxed();
}

}  // namespace qv::db
