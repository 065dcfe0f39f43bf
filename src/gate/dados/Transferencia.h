#pragma once

// The road-transfer gate-in (an empty brought by road from another terminal, activity 4): what its
// document and truck checks read (the transfer document: a booking, or an off-hire authorisation that
// lists the unit; the truck's road-transfer receipt pre-registration, kind 4), and its save, one
// transaction from the driver to the instruction link.
//
// The save never trusts an id the screen found earlier: the document is resolved again from the
// document text and the unit saved, and the pre-registration is read again for the number, inside the
// transaction. So a visit never takes another unit's booking, off-hire authorisation or pre-estimate.

#include "gate/dados/Entradas.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// The kind of receipt pre-registration of a road transfer (PRECAD_TIPO).
inline constexpr int kPreCadTransferencia = 4;
// The terminal every road-transfer visit records (TERM_ID_IN): the screen has no terminal field.
inline constexpr int kTerminalTransferencia = 25;

inline const QString kDocumentoNaoCadastrado = QStringLiteral("Nº do Documento não Cadastrado !");
inline const QString kContainerForaDaReserva = QStringLiteral("Container não Relacionado na Reserva !");

// The transfer document: the booking with that number (of a registered line), or else the off-hire
// authorisation with that document number.
struct DocumentoTransferencia {
    qint64 bkgId = 0;        // BOOKING.BKG_ID; 0 when the document is not a booking
    qint64 offHireId = 0;    // OFFHIRE.OFFHIRE_ID; 0 when it is a booking or nothing
};
// What a cleaned document number names; nullopt when it is neither a booking nor an off-hire document.
std::optional<DocumentoTransferencia> documentoTransferencia(db::Connection& c, const QString& documento);
// Whether the off-hire authorisation lists the unit (OFFHIRE_CNTR).
bool offHireListaUnidade(db::Connection& c, qint64 offHireId, qint64 cntrId);

// The truck's open road-transfer pre-registration for the plate and the unit (the first found), with
// what the truck check shows and tests.
struct PreCadastroTransferencia : PreCadastroDeRecebimento {
    QString armCode, transpCode, depotCode;   // trimmed
};
std::optional<PreCadastroTransferencia> preCadastroTransferencia(db::Connection& c, const QString& placa, const QString& numero);
// The plate (trimmed) of the unit's first open road-transfer pre-registration; nullopt when there is
// none or its plate is null (a blank plate is one).
std::optional<QString> placaPreCadastroTransferencia(db::Connection& c, const QString& numero);

// Everything the road-transfer save writes, taken from the screen before the transaction.
struct Transferencia : EntradaDaTela {
    qint64 precadIdTela = 0;   // the pre-registration the truck check accepted for this unit and plate; 0 none
    QString documento;         // the transfer document as cleaned on the screen; empty for none
};

struct TransferenciaGravada {
    qint64 crunId = 0;
    qint64 cntrId = 0;
    qint64 precadId = 0;       // the pre-registration whose estimate was copied and which was closed; 0 none
    qint64 bkgId = 0;          // the booking recorded on the visit; 0 none
    qint64 offHireId = 0;      // the off-hire authorisation recorded on the visit; 0 none
    bool incluida = false;     // a new visit (else the open one was corrected)
    int intercambio = 0;       // set by numeraEntrada / salvaTransferencia
};

// The writes of a road-transfer save, inside the caller's transaction, in this order: the driver, the
// unit's register row (and its log row), the document resolved again for that unit (a document that no
// longer qualifies is refused with the check's words), the visit (new, or the open one of activity 4
// corrected; see gravaEntrada for the refusals) with TERM_ID_IN 25, its gate-in stamp, its "ETR"
// integration row and its log row, the unit marked arrived on the off-hire authorisation (with a log
// row), the pre-registration's estimate copied and the pre-registration closed, and the unit's open
// instruction linked (with a log row). For a new visit the pre-registration is the unit's open one of
// kind 4 and the handling value is priced; for a correction the pre-registration is the one the truck
// check accepted, used only while it is still open and names the unit. A new visit draws its
// interchange number as it is inserted; a corrected one without a number gets it from numeraEntrada,
// last (Gravacao::aoFim).
TransferenciaGravada gravaTransferencia(db::Connection& c, const Transferencia& t);

// The whole save in one transaction of its own: gravaTransferencia, then the interchange number.
TransferenciaGravada salvaTransferencia(db::Connection& c, const Transferencia& t);

}  // namespace qv::dados
