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
QList<ItemDaLista> itensDaLista(db::Connection& c, const QString& tabela, const QString& campoExibe, const QString& campoDado,
                                const QString& campoCodigo, const QString& campoFiltro, const QString& digitado,
                                const QString& condicao, const QString& ordem, const QVariantList& parametros);

}  // namespace qv::dados
