#pragma once

// Release pre-registrations (PRECADASTRO): the trucks announced to take empties out of the depot, one
// row per truck, kind, container type and authority (a booking, or an on-hire or sale reservation).
// The row is open while PRECAD_COMPLETED is 'F' and closed ('T') by the gate-out that uses it or by the
// cancel of the open list; no row is ever deleted. The outside operational application shares the
// table: it creates rows of its own (every "SUL" and "LOC"), marks refusals (PRECAD_RECUSA), loaded
// trucks (PRECAD_COLETOR, PRECAD_CNTR) and its own rows' state (PRECAD_CONDICAO).
//
// The authority goes in the column of what the booking box found: a booking's id in BKG_ID, a
// reservation's in ONHIRE_ID. A sale ("VEN") may be either (a sale booking or a sale reservation), so
// every reader of a sale finds it by the column of its own authority, never by the kind alone.
//
// This module sits in the gate area, below the gate-outs that close the rows and the pre-gate screens
// that list and edit them.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// ---------------------------------------------------------------------------------------------------
// Release kinds (PRECAD_TIPO): the code list TipoPreCadastroLiberacao

inline const QString kLiberacaoExportacao = QStringLiteral("EXP");
inline const QString kLiberacaoTransferencia = QStringLiteral("TRA");
inline const QString kLiberacaoEmbarqueVazio = QStringLiteral("EMB");
inline const QString kLiberacaoVenda = QStringLiteral("VEN");
inline const QString kLiberacaoOffHire = QStringLiteral("OFF");
inline const QString kLiberacaoOnHire = QStringLiteral("ONH");
inline const QString kLiberacaoSubLeasing = QStringLiteral("SUL");
inline const QString kLiberacaoLocacao = QStringLiteral("LOC");

// Which column holds the authority a truck collects against.
enum class AutoridadeLiberacao {
    Booking,            // BKG_ID
    Reserva,            // ONHIRE_ID
    BookingOuReserva,   // a sale: BKG_ID for a sale booking, ONHIRE_ID for a sale reservation
};

struct TipoLiberacao {
    QString codigo;       // PRECAD_TIPO
    QString legenda;      // the text of the edit form's kind list
    AutoridadeLiberacao autoridade = AutoridadeLiberacao::Booking;
    bool doCadastro = true;   // offered by the edit form; false: created by the outside application only
};

// Every kind, the edit form's six in the order of its list (positions 0 to 5: "Exportação",
// "Transferência", "Embarque Vazio", "Vendas", "OffHire", "OhHire"), then sub-leasing and rental.
const QList<TipoLiberacao>& TipoPreCadastroLiberacao();
// The kind of a code (trimmed, any case); nullopt for a code that is none of them.
std::optional<TipoLiberacao> tipoLiberacao(const QString& codigo);

// ---------------------------------------------------------------------------------------------------
// The record

struct PreCadastroLiberacao {
    qint64 id = 0;                       // PRECAD_ID
    QString tipo;                        // PRECAD_TIPO, trimmed
    QString situacao;                    // PRECAD_COMPLETED: "F" open, "T" used or cancelled
    QDateTime data;                      // PRECAD_DATA; invalid when null
    std::optional<qint64> bkgId;         // BKG_ID (0 is stored by some writers for "none": see temBooking)
    std::optional<qint64> onhireId;      // ONHIRE_ID (likewise)
    std::optional<qint64> agId;          // AG_ID, the export appointment (0 or null: none)
    std::optional<qint64> scheExpId;     // SCHE_EXP_ID
    std::optional<qint64> typeId, cargId, transpId, motoId, depotId, termId, portId;
    QString placa, carreta;              // PRECAD_PLACA, PRECAD_CARRETA, trimmed
    QString motorista, cpf;              // PRECAD_MOTOR, PRECAD_RG, trimmed
    QString solicitacao;                 // PRECAD_SOLIC, the carrier's service order; empty when null
    QString probe, genset;               // PRECAD_PROBE, PRECAD_GENSET ("S"/"N"; empty when null)
    std::optional<double> payload;       // PRECAD_PAYLOAD
    QString obs;                         // PRECAD_OBS
    std::optional<QString> recusa;       // PRECAD_RECUSA: set (any value) when the truck was refused
    QString recusaMotivo;                // PRECAD_RECUSA_MOTIVO
    QString coletor;                     // PRECAD_COLETOR: "T" once a container was loaded onto the truck
    QString cntr;                        // PRECAD_CNTR, the container loaded
    std::optional<QString> condicao;     // PRECAD_CONDICAO: the outside application's state of its rows

    bool aberto() const { return situacao == QLatin1String("F"); }
    // The row's authority: a reservation when ONHIRE_ID names one (above 0), else a booking when BKG_ID
    // does.
    bool temReserva() const { return onhireId.value_or(0) > 0; }
    bool temBooking() const { return bkgId.value_or(0) > 0; }
    qint64 agendamento() const { return agId.value_or(0) > 0 ? *agId : 0; }
};

// The row with that id, open or closed; nullopt when there is none.
std::optional<PreCadastroLiberacao> lePreCadastroLiberacao(db::Connection& c, qint64 precadId);

// ---------------------------------------------------------------------------------------------------
// The open list

// What the list is narrowed to; an empty or absent value does not narrow.
struct FiltroPreCadastros {
    std::optional<qint64> depotId;   // DEPOT_ID
    QString placa;                   // PRECAD_PLACA, exactly as the screen cleaned it
    QString booking;                 // BKG_NUMERO of the row's booking: rows without a booking drop out
    std::optional<qint64> transpId;  // TRANSP_ID
};

// One open pre-registration as the list shows it. Texts are trimmed, empty when null; the columns that
// differ between a booking row and a reservation row are already chosen.
struct PreCadastroAberto {
    qint64 id = 0;
    QString tipo;               // PRECAD_TIPO
    QDateTime data;             // PRECAD_DATA; invalid when null
    QString tempo;              // how long the truck has waited, computed by the server (Dialect::tempoDecorrido)
    QString placa;
    QString transportadora;     // TRANSP_NOME
    QString armador;            // the booking's line code; for a reservation, its lessor's code
    QString documento;          // BKG_NUMERO; for a reservation, ONHIRE_DOC
    QString tipoCntr;           // TYPE_CODE
    QString cliente;            // the booking's client name; for a reservation, its client line's name
    QString carga;              // the booking's cargo name; for a reservation, the row's own cargo name
    QString agendamento;        // AG_NUMERO
    bool reserva = false;       // the row's authority is a reservation (ONHIRE_ID above 0)
    // The outside application's marks, for the row's colour.
    bool recusado = false;      // PRECAD_RECUSA not null
    QString coletor;            // PRECAD_COLETOR, trimmed
    bool coletorNulo = true;    // PRECAD_COLETOR null (a blank one is not)
    std::optional<QString> condicao;   // PRECAD_CONDICAO
};

// The joins of the open list (booking with its line, client and cargo, appointment, reservation with
// its lessor and client, the row's own cargo), over PRECADASTRO P.
QString juncoesDaListaDePreCadastros();

// The open pre-registrations (PRECAD_COMPLETED 'F') whose carrier, container type and depot exist,
// oldest first (an undated row first, then by date and id), narrowed by the filter. The waiting time is
// computed by the server, up to `agora` when given (a moment of the server's clock, as tests fix it),
// else up to the server's now.
QList<PreCadastroAberto> preCadastrosAbertos(db::Connection& c, const FiltroPreCadastros& filtro,
                                             const std::optional<QDateTime>& agora = std::nullopt);

// ---------------------------------------------------------------------------------------------------
// Totals of the open list

// The totals take the depot and the plate of the list's filter only.
struct FiltroTotaisPreCadastros {
    std::optional<qint64> depotId;
    QString placa;
};

// One group of open pre-registrations. Texts trimmed, empty when the group's value is null.
struct TotalPreCadastros {
    QString depotCode, armCode, typeCode, typeNome, cargNome;
    qint64 qtd = 0;
    // The group's value by field name (DEPOT_CODE, ARM_CODE, TYPE_CODE, TYPE_NOME, CARG_NOME, QTD), as
    // the totals grids are bound; an invalid QVariant for another name.
    QVariant campo(const QString& nome) const;
};

struct TotaisPreCadastros {
    // Export ("EXP") rows whose container type, booking, booking cargo and booking line exist, by depot
    // (a missing depot groups as empty), type, cargo and line.
    QList<TotalPreCadastros> exportacaoPorTipo;
    // Export rows whose booking, booking cargo and booking line exist, by cargo and line.
    QList<TotalPreCadastros> exportacaoPorCarga;
    // Every other kind, by depot, type, cargo and line, in two blocks listed one after the other and
    // never merged: the rows with a reservation (type, reservation, own cargo and depot required; line =
    // the reservation's lessor), then the rows without one (type and depot required; the booking's
    // cargo and line when there are).
    QList<TotalPreCadastros> outrosPorTipo;
    // The same two blocks by cargo and line (the reservation's own cargo and lessor, or the booking's
    // cargo and line, none of them required but the reservation); a group counts only its rows that
    // have a cargo name, so a group without cargo counts 0.
    QList<TotalPreCadastros> outrosPorCarga;

    qint64 totalExportacao() const;   // the sum of exportacaoPorCarga
    qint64 totalOutros() const;       // the sum of outrosPorCarga
};

TotaisPreCadastros totaisPreCadastros(db::Connection& c, const FiltroTotaisPreCadastros& filtro);

// The list's refresh: the open list and, where it can come from the same read, its totals.
struct ListaComTotaisPreCadastros {
    QList<PreCadastroAberto> lista;   // what preCadastrosAbertos gives for the filter
    // What totaisPreCadastros gives for the filter's depot and plate, group by group and row by row;
    // nullopt where they were not read with the list (the caller reads them itself).
    std::optional<TotaisPreCadastros> totais;
};

// The open list for the filter and, when no booking and no carrier narrow it (so the totals' depot and
// plate pick the same open rows), its totals too, from one statement: the open rows are read once with
// every register the list or a total looks at (the list's required carrier, type and depot joined as
// the totals join them, a row the list does not show only counted), and the six groups are made here,
// in each group's order as the engine sorts it. That order is reproduced only where the engine compares
// texts by code point (SQLite; PostgreSQL with a C, POSIX or C.UTF-8 database): elsewhere, or with a
// booking or a carrier, the totals are left to the caller.
ListaComTotaisPreCadastros preCadastrosAbertosComTotais(db::Connection& c, const FiltroPreCadastros& filtro,
                                                        const std::optional<QDateTime>& agora = std::nullopt);

// The totals the release pre-registration's save sets on the list after its refresh, by its own rules:
// open rows of the depot given (every depot when none), the plate not looked at; every group requires
// the booking, its cargo and its line (and the container type for the two by type; the depot is joined
// where it exists), export rows on one side, every other kind on the other. Rows without a booking (a
// leasing contract instead) drop out. The "other kinds" lists come as one block each.
TotaisPreCadastros totaisDaGravacaoPreCadastro(db::Connection& c, std::optional<qint64> depotId);

// ---------------------------------------------------------------------------------------------------
// Cancelling

struct CancelamentoPreCadastro {
    enum class Resultado {
        Cancelado,       // the row was open and is now closed
        JaFechado,       // the row was closed meanwhile (a gate-out, another workstation): nothing changed
        NaoEncontrado,   // no such row: nothing changed
    };
    Resultado resultado = Resultado::NaoEncontrado;
    qint64 agId = 0;                  // the row's appointment (0: none)
    bool agendamentoEncontrado = false;
    QString agNumero;                 // the appointment's number, trimmed
};

// Cancels an open release pre-registration, inside the caller's transaction: closes the row only while
// it is still open (one conditional UPDATE, so a row a gate-out or another workstation closed meanwhile
// is left as it is, with its appointment). A cancelled row with an appointment also cancels the
// appointment (AG_COMPLETED 'T') and takes one from its count of pre-registrations made (AG_QTD_ENT,
// never below 0), with the log rows "Pre/Agendamento" / "Exclusao" (the appointment's number; empty
// when its row is missing) and, when its row exists, "Pre-Cadastro Exportacao - Talvik" / "Ajuste Saldo"
// (the number without leading zeros). Every cancelled row logs "Pre-Export - Talvik" / "Exclusao" with
// the plate the clerk confirmed. Rows of the log carry `usuario`.
CancelamentoPreCadastro cancelaPreCadastroLiberacao(db::Connection& c, qint64 precadId, const QString& placa,
                                                    const QString& usuario);

// An appointment number as the count adjustment's log row carries it: the digits it begins with,
// without leading zeros ("0" when it begins with none).
QString numeroAgendamentoSemZeros(const QString& numero);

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
// from. Texts trimmed. A row that lacks a reference its kind hands over ("VEN" the booking's client,
// "OFF" the terminal, "TRA" and "EMB" the port and the terminal, "EMB" also the booking's ship) is
// not complete: the screen then takes its id alone.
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
    std::optional<qint64> armId;       // ARM_ID of the booking (the line the release is recorded against)
    bool completo = true;              // every reference of its kind found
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
