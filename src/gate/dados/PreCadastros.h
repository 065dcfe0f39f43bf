#pragma once

// The release pre-registrations (PRECADASTRO): one row per truck announced to take empties out, for one
// release kind (PRECAD_TIPO) and one authority, a booking (BKG_ID) or an on-hire or sale reservation
// (ONHIRE_ID), open while PRECAD_COMPLETED is 'F'.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qv::dados {

// ---------------------------------------------------------------------------------------------------
// Truck pickers
//
// What the truck pickers of the gate-outs read: the open pre-registrations of one plate and one kind,
// of every depot, and the chosen one read again at the choice. A row is listed only with its carrier
// and its authority by the column of its kind: the booking for every kind but "ONH" (the reservation)
// and "VEN" (either: a sale booking's id in BKG_ID, a reservation's in ONHIRE_ID). Both reads go
// through the open rows' index by kind and plate (IX_PRECADASTRO_ABERTO_TIPO_PLACA), so they cost the
// plate's open rows, not the closed rows every truck leaves behind.
// ---------------------------------------------------------------------------------------------------

// A row of a picker's list; texts trimmed.
struct CaminhaoDaLista {
    qint64 precadId = 0;     // PRECAD_ID
    QDateTime data;          // PRECAD_DATA (invalid when null)
    QString placa;           // PRECAD_PLACA
    QString transportadora;  // TRANSP_NOME of the carrier
    QString armador;         // ARM_CODE of the booking's line, or of the reservation's lessor; empty when unknown
    QString documento;       // BKG_NUMERO of the booking, or ONHIRE_DOC of the reservation
    QString motorista;       // PRECAD_MOTOR
};

// The open pre-registrations of the kind for the plate (as stored: upper case, without dashes), of
// every depot, by plate and then in the order they were registered.
QList<CaminhaoDaLista> caminhoesDaPlaca(db::Connection& c, const QString& placa, const QString& tipo);
// Every open pre-registration of the kind, of every plate and depot, by plate.
QList<CaminhaoDaLista> caminhoesDoTipo(db::Connection& c, const QString& tipo);

// The chosen truck, read again at the choice: what a gate-out fills its boxes and keeps its state
// from. Texts trimmed; a reference the row lacks (port, terminal, ship, client) gives an empty code.
struct CaminhaoPreCadastrado {
    qint64 precadId = 0;               // PRECAD_ID
    QString tipo;                      // PRECAD_TIPO
    QString placa;                     // PRECAD_PLACA
    QString motorista;                 // PRECAD_MOTOR
    std::optional<QString> cpf;        // PRECAD_RG; nullopt when null
    QString transpCode, transpNome;    // the carrier
    qint64 bkgId = 0;                  // BKG_ID of the booking; 0 for a reservation
    qint64 onHireId = 0;               // ONHIRE_ID of the reservation; 0 for a booking
    QString documento;                 // BKG_NUMERO, or the reservation's ONHIRE_DOC
    QString portCode, termCode;        // PORT_CODE and TERM_CODE of the pre-registration's port and terminal
    QString navCode;                   // NAV_CODE of the booking's ship
    std::optional<QString> viagem;     // VIAGEM of the booking; nullopt when null
    QString clienteCode;               // CLIENTE_CODE of the booking's client
    std::optional<QString> probe;      // PRECAD_PROBE; nullopt when null
    std::optional<double> payload;     // PRECAD_PAYLOAD; nullopt when null
    qint64 agId = 0;                   // AG_ID, the export appointment the truck holds; 0 when none
};

// The pre-registration, only while it is still open and still of that kind and plate, with its carrier
// and authority; nullopt otherwise (closed, changed or lost meanwhile by another workstation).
std::optional<CaminhaoPreCadastrado> caminhaoPreCadastrado(db::Connection& c, qint64 precadId, const QString& tipo,
                                                           const QString& placa);

// The statements of the two lists, for the tests of their plans (values as "?": kind, then plate).
QString sqlCaminhoesDaPlaca();
QString sqlCaminhoesDoTipo();

// --------------------------------------------------------------------------------- end of truck pickers

}  // namespace qv::dados
