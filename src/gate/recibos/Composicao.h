#pragma once

// The text gate documents composed from the database, whole, before anything is printed. Each returns
// nullopt when its row is not found; a failure to read or to compose throws (db::DbError, qr::ErroQr).

#include "platform/db/Connection.h"
#include "platform/printing/DocumentoTexto.h"

#include <QString>

#include <optional>

namespace qv::recibos {

// The gate-in interchange receipt of a visit; emissor: the name of the user who prints it.
std::optional<impressao::DocumentoTexto> reciboEntrada(db::Connection& c, qint64 crunId, const QString& emissor);
// The gate-out interchange receipt of a visit.
std::optional<impressao::DocumentoTexto> reciboSaida(db::Connection& c, qint64 crunId, const QString& emissor);
// The gate-out interchange receipt in its second layout (road transfer and off-hire releases).
std::optional<impressao::DocumentoTexto> reciboSaidaModelo2(db::Connection& c, qint64 crunId);
// The survey authorisation ticket of a receipt pre-registration.
std::optional<impressao::DocumentoTexto> autorizacaoVistoria(db::Connection& c, qint64 precadId);

// Titles of the movements on the receipts, by activity (empty for an activity without one).
QString tituloEntrada(std::optional<int> atividade);
QString tituloSaida(std::optional<int> atividade);
QString tituloSaidaModelo2(std::optional<int> atividade);

}  // namespace qv::recibos
