#pragma once

// The sub-leasing release (a unit handed to a lessee who takes it on sub-lease, activity 18): what its
// document check reads (the LEN/booking document, the line a document prefix stands for, the booking's
// line for the unit's type) and its save, one transaction from the driver to the log row, with the
// gate-out interchange number drawn last.
//
//     Gravacao(this)
//         .grava([&](db::Connection& c) { g = dados::gravaLiberacaoSubLeasing(c, liberacao); })
//         .aoFim([&](db::Connection& c) { g.intercambio = dados::numeraLiberacaoSubLeasing(c, g); })

#include "gate/dados/Liberacoes.h"
#include "platform/db/Connection.h"

#include <QString>

#include <optional>

namespace qv::dados {

// The kind of release pre-registration (PRECAD_TIPO) a sub-leasing truck holds.
inline const QString kPreCadSubLeasing = QStringLiteral("SUL");

// The lines whose booking numbers begin with a code of the prefix table when their ARM_LIB_BOOKING is 1.
bool linhaComPrefixoDeBooking(qint64 armId);

// ---------------------------------------------------------------------------------------------------
// The document

// The messages of the document check, which the save repeats inside its transaction.
inline const QString kDocLenNaoCadastrado = QStringLiteral("Nº do Doc.LEN/BKG não Cadastrado !");
inline const QString kTipoNaoConfereDocumento = QStringLiteral("Tipo do Container não confere com o Doc.LEN/BKG !");
inline const QString kDocumentoZerado = QStringLiteral("Qtd de Containers do Doc.LEN/BKG ZERADA !");

// The booking a LEN/booking number names (the first by id); 0 when none. No filter on the booking's
// line, kind, situation or depot.
qint64 bookingDoDocumento(db::Connection& c, const QString& numero);

// The document check's test of the booking for a new release: nullopt when it passes, otherwise the
// refusal (no line for the type, or a balance of exactly 0; a negative or null balance passes here and
// the save's take refuses it).
std::optional<QString> recusaDoDocumento(db::Connection& c, qint64 bkgId, qint64 typeId);

// ---------------------------------------------------------------------------------------------------
// The save

struct LiberacaoSubLeasing : LiberacaoDaTela {
    // `armId` is the line whose handling bands price the release (the unit's line, or the line its
    // document's prefix stands for); the visit leaves with its own gate-in line all the same.
    qint64 leasId = 0;     // the lessee (LEAS_ID_OUT)
    QString documento;     // the LEN/booking document (CRUN_DOC_OUT); `bkgId` its booking when accepted
    QString solicitacao;   // SOLIC_SERV_OUT
    qint64 agId = 0;       // the export appointment of the truck's pre-registration (0: none)
};

struct SubLeasingLiberada {
    qint64 crunId = 0;
    bool nova = false;           // a first release (else a correction)
    qint64 precadId = 0;         // the pre-registration recorded on the visit (0: none)
    qint64 agId = 0;             // the appointment counted (0: none)
    std::optional<int> saldo;    // the booking line's new balance when a line moved
    std::optional<int> intercambioDaVisita;
    int intercambio = 0;         // set by numeraLiberacaoSubLeasing / salvaLiberacaoSubLeasing
};

// The writes of a sub-leasing release, inside the caller's transaction. First what the screen's checks
// saw is checked again: the visit is still the newest of the number shown, and for a new release the
// document's booking still bears that number and still has a line for the type (Recusa with the
// check's message). Then: the driver; the visit closed with activity 18 (a new release
// only while it is still open, a correction only while it is still this screen's release: otherwise
// Recusa kVisitaNaoEstaMaisAberta), its handling value on a new release; the booking line moved on a
// new release (a balance not above 0, null included, refuses the whole save with kSaldoBooking); the pre-registration closed and, when this closed
// it, its appointment counted; the gate-out stamp, the "SLE" integration row, the visit's instructions
// and the log row. A new release whose screen holds no pre-registration takes the plate's oldest open
// "SUL" one, with its own appointment.
SubLeasingLiberada gravaLiberacaoSubLeasing(db::Connection& c, const LiberacaoSubLeasing& l);

// The gate-out interchange number, last in the transaction: a visit without one draws the next.
int numeraLiberacaoSubLeasing(db::Connection& c, const SubLeasingLiberada& g);

// The whole save in one transaction of its own (tests and benchmarks).
SubLeasingLiberada salvaLiberacaoSubLeasing(db::Connection& c, const LiberacaoSubLeasing& l);

}  // namespace qv::dados
