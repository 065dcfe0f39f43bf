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
// authorisation screen runs it after its save, in the save's transaction. So:
//   - in the list's periodic run (SobreAutorizacao::Preserva) an authorisation already given ('L' or
//     'E', by hand or by an earlier run) is never touched: the rule writes only over a row without
//     authorisation (null), a free receipt ('T') or a refusal ('F'), and each write is one conditional
//     UPDATE, so runs on several workstations at once change a row once and never stamp it again;
//   - after the clerk's save (SobreAutorizacao::Decide) the line's rules have the last word on the
//     authorisation just given: nothing charged 'T' or 'L' makes it free ('T', the payer as saved), the
//     rules that make the line pay make it 'L' with the line as payer, and a refusal leaves the clerk's
//     'L' or 'E' (a refusal writes 'F' only over null or 'T');
//   - every clock it reads is the database server's, the Saturday test included.
//
// Answer: true when at least one damage line is charged 'T' or 'L'. Without such lines the receipt is
// free ('T'); with them: Saturday rule on and a Saturday, the line pays ('L'); Saturday rule on
// otherwise without an hour limit, not authorised ('F'); without the Saturday rule and without an hour
// limit, 'L' when the franchise is set and the user's total does not exceed it, else 'F'; with an hour
// limit, 'L' once the server's clock is past today at that hour, else 'F'. An hour limit that is not a
// time of day is a failure for the caller (std::runtime_error).
enum class SobreAutorizacao {
    Preserva,   // the list's periodic run: an authorisation given stays
    Decide,     // right after the clerk's save: 'T' and 'L' are written over 'L' and 'E' too
};
bool AutorizacaoAutomaticaPreCad(db::Connection& c, qint64 precadId, SobreAutorizacao modo = SobreAutorizacao::Preserva);
// The same, at the given moment of the server's clock (what the first reads from the server).
bool AutorizacaoAutomaticaPreCad(db::Connection& c, qint64 precadId, const QDateTime& agoraServidor,
                                 SobreAutorizacao modo = SobreAutorizacao::Preserva);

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
AutorizacoesAutomaticas AutorizacoesAutomaticasPreCad(db::Connection& c, const QList<qint64>& ids, const QDateTime& agoraServidor,
                                                      SobreAutorizacao modo = SobreAutorizacao::Preserva);

// The material total of the lines charged to the user ('T'); 0 when none or not above 0.
double ValorItensUsuario(db::Connection& c, qint64 precadId);
// The writes of the rule; with Preserva each only over a row not yet authorised (see above).
void AutorizaPreCad(db::Connection& c, qint64 precadId, SobreAutorizacao modo = SobreAutorizacao::Preserva);   // 'T'
void LiberaPreCadPagador(db::Connection& c, qint64 precadId, const QDateTime& agoraServidor,
                         SobreAutorizacao modo = SobreAutorizacao::Preserva);                                   // 'L', the line pays
void DesautorizaPreCad(db::Connection& c, qint64 precadId);                                                    // 'F', over null or 'T'

}  // namespace qv
