#pragma once

// The photo or document list of a screen: a list of files with a tick box on every row, a preview, a
// "Todos" box, a copy into a folder chosen on the panel (of the ticked files, or of the selected photo
// under a typed name: `NomesPainelArquivos::modoSalvar`), a mail of the ticked files through the desktop
// mail client (a ticked file that is gone is left out), the zoom into the program's viewers and, for
// photos, one PDF of the ticked photos. The screen feeds it rows (name shown, path as stored) and,
// where it has them, the mail's text and the number the PDF is named after; every file is reached
// through arquivos::caminhoLocal (src/platform/arquivos/ArquivosFotos.h) and only shown in the
// program's own viewers.
//
//     auto* fotos = new PainelArquivos(TipoArquivos::Fotos, nomes, janela);   // nomes: objectNames
//     fotos->corpoEmail = [this] { return corpoDasLinhas(); };
//     fotos->numeroPdf = [this] { return txtCntr->text(); };
//     fotos->sufixoPdf = [this] { return ehLinhaLog() ? QStringLiteral("_01") : QString(); };
//     fotos->defineArquivos(dados::fotosDoX(banco(), id));
//
// Messages are titled "Atenção !" (the PDF's: no title). A screen that marks rows for another process
// (photos chosen for sending) feeds rows with their id and mark (`defineLinhas`) and reads them back
// (`linhasDaLista`); a screen that only shows photos builds the panel without tick boxes or actions
// (`NomesPainelArquivos::marcas` false, the action names empty).

#include "platform/arquivos/ArquivosFotos.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

namespace qv {

class VistaDocumento;

enum class TipoArquivos { Fotos, Documentos };

// What "&Salvar" does.
enum class ModoSalvar {
    // Every ticked file, under its own name (a photo: its path's file name; a document: its listed
    // name), into the folder; "Arquivo(s) Salvo(s) !".
    Marcados,
    // The selected photo only, under the name typed in the name box (one ".", the photo's own
    // extension), into the folder; the ticks play no part; "Arquivo Salvo !".
    SelecionadoComNome,
};

// The objectNames of the panel's controls (an empty name: the control is not made, for "PDF" and the
// cover of the document pane).
struct NomesPainelArquivos {
    QString lista, todos, quadroPrevia, previa, capa, criaPdf, zoom, salvar, diretorio, email, caminho,
        nomeArquivo, unidades, pastas;
    QString tituloLista = QStringLiteral("Fotos dos Itens");   // the list's frame
    QString tituloPrevia = QStringLiteral("Imagem");           // the preview's frame
    int larguraNome = 273;                                      // the "Nome" column, pixels
    bool marcas = true;                                         // a tick box on every row, and "Todos"
    // Salvar without a folder; empty: "Por favor informe o local de destino das fotos  !" for ticked
    // photos, "Por favor informe o local de destino da gravacao !" otherwise.
    QString semDestino;
    QString fotoFaltando;       // "%1" the file name; empty: the usual "não foi encontrada" text
    QString textoZoom = QStringLiteral("&Zoom");                // the zoom button's caption
    ModoSalvar modoSalvar = ModoSalvar::Marcados;
    // Marcados, photos: Salvar on an empty list tells the missing folder, then "Por favor, selecione ao
    // menos uma linha !" (false: it does nothing). A document list always tells them.
    bool listaVaziaAvisa = false;
    // Marcados: Salvar first tests every ticked name's extension (the part after its first "."): a name
    // without one, or documents of more than one extension, refuse the whole copy with "Extensão do
    // Arquivo Invalida !" before anything is copied.
    bool confereExtensao = false;
    // Marcados: the first ticked file that cannot be copied (a name that is not a plain file name, a
    // file that is gone, a copy that fails) ends the copy with its message: no later file is copied and
    // no closing message is shown. Otherwise such a file is told and skipped, and the closing message
    // follows when any file was copied.
    bool paraNaPrimeiraFalha = false;
    // The photos' PDF without a number is named after the screen's suffix alone (".pdf", "_01.pdf") in
    // the PDF folder (false: no PDF, and the user is told).
    bool pdfSemNumero = false;
    // After the PDF's message, the photos left out of it are told (false: only the PDF's message).
    bool pdfAvisaFaltantes = true;
    // The destination box is typed by the user (false: disabled, filled from the folder lists only).
    bool caminhoDigitado = false;
    // A missing file's preview disables "&Email" too, besides Zoom, Salvar and Local.
    bool emailSegueAPrevia = true;
    // Every key pressed and every key released in the list previews the selected row: once for the row
    // selected before the key and once for the row reached (false: only a click previews).
    bool previaPorTeclas = true;
    // Ticking a row's box selects the row (false: the tick only switches the box).
    bool marcaSeleciona = true;
    // limpa also unticks "Todos", sets the actions' enabled state and hides the folder lists (false:
    // it leaves them as they are).
    bool limpaTudo = true;
    // limpa also empties the destination box (false: what the user typed there stays).
    bool limpaCaminho = true;
    // limpa also empties the file-name box (false: it keeps the last name shown there).
    bool limpaNomeArquivo = true;
    // Documents: "&Zoom", "&Salvar", "&Local" and "&Email" are enabled from the opening (false: they wait
    // for the first preview of an existing file).
    bool acoesDocumentoAoAbrir = false;
    // Documents: the zoom opens frmImagenAmpliadaPDF (false: frmImagenAmpliada).
    bool zoomNoVisorPdf = false;
    // Documents: the folder lists sit inside the preview's frame; "&Local" hides only the preview and
    // its cover, and only a click on the list shows them again: a preview by the keys and a finished
    // save leave them as they are (false: "&Local" hides the whole frame, and every preview and
    // finished save shows it again).
    bool pastasNoQuadro = false;
    // Photos: the preview fills its box whatever the picture's proportions (false: kept proportions).
    bool previaEsticada = false;
    // The action buttons, the destination box and the file-name box stand in the frame "Ações" (false:
    // the buttons stand without a frame; a box without a name is not shown).
    bool quadroAcoes = true;
};

// A row of the list with its hidden id and its tick.
struct ArquivoListado {
    QString nome;
    QString caminho;
    QString id;
    bool marcado = false;
};

class PainelArquivos : public QWidget {
    Q_OBJECT
public:
    PainelArquivos(TipoArquivos tipo, const NomesPainelArquivos& nomes, QWidget* parent = nullptr);

    // The panel as at a screen's opening: the list empty, nothing previewed, the folder lists hidden,
    // the destination and file-name boxes empty; the document panel's actions disabled until a preview
    // (with `limpaTudo` false, "Todos", the actions and the folder lists stay as they are; with
    // `limpaCaminho` / `limpaNomeArquivo` false, those boxes do).
    void limpa();
    // Replaces the rows (names and paths trimmed), nothing ticked, nothing previewed.
    void defineArquivos(const QList<arquivos::ArquivoArmazenado>& arquivos);
    // Replaces the rows with their ids (column "ID") and ticks.
    void defineLinhas(const QList<ArquivoListado>& linhas);
    // Adds rows at the end; the rows already there, their ticks and the selection stay as they are.
    void acrescentaLinhas(const QList<ArquivoListado>& linhas);
    // Every row as it stands, first to last.
    QList<ArquivoListado> linhasDaLista() const;
    // The preview lets go of what it holds (nothing is shown); a document pane's cover is shown.
    void esvaziaPrevia();

    // The mail's text (photos); an exception it throws is told and opens no mail. Unset: no text.
    std::function<QString()> corpoEmail;
    // The number the PDF of the photos is named after (its letters and digits).
    std::function<QString()> numeroPdf;
    // What the screen puts after the number in the PDF's name (its letters, digits and "_"), so that two
    // PDFs of one number kept apart by the screen do not overwrite each other. Unset: nothing.
    std::function<QString()> sufixoPdf;

    // The handlers of the panel's controls.
    void previa();          // the selected row into the preview
    void salva();           // copy of the ticked files, or of the selected photo under the typed name
    void enviaEmail();      // mail of the ticked files
    void criaPdf();         // PDF of the ticked photos
    void zoom();            // the selected row in the program's viewer
    void escolheLocal();    // the folder lists in place of the preview
    void marcaTodos(bool marcado);

    int linhas() const;
    QList<arquivos::ArquivoArmazenado> arquivos() const;
    QList<arquivos::ArquivoArmazenado> marcados() const;
    // The list, for screens that follow its selection.
    QTreeWidget* lista() const { return lista_; }
    // The picture of the photo preview (null when none).
    const QPixmap& foto() const { return foto_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void monta();
    void reinicia(bool tudo);
    void habilitaAcoes(bool sim);
    void mostraPrevia();
    void mostraPastas();
    void aoMarcar(QTreeWidgetItem* item);
    bool ehFoto() const { return tipo_ == TipoArquivos::Fotos; }
    QString destino() const;
    bool pastaDaCopia(QString* pasta, QString* motivo) const;
    bool pastasNoQuadro() const { return !ehFoto() && nomes_.pastasNoQuadro; }
    void salvaMarcados();
    void salvaSelecionado();
    static QString extensaoDoNome(const QString& nome);

    TipoArquivos tipo_;
    NomesPainelArquivos nomes_;
    QTreeWidget* lista_ = nullptr;
    QCheckBox* todos_ = nullptr;
    QGroupBox* quadroPrevia_ = nullptr;
    QLabel* image1_ = nullptr;              // photo preview
    VistaDocumento* documento_ = nullptr;   // document preview
    QLabel* capa_ = nullptr;                // covers the document pane until the first preview
    QPushButton *criaPdf_ = nullptr, *zoom_ = nullptr, *salvar_ = nullptr, *diretorio_ = nullptr,
                *email_ = nullptr;
    QLineEdit* caminho_ = nullptr;
    QLineEdit* nomeArquivo_ = nullptr;
    QComboBox* unidades_ = nullptr;
    QTreeView* pastas_ = nullptr;
    QFileSystemModel* modeloPastas_ = nullptr;
    QPixmap foto_;
    QTreeWidgetItem* marcadoAgora_ = nullptr;   // the row whose box a click just changed
    bool preenchendo_ = false;
};

}  // namespace qv
