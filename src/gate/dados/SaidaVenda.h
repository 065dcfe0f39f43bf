#pragma once

// The sale release (a sold unit handed to its buyer, activity 16): what its reservation check reads (a
// leasing company's unit against its on-hire/sale reservation, a shipping line's unit against a sale
// booking of its line) and its save, one transaction from the driver to the pre-registration, with the
// gate-out interchange number drawn last.
//
//     Gravacao(this)
//         .grava([&](db::Connection& c) { g = dados::gravaLiberacaoVenda(c, liberacao); })
//         .aoFim([&](db::Connection& c) { g.intercambio = dados::numeraLiberacaoVenda(c, g); })

#include "gate/dados/Liberacoes.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qv::dados {

// The kind of release pre-registration (PRECAD_TIPO) a sale truck holds.
inline const QString kPreCadVenda = QStringLiteral("VEN");
// The structure status of a unit that may be sold.
inline const QString kStatusVenda = QStringLiteral("VD");


// ---------------------------------------------------------------------------------------------------
// The sale document

// What the reservation check decided about the document typed for the unit: the document's id when it
// was accepted (`id` > 0, nothing else set), or the refusal's message; `limpaTela` when the refusal
// clears the whole screen (a booking of another kind or of another line).
struct DocumentoDeVenda {
    qint64 id = 0;
    QString recusa;
    bool limpaTela = false;
    bool focoNaCaixa = false;   // the box takes the focus before the screen is cleared
    bool aceito() const { return id > 0 && recusa.isEmpty(); }
};

// A leasing company's unit (`leasId` its line) against an on-hire/sale reservation: the reservation
// with that number must belong to that leasing company, be no older (in whole days up to `hoje`) than
// the company's ARM_ONHIRE_DIAS, and have the unit's visit attached.
DocumentoDeVenda reservaDeVenda(db::Connection& c, const QString& numero, qint64 leasId, qint64 crunId, const QDate& hoje);
// A shipping line's unit (`armId` its line) against a booking: the booking with that number must be a
// sale booking (kind 3, or no kind) of that line.
DocumentoDeVenda bookingDeVenda(db::Connection& c, const QString& numero, qint64 armId);
// The text of a booking kind in the refusal "Reserva Cadastrada para <kind>"; "" for an unknown kind.
QString textoTipoBooking(int tipo);

// ---------------------------------------------------------------------------------------------------
// The save

struct LiberacaoVenda : LiberacaoDaTela {
    // `armId` is the unit's line (ARM_ID_OUT and the handling bands); `bkgId` the accepted sale booking
    // of a line's unit, `onhireId` the accepted reservation of a leasing company's unit.
    QString tipoProprietario;   // ARM_TYPE of the unit's line: "L" leasing company, "A" shipping line
    qint64 onhireId = 0;
    QString documento;          // the reservation number as shown (the balance message)
    qint64 clienteId = 0;       // the buyer
    QString solicitacao;        // SOLIC_SERV_OUT
};

struct VendaLiberada {
    qint64 crunId = 0;
    bool nova = false;
    qint64 precadId = 0;
    std::optional<int> saldo;    // the booking line's new balance when a line moved (a warning at 0 or less)
    std::optional<int> intercambioDaVisita;
    int intercambio = 0;         // set by numeraLiberacaoVenda / salvaLiberacaoVenda
};

// The writes of a sale release, inside the caller's transaction. First what the screen's checks saw is
// checked again: the visit is still the newest of the number shown and, for a new release, the accepted
// document still holds for the unit (Recusa with the check's message). Then: the driver; the visit
// closed with activity 16 (a new release only while still open, a correction only while still this
// screen's release: otherwise Recusa kVisitaNaoEstaMaisAberta), with its handling value on a new
// release; a shipping line's unit moves its sale booking's line for the type on a new release
// (kSaldoBooking when used up), a leasing company's unit moves no count; the gate-out stamp, the "SVD"
// integration row, the visit's instructions, the log row and the truck's pre-registration. A new
// release whose screen holds no pre-registration takes the plate's oldest open "VEN" one.
VendaLiberada gravaLiberacaoVenda(db::Connection& c, const LiberacaoVenda& l);

int numeraLiberacaoVenda(db::Connection& c, const VendaLiberada& g);

// The whole save in one transaction of its own (tests and benchmarks).
VendaLiberada salvaLiberacaoVenda(db::Connection& c, const LiberacaoVenda& l);

}  // namespace qv::dados
