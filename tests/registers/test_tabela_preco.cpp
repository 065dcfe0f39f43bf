// A shipping line's repair price table: its list on the line's edit form, the item editor with its
// equipment kinds and damage locations, the price-step editor, and the table copy, on the real forms
// and both engines; the copy procedure and the step numbering also straight on the data module.
#include "TelaArmador.h"

#include "registers/dados/TabelaPreco.h"
#include "registers/frmCopiaTab.h"
#include "registers/frmRepCalc.h"
#include "registers/frmReparo.h"
#include "common/Gravacao.h"
#include "support/OutraEstacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace {

// Fixture for two shipping lines, three services, one unit of measure and four damage locations.
// The tests put items and steps in by plain SQL through item() and passo(), so a starting state
// does not depend on the forms and procedures under test; the forms are then driven by control
// name and the result is read back from the database. The test parameter is the database engine.
class TabelaPreco : public TesteArmador {
protected:
    void SetUp() override
    {
        TesteArmador::SetUp();
        // A skip raised in the base class's SetUp returns from that function alone, so this one
        // would carry on. Without this check the inserts below would run on a fixture that was not
        // set up.
        if (IsSkipped())
            return;
        // arm is the line whose table most tests work on, outro the second line: the destination
        // of copies, and the owner of rows that must not show up in the first line's list.
        arm = armador(QStringLiteral("MSK"), QStringLiteral("MAERSK"));
        outro = armador(QStringLiteral("ZIM"), QStringLiteral("ZIM LINE"));
        lavar = servico(QStringLiteral("LAV"), QStringLiteral("LAVAGEM SIMPLES"));
        soldar = servico(QStringLiteral("SOL"), QStringLiteral("SOLDA"));
        pintar = servico(QStringLiteral("PIN"), QStringLiteral("PINTURA"));
        metro = insere(QStringLiteral("INSERT INTO REPARO_MEASUREMENT (MEASU_CODE, MEASU_NOME) VALUES ('MT', 'METRO') RETURNING MEASU_ID"));
        // The four codes are in alphabetical order, which is the order the editor's grid lists
        // them in. Tests count on it: DB is grid row 0, DH row 1, LX row 2 and RB row 3, while
        // localMarcado() and MarcaLocal() count the same locations from 1.
        for (const char* l : {"DB", "DH", "LX", "RB"})
            executa(QStringLiteral("INSERT INTO LOCAL_DESCRICAO (LOCAL_DESC_CODE, LOCAL_DESC_NOME) VALUES (?, ?)"),
                    {QString::fromLatin1(l), QStringLiteral("LOCAL ") + QString::fromLatin1(l)});
    }

    qint64 servico(const QString& codigo, const QString& nome)
    {
        return insere(QStringLiteral("INSERT INTO SERVICOS (SERV_CODE, SERV_NOME) VALUES (?, ?) RETURNING SERV_ID"), {codigo, nome});
    }

    // Writes a complete item: its row, the equipment kind CON and the location DB. The two last
    // arguments give its state: ativo 'N' is a switched-off item, which is still part of the
    // table, while removido 'T' takes it out, so V_REPARO_ARMADOR no longer returns it. The null
    // default leaves it in. Hours are multiplied ('S') and material is not ('N'), which the
    // editor's check boxes are later compared with.
    qint64 item(qint64 linha, qint64 serv, const QString& codigo, const QString& ativo = QStringLiteral("S"),
                const QVariant& removido = nulo())
    {
        const qint64 id = insere(QStringLiteral("INSERT INTO REPARO_ARMADOR (ARM_ID, SERV_ID, REPARM_CODE, REPARM_TP_CALC, REPARM_QTD, MEASU_ID, "
                                                "REPARM_DT_ATUA_TABELA, REPARM_PAR_CALC, SERV_ATIVO, REPARM_COMPLETED, "
                                                "REPARM_MULTIPLICA_HH_SN, REPARM_MULTIPLICA_MAT_SN) "
                                                "VALUES (?, ?, ?, 'U', 1, ?, '2024-01-10', 'MED', ?, ?, 'S', 'N') RETURNING REPARM_ID"),
                                 {linha, serv, codigo, metro, ativo, removido});
        executa(QStringLiteral("INSERT INTO REPARO_TP_EQUIP (REPARM_ID, REPARM_TP_EQUIP) VALUES (?, 'CON')"), {id});
        executa(QStringLiteral("INSERT INTO SERVICO_ARM_LOCAL (ARM_ID, SERV_ID, LOCAL_CODE, REPARM_ID) VALUES (?, ?, 'DB', ?)"),
                {linha, serv, id});
        return id;
    }

    // The caller gives the order number, unlike gravaPasso(), which finds it by itself. So a test
    // can leave gaps or store steps out of order. The step belongs to both the item and the line,
    // and both ids must match for the list to find it.
    qint64 passo(qint64 linha, qint64 it, int ordem, double qtd, double horas, double valor)
    {
        return insere(QStringLiteral("INSERT INTO REPARO_CALC (REPARM_ID, ARM_ID, REPCALC_ORDEM, REPCALC_QTD, REPCALC_HOURS, REPCALC_VALOR, "
                                     "REPCALC_COMPRIMENTO, REPCALC_LARGURA, REPCAL_DIVISOR) VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0) "
                                     "RETURNING REPCALC_ID"),
                      {it, linha, ordem, qtd, horas, valor});
    }

    // Opens the line's edit form and turns to its second tab, the price table. The result is null
    // when the form did not open, so callers assert it before they use the grids.
    frmZIRArmador* abreTabela(const QString& codigo = QStringLiteral("MSK"))
    {
        frmZIRArmador* e = alteraArmador(codigo);
        if (e)
            aba(e, 1);
        return e;
    }

    // Takes the service codes in the order the rows stand in the grid, so one comparison checks
    // which items are listed and how they are sorted.
    QStringList codigosDaLista(frmZIRArmador* e)
    {
        QStringList l;
        for (const QVariantMap& m : e->gradeReparos()->linhas())
            l << m.value(QStringLiteral("SERV_CODE")).toString();
        return l;
    }

    // Opens a name list with nothing typed in it (which fills it) and picks the entry, as the mouse does.
    void escolheNaLista(QWidget* f, const QString& combo, const QString& entrada)
    {
        digita(f, combo, QString());
        auto* c = acha<QComboBox>(f, combo);
        // The pending events are run while the list is open, so that whatever its opening sets off
        // is done before the entry is looked for.
        c->showPopup();
        processa();
        c->hidePopup();
        escolhe(f, combo, entrada);
    }

    // Database ids, filled in by SetUp and different from run to run, so tests compare with these
    // fields and not with fixed numbers. Zero means not yet inserted.
    qint64 arm = 0, outro = 0, lavar = 0, soldar = 0, pintar = 0, metro = 0;
};

// The copy procedure, in the caller's transaction: the destination's table leaves it, the origin's
// items arrive with their kinds, locations and steps (the steps' hours and value only when asked).
TEST_P(TabelaPreco, TheCopyProcedureReplacesTheDestinationsTableWithTheOrigins)
{
    // The origin holds two items to copy, one active and one switched off, and three steps. L1 has
    // the order numbers 1 and 3, so a copy that renumbered its steps would give 1 and 2 and be
    // noticed.
    const qint64 i1 = item(arm, lavar, QStringLiteral("L1"));
    const qint64 i2 = item(arm, soldar, QStringLiteral("S1"), QStringLiteral("N"));
    item(arm, pintar, QStringLiteral("P1"), QStringLiteral("N"), QStringLiteral("T"));  // removed: not copied
    passo(arm, i1, 1, 1, 0.5, 10);
    passo(arm, i1, 3, 2, 1.5, 25);
    passo(arm, i2, 1, 1, 2, 40);
    // The destination starts with an item of the same service as L1. The copy has to take it out
    // by marking it 'T', not by deleting its row, and must not reuse that row for the new item.
    const qint64 velho = item(outro, lavar, QStringLiteral("OLD"));

    // horas and valor are what the copy of L1's step number 3 must hold. That step was written
    // with 1.5 hours and the value 25; a copy without values brings both as 0 but keeps the order
    // number and the quantity 2.
    struct Caso {
        const char* nome;
        bool valores;
        double horas, valor;
    } casos[] = {{"com valores", true, 1.5, 25}, {"sem valores", false, 0, 0}};
    // The second pass copies onto the result of the first. The destination must again show two
    // items and not four, which proves that a copy replaces an earlier copy just as it replaces
    // items entered by hand.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        int copiados = 0;
        db().transaction([&] { copiados = dados::prCopiaTabelaPreco(db(), arm, outro, caso.valores); });
        EXPECT_EQ(copiados, 2);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM V_REPARO_ARMADOR WHERE ARM_ID = ?"), {outro}), 2);
        EXPECT_EQ(valor(QStringLiteral("SELECT REPARM_COMPLETED FROM REPARO_ARMADOR WHERE REPARM_ID = ?"), {velho}).toString(), QStringLiteral("T"));
        // The view leaves out removed items, so the search by line and service finds the new copy
        // although the old item of the same service still has its row. The plain table would
        // return more than one row here.
        const qint64 copia = valor(QStringLiteral("SELECT REPARM_ID FROM V_REPARO_ARMADOR WHERE ARM_ID = ? AND SERV_ID = ?"), {outro, lavar}).toLongLong();
        EXPECT_NE(copia, i1);
        EXPECT_EQ(valor(QStringLiteral("SELECT REPARM_CODE FROM REPARO_ARMADOR WHERE REPARM_ID = ?"), {copia}).toString(), QStringLiteral("L1"));
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REPARO_TP_EQUIP WHERE REPARM_ID = ? AND REPARM_TP_EQUIP = 'CON'"), {copia}), 1);
        // The location row holds the line's id next to the item's. Both have to be the
        // destination's: a row copied with the origin's ARM_ID would be missed by this count.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SERVICO_ARM_LOCAL WHERE ARM_ID = ? AND REPARM_ID = ? AND LOCAL_CODE = 'DB'"),
                        {outro, copia}),
                  1);
        // The switched-off item goes as it is.
        EXPECT_EQ(valor(QStringLiteral("SELECT SERV_ATIVO FROM V_REPARO_ARMADOR R JOIN REPARO_ARMADOR A ON A.REPARM_ID = R.REPARM_ID "
                                       "WHERE R.ARM_ID = ? AND R.SERV_ID = ?"),
                        {outro, soldar})
                      .toString(),
                  QStringLiteral("N"));
        auto q = db().exec(QStringLiteral("SELECT REPCALC_ORDEM, REPCALC_QTD, REPCALC_HOURS, REPCALC_VALOR FROM REPARO_CALC "
                                          "WHERE REPARM_ID = ? AND ARM_ID = ? ORDER BY REPCALC_ORDEM"),
                           {copia, outro});
        // The first row is step 1 and the second is step 3, whose values are checked below. These
        // are assertions because reading a column without a current row would say nothing about
        // the copy.
        ASSERT_TRUE(q.next());
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 3);
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 2);
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), caso.horas);
        EXPECT_DOUBLE_EQ(q.value(3).toDouble(), caso.valor);
        // The origin is as it was.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM V_REPARO_ARMADOR WHERE ARM_ID = ?"), {arm}), 2);
        // All three steps of the origin are still there, so the copy wrote new step rows and did
        // not move the old ones over to the destination.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REPARO_CALC WHERE ARM_ID = ?"), {arm}), 3);
    }

    // Onto itself: refused, nothing touched.
    EXPECT_THROW(db().transaction([&] { dados::prCopiaTabelaPreco(db(), arm, arm, true); }), Recusa);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM V_REPARO_ARMADOR WHERE ARM_ID = ?"), {arm}), 2);
    // A rollback of the caller's transaction leaves the destination's table as it was.
    const int antes = conta(QStringLiteral("SELECT COUNT(*) FROM REPARO_ARMADOR WHERE ARM_ID = ?"), {outro});
    // The exception is thrown after the copy has done its work and passes through transaction(),
    // which rolls back on the way. It is caught here since it is the test's own means of ending
    // the transaction.
    try {
        db().transaction([&] {
            dados::prCopiaTabelaPreco(db(), arm, outro, true);
            throw std::runtime_error("desfaz");
        });
    } catch (const std::runtime_error&) {
    }
    // Two counts are needed. The plain table would show copied rows that outlived the rollback;
    // the view would show items that stayed marked as removed, since marking a row does not change
    // the number of rows.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REPARO_ARMADOR WHERE ARM_ID = ?"), {outro}), antes);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM V_REPARO_ARMADOR WHERE ARM_ID = ?"), {outro}), 2);
    // Every item row of the origin counts for the copy's check, the removed one too.
    EXPECT_EQ(dados::itensCopiaveis(db(), arm), conta(QStringLiteral("SELECT COUNT(*) FROM REPARO_ARMADOR WHERE ARM_ID = ?"), {arm}));
    // L1, S1 and the removed P1 make three, although the copies above brought over two. This count
    // answers whether the origin has item rows, not how many of them will arrive.
    EXPECT_EQ(dados::itensCopiaveis(db(), arm), 3);
}

// A new step takes the item's highest order number plus one, gaps kept; two workstations adding a
// step to the same item at once get two numbers.
TEST_P(TabelaPreco, StepsAreNumberedInsideTheSaveAndNeverTwice)
{
    const qint64 it = item(arm, lavar, QStringLiteral("L1"));
    passo(arm, it, 1, 1, 1, 1);
    passo(arm, it, 3, 2, 1, 1);
    // No order number is given and no id, so gravaPasso() adds a row and numbers it. With 1 and 3
    // in place the new step gets 4: the gap at 2 is not filled, and counting the rows plus one
    // would wrongly give 3.
    dados::PassoPreco p{.reparmId = it, .armId = arm, .quantidade = 0.5, .horas = 1};
    const qint64 novo = db().transaction([&] { return dados::gravaPasso(db(), p); });
    EXPECT_EQ(valor(QStringLiteral("SELECT REPCALC_ORDEM FROM REPARO_CALC WHERE REPCALC_ID = ?"), {novo}).toInt(), 4);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT REPCALC_QTD FROM REPARO_CALC WHERE REPCALC_ID = ?"), {novo}).toDouble(), 0.5);

    // The other workstation saves the same step over its own connection while this one saves it
    // too. The highest number is 4 at this point, so if both read it before either had written,
    // both would store 5. The lambda holds p by reference, so p must live until termina() returns.
    OutraEstacao outra(banco(), [&](db::Connection& c) {
        dados::gravaPasso(c, p);
    });
    db().transaction([&] { dados::gravaPasso(db(), p); });
    EXPECT_EQ(outra.termina(), "");
    // Five rows with five different numbers: 1, 3, 4 and the two from the workstations. The
    // maximum of 6 shows that those two took 5 and 6, whichever of them came first.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT REPCALC_ORDEM) FROM REPARO_CALC WHERE REPARM_ID = ?"), {it}), 5);
    EXPECT_EQ(valor(QStringLiteral("SELECT MAX(REPCALC_ORDEM) FROM REPARO_CALC WHERE REPARM_ID = ?"), {it}).toInt(), 6);
}

// One form is taken through loading, searching, sorting and removing, and each block starts from
// what the one before it left: the current row, the sort order and the steps still there. Moving a
// block changes the numbers expected after it.
TEST_P(TabelaPreco, TheItemListIsSearchedSortedAndItsItemsAndStepsRemoved)
{
    // L1 has one step and S1 three, so the length of the step list tells which item is current. P1
    // belongs to the other line and must not be listed.
    const qint64 l1 = item(arm, lavar, QStringLiteral("L1"));
    const qint64 s1 = item(arm, soldar, QStringLiteral("S1"), QStringLiteral("N"));
    item(outro, pintar, QStringLiteral("P1"));
    passo(arm, s1, 1, 1, 1, 10);
    const qint64 p2 = passo(arm, s1, 2, 2, 1, 20);
    const qint64 p3 = passo(arm, s1, 3, 3, 1, 30);
    passo(arm, l1, 1, 1, 1, 5);
    frmZIRArmador* e = abreTabela();
    ASSERT_TRUE(e);
    // By the service's name; switched-off items listed as "OFF" unless the configuration says so.
    EXPECT_EQ(codigosDaLista(e), (QStringList{QStringLiteral("LAV"), QStringLiteral("SOL")}));
    EXPECT_EQ(e->gradeReparos()->linhas().at(1).value(QStringLiteral("STATUS")).toString(), QStringLiteral("OFF"));
    EXPECT_EQ(e->gradeValores()->quantidade(), 1);

    // The search runs when the box is left, here by moving the focus to the grid. "so" finds SOL:
    // the start of a code is enough and small letters will do. A hit empties the box and puts the
    // focus back in it, ready for the next search.
    digita(e, QStringLiteral("txtCodeRep"), QStringLiteral("so"));
    foca(e, QStringLiteral("grdReparos"));
    EXPECT_EQ(e->gradeReparos()->valor(0).toLongLong(), s1);
    EXPECT_EQ(focado(), QStringLiteral("txtCodeRep"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCodeRep")), QString());
    ASSERT_EQ(e->gradeValores()->quantidade(), 3);
    EXPECT_EQ(e->gradeValores()->texto(3), QStringLiteral("00001"));
    // A name that is not found leaves the list without a current row, but the steps on show are
    // not cleared: the list still holds S1's three.
    digita(e, QStringLiteral("txtNomeRep"), QStringLiteral("xis"));
    foca(e, QStringLiteral("grdReparos"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Nome não Encontrado !")});
    EXPECT_EQ(e->gradeReparos()->linhaAtual(), -1);
    EXPECT_EQ(e->gradeValores()->quantidade(), 3);  // still the steps shown before
    prompts.limpa();
    // A box of blanks finds the first item.
    digita(e, QStringLiteral("txtNomeRep"), QStringLiteral("   "));
    foca(e, QStringLiteral("grdReparos"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(e->gradeReparos()->linhaAtual(), 0);

    // A heading click orders by that column; the search follows the order.
    QHeaderView* h = e->gradeReparos()->horizontalHeader();
    // The click falls five pixels inside the heading's left edge, away from the border where a
    // press would start a resize instead of a sort.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(7) + 5, h->height() / 2));
    processa();
    // Column 7 gives the same order as at loading, so this check alone would pass without any
    // sorting. The click on column 10 below turns the two rows round and proves that the list is
    // reordered.
    EXPECT_EQ(codigosDaLista(e), (QStringList{QStringLiteral("LAV"), QStringLiteral("SOL")}));
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(10) + 5, h->height() / 2));
    processa();
    EXPECT_EQ(codigosDaLista(e), (QStringList{QStringLiteral("SOL"), QStringLiteral("LAV")}));

    // Deleting a step: asked by its order number, the others keep theirs; no log row.
    const int logs = conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK"));
    // The searches and sorts have moved the current row, so both grids are set by id and not by
    // position. The step in the middle is the one deleted: if the rest were renumbered, step 3
    // would turn into 2.
    e->gradeReparos()->vaiParaValor(QStringLiteral("REPARM_ID"), s1);
    e->gradeValores()->vaiParaValor(QStringLiteral("REPCALC_ID"), p2);
    prompts.responde({true});
    clica(e, QStringLiteral("cmdExcCod"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Confirma a exclusão da Descrição ( 00002 ) ? ")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REPARO_CALC WHERE REPARM_ID = ?"), {s1}), 2);
    EXPECT_EQ(e->gradeValores()->texto(3), QStringLiteral("00001"));
    prompts.limpa();

    // Deleting an item: it leaves the table (switched off and removed), its row and steps stay.
    prompts.responde({false, true});
    // The answers are used up in order. The first click gets a No and leaves both items in the
    // table; the second gets a Yes.
    clica(e, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM V_REPARO_ARMADOR WHERE ARM_ID = ?"), {arm}), 2);
    clica(e, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral(" Confirma a exclusão do Codigo ( SOL ) ? "),
                                             QStringLiteral(" Confirma a exclusão do Codigo ( SOL ) ? ")}));
    EXPECT_EQ(valor(QStringLiteral("SELECT REPARM_COMPLETED FROM REPARO_ARMADOR WHERE REPARM_ID = ?"), {s1}).toString(), QStringLiteral("T"));
    // Two steps, because step 2 had been deleted earlier: removing the item took none of its
    // remaining steps with it.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REPARO_CALC WHERE REPARM_ID = ?"), {s1}), 2);
    EXPECT_EQ(codigosDaLista(e), QStringList{QStringLiteral("LAV")});
    // The step list then shows every step of the line, also after a step is removed, until an item
    // is chosen again.
    EXPECT_EQ(e->gradeValores()->quantidade(), 3);
    // The three steps shown are the two left under the removed item and the one of L1. Step 3 of
    // the removed item can therefore still be chosen and deleted, which leaves two.
    prompts.responde({true});
    e->gradeValores()->vaiParaValor(QStringLiteral("REPCALC_ID"), p3);
    clica(e, QStringLiteral("cmdExcCod"));
    EXPECT_EQ(e->gradeValores()->quantidade(), 2);
    // Compared with the count taken before the first deletion, so this covers the removed item as
    // well as the two deleted steps: none of them wrote a log row.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), logs);
    // L1 is the one row left in the list. Going to no row first makes the next move a real change
    // of row, which reads the item's own step again.
    e->gradeReparos()->vaiPara(-1);
    e->gradeReparos()->vaiParaValor(QStringLiteral("REPARM_ID"), l1);
    EXPECT_EQ(e->gradeValores()->quantidade(), 1);

    // With the configuration's switch, switched-off items are left out.
    if (conta(QStringLiteral("SELECT COUNT(*) FROM CONFIGURACAO")) == 0)
        executa(QStringLiteral("INSERT INTO CONFIGURACAO (CONF_TAB_REP_OFF) VALUES ('T')"));
    // The insert above serves a database without a configuration row, where an update would change
    // nothing; this update serves one that already has a row. Either way the switch ends up as
    // 'T'.
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_TAB_REP_OFF = 'T'"));
    item(arm, pintar, QStringLiteral("P2"), QStringLiteral("N"));
    // The form is closed and opened again so that the list is loaded under the new setting. P2 is
    // switched off and stays out; S1 is missing because it was removed before.
    clica(e, QStringLiteral("cmdSair"));
    e = abreTabela();
    ASSERT_TRUE(e);
    EXPECT_EQ(codigosDaLista(e), QStringList{QStringLiteral("LAV")});
}

// The form's load shows the first item's steps in the order they were stored; a move to another cell
// or row reads them by order number, and a step's save then keeps that order.
TEST_P(TabelaPreco, TheFirstItemsStepsComeAsStoredAtLoadAndByOrderNumberOnceARowIsChosen)
{
    const qint64 l1 = item(arm, lavar, QStringLiteral("L1"));
    // The steps are stored as 3, 1, 2, so that the order of storage and the order of the numbers
    // give different lists and the two ways of reading cannot be confused.
    passo(arm, l1, 3, 3, 1, 30);
    passo(arm, l1, 1, 1, 1, 10);
    passo(arm, l1, 2, 2, 1, 20);
    const auto ordens = [](frmZIRArmador* e) {
        QStringList l;
        for (const QVariantMap& m : e->gradeValores()->linhas())
            l << m.value(QStringLiteral("REPCALC_ORDEM")).toString();
        return l;
    };
    frmZIRArmador* e = abreTabela();
    ASSERT_TRUE(e);
    EXPECT_EQ(ordens(e), (QStringList{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2")}));
    GradeLista* g = e->gradeReparos();
    // Row 0 is already current after loading, so this click changes the column alone, and that is
    // enough to have the steps read again by order number. Mouse events for a table go to its
    // viewport, whose coordinates visualRect() returns.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 7)).center());
    processa();
    EXPECT_EQ(ordens(e), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    clica(e, QStringLiteral("cmdIncCod"));
    auto* f = editor<frmRepCalc>();
    ASSERT_TRUE(f);
    digita(f, QStringLiteral("txtHrs"), QStringLiteral("1"));
    digita(f, QStringLiteral("txtQtd"), QStringLiteral("4"));
    clica(f, QStringLiteral("cmdGravar"));
    // editor() gives null once no form of that type is open, so this is the sign that the save was
    // accepted and the editor closed itself.
    EXPECT_EQ(editor<frmRepCalc>(), nullptr);
    EXPECT_EQ(ordens(e), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
}

// After an item is removed the step list shows every step of the line; choosing the current item
// again, by moving to another of its cells or by a search that finds it, brings back its own steps.
TEST_P(TabelaPreco, AfterAnItemIsRemovedTheCurrentItemsStepsComeBackOnAColumnMoveOrAFoundSearch)
{
    // Both ways choose an item that is already current. No change of row takes place, so a reload
    // tied to the row changing would leave the whole line's steps on show.
    const struct {
        const char* como;
        std::function<void(frmZIRArmador*)> escolhe;
    } casos[] = {
        {"another cell of the row", [](frmZIRArmador* e) {
             GradeLista* g = e->gradeReparos();
             QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 7)).center());
         }},
        {"a search that finds it", [this](frmZIRArmador* e) {
             digita(e, QStringLiteral("txtCodeRep"), QStringLiteral("la"));
             foca(e, QStringLiteral("grdReparos"));
         }},
    };
    // Each case gets a shipping line of its own, L1 and then L2. The step list shows every step of
    // the line after a removal, so steps left from the case before would spoil the count of three.
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        const QString codigo = QStringLiteral("L%1").arg(++n);
        const qint64 linha = armador(codigo, QStringLiteral("LINHA ") + codigo);
        const qint64 l1 = item(linha, lavar, QStringLiteral("L1"));
        const qint64 s1 = item(linha, soldar, QStringLiteral("S1"));
        passo(linha, s1, 1, 1, 1, 10);
        passo(linha, s1, 2, 2, 1, 20);
        passo(linha, l1, 1, 1, 1, 5);
        frmZIRArmador* e = abreTabela(codigo);
        ASSERT_TRUE(e);
        e->gradeReparos()->vaiParaValor(QStringLiteral("REPARM_ID"), s1);
        prompts.responde({true});
        clica(e, QStringLiteral("cmdExcluir"));
        // These three are the starting point that the case depends on: LAV alone in the list,
        // already current, with the two steps of the removed item still shown beside its own. Were
        // one of them untrue, the checks after the choice would prove nothing.
        ASSERT_EQ(codigosDaLista(e), QStringList{QStringLiteral("LAV")});
        ASSERT_EQ(e->gradeReparos()->linhaAtual(), 0);
        ASSERT_EQ(e->gradeValores()->quantidade(), 3);
        caso.escolhe(e);
        processa();
        EXPECT_EQ(e->gradeReparos()->valor(0).toLongLong(), l1);
        EXPECT_EQ(e->gradeValores()->quantidade(), 1);
        // The count of one could be met by a wrong step, so the item's id, held in column 1 of the
        // step list, is compared too.
        EXPECT_EQ(e->gradeValores()->valor(1).toLongLong(), l1);
        prompts.limpa();
        clica(e, QStringLiteral("cmdSair"));
    }
}

// First a new item is built up through every refusal of the form and saved, with each stored
// column checked. Then a second item is saved for a service the table already has, down to the
// same kind and location.
TEST_P(TabelaPreco, AnItemIsWrittenWithItsKindsAndLocationsInOneSaveAndARepeatedServiceIsSavedAgain)
{
    item(arm, lavar, QStringLiteral("L1"));
    frmZIRArmador* e = abreTabela();
    ASSERT_TRUE(e);
    clica(e, QStringLiteral("cmdIncluir"));
    auto* f = editor<frmReparo>();
    ASSERT_TRUE(f);
    EXPECT_TRUE(acha<QCheckBox>(f, QStringLiteral("chkServ_Ativo"))->isChecked());
    EXPECT_FALSE(acha<QCheckBox>(f, QStringLiteral("chkMultiplicaHH"))->isChecked());
    EXPECT_FALSE(acha<QCheckBox>(f, QStringLiteral("chkMultiplicaMaterial"))->isChecked());
    auto* grade = acha<QTableWidget>(f, QStringLiteral("msfTrack"));
    // One row for each location from SetUp. Column 1 holds the mark, column 2 the code and column
    // 3 the name.
    ASSERT_EQ(grade->rowCount(), 4);
    EXPECT_EQ(grade->item(1, 2)->text(), QStringLiteral("DH"));
    EXPECT_EQ(grade->item(1, 3)->text(), QStringLiteral("LOCAL DH"));
    EXPECT_FALSE(f->localMarcado(1));

    // The entries build on each other. Each faz fills in what the previous message asked for, so
    // the save gets one check further, and mensagem is what it must then say. The order of the
    // entries is therefore the order of the form's checks: code, service, measure, calculation,
    // date, unit, equipment.
    struct Passo {
        std::function<void()> faz;
        QString mensagem;
    } passos[] = {
        {[] {}, QStringLiteral("Por favor digitar o Codigo !")},
        {[&] { digita(f, QStringLiteral("txtCode"), QStringLiteral("abc")); }, QStringLiteral("Por favor Selecionar o Serviço !")},
        {[&] {
             // Typing the code does not choose the service yet; the focus has to leave the box for
             // the code to be looked up. The date and the unit below are left in the same way
             // before the save.
             digita(f, QStringLiteral("txtCodServ"), QStringLiteral("sol"));
             foca(f, QStringLiteral("txtDescricao"));
         },
         QStringLiteral("Por favor informe o tipo de Medida !")},
        {[&] { escolhe(f, QStringLiteral("cboTpCalculo"), QStringLiteral("LINEAR (METRO LINEAR)")); },
         QStringLiteral("Por favor informe o tipo de Cálculo !")},
        {[&] { escolhe(f, QStringLiteral("cboTpCalc"), QStringLiteral("Fator")); }, QStringLiteral("Por favor informe a Data da Atualização !")},
        {[&] {
             digita(f, QStringLiteral("rozDtAtuaTabela"), QStringLiteral("15032024"));
             foca(f, QStringLiteral("txtQtd"));
         },
         QStringLiteral("Informe a unidade !")},
        {[&] {
             digita(f, QStringLiteral("txtCodUnidade"), QStringLiteral("mt"));
             foca(f, QStringLiteral("txtQtd"));
         },
         QStringLiteral("Informe o equipamento !")},
    };
    int n = 0;
    for (Passo& p : passos) {
        SCOPED_TRACE(n++);
        prompts.limpa();
        p.faz();
        clica(f, QStringLiteral("cmdGravar"));
        ASSERT_FALSE(prompts.textos().isEmpty());
        // Just the last message is compared, as leaving a box may have shown another one before
        // the save.
        EXPECT_EQ(prompts.textos().last(), p.mensagem);
        // The single row is the L1 inserted at the start, so none of the refused saves has written
        // an item.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REPARO_ARMADOR")), 1);
    }
    prompts.limpa();
    acha<QCheckBox>(f, QStringLiteral("chkREF"))->setChecked(true);
    acha<QCheckBox>(f, QStringLiteral("chkCon"))->setChecked(true);
    digita(f, QStringLiteral("txtQtd"), QStringLiteral("2,5"));
    // Locations: a click in the mark column, two letters and Space, Limpar and Sel.Todos.
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualItemRect(grade->item(0, 1)).center());
    EXPECT_TRUE(f->localMarcado(1));
    foca(f, QStringLiteral("msfTrack"));
    // R and B lead to RB on row 3, and the arrow key pressed between them does not break the pair.
    // Space then marks the current row; DB was marked by the click before.
    QTest::keyClick(grade, Qt::Key_R);
    QTest::keyClick(grade, Qt::Key_Down);
    QTest::keyClick(grade, Qt::Key_B);
    EXPECT_EQ(grade->currentRow(), 3);
    QTest::keyClick(grade, Qt::Key_Space);
    EXPECT_EQ(f->locaisMarcados(), (QStringList{QStringLiteral("DB"), QStringLiteral("RB")}));
    // Enter marks the row too, and then moves on to the next control.
    grade->setCurrentCell(1, 2);
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(f->locaisMarcados().size(), 3);
    EXPECT_NE(focado(), QStringLiteral("msfTrack"));
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_TRUE(f->locaisMarcados().isEmpty());
    clica(f, QStringLiteral("cmdSelecionar"));
    EXPECT_EQ(f->locaisMarcados().size(), 4);
    f->MarcaLocal(2);
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(editor<frmReparo>(), nullptr);
    auto q = db().exec(QStringLiteral("SELECT REPARM_ID, REPARM_CODE, REPARM_DESCRICAO, REPARM_TP_CALC, REPARM_PAR_CALC, REPARM_QTD, MEASU_ID, "
                                      "SERV_ATIVO, REPARM_CODE_ARM, REPARM_DT_ATUA_TABELA, REPARM_MULTIPLICA_HH_SN, REPARM_MULTIPLICA_MAT_SN "
                                      "FROM REPARO_ARMADOR WHERE SERV_ID = ?"),
                       {soldar});
    ASSERT_TRUE(q.next());
    const qint64 novo = q.value(0).toLongLong();
    // The row holds codes for what the form shows: "abc" becomes ABC, LINEAR (METRO LINEAR)
    // becomes L, Fator becomes FAT and "2,5" becomes 2.5. The ISO code box was left empty and is
    // stored as null, not as an empty text.
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("ABC"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("SOLDA"));  // no description: the service's name
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("L"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("FAT"));
    EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 2.5);
    EXPECT_EQ(q.value(6).toLongLong(), metro);
    EXPECT_EQ(q.value(7).toString(), QStringLiteral("S"));
    EXPECT_TRUE(q.value(8).isNull());
    EXPECT_EQ(db::Connection::data(q.value(9)), QDate(2024, 3, 15));
    EXPECT_EQ(q.value(10).toString(), QStringLiteral("N"));
    EXPECT_EQ(q.value(11).toString(), QStringLiteral("N"));
    auto tipos = db().exec(QStringLiteral("SELECT REPARM_TP_EQUIP FROM REPARO_TP_EQUIP WHERE REPARM_ID = ? ORDER BY REPARM_TP_EQUIP"), {novo});
    QStringList t;
    while (tipos.next())
        t << tipos.value(0).toString();
    EXPECT_EQ(t, (QStringList{QStringLiteral("CON"), QStringLiteral("REF")}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SERVICO_ARM_LOCAL WHERE REPARM_ID = ? AND ARM_ID = ? AND SERV_ID = ?"),
                    {novo, arm, soldar}),
              3);
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("SOL"), QStringLiteral("Ser.Armador- Talvik"), QStringLiteral("Inclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Servico")}));
    // After the save the list is read again and stands on the new item, so the user sees what was
    // just written although it sorts after LAV.
    EXPECT_EQ(e->gradeReparos()->valor(0).toLongLong(), novo);

    // A service the table already prices: told on leaving its code, and saved all the same as a
    // further item of the line, for the same kind at the same location too.
    clica(e, QStringLiteral("cmdIncluir"));
    f = editor<frmReparo>();
    ASSERT_TRUE(f);
    // The line's code keeps its apostrophe; the ISO code its blanks.
    digita(f, QStringLiteral("txtCode"), QStringLiteral(" x'1 "));
    digita(f, QStringLiteral("txtIsoCodeArm"), QStringLiteral(" ç1 "));
    digita(f, QStringLiteral("txtCodServ"), QStringLiteral("LAV"));
    foca(f, QStringLiteral("txtDescricao"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Codigo ja Cadastrado !")});
    escolhe(f, QStringLiteral("cboTpCalculo"), QStringLiteral("PERIMETRO"));
    escolhe(f, QStringLiteral("cboTpCalc"), QStringLiteral("Medida"));
    digita(f, QStringLiteral("rozDtAtuaTabela"), QStringLiteral("15032024"));
    digita(f, QStringLiteral("txtCodUnidade"), QStringLiteral("MT"));
    foca(f, QStringLiteral("txtQtd"));
    acha<QCheckBox>(f, QStringLiteral("chkCon"))->setChecked(true);
    f->MarcaLocal(1);
    // The notice about the repeated service is cleared here, so that the empty list after the save
    // shows that saving raised no objection of its own.
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(editor<frmReparo>(), nullptr);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REPARO_ARMADOR WHERE ARM_ID = ? AND SERV_ID = ?"), {arm, lavar}), 2);
    // The row is found as X'1, so the code was put in capitals and lost its outer blanks; the
    // doubled quote is SQL for a single one. The ISO code " ç1 " comes back as " C1 ": in capitals
    // and without its cedilla, but with both blanks.
    EXPECT_EQ(valor(QStringLiteral("SELECT REPARM_CODE_ARM FROM REPARO_ARMADOR WHERE REPARM_CODE = 'X''1'")).toString(), QStringLiteral(" C1 "));
    EXPECT_TRUE(e->isEnabled());
}

// Several items of one service: a line may price a service again, for another kind or location or
// for the same ones, over active, switched-off and removed items alike; each save adds its own row,
// and a change keeps the item's row whatever the line's other items price.
TEST_P(TabelaPreco, ItemsOfOneServiceRepeatAndEachSaveKeepsItsOwnRow)
{
    const qint64 seco = item(arm, lavar, QStringLiteral("L1"));              // CON at DB
    item(arm, soldar, QStringLiteral("S1"), QStringLiteral("N"));
    const qint64 removido = item(arm, pintar, QStringLiteral("P1"), QStringLiteral("N"), QStringLiteral("T"));
    // item() was given 'N', and this sets the item active again. It is now removed and active at
    // once, so the case built on it tests the removal mark by itself and not the switched-off
    // state.
    executa(QStringLiteral("UPDATE REPARO_ARMADOR SET SERV_ATIVO = 'S' WHERE REPARM_ID = ?"), {removido});
    item(outro, lavar, QStringLiteral("Z1"));                                 // another line's price

    // Builds an item in memory for gravaItem(). With id 0 the save adds a row; with the id of an
    // existing item it rewrites that row. Kinds and locations are the two things that vary between
    // the cases.
    const auto novo = [&](qint64 serv, const QStringList& tipos, const QStringList& locais, qint64 id = 0) {
        dados::ItemTabela i;
        i.id = id;
        i.armId = arm;
        i.servId = serv;
        i.codigo = QStringLiteral("N");
        i.descricao = QStringLiteral("NOVO");
        i.tipoMedida = QStringLiteral("U");
        i.quantidade = 1;
        i.measuId = metro;
        i.dataTabela = QDate(2024, 1, 10);
        i.parametro = QStringLiteral("MED");
        i.tipos = tipos;
        i.locais = locais;
        return i;
    };
    // The cases run one after another without any cleaning up, so each new item meets the
    // fixture's rows and also those saved by the cases before it.
    struct Caso {
        const char* nome;
        qint64 servico;
        QStringList tipos, locais;
    } casos[] = {
        {"a reefer price of the dry item's service", lavar, {QStringLiteral("REF")}, {QStringLiteral("DB")}},
        {"the dry kind at another location", lavar, {QStringLiteral("CON")}, {QStringLiteral("DH")}},
        {"the dry kind at the same location", lavar, {QStringLiteral("CON")}, {QStringLiteral("DB")}},
        {"one of several kinds and locations shared", lavar, {QStringLiteral("GEN"), QStringLiteral("CON")},
         {QStringLiteral("LX"), QStringLiteral("DB")}},
        {"over a switched-off item", soldar, {QStringLiteral("CON")}, {QStringLiteral("DB")}},
        {"over an item removed from the table", pintar, {QStringLiteral("CON")}, {QStringLiteral("DB")}},
    };
    const int antes = conta(QStringLiteral("SELECT COUNT(*) FROM REPARO_ARMADOR"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        qint64 gravado = 0;
        ASSERT_NO_THROW(db().transaction([&] { gravado = dados::gravaItem(db(), novo(c.servico, c.tipos, c.locais)); }));
        // A higher id than the first item's shows that a new row was made and that the save did
        // not fall back on the item already pricing the service.
        EXPECT_GT(gravado, seco);
        EXPECT_EQ(valor(QStringLiteral("SELECT SERV_ID FROM REPARO_ARMADOR WHERE REPARM_ID = ? AND ARM_ID = ?"), {gravado, arm}).toLongLong(),
                  c.servico);
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REPARO_ARMADOR")), antes + int(std::size(casos)));

    // The dry item changed onto a kind and location other items of its service price keeps its row.
    db().transaction([&] { EXPECT_EQ(dados::gravaItem(db(), novo(lavar, {QStringLiteral("REF")}, {QStringLiteral("DB")}, seco)), seco); });
    // The kind CON that item() wrote is gone and REF is in its place: a change replaces the item's
    // kinds. The first case above had already stored another REF price at DB for this service, and
    // that does not stop the change.
    EXPECT_EQ(valor(QStringLiteral("SELECT REPARM_TP_EQUIP FROM REPARO_TP_EQUIP WHERE REPARM_ID = ?"), {seco}).toString(), QStringLiteral("REF"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SERVICO_ARM_LOCAL WHERE REPARM_ID = ? AND LOCAL_CODE = 'DB'"), {seco}), 1);
}

// A save that fails at run time shows the failure's description alone, with the error icon, and
// leaves nothing of the item: its kinds are written in the same transaction.
TEST_P(TabelaPreco, AFailedItemSaveShowsTheDescriptionAloneAndWritesNothing)
{
    const qint64 l1 = item(arm, lavar, QStringLiteral("L1"));
    // The trigger makes the insert of an equipment kind fail, a point that is reached after the
    // form's own checks have passed. PostgreSQL needs a function for the trigger to call, while
    // SQLite takes the statement in the trigger itself.
    if (GetParam() == db::Engine::SQLite) {
        db().execRaw(QStringLiteral("CREATE TRIGGER TR_FALHA_TIPO BEFORE INSERT ON REPARO_TP_EQUIP BEGIN SELECT RAISE(ABORT, 'falha do tipo'); END"));
    } else {
        db().execRaw(QStringLiteral("CREATE FUNCTION FN_FALHA_TIPO() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha do tipo'; END $$ "
                                    "LANGUAGE plpgsql"));
        db().execRaw(QStringLiteral("CREATE TRIGGER TR_FALHA_TIPO BEFORE INSERT ON REPARO_TP_EQUIP FOR EACH ROW EXECUTE FUNCTION FN_FALHA_TIPO()"));
    }
    // The failure as the database gives it for the same write.
    QString descricao, completo;
    // Each engine words the failure in its own way, so the expected text is not written out but
    // taken from the same failing insert. descricao is the part the user should see, completo the
    // full text that must not appear.
    try {
        db().transaction([&] { db().exec(QStringLiteral("INSERT INTO REPARO_TP_EQUIP (REPARM_ID, REPARM_TP_EQUIP) VALUES (?, 'REF')"), {l1}); });
    } catch (const db::DbError& e) {
        descricao = descricaoDaFalha(e);
        completo = textoDaFalha(e);
    }
    // An empty text would mean that no exception came, so the trigger is not working and the save
    // below would not be a failing one.
    ASSERT_FALSE(descricao.isEmpty());
    frmZIRArmador* e = abreTabela();
    ASSERT_TRUE(e);
    clica(e, QStringLiteral("cmdIncluir"));
    auto* f = editor<frmReparo>();
    ASSERT_TRUE(f);
    digita(f, QStringLiteral("txtCode"), QStringLiteral("S1"));
    digita(f, QStringLiteral("txtCodServ"), QStringLiteral("SOL"));
    foca(f, QStringLiteral("txtDescricao"));
    escolhe(f, QStringLiteral("cboTpCalculo"), QStringLiteral("LINEAR (METRO LINEAR)"));
    escolhe(f, QStringLiteral("cboTpCalc"), QStringLiteral("Fator"));
    digita(f, QStringLiteral("rozDtAtuaTabela"), QStringLiteral("15032024"));
    digita(f, QStringLiteral("txtCodUnidade"), QStringLiteral("MT"));
    foca(f, QStringLiteral("txtQtd"));
    acha<QCheckBox>(f, QStringLiteral("chkCon"))->setChecked(true);
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().at(0).icone, Icone::Erro);
    EXPECT_EQ(prompts.mensagens().at(0).titulo, QStringLiteral("Importante !"));
    EXPECT_EQ(prompts.mensagens().at(0).texto, descricao);
    // Where an engine's full text is no longer than its description the two are equal, and asking
    // for a difference would then contradict the check above.
    if (completo != descricao)
        EXPECT_NE(prompts.mensagens().at(0).texto, completo);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REPARO_ARMADOR WHERE SERV_ID = ?"), {soldar}), 0);
    // The editor stays open after the failure, so what was typed is still there for another
    // attempt.
    EXPECT_TRUE(editor<frmReparo>());
}

// The form is opened on a prepared row and compared with it field by field, and then the same item
// is switched off, once answered with No and once with Yes.
TEST_P(TabelaPreco, AChangedItemLoadsFromItsRowAndADeactivationLogsItself)
{
    const qint64 it = item(arm, lavar, QStringLiteral("L1"));
    // The hours flag is set to null on purpose: the form shows null as ticked, while the material
    // flag, stored as 'N', comes up unticked.
    executa(QStringLiteral("UPDATE REPARO_ARMADOR SET REPARM_CODE_ARM = 'ISO1', REPARM_MULTIPLICA_HH_SN = NULL WHERE REPARM_ID = ?"), {it});
    // The line has a table date of its own next to the item's. Two different dates make sure that
    // the item's, 10 January, goes to the edit box and the line's, 1 February, to the label.
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_DT_ATUA_TABELA = '2024-02-01' WHERE ARM_ID = ?"), {arm});
    frmZIRArmador* e = abreTabela();
    ASSERT_TRUE(e);
    clica(e, QStringLiteral("cmdAlterar"));
    auto* f = editor<frmReparo>();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Cadastro do Serviços - ID - ") + QString::number(it));
    EXPECT_EQ(texto(f, QStringLiteral("txtCodServ")), QStringLiteral("LAV"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboServ"))->currentText(), QStringLiteral("LAVAGEM SIMPLES"));
    EXPECT_EQ(texto(f, QStringLiteral("txtIsoCodeArm")), QStringLiteral("ISO1"));
    EXPECT_EQ(texto(f, QStringLiteral("txtCodUnidade")), QStringLiteral("MT"));
    EXPECT_EQ(textoMascarado(acha<QLineEdit>(f, QStringLiteral("rozDtAtuaTabela"))), QStringLiteral("10/01/2024"));
    EXPECT_EQ(acha<QLabel>(f, QStringLiteral("lblAtuaTabela"))->text(), QStringLiteral("01/02/2024"));
    EXPECT_TRUE(acha<QCheckBox>(f, QStringLiteral("chkMultiplicaHH"))->isChecked());
    EXPECT_FALSE(acha<QCheckBox>(f, QStringLiteral("chkMultiplicaMaterial"))->isChecked());
    EXPECT_TRUE(acha<QCheckBox>(f, QStringLiteral("chkCon"))->isChecked());
    EXPECT_TRUE(acha<QCheckBox>(f, QStringLiteral("chkServ_Ativo"))->isChecked());
    // Location 1 is DB, the one item() gave this item; location 2, DH, was not given and must be
    // unmarked.
    EXPECT_TRUE(f->localMarcado(1));
    EXPECT_FALSE(f->localMarcado(2));

    // Cleared "Ativo": the question, then the item switched off without its kinds and locations, and
    // the log row says so.
    acha<QCheckBox>(f, QStringLiteral("chkServ_Ativo"))->setChecked(false);
    prompts.responde({false});
    // The question is answered with No, so nothing is written and the editor stays open. That is
    // why the next click can use the same form.
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.mensagens().last().titulo, QStringLiteral("Desativar Serviço"));
    EXPECT_EQ(valor(QStringLiteral("SELECT SERV_ATIVO FROM REPARO_ARMADOR WHERE REPARM_ID = ?"), {it}).toString(), QStringLiteral("S"));
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(editor<frmReparo>(), nullptr);
    EXPECT_EQ(valor(QStringLiteral("SELECT SERV_ATIVO FROM REPARO_ARMADOR WHERE REPARM_ID = ?"), {it}).toString(), QStringLiteral("N"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REPARO_TP_EQUIP WHERE REPARM_ID = ?"), {it}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SERVICO_ARM_LOCAL WHERE REPARM_ID = ?"), {it}), 0);
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("LAV"), QStringLiteral("Ser.Armador- Talvik"), QStringLiteral("Desativacao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Servico")}));
    EXPECT_EQ(e->gradeReparos()->campo(QStringLiteral("STATUS")).toString(), QStringLiteral("OFF"));
}

// The service code box: a service the table already prices is told when the box is left, not when
// it is picked from the list; changing an item, the box names only the item's own service, while the
// list still changes it; and an item switched off before it was ever written leaves just its log row.
TEST_P(TabelaPreco, TheServiceCodeIsCheckedWhenLeftAndStaysWithTheChangedItemsService)
{
    // The table already prices LAV, which is what makes the form give its notice for that code in
    // the first half, and it is the item changed in the second half.
    const qint64 it = item(arm, lavar, QStringLiteral("L1"));
    frmZIRArmador* e = abreTabela();
    ASSERT_TRUE(e);

    clica(e, QStringLiteral("cmdIncluir"));
    auto* f = editor<frmReparo>();
    ASSERT_TRUE(f);
    prompts.limpa();
    escolheNaLista(f, QStringLiteral("cboServ"), QStringLiteral("LAVAGEM SIMPLES"));
    EXPECT_EQ(texto(f, QStringLiteral("txtCodServ")), QStringLiteral("LAV"));
    foca(f, QStringLiteral("txtDescricao"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // Nothing is typed this time. Entering the code box and leaving it again with LAV still in it
    // is enough for the notice, so the check hangs on leaving the box and not on the text having
    // changed.
    foca(f, QStringLiteral("txtCodServ"));
    foca(f, QStringLiteral("txtDescricao"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Codigo ja Cadastrado !")});
    // The notice is no refusal: the save button stays enabled, unlike after the invalid date
    // below.
    EXPECT_TRUE(acha<QPushButton>(f, QStringLiteral("cmdGravar"))->isEnabled());

    // The item date is checked whenever its box is left, for Sair too.
    digita(f, QStringLiteral("rozDtAtuaTabela"), QStringLiteral("31132024"));
    prompts.limpa();
    foca(f, QStringLiteral("cmdSair"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data Invalida !")});
    EXPECT_EQ(QApplication::focusWidget(), acha<QLineEdit>(f, QStringLiteral("rozDtAtuaTabela")));
    // A date with month 13 locks the save until a valid one has been entered and its box left, as
    // the lines below do.
    EXPECT_FALSE(acha<QPushButton>(f, QStringLiteral("cmdGravar"))->isEnabled());
    digita(f, QStringLiteral("rozDtAtuaTabela"), QStringLiteral("15032024"));
    foca(f, QStringLiteral("txtDescricao"));
    EXPECT_TRUE(acha<QPushButton>(f, QStringLiteral("cmdGravar"))->isEnabled());

    // Switched off at once: nothing of the item is written, the log row is.
    escolheNaLista(f, QStringLiteral("cboServ"), QStringLiteral("SOLDA"));
    // The item's own code, its unit, its equipment and its locations are still empty. With "Ativo"
    // cleared the save asks its question without going through those checks, so the question is
    // the single message expected.
    acha<QCheckBox>(f, QStringLiteral("chkServ_Ativo"))->setChecked(false);
    const int logs = conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK"));
    prompts.limpa();
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Você deseja desativar este serviço?")});
    EXPECT_EQ(prompts.mensagens().value(0).icone, Icone::Nenhum);
    EXPECT_EQ(editor<frmReparo>(), nullptr);
    // The one row is L1; the item that was switched off before its first save has left no row of
    // its own.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REPARO_ARMADOR")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), logs + 1);
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("SOL"), QStringLiteral("Ser.Armador- Talvik"), QStringLiteral("Desativacao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Servico")}));

    // Changing: another registered code typed is not the item's service; the list changes it.
    clica(e, QStringLiteral("cmdAlterar"));
    f = editor<frmReparo>();
    ASSERT_TRUE(f);
    EXPECT_EQ(texto(f, QStringLiteral("txtCodServ")), QStringLiteral("LAV"));
    prompts.limpa();
    digita(f, QStringLiteral("txtCodServ"), QStringLiteral("SOL"));
    foca(f, QStringLiteral("txtDescricao"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Código não cadastrado !")});
    // The refused code is cleared and the list loses its choice too, so the form does not go on
    // showing the old service beside an empty code.
    EXPECT_EQ(texto(f, QStringLiteral("txtCodServ")), QString());
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboServ"))->currentIndex(), -1);
    prompts.limpa();
    escolheNaLista(f, QStringLiteral("cboServ"), QStringLiteral("SOLDA"));
    EXPECT_EQ(texto(f, QStringLiteral("txtCodServ")), QStringLiteral("SOL"));
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(editor<frmReparo>(), nullptr);
    // The same row now points to the other service: the change went into the existing item and did
    // not add a new one.
    EXPECT_EQ(valor(QStringLiteral("SELECT SERV_ID FROM REPARO_ARMADOR WHERE REPARM_ID = ?"), {it}).toLongLong(), soldar);
    EXPECT_EQ(ultimoLog().mid(0, 3), (QStringList{QStringLiteral("SOL"), QStringLiteral("Ser.Armador- Talvik"), QStringLiteral("Alteracao")}));
}

// The location grid: its rows and columns take the user's sizes from the row header and the headings,
// and two letters that match no location leave the last row current without moving the view.
TEST_P(TabelaPreco, TheLocationGridResizesAndAnUnmatchedPairStopsOnTheLastRow)
{
    // Adds A00 to A29, which sort before the four of SetUp. The grid is now 34 rows long, enough
    // to need scrolling, with DB on row 30, DH on 31, LX on 32 and RB on 33.
    for (int i = 0; i < 30; ++i)
        executa(QStringLiteral("INSERT INTO LOCAL_DESCRICAO (LOCAL_DESC_CODE, LOCAL_DESC_NOME) VALUES (?, ?)"),
                {QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("LOCAL")});
    frmZIRArmador* e = abreTabela();
    ASSERT_TRUE(e);
    clica(e, QStringLiteral("cmdIncluir"));
    auto* f = editor<frmReparo>();
    ASSERT_TRUE(f);
    auto* grade = acha<QTableWidget>(f, QStringLiteral("msfTrack"));
    ASSERT_EQ(grade->rowCount(), 34);

    QHeaderView* linhas = grade->verticalHeader();
    ASSERT_TRUE(linhas->isVisible());
    EXPECT_EQ(linhas->model()->headerData(0, Qt::Vertical).toString(), QString());
    EXPECT_EQ(grade->horizontalHeader()->sectionResizeMode(3), QHeaderView::Interactive);
    // The user drags the lower edge of the first row down.
    const int altura = grade->rowHeight(0);
    // The header starts a resize from a press close to a section's edge, so the point is one pixel
    // inside the lower edge of the first row, halfway across the header.
    const QPoint borda(linhas->width() / 2, linhas->sectionViewportPosition(0) + linhas->sectionSize(0) - 1);
    QTest::mousePress(linhas->viewport(), Qt::LeftButton, {}, borda);
    // The move event is built by hand because it has to say that the left button is held. A header
    // takes a move without a pressed button as mere hovering and would not resize the row.
    QMouseEvent arrasta(QEvent::MouseMove, QPointF(borda + QPoint(0, 20)), linhas->viewport()->mapToGlobal(QPointF(borda + QPoint(0, 20))),
                        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(linhas->viewport(), &arrasta);
    QTest::mouseRelease(linhas->viewport(), Qt::LeftButton, {}, borda + QPoint(0, 20));
    EXPECT_EQ(grade->rowHeight(0), altura + 20);

    struct Caso {
        const char* nome;
        Qt::Key primeira, segunda;
        int linha;    // current row after the pair
        bool rola;    // the view moved
    } casos[] = {
        {"no location of those letters", Qt::Key_Z, Qt::Key_Z, 33, false},
        {"a location down the list", Qt::Key_L, Qt::Key_X, 32, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both the current cell and the scroll position are set back for each case. Otherwise the
        // view left by one case would decide whether the next one seems to scroll.
        grade->setCurrentCell(0, 1);
        grade->scrollToTop();
        foca(f, QStringLiteral("msfTrack"));
        QTest::keyClick(grade, c.primeira);
        QTest::keyClick(grade, c.segunda);
        EXPECT_EQ(grade->currentRow(), c.linha);
        EXPECT_EQ(grade->currentColumn(), 2);
        // The bar stands at 0 after scrollToTop(), so any other value means the view has moved.
        // For Z Z the current row is 33, far below what is visible, and yet the view stays at the
        // top.
        EXPECT_EQ(grade->verticalScrollBar()->value() != 0, c.rola);
    }
    // A Space then marks the row the pair left current.
    QTest::keyClick(grade, Qt::Key_Space);
    // The last pair typed was L X, so the row marked is LX. That it is the only one also shows
    // that typing letters moves the current row without marking it.
    EXPECT_EQ(f->locaisMarcados(), QStringList{QStringLiteral("LX")});
}

// Follows one step through refused saves, a first save and a change, on a line without the divisor
// rule, and then tries the divisor on the line coded ROZ, where the rule applies.
TEST_P(TabelaPreco, TheStepEditorKeepsFractionsAndAppliesTheDivisorRuleOfItsLine)
{
    const qint64 it = item(arm, lavar, QStringLiteral("L1"));
    // The item has a step numbered 2 and none numbered 1, so the step saved through the editor
    // must be number 3. The query further down looks for it by that number.
    passo(arm, it, 2, 1, 1, 1);
    frmZIRArmador* e = abreTabela();
    ASSERT_TRUE(e);
    clica(e, QStringLiteral("cmdIncCod"));
    auto* f = editor<frmRepCalc>();
    ASSERT_TRUE(f);
    EXPECT_EQ(acha<QLabel>(f, QStringLiteral("lblServico"))->text(), QStringLiteral("LAVAGEM SIMPLES"));
    EXPECT_EQ(acha<QLabel>(f, QStringLiteral("lblUnidade"))->text(), QStringLiteral("METRO"));
    // A box that takes only numbers is told, emptied and focused also when the focus goes to Fechar.
    for (const char* caixa : {"txtMaxUso", "txtREPCAL_DIVISOR"}) {
        SCOPED_TRACE(caixa);
        prompts.limpa();
        digita(f, QString::fromLatin1(caixa), QStringLiteral("x"));
        foca(f, QStringLiteral("cmdFechar"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Digite somente números")});
        EXPECT_EQ(prompts.mensagens().value(0).icone, Icone::Nenhum);
        EXPECT_EQ(texto(f, QString::fromLatin1(caixa)), QString());
        EXPECT_EQ(focado(), QString::fromLatin1(caixa));
    }
    // Each entry fills both boxes afresh, so the entries do not depend on each other. The hours
    // are checked before the quantity, and zero is judged by its value: "0,00" is refused just
    // like "0".
    struct Passo {
        QString horas, qtd;
        QString mensagem;
    } passos[] = {
        {QString(), QString(), QStringLiteral("Por favor digitar a Qtde Horas !")},
        {QStringLiteral("x"), QString(), QStringLiteral("Somente números !")},
        // The hours are stored as "0" put in front of their text: a sign makes it unreadable.
        {QStringLiteral("-2,5"), QString(), QStringLiteral("Somente números !")},
        {QStringLiteral("2,5"), QString(), QStringLiteral("Por favor digitar a Qtd/Area !")},
        {QStringLiteral("2,5"), QStringLiteral("0"), QStringLiteral("Qtd/Area não pode ser zero!")},
        {QStringLiteral("2,5"), QStringLiteral("0,00"), QStringLiteral("Qtd/Area não pode ser zero!")},
    };
    for (const Passo& p : passos) {
        prompts.limpa();
        digita(f, QStringLiteral("txtHrs"), p.horas);
        digita(f, QStringLiteral("txtQtd"), p.qtd);
        clica(f, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList{p.mensagem}) << p.horas.toStdString() << " " << p.qtd.toStdString();
    }
    prompts.limpa();
    // Width after length gives the area.
    digita(f, QStringLiteral("txtHrs"), QStringLiteral("2,5"));
    // Leaving the width box multiplies the two: 0,5 by 1 puts 0,5 into the quantity, which was not
    // typed in this part. The save then has to store that fraction.
    digita(f, QStringLiteral("txtComprimento"), QStringLiteral("0,5"));
    digita(f, QStringLiteral("txtLargura"), QStringLiteral("1"));
    foca(f, QStringLiteral("txtCodArmador"));
    EXPECT_EQ(texto(f, QStringLiteral("txtQtd")), QStringLiteral("0,5"));
    digita(f, QStringLiteral("txtCodArmador"), QStringLiteral("abc"));
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT REPCALC_ID, REPCALC_ORDEM, REPCALC_QTD, REPCALC_HOURS, REPARM_CODE, REP_MAXUSO, REPCAL_DIVISOR "
                                      "FROM REPARO_CALC WHERE REPARM_ID = ? AND REPCALC_ORDEM = 3"),
                       {it});
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 0.5);   // half a unit, kept whole
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 2.5);
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("ABC"));
    EXPECT_TRUE(q.value(5).isNull());
    EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 0);     // no rule for this line
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("Tab.Reparo"), QStringLiteral("Tab.Reparo Cliente - Talvik"), QStringLiteral("Inclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Tab.Reparo")}));
    EXPECT_EQ(e->gradeValores()->valor(0).toLongLong(), q.value(0).toLongLong());

    // Changing it: loaded from the list, written in place.
    clica(e, QStringLiteral("cmdAltCod"));
    f = editor<frmRepCalc>();
    ASSERT_TRUE(f);
    EXPECT_EQ(acha<QLabel>(f, QStringLiteral("lblOrdem"))->text(), QStringLiteral("00003"));
    // The stored 2.5 is shown with two decimals and a comma. In the other direction "1.234,5" is
    // read with the dot as thousands separator and stored as 1234.5.
    EXPECT_EQ(texto(f, QStringLiteral("txtHrs")), QStringLiteral("2,50"));
    digita(f, QStringLiteral("txtQtd"), QStringLiteral("1.234,5"));
    // The maximum is stored from its own text: a signed one is a number.
    digita(f, QStringLiteral("txtMaxUso"), QStringLiteral("-5"));
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT REPCALC_QTD FROM REPARO_CALC WHERE REPCALC_ID = ?"), {q.value(0)}).toDouble(), 1234.5);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT REP_MAXUSO FROM REPARO_CALC WHERE REPCALC_ID = ?"), {q.value(0)}).toDouble(), -5);
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Alteracao"));
    // Still the step from the start and the one being edited, so the change was written over the
    // step's own row.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REPARO_CALC WHERE REPARM_ID = ?"), {it}), 2);

    // The line "ROZ": an empty divisor is 1, one below 1 is refused.
    const qint64 roz = armador(QStringLiteral("ROZ"), QStringLiteral("ROZ LINE"));
    const qint64 itRoz = item(roz, lavar, QStringLiteral("R1"));
    clica(e, QStringLiteral("cmdSair"));
    e = abreTabela(QStringLiteral("ROZ"));
    ASSERT_TRUE(e);
    clica(e, QStringLiteral("cmdIncCod"));
    f = editor<frmRepCalc>();
    ASSERT_TRUE(f);
    prompts.limpa();
    digita(f, QStringLiteral("txtHrs"), QStringLiteral("1"));
    // A signed quantity is a quantity; a signed divisor is a number below one.
    digita(f, QStringLiteral("txtQtd"), QStringLiteral("-1"));
    // Both values are valid numbers below 1, so they get the divisor's message and not the one
    // about typing digits.
    for (const char* divisor : {"-1", "0,5"}) {
        SCOPED_TRACE(divisor);
        prompts.limpa();
        digita(f, QStringLiteral("txtREPCAL_DIVISOR"), QString::fromLatin1(divisor));
        clica(f, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Informe um numero maior que zero no divisor!")});
    }
    prompts.limpa();
    // Nothing is typed between the last refusal and this click. The refusal has emptied the
    // divisor box, so this save meets an empty divisor and stores 1.
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT REPCAL_DIVISOR FROM REPARO_CALC WHERE REPARM_ID = ?"), {itRoz}).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT REPCALC_QTD FROM REPARO_CALC WHERE REPARM_ID = ?"), {itRoz}).toDouble(), -1.0);
    // The item had no steps, and the refused saves took no number, so the first step stored is
    // number 1.
    EXPECT_EQ(valor(QStringLiteral("SELECT REPCALC_ORDEM FROM REPARO_CALC WHERE REPARM_ID = ?"), {itRoz}).toInt(), 1);
}

// The form is tried with a No, without a destination and with the origin itself as destination
// before a copy is let through. Afterwards the same form is opened for a line that has no items,
// and again when that line has one removed item.
TEST_P(TabelaPreco, TheCopyFormAsksChecksAndCopiesInOneTransactionWithItsLogRow)
{
    const qint64 it = item(arm, lavar, QStringLiteral("L1"));
    passo(arm, it, 1, 1, 2, 30);
    item(outro, soldar, QStringLiteral("S1"));
    frmZIRArmador* e = abreTabela();
    ASSERT_TRUE(e);
    clica(e, QStringLiteral("cmdCopiarTab"));
    auto* f = editor<frmCopiaTab>();
    ASSERT_TRUE(f);
    EXPECT_EQ(acha<QLabel>(f, QStringLiteral("lblClienteOrigem"))->text(), QStringLiteral("MAERSK"));
    // The form handles no keys of its own: letters keep their case, Enter and Esc do nothing special.
    digita(f, QStringLiteral("txtCodArmador"), QStringLiteral("abc"));
    EXPECT_EQ(texto(f, QStringLiteral("txtCodArmador")), QStringLiteral("abc"));
    tecla(f, QStringLiteral("txtCodArmador"), Qt::Key_Return);
    tecla(f, QStringLiteral("txtCodArmador"), Qt::Key_Escape);
    processa();
    EXPECT_EQ(editor<frmCopiaTab>(), f);
    EXPECT_EQ(focado(), QStringLiteral("txtCodArmador"));
    // The letters typed above are taken out so that the box is empty for the click that must ask
    // for a destination.
    acha<QLineEdit>(f, QStringLiteral("txtCodArmador"))->clear();
    const int logs = conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK"));
    // No first: nothing, not even the destination check.
    prompts.responde({false, true, true});
    // Three clicks use the three answers. The first, answered No, ends there. The second, answered
    // Yes, goes on to find no destination. The third, with the origin's own code typed in, is
    // refused as a copy onto itself. That makes the five messages expected below: three questions
    // and two refusals.
    clica(f, QStringLiteral("cmdCopiar"));
    clica(f, QStringLiteral("cmdCopiar"));
    digita(f, QStringLiteral("txtCodArmador"), QStringLiteral("MSK"));
    foca(f, QStringLiteral("chkCopiaValores"));
    clica(f, QStringLiteral("cmdCopiar"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("A tabela de destino será desativada. Deseja continuar?"),
                                             QStringLiteral("A tabela de destino será desativada. Deseja continuar?"),
                                             QStringLiteral("Selecione o Armador de Destino !"),
                                             QStringLiteral("A tabela de destino será desativada. Deseja continuar?"),
                                             QStringLiteral("O Armador de Destino é o próprio Armador de Origem !")}));
    EXPECT_EQ(prompts.mensagens().at(0).icone, Icone::Nenhum);  // the question comes without an icon
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM V_REPARO_ARMADOR WHERE ARM_ID = ?"), {arm}), 1);
    prompts.limpa();

    digita(f, QStringLiteral("txtCodArmador"), QStringLiteral("ZIM"));
    foca(f, QStringLiteral("chkCopiaValores"));
    prompts.responde({true});
    clica(f, QStringLiteral("cmdCopiar"));
    EXPECT_EQ(prompts.textos().last(), QStringLiteral("Registros copiados com sucesso!"));
    EXPECT_EQ(prompts.mensagens().last().icone, Icone::Informacao);
    EXPECT_EQ(editor<frmCopiaTab>(), f);  // stays open
    // Exactly one more row than before the first click: the copy is logged once, and the cancelled
    // and refused attempts left nothing in the log.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), logs + 1);
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("ZIM"), QStringLiteral("Armador - Talvik"), QStringLiteral("Copia"),
                                        QStringLiteral("TESTE"), QStringLiteral("T.Reparo")}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM V_REPARO_ARMADOR WHERE ARM_ID = ? AND SERV_ID = ?"), {outro, lavar}), 1);
    // The destination's own SOL item has left its table, and LAV from the origin has come in its
    // place.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM V_REPARO_ARMADOR WHERE ARM_ID = ? AND SERV_ID = ?"), {outro, soldar}), 0);
    // "Copiar Valores" unticked: the steps arrive without hours and value.
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT C.REPCALC_VALOR FROM REPARO_CALC C JOIN V_REPARO_ARMADOR R ON R.REPARM_ID = C.REPARM_ID "
                                          "WHERE R.ARM_ID = ?"),
                           {outro})
                         .toDouble(),
                     0.0);
    clica(f, QStringLiteral("cmdSair"));
    EXPECT_TRUE(e->isEnabled());

    // A line with no item rows at all: told, nothing called. One whose only item is removed still has
    // items: the copy runs.
    const qint64 vazio = armador(QStringLiteral("VAZ"), QStringLiteral("VAZIO"));
    clica(e, QStringLiteral("cmdSair"));
    e = abreTabela(QStringLiteral("VAZ"));
    ASSERT_TRUE(e);
    // Opens the copy form for the line without items, names the destination and answers Yes. It
    // sets the outer f and leaves the form open, so the caller reads the messages and must close
    // the form with Sair before calling it again. The focus is moved off the code box to have the
    // destination looked up before the copy.
    const auto copiaDaVazia = [&] {
        clica(e, QStringLiteral("cmdCopiarTab"));
        f = editor<frmCopiaTab>();
        ASSERT_TRUE(f);
        digita(f, QStringLiteral("txtCodArmador"), QStringLiteral("ZIM"));
        foca(f, QStringLiteral("chkCopiaValores"));
        prompts.limpa();
        prompts.responde({true});
        clica(f, QStringLiteral("cmdCopiar"));
    };
    copiaDaVazia();
    EXPECT_EQ(prompts.textos().last(), QStringLiteral("Não exitem itens na tabela origem para serem copiados !!!"));
    // The one item is that of the earlier copy. The check for an empty origin comes before
    // anything is taken out, so the destination keeps its table.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM V_REPARO_ARMADOR WHERE ARM_ID = ?"), {outro}), 1);
    clica(f, QStringLiteral("cmdSair"));
    // A removed item counts as an item row for the origin's check but is not copied. The copy
    // therefore runs with nothing to bring and leaves the destination's table empty, hence the 0
    // at the end.
    item(vazio, soldar, QStringLiteral("X"), QStringLiteral("N"), QStringLiteral("T"));
    copiaDaVazia();
    EXPECT_EQ(prompts.textos().last(), QStringLiteral("Registros copiados com sucesso!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM V_REPARO_ARMADOR WHERE ARM_ID = ?"), {outro}), 0);
}

}  // namespace

// TEST_P only describes the tests; they run through this instantiation, which supplies the engines
// that GetParam() returns.
QV_NOS_DOIS_BANCOS(TabelaPreco);
