/*
 * Loads numbered SQL files, works out which ones a database has not recorded, and runs those.
 * leMigracoes gives a list sorted by version without duplicates, and ultimaVersao and
 * aplicaMigracoes rely on that order. aplicaMigracoes compares the list with SCHEMA_VERSAO, has
 * the dialect translate each text, cuts it up with divideComandos and runs the pieces in one
 * transaction with the recording row. Once something was applied, sincronizaIdentidades brings
 * PostgreSQL's sequences up to the keys in the tables.
 */
#include "platform/db/Migrations.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <optional>

namespace qv::db {

namespace {

// The four leading digits are captured as the version: 0012_x.sql gives 12, while 12_x.sql does
// not match and is passed over without an error.
const QRegularExpression kNomeMigracao(QStringLiteral("^(\\d{4})_[A-Za-z0-9_]+\\.sql$"));

QList<Migration> leMigracoes(const QString& pasta)
{
    QList<Migration> ms;
    const QDir dir(pasta);
    const QStringList nomes = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& nome : nomes) {
        const auto m = kNomeMigracao.match(nome);
        if (!m.hasMatch())
            continue;
        QFile f(dir.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            throw DbError(-1, QStringLiteral("Não foi possível ler a migração %1").arg(nome));
        ms.append({m.captured(1).toInt(), nome, QString::fromUtf8(f.readAll())});
    }
    std::sort(ms.begin(), ms.end(), [](const Migration& a, const Migration& b) { return a.versao < b.versao; });
    // Sorting put equal versions side by side, so comparing neighbours finds every duplicate:
    // 0003_a.sql and 0003_b.sql throw here.
    for (int i = 1; i < ms.size(); ++i)
        if (ms[i].versao == ms[i - 1].versao)
            throw DbError(-1, QStringLiteral("Duas migrações com a versão %1").arg(ms[i].versao));
    return ms;
}

// Whether this SQLite library has FTS5 with its trigram tokenizer (3.34 and later, built with FTS5):
// a throwaway table in the connection's own temporary schema says it, whatever the version claims.
bool temTrigramasFts5(Connection& c)
{
    if (c.engine() != Engine::SQLite)
        return false;
    QSqlQuery q(c.database());
    if (!q.exec(QStringLiteral("CREATE VIRTUAL TABLE temp.QV_SONDA_TRIGRAMAS USING fts5(X, tokenize = 'trigram case_sensitive 0')")))
        return false;
    // The probe table must go again, or the next call on this connection would fail to create it
    // and report no support.
    c.execRaw(QStringLiteral("DROP TABLE temp.QV_SONDA_TRIGRAMAS"));
    return true;
}

}  // namespace

QList<Migration> migracoesEmbutidas()
{
    return leMigracoes(QStringLiteral(":/schema"));
}

QList<Migration> migracoesDaPasta(const QString& pasta)
{
    return leMigracoes(pasta);
}

int ultimaVersao(const QList<Migration>& ms)
{
    return ms.isEmpty() ? 0 : ms.last().versao;
}

int versaoDoBanco(Connection& c)
{
    if (!c.temTabelaAgora(QStringLiteral("SCHEMA_VERSAO")))
        return 0;
    // COALESCE covers a table that exists but has no rows, where MAX gives null.
    return c.scalar(QStringLiteral("SELECT COALESCE(MAX(VERSAO), 0) FROM SCHEMA_VERSAO")).toInt();
}

namespace {

// A SQLite trigger's body holds statements of its own: its ";" end the trigger only after END.
bool dentroDeGatilho(const QString& atual)
{
    // In CREATE TRIGGER T ... BEGIN DELETE FROM A; END; the text at the first ; ends in A, so the
    // trigger is still open; at the second it ends in END and is complete. The ^ anchor works
    // because divideComandos has already dropped leading comments.
    static const QRegularExpression gatilho(QStringLiteral("^CREATE\\s+(TEMP\\s+|TEMPORARY\\s+)?TRIGGER\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fim(QStringLiteral("\\bEND\\s*$"), QRegularExpression::CaseInsensitiveOption);
    const QString t = atual.trimmed();
    return gatilho.match(t).hasMatch() && !fim.match(t).hasMatch();
}

}  // namespace

// Scans by character, with one state per kind of text. Inside a case, break lets the character
// through to atual at the bottom of the loop, while continue skips that. INSERT INTO T VALUES
// ('a;b'); -- x; followed on the next line by DELETE FROM T gives two statements: the quoted ; is
// kept and the commented one goes with its comment.
QStringList divideComandos(const QString& sql)
{
    QStringList out;
    QString atual;
    QString marcaDolar;   // PostgreSQL's $tag$ quoting of a function body
    enum { Normal, Aspas, Ident, Linha, Bloco, Dolar } estado = Normal;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar ch = sql[i];
        const QChar prox = i + 1 < sql.size() ? sql[i + 1] : QChar();
        switch (estado) {
        case Normal:
            if (ch == QLatin1Char('\'')) {
                estado = Aspas;
            } else if (ch == QLatin1Char('"')) {
                estado = Ident;
            } else if (ch == QLatin1Char('-') && prox == QLatin1Char('-')) {
                estado = Linha;
                ++i;
                continue;
            } else if (ch == QLatin1Char('/') && prox == QLatin1Char('*')) {
                estado = Bloco;
                ++i;
                continue;
            } else if (ch == QLatin1Char('$')) {
                int j = i + 1;
                while (j < sql.size() && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_')))
                    ++j;
                // A tag may be empty, as in $$, but may not start with a digit, so $1$ stays
                // ordinary text.
                if (j < sql.size() && sql[j] == QLatin1Char('$') && !(j > i + 1 && sql[i + 1].isDigit())) {
                    marcaDolar = sql.mid(i, j - i + 1);
                    atual += marcaDolar;
                    i = j;
                    estado = Dolar;
                    continue;
                }
            } else if (ch == QLatin1Char(';')) {
                // This break leaves the switch, so the ; is added to the trigger's text instead of
                // ending it.
                if (dentroDeGatilho(atual))
                    break;
                if (!atual.trimmed().isEmpty())
                    out.append(atual.trimmed());
                atual.clear();
                continue;
            }
            break;
        case Aspas:
            if (ch == QLatin1Char('\''))
                estado = Normal;  // a doubled '' re-enters at once on the next character
            break;
        case Ident:
            if (ch == QLatin1Char('"'))
                estado = Normal;
            break;
        case Dolar:
            // Only the opening tag repeated closes the body, so $$ inside $f$ ... $f$ is plain
            // text. The index stops on the tag's last character because the loop then steps past
            // it.
            if (ch == QLatin1Char('$') && QStringView(sql).mid(i, marcaDolar.size()) == marcaDolar) {
                atual += marcaDolar;
                i += int(marcaDolar.size()) - 1;
                estado = Normal;
                continue;
            }
            break;
        case Linha:
            if (ch == QLatin1Char('\n')) {
                estado = Normal;
                // The line break outlives the comment, or the words on either side would run
                // together.
                atual += ch;
            }
            continue;
        case Bloco:
            if (ch == QLatin1Char('*') && prox == QLatin1Char('/')) {
                estado = Normal;
                ++i;
            }
            continue;
        }
        atual += ch;
    }
    if (!atual.trimmed().isEmpty())
        out.append(atual.trimmed());
    return out;
}

void sincronizaIdentidades(Connection& c)
{
    if (c.engine() != Engine::PostgreSQL)
        return;
    QList<QPair<QString, QString>> cols;
    {
        // The enclosing block ends this reader before the setval statements run. PostgreSQL folds
        // the unquoted aliases to lower case, and the reader's upper-cased names still match them.
        Leitor l = c.le(QStringLiteral(
            "SELECT table_name AS TABELA, column_name AS COLUNA FROM information_schema.columns "
            "WHERE table_schema = current_schema() AND is_identity = 'YES'"));
        while (l.proxima())
            cols.append({l.texto(QStringLiteral("TABELA")), l.texto(QStringLiteral("COLUNA"))});
    }
    // The third argument of setval says whether the value counts as used. With a highest key of 42
    // the next key is 43; an empty table gives setval(1, false), so the next key is 1.
    for (const auto& [tabela, coluna] : cols) {
        // Names come from the catalogue, not from a user.
        c.exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), "
                              "GREATEST((SELECT COALESCE(MAX(%2), 0) FROM %1), 1), "
                              "(SELECT COUNT(*) FROM %1) > 0)")
                   .arg(tabela, coluna));
    }
}

namespace {
QSet<int> versoesFeitas(Connection& c)
{
    QSet<int> feitas;
    if (!c.temTabelaAgora(QStringLiteral("SCHEMA_VERSAO")))
        return feitas;
    Leitor l = c.le(QStringLiteral("SELECT VERSAO FROM SCHEMA_VERSAO"));
    while (l.proxima())
        feitas.insert(int(l.inteiro(QStringLiteral("VERSAO"))));
    return feitas;
}
}  // namespace

int migracoesPendentes(Connection& c, const QList<Migration>& ms)
{
    const QSet<int> feitas = versoesFeitas(c);
    int n = 0;
    for (const Migration& m : ms)
        n += feitas.contains(m.versao) ? 0 : 1;
    return n;
}

int aplicaMigracoes(Connection& c, const QList<Migration>& ms)
{
    // The table gets a transaction of its own because each migration's recording INSERT needs it.
    // It stays even if the first migration then fails.
    if (!c.temTabelaAgora(QStringLiteral("SCHEMA_VERSAO"))) {
        c.transaction([&] {
            c.execRaw(QStringLiteral("CREATE TABLE SCHEMA_VERSAO (VERSAO INTEGER NOT NULL PRIMARY KEY, "
                                     "NOME VARCHAR(200) NOT NULL, APLICADA_EM TIMESTAMP NOT NULL)"));
        });
    }
    // Migrations go in in their numbers' order. One not yet recorded but numbered below what the
    // database already has was written against an older schema than the one it would now run on:
    // refuse it, before anything is applied, rather than run it out of order.
    const QSet<int> feitas = versoesFeitas(c);
    int atual = 0;
    for (int v : feitas)
        atual = std::max(atual, v);
    for (const Migration& m : ms) {
        // With 1, 2 and 5 recorded, atual is 5: an unrecorded 3 throws, while 6 goes on.
        if (!feitas.contains(m.versao) && m.versao < atual)
            throw DbError(-1, QStringLiteral("A migração %1 é anterior à versão %2 do banco e não foi aplicada; "
                                             "renumere-a acima da versão atual.")
                                  .arg(m.nome)
                                  .arg(atual));
    }
    std::optional<bool> trigramas;   // asked of the library only when a migration has such a section
    int aplicadas = 0;
    for (const Migration& m : ms) {
        if (feitas.contains(m.versao))
            continue;
        // The marker is an SQL comment, so it is searched for in the raw text, before
        // divideComandos drops comments. The probe runs ahead of the migration's transaction.
        if (!trigramas && m.sql.contains(QLatin1String("-- @sqlite-trigramas")))
            trigramas = temTrigramasFts5(c);
        c.transaction([&] {
            for (const QString& cmd : divideComandos(c.dialect().traduzMigracao(m.sql, trigramas.value_or(false)))) {
                try {
                    c.execRaw(cmd);
                } catch (const DbError& e) {
                    // Adds the file name and the failing statement. The error then leaves the
                    // transaction's body before the INSERT, so this migration is not recorded.
                    throw DbError(e.numero(), QStringLiteral("%1: %2").arg(m.nome, e.descricao()), cmd);
                }
            }
            c.exec(QStringLiteral("INSERT INTO SCHEMA_VERSAO (VERSAO, NOME, APLICADA_EM) VALUES (?, ?, %1)")
                       .arg(c.dialect().agora()),
                   {m.versao, m.nome});
        });
        ++aplicadas;
    }
    // Rows inserted with explicit keys do not move a PostgreSQL sequence, so a later generated key
    // could collide with them.
    if (aplicadas > 0)
        sincronizaIdentidades(c);
    return aplicadas;
}

}  // namespace qv::db
