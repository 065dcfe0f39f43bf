#pragma once

// The leasing gate-ins: units a lessor delivers on hire (activity 5, "EON"), units a shipping line hands
// back to their lessor under an off-hire authorisation (activity 6, "EOF"), and rental equipment
// returned under a rental contract (activity 7, no integration row). What their checks read of the
// open visit, the authorisation, the contract and the truck's receipt pre-registration, and each
// movement's save: one transaction from the driver to the log rows, the interchange number drawn last.

#include "gate/dados/Entradas.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// The refusals the checks and the saves tell alike.
inline const QString kAutorizacaoNaoLocalizada = QStringLiteral("Autorização de Off-Hire não Localizado !");
inline const QString kAutorizacaoEsgotada = QStringLiteral("Tempo da Autorização de Off-Hire Esgotado !");
inline const QString kForaDaAutorizacao = QStringLiteral("Container não Relacionado na Autorização de Off-Hire !");
QString foraDoContrato(const QString& contrato);   // "Container não relacionado no Contrato (" + contrato + ")"

// ---------------------------------------------------------------------------------------------------
// Reads of the checks

// What an open leasing visit carries besides the common gate-in columns (entradaAberta).
struct LeasingDaVisita {
    QString leasCode;            // ARM_CODE of LEAS_ID_IN, trimmed
    QString armNome;             // Arm_Nome of ARM_ID, trimmed
    qint64 offhireId = 0;        // the visit's authorisation (0 when none or not found)
    QString offhireDoc;          // its OFFHIRE_DOC, trimmed
    QString criterio;            // OFFCNTR_CRITERIO of the authorisation line linked to the visit
    qint64 cttId = 0;            // CTT_ID_IN (0 when null)
    QString contrato;            // its CTT_CONTRATO, trimmed (empty when the contract is not found)
};
LeasingDaVisita leasingDaVisita(db::Connection& c, qint64 crunId);

// The authorisation reads (the authorisation by number, the unit's open expected line, the unit's line
// on an authorisation) and the marking of a received line are the leasing documents' own
// (planning/dados/Leasing.h).

// The truck's open receipt pre-registration for a plate and a unit, as the leasing gate-ins read it.
struct PreCadastroEntradaLeasing {
    qint64 precadId = 0;
    std::optional<qint64> typeId;
    QString motorista, cpf, transpCode, depotCode, armCode, bl, placa;   // trimmed
};
// Off-hire: kind 2, with carrier, type, depot and company registered; the first row.
std::optional<PreCadastroEntradaLeasing> preCadastroOffHire(db::Connection& c, const QString& placa, const QString& numero);
// Off-hire: the plate of the unit's first open kind-2 pre-registration ("" when none or no plate).
QString placaDoPreCadastroOffHire(db::Connection& c, const QString& numero);
// Rental return: every kind, with depot, carrier and driver registered (PRECAD_RG is the CPF).
QList<PreCadastroEntradaLeasing> preCadastrosLocacao(db::Connection& c, const QString& placa, const QString& numero);

// The rental equipment by number or reference: an 11-character text or one beginning with "TR" is a
// number, anything else a reference.
bool ehNumeroDeEquipamento(const QString& texto);
struct EquipamentoLocacao {
    qint64 cntrId = 0;
    QString numero;          // CNTR_NUMERO as stored
    qint64 typeId = 0;
    QString typeCode, typeDesc;   // trimmed
    QString tara;            // CNTR_TARA, trimmed
};
std::optional<EquipamentoLocacao> equipamentoLocacao(db::Connection& c, const QString& texto);
// The open visit of the equipment by number or reference (any activity).
std::optional<qint64> visitaAbertaDoEquipamento(db::Connection& c, const QString& texto, QString& numero);
// The number (trimmed) of the unit's latest contract (the highest CTT_ID of its items).
std::optional<QString> contratoMaisRecente(db::Connection& c, qint64 cntrId);
// A rental contract by its number (trimmed, upper case), with its client and company registered.
struct ContratoLocacao {
    qint64 cttId = 0;
    qint64 armId = 0;
    QString armNome;   // trimmed
};
std::optional<ContratoLocacao> contratoLocacao(db::Connection& c, const QString& numero);
bool contratoListaUnidade(db::Connection& c, qint64 cttId, qint64 cntrId);

// ---------------------------------------------------------------------------------------------------
// The saves

// The pre-registration is the one handed over; the number is set by numeraEntradaLeasing.
struct EntradaLeasingGravada : EntradaGravada {
    bool baixa = false;                       // off-hire: the authorisation's line was marked received
};

// On-hire: the line in ARM_ID (armId), the lessor in LEAS_ID_IN.
struct OnHire : EntradaDaTela {
    qint64 leasId = 0, termId = 0;
    QString marca;   // CRUN_MARCA_IN
};
// Writes, inside the caller's transaction: the driver, the unit's register row, the visit (new, or the
// open on-hire visit corrected; another activity is refused), its "EON" row, the unit's open instruction
// linked and the log rows. No EDI stamp, no handling value, no pre-registration.
EntradaLeasingGravada gravaOnHire(db::Connection& c, const OnHire& d);

// Off-hire: the lessor in ARM_ID (armId), the returning line in LEAS_ID_IN.
struct OffHire : EntradaDaTela {
    qint64 linhaId = 0;
    qint64 offhireId = 0;   // the authorisation the check accepted for this unit; 0 for none
    qint64 precadId = 0;    // the pre-registration the truck check accepted for this plate and unit; 0 for none
    QString marca;
};
// As gravaOnHire, activity 6 and "EOF", and in the same transaction: the authorisation read again (it
// must exist, lists the unit and, for a new visit, not have expired; else the check's refusal), its line
// marked with the visit ("Baixa" logged whenever the entry carries one), the visit's PRECAD_ID_IN from
// the truck check, and the truck's open kind-2 pre-registration for the plate and unit read again (the
// check's when none is open now): its estimate copied while it is open, and closed.
EntradaLeasingGravada gravaOffHire(db::Connection& c, const OffHire& d);

// Rental return: the contract's company in ARM_ID (armId).
struct DevolucaoLocacao : EntradaDaTela {
    qint64 cttId = 0;
    QString contrato;       // the contract's number as typed, for the refusal
    qint64 motoId = 0;      // the driver the screen found; 0: registered by CPF
    qint64 precadId = 0;    // the pre-registration the truck check accepted for this plate and unit
};
// Writes, inside the caller's transaction: the driver (when the screen found none), the unit's row, the
// unit's last closed visit marked returned from rental (whatever it left with), the visit (activity 7;
// the open visit the screen loaded is corrected whatever its activity) with its handling value and
// gate-in stamp, the contract item ended, the status rows "WS" (and "SP" for a reefer), the
// pre-registration linked, copied and closed, the open instruction and the log rows. A unit without a
// register row is refused.
EntradaLeasingGravada gravaDevolucaoLocacao(db::Connection& c, const DevolucaoLocacao& d);

// The visit's interchange number, last in the transaction (Gravacao::aoFim).
int numeraEntradaLeasing(db::Connection& c, EntradaLeasingGravada& g);

// Each whole save in one transaction of its own, the number drawn last.
EntradaLeasingGravada salvaOnHire(db::Connection& c, const OnHire& d);
EntradaLeasingGravada salvaOffHire(db::Connection& c, const OffHire& d);
EntradaLeasingGravada salvaDevolucaoLocacao(db::Connection& c, const DevolucaoLocacao& d);

}  // namespace qv::dados
