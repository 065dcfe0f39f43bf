// The estimate screen (frmEstimativas) driven offscreen by a master user: a visit found by part of its
// number, saved, validated, stamped, approved, revised and deleted; the save's refusals; the
// power-supply question of a reefer; the cargo service line of a "ROZ" unit; a failure inside the save.

#include "EstimativaDeTeste.h"

#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Teclado.h"
#include "common/Validadores.h"
#include "repair/Reparo.h"
#include "repair/frmEstimativas.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/PromptRecorder.h"
#include "support/LocalDaEstacao.h"
#include "support/Tela.h"

#include <QHeaderView>
#include <QTest>
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

// Drives the estimate screen through its real widgets and compares three things: the message boxes
// recorded in prompts, the state of the controls, and the database rows. MundoEstimativa supplies
// the data the visits are built on; the fixture below adds a session and a main window, and abre,
// procura and preenche lead a case from the menu to a header ready to save. Answers to questions
// are queued with prompts.responde before the click that raises them, and processa lets pending
// events run before results are read. Session and hand-over data are shared between cases, so the
// teardown resets them.
const QString kImportante = QStringLiteral("Importante !");

// Owns the main window for one case. The estimate screen lives inside that window, so the cases
// hold a raw pointer to it that is good only while the form is open. The locale guard is a member:
// it is in place before SetUp builds the window and goes after TearDown has destroyed it, so the
// screen never outlives its number format.
class TelaEstimativas : public MundoEstimativa {
protected:
    // A Brazilian workstation: the totals show "1.234,50".
    const LocalDaEstacao brasil{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    // Builds from the bottom up: the base data, the session, the form registry, then the window.
    // The session must be filled before the window is built and a form is opened, because the
    // screen takes its user and depot from there.
    void SetUp() override
    {
        MundoEstimativa::SetUp();
        // GTEST_SKIP ends only the function it stands in, so a skip raised in the base SetUp still
        // returns here. Without this check the window would be built on a world that was not set
        // up.
        if (IsSkipped())
            return;
        // A reference, not a copy: the assignments go to the shared session that TearDown puts
        // back to a fresh one.
        Sessao& s = sessao();
        s.DepotId = depot;
        // The three identities differ on purpose of the later checks: "EVA" is expected in the log
        // rows, "eva" in lblPreparado, and id 50 in ESTIMATIVAS.USUA_ID. If two of them were
        // equal, a mix-up between the fields would go unnoticed.
        s.UsuarioLogin = QStringLiteral("EVA");
        s.UsuarioLoginBD = QStringLiteral("eva");
        s.UsuarioNome = QStringLiteral("EVA SILVA");
        s.UsuarioId = 50;
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        instalaConvencoesTeclado();
        registraFormulariosReparo();
        // The line editor comes with its own screens; a stand-in tells that the screen opened it.
        registraFormulario(QStringLiteral("frmItemEst"), [] {
            // The factory hands out a raw widget without a parent, so whoever opens the form takes
            // over its ownership.
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmItemEst"));
            return w;
        });
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1600, 1100);
        mostra(principal.get());
    }
    // Undoes SetUp in reverse: the screen and the window first, then the registry and the shared
    // data, and the base world last, since the window still works on its database until it is
    // gone.
    void TearDown() override
    {
        if (!IsSkipped()) {
            // The screen refuses to close while this flag says there is unsaved work, as the
            // journey case shows with cmdFechar. A case that stopped half-way may leave it set, so
            // it is cleared before the window goes.
            if (frmEstimativas* f = tela())
                f->booGravar = false;
            principal.reset();
            // Lets events still queued by the closing, such as deferred deletions, run while the
            // session they may look at is still filled.
            processa();
            registraFormulario(QStringLiteral("frmItemEst"), {});
            sessao() = Sessao{};
            // The case with the blank container leaves three blanks in the hand-over data, because
            // the screen does not consume them. Without this reset the next screen opened would
            // start by looking them up.
            repasse() = Repasse{};
        }
        // Runs for skipped cases too, as the base SetUp ran for them.
        MundoEstimativa::TearDown();
    }

    // Null when there is no window, when the form is not open, or when the open form is of another
    // class, since qobject_cast passes a null pointer through. Cases also compare the result with
    // an earlier pointer to prove that a refused close left the same screen standing.
    frmEstimativas* tela() const
    {
        return principal ? qobject_cast<frmEstimativas*>(principal->formularioAberto(QStringLiteral("frmEstimativas"))) : nullptr;
    }
    // Through its menu item, as the master user chooses it.
    frmEstimativas* abre()
    {
        // The form is looked up again after the events have run instead of being returned by the
        // menu call, so a menu item that opens nothing gives null. Callers assert on that before
        // they use the pointer.
        principal->escolhe(QStringLiteral("mnuEstima"));
        processa();
        return tela();
    }
    // Types a number (or part of it) and leaves the box; picks the entry when several are listed.
    void procura(frmEstimativas* f, const QString& texto, int escolha = -1)
    {
        digita(f, QStringLiteral("cboContainer"), texto);
        // Leaving the combo is what starts the search; typing alone does not load a visit. txtCSC
        // serves merely as another place for the focus to go.
        foca(f, QStringLiteral("txtCSC"));
        processa();
        // With the default of -1 the entry is left to the screen, which loads a visit by itself
        // when a single one matches. An index is needed when the search lists several.
        if (escolha >= 0) {
            f->cboContainer->hidePopup();
            f->cboContainer->setCurrentIndex(escolha);
            // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the
            // signal is sent by hand. Without it the combo would show the entry and the visit
            // would not be loaded.
            emit f->cboContainer->activated(escolha);
            processa();
        }
    }
    // The header a save needs, on a loaded visit.
    void preenche(frmEstimativas* f)
    {
        // With the point as decimal separator this is 30.48, not thirty thousand; the journey case
        // checks CNTR_PAYLOAD for exactly that.
        digita(f, QStringLiteral("txtMGW"), QStringLiteral("30.480"));
        // Digits alone, month first: 052020 stands for 05/2020. The refusal case uses the same
        // order with month 13.
        digita(f, QStringLiteral("rozDTManuf"), QStringLiteral("052020"));
        digita(f, QStringLiteral("txtVistoriado"), QStringLiteral("VIST"));
        // The surveyor's code is looked up when its box loses the focus, so the focus has to move
        // on before the save can count on it.
        foca(f, QStringLiteral("txtCodCarga"));
        processa();
        digita(f, QStringLiteral("txtCodCarga"), QStringLiteral("AL"));
        // Leaving the cargo box resolves "AL" to the cargo whose id, kCarga, the save writes to
        // CARG_ID. The CSC is typed after this, replacing the "ACEP" that the load put there.
        foca(f, QStringLiteral("txtCSC"));
        processa();
        digita(f, QStringLiteral("txtCSC"), QStringLiteral("BR-123"));
    }
    // Texts only, in the order the boxes appeared. Checks on a title or an icon go to
    // prompts.mensagens().
    QStringList textos() const { return prompts.textos(); }

    // Sole owner of the window; resetting it in TearDown also ends the estimate screen inside it.
    std::unique_ptr<frmPrincipal> principal;
    // Two days back leaves room on both sides: today is a valid survey date, and today minus three
    // days is one day before the entry, which the refusal case needs. It is worked out anew for
    // each case object.
    const QDateTime entrada = QDateTime(QDate::currentDate().addDays(-2), QTime(9, 30));
};

// One continuous story: each phase starts from the rows and the screen state the one before left
// behind, so phases cannot be reordered or taken out alone. Preconditions use ASSERT to stop at
// the first broken link, and prompts.limpa separates the boxes of one phase from those of the
// next.
TEST_P(TelaEstimativas, SurveyorRoadFromFinderToApprovalRevisionAndDeletion)
{
    // Both numbers begin with ABCU12, so the search below has two visits to offer, and the id kept
    // here tells which of them entry 0 must be.
    const qint64 crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, entrada);
    visitaDe(QStringLiteral("ABCU1299990"), tipoDry, entrada);
    // An older visit of the first number is not listed.
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, ARM_ID, DATA_IN, DATA_OUT) VALUES ('ABCU1234567', 'T', ?, ?, ?)"),
            {arm, entrada.addDays(-30), entrada.addDays(-20)});
    frmEstimativas* f = abre();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Estimativas - Controle"));
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtPath"))->isEnabled());   // the photos' destination is typed

    // Lower case and a stray point on purpose: the search has to reduce "abcu.12" to ABCU12 before
    // it compares. The entries then show the number formatted, with the visit's id as item data.
    procura(f, QStringLiteral("abcu.12"));
    ASSERT_EQ(f->cboContainer->count(), 2);
    EXPECT_EQ(f->cboContainer->itemText(0), QStringLiteral("ABCU 123456-7"));
    EXPECT_EQ(f->cboContainer->itemData(0).toLongLong(), crun);
    f->cboContainer->hidePopup();
    f->cboContainer->setCurrentIndex(0);
    emit f->cboContainer->activated(0);
    processa();

    // A loaded visit locks the finder, so another one cannot be picked over it. cmdNovo or a
    // deletion opens it again.
    EXPECT_FALSE(f->cboContainer->isEnabled());
    EXPECT_EQ(f->lblCliente1->text(), QStringLiteral("Armador"));
    // The hourly rate of a dry unit, written with the workstation's decimal comma. The reefer case
    // expects 30,00 in the same box.
    EXPECT_EQ(f->txtHH->text(), QStringLiteral("20,00"));
    // A visit without any estimate still lists one entry, the revision 0 that the first save will
    // create.
    EXPECT_EQ(f->cboRevisao->count(), 1);
    EXPECT_EQ(f->txtCodStatus->text(), QStringLiteral("D"));
    EXPECT_EQ(f->lblPreparado->text(), QStringLiteral("eva"));
    // There is no row yet, so there is nothing to validate or send.
    EXPECT_FALSE(f->cmdEnviado->isEnabled());
    EXPECT_EQ(f->txtCSC->text(), QStringLiteral("ACEP"));

    // First save: revision 0, its code, the unit's data, the log row, the real-time stamp, the editor.
    preenche(f);
    prompts.responde({false});   // "Confirma envio da estimativa ? "
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    // The estimate has no lines at this point, and the EDI question is not asked. The next save,
    // with two lines, asks both.
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Confirma envio da estimativa ? ")});
    const qint64 esmt0 = valor(QStringLiteral("SELECT ESMT_ID FROM ESTIMATIVAS WHERE CRUN_ID = ? AND ESMT_REVISAO = 0"), {crun}).toLongLong();
    // A null result converts to 0, so this stops the case at once if the save wrote no row,
    // instead of running every later query with id 0.
    ASSERT_GT(esmt0, 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_CODIGO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt0}).toString(), QStringLiteral("XY100011"));
    // The line's counter starts at 10. The first save draws 11, which is also the end of the code
    // XY100011.
    EXPECT_EQ(contador(arm), 11);
    EXPECT_EQ(f->lblCodEstimativa->text(), QStringLiteral("XY100011"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_PAYLOAD FROM CONTAINER C INNER JOIN CNTR_RUN R ON R.CNTR_ID = C.CNTR_ID WHERE R.CRUN_ID = ?"), {crun})
                  .toDouble(),
              30.48);   // the MGW is read with the point as decimal separator
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_CSC FROM CONTAINER C INNER JOIN CNTR_RUN R ON R.CNTR_ID = C.CNTR_ID WHERE R.CRUN_ID = ?"), {crun})
                  .toString(),
              QStringLiteral("BR-123"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CARG_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toLongLong(), kCarga);
    EXPECT_EQ(valor(QStringLiteral("SELECT USUA_ID FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt0}).toLongLong(), 50);
    // Written by the save itself, whereas DATA_AVA_ATUA just below comes from the steps that
    // follow it. The power-supply failure case relies on that difference.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = ? AND CRUN_DT_VIST_TEMPO_REAL IS NOT NULL"), {crun}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = ? AND DATA_AVA_ATUA IS NOT NULL"), {crun}), 1);
    EXPECT_EQ(linhasDoLog(), QStringList{QStringLiteral("ABCU 123456-7|Est-Av - Talvik|Inclusao|EVA|Estimativa")});
    EXPECT_NE(principal->formularioAberto(QStringLiteral("frmItemEst")), nullptr);
    // The line editor learns from this mode that it was opened to enter a new line.
    EXPECT_EQ(f->modoItem(), frmEstimativas::ModoItem::Novo);
    // The save's own steps enable the lines and Validar only: the revision list and Nova Rev. stay off.
    EXPECT_FALSE(f->cboRevisao->isEnabled());
    EXPECT_FALSE(f->cmdNovaRev->isEnabled());
    // Validated without sending: the approval is on offer, the revision stays unsent.
    EXPECT_FALSE(f->cmdEnviado->isEnabled());
    EXPECT_TRUE(f->cmdAprovado->isEnabled());
    // Label and column part ways here: after the answer "No" the label shows a date while
    // ESMT_DT_ENVIADO stays null. The column tells whether the estimate was sent, the label that
    // it was validated.
    EXPECT_FALSE(f->lblDtEnviado->text().isEmpty());
    EXPECT_TRUE(valor(QStringLiteral("SELECT ESMT_DT_ENVIADO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt0}).isNull());

    // The editor writes lines; the next save sends and stamps the estimate's EDI.
    linhaEditor(esmt0, crun, {1, servSold, QStringLiteral("O")});
    linhaEditor(esmt0, crun, {2, servLav, QStringLiteral("U"), {}, 0, 0, 0, QStringLiteral("X")});
    // Lines written straight to the table do not mark the screen as changed, so the flag is set by
    // hand, as if the editor had done it, and the grid is read again.
    f->booGravar = true;
    f->RefreshGrid();
    prompts.limpa();
    clica(f, QStringLiteral("cmdFechar"));
    processa();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Você precisa gravar os dados antes de fechar a estimativa!!")});
    // The refused close must leave the very same screen open, not a new one.
    ASSERT_EQ(tela(), f);
    prompts.limpa();
    // Answers are used in the order of the questions: the first is for sending, the second for the
    // EDI.
    prompts.responde({true, true});
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Confirma envio da estimativa ? "), QStringLiteral("Enviar o EDI da estimativa ? ")}));
    EXPECT_FALSE(valor(QStringLiteral("SELECT ESMT_DT_ENVIADO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt0}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_ULT_REV FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt0}).toInt(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ? AND ITES_STATUS = 'E'"), {esmt0}), 2);
    // The row's code and the text of lblStatusCntr are different values and must not be compared
    // with each other: after the send the row holds AR and the label WE, after the approval AE and
    // AR.
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("AR"));
    EXPECT_FALSE(valor(QStringLiteral("SELECT DATA_EST_ATUA FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).isNull());
    EXPECT_FALSE(valor(QStringLiteral("SELECT DATA_EST_ATUA FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt0}).isNull());
    EXPECT_TRUE(f->lblClienteSecund->text().startsWith(QStringLiteral("EDI enviado - "))) << f->lblClienteSecund->text().toStdString();
    // Saving an existing revision again keeps its code and draws no new number, so the counter
    // stays at 11. The log row now says Alteracao instead of Inclusao.
    EXPECT_EQ(contador(arm), 11);
    EXPECT_EQ(linhasDoLog().last(), QStringLiteral("ABCU 123456-7|Est-Av - Talvik|Alteracao|EVA|Estimativa"));
    EXPECT_TRUE(f->cmdAprovado->isEnabled());
    // The send shows the visit's new status by name; the condition's status stays for the line editor.
    EXPECT_EQ(f->lblStatusCntr->text(), QStringLiteral("WE"));

    // Approval by the shipping line: condition "G", the authorisation stamp, the log row.
    prompts.limpa();
    // The box takes the digits without separators, hence ddMMyyyy here although it shows slashes.
    digita(f, QStringLiteral("rozDtAprovacao_0"), QDate::currentDate().toString(QStringLiteral("ddMMyyyy")));
    digita(f, QStringLiteral("txtAprovPor_0"), QStringLiteral("ANA"));
    prompts.responde({true});
    clica(f, QStringLiteral("cmdAprovado"));
    processa();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Confirma aprovação da estimativa ? ")});
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_STATUS FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt0}).toString(), QStringLiteral("G"));
    // The condition's id has to move together with its letter, otherwise the row would say "G" in
    // one column and point to another condition in the other.
    EXPECT_EQ(valor(QStringLiteral("SELECT CONDIT_ID FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt0}).toInt(), 1);
    EXPECT_FALSE(valor(QStringLiteral("SELECT CRUN_AUTREP_EST FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("AE"));
    EXPECT_EQ(linhasDoLog().last(), QStringLiteral("ABCU 123456-7|Aprovacao - Talvik|Aprovar|EVA|Aprovacao"));
    EXPECT_EQ(f->txtCodStatus->text(), QStringLiteral("G"));
    EXPECT_EQ(f->lblStatusCntr->text(), QStringLiteral("AR"));
    // An approval is given once: the button goes off as soon as it has been written.
    EXPECT_FALSE(f->cmdAprovado->isEnabled());

    // A line cancelled after the send.
    prompts.limpa();
    f->DataGrid1->setCurrentIndex(f->rscmdReparos->index(1, 0));
    prompts.responde({true});
    clica(f, QStringLiteral("cmdCancelarItem"));
    processa();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Você tem certeza que deseja cancelar este Item: 00002 ?")});
    // The two columns are joined in the query, so "XX" means that the status became X and the
    // party responsible, entered as "U", became X as well.
    EXPECT_EQ(valor(QStringLiteral("SELECT ITES_STATUS || ITES_RESPONSAVEL FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ? AND ITES_ITEM = 2"), {esmt0})
                  .toString(),
              QStringLiteral("XX"));

    // A null quantity shows an empty cell; every click on a heading sorts that column ascending.
    for (const QVariant& quant : {QVariant(3.0), QVariant(QMetaType::fromType<double>())}) {
        // The second value is a QVariant with the type double but no content, which is bound as
        // SQL NULL. The cell must then be empty rather than show 0,00.
        executa(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_QUANT = ? WHERE ESMT_ID = ? AND ITES_ITEM = 2"), {quant, esmt0});
        f->RefreshGrid();
        EXPECT_EQ(f->rscmdReparos->index(1, 5).data().toString(), quant.isNull() ? QString() : QStringLiteral("3,00"));
    }
    QHeaderView* cabecalho = f->DataGrid1->horizontalHeader();
    // Two rounds, because a heading that reversed its order on the second click, as Qt's own
    // sorting does, would put 00002 on top.
    for (int vez = 0; vez < 2; ++vez) {
        // The click goes to the header's viewport, which is what receives mouse events in a
        // QHeaderView. Three pixels past the start of section 0 is inside the first column.
        QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {}, QPoint(cabecalho->sectionViewportPosition(0) + 3, cabecalho->height() / 2));
        EXPECT_EQ(f->rscmdReparos->index(0, 0).data().toString(), QStringLiteral("00001")) << vez;
    }
    f->RefreshGrid();

    // A new revision, saved as 1 with the same code and the lines copied.
    prompts.limpa();
    // Leaving the survey date enables Nova Rev. again.
    foca(f, QStringLiteral("dtpDtEstimat"));
    foca(f, QStringLiteral("txtCSC"));
    processa();
    ASSERT_TRUE(f->cmdNovaRev->isEnabled());
    clica(f, QStringLiteral("cmdNovaRev"));
    processa();
    // The new entry exists on the screen alone until the save; the message that follows reminds
    // the user of it.
    EXPECT_EQ(f->cboRevisao->count(), 2);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Nova revisão criada. Não esqueça de gravar a estimativa.")});
    EXPECT_EQ(prompts.mensagens().first().titulo, QStringLiteral("Imoprtante !"));
    // Both lines of revision 0 are shown at once, the cancelled one included.
    EXPECT_EQ(f->rscmdReparos->rowCount(), 2);
    prompts.limpa();
    digita(f, QStringLiteral("txtCodStatus"), QStringLiteral("D"));
    foca(f, QStringLiteral("txtCSC"));
    processa();
    prompts.responde({false, false});   // neither sent nor its EDI stamped now
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    // The revision is found by its number, as its id is new. If the save was refused, the
    // assertion below prints the boxes that appeared, which say why.
    const qint64 esmt1 = valor(QStringLiteral("SELECT ESMT_ID FROM ESTIMATIVAS WHERE CRUN_ID = ? AND ESMT_REVISAO = 1"), {crun}).toLongLong();
    ASSERT_GT(esmt1, 0) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_CODIGO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt1}).toString(), QStringLiteral("XY100011"));
    // A further revision shares the code of the first, so no number is drawn.
    EXPECT_EQ(contador(arm), 11);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ? AND ITES_STATUS = 'E'"), {esmt1}).toInt(), 1);
    // Copying keeps a cancelled line cancelled: of the two lines one stays E and one X. Turning
    // both into E would bring back a repair that had been struck out.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ? AND ITES_STATUS = 'X'"), {esmt1}).toInt(), 1);
    EXPECT_EQ(f->esmtTag(), esmt1);

    // Excluir: the unsent revision loaded again offers it; Validar answered "No" shows a send date
    // and leaves Excluir as it was, which then refuses on that date. Loaded again, the unsent
    // revision 1 goes with its lines, in one go, and the screen is cleared.
    auto recarrega = [&] {
        // The entry is found by its text, the revision's number, and activated by hand, because
        // setting the index does not count as a user's choice.
        f->cboRevisao->setCurrentIndex(f->cboRevisao->findText(QStringLiteral("1")));
        emit f->cboRevisao->activated(f->cboRevisao->currentIndex());
        processa();
    };
    recarrega();
    ASSERT_TRUE(f->lblDtEnviado->text().isEmpty());
    ASSERT_TRUE(f->cmdExcluir->isEnabled());
    // A condition that is gone fails the validation after its question: nothing is sent, the buttons
    // stay as they were.
    const QString condicao = f->txtCodStatus->text();
    // Set directly, so the look-up that runs when the box is left does not get the chance to
    // reject the code first. It reaches the validation as it stands.
    f->txtCodStatus->setText(QStringLiteral("ZZ"));
    prompts.limpa();
    prompts.responde({true});
    clica(f, QStringLiteral("cmdEnviado"));
    processa();
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Confirma envio da estimativa ? "), QStringLiteral("Ocorreu um erro ! Estimativa não foi verificada !!")}));
    EXPECT_TRUE(valor(QStringLiteral("SELECT ESMT_DT_ENVIADO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt1}).isNull());
    EXPECT_TRUE(f->cmdEnviado->isEnabled());
    // The valid code goes back before the next click; otherwise the answer "No" would be tested on
    // a condition that does not exist.
    f->txtCodStatus->setText(condicao);
    prompts.limpa();
    prompts.responde({false});
    clica(f, QStringLiteral("cmdEnviado"));
    processa();
    EXPECT_FALSE(f->lblDtEnviado->text().isEmpty());
    EXPECT_TRUE(f->cmdExcluir->isEnabled());
    prompts.limpa();
    // Excluir is still enabled but goes by the date the label now shows, so it refuses without
    // asking for confirmation, although the row itself was not sent.
    clica(f, QStringLiteral("cmdExcluir"));
    processa();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Estimativa não pode ser excluida !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt1}), 1);
    // Loading the revision again takes the send date from the row, which is null, so the label is
    // empty and the deletion is possible.
    recarrega();
    ASSERT_TRUE(f->lblDtEnviado->text().isEmpty());
    prompts.limpa();
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExcluir"));
    processa();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Você tem certeza que deseja excluir a estimativa ? ")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt1}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {esmt1}), 0);
    // Revision 0 and its two lines must survive, since the deletion goes by the estimate's id and
    // not by the visit.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {esmt0}), 2);
    EXPECT_TRUE(f->cboContainer->isEnabled());
    EXPECT_TRUE(f->lblCliente1->text().isEmpty());
    // Cleared as every "lbl" label is; the EDI notice's label keeps its look until the screen closes.
    EXPECT_TRUE(f->lblTotGeral[0]->text().isEmpty());
    EXPECT_TRUE(f->lblQtdHorasUpg->text().isEmpty());
    EXPECT_TRUE(f->lblClienteSecund->styleSheet().contains(QStringLiteral("red")));
}

// A container handed over as blanks is not empty: it is looked up, and its cleaned text (nothing)
// begins every number, so the only visit there is loads.
TEST_P(TelaEstimativas, AHandedOverContainerOfBlanksIsLookedUp)
{
    // The single visit in the data. With two, blanks would match both and nothing could be loaded
    // without a choice.
    const qint64 crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, entrada);
    // Set before the screen is opened, because the screen looks at the hand-over when it starts.
    repasse().ContainerEstimativa = QStringLiteral("   ");
    frmEstimativas* f = abre();
    ASSERT_NE(f, nullptr);
    processa();
    EXPECT_EQ(f->crunId(), crun);
    // The screen reads the hand-over without clearing it, blanks included.
    EXPECT_EQ(repasse().ContainerEstimativa, QStringLiteral("   "));
}

// A new revision takes its content from the entry that was selected before it. The first click
// starts from the saved revision 0 and adds 1; the second starts from 1, which exists in the list
// alone, and so finds no row to copy.
TEST_P(TelaEstimativas, ASecondNewRevisionBeforeTheSaveStartsFromNoRevision)
{
    visitaDe(QStringLiteral("ABCU1234567"), tipoDry, entrada);
    frmEstimativas* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("ABCU1234567"));
    ASSERT_EQ(f->cboRevisao->count(), 1);
    preenche(f);
    prompts.responde({false});
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    // Revision 0 must have its row, or the first new revision would already start from nothing and
    // the case would prove less.
    ASSERT_NE(f->esmtTag(), 0);
    foca(f, QStringLiteral("dtpDtEstimat"));
    foca(f, QStringLiteral("txtCSC"));
    processa();
    ASSERT_TRUE(f->cmdNovaRev->isEnabled());
    prompts.limpa();
    // Two clicks without a save between them; that gap is the whole point of the case.
    clica(f, QStringLiteral("cmdNovaRev"));
    clica(f, QStringLiteral("cmdNovaRev"));
    processa();
    // The entry before the second new one has no row: nothing to start from, an empty grid, and the
    // commands of a revision that does not exist switched off.
    EXPECT_EQ(f->cboRevisao->count(), 3);
    // The list now holds 0, 1 and 2, with the last one selected.
    EXPECT_EQ(f->cboRevisao->currentText(), QStringLiteral("2"));
    EXPECT_EQ(f->rscmdReparos->rowCount(), 0);
    EXPECT_FALSE(f->cmdNovaRev->isEnabled());
    EXPECT_FALSE(f->cmdEnviado->isEnabled());
    EXPECT_FALSE(f->cmdExcluir->isEnabled());
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Nova revisão criada. Não esqueça de gravar a estimativa."),
                                     QStringLiteral("Nova revisão criada. Não esqueça de gravar a estimativa.")}));
}

// Choosing another revision shows that revision's own reference and approval: nothing the previous one
// showed stays to be saved or approved on it (a lessor's unit without an off-hire contract, revision 0
// approved, revision 1 not sent).
TEST_P(TelaEstimativas, ARevisionChosenAfterAnotherShowsItsOwnReferenceAndApproval)
{
    // The second argument "L" marks a leasing company; "A" is used for shipping lines in the other
    // cases.
    const qint64 leasing = armador(QStringLiteral("LSG"), QStringLiteral("L"));
    const qint64 crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, entrada, leasing);
    const QDateTime quando(entrada.date(), QTime(11, 0));
    // Both revisions go in with one statement, so the values are bound by position across the two
    // rows: six for revision 0, including its send and approval dates, then four for revision 1,
    // whose two dates are literal NULLs.
    executa(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ARM_ID, ESMT_REVISAO, ESMT_CODIGO, ESMT_REFERENCIA, ESMT_STATUS, CONDIT_ID, "
                           "ESMT_DT_ORIGINAL, ESMT_DT_REVISAO, USUA_ID, ESMT_DT_ENVIADO, ESMT_DT_APROVADO, ESMT_ULT_REV) "
                           "VALUES (?, ?, 0, 'XY100001', 'REF ZERO', 'G', 5, ?, ?, 50, ?, ?, 1), "
                           "(?, ?, 1, 'XY100001', 'REF UM', 'D', 5, ?, ?, 50, NULL, NULL, 0)"),
            {crun, leasing, quando, quando, quando, quando, crun, leasing, quando, quando});
    frmEstimativas* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("ABCU1234567"));
    auto escolhe = [&](const char* revisao) {
        // Takes the revision by its number instead of its position, so the case does not depend on
        // the order of the list.
        f->cboRevisao->setCurrentIndex(f->cboRevisao->findText(QString::fromLatin1(revisao)));
        emit f->cboRevisao->activated(f->cboRevisao->currentIndex());
        processa();
    };
    const QString aprovada = quando.date().toString(QStringLiteral("dd/MM/yyyy"));
    // The screen opens on the highest revision, although it is revision 0 that carries
    // ESMT_ULT_REV = 1 here.
    EXPECT_EQ(f->cboRevisao->currentText(), QStringLiteral("1"));
    EXPECT_EQ(f->txtReferencia->text(), QStringLiteral("REF UM"));
    escolhe("0");
    EXPECT_EQ(f->txtReferencia->text(), QStringLiteral("REF ZERO"));
    EXPECT_EQ(f->rozDtAprovacao[0]->text(), aprovada);
    escolhe("1");
    EXPECT_EQ(f->txtReferencia->text(), QStringLiteral("REF UM"));
    // Looks for digits instead of an empty text, because a date box may keep its separators when
    // it holds no date.
    EXPECT_FALSE(f->rozDtAprovacao[0]->text().contains(QRegularExpression(QStringLiteral("\\d"))));
    // A date the surveyor typed stays when the revision is chosen again.
    escolhe("0");
    escolhe("1");
    f->rozDtAprovacao[0]->setFocus();
    // The digits are to fill the box from its first place, wherever giving it the focus put the
    // cursor.
    f->rozDtAprovacao[0]->setCursorPosition(0);
    QTest::keyClicks(f->rozDtAprovacao[0], QStringLiteral("01012030"));
    // Revision 1 is already the current one, so choosing it again must not reload it. Going to 0
    // and back, as above, does reload and would drop the typed date.
    escolhe("1");
    EXPECT_EQ(f->rozDtAprovacao[0]->text(), QStringLiteral("01/01/2030"));
}

// Revision 1 on screen, then revision 0 chosen and saved: nothing revision 1 showed reaches revision 0's
// row (its third parties' survey, owner survey and on-hire dates, surveyor, remark, post-repair tick),
// and revision 0's reference, outer blanks and apostrophe included, at its column's width (wider than
// its box where the engine lets another program store it so), and its moments with seconds come back
// as stored.
TEST_P(TelaEstimativas, ARevisionChosenAfterAnotherSavesOnlyItsOwnValuesAndThemWhole)
{
    const qint64 crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, entrada);
    // Seconds that are not zero: a screen that handles these moments to the minute would write
    // back 10:15:00 and be caught.
    const QDateTime momento(entrada.date(), QTime(10, 15, 42));
    const QDate dia = entrada.date();
    // SQLite does not enforce a declared text length, so another program can store 75 characters
    // there. The other engine holds the value to the column's 60.
    const int largura = GetParam() == db::Engine::SQLite ? 75 : 60;
    // The opening piece has 12 characters and the closing blank is one more, so largura - 13
    // letters fill the rest: 47 for a width of 60, 62 for 75. The blanks catch trimming, the
    // apostrophe catches faulty quoting.
    const QString referencia = QStringLiteral(" ref d'água ") + QString(largura - 13, QLatin1Char('R')) + QLatin1Char(' ');
    ASSERT_EQ(referencia.size(), largura);
    executa(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ARM_ID, ESMT_REVISAO, ESMT_CODIGO, ESMT_REFERENCIA, ESMT_STATUS, CONDIT_ID, "
                           "ESMT_DT_ORIGINAL, ESMT_DT_REVISAO, USUA_ID, ESMT_ULT_REV) VALUES (?, ?, 0, 'XY100001', ?, 'D', 5, ?, ?, 50, 0)"),
            {crun, arm, referencia, momento, momento});
    // Revision 1 fills the columns that revision 0 leaves null, so a value carried over from one
    // to the other has somewhere to show up.
    executa(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ARM_ID, ESMT_REVISAO, ESMT_CODIGO, ESMT_REFERENCIA, ESMT_STATUS, CONDIT_ID, "
                           "ESMT_DT_ORIGINAL, ESMT_DT_REVISAO, USUA_ID, ESMT_ULT_REV, ESMT_OBSERVACAO, ESMT_POSREP, ESMT_VISTORIADOR_PROP, "
                           "ESMT_DT_VISTERC, ESMT_DOC_VISTERC, ESMT_APRV_VISTERC, ESMT_VL_VISTERC, ESMT_DT_VIST_PROP, ESMT_DT_ONHIRE) "
                           "VALUES (?, ?, 1, 'XY100001', 'REF UM', 'D', 5, ?, ?, 50, 1, 'OBS UM', 'T', 'VIST UM', ?, 'DOC1', 'APR1', 55, ?, ?)"),
            {crun, arm, momento, momento, dia, dia, dia});
    const qint64 esmt0 = valor(QStringLiteral("SELECT ESMT_ID FROM ESTIMATIVAS WHERE CRUN_ID = ? AND ESMT_REVISAO = 0"), {crun}).toLongLong();
    frmEstimativas* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("ABCU1234567"));
    ASSERT_EQ(f->cboRevisao->currentText(), QStringLiteral("1"));
    f->cboRevisao->setCurrentIndex(f->cboRevisao->findText(QStringLiteral("0")));
    emit f->cboRevisao->activated(f->cboRevisao->currentIndex());
    processa();
    preenche(f);
    // More answers than the save needs: which questions come up is not what this case checks, and
    // an unanswered one must not hold up the save.
    prompts.responde({false, false, false, false});
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    // Proves that the save went through. The columns below were null from the start, so a refused
    // save would pass those checks without testing anything.
    ASSERT_EQ(linhasDoLog().size(), 1) << textos().join(QStringLiteral(" | ")).toStdString();
    for (const char* coluna : {"ESMT_OBSERVACAO", "ESMT_POSREP", "ESMT_VISTORIADOR_PROP", "ESMT_DT_VISTERC", "ESMT_DOC_VISTERC",
                               "ESMT_APRV_VISTERC", "ESMT_VL_VISTERC", "ESMT_DT_VIST_PROP", "ESMT_DT_ONHIRE"}) {
        // A column name cannot be bound as a parameter, so it is put into the text; the names come
        // from the literal list above.
        const QVariant v = valor(QStringLiteral("SELECT %1 FROM ESTIMATIVAS WHERE ESMT_ID = ?").arg(QLatin1String(coluna)), {esmt0});
        EXPECT_TRUE(v.isNull()) << coluna << " guardou " << v.toString().toStdString();
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_REFERENCIA FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt0}).toString(), referencia);
    for (const char* coluna : {"ESMT_DT_ORIGINAL", "ESMT_DT_REVISAO"})
        EXPECT_EQ(db::Connection::dataHora(valor(QStringLiteral("SELECT %1 FROM ESTIMATIVAS WHERE ESMT_ID = ?").arg(QLatin1String(coluna)), {esmt0})),
                  momento)
            << coluna;
}

// A condition whose structure status has no name: the send is committed, yet reported as failed, and
// the screen keeps Validar and leaves the validation date empty.
TEST_P(TelaEstimativas, ASentStatusWithoutItsNameIsReportedAfterTheCommit)
{
    // The condition gives the visit the status "ZZ", for which there is no name to show. The send
    // itself writes that code without trouble; the failure comes when the screen looks up the
    // name.
    executa(QStringLiteral("INSERT INTO REPARO_CONDITION (CONDIT_CODE, CONDIT_NOME, CONDIT_ATIVO, CONDIT_ST_CNTR_EST) VALUES ('Z', 'SEM NOME', 1, 'ZZ')"));
    const qint64 crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, entrada);
    frmEstimativas* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("ABCU1234567"));
    preenche(f);
    digita(f, QStringLiteral("txtCodStatus"), QStringLiteral("Z"));
    foca(f, QStringLiteral("txtCSC"));
    processa();
    prompts.limpa();
    prompts.responde({true});   // "Confirma envio da estimativa ? "
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Confirma envio da estimativa ? "), QStringLiteral("Ocorreu um erro ! Estimativa não foi verificada !!")}));
    // The same message as for an unknown condition in the journey case, but the opposite outcome
    // in the database: here the send date is stored. The text alone does not tell whether
    // something was written.
    EXPECT_FALSE(valor(QStringLiteral("SELECT ESMT_DT_ENVIADO FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("ZZ"));
    EXPECT_TRUE(f->cmdEnviado->isEnabled());
    EXPECT_FALSE(f->cmdAprovado->isEnabled());
    EXPECT_TRUE(f->lblDtEnviado->text().isEmpty());
}

// Each case takes a header that would save and spoils a single thing, so the one box that appears
// can come from that rule alone.
TEST_P(TelaEstimativas, SaveRefusalsSayWhyMoveTheFocusAndWriteNothing)
{
    visitaDe(QStringLiteral("ABCU1234567"), tipoDry, entrada);
    // estraga spoils the filled header; mensagem and foco are the text of the refusal and the name
    // of the box that must receive the focus afterwards.
    struct Caso {
        const char* nome;
        std::function<void(frmEstimativas*)> estraga;
        QString mensagem;
        QString foco;
    };
    // The boxes are changed directly instead of being typed into and left, so the look-ups on
    // leaving a box do not step in and the save itself has to notice. The first case sets the
    // survey to one day before the entry.
    const Caso casos[] = {
        {"vistoria antes da entrada", [](frmEstimativas* f) { f->dtpDtEstimat->setDate(QDate::currentDate().addDays(-3)); },
         QStringLiteral("Data invalida da Vistoria !"), QStringLiteral("dtpDtEstimat")},
        {"carga OUT", [](frmEstimativas* f) { f->txtCodCarga->setText(QStringLiteral("OUT")); }, QStringLiteral("Por favor informe o Tipo de Carga !"),
         QStringLiteral("txtCodCarga")},
        {"sem CSC", [](frmEstimativas* f) { f->txtCSC->clear(); }, QStringLiteral("Por favor informe o CSC !"), QStringLiteral("txtCSC")},
        {"MGW zero", [](frmEstimativas* f) { f->txtMGW->setText(QStringLiteral("0,00")); }, QStringLiteral("Por favor informe o MGW !"),
         QStringLiteral("txtMGW")},
        {"fabricação inválida", [](frmEstimativas* f) { f->rozDTManuf->setText(QStringLiteral("13/2020")); },
         QStringLiteral("Por favor informe uma data de fabricação válida !"), QStringLiteral("rozDTManuf")},
        {"sem vistoriador", [](frmEstimativas* f) { f->parVistoriado->limpa(); }, QStringLiteral("Por favor informe o Vistoriador !"),
         QStringLiteral("txtVistoriado")},
        {"sem material", [](frmEstimativas* f) { f->cboMaterial->clear(); }, QStringLiteral("Por favor informe o material do container !"),
         QStringLiteral("cboMaterial")},
        {"código de status desconhecido", [](frmEstimativas* f) { f->txtCodStatus->setText(QStringLiteral("Q")); },
         QStringLiteral("Por favor informe o status !"), QStringLiteral("cboStatus")},
    };
    frmEstimativas* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("ABCU1234567"));
    preenche(f);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        fechaFormulario(f);   // nothing unsaved: the screen closes and opens fresh
        processa();
        f = abre();
        procura(f, QStringLiteral("ABCU1234567"));
        preenche(f);
        // Must come after preenche, which would otherwise fill the spoiled box again.
        k.estraga(f);
        prompts.limpa();
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        // Exactly one box: the save stops at the first refusal and does not get as far as its
        // questions.
        ASSERT_EQ(prompts.mensagens().size(), 1);
        EXPECT_EQ(prompts.mensagens().first().texto, k.mensagem);
        EXPECT_EQ(prompts.mensagens().first().titulo, kImportante);
        EXPECT_EQ(focado(), k.foco);
        // Counts the whole table without a filter. Together with the counter still at 10 and the
        // empty log it shows that the refusal came before any write.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS")), 0);
        EXPECT_EQ(contador(arm), 10);
        EXPECT_TRUE(linhasDoLog().isEmpty());
    }
    EXPECT_TRUE(f->cboContainer->count() > 0);
}

// The MGW is the number at the start of "0" and the box's text, its decimal separator a point; a stored
// payload comes back whole when the box is left as the load showed it.
TEST_P(TelaEstimativas, TheMgwIsReadUpToItsFirstNonNumberWithAPointAsDecimalSeparator)
{
    const qint64 crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, entrada);
    const QString payload = QStringLiteral("SELECT CNTR_PAYLOAD FROM CONTAINER C INNER JOIN CNTR_RUN R ON R.CNTR_ID = C.CNTR_ID WHERE R.CRUN_ID = ?");
    frmEstimativas* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("ABCU1234567"));
    preenche(f);
    // The leading "0" explains the odd results: "1,5" becomes "01,5" and is read up to the comma
    // as 1, "-5" becomes "0-5" and gives 0, ",5" becomes "0,5" and gives 0 too. "30.480" becomes
    // "030.480", which is 30.48. A result of 0 is refused.
    const struct {
        const char* digitado;
        double guardado;   // 0: refused
    } casos[] = {{"30.480", 30.48}, {"30480", 30480}, {"1,5", 1}, {"12abc", 12}, {"abc", 0}, {"-5", 0}, {",5", 0}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.digitado);
        // A marker that none of the inputs produces: still finding 777 after the save proves that
        // the payload was not touched, and one saved by an earlier round cannot pass for this
        // round's.
        executa(QStringLiteral("UPDATE CONTAINER SET CNTR_PAYLOAD = 777 WHERE CNTR_ID = (SELECT CNTR_ID FROM CNTR_RUN WHERE CRUN_ID = ?)"), {crun});
        f->txtMGW->setText(QString::fromLatin1(k.digitado));
        prompts.limpa();
        prompts.responde({false, false});
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        if (k.guardado == 0) {
            ASSERT_FALSE(prompts.textos().isEmpty());
            EXPECT_EQ(prompts.textos().first(), QStringLiteral("Por favor informe o MGW !"));
            EXPECT_EQ(valor(payload, {crun}).toDouble(), 777.0);
        } else {
            EXPECT_EQ(valor(payload, {crun}).toDouble(), k.guardado);
        }
    }

    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_PAYLOAD = 30480.5 WHERE CNTR_ID = (SELECT CNTR_ID FROM CNTR_RUN WHERE CRUN_ID = ?)"), {crun});
    // Keeps cmdNovo from refusing on account of unsaved data.
    f->booGravar = false;
    clica(f, QStringLiteral("cmdNovo"));
    procura(f, QStringLiteral("ABCU1234567"));
    // Shown with a point in spite of the Brazilian locale, because the save reads this box with
    // the point. A comma here would cut the value to 30480 on the way back.
    EXPECT_EQ(f->txtMGW->text(), QStringLiteral("30480.5"));
    prompts.limpa();
    prompts.responde({false, false});
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(valor(payload, {crun}).toDouble(), 30480.5);
}

// The setting has three parts: a reefer type, a line with ARM_ENERGIA, and a visit whose
// CRUN_STATUS_MAQ is "SP". A line without the supply service gets a notice, and the save's steps
// carry on to the send question.
TEST_P(TelaEstimativas, AReeferOfALineThatChargesPowerIsAskedForItsSupplyLine)
{
    const qint64 linha = armador(QStringLiteral("PWR"), QStringLiteral("A"), QStringLiteral("ARM_ENERGIA = 'T'"));
    const qint64 crun = visitaDe(QStringLiteral("RFRU1234567"), tipoReefer, entrada, linha);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS_MAQ = 'SP' WHERE CRUN_ID = ?"), {crun});
    frmEstimativas* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("RFRU"));
    // The reefer's own hourly rate, against 20,00 for a dry unit.
    EXPECT_EQ(f->txtHH->text(), QStringLiteral("30,00"));
    EXPECT_FALSE(f->lblStatusReefer->isHidden());
    preenche(f);
    prompts.responde({true, false});   // power supply yes (the line has no such service), send no
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Incluir POWER SUPPLY? "), QStringLiteral("Armador sem o cadastro do Serviço  !"),
                                     QStringLiteral("Confirma envio da estimativa ? ")}));
    // A reefer's revision draws its own code after the estimate's.
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_CODIGO_REEF FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("XY100012"));
    // The visit graded "VISUAL CHECK" is not asked.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_GRADE = 'VISUAL CHECK' WHERE CRUN_ID = ?"), {crun});
    // Clears the boxes of the first save, so the exact list below speaks for the second one alone.
    prompts.limpa();
    prompts.responde({false});
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Confirma envio da estimativa ? ")});
}

// A failure of the power-supply step is told and ends the follow-up steps: Validar is not run and the
// survey is not stamped, while the saved estimate stays.
TEST_P(TelaEstimativas, AFailureOfThePowerSupplyStepEndsTheFollowUpSteps)
{
    const qint64 linha = armador(QStringLiteral("PWR"), QStringLiteral("A"), QStringLiteral("ARM_ENERGIA = 'T'"));
    const qint64 crun = visitaDe(QStringLiteral("RFRU1234567"), tipoReefer, entrada, linha);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS_MAQ = 'SP' WHERE CRUN_ID = ?"), {crun});
    frmEstimativas* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("RFRU"));
    preenche(f);
    // The line's service table is gone by the time the supply line is asked for.
    db().execRaw(QStringLiteral("ALTER TABLE ARMADOR_SERVICOS RENAME TO ARMADOR_SERVICOS_FORA"));
    prompts.limpa();
    // The second answer is for the send question, which must not come up; the count of two boxes
    // below confirms that it stays unused.
    prompts.responde({true, false});
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.mensagens().size(), 2);
    EXPECT_EQ(prompts.mensagens().first().texto, QStringLiteral("Incluir POWER SUPPLY? "));
    EXPECT_EQ(prompts.mensagens().last().icone, Icone::Erro);
    // The estimate was committed before the supply step began, so that step's failure cannot take
    // it back.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}), 1);
    EXPECT_TRUE(valor(QStringLiteral("SELECT DATA_AVA_ATUA FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).isNull());
    // Validar stays available, so the saved estimate can still be validated by hand.
    EXPECT_TRUE(f->cmdEnviado->isEnabled());
}

// The line comes from the link made by servicoDaLinha between the shipping line, the cargo and a
// service. The cargo typed by preenche is the same kCarga, which is what makes the link apply.
TEST_P(TelaEstimativas, ARozHighCubeGetsTheCargoServiceLineInTheSave)
{
    const qint64 roz = armador(QStringLiteral("ROZ"), QStringLiteral("A"), QStringLiteral("ARM_CARGAS_SERVICOS = 'T'"));
    const qint64 serv = servico(QStringLiteral("CARGA1"));
    servicoDaLinha(roz, kCarga, serv, item(roz, serv));
    const qint64 crun = visitaDe(QStringLiteral("ROZU1234567"), tipoHc, entrada, roz);
    frmEstimativas* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("ROZU1234567"));
    preenche(f);
    prompts.responde({false, false});
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ? AND SERV_ID = ?"), {crun, serv}), 1);
    // The added line also shows in the grid without the case asking for a refresh.
    EXPECT_EQ(f->rscmdReparos->rowCount(), 1);
}

// The counterpart of the case in which the photo table is gone: a failure of the cargo services
// costs their line alone, while a failure in the save's own writes takes the whole save back.
TEST_P(TelaEstimativas, AFailureOfTheCargoServicesIsToldAndTheEstimateIsSavedWithoutThem)
{
    const qint64 roz = armador(QStringLiteral("ROZ"), QStringLiteral("A"), QStringLiteral("ARM_CARGAS_SERVICOS = 'T'"));
    const qint64 serv = servico(QStringLiteral("CARGA1"));
    servicoDaLinha(roz, kCarga, serv, item(roz, serv));
    const qint64 crun = visitaDe(QStringLiteral("ROZU1234567"), tipoHc, entrada, roz);
    frmEstimativas* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("ROZU1234567"));
    preenche(f);
    // Renamed after the visit is loaded, so the loading works as usual and the save is the first
    // to run into it.
    db().execRaw(QStringLiteral("ALTER TABLE ARMADOR_SERVICOS RENAME TO ARMADOR_SERVICOS_FORA"));
    prompts.limpa();
    prompts.responde({false, false});
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_FALSE(prompts.mensagens().isEmpty());
    // The failure comes ahead of the send question, as the cargo services belong to the save and
    // the question to the steps after it.
    const Mensagem falha = prompts.mensagens().first();
    EXPECT_EQ(falha.icone, Icone::Erro);
    EXPECT_EQ(falha.titulo, QStringLiteral("Quorvel"));
    EXPECT_FALSE(falha.texto.isEmpty());
    // The rest of the save's steps ran, after the one box.
    EXPECT_EQ(std::count_if(prompts.mensagens().cbegin(), prompts.mensagens().cend(), [](const Mensagem& m) { return m.icone == Icone::Erro; }),
              1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT CARG_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toLongLong(), kCarga);
    EXPECT_FALSE(valor(QStringLiteral("SELECT CRUN_DT_VIST_TEMPO_REAL FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).isNull());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ?"), {crun}), 0);
    EXPECT_EQ(linhasDoLog(), QStringList{QStringLiteral("ROZU 123456-7|Est-Av - Talvik|Inclusao|EVA|Estimativa")});
    // In spite of the error box the save counts as done: there is no unsaved work, and the screen
    // holds the id of the stored row.
    EXPECT_FALSE(f->booGravar);
    EXPECT_GT(f->esmtTag(), 0);
}

TEST_P(TelaEstimativas, TheStoredTotalsCountTheLinesTheSaveAddsItself)
{
    // A "ROZ" reefer priced as a high cube: the save's cargo service line (1,5 h at the reefer rate of
    // 30,00 and 30,00 material, the owner's) and, after the commit, the power-supply line (12,35, the
    // lessee's) are both in the totals stored on the estimate.
    const qint64 tipo = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TIPO, TYPE_COD_ARM, TYPE_ATIVO) "
                                              "VALUES ('45R9', '45R9', 'R', 'HC', 'T') RETURNING TYPE_ID"));
    const qint64 roz = armador(QStringLiteral("ROZ"), QStringLiteral("A"), QStringLiteral("ARM_CARGAS_SERVICOS = 'T', ARM_ENERGIA = 'T'"));
    const qint64 carga = servico(QStringLiteral("CARGA1"));
    const qint64 itemCarga = item(roz, carga);
    // Labour is 1.5 h at the reefer rate of 30.00, that is 45.00; with 30.00 of material the
    // owner's total is 75.00.
    passo(roz, itemCarga, {.qtd = 10, .valor = 30, .horas = 1.5});
    servicoDaLinha(roz, kCarga, carga, itemCarga);
    const qint64 energia = servico(QStringLiteral("MCOPU"), QStringLiteral("M"));
    const qint64 itemEnergia = item(roz, energia);
    // The value has three decimals on purpose: 12.346 must be stored and shown as 12.35. The half
    // hour counts in the hours, 1.5 + 0.5 = 2, but adds no labour to the lessee's amount.
    passo(roz, itemEnergia, {.qtd = 1, .valor = 12.346, .horas = 0.5});
    servicoDaLinha(roz, kCarga, energia, itemEnergia, 2);
    const qint64 crun = visitaDe(QStringLiteral("ROZU7654321"), tipo, entrada, roz);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS_MAQ = 'SP' WHERE CRUN_ID = ?"), {crun});
    frmEstimativas* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("ROZU7654321"));
    preenche(f);
    prompts.responde({true, false, false});   // power supply yes, send no, EDI no
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    // With the supply line in place the notice about a service not registered does not appear, and
    // as the estimate has lines the EDI question does.
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Incluir POWER SUPPLY? "), QStringLiteral("Confirma envio da estimativa ? "),
                                     QStringLiteral("Enviar o EDI da estimativa ? ")}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ?"), {crun}), 2);
    db::Leitor e = db().le(QStringLiteral("SELECT * FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun});
    // The reader stands before the first row, so it has to be advanced once before a column is
    // read. The second call at the end shows that the visit has a single estimate.
    ASSERT_TRUE(e.proxima());
    EXPECT_DOUBLE_EQ(e.numero(QStringLiteral("ESMT_VLR_TOT_PROP")), 75);
    EXPECT_DOUBLE_EQ(e.numero(QStringLiteral("ESMT_VLR_TOT_LESSEE")), 12.35);
    EXPECT_DOUBLE_EQ(e.numero(QStringLiteral("ESMT_QTD_HORAS")), 2);
    EXPECT_DOUBLE_EQ(e.numero(QStringLiteral("ESMT_VLR_TOT_UPG")), 0);
    EXPECT_FALSE(e.proxima());
    // What the screen shows is what is stored.
    EXPECT_EQ(f->lblTotGeral[0]->text(), QStringLiteral("75,00"));
    EXPECT_EQ(f->lblTotGeral[1]->text(), QStringLiteral("12,35"));
}

// Covers the all-or-nothing side of the save: the failure hits its last write, so everything
// written before it has to be rolled back.
TEST_P(TelaEstimativas, AFailureInsideTheSaveLeavesNothingAndSaysSo)
{
    // The line re-sends photos: the last write of the save fails here.
    const qint64 linha = armador(QStringLiteral("FOT"), QStringLiteral("A"), QStringLiteral("ARM_FOTOS = 'T'"));
    const qint64 crun = visitaDe(QStringLiteral("FOTU1234567"), tipoDry, entrada, linha);
    db().execRaw(QStringLiteral("DROP TABLE FOTOS_ENVIOS"));
    frmEstimativas* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("FOTU1234567"));
    preenche(f);
    // No answers are queued, because the save fails before its first question.
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().first().icone, Icone::Erro);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}), 0);
    // The number drawn for the code is given back with the rest, so a failed save leaves no gap in
    // the line's numbering.
    EXPECT_EQ(contador(linha), 10);
    EXPECT_TRUE(valor(QStringLiteral("SELECT CRUN_DT_VIST_TEMPO_REAL FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).isNull());
    EXPECT_TRUE(valor(QStringLiteral("SELECT CARG_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).isNull());
    EXPECT_TRUE(linhasDoLog().isEmpty());
    // The screen must not keep the id of a row that was rolled back, or the next save would try to
    // update it instead of inserting.
    EXPECT_EQ(f->esmtTag(), 0);
}

// The checks come in order: the date, the approved value, the confirmation, then the condition.
// Each case passes the checks before its own, so a single estimate serves them all as long as
// nothing is written.
TEST_P(TelaEstimativas, ApprovalChecksStopBeforeAnythingIsWritten)
{
    const qint64 crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, entrada);
    const qint64 esmt = estimativa(crun, arm, 0);
    // A send date written straight to the row is enough for the screen to offer the approval,
    // without going through a save.
    executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_ENVIADO = ?, ESMT_DT_ORIGINAL = ?, ESMT_DT_REVISAO = ? WHERE ESMT_ID = ?"),
            {entrada, entrada, entrada, esmt});
    // The amounts 60 and 40 add up to the owner's total of 100,00, the limit for the approved
    // value.
    linhaEditor(esmt, crun, {1, servSold, QStringLiteral("O"), {}, 1, 60, 40, QStringLiteral("E")});
    const QString hoje = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
    struct Caso {
        const char* nome;
        QString data, valor, status;
        QString mensagem;
    };
    // 99,99 is one cent under the total and is refused; 100,00 equals it and gets past that check,
    // which lets the last case reach its condition "N".
    const Caso casos[] = {
        {"sem data", QString(), QString(), QStringLiteral("D"), QStringLiteral("Por favor informe uma data de aprovação válida (DD/MM/AAAA) !!!")},
        {"valor abaixo do total", hoje, QStringLiteral("99,99"), QStringLiteral("D"),
         QStringLiteral("Valor aprovado pelo Propríetario não pode ser menor que o valor dos reparos dele  !!")},
        {"condição que não autoriza", hoje, QStringLiteral("100,00"), QStringLiteral("N"),
         QStringLiteral("Este status (N) da estimativa não autoriza o reparo do container! Container sem aprovação")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // In the first round no screen is open yet. Later rounds close the old one so that its
        // boxes do not carry over.
        if (frmEstimativas* antes = tela()) {
            fechaFormulario(antes);
            processa();
        }
        frmEstimativas* f = abre();
        procura(f, QStringLiteral("ABCU1234567"));
        ASSERT_TRUE(f->cmdAprovado->isEnabled());
        EXPECT_EQ(f->lblTotGeral[0]->text(), QStringLiteral("100,00"));
        f->txtCodStatus->setText(k.status);
        digita(f, QStringLiteral("rozDtAprovacao_0"), k.data);
        f->txtVlrAprov[0]->setText(k.valor);
        prompts.limpa();
        // This case alone gets as far as the confirmation, so it alone needs an answer.
        if (k.status == QLatin1String("N"))
            prompts.responde({true});
        clica(f, QStringLiteral("cmdAprovado"));
        processa();
        EXPECT_TRUE(textos().contains(k.mensagem)) << textos().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(valor(QStringLiteral("SELECT ESMT_DT_APROVADO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt}).isNull());
        EXPECT_TRUE(valor(QStringLiteral("SELECT CRUN_AUTREP_EST FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).isNull());
        EXPECT_TRUE(linhasDoLog().isEmpty());
    }

    // No active "G" for an owner's approval: the condition's look-up says so and empties the pair.
    executa(QStringLiteral("UPDATE REPARO_CONDITION SET CONDIT_ATIVO = 0 WHERE CONDIT_CODE = 'G'"));
    fechaFormulario(tela());
    processa();
    frmEstimativas* f = abre();
    procura(f, QStringLiteral("ABCU1234567"));
    digita(f, QStringLiteral("rozDtAprovacao_0"), hoje);
    f->txtVlrAprov[0]->setText(QStringLiteral("100,00"));
    prompts.limpa();
    prompts.responde({true});
    clica(f, QStringLiteral("cmdAprovado"));
    processa();
    // The confirmation comes first and the look-up of "G" after it, so the user has already said
    // yes when the approval stops.
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Confirma aprovação da estimativa ? "), QStringLiteral("Código não cadastrado !")}));
    EXPECT_TRUE(f->txtCodStatus->text().isEmpty());
    EXPECT_FALSE(f->parStatus->temEscolha());
    EXPECT_TRUE(valor(QStringLiteral("SELECT ESMT_DT_APROVADO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt}).isNull());
    EXPECT_TRUE(linhasDoLog().isEmpty());
}

// On a workstation of other separators the totals show in them, and the approval reads them back so:
// an approved value a cent below the owner's total is still refused.
TEST_P(TelaEstimativas, TheTotalsFollowTheWorkstationsSeparatorsAndTheApprovalReadsThemBack)
{
    // Takes over from the fixture's Brazilian locale until the end of the case, and has to stand
    // before the screen is opened, since the load already writes the totals.
    const LocalDaEstacao ingles(QLocale(QLocale::English, QLocale::UnitedStates));
    const qint64 crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, entrada);
    const qint64 esmt = estimativa(crun, arm, 0);
    executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_ENVIADO = ?, ESMT_DT_ORIGINAL = ?, ESMT_DT_REVISAO = ? WHERE ESMT_ID = ?"),
            {entrada, entrada, entrada, esmt});
    // 1000 plus 234.5 gives 1234.50, large enough for both the thousands and the decimal separator
    // to appear.
    linhaEditor(esmt, crun, {1, servSold, QStringLiteral("O"), {}, 1, 1000, 234.5, QStringLiteral("E")});
    frmEstimativas* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("ABCU1234567"));
    ASSERT_TRUE(f->cmdAprovado->isEnabled());
    // The approval reads this label back. Taken with Brazilian separators, "1,234.50" would shrink
    // to about 1.23, and an approved value below the real total would get through.
    EXPECT_EQ(f->lblTotGeral[0]->text(), QStringLiteral("1,234.50"));
    EXPECT_EQ(f->rscmdReparos->index(0, 11).data().toString(), QStringLiteral("1,234.50"));   // the line's "Valor$"
    digita(f, QStringLiteral("rozDtAprovacao_0"), QDate::currentDate().toString(QStringLiteral("ddMMyyyy")));
    f->txtVlrAprov[0]->setText(QStringLiteral("1.234,49"));
    prompts.limpa();
    clica(f, QStringLiteral("cmdAprovado"));
    processa();
    EXPECT_TRUE(textos().contains(QStringLiteral("Valor aprovado pelo Propríetario não pode ser menor que o valor dos reparos dele  !!")))
        << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(valor(QStringLiteral("SELECT ESMT_DT_APROVADO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt}).isNull());
}

// The header's number boxes are read in the workstation's own format; a value the load showed is
// read back as shown, whatever the workstation's separators.
TEST_P(TelaEstimativas, TheHeadersNumberBoxesAreReadInTheWorkstationsFormat)
{
    // "2.500" is in both typed cases on purpose: it is 2500 in the Brazilian format and 2.5 in the
    // English one. The last case types nothing and expects the 20 and 100 that the load put there.
    const struct {
        const char* nome;
        QLocale local;
        const char* hh;        // nullptr: the box as the load filled it
        const char* franquia;
        double hhGuardado, franquiaGuardada;
    } casos[] = {
        {"brasileira", QLocale(QLocale::Portuguese, QLocale::Brazil), "2.500", "1.234,50", 2500, 1234.5},
        {"inglesa", QLocale(QLocale::English, QLocale::UnitedStates), "2.500", "1,234.50", 2.5, 1234.5},
        {"inglesa, como carregado", QLocale(QLocale::English, QLocale::UnitedStates), nullptr, nullptr, 20, 100},
    };
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Lives for one round, so each screen is opened, saved and closed under its own format.
        const LocalDaEstacao estacao(caso.local);
        // Ten characters, NUMU and six digits from 100001 on, to which DigitoCntr adds the check
        // digit. Each round gets a unit of its own, so no earlier estimate changes what is loaded.
        const QString dez = QStringLiteral("NUMU%1").arg(100000 + ++n);
        const QString num = dez + QString::number(DigitoCntr(dez));
        const qint64 crun = visitaDe(num, tipoDry, entrada);
        frmEstimativas* f = abre();
        ASSERT_NE(f, nullptr);
        procura(f, num);
        preenche(f);
        if (caso.hh)
            digita(f, QStringLiteral("txtHH"), QString::fromLatin1(caso.hh));
        if (caso.franquia)
            digita(f, QStringLiteral("txtFranquia"), QString::fromLatin1(caso.franquia));
        prompts.limpa();
        prompts.responde({false});
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(textos(), QStringList{QStringLiteral("Confirma envio da estimativa ? ")});
        db::Leitor l = db().le(QStringLiteral("SELECT ESMT_VLR_HORA, ESMT_FRANQUIA FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun});
        ASSERT_TRUE(l.proxima());
        EXPECT_DOUBLE_EQ(l.numero(QStringLiteral("ESMT_VLR_HORA")), caso.hhGuardado);
        EXPECT_DOUBLE_EQ(l.numero(QStringLiteral("ESMT_FRANQUIA")), caso.franquiaGuardada);
        // Makes sure the close is not refused, so the next round builds a fresh screen under its
        // own format.
        f->booGravar = false;
        fechaFormulario(f);
        processa();
    }
}

// A revision another workstation deleted meanwhile: the approval writes nothing, says nothing more and
// switches itself off.
TEST_P(TelaEstimativas, ApprovingARevisionGoneMeanwhileWritesNothingAndSwitchesTheButtonOff)
{
    const qint64 crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, entrada);
    const qint64 esmt = estimativa(crun, arm, 0);
    executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_ENVIADO = ?, ESMT_DT_ORIGINAL = ?, ESMT_DT_REVISAO = ? WHERE ESMT_ID = ?"),
            {entrada, entrada, entrada, esmt});
    frmEstimativas* f = abre();
    procura(f, QStringLiteral("ABCU1234567"));
    ASSERT_TRUE(f->cmdAprovado->isEnabled());
    // Deleted behind the open screen, which still holds the id and offers the approval.
    executa(QStringLiteral("DELETE FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt});
    digita(f, QStringLiteral("rozDtAprovacao_0"), QDate::currentDate().toString(QStringLiteral("ddMMyyyy")));
    prompts.limpa();
    prompts.responde({true});
    clica(f, QStringLiteral("cmdAprovado"));
    processa();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Confirma aprovação da estimativa ? ")});
    EXPECT_FALSE(f->cmdAprovado->isEnabled());
    // The visit's row still exists and could take the stamp; it must stay empty because the
    // estimate it would refer to is gone.
    EXPECT_TRUE(valor(QStringLiteral("SELECT CRUN_AUTREP_EST FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).isNull());
    EXPECT_TRUE(linhasDoLog().isEmpty());
}

// The data holds several wrong answers next to the right ones: a later gate-out that was not an
// on-hire, an on-hire date in the off-hire document, and blanks around the contract. The checks on
// the screen tell which source wins.
TEST_P(TelaEstimativas, AnOffHireReturnOfALeasingUnitShowsLesseeInsuranceCriteriaAndOnHireDate)
{
    const qint64 leasing = armador(QStringLiteral("LSG"), QStringLiteral("L"));
    const qint64 lessee = armador(QStringLiteral("USR"), QStringLiteral("A"));
    // The insurance belongs to the pair of leasing company and lessee, so it can be shown once
    // both are known from the visit.
    executa(QStringLiteral("INSERT INTO ARMADOR_ASSOCIADO (ARM_ID_PRINC, ARM_ID_SECUND, ARAS_VLR_SEGURO) VALUES (?, ?, 1500.5)"), {leasing, lessee});
    // The unit went out on hire on the 3rd of March, and comes back now.
    const qint64 antes = visitaDe(QStringLiteral("LSGU1234567"), tipoDry, entrada.addDays(-90), leasing, QStringLiteral("T"));
    executa(QStringLiteral("UPDATE CNTR_RUN SET DATA_OUT = ?, ACTVY_ID_OUT = 15 WHERE CRUN_ID = ?"), {QDateTime(QDate(2026, 3, 3), QTime(10, 0)), antes});
    // A later visit that left by another gate-out is no on-hire.
    const qint64 outra = visitaDe(QStringLiteral("LSGU1234567"), tipoDry, entrada.addDays(-60), leasing, QStringLiteral("T"));
    executa(QStringLiteral("UPDATE CNTR_RUN SET DATA_OUT = ?, ACTVY_ID_OUT = 12 WHERE CRUN_ID = ?"), {QDateTime(QDate(2026, 4, 4), QTime(10, 0)), outra});
    // Number, container and depot are copied from the earlier visit, so this is the same unit
    // coming back. This visit is open ("F"), while the two earlier ones are completed, and it
    // names the lessee in LEAS_ID_IN.
    const qint64 crun = insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, CNTR_ID, ARM_ID, LEAS_ID_IN, DEPOT_ID, ACTVY_ID_IN, "
                                              "DATA_IN, CRUN_STATUS) SELECT CRUN_NUMERO, 'F', CNTR_ID, ?, ?, DEPOT_ID, 6, ?, 'WE' FROM CNTR_RUN "
                                              "WHERE CRUN_ID = ? RETURNING CRUN_ID"),
                               {leasing, lessee, entrada, antes});
    // The blanks around CT-77 must not reach the reference box, which is expected to show the bare
    // contract.
    const qint64 off = insere(QStringLiteral("INSERT INTO OFFHIRE (OFFHIRE_DOC, LEAS_ID, OFFHIRE_CONTRATO) VALUES ('OH1', ?, ' CT-77 ') RETURNING OFFHIRE_ID"),
                              {leasing});
    // Carries an on-hire date of its own, 1 January 2025. The screen is expected to show
    // 03/03/2026 instead, the date of the earlier gate-out.
    executa(QStringLiteral("INSERT INTO OFFHIRE_CNTR (OFFHIRE_ID, CNTR_ID, CRUN_ID, OFFCNTR_DTONHIRE, OFFCNTR_CRITERIO) "
                           "SELECT ?, CNTR_ID, CRUN_ID, ?, 'IICL5' FROM CNTR_RUN WHERE CRUN_ID = ?"),
            {off, QDate(2025, 1, 1), crun});
    frmEstimativas* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("LSGU1234567"));
    EXPECT_EQ(f->crunId(), crun);
    EXPECT_EQ(f->lblCliente1->text(), QStringLiteral("Leasing"));
    EXPECT_EQ(f->lblCliente2->text(), QStringLiteral("Lessee"));
    EXPECT_EQ(f->lblClienteSecund->text(), QStringLiteral("LINHA USR"));
    // The label shows the name and its tag carries the id, which the save then writes to
    // ARM_ID_SEC.
    EXPECT_EQ(tagDe(f->lblClienteSecund).toLongLong(), lessee);
    EXPECT_EQ(f->txtSeguro->text(), QStringLiteral("1.500,50"));
    EXPECT_TRUE(f->Frame8->isEnabled());
    EXPECT_EQ(f->rtbCriterio->toPlainText(), QStringLiteral("IICL5"));
    EXPECT_EQ(f->rozDtOnHire->text(), QStringLiteral("03/03/2026"));
    EXPECT_EQ(f->txtReferencia->text(), QStringLiteral("CT-77"));

    // A send refused for a leasing unit asks whether it waits for an auditor.
    preenche(f);
    prompts.responde({false, true});
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Confirma envio da estimativa ? "),
                                     QStringLiteral("O container esta aguardando auditoria para a vistoria ? ")}));
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_AG_AUDITOR FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT ARM_ID_SEC FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}).toLongLong(), lessee);
    // Shown as 1.500,50 and stored as 1500.5: the value survives the way through the workstation's
    // format.
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ESMT_VLR_SEGURO FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}).toDouble(), 1500.5);
    EXPECT_TRUE(f->chkAuditor->isChecked());
}

// The visit's status has no name to go with it, so the header cannot be completed. The screen must
// tell so once and stay as it was before the search: finder open, no names, no container id.
TEST_P(TelaEstimativas, AVisitWhoseHeaderCannotBeReadIsNotLoaded)
{
    const qint64 crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, entrada);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = 'ZZ' WHERE CRUN_ID = ?"), {crun});
    frmEstimativas* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("ABCU1234567"));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_TRUE(f->cboContainer->isEnabled());
    EXPECT_TRUE(f->lblClientePrinc->text().isEmpty());
    EXPECT_EQ(f->lngCntr_Id, 0);
}

// Works on one loaded visit throughout, without a save. The date rule is tried from the focus
// moves, as the check runs when the box is left and not while the date changes.
TEST_P(TelaEstimativas, HeaderRulesSurveyDateSurveyorGradeAndNovoWithUnsavedLines)
{
    visitaDe(QStringLiteral("ABCU1234567"), tipoDry, entrada);
    executa(QStringLiteral("INSERT INTO GRADE (GRA_CODE, GRA_NOME) VALUES ('A1', 'PRIMEIRA')"));
    frmEstimativas* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("ABCU1234567"));

    // dias is counted from the entry day: 0 is the entry day itself and still allowed, -1 lies
    // before it and is refused.
    struct Caso {
        int dias;
        bool valida;
    };
    // The valid date after the refused one shows that cmdGravar comes back on, not merely that it
    // goes off.
    for (const Caso& k : {Caso{0, true}, Caso{-1, false}, Caso{1, true}}) {
        SCOPED_TRACE(k.dias);
        prompts.limpa();
        foca(f, QStringLiteral("dtpDtEstimat"));
        f->dtpDtEstimat->setDate(entrada.date().addDays(k.dias));
        foca(f, QStringLiteral("txtReferencia"));
        processa();
        EXPECT_EQ(textos(), k.valida ? QStringList() : QStringList{QStringLiteral("Data invalida da Vistoria !")});
        EXPECT_EQ(f->cmdGravar->isEnabled(), k.valida);
    }

    prompts.limpa();
    digita(f, QStringLiteral("txtVistoriado"), QStringLiteral("INATIVO"));
    foca(f, QStringLiteral("txtReferencia"));
    processa();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Código não cadastrado !")});
    // A code that is not accepted is removed from the box, so it cannot be saved later by mistake.
    EXPECT_TRUE(f->txtVistoriado->text().isEmpty());

    digita(f, QStringLiteral("txtCodGrade"), QStringLiteral("A1"));
    foca(f, QStringLiteral("txtReferencia"));
    processa();
    EXPECT_EQ(f->txtGrade->text(), QStringLiteral("A1"));

    prompts.limpa();
    // Set by hand to stand for unsaved lines, since this case does not write any.
    f->booGravar = true;
    clica(f, QStringLiteral("cmdNovo"));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().first().texto, QStringLiteral("Você precisa gravar os dados antes de fechar a estimativa!!"));
    EXPECT_EQ(prompts.mensagens().first().titulo, QStringLiteral("Imoprtante !"));
    // The refusal keeps the visit loaded, so the finder stays locked. Once the flag is cleared,
    // the same click empties the screen and opens the finder.
    EXPECT_FALSE(f->cboContainer->isEnabled());
    f->booGravar = false;
    clica(f, QStringLiteral("cmdNovo"));
    EXPECT_TRUE(f->cboContainer->isEnabled());
    EXPECT_TRUE(f->lblCliente1->text().isEmpty());
}

// Instantiates the parameterised cases above; a TEST_P that is not instantiated does not run. The
// parameter is the database engine, which GetParam returns where a case depends on it.
QV_NOS_DOIS_BANCOS(TelaEstimativas);

}  // namespace
