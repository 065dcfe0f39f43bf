// The shipment-of-empties schedules on the real forms and both engines: the chain browse → schedule →
// unit, the reservation and the blocking lines written with the unit and released with it, the
// refusals of a unit, removals written whole or not at all, workstations racing on PostgreSQL, and the
// shipment list's print.
#include "TelaScheduleExp.h"

#include "common/Banco.h"
#include "common/Gravacao.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/Reservas.h"
#include "planning/Planejamento.h"
#include "planning/frmSchedule.h"
#include "planning/dados/Bookings.h"
#include "platform/db/Migrations.h"
#include "platform/report/JanelaRelatorio.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"
#include "shell/frmPrincipal.h"
#include "support/Queda.h"

#include <QPointer>
#include "support/Relatorios.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTableView>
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

class SchedulesEmbarque : public TesteScheduleExp {};

const QString kSolicitacao = QStringLiteral("Por favor informar a Solicitação Serviço !");

// From the menu to a saved schedule on an empty-shipment booking, and a unit put on it: the booking
// fills and locks ship and port, line ONE asks for its service request, the unit is reserved and
// blocked in one save, and the export gate-out refuses it.
TEST_P(SchedulesEmbarque, AClerkRecordsAScheduleFromTheMenuAndPutsAUnitOnIt)
{
    registraFormulariosPlanejamento();
    auto* p = guarda(new frmPrincipal);
    p->resize(1100, 800);
    mostra(p);
    p->escolhe(QStringLiteral("mnuShcEmb"));
    lista = qobject_cast<frmScheduleExp*>(p->formularioAberto(QStringLiteral("frmScheduleExp")));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Schedule de Embarque"));
    EXPECT_NE(qobject_cast<QMdiSubWindow*>(lista->parentWidget()), nullptr);

    frmZIRScheduleExp* e = abreSchedule(QStringLiteral("cmdIncluir"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Schedule de Embarque - Cadastro"));
    EXPECT_FALSE(acha<QPushButton>(e, QStringLiteral("cmdIncluir"))->isEnabled());
    digita(e, QStringLiteral("txtCodArm"), QStringLiteral("ONE"));
    digita(e, QStringLiteral("txtNBooking"), QStringLiteral("bkg'1"));
    foca(e, QStringLiteral("txtSolicServ"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(e, QStringLiteral("txtNBooking")), QStringLiteral("BKG1"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCodNav")), QStringLiteral("ANNA"));
    EXPECT_EQ(texto(e, QStringLiteral("txtViagem")), QStringLiteral("V1"));
    EXPECT_EQ(texto(e, QStringLiteral("txtPortoDesc")), QStringLiteral("RTM"));
    EXPECT_EQ(texto(e, QStringLiteral("txtTerminal")), QStringLiteral("BTP"));
    EXPECT_FALSE(acha<QLineEdit>(e, QStringLiteral("txtCodNav"))->isEnabled());
    EXPECT_FALSE(acha<QLineEdit>(e, QStringLiteral("txtPortoDesc"))->isEnabled());

    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{kSolicitacao});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_EXP")), 0);
    prompts.limpa();
    digita(e, QStringLiteral("txtSolicServ"), QStringLiteral(" ss'9 "));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    auto s = db().exec(QStringLiteral("SELECT SCHE_EXP_ID, NAV_ID, SCHE_EXP_VIAGEM, ARM_ID, TERM_ID, PORT_ID, BKG_ID, SCHE_SOL_SERV, "
                                      "SCHE_EXP20QTD, SCHE_EXP40QTD, DEPOT_ID FROM SCHEDULE_EXP"));
    ASSERT_TRUE(s.next());
    const qint64 id = s.value(0).toLongLong();
    EXPECT_EQ(s.value(1).toLongLong(), navio);
    EXPECT_EQ(s.value(2).toString(), QStringLiteral("V1"));
    EXPECT_EQ(s.value(3).toLongLong(), one);
    EXPECT_EQ(s.value(4).toLongLong(), terminal);
    EXPECT_EQ(s.value(5).toLongLong(), porto);
    EXPECT_EQ(s.value(6).toLongLong(), bkg);
    EXPECT_EQ(s.value(7).toString(), QStringLiteral("SS9"));
    EXPECT_EQ(s.value(8).toInt(), 0);
    EXPECT_EQ(s.value(9).toInt(), 0);
    EXPECT_EQ(s.value(10).toInt(), 1);
    EXPECT_FALSE(s.next());
    s.finish();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_NAVIO_VIAGEM WHERE NAV_ID = ? AND SCHE_VIAGEM = 'V1'"), {navio}), 1);
    EXPECT_EQ(logs(), (QList<QStringList>{{QStringLiteral("ANNA"), QStringLiteral("Schedule Embarque - Talvik"), QStringLiteral("Inclusao"),
                                            QStringLiteral("TESTE"), QStringLiteral("Schedule")}}));

    // Alterar: a unit of the line in stock is put on the schedule.
    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
    const QString numero = numeroCntr(QStringLiteral("ONEU"), 1);
    const qint64 crun = emEstoque(numero, dry20, one);
    e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(rotulo(e, QStringLiteral("lblID")), QString::number(id));
    EXPECT_TRUE(rotulo(e, QStringLiteral("lblOrdemEmb")).startsWith(QStringLiteral("EB")));
    frmZIRScheduleExpCntr* u = abreCntr(e, QStringLiteral("cmdIncluir"));
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->windowTitle(), QStringLiteral("Cadastro de Container para Embarque de Vazios"));
    EXPECT_FALSE(e->isEnabled());
    EXPECT_EQ(texto(u, QStringLiteral("txtNBooking")), QStringLiteral("BKG1"));
    EXPECT_EQ(texto(u, QStringLiteral("txtPortoDesc")), QStringLiteral("RTM"));
    digitaCntr(u, numero.toLower());
    EXPECT_EQ(rotulo(u, QStringLiteral("lblTpCntr")), QStringLiteral("22G1 - DRY 20"));
    digita(u, QStringLiteral("txtLacreTerm"), QStringLiteral("la'c1"));
    QPointer<frmZIRScheduleExpCntr> guardado(u);
    const QDateTime antes = QDateTime::currentDateTime();
    clica(u, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(guardado.isNull());
    EXPECT_TRUE(e->isEnabled());

    auto r = db().exec(QStringLiteral("SELECT SCNT_EXP_ID, SCHE_EXP_ID, SCHE_EXP_NUMERO, BKG_ID, ARM_ID, PORT_ID, SCHE_EXP_LACRE_PORTA, DEPOT_ID "
                                      "FROM SCHE_CNTR_EXP WHERE CRUN_ID = ?"),
                      {crun});
    ASSERT_TRUE(r.next());
    const qint64 scntr = r.value(0).toLongLong();
    EXPECT_EQ(r.value(1).toLongLong(), id);
    EXPECT_EQ(r.value(2).toString(), numero);
    EXPECT_EQ(r.value(3).toLongLong(), bkg);
    EXPECT_EQ(r.value(4).toLongLong(), one);
    EXPECT_EQ(r.value(5).toLongLong(), porto);
    EXPECT_EQ(r.value(6).toString(), QStringLiteral("LAC1"));
    EXPECT_EQ(r.value(7).toInt(), 1);
    r.finish();
    auto res = db().exec(QStringLiteral("SELECT BKG_ID, SCNT_EXP_ID, CRBKG_VISTOR, CRBKG_EMPRESA, CRBKG_DATA FROM CNTR_RESBKG WHERE CRUN_ID = ?"), {crun});
    ASSERT_TRUE(res.next());
    EXPECT_EQ(res.value(0).toLongLong(), bkg);
    EXPECT_EQ(res.value(1).toLongLong(), scntr);
    EXPECT_EQ(res.value(2).toString(), QStringLiteral("Schedule embarque"));
    EXPECT_EQ(res.value(3).toString(), QStringLiteral("Schedule embarque"));
    EXPECT_EQ(db::Connection::data(res.value(4)), QDate::currentDate());
    EXPECT_FALSE(res.next());
    res.finish();
    auto in = db().exec(QStringLiteral("SELECT INST_TEXTO, INST_ATIVO, INST_COMPLETED, TYPE_INS_ID, INST_DATA, CRUN_ID FROM INSTRUCAO"));
    ASSERT_TRUE(in.next());
    const QStringList linhas = in.value(0).toString().split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 12) << in.value(0).toString().toStdString();
    EXPECT_EQ(linhas.mid(0, 7), (QStringList{QStringLiteral("EMBARQUE"), QStringLiteral("----------------"), QString(),
                                             QStringLiteral("NAO LIBERAR / CONTROLE"), QString(),
                                             QStringLiteral("Container reservado para embarcar no navio, "),
                                             QStringLiteral("Navio - D'ANNA STAR - Viagem - V1")}));
    EXPECT_EQ(linhas.at(7), QStringLiteral("Porto - ROTTERDAM"));
    const QDateTime data = QDateTime::fromString(linhas.at(8).mid(7), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    EXPECT_TRUE(linhas.at(8).startsWith(QStringLiteral("Data - ")) && data.isValid() && data >= antes.addSecs(-1)) << linhas.at(8).toStdString();
    EXPECT_EQ(linhas.mid(9), (QStringList{QStringLiteral("Feito por - TESTE"), QString(), QString()}));
    EXPECT_EQ(in.value(1).toString(), QStringLiteral("T"));
    EXPECT_EQ(in.value(2).toString(), QStringLiteral("F"));
    EXPECT_EQ(in.value(3).toInt(), 2);
    EXPECT_EQ(db::Connection::data(in.value(4)), QDate::currentDate());
    EXPECT_EQ(in.value(5).toLongLong(), crun);
    EXPECT_FALSE(in.next());
    in.finish();
    EXPECT_EQ(logs(), (QList<QStringList>{
                          {numero, QStringLiteral("Rel.Embarque - Talvik"), QStringLiteral("Inclusao"), QStringLiteral("TESTE"), QStringLiteral("Rel.Embarque")},
                          {numero, QStringLiteral("R.Cntr - Talvik"), QStringLiteral("Inclusao"), QStringLiteral("TESTE"), QStringLiteral("Booking")},
                          {numero, QStringLiteral("Rel.Embarque - Talvik"), QStringLiteral("Inclusao"), QStringLiteral("TESTE"), QStringLiteral("Instrucao")}}));

    // The record lists the unit, counts it and shows it reserved on the booking's 20-foot line; the
    // booking screens count it too.
    EXPECT_EQ(e->gradeCntrs()->rowCount(), 1);
    EXPECT_EQ(rotulo(e, QStringLiteral("lblCntr")), QStringLiteral("1"));
    auto* msf = acha<QTableWidget>(e, QStringLiteral("msfStatus"));
    ASSERT_EQ(msf->rowCount(), 3);
    for (int l = 0; l < 2; ++l) {
        SCOPED_TRACE(msf->item(l, 2)->text().toStdString());
        EXPECT_EQ(msf->item(l, 7)->text(), msf->item(l, 2)->text() == QLatin1String("22G1") ? QStringLiteral("1") : QStringLiteral("0"));
    }
    EXPECT_EQ(dados::reservadosDoTipo(db(), bkg, dry20), 1);
    EXPECT_TRUE(acha<QLineEdit>(e, QStringLiteral("txtNBooking"))->isEnabled());

    // What the export release tests before letting the unit out: its open instruction pops up, and
    // it is destined for the ship.
    EXPECT_TRUE(InstrucaoPendenteCntr(db(), numero).has_value());
    EXPECT_FALSE(destinoEmbarque(db(), crun).isEmpty());

    // Saved again, the schedule stores the count.
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(valor(QStringLiteral("SELECT SCHE_EXP20QTD FROM SCHEDULE_EXP")).toInt(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_EXP")), 1);
}

// The refusals of a unit, each with its message, nothing written.
// A new schedule (ship and voyage may repeat: no key keeps it from being written twice) whose commit
// loses its answer while the server stays away: the clerk is told the screen will find out first; a
// Gravar once the server is back finds the schedule stored, writes nothing again and closes the screen
// as after any save.
// The booking check copies the booking's voyage as stored: a booking whose voyage is blank or null,
// checked after one that has a voyage, leaves no voyage of the first behind; what the clerk typed stays.
TEST_P(SchedulesEmbarque, TheBookingCheckLeavesNoVoyageOfTheBookingCheckedBefore)
{
    const qint64 branco = booking(QStringLiteral("BKGB"), 2);
    executa(QStringLiteral("UPDATE BOOKING SET VIAGEM = '   ' WHERE BKG_ID = ?"), {branco});
    const qint64 nulo = booking(QStringLiteral("BKGN"), 2);
    executa(QStringLiteral("UPDATE BOOKING SET VIAGEM = NULL WHERE BKG_ID = ?"), {nulo});
    abreLista();
    frmZIRScheduleExp* e = abreSchedule(QStringLiteral("cmdIncluir"));
    ASSERT_NE(e, nullptr);
    digita(e, QStringLiteral("txtCodArm"), QStringLiteral("ONE"));
    const auto confere = [&](const QString& numero) {
        digita(e, QStringLiteral("txtNBooking"), numero);
        foca(e, QStringLiteral("txtSolicServ"));
        processa();
    };
    struct Caso {
        const char* nome;
        QString segundo;
        QString digitado;   // typed into the voyage box between the two checks
        QString viagem;
    };
    const Caso casos[] = {
        {"blank voyage", QStringLiteral("BKGB"), QString(), QString()},
        {"null voyage", QStringLiteral("BKGN"), QString(), QString()},
        {"null voyage, the clerk's own voyage", QStringLiteral("BKGN"), QStringLiteral("VX"), QStringLiteral("VX")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        confere(QStringLiteral("BKG1"));
        ASSERT_EQ(texto(e, QStringLiteral("txtViagem")), QStringLiteral("V1"));
        if (!c.digitado.isEmpty())
            digita(e, QStringLiteral("txtViagem"), c.digitado);
        confere(c.segundo);
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(texto(e, QStringLiteral("txtViagem")), c.viagem);
        EXPECT_EQ(texto(e, QStringLiteral("txtCodNav")), QStringLiteral("ANNA"));
    }
}

// The unit form's booking check copies the booking's discharge port as stored: a port whose code is
// blank, checked after a booking with one, leaves no port of the first behind.
TEST_P(SchedulesEmbarque, TheUnitFormsBookingCheckLeavesNoPortOfTheBookingCheckedBefore)
{
    const qint64 semCodigo = insere(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('', 'SEM CODIGO') RETURNING PORT_ID"));
    const qint64 outro = booking(QStringLiteral("BKGP"), 2);
    executa(QStringLiteral("UPDATE BOOKING SET PORT_ID_DESC_OUT = ? WHERE BKG_ID = ?"), {semCodigo, outro});
    scheduleExp();
    abreLista();
    frmZIRScheduleExp* e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    QPointer<frmZIRScheduleExpCntr> u = abreCntr(e, QStringLiteral("cmdIncluir"));
    ASSERT_TRUE(u);
    const auto confere = [&](const QString& numero) {
        digita(u, QStringLiteral("txtNBooking"), numero);
        foca(u, QStringLiteral("txtLacreTerm"));
        processa();
    };
    confere(QStringLiteral("BKG1"));
    ASSERT_EQ(texto(u, QStringLiteral("txtPortoDesc")), QStringLiteral("RTM"));
    confere(QStringLiteral("BKGP"));
    EXPECT_EQ(texto(u, QStringLiteral("txtPortoDesc")), QString());
    confere(QStringLiteral("BKG1"));
    confere(QStringLiteral("NAOEXISTE"));
    EXPECT_EQ(texto(u, QStringLiteral("txtPortoDesc")), QString());
}

TEST_P(SchedulesEmbarque, ANewScheduleWhoseCommitLosesItsAnswerIsNotWrittenTwice)
{
    const db::ConnectionSettings s = banco().parametros();
    if (const QString motivo = semComoDerrubar(GetParam(), s); !motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    Intermediario rede(s.servidor, s.porta);
    auto estacao = rede.conecta(s);
    abreLista();
    frmZIRScheduleExp* e = abreSchedule(QStringLiteral("cmdIncluir"));
    ASSERT_NE(e, nullptr);
    const QPointer<QWidget> tela(e);
    digita(e, QStringLiteral("txtCodArm"), QStringLiteral("ONE"));
    digita(e, QStringLiteral("txtNBooking"), QStringLiteral("BKG1"));
    foca(e, QStringLiteral("txtSolicServ"));
    digita(e, QStringLiteral("txtSolicServ"), QStringLiteral("SS1"));
    processa();
    ASSERT_EQ(prompts.textos(), QStringList());
    usaBanco(estacao.get());
    rede.perdeRespostaDoCommit(false);
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{kConfereAntesDeGravar});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_EXP")), 1);
    prompts.limpa();
    rede.fecha();
    rede.abre();
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    usaBanco(&db());
    EXPECT_EQ(prompts.textos(), QStringList{kAnteriorJaGravada});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_EXP")), 1);
    // Found stored, the save is over: the screen closes as after any save, and a further Gravar on it,
    // were it still there, writes nothing.
    EXPECT_TRUE(!tela || !tela->isVisible());
    if (tela && tela->isVisible()) {
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        processa();
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_EXP")), 1);
}

TEST_P(SchedulesEmbarque, AUnitThatCannotGoOnTheScheduleIsRefusedAndNothingIsWritten)
{
    const qint64 id = scheduleExp();
    const qint64 outro = scheduleExp(QStringLiteral("V2"));
    const QString naOutro = numeroCntr(QStringLiteral("ONEU"), 10);
    poeNoSchedule(outro, naOutro, emEstoque(naOutro, dry20, one));
    const QString reservado = numeroCntr(QStringLiteral("ONEU"), 11);
    const qint64 crunReservado = emEstoque(reservado, dry20, one);
    const qint64 bkg2 = booking(QStringLiteral("BKG2"), 2);
    executa(QStringLiteral("INSERT INTO CNTR_RESBKG (BKG_ID, CRUN_ID, CRBKG_VISTOR) VALUES (?, ?, 'JOSE')"), {bkg2, crunReservado});
    // On another booking's schedule, reserved by that schedule's unit row: told as on that schedule.
    const QString noOutroBooking = numeroCntr(QStringLiteral("ONEU"), 17);
    poeNoSchedule(scheduleExp(QStringLiteral("V3"), 0, bkg2), noOutroBooking, emEstoque(noOutroBooking, dry20, one), bkg2);
    const QString deMsc = numeroCntr(QStringLiteral("MSCU"), 12);
    emEstoque(deMsc, dry20, msc);
    const QString deReefer = numeroCntr(QStringLiteral("ONEU"), 13);
    emEstoque(deReefer, reefer, one);
    const QString semSaldo = numeroCntr(QStringLiteral("ONEU"), 14);
    emEstoque(semSaldo, dry40, one);
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSALDO = 0 WHERE BKG_ID = ? AND TYPE_ID = ?"), {bkg, dry40});
    const QString semVisita = numeroCntr(QStringLiteral("ONEU"), 15);
    container(semVisita, dry20);
    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));

    abreLista();
    lista->grade()->selectRow(0);
    ASSERT_EQ(lista->celula(0).toLongLong(), id);
    frmZIRScheduleExp* e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    const struct {
        const char* caso;
        QString numero;
        QString mensagem;   // empty: no message, Gravar disabled
        bool gravar;        // the refusal comes from Gravar
    } casos[] = {
        {"sem visita aberta", semVisita, {}, false},
        {"em outro schedule", naOutro, dados::kCntrJaRelacionado(QStringLiteral("D'ANNA STAR"), QStringLiteral("V2")), false},
        {"linha nao parceira", deMsc, QStringLiteral("Container não pertence ao cliente OCEAN NETWORK !"), false},
        {"tipo fora do booking", deReefer, dados::kTipoNaoConfere, false},
        {"saldo zerado", semSaldo, dados::kSaldoZerado, true},
        {"reservado para outro booking", reservado, QStringLiteral("Container reservado para o Booking ( BKG2 )"), false},
        {"no schedule de outro booking", noOutroBooking, dados::kCntrJaRelacionado(QStringLiteral("D'ANNA STAR"), QStringLiteral("V3")), false},
    };
    const int instrucoes = conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO"));
    const int reservas = conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        prompts.limpa();
        frmZIRScheduleExpCntr* u = abreCntr(e, QStringLiteral("cmdIncluir"));
        ASSERT_NE(u, nullptr);
        digitaCntr(u, c.numero);
        if (c.mensagem.isEmpty() || c.mensagem.startsWith(QStringLiteral("Container já relacionado")))
            EXPECT_FALSE(acha<QPushButton>(u, QStringLiteral("cmdGravar"))->isEnabled());
        if (c.gravar)
            clica(u, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR_EXP WHERE SCHE_EXP_ID = ?"), {id}), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO")), instrucoes);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG")), reservas);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);
        clica(u, QStringLiteral("cmdSair"));
        processa();
    }
    // The save repeats the checks: a unit reserved elsewhere after its number was checked is refused.
    const QString tarde = numeroCntr(QStringLiteral("ONEU"), 16);
    const qint64 crunTarde = emEstoque(tarde, dry20, one);
    prompts.limpa();
    frmZIRScheduleExpCntr* u = abreCntr(e, QStringLiteral("cmdIncluir"));
    digitaCntr(u, tarde);
    executa(QStringLiteral("INSERT INTO CNTR_RESBKG (BKG_ID, CRUN_ID) VALUES (?, ?)"), {bkg2, crunTarde});
    clica(u, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container reservado para o Booking ( BKG2 )")});
    EXPECT_EQ(linhasDe(crunTarde), 0);
}

// The visit's reservation for this booking made elsewhere (the booking screens') is the one the save
// changes: its three columns rewritten, its unit row left as it was, an "Alteracao" row logged. The
// unit check runs also on the way to Sair; in alter mode a number the rules refuse ends the check.
TEST_P(SchedulesEmbarque, AReservationOfThisBookingMadeElsewhereIsChangedAndLogged)
{
    const qint64 id = scheduleExp();
    const QString a = numeroCntr(QStringLiteral("ONEU"), 50);
    const qint64 crunA = emEstoque(a, dry20, one);
    executa(QStringLiteral("INSERT INTO CNTR_RESBKG (BKG_ID, CRUN_ID, CRBKG_VISTOR, CRBKG_EMPRESA) VALUES (?, ?, 'JOSE', 'OUTRA')"), {bkg, crunA});
    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
    poeNoSchedule(id, a, crunA);
    auto res = db().exec(QStringLiteral("SELECT BKG_ID, SCNT_EXP_ID, CRBKG_VISTOR, CRBKG_EMPRESA, CRBKG_DATA FROM CNTR_RESBKG WHERE CRUN_ID = ?"), {crunA});
    ASSERT_TRUE(res.next());
    EXPECT_EQ(res.value(0).toLongLong(), bkg);
    EXPECT_TRUE(res.value(1).isNull());
    EXPECT_EQ(res.value(2).toString(), dados::kReservaEmbarque);
    EXPECT_EQ(res.value(3).toString(), dados::kReservaEmbarque);
    EXPECT_EQ(db::Connection::data(res.value(4)), QDate::currentDate());
    EXPECT_FALSE(res.next());
    res.finish();
    EXPECT_EQ(logs().value(1), (QStringList{a, QStringLiteral("R.Cntr - Talvik"), QStringLiteral("Alteracao"), QStringLiteral("TESTE"), QStringLiteral("Booking")}));

    // The record's port list searches a text of blanks; the unit form's does nothing with one.
    executa(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRRIG', 'RIO GRANDE')"));
    abreLista();
    frmZIRScheduleExp* e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(itens(e, QStringLiteral("cboPortoDesc"), QStringLiteral(" ")), QStringList{QStringLiteral("RIO GRANDE")});
    frmZIRScheduleExpCntr* u = abreCntr(e, QStringLiteral("cmdIncluir"));
    ASSERT_NE(u, nullptr);
    EXPECT_FALSE(itens(u, QStringLiteral("cboPortoDesc"), QStringLiteral(" ")).contains(QStringLiteral("RIO GRANDE")));
    prompts.limpa();
    digita(u, QStringLiteral("txtCntr"), a);
    foca(u, QStringLiteral("cmdSair"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{dados::kCntrJaRelacionado(QStringLiteral("D'ANNA STAR"), QStringLiteral("V1"))});
    clica(u, QStringLiteral("cmdSair"));
    processa();
    clica(e, QStringLiteral("cmdSair"));
    processa();

    // A stored row whose number the rules refuse: told, and nothing of the visit is read for it.
    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_NUMERO = ? WHERE CNTR_ID = ?"), {QStringLiteral("ONE1") + a.mid(4), cntrDe(crunA)});
    e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    QApplication::clipboard()->setText(QStringLiteral("antes"));
    prompts.limpa();
    e->gradeCntrs()->setCurrentCell(0, 4);
    u = abreCntr(e, QStringLiteral("cmdAlterar"));
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Número errado !")});
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("antes"));
    EXPECT_EQ(rotulo(u, QStringLiteral("lblTpCntr")), QString());
}

// Without a booking no type is accepted (the focus moves on); an altered unit is saved without its line
// and type being tested again; a unit whose visit is no longer open opens for alteration with Gravar
// off and no word.
TEST_P(SchedulesEmbarque, TheUnitFormWithoutABookingAndInAlterMode)
{
    const qint64 id = scheduleExp();
    const QString a = numeroCntr(QStringLiteral("ONEU"), 40);
    const qint64 crunA = emEstoque(a, dry20, one);
    poeNoSchedule(id, a, crunA);
    const QString b = numeroCntr(QStringLiteral("ONEU"), 41);
    emEstoque(b, dry20, one);
    abreLista();
    frmZIRScheduleExp* e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);

    QPointer<frmZIRScheduleExpCntr> u = abreCntr(e, QStringLiteral("cmdIncluir"));
    ASSERT_TRUE(u);
    digita(u, QStringLiteral("txtNBooking"), QString());
    foca(u, QStringLiteral("txtCntr"));
    processa();
    prompts.limpa();
    digitaCntr(u, b);
    EXPECT_EQ(prompts.textos(), QStringList{dados::kTipoNaoConfere});
    EXPECT_EQ(texto(u, QStringLiteral("txtCntr")), QString());
    EXPECT_NE(QApplication::focusWidget(), acha<QLineEdit>(u, QStringLiteral("txtCntr")));
    clica(u, QStringLiteral("cmdSair"));
    processa();

    executa(QStringLiteral("UPDATE CNTR_RUN SET ARM_ID = ? WHERE CRUN_ID = ?"), {msc, crunA});   // no partner of the schedule's line
    e->gradeCntrs()->setCurrentCell(0, 4);
    u = abreCntr(e, QStringLiteral("cmdAlterar"));
    ASSERT_TRUE(u);
    // The altered row's number is locked: F4 pastes no other number into it.
    QApplication::clipboard()->setText(b);
    tecla(u, QStringLiteral("txtLacreTerm"), Qt::Key_F4);
    processa();
    EXPECT_EQ(texto(u, QStringLiteral("txtCntr")), a);
    prompts.limpa();
    clica(u, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_FALSE(u);   // saved and closed
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR_EXP WHERE SCHE_EXP_NUMERO = ? AND CRUN_ID = ?"), {a, crunA}), 1);

    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T' WHERE CRUN_ID = ?"), {crunA});
    e->gradeCntrs()->setCurrentCell(0, 4);
    u = abreCntr(e, QStringLiteral("cmdAlterar"));
    ASSERT_TRUE(u);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_FALSE(acha<QPushButton>(u, QStringLiteral("cmdGravar"))->isEnabled());
}

// An altered row opened and saved untouched keeps its port and its seal.
// A booking checked there that finds nothing, or has no port code, leaves the row's port; a booking's port
// replaces it, and goes again with the next booking checked that finds nothing: the save asks for a port.
TEST_P(SchedulesEmbarque, TheAlteredRowKeepsItsPortAndABookingCheckLeavesNothingBehind)
{
    const qint64 id = scheduleExp();
    const qint64 santos = insere(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('SSZ', 'SANTOS') RETURNING PORT_ID"));
    const qint64 semCodigo = insere(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('', 'SEM CODIGO') RETURNING PORT_ID"));
    const qint64 bkgP = booking(QStringLiteral("BKGP"), 2);
    executa(QStringLiteral("UPDATE BOOKING SET PORT_ID_DESC_OUT = ? WHERE BKG_ID = ?"), {semCodigo, bkgP});
    const QString a = numeroCntr(QStringLiteral("ONEU"), 50);
    const qint64 crunA = emEstoque(a, dry20, one);
    // Reserved for the booking without a port code: the check that leaving its box runs keeps the row's port.
    const qint64 scntr = poeNoSchedule(id, a, crunA, bkgP);
    const QString lacre = QStringLiteral("LACRE-0123456789-0123456789-AB");   // the column's whole width
    executa(QStringLiteral("UPDATE SCHE_CNTR_EXP SET PORT_ID = ?, SCHE_EXP_LACRE_PORTA = ? WHERE SCNT_EXP_ID = ?"), {santos, lacre, scntr});
    const auto gravado = [&] {
        return valor(QStringLiteral("SELECT PORT_ID FROM SCHE_CNTR_EXP WHERE SCNT_EXP_ID = ?"), {scntr}).toString() + QLatin1Char('|')
               + valor(QStringLiteral("SELECT SCHE_EXP_LACRE_PORTA FROM SCHE_CNTR_EXP WHERE SCNT_EXP_ID = ?"), {scntr}).toString();
    };
    const QString comoGuardado = QString::number(santos) + QLatin1Char('|') + lacre;
    abreLista();
    frmZIRScheduleExp* e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    e->gradeCntrs()->setCurrentCell(0, 4);
    QPointer<frmZIRScheduleExpCntr> u = abreCntr(e, QStringLiteral("cmdAlterar"));
    ASSERT_TRUE(u);
    EXPECT_EQ(texto(u, QStringLiteral("txtLacreTerm")), lacre);
    prompts.limpa();
    clica(u, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_FALSE(u);
    EXPECT_EQ(gravado(), comoGuardado);

    e->gradeCntrs()->setCurrentCell(0, 4);
    u = abreCntr(e, QStringLiteral("cmdAlterar"));
    ASSERT_TRUE(u);
    const auto confere = [&](const QString& numero) {
        digita(u, QStringLiteral("txtNBooking"), numero);
        foca(u, QStringLiteral("txtLacreTerm"));
        processa();
        return texto(u, QStringLiteral("txtPortoDesc"));
    };
    EXPECT_EQ(confere(QStringLiteral("NAOEXISTE")), QStringLiteral("SSZ"));
    EXPECT_EQ(confere(QStringLiteral("BKGP")), QStringLiteral("SSZ"));
    EXPECT_EQ(confere(QStringLiteral("BKG1")), QStringLiteral("RTM"));
    EXPECT_EQ(confere(QStringLiteral("NAOEXISTE")), QString());
    prompts.limpa();
    clica(u, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione o Porto de Descarga !")});
    EXPECT_EQ(gravado(), comoGuardado);
}

// How the lists look: neither browse form shows an empty "Procura" frame, only the discharge list sorts
// by a heading click; the record's booking-lines "Nome" column is 2900 twips; after a unit save the
// record's list stands on the saved unit.
TEST_P(SchedulesEmbarque, TheListsAndTheSavedUnitsRow)
{
    const qint64 id = scheduleExp();
    const QString primeira = numeroCntr(QStringLiteral("ONEU"), 50);
    poeNoSchedule(id, primeira, emEstoque(primeira, dry20, one));
    const QString segunda = numeroCntr(QStringLiteral("ONEU"), 51);
    emEstoque(segunda, dry20, one);
    auto* descarga = guarda(new frmSchedule);
    mostra(descarga);
    abreLista();
    const struct {
        const char* nome;
        reg::FrmNavegacao* tela;
        bool ordena;
    } listas[] = {{"descarga", descarga, true}, {"embarque", lista.data(), false}};
    for (const auto& l : listas) {
        SCOPED_TRACE(l.nome);
        EXPECT_FALSE(l.tela->findChild<QWidget*>(QStringLiteral("fraProcura"))->isVisible());
        EXPECT_EQ(l.tela->grade()->horizontalHeader()->sectionsClickable(), l.ordena);
    }

    frmZIRScheduleExp* e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    EXPECT_GE(acha<QTableWidget>(e, QStringLiteral("msfStatus"))->columnWidth(3), 2900 / 15);
    frmZIRScheduleExpCntr* u = abreCntr(e, QStringLiteral("cmdIncluir"));
    ASSERT_NE(u, nullptr);
    digitaCntr(u, segunda);
    prompts.limpa();
    clica(u, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.textos(), QStringList());
    ASSERT_EQ(e->gradeCntrs()->rowCount(), 2);
    EXPECT_EQ(e->gradeCntrs()->item(e->gradeCntrs()->currentRow(), 4)->text(), segunda);
}

// Taking a unit off and removing the schedule release just what the schedule wrote: another kind's
// instruction keeps its own text, others' reservations and a closed visit's booking stay, and the
// header shared with another schedule of the ship and voyage stays until the last one goes. A failure
// before the commit changes nothing.
TEST_P(SchedulesEmbarque, ReleasingAUnitUndoesOnlyWhatTheScheduleWrote)
{
    const qint64 id = scheduleExp();
    const qint64 vizinho = scheduleExp(QStringLiteral("V1"), msc, 0);   // same ship and voyage, another line
    const qint64 cabecalho = valor(QStringLiteral("SELECT NAVIO_VIAGEM_ID FROM SCHEDULE_NAVIO_VIAGEM")).toLongLong();
    executa(QStringLiteral("INSERT INTO SCHEDULE_EXP_MOTO (NAVIO_VIAGEM_ID, SCHE_EXP_ID, MOTO_CPF, MOTO_NOME, PLACA) VALUES (?, ?, '1', 'JOSE', 'ABC1D23')"),
            {cabecalho, id});
    // A: an open washing instruction of its own; B: plain, its visit names the booking; C: a closed
    // visit naming the booking; D: reserved by the booking screens, on no schedule.
    const qint64 lavagem = tipoInstrucao(QStringLiteral("LAV"), QStringLiteral("LAVAGEM"));
    const QString a = numeroCntr(QStringLiteral("ONEU"), 20), b = numeroCntr(QStringLiteral("ONEU"), 21), d = numeroCntr(QStringLiteral("ONEU"), 23);
    const qint64 crunA = emEstoque(a, dry20, one), crunB = emEstoque(b, dry40, one), crunD = emEstoque(d, dry20, one);
    instrucao(cntrDe(crunA), lavagem, QStringLiteral("LAVAR"));
    const qint64 scntrA = poeNoSchedule(id, a, crunA);
    poeNoSchedule(id, b, crunB);
    executa(QStringLiteral("UPDATE CNTR_RUN SET BKG_ID = ? WHERE CRUN_ID = ?"), {bkg, crunB});
    const QString c = numeroCntr(QStringLiteral("ONEU"), 22);
    const qint64 crunC = emEstoque(c, dry20, one);
    poeNoSchedule(id, c, crunC);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', BKG_ID = ? WHERE CRUN_ID = ?"), {bkg, crunC});
    executa(QStringLiteral("UPDATE INSTRUCAO SET INST_COMPLETED = 'T' WHERE CRUN_ID = ?"), {crunC});
    executa(QStringLiteral("INSERT INTO CNTR_RESBKG (BKG_ID, CRUN_ID, CRBKG_VISTOR) VALUES (?, ?, 'JOSE')"), {bkg, crunD});
    EXPECT_TRUE(instrucaoDe(cntrDe(crunA)).startsWith(QStringLiteral("LAVAR\r\nEMBARQUE\r\n"))) << instrucaoDe(cntrDe(crunA)).toStdString();
    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));

    // Unit A off, from the record.
    abreLista();
    for (int l = 0; l < lista->modelo()->rowCount(); ++l)
        if (lista->modelo()->valor(l, 0).toLongLong() == id)
            lista->grade()->selectRow(l);
    frmZIRScheduleExp* e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    for (int l = 0; l < e->gradeCntrs()->rowCount(); ++l)
        if (e->gradeCntrs()->item(l, 0)->text() == QString::number(scntrA))
            e->gradeCntrs()->setCurrentCell(l, 4);
    prompts.responde({true});
    clica(e, QStringLiteral("cmdExcluir"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Confirma exclusão do container( ") + a + QStringLiteral(" ) ? ")});
    EXPECT_EQ(linhasDe(crunA), 0);
    EXPECT_EQ(reservasDe(crunA), 0);
    EXPECT_EQ(instrucaoDe(cntrDe(crunA)), QStringLiteral("LAVAR"));
    EXPECT_EQ(valor(QStringLiteral("SELECT TYPE_INS_ID FROM INSTRUCAO WHERE CNTR_ID = ?"), {cntrDe(crunA)}).toLongLong(), lavagem);
    EXPECT_EQ(rotulo(e, QStringLiteral("lblCntr")), QStringLiteral("2"));
    EXPECT_EQ(logs(), (QList<QStringList>{{a, QStringLiteral("Schedule Embarque - Talvik"), QStringLiteral("Exclusao"), QStringLiteral("TESTE"),
                                            QStringLiteral("Schedule Emb")}}));
    clica(e, QStringLiteral("cmdSair"));
    processa();
    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));

    // The schedule: a failure writing the log rolls everything back.
    lista->recarrega();
    for (int l = 0; l < lista->modelo()->rowCount(); ++l)
        if (lista->modelo()->valor(l, 0).toLongLong() == id)
            lista->grade()->selectRow(l);
    const QString pergunta = QStringLiteral(" Confirma exclusão, do Navio/Viagem ( ANNA D'ANNA STAR / V1 ) ? ");
    db().execRaw(QStringLiteral("ALTER TABLE LOGS_TALVIK RENAME TO LOGS_FORA"));
    prompts.limpa();
    prompts.responde({true});
    clica(lista, QStringLiteral("cmdExcluir"));
    processa();
    db().execRaw(QStringLiteral("ALTER TABLE LOGS_FORA RENAME TO LOGS_TALVIK"));
    ASSERT_GE(prompts.textos().size(), 2);
    EXPECT_EQ(prompts.textos().first(), pergunta);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_EXP")), 2);
    EXPECT_EQ(linhasDe(crunB) + linhasDe(crunC), 2);
    EXPECT_EQ(reservasDe(crunB), 1);
    EXPECT_FALSE(instrucaoDe(cntrDe(crunB)).isEmpty());
    EXPECT_EQ(valor(QStringLiteral("SELECT BKG_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunB}).toLongLong(), bkg);

    prompts.limpa();
    prompts.responde({true});
    clica(lista, QStringLiteral("cmdExcluir"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{pergunta});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_EXP WHERE SCHE_EXP_ID = ?"), {id}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR_EXP")), 0);
    EXPECT_EQ(reservasDe(crunB) + reservasDe(crunC), 0);
    EXPECT_EQ(instrucaoDe(cntrDe(crunB)), QString());
    EXPECT_TRUE(valor(QStringLiteral("SELECT BKG_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunB}).isNull());
    // The closed visit keeps its booking and its completed instruction; the booking screens'
    // reservation stays; the other schedule keeps the ship and voyage's header and drivers.
    EXPECT_EQ(valor(QStringLiteral("SELECT BKG_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunC}).toLongLong(), bkg);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO WHERE CRUN_ID = ? AND INST_COMPLETED = 'T'"), {crunC}), 1);
    EXPECT_EQ(reservasDe(crunD), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_NAVIO_VIAGEM")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_EXP_MOTO")), 1);
    EXPECT_EQ(logs(), (QList<QStringList>{
                          {b, QStringLiteral("Schedule Embarque - Talvik"), QStringLiteral("Exclusao"), QStringLiteral("TESTE"), QStringLiteral("Schedule")},
                          {c, QStringLiteral("Schedule Embarque - Talvik"), QStringLiteral("Exclusao"), QStringLiteral("TESTE"), QStringLiteral("Schedule")},
                          {QStringLiteral("ANNA"), QStringLiteral("Schedule Embarque - Talvik"), QStringLiteral("Exclusao"), QStringLiteral("TESTE"),
                           QStringLiteral("Schedule")}}));

    // The last schedule of the ship and voyage takes the header and drivers with it.
    db().transaction([&] { EXPECT_TRUE(dados::excluiScheduleEmbarque(db(), vizinho, QStringLiteral("TESTE"))); });
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_NAVIO_VIAGEM")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_EXP_MOTO")), 0);
}

// Altering a unit with another booking moves its reservation; saving the header again rewrites only
// the blocking lines with the new voyage; a schedule's booking and ship stay as saved.
TEST_P(SchedulesEmbarque, AlteringMovesTheReservationAndRewritesOnlyTheBlockingLines)
{
    const qint64 id = scheduleExp();
    const qint64 bkg3 = booking(QStringLiteral("BKG3"), 2);
    const QString a = numeroCntr(QStringLiteral("ONEU"), 30);
    const qint64 crunA = emEstoque(a, dry20, one);
    const qint64 lavagem = tipoInstrucao(QStringLiteral("LAV"), QStringLiteral("LAVAGEM"));
    instrucao(cntrDe(crunA), lavagem, QStringLiteral("LAVAR"));
    const qint64 scntr = poeNoSchedule(id, a, crunA);

    dados::CntrEmbarque u = unidade(id, a, crunA, bkg3);
    u.scntrId = scntr;
    db().transaction([&] { dados::gravaCntrEmbarque(db(), u, QStringLiteral("TESTE")); });
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG WHERE CRUN_ID = ? AND BKG_ID = ? AND SCNT_EXP_ID = ?"), {crunA, bkg3, scntr}), 1);
    EXPECT_EQ(reservasDe(crunA), 1);
    EXPECT_EQ(linhasDe(crunA), 1);
    EXPECT_EQ(instrucaoDe(cntrDe(crunA)).count(QStringLiteral("NAO LIBERAR")), 1);

    abreLista();
    frmZIRScheduleExp* e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(acha<QLineEdit>(e, QStringLiteral("txtNBooking"))->isEnabled());
    EXPECT_FALSE(acha<QLineEdit>(e, QStringLiteral("txtCodNav"))->isEnabled());
    digita(e, QStringLiteral("txtViagem"), QStringLiteral("V7"));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_EXP")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT SCHE_EXP_VIAGEM FROM SCHEDULE_EXP WHERE SCHE_EXP_ID = ?"), {id}).toString(), QStringLiteral("V7"));
    const QString t = instrucaoDe(cntrDe(crunA));
    EXPECT_TRUE(t.startsWith(QStringLiteral("LAVAR\r\nEMBARQUE\r\n"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Navio - D'ANNA STAR - Viagem - V7\r\n"))) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("NAO LIBERAR")), 1);
    EXPECT_EQ(dados::semBloqueio(t), QStringLiteral("LAVAR"));
}

// Altering a schedule under its own booking changes its row, the voyage stored upper-cased with its
// blanks (the ship-and-voyage header trimmed); another booking typed in adds a schedule of its own,
// logged as an inclusion, and leaves the first row, its unit and its blocking line as they were. A
// schedule without a booking is changed where it is, and one removed meanwhile is refused.
TEST_P(SchedulesEmbarque, AnotherBookingAddsASecondScheduleAndTheVoyageKeepsItsBlanks)
{
    const qint64 id = scheduleExp();
    booking(QStringLiteral("BKG2"), 2);
    const QString a = numeroCntr(QStringLiteral("ONEU"), 31);
    const qint64 crunA = emEstoque(a, dry20, one);
    poeNoSchedule(id, a, crunA);
    const auto linha = [this](qint64 scheId) {
        auto q = db().exec(QStringLiteral("SELECT S.SCHE_EXP_VIAGEM, B.BKG_NUMERO FROM SCHEDULE_EXP S LEFT JOIN BOOKING B ON B.BKG_ID = S.BKG_ID "
                                          "WHERE S.SCHE_EXP_ID = ?"),
                           {scheId});
        return q.next() ? q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() : QString();
    };
    const auto atividades = [this] {
        QStringList r;
        auto q = db().exec(QStringLiteral("SELECT LOGS_ATIVIDADE FROM LOGS_TALVIK ORDER BY LOGS_ID"));
        while (q.next())
            r << q.value(0).toString();
        return r;
    };
    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
    abreLista();

    frmZIRScheduleExp* e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    digita(e, QStringLiteral("txtViagem"), QStringLiteral(" v1 "));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(linha(id), QStringLiteral(" V1 |BKG1"));
    EXPECT_EQ(atividades(), QStringList{QStringLiteral("Alteracao")});
    EXPECT_EQ(valor(QStringLiteral("SELECT SCHE_VIAGEM FROM SCHEDULE_NAVIO_VIAGEM")).toString(), QStringLiteral("V1"));
    const QString bloqueio = instrucaoDe(cntrDe(crunA));

    e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(texto(e, QStringLiteral("txtViagem")), QStringLiteral("V1"));
    ASSERT_TRUE(acha<QLineEdit>(e, QStringLiteral("txtNBooking"))->isEnabled());
    digita(e, QStringLiteral("txtNBooking"), QStringLiteral("BKG2"));
    foca(e, QStringLiteral("txtCodNav"));
    processa();
    digita(e, QStringLiteral("txtViagem"), QStringLiteral("v1  "));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    const qint64 novo = valor(QStringLiteral("SELECT MAX(SCHE_EXP_ID) FROM SCHEDULE_EXP")).toLongLong();
    ASSERT_NE(novo, id);
    EXPECT_EQ(linha(novo), QStringLiteral("V1  |BKG2"));
    EXPECT_EQ(linha(id), QStringLiteral(" V1 |BKG1"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR_EXP WHERE SCHE_EXP_ID = ? AND CRUN_ID = ?"), {id, crunA}), 1);
    EXPECT_EQ(reservasDe(crunA), 1);
    EXPECT_EQ(instrucaoDe(cntrDe(crunA)), bloqueio);
    EXPECT_EQ(atividades(), (QStringList{QStringLiteral("Alteracao"), QStringLiteral("Inclusao")}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_NAVIO_VIAGEM")), 1);

    // Without a booking the row is changed in place, not copied.
    dados::ScheduleEmbarque s;
    s.id = novo;
    s.navId = navio;
    s.viagem = QStringLiteral("V2");
    s.termId = terminal;
    s.armId = one;
    s.portId = porto;
    s.bkgId = 0;
    db().transaction([&] { EXPECT_EQ(dados::gravaScheduleEmbarque(db(), s, QStringLiteral("ANNA"), QStringLiteral("TESTE")).id, novo); });
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_EXP")), 2);
    EXPECT_EQ(linha(novo), QStringLiteral("V2|"));
    // A schedule removed meanwhile is refused, whatever the booking.
    executa(QStringLiteral("DELETE FROM SCHEDULE_EXP WHERE SCHE_EXP_ID = ?"), {novo});
    for (qint64 b : {qint64(0), bkg}) {
        s.bkgId = b;
        try {
            db().transaction([&] { dados::gravaScheduleEmbarque(db(), s, QStringLiteral("ANNA"), QStringLiteral("TESTE")); });
            ADD_FAILURE() << "gravou um schedule removido";
        } catch (const Recusa& r) {
            EXPECT_EQ(r.mensagem(), dados::kScheduleNaoLocalizado);
        }
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_EXP")), 1);
}

// A unit another workstation took off while the record showed it: taken off again (nothing left to
// release) and the removal is logged all the same.
TEST_P(SchedulesEmbarque, TakingOffAUnitAnotherWorkstationTookOffIsStillLogged)
{
    const qint64 id = scheduleExp();
    const QString a = numeroCntr(QStringLiteral("ONEU"), 32);
    const qint64 crunA = emEstoque(a, dry20, one);
    const qint64 scntr = poeNoSchedule(id, a, crunA);
    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
    abreLista();
    frmZIRScheduleExp* e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    e->gradeCntrs()->setCurrentCell(0, 4);
    db().transaction([&] { dados::excluiCntrEmbarque(db(), scntr, a, QStringLiteral("OUTRO")); });   // another workstation
    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
    prompts.responde({true});
    clica(e, QStringLiteral("cmdExcluir"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Confirma exclusão do container( ") + a + QStringLiteral(" ) ? ")});
    EXPECT_EQ(logs(), (QList<QStringList>{{a, QStringLiteral("Schedule Embarque - Talvik"), QStringLiteral("Exclusao"), QStringLiteral("TESTE"),
                                            QStringLiteral("Schedule Emb")}}));
}

// A new schedule of a ship, voyage, line and booking already saved is told when the voyage box is left;
// the save refuses nothing (another workstation's same schedule saved meanwhile gives a second one); a
// stored schedule without a booking is not one of booking 0; a transfer booking of the same ship and
// voyage needs no service request with line ONE.
TEST_P(SchedulesEmbarque, ARepeatedShipVoyageLineAndBookingIsOnlyTold)
{
    scheduleExp();
    abreLista();
    frmZIRScheduleExp* e = abreSchedule(QStringLiteral("cmdIncluir"));
    ASSERT_NE(e, nullptr);
    digita(e, QStringLiteral("txtCodArm"), QStringLiteral("ONE"));
    digita(e, QStringLiteral("txtNBooking"), QStringLiteral("BKG1"));
    digita(e, QStringLiteral("txtViagem"), QStringLiteral(" v1"));
    foca(e, QStringLiteral("txtSolicServ"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{dados::kNavioViagemCadastrado});
    e->close();
    processa();

    executa(QStringLiteral("DELETE FROM SCHEDULE_EXP"));
    e = abreSchedule(QStringLiteral("cmdIncluir"));
    ASSERT_NE(e, nullptr);
    digita(e, QStringLiteral("txtCodArm"), QStringLiteral("ONE"));
    digita(e, QStringLiteral("txtNBooking"), QStringLiteral("BKG1"));
    digita(e, QStringLiteral("txtSolicServ"), QStringLiteral("SS2"));
    processa();
    scheduleExp();   // another workstation
    prompts.limpa();
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_EXP")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_NAVIO_VIAGEM")), 1);

    scheduleExp(QStringLiteral("V3"), one, 0);
    EXPECT_FALSE(dados::scheduleEmbarqueCadastrado(db(), navio, QStringLiteral("V3"), one, 0));

    booking(QStringLiteral("TRF1"), 1);
    e = abreSchedule(QStringLiteral("cmdIncluir"));
    ASSERT_NE(e, nullptr);
    digita(e, QStringLiteral("txtCodArm"), QStringLiteral("ONE"));
    digita(e, QStringLiteral("txtNBooking"), QStringLiteral("TRF1"));
    foca(e, QStringLiteral("txtSolicServ"));
    processa();
    prompts.limpa();
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_EXP")), 4);
}

// PostgreSQL: one visit put on two schedules at once gives one unit row and one refusal.
TEST_P(SchedulesEmbarque, TwoWorkstationsPuttingOneVisitOnTwoSchedulesGiveOneRow)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "duas estações gravando ao mesmo tempo: só no servidor compartilhado";
    const db::ConnectionSettings cfg = banco().parametros();
    // Runs `primeira` on a connection of its own, holding its transaction open while `segunda` runs.
    auto corrida = [&](const std::function<void(db::Connection&)>& primeira, const std::function<bool(db::Connection&)>& segunda) {
        std::atomic<int> fase{0};
        std::string falha;
        std::thread t([&] {
            try {
                auto c = db::Connection::open(cfg);
                c->transaction([&] {
                    primeira(*c);
                    fase = 1;
                    QThread::msleep(400);
                });
            } catch (const std::exception& e) {
                falha = e.what();
            }
            fase = 1;
        });
        while (fase < 1)
            QThread::msleep(5);
        auto outra = banco().outraConexao();
        const bool gravou = segunda(*outra);
        t.join();
        EXPECT_EQ(falha, "");
        return gravou;
    };

    const qint64 id = scheduleExp();
    const qint64 outro = scheduleExp(QStringLiteral("V2"));
    const QString numero = numeroCntr(QStringLiteral("ONEU"), 40);
    const qint64 crun = emEstoque(numero, dry20, one);
    prompts.limpa();
    const dados::CntrEmbarque u1 = unidade(id, numero, crun), u2 = unidade(outro, numero, crun);
    EXPECT_FALSE(corrida([&](db::Connection& c) { dados::gravaCntrEmbarque(c, u1, QStringLiteral("A")); },
                         [&](db::Connection& c) {
                             return Gravacao(nullptr)
                                 .conexao(c)
                                 .grava([&](db::Connection& x) { dados::gravaCntrEmbarque(x, u2, QStringLiteral("B")); })
                                 .executa();
                         }));
    EXPECT_EQ(prompts.textos().size(), 1);
    EXPECT_EQ(linhasDe(crun), 1);
    EXPECT_EQ(reservasDe(crun), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO WHERE CRUN_ID = ?"), {crun}), 1);
}

// PostgreSQL: a removal racing a unit save, in either order, leaves no unit half released: either the
// unit goes with the schedule, released, or its save is refused.
TEST_P(SchedulesEmbarque, ARemovalRacingAUnitSaveLeavesNoHalfReleasedUnit)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "duas estações gravando ao mesmo tempo: só no servidor compartilhado";
    const db::ConnectionSettings cfg = banco().parametros();
    for (const bool removePrimeiro : {false, true}) {
        SCOPED_TRACE(removePrimeiro ? "a remoção primeiro" : "a unidade primeiro");
        const qint64 id = scheduleExp(removePrimeiro ? QStringLiteral("R1") : QStringLiteral("R2"));
        const QString numero = numeroCntr(QStringLiteral("ONEU"), removePrimeiro ? 51 : 50);
        const qint64 crun = emEstoque(numero, dry20, one);
        const dados::CntrEmbarque u = unidade(id, numero, crun);
        auto remove = [&](db::Connection& c) { dados::excluiScheduleEmbarque(c, id, QStringLiteral("A")); };
        auto poe = [&](db::Connection& c) { dados::gravaCntrEmbarque(c, u, QStringLiteral("B")); };
        std::atomic<int> fase{0};
        std::string falha;
        std::thread t([&] {
            try {
                auto c = db::Connection::open(cfg);
                c->transaction([&] {
                    removePrimeiro ? remove(*c) : poe(*c);
                    fase = 1;
                    QThread::msleep(400);
                });
            } catch (const std::exception& e) {
                falha = e.what();
            }
            fase = 1;
        });
        while (fase < 1)
            QThread::msleep(5);
        auto outra = banco().outraConexao();
        prompts.limpa();
        const bool gravou = Gravacao(nullptr)
                                .conexao(*outra)
                                .grava([&](db::Connection& c) { removePrimeiro ? poe(c) : remove(c); })
                                .executa();
        t.join();
        EXPECT_EQ(falha, "");
        EXPECT_EQ(gravou, !removePrimeiro);
        EXPECT_EQ(prompts.textos(), removePrimeiro ? QStringList{dados::kScheduleNaoLocalizado} : QStringList());
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_EXP WHERE SCHE_EXP_ID = ?"), {id}), 0);
        EXPECT_EQ(linhasDe(crun), 0);
        EXPECT_EQ(reservasDe(crun), 0);
        EXPECT_EQ(instrucaoDe(cntrDe(crun)), QString());
    }
}

// Imprimir: the shipment list with the company, the ship (its apostrophe kept), voyage, terminal and
// every unit.
TEST_P(SchedulesEmbarque, ThePrintListsEveryUnitWithShipVoyageAndTerminal)
{
    const qint64 id = scheduleExp();
    QStringList numeros;
    for (int i = 1; i <= 3; ++i) {
        const QString n = numeroCntr(QStringLiteral("ONEU"), 60 + i);
        poeNoSchedule(id, n, emEstoque(n, i == 3 ? dry40 : dry20, one));
        numeros << n;
    }
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_APELIDO = 'Depot', CONF_APELIDO_COMP = 'Santos'"));
    QTemporaryDir pasta;
    report::definePastaPrograma(pasta.path());
    report::CSTRELATORIO();
    report::GanchosRelatorio& g = report::ganchos();
    const report::GanchosRelatorio antes = g;
    QList<QWidget*> janelas;
    g.apresenta = [&janelas](QWidget* j) { janelas.append(j); };
    g.progresso = [](QWidget*) { return std::unique_ptr<report::Progresso>(); };
    abreLista();
    frmZIRScheduleExp* e = abreSchedule(QStringLiteral("cmdAlterar"));
    ASSERT_NE(e, nullptr);
    clica(e, QStringLiteral("cmdImprimir"));
    processa();
    g = antes;
    report::definePastaPrograma({});
    EXPECT_EQ(prompts.textos(), QStringList());
    ASSERT_EQ(janelas.size(), 1);
    EXPECT_EQ(report::CSTRELATORIO().parametro(QStringLiteral("Schedule")), QVariant(id));
    auto* j = qobject_cast<report::JanelaRelatorio*>(janelas.at(0));
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Relatório de Embarque"));
    const QString pdf = textoDaPrevia(*j);
    for (const QString& t : QStringList{QStringLiteral("DEPOT SANTOS"), QStringLiteral("D'ANNA STAR"), QStringLiteral("V1"),
                                        QStringLiteral("BRASIL TERMINAL")} + numeros)
        EXPECT_TRUE(pdf.contains(t)) << t.toStdString() << "\n" << pdf.toStdString();
    qDeleteAll(janelas);
}

// A database that already holds one ship, voyage, line and booking twice: the upgrade goes through and
// keeps both schedules with their voyages as typed, blanks included.
TEST_P(SchedulesEmbarque, TheUpgradeKeepsRepeatedSchedulesAsTyped)
{
    QList<db::Migration> antes, todas = db::migracoesEmbutidas();
    for (const db::Migration& m : todas)
        if (m.versao < 55)
            antes.append(m);
    auto velho = BancoDeTeste::cria(GetParam(), false);
    ASSERT_TRUE(velho);
    db::Connection& c = velho->conexao();
    db::aplicaMigracoes(c, antes);
    const qint64 nav = c.scalar(QStringLiteral("INSERT INTO NAVIOS (NAV_CODE, NAV_NOME) VALUES ('ANNA', 'ANNA') RETURNING NAV_ID")).toLongLong();
    for (const char* v : {"V1 ", "V1", " V2"})
        c.exec(QStringLiteral("INSERT INTO SCHEDULE_EXP (NAV_ID, SCHE_EXP_VIAGEM) VALUES (?, ?)"), {nav, QString::fromLatin1(v)});
    ASSERT_NO_THROW(db::aplicaMigracoes(c, todas));
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE_EXP WHERE SCHE_EXP_VIAGEM IN ('V1 ', 'V1', ' V2')")).toInt(), 3);
}

QV_NOS_DOIS_BANCOS(SchedulesEmbarque);

}  // namespace
