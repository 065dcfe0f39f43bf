#pragma once

// The photo viewer "Visualizador de Imagens e Fotos": the photo an opener previews, enlarged in a
// maximised window of its own. One for the whole program, made at its first use and reused while it is
// open; "&Sair" (or closing it) deletes it.
//
// Every photo list's zoom does this (abreFotoAmpliada does it in one call):
//
//     auto* v = FrmImagemAmpliadaFoto::instancia();
//     v->Image1()->setPixmap(fotoDaPrevia);   // the opener's Image1 picture (or none)
//     v->show();
//     v->TamanhoReal(this);                   // `this` has the QLabel "Image1" of the preview

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

class QFrame;
class QLabel;
class QPixmap;

namespace qv {

class FrmImagemAmpliadaFoto : public QWidget {
    Q_OBJECT
public:
    static FrmImagemAmpliadaFoto* instancia();
    // The viewer when it is open; nullptr otherwise.
    static FrmImagemAmpliadaFoto* aberto();

    QLabel* Image1() const { return image1_; }
    QWidget* picImagenAmpliada() const { return pic_; }

    // Fits the picture: when the opener's QLabel "Image1" holds a picture, a landscape picture takes 0.95
    // of the picture area's width and a portrait or square one its full height, the other side in
    // proportion, centred (a side larger than the area is cut). With no picture, the picture is shown at
    // its natural size, centred.
    void TamanhoReal(QWidget* abridor);

    // The fitted place of a picture of size `imagem` in an area of size `caixa` (the rule above).
    static QRect ajuste(QSize caixa, QSize imagem);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    FrmImagemAmpliadaFoto();
    void dispoe();
    void centra();
    QWidget* pic_ = nullptr;
    QLabel* image1_ = nullptr;
    QFrame* controle_ = nullptr;
};

// The zoom of a photo list: the picture the opener's preview shows (`foto`; null for none) into the
// viewer, shown modeless and maximised, fitted by TamanhoReal(abridor).
void abreFotoAmpliada(QWidget* abridor, const QPixmap& foto);

}  // namespace qv
