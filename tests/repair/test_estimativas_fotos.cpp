// The estimate screen's photos and prints: the visit's photos ticked into one PDF and into a mail, and
// the estimate report of the normal and of the additional lines, read back from the printed PDF.

#include "EstimativaDeTeste.h"

#include "common/FrmImagemAmpliadaFoto.h"
#include "common/Teclado.h"
#include "platform/arquivos/ArquivosFotos.h"
#include "platform/mail/Email.h"
#include "platform/pdf/GeradorPdfImagens.h"
#include "repair/Reparo.h"
#include "repair/frmEstimativas.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/ImpressaoDeTeste.h"
#include "support/Relatorios.h"
#include "support/Tela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

// Takes the place of the real mail delivery: it keeps each draft for the test to inspect and sends
// nothing.
class EntregaFalsa : public mail::EntregaRascunho {
public:
    mail::Entrega entrega(const mail::Rascunho& r) override
    {
        rascunhos << r;
        return {};
    }
    QList<mail::Rascunho> rascunhos;
};

// Opens the estimate screen inside a real main window. The session, mail delivery, folder map and
// PDF folder are shared by the whole process, so SetUp points them at this test's own objects and
// TearDown undoes that.
class FotosEstimativa : public MundoEstimativa {
protected:
    void SetUp() override
    {
        MundoEstimativa::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for
        // here. TearDown asks again, because after a skip there is nothing of this class to undo.
        if (IsSkipped())
            return;
        Sessao& s = sessao();
        s.UsuarioLogin = QStringLiteral("EVA");
        s.UsuarioId = 50;
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        instalaConvencoesTeclado();
        registraFormulariosReparo();
        // The call returns the delivery that was in force, which TearDown needs to put it back.
        anteriorEntrega = mail::defineEntregaEmail(&entrega);
        anteriorMapa = arquivos::mapaPastas();
        // The FOTOS rows name files on drive F:. With this map 'F:\a.jpg' is looked up as a.jpg in
        // the temporary folder.
        arquivos::defineMapaPastas({{QStringLiteral("F:"), pastaFotos.path()}});
        pdf::definePastaPdf(pastaPdf.filePath(QStringLiteral("PDF")));
        // Real images, one JPEG and one PNG, since the PDF is built from their content. ASSERT
        // stops the test early if one cannot be written.
        for (const char* nome : {"a.jpg", "b.png"}) {
            QImage img(QSize(400, 300), QImage::Format_RGB32);
            img.fill(Qt::darkGreen);
            ASSERT_TRUE(img.save(pastaFotos.filePath(QString::fromLatin1(nome))));
        }
        // Created last, when the session, the registered forms and the folders are already in
        // place.
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1600, 1100);
        mostra(principal.get());
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            // The window goes first, while the delivery and folders it may use are still set, and
            // pending events run before the enlarged photo is deleted. The delivery is put back
            // because entrega is a member and dies with the fixture.
            principal.reset();
            processa();
            delete FrmImagemAmpliadaFoto::aberto();
            mail::defineEntregaEmail(anteriorEntrega);
            arquivos::defineMapaPastas(anteriorMapa);
            pdf::definePastaPdf(QString());
            sessao() = Sessao{};
            repasse() = Repasse{};
        }
        MundoEstimativa::TearDown();
    }
    // Opens the screen the way another form would, by leaving the container number in repasse()
    // beforehand. The events are run twice so that work queued by the first round is done too. The
    // result is null when the form did not open, so callers must check it.
    frmEstimativas* abreCom(const QString& numero)
    {
        repasse().ContainerEstimativa = numero;
        abreFormulario(QStringLiteral("frmEstimativas"));
        processa();
        processa();
        return qobject_cast<frmEstimativas*>(principal->formularioAberto(QStringLiteral("frmEstimativas")));
    }

    std::unique_ptr<frmPrincipal> principal;
    EntregaFalsa entrega;
    // Not owned; it is only remembered between SetUp and TearDown.
    mail::EntregaRascunho* anteriorEntrega = nullptr;
    QList<arquivos::MapeamentoPasta> anteriorMapa;
    QTemporaryDir pastaFotos, pastaPdf;
};

TEST_P(FotosEstimativa, TwoTickedPhotosMakeATwoPagePdfAndAMailWithBoth)
{
    const qint64 crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, QDateTime::currentDateTime().addDays(-1));
    // Three rows but two files: a.jpg is recorded twice and must appear once in the list, as the
    // count of 2 below checks.
    executa(QStringLiteral("INSERT INTO FOTOS (CRUN_ID, FOTO_NOME_ARQUIVO, FOTO_CAMINHO) VALUES (?, 'a.jpg', 'F:\\a.jpg'), (?, 'b.png', 'F:\\b.png'), "
                           "(?, 'a.jpg', 'F:\\a.jpg')"),
            {crun, crun, crun});
    // Typed with a blank and a hyphen, the number must still lead to the visit stored as
    // ABCU1234567.
    frmEstimativas* f = abreCom(QStringLiteral("ABCU 123456-7"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->crunId(), crun);
    f->SSTab3->setCurrentIndex(1);
    auto* lista = acha<QTreeWidget>(f, QStringLiteral("LvwImg"));
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i)
        lista->topLevelItem(i)->setCheckState(0, Qt::Checked);
    clica(f, QStringLiteral("cmdCria_Foto_PDF"));
    // The file is named after the number without separators, in the folder set by definePastaPdf.
    const QString arquivo = QDir(pastaPdf.filePath(QStringLiteral("PDF"))).filePath(QStringLiteral("ABCU1234567.pdf"));
    EXPECT_EQ(paginasDoPdf(arquivo), 2);
    clica(f, QStringLiteral("CmdEmail"));
    ASSERT_EQ(entrega.rascunhos.size(), 1);
    // The attachments must be the mapped paths in list order, not the F: paths stored in the
    // table.
    EXPECT_EQ(entrega.rascunhos.first().anexos,
              (QStringList{QDir(pastaFotos.path()).filePath(QStringLiteral("a.jpg")), QDir(pastaFotos.path()).filePath(QStringLiteral("b.png"))}));
}

TEST_P(FotosEstimativa, EstimateAndAdditionalPrintsShowTheirOwnLines)
{
    const qint64 crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, QDateTime::currentDateTime().addDays(-1));
    const qint64 esmt = estimativa(crun, arm, 0);
    // Gives the estimate an additional part with a code of its own, for the screen to offer the
    // second print.
    executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_ADICIONAL = 'T', ESMT_COD_ADIC = 'XY100099' WHERE ESMT_ID = ?"), {esmt});
    const qint64 upg = servico(QStringLiteral("UPGR"));
    linhaEditor(esmt, crun, {1, servSold, QStringLiteral("O")});
    // The final 'T' makes this an additional line; the line before it lacks the mark and belongs
    // to the normal print.
    linhaEditor(esmt, crun, {2, upg, QStringLiteral("O"), QStringLiteral("T")});
    frmEstimativas* f = abreCom(QStringLiteral("ABCU1234567"));
    ASSERT_NE(f, nullptr);
    // Checked first because a click on a disabled button does nothing, and the failure would then
    // look like one of the report.
    ASSERT_TRUE(f->cmdVizuAdic->isEnabled());
    struct Caso {
        const char* botao;
        QString titulo, tem, naoTem;
    };
    // Both prints come from the same estimate, so each case looks for its own service and also for
    // the absence of the other's.
    const Caso casos[] = {
        {"cmdVisualizar", QStringLiteral("Estimativa Normal"), QStringLiteral("SOLD"), QStringLiteral("UPGR")},
        {"cmdVizuAdic", QStringLiteral("Estimativa Adicional"), QStringLiteral("UPGR"), QStringLiteral("SOLD")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.botao);
        QStringList pdfs;
        CapturaRelatorios captura(pdfs);
        clica(f, QString::fromLatin1(k.botao));
        processa();
        EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
        // The button leaves its parameters in this shared report control. The test reads the
        // estimate id from it, then sends the same report to a file and runs it again to read the
        // text.
        report::ControleRelatorio& r = report::CSTRELATORIO();
        EXPECT_EQ(r.parametro(QStringLiteral("Estimativa")).toLongLong(), esmt);
        r.defineDestino(report::ControleRelatorio::Destino::Arquivo);
        QTemporaryDir pasta;
        r.defineArquivoSaida(pasta.filePath(QStringLiteral("estimativa.pdf")));
        r.executa();
        const QString texto = textoDoPdf(pasta.filePath(QStringLiteral("estimativa.pdf")));
        EXPECT_TRUE(texto.contains(k.titulo)) << texto.toStdString();
        EXPECT_TRUE(texto.contains(k.tem));
        EXPECT_FALSE(texto.contains(k.naoTem));
        // Connection text must not find its way into the printed page.
        EXPECT_FALSE(texto.contains(QStringLiteral("pwd=")));
        // Closes the preview so that it is not still open when the next button is tried.
        if (QWidget* previa = r.ultimaJanela())
            previa->close();
    }
}

// The PDF of a unit of the lines "LOG", "LOGI" and "LOGIN" bears "_01", so it and another line's PDF
// of the same number both stay in the folder.
TEST_P(FotosEstimativa, APdfOfALogUnitKeepsAnotherLinesPdfOfTheSameNumber)
{
    const qint64 crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, QDateTime::currentDateTime().addDays(-1));
    executa(QStringLiteral("INSERT INTO FOTOS (CRUN_ID, FOTO_NOME_ARQUIVO, FOTO_CAMINHO) VALUES (?, 'a.jpg', 'F:\\a.jpg'), (?, 'b.png', 'F:\\b.png')"),
            {crun, crun});
    const QDir pasta(pastaPdf.filePath(QStringLiteral("PDF")));
    const QString daLog = pasta.filePath(QStringLiteral("ABCU1234567_01.pdf")), daOutra = pasta.filePath(QStringLiteral("ABCU1234567.pdf"));
    struct Caso {
        QString linha;
        int fotos;
        QString esperado;
    };
    // The order matters. The three LOG lines write the same file, and LOGIN comes last of them
    // with two photos, so the page count tells which write remained. The other line follows them,
    // which lets the loop check that its file does not exist before then.
    const Caso casos[] = {
        {QStringLiteral("LOG"), 1, daLog},
        {QStringLiteral("LOGI"), 1, daLog},
        {QStringLiteral("LOGIN"), 2, daLog},
        {QStringLiteral("MAERSK"), 1, daOutra},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.linha.toStdString());
        // The same visit is moved from line to line, so the container number stays equal and only
        // the line can change the file name.
        executa(QStringLiteral("UPDATE CNTR_RUN SET ARM_ID = ? WHERE CRUN_ID = ?"), {armador(k.linha, QStringLiteral("A")), crun});
        frmEstimativas* f = abreCom(QStringLiteral("ABCU1234567"));
        ASSERT_NE(f, nullptr);
        f->SSTab3->setCurrentIndex(1);
        auto* lista = acha<QTreeWidget>(f, QStringLiteral("LvwImg"));
        ASSERT_EQ(lista->topLevelItemCount(), 2);
        for (int i = 0; i < k.fotos; ++i)
            lista->topLevelItem(i)->setCheckState(0, Qt::Checked);
        clica(f, QStringLiteral("cmdCria_Foto_PDF"));
        EXPECT_EQ(paginasDoPdf(k.esperado), k.fotos);
        if (k.esperado == daLog)
            EXPECT_FALSE(QFileInfo::exists(daOutra));
        clica(f, QStringLiteral("cmdFechar"));
        processa();
        // A closed form is deleted later, through a DeferredDelete event that ordinary event
        // processing may leave pending. Sending it here removes the old form, so the next abreCom
        // does not find it again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The last "LOG" family PDF (two pages) is still there beside the other line's.
    EXPECT_EQ(paginasDoPdf(daLog), 2);
    // One page: the other line's print neither took the place of the two-page file nor was added
    // to it.
    EXPECT_EQ(paginasDoPdf(daOutra), 1);
}

// Salvar on a visit without photos tells the missing folder first, then that nothing is ticked.
TEST_P(FotosEstimativa, SalvarOnAnEmptyListAsksForTheFolderThenForALine)
{
    visitaDe(QStringLiteral("ABCU1234567"), tipoDry, QDateTime::currentDateTime().addDays(-1));
    frmEstimativas* f = abreCom(QStringLiteral("ABCU1234567"));
    ASSERT_NE(f, nullptr);
    f->SSTab3->setCurrentIndex(1);
    ASSERT_EQ(acha<QTreeWidget>(f, QStringLiteral("LvwImg"))->topLevelItemCount(), 0);
    // Forgets the messages shown while opening, so that the comparison sees those of the click
    // alone.
    prompts.limpa();
    clica(f, QStringLiteral("cmdSalvar"));
    // The whole list is compared, so a second message about the ticks would fail too: the missing
    // folder ends the action at once.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o local de destino da gravacao !")});
    // An existing folder, so that the destination is no longer a reason to stop and the check of
    // the ticks is reached.
    QTemporaryDir destino;
    acha<QLineEdit>(f, QStringLiteral("txtPath"))->setText(destino.path());
    prompts.limpa();
    clica(f, QStringLiteral("cmdSalvar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor, selecione ao menos uma linha !")});
    EXPECT_EQ(prompts.mensagens().value(0).titulo, QStringLiteral("Atenção !"));
}

// A second visit load replaces the list only: the typed destination stays. After Novo the box is
// empty, the list and its ticks stay, and "PDF" still writes the ticked photos, named after the
// suffix alone, and tells the photo it left out.
TEST_P(FotosEstimativa, ALoadKeepsTheTypedDestinationAndNovoStillMakesANamelessPdf)
{
    const qint64 a = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, QDateTime::currentDateTime().addDays(-1));
    const qint64 b = visitaDe(QStringLiteral("ABCU7654321"), tipoDry, QDateTime::currentDateTime().addDays(-1));
    // sumiu.jpg has a row but no file on disk, so it is listed and can be ticked but cannot become
    // a page. Visit b has one photo, which makes its list differ from a's in both size and name.
    executa(QStringLiteral("INSERT INTO FOTOS (CRUN_ID, FOTO_NOME_ARQUIVO, FOTO_CAMINHO) VALUES (?, 'a.jpg', 'F:\\a.jpg'), (?, 'sumiu.jpg', 'F:\\sumiu.jpg'), "
                           "(?, 'b.png', 'F:\\b.png')"),
            {a, a, b});
    frmEstimativas* f = abreCom(QStringLiteral("ABCU1234567"));
    ASSERT_NE(f, nullptr);
    f->SSTab3->setCurrentIndex(1);
    auto* lista = acha<QTreeWidget>(f, QStringLiteral("LvwImg"));
    auto* caminho = acha<QLineEdit>(f, QStringLiteral("txtPath"));
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    caminho->setText(QStringLiteral("/tmp/destino digitado"));

    clica(f, QStringLiteral("cmdNovo"));
    processa();
    // The number box is empty while the list still holds the first visit's two photos; the file
    // name below depends on this state.
    ASSERT_TRUE(f->cboContainer->currentText().isEmpty());
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i)
        lista->topLevelItem(i)->setCheckState(0, Qt::Checked);
    prompts.limpa();
    clica(f, QStringLiteral("cmdCria_Foto_PDF"));
    const QDir pasta(pastaPdf.filePath(QStringLiteral("PDF")));
    // Without a number only ".pdf" is left as the name. Two photos are ticked but one has no file,
    // hence a single page.
    EXPECT_EQ(paginasDoPdf(pasta.filePath(QStringLiteral(".pdf"))), 1);
    // Two messages, in this order: the folder where the PDF was saved, then the name of the photo
    // that is missing from it.
    ASSERT_EQ(prompts.textos().size(), 2) << prompts.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(prompts.textos().value(0), QStringLiteral("Foto(s) Gerada(s) em PDF salva em %1 !").arg(QDir::toNativeSeparators(pasta.path())));
    EXPECT_TRUE(prompts.textos().value(1).contains(QStringLiteral("sumiu.jpg")));

    digita(f, QStringLiteral("cboContainer"), QStringLiteral("ABCU7654321"));
    // Moving the focus away from the container box is what makes the screen load the typed visit.
    foca(f, QStringLiteral("txtCSC"));
    processa();
    ASSERT_EQ(f->crunId(), b);
    // One item and not three: the new visit's photos take the place of the old ones instead of
    // being added to them.
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->text(0), QStringLiteral("b.png"));
    EXPECT_EQ(caminho->text(), QStringLiteral("/tmp/destino digitado"));
}

QV_NOS_DOIS_BANCOS(FotosEstimativa);

}  // namespace
