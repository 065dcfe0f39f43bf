/*
 * Shows one picture in a maximised window split into a picture area and a fixed-width strip of
 * buttons at the right. The single window is reached through a guarded pointer, created on demand
 * and deleted on close. An opener sets the picture, shows the window and then asks for the fit, in
 * that order, because the fit reads both the picture's size and the area's current size. Later
 * resizes move the two panes but do not fit the picture again.
 */
#include "common/FrmImagemAmpliadaFoto.h"

#include "common/Teclado.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr int kLarguraControle = 110;

// The QPointer turns null by itself when the closed window is deleted, so the next request builds
// a new viewer instead of returning a dangling pointer.
QPointer<FrmImagemAmpliadaFoto>& unico()
{
    static QPointer<FrmImagemAmpliadaFoto> p;
    return p;
}

}  // namespace

FrmImagemAmpliadaFoto::FrmImagemAmpliadaFoto()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("FrmImagemAmpliadaFoto"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Visualizador de Imagens e Fotos"));

    pic_ = new QWidget(this);
    pic_->setObjectName(QStringLiteral("picImagenAmpliada"));
    image1_ = new QLabel(pic_);
    image1_->setObjectName(QStringLiteral("Image1"));

    controle_ = new QFrame(this);
    controle_->setObjectName(QStringLiteral("frmControl"));
    controle_->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(controle_);
    auto* sair = new QPushButton(QStringLiteral("&Sair"), controle_);
    sair->setObjectName(QStringLiteral("cmdSair"));
    // "Real" and "Ajusta" are kept where users know them; they do nothing.
    auto* real = new QPushButton(QStringLiteral("Real"), controle_);
    real->setObjectName(QStringLiteral("cmdTamanhoReal"));
    auto* ajusta = new QPushButton(QStringLiteral("Ajusta"), controle_);
    ajusta->setObjectName(QStringLiteral("cmdAjustar"));
    l->addWidget(sair);
    l->addWidget(real);
    l->addWidget(ajusta);
    l->addStretch();
    connect(sair, &QPushButton::clicked, this, &QWidget::close);
    // The viewer handles no keys of its own: Esc leaves it open, Enter and letters are the buttons' own.
    semConvencoes(this);

    // Sized as maximised from the start, so a picture fitted right after the show keeps its fit.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        setGeometry(tela->availableGeometry());
    else
        resize(1024, 768);
    setWindowState(Qt::WindowMaximized);
    // A hidden widget gets its resize event only when it is shown, so the panes are placed here
    // once; otherwise the picture area would have no proper size before the show.
    dispoe();
}

FrmImagemAmpliadaFoto* FrmImagemAmpliadaFoto::instancia()
{
    if (!unico())
        unico() = new FrmImagemAmpliadaFoto;
    return unico();
}

FrmImagemAmpliadaFoto* FrmImagemAmpliadaFoto::aberto()
{
    return unico();
}

void FrmImagemAmpliadaFoto::dispoe()
{
    // A window 800 wide gives the picture area 690 and the buttons the last 110; a window narrower
    // than the strip leaves the area at width 0, never negative.
    const int largura = qMax(0, width() - kLarguraControle);
    controle_->setGeometry(largura, 0, kLarguraControle, height());
    pic_->setGeometry(0, 0, largura, height());
}

void FrmImagemAmpliadaFoto::centra()
{
    image1_->move((pic_->width() - image1_->width()) / 2, (pic_->height() - image1_->height()) / 2);
}

QRect FrmImagemAmpliadaFoto::ajuste(QSize caixa, QSize imagem)
{
    const double w = imagem.width();
    const double h = imagem.height();
    int largura = 0;
    int altura = 0;
    if (w <= 0 || h <= 0)
        return {};
    // In an area of 1000 x 600, a 400 x 300 picture becomes 950 x 713 at (25, -56), so its top and
    // bottom are cut; a 200 x 400 one becomes 300 x 600 at (350, 0). A square picture takes the
    // second branch.
    if (h < w) {
        largura = qRound(caixa.width() * 0.95);
        altura = qRound(largura * (h / w));
    } else {
        altura = caixa.height();
        largura = qRound(altura * (w / h));
    }
    return QRect((caixa.width() - largura) / 2, (caixa.height() - altura) / 2, largura, altura);
}

void FrmImagemAmpliadaFoto::TamanhoReal(QWidget* abridor)
{
    image1_->hide();
    image1_->setScaledContents(false);
    image1_->adjustSize();
    centra();
    image1_->show();
    // The opener's label only decides whether to fit: its picture is tested for null but never
    // copied, and what is shown and measured is the viewer's own. Without a preview picture the
    // natural size set above stands.
    const QLabel* origem = abridor ? abridor->findChild<QLabel*>(QStringLiteral("Image1")) : nullptr;
    if (!origem || origem->pixmap().isNull() || image1_->pixmap().isNull())
        return;
    image1_->hide();
    image1_->setScaledContents(true);
    image1_->setGeometry(ajuste(pic_->size(), image1_->pixmap().size()));
    image1_->show();
}

void FrmImagemAmpliadaFoto::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    dispoe();
    // The picture keeps its size and its top; it is only centred across again.
    image1_->move((pic_->width() - image1_->width()) / 2, image1_->y());
}

void abreFotoAmpliada(QWidget* abridor, const QPixmap& foto)
{
    FrmImagemAmpliadaFoto* v = FrmImagemAmpliadaFoto::instancia();
    v->Image1()->setPixmap(foto);
    v->show();
    v->raise();
    v->activateWindow();
    v->TamanhoReal(abridor);
}

}  // namespace qv
