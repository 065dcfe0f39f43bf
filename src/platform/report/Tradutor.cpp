/*
 * Translates report formulas into SQL text with "?" placeholders and the values to bind to them. A
 * formula is parsed into a tree, and traduz walks it, handing each node to a method that returns
 * an Expressao: either a constant, already computed here, or a piece of SQL with its values.
 * Constants are folded on the way up, so SQL is written only where a field takes part. Values must
 * stay in the order of their placeholders in the text. The entry points set onde_, which the error
 * messages use to say where the formula stands, before translating.
 */
#include "platform/report/Tradutor.h"

#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>

#include <cmath>
#include <limits>

namespace qv::report {

namespace {

// Matches by substring because SQLite keeps the declared type as free text: "VARCHAR(40)" gives
// Texto and "DECIMAL(10,2)" gives Numero. The order matters: "DATETIME" also contains "DATE", so
// the date-and-time test has to come before the date test.
Tipo tipoSqlite(const QString& declarado)
{
    const QString t = declarado.toUpper();
    if (t.isEmpty())
        return Tipo::Desconhecido;
    if (t.contains(QLatin1String("TIMESTAMP")) || t.contains(QLatin1String("DATETIME")))
        return Tipo::DataHora;
    if (t.contains(QLatin1String("DATE")))
        return Tipo::Data;
    if (t.contains(QLatin1String("INT")) || t.contains(QLatin1String("NUMERIC")) || t.contains(QLatin1String("DECIMAL")) ||
        t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")))
        return Tipo::Numero;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("CLOB")))
        return Tipo::Texto;
    return Tipo::Desconhecido;
}

// Expects type names spelled out and without a length, as the catalogue query below returns them:
// "timestamp without time zone" and "character varying" match by their start, the others whole.
// Anything else, such as ARRAY or boolean, becomes Desconhecido, which the type checks let
// through.
Tipo tipoPostgres(const QString& declarado)
{
    const QString t = declarado.toLower();
    if (t.startsWith(QLatin1String("timestamp")))
        return Tipo::DataHora;
    if (t == QLatin1String("date"))
        return Tipo::Data;
    if (t == QLatin1String("integer") || t == QLatin1String("smallint") || t == QLatin1String("bigint") ||
        t == QLatin1String("numeric") || t == QLatin1String("real") || t == QLatin1String("double precision"))
        return Tipo::Numero;
    if (t.startsWith(QLatin1String("character")) || t == QLatin1String("text"))
        return Tipo::Texto;
    return Tipo::Desconhecido;
}

// The short and long integer types are not listed; parameters of those types reach this test only
// after normalizaParametro has widened them to qlonglong.
bool ehNumero(const QVariant& v)
{
    const int id = v.typeId();
    return id == QMetaType::LongLong || id == QMetaType::Int || id == QMetaType::Double || id == QMetaType::ULongLong ||
           id == QMetaType::UInt || id == QMetaType::Float;
}

// Keeps whole numbers as qlonglong, which later decides how they are written and bound: 6 / 2
// gives 3, not 3.0, while 2.5 stays a double. Below 9e15 a double still holds each whole number
// exactly, so the cast loses nothing.
QVariant numero(double d)
{
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15)
        return qlonglong(d);
    return d;
}

// The plain form of a number, used to compare it with a text column: a decimal point and no
// grouping. Fifteen digits hide the binary noise of a double, so 0.1 + 0.2 gives "0.3".
QString textoDoNumero(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return QString::number(v.toLongLong());
}

// Comparison of two constants of one kind: <0, 0, >0.
int comparaValores(const QVariant& a, const QVariant& b)
{
    if (ehNumero(a) && ehNumero(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate)
        return a.toDate() < b.toDate() ? -1 : (a.toDate() > b.toDate() ? 1 : 0);
    // A date beside a date-time counts as its midnight, so between two constants 06/03/2024 is
    // less than 06/03/2024 10:00. The whole-day reading of a date applies only against a column,
    // in compara.
    if ((a.typeId() == QMetaType::QDate || a.typeId() == QMetaType::QDateTime) &&
        (b.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDateTime)) {
        const QDateTime x = a.typeId() == QMetaType::QDate ? QDateTime(a.toDate(), QTime(0, 0)) : a.toDateTime();
        const QDateTime y = b.typeId() == QMetaType::QDate ? QDateTime(b.toDate(), QTime(0, 0)) : b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.typeId() == QMetaType::Bool && b.typeId() == QMetaType::Bool)
        return int(a.toBool()) - int(b.toBool());
    // Whatever is left compares as text, character by character and with case, so "10" comes
    // before "9".
    return QString::compare(a.toString(), b.toString());
}

// Turns the sign of a comparison into the answer for one operator. The last return serves ">=",
// and would serve an operator not listed above it too.
bool resultado(const QString& op, int c)
{
    if (op == QLatin1String("="))
        return c == 0;
    if (op == QLatin1String("<>"))
        return c != 0;
    if (op == QLatin1String("<"))
        return c < 0;
    if (op == QLatin1String("<="))
        return c <= 0;
    if (op == QLatin1String(">"))
        return c > 0;
    return c >= 0;
}

// The operator to use once the two sides have changed places: 5 < x reads the same as x > 5.
// Equality and inequality stay as they are.
QString espelho(const QString& op)
{
    if (op == QLatin1String("<"))
        return QStringLiteral(">");
    if (op == QLatin1String("<="))
        return QStringLiteral(">=");
    if (op == QLatin1String(">"))
        return QStringLiteral("<");
    if (op == QLatin1String(">="))
        return QStringLiteral("<=");
    return op;
}

// The form shown to a reader, in Brazilian style with two decimals: 1234.5 gives "1.234,50" and a
// whole 1234 gives "1234". A missing value gives no text. Use textoDoNumero where the text has to
// match stored data.
QString textoDoValor(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (ehNumero(v)) {
        if (v.typeId() == QMetaType::Double)
            return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toDouble(), 'f', 2);
        return QString::number(v.toLongLong());
    }
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    return v.toString();
}

bool mesmoCampo(const No& a, const No& b)
{
    return a.tipo == No::Tipo::Campo && b.tipo == No::Tipo::Campo && a.alias.compare(b.alias, Qt::CaseInsensitive) == 0 &&
           a.coluna.compare(b.coluna, Qt::CaseInsensitive) == 0;
}

// Returns the single argument of a call to the named function, or nullptr for any other node. The
// pointer is borrowed from the tree and lives only as long as it. Function names are compared in
// upper case.
const No* argumentoDe(const No& n, const char* funcao)
{
    if (n.tipo == No::Tipo::Funcao && n.nome == QLatin1String(funcao) && n.filhos.size() == 1)
        return n.filhos[0].get();
    return nullptr;
}

// A parameter value as the engine uses it: whole numbers as qlonglong, other numbers as double, texts,
// dates, date-times, conditions, a list (a QVariantList) of those; null for a missing value. `erro` gets
// the cause when the value is of a kind the engine does not take.
QVariant normalizaParametro(const QVariant& v, QString& erro, bool listaAceita)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        // A value above the largest qlonglong (9223372036854775807) would not fit the signed type,
        // so it goes on as a double, close to the value but not exact to the last digit.
        if (v.typeId() == QMetaType::ULong && v.toULongLong() > quint64(std::numeric_limits<qlonglong>::max()))
            return double(v.toULongLong());
        return v.toLongLong();
    case QMetaType::ULongLong:
        if (v.toULongLong() > quint64(std::numeric_limits<qlonglong>::max()))
            return double(v.toULongLong());
        return v.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (!std::isfinite(d)) {
            erro = QStringLiteral("não é um número válido");
            return {};
        }
        // A whole double becomes an integer here, so 3.0 is later bound exactly like 3.
        return numero(d);
    }
    case QMetaType::QString:
        return v.toString();
    case QMetaType::QChar:
        return QString(v.toChar());
    case QMetaType::QDate:
        // An invalid date counts as a missing value and not as an error; the same holds for
        // date-times below.
        return v.toDate().isValid() ? v : QVariant();
    case QMetaType::QDateTime:
        return v.toDateTime().isValid() ? v : QVariant();
    default:
        break;
    }
    // Accepts whatever converts to a list, a QStringList for one. The items are not looked at
    // here: pertence normalizes them one by one with listaAceita off, which also refuses a list
    // inside a list.
    if (listaAceita && v.typeId() != QMetaType::QByteArray && v.canConvert<QVariantList>())
        return v.toList();
    erro = listaAceita ? QStringLiteral("tem um valor do tipo %1, que o relatório não aceita").arg(QString::fromLatin1(v.typeName()))
                       : QStringLiteral("tem um item do tipo %1, que o relatório não aceita").arg(QString::fromLatin1(v.typeName()));
    return {};
}

// How deep an SQL text nests, in units of the database parsers' stacks: a parenthesis 1, the
// parenthesis of a function call or CAST 3, of NOT 2, CASE ... END 3. SQLite's parser stops at about
// 90 such units (a chain of 46 NOTs, 23 CASEs); PostgreSQL's limits are far higher.
constexpr int kAninhamentoSqlMaximo = 75;

// Returns the deepest nesting reached, by scanning the text once and keeping the cost of each open
// level on a stack. In "NOT (a IN (1))" the first parenthesis costs 2 and the one after IN costs
// 1, so the result is 3; "UPPER(TRIM(x))" gives 3 + 3 = 6.
int aninhamentoSql(const QString& sql)
{
    QList<int> pilha;   // cost of each open level; CASE levels are negative
    int atual = 0, maximo = 0;
    QString anterior;   // the previous word (upper case), empty after a symbol
    const auto abre = [&](int custo) {
        pilha.append(custo);
        atual += std::abs(custo);
        maximo = std::max(maximo, atual);
    };
    for (qsizetype i = 0; i < sql.size();) {
        const QChar c = sql.at(i);
        // Skips a quoted text whole, so parentheses or words inside it do not count. Two quotes in
        // a row are an escaped quote and do not end the text.
        if (c == QLatin1Char('\'')) {
            for (++i; i < sql.size(); ++i) {
                if (sql.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char('\'')) {
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
            }
            anterior.clear();
            continue;
        }
        // The dot belongs to the word, so a column written as T.END is read as one word and not
        // taken for the END of a CASE.
        if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
            const qsizetype inicio = i;
            while (i < sql.size() && (sql.at(i).isLetterOrNumber() || sql.at(i) == QLatin1Char('_') || sql.at(i) == QLatin1Char('.')))
                ++i;
            anterior = sql.mid(inicio, i - inicio).toUpper();
            if (anterior == QLatin1String("CASE")) {
                // Stored as a negative cost to tell a CASE level from a parenthesis: only END may
                // close the first, and abre still adds the absolute value to the depth.
                abre(-3);
            } else if (anterior == QLatin1String("END") && !pilha.isEmpty() && pilha.last() < 0) {
                // The stored cost is negative, so adding it lowers the depth by 3.
                atual += pilha.takeLast();
            }
            continue;
        }
        if (c == QLatin1Char('(')) {
            // Words that may stand before a parenthesis without making it a function call. After
            // one of them, or after a symbol, the parenthesis costs 1; after another word, such as
            // UPPER or CAST, it costs 3.
            static const QStringList palavras = {QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("IN"), QStringLiteral("WHEN"),
                                                 QStringLiteral("THEN"), QStringLiteral("ELSE"), QStringLiteral("ON"), QStringLiteral("WHERE"),
                                                 QStringLiteral("FROM"), QStringLiteral("SELECT")};
            if (anterior == QLatin1String("NOT"))
                abre(2);
            else if (!anterior.isEmpty() && !palavras.contains(anterior))
                abre(3);
            else
                abre(1);
        } else if (c == QLatin1Char(')')) {
            // A closing parenthesis also drops CASE levels still open above its own, so the stack
            // finds the matching parenthesis again.
            while (!pilha.isEmpty() && pilha.last() < 0)
                atual += pilha.takeLast();
            if (!pilha.isEmpty())
                atual -= pilha.takeLast();
        }
        // A space keeps the previous word, so "NOT (" and "NOT(" cost the same; a symbol forgets
        // it.
        if (!c.isSpace())
            anterior.clear();
        ++i;
    }
    return maximo;
}

bool ehLista(const QVariant& v)
{
    return v.typeId() == QMetaType::QVariantList;
}

}  // namespace

// Returns a function that gives the columns of a table, read on first demand and then kept. Its
// copies share one cache through the shared_ptr, but the connection is held by plain pointer, so
// it must outlive the function. Columns are keyed by upper-case name, which makes the lookup
// ignore case.
Catalogo catalogoDaConexao(db::Connection& c, const QStringList& tabelas)
{
    auto cache = std::make_shared<QHash<QString, Colunas>>();
    db::Connection* con = &c;
    return [cache, con, tabelas](const QString& tabela) -> Colunas {
        const QString chave = tabela.toUpper();
        auto it = cache->constFind(chave);
        if (it != cache->constEnd())
            return *it;
        if (con->engine() == db::Engine::SQLite) {
            Colunas r;
            // The table name comes from a definition and was checked to be a plain identifier.
            QSqlQuery q = con->exec(QStringLiteral("PRAGMA table_info(%1)").arg(tabela));
            // Columns 1 and 2 of table_info are the name and the declared type. A table that does
            // not exist returns no rows, so an empty set is cached and the table is not asked for
            // again.
            while (q.next()) {
                const QString nome = q.value(1).toString();
                r.insert(nome.toUpper(), {nome, tipoSqlite(q.value(2).toString())});
            }
            cache->insert(chave, r);
            return r;
        }
        // Every table still unknown in one statement on the system catalogue (the information schema's
        // views cost a few milliseconds a table), with the type names information_schema.columns gives:
        // a domain by its base type, an array as ARRAY. Names are matched as the schema stores them.
        QStringList nomes{tabela.toLower()};
        // The table asked for is already in the list, so it is read even when tabelas does not
        // name it. The others join only if still uncached and not repeated.
        for (const QString& t : tabelas)
            if (!cache->contains(t.toUpper()) && !nomes.contains(t.toLower()))
                nomes.append(t.toLower());
        QVariantList valores;
        QStringList marcadores;
        for (const QString& n : nomes) {
            valores.append(n);
            marcadores.append(QStringLiteral("?"));
            // Each name gets an empty entry before the query runs. A table that the catalogue does
            // not return then stays known as having no columns, instead of being queried again at
            // each lookup.
            cache->insert(n.toUpper(), Colunas{});
        }
        QSqlQuery q = con->exec(QStringLiteral("SELECT c.relname, a.attname, CASE WHEN t.typcategory = 'A' THEN 'ARRAY' "
                                               "WHEN t.typtype = 'd' THEN format_type(t.typbasetype, NULL) "
                                               "ELSE format_type(a.atttypid, NULL) END "
                                               "FROM pg_catalog.pg_class c "
                                               "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                                               "JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid "
                                               "JOIN pg_catalog.pg_type t ON t.oid = a.atttypid "
                                               "WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'v', 'f', 'p') "
                                               "AND a.attnum > 0 AND NOT a.attisdropped AND c.relname IN (") +
                                    marcadores.join(QStringLiteral(", ")) + QLatin1Char(')'),
                                valores);
        // The rows of all the tables come mixed, so the table name in column 0 picks the cache
        // entry. Column names are kept in upper case; written without quotes, PostgreSQL folds
        // them back to lower case.
        while (q.next()) {
            const QString nome = q.value(1).toString();
            (*cache)[q.value(0).toString().toUpper()].insert(nome.toUpper(), {nome.toUpper(), tipoPostgres(q.value(2).toString())});
        }
        return cache->value(chave);
    };
}

Tradutor::Tradutor(const Definicao& def, const db::Dialect& dialeto, Catalogo catalogo, const QHash<QString, QVariant>& valores)
    : def_(def), dialeto_(dialeto), catalogo_(std::move(catalogo))
{
    // Keys are stored in upper case, and the lookups use upper case too, so formula names ignore
    // case.
    for (auto it = valores.begin(); it != valores.end(); ++it)
        valores_.insert(it.key().toUpper(), it.value());
}

// Replaces the whole previous set: a parameter missing from the new one counts as not given, and a
// formula that uses it fails in valorDoParametro.
void Tradutor::defineParametros(const QHash<QString, QVariant>& parametros)
{
    parametros_.clear();
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        parametros_.insert(it.key().toUpper(), it.value());
}

// A missing value has no kind and gives Desconhecido, which the type checks accept beside any
// other. Types not named here, texts among them, count as Texto.
Tipo Tradutor::tipoDoValor(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return Tipo::Desconhecido;
    if (ehNumero(v))
        return Tipo::Numero;
    switch (v.typeId()) {
    case QMetaType::QDate: return Tipo::Data;
    case QMetaType::QDateTime: return Tipo::DataHora;
    case QMetaType::Bool: return Tipo::Logico;
    default: return Tipo::Texto;
    }
}

// Converts a value to the given kind or throws. A missing value stays missing, and Desconhecido as
// target leaves the value alone. Any value can become text, only text can become a number, dates
// and date-times convert into each other and can be read from text, and nothing turns into a
// condition. The callers that know the position in the formula catch the error and report it again
// with that position.
QVariant Tradutor::converte(const QVariant& v, Tipo tipo, const QString& onde)
{
    if (!v.isValid() || v.isNull())
        return {};
    const Tipo atual = tipoDoValor(v);
    if (atual == tipo || tipo == Tipo::Desconhecido)
        return v;
    auto falhou = [&]() -> QVariant {
        throw ErroRelatorio(kErroFormula, QStringLiteral("%1: o valor '%2' não é %3").arg(onde, textoDoValor(v), nomeDoTipo(tipo)));
    };
    switch (tipo) {
    case Tipo::Texto:
        return textoDoValor(v);
    case Tipo::Numero: {
        if (atual != Tipo::Texto)
            return falhou();
        QString t = v.toString().trimmed();
        // Blank text counts as zero, not as an error.
        if (t.isEmpty())
            return qlonglong(0);
        bool ok = false;
        // The form with a decimal point is tried first, then the Brazilian one: "1234.5" is read
        // at once, while "1.234,56" fails the first attempt and gives 1234.56 in the second.
        const double d = t.toDouble(&ok);
        if (!ok) {
            const double br = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
            if (!ok)
                return falhou();
            return numero(br);
        }
        return numero(d);
    }
    case Tipo::Data:
        if (atual == Tipo::DataHora)
            return v.toDateTime().date();
        if (atual == Tipo::Texto) {
            const QString t = v.toString().trimmed();
            for (const char* f : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
                const QDate d = QDate::fromString(t, QString::fromLatin1(f));
                if (d.isValid())
                    return d;
            }
            // Text that is not a plain date may still carry a time: "06/03/2024 10:30" is read as
            // a date-time and then loses the time. If that fails too, the error comes from this
            // inner call.
            const QDateTime dh = converte(v, Tipo::DataHora, onde).toDateTime();
            return dh.date();
        }
        return falhou();
    case Tipo::DataHora:
        if (atual == Tipo::Data)
            return QDateTime(v.toDate(), QTime(0, 0));
        if (atual == Tipo::Texto) {
            const QString t = v.toString().trimmed();
            // Each format has to match the whole text. The two without a time give midnight.
            for (const char* f : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
                const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
                if (d.isValid())
                    return d;
            }
        }
        return falhou();
    case Tipo::Logico:
    case Tipo::Desconhecido:
        break;
    }
    return falhou();
}

// Finds the value of a declared formula in order of priority: what the run set, then the default
// of the definition, then a neutral value. The first two are converted to the declared kind, so a
// value that does not convert throws here.
QVariant Tradutor::valorParametro(const Definicao::Parametro& p) const
{
    auto it = valores_.constFind(p.nome.toUpper());
    if (it != valores_.constEnd())
        return converte(*it, p.tipo, QStringLiteral("Fórmula %1 do relatório %2").arg(p.nome, def_.nome));
    if (p.padrao.isValid() && !p.padrao.isNull())
        return converte(p.padrao, p.tipo, QStringLiteral("Fórmula %1 do relatório %2").arg(p.nome, def_.nome));
    // A formula that the run does not set reads as an empty text or zero, as in a report whose formula
    // keeps the text it was saved with.
    if (p.tipo == Tipo::Texto)
        return QString();
    if (p.tipo == Tipo::Numero)
        return qlonglong(0);
    // There is no neutral date or condition, so the result is a missing value: comparisons with it
    // are false and arithmetic on it gives null.
    return {};
}

// PostgreSQL has to know the type of a placeholder, and a value that stands in an expression may
// have no column beside it to take the type from, hence the CAST. SQLite types the bound value
// itself. Comparisons with a column use marcadorComparacao instead.
QString Tradutor::marcador(Tipo t) const
{
    if (dialeto_.engine() == db::Engine::SQLite)
        return QStringLiteral("?");
    switch (t) {
    case Tipo::Numero: return QStringLiteral("CAST(? AS NUMERIC)");
    case Tipo::Data: return QStringLiteral("CAST(? AS DATE)");
    case Tipo::DataHora: return QStringLiteral("CAST(? AS TIMESTAMP)");
    case Tipo::Texto: return QStringLiteral("CAST(? AS VARCHAR)");
    default: return QStringLiteral("?");
    }
}

Tradutor::Expressao Tradutor::constanteDe(const QVariant& v) const
{
    Expressao e;
    e.constante = true;
    e.valor = v;
    e.tipo = tipoDoValor(v);
    return e;
}

// Gives the SQL of an expression where a value is expected. A condition becomes 1 or 0, a missing
// value the word NULL without a placeholder, and another constant a placeholder with its value.
// Operands of arithmetic pass through here, and so do the branches of IIF.
Sql Tradutor::emValor(const Expressao& e) const
{
    if (!e.constante) {
        if (e.tipo == Tipo::Logico) {
            // The check runs on the wrapped text, because the CASE itself adds 3 to the depth.
            const Sql r{QStringLiteral("CASE WHEN ") + e.sql.texto + QStringLiteral(" THEN 1 ELSE 0 END"), e.sql.valores};
            confereAninhamento(r);
            return r;
        }
        confereAninhamento(e.sql);
        return e.sql;
    }
    if (e.valor.isNull() || !e.valor.isValid())
        return Sql{QStringLiteral("NULL"), {}};
    if (e.tipo == Tipo::Logico)
        return Sql{e.valor.toBool() ? QStringLiteral("1") : QStringLiteral("0"), {}};
    return Sql{marcador(e.tipo), {e.valor}};
}

// Gives the SQL of an expression where a condition is expected and refuses other kinds, a null
// constant included. A condition already decided still has to be valid SQL, so it becomes 1=1 or
// 1=0.
Sql Tradutor::emCondicao(const Expressao& e) const
{
    if (e.tipo != Tipo::Logico)
        throw ErroRelatorio(kErroFormula, QStringLiteral("%1 do relatório %2: a fórmula deve ser uma condição (comparação, IsNull, IN...), não %3")
                                              .arg(onde_, def_.nome, nomeDoTipo(e.tipo)));
    if (e.constante)
        return Sql{e.valor.toBool() ? QStringLiteral("1=1") : QStringLiteral("1=0"), {}};
    confereAninhamento(e.sql);
    return e.sql;
}

// Stops an expression that the database parser could refuse, with a message that names the
// formula. Functions cost 3 each, so 25 nested calls reach 75 and pass, while 26 reach 78 and
// throw.
void Tradutor::confereAninhamento(const Sql& sql) const
{
    if (aninhamentoSql(sql.texto) > kAninhamentoSqlMaximo)
        throw ErroRelatorio(kErroFormula, QStringLiteral("%1 do relatório %2: a fórmula é aninhada demais para o banco de dados "
                                                         "(parênteses, NOT, funções ou IIF uns dentro dos outros); simplifique-a")
                                              .arg(onde_, def_.nome));
}

namespace {
// Marked noreturn, so callers need no return after it and may rely on the tested condition from
// the next line on.
[[noreturn]] void falhaEm(const QString& onde, const QString& relatorio, int pos, const QString& causa, int numero = kErroFormula)
{
    throw ErroRelatorio(numero, QStringLiteral("%1 do relatório %2, posição %3: %4").arg(onde, relatorio, QString::number(pos), causa));
}
}  // namespace

// Parses a formula and records where it stands, for this error and for those raised later while
// the tree is translated. The result may be null for an empty formula, so the callers test it.
PNo Tradutor::analisa(const QString& formula, const QString& onde)
{
    onde_ = onde;
    try {
        return analisaFormula(formula);
    } catch (const ErroRelatorio& e) {
        throw ErroRelatorio(e.numero(), QStringLiteral("%1 do relatório %2: %3").arg(onde, def_.nome, e.descricao()));
    }
}

Sql Tradutor::condicao(const QString& formula, const QString& onde)
{
    const PNo n = analisa(formula, onde);
    // An empty formula means no condition: the caller receives an empty Sql, not an error. As a
    // value, below, an empty formula is refused.
    if (!n)
        return {};
    return emCondicao(traduz(*n));
}

Tradutor::Expressao Tradutor::valor(const QString& formula, const QString& onde)
{
    const PNo n = analisa(formula, onde);
    if (!n)
        throw ErroRelatorio(kErroFormula, QStringLiteral("%1 do relatório %2: expressão vazia").arg(onde, def_.nome));
    return traduz(*n);
}

// Evaluates a formula that must not depend on the rows. A blank formula gives a missing value; one
// that leaves SQL behind after folding, because it reads a field, is refused.
QVariant Tradutor::constante(const QString& formula, const QString& onde)
{
    if (formula.trimmed().isEmpty())
        return {};
    const Expressao e = valor(formula, onde);
    if (!e.constante)
        throw ErroRelatorio(kErroFormula, QStringLiteral("%1 do relatório %2: só pode usar fórmulas e valores, não campos das linhas").arg(onde, def_.nome));
    return e.valor;
}

Tradutor::Expressao Tradutor::valor(const No& expressao, const QString& onde)
{
    // The tree is already parsed and analisa does not run, so the place for the messages has to be
    // set here.
    onde_ = onde;
    return traduz(expressao);
}

QVariant Tradutor::constante(const No& expressao, const QString& onde)
{
    onde_ = onde;
    const Expressao e = traduz(expressao);
    if (!e.constante)
        throw ErroRelatorio(kErroFormula, QStringLiteral("%1 do relatório %2: só pode usar fórmulas e valores, não campos das linhas").arg(onde, def_.nome));
    return e.valor;
}

// Translates the whole formula just for its kind, and throws as valor does. It does not require
// the result to be constant.
Tipo Tradutor::tipoDaConstante(const QString& formula, const QString& onde)
{
    return valor(formula, onde).tipo;
}

// Translates one node and, through the methods it calls, all those below it. Lists are the
// exception: pertence reads them straight from the IN node, so one arriving here stands in the
// wrong place and is refused.
Tradutor::Expressao Tradutor::traduz(const No& n)
{
    // Computed formulas expand inside one another: the depth counts them too.
    constexpr int kProfundidadeMaxima = 2 * kAlturaMaxima;
    // The destructor lowers the depth on each way out, exceptions included, so after a failed
    // formula the same object starts the next one from the right depth.
    struct Guarda {
        int& p;
        ~Guarda() { --p; }
    } guarda{++profundidade_};
    if (profundidade_ > kProfundidadeMaxima)
        falhaEm(onde_, def_.nome, n.posicao,
                QStringLiteral("a fórmula é aninhada demais (mais de %1 níveis, contando as fórmulas {@...} que ela usa)").arg(kProfundidadeMaxima));
    switch (n.tipo) {
    case No::Tipo::Numero:
    case No::Tipo::Texto:
    case No::Tipo::Logico:
        return constanteDe(n.valor);
    case No::Tipo::Campo:
        return campo(n);
    case No::Tipo::Formula:
        return formula(n);
    case No::Tipo::Parametro:
        return parametro(n);
    case No::Tipo::Funcao:
        return funcao(n);
    case No::Tipo::Lista:
        falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("uma lista [ ... ] só pode vir depois de IN"));
    case No::Tipo::Unario: {
        Expressao a = traduz(*n.filhos[0]);
        if (n.op == QLatin1String("NOT")) {
            if (a.tipo != Tipo::Logico)
                falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("NOT precisa de uma condição"));
            // A constant condition is turned around here and needs no SQL: NOT of a true condition
            // becomes the constant false, which logica can then fold further.
            if (a.constante)
                return constanteDe(!a.valor.toBool());
            Expressao r;
            r.tipo = Tipo::Logico;
            r.sql = Sql{QStringLiteral("NOT (") + a.sql.texto + QLatin1Char(')'), a.sql.valores};
            return r;
        }
        if (a.tipo != Tipo::Numero && a.tipo != Tipo::Desconhecido)
            falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("o sinal - precisa de um número"));
        // Goes through numero again, so the opposite of 5 stays the whole number -5. A missing
        // value stays missing.
        if (a.constante)
            return constanteDe(a.valor.isNull() ? QVariant() : numero(-a.valor.toDouble()));
        Expressao r;
        r.tipo = Tipo::Numero;
        // The parentheses also keep two signs apart: -(-x) becomes "(-(-x))". Written together,
        // "--" would start an SQL comment.
        r.sql = Sql{QStringLiteral("(-") + a.sql.texto + QLatin1Char(')'), a.sql.valores};
        return r;
    }
    case No::Tipo::Binario:
        return binario(n);
    }
    return {};
}

// Resolves {alias.column} to SQL. The alias has to be declared; the column is looked up among the
// declared fields first and, only if the declaration takes all fields, in the database catalogue.
// The spelling found there goes into the SQL, not the one used in the formula. A field carries no
// values.
Tradutor::Expressao Tradutor::campo(const No& n)
{
    const Definicao::Declaracao* d = def_.declaracao(n.alias);
    const QString nomeCampo = QStringLiteral("{%1.%2}").arg(n.alias, n.coluna);
    if (!d)
        falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("o campo %1 não existe neste relatório (a tabela %2 não está declarada)").arg(nomeCampo, n.alias),
                kErroCampo);
    QString coluna;
    Tipo tipo = Tipo::Desconhecido;
    auto it = d->campos.constFind(n.coluna.toUpper());
    if (it != d->campos.constEnd()) {
        coluna = it->first;
        tipo = it->second;
    } else if (d->todos) {
        // The catalogue is asked once per table for this object. Without a catalogue function the
        // table has no columns, and the field ends in the error below.
        auto c = cacheCatalogo_.constFind(d->tabela.toUpper());
        if (c == cacheCatalogo_.constEnd())
            c = cacheCatalogo_.insert(d->tabela.toUpper(), catalogo_ ? catalogo_(d->tabela) : Colunas{});
        auto col = c->constFind(n.coluna.toUpper());
        if (col == c->constEnd())
            falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("o campo %1 não existe neste relatório").arg(nomeCampo), kErroCampo);
        coluna = col->first;
        tipo = col->second;
    } else {
        falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("o campo %1 não existe neste relatório").arg(nomeCampo), kErroCampo);
    }
    Expressao e;
    e.tipo = tipo;
    e.sql.texto = d->alias + QLatin1Char('.') + coluna;
    return e;
}

// Resolves {@name} in a fixed order: a declared formula, whose value becomes a constant; then the
// report title; then a computed formula, whose expression is parsed and translated in place. A
// declared formula thus hides a computed one of the same name.
Tradutor::Expressao Tradutor::formula(const No& n)
{
    if (const Definicao::Parametro* p = def_.parametro(n.nome))
        return constanteDe(valorParametro(*p));
    // The title works without being declared: the value given for the run wins, then the title of
    // the definition.
    if (n.nome.compare(QLatin1String("TituloRelatorio"), Qt::CaseInsensitive) == 0 && !def_.parametro(n.nome)) {
        auto it = valores_.constFind(QStringLiteral("TITULORELATORIO"));
        return constanteDe(it != valores_.constEnd() ? *it : QVariant(def_.titulo));
    }
    const Definicao::Calculado* c = def_.calculado(n.nome);
    if (!c)
        falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("a fórmula {@%1} não existe neste relatório").arg(n.nome), kErroCampo);
    // Names of the computed formulas being expanded right now. If {@A} uses {@B} and {@B} uses
    // {@A}, the second arrival at A finds it in the list and stops, instead of expanding without
    // end.
    if (calculando_.contains(c->nome.toUpper()))
        falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("a fórmula {@%1} depende de si mesma").arg(n.nome));
    calculando_.append(c->nome.toUpper());
    const QString ondeAntes = onde_;
    PNo arvore;
    try {
        arvore = analisaFormula(c->expressao);
    } catch (const ErroRelatorio& e) {
        throw ErroRelatorio(e.numero(), QStringLiteral("fórmula {@%1} do relatório %2: %3").arg(c->nome, def_.nome, e.descricao()));
    }
    // While the inner formula is translated, errors name it; afterwards the outer place returns
    // for the rest of the outer formula.
    onde_ = QStringLiteral("fórmula {@%1}").arg(c->nome);
    Expressao e = traduz(*arvore);
    onde_ = ondeAntes;
    calculando_.removeLast();
    // The parentheses keep the inner expression in one piece wherever the outer formula puts it.
    // Constants have no text to protect.
    if (!e.constante && e.tipo != Tipo::Logico)
        e.sql.texto = QLatin1Char('(') + e.sql.texto + QLatin1Char(')');
    return e;
}

// Tells a parameter that was not given, which is an error, from one given as null, which is a
// missing value. A list comes back as a list: parametro refuses it, and pertence requires it.
QVariant Tradutor::valorDoParametro(const No& n) const
{
    const auto it = parametros_.constFind(n.nome.toUpper());
    if (it == parametros_.constEnd())
        falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("o parâmetro {?%1} não foi informado").arg(n.nome), kErroCampo);
    QString erro;
    const QVariant v = normalizaParametro(*it, erro, true);
    if (!erro.isEmpty())
        falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("o parâmetro {?%1} %2").arg(n.nome, erro));
    return v;
}

Tradutor::Expressao Tradutor::parametro(const No& n)
{
    const QVariant v = valorDoParametro(n);
    if (ehLista(v))
        falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("o parâmetro {?%1} é uma lista: use-o depois de IN").arg(n.nome));
    Expressao e = constanteDe(v);
    // The name marks the value as a parameter, which turns on the strict check in
    // confereParametro. Arithmetic and the minus sign build a new expression without the name, so
    // their results follow the looser rules for constants.
    e.parametro = n.nome;
    return e;
}

// A typed value keeps its kind: a parameter compares only with a field or value of the same kind
// (a date with a date or a date-time), never by conversion.
void Tradutor::confereParametro(const Expressao& campo, const Expressao& valor, int pos) const
{
    // An unknown kind on either side passes, a null parameter included. As an example of the
    // strictness, a number column accepts the literal '5', which compara converts, but refuses a
    // parameter that holds the text "5".
    if (valor.parametro.isEmpty() || valor.tipo == Tipo::Desconhecido || campo.tipo == Tipo::Desconhecido)
        return;
    const auto data = [](Tipo t) { return t == Tipo::Data || t == Tipo::DataHora; };
    if (campo.tipo == valor.tipo || (data(campo.tipo) && data(valor.tipo)))
        return;
    falhaEm(onde_, def_.nome, pos,
            QStringLiteral("o parâmetro {?%1} é %2 e não pode ser comparado com %3").arg(valor.parametro, nomeDoTipo(valor.tipo), nomeDoTipo(campo.tipo)));
}

Tradutor::Expressao Tradutor::binario(const No& n)
{
    const QString& op = n.op;
    // The right side of IN is passed as a node, not translated, because traduz refuses lists.
    if (op == QLatin1String("IN"))
        return pertence(traduz(*n.filhos[0]), *n.filhos[1], n.posicao);
    // One AND or OR node may hold more than two terms. They go to logica together, so a long chain
    // does not nest by its length.
    if (op == QLatin1String("AND") || op == QLatin1String("OR")) {
        QList<Expressao> termos;
        termos.reserve(qsizetype(n.filhos.size()));
        for (const PNo& f : n.filhos)
            termos.append(traduz(*f));
        return logica(op, std::move(termos), n.posicao);
    }
    Expressao a = traduz(*n.filhos[0]);
    Expressao b = traduz(*n.filhos[1]);
    if (op == QLatin1String("+") || op == QLatin1String("-") || op == QLatin1String("*") || op == QLatin1String("/"))
        return aritmetica(op, std::move(a), std::move(b), n.posicao);
    return compara(op, std::move(a), std::move(b), n.posicao);
}

Sql Tradutor::cadeia(const QList<Sql>& termos, const QString& op)
{
    // SQLite nests "a OR b OR c ..." one level per operator (at most 1,000 levels), so a long chain
    // goes in groups of 32, and groups of groups: a thousand terms nest about 64 deep.
    constexpr qsizetype kGrupo = 32;
    // Each pass joins up to 32 neighbours into one parenthesis, until a single text is left. A
    // hundred terms become groups of 32, 32, 32 and 4, and the second pass joins those four. The
    // order of terms and values is kept.
    QList<Sql> nivel = termos;
    do {
        QList<Sql> acima;
        for (qsizetype i = 0; i < nivel.size(); i += kGrupo) {
            const qsizetype fim = qMin(nivel.size(), i + kGrupo);
            // A group of one moves up as it is, without needless parentheses: 33 terms give one
            // group of 32 and the last term alone, joined in the next pass.
            if (fim - i == 1 && nivel.size() > 1) {
                acima.append(nivel[i]);
                continue;
            }
            Sql g;
            g.texto = QLatin1Char('(');
            for (qsizetype j = i; j < fim; ++j) {
                if (j > i)
                    g += op;
                g += nivel[j];
            }
            g += QStringLiteral(")");
            acima.append(g);
        }
        nivel = std::move(acima);
    } while (nivel.size() > 1);
    return nivel.value(0);
}

Tradutor::Expressao Tradutor::logica(const QString& op, QList<Expressao> termos, int pos)
{
    // The kinds are checked before folding starts, so a wrong term is reported even if a constant
    // before it already decides the result.
    for (const Expressao& t : termos)
        if (t.tipo != Tipo::Logico)
            falhaEm(onde_, def_.nome, pos, QStringLiteral("%1 liga duas condições (comparações, IsNull, IN...)").arg(op));
    const bool e = op == QLatin1String("AND");
    // True AND x is x, False AND x is False; False OR x is x, True OR x is True.
    QList<Sql> partes;
    for (const Expressao& t : termos) {
        if (t.constante) {
            // Here e is the constant that changes nothing: true for AND, false for OR. The
            // opposite one decides the whole chain at once, whatever the fields hold.
            if (t.valor.toBool() != e)
                return constanteDe(!e);
            continue;
        }
        partes.append(t.sql);
    }
    // Only neutral constants were found, so the result is the neutral one: true for AND, false for
    // OR.
    if (partes.isEmpty())
        return constanteDe(e);
    Expressao r;
    r.tipo = Tipo::Logico;
    r.sql = partes.size() == 1 ? partes.first() : cadeia(partes, e ? QStringLiteral(" AND ") : QStringLiteral(" OR "));
    return r;
}

QString Tradutor::marcadorComparacao(Tipo tipo, const QVariant& valor) const
{
    // PostgreSQL takes the type of a bare "?" from the column: 5000000000 against an integer column
    // fails ("integer out of range") and 2.5 does not read as an integer. Typed as BIGINT or NUMERIC,
    // the value compares with any number column by its real value (and an integer column keeps its
    // index for whole numbers).
    if (dialeto_.engine() == db::Engine::SQLite || tipo != Tipo::Numero || !ehNumero(valor))
        return QStringLiteral("?");
    // A whole double was already turned into an integer by numero, so 3.0 arrives as BIGINT and
    // only values such as 2.5 need NUMERIC.
    return valor.typeId() == QMetaType::Double ? QStringLiteral("CAST(? AS NUMERIC)") : QStringLiteral("CAST(? AS BIGINT)");
}

// Compares two expressions in one of three ways: two constants are decided here, two pieces of SQL
// are joined by the operator, and a field against a constant binds the constant after converting
// it to the kind of the field. The result is always a condition, and constant whenever no field is
// needed to decide it. pertence builds on this for its items.
Tradutor::Expressao Tradutor::compara(const QString& op, Expressao a, Expressao b, int pos)
{
    if (a.tipo == Tipo::Logico || b.tipo == Tipo::Logico)
        falhaEm(onde_, def_.nome, pos, QStringLiteral("uma condição não pode ser comparada com '%1'").arg(op));
    // Checked both ways, since the parameter may stand on either side.
    confereParametro(a, b, pos);
    confereParametro(b, a, pos);
    if (a.constante && b.constante) {
        // A missing value makes the comparison false under each operator, "<>" included.
        if (a.valor.isNull() || b.valor.isNull())
            return constanteDe(false);
        if (a.tipo != b.tipo && !((a.tipo == Tipo::Data || a.tipo == Tipo::DataHora) && (b.tipo == Tipo::Data || b.tipo == Tipo::DataHora))) {
            // Constants of different kinds: compare in the kind of the left one where the right converts.
            try {
                // The left side sets the kind: in 10 < '9' the text becomes the number 9 and the
                // result is false, where a comparison as text would say true.
                b.valor = converte(b.valor, a.tipo, QStringLiteral("Comparação"));
            } catch (const ErroRelatorio&) {
                falhaEm(onde_, def_.nome, pos, QStringLiteral("não é possível comparar %1 com %2").arg(nomeDoTipo(a.tipo), nomeDoTipo(b.tipo)));
            }
        }
        return constanteDe(resultado(op, comparaValores(a.valor, b.valor)));
    }
    QString o = op;
    if (a.constante) {   // value op field: turn around
        std::swap(a, b);
        o = espelho(op);
    }
    Expressao r;
    r.tipo = Tipo::Logico;
    if (!b.constante) {
        // A date column and a date-time column may be compared directly; other different kinds
        // only when one of them is unknown.
        const bool datas = (a.tipo == Tipo::Data || a.tipo == Tipo::DataHora) && (b.tipo == Tipo::Data || b.tipo == Tipo::DataHora);
        if (a.tipo != b.tipo && !datas && a.tipo != Tipo::Desconhecido && b.tipo != Tipo::Desconhecido)
            falhaEm(onde_, def_.nome, pos, QStringLiteral("não é possível comparar %1 com %2").arg(nomeDoTipo(a.tipo), nomeDoTipo(b.tipo)));
        r.sql.texto = QLatin1Char('(');
        r.sql += a.sql;
        r.sql += QLatin1Char(' ') + o + QLatin1Char(' ');
        r.sql += b.sql;
        r.sql += QStringLiteral(")");
        return r;
    }
    // The result is a constant and not SQL, so an AND around it is false at once and an OR just
    // drops it.
    if (b.valor.isNull() || !b.valor.isValid())
        return constanteDe(false);   // nothing equals, or is ordered against, a missing value
    // Field op value: the value takes the field's kind.
    QVariant v = b.valor;
    const Tipo tb = b.tipo;
    switch (a.tipo) {
    case Tipo::Numero:
    case Tipo::Texto:
        if (tb != a.tipo) {
            if (tb != Tipo::Numero && tb != Tipo::Texto)
                falhaEm(onde_, def_.nome, pos, QStringLiteral("não é possível comparar %1 com %2").arg(nomeDoTipo(a.tipo), nomeDoTipo(tb)));
            try {
                // A number column against '12' binds the number 12. Text that is no number is
                // reported with its position in the formula.
                v = converte(v, a.tipo, QStringLiteral("Comparação"));
            } catch (const ErroRelatorio&) {
                falhaEm(onde_, def_.nome, pos, QStringLiteral("o valor '%1' não é um número").arg(b.valor.toString()));
            }
            // For a text column converte would give the form for readers, "2,50" for 2.5; this
            // replaces it with "2.5", the plain form.
            if (a.tipo == Tipo::Texto && ehNumero(b.valor))
                v = textoDoNumero(b.valor);
        }
        break;
    case Tipo::Data:
        // A date or a date-time is bound as it is. Text is refused even if it looks like a date.
        if (tb != Tipo::Data && tb != Tipo::DataHora)
            falhaEm(onde_, def_.nome, pos, QStringLiteral("não é possível comparar data com %1; use Date(ano,mês,dia)").arg(nomeDoTipo(tb)));
        break;
    case Tipo::DataHora:
        if (tb == Tipo::Data) {
            // A day given for a date-and-time column stands for the whole day: "<= Date(2024,3,6)" keeps
            // everything up to 23:59:59 of that day.
            const QDateTime inicio(v.toDate(), QTime(0, 0));
            // The first moment of the next day serves as an excluded upper limit, so times with
            // fractions of a second late in the day still belong to it.
            const QDateTime seguinte(v.toDate().addDays(1), QTime(0, 0));
            const QString& c = a.sql.texto;
            // Writes one comparison of the column with a limit. Equality calls it twice and so
            // repeats the text of the column, which is why each call also brings the values of
            // that text again.
            auto um = [&](const QString& cmp, const QDateTime& d) {
                Sql s;
                s.texto = QLatin1Char('(') + c + QLatin1Char(' ') + cmp + QStringLiteral(" ?)");
                s.valores = a.sql.valores;
                s.valores.append(d);
                return s;
            };
            if (o == QLatin1String(">="))
                r.sql = um(QStringLiteral(">="), inicio);
            else if (o == QLatin1String(">"))
                r.sql = um(QStringLiteral(">="), seguinte);
            else if (o == QLatin1String("<"))
                r.sql = um(QStringLiteral("<"), inicio);
            else if (o == QLatin1String("<="))
                r.sql = um(QStringLiteral("<"), seguinte);
            else {
                // For 06/03/2024, "=" becomes from 06/03 00:00 up to but not including 07/03
                // 00:00; "<>" becomes before the first limit or from the second on.
                const bool igual = o == QLatin1String("=");
                r.sql.texto = QLatin1Char('(');
                r.sql += um(igual ? QStringLiteral(">=") : QStringLiteral("<"), inicio);
                r.sql += igual ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
                r.sql += um(igual ? QStringLiteral("<") : QStringLiteral(">="), seguinte);
                r.sql += QStringLiteral(")");
            }
            return r;
        }
        if (tb != Tipo::DataHora)
            falhaEm(onde_, def_.nome, pos, QStringLiteral("não é possível comparar data e hora com %1; use DateTime(...)").arg(nomeDoTipo(tb)));
        break;
    default:
        break;
    }
    r.sql.texto = QLatin1Char('(');
    r.sql += a.sql;
    r.sql += QLatin1Char(' ') + o + QLatin1Char(' ') + marcadorComparacao(a.tipo, v) + QLatin1Char(')');
    // The constant comes last, after the values of the column text. pertence depends on this when
    // it takes the last value of the result.
    r.sql.valores.append(v);
    return r;
}

// Translates IN. The items come from a parameter that holds a list or from a written list, and
// must be constants. Each goes through compara as an equality with the left side, so IN converts
// and refuses exactly as "=" does. No items, or only missing ones, give false.
Tradutor::Expressao Tradutor::pertence(Expressao a, const No& lista, int pos)
{
    QList<Expressao> itens;
    if (lista.tipo == No::Tipo::Parametro) {
        // IN {?Linhas}: the items of a list given typed by the form.
        const QVariant v = valorDoParametro(lista);
        if (!ehLista(v))
            falhaEm(onde_, def_.nome, lista.posicao,
                    QStringLiteral("IN {?%1} precisa de uma lista de valores (QVariantList)").arg(lista.nome));
        for (const QVariant& item : v.toList()) {
            QString erro;
            const QVariant x = normalizaParametro(item, erro, false);
            if (!erro.isEmpty())
                falhaEm(onde_, def_.nome, lista.posicao, QStringLiteral("o parâmetro {?%1} %2").arg(lista.nome, erro));
            Expressao e = constanteDe(x);
            // Each item carries the name of the parameter, so compara holds it to the strict check
            // on kinds.
            e.parametro = lista.nome;
            itens.append(e);
        }
    } else if (lista.tipo == No::Tipo::Lista) {
        for (const PNo& f : lista.filhos) {
            Expressao e = traduz(*f);
            if (!e.constante)
                falhaEm(onde_, def_.nome, f->posicao, QStringLiteral("os itens de uma lista IN devem ser valores"));
            itens.append(e);
        }
    } else {
        falhaEm(onde_, def_.nome, pos, QStringLiteral("IN precisa de uma lista [ ... ]"));
    }
    if (a.tipo == Tipo::Logico)
        falhaEm(onde_, def_.nome, pos, QStringLiteral("IN precisa de um campo ou valor à esquerda"));
    if (itens.isEmpty())
        return constanteDe(false);
    if (a.constante) {
        for (const Expressao& e : itens) {
            // Both sides are constants here, so compara returns a constant and its value can be
            // read at once.
            Expressao r = compara(QStringLiteral("="), a, e, pos);
            if (r.valor.toBool())
                return constanteDe(true);
        }
        return constanteDe(false);
    }
    if (a.tipo == Tipo::DataHora) {
        // Each day of the list stands for the whole day.
        QList<Expressao> termos;
        for (const Expressao& item : itens)
            termos.append(compara(QStringLiteral("="), a, item, pos));
        // An item given as a date becomes a range and not a single value, so the list cannot be
        // written as IN (...). It turns into an OR of comparisons, which cadeia groups when it is
        // long.
        return logica(QStringLiteral("OR"), std::move(termos), pos);
    }
    // Each item converts as in a comparison with the field; a missing value never matches.
    QVariantList valores;
    for (const Expressao& item : itens) {
        // Only the checks and the converted value of this comparison are used; its SQL is thrown
        // away. A constant result means a missing item, which is left out.
        const Expressao c = compara(QStringLiteral("="), a, item, pos);
        if (!c.constante)
            valores.append(c.sql.valores.last());
    }
    if (valores.isEmpty())
        return constanteDe(false);
    Expressao r;
    r.tipo = Tipo::Logico;
    r.sql.texto = QLatin1Char('(');
    r.sql += a.sql;
    QStringList marcas;
    // One placeholder per value, each typed by itself: on PostgreSQL a number column with [1, 2.5]
    // gets a BIGINT and a NUMERIC.
    for (const QVariant& v : valores)
        marcas.append(marcadorComparacao(a.tipo, v));
    r.sql += QStringLiteral(" IN (") + marcas.join(QStringLiteral(", ")) + QStringLiteral("))");
    r.sql.valores += valores;
    return r;
}

// Chooses the meaning of the operator by the kinds of its sides, in this order: "+" with a text on
// either side joins texts, a date on either side means date arithmetic, and the rest must be
// numbers. Text goes first so that a date can be joined to a text. Two constants are computed
// here; otherwise SQL is written.
Tradutor::Expressao Tradutor::aritmetica(const QString& op, Expressao a, Expressao b, int pos)
{
    if (a.tipo == Tipo::Logico || b.tipo == Tipo::Logico)
        falhaEm(onde_, def_.nome, pos, QStringLiteral("'%1' não se aplica a condições").arg(op));
    const bool datas = [](Tipo t) { return t == Tipo::Data || t == Tipo::DataHora; }(a.tipo);
    const bool datasB = b.tipo == Tipo::Data || b.tipo == Tipo::DataHora;
    // Text: concatenation.
    if (op == QLatin1String("+") && (a.tipo == Tipo::Texto || b.tipo == Tipo::Texto)) {
        if (a.constante && b.constante)
            return constanteDe(textoDoValor(a.valor) + textoDoValor(b.valor));
        // Writes one side of a concatenation. In SQL, joining with NULL gives NULL, so COALESCE
        // makes an empty field count as empty text, as a missing constant does above.
        auto parte = [&](const Expressao& e) -> Sql {
            if (e.constante)
                return Sql{marcador(Tipo::Texto), {textoDoValor(e.valor)}};
            Sql s;
            s.texto = QStringLiteral("COALESCE(") +
                      (e.tipo == Tipo::Texto ? e.sql.texto : dialeto_.comoTexto(e.sql.texto)) + QStringLiteral(", '')");
            s.valores = e.sql.valores;
            return s;
        };
        Expressao r;
        r.tipo = Tipo::Texto;
        r.sql.texto = QLatin1Char('(');
        r.sql += parte(a);
        r.sql += QStringLiteral(" || ");
        r.sql += parte(b);
        r.sql += QStringLiteral(")");
        return r;
    }
    // Dates: difference in days, or a date moved by a number of days.
    if (datas || datasB) {
        if (op == QLatin1String("-") && datas && datasB) {
            if (a.constante && b.constante) {
                if (a.valor.isNull() || b.valor.isNull())
                    return constanteDe(QVariant());
                // Both values are already dates or date-times, so the conversion cannot fail and
                // needs no place for a message.
                const QDateTime x = converte(a.valor, Tipo::DataHora, QString()).toDateTime();
                const QDateTime y = converte(b.valor, Tipo::DataHora, QString()).toDateTime();
                // Seconds divided by 86400: noon minus midnight of the same day is 43200 / 86400 =
                // 0.5, and whole days come out as whole numbers.
                return constanteDe(numero(double(y.secsTo(x)) / 86400.0));
            }
            Sql sa = emValor(a), sb = emValor(b);
            Expressao r;
            r.tipo = Tipo::Numero;
            // diferencaDias writes its arguments in order a, b.
            r.sql.texto = dialeto_.diferencaDias(sa.texto, sb.texto);
            r.sql.valores = sa.valores + sb.valores;
            return r;
        }
        // The date has to be on the left: a date plus 5 is accepted, 5 plus a date falls through
        // to the error below.
        if ((op == QLatin1String("+") || op == QLatin1String("-")) && datas && (b.tipo == Tipo::Numero || b.tipo == Tipo::Desconhecido)) {
            if (a.constante && b.constante) {
                if (a.valor.isNull() || b.valor.isNull())
                    return constanteDe(QVariant());
                const double dias = (op == QLatin1String("-") ? -1 : 1) * b.valor.toDouble();
                // A date moved by whole days stays a date. With a fraction it becomes a date-time:
                // 06/03/2024 + 0.5 adds 43200 seconds and gives noon of that day.
                if (a.tipo == Tipo::Data && dias == std::floor(dias))
                    return constanteDe(a.valor.toDate().addDays(qint64(dias)));
                const QDateTime x = converte(a.valor, Tipo::DataHora, QString()).toDateTime();
                return constanteDe(x.addSecs(qint64(dias * 86400)));
            }
            Sql sa = emValor(a), sb = emValor(b);
            Expressao r;
            // Counts as a date-time even when the field is a date, so a later comparison with a
            // date covers the whole day.
            r.tipo = Tipo::DataHora;
            const QString dias = op == QLatin1String("-") ? QStringLiteral("-(") + sb.texto + QLatin1Char(')') : sb.texto;
            r.sql.texto = dialeto_.somaDias(sa.texto, dias);
            r.sql.valores = sa.valores + sb.valores;
            return r;
        }
        falhaEm(onde_, def_.nome, pos, QStringLiteral("'%1' não se aplica a %2 e %3").arg(op, nomeDoTipo(a.tipo), nomeDoTipo(b.tipo)));
    }
    // Numbers.
    for (const Expressao* e : {&a, &b})
        if (e->tipo != Tipo::Numero && e->tipo != Tipo::Desconhecido)
            falhaEm(onde_, def_.nome, pos, QStringLiteral("'%1' precisa de números, não de %2").arg(op, nomeDoTipo(e->tipo)));
    if (a.constante && b.constante) {
        if (a.valor.isNull() || b.valor.isNull())
            return constanteDe(QVariant());
        const double x = a.valor.toDouble(), y = b.valor.toDouble();
        // Between constants a zero divisor is an error in the formula itself. With fields it
        // depends on the row and gives NULL, through the NULLIF below.
        if (op == QLatin1String("/") && y == 0)
            falhaEm(onde_, def_.nome, pos, QStringLiteral("divisão por zero"));
        const double v = op == QLatin1String("+") ? x + y : op == QLatin1String("-") ? x - y : op == QLatin1String("*") ? x * y : x / y;
        // Catches overflow, such as 1e308 * 10, before an infinite value could be bound.
        if (!std::isfinite(v))
            falhaEm(onde_, def_.nome, pos, QStringLiteral("o resultado de '%1' está fora do intervalo dos números").arg(op));
        return constanteDe(numero(v));
    }
    Sql sa = emValor(a), sb = emValor(b);
    Expressao r;
    r.tipo = Tipo::Numero;
    if (op == QLatin1String("/")) {
        // Whole numbers divide without truncation, as in the report formulas.
        r.sql.texto = QStringLiteral("(1.0 * ") + sa.texto + QStringLiteral(" / NULLIF(") + sb.texto + QStringLiteral(", 0))");
    } else {
        r.sql.texto = QLatin1Char('(') + sa.texto + QLatin1Char(' ') + op + QLatin1Char(' ') + sb.texto + QLatin1Char(')');
    }
    // The text places a before b in both forms, and the values follow the same order.
    r.sql.valores = sa.valores + sb.valores;
    return r;
}

// Translates a call by comparing the name, in upper case, with each known function. The branches
// share a pattern: check the number of arguments, translate them, compute the result here if they
// are constant, and otherwise write SQL with the functions of the dialect.
Tradutor::Expressao Tradutor::funcao(const No& n)
{
    const QString& f = n.nome;
    const int nargs = int(n.filhos.size());
    auto exige = [&](int minimo, int maximo) {
        if (nargs < minimo || nargs > maximo) {
            const QString quantos = minimo == maximo ? QString::number(minimo) : QStringLiteral("%1 a %2").arg(minimo).arg(maximo);
            falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("%1 recebe %2 argumento(s), e não %3").arg(f).arg(quantos).arg(nargs));
        }
    };
    // Translates the argument anew at each call, so the branches call it once per argument and
    // keep the result.
    auto argumento = [&](int i) { return traduz(*n.filhos[size_t(i)]); };
    auto inteiroConstante = [&](const Expressao& e, int i) -> int {
        if (!e.constante || !ehNumero(e.valor))
            falhaEm(onde_, def_.nome, n.filhos[size_t(i)]->posicao, QStringLiteral("%1 espera números").arg(f));
        return int(e.valor.toLongLong());
    };

    if (f == QLatin1String("CURRENTDATE") || f == QLatin1String("CURRENTDATETIME")) {
        exige(0, 0);
        // The clock is optional; without one the formula is refused instead of falling back on the
        // time of this machine.
        if (!relogio_)
            falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("%1 não está disponível aqui").arg(f));
        // The server's clock, as every other date of the program.
        const QDateTime agora = relogio_();
        if (f == QLatin1String("CURRENTDATE"))
            return constanteDe(agora.date());
        // Rebuilt from hour, minute and second to drop the milliseconds.
        return constanteDe(QDateTime(agora.date(), QTime(agora.time().hour(), agora.time().minute(), agora.time().second())));
    }
    if (f == QLatin1String("DATE")) {
        exige(1, 3);
        // The range 1 to 3 lets two arguments through, so this second check refuses them and says
        // that three are needed.
        if (nargs == 2)
            exige(3, 3);
        if (nargs == 1) {
            Expressao a = argumento(0);
            if (a.constante) {
                if (a.valor.isNull())
                    return constanteDe(QVariant());
                try {
                    return constanteDe(converte(a.valor, Tipo::Data, QStringLiteral("Date")));
                } catch (const ErroRelatorio&) {
                    falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("Date('%1'): não é uma data").arg(textoDoValor(a.valor)));
                }
            }
            if (a.tipo != Tipo::Data && a.tipo != Tipo::DataHora && a.tipo != Tipo::Desconhecido)
                falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("Date de %1").arg(nomeDoTipo(a.tipo)));
            Expressao r;
            r.tipo = Tipo::Data;
            r.sql = Sql{dialeto_.soData(a.sql.texto), a.sql.valores};
            return r;
        }
        // Date(Year(x), Month(x), Day(x)) is the day of x.
        const No* y = argumentoDe(*n.filhos[0], "YEAR");
        const No* m = argumentoDe(*n.filhos[1], "MONTH");
        const No* d = argumentoDe(*n.filhos[2], "DAY");
        // The nodes are compared before translation. Only when all three read the same field does
        // the call shrink to the date part of that field; with different fields the date is built
        // from its pieces below.
        if (y && m && d && mesmoCampo(*y, *m) && mesmoCampo(*y, *d)) {
            Expressao a = traduz(*y);
            if (a.tipo != Tipo::Data && a.tipo != Tipo::DataHora && a.tipo != Tipo::Desconhecido)
                falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("Year/Month/Day de %1").arg(nomeDoTipo(a.tipo)));
            Expressao r;
            r.tipo = Tipo::Data;
            r.sql = Sql{dialeto_.soData(a.sql.texto), a.sql.valores};
            return r;
        }
        Expressao ea = argumento(0), em = argumento(1), ed = argumento(2);
        if (ea.constante && em.constante && ed.constante) {
            const QDate data(inteiroConstante(ea, 0), inteiroConstante(em, 1), inteiroConstante(ed, 2));
            // Refuses days that do not exist, such as Date(2024,2,30).
            if (!data.isValid())
                falhaEm(onde_, def_.nome, n.posicao,
                        QStringLiteral("Date(%1,%2,%3) não é uma data válida").arg(ea.valor.toString(), em.valor.toString(), ed.valor.toString()));
            return constanteDe(data);
        }
        for (const Expressao* e : {&ea, &em, &ed})
            if (e->tipo != Tipo::Numero && e->tipo != Tipo::Desconhecido)
                falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("Date(ano, mês, dia) espera números"));
        // With at least one piece from a field, the date is assembled in SQL. SQLite formats the
        // pieces as text, so 2024, 3 and 6 give '2024-03-06', which its date function reads;
        // PostgreSQL has make_date, which wants integers.
        Sql sa = emValor(ea), sm = emValor(em), sd = emValor(ed);
        Expressao r;
        r.tipo = Tipo::Data;
        // Built by concatenation: the pieces hold "%" of their own (strftime) and printf's "%02d".
        if (dialeto_.engine() == db::Engine::SQLite)
            r.sql.texto = QStringLiteral("date(printf('%04d-%02d-%02d', ") + sa.texto + QStringLiteral(", ") + sm.texto +
                          QStringLiteral(", ") + sd.texto + QStringLiteral("))");
        else
            r.sql.texto = QStringLiteral("make_date(CAST(") + sa.texto + QStringLiteral(" AS INTEGER), CAST(") + sm.texto +
                          QStringLiteral(" AS INTEGER), CAST(") + sd.texto + QStringLiteral(" AS INTEGER))");
        r.sql.valores = sa.valores + sm.valores + sd.valores;
        return r;
    }
    if (f == QLatin1String("DATETIME")) {
        if (nargs != 3 && nargs != 6)
            falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("DateTime recebe ano, mês, dia e, se quiser, hora, minuto e segundo"));
        // The time parts start at zero, so a call with three arguments gives midnight of that day.
        int v[6] = {0, 0, 0, 0, 0, 0};
        // The arguments have to be constant numbers: unlike Date, this function has no SQL form,
        // and a field is refused.
        for (int i = 0; i < nargs; ++i)
            v[i] = inteiroConstante(argumento(i), i);
        const QDate d(v[0], v[1], v[2]);
        const QTime t(v[3], v[4], v[5]);
        if (!d.isValid() || !t.isValid())
            falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("DateTime(...) não é uma data e hora válida"));
        return constanteDe(QDateTime(d, t));
    }
    if (f == QLatin1String("YEAR") || f == QLatin1String("MONTH") || f == QLatin1String("DAY")) {
        exige(1, 1);
        Expressao a = argumento(0);
        if (a.constante) {
            if (a.valor.isNull())
                return constanteDe(QVariant());
            QDate d;
            try {
                // A constant text that reads as a date is accepted, so Month('06/03/2024') gives
                // 3. A text field is refused further down.
                d = converte(a.valor, Tipo::Data, f).toDate();
            } catch (const ErroRelatorio&) {
                falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("%1 precisa de uma data").arg(f));
            }
            return constanteDe(qlonglong(f == QLatin1String("YEAR") ? d.year() : f == QLatin1String("MONTH") ? d.month() : d.day()));
        }
        if (a.tipo != Tipo::Data && a.tipo != Tipo::DataHora && a.tipo != Tipo::Desconhecido)
            falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("%1 precisa de uma data, não de %2").arg(f, nomeDoTipo(a.tipo)));
        Expressao r;
        r.tipo = Tipo::Numero;
        r.sql.valores = a.sql.valores;
        r.sql.texto = f == QLatin1String("YEAR") ? dialeto_.ano(a.sql.texto) : f == QLatin1String("MONTH") ? dialeto_.mes(a.sql.texto) : dialeto_.dia(a.sql.texto);
        return r;
    }
    if (f == QLatin1String("ISNULL")) {
        exige(1, 1);
        Expressao a = argumento(0);
        if (a.tipo == Tipo::Logico)
            falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("IsNull precisa de um campo"));
        // The answer for a constant is known now, so the test folds away and leaves no SQL.
        if (a.constante)
            return constanteDe(a.valor.isNull() || !a.valor.isValid());
        Expressao r;
        r.tipo = Tipo::Logico;
        r.sql = Sql{QLatin1Char('(') + a.sql.texto + QStringLiteral(" IS NULL)"), a.sql.valores};
        return r;
    }
    if (f == QLatin1String("IIF")) {
        exige(3, 3);
        // Both branches are translated even if the condition is constant, so an error in the
        // unused one is still reported.
        Expressao c = argumento(0), a = argumento(1), b = argumento(2);
        if (c.tipo != Tipo::Logico)
            falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("o primeiro argumento de IIF é uma condição"));
        if (a.tipo != b.tipo && a.tipo != Tipo::Desconhecido && b.tipo != Tipo::Desconhecido)
            falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("IIF com %1 e %2").arg(nomeDoTipo(a.tipo), nomeDoTipo(b.tipo)));
        if (c.constante)
            return c.valor.toBool() ? a : b;
        Expressao r;
        // If one branch has no known kind, as with a missing value, the other gives the kind of
        // the result.
        r.tipo = a.tipo == Tipo::Desconhecido ? b.tipo : a.tipo;
        Sql sa = emValor(a), sb = emValor(b);
        r.sql.texto = QStringLiteral("(CASE WHEN ");
        // The condition goes in as it is, because CASE WHEN expects one there; the branches are
        // values and come from emValor. Condition, first branch, second branch is also the order
        // of their values.
        r.sql += c.sql;
        r.sql += QStringLiteral(" THEN ");
        r.sql += sa;
        r.sql += QStringLiteral(" ELSE ");
        r.sql += sb;
        r.sql += QStringLiteral(" END)");
        return r;
    }
    if (f == QLatin1String("TOTEXT") || f == QLatin1String("CSTR")) {
        exige(1, 1);
        Expressao a = argumento(0);
        // A constant takes the form for readers, so 2.5 gives "2,50" and a missing value gives
        // empty text. A field is converted by the dialect in the database.
        if (a.constante)
            return constanteDe(textoDoValor(a.valor));
        Expressao r;
        r.tipo = Tipo::Texto;
        r.sql = Sql{a.tipo == Tipo::Texto ? a.sql.texto : dialeto_.comoTexto(a.sql.texto), a.sql.valores};
        return r;
    }
    if (f == QLatin1String("UPPERCASE") || f == QLatin1String("UCASE") || f == QLatin1String("TRIM")) {
        exige(1, 1);
        Expressao a = argumento(0);
        if (a.tipo != Tipo::Texto && a.tipo != Tipo::Desconhecido)
            falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("%1 precisa de um texto").arg(f));
        const bool trim = f == QLatin1String("TRIM");
        // A missing value stays missing here, while ToText above turns it into text.
        if (a.constante)
            return constanteDe(a.valor.isNull() ? QVariant() : QVariant(trim ? a.valor.toString().trimmed() : a.valor.toString().toUpper()));
        Expressao r;
        r.tipo = Tipo::Texto;
        r.sql = Sql{(trim ? QStringLiteral("TRIM(") : QStringLiteral("UPPER(")) + a.sql.texto + QLatin1Char(')'), a.sql.valores};
        return r;
    }
    falhaEm(onde_, def_.nome, n.posicao, QStringLiteral("função desconhecida %1").arg(f));
}

}  // namespace qv::report
