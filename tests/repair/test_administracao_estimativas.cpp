// The estimate administration screens driven offscreen: deleting a visit's estimate, cancelling an
// approval, reprocessing the EDI with a new number, the batch authorisation, the real-time list with its
// export, and the single and batch estimate prints.

#include "OficinaDeTeste.h"

#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "platform/report/ControleRelatorio.h"
#include "platform/report/Definicao.h"
#include "platform/report/JanelaRelatorio.h"
#include "shell/Relatorio.h"
#include "platform/workbook/LeituraPlanilha.h"
#include "repair/dados/AdministracaoEstimativa.h"
#include "repair/frmCancAprovacao.h"
#include "repair/frmCancelOficina.h"
#include "repair/frmEntSaiOfic.h"
#include "repair/frmEstTempoReal.h"
#include "repair/frmEstimativas.h"
#include "repair/frmExcEstima.h"
#include "repair/frmImpEstima.h"
#include "repair/frmImpEstimaLote.h"
#include "repair/frmRelAutorLote.h"
#include "repair/frmReproEstimativa.h"
#include "support/ImpressaoDeTeste.h"
#include "support/OutraEstacao.h"
#include "support/Relatorios.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QGroupBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

class AdmEstimativas : public MundoOficina {
protected:
    // Types into a box and then moves the focus to another widget, because the screens look the
    // number up when the box is left and not while it is typed. proximo must name a widget of the
    // same form that can take the focus.
    void procura(QWidget* f, const QString& caixa, const QString& num, const QString& proximo)
    {
        digita(f, caixa, num);
        foca(f, proximo);
        processa();
    }
    // Files one EDI row for a revision, with the same moment in both date columns. A test that
    // needs a newest row has to pass different moments.
    void ediDe(qint64 crun, qint64 esmt, int rev, const QString& arquivo, const QDateTime& quando)
    {
        executa(QStringLiteral("INSERT INTO EST_EDI (CRUN_ID, ESMT_ID, REVISAO, ARQUIVO, DATA, DATA_ATUAL) VALUES (?, ?, ?, ?, ?, ?)"),
                {crun, esmt, rev, arquivo, quando, quando});
    }
    int contaDe(const QString& tabela, qint64 crun) const
    {
        // The table name is put into the text because SQL parameters can stand for values only,
        // not for names. The visit id is still bound.
        return conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CRUN_ID = ?").arg(tabela), {crun});
    }
};

// ---- deleting a visit's estimate ----------------------------------------------------------------

TEST_P(AdmEstimativas, DeletionRemovesEveryRevisionLineAndEdiRowAndResetsTheVisitInOneTransaction)
{
    // A cargo other than 1, so that the deletion's return of CARG_ID to 1 can be seen.
    executa(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES (7, 'QM', 'QUIMICOS', 'T')"));
    const QString num = numero(QStringLiteral("EXCU123456"));
    const qint64 crun = visitaNoStatus(num, QStringLiteral("AR"));
    const QDateTime t = entrada.addSecs(3600);
    // Fills the columns the deletion must empty, as a null that was null before would prove
    // nothing. CRUN_STATUS_MAQ is set as well, but for the opposite reason: it has to come out
    // unchanged.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CARG_ID = 7, CRUN_STATUS_MAQ = 'EM', CRUN_DT_VISTORIA = ?, CRUN_DATAOK = ?, CRUN_OFIC_EST_IN = ?, "
                           "CRUN_OFIC_EST_OUT = ?, CRUN_WORKORDER = 'WO', DATA_EST_ATUA = ? WHERE CRUN_ID = ?"),
            {t, t, t, t, t, crun});
    // Three revisions with five lines and one EDI row each, so deleting just the newest revision
    // would leave rows behind. The lines cover the different responsible parties and one line with
    // status X, which the totals on the screen must sort out.
    for (int r = 0; r < 3; ++r) {
        const qint64 e = revisao(crun, r, t.addSecs(r * 60), r == 2 ? 1 : 0);
        item(e, crun, 1, {.responsavel = QStringLiteral("O")});
        item(e, crun, 2, {.responsavel = QStringLiteral("S"), .horas = 2, .hh = 20, .material = 1});
        item(e, crun, 3, {.responsavel = QStringLiteral("U")});
        item(e, crun, 4, {.responsavel = QStringLiteral("T")});
        item(e, crun, 5, {.responsavel = QStringLiteral("O"), .status = QStringLiteral("X")});
        ediDe(crun, e, r, QStringLiteral("EDI%1.TXT").arg(r), t);
    }
    // A second visit with one row in each table, the witness that the deletion filters by visit.
    const QString outro = numero(QStringLiteral("OUTU123456"));
    const qint64 crunOutro = visitaNoStatus(outro, QStringLiteral("AR"));
    const qint64 eOutro = revisao(crunOutro, 0, t);
    item(eOutro, crunOutro, 1, {});
    ediDe(crunOutro, eOutro, 0, QStringLiteral("OUT.TXT"), t);

    auto* f = abre<frmExcEstima>("mnuExcEst", "frmExcEstima");
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("txtCntr"), num, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // Only the newest revision is on the screen. In the totals below, the S line is worth 20 of
    // labour plus 1 of material, and 36 less that 21 leaves 15 for the default O line, the same 15
    // the U line gives the lessor. Adding up all three revisions would give 108 for the owner.
    EXPECT_EQ(f->lblRevisao->text(), QStringLiteral("2"));
    EXPECT_EQ(f->totDono.geral->text(), QStringLiteral("36,00"));   // "O" and "S"; "T" and "X" nowhere
    EXPECT_EQ(f->totLessor.geral->text(), QStringLiteral("15,00"));
    EXPECT_EQ(f->totGeral.horas->text(), QStringLiteral("4,00"));

    // Yes to "cancel the deletion" changes nothing.
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExcluir"));
    processa();
    EXPECT_EQ(contaDe(QStringLiteral("ESTIMATIVAS"), crun), 3);

    prompts.limpa();
    // The question is whether to cancel the deletion, so No is the answer that carries it out.
    prompts.responde({false});
    clica(f, QStringLiteral("cmdExcluir"));
    processa();
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral(" AVISO ! O Container ( ") + num +
                                                 QStringLiteral(" ) voltara ao status aguardando vistoria, após confirmação !"),
                                             QStringLiteral(" Deseja cancelar a Exclusão ? ")}));
    // The visit's rows are gone from the three tables, while the other visit keeps its single row
    // in each.
    for (const char* tabela : {"ESTIMATIVAS", "ITENS_ESTIMATIVA", "EST_EDI"}) {
        EXPECT_EQ(contaDe(QString::fromLatin1(tabela), crun), 0) << tabela;
        EXPECT_EQ(contaDe(QString::fromLatin1(tabela), crunOutro), 1) << tabela;
    }
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), QStringLiteral("WS"));
    EXPECT_EQ(coluna(QStringLiteral("CARG_ID"), crun).toLongLong(), 1);
    for (const char* col : {"DATA_EST_ATUA", "CRUN_DT_VISTORIA", "CRUN_DATAOK", "CRUN_OFIC_EST_IN", "CRUN_OFIC_EST_OUT", "CRUN_WORKORDER"})
        EXPECT_TRUE(coluna(QString::fromLatin1(col), crun).isNull()) << col;
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS_MAQ"), crun).toString(), QStringLiteral("EM"));
    // This date is not among those emptied: the visit goes back to awaiting inspection with
    // CRUN_AUTREP_EST still filled.
    EXPECT_FALSE(coluna(QStringLiteral("CRUN_AUTREP_EST"), crun).isNull());
    // One log row stands for the whole deletion, although it removed three revisions and fifteen
    // lines.
    EXPECT_EQ(linhasDoLog(), QStringList{num + QStringLiteral("|Estimativa - Talvik|Exclusao|EVA|Exclusao")});
    EXPECT_TRUE(f->txtCntr->text().isEmpty());

    // Right after, with the box emptied, nothing is held any more.
    prompts.limpa();
    clica(f, QStringLiteral("cmdExcluir"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o numero do Container !")});
}

TEST_P(AdmEstimativas, ADeletionThatFailsBeforeItsCommitWritesNothing)
{
    const QString num = numero(QStringLiteral("FALU123456"));
    const qint64 crun = visitaNoStatus(num, QStringLiteral("AR"));
    const qint64 e = revisao(crun, 0, entrada.addSecs(3600));
    item(e, crun, 1, {});
    ediDe(crun, e, 0, QStringLiteral("A.TXT"), entrada);
    // The log row is the last write: without its table the whole deletion must roll back.
    db().execRaw(QStringLiteral("ALTER TABLE LOGS_TALVIK RENAME TO LOGS_TALVIK_FORA"));
    // Called directly and not through the screen, so that the exception itself reaches the test.
    EXPECT_ANY_THROW(dados::excluiEstimativaDaVisita(db(), crun, num, QStringLiteral("EVA")));
    // The rename was made before the deletion's transaction began, so its rollback does not bring
    // the table back. It has to be renamed by hand.
    db().execRaw(QStringLiteral("ALTER TABLE LOGS_TALVIK_FORA RENAME TO LOGS_TALVIK"));
    EXPECT_EQ(contaDe(QStringLiteral("ESTIMATIVAS"), crun), 1);
    EXPECT_EQ(contaDe(QStringLiteral("ITENS_ESTIMATIVA"), crun), 1);
    EXPECT_EQ(contaDe(QStringLiteral("EST_EDI"), crun), 1);
    // A deletion that had kept its update of the visit would leave WS here.
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), QStringLiteral("AR"));
}

TEST_P(AdmEstimativas, AfterALookUpThatFindsNothingTheDeletionTouchesNoVisit)
{
    const QString num = numero(QStringLiteral("ACHU123456"));
    const qint64 crun = visitaNoStatus(num, QStringLiteral("AR"));
    revisao(crun, 0, entrada.addSecs(3600));
    auto* f = abre<frmExcEstima>("mnuExcEst", "frmExcEstima");
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("txtCntr"), num, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(f->visitaGuardada(), crun);
    const QString semVisita = numero(QStringLiteral("NADU123456"));
    // The second look-up has to drop the visit held from the first. Otherwise the box would show
    // one number while the button acted on another visit.
    procura(f, QStringLiteral("txtCntr"), semVisita, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já Saiu do Terminal !")});
    EXPECT_EQ(f->visitaGuardada(), 0);
    EXPECT_TRUE(f->lblTpCntr->text().isEmpty());
    // No is the answer that lets a deletion through. If the form still held the first visit, its
    // estimate would go now and the counts below would show it.
    prompts.responde({false});
    clica(f, QStringLiteral("cmdExcluir"));
    processa();
    EXPECT_EQ(contaDe(QStringLiteral("ESTIMATIVAS"), crun), 1);
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), QStringLiteral("AR"));
    EXPECT_TRUE(linhasDoLog().isEmpty());
}

// The box is upper-cased and trimmed and tested as it then stands: an apostrophe in it is a wrong
// number and stays in the box.
TEST_P(AdmEstimativas, TheDeletionsLookUpTestsTheTrimmedBoxWithItsApostrophes)
{
    const QString num = numero(QStringLiteral("APOU123456"));
    const qint64 crun = visitaNoStatus(num, QStringLiteral("AR"));
    auto* f = abre<frmExcEstima>("mnuExcEst", "frmExcEstima");
    ASSERT_NE(f, nullptr);
    // Four lower-case letters, an apostrophe and six digits without the check digit, as in
    // apou'123456. That makes exactly 11 characters, so the length alone does not give the text
    // away.
    const QString comApostrofo = num.left(4).toLower() + QLatin1Char('\'') + num.mid(4, 6);
    procura(f, QStringLiteral("txtCntr"), comApostrofo, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Número errado !")});
    EXPECT_EQ(f->txtCntr->text(), comApostrofo.toUpper());
    EXPECT_EQ(f->visitaGuardada(), 0);
    prompts.limpa();
    // The same number in lower case but without the apostrophe finds the visit, which shows that
    // the case was not the reason for the refusal above.
    procura(f, QStringLiteral("txtCntr"), num.toLower(), QStringLiteral("cmdExcluir"));
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(u'|').toStdString();
    EXPECT_EQ(f->txtCntr->text(), num);
    EXPECT_EQ(f->visitaGuardada(), crun);
}

// What the deletion's look-up answers by the text left in the box: only blanks are an empty number that
// no visit has; a length other than 11 skips the check digit; an "HLCU" number takes the table form.
TEST_P(AdmEstimativas, TheDeletionsLookUpTestsTheCheckDigitOnlyWhereTheNumberAsksForIt)
{
    QString hlcu;
    // Searches for a serial whose table digit differs from the calculated one. Where the two
    // agree, the number would pass under either rule and the case would not show which of them was
    // applied.
    for (int serial = 100000; hlcu.isEmpty(); ++serial) {
        const QString dez = QStringLiteral("HLCU%1").arg(serial);
        if (DigitoCntrTabela(dez) != QString::number(DigitoCntr(dez)))
            hlcu = dez + DigitoCntrTabela(dez);
    }
    const QString dez = QStringLiteral("DEZU123456");
    // A valid number of 11 characters with a 9 after it. Cut to 11 it would be well formed, so the
    // test also notices if the box shortens it.
    const QString doze = numero(QStringLiteral("DOZU123456")) + QLatin1Char('9');
    // One more than the right digit, modulo 10, is still a single digit and differs from the right
    // one: 3 becomes 4 and 9 becomes 0.
    const QString errado = QStringLiteral("ERRU123456") + QString::number((DigitoCntr(QStringLiteral("ERRU123456")) + 1) % 10);
    // No visit can bear a number of 12 characters: its look-up goes without the digit test to the search.
    for (const QString& n : {hlcu, dez, errado})
        visitaNoStatus(n, QStringLiteral("AR"));
    // Each row gives the typed text, what the box then holds, the messages and whether a visit is
    // held. The number with the wrong digit does have a visit in the database, so its refusal
    // comes from the digit test and not from an empty search. The ten-character number is found
    // although it has no check digit.
    const struct {
        QString digitado, caixa;
        QStringList avisos;
        bool achada;
    } casos[] = {
        {QStringLiteral("   "), QString(), {QStringLiteral("Container já Saiu do Terminal !")}, false},
        {dez, dez, {}, true},
        {doze, doze, {QStringLiteral("Container já Saiu do Terminal !")}, false},
        {hlcu, hlcu, {}, true},
        {errado, errado, {QStringLiteral("Digito errado !")}, false},
    };
    auto* f = abre<frmExcEstima>("mnuExcEst", "frmExcEstima");
    ASSERT_NE(f, nullptr);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        prompts.limpa();
        procura(f, QStringLiteral("txtCntr"), c.digitado, QStringLiteral("cmdExcluir"));
        EXPECT_EQ(prompts.textos(), c.avisos);
        EXPECT_EQ(f->txtCntr->text(), c.caixa);
        // Zero means that no visit is held, so the comparison turns the id into found or not
        // found.
        EXPECT_EQ(f->visitaGuardada() != 0, c.achada);
    }
}

// The deletion and the reprocessing take a number of any length into the box (their look-ups judge
// it); the workshop entry/exit and the passage's cancellation hold 11 characters.
TEST_P(AdmEstimativas, TheWorkshopNumberBoxHoldsElevenCharactersOnlyOnTheScreensThatLimitIt)
{
    const QString doze = numero(QStringLiteral("DOZU123456")) + QLatin1Char('9');
    // The screens are opened through functions returning their common base, so one loop can treat
    // all four alike. Each is opened only when its turn comes. The expected text is the full
    // twelve characters, or the first eleven where the box has a limit.
    const struct {
        std::function<FormOficina*()> abreTela;
        QString caixa;
    } casos[] = {
        {[this] { return abre<frmExcEstima>("mnuExcEst", "frmExcEstima"); }, doze},
        {[this] { return abre<frmReproEstimativa>("mnuRepEstEdi", "frmReproEstimativa"); }, doze},
        {[this] { return abre<frmEntSaiOfic>("mnuEntOfiEst", "frmEntSaiOfic"); }, doze.left(11)},
        {[this] { return abre<frmCancelOficina>("mnuCanOfic", "frmCancelOficina"); }, doze.left(11)},
    };
    for (const auto& c : casos) {
        FormOficina* f = c.abreTela();
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(f->objectName().toStdString());
        digita(f, QStringLiteral("txtCntr"), doze);
        EXPECT_EQ(f->txtCntr->text(), c.caixa);
    }
}

// A line filed on the revision under another unit's visit: the reprocessing lists only the looked-up
// visit's lines, the deletion every line of the revision.
TEST_P(AdmEstimativas, OnlyTheReprocessingLeavesOutARevisionsLineOfAnotherVisit)
{
    const QString num = numero(QStringLiteral("LINU123456"));
    const qint64 crun = visitaNoStatus(num, QStringLiteral("AE"));
    const qint64 outra = visitaNoStatus(numero(QStringLiteral("OUTU123456")), QStringLiteral("AE"));
    const qint64 e = revisao(crun, 0, entrada);
    item(e, crun, 1, {});
    // This line belongs to the revision by ESMT_ID but to the other unit by CRUN_ID. A query on
    // the estimate alone finds it, one that also asks for the visit does not.
    item(e, outra, 2, {});
    // Same revision and same number on both screens, but one line expected on the first and two on
    // the second.
    const struct {
        std::function<FormOficina*()> abreTela;
        int linhas;
    } casos[] = {
        {[this] { return abre<frmReproEstimativa>("mnuRepEstEdi", "frmReproEstimativa"); }, 1},
        {[this] { return abre<frmExcEstima>("mnuExcEst", "frmExcEstima"); }, 2},
    };
    for (const auto& c : casos) {
        FormOficina* f = c.abreTela();
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(f->objectName().toStdString());
        procura(f, QStringLiteral("txtCntr"), num, QStringLiteral("grdAvarias"));
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(f->grdAvarias->model()->rowCount(), c.linhas);
    }
}

// ---- cancelling an approval ---------------------------------------------------------------------

TEST_P(AdmEstimativas, CancellingAnApprovalEmptiesBothAndMovesTheStatusesBack)
{
    // Which approval date counts depends on the type of the line. For type A it is the owner's
    // date. For type L it is the lessee's, so an owner's date alone leaves the button disabled.
    struct Caso {
        const char* nome;
        QString tipoLinha;
        bool dataDono, dataLessee;
        bool habilitado;
    };
    const QList<Caso> casos{
        {"owner approval", QStringLiteral("A"), true, false, true},
        {"owner without date", QStringLiteral("A"), false, false, false},
        {"lessor with owner date only", QStringLiteral("L"), true, false, false},
        {"lessor with lessee date only", QStringLiteral("L"), false, true, true},
    };
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Uses n before the next statement raises it, so the line and the unit of one case carry
        // the same figure.
        const qint64 linha = armador(QStringLiteral("C%1").arg(n), k.tipoLinha);
        const QString num = numero(QStringLiteral("CAPU12345%1").arg(n++));
        const qint64 crun = visitaNoStatus(num, QStringLiteral("AE"), 0, linha);
        const QDateTime t = entrada.addSecs(7200);
        // Sets the machinery status and two dates that the cancellation must change, so that the
        // checks afterwards have something to find.
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS_MAQ = 'EM', CRUN_OFIC_EST_IN = ?, CRUN_AUTREP_MAQ = ? WHERE CRUN_ID = ?"), {t, t, crun});
        const qint64 e = revisao(crun, 0, t, 1);
        // Writes the approver, document and value of both parties in each case, and only the dates
        // follow the case. A date left out is bound as a null that still carries the date type.
        // Status G and CONDIT_ID 1 are what the cancellation later turns into D and 5.
        executa(QStringLiteral("UPDATE ESTIMATIVAS SET USUA_ID = 50, ESMT_DT_ENVIADO = ?, ESMT_DT_APROVADO = ?, ESMT_DT_APROV_LESSEE = ?, "
                               "ESMT_APROV_POR = 'JOAO', ESMT_DOC_APROV = 'DOC1', ESMT_VLR_APROV = 150, ESMT_APROV_POR_LESSEE = 'ANA', "
                               "ESMT_DOC_APROV_LESSEE = 'DOC2', ESMT_VLR_APROV_LESSEE = 80, ESMT_STATUS = 'G', CONDIT_ID = 1 WHERE ESMT_ID = ?"),
                {t, k.dataDono ? QVariant(t) : QVariant(QMetaType::fromType<QDateTime>()),
                 k.dataLessee ? QVariant(t) : QVariant(QMetaType::fromType<QDateTime>()), e});
        auto* f = abre<frmCancAprovacao>("mnuCancAuto", "frmCancAprovacao");
        ASSERT_NE(f, nullptr);
        prompts.limpa();
        // Types the number with a space and a dash in it, four characters, three and four. The
        // finder must see through them, and the box must then show the form that FormataNumeroCntr
        // gives.
        procura(f, QStringLiteral("cboContainer"), num.left(4) + QStringLiteral(" ") + num.mid(4, 3) + QStringLiteral("-") + num.mid(7),
                QStringLiteral("cmdLimpar"));
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(f->cboContainer->currentText(), dados::FormataNumeroCntr(num));
        EXPECT_EQ(f->estimativaGuardada(), e);
        EXPECT_EQ(f->cmdCancelar->isEnabled(), k.habilitado);
        // isVisibleTo asks whether the frame would show if the form did, so the answer does not
        // depend on a window on the screen. The lessee's frame appears for a line of type L only.
        EXPECT_EQ(f->fraAprov[1]->isVisibleTo(f), k.tipoLinha == QLatin1String("L"));
        // With the button disabled there is nothing to press, so the other cases end with the
        // check of its state.
        if (k.habilitado) {
            prompts.responde({true});
            clica(f, QStringLiteral("cmdCancelar"));
            processa();
            EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Confirma cancelamento da aprovação da estimativa ? ")});
            EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), QStringLiteral("AR"));
            EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS_MAQ"), crun).toString(), QStringLiteral("AM"));
            for (const char* col : {"CRUN_OFIC_EST_IN", "CRUN_AUTREP_EST", "CRUN_AUTREP_MAQ"})
                EXPECT_TRUE(coluna(QString::fromLatin1(col), crun).isNull()) << col;
            // Both parties' columns must be empty, whichever of them had given the approval that
            // was cancelled.
            for (const char* col : {"ESMT_DT_APROVADO", "ESMT_DT_APROV_LESSEE", "ESMT_APROV_POR", "ESMT_DOC_APROV", "ESMT_VLR_APROV",
                                    "ESMT_APROV_POR_LESSEE", "ESMT_DOC_APROV_LESSEE", "ESMT_VLR_APROV_LESSEE"})
                EXPECT_TRUE(valor(QStringLiteral("SELECT %1 FROM ESTIMATIVAS WHERE ESMT_ID = ?").arg(QString::fromLatin1(col)), {e}).isNull()) << col;
            // Status and condition joined into one text: G and 1 have become D and 5.
            EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_STATUS || CONDIT_ID FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {e}).toString(), QStringLiteral("D5"));
            // The log grows from case to case, so only its last row belongs to this one.
            EXPECT_EQ(linhasDoLog().last(), num + QStringLiteral("|Estimativa - Talvik|Alteracao|EVA|C.Aprovado"));
            EXPECT_EQ(f->estimativaGuardada(), 0);
        }
        // Closes the screen so that the next case opens it anew, without the number and the button
        // state of this one.
        clica(f, QStringLiteral("cmdSair"));
        processa();
    }
}

// A search that finds nothing: the approval cancellation's finder leaves the focus where the user sent
// it, the estimate screen's takes it back into the box; several found: both take it back.
TEST_P(AdmEstimativas, AFinderWithoutMatchMovesTheFocusBackOnlyWhereItsPartSaysSo)
{
    // Two numbers that begin alike, so that FOCU matches more than one while ZZZZ matches none.
    for (const char* dez : {"FOCU100000", "FOCU100001"})
        revisao(visitaNoStatus(numero(QString::fromLatin1(dez)), QStringLiteral("AE")), 0, entrada, 1);
    // The keyboard focus of an editable combo box can sit on its inner edit field, so a focused
    // descendant counts as the box itself.
    auto naCaixa = [](QComboBox* c) {
        QWidget* w = QApplication::focusWidget();
        return w && (w == c || c->isAncestorOf(w));
    };
    struct Caso {
        const char* digitado;
        bool volta;
    };
    auto* f = abre<frmCancAprovacao>("mnuCancAuto", "frmCancAprovacao");
    ASSERT_NE(f, nullptr);
    for (const Caso& k : {Caso{"ZZZZ", false}, Caso{"FOCU", true}}) {
        SCOPED_TRACE(k.digitado);
        prompts.limpa();
        procura(f, QStringLiteral("cboContainer"), QString::fromLatin1(k.digitado), QStringLiteral("cmdLimpar"));
        // A search with several matches may leave the list open. It is closed first, so that the
        // focus is judged on the box.
        f->cboContainer->hidePopup();
        EXPECT_TRUE(prompts.textos().isEmpty());
        EXPECT_EQ(naCaixa(f->cboContainer), k.volta);
        clica(f, QStringLiteral("cmdLimpar"));
        processa();
    }
    clica(f, QStringLiteral("cmdSair"));
    processa();

    // The estimate screen gets the same search without a match, and here the opposite outcome is
    // expected.
    principal->escolhe(QStringLiteral("mnuEstima"));
    processa();
    auto* est = qobject_cast<frmEstimativas*>(principal->formularioAberto(QStringLiteral("frmEstimativas")));
    ASSERT_NE(est, nullptr);
    procura(est, QStringLiteral("cboContainer"), QStringLiteral("ZZZZ"), QStringLiteral("txtCSC"));
    est->cboContainer->hidePopup();
    EXPECT_TRUE(naCaixa(est->cboContainer));
}

TEST_P(AdmEstimativas, TheCancellationMovesOnlyAwaitingStatusesBackAndKeepsEveryOther)
{
    struct Caso {
        const char* estrutura;
        QVariant maquinario;
        const char* estruturaDepois;
        QVariant maquinarioDepois;
        bool oficinaEsvaziada;
    };
    // A null that carries the string type, for a visit without a machinery status. It must still
    // be null afterwards and not become an empty text.
    const QVariant nulo(QMetaType::fromType<QString>());
    // The two statuses move independently of each other: structure from AE to AR, machinery from
    // EM to AM, and other values stay. The workshop dates follow the structure alone. With OK and
    // EM, the machinery goes back to AM but both dates are kept.
    const Caso casos[] = {
        {"AE", QStringLiteral("EM"), "AR", QStringLiteral("AM"), true},
        {"AE", QStringLiteral("AM"), "AR", QStringLiteral("AM"), true},
        {"AE", QStringLiteral("PO"), "AR", QStringLiteral("PO"), true},
        {"AE", nulo, "AR", nulo, true},
        {"OK", QStringLiteral("EM"), "OK", QStringLiteral("AM"), false},
        {"WE", QStringLiteral("PS"), "WE", QStringLiteral("PS"), false},
    };
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.estrutura) + "/" + k.maquinario.toString().toStdString());
        const QString num = numero(QStringLiteral("MAQU12345%1").arg(n++));
        const qint64 crun = visitaNoStatus(num, QString::fromLatin1(k.estrutura));
        const QDateTime t = entrada.addSecs(7200);
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS_MAQ = ?, CRUN_OFIC_EST_IN = ?, CRUN_OFIC_EST_OUT = ?, CRUN_AUTREP_MAQ = ? WHERE CRUN_ID = ?"),
                {k.maquinario, t, t, t, crun});
        const qint64 e = revisao(crun, 0, t, 1);
        EXPECT_TRUE(dados::cancelaAprovacaoEstimativa(db(), e, crun, num, QStringLiteral("EVA")));
        EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), QString::fromLatin1(k.estruturaDepois));
        // Compared as null and as text, since a null and an empty string give the same text and
        // the second check alone could not tell them apart.
        EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS_MAQ"), crun).isNull(), k.maquinarioDepois.isNull());
        EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS_MAQ"), crun).toString(), k.maquinarioDepois.toString());
        EXPECT_EQ(coluna(QStringLiteral("CRUN_OFIC_EST_IN"), crun).isNull(), k.oficinaEsvaziada);
        EXPECT_EQ(coluna(QStringLiteral("CRUN_OFIC_EST_OUT"), crun).isNull(), k.oficinaEsvaziada);
        // The two authorisation dates are emptied in each case, even where neither status moved.
        EXPECT_TRUE(coluna(QStringLiteral("CRUN_AUTREP_EST"), crun).isNull());
        EXPECT_TRUE(coluna(QStringLiteral("CRUN_AUTREP_MAQ"), crun).isNull());
    }
    // A visit gone meanwhile: refused, and the estimate keeps its approval.
    const QString num = numero(QStringLiteral("SUMU123456"));
    const qint64 crun = visitaNoStatus(num, QStringLiteral("AE"));
    const qint64 e = revisao(crun, 0, entrada, 1);
    executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DOC_APROV = 'DOC1', ESMT_STATUS = 'G' WHERE ESMT_ID = ?"), {e});
    const qint64 outra = visitaNoStatus(numero(QStringLiteral("SUMU123457")), QStringLiteral("AE"));
    // Moves the estimate to another visit first, so that it outlives the deletion of the one it
    // was made for. Its approval can then still be read after the refusal.
    executa(QStringLiteral("UPDATE ESTIMATIVAS SET CRUN_ID = ? WHERE ESMT_ID = ?"), {outra, e});
    executa(QStringLiteral("DELETE FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun});
    // The cases above have written log rows of their own, so the refusal is checked against the
    // present size and not against zero.
    const int logs = linhasDoLog().size();
    // The cancellation is still called with the id of the deleted visit. It must throw Recusa, and
    // the estimate's document and status must come out as they went in.
    EXPECT_THROW(dados::cancelaAprovacaoEstimativa(db(), e, crun, num, QStringLiteral("EVA")), Recusa);
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_DOC_APROV || ESMT_STATUS FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {e}).toString(), QStringLiteral("DOC1G"));
    EXPECT_EQ(linhasDoLog().size(), logs);
}

// ---- EDI reprocessing ---------------------------------------------------------------------------

TEST_P(AdmEstimativas, ReprocessingWithANewNumberStampsRenumbersAndQueuesThePhotos)
{
    // The counter is set to 123, so the next number is 124 and the code ends in 00124. ARM_FOTOS
    // is switched on because the test also expects DATA_FOTO_ATUA to be stamped on the visit.
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_FOTOS = 'T', ARM_SEQ_EST = 123 WHERE ARM_ID = ?"), {arm});
    const QString num = numero(QStringLiteral("REPU123456"));
    const qint64 crun = visitaNoStatus(num, QStringLiteral("AE"));
    const QDateTime t = entrada.addSecs(3600);
    const qint64 e0 = revisao(crun, 0, t, 0);
    const qint64 e1 = revisao(crun, 1, t.addSecs(60));
    item(e1, crun, 1, {});
    // One EDI row for revision 0 and two for revision 1, a minute apart. This lets the test see
    // which file the screen names and which rows the reprocessing removes.
    ediDe(crun, e0, 0, QStringLiteral("R0.TXT"), t);
    ediDe(crun, e1, 1, QStringLiteral("R1A.TXT"), t);
    ediDe(crun, e1, 1, QStringLiteral("R1B.TXT"), t.addSecs(60));
    // A null quantity or labour cost shows an empty cell ("Qts", "Lab.Cost.").
    executa(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_QUANT = NULL, ITES_VLR_TOT_HORAS = NULL WHERE ESMT_ID = ?"), {e1});
    auto* f = abre<frmReproEstimativa>("mnuRepEstEdi", "frmReproEstimativa");
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("txtCntr"), num, QStringLiteral("cmdProcessar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(f->cboRevisao->count(), 2);
    {
        const QAbstractItemModel* m = f->findChild<QTableView*>(QStringLiteral("grdAvarias"))->model();
        ASSERT_EQ(m->rowCount(), 1);
        // Columns 6 and 10 are the two cells whose values were set to null. Column 7 is checked
        // next as the counterpart, a cell that still has a value and must show it.
        for (int c : {6, 10})
            EXPECT_TRUE(m->index(0, c).data().toString().isEmpty()) << c;
        EXPECT_FALSE(m->index(0, 7).data().toString().isEmpty());
    }
    // Of the two files of revision 1 the later one is shown, with its moment, its name and the
    // revision.
    EXPECT_EQ(f->txtEdiProcessadoEst->text(), t.addSecs(60).toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QStringLiteral(" - R1B.TXT - R-1"));
    // "Tipo" shows the type's code and name on this screen.
    EXPECT_EQ(f->lblTpCntr->text(), valor(QStringLiteral("SELECT T.TYPE_CODE || ' - ' || T.TYPE_NOME FROM CNTR_RUN R INNER JOIN CONTAINER C ON "
                                                         "C.CNTR_ID = R.CNTR_ID INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID WHERE R.CRUN_ID = ?"),
                                          {crun})
                                        .toString()
                                        .trimmed());
    // Asks for a new estimate number, which is what brings up the warning and the question that
    // the Yes below answers.
    f->chkNumero->setChecked(true);
    prompts.responde({true});
    clica(f, QStringLiteral("cmdProcessar"));
    processa();
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Numero da estimativa do Container será modificado !"), QStringLiteral(" Deseja continuar ? "),
                                             QStringLiteral("Reprocessado, numero novo da estimativa ( XY100124 ) ")}));
    // Both rows of the reprocessed revision are gone, while the row of revision 0 stays.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EST_EDI WHERE ESMT_ID = ?"), {e1}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EST_EDI WHERE ESMT_ID = ?"), {e0}), 1);
    EXPECT_FALSE(coluna(QStringLiteral("DATA_EST_ATUA"), crun).isNull());
    EXPECT_FALSE(valor(QStringLiteral("SELECT DATA_EST_ATUA FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {e1}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_CODIGO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {e1}).toString(), QStringLiteral("XY100124"));
    // Only the chosen revision is renumbered. Revision 0 keeps the code it had.
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_CODIGO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {e0}).toString(), QStringLiteral("TELA0001"));
    EXPECT_EQ(contador(arm), 124);
    EXPECT_FALSE(coluna(QStringLiteral("DATA_FOTO_ATUA"), crun).isNull());
    EXPECT_EQ(linhasDoLog(), QStringList{num + QStringLiteral("|Reprocessar Estimativa - Talvik|Alteracao|EVA|Estimativa")});
    // After a successful run the form is emptied, so a second press has no revision left to
    // process.
    EXPECT_EQ(f->cboRevisao->count(), 0);
    EXPECT_TRUE(f->txtCntr->text().isEmpty());
}

TEST_P(AdmEstimativas, TwoRenumberingsOfOneLineAtOnceDrawTwoNumbers)
{
    // GTEST_SKIP leaves the test here, so nothing below runs on SQLite.
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "two workstations writing at once need the shared server";
    const qint64 crunA = visitaNoStatus(numero(QStringLiteral("RNAU123456")), QStringLiteral("AE"));
    const qint64 crunB = visitaNoStatus(numero(QStringLiteral("RNBU123456")), QStringLiteral("AE"));
    const qint64 eA = revisao(crunA, 0, entrada);
    const qint64 eB = revisao(crunB, 0, entrada);
    // Read before either renumbering starts, since the final check counts how far the two of them
    // moved it.
    const int antes = contador(arm);
    // Declared outside the block so that it outlives the other station, which writes to it through
    // a reference.
    std::optional<QString> outro;
    {
        // The other station works with a connection of its own while this one renumbers through
        // db(). Both use the same line, so both need the next number of the same counter.
        OutraEstacao estacao(banco(), [&](db::Connection& c) {
            outro = dados::reprocessaEstimativaEdi(c, {.crunId = crunB, .esmtId = eB, .revisao = 0, .armId = arm, .novoNumero = true,
                                                       .documento = QStringLiteral("B"), .usuario = QStringLiteral("OUTRO")});
        });
        const std::optional<QString> meu = dados::reprocessaEstimativaEdi(
            db(), {.crunId = crunA, .esmtId = eA, .revisao = 0, .armId = arm, .novoNumero = true, .documento = QStringLiteral("A"), .usuario = QStringLiteral("EVA")});
        // Waits for the other station before its result is read. An empty text means that it ended
        // without an error.
        EXPECT_EQ(estacao.termina(), std::string());
        ASSERT_TRUE(meu && outro);
        EXPECT_NE(*meu, *outro);
    }
    // Two more, not one: if both had read the same value, the counter would have advanced once and
    // the two codes would be equal.
    EXPECT_EQ(contador(arm), antes + 2);
}

// ---- batch repair authorisation -----------------------------------------------------------------

TEST_P(AdmEstimativas, TheBatchAuthorisationReportsEachNumberAndApprovesTheNewestRevision)
{
    const qint64 outraLinha = armador(QStringLiteral("OUT"), QStringLiteral("A"));
    const QString deOutra = numero(QStringLiteral("OTHU123456"));
    visitaNoStatus(deOutra, QStringLiteral("AR"), 0, outraLinha);
    const QString disponivel = numero(QStringLiteral("DISU123456"));
    visitaNoStatus(disponivel, QStringLiteral("OK"));
    const QString num = numero(QStringLiteral("AUTU123456"));
    const qint64 crun = visitaNoStatus(num, QStringLiteral("AR"));
    // The older revision carries a value of 100, so approving the wrong revision would show in the
    // approved sum.
    const qint64 velha = revisao(crun, 0, entrada, 0);
    item(velha, crun, 1, {.hh = 100, .material = 0});
    // The newest revision has lines of 15, 20 and 500. The one of 500 has X as its responsible
    // party and must not enter the approved value, which is 10 + 5 + 20 = 35.
    const qint64 nova = revisao(crun, 1, entrada.addSecs(60));
    item(nova, crun, 1, {.hh = 10, .material = 5});
    item(nova, crun, 2, {.responsavel = QStringLiteral("U"), .hh = 20, .material = 0});
    item(nova, crun, 3, {.responsavel = QStringLiteral("X"), .hh = 500, .material = 0});
    const QString errado = num.left(10) + QString::number((DigitoCntr(num.left(10)) + 1) % 10);

    executa(QStringLiteral("UPDATE ARMADOR SET ARM_ATIVO = 'T' WHERE ARM_ID = ?"), {arm});
    // On the shared server the session's zone is moved to one where the day is not the workstation's,
    // so that the approval document shows which clock dated it.
    if (GetParam() == db::Engine::PostgreSQL) {
        // In these zone names the sign is reversed: Etc/GMT-14 is 14 hours ahead of UTC and
        // Etc/GMT+12 is 12 hours behind. They lie 26 hours apart and so never share a date, which
        // means that at least one of them differs from the workstation's day at whatever hour the
        // test runs.
        for (const char* zona : {"Etc/GMT-14", "Etc/GMT+12"}) {
            db().execRaw(QStringLiteral("SET TIME ZONE '%1'").arg(QString::fromLatin1(zona)));
            if (db().hojeServidor() != QDate::currentDate())
                break;
        }
        // Without a differing day, the check of the approval document could not tell the two
        // clocks apart, so the test stops here.
        ASSERT_NE(db().hojeServidor(), QDate::currentDate());
    }
    auto* f = abre<frmRelAutorLote>("mnuAutoRepLote", "frmRelAutorLote");
    ASSERT_NE(f, nullptr);
    digita(f, QStringLiteral("txtCodArm"), QStringLiteral("LIN"));
    foca(f, QStringLiteral("rtbRelacaoAutor"));
    processa();
    // Five entries, one for each answer: a wrong check digit, a unit of another line, a status
    // that cannot be approved, a good number typed with a space and a dash, and the same number
    // again without them.
    f->rtbRelacaoAutor->setPlainText(errado + QStringLiteral("\r\n") + deOutra + QStringLiteral("\r\n") + disponivel + QStringLiteral("\r\n") +
                                     num.left(4) + QStringLiteral(" ") + num.mid(4, 6) + QStringLiteral("-") + num.right(1) + QStringLiteral("\r\n") +
                                     num);
    clica(f, QStringLiteral("cmdProcessar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    // The answers come in the order of the list. The repeated number is refused because the entry
    // before it has already moved the visit from AR to AE, so the numbers are handled one after
    // another, each seeing the result of the last.
    EXPECT_EQ(f->rtbRelacaoAutorDivergente->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList{errado + QStringLiteral(" = Digito Invalido !"), deOutra + QStringLiteral(" = Container não Pertence a LINHA LIN"),
                           disponivel + QStringLiteral(" = Container no Status - OK - DISPONIVEL"), num + QStringLiteral(" = Autoriazado !"),
                           num + QStringLiteral(" = Container no Status - AE - AGUARDANDO ENT. REP. ESTRUTURA")}));
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), QStringLiteral("AE"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_VLR_APROV FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {nova}).toDouble(), 35.0);
    // The document carries the day and month of the server's date, which on PostgreSQL was made to
    // differ from the local one above.
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_DOC_APROV FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {nova}).toString(),
              QStringLiteral("AUT LIN ") + db().hojeServidor().toString(QStringLiteral("dd/MM")));
    // The older revision stays without an approval date.
    EXPECT_TRUE(valor(QStringLiteral("SELECT ESMT_DT_APROVADO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {velha}).isNull());
    // Only the approved number leaves a log row; the four refused entries leave none.
    EXPECT_EQ(linhasDoLog(), QStringList{num + QStringLiteral("|Lote - Talvik|Aprovado|EVA|Aprovado")});

    // An empty line (a list that ends with a line break) says the run is over.
    prompts.limpa();
    // The text now has a second, empty line after the number. That line brings the closing
    // message, which the first list, ending without a break, did not show.
    f->rtbRelacaoAutor->setPlainText(num + QStringLiteral("\n"));
    clica(f, QStringLiteral("cmdProcessar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Processo Finalizado !")});
}

// The list keeps the case it was typed in: a lower-case number whose check digit holds still finds its
// visit, and the result and the log carry it as typed.
TEST_P(AdmEstimativas, TheBatchAuthorisationFindsTheVisitOfANumberTypedInLowerCase)
{
    QString digitado;
    // The digit is calculated from the letters as typed, so lower case may give another result.
    // The loop looks for a serial where both forms agree, which gives one number that passes the
    // digit test as typed and also belongs to the visit stored in upper case.
    for (int serial = 100000; digitado.isEmpty(); ++serial) {
        const QString dez = QStringLiteral("lcau%1").arg(serial);
        if (DigitoCntr(dez) == DigitoCntr(dez.toUpper()))
            digitado = dez + QString::number(DigitoCntr(dez));
    }
    const qint64 crun = visitaNoStatus(digitado.toUpper(), QStringLiteral("AR"));
    const qint64 e = revisao(crun, 0, entrada);
    item(e, crun, 1, {});
    // Goes straight to the data function with the number as typed, so no screen can change its
    // case on the way.
    const dados::AutorizacaoLote a{.numero = digitado, .armId = arm, .armNome = QStringLiteral("LINHA LIN"), .armCode = QStringLiteral("LIN"),
                                   .usuario = QStringLiteral("EVA")};
    EXPECT_EQ(dados::autorizaReparoDoNumero(db(), a), QStringLiteral(" = Autoriazado !"));
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), QStringLiteral("AE"));
    EXPECT_EQ(linhasDoLog(), QStringList{digitado + QStringLiteral("|Lote - Talvik|Aprovado|EVA|Aprovado")});
}

TEST_P(AdmEstimativas, ANumberWhoseAuthorisationFailsKeepsNothingAndStopsTheRun)
{
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_ATIVO = 'T' WHERE ARM_ID = ?"), {arm});
    // The three lists run in parallel: the same index means one number, its visit and its
    // estimate.
    QStringList nums;
    QList<qint64> visitas, estimativas;
    for (const char* dez : {"LOAU123456", "LOBU123456", "LOCU123456"}) {
        nums << numero(QString::fromLatin1(dez));
        visitas << visitaNoStatus(nums.last(), QStringLiteral("AR"));
        estimativas << revisao(visitas.last(), 0, entrada);
        item(estimativas.last(), visitas.last(), 1, {});
    }
    // The second number's log row, its last write, fails on the server.
    falhaAoGravar(QStringLiteral("LOGS_TALVIK"), QStringLiteral("INSERT"), QStringLiteral("NEW.LOGS_DOC = '%1'").arg(nums[1]));
    auto* f = abre<frmRelAutorLote>("mnuAutoRepLote", "frmRelAutorLote");
    ASSERT_NE(f, nullptr);
    digita(f, QStringLiteral("txtCodArm"), QStringLiteral("LIN"));
    foca(f, QStringLiteral("rtbRelacaoAutor"));
    processa();
    f->rtbRelacaoAutor->setPlainText(nums.join(QStringLiteral("\r\n")));
    clica(f, QStringLiteral("cmdProcessar"));
    processa();
    // The run stops with a single message. The size is asserted first because first() on an empty
    // list would not be valid.
    ASSERT_EQ(prompts.textos().size(), 1);
    EXPECT_TRUE(prompts.textos().first().contains(QStringLiteral("falha forcada"))) << prompts.textos().first().toStdString();
    // Only the first number has its answer in the result box. The failed one adds no line there,
    // and the third was never tried.
    EXPECT_EQ(f->rtbRelacaoAutorDivergente->toPlainText(), nums[0] + QStringLiteral(" = Autoriazado !\n"));
    EXPECT_EQ(linhasDoLog(), QStringList{nums[0] + QStringLiteral("|Lote - Talvik|Aprovado|EVA|Aprovado")});
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), visitas[0]).toString(), QStringLiteral("AE"));
    // The first number was approved before the failure and stays approved, so each number is saved
    // on its own and not the list as a whole.
    EXPECT_FALSE(valor(QStringLiteral("SELECT ESMT_DT_APROVADO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {estimativas[0]}).isNull());
    // The failed number and the one after it, which the stopped run never reached, are as they were.
    for (int i : {1, 2}) {
        SCOPED_TRACE(nums[i].toStdString());
        EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), visitas[i]).toString(), QStringLiteral("AR"));
        // The date the visit had from its creation, an hour after the entry. An approval that was
        // half kept would have changed it.
        EXPECT_EQ(dataHora(QStringLiteral("CRUN_AUTREP_EST"), visitas[i]), entrada.addSecs(3600));
        for (const char* col : {"ESMT_DT_APROVADO", "ESMT_DT_ENVIADO", "ESMT_DOC_APROV", "ESMT_VLR_APROV"})
            EXPECT_TRUE(valor(QStringLiteral("SELECT %1 FROM ESTIMATIVAS WHERE ESMT_ID = ?").arg(QString::fromLatin1(col)), {estimativas[i]}).isNull())
                << col;
    }
}

// ---- a failure inside a save --------------------------------------------------------------------

TEST_P(AdmEstimativas, AReprocessingOrAnApprovalCancellationThatFailsInsideItsTransactionWritesNothing)
{
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_FOTOS = 'T', ARM_SEQ_EST = 123 WHERE ARM_ID = ?"), {arm});
    const QString num = numero(QStringLiteral("FLHU123456"));
    const qint64 crun = visitaNoStatus(num, QStringLiteral("AE"));
    const QDateTime t = entrada.addSecs(3600);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS_MAQ = 'EM', CRUN_OFIC_EST_IN = ? WHERE CRUN_ID = ?"), {t, crun});
    const qint64 e0 = revisao(crun, 0, t, 0);
    const qint64 e1 = revisao(crun, 1, t.addSecs(60));
    item(e1, crun, 1, {});
    // Gives the newest revision an approval, so that the cancellation has columns to empty and a
    // failed run has something to restore.
    executa(QStringLiteral("UPDATE ESTIMATIVAS SET USUA_ID = 50, ESMT_DT_ENVIADO = ?, ESMT_DT_APROVADO = ?, ESMT_APROV_POR = 'JOAO', "
                           "ESMT_DOC_APROV = 'DOC1', ESMT_VLR_APROV = 150, ESMT_STATUS = 'G', CONDIT_ID = 1 WHERE ESMT_ID = ?"),
            {t, t, e1});
    ediDe(crun, e0, 0, QStringLiteral("R0.TXT"), t);
    ediDe(crun, e1, 1, QStringLiteral("R1.TXT"), t);
    // The same request serves the failing runs and the good one at the end, so the only difference
    // between them is the forced failure.
    const dados::Reprocesso reprocesso{.crunId = crun, .esmtId = e1, .revisao = 1, .armId = arm, .novoNumero = true, .fotos = true,
                                       .documento = num, .usuario = QStringLiteral("EVA")};

    // Takes whole rows, so a change in a column nobody thought of is noticed too. Where several
    // rows can come back they are ordered by id, otherwise two equal states could compare as
    // different. ARMADOR is included because the drawn number is part of what must be undone.
    auto retrato = [&] {
        return QList<QList<QVariantMap>>{
            linhas(QStringLiteral("SELECT * FROM ARMADOR WHERE ARM_ID = ?"), {arm}),
            linhas(QStringLiteral("SELECT * FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}),
            linhas(QStringLiteral("SELECT * FROM ESTIMATIVAS WHERE CRUN_ID = ? ORDER BY ESMT_ID"), {crun}),
            linhas(QStringLiteral("SELECT * FROM EST_EDI WHERE CRUN_ID = ? ORDER BY ESMT_ID"), {crun}),
            linhas(QStringLiteral("SELECT * FROM LOGS_TALVIK ORDER BY LOGS_ID")),
        };
    };
    struct Caso {
        const char* nome;
        QString tabela, evento;   // the write that fails
        std::function<void()> grava;
    };
    // Each operation is made to fail twice: at the visit's update, when other rows have already
    // been written, and at the log row. What was written before the failure has to be undone in
    // both places.
    const QList<Caso> casos{
        {"reprocessing, the visit's stamp after the number and the EDI rows", QStringLiteral("CNTR_RUN"), QStringLiteral("UPDATE"),
         [&] { dados::reprocessaEstimativaEdi(db(), reprocesso); }},
        {"reprocessing, its log row", QStringLiteral("LOGS_TALVIK"), QStringLiteral("INSERT"), [&] { dados::reprocessaEstimativaEdi(db(), reprocesso); }},
        {"approval cancellation, the visit after the estimate", QStringLiteral("CNTR_RUN"), QStringLiteral("UPDATE"),
         [&] { dados::cancelaAprovacaoEstimativa(db(), e1, crun, num, QStringLiteral("EVA")); }},
        {"approval cancellation, its log row", QStringLiteral("LOGS_TALVIK"), QStringLiteral("INSERT"),
         [&] { dados::cancelaAprovacaoEstimativa(db(), e1, crun, num, QStringLiteral("EVA")); }},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const auto antes = retrato();
        falhaAoGravar(k.tabela, k.evento);
        EXPECT_ANY_THROW(k.grava());
        // Lifted before the next case, which must fail at its own table and not at this one.
        semFalha(k.tabela);
        EXPECT_EQ(retrato(), antes);
    }
    // Two failed reprocessings have each drawn a number, yet the counter still stands where it
    // began, so the draw belongs to the same transaction.
    EXPECT_EQ(contador(arm), 123);
    // Without the failure both go through: the drawn number is the one the failed runs did not keep.
    EXPECT_EQ(dados::reprocessaEstimativaEdi(db(), reprocesso), std::optional<QString>(QStringLiteral("XY100124")));
    // The row of revision 0 is the one that remains.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EST_EDI WHERE CRUN_ID = ?"), {crun}), 1);
    EXPECT_TRUE(dados::cancelaAprovacaoEstimativa(db(), e1, crun, num, QStringLiteral("EVA")));
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), QStringLiteral("AR"));
    // One row for the reprocessing and one for the cancellation. The four failed runs left none.
    EXPECT_EQ(linhasDoLog().size(), 2);
}

// ---- real-time list ------------------------------------------------------------------------------

TEST_P(AdmEstimativas, TheRealTimeListKeepsItsWindowExportsAndOpensTheEstimateScreen)
{
    // The screen proposes the user's depot only if the list of depots holds it, and for that it
    // must be active.
    executa(QStringLiteral("UPDATE DEPOSITOS SET DEPOT_ATIVO = 1 WHERE DEPOT_ID = ?"), {depot});
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    const QString fora = numero(QStringLiteral("FORU123456"));
    const QString dentro = numero(QStringLiteral("DENU123456"));
    const qint64 crunFora = visitaNoStatus(fora, QStringLiteral("AR"));
    const qint64 crunDentro = visitaNoStatus(dentro, QStringLiteral("AR"));
    // Exactly at the start of the window, 10:00:00, and expected to be left out: the start is
    // exclusive.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DT_VISTORIA = ? WHERE CRUN_ID = ?"), {hoje.addSecs(10 * 3600), crunFora});
    // At 11:00:59, with the end of the window set to 11:00, and expected to be listed: the end
    // takes in its whole minute.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DT_VISTORIA = ? WHERE CRUN_ID = ?"), {hoje.addSecs(11 * 3600 + 59), crunDentro});
    const qint64 e = revisao(crunDentro, 0, hoje);
    item(e, crunDentro, 1, {.horas = 2, .hh = 10, .material = 5});
    revisao(crunFora, 0, hoje);
    auto* f = abre<frmEstTempoReal>("mnuEstRepTempReal", "frmEstTempoReal");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->txtDepot->text(), QStringLiteral("SSZ"));
    f->dtpDtInicial->setDateTime(hoje.addSecs(10 * 3600));
    f->dtpDtFinal->setDateTime(hoje.addSecs(11 * 3600));
    f->tique();   // the first tick only arms the refresh
    EXPECT_TRUE(f->lblIdCntr->text().isEmpty());
    // The second tick loads the list. The count is then 1, because only the unit inspected at
    // 11:00:59 lies within the window.
    f->tique();
    EXPECT_EQ(f->lblIdCntr->text(), QStringLiteral("1"));
    EXPECT_EQ(f->grdEstimativas->model()->index(0, 0).data().toString(), dentro);

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("lista.xlsx"));
    // The report hooks are shared by the whole program, so they are kept here and put back after
    // the export. Later tests would otherwise get this file name too.
    const report::GanchosRelatorio antes = report::ganchos();
    // Answers in place of the file dialog, which would wait for a user. The lambda refers to
    // arquivo, so it must not stay installed after this test ends.
    report::ganchos().escolheArquivo = [&](QWidget*, const QString&, const QString&, const QString&) { return arquivo; };
    clica(f, QStringLiteral("cmdExport"));
    processa();
    report::ganchos() = antes;
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Arquivo gerado com sucesso !")});
    // Two rows are expected: the titles and the single unit.
    const QList<QVariantList> linhas = planilha::leiaPrimeiraFolha(arquivo);
    ASSERT_EQ(linhas.size(), 2);
    QStringList titulos;
    for (const QVariant& v : linhas.first())
        titulos.append(v.toString());
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Número"), QStringLiteral("Tipo"), QStringLiteral("Armador"), QStringLiteral("Status"),
                                    QStringLiteral("Dt.Vistoria"), QStringLiteral("Qtd.Hrs"), QStringLiteral("Tot.Material"), QStringLiteral("Tot.Hors"),
                                    QStringLiteral("Tot.Damage")}));
    EXPECT_EQ(linhas.at(1).first().toString(), dentro);

    // A double click on a row leaves its number in repasse() and opens the estimate screen, which
    // is how the number travels between the two forms.
    duploClique(f->grdEstimativas, 0);
    processa();
    EXPECT_EQ(repasse().ContainerEstimativa, dentro);
    EXPECT_NE(principal->formularioAberto(QStringLiteral("frmEstimativas")), nullptr);
}

// The user's depot is chosen only when the list holds it: an inactive or completed depot leaves both
// boxes empty, with no message.
TEST_P(AdmEstimativas, TheRealTimeListOpensSilentlyWhenTheUsersDepotIsNotListed)
{
    // ajuste is a piece of SQL that goes into the SET clause below, so each case can change more
    // than one column.
    struct Caso {
        const char* nome;
        const char* ajuste;
    };
    const Caso casos[] = {{"inativo", "DEPOT_ATIVO = 0, DEPOT_COMPLETED = NULL"}, {"encerrado", "DEPOT_ATIVO = 1, DEPOT_COMPLETED = 'T'"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        executa(QStringLiteral("UPDATE DEPOSITOS SET %1 WHERE DEPOT_ID = ?").arg(QLatin1String(k.ajuste)), {depot});
        prompts.limpa();
        auto* f = abre<frmEstTempoReal>("mnuEstRepTempReal", "frmEstTempoReal");
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(f->txtDepot->text().isEmpty());
        EXPECT_TRUE(f->cboDepot->currentText().isEmpty());
        // Closes the form so that the next case loads the list of depots again, with the changed
        // row.
        fechaFormulario(f);
        processa();
    }
}

// The list and its export hold every unit of the window, however many.
TEST_P(AdmEstimativas, TheRealTimeListAndItsExportHaveNoRowLimit)
{
    executa(QStringLiteral("UPDATE DEPOSITOS SET DEPOT_ATIVO = 1 WHERE DEPOT_ID = ?"), {depot});
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    constexpr int kUnidades = 600;
    // One transaction around all the units, which spares a commit for each of the statements.
    db().transaction([&] {
        for (int i = 0; i < kUnidades; ++i) {
            const qint64 crun = visitaNoStatus(numero(QStringLiteral("LIMU%1").arg(100000 + i)), QStringLiteral("AR"));
            // The first unit is inspected one second after 10:00, as the exact start would be left
            // out. The last, with i at 599, falls at 10:10:00, so all 600 lie within the window.
            executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DT_VISTORIA = ? WHERE CRUN_ID = ?"), {hoje.addSecs(10 * 3600 + 1 + i), crun});
            revisao(crun, 0, hoje);
        }
    });
    auto* f = abre<frmEstTempoReal>("mnuEstRepTempReal", "frmEstTempoReal");
    ASSERT_NE(f, nullptr);
    f->dtpDtInicial->setDateTime(hoje.addSecs(10 * 3600));
    f->dtpDtFinal->setDateTime(hoje.addSecs(11 * 3600));
    // Two ticks again, as the first one does not load anything.
    f->tique();
    f->tique();
    EXPECT_EQ(f->lblIdCntr->text(), QString::number(kUnidades));
    EXPECT_EQ(f->grdEstimativas->model()->rowCount(), kUnidades);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("lista.xlsx"));
    const report::GanchosRelatorio antes = report::ganchos();
    report::ganchos().escolheArquivo = [&](QWidget*, const QString&, const QString&, const QString&) { return arquivo; };
    clica(f, QStringLiteral("cmdExport"));
    processa();
    report::ganchos() = antes;
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Arquivo gerado com sucesso !")});
    // One row of titles and then the 600 units.
    EXPECT_EQ(planilha::leiaPrimeiraFolha(arquivo).size(), kUnidades + 1);
}

// An export of a list never loaded, or loaded without a unit, fails and writes no file.
TEST_P(AdmEstimativas, TheRealTimeExportOfNoListOrAnEmptyOneFailsWithoutAFile)
{
    auto* f = abre<frmEstTempoReal>("mnuEstRepTempReal", "frmEstTempoReal");
    ASSERT_NE(f, nullptr);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("lista.xlsx"));
    const report::GanchosRelatorio antes = report::ganchos();
    report::ganchos().escolheArquivo = [&](QWidget*, const QString&, const QString&, const QString&) { return arquivo; };
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    // The first pass exports without any load, the second after a load that found nothing. Both
    // must give the same message.
    for (bool carregada : {false, true}) {
        SCOPED_TRACE(carregada);
        prompts.limpa();
        if (carregada) {
            // A start later than the end: an empty list, count 0.
            f->dtpDtInicial->setDateTime(hoje.addSecs(11 * 3600));
            f->dtpDtFinal->setDateTime(hoje.addSecs(10 * 3600));
            clica(f, QStringLiteral("cmdFiltro"));
            processa();
            EXPECT_EQ(f->lblIdCntr->text(), QStringLiteral("0"));
        }
        clica(f, QStringLiteral("cmdExport"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Não há lista de containers para exportar.")});
        EXPECT_FALSE(QFile::exists(arquivo));
        // The refresh timer must be running again after an export that failed, or the list would
        // stop updating.
        EXPECT_TRUE(f->tmrPreLib->isActive());
    }
    report::ganchos() = antes;
}

// ---- estimate prints ----------------------------------------------------------------------------

TEST_P(AdmEstimativas, TheSinglePrintOfAnImportReturnCarriesTheThirdPartyHeadingAndBankLines)
{
    // Fills the depot's address and bank columns, which are searched for one by one in the printed
    // text further down.
    executa(QStringLiteral("UPDATE DEPOSITOS SET DEPOT_RAZAO_APELIDO = 'DEPOT SANTOS', DEPOT_END = 'RUA A', DEPOT_CID = 'SANTOS', "
                           "DEPOT_ESTADO = 'SP', DEPOT_CEP = '11000-000', DEPOT_TEL = '(13)3333-____', DEPOT_BANCO_IDENTIFICADO = '777', "
                           "DEPOT_NOME_BANCO = 'BANCO UM', DEPOT_AGENCIA = '0001', DEPOT_CONTA = '12345-6', DEPOT_FAVORECIDO = 'DEPOT LTDA', "
                           "DEPOT_FAVORECIDO_CNPJ = '11.111.111/0001-11' WHERE DEPOT_ID = ?"),
            {depot});
    const QString num = numero(QStringLiteral("IMPU123456"));
    const qint64 crun = visitaNoStatus(num, QStringLiteral("AR"));
    // Turns the visit into an import return. The screen then offers the third-party check box,
    // which the test expects to be visible.
    executa(QStringLiteral("UPDATE CNTR_RUN SET ACTVY_ID_IN = 3 WHERE CRUN_ID = ?"), {crun});
    const qint64 e = revisao(crun, 0, entrada);
    // One line of each party with a different service, so the print shows by the service's name
    // which lines were taken.
    item(e, crun, 1, {.respoId = kRespT, .responsavel = QStringLiteral("T"), .servId = servLav});
    item(e, crun, 2, {.respoId = kRespO, .responsavel = QStringLiteral("O"), .servId = servSold});
    QTemporaryDir pasta;
    report::definePastaPrograma(pasta.path());
    report::CSTRELATORIO();
    const report::GanchosRelatorio antes = report::ganchos();
    QList<QWidget*> janelas;
    // Collects the report windows instead of showing them. The progress hook below returns an
    // empty pointer, so no progress window appears either.
    report::ganchos().apresenta = [&](QWidget* w) { janelas.append(w); };
    report::ganchos().progresso = [](QWidget*) { return std::unique_ptr<report::Progresso>(); };
    auto* f = abre<frmImpEstima>("mnuImprInd", "frmImpEstima");
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("txtCntr"), num, QStringLiteral("cmdLimpar"));
    EXPECT_TRUE(f->chk3Rd->isVisibleTo(f));
    f->chk3Rd->setChecked(true);
    clica(f, QStringLiteral("cmdVisualizar"));
    processa();
    // The hooks and the program folder go back before the first ASSERT, because an ASSERT that
    // fails would leave the test and skip the restoration.
    report::ganchos() = antes;
    report::definePastaPrograma({});
    EXPECT_EQ(prompts.textos(), QStringList());
    ASSERT_EQ(janelas.size(), 1);
    auto* j = qobject_cast<report::JanelaRelatorio*>(janelas.first());
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Estimativa - ") + num);
    EXPECT_EQ(report::CSTRELATORIO().valorFormula(QStringLiteral("3RD")).toString(), QStringLiteral("T"));
    // The check reads the text of the rendered preview and not the values handed to the report.
    // The telephone is stored with four filler underscores, and only the part before them is
    // searched for.
    const QString pdf = textoDaPrevia(*j);
    for (const char* t : {"Container Repair Estimate - TP", "DEPOT SANTOS", "SANTOS - SP - 11000-000", "(13)3333-", "Banco BANCO UM", "Ag. 0001",
                          "C/C. 12345-6", "Favorecido. DEPOT LTDA", "CNPJ. 11.111.111/0001-11", "MCOWW"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << "\n" << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("SOLD"))) << pdf.toStdString();   // only the third party's lines
    // The hook handed the windows to the test, so the test deletes them.
    qDeleteAll(janelas);
}

TEST_P(AdmEstimativas, TheBatchPrintSendsOneReportPerListedUnitAndSkipsOneWithoutTheParty)
{
    QStringList nums;
    qint64 primeira = 0;
    for (const char* dez : {"LTAU123456", "LTBU123456", "LTCU123456"}) {
        const QString num = numero(QString::fromLatin1(dez));
        const qint64 crun = visitaNoStatus(num, QStringLiteral("AR"));
        const qint64 e = revisao(crun, 0, entrada);
        // Numbers are added to the list at the end of each pass, so a size of 1 marks the second
        // unit. That is the one without a line for the owner.
        const bool semDono = nums.size() == 1;
        item(e, crun, 1, {.respoId = semDono ? kRespU : kRespO, .responsavel = semDono ? QStringLiteral("U") : QStringLiteral("O")});
        // A line of the party filed on this estimate under another unit's visit does not count for it.
        if (semDono)
            item(e, primeira, 2, {.respoId = kRespO, .responsavel = QStringLiteral("O")});
        // Keeps the first unit's visit, under which the second pass files its stray line.
        if (nums.isEmpty())
            primeira = crun;
        nums.append(num);
    }
    QTemporaryDir pasta;
    report::definePastaPrograma(pasta.path());
    CapturaImpressao impressoras;
    QStringList pdfs;
    // From here on the printed reports end up as entries of pdfs, in the order in which they are
    // sent.
    CapturaRelatorios captura(pdfs);
    auto* f = abre<frmImpEstimaLote>("mnuImprLote", "frmImpEstimaLote");
    ASSERT_NE(f, nullptr);
    // The button that adds a unit to the list is disabled as long as no number has been looked up.
    EXPECT_FALSE(f->cmdRelacionar->isEnabled());
    for (const QString& num : nums) {
        procura(f, QStringLiteral("txtCntr"), num, QStringLiteral("txtCodResp"));
        clica(f, QStringLiteral("cmdRelacionar"));
        processa();
    }
    // All three units are listed, including the one without an owner's line. The party is chosen
    // only afterwards, so the selection happens when printing.
    EXPECT_EQ(f->LvwImg->topLevelItemCount(), 3);
    digita(f, QStringLiteral("txtCodResp"), QStringLiteral("O"));
    foca(f, QStringLiteral("cmdVisualizar"));
    processa();
    clica(f, QStringLiteral("cmdVisualizar"));
    processa();
    report::definePastaPrograma({});
    EXPECT_EQ(prompts.textos(), QStringList());
    // Two reports for three units. The first belongs to unit 0 and the second to unit 2, so the
    // skipped unit leaves neither an empty report nor a stop in the run.
    ASSERT_EQ(pdfs.size(), 2);
    EXPECT_TRUE(textoDoPdf(pdfs.at(0)).contains(nums.at(0)));
    EXPECT_TRUE(textoDoPdf(pdfs.at(1)).contains(nums.at(2)));
}

TEST_P(AdmEstimativas, TheSevenScreensOpenFromTheMenuForAMaster)
{
    const QList<QPair<const char*, const char*>> itens{{"mnuExcEst", "frmExcEstima"},          {"mnuCancAuto", "frmCancAprovacao"},
                                                      {"mnuRepEstEdi", "frmReproEstimativa"},   {"mnuAutoRepLote", "frmRelAutorLote"},
                                                      {"mnuEstRepTempReal", "frmEstTempoReal"}, {"mnuImprInd", "frmImpEstima"},
                                                      {"mnuImprLote", "frmImpEstimaLote"}};
    // The forms are opened one after another without closing any, so each has to open while the
    // earlier ones are still there.
    for (const auto& [menu, form] : itens) {
        principal->escolhe(QString::fromLatin1(menu));
        processa();
        EXPECT_NE(principal->formularioAberto(QString::fromLatin1(form)), nullptr) << form;
    }
}

}  // namespace

// Supplies the engine that GetParam() returns, on which the concurrent renumbering and the choice
// of the server's time zone depend.
QV_NOS_DOIS_BANCOS(AdmEstimativas);
