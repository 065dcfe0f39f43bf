// What only the ports, ships and container-types pairs do.
#include "TelaRegistro.h"

#include "common/Preenchimento.h"

#include "registers/FrmNavio.h"
#include "registers/FrmPorto.h"
#include "registers/FrmTipoCntr.h"
#include "registers/frmOficina.h"

#include <functional>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace {

// Adds nothing to TesteTela. The separate type gives the port tests a suite of their own, which
// QV_NOS_DOIS_BANCOS instantiates by name.
class Portos : public TesteTela {};

// One include form serves the whole table, since a refused save leaves it open. The saved case has
// to stay last: each refused case expects PORTOS to be empty, and "brssz" puts a row in it.
TEST_P(Portos, SaveNormalisesTheCodeAndWantsFiveCharacters)
{
    abre<FrmPorto>();
    struct Caso {
        const char* digitado;
        const char* mensagem;  // nullptr: saved
        const char* caixa;     // the code box afterwards
    } casos[] = {
        {"", "Codigo do Porto !", ""},
        {"'''", "Codigo do Porto !", ""},
        {"brs", "Codigo do Porto Invalido !", "BRS"},
        {" brs ", "Codigo do Porto Invalido !", "BRS"},  // written back normalised before the tests
        {"br'sz", "Codigo do Porto Invalido !", "BRSZ"},  // five typed, four once the apostrophe goes
        {"brssz", nullptr, "BRSSZ"},
    };
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    // The name is filled once, before the loop, so that the code is the field left to refuse. It
    // is typed in lower case and the last check reads it back as SANTOS.
    digita(e, QStringLiteral("txtNome"), QStringLiteral("santos"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        // Prompts pile up across cases, so they are cleared before the typing; the count of one
        // then covers both the typing and the save.
        prompts.limpa();
        digita(e, QStringLiteral("txtCode"), QString::fromUtf8(c.digitado));
        grava(e);
        if (c.mensagem) {
            // ASSERT rather than EXPECT, because the next lines index the first message and must
            // not run on an empty list.
            ASSERT_EQ(prompts.mensagens().size(), 1);
            EXPECT_EQ(prompts.mensagens()[0].texto, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante"));
            EXPECT_EQ(focado(), QStringLiteral("txtCode"));
            EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QString::fromUtf8(c.caixa));
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PORTOS")), 0);
        } else {
            EXPECT_EQ(prompts.textos(), QStringList());
        }
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT PORT_NOME FROM PORTOS WHERE PORT_CODE = 'BRSSZ'")).toString(), QStringLiteral("SANTOS"));
}

// Alter takes the code and the name from the list's row: a port deleted meanwhile opens with them and
// its save adds it again.
// With its list's load failed, the ports' search acts as on an empty list (its message), while the
// workshops' search only empties its box.
TEST_P(Portos, AfterAFailedLoadTheSearchActsAsOnAnEmptyListOrOnlyEmptiesItsBox)
{
    // With the table under another name the list's query fails when the form is shown. Both tables
    // are hidden before the loop and get their names back after it.
    db().execRaw(QStringLiteral("ALTER TABLE PORTOS RENAME TO PORTOS_FORA"));
    db().execRaw(QStringLiteral("ALTER TABLE OFICINAS RENAME TO OFICINAS_FORA"));
    struct Caso {
        const char* nome;
        // A factory, because the two forms are different classes; the loop handles both through
        // their common base.
        std::function<FrmNavegacao*()> abre;
        QStringList mensagens;
    } casos[] = {
        {"ports", [] { return static_cast<FrmNavegacao*>(new FrmPorto); }, {QStringLiteral("Porto não encontrado !")}},
        {"workshops", [] { return static_cast<FrmNavegacao*>(new frmOficina); }, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        nav = c.abre();
        mostra(nav);
        // The one prompt so far is the load's own error. It is cleared below, so that what the
        // search says can be compared by itself.
        ASSERT_EQ(prompts.mensagens().size(), 1);
        EXPECT_EQ(prompts.mensagens().first().icone, Icone::Erro);
        prompts.limpa();
        digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("ab"));
        // The search runs when the focus leaves the box for the grid. The grid's name is read from
        // the form's definition, as one loop serves two forms.
        foca(nav, nav->definicao().grade);
        EXPECT_EQ(prompts.textos(), c.mensagens);
        EXPECT_EQ(texto(nav, QStringLiteral("txtCodigo")), QString());
        prompts.limpa();
        // The form was made by hand in this pass, so it is destroyed here, and nav is nulled so
        // that no dangling pointer is left in the fixture between passes.
        delete nav;
        nav = nullptr;
    }
    db().execRaw(QStringLiteral("ALTER TABLE PORTOS_FORA RENAME TO PORTOS"));
    db().execRaw(QStringLiteral("ALTER TABLE OFICINAS_FORA RENAME TO OFICINAS"));
}

TEST_P(Portos, AlterTakesTheCodeAndNameFromTheListAndAPortDeletedMeanwhileIsAddedAgain)
{
    const qint64 id = insere(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRSSZ', 'SANTOS') RETURNING PORT_ID"));
    abre<FrmPorto>();
    // The row goes straight from the table after the list was loaded and before Alterar is
    // clicked, so the list still shows a port the table no longer has.
    executa(QStringLiteral("DELETE FROM PORTOS WHERE PORT_ID = ?"), {id});
    clica(nav, QStringLiteral("cmdAlterar"));
    FrmEdicao* e = edicao();
    ASSERT_TRUE(e);
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("BRSSZ"));
    EXPECT_EQ(texto(e, QStringLiteral("txtNome")), QStringLiteral("SANTOS"));
    // The edit form was opened on a row that is gone, yet the save gives no prompt and the port is
    // found in the table again under the same code.
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT PORT_NOME FROM PORTOS WHERE PORT_CODE = 'BRSSZ'")).toString(), QStringLiteral("SANTOS"));
}

TEST_P(Portos, ARepeatedCodeIsToldOnLeavingTheBoxAndRefusedAtTheSave)
{
    insere(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRSSZ', 'SANTOS') RETURNING PORT_ID"));
    // The id is kept so that the end of the test can prove this row still has its own code after
    // the refused save.
    const qint64 rio = insere(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRRIO', 'RIO') RETURNING PORT_ID"));
    abre<FrmPorto>();

    // Include: told when the box is left, and the focus goes back to it.
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral("brssz"));
    foca(e, QStringLiteral("txtNome"));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].texto, QStringLiteral("Porto já Cadastrado !"));
    // The title tells the two checks apart: "Importante !" comes from leaving the box, while the
    // save's refusal further down has "Importante" with the same text.
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante !"));
    EXPECT_EQ(focado(), QStringLiteral("txtCode"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("BRSSZ"));
    tecla(e, QStringLiteral("txtCode"), Qt::Key_Escape);
    prompts.limpa();

    // Alter: no test when the box is left; the database keeps codes unique and the save says so in
    // the register's words, writing nothing.
    e = altera(QStringLiteral("txtCodigo"), QStringLiteral("BRR"));
    ASSERT_TRUE(e);
    // Leaving the box drops only its apostrophes.
    foca(e, QStringLiteral("txtCode"));
    // setText sends no key events, so the lower case and the apostrophe reach the box as given. On
    // leaving, "br'sz" becomes "brsz": the case is untouched, and the four characters draw no
    // message until a save.
    acha<QLineEdit>(e, QStringLiteral("txtCode"))->setText(QStringLiteral("br'sz"));
    foca(e, QStringLiteral("txtNome"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("brsz"));
    digita(e, QStringLiteral("txtCode"), QStringLiteral("BRSSZ"));
    foca(e, QStringLiteral("txtNome"));
    // Covers both departures from the box, the one with "brsz" and the one with the other port's
    // code.
    EXPECT_EQ(prompts.textos(), QStringList());
    grava(e);
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].texto, QStringLiteral("Porto já Cadastrado !"));
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante"));
    EXPECT_EQ(valor(QStringLiteral("SELECT PORT_CODE FROM PORTOS WHERE PORT_ID = ?"), {rio}).toString(), QStringLiteral("BRRIO"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);
    // The refused save leaves the edit form open, so the clerk can correct the code.
    EXPECT_NE(nav->edicao(), nullptr);
}

// Every case has a discharge visit, and the first two add a second use. The discharge message
// shows up only when it is the sole use, which proves that origin and final destination are tested
// before it.
TEST_P(Portos, UsageTestsRunInTheirOrderOverOpenAndClosedVisits)
{
    struct Caso {
        QStringList colunas;
        const char* mensagem;
    } casos[] = {
        {{QStringLiteral("PORT_ID_DESC_OUT"), QStringLiteral("PORT_ID_IN")}, "Exclusão cancelada, Porto em uso como Porto de Origem !"},
        {{QStringLiteral("PORT_ID_DESC_OUT"), QStringLiteral("PORT_ID_DEST_OUT")},
         "Exclusão cancelada, Porto em uso como Porto de Destino Final !"},
        {{QStringLiteral("PORT_ID_DESC_OUT")}, "Exclusão cancelada, Porto em uso como Porto de Descarga !"},
    };
    abre<FrmPorto>();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // The visits go before the ports because they hold the port's id. Each case then starts
        // with one port and just the visits it lists.
        executa(QStringLiteral("DELETE FROM CNTR_RUN"));
        executa(QStringLiteral("DELETE FROM PORTOS"));
        const qint64 id = insere(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRSSZ', 'SANTOS') RETURNING PORT_ID"));
        // The discharge visit is stored with "F" and any other with "T", so a usage test that
        // looked at one of the two flags alone would miss a case.
        for (const QString& col : c.colunas)
            visita(col, id, col == c.colunas.first() ? QStringLiteral("F") : QStringLiteral("T"));
        // The form was opened before this port was inserted; without the reload the list would
        // have no row to delete.
        nav->recarrega();
        prompts.limpa();
        // The answer is queued before the click, because the confirmation is asked while the click
        // is being handled.
        prompts.responde({true});
        clica(nav, QStringLiteral("cmdExcluir"));
        // Two prompts in this order: the clerk confirms first, and the usage is tested after that.
        EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral(" Confirma exclusão do Porto ( SANTOS ) ? "), QString::fromUtf8(c.mensagem)}));
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PORTOS")), 1);
    }
    // Referred to only by a depot: no visit names it, and the database refuses; the refusal says, in
    // the register's words, what still uses the port (never the engine's text).
    executa(QStringLiteral("DELETE FROM CNTR_RUN"));
    // The last case's port is still there, its deletion having been refused, so its id is used
    // again and the list needs no reload.
    const qint64 id = valor(QStringLiteral("SELECT PORT_ID FROM PORTOS")).toLongLong();
    executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME, PORT_ID) VALUES ('D1', 'DEPOT', ?)"), {id});
    prompts.limpa();
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExcluir"));
    ASSERT_EQ(prompts.mensagens().size(), 2);
    EXPECT_EQ(prompts.mensagens()[1].icone, Icone::Aviso);
    EXPECT_EQ(prompts.mensagens()[1].texto, QStringLiteral("Exclusão cancelada, Porto em uso em Depósitos !"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PORTOS")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);
}

// A TEST_P body runs only once its suite is instantiated; this does it for Portos.
QV_NOS_DOIS_BANCOS(Portos);

// An empty fixture again, to give the ship tests their own suite.
class Navios : public TesteTela {};

// The call sign follows rules of its own. From " cál'l" the save drops the apostrophe and raises
// the case, but keeps the accent and the leading blank, giving " CÁLL"; the name " são josé "
// loses both and becomes "SAO JOSE".
TEST_P(Navios, AccentsLeaveCodeNameImoAndLineButTheCallSignKeepsThemAndIsNeverCleared)
{
    abre<FrmNavio>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral("navé"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral(" são josé "));
    digita(e, QStringLiteral("txtNick"), QStringLiteral("ímo1"));
    digita(e, QStringLiteral("txtCall"), QStringLiteral(" cál'l"));
    digita(e, QStringLiteral("txtLinha"), QStringLiteral("líñ"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT NAV_ID, NAV_CODE, NAV_NOME, NAV_NICK, NAV_LLOYD, NAV_LINHA, NAV_ATIVO FROM NAVIOS"));
    ASSERT_TRUE(q.next());
    const qint64 id = q.value(0).toLongLong();
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("NAVE"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("SAO JOSE"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("IMO1"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral(" CÁLL"));
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("LIN"));
    // A new ship is stored with a null flag, not "T", and the list shows null as SIM. Code that
    // reads NAV_ATIVO must take null as active.
    EXPECT_TRUE(q.value(6).isNull());
    EXPECT_EQ(nav->textoCelula(4), QStringLiteral("SIM"));

    // Deactivating: "NAO" in the list. A blank call sign keeps the stored one.
    e = altera(QStringLiteral("txtCodigo"), QStringLiteral("NAVE"));
    ASSERT_TRUE(e);
    // The box shows the call sign trimmed, while the table holds it with its leading blank.
    EXPECT_EQ(texto(e, QStringLiteral("txtCall")), QStringLiteral("CÁLL"));
    EXPECT_EQ(texto(e, QStringLiteral("txtNick")), QStringLiteral("IMO1"));
    digita(e, QStringLiteral("txtCall"), QString());
    acha<QCheckBox>(e, QStringLiteral("chkDesativar"))->setChecked(true);
    grava(e);
    // The leading blank is still there, so the stored value was left alone and not written back
    // from the trimmed text the box had shown.
    EXPECT_EQ(valor(QStringLiteral("SELECT NAV_LLOYD FROM NAVIOS WHERE NAV_ID = ?"), {id}).toString(), QStringLiteral(" CÁLL"));
    EXPECT_EQ(valor(QStringLiteral("SELECT NAV_ATIVO FROM NAVIOS WHERE NAV_ID = ?"), {id}).toString(), QStringLiteral("F"));
    // After the save the list's current row is still this ship, so the cell read next belongs to
    // it.
    EXPECT_EQ(nav->celula(0).toLongLong(), id);
    EXPECT_EQ(nav->textoCelula(4), QStringLiteral("NAO"));
    EXPECT_EQ(ultimoLog().value(1), QStringLiteral("Navios - Talvik"));
}

// The accents go last, from the trimmed text: a sign they drop at either end leaves its blank.
TEST_P(Navios, TheSignsTheAccentsDropGoAfterTheTrimming)
{
    abre<FrmNavio>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral("nav1"));
    // Trimming takes the outer blanks and stops at the two signs. Dropping the signs then bares
    // the blanks beside them, so the result is " SAO JOSE " with one blank at each end; trimming
    // last would give "SAO JOSE".
    digita(e, QStringLiteral("txtNome"), QStringLiteral(" \u00BB são josé \u2019 "));
    digita(e, QStringLiteral("txtNick"), QStringLiteral("imo \u201C"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT NAV_NOME FROM NAVIOS")).toString(), QStringLiteral(" SAO JOSE "));
    EXPECT_EQ(valor(QStringLiteral("SELECT NAV_NICK FROM NAVIOS")).toString(), QStringLiteral("IMO "));
}

TEST_P(Navios, ListedByNameTestsCodeAndImoOnIncludeAndStoresManyEmptyImos)
{
    // Names and codes sort in opposite ways here: by code, AA1 would put ZETA on the first row.
    insere(QStringLiteral("INSERT INTO NAVIOS (NAV_CODE, NAV_NOME, NAV_NICK) VALUES ('ZZ1', 'ALFA', '9000001') RETURNING NAV_ID"));
    insere(QStringLiteral("INSERT INTO NAVIOS (NAV_CODE, NAV_NOME, NAV_NICK) VALUES ('AA1', 'ZETA', '') RETURNING NAV_ID"));
    abre<FrmNavio>();
    EXPECT_EQ(nav->textoCelula(2), QStringLiteral("ALFA"));  // ordered by name, not by code or id

    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral("zz1"));
    foca(e, QStringLiteral("txtNome"));
    EXPECT_EQ(focado(), QStringLiteral("txtCode"));
    // A free code replaces the taken one, so that the focus can move on to the IMO box.
    digita(e, QStringLiteral("txtCode"), QStringLiteral("bb1"));
    digita(e, QStringLiteral("txtNick"), QStringLiteral("9000001"));
    foca(e, QStringLiteral("txtCall"));
    // Prompts were not cleared between the two departures, so the list holds both in order: the
    // first comes from the code box, the second from the IMO box.
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("CallSign já Cadastrado !"), QStringLiteral("IMO já Cadastrado !")}));
    EXPECT_EQ(focado(), QStringLiteral("txtNick"));
    prompts.limpa();

    // Without an IMO: no test, and a second ship without one is stored.
    digita(e, QStringLiteral("txtNick"), QString());
    digita(e, QStringLiteral("txtNome"), QStringLiteral("beta"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    // The two are ZETA, inserted with an empty IMO, and the ship just saved. An IMO left blank is
    // stored as the empty text, not as null.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM NAVIOS WHERE NAV_NICK = ''")), 2);

    // The save's own checks.
    e = inclui();
    ASSERT_TRUE(e);
    // With everything blank the code is asked for first. Once the code is filled, the next save
    // goes on to the name, and the two messages are compared together below.
    grava(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral("cc1"));
    grava(e);
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Codigo do Navio !"), QStringLiteral("Nome do Navio !")}));
    EXPECT_EQ(focado(), QStringLiteral("txtNome"));
}

// Leaving the code or the IMO box compares the text with its accents: a code that differs from a
// stored one only by accents draws nothing there; the save, which stores it without accents, refuses
// it as taken.
TEST_P(Navios, LeavingTheBoxComparesWithTheAccentsKept)
{
    insere(QStringLiteral("INSERT INTO NAVIOS (NAV_CODE, NAV_NOME, NAV_NICK) VALUES ('NAVE', 'ALFA', 'IMO1') RETURNING NAV_ID"));
    abre<FrmNavio>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    // Upper-cased and trimmed, this is "NAVÉ", which differs from the stored "NAVE", so moving on
    // to the next box draws no message.
    digita(e, QStringLiteral("txtCode"), QStringLiteral(" navé "));
    digita(e, QStringLiteral("txtNick"), QStringLiteral("ímo1"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("beta"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // Without the accent the text equals the stored IMO1 and leaving the box reports it, which
    // shows that the silence before came from the accent.
    digita(e, QStringLiteral("txtNick"), QStringLiteral("imo1"));
    foca(e, QStringLiteral("txtNome"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("IMO já Cadastrado !")});
    prompts.limpa();
    // The IMO is emptied so that the code alone can make the save fail: "navé" loses its accent
    // there and meets the stored NAVE.
    digita(e, QStringLiteral("txtNick"), QString());
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("CallSign já Cadastrado !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM NAVIOS")), 1);
}

TEST_P(Navios, UsageOnArrivalIsToldBeforeUsageOnDeparture)
{
    const qint64 id = insere(QStringLiteral("INSERT INTO NAVIOS (NAV_CODE, NAV_NOME) VALUES ('N1', 'NAVIO') RETURNING NAV_ID"));
    // The departure visit is inserted first, against the order of the tests, so the arrival
    // message cannot come from the order of the rows.
    visita(QStringLiteral("NAV_ID_OUT"), id);
    visita(QStringLiteral("NAV_ID_IN"), id);
    abre<FrmNavio>();
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExcluir"));
    // Index 0 is the confirmation. value() returns an empty string when there is no second prompt,
    // so a missing refusal fails the comparison instead of stopping the program.
    EXPECT_EQ(prompts.textos().value(1), QStringLiteral("Exclusão cancelada, Navio em uso como Importador !"));
    // Only the arrival visit goes; the departure one stays and now becomes the reason for the
    // refusal.
    executa(QStringLiteral("DELETE FROM CNTR_RUN WHERE NAV_ID_IN IS NOT NULL"));
    prompts.limpa();
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.textos().value(1), QStringLiteral("Exclusão cancelada, Navio em uso como Exportador !"));
}

QV_NOS_DOIS_BANCOS(Navios);

// The fixture for the container types. Its tests differ from the ports and ships above in two
// ways: codes may repeat, and a type in use can be removed.
class TiposCntr : public TesteTela {};

// The steps build on one another in a single form: each fills the field the previous save asked
// for, so the next message shows which check follows. Reordering the steps would break the
// expected messages.
TEST_P(TiposCntr, SaveChecksInOrderAndWritesEveryColumn)
{
    abre<FrmTipoCntr>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    struct Passo {
        // Captures the form pointer by reference, so it may run only while that form is open; the
        // refused saves keep it so.
        std::function<void()> faz;
        const char* mensagem;
        const char* foco;
    } passos[] = {
        {[&] { digita(e, QStringLiteral("txtCodigo"), QStringLiteral("''")); }, "Codigo do Contêiner !", "txtCodigo"},
        {[&] { digita(e, QStringLiteral("txtCodigo"), QStringLiteral(" 45r1 ")); }, "Por favor Selecione o Tamanho !", "cboTam"},
        {[&] { escolhe(e, QStringLiteral("cboTam"), QStringLiteral("40")); }, "Tipo do Contêiner !", "txtTipo"},
        {[&] { digita(e, QStringLiteral("txtTipo"), QStringLiteral("reefer hc")); },
         "Por favor Selecione o Modelo (Reefer ou Standard) !", "cboModelo"},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.mensagem);
        prompts.limpa();
        p.faz();
        grava(e);
        ASSERT_EQ(prompts.mensagens().size(), 1);
        EXPECT_EQ(prompts.mensagens()[0].texto, QString::fromUtf8(p.mensagem));
        EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante !"));
        EXPECT_EQ(focado(), QString::fromLatin1(p.foco));
    }
    prompts.limpa();
    // The last field the checks demand. The boxes that follow drew no message while they were
    // blank, so a type can be saved without them.
    escolhe(e, QStringLiteral("cboModelo"), QStringLiteral("Reefer"));
    digita(e, QStringLiteral("txtTpArm"), QStringLiteral("hc"));
    digita(e, QStringLiteral("txtDesc"), QStringLiteral("reefer high cube"));
    acha<QCheckBox>(e, QStringLiteral("chkLacre"))->setChecked(true);
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO, TYPE_COD_ARM, TYPE_ATIVO, "
                                      "TYPE_LACRE, TYPE_COMPLETED FROM CNTR_TYPE WHERE TYPE_CODE = '45R1'"));
    ASSERT_TRUE(q.next());
    const qint64 id = q.value(0).toLongLong();
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("REEFER HC"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("REEFER HIGH CUBE"));
    EXPECT_EQ(q.value(4).toInt(), 40);
    // The model is stored as a letter, R for Reefer, while the size chosen as the text "40" is
    // stored as a number.
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("R"));
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("HC"));
    // The two check boxes store different marks: the web flag is "F" when unticked, the seal "S"
    // when ticked.
    EXPECT_EQ(q.value(7).toString(), QStringLiteral("F"));
    EXPECT_EQ(q.value(8).toString(), QStringLiteral("S"));
    // Null here marks a type that has not been removed; removal through the browse form sets it to
    // "T".
    EXPECT_TRUE(q.value(9).isNull());
    // An inclusion is logged under other names than a removal: "Tipo Cntr - Agendamento" and
    // "Agendamento" here, "Tipo Cntr - Talvik" and "Tipo Cntr" there.
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("45R1"), QStringLiteral("Tipo Cntr - Agendamento"), QStringLiteral("Inclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Agendamento")}));

    // Alter: a blank line type keeps the stored one; unticking the seal stores null, the web flag "F".
    e = altera(QStringLiteral("txtCodigo"), QStringLiteral("45R"));
    ASSERT_TRUE(e);
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboModelo"))->currentText(), QStringLiteral("Reefer"));
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboTam"))->currentText(), QStringLiteral("40"));
    EXPECT_TRUE(acha<QCheckBox>(e, QStringLiteral("chkLacre"))->isChecked());
    digita(e, QStringLiteral("txtTpArm"), QString());
    acha<QCheckBox>(e, QStringLiteral("chkLacre"))->setChecked(false);
    acha<QCheckBox>(e, QStringLiteral("chkInternet"))->setChecked(true);
    grava(e);
    EXPECT_EQ(valor(QStringLiteral("SELECT TYPE_COD_ARM FROM CNTR_TYPE WHERE TYPE_ID = ?"), {id}).toString(), QStringLiteral("HC"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT TYPE_LACRE FROM CNTR_TYPE WHERE TYPE_ID = ?"), {id}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT TYPE_ATIVO FROM CNTR_TYPE WHERE TYPE_ID = ?"), {id}).toString(), QStringLiteral("T"));

    // A box of apostrophes is not blank: the save stores what is left of it, the empty text.
    e = altera(QStringLiteral("txtCodigo"), QStringLiteral("45R"));
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtTpArm"), QStringLiteral("''"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    const QVariant linha = valor(QStringLiteral("SELECT TYPE_COD_ARM FROM CNTR_TYPE WHERE TYPE_ID = ?"), {id});
    // The null test matters because toString() gives an empty text for null too. The stored "HC"
    // has been replaced by an empty text, unlike the blank box before, which kept it.
    EXPECT_FALSE(linha.isNull());
    EXPECT_EQ(linha.toString(), QString());
}

TEST_P(TiposCntr, OddStoredSizeAndModelAndRepeatedCodes)
{
    // A size other than 20 opens as 40; a model letter other than R or S opens unchosen and must be chosen.
    insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) "
                          "VALUES ('KX1', 'X', 'X', 45, 'Q') RETURNING TYPE_ID"));
    abre<FrmTipoCntr>();
    FrmEdicao* e = altera(QStringLiteral("txtCodigo"), QStringLiteral("KX1"));
    ASSERT_TRUE(e);
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboTam"))->currentText(), QStringLiteral("40"));
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboModelo"))->currentIndex(), -1);
    // The size draws no message, since the 40 it opened with counts as chosen; the model, with no
    // entry chosen, is refused.
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor Selecione o Modelo (Reefer ou Standard) !")});
    escolhe(e, QStringLiteral("cboModelo"), QStringLiteral("Standard"));
    grava(e);
    // The save writes the size shown, so a stored 45 turns into 40 even though nobody touched the
    // list.
    EXPECT_EQ(valor(QStringLiteral("SELECT TYPE_TAM FROM CNTR_TYPE WHERE TYPE_CODE = 'KX1'")).toInt(), 40);

    // A code that another type has is stored again: types may share a code.
    e = inclui();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCodigo"), QStringLiteral("kx1"));
    escolhe(e, QStringLiteral("cboModelo"), QStringLiteral("Standard"));
    escolhe(e, QStringLiteral("cboTam"), QStringLiteral("20"));
    digita(e, QStringLiteral("txtTipo"), QStringLiteral("y"));
    grava(e);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_TYPE WHERE TYPE_CODE = 'KX1'")), 2);
}

// The size list is filled through the edit form's own place: it holds the stored size while the list
// shows the load's entry, and the clerk's pick is the clerk's.
TEST_P(TiposCntr, TheSizeIsTheEditFormsOwnFillUntilTheClerkPicks)
{
    insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TAM, TYPE_TIPO) VALUES ('KX1', 'X', 45, 'S') RETURNING TYPE_ID"));
    abre<FrmTipoCntr>();
    FrmEdicao* e = altera(QStringLiteral("txtCodigo"), QStringLiteral("KX1"));
    ASSERT_TRUE(e);
    auto* tam = acha<QComboBox>(e, QStringLiteral("cboTam"));
    // The place is found from the size list itself, and its parent is the edit form, so Qt
    // destroys it along with the form.
    const Preenchimento* lugar = Preenchimento::doFormulario(tam);
    ASSERT_TRUE(lugar);
    EXPECT_EQ(lugar->parent(), e);
    EXPECT_TRUE(lugar->intocada(tam));
    // The list shows 40, yet the place still answers with the 45 read from the table for as long
    // as the list is untouched.
    EXPECT_EQ(lugar->valor(tam, {}).toInt(), 45);
    // The clerk's pick ends the untouched state, and from then on the chosen 20 is what counts and
    // what the save writes.
    escolhe(e, QStringLiteral("cboTam"), QStringLiteral("20"));
    EXPECT_FALSE(lugar->intocada(tam));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT TYPE_TAM FROM CNTR_TYPE WHERE TYPE_CODE = 'KX1'")).toInt(), 20);
}

TEST_P(TiposCntr, TheBrowseFormStaysUsableAndRemovesTypesInUse)
{
    const qint64 id = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) "
                                            "VALUES ('KX1', 'X', 'X', 20, 'S') RETURNING TYPE_ID"));
    // A unit that refers to the type, so that the removal below is tried on a type in use.
    executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID) VALUES ('MSCU1234566', ?)"), {id});
    abre<FrmTipoCntr>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCodigo"), QStringLiteral("k9"));
    EXPECT_TRUE(nav->isEnabled());
    // Incluir again only brings the open form forward, as it is.
    clica(nav, QStringLiteral("cmdIncluir"));
    EXPECT_EQ(nav->edicao(), e);
    EXPECT_EQ(texto(e, QStringLiteral("txtCodigo")), QStringLiteral("K9"));

    // A type units use is removed all the same: it leaves the list and stays in the table.
    mostra(nav);
    digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("kx"));
    // Moving the focus to the grid makes the search for "kx" act, so that KX1 is the row the
    // button removes.
    foca(nav, QStringLiteral("grdTipoCntr"));
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExc"));
    // The confirmation is the only prompt: no usage test follows it, as it does for ports and
    // ships.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Confirma exclusão do Tipo Cntr ( KX1 ) ? ")});
    EXPECT_EQ(valor(QStringLiteral("SELECT TYPE_COMPLETED FROM CNTR_TYPE WHERE TYPE_ID = ?"), {id}).toString(), QStringLiteral("T"));
    EXPECT_EQ(nav->modelo()->posicaoDoId(id), -1);
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("KX1"), QStringLiteral("Tipo Cntr - Talvik"), QStringLiteral("Exclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Tipo Cntr")}));
}

TEST_P(TiposCntr, ASaveStillWritesWhenTheBrowseFormWasClosed)
{
    abre<FrmTipoCntr>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    // The edit form is used after this, so it must not be a child of the browse form: Qt would
    // have destroyed it here too. The save likewise has to manage with no list to refresh.
    delete nav;
    nav = nullptr;
    digita(e, QStringLiteral("txtCodigo"), QStringLiteral("k9"));
    escolhe(e, QStringLiteral("cboModelo"), QStringLiteral("Standard"));
    escolhe(e, QStringLiteral("cboTam"), QStringLiteral("20"));
    digita(e, QStringLiteral("txtTipo"), QStringLiteral("dry"));
    // Made before the save, because the raw pointer must not be used once the form is gone. A
    // QPointer turns null when its object is destroyed, which is how the last check sees that the
    // form closed after saving.
    QPointer<FrmEdicao> fica(e);
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_TYPE WHERE TYPE_CODE = 'K9'")), 1);
    EXPECT_TRUE(fica.isNull());
}

QV_NOS_DOIS_BANCOS(TiposCntr);

}  // namespace
