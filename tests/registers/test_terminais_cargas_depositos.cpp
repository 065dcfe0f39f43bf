// What only the terminals, cargo types, depots and customs brokers do, and the registers in the main
// window's menu.
#include "TelaRegistro.h"

#include "registers/Cadastros.h"
#include "registers/frmCarga.h"
#include "registers/frmDepot.h"
#include "registers/frmDespach.h"
#include "registers/frmTerminal.h"
#include "shell/Formularios.h"
#include "shell/frmPrincipal.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace {

// Accepted wherever it is typed below. The same digits ending in 82 are refused, because the last
// two digits of a CNPJ are check digits.
const QString kCnpj = QStringLiteral("11222333000181");

class Terminais : public TesteTela {};

// The code TECON is in the table before the form opens, so the accepted save makes it a duplicate.
// The final count of 2 is what shows that this register has no check on a repeated code.
TEST_P(Terminais, CodesMayRepeatAndAccentsStay)
{
    insere(QStringLiteral("INSERT INTO TERMINAIS (TERM_CODE, TERM_NOME) VALUES ('TECON', 'TECON') RETURNING TERM_ID"));
    abre<frmTerminal>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    // An empty form is saved, then one with only the code. Each save stops at its first failing
    // check, so two saves give exactly two messages, in the order of the boxes.
    grava(e);
    digita(e, QStringLiteral("txtCodigo"), QStringLiteral("tecon"));
    foca(e, QStringLiteral("txtNome"));
    grava(e);
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Codigo do Terminal !"), QStringLiteral("Nome do Terminal !")}));
    prompts.limpa();
    // Outer blanks are trimmed, the apostrophe is dropped and the accented letter is put in
    // capitals, not stripped: " terminal d'água " becomes "TERMINAL DÁGUA". The row and the grid
    // must both hold that text.
    digita(e, QStringLiteral("txtNome"), QStringLiteral(" terminal d'água "));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TERMINAIS WHERE TERM_CODE = 'TECON'")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TERMINAIS WHERE TERM_NOME = 'TERMINAL DÁGUA'")), 1);
    EXPECT_EQ(nav->textoCelula(2), QStringLiteral("TERMINAL DÁGUA"));
}

QV_NOS_DOIS_BANCOS(Terminais);

class Cargas : public TesteTela {};

TEST_P(Cargas, ActiveFlagTheDeletedCodesAndTheLogOfADeletion)
{
    executa(QStringLiteral("DELETE FROM CARGAS"));  // only this test's rows, not the fixed one
    // 'T' in CARG_COMPLETED marks the row as deleted. The list leaves it out, so its id has no
    // position (-1), but the row is still there to hold the code OU.
    const qint64 velha = insere(QStringLiteral("INSERT INTO CARGAS (CARG_CODE, CARG_NOME, CARG_COMPLETED) VALUES ('OU', 'OUTROS', 'T') "
                                               "RETURNING CARG_ID"));
    // A flag the form itself does not write. It is used twice: for how the list shows it, and for
    // what a plain save turns it into.
    const qint64 estranha =
        insere(QStringLiteral("INSERT INTO CARGAS (CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES ('X', 'X', 'Q') RETURNING CARG_ID"));
    abre<frmCarga>();
    EXPECT_EQ(nav->modelo()->posicaoDoId(velha), -1);
    // With the deleted row left out, X is the only row listed, so it is the current one. Its flag
    // 'Q' gives an empty cell instead of SIM or NAO.
    EXPECT_EQ(nav->textoCelula(3), QString());  // neither 'T' nor null

    // A deleted cargo type still holds its code.
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    EXPECT_FALSE(acha<QCheckBox>(e, QStringLiteral("chkDesativar"))->isChecked());
    // The code is trimmed, put in capitals and compared on leaving the box, before any save: " ou
    // " becomes "OU" and meets the deleted row.
    digita(e, QStringLiteral("txtCode"), QStringLiteral(" ou "));
    foca(e, QStringLiteral("txtNome"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Codigo já Cadastrado !")});
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("OU"));
    prompts.limpa();
    // A free code lets the save go on to the next check, the missing description.
    digita(e, QStringLiteral("txtCode"), QStringLiteral("gr"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Informa à Descrição da Carga !")});
    prompts.limpa();
    digita(e, QStringLiteral("txtNome"), QStringLiteral("granel"));
    grava(e);
    // An unticked box is stored as null, not as a "false" letter, and the list shows that null as
    // NAO.
    EXPECT_TRUE(valor(QStringLiteral("SELECT CARG_ATIVO FROM CARGAS WHERE CARG_CODE = 'GR'")).isNull());
    EXPECT_EQ(nav->textoCelula(3), QStringLiteral("NAO"));

    // "Ativado" ticked shows "SIM"; an odd stored flag opens unticked and is saved as null.
    e = altera(QStringLiteral("txtCodigo"), QStringLiteral("GR"));
    ASSERT_TRUE(e);
    // Go by the effect and not by the control's name: a tick in chkDesativar means active and is
    // listed as SIM.
    acha<QCheckBox>(e, QStringLiteral("chkDesativar"))->setChecked(true);
    grava(e);
    EXPECT_EQ(nav->textoCelula(3), QStringLiteral("SIM"));
    e = altera(QStringLiteral("txtCodigo"), QStringLiteral("X"));
    ASSERT_TRUE(e);
    EXPECT_FALSE(acha<QCheckBox>(e, QStringLiteral("chkDesativar"))->isChecked());
    // Nothing was changed by hand, yet the stored 'Q' is replaced: it opened unticked, and
    // unticked is written as null.
    grava(e);
    EXPECT_TRUE(valor(QStringLiteral("SELECT CARG_ATIVO FROM CARGAS WHERE CARG_ID = ?"), {estranha}).isNull());
    // For an alteration the first log field is the code and the names are in the plural, "Cargas".
    // The deletion further down logs the id and the singular "Carga", so the two must not be
    // merged into one format.
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("X"), QStringLiteral("Cargas - Talvik"), QStringLiteral("Alteracao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Cargas")}));

    // Deleting clears the active flag too, and logs the id.
    digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("GR"));
    foca(nav, QStringLiteral("grdCarga"));
    // The id is read while GR is still the current row, since a deleted row leaves the list. The
    // flag query and the log check below both need it.
    const qint64 gr = nav->celula(0).toLongLong();
    // The answer is queued before the click because the confirmation is asked while the click is
    // being handled.
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExc"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Confirma exclusão da Carga ( GR ) ? ")});
    // GR was saved ticked above, so a null here comes from the deletion and not from the way the
    // row was entered.
    EXPECT_TRUE(valor(QStringLiteral("SELECT CARG_ATIVO FROM CARGAS WHERE CARG_ID = ?"), {gr}).isNull());
    EXPECT_EQ(ultimoLog(), (QStringList{QString::number(gr), QStringLiteral("Carga - Talvik"), QStringLiteral("Exclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Carga")}));
}

QV_NOS_DOIS_BANCOS(Cargas);

// Every depot test needs a port to refer to, so the fixture adds one before each test and keeps
// its id.
class Depositos : public TesteTela {
protected:
    void SetUp() override
    {
        TesteTela::SetUp();
        // A skip in the base SetUp only ends that function; control still comes back here. Without
        // this test the insert would run for a test that was skipped.
        if (IsSkipped())
            return;
        porto = insere(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRSSZ', 'SANTOS') RETURNING PORT_ID"));
    }

    void preenche(QWidget* e)
    {
        digita(e, QStringLiteral("txtCode"), QStringLiteral("d1"));
        digita(e, QStringLiteral("txtNome"), QStringLiteral("depot um"));
        escolhe(e, QStringLiteral("cboEstado"), QStringLiteral("SP"));
        digita(e, QStringLiteral("txtPortoOrig"), QStringLiteral("brssz"));
        foca(e, QStringLiteral("txtEmail"));
    }

    // Id of the port SANTOS (code BRSSZ), set by SetUp. Tests compare it with PORT_ID to prove
    // that the typed code was turned into the right row.
    qint64 porto = 0;
};

// The first half climbs through the checks one at a time, filling in just what the last message
// asked for. The second half saves a good depot, compares it column by column and then alters it.
TEST_P(Depositos, SaveChecksAndWhatEachFieldStores)
{
    abre<frmDepot>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    EXPECT_EQ(acha<QLineEdit>(e, QStringLiteral("rozCNPJ"))->displayText(), QStringLiteral("__.___.___/____-__"));
    // The checks run in the order code, description, state, port, CNPJ. Each save reports one
    // failure, so every grava here adds one message to the list compared below.
    grava(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral("d1"));
    grava(e);
    digita(e, QStringLiteral("txtNome"), QStringLiteral("depot um"));
    grava(e);
    escolhe(e, QStringLiteral("cboEstado"), QStringLiteral("SP"));
    grava(e);
    digita(e, QStringLiteral("txtPortoOrig"), QStringLiteral("brssz"));
    // The last digit should be 1, not 2. This one mistake gives two messages: "CNPJ Errado !" on
    // leaving the box and "CNPJ Invalido !" from the save, which is why five saves end in six
    // messages.
    digita(e, QStringLiteral("rozCNPJ"), QStringLiteral("11222333000182"));
    foca(e, QStringLiteral("txtEmail"));
    grava(e);
    EXPECT_EQ(prompts.textos(),
              (QStringList{QStringLiteral("Codigo do Deposito !"), QStringLiteral("Descrição do Deposito !"),
                           QStringLiteral("Por favor selecione o Estado !"), QStringLiteral("Por favor informe o Local !"),
                           QStringLiteral("CNPJ Errado !"), QStringLiteral("CNPJ Invalido !")}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM DEPOSITOS")), 0);
    prompts.limpa();

    digita(e, QStringLiteral("rozCNPJ"), kCnpj);
    // Three digits do not fill the mask. The column must then hold "(011)_________", while the
    // postcode and fax, never touched, must be null.
    digita(e, QStringLiteral("rozTel"), QStringLiteral("011"));
    digita(e, QStringLiteral("txtNomeFantasia"), QStringLiteral(" fan'tasia"));
    digita(e, QStringLiteral("txtWebSite"), QStringLiteral(" www.x.c'om "));
    // The target and message boxes are on the second page. Qt gives no keyboard focus to widgets
    // on a hidden page, so the page is changed before anything is typed there.
    acha<QTabWidget>(e, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    // Read with a "0" in front, a signed target is no number: refused, nothing written.
    digita(e, QStringLiteral("txtMeta20"), QStringLiteral("-5"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe um número válido em Meta Ocupação 20 pés !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM DEPOSITOS")), 0);
    prompts.limpa();
    digita(e, QStringLiteral("txtMeta20"), QStringLiteral("150"));
    foca(e, QStringLiteral("RtxtInst"));
    // Typed as keys so that the editor's own handling is tested. Enter adds a line break, case is
    // kept as typed, unlike in the other text boxes, and the apostrophe goes when saving: "d'ois"
    // is stored as "dois".
    QTest::keyClicks(acha<QPlainTextEdit>(e, QStringLiteral("RtxtInst")), QStringLiteral("Area"));
    tecla(e, QStringLiteral("RtxtInst"), Qt::Key_Return);
    QTest::keyClicks(acha<QPlainTextEdit>(e, QStringLiteral("RtxtInst")), QStringLiteral("d'ois"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ESTADO, PORT_ID, DEPOT_CNPJ, DEPOT_TEL, DEPOT_CEP, "
                                      "DEPOT_FAX, DEPOT_ATIVO, DEPOT_RAZAO_APELIDO, DEPOT_END_WEB, DEPOT_EMAIL_ATENDIMENTO, "
                                      "DEPOT_META_OCUP_20, DEPOT_META_OCUP_40, DEPOT_MSG_MOBILE_RESTRIC_AREA FROM DEPOSITOS"));
    ASSERT_TRUE(q.next());
    const qint64 id = q.value(0).toLongLong();
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("D1"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("DEPOT UM"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("SP"));
    EXPECT_EQ(q.value(4).toLongLong(), porto);
    // Typed as bare digits but stored with the mask's punctuation. Code that searches this column
    // must use the same form.
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("(011)_________"));  // partly typed: kept with its placeholders
    EXPECT_TRUE(q.value(7).isNull());                                     // untouched: null
    EXPECT_TRUE(q.value(8).isNull());
    EXPECT_EQ(q.value(9).toInt(), 0);
    // The trade name loses its apostrophe but keeps its leading blank: " fan'tasia" is stored as "
    // FANTASIA".
    EXPECT_EQ(q.value(10).toString(), QStringLiteral(" FANTASIA"));
    EXPECT_EQ(q.value(11).toString(), QStringLiteral(" WWW.X.COM "));  // trimmed only when altering
    EXPECT_TRUE(q.value(12).isNull());
    EXPECT_DOUBLE_EQ(q.value(13).toDouble(), 150);
    EXPECT_DOUBLE_EQ(q.value(14).toDouble(), 0);
    EXPECT_EQ(q.value(15).toString(), QStringLiteral("Area\ndois"));
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("D1"), QStringLiteral("Depot - Agendamento"), QStringLiteral("Inclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Agendamento")}));
    // The list now stands on the saved depot; cell 0 of the current row holds its id.
    EXPECT_EQ(nav->celula(0).toLongLong(), id);

    // Alter: everything comes back; a blank message keeps the stored one, emptied boxes clear theirs.
    e = altera(QStringLiteral("txtCodigo"), QStringLiteral("D1"));
    ASSERT_TRUE(e);
    EXPECT_EQ(texto(e, QStringLiteral("txtPortoOrig")), QStringLiteral("BRSSZ"));
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboPortoOrig"))->currentText(), QStringLiteral("SANTOS"));
    EXPECT_EQ(acha<QLineEdit>(e, QStringLiteral("rozCNPJ"))->displayText(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(texto(e, QStringLiteral("txtMeta20")), QStringLiteral("150"));
    EXPECT_EQ(acha<QPlainTextEdit>(e, QStringLiteral("RtxtInst"))->toPlainText(), QStringLiteral("Area\ndois"));
    acha<QPlainTextEdit>(e, QStringLiteral("RtxtInst"))->clear();
    digita(e, QStringLiteral("txtWebSite"), QString());
    // An emptied mask goes back to null in the table, not to a row of placeholders.
    digita(e, QStringLiteral("rozTel"), QString());
    acha<QCheckBox>(e, QStringLiteral("ChkStatus"))->setChecked(true);
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT DEPOT_MSG_MOBILE_RESTRIC_AREA FROM DEPOSITOS")).toString(), QStringLiteral("Area\ndois"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT DEPOT_END_WEB FROM DEPOSITOS")).isNull());
    EXPECT_TRUE(valor(QStringLiteral("SELECT DEPOT_TEL FROM DEPOSITOS")).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT DEPOT_ATIVO FROM DEPOSITOS")).toInt(), 1);
    e = altera(QStringLiteral("txtCodigo"), QStringLiteral("D1"));
    ASSERT_TRUE(e);
    // The same kind of text that kept its outer blanks when the depot was added is trimmed now,
    // because this is an alteration.
    digita(e, QStringLiteral("txtWebSite"), QStringLiteral(" www.y.com "));
    grava(e);
    EXPECT_EQ(valor(QStringLiteral("SELECT DEPOT_END_WEB FROM DEPOSITOS")).toString(), QStringLiteral("WWW.Y.COM"));
}

// A depot without a port opens with every other field it stores: only the port is asked for again.
TEST_P(Depositos, ADepotWithoutAPortOpensWholeAndNeedsOne)
{
    // PORT_ID is left out and so is null. The form must still find the row, which a plain inner
    // join with the ports would drop.
    insere(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME, DEPOT_ESTADO, DEPOT_CID) VALUES ('D1', 'DEPOT', 'SP', 'X') "
                          "RETURNING DEPOT_ID"));
    abre<frmDepot>();
    FrmEdicao* e = altera(QStringLiteral("txtCodigo"), QStringLiteral("D1"));
    ASSERT_TRUE(e);
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("D1"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCidade")), QStringLiteral("X"));
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboEstado"))->currentText(), QStringLiteral("SP"));
    EXPECT_EQ(texto(e, QStringLiteral("txtPortoOrig")), QString());
    // The state is changed before a save that will be refused. The table still holding SP at the
    // end shows that none of the refused saves wrote anything.
    escolhe(e, QStringLiteral("cboEstado"), QStringLiteral("RJ"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o Local !")});
    // The port list opened with nothing typed loads nothing; typed text narrows it.
    auto* portos = acha<QComboBox>(e, QStringLiteral("cboPortoOrig"));
    // The list is filled when it opens, from the text in the box at that moment. Each case
    // therefore opens it, lets the pending events run and only then counts the items.
    portos->showPopup();
    processa();
    EXPECT_EQ(portos->count(), 0);
    portos->hidePopup();
    digita(e, QStringLiteral("cboPortoOrig"), QStringLiteral("ANT"));
    portos->showPopup();
    processa();
    // At least SANTOS, added by SetUp, contains ANT. Without this assertion an empty list would
    // pass the loop below without checking anything.
    ASSERT_GT(portos->count(), 0);
    for (int i = 0; i < portos->count(); ++i)
        EXPECT_TRUE(portos->itemText(i).contains(QStringLiteral("ANT"), Qt::CaseInsensitive)) << portos->itemText(i).toStdString();
    portos->hidePopup();
    // A target box has no key filter: a letter typed stays, and the save stops with a clear message
    // before anything is written.
    prompts.limpa();
    // With a port given, the save gets past the check that stopped it before and reaches the
    // target boxes.
    digita(e, QStringLiteral("txtPortoOrig"), QStringLiteral("BRSSZ"));
    acha<QTabWidget>(e, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    digita(e, QStringLiteral("txtMeta40"), QStringLiteral("1x"));
    EXPECT_EQ(texto(e, QStringLiteral("txtMeta40")), QStringLiteral("1X"));
    EXPECT_FALSE(prompts.textos().contains(QStringLiteral("Campo numérico."))) << prompts.textos().join(QLatin1Char('|')).toStdString();
    prompts.limpa();
    // Set directly instead of typed, so that the box holds exactly ABC when the save reads it.
    acha<QLineEdit>(e, QStringLiteral("txtMeta40"))->setText(QStringLiteral("ABC"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe um número válido em Meta Ocupação 40 pés !")});
    EXPECT_EQ(valor(QStringLiteral("SELECT DEPOT_ESTADO FROM DEPOSITOS")).toString(), QStringLiteral("SP"));
    // A refused save leaves the edit form open with its text, ready to be corrected.
    EXPECT_NE(nav->edicao(), nullptr);
}

// A depot whose port is missing, saved with a port chosen and nothing else touched, keeps every other
// column it stores.
TEST_P(Depositos, ADepotWithoutAPortKeepsItsColumnsWhenAPortIsChosen)
{
    // Columns that choosing a port must not change. PORT_ID is not among them because it is the
    // one meant to change.
    const QStringList colunas{QStringLiteral("DEPOT_CID"), QStringLiteral("DEPOT_END"), QStringLiteral("DEPOT_EMAIL_ATENDIMENTO"),
                              QStringLiteral("DEPOT_TEL"), QStringLiteral("DEPOT_META_OCUP_20"), QStringLiteral("DEPOT_META_OCUP_40"),
                              QStringLiteral("DEPOT_ATIVO"), QStringLiteral("DEPOT_ESTADO"), QStringLiteral("DEPOT_RAZAO_APELIDO")};
    const qint64 id = insere(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME, DEPOT_ESTADO, DEPOT_CID, DEPOT_END, "
                                            "DEPOT_EMAIL_ATENDIMENTO, DEPOT_TEL, DEPOT_META_OCUP_20, DEPOT_META_OCUP_40, DEPOT_ATIVO, "
                                            "DEPOT_RAZAO_APELIDO) VALUES ('D1', 'DEPOT', 'SP', 'SANTOS', 'RUA A, 10', 'A@B.COM', "
                                            "'(013)322211110', 12.5, 80, 1, 'FANTASIA') RETURNING DEPOT_ID"));
    const QString lista = colunas.join(QStringLiteral(", "));
    // Reads the listed columns in their order, or gives an empty list if the row is gone. Column
    // names cannot be bound as parameters, so they are joined into the text; the id is bound.
    auto le = [&] {
        auto q = db().exec(QStringLiteral("SELECT %1 FROM DEPOSITOS WHERE DEPOT_ID = ?").arg(lista), {id});
        QVariantList v;
        if (q.next())
            for (int i = 0; i < colunas.size(); ++i)
                v << q.value(i);
        return v;
    };
    // Read before the form opens, so that the comparison covers loading as well as saving.
    const QVariantList antes = le();
    abre<frmDepot>();
    FrmEdicao* e = altera(QStringLiteral("txtCodigo"), QStringLiteral("D1"));
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtPortoOrig"), QStringLiteral("BRSSZ"));
    foca(e, QStringLiteral("txtEmail"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT PORT_ID FROM DEPOSITOS WHERE DEPOT_ID = ?"), {id}).toLongLong(), porto);
    const QVariantList depois = le();
    // Stops the test if the row could not be read again, before the loop uses an index past the
    // end.
    ASSERT_EQ(depois.size(), antes.size());
    // Compared as text, which makes null and an empty string equal. The values include a fraction,
    // 12.5, and a full telephone mask, two that could easily be changed by a trip through the
    // boxes.
    for (int i = 0; i < colunas.size(); ++i)
        EXPECT_EQ(depois[i].toString(), antes[i].toString()) << colunas[i].toStdString();
}

TEST_P(Depositos, TheBrowseFormKeepsCaseStaysInTheBoxOnEnterAndOpenOnEscape)
{
    insere(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME) VALUES ('D1', 'DEPOT') RETURNING DEPOT_ID"));
    abre<frmDepot>();
    digita(nav, QStringLiteral("txtDeposito"), QStringLiteral("dep"));
    EXPECT_EQ(texto(nav, QStringLiteral("txtDeposito")), QStringLiteral("dep"));
    // Enter neither moves the focus nor searches, so the text is still there. The search runs on
    // leaving the box, which is what the move to the grid below brings about.
    tecla(nav, QStringLiteral("txtDeposito"), Qt::Key_Return);
    EXPECT_EQ(focado(), QStringLiteral("txtDeposito"));
    EXPECT_EQ(texto(nav, QStringLiteral("txtDeposito")), QStringLiteral("dep"));  // no search yet
    foca(nav, QStringLiteral("grdDepot"));
    EXPECT_EQ(prompts.textos(), QStringList());  // the search itself is in capitals
    // An emptied box and no message mean that "dep" found DEPOT: the typed text keeps its case and
    // the search ignores it.
    EXPECT_EQ(texto(nav, QStringLiteral("txtDeposito")), QString());
    tecla(nav, QStringLiteral("grdDepot"), Qt::Key_Escape);
    EXPECT_TRUE(nav->isVisible());
}

// The message box takes Enter and Esc as a text editor does; elsewhere Esc closes the edit form.
TEST_P(Depositos, EscapeInTheMessageBoxKeepsTheEditFormOpen)
{
    abre<frmDepot>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    acha<QTabWidget>(e, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    foca(e, QStringLiteral("RtxtInst"));
    QTest::keyClicks(acha<QPlainTextEdit>(e, QStringLiteral("RtxtInst")), QStringLiteral("Ab"));
    tecla(e, QStringLiteral("RtxtInst"), Qt::Key_Return);
    tecla(e, QStringLiteral("RtxtInst"), Qt::Key_Escape);
    // The form pointer is used again below, so the test must stop here if Esc has closed the form.
    ASSERT_NE(nav->edicao(), nullptr);
    EXPECT_EQ(focado(), QStringLiteral("RtxtInst"));
    EXPECT_EQ(acha<QPlainTextEdit>(e, QStringLiteral("RtxtInst"))->toPlainText(), QStringLiteral("Ab\n"));
    // The same key from a box of one line closes the form, gives the browse form back and saves
    // nothing. The edit form's pointer is not used after this.
    tecla(e, QStringLiteral("txtMeta20"), Qt::Key_Escape);
    EXPECT_EQ(nav->edicao(), nullptr);
    EXPECT_TRUE(nav->isEnabled());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM DEPOSITOS")), 0);
}

// The code check takes the box as typed (blanks pass, in alter mode, where leaving the box does not
// trim it) and the boxes are rewritten only once every check has passed: a refusal by a check leaves
// them as typed, a save stopped later (a code taken) shows them as they would be stored. The trade
// name keeps a text of blanks.
TEST_P(Depositos, BlanksPassTheCodeCheckAndTheBoxesShowWhatIsStoredOnceTheChecksPass)
{
    insere(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME) VALUES ('D1', 'DEPOT') RETURNING DEPOT_ID"));
    // D2 has a state and a port already, so that the blank code and trade name are the only
    // unusual things in the first save.
    const qint64 d2 = insere(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME, DEPOT_ESTADO, PORT_ID) VALUES ('D2', 'DOIS', 'SP', ?) "
                                            "RETURNING DEPOT_ID"),
                             {porto});
    abre<frmDepot>();
    FrmEdicao* e = altera(QStringLiteral("txtCodigo"), QStringLiteral("D2"));
    ASSERT_TRUE(e);
    // Three blanks are not an empty text, so the check lets them through. Trimming comes after it,
    // and the code is stored empty, while the trade name below keeps its three blanks.
    digita(e, QStringLiteral("txtCode"), QStringLiteral("   "));
    digita(e, QStringLiteral("txtNomeFantasia"), QStringLiteral("   "));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT DEPOT_CODE, DEPOT_RAZAO_APELIDO FROM DEPOSITOS WHERE DEPOT_ID = ?"), {d2});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QString());
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("   "));

    e = inclui();
    ASSERT_TRUE(e);
    // On leaving the box this is compared as D'1, which nobody holds. Once the save drops the
    // apostrophe it becomes D1, which is taken, so the clash can only show up in the save.
    digita(e, QStringLiteral("txtCode"), QStringLiteral(" d'1"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("  "));
    // Compared with its apostrophe on leaving the box: not taken yet.
    foca(e, QStringLiteral("txtEnd"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // The description is refused first, although the code would clash as well: the checks on the
    // boxes come before the second look for a taken code. The code box still shows its apostrophe
    // because nothing has been rewritten yet.
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Descrição do Deposito !")});
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("D'1"));
    prompts.limpa();
    digita(e, QStringLiteral("txtNome"), QStringLiteral(" no'me "));
    digita(e, QStringLiteral("txtEnd"), QStringLiteral(" rua a'b "));
    digita(e, QStringLiteral("txtCidade"), QStringLiteral(" cida'de "));
    digita(e, QStringLiteral("txtNomeFantasia"), QStringLiteral(" fan'x "));
    digita(e, QStringLiteral("txtWebSite"), QStringLiteral(" w'w "));
    escolhe(e, QStringLiteral("cboEstado"), QStringLiteral("SP"));
    digita(e, QStringLiteral("txtPortoOrig"), QStringLiteral("brssz"));
    foca(e, QStringLiteral("txtEmail"));
    // Now every check passes, the boxes are rewritten and only then is D1 found to be taken. The
    // form stays open with the cleaned text: the trade name and web site keep their outer blanks,
    // the others lose them.
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Codigo já Cadastrado !")});
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("D1"));
    EXPECT_EQ(texto(e, QStringLiteral("txtNome")), QStringLiteral("NOME"));
    EXPECT_EQ(texto(e, QStringLiteral("txtEnd")), QStringLiteral("RUA AB"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCidade")), QStringLiteral("CIDADE"));
    EXPECT_EQ(texto(e, QStringLiteral("txtNomeFantasia")), QStringLiteral(" FANX "));
    EXPECT_EQ(texto(e, QStringLiteral("txtWebSite")), QStringLiteral(" WW "));
    // Just the two rows put in at the start: neither refused save added a third.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM DEPOSITOS")), 2);
}

QV_NOS_DOIS_BANCOS(Depositos);

class Despachantes : public TesteTela {};

TEST_P(Despachantes, MaskedBoxesAreStoredAsShownAndAWrongCnpjHoldsTheSave)
{
    abre<frmDespach>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCodigo"), QStringLiteral("d'1"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("despachante"));
    digita(e, QStringLiteral("rozCNPJ"), QStringLiteral("11222333000182"));
    foca(e, QStringLiteral("txtInsc"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("CNPJ Errado !")});
    // Here a wrong CNPJ disables the save button until it is corrected. The depot form leaves its
    // button working and refuses in the save itself.
    EXPECT_FALSE(acha<QPushButton>(e, QStringLiteral("cmdGravar"))->isEnabled());
    digita(e, QStringLiteral("rozCNPJ"), kCnpj);
    foca(e, QStringLiteral("txtInsc"));
    EXPECT_TRUE(acha<QPushButton>(e, QStringLiteral("cmdGravar"))->isEnabled());
    prompts.limpa();
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione o Estado !")});
    prompts.limpa();
    escolhe(e, QStringLiteral("cboEstado"), QStringLiteral("FN"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT DESP_CODE, DESP_TEL, DESP_FAX, DESP_CEP, DESP_CNPJ, DESP_ESTADO, DESP_CIDADE FROM DESPACH"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("D1"));
    // Untouched masks are stored with their placeholders, where the depot form stores null. A
    // query for brokers without a telephone must look for this text.
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("(___)_________"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("(___)_________"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("_____-___"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("FN"));
    EXPECT_EQ(q.value(6).toString(), QString());
}

TEST_P(Despachantes, AfterASaveTheListShowsFromItsFirstRowAndAnOddStateMustBeChosen)
{
    insere(QStringLiteral("INSERT INTO DESPACH (DESP_CODE, DESP_NOME, DESP_ESTADO) VALUES ('A1', 'A', 'SP') RETURNING DESP_ID"));
    // The state is in small letters on purpose, to differ from the list entry SP by case alone.
    const qint64 b =
        insere(QStringLiteral("INSERT INTO DESPACH (DESP_CODE, DESP_NOME, DESP_ESTADO) VALUES ('B1', 'B', 'sp') RETURNING DESP_ID"));
    abre<frmDespach>();
    FrmEdicao* e = altera(QStringLiteral("txtCodigo"), QStringLiteral("B1"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->id(), b);
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboEstado"))->currentIndex(), -1);  // matched exactly, case and all
    grava(e);
    // As no entry matched, the box counts as not chosen, and even an unchanged record cannot be
    // saved until a state is picked.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione o Estado !")});
    escolhe(e, QStringLiteral("cboEstado"), QStringLiteral("SP"));
    grava(e);
    EXPECT_EQ(valor(QStringLiteral("SELECT DESP_ESTADO FROM DESPACH WHERE DESP_ID = ?"), {b}).toString(), QStringLiteral("SP"));
    // After the save the list goes back to its first row, A1, and does not stay on the altered B1.
    EXPECT_EQ(nav->linhaAtual(), 0);
    EXPECT_NE(nav->celula(0).toLongLong(), b);
}

QV_NOS_DOIS_BANCOS(Despachantes);

// The registers in the program: each menu item opens its browse form as a child window, and the edit
// form opens as another child window, holding the browse form until it closes.
class CadastrosNoMenu : public TesteTela {};

TEST_P(CadastrosNoMenu, EveryMenuItemOpensItsRegisterAndTheEditFormIsAChildWindow)
{
    // The forms are registered before the main window exists, since the menu opens them by name.
    registraFormulariosCadastros();
    // A reference to the shared session, so these values are in place when the main window is
    // built and its menu is used.
    Sessao& s = sessao();
    s.UsuarioId = 1;
    s.UsuarioLogin = QStringLiteral("TESTE");
    s.AcessoId = -1;
    s.UsuarioMaster = true;
    auto* p = new frmPrincipal;
    p->resize(1100, 800);
    mostra(p);
    // Menu item, form class and window title. The class name serves as object name too, and titles
    // are compared exactly, so the blank before "Navios" counts.
    const struct {
        const char* menu;
        const char* formulario;
        const char* titulo;
    } itens[] = {
        {"mnuPorto", "FrmPorto", "Portos - Cadastro"},
        {"mnuNavios", "FrmNavio", " Navios - Cadastro"},
        {"mnutpCntr", "FrmTipoCntr", "Tipos de Containers - Cadastro"},
        {"mnuTrasp", "FrmTransp", "Transportadoras - Cadastro"},
        {"mnuCliente", "FrmCliente", "Importador / Exportador - Tabela"},
        {"mnuTer", "frmTerminal", "Terminais - Cadastro"},
        {"mnuTpCarga", "frmCarga", "Cargas - Cadastro"},
        {"mnuDepot", "frmDepot", "Cadastro - Depositos"},
        {"mnuDesp", "frmDespach", "Despachante - Cadastro"},
    };
    // No form is closed between turns, so all of them are open together by the end. The trace adds
    // the menu item to any failure, which would otherwise not say which row it came from.
    for (const auto& i : itens) {
        SCOPED_TRACE(i.menu);
        p->escolhe(QString::fromLatin1(i.menu));
        QWidget* f = p->formularioAberto(QString::fromLatin1(i.formulario));
        ASSERT_NE(f, nullptr);
        // The meta-object gives the name with its namespaces, while the object name is the bare
        // class name.
        EXPECT_EQ(QString::fromLatin1(f->metaObject()->className()), QStringLiteral("qv::reg::") + QString::fromLatin1(i.formulario));
        EXPECT_EQ(f->objectName(), QString::fromLatin1(i.formulario));
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(i.titulo));
        auto* janela = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        ASSERT_NE(janela, nullptr);
        EXPECT_FALSE(janela->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(janela->windowFlags() & Qt::WindowMinimizeButtonHint);
    }
    auto* portos = qobject_cast<FrmNavegacao*>(p->formularioAberto(QStringLiteral("FrmPorto")));
    ASSERT_NE(portos, nullptr);
    // Portos was opened first and now lies behind the others. Choosing it again must bring back
    // the same form, since the pointer taken above is used from here on.
    p->escolhe(QStringLiteral("mnuPorto"));
    clica(portos, QStringLiteral("cmdIncluir"));
    FrmEdicao* e = portos->edicao();
    ASSERT_NE(e, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(e->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(p->areaMdi()->activeSubWindow(), sub);
    // A twip is 1/1440 inch, so at 96 dots per inch a pixel is 15 twips and 300 / 15 = 20.
    EXPECT_EQ(sub->y(), 20);  // 300 twips down the client area
    EXPECT_FALSE(sub->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    // While the edit form is open the browse form is disabled, so the user cannot move to another
    // row or open a second edit form from it.
    EXPECT_FALSE(portos->isEnabled());
    // Esc must undo all of that: the edit form goes, and the browse form is enabled and active
    // again. Neither the form's pointer nor its window's is used afterwards.
    tecla(e, QStringLiteral("txtCode"), Qt::Key_Escape);
    EXPECT_EQ(portos->edicao(), nullptr);
    EXPECT_TRUE(portos->isEnabled());
    EXPECT_EQ(p->areaMdi()->activeSubWindow(), portos->parentWidget());
    // The main window has no parent to delete it. The child windows go with it, so no pointer to
    // them may be used after this.
    delete p;
}

QV_NOS_DOIS_BANCOS(CadastrosNoMenu);

}  // namespace
