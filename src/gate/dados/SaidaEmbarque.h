#pragma once

// The shipment-of-empties releases (activity 12): the shipment release and its express twin, which
// registers the truck's pre-registration itself. What their checks read beyond the common release
// reads of Liberacoes.h (the visit's row on the shipment schedule, the booking, the trucks the
// schedule expects), and their one save.
//
// The save is one transaction (gravaLiberacaoEmbarque): what it must know read in one statement, the
// driver, the booking line (a used-up balance refuses the whole save), the "SEB" row, the visit's
// instructions completed, the schedule rows removed, the truck's pre-registration closed (and, on the
// express release, a completed pre-registration recorded), the log rows, and last the visit itself,
// written once as the screen loaded it (closed or corrected, with its gate-out stamp, the express
// pre-registration and its interchange number, drawn just before when it has none).
//
//     Gravacao(this)
//         .grava([&](db::Connection& c) { g = dados::gravaLiberacaoEmbarque(c, lib); })

#include "gate/dados/Liberacoes.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace qv::dados {

// The routine and screen names of the shipment releases' log rows.
inline const QString kRotinaEmbarqueVazios = QStringLiteral("Embarque Vazios - Talvik");
inline const QString kRotinaScheduleDaLiberacao = QStringLiteral("Schedule - Talvik");
inline const QString kTelaEmbarqueVazios = QStringLiteral("Embarque Vazios");

// ---------------------------------------------------------------------------------------------------
// Reads of the checks

// The visit's row on the shipment-of-empties schedule, with the ship, terminal and port of its
// schedule (required) and its booking (optional). Texts trimmed.
struct EscalaDaVisita {
    QString navCode, viagem, termCode, portCode, lacrePorta;
    std::optional<qint64> bkgId;
    QString bkgNumero;
};
std::optional<EscalaDaVisita> escalaDaVisita(db::Connection& c, qint64 crunId);

// A booking by number (as the screen cleaned it), with its ship, discharge port and line (required
// rows: a booking without one of them is not found).
struct BookingDaLiberacao {
    qint64 bkgId = 0;
    std::optional<int> tipo;     // BKG_TIPO; 2 is the shipment of empties
    qint64 armId = 0;
    std::optional<QString> viagem;   // VIAGEM, trimmed; none when null
    qint64 portIdDescarga = 0;   // PORT_ID_DESC_OUT
    QString navCode, portCode, armNome, armCode;
};
std::optional<BookingDaLiberacao> bookingDaLiberacao(db::Connection& c, const QString& numero);

// The truck the shipment schedule of a ship and voyage expects under a plate: the driver's CPF and the
// carrier's company number (trimmed; empty when null).
struct CaminhaoDaEscala {
    QString cpf, cnpj;
};
std::optional<CaminhaoDaEscala> caminhaoDaEscala(db::Connection& c, qint64 navId, const QString& viagem, const QString& placa);
// The code of the carrier with that company number (dots, dashes, slashes and apostrophes removed
// before comparing); empty when none.
QString transportadoraDoCnpj(db::Connection& c, const QString& cnpj);
// The service-request number of the shipment schedule of the ship, voyage, port and line; empty when
// none.
QString solicitacaoDaEscala(db::Connection& c, qint64 navId, const QString& viagem, qint64 portId, qint64 armId);

// ---------------------------------------------------------------------------------------------------
// The save

struct LiberacaoEmbarque : LiberacaoDaTela {
    bool express = false;          // the express release: its pre-registration, its texts, CRUN_RG_OUT
    qint64 navId = 0;
    QString viagem;
    QString solicitacao;           // the service request (SOLIC_SERV_OUT); empty: null
    qint64 armIdDaUnidade = 0;     // the unit's line as the screen holds it: the handling value's line (0: armId)
    qint64 armIdEscolhido = 0;     // the line chosen in the line pair: the transport value's line (0: armId)
    qint64 depotId = 0;            // the visit's depot (the express pre-registration's)
};

struct LiberacaoEmbarqueGravada {
    qint64 crunId = 0;
    bool express = false;
    bool nova = false;              // a new release (else a correction)
    std::optional<int> saldo;       // the booking line's new balance; nullopt when no line moved
    qint64 precadId = 0;            // the truck's pre-registration used and closed (0 none)
    qint64 precadExpress = 0;       // the express pre-registration recorded (0 none)
    int intercambio = 0;            // the visit's gate-out number (kept, or drawn by the save)
};

// Every write of the save inside the caller's transaction (see the top of this file). The visit must be
// in the state the screen loaded (open for a new release, released by a shipment for a correction):
// otherwise Recusa kVisitaNaoEstaMaisAberta. A used-up booking line: Recusa kSaldoBooking.
LiberacaoEmbarqueGravada gravaLiberacaoEmbarque(db::Connection& c, const LiberacaoEmbarque& l);
// The gate-out interchange number the save gave the visit: its own when it had one (on the shipment
// release a 0 counts as none), otherwise the counter's next, drawn just before the visit's one write,
// last in the save.
int numeraLiberacaoEmbarque(db::Connection& c, LiberacaoEmbarqueGravada& g);
// The whole save in one transaction of its own.
LiberacaoEmbarqueGravada salvaLiberacaoEmbarque(db::Connection& c, const LiberacaoEmbarque& l);

}  // namespace qv::dados
