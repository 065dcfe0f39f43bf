// What only the road-carrier and importer/exporter pairs do.
#include "TelaRegistro.h"

#include "common/Preenchimento.h"

#include "registers/FrmCliente.h"
#include "registers/FrmTransp.h"

#include <QTabWidget>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace {

// A company number with right check digits, and one with wrong ones.
const QString kCnpj = QStringLiteral("11222333000181");
// For 112223330001 the weighted sums are 102 and 120, which leave 3 and 10 when divided by 11;
// taken from 11 these give the check digits 8 and 1. Ending in 82 breaks the second digit alone,
// so the number has the right length and only the arithmetic can reject it.
const QString kCnpjErrado = QStringLiteral("11222333000182");

class Transportadoras : public TesteTela {
protected:
    // Reads one column of the carrier with this id. The column name is spliced into the SQL
    // because a placeholder can only stand for a value; the id is bound. Pass only fixed column
    // names here.
    QVariant coluna(const QString& col, qint64 id)
    {
        return valor(QStringLiteral("SELECT %1 FROM TRANSPORT WHERE TRANSP_ID = ?").arg(col), {id});
    }
};

TEST_P(Transportadoras, CnpjOnlyWarnsAndIsShownFormattedOnceStored)
{
    abre<FrmTransp>();
    FrmEdicao* e = inclui();
    // ASSERT ends the test body here when no edit form opened, so the lines below never use a null
    // pointer. EXPECT would carry on.
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral("tr1"));
    escolhe(e, QStringLiteral("cboPar"), QStringLiteral("SIM"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("transportes"));
    // Tabbing through an empty CNPJ box warns; Gravar with it empty does not, and stores null.
    foca(e, QStringLiteral("rozCNPJ"));
    // The box is checked when focus leaves it, so it takes both calls, one to enter it and one to
    // leave. The warning does not hold the user back: focus ends on txtInsc.
    foca(e, QStringLiteral("txtInsc"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("CNPJ Errado !")});
    EXPECT_EQ(focado(), QStringLiteral("txtInsc"));
    prompts.limpa();
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    // The code was typed as "tr1" and is looked up as 'TR1', so the save has put it in upper case.
    // The id is kept because the rest of the test follows this one row.
    const qint64 id = valor(QStringLiteral("SELECT TRANSP_ID FROM TRANSPORT WHERE TRANSP_CODE = 'TR1'")).toLongLong();
    EXPECT_TRUE(coluna(QStringLiteral("TRANSP_CNPJ"), id).isNull());
    EXPECT_EQ(coluna(QStringLiteral("TRANSP_PARC"), id).toString(), QStringLiteral("S"));

    // Wrong check digits: told on leaving and again at the save, which stores it all the same.
    e = altera(QStringLiteral("txtCodigo"), QStringLiteral("TR1"));
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("rozCNPJ"), kCnpjErrado);
    foca(e, QStringLiteral("txtInsc"));
    grava(e);
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("CNPJ Errado !"), QStringLiteral("CNPJ Errado !")}));
    // Both texts are the same, so the titles tell the sources apart: index 0 comes from leaving
    // the box, index 1 from the save.
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante !"));
    EXPECT_EQ(prompts.mensagens()[1].titulo, QStringLiteral("Importante"));
    EXPECT_EQ(coluna(QStringLiteral("TRANSP_CNPJ"), id).toString(), kCnpjErrado);
    prompts.limpa();

    // Bare digits are stored bare; opened again they show formatted, and a save stores that.
    e = altera(QStringLiteral("txtCodigo"), QStringLiteral("TR1"));
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("rozCNPJ"), kCnpj);
    grava(e);
    EXPECT_EQ(coluna(QStringLiteral("TRANSP_CNPJ"), id).toString(), kCnpj);
    e = altera(QStringLiteral("txtCodigo"), QStringLiteral("TR1"));
    ASSERT_TRUE(e);
    EXPECT_EQ(texto(e, QStringLiteral("rozCNPJ")), QStringLiteral("11.222.333/0001-81"));
    grava(e);
    // Nothing was typed in this round, yet the column went from 14 bare digits to the 18
    // characters of the formatted number. Code that compares TRANSP_CNPJ therefore has to expect
    // both forms.
    EXPECT_EQ(coluna(QStringLiteral("TRANSP_CNPJ"), id).toString(), QStringLiteral("11.222.333/0001-81"));
    // Emptying the box stores null.
    e = altera(QStringLiteral("txtCodigo"), QStringLiteral("TR1"));
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("rozCNPJ"), QString());
    grava(e);
    EXPECT_TRUE(coluna(QStringLiteral("TRANSP_CNPJ"), id).isNull());
    // The recorded prompts were last cleared after the wrong number, so this single text also
    // shows that the two saves of the right number, bare and formatted, warned about nothing.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("CNPJ Errado !")});  // only on leaving the emptied box
}

// The three contact boxes that keep their value when left blank on a changed carrier: blanks are
// blank, apostrophes are not (the save stores what is left of them, the empty text).
TEST_P(Transportadoras, AContactBoxOfBlanksKeepsTheStoredValueOneOfApostrophesEmptiesIt)
{
    const struct {
        const char* digitado;
        const char* guardado;
    } casos[] = {{"   ", "antes"}, {"''", ""}};
    const qint64 id = insere(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_CODE, TRANSP_NOME, TRANSP_PARC) VALUES ('TR1', 'VELHA', 'S') "
                                            "RETURNING TRANSP_ID"));
    abre<FrmTransp>();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        // Each round starts again from 'antes' in all three columns, so the second case does not
        // depend on what the first one left behind. 'antes' surviving means the box was ignored;
        // anything else means it was written.
        executa(QStringLiteral("UPDATE TRANSPORT SET TRANSP_EMAIL = 'antes', TRANSP_AG_CONTATO = 'antes', TRANSP_AG_EMAIL = 'antes' "
                               "WHERE TRANSP_ID = ?"),
                {id});
        FrmEdicao* e = altera(QStringLiteral("txtCodigo"), QStringLiteral("TR1"));
        ASSERT_TRUE(e);
        for (const char* c : {"txteMail", "txtcontatoExp", "txteMailExp"})
            digita(e, QString::fromLatin1(c), QString::fromLatin1(caso.digitado));
        grava(e);
        EXPECT_EQ(prompts.textos(), QStringList());
        for (const char* col : {"TRANSP_EMAIL", "TRANSP_AG_CONTATO", "TRANSP_AG_EMAIL"}) {
            const QVariant v = valor(QStringLiteral("SELECT %1 FROM TRANSPORT WHERE TRANSP_ID = ?").arg(QString::fromLatin1(col)), {id});
            // toString() gives an empty text for null too, so the comparison below could not tell
            // the two apart in the apostrophe case. This check makes sure an empty text was
            // stored.
            EXPECT_FALSE(v.isNull()) << col;
            EXPECT_EQ(v.toString(), QString::fromLatin1(caso.guardado)) << col;
        }
        prompts.limpa();
    }
}

TEST_P(Transportadoras, FieldRulesPartnerAndDeactivation)
{
    // TRANSP_PARC is left out and so is null, which the list and the edit form show differently.
    // TRANSP_TEL has a value to be emptied beside the three contact fields, as the contrast to
    // them.
    const qint64 id = insere(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_CODE, TRANSP_NOME, TRANSP_EMAIL, TRANSP_AG_CONTATO, "
                                            "TRANSP_AG_EMAIL, TRANSP_TEL) VALUES ('TR1', 'VELHA', 'a@b', 'JOSE', 'c@d', '111') "
                                            "RETURNING TRANSP_ID"));
    abre<FrmTransp>();
    EXPECT_EQ(nav->textoCelula(3), QString());  // partner null: blank in the list

    // A new carrier needs the partner choice.
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral("tr2"));
    grava(e);
    // The name is empty as well, yet the partner is the only thing asked for, and focus is moved
    // to its box.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecionar Parceiro (Sim/Não) !")});
    EXPECT_EQ(focado(), QStringLiteral("cboPar"));
    EXPECT_TRUE(acha<QComboBox>(e, QStringLiteral("cboPar"))->isEditable());
    tecla(e, QStringLiteral("cboPar"), Qt::Key_Escape);
    prompts.limpa();

    // Null partner opens as "SIM"; the three contact fields keep their value when emptied, the others
    // store an empty text; accents go from code, name, address, town and import contact only.
    e = altera(QStringLiteral("txtCodigo"), QStringLiteral("TR1"));
    ASSERT_TRUE(e);
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboPar"))->currentText(), QStringLiteral("SIM"));
    EXPECT_EQ(texto(e, QStringLiteral("txteMail")), QStringLiteral("a@b"));
    // The same gesture has two results: the first three columns keep 'a@b', 'JOSE' and 'c@d',
    // while the telephone goes from '111' to an empty text.
    for (const char* c : {"txteMail", "txtcontatoExp", "txteMailExp", "txtTelefone"})
        digita(e, QString::fromLatin1(c), QString());
    digita(e, QStringLiteral("txtNome"), QStringLiteral("estação"));
    digita(e, QStringLiteral("txtEnd"), QStringLiteral("rua são joão"));
    // The postcode loses its apostrophe and goes to upper case but keeps its accents, so "0'1ção"
    // becomes "01ÇÃO". The name by contrast turns "estação" into "ESTACAO".
    digita(e, QStringLiteral("txtCep"), QStringLiteral("0'1ção"));
    digita(e, QStringLiteral("txtcontato"), QStringLiteral("joão"));
    acha<QCheckBox>(e, QStringLiteral("chkAtivo"))->setChecked(true);
    acha<QCheckBox>(e, QStringLiteral("chkVip"))->setChecked(true);
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT TRANSP_EMAIL, TRANSP_AG_CONTATO, TRANSP_AG_EMAIL, TRANSP_TEL, TRANSP_NOME, TRANSP_END, "
                                      "TRANSP_CEP, TRANSP_CONTATO, TRANSP_PARC, TRANSP_ATIVO, TRANSP_VIP, TRANSP_CE_EXP "
                                      "FROM TRANSPORT WHERE TRANSP_ID = ?"),
                       {id});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("a@b"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("JOSE"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("c@d"));
    EXPECT_EQ(q.value(3).toString(), QString());
    // Tells the stored empty text from null, which toString() would show in the same way.
    EXPECT_FALSE(q.value(3).isNull());
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("ESTACAO"));
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("RUA SAO JOAO"));
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("01ÇÃO"));
    EXPECT_EQ(q.value(7).toString(), QStringLiteral("JOAO"));
    // No one touched cboPar. The form showed null as "SIM", and the save wrote what was shown, so
    // merely opening and saving a carrier turns a null partner into 'S'.
    EXPECT_EQ(q.value(8).toString(), QStringLiteral("S"));
    // A tick in chkAtivo means deactivated, the reverse of what the control's name suggests:
    // setChecked(true) stores 'F', and the list then shows "SIM" in column 4.
    EXPECT_EQ(q.value(9).toString(), QStringLiteral("F"));
    EXPECT_EQ(q.value(10).toString(), QStringLiteral("S"));
    EXPECT_TRUE(q.value(11).isNull());

    // Deactivated: listed with "SIM" under "Desativado" and found by both boxes.
    EXPECT_EQ(nav->textoCelula(4), QStringLiteral("SIM"));
    EXPECT_EQ(nav->textoCelula(3), QStringLiteral("SIM"));
    // The list is moved off the row first, so the id read below comes from the search by name and
    // not from a selection left over from the save.
    nav->vaiPara(-1);
    digita(nav, QStringLiteral("txtNome"), QStringLiteral("esta"));
    foca(nav, QStringLiteral("grdTransp"));
    EXPECT_EQ(nav->celula(0).toLongLong(), id);
    EXPECT_EQ(prompts.textos(), QStringList());
}

// Code, name and the other texts that lose their accents: trimmed first, so a sign the accents drop
// at an end leaves the blank beside it; the postcode keeps its signs.
TEST_P(Transportadoras, TheSignsTheAccentsDropGoAfterTheTrimming)
{
    abre<FrmTransp>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    // The last character is the quote sign, so trimming finds no blank at the end. The sign is
    // dropped afterwards, which leaves "TR " with its blank.
    digita(e, QStringLiteral("txtCode"), QStringLiteral("tr \u2019"));
    escolhe(e, QStringLiteral("cboPar"), QStringLiteral("NAO"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("\u00BB estação"));
    // Both orders show in this one value: the leading blank is at the edge and is trimmed, while
    // the blank before the bullet is shielded by it and stays, giving "SANTOS ".
    digita(e, QStringLiteral("txtCidade"), QStringLiteral(" santos \u2022"));
    digita(e, QStringLiteral("txtCep"), QStringLiteral("\u00BB 01"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT TRANSP_CODE, TRANSP_NOME, TRANSP_CID, TRANSP_CEP FROM TRANSPORT"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("TR "));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral(" ESTACAO"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("SANTOS "));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("\u00BB 01"));
}

TEST_P(Transportadoras, UsageAtGateInIsToldBeforeUsageAtGateOut)
{
    const qint64 id = insere(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_CODE, TRANSP_NOME) VALUES ('TR1', 'T') RETURNING TRANSP_ID"));
    // The gate-out visit is inserted first, so a check that simply met the visits in the order
    // they were stored would name gate-out first and fail here.
    visita(QStringLiteral("TRANSP_ID_OUT"), id);
    visita(QStringLiteral("TRANSP_ID_IN"), id);
    abre<FrmTransp>();
    // The one answer is for the confirmation question and has to be ready before the click, since
    // the question comes up during it. The refusal that follows is a message and takes no answer.
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExcluir"));
    // The question names the carrier by TRANSP_NOME, here "T", and not by its code TR1.
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral(" Confirma exclusão da Transportadora ( T ) ? "),
                                             QStringLiteral("Exclusão cancelada, transportadora em uso na entrada dos containers !")}));
    // Takes away the gate-in visit alone. The gate-out visit stays, so the next attempt has to get
    // past the first check and be stopped by the second.
    executa(QStringLiteral("DELETE FROM CNTR_RUN WHERE TRANSP_ID_IN IS NOT NULL"));
    prompts.limpa();
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExcluir"));
    // value(1) gives an empty string if there is no second prompt, so a deletion that went through
    // shows up as a failed comparison and not as an index out of range.
    EXPECT_EQ(prompts.textos().value(1), QStringLiteral("Exclusão cancelada, transportadora em uso na saida dos containers !"));
    // A driver of the carrier does not stop the deletion as a visit would; the database does (its
    // reference), and the refusal names what uses the carrier.
    executa(QStringLiteral("DELETE FROM CNTR_RUN"));
    executa(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_CPF, MOTO_NOME, TRANSP_ID) VALUES ('12345678909', 'JOSE', ?)"), {id});
    prompts.limpa();
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExcluir"));
    ASSERT_EQ(prompts.mensagens().size(), 2);
    EXPECT_EQ(prompts.mensagens()[1].texto, QStringLiteral("Exclusão cancelada, Transportadora em uso em Motoristas !"));
    // By now the deletion has been confirmed three times, and each time refused for another
    // reason. The carrier is still there.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TRANSPORT")), 1);
}

// GoogleTest runs a TEST_P body only for a suite that has been instantiated, so the name given
// here must stay that of the fixture class above.
QV_NOS_DOIS_BANCOS(Transportadoras);

// Adds nothing to TesteTela. A type of its own gives the client tests their own suite,
// instantiated apart from the carriers.
class Clientes : public TesteTela {};

TEST_P(Clientes, AlterOpensWithTheAddressFieldsLockedAndKeepsWhatItCannotShow)
{
    // The odd values each test one path through opening and saving: 'XX' survives, the null VIP
    // becomes 'N', 'Q' becomes 'F', 'rua x' goes to upper case and the bare postcode comes back as
    // 01310-100.
    const qint64 id = insere(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME, CLIENTE_CNPJ, CLIENTE_ENDE, CLIENTE_CEP, "
                                            "CLIENTE_TEL, CLIENTE_ESTADO, CLIENTE_VIP, CLIENTE_ATIVO, CLIENTE_EMAIL) "
                                            "VALUES ('C1', 'CLIENTE', '11222333000181', 'rua x', '01310100', '11 5555', 'XX', "
                                            "NULL, 'Q', 'a@b') RETURNING CLIENTE_ID"));
    abre<FrmCliente>();
    EXPECT_EQ(nav->textoCelula(3), QString());  // 'Q' is not 'F': not shown as deactivated
    FrmEdicao* e = altera(QStringLiteral("txtCodigo"), QStringLiteral("C1"));
    ASSERT_TRUE(e);
    EXPECT_EQ(texto(e, QStringLiteral("txtEnd")), QStringLiteral("RUA X"));
    EXPECT_EQ(texto(e, QStringLiteral("rozCep")), QStringLiteral("01310-100"));
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboSituacao"))->currentText(), QStringLiteral("NÃO"));
    // The form and the list read 'Q' differently. The list marks a client only for 'F' and stays
    // blank, while the form ticks the box, so the save writes 'F' and the client is deactivated
    // from then on.
    EXPECT_TRUE(acha<QCheckBox>(e, QStringLiteral("chkAtivo"))->isChecked());
    // These nine boxes are locked for a client found in the database. The test of the client
    // deleted meanwhile expects the same nine open, so a change to one list belongs in both.
    for (const char* c : {"txtNome", "txtTel", "txtFax", "txtEnd", "txtCidade", "cboEstado", "rozCep", "txtInsc", "txteMail"})
        EXPECT_FALSE(achaControle(e, QString::fromLatin1(c))->isEnabled()) << c;
    for (const char* c : {"txtCodigo", "rozCnpj", "cboSituacao", "chkAtivo", "txteMailTermo"})
        EXPECT_TRUE(achaControle(e, QString::fromLatin1(c))->isEnabled()) << c;
    // Locked boxes are still written. The address and the e-mail reach the table in upper case
    // although no one could type in either.
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT CLIENTE_ESTADO, CLIENTE_VIP, CLIENTE_ATIVO, CLIENTE_CEP, CLIENTE_ENDE, CLIENTE_EMAIL, "
                                      "CLIENTE_EMAIL_TERMO FROM CLIENTES WHERE CLIENTE_ID = ?"),
                       {id});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("XX"));  // a state outside the list survives the save
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("N"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("F"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("01310-100"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("RUA X"));
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("A@B"));
    EXPECT_TRUE(q.value(6).isNull());
}

// The VIP choice typed is the one the box shows, with or without its accent, whatever was chosen before.
TEST_P(Clientes, ATypedVipChoiceIsStoredAsTheBoxShowsIt)
{
    const qint64 id = insere(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME, CLIENTE_CNPJ, CLIENTE_VIP) "
                                            "VALUES ('C1', 'CLIENTE', '11222333000181', 'S') RETURNING CLIENTE_ID"));
    // The row starts with 'S' and the expected letters alternate N, S, N, S. Every save must
    // therefore change what the round before left, and one that kept the old letter would fail at
    // once.
    const struct {
        const char* digitado;
        const char* gravado;
    } casos[] = {{"nao", "N"}, {"sim", "S"}, {"NÃO", "N"}, {"Sim ", "S"}};
    abre<FrmCliente>();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        FrmEdicao* e = altera(QStringLiteral("txtCodigo"), QStringLiteral("C1"));
        ASSERT_TRUE(e);
        // fromUtf8 is needed for "NÃO", whose accented letter takes two bytes; read as Latin-1 it
        // would become two wrong characters. The expected letters are plain ASCII, so fromLatin1
        // does for them.
        digita(e, QStringLiteral("cboSituacao"), QString::fromUtf8(c.digitado));
        // The combo is left before the save, so the round does not store text still being typed.
        // txteMailTermo can take the focus because it is one of the boxes that stay enabled for a
        // stored client.
        foca(e, QStringLiteral("txteMailTermo"));
        processa();
        grava(e);
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(valor(QStringLiteral("SELECT CLIENTE_VIP FROM CLIENTES WHERE CLIENTE_ID = ?"), {id}).toString(), QString::fromLatin1(c.gravado));
    }
}

// The VIP list is filled through the edit form's own place, with the stored letter the list cannot show.
TEST_P(Clientes, TheVipChoiceIsTheEditFormsOwnFillWithTheStoredLetter)
{
    insere(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME, CLIENTE_CNPJ, CLIENTE_VIP) "
                          "VALUES ('C1', 'CLIENTE', '11222333000181', 'X') RETURNING CLIENTE_ID"));
    abre<FrmCliente>();
    FrmEdicao* e = altera(QStringLiteral("txtCodigo"), QStringLiteral("C1"));
    ASSERT_TRUE(e);
    auto* vip = acha<QComboBox>(e, QStringLiteral("cboSituacao"));
    const Preenchimento* lugar = Preenchimento::doFormulario(vip);
    ASSERT_TRUE(lugar);
    // The edit form is its parent, and a Qt object is deleted along with its parent. Everything
    // asked of lugar therefore comes before cmdSair.
    EXPECT_EQ(lugar->parent(), e);
    EXPECT_EQ(vip->currentText(), QStringLiteral("NÃO"));
    EXPECT_TRUE(lugar->intocada(vip));
    // The box reads "NÃO", yet its value is still the stored 'X' as long as it counts as
    // untouched. What is shown and what would be saved are two different things here.
    EXPECT_EQ(lugar->valor(vip, {}).toString(), QStringLiteral("X"));
    clica(e, QStringLiteral("cmdSair"));
}

TEST_P(Clientes, NewClientFieldsVipUntouchedAndEmailsOfBlanksAreNull)
{
    abre<FrmCliente>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    // With nothing filled in, the save stops at the code; the second save, with "c1" typed, stops
    // at the name. Each refusal gives one message, and both are collected before they are checked.
    grava(e);
    digita(e, QStringLiteral("txtCodigo"), QStringLiteral("c1"));
    grava(e);
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Codigo do Importador / Exportador !"),
                                             QStringLiteral("Nome do Importador / Exportador !")}));
    EXPECT_EQ(prompts.mensagens()[1].titulo, QStringLiteral("Importante"));
    prompts.limpa();
    // The name loses its accents and its apostrophe and goes to upper case, but the blanks at both
    // ends stay: " JOAO DAVILA ".
    digita(e, QStringLiteral("txtNome"), QStringLiteral(" joão d'ávila "));
    digita(e, QStringLiteral("txtCidade"), QStringLiteral("são paulo"));
    escolhe(e, QStringLiteral("cboEstado"), QStringLiteral("SP"));
    // The two e-mail boxes sit on different pages of the tab, so each is typed with its own page
    // in front.
    acha<QTabWidget>(e, QStringLiteral("SSTab1"))->setCurrentIndex(0);
    digita(e, QStringLiteral("txteMail"), QStringLiteral("   "));
    acha<QTabWidget>(e, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    digita(e, QStringLiteral("txteMailTermo"), QStringLiteral(" o'k@x "));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT CLIENTE_NOME, CLIENTE_CIDADE, CLIENTE_ESTADO, CLIENTE_VIP, CLIENTE_ATIVO, CLIENTE_EMAIL, "
                                      "CLIENTE_EMAIL_TERMO, CLIENTE_CNPJ FROM CLIENTES WHERE CLIENTE_CODE = 'C1'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral(" JOAO DAVILA "));  // stored untrimmed
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("SAO PAULO"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("SP"));
    // An untouched VIP choice is stored as null for a new client. Saving an existing client whose
    // VIP is null writes 'N' instead, as the first client test shows.
    EXPECT_TRUE(q.value(3).isNull());
    EXPECT_TRUE(q.value(4).isNull());
    EXPECT_TRUE(q.value(5).isNull());
    // This e-mail is trimmed, unlike the name: " o'k@x " becomes "OK@X". The other e-mail held
    // only blanks, so trimming left nothing and null was stored.
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("OK@X"));
    EXPECT_EQ(q.value(7).toString(), QString());
}

// A new client's postcode box has no mask: left untouched it stores an empty text, typed it stores
// what was typed; a state left empty is an empty text, not null.
TEST_P(Clientes, ANewClientsPostcodeHasNoMaskAndEmptyBoxesStoreEmptyTexts)
{
    abre<FrmCliente>();
    // "0131-0100" has its hyphen one place earlier than the 01310-100 form, so it can only be
    // stored unchanged by a box that neither masks nor reformats.
    const struct {
        const char* codigo;
        const char* cep;
        const char* guardado;
    } casos[] = {{"C1", "", ""}, {"C2", "01310100", "01310100"}, {"C3", "0131-0100", "0131-0100"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        FrmEdicao* e = inclui();
        ASSERT_TRUE(e);
        EXPECT_EQ(acha<QLineEdit>(e, QStringLiteral("rozCep"))->inputMask(), QString());
        digita(e, QStringLiteral("txtCodigo"), QString::fromLatin1(k.codigo));
        digita(e, QStringLiteral("txtNome"), QStringLiteral("cliente"));
        // An empty C string starts with its terminating zero, so for C1 the box is not touched at
        // all, which is the case to be tested, rather than typed into with nothing.
        if (*k.cep)
            digita(e, QStringLiteral("rozCep"), QString::fromLatin1(k.cep));
        grava(e);
        EXPECT_EQ(prompts.textos(), QStringList());
        auto q = db().exec(QStringLiteral("SELECT CLIENTE_CEP, CLIENTE_ESTADO FROM CLIENTES WHERE CLIENTE_CODE = ?"), {QString::fromLatin1(k.codigo)});
        ASSERT_TRUE(q.next());
        // Both null checks are needed because toString() is empty for null as well. The rule
        // tested is that an untouched postcode and state are stored as empty texts.
        EXPECT_FALSE(q.value(0).isNull());
        EXPECT_EQ(q.value(0).toString(), QString::fromLatin1(k.guardado));
        EXPECT_FALSE(q.value(1).isNull());
        EXPECT_EQ(q.value(1).toString(), QString());
    }
    // The VIP choice is an editable drop-down, as the carriers' partner choice.
    {
        FrmEdicao* n = inclui();
        ASSERT_TRUE(n);
        EXPECT_TRUE(acha<QComboBox>(n, QStringLiteral("cboSituacao"))->isEditable());
        clica(n, QStringLiteral("cmdSair"));
    }
    // A stored client's box gets the mask.
    FrmEdicao* e = altera(QStringLiteral("txtCodigo"), QStringLiteral("C2"));
    ASSERT_TRUE(e);
    EXPECT_EQ(texto(e, QStringLiteral("rozCep")), QStringLiteral("01310-100"));
}

// The texts a client stores untrimmed keep a box of blanks as its blanks; leaving the code box compares
// the code with its accents.
TEST_P(Clientes, BoxesOfBlanksKeepTheirBlanksAndTheCodeIsComparedWithItsAccents)
{
    insere(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME) VALUES ('JOSE', 'JOSE') RETURNING CLIENTE_ID"));
    abre<FrmCliente>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    // The stored code is 'JOSE'. Moving on to the name box leaves the code box, and no prompt
    // appears because "josé" with its accent is not taken for the same code.
    digita(e, QStringLiteral("txtCodigo"), QStringLiteral("josé"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("cliente"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // The code is replaced before the save, so the row can be found as 'C1' and does not collide
    // with JOSE.
    digita(e, QStringLiteral("txtCodigo"), QStringLiteral("c1"));
    for (const char* caixa : {"txtEnd", "txtCidade", "txtTel", "txtFax", "txtInsc"})
        digita(e, QString::fromLatin1(caixa), QStringLiteral("  "));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT CLIENTE_ENDE, CLIENTE_CIDADE, CLIENTE_TEL, CLIENTE_FAX, CLIENTE_INC_EST "
                                      "FROM CLIENTES WHERE CLIENTE_CODE = 'C1'"));
    ASSERT_TRUE(q.next());
    // The columns are selected in the order the boxes were filled, so the index printed on failure
    // points to the box. Adding a box means changing the loop above, the SELECT and the 5
    // together.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(q.value(i).toString(), QStringLiteral("  ")) << i;
}

// A client another workstation deleted after the list was read opens with the list's code and name and
// every box open, and its save adds it again.
TEST_P(Clientes, AClientDeletedMeanwhileOpensWithTheListsValuesEnabledAndIsAddedAgain)
{
    const qint64 id = insere(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME) VALUES ('C1', 'CLIENTE') RETURNING CLIENTE_ID"));
    abre<FrmCliente>();
    // The deletion has to come after the form has read its list; before that, the list would have
    // no row left to open.
    executa(QStringLiteral("DELETE FROM CLIENTES WHERE CLIENTE_ID = ?"), {id});
    clica(nav, QStringLiteral("cmdAlterar"));
    FrmEdicao* e = edicao();
    ASSERT_TRUE(e);
    for (const char* c : {"txtNome", "txtTel", "txtFax", "txtEnd", "txtCidade", "cboEstado", "rozCep", "txtInsc", "txteMail"})
        EXPECT_TRUE(achaControle(e, QString::fromLatin1(c))->isEnabled()) << c;
    // The code and the name come from the list.
    EXPECT_EQ(texto(e, QStringLiteral("txtCodigo")), QStringLiteral("C1"));
    EXPECT_EQ(texto(e, QStringLiteral("txtNome")), QStringLiteral("CLIENTE"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("de novo"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    // Looked up by code, because the save inserted a new row and the id from the first insert no
    // longer identifies the client.
    EXPECT_EQ(valor(QStringLiteral("SELECT CLIENTE_NOME FROM CLIENTES WHERE CLIENTE_CODE = 'C1'")).toString(), QStringLiteral("DE NOVO"));
}

TEST_P(Clientes, CnpjBoxTakesDigitsOnlyAndWarnsAboutItsCheckDigits)
{
    abre<FrmCliente>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    // The two digits go in and the slash is refused with two messages, first the error and then
    // the hint. The box keeps "11" and the focus.
    digita(e, QStringLiteral("rozCnpj"), QStringLiteral("11/"));
    ASSERT_EQ(prompts.mensagens().size(), 2);
    EXPECT_EQ(prompts.mensagens()[0].texto, QStringLiteral("Campo numérico."));
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante"));
    EXPECT_EQ(prompts.mensagens()[1].texto, QStringLiteral("Somente numero !"));
    EXPECT_EQ(prompts.mensagens()[1].titulo, QStringLiteral("Importante !"));
    EXPECT_EQ(texto(e, QStringLiteral("rozCnpj")), QStringLiteral("11"));
    EXPECT_EQ(focado(), QStringLiteral("rozCnpj"));
    prompts.limpa();
    digita(e, QStringLiteral("rozCnpj"), kCnpjErrado);
    foca(e, QStringLiteral("txtInsc"));
    // Unlike the refused character, wrong check digits only warn: the focus moves on to txtInsc.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("CNPJ Errado !")});
    EXPECT_EQ(focado(), QStringLiteral("txtInsc"));
    prompts.limpa();
    digita(e, QStringLiteral("txtCodigo"), QStringLiteral("c1"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("x"));
    // The carrier form repeats its CNPJ warning at the save and this form does not, so a check
    // shared by both would have to keep that difference.
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());  // the save neither repeats nor refuses on it
    EXPECT_EQ(valor(QStringLiteral("SELECT CLIENTE_CNPJ FROM CLIENTES")).toString(), kCnpjErrado);
}

TEST_P(Clientes, UsageAsImporterIsToldBeforeUsageAsExporter)
{
    const qint64 id = insere(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME) VALUES ('C1', 'CLI') RETURNING CLIENTE_ID"));
    // As with the carriers, the visit to be reported last is stored first. CLIENTE_ID_OUT is the
    // exporter side and CLIENTE_ID_IN the importer side.
    visita(QStringLiteral("CLIENTE_ID_OUT"), id);
    visita(QStringLiteral("CLIENTE_ID_IN"), id);
    abre<FrmCliente>();
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral(" Confirma exclusão do Cliente ( CLI ) ? "),
                                             QStringLiteral("Exclusão cancelada, cliente em uso como Importador !")}));
    // With the importer visit gone only the exporter one is left, so the same click now has to
    // give the other refusal.
    executa(QStringLiteral("DELETE FROM CNTR_RUN WHERE CLIENTE_ID_IN IS NOT NULL"));
    prompts.limpa();
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.textos().value(1), QStringLiteral("Exclusão cancelada, cliente em uso como Exportador !"));
}

QV_NOS_DOIS_BANCOS(Clientes);

}  // namespace
