#pragma once

// The printers of the workstation and the printing of text documents (DocumentoTexto) through Qt Print
// Support: to a printer of the system's print service, or to a PDF file.
//
//     impressao::Destino d{impressao::impressoraAtual()};          // or escolheDestino(janela, ...)
//     impressao::imprime(documento, d);                           // one job; throws ErroImpressao
//
// The program keeps a current printer of its own (the system's default until the program picks
// another, as the configured roll printer); nothing here ever changes the system's default printer, and
// a printer picked in the print dialog serves only the job it was picked for.

#include "platform/printing/DocumentoTexto.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>

class QPrinter;
class QWidget;

namespace qv::impressao {

// A printing failure: description for the user.
class ErroImpressao : public std::runtime_error {
public:
    explicit ErroImpressao(const QString& descricao) : std::runtime_error(descricao.toStdString()), descricao(descricao) {}
    QString descricao;
};

// Where a job goes: a printer by its name (empty: the system's default printer), or a PDF file.
struct Destino {
    QString impressora;
    QString arquivoPdf;
    bool pdf() const { return !arquivoPdf.isEmpty(); }
};

// What the printing asks of the system, replaceable by tests.
struct GanchosImpressao {
    // The installed printers, in the system's order (QPrinterInfo).
    std::function<QStringList()> instaladas;
    // The system's default printer; empty when there is none.
    std::function<QString()> padrao;
    // The print dialog, opened on the printer `inicial`: the printer or PDF file chosen there; nullopt
    // when the user cancels.
    std::function<std::optional<Destino>(const QString& inicial, QWidget* pai)> escolhe;
    // The last adjustment of a job's printer, after its name, title and output are set from `destino`.
    std::function<void(QPrinter& impressora, const Destino& destino)> configura;
};
GanchosImpressao& ganchos();

QStringList impressorasInstaladas();
QString impressoraPadrao();

// The program's current printer: the one it picked, or the system's default while it picked none
// (empty when there is neither).
QString impressoraAtual();
// Makes a printer the program's current printer for the rest of the run (empty: back to the system's
// default). The system's default printer is not touched.
void defineImpressoraAtual(const QString& nome);

// Shows the print dialog, starting on `inicial`, for one job: the printer (or the PDF file) chosen there.
// nullopt when the user cancels, or when `pai` is destroyed while the dialog is open. Neither the program's current printer nor the system's default changes.
std::optional<Destino> escolheDestino(QWidget* pai, const QString& inicial);

// Prints the document as `copias` separate jobs on a printer (a PDF file gets the copies one after the
// other in one file). The page, margins and paper are the printer's own. A line that does not fit on
// the page starts a new one (blank lines never do). Throws ErroImpressao when the printer cannot be
// used or the file cannot be written; nothing is sent then.
void imprime(const DocumentoTexto& documento, const Destino& destino, int copias = 1);

}  // namespace qv::impressao
