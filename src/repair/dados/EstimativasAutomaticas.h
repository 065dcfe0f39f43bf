#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace qv::dados {

// Estimates and lines the library writes without the line editor: the line's machinery service, the
// genset fuel line and the photo line. Each is one transaction that joins the caller's (or is its own
// when called alone): an estimate is never left without its line, and a rollback gives the drawn
// estimate number back.

// The result of GeraEstimativaMaquinario.
struct ResultadoMaquinario {
    bool temServico = false;   // the line has an active, priced machinery default: the visit holds its line
    bool criada = false;       // the visit's estimate was created now: the caller shows "Estimativa Criada !"
};

// Puts the line's machinery default (its newest ARMADOR_SERVICOS row of a machinery service with an
// active price-table item that has a price step) on the visit's newest revision, creating revision 0
// (condition "D", id 5, the line's code) when the visit has none; a line of that service already on the
// revision is refreshed. When another workstation creates the visit's revision 0 at the same moment,
// the line goes on that one. Nothing is written when temServico is false.
ResultadoMaquinario GeraEstimativaMaquinario(db::Connection& c, qint64 armId, qint64 crunId, const QDateTime& data,
                                              int usuaId);

// The genset fuel line: litres at the price per litre charged to the owner on the visit's "JODCH" line
// (service and the fixed codes it uses added when missing). The first fuelling of a visit without
// estimate creates revision 0 (condition "G", the line's code); an estimate made on the estimate screen
// keeps its header and lines and the fuel line joins its newest revision; a fuel estimate of its own is
// rewritten with each fuelling, keeping its revision number, code, rates and insurance value.
void GeraEstimativaAbastecimento(db::Connection& c, qint64 crunId, qint64 armId, const QDate& data, double litros,
                                 double precoLitro, double horimetro, int usuaId);

// The photo line of the revision: the distinct photo files of the visit and of the receipt
// pre-registration it came in with, priced as service "MCOIP" for the owner line, replacing the
// revision's earlier photo line of the same price-table item, and a system-log row. Nothing is written
// without photos or when a fixed code ("O", "MCOIP", "EXXX", "ZZ") is missing.
void GeraItemFotos(db::Connection& c, qint64 armId, qint64 crunId, qint64 esmtId, const QString& usuario);

}  // namespace qv::dados
