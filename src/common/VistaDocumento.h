#pragma once

// A pane that shows a local file: a PDF page by page (QtPdf), or a picture fitted to the pane. Used by
// the document previews of the photo and document lists and by the document viewers.
//
//     auto* vista = new VistaDocumento(quadro);
//     vista->setObjectName("WebBrowser");
//     if (!vista->mostra(arquivos::caminhoLocal(row.caminho))) ...   // the pane says why

#include <QPixmap>
#include <QStackedWidget>

class QLabel;
class QPdfDocument;
class QPdfView;

namespace qv {

class VistaDocumento : public QStackedWidget {
    Q_OBJECT
public:
    explicit VistaDocumento(QWidget* parent = nullptr);

    // Shows the file. False when it does not exist or is neither a PDF nor a picture this program
    // reads; the pane then says so in its own text instead of showing a document.
    bool mostra(const QString& caminho);
    // Lets go of the file shown (the PDF is closed): the pane shows nothing.
    void esvazia();
    // The file shown (empty when none).
    const QString& arquivo() const { return arquivo_; }
    // Pages of the PDF shown; 0 for a picture or nothing.
    int paginas() const;
    // What the pane shows: a PDF, a picture or its own text.
    enum class Conteudo { Nada, Pdf, Imagem, Aviso };
    Conteudo conteudo() const { return conteudo_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ajustaImagem();
    QPdfDocument* documento_ = nullptr;
    QPdfView* vistaPdf_ = nullptr;
    QLabel* imagem_ = nullptr;
    QLabel* aviso_ = nullptr;
    QPixmap foto_;
    QString arquivo_;
    Conteudo conteudo_ = Conteudo::Nada;
};

}  // namespace qv

namespace qv {

// A viewer window of its own: the button "&Sair" and a document pane. The program keeps one of each
// kind (frmImagenAmpliada, frmImagenAmpliadaPDF); closing it deletes it and the next opening makes a
// new one.
class JanelaDocumento : public QWidget {
    Q_OBJECT
public:
    // `nomeVista`: the pane's objectName ("WebBrowser", "WebBrowser1").
    JanelaDocumento(const QString& nomeForm, const QString& nomeVista);
    // Shows the file in the pane (a missing or unreadable file: the pane says so) and the window,
    // modeless, in front.
    void navega(const QString& caminho);
    VistaDocumento* vista() const { return vista_; }

private:
    VistaDocumento* vista_ = nullptr;
};

}  // namespace qv
