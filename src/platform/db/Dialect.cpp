/*
 * Builds the SQL fragments that differ between SQLite and PostgreSQL. The methods only assemble
 * text from the engine fixed at construction and the expressions they are given; none runs a
 * statement, so a null or a malformed value shows itself only when the finished SQL runs. The
 * waiting-time methods work as a pair: tabelaDoMomento supplies the columns that tempoDecorridoAte
 * reads. The key methods share their null literals with traduzMigracao, so that an index built by
 * a migration holds the same expression a query later sorts by.
 */
#include "platform/db/Dialect.h"

#include <functional>

namespace qv::db {

namespace {
bool lite(Engine e) { return e == Engine::SQLite; }

// The literals nulls become in a grid's key (Dialect::kNumeroNulo, Dialect::kDataNula). Index
// expressions must repeat them as written here, which the migration tokens do.
const QString kLiteralNumeroNulo = QStringLiteral("-1e18");
// The time part is written out in the SQLite text because dates compare there as plain text;
// PostgreSQL needs the TIMESTAMP prefix to give the literal its type.
QString literalDataNula(Engine e)
{
    return lite(e) ? QStringLiteral("'0001-01-01 00:00:00'") : QStringLiteral("TIMESTAMP '0001-01-01 00:00:00'");
}
}  // namespace

// The leading space lets the fragment be appended straight after the SELECT's last word.
QString Dialect::seguraLinhas() const
{
    return lite(engine_) ? QString() : QStringLiteral(" FOR UPDATE");
}

QString Dialect::agora() const
{
    // SQLite's 'now' is UTC, so without 'localtime' the stored times would be shifted by the zone.
    // On PostgreSQL the value is the transaction's start and does not move until it ends.
    return lite(engine_) ? QStringLiteral("datetime('now','localtime')") : QStringLiteral("LOCALTIMESTAMP(0)");
}

QString Dialect::hoje() const
{
    // Without 'localtime' SQLite would change day at UTC midnight, not at the local one.
    return lite(engine_) ? QStringLiteral("date('now','localtime')") : QStringLiteral("CURRENT_DATE");
}

QString Dialect::somaDias(const QString& expr, const QString& dias) const
{
    // The count becomes a modifier such as '5 days' or '-3 days'. The parentheses make a compound
    // count evaluate before the concatenation. Both arguments go to one arg call, so a "%1" inside
    // the first is not read as a place marker.
    if (lite(engine_))
        return QStringLiteral("datetime(%1, (%2) || ' days')").arg(expr, dias);
    // An INTERVAL literal cannot take an expression, so one day is multiplied by the count. The
    // cast also gives a bound "?" a type.
    return QStringLiteral("(CAST(%1 AS TIMESTAMP) + (%2) * INTERVAL '1 day')").arg(expr, dias);
}

QString Dialect::somaMinutos(const QString& expr, const QString& minutos) const
{
    if (lite(engine_))
        return QStringLiteral("datetime(%1, (%2) || ' minutes')").arg(expr, minutos);
    return QStringLiteral("(CAST(%1 AS TIMESTAMP) + (%2) * INTERVAL '1 minute')").arg(expr, minutos);
}

QString Dialect::diferencaDias(const QString& a, const QString& b) const
{
    if (lite(engine_))
        return QStringLiteral("(julianday(%1) - julianday(%2))").arg(a, b);
    // Both sides are cast because two plain dates would subtract to an integer, which has no
    // EPOCH. From 06:00 to 18:00 of one day gives 43200 / 86400.0 = 0.5.
    return QStringLiteral("(EXTRACT(EPOCH FROM (CAST(%1 AS TIMESTAMP) - CAST(%2 AS TIMESTAMP))) / 86400.0)").arg(a, b);
}

QString Dialect::diferencaMinutos(const QString& a, const QString& b) const
{
    if (lite(engine_))
        return QStringLiteral("((julianday(%1) - julianday(%2)) * 1440.0)").arg(a, b);
    return QStringLiteral("(EXTRACT(EPOCH FROM (CAST(%1 AS TIMESTAMP) - CAST(%2 AS TIMESTAMP))) / 60.0)").arg(a, b);
}

QString Dialect::soData(const QString& expr) const
{
    return lite(engine_) ? QStringLiteral("date(%1)").arg(expr) : QStringLiteral("CAST(%1 AS DATE)").arg(expr);
}

QString Dialect::ano(const QString& expr) const
{
    return lite(engine_) ? QStringLiteral("CAST(strftime('%Y', %1) AS INTEGER)").arg(expr)
                         : QStringLiteral("CAST(EXTRACT(YEAR FROM %1) AS INTEGER)").arg(expr);
}

QString Dialect::mes(const QString& expr) const
{
    // strftime gives text with a leading zero; the cast turns "03" into 3. QString::arg leaves
    // "%m" alone, since its place markers are digits.
    return lite(engine_) ? QStringLiteral("CAST(strftime('%m', %1) AS INTEGER)").arg(expr)
                         : QStringLiteral("CAST(EXTRACT(MONTH FROM %1) AS INTEGER)").arg(expr);
}

QString Dialect::dia(const QString& expr) const
{
    return lite(engine_) ? QStringLiteral("CAST(strftime('%d', %1) AS INTEGER)").arg(expr)
                         : QStringLiteral("CAST(EXTRACT(DAY FROM %1) AS INTEGER)").arg(expr);
}

QString Dialect::comoTexto(const QString& expr) const
{
    return QStringLiteral("CAST(%1 AS %2)").arg(expr, lite(engine_) ? QStringLiteral("TEXT") : QStringLiteral("VARCHAR"));
}

QString Dialect::comoInteiro(const QString& expr) const
{
    return QStringLiteral("CAST(%1 AS INTEGER)").arg(expr);
}

QString Dialect::tempoDecorrido(const QString& desde, const QString& ate) const
{
    // Built by concatenation: the engines' format strings carry "%" signs that QString::arg would read.
    QString dias, segundos;
    // Each branch assigns a different lambda, and lambdas have distinct types, so a common holder
    // is needed.
    std::function<QString(const QString&)> doisDigitos;
    if (lite(engine_)) {
        // date() cuts the time off before subtracting, so midnights are counted rather than spans
        // of 24 hours; the difference is whole and the cast loses nothing.
        dias = QStringLiteral("CAST(julianday(date(") + ate + QStringLiteral(")) - julianday(date(") + desde +
               QStringLiteral(")) AS INTEGER)");
        segundos = QStringLiteral("(CAST(strftime('%s', ") + ate + QStringLiteral(") AS INTEGER) - CAST(strftime('%s', ") + desde +
                   QStringLiteral(") AS INTEGER))");
        doisDigitos = [](const QString& n) { return QStringLiteral("printf('%02d', ") + n + QLatin1Char(')'); };
    } else {
        dias = QStringLiteral("(CAST(") + ate + QStringLiteral(" AS DATE) - CAST(") + desde + QStringLiteral(" AS DATE))");
        // The cast to an integer makes the later divisions by 3600 and 60 drop their remainder;
        // FLOOR takes fractions downwards for negative differences too.
        segundos = QStringLiteral("CAST(FLOOR(EXTRACT(EPOCH FROM (CAST(") + ate + QStringLiteral(" AS TIMESTAMP) - CAST(") + desde +
                   QStringLiteral(" AS TIMESTAMP)))) AS BIGINT)");
        doisDigitos = [](const QString& n) { return QStringLiteral("LPAD(CAST(") + n + QStringLiteral(" AS VARCHAR), 2, '0')"); };
    }
    // The seconds past the last whole day, in [0, 86400) also when the difference is negative.
    const QString resto = QStringLiteral("(((") + segundos + QStringLiteral(" % 86400) + 86400) % 86400)");
    // From 23:00 to 01:00 the 7200 seconds give "02:00". When `desde` is ten minutes later than
    // `ate`, -600 becomes 85800 and gives "23:50".
    const QString hora = doisDigitos(QLatin1Char('(') + resto + QStringLiteral(" / 3600)")) + QStringLiteral(" || ':' || ") +
                         doisDigitos(QStringLiteral("((") + resto + QStringLiteral(" % 3600) / 60)"));
    // A null `ate` makes the day count null, so the "= 0" test does not hold and the ELSE
    // concatenation yields null.
    return QStringLiteral("CASE WHEN ") + desde + QStringLiteral(" IS NULL THEN NULL WHEN ") + dias + QStringLiteral(" = 0 THEN ") + hora +
           QStringLiteral(" ELSE ") + comoTexto(dias) + QStringLiteral(" || 'D ' || ") + hora + QStringLiteral(" END");
}

QString Dialect::textosPorCodigo() const
{
    if (engine_ != Engine::PostgreSQL)
        return QStringLiteral("1");
    // Reading through to_jsonb turns a column the server lacks into a null, where naming it
    // directly would be an error. Any provider or collation outside the two tests gives 0.
    return QStringLiteral("(SELECT CASE WHEN COALESCE(to_jsonb(QD) ->> 'datlocprovider', 'c') = 'c' "
                          "AND QD.datcollate::text IN ('C', 'POSIX', 'C.UTF-8', 'C.utf8') THEN 1 "
                          "WHEN to_jsonb(QD) ->> 'datlocprovider' = 'b' AND to_jsonb(QD) ->> 'datlocale' IN ('C', 'C.UTF-8') THEN 1 "
                          "ELSE 0 END FROM pg_catalog.pg_database QD WHERE QD.datname = current_database())");
}

QString Dialect::tabelaDoMomento(const QString& momento) const
{
    // PostgreSQL's table has QV_AGORA alone; the day and seconds columns exist only on SQLite,
    // where tempoDecorridoAte reads them.
    if (!lite(engine_))
        return QStringLiteral("(SELECT ") + momento + QStringLiteral(" AS QV_AGORA)");
    // LIMIT keeps SQLite from merging the table into the statement (which would convert the moment
    // again at every row): it is made once, before the rows are read.
    return QStringLiteral("(SELECT QV_AGORA, julianday(date(QV_AGORA)) AS QV_AGORA_DIA, "
                          "CAST(strftime('%s', QV_AGORA) AS INTEGER) AS QV_AGORA_SEG FROM (SELECT ") +
           momento + QStringLiteral(" AS QV_AGORA) LIMIT 1)");
}

QString Dialect::tempoDecorridoAte(const QString& desde, const QString& tabela) const
{
    if (!lite(engine_))
        return tempoDecorrido(desde, tabela + QStringLiteral(".QV_AGORA"));
    // The days as tempoDecorrido counts them, "0D " left out by the trim (no other count begins with a
    // 0); the hours and minutes of the seconds past the last whole day, in [0, 86400), as a time of
    // day. A null or unreadable `desde` makes both parts null, and so the text.
    const QString dias = QStringLiteral("CAST(") + tabela + QStringLiteral(".QV_AGORA_DIA - julianday(date(") + desde +
                         QStringLiteral(")) AS INTEGER)");
    const QString segundos = QLatin1Char('(') + tabela + QStringLiteral(".QV_AGORA_SEG - CAST(strftime('%s', ") + desde +
                             QStringLiteral(") AS INTEGER))");
    // ltrim strips any leading run of the characters 0, D and space: "0D " vanishes, while "2D ",
    // "10D " and "-1D " stay whole. The remainder is formatted as seconds after the epoch's
    // midnight, without 'localtime', so no zone shifts it: 11700 gives "03:15".
    return QStringLiteral("ltrim(printf('%dD ', ") + dias + QStringLiteral("), '0D ') || strftime('%H:%M', ((") + segundos +
           QStringLiteral(" % 86400) + 86400) % 86400, 'unixepoch')");
}

QString Dialect::likeSemCaixa(const QString& coluna, const QString& padrao) const
{
    // SQLite's LIKE already ignores ASCII case; PostgreSQL needs ILIKE.
    return lite(engine_) ? QStringLiteral("%1 LIKE %2").arg(coluna, padrao)
                         : QStringLiteral("%1 ILIKE %2").arg(coluna, padrao);
}

QString Dialect::chaveTexto(const QString& expr) const
{
    // SQLite compares text by code point already (BINARY); PostgreSQL needs the "C" collation.
    return lite(engine_) ? QStringLiteral("COALESCE(%1,'')").arg(expr)
                         : QStringLiteral("COALESCE(%1,'') COLLATE \"C\"").arg(expr);
}

QString Dialect::chaveNumero(const QString& expr) const
{
    // PostgreSQL: the numeric literal makes the key a numeric whatever the column's integer type, so
    // a typed 12.5 is compared, not rounded into an integer.
    return QStringLiteral("COALESCE(%1,%2)").arg(expr, kLiteralNumeroNulo);
}

QString Dialect::chaveData(const QString& expr) const
{
    // SQLite keeps dates as "yyyy-MM-dd[ HH:mm:ss]" text, which sorts as the dates do.
    return QStringLiteral("COALESCE(%1,%2)").arg(expr, literalDataNula(engine_));
}

QString Dialect::chaveExata(const QString& expr) const
{
    return lite(engine_) ? expr : QStringLiteral("CAST(%1 AS VARCHAR)").arg(expr);
}

QString Dialect::chaveDia(const QString& expr) const
{
    // Unlike chaveData, a null stays null here. "2024-03-05 14:30:00" gives "2024-03-05".
    return lite(engine_) ? QStringLiteral("substr(%1, 1, 10)").arg(expr) : QStringLiteral("CAST(%1 AS DATE)").arg(expr);
}

QString Dialect::semIndice(const QString& expr) const
{
    return lite(engine_) ? QStringLiteral("+(%1)").arg(expr) : expr;
}

QString Dialect::semIndiceInteiro(const QString& expr) const
{
    return lite(engine_) ? semIndice(expr) : QStringLiteral("(%1 + 0)").arg(expr);
}

// Sections are filtered before tokens are replaced, so tokens are expanded only in the lines this
// engine keeps.
QString Dialect::traduzMigracao(QString sql, bool trigramas) const
{
    if (sql.contains(QLatin1String("-- @"))) {
        // Lines before the first marker go to both engines. Markers do not nest: each one ends the
        // section before it.
        enum { Todos, SoPg, SoLite, SoLiteTrigramas } secao = Todos;
        QStringList linhas;
        for (const QString& linha : sql.split(QLatin1Char('\n'))) {
            // The trimmed copy serves only to recognise a marker, which must stand alone on its
            // line; kept lines retain their indentation.
            const QString t = linha.trimmed();
            if (t == QLatin1String("-- @postgresql")) {
                secao = SoPg;
                continue;
            }
            if (t == QLatin1String("-- @sqlite")) {
                secao = SoLite;
                continue;
            }
            if (t == QLatin1String("-- @sqlite-trigramas")) {
                secao = SoLiteTrigramas;
                continue;
            }
            if (t == QLatin1String("-- @todos")) {
                secao = Todos;
                continue;
            }
            const bool entra = secao == Todos || (secao == SoPg && !lite(engine_)) || (secao == SoLite && lite(engine_)) ||
                               (secao == SoLiteTrigramas && lite(engine_) && trigramas);
            if (entra)
                linhas.append(linha);
        }
        sql = linhas.join(QLatin1Char('\n'));
    }
    // These must stay the literals chaveNumero and chaveData write, or the index would no longer
    // match the queries' expression.
    sql.replace(QLatin1String("@NUMERO_NULO@"), kLiteralNumeroNulo);
    sql.replace(QLatin1String("@DATA_NULA@"), literalDataNula(engine_));
    if (lite(engine_)) {
        sql.replace(QLatin1String("@ID@"), QLatin1String("INTEGER PRIMARY KEY AUTOINCREMENT"));
        // SQLite accepts a function call as a column's DEFAULT only inside parentheses.
        sql.replace(QLatin1String("@AGORA@"), QLatin1String("(datetime('now','localtime'))"));
        sql.replace(QLatin1String("@BLOB@"), QLatin1String("BLOB"));
        sql.replace(QLatin1String("@BINARIO@"), QString());
    } else {
        // BY DEFAULT lets an INSERT give its own id, but such an id does not advance the sequence
        // behind the column.
        sql.replace(QLatin1String("@ID@"), QLatin1String("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"));
        sql.replace(QLatin1String("@AGORA@"), QLatin1String("LOCALTIMESTAMP(0)"));
        sql.replace(QLatin1String("@BLOB@"), QLatin1String("BYTEA"));
        // The token follows a closing parenthesis directly, so the space comes with the
        // replacement; the result matches what chaveTexto writes.
        sql.replace(QLatin1String("@BINARIO@"), QLatin1String(" COLLATE \"C\""));
    }
    return sql;
}

}  // namespace qv::db
