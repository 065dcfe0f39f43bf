#pragma once

#include "platform/db/Connection.h"

#include <QString>

namespace qv {

// Code conversion of what the shipping lines' systems send. The conversion tables pair an outside value
// (a name or code as a line's system writes it) with the client's own register code; the kinds are
// "PORTOS_C", "NAVIOS_C", "IMPORTADOR_C", "EXPORTADOR_C" (both in CLIENTES_C), "ARMADOR_C" and
// "CARGA_C". A kind outside the list is a programming fault (std::invalid_argument). Values are used
// with their apostrophes removed and otherwise as given.

// Learns a pair: adds it when the outside value is not yet in the kind's table; a value already known
// keeps its first code. Inside the caller's transaction.
void GravaConversao(db::Connection& c, const QString& valorExterno, const QString& codigo, const QString& tipo);
// Whether the outside value is known in the kind's table.
bool ExisteConversao(db::Connection& c, const QString& valorExterno, const QString& tipo);
// The client code paired with the outside value, trimmed; empty when none.
QString BuscaConversao(db::Connection& c, const QString& valorExterno, const QString& tipo);

// The document-number prefix table (TAB_COD_ARMADOR): the prefix is upper-cased, trimmed and stripped
// of apostrophes; the line is found whatever its completion state. Where several lines share a prefix,
// the lowest line id decides.
bool CodArmadorTabela(db::Connection& c, const QString& prefixo);
QString CodArmadorTabela2(db::Connection& c, const QString& prefixo);   // ARM_CODE as stored; "" when none
qint64 IdArmadorTabela(db::Connection& c, const QString& prefixo);      // 0 when none
QString NomeArmadorTabela(db::Connection& c, const QString& prefixo);   // ARM_NOME as stored; "" when none

}  // namespace qv
