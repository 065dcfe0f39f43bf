// The container renumbering (frmTransformacaoCntr) on the real form, on both engines.
#include "TelaContainers.h"

#include "containers/frmTransformacaoCntr.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace qv;
using namespace qv::test;

namespace {

// A null that still carries the int type, so a bound parameter reaches SQL as NULL and not as 0;
// the default for a visit column with no value.
const QVariant kNuloInt = QVariant(QMetaType::fromType<int>());

// Common ground for the renumbering tests. SetUp leaves the form open with the lookup rows in
// place but no container yet, so each test decides which numbers are registered, in the depot or
// gone. Widgets are reached by object name through tela; form is used for what only the class
// exposes.
class TransformacaoContainer : public TesteContainers {
protected:
    void SetUp() override
    {
        TesteContainers::SetUp();
        // A skip inside the base SetUp returns from that function only, so this one has to stop by
        // itself before it touches a database or form that is not there.
        if (IsSkipped())
            return;
        seco = tipo(QStringLiteral("20DC"), QStringLiteral("S"));
        reefer = tipo(QStringLiteral("40RH"), QStringLiteral("R"), 40);
        msc = armador(QStringLiteral("MSC"));
        outraLinha = armador(QStringLiteral("MAE"));
        depot = deposito(QStringLiteral("D1"));
        // Both numbers are given without their last digit and comDigito completes them, so they
        // pass the check-digit test in the number boxes.
        velho = comDigito(QStringLiteral("MSCU100000"));
        novo = comDigito(QStringLiteral("MSCU200000"));
        form = abre<frmTransformacaoCntr>();
    }

    // The old unit in the depot: a dry unit of another line on its register row, its open visit with
    // the gate-in data the renumbering carries.
    qint64 unidadeNoTerminal(const QVariant& transpIn = kNuloInt, const QVariant& motoId = kNuloInt)
    {
        // The unit row belongs to outraLinha while its visit below belongs to msc. With two
        // different lines, a test can tell from which of the two rows a value was copied.
        cntrVelho = insere(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA, CNTR_PAYLOAD, CNTR_MFR_DATE, CNTR_CSC, "
                                          "CNTR_REF, CNTR_NF_COMPRA, ARM_ID) VALUES (?, ?, 2200, 30480, '2016-07-01', 'CSC9', 'REF1', 'NF1', ?) "
                                          "RETURNING CNTR_ID"),
                           {velho, seco, outraLinha});
        // The visit is open ('F') and has no exit activity, which is what the form accepts as
        // being in the depot.
        const qint64 v = visita(velho, cntrVelho, QStringLiteral("F"), 1, kNuloInt, msc, depot);
        // The gate-in columns get distinctive values in a second step, so each one can be
        // recognised on the visit that the renumbering opens. Carrier and driver stay NULL unless
        // the caller passes them.
        executa(QStringLiteral("UPDATE CNTR_RUN SET PLACA_IN = 'ABC1234', MOTOR_IN = 'JOSE', CRUN_INTER_IN = 555, SOLIC_SERV_IN = 'S1', "
                               "CRUN_VL_IN = 80, TRANSP_ID_IN = ?, MOTO_ID_IN = ?, TERM_ID_IN = 25 WHERE CRUN_ID = ?"),
                {transpIn, motoId, v});
        return v;
    }

    // Filling the box is enough to run the form's lookup: tests read the prompts straight after
    // this call, with no button pressed. The last argument names the box that follows in the entry
    // order.
    void procuraVelho(const QString& n) { preenche(QStringLiteral("txtCntr"), n, QStringLiteral("txtCntrTransf")); }
    void procuraNovo(const QString& n) { preenche(QStringLiteral("txtCntrTransf"), n, QStringLiteral("txtTpCntr")); }
    QString rotulo(const QString& nome) { return acha<QLabel>(tela, nome)->text(); }
    // The server's clock cut to the whole minute, since the form takes the time as HH:mm: 14:07:53
    // becomes 14:07:00. The server's clock is used because the form compares the entry with it,
    // and the test machine may differ.
    QDateTime agoraServidor()
    {
        const QDateTime a = db().agoraServidor();
        return QDateTime(a.date(), QTime(a.time().hour(), a.time().minute()));
    }
    // Writes date and time straight into the boxes. Tests call it after the lookups and just
    // before the save, so the values set here are the ones saved.
    void data(const QDateTime& quando)
    {
        acha<QLineEdit>(tela, QStringLiteral("rozDTPTransf"))->setText(quando.toString(QStringLiteral("dd/MM/yyyy")));
        acha<QLineEdit>(tela, QStringLiteral("rozHora"))->setText(quando.toString(QStringLiteral("HH:mm")));
    }

    // Row ids and numbers valid for one test only. SetUp fills them, except cntrVelho, which stays
    // 0 until unidadeNoTerminal runs.
    qint64 seco = 0, reefer = 0, msc = 0, outraLinha = 0, depot = 0, cntrVelho = 0;
    QString velho, novo;
    frmTransformacaoCntr* form = nullptr;
};

// One form goes through all the refusals in turn. prompts.textos() accumulates, so it is emptied
// before each step to compare the exact list of messages.
TEST_P(TransformacaoContainer, TheOldNumberMustBeInTheDepot)
{
    auto* gravar = acha<QPushButton>(tela, QStringLiteral("cmdGravar"));
    const QString nunca = comDigito(QStringLiteral("TRLU000001"));
    procuraVelho(nunca);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não cadastrado !")});
    EXPECT_FALSE(gravar->isEnabled());
    // An unregistered number stays in the box, unlike the departed unit below, whose number is
    // wiped.
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), nunca);

    const QString saiu = comDigito(QStringLiteral("TRLU000002"));
    // A closed visit ('T') with exit activity 12; the message quotes the name of that activity.
    visita(saiu, unidade(saiu, seco), QStringLiteral("T"), 1, 12);
    prompts.limpa();
    procuraVelho(saiu);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Conteiner saiu por (EMBARQUE VAZIOS).\r\nPara realizar a alteração do número do "
                                                           "Container é necessário fazer devolução ao Estoque")});
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
    prompts.limpa();
    procuraVelho(QStringLiteral("   "));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Número errado !")});
    prompts.limpa();
    // Under ISO 6346, MSCU100000 sums to 392 for the letters plus 16 for the digit 1, 408 in all,
    // and 408 mod 11 is 1. The closing 0 is therefore wrong, while velho ends in 1.
    procuraVelho(QStringLiteral("MSCU1000000"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Digito errado !")});

    const qint64 v = unidadeNoTerminal();
    prompts.limpa();
    // Typed in lower case against a row stored in capitals, so the lookup must not depend on case.
    // The message reads like a refusal but is the accepted outcome: the save button becomes
    // enabled.
    procuraVelho(velho.toLower());
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Conteiner já esta no Terminal !")});
    EXPECT_TRUE(gravar->isEnabled());
    // The form keeps the CRUN_ID of the open visit it found; that is the visit the save will
    // close.
    EXPECT_EQ(form->visitaLembrada(), v);
    // The line shown is the visit's (MSC), although the unit row says MAE.
    EXPECT_EQ(rotulo(QStringLiteral("lblArmador")), QStringLiteral("MSC - ARMADOR MSC"));
    EXPECT_EQ(rotulo(QStringLiteral("lblDeposito")), QStringLiteral("D1 - DEPOSITO D1"));
    EXPECT_EQ(rotulo(QStringLiteral("lblTipoCntr")), QStringLiteral("20DC - NOME 20DC"));
    // The type box starts with the old unit's type, and the user may overwrite it before saving.
    EXPECT_EQ(texto(QStringLiteral("txtTpCntr")), QStringLiteral("20DC"));
    EXPECT_EQ(texto(QStringLiteral("rozDTPTransf")), db().agoraServidor().toString(QStringLiteral("dd/MM/yyyy")));

    // The new number: not the old one, not a unit in the depot.
    prompts.limpa();
    procuraNovo(velho);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Conteiner não pode ser alterado pra ele mesmo !")});
    EXPECT_EQ(texto(QStringLiteral("txtCntrTransf")), QString());
    // A refused new number also takes back the permission to save that the old number had given.
    EXPECT_FALSE(gravar->isEnabled());
    const QString ocupado = comDigito(QStringLiteral("MSCU300000"));
    visita(ocupado, unidade(ocupado, seco), QStringLiteral("F"), 1);
    prompts.limpa();
    procuraNovo(ocupado);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Transformação interrompida: esse Conteiner ja esta no Terminal !")});
    EXPECT_EQ(texto(QStringLiteral("txtCntrTransf")), QString());
    prompts.limpa();
    procuraNovo(novo);
    // A new number that is not registered passes without a message, whereas the old-number box
    // refuses one.
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(gravar->isEnabled());
}

// A full save, checked table by table: the unit row, the closed visit, the opened visit, its
// statuses and the log. The queries read columns by position, so a change to a SELECT list must
// shift the indexes below it.
TEST_P(TransformacaoContainer, TheOldVisitIsClosedAndTheNewNumberOpensOneWithItsGateInData)
{
    const qint64 transp = insere(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_CODE, TRANSP_NOME) VALUES ('T1', 'T1') RETURNING TRANSP_ID"));
    const qint64 v = unidadeNoTerminal(transp);
    procuraVelho(velho);
    procuraNovo(novo);
    // The name is changed after the form was opened, so the combo text expected below also shows
    // that the name is read when the code is entered, and trimmed.
    executa(QStringLiteral("UPDATE CNTR_TYPE SET TYPE_NOME = ' reefer 40 ' WHERE TYPE_ID = ?"), {reefer});
    preenche(QStringLiteral("txtTpCntr"), QStringLiteral("40RH"), QStringLiteral("rozDTPTransf"));
    EXPECT_EQ(acha<QComboBox>(tela, QStringLiteral("cboTpCntr"))->currentText(), QStringLiteral("REEFER 40"));  // its name, in capitals
    // A fixed past minute, far from the server's clock, so a date taken from the clock instead of
    // the boxes would show up.
    const QDateTime quando(QDate(2025, 5, 20), QTime(11, 45));
    data(quando);
    // Outer spaces, lower case and an apostrophe in one text: it is stored as ERRO DDIGITACAO on
    // both visits.
    digita(tela, QStringLiteral("txtObs"), QStringLiteral(" erro d'digitacao "));
    prompts.limpa();
    // The answer is queued before the click because the confirmation opens while the click is
    // being handled. Only the question takes an answer; the success message needs none.
    prompts.responde({true});
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral(" Confirma Transformação ? "), QStringLiteral("Transformação realizada com sucesso !")}));

    auto u = db().exec(QStringLiteral("SELECT CNTR_ID, ARM_ID, CNTR_TARA, CNTR_PAYLOAD, CNTR_MFR_DATE, CNTR_CSC, CNTR_REF, CNTR_NF_COMPRA, "
                                      "TYPE_ID, CNTR_TAM, CNTR_TYPE, MATER_ID, CNTR_NF_DTEMISSAO FROM CONTAINER WHERE CNTR_NUMERO = ?"),
                       {novo});
    ASSERT_TRUE(u.next());
    const qint64 cntrNovo = u.value(0).toLongLong();
    EXPECT_EQ(u.value(1).toLongLong(), msc);   // the old visit's line, not the old unit's
    EXPECT_EQ(u.value(2).toDouble(), 2200);
    EXPECT_EQ(u.value(3).toDouble(), 30480);
    EXPECT_EQ(db::Connection::data(u.value(4)), QDate(2016, 7, 1));
    EXPECT_EQ(u.value(5).toString(), QStringLiteral("CSC9"));
    EXPECT_EQ(u.value(6).toString(), QStringLiteral("REF1"));
    EXPECT_EQ(u.value(7).toString(), QStringLiteral("NF1"));
    // Type, size and kind follow the type chosen on the screen (40RH), not the old unit's 20DC,
    // while tare, payload and the rest are copied.
    EXPECT_EQ(u.value(8).toLongLong(), reefer);
    EXPECT_EQ(u.value(9).toString(), QStringLiteral("40"));
    EXPECT_EQ(u.value(10).toString(), QStringLiteral("REF"));
    EXPECT_EQ(u.value(11).toInt(), 2);
    EXPECT_TRUE(u.value(12).isNull());
    u.finish();

    auto o = db().exec(QStringLiteral("SELECT CRUN_COMPLETED, ACTVY_ID_OUT, DATA_OUT, OBS_OUT, PLACA_OUT, MOTOR_OUT, TRANSP_ID_OUT, "
                                      "CRUN_NUMERO_TRANSF, DATA_OUT_ATUA FROM CNTR_RUN WHERE CRUN_ID = ?"),
                       {v});
    ASSERT_TRUE(o.next());
    EXPECT_EQ(o.value(0).toString(), QStringLiteral("T"));
    // The renumbering has its own pair of activities: 20 closes the old visit and 8 opens the new
    // one.
    EXPECT_EQ(o.value(1).toInt(), 20);
    EXPECT_EQ(db::Connection::dataHora(o.value(2)), quando);
    EXPECT_EQ(o.value(3).toString(), QStringLiteral("ERRO DDIGITACAO"));
    // Plate and driver from the gate-in are not repeated on the exit side; only the carrier is. A
    // NULL also reads as an empty string here, so either passes.
    EXPECT_EQ(o.value(4).toString(), QString());
    EXPECT_EQ(o.value(5).toString(), QString());
    EXPECT_EQ(o.value(6).toLongLong(), transp);
    EXPECT_EQ(o.value(7).toString(), novo);
    EXPECT_TRUE(o.value(8).isNull());
    o.finish();

    auto n = db().exec(QStringLiteral("SELECT CRUN_ID, CRUN_STATUS, CARG_ID, CRUN_HDAMAGE, CRUN_STATUS_MAQ, DATA_IN, CRUN_COMPLETED, ACTVY_ID_IN, "
                                      "CNTR_ID, OBS_IN, CRUN_NUMERO_TRANSF, ARM_ID, ARM_ID_OUT, DEPOT_ID, TERM_ID_IN, PLACA_IN, MOTOR_IN, "
                                      "MOTO_ID_IN, CRUN_INTER_IN, SOLIC_SERV_IN, CRUN_VL_IN, TRANSP_ID_IN, TRANSP_ID_OUT, DATA_IN_ATUA "
                                      "FROM CNTR_RUN WHERE CRUN_NUMERO = ?"),
                       {novo});
    ASSERT_TRUE(n.next());
    const qint64 nova = n.value(0).toLongLong();
    EXPECT_EQ(n.value(1).toString(), QStringLiteral("WS"));
    EXPECT_EQ(n.value(2).toInt(), 1);
    EXPECT_EQ(n.value(3).toInt(), 0);
    EXPECT_EQ(n.value(4).toString(), QStringLiteral("SP"));
    EXPECT_EQ(db::Connection::dataHora(n.value(5)), quando);
    EXPECT_EQ(n.value(6).toString(), QStringLiteral("F"));
    EXPECT_EQ(n.value(7).toInt(), 8);
    EXPECT_EQ(n.value(8).toLongLong(), cntrNovo);
    EXPECT_EQ(n.value(9).toString(), QStringLiteral("ERRO DDIGITACAO"));
    // The two visits point at each other: the old one holds the new number in CRUN_NUMERO_TRANSF
    // and the new one holds the old number.
    EXPECT_EQ(n.value(10).toString(), velho);
    EXPECT_EQ(n.value(11).toLongLong(), msc);
    EXPECT_EQ(n.value(12).toLongLong(), msc);
    EXPECT_EQ(n.value(13).toLongLong(), depot);
    EXPECT_EQ(n.value(14).toInt(), 25);
    EXPECT_EQ(n.value(15).toString(), QStringLiteral("ABC1234"));
    EXPECT_EQ(n.value(16).toString(), QStringLiteral("JOSE"));
    EXPECT_TRUE(n.value(17).isNull());   // no driver on the old visit: none on the new one
    EXPECT_EQ(n.value(18).toInt(), 555);
    EXPECT_EQ(n.value(19).toString(), QStringLiteral("S1"));
    EXPECT_EQ(n.value(20).toDouble(), 80);
    EXPECT_EQ(n.value(21).toLongLong(), transp);
    EXPECT_EQ(n.value(22).toLongLong(), transp);
    EXPECT_FALSE(n.value(23).isNull());
    // Exactly one visit exists for the new number.
    EXPECT_FALSE(n.next());
    n.finish();

    // The reefer type gives two status rows, SP and WS; a dry unit gets one, as the next test
    // counts. Sorting by status fixes which comes first.
    auto s = db().exec(QStringLiteral("SELECT STAT_STATUS, STAT_DATA FROM STATUS WHERE CRUN_ID = ? ORDER BY STAT_STATUS"), {nova});
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.value(0).toString(), QStringLiteral("SP"));
    EXPECT_EQ(db::Connection::data(s.value(1)), quando.date());
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.value(0).toString(), QStringLiteral("WS"));
    s.finish();
    // The renumbering leaves no row in INTEGRACAO.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO")), 0);
    // Two entries in order of writing, the unit's first and the renumbering's second, both filed
    // under the old number.
    auto l = db().exec(QStringLiteral("SELECT LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_PROG FROM LOGS_TALVIK ORDER BY LOGS_ID"));
    ASSERT_TRUE(l.next());
    EXPECT_EQ((QStringList{l.value(0).toString(), l.value(1).toString(), l.value(2).toString(), l.value(3).toString()}),
              (QStringList{velho, QStringLiteral("Container - Talvik"), QStringLiteral("Inclusao"), QStringLiteral("Transformacao Cntr")}));
    ASSERT_TRUE(l.next());
    EXPECT_EQ((QStringList{l.value(0).toString(), l.value(1).toString(), l.value(2).toString(), l.value(3).toString()}),
              (QStringList{velho, QStringLiteral("Transformacao Cntr-Talvik"), QStringLiteral("Inclusao"), QStringLiteral("Transformacao Cntr")}));
    l.finish();
    // Cleared for the next one; the type stays.
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
    EXPECT_EQ(texto(QStringLiteral("txtCntrTransf")), QString());
    EXPECT_EQ(rotulo(QStringLiteral("lblArmador")), QString());
    EXPECT_EQ(texto(QStringLiteral("txtTpCntr")), QStringLiteral("40RH"));
}

// The new number has been here before: it has a unit row and a visit that ended. Only an open
// visit blocks a number, so the renumbering goes ahead and must reuse the row instead of adding a
// second.
TEST_P(TransformacaoContainer, AnExistingUnitRowIsUpdatedAndItsClosedVisitsKept)
{
    unidadeNoTerminal();
    const qint64 existente = unidade(novo, reefer, 13);
    const qint64 antiga = visita(novo, existente, QStringLiteral("T"), 1, 12);
    procuraVelho(velho);
    procuraNovo(novo);
    data(agoraServidor());
    prompts.responde({true});
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos().last(), QStringLiteral("Transformação realizada com sucesso !"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER WHERE CNTR_NUMERO = ?"), {novo}), 1);
    // The row began as a reefer and ends as CON, since the type box still holds the old unit's
    // 20DC. MATER_ID keeps its 13, where a newly created reefer row got 2.
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_TYPE FROM CONTAINER WHERE CNTR_ID = ?"), {existente}).toString(), QStringLiteral("CON"));
    EXPECT_EQ(valor(QStringLiteral("SELECT MATER_ID FROM CONTAINER WHERE CNTR_ID = ?"), {existente}).toInt(), 13);
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_ID = ?"), {antiga}).toString(), QStringLiteral("T"));
    // One closed visit kept plus one opened by the save.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {novo}), 2);
    const qint64 nova = valor(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F'"), {novo}).toLongLong();
    EXPECT_TRUE(valor(QStringLiteral("SELECT TRANSP_ID_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {nova}).isNull());  // no carrier 1
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM STATUS WHERE CRUN_ID = ?"), {nova}), 1);
    auto q = db().exec(QStringLiteral("SELECT LOGS_ATIVIDADE FROM LOGS_TALVIK ORDER BY LOGS_ID LIMIT 1"));
    ASSERT_TRUE(q.next());
    // The unit's log entry says Alteracao for an updated row, where a created one says Inclusao.
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Alteracao"));
}

TEST_P(TransformacaoContainer, TheBoxesTakeAnyLengthAndF4PastesNowhere)
{
    // A fresh QLineEdit supplies the default limit, so the test does not depend on Qt's number.
    for (const char* caixa : {"txtCntr", "txtCntrTransf", "txtObs"})
        EXPECT_EQ(acha<QLineEdit>(tela, QString::fromLatin1(caixa))->maxLength(), QLineEdit().maxLength()) << caixa;
    // The clipboard holds a valid number, so a paste triggered by F4 would be visible in the box.
    QApplication::clipboard()->setText(velho);
    tecla(tela, QStringLiteral("txtObs"), Qt::Key_F4);
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
}

TEST_P(TransformacaoContainer, AnOldVisitWithoutACarrierGivesTheNewOneCarrierOneInAndOut)
{
    // The id is given explicitly because the fallback is the carrier with id 1. The unit is then
    // created without a carrier, and without this row the new visit's carrier would stay NULL, as
    // in the test of the existing unit.
    executa(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (1, 'T1', 'PADRAO')"));
    unidadeNoTerminal();
    procuraVelho(velho);
    procuraNovo(novo);
    data(agoraServidor());
    prompts.responde({true});
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos().last(), QStringLiteral("Transformação realizada com sucesso !"));
    auto q = db().exec(QStringLiteral("SELECT TRANSP_ID_IN, TRANSP_ID_OUT FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F'"), {novo});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toInt(), 1);
}

// The save checks again what the screen checked: nothing is written when another workstation closed the
// old visit, or brought the new number into the depot, after the screen looked.
TEST_P(TransformacaoContainer, TheChecksAreRepeatedInsideTheSave)
{
    const qint64 v = unidadeNoTerminal();
    // A separate connection plays the other workstation, so its change reaches the form only
    // through the database.
    auto outra = banco().outraConexao();
    // antes makes the competing change and depois undoes it, so the next case starts again with
    // the old visit open and the new number free.
    struct Caso {
        const char* nome;
        std::function<void()> antes, depois;
        QString mensagem;
    };
    const Caso casos[] = {
        {"visita velha fechada",
         [&] { outra->exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 12 WHERE CRUN_ID = ?"), {v}); },
         [&] { executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'F', ACTVY_ID_OUT = NULL WHERE CRUN_ID = ?"), {v}); },
         QStringLiteral("ERRO na Transformação: Container a ser Transformado não encontrado !")},
        {"numero novo no terminal",
         [&] { outra->exec(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED) VALUES (?, 'F')"), {novo}); },
         [&] { executa(QStringLiteral("DELETE FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {novo}); },
         QStringLiteral("Transformação interrompida: esse Conteiner ja esta no Terminal !")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        procuraVelho(velho);
        procuraNovo(novo);
        data(agoraServidor());
        // Must come after both lookups. Made earlier, the change would be caught by the screen's
        // own checks and the save would never be reached.
        c.antes();
        prompts.limpa();
        prompts.responde({true});
        clica(tela, QStringLiteral("cmdGravar"));
        // Entry 0 is the confirmation question, entry 1 the refusal. value() gives an empty string
        // if there is no second prompt, so the comparison fails without an out-of-range access.
        EXPECT_EQ(prompts.textos().value(1), c.mensagem);
        // No unit row, log entry or status may remain from the refused save. Visits are not
        // counted, because the second case inserts one itself.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER WHERE CNTR_NUMERO = ?"), {novo}), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM STATUS")), 0);
        c.depois();
    }
    // A change dated after the server's minute is refused before anything is asked.
    procuraVelho(velho);
    procuraNovo(novo);
    // Two minutes are added because the base was cut to the minute: at 14:07:53 this gives 14:09,
    // still ahead of the clock. One minute would give 14:08, which the clock could reach before
    // the click.
    data(agoraServidor().addSecs(120));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    // The list holds the refusal alone, so the confirmation question was not shown, and the old
    // visit is still open below.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data/Hora da Entrada e maior que a Data/Hora corrente !")});
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_ID = ?"), {v}).toString(), QStringLiteral("F"));
}

// Parameterised tests run only once instantiated; this line runs every test above on each of the
// two engines.
QV_NOS_DOIS_BANCOS(TransformacaoContainer);

}  // namespace
