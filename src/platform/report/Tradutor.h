#pragma once

#include "platform/db/Dialect.h"
#include "platform/report/Definicao.h"

#include <QDateTime>
#include <QHash>
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace qv::db {
class Connection;
}

namespace qv::report {

// A piece of SQL and the values bound to its "?" placeholders, in order.
struct Sql {
    QString texto;
    QVariantList valores;

    bool vazio() const { return texto.isEmpty(); }
    Sql& operator+=(const Sql& o)
    {
        texto += o.texto;
        valores += o.valores;
        return *this;
    }
    Sql& operator+=(const QString& t)
    {
        texto += t;
        return *this;
    }
};

// Columns of a table or view as the database describes them: key column upper case -> (name, type).
using Colunas = QHash<QString, QPair<QString, Tipo>>;
using Catalogo = std::function<Colunas(const QString& tabela)>;

// The catalogue of a connection (SQLite: PRAGMA table_info; PostgreSQL: the system catalogue, with the
// type names of information_schema.columns), read once per table for the life of the returned
// function. On PostgreSQL the first question also reads `tabelas` (those the caller will ask about),
// all in one statement.
Catalogo catalogoDaConexao(db::Connection& c, const QStringList& tabelas = {});

// Turns formulas into SQL over a definition's source. Every field must be declared by the definition;
// every value becomes a bound parameter; the identifiers written come only from the definition.
class Tradutor {
public:
    struct Expressao {
        Sql sql;
        Tipo tipo = Tipo::Desconhecido;
        bool constante = false;
        QVariant valor;      // the value of a constant (null QVariant for null)
        QString parametro;   // a constant given as the parameter field {?parametro}: its kind is checked
    };

    // valores: the formula values the run sets (by name, any case); formulas not set take their default.
    Tradutor(const Definicao& def, const db::Dialect& dialeto, Catalogo catalogo, const QHash<QString, QVariant>& valores = {});

    // The clock of CurrentDate and CurrentDateTime: the database server's (the program's dates are
    // the server's), read once per run by whoever gives it. Unset, formulas that use them fail.
    void defineRelogio(std::function<QDateTime()> agora) { relogio_ = std::move(agora); }

    // The typed values of the parameter fields {?Name}, by name (any case): numbers (int, qlonglong,
    // double), QString, QDate, QDateTime, bool, or a QVariantList of those for `IN {?Name}`. A null
    // value is a missing value, as a null field. Throws ErroRelatorio for a value of another kind.
    void defineParametros(const QHash<QString, QVariant>& parametros);

    // A condition (the selection formula, a filter, a join): empty text gives empty SQL.
    // `onde` names the formula in messages ("fórmula de seleção"). Throws ErroRelatorio.
    Sql condicao(const QString& formula, const QString& onde);
    // An expression used as a value (a column, a group). Throws ErroRelatorio.
    Expressao valor(const QString& formula, const QString& onde);
    // An expression that may use only formulas and values (headers, visibility): its value.
    QVariant constante(const QString& formula, const QString& onde);
    Tipo tipoDaConstante(const QString& formula, const QString& onde);
    // The value of a parsed expression that may use only formulas and values.
    QVariant constante(const No& expressao, const QString& onde);

    // A parsed expression (a sort field): its translation.
    Expressao valor(const No& expressao, const QString& onde);
    // SQL of an expression where a value is expected (constants become typed placeholders).
    Sql emValor(const Expressao& e) const;
    // SQL of a condition (constants become 1=1 / 1=0); throws when the expression is not a condition.
    Sql emCondicao(const Expressao& e) const;

    // The typed value of a formula of the definition, as the run set it (or its default).
    QVariant valorParametro(const Definicao::Parametro& p) const;

    // Converts a value given to a formula or a procedure parameter to the declared kind
    // ("12" -> 12 for a number, "05/03/2024" -> a date); throws ErroRelatorio when it cannot.
    static QVariant converte(const QVariant& v, Tipo tipo, const QString& onde);

    // The type of a constant value.
    static Tipo tipoDoValor(const QVariant& v);

private:
    // Parses a formula, naming the place and the report in the error of a malformed one; null when empty.
    PNo analisa(const QString& formula, const QString& onde);
    Expressao traduz(const No& n);
    Expressao campo(const No& n);
    Expressao formula(const No& n);
    Expressao parametro(const No& n);
    QVariant valorDoParametro(const No& n) const;
    void confereParametro(const Expressao& campo, const Expressao& valor, int pos) const;
    Expressao funcao(const No& n);
    Expressao binario(const No& n);
    Expressao compara(const QString& op, Expressao a, Expressao b, int pos);
    Expressao pertence(Expressao a, const No& lista, int pos);
    Expressao aritmetica(const QString& op, Expressao a, Expressao b, int pos);
    Expressao logica(const QString& op, QList<Expressao> termos, int pos);
    // "(t1 OR t2 OR ...)" in groups small enough for every engine's parser and expression depth.
    static Sql cadeia(const QList<Sql>& termos, const QString& op);
    // The marker of a value compared with an expression of kind `tipo`.
    QString marcadorComparacao(Tipo tipo, const QVariant& valor) const;
    // Refuses SQL nested deeper than the database engines parse.
    void confereAninhamento(const Sql& sql) const;
    Expressao constanteDe(const QVariant& v) const;
    QString marcador(Tipo t) const;

    const Definicao& def_;
    db::Dialect dialeto_;
    Catalogo catalogo_;
    QHash<QString, QVariant> valores_;    // key: formula name upper case
    QHash<QString, QVariant> parametros_; // key: parameter name upper case; values as given
    QHash<QString, Colunas> cacheCatalogo_;
    QStringList calculando_;              // computed formulas being expanded (guards against cycles)
    std::function<QDateTime()> relogio_;
    int profundidade_ = 0;                // nodes being translated, one inside another
    QString onde_;
    QString formulaAtual_;
};

}  // namespace qv::report
