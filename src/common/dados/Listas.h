#pragma once

#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace qv::dados {

// The statements of the code/name pairs: a row looked up by its code, and the rows of a pick-list.
// Table, field and order names come from the program (checked as identifiers by the caller); the
// condition is program text whose values come as "?" in `parametros`; typed text is always bound.

// A row found by a code.
struct LinhaDoCodigo {
    QVariant primeiro;          // the first field's value
    bool primeiroNumerico = false;
    QVariant nome;
    QVariant terceiro;          // the id (or the code when there is no id field)
    QVariant codigo;            // the row's code
};
// The row whose `campoBusca` equals `valor` (case-blind when `semCaixa`), restricted by `condicao`; the
// one with the lowest `terceiro` when several match.
std::optional<LinhaDoCodigo> linhaDoCodigo(db::Connection& c, const QString& tabela, const QString& primeiroCampo,
                                           const QString& campoNome, const QString& terceiro, const QString& campoCodigo,
                                           const QString& campoBusca, const QString& valor, bool semCaixa,
                                           const QString& condicao, const QVariantList& parametros);

// One entry of a pick-list.
struct ItemDaLista {
    QVariant exibe;
    QVariant dado;
    QVariant codigo;
};
// The rows whose `campoFiltro` contains `digitado` (letter case ignored; every row when empty),
// restricted by `condicao`, in `ordem`. `campoDado` may be empty (null item data); `campoCodigo` defaults
// to `campoDado`.
//
// "Contains" is LIKE '%digitado%' (ILIKE on PostgreSQL): % and _ typed are LIKE's wildcards, SQLite
// ignores the case of ASCII letters only, PostgreSQL of every letter; accents always count. No B-tree
// index answers it. On PostgreSQL a trigram index does (schema 0032). On SQLite, a register with an
// FTS5 trigram table named <tabela>_<campoFiltro>_TRGM over its rows (schema 0035: content is the
// register, rowid the register's rowid, kept by triggers) narrows the search to the rows that table
// gives for the literal runs of 3 or more characters of the typed text; the LIKE still decides each
// of them, so the rows are the same as without the table, and ties of `ordem` come in rowid order, as
// the register's index on `ordem` gives them.
QList<ItemDaLista> itensDaLista(db::Connection& c, const QString& tabela, const QString& campoExibe, const QString& campoDado,
                                const QString& campoCodigo, const QString& campoFiltro, const QString& digitado,
                                const QString& condicao, const QString& ordem, const QVariantList& parametros);

// The statement itensDaLista runs and its values, in order.
struct ConsultaDaLista {
    QString sql;
    QVariantList valores;
};
ConsultaDaLista consultaDaLista(db::Connection& c, const QString& tabela, const QString& campoExibe, const QString& campoDado,
                                const QString& campoCodigo, const QString& campoFiltro, const QString& digitado,
                                const QString& condicao, const QString& ordem, const QVariantList& parametros);

// The FTS5 query that asks a trigram table for the rows that can contain `digitado` under LIKE: of
// every run of 3 or more characters between LIKE's wildcards, the trigrams that cover it without
// overlapping (and its last one), each as an FTS string (its quotes doubled), all of them required.
// Empty when there is no such run (a trigram table can then narrow nothing).
QString buscaDeTrigramas(const QString& digitado);

}  // namespace qv::dados
