// The reefer and genset screens driven as a user would: the machinery status with its question, the
// check list, the value and location boxes of each look-up, the genset list opening the fuelling entry.
#include "OficinaDeTeste.h"

#include "repair/frmRegCheckList.h"
#include "repair/frmRegDieselGenSet.h"
#include "repair/frmSolicServico.h"
#include "repair/frmTrocaStatusReefer.h"
#include "repair/frmVlrReefer.h"
#include "repair/frmZIRRegOleo.h"
#include "repair/dados/Reefer.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>
#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

// Fixture for the reefer and genset screens. The test data and helpers used below, such as arm,
// tipoReefer, entrada, prompts and principal, come from MundoOficina; this class adds just the
// container look-up that four of the screens share.
class TelaReefer : public MundoOficina {
protected:
    // Types the number into txtCntr and then moves the focus to the box named in proximo, because
    // leaving the number box is what sets off the look-up. proximo must therefore name another box
    // of the same form. The template accepts a concrete form as well as a plain QWidget, which the
    // table-driven test needs.
    template <class F>
    void procura(F* f, const QString& num, const char* proximo)
    {
        digita(f, QStringLiteral("txtCntr"), num);
        foca(f, QString::fromLatin1(proximo));
        processa();
    }
};

TEST_P(TelaReefer, TheFiveFormsOpenFromTheMenu)
{
    // Pairs of menu action and form name. The forms are asked for as plain QWidget, so one loop
    // serves five unrelated classes, and the trace names the form that failed to open.
    const char* itens[][2] = {{"mnuStMaq", "frmTrocaStatusReefer"}, {"mnuRegCheckList", "frmRegCheckList"}, {"mnuVlrReefer", "frmVlrReefer"},
                              {"mnuSolServ", "frmSolicServico"}, {"mnuAbastecimento", "frmRegDieselGenSet"}};
    for (const auto& i : itens) {
        SCOPED_TRACE(i[1]);
        EXPECT_NE(abre<QWidget>(i[0], i[1]), nullptr);
    }
}

// Walks one save of the machinery status from refusal to success: a container that is no reefer,
// three moments out of range, then a valid moment with the power supply accepted. The refusals run
// first on the same open form, so the last save also shows that they leave it usable.
TEST_P(TelaReefer, MachineryStatusAsksForThePowerSupplyBeforeSaving)
{
    // The power supply needs the whole chain: a service, an item with a price step (quantity 1,
    // value 40) and the service tied to the line. The next test leaves this chain out and gets the
    // missing-service message instead.
    const qint64 serv = servico(QStringLiteral("MCOPU"), QStringLiteral("M"));
    const qint64 it = BaseReparo::item(arm, serv);
    passo(arm, it, {.qtd = 1, .valor = 40});
    servicoDaLinha(arm, kCarga, serv, it);
    // ARM_ENERGIA 'T' makes the save ask about the power supply, and ARM_PTI is the amount that
    // ends up in CRUN_VLR_PTI, 80 here.
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_ENERGIA = 'T', ARM_PTI = 80 WHERE ARM_ID = ?"), {arm});
    const QString num = numero(QStringLiteral("RFRU123456"));
    const qint64 crun = visitaNoStatus(num, QStringLiteral("OK"), tipoReefer);
    // Created without tipoReefer, so it is a visit the screen can find but must not let the user
    // save.
    const qint64 dry = visitaNoStatus(numero(QStringLiteral("DRYU123456")), QStringLiteral("OK"));
    auto* f = abre<frmTrocaStatusReefer>("mnuStMaq", "frmTrocaStatusReefer");
    ASSERT_NE(f, nullptr);

    // The visit is found and kept, yet the save button stays disabled: the refusal concerns the
    // container's type, not a failed look-up. Looking up the reefer next shows that the button
    // comes back.
    procura(f, numero(QStringLiteral("DRYU123456")), "cboStaMaq");
    EXPECT_FALSE(f->cmdGravar->isEnabled());
    EXPECT_EQ(f->visitaGuardada(), dry);

    procura(f, num, "cboStaMaq");
    EXPECT_TRUE(f->cmdGravar->isEnabled());
    EXPECT_EQ(f->visitaGuardada(), crun);
    // Entry 3 is the one saved as 'PO'. In Qt setCurrentIndex does not emit activated, so a
    // handler on that signal does not run here; the next test emits it by hand.
    f->cboStaMaq->setCurrentIndex(3);
    struct Caso {
        const char* nome;
        QDate data;
        QString hora;
        QString mensagem;
    };
    // The moments are built from the database server's clock, because the upper limit is checked
    // against it and a workstation clock that differs would make the cases unreliable.
    const QDateTime agora = db().agoraServidor();
    // One case for each limit: text that is no time, a moment before the gate-in (07:59 on the day
    // of entrada), and midnight of the server's next day, which lies in the future whatever the
    // present hour is.
    for (const Caso& c : {Caso{"hora que nao e hora", agora.date(), QStringLiteral("25:99"), QStringLiteral("Data/Hora invalida !")},
                          Caso{"antes da entrada", entrada.date(), QStringLiteral("07:59"),
                               QStringLiteral("Data/Hora e maior que a Data/Hora da entrada do container !")},
                          Caso{"depois do minuto do servidor", agora.date().addDays(1), QStringLiteral("00:00"),
                               QStringLiteral("Data/Hora do PTI/OK e maior que a Data/Hora corrente !")}}) {
        SCOPED_TRACE(c.nome);
        prompts.limpa();
        f->dtpStatus->setDate(c.data);
        f->rozHora->setText(c.hora);
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        // Exactly one message means the moment is checked before the power supply question is
        // asked. The status column is still null after each refusal, so nothing was written.
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem});
        EXPECT_TRUE(coluna(QStringLiteral("CRUN_STATUS_MAQ"), crun).isNull());
    }
    prompts.limpa();
    f->dtpStatus->setDate(agora.date());
    // Cutting the seconds off gives the start of the server's current minute, which is not later
    // than now and so passes the upper limit.
    f->rozHora->setText(agora.toString(QStringLiteral("HH:mm")));
    f->txtLacreVent->setText(QStringLiteral("ab1"));
    // The answer has to be queued before the click, since the question comes up while the save is
    // running. One answer is enough for two texts, because the second is a notice and not a
    // question.
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Incluir POWER SUPLY? "), QStringLiteral("Estimativa Criada !")}));
    // What one accepted save leaves behind: status 'PO', the seal typed as "ab1" stored as "AB1",
    // the line's 80 as the PTI value, a single estimate item for the service, and an emptied
    // number box ready for the next container.
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS_MAQ"), crun).toString(), QStringLiteral("PO"));
    EXPECT_EQ(coluna(QStringLiteral("LACRE_VENT"), crun).toString(), QStringLiteral("AB1"));
    EXPECT_DOUBLE_EQ(coluna(QStringLiteral("CRUN_VLR_PTI"), crun).toDouble(), 80);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ? AND SERV_ID = ?"), {crun, serv}), 1);
    EXPECT_EQ(f->txtCntr->text(), QString());
}

// Choosing "PTI Ok" for a visit that already had one warns and still lets the save go; a line that
// charges power supply without the service saves the status and says the service is missing.
TEST_P(TelaReefer, APtiOkAgainWarnsAndALineWithoutThePowerSupplyServiceSaysSo)
{
    // The line charges power supply as in the test before, but no service is registered for it,
    // which leads the save into its other branch.
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_ENERGIA = 'T', ARM_PTI = 80 WHERE ARM_ID = ?"), {arm});
    const QString num = numero(QStringLiteral("RFRU123456"));
    const qint64 crun = visitaNoStatus(num, QStringLiteral("OK"), tipoReefer);
    // The earlier PTI is a row in STATUS, the visit's history; this row is what the warning
    // depends on.
    executa(QStringLiteral("INSERT INTO STATUS (CRUN_ID, STAT_STATUS) VALUES (?, 'PO')"), {crun});
    auto* f = abre<frmTrocaStatusReefer>("mnuStMaq", "frmTrocaStatusReefer");
    ASSERT_NE(f, nullptr);
    procura(f, num, "cboStaMaq");
    ASSERT_EQ(f->visitaGuardada(), crun);
    prompts.limpa();
    f->cboStaMaq->setCurrentIndex(3);
    // activated is the signal of a choice made by the user, and setCurrentIndex does not send it.
    // Without this line the warning would not come up.
    emit f->cboStaMaq->activated(3);
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container com PTI Ok !")});
    EXPECT_TRUE(f->cmdGravar->isEnabled());

    const QDateTime agora = db().agoraServidor();
    f->dtpStatus->setDate(agora.date());
    f->rozHora->setText(agora.toString(QStringLiteral("HH:mm")));
    prompts.limpa();
    // Answering yes is what makes the save look for the service. The status is stored all the
    // same, and the estimate gets no item.
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Incluir POWER SUPLY? "), QStringLiteral("Armador sem o cadastro do Serviço  !")}));
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS_MAQ"), crun).toString(), QStringLiteral("PO"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ?"), {crun}), 0);
}

TEST_P(TelaReefer, CheckListListsActiveItemsAndSavesTheTicks)
{
    // Keeps the generated ids in the order of the titles, so that itens[1] is DRENOS both in the
    // ticks stored below and in the list on the screen.
    QList<qint64> itens;
    for (const char* t : {"PORTAS", "DRENOS", "CABO"})
        itens << insere(QStringLiteral("INSERT INTO VISUAL_CHECK (TITULO, STATUS) VALUES (?, 0) RETURNING ID"), {QString::fromLatin1(t)});
    // STATUS 1 marks an item out of use. It is the fourth row of the table, and the list must
    // still show three.
    insere(QStringLiteral("INSERT INTO VISUAL_CHECK (TITULO, STATUS) VALUES ('DESATIVADO', 1) RETURNING ID"));
    const QString num = numero(QStringLiteral("RFRU123456"));
    const qint64 crun = visitaNoStatus(num, QStringLiteral("OK"), tipoReefer);
    // A tick stored beforehand, so the test can tell whether the form loads the ticks of the
    // visit: DRENOS must come up checked and the other two unchecked.
    executa(QStringLiteral("INSERT INTO VISUAL_CHECK_CRUN (CRUN_ID, VISUAL_CHECK, DATA_CADASTRO) VALUES (?, ?, ?)"), {crun, itens[1], entrada});
    visitaNoStatus(numero(QStringLiteral("DRYU123456")), QStringLiteral("OK"));
    auto* f = abre<frmRegCheckList>("mnuRegCheckList", "frmRegCheckList");
    ASSERT_NE(f, nullptr);
    procura(f, numero(QStringLiteral("DRYU123456")), "txtLacreMaq");
    EXPECT_FALSE(f->cmdGravar->isEnabled());

    procura(f, num, "txtLacreMaq");
    ASSERT_EQ(f->lstProcessos->count(), 3);
    const QStringList textos{QStringLiteral(" 001 |PORTAS"), QStringLiteral(" 002 |DRENOS"), QStringLiteral(" 003 |CABO")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f->lstProcessos->item(i)->text(), textos[i]);
        EXPECT_EQ(f->lstProcessos->item(i)->checkState() == Qt::Checked, i == 1);
    }
    // Turns all three ticks round. The save then has to remove a stored tick as well as add new
    // ones: the stored set goes from {itens[1]} to {itens[0], itens[2]}.
    f->lstProcessos->item(0)->setCheckState(Qt::Checked);
    f->lstProcessos->item(1)->setCheckState(Qt::Unchecked);
    f->lstProcessos->item(2)->setCheckState(Qt::Checked);
    // An hour with a letter is refused and the focus goes back to its box. The ticks are not set
    // again before the second save, so the refusal must leave them as they were.
    f->rozHora->setText(QStringLiteral("9x:30"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Hora Invalida !")});
    EXPECT_EQ(focado(), QStringLiteral("rozHora"));
    prompts.limpa();
    f->rozHora->setText(QStringLiteral("09:30"));
    // The temperature is kept as text, and the decimal comma comes back from the column just as it
    // was typed.
    f->txtTemp->setText(QStringLiteral("-18,5"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    QList<qint64> gravados = dados::itensMarcadosDaVisita(db(), crun);
    // Sorted because the test does not depend on the order in which the ticks are read; the ids
    // grow in insertion order, so the expected list is already sorted.
    std::sort(gravados.begin(), gravados.end());
    EXPECT_EQ(gravados, (QList<qint64>{itens[0], itens[2]}));
    EXPECT_EQ(coluna(QStringLiteral("TEMPERATURA"), crun).toString(), QStringLiteral("-18,5"));
    // One log line for the save that went through; the refused attempt before it added none.
    EXPECT_EQ(linhasDoLog().size(), 1);
}

TEST_P(TelaReefer, ALookUpOfAVisitWithoutValuesEmptiesTheBoxes)
{
    // Three visits, as the boxes can hold something stale in two ways: the value of the visit
    // shown before, tried with semValor, and the "0" left by a save, tried with outra.
    const QString comValor = numero(QStringLiteral("RFRU123456"));
    const QString semValor = numero(QStringLiteral("RFRU654321"));
    const QString outra = numero(QStringLiteral("RFRU777777"));
    const qint64 a = visitaNoStatus(comValor, QStringLiteral("OK"), tipoReefer);
    const qint64 b = visitaNoStatus(semValor, QStringLiteral("OK"), tipoReefer);
    const qint64 c = visitaNoStatus(outra, QStringLiteral("OK"), tipoReefer);
    // Only the first visit gets values. The columns of the other two stay null, which the screens
    // must show as empty boxes.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_VLR_REEFER = 1000, CRUN_REMOCAO = '3', CRUN_POSICAO = 'Z-1' WHERE CRUN_ID = ?"), {a});

    auto* v = abre<frmVlrReefer>("mnuVlrReefer", "frmVlrReefer");
    ASSERT_NE(v, nullptr);
    procura(v, comValor, "txtVlrReefer");
    EXPECT_EQ(v->txtVlrReefer->text(), QStringLiteral("1.000,00"));
    // A visit without a value shows the box empty: the value shown before is not saved on it.
    procura(v, semValor, "txtVlrReefer");
    EXPECT_EQ(v->txtVlrReefer->text(), QString());
    // Text that is no number stops the save with one message, and the column of the visit stays
    // null.
    v->txtVlrReefer->setText(QStringLiteral("12A"));
    clica(v, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor o valor do reefer com numeros !")});
    EXPECT_TRUE(coluna(QStringLiteral("CRUN_VLR_REEFER"), b).isNull());
    // The dot groups thousands and the comma starts the decimals, so "1.000,00" must be stored as
    // 1000 and not as 1.
    v->txtVlrReefer->setText(QStringLiteral("1.000,00"));
    clica(v, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_DOUBLE_EQ(coluna(QStringLiteral("CRUN_VLR_REEFER"), b).toDouble(), 1000);
    EXPECT_EQ(v->txtVlrReefer->text(), QStringLiteral("0"));
    // After a save the box shows "0"; a visit without a value empties it, and saving it untouched keeps
    // it null.
    procura(v, outra, "txtVlrReefer");
    EXPECT_EQ(v->txtVlrReefer->text(), QString());
    clica(v, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_TRUE(coluna(QStringLiteral("CRUN_VLR_REEFER"), c).isNull());

    // The recorded texts pile up across screens. The refusal of "12A" is still among them and
    // would break the check for no messages further down.
    prompts.limpa();
    auto* s = abre<frmSolicServico>("mnuSolServ", "frmSolicServico");
    ASSERT_NE(s, nullptr);
    procura(s, comValor, "txtQtdRemocao");
    EXPECT_EQ(s->txtQtdRemocao->text(), QStringLiteral("3"));
    EXPECT_EQ(s->txtPosicao->text(), QStringLiteral("Z-1"));
    // The visit has no date for this label, and the form says so in words where the other boxes
    // would be left empty.
    EXPECT_EQ(s->lblDtAtual->text(), QStringLiteral("Sem Data"));
    // A visit without a count or a location shows those boxes empty.
    procura(s, semValor, "txtQtdRemocao");
    EXPECT_EQ(s->txtQtdRemocao->text(), QString());
    EXPECT_EQ(s->txtPosicao->text(), QString());
    s->txtQtdRemocao->setText(QStringLiteral("5"));
    // The location is normalised on saving: letters go to upper case and the quotes are dropped,
    // so "a-12 'x'" is stored as "A-12 X".
    s->txtPosicao->setText(QStringLiteral("a-12 'x'"));
    clica(s, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(coluna(QStringLiteral("CRUN_POSICAO"), b).toString(), QStringLiteral("A-12 X"));
    EXPECT_EQ(coluna(QStringLiteral("CRUN_REMOCAO"), b).toString(), QStringLiteral("5"));
    // The visit shown earlier on this form keeps its location, so the save went to the visit
    // looked up last.
    EXPECT_EQ(coluna(QStringLiteral("CRUN_POSICAO"), a).toString(), QStringLiteral("Z-1"));
}

// The machinery status and the check list: a visit without a PTI or check-list moment shows the clock,
// not the hour of the visit shown before; a stored moment shown and saved as shown keeps its seconds.
TEST_P(TelaReefer, AVisitWithoutAMomentShowsTheClockAndAStoredOneKeepsItsSeconds)
{
    const QString comPti = numero(QStringLiteral("RFRU123456"));
    const QString semPti = numero(QStringLiteral("RFRU654321"));
    const qint64 a = visitaNoStatus(comPti, QStringLiteral("OK"), tipoReefer);
    visitaNoStatus(semPti, QStringLiteral("OK"), tipoReefer);
    // The 41 seconds are the point of this value: the box shows "03:17", and a save that rebuilt
    // the moment from that text would store 03:17:00.
    const QDateTime pti(entrada.date().addDays(1), QTime(3, 17, 41));
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DATA_PTI = ?, CRUN_DT_CHECK_LIST = ? WHERE CRUN_ID = ?"), {pti, pti, a});
    // The check list needs at least one active item, because the test ticks the first one before
    // saving.
    executa(QStringLiteral("INSERT INTO VISUAL_CHECK (TITULO, STATUS) VALUES ('TERMOGRAFO', 0)"));
    const QString hora = pti.toString(QStringLiteral("HH:mm"));
    // Accepts an hour less than 120 seconds from the clock. The box drops the seconds, so at
    // 10:15:59 a correct "10:15" is already 59 seconds behind, and the minute may turn before the
    // comparison.
    auto perto = [&](const QString& texto) {
        const QTime t = QTime::fromString(texto, QStringLiteral("HH:mm"));
        return t.isValid() && std::abs(t.secsTo(QTime::currentTime())) < 120;
    };

    auto* m = abre<frmTrocaStatusReefer>("mnuStMaq", "frmTrocaStatusReefer");
    ASSERT_NE(m, nullptr);
    // The visit with a stored moment goes first, so that its 03:17 is on the screen when the other
    // one is looked up and would be noticed if it stayed there.
    procura(m, comPti, "txtLacreMaq");
    EXPECT_EQ(m->rozHora->text(), hora);
    procura(m, semPti, "txtLacreMaq");
    EXPECT_TRUE(perto(m->rozHora->text())) << m->rozHora->text().toStdString();

    auto* k = abre<frmRegCheckList>("mnuRegCheckList", "frmRegCheckList");
    ASSERT_NE(k, nullptr);
    procura(k, comPti, "txtLacreMaq");
    EXPECT_EQ(k->rozHora->text(), hora);
    k->lstProcessos->item(0)->setCheckState(Qt::Checked);
    clica(k, QStringLiteral("cmdGravar"));
    processa();
    // Compared with its seconds: the form showed "03:17" and the save still wrote 03:17:41.
    EXPECT_EQ(db::Connection::dataHora(coluna(QStringLiteral("CRUN_DT_CHECK_LIST"), a)), pti);
    // Shows the stored hour once more after the save, so that the next look-up again starts from a
    // box holding the other visit's hour.
    procura(k, comPti, "txtLacreMaq");
    procura(k, semPti, "txtLacreMaq");
    EXPECT_TRUE(perto(k->rozHora->text())) << k->rozHora->text().toStdString();
}

// On each reefer screen a look-up that finds no visit forgets the one found before: a save then
// writes nothing to it.
TEST_P(TelaReefer, ALookUpThatFindsNothingForgetsTheVisitOnEveryReeferScreen)
{
    const QString num = numero(QStringLiteral("RFRU123456"));
    const qint64 crun = visitaNoStatus(num, QStringLiteral("OK"), tipoReefer);
    // A number for which no visit is created, so the look-up finds nothing.
    const QString semVisita = numero(QStringLiteral("NADU123456"));
    // One row for each screen: how to open it, which box takes the focus, and how to read the
    // visit it holds. guardada is a function because visitaGuardada belongs to the concrete forms
    // and not to QWidget, so each row casts to its own class.
    struct Caso {
        const char* menu;
        const char* form;
        const char* proximo;   // the box the focus goes to after the number
        std::function<qint64(QWidget*)> guardada;
    };
    const Caso casos[] = {
        {"mnuStMaq", "frmTrocaStatusReefer", "cboStaMaq", [](QWidget* w) { return qobject_cast<frmTrocaStatusReefer*>(w)->visitaGuardada(); }},
        {"mnuRegCheckList", "frmRegCheckList", "txtLacreMaq", [](QWidget* w) { return qobject_cast<frmRegCheckList*>(w)->visitaGuardada(); }},
        {"mnuVlrReefer", "frmVlrReefer", "txtVlrReefer", [](QWidget* w) { return qobject_cast<frmVlrReefer*>(w)->visitaGuardada(); }},
        {"mnuSolServ", "frmSolicServico", "txtQtdRemocao", [](QWidget* w) { return qobject_cast<frmSolicServico*>(w)->visitaGuardada(); }},
    };
    // A copy of the whole table in a fixed order. Comparing all columns later catches a stray
    // write to any field of any visit, without listing what each screen saves.
    const auto antes = linhas(QStringLiteral("SELECT * FROM CNTR_RUN ORDER BY CRUN_ID"));
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.form);
        auto* f = abre<QWidget>(k.menu, k.form);
        ASSERT_NE(f, nullptr);
        procura(f, num, k.proximo);
        EXPECT_EQ(k.guardada(f), crun);
        procura(f, semVisita, k.proximo);
        // Zero stands for no visit held. The look-up just before gave crun, so this shows that the
        // form let it go.
        EXPECT_EQ(k.guardada(f), 0);
        // Yes is queued for up to two questions, so that a save which wrongly went ahead would not
        // be held back by an unanswered one.
        prompts.responde({true, true});
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(linhas(QStringLiteral("SELECT * FROM CNTR_RUN ORDER BY CRUN_ID")), antes);
        EXPECT_TRUE(linhasDoLog().isEmpty());
        prompts.limpa();
    }
}

TEST_P(TelaReefer, GensetListOpensTheEntryWhoseSaveRefreshesIt)
{
    const qint64 gen = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TIPO) VALUES ('GENS', 'GENSET', 'G') RETURNING TYPE_ID"));
    const QString num = numero(QStringLiteral("GENU123456"));
    QList<qint64> visitas;
    // Three visits of the same genset, oldest first: two that have gone out ('T') and a last one
    // still open ('F').
    for (int i = 0; i < 3; ++i)
        visitas << visitaNoStatus(num, QStringLiteral("OK"), gen, 0, i < 2 ? QStringLiteral("T") : QStringLiteral("F"));
    // The price per litre behind the estimate value below: 2.5 litres at 5.5 make 13.75.
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_VL_DIESEL = 5.5"));
    auto* l = abre<frmRegDieselGenSet>("mnuAbastecimento", "frmRegDieselGenSet");
    ASSERT_NE(l, nullptr);
    digita(l, QStringLiteral("txtDado"), num);
    clica(l, QStringLiteral("cmdConsultar"));
    processa();
    ASSERT_EQ(l->msfTrack->rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        // The list runs from the newest visit to the oldest, so row 0 holds visitas[2] and row 2
        // holds visitas[0]. Column 4 reads "N/C" while a visit has no fuelling.
        EXPECT_EQ(l->msfTrack->item(i, 0)->text().toLongLong(), visitas[2 - i]);
        EXPECT_EQ(l->msfTrack->item(i, 4)->text(), QStringLiteral("N/C"));
    }
    duploClique(l->msfTrack, 1, 1);
    processa();
    // A QPointer because the save closes the entry: the pointer turns null by itself if the form
    // is deleted, where a plain one would dangle.
    QPointer<frmZIRRegOleo> e = qobject_cast<frmZIRRegOleo*>(principal->formularioAberto(QStringLiteral("frmZIRRegOleo")));
    ASSERT_FALSE(e.isNull());
    EXPECT_EQ(e->visita(), visitas[1]);
    e->rozDtAbast->setText(entrada.date().toString(QStringLiteral("dd/MM/yyyy")));
    e->txtNumOleo->setText(QStringLiteral("2,5"));
    // On a Brazilian workstation the list writes the litres in its own format.
    const QLocale antes;
    // The list is rewritten while the save runs, so the locale must be in place before the click.
    // It belongs to the whole process and is put back right after, so that later tests are not
    // affected.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    QLocale::setDefault(antes);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ABAST_OLEO FROM ABASTECIMENTO WHERE CRUN_ID = ?"), {visitas[1]}).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT I.ITES_VLR_TOT_GERAL FROM ITENS_ESTIMATIVA I INNER JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID "
                                          "WHERE I.CRUN_ID = ? AND S.SERV_CODE = 'JODCH'"),
                           {visitas[1]})
                         .toDouble(),
                     13.75);
    // The list took up the litres without a second click on cmdConsultar: row 1 is the visit just
    // fuelled, and its "N/C" has given way to the value.
    EXPECT_EQ(l->msfTrack->item(1, 4)->text(), QStringLiteral("2,5"));
    EXPECT_TRUE(principal->formularioAberto(QStringLiteral("frmZIRRegOleo")) == nullptr);
}

// The genset list: a visit gone out shows its gate-out activity on the gate-out colour and the
// container it went out coupled to; an open one shows neither.
TEST_P(TelaReefer, TheGensetListShowsTheGateOutAndTheCoupledContainer)
{
    const qint64 gen = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TIPO) VALUES ('GENS', 'GENSET', 'G') RETURNING TYPE_ID"));
    const QString num = numero(QStringLiteral("GENU123456"));
    const qint64 saiu = visitaNoStatus(num, QStringLiteral("OK"), gen, 0, QStringLiteral("T"));
    const qint64 aberta = visitaNoStatus(num, QStringLiteral("OK"), gen);
    const QString numReefer = numero(QStringLiteral("RFRU123456"));
    const qint64 reefer = visitaNoStatus(numReefer, QStringLiteral("OK"), tipoReefer, 0, QStringLiteral("T"));
    // The genset's own visit points to the container it left with: CRUN_ID_GENSET on the genset
    // row holds the reefer's visit id, and the list follows it to fill columns 6 and 7.
    executa(QStringLiteral("UPDATE CNTR_RUN SET ACTVY_ID_OUT = 11, DATA_OUT = ?, CRUN_ID_GENSET = ? WHERE CRUN_ID = ?"), {entrada.addDays(1), reefer, saiu});
    const QString atividade = valor(QStringLiteral("SELECT ACTVY_NOME FROM ATIVIDADES WHERE ACTVY_ID = 11")).toString().trimmed();
    // An empty name would let the comparison with the list pass on a blank cell.
    ASSERT_FALSE(atividade.isEmpty());
    const QString tipo = valor(QStringLiteral("SELECT TYPE_CODE FROM CNTR_TYPE WHERE TYPE_ID = ?"), {tipoReefer}).toString().trimmed();
    auto* l = abre<frmRegDieselGenSet>("mnuAbastecimento", "frmRegDieselGenSet");
    ASSERT_NE(l, nullptr);
    digita(l, QStringLiteral("txtDado"), num);
    clica(l, QStringLiteral("cmdConsultar"));
    processa();
    ASSERT_EQ(l->msfTrack->rowCount(), 2);
    // The open visit was created last and so comes first. It has no activity, no gate-out colour
    // and no coupled container, while row 1 has all three.
    EXPECT_EQ(l->msfTrack->item(0, 0)->text().toLongLong(), aberta);
    EXPECT_EQ(l->msfTrack->item(0, 5)->text(), QString());
    EXPECT_NE(l->msfTrack->item(0, 5)->background().color(), QColor(255, 224, 192));
    EXPECT_EQ(l->msfTrack->item(0, 6)->text(), QString());
    EXPECT_EQ(l->msfTrack->item(1, 0)->text().toLongLong(), saiu);
    EXPECT_EQ(l->msfTrack->item(1, 3)->text(), entrada.addDays(1).toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    EXPECT_EQ(l->msfTrack->item(1, 5)->text().trimmed(), atividade);
    EXPECT_EQ(l->msfTrack->item(1, 5)->background().color(), QColor(255, 224, 192));
    EXPECT_EQ(l->msfTrack->item(1, 6)->text(), numReefer);
    EXPECT_EQ(l->msfTrack->item(1, 7)->text(), tipo);
}

// The fuelling entry: a day before the gate-in is refused and emptied; the difference is the tank level
// against what is left plus the litres; a box that is no number refuses the save with nothing written;
// Excluir removes the row.
TEST_P(TelaReefer, TheFuellingEntryChecksItsDayAndNumbersAndDeletes)
{
    const qint64 gen = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TIPO) VALUES ('GENS', 'GENSET', 'G') RETURNING TYPE_ID"));
    const QString num = numero(QStringLiteral("GENU123456"));
    const qint64 crun = visitaNoStatus(num, QStringLiteral("OK"), gen);
    // The tank level from which the difference is worked out further down.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_OLEO = 100 WHERE CRUN_ID = ?"), {crun});
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_VL_DIESEL = 5.5"));
    auto* l = abre<frmRegDieselGenSet>("mnuAbastecimento", "frmRegDieselGenSet");
    ASSERT_NE(l, nullptr);
    digita(l, QStringLiteral("txtDado"), num);
    clica(l, QStringLiteral("cmdConsultar"));
    processa();
    ASSERT_EQ(l->msfTrack->rowCount(), 1);
    duploClique(l->msfTrack, 0, 1);
    processa();
    QPointer<frmZIRRegOleo> e = qobject_cast<frmZIRRegOleo*>(principal->formularioAberto(QStringLiteral("frmZIRRegOleo")));
    ASSERT_FALSE(e.isNull());
    ASSERT_EQ(e->visita(), crun);

    // The date box must have the focus first, because its check runs when the focus leaves it.
    foca(e, QStringLiteral("rozDtAbast"));
    e->rozDtAbast->setText(entrada.date().addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
    foca(e, QStringLiteral("txtNumOleo"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data e menor qua a Data da Entrada !")});
    // Checks just that the refused day is gone, without fixing what the emptied box reads.
    EXPECT_FALSE(e->rozDtAbast->text().contains(entrada.date().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"))));

    prompts.limpa();
    e->rozDtAbast->setText(entrada.date().toString(QStringLiteral("dd/MM/yyyy")));
    // With 20 left and 30 filled in, the tank should hold 50; against a level of 100 the
    // difference is 100 - (20 + 30) = 50. It is worked out when the focus leaves the litres box.
    e->txtOleoSobra->setText(QStringLiteral("20"));
    foca(e, QStringLiteral("txtNumOleo"));
    e->txtNumOleo->setText(QStringLiteral("30"));
    foca(e, QStringLiteral("txtOS"));
    processa();
    EXPECT_EQ(e->lblDifOleo->text(), QStringLiteral("50"));

    // A letter typed: the key's own refusal, then the box's words (the hour meter's have no " !").
    for (const auto& [caixa, aviso] : {std::pair{"txtHorimetro", "Somente numero"}, std::pair{"txtOS", "Somente numero !"}}) {
        SCOPED_TRACE(caixa);
        prompts.limpa();
        const QString nome = QString::fromLatin1(caixa);
        foca(e, nome);
        // A real key press, so that the refusal of the key itself is covered; setText would go
        // past it.
        tecla(e, nome, Qt::Key_A);
        processa();
        EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Campo numérico."), QString::fromUtf8(aviso)}));
        EXPECT_TRUE(e->findChild<QLineEdit*>(nome)->text().isEmpty());
    }

    // A pasted text that is no number stops the save with the box's words.
    prompts.limpa();
    // setText puts the letter in without a key press, as pasting does, so the check made by the
    // save is the one that has to stop it.
    e->txtHorimetro->setText(QStringLiteral("12x"));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Somente numero")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ABASTECIMENTO")), 0);
    EXPECT_TRUE(linhasDoLog().isEmpty());
    prompts.limpa();
    // Emptied so that the next message can come from txtOS alone.
    e->txtHorimetro->clear();
    e->txtOS->setText(QStringLiteral("7y"));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Somente numero !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ABASTECIMENTO")), 0);
    e->txtOS->clear();

    // The row is written straight to the database while the entry is already open on the visit, so
    // the deletion has to find it by the visit and not by what the form loaded.
    dados::gravaAbastecimento(db(), {crun, arm, entrada.date(), 1, 10, 30, 20, 50, 5.5}, num, QStringLiteral("EVA"), 50);
    prompts.limpa();
    prompts.responde({true});
    clica(e, QStringLiteral("cmdExc"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Confirma exclusão do Abastecimento ( ") + num + QStringLiteral(" ) ? ")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ABASTECIMENTO")), 0);
    EXPECT_TRUE(e->txtNumOleo->text().isEmpty());
}

// A fuelling deleted from the entry leaves it open on the visit, and the next save there adds the row
// again: the entry's own deletion is no change made elsewhere.
TEST_P(TelaReefer, AFuellingDeletedInTheEntryIsSavedAgainThere)
{
    const qint64 gen = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TIPO) VALUES ('GENS', 'GENSET', 'G') RETURNING TYPE_ID"));
    const QString num = numero(QStringLiteral("GENU123456"));
    const qint64 crun = visitaNoStatus(num, QStringLiteral("OK"), gen);
    // Stored before the entry is opened, so the form starts from an existing fuelling; the "30"
    // checked below shows that it was loaded.
    dados::gravaAbastecimento(db(), {crun, arm, entrada.date(), 1, 10, 30, 20, 50, 5.5}, num, QStringLiteral("EVA"), 50);
    auto* l = abre<frmRegDieselGenSet>("mnuAbastecimento", "frmRegDieselGenSet");
    ASSERT_NE(l, nullptr);
    digita(l, QStringLiteral("txtDado"), num);
    clica(l, QStringLiteral("cmdConsultar"));
    processa();
    duploClique(l->msfTrack, 0, 1);
    processa();
    QPointer<frmZIRRegOleo> e = qobject_cast<frmZIRRegOleo*>(principal->formularioAberto(QStringLiteral("frmZIRRegOleo")));
    ASSERT_FALSE(e.isNull());
    ASSERT_EQ(e->txtNumOleo->text(), QStringLiteral("30"));

    prompts.responde({true});
    clica(e, QStringLiteral("cmdExc"));
    processa();
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ABASTECIMENTO")), 0);
    // Deleting leaves the form open, unlike a save, and the rest of the test goes on using the
    // same form.
    ASSERT_FALSE(e.isNull());

    prompts.limpa();
    e->rozDtAbast->setText(entrada.date().toString(QStringLiteral("dd/MM/yyyy")));
    // Differs from the 30 deleted before, so the 40 found afterwards can come only from the new
    // row.
    e->txtNumOleo->setText(QStringLiteral("40"));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ABAST_OLEO FROM ABASTECIMENTO WHERE CRUN_ID = ?"), {crun}).toDouble(), 40.0);
    // The entry may be gone as an object or just no longer listed as open; either counts as
    // closed.
    EXPECT_TRUE(e.isNull() || principal->formularioAberto(QStringLiteral("frmZIRRegOleo")) == nullptr);
}

// The configured diesel price opens a visit without fuelling whole, also when it is wider than the
// box is typed into, and a save writes it as shown.
TEST_P(TelaReefer, TheConfiguredDieselPriceIsShownAndSavedWhole)
{
    const qint64 gen = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TIPO) VALUES ('GENS', 'GENSET', 'G') RETURNING TYPE_ID"));
    // 5.5 shows that the price is filled up to two decimals; 123.45 is the wide one, which must
    // appear and be saved without losing a digit.
    const struct {
        double preco;
        const char* mostrado;
    } casos[] = {{5.5, "5,50"}, {123.45, "123,45"}};
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mostrado);
        // The counter gives each case its own container, so the second one also opens on a visit
        // without fuelling and takes its price from the configuration.
        const QString num = numero(QStringLiteral("GENU12345") + QString::number(++n));
        const qint64 crun = visitaNoStatus(num, QStringLiteral("OK"), gen);
        executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_VL_DIESEL = ?"), {caso.preco});
        // Opens the entry without going through the list. The visit is handed over in
        // CrunSelecionado, which has to be set before the form is opened.
        repasse().CrunSelecionado = crun;
        QPointer<frmZIRRegOleo> e = qobject_cast<frmZIRRegOleo*>(principal->abreFormulario(QStringLiteral("frmZIRRegOleo")));
        ASSERT_FALSE(e.isNull());
        EXPECT_EQ(e->txtVlrDiesel->text(), QString::fromLatin1(caso.mostrado));
        e->rozDtAbast->setText(entrada.date().toString(QStringLiteral("dd/MM/yyyy")));
        e->txtNumOleo->setText(QStringLiteral("10"));
        clica(e, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ABAST_VL_DIESEL FROM ABASTECIMENTO WHERE CRUN_ID = ?"), {crun}).toDouble(), caso.preco);
        prompts.limpa();
    }
}

}  // namespace

// GoogleTest runs a TEST_P body only for the parameters of an instantiation, so the tests above
// depend on this line.
QV_NOS_DOIS_BANCOS(TelaReefer);
