// The express shipment release (frmLibVzEmbExpress): a truck without pre-registration leaves with one
// the save records, completed and named by the visit; the save is whole or nothing, the link included;
// the picker fills the express screen itself. And the release save's data function on its own.

#include "TelaLiberacaoEmbarque.h"

#include "common/Gravacao.h"
#include "containers/dados/ExclusaoMovimento.h"
#include "gate/dados/Visitas.h"
#include "planning/dados/Bookings.h"

namespace qv::test {
namespace {

class LiberacaoExpress : public TesteLiberacaoEmbarque {
protected:
    // The release of the received unit as a screen would hand it to the save.
    dados::LiberacaoEmbarque registro(qint64 crunId, const QDateTime& saida, bool express)
    {
        dados::LiberacaoEmbarque l;
        l.express = express;
        l.numero = kNumero;
        l.crunId = crunId;
        l.saida = saida;
        l.typeId = kTipoDry;
        l.tamanho = QStringLiteral("20");
        l.armId = l.armIdDaUnidade = l.armIdEscolhido = kLinha;
        l.transpId = kTransp;
        l.termId = kTerminal;
        l.portId = kPorto;
        l.navId = kNavio;
        l.viagem = kViagem;
        l.placa = QStringLiteral("XYZ9A87");
        l.cpf = kCpf;
        l.motorista = QStringLiteral("João D'Ávila");
        l.lacrePorta = QStringLiteral("L1");
        l.bkgId = bkgId;
        l.bkgNumero = kBooking;
        l.depotId = kDeposito;
        l.usuario = QStringLiteral("CLERK");
        return l;
    }
};

TEST_P(LiberacaoExpress, ATruckWithoutPreRegistrationLeavesWithOneRecordedForIt)
{
    const qint64 crunId = recebida();
    auto* f = abre<frmLibVzEmbExpress>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Liberação para Embarque Vazios - Express"));
    digitaNumero();
    preenche(QStringLiteral("txtNBooking"), kBooking, QStringLiteral("txtCodTransp"));
    EXPECT_EQ(texto(QStringLiteral("txtCodNav")), QStringLiteral("MSCA"));
    preenche(QStringLiteral("txtPlaca"), QStringLiteral("XYZ9A87"), QStringLiteral("txtNBooking"));
    preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtRg"));
    preenche(QStringLiteral("txtRg"), kCpf, QStringLiteral("txtMotorista"));
    EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("JOSE DA SILVA"));
    preenche(QStringLiteral("txtTerminal"), QStringLiteral("BTP"), QStringLiteral("cboTerminal"));
    preenche(QStringLiteral("txtLacreTerm"), QStringLiteral("L1"), QStringLiteral("txtLacreMaqui"));
    // Yesterday, so that 00:10 is never later than the server's now, whenever the test runs.
    acha<QLineEdit>(tela, QStringLiteral("rozDTPSaida"))->setText(db().agoraServidor().date().addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
    acha<QLineEdit>(tela, QStringLiteral("rozHora"))->setText(QStringLiteral("00:10"));
    processa();
    const QDate dia = QDate::fromString(texto(QStringLiteral("rozDTPSaida")), QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container no Status ( Disponivel ) !")});

    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO")), 1);
    const qint64 precad = valor(QStringLiteral("SELECT PRECAD_ID FROM PRECADASTRO")).toLongLong();
    EXPECT_EQ(f->ultimaGravacao().precadExpress, precad);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO WHERE PRECAD_COMPLETED = 'T' AND PRECAD_TIPO = 'EMB' "
                                   "AND PRECAD_PLACA = 'XYZ9A87' AND PRECAD_CARRETA = 'XYZ9A87' AND PRECAD_PROBE = 'N' "
                                   "AND PRECAD_GENSET = 'N' AND PRECAD_PAYLOAD IS NULL AND DEPOT_ID = ? AND CARG_ID = ? AND TYPE_ID = ? "
                                   "AND BKG_ID = ? AND TRANSP_ID = ? AND TERM_ID = ? AND PORT_ID = ? AND PRECAD_RG = ? "
                                   "AND PRECAD_MOTOR = 'JOSE DA SILVA' AND MOTO_ID IS NULL AND AG_ID IS NULL"),
                    {kDeposito, kCarga, kTipoDry, bkgId, kTransp, kTerminal, kPorto, kCpf}),
              1);
    // Twenty minutes before the release: before 00:20, the day before.
    EXPECT_EQ(db().dataHora(valor(QStringLiteral("SELECT PRECAD_DATA FROM PRECADASTRO"))), QDateTime(dia.addDays(-1), QTime(23, 50)));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = ? AND PRECAD_ID_OUT = ? AND CRUN_COMPLETED = 'T' "
                                   "AND ACTVY_ID_OUT = 12 AND CRUN_RG_OUT = ? AND CRUN_INTER_OUT = 42"),
                    {crunId, precad, kCpf}),
              1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE STATUS = 'SEB'")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BKGCNTR WHERE BKGCNTR_QTDSALDO = 3")), 1);
    EXPECT_EQ(logs(), QStringList{QStringLiteral("MSCU1234566|Embarque Vazios - Talvik|Liberacao|CLERK|Embarque Vazios")});
    EXPECT_EQ(captura->trabalhos.size(), 1);
}

// The release's texts, the express pre-registration's moment and a visit without cargo, in the data
// function alone: the express release takes the accents off the visit's texts (the pre-registration
// keeps them), and a truck's own open pre-registration used by the release is closed.
TEST_P(LiberacaoExpress, TheExpressSaveRecordsItsPreRegistrationWithTheVisitsOwnValues)
{
    const qint64 crunId = recebida();
    executa(QStringLiteral("UPDATE CNTR_RUN SET CARG_ID = NULL"));
    const qint64 doCaminhao = preCadastroEmb(QStringLiteral("XYZ9A87"));
    dados::LiberacaoEmbarque l = registro(crunId, QDateTime(QDate(2026, 1, 1), QTime(0, 10)), true);
    l.precadId = doCaminhao;
    const dados::LiberacaoEmbarqueGravada g = dados::salvaLiberacaoEmbarque(db(), l);
    EXPECT_TRUE(g.nova);
    EXPECT_EQ(g.saldo, 3);
    EXPECT_EQ(g.intercambio, 42);
    ASSERT_GT(g.precadExpress, 0);
    EXPECT_EQ(db().dataHora(valor(QStringLiteral("SELECT PRECAD_DATA FROM PRECADASTRO WHERE PRECAD_ID = ?"), {g.precadExpress})),
              QDateTime(QDate(2025, 12, 31), QTime(23, 50)));
    EXPECT_TRUE(valor(QStringLiteral("SELECT CARG_ID FROM PRECADASTRO WHERE PRECAD_ID = ?"), {g.precadExpress}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_MOTOR FROM PRECADASTRO WHERE PRECAD_ID = ?"), {g.precadExpress}).toString(),
              QStringLiteral("JOÃO DÁVILA"));
    EXPECT_EQ(valor(QStringLiteral("SELECT MOTOR_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toString(), QStringLiteral("JOAO DAVILA"));
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toLongLong(), g.precadExpress);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO WHERE PRECAD_ID = ? AND PRECAD_COMPLETED = 'T'"), {doCaminhao}), 1);
}

// Every new express release of a truck records a completed pre-registration of its own, and so does a
// correction of one whose visit names a pre-registration; the visit names the newest, an earlier one
// stays as it was. A correction of a visit that names none records nothing.
TEST_P(LiberacaoExpress, EachReleaseAndEachCorrectionOfOneRecordsItsOwnPreRegistration)
{
    const auto completas = [&] { return conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO WHERE PRECAD_COMPLETED = 'T' AND PRECAD_TIPO = 'EMB'")); };
    const auto daVisita = [&](qint64 crun) { return valor(QStringLiteral("SELECT PRECAD_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toLongLong(); };
    const qint64 primeira = recebida();
    const qint64 segunda = recebida(QStringLiteral("MSCU7654329"));
    const QDateTime saida(QDate(2026, 1, 5), QTime(14, 30));

    const qint64 a = dados::salvaLiberacaoEmbarque(db(), registro(primeira, saida, true)).precadExpress;
    dados::LiberacaoEmbarque l = registro(segunda, saida.addSecs(600), true);
    l.numero = QStringLiteral("MSCU7654329");
    const qint64 b = dados::salvaLiberacaoEmbarque(db(), l).precadExpress;
    ASSERT_GT(a, 0);
    ASSERT_GT(b, a);
    EXPECT_EQ(completas(), 2);
    EXPECT_EQ(daVisita(primeira), a);
    EXPECT_EQ(daVisita(segunda), b);

    // The correction finds the visit's pre-registration in the plate's tag, as the look-up puts it there.
    l.correcao = true;
    l.precadId = b;
    const qint64 c = dados::salvaLiberacaoEmbarque(db(), l).precadExpress;
    ASSERT_GT(c, b);
    EXPECT_EQ(completas(), 3);
    EXPECT_EQ(daVisita(segunda), c);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE PRECAD_ID_OUT = ?"), {b}), 0);

    executa(QStringLiteral("UPDATE CNTR_RUN SET PRECAD_ID_OUT = NULL WHERE CRUN_ID = ?"), {primeira});
    dados::LiberacaoEmbarque semPre = registro(primeira, saida, true);
    semPre.correcao = true;
    EXPECT_EQ(dados::salvaLiberacaoEmbarque(db(), semPre).precadExpress, 0);
    EXPECT_EQ(completas(), 3);
    EXPECT_EQ(daVisita(primeira), 0);
}

// A new release is priced (handling band of the unit's line, transport value of the line, terminal and
// size) and moves the booking line; a correction keeps its price, its number and the counts. A stored
// interchange number 0 is no number for the shipment release, and stays on the express release.
TEST_P(LiberacaoExpress, ACorrectionKeepsPriceNumberAndCounts)
{
    const qint64 crunId = recebida();
    executa(QStringLiteral("INSERT INTO HANDLING_IN_OUT (ARM_ID, HAND_DIA_SEMANA, HAND_TAMANHO, HAND_HR_INICIAL, HAND_HR_FINAL, HAND_VALOR) "
                           "VALUES (?, 2, 20, '00:00', '23:59', 85.5)"),
            {kLinha});
    executa(QStringLiteral("INSERT INTO ARMADOR_TRANSPORTE (ARM_ID, TERM_ID, ARM_TRANSP_TAM, ARM_TRANSP_VLR) VALUES (?, ?, '20', 150)"),
            {kLinha, kTerminal});
    dados::LiberacaoEmbarque l = registro(crunId, QDateTime(QDate(2026, 1, 5), QTime(14, 30)), false);   // a Monday
    const dados::LiberacaoEmbarqueGravada nova = dados::salvaLiberacaoEmbarque(db(), l);
    EXPECT_TRUE(nova.nova);
    EXPECT_EQ(nova.saldo, 3);
    EXPECT_EQ(nova.intercambio, 42);
    EXPECT_EQ(nova.precadExpress, 0);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT CRUN_VL_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toDouble(), 85.5);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT CRUN_TRANSP_VL_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toDouble(), 150);

    l.correcao = true;
    l.saida = QDateTime(QDate(2026, 1, 6), QTime(9, 0));
    l.observacao = QStringLiteral("corrigida");
    const dados::LiberacaoEmbarqueGravada correcao = dados::salvaLiberacaoEmbarque(db(), l);
    EXPECT_FALSE(correcao.nova);
    EXPECT_FALSE(correcao.saldo.has_value());
    EXPECT_EQ(correcao.intercambio, 42);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT CRUN_VL_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toDouble(), 85.5);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BKGCNTR WHERE BKGCNTR_QTDSAIDO = 2 AND BKGCNTR_QTDSALDO = 3")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT OBS_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toString(), QStringLiteral("CORRIGIDA"));

    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_INTER_OUT = 0"));
    l.express = true;
    EXPECT_EQ(dados::salvaLiberacaoEmbarque(db(), l).intercambio, 0);
    l.express = false;
    EXPECT_EQ(dados::salvaLiberacaoEmbarque(db(), l).intercambio, 43);
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_INTER_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toInt(), 43);
}

// The save is one transaction: a booking without a line for the type passes, a used-up line refuses
// (nothing closed), and a failure at the visit's link to its express pre-registration leaves nothing
// written, the pre-registration included.
TEST_P(LiberacaoExpress, TheSaveIsWholeOrNothing)
{
    const qint64 crunId = recebida();
    const QDateTime saida(QDate(2026, 1, 5), QTime(14, 30));
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSALDO = 0"));
    const QString antes = retrato();
    try {
        dados::salvaLiberacaoEmbarque(db(), registro(crunId, saida, true));
        ADD_FAILURE() << "saldo usado aceito";
    } catch (const Recusa& r) {
        EXPECT_EQ(r.mensagem(), dados::kSaldoBooking(kBooking));
    }
    EXPECT_EQ(retrato(), antes);

    if (GetParam() == db::Engine::SQLite) {
        db().execRaw(QStringLiteral("CREATE TRIGGER TG_FALHA_VINCULO BEFORE UPDATE OF PRECAD_ID_OUT ON CNTR_RUN "
                               "WHEN NEW.PRECAD_ID_OUT IS NOT NULL BEGIN SELECT RAISE(ABORT, 'vinculo recusado'); END"));
    } else {
        db().execRaw(QStringLiteral("CREATE FUNCTION FN_FALHA_VINCULO() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'vinculo recusado'; END $$ "
                               "LANGUAGE plpgsql"));
        db().execRaw(QStringLiteral("CREATE TRIGGER TG_FALHA_VINCULO BEFORE UPDATE OF PRECAD_ID_OUT ON CNTR_RUN FOR EACH ROW "
                               "WHEN (NEW.PRECAD_ID_OUT IS NOT NULL) EXECUTE FUNCTION FN_FALHA_VINCULO()"));
    }
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSALDO = 4"));
    const QString antesDoVinculo = retrato();
    EXPECT_THROW(dados::salvaLiberacaoEmbarque(db(), registro(crunId, saida, true)), db::DbError);
    EXPECT_EQ(retrato(), antesDoVinculo);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO")), 0);

    // Without the trigger, and with a booking that has no line for the type: the release goes through.
    db().execRaw(QStringLiteral("DROP TRIGGER TG_FALHA_VINCULO") + (GetParam() == db::Engine::SQLite ? QString() : QStringLiteral(" ON CNTR_RUN")));
    executa(QStringLiteral("DELETE FROM BKGCNTR"));
    const dados::LiberacaoEmbarqueGravada g = dados::salvaLiberacaoEmbarque(db(), registro(crunId, saida, true));
    EXPECT_FALSE(g.saldo.has_value());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = ? AND CRUN_COMPLETED = 'T' AND PRECAD_ID_OUT = ?"),
                    {crunId, g.precadExpress}),
              1);
}

// Undoing a gate-out gives the booking line back what the visit holds: a correction that names a
// booking on a unit released without one takes the unit from it (once), and its deletion gives it back.
TEST_P(LiberacaoExpress, UndoingAReleaseGivesBackOnlyWhatItsReleaseTookFromTheBookingLine)
{
    const struct {
        const char* caso;
        bool express;
        bool bookingNaLiberacao;
        bool semMarca;   // a visit released before the mark was kept
        int saidosAposLiberar, saidosAposExcluir;
    } casos[] = {
        {"embarque, booking so na correcao", false, false, false, 2, 1},
        {"express, booking so na correcao", true, false, false, 2, 1},
        {"embarque com booking", false, true, false, 2, 1},
        {"visita sem marca", false, true, true, 2, 1},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 1, BKGCNTR_QTDSALDO = 4"));
        const QString numero = numeroComDigito(QStringLiteral("MSCU70000%1").arg(n++));
        const qint64 crunId = recebida(numero);
        dados::LiberacaoEmbarque l = registro(crunId, QDateTime(QDate(2026, 1, 5), QTime(14, 30)), c.express);
        l.numero = numero;
        if (!c.bookingNaLiberacao)
            l.bkgId = 0;
        dados::salvaLiberacaoEmbarque(db(), l);
        if (c.semMarca)
            executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_BAIXA_BKG = NULL, CRUN_BAIXA_BKGCNTR = NULL WHERE CRUN_ID = ?"), {crunId});
        l.correcao = true;
        l.bkgId = bkgId;
        dados::salvaLiberacaoEmbarque(db(), l);
        ASSERT_EQ(valor(QStringLiteral("SELECT BKG_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toLongLong(), bkgId);
        EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSAIDO FROM BKGCNTR")).toInt(), c.saidosAposLiberar);

        dados::desfazSaida(db(), crunId);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = ? AND CRUN_COMPLETED = 'F'"), {crunId}), 1);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BKGCNTR WHERE BKGCNTR_QTDSAIDO = ? AND BKGCNTR_QTDSALDO = ?"),
                        {c.saidosAposExcluir, 5 - c.saidosAposExcluir}),
                  1);
        executa(QStringLiteral("DELETE FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId});
    }
}

// The save takes the truck's open pre-registration by its plate whether or not the truck was refused:
// the visit names it and the release closes it.
TEST_P(LiberacaoExpress, TheSavesLookUpByPlateTakesARefusedTrucksOpenRow)
{
    for (const bool express : {false, true}) {
        SCOPED_TRACE(express ? "express" : "embarque");
        const QString numero = numeroComDigito(express ? QStringLiteral("MSCU710001") : QStringLiteral("MSCU710002"));
        const qint64 crunId = recebida(numero);
        const qint64 recusado = preCadastroEmb(QStringLiteral("XYZ9A87"), kTipoDry, QStringLiteral("T"));
        dados::LiberacaoEmbarque l = registro(crunId, QDateTime(QDate(2026, 1, 5), QTime(14, 30)), express);
        l.numero = numero;
        const dados::LiberacaoEmbarqueGravada g = dados::salvaLiberacaoEmbarque(db(), l);
        EXPECT_EQ(g.precadId, recusado);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO WHERE PRECAD_ID = ? AND PRECAD_COMPLETED = 'T'"), {recusado}), 1);
        if (!express)
            EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toLongLong(), recusado);
    }
}

// Two open pre-registrations of the plate: the picker serves the express screen that opened it.
TEST_P(LiberacaoExpress, ThePickerFillsTheExpressScreen)
{
    recebida();
    preCadastroEmb();
    const qint64 outroBooking = booking(QStringLiteral("MSCBK002"), kLinha);
    const qint64 segundo = preCadastroEmb();
    executa(QStringLiteral("UPDATE PRECADASTRO SET BKG_ID = ?, PRECAD_DATA = ? WHERE PRECAD_ID = ?"),
            {outroBooking, QDateTime(QDate(2025, 3, 11), QTime(8, 0)), segundo});
    // A shipment release open beside it takes nothing of the express screen's truck.
    auto embarque = std::make_unique<frmLibVzEmb>();
    mostra(embarque.get());
    auto* f = abre<frmLibVzEmbExpress>();
    digitaNumero();
    digitaPlaca();
    processa();
    auto* picker = qobject_cast<frmRelTruckLibTransf*>(avulsa("qv::frmRelTruckLibTransf"));
    ASSERT_TRUE(picker);
    EXPECT_FALSE(f->isEnabled());
    duploClique(picker->grade(), 1);
    processa();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->preCadastroLembrado(), segundo);
    EXPECT_EQ(f->bookingLembrado(), outroBooking);
    EXPECT_EQ(texto(QStringLiteral("txtNBooking")), QStringLiteral("MSCBK002"));
    EXPECT_EQ(texto(QStringLiteral("txtCodTransp")), QStringLiteral("RAP"));
    EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(texto(QStringLiteral("txtTerminal")), QStringLiteral("BTP"));
    EXPECT_TRUE(acha<QComboBox>(tela, QStringLiteral("cboTerminal"))->currentIndex() >= 0);
    EXPECT_TRUE(embarque->isEnabled());
    EXPECT_EQ(acha<QLineEdit>(embarque.get(), QStringLiteral("txtNBooking"))->text(), QString());
    EXPECT_EQ(embarque->preCadastroLembrado(), 0);
}

// Where the twins' saves differ: the express release asks every unit for its terminal seal (a flat
// rack too) and not for the depot; the shipment release lets a flat rack go without a seal.
TEST_P(LiberacaoExpress, TheTwinsDifferOnTheFlatRackSealAndTheDepot)
{
    executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES "
                           "(504, '20FR', 'FLAT RACK 20', 'FLAT RACK', 20, 'F')"));
    preCadastroEmb(kPlaca, QVariant());
    const QString expressa = numeroComDigito(QStringLiteral("MSCU765432"));
    const QString normal = numeroComDigito(QStringLiteral("MSCU765433"));
    const qint64 crunExpressa = recebida(expressa, 504);
    naEscala(crunExpressa);
    const qint64 crunNormal = recebida(normal, 504);
    naEscala(crunNormal);

    abre<frmLibVzEmbExpress>();
    digitaNumero(expressa);
    digitaPlaca();
    processa();
    acha<QLineEdit>(tela, QStringLiteral("txtLacreTerm"))->clear();
    acha<QComboBox>(tela, QStringLiteral("cboDepot"))->clear();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor digite o Lacre do Terminal !")});
    acha<QLineEdit>(tela, QStringLiteral("txtLacreTerm"))->setText(QStringLiteral("L7"));
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor digite o Lacre do Terminal !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = ? AND CRUN_COMPLETED = 'T' AND LACRE_PORTA = 'L7'"),
                    {crunExpressa}),
              1);

    delete tela;
    tela = nullptr;
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COMPLETED = 'F' WHERE PRECAD_TIPO = 'EMB' AND PRECAD_PLACA = ? AND PRECAD_DATA < ?"),
            {kPlaca, QDateTime(QDate(2025, 12, 1), QTime(0, 0))});
    abre<frmLibVzEmb>();
    digitaNumero(normal);
    digitaPlaca();
    processa();
    acha<QLineEdit>(tela, QStringLiteral("txtLacreTerm"))->clear();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = ? AND CRUN_COMPLETED = 'T' AND LACRE_PORTA = ''"),
                    {crunNormal}),
              1);
}

// The express check tells a wrong check digit and still looks the number up; the shipment release
// stops at it.
TEST_P(LiberacaoExpress, AWrongCheckDigitIsToldAndTheExpressCheckGoesOn)
{
    const qint64 crunId = recebida(QStringLiteral("MSCU1234565"));
    for (const bool express : {true, false}) {
        SCOPED_TRACE(express);
        delete tela;
        tela = nullptr;
        frmLibVzEmb* f = express ? abre<frmLibVzEmbExpress>() : abre<frmLibVzEmb>();
        prompts.limpa();
        digitaNumero(QStringLiteral("MSCU1234565"));
        if (express) {
            EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Digito errado !"), QStringLiteral("Container no Status ( Disponivel ) !")}));
            EXPECT_EQ(f->visitaLembrada(), crunId);
        } else {
            EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Digito errado !")});
            EXPECT_EQ(f->visitaLembrada(), 0);
        }
    }
}

// A number that fails two format tests: the express screen tells both, in turn, and looks it up; the
// shipment release stops at the first.
TEST_P(LiberacaoExpress, EveryFailedFormatTestIsToldOnTheExpressScreen)
{
    const QString dez = QStringLiteral("MS1U123456");
    const QString numero = dez + QString::number((DigitoCntr(dez) + 1) % 10);
    for (const bool express : {true, false}) {
        SCOPED_TRACE(express);
        delete tela;
        tela = nullptr;
        express ? static_cast<frmLibVzEmb*>(abre<frmLibVzEmbExpress>()) : abre<frmLibVzEmb>();
        prompts.limpa();
        digitaNumero(numero);
        EXPECT_EQ(prompts.textos(), express ? (QStringList{QStringLiteral("Número errado !"), QStringLiteral("Digito errado !"),
                                                           QStringLiteral("Container não Cadastrado !")})
                                            : QStringList{QStringLiteral("Número errado !")});
    }
}

// A unit that left by another gate-out still gives the express screen its type: the truck that came
// for that type is not told it came for another.
TEST_P(LiberacaoExpress, AUnitReleasedElsewhereStillGivesTheTruckCheckItsType)
{
    const qint64 crunId = recebida();
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 14 WHERE CRUN_ID = ?"), {crunId});
    preCadastroEmb();
    abre<frmLibVzEmbExpress>();
    prompts.limpa();
    digitaNumero();
    ASSERT_EQ(prompts.textos().size(), 1);
    EXPECT_TRUE(prompts.textos().first().startsWith(QStringLiteral("Conteiner saiu pôr ("))) << prompts.textos().first().toStdString();
    prompts.limpa();
    digitaPlaca();
    processa();
    EXPECT_FALSE(prompts.textos().contains(QStringLiteral("Tipo do Container não Bate com o Tipo que o Caminhão veio Retirar !")))
        << prompts.textos().join(QLatin1Char('|')).toStdString();
}

}  // namespace

QV_NOS_DOIS_BANCOS(LiberacaoExpress);

}  // namespace qv::test
