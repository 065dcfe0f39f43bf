/*
 * Preview window for a finished report: it shows the PDF in a QPdfView under a toolbar for paging,
 * zoom and output. The view's page navigator holds the current page, and the page box only mirrors
 * it. Saving copies the PDF already on screen, while printing and the Excel export work from
 * execucao_. Page numbers are 0-based inside and 1-based in the box. The three output actions
 * catch their exceptions and pass failures to ganchos().
 */
#include "platform/report/JanelaRelatorio.h"

#include "platform/report/ControleRelatorio.h"
#include "platform/report/Desenho.h"
#include "platform/report/Planilha.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qv::report {

namespace {

// Adds the button at the right end of the bar, so the order of the calls is the order on screen.
QPushButton* botao(QWidget* pai, QHBoxLayout* barra, const char* nome, const QString& texto, const QString& dica = {})
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    // Each button as wide as its text: the short navigation buttons must not squeeze the others.
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The & only marks the shortcut key and takes no width, so it is removed before measuring:
    // "P&DF" is measured as PDF.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(texto).remove(QLatin1Char('&'))) + 24);
    if (!dica.isEmpty())
        b->setToolTip(dica);
    barra->addWidget(b);
    return b;
}

// Makes a window title usable as a suggested file name: "Vendas 01/02" becomes "Vendas 01_02".
// Slashes must go, or part of the title would be read as a folder. A blank title gives
// "Relatorio".
QString nomeDeArquivo(QString titulo)
{
    static const QString proibidos = QStringLiteral("\\/:*?\"<>|");
    for (QChar& c : titulo)
        if (proibidos.contains(c))
            c = QLatin1Char('_');
    return titulo.trimmed().isEmpty() ? QStringLiteral("Relatorio") : titulo.trimmed();
}

}  // namespace

// Takes over the open PDF file and shares the execution. Both must last as long as the window,
// since saving, printing and exporting read them on demand.
JanelaRelatorio::JanelaRelatorio(std::shared_ptr<Execucao> execucao, std::unique_ptr<QFile> pdf, QWidget* pai)
    : QWidget(pai), execucao_(std::move(execucao)), pdf_(std::move(pdf))
{
    setObjectName(QStringLiteral("JanelaRelatorio"));
    // The window deletes itself when closed, so it must be created with new, and no pointer to it
    // may be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(!execucao_->tituloJanela().isEmpty() ? execucao_->tituloJanela() : execucao_->titulo());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* barra = new QHBoxLayout;
    layout->addLayout(barra);

    auto* primeira = botao(this, barra, "cmdPrimeira", QStringLiteral("|<"), QStringLiteral("Primeira página"));
    auto* anterior = botao(this, barra, "cmdAnterior", QStringLiteral("<"), QStringLiteral("Página anterior"));
    auto* rotulo = new QLabel(QStringLiteral("&Página"), this);
    barra->addWidget(rotulo);
    pagina_ = new QSpinBox(this);
    pagina_->setObjectName(QStringLiteral("txtPagina"));
    pagina_->setMinimum(1);
    rotulo->setBuddy(pagina_);
    barra->addWidget(pagina_);
    total_ = new QLabel(this);
    total_->setObjectName(QStringLiteral("lblPaginas"));
    barra->addWidget(total_);
    auto* proxima = botao(this, barra, "cmdProxima", QStringLiteral(">"), QStringLiteral("Próxima página"));
    auto* ultima = botao(this, barra, "cmdUltima", QStringLiteral(">|"), QStringLiteral("Última página"));
    barra->addSpacing(12);
    auto* menos = botao(this, barra, "cmdMenosZoom", QStringLiteral("-"), QStringLiteral("Diminuir"));
    auto* mais = botao(this, barra, "cmdMaisZoom", QStringLiteral("+"), QStringLiteral("Aumentar"));
    auto* ajustar = botao(this, barra, "cmdAjustar", QStringLiteral("&Ajustar"), QStringLiteral("Ajustar à largura"));
    barra->addStretch();
    auto* imprimir = botao(this, barra, "cmdImprimir", QStringLiteral("&Imprimir"));
    auto* salvar = botao(this, barra, "cmdSalvarPdf", QStringLiteral("Salvar P&DF"));
    auto* exportar = botao(this, barra, "cmdExportar", QStringLiteral("E&xportar Excel"));
    auto* fechar = botao(this, barra, "cmdFechar", QStringLiteral("&Fechar"));

    documento_ = new QPdfDocument(this);
    // The document opens the file through a separate handle and would miss anything still in this
    // object's write buffer.
    pdf_->flush();
    documento_->load(caminhoPdf());
    vista_ = new QPdfView(this);
    vista_->setObjectName(QStringLiteral("pdfRelatorio"));
    vista_->setPageMode(QPdfView::PageMode::MultiPage);
    vista_->setDocument(documento_);
    vista_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    layout->addWidget(vista_, 1);

    // The document may finish loading after this (a device is read as the view asks).
    const auto paginasProntas = [this] {
        // With no pages yet the maximum stays 1, so it does not fall below the box's minimum.
        pagina_->setMaximum(qMax(1, documento_->pageCount()));
        total_->setText(QStringLiteral("de %1").arg(documento_->pageCount()));
    };
    // Called once for pages already known, then again whenever the count changes.
    paginasProntas();
    connect(documento_, &QPdfDocument::pageCountChanged, this, paginasProntas);

    connect(primeira, &QPushButton::clicked, this, [this] { vaiParaPagina(0); });
    connect(anterior, &QPushButton::clicked, this, [this] { vaiParaPagina(paginaAtual() - 1); });
    connect(proxima, &QPushButton::clicked, this, [this] { vaiParaPagina(paginaAtual() + 1); });
    connect(ultima, &QPushButton::clicked, this, [this] { vaiParaPagina(paginas() - 1); });
    // Waits for Enter or loss of focus. Reacting to each change would jump to page 1 while 12 is
    // being typed.
    connect(pagina_, &QSpinBox::editingFinished, this, [this] { vaiParaPagina(pagina_->value() - 1); });
    connect(menos, &QPushButton::clicked, this, [this] { defineZoom(zoom_ / 1.25); });
    connect(mais, &QPushButton::clicked, this, [this] { defineZoom(zoom_ * 1.25); });
    connect(ajustar, &QPushButton::clicked, this, [this] {
        vista_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        zoom_ = vista_->zoomFactor();
    });
    connect(imprimir, &QPushButton::clicked, this, &JanelaRelatorio::imprimir);
    connect(salvar, &QPushButton::clicked, this, &JanelaRelatorio::salvarPdf);
    connect(exportar, &QPushButton::clicked, this, &JanelaRelatorio::exportar);
    connect(fechar, &QPushButton::clicked, this, [this] {
        // Inside the main window the child window closes with the preview.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
    // Also covers page changes that come from scrolling rather than from the buttons.
    connect(vista_->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, [this] { atualiza(); });
    resize(1000, 720);
    atualiza();
}

// The child objects are deleted by the base class after this class's own members are gone, and the
// page count handler uses pagina_ and total_.
JanelaRelatorio::~JanelaRelatorio()
{
    // The document closes after the controls are gone: it must not tell them.
    disconnect(documento_, nullptr, this, nullptr);
}

int JanelaRelatorio::paginas() const
{
    return documento_->pageCount();
}

int JanelaRelatorio::paginaAtual() const
{
    return vista_->pageNavigator()->currentPage();
}

// Accepts any number, so the buttons need no checks of their own: previous on the first page
// passes -1 and stays at 0, next on page 10 of 10 passes 10 and stays at 9.
void JanelaRelatorio::vaiParaPagina(int pagina)
{
    // Without pages the upper bound below would be -1, under the lower one, which qBound does not
    // allow.
    if (paginas() == 0)
        return;
    pagina = qBound(0, pagina, paginas() - 1);
    // zoom_ applies only in Custom mode. Under fit to width 0 is passed, so the jump asks for no
    // new zoom.
    vista_->pageNavigator()->jump(pagina, QPointF(), vista_->zoomMode() == QPdfView::ZoomMode::Custom ? zoom_ : 0);
    // The navigator signals only real changes, so the box is also set back here when the page
    // stayed the same.
    atualiza();
}

qreal JanelaRelatorio::zoom() const
{
    return vista_->zoomMode() == QPdfView::ZoomMode::Custom ? zoom_ : vista_->zoomFactor();
}

QString JanelaRelatorio::caminhoPdf() const
{
    // The file's name is usually gone already: the system still opens it through the window's handle,
    // each reader with a handle of its own.
    if (QFile::exists(pdf_->fileName()))
        return pdf_->fileName();
    // Linux path to a descriptor of this process. It works only while pdf_ is open, so the file
    // must not be closed during the window's life.
    return QStringLiteral("/proc/self/fd/%1").arg(pdf_->handle());
}

// Copies the bytes through a second handle, so the saved file has exactly the pages on screen and
// the report is not run again.
void JanelaRelatorio::gravaPdf(const QString& destino) const
{
    QFile origem(caminhoPdf());
    if (!origem.open(QIODevice::ReadOnly))
        throw ErroRelatorio(kErroSaida, QStringLiteral("Não foi possível ler as páginas do relatório: %1").arg(origem.errorString()));
    // QSaveFile writes to a temporary file and replaces the destination only on commit. If an
    // exception leaves before that, an existing file keeps its old content.
    QSaveFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly))
        throw ErroRelatorio(kErroSaida, QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(destino, saida.errorString()));
    QByteArray bloco;
    bool ok = true;
    // Blocks of 1 MiB keep memory use small for long reports. A file of 2.5 MiB takes three
    // blocks, and the empty read after them ends the loop.
    while (ok && !(bloco = origem.read(1 << 20)).isEmpty())
        ok = saida.write(bloco) == bloco.size();
    if (!ok || !saida.commit())
        throw ErroRelatorio(kErroSaida, QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(destino, saida.errorString()));
}

// Keeps the factor between 10% and 800%. The view uses a set factor only in Custom mode, so this
// also leaves fit to width.
void JanelaRelatorio::defineZoom(qreal z)
{
    zoom_ = qBound<qreal>(0.1, z, 8.0);
    vista_->setZoomMode(QPdfView::ZoomMode::Custom);
    vista_->setZoomFactor(zoom_);
}

void JanelaRelatorio::atualiza()
{
    // Blocks the box's signals so that this update does not look like an edit by the user.
    const QSignalBlocker b(pagina_);
    pagina_->setValue(paginaAtual() + 1);
}

void JanelaRelatorio::imprimir()
{
    try {
        QPrinter impressora(QPrinter::HighResolution);
        // A false result means no printer was chosen, so the method ends without a message.
        if (!ganchos().escolheImpressora(impressora, this))
            return;
        auto progresso = ganchos().progresso(this);
        // Draws the report again from the execution for this printer instead of sending the PDF.
        // Cancelado is caught ahead of std::exception, its base class; in the other order a stop
        // by the user would be shown as a failure.
        imprime(*execucao_, impressora, progresso.get());
    } catch (const Cancelado&) {
    } catch (const std::exception& e) {
        ganchos().mostraFalha(e);
    }
}

void JanelaRelatorio::salvarPdf()
{
    try {
        QString destino = ganchos().escolheArquivo(this, QStringLiteral("Salvar como PDF"), QStringLiteral("PDF (*.pdf)"),
                                                   nomeDeArquivo(windowTitle()) + QStringLiteral(".pdf"));
        if (destino.isEmpty())
            return;
        // The ending is compared without regard to case: "vendas" becomes "vendas.pdf" and
        // "VENDAS.PDF" stays as it is.
        if (!destino.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            destino += QStringLiteral(".pdf");
        gravaPdf(destino);
    } catch (const std::exception& e) {
        // Exceptions have to end here, because Qt does not support letting them pass out of a
        // slot.
        ganchos().mostraFalha(e);
    }
}

void JanelaRelatorio::exportar()
{
    try {
        QString destino = ganchos().escolheArquivo(this, QStringLiteral("Exportar para o Excel"),
                                                   QStringLiteral("Pasta de trabalho do Excel (*.xlsx)"),
                                                   nomeDeArquivo(windowTitle()) + QStringLiteral(".xlsx"));
        if (destino.isEmpty())
            return;
        // Another ending is kept and extended: "vendas.xls" becomes "vendas.xls.xlsx".
        if (!destino.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
            destino += QStringLiteral(".xlsx");
        // Held by the try block, so it is released before a handler below shows a message.
        auto progresso = ganchos().progresso(this);
        exportaPlanilha(*execucao_, destino, progresso.get());
    } catch (const Cancelado&) {
    } catch (const std::exception& e) {
        ganchos().mostraFalha(e);
    }
}

}  // namespace qv::report
