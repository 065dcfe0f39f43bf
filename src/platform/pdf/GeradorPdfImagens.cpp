/*
 * Keeps the PDF folder setting, builds file names from document numbers and writes photos into a
 * PDF, one per page. The folder is a single value for the whole program: definePastaPdf writes it,
 * and pastaPdf and garantePastaPdf read it. An empty value stands for the default folder.
 */
#include "platform/pdf/GeradorPdfImagens.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace qv::pdf {

namespace {

QString& pasta()
{
    static QString p;
    return p;
}

QString pastaPadrao()
{
    return QDir::home().filePath(QStringLiteral("PDF"));
}

QImage leImagem(const QString& caminho)
{
    QImageReader r(caminho);
    r.setAutoTransform(true);   // a camera's orientation tag turns the photo upright
    return r.read();
}

}  // namespace

QString pastaPdf()
{
    return pasta().isEmpty() ? pastaPadrao() : pasta();
}

void definePastaPdf(const QString& valor, const QString& pastaPrograma)
{
    QString v = valor.trimmed();
    if (v.isEmpty()) {
        pasta().clear();
        return;
    }
    // The ~ forms are tested before the relative case, because Qt counts ~/x as a relative path
    // too. With /opt/qv as the program folder, fotos/ becomes /opt/qv/fotos.
    if (v == QLatin1String("~"))
        v = QDir::homePath();
    else if (v.startsWith(QLatin1String("~/")))
        v = QDir::home().filePath(v.mid(2));
    else if (QDir::isRelativePath(v) && !pastaPrograma.isEmpty())
        v = QDir(pastaPrograma).filePath(v);
    pasta() = QDir::cleanPath(v);
}

QString garantePastaPdf()
{
    const QString p = pastaPdf();
    if (!QDir().mkpath(p))
        return {};
    return p;
}

QString nomeArquivoPdf(const QString& numero, const QString& sufixo, SemNumero semNumero)
{
    QString nome;
    for (const QChar c : numero)
        if (c.isLetterOrNumber())
            nome += c;
    // Checked before the suffix is added, so a suffix cannot stand in for a missing number: ---
    // with _01 gives an empty name, while 12/34 with _01 gives 1234_01.pdf.
    if (nome.isEmpty() && semNumero == SemNumero::Recusa)
        return {};
    for (const QChar c : sufixo)
        if (c.isLetterOrNumber() || c == QLatin1Char('_'))
            nome += c;
    return nome + QStringLiteral(".pdf");
}

bool CriarPdfAPartirDeImagens(const QString& destino, const QStringList& imagens, QStringList* ignoradas)
{
    // An early return below skips commit, and QSaveFile then discards what was written.
    QSaveFile arquivo(destino);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter escritor(&arquivo);
    escritor.setCreator(QStringLiteral("Quorvel"));
    escritor.setResolution(150);
    QPainter pintor;
    int paginas = 0;
    for (const QString& caminho : imagens) {
        // Read one image at a time: a long list of camera photos never sits in memory together.
        const QImage imagem = leImagem(caminho);
        if (imagem.isNull()) {
            if (ignoradas)
                *ignoradas << caminho;
            continue;
        }
        const auto orientacao = imagem.width() > imagem.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
        const QPageLayout layout(QPageSize(QPageSize::A4), orientacao, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        if (paginas == 0) {
            escritor.setPageLayout(layout);
            if (!pintor.begin(&escritor))
                return false;
        } else {
            // A page takes its layout when it starts, so the layout is set before begin for the
            // first page and before newPage for the rest.
            escritor.setPageLayout(layout);
            if (!escritor.newPage())
                return false;
        }
        // The painter's origin is the corner of the page's printable area.
        const QRect area(QPoint(0, 0), layout.paintRectPixels(escritor.resolution()).size());
        // In an area of 1600 by 1100, a 4000 by 3000 photo becomes 1466 by 1100 and starts 67
        // pixels from the left. Smaller images are enlarged.
        const QSize tamanho = imagem.size().scaled(area.size(), Qt::KeepAspectRatio);
        const QRect alvo(area.x() + (area.width() - tamanho.width()) / 2,
                         area.y() + (area.height() - tamanho.height()) / 2, tamanho.width(), tamanho.height());
        pintor.drawImage(alvo, imagem);
        ++paginas;
    }
    if (paginas == 0)
        return false;   // the unopened save file is discarded: nothing is written
    // Ending the painter completes the PDF data, so it has to come before commit.
    if (!pintor.end())
        return false;
    return arquivo.commit();
}

}  // namespace qv::pdf
