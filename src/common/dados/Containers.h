#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// The container register (CONTAINER with its type, CNTR_TYPE): what the shared validators read of it.
// The container records area keeps the rest of the family.

// The type code (CNTR_TYPE.TYPE_CODE, trimmed) of a registered unit; nullopt when the unit is not
// registered or has no type.
std::optional<QString> codigoTipoDoContainer(db::Connection& c, const QString& numero);

}  // namespace qv::dados

namespace qv::dados {

// ---------------------------------------------------------------------------------------------------
// A unit named by an instruction screen, which may not be in the register yet (an instruction can be
// put on a unit that has never been in the depot). Written inside the caller's transaction.

struct UnidadeInformada {
    QString numero;                  // CNTR_NUMERO as the screen holds it (upper case, trimmed)
    // The unit's CNTR_ID when the caller has just looked it up in this transaction (0: not registered);
    // nullopt: looked up here.
    std::optional<qint64> id;
    QVariant tipoId;                 // the type the screen gives (TYPE_ID); invalid: the unit keeps its own
    QVariant tara;                   // the tare the screen gives; invalid: none
    bool taraSoSeVazia = false;      // a stored tare is kept (otherwise the given one replaces it)
    QVariant armadorId;              // the line of a unit registered here (a known unit keeps its own)
    bool cargaZeroSeVazia = false;   // CNTR_PAYLOAD 0 while the unit has none
    // Kind and body material follow the type (TYPE_TIPO "S": "CON" and, while none, material 13;
    // "R": "REF" and material 2; any other kind leaves both as they are).
    bool especiePeloTipo = false;
};

struct UnidadeGravada {
    qint64 id = 0;
    bool incluida = false;   // registered here (not in the register before)
};

// Registers the unit when no row holds its number, otherwise updates the known unit with what the
// screen gives (see UnidadeInformada). Returns its CNTR_ID and whether it was registered here.
UnidadeGravada registraContainerDesconhecido(db::Connection& c, const UnidadeInformada& u);

}  // namespace qv::dados
