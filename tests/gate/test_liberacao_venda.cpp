// The sale release (frmLibVenda) on the real form and both engines: a line's unit on a sale booking
// (balance moved, the warning of a line used up after the commit, the receipt), a lessor's unit on its
// reservation (no count moved), the refusals of the unit's status and of the document, and a
// reservation refused for one unit that never reaches another unit's save.
#include "TelaLiberacaoLeasing.h"

#include "gate/dados/SaidaVenda.h"
#include "gate/frmLibVenda.h"
#include "gate/frmLibVzOffHire.h"
#include "planning/dados/Bookings.h"

using namespace qv;
using namespace qv::test;

namespace {

class LiberacaoVenda : public TesteLiberacaoLeasing {
protected:
    void SetUp() override
    {
        TesteLiberacaoLeasing::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_ONHIRE_DIAS = 30 WHERE ARM_ID = ?"), {kLeasing});
    }
    frmLibVenda* venda() { return static_cast<frmLibVenda*>(tela); }
    void digitaReserva(const QString& doc) { preenche(QStringLiteral("txtNContrato"), doc, QStringLiteral("txtRg")); }
    void digitaComprador() { preenche(QStringLiteral("txtCodCliente"), QStringLiteral("CLI"), QStringLiteral("txtSolicServ")); }
    QString linha(qint64 bkg)
    {
        auto q = db().exec(QStringLiteral("SELECT BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkg});
        return q.next() ? q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() : QString();
    }
    void preencheSaida()
    {
        digitaPlaca();
        digitaMotorista();
        digitaComprador();
        umMinutoAtras();
    }
};

// A line's "VD" unit on a sale booking of its line whose balance is 1: the visit leaves by activity 16
// with the booking and the buyer, the line is used up and said so after the commit, "SVD" is queued and
// the receipt printed (one copy in the default mode); then a lessor's unit on its reservation records
// the reservation and moves no count.
TEST_P(LiberacaoVenda, ALinesUnitMovesItsBookingALessorsRecordsItsReservation)
{
    const qint64 daLinha = noDeposito(kNumero, kLinha, QStringLiteral("VD"));
    const qint64 bkg = booking(QStringLiteral("VND-1"), kLinha, 3, kTipoDry, 5, 1);
    abre<frmLibVenda>();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Liberação para Venda"));
    digitaNumero();
    EXPECT_EQ(prompts.textos(), QStringList());
    digitaReserva(QStringLiteral("vnd-1"));
    EXPECT_EQ(form()->documentoLembrado(), bkg);
    preencheSaida();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{dados::kSaldoBooking(QStringLiteral("VND-1"))});
    auto v = db().exec(QStringLiteral("SELECT ACTVY_ID_OUT, BKG_ID, ONHIRE_ID, CLIENTE_ID_OUT, CRUN_INTER_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"),
                       {daLinha});
    ASSERT_TRUE(v.next());
    EXPECT_EQ(v.value(0).toInt(), 16);
    EXPECT_EQ(v.value(1).toLongLong(), bkg);
    EXPECT_TRUE(v.value(2).isNull());
    EXPECT_EQ(v.value(3).toInt(), kCliente);
    EXPECT_EQ(v.value(4).toInt(), 42);
    EXPECT_EQ(linha(bkg), QStringLiteral("5/0"));
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_TRUE(captura->linhas(0).join('\n').contains(QStringLiteral("LIBERACAO VENDA")));
    EXPECT_EQ(logs(), QStringList{kNumero + QStringLiteral("|Lib.Venda - Talvik|Liberacao|CLERK|Lib.Venda")});

    prompts.limpa();
    const QString lessor = numeroComDigito(QStringLiteral("TGHU123456"));
    const qint64 doLessor = noDeposito(lessor, kLeasing, QStringLiteral("VD"));
    const qint64 r1 = reserva(QStringLiteral("R1"), {doLessor});
    digitaNumero(lessor);
    digitaReserva(QStringLiteral("R1"));
    EXPECT_EQ(prompts.textos(), QStringList());
    preencheSaida();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT ONHIRE_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {doLessor}).toLongLong(), r1);
    EXPECT_TRUE(valor(QStringLiteral("SELECT BKG_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {doLessor}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT ONHIRE_CT_QTDSALDO FROM ONHIRE_CNTR_TYPE")).toInt(), 5);
    EXPECT_EQ(integracoes(QStringLiteral("SVD")), 2);
}

// What the checks refuse: a unit in any status but sale (by its name, or by its code when the status
// table does not name it), a booking of another kind (the screen cleared), a lessor's reservation the
// unit is not attached to (Gravar disabled). The refused reservation is not kept, so a save that
// follows is refused and writes nothing.
TEST_P(LiberacaoVenda, TheChecksRefusals)
{
    noDeposito(kNumero, kLinha, QStringLiteral("OK"));
    const QString semNome = numeroComDigito(QStringLiteral("MSCU765432"));
    noDeposito(semNome, kLinha, QStringLiteral("ZZ"));
    abre<frmLibVenda>();
    digitaNumero();
    const QString ok = valor(QStringLiteral("SELECT STAT_NOME FROM STATUS_TYPE WHERE STAT_CODE = 'OK'")).toString().trimmed();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Conteiner no Status (") + ok + QStringLiteral(")!")});
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
    EXPECT_FALSE(gravar()->isEnabled());
    // A status STATUS_TYPE does not list passes the status test.
    prompts.limpa();
    digitaNumero(semNome);
    EXPECT_FALSE(prompts.textos().join(QLatin1Char('|')).contains(QStringLiteral("Conteiner no Status"))) << prompts.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_NE(form()->visitaLembrada(), 0);

    noDeposito(numeroComDigito(QStringLiteral("MSCU765433")), kLinha, QStringLiteral("VD"));
    booking(QStringLiteral("EXP-1"), kLinha, 0);
    prompts.limpa();
    digitaNumero(numeroComDigito(QStringLiteral("MSCU765433")));
    digitaReserva(QStringLiteral("EXP-1"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Reserva Cadastrada para Exportação")});
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
    EXPECT_EQ(form()->visitaLembrada(), 0);

    const QString lessor = numeroComDigito(QStringLiteral("TGHU123456"));
    const qint64 doLessor = noDeposito(lessor, kLeasing, QStringLiteral("VD"));
    reserva(QStringLiteral("R2"));
    digitaNumero(lessor);
    preencheSaida();
    prompts.limpa();
    digitaReserva(QStringLiteral("R2"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não Relacionado na Reserva !")});
    EXPECT_FALSE(gravar()->isEnabled());
    EXPECT_EQ(form()->documentoLembrado(), 0);
    // Even with Gravar forced on (pressed without leaving the box), the refused reservation still in
    // the box is not saved: the save checks it again, with the check's own message.
    gravar()->setEnabled(true);
    prompts.limpa();
    gravar()->click();
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não Relacionado na Reserva !")});
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_ID = ?"), {doLessor}).toString(), QStringLiteral("F"));
    EXPECT_EQ(integracoes(QStringLiteral("SVD")), 0);
}

// The two booking refusals that clear the screen: a booking of another kind leaves the focus where the
// clerk went; one of another line puts it on the booking box before the screen is cleared.
TEST_P(LiberacaoVenda, TheBookingRefusalsThatClearTheScreenAndWhereTheyLeaveTheFocus)
{
    executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (26, 'CMA', 'CMA CGM', 'A', 'T')"));
    const struct {
        const char* doc;
        qint64 armId;
        int tipo;
        QString recusa;
        const char* foco;
    } casos[] = {
        {"EXP-2", kLinha, 0, QStringLiteral("Reserva Cadastrada para Exportação"), "txtRg"},
        {"CMA-3", 26, 3, QStringLiteral("Reserva Pertence a CMA CGM !"), "txtNContrato"},
    };
    abre<frmLibVenda>();
    int serie = 50;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.doc);
        const QString numero = numeroComDigito(QStringLiteral("MSCU7655") + QString::number(serie++));
        noDeposito(numero, kLinha, QStringLiteral("VD"));
        booking(QString::fromLatin1(c.doc), c.armId, c.tipo);
        digitaNumero(numero);
        prompts.limpa();
        digitaReserva(QString::fromLatin1(c.doc));
        EXPECT_EQ(prompts.textos(), QStringList{c.recusa});
        EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
        ASSERT_NE(tela->focusWidget(), nullptr);
        EXPECT_EQ(tela->focusWidget()->objectName(), QString::fromLatin1(c.foco));
    }
}

// The truck's one pre-registration names a booking of another line: the document check refuses it and
// clears the screen, and the plate check still goes on with the truck's values and ends as for any
// truck, on the off-hire release (its terminal, the focus to the lessor) and on the sale release (its
// buyer, the focus to the terminal seal).
TEST_P(LiberacaoVenda, ThePlateCheckGoesOnAfterTheDocumentCheckClearedTheScreen)
{
    executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (26, 'CMA', 'CMA CGM', 'A', 'T')"));
    const struct {
        const char* caso;
        bool venda;
        const char* tipo;
        int bkgTipo;
        QString recusa;
        const char* caixa;   // the box the pre-fill writes after the document
        QString valor;
        const char* foco;
    } casos[] = {
        {"off-hire", false, "OFF", 4, QStringLiteral("Booking pertence ao armador: CMA-CMA CGM"), "txtTerminal", QStringLiteral("BTP"),
         "txtLeasing"},
        {"venda", true, "VEN", 3, QStringLiteral("Reserva Pertence a CMA CGM !"), "txtCodCliente", QStringLiteral("CLI"), "txtLacreTerm"},
    };
    int serie = 60;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString numero = numeroComDigito(QStringLiteral("MSCU7655") + QString::number(serie++));
        noDeposito(numero, kLinha, QStringLiteral("VD"));
        executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COMPLETED = 'T'"));
        const qint64 bkg = booking(QStringLiteral("CMA-") + QString::fromLatin1(c.tipo), 26, c.bkgTipo, kTipoDry, 5, 5, kCliente);
        preCadastroLib({.tipo = QString::fromLatin1(c.tipo), .bkgId = bkg});
        delete tela;
        tela = nullptr;
        if (c.venda)
            abre<frmLibVenda>();
        else
            abre<frmLibVzOffHire>();
        digitaNumero(numero);
        fechaAvulsas();
        mostra(tela);
        prompts.limpa();
        digitaPlaca();
        EXPECT_TRUE(prompts.textos().contains(c.recusa)) << prompts.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
        EXPECT_EQ(texto(QString::fromLatin1(c.caixa)), c.valor);
        ASSERT_NE(tela->focusWidget(), nullptr);
        EXPECT_EQ(tela->focusWidget()->objectName(), QString::fromLatin1(c.foco));
        fechaAvulsas();
    }
}

// The save asks for the buyer after the driver's name and before the plate.
TEST_P(LiberacaoVenda, TheBuyerIsAskedForBeforeThePlate)
{
    noDeposito(kNumero, kLinha, QStringLiteral("VD"));
    booking(QStringLiteral("VND-1"), kLinha, 3, kTipoDry, 5, 5);
    abre<frmLibVenda>();
    digitaNumero();
    digitaReserva(QStringLiteral("VND-1"));
    digitaMotorista();
    umMinutoAtras();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione o Comprador !")});
}

// The type caption is the code and the trimmed description's first 36 characters, shown with the tare
// also for a unit the activity test refuses; a correction shows the whole description and checks the
// recorded plate again.
TEST_P(LiberacaoVenda, TheTypeAndTareOfTheUnitFoundAndACorrectionsPlate)
{
    const QString descricao = QStringLiteral("DRY VAN 20 PES STANDARD HIGH CUBE XLS");
    executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES "
                           "(77, '22X1', 'DRY X', ?, 20, 'S')"),
            {QStringLiteral(" ") + descricao + QStringLiteral(" ")});
    const qint64 embarcada = noDeposito(kNumero, kLinha, QStringLiteral("VD"), 77);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 12, DATA_OUT = ? WHERE CRUN_ID = ?"),
            {agoraServidor().addSecs(-3600), embarcada});
    abre<frmLibVenda>();
    digitaNumero();
    ASSERT_EQ(prompts.textos().size(), 1);
    EXPECT_TRUE(prompts.textos().first().startsWith(QStringLiteral("Conteiner saiu pôr ("))) << prompts.textos().first().toStdString();
    EXPECT_EQ(rotulo(QStringLiteral("lblTpCntr")), QStringLiteral("22X1 ") + descricao.left(36));
    EXPECT_EQ(rotulo(QStringLiteral("lblTara")), QStringLiteral("2200"));

    executa(QStringLiteral("UPDATE CNTR_RUN SET ACTVY_ID_OUT = 16, PLACA_OUT = 'XX' WHERE CRUN_ID = ?"), {embarcada});
    prompts.limpa();
    digitaNumero();
    EXPECT_EQ(prompts.textos().value(0), QStringLiteral("Container já Saiu do Terminal !"));
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Placa Invalida !"))) << prompts.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rotulo(QStringLiteral("lblTpCntr")), QStringLiteral("22X1 ") + descricao);
}

// The pre-registration an open visit already names (the truck the unit was loaded onto) is the
// release's, for the plate it was recorded with: a unit released on that truck ("Fixar os dados" kept
// its plate, so no plate check ran) records it and closes it, whatever its kind; another plate in the
// box takes none.
TEST_P(LiberacaoVenda, TheVisitsPreRegistrationGoesWithItsPlate)
{
    const qint64 crun = noDeposito(kNumero, kLinha, QStringLiteral("VD"));
    booking(QStringLiteral("VND-1"), kLinha, 3, kTipoDry, 5, 3);
    const qint64 carregado = preCadastroLib({.tipo = QStringLiteral("EXP")});
    executa(QStringLiteral("UPDATE CNTR_RUN SET PRECAD_ID_OUT = ?, PLACA_OUT = ? WHERE CRUN_ID = ?"), {carregado, kPlaca, crun});
    abre<frmLibVenda>();
    acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->setChecked(true);
    auto* placa = acha<QLineEdit>(tela, QStringLiteral("txtPlaca"));
    placa->setText(QStringLiteral("XYZ9A88"));
    digitaNumero();
    EXPECT_EQ(form()->preCadastroLembrado(), 0);
    digitaMotorista();
    digitaComprador();
    placa->setText(kPlaca);
    digitaNumero();
    EXPECT_EQ(form()->preCadastroLembrado(), carregado);
    digitaReserva(QStringLiteral("VND-1"));
    umMinutoAtras();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toLongLong(), carregado);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {carregado}).toString(),
              QStringLiteral("T"));
}

// A correction shows the released driver's RG in the CPF box (his CPF is another number).
TEST_P(LiberacaoVenda, ACorrectionShowsTheDriversRgInTheCpfBox)
{
    const qint64 crun = noDeposito(kNumero, kLinha, QStringLiteral("VD"));
    executa(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_ID, MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES (21, '52998224725', '11144477735', 'ANA')"));
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 16, MOTO_ID_OUT = 21, DATA_OUT = ? WHERE CRUN_ID = ?"),
            {agoraServidor().addSecs(-3600), crun});
    abre<frmLibVenda>();
    digitaNumero();
    EXPECT_EQ(prompts.textos().value(0), QStringLiteral("Container já Saiu do Terminal !"));
    EXPECT_EQ(texto(QStringLiteral("txtRg")), QStringLiteral("11144477735"));
}

// A correction's boxes belong to its visit: a new unit typed after it does not show its booking or its
// service request.
TEST_P(LiberacaoVenda, ACorrectionsBoxesStayWithItsVisit)
{
    const qint64 vendida = noDeposito(kNumero, kLinha, QStringLiteral("VD"));
    const qint64 bkg = booking(QStringLiteral("VND-9"), kLinha, 3, kTipoDry, 5, 1);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 16, BKG_ID = ?, SOLIC_SERV_OUT = 'SS-1', DATA_OUT = ? "
                           "WHERE CRUN_ID = ?"),
            {bkg, agoraServidor().addSecs(-3600), vendida});
    abre<frmLibVenda>();
    digitaNumero();
    ASSERT_TRUE(form()->emCorrecao());
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), QStringLiteral("VND-9"));

    const QString outro = numeroComDigito(QStringLiteral("ROZU499999"));
    noDeposito(outro, kLinha, QStringLiteral("VD"));
    digitaNumero(outro);
    ASSERT_TRUE(form()->emNovaLiberacao());
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), QString());
    EXPECT_EQ(texto(QStringLiteral("txtSolicServ")), QString());

}

QV_NOS_DOIS_BANCOS(LiberacaoVenda);

// The truck's "VEN" pre-registration names a sale booking kept for other units: the unit does not go
// out on it; the screen starts over and nothing is sold. The same truck on a booking that keeps no
// units fills the screen and stays.
TEST_P(LiberacaoVenda, AnotherUnitsSegregatedBookingOfTheTruckClearsTheScreen)
{
    const qint64 crun = noDeposito(kNumero, kLinha, QStringLiteral("VD"));
    const qint64 bkg = booking(QStringLiteral("VND-1"), kLinha, 3, kTipoDry, 5, 2, kCliente);
    const QString outro = numeroComDigito(QStringLiteral("ROZU499999"));
    const qint64 crunOutro = noDeposito(outro, kLinha, QStringLiteral("VD"));
    executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?)"), {crunOutro, bkg});
    const qint64 precad = preCadastroLib({.tipo = QStringLiteral("VEN"), .bkgId = bkg});
    abre<frmLibVenda>();
    digitaNumero();
    EXPECT_EQ(prompts.textos(), QStringList());
    digitaPlaca();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não consta na relação do booking segregado !")});
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), QString());
    EXPECT_EQ(form()->visitaLembrada(), 0);
    EXPECT_EQ(form()->preCadastroLembrado(), 0);
    EXPECT_EQ(linha(bkg), QStringLiteral("3/2"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("F"));

    // The booking's only reserved unit has left, its reservation row kept: the booking is still
    // segregated and this unit still does not go out on it.
    prompts.limpa();
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T' WHERE CRUN_ID = ?"), {crunOutro});
    digitaNumero();
    digitaPlaca();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não consta na relação do booking segregado !")});
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), QString());
    EXPECT_EQ(form()->preCadastroLembrado(), 0);

    // The booking keeping no units: it takes this one.
    prompts.limpa();
    executa(QStringLiteral("DELETE FROM CNTR_RESBKG WHERE BKG_ID = ?"), {bkg});
    digitaNumero();
    digitaPlaca();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), QStringLiteral("VND-1"));
    EXPECT_EQ(form()->preCadastroLembrado(), precad);
}

}  // namespace
