#pragma once

// The manual structure status change: the cargo types of a line, the date of the visit's current
// status, and the save (status and its dated columns, cargo, the unit's CA mark, log row) in one
// transaction that repeats the status road test.

#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv::dados {

inline const QString kContainerNaoEstaNoTerminal = QStringLiteral("Container não esta no Terminal !");

// The fixed list of the status box, in its order, and the code each position writes.
const QStringList& itensStatusEstrutura();
QString codigoStatusEstrutura(int posicao);   // empty outside the list
// Positions 2, 4, 6, 7 and 8 wait for the repair road: the refusal a current status gives them (empty
// when the change may go).
QString recusaStatusEstrutura(int posicao, const QString& statusAtual);

// STAT_DATA of the visit's STATUS row of that code (with a STATUS_TYPE row); nullopt when none.
std::optional<QDate> dataDoStatus(db::Connection& c, qint64 crunId, const QString& codigo);
// The visit's current structure status (trimmed); nullopt for a visit gone.
std::optional<QString> statusEstruturaAtual(db::Connection& c, qint64 crunId);

struct TrocaStatusEstrutura {
    qint64 crunId = 0;
    int posicao = -1;          // in the status list
    qint64 cargId = 0;
    QDateTime momento;         // the chosen date at the server's hour and minute
    bool comCA = false;        // the unit's CNTR_CA: 'T' or null
    QString documento, usuario;
};
// The change in one transaction; the road test is repeated on the row as it stands (Recusa with its
// message), and a visit gone is refused (kContainerNaoEstaNoTerminal). Returns the code written.
QString gravaTrocaStatusEstrutura(db::Connection& c, const TrocaStatusEstrutura& t);

}  // namespace qv::dados
