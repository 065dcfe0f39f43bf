#pragma once

// What the papers of a release pre-registration read: the loading-request tickets (dry and reefer, on
// the Windows printer and as text on the printer port) and the refusal receipt. Read only.
//
// One read gives the pre-registration with every register the papers print, each joined as an outer
// join and marked present or not, so that each paper decides for itself which of them it cannot go
// without.

#include "gate/dados/Recibos.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qv::dados {

// A pre-registration and its registers. Texts as stored (blanks kept); nullopt for null.
struct TicketPreCadastro {
    qint64 id = 0;                          // PRECAD_ID
    std::optional<qint64> depotId;          // DEPOT_ID
    TextoOpcional tipo;                     // PRECAD_TIPO (null: no kind)
    QDateTime data;                         // PRECAD_DATA (invalid when null)
    TextoOpcional payload;                  // PRECAD_PAYLOAD as text ("27500", "1234,5")
    TextoOpcional probe, genset;            // PRECAD_PROBE, PRECAD_GENSET
    TextoOpcional obs;                      // PRECAD_OBS
    std::optional<qint64> onhireId;         // ONHIRE_ID
    TextoOpcional placa, carreta;           // PRECAD_PLACA, PRECAD_CARRETA
    TextoOpcional motorista, cpf;           // PRECAD_MOTOR, PRECAD_RG
    TextoOpcional recusaMotivo;             // PRECAD_RECUSA_MOTIVO

    // The booking (BKG_ID)
    bool booking = false;
    std::optional<qint64> bkgId;            // BKG_ID of the booking (when its row exists)
    TextoOpcional bkgNumero, viagem, bkgObs, testado, carga;   // BKG_NUMERO, VIAGEM, BKG_OBS, BKG_TESTADO, BKG_CARGA
    TextoOpcional temperatura, ventilacao, umidade;          // BKG_TEMP, BKG_VENT, BKG_UMID
    TextoOpcional naoImprime;                                // BKG_PRN_PRECAD
    std::optional<qint64> portoDescarga;                     // PORT_ID_DESC_OUT
    // The booking's registers
    bool navio = false;
    TextoOpcional navNome;                  // NAV_NOME
    bool porto = false;
    TextoOpcional portNome;                 // PORT_NOME of the port of discharge
    bool cliente = false;
    TextoOpcional clienteNome;              // CLIENTE_NOME
    bool armador = false;
    std::optional<qint64> armId;            // ARM_ID of the booking's line (when its row exists)
    TextoOpcional armCode, armNome;
    bool cargaTipo = false;
    TextoOpcional cargNome;                 // CARG_NOME of the booking's cargo type
    // The pre-registration's registers
    bool tipoCntr = false;
    TextoOpcional typeCode, typeNome, typeTipo;   // TYPE_CODE, TYPE_NOME, TYPE_TIPO
    bool transportadora = false;
    TextoOpcional transpNome, transpParc;   // TRANSP_NOME, TRANSP_PARC
    TextoOpcional termNome;                 // TERM_NOME (null also when there is no terminal)
    bool agendamento = false;
    TextoOpcional agNumero, agOleo;         // AG_NUMERO, AG_OLEO as text
};

// The pre-registration with that id; nullopt when there is none.
std::optional<TicketPreCadastro> ticketPreCadastro(db::Connection& c, qint64 precadId);

// The on-hire reservation of a ticket, with its lessor and line; nullopt when the reservation, its
// lessor or its line is missing.
struct ReservaTicket {
    TextoOpcional leasing, armador;   // ARM_NOME of LEAS_ID and of ARM_ID
    QString documento;                // ONHIRE_DOC
};
std::optional<ReservaTicket> reservaDoTicket(db::Connection& c, std::optional<qint64> onhireId);

// The restriction of a shipping line for a port: nullopt when there is none; otherwise the text of
// its first row (itself nullopt when that row has no text).
std::optional<TextoOpcional> restricaoDoTicket(db::Connection& c, std::optional<qint64> armId, std::optional<qint64> portId);

// A unit reserved for a booking that is still in the depot.
struct UnidadeReservada {
    QString numero;     // CRUN_NUMERO, right-trimmed
    QString tipo;       // TYPE_CODE of the unit's register, right-trimmed
};
// The units reserved for the booking (CNTR_RESBKG) whose visit is still open, by container number.
QList<UnidadeReservada> unidadesReservadas(db::Connection& c, qint64 bkgId);

}  // namespace qv::dados
