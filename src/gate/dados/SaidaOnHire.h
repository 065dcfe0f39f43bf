#pragma once

// The on-hire release (a lessor's unit handed over to a shipping line against the lessor's on-hire
// reservation, activity 15): what its reservation check reads and tests, and its save, one transaction
// from the checks repeated to the log row, with the gate-out interchange number drawn last. The
// reservation's own tables (attached units, quantities per type) are never written here.

#include "gate/dados/Liberacoes.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qv::dados {

// The kind of release pre-registration (PRECAD_TIPO) an on-hire truck holds.
inline const QString kPreCadOnHire = QStringLiteral("ONH");

// The lessor of a reservation: its id, name and reservation days (ARM_ONHIRE_DIAS; nullopt when null).
struct LeasingDaReserva {
    qint64 leasId = 0;
    QString nome;
    std::optional<int> dias;
    QDate expira;   // the reservation's ONHIRE_EXPIRE (invalid when null)
};
std::optional<LeasingDaReserva> leasingDaReservaOnHire(db::Connection& c, qint64 onhireId);

// Whether the reservation may take the unit of visit `crunId` owned by `armIdDono` on `hoje`: empty when
// it may, else the refusal in the screen's words: "Reserva Pertence a Leasing (<name> !", "Reserva sem
// numero de Dias !", "Tempo da Reserva Esgotado (<days>) Dias", "Container não Relacionado na Reserva !",
// or "Reserva não Cadastrada !" when it no longer exists.
QString recusaDaReservaOnHire(db::Connection& c, qint64 onhireId, qint64 crunId, qint64 armIdDono, const QDate& hoje);

// What the on-hire screen hands its save, besides what every release hands (`armId` the receiving
// line chosen; `armIdDono` the unit's owner, the lessor, whose price bands give the handling value).
struct LiberacaoOnHire : LiberacaoDaTela {
    qint64 armIdDono = 0;
    qint64 onhireId = 0;        // the reservation the check accepted (ONHIRE_ID)
    QString bookingLinha;       // the receiving line's booking number, as typed (ONHIRE_BOOKING)
    QString solicitacao;        // SOLIC_SERV_OUT
    qint64 motoId = 0;          // the driver the CPF check found (0: none; the driver row is not written)
};

struct OnHireLiberada {
    qint64 crunId = 0;
    bool nova = false;
    qint64 precadId = 0;        // the pre-registration closed (0: none)
    double valorHandling = 0;   // CRUN_VL_OUT of a new release
    std::optional<int> intercambioDaVisita;
    int intercambio = 0;
};

// The writes of an on-hire release, inside the caller's transaction. First the checks again: the visit
// is still the newest of the number (else Recusa kVisitaNaoEstaMaisAberta); for a new release the
// reservation still takes the unit (recusaDaReservaOnHire, refused in its words). Then the visit closed
// with activity 15, the reservation, the receiving line and, for a new release, the handling value of
// the lessor's price bands (a new release only while still open, a correction only while still this
// screen's release); the truck's pre-registration closed (a new release takes the plate's first open
// "ONH" one, in place of the one the screen holds; a correction, and a new release whose plate has
// none open, the one the screen holds); the gate-out stamp, the "SON" integration row, the visit's instructions completed, and the
// log row.
OnHireLiberada gravaLiberacaoOnHire(db::Connection& c, const LiberacaoOnHire& l);
int numeraLiberacaoOnHire(db::Connection& c, const OnHireLiberada& g);
// The whole save in one transaction of its own (tests and benchmarks).
OnHireLiberada salvaLiberacaoOnHire(db::Connection& c, const LiberacaoOnHire& l);

}  // namespace qv::dados
