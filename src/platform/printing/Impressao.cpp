/*
 * Paints a text document onto a QPrinter, and keeps the name of the printer the program currently
 * uses. The questions put to the system (printer lists, the print dialog, the last adjustment of a
 * job) go through the function table that ganchos() returns, so replacing one of its members
 * changes what the free functions here do. imprime sets up a QPrinter for the destination, runs
 * the configura hook, checks the result and only then starts painting. The current printer is not
 * applied by imprime: a caller reads it with impressoraAtual and passes it in the Destino.
 * Failures are thrown as ErroImpressao with a text for the user.
 */
#include "platform/printing/Impressao.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPointer>

namespace qv::impressao {

// The table is built once, on the first call, and handed out by reference, so an assignment to a
// member stays in force for later calls.
GanchosImpressao& ganchos()
{
    static GanchosImpressao g = [] {
        GanchosImpressao r;
        r.instaladas = [] { return QPrinterInfo::availablePrinterNames(); };
        r.padrao = [] { return QPrinterInfo::defaultPrinterName(); };
        r.escolhe = [](const QString& inicial, QWidget* pai) -> std::optional<Destino> {
            QPrinter impressora(QPrinter::HighResolution);
            if (!inicial.isEmpty())
                impressora.setPrinterName(inicial);
            // The dialog goes with its window if that window is destroyed while it is open: it is
            // never also destroyed here, and a dialog gone that way chose nothing.
            QPointer<QPrintDialog> dialogo = new QPrintDialog(&impressora, pai);
            // The whole document: the program prints its own copies as separate jobs.
            dialogo->setOption(QAbstractPrintDialog::PrintPageRange, false);
            dialogo->setOption(QAbstractPrintDialog::PrintCollateCopies, false);
            const int resposta = dialogo->exec();
            // exec() runs an event loop, in which the parent window may be destroyed and take the
            // dialog with it. The QPointer is null then, so this test has to come before the
            // delete and before the answer is used.
            if (!dialogo)
                return std::nullopt;
            delete dialogo.data();
            if (resposta != QDialog::Accepted)
                return std::nullopt;
            // A PDF chosen in the dialog has no printer name to go by, so the file path is
            // returned instead; Destino::pdf() tells the two cases apart by that path.
            if (impressora.outputFormat() == QPrinter::PdfFormat && !impressora.outputFileName().isEmpty())
                return Destino{{}, impressora.outputFileName()};
            return Destino{impressora.printerName(), {}};
        };
        // Does nothing by default, but must hold a function: calling an empty std::function
        // throws.
        r.configura = [](QPrinter&, const Destino&) {};
        return r;
    }();
    return g;
}

namespace {

QString g_atual;   // the printer the program picked; empty: the system's default

constexpr double kTwipsPorPolegada = 1440.0;

QFont fonteQt(const Fonte& f)
{
    QFont q(f.familia);
    // A size in points keeps the text the same physical height whatever the printer's resolution.
    q.setPointSizeF(f.pontos);
    q.setBold(f.negrito);
    // Where Courier New is not installed, another fixed-pitch face takes its place, so columns still line up.
    q.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    q.setFixedPitch(true);
    // Kerning would shift single pairs of letters and break the alignment of columns made with
    // spaces.
    q.setKerning(false);
    return q;
}

// False for an empty line as well as for one made only of white space.
bool visivel(const QString& linha)
{
    for (const QChar c : linha)
        if (!c.isSpace())
            return true;
    return false;
}

// Draws the copies of the document on the printer, each copy from the top of a new page.
void desenha(const DocumentoTexto& d, QPrinter& impressora, int copias)
{
    // If an exception leaves this function, the painter is destroyed first and ends its painting
    // while the caller's printer still exists.
    QPainter p;
    if (!p.begin(&impressora))
        throw ErroImpressao(impressora.outputFormat() == QPrinter::PdfFormat
                                ? QStringLiteral("Não foi possível gravar o arquivo %1.").arg(impressora.outputFileName())
                                : QStringLiteral("Não foi possível imprimir na impressora %1.").arg(impressora.printerName()));
    const double dpi = impressora.resolution();
    // The height of the printable area in device pixels, without the margins. The painter's origin
    // is the top left corner of that same area, so y runs from 0 to this value.
    const double altura = impressora.pageLayout().paintRectPixels(int(dpi)).height();
    // For example, 720 twips at 600 dpi give 720 * 600 / 1440 = 300 pixels.
    const auto twips = [dpi](int t) { return t * dpi / kTwipsPorPolegada; };
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int copia = 0; copia < copias; ++copia) {
        // begin() has already opened the first page, so only the later copies ask for one.
        if (copia > 0 && !impressora.newPage())
            throw ErroImpressao(QStringLiteral("A impressora recusou uma nova página."));
        double y = 0;
        for (const DocumentoTexto::Item& item : d.itens()) {
            if (item.tipo == DocumentoTexto::Item::Tipo::Linha) {
                const QFont f = fonteQt(item.fonte);
                // Measured for the printer and not for the screen, so that h and the ascent are in
                // the same pixels as y.
                const QFontMetricsF m(f, &impressora);
                const double h = m.lineSpacing();
                // A blank line only moves y, even beyond the page's end, so blank lines at the end
                // of a document do not bring out an empty page. With a height of 1000 and lines of
                // 100, a blank line at 950 leaves y at 1050; the next visible line then opens a
                // page and starts at 0.
                if (!visivel(item.texto)) {
                    y += h;
                    continue;
                }
                // Without the test of y, a line taller than the page would leave an empty page
                // before it.
                if (y > 0 && y + h > altura) {
                    if (!impressora.newPage())
                        throw ErroImpressao(QStringLiteral("A impressora recusou uma nova página."));
                    y = 0;
                }
                p.setFont(f);
                // drawText places the baseline, so the ascent is added to the top of the line.
                p.drawText(QPointF(0, y + m.ascent()), item.texto);
                y += h;
            } else {
                const qr::CodigoQr& c = item.codigo;
                // An empty code has no modules, and the module size below divides by their number.
                if (c.vazio())
                    continue;
                const double lado = twips(item.ladoTwips);
                if (y > 0 && y + lado > altura) {
                    if (!impressora.newPage())
                        throw ErroImpressao(QStringLiteral("A impressora recusou uma nova página."));
                    y = 0;
                }
                // One path of the dark runs of every row, filled once: the modules meet without seams
                // on any printer or viewer, and stay sharp at any resolution.
                const double x0 = twips(item.esquerdaTwips);
                // The width of one module: a code 600 pixels wide with 25 modules has modules of
                // 24 pixels.
                const double m = lado / c.lado();
                QPainterPath caminho;
                caminho.setFillRule(Qt::WindingFill);
                for (int j = 0; j < c.lado(); ++j) {
                    for (int i = 0; i < c.lado();) {
                        if (!c.escuro(i, j)) {
                            ++i;
                            continue;
                        }
                        int fim = i;
                        // Finds the end of the dark run, exclusive. Dark modules 0 to 6 give fim =
                        // 7 and one rectangle 7 modules wide, and the scan goes on at 7.
                        while (fim < c.lado() && c.escuro(fim, j))
                            ++fim;
                        caminho.addRect(QRectF(x0 + i * m, y + j * m, (fim - i) * m, m));
                        i = fim;
                    }
                }
                p.fillPath(caminho, Qt::black);
            }
        }
    }
    if (!p.end())
        throw ErroImpressao(QStringLiteral("A impressão não pôde ser concluída."));
}

// The job's printer after the hooks: refused when it cannot print.
void confere(const QPrinter& impressora)
{
    // Qt falls back to PDF output where it finds no printer, so PDF format without a file name is
    // how a missing printer shows here. It must be tested before isValid(), which accepts PDF
    // output.
    if (impressora.outputFormat() == QPrinter::PdfFormat) {
        if (impressora.outputFileName().isEmpty())
            throw ErroImpressao(QStringLiteral("Nenhuma impressora está instalada nesta estação."));
        return;
    }
    if (!impressora.isValid())
        throw ErroImpressao(impressora.printerName().isEmpty()
                                ? QStringLiteral("Nenhuma impressora está instalada nesta estação.")
                                : QStringLiteral("A impressora %1 não está disponível.").arg(impressora.printerName()));
}

}  // namespace

QStringList impressorasInstaladas() { return ganchos().instaladas(); }

QString impressoraPadrao() { return ganchos().padrao(); }

// The default is asked for again on each call while no printer is picked, so a change of it in the
// system is followed.
QString impressoraAtual() { return g_atual.isEmpty() ? impressoraPadrao() : g_atual; }

// The name is not checked here; a printer that is not available is refused by confere when a job
// starts.
void defineImpressoraAtual(const QString& nome) { g_atual = nome; }

std::optional<Destino> escolheDestino(QWidget* pai, const QString& inicial)
{
    return ganchos().escolhe(inicial, pai);
}

void imprime(const DocumentoTexto& documento, const Destino& destino, int copias)
{
    if (copias < 1)
        return;
    const auto prepara = [&](QPrinter& impressora) {
        if (destino.pdf()) {
            // Set explicitly so that a file name without the .pdf ending still gives a PDF.
            impressora.setOutputFormat(QPrinter::PdfFormat);
            impressora.setOutputFileName(destino.arquivoPdf);
            impressora.setPageSize(QPageSize(QPageSize::A4));
        } else if (!destino.impressora.isEmpty()) {
            impressora.setPrinterName(destino.impressora);
        }
        impressora.setDocName(documento.titulo());
        // The copies are made by imprime itself; a higher count here would multiply them.
        impressora.setCopyCount(1);
        // The hook runs after the other settings so it can override them, and the check comes last
        // so it judges the printer as it will be used.
        ganchos().configura(impressora, destino);
        confere(impressora);
    };
    if (destino.pdf()) {
        QPrinter impressora(QPrinter::HighResolution);
        prepara(impressora);
        // The copies share one painting, because a second job on the same file name would start
        // the file over.
        desenha(documento, impressora, copias);
        return;
    }
    // Each copy is a job of its own: a roll printer cuts between them.
    for (int i = 0; i < copias; ++i) {
        QPrinter impressora(QPrinter::HighResolution);
        prepara(impressora);
        desenha(documento, impressora, 1);
    }
}

}  // namespace qv::impressao
