#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace qv {

// Checks of a container or a truck against the truck pre-registrations and the container's earlier
// visits. Numbers and plates are compared as the caller gives them.

// What keeps a container from coming in by a gate-in of this activity, by its newest open receipt
// pre-registration: "" when it may come in; "Container não Cadastrado !" (none, for an activity other
// than 1, 4 and 7), "Container sem Atividade Cadastrada !", "Container com Atividade Diferente !",
// "Container com Recusa !". The caller shows it.
QString VerificaPreCadReceb(db::Connection& c, const QString& numero, int atividade);

// Whether a gate-in at that moment is not earlier than the receipt pre-registration (taken to the
// minute). The lenient form answers true for an id of 0 or less, a missing pre-registration or one
// without a date; the strict one (the gate-in correction) answers false for those and also compares
// the entry to the minute.
bool ValidaDataPreCadReceb(db::Connection& c, const QDateTime& entrada, qint64 precadId);
bool ValidaDataPreCadRecebEstrita(db::Connection& c, qint64 precadId, const QDateTime& entrada);

// Whether an open pre-registration has the plate: kind "I" the receipt ones, "E" the release ones
// (another kind is a programming fault, std::invalid_argument).
bool PlacaEmAberto(db::Connection& c, const QString& placa, const QString& tipo);
// The number of damage lines of a receipt pre-registration's estimate.
int QtdItensPreEstimativa(db::Connection& c, qint64 precadId);
// Marks an import appointment used ('T'), inside the caller's transaction.
void ConcluiAgendamentoImp(db::Connection& c, qint64 agimpId);
// Whether the container has a visit; `dia` is the day of the newest visit's last movement: its gate-in
// while it is open, its gate-out otherwise (invalid when that column is empty).
bool UltimaMovimentacaoCntr(db::Connection& c, const QString& numero, QDate& dia);
// The depot of the container's newest visit; 0 when it has none.
qint64 DepotUltimaEntrada(db::Connection& c, const QString& numero);

}  // namespace qv
