#pragma once

// The bookings: the header (BOOKING, one row per booking number), its lines per container type
// (BKGCNTR: ordered, gone out, balance), the units reserved for it (CNTR_RESBKG) and the code lists of
// its kind, situation and classification. The booking screens keep them; the release and gate-out
// screens move the lines' counts through the visit's record of what it took (BaixaDoBooking), so that
// every writer keeps the balance rule: balance = ordered - gone out.

#include "containers/regras/BaixaDoBooking.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <optional>

namespace qv::dados {

// ---------------------------------------------------------------------------------------------------
// Code lists
// ---------------------------------------------------------------------------------------------------

// BKG_TIPO: the index of the kind list.
enum TipoBooking : int {
    BookingExportacao = 0,
    BookingTransferencia = 1,
    BookingEmbarqueVazio = 2,
    BookingVendas = 3,
    BookingOffHire = 4,
    BookingLocacao = 5,
};
// "Exportação", "Transferência", "Embarque Vazio", "Vendas", "OffHire", "Locação".
const QStringList& textosTipoBooking();
// Kinds that carry ship, voyage and both ports (export and shipment of empties).
inline bool tipoComNavio(int tipo) { return tipo == BookingExportacao || tipo == BookingEmbarqueVazio; }
// The kind of a stored BKG_TIPO: null (or outside the list) reads as export.
int tipoDoBooking(const QVariant& bkgTipo);

// BKG_SITUACAO, in list order: "Novo" N, "Cancelado" C, "Normal" B, "Atualizado" A, "Liberado" L.
const QStringList& textosSituacaoBooking();
// The stored code of a list entry; no entry (or the first) stores "N".
QString codigoSituacao(int indice);
// The list entry of a stored code: null shows "Normal" (2); a code outside the list gives -1.
int indiceSituacao(const QVariant& codigo);

// BKG_TESTADO: "Normal" N, "Testado" T.
const QStringList& textosClassificacaoBooking();
QString codigoClassificacao(int indice);        // 1 "T", anything else "N"
int indiceClassificacao(const QVariant& codigo); // "T" 1, anything else (null too) 0

// ---------------------------------------------------------------------------------------------------
// The header
// ---------------------------------------------------------------------------------------------------

// A booking as the booking form loads it. Found by its number alone: the line, client, cargo type,
// ship, ports, terminal and deadline are joined where they exist, so a booking whose line or client is
// missing still loads (with those codes empty) instead of looking like a new number. Texts trimmed
// unless said; a null column is an empty text or a null QVariant.
struct BookingDoCadastro {
    qint64 id = 0;
    QString numero;
    int tipo = 0;                // BKG_TIPO (null read as 0)
    QVariant validade;           // QDate or null
    bool bloqueado = false;      // BKG_CANCEL 'T'
    std::optional<QString> navioTexto;   // BKG_NAVIO; nullopt when null (the form's field stays as it is)
    bool proprio = false;        // BKG_LOCAL 'T'
    std::optional<QString> observacao;   // BKG_OBS; nullopt when null
    std::optional<QString> checagem;     // BKG_CHECK, as stored; nullopt when null
    QVariant pickup;             // BKG_DT_PICKUP (QDate or null)
    QVariant situacao;           // BKG_SITUACAO as stored
    QVariant testado;            // BKG_TESTADO as stored
    QString exportadorTexto;     // BKG_EXPORTADOR
    QString cargaTexto;          // BKG_CARGA, as stored (not trimmed)
    std::optional<QString> arquivo;      // BKG_ARQUIVO; nullopt when null
    bool naoImprimePreCadastro = false;   // BKG_PRN_PRECAD 'T'
    QVariant gwt;                // BKG_GWT
    qint64 armId = 0;            // 0 when the booking names no line or the line is gone
    QString armCodigo;
    QString armNome;
    QString clienteCodigo;       // CLIENTES.CLIENTE_CODE of the booking's client; empty when none
    QString navCodigo;
    std::optional<QString> viagem;       // VIAGEM; nullopt when null
    QVariant deadlineData;       // DEADLINE_DATA (QDate or null)
    QVariant deadlineAut;        // DEADLINE_AUT (null when none)
    QString termCodigo;
    qint64 portoDescargaId = 0;  // PORT_ID_DEST_OUT ("Porto Descarga" on the form), 0 when none
    QString portoDescargaCodigo;
    qint64 portoFinalId = 0;     // PORT_ID_DESC_OUT ("Porto Dest.Final"), 0 when it names no port
    QString portoFinalCodigo;
    QString cargaCodigo;
    QVariant inspecao;           // BKG_DT_INSPECAO (QDateTime or null)
    QDate inclusao;              // BKG_DT_INC
    QString umidade, ventilacao, temperatura;
    QString clienteCnpj;         // BOOKING.CLIENTE_CNPJ (as received in the EDI file)
};
// The booking with that number (as stored: the caller cleans what was typed); nullopt for a new number.
std::optional<BookingDoCadastro> bookingDoCadastro(db::Connection& c, const QString& numero);
// The id of the booking with that number; 0 when none.
qint64 idDoBooking(db::Connection& c, const QString& numero);
// The columns of a stored booking its save writes (the form's snapshot compares them).
QStringList colunasGravadasBooking();

// What a booking teaches its client (the enquiry, on closing). Whether the client with the code has the
// name bookings give it (CLIENTE_NOME_BKG); false when no client has the code.
bool clienteTemNomeBooking(db::Connection& c, const QString& clienteCodigo);
// Inside the caller's transaction, the client with the code takes what its record still lacks: the
// booking's name (`nome`, empty included) as CLIENTE_NOME_BKG, and the booking's CNPJ, when there is
// one, as CLIENTE_CNPJ. A name or number already there (written meanwhile too) stays.
void gravaNomeBookingDoCliente(db::Connection& c, const QString& clienteCodigo, const QString& nome, const QString& cnpj);

// ---------------------------------------------------------------------------------------------------
// Lines per container type
// ---------------------------------------------------------------------------------------------------

struct LinhaDoBooking {
    qint64 id = 0;               // BKGCNTR_ID
    qint64 tipoId = 0;
    QString tipoCodigo;          // TYPE_CODE, trimmed
    QString tipoDescricao;       // TYPE_DESC, trimmed
    QVariant quantidade;         // BKGCNTR_QTD
    QVariant saidos;             // BKGCNTR_QTDSAIDO
    QVariant saldo;              // BKGCNTR_QTDSALDO
    QVariant depotId;
    QString depotCodigo;         // DEPOT_CODE, trimmed; empty when the line has no depot
};
// The booking's lines with their type (and depot where there is one), in the order they were added.
QList<LinhaDoBooking> linhasDoBooking(db::Connection& c, qint64 bkgId);
// The reserved units of the booking of that type that are still in the depot ("Qtd.Reserv.").
int reservadosDoTipo(db::Connection& c, qint64 bkgId, qint64 tipoId);

// The units ordered over all the booking's lines; 0 when it has none.
qint64 quantidadeDoBooking(db::Connection& c, qint64 bkgId);

// One line as the type-line editor opens it for a change.
struct LinhaParaEdicao {
    qint64 id = 0;
    qint64 bkgId = 0;
    QVariant quantidade, saidos, saldo;
    QVariant depotId;
    QString depotCodigo;          // whatever the depot's state; empty when none
    QString tipoCodigo;
};
std::optional<LinhaParaEdicao> linhaParaEdicao(db::Connection& c, qint64 linhaId);

// A container type as the type-line editor lists it: types not removed (TYPE_COMPLETED null).
struct TipoDoEditor {
    qint64 id = 0;
    QString codigo;     // trimmed
    QString descricao;  // TYPE_DESC as stored
};
// Which types a type dialog knows: the booking's only those in use (TYPE_COMPLETED null), the leasing
// reservation's every type, retired ones too.
enum class TiposDoEditor { SoAtivos, Todos };
// By code (upper case, apostrophes removed).
std::optional<TipoDoEditor> tipoDoEditor(db::Connection& c, const QString& codigo, TiposDoEditor quais = TiposDoEditor::SoAtivos);
// Types whose description begins with the text (apostrophes removed, letter case ignored).
QList<TipoDoEditor> tiposDoEditor(db::Connection& c, const QString& inicioDescricao, TiposDoEditor quais = TiposDoEditor::SoAtivos);

// ---------------------------------------------------------------------------------------------------
// Saving a booking
// ---------------------------------------------------------------------------------------------------

struct BookingAGravar {
    qint64 id = 0;               // 0: a number the look-up did not find
    QString numero;              // as the box shows it (written on a new row only)
    QDate inclusao;              // written on a new row only
    int tipo = 0;
    qint64 clienteId = 0;
    qint64 armId = 0;
    QVariant navId;              // written for kinds 0 and 2 only
    QString viagem;
    QVariant portoDescargaId;    // PORT_ID_DEST_OUT
    QVariant portoFinalId;       // PORT_ID_DESC_OUT
    qint64 cargId = 0;
    QVariant termId;             // null: the stored terminal stays
    QVariant validade;           // QDate or null
    QString umidade, ventilacao, temperatura, observacao;
    double gwt = 0;
    QString situacao;            // N C B A L
    QString testado;             // T N
    bool naoImprimePreCadastro = false;
    bool bloqueado = false;
    bool proprio = false;
    QVariant inspecao;           // QDateTime or null
    QString checagem;
    int depotId = 0;             // the depot written on every line
};
// A line of the type grid. Only a line added on the screen (no BKGCNTR_ID yet) is written by the
// header's save: a stored line is changed through the type-line editor, which writes it at once, so
// the grid's copy of it (as loaded, perhaps changed on another workstation or by gate-outs since) is
// never written back.
struct LinhaAGravar {
    qint64 id = 0;               // BKGCNTR_ID as the grid holds it; 0 for a line added on the screen
    qint64 tipoId = 0;
    QString tipoCodigo;          // for the refusal's message
    int quantidade = 0;
    int saidos = 0;
};
struct BookingGravado {
    qint64 id = 0;
    bool incluido = false;
};
// Writes the header and the lines added on the screen, inside the caller's transaction; the stored
// lines are left as they are (their quantity, depot, gone-out count and balance). An added line takes
// the counts given and the depot of the save. Refused (Recusa), with nothing written: a booking
// deleted on another workstation since it was looked up (kBookingExcluido), a new number another
// workstation stored meanwhile (kBookingJaCadastrado), and an added line whose type another
// workstation has related to the booking meanwhile (kTipoRelacionadoEmOutraEstacao).
BookingGravado gravaBooking(db::Connection& c, const BookingAGravar& b, const QList<LinhaAGravar>& linhas);

QString kBookingExcluido(const QString& numero);
QString kBookingJaCadastrado(const QString& numero);
QString kTipoRelacionadoEmOutraEstacao(const QString& tipoCodigo);

// A line changed in the type-line editor, inside the caller's transaction.
struct LinhaAlterada {
    qint64 linhaId = 0;
    qint64 bkgId = 0;            // the booking a line deleted meanwhile is written again for
    qint64 tipoId = 0;
    QVariant depotId;
    int quantidade = 0;
    // The gone-out count as the editor loaded it and as it shows it now. Written only when the user
    // changed it, and only while the stored count is still the one loaded.
    int saidosLidos = 0;
    int saidosDigitados = 0;
    // The balance as loaded, when none of the three counts was changed: the line goes back as stored
    // while no gate-out moved it meanwhile.
    std::optional<int> saldoComoLido;
};
struct LinhaGravada {
    qint64 id = 0;
    bool incluida = false;       // the line was gone and was written again
};
// Refused (Recusa) when the gone-out count changed meanwhile and the user changed it too, or when the
// ordered quantity would be below the gone-out count.
LinhaGravada alteraLinhaBooking(db::Connection& c, const LinhaAlterada& l);

// ---------------------------------------------------------------------------------------------------
// Deletions, each inside the caller's transaction
// ---------------------------------------------------------------------------------------------------

enum class ExclusaoBooking {
    Excluido,        // the booking, its lines and its reservations are gone
    ComSaidas,       // a visit names the booking (a unit left against it): nothing deleted
    NaoEncontrado,   // deleted meanwhile on another workstation
};
// Deletes the booking with its lines and reservations (its instruction and deadline stay). Refused
// (Recusa kBookingComSaidas) when a line has units gone out by now.
ExclusaoBooking excluiBooking(db::Connection& c, qint64 bkgId);
inline const QString kBookingComSaidas = QStringLiteral("Booking não poderá ser excluido, containeres já saidos !");

// Deletes one line (its reservations stay). Refused (Recusa kTipoComSaldo with the stored count) when
// units of it have gone out by now. False when it was not stored (or is gone already).
bool excluiLinhaBooking(db::Connection& c, qint64 linhaId);
QString kTipoComSaldo(const QString& saidos);

// Removes a reservation: the reserved visit, while still in the depot, loses its export seal (an
// empty text), and the reservation row goes. False when the reservation was already gone.
bool excluiReserva(db::Connection& c, qint64 crbkgId);

// ---------------------------------------------------------------------------------------------------
// Reservations
// ---------------------------------------------------------------------------------------------------

// The open visit of a container number, with its cargo, unit and type (a visit without one of them is
// not offered), as the reservation form checks it.
struct VisitaParaReserva {
    qint64 crunId = 0;
    qint64 armId = 0;
    qint64 tipoId = 0;
    QString tipoCodigo;
    QString tipoNome;
    QString tipoLacre;     // TYPE_LACRE trimmed: "S" when the type takes an export seal from the stock
    QString carga;         // CARG_NOME
};
std::optional<VisitaParaReserva> visitaAbertaParaReserva(db::Connection& c, const QString& numeroCntr);
// Reservations of the booking whose unit is of the type, in the depot or gone.
int reservasDoTipo(db::Connection& c, qint64 bkgId, qint64 tipoId);
// The ordered quantity of the booking's line of the type; nullopt when the booking has no such line.
std::optional<int> quantidadeDoTipo(db::Connection& c, qint64 bkgId, qint64 tipoId);

// Whether the booking has at least one reservation (left or not).
bool temReservas(db::Connection& c, qint64 bkgId);

// A reservation as the reservation form opens it for a change.
struct ReservaParaEdicao {
    qint64 id = 0;
    qint64 crunId = 0;
    qint64 armId = 0;     // the visit's line
    QString numero;
    QString vistoriador, empresa;
    QDate data;
    QString lacre;
    QString tipoCodigo, tipoNome, tipoLacre;
    QString carga;
};
std::optional<ReservaParaEdicao> reservaParaEdicao(db::Connection& c, qint64 crbkgId);

struct ReservaAGravar {
    qint64 crbkgId = 0;          // the reservation altered; 0 to reserve a unit
    qint64 bkgId = 0;
    QString numeroBooking;
    qint64 armIdBooking = 0;
    QString nomeArmadorBooking;  // as the booking form shows it
    QStringList tiposDoBooking;  // the type codes the booking form lists
    QString numeroCntr;
    QString vistoriador, empresa;
    QDate data;
    QString lacre;               // as typed
    QTime hora;                  // what the seal stock records with the date
    QString usuario;
};
struct ReservaGravada {
    qint64 id = 0;
    bool incluida = false;
};
// Writes a reservation with everything that goes with it, inside the caller's transaction: the row,
// the seal on the visit while it is open, the seal taken from the line's stock (only while it is
// free), the log row and the reservation's stamp. A unit to reserve is looked up again by its number
// and every check of the form is repeated here (Recusa with the form's message): open visit, shipping
// line or its partner, no reservation yet, a type of the booking, the reserved count of the type below
// the quantity ordered. A reservation deleted meanwhile is reserved again under the same checks.
ReservaGravada gravaReserva(db::Connection& c, const ReservaAGravar& r);

// The export seal as stored: trimmed, capitals, without accents; null when empty.
QVariant lacreDeExportacao(const QString& lacre);

}  // namespace qv::dados
