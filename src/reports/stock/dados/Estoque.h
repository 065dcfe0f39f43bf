#pragma once

#include "platform/db/Connection.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace qv::dados {

// The units in stock (open visits, CRUN_COMPLETED 'F') as the stock boards and the inventory panels
// read them: counts by line, type and cargo, one line's units with their statuses, the statuses found
// in stock. Every statement binds its values; nothing is written.

// What a board narrows by; an absent id is no condition.
struct FiltroEstoque {
    std::optional<qint64> deposito;
    std::optional<qint64> armador;
    std::optional<qint64> tipo;    // a container type (CONTAINER.TYPE_ID)
    std::optional<qint64> carga;
};

// One row of the board by container type: open visits of one line code, type and cargo name.
struct LinhaQuadroTipo {
    QString armador;     // ARM_CODE
    QString tipo;        // TYPE_CODE
    QString descricao;   // TYPE_DESC
    qint64 quantidade = 0;
    QString carga;       // CARG_NOME
};

// The board by container type of one depot (deposito required; armador and carga when given), read
// in one pass over the open visits:
// - linhas: the open visits grouped by line code, type code, type description and cargo name, ordered
//   by type code (then line and cargo); a visit counts in a row only when its container, type, cargo
//   and line rows exist;
// - total: every open visit under the same filters, read from the visits alone, so a visit without
//   container, type or cargo counts here and in no row (the total can exceed the rows' sum).
struct QuadroPorTipo {
    QList<LinhaQuadroTipo> linhas;
    qint64 total = 0;
};
QuadroPorTipo quadroPorTipo(db::Connection& c, const FiltroEstoque& f);
// The one statement quadroPorTipo runs for the filter, its values in `valores` (the plan tests read it).
QString sqlQuadroPorTipo(const FiltroEstoque& f, QVariantList& valores);

// One unit of a line in stock, as the board with status counts lists it.
struct UnidadeEmEstoque {
    QString numero;       // CRUN_NUMERO
    QString tipo;         // TYPE_CODE
    QString descricao;    // TYPE_DESC
    QString status;       // CRUN_STATUS
    QString statusMaq;    // CRUN_STATUS_MAQ (empty for units without machinery)
    QString carga;        // CARG_NOME
};

// The line's open visits (armador required; tipo, deposito and carga when given) whose container, type
// and cargo rows exist, ordered by type code, container number and structure status.
QList<UnidadeEmEstoque> unidadesDoArmador(db::Connection& c, const FiltroEstoque& f);

// Counts of the line's open visits (armador required; tipo, deposito, carga when given): the total and
// the visits per structure and per machinery status code (codes trimmed; a visit without a code counts
// in the total only). With a type the visits are joined to their container, as the list is.
struct ContagemStatus {
    qint64 total = 0;
    QHash<QString, qint64> estrutura;
    QHash<QString, qint64> maquinario;
};
ContagemStatus contagemStatus(db::Connection& c, const FiltroEstoque& f);

// The container types of the line's open visits (in the depot when given) whose name begins with
// `inicioNome` (letter case ignored; every type when empty), by code.
struct TipoEmEstoque {
    qint64 id = 0;
    QString codigo;
};
QList<TipoEmEstoque> tiposEmEstoque(db::Connection& c, qint64 armador, std::optional<qint64> deposito, const QString& inicioNome);

// A status that at least one unit in stock has, of one kind: 'E' structure (CRUN_STATUS), 'M'
// machinery (CRUN_STATUS_MAQ); by name.
struct StatusEmEstoque {
    qint64 id = 0;
    QString codigo;   // as stored
    QString nome;
};
QList<StatusEmEstoque> statusEmEstoque(db::Connection& c, QChar tipo);

// The code of a status by its id, as stored; nullopt when no row has the id.
std::optional<QString> codigoDoStatus(db::Connection& c, qint64 id);

}  // namespace qv::dados
