#pragma once

// The import-return gate-in (an importer's empty brought back after unloading, activity 3): what its
// container and truck checks read of the truck's receipt pre-registration (kind 0), and its save, one
// transaction from the driver to the "TGI" integration row.
//
// The save never trusts the pre-registration the screen found: it reads the truck's open one again for
// the plate and the unit inside its transaction and refuses it there for the same reasons the truck
// check does (no receipt authorisation, a refused return, an unfinished pre-gate survey, an entry dated
// before it). So a visit never links, copies or closes another unit's pre-registration.

#include "gate/dados/Devolucao.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace qv::dados {

// The kind of receipt pre-registration of an import return (PRECAD_TIPO).
inline constexpr int kPreCadImportacao = 0;

// The plate of the unit's open import-return pre-registration (the newest); empty when none or without
// a plate.
QString placaPreCadastroImportacao(db::Connection& c, const QString& numero);

// The truck's open import-return pre-registration for the plate and the unit (the newest), with what the
// truck check tests and shows. One whose carrier, ship, importer, type, port, line or depot is not
// registered is not found.
struct PreCadastroImportacao : CodigosDoPreCadastro {
    qint64 precadId = 0;
    SituacaoPreCadastro situacao;
    bool autorizacaoNula = true;
    QString marca;                // PRECAD_MARCA, trimmed
    bool offHire = false;         // PRECAD_OFF_HIRE 'T'
    std::optional<QString> motorista, cpf;   // PRECAD_MOTOR, PRECAD_RG (trimmed; nullopt when null)
    std::optional<QString> bl, viagem;       // PRECAD_BL as stored, VIAGEM trimmed; nullopt when null
    QDateTime overData;           // OVER_DATA, invalid when null
    QDateTime data;               // PRECAD_DATA, invalid when null
    QString portCode;             // trimmed, like the other codes
};
std::optional<PreCadastroImportacao> preCadastroImportacao(db::Connection& c, const QString& placa, const QString& numero);

// Everything the import-return save writes, taken from the screen before the transaction.
struct DevolucaoImportacao : DevolucaoDaTela {
    qint64 portId = 0;
    QString bl;                   // the bill of lading; empty for none
    QString marca;                // the import modality, "PA" or "PO"; empty for none
    QDateTime overData;           // the pre-registration's overdue date; invalid leaves the visit's
};

// The pre-registration is the one linked to the visit; the number is set by numeraDevolucaoImportacao.
struct DevolucaoImportacaoGravada : EntradaGravada {
    bool offHire = false;         // the new visit came in off-hire ("OF")
};

// The writes of an import-return save, inside the caller's transaction, in this order: the driver, the
// unit's register row (and its log row), the visit (new, or the open one of activity 3 corrected; see
// gravaEntrada for the refusals) with its gate-in stamp and its "EIM" integration row, then, for the
// truck's pre-registration found again here (or, for a correction without one, the one the visit
// already names), the receipt authorisation linked to the visit (CNTR_AUTOR_REC), the survey and
// estimate copied and the pre-registration closed while it is open; the visit's log row, the unit's
// open instruction linked (with a log row), the off-hire status "OF" of a new visit whose
// pre-registration says so (with a log row), and the "TGI" integration row. The handling value is
// priced for a new visit only. A refused pre-registration is a Recusa, with nothing written.
DevolucaoImportacaoGravada gravaDevolucaoImportacao(db::Connection& c, const DevolucaoImportacao& d);

// The visit's interchange number (the one it has, or the counter's next for a corrected visit without
// one), set in `g.intercambio`: last in the transaction (Gravacao::aoFim).
int numeraDevolucaoImportacao(db::Connection& c, DevolucaoImportacaoGravada& g);

// The whole save in one transaction of its own: gravaDevolucaoImportacao, then the interchange number.
DevolucaoImportacaoGravada salvaDevolucaoImportacao(db::Connection& c, const DevolucaoImportacao& d);

}  // namespace qv::dados
