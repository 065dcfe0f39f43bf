#pragma once

// The container visit (CNTR_RUN, with its movement kinds in ATIVIDADES): how every gate, survey and
// release screen finds, opens and closes a visit.
//
// A unit has at most one open visit (CRUN_COMPLETED 'F'). The screens look for it when the number is
// typed; the writers here look again inside the save's transaction, and the database's unique index
// (UX_CNTR_RUN_ABERTA) refuses a second open visit that another workstation committed in between.
// After such a refusal, `recusaVisitaAberta` tells the clerk what happened in words.
//
// Writers run inside the caller's open transaction. A new visit draws its gate-in interchange number
// as it is inserted (the visit table is written once); a corrected visit without one, and a gate-out,
// draw theirs last (numeraEntrada / numeraSaida from Gravacao::aoFim), so the counter's row is held
// only for the commit. A save that rolls back gives its number back.
//
//     Gravacao(this)
//         .grava([&](db::Connection& c) { v = dados::gravaEntrada(c, entrada, crunIdDaTela); ... })
//         .aoFim([&](db::Connection& c) { dados::numeraEntrada(c, v.crunId); })
//         .traduz([&](const db::DbError& e) { return dados::recusaVisitaAberta(banco(), e, numero, 1); })

#include "common/dados/Tabela.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace qv::dados {

// Gate-in activities (ACTVY_ID_IN, code list AtividadeEntrada).
inline constexpr int kEntradaDescarga = 1;
inline constexpr int kEntradaExportacao = 2;
inline constexpr int kEntradaImportacao = 3;
inline constexpr int kEntradaTransferencia = 4;
inline constexpr int kEntradaOnHire = 5;
inline constexpr int kEntradaOffHire = 6;
inline constexpr int kEntradaLocacao = 7;
inline constexpr int kEntradaRenumeracao = 8;
inline constexpr int kEntradaCompra = 9;
// Gate-out activities (ACTVY_ID_OUT, code list AtividadeSaida); there is no 10.
inline constexpr int kSaidaExportacao = 11;
inline constexpr int kSaidaEmbarqueVazios = 12;
inline constexpr int kSaidaOffHire = 13;
inline constexpr int kSaidaTransferencia = 14;
inline constexpr int kSaidaOnHire = 15;
inline constexpr int kSaidaVenda = 16;
inline constexpr int kSaidaExportacaoInterna = 17;
inline constexpr int kSaidaSubLeasing = 18;
inline constexpr int kSaidaLocacao = 19;
inline constexpr int kSaidaRenumeracao = 20;

// The name of an activity (ACTVY_NOME, trimmed); the id as text when the table has none.
QString nomeAtividade(db::Connection& c, int atividade);

// ---------------------------------------------------------------------------------------------------
// Finding a visit

// The open visit of a unit number (as the screens hold it: upper case, trimmed, no apostrophes).
struct VisitaAberta {
    qint64 crunId = 0;
    int atividadeEntrada = 0;     // ACTVY_ID_IN (0 when empty)
    QString nomeAtividade;        // its ACTVY_NOME, trimmed (the id as text when unnamed)
    std::optional<int> intercambio;   // CRUN_INTER_IN
};
std::optional<VisitaAberta> visitaAberta(db::Connection& c, const QString& numero);
// The same read as a derived table with one row or none (columns CRUN_ID, ACTVY_ID_IN, CRUN_INTER_IN,
// ACTVY_NOME), for a save that reads it together with other things in one statement; its value is
// appended to `params`. visitaAbertaDaLinha takes the visit from such a row (nullopt when CRUN_ID is
// null: no open visit).
QString consultaVisitaAberta(const QString& numero, QVariantList& params);
std::optional<VisitaAberta> visitaAbertaDaLinha(const db::Leitor& l);

// The current visit of a unit: its newest (highest CRUN_ID), open or closed.
struct VisitaAtual {
    qint64 crunId = 0;
    bool aberta = false;
    int atividadeEntrada = 0;
    std::optional<int> atividadeSaida;
};
std::optional<VisitaAtual> visitaAtual(db::Connection& c, const QString& numero);

// One visit by id: the given columns, keyed by upper-case column name; nullopt when it is not there.
std::optional<QVariantMap> leVisita(db::Connection& c, qint64 crunId, const QStringList& colunas);

// The open visit of a unit with what a gate-in screen shows of it (its gate-in columns and the codes of
// the rows they name). Every visit is found: a name missing from a register leaves its code empty.
struct EntradaRegistrada {
    qint64 crunId = 0;
    int atividade = 0;                // ACTVY_ID_IN
    QString nomeAtividade;
    std::optional<int> intercambio;   // CRUN_INTER_IN
    QDateTime dataEntrada;            // DATA_IN
    QString motorista;                // MOTOR_IN
    QString viagem, placa, solicitacao, documento, observacao, marca;   // VIAGEM_IN, PLACA_IN, SOLIC_SERV_IN, CRUN_DOC_IN, OBS_IN, CRUN_MARCA_IN
    QVariant handling;                // CRUN_HANDLING_IN as stored
    std::optional<qint64> termId;     // TERM_ID_IN
    std::optional<qint64> precadId;   // PRECAD_ID_IN
    qint64 cntrId = 0;
    QVariant tara, payload;           // CNTR_TARA, CNTR_PAYLOAD
    QDate fabricacao;                 // CNTR_MFR_DATE
    QString typeCode;
    std::optional<qint64> armId;
    QString armCode, depotCode, termCode, navCode, portCode, transpCode;
    std::optional<qint64> motoId;
    QString motoCpf, motoNome;
    QString motoRg;   // the driver's MOTO_RG: what the rental return's correction shows in the CPF box
    QString bl;                       // CRUN_BL as stored
    QString clienteCode;              // CLIENTE_CODE of CLIENTE_ID_IN, trimmed
};
std::optional<EntradaRegistrada> entradaAberta(db::Connection& c, const QString& numero);

// ---------------------------------------------------------------------------------------------------
// Opening a visit (gate-in)

// What a gate-in writes on the visit.
struct EntradaVisita {
    int atividade = 0;        // ACTVY_ID_IN
    QString numero;           // CRUN_NUMERO
    qint64 cntrId = 0;
    qint64 depotId = 0;
    qint64 armId = 0;         // ARM_ID, and ARM_ID_OUT (the same line until a gate-out says otherwise)
    QDateTime dataEntrada;    // DATA_IN
    // Written on a new visit only: CRUN_VL_IN, and the machinery status "SP" for a reefer.
    QVariant valorHandling;
    bool reefer = false;
    // The structure status of a new visit when it does not start awaiting survey ("WS"): a unit that
    // comes in already surveyed at the pre-gate, or off-hire. Empty: "WS".
    QString statusNovo;
    // The form's other gate-in columns, written on a new visit and on a corrected one alike.
    QList<Valor> colunas;
    // A corrected visit takes its EDI stamp (DATA_IN_ATUA, the server's clock) in its own UPDATE when it
    // has none yet (MarcaDataEntradaAtua without a statement of its own). A new visit always takes it.
    bool carimbaCorrecao = false;
    // A new visit takes its EDI stamp in its INSERT unless the movement hands none on (the leasing
    // gate-ins: their integration row is the only notice the lessor gets).
    bool carimbaNova = true;
    // A corrected visit without a cargo takes cargo 1, as a new visit does (the leasing gate-ins); an
    // existing cargo stays.
    bool cargaNaCorrecao = false;
    // A new visit starts with no damage handled (CRUN_HDAMAGE 0); the on-hire and off-hire gate-ins
    // leave the column null.
    bool zeraAvariaNova = true;
    // The open visit the screen loaded is corrected whatever activity it came in by, and becomes this
    // movement (the rental return); otherwise a visit of another activity is refused.
    bool corrigeOutraAtividade = false;
};

struct VisitaGravada {
    qint64 crunId = 0;
    bool incluida = false;    // a new visit (else the open one was corrected)
    std::optional<int> intercambio;   // the visit's interchange number, when it has one
};

// Opens the unit's visit, or corrects the open one, inside the caller's transaction.
// `visitaDaTela` is the open visit the screen loaded for correction (0 for a new entry). The open
// visit is read again here:
//   - none, and the screen holds none: a new visit ("WS", cargo 1, no damage mark, "SP" for a reefer,
//     the handling value, ACTVY_ID_OUT empty, the next interchange number and the EDI stamp);
//   - the one the screen loaded, of this activity: its gate-in columns are rewritten; status, handling
//     value, cargo and interchange number stay;
//   - one of another activity: Recusa "Conteiner entrou pôr (<activity>)!", unless the movement
//     corrects any open visit (corrigeOutraAtividade) and it is the one the screen loaded;
//   - one the screen did not load (another workstation received the unit meanwhile), or none when
//     the screen loaded one (it has left or been removed meanwhile): Recusa with the message of
//     `kVisitaMudouEmOutraEstacao` / `kVisitaNaoEstaMaisAberta`.
// A second open visit committed by another workstation after this check is refused by the database
// (DbError Unicidade); recusaVisitaAberta gives its words.
VisitaGravada gravaEntrada(db::Connection& c, const EntradaVisita& e, qint64 visitaDaTela);
// The same, for a save that has just read the unit's open visit in this transaction (visitaAberta).
VisitaGravada gravaEntrada(db::Connection& c, const EntradaVisita& e, qint64 visitaDaTela, const std::optional<VisitaAberta>& aberta);

inline const QString kVisitaMudouEmOutraEstacao =
    QStringLiteral("Conteiner ja esta no Terminal: a entrada acaba de ser gravada em outra estação. Consulte o container novamente !");
inline const QString kVisitaNaoEstaMaisAberta =
    QStringLiteral("A visita deste container não está mais aberta (saiu ou foi excluída em outra estação). Consulte o container novamente !");

// The gate-in's interchange number (CRUN_INTER_IN): the visit's own when it has one, otherwise the next
// value of the configuration counter, written on the visit. Call it last in the transaction
// (Gravacao::aoFim). Returns the number.
int numeraEntrada(db::Connection& c, qint64 crunId);
// The same for the visit gravaEntrada has just written (its number when it has one: nothing to read).
int numeraEntrada(db::Connection& c, const VisitaGravada& v);

// The words for a database refusal of a gate-in save of `numero` (read after the rollback): when the
// refusal was a repeated value and the unit now has an open visit, the message the clerk reads
// (another workstation's entry of the same activity, or the activity it came in by); nullopt for any
// other refusal.
std::optional<QString> recusaVisitaAberta(db::Connection& c, const db::DbError& e, const QString& numero, int atividade);

// ---------------------------------------------------------------------------------------------------
// Closing a visit (gate-out)

struct SaidaVisita {
    int atividade = 0;        // ACTVY_ID_OUT
    QDateTime dataSaida;      // DATA_OUT
    QList<Valor> colunas;     // the form's other gate-out columns
    // What the screen loaded, so that the save never takes one state for the other:
    //   Qualquer: an open visit is closed, one this activity released is corrected;
    //   Aberta:   a new release: the visit must still be open;
    //   Liberada: a correction: the visit must have left by this activity (or closed without any
    //             gate-out activity), never an open one.
    enum class Esperada { Qualquer, Aberta, Liberada };
    Esperada esperada = Esperada::Qualquer;
    // A correction of a visit whatever gate-out closed it (the rental release corrects any release).
    bool qualquerSaidaCorrigida = false;
    // The gate-out stamp (DATA_OUT_ATUA, set to the server's clock while still empty) in the same write,
    // as MarcaDataSaidaAtua would set it after.
    bool marcaSaidaAtua = false;
};

// Closes an open visit inside the caller's transaction: CRUN_COMPLETED 'T', ACTVY_ID_OUT, DATA_OUT and
// the form's columns. A visit that is no longer open (released by another workstation meanwhile) is
// refused with Recusa kVisitaNaoEstaMaisAberta; a visit released by this same activity is corrected
// (the release's columns rewritten). With `esperada` set, a visit found in the other state is refused
// the same way (a unit another workstation released after the screen looked it up is not saved as a
// correction over that release). Returns true when it was closed now (false: corrected).
bool fechaVisita(db::Connection& c, qint64 crunId, const SaidaVisita& s);
// The same for a release that knows the state it loaded (`esperada` Aberta or Liberada): one
// conditional write, which also answers the visit's gate-out interchange number as it stands (for
// numeraSaida below, so that the number costs no read).
struct VisitaLiberada {
    std::optional<int> intercambio;   // CRUN_INTER_OUT before the number is drawn
};
VisitaLiberada liberaVisita(db::Connection& c, qint64 crunId, const SaidaVisita& s);
// The gate-out's interchange number (CRUN_INTER_OUT), as numeraEntrada.
int numeraSaida(db::Connection& c, qint64 crunId);
// The same when the visit's number as it stands is known (liberaVisita): kept when there is one, else
// the counter's next, written on the visit.
int numeraSaida(db::Connection& c, qint64 crunId, const std::optional<int>& atual);

}  // namespace qv::dados
