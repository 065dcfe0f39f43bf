/*
 * Replaces the printing layer's global hooks while a CapturaImpressao lives, so that jobs become
 * PDFs and dialogs are answered from its fields. The configura hook points each job at a file and
 * records it in trabalhos; texto, linhas and qr later look that file up by job index. Reading back
 * relies on external programs run through QProcess. Since the hooks are global, two captures must
 * end in the reverse order of their creation.
 */
#include "support/ImpressaoDeTeste.h"

#include "support/Relatorios.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace qv::test {

CapturaImpressao::CapturaImpressao(QStringList instaladas, QString padrao) : padrao_(std::move(padrao))
{
    auto& g = impressao::ganchos();
    antes_ = g;
    // The list is captured by value, but the hooks below capture this, so they read
    // respostaDialogo, falha and padrao_ at call time and a test may change the fields between
    // jobs.
    g.instaladas = [instaladas] { return instaladas; };
    g.padrao = [this] { return padrao_; };
    g.escolhe = [this](const QString& inicial, QWidget*) -> std::optional<impressao::Destino> {
        dialogos.append(inicial);
        if (!respostaDialogo)
            return std::nullopt;
        return impressao::Destino{*respostaDialogo, {}};
    };
    g.configura = [this](QPrinter& impressora, const impressao::Destino& destino) {
        // Throwing before the append keeps a failed job out of trabalhos, so it takes no index.
        if (falha)
            throw impressao::ErroImpressao(*falha);
        Trabalho t;
        t.titulo = impressora.docName();
        if (destino.pdf()) {
            t.pdf = impressora.outputFileName();
        } else {
            t.impressora = destino.impressora.isEmpty() ? padrao_ : destino.impressora;
            // Numbers count every recorded job, chosen PDFs included: after one chosen PDF, the
            // next printer job is trabalho2.pdf, at index 1.
            t.pdf = pasta_.filePath(QStringLiteral("trabalho%1.pdf").arg(trabalhos.size() + 1));
            impressora.setOutputFormat(QPrinter::PdfFormat);
            impressora.setOutputFileName(t.pdf);
            impressora.setPageSize(QPageSize(QPageSize::A4));
        }
        trabalhos.append(t);
    };
    // The current printer is kept outside this object, so it is cleared here and again in the
    // destructor to keep tests independent.
    impressao::defineImpressoraAtual({});
}

CapturaImpressao::~CapturaImpressao()
{
    impressao::ganchos() = antes_;
    impressao::defineImpressoraAtual({});
}

QString CapturaImpressao::texto(int i) const
{
    return i < trabalhos.size() ? textoDoPdf(trabalhos[i].pdf) : QString();
}

QStringList CapturaImpressao::linhas(int i) const
{
    return linhasDoPdf(i < trabalhos.size() ? trabalhos[i].pdf : QString());
}

QStringList CapturaImpressao::qr(int i) const
{
    return i < trabalhos.size() ? codigosQrDoPdf(trabalhos[i].pdf) : QStringList();
}

QStringList linhasDoPdf(const QString& pdf)
{
    QStringList l;
    for (const QString& s : textoDoPdf(pdf).split(QLatin1Char('\n'))) {
        const QString linha = s.simplified();
        if (!linha.isEmpty())
            l.append(linha);
    }
    return l;
}

QStringList codigosQrDoPdf(const QString& pdf)
{
    QTemporaryDir pasta;
    QProcess desenho;
    desenho.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), pdf,
                                               pasta.filePath(QStringLiteral("pagina"))});
    if (!desenho.waitForFinished(60000) || desenho.exitCode() != 0)
        return {};
    QStringList codigos;
    // pdftoppm pads page numbers with zeros, so name order is page order.
    const QStringList paginas = QDir(pasta.path()).entryList({QStringLiteral("pagina*.png")}, QDir::Files, QDir::Name);
    for (const QString& pagina : paginas) {
        QProcess leitura;
        leitura.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sdisable"),
                                                  QStringLiteral("-Sqrcode.enable"), pasta.filePath(pagina)});
        if (!leitura.waitForFinished(60000))
            continue;
        // zbarimg ends with 4 when a page has no symbol.
        for (const QString& l : QString::fromUtf8(leitura.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            codigos.append(l);
    }
    return codigos;
}

int paginasDoPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return 0;
    // Multiline lets ^ match at the Pages line, which is not the first one pdfinfo writes.
    static const QRegularExpression paginas(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const auto m = paginas.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

}  // namespace qv::test
