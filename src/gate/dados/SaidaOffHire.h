#pragma once

// The off-hire release (a unit a shipping line holds on lease handed back to its leasing company,
// activity 13): what its booking check reads (the booking with its line), and its save, one transaction from the driver to the log row, with the gate-out interchange
// number drawn last.
//
//     Gravacao(this)
//         .grava([&](db::Connection& c) { g = dados::gravaLiberacaoOffHire(c, liberacao); })
//         .aoFim([&](db::Connection& c) { g.intercambio = dados::numeraLiberacaoOffHire(c, g); })

#include "gate/dados/Liberacoes.h"
#include "platform/db/Connection.h"

#include <QList>
#include <QString>

#include <optional>

namespace qv::dados {

// The kind of release pre-registration (PRECAD_TIPO) an off-hire truck holds.
inline const QString kPreCadOffHire = QStringLiteral("OFF");

// ---------------------------------------------------------------------------------------------------
// The booking

// The first booking of the number (any kind), its line a registered row; nullopt when none. Texts trimmed.
struct BookingDoOffHire {
    qint64 bkgId = 0;
    qint64 armId = 0;
    std::optional<qint64> armLibBooking;   // ARM_LIB_BOOKING of the booking's line
    QString armCode, armNome;
};
std::optional<BookingDoOffHire> bookingDoOffHire(db::Connection& c, const QString& numero);

// (The depots of its quantity lines: depositosDoBooking of SaidaExportacao.h.)

// ---------------------------------------------------------------------------------------------------
// The save

// What the off-hire screen hands its save, besides what every release hands (`bkgId` the booking the
// booking check accepted for the number the box shows; `armId` the line the unit leaves under).
struct LiberacaoOffHire : LiberacaoDaTela {
    qint64 leasId = 0;      // the lessor that takes the unit back (LEAS_ID_OUT)
    QString solicitacao;    // SOLIC_SERV_OUT
};

struct OffHireLiberada {
    qint64 crunId = 0;
    bool nova = false;             // a first release (else a correction)
    qint64 precadId = 0;           // the pre-registration recorded on the visit (0: none)
    std::optional<int> saldo;      // the booking line's new balance when a line moved
    std::optional<int> intercambioDaVisita;
    int intercambio = 0;           // set by numeraLiberacaoOffHire / salvaLiberacaoOffHire
};

// The writes of an off-hire release, inside the caller's transaction. First the checks again, on the
// rows as they stand now: the visit must still be the newest of the number (else Recusa
// kVisitaNaoEstaMaisAberta), a new release's unit not a lessor's own, and the booking (when one) still
// of the unit's line. Then: the driver; the visit closed with activity 13 (a new release only while it
// is still open, a correction only while it is still this screen's release: otherwise Recusa
// kVisitaNaoEstaMaisAberta); for a new release the booking line (a used-up balance refuses the whole
// save with kSaldoBooking); the pre-registration closed; the gate-out stamp, the "SOF" integration row,
// the visit's instructions completed, and the log row. A new release whose screen holds no
// pre-registration takes the plate's oldest open "OFF" one.
OffHireLiberada gravaLiberacaoOffHire(db::Connection& c, const LiberacaoOffHire& l);

// The gate-out interchange number, last in the transaction: kept when the visit has one.
int numeraLiberacaoOffHire(db::Connection& c, const OffHireLiberada& g);

// The whole save in one transaction of its own (tests and benchmarks).
OffHireLiberada salvaLiberacaoOffHire(db::Connection& c, const LiberacaoOffHire& l);

}  // namespace qv::dados
