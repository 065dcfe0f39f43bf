#pragma once

// PDF files made of photos, and the folder every screen saves its PDFs in.
//
// The folder is set per workstation (configuration key PASTA PDF, docs/configuracao.md); without the
// key it is the folder "PDF" in the user's home. A PDF made for a document number is named after the
// number's letters and digits only, so a number never leads the file out of the folder:
//
//     const QString nome = pdf::nomeArquivoPdf(txtCntr->text());   // "MSCU1234566.pdf"; empty: no number
//     const QString pasta = pdf::garantePastaPdf();                // created when missing; empty: refused
//     QStringList ignoradas;
//     if (pdf::CriarPdfAPartirDeImagens(QDir(pasta).filePath(nome), caminhos, &ignoradas)) ...

#include <QString>
#include <QStringList>

namespace qv::pdf {

// The folder the PDFs are saved in (what definePastaPdf set, else ~/PDF).
QString pastaPdf();
// Sets the folder (the start-up, from the configuration: `valor` relative to `pastaPrograma` or
// absolute, "~/" for the home; empty for the default).
void definePastaPdf(const QString& valor, const QString& pastaPrograma = {});
// The folder, created when missing; empty when it cannot be created.
QString garantePastaPdf();
// What a number without a letter or digit gives: no name (Recusa), or the suffix alone (Aceita).
enum class SemNumero { Recusa, Aceita };
// "<letters and digits of numero><sufixo>.pdf", the suffix the caller's own tag (its letters, digits
// and "_" kept: "_01" keeps a second PDF of one number apart); empty when the number has no letter or
// digit, unless `semNumero` accepts it (".pdf", "_01.pdf").
QString nomeArquivoPdf(const QString& numero, const QString& sufixo = {}, SemNumero semNumero = SemNumero::Recusa);

// Writes one PDF with a page per image, in the given order, each image fitted to its page (A4, portrait
// or landscape as the image is) and centred. A file that cannot be read as an image is left out and its
// path added to `ignoradas`. The file is written whole beside the destination and then put in its place
// (a file already there is replaced), so a failure leaves no half file. Returns false, writing nothing,
// when no image could be read or the file cannot be written.
bool CriarPdfAPartirDeImagens(const QString& destino, const QStringList& imagens, QStringList* ignoradas = nullptr);

}  // namespace qv::pdf
