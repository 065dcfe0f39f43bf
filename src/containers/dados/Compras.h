#pragma once

#include <QStringList>

#include "containers/dados/Containers.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// The purchase of a unit by the depot: its register row with the purchase columns, and the visit that
// counts as its gate-in (activity 9) at the depot and for the line chosen.

// What the purchase screen shows for a number.
struct CompraRegistrada {
    std::optional<UnidadeRegistrada> unidade;   // the unit's register row, when it has one
    qint64 crunId = 0;        // the unit's open purchase visit; 0 when it has none
    QString armCode;          // that visit's line and depot codes, trimmed
    QString depotCode;
    QString outroMovimento;   // the name of the unit's open visit of another movement; "" when none
};
CompraRegistrada leCompra(db::Connection& c, const QString& numero);

struct DadosCompra {
    QString numero;
    qint64 typeId = 0;
    QVariant tara;
    QVariant payload;
    QDate fabricacao;
    qint64 armId = 0;
    qint64 depotId = 0;
    QDateTime quando;          // purchase date and time, to the minute
    QVariant valor;
    QVariant taxa;
    QString obs;
};

struct CompraGravada {
    qint64 cntrId = 0;
    qint64 crunId = 0;
    bool visitaIncluida = false;
};

// Writes a purchase inside the caller's transaction: the number's register row (added, or changed when
// the number is registered: one row per number), the kind and material of the chosen type, and the
// purchase visit with its gate-in stamp. The unit's open purchase visit is corrected in place; a unit
// without an open visit gets a new one ("WS", cargo 1, no handling value, "SP" for a reefer). A unit in
// the depot by another movement is refused (Recusa), so a purchase never rewrites another movement's
// gate-in nor opens a second visit; the check is made here, inside the transaction.
CompraGravada gravaCompra(db::Connection& c, const DadosCompra& d);
// The columns of the unit's row and of its visit that the purchase's save writes (what the snapshots
// of a recorded purchase compare).
QStringList colunasDaCompraNaUnidade();
QStringList colunasDaCompraNaVisita();

}  // namespace qv::dados
