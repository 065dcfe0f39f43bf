// The off-hire release: a line's unit handed back to its lessor through the real screen and database,
// its booking moved once and told when used up after the commit, its correction, and the ids the
// checks keep (a refused booking never reaches a save).
#include "TelaLiberacaoLeasing.h"

#include "containers/dados/ExclusaoMovimento.h"
#include "containers/regras/BaixaDoBooking.h"
#include "gate/dados/Visitas.h"
#include "gate/frmLibVzOffHire.h"
#include "gate/frmLibVzOnHire.h"
#include "gate/frmRelTruckLibTransf.h"
#include "registers/GradeLista.h"
#include "planning/dados/Bookings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

class LiberacaoOffHire : public TesteLiberacaoLeasing {
protected:
    frmLibVzOffHire* abreOffHire() { return abre<frmLibVzOffHire>(); }
    QString linhaDoBooking(qint64 bkg)
    {
        auto q = db().exec(QStringLiteral("SELECT BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkg});
        return q.next() ? QStringLiteral("%1/%2/%3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt()) : QString();
    }
    QVariant daVisita(const QString& coluna, qint64 crun)
    {
        return valor(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun});
    }
    // The unit typed, its truck's pre-registration taken, the lessor chosen, released a minute ago.
    void liberaPelaTela(const QString& numero = kNumero)
    {
        digitaNumero(numero);
        digitaPlaca();
        preenche(QStringLiteral("txtLeasing"), QStringLiteral("TEX"), QStringLiteral("txtTerminal"));
        umMinutoAtras();
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
    }
};

// A line's unit leaves on the truck's "OFF" pre-registration against a booking line 3/2/1: the visit is
// closed with everything that hangs on it, the line ends 3/3/0 and the used-up balance is told once,
// after the commit; the second-layout receipt is printed.
TEST_P(LiberacaoOffHire, ALinesUnitLeavesOnItsPreRegistrationAndTheUsedUpBookingIsToldAfterTheCommit)
{
    const qint64 crun = noDeposito();
    const qint64 bkg = booking(QStringLiteral("BKG-OFF1"), kLinha, 4, kTipoDry, 3, 1);
    const qint64 precad = preCadastroLib({.tipo = QStringLiteral("OFF"), .bkgId = bkg});
    abreOffHire();
    digitaNumero();
    EXPECT_EQ(prompts.textos(), QStringList());
    digitaPlaca();
    EXPECT_EQ(texto(QStringLiteral("txtNBooking")), QStringLiteral("BKG-OFF1"));
    EXPECT_EQ(texto(QStringLiteral("txtTerminal")), QStringLiteral("BTP"));
    EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("JOSE DA SILVA"));
    const qint64 cntr = valor(QStringLiteral("SELECT CNTR_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toLongLong();
    executa(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, CRUN_ID, INST_ATIVO, INST_COMPLETED) VALUES (?, ?, 'F', 'F')"), {cntr, crun});
    preenche(QStringLiteral("txtLeasing"), QStringLiteral("TEX"), QStringLiteral("txtTerminal"));
    umMinutoAtras();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));

    EXPECT_EQ(prompts.textos(), QStringList{dados::kSaldoBooking(QStringLiteral("BKG-OFF1"))});
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), crun).toString(), QStringLiteral("T"));
    EXPECT_EQ(daVisita(QStringLiteral("ACTVY_ID_OUT"), crun).toInt(), dados::kSaidaOffHire);
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_INTER_OUT"), crun).toInt(), 42);
    EXPECT_EQ(daVisita(QStringLiteral("BKG_ID"), crun).toLongLong(), bkg);
    EXPECT_EQ(daVisita(QStringLiteral("LEAS_ID_OUT"), crun).toInt(), kLeasing);
    EXPECT_EQ(daVisita(QStringLiteral("ARM_ID_OUT"), crun).toInt(), kLinha);
    EXPECT_EQ(daVisita(QStringLiteral("PRECAD_ID_OUT"), crun).toLongLong(), precad);
    EXPECT_TRUE(daVisita(QStringLiteral("CRUN_VL_OUT"), crun).isNull());
    EXPECT_FALSE(daVisita(QStringLiteral("DATA_OUT_ATUA"), crun).isNull());
    EXPECT_EQ(linhaDoBooking(bkg), QStringLiteral("3/3/0"));
    EXPECT_EQ(integracoes(QStringLiteral("SOF")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO WHERE CRUN_ID = ? AND INST_COMPLETED = 'T'"), {crun}), 1);
    EXPECT_EQ(logs(), QStringList{kNumero + QStringLiteral("|Lib.Off Hire - Talvik|Liberacao|CLERK|Lib.Off Hire")});
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {precad}).toString(), QStringLiteral("T"));
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_TRUE(captura->texto(0).contains(QStringLiteral("LIB.OFF HIRE")));
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
}

// The release leaves under the line of the booking on the truck's pre-registration, taken by the plate
// check after the container check had taken the visit's: a visit that already names another line
// there (kLeasing) is released under the booking's (kLinha).
TEST_P(LiberacaoOffHire, TheReleaseLeavesUnderTheLineOfThePreRegistrationsBooking)
{
    const qint64 crun = noDeposito();
    executa(QStringLiteral("UPDATE CNTR_RUN SET ARM_ID_OUT = ? WHERE CRUN_ID = ?"), {kLeasing, crun});
    const qint64 bkg = booking(QStringLiteral("BKG-OFF1"), kLinha, 4, kTipoDry, 3, 1);
    preCadastroLib({.tipo = QStringLiteral("OFF"), .bkgId = bkg});
    abreOffHire();
    digitaNumero();
    EXPECT_EQ(static_cast<frmLibVzOffHire*>(tela)->armadorDaLiberacao(), kLeasing);
    digitaPlaca();
    EXPECT_EQ(static_cast<frmLibVzOffHire*>(tela)->armadorDaLiberacao(), kLinha);
    preenche(QStringLiteral("txtLeasing"), QStringLiteral("TEX"), QStringLiteral("txtTerminal"));
    umMinutoAtras();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), crun).toString(), QStringLiteral("T"));
    EXPECT_EQ(daVisita(QStringLiteral("ARM_ID_OUT"), crun).toInt(), kLinha);
}

// The line's balance used up between the check and the save (another workstation took the last unit):
// the save is refused with the balance message and nothing at all is written.
TEST_P(LiberacaoOffHire, ABookingUsedUpBeforeTheSaveWritesNothing)
{
    const qint64 crun = noDeposito();
    const qint64 bkg = booking(QStringLiteral("BKG-OFF2"), kLinha, 4, kTipoDry, 3, 1);
    const qint64 precad = preCadastroLib({.tipo = QStringLiteral("OFF"), .bkgId = bkg});
    abreOffHire();
    digitaNumero();
    digitaPlaca();
    preenche(QStringLiteral("txtLeasing"), QStringLiteral("TEX"), QStringLiteral("txtTerminal"));
    umMinutoAtras();
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 3, BKGCNTR_QTDSALDO = 0 WHERE BKG_ID = ?"), {bkg});
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));

    ASSERT_EQ(prompts.textos().size(), 1);
    EXPECT_TRUE(prompts.textos().first().startsWith(QStringLiteral("Por favor checar Saldo do Booking Nº(")));
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), crun).toString(), QStringLiteral("F"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 41);
    EXPECT_EQ(linhaDoBooking(bkg), QStringLiteral("3/3/0"));
    EXPECT_EQ(integracoes(QStringLiteral("SOF")), 0);
    EXPECT_EQ(logs(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {precad}).toString(), QStringLiteral("F"));
    EXPECT_TRUE(captura->trabalhos.isEmpty());
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), kNumero);
    EXPECT_EQ(focado(), QStringLiteral("txtCntr"));   // the clerk starts from the unit again

    // A negative balance, which the booking check lets pass, is refused by the save the same way.
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 4, BKGCNTR_QTDSALDO = -1 WHERE BKG_ID = ?"), {bkg});
    digitaNumero();
    digitaPlaca();
    preenche(QStringLiteral("txtLeasing"), QStringLiteral("TEX"), QStringLiteral("txtTerminal"));
    EXPECT_GT(form()->documentoLembrado(), 0);
    umMinutoAtras();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{dados::kSaldoBooking(QStringLiteral("BKG-OFF2"))});
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), crun).toString(), QStringLiteral("F"));
    EXPECT_EQ(linhaDoBooking(bkg), QStringLiteral("3/4/-1"));
}

// The booking check: a balance of exactly 0 (a negative one passes), a type without a line, another
// line's booking; the unit's own line with a balance passes.
TEST_P(LiberacaoOffHire, TheBookingCheckRefusesAUsedUpLineAnotherTypeAndAnotherLine)
{
    noDeposito();
    executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (26, 'CMA', 'CMA CGM', 'A', 'T')"));
    booking(QStringLiteral("NEG"), kLinha, 4, kTipoDry, 3, -1);
    booking(QStringLiteral("ZERO"), kLinha, 4, kTipoDry, 3, 0);
    booking(QStringLiteral("REEF"), kLinha, 4, kTipoReefer, 3, 3);
    booking(QStringLiteral("CMA1"), 26, 4, kTipoDry, 3, 3);
    booking(QStringLiteral("BOM"), kLinha, 4, kTipoDry, 3, 3);
    const struct {
        const char* numero;
        QString mensagem;
        bool gravar;
        bool mantem;
    } casos[] = {
        {"NEG", QString(), true, true},
        {"ZERO", QStringLiteral("Qtd de Containers do Booking ZERADA !"), false, false},
        {"REEF", QStringLiteral("Tipo do Container não confere com o Booking !"), false, false},
        {"CMA1", QStringLiteral("Booking pertence ao armador: CMA-CMA CGM"), true, false},
        {"BOM", QString(), true, true},
    };
    abreOffHire();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        digitaNumero();
        prompts.limpa();
        preenche(QStringLiteral("txtNBooking"), QString::fromLatin1(c.numero), QStringLiteral("txtDepot"));
        EXPECT_EQ(prompts.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        EXPECT_EQ(gravar()->isEnabled(), c.gravar);
        EXPECT_EQ(form()->documentoLembrado() > 0, c.mantem);
        // A refused booking left in the box would be checked again, against no unit, once the box is left.
        acha<QLineEdit>(tela, QStringLiteral("txtNBooking"))->clear();
        volta();
    }
}

// An open visit that already carries its truck's plate: the truck check runs inside the look-up, and
// when the pre-registration's booking (of another line) clears the screen the look-up still goes on to
// the open instruction and the survey moments of the visit it found.
TEST_P(LiberacaoOffHire, ALookUpGoesOnAfterTheTruckCheckClearedTheScreen)
{
    executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (26, 'CMA', 'CMA CGM', 'A', 'T')"));
    const QString outraLinha = QStringLiteral("Booking pertence ao armador: CMA-CMA CGM");
    const struct {
        const char* caso;
        std::function<void(qint64 crun)> prepara;
        QString ultima;
        bool instrucao;
        bool gravar;
    } casos[] = {
        {"nada mais", [](qint64) {}, outraLinha, false, true},
        {"instrucao aberta",
         [this](qint64 crun) {
             executa(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_TEXTO, INST_ATIVO) SELECT CNTR_ID, 'LAVAR', 'T' FROM CNTR_RUN "
                                    "WHERE CRUN_ID = ?"),
                     {crun});
         },
         outraLinha, true, false},
        {"vistoria depois",
         [this](qint64 crun) {
             executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DT_VISTORIA = ? WHERE CRUN_ID = ?"), {agoraServidor().addSecs(120), crun});
         },
         QStringLiteral("Data/Hora da Liberação e menor que a Data/Hora Vistoria !"), false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        for (const char* tabela : {"INSTRUCAO", "PRECADASTRO", "BKGCNTR", "BOOKING", "CNTR_RUN", "CONTAINER"})
            executa(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela));
        const qint64 crun = noDeposito();
        executa(QStringLiteral("UPDATE CNTR_RUN SET PLACA_OUT = ? WHERE CRUN_ID = ?"), {kPlaca, crun});
        preCadastroLib({.tipo = QStringLiteral("OFF"), .bkgId = booking(QStringLiteral("CMA1"), 26, 4, kTipoDry, 3, 3)});
        c.prepara(crun);
        delete tela;
        tela = nullptr;
        abreOffHire();
        prompts.limpa();
        digitaNumero();
        EXPECT_TRUE(prompts.textos().contains(outraLinha)) << prompts.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(prompts.textos().value(prompts.textos().size() - 1), c.ultima);
        EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
        bool popup = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            popup = popup || (w->inherits("qv::plan::frmMostraInstru") && w->isVisible());
        EXPECT_EQ(popup, c.instrucao);
        EXPECT_EQ(gravar()->isEnabled(), c.gravar);
        fechaAvulsas();
    }
}

// A booking the check refused stays in the box while the driver check enables Gravar again: the save
// repeats the check's refusal and writes nothing, for a used-up line and for a type without a line.
TEST_P(LiberacaoOffHire, ABookingTheCheckRefusedStopsTheSaveEvenWhenGravarIsEnabledAgain)
{
    const qint64 crun = noDeposito();
    booking(QStringLiteral("ZERO"), kLinha, 4, kTipoDry, 3, 0);
    booking(QStringLiteral("REEF"), kLinha, 4, kTipoReefer, 3, 3);
    const struct {
        const char* numero;
        QString mensagem;
    } casos[] = {
        {"ZERO", QStringLiteral("Qtd de Containers do Booking ZERADA !")},
        {"REEF", QStringLiteral("Tipo do Container não confere com o Booking !")},
    };
    abreOffHire();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.numero);
        digitaNumero();
        preenche(QStringLiteral("txtPlaca"), kPlaca, QStringLiteral("txtCodTransp"));
        preenche(QStringLiteral("txtLeasing"), QStringLiteral("TEX"), QStringLiteral("txtTerminal"));
        preenche(QStringLiteral("txtTerminal"), QStringLiteral("BTP"), QStringLiteral("txtSolicServ"));
        preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtRg"));
        // The booking refused, then the CPF box left with a driver who is not blocked: Gravar is
        // enabled again, the refused number still in the box.
        prompts.limpa();
        preenche(QStringLiteral("txtNBooking"), QString::fromLatin1(caso.numero), QStringLiteral("txtRg"));
        auto* rg = acha<QLineEdit>(tela, QStringLiteral("txtRg"));
        rg->setText(kCpf);
        QFocusEvent saiu(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(rg, &saiu);
        processa();
        ASSERT_EQ(prompts.textos().value(0), caso.mensagem);
        ASSERT_TRUE(gravar()->isEnabled());
        umMinutoAtras();
        prompts.limpa();
        // A quick click: press and release reach Gravar before the booking box's own check runs.
        QTest::mouseClick(gravar(), Qt::LeftButton);
        processa();
        EXPECT_EQ(prompts.textos().value(0), caso.mensagem);
        EXPECT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), crun).toString(), QStringLiteral("F"));
        EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 41);
        EXPECT_EQ(integracoes(QStringLiteral("SOF")), 0);
        EXPECT_EQ(logs(), QStringList());
        EXPECT_EQ(texto(QStringLiteral("txtNBooking")), QString::fromLatin1(caso.numero));
        EXPECT_FALSE(gravar()->isEnabled());
        acha<QLineEdit>(tela, QStringLiteral("txtNBooking"))->clear();
        volta();
    }
}

// A booking accepted for one unit is not taken for the next unit's on trust: with "Fixar os dados" keeping
// its number in the box, the next save checks it for that unit and moves its line; and a lessor's own
// unit is refused.
TEST_P(LiberacaoOffHire, ABookingKeptForTheNextUnitIsCheckedForItAtTheSave)
{
    noDeposito();
    const QString outro = numeroComDigito(QStringLiteral("MSCU765432"));
    const qint64 crun2 = noDeposito(outro);
    const qint64 bkg = booking(QStringLiteral("BOM"), kLinha, 4, kTipoDry, 3, 3);
    abreOffHire();
    acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->setChecked(true);
    digitaNumero();
    preenche(QStringLiteral("txtNBooking"), QStringLiteral("BOM"), QStringLiteral("txtDepot"));
    ASSERT_GT(form()->documentoLembrado(), 0);
    digitaNumero(outro);
    EXPECT_EQ(texto(QStringLiteral("txtNBooking")), QStringLiteral("BOM"));
    EXPECT_EQ(form()->documentoLembrado(), 0);
    EXPECT_TRUE(gravar()->isEnabled());
    preenche(QStringLiteral("txtPlaca"), kPlaca, QStringLiteral("txtCodTransp"));
    digitaMotorista();
    preenche(QStringLiteral("txtLeasing"), QStringLiteral("TEX"), QStringLiteral("txtTerminal"));
    preenche(QStringLiteral("txtTerminal"), QStringLiteral("BTP"), QStringLiteral("txtSolicServ"));
    umMinutoAtras();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), crun2).toString(), QStringLiteral("T"));
    EXPECT_EQ(daVisita(QStringLiteral("BKG_ID"), crun2).toLongLong(), bkg);
    EXPECT_EQ(linhaDoBooking(bkg), QStringLiteral("3/1/2"));

    const QString doLeasing = numeroComDigito(QStringLiteral("TGHU100200"));
    noDeposito(doLeasing, kLeasing);
    prompts.limpa();
    digitaNumero(doLeasing);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Conteiner pertence a Leasing (TEXTAINER) !")});
    EXPECT_FALSE(gravar()->isEnabled());
    EXPECT_EQ(form()->visitaLembrada(), 0);
}

// Two "OFF" pre-registrations for the truck: the one picked from the list, refused and for another
// type, is taken as it is: its id, its driver's name, carrier, booking (with its id) and terminal written
// with their names shown, and no refusal, type test, CPF or focus move at the pick.
TEST_P(LiberacaoOffHire, ThePickedTruckWritesItsTextsAndTagsOnly)
{
    noDeposito();
    const qint64 bkg = booking(QStringLiteral("BOM"), kLinha, 4, kTipoDry, 3, 3);
    preCadastroLib({.bkgId = bkg});
    const qint64 escolhido = preCadastroLib({.bkgId = bkg, .typeId = kTipoReefer, .recusa = QStringLiteral("T")});
    abreOffHire();
    digitaNumero();
    digitaPlaca();
    frmRelTruckLibTransf* picker = seletorDeCaminhao();
    ASSERT_TRUE(picker);
    prompts.limpa();
    duploClique(picker->grade(), 1);
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(form()->preCadastroLembrado(), escolhido);
    EXPECT_EQ(form()->documentoLembrado(), bkg);
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), kPlaca);
    EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(texto(QStringLiteral("txtRg")), QString());
    EXPECT_EQ(texto(QStringLiteral("txtNBooking")), QStringLiteral("BOM"));
    EXPECT_EQ(texto(QStringLiteral("txtCodTransp")), QStringLiteral("RAP"));
    EXPECT_FALSE(acha<QComboBox>(tela, QStringLiteral("cboTransp"))->currentText().isEmpty());
    EXPECT_FALSE(texto(QStringLiteral("txtTerminal")).isEmpty());
    EXPECT_FALSE(acha<QComboBox>(tela, QStringLiteral("cboTerminal"))->currentText().isEmpty());
    EXPECT_NE(focado(), QStringLiteral("txtLeasing"));
}

// A container or booking box holding only blanks is trimmed to nothing and looked up: not found, the
// box emptied and the focus back in the container box; only a truly empty box says nothing.
TEST_P(LiberacaoOffHire, BlanksInTheContainerOrBookingBoxAreNotFound)
{
    for (const bool onHire : {false, true}) {
        SCOPED_TRACE(onHire ? "on-hire" : "off-hire");
        delete tela;
        tela = nullptr;
        if (onHire)
            abre<frmLibVzOnHire>();
        else
            abreOffHire();
        prompts.limpa();
        preenche(QStringLiteral("txtCntr"), QString(), QStringLiteral("rozDTPSaida"));
        EXPECT_EQ(prompts.textos(), QStringList());
        preenche(QStringLiteral("txtCntr"), QStringLiteral("   "), QStringLiteral("rozDTPSaida"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não Cadastrado !")});
        EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
        EXPECT_EQ(focado(), QStringLiteral("txtCntr"));
    }
    delete tela;
    tela = nullptr;
    abreOffHire();
    prompts.limpa();
    preenche(QStringLiteral("txtNBooking"), QStringLiteral("  "), QStringLiteral("txtDepot"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Booking não Cadastrado !")});
}

// The interchange counter behind a number already stored, as a gate-in or as a gate-out number: the
// release is refused naming the counter and the number, and nothing is written.
TEST_P(LiberacaoOffHire, ACounterBehindAStoredNumberIsToldWithTheCounterAndTheNumber)
{
    const qint64 crun = noDeposito();
    const QString outro = numeroComDigito(QStringLiteral("MSCU765432"));
    const qint64 antiga = noDeposito(outro);
    preCadastroLib({.tipo = QStringLiteral("OFF"), .bkgId = booking(QStringLiteral("BKG-OFF4"), kLinha, 4, kTipoDry, 5, 5)});
    abreOffHire();
    for (const char* coluna : {"CRUN_INTER_IN", "CRUN_INTER_OUT"}) {
        SCOPED_TRACE(coluna);
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_INTER_IN = NULL, CRUN_INTER_OUT = NULL WHERE CRUN_ID = ?"), {antiga});
        executa(QStringLiteral("UPDATE CNTR_RUN SET %1 = 42 WHERE CRUN_ID = ?").arg(QLatin1String(coluna)), {antiga});
        liberaPelaTela();
        EXPECT_EQ(prompts.textos(),
                  QStringList{QStringLiteral("O contador de intercâmbio (CONF_INTERCAMBIO, em Utilitários - Parametrização) deu o "
                                             "número 42, que já está gravado em outro movimento. Peça ao administrador que acerte o "
                                             "contador acima do maior número de intercâmbio gravado !")});
        EXPECT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), crun).toString(), QStringLiteral("F"));
        EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 41);
        EXPECT_EQ(logs(), QStringList());
        volta();
    }
}

// A released unit typed again loads as a correction; its save keeps the interchange number, moves no
// balance and logs "Alteracao".
TEST_P(LiberacaoOffHire, AReleasedUnitLoadsAsACorrectionThatKeepsItsNumberAndMovesNoBalance)
{
    const qint64 crun = noDeposito();
    const qint64 bkg = booking(QStringLiteral("BKG-OFF3"), kLinha, 4, kTipoDry, 5, 5);
    preCadastroLib({.tipo = QStringLiteral("OFF"), .bkgId = bkg});
    abreOffHire();
    liberaPelaTela();
    ASSERT_EQ(daVisita(QStringLiteral("CRUN_INTER_OUT"), crun).toInt(), 42);
    ASSERT_EQ(linhaDoBooking(bkg), QStringLiteral("5/1/4"));

    prompts.limpa();
    digitaNumero();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já Saiu do Terminal !")});
    volta();
    EXPECT_TRUE(form()->emCorrecao());
    EXPECT_EQ(texto(QStringLiteral("txtNBooking")), QStringLiteral("BKG-OFF3"));
    EXPECT_FALSE(acha<QLineEdit>(tela, QStringLiteral("txtNBooking"))->isEnabled());
    acha<QLineEdit>(tela, QStringLiteral("txtLacreTerm"))->setText(QStringLiteral("LT-9"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_INTER_OUT"), crun).toInt(), 42);
    EXPECT_EQ(daVisita(QStringLiteral("LACRE_PORTA"), crun).toString(), QStringLiteral("LT-9"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 42);
    EXPECT_EQ(linhaDoBooking(bkg), QStringLiteral("5/1/4"));
    EXPECT_EQ(logs().value(1), kNumero + QStringLiteral("|Lib.Off Hire - Talvik|Alteracao|CLERK|Lib.Off Hire"));
}

// A unit released without a booking whose correction on the screen names one: the correction takes the
// unit from that line then, and undoing the gate-out gives it back, so the line ends where it began.
TEST_P(LiberacaoOffHire, ABookingNamedByTheCorrectionIsTakenOnceAndGivenBackByTheDeletion)
{
    const qint64 crun = noDeposito();
    const qint64 bkg = booking(QStringLiteral("BKG-OFF4"), kLinha, 4, kTipoDry, 3, 2);
    abreOffHire();
    digitaNumero();
    digitaPlaca();
    digitaMotorista();
    preenche(QStringLiteral("txtLeasing"), QStringLiteral("TEX"), QStringLiteral("txtTerminal"));
    preenche(QStringLiteral("txtTerminal"), QStringLiteral("BTP"), QStringLiteral("cboTerminal"));
    umMinutoAtras();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    ASSERT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), crun).toString(), QStringLiteral("T"));
    EXPECT_TRUE(daVisita(QStringLiteral("BKG_ID"), crun).isNull());
    EXPECT_EQ(linhaDoBooking(bkg), QStringLiteral("3/1/2"));

    prompts.limpa();
    digitaNumero();
    volta();
    ASSERT_TRUE(form()->emCorrecao());
    ASSERT_TRUE(acha<QLineEdit>(tela, QStringLiteral("txtNBooking"))->isEnabled());
    preenche(QStringLiteral("txtNBooking"), QStringLiteral("BKG-OFF4"), QStringLiteral("txtLeasing"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(daVisita(QStringLiteral("BKG_ID"), crun).toLongLong(), bkg);
    EXPECT_EQ(linhaDoBooking(bkg), QStringLiteral("3/2/1"));

    db().transaction([&] { dados::desfazSaida(db(), crun); });
    EXPECT_EQ(linhaDoBooking(bkg), QStringLiteral("3/1/2"));
}

// A release stored without a booking shown after one stored with a booking: its booking box is empty,
// and its save, the box tabbed through, gives the visit no booking and moves no booking line.
TEST_P(LiberacaoOffHire, AReleaseWithoutABookingShownAfterOneWithABookingGetsNone)
{
    const QString numeroB = numeroComDigito(QStringLiteral("MSCU765432"));
    noDeposito();
    const qint64 crunB = noDeposito(numeroB);
    const qint64 bkg = booking(QStringLiteral("BKG-OFF5"), kLinha, 4, kTipoDry, 5, 5);
    preCadastroLib({.tipo = QStringLiteral("OFF"), .bkgId = bkg});
    abreOffHire();
    liberaPelaTela();
    ASSERT_EQ(linhaDoBooking(bkg), QStringLiteral("5/1/4"));
    digitaNumero(numeroB);
    digitaPlaca();
    digitaMotorista();
    preenche(QStringLiteral("txtLeasing"), QStringLiteral("TEX"), QStringLiteral("txtTerminal"));
    preenche(QStringLiteral("txtTerminal"), QStringLiteral("BTP"), QStringLiteral("cboTerminal"));
    umMinutoAtras();
    clica(tela, QStringLiteral("cmdGravar"));
    ASSERT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), crunB).toString(), QStringLiteral("T"));
    ASSERT_TRUE(daVisita(QStringLiteral("BKG_ID"), crunB).isNull());

    digitaNumero();
    volta();
    ASSERT_EQ(texto(QStringLiteral("txtNBooking")), QStringLiteral("BKG-OFF5"));
    digitaNumero(numeroB);
    volta();
    ASSERT_TRUE(form()->emCorrecao());
    EXPECT_EQ(texto(QStringLiteral("txtNBooking")), QString());
    preenche(QStringLiteral("txtNBooking"), texto(QStringLiteral("txtNBooking")), QStringLiteral("txtLeasing"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(daVisita(QStringLiteral("BKG_ID"), crunB).isNull());
    EXPECT_EQ(linhaDoBooking(bkg), QStringLiteral("5/1/4"));
}

// A correction shows the stored release's handling tick as stored: a release stored without free
// handling, shown after one with it, is not saved with free handling. On the off-hire and the on-hire
// release alike (each with units of its kind).
TEST_P(LiberacaoOffHire, AReleaseWithoutFreeHandlingShownAfterOneWithItKeepsItsOwn)
{
    const struct {
        const char* tela;
        QString numeroA, numeroB;
        qint64 linhaDaUnidade;
        int atividade;
        bool comReserva;
        std::function<void()> abreTela;
    } casos[] = {
        {"frmLibVzOffHire", kNumero, numeroComDigito(QStringLiteral("MSCU765432")), kLinha, dados::kSaidaOffHire, false,
         [this] { abre<frmLibVzOffHire>(); }},
        {"frmLibVzOnHire", kNumeroLeasing, numeroComDigito(QStringLiteral("TGHU765432")), kLeasing, dados::kSaidaOnHire, true,
         [this] { abre<frmLibVzOnHire>(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tela);
        const qint64 crunA = noDeposito(c.numeroA, c.linhaDaUnidade);
        const qint64 crunB = noDeposito(c.numeroB, c.linhaDaUnidade);
        const QString libera = QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = ?, DATA_OUT = ?, ARM_ID_OUT = ?, "
                                              "PLACA_OUT = ?, LEAS_ID_OUT = ?, TERM_ID_OUT = ?, TRANSP_ID_OUT = ?, CRUN_HANDLING_OUT = ?, MOTO_ID_OUT = 20, MOTOR_OUT = 'JOSE', LACRE_PORTA = 'LT-123456', "
                                              "ONHIRE_ID = ? WHERE CRUN_ID = ?");
        const QVariant reservaDasDuas = c.comReserva ? QVariant(reserva(QStringLiteral("R-") + c.numeroA, {crunA, crunB}))
                                                     : QVariant(QMetaType::fromType<qlonglong>());
        for (const auto& [crun, handling] : {std::pair{crunA, QStringLiteral("T")}, std::pair{crunB, QStringLiteral("F")}})
            executa(libera, {c.atividade, agoraServidor().addSecs(-3600), kLinha, kPlaca, kLeasing, kTerminal, kTransp, handling,
                             reservaDasDuas, crun});
        c.abreTela();
        digitaNumero(c.numeroA);
        volta();
        ASSERT_TRUE(form()->emCorrecao());
        ASSERT_TRUE(acha<QCheckBox>(tela, QStringLiteral("chkHandling"))->isChecked());
        digitaNumero(c.numeroB);
        volta();
        ASSERT_TRUE(form()->emCorrecao());
        EXPECT_FALSE(acha<QCheckBox>(tela, QStringLiteral("chkHandling"))->isChecked());
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_NE(daVisita(QStringLiteral("CRUN_HANDLING_OUT"), crunB).toString(), QStringLiteral("T"));
        delete tela;
        tela = nullptr;
    }
}

}  // namespace

QV_NOS_DOIS_BANCOS(LiberacaoOffHire);
