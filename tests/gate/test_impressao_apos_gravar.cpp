// The print step after a gate save on the real screens: a screen closed (from the code, from its Sair
// as desktop automation presses it, with the main window) while its printer dialog is open stays until
// its print is through and then closes, with the save whole and the receipt printed; the sale's text
// receipt printed only when its printer dialog was not cancelled; and the road-transfer gate-in and the
// rental return showing their report receipt in the preview window.
#include "TelaEntradaLeasing.h"
#include "TelaLiberacaoLeasing.h"
#include "TelaLiberacaoTransferencia.h"

#include "common/Janela.h"
#include "gate/FormulariosPortaria.h"
#include "gate/frmLibVenda.h"
#include "gate/frmLibVzTransf.h"
#include "gate/frmRecDescVaziosLocacao.h"
#include "gate/frmRecTransVz.h"
#include "platform/report/JanelaRelatorio.h"
#include "shell/frmPrincipal.h"
#include "support/ProgramaDeRelatorios.h"
#include "support/Relatorios.h"

#include <QDialog>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>

using namespace qv;
using namespace qv::test;

namespace {

const QString kCancelada = QStringLiteral("Impressão cancelada: a movimentação está gravada e o intercâmbio não foi impresso !");

// The screen of a gate fixture opened by the registry as a child window of a real main window.
template <class Base>
class NaJanelaPrincipal : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped())
            return;
        registraFormulariosPortaria();
        sessao().AcessoId = -1;
        sessao().UsuarioMaster = true;
        principal_ = std::make_unique<frmPrincipal>();
        principal_->resize(1600, 1200);
        mostra(principal_.get());
    }
    void TearDown() override
    {
        if (!this->IsSkipped()) {
            this->tela = nullptr;
            principal_.reset();
            processa();
        }
        Base::TearDown();
    }
    QWidget* abreNaJanela(const QString& nome)
    {
        this->tela = principal_->abreFormulario(nome);
        processa();
        return this->tela;
    }
    // The printer dialog as the real one is: modal, owned by the screen that asks for it (destroyed with
    // that screen). While it is open `durante` runs, and then anything it left to delete is deleted, as
    // the dialog's event loop would do; then the dialog gives the capture's answer.
    void dialogoDuranteOQual(std::function<void()> durante)
    {
        auto resposta = impressao::ganchos().escolhe;
        impressao::ganchos().escolhe = [resposta, durante, this](const QString& inicial, QWidget* pai) {
            QDialog dialogo(pai);
            QTimer::singleShot(0, &dialogo, [&] {
                ++dialogos_;
                durante();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                dialogo.accept();
            });
            dialogo.exec();
            return resposta(inicial, pai);
        };
    }
    // Every road that closes a screen, taken while its dialog is up: the main window (refused), the
    // code, and Sair as desktop automation presses it.
    void fechaPorTodosOsCaminhos(const QPointer<QWidget>& form)
    {
        EXPECT_NE(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(principal_->close());
        fechaFormulario(form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(form);
        acha<QPushButton>(form, QStringLiteral("cmdSair"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->isVisible());
    }

    std::unique_ptr<frmPrincipal> principal_;
    int dialogos_ = 0;
};

class ReleaseTransferSobDialogo : public NaJanelaPrincipal<TesteLiberacaoTransferencia> {};

// The road-transfer release always asks the printer: closed under that dialog, it prints the receipt
// of the committed release and goes only then; the main window and the program stay.
TEST_P(ReleaseTransferSobDialogo, ClosedUnderThePrinterDialogItPrintsAndThenCloses)
{
    const qint64 crun = noDeposito();
    const qint64 bkg = documento(QStringLiteral("BKG-T1"));
    preCadastroTra({.bkgId = bkg, .agId = agendamento(1)});
    QPointer<QWidget> form = abreNaJanela(QStringLiteral("frmLibVzTransf"));
    ASSERT_TRUE(form);
    ASSERT_TRUE(acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->isChecked());
    digitaNumero();
    digitaPlaca();
    umMinutoAtras();
    prompts.limpa();
    captura->respostaDialogo = QStringLiteral("Laser");
    dialogoDuranteOQual([&] { fechaPorTodosOsCaminhos(form); });
    clica(tela, QStringLiteral("cmdGravar"));
    processa();

    EXPECT_EQ(dialogos_, 1);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("T"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_INTER_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toInt(), 42);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = ? AND STATUS = 'STR'"), {crun}), 1);
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_TRUE(captura->linhas(0).contains(QStringLiteral("E.I.R. No(0000042)"))) << captura->linhas(0).join('\n').toStdString();
    // The close asked under the dialog was carried out once the print was through.
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(principal_->formularioAberto(QStringLiteral("frmLibVzTransf")), nullptr);
    ASSERT_TRUE(qv::principal());
    EXPECT_TRUE(principal_->isVisible());
}

class VendaSobDialogo : public NaJanelaPrincipal<TesteLiberacaoLeasing> {
protected:
    void preencheVenda()
    {
        digitaNumero();
        preenche(QStringLiteral("txtNContrato"), QStringLiteral("VND-1"), QStringLiteral("txtRg"));
        digitaPlaca();
        digitaMotorista();
        preenche(QStringLiteral("txtCodCliente"), QStringLiteral("CLI"), QStringLiteral("txtSolicServ"));
        umMinutoAtras();
    }
};

// The sale in print mode U: the clerk picks the printer; Cancelar prints nothing and says so, and the
// release stays saved. Closed under the dialog, the screen goes once the print step is through.
TEST_P(VendaSobDialogo, TheCancelledPrinterDialogPrintsNothingAndTheReleaseStaysSaved)
{
    sessao().ModoImpressao = QStringLiteral("U");
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_COPIA_INTER_OUT = 2"));
    const qint64 crun = noDeposito(kNumero, kLinha, QStringLiteral("VD"));
    booking(QStringLiteral("VND-1"), kLinha, 3, kTipoDry, 5, 5);
    QPointer<QWidget> form = abreNaJanela(QStringLiteral("frmLibVenda"));
    ASSERT_TRUE(form);
    acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->setChecked(true);
    preencheVenda();
    prompts.limpa();
    captura->respostaDialogo.reset();   // Cancelar
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(captura->dialogos.size(), 1);
    EXPECT_TRUE(captura->trabalhos.isEmpty());
    EXPECT_EQ(prompts.textos(), QStringList{kCancelada});
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("T"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ACTVY_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toInt(), 16);
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());

    // A printer chosen: the configured copies on it. Closed under the dialog meanwhile: printed, then gone.
    const QString outro = numeroComDigito(QStringLiteral("MSCU765432"));
    const qint64 crun2 = noDeposito(outro, kLinha, QStringLiteral("VD"));
    digitaNumero(outro);
    preenche(QStringLiteral("txtNContrato"), QStringLiteral("VND-1"), QStringLiteral("txtRg"));
    digitaPlaca();
    digitaMotorista();
    preenche(QStringLiteral("txtCodCliente"), QStringLiteral("CLI"), QStringLiteral("txtSolicServ"));
    umMinutoAtras();
    prompts.limpa();
    captura->respostaDialogo = QStringLiteral("Laser");
    dialogoDuranteOQual([&] { fechaPorTodosOsCaminhos(form); });
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun2}).toString(), QStringLiteral("T"));
    ASSERT_EQ(captura->trabalhos.size(), 2);
    EXPECT_TRUE(captura->linhas(0).join('\n').contains(QStringLiteral("LIBERACAO VENDA")));
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(principal_->isVisible());
}

// Print mode L: the road-transfer gate-in and the rental return show the report receipt in the preview
// window; nothing goes to a printer.
class PreviaEntrada : public TesteEntradaLeasing {
protected:
    void SetUp() override
    {
        TesteEntradaLeasing::SetUp();
        if (IsSkipped())
            return;
        pasta_ = pastaDeRelatorios();
        antes_ = ganchosDeTeste(janelas, abertos);
        capturaRelatorios_ = std::make_unique<CapturaRelatorios>(impressos);
        sessao().ModoImpressao = QStringLiteral("L");
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            capturaRelatorios_.reset();
            report::ganchos() = antes_;
            qDeleteAll(janelas);
        }
        TesteEntradaLeasing::TearDown();
    }
    // The one preview shown, with the unit's number on it.
    void confereUmaPrevia(const QString& numero)
    {
        EXPECT_TRUE(impressos.isEmpty());
        EXPECT_TRUE(captura->trabalhos.isEmpty());
        ASSERT_EQ(janelas.size(), 1);
        auto* j = qobject_cast<report::JanelaRelatorio*>(janelas.first());
        ASSERT_TRUE(j);
        const QString t = textoDaPrevia(*j);
        EXPECT_TRUE(t.contains(QStringLiteral("RECIBO DE INTERCAMBIO DE CONTAINER - ENTRADA"))) << t.toStdString();
        EXPECT_TRUE(QString(t).remove(QLatin1Char(' ')).remove(QLatin1Char('-')).contains(numero)) << t.toStdString();
    }

    QList<QWidget*> janelas;
    QStringList abertos, impressos;
    std::unique_ptr<QTemporaryDir> pasta_;
    report::GanchosRelatorio antes_;
    std::unique_ptr<CapturaRelatorios> capturaRelatorios_;
};

TEST_P(PreviaEntrada, TheRoadTransferGateInShowsItsReceiptInThePreview)
{
    const QString kNumero = QStringLiteral("MSCU1234566");
    abre<frmRecTransVz>();
    acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->setChecked(true);
    preenche(QStringLiteral("txtCntr"), kNumero, QStringLiteral("txtTpCntr"));
    preenche(QStringLiteral("txtTpCntr"), QStringLiteral("22G1"), QStringLiteral("txtTara"));
    digita(tela, QStringLiteral("txtTara"), QStringLiteral("2200"));
    digita(tela, QStringLiteral("txtMGW"), QStringLiteral("30480"));
    acha<QLineEdit>(tela, QStringLiteral("rozDTManuf"))->setText(QStringLiteral("07/2016"));
    preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtPlaca"));
    preenche(QStringLiteral("txtPlaca"), QStringLiteral("XYZ9A88"), QStringLiteral("txtRg"));
    preenche(QStringLiteral("txtRg"), kCpf, QStringLiteral("txtMotorista"));
    preenche(QStringLiteral("txtCodArm"), QStringLiteral("MSC"), QStringLiteral("chkHandling"));
    preenche(QStringLiteral("txtDepot"), QStringLiteral("SSZ"), QStringLiteral("chkFixa"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.textos(), QStringList());
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND ACTVY_ID_IN = 4"), {kNumero}), 1);
    confereUmaPrevia(kNumero);
}

TEST_P(PreviaEntrada, TheRentalReturnShowsItsReceiptInThePreview)
{
    const QString kNumero = QStringLiteral("MSCU1234566");
    const qint64 cntrId = unidade(kNumero);
    contrato(QStringLiteral("C1"), {cntrId});
    visitaFechada(kNumero, cntrId, QStringLiteral("F"));
    abre<frmRecDescVaziosLocacao>();
    caixaDeMarcar(QStringLiteral("chkImpress"))->setChecked(true);
    preenche(QStringLiteral("txtCntr"), kNumero, QStringLiteral("txtPlaca"));
    preenche(QStringLiteral("txtPlaca"), QStringLiteral("ABC1D23"), QStringLiteral("txtCodTransp"));
    preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtRg"));
    preenche(QStringLiteral("txtRg"), QStringLiteral("123.456.789-09"), QStringLiteral("txtMotorista"));
    preenche(QStringLiteral("txtDepot"), QStringLiteral("SSZ"), QStringLiteral("txtDoc"));
    const QDateTime agora = agoraServidor();
    acha<QLineEdit>(tela, QStringLiteral("rozDTPEntrada"))->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
    acha<QLineEdit>(tela, QStringLiteral("rozHora"))->setText(agora.toString(QStringLiteral("HH:mm")));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.textos(), QStringList());
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND ACTVY_ID_IN = 7"), {kNumero}), 1);
    confereUmaPrevia(kNumero);
}

QV_NOS_DOIS_BANCOS(ReleaseTransferSobDialogo);
QV_NOS_DOIS_BANCOS(VendaSobDialogo);
QV_NOS_DOIS_BANCOS(PreviaEntrada);

}  // namespace
