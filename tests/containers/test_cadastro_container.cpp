// The container register (frmZIRCntr) on the real form, on both engines.
#include "TelaContainers.h"

#include "common/Texto.h"
#include "containers/frmZIRCntr.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>

using namespace qv;
using namespace qv::test;

namespace {

// Tests start with an open, empty register and two container types, one dry and one reefer. No
// units exist until a test inserts or saves one.
class CadastroContainer : public TesteContainers {
protected:
    void SetUp() override
    {
        TesteContainers::SetUp();
        // Seeding and opening the form need the database, so a skipped engine stops here.
        if (IsSkipped())
            return;
        // The types go in before the form opens, so they are already there for whatever it reads
        // while opening.
        seco = tipo(QStringLiteral("20DC"), QStringLiteral("S"));
        reefer = tipo(QStringLiteral("40RH"), QStringLiteral("R"), 40);
        form = abre<frmZIRCntr>();
    }

    // Types a number and leaves the box for the type code (the look-up runs).
    void procura(const QString& numero) { preenche(QStringLiteral("txtCntr"), numero, QStringLiteral("txtTpCntr")); }

    // Fills every field a save needs.
    void preencheTudo()
    {
        // The number is not filled here: call procura first, because loading a registered unit
        // replaces these boxes. The code is typed in lower case on purpose, and the save test
        // expects it to resolve to the 20DC row.
        preenche(QStringLiteral("txtTpCntr"), QStringLiteral("20dc"), QStringLiteral("cboType"));
        // Index 0 is the kind stored as "CON".
        acha<QComboBox>(tela, QStringLiteral("cboType"))->setCurrentIndex(0);
        digita(tela, QStringLiteral("txtTara"), QStringLiteral("2200"));
        // Month, year and material are each left for the next box, so their focus-loss checks run
        // as they would for a user.
        preenche(QStringLiteral("txtMfrMes"), QStringLiteral("3"), QStringLiteral("txtMfrAno"));
        preenche(QStringLiteral("txtMfrAno"), QStringLiteral("2019"), QStringLiteral("txtMater"));
        preenche(QStringLiteral("txtMater"), QStringLiteral("13"), QStringLiteral("txtCSC"));
        // The leading blank is deliberate: the save test expects "BR-12" in the row.
        digita(tela, QStringLiteral("txtCSC"), QStringLiteral(" BR-12"));
    }

    // Ids of the seeded types, compared with the TYPE_ID a save writes.
    qint64 seco = 0, reefer = 0;
    // The same object as tela, kept under its own type to reach idLembrado. TearDown deletes it
    // through tela, so it must not be deleted here.
    frmZIRCntr* form = nullptr;
};

// A refusal shows exactly one message and puts the focus back in the number box.
TEST_P(CadastroContainer, RefusesABadNumberAtTheLookUpAndKeepsTheFocusThere)
{
    struct Caso {
        QString numero, mensagem;
    };
    // Each case breaks one rule. The first has ten characters and no check digit. The second has a
    // digit among the owner letters but a matching check digit, so only the letters can fail. The
    // third has a letter in the serial part. The last ends in 0 where MSCU123456 needs 5. The
    // message without the accent belongs to the first case alone, and the comparison is exact.
    const Caso casos[] = {
        {QStringLiteral("MSCU123456"), QStringLiteral("Numero errado !")},
        {QStringLiteral("MSC1123456") + QString::number(DigitoCntr(QStringLiteral("MSC1123456"))), QStringLiteral("Número errado !")},
        {QStringLiteral("MSCU12A4567"), QStringLiteral("Número errado !")},
        {QStringLiteral("MSCU1234560"), QStringLiteral("Digito errado !")},
    };
    for (const Caso& c : casos) {
        prompts.limpa();
        procura(c.numero);
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem}) << c.numero.toStdString();
        EXPECT_EQ(focado(), QStringLiteral("txtCntr")) << c.numero.toStdString();
    }
    // Owner "HLCU" takes the table digit, also where it differs from the ISO one.
    const QString hlcu = QStringLiteral("HLCU123456") + DigitoCntrTabela(QStringLiteral("HLCU123456"));
    // Guards the premise: if both rules gave the same digit for this number, accepting it would
    // not show which one was used.
    ASSERT_NE(DigitoCntrTabela(QStringLiteral("HLCU123456")), QString::number(DigitoCntr(QStringLiteral("HLCU123456"))));
    prompts.limpa();
    procura(hlcu);
    EXPECT_EQ(prompts.textos(), QStringList());
    // An accepted number is also copied to the clipboard, which is where F4 takes its text from.
    EXPECT_EQ(textoDoClipboard(), hlcu);
    // Leaving towards Limpar runs nothing.
    preenche(QStringLiteral("txtCntr"), QStringLiteral("XX"), QStringLiteral("cmdLimpar"));
    // The list was empty before this step and was not cleared again, so it still being empty shows
    // that "XX" was never checked.
    EXPECT_EQ(prompts.textos(), QStringList());
}

TEST_P(CadastroContainer, SavesANewUnitWithWhatTheFormShows)
{
    const QString numero = comDigito(QStringLiteral("MSCU123456"));
    // Types a leading blank, lower-case letters and a trailing quote, as in " mscu1234565'". The
    // box must end up holding MSCU1234565.
    procura(QStringLiteral(" mscu") + numero.mid(4) + QStringLiteral("'"));
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), numero);
    // An id of 0 means the look-up found no unit, and the save then inserts instead of updating.
    EXPECT_EQ(form->idLembrado(), 0);
    preencheTudo();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // There is no WHERE clause: together with the last q.next() below, this proves that the save
    // wrote one row and no more.
    auto q = db().exec(QStringLiteral("SELECT CNTR_NUMERO, CNTR_TARA, TYPE_ID, CNTR_MFR_DATE, CNTR_TYPE, MATER_ID, CNTR_CSC, "
                                      "CNTR_PAYLOAD, CNTR_CA, CNTR_TAM FROM CONTAINER"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), numero);
    EXPECT_EQ(q.value(1).toDouble(), 2200);
    EXPECT_EQ(q.value(2).toLongLong(), seco);
    // Month and year are stored as the first day of that month, so 3 and 2019 become 1 March 2019.
    EXPECT_EQ(db::Connection::data(q.value(3)), QDate(2019, 3, 1));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("CON"));
    EXPECT_EQ(q.value(5).toInt(), 13);
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("BR-12"));
    EXPECT_EQ(q.value(7).toDouble(), 0);   // an empty MGW box
    EXPECT_TRUE(q.value(8).isNull());
    EXPECT_TRUE(q.value(9).isNull());      // the register does not write the size
    EXPECT_FALSE(q.next());
    EXPECT_EQ(ultimoLog(), (QStringList{numero, QStringLiteral("Container - Talvik"), QStringLiteral("Inclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Container")}));
    // The form is cleared.
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
    EXPECT_EQ(texto(QStringLiteral("txtTpCntr")), QString());
    EXPECT_EQ(acha<QComboBox>(tela, QStringLiteral("cboType"))->currentIndex(), -1);
    // The focus returns to the number box, ready for the next unit.
    EXPECT_EQ(focado(), QStringLiteral("txtCntr"));
}

TEST_P(CadastroContainer, AShortManufactureYearTakesTheCenturyOfTheTwoDigitYearRule)
{
    struct Caso {
        QString ano;
        int esperado;
    };
    // The cases sit on both sides of the limit: 49 gives 2049 and 50 gives 1950. One digit counts
    // from 2000, so 7 gives 2007, and four digits are taken as typed.
    const Caso casos[] = {
        {QStringLiteral("95"), 1995}, {QStringLiteral("0"), 2000}, {QStringLiteral("49"), 2049},
        {QStringLiteral("50"), 1950}, {QStringLiteral("7"), 2007}, {QStringLiteral("2019"), 2019},
    };
    int n = 0;
    for (const Caso& c : casos) {
        // Each case needs its own number, from MSCU123450 to MSCU123455 plus the check digit. A
        // repeated number would load the unit saved by the case before and update it.
        const QString numero = comDigito(QStringLiteral("MSCU12345") + QString::number(n++));
        procura(numero);
        preencheTudo();
        prompts.limpa();
        // Replaces the 2019 that preencheTudo typed. Leaving the box runs the year check on the
        // short form, which must pass without a message.
        preenche(QStringLiteral("txtMfrAno"), c.ano, QStringLiteral("txtMater"));
        EXPECT_EQ(prompts.textos(), QStringList()) << c.ano.toStdString();
        clica(tela, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList()) << c.ano.toStdString();
        auto q = db().exec(QStringLiteral("SELECT CNTR_MFR_DATE FROM CONTAINER WHERE CNTR_NUMERO = ?"), {numero});
        ASSERT_TRUE(q.next()) << c.ano.toStdString();
        EXPECT_EQ(db::Connection::data(q.value(0)), QDate(c.esperado, 3, 1)) << c.ano.toStdString();
    }
}

TEST_P(CadastroContainer, LoadsARegisteredReeferAndChangesItsRow)
{
    const QString numero = comDigito(QStringLiteral("TRLU765432"));
    // Inserted directly because unidade writes neither payload, date, kind, CSC nor CNTR_CA, and
    // this test reads all of them back from the screen.
    const qint64 id = insere(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, CNTR_TARA, CNTR_PAYLOAD, TYPE_ID, CNTR_MFR_DATE, "
                                            "CNTR_TYPE, MATER_ID, CNTR_CSC, CNTR_CA) VALUES (?, 4800, 34000, ?, ?, 'REF', 2, 'CSC1', 'T') "
                                            "RETURNING CNTR_ID"),
                             {numero, reefer, QDate(2018, 11, 1)});
    procura(numero);
    EXPECT_EQ(form->idLembrado(), id);
    EXPECT_EQ(texto(QStringLiteral("txtTpCntr")), QStringLiteral("40RH"));
    // The list shows the description that tipo built from the code, while the box beside it shows
    // the code itself.
    EXPECT_EQ(acha<QComboBox>(tela, QStringLiteral("cboTpCntr"))->currentText(), QStringLiteral("DESC 40RH"));
    EXPECT_EQ(texto(QStringLiteral("txtTara")), QStringLiteral("4800"));
    EXPECT_EQ(texto(QStringLiteral("txtMfrMes")), QStringLiteral("11"));
    EXPECT_EQ(texto(QStringLiteral("txtMfrAno")), QStringLiteral("2018"));
    EXPECT_EQ(texto(QStringLiteral("txtMater")), QStringLiteral("2"));
    EXPECT_EQ(texto(QStringLiteral("txtCSC")), QStringLiteral("CSC1"));
    EXPECT_EQ(texto(QStringLiteral("txtPayLoad")), QStringLiteral("34000"));
    EXPECT_EQ(acha<QComboBox>(tela, QStringLiteral("cboType"))->currentText(), QStringLiteral("REF"));
    auto* ca = acha<QCheckBox>(tela, QStringLiteral("chkCA"));
    // The box shows for a reefer type and is ticked from the stored 'T'.
    EXPECT_TRUE(ca->isVisible());
    EXPECT_TRUE(ca->isChecked());

    ca->setChecked(false);
    digita(tela, QStringLiteral("txtTara"), QStringLiteral("4850"));
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // Still one row: the remembered id made the save an update.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_TARA FROM CONTAINER WHERE CNTR_ID = ?"), {id}).toDouble(), 4850);
    // An unticked box is stored as null, not as a false value.
    EXPECT_TRUE(valor(QStringLiteral("SELECT CNTR_CA FROM CONTAINER WHERE CNTR_ID = ?"), {id}).isNull());
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Alteracao"));

    // A dry unit hides the box.
    const QString seca = comDigito(QStringLiteral("TRLU111111"));
    // The same form is used again, so the box visible for the reefer has to be hidden by this
    // second look-up.
    unidade(seca, seco);
    procura(seca);
    EXPECT_FALSE(ca->isVisible());
}

// A refused number forgets the unit found before it, so the save cannot rewrite that unit; a number
// the look-up refused is not saved either.
TEST_P(CadastroContainer, ARefusedNumberNeverRewritesTheLastUnitFound)
{
    const QString a = comDigito(QStringLiteral("MSCU100000"));
    const qint64 idA = unidade(a, seco, 13);
    // Adds what unidade leaves null, so that this unit passes the save's field checks. Without it
    // the later saves could be stopped by an empty field and prove nothing about the number.
    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_CSC = 'X', CNTR_MFR_DATE = ?, CNTR_TYPE = 'CON' WHERE CNTR_ID = ?"),
            {QDate(2015, 1, 1), idA});
    procura(a);
    EXPECT_EQ(form->idLembrado(), idA);
    const QString b = QStringLiteral("MSCU2000000");
    // Makes sure the number fails on its check digit alone. If it were valid, the steps below
    // would test an ordinary new unit.
    ASSERT_EQ(FalhaNumeroCntr(b), QStringLiteral("Digito errado !"));
    procura(b);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Digito errado !")});
    // This reset is what protects the first unit: with its id still remembered, the save could
    // write the refused number onto that row.
    EXPECT_EQ(form->idLembrado(), 0);
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    // Only tests that the message is among those shown, since the save may add others.
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Digito errado !")));
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_NUMERO FROM CONTAINER WHERE CNTR_ID = ?"), {idA}).toString(), a);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER")), 1);

    // A good new number after a registered one inserts a new unit with the shown values.
    prompts.limpa();
    const QString c = comDigito(QStringLiteral("MSCU300000"));
    // Neither look-up clears the other boxes, so the form still shows the first unit's values.
    // That is why the save below passes without preencheTudo, and why the new row gets CSC "X".
    procura(c);
    EXPECT_EQ(form->idLembrado(), 0);
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER")), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_CSC FROM CONTAINER WHERE CNTR_NUMERO = ?"), {c}).toString(), QStringLiteral("X"));
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Inclusao"));
}

// A unit whose material id has no material row shows no material, whatever the unit shown before
// held: the save asks for the material and leaves the row as stored.
TEST_P(CadastroContainer, AMaterialWithoutItsRowIsNotTakenFromTheUnitShownBefore)
{
    const QString b = comDigito(QStringLiteral("MSCU400000"));
    unidade(b, seco, 2);
    const QString a = comDigito(QStringLiteral("MSCU500000"));
    const qint64 idA = unidade(a, seco, 13);
    // No material row has the id 987. The other fields are filled so that the material is the
    // first check to fail.
    executa(QStringLiteral("UPDATE CONTAINER SET MATER_ID = 987, CNTR_CSC = 'CSC-A', CNTR_MFR_DATE = ?, CNTR_TYPE = 'CON' WHERE CNTR_ID = ?"),
            {QDate(2015, 1, 1), idA});
    procura(b);
    // The test depends on this box being filled by the first unit. If it were empty here, finding
    // it empty after the next look-up would prove nothing.
    ASSERT_EQ(texto(QStringLiteral("txtMater")), QStringLiteral("2"));
    procura(a);
    EXPECT_EQ(texto(QStringLiteral("txtMater")), QString());
    EXPECT_EQ(acha<QComboBox>(tela, QStringLiteral("cboMaterial"))->currentIndex(), -1);
    // The CSC shows that the second unit really was loaded and that only its material stayed
    // empty.
    EXPECT_EQ(texto(QStringLiteral("txtCSC")), QStringLiteral("CSC-A"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    // One message only: CSC, month, year and kind are checked before the material and pass, and
    // the save stops there.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione o Material !")});
    EXPECT_EQ(valor(QStringLiteral("SELECT MATER_ID FROM CONTAINER WHERE CNTR_ID = ?"), {idA}).toLongLong(), 987);
}

// A kind outside the fixed list leaves the kind list as it is: a kind chosen for this unit stays, the
// kind the unit shown before filled is emptied.
TEST_P(CadastroContainer, AnUnknownKindKeepsOnlyTheKindChosenForThisUnit)
{
    const QString ref = comDigito(QStringLiteral("MSCU410000"));
    // unidade runs while the parameters are built, so the row exists before the UPDATE that uses
    // its id.
    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_TYPE = 'REF' WHERE CNTR_ID = ?"), {unidade(ref, reefer, 2)});
    const QString outro = comDigito(QStringLiteral("MSCU420000"));
    // "XYZ" is not in the kind list. CSC and date are set so that the save at the end gets as far
    // as the kind check.
    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_TYPE = 'XYZ', CNTR_CSC = 'C1', CNTR_MFR_DATE = ? WHERE CNTR_ID = ?"),
            {QDate(2015, 1, 1), unidade(outro, seco, 13)});
    auto* kind = acha<QComboBox>(tela, QStringLiteral("cboType"));

    kind->setCurrentIndex(3);   // TNK, chosen before any look-up
    // TNK was chosen by hand and not filled by a look-up, so loading a unit with an unknown kind
    // leaves it alone.
    procura(outro);
    EXPECT_EQ(kind->currentText(), QStringLiteral("TNK"));
    procura(ref);
    EXPECT_EQ(kind->currentText(), QStringLiteral("REF"));
    // The same unit as before, but now the list holds REF from the look-up in between. Keeping it
    // would save another unit's kind here, so the list is emptied.
    procura(outro);
    EXPECT_EQ(kind->currentIndex(), -1);
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione o Type !")});
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_TYPE FROM CONTAINER WHERE CNTR_NUMERO = ?"), {outro}).toString(), QStringLiteral("XYZ"));
}

// One row per number: a unit another workstation registered after the look-up is refused, not doubled.
TEST_P(CadastroContainer, ANumberRegisteredMeanwhileIsNotRegisteredTwice)
{
    const QString numero = comDigito(QStringLiteral("MSCU400000"));
    procura(numero);
    preencheTudo();
    // A second connection plays the other workstation. Its insert comes after the look-up, so the
    // form still remembers id 0 and tries to insert.
    auto outra = banco().outraConexao();
    outra->exec(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID) VALUES (?, ?)"), {numero, reefer});
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já cadastrado !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER WHERE CNTR_NUMERO = ?"), {numero}), 1);
    // The row keeps the other workstation's reefer type, although this form had the dry one filled
    // in.
    EXPECT_EQ(valor(QStringLiteral("SELECT TYPE_ID FROM CONTAINER WHERE CNTR_NUMERO = ?"), {numero}).toLongLong(), reefer);
    // A refused insert leaves no log entry either.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);
    // A unit without a type is loaded anyway, and its row is the one the save changes.
    const QString semTipo = comDigito(QStringLiteral("MSCU500000"));
    const qint64 id = insere(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO) VALUES (?) RETURNING CNTR_ID"), {semTipo});
    prompts.limpa();
    procura(semTipo);
    // The id is remembered although TYPE_ID is null. With 0 here, a save would try to insert a
    // number that already exists.
    EXPECT_EQ(form->idLembrado(), id);
}

TEST_P(CadastroContainer, TheSaveChecksItsFieldsInOrderAndWritesNothing)
{
    auto* gravar = acha<QPushButton>(tela, QStringLiteral("cmdGravar"));
    // A wrong month or year disables Gravar until a check passes.
    preenche(QStringLiteral("txtMfrMes"), QStringLiteral("13"), QStringLiteral("txtMfrAno"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Mes errado !")});
    EXPECT_FALSE(gravar->isEnabled());
    EXPECT_EQ(focado(), QStringLiteral("txtMfrMes"));
    preenche(QStringLiteral("txtMfrMes"), QStringLiteral("0"), QStringLiteral("txtMfrAno"));
    // A valid month is what enables the button again.
    preenche(QStringLiteral("txtMfrMes"), QStringLiteral("12"), QStringLiteral("txtMfrAno"));
    EXPECT_TRUE(gravar->isEnabled());
    // Emptied again so that the save has a missing month to report in the steps below.
    digita(tela, QStringLiteral("txtMfrMes"), QString());
    prompts.limpa();

    // Pairs the message a save must show with the action that satisfies that check, so the next
    // save gets one check further.
    struct Passo {
        QString mensagem;
        std::function<void()> corrige;
    };
    const QString numero = comDigito(QStringLiteral("MSCU600000"));
    // The order of the rows is the order of the form's checks. A save stops at the first failure,
    // so moving a check in the form means moving its row here.
    const Passo passos[] = {
        {QStringLiteral("Por favor o CSC !"), [&] { digita(tela, QStringLiteral("txtCSC"), QStringLiteral("C1")); }},
        {QStringLiteral("Por favor o Mes do Mfr Date !"), [&] { digita(tela, QStringLiteral("txtMfrMes"), QStringLiteral("5")); }},
        {QStringLiteral("Por favor o Ano do Mfr Date !"), [&] { digita(tela, QStringLiteral("txtMfrAno"), QStringLiteral("2020")); }},
        {QStringLiteral("Por favor selecione o Type !"), [&] { acha<QComboBox>(tela, QStringLiteral("cboType"))->setCurrentIndex(2); }},
        {QStringLiteral("Por favor selecione o Material !"), [&] { preenche(QStringLiteral("txtMater"), QStringLiteral("2"), QStringLiteral("txtCSC")); }},
        {QStringLiteral("Por favor digite a Tara !"), [&] { digita(tela, QStringLiteral("txtTara"), QStringLiteral("3000")); }},
        {QStringLiteral("Por favor informe o numero correto do container !"), [&] { procura(numero); }},
        {QStringLiteral("Por favor selecione o Tipo do Container !"),
         [&] { preenche(QStringLiteral("txtTpCntr"), QStringLiteral("GEN"), QStringLiteral("cboType")); }},
    };
    for (const Passo& p : passos) {
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        // An exact comparison: a second message would mean that the save went on after a failed
        // check.
        EXPECT_EQ(prompts.textos(), QStringList{p.mensagem});
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER")), 0);
        p.corrige();
    }
    // A genset type accepts a short number; a long one still needs the look-up's tests.
    prompts.limpa();
    digita(tela, QStringLiteral("txtCntr"), QStringLiteral("GEN12345"));
    clica(tela, QStringLiteral("cmdGravar"));
    // On a string list startsWith compares the whole first entry, so the first message must be
    // exactly this one. Others may follow.
    EXPECT_TRUE(prompts.textos().startsWith(QStringLiteral("Numero errado !")));
    EXPECT_FALSE(prompts.textos().contains(QStringLiteral("Por favor informe o numero correto do container !")));
    // The row exists in spite of the message, so for this type the short number did not stop the
    // save. The kind is REF because step four chose index 2.
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_TYPE FROM CONTAINER WHERE CNTR_NUMERO = 'GEN12345'")).toString(), QStringLiteral("REF"));
}

TEST_P(CadastroContainer, BlanksAreTextAsTypedAndANullCscEmptiesTheBox)
{
    // A month or year of blanks (pasted: the keys refuse a blank) is checked like any other text when
    // its box is left.
    auto* gravar = acha<QPushButton>(tela, QStringLiteral("cmdGravar"));
    // Two blanks are neither an empty box, which may be left without a message, nor a number, so
    // they must fail like a wrong value.
    const struct {
        QString caixa, proxima, mensagem;
    } casos[] = {
        {QStringLiteral("txtMfrMes"), QStringLiteral("txtMfrAno"), QStringLiteral("Mes errado !")},
        {QStringLiteral("txtMfrAno"), QStringLiteral("txtMater"), QStringLiteral("Ano errado !")},
    };
    for (const auto& c : casos) {
        prompts.limpa();
        // The box gets the focus first, because its check runs when the focus leaves it. The text
        // is then set directly, past the key handling.
        foca(tela, c.caixa);
        acha<QLineEdit>(tela, c.caixa)->setText(QStringLiteral("  "));
        foca(tela, c.proxima);
        processa();
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem}) << c.caixa.toStdString();
        EXPECT_FALSE(gravar->isEnabled()) << c.caixa.toStdString();
        // Empties the box so that its bad value does not interfere with the next case or the
        // look-ups below.
        digita(tela, c.caixa, QString());
    }

    // A registered unit without a CSC empties the box: what it showed before is not saved onto it.
    const QString registrada = comDigito(QStringLiteral("MSCU700000"));
    unidade(registrada, seco);
    // Typed before the look-up, so an empty box afterwards can only come from loading the unit's
    // null CSC.
    digita(tela, QStringLiteral("txtCSC"), QStringLiteral("X1"));
    procura(registrada);
    EXPECT_EQ(texto(QStringLiteral("txtCSC")), QString());

    // A CSC of blanks is an entry: saved trimmed, not refused.
    const QString nova = comDigito(QStringLiteral("MSCU700001"));
    procura(nova);
    preencheTudo();
    // Replaces the CSC that preencheTudo typed, leaving the blanks as the only unusual entry.
    digita(tela, QStringLiteral("txtCSC"), QStringLiteral("   "));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // A null and an empty string both compare equal to QString(), so this checks that no blanks
    // were stored but not which of the two was written.
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_CSC FROM CONTAINER WHERE CNTR_NUMERO = ?"), {nova}).toString(), QString());
}

TEST_P(CadastroContainer, F4PastesTheLastNumberAndLooksItUp)
{
    const QString numero = comDigito(QStringLiteral("TRLU765432"));
    const qint64 id = unidade(numero, seco);
    // Puts the number on the clipboard directly, so the test needs no earlier look-up to leave it
    // there.
    QApplication::clipboard()->setText(numero);
    foca(tela, QStringLiteral("txtCntr"));
    tecla(tela, QStringLiteral("txtCntr"), Qt::Key_F4);
    processa();
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), numero);
    // The focus was not moved by the test, so the key itself must have started the look-up.
    EXPECT_EQ(form->idLembrado(), id);
    EXPECT_EQ(texto(QStringLiteral("txtTpCntr")), QStringLiteral("20DC"));
}

// Instantiates the suite for both engines. TEST_P only defines the tests, so a new parameterised
// suite needs a line like this to run.
QV_NOS_DOIS_BANCOS(CadastroContainer);

}  // namespace
