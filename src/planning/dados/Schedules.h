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
    QDate deadline, atracacao;
    QDateTime operacao;         // to the minute
    int qtd20 = 0, qtd40 = 0;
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

// The schedule with its ship and terminal (a schedule without them is not found).
std::optional<ScheduleLido> leScheduleDescarga(db::Connection& c, qint64 scheId);
// Another schedule of the same ship and voyage (trimmed, as stored); `excetoId` is left out.
bool navioViagemCadastrado(db::Connection& c, qint64 navId, const QString& viagem, qint64 excetoId = 0);
// Inserts or rewrites the schedule and writes its log row (document: the ship code). A repeated ship and
// voyage is refused with kNavioViagemCadastrado; the unique index backs the test against a workstation
// that saves the same pair at the same moment.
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

struct TotalPorTipo {
    QString armCode, tipoCode, tipoNome;
    int qtd = 0;
};
QList<TotalPorTipo> totaisPorTipoDescarga(db::Connection& c, qint64 scheId);

// The expected units counted per container size (TYPE_TAM trimmed): 20 and 40 stay unset when the list
// has none of that size; `total` counts every row of the schedule, joined to nothing.
struct ContagemSchedule {
    std::optional<int> qtd20, qtd40;
    bool algum = false;   // at least one unit counted per size
    int total = 0;
};
ContagemSchedule contaCntrsDescarga(db::Connection& c, qint64 scheId);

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
    QVariant tara;           // invalid: blank (a known unit keeps its stored tare; a new one gets 0)
    QVariant armId, portId;
    QString solicitacao;     // as typed; stored upper case, trimmed, without apostrophes, null when blank
};
// Registers the unit (or updates its type and tare) and writes its SCHE_CNTR row, with both log rows.
// Refuses, inside the transaction, a unit now in a depot or pre-registered, and a unit already on this
// schedule (another row). A row removed meanwhile is written again as a new one.
Gravado gravaCntrDescarga(db::Connection& c, const CntrDescarga& u, const QString& usuario);
// Deletes one expected unit (its register row stays) and logs it; false when it was already gone.
bool excluiCntrDescarga(db::Connection& c, qint64 scntrId, const QString& numero, const QString& usuario);

}  // namespace qv::dados
