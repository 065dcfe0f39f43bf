// The road-transfer release (frmLibVzTransf) on the real form and both engines: the container look-up
// (new release, correction, refusals), the transfer document, the truck's "TRA" pre-registration and
// the picker, the save in one transaction with the receipt read back from its PDF, and the menu.
#include "TelaLiberacaoTransferencia.h"

#include "gate/FormulariosPortaria.h"
#include "gate/frmRelTruckLibTransf.h"
#include "registers/GradeLista.h"
#include "shell/Formularios.h"
#include "shell/frmPrincipal.h"

#include <QCheckBox>
#include <QSqlRecord>

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

class LiberacaoTransferencia : public TesteLiberacaoTransferencia {
protected:
    frmRelTruckLibTransf* picker()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<frmRelTruckLibTransf*>(w))
                return p;
        return nullptr;
    }
    // The visit's gate-out columns, keyed by name.
    QVariantMap visita(qint64 crunId)
    {
        auto q = db().exec(QStringLiteral("SELECT CRUN_COMPLETED, ACTVY_ID_OUT, TERM_ID_OUT, TRANSP_ID_OUT, PORT_ID_DESC_OUT, PLACA_OUT, "
                                          "MOTO_ID_OUT, MOTOR_OUT, LACRE_VENT, LACRE_PORTA, LACRE_MAQUINA, OBS_OUT, CRUN_DOC_OUT, "
                                          "SOLIC_SERV_OUT, CRUN_HANDLING_OUT, BKG_ID, PRECAD_ID_OUT, AG_ID_OUT, CRUN_INTER_OUT, "
                                          "ARM_ID_OUT, CRUN_VL_OUT, DATA_OUT_ATUA, DATA_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"),
                           {crunId});
        QVariantMap m;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                m.insert(q.record().fieldName(i).toUpper(), q.value(i));
        return m;
    }
    QString linhaDoBooking(qint64 bkgId)
    {
        auto q = db().exec(QStringLiteral("SELECT BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkgId});
        return q.next() ? q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() : QString();
    }
    QString estadoAgendamento(qint64 agId)
    {
        auto q = db().exec(QStringLiteral("SELECT AG_SALDO, AG_STATUS FROM AGENDAMENTO_EXP WHERE AG_ID = ?"), {agId});
        return q.next() ? q.value(0).toString() + QLatin1Char('|') + q.value(1).toString().trimmed() : QString();
    }
};

// The main road: a unit standing in the depot, a truck with its "TRA" pre-registration (document,
// carrier, driver, destination and terminal from it) and its export appointment on its last truck. The
// save closes the visit with activity 14 and the release's columns, takes the unit off the document's
// line, closes the pre-registration and the appointment, stamps, queues "STR", logs, and prints the
// second gate-out layout after the commit, whatever the print mode.
TEST_P(LiberacaoTransferencia, AReleaseWithItsPreRegistrationClosesEverythingAndPrintsTheSecondLayout)
{
    const qint64 crun = noDeposito();
    const qint64 bkg = documento(QStringLiteral("BKG-T1"));
    const qint64 ag = agendamento(1);
    const qint64 precad = preCadastroTra({.bkgId = bkg, .agId = ag});
    executa(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, CRUN_ID, INST_TEXTO, INST_ATIVO, INST_COMPLETED) "
                           "SELECT CNTR_ID, CRUN_ID, 'LAVAR', 'F', NULL FROM CNTR_RUN WHERE CRUN_ID = ?"),
            {crun});
    abre<frmLibVzTransf>();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Liberação para Transferencia entre Terminais"));
    EXPECT_TRUE(acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->isChecked());
    digitaNumero(QStringLiteral("mscu1234566"));
    EXPECT_EQ(prompts.textos(), QStringList{statusOk()});
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), kNumero);
    EXPECT_EQ(rotulo(QStringLiteral("lblTpCntr")), QStringLiteral("22G1 DRY 20"));
    EXPECT_EQ(rotulo(QStringLiteral("lblTara")), QStringLiteral("2200"));
    EXPECT_EQ(rotulo(QStringLiteral("lblArmador")), QStringLiteral("MEDITERRANEAN SHIPPING COMPANY"));
    EXPECT_FALSE(acha<QLineEdit>(tela, QStringLiteral("txtLacreVent"))->isEnabled());
    prompts.limpa();

    digitaPlaca(QStringLiteral("abc1d23"));
    EXPECT_EQ(prompts.textos(), QStringList());
    for (const auto& [caixa, esperado] : {std::pair{"txtPlaca", "ABC1D23"}, {"txtCodTransp", "RAP"}, {"txtRg", "12345678909"},
                                          {"txtMotorista", "JOSE DA SILVA"}, {"txtDoc", "BKG-T1"}, {"txtTerminal", "BTP"},
                                          {"txtPortoDesc", "BRSSZ"}})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString::fromLatin1(esperado)) << caixa;
    EXPECT_EQ(form()->preCadastroLembrado(), precad);
    EXPECT_EQ(form()->agendamentoLembrado(), ag);
    EXPECT_EQ(form()->bookingLembrado(), bkg);
    const QDateTime saida = umMinutoAtras();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());

    const QVariantMap v = visita(crun);
    EXPECT_EQ(v.value("CRUN_COMPLETED").toString(), QStringLiteral("T"));
    EXPECT_EQ(v.value("ACTVY_ID_OUT").toInt(), 14);
    EXPECT_EQ(v.value("TERM_ID_OUT").toInt(), kTerminal);
    EXPECT_EQ(v.value("TRANSP_ID_OUT").toInt(), kTransp);
    EXPECT_EQ(v.value("PORT_ID_DESC_OUT").toInt(), kPorto);
    EXPECT_EQ(v.value("PLACA_OUT").toString(), kPlaca);
    EXPECT_EQ(v.value("MOTO_ID_OUT").toInt(), 20);
    EXPECT_EQ(v.value("MOTOR_OUT").toString(), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(v.value("CRUN_DOC_OUT").toString(), QStringLiteral("BKG-T1"));
    EXPECT_EQ(v.value("BKG_ID").toLongLong(), bkg);
    EXPECT_EQ(v.value("PRECAD_ID_OUT").toLongLong(), precad);
    EXPECT_EQ(v.value("AG_ID_OUT").toLongLong(), ag);
    EXPECT_EQ(v.value("CRUN_INTER_OUT").toInt(), 42);
    EXPECT_EQ(v.value("ARM_ID_OUT").toInt(), kLinha);
    EXPECT_FALSE(v.value("DATA_OUT_ATUA").isNull());
    EXPECT_EQ(db::Connection::dataHora(v.value("DATA_OUT")), saida);
    // Empty ventilation seal, service request and handling as null; empty seals and remarks as text.
    for (const char* nulo : {"LACRE_VENT", "SOLIC_SERV_OUT", "CRUN_HANDLING_OUT", "CRUN_VL_OUT"})
        EXPECT_TRUE(v.value(nulo).isNull()) << nulo;
    for (const char* vazio : {"LACRE_PORTA", "LACRE_MAQUINA", "OBS_OUT"}) {
        EXPECT_FALSE(v.value(vazio).isNull()) << vazio;
        EXPECT_EQ(v.value(vazio).toString(), QString()) << vazio;
    }
    EXPECT_EQ(linhaDoBooking(bkg), QStringLiteral("1|4"));
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {precad}).toString(), QStringLiteral("T"));
    EXPECT_EQ(estadoAgendamento(ag), QStringLiteral("0|CONCLUIDO"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = ? AND STATUS = 'STR'"), {crun}), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT INST_COMPLETED FROM INSTRUCAO")).toString(), QStringLiteral("T"));
    EXPECT_EQ(logs(), QStringList{kNumero + QStringLiteral("|Lib.Trans.Rod - Talvik|Liberacao|CLERK|Lib.Trans.Rod")});

    ASSERT_EQ(captura->trabalhos.size(), 1);
    const QStringList linhas = captura->linhas(0);
    for (const char* l : {"E.I.R. No(0000042)", "MOVIMENTO = LIB.TRANSF.RODOVIARIA", "CONTAINER = MSCU 123456-6", "PLACA = ABC1D23",
                          "TERMINAL = BRASIL TERMINAL PORTUARIO", "PORTO = SANTOS"})
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(l))) << l << "\n" << linhas.join('\n').toStdString();

    // Ready for the next unit.
    for (const char* caixa : {"txtCntr", "txtPlaca", "txtRg", "txtMotorista", "txtDoc", "txtCodTransp", "txtTerminal", "txtPortoDesc"})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString()) << caixa;
    EXPECT_EQ(rotulo(QStringLiteral("lblTpCntr")), QString());
    EXPECT_EQ(form()->preCadastroLembrado(), 0);
    EXPECT_EQ(form()->agendamentoLembrado(), 0);
    EXPECT_TRUE(gravar()->isEnabled());
}

// A correction: the released unit typed again loads as this screen's release and saves as such, keeping
// its interchange number (a 0 stays 0) and the booking's counts; "Imprimir Intercambio" unticked prints
// nothing.
TEST_P(LiberacaoTransferencia, ACorrectionKeepsTheInterchangeNumberAndTheBookingCounts)
{
    const qint64 crun = noDeposito();
    const qint64 bkg = documento(QStringLiteral("BKG-T1"));
    abre<frmLibVzTransf>();
    acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->setChecked(false);
    digitaNumero();
    preencheCaminhao();
    digitaDocumento(QStringLiteral("BKG-T1"));
    digita(tela, QStringLiteral("txtSolicServ"), QStringLiteral("os-1"));
    acha<QCheckBox>(tela, QStringLiteral("chkHandling"))->setChecked(true);
    umMinutoAtras();
    clica(tela, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.textos(), QStringList{statusOk()});
    ASSERT_EQ(visita(crun).value("CRUN_INTER_OUT").toInt(), 42);
    EXPECT_EQ(visita(crun).value("CRUN_HANDLING_OUT").toString(), QStringLiteral("T"));
    // A visit without a gate-out line leaves on its gate-in line; its cargo stays as it was.
    EXPECT_EQ(visita(crun).value("ARM_ID_OUT").toInt(), kLinha);
    EXPECT_TRUE(valor(QStringLiteral("SELECT CARG_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).isNull());
    // The visit's completed instruction is shown again with the correction.
    executa(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, CRUN_ID, INST_TEXTO, INST_ATIVO, INST_COMPLETED) "
                           "SELECT CNTR_ID, CRUN_ID, 'LAVAR', 'T', 'T' FROM CNTR_RUN WHERE CRUN_ID = ?"),
            {crun});
    const auto instrucaoAberta = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("qv::plan::frmMostraInstru") && w->isVisible())
                return true;
        return false;
    };
    EXPECT_EQ(linhaDoBooking(bkg), QStringLiteral("1|4"));
    // The ventilation seal comes back as stored; the save stores it trimmed and upper-cased.
    executa(QStringLiteral("UPDATE CNTR_RUN SET LACRE_VENT = ' v-9' WHERE CRUN_ID = ?"), {crun});

    for (const int numero : {42, 0}) {
        SCOPED_TRACE(numero);
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_INTER_OUT = ? WHERE CRUN_ID = ?"), {numero, crun});
        prompts.limpa();
        digitaNumero();
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já Saiu do Terminal !")});
        EXPECT_TRUE(form()->emCorrecao());
        EXPECT_TRUE(instrucaoAberta());
        volta();
        EXPECT_EQ(rotulo(QStringLiteral("lblInter")), QString::number(numero));
        for (const auto& [caixa, esperado] : {std::pair{"txtPlaca", "ABC1D23"}, {"txtCodTransp", "RAP"}, {"txtRg", "12345678909"},
                                              {"txtMotorista", "JOSE DA SILVA"}, {"txtDoc", "BKG-T1"}, {"txtTerminal", "BTP"},
                                              {"txtPortoDesc", "BRSSZ"}, {"txtSolicServ", "OS-1"}})
            EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString::fromLatin1(esperado)) << caixa;
        EXPECT_TRUE(acha<QCheckBox>(tela, QStringLiteral("chkHandling"))->isChecked());
        EXPECT_EQ(texto(QStringLiteral("txtLacreVent")), numero == 42 ? QStringLiteral(" v-9") : QStringLiteral("V-9"));
        // The document is accepted again without its line's tests; the booking stays as recorded.
        digitaDocumento(QStringLiteral("BKG-T1"));
        EXPECT_EQ(form()->bookingLembrado(), 0);
        acha<QPlainTextEdit>(tela, QStringLiteral("txtObs"))->clear();
        digita(tela, QStringLiteral("txtObs"), QStringLiteral("corrigido"));
        clica(tela, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já Saiu do Terminal !")});
        const QVariantMap v = visita(crun);
        EXPECT_EQ(v.value("CRUN_INTER_OUT").toInt(), numero);
        EXPECT_EQ(v.value("OBS_OUT").toString(), QStringLiteral("CORRIGIDO"));
        EXPECT_EQ(v.value("BKG_ID").toLongLong(), bkg);
        EXPECT_EQ(linhaDoBooking(bkg), QStringLiteral("1|4"));
        EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 42);
        EXPECT_EQ(logs().last(), kNumero + QStringLiteral("|Lib.Trans.Rod - Talvik|Alteracao|CLERK|Lib.Trans.Rod"));
    }
    EXPECT_EQ(integracoes(), 3);
    EXPECT_TRUE(captura->trabalhos.isEmpty());
}

// What a look-up filled belongs to its unit. A release loaded for correction shows its document,
// service request, seals, "Handling Free", remark, destination and driver; a truck's pre-registration
// shows its document, destination, terminal, carrier and driver. The next unit's look-up empties all of
// it, so that unit's save stores only what was typed for it (and a plate typed then finds its own
// truck, not a document left standing). Loaded again and saved untouched, the correction comes back
// as stored: its moment's seconds, texts wider than their boxes.
TEST_P(LiberacaoTransferencia, ALookUpLeavesNothingToTheNextUnitAndACorrectionComesBackWhole)
{
    const QString obs = QStringLiteral("OBS").leftJustified(400, QLatin1Char('W'));
    const QString doc = QStringLiteral("DOC-").leftJustified(30, QLatin1Char('9'));
    const QString solicitacao = QStringLiteral("SS-").leftJustified(30, QLatin1Char('7'));
    const QDateTime saida = agoraServidor().addSecs(-7200);
    const QDateTime saidaComSegundos(saida.date(), QTime(saida.time().hour(), saida.time().minute(), 37));
    const qint64 liberada = noDeposito();
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 14, CRUN_INTER_OUT = 77, TERM_ID_OUT = ?, "
                           "PORT_ID_DESC_OUT = ?, TRANSP_ID_OUT = ?, PLACA_OUT = 'XYZ9A88', MOTO_ID_OUT = 20, MOTOR_OUT = 'JOSE DA SILVA', "
                           "LACRE_PORTA = 'LT-9', LACRE_MAQUINA = 'LM-7', LACRE_VENT = 'LV-5', SOLIC_SERV_OUT = ?, CRUN_DOC_OUT = ?, "
                           "CRUN_HANDLING_OUT = 'T', OBS_OUT = ?, ARM_ID_OUT = ?, DATA_OUT = ? WHERE CRUN_ID = ?"),
            {kTerminal, kPorto, kTransp, solicitacao, doc, obs, kLinha, saidaComSegundos, liberada});
    const QString seguinte = numeroComDigito(QStringLiteral("MSCU765432"));
    const qint64 crunSeguinte = noDeposito(seguinte);
    const QString terceira = numeroComDigito(QStringLiteral("MSCU765433"));
    noDeposito(terceira);
    preCadastroTra({.bkgId = documento(QStringLiteral("BKG-T1"))});
    const QString guardada = QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = ? AND CRUN_INTER_OUT = 77 AND OBS_OUT = ? "
                                            "AND DATA_OUT = ? AND SOLIC_SERV_OUT = ? AND CRUN_DOC_OUT = ? AND CRUN_HANDLING_OUT = 'T' "
                                            "AND LACRE_VENT = 'LV-5' AND LACRE_MAQUINA = 'LM-7' AND LACRE_PORTA = 'LT-9' "
                                            "AND PLACA_OUT = 'XYZ9A88' AND PORT_ID_DESC_OUT = ? AND TERM_ID_OUT = ?");
    abre<frmLibVzTransf>();
    acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->setChecked(false);

    // The correction, then the next unit with its truck typed: nothing of the correction goes with it.
    digitaNumero();
    volta();
    ASSERT_TRUE(form()->emCorrecao());
    ASSERT_EQ(texto(QStringLiteral("txtDoc")), doc);
    ASSERT_EQ(texto(QStringLiteral("txtSolicServ")), solicitacao);
    digitaNumero(seguinte);
    for (const char* caixa : {"txtDoc", "txtSolicServ", "txtLacreVent", "txtRg", "txtPortoDesc", "txtMotorista"})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString()) << caixa;
    preencheCaminhao(QStringLiteral("KLM2B34"));
    umMinutoAtras();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    QVariantMap v = visita(crunSeguinte);
    EXPECT_EQ(v.value("CRUN_COMPLETED").toString(), QStringLiteral("T"));
    for (const char* coluna : {"CRUN_DOC_OUT", "SOLIC_SERV_OUT", "LACRE_VENT", "CRUN_HANDLING_OUT", "BKG_ID"})
        EXPECT_TRUE(v.value(coluna).isNull()) << coluna;
    for (const char* coluna : {"OBS_OUT", "LACRE_PORTA", "LACRE_MAQUINA"})
        EXPECT_EQ(v.value(coluna).toString(), QString()) << coluna;
    EXPECT_EQ(v.value("PLACA_OUT").toString(), QStringLiteral("KLM2B34"));

    // A truck's pre-registration fills the release; the next look-up takes nothing of it.
    digitaNumero(terceira);
    digitaPlaca();
    volta();
    ASSERT_EQ(texto(QStringLiteral("txtDoc")), QStringLiteral("BKG-T1"));
    ASSERT_EQ(texto(QStringLiteral("txtRg")), kCpf);
    digitaNumero(terceira);
    for (const char* caixa : {"txtDoc", "txtRg", "txtPortoDesc", "txtTerminal", "txtCodTransp", "txtMotorista"})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString()) << caixa;
    EXPECT_EQ(form()->bookingLembrado(), 0);
    EXPECT_EQ(form()->preCadastroLembrado(), 0);

    // The correction loaded again and saved untouched comes back as stored.
    digitaNumero();
    volta();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(guardada, {liberada, obs, saidaComSegundos, solicitacao, doc, kPorto, kTerminal}), 1);
}

// A number that fails two format tests is told once per test, in turn, and looked up all the same.
TEST_P(LiberacaoTransferencia, EveryFailedFormatTestIsToldInTurn)
{
    const QString dez = QStringLiteral("MS1U123456");
    abre<frmLibVzTransf>();
    prompts.limpa();
    digitaNumero(dez + QString::number((DigitoCntr(dez) + 1) % 10));
    EXPECT_EQ(prompts.textos(),
              (QStringList{QStringLiteral("Número errado !"), QStringLiteral("Digito errado !"), QStringLiteral("Container não Cadastrado !")}));
}

// What the container look-up refuses: an unknown number, a unit that left by another gate-out, a unit
// planned for a shipment (the screen cleared), an open instruction (its pop-up, Gravar disabled), a
// survey later than the proposed release.
TEST_P(LiberacaoTransferencia, TheContainerLookUpRefusals)
{
    const struct {
        const char* caso;
        std::function<void(qint64 crun)> prepara;
        QStringList mensagens;
        bool limpa;
        bool gravar;
    } casos[] = {
        {"desconhecido", [this](qint64) { executa(QStringLiteral("DELETE FROM CNTR_RUN")); }, {"Container não Cadastrado !"}, true, true},
        {"saiu por embarque",
         [this](qint64 crun) { executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 12 WHERE CRUN_ID = ?"), {crun}); },
         {"Conteiner saiu pôr (EMBARQUE VAZIOS)!"}, false, false},
        {"escalado para embarque",
         [this](qint64 crun) {
             const qint64 sche = insere(QStringLiteral("INSERT INTO SCHEDULE_EXP (NAV_ID, SCHE_EXP_VIAGEM, PORT_ID, ARM_ID) "
                                                       "VALUES (?, '045N', ?, ?) RETURNING SCHE_EXP_ID"),
                                        {kNavio, kPorto, kLinha});
             executa(QStringLiteral("INSERT INTO SCHE_CNTR_EXP (SCHE_EXP_ID, CRUN_ID, PORT_ID) VALUES (?, ?, ?)"), {sche, crun, kPorto});
         },
         {statusOk(), "Container destinado a Embarcar no Navio MSC ANNA / 045N\r\npara o Porto SANTOS !"}, true, true},
        {"instrucao aberta",
         [this](qint64 crun) {
             executa(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_TEXTO, INST_ATIVO) SELECT CNTR_ID, 'LAVAR', 'T' FROM CNTR_RUN "
                                    "WHERE CRUN_ID = ?"),
                     {crun});
         },
         {statusOk()}, false, false},
        {"vistoria depois",
         [this](qint64 crun) {
             executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DT_VISTORIA = ? WHERE CRUN_ID = ?"), {agoraServidor().addSecs(120), crun});
         },
         {statusOk(), "Data/Hora da Liberação e menor que a Data/Hora Vistoria !"}, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executa(QStringLiteral("DELETE FROM INSTRUCAO"));
        executa(QStringLiteral("DELETE FROM SCHE_CNTR_EXP"));
        executa(QStringLiteral("DELETE FROM CNTR_RUN"));
        executa(QStringLiteral("DELETE FROM CONTAINER"));
        c.prepara(noDeposito());
        delete tela;
        tela = nullptr;
        abre<frmLibVzTransf>();
        prompts.limpa();
        digitaNumero();
        EXPECT_EQ(prompts.textos(), c.mensagens);
        EXPECT_EQ(texto(QStringLiteral("txtCntr")).isEmpty(), c.limpa);
        EXPECT_EQ(gravar()->isEnabled(), c.gravar);
        fechaAvulsas();
    }
}

// The transfer document: of the unit's line or of a partner the unit's line names, with a line for the
// unit's type whose balance is not 0 (a negative one passes).
TEST_P(LiberacaoTransferencia, TheDocumentCheck)
{
    noDeposito();
    documento(QStringLiteral("BKG-T1"));
    const qint64 parceira = documento(QStringLiteral("BKG-HL"), kParceira);
    documento(QStringLiteral("BKG-CMA"), kReversa);
    documento(QStringLiteral("BKG-RF"), kLinha, kTipoReefer);
    documento(QStringLiteral("BKG-ZERO"), kLinha, kTipoDry, 3, 0);
    const qint64 negativa = documento(QStringLiteral("BKG-NEG"), kLinha, kTipoDry, 3, -1);
    abre<frmLibVzTransf>();
    digitaDocumento(QStringLiteral("BKG-T1"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Favor digitar o numero do Container !")});
    EXPECT_EQ(focado(), QStringLiteral("txtCntr"));

    const struct {
        const char* digitado;
        QString mensagem;
        const char* fica;
        qint64 booking;   // -1: the screen was cleared
        bool gravar;
    } casos[] = {
        {"bkg-'hl", {}, "BKG-HL", parceira, true},
        {"BKG-NEG", {}, "BKG-NEG", negativa, true},
        {"NADA", QStringLiteral("Nº do Doc.LEN/BKG não Cadastrado !"), "", 0, false},
        {"BKG-RF", QStringLiteral("Tipo do Container não confere com o Doc.LEN/BKG !"), "BKG-RF", -2, false},
        {"BKG-ZERO", QStringLiteral("Qtd de Containers do Doc.LEN/BKG ZERADA !"), "BKG-ZERO", -2, false},
        {"BKG-CMA", QStringLiteral("Booking pertence ao Armador CMA CGM !"), "", -1, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        // The last case's refused document would be told again as the focus leaves it.
        acha<QLineEdit>(tela, QStringLiteral("txtDoc"))->clear();
        digitaNumero();
        prompts.limpa();
        digitaDocumento(QString::fromUtf8(c.digitado));
        EXPECT_EQ(prompts.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        EXPECT_EQ(texto(QStringLiteral("txtDoc")), QString::fromLatin1(c.fica));
        EXPECT_EQ(gravar()->isEnabled(), c.gravar);
        if (c.booking == -1) {
            EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
            EXPECT_EQ(focado(), QStringLiteral("txtCntr"));
        } else if (c.booking >= 0) {
            EXPECT_EQ(form()->bookingLembrado(), c.booking);
        }
        if (!c.mensagem.isEmpty() && c.booking != -1)
            EXPECT_EQ(focado(), QStringLiteral("txtDoc"));
    }
}

// The truck's pre-registration refused: a refused truck (the plate emptied), another container type
// (Gravar disabled, the focus on the container), a booking whose reserved list leaves the unit out
// (the screen cleared).
TEST_P(LiberacaoTransferencia, ThePlateCheckRefusals)
{
    const qint64 crun = noDeposito();
    const qint64 bkg = documento(QStringLiteral("BKG-T1"));
    const qint64 outra = noDeposito(numeroComDigito(QStringLiteral("MSCU700001")));
    const struct {
        const char* caso;
        NovoPreCadastro p;
        std::function<void()> prepara;
        QString mensagem;
        const char* placaFica;
        bool cntrFica;
        bool gravar;
    } casos[] = {
        {"recusa", {.bkgId = bkg, .recusa = QStringLiteral("T")}, [] {}, QStringLiteral("Veículo com Recusa !"), "", true, true},
        {"tipo", {.bkgId = bkg, .typeId = kTipoReefer}, [] {},
         QStringLiteral("Tipo do Container não Bate com o Tipo que o Caminhão veio Retirar !"), "ABC1D23", true, false},
        {"segregado", {.bkgId = bkg},
         [&] { executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?)"), {outra, bkg}); },
         QStringLiteral("Container não consta na relação do booking segregado !"), "", false, true},
    };
    abre<frmLibVzTransf>();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executa(QStringLiteral("DELETE FROM PRECADASTRO"));
        preCadastroTra(c.p);
        c.prepara();
        digitaNumero();
        prompts.limpa();
        digitaPlaca();
        EXPECT_EQ(prompts.textos().value(prompts.textos().size() - 1), c.mensagem);
        EXPECT_EQ(texto(QStringLiteral("txtPlaca")), QString::fromLatin1(c.placaFica));
        EXPECT_EQ(texto(QStringLiteral("txtCntr")).isEmpty(), !c.cntrFica);
        EXPECT_EQ(gravar()->isEnabled(), c.gravar);
        EXPECT_EQ(form()->preCadastroLembrado(), 0);
        if (c.cntrFica && !c.gravar)
            EXPECT_EQ(focado(), QStringLiteral("txtCntr"));
    }
    EXPECT_EQ(form()->visitaLembrada(), 0);
    Q_UNUSED(crun);
}

// An open visit that already carries its truck's plate: the plate check runs inside the look-up, and
// when its pre-registration's booking refuses the unit (the screen cleared) the look-up still goes on:
// the door seal is shown, then the open instruction, the shipment schedule or a survey later than the
// release are told as for any other unit.
TEST_P(LiberacaoTransferencia, ALookUpGoesOnAfterThePlateCheckClearedTheScreen)
{
    const QString segregado = QStringLiteral("Container não consta na relação do booking segregado !");
    const struct {
        const char* caso;
        std::function<void(qint64 crun)> prepara;
        QStringList depois;
        bool instrucao;
        bool gravar;
    } casos[] = {
        {"nada mais", [](qint64) {}, {}, false, true},
        {"instrucao aberta",
         [this](qint64 crun) {
             executa(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_TEXTO, INST_ATIVO) SELECT CNTR_ID, 'LAVAR', 'T' FROM CNTR_RUN "
                                    "WHERE CRUN_ID = ?"),
                     {crun});
         },
         {}, true, false},
        {"escalado para embarque",
         [this](qint64 crun) {
             const qint64 sche = insere(QStringLiteral("INSERT INTO SCHEDULE_EXP (NAV_ID, SCHE_EXP_VIAGEM, PORT_ID, ARM_ID) "
                                                       "VALUES (?, '045N', ?, ?) RETURNING SCHE_EXP_ID"),
                                        {kNavio, kPorto, kLinha});
             executa(QStringLiteral("INSERT INTO SCHE_CNTR_EXP (SCHE_EXP_ID, CRUN_ID, PORT_ID) VALUES (?, ?, ?)"), {sche, crun, kPorto});
         },
         {QStringLiteral("Container destinado a Embarcar no Navio MSC ANNA / 045N\r\npara o Porto SANTOS !")}, false, true},
        {"vistoria depois",
         [this](qint64 crun) {
             executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DT_VISTORIA = ? WHERE CRUN_ID = ?"), {agoraServidor().addSecs(120), crun});
         },
         {QStringLiteral("Data/Hora da Liberação e menor que a Data/Hora Vistoria !")}, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        for (const char* tabela : {"INSTRUCAO", "SCHE_CNTR_EXP", "CNTR_RESBKG", "PRECADASTRO", "BKGCNTR", "BOOKING", "CNTR_RUN", "CONTAINER"})
            executa(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela));
        const qint64 crun = noDeposito();
        const qint64 outra = noDeposito(numeroComDigito(QStringLiteral("MSCU700001")));
        executa(QStringLiteral("UPDATE CNTR_RUN SET PLACA_OUT = ?, LACRE_PORTA = 'LT-1' WHERE CRUN_ID = ?"), {kPlaca, crun});
        // The truck's booking keeps its units for another one.
        const qint64 bkg = documento(QStringLiteral("BKG-T1"));
        executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?)"), {outra, bkg});
        preCadastroTra({.bkgId = bkg});
        c.prepara(crun);
        delete tela;
        tela = nullptr;
        abre<frmLibVzTransf>();
        prompts.limpa();
        digitaNumero();
        EXPECT_EQ(prompts.textos(), QStringList({statusOk(), segregado}) + c.depois);
        EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
        // Filled after the clearing, as the look-up goes on; the schedule's own clearing empties it again.
        EXPECT_EQ(texto(QStringLiteral("txtLacreTerm")), c.depois.value(0).startsWith(QStringLiteral("Container destinado")) ? QString() : QStringLiteral("LT-1"));
        bool popup = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            popup = popup || (w->inherits("qv::plan::frmMostraInstru") && w->isVisible());
        EXPECT_EQ(popup, c.instrucao);
        EXPECT_EQ(gravar()->isEnabled(), c.gravar);
        fechaAvulsas();
    }
}

// A plate with several open "TRA" pre-registrations opens the picker; the row chosen there is handed
// over without this screen's checks (a refused row or one of another type included) and brings its
// own document, line and appointment.
TEST_P(LiberacaoTransferencia, TheRowChosenInThePickerIsHandedOverWithItsOwnAppointment)
{
    noDeposito();
    const qint64 bkg1 = documento(QStringLiteral("BKG-T1")), bkg2 = documento(QStringLiteral("BKG-T2"), kParceira);
    const qint64 ag1 = agendamento(3), ag2 = agendamento(3);
    const qint64 p1 = preCadastroTra({.bkgId = bkg1, .agId = ag1});
    const struct {
        const char* caso;
        NovoPreCadastro segunda;
    } casos[] = {
        {"aceita", {.bkgId = bkg2, .agId = ag2}},
        {"tipo", {.bkgId = bkg2, .typeId = kTipoReefer, .agId = ag2}},
        {"recusa", {.bkgId = bkg2, .agId = ag2, .recusa = QStringLiteral("T")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executa(QStringLiteral("DELETE FROM PRECADASTRO WHERE PRECAD_ID <> ?"), {p1});
        const qint64 p2 = preCadastroTra(c.segunda);
        delete tela;
        tela = nullptr;
        abre<frmLibVzTransf>();
        digitaNumero();
        prompts.limpa();
        digitaPlaca();
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(form()->preCadastroLembrado(), p1);
        EXPECT_EQ(form()->agendamentoLembrado(), ag1);
        frmRelTruckLibTransf* p = picker();
        ASSERT_TRUE(p);
        EXPECT_FALSE(tela->isEnabled());
        duploClique(p->grade(), 1);
        processa();
        EXPECT_TRUE(tela->isEnabled());
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(form()->preCadastroLembrado(), p2);
        EXPECT_EQ(form()->agendamentoLembrado(), ag2);
        EXPECT_EQ(form()->bookingLembrado(), bkg2);
        // The release is recorded against the chosen truck's booking line.
        EXPECT_EQ(form()->armadorDaLiberacao(), kParceira);
        EXPECT_EQ(texto(QStringLiteral("txtDoc")), QStringLiteral("BKG-T2"));
        EXPECT_EQ(texto(QStringLiteral("txtCodTransp")), QStringLiteral("RAP"));
        EXPECT_FALSE(texto(QStringLiteral("txtPlaca")).isEmpty());
        fechaAvulsas();
    }
}

// The driver check writes the register's name when the row has one, a blank one too (the box is then
// emptied); a null name leaves the box as it was.
TEST_P(LiberacaoTransferencia, OnlyANullDriverNameLeavesTheNameBoxAsItWas)
{
    noDeposito();
    const struct {
        QVariant nome;
        QString fica;
    } casos[] = {
        {QVariant(QMetaType::fromType<QString>()), QStringLiteral("ANTIGO")},
        {QStringLiteral("   "), QString()},
        {QStringLiteral("MARIA  "), QStringLiteral("MARIA")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome.toString().toStdString());
        executa(QStringLiteral("UPDATE MOTORISTAS SET MOTO_NOME = ? WHERE MOTO_CPF = ?"), {c.nome, kCpf});
        delete tela;
        tela = nullptr;
        abre<frmLibVzTransf>();
        digitaNumero();
        acha<QLineEdit>(tela, QStringLiteral("txtMotorista"))->setText(QStringLiteral("ANTIGO"));
        prompts.limpa();
        preenche(QStringLiteral("txtRg"), kCpf, QStringLiteral("txtMotorista"));
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(texto(QStringLiteral("txtMotorista")), c.fica);
    }
}

// The truck's pre-registration gives the driver's CPF when it holds one: a blank one empties the box
// (the CPF typed before does not stay), a null one leaves what was typed.
TEST_P(LiberacaoTransferencia, APreRegistrationsBlankCpfEmptiesTheBoxAndANullOneLeavesIt)
{
    noDeposito();
    const qint64 precad = preCadastroTra({.bkgId = documento(QStringLiteral("BKG-T1"))});
    executa(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_ID, MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES (21, ?, ?, 'PEDRO')"), {kCpfNovo, kCpfNovo});
    const struct {
        QVariant cpf;
        QString fica;
    } casos[] = {
        {QVariant(QMetaType::fromType<QString>()), kCpfNovo},
        {QStringLiteral("  "), QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cpf.toString().toStdString());
        executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_RG = ? WHERE PRECAD_ID = ?"), {c.cpf, precad});
        delete tela;
        tela = nullptr;
        abre<frmLibVzTransf>();
        digitaNumero();
        digita(tela, QStringLiteral("txtRg"), kCpfNovo);
        digitaPlaca();
        volta();
        EXPECT_EQ(form()->preCadastroLembrado(), precad);
        EXPECT_EQ(texto(QStringLiteral("txtRg")), c.fica);
    }
}

// A plate typed after the document is only validated, and a pre-registration taken for another plate
// goes with that plate: the save closes none and moves no appointment.
TEST_P(LiberacaoTransferencia, APlateTypedAfterTheDocumentForgetsTheOtherPlatesPreRegistration)
{
    const qint64 crun = noDeposito();
    const qint64 bkg = documento(QStringLiteral("BKG-T1"));
    const qint64 ag = agendamento(3);
    const qint64 precad = preCadastroTra({.bkgId = bkg, .agId = ag});
    abre<frmLibVzTransf>();
    digitaNumero();
    digitaPlaca();
    ASSERT_EQ(form()->preCadastroLembrado(), precad);
    ASSERT_EQ(form()->bookingLembrado(), bkg);
    // Every look-up starts from nothing, even where "Fixar os dados" keeps the truck's boxes.
    acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->setChecked(true);
    digitaNumero();
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), kPlaca);
    EXPECT_EQ(form()->visitaLembrada(), crun);
    EXPECT_EQ(form()->preCadastroLembrado(), 0);
    EXPECT_EQ(form()->agendamentoLembrado(), 0);
    EXPECT_EQ(form()->bookingLembrado(), 0);
    digitaDocumento(QStringLiteral("BKG-T1"));
    digitaPlaca(QStringLiteral("XYZ9A88"));
    EXPECT_EQ(form()->preCadastroLembrado(), 0);
    EXPECT_EQ(form()->agendamentoLembrado(), 0);
    EXPECT_EQ(form()->bookingLembrado(), bkg);
    umMinutoAtras();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    const QVariantMap v = visita(crun);
    EXPECT_EQ(v.value("PLACA_OUT").toString(), QStringLiteral("XYZ9A88"));
    EXPECT_TRUE(v.value("PRECAD_ID_OUT").isNull());
    EXPECT_TRUE(v.value("AG_ID_OUT").isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO")).toString(), QStringLiteral("F"));
    EXPECT_EQ(estadoAgendamento(ag), QStringLiteral("3|NORMAL"));
}

// "Fixar os dados" keeps the document for the next unit: every unit's save takes it off the document's
// line as the first unit's did, with the document's booking on its visit; a kept document the unit may
// not leave on refuses the save in the document check's words, the line untouched and the visit open.
TEST_P(LiberacaoTransferencia, AKeptDocumentMovesItsLineForEachUnitOrRefusesTheSave)
{
    const qint64 bkg = documento(QStringLiteral("BKG-T1"), kLinha, kTipoDry, 10, 10);
    const QString linhaMsc = valor(QStringLiteral("SELECT ARM_NOME FROM ARMADOR WHERE ARM_ID = ?"), {kLinha}).toString().trimmed();
    const auto grava = [&] {
        umMinutoAtras();
        volta();
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        processa();
    };
    struct Caso {
        const char* nome;
        qint64 typeId;                             // the next unit's type
        std::function<void(qint64 crunId)> antes;  // on the next unit's visit and the document
        QString mensagem;                          // empty: it leaves
    };
    const Caso casos[] = {
        {"the same type", kTipoDry, [](qint64) {}, {}},
        {"another type", kTipoReefer, [](qint64) {}, QStringLiteral("Tipo do Container não confere com o Doc.LEN/BKG !")},
        {"a line not partner of the document's", kTipoDry,
         [this](qint64 crunId) { executa(QStringLiteral("UPDATE CNTR_RUN SET ARM_ID = ? WHERE CRUN_ID = ?"), {kParceira, crunId}); },
         QStringLiteral("Booking pertence ao Armador ") + linhaMsc + QStringLiteral(" !")},
        {"a used-up line", kTipoDry, [this](qint64) { executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSALDO = 0")); },
         QStringLiteral("Qtd de Containers do Doc.LEN/BKG ZERADA !")},
    };
    int serie = 20;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        delete tela;
        tela = nullptr;
        abre<frmLibVzTransf>();
        acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->setChecked(true);
        // The first unit leaves on the document typed for it.
        const QString primeira = numeroComDigito(QStringLiteral("MSCU7000") + QString::number(serie++));
        const qint64 crunPrimeira = noDeposito(primeira);
        digitaNumero(primeira);
        digitaDocumento(QStringLiteral("BKG-T1"));
        preencheCaminhao();
        const QString antes = linhaDoBooking(bkg);
        grava();
        ASSERT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(visita(crunPrimeira).value("BKG_ID").toLongLong(), bkg);
        EXPECT_EQ(linhaDoBooking(bkg), QStringLiteral("%1|%2").arg(antes.section('|', 0, 0).toInt() + 1).arg(antes.section('|', 1, 1).toInt() - 1));
        EXPECT_EQ(texto(QStringLiteral("txtDoc")), QStringLiteral("BKG-T1"));

        // The next one: carrier, destination, terminal and document stay; only the number, the plate
        // and the driver are typed.
        const QString seguinte = numeroComDigito(QStringLiteral("MSCU7000") + QString::number(serie++));
        const qint64 crun = noDeposito(seguinte, caso.typeId);
        caso.antes(crun);
        const QString meio = linhaDoBooking(bkg);
        digitaNumero(seguinte);
        digitaPlaca();
        preenche(QStringLiteral("txtRg"), kCpf, QStringLiteral("txtMotorista"));
        grava();
        const QVariantMap v = visita(crun);
        if (caso.mensagem.isEmpty()) {
            EXPECT_EQ(prompts.textos(), QStringList());
            EXPECT_EQ(v.value("CRUN_COMPLETED").toString(), QStringLiteral("T"));
            EXPECT_EQ(v.value("BKG_ID").toLongLong(), bkg);
            EXPECT_EQ(v.value("CRUN_DOC_OUT").toString(), QStringLiteral("BKG-T1"));
            EXPECT_EQ(linhaDoBooking(bkg), QStringLiteral("%1|%2").arg(meio.section('|', 0, 0).toInt() + 1).arg(meio.section('|', 1, 1).toInt() - 1));
        } else {
            EXPECT_EQ(prompts.textos(), QStringList{caso.mensagem});
            EXPECT_EQ(focado(), QStringLiteral("txtDoc"));
            EXPECT_EQ(v.value("CRUN_COMPLETED").toString(), QStringLiteral("F"));
            EXPECT_EQ(linhaDoBooking(bkg), meio);
        }
    }
}

// A used-up document line refuses the save, and nothing is written: the visit stays open, no driver,
// no number, no pre-registration, appointment, integration row or log row moves.
TEST_P(LiberacaoTransferencia, AUsedUpBalanceRefusesTheSaveWritingNothing)
{
    for (const QVariant& saldo : {QVariant(0), QVariant(-2), QVariant()}) {
        SCOPED_TRACE(saldo.toString().toStdString());
        executa(QStringLiteral("DELETE FROM PRECADASTRO"));
        executa(QStringLiteral("DELETE FROM CNTR_RUN"));
        executa(QStringLiteral("DELETE FROM CONTAINER"));
        executa(QStringLiteral("DELETE FROM BKGCNTR"));
        executa(QStringLiteral("DELETE FROM BOOKING"));
        const qint64 crun = noDeposito();
        const qint64 bkg = documento(QStringLiteral("BKG-T1"), kLinha, kTipoDry, 5, 1);
        const qint64 ag = agendamento(2);
        const qint64 precad = preCadastroTra({.bkgId = bkg, .agId = ag});
        delete tela;
        tela = nullptr;
        abre<frmLibVzTransf>();
        digitaNumero();
        digitaPlaca();
        ASSERT_EQ(form()->bookingLembrado(), bkg);
        digita(tela, QStringLiteral("txtMotorista"), QStringLiteral("JOSE DOS SANTOS"));
        umMinutoAtras();
        // Another workstation takes the line's last unit meanwhile.
        executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSALDO = ?"), {saldo});
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor checar Saldo do Booking Nº(BKG-T1)!")});
        EXPECT_EQ(focado(), QStringLiteral("txtCntr"));   // the clerk starts from the unit again
        const QVariantMap v = visita(crun);
        EXPECT_EQ(v.value("CRUN_COMPLETED").toString(), QStringLiteral("F"));
        EXPECT_TRUE(v.value("CRUN_INTER_OUT").isNull());
        EXPECT_TRUE(v.value("DATA_OUT_ATUA").isNull());
        EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {precad}).toString(),
                  QStringLiteral("F"));
        EXPECT_EQ(estadoAgendamento(ag), QStringLiteral("2|NORMAL"));
        EXPECT_EQ(valor(QStringLiteral("SELECT MOTO_NOME FROM MOTORISTAS WHERE MOTO_CPF = ?"), {kCpf}).toString(), QStringLiteral("JOSE DA SILVA"));
        EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 41);
        EXPECT_EQ(integracoes(), 0);
        EXPECT_EQ(logs(), QStringList());
        EXPECT_TRUE(captura->trabalhos.isEmpty());
        // The screen keeps its data.
        EXPECT_EQ(texto(QStringLiteral("txtCntr")), kNumero);
    }
}

// The save's checks, in their order: each refuses with its message and focus, and nothing is written.
TEST_P(LiberacaoTransferencia, TheSaveChecksRefuseWritingNothing)
{
    const auto poe = [this](const char* caixa, const QString& v) { acha<QLineEdit>(tela, QString::fromLatin1(caixa))->setText(v); };
    // The release is typed a minute before the case starts; the visit's moments are put on it.
    QDateTime saida;
    const auto momentoNaVisita = [this, &saida](const char* coluna) {
        return [this, coluna, &saida] { executa(QStringLiteral("UPDATE CNTR_RUN SET %1 = ?").arg(QString::fromLatin1(coluna)), {saida}); };
    };
    const struct {
        const char* caso;
        std::function<void()> antes;    // before the look-up
        std::function<void()> quebra;   // after the screen was filled
        QString mensagem;
        const char* foco;               // "" : not checked
    } casos[] = {
        {"C1", [] {}, [&] { poe("txtCntr", QString()); }, QStringLiteral("Por favor Digite o Numero do Container !"), "txtCntr"},
        {"C2", [] {}, [&] { poe("rozDTPSaida", QStringLiteral("31/02/2026")); }, QStringLiteral("Data invalida !"), ""},
        {"C3", [] {}, [&] { poe("txtTerminal", QString()); acha<QComboBox>(tela, QStringLiteral("cboTerminal"))->clear(); },
         QStringLiteral("Por favor selecione o Terminal !"), "txtTerminal"},
        {"C4", [] {}, [&] { acha<QComboBox>(tela, QStringLiteral("cboTransp"))->clear(); },
         QStringLiteral("Por favor selecione a Transportadora !"), "txtCodTransp"},
        {"C5", [] {}, [&] { poe("txtRg", QStringLiteral("  ")); }, QStringLiteral("Por favor digite o CPF do Motorista !"), "txtRg"},
        {"C6", [] {}, [&] { poe("txtRg", QStringLiteral("12345678900")); }, QStringLiteral("Numero do CPF invalido !"), "txtRg"},
        {"C7", [] {}, [&] { poe("txtMotorista", QString()); }, QStringLiteral("Por favor digite o Nome do Motorista !"), "txtMotorista"},
        {"C8", [] {}, [&] { poe("txtPlaca", QString()); }, QStringLiteral("Por favor digite a Placa do Veículo !"), "txtPlaca"},
        {"C9", [] {}, [&] { poe("txtPlaca", QStringLiteral("AB12")); }, QStringLiteral("Placa Invalida !"), "txtPlaca"},
        {"C10", [] {}, [&] { acha<QComboBox>(tela, QStringLiteral("cboPortoDesc"))->clear(); },
         QStringLiteral("Por favor digite o Local !"), "txtPortoDesc"},
        {"C11", [] {}, [&] {
             const QDateTime m = agoraServidor().addSecs(120);
             poe("rozDTPSaida", m.toString(QStringLiteral("dd/MM/yyyy")));
             poe("rozHora", m.toString(QStringLiteral("HH:mm")));
         },
         QStringLiteral("Data/Hora da Liberação e maior que a Data/Hora corrente !"), "rozDTPSaida"},
        {"C12", momentoNaVisita("CRUN_DT_VISTORIA"), [] {},
         QStringLiteral("Data/Hora da Liberação e menor ou igual que a Data/Hora da Vistoria !"), ""},
        {"C13", momentoNaVisita("CRUN_DATAOK"), [] {},
         QStringLiteral("Data/Hora da Liberação e menor ou igual que a Data/Hora da Vistoria OK !"), ""},
        {"C14", momentoNaVisita("CRUN_OFIC_EST_OUT"), [] {},
         QStringLiteral("Data/Hora da Liberação e menor ou igual que a Data/Hora do Reparado !"), ""},
        {"C15",
         [this, &saida] { preCadastroTra({.bkgId = documento(QStringLiteral("BKG-T1")), .data = saida.addSecs(60)}); },
         [] {}, QStringLiteral("Data/Hora da Liberação e menor que a Data/Hora do Pre-Cadastro !"), ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executa(QStringLiteral("DELETE FROM PRECADASTRO"));
        executa(QStringLiteral("DELETE FROM CNTR_RUN"));
        executa(QStringLiteral("DELETE FROM CONTAINER"));
        executa(QStringLiteral("DELETE FROM BKGCNTR"));
        executa(QStringLiteral("DELETE FROM BOOKING"));
        const qint64 crun = noDeposito();
        saida = agoraServidor().addSecs(-60);
        c.antes();
        delete tela;
        tela = nullptr;
        abre<frmLibVzTransf>();
        digitaNumero();
        preencheCaminhao();
        poeSaida(saida);
        c.quebra();
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem});
        if (*c.foco)
            EXPECT_EQ(focado(), QString::fromLatin1(c.foco));
        EXPECT_EQ(visita(crun).value("CRUN_COMPLETED").toString(), QStringLiteral("F"));
        EXPECT_EQ(integracoes(), 0);
        EXPECT_EQ(logs(), QStringList());
    }
}

// A reefer's ventilation seal another container's visit carries clears the screen; one this unit
// carried passes.
TEST_P(LiberacaoTransferencia, AVentilationSealInUseOnAnotherUnitClearsTheScreen)
{
    noDeposito(kNumero, kTipoReefer);
    const QString outra = numeroComDigito(QStringLiteral("MSCU700001"));
    const qint64 visitaOutra = noDeposito(outra);
    executa(QStringLiteral("UPDATE CNTR_RUN SET LACRE_VENT = 'V-1' WHERE CRUN_ID = ?"), {visitaOutra});
    abre<frmLibVzTransf>();
    digitaNumero();
    ASSERT_TRUE(acha<QLineEdit>(tela, QStringLiteral("txtLacreVent"))->isEnabled());
    ASSERT_TRUE(acha<QLineEdit>(tela, QStringLiteral("txtLacreMaqui"))->isEnabled());
    prompts.limpa();
    preenche(QStringLiteral("txtLacreVent"), QStringLiteral("v-2"), QStringLiteral("txtObs"));
    EXPECT_EQ(prompts.textos(), QStringList());
    preenche(QStringLiteral("txtLacreVent"), QStringLiteral("v-1"), QStringLiteral("txtObs"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Lacre em uso no container ") + outra + QStringLiteral(" ! ")});
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
    EXPECT_EQ(texto(QStringLiteral("txtLacreVent")), QString());
    EXPECT_EQ(form()->visitaLembrada(), 0);
}

// The menu item opens the screen for a master user, through the gate area's registry.
TEST_P(LiberacaoTransferencia, TheFormOpensFromTheMainMenu)
{
    registraFormulariosPortaria();
    sessao().AcessoId = -1;
    sessao().UsuarioMaster = true;
    auto p = std::make_unique<frmPrincipal>();
    p->resize(1400, 1000);
    mostra(p.get());
    ASSERT_TRUE(p->acaoMenu(QStringLiteral("mnuLibTransRod"))->isEnabled());
    p->escolhe(QStringLiteral("mnuLibTransRod"));
    auto* f = qobject_cast<frmLibVzTransf*>(p->formularioAberto(QStringLiteral("frmLibVzTransf")));
    ASSERT_TRUE(f);
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("rozDTPSaida"))->text(), agoraServidor().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(acha<QCheckBox>(f, QStringLiteral("chkImpress"))->isChecked());
    EXPECT_EQ(prompts.textos(), QStringList());
    p.reset();
    processa();
}

QV_NOS_DOIS_BANCOS(LiberacaoTransferencia);

}  // namespace
