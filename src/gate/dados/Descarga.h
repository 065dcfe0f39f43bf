#pragma once

// The discharge gate-in (empties discharged from a ship, activity 1): what its container check reads of
// the ship's discharge list and of the truck's receipt pre-registration, and its save, one transaction
// from the driver to the instruction link.

#include "gate/dados/Entradas.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// The unit's first row on a discharge list (SCHE_CNTR of a SCHEDULE), with the codes the screen shows.
struct LinhaDescarga {
    qint64 scntrId = 0;
    // Trimmed; nullopt when null (a blank value is one, and is written into its box).
    std::optional<QString> armCode, portCode, navCode, termCode;
    std::optional<QString> viagem, observacao;      // SCHE_VIAGEM, SCHE_OBS
    QString solicitacao;                            // SCHE_SOLSERV (trimmed)
};
std::optional<LinhaDescarga> linhaDescargaDoContainer(db::Connection& c, qint64 cntrId);
// The unit's row on the discharge list of a line, ship and voyage (a visit loaded for correction); 0
// when there is none.
qint64 linhaDescargaDaVisita(db::Connection& c, qint64 cntrId, qint64 armId, qint64 navId, const QString& viagem);

// The unit's newest open receipt pre-registration of the discharge kind (PRECAD_TIPO 3).
struct PreCadastroDescarga {
    qint64 precadId = 0;
    // Trimmed; nullopt when null (a blank plate or CPF is one). PRECAD_RG is the CPF.
    std::optional<QString> transpCode, placa, cpf, depotCode;
    QString status, recusa;   // trimmed
};
std::optional<PreCadastroDescarga> preCadastroDescarga(db::Connection& c, const QString& numero);

// Everything the discharge save writes, taken from the screen before the transaction.
struct Descarga : EntradaDaTela {
    qint64 scntrId = 0;        // the unit's discharge-list row the check found; 0 for none
    qint64 termId = 0, navId = 0, portId = 0;
    QString viagem;
};

// The pre-registration is the one the new visit used; the number is set by numeraDescarga.
struct DescargaGravada : EntradaGravada {};

// The writes of a discharge save, inside the caller's transaction, in this order: the driver, the unit's
// register row (and its log row), the visit (new, or the open one of activity 1 corrected; see
// gravaEntrada for the refusals) with its gate-in stamp, its "DES" integration row and its log row, the
// unit taken off the discharge lists (with a log row), for a new visit the pre-registration's estimate
// copied and the pre-registration closed, and the unit's open instruction linked (with a log row). The
// handling value is priced for a new visit only. A new visit draws its interchange number as it is
// inserted; a corrected one without a number gets it from numeraDescarga, last (Gravacao::aoFim).
DescargaGravada gravaDescarga(db::Connection& c, const Descarga& d);

// The interchange number of the visit gravaDescarga wrote (the one it has, or the next one of the
// counter for a corrected visit without one), set in `g.intercambio`: last in the transaction
// (Gravacao::aoFim).
int numeraDescarga(db::Connection& c, DescargaGravada& g);

// The whole save in one transaction of its own: gravaDescarga, then the interchange number.
DescargaGravada salvaDescarga(db::Connection& c, const Descarga& d);

}  // namespace qv::dados
