#pragma once

// What the release pre-registration's edit form (frmZIRPreCadastro) reads and writes: the booking or
// reservation the booking box names, the booking's lines and the trucks already pre-registered for
// them, the truck's open pre-registrations, the export appointment of the requisition box, the stored
// row read back for an alteration, the container loaded onto the truck, and the save and the unloading,
// each one transaction inside the caller's.
//
// The record itself (PreCadastroLiberacao, the kinds, the open list and the cancel) is PreCadastros.h.

#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace qv::dados {

// ---------------------------------------------------------------------------------------------------
// The booking box

// A booking as the booking box fills the form from it. Texts trimmed, empty when null, except armCode
// (as stored: the integration code is compared exactly).
struct BookingDoPreCadastro {
    qint64 bkgId = 0;
    QString numero;                 // BKG_NUMERO
    std::optional<int> tipo;        // BKG_TIPO: 0 export, 1 transfer, 2 empty shipment, 3 sale, 4 off-hire
    qint64 armId = 0;
    QString armCode, armNome, armType;
    std::optional<QDate> validade;  // BKG_VALIDADE
    QString exportador, obs, testado, cancel, situacao, probe;
    std::optional<QString> clienteCode;   // the client's code; nullopt without client
    qint64 navId = 0;
    QString navNome, viagem, carga;       // the ship's name, VIAGEM, BKG_CARGA
    qint64 portId = 0;                    // PORT_ID_DESC_OUT; 0 when null
    QString portNome, portCode;
    std::optional<QString> umid, vent, temp;
    QString cargCode;                     // the booking's cargo code
    QString termCode;                     // the booking terminal's code; empty when none
    std::optional<QDate> pickup;          // BKG_DT_PICKUP
};

// The booking with that number (trimmed, upper case, as the box holds it) whose client, cargo and line
// exist; nullopt when none.
std::optional<BookingDoPreCadastro> bookingDoPreCadastro(db::Connection& c, const QString& numero);
// The booking with that id and its line, client, ship and port when there are (an alteration's load).
std::optional<BookingDoPreCadastro> bookingDoPreCadastroPorId(db::Connection& c, qint64 bkgId);
// The booking with that id alone (its number, ship and voyage), whatever it refers to: an empty-shipment
// row's load.
std::optional<BookingDoPreCadastro> bookingDeEmbarquePorId(db::Connection& c, qint64 bkgId);

// An on-hire or sale reservation, with its lessor (and its client line).
struct ReservaDoPreCadastro {
    qint64 onhireId = 0;
    QString documento;               // ONHIRE_DOC, trimmed
    qint64 leasId = 0;               // the lessor's ARM_ID
    QString leasNome;                // as stored
    QString leasType, leasCode;      // trimmed
    std::optional<QDate> expira;     // ONHIRE_EXPIRE
    std::optional<int> diasCarencia; // the lessor's ARM_ONHIRE_DIAS; nullopt when null
};

// The reservation with that document whose lessor and client line exist; nullopt when none.
std::optional<ReservaDoPreCadastro> reservaPorDocumento(db::Connection& c, const QString& documento);
// The reservation with that id whose lessor exists; nullopt when none.
std::optional<ReservaDoPreCadastro> reservaPorId(db::Connection& c, qint64 onhireId);

// SCHE_EXP_ID of the first shipment-of-empties schedule of the ship and voyage (and of the line, when
// armId is above 0); 0 when none.
qint64 scheduleExpDoBooking(db::Connection& c, qint64 navId, const QString& viagem, qint64 armId);

// A container reserved for the booking whose visit is still in the depot.
struct ReservaDoBookingPreCadastro {
    qint64 crbkgId = 0;
    QString numero, typeCode, typeNome, vistoriador;
    QDate dataVistoria;
};
QList<ReservaDoBookingPreCadastro> reservasDoBookingPreCadastro(db::Connection& c, qint64 bkgId);

// Whether any export appointment, whatever its state, names the booking.
bool bookingTemAgendamento(db::Connection& c, qint64 bkgId);

// ---------------------------------------------------------------------------------------------------
// Container types and counts

// A booking line and its type.
struct LinhaDoPreCadastro {
    qint64 typeId = 0;
    QString typeCode, typeNome, modelo;   // TYPE_TIPO: "R" reefer, "S" standard
    int tamanho = 0;                      // TYPE_TAM
    qint64 qtd = 0, saldo = 0;            // BKGCNTR_QTD, _QTDSALDO (null reads 0)
    std::optional<qint64> saido;          // BKGCNTR_QTDSAIDO; nothing when null (not "nothing gone out")
};

// The booking's lines that still have a balance (above 0): names beginning with `inicio` when given
// (in the database's order), else every one by name.
QList<LinhaDoPreCadastro> tiposComSaldo(db::Connection& c, qint64 bkgId, const QString& inicio = {});
// The booking's line of that type code with a balance above 0; nullopt when none.
std::optional<LinhaDoPreCadastro> tipoComSaldoPorCodigo(db::Connection& c, qint64 bkgId, const QString& codigo);
// The booking's line of that type, whatever its balance; nullopt when none.
std::optional<LinhaDoPreCadastro> linhaDoBooking(db::Connection& c, qint64 bkgId, qint64 typeId);
// The model (TYPE_TIPO, trimmed) and size of the type with that code; nullopt when none.
std::optional<LinhaDoPreCadastro> tipoPorCodigo(db::Connection& c, const QString& codigo);

// Open pre-registrations of the booking and type (of the appointment only, when agId is above 0).
int caminhoesDoBooking(db::Connection& c, qint64 bkgId, qint64 typeId, qint64 agId);
// Distinct plates among the open pre-registrations of the booking and type.
int placasDoBooking(db::Connection& c, qint64 bkgId, qint64 typeId);
// Whether the booking has a line of the genset type ('GEN').
bool bookingTemGenset(db::Connection& c, qint64 bkgId);
// The active, not removed driver with that CPF (as typed): his MOTO_ID and trimmed name (none when
// null); nullopt when none.
std::optional<std::pair<qint64, std::optional<QString>>> motoristaAtivoPorCpf(db::Connection& c, const QString& cpf);
// Open release pre-registrations of the plate whose container type has that size. Only the open rows
// are read (the plate's closed rows, one a visit, cost nothing).
int preCadastrosAbertosDaPlaca(db::Connection& c, const QString& placa, int tamanho);

// ---------------------------------------------------------------------------------------------------
// The export appointment of the requisition box

struct AgendamentoDoPreCadastro {
    bool doContrato = false;           // found through a reservation instead of a booking
    qint64 agId = 0;
    QString documento;                 // BKG_NUMERO or ONHIRE_DOC, trimmed
    QDateTime data;                    // AG_DATA
    QString transpCode, typeCode;      // trimmed
    QString tipo, genset;              // AG_TIPO, AG_GENSET
    QString status;                    // AG_STATUS, as stored
    std::optional<int> qtd;            // AG_QTD
    std::optional<int> payload;        // AG_PAYLOAD
    std::optional<QString> faixa;      // HR_FAIXA
    std::optional<double> oleo;        // AG_OLEO
    QString vistoria;                  // AG_VISTORIA, trimmed
    std::optional<QDate> pickup;       // BKG_DT_PICKUP
    QString placa, cpf, motorista, obs;
    QString completed, autor, tipoCad; // AG_COMPLETED, AG_AUTOR, AG_TIPO_CAD (as stored)
    qint64 armId = 0, portId = 0;
    qint64 depotId = 0;
    QString depotCode, depotNome;      // trimmed
    QString armCode;                   // trimmed
};

// The appointment with that number: through its booking (with carrier, type, depot, the booking's
// discharge port and line) or, when none, through its reservation (lessor instead of line); nullopt
// when neither finds it.
std::optional<AgendamentoDoPreCadastro> agendamentoPorNumero(db::Connection& c, const QString& numero);
// Whether any pre-registration, open or closed, holds the appointment.
bool agendamentoUsado(db::Connection& c, qint64 agId);
// The payload text an appointment's payload class stands for (0 "24000", 1 "27000", 2 "30480",
// 3 "32500", 4 "34000"); any other code as stored.
QString payloadDoAgendamento(int codigo);

// ---------------------------------------------------------------------------------------------------
// An alteration's load

struct PreCadastroParaEdicao {
    qint64 id = 0;
    QString tipo;                       // PRECAD_TIPO; empty when null
    QDateTime data;
    qint64 bkgId = 0, onhireId = 0, agId = 0;
    qint64 armIdBooking = 0, leasId = 0;
    QString transpCode, typeCode, depotCode, portCode, termCode, cargCode;
    QString placa, carreta, motorista, cpf, solicitacao, obs, probe, genset;
    QString coletor;                    // PRECAD_COLETOR as stored (not trimmed)
    std::optional<double> payload;
    qint64 typeId = 0;
    QString agNumero;
    QDateTime agData;
    std::optional<double> agOleo;
    std::optional<qint64> hrId;
};

// The row with its carrier and type (a row without either is not found) and what it refers to.
std::optional<PreCadastroParaEdicao> lePreCadastroParaEdicao(db::Connection& c, qint64 precadId);
// The band of an appointment's HR_ID: nullopt when the band view has no such row; an empty text when its
// band is null.
std::optional<QString> faixaDoAgendamento(db::Connection& c, qint64 hrId);

// ---------------------------------------------------------------------------------------------------
// The container loaded onto the truck

struct ContainerCarregado {
    qint64 crunId = 0;
    QString numero, typeCode, typeNome;
    std::optional<double> tara, payload;
    QDateTime entrada;                  // DATA_IN
};
// The visit whose PRECAD_ID_OUT is the pre-registration (the first found); nullopt when none.
std::optional<ContainerCarregado> containerCarregado(db::Connection& c, qint64 precadId);

enum class ResultadoDescarga {
    Feita,          // the visit (if any) and the marks were cleared
    VisitaMudou,    // the visit left, or is no longer loaded for this pre-registration: nothing changed
};
// Takes the container off the truck, inside the caller's transaction: the visit's plate, link,
// seals and gate-out remark are cleared only while the visit is still open and still loaded for this
// pre-registration (else nothing changes at all), then the pre-registration's loading marks, and with a
// visit the log row "Descarregar". crunId 0: the marks alone.
ResultadoDescarga descarregaPreCadastro(db::Connection& c, qint64 precadId, qint64 crunId, const QString& numero,
                                        const QString& placa, const QString& usuario);

// ---------------------------------------------------------------------------------------------------
// The save

// What the edit form hands its save, taken from the boxes in the checks phase.
struct PreCadastroDaTela {
    qint64 precadId = 0;            // 0: a new row
    QString tipo;                   // EXP, TRA, EMB, VEN, OFF, ONH
    bool reserva = false;           // the authority is a reservation (ONHIRE_ID), else a booking (BKG_ID)
    qint64 autoridadeId = 0;        // BKG_ID or ONHIRE_ID
    qint64 transpId = 0, typeId = 0, depotId = 0;
    std::optional<qint64> cargId, clienteId, termId, portId;
    QString placa, carreta, motorista, cpf, solicitacao, obs;
    // The plate box's text as typed, the document of the row's log row; nullopt: the stored plate.
    std::optional<QString> placaDigitada;
    QDateTime data;                 // the boxes' date and hour (an alteration's); a new row takes the server's
    qint64 agId = 0;
    QString agNumero;               // the requisition box, for the appointment's log row
    qint64 scheExpId = 0;
    QString probe;                  // "S" / "N"
    QString genset;                 // "S" / "N" / empty (not written)
    std::optional<double> payload;
    QString codigoArmador;          // the line's code as read: five lines queue "CVE"
    QString exportador;             // the booking's exporter name, learnt as a conversion
    QString clienteCode;
    QString usuario;
};

struct PreCadastroGravado {
    qint64 id = 0;
    bool inclusao = false;
    QDateTime data;   // PRECAD_DATA as written (a new row: the server's minute)
};

// The messages of the rules the save checks again inside its transaction.
inline const QString kAgendamentoJaCadastrado = QStringLiteral("Agendamento já Cadastrado !");
inline const QString kTipoNaoLocalizadoBooking = QStringLiteral("Tipo do Container não Localizado no Booking !");
inline const QString kBookingZeradoTipo = QStringLiteral("Booking Zerado para este Tipo de Container !");
inline const QString kTipoNaoLocalizadoContrato = QStringLiteral("Tipo do Container não Localizado no Contrato !");
inline const QString kContratoZeradoTipo = QStringLiteral("Contrato Zerado para este Tipo de Container !");
inline const QString kPreCadastroEncerrado = QStringLiteral("Pré-Cadastro já encerrado, não pode ser alterado !");

// The balance rule of the save (kinds EXP, TRA, EMB against the booking line, ONH against the
// reservation line): the message of the refusal, or empty when it passes.
QString recusaDoSaldo(db::Connection& c, const QString& tipo, bool reserva, qint64 autoridadeId, qint64 typeId);

// The whole save, inside the caller's transaction: the balance and the appointment checked again
// (Recusa with the form's message), the driver and his log row, the row (new, or the open row in
// place; a row closed meanwhile is refused), "CVE" for five lines, the row's log row, the booking's
// client, cargo, place and weight (EXP, TRA, EMB, OFF against a booking), the appointment's count with
// its log row (new rows), and the exporter's conversion.
PreCadastroGravado gravaPreCadastroLiberacao(db::Connection& c, const PreCadastroDaTela& p);

}  // namespace qv::dados
