/*
 * Shows a local file on one of three stacked pages: a message, a PDF view or a picture. The file
 * is tried as a PDF first, then as a picture, and the message page takes over when both fail. The
 * page on top and conteudo_ change together, and the page count relies on that. The picture is
 * kept at full size in foto_ and scaled again on each resize. The viewer window wraps one such
 * pane and hands it the path.
 */
#include "common/VistaDocumento.h"

#include "common/Teclado.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>

namespace qv {

VistaDocumento::VistaDocumento(QWidget* parent)
    : QStackedWidget(parent)
{
    documento_ = new QPdfDocument(this);
    vistaPdf_ = new QPdfView(this);
    vistaPdf_->setPageMode(QPdfView::PageMode::MultiPage);
    vistaPdf_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    vistaPdf_->setDocument(documento_);
    imagem_ = new QLabel(this);
    imagem_->setAlignment(Qt::AlignCenter);
    aviso_ = new QLabel(this);
    aviso_->setAlignment(Qt::AlignCenter);
    aviso_->setWordWrap(true);
    addWidget(aviso_);
    addWidget(vistaPdf_);
    addWidget(imagem_);
    setCurrentWidget(aviso_);
}

// The earlier document is dropped before the new path is tested, so a failure leaves nothing of it
// behind. The path is kept in arquivo_ even when false is returned.
bool VistaDocumento::mostra(const QString& caminho)
{
    arquivo_ = caminho;
    documento_->close();
    foto_ = QPixmap();
    imagem_->clear();
    const QString nome = QFileInfo(caminho).fileName();
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile()) {
        // A path ending in a slash has no file name, so the whole path is shown instead.
        aviso_->setText(QStringLiteral("O arquivo %1 não foi encontrado.").arg(nome.isEmpty() ? caminho : nome));
        conteudo_ = Conteudo::Aviso;
        setCurrentWidget(aviso_);
        return false;
    }
    // The content decides, not the extension. A PDF without pages counts as not loaded and goes on
    // to the picture attempt.
    if (documento_->load(caminho) == QPdfDocument::Error::None && documento_->pageCount() > 0) {
        conteudo_ = Conteudo::Pdf;
        setCurrentWidget(vistaPdf_);
        return true;
    }
    documento_->close();
    QImageReader leitor(caminho);
    // Applies the orientation stored in the picture, so a photo taken with the camera turned shows
    // upright.
    leitor.setAutoTransform(true);
    const QImage img = leitor.read();
    if (!img.isNull()) {
        foto_ = QPixmap::fromImage(img);
        conteudo_ = Conteudo::Imagem;
        setCurrentWidget(imagem_);
        ajustaImagem();
        return true;
    }
    aviso_->setText(QStringLiteral("O arquivo %1 não pôde ser exibido.").arg(nome));
    conteudo_ = Conteudo::Aviso;
    setCurrentWidget(aviso_);
    return false;
}

void VistaDocumento::esvazia()
{
    arquivo_.clear();
    documento_->close();
    foto_ = QPixmap();
    imagem_->clear();
    aviso_->clear();
    conteudo_ = Conteudo::Nada;
    setCurrentWidget(aviso_);
}

int VistaDocumento::paginas() const
{
    return conteudo_ == Conteudo::Pdf ? documento_->pageCount() : 0;
}

void VistaDocumento::resizeEvent(QResizeEvent* e)
{
    QStackedWidget::resizeEvent(e);
    ajustaImagem();
}

// Scales from foto_, not from the pixmap on show, so shrinking and enlarging the pane loses no
// detail. A 4000 x 3000 picture in an 800 x 700 pane becomes 800 x 600.
void VistaDocumento::ajustaImagem()
{
    if (foto_.isNull() || size().isEmpty())
        return;
    imagem_->setPixmap(foto_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace qv

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

JanelaDocumento::JanelaDocumento(const QString& nomeForm, const QString& nomeVista)
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(nomeForm);
    // The window deletes itself on closing, so it must be created with new, and a plain pointer to
    // it is dangling afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Visualizador de Imagens e Fotos"));
    auto* layout = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    auto* sair = new QPushButton(QStringLiteral("&Sair"), this);
    sair->setObjectName(QStringLiteral("cmdSair"));
    barra->addStretch();
    barra->addWidget(sair);
    layout->addLayout(barra);
    vista_ = new VistaDocumento(this);
    vista_->setObjectName(nomeVista);
    layout->addWidget(vista_, 1);
    resize(900, 700);
    connect(sair, &QPushButton::clicked, this, &QWidget::close);
    // Enter moves on and letters become capitals, as on every form; only Sair closes the viewer.
    semEscFecha(this);
}

void JanelaDocumento::navega(const QString& caminho)
{
    vista_->mostra(caminho);
    show();
    raise();
    activateWindow();
}

}  // namespace qv
