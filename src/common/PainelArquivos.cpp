/*
 * Lists stored photos or documents, previews one and offers to copy, mail, enlarge or join them in
 * a PDF. The rows live only in the tree widget, whose hidden columns keep id and path, and the
 * actions read them back from there. Clicks and keys lead to previa(), which works on the current
 * row and sets the buttons, while ticks feed marcados(), used by the batch copy, the mail and the
 * PDF. The folder lists take turns with the preview and write the destination into caminho_. Code
 * that fills or ticks rows raises preenchendo_, so that itemChanged is not taken for a user's
 * tick.
 */
#include "common/PainelArquivos.h"

#include "common/Ampulheta.h"
#include "common/FrmImagemAmpliadaFoto.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "common/VistaDocumento.h"
#include "common/frmImagenAmpliada.h"
#include "common/frmImagenAmpliadaPDF.h"
#include "platform/pdf/GeradorPdfImagens.h"
#include "platform/mail/Email.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QSet>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qv {

namespace {

const QString kAtencao = QStringLiteral("Atenção !");
const QString kSelecione = QStringLiteral("Por favor, selecione ao menos uma linha !");
// The tick box belongs to the name column, so check states are set and read on kColNome.
constexpr int kColNome = 0, kColId = 1, kColCaminho = 2;

// An empty name means the screen does not have this button: the result is then nullptr, and
// whoever keeps it must test it before use. Otherwise the button belongs to `pai`.
QPushButton* botao(QWidget* pai, QLayout* l, const QString& nome, const QString& texto)
{
    if (nome.isEmpty())
        return nullptr;
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    l->addWidget(b);
    return b;
}

// Copies a file whole: the target is written beside its place and then put there, so a failed copy
// leaves no half file and a file already there is replaced only by a complete one.
bool copiaArquivo(const QString& origem, const QString& alvo, QString* motivo)
{
    QFile de(origem);
    if (!de.open(QIODevice::ReadOnly)) {
        *motivo = de.errorString();
        return false;
    }
    QSaveFile para(alvo);
    if (!para.open(QIODevice::WriteOnly)) {
        *motivo = para.errorString();
        return false;
    }
    QByteArray bloco;
    // Blocks hold at most 1 << 20 = 1,048,576 bytes, so a large photo or PDF is never whole in
    // memory: a file of 2.5 times that size normally takes three blocks, and the empty fourth read
    // ends the loop.
    while (!(bloco = de.read(1 << 20)).isEmpty()) {
        if (para.write(bloco) != bloco.size()) {
            *motivo = para.errorString();
            return false;
        }
    }
    // An empty block means either the end of the file or a failed read. Without this test a file
    // cut short by a read error would be committed as if complete.
    if (de.error() != QFileDevice::NoError) {
        *motivo = de.errorString();
        return false;
    }
    // Nothing reaches the target's place before commit(). On the earlier returns the QSaveFile is
    // destroyed uncommitted and its temporary file is discarded.
    if (!para.commit()) {
        *motivo = para.errorString();
        return false;
    }
    return true;
}

// The mail goes to the desktop mail client as a draft without recipients: the user completes and sends it.
void abreRascunho(const QString& corpo, const QStringList& anexos)
{
    mail::Rascunho r;
    r.corpo = corpo;
    r.anexos = anexos;
    const mail::Entrega e = mail::entregaEmail().entrega(r);
    switch (e.resultado) {
    case mail::Resultado::Aberto:
        return;
    case mail::Resultado::SemProgramaDeEmail:
        erro(QStringLiteral("Não há programa de e-mail configurado neste computador.\n"
                            "Configure um programa de e-mail padrão e tente de novo; o e-mail não foi aberto."),
             kAtencao);
        return;
    case mail::Resultado::AnexoNaoEncontrado:
        erro(QStringLiteral("Um arquivo anexo não pôde ser lido; o e-mail não foi aberto."), kAtencao);
        return;
    // Falhou leaves the switch for the message below it, the one that shows the code.
    case mail::Resultado::Falhou:
        break;
    }
    erro(QStringLiteral("Não foi possível abrir o e-mail no programa de e-mail (código %1).").arg(e.codigo), kAtencao);
}

}  // namespace

PainelArquivos::PainelArquivos(TipoArquivos tipo, const NomesPainelArquivos& nomes, QWidget* parent)
    : QWidget(parent)
    , tipo_(tipo)
    , nomes_(nomes)
{
    // The widgets must exist before reinicia() touches them. The opening takes the full reset
    // whatever nomes_.limpaTudo says, which counts only for later calls of limpa().
    monta();
    reinicia(true);
}

// Lays out three columns with stretches 3, 3 and 1: the list, the preview with the folder lists,
// and the actions. The signals are connected at the end, so filling the widgets here runs none of
// the panel's handlers.
void PainelArquivos::monta()
{
    auto* raiz = new QHBoxLayout(this);

    auto* quadroLista = new QGroupBox(nomes_.tituloLista, this);
    auto* ll = new QVBoxLayout(quadroLista);
    lista_ = new QTreeWidget(quadroLista);
    lista_->setObjectName(nomes_.lista);
    lista_->setColumnCount(3);
    lista_->setHeaderLabels({QStringLiteral("Nome"), QStringLiteral("ID"), QStringLiteral("Caminho")});
    lista_->setRootIsDecorated(false);
    lista_->setColumnWidth(kColNome, nomes_.larguraNome);
    lista_->setColumnHidden(1, true);
    lista_->setColumnHidden(kColCaminho, true);
    // Keys go to the list, not to the panel: the filter lets eventFilter() see them before the
    // list acts on them.
    lista_->installEventFilter(this);
    ll->addWidget(lista_, 1);
    todos_ = new QCheckBox(QStringLiteral("Todos"), quadroLista);
    todos_->setObjectName(nomes_.todos);
    ll->addWidget(todos_);
    todos_->setVisible(nomes_.marcas);
    raiz->addWidget(quadroLista, 3);

    // The preview, or the folder lists in its place.
    auto* meio = new QVBoxLayout;
    quadroPrevia_ = new QGroupBox(nomes_.tituloPrevia, this);
    quadroPrevia_->setObjectName(nomes_.quadroPrevia);
    auto* lp = new QGridLayout(quadroPrevia_);
    // One of image1_ and documento_ is created, according to the type. Code that serves both types
    // must ask ehFoto() or test the pointer first.
    if (ehFoto()) {
        image1_ = new QLabel(quadroPrevia_);
        image1_->setObjectName(nomes_.previa);
        image1_->setAlignment(Qt::AlignCenter);
        image1_->setMinimumSize(240, 180);
        lp->addWidget(image1_, 0, 0);
    } else {
        documento_ = new VistaDocumento(quadroPrevia_);
        documento_->setObjectName(nomes_.previa);
        documento_->setMinimumSize(240, 180);
        lp->addWidget(documento_, 0, 0);
        if (!nomes_.capa.isEmpty()) {
            capa_ = new QLabel(quadroPrevia_);
            capa_->setObjectName(nomes_.capa);
            capa_->setAutoFillBackground(true);
            // The cover goes in the same grid cell as the document and paints its own background,
            // so it hides the document until previa() takes it away.
            lp->addWidget(capa_, 0, 0);
        }
    }
    meio->addWidget(quadroPrevia_, 1);
    // The folder lists take the preview's place: beside the frame, or inside it (pastasNoQuadro).
    QWidget* donoPastas = pastasNoQuadro() ? static_cast<QWidget*>(quadroPrevia_) : this;
    unidades_ = new QComboBox(donoPastas);
    unidades_->setObjectName(nomes_.unidades);
    unidades_->addItem(QDir::homePath(), QDir::homePath());
    // findData() answers -1 for a path that is not in the box yet, so a home folder that is itself
    // a mounted volume is not listed twice.
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && unidades_->findData(v.rootPath()) < 0)
            unidades_->addItem(v.rootPath(), v.rootPath());
    if (pastasNoQuadro())
        lp->addWidget(unidades_, 1, 0);
    else
        meio->addWidget(unidades_);
    modeloPastas_ = new QFileSystemModel(this);
    modeloPastas_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    modeloPastas_->setRootPath(QDir::rootPath());
    pastas_ = new QTreeView(donoPastas);
    pastas_->setObjectName(nomes_.pastas);
    pastas_->setModel(modeloPastas_);
    for (int c = 1; c < modeloPastas_->columnCount(); ++c)
        pastas_->setColumnHidden(c, true);
    // Set by hand: the box already has the home folder as its current item, but its change signal
    // is connected only further down.
    pastas_->setRootIndex(modeloPastas_->index(QDir::homePath()));
    if (pastasNoQuadro())
        lp->addWidget(pastas_, 2, 0);
    else
        meio->addWidget(pastas_, 1);
    raiz->addLayout(meio, 3);

    auto* direita = new QVBoxLayout;
    QWidget* acoes = nomes_.quadroAcoes ? new QGroupBox(QStringLiteral("Ações"), this) : new QWidget(this);
    auto* la = new QVBoxLayout(acoes);
    if (!nomes_.quadroAcoes)
        la->setContentsMargins(0, 0, 0, 0);
    criaPdf_ = ehFoto() ? botao(acoes, la, nomes_.criaPdf, QStringLiteral("PDF")) : nullptr;
    zoom_ = botao(acoes, la, nomes_.zoom, nomes_.textoZoom);
    salvar_ = botao(acoes, la, nomes_.salvar, QStringLiteral("&Salvar"));
    diretorio_ = botao(acoes, la, nomes_.diretorio, QStringLiteral("&Local"));
    email_ = botao(acoes, la, nomes_.email, QStringLiteral("&Email"));
    direita->addWidget(acoes);
    caminho_ = new QLineEdit(acoes);
    caminho_->setObjectName(nomes_.caminho);
    // Shows the folder chosen in the folder lists; on some screens the user types it too.
    caminho_->setEnabled(nomes_.caminhoDigitado);
    la->addWidget(caminho_);
    auto* rotulo = new QLabel(QStringLiteral("Nome Arquivo"), acoes);
    nomeArquivo_ = new QLineEdit(acoes);
    nomeArquivo_->setObjectName(nomes_.nomeArquivo);
    // The name the selected photo is saved under is typed here; otherwise the box only shows a name.
    nomeArquivo_->setReadOnly(nomes_.modoSalvar != ModoSalvar::SelecionadoComNome);
    rotulo->setBuddy(nomeArquivo_);
    la->addWidget(rotulo);
    la->addWidget(nomeArquivo_);
    // Unlike the buttons, both text boxes are created even when the screen has no name for them,
    // and only hidden. The other methods can therefore use caminho_ and nomeArquivo_ without a
    // null test.
    if (nomes_.caminho.isEmpty())
        caminho_->hide();
    if (nomes_.nomeArquivo.isEmpty()) {
        rotulo->hide();
        nomeArquivo_->hide();
    }
    direita->addStretch();
    raiz->addLayout(direita, 1);

    connect(lista_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // A click that changed a row's box only selects the row.
        if (item == marcadoAgora_) {
            marcadoAgora_ = nullptr;
            return;
        }
        // Only a click brings the document pane back after "&Local" hid it.
        if (pastasNoQuadro()) {
            documento_->show();
            if (capa_)
                capa_->show();
        }
        previa();
    });
    // itemChanged also fires when the code itself fills or ticks rows. The flag and the column
    // test leave aoMarcar() the changes of the name column made by the user.
    connect(lista_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int coluna) {
        if (coluna == kColNome && !preenchendo_)
            aoMarcar(item);
    });
    // clicked, unlike toggled, stays silent on setChecked(), so the untick in reinicia() does not
    // run marcaTodos().
    connect(todos_, &QCheckBox::clicked, this, &PainelArquivos::marcaTodos);
    connect(unidades_, &QComboBox::currentIndexChanged, this, [this] {
        pastas_->setRootIndex(modeloPastas_->index(unidades_->currentData().toString()));
    });
    // setModel() gives the view a new selection model, so this connection has to come after it.
    // When no folder is current the destination box is emptied.
    connect(pastas_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        caminho_->setText(i.isValid() ? modeloPastas_->filePath(i) : QString());
    });
    if (criaPdf_)
        connect(criaPdf_, &QPushButton::clicked, this, &PainelArquivos::criaPdf);
    if (zoom_)
        connect(zoom_, &QPushButton::clicked, this, &PainelArquivos::zoom);
    if (salvar_)
        connect(salvar_, &QPushButton::clicked, this, &PainelArquivos::salva);
    if (diretorio_)
        connect(diretorio_, &QPushButton::clicked, this, &PainelArquivos::escolheLocal);
    if (email_)
        connect(email_, &QPushButton::clicked, this, &PainelArquivos::enviaEmail);
    // Each button is nullptr when its name is empty, and the PDF one also on a document panel, so
    // this holds when the screen named no action at all.
    if (!zoom_ && !salvar_ && !diretorio_ && !email_ && !criaPdf_) {
        // A list that only shows: no actions, no destination.
        acoes->hide();
        caminho_->hide();
        rotulo->hide();
        nomeArquivo_->hide();
    }
}

bool PainelArquivos::eventFilter(QObject* o, QEvent* e)
{
    // Any key previews twice: as it goes down, before the list moves (the row selected before it), and
    // as it comes up (the row it reached).
    if (o == lista_ && nomes_.previaPorTeclas && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease))
        previa();
    // The key is only observed: the event is not consumed here, so the list still moves its
    // selection.
    return QWidget::eventFilter(o, e);
}

void PainelArquivos::limpa() { reinicia(nomes_.limpaTudo); }

void PainelArquivos::reinicia(bool tudo)
{
    preenchendo_ = true;
    lista_->clear();
    preenchendo_ = false;
    esvaziaPrevia();
    if (nomes_.limpaCaminho)
        caminho_->clear();
    if (nomes_.limpaNomeArquivo)
        nomeArquivo_->clear();
    if (!tudo)
        return;
    todos_->setChecked(false);
    // With the folder lists inside the frame, mostraPastas() hid the document itself, and
    // mostraPrevia() shows only the frame around it. The cover has already come back through
    // esvaziaPrevia().
    if (pastasNoQuadro())
        documento_->show();
    mostraPrevia();
    // The document actions wait for a preview, unless the screen has them from the opening; the photo
    // actions are there from the start.
    habilitaAcoes(ehFoto() || nomes_.acoesDocumentoAoAbrir);
}

// Replaces the list with rows that have no id and start unticked. Callers with ids or ticks to
// keep use defineLinhas().
void PainelArquivos::defineArquivos(const QList<arquivos::ArquivoArmazenado>& arquivos)
{
    QList<ArquivoListado> linhas;
    for (const auto& a : arquivos)
        linhas.append({a.nome, a.caminho, QString(), false});
    defineLinhas(linhas);
}

// Replaces the rows, where acrescentaLinhas() adds to those already there. The preview and the
// boxes are not touched: limpa() does that.
void PainelArquivos::defineLinhas(const QList<ArquivoListado>& linhas)
{
    preenchendo_ = true;
    lista_->clear();
    preenchendo_ = false;
    acrescentaLinhas(linhas);
}

void PainelArquivos::acrescentaLinhas(const QList<ArquivoListado>& linhas)
{
    preenchendo_ = true;
    for (const auto& a : linhas) {
        // Built with the tree as parent, the item goes to the end of the list and is deleted by
        // its clear().
        auto* item = new QTreeWidgetItem(lista_);
        item->setText(kColNome, a.nome.trimmed());
        item->setText(kColId, a.id.trimmed());
        item->setText(kColCaminho, a.caminho.trimmed());
        // Without `marcas` no check state is set and it reads as unticked, so marcados() is empty
        // on such a screen.
        if (nomes_.marcas) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(kColNome, a.marcado ? Qt::Checked : Qt::Unchecked);
        }
    }
    preenchendo_ = false;
}

void PainelArquivos::esvaziaPrevia()
{
    // foto_ has to go along with the label's picture, because zoom() opens foto_ and would still
    // show the photo of a list already cleared.
    foto_ = QPixmap();
    if (image1_)
        image1_->clear();
    if (documento_)
        documento_->esvazia();
    if (capa_)
        capa_->show();
}

// Gives the rows back in the form defineLinhas() takes, with id and tick, so a list can be read
// and set again without loss. The texts come back trimmed, as acrescentaLinhas() stored them.
QList<ArquivoListado> PainelArquivos::linhasDaLista() const
{
    QList<ArquivoListado> out;
    for (int i = 0; i < linhas(); ++i) {
        const QTreeWidgetItem* item = lista_->topLevelItem(i);
        out.append({item->text(kColNome), item->text(kColCaminho), item->text(kColId), item->checkState(kColNome) == Qt::Checked});
    }
    return out;
}

int PainelArquivos::linhas() const
{
    return lista_->topLevelItemCount();
}

QList<arquivos::ArquivoArmazenado> PainelArquivos::arquivos() const
{
    QList<arquivos::ArquivoArmazenado> out;
    for (int i = 0; i < linhas(); ++i)
        out << arquivos::ArquivoArmazenado{lista_->topLevelItem(i)->text(kColNome), lista_->topLevelItem(i)->text(kColCaminho)};
    return out;
}

// Follows the order of the list, which becomes the order of the copies, of the attachments and of
// the images handed to the PDF.
QList<arquivos::ArquivoArmazenado> PainelArquivos::marcados() const
{
    QList<arquivos::ArquivoArmazenado> out;
    for (int i = 0; i < linhas(); ++i) {
        const QTreeWidgetItem* item = lista_->topLevelItem(i);
        if (item->checkState(kColNome) == Qt::Checked)
            out << arquivos::ArquivoArmazenado{item->text(kColNome), item->text(kColCaminho)};
    }
    return out;
}

void PainelArquivos::habilitaAcoes(bool sim)
{
    // The PDF button is not among these: a preview of a missing file leaves it as it was. Buttons
    // the screen does not have are null and skipped.
    for (QPushButton* b : {zoom_, salvar_, diretorio_, email_})
        if (b)
            b->setEnabled(sim);
}

void PainelArquivos::mostraPrevia()
{
    unidades_->hide();
    pastas_->hide();
    quadroPrevia_->show();
}

void PainelArquivos::mostraPastas()
{
    // Here the folder lists are children of the preview frame, and hiding the frame would hide
    // them too. So the document and its cover go one by one and the frame stays.
    if (pastasNoQuadro()) {
        documento_->hide();
        if (capa_)
            capa_->hide();
    } else {
        quadroPrevia_->hide();
    }
    unidades_->show();
    pastas_->show();
}

void PainelArquivos::escolheLocal()
{
    // No dialog opens: the lists stay in view until a preview or a finished save calls
    // mostraPrevia().
    mostraPastas();
}

void PainelArquivos::aoMarcar(QTreeWidgetItem* item)
{
    // The click that changed the box (if it was one) reports itself in this same turn of the loop.
    marcadoAgora_ = item;
    // A tick made with the keyboard brings no click. Without this reset the row would stay in
    // marcadoAgora_ and the next real click on it would be swallowed, with no preview.
    QTimer::singleShot(0, this, [this] { marcadoAgora_ = nullptr; });
    if (!nomes_.marcaSeleciona)
        return;
    preenchendo_ = true;
    // The ticked row becomes the current one without being previewed, so a box that is ticked does
    // not load its file.
    lista_->setCurrentItem(item);
    preenchendo_ = false;
}

void PainelArquivos::marcaTodos(bool marcado)
{
    // Without the flag each changed row would pass through aoMarcar(), and with marcaSeleciona the
    // current row would end up on the last one changed.
    preenchendo_ = true;
    for (int i = 0; i < linhas(); ++i)
        lista_->topLevelItem(i)->setCheckState(kColNome, marcado ? Qt::Checked : Qt::Unchecked);
    preenchendo_ = false;
}

// Has three endings. A file that shows turns the buttons on and puts its name in the box, a
// missing one turns them off with a warning but still puts its name there, and one that cannot be
// read gives an error and returns early. With an empty list or no current row nothing happens.
void PainelArquivos::previa()
{
    if (linhas() == 0)
        return;
    QTreeWidgetItem* item = lista_->currentItem();
    if (!item)
        return;
    const QString caminho = item->text(kColCaminho);
    const QString nome = arquivos::nomeDoArquivo(caminho);
    if (ehFoto()) {
        // Dropped before the file is tried, so a missing or unreadable photo leaves an empty
        // preview and zoom() has no older photo to enlarge.
        foto_ = QPixmap();
        image1_->clear();
    } else {
        if (capa_)
            capa_->hide();
    }
    mostraPrevia();
    const auto habilita = [this](bool sim) {
        // habilitaAcoes() sets all the buttons at once, so the mail button's state is taken before
        // it and put back after, unless the screen wants mail to follow the preview. Mail works on
        // the ticked rows, not on the one previewed.
        const bool email = email_ && email_->isEnabled();
        habilitaAcoes(sim);
        if (email_ && !nomes_.emailSegueAPrevia)
            email_->setEnabled(email);
    };
    if (!arquivos::existe(caminho)) {
        habilita(false);
        // A text given by the screen wins over the two standard ones, and its %1 receives the file
        // name.
        aviso(!nomes_.fotoFaltando.isEmpty() ? nomes_.fotoFaltando.arg(nome)
              : ehFoto() ? QStringLiteral("A foto %1 não foi encontrada.Foi excluída,ou o caminho não esta acessível.").arg(nome)
                       : QStringLiteral("O Documento Pdf %1 não foi encontrado.Foi excluído,ou o caminho não esta acessível.").arg(nome),
              kAtencao);
    } else {
        // A file that cannot be shown ends the preview with its failure: the buttons stay as they were
        // and the name box is not written.
        const QString local = arquivos::caminhoLocal(caminho);
        if (ehFoto()) {
            QImageReader leitor(local);
            // Applies the orientation stored in the photo, so a picture taken with the camera on
            // its side shows upright.
            leitor.setAutoTransform(true);
            const QImage img = leitor.read();
            if (img.isNull()) {
                erro(QStringLiteral("A foto %1 não pôde ser lida: %2").arg(nome, leitor.errorString()), kAtencao);
                return;
            }
            foto_ = QPixmap::fromImage(img);
            // Only the label gets the reduced copy, made for its size at this moment. foto_ keeps
            // the full resolution for zoom().
            image1_->setPixmap(foto_.scaled(image1_->size(), nomes_.previaEsticada ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation));
        } else if (!documento_->mostra(local)) {
            erro(QStringLiteral("O Documento Pdf %1 não pôde ser exibido.").arg(nome), kAtencao);
            return;
        }
        habilita(true);
    }
    nomeArquivo_->setText(item->text(kColNome));
}

// The part of a file name between its first "." and the next (or the end), upper-cased; empty
// when the name has no ".".
QString PainelArquivos::extensaoDoNome(const QString& nome)
{
    const int ponto = nome.indexOf(QLatin1Char('.'));
    if (ponto < 0)
        return {};
    // For "foto.jpg" this gives "JPG", for "foto.v2.jpg" it gives "V2", and for "foto." it is
    // empty, just as for a name without any ".".
    return nome.mid(ponto + 1).section(QLatin1Char('.'), 0, 0).toUpper();
}

QString PainelArquivos::destino() const
{
    return caminho_->text().trimmed();
}

// The folder a copy goes into, or false (with the reason) when the box holds only blanks: such a box
// passes the empty test but names no folder, and the copy fails.
bool PainelArquivos::pastaDaCopia(QString* pasta, QString* motivo) const
{
    *pasta = destino();
    if (pasta->isEmpty()) {
        *motivo = QStringLiteral("a pasta de destino está em branco");
        return false;
    }
    return true;
}

void PainelArquivos::salva()
{
    if (nomes_.modoSalvar == ModoSalvar::SelecionadoComNome)
        salvaSelecionado();
    else
        salvaMarcados();
}

// Copies the ticked files one by one into the folder in caminho_. The destination, the ticks and
// the extensions are checked before the first copy, so a refusal there leaves the folder
// untouched. Later failures concern one file at a time and never undo the copies already made.
void PainelArquivos::salvaMarcados()
{
    // On a photo panel an empty list ends in silence unless listaVaziaAvisa is set. Documents go
    // on to the warnings below.
    if (ehFoto() && linhas() == 0 && !nomes_.listaVaziaAvisa)
        return;
    if (caminho_->text().isEmpty()) {
        aviso(!nomes_.semDestino.isEmpty() ? nomes_.semDestino : ehFoto() ? QStringLiteral("Por favor informe o local de destino das fotos  !")
                       : QStringLiteral("Por favor informe o local de destino da gravacao !"),
              kAtencao);
        return;
    }
    const auto escolhidos = marcados();
    if (escolhidos.isEmpty()) {
        aviso(kSelecione, kAtencao);
        return;
    }
    if (nomes_.confereExtensao) {
        QSet<QString> extensoes;
        for (const auto& a : escolhidos) {
            // Photos are named after their path and documents after their listed name. The copy
            // loop picks the target name in the same way, so the extension checked here is the one
            // written.
            const QString nome = ehFoto() ? arquivos::nomeDoArquivo(a.caminho) : arquivos::nomeDoArquivo(a.nome);
            extensoes.insert(extensaoDoNome(nome));
        }
        // An empty entry means that some name has no extension. Documents must also share a single
        // one: "a.pdf" and "b.PDF" both give "PDF" and pass, while "a.pdf" and "b.txt" give two
        // entries and are refused. Photos may mix "JPG" and "PNG".
        if (extensoes.contains(QString()) || (!ehFoto() && extensoes.size() > 1)) {
            aviso(QStringLiteral("Extensão do Arquivo Invalida !"), kAtencao);
            return;
        }
    }
    int copiados = 0;
    // Decides what a bad name, a missing file or a failed copy does: end the run there, or report
    // that file and go on with the next.
    const bool para = nomes_.paraNaPrimeiraFalha;
    for (const auto& a : escolhidos) {
        // Only the last part of a name is used: a stored name never leads the copy out of the folder.
        const QString nome = ehFoto() ? arquivos::nomeDoArquivo(a.caminho) : arquivos::nomeDoArquivo(a.nome);
        nomeArquivo_->setText(nome);
        // "." and ".." stand for folders, so neither can be the name of a copy.
        if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..")) {
            aviso(QStringLiteral("O arquivo %1 tem um nome inválido e não foi copiado.").arg(a.nome), kAtencao);
            if (para)
                return;
            continue;
        }
        if (!arquivos::existe(a.caminho)) {
            const QString texto = QStringLiteral("O arquivo %1 não foi encontrado e não foi copiado.").arg(arquivos::nomeDoArquivo(a.caminho));
            if (para) {
                erro(texto, kAtencao);
                return;
            }
            aviso(texto, kAtencao);
            continue;
        }
        const QString origem = arquivos::caminhoLocal(a.caminho);
        QString pasta, motivo;
        const bool temPasta = pastaDaCopia(&pasta, &motivo);
        const QString alvo = QDir(pasta).filePath(nome);
        // Answering no ends the whole run, not just this file: earlier copies stay, later ones are
        // not made and no closing message appears. Two ticked files with the same name also lead
        // here, as the second finds the copy of the first.
        if (temPasta && QFileInfo::exists(alvo)
            && !pergunta(QStringLiteral(" Arquivo já existente, substituir %1 ? ").arg(QDir::toNativeSeparators(alvo)), kAtencao))
            return;
        // Without a folder copiaArquivo() is not called, and motivo already holds the reason from
        // pastaDaCopia(). Otherwise the copy fills it in when it fails.
        if (!temPasta || !copiaArquivo(origem, alvo, &motivo)) {
            erro(QStringLiteral("O arquivo %1 não pôde ser copiado: %2").arg(nome, motivo), kAtencao);
            if (para)
                return;
            continue;
        }
        ++copiados;
    }
    mostraPrevia();
    // One copy is enough for this message. The files that failed have each had their own box by
    // then.
    if (copiados > 0)
        aviso(QStringLiteral("Arquivo(s) Salvo(s) !"), kAtencao);
}

// Saves the current row under the name typed by the user, whatever rows are ticked. Each check
// returns before anything is written, and the folder is touched only by the final copy.
void PainelArquivos::salvaSelecionado()
{
    if (caminho_->text().isEmpty()) {
        aviso(!nomes_.semDestino.isEmpty() ? nomes_.semDestino : QStringLiteral("Por favor informe o local de destino da gravacao !"), kAtencao);
        return;
    }
    // Without a photo in hand there is nothing to save, and nothing to say.
    const QTreeWidgetItem* item = linhas() > 0 ? lista_->currentItem() : nullptr;
    // A file that has disappeared counts as no photo: previa() is what warns about it.
    if (!item || !arquivos::existe(item->text(kColCaminho)))
        return;
    const QString digitado = nomeArquivo_->text();
    const QString nome = digitado.trimmed();
    if (nome.isEmpty()) {
        aviso(QStringLiteral("Por favor informa o nome do Arquivo !"), kAtencao);
        nomeArquivo_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // One "." and no folder: the copy stays in the chosen folder, whatever is typed.
    if (ContaPontos(digitado) != 1 || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\'))) {
        aviso(QStringLiteral("Nome do Arquivo Invalido !"), kAtencao);
        return;
    }
    // The copy keeps the photo's kind: the typed extension is the photo's own, in any letter case.
    const QString daFoto = extensaoDoNome(item->text(kColNome));
    // Exactly one "." is certain by now, so all that follows it is the extension. Typing
    // "casco.jpg" for a photo listed as "foto1.JPG" compares "JPG" with "JPG" and passes, while
    // "casco.png" or "casco." is refused.
    const QString tipada = nome.mid(nome.indexOf(QLatin1Char('.')) + 1).toUpper();
    if (daFoto.isEmpty() || tipada.isEmpty() || daFoto != tipada) {
        aviso(QStringLiteral("Extensão do Arquivo Invalida !"), kAtencao);
        return;
    }
    QString pasta, motivo;
    const bool temPasta = pastaDaCopia(&pasta, &motivo);
    const QString alvo = QDir(pasta).filePath(nome);
    // Here a no leaves the existing file as it is and ends without a message.
    if (temPasta && QFileInfo::exists(alvo)
        && !pergunta(QStringLiteral(" Arquivo já existente, substituir %1 ? ").arg(QDir::toNativeSeparators(alvo)), kAtencao))
        return;
    if (!temPasta || !copiaArquivo(arquivos::caminhoLocal(item->text(kColCaminho)), alvo, &motivo)) {
        erro(QStringLiteral("O arquivo %1 não pôde ser copiado: %2").arg(nome, motivo), kAtencao);
        return;
    }
    aviso(QStringLiteral("Arquivo Salvo !"), kAtencao);
    // Only a finished copy puts the folder lists away: after a refusal or a failure they stay
    // open, ready for another folder or name.
    mostraPrevia();
}

void PainelArquivos::enviaEmail()
{
    const auto escolhidos = marcados();
    if (escolhidos.isEmpty()) {
        aviso(kSelecione, kAtencao);
        return;
    }
    QString corpo;
    // corpoEmail is an optional callback of the screen and is used for photos only; documents go
    // with an empty body. It may throw, and then the failure is shown and no draft is opened.
    if (ehFoto() && corpoEmail) {
        try {
            corpo = corpoEmail();
        } catch (const std::exception& e) {
            mostraFalha(e, kAtencao);
            return;
        }
    }
    // A ticked file that is gone is left out; the user sees what the draft carries.
    QStringList anexos;
    for (const auto& a : escolhidos)
        if (arquivos::existe(a.caminho))
            anexos << arquivos::caminhoLocal(a.caminho);
    abreRascunho(corpo, anexos);
}

void PainelArquivos::criaPdf()
{
    const QString tituloPdf;   // the PDF's messages carry no title
    Ampulheta ampulheta;
    const QString pasta = pdf::garantePastaPdf();
    if (pasta.isEmpty()) {
        // restaura() comes before each message of this method, so no box waits for the user while
        // ampulheta is still in force.
        ampulheta.restaura();
        erro(QStringLiteral("A pasta %1 não pôde ser criada; o PDF não foi gerado.").arg(QDir::toNativeSeparators(pdf::pastaPdf())), tituloPdf);
        return;
    }
    const auto escolhidos = marcados();
    // Nothing ticked ends in silence here, unlike in the copy and the mail.
    if (escolhidos.isEmpty())
        return;
    const QString sufixo = sufixoPdf ? sufixoPdf() : QString();
    // numeroPdf and sufixoPdf are optional callbacks, and a missing one counts as an empty text.
    // An empty name in return means that the number is lacking: screens with pdfSemNumero then ask
    // again with SemNumero::Aceita, the others ask the user for the number.
    QString nome = pdf::nomeArquivoPdf(numeroPdf ? numeroPdf() : QString(), sufixo);
    if (nome.isEmpty() && nomes_.pdfSemNumero)
        nome = pdf::nomeArquivoPdf(QString(), sufixo, pdf::SemNumero::Aceita);
    if (nome.isEmpty()) {
        ampulheta.restaura();
        aviso(QStringLiteral("Informe o número do container para gerar o PDF !"), tituloPdf);
        return;
    }
    QStringList imagens;
    // Paths go in without a test of existence: the PDF function reports the images it left out
    // through `ignoradas`.
    for (const auto& a : escolhidos)
        imagens << arquivos::caminhoLocal(a.caminho);
    QStringList ignoradas;
    const QString alvo = QDir(pasta).filePath(nome);
    const bool ok = pdf::CriarPdfAPartirDeImagens(alvo, imagens, &ignoradas);
    ampulheta.restaura();
    QStringList nomes;
    // imagens was filled from escolhidos in order, so both share the index: if imagens[2] was
    // ignored, the name to show is that of escolhidos[2].
    for (int i = 0; i < imagens.size(); ++i)
        if (ignoradas.contains(imagens[i]))
            nomes << arquivos::nomeDoArquivo(escolhidos[i].caminho);
    if (!ok) {
        // The list of names is added only when some image was ignored, since the PDF can also fail
        // for another reason.
        erro(QStringLiteral("O PDF %1 não foi gerado.").arg(QDir::toNativeSeparators(alvo))
                 + (nomes.isEmpty() ? QString() : QStringLiteral("\nFoto(s) não encontrada(s) ou ilegível(is):\n%1").arg(nomes.join(QLatin1Char('\n')))),
             tituloPdf);
        return;
    }
    aviso(QStringLiteral("Foto(s) Gerada(s) em PDF salva em %1 !").arg(QDir::toNativeSeparators(pasta)), tituloPdf);
    // What was left out is told after the file is announced, so the user knows the PDF is short.
    if (!nomes.isEmpty() && nomes_.pdfAvisaFaltantes)
        aviso(QStringLiteral("Foto(s) não encontrada(s) ou ilegível(is), fora do PDF:\n%1").arg(nomes.join(QLatin1Char('\n'))), tituloPdf);
}

void PainelArquivos::zoom()
{
    if (linhas() == 0) {
        // The button goes off when there is nothing to enlarge and comes back on the next call
        // that finds rows.
        if (zoom_)
            zoom_->setEnabled(false);
        return;
    }
    if (zoom_)
        zoom_->setEnabled(true);
    if (ehFoto()) {
        // Photos are enlarged from foto_, the picture the last preview loaded, so the file is not
        // read again. Documents are opened below by the path of the current row, previewed or not.
        abreFotoAmpliada(this, foto_);
        return;
    }
    QTreeWidgetItem* item = lista_->currentItem();
    if (!item)
        return;
    const QString local = arquivos::caminhoLocal(item->text(kColCaminho));
    // The screen chooses which of the two viewers opens the document; both receive the same local
    // path.
    if (nomes_.zoomNoVisorPdf)
        frmImagenAmpliadaPDF::instancia()->navega(local);
    else
        frmImagenAmpliada::instancia()->navega(local);
}

}  // namespace qv
