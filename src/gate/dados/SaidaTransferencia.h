#pragma once

// The road-transfer release (an empty handed to a truck that takes it by road to another terminal,
// activity 14): what its document check and correction read (the transfer document, a booking with
// its line for the unit's type; the visit's completed instruction), and its save, one transaction from
// the driver to the log row, with the gate-out interchange number drawn last.
//
//     Gravacao(this)
//         .grava([&](db::Connection& c) { g = dados::gravaLiberacaoTransferencia(c, liberacao); })
//         .aoFim([&](db::Connection& c) { g.intercambio = dados::numeraLiberacaoTransferencia(c, g); })

#include "gate/dados/Liberacoes.h"
#include "platform/db/Connection.h"

#include <QString>

#include <optional>

namespace qv::dados {

// The kind of release pre-registration (PRECAD_TIPO) a road-transfer truck holds.
inline const QString kPreCadTransferenciaSaida = QStringLiteral("TRA");

// ---------------------------------------------------------------------------------------------------
// The transfer document

// The booking a transfer document number names (the first one, its line a registered row); nullopt
// when none. The booking's kind, situation and cancel flag do not matter here.
struct DocumentoDeTransferencia {
    qint64 bkgId = 0;
    qint64 armId = 0;
    QString armNome;   // trimmed
};
std::optional<DocumentoDeTransferencia> documentoDeTransferencia(db::Connection& c, const QString& numero);

// The booking's line for a container type: nullopt when the booking has none for the type; otherwise
// its balance (BKGCNTR_QTDSALDO; nullopt inside when the column is null).
struct LinhaDoDocumento {
    std::optional<int> saldo;
};
std::optional<LinhaDoDocumento> linhaDoDocumento(db::Connection& c, qint64 bkgId, qint64 typeId);

// The visit's completed instruction (the first), shown again when a release is loaded for correction.
std::optional<qint64> instrucaoConcluidaDaVisita(db::Connection& c, qint64 crunId);

// ---------------------------------------------------------------------------------------------------
// The save

// What the road-transfer screen hands its save, besides what every release hands. `precadId` and
// `agId` belong together: the appointment is the one of the pre-registration the screen holds.
struct LiberacaoTransferencia : LiberacaoDaTela {
    QString documento;     // the transfer document (CRUN_DOC_OUT); `bkgId` its booking when accepted
    QString lacreVent;     // LACRE_VENT
    QString solicitacao;   // SOLIC_SERV_OUT
    qint64 agId = 0;       // the export appointment of the truck's pre-registration (0: none)
};

struct TransferenciaLiberada {
    qint64 crunId = 0;
    bool nova = false;           // a first release (else a correction)
    qint64 precadId = 0;         // the pre-registration recorded on the visit (0: none)
    qint64 agId = 0;             // the appointment counted (0: none)
    std::optional<int> saldo;    // the booking line's new balance when a line moved
    std::optional<int> intercambioDaVisita;   // the visit's number as the release found it (null: one is drawn; 0 stays)
    int intercambio = 0;         // set by numeraLiberacaoTransferencia / salvaLiberacaoTransferencia
};

// The writes of a road-transfer release, inside the caller's transaction, in this order: the driver;
// the visit closed with activity 14 and the release's columns (a new release only while the visit is
// still open, a correction only while it is still this screen's release: otherwise Recusa
// kVisitaNaoEstaMaisAberta); for a new release the document's booking line (a used-up balance refuses
// the whole save with kSaldoBooking); the pre-registration closed and, when this closed it, its
// appointment's balance moved; the gate-out stamp, the "STR" integration row, the visit's
// instructions completed, and the log row. A new release whose screen holds no pre-registration takes
// the plate's oldest open "TRA" one, with its own appointment.
TransferenciaLiberada gravaLiberacaoTransferencia(db::Connection& c, const LiberacaoTransferencia& l);

// The gate-out interchange number, last in the transaction: a visit without one draws the next; one
// it already has (0 included) stays.
int numeraLiberacaoTransferencia(db::Connection& c, const TransferenciaLiberada& g);

// The whole save in one transaction of its own (tests and benchmarks).
TransferenciaLiberada salvaLiberacaoTransferencia(db::Connection& c, const LiberacaoTransferencia& l);

}  // namespace qv::dados
