#pragma once

// The papers of a release pre-registration: the loading-request ticket ("SOLICITACAO DE CARREGAMENTO")
// the driver carries into the yard, on the Windows printer (dry and reefer layouts) or as plain text on
// the printer port "Lpt1" (PortaImpressora.h), the report-engine forms of it, and the refusal receipt
// ("COMPROVANTE DE RECUSA").
//
// The release pre-registration edit form (frmZIRPreCadastro) prints after its commit, in its
// Gravacao::depois, and from its "&Imprimir" button, with one call each:
//
//     .depois([&] {
//         if (chkImpress->isChecked())
//             ImprimePreCadastro({.precadId = id, .modo = sessao().ModoImpressao, .tipo = modeloTipo(),
//                                 .impresso = optImpre->isChecked(),
//                                 .momento = novo ? ImpressaoPreCadastro::Momento::Inclusao
//                                                 : ImpressaoPreCadastro::Momento::Alteracao});
//     })
//
// Every paper reads its rows and is composed whole before the printer job starts or the port opens: a
// paper that fails prints nothing, leaves the port closed and is told (the error number and its
// description, error icon, "Importante !"), and the call returns, so the next paper prints. Nothing
// here writes to the database. The report-engine forms run on the program's own connection with typed
// values; no password or typed text ever goes into a connect or formula text.

#include "gate/recibos/Recibos.h"
#include "platform/db/Connection.h"
#include "platform/printing/DocumentoTexto.h"
#include "platform/printing/PortaImpressora.h"

#include <QString>

#include <optional>

class QWidget;

namespace qv {

// The port the text tickets are written to.
inline const QString kPortaTicket = QStringLiteral("Lpt1");

// ---------------------------------------------------------------------------------------------------
// The papers, composed (nullopt when the pre-registration, or a register the paper cannot go without,
// is missing). Throws db::DbError.

namespace papeis {

// The dry loading-request ticket on the Windows printer (the ticket of every kind, dry and reefer
// alike); the pre-registration needs its container type and carrier.
std::optional<impressao::DocumentoTexto> ticketDry(db::Connection& c, qint64 precadId);
// The reefer ticket with the reserved units, on the Windows printer, ending with the release checklist.
// Needs the booking with its ship, port of discharge, client, line and cargo type, the container type
// and the carrier.
std::optional<impressao::DocumentoTexto> ticketReefer(db::Connection& c, qint64 precadId);
// The same ticket as text for the port, ending with the driver's receipt statement.
std::optional<impressao::TextoPorta> ticketReeferPorta(db::Connection& c, qint64 precadId);
// The reefer and the dry texts of the port (fixed form of 80 columns). Need the booking with its ship,
// port of discharge and client, and the container type.
std::optional<impressao::TextoPorta> textoReefer(db::Connection& c, qint64 precadId);
std::optional<impressao::TextoPorta> textoDry(db::Connection& c, qint64 precadId);
// The refusal receipt, copy `via`, issued by `emissor`. Needs the booking with its line and cargo type,
// the container type and the carrier.
std::optional<impressao::DocumentoTexto> recusa(db::Connection& c, qint64 precadId, int via, const QString& emissor);

}  // namespace papeis

// ---------------------------------------------------------------------------------------------------
// Printing one paper (the edit form's members). Each tells its own failures and returns true when the
// paper was handed over.

// One dry ticket on the configured printer (SelecionaImpressora).
bool imp_dry_tick(qint64 precadId, MomentoImpressao momento = MomentoImpressao::AposGravar);
// One reefer text on the printer port, whatever `type_printer` says.
bool imp_reefer(const QString& type_printer, qint64 precadId);

// What the edit form has typed about the truck, for the report of imp_dry "L".
struct CaminhaoDaTela {
    QString placa;       // txtPlaca
    QString motorista;   // txtMotorista
    QString cpf;         // txtRg
};
// type_printer "M": one dry text on the printer port; "L": the report INTERCAMBIO of the
// pre-registration on the printer, with the truck as typed; anything else: nothing (and false).
bool imp_dry(const QString& type_printer, qint64 precadId, const CaminhaoDaTela& caminhao = {});
// One reefer ticket: print mode (sessao().ModoImpressao) "M" as text on the printer port, any other on
// the configured printer.
bool imp_reefer_tick(qint64 precadId);
// One refusal receipt, copy `via`, on the configured printer; issued by the logged-in user. A
// pre-registration without its receipt row prints nothing and is told.
bool Recusa_Pre_Exportacao(qint64 precadId, int via);

// ---------------------------------------------------------------------------------------------------
// The print step of the edit form

struct ImpressaoPreCadastro {
    enum class Momento {
        Inclusao,    // the save stored a new pre-registration
        Alteracao,   // the save changed a stored one
        Botao,       // "&Imprimir"
    };
    qint64 precadId = 0;   // the pre-registration (0: not stored yet)
    QString modo;          // the print mode, compared exactly: "U", "L", anything else prints nothing
    QString tipo;          // the container type's kind code (TYPE_TIPO, trimmed): "R" reefer, "S" dry
    bool impresso = false; // "Impresso" chosen (the text on the port); otherwise "Bobina" (the ticket)
    Momento momento = Momento::Inclusao;
    QWidget* pai = nullptr;
};

// Prints by the print mode:
//   "U": Inclusao: "Bobina" the dry ticket, dados::QtdCopiasIntercambio "PRE-EXP-REF" (kind "R") or
//        "PRE-EXP-DRY" (any other) times, each a job of its own; "Impresso" one reefer ("R") or dry
//        text on the port.
//        Alteracao: nothing. Botao: one dry ticket, whatever the unit and the option.
//   "L": the report PreCadLiberReefer (kind "R") or PreCadLiberDry (kind "S") of the pre-registration,
//        on the printer; any other kind has no report, and that failure is told.
//   anything else: nothing.
// Returns false when the ticket or the report failed (told), or for the button when nothing is stored
// yet (id 0: nothing happens and nothing is said); the button closes its screen only on true. A port
// text tells its own failure and the step still answers true: the save goes on.
bool ImprimePreCadastro(const ImpressaoPreCadastro& pedido);

}  // namespace qv
