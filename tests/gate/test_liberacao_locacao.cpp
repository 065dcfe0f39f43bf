// The rental release screen driven by its controls on both engines: a genset typed by its reference,
// its contract and truck filled by the checks, the whole release written by Gravar with its receipt;
// the expired contract and the rental group; a unit that left by another gate-out against one released
// here (a correction); the screen's own rules (empty date and time, the date against the gate-in, the
// fuel as a number before anything is written, Limpar and Esc); and the menu.
#include "TelaLiberacaoLocacao.h"

#include "gate/FormulariosPortaria.h"
#include "gate/dados/Visitas.h"
#include "shell/frmPrincipal.h"

#include <QPointer>

using namespace qv;
using namespace qv::test;

namespace {

class LiberacaoLocacao : public TesteLiberacaoLocacao {
protected:
    void SetUp() override
    {
        TesteLiberacaoLocacao::SetUp();
        if (IsSkipped())
            return;
        abre<frmLibVzOnHireLocacao>();
    }
    void digitaEquipamento(const QString& texto) { preenche(QStringLiteral("txtCntr"), texto, QStringLiteral("txtPlaca")); }
    void digitaPlaca(const QString& placa = kPlaca) { preenche(QStringLiteral("txtPlaca"), placa, QStringLiteral("txtCodTransp")); }
    // The truck, driver, carrier and seal typed by hand, and the release a minute ago.
    void preencheResto()
    {
        preenche(QStringLiteral("txtPlaca"), kPlaca, QStringLiteral("txtCodTransp"));
        preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtRg"));
        preenche(QStringLiteral("txtRg"), kCpf, QStringLiteral("txtMotorista"));
        digita(tela, QStringLiteral("txtLacreTerm"), QStringLiteral("LT-1000"));
        poeSaida(agoraServidor().addSecs(-60));
    }
};

// A genset typed by its reference, its contract from its open item, a truck with one 'LOC'
// pre-registration, fuel "12,5" and a coupled container that has left: one Gravar writes the whole
// release, queues the month, prints the receipt and clears the screen.
TEST_P(LiberacaoLocacao, AGensetByItsReferenceIsReleasedWithEverythingItCarries)
{
    const qint64 gen = noDeposito(kGenset, kTipoGen, kReferencia);
    const qint64 acoplado = noDeposito(kAcoplado, kTipoDry, QString(), dados::kSaidaExportacao);
    const qint64 ctt = contrato();
    item(ctt, kGenset);
    const qint64 ag = agendamento(1);
    const qint64 precad = preCadastroLoc(ag);

    digitaEquipamento(kReferencia.toLower());
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), kGenset);
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), kContrato);
    EXPECT_EQ(texto(QStringLiteral("txtNBooking")), kBooking);
    EXPECT_EQ(rotulo(QStringLiteral("lblCliente")), QStringLiteral("FRIGORIFICO SUL"));
    EXPECT_EQ(rotulo(QStringLiteral("lblArmador")), QStringLiteral("MEDITERRANEAN SHIPPING COMPANY"));
    EXPECT_TRUE(form()->genset());
    EXPECT_EQ(form()->contratoAceito(), ctt);
    // The contract check links the visit to the contract's booking at once.
    EXPECT_EQ(daVisita(QStringLiteral("BKG_ID"), gen).toLongLong(), bkgId);

    digitaPlaca();
    EXPECT_EQ(form()->preCadastroLembrado(), precad);
    EXPECT_EQ(acha<QLineEdit>(tela, QStringLiteral("txtPlaca"))->property("tag").toString(), QString::number(precad));
    EXPECT_EQ(texto(QStringLiteral("txtCodTransp")), QStringLiteral("RAP"));
    EXPECT_EQ(texto(QStringLiteral("txtRg")), kCpf);
    EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("JOSE DA SILVA"));

    digita(tela, QStringLiteral("txtLacreTerm"), QStringLiteral("LT-1000"));
    digita(tela, QStringLiteral("txtAbastecimento"), QStringLiteral("12,5"));
    preenche(QStringLiteral("txtCntrAcoplado"), kAcoplado, QStringLiteral("txtLacreTanque"));
    EXPECT_EQ(form()->acopladoLembrado(), acoplado);
    poeSaida(agoraServidor().addSecs(-60));
    acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->setChecked(true);
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());

    auto q = db().exec(QStringLiteral("SELECT CRUN_COMPLETED, ACTVY_ID_OUT, CRUN_INTER_OUT, CTT_ID_OUT, CRUN_COMPLETED_LOCADO, CLIENTE_ID_OUT, "
                                      "BKG_ID, ONHIRE_BOOKING, CRUN_VL_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"),
                       {gen});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("T"));
    EXPECT_EQ(q.value(1).toInt(), dados::kSaidaLocacao);
    EXPECT_EQ(q.value(2).toInt(), 42);
    EXPECT_EQ(q.value(3).toLongLong(), ctt);
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("F"));
    EXPECT_EQ(q.value(5).toInt(), kCliente);
    EXPECT_EQ(q.value(6).toLongLong(), bkgId);
    EXPECT_EQ(q.value(7).toString(), kBooking);
    EXPECT_FALSE(q.value(8).isNull());
    EXPECT_EQ(filas(), 1);
    EXPECT_TRUE(valor(QStringLiteral("SELECT CTI_DEVOLVIDO FROM CONTRATO_ITEM")).isNull());
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ABAST_OLEO FROM ABASTECIMENTO WHERE CRUN_ID = ?"), {gen}).toDouble(), 12.5);
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_ID_GENSET"), acoplado).toLongLong(), gen);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO")).toString(), QStringLiteral("T"));
    EXPECT_EQ(agendamentoEm(ag), QStringLiteral("0|CONCLUIDO"));
    EXPECT_EQ(logs(), QStringList{kGenset + QStringLiteral("|Lib.On Hire - Talvik|Liberacao|CLERK|Lib.On Hire")});

    ASSERT_EQ(captura->trabalhos.size(), 1);
    const QStringList linhas = captura->linhas(0);
    for (const char* l : {"E.I.R. No(0000042)", "PLACA = ABC1D23"})
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(l))) << l << "\n" << linhas.join('\n').toStdString();

    for (const char* caixa : {"txtCntr", "txtPlaca", "txtRg", "txtMotorista", "txtNContrato", "txtNBooking", "txtAbastecimento", "txtCntrAcoplado"})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString()) << caixa;
    EXPECT_EQ(mascara(QStringLiteral("rozDTPSaida")), QStringLiteral("__/__/____"));
}

// A contract three days past its end: a clerk outside the rental group is refused (the booking linked
// all the same); a member of the group releases under it.
TEST_P(LiberacaoLocacao, AnExpiredContractIsOnlyForTheRentalGroup)
{
    const qint64 dry = noDeposito(kDry);
    item(contrato(kContrato, kFilial, agoraServidor().date().addDays(-3)), kDry);
    prompts.limpa();
    digitaEquipamento(kDry);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Tempo da Reserva Esgotado (-3) Dias")});
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), QString());
    EXPECT_EQ(form()->contratoAceito(), 0);
    // The refusal undoes nothing: the visit is linked to the contract's booking all the same; the new
    // release then enables Gravar again (the save asks for a contract).
    EXPECT_EQ(daVisita(QStringLiteral("BKG_ID"), dry).toLongLong(), bkgId);
    EXPECT_TRUE(gravar()->isEnabled());

    noGrupoLocacao();
    prompts.limpa();
    digitaEquipamento(QString());
    digitaEquipamento(kDry);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), kContrato);
    EXPECT_TRUE(gravar()->isEnabled());
    preencheResto();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(daVisita(QStringLiteral("ACTVY_ID_OUT"), dry).toInt(), dados::kSaidaLocacao);
    EXPECT_EQ(daVisita(QStringLiteral("BKG_ID"), dry).toLongLong(), bkgId);
}

// Any closed newest visit loads as a correction, whatever gate-out closed it (a shipment here), and
// its save goes through; one released here keeps its number and handling value.
TEST_P(LiberacaoLocacao, AClosedVisitIsCorrectedWhateverClosedIt)
{
    const qint64 embarcado = noDeposito(kAcoplado, kTipoDry, QString(), dados::kSaidaEmbarqueVazios);
    item(contrato(), kAcoplado);
    prompts.limpa();
    digitaEquipamento(kAcoplado);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já Saiu do Terminal !")});
    EXPECT_TRUE(form()->emCorrecao());
    EXPECT_EQ(form()->visitaLembrada(), embarcado);
    preencheResto();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(daVisita(QStringLiteral("ACTVY_ID_OUT"), embarcado).toInt(), dados::kSaidaLocacao);
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_INTER_OUT"), embarcado).toInt(), 700);

    const qint64 dry = noDeposito(kDry);
    item(contrato(), kDry);
    digitaEquipamento(kDry);
    preencheResto();
    clica(tela, QStringLiteral("cmdGravar"));
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_VL_OUT = 77 WHERE CRUN_ID = ?"), {dry});

    prompts.limpa();
    digitaEquipamento(kDry);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já Saiu do Terminal !")});
    EXPECT_TRUE(form()->emCorrecao());
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), kPlaca);
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), kContrato);
    EXPECT_FALSE(acha<QLineEdit>(tela, QStringLiteral("txtNContrato"))->isEnabled());
    digita(tela, QStringLiteral("txtObs"), QStringLiteral("corrigido"));
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já Saiu do Terminal !")});
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_INTER_OUT"), dry).toInt(), 42);
    EXPECT_DOUBLE_EQ(daVisita(QStringLiteral("CRUN_VL_OUT"), dry).toDouble(), 77.0);
    EXPECT_EQ(daVisita(QStringLiteral("OBS_OUT"), dry).toString(), QStringLiteral("CORRIGIDO"));
    EXPECT_EQ(logs().last(), kDry + QStringLiteral("|Lib.On Hire - Talvik|Alteracao|CLERK|Lib.On Hire"));
}

// The screen's own rules: date and time start empty; a release day before the gate-in disables Gravar;
// a fuel text that is not a number stops the save before anything is written (no driver either);
// Limpar keeps the two ticks; Esc closes at once.
TEST_P(LiberacaoLocacao, TheScreensOwnRules)
{
    EXPECT_EQ(mascara(QStringLiteral("rozDTPSaida")), QStringLiteral("__/__/____"));
    EXPECT_EQ(mascara(QStringLiteral("rozHora")), QStringLiteral("__:__"));

    const qint64 gen = noDeposito(kGenset, kTipoGen, kReferencia);
    item(contrato(), kGenset);
    digitaEquipamento(kGenset);
    prompts.limpa();
    acha<QLineEdit>(tela, QStringLiteral("rozDTPSaida"))->setText(agoraServidor().addDays(-2).toString(QStringLiteral("dd/MM/yyyy")));
    foca(tela, QStringLiteral("rozDTPSaida"));
    foca(tela, QStringLiteral("rozHora"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data da Liberação e menor que a data da Entrada !")});
    EXPECT_FALSE(gravar()->isEnabled());
    poeSaida(agoraServidor().addSecs(-60));
    foca(tela, QStringLiteral("rozHora"));
    EXPECT_TRUE(gravar()->isEnabled());

    preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtRg"));
    digita(tela, QStringLiteral("txtRg"), kCpfNovo);
    digita(tela, QStringLiteral("txtMotorista"), QStringLiteral("PEDRO NOVO"));
    digita(tela, QStringLiteral("txtPlaca"), kPlaca);
    digita(tela, QStringLiteral("txtLacreTerm"), QStringLiteral("LT-1000"));
    digita(tela, QStringLiteral("txtAbastecimento"), QStringLiteral("DOZE"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor digite somente números no Abastecimento do Genset !")});
    EXPECT_EQ(texto(QStringLiteral("txtAbastecimento")), QString());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS WHERE MOTO_CPF = ?"), {kCpfNovo}), 0);
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), gen).toString(), QStringLiteral("F"));
    EXPECT_EQ(filas(), 0);

    acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->setChecked(true);
    acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->setChecked(true);
    acha<QCheckBox>(tela, QStringLiteral("chkHandling"))->setChecked(true);
    clica(tela, QStringLiteral("cmdLimpar"));
    EXPECT_TRUE(acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->isChecked());
    EXPECT_TRUE(acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->isChecked());
    EXPECT_FALSE(acha<QCheckBox>(tela, QStringLiteral("chkHandling"))->isChecked());
    EXPECT_EQ(acha<QLineEdit>(tela, QStringLiteral("txtPlaca"))->property("tag").toString(), QStringLiteral("0"));
    for (const char* caixa : {"txtCntr", "txtPlaca", "txtNContrato", "txtRg", "txtMotorista", "txtCodTransp"})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString()) << caixa;
    EXPECT_EQ(mascara(QStringLiteral("rozHora")), QStringLiteral("__:__"));

    QPointer<QWidget> f(tela);
    prompts.limpa();
    tecla(tela, QStringLiteral("txtObs"), Qt::Key_Escape);
    processa();
    EXPECT_TRUE(!f || !f->isVisible());
    EXPECT_EQ(prompts.textos(), QStringList());
}

// The menu item opens the screen for a master user, through the gate area's registry.
// A number box holding only blanks is looked up as an empty number and answered as one not registered.
// The contract check finds the contract whatever the case typed and leaves the box as it was typed.
TEST_P(LiberacaoLocacao, TheContractCheckLeavesTheBoxAsTyped)
{
    noDeposito(kDry);
    const qint64 ctt = contrato(kContrato, kFilial, agoraServidor().date().addDays(30));
    item(ctt, kDry);
    digitaEquipamento(kDry);
    prompts.limpa();
    foca(tela, QStringLiteral("txtNContrato"));
    acha<QLineEdit>(tela, QStringLiteral("txtNContrato"))->setText(kContrato.toLower());   // pasted, not typed
    foca(tela, QStringLiteral("txtNBooking"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), kContrato.toLower());
    EXPECT_EQ(form()->contratoAceito(), ctt);
}

// A contract number with a blank in front is no contract of the unit. A correction's boxes belong to
// its visit: a new unit typed after it shows none of them. Saved untouched in the minute of its stored
// moment, the release passes and keeps that moment's seconds.
TEST_P(LiberacaoLocacao, ACorrectionsBoxesStayWithItsVisit)
{
    const qint64 dry = noDeposito(kDry, kTipoDry, QString(), dados::kSaidaLocacao);
    const qint64 ctt = contrato();
    item(ctt, kDry);
    noDeposito(kGenset, kTipoGen);
    item(ctt, kGenset);
    digitaEquipamento(kGenset);
    prompts.limpa();
    foca(tela, QStringLiteral("txtNContrato"));
    acha<QLineEdit>(tela, QStringLiteral("txtNContrato"))->setText(QStringLiteral(" ") + kContrato);
    foca(tela, QStringLiteral("txtNBooking"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não relacionado no Contrato ") + kContrato + QStringLiteral(" !")});
    EXPECT_EQ(form()->contratoAceito(), 0);

    QDateTime saida = agoraServidor();
    saida.setTime(QTime(saida.time().hour(), saida.time().minute(), 59));
    executa(QStringLiteral("UPDATE CNTR_RUN SET CTT_ID_OUT = ?, ONHIRE_BOOKING = ?, SOLIC_SERV_OUT = 'SS-1', OBS_OUT = 'OBS', "
                           "PLACA_OUT = ?, MOTOR_OUT = 'JOSE DA SILVA', TRANSP_ID_OUT = ?, LACRE_PORTA = 'LT-9999', DATA_OUT = ? "
                           "WHERE CRUN_ID = ?"),
            {ctt, kBooking, kPlaca, kTransp, saida, dry});
    digitaEquipamento(kDry);
    ASSERT_TRUE(form()->emCorrecao());
    EXPECT_EQ(texto(QStringLiteral("txtSolicServ")), QStringLiteral("SS-1"));

    noDeposito(kAcoplado);
    digitaEquipamento(kAcoplado);
    ASSERT_FALSE(form()->emCorrecao());
    for (const char* caixa : {"txtNContrato", "txtNBooking", "txtSolicServ", "txtPlaca", "txtMotorista", "txtLacreTerm", "txtCodTransp"})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString()) << caixa;
    EXPECT_EQ(rotulo(QStringLiteral("lblCliente")), QString());

    prompts.limpa();
    digitaEquipamento(kDry);
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já Saiu do Terminal !")});
    EXPECT_EQ(daVisita(QStringLiteral("DATA_OUT"), dry).toDateTime(), saida);
    EXPECT_EQ(logs().last(), kDry + QStringLiteral("|Lib.On Hire - Talvik|Alteracao|CLERK|Lib.On Hire"));
}

TEST_P(LiberacaoLocacao, BlanksAloneAreANumberNotRegistered)
{
    digitaEquipamento(QStringLiteral("   "));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não Cadastrado !")});
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
}

// The CPF of a deactivated driver gives his name, as an active driver's does.
TEST_P(LiberacaoLocacao, ADeactivatedDriversCpfGivesHisName)
{
    executa(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_ID, MOTO_CPF, MOTO_RG, MOTO_NOME, MOTO_ATIVO) VALUES (21, ?, ?, 'ANA INATIVA', 'F')"),
            {kCpfNovo, kCpfNovo});
    preenche(QStringLiteral("txtRg"), kCpfNovo, QStringLiteral("txtMotorista"));
    EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("ANA INATIVA"));
}

TEST_P(LiberacaoLocacao, TheFormOpensFromTheMainMenu)
{
    registraFormulariosPortaria();
    sessao().AcessoId = -1;
    sessao().UsuarioMaster = true;
    auto p = std::make_unique<frmPrincipal>();
    p->resize(1400, 1000);
    mostra(p.get());
    ASSERT_TRUE(p->acaoMenu(QStringLiteral("mnuLiberacaoEquipamentos"))->isEnabled());
    p->escolhe(QStringLiteral("mnuLiberacaoEquipamentos"));
    auto* f = qobject_cast<frmLibVzOnHireLocacao*>(p->formularioAberto(QStringLiteral("frmLibVzOnHireLocacao")));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Liberação de Equipamentos - Locação"));
    EXPECT_EQ(prompts.textos(), QStringList());
    p.reset();
    processa();
}

QV_NOS_DOIS_BANCOS(LiberacaoLocacao);

}  // namespace
