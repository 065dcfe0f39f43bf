#pragma once

#include "platform/db/Connection.h"

#include <QString>

namespace qv {

// Single-answer look-ups about a shipping line, a carrier's web registration and a depot's folders.
// Nothing found is no failure: 0, false or the empty answer each function names.

// The transport value of a line for a terminal and a size (ARMADOR_TRANSPORTE; the size compared as
// text); 0 when none is stored.
double ValorTransporteArmador(db::Connection& c, qint64 armId, qint64 termId, const QString& tamanho);
// The same value as a scalar subquery (null when none is stored), for a read that takes it with other
// things in one statement: `tamanho` is the SQL expression of the size as text; the line and terminal
// are appended to `params`.
QString subconsultaTransporteArmador(qint64 armId, qint64 termId, const QString& tamanho, QVariantList& params);
// Whether the second line is registered as a partner of the first (one-way, as the pair was stored).
bool ArmadorParceiro(db::Connection& c, qint64 armId, qint64 armIdParceiro);
// Whether the line with that code (compared unchanged) requires the bill of lading (ARM_BL 'T').
bool ArmadorExigeBL(db::Connection& c, const QString& codigo);
// "CODE - NAME" of the line with that company number; "" when none.
QString ArmadorPorCNPJ(db::Connection& c, const QString& cnpj);
// The carrier of the newest web registration of that company number: "CODE;NAME" while the
// registration is active ("A"), "Erro;Cadastro da Web da Transportadora Cancelado" otherwise, ";" when
// there is none (or the carrier has no name).
QString TransportadoraWeb(db::Connection& c, const QString& cnpj);
// The photo and term-document folders of a depot's configuration row, trimmed; "" when none.
QString PastaFotos(db::Connection& c, qint64 depotId);
QString PastaTermos(db::Connection& c, qint64 depotId);

}  // namespace qv
