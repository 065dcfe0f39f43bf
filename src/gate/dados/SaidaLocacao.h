#pragma once

// The rental release (a container, genset or transformer handed to the truck of a rental contract's
// client, activity 19): what its checks read (the unit by number or reference, its open contract item,
// the contract and its booking, the genset's fuelling and coupled unit, the truck's 'LOC'
// pre-registration), the billing month of a contract (GravaContratoPendente), and its save, one
// transaction from the driver and the billing-queue row to the log row, with the gate-out interchange
// number drawn last.
//
//     Gravacao(this)
//         .grava([&](db::Connection& c) { g = dados::gravaLiberacaoLocacao(c, liberacao); })
//         .aoFim([&](db::Connection& c) { g.intercambio = dados::numeraLiberacaoLocacao(c, g); })
//
// Contracts, their items and the 'LOC' pre-registrations come from outside: nothing here creates them.

#include "gate/dados/Liberacoes.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qv::dados {

// The kind of release pre-registration (PRECAD_TIPO) a rental truck holds.
inline const QString kPreCadLocacao = QStringLiteral("LOC");
// The log's routine and program of the rental release.
inline const QString kRotinaLocacao = QStringLiteral("Lib.On Hire - Talvik");
inline const QString kProgramaLocacao = QStringLiteral("Lib.On Hire");

// ---------------------------------------------------------------------------------------------------
// The unit

// Whether a typed text names a unit by its number (11 characters, or beginning with "TR") rather than
// by its reference (CNTR_REF).
bool ehNumeroDeUnidade(const QString& texto);

// The newest visit (highest CRUN_ID, open or closed, any depot) of the unit typed by number or
// reference, with its unit, type and line (required rows) and what a correction shows of its release.
// Texts trimmed; a null column is an empty text or an empty optional.
struct EquipamentoDaLocacao {
    qint64 crunId = 0;
    qint64 cntrId = 0;
    QString numero;                      // CRUN_NUMERO
    bool aberta = false;                 // CRUN_COMPLETED 'F' (any other value, null too: released)
    std::optional<int> atividadeSaida;   // ACTVY_ID_OUT
    QString nomeAtividadeSaida;          // its ACTVY_NOME, trimmed (the id as text when unnamed)
    QDateTime dataEntrada, dataSaida;    // DATA_IN, DATA_OUT
    QVariant tara;                       // CNTR_TARA
    QString typeCode, typeDesc, typeTam, typeTipo;
    qint64 armId = 0;
    QString armNome;
    std::optional<int> intercambioSaida;          // CRUN_INTER_OUT
    QString placaSaida, motoristaSaida, observacaoSaida, lacrePorta, lacreMaquina, solicitacaoSaida, bookingSaida;
    std::optional<QString> handlingSaida;         // CRUN_HANDLING_OUT (nullopt when null)
    QString transpCodeSaida;                      // TRANSP_CODE of TRANSP_ID_OUT
    QString motoRgSaida;                          // MOTO_RG of MOTO_ID_OUT
    std::optional<qint64> cttIdSaida;             // the release's contract, when it exists
    QString contratoSaida;                        // its CTT_CONTRATO
    // A genset or a transformer: a type code "GEN", or a number beginning with "TR" (of a unit whose
    // type code is recorded).
    bool genset = false;
    // Whether this visit may be corrected here: released by this screen (activity 19) or closed
    // without any gate-out activity.
    bool liberadaPorLocacao() const;
};
std::optional<EquipamentoDaLocacao> equipamentoDaLocacao(db::Connection& c, const QString& texto);

// The contract number (trimmed) of the unit's open item on its newest contract (the highest CTT_ID
// among its items); nullopt when that item's rental has ended or the unit is on no contract.
std::optional<QString> contratoAbertoDaUnidade(db::Connection& c, qint64 cntrId);

// The genset's fuelling row of the visit, and the number of the container whose visit points to it
// (CRUN_ID_GENSET): what a genset's boxes show when it is typed again.
struct AbastecimentoDaVisita {
    std::optional<double> oleo, horimetro;
    std::optional<QString> lacreTanque, acoplado;   // ABAST_LACRE_TANQUE, CRUN_NUMERO as stored (nullopt: null)
};
std::optional<AbastecimentoDaVisita> abastecimentoDaVisita(db::Connection& c, qint64 crunId);
std::optional<QString> acopladoDaVisita(db::Connection& c, qint64 crunId);

// ---------------------------------------------------------------------------------------------------
// Contract, booking and coupled unit

// Whether a contract of that number exists (any branch).
bool contratoCadastrado(db::Connection& c, const QString& contrato);

// The contract of that number that holds the unit on an open item (CTI_DT_FIM_LOCACAO null), with its
// renter and the booking its number names; nullopt when the unit is on no open item of it.
struct ContratoDaUnidade {
    qint64 cttId = 0;
    qint64 filId = 0;
    QString contrato;                    // CTT_CONTRATO, trimmed
    QString bkgNumero;                   // BKG_NUMERO of the contract, trimmed (empty: none)
    std::optional<qint64> bkgId;         // the BOOKING row of that number (the first), when above 0
    std::optional<QDate> inicio, fim;    // CTT_DT_INICIO, CTT_DT_FIM
    std::optional<qint64> clienteId;     // the renter, when it has a CLIENTE_CODE
    QString clienteNome;
};
std::optional<ContratoDaUnidade> contratoDaUnidade(db::Connection& c, const QString& contrato, qint64 cntrId);

// The days from the server's today to the contract's end, negative once it has passed; 0 for a contract
// without a start date or without an end date (it never expires).
int diasDoContrato(db::Connection& c, const ContratoDaUnidade& k);
// The refusal of a contract past its end for a user outside the rental group: "Tempo da Reserva
// Esgotado (<days>) Dias"; empty when it may be used.
QString recusaDoPrazoDoContrato(int dias, bool grupoLocacao);

// The visit linked to the contract's booking (CNTR_RUN.BKG_ID), by a write of its own, committed when
// it runs: the contract check links the unit as soon as it accepts the contract's booking.
void ligaBookingDaVisita(db::Connection& c, qint64 crunId, qint64 bkgId);

// The contract number (trimmed) of a contract that carries the booking number; nullopt when none.
std::optional<QString> contratoDoBooking(db::Connection& c, const QString& bkgNumero);

// The coupled unit's refusal, from its newest visit (nullopt: no visit, accepted without a link).
struct VisitaDoAcoplado {
    qint64 crunId = 0;
    QString numero;
    bool aberta = false;
    QString typeCode;
};
std::optional<VisitaDoAcoplado> visitaDoAcoplado(db::Connection& c, const QString& numero);
// Empty when the coupled number may go with the released unit `unidade`; otherwise the words.
QString recusaDoAcoplado(const VisitaDoAcoplado& v, const QString& acoplado, const QString& unidade);

// ---------------------------------------------------------------------------------------------------
// The truck

// The truck's open 'LOC' pre-registrations of the plate (any depot), each with its depot, carrier,
// driver, booking and a contract of that booking (every row required), oldest first.
struct PreCadastroLocacao {
    qint64 precadId = 0;
    QString transpCode, placa, motoRg, contrato;
};
QList<PreCadastroLocacao> preCadastrosLocacaoDaPlaca(db::Connection& c, const QString& placa);

// ---------------------------------------------------------------------------------------------------
// The billing queue

// The billing month of a contract: one CONTRATOPENDENTES row per contract number, month of the release
// and branch, with the contract's dates and client and the last day of the server's current month.
// Nothing when the contract is not in that branch. A row already there (or inserted meanwhile by
// another workstation) stays as it is. Inside the caller's transaction; true when it added the row.
bool GravaContratoPendente(db::Connection& c, const QString& contrato, qint64 filId, const QDate& liberacao);

// ---------------------------------------------------------------------------------------------------
// The save

// What the rental release screen hands its save, besides what every release hands (`bkgId`,
// `bkgNumero`: the booking box; `armId`: the unit's line). The contract, its branch, client and booking
// are read again from `contrato` inside the transaction.
struct LiberacaoLocacao : LiberacaoDaTela {
    QString contrato;            // the contract box
    bool grupoLocacao = false;   // the user may release under an expired contract
    qint64 motoId = 0;           // the driver the CPF check found (0: registered by the save)
    QString solicitacao;         // SOLIC_SERV_OUT
    bool genset = false;
    std::optional<double> oleo, horimetro;   // the genset's boxes as numbers (nullopt: empty)
    QString lacreTanque, acoplado;   // the boxes as typed (stored so)
    // The coupled unit's visit the coupled-unit check accepted for the number now in its box (0: none):
    // the save links it and tests nothing again.
    qint64 acopladoCrunId = 0;
};

struct LocacaoLiberada {
    qint64 crunId = 0;
    bool nova = false;
    qint64 cttId = 0;
    qint64 acopladoCrunId = 0;   // the coupled visit linked (0: none)
    bool filaNova = false;       // the billing-queue row was added now
    qint64 agId = 0;             // the appointment counted (0: none)
    qint64 motoId = 0;           // the driver recorded (0: none)
    std::optional<int> intercambioDaVisita;
    int intercambio = 0;         // set by numeraLiberacaoLocacao / salvaLiberacaoLocacao
};

// The writes of a rental release, inside the caller's transaction: the contract's open item for the
// unit read again (none: "Container não relacionado no Contrato <n> !"; expired for a user outside
// the rental group: its words) and the coupled number's newest visit (its refusal); the driver; the
// billing-queue row; the visit closed with activity 19 (a new release only while it is open, a
// correction only while it is still this screen's release: Recusa kVisitaNaoEstaMaisAberta), with its
// contract, client, booking and handling value; the contract item's return mark; a genset's fuelling
// row and the coupled visit's link; the visit's instructions; the truck's pre-registration with its
// appointment; the log row.
LocacaoLiberada gravaLiberacaoLocacao(db::Connection& c, const LiberacaoLocacao& l);

// The gate-out interchange number, last in the transaction (a visit keeps the one it has).
int numeraLiberacaoLocacao(db::Connection& c, const LocacaoLiberada& g);

// The whole save in one transaction of its own (tests and benchmarks).
LocacaoLiberada salvaLiberacaoLocacao(db::Connection& c, const LiberacaoLocacao& l);

// A fuel or hour-meter text as a number, with a point or a comma for the decimals; nullopt when it is
// not one (an empty text is not either: the caller treats it apart).
std::optional<double> numeroDoGenset(const QString& texto);

}  // namespace qv::dados
