// The internal export release (frmLibVzExpInt) on the real screen: opened from the menu, the main road
// by requisition to the receipt, the container check's and the booking check's cases, the release
// date, the correction of a release, and what one unit's checks must not leave to the next.

#include "TelaLiberacaoExportacao.h"

#include "gate/FormulariosPortaria.h"
#include "gate/frmLibVzExpInt.h"
#include "planning/dados/Bookings.h"
#include "shell/Formularios.h"
#include "shell/frmPrincipal.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace qv::test {
namespace {

// Drives the real export release screen through typed fields and button clicks, then reads the
// result back from its prompts, its widgets and the database. The helpers type a value and name
// the control that takes the focus next, because leaving a field is what sets off its check. A
// release is built up in that order: unit number, then requisition or booking, then seal, then
// Gravar, with each check relying on what the earlier ones remembered. The screen under test sits
// in the fixture's tela, which the helpers read at the moment they are called, so a test that
// replaces the screen must reassign it first.
class LiberacaoExportacaoInterna : public TesteLiberacaoExportacao {
protected:
    frmLibVzExpInt* form() { return qobject_cast<frmLibVzExpInt*>(tela); }
    QString rotulo(const QString& nome) { return acha<QLabel>(tela, nome)->text(); }
    void digitaNumero(const QString& numero = kNumero) { preenche(QStringLiteral("txtCntr"), numero, QStringLiteral("txtReq")); }
    void digitaRequisicao(const QString& req = kRequisicao) { preenche(QStringLiteral("txtReq"), req, QStringLiteral("txtNBooking")); }
    void digitaBooking(const QString& bkg = kBooking) { preenche(QStringLiteral("txtNBooking"), bkg, QStringLiteral("txtCodArm")); }
    void digitaLacre(const QString& lacre = kLacre) { preenche(QStringLiteral("msktLacreExp"), lacre, QStringLiteral("txtLacreMaq")); }
    // Bands of the line's handling price for every day and both sizes.
    void precoDoHandling(double valor)
    {
        // Seven weekdays by two sizes makes 14 bands, each running from 00:00:00 to 23:59:59, so
        // the price found is the same whatever day or hour the test runs.
        for (int dia = 1; dia <= 7; ++dia)
            for (int tam : {20, 40})
                executa(QStringLiteral("INSERT INTO HANDLING_IN_OUT (ARM_ID, HAND_DIA_SEMANA, HAND_TAMANHO, HAND_HR_INICIAL, HAND_HR_FINAL, "
                                       "HAND_VALOR) VALUES (?, ?, ?, '00:00:00', '23:59:59', ?)"),
                        {kRoz, dia, tam, valor});
    }
};

// The menu item opens the screen for a master user; a unit of line ROZ goes out by requisition
// against its export booking with everything the release writes, in one save, and its receipt reads
// back as the internal export release.
TEST_P(LiberacaoExportacaoInterna, AUnitGoesOutByRequisitionWithEverythingItWrites)
{
    // The price has to exist before the save, which looks it up and stores it on the visit; 85.5
    // comes back below as CRUN_VL_OUT.
    precoDoHandling(85.5);
    const qint64 crunId = recebida();
    // An instruction still open on this visit. The release must close it, so its id is kept to
    // read INST_COMPLETED after the save.
    const qint64 inst = insere(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, CRUN_ID, INST_ATIVO, INST_COMPLETED, INST_TEXTO) "
                                              "VALUES (?, ?, 'F', 'F', 'VERIFICAR') RETURNING INST_ID"),
                               {cntrId, crunId});
    requisicao();
    const qint64 p1 = preCadastroExp();

    // The gate forms are registered before the menu item is chosen, since here the screen is
    // opened by name through the main window and not built directly as in the other tests.
    registraFormulariosPortaria();
    // The session is set up before the main window is built, so that the window finds a master
    // user when it decides which menu items are enabled.
    sessao().AcessoId = -1;
    sessao().UsuarioMaster = true;
    auto p = std::make_unique<frmPrincipal>();
    p->resize(1400, 1000);
    mostra(p.get());
    ASSERT_TRUE(p->acaoMenu(QStringLiteral("mnuLibExpInt"))->isEnabled());
    p->escolhe(QStringLiteral("mnuLibExpInt"));
    // A QPointer turns null by itself if the form is destroyed, so the assertion below tests a
    // live object of the right class before tela takes it over.
    QPointer<QWidget> aberta = p->formularioAberto(QStringLiteral("frmLibVzExpInt"));
    ASSERT_TRUE(qobject_cast<frmLibVzExpInt*>(aberta.data()));
    tela = aberta;
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Liberação para Exportação - Interno"));
    EXPECT_EQ(texto(QStringLiteral("txtDepot")), QStringLiteral("SSZ"));
    EXPECT_FALSE(acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->isChecked());
    // The box starts unticked, so one click turns printing on. Without it there would be no print
    // job for the receipt assertions further down.
    clica(tela, QStringLiteral("chkImpress"));

    // Typed in lower case on purpose: the look-up must still find the unit, and the log row
    // checked after the save carries kNumero.
    digitaNumero(QStringLiteral("mscu1234566"));
    digitaRequisicao();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(rotulo(QStringLiteral("lblTpCntr")), QStringLiteral("22G1 DRY 20"));
    EXPECT_EQ(texto(QStringLiteral("txtNBooking")), kBooking);
    // The requisition decides the booking, so the box is filled and locked. Typing another booking
    // over it would part the release from its appointment.
    EXPECT_FALSE(acha<QLineEdit>(tela, QStringLiteral("txtNBooking"))->isEnabled());
    EXPECT_EQ(texto(QStringLiteral("txtCodArm")), QStringLiteral("ROZ"));
    EXPECT_EQ(texto(QStringLiteral("txtCodCliente")), QStringLiteral("EXP1"));
    EXPECT_EQ(rotulo(QStringLiteral("lblPortoDesc")), QStringLiteral("SANTOS"));
    EXPECT_EQ(rotulo(QStringLiteral("lblPortoFinal")), QStringLiteral("SHANGHAI"));
    EXPECT_EQ(texto(QStringLiteral("txtTemp")), QStringLiteral("-18"));
    digitaLacre();
    EXPECT_EQ(prompts.textos(), QStringList());
    // Read just before the save so that the release number is checked relative to it: if the
    // counter stands at 40, the release must get 41, and the later correction must leave both the
    // number and the counter at 41.
    const int antes = contador();

    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    // 17 is the activity this screen recognises as its own release: a visit closed with it is
    // loaded for correction, while one closed with 12 is refused in the tests below.
    EXPECT_EQ(daVisita(crunId, QStringLiteral("ACTVY_ID_OUT")).toInt(), 17);
    EXPECT_EQ(daVisita(crunId, QStringLiteral("CRUN_COMPLETED")).toString(), QStringLiteral("T"));
    EXPECT_EQ(daVisita(crunId, QStringLiteral("CRUN_INTER_OUT")).toInt(), antes + 1);
    EXPECT_DOUBLE_EQ(daVisita(crunId, QStringLiteral("CRUN_VL_OUT")).toDouble(), 85.5);
    EXPECT_EQ(daVisita(crunId, QStringLiteral("LACRE_EXPORT")).toString(), kLacre);
    EXPECT_EQ(daVisita(crunId, QStringLiteral("CLIENTE_ID_OUT")).toInt(), kCliente);
    EXPECT_EQ(daVisita(crunId, QStringLiteral("AG_ID_OUT")).toLongLong(), agId);
    // The seal is tied to this visit in the line's seal stock, exactly once; a count of 0 would
    // mean the seal was not written off, and 2 that it was booked twice.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE_ITEM WHERE ITE_NUM_LACRE = ? AND CRUN_ID = ?"), {kLacre, crunId}), 1);
    // Compared as a whole list, so a missing, repeated or reordered entry fails as well as a wrong
    // one.
    EXPECT_EQ(integracao(crunId), (QStringList{QStringLiteral("SVI"), QStringLiteral("AGO"), QStringLiteral("TGO")}));
    EXPECT_EQ(contagem(linhaDry), QStringLiteral("10/10/0"));
    EXPECT_EQ(valor(QStringLiteral("SELECT INST_COMPLETED FROM INSTRUCAO WHERE INST_ID = ?"), {inst}).toString(), QStringLiteral("T"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CLIENTE_ID FROM BOOKING WHERE BKG_ID = ?"), {bkgId}).toInt(), kCliente);
    // The whole log is compared, so the release must write exactly one row. The correction later
    // adds its own, told apart by Alteracao in place of Liberacao.
    EXPECT_EQ(logs(), QStringList{kNumero + QStringLiteral("|Lib.Exportacao - Talvik|Liberacao|CLERK|Lib.Exportacao")});
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {p1}).toString(), QStringLiteral("T"));
    EXPECT_EQ(valor(QStringLiteral("SELECT AG_SALDO FROM AGENDAMENTO_EXP WHERE AG_ID = ?"), {agId}).toInt(), 1);
    // An assertion that stops the test, because the next line reads job 0 and must not run on an
    // empty list.
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_TRUE(captura->texto(0).contains(QStringLiteral("LIBERACAO EXPORTACAO INTERNO"))) << captura->texto(0).toStdString();
    // Cleared for the next unit, the depot and the tick boxes kept.
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
    EXPECT_EQ(texto(QStringLiteral("txtReq")), QString());
    EXPECT_EQ(texto(QStringLiteral("txtDepot")), QStringLiteral("SSZ"));
    EXPECT_TRUE(acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->isChecked());
    // Clearing the boxes is not enough. The visit remembered behind them must go back to 0 too, or
    // the next Gravar could act on the unit just released.
    EXPECT_EQ(form()->visitaLembrada(), 0);

    // The same number again loads the release for correction: saved again, it keeps its number and
    // moves no count.
    prompts.limpa();
    digitaNumero();
    // For a unit released by this same screen the message is a notice and not a refusal: the
    // look-up goes on and enters correction mode.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já Saiu do Terminal !")});
    EXPECT_TRUE(form()->emCorrecao());
    EXPECT_EQ(texto(QStringLiteral("txtNBooking")), kBooking);
    EXPECT_EQ(texto(QStringLiteral("txtReq")), kRequisicao);
    EXPECT_EQ(rotulo(QStringLiteral("lblInter")), QString::number(antes + 1));
    EXPECT_EQ(texto(QStringLiteral("msktLacreExp")), kLacre);
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    // The prompts were not cleared since the look-up, so the one message here is still that
    // earlier notice; the save itself must add none.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já Saiu do Terminal !")});
    EXPECT_EQ(daVisita(crunId, QStringLiteral("CRUN_INTER_OUT")).toInt(), antes + 1);
    EXPECT_EQ(contador(), antes + 1);
    EXPECT_EQ(contagem(linhaDry), QStringLiteral("10/10/0"));
    // The first save left the appointment's balance at 1. A correction that drew on it again would
    // show here as a different figure.
    EXPECT_EQ(valor(QStringLiteral("SELECT AG_SALDO FROM AGENDAMENTO_EXP WHERE AG_ID = ?"), {agId}).toInt(), 1);
    EXPECT_EQ(logs().last(), kNumero + QStringLiteral("|Lib.Exportacao - Talvik|Alteracao|CLERK|Lib.Exportacao"));
    // The form was opened by the main window, so the fixture lets go of it before that window is
    // destroyed; otherwise tela could point at a deleted widget.
    tela = nullptr;
    p.reset();
    processa();
}

// The container check: the five line codes that let any structure status go with a warning, a
// reefer's machinery statuses, a PTI exactly as old as the line's validity, a unit another movement
// released, an unknown number.
TEST_P(LiberacaoExportacaoInterna, TheContainerCheckJudgesTheStatusesOfTheUnit)
{
    // One unit per row, received with the given status and then looked up. The expected messages
    // and the acceptance are separate fields because a warning may leave the unit usable: WE is
    // refused for ROZ but let through, with the same message, for LIB.
    struct Caso {
        const char* nome;
        const char* linhaSaida;   // the gate-out line's code ("": none)
        const char* status;
        qint64 tipo;
        QVariant maq;
        int diasPti;              // days since the last PTI (-1: none)
        QStringList mensagens;
        bool aceita;              // the unit stays on the screen for a release
    };
    // A null variant of string type, so the machinery status goes to the database as NULL and not
    // as some text.
    const QVariant nenhum(QMetaType::fromType<QString>());
    // The last two rows bracket the PTI limit: 10 days old gives the expired warning, 9 days gives
    // none, and both units are accepted. The PB row has a test 30 days old and still expects no
    // warning, so the age does not count for that status. The CSAV row shows that the lenient
    // lines are warned even when the status is OK.
    const QList<Caso> casos = {
        {"OK of an ordinary line", "ROZ", "OK", kTipoDry, nenhum, -1, {}, true},
        {"WE of an ordinary line", "ROZ", "WE", kTipoDry, nenhum, -1, {QStringLiteral("Conteiner no Status (AGUARDANDO ESTIMATIVA)!")}, false},
        {"WE of line LIB", "LIB", "WE", kTipoDry, nenhum, -1, {QStringLiteral("Conteiner no Status (AGUARDANDO ESTIMATIVA)!")}, true},
        {"OK of line CSAV", "CSAV", "OK", kTipoDry, nenhum, -1, {QStringLiteral("Conteiner no Status (DISPONIVEL)!")}, true},
        {"OK without gate-out line", "", "OK", kTipoDry, nenhum, -1, {QStringLiteral("Conteiner no Status (DISPONIVEL)!")}, true},
        {"reefer PB", "ROZ", "OK", kTipoReefer, QStringLiteral("PB"), 30, {}, true},
        {"reefer SP", "ROZ", "OK", kTipoReefer, QStringLiteral("SP"), -1, {QStringLiteral("Conteiner Reefer no Status (SEM P.T.I)!")}, false},
        {"reefer without status", "ROZ", "OK", kTipoReefer, nenhum, -1, {QStringLiteral("Conteiner sem Status do Maquinario)!")}, false},
        {"PTI exactly as old as valid", "ROZ", "OK", kTipoReefer, QStringLiteral("PO"), 10, {QStringLiteral("PTI Vencido = 10 dias ")}, true},
        {"PTI one day younger", "ROZ", "OK", kTipoReefer, QStringLiteral("PO"), 9, {}, true},
    };
    // Both lines must exist before the loop, which turns each case's line code into an id by
    // looking it up in this table.
    executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (60, 'LIB', 'LIB', 'A', 'T'), "
                           "(61, 'CSAV', 'CSAV', 'A', 'T')"));
    abre<frmLibVzExpInt>();
    int n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The counter is padded to five digits, so the first case gets ROZU200000 plus its check
        // digit and the next ROZU200001. Each case has a unit of its own and cannot meet a visit
        // left by another.
        const QString numero = numeroComDigito(QStringLiteral("ROZU2%1").arg(n++, 5, 10, QLatin1Char('0')));
        const qint64 crunId = recebida(numero, caso.tipo, QString::fromLatin1(caso.status), caso.maq);
        const QString linha = QString::fromLatin1(caso.linhaSaida);
        // The code is resolved inside the statement. When no line has it, the subselect yields
        // NULL and the visit is left without a gate-out line, which is the case the third lenient
        // row needs.
        executa(QStringLiteral("UPDATE CNTR_RUN SET ARM_ID_OUT = (SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = ?) WHERE CRUN_ID = ?"), {linha, crunId});
        // The age is taken from the server's date, not the test machine's. The hour is fixed at
        // 09:00, yet 10 days is expected whenever the test runs, so the screen has to count
        // calendar days: at 08:00 only 9 days and 23 hours have passed.
        if (caso.diasPti >= 0)
            executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DATA_PTI = ? WHERE CRUN_ID = ?"),
                    {QDateTime(agoraServidor().date().addDays(-caso.diasPti), QTime(9, 0)), crunId});
        // One screen serves all the cases, so the previous unit is cleared first, and only then
        // are the prompts emptied, leaving just what this look-up says.
        clica(tela, QStringLiteral("cmdLimpar"));
        prompts.limpa();
        digitaNumero(numero);
        EXPECT_EQ(prompts.textos(), caso.mensagens);
        // Compared with this very visit and not merely with non-zero, so a visit left over from
        // the previous case cannot pass for an accepted unit.
        EXPECT_EQ(form()->visitaLembrada() == crunId, caso.aceita);
    }

    // Released by another movement: told, Gravar off, nothing kept to save.
    const QString saiu = numeroComDigito(QStringLiteral("ROZU300000"));
    const qint64 v = recebida(saiu);
    // Completed with activity 12, another movement, so the look-up must refuse it outright instead
    // of offering a correction as it does for 17.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 12 WHERE CRUN_ID = ?"), {v});
    prompts.limpa();
    digitaNumero(saiu);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Conteiner saiu pôr (EMBARQUE VAZIOS)!")});
    EXPECT_FALSE(acha<QPushButton>(tela, QStringLiteral("cmdGravar"))->isEnabled());
    EXPECT_EQ(form()->visitaLembrada(), 0);

    prompts.limpa();
    digitaNumero(numeroComDigito(QStringLiteral("ZZZU999999")));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não Cadastrado !")});
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
}

// The booking check: what refuses the booking for the unit in hand, and what only warns.
TEST_P(LiberacaoExportacaoInterna, TheBookingCheckRefusesWhatTheUnitMayNotLeaveOn)
{
    // One fault per row. The unit is received and given its payload first, then prepara spoils one
    // thing in the booking, its line or its appointments, and only afterwards is the screen
    // opened.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        int payload;
        QStringList mensagens;
        bool aceita;
    };
    // Builds a step that runs one statement on the fixture's booking. The lambda keeps the bare
    // pointer to the text, which is fine for string literals because they outlive it; a temporary
    // buffer would not. The booking id is read when the step runs, not when the table is built.
    const auto booking = [this](const char* sql) { return [this, sql] { executa(QString::fromLatin1(sql), {bkgId}); }; };
    // The tested-booking rows fix the payload limit for a 20: 23999 is refused and 24000 accepted,
    // so the limit itself passes. Where the booking line belongs to another depot two messages are
    // expected, the depot warning first and then the refusal for the type. The last row shows that
    // a segregation list still binds the booking when the one unit on it has already left.
    const QList<Caso> casos = {
        {"accepted", [] {}, 30480, {}, true},
        {"not export", booking("UPDATE BOOKING SET BKG_TIPO = 2 WHERE BKG_ID = ?"), 30480,
         {QStringLiteral("Tipo do Booking não esta para Liberação Exportação !")}, false},
        {"another line", booking("UPDATE BOOKING SET ARM_ID = 8 WHERE BKG_ID = ?"), 30480,
         {QStringLiteral("Container pertence ao armador: ROZ-ROZ LINES")}, false},
        {"cargo class", [this] {
             executa(QStringLiteral("UPDATE ARMADOR SET ARM_CON_CARGA = 'S' WHERE ARM_ID = ?"), {kRoz});
             executa(QStringLiteral("UPDATE BOOKING SET CARG_ID = ? WHERE BKG_ID = ?"), {kCargaGeral, bkgId});
         }, 30480, {QStringLiteral("Classificação do Container para ( ALIMENTOS )  Booking classificado para ( GERAL ) !")}, false},
        {"tested 20 at 23999", booking("UPDATE BOOKING SET BKG_TESTADO = 'T' WHERE BKG_ID = ?"), 23999,
         {QStringLiteral("Container 20 não e Testado !")}, false},
        {"tested 20 at 24000", booking("UPDATE BOOKING SET BKG_TESTADO = 'T' WHERE BKG_ID = ?"), 24000, {}, true},
        {"untested flag", booking("UPDATE BOOKING SET BKG_TESTADO = NULL WHERE BKG_ID = ?"), 30480,
         {QStringLiteral("Booking sem informação de Testado !")}, false},
        {"balance 0", [this] { executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSALDO = 0 WHERE BKGCNTR_ID = ?"), {linhaDry}); }, 30480,
         {QStringLiteral("Qtd de Containers do Booking ZERADA !")}, false},
        {"no line for the type", [this] { executa(QStringLiteral("UPDATE BKGCNTR SET DEPOT_ID = 2 WHERE BKGCNTR_ID = ?"), {linhaDry}); }, 30480,
         {QStringLiteral("Booking pertence ao depósito: RIO-DEPOT RIO\rATENÇÃO para as quantidades do Booking"),
          QStringLiteral("Tipo do Container não confere com o Booking !")}, false},
        {"appointment without requisition", [this] { requisicao(); }, 30480,
         {QStringLiteral("Booking contem agendamento ! \r\nFrv informar o numero do agendamento")}, false},
        {"segregated booking", [this] {
             const QString outro = numeroComDigito(QStringLiteral("ROZU499999"));
             executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?)"), {recebida(outro), bkgId});
         }, 30480, {QStringLiteral("Container não consta na relação do booking segregado !")}, false},
        {"segregated by a unit that has left", [this] {
             const qint64 saiu = recebida(numeroComDigito(QStringLiteral("ROZU499998")));
             executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T' WHERE CRUN_ID = ?"), {saiu});
             executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?)"), {saiu, bkgId});
         }, 30480, {QStringLiteral("Container não consta na relação do booking segregado !")}, false},
    };
    int n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case from the fixture's booking as it was.
        executa(QStringLiteral("UPDATE BOOKING SET BKG_TIPO = 0, ARM_ID = ?, CARG_ID = ?, BKG_TESTADO = 'F' WHERE BKG_ID = ?"),
                {kRoz, kCarga, bkgId});
        // The cargo class case switches this on for the whole line, and every case uses line ROZ,
        // so it must be undone or later rows would be judged by cargo class as well.
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_CON_CARGA = NULL WHERE ARM_ID = ?"), {kRoz});
        executa(QStringLiteral("UPDATE BKGCNTR SET DEPOT_ID = ?, BKGCNTR_QTDSALDO = 1 WHERE BKGCNTR_ID = ?"), {kDeposito, linhaDry});
        // An appointment left by its own case would make the booking check ask for a requisition
        // in the rows after it; a leftover segregation list would likewise refuse their units.
        executa(QStringLiteral("DELETE FROM AGENDAMENTO_EXP"));
        executa(QStringLiteral("DELETE FROM CNTR_RESBKG"));
        // Each case gets a new screen, so no booking or unit remembered from the row before can
        // decide the result.
        delete tela;
        tela = nullptr;
        fechaAvulsas();
        const QString numero = numeroComDigito(QStringLiteral("ROZU4%1").arg(n++, 5, 10, QLatin1Char('0')));
        recebida(numero);
        // The payload belongs to the container and not to the visit, hence the update by number.
        // It comes before the screen opens, so the look-up already meets the case's value.
        executa(QStringLiteral("UPDATE CONTAINER SET CNTR_PAYLOAD = ? WHERE CNTR_NUMERO = ?"), {caso.payload, numero});
        caso.prepara();
        abre<frmLibVzExpInt>();
        digitaNumero(numero);
        // Emptied between the two checks, so the comparison below holds the booking check's
        // messages alone.
        prompts.limpa();
        digitaBooking();
        EXPECT_EQ(prompts.textos(), caso.mensagens);
        // Acceptance takes both: the booking is remembered and Gravar is enabled. A booking kept
        // with Gravar off, or Gravar on with no booking, counts as refused.
        EXPECT_EQ(form()->bookingLembrado() > 0 && acha<QPushButton>(tela, QStringLiteral("cmdGravar"))->isEnabled(), caso.aceita);
    }
}

// The requisition check runs whatever control takes the focus; the booking check it runs skips for
// Sair and Limpar, and the booking box is left disabled whatever that check decided.
TEST_P(LiberacaoExportacaoInterna, TheRequisitionCheckRunsForSairAndLimparAndLocksTheBookingBox)
{
    requisicao();
    int n = 0;
    // Both buttons are tried as the next control to take the focus; neither is clicked, so what
    // the requisition check put on the screen is still there to be read.
    for (const char* botao : {"cmdLimpar", "cmdSair"}) {
        SCOPED_TRACE(botao);
        delete tela;
        tela = nullptr;
        const QString numero = numeroComDigito(QStringLiteral("ROZU70000%1").arg(++n));
        recebida(numero);
        abre<frmLibVzExpInt>();
        digitaNumero(numero);
        prompts.limpa();
        preenche(QStringLiteral("txtReq"), kRequisicao, QLatin1String(botao));
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(texto(QStringLiteral("txtNBooking")), kBooking);
        EXPECT_FALSE(acha<QLineEdit>(tela, QStringLiteral("txtNBooking"))->isEnabled());
        // The booking is shown but not remembered, because the check that would accept it was
        // skipped. The appointment stays at 0 as well, so the filled boxes alone give a save
        // nothing to work with.
        EXPECT_EQ(form()->bookingLembrado(), 0);
        EXPECT_EQ(form()->agendamentoLembrado(), 0);
    }

    // A segregated booking the unit is not listed on: the booking check clears the screen, and the
    // booking box still ends disabled.
    const QString outro = numeroComDigito(QStringLiteral("ROZU499999"));
    // The list names a different unit, which makes the booking segregated and leaves the one typed
    // below outside it.
    executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?)"), {recebida(outro), bkgId});
    delete tela;
    tela = nullptr;
    const QString numero = numeroComDigito(QStringLiteral("ROZU700009"));
    recebida(numero);
    abre<frmLibVzExpInt>();
    digitaNumero(numero);
    prompts.limpa();
    digitaRequisicao();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não consta na relação do booking segregado !")});
    // The number box is emptied by the booking check, which runs inside the requisition check. The
    // lock on the booking box comes afterwards, so it holds even on the cleared screen.
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
    EXPECT_FALSE(acha<QLineEdit>(tela, QStringLiteral("txtNBooking"))->isEnabled());
}

// A unit refused after an accepted one, then an accepted release date that enables Gravar: Gravar
// never releases the earlier unit. Nor does a requisition kept from a booking check that cleared the
// screen.
TEST_P(LiberacaoExportacaoInterna, GravarNeverReleasesAnEarlierUnit)
{
    const qint64 primeira = recebida();
    const QString outro = numeroComDigito(QStringLiteral("ROZU500001"));
    const qint64 saiu = recebida(outro);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 12 WHERE CRUN_ID = ?"), {saiu});
    abre<frmLibVzExpInt>();
    digitaNumero();
    digitaBooking();
    digitaLacre();
    // Makes sure the first unit really is held and ready to go. If it were not, the later proof
    // that it stays unreleased would show nothing.
    ASSERT_EQ(form()->visitaLembrada(), primeira);
    prompts.limpa();
    digitaNumero(outro);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Conteiner saiu pôr (EMBARQUE VAZIOS)!")});
    EXPECT_FALSE(acha<QPushButton>(tela, QStringLiteral("cmdGravar"))->isEnabled());
    // Today by the server's clock passes the date check, which enables Gravar without asking
    // whether a unit is held. That leaves the save itself to refuse.
    preenche(QStringLiteral("rozDTPSaida"), agoraServidor().toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("rozHora"));
    EXPECT_TRUE(acha<QPushButton>(tela, QStringLiteral("cmdGravar"))->isEnabled());
    // Taken after all the setup and just before the click, so any difference afterwards comes from
    // the save.
    const QString antes = retrato();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos().last(), QStringLiteral("Container não Cadastrado !"));
    EXPECT_EQ(retrato(), antes);
    // Checks the earlier unit directly, apart from the snapshot: its visit must still be open.
    EXPECT_EQ(daVisita(primeira, QStringLiteral("CRUN_COMPLETED")).toString(), QStringLiteral("F"));

    // A requisition whose booking is refused (another line) clears the screen and keeps nothing.
    clica(tela, QStringLiteral("cmdLimpar"));
    requisicao();
    // Gives the booking to another line after the appointment exists, so the requisition is found
    // but its booking is refused for this unit.
    executa(QStringLiteral("UPDATE BOOKING SET ARM_ID = ? WHERE BKG_ID = ?"), {kHsud, bkgId});
    digitaNumero();
    digitaRequisicao();
    // Both remembered ids must be 0. An appointment kept here could be attached to whichever unit
    // is released next.
    EXPECT_EQ(form()->agendamentoLembrado(), 0);
    EXPECT_EQ(form()->visitaLembrada(), 0);
}

// A release loaded for correction shows its remark, seals, reefer settings, "Handling Free", booking
// and requisition; the next unit's look-up empties them, so that unit's save stores only what its own
// checks and the clerk gave it (its machinery seal box is not even open to the clerk). Loaded again and
// saved untouched, the correction comes back as stored: its moment's seconds, a remark wider than its
// box.
TEST_P(LiberacaoExportacaoInterna, ALookUpLeavesNothingToTheNextUnitAndACorrectionComesBackWhole)
{
    // Three letters padded with W to 400 characters, long enough to show whether a reload and save
    // cuts the remark to what its box can display.
    const QString obs = QStringLiteral("OBS").leftJustified(400, QLatin1Char('W'));
    // The 37 seconds matter: the time box is filled as hours and minutes, so a correction that
    // stored what it shows would turn 09:00:37 into 09:00:00.
    const QDateTime saida(QDate(2025, 3, 12), QTime(9, 0, 37));
    const qint64 liberada = recebida();
    // The release is written straight to the table, so every stored value is known beforehand and
    // differs from what the booking or an empty screen would give, such as -20 against the
    // booking's -18.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 17, CRUN_INTER_OUT = 77, BKG_ID = ?, NAV_ID_OUT = ?, "
                           "VIAGEM_OUT = '045W', PORT_ID_DEST_OUT = ?, PORT_ID_DESC_OUT = ?, CLIENTE_ID_OUT = ?, OBS_OUT = ?, "
                           "LACRE_PORTA = 'LT-9', LACRE_EXPORT = ?, LACRE_MAQUINA = 'LM-7', TEMPERATURA = '-20', UMIDIDADE = '50', "
                           "VENTILACAO = '30', CRUN_HANDLING_OUT = 'T', CRUN_PROBE = 'N', DATA_OUT = ? WHERE CRUN_ID = ?"),
            {bkgId, kNavio, kPorto, kPortoFinal, kCliente, obs, kLacre, saida, liberada});
    const QString seguinte = numeroComDigito(QStringLiteral("ROZU765432"));
    const qint64 crunSeguinte = recebida(seguinte);
    // Holds every value in one condition, so a count of 1 means the whole row survived and any
    // single change gives 0. The remark, moment, seal, booking and client are bound in the order
    // of the placeholders.
    const QString guardada = QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = ? AND CRUN_INTER_OUT = 77 AND OBS_OUT = ? "
                                            "AND DATA_OUT = ? AND LACRE_PORTA = 'LT-9' AND LACRE_EXPORT = ? AND LACRE_MAQUINA = 'LM-7' "
                                            "AND TEMPERATURA = '-20' AND UMIDIDADE = '50' AND VENTILACAO = '30' AND CRUN_HANDLING_OUT = 'T' "
                                            "AND VIAGEM_OUT = '045W' AND BKG_ID = ? AND CLIENTE_ID_OUT = ?");
    abre<frmLibVzExpInt>();

    digitaNumero();
    fechaAvulsas();
    // These assertions stop the test if the correction did not load; the empty boxes checked for
    // the next unit would otherwise prove nothing.
    ASSERT_TRUE(form()->emCorrecao());
    ASSERT_EQ(acha<QPlainTextEdit>(tela, QStringLiteral("txtObs"))->toPlainText(), obs);
    ASSERT_EQ(texto(QStringLiteral("txtLacreMaq")), QStringLiteral("LM-7"));
    // The second number is typed straight over the first, without Limpar, so the look-up itself
    // has to empty what the correction had filled in.
    digitaNumero(seguinte);
    for (const char* caixa : {"txtNBooking", "txtLacreTerm", "msktLacreExp", "txtLacreMaq", "txtTemp", "txtUmidade", "txtVentilacao",
                              "txtCodArm", "txtCodCliente"})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString()) << caixa;
    EXPECT_FALSE(acha<QCheckBox>(tela, QStringLiteral("chkHandling"))->isChecked());
    EXPECT_EQ(acha<QPlainTextEdit>(tela, QStringLiteral("txtObs"))->toPlainText(), QString());
    EXPECT_EQ(rotulo(QStringLiteral("lblViagem")), QString());
    digitaBooking();
    fechaAvulsas();
    // A different seal from the first unit's, which is already recorded on that unit's release.
    digitaLacre(QStringLiteral("ROZ1002"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(daVisita(crunSeguinte, QStringLiteral("CRUN_COMPLETED")).toString(), QStringLiteral("T"));
    // Must be NULL, not just unticked: the first unit's 'T' must not carry over. The text columns
    // below are compared as strings, where NULL and empty text both pass.
    EXPECT_TRUE(daVisita(crunSeguinte, QStringLiteral("CRUN_HANDLING_OUT")).isNull());
    for (const char* coluna : {"OBS_OUT", "LACRE_PORTA", "LACRE_MAQUINA"})
        EXPECT_EQ(daVisita(crunSeguinte, QString::fromLatin1(coluna)).toString(), QString()) << coluna;
    // The booking's own reefer settings.
    EXPECT_EQ(daVisita(crunSeguinte, QStringLiteral("TEMPERATURA")).toString(), QStringLiteral("-18"));

    // Loads the first unit again after another release has passed through the same screen, then
    // saves without touching a box, so only the load and the save can alter the row.
    digitaNumero();
    fechaAvulsas();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(guardada, {liberada, obs, saida, kLacre, bkgId, kCliente}), 1);
}

// The release date: not before the unit's entry day (Gravar off), any time of that day; an invalid
// date is told; leaving for Limpar checks nothing. The save refuses a release after the server's
// minute and one not after the survey.
TEST_P(LiberacaoExportacaoInterna, TheReleaseMomentFollowsTheEntryTheSurveyAndTheClock)
{
    const qint64 crunId = recebida();
    abre<frmLibVzExpInt>();
    // February has no 31st, so the text has the right shape but is no date. No unit has been typed
    // yet, which shows that this check does not depend on one.
    preenche(QStringLiteral("rozDTPSaida"), QStringLiteral("31/02/2025"), QStringLiteral("rozHora"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data Invalida !")});
    digita(tela, QStringLiteral("rozDTPSaida"), QStringLiteral("10/03/2025"));
    digitaNumero();
    digitaBooking();
    digitaLacre();
    prompts.limpa();
    // The unit entered on 10 March 2025, so the 9th is one day too early and the 10th, tried next,
    // is the first day allowed.
    preenche(QStringLiteral("rozDTPSaida"), QStringLiteral("09/03/2025"), QStringLiteral("rozHora"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data da Liberação e menor que a data da Entrada !")});
    EXPECT_FALSE(acha<QPushButton>(tela, QStringLiteral("cmdGravar"))->isEnabled());
    prompts.limpa();
    preenche(QStringLiteral("rozDTPSaida"), QStringLiteral("10/03/2025"), QStringLiteral("cmdLimpar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // The same date as before, but now the focus goes to an ordinary box, so the check runs and
    // turns Gravar back on after the refusal.
    preenche(QStringLiteral("rozDTPSaida"), QStringLiteral("10/03/2025"), QStringLiteral("rozHora"));
    EXPECT_TRUE(acha<QPushButton>(tela, QStringLiteral("cmdGravar"))->isEnabled());

    const QDateTime agora = agoraServidor();
    // The survey gets the exact server moment used for the typed times below, which makes the
    // second case fall on the limit.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DT_VISTORIA = ? WHERE CRUN_ID = ?"), {agora, crunId});
    // The unit, booking and seal are entered again after the survey moment is stored, so the save
    // is judged with that moment in place.
    digitaNumero();
    digitaBooking();
    digitaLacre();
    const QString antes = retrato();
    // With a server time of 14:05:20, the first pair types 14:06, past the current minute, and is
    // refused as later than now. The second types 14:05, which passes that test but is not after
    // the survey of 14:05:20, so the other message is due.
    for (const auto& [quando, mensagem] :
         {std::pair{agora.addSecs(60), QStringLiteral("Data/Hora da Liberação e maior que a Data/Hora corrente !")},
          std::pair{agora, QStringLiteral("Data/Hora da Liberação e menor ou igual que a Data/Hora da Vistoria !")}}) {
        // Date and time are both typed from the same moment, so adding 60 seconds just before
        // midnight moves the date along with the hour.
        digita(tela, QStringLiteral("rozDTPSaida"), quando.toString(QStringLiteral("dd/MM/yyyy")));
        digita(tela, QStringLiteral("rozHora"), quando.toString(QStringLiteral("HH:mm")));
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList{mensagem});
    }
    // Compared once after both attempts: neither refused save may have written anything.
    EXPECT_EQ(retrato(), antes);
}

}  // namespace

// TEST_P only describes the tests; they run once the suite is instantiated with its parameters,
// which is the purpose of this line. A new TEST_P on this class is picked up by it without further
// registration.
QV_NOS_DOIS_BANCOS(LiberacaoExportacaoInterna);

}  // namespace qv::test
