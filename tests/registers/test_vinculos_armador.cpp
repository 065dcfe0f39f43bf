// A shipping line's smaller tables on its edit form (transport values, washing rules, cargo types,
// cargo service defaults, partner lines, reefer-service providers) and the port-restriction register
// with its notice, on the real forms and both engines.
#include "TelaArmador.h"

#include "registers/EditorVinculo.h"
#include "registers/dados/VinculosArmador.h"
#include "registers/frmLavagArmador.h"
#include "registers/frmMostraRestricaoPortos.h"
#include "registers/frmRestPortosArmador.h"
#include "registers/frmTranspArm.h"
#include "registers/frmZIRArmadorCargasServ.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace {

// Drives the edit form of one shipping line, and the port-restriction register, the way a clerk
// would: text is typed, focus is moved, buttons are clicked, and then the prompts, the database
// rows and the log are compared. Rows are seeded by SQL before the form opens, so the ids are
// known and can be looked for after a save. Within a test the steps build on the rows and the open
// forms left by the steps before, so moving a block changes what the later counts mean. Prompts
// pile up until they are cleared, which is why they are emptied just before the action under test.
class Vinculos : public TesteArmador {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, since the insert below needs its database. A
        // skip raised there only ends that function, so it is asked for again here; without the
        // check a skipped run would go on to the insert.
        TesteArmador::SetUp();
        if (IsSkipped())
            return;
        arm = armador(QStringLiteral("MSK"), QStringLiteral("MAERSK"));
    }

    // The statements passed here end in RETURNING with the key column, so the result is the new
    // row's id, which the tests keep for later lookups.
    qint64 registro(const QString& sql, const QVariantList& params) { return insere(sql, params); }
    // Counts the whole log table. Seeding and earlier steps may have logged too, so tests compare
    // a count taken before an action with one taken after it instead of expecting a fixed number.
    qint64 logs() { return conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")); }

    // Id of the line MSK, which owns the seeded rows in these tests; 0 until SetUp has registered
    // it.
    qint64 arm = 0;
};

// Follows one table through its life: a row seeded as T1/20 at 100 is overwritten with 0, T2/40 is
// added, a change adds T1/40, another change rewrites T2/40, and then the rows are deleted. The
// key being tested is line, terminal and size; the row id serves to prove which row a save
// touched.
TEST_P(Vinculos, ATransportValueIsOnePerTerminalAndSizeAndAChangeSavesByTheCombination)
{
    // The id of T1 is kept because later queries find its rows by terminal. T2 is recognised by
    // its name or by the id of the row saved for it.
    const qint64 t1 = registro(QStringLiteral("INSERT INTO TERMINAIS (TERM_CODE, TERM_NOME) VALUES ('T1', 'TERMINAL UM') RETURNING TERM_ID"), {});
    registro(QStringLiteral("INSERT INTO TERMINAIS (TERM_CODE, TERM_NOME) VALUES ('T2', 'TERMINAL DOIS') RETURNING TERM_ID"), {});
    const qint64 existente = registro(QStringLiteral("INSERT INTO ARMADOR_TRANSPORTE (ARM_ID, TERM_ID, ARM_TRANSP_TAM, ARM_TRANSP_VLR) "
                                                     "VALUES (?, ?, '20', 100) RETURNING ARM_TRANSP_ID"),
                                      {arm, t1});
    frmZIRArmador* e = alteraArmador(QStringLiteral("MSK"));
    ASSERT_TRUE(e);
    aba(e, 3, 1);
    ASSERT_EQ(e->gradeTransportes()->quantidade(), 1);
    // Column 4 of the grid shows the value with a decimal comma and two places, so the stored 100
    // reads 100,00.
    EXPECT_EQ(e->gradeTransportes()->texto(4), QStringLiteral("100,00"));

    clica(e, QStringLiteral("cmdIncTransp"));
    auto* f = editor<frmTranspArm>();
    ASSERT_TRUE(f);
    // Leaving the code box: without a size, and on a terminal and size the line has, told each time
    // (towards Sair too) and nothing looked up; otherwise the terminal is looked up.
    auto* nomes = acha<QComboBox>(f, QStringLiteral("cboTpTransp"));
    // One way of leaving the code box: the size and code in place, the control the focus goes to,
    // and what must follow. An empty mensagem means no prompt is expected, an empty foco means the
    // final focus is not checked, and an escolhido of -1 means no terminal is chosen in the name
    // list.
    struct Saida {
        QString tamanho, codigo, destino, mensagem, foco;
        int escolhido;
    };
    // The cases fix the order of the checks. With no size, the unknown code zz is answered with
    // the request for a size, so the size is tested before the code. T1 with 20 is the seeded row
    // and counts as a duplicate; T1 with 40 is free, and typing it as t1 still finds the terminal,
    // at entry 0 of the name list.
    const Saida saidas[] = {
        {QString(), QStringLiteral("zz"), QStringLiteral("txtVlr"), QStringLiteral("Fvr. Selecionar o Tamanho !"), QStringLiteral("cboTam"), -1},
        {QStringLiteral("20"), QStringLiteral("T1"), QStringLiteral("txtVlr"), QStringLiteral("Tipo de Transporte já Cadastrado !"),
         QStringLiteral("txtTpTransp"), -1},
        {QStringLiteral("20"), QStringLiteral("T1"), QStringLiteral("cmdSair"), QStringLiteral("Tipo de Transporte já Cadastrado !"),
         QStringLiteral("txtTpTransp"), -1},
        {QStringLiteral("40"), QStringLiteral("zz"), QStringLiteral("txtVlr"), QStringLiteral("Código não cadastrado !"), QString(), -1},
        {QStringLiteral("40"), QStringLiteral("t1"), QStringLiteral("txtVlr"), QString(), QStringLiteral("txtVlr"), 0},
    };
    for (const Saida& s : saidas) {
        SCOPED_TRACE((s.tamanho + QLatin1Char('/') + s.codigo + QLatin1Char('/') + s.destino).toStdString());
        // Index -1 is the combo box state with nothing chosen. It is set directly because an empty
        // text matches no size entry and could leave the size of the previous case standing.
        if (s.tamanho.isEmpty())
            acha<QComboBox>(f, QStringLiteral("cboTam"))->setCurrentIndex(-1);
        else
            acha<QComboBox>(f, QStringLiteral("cboTam"))->setCurrentText(s.tamanho);
        digita(f, QStringLiteral("txtTpTransp"), s.codigo);
        // Typing can itself move the focus and raise prompts, so the list is emptied after it. The
        // two focus moves that follow are then one clean leaving of the code box, and the
        // comparison covers that alone.
        prompts.limpa();
        foca(f, QStringLiteral("txtTpTransp"));
        foca(f, s.destino);
        EXPECT_EQ(prompts.textos(), s.mensagem.isEmpty() ? QStringList() : QStringList{s.mensagem});
        if (!s.foco.isEmpty())
            EXPECT_EQ(focado(), s.foco);
        EXPECT_EQ(nomes->currentIndex(), s.escolhido);
    }
    // The refusals in the loop left the same editor open. Its last case found T1 under size 40;
    // setting the size to 20 now, without passing through the code box again, gives the pair T1/20
    // that the line already has, so the save itself has to deal with it.
    ASSERT_EQ(editor<frmTranspArm>(), f);
    // The terminal found, then the size the line has for it.
    acha<QComboBox>(f, QStringLiteral("cboTam"))->setCurrentText(QStringLiteral("20"));
    prompts.limpa();
    digita(f, QStringLiteral("txtVlr"), QString());
    clica(f, QStringLiteral("cmdGravar"));
    // Only the last message is compared: an empty value is what stops the save. The 0 typed next
    // gets through, so empty and zero are told apart.
    EXPECT_EQ(prompts.textos().last(), QStringLiteral("Por favor digitar o Valor !"));
    prompts.limpa();
    // Included again, the terminal and size the line has: that row changes; 0 is a value.
    digita(f, QStringLiteral("txtVlr"), QStringLiteral("0"));
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(editor<frmTranspArm>(), nullptr);
    // Still one row for the line, and under the seeded id it now holds 0 instead of 100: the save
    // found T1/20 and updated it rather than adding a second row.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_TRANSPORTE WHERE ARM_ID = ?"), {arm}), 1);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ARM_TRANSP_VLR FROM ARMADOR_TRANSPORTE WHERE ARM_TRANSP_ID = ?"), {existente}).toDouble(), 0);
    // The log row as five texts. The first is the terminal's code and the third is the operation,
    // which is why later checks read index 2 alone to tell Inclusao, Alteracao and Exclusao apart.
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("T1"), QStringLiteral("Vl.Transporte - Talvik"), QStringLiteral("Alteracao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Tp.Transporte")}));

    // A code the line has for the size is told and keeps its text, but the terminal an earlier code
    // found leaves the name list: the save asks for a terminal and writes nothing.
    clica(e, QStringLiteral("cmdIncTransp"));
    f = editor<frmTranspArm>();
    ASSERT_TRUE(f);
    escolhe(f, QStringLiteral("cboTam"), QStringLiteral("40"));
    digita(f, QStringLiteral("txtTpTransp"), QStringLiteral("T2"));
    foca(f, QStringLiteral("txtVlr"));
    // Leaving the box resolves T2 to its name. This first find is needed for the next step, which
    // must show that a duplicate code typed afterwards does not leave TERMINAL DOIS chosen behind
    // the text T1.
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboTpTransp"))->currentText(), QStringLiteral("TERMINAL DOIS"));
    escolhe(f, QStringLiteral("cboTam"), QStringLiteral("20"));
    digita(f, QStringLiteral("txtTpTransp"), QStringLiteral("T1"));
    prompts.limpa();
    foca(f, QStringLiteral("txtVlr"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Tipo de Transporte já Cadastrado !")});
    EXPECT_EQ(texto(f, QStringLiteral("txtTpTransp")), QStringLiteral("T1"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboTpTransp"))->currentIndex(), -1);
    // (Each leaving of the code box tells the code again.)
    digita(f, QStringLiteral("txtVlr"), QStringLiteral("7"));
    prompts.limpa();
    // The count is taken over the whole table, not just this line, so a row written for another
    // line or terminal would show as well.
    const qint64 antesDoTerminal = conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_TRANSPORTE"));
    clica(f, QStringLiteral("cmdGravar"));
    // Looks for the message among others instead of comparing the whole list, because clicking
    // Gravar can leave the code box once more and repeat the duplicate message first.
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Por favor selecionar o Terminal !"))) << prompts.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_TRANSPORTE")), antesDoTerminal);
    clica(f, QStringLiteral("cmdSair"));

    // A new terminal: added.
    clica(e, QStringLiteral("cmdIncTransp"));
    f = editor<frmTranspArm>();
    ASSERT_TRUE(f);
    escolhe(f, QStringLiteral("cboTam"), QStringLiteral("40"));
    digita(f, QStringLiteral("txtTpTransp"), QStringLiteral("T2"));
    // Typed with a point for thousands and a comma for decimals, so 1.250,75 must reach the
    // database as 1250.75.
    digita(f, QStringLiteral("txtVlr"), QStringLiteral("1.250,75"));
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Inclusao"));
    ASSERT_EQ(e->gradeTransportes()->quantidade(), 2);
    // After the save the grid stands on the row just written, and column 0 holds its id. Reading
    // the value back under that id proves both the position and the amount.
    const qint64 novo = e->gradeTransportes()->valor(0).toLongLong();
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ARM_TRANSP_VLR FROM ARMADOR_TRANSPORTE WHERE ARM_TRANSP_ID = ?"), {novo}).toDouble(), 1250.75);

    // A change works on the combination, not on the row it opened: a new size adds the row of that
    // combination, and another row's terminal and size changes that row; the opened row stays.
    e->gradeTransportes()->vaiParaValor(QStringLiteral("ARM_TRANSP_ID"), existente);
    clica(e, QStringLiteral("cmdAltTransp"));
    f = editor<frmTranspArm>();
    ASSERT_TRUE(f);
    EXPECT_EQ(texto(f, QStringLiteral("txtTpTransp")), QStringLiteral("T1"));
    escolhe(f, QStringLiteral("cboTam"), QStringLiteral("40"));
    digita(f, QStringLiteral("txtVlr"), QStringLiteral("300"));
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Inclusao"));
    // The opened row was T1/20. Saved as T1/40 it matches no stored pair, so a row with 300 is
    // added and the line has three: T1/20, T2/40 and T1/40.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_TRANSPORTE WHERE ARM_ID = ?"), {arm}), 3);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ARM_TRANSP_VLR FROM ARMADOR_TRANSPORTE WHERE TERM_ID = ? AND ARM_TRANSP_TAM = '40'"), {t1})
                         .toDouble(),
                     300);
    EXPECT_EQ(valor(QStringLiteral("SELECT ARM_TRANSP_TAM FROM ARMADOR_TRANSPORTE WHERE ARM_TRANSP_ID = ?"), {existente}).toString(), QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ARM_TRANSP_VLR FROM ARMADOR_TRANSPORTE WHERE ARM_TRANSP_ID = ?"), {existente}).toDouble(), 0);
    e->gradeTransportes()->vaiParaValor(QStringLiteral("ARM_TRANSP_ID"), existente);
    clica(e, QStringLiteral("cmdAltTransp"));
    f = editor<frmTranspArm>();
    ASSERT_TRUE(f);
    // T2/40 is the pair of the row added earlier with 1250.75. Saving 9 from the form opened on
    // T1/20 therefore rewrites that other row, and the line keeps its three rows.
    escolhe(f, QStringLiteral("cboTam"), QStringLiteral("40"));
    digita(f, QStringLiteral("txtTpTransp"), QStringLiteral("T2"));
    foca(f, QStringLiteral("txtVlr"));
    digita(f, QStringLiteral("txtVlr"), QStringLiteral("9"));
    // Anything told on leaving the code box is dropped here, so the empty list below speaks for
    // the save alone: an occupied pair does not stop a change.
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Alteracao"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_TRANSPORTE WHERE ARM_ID = ?"), {arm}), 3);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ARM_TRANSP_VLR FROM ARMADOR_TRANSPORTE WHERE ARM_TRANSP_ID = ?"), {novo}).toDouble(), 9);
    EXPECT_EQ(valor(QStringLiteral("SELECT ARM_TRANSP_TAM FROM ARMADOR_TRANSPORTE WHERE ARM_TRANSP_ID = ?"), {existente}).toString(), QStringLiteral("20"));
    EXPECT_EQ(valor(QStringLiteral("SELECT TERM_ID FROM ARMADOR_TRANSPORTE WHERE ARM_TRANSP_ID = ?"), {existente}).toLongLong(), t1);

    // Deleting: asked by the terminal code, deleted without a log row.
    e->gradeTransportes()->vaiParaValor(QStringLiteral("ARM_TRANSP_ID"), existente);
    const qint64 antes = logs();
    // The answers are used up in order, one for each question: the first click on Excluir is
    // refused and the second is confirmed. The log count is compared after both, since neither
    // outcome writes a log row.
    prompts.responde({false, true});
    clica(e, QStringLiteral("cmdExcTransp"));
    EXPECT_EQ(logs(), antes);
    clica(e, QStringLiteral("cmdExcTransp"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_TRANSPORTE WHERE ARM_TRANSP_ID = ?"), {existente}), 0);
    EXPECT_EQ(logs(), antes);
    // Two confirmed deletions remove the two rows that are left, so the grid is empty for the
    // checks that follow.
    prompts.responde({true, true});
    clica(e, QStringLiteral("cmdExcTransp"));
    clica(e, QStringLiteral("cmdExcTransp"));
    prompts.limpa();
    clica(e, QStringLiteral("cmdAltTransp"));
    clica(e, QStringLiteral("cmdExcTransp"));
    // On an empty grid both buttons give the same text, but the titles differ: Alterar shows none
    // and Excluir shows Importante !. That is why the full messages are read as well as their
    // texts.
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Valores não cadastrados !"), QStringLiteral("Valores não cadastrados !")}));
    EXPECT_EQ(prompts.mensagens().at(0).titulo, QString());
    EXPECT_EQ(prompts.mensagens().at(1).titulo, QStringLiteral("Importante !"));

    // On a line not saved yet the editor opens; its save refuses, writing nothing.
    clica(e, QStringLiteral("cmdSair"));
    // The form of the saved line is closed first, and a new line is started without saving it, so
    // there is no line id yet for a transport row to refer to. The editor is filled in completely,
    // which leaves the missing line as the reason for the refusal.
    FrmEdicao* novaLinha = inclui();
    ASSERT_TRUE(novaLinha);
    aba(novaLinha, 3, 1);
    clica(novaLinha, QStringLiteral("cmdIncTransp"));
    f = editor<frmTranspArm>();
    ASSERT_TRUE(f);
    escolhe(f, QStringLiteral("cboTam"), QStringLiteral("20"));
    digita(f, QStringLiteral("txtTpTransp"), QStringLiteral("T2"));
    foca(f, QStringLiteral("txtVlr"));
    digita(f, QStringLiteral("txtVlr"), QStringLiteral("5"));
    const qint64 linhas = conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_TRANSPORTE"));
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Grave o Armador antes de incluir o Valor do Transporte !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_TRANSPORTE")), linhas);
}

// A value whose terminal code another terminal repeats opens on its own terminal, and an untouched
// save writes that row, not the other terminal's.
TEST_P(Vinculos, ATransportValueOpensOnItsOwnTerminalWhenAnotherRepeatsItsCode)
{
    // Two terminals share the code TX, so the code alone cannot tell them apart. The value belongs
    // to the second one; opening by code could end on PRIMEIRO TX, and the save would then add a
    // row for that terminal instead of rewriting this one.
    registro(QStringLiteral("INSERT INTO TERMINAIS (TERM_CODE, TERM_NOME) VALUES ('TX', 'PRIMEIRO TX') RETURNING TERM_ID"), {});
    const qint64 segundo = registro(QStringLiteral("INSERT INTO TERMINAIS (TERM_CODE, TERM_NOME) VALUES ('TX', 'SEGUNDO TX') RETURNING TERM_ID"), {});
    const qint64 linha = registro(QStringLiteral("INSERT INTO ARMADOR_TRANSPORTE (ARM_ID, TERM_ID, ARM_TRANSP_TAM, ARM_TRANSP_VLR) "
                                                 "VALUES (?, ?, '20', 100) RETURNING ARM_TRANSP_ID"),
                                  {arm, segundo});
    frmZIRArmador* e = alteraArmador(QStringLiteral("MSK"));
    ASSERT_TRUE(e);
    aba(e, 3, 1);
    ASSERT_EQ(e->gradeTransportes()->quantidade(), 1);
    clica(e, QStringLiteral("cmdAltTransp"));
    auto* f = editor<frmTranspArm>();
    ASSERT_TRUE(f);
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboTpTransp"))->currentText(), QStringLiteral("SEGUNDO TX"));
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // One row with the same id, terminal and value shows that the untouched save went back to the
    // pair it was opened with. A slip to the other terminal would give a count of 2.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_TRANSPORTE WHERE ARM_ID = ?"), {arm}), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT TERM_ID FROM ARMADOR_TRANSPORTE WHERE ARM_TRANSP_ID = ?"), {linha}).toLongLong(), segundo);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ARM_TRANSP_VLR FROM ARMADOR_TRANSPORTE WHERE ARM_TRANSP_ID = ?"), {linha}).toDouble(), 100);
}

// A washing rule refers to an item of the line's price table, not merely to a service. LAV has
// such an item and OUT exists only as a service, so the two codes separate a known service from
// one the line has priced.
TEST_P(Vinculos, AWashingRuleIsCheckedForItsServiceHoweverTheServiceIsChosen)
{
    const qint64 metro = registro(QStringLiteral("INSERT INTO REPARO_MEASUREMENT (MEASU_CODE, MEASU_NOME) VALUES ('UN', 'UNIDADE') RETURNING MEASU_ID"), {});
    const qint64 lav = registro(QStringLiteral("INSERT INTO SERVICOS (SERV_CODE, SERV_NOME) VALUES ('LAV', 'LAVAGEM') RETURNING SERV_ID"), {});
    registro(QStringLiteral("INSERT INTO SERVICOS (SERV_CODE, SERV_NOME) VALUES ('OUT', 'OUTRO') RETURNING SERV_ID"), {});
    const qint64 item = registro(QStringLiteral("INSERT INTO REPARO_ARMADOR (ARM_ID, SERV_ID, REPARM_CODE, MEASU_ID, SERV_ATIVO) "
                                                "VALUES (?, ?, 'L', ?, 'S') RETURNING REPARM_ID"),
                                 {arm, lav, metro});
    const qint64 dano = registro(QStringLiteral("INSERT INTO REPARO_DAMAGE (DAMAG_CODE, DAMAG_NOME) VALUES ('DT', 'DIRTY') RETURNING DAMAG_ID"), {});
    const qint64 local = registro(QStringLiteral("INSERT INTO REPARO_LOCAL (LOCAL_CODE, LOCAL_NOME) VALUES ('IXXX', 'INTERIOR') RETURNING LOCAL_ID"), {});
    frmZIRArmador* e = alteraArmador(QStringLiteral("MSK"));
    ASSERT_TRUE(e);
    aba(e, 4);
    // Opens a fresh editor from the line's form. It returns null if none appears, so the callers
    // assert on the result before using it.
    const auto novaRegra = [&]() {
        clica(e, QStringLiteral("cmdIncLav"));
        return editor<frmLavagArmador>();
    };
    auto* f = novaRegra();
    ASSERT_TRUE(f);
    EXPECT_EQ(acha<QLabel>(f, QStringLiteral("lblArmador"))->text(), QStringLiteral("MAERSK"));
    // The service box is entered and left while still empty and with no size chosen; the size is
    // asked for before anything is said about the service.
    foca(f, QStringLiteral("txtCodServ"));
    foca(f, QStringLiteral("txtCodAvaria"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione o tamanho !")});
    escolhe(f, QStringLiteral("cboTam"), QStringLiteral("40"));
    escolhe(f, QStringLiteral("cboTipo"), QStringLiteral("SIMPLES"));
    prompts.limpa();
    // OUT is a registered service without an item for this line, so the answer is that it is not
    // related. Typing it in small letters does not change the lookup.
    digita(f, QStringLiteral("txtCodServ"), QStringLiteral("out"));
    foca(f, QStringLiteral("txtCodAvaria"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Serviço não relacionado !")});
    // Towards Sair too.
    prompts.limpa();
    foca(f, QStringLiteral("txtCodServ"));
    foca(f, QStringLiteral("cmdSair"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Serviço não relacionado !")});
    // A code that fails its check switches Gravar off, and it stays off until a code passes. This
    // button is how the editor stops an unrelated service from being saved.
    EXPECT_FALSE(acha<QPushButton>(f, QStringLiteral("cmdGravar"))->isEnabled());
    prompts.limpa();
    // A blank that stands behind an apostrophe at an end goes with it.
    digita(f, QStringLiteral("txtCodServ"), QStringLiteral("' lav"));
    foca(f, QStringLiteral("txtCodAvaria"));
    EXPECT_EQ(texto(f, QStringLiteral("txtCodServ")), QStringLiteral("LAV"));
    EXPECT_TRUE(acha<QPushButton>(f, QStringLiteral("cmdGravar"))->isEnabled());
    EXPECT_EQ(prompts.textos(), QStringList());
    // An apostrophe inside the code is dropped too, so l'av also becomes LAV and passes the check.
    digita(f, QStringLiteral("txtCodServ"), QStringLiteral("l'av"));
    foca(f, QStringLiteral("txtCodAvaria"));
    EXPECT_EQ(texto(f, QStringLiteral("txtCodServ")), QStringLiteral("LAV"));
    EXPECT_TRUE(acha<QPushButton>(f, QStringLiteral("cmdGravar"))->isEnabled());
    digita(f, QStringLiteral("txtCodAvaria"), QStringLiteral("DT"));
    digita(f, QStringLiteral("txtCodLocal"), QStringLiteral("IXXX"));
    // Moving on from the location box makes the editor look its code up, so the location is in
    // place before Gravar is clicked.
    foca(f, QStringLiteral("cboLocal"));
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(editor<frmLavagArmador>(), nullptr);
    // Reads the stored rule back. REPARM_ID must be the line's own item for LAV, the size is held
    // as the number 40, and the kind SIMPLES is held as the letter S, which the grid turns back
    // into the word.
    auto q = db().exec(QStringLiteral("SELECT SERV_ID, REPARM_ID, LAVAC_TAM, LAVAC_TIPO, DAMAG_ID, LOCAL_ID FROM LAVACAO_ARMADOR WHERE ARM_ID = ?"), {arm});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), lav);
    EXPECT_EQ(q.value(1).toLongLong(), item);
    EXPECT_EQ(q.value(2).toInt(), 40);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("S"));
    EXPECT_EQ(q.value(4).toLongLong(), dano);
    EXPECT_EQ(q.value(5).toLongLong(), local);
    ASSERT_EQ(e->gradeLavacoes()->quantidade(), 1);
    EXPECT_EQ(e->gradeLavacoes()->texto(6), QStringLiteral("SIMPLES"));

    // The same service typed, same size and kind: told, Gravar disabled. Picked from its list then:
    // nothing is told and Gravar stays as it was; with Gravar enabled the save adds the second rule (the
    // code check is the only guard).
    f = novaRegra();
    ASSERT_TRUE(f);
    escolhe(f, QStringLiteral("cboTam"), QStringLiteral("40"));
    escolhe(f, QStringLiteral("cboTipo"), QStringLiteral("SIMPLES"));
    prompts.limpa();
    digita(f, QStringLiteral("txtCodServ"), QStringLiteral("LAV"));
    foca(f, QStringLiteral("txtCodAvaria"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Serviço já Cadastrado !")});
    EXPECT_FALSE(acha<QPushButton>(f, QStringLiteral("cmdGravar"))->isEnabled());
    prompts.limpa();
    auto* servicos = acha<QComboBox>(f, QStringLiteral("cboServ"));
    // The list is filled when it drops down, so it must be opened before its entries are counted.
    // It holds one entry because LAV is the one service this line has priced; OUT is absent.
    servicos->showPopup();
    processa();
    ASSERT_EQ(servicos->count(), 1);
    servicos->hidePopup();
    // Setting the index from code does not raise activated, which Qt sends for a choice made by
    // the user. The signal is therefore sent by hand, or the editor would not react to the pick.
    servicos->setCurrentIndex(0);
    emit servicos->activated(0);
    processa();
    EXPECT_EQ(texto(f, QStringLiteral("txtCodServ")), QStringLiteral("LAV"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_FALSE(acha<QPushButton>(f, QStringLiteral("cmdGravar"))->isEnabled());
    // The test switches Gravar on itself to reach the save. With the button left off, nothing
    // would show whether the save has a duplicate check of its own.
    acha<QPushButton>(f, QStringLiteral("cmdGravar"))->setEnabled(true);
    digita(f, QStringLiteral("txtCodAvaria"), QStringLiteral("DT"));
    digita(f, QStringLiteral("txtCodLocal"), QStringLiteral("IXXX"));
    foca(f, QStringLiteral("cboLocal"));
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(editor<frmLavagArmador>(), nullptr);
    // Two rules with the same size and kind now stand side by side, which the deletion below
    // depends on: it must remove one of them and leave the other.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LAVACAO_ARMADOR WHERE LAVAC_TAM = 40 AND LAVAC_TIPO = 'S'")), 2);

    // Deleting asks by the service code and writes no log row.
    const qint64 antes = logs();
    prompts.responde({true});
    clica(e, QStringLiteral("cmdExtLav"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Confirma a exclusão do Codigo ( LAV ) ? ")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LAVACAO_ARMADOR")), 1);
    EXPECT_EQ(logs(), antes);
}

// Three link tables share one pattern: a code is typed, leaving its box looks it up, and the save
// refuses a pair already linked. They differ in their log rows, since adding a cargo type or a
// partner logs, removing a cargo type does not, and the reefer links log neither way.
TEST_P(Vinculos, CargoTypesPartnersAndReeferProvidersAreLinkedOnceEachWithTheirLogRows)
{
    const qint64 carga = registro(QStringLiteral("INSERT INTO CARGAS (CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES ('GER', 'GERAL', 'T') RETURNING CARG_ID"), {});
    registro(QStringLiteral("INSERT INTO CARGAS (CARG_CODE, CARG_NOME) VALUES ('INA', 'INATIVA') RETURNING CARG_ID"), {});
    const qint64 parceiro = armador(QStringLiteral("HLC"), QStringLiteral("HAPAG"));
    // Registered with L as its third value, this line exists but is not offered as a partner; the
    // partner editor must answer its code as if it were not registered.
    armador(QStringLiteral("LES"), QStringLiteral("LESSOR"), QStringLiteral("L"));
    const qint64 ref = registro(QStringLiteral("INSERT INTO REEFER_SERVICE (REF_CODE, REF_NOME, REF_CNPJ) VALUES ('RS1', 'FRIO', '1') RETURNING REF_ID"), {});
    frmZIRArmador* e = alteraArmador(QStringLiteral("MSK"));
    ASSERT_TRUE(e);

    // Cargo types: active ones only; the same one once.
    aba(e, 7);
    // The same steps run twice. The first pass links GER and logs it; the second meets the link
    // left by the first and must be refused, which is why the count after the loop is 1.
    for (int vez = 0; vez < 2; ++vez) {
        clica(e, QStringLiteral("cmdIncluirArmCargas"));
        auto* f = editor<frmZIRArmadorCargas>();
        ASSERT_TRUE(f);
        prompts.limpa();
        clica(f, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor Selecione a Carga !")});
        // INA has no active mark. It is typed before GER so that the box has been through another
        // code first; the link counted after the loop must be the one for GER.
        digita(f, QStringLiteral("txtCodCarga"), QStringLiteral("INA"));
        foca(f, QStringLiteral("cboCarga"));
        digita(f, QStringLiteral("txtCodCarga"), QStringLiteral("GER"));
        foca(f, QStringLiteral("cboCarga"));
        prompts.limpa();
        clica(f, QStringLiteral("cmdGravar"));
        if (vez == 0) {
            EXPECT_EQ(prompts.textos(), QStringList());
            EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("GER"), QStringLiteral("Arm/Cargas - Talvik"), QStringLiteral("Inclusao"),
                                                QStringLiteral("TESTE"), QStringLiteral("Armador")}));
        } else {
            // A refused save leaves the editor open, so it has to be closed by hand before the
            // line's form can be used again.
            EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Carga já relacionada !")});
            clica(f, QStringLiteral("cmdSair"));
        }
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_CARGA WHERE ARM_ID = ? AND CARG_ID = ?"), {arm, carga}), 1);
    EXPECT_EQ(e->gradeCargas()->texto(4), QStringLiteral("GERAL"));
    // Not const, because the reefer block further down takes a new starting count in the same
    // variable.
    qint64 antes = logs();
    prompts.limpa();
    prompts.responde({true});
    clica(e, QStringLiteral("cmdExcluirArmCargas"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Confirma a exclusão do Codigo ( GER ) ? ")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_CARGA")), 0);
    EXPECT_EQ(logs(), antes);

    // Partners: active shipping lines only; one-way; a deletion logs.
    aba(e, 2);
    clica(e, QStringLiteral("cmdIncluirAssoc"));
    auto* p = editor<frmZIRAssocArmador>();
    ASSERT_TRUE(p);
    prompts.limpa();
    digita(p, QStringLiteral("txtCodArmador"), QStringLiteral("LES"));
    foca(p, QStringLiteral("cboArmador"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Código não cadastrado !")});
    digita(p, QStringLiteral("txtCodArmador"), QStringLiteral("HLC"));
    foca(p, QStringLiteral("cboArmador"));
    clica(p, QStringLiteral("cmdGravar"));
    EXPECT_EQ(editor<frmZIRAssocArmador>(), nullptr);
    // The partner row is sought from MSK to HLC and must carry a date, which the editor supplies
    // since none was typed.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_PARCEIRO WHERE ARM_ID = ? AND ARM_ID_PARCEIRO = ? AND ARM_PARC_DATA IS NOT NULL"),
                    {arm, parceiro}),
              1);
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("HLC"), QStringLiteral("Arm/Parceiro - Talvik"), QStringLiteral("Inclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Armador")}));
    clica(e, QStringLiteral("cmdIncluirAssoc"));
    p = editor<frmZIRAssocArmador>();
    ASSERT_TRUE(p);
    digita(p, QStringLiteral("txtCodArmador"), QStringLiteral("HLC"));
    foca(p, QStringLiteral("cboArmador"));
    prompts.limpa();
    clica(p, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Armador já relacionado !")});
    clica(p, QStringLiteral("cmdSair"));
    EXPECT_EQ(e->gradeParceiros()->texto(1), QStringLiteral("HLC"));
    prompts.limpa();
    // Removed meanwhile by another workstation: the confirmed delete still writes its log row.
    executa(QStringLiteral("DELETE FROM ARMADOR_PARCEIRO"));
    // Counted after the row was removed by SQL, so the difference of exactly one belongs to the
    // confirmed deletion.
    const qint64 antesDaExclusao = logs();
    prompts.responde({true});
    clica(e, QStringLiteral("cmdExcluirAssoc"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Confirma exclusão do Armador ( HLC ) ? ")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_PARCEIRO")), 0);
    EXPECT_EQ(logs(), antesDaExclusao + 1);
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Exclusao"));

    // Reefer-service providers: linked and unlinked without log rows.
    antes = logs();
    // Takes a plain widget because it serves two forms: that of the saved line and, at the end,
    // that of a line not saved yet.
    const auto abreReefer = [&](QWidget* dono) {
        aba(dono, 5);
        clica(dono, QStringLiteral("cmdIncRfSv"));
        return editor<frmArmRelRefServ>();
    };
    // The code counts once its box has been left, so the focus is moved on to the name list before
    // any save.
    const auto escolheRs1 = [&](QWidget* editorReefer) {
        digita(editorReefer, QStringLiteral("txtCodRef"), QStringLiteral("RS1"));
        foca(editorReefer, QStringLiteral("cboRef"));
    };
    auto* r = abreReefer(e);
    ASSERT_TRUE(r);
    prompts.limpa();
    clica(r, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o Código !")});
    escolheRs1(r);
    clica(r, QStringLiteral("cmdGravar"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_REEFER_SERVICE WHERE ARM_ID = ? AND REF_ID = ?"), {arm, ref}), 1);
    EXPECT_EQ(e->gradeReefer()->texto(2), QStringLiteral("FRIO"));
    prompts.limpa();
    prompts.responde({true});
    clica(e, QStringLiteral("cmdExcRfSv"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Confirma a exclusão do Codigo ( RS1 ) ? ")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_REEFER_SERVICE")), 0);
    EXPECT_EQ(logs(), antes);

    // On a line not saved yet the editor opens; its save refuses, writing nothing.
    clica(e, QStringLiteral("cmdSair"));
    FrmEdicao* novo = inclui();
    ASSERT_TRUE(novo);
    r = abreReefer(novo);
    ASSERT_TRUE(r);
    escolheRs1(r);
    prompts.limpa();
    clica(r, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Grave o Armador antes de incluir o Reefer Service !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_REEFER_SERVICE")), 0);
}

// A price-table item is allowed at certain locations, and a default stores both the item and the
// location. SOL has two items at DB and PIN has one at RX, so the same codes give a choice, a
// refusal or nothing, depending on the location typed.
TEST_P(Vinculos, ACargoServiceDefaultSavesTheItemOfTheEntryChosenAtTheLocationChosen)
{
    const qint64 un = registro(QStringLiteral("INSERT INTO REPARO_MEASUREMENT (MEASU_CODE, MEASU_NOME) VALUES ('UN', 'UNIDADE') RETURNING MEASU_ID"), {});
    const qint64 sol = registro(QStringLiteral("INSERT INTO SERVICOS (SERV_CODE, SERV_NOME) VALUES ('SOL', 'SOLDA') RETURNING SERV_ID"), {});
    const qint64 pin = registro(QStringLiteral("INSERT INTO SERVICOS (SERV_CODE, SERV_NOME) VALUES ('PIN', 'PINTURA') RETURNING SERV_ID"), {});
    // Adds an item to the line's price table and allows it at one location. The allowed location
    // is stored as DB or RX, while the editor is given DB1N or RX1N; the expected lists show that
    // DB1N takes the items under DB and RX1N those under RX.
    const auto item = [&](qint64 serv, const QString& codigo, const QString& descricao, const QString& local) {
        const qint64 id = registro(QStringLiteral("INSERT INTO REPARO_ARMADOR (ARM_ID, SERV_ID, REPARM_CODE, REPARM_DESCRICAO, MEASU_ID, SERV_ATIVO) "
                                                  "VALUES (?, ?, ?, ?, ?, 'S') RETURNING REPARM_ID"),
                                   {arm, serv, codigo, descricao, un});
        executa(QStringLiteral("INSERT INTO SERVICO_ARM_LOCAL (ARM_ID, SERV_ID, LOCAL_CODE, REPARM_ID) VALUES (?, ?, ?, ?)"), {arm, serv, local, id});
        return id;
    };
    const qint64 solA = item(sol, QStringLiteral("S1"), QStringLiteral("SOLDA PEQUENA"), QStringLiteral("DB"));
    const qint64 solB = item(sol, QStringLiteral("S2"), QStringLiteral("SOLDA GRANDE"), QStringLiteral("DB"));
    const qint64 pinA = item(pin, QStringLiteral("P1"), QStringLiteral("PINTURA TOTAL"), QStringLiteral("RX"));
    registro(QStringLiteral("INSERT INTO REPARO_RESPONSE (RESPO_CODE, RESPO_NOME) VALUES ('Z', 'ARMADOR Z') RETURNING RESPO_ID"), {});
    const qint64 db1 = registro(QStringLiteral("INSERT INTO REPARO_LOCAL (LOCAL_CODE, LOCAL_NOME) VALUES ('DB1N', 'BASE') RETURNING LOCAL_ID"), {});
    registro(QStringLiteral("INSERT INTO REPARO_LOCAL (LOCAL_CODE, LOCAL_NOME) VALUES ('RX1N', 'TETO') RETURNING LOCAL_ID"), {});
    registro(QStringLiteral("INSERT INTO REPARO_DAMAGE (DAMAG_CODE, DAMAG_NOME) VALUES ('BT', 'BENT') RETURNING DAMAG_ID"), {});
    const qint64 carga = registro(QStringLiteral("INSERT INTO CARGAS (CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES ('GER', 'GERAL', 'T') RETURNING CARG_ID"), {});
    frmZIRArmador* e = alteraArmador(QStringLiteral("MSK"));
    ASSERT_TRUE(e);
    aba(e, 8);
    // Opens the editor with everything but the service filled in. The last focus move leaves the
    // cargo box, so its code is looked up too, and it puts the cursor where the cases below start.
    // A null result is passed on for the caller to assert.
    const auto abreEditor = [&] {
        clica(e, QStringLiteral("cmdIncluirArmCargasServ"));
        auto* f = editor<frmZIRArmadorCargasServ>();
        if (f) {
            for (auto [caixa, codigo] : {std::pair{"txtCodResp", "Z"}, std::pair{"txtCodLocal", "DB1N"}, std::pair{"txtCodAvaria", "BT"},
                                         std::pair{"txtCodCarga", "GER"}})
                digita(f, QString::fromLatin1(caixa), QString::fromLatin1(codigo));
            foca(f, QStringLiteral("txtCodServico"));
        }
        return f;
    };
    auto* f = abreEditor();
    ASSERT_TRUE(f);
    // A code the line's table lacks is told also when the focus goes to Sair; so is a code of blanks or
    // apostrophes, which is no empty box.
    for (const char* codigo : {"NAOHA", "   ", "''"}) {
        SCOPED_TRACE(codigo);
        prompts.limpa();
        foca(f, QStringLiteral("txtCodServico"));
        // The text is set directly, without key strokes, so that the blanks and apostrophes stand
        // in the box exactly as given when it is left.
        acha<QLineEdit>(f, QStringLiteral("txtCodServico"))->setText(QString::fromLatin1(codigo));
        foca(f, QStringLiteral("cmdSair"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Código não cadastrado na tabela do cliente !")});
        EXPECT_EQ(texto(f, QStringLiteral("txtCodServico")), QString());
    }
    prompts.limpa();
    // Two items of the service at the location: both offered; the second one chosen is saved.
    digita(f, QStringLiteral("txtCodServico"), QStringLiteral("SOL"));
    // Leaving the box with SOL finds two items, so the editor opens its list by itself. The popup
    // is closed before going on, or it would stay in front of the form.
    foca(f, QStringLiteral("cmdGravar"));
    auto* servicos = acha<QComboBox>(f, QStringLiteral("cboServico"));
    servicos->hidePopup();
    ASSERT_EQ(servicos->count(), 2);
    // SOLDA GRANDE stands second although it comes first in the alphabet: the lookup by service
    // code does not sort its entries by description.
    EXPECT_EQ(servicos->itemText(1), QStringLiteral("SOLDA GRANDE"));
    servicos->setCurrentIndex(1);
    emit servicos->activated(1);
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(editor<frmZIRArmadorCargasServ>(), nullptr);
    // The item must be the second one of SOL, proving that the chosen entry is saved and not
    // simply the first item of the service. The location is stored by its id in the table of
    // locations.
    auto q = db().exec(QStringLiteral("SELECT CARG_ID, SERV_ID, REPARM_ID, LOCAL_ID FROM ARMADOR_SERVICOS WHERE ARM_ID = ?"), {arm});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), carga);
    EXPECT_EQ(q.value(1).toLongLong(), sol);
    EXPECT_EQ(q.value(2).toLongLong(), solB);
    EXPECT_EQ(q.value(3).toLongLong(), db1);
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("GER"), QStringLiteral("Arm/Cargas/Servicos - Talvik"), QStringLiteral("Inclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Armador")}));
    EXPECT_EQ(e->gradeCargasServicos()->texto(5), QStringLiteral("SOL"));

    // The whole table offered, an item chosen that the location does not allow: told and refused.
    f = abreEditor();
    ASSERT_TRUE(f);
    servicos = acha<QComboBox>(f, QStringLiteral("cboServico"));
    // With the service code left empty, dropping the list down offers the line's whole price
    // table. That is three items here, including one that DB1N does not allow.
    foca(f, QStringLiteral("cboServico"));
    servicos->showPopup();
    processa();
    servicos->hidePopup();
    ASSERT_EQ(servicos->count(), 3);
    const int pintura = servicos->findText(QStringLiteral("PINTURA TOTAL"));
    servicos->setCurrentIndex(pintura);
    emit servicos->activated(pintura);
    processa();
    // Asking for entry 0 this way gives an empty text when nothing was told, so a missing prompt
    // fails the comparison instead of reading past the end of the list.
    EXPECT_EQ(prompts.textos().value(0), QStringLiteral("Favor verificar se existem valores cadastrados ou a localidade está correta!"));
    EXPECT_FALSE(acha<QPushButton>(f, QStringLiteral("cmdGravar"))->isEnabled());
    // The code of the refused item is written into the box all the same; what holds the save back
    // is the disabled Gravar button.
    EXPECT_EQ(texto(f, QStringLiteral("txtCodServico")), QStringLiteral("P1"));
    // One allowed at the location, then the location changed to one that does not allow it: the
    // choice is not checked again, and the item found for the first location is saved with the new one.
    const int pequena = servicos->findText(QStringLiteral("SOLDA PEQUENA"));
    servicos->setCurrentIndex(pequena);
    emit servicos->activated(pequena);
    processa();
    EXPECT_TRUE(acha<QPushButton>(f, QStringLiteral("cmdGravar"))->isEnabled());
    digita(f, QStringLiteral("txtCodLocal"), QStringLiteral("RX1N"));
    // The focus goes from the location to the damage box and never passes through the service box,
    // and that is the box whose leaving starts a new search for the item.
    foca(f, QStringLiteral("txtCodAvaria"));
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(editor<frmZIRArmadorCargasServ>(), nullptr);
    // The first default was saved with the second item of SOL, so leaving that item out isolates
    // the row just added. It pairs the first item, found for DB1N, with the location RX1N.
    q = db().exec(QStringLiteral("SELECT S.REPARM_ID, L.LOCAL_CODE FROM ARMADOR_SERVICOS S JOIN REPARO_LOCAL L ON L.LOCAL_ID = S.LOCAL_ID "
                                 "WHERE S.ARM_ID = ? AND S.REPARM_ID <> ?"),
                  {arm, solB});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), solA);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("RX1N"));
    // The same seven values again: refused.
    f = abreEditor();
    ASSERT_TRUE(f);
    servicos = acha<QComboBox>(f, QStringLiteral("cboServico"));
    // Builds the first default again: DB1N, SOL and entry 1 of the list, which is SOLDA GRANDE.
    // Picking entry 0 would give a combination that is not stored yet.
    digita(f, QStringLiteral("txtCodLocal"), QStringLiteral("DB1N"));
    digita(f, QStringLiteral("txtCodServico"), QStringLiteral("SOL"));
    foca(f, QStringLiteral("cmdGravar"));
    servicos->hidePopup();
    servicos->setCurrentIndex(1);
    emit servicos->activated(1);
    processa();
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Carga/Serviço já relacionados !")});
    // A code with no item at the location.
    digita(f, QStringLiteral("txtCodServico"), QStringLiteral("PIN"));
    foca(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos().last(), QStringLiteral("Código não cadastrado na tabela do cliente !"));
    EXPECT_EQ(texto(f, QStringLiteral("txtCodServico")), QString());
    (void)solA;
    (void)pinA;
}

// The service list of the cargo-service editor over one line's price table: the service SOL priced
// by two items, each allowed at one location, and PIN by two items both allowed at DB. Descriptions
// are stored in mixed case.
class CargasServicos : public Vinculos {
protected:
    // Adds its rows on top of the parent's and then opens the form, in that order, so the form
    // reads a complete price table. The skip is asked for again for the same reason as in the
    // parent.
    void SetUp() override
    {
        Vinculos::SetUp();
        if (IsSkipped())
            return;
        const qint64 un = registro(QStringLiteral("INSERT INTO REPARO_MEASUREMENT (MEASU_CODE, MEASU_NOME) VALUES ('UN', 'UNIDADE') RETURNING MEASU_ID"), {});
        sol = registro(QStringLiteral("INSERT INTO SERVICOS (SERV_CODE, SERV_NOME) VALUES ('SOL', 'SOLDA') RETURNING SERV_ID"), {});
        pin = registro(QStringLiteral("INSERT INTO SERVICOS (SERV_CODE, SERV_NOME) VALUES ('PIN', 'PINTURA') RETURNING SERV_ID"), {});
        const auto item = [&](qint64 serv, const QString& codigo, const QString& descricao, const QString& local) {
            const qint64 id = registro(QStringLiteral("INSERT INTO REPARO_ARMADOR (ARM_ID, SERV_ID, REPARM_CODE, REPARM_DESCRICAO, MEASU_ID, SERV_ATIVO) "
                                                      "VALUES (?, ?, ?, ?, ?, 'S') RETURNING REPARM_ID"),
                                       {arm, serv, codigo, descricao, un});
            executa(QStringLiteral("INSERT INTO SERVICO_ARM_LOCAL (ARM_ID, SERV_ID, LOCAL_CODE, REPARM_ID) VALUES (?, ?, ?, ?)"), {arm, serv, local, id});
            return id;
        };
        // SOL has one item under DB and one under RX, so a lookup by its code always finds a
        // single item at either place. PIN has two under DB and none under RX, which gives the
        // choice and the refusal.
        solDb = item(sol, QStringLiteral("S1"), QStringLiteral("Solda pequena"), QStringLiteral("DB"));
        solRx = item(sol, QStringLiteral("S2"), QStringLiteral("Solda grande"), QStringLiteral("RX"));
        pinDb = item(pin, QStringLiteral("P1"), QStringLiteral("Pintura"), QStringLiteral("DB"));
        pinTotal = item(pin, QStringLiteral("P2"), QStringLiteral("Pintura total"), QStringLiteral("DB"));
        registro(QStringLiteral("INSERT INTO REPARO_RESPONSE (RESPO_CODE, RESPO_NOME) VALUES ('Z', 'ARMADOR Z') RETURNING RESPO_ID"), {});
        registro(QStringLiteral("INSERT INTO REPARO_LOCAL (LOCAL_CODE, LOCAL_NOME) VALUES ('DB1N', 'BASE') RETURNING LOCAL_ID"), {});
        registro(QStringLiteral("INSERT INTO REPARO_LOCAL (LOCAL_CODE, LOCAL_NOME) VALUES ('RX1N', 'TETO') RETURNING LOCAL_ID"), {});
        registro(QStringLiteral("INSERT INTO REPARO_DAMAGE (DAMAG_CODE, DAMAG_NOME) VALUES ('BT', 'BENT') RETURNING DAMAG_ID"), {});
        registro(QStringLiteral("INSERT INTO CARGAS (CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES ('GER', 'GERAL', 'T') RETURNING CARG_ID"), {});
        // Every test of this class starts with the line's form open on the cargo-service tab. If
        // the form does not appear, the failed assertion in SetUp keeps the test body from running
        // on a null pointer.
        e = alteraArmador(QStringLiteral("MSK"));
        ASSERT_TRUE(e);
        aba(e, 8);
    }

    // A fresh editor with the paying party, the location, the damage and the cargo typed.
    frmZIRArmadorCargasServ* abreEditor(const QString& local)
    {
        // Callers must assert on the result, since an editor that did not open comes back as null.
        // Prompts raised while the boxes are filled in are cleared at the end, so a test sees just
        // those its own steps cause.
        clica(e, QStringLiteral("cmdIncluirArmCargasServ"));
        auto* f = editor<frmZIRArmadorCargasServ>();
        if (!f)
            return nullptr;
        digita(f, QStringLiteral("txtCodResp"), QStringLiteral("Z"));
        digita(f, QStringLiteral("txtCodLocal"), local);
        digita(f, QStringLiteral("txtCodAvaria"), QStringLiteral("BT"));
        digita(f, QStringLiteral("txtCodCarga"), QStringLiteral("GER"));
        foca(f, QStringLiteral("txtCodServico"));
        prompts.limpa();
        return f;
    }

    // The whole table dropped down as a user does: the focus goes to the list, which opens.
    QComboBox* abreListaCompleta(frmZIRArmadorCargasServ* f)
    {
        // Meant for an empty service code box, the state in which the whole table is offered.
        // Hiding the popup keeps the entries, so the returned list can be read and picked from; it
        // belongs to the editor and must not be used once that has closed.
        auto* servicos = acha<QComboBox>(f, QStringLiteral("cboServico"));
        foca(f, QStringLiteral("cboServico"));
        servicos->showPopup();
        processa();
        servicos->hidePopup();
        return servicos;
    }

    // Picks an entry by its exact text, including case, and sends activated by hand as a user's
    // choice would. Declaring it here hides the helper of the same name that takes a form and a
    // control name, so that one cannot be called plainly in this class. The assertion ends this
    // function only, not the calling test.
    void escolhe(QComboBox* servicos, const QString& texto)
    {
        const int i = servicos->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        servicos->setCurrentIndex(i);
        emit servicos->activated(i);
        processa();
    }

    // Copies the entries in the order shown, so that comparisons check the sorting and the
    // spelling along with the content.
    QStringList entradas(QComboBox* c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r.append(c->itemText(i));
        return r;
    }

    // The price-table item and location of the line's defaults, newest last.
    QList<std::pair<qint64, QString>> gravados()
    {
        // Sorted by the row's own id, which grows with each insert, so last() on the result is the
        // default saved most recently.
        auto q = db().exec(QStringLiteral("SELECT S.REPARM_ID, L.LOCAL_CODE FROM ARMADOR_SERVICOS S INNER JOIN REPARO_LOCAL L "
                                          "ON L.LOCAL_ID = S.LOCAL_ID WHERE S.ARM_ID = ? ORDER BY S.AS_ID"),
                           {arm});
        QList<std::pair<qint64, QString>> r;
        while (q.next())
            r.append({q.value(0).toLongLong(), q.value(1).toString()});
        return r;
    }

    frmZIRArmador* e = nullptr;
    // Services and their price-table items by id. The names of the items give the service and what
    // sets the item apart: solDb and solRx are allowed at DB and RX, while pinDb and pinTotal are
    // both allowed at DB.
    qint64 sol = 0, pin = 0, solDb = 0, solRx = 0, pinDb = 0, pinTotal = 0;
};

TEST_P(CargasServicos, AnEntryOfTheWholeTableKeepsItsNameWritesItsItemCodeAndSavesTheItemTheLocationAllowsForItsService)
{
    // One pick from the complete list: the entry's text as stored, the code that must appear in
    // the box, and the item that must end up in the saved row. The last two can point to different
    // items.
    struct Caso {
        const char* entrada;
        const char* codigo;   // what the pick writes into the code box
        qint64 item;          // the price-table item saved
    };
    // "Solda grande" is allowed only at RX, but its service has one item at DB: that one is saved.
    // "Pintura total" is one of two items of its service at DB: it is saved itself.
    const Caso casos[] = {{"Solda grande", "S2", solDb}, {"Pintura total", "P2", pinTotal}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        auto* f = abreEditor(QStringLiteral("DB1N"));
        ASSERT_TRUE(f);
        QComboBox* servicos = abreListaCompleta(f);
        // The whole table comes sorted by description, in the mixed case it is stored in, and
        // without regard to the location: Solda grande is listed although DB1N does not allow it.
        EXPECT_EQ(entradas(servicos), (QStringList{QStringLiteral("Pintura"), QStringLiteral("Pintura total"), QStringLiteral("Solda grande"),
                                                   QStringLiteral("Solda pequena")}));
        escolhe(servicos, QString::fromLatin1(caso.entrada));
        EXPECT_EQ(prompts.textos(), QStringList());
        // For Solda grande the box shows S2, the code of the entry picked, while the row saved
        // below holds the item with code S1. The box follows the pick; the saved item follows the
        // service and the location.
        EXPECT_EQ(texto(f, QStringLiteral("txtCodServico")), QString::fromLatin1(caso.codigo));
        EXPECT_TRUE(acha<QPushButton>(f, QStringLiteral("cmdGravar"))->isEnabled());
        clica(f, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(editor<frmZIRArmadorCargasServ>(), nullptr);
        // Checked first because last() may not be called on an empty list.
        ASSERT_FALSE(gravados().isEmpty());
        EXPECT_EQ(gravados().last(), (std::pair{caso.item, QStringLiteral("DB1N")}));
    }
    // A service with no item at the location is told and Gravar stays off, whichever entry was picked.
    auto* f = abreEditor(QStringLiteral("RX1N"));
    ASSERT_TRUE(f);
    // Neither item of PIN is allowed at RX, so there is nothing to save in its place. The count
    // stays at the two rows written by the loop.
    escolhe(abreListaCompleta(f), QStringLiteral("Pintura"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Favor verificar se existem valores cadastrados ou a localidade está correta!")});
    EXPECT_FALSE(acha<QPushButton>(f, QStringLiteral("cmdGravar"))->isEnabled());
    EXPECT_EQ(gravados().size(), 2);
}

TEST_P(CargasServicos, TheServiceCodeIsLookedUpAgainEveryTimeItsBoxIsLeft)
{
    auto* f = abreEditor(QStringLiteral("DB1N"));
    ASSERT_TRUE(f);
    auto* servicos = acha<QComboBox>(f, QStringLiteral("cboServico"));
    // Found once at DB; the location changed to RX and the box left again: the item at RX is found.
    digita(f, QStringLiteral("txtCodServico"), QStringLiteral("SOL"));
    foca(f, QStringLiteral("cmdGravar"));
    // At DB1N the code SOL leads to a single item, shown in capitals although it is stored as
    // Solda pequena. The list of the whole table keeps the stored case, so the case of the entries
    // tells which of the two lists is showing.
    EXPECT_EQ(entradas(servicos), QStringList{QStringLiteral("SOLDA PEQUENA")});
    digita(f, QStringLiteral("txtCodLocal"), QStringLiteral("RX1N"));
    // Returning to the service box and leaving it again is what triggers the new search. Changing
    // the location alone would keep the item found for DB1N.
    foca(f, QStringLiteral("txtCodServico"));
    foca(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(entradas(servicos), QStringList{QStringLiteral("SOLDA GRANDE")});
    // With one item found, it is chosen without a pick, so the save can follow directly. With
    // several, as in the next part, the index stays at -1 until the user chooses.
    EXPECT_EQ(servicos->currentIndex(), 0);
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // One row holding the RX item with RX1N: nothing of the first search at DB1N reached the
    // table.
    EXPECT_EQ(gravados(), (QList<std::pair<qint64, QString>>{{solRx, QStringLiteral("RX1N")}}));

    // Several items: the list opens in capitals; a pick, then the box left again, offers them anew
    // with none chosen.
    f = abreEditor(QStringLiteral("DB1N"));
    ASSERT_TRUE(f);
    servicos = acha<QComboBox>(f, QStringLiteral("cboServico"));
    digita(f, QStringLiteral("txtCodServico"), QStringLiteral("PIN"));
    foca(f, QStringLiteral("cmdGravar"));
    servicos->hidePopup();
    EXPECT_EQ(entradas(servicos), (QStringList{QStringLiteral("PINTURA"), QStringLiteral("PINTURA TOTAL")}));
    escolhe(servicos, QStringLiteral("PINTURA TOTAL"));
    // A pick from a list that came from a service code leaves that code in the box: it stays PIN
    // and does not become P2. This is what lets the box be left again and find both items anew.
    EXPECT_EQ(texto(f, QStringLiteral("txtCodServico")), QStringLiteral("PIN"));
    foca(f, QStringLiteral("txtCodServico"));
    foca(f, QStringLiteral("cmdGravar"));
    servicos->hidePopup();
    EXPECT_EQ(entradas(servicos), (QStringList{QStringLiteral("PINTURA"), QStringLiteral("PINTURA TOTAL")}));
    // The second search drops the earlier pick, so PINTURA TOTAL is no longer chosen and the save
    // asks for the service instead of using the old choice.
    EXPECT_EQ(servicos->currentIndex(), -1);
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor Selecione o Serviço !")});

    // A pick from the whole table writes the item's own code, which the box then looks up as a
    // service code: not a service of the table, so told and emptied.
    prompts.limpa();
    // The box is emptied so that the list offers the whole table again; with PIN still in it, the
    // entries would be those of the service code.
    digita(f, QStringLiteral("txtCodServico"), QString());
    escolhe(abreListaCompleta(f), QStringLiteral("Solda pequena"));
    EXPECT_EQ(texto(f, QStringLiteral("txtCodServico")), QStringLiteral("S1"));
    foca(f, QStringLiteral("txtCodServico"));
    foca(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Código não cadastrado na tabela do cliente !")});
    EXPECT_EQ(texto(f, QStringLiteral("txtCodServico")), QString());
    // The failed search empties the list together with the box, so no entry of the whole table is
    // left to be saved by mistake.
    EXPECT_EQ(servicos->count(), 0);
}

// Each editor of the line's tables, as a clerk meets it: where the focus stands when it opens, whether
// Enter moves on from its code box and typed letters become capitals, and whether Esc closes it (and
// gives the line's form back).
TEST_P(Vinculos, EachEditorOfTheLineTakesTheKeysAsItsOwnRuleSays)
{
    // What one editor must do with the keys, and how to reach it: its object name, the tab of the
    // line's form, an inner tab where one is needed (-1 where it is not), and the button that
    // opens it.
    struct Caso {
        const char* editor;
        int aba, interna;
        const char* botao;
        const char* caixa;         // a code box of the editor
        const char* focoAoAbrir;   // nullptr: left to the form
        bool teclas;               // Enter moves on and letters become capitals
        bool escFecha;
    };
    // The rules vary by editor, and so each is listed in full. The first two leave typed letters
    // small and stay put on Enter; Esc closes just the washing-rule and reefer editors, and the
    // others are closed with Sair.
    const Caso casos[] = {
        {"frmCopiaTab", 1, -1, "cmdCopiarTab", "txtCodArmador", "cmdCopiar", false, false},
        {"frmTranspArm", 3, 1, "cmdIncTransp", "txtTpTransp", nullptr, false, false},
        {"frmLavagArmador", 4, -1, "cmdIncLav", "txtCodAvaria", nullptr, true, true},
        {"frmArmRelRefServ", 5, -1, "cmdIncRfSv", "txtCodRef", nullptr, true, true},
        {"frmZIRArmadorCargas", 7, -1, "cmdIncluirArmCargas", "txtCodCarga", "txtCodCarga", true, false},
        {"frmZIRAssocArmador", 2, -1, "cmdIncluirAssoc", "txtCodArmador", "txtCodArmador", true, false},
        {"frmZIRArmadorCargasServ", 8, -1, "cmdIncluirArmCargasServ", "txtCodResp", nullptr, true, false},
    };
    frmZIRArmador* e = alteraArmador(QStringLiteral("MSK"));
    ASSERT_TRUE(e);
    // Finds an editor by its object name, since the table holds names and not types. Pending
    // events are handled first so that an editor being closed is already gone, and hidden widgets
    // are passed over.
    const auto aberto = [](const char* nome) -> QWidget* {
        processa();
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String(nome) && w->isVisible())
                return w;
        return nullptr;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.editor);
        aba(e, c.aba, c.interna);
        clica(e, QString::fromLatin1(c.botao));
        QWidget* f = aberto(c.editor);
        ASSERT_TRUE(f);
        mostra(f);
        if (c.focoAoAbrir)
            EXPECT_EQ(focado(), QString::fromLatin1(c.focoAoAbrir));
        const QString caixa = QString::fromLatin1(c.caixa);
        digita(f, caixa, QStringLiteral("ab"));
        EXPECT_EQ(texto(f, caixa), c.teclas ? QStringLiteral("AB") : QStringLiteral("ab"));
        // The box is emptied before Enter is tried, so the key is tested on an empty box and not
        // on ab, which is no registered code and could bring up a message of its own.
        acha<QLineEdit>(f, caixa)->clear();
        tecla(f, caixa, Qt::Key_Return);
        processa();
        if (c.teclas)
            EXPECT_NE(focado(), caixa);
        else
            EXPECT_EQ(focado(), caixa);
        prompts.limpa();
        foca(f, caixa);
        tecla(f, caixa, Qt::Key_Escape);
        processa();
        // True on the left means that the editor is still open after Esc, so it must be the
        // opposite of escFecha.
        EXPECT_EQ(aberto(c.editor) != nullptr, !c.escFecha);
        // The editor is looked up again before its pointer is used, because after Esc it may no
        // longer exist. If it is still there, Sair closes it, so that the next case starts from
        // the line's form.
        if (aberto(c.editor))
            clica(f, QStringLiteral("cmdSair"));
        EXPECT_EQ(aberto(c.editor), nullptr);
        // The line's form must take input again once the editor is gone, whether Esc or Sair
        // closed it; the next case clicks on it.
        EXPECT_TRUE(e->isEnabled());
    }
}

// Line and port together are the key of a notice. The test starts with HLC/BRRIO seeded, adds
// MSK/BRSSZ, gets MSK/BRRIO through a change of port, and then tries edits and deletions while
// rows disappear underneath the form.
TEST_P(Vinculos, APortNoticeIsOnePerLineAndPortDatedByTheServerAndAChangeOfPairAddsANotice)
{
    const qint64 santos = registro(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRSSZ', 'SANTOS') RETURNING PORT_ID"), {});
    const qint64 rio = registro(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRRIO', 'RIO') RETURNING PORT_ID"), {});
    armador(QStringLiteral("LES"), QStringLiteral("LESSOR"), QStringLiteral("L"));
    const qint64 hlc = armador(QStringLiteral("HLC"), QStringLiteral("HAPAG"));
    // Written by SQL without a date. It serves twice: as the pair that a later change may not take
    // over, and as the row that has already gone when its deletion is confirmed.
    const qint64 outra = registro(QStringLiteral("INSERT INTO RESTRICAO_PORTOS (ARM_ID, PORT_ID, RESTRI_TEXTO) VALUES (?, ?, 'JA') RETURNING RESTRI_ID"),
                                  {hlc, rio});
    abre<frmRestPortosArmador>();
    EXPECT_EQ(nav->windowTitle(), QStringLiteral("Restrição para Portos/Armador"));
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    prompts.limpa();
    // Three steps build the expected list in order: a save without a line, then the code LES,
    // which is not accepted as a line here, and then a save with MSK but no port.
    grava(e);
    digita(e, QStringLiteral("txtCodArm"), QStringLiteral("LES"));
    foca(e, QStringLiteral("txtPortoOrig"));
    digita(e, QStringLiteral("txtCodArm"), QStringLiteral("MSK"));
    foca(e, QStringLiteral("txtPortoOrig"));
    grava(e);
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Por favor informa o Armador !"), QStringLiteral("Código não cadastrado !"),
                                             QStringLiteral("Por favor informa o Porto !")}));
    digita(e, QStringLiteral("txtPortoOrig"), QStringLiteral("BRSSZ"));
    foca(e, QStringLiteral("rctText"));
    // Holds an accented small letter and an apostrophe, to show what the save does to the text:
    // d'agua is stored as DAGUA and não as NÃO.
    acha<QPlainTextEdit>(e, QStringLiteral("rctText"))->setPlainText(QStringLiteral("não aceitar d'agua"));
    prompts.limpa();
    // The server's clock is read, not the clock of the machine running the test, because the
    // notice is dated by the server and the two may differ.
    const QDateTime agora = db().agoraServidor();
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT RESTRI_ID, RESTRI_TEXTO, RESTRI_DATA FROM RESTRICAO_PORTOS WHERE ARM_ID = ? AND PORT_ID = ?"), {arm, santos});
    ASSERT_TRUE(q.next());
    const qint64 id = q.value(0).toLongLong();
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("NÃO ACEITAR DAGUA"));
    const QDateTime data = db::Connection::dataHora(q.value(2));
    // The stored date has its seconds set to zero, so it can lie up to 59 seconds before the
    // moment of saving: 14:30:59 is stored as 14:30:00. The margin of 120 seconds covers this and
    // the time the save takes.
    EXPECT_LE(std::abs(data.secsTo(agora)), 120);
    EXPECT_EQ(data.time().second(), 0);
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("BRSSZ"), QStringLiteral("Restricao Portos"), QStringLiteral("Inclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Restricao")}));
    // After the save the list stands on the new notice, with its id in column 0.
    EXPECT_EQ(nav->celula(0).toLongLong(), id);

    // A second notice for the same line and port: refused.
    e = inclui();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCodArm"), QStringLiteral("MSK"));
    digita(e, QStringLiteral("txtPortoOrig"), QStringLiteral("BRSSZ"));
    foca(e, QStringLiteral("rctText"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Armador e Porto já Cadastrados !")});
    clica(e, QStringLiteral("cmdSair"));
    prompts.limpa();

    // A change of port adds a notice for the new pair, dated anew, and leaves the opened one.
    const auto abreNotificacao = [&](qint64 restricao) {
        nav->reposiciona(restricao);
        clica(nav, QStringLiteral("cmdAlterar"));
        FrmEdicao* f = edicao();
        EXPECT_TRUE(f && f->id() == restricao);
        return f;
    };
    e = abreNotificacao(id);
    ASSERT_TRUE(e);
    EXPECT_EQ(texto(e, QStringLiteral("txtCodArm")), QStringLiteral("MSK"));
    EXPECT_EQ(acha<QPlainTextEdit>(e, QStringLiteral("rctText"))->toPlainText(), QStringLiteral("NÃO ACEITAR DAGUA"));
    digita(e, QStringLiteral("txtPortoOrig"), QStringLiteral("BRRIO"));
    foca(e, QStringLiteral("rctText"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    // Three notices now: the one of HLC, the opened one still at BRSSZ, and the new one at BRRIO.
    // The opened row also keeps its old date, compared with the value read after the first save.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RESTRICAO_PORTOS")), 3);
    EXPECT_EQ(valor(QStringLiteral("SELECT PORT_ID FROM RESTRICAO_PORTOS WHERE RESTRI_ID = ?"), {id}).toLongLong(), santos);
    EXPECT_EQ(db::Connection::dataHora(valor(QStringLiteral("SELECT RESTRI_DATA FROM RESTRICAO_PORTOS WHERE RESTRI_ID = ?"), {id})), data);
    const qint64 novo = valor(QStringLiteral("SELECT RESTRI_ID FROM RESTRICAO_PORTOS WHERE ARM_ID = ? AND PORT_ID = ?"), {arm, rio}).toLongLong();
    ASSERT_GT(novo, 0);
    EXPECT_FALSE(valor(QStringLiteral("SELECT RESTRI_DATA FROM RESTRICAO_PORTOS WHERE RESTRI_ID = ?"), {novo}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT RESTRI_TEXTO FROM RESTRICAO_PORTOS WHERE RESTRI_ID = ?"), {novo}).toString(),
              QStringLiteral("NÃO ACEITAR DAGUA"));
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("BRRIO"), QStringLiteral("Restricao Portos"), QStringLiteral("Inclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Restricao")}));
    // The list moves to the added notice and not to the one that was opened, so the next change
    // has to ask for its row by id.
    EXPECT_EQ(nav->celula(0).toLongLong(), novo);

    // The same line and port: the text changes in place, id and date kept.
    e = abreNotificacao(id);
    ASSERT_TRUE(e);
    acha<QPlainTextEdit>(e, QStringLiteral("rctText"))->setPlainText(QStringLiteral("outro texto"));
    grava(e);
    EXPECT_EQ(valor(QStringLiteral("SELECT RESTRI_TEXTO FROM RESTRICAO_PORTOS WHERE RESTRI_ID = ?"), {id}).toString(), QStringLiteral("OUTRO TEXTO"));
    EXPECT_EQ(db::Connection::dataHora(valor(QStringLiteral("SELECT RESTRI_DATA FROM RESTRICAO_PORTOS WHERE RESTRI_ID = ?"), {id})), data);
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Alteracao"));
    // ...but not onto another notice's line and port.
    e = abreNotificacao(id);
    ASSERT_TRUE(e);
    // HLC/BRRIO is the pair of the seeded notice. As it belongs to another row, the save is
    // refused; compare the move to BRRIO above, where the pair was free and a notice was added.
    digita(e, QStringLiteral("txtCodArm"), QStringLiteral("HLC"));
    digita(e, QStringLiteral("txtPortoOrig"), QStringLiteral("BRRIO"));
    foca(e, QStringLiteral("rctText"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Armador e Porto já Cadastrados !")});
    clica(e, QStringLiteral("cmdSair"));
    prompts.limpa();
    // A notice another workstation deleted after this form showed it is not put back: the save is
    // refused and nothing is written.
    e = abreNotificacao(id);
    ASSERT_TRUE(e);
    // The row is removed after the form has read it. An update would then match no row, and the
    // save must report this instead of inserting the notice again.
    executa(QStringLiteral("DELETE FROM RESTRICAO_PORTOS WHERE RESTRI_ID = ?"), {id});
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{dados::kLinhaExcluidaEmOutraEstacao});
    // The last log row is still the one from the change of text, so the refused save has logged
    // nothing. Two notices remain: HLC/BRRIO and MSK/BRRIO.
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Alteracao"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RESTRICAO_PORTOS")), 2);
    clica(e, QStringLiteral("cmdSair"));
    prompts.limpa();

    // Deleting: the whole question, the port code as the log's document; logged also when another
    // workstation removed the notice first.
    nav->reposiciona(outra);
    executa(QStringLiteral("DELETE FROM RESTRICAO_PORTOS WHERE RESTRI_ID = ?"), {outra});
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Confirma exclusão da Restrição ? ")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RESTRICAO_PORTOS WHERE RESTRI_ID = ?"), {outra}), 0);
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("BRRIO"), QStringLiteral("Restricao Portos"), QStringLiteral("Exclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Restricao")}));
}

// Alter takes the port and the line from the list's row (each code looked up as leaving its box does)
// and reads only the text by id: a notice another workstation moved to another port after the list was
// read opens on the list's port, and its save adds the notice for that pair again.
TEST_P(Vinculos, AChangedNoticeOpensWithTheListsPortAndLineAndReadsOnlyItsTextById)
{
    const qint64 santos = registro(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRSSZ', 'SANTOS') RETURNING PORT_ID"), {});
    const qint64 rio = registro(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRRIO', 'RIO') RETURNING PORT_ID"), {});
    const qint64 hlc = armador(QStringLiteral("HLC"), QStringLiteral("HAPAG"));
    const qint64 id = registro(QStringLiteral("INSERT INTO RESTRICAO_PORTOS (ARM_ID, PORT_ID, RESTRI_TEXTO) VALUES (?, ?, 'VELHO') RETURNING RESTRI_ID"),
                               {arm, santos});
    abre<frmRestPortosArmador>();
    ASSERT_EQ(nav->celula(0).toLongLong(), id);
    // Line, port and text all change behind the list, which still shows MSK and BRSSZ. Comparing
    // the fields afterwards tells which came from the list and which were read anew: the codes
    // stay old and the text is NOVO.
    executa(QStringLiteral("UPDATE RESTRICAO_PORTOS SET ARM_ID = ?, PORT_ID = ?, RESTRI_TEXTO = 'NOVO' WHERE RESTRI_ID = ?"), {hlc, rio, id});
    clica(nav, QStringLiteral("cmdAlterar"));
    FrmEdicao* e = edicao();
    ASSERT_TRUE(e);
    EXPECT_EQ(texto(e, QStringLiteral("txtPortoOrig")), QStringLiteral("BRSSZ"));
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboPortoOrig"))->currentText(), QStringLiteral("SANTOS"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCodArm")), QStringLiteral("MSK"));
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboArm"))->currentText(), QStringLiteral("MAERSK"));
    EXPECT_EQ(acha<QPlainTextEdit>(e, QStringLiteral("rctText"))->toPlainText(), QStringLiteral("NOVO"));
    EXPECT_EQ(prompts.textos(), QStringList());
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    // The pair MSK/BRSSZ was freed by the update, so saving it counts as an addition. The result
    // is a new row carrying the new text, while the notice that was opened stays at HLC/BRRIO as
    // the other workstation left it.
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Inclusao"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RESTRICAO_PORTOS WHERE ARM_ID = ? AND PORT_ID = ? AND RESTRI_TEXTO = 'NOVO'"), {arm, santos}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RESTRICAO_PORTOS WHERE RESTRI_ID = ? AND ARM_ID = ? AND PORT_ID = ?"), {id, hlc, rio}), 1);
}

// The notice is a window opened by a function, which tells whether there is something to show. It
// must neither block the form that asked for it nor open a second window for the next pair.
TEST_P(Vinculos, TheNoticeShowsTheLinesNoticeForThePortAndLeavesItsOpenerAtWork)
{
    const qint64 santos = registro(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRSSZ', 'SANTOS') RETURNING PORT_ID"), {});
    const qint64 rio = registro(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRRIO', 'RIO') RETURNING PORT_ID"), {});
    registro(QStringLiteral("INSERT INTO RESTRICAO_PORTOS (ARM_ID, PORT_ID, RESTRI_TEXTO, RESTRI_DATA) "
                            "VALUES (?, ?, 'SEM CARGA IMO', '2024-05-06 14:30:00') RETURNING RESTRI_ID"),
                            {arm, santos});
    // This notice has neither text nor date. Shown after the complete one, it proves that the
    // empty values replace the earlier ones in the window.
    registro(QStringLiteral("INSERT INTO RESTRICAO_PORTOS (ARM_ID, PORT_ID) VALUES (?, ?) RETURNING RESTRI_ID"), {arm, rio});
    QWidget abridor;
    // Owned by the window declared above it, which deletes it at the end of the test.
    auto* caixa = new QLineEdit(&abridor);
    caixa->setObjectName(QStringLiteral("txtBooking"));
    mostra(&abridor);
    caixa->setFocus();
    processa();
    // No line has this id, so no notice exists for the pair and the function returns false.
    EXPECT_FALSE(MostraRestricaoPortos(arm + 100, santos));
    ASSERT_TRUE(MostraRestricaoPortos(arm, santos));
    auto* n = editor<frmMostraRestricaoPortos>();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->windowTitle(), QStringLiteral("Instrução de Restrição Armador/Portos"));
    EXPECT_EQ(acha<QLabel>(n, QStringLiteral("lblCliente"))->text(), QStringLiteral("MSK - MAERSK"));
    EXPECT_EQ(acha<QLabel>(n, QStringLiteral("lblPortDesc"))->text(), QStringLiteral("BRSSZ - SANTOS"));
    // Shown day first and without its time.
    EXPECT_EQ(acha<QLabel>(n, QStringLiteral("lblData"))->text(), QStringLiteral("06/05/2024"));
    EXPECT_EQ(acha<QPlainTextEdit>(n, QStringLiteral("rtbTexto"))->toPlainText(), QStringLiteral("SEM CARGA IMO"));
    EXPECT_TRUE(abridor.isEnabled());
    // A failure while the notice loads is shown by the notice, which stays with what it had; the
    // opener goes on.
    db().execRaw(QStringLiteral("ALTER TABLE PORTOS RENAME TO PORTOS_FORA"));
    prompts.limpa();
    // Still true, because the window stays up with its earlier content. The error is told once,
    // and the label read below has not been cleared by the failed load.
    EXPECT_TRUE(MostraRestricaoPortos(arm, santos));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().at(0).icone, Icone::Erro);
    EXPECT_EQ(prompts.mensagens().at(0).titulo, QStringLiteral("Importante !"));
    EXPECT_EQ(acha<QLabel>(n, QStringLiteral("lblCliente"))->text(), QStringLiteral("MSK - MAERSK"));
    // The name must be restored before the next call, which reads the port's code and name again.
    db().execRaw(QStringLiteral("ALTER TABLE PORTOS_FORA RENAME TO PORTOS"));
    prompts.limpa();
    // The next line and port fill the same notice; a notice without text or date shows them empty.
    ASSERT_TRUE(MostraRestricaoPortos(arm, rio));
    EXPECT_EQ(editor<frmMostraRestricaoPortos>(), n);
    EXPECT_EQ(acha<QLabel>(n, QStringLiteral("lblPortDesc"))->text(), QStringLiteral("BRRIO - RIO"));
    EXPECT_EQ(acha<QLabel>(n, QStringLiteral("lblData"))->text(), QString());
    EXPECT_EQ(acha<QPlainTextEdit>(n, QStringLiteral("rtbTexto"))->toPlainText(), QString());
    clica(n, QStringLiteral("cmdSair"));
    processa();
    EXPECT_EQ(editor<frmMostraRestricaoPortos>(), nullptr);
    EXPECT_TRUE(prompts.textos().isEmpty());
}

}  // namespace

// Runs the tests of each class on both engines. Tests written with TEST_P need such a line for
// their own class; CargasServicos inherits the setup of Vinculos but not this registration, so it
// has a line of its own.
QV_NOS_DOIS_BANCOS(Vinculos);
QV_NOS_DOIS_BANCOS(CargasServicos);
