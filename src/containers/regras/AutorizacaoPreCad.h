#pragma once

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <string>

namespace qv {

// The automatic authorisation of a receipt pre-registration (PRECADRECEB.PRECAD_AUTOR) by the shipping
// line's settings: its Saturday rule (ARM_TP_SABADO), its hour limit (ARM_TP_HR_PRE) and its
// franchise for reefer and dry units (ARM_FQ_TP_REF, ARM_FQ_TP_DRY) against the material total of the
// damage lines charged to the user ('T').
//
// The list of open pre-registrations runs it every minute on every workstation, and the manual
// authorisation screen runs it after its save, in the save's transaction, with the same outcomes:
//   - 'T' and 'L' are written over whatever the row holds ('F', 'L', 'E' or 'T') whenever the rule
//     decides them: a row whose charged lines are removed becomes 'T', a refusal or a payer chosen by
//     hand becomes 'L' with the line as payer; 'F' is written only over null or 'T', so an
//     authorisation 'L' or 'E' is never taken back;
//   - each write is one conditional UPDATE that changes only a row whose authorisation or payer would
//     change, so runs on several workstations at once write a decision once and never stamp it again;
//   - every clock it reads is the database server's, the Saturday test included.
//
// Answer: true when at least one damage line is charged 'T' or 'L'. Without such lines the receipt is
// free ('T'); with them: Saturday rule on and a Saturday, the line pays ('L'); Saturday rule on
// otherwise without an hour limit, not authorised ('F'); without the Saturday rule and without an hour
// limit, 'L' when the franchise is set and the user's total does not exceed it, else 'F'; with an hour
// limit, 'L' once the server's clock is past today at that hour, else 'F'. An hour limit that is not a
// time of day is a failure for the caller (std::runtime_error).
bool AutorizacaoAutomaticaPreCad(db::Connection& c, qint64 precadId);
// The same, at the given moment of the server's clock (what the first reads from the server).
bool AutorizacaoAutomaticaPreCad(db::Connection& c, qint64 precadId, const QDateTime& agoraServidor);

// The same rule for several pre-registrations, as the list decides the rows of one refresh: their inputs
// read in one statement, the decisions taken in the order given, and only the writes that would change a
// row as read, all in one transaction (none when nothing changes, so a refresh that finds every decision
// in place takes no write lock). A line whose hour limit is no time of day stops the run at that row: the
// rows before it are decided and written, that row and the ones after it are not.
struct AutorizacoesAutomaticas {
    QHash<qint64, bool> cobrado;   // each decided row's answer (see above), by PRECAD_ID
    qint64 falhaEm = 0;            // the row that stopped the run; 0 when none did
    std::string falha;             // what stopped it
};
AutorizacoesAutomaticas AutorizacoesAutomaticasPreCad(db::Connection& c, const QList<qint64>& ids, const QDateTime& agoraServidor);

// The material total of the lines charged to the user ('T'); 0 when none or not above 0.
double ValorItensUsuario(db::Connection& c, qint64 precadId);
// The writes of the rule (see above).
void AutorizaPreCad(db::Connection& c, qint64 precadId);                                        // 'T'
void LiberaPreCadPagador(db::Connection& c, qint64 precadId, const QDateTime& agoraServidor);   // 'L', the line pays
void DesautorizaPreCad(db::Connection& c, qint64 precadId);                                                    // 'F', over null or 'T'

}  // namespace qv
