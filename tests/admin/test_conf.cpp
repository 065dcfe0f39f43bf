// The configuration list and edit form on the real forms, on both engines.
#include "admin/frmConf.h"
#include "common/dados/Configuracao.h"
#include "platform/db/Migrations.h"
#include "support/Acessos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

using namespace qv;
using namespace qv::test;

namespace {

// Exercises the configuration list and its edit form through their real controls, then reads the
// CONFIGURACAO row, the log and the list back to see what a save did. The cases follow one path:
// abre shows the list, Incluir or Alterar opens the edit form, edicao fetches it, and cmdGravar
// checks and stores. The thread through them is the interchange counter CONF_INTERCAMBIO, which
// must survive edits, the takeover of a row without a depot and the schema upgrade. The upgrade
// case works on databases of its own; the others share the fixture's, with the depots SSZ and RIO
// laid in SetUp.
class Conf : public TesteAcesso {
protected:
    // Set in the constructor because the base SetUp runs after it; the cases here need a table
    // without the fixture's own configuration row.
    Conf() { comConfiguracao = false; }

    void SetUp() override
    {
        TesteAcesso::SetUp();
        if (IsSkipped())
            return;
        sessao().UsuarioLogin = QStringLiteral("TESTE");
        santos = deposito(QStringLiteral("SSZ"), QStringLiteral("DEPOT SANTOS"));
        rio = deposito(QStringLiteral("RIO"), QStringLiteral("DEPOT RIO"));
    }

    void TearDown() override
    {
        // The edit form is reached through the list, so it has to be deleted while the list still
        // exists. Both may already be gone, or never have been opened.
        if (lista)
            delete lista->edicao();
        delete lista.data();
        TesteAcesso::TearDown();
    }

    void abre()
    {
        lista = new frmConf;
        mostra(lista);
    }

    // The list opened on a stored row, and its edit form by Alterar.
    QWidget* abreAlteracao()
    {
        // No row is selected here: Alterar is expected to act on the row the list stands on when
        // it opens, so the case must store its row before calling this.
        abre();
        clica(lista, QStringLiteral("cmdAlterar"));
        return edicao();
    }

    // Googletest's ASSERT macros cannot be used in a function that returns a value, so a missing
    // form is recorded as a failure and null is returned. Callers must stop on null with their own
    // ASSERT_TRUE before touching a control.
    QWidget* edicao()
    {
        QWidget* e = lista->edicao();
        if (!e)
            ADD_FAILURE() << "o formulário de edição não está aberto";
        else
            mostra(e);
        return e;
    }

    // Gives an empty map when the id has no row. Every column then reads as null, so isNull checks
    // mean something only after the row is known to exist.
    QVariantMap linha(int id)
    {
        db::Leitor l = db().le(QStringLiteral("SELECT * FROM CONFIGURACAO WHERE CONF_ID = ?"), {id});
        return l.proxima() ? l.linha() : QVariantMap();
    }

    // The highest LOGS_ID is the newest entry. With no entry the list is empty, and comparing it
    // with five texts fails cleanly.
    QStringList ultimoLog()
    {
        db::Leitor l = db().le(QStringLiteral("SELECT LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_USER, LOGS_PROG FROM LOGS_TALVIK "
                                              "ORDER BY LOGS_ID DESC LIMIT 1"));
        if (!l.proxima())
            return {};
        return {l.texto(QStringLiteral("LOGS_DOC")), l.texto(QStringLiteral("LOGS_ROTINA")), l.texto(QStringLiteral("LOGS_ATIVIDADE")),
                l.texto(QStringLiteral("LOGS_USER")), l.texto(QStringLiteral("LOGS_PROG"))};
    }

    // Sets the text without key events, so key filters do not run; digita is the one to use where
    // typing itself matters.
    void poe(QWidget* e, const QString& caixa, const QString& texto) { acha<QLineEdit>(e, caixa)->setText(texto); }

    int santos = 0, rio = 0;
    QPointer<frmConf> lista;
};

TEST_P(Conf, ANewRowIsCheckedThenSavedWithItsCounterAtZeroAndItsLogRow)
{
    abre();
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Configuração - Cadastro"));
    // A new database holds no row; Alterar on an empty list opens nothing.
    EXPECT_EQ(lista->grade()->model()->rowCount(), 0);
    // With no row to stand on there is nothing to edit, and the list must stay usable for the
    // Incluir that follows.
    clica(lista, QStringLiteral("cmdAlterar"));
    EXPECT_EQ(lista->edicao(), nullptr);

    clica(lista, QStringLiteral("cmdIncluir"));
    QWidget* e = edicao();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Configuração do Sistema"));
    EXPECT_FALSE(lista->isEnabled());
    EXPECT_EQ(acha<QLineEdit>(e, QStringLiteral("rozCNPJ"))->inputMask(), QString());
    // The message of each row is the one expected before its box is filled. The first save finds
    // no depot and asks for it, then "ssz" goes in; the second save asks for the Apelido, then
    // "marvel" goes in, and so on. After the fifth row all the required boxes are filled and the
    // next save can pass.
    const struct {
        const char* caixa;
        const char* texto;
        const char* mensagem;
    } passos[] = {
        {"txtDepot", "ssz", "Favor informar o Deposito !"},
        {"txtApelido", "marvel", "Favor informar o Apelido !"},
        {"txtApelidoCompleto", "containers ltda ", "Favor informar o Apelido Completo !"},
        {"txtPath", " /srv/Fotos ", "Favor informar local das fotos !"},
        {"txtPathTermo", "/srv/Termos d'agua", "Favor informar local do Termo !"},
    };
    QStringList esperadas;
    for (const auto& p : passos) {
        clica(e, QStringLiteral("cmdGravar"));
        esperadas << QString::fromUtf8(p.mensagem);
        // The prompts are not cleared between steps, so the third press must show exactly three
        // messages: one new one for each press and no repeats.
        EXPECT_EQ(prompts.textos(), esperadas);
        if (QString::fromLatin1(p.caixa) == QLatin1String("txtDepot")) {
            // The depot is typed and then left by moving the focus, as at the keyboard, so that
            // the code is taken up before the save. The other boxes need no such step.
            digita(e, QStringLiteral("txtDepot"), QString::fromLatin1(p.texto));
            foca(e, QStringLiteral("txtApelido"));
        } else {
            poe(e, QString::fromLatin1(p.caixa), QString::fromUtf8(p.texto));
        }
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONFIGURACAO")), 0);
    prompts.limpa();

    // Upper-casing and the removal of apostrophes happen on saving: "Marvel Containers d'Oeste"
    // must come back as MARVEL CONTAINERS DOESTE.
    poe(e, QStringLiteral("txtNome"), QStringLiteral("Marvel Containers d'Oeste"));
    poe(e, QStringLiteral("txtEnd2"), QStringLiteral(" rua do porto, 1 "));
    poe(e, QStringLiteral("txtCopiaInterIn"), QStringLiteral("2"));
    // The comma is the decimal mark here: "5,5" must be stored as 5.5.
    poe(e, QStringLiteral("txtVlDiesel"), QStringLiteral("5,5"));
    poe(e, QStringLiteral("txtGI20Pes"), QStringLiteral("10"));
    acha<QPlainTextEdit>(e, QStringLiteral("RtBMsgOut"))->setPlainText(QStringLiteral("Linha um\nDevolver n'o prazo"));
    // Blanks alone in the mobile message are stored as an empty text and not as NULL; both checks
    // on that column below are needed to tell the two apart.
    acha<QPlainTextEdit>(e, QStringLiteral("RtxtInst"))->setPlainText(QStringLiteral("   "));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());

    // Looking the row up by the id of SSZ also proves that the typed "ssz" found its depot. A
    // missing row gives 0, which the assertion below stops.
    const int id = db().scalar(QStringLiteral("SELECT CONF_ID FROM CONFIGURACAO WHERE DEPOT_ID = ?"), {santos}).toInt();
    ASSERT_GT(id, 0);
    const QVariantMap c = linha(id);
    EXPECT_EQ(c.value(QStringLiteral("CONF_APELIDO")).toString(), QStringLiteral("MARVEL"));
    EXPECT_EQ(c.value(QStringLiteral("CONF_FIRMA")).toString(), QStringLiteral("MARVEL CONTAINERS DOESTE"));
    EXPECT_EQ(c.value(QStringLiteral("CONF_INTERCAMBIO")).toInt(), 0);
    // Folder names keep their case (they are told apart by it), without apostrophes.
    EXPECT_EQ(c.value(QStringLiteral("CONF_PATH")).toString(), QStringLiteral("/srv/Fotos"));
    EXPECT_EQ(c.value(QStringLiteral("CONF_TERMO_LOCAL")).toString(), QStringLiteral("/srv/Termos dagua"));
    EXPECT_EQ(c.value(QStringLiteral("CONF_COPIA_INTER_IN")).toInt(), 2);
    EXPECT_EQ(c.value(QStringLiteral("CONF_COPIA_INTER_OUT")).toInt(), 0);  // empty: 0
    EXPECT_FALSE(c.value(QStringLiteral("CONF_COPIA_INTER_OUT")).isNull());
    EXPECT_DOUBLE_EQ(c.value(QStringLiteral("CONF_VL_DIESEL")).toDouble(), 5.5);
    // Targets differ from the copy counts above: a filled one is stored as its number, but one
    // left empty on a new row stays NULL instead of becoming 0.
    EXPECT_EQ(c.value(QStringLiteral("CONF_GI_20PES_QTD")).toInt(), 10);
    EXPECT_TRUE(c.value(QStringLiteral("CONF_GI_40PES_QTD")).isNull());
    EXPECT_TRUE(c.value(QStringLiteral("CONF_REPCONT")).isNull());
    EXPECT_EQ(c.value(QStringLiteral("CONF_TXT_INTERCAMBIO")).toString(), QStringLiteral("Linha um\nDevolver no prazo"));
    EXPECT_EQ(c.value(QStringLiteral("CONF_MSG_MOBILE_PUBLIC_AREA")).toString(), QString());
    EXPECT_FALSE(c.value(QStringLiteral("CONF_MSG_MOBILE_PUBLIC_AREA")).isNull());
    EXPECT_EQ(c.value(QStringLiteral("CONF_EMAIL")).toString(), QString());
    // A new row's CNPJ box has no mask: untouched, it stores an empty text.
    EXPECT_EQ(c.value(QStringLiteral("CONF_CGC")).toString(), QString());
    // The company's texts keep their blanks.
    EXPECT_EQ(c.value(QStringLiteral("CONF_ENDERECO")).toString(), QStringLiteral(" RUA DO PORTO, 1 "));
    EXPECT_EQ(c.value(QStringLiteral("CONF_APELIDO_COMP")).toString(), QStringLiteral("CONTAINERS LTDA "));
    EXPECT_EQ(c.value(QStringLiteral("CONF_TAB_REP_OFF")).toString(), QStringLiteral("F"));
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("SSZ"), QStringLiteral("Configuracao - Talvik"), QStringLiteral("Inclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Configuracao")}));
    // Pending events are run first, so that the edit form has finished closing before the list is
    // asked about it.
    processa();
    EXPECT_EQ(lista->edicao(), nullptr);
    EXPECT_TRUE(lista->isEnabled());
    auto* m = lista->grade()->model();
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->index(0, 0).data().toString(), QString::number(id));
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("SSZ"));
    EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("MARVEL CONTAINERS DOESTE"));

    // The row the administrator made is the one every reader takes, and it numbers the gates from 1.
    EXPECT_EQ(dados::QtdCopiasIntercambio(db(), QStringLiteral("REC")), 2);
    EXPECT_EQ(dados::apelidoEmpresa(db()), QStringLiteral("MARVEL"));
    // The counter may be moved only inside a transaction. It stood at 0 after the save, so the
    // first number is 1, and the row must then hold 1.
    EXPECT_EQ(db().transaction([&] { return dados::proximoIntercambio(db()); }), 1);
    EXPECT_EQ(linha(id).value(QStringLiteral("CONF_INTERCAMBIO")).toInt(), 1);
}

// A database upgraded with the old schema's row of no depot still alone, which has numbered gate
// movements: the administrator's first row takes its place and its counter, and the numbers go on.
TEST_P(Conf, TheFirstSavedRowTakesOverTheCounterOfTheOldRowOfNoDepot)
{
    executa(QStringLiteral("INSERT INTO CONFIGURACAO (CONF_INTERCAMBIO) VALUES (12)"));
    abre();
    // The row without a depot is in the table, yet the list leaves it out, so the administrator
    // sees an empty list.
    EXPECT_EQ(lista->grade()->model()->rowCount(), 0);
    clica(lista, QStringLiteral("cmdIncluir"));
    QWidget* e = edicao();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtDepot"), QStringLiteral("ssz"));
    foca(e, QStringLiteral("txtApelido"));
    poe(e, QStringLiteral("txtApelido"), QStringLiteral("marvel"));
    poe(e, QStringLiteral("txtApelidoCompleto"), QStringLiteral("ltda"));
    poe(e, QStringLiteral("txtPath"), QStringLiteral("/f"));
    poe(e, QStringLiteral("txtPathTermo"), QStringLiteral("/t"));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // One row and not two: the save must not leave the row without a depot beside the new one, or
    // readers that take the first row could still find the old one.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONFIGURACAO")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO WHERE DEPOT_ID = ?"), {santos}), 12);
    EXPECT_EQ(dados::apelidoEmpresa(db()), QStringLiteral("MARVEL"));
    // 12 was the last number given, so the next is 13; starting again from 0 would repeat numbers
    // already used by gate movements.
    EXPECT_EQ(db().transaction([&] { return dados::proximoIntercambio(db()); }), 13);
}

// The upgrade of a database made with the old schema's seeded row of no depot.
TEST_P(Conf, TheUpgradeRemovesTheSeededRowAndKeepsTheHighestCounterOnTheFirstRow)
{
    const auto ms = db::migracoesEmbutidas();
    qsizetype antes = -1;
    // The migration is found by its name, so others may be added before or after it. If the name
    // is not found, antes stays at -1 and the assertion below ends the case; it refuses 0 too,
    // since the tables must have been made by earlier migrations.
    for (qsizetype i = 0; i < ms.size(); ++i)
        if (ms[i].nome.contains(QLatin1String("configuracao_sem_linha_semeada")))
            antes = i;
    ASSERT_GT(antes, 0);
    // An invalid QVariant means that there is no such row, while 0 is a real counter. In the last
    // case, 5 on the seeded row and 9 on the administrator's leave one row with 9.
    const struct {
        const char* caso;
        QVariant semeada;     // the seeded row's counter
        QVariant primeira;    // the administrator's row's counter; invalid: no such row
        int linhas;           // rows left
        QVariant contador;    // counter of the first row left
    } casos[] = {
        {"nothing numbered yet", 0, QVariant(), 0, QVariant()},
        {"numbered alone: kept", 12, QVariant(), 1, 12},
        {"the seeded counter is higher", 57, 0, 1, 57},
        {"the administrator's counter is higher", 5, 9, 1, 9},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        // Every case needs a database stopped just before the migration under test, so each gets a
        // new one instead of the fixture's.
        auto velho = BancoDeTeste::cria(GetParam(), false);
        ASSERT_TRUE(velho);
        db::Connection& c = velho->conexao();
        db::aplicaMigracoes(c, ms.mid(0, antes));
        // There is no WHERE, so this has to run while the seeded row is the only one; after the
        // insert below it would overwrite the administrator's counter as well.
        c.exec(QStringLiteral("UPDATE CONFIGURACAO SET CONF_INTERCAMBIO = ?"), {k.semeada});
        if (k.primeira.isValid()) {
            const int d = c.scalar(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES ('SSZ', 'SSZ', 1) "
                                                  "RETURNING DEPOT_ID"))
                              .toInt();
            c.exec(QStringLiteral("INSERT INTO CONFIGURACAO (DEPOT_ID, CONF_APELIDO, CONF_INTERCAMBIO) VALUES (?, 'MARVEL', ?)"),
                   {d, k.primeira});
        }
        // The whole list is given this time. It relies on the migrations applied above being
        // passed over, so that only the one under test and those after it run.
        db::aplicaMigracoes(c, ms);
        EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM CONFIGURACAO")).toInt(), k.linhas);
        // With no row left there is no counter to read, and toInt on the missing value would give
        // a misleading 0.
        if (k.linhas == 0)
            continue;
        EXPECT_EQ(c.scalar(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO ORDER BY CONF_ID LIMIT 1")).toInt(), k.contador.toInt());
        // The counter 57 together with the name MARVEL shows that the administrator's row is the
        // one kept and that the higher number moved onto it.
        if (k.primeira.isValid())
            EXPECT_EQ(dados::apelidoEmpresa(c), QStringLiteral("MARVEL"));
    }
}

TEST_P(Conf, AChangeKeepsTheCounterAndBlankTargetsAndAnotherDepotGetsARowOfItsOwn)
{
    // The row mixes filled columns with ones left NULL, such as the copy counts and the diesel
    // value, so that one opening shows how the form displays both.
    const int id = db().scalar(QStringLiteral("INSERT INTO CONFIGURACAO (DEPOT_ID, CONF_APELIDO, CONF_APELIDO_COMP, CONF_FIRMA, CONF_PATH, "
                                              "CONF_TERMO_LOCAL, CONF_INTERCAMBIO, CONF_REPCONT, CONF_GI_20PES_QTD, CONF_TEMP_OP_IN, CONF_CGC, "
                                              "CONF_TAB_REP_OFF) VALUES (?, 'MARVEL', 'LTDA', 'FIRMA', '/f', '/t', 57, 9, 4, 1234.5, "
                                              "'12.345.678/0001-95', 'T') RETURNING CONF_ID"),
                               {santos})
                         .toInt();
    QWidget* e = abreAlteracao();
    ASSERT_TRUE(e);
    EXPECT_EQ(acha<QLabel>(e, QStringLiteral("lbIntercambio"))->text(), QStringLiteral("57"));
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboDepot"))->currentText(), QStringLiteral("DEPOT SANTOS"));
    EXPECT_EQ(acha<QLineEdit>(e, QStringLiteral("txtCopiaInterIn"))->text(), QStringLiteral("0"));   // null shows 0
    EXPECT_EQ(acha<QLineEdit>(e, QStringLiteral("txtRecusa"))->text(), QString());                   // shown as stored
    EXPECT_EQ(acha<QLineEdit>(e, QStringLiteral("txtVlDiesel"))->text(), QStringLiteral("0,00"));
    // The stored 1234.5 is shown with a point for thousands and a comma for decimals. Saving has
    // to read that same text back as 1234.5, which is checked after the save.
    EXPECT_EQ(acha<QLineEdit>(e, QStringLiteral("txtOpEnt"))->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(acha<QLineEdit>(e, QStringLiteral("rozCNPJ"))->text(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_TRUE(acha<QCheckBox>(e, QStringLiteral("chkTabRepOff"))->isChecked());
    poe(e, QStringLiteral("txtGI20Pes"), QString());
    poe(e, QStringLiteral("txtRepCntrs"), QString());
    poe(e, QStringLiteral("txtApelido"), QStringLiteral("nova"));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    QVariantMap c = linha(id);
    EXPECT_EQ(c.value(QStringLiteral("CONF_APELIDO")).toString(), QStringLiteral("NOVA"));
    // The counter is shown in a label and is not the user's to edit; a save that wrote it back as
    // 0 would make the gates repeat numbers.
    EXPECT_EQ(c.value(QStringLiteral("CONF_INTERCAMBIO")).toInt(), 57);
    EXPECT_EQ(c.value(QStringLiteral("CONF_GI_20PES_QTD")).toInt(), 4);   // an empty target leaves it
    EXPECT_EQ(c.value(QStringLiteral("CONF_REPCONT")).toInt(), 9);
    EXPECT_DOUBLE_EQ(c.value(QStringLiteral("CONF_TEMP_OP_IN")).toDouble(), 1234.5);
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Alteracao"));

    // The same row opened and given another depot: a row of its own for that depot, counter at 0.
    clica(lista, QStringLiteral("cmdAlterar"));
    // The edit form of the first save has closed, so the pointer must be fetched again before use.
    e = edicao();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtDepot"), QStringLiteral("rio"));
    foca(e, QStringLiteral("txtApelido"));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // The save depends on the depot in the box, not on the row that was opened: with RIO typed it
    // adds a row, and the row opened stays with SSZ. That is why the log below says Inclusao
    // although the form came from Alterar.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONFIGURACAO WHERE DEPOT_ID IS NOT NULL")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO WHERE DEPOT_ID = ?"), {rio}), 0);
    EXPECT_EQ(linha(id).value(QStringLiteral("DEPOT_ID")).toInt(), santos);
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("RIO"), QStringLiteral("Configuracao - Talvik"), QStringLiteral("Inclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Configuracao")}));
    EXPECT_EQ(lista->grade()->model()->rowCount(), 2);
}

// Each box carries its own caption (its label's text, the box's accessible name).
TEST_P(Conf, TheBoxesCarryTheirOwnCaptions)
{
    abre();
    clica(lista, QStringLiteral("cmdIncluir"));
    QWidget* e = edicao();
    ASSERT_TRUE(e);
    // A label belongs to a box when it is the box's buddy. A box without such a label gives an
    // empty text, which matches none of the captions expected below.
    const auto rotulo = [&](const QString& caixa) {
        QWidget* c = achaControle(e, caixa);
        for (QLabel* l : e->findChildren<QLabel*>())
            if (l->buddy() == c)
                return l->text();
        return QString();
    };
    const std::pair<const char*, const char*> casos[] = {
        {"txtCopiaPreLibDry", "Dry"},
        {"txtCopiaPreLibRef", "Ref"},
        {"txtGI20Pes", "Gate In / 20Pés"},
        {"txtGOTeus", "Gate Out / Teus"},
        {"txtVis40Pes", "Vistoriados 40Pés"},
        {"txtVisAvTeus", "Vistoriados Av./ Teus"},
        {"txtVisOK20Pes", "Vistoriados OK 20Pés"},
        {"txtAgAut40Pes", "Ag.Autorização 40Pés"},
        {"txtRpTeus", "Reparados / Teus"},
        {"txtCap20Pes", "Capacidade 20Pés"},
    };
    for (const auto& [caixa, texto] : casos)
        EXPECT_EQ(rotulo(QString::fromLatin1(caixa)), QString::fromUtf8(texto)) << caixa;
    // This heading stands over a group of boxes, so it is looked for among all the labels and not
    // through a buddy.
    bool titulo = false;
    for (QLabel* l : e->findChildren<QLabel*>())
        titulo = titulo || l->text() == QStringLiteral("No.Copias PreCadastro Liberação");
    EXPECT_TRUE(titulo);
}

// The diesel value's five characters bind typing only: a stored value shows whole and a reopened row
// saves it unchanged; a signed value is refused. The required texts are blank only when trimmed empty,
// the company texts keep a text of blanks, and typed letters keep their case.
TEST_P(Conf, TheDieselValueShowsWholeAndTheTextsKeepWhatIsTyped)
{
    const int id = db().scalar(QStringLiteral("INSERT INTO CONFIGURACAO (DEPOT_ID, CONF_APELIDO, CONF_APELIDO_COMP, CONF_PATH, "
                                              "CONF_TERMO_LOCAL, CONF_VL_DIESEL) VALUES (?, 'MARVEL', 'LTDA', '/f', '/t', 1234.5) "
                                              "RETURNING CONF_ID"),
                               {santos})
                         .toInt();
    QWidget* e = abreAlteracao();
    ASSERT_TRUE(e);
    auto* diesel = acha<QLineEdit>(e, QStringLiteral("txtVlDiesel"));
    EXPECT_EQ(diesel->text(), QStringLiteral("1.234,50"));
    // Two apostrophes are not blank, so the required check lets them pass; removing them on saving
    // then leaves an empty text in the column.
    poe(e, QStringLiteral("txtApelido"), QStringLiteral("''"));
    poe(e, QStringLiteral("txtEnd2"), QStringLiteral("   "));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    QVariantMap c = linha(id);
    // The shown text, 1.234,50, has eight characters. Cutting it to the five allowed in typing
    // would have changed the value on a save that never touched the box.
    EXPECT_DOUBLE_EQ(c.value(QStringLiteral("CONF_VL_DIESEL")).toDouble(), 1234.5);
    EXPECT_EQ(c.value(QStringLiteral("CONF_APELIDO")).toString(), QString());
    EXPECT_EQ(c.value(QStringLiteral("CONF_ENDERECO")).toString(), QStringLiteral("   "));

    clica(lista, QStringLiteral("cmdAlterar"));
    e = edicao();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtVlDiesel"), QStringLiteral("123456"));
    EXPECT_EQ(acha<QLineEdit>(e, QStringLiteral("txtVlDiesel"))->text(), QStringLiteral("12345"));
    // The letters stay small in the box; upper case is applied only to what is stored.
    digita(e, QStringLiteral("txtNome"), QStringLiteral("ab"));
    EXPECT_EQ(acha<QLineEdit>(e, QStringLiteral("txtNome"))->text(), QStringLiteral("ab"));
    // The stored Apelido is empty since the save above, so it must be filled here, or the required
    // check would stop the save before the diesel value is looked at.
    poe(e, QStringLiteral("txtApelido"), QStringLiteral("marvel"));
    poe(e, QStringLiteral("txtVlDiesel"), QStringLiteral("-5"));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe um número válido em Valor Diesel !")});
    EXPECT_DOUBLE_EQ(linha(id).value(QStringLiteral("CONF_VL_DIESEL")).toDouble(), 1234.5);
    // The refusal covers the whole row: the valid "marvel" entered beside the wrong diesel value
    // is not stored either.
    EXPECT_EQ(linha(id).value(QStringLiteral("CONF_APELIDO")).toString(), QString());
}

// Enter moves on from the interchange text as from any field; the mobile message keeps it.
TEST_P(Conf, EnterMovesOnFromTheInterchangeTextButNotFromTheMobileMessage)
{
    abre();
    clica(lista, QStringLiteral("cmdIncluir"));
    QWidget* e = edicao();
    ASSERT_TRUE(e);
    auto* abas = acha<QTabWidget>(e, QStringLiteral("SSTab1"));
    for (const char* nome : {"RtBMsgOut", "RtxtInst"}) {
        SCOPED_TRACE(nome);
        auto* caixa = acha<QPlainTextEdit>(e, QString::fromLatin1(nome));
        // A box on a tab that is not showing cannot take the focus, so the tab holding it is
        // brought to the front first.
        for (int i = 0; i < abas->count(); ++i)
            if (abas->widget(i)->isAncestorOf(caixa))
                abas->setCurrentIndex(i);
        processa();
        foca(e, QString::fromLatin1(nome));
        tecla(e, QString::fromLatin1(nome), Qt::Key_Return);
        const bool avanca = QString::fromLatin1(nome) == QLatin1String("RtBMsgOut");
        // The two boxes are expected to behave in opposite ways. From RtBMsgOut the focus moves on
        // and the text stays empty; in RtxtInst the focus stays and the Enter leaves a line break,
        // so the text is no longer empty.
        EXPECT_EQ(focado() != QString::fromLatin1(nome), avanca);
        EXPECT_EQ(caixa->toPlainText().isEmpty(), avanca);
    }
}

// Every number box the form filters refuses a letter under the form's title, after the key filter's own
// message, and keeps the focus.
TEST_P(Conf, NumberBoxesRefuseALetterUnderTheFormsTitle)
{
    abre();
    clica(lista, QStringLiteral("cmdIncluir"));
    QWidget* e = edicao();
    ASSERT_TRUE(e);
    QStringList caixas{QStringLiteral("txtCopiaInterIn"), QStringLiteral("txtCopiaInterOut"), QStringLiteral("txtRecusa"),
                       QStringLiteral("txtCopiaPreRec"),  QStringLiteral("txtCopiaPreLibDry"), QStringLiteral("txtCopiaPreLibRef"),
                       QStringLiteral("txtRepCntrs"),     QStringLiteral("txtOpEnt"),          QStringLiteral("txtOpSai"),
                       QStringLiteral("txtInsCntr"),      QStringLiteral("txtRotCntrs"),       QStringLiteral("txtTempMedioRep")};
    // Builds names such as txtGI20Pes and txtCapTeus: eight groups by three columns give 24, and
    // the 12 listed above make 36. The count guards against a box dropped from either list.
    for (const char* linha : {"GI", "GO", "Vis", "VisAv", "VisOK", "AgAut", "Rp", "Cap"})
        for (const char* coluna : {"20Pes", "40Pes", "Teus"})
            caixas << QStringLiteral("txt") + QString::fromLatin1(linha) + QString::fromLatin1(coluna);
    ASSERT_EQ(caixas.size(), 36);
    for (const QString& caixa : caixas) {
        SCOPED_TRACE(caixa.toStdString());
        auto* c = acha<QLineEdit>(e, caixa);
        ASSERT_TRUE(c);
        // Some boxes may open with a 0 in them; emptying the box first makes the empty text
        // checked at the end mean that the letter was refused.
        c->clear();
        prompts.limpa();
        tecla(e, caixa, Qt::Key_A);
        // Fatal on purpose: the lines below index both messages, and a shorter list would be read
        // past its end.
        ASSERT_EQ(prompts.mensagens().size(), 2) << prompts.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(prompts.mensagens().at(0).texto, QStringLiteral("Campo numérico."));
        EXPECT_EQ(prompts.mensagens().at(1).texto, QStringLiteral("Somente numero !"));
        EXPECT_EQ(prompts.mensagens().at(1).titulo, QStringLiteral("Importante !"));
        EXPECT_EQ(c->text(), QString());
        EXPECT_EQ(focado(), caixa);
    }
}

// Runs each case above once for each engine; the engine in use is what GetParam returns in the
// upgrade case.
QV_NOS_DOIS_BANCOS(Conf);

}  // namespace
