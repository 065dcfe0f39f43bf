// The tabs "Fotos" and "PDF" of the receipt pre-registration: the lists filled from FOTOS and PDF,
// previews, "Todos", the copy into a chosen folder, the mail with its attachments and pre-estimate text,
// the photos' PDF in the configured folder, and the viewers the zoom opens.

#include "common/FrmImagemAmpliadaFoto.h"
#include "common/frmImagenAmpliada.h"
#include "platform/arquivos/ArquivosFotos.h"
#include "platform/mail/Email.h"
#include "platform/pdf/GeradorPdfImagens.h"
#include "pregate/ArquivosPreCadastro.h"
#include "common/PainelArquivos.h"
#include "support/BancoDeTeste.h"
#include "support/ImpressaoDeTeste.h"
#include "support/Tela.h"
#include "support/LocalDaEstacao.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace qv;
using namespace qv::test;

namespace {

class EntregaFalsa : public mail::EntregaRascunho {
public:
    mail::Entrega entrega(const mail::Rascunho& r) override
    {
        rascunhos << r;
        return {};
    }
    QList<mail::Rascunho> rascunhos;
};

const QString kAtencao = QStringLiteral("Atenção !");
const QString kSelecione = QStringLiteral("Por favor, selecione ao menos uma linha !");

class ArquivosPreCad : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        if (IsSkipped())
            return;
        anteriorEntrega = mail::defineEntregaEmail(&entrega);
        anteriorMapa = arquivos::mapaPastas();
        // The other program's drive F: is this folder here.
        arquivos::defineMapaPastas({{QStringLiteral("F:"), fotos.path()}});
        pdf::definePastaPdf(pastaPdf.filePath(QStringLiteral("PDF")));

        foto(QStringLiteral("a.jpg"), {640, 480});
        foto(QStringLiteral("b.png"), {300, 500});
        ASSERT_TRUE(pdf::CriarPdfAPartirDeImagens(fotos.filePath(QStringLiteral("termo.pdf")), {fotos.filePath(QStringLiteral("a.jpg"))}));

        executa(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_ID, PRECAD_CONTAINER) VALUES (7, 'MSCU1234566'), (8, 'TGHU0000000')"));
        // Photos of 7: a mapped Windows path, a local path, a file that is gone, one listed twice; one of 8.
        executa(QStringLiteral("INSERT INTO FOTOS (PRECAD_ID, FOTO_NOME_ARQUIVO, FOTO_CAMINHO) VALUES "
                               "(7, ' a.jpg ', ' F:\\a.jpg '), (7, 'sumiu.jpg', 'F:\\chk\\sumiu.jpg'), "
                               "(7, 'b.png', ?), (7, ' a.jpg ', ' F:\\a.jpg '), (8, 'c.jpg', 'F:\\c.jpg')"),
                {fotos.filePath(QStringLiteral("b.png"))});
        executa(QStringLiteral("INSERT INTO PDF (PRECAD_ID, PDF_NOME_ARQUIVO, PDF_CAMINHO) VALUES "
                               "(7, 'Termo.pdf', 'F:\\termo.pdf'), (7, 'outro.pdf', 'F:\\outro.pdf'), (8, 'x.pdf', 'F:\\x.pdf')"));

        janela = new QWidget;
        auto* l = new QVBoxLayout(janela);
        txtCntr = new QLineEdit(janela);
        txtCntr->setObjectName(QStringLiteral("txtCntr"));
        l->addWidget(txtCntr);
        arq = new pregate::ArquivosPreCadastro(janela);
        l->addWidget(arq->abaFotos());
        l->addWidget(arq->abaPdf());
        janela->resize(1200, 900);
        mostra(janela);
    }
    void TearDown() override
    {
        delete janela;
        for (QWidget* v : {static_cast<QWidget*>(FrmImagemAmpliadaFoto::aberto()), static_cast<QWidget*>(frmImagenAmpliada::aberto())})
            delete v;
        mail::defineEntregaEmail(anteriorEntrega);
        arquivos::defineMapaPastas(anteriorMapa);
        pdf::definePastaPdf(QString());
        TesteBanco::TearDown();
    }

    void foto(const QString& nome, QSize tamanho)
    {
        QImage img(tamanho, QImage::Format_RGB32);
        img.fill(Qt::blue);
        ASSERT_TRUE(img.save(fotos.filePath(nome)));
    }
    QTreeWidget* lista(const QString& nome) { return acha<QTreeWidget>(janela, nome); }
    QStringList nomes(const QString& nomeLista)
    {
        QStringList out;
        for (int i = 0; i < lista(nomeLista)->topLevelItemCount(); ++i)
            out << lista(nomeLista)->topLevelItem(i)->text(0);
        return out;
    }
    // A click on a row's text (its box left as it is).
    void clicaLinha(const QString& nomeLista, int linha)
    {
        QTreeWidget* l = lista(nomeLista);
        const QRect r = l->visualItemRect(l->topLevelItem(linha));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 20, r.center().y()));
        processa();
    }
    void marca(const QString& nomeLista, int linha)
    {
        lista(nomeLista)->topLevelItem(linha)->setCheckState(0, Qt::Checked);
        processa();
    }
    // "&Local", then the folder chosen in the folder list.
    void escolhePasta(const QString& local, const QString& pastas, const QString& pasta)
    {
        clica(janela, local);
        auto* arvore = acha<QTreeView>(janela, pastas);
        auto* modelo = qobject_cast<QFileSystemModel*>(arvore->model());
        arvore->setCurrentIndex(modelo->index(pasta));
        processa();
    }
    QStringList titulosETextos() const
    {
        QStringList out;
        for (const auto& m : prompts.mensagens())
            out << m.titulo + QStringLiteral("|") + m.texto;
        return out;
    }

    QTemporaryDir fotos, destino, pastaPdf;
    EntregaFalsa entrega;
    mail::EntregaRascunho* anteriorEntrega = nullptr;
    QList<arquivos::MapeamentoPasta> anteriorMapa;
    QWidget* janela = nullptr;
    QLineEdit* txtCntr = nullptr;
    pregate::ArquivosPreCadastro* arq = nullptr;
};

}  // namespace

TEST_P(ArquivosPreCad, ListsFilledFromTheRowsOfThePreRegistration)
{
    // As at a new pre-registration: empty; the document actions wait for a preview.
    EXPECT_EQ(lista(QStringLiteral("LvwImg"))->topLevelItemCount(), 0);
    for (const char* b : {"CmdZoomPDF", "cmdSalvarPDF", "CmdDiretorioPDF", "CmdEmailPDF"})
        EXPECT_FALSE(acha<QPushButton>(janela, QString::fromLatin1(b))->isEnabled()) << b;
    for (const char* b : {"CmdZoomFoto", "cmdSalvar", "CmdDiretorio", "CmdEmail", "cmdCria_Foto_PDF"})
        EXPECT_TRUE(acha<QPushButton>(janela, QString::fromLatin1(b))->isEnabled()) << b;
    EXPECT_TRUE(acha(janela, QStringLiteral("PicBox"))->isVisible());
    EXPECT_FALSE(acha(janela, QStringLiteral("Dir1"))->isVisible());
    EXPECT_FALSE(acha<QLineEdit>(janela, QStringLiteral("txtPath"))->isEnabled());

    arq->carrega(7, QStringLiteral("MSCU1234566"));
    EXPECT_EQ(nomes(QStringLiteral("LvwImg")), (QStringList{"a.jpg", "sumiu.jpg", "b.png"}));
    EXPECT_EQ(lista(QStringLiteral("LvwImg"))->topLevelItem(0)->text(2), QStringLiteral("F:\\a.jpg"));
    EXPECT_EQ(nomes(QStringLiteral("LvwPDF")), (QStringList{"Termo.pdf", "outro.pdf"}));
    EXPECT_TRUE(prompts.mensagens().isEmpty());

    arq->carrega(0, QString());
    EXPECT_EQ(lista(QStringLiteral("LvwImg"))->topLevelItemCount(), 0);
    EXPECT_EQ(lista(QStringLiteral("LvwPDF"))->topLevelItemCount(), 0);
}

TEST_P(ArquivosPreCad, PreviewTellsAMissingFileAndFollowsTheLastRow)
{
    arq->carrega(7, QStringLiteral("MSCU1234566"));
    clicaLinha(QStringLiteral("LvwImg"), 1);
    EXPECT_EQ(titulosETextos(), QStringList{kAtencao + QStringLiteral("|A foto sumiu.jpg não foi encontrada.Foi excluída,ou o "
                                                                     "caminho não esta acessível.")});
    for (const char* b : {"CmdZoomFoto", "cmdSalvar", "CmdDiretorio", "CmdEmail"})
        EXPECT_FALSE(acha<QPushButton>(janela, QString::fromLatin1(b))->isEnabled()) << b;
    EXPECT_TRUE(acha<QPushButton>(janela, QStringLiteral("cmdCria_Foto_PDF"))->isEnabled());
    EXPECT_TRUE(acha<QLabel>(janela, QStringLiteral("Image1"))->pixmap().isNull());

    prompts.limpa();
    clicaLinha(QStringLiteral("LvwImg"), 0);
    EXPECT_TRUE(prompts.mensagens().isEmpty());
    EXPECT_FALSE(acha<QLabel>(janela, QStringLiteral("Image1"))->pixmap().isNull());
    EXPECT_TRUE(acha<QPushButton>(janela, QStringLiteral("cmdSalvar"))->isEnabled());
    EXPECT_EQ(acha<QLineEdit>(janela, QStringLiteral("txtNomeArquivo"))->text(), QStringLiteral("a.jpg"));

    // Any key previews as it goes down (the row selected before it moves the list) and again as it
    // comes up (the row reached): Down from the photo shown tells the gone photo once, and a Shift on
    // it tells it twice more.
    auto* fotosLista = lista(QStringLiteral("LvwImg"));
    fotosLista->setFocus();
    prompts.limpa();
    QTest::keyClick(fotosLista, Qt::Key_Down);
    processa();
    EXPECT_EQ(prompts.textos().size(), 1);
    QTest::keyClick(fotosLista, Qt::Key_Shift);
    processa();
    EXPECT_EQ(prompts.textos().size(), 3);
    EXPECT_EQ(fotosLista->currentItem(), fotosLista->topLevelItem(1));
    prompts.limpa();

    // The document pane: shown, then a missing one is told and the pane keeps the earlier document.
    clicaLinha(QStringLiteral("LvwPDF"), 0);
    EXPECT_FALSE(acha(janela, QStringLiteral("PicBox"))->isVisible());
    auto* vista = acha<VistaDocumento>(janela, QStringLiteral("WebBrowser"));
    EXPECT_EQ(vista->paginas(), 1);
    EXPECT_TRUE(acha<QPushButton>(janela, QStringLiteral("CmdEmailPDF"))->isEnabled());
    clicaLinha(QStringLiteral("LvwPDF"), 1);
    EXPECT_EQ(prompts.textos().last(),
              QStringLiteral("O Documento Pdf outro.pdf não foi encontrado.Foi excluído,ou o caminho não esta acessível."));
    EXPECT_EQ(vista->paginas(), 1);
    EXPECT_FALSE(acha<QPushButton>(janela, QStringLiteral("CmdEmailPDF"))->isEnabled());
}

// A photo file that is there but cannot be read ends the preview with its failure: the buttons stay as
// the preview before left them (off after a missing photo, on after a shown one) and the name box
// keeps the name it had.
TEST_P(ArquivosPreCad, AnUnreadablePhotoLeavesTheButtonsAndTheNameAsTheyWere)
{
    QFile ruim(fotos.filePath(QStringLiteral("ruim.jpg")));
    ASSERT_TRUE(ruim.open(QIODevice::WriteOnly));
    ruim.write("isto nao e uma foto");
    ruim.close();
    executa(QStringLiteral("INSERT INTO FOTOS (PRECAD_ID, FOTO_NOME_ARQUIVO, FOTO_CAMINHO) VALUES (7, 'ruim.jpg', 'F:\\ruim.jpg')"));
    arq->carrega(7, QStringLiteral("MSCU1234566"));
    const auto linha = [this](const char* nome) {
        for (int i = 0; i < lista(QStringLiteral("LvwImg"))->topLevelItemCount(); ++i)
            if (lista(QStringLiteral("LvwImg"))->topLevelItem(i)->text(0) == QLatin1String(nome))
                return i;
        return -1;
    };
    for (const auto& [antes, ligados, nome] : {std::tuple{"sumiu.jpg", false, "sumiu.jpg"}, std::tuple{"b.png", true, "b.png"}}) {
        SCOPED_TRACE(antes);
        clicaLinha(QStringLiteral("LvwImg"), linha(antes));
        prompts.limpa();
        clicaLinha(QStringLiteral("LvwImg"), linha("ruim.jpg"));
        ASSERT_EQ(prompts.mensagens().size(), 1);
        EXPECT_EQ(prompts.mensagens().first().icone, Icone::Erro);
        for (const char* b : {"CmdZoomFoto", "cmdSalvar", "CmdDiretorio", "CmdEmail"})
            EXPECT_EQ(acha<QPushButton>(janela, QString::fromLatin1(b))->isEnabled(), ligados) << b;
        EXPECT_EQ(acha<QLineEdit>(janela, QStringLiteral("txtNomeArquivo"))->text(), QString::fromLatin1(nome));
    }
}

TEST_P(ArquivosPreCad, TodosAndTheCopyOfTheTickedFiles)
{
    arq->carrega(7, QStringLiteral("MSCU1234566"));
    auto* todos = acha<QCheckBox>(janela, QStringLiteral("ChkAll"));

    clica(janela, QStringLiteral("cmdSalvar"));   // no folder yet
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o local de destino das fotos  !")});
    escolhePasta(QStringLiteral("CmdDiretorio"), QStringLiteral("Dir1"), destino.path());
    EXPECT_FALSE(acha(janela, QStringLiteral("FrameImage"))->isVisible());
    EXPECT_EQ(acha<QLineEdit>(janela, QStringLiteral("txtPath"))->text(), destino.path());
    prompts.limpa();
    clica(janela, QStringLiteral("cmdSalvar"));
    EXPECT_EQ(prompts.textos(), QStringList{kSelecione});

    todos->click();
    EXPECT_EQ(arq->painelFotos()->marcados().size(), 3);
    lista(QStringLiteral("LvwImg"))->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(todos->isChecked());   // a row unticked by hand leaves "Todos" as it is
    todos->click();
    todos->click();
    EXPECT_EQ(arq->painelFotos()->marcados().size(), 3);

    // The missing photo ends the copy: the one before it is copied, the one after it is not, and no
    // closing message follows.
    QFile ja(destino.filePath(QStringLiteral("b.png")));
    ASSERT_TRUE(ja.open(QIODevice::WriteOnly));
    ja.write("antigo");
    ja.close();
    prompts.limpa();
    clica(janela, QStringLiteral("cmdSalvar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("O arquivo sumiu.jpg não foi encontrado e não foi copiado.")});
    EXPECT_EQ(prompts.mensagens().value(0).icone, Icone::Erro);
    EXPECT_TRUE(QFile::exists(destino.filePath(QStringLiteral("a.jpg"))));
    QFile intacto(destino.filePath(QStringLiteral("b.png")));
    ASSERT_TRUE(intacto.open(QIODevice::ReadOnly));
    EXPECT_EQ(intacto.readAll(), QByteArray("antigo"));
    intacto.close();

    // Without it: b.png is already there, and No stops the copy before it, with no closing message.
    lista(QStringLiteral("LvwImg"))->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    prompts.limpa();
    prompts.responde({true, false});
    clica(janela, QStringLiteral("cmdSalvar"));
    const QString pergunta = QStringLiteral(" Arquivo já existente, substituir %1 ? ").arg(destino.filePath(QStringLiteral("b.png")));
    EXPECT_EQ(prompts.textos().last(), pergunta);
    EXPECT_FALSE(prompts.textos().contains(QStringLiteral("Arquivo(s) Salvo(s) !")));
    EXPECT_TRUE(acha(janela, QStringLiteral("Dir1"))->isVisible());

    // Yes replaces it, and the copy ends with its closing message.
    prompts.limpa();
    prompts.responde({true, true});
    clica(janela, QStringLiteral("cmdSalvar"));
    EXPECT_EQ(titulosETextos().last(), kAtencao + QStringLiteral("|Arquivo(s) Salvo(s) !"));
    QFile copia(destino.filePath(QStringLiteral("b.png")));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), [&] {
        QFile o(fotos.filePath(QStringLiteral("b.png")));
        EXPECT_TRUE(o.open(QIODevice::ReadOnly));
        return o.readAll();
    }());
    EXPECT_TRUE(acha(janela, QStringLiteral("FrameImage"))->isVisible());
    EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files), (QStringList{"a.jpg", "b.png"}));

    // Documents: the folder is asked first, even with nothing ticked; the copy takes the listed name.
    clicaLinha(QStringLiteral("LvwPDF"), 0);
    prompts.limpa();
    clica(janela, QStringLiteral("cmdSalvarPDF"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o local de destino da gravacao !")});
    escolhePasta(QStringLiteral("CmdDiretorioPDF"), QStringLiteral("Dir2"), destino.path());
    marca(QStringLiteral("LvwPDF"), 0);
    prompts.limpa();
    clica(janela, QStringLiteral("cmdSalvarPDF"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Arquivo(s) Salvo(s) !")});
    EXPECT_TRUE(QFile::exists(destino.filePath(QStringLiteral("Termo.pdf"))));
}

TEST_P(ArquivosPreCad, PhotoMailCarriesTheTickedPhotosAndThePreEstimateLines)
{
    executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE) VALUES (9001, 'ZZ')"));
    executa(QStringLiteral("INSERT INTO SERVICOS (SERV_ID, SERV_CODE) VALUES (9001, 'S1')"));
    executa(QStringLiteral("INSERT INTO REPARO_ARMADOR (REPARM_ID, ARM_ID, SERV_ID, REPARM_DESCRICAO) VALUES "
                           "(9001, 9001, 9001, ' SOLDA PAINEL '), (9002, 9001, 9001, 'TROCA PISO')"));
    executa(QStringLiteral("INSERT INTO REPARO_LOCAL (LOCAL_ID, LOCAL_CODE) VALUES (9001, 'DB1 ')"));
    executa(QStringLiteral("INSERT INTO PRE_ESTIMATIVAS (ESMT_ID, PRECAD_ID) VALUES (9001, 7), (9002, 8)"));
    executa(QStringLiteral("INSERT INTO PRE_ITENS_ESTIMATIVA (ESMT_ID, PRECAD_ID, ITES_ITEM, SERV_ID, REPARM_ID, LOCAL_ID, "
                           "ITES_QUANT, ITES_VLR_TOT_MAT_CB, ITES_VLR_TOT_HH_CB) VALUES "
                           "(9001, 7, 1, 9001, 9001, 9001, 2, 100, 23.5), "
                           "(9001, 7, 2, 9001, 9002, NULL, 1, 5, 5), "          // no location: left out
                           "(9001, 7, 3, 9001, 9002, 9001, 1.5, 1200, NULL), "  // a null value counts 0
                           "(9002, 8, 1, 9001, 9001, 9001, 9, 9, 9)"));         // another pre-registration

    arq->carrega(7, QStringLiteral("MSCU1234566"));
    clica(janela, QStringLiteral("CmdEmail"));
    EXPECT_EQ(prompts.textos(), QStringList{kSelecione});
    EXPECT_TRUE(entrega.rascunhos.isEmpty());

    acha<QCheckBox>(janela, QStringLiteral("ChkAll"))->click();
    prompts.limpa();
    {
        // The body's numbers in the workstation's separators.
        const LocalDaEstacao ingles(QLocale(QLocale::English, QLocale::UnitedStates));
        clica(janela, QStringLiteral("CmdEmail"));
    }
    // The missing photo is left out without a word; the others go in list order.
    EXPECT_TRUE(titulosETextos().isEmpty()) << titulosETextos().join(u'|').toStdString();
    ASSERT_EQ(entrega.rascunhos.size(), 1);
    const mail::Rascunho& r = entrega.rascunhos[0];
    EXPECT_EQ(r.anexos, (QStringList{fotos.filePath(QStringLiteral("a.jpg")), fotos.filePath(QStringLiteral("b.png"))}));
    EXPECT_TRUE(r.para.isEmpty());
    EXPECT_TRUE(r.assunto.isEmpty());
    EXPECT_TRUE(r.corpo.startsWith(QStringLiteral("DB1 - SOLDA PAINEL - 2x - 123.50\r\n"
                                                  "DB1 - TROCA PISO - 1.5x - 1,200.00\r\n")))
        << r.corpo.toStdString();

    // The document mail: no text.
    clicaLinha(QStringLiteral("LvwPDF"), 0);
    marca(QStringLiteral("LvwPDF"), 0);
    clica(janela, QStringLiteral("CmdEmailPDF"));
    ASSERT_EQ(entrega.rascunhos.size(), 2);
    EXPECT_EQ(entrega.rascunhos[1].anexos, QStringList{fotos.filePath(QStringLiteral("termo.pdf"))});
    EXPECT_EQ(entrega.rascunhos[1].corpo.trimmed(), QString());
}

TEST_P(ArquivosPreCad, PdfOfTheTickedPhotosInTheConfiguredFolder)
{
    arq->carrega(7, QStringLiteral("MSCU1234566"));
    const QString pasta = pastaPdf.filePath(QStringLiteral("PDF"));

    // Nothing ticked: the folder is made, nothing else.
    clica(janela, QStringLiteral("cmdCria_Foto_PDF"));
    EXPECT_TRUE(QDir(pasta).exists());
    EXPECT_TRUE(prompts.mensagens().isEmpty());

    acha<QCheckBox>(janela, QStringLiteral("ChkAll"))->click();
    // No container number: the PDF is named ".pdf" in the folder; only the PDF's message is shown,
    // the photo left out is not told.
    const QString salvo = QStringLiteral("|Foto(s) Gerada(s) em PDF salva em %1 !").arg(pasta);
    txtCntr->setText(QStringLiteral("  "));
    clica(janela, QStringLiteral("cmdCria_Foto_PDF"));
    EXPECT_EQ(titulosETextos(), QStringList{salvo});
    EXPECT_EQ(paginasDoPdf(QDir(pasta).filePath(QStringLiteral(".pdf"))), 2);

    prompts.limpa();
    txtCntr->setText(QStringLiteral("MSCU 123456-6"));
    clica(janela, QStringLiteral("cmdCria_Foto_PDF"));
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("MSCU1234566.pdf"));
    EXPECT_EQ(paginasDoPdf(arquivo), 2);
    EXPECT_EQ(titulosETextos(), QStringList{salvo});
}

TEST_P(ArquivosPreCad, ZoomOpensTheProgramsViewers)
{
    // Empty list: the zoom disables itself.
    clica(janela, QStringLiteral("CmdZoomFoto"));
    EXPECT_FALSE(acha<QPushButton>(janela, QStringLiteral("CmdZoomFoto"))->isEnabled());
    EXPECT_EQ(FrmImagemAmpliadaFoto::aberto(), nullptr);

    arq->carrega(7, QStringLiteral("MSCU1234566"));
    clicaLinha(QStringLiteral("LvwImg"), 0);   // 640 x 480, landscape
    clica(janela, QStringLiteral("CmdZoomFoto"));
    QPointer<FrmImagemAmpliadaFoto> v = FrmImagemAmpliadaFoto::aberto();
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isVisible());
    processa();   // the window settles into its maximised size; a zoom again fits in it
    clica(janela, QStringLiteral("CmdZoomFoto"));
    EXPECT_EQ(FrmImagemAmpliadaFoto::aberto(), v.data());
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Visualizador de Imagens e Fotos"));
    const QSize caixa = v->picImagenAmpliada()->size();
    EXPECT_EQ(v->Image1()->width(), qRound(caixa.width() * 0.95));
    EXPECT_EQ(v->Image1()->x(), (caixa.width() - v->Image1()->width()) / 2);

    // Again with the other photo: the same window, fitted again (portrait: the full height).
    clicaLinha(QStringLiteral("LvwImg"), 2);
    clica(janela, QStringLiteral("CmdZoomFoto"));
    EXPECT_EQ(FrmImagemAmpliadaFoto::aberto(), v.data());
    EXPECT_EQ(v->Image1()->height(), caixa.height());
    clica(v, QStringLiteral("cmdSair"));
    processa();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(v.isNull());

    clicaLinha(QStringLiteral("LvwPDF"), 0);
    clica(janela, QStringLiteral("CmdZoomPDF"));
    QPointer<frmImagenAmpliada> d = frmImagenAmpliada::aberto();
    ASSERT_TRUE(d);
    EXPECT_EQ(acha<VistaDocumento>(d, QStringLiteral("WebBrowser"))->paginas(), 1);
}

QV_NOS_DOIS_BANCOS(ArquivosPreCad);

// The photo viewer's fitting: landscape at 0.95 of the width, portrait or square at the full height,
// centred, cut where it is larger than the area.
TEST(FotoAmpliada, Fitting)
{
    const struct {
        QSize caixa, imagem;
        QRect esperado;
    } casos[] = {
        {{1000, 800}, {1900, 1000}, {25, 150, 950, 500}},
        {{1000, 400}, {1900, 1000}, {25, -50, 950, 500}},
        {{1000, 800}, {500, 500}, {100, 0, 800, 800}},
        {{400, 600}, {3000, 4000}, {-25, 0, 450, 600}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FrmImagemAmpliadaFoto::ajuste(c.caixa, c.imagem), c.esperado) << c.imagem.width() << "x" << c.imagem.height();
}
