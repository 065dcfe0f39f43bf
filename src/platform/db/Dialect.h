#pragma once

#include <QDate>
#include <QString>

namespace qv::db {

enum class Engine { SQLite, PostgreSQL };

// The few places where SQLite and PostgreSQL differ. Screens build SQL with these helpers and never
// branch on the engine themselves.
class Dialect {
public:
    explicit Dialect(Engine engine) : engine_(engine) {}
    Engine engine() const { return engine_; }

    // The database server's current local date and time, whole seconds.
    QString agora() const;
    // The database server's current date.
    QString hoje() const;
    // Put after a SELECT of one table's rows inside a transaction: the rows read stay held until the
    // commit (" FOR UPDATE" on PostgreSQL; nothing on SQLite, whose write transaction already holds the
    // whole file).
    QString seguraLinhas() const;
    // expr + n days; n is an SQL expression (a bound "?" or a column).
    QString somaDias(const QString& expr, const QString& dias) const;
    // expr + n minutes.
    QString somaMinutos(const QString& expr, const QString& minutos) const;
    // Whole and fractional days from b to a (a - b), as a number.
    QString diferencaDias(const QString& a, const QString& b) const;
    // Minutes from b to a (a - b), as a number.
    QString diferencaMinutos(const QString& a, const QString& b) const;
    // Date part of a date-time expression (compares equal to a bound QDate).
    QString soData(const QString& expr) const;
    // Year, month and day of a date-time expression, as integers.
    QString ano(const QString& expr) const;
    QString mes(const QString& expr) const;
    QString dia(const QString& expr) const;
    // An expression cast to text / to integer.
    QString comoTexto(const QString& expr) const;
    QString comoInteiro(const QString& expr) const;
    // How long a truck has waited, from `desde` to `ate` (date-time expressions; `ate` usually the
    // server's now), as text: the midnights crossed between the two, "D " and then the hours and minutes
    // of the elapsed time less whole days, "HH:MM" ("2D 03:15"); the time alone when no midnight lies
    // between them ("00:40"). Days count calendar days, so 23:00 to 01:00 of the next day is
    // "1D 02:00". Seconds are dropped; a moment later than `ate` gives the negative days and the time of
    // day the difference falls on. Null when `desde` is null. Each argument is used several times: pass
    // columns, not bound values.
    QString tempoDecorrido(const QString& desde, const QString& ate) const;
    // The moment a list's waiting times run to, as a one-row table to CROSS JOIN under an alias `T`:
    // its column QV_AGORA is `momento` (an expression, a bound "?" included, written once), computed once
    // for the whole statement together with what tempoDecorridoAte reads of it.
    QString tabelaDoMomento(const QString& momento) const;
    // tempoDecorrido(desde, "T.QV_AGORA") for the alias T of a tabelaDoMomento, the same text for every
    // value: the moment's day and seconds are read from the table, and `desde` is converted twice a row
    // instead of four times (SQLite converts a date text at every use, so this is most of a long
    // list's cost of the waiting times).
    QString tempoDecorridoAte(const QString& desde, const QString& tabela) const;
    // 1 where the database compares texts by code point (as the program orders what it groups itself),
    // else 0, as an expression to select once. SQLite always does (BINARY, no column declares another);
    // a PostgreSQL database does when its default collation is C or POSIX (bytes) or C.UTF-8 (libc's or
    // the built-in provider's): an ICU or any other locale orders otherwise. The provider's columns
    // differ between versions, so they are read from the row as JSON (no provider column: libc).
    QString textosPorCodigo() const;
    // Case-insensitive LIKE.
    QString likeSemCaixa(const QString& coluna, const QString& padrao) const;
    // A text expression as browse grids sort and search it: a null reads as empty text, and texts
    // compare by code point on every engine, whatever the database's collation, so that "begins with"
    // is a range an index answers. Migrations build the matching index with the @BINARIO@ token:
    // "CREATE INDEX ... ON T (COALESCE(COL,'')@BINARIO@, T_ID)".
    QString chaveTexto(const QString& expr) const;
    // A number / date expression as browse grids sort and search it: a null becomes a value below
    // every real one (kNumeroNulo, the first instant of kDataNula), so nulls come first as empty texts
    // do, and every row has a key to read on from. Migrations index the same expression with the
    // @NUMERO_NULO@ / @DATA_NULA@ tokens: "CREATE INDEX ... ON T (COALESCE(COL,@DATA_NULA@), T_ID)".
    // A date key compares with a bound QDate or QDateTime.
    QString chaveNumero(const QString& expr) const;
    QString chaveData(const QString& expr) const;
    // A number or date key as read to be bound again, comparing equal to itself: PostgreSQL hands
    // timestamps and numerics over as types that round them (QDateTime keeps milliseconds, a numeric
    // may become a double), so there the key travels as text; SQLite gives back what it stored.
    QString chaveExata(const QString& expr) const;
    // The calendar day of a date-time column as an index key, compared with a bound QDate: on
    // PostgreSQL the value cast to a date; on SQLite the first ten characters of the stored text
    // ("yyyy-MM-dd HH:mm:ss" begins with its day), a prefix that keeps the order of the texts
    // whatever they hold. Migrations index the same expression, written per engine.
    QString chaveDia(const QString& expr) const;
    // A term's column kept out of the planner's choice of index, where the planner would otherwise pick
    // a worse one: on SQLite the unary plus, which leaves the value alone but hides the column from its
    // indexes (and drops the column's affinity: compare it only with values stored as the column stores
    // them). PostgreSQL weighs its statistics well enough and has no unary plus for every type: the
    // expression goes unchanged.
    QString semIndice(const QString& expr) const;
    // The same for an integer column on every engine (on PostgreSQL "expr + 0", null staying null): a
    // filter of the open rows by depot or line, where PostgreSQL with fresh statistics would AND the
    // open rows' index with the depot's, whose entries are the depot's whole history.
    QString semIndiceInteiro(const QString& expr) const;

    static constexpr double kNumeroNulo = -1e18;
    inline static const QDate kDataNula{1, 1, 1};

    // Text of a migration with the engine's tokens replaced (@ID@, @AGORA@, @BLOB@, @BINARIO@,
    // @NUMERO_NULO@, @DATA_NULA@). What only one engine can say (triggers, functions) goes after a
    // line "-- @postgresql" or "-- @sqlite", up to the next such line or "-- @todos"; the other
    // engine never sees it. What needs FTS5's trigram tokenizer goes after "-- @sqlite-trigramas":
    // SQLite gets it only when its library has that tokenizer (`trigramas`), and is left without it
    // otherwise, as PostgreSQL always is.
    QString traduzMigracao(QString sql, bool trigramas = false) const;

private:
    Engine engine_;
};

}  // namespace qv::db
