// PDFs made of photos: one page an image, unreadable images left out and named, nothing written when
// nothing can be; the PDF folder and the file name made of a number.

#include "platform/pdf/GeradorPdfImagens.h"
#include "support/ImpressaoDeTeste.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;

namespace {

// QImage::save picks the format from the extension, so the name decides between JPEG and PNG.
QString imagem(const QTemporaryDir& pasta, const QString& nome, QSize tamanho)
{
    QImage img(tamanho, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    const QString caminho = pasta.filePath(nome);
    EXPECT_TRUE(img.save(caminho));
    return caminho;
}

}  // namespace

TEST(PdfDeImagens, OnePageAnImageAndUnreadableOnesNamed)
{
    QTemporaryDir pasta;
    const QString paisagem = imagem(pasta, QStringLiteral("a.jpg"), {640, 480});
    const QString retrato = imagem(pasta, QStringLiteral("b.png"), {300, 500});
    // This file exists but its content is no image, whereas falta.jpg is never created. Both kinds
    // of unreadable input must be skipped.
    const QString falsa = pasta.filePath(QStringLiteral("falsa.jpg"));
    QFile f(falsa);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("isto não é uma foto");
    f.close();
    const QString falta = pasta.filePath(QStringLiteral("falta.jpg"));

    const QString destino = pasta.filePath(QStringLiteral("fotos.pdf"));
    QStringList ignoradas;
    ASSERT_TRUE(pdf::CriarPdfAPartirDeImagens(destino, {paisagem, falsa, retrato, falta}, &ignoradas));
    // Four paths go in and two can be read, so there are two pages. The skipped ones are listed in
    // the order they were given.
    EXPECT_EQ(test::paginasDoPdf(destino), 2);
    EXPECT_EQ(ignoradas, (QStringList{falsa, falta}));

    // Made again over the old file: replaced whole.
    ASSERT_TRUE(pdf::CriarPdfAPartirDeImagens(destino, {retrato}));
    EXPECT_EQ(test::paginasDoPdf(destino), 1);

    // Nothing readable: false, and no file is written.
    const QString vazio = pasta.filePath(QStringLiteral("vazio.pdf"));
    EXPECT_FALSE(pdf::CriarPdfAPartirDeImagens(vazio, {falsa, falta}));
    EXPECT_FALSE(QFile::exists(vazio));
    // A folder that does not exist: false.
    EXPECT_FALSE(pdf::CriarPdfAPartirDeImagens(pasta.filePath(QStringLiteral("nao/existe.pdf")), {paisagem}));
}

TEST(PdfDeImagens, FolderAndNameOfThePdf)
{
    // Letters and digits stay, while spaces, hyphens, dots, slashes, colons and backslashes go, so
    // no path can be formed: "../../etc/passwd" becomes etcpasswd.pdf. When nothing remains the
    // answer is empty, without even the extension.
    const struct {
        const char* numero;
        const char* nome;
    } casos[] = {
        {"MSCU1234566", "MSCU1234566.pdf"},
        {" MSCU 123456-6 ", "MSCU1234566.pdf"},
        {"../../etc/passwd", "etcpasswd.pdf"},
        {"C:\\PDF\\x", "CPDFx.pdf"},
        {"", ""},
        {" -/. ", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(pdf::nomeArquivoPdf(QString::fromUtf8(c.numero)), QString::fromUtf8(c.nome)) << c.numero;

    QTemporaryDir programa;
    // An empty setting falls back to PDF under the home folder.
    pdf::definePastaPdf(QString());
    EXPECT_EQ(pdf::pastaPdf(), QDir::home().filePath(QStringLiteral("PDF")));
    pdf::definePastaPdf(QStringLiteral("~/Documentos/PDF"));
    EXPECT_EQ(pdf::pastaPdf(), QDir::home().filePath(QStringLiteral("Documentos/PDF")));
    // A relative setting is resolved against the folder in the second argument.
    pdf::definePastaPdf(QStringLiteral("saida/pdf"), programa.path());
    EXPECT_EQ(pdf::pastaPdf(), programa.filePath(QStringLiteral("saida/pdf")));
    // Unlike pastaPdf, this call also creates the folder, including the missing parent "saida".
    EXPECT_EQ(pdf::garantePastaPdf(), programa.filePath(QStringLiteral("saida/pdf")));
    EXPECT_TRUE(QDir(programa.filePath(QStringLiteral("saida/pdf"))).exists());
    // The setting outlives the test, while the temporary folder is deleted at its end, so the
    // default is put back.
    pdf::definePastaPdf(QString());
}
