#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace qv {

// The hand-off of movements to the outside integration process: the queue INTEGRACAO and the gate
// stamps of the visit (DATA_IN_ATUA, DATA_OUT_ATUA) and of a booking reservation (DATA_ATUA).
//
// Every writer here runs inside the caller's transaction: a movement's rows, its stamp, its queue row
// and its log row are committed together or not at all, so a movement never reaches the lines only
// half written (nor has to wait for a re-queue because its queue row failed after the commit).
// Called outside a transaction, each is a transaction of its own.

// The event codes of INTEGRACAO.STATUS (code list CodigoIntegracao).
const QStringList& codigosIntegracao();

// Queues one movement: one INTEGRACAO row with the key (a visit's CRUN_ID; for "CVE" a release
// pre-registration's PRECAD_ID), the code and the server's clock. Every call adds a row. A code outside
// the list is a programming fault (std::invalid_argument), never written.
void GravaIntegracao(db::Connection& c, qint64 chave, const QString& codigo);
// The same row as a statement of a batch (Connection::execJuntos).
db::Comando ComandoIntegracao(db::Connection& c, qint64 chave, const QString& codigo);
// Several movements queued at once, in one statement, in list order (key, code), as GravaIntegracao
// queues each. An empty list writes nothing.
void GravaIntegracoes(db::Connection& c, const QList<QPair<qint64, QString>>& linhas);

// The visit's gate-in / gate-out stamp, set to the server's clock only while it is still empty (the
// condition is in the one UPDATE, so the first stamp stays when two workstations stamp at once). An id
// that matches no row changes nothing.
void MarcaDataEntradaAtua(db::Connection& c, qint64 crunId);
void MarcaDataSaidaAtua(db::Connection& c, qint64 crunId);
// The reservation's stamp (CNTR_RESBKG.DATA_ATUA), only for the kind "BOOKING_CNTR_RES" (exact); any
// other kind does nothing.
void MarcaDataReservaAtua(db::Connection& c, const QString& tipo, qint64 crbkgId);

// The dated status rows of a visit (STATUS): one row per visit and code. The first call for a pair adds
// it (STAT_TEMPO 0, STAT_STATUS_TIPO empty); a later call only replaces its date. One statement, so two
// workstations recording the same pair at once leave one row.
void GravaStatusCntr(db::Connection& c, qint64 crunId, const QString& codigo, const QDate& data);

}  // namespace qv
