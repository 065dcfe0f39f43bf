#pragma once

// The gate documents: interchange receipts (EIR) of gate-ins and gate-outs, in their text layouts with a
// QR code or as the report engine's receipt, and the survey authorisation ticket of a receipt
// pre-registration; the printer they use.
//
// After a gate movement's commit (in Gravacao::depois), when "Imprimir Intercambio" is ticked, a gate
// screen makes one call and the print mode of the configuration file (U text receipt, L report receipt,
// M none), the copy count and the printer are decided here:
//
//     .depois([&] {
//         if (chkImpress->isChecked())
//             ImprimeIntercambio(crunId, Intercambio::Entrada, {.pai = this});
//         Limpa();
//     })
//
// Nothing here writes to the database, and nothing throws: a failure is shown to the user
// (avisaImpressaoNaoFeita: the document, its reason, and that the save is stored) and the call returns, so a failed print never undoes or
// repeats the save. The screen given as `pai` stays while its print runs (FormularioOcupado,
// common/Gravacao.h): a close asked under the printer dialog or the report's progress waits for the
// print to end. Printing again is the same call, or ImprimeEIREntrada / ImprimeEIRSaida for one copy
// (what the tracking screens' reprint button does, after setting the session's EscolheImpressora from
// their "Impressão Intercambio PDF" box).

#include <QString>

#include <exception>

class QWidget;

namespace qv {

// Makes the printer named in the configuration (CONF_PRINT, trimmed, any letter case) the program's
// current printer when an installed printer bears that name (the first in the system's list); otherwise
// the current printer stays. The system's default printer is never changed. Throws db::DbError.
void SelecionaImpressora();

// A gate document that could not be printed, told the same way on every screen: which document was
// not printed and why, and, after a save, that the save itself is stored (a clerk must never read a
// failed print as a failed save). Error icon, "Importante !" unless the document's own title is given.
inline const QString kDocumentoIntercambio = QStringLiteral("o recibo de intercâmbio (E.I.R.)");
inline const QString kDocumentoAutorizacaoVistoria = QStringLiteral("a autorização de vistoria");
inline const QString kDocumentoTicketPreCadastro = QStringLiteral("o ticket do pré-cadastro");
inline const QString kDocumentoRecusaPreCadastro = QStringLiteral("o comprovante de recusa do pré-cadastro");
enum class MomentoImpressao { AposGravar, Reimpressao };
QString textoImpressaoNaoFeita(const QString& documento, const QString& motivo, MomentoImpressao momento);
void avisaImpressaoNaoFeita(const QString& documento, const QString& motivo, MomentoImpressao momento,
                            const QString& titulo = QStringLiteral("Importante !"));
// The same for a failure caught while printing: its description (a printer's, the report engine's,
// the database's) is the reason.
void avisaImpressaoNaoFeita(const QString& documento, const std::exception& falha, MomentoImpressao momento,
                            const QString& titulo = QStringLiteral("Importante !"));

struct OpcoesRecibo {
    // The print dialog picks the printer (or PDF file) for this print only; Cancelar prints on the
    // program's current printer. Otherwise the configured printer (SelecionaImpressora). The text
    // receipts also open the dialog while the session's EscolheImpressora is "T".
    bool escolheImpressora = false;
    QWidget* pai = nullptr;
    // A reprint (the tracking screens): a failure is told without the words on a stored save.
    bool reimpressao = false;
};

// One copy of the text receipt of a visit's gate-in / gate-out: the reprint of the tracking screens. A
// visit that is not found (or whose unit, type, carrier or line is missing) prints nothing and is told.
// True when the receipt was printed.
bool ImprimeEIREntrada(int crunId, const OpcoesRecibo& opcoes = {});
bool ImprimeEIRSaida(int crunId, const OpcoesRecibo& opcoes = {});
// One copy of the second gate-out layout (road transfer and off-hire releases), always on the printer
// picked in the print dialog (Cancelar: the program's current printer). A visit that is not found prints
// nothing, silently.
bool ImprimeEIRSaidaModelo2(int crunId, QWidget* pai = nullptr);
// One survey authorisation ticket of a receipt pre-registration, on the configured printer; the
// pre-registration save calls it after its commit when "Imprimir Ordem de Descarga" is ticked. A
// pre-registration that is not found prints nothing, silently.
bool ImprimeAutorizacaoVistoria(int precadId);

// Which gate screen prints, and so what each print mode does.
enum class Intercambio {
    // Discharge, export return and import return gate-ins: U the text receipt
    // dados::QtdCopiasIntercambio "REC" times (common/dados/Configuracao.h); L the report RelGateIn
    // straight to the printer; M nothing.
    Entrada,
    // Road-transfer gate-in: as Entrada, but L shows the report RelGateIn in the preview window, from
    // where the clerk prints it.
    EntradaPrevia,
    // Rental return gate-in: as EntradaPrevia, but M prints one text receipt.
    EntradaLocacao,
    // On-hire and off-hire gate-ins: one text receipt in every mode.
    EntradaLeasing,
    // Export, shipment of empties, on-hire and sub-leasing releases: U the text receipt
    // QtdCopiasIntercambio "LIB" times; L the report RelGateOut; M nothing.
    Saida,
    // Sale release: as Saida, but M prints one text receipt, and U asks the printer in the print dialog
    // every time: Cancelar there prints nothing and is told (the release stays saved).
    SaidaVendaLocacao,
    // Road transfer and off-hire releases: one receipt of the second layout in every mode.
    SaidaModelo2,
    // Internal export release: as Saida, but L shows the report RelGateOut in the preview window, from
    // where the clerk prints it.
    SaidaPrevia,
    // Rental equipment release: as SaidaVendaLocacao, but L shows the report RelGateOut in the preview
    // window, from where the clerk prints it.
    SaidaLocacao,
};

// The receipt a gate screen prints after its commit. Returns the number of documents printed.
int ImprimeIntercambio(int crunId, Intercambio tipo, const OpcoesRecibo& opcoes = {});

}  // namespace qv
