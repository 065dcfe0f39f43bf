#pragma once

// What every release (gate-out) screen shares of the database: the unit's current visit as a release
// look-up reads it, the open release pre-registrations of a truck, the record a release screen hands its
// save, and the booking line a release takes a unit from. Each release then has its own module (its
// look-up's further reads and its one save), built on these.
//
// A release save is one transaction: the driver, the visit closed (dados::fechaVisita with the state the
// screen loaded), the booking line, the stamp, the integration row, the instructions, the log rows, the
// schedule and pre-registration rows, and the interchange number last (numeraSaida in Gravacao::aoFim).

#include "containers/regras/BaixaDoBooking.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// ---------------------------------------------------------------------------------------------------
// The unit's current visit, for a release look-up

// The newest visit of a container number (highest CRUN_ID, in any depot, open or closed), with what
// the release screens show and test of it. The visit must have its unit, type, gate-in line and a
// status text (and, when asked, its depot) in the registers: otherwise there is none (nullopt), as an
// older visit of the number is never taken in its place. Texts are trimmed; a null column is an empty
// text or an empty optional.
struct VisitaDaLiberacao {
    qint64 crunId = 0;
    qint64 cntrId = 0;
    bool aberta = false;                 // CRUN_COMPLETED 'F'
    std::optional<int> atividadeSaida;   // ACTVY_ID_OUT
    QString nomeAtividadeSaida;          // its ACTVY_NOME as stored (not trimmed); empty when none
    qint64 armId = 0;                    // ARM_ID (gate-in line)
    std::optional<qint64> armIdSaida;    // ARM_ID_OUT
    QString armCode, armNome;            // of the gate-in line
    std::optional<qint64> armLibBooking; // ARM_LIB_BOOKING of the gate-in line
    std::optional<qint64> depotId;       // DEPOT_ID
    QString depotCode;
    std::optional<qint64> cargId;        // CARG_ID
    std::optional<qint64> precadIdSaida; // PRECAD_ID_OUT
    std::optional<int> intercambioSaida; // CRUN_INTER_OUT
    QString solicitacaoSaida, placaSaida, motoristaSaida, observacaoSaida;   // SOLIC_SERV_OUT, PLACA_OUT, MOTOR_OUT, OBS_OUT
    QString lacrePorta, lacreMaquina, lacreVent, documentoSaida, viagemSaida, cpfSaida;   // LACRE_*, CRUN_DOC_OUT, VIAGEM_OUT, CRUN_RG_OUT
    std::optional<QString> handlingSaida;   // CRUN_HANDLING_OUT as stored (trimmed); nullopt when null
    QDateTime dataEntrada, dataSaida;    // DATA_IN, DATA_OUT (invalid when null)
    QDateTime vistoria, vistoriaOk, reparado;   // CRUN_DT_VISTORIA, CRUN_DATAOK, CRUN_OFIC_EST_OUT
    QVariant tara;                       // CNTR_TARA
    qint64 typeId = 0;
    QString typeCode, typeDesc, typeTipo, typeTam;
    QString statNome;                    // STAT_NOME of CRUN_STATUS
    QString transpCodeSaida, termCodeSaida, navCodeSaida, portCodeSaida;   // codes of the gate-out columns' rows
    std::optional<qint64> bkgId;         // the visit's BKG_ID, when its booking exists
    QString bkgNumero;
    QString motoCpfSaida;                // MOTO_CPF of MOTO_ID_OUT
    QString motoRgSaida;                 // MOTO_RG of MOTO_ID_OUT (what the sale's correction shows)
    // Read by visitaDaLiberacaoLeasing only (empty otherwise):
    QString armType;                     // ARM_TYPE of the gate-in line ("L" a lessor)
    QString typeNome;                    // TYPE_NOME
    QString status;                      // CRUN_STATUS, trimmed
    std::optional<qint64> leasIdSaida;   // LEAS_ID_OUT
    QString leasCodeSaida;               // its ARM_CODE
    QString armCodeSaida;                // ARM_CODE of ARM_ID_OUT
    std::optional<qint64> onhireId;      // ONHIRE_ID, when its reservation exists
    QString onhireDoc;                   // its ONHIRE_DOC
    QString onhireContrato;              // its ONHIRE_CONTRATO
    QString onhireBooking;               // ONHIRE_BOOKING
    std::optional<qint64> clienteIdSaida;   // CLIENTE_ID_OUT
    QString clienteCodeSaida;            // its CLIENTE_CODE
};
std::optional<VisitaDaLiberacao> visitaDaLiberacao(db::Connection& c, const QString& numero, bool exigeDeposito);
// The same newest visit for the leasing releases (off-hire, on-hire, sub-leasing, sale), with the
// columns those read besides; a status code missing from STATUS_TYPE still finds the visit (statNome
// empty), unless `exigeStatus` (the sub-leasing release): then such a visit is not found.
std::optional<VisitaDaLiberacao> visitaDaLiberacaoLeasing(db::Connection& c, const QString& numero, bool exigeStatus);

// ---------------------------------------------------------------------------------------------------
// The truck's open release pre-registrations

// An open release pre-registration of a plate, with its carrier and booking (required rows: one
// without them is not listed) and its port and terminal (optional). Texts trimmed.
struct PreCadastroDaPlaca {
    qint64 precadId = 0;
    std::optional<QString> motorista;    // PRECAD_MOTOR (none when null: the name box keeps its text)
    QString cpf;                         // PRECAD_RG
    bool cpfNulo = true;                 // PRECAD_RG is null (a blank one is a value, written as it is)
    QString transpCode;
    qint64 bkgId = 0;
    QString bkgNumero;
    std::optional<qint64> bkgArmId;      // the booking's ARM_ID
    std::optional<qint64> typeId;        // the type the truck comes for (none: any)
    QString portCode, termCode;
    std::optional<qint64> agId;          // AG_ID
    QString recusa;                      // PRECAD_RECUSA
    QDateTime data;                      // PRECAD_DATA
};
// The open ('F') pre-registrations of the kind for the plate (compared as given), oldest first, so
// that "the first row" is the same on every engine and every run.
QList<PreCadastroDaPlaca> preCadastrosDaPlaca(db::Connection& c, const QString& placa, const QString& tipo);
// The open pre-registrations of the leasing releases for a plate, oldest first, each with the rows its
// kind names (required: a row without them is not listed):
//   "OFF" carrier, booking and terminal;   "ONH" carrier, reservation, the reservation's line, terminal;
//   "VEN" carrier, booking and its client; "SUL" carrier and booking.
// With `precadId` > 0 only that row (a truck picked from the list, read again).
struct PreCadastroLeasing {
    qint64 precadId = 0;
    std::optional<QString> motorista;    // PRECAD_MOTOR (trimmed; none when null)
    QString cpf;                         // PRECAD_RG (trimmed)
    bool cpfNulo = true;                 // PRECAD_RG null (a blank one is a value)
    QString transpCode;
    std::optional<qint64> typeId;        // the type the truck comes for (none: any)
    qint64 bkgId = 0;                    // "OFF", "VEN", "SUL"
    QString bkgNumero;
    std::optional<qint64> bkgArmId;      // the booking's line
    qint64 onhireId = 0;                 // "ONH"
    QString onhireDoc;
    QString armCode;                     // "ONH": the reservation's line
    QString termCode;                    // "OFF", "ONH"
    QString clienteCode;                 // "VEN": the booking's client
    std::optional<qint64> agId;          // AG_ID
    QString recusa;                      // PRECAD_RECUSA
};
QList<PreCadastroLeasing> preCadastrosLeasingDaPlaca(db::Connection& c, const QString& placa, const QString& tipo, qint64 precadId = 0);

// One of those rows, by id (a truck picked from the list, read again); nullopt when it is no longer
// open under that plate and kind.
std::optional<PreCadastroDaPlaca> preCadastroDaPlaca(db::Connection& c, const QString& placa, const QString& tipo, qint64 precadId);
// The status refusal of the leasing and sale container checks for a visit whose status is not the one
// the release takes: "Conteiner no Status (<name>)!" when STATUS_TYPE names the (trimmed) code; empty,
// and the unit passes, for a code STATUS_TYPE does not list and for a visit without status.
QString recusaDoStatus(db::Connection& c, const QString& status);

// The id of the oldest open pre-registration of the kind for the plate, whatever rows it names; 0 when
// none (a save's look-up by plate when the screen holds none). A refused truck's row is passed over
// (`Pulados`: the road transfer) or taken like any other (`Contam`: the leasing and sale releases).
enum class RecusadosDaPlaca { Pulados, Contam };
qint64 preCadastroAbertoDaPlaca(db::Connection& c, const QString& placa, const QString& tipo, RecusadosDaPlaca recusados);
// Closes a release pre-registration inside the caller's transaction (only while open: one a
// pre-gate clerk cancelled or another gate-out closed meanwhile stays as it is). True when it was open.
bool fechaPreCadastroLiberacao(db::Connection& c, qint64 precadId);
// The same closing as a statement of a batch (Connection::execJuntos).
db::Comando comandoFechaPreCadastroLiberacao(qint64 precadId);
// The appointment (AG_ID) a pre-registration holds; 0 when none.
qint64 agendamentoDoPreCadastro(db::Connection& c, qint64 precadId);
// The pre-registration a release save records: the one the screen holds; for a new release whose
// screen holds none, the plate's oldest open one of the kind, refused or not (preCadastroAbertoDaPlaca);
// 0 when none.
qint64 preCadastroDaSaida(db::Connection& c, bool nova, qint64 precadId, const QString& placa, const QString& tipo);
// The same for the releases that count a truck off its export appointment: the appointment goes with
// the pre-registration (the screen's with the screen's, one found by plate with its own).
struct PreCadastroDaSaida {
    qint64 precadId = 0;
    qint64 agId = 0;
};
PreCadastroDaSaida preCadastroComAgendamento(db::Connection& c, bool nova, qint64 precadId, qint64 agId, const QString& placa,
                                             const QString& tipo, RecusadosDaPlaca recusados);
// Closes that pre-registration and, when this closed it, counts the truck off its appointment, so that a
// correction never counts it again. Returns the appointment counted (0: none).
qint64 fechaPreCadastroComAgendamento(db::Connection& c, qint64 precadId, qint64 agId);

// ---------------------------------------------------------------------------------------------------
// The release record

// What every release screen hands its save, taken from the screen after its checks passed; each
// release extends it with its own fields. Texts as typed (the save normalises them).
struct LiberacaoDaTela {
    QString numero;            // container number as the screen holds it (the log rows' document)
    qint64 crunId = 0;         // the visit the look-up loaded
    bool correcao = false;     // loaded as released (a correction) rather than open (a new release)
    QDateTime saida;           // release moment, to the minute
    qint64 typeId = 0;         // the unit's type
    QString tamanho;           // its size (TYPE_TAM)
    qint64 armId = 0;          // the line the release is recorded against (ARM_ID_OUT)
    qint64 transpId = 0, termId = 0, portId = 0;
    QString placa, cpf, motorista, observacao;
    QString lacrePorta, lacreMaquina;
    bool handlingLivre = false;
    qint64 precadId = 0;       // the truck's release pre-registration the screen holds (0: none)
    qint64 bkgId = 0;          // the booking the screen accepted (0: none)
    QString bkgNumero;         // its number as shown (the balance message)
    QString usuario;
};

// ---------------------------------------------------------------------------------------------------
// The booking line of a release: containers/regras/BaixaDoBooking (tiraDoBooking for a new release,
// trocaBookingDaVisita for a correction that changes the booking, conservaBaixaDaVisita for one
// that rewrites the exit and keeps it).

// ---------------------------------------------------------------------------------------------------
// The visit a release saves

// Inside the release's transaction, before its writes: the visit must still be the newest visit of
// the number the screen shows (trimmed, upper case, without apostrophes), so that a save never closes a
// visit other than the one in the container box. Otherwise Recusa kVisitaNaoEstaMaisAberta. Returns the
// visit's own gate-in line (ARM_ID) and unit (CNTR_ID).
struct VisitaConferida {
    qint64 armId = 0;
    qint64 cntrId = 0;
};
VisitaConferida confereVisitaDaTela(db::Connection& c, qint64 crunId, const QString& numero);

// ---------------------------------------------------------------------------------------------------
// The last steps of a release save

// After the visit is written, inside the release's transaction: the gate-out integration row of the
// kind, the visit's instructions completed, and the log row ("Liberacao" for a new release,
// "Alteracao" for a correction) under the release's routine and program names.
void concluiLiberacao(db::Connection& c, const LiberacaoDaTela& l, bool nova, const QString& integracao, const QString& rotina,
                      const QString& programa);

// A release's whole save in one transaction of its own (tests and benchmarks): its writes, then the
// gate-out interchange number drawn last.
template <typename Registro, typename Grava, typename Numera>
auto salvaLiberacao(db::Connection& c, const Registro& l, Grava grava, Numera numera)
{
    return c.transaction([&] {
        auto g = grava(c, l);
        g.intercambio = numera(c, g);
        return g;
    });
}

}  // namespace qv::dados
