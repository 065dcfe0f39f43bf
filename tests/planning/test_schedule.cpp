// The discharge schedules on the real forms and both engines: the chain browse → schedule → expected
// unit, the counts, the refusals of a unit, removals written whole or not at all, two workstations
// saving the same ship and voyage, and the discharge list's print.
#include "TelaSchedule.h"

#include "common/Gravacao.h"
#include "platform/report/Definicao.h"
#include "platform/report/JanelaRelatorio.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"
#include "shell/frmPrincipal.h"
#include "planning/Planejamento.h"
#include "platform/db/Migrations.h"
#include "support/Relatorios.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <thread>

using namespace qv;
using namespace qv::plan;
using namespace qv::test;

namespace {

// Drives the schedule list, the schedule form and the unit form as a clerk would, by typing,
// moving the focus and pressing buttons, then reads the database back to see what was stored. The
// fixture carries the shared state: the open list, the seeded ship, line, terminal and port, and
// the prompts shown, which are emptied before a step whose messages are compared whole. Rows are
// seeded first, the list is opened on them, and a schedule and then its units are opened from
// there. Some tests skip the forms and call the dados functions directly inside a transaction.
class Schedules : public TesteSchedule {};

// Each date picker of the schedule as typed: a text that is no date is refused in that picker and no
// schedule is written (the picker would have put its last valid date back once left); mended, they are
// stored as typed.
TEST_P(Schedules, ADateThatIsNoDateIsRefusedInItsPicker)
{
    abreLista();
    frmZIRSchedule* e = abreSchedule(QStringLiteral("cmdIncluir"));
    ASSERT_NE(e, nullptr);
    digita(e, QStringLiteral("txtCodNav"), QStringLiteral("anna"));
    digita(e, QStringLiteral("txtViagem"), QStringLiteral("v1"));
    digita(e, QStringLiteral("txtCodArm"), QStringLiteral("MSC"));
    digita(e, QStringLiteral("txtTerminal"), QStringLiteral("BTP"));
    digita(e, QStringLiteral("txtPortoOrig"), QStringLiteral("SSZ"));
    digita(e, QStringLiteral("rozHora"), QStringLiteral("1430"));
    digita(e, QStringLiteral("txtQtd20"), QStringLiteral("12"));
    // Each pair is typed as day, month, year without separators. February 2026 has 28 days, 2027
    // is no leap year while 2028 is, and June has 30 days, so each wrong text is out of range only
    // by its day.
    const struct {
        QString picker, digitado, corrigido;
    } casos[] = {
        {QStringLiteral("dtpDeadLine"), QStringLiteral("31022026"), QStringLiteral("28022026")},
        {QStringLiteral("dtpAtrac"), QStringLiteral("29022027"), QStringLiteral("29022028")},
        {QStringLiteral("dtpOper"), QStringLiteral("31062026"), QStringLiteral("30062026")},
    };
    // One picker is wrong per round and is mended before the next, so the single message and the
    // focus found after the save can only come from the picker of that round.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.picker.toStdString());
        digita(e, c.picker, c.digitado);
        // The focus leaves the picker before Gravar is pressed, so the check further down that it
        // is back in the picker shows the save moved it there.
        foca(e, QStringLiteral("txtQtd20"));
        prompts.limpa();
        clica(e, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data Invalida !")});
        EXPECT_EQ(focado(), c.picker);
        // A refused save must leave neither a schedule nor a log row behind.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE")), 0);
        EXPECT_EQ(logs(), QList<QStringList>());
        digita(e, c.picker, c.corrigido);
        foca(e, QStringLiteral("txtQtd20"));
    }
    prompts.limpa();
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    auto s = db().exec(QStringLiteral("SELECT SCHE_DEADLINE, SCHE_ENT_NAVIO, SCHE_OPR_NAVIO FROM SCHEDULE"));
    ASSERT_TRUE(s.next());
    EXPECT_EQ(db::Connection::data(s.value(0)), QDate(2026, 2, 28));
    EXPECT_EQ(db::Connection::data(s.value(1)), QDate(2028, 2, 29));
    // Two boxes feed one column: dtpOper gives the day and rozHora the time, so 30062026 and 1430
    // come back as 30 June 2026 at 14:30.
    EXPECT_EQ(db::Connection::dataHora(s.value(2)), QDateTime(QDate(2026, 6, 30), QTime(14, 30)));
}

// From the menu to a saved schedule with three expected units: the stored voyage, quantities, log rows,
// the unknown unit registered, and the counts per size and in total.
TEST_P(Schedules, AClerkRecordsAScheduleFromTheMenuAndListsItsUnits)
{
    registraFormulariosPlanejamento();
    auto* p = guarda(new frmPrincipal);
    p->resize(1100, 800);
    mostra(p);
    p->escolhe(QStringLiteral("mnuShcDesc"));
    // This test fills the fixture's list pointer itself, because the list comes from the menu and
    // not from abreLista. The cast gives null for a form of another type, and the assertion then
    // stops the test before the pointer is used.
    lista = qobject_cast<frmSchedule*>(p->formularioAberto(QStringLiteral("frmSchedule")));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Schedule de Descarga"));
    // A parent of this type shows that the list opened as a child inside the main window and not
    // as a window of its own.
    EXPECT_NE(qobject_cast<QMdiSubWindow*>(lista->parentWidget()), nullptr);

    frmZIRSchedule* e = abreSchedule(QStringLiteral("cmdIncluir"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Schedule de Descarga - Cadastro"));
    // The list is disabled for as long as the schedule form is open, and must be enabled again
    // once the save has closed it.
    EXPECT_FALSE(lista->isEnabled());
    // A unit row carries the SCHE_ID of its schedule, and a new schedule has none before its first
    // save, so units can only be added after reopening it with Alterar.
    EXPECT_FALSE(acha<QPushButton>(e, QStringLiteral("cmdIncluir"))->isEnabled());
    EXPECT_EQ(acha<QDateEdit>(e, QStringLiteral("dtpOper"))->date(), QDate::currentDate());
    digita(e, QStringLiteral("txtCodNav"), QStringLiteral("anna"));
    // The blanks around the voyage are typed on purpose: the stored text keeps them, while the
    // form shows it trimmed when the schedule is opened again.
    digita(e, QStringLiteral("txtViagem"), QStringLiteral(" v1 "));
    digita(e, QStringLiteral("txtCodArm"), QStringLiteral("MSC"));
    digita(e, QStringLiteral("txtTerminal"), QStringLiteral("BTP"));
    digita(e, QStringLiteral("txtPortoOrig"), QStringLiteral("SSZ"));
    acha<QDateEdit>(e, QStringLiteral("dtpDeadLine"))->setDate(QDate(2025, 3, 1));
    acha<QDateEdit>(e, QStringLiteral("dtpAtrac"))->setDate(QDate(2025, 3, 2));
    acha<QDateEdit>(e, QStringLiteral("dtpOper"))->setDate(QDate(2025, 3, 3));
    digita(e, QStringLiteral("rozHora"), QStringLiteral("1430"));
    // The 12 is typed to be overruled. With no unit listed yet, the save stores 0 for the 20-foot
    // quantity.
    digita(e, QStringLiteral("txtQtd20"), QStringLiteral("12"));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(lista->isEnabled());

    auto s = db().exec(QStringLiteral("SELECT SCHE_ID, NAV_ID, SCHE_VIAGEM, ARM_ID, TERM_ID, PORT_ID, SCHE_DEADLINE, SCHE_ENT_NAVIO, "
                                      "SCHE_OPR_NAVIO, SCHE_20QTD, SCHE_40QTD, DEPOT_ID FROM SCHEDULE"));
    ASSERT_TRUE(s.next());
    // The id is kept because the later checks use it to compare the form's label and to find the
    // units of this schedule.
    const qint64 id = s.value(0).toLongLong();
    EXPECT_EQ(s.value(1).toLongLong(), navio);
    EXPECT_EQ(s.value(2).toString(), QStringLiteral(" V1 "));   // upper-cased, its blanks kept
    EXPECT_EQ(s.value(3).toLongLong(), msc);
    EXPECT_EQ(s.value(4).toLongLong(), terminal);
    EXPECT_EQ(s.value(5).toLongLong(), porto);
    EXPECT_EQ(db::Connection::data(s.value(6)), QDate(2025, 3, 1));
    EXPECT_EQ(db::Connection::data(s.value(7)), QDate(2025, 3, 2));
    EXPECT_EQ(db::Connection::dataHora(s.value(8)), QDateTime(QDate(2025, 3, 3), QTime(14, 30)));
    EXPECT_EQ(s.value(9).toInt(), 0);   // a new schedule counts its (no) units
    EXPECT_EQ(s.value(10).toInt(), 0);
    EXPECT_EQ(s.value(11).toInt(), 1);   // the clerk's depot
    // No second row may follow, so one press of Gravar has written exactly one schedule.
    EXPECT_FALSE(s.next());
    // Ends the read, so that its statement is not left open while the saves below write to the
    // same database.
    s.finish();
    // The routine text is compared letter by letter. Schedules are logged under "Shedule Descarga
    // - Talvik" and units under "Schedule Descarga - Talvik", so the counts by routine below do
    // not mix the two.
    EXPECT_EQ(logs(), (QList<QStringList>{{QStringLiteral("ANNA"), QStringLiteral("Shedule Descarga - Talvik"), QStringLiteral("Inclusao"),
                                            QStringLiteral("TESTE"), QStringLiteral("Schedule")}}));

    // Alterar: the units are added one at a time; the schedule form waits while the unit form is open.
    const qint64 conhecido = container(numeroCntr(QStringLiteral("MSCU"), 1), dry20, 2200.0);
    e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(rotulo(e, QStringLiteral("lblID")), QString::number(id));
    EXPECT_EQ(texto(e, QStringLiteral("txtViagem")), QStringLiteral("V1"));
    EXPECT_EQ(texto(e, QStringLiteral("rozHora")), QStringLiteral("14:30"));
    // An empty type or tare stands for a box the clerk leaves without a value. The three units
    // cover one already in the register, one new with a tare and one new without.
    const struct {
        QString numero, tipo, tara;
    } unidades[] = {
        {numeroCntr(QStringLiteral("MSCU"), 1), {}, {}},   // known: type and tare from the register
        {numeroCntr(QStringLiteral("MSCU"), 2), QStringLiteral("22G1"), QStringLiteral("2300")},
        {numeroCntr(QStringLiteral("MSCU"), 3), QStringLiteral("42G1"), {}},
    };
    for (const auto& un : unidades) {
        SCOPED_TRACE(un.numero.toStdString());
        frmSheCntrDesc* u = abreCntr(e, QStringLiteral("cmdIncluir"));
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->windowTitle(), QStringLiteral("Cadastro de Container a Descarregar"));
        EXPECT_FALSE(e->isEnabled());
        // A QPointer turns null when its object is deleted, so the test can tell that the saved
        // form is gone without touching a dangling pointer.
        QPointer<frmSheCntrDesc> guardado(u);
        digitaCntr(u, un.numero, un.tipo, QStringLiteral("MSC"), un.tara);
        clica(u, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_TRUE(guardado.isNull());
        EXPECT_TRUE(e->isEnabled());
    }
    EXPECT_EQ(prompts.textos(), QStringList());
    // The known unit is dry20 and the second is 22G1, which makes two of 20 feet. The third, 42G1,
    // is the one of 40 feet, so the total is 3.
    EXPECT_EQ(texto(e, QStringLiteral("txtQtd20")), QStringLiteral("2"));
    EXPECT_EQ(texto(e, QStringLiteral("txtQtd40")), QStringLiteral("1"));
    EXPECT_EQ(rotulo(e, QStringLiteral("lblCntr")), QStringLiteral("3"));
    EXPECT_EQ(e->gradeCntrs()->rowCount(), 3);
    // The conditions on schedule, line and port are part of the check: a unit stored with another
    // line or port would bring the count below 3.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR WHERE SCHE_ID = ? AND SCHE_TIPO = 'V' AND ARM_ID = ? AND PORT_ID = ?"),
                    {id, msc, porto}),
              3);
    // The known unit saved with its tare box emptied gets tare 0; the new ones are registered with theirs.
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_TARA FROM CONTAINER WHERE CNTR_ID = ?"), {conhecido}).toDouble(), 0.0);
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_TARA FROM CONTAINER WHERE CNTR_NUMERO = ?"), {unidades[1].numero}).toDouble(), 2300.0);
    EXPECT_EQ(valor(QStringLiteral("SELECT TYPE_ID FROM CONTAINER WHERE CNTR_NUMERO = ?"), {unidades[2].numero}).toLongLong(), dry40);
    // Three units were listed but only two were new to the register, hence three unit log rows
    // here and two container log rows in the next check.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK WHERE LOGS_ROTINA = 'Schedule Descarga - Talvik' AND LOGS_ATIVIDADE = 'Inclusao'")), 3);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK WHERE LOGS_ROTINA = 'Container - Talvik' AND LOGS_ATIVIDADE = 'Inclusao'")), 2);

    // Saved again, the schedule stores the counts.
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(valor(QStringLiteral("SELECT SCHE_20QTD FROM SCHEDULE")).toInt(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT SCHE_40QTD FROM SCHEDULE")).toInt(), 1);
}

// The refusals of a unit, each with its message, nothing written; a partner line is admitted only in the
// direction recorded.
TEST_P(Schedules, AUnitThatCannotBeExpectedIsRefusedAndNothingIsWritten)
{
    const qint64 id = schedule();
    // The row reads MSC with CMA as partner. A CMA unit on this MSC schedule needs the row the
    // other way round, which is added only after the refusals, so at first the unit is turned
    // away.
    executa(QStringLiteral("INSERT INTO ARMADOR_PARCEIRO (ARM_ID, ARM_ID_PARCEIRO) VALUES (?, ?)"), {msc, cma});   // MSC partner of CMA only
    // The unit gets both a register row and a visit. A register row alone would not refuse it,
    // since a known container can be listed on a schedule.
    const qint64 noDeposito = container(numeroCntr(QStringLiteral("TGHU"), 10), dry20);
    visita(numeroCntr(QStringLiteral("TGHU"), 10), noDeposito);
    executa(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_CONTAINER, PRECAD_COMPLETED, PRECAD_TIPO) VALUES (?, 'F', 1)"),
            {numeroCntr(QStringLiteral("TGHU"), 11)});
    // Builds a number whose only error is its check digit: the first ten characters are kept and
    // the right digit is moved on by one, modulo 10. A right digit of 3 becomes 4 and a 9 becomes
    // 0, so the result stays one character long and is never the right one.
    const QString errado = numeroCntr(QStringLiteral("HLCU"), 12).left(10) + QString::number((DigitoCntr(numeroCntr(QStringLiteral("HLCU"), 12).left(10)) + 1) % 10);
    abreLista();
    frmZIRSchedule* e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    // One unit on the list already.
    {
        frmSheCntrDesc* u = abreCntr(e, QStringLiteral("cmdIncluir"));
        digitaCntr(u, numeroCntr(QStringLiteral("MSCU"), 20), QStringLiteral("22G1"), QStringLiteral("MSC"));
        clica(u, QStringLiteral("cmdGravar"));
        processa();
    }
    // This unit serves the repeated-number case below, and the one row is the count that must
    // still be there after each refusal. The test stops here if it was not saved.
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR")), 1);
    // `bloqueia`: the number check itself refuses the unit and Gravar is disabled; otherwise Gravar is
    // pressed and refuses it.
    const struct {
        const char* caso;
        QString numero, arm;
        QString mensagem;
        bool bloqueia;
    } casos[] = {
        {"no deposito", numeroCntr(QStringLiteral("TGHU"), 10), QStringLiteral("MSC"), dados::kCntrNoTerminal, true},
        {"pre-cadastrado", numeroCntr(QStringLiteral("TGHU"), 11), QStringLiteral("MSC"), dados::kCntrNoPrecadastro, true},
        {"linha nao parceira", numeroCntr(QStringLiteral("CMAU"), 13), QStringLiteral("CMA"),
         QStringLiteral("Container não pertence ao cliente MSC LINE !"), false},
        {"digito errado", errado, QStringLiteral("MSC"), QStringLiteral("Digito errado !"), false},
        {"letra no digito", QStringLiteral("MSCU123456A"), QStringLiteral("MSC"), QStringLiteral("Número errado !"), false},
        {"duas vezes", numeroCntr(QStringLiteral("MSCU"), 20), QStringLiteral("MSC"),
         dados::kCntrJaRelacionado(QStringLiteral("MSC ANNA"), QStringLiteral("V1")), false},
    };
    // Both counts are taken after the first unit was saved, because that save adds rows of its
    // own.
    const int logs0 = conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK"));
    const int cntrs0 = conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        prompts.limpa();
        // Each case gets a new unit form, so nothing typed for the case before can affect its
        // message.
        frmSheCntrDesc* u = abreCntr(e, QStringLiteral("cmdIncluir"));
        ASSERT_NE(u, nullptr);
        digitaCntr(u, c.numero, QStringLiteral("22G1"), c.arm);
        // A press on a disabled button does nothing, so for these cases the disabled state is
        // checked and the message must already have come from the number check.
        if (c.bloqueia)
            EXPECT_FALSE(acha<QPushButton>(u, QStringLiteral("cmdGravar"))->isEnabled());
        else
            clica(u, QStringLiteral("cmdGravar"));
        processa();
        // Calling last() on an empty list is not allowed, so the test stops here if no message
        // came. Only the last message is compared, which leaves room for others before it.
        ASSERT_FALSE(prompts.textos().isEmpty());
        EXPECT_EQ(prompts.textos().last(), c.mensagem);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR")), 1);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER")), cntrs0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), logs0);
        // The schedule form is disabled while a unit form is open, so this one has to be closed
        // before the next case can press Incluir.
        clica(u, QStringLiteral("cmdSair"));
        processa();
    }
    // The other direction of the partnership admits the unit; another schedule may list a unit again.
    executa(QStringLiteral("INSERT INTO ARMADOR_PARCEIRO (ARM_ID, ARM_ID_PARCEIRO) VALUES (?, ?)"), {cma, msc});
    prompts.limpa();
    frmSheCntrDesc* u = abreCntr(e, QStringLiteral("cmdIncluir"));
    digitaCntr(u, numeroCntr(QStringLiteral("CMAU"), 13), QStringLiteral("22G1"), QStringLiteral("CMA"));
    clica(u, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    // The unit saved at the start and the CMA unit make two, both on the same schedule.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR WHERE SCHE_ID = ?"), {id}), 2);
    // MSCU number 20 is already on the first schedule. Put on V2 it must be accepted, because a
    // number may not repeat within one schedule but may do so across schedules.
    dados::CntrDescarga outro;
    outro.scheId = schedule(QStringLiteral("V2"));
    outro.numero = numeroCntr(QStringLiteral("MSCU"), 20);
    outro.tipoId = dry20;
    outro.armId = msc;
    outro.portId = porto;
    // The transaction is opened by the caller around gravaCntrDescarga, as in the other direct
    // calls in these tests.
    EXPECT_NO_THROW(db().transaction([&] { dados::gravaCntrDescarga(db(), outro, QStringLiteral("TESTE")); }));
}

// A unit received or pre-registered elsewhere between the number check and Gravar is still saved: only
// leaving the number box tests it.
TEST_P(Schedules, TheSaveStillTakesAUnitReceivedSinceItsNumberWasChecked)
{
    schedule();
    abreLista();
    frmZIRSchedule* e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    // Two rounds with a number each, 30 for the visit and 31 for the pre-registration, so the unit
    // saved in the first round cannot get in the way of the second.
    for (const bool precadastro : {false, true}) {
        SCOPED_TRACE(precadastro ? "pre-cadastro" : "visita");
        const QString numero = numeroCntr(QStringLiteral("MSCU"), precadastro ? 31 : 30);
        prompts.limpa();
        // The form may delete itself when the save succeeds, and the QPointer lets the code after
        // the save ask whether it is still there.
        QPointer<frmSheCntrDesc> u = abreCntr(e, QStringLiteral("cmdIncluir"));
        digitaCntr(u.data(), numero, QStringLiteral("22G1"), QStringLiteral("MSC"));
        // The number must pass its check without a message here. Otherwise the rows written next
        // would not fall between the check and the save, which is what this test is about.
        EXPECT_EQ(prompts.textos(), QStringList());
        if (precadastro)
            executa(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_CONTAINER, PRECAD_COMPLETED, PRECAD_TIPO) VALUES (?, 'F', 3)"), {numero});
        else
            visita(numero, container(numero, dry20));
        clica(u.data(), QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR WHERE SCHE_NUMERO = ?"), {numero}), 1);
        // After a successful save the pointer is null and there is nothing to close. If the form
        // is still open it is closed here, so that the next round can open its own.
        if (u)
            clica(u.data(), QStringLiteral("cmdSair"));
        processa();
    }
}

// A master user types quantities and deletes a unit after the question, and the counts follow; an
// ordinary user can do neither. In alter mode the number box is locked.
TEST_P(Schedules, OnlyAMasterUserTypesQuantitiesAndDeletesUnits)
{
    const qint64 id = schedule();
    for (int i = 1; i <= 2; ++i) {
        // The units 41 and 42 are written through dados directly, since the forms' way of adding
        // units is not what is tested here.
        dados::CntrDescarga u;
        u.scheId = id;
        u.numero = numeroCntr(QStringLiteral("MSCU"), 40 + i);
        u.tipoId = dry20;
        u.armId = msc;
        u.portId = porto;
        db().transaction([&] { dados::gravaCntrDescarga(db(), u, QStringLiteral("TESTE")); });
    }
    // Saving the two units has logged rows. They are cleared so that the log compared at the end
    // holds nothing but the deletion.
    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
    abreLista();

    // The session is changed while no schedule form is open, and the form is opened anew after
    // each change, so the test does not rely on an open form following the session.
    sessao().AcessoId = 5;
    sessao().UsuarioMaster = false;
    frmZIRSchedule* e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    for (const char* c : {"txtQtd20", "txtQtd40", "cmdExcluir"})
        EXPECT_FALSE(acha<QWidget>(e, QString::fromLatin1(c))->isEnabled()) << c;
    frmSheCntrDesc* u = abreCntr(e, QStringLiteral("cmdAlterar"));
    ASSERT_NE(u, nullptr);
    // No row was picked in the grid, and the unit that opens is the first one, 41.
    EXPECT_EQ(texto(u, QStringLiteral("txtCntr")), numeroCntr(QStringLiteral("MSCU"), 41));
    EXPECT_TRUE(acha<QLineEdit>(u, QStringLiteral("txtCntr"))->isReadOnly());
    // Nor does F4 paste another number into it.
    QApplication::clipboard()->setText(numeroCntr(QStringLiteral("MSCU"), 49));
    // The key is pressed in another box, so the paste is asked of the whole form. The clipboard
    // holds a well-formed number, 49, so if the box still shows 41 it is because of the lock and
    // not because the number was refused.
    tecla(u, QStringLiteral("txtSolicServ"), Qt::Key_F4);
    processa();
    EXPECT_EQ(texto(u, QStringLiteral("txtCntr")), numeroCntr(QStringLiteral("MSCU"), 41));
    EXPECT_EQ(rotulo(u, QStringLiteral("lblNavio")), QStringLiteral("MSC ANNA"));
    clica(u, QStringLiteral("cmdSair"));
    clica(e, QStringLiteral("cmdSair"));
    processa();

    sessao().AcessoId = -1;
    sessao().UsuarioMaster = true;
    e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(acha<QWidget>(e, QStringLiteral("cmdExcluir"))->isEnabled());
    EXPECT_EQ(texto(e, QStringLiteral("txtQtd20")), QStringLiteral("2"));
    // There is no 40-foot unit, so this 7 agrees with no count. It shows later whether the recount
    // after the deletion overwrites a typed figure.
    digita(e, QStringLiteral("txtQtd40"), QStringLiteral("7"));
    // The deletion acts on the current row of the grid; row 0 is unit 41, the number expected in
    // the question and in the log.
    e->gradeCntrs()->setCurrentCell(0, 1);
    // The answers are queued before the press, because the question is asked while the click is
    // being handled. The first answer is no, and both units must still be there.
    prompts.responde({false});
    clica(e, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR")), 2);
    // Drops the question that was answered no, so the list compared below holds only the one of
    // the second press.
    prompts.limpa();
    prompts.responde({true});
    clica(e, QStringLiteral("cmdExcluir"));
    processa();
    EXPECT_EQ(prompts.textos(),
              QStringList{QStringLiteral(" Confirma exclusão, do tipo do container( ") + numeroCntr(QStringLiteral("MSCU"), 41) + QStringLiteral(" ) ? ")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER")), 2);   // the register row stays
    EXPECT_EQ(texto(e, QStringLiteral("txtQtd20")), QStringLiteral("1"));
    EXPECT_EQ(texto(e, QStringLiteral("txtQtd40")), QStringLiteral("7"));   // no 40-foot unit: the typed figure stays
    EXPECT_EQ(rotulo(e, QStringLiteral("lblCntr")), QStringLiteral("1"));
    // One row in all: the deletion answered with no left no trace in the log.
    EXPECT_EQ(logs(), (QList<QStringList>{{numeroCntr(QStringLiteral("MSCU"), 41), QStringLiteral("Schedule Descarga - Talvik"),
                                            QStringLiteral("Exclusao"), QStringLiteral("TESTE"), QStringLiteral("Schedule Desc")}}));
}

// Excluir removes drivers, units and header with one log row; a failure before the commit removes
// nothing and logs nothing.
// The quantity boxes and the tare box take every key (letters upper-cased, no refusal while typing);
// the save reads them as numbers: a text that is no number is refused with a message and nothing is
// written.
TEST_P(Schedules, TheQuantityAndTareBoxesTakeEveryKeyAndTheSaveReadsThemAsNumbers)
{
    const qint64 id = schedule();
    dados::CntrDescarga un;
    un.scheId = id;
    un.numero = numeroCntr(QStringLiteral("MSCU"), 51);
    un.tipoId = dry20;
    un.armId = msc;
    un.portId = porto;
    // One 20-foot unit is listed so that the save has a count, 1, to put over the text typed in
    // the 20-foot box.
    db().transaction([&] { dados::gravaCntrDescarga(db(), un, QStringLiteral("TESTE")); });
    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
    abreLista();
    frmZIRSchedule* e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    prompts.limpa();
    // Each case mixes a digit and a letter. The letter comes back in upper case, so "1a" shows as
    // "1A", and no message may appear while typing.
    const struct {
        const char* caixa;
        QString digitado, mostrado;
    } casos[] = {{"txtQtd20", QStringLiteral("1a"), QStringLiteral("1A")}, {"txtQtd40", QStringLiteral("x7"), QStringLiteral("X7")}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caixa);
        digita(e, QString::fromLatin1(c.caixa), c.digitado);
        processa();
        EXPECT_EQ(texto(e, QString::fromLatin1(c.caixa)), c.mostrado);
    }
    EXPECT_EQ(prompts.textos(), QStringList());
    // The stored quantities are read after the typing and before the save, to be compared with the
    // row after the refusal.
    const QVariantList antes{valor(QStringLiteral("SELECT SCHE_20QTD FROM SCHEDULE")), valor(QStringLiteral("SELECT SCHE_40QTD FROM SCHEDULE"))};
    // The 20-foot box is the count of the one unit again; the 40-foot box keeps what was typed.
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(texto(e, QStringLiteral("txtQtd20")), QStringLiteral("1"));
    // The message names only the 40-foot box. "1A" was replaced by the count 1 before the numbers
    // were read, while "X7" stayed, as there is no 40-foot unit to count.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe um número válido em Qtd. Cntr 40 !")});
    EXPECT_EQ((QVariantList{valor(QStringLiteral("SELECT SCHE_20QTD FROM SCHEDULE")), valor(QStringLiteral("SELECT SCHE_40QTD FROM SCHEDULE"))}),
              antes);
    // No log row may come from the refused save. The table was emptied after the unit was seeded,
    // so any row found would be from this press.
    EXPECT_EQ(logs(), QList<QStringList>());

    frmSheCntrDesc* u = abreCntr(e, QStringLiteral("cmdIncluir"));
    ASSERT_NE(u, nullptr);
    prompts.limpa();
    // The rest of the unit is valid, so the tare "2A" is the only thing the save can object to.
    digitaCntr(u, numeroCntr(QStringLiteral("MSCU"), 52), QStringLiteral("22G1"), QStringLiteral("MSC"), QStringLiteral("2a"));
    EXPECT_EQ(texto(u, QStringLiteral("txtTara")), QStringLiteral("2A"));
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(u, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe um número válido em Tara !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR")), 1);
    // The number is new, so a successful save would also have registered the container. The
    // refusal has to hold back both rows, the one on the schedule and the one in the register.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER WHERE CNTR_NUMERO = ?"), {numeroCntr(QStringLiteral("MSCU"), 52)}), 0);
}

// The number's register row fills the tare (whole, past the box's four typed characters) and the type;
// another number leaves nothing of it in the boxes, so its save asks for the type rather than writing
// the first unit's.
TEST_P(Schedules, ASecondNumberLeavesNothingOfTheFirstUnitsRegisterRow)
{
    schedule();
    const QString conhecido = numeroCntr(QStringLiteral("MSCU"), 61);
    const QString novo = numeroCntr(QStringLiteral("MSCU"), 62);
    // The 40-foot type and the tare with a decimal are values the test never types, so finding
    // them in the boxes proves that they came from the register.
    const qint64 cntr = container(conhecido, dry40, 2200.5);
    abreLista();
    frmZIRSchedule* e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    frmSheCntrDesc* u = abreCntr(e, QStringLiteral("cmdIncluir"));
    ASSERT_NE(u, nullptr);
    // The order matters: the known number fills the boxes first, and only then can the new number
    // show that they are emptied again.
    const struct {
        QString numero, tara, tipo;
    } passos[] = {{conhecido, QStringLiteral("2200.5"), QStringLiteral("42G1")}, {novo, QString(), QString()}};
    for (const auto& p : passos) {
        SCOPED_TRACE(p.numero.toStdString());
        digita(u, QStringLiteral("txtCntr"), p.numero);
        // The register is looked up when the focus leaves the number box, so typing the number
        // alone would not fill the tare and the type.
        foca(u, QStringLiteral("txtCodArm"));
        processa();
        EXPECT_EQ(texto(u, QStringLiteral("txtTara")), p.tara);
        EXPECT_EQ(texto(u, QStringLiteral("txtTpCntr")), p.tipo);
    }
    digita(u, QStringLiteral("txtCodArm"), QStringLiteral("MSC"));
    digita(u, QStringLiteral("txtPortoOrig"), QStringLiteral("SSZ"));
    foca(u, QStringLiteral("txtSolicServ"));
    processa();
    prompts.limpa();
    clica(u, QStringLiteral("cmdGravar"));
    processa();
    // Line and port are filled in and the number is valid, so the missing type is what stops the
    // save. Had 42G1 stayed in the box, the new unit would have been stored with the type of the
    // other.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor Digite o Tipo do Container !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR")), 0);

    // Going back to the known number fills type and tare again, while the line and port typed
    // before remain, so the same form can now be saved.
    digita(u, QStringLiteral("txtCntr"), conhecido);
    foca(u, QStringLiteral("txtSolicServ"));
    processa();
    prompts.limpa();
    clica(u, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR WHERE CNTR_ID = ?"), {cntr}), 1);
    // The tare box holds the register's own value at the save, so 2200.5 is written back whole and
    // not cut to the four characters the box lets a user type.
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT CNTR_TARA FROM CONTAINER WHERE CNTR_ID = ?"), {cntr}).toDouble(), 2200.5);
    EXPECT_EQ(valor(QStringLiteral("SELECT TYPE_ID FROM CONTAINER WHERE CNTR_ID = ?"), {cntr}).toLongLong(), dry40);
}

// Tries the same removal twice. First the log table is renamed away, so the removal fails when it
// comes to write its log row and every row must still be there; then the table is back, and the
// schedule, its unit and its drivers all go.
TEST_P(Schedules, RemovingAScheduleIsWholeOrNothing)
{
    const qint64 id = schedule();
    // Two drivers against one schedule and one unit: the removal has to take all the drivers of
    // the schedule and not just one.
    executa(QStringLiteral("INSERT INTO SCHEDULE_MOTO (SCHE_ID, MOTO_CPF, MOTO_NOME, PLACA) VALUES (?, '12345678909', 'JOSE', 'ABC1D23'), "
                           "(?, '98765432100', 'ANA', 'XYZ9A87')"),
            {id, id});
    dados::CntrDescarga u;
    u.scheId = id;
    u.numero = numeroCntr(QStringLiteral("MSCU"), 50);
    u.tipoId = dry20;
    u.armId = msc;
    u.portId = porto;
    db().transaction([&] { dados::gravaCntrDescarga(db(), u, QStringLiteral("TESTE")); });
    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
    abreLista();
    // The question is made of the ship's code, its name and the voyage: ANNA, MSC ANNA and V1.
    const QString pergunta = QStringLiteral(" Confirma exclusão, do Navio/Viagem ( ANNA MSC ANNA / V1 ) ? ");

    // The log row cannot be written: the deletions before it are rolled back.
    db().execRaw(QStringLiteral("ALTER TABLE LOGS_TALVIK RENAME TO LOGS_FORA"));
    prompts.responde({true});
    clica(lista, QStringLiteral("cmdExcluir"));
    processa();
    // The table gets its name back before the checks, since one of them counts its rows and the
    // second removal has to write to it.
    db().execRaw(QStringLiteral("ALTER TABLE LOGS_FORA RENAME TO LOGS_TALVIK"));
    // At least two messages: the question, and then something that tells of the failure, whose
    // wording is not checked.
    ASSERT_GE(prompts.textos().size(), 2);
    EXPECT_EQ(prompts.textos().first(), pergunta);
    for (const char* t : {"SCHEDULE", "SCHE_CNTR"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 1) << t;
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_MOTO")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);

    prompts.limpa();
    prompts.responde({true});
    clica(lista, QStringLiteral("cmdExcluir"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{pergunta});
    for (const char* t : {"SCHEDULE", "SCHE_CNTR", "SCHEDULE_MOTO"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 0) << t;
    EXPECT_EQ(logs(), (QList<QStringList>{{QStringLiteral("ANNA"), QStringLiteral("Shedule Descarga - Talvik"), QStringLiteral("Exclusao"),
                                            QStringLiteral("TESTE"), QStringLiteral("Schedule")}}));
    // The container stays in the register, because removing the schedule only takes the unit off
    // the list.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER")), 1);
}

// A unit or a schedule another workstation removed while the list showed it is removed again (nothing
// left to delete) and the removal is logged all the same.
TEST_P(Schedules, ARemovalOfWhatAnotherWorkstationRemovedIsStillLogged)
{
    const qint64 id = schedule();
    dados::CntrDescarga u;
    u.scheId = id;
    u.numero = numeroCntr(QStringLiteral("MSCU"), 60);
    u.tipoId = dry20;
    u.armId = msc;
    u.portId = porto;
    db().transaction([&] { dados::gravaCntrDescarga(db(), u, QStringLiteral("TESTE")); });
    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
    abreLista();
    frmZIRSchedule* e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    // The row is picked while the unit still exists. The form is not reloaded after the outside
    // deletion, so the press acts on what the grid still shows.
    e->gradeCntrs()->setCurrentCell(0, 1);
    executa(QStringLiteral("DELETE FROM SCHE_CNTR"));   // another workstation
    prompts.responde({true});
    clica(e, QStringLiteral("cmdExcluir"));
    processa();
    // The question is the only message: deleting no rows is not reported as an error.
    EXPECT_EQ(prompts.textos().size(), 1);
    EXPECT_EQ(logs(), (QList<QStringList>{{u.numero, QStringLiteral("Schedule Descarga - Talvik"), QStringLiteral("Exclusao"),
                                            QStringLiteral("TESTE"), QStringLiteral("Schedule Desc")}}));
    clica(e, QStringLiteral("cmdSair"));
    processa();

    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
    // The list is reloaded before the schedule is deleted behind its back. The other way round,
    // the row would be gone from the screen and there would be nothing to press Excluir on.
    lista->recarrega();
    executa(QStringLiteral("DELETE FROM SCHEDULE"));   // another workstation
    prompts.limpa();
    prompts.responde({true});
    clica(lista, QStringLiteral("cmdExcluir"));
    processa();
    EXPECT_EQ(prompts.textos().size(), 1);
    EXPECT_EQ(logs(), (QList<QStringList>{{QStringLiteral("ANNA"), QStringLiteral("Shedule Descarga - Talvik"), QStringLiteral("Exclusao"),
                                            QStringLiteral("TESTE"), QStringLiteral("Schedule")}}));
}

// The repeated-voyage test of both kinds of schedule: the typed voyage trimmed against the stored one
// without its trailing blanks (a stored voyage with leading blanks is another voyage).
TEST_P(Schedules, TheVoyageTestTrimsTheTypedVoyageAndOnlyTheStoredOnesTrailingBlanks)
{
    // The test for shipment schedules also takes a line and a booking, so a booking of the same
    // ship and line has to exist for the rows inserted below.
    const qint64 booking = insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, NAV_ID, VIAGEM, ARM_ID, TERM_ID, PORT_ID_DEST_OUT) "
                                                 "VALUES ('BKV', 2, ?, 'V1', ?, ?, ?) RETURNING BKG_ID"),
                                  {navio, msc, terminal, porto});
    // Traced: the typed " v1 " is trimmed and matches the stored "V1" whatever its case; the
    // stored "V1  " loses its end blanks and matches; the stored " V1" keeps its leading blank and
    // so differs from "V1".
    const struct {
        QString guardada, digitada;
        bool cadastrado;
    } casos[] = {
        {QStringLiteral("V1"), QStringLiteral(" v1 "), true},
        {QStringLiteral("V1  "), QStringLiteral("V1"), true},
        {QStringLiteral(" V1"), QStringLiteral("V1"), false},
        {QStringLiteral("V1"), QStringLiteral("V2"), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.guardada + QStringLiteral(" / ") + c.digitada).toStdString());
        // Both tables are emptied in each round, so a match can only be with the one voyage stored
        // for that case.
        executa(QStringLiteral("DELETE FROM SCHEDULE"));
        executa(QStringLiteral("DELETE FROM SCHEDULE_EXP"));
        schedule(c.guardada);
        executa(QStringLiteral("INSERT INTO SCHEDULE_EXP (NAV_ID, SCHE_EXP_VIAGEM, TERM_ID, ARM_ID, PORT_ID, BKG_ID, DEPOT_ID) VALUES (?, ?, ?, ?, ?, ?, 1)"),
                {navio, c.guardada, terminal, msc, porto, booking});
        EXPECT_EQ(dados::navioViagemCadastrado(db(), navio, c.digitada), c.cadastrado);
        // Ship, line and booking are the same in both calls and rows, so the voyage alone decides
        // the answer.
        EXPECT_EQ(dados::scheduleEmbarqueCadastrado(db(), navio, c.digitada, msc, booking), c.cadastrado);
    }
}

// The list: newest operation first; the voyage test warns on a repeated ship and voyage (trimmed).
TEST_P(Schedules, TheListPutsTheNewestOperationFirstAndARepeatedVoyageIsTold)
{
    // The schedules are created in the order V0, V9, V5, but their operations fall in January
    // 2023, January 2024 and June 2023. The expected order V9, V5, V0 is neither the order of
    // creation nor its reverse, so only a sort by operation date gives it.
    const qint64 velho = schedule(QStringLiteral("V0"));
    const qint64 novo = schedule(QStringLiteral("V9"));
    executa(QStringLiteral("UPDATE SCHEDULE SET SCHE_OPR_NAVIO = ? WHERE SCHE_ID = ?"), {QDateTime(QDate(2024, 1, 1), QTime(10, 0)), novo});
    executa(QStringLiteral("UPDATE SCHEDULE SET SCHE_OPR_NAVIO = ? WHERE SCHE_ID = ?"), {QDateTime(QDate(2023, 1, 1), QTime(10, 0)), velho});
    const qint64 medio = schedule(QStringLiteral("V5"));
    executa(QStringLiteral("UPDATE SCHEDULE SET SCHE_OPR_NAVIO = ? WHERE SCHE_ID = ?"), {QDateTime(QDate(2023, 6, 1), QTime(10, 0)), medio});
    abreLista();
    EXPECT_EQ(lista->celula(0).toLongLong(), novo);
    EXPECT_EQ(lista->modelo()->valor(1, 0).toLongLong(), medio);
    EXPECT_EQ(lista->modelo()->valor(2, 0).toLongLong(), velho);

    frmZIRSchedule* e = abreSchedule(QStringLiteral("cmdIncluir"));
    ASSERT_NE(e, nullptr);
    digita(e, QStringLiteral("txtCodNav"), QStringLiteral("ANNA"));
    digita(e, QStringLiteral("txtViagem"), QStringLiteral(" v5"));
    // Leaving the voyage box runs the test. The typed " v5" counts as the stored V5 once trimmed
    // and upper-cased.
    foca(e, QStringLiteral("txtCodArm"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{dados::kNavioViagemCadastrado});
    // An impossible hour is refused before anything is written.
    prompts.limpa();
    // V6 is not stored for this ship. The prompts were emptied just before, so the list compared
    // after the save also shows that V6 brought no warning.
    digita(e, QStringLiteral("txtViagem"), QStringLiteral("V6"));
    digita(e, QStringLiteral("txtCodArm"), QStringLiteral("MSC"));
    digita(e, QStringLiteral("txtTerminal"), QStringLiteral("BTP"));
    digita(e, QStringLiteral("txtPortoOrig"), QStringLiteral("SSZ"));
    // Reads as 25:61, where neither the hour nor the minutes are possible.
    digita(e, QStringLiteral("rozHora"), QStringLiteral("2561"));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Hora invalida !")});
    // The three schedules seeded at the start and no fourth.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE")), 3);
}

// The save refuses no repeated ship and voyage (the voyage box tells it in a new schedule): a second
// schedule of the pair is added, and a schedule altered to another's voyage is saved.
TEST_P(Schedules, TheSaveRefusesNoRepeatedShipAndVoyage)
{
    const qint64 primeiro = schedule(QStringLiteral("V1"));
    // The id is left unset, which makes the save below add a schedule; further down the same
    // struct is given an id, and the save alters that schedule.
    dados::ScheduleDescarga s;
    s.navId = navio;
    s.viagem = QStringLiteral(" v1 ");
    s.armId = msc;
    s.portId = porto;
    s.termId = terminal;
    s.operacao = QDateTime(QDate(2025, 3, 2), QTime(8, 0));
    qint64 segundo = 0;
    // The new id is taken from the result inside the transaction and kept outside it, for the last
    // check.
    EXPECT_NO_THROW(db().transaction([&] { segundo = dados::gravaScheduleDescarga(db(), s, QStringLiteral("ANNA"), QStringLiteral("B")).id; }));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE")), 2);
    s.id = schedule(QStringLiteral("V2"));
    s.viagem = QStringLiteral("V1");
    EXPECT_NO_THROW(db().transaction([&] { dados::gravaScheduleDescarga(db(), s, QStringLiteral("ANNA"), QStringLiteral("B")); }));
    // The three are the seeded V1, the one added as " v1 " and the former V2. The comparison trims
    // the column because a voyage is stored with its blanks.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE WHERE TRIM(SCHE_VIAGEM) = 'V1'")), 3);
    EXPECT_NE(primeiro, segundo);
}

// Imprimir: the discharge list with the company, ship, voyage, terminal and every expected unit.
TEST_P(Schedules, ThePrintListsEveryExpectedUnitWithShipAndVoyage)
{
    const qint64 id = schedule();
    QStringList numeros;
    for (int i = 1; i <= 3; ++i) {
        dados::CntrDescarga u;
        u.scheId = id;
        u.numero = numeroCntr(QStringLiteral("MSCU"), 60 + i);
        // The third unit is of 40 feet, so the print has to list units of both sizes.
        u.tipoId = i == 3 ? dry40 : dry20;
        u.armId = msc;
        u.portId = porto;
        db().transaction([&] { dados::gravaCntrDescarga(db(), u, QStringLiteral("TESTE")); });
        numeros << u.numero;
    }
    // The two names are stored in mixed case, and the print is expected to show them joined and in
    // upper case, as DEPOT SANTOS.
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_APELIDO = 'Depot', CONF_APELIDO_COMP = 'Santos'"));
    QTemporaryDir pasta;
    report::definePastaPrograma(pasta.path());
    report::CSTRELATORIO();
    report::GanchosRelatorio& g = report::ganchos();
    // The hooks are shared by the whole program and g is a reference to them, so this copy is what
    // allows them to be put back.
    const report::GanchosRelatorio antes = g;
    QList<QWidget*> janelas;
    // The report window is collected here in place of being shown. The hook refers to a local
    // list, so it must not stay installed after this test ends.
    g.apresenta = [&janelas](QWidget* j) { janelas.append(j); };
    // A null pointer is returned, so no progress window is made.
    g.progresso = [](QWidget*) { return std::unique_ptr<report::Progresso>(); };
    abreLista();
    frmZIRSchedule* e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    clica(e, QStringLiteral("cmdImprimir"));
    processa();
    // The hooks are restored ahead of the assertions: a failed ASSERT leaves the test at once and
    // would skip a restore placed after it.
    g = antes;
    // The program folder is reset too, as the temporary one is deleted when the test ends.
    report::definePastaPrograma({});
    EXPECT_EQ(prompts.textos(), QStringList());
    ASSERT_EQ(janelas.size(), 1);
    // The report gets the schedule's id as its parameter "Schedule", and has to find ship, voyage
    // and units from it.
    EXPECT_EQ(report::CSTRELATORIO().parametro(QStringLiteral("Schedule")), QVariant(id));
    auto* j = qobject_cast<report::JanelaRelatorio*>(janelas.at(0));
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Relação de Descarga"));
    const QString pdf = textoDaPrevia(*j);
    for (const QString& t : QStringList{QStringLiteral("DEPOT SANTOS"), QStringLiteral("MSC ANNA"), QStringLiteral("V1"),
                                        QStringLiteral("BRASIL TERMINAL")} + numeros)
        EXPECT_TRUE(pdf.contains(t)) << t.toStdString() << "\n" << pdf.toStdString();
    // The hook kept the windows, so the test has to delete them itself. The pointer j is not valid
    // after this.
    qDeleteAll(janelas);
}

// A database from before the schedules' lists, holding a ship and voyage twice (blanks aside) and a
// shipment schedule twice with its line and booking: the upgrade goes through, keeps every schedule and
// leaves the voyages as they were typed, blanks included.
TEST_P(Schedules, TheUpgradeKeepsRepeatedSchedulesAndTheVoyagesBlanks)
{
    QList<db::Migration> antes, todas = db::migracoesEmbutidas();
    // Splits off the migrations below version 48, so that the database can first be built as it
    // was and filled before the others run.
    for (const db::Migration& m : todas)
        if (m.versao < 48)
            antes.append(m);
    // A second database beside the fixture's. Its schema is built in two runs, with the old rows
    // inserted between them.
    auto velho = BancoDeTeste::cria(GetParam(), false);
    ASSERT_TRUE(velho);
    db::Connection& c = velho->conexao();
    db::aplicaMigracoes(c, antes);
    const qint64 nav = c.scalar(QStringLiteral("INSERT INTO NAVIOS (NAV_CODE, NAV_NOME) VALUES ('ANNA', 'MSC ANNA') RETURNING NAV_ID")).toLongLong();
    const qint64 term = c.scalar(QStringLiteral("INSERT INTO TERMINAIS (TERM_CODE, TERM_NOME) VALUES ('BTP', 'BTP') RETURNING TERM_ID")).toLongLong();
    const qint64 arm = c.scalar(QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME) VALUES ('MSC', 'MSC') RETURNING ARM_ID")).toLongLong();
    // "V1 " and "V1" differ only by an end blank, so they are the repeated voyage. " V2" adds a
    // leading blank, which must survive as well.
    for (const char* v : {"V1 ", "V1", " V2"}) {
        c.exec(QStringLiteral("INSERT INTO SCHEDULE (NAV_ID, SCHE_VIAGEM, TERM_ID) VALUES (?, ?, ?)"), {nav, QString::fromLatin1(v), term});
        // Ship, line and booking 7 are the same in each row, so the first two shipment schedules
        // repeat each other in all but the blank.
        c.exec(QStringLiteral("INSERT INTO SCHEDULE_EXP (NAV_ID, SCHE_EXP_VIAGEM, TERM_ID, ARM_ID, BKG_ID) VALUES (?, ?, ?, ?, 7)"),
               {nav, QString::fromLatin1(v), term, arm});
    }
    // The whole list is passed, with the versions already applied in it, so the test relies on the
    // runner passing over those.
    ASSERT_NO_THROW(db::aplicaMigracoes(c, todas));
    EXPECT_EQ(db::versaoDoBanco(c), todas.last().versao);
    for (const auto& [tabela, coluna] : {std::pair{"SCHEDULE", "SCHE_VIAGEM"}, std::pair{"SCHEDULE_EXP", "SCHE_EXP_VIAGEM"}}) {
        QStringList viagens;
        // Table and column names cannot be bound as parameters the way values are, so they are put
        // into the text of the statement.
        auto q = c.exec(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(coluna), QLatin1String(tabela)));
        while (q.next())
            viagens << QLatin1Char('[') + q.value(0).toString() + QLatin1Char(']');
        // The query sets no order, so the result is sorted before comparing. The brackets make the
        // blanks visible, and a blank sorts before both V and the closing bracket: "[ V2]", "[V1
        // ]", "[V1]".
        viagens.sort();
        EXPECT_EQ(viagens, (QStringList{"[ V2]", "[V1 ]", "[V1]"})) << tabela;
    }
}

// The bodies above are parameterised and run only once the suite is instantiated, which this line
// does for both engines.
QV_NOS_DOIS_BANCOS(Schedules);

}  // namespace
