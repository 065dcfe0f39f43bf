#pragma once

// Printing in tests: fake installed printers and print dialog, every job written to a PDF of its own
// (through the real printing layer), and the PDFs read back as text and as decoded QR codes.

#include "platform/printing/Impressao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace qv::test {

class CapturaImpressao {
public:
    // One job as the printing layer sent it.
    struct Trabalho {
        QString impressora;   // the printer it was meant for (empty for a PDF the user chose)
        QString titulo;       // the job's name in the queue
        QString pdf;          // where its pages are
    };

    // instaladas: the printers the workstation has, in the system's order; padrao: its default.
    explicit CapturaImpressao(QStringList instaladas = {QStringLiteral("Padrao")}, QString padrao = QStringLiteral("Padrao"));
    ~CapturaImpressao();
    CapturaImpressao(const CapturaImpressao&) = delete;
    CapturaImpressao& operator=(const CapturaImpressao&) = delete;

    // The print dialog's answer: a printer's name, or nullopt for Cancelar.
    std::optional<QString> respostaDialogo;
    // When set, every job fails with this description (a printer that cannot be used).
    std::optional<QString> falha;
    // What the dialog was opened on (one entry per dialog shown).
    QStringList dialogos;

    QList<Trabalho> trabalhos;

    // The text of job i (pdftotext -layout).
    QString texto(int i) const;
    // The lines of job i's text that hold something, each with its runs of blanks made one.
    QStringList linhas(int i) const;
    // The QR codes of job i's pages, decoded (every page drawn at 300 dpi and read by zbarimg).
    QStringList qr(int i) const;
    // The system's default printer as the fake system reports it.
    const QString& padrao() const { return padrao_; }

private:
    impressao::GanchosImpressao antes_;
    QTemporaryDir pasta_;
    QString padrao_;
};

// The lines of a PDF's text that hold something, each with its runs of blanks made one (the text
// extraction guesses the width of runs of blanks; the exact columns are checked on the document).
QStringList linhasDoPdf(const QString& pdf);
// The QR codes of every page of a PDF, decoded; empty when there is none.
QStringList codigosQrDoPdf(const QString& pdf);
// Number of pages of a PDF (pdfinfo); 0 when it cannot be read.
int paginasDoPdf(const QString& pdf);

}  // namespace qv::test
