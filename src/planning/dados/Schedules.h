#pragma once

// The ship schedules: a discharge schedule (SCHEDULE) with its expected units (SCHE_CNTR) and the
// drivers an outside application records for it (SCHEDULE_MOTO). Every save and every removal is one
// function that writes the rows and their log rows inside the caller's transaction, re-checking there
// what another workstation can change between the form's check and the save.

#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// The refusals the save functions throw (as Recusa), in the forms' words.
inline const QString kNavioViagemCadastrado = QStringLiteral("Navio,Viagem ja Cadastrado !");
inline const QString kCntrNoTerminal = QStringLiteral("Container esta no Terminal !");
inline const QString kCntrNoPrecadastro = QStringLiteral("Container esta no Precadastro !");
// A unit already on the same ship's list: the shipment form's words.
QString kCntrJaRelacionado(const QString& navio, const QString& viagem);

// Log texts of the discharge schedules.
inline const QString kRotinaScheduleDescarga = QStringLiteral("Shedule Descarga - Talvik");   // the header
inline const QString kRotinaCntrDescarga = QStringLiteral("Schedule Descarga - Talvik");      // its units
inline const QString kRotinaContainer = QStringLiteral("Container - Talvik");

// One discharge schedule as the edit form saves it.
struct ScheduleDescarga {
    qint64 id = 0;              // 0: a new schedule
    qint64 navId = 0;
    QString viagem;             // trimmed, upper case
    QVariant armId, portId;     // invalid: none
    qint64 termId = 0;
    // The dates as stored (a moment whole, a null kept), or as the form reads its pickers.
    QVariant deadline, atracacao;
    QVariant operacao;          // a typed one to the minute
    QVariant qtd20 = 0, qtd40 = 0;
    QVariant depotId;
};

// What the edit form loads: the schedule with the codes of its pairs (empty when the row is missing).
struct ScheduleLido {
    ScheduleDescarga s;
    QString navCode, termCode, armCode, portCode;
};

struct Gravado {
    qint64 id = 0;
    bool incluido = false;
};

// The units listed on a schedule of either kind: expected from a discharge (SCHE_CNTR, by the unit's
// own line) or put on a shipment (SCHE_CNTR_EXP, by the line of the unit's visit).
enum class TipoSchedule { Descarga, Embarque };

// Whether the schedule of that kind and id is stored (a save whose commit lost its answer looks for
// the row it added).
bool scheduleGravado(db::Connection& c, TipoSchedule tipo, qint64 id);

// The units counted per line and type.
struct TotalPorTipo {
    QString armCode, tipoCode, tipoNome;
    int qtd = 0;
};
QList<TotalPorTipo> totaisPorTipo(db::Connection& c, TipoSchedule tipo, qint64 scheId);

// The units counted per container size (TYPE_TAM trimmed): 20 and 40 stay unset when the list has none
// of that size; `total` counts every row of the schedule, joined to nothing. A discharge unit whose
// line row is missing counts only in the total.
struct ContagemSchedule {
    std::optional<int> qtd20, qtd40;
    bool algum = false;   // at least one unit counted per size
    int total = 0;
};
ContagemSchedule contaCntrs(db::Connection& c, TipoSchedule tipo, qint64 scheId);

// The schedule with its ship and terminal (a schedule without them is not found).
std::optional<ScheduleLido> leScheduleDescarga(db::Connection& c, qint64 scheId);
// Another schedule of the same ship and voyage (the typed voyage trimmed, the stored one without its
// trailing blanks); `excetoId` is left out.
bool navioViagemCadastrado(db::Connection& c, qint64 navId, const QString& viagem, qint64 excetoId = 0);
// Inserts or rewrites the schedule and writes its log row (document: the ship code). A repeated ship and
// voyage is the form's to tell (navioViagemCadastrado, when the voyage box is left): nothing is refused here.
Gravado gravaScheduleDescarga(db::Connection& c, const ScheduleDescarga& s, const QString& documento, const QString& usuario);
// Removes the schedule with its drivers and units (the caller writes the log row in the same
// transaction). False when it was already gone.
bool excluiScheduleDescarga(db::Connection& c, qint64 scheId);

// ---------------------------------------------------------------------------------------------------
// Expected units

// A row of the list of expected units, in the list's column order.
struct CntrEsperado {
    qint64 scntrId = 0;
    QString armCode, numero, tipoCode, tipoNome, tara, portCode, solicitacao;
};
// The units listed (joined to their register row, type, port and line), by container number.
QList<CntrEsperado> cntrsDoScheduleDescarga(db::Connection& c, qint64 scheId);


struct Motorista {
    QString cpf, nome, placa;
};
QList<Motorista> motoristasDoScheduleDescarga(db::Connection& c, qint64 scheId);

// The service request of an expected unit, trimmed; nullopt when the row is gone (empty when null).
std::optional<QString> solicitacaoDoCntrDescarga(db::Connection& c, qint64 scntrId);

// A unit's register row: type code and tare.
struct RegistroCntr {
    qint64 cntrId = 0;
    QString tipoCode;
    double tara = 0;
};
std::optional<RegistroCntr> registroDoCntr(db::Connection& c, const QString& numero);

// Why a unit may not be expected: its open visit in any depot, an open receipt pre-registration of any
// kind; empty when neither.
QString recusaCntrDescarga(db::Connection& c, const QString& numero);

// One expected unit as its form saves it.
struct CntrDescarga {
    qint64 scntrId = 0;      // 0: a new row
    qint64 scheId = 0;
    QString numero;          // upper case, trimmed
    QVariant tipoId;
    QVariant tara;           // the tare typed; an empty box is 0 (also over a known unit's stored tare)
    QVariant armId, portId;
    QString solicitacao;     // as typed; stored upper case, trimmed, without apostrophes, null when blank
};
// Registers the unit (or updates its type and tare) and writes its SCHE_CNTR row, with both log rows.
// Refuses, inside the transaction, a unit now in a depot or pre-registered, and a unit already on this
// schedule (another row). A row removed meanwhile is written again as a new one.
Gravado gravaCntrDescarga(db::Connection& c, const CntrDescarga& u, const QString& usuario);
// Deletes one expected unit (its register row stays) and logs it, also when it was already gone (then
// false).
bool excluiCntrDescarga(db::Connection& c, qint64 scntrId, const QString& numero, const QString& usuario);

// ---------------------------------------------------------------------------------------------------
// Shipment-of-empties schedules: a schedule (SCHEDULE_EXP) of a ship, voyage, line and booking, the ship
// and voyage's header (SCHEDULE_NAVIO_VIAGEM) with the drivers an outside application records for it
// (SCHEDULE_EXP_MOTO), and the units put on it (SCHE_CNTR_EXP), each reserved for the booking
// (CNTR_RESBKG carrying the unit row's SCNT_EXP_ID) and blocked by the lines of an open instruction.
// Taking a unit off releases only what the schedule wrote.

inline const QString kRotinaScheduleEmbarque = QStringLiteral("Schedule Embarque - Talvik");
inline const QString kRotinaCntrEmbarque = QStringLiteral("Rel.Embarque - Talvik");
inline const QString kRotinaReservaEmbarque = QStringLiteral("R.Cntr - Talvik");
inline const QString kReservaEmbarque = QStringLiteral("Schedule embarque");   // CRBKG_VISTOR and CRBKG_EMPRESA
inline const QString kBookingNaoCadastrado = QStringLiteral("Booking não Cadastrado !");
inline const QString kTipoNaoConfere = QStringLiteral("Tipo do Container não confere com o Booking !");
inline const QString kSaldoZerado = QStringLiteral("Qtd de Containers do Booking ZERADA !");
inline const QString kInformeContainer = QStringLiteral("Por favor informe o container !");
inline const QString kScheduleNaoLocalizado = QStringLiteral("Schedule não localizado !");
QString kCntrNaoPertence(const QString& armadorNome);
QString kCntrReservado(const QString& numeroBooking);

// The lines that block a unit reserved for a ship, each ended by CR LF, with one more CR LF at the end.
struct Bloqueio {
    QString navio, viagem, porto, usuario;
    QDateTime momento;   // the workstation's clock
};
QString textoBloqueio(const Bloqueio& b);
// The text without the blocking lines (and the line break that joined them to a text before them);
// nullopt when the text holds none.
std::optional<QString> semBloqueio(const QString& texto);

// One shipment schedule as the edit form saves it.
struct ScheduleEmbarque {
    qint64 id = 0;            // 0: a new schedule
    qint64 navId = 0;
    QString viagem;           // stored trimmed, upper case
    qint64 termId = 0, armId = 0, portId = 0;
    qint64 bkgId = 0;         // 0: none
    QString solicitacao;      // stored trimmed, upper case, without apostrophes; null when blank
    int qtd20 = 0, qtd40 = 0;
    QVariant depotId;
    QString navioNome;        // for the blocking lines written again on a change
};
struct ScheduleEmbarqueLido {
    ScheduleEmbarque s;
    QString navCode, termCode, armCode, portCode, bkgNumero;
    QString bkgTipo;          // BKG_TIPO as text; empty when the schedule has no booking
};
std::optional<ScheduleEmbarqueLido> leScheduleEmbarque(db::Connection& c, qint64 scheId);
// Another schedule of the ship, voyage (compared as navioViagemCadastrado does), line and booking as stored (a booking id of 0
// finds no schedule without a booking); `excetoId` left out.
bool scheduleEmbarqueCadastrado(db::Connection& c, qint64 navId, const QString& viagem, qint64 armId, qint64 bkgId, qint64 excetoId = 0);
// Inserts the schedule, or rewrites the row of its id under the booking now chosen (another booking adds
// a schedule of its own; no booking rewrites the row), adds the ship and voyage's header when missing and
// logs it (document: the ship code). A change writes the blocking lines of its units again with the
// present ship and voyage. A repeated ship, voyage, line and booking is the form's to tell: nothing is
// refused here.
Gravado gravaScheduleEmbarque(db::Connection& c, const ScheduleEmbarque& s, const QString& documento, const QString& usuario);
// Removes the schedule: each unit released and logged, the units, the schedule, and the ship and
// voyage's header with its drivers when no other schedule of that ship and voyage is left (the caller
// logs the schedule). False when it was already gone.
bool excluiScheduleEmbarque(db::Connection& c, qint64 scheId, const QString& usuario);

// The booking the schedule's booking box names: empty-shipment and transfer bookings with ship,
// discharge port and terminal (any type; the form refuses the others).
struct BookingDoSchedule {
    qint64 bkgId = 0;
    QString tipo;
    // As stored, trimmed: null where the booking has none, '' where it holds blanks.
    QVariant viagem, navCode, portCode, termCode;
};
std::optional<BookingDoSchedule> bookingDoScheduleEmbarque(db::Connection& c, const QString& numero);

// The empty-shipment booking the unit form names, with its ship and final-destination port.
struct BookingDaUnidade {
    qint64 bkgId = 0, navId = 0;
    QString viagem, portCode;
};
std::optional<BookingDaUnidade> bookingDaUnidadeEmbarque(db::Connection& c, const QString& numero);
// The balance of the booking's line of that type; nullopt when the booking has no such line.
std::optional<double> saldoDoTipo(db::Connection& c, qint64 bkgId, qint64 tipoId);

// The open visit of a number (in any depot) with its unit, type and line.
struct VisitaParaEmbarque {
    qint64 crunId = 0, cntrId = 0, tipoId = 0, armId = 0, depotId = 0;
    QString tipoCode, tipoNome, armCode, armNome;
    QVariant tara;
};
std::optional<VisitaParaEmbarque> visitaParaEmbarque(db::Connection& c, const QString& numero);
// Why an open visit may not be put on the schedule: reserved for another booking, already on a schedule
// (recusaOutroEmbarque, which the save tests again), of a line that is neither the schedule's nor its
// partner, of a type the booking has no line for (no booking, id 0: no line). Empty when none.
QString recusaOutroEmbarque(db::Connection& c, const VisitaParaEmbarque& v, qint64 bkgId, qint64 scntrId = 0);
QString recusaCntrEmbarque(db::Connection& c, const VisitaParaEmbarque& v, qint64 armSchedule, const QString& armadorNome, qint64 bkgId,
                           qint64 scntrId = 0);
// The booking of the visit's reservation (nullopt when it has none).
struct ReservaDaUnidade {
    qint64 bkgId = 0;
    QString numero;
};
std::optional<ReservaDaUnidade> reservaDaUnidade(db::Connection& c, qint64 crunId);

// One unit as its form saves it.
struct CntrEmbarque {
    qint64 scntrId = 0;       // 0: a new row
    qint64 scheId = 0;
    qint64 crunId = 0;
    QString numero;
    qint64 bkgId = 0;         // 0: no reservation
    qint64 armId = 0;         // the visit's line
    qint64 portId = 0;
    QString lacre;            // stored trimmed, upper case, without apostrophes; null when blank
    qint64 depotId = 0;
    QString armadorSchedule;  // the schedule's line as shown, for the refusal
    QString bloqueio;         // the blocking lines
};
// Writes the unit row, its reservation and its blocking lines with their log rows, after locking the
// schedule (a removal running at the same time waits, or the save finds the schedule gone) and testing
// the unit again.
Gravado gravaCntrEmbarque(db::Connection& c, const CntrEmbarque& u, const QString& usuario);
// Takes one unit off, releasing what the schedule wrote, and logs it, also when it was already gone
// (then false).
bool excluiCntrEmbarque(db::Connection& c, qint64 scntrId, const QString& numero, const QString& usuario);

// A unit of the schedule, in the list's column order.
struct CntrDoEmbarque {
    qint64 scntrId = 0, crunId = 0;
    QString depotCode, armCode, numero, tipoCode, tipoNome, tara, portCode, bkgNumero, lacre;
};
QList<CntrDoEmbarque> cntrsDoScheduleEmbarque(db::Connection& c, qint64 scheId);
// The drivers of the ship and voyage's header, and the header's id (the shipping order).
QList<Motorista> motoristasDoEmbarque(db::Connection& c, qint64 navId, const QString& viagem);
std::optional<qint64> ordemDeEmbarque(db::Connection& c, qint64 navId, const QString& viagem);
// Units of the type reserved for the booking through shipment schedules, still in the depot.
int reservadosPorSchedule(db::Connection& c, qint64 bkgId, qint64 tipoId);

}  // namespace qv::dados
