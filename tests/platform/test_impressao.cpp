// The printing layer: text documents printed through Qt Print Support (to PDF here) and read back, QR
// codes decoded from the printed page, copies as separate jobs, pages, and the printer choice.

#include "platform/printing/Impressao.h"
#include "platform/qr/CodigoQr.h"
#include "support/ImpressaoDeTeste.h"
#include "support/Relatorios.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;
using impressao::Destino;
using impressao::DocumentoTexto;

namespace {

TEST(CodigoQr, GeraOSimboloMenorQueGuardaOTexto)
{
    const qr::CodigoQr curto = qr::gera(QStringLiteral("ABC"));
    EXPECT_EQ(curto.lado(), 21);   // version 1
    // The three finder patterns: a dark 7x7 frame in three corners.
    for (const auto [x, y] : {std::pair{0, 0}, std::pair{curto.lado() - 7, 0}, std::pair{0, curto.lado() - 7}}) {
        EXPECT_TRUE(curto.escuro(x, y));
        EXPECT_TRUE(curto.escuro(x + 6, y + 6));
        EXPECT_FALSE(curto.escuro(x + 1, y + 1));
        EXPECT_TRUE(curto.escuro(x + 3, y + 3));
    }
    EXPECT_GT(qr::gera(QString(300, QLatin1Char('7'))).lado(), curto.lado());
}

TEST(CodigoQr, RecusaTextoVazioOuLongoDemais)
{
    EXPECT_THROW(qr::gera({}), qr::ErroQr);
    try {
        qr::gera(QString(5000, QLatin1Char('x')));
        FAIL() << "um texto de 5000 bytes não cabe num QR Code";
    } catch (const qr::ErroQr& e) {
        EXPECT_TRUE(e.descricao.contains(QStringLiteral("longo demais"))) << e.descricao.toStdString();
    }
}

TEST(DocumentoTexto, QuebrasDeLinhaDentroDoTextoAbremLinhas)
{
    DocumentoTexto d;
    d.imprime(QStringLiteral("A"));
    d.tamanho(12);
    d.imprime(QStringLiteral("B\r\nC\r\n"));
    d.imprime({});
    EXPECT_EQ(d.linhas(), (QStringList{"A", "B", "C", "", ""}));
    EXPECT_EQ(d.itens()[0].fonte.pontos, 8);
    EXPECT_EQ(d.itens()[1].fonte.pontos, 12);
    EXPECT_TRUE(d.itens()[1].fonte.negrito);
    EXPECT_EQ(d.itens()[1].fonte.familia, QStringLiteral("Courier New"));
}

// A document printed to a PDF reads back with its lines, its columns (fixed pitch) and its QR code.
TEST(Impressao, PdfLidoDeVoltaComColunasEQrCode)
{
    const QString url = QStringLiteral("https://eir.exemplo.com.br/api/in?k=") + QString(80, QLatin1Char('5'));
    DocumentoTexto d(QStringLiteral("Teste"));
    d.imprime(QStringLiteral("________________________________________________"));
    d.imprime(QStringLiteral("CONTAINER  = ABCU 123456-0"));
    d.imprime(QStringLiteral("TIPO       = 22G1"));
    d.qr(qr::gera(url), 1500, 1500);
    for (int i = 0; i < 12; ++i)
        d.imprime({});
    d.imprime(QStringLiteral("FIM"));

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("doc.pdf"));
    impressao::imprime(d, Destino{{}, pdf});
    EXPECT_EQ(linhasDoPdf(pdf), (QStringList{"________________________________________________", "CONTAINER = ABCU 123456-0",
                                             "TIPO = 22G1", "FIM"}));
    EXPECT_EQ(codigosQrDoPdf(pdf), QStringList{url});
    EXPECT_EQ(paginasDoPdf(pdf), 1);

    // The face that stands in for Courier New is a fixed-pitch one.
    QProcess fontes;
    fontes.start(QStringLiteral("pdffonts"), {pdf});
    ASSERT_TRUE(fontes.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(fontes.readAllStandardOutput()).contains(QStringLiteral("Mono"), Qt::CaseInsensitive));
}

// Long documents go on over further pages; trailing blank lines never start an empty page; the copies of
// a PDF follow one another in the file.
TEST(Impressao, PaginasECopiasNoPdf)
{
    DocumentoTexto d;
    for (int i = 1; i <= 150; ++i)
        d.imprime(QStringLiteral("LINHA %1").arg(i));
    for (int i = 0; i < 400; ++i)
        d.imprime(QStringLiteral("   "));
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("longo.pdf"));
    impressao::imprime(d, Destino{{}, pdf});
    const int paginas = paginasDoPdf(pdf);
    EXPECT_EQ(paginas, 2);
    const QString texto = textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("LINHA 1\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("LINHA 150")));

    const QString copias = pasta.filePath(QStringLiteral("copias.pdf"));
    impressao::imprime(d, Destino{{}, copias}, 3);
    EXPECT_EQ(paginasDoPdf(copias), 3 * paginas);
    EXPECT_EQ(textoDoPdf(copias).count(QStringLiteral("LINHA 150")), 3);
}

// On a printer every copy is a job of its own, on the printer named (or the system's default).
TEST(Impressao, CadaCopiaEhUmTrabalhoNaImpressoraDoDestino)
{
    CapturaImpressao captura({QStringLiteral("Laser"), QStringLiteral("BOBINA")}, QStringLiteral("Laser"));
    DocumentoTexto d(QStringLiteral("Intercambio 0000042"));
    d.imprime(QStringLiteral("RECIBO"));
    impressao::imprime(d, Destino{QStringLiteral("BOBINA")}, 3);
    impressao::imprime(d, Destino{}, 0);   // no copy, no job
    ASSERT_EQ(captura.trabalhos.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(captura.trabalhos[i].impressora, QStringLiteral("BOBINA"));
        EXPECT_EQ(captura.trabalhos[i].titulo, QStringLiteral("Intercambio 0000042"));
        EXPECT_TRUE(captura.texto(i).contains(QStringLiteral("RECIBO")));
    }
}

// The print dialog picks the printer of one job: the program's current printer and the system's default
// stay as they were; Cancelar answers nothing.
TEST(Impressao, DialogoEscolheSoParaOTrabalho)
{
    CapturaImpressao captura({QStringLiteral("Laser"), QStringLiteral("BOBINA"), QStringLiteral("PDF")}, QStringLiteral("Laser"));
    impressao::defineImpressoraAtual(QStringLiteral("BOBINA"));
    captura.respostaDialogo = QStringLiteral("PDF");
    const auto d = impressao::escolheDestino(nullptr, impressao::impressoraAtual());
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->impressora, QStringLiteral("PDF"));
    EXPECT_EQ(captura.dialogos, QStringList{QStringLiteral("BOBINA")});
    EXPECT_EQ(impressao::impressoraAtual(), QStringLiteral("BOBINA"));
    EXPECT_EQ(impressao::impressoraPadrao(), QStringLiteral("Laser"));

    captura.respostaDialogo.reset();
    EXPECT_FALSE(impressao::escolheDestino(nullptr, {}).has_value());
    EXPECT_EQ(impressao::impressoraAtual(), QStringLiteral("BOBINA"));

    impressao::defineImpressoraAtual({});
    EXPECT_EQ(impressao::impressoraAtual(), QStringLiteral("Laser"));
}

TEST(Impressao, ArquivoQueNaoPodeSerGravadoEhUmaFalha)
{
    DocumentoTexto d;
    d.imprime(QStringLiteral("X"));
    EXPECT_THROW(impressao::imprime(d, Destino{{}, QStringLiteral("/pasta/que/nao/existe/x.pdf")}), impressao::ErroImpressao);
}

}  // namespace
