// The leasing gate-ins on their real screens and both engines: the on-hire receipt, the off-hire return
// under an authorisation and the rental return under a contract, each from the typed number to the rows
// written and the receipt printed to a PDF.
#include "TelaEntradaLeasing.h"

#include "common/ParCodigoNome.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "gate/FormulariosPortaria.h"
#include "gate/frmRecDescVaziosLocacao.h"
#include "gate/frmRecVzOffHire.h"
#include "gate/frmRecVzOnHire.h"
#include "shell/frmPrincipal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLocale>
#include <QPointer>

using namespace qv;
using namespace qv::test;

namespace {

const QString kNumero = QStringLiteral("MSCU1234566");
const QString kOutro = numeroComDigito(QStringLiteral("MSCU765432"));

class EntradaLeasingTela : public TesteEntradaLeasing {
protected:
    void dataEntrada(const QDate& d) { acha<QDateEdit>(tela, QStringLiteral("DTPEntrada"))->setDate(d); }
    // A fresh screen of the three: 0 on-hire, 1 off-hire, 2 rental return.
    void abreTela(int qual)
    {
        delete tela;
        tela = nullptr;
        if (qual == 0)
            abre<frmRecVzOnHire>();
        else if (qual == 1)
            abre<frmRecVzOffHire>();
        else
            abre<frmRecDescVaziosLocacao>();
    }
    QString texto(const QString& nome) { return TestePortaria::texto(nome); }
};

TEST_P(EntradaLeasingTela, OnHireReceivesANewUnitDatedByTheServerWithItsLogsEonAndReceipt)
{
    abre<frmRecVzOnHire>();
    EXPECT_TRUE(caixaDeMarcar(QStringLiteral("chkImpress"))->isChecked());
    preenche(QStringLiteral("txtCntr"), kNumero, QStringLiteral("txtTpCntr"));
    preenche(QStringLiteral("txtTpCntr"), QStringLiteral("22G1"), QStringLiteral("txtCodArm"));
    preenche(QStringLiteral("txtCodArm"), QStringLiteral("MSC"), QStringLiteral("txtTara"));
    digita(tela, QStringLiteral("txtTara"), QStringLiteral("2200"));
    preenche(QStringLiteral("txtLeasing"), QStringLiteral("TEX"), QStringLiteral("txtTerminal"));
    preenche(QStringLiteral("txtTerminal"), QStringLiteral("BTP"), QStringLiteral("txtMarca"));
    preenche(QStringLiteral("txtDepot"), QStringLiteral("SSZ"), QStringLiteral("txtSolicServ"));
    preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtPlaca"));
    preenche(QStringLiteral("txtPlaca"), QStringLiteral("ABC1D23"), QStringLiteral("txtRg"));
    preenche(QStringLiteral("txtRg"), kCpf, QStringLiteral("txtMotorista"));
    EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("JOSE DA SILVA"));
    // A back-dated entry: the picked day, the server's time of day (the time box is not used).
    const QDate ontem = hoje().addDays(-1);
    dataEntrada(ontem);
    acha<QLineEdit>(tela, QStringLiteral("rozHora"))->setText(QStringLiteral("03:07"));
    const QDateTime antes = agoraServidor();
    clica(tela, QStringLiteral("cmdGravar"));
    const QDateTime depois = agoraServidor();
    ASSERT_EQ(prompts.textos(), QStringList());

    db::Leitor v = db().le(QStringLiteral("SELECT CRUN_ID, ACTVY_ID_IN, CRUN_INTER_IN, ARM_ID, ARM_ID_OUT, LEAS_ID_IN, TERM_ID_IN, DATA_IN, "
                                          "DATA_IN_ATUA, CRUN_STATUS, CRUN_VL_IN, CRUN_HANDLING_IN, CRUN_HDAMAGE FROM CNTR_RUN WHERE CRUN_NUMERO = ?"),
                           {kNumero});
    ASSERT_TRUE(v.proxima());
    EXPECT_EQ(v.inteiro(QStringLiteral("ACTVY_ID_IN")), 5);
    EXPECT_EQ(v.inteiro(QStringLiteral("CRUN_INTER_IN")), 42);
    EXPECT_EQ(v.inteiro(QStringLiteral("ARM_ID")), kLinha);
    EXPECT_EQ(v.inteiro(QStringLiteral("ARM_ID_OUT")), kLinha);
    EXPECT_EQ(v.inteiro(QStringLiteral("LEAS_ID_IN")), kLessor);
    EXPECT_EQ(v.inteiro(QStringLiteral("TERM_ID_IN")), kTerminal);
    const QDateTime dataIn = v.dataHora(QStringLiteral("DATA_IN"));
    EXPECT_EQ(dataIn.date(), ontem);
    EXPECT_GE(dataIn.time(), antes.time().addSecs(-60));
    EXPECT_LE(dataIn.time(), depois.time().addSecs(60));
    EXPECT_TRUE(v.nulo(QStringLiteral("DATA_IN_ATUA")));   // no EDI stamp
    EXPECT_TRUE(v.nulo(QStringLiteral("CRUN_VL_IN")));     // no handling value
    EXPECT_TRUE(v.nulo(QStringLiteral("CRUN_HDAMAGE")));   // the on-hire gate-in does not write it
    EXPECT_EQ(v.texto(QStringLiteral("CRUN_STATUS")), QStringLiteral("WS"));
    EXPECT_EQ(v.texto(QStringLiteral("CRUN_HANDLING_IN")), QStringLiteral("T"));
    const qint64 crunId = v.inteiro(QStringLiteral("CRUN_ID"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER WHERE CNTR_NUMERO = ? AND TYPE_ID = ? AND CNTR_TYPE = 'CON'"), {kNumero, kTipoDry}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = ? AND STATUS = 'EON'"), {crunId}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO")), 1);
    const QString fim = QStringLiteral("|CLERK|Receb.On-Hire");
    EXPECT_EQ(logs(), (QStringList{kNumero + "|Container - Talvik|Inclusao" + fim, kNumero + "|Receb.On-Hire - Talvik|Inclusao" + fim}));
    // One text receipt (the print box was ticked at opening), whatever the print mode ("M" prints none elsewhere).
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_TRUE(captura->texto(0).contains(QStringLiteral("RECEBIMENTO DE ON HIRE")));
    // The clearing unticks both boxes that started ticked.
    EXPECT_FALSE(caixaDeMarcar(QStringLiteral("chkImpress"))->isChecked());
    EXPECT_FALSE(caixaDeMarcar(QStringLiteral("chkHandling"))->isChecked());
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
}

// A unit already in under another movement cannot come in on hire: the activity is named, the number
// emptied and Gravar disabled; nothing is written.
TEST_P(EntradaLeasingTela, OnHireAndOffHireRefuseAUnitOpenUnderAnotherActivity)
{
    const qint64 cntrId = unidade(kNumero);
    visitaAberta(kNumero, cntrId, dados::kEntradaDescarga);
    const QString nome = valor(QStringLiteral("SELECT ACTVY_NOME FROM ATIVIDADES WHERE ACTVY_ID = 1")).toString();
    for (const bool onHire : {true, false}) {
        SCOPED_TRACE(onHire ? "on-hire" : "off-hire");
        abreTela(onHire ? 0 : 1);
        prompts.limpa();
        preenche(QStringLiteral("txtCntr"), kNumero, QStringLiteral("txtTpCntr"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Conteiner entrou pôr (") + nome + QStringLiteral(")!")});
        EXPECT_FALSE(gravar()->isEnabled());
        EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 1);
}

// The on-hire gate-in checks the open visit's line before it tells the visit's activity: a line its
// pair does not take (a leasing company's) is told first, then the activity stops the entry.
TEST_P(EntradaLeasingTela, OnHireChecksTheVisitsLineBeforeItsActivity)
{
    const qint64 cntrId = unidade(kNumero);
    const qint64 crun = visitaAberta(kNumero, cntrId, dados::kEntradaDescarga);
    executa(QStringLiteral("UPDATE CNTR_RUN SET ARM_ID = (SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = 'TEX') WHERE CRUN_ID = ?"), {crun});
    const QString nome = valor(QStringLiteral("SELECT ACTVY_NOME FROM ATIVIDADES WHERE ACTVY_ID = 1")).toString();
    abreTela(0);
    prompts.limpa();
    preenche(QStringLiteral("txtCntr"), kNumero, QStringLiteral("txtTpCntr"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Código não cadastrado !"),
                                             QStringLiteral("Conteiner entrou pôr (") + nome + QStringLiteral(")!")}));
    EXPECT_EQ(texto(QStringLiteral("txtCodArm")), QString());
}

// The main road of the off-hire return: the unit's open expected line brings the authorisation, its
// truck's pre-registration the driver and carrier; the save marks the line, copies the estimate and
// closes the pre-registration, queues "EOF" and prints the receipt.
TEST_P(EntradaLeasingTela, OffHireReturnsAUnitOnItsAuthorisationWithThePreRegistration)
{
    const qint64 cntrId = unidade(kNumero);
    const qint64 offhireId = autorizacao(QStringLiteral("A1"), hoje(), {cntrId});   // its expiry day still counts
    const qint64 precadId = preCadastroOffHire(kNumero, QStringLiteral("A1"));
    preEstimativa(precadId, 2);
    abre<frmRecVzOffHire>();
    caixaDeMarcar(QStringLiteral("chkImpress"))->setChecked(true);
    preenche(QStringLiteral("txtCntr"), kNumero, QStringLiteral("txtTpCntr"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), QStringLiteral("A1"));
    EXPECT_EQ(texto(QStringLiteral("txtCodArm")), QStringLiteral("MSC"));
    EXPECT_EQ(texto(QStringLiteral("txtLeasing")), QStringLiteral("TEX"));
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), QStringLiteral("ABC1D23"));
    EXPECT_EQ(texto(QStringLiteral("txtRg")), kCpf);
    EXPECT_EQ(texto(QStringLiteral("txtCodTransp")), QStringLiteral("RAP"));
    EXPECT_EQ(texto(QStringLiteral("txtDepot")), QStringLiteral("SSZ"));
    EXPECT_EQ(texto(QStringLiteral("txtTpCntr")), QStringLiteral("22G1"));
    auto* f = static_cast<frmRecVzOffHire*>(tela);
    EXPECT_EQ(f->autorizacaoLembrada(), offhireId);
    EXPECT_EQ(f->preCadastroLembrado(), precadId);
    EXPECT_EQ(acha<QLabel>(tela, QStringLiteral("lblCriterio"))->text(), QStringLiteral("SEGURO A"));
    clica(tela, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(acha<QLabel>(tela, QStringLiteral("lblCriterio"))->text(), QStringLiteral("SEGURO A"));   // kept by the clearing

    db::Leitor v = db().le(QStringLiteral("SELECT CRUN_ID, ACTVY_ID_IN, ARM_ID, LEAS_ID_IN, OFFHIRE_ID, PRECAD_ID_IN, DATA_IN_ATUA, CRUN_INTER_IN, "
                                          "CRUN_HDAMAGE FROM CNTR_RUN WHERE CRUN_NUMERO = ?"),
                           {kNumero});
    ASSERT_TRUE(v.proxima());
    const qint64 crunId = v.inteiro(QStringLiteral("CRUN_ID"));
    EXPECT_EQ(v.inteiro(QStringLiteral("ACTVY_ID_IN")), 6);
    EXPECT_EQ(v.inteiro(QStringLiteral("ARM_ID")), kLessor);
    EXPECT_EQ(v.inteiro(QStringLiteral("LEAS_ID_IN")), kLinha);
    EXPECT_EQ(v.inteiro(QStringLiteral("OFFHIRE_ID")), offhireId);
    EXPECT_EQ(v.inteiro(QStringLiteral("PRECAD_ID_IN")), precadId);
    EXPECT_EQ(v.inteiro(QStringLiteral("CRUN_INTER_IN")), 42);
    EXPECT_TRUE(v.nulo(QStringLiteral("DATA_IN_ATUA")));
    EXPECT_TRUE(v.nulo(QStringLiteral("CRUN_HDAMAGE")));   // nor does the off-hire one
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_ID FROM OFFHIRE_CNTR WHERE OFFHIRE_ID = ?"), {offhireId}).toLongLong(), crunId);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crunId}), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precadId}).toString(), QStringLiteral("T"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = ? AND STATUS = 'EOF'"), {crunId}), 1);
    const QString fim = QStringLiteral("|CLERK|Receb.Off-Hire");
    EXPECT_EQ(logs(), (QStringList{kNumero + "|Container - Talvik|Alteracao" + fim, kNumero + "|Contrato - Talvik|Baixa" + fim,
                                   kNumero + "|Receb.Off-Hire - Talvik|Inclusao" + fim}));
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_TRUE(captura->texto(0).contains(QStringLiteral("DEVOLUCAO DE OF HIRE")));
}

// "Fixar os dados" keeps what the clearing after a save keeps for the next unit, also what the truck's
// pre-registration filled: the next unit's check (a unit with no pre-registration) leaves the carrier and
// the depot.
TEST_P(EntradaLeasingTela, OffHireFixedDataThePreRegistrationFilledStayForTheNextUnit)
{
    const qint64 cntrId = unidade(kNumero);
    autorizacao(QStringLiteral("A1"), hoje(), {cntrId});
    preCadastroOffHire(kNumero, QStringLiteral("A1"));
    autorizacao(QStringLiteral("A2"), hoje(), {unidade(kOutro)});
    abre<frmRecVzOffHire>();
    caixaDeMarcar(QStringLiteral("chkFixa"))->setChecked(true);
    preenche(QStringLiteral("txtCntr"), kNumero, QStringLiteral("txtTpCntr"));
    ASSERT_EQ(texto(QStringLiteral("txtCodTransp")), QStringLiteral("RAP"));
    clica(tela, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.textos(), QStringList());
    preenche(QStringLiteral("txtCntr"), kOutro, QStringLiteral("txtTpCntr"));
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), QStringLiteral("A2"));
    EXPECT_EQ(texto(QStringLiteral("txtCodTransp")), QStringLiteral("RAP"));
    EXPECT_EQ(texto(QStringLiteral("txtDepot")), QStringLiteral("SSZ"));
}

// The authorisation check refuses an expired authorisation and one that does not list the unit, and an
// authorisation accepted for one unit is not carried to the next.
// The off-hire gate-in finds an authorisation only with both its line and its lessor registered.
TEST_P(EntradaLeasingTela, OffHireFindsAnAuthorisationOnlyWithBothCompaniesRegistered)
{
    const qint64 cntrId = unidade(kNumero);
    const struct {
        const char* caso;
        const char* coluna;
    } casos[] = {{"sem armador", "ARM_ID"}, {"sem leasing", "LEAS_ID"}, {"com os dois", nullptr}};
    int n = 0;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        const QString doc = QStringLiteral("E%1").arg(n++);
        const qint64 id = autorizacao(doc, hoje().addDays(5), {cntrId});
        if (k.coluna)
            executa(QStringLiteral("UPDATE OFFHIRE SET %1 = NULL WHERE OFFHIRE_ID = ?").arg(QLatin1String(k.coluna)), {id});
        abreTela(1);
        preenche(QStringLiteral("txtCntr"), kNumero, QStringLiteral("txtTpCntr"));
        prompts.limpa();
        preenche(QStringLiteral("txtNContrato"), doc, QStringLiteral("chkHandling"));
        EXPECT_EQ(prompts.textos(), k.coluna ? QStringList{dados::kAutorizacaoNaoLocalizada} : QStringList());
        EXPECT_EQ(gravar()->isEnabled(), !k.coluna);
        executa(QStringLiteral("DELETE FROM OFFHIRE_CNTR WHERE OFFHIRE_ID = ?"), {id});
    }
}

TEST_P(EntradaLeasingTela, OffHireAuthorisationBelongsToTheUnitItWasAcceptedFor)
{
    const qint64 cntrId = unidade(kNumero);
    const qint64 outroId = unidade(kOutro);
    autorizacao(QStringLiteral("A1"), hoje().addDays(5), {cntrId});
    autorizacao(QStringLiteral("A0"), hoje().addDays(-1), {outroId});
    abre<frmRecVzOffHire>();
    auto* f = static_cast<frmRecVzOffHire*>(tela);
    preenche(QStringLiteral("txtCntr"), kNumero, QStringLiteral("txtTpCntr"));
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), QStringLiteral("A1"));
    EXPECT_GT(f->autorizacaoLembrada(), 0);

    // Another unit: the authorisation of the first is forgotten, and typed again it is refused.
    preenche(QStringLiteral("txtCntr"), kOutro, QStringLiteral("txtTpCntr"));
    EXPECT_EQ(prompts.textos(), QStringList{dados::kAutorizacaoEsgotada});   // its own line, on an expired authorisation
    EXPECT_FALSE(gravar()->isEnabled());
    EXPECT_EQ(f->autorizacaoLembrada(), 0);
    prompts.limpa();
    preenche(QStringLiteral("txtNContrato"), QStringLiteral("A1"), QStringLiteral("chkHandling"));
    EXPECT_EQ(prompts.textos(), QStringList{dados::kForaDaAutorizacao});
    EXPECT_EQ(texto(QStringLiteral("txtCodArm")), QString());
    EXPECT_FALSE(gravar()->isEnabled());
    EXPECT_EQ(f->autorizacaoLembrada(), 0);
    prompts.limpa();
    preenche(QStringLiteral("txtNContrato"), QStringLiteral("XX9"), QStringLiteral("chkHandling"));
    EXPECT_EQ(prompts.textos(), QStringList{dados::kAutorizacaoNaoLocalizada});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 0);
}

// The rental return of a unit of contract C whose last visit left on rental: the contract comes from the
// unit, the item ends, the visit that left on rental is marked returned, the status row is dated, no
// integration row is queued, and the receipt prints in mode "M".
TEST_P(EntradaLeasingTela, RentalReturnOfAContractUnitEndsItsItemAndMarksTheRentalVisit)
{
    const qint64 cntrId = unidade(kNumero);
    const qint64 cttId = contrato(QStringLiteral("C1"), {cntrId});
    const qint64 anterior = visitaFechada(kNumero, cntrId, QStringLiteral("F"));
    abre<frmRecDescVaziosLocacao>();
    caixaDeMarcar(QStringLiteral("chkImpress"))->setChecked(true);
    preenche(QStringLiteral("txtCntr"), kNumero, QStringLiteral("txtPlaca"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), QStringLiteral("C1"));
    EXPECT_EQ(acha<QLabel>(tela, QStringLiteral("lblArmador"))->text(), QStringLiteral("MEDITERRANEAN SHIPPING COMPANY"));
    EXPECT_EQ(static_cast<frmRecDescVaziosLocacao*>(tela)->contratoLembrado(), cttId);
    preenche(QStringLiteral("txtPlaca"), QStringLiteral("ABC1D23"), QStringLiteral("txtCodTransp"));
    preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtRg"));
    preenche(QStringLiteral("txtRg"), QStringLiteral("123.456.789-09"), QStringLiteral("txtMotorista"));
    EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("JOSE DA SILVA"));
    preenche(QStringLiteral("txtDepot"), QStringLiteral("SSZ"), QStringLiteral("txtDoc"));
    // A contract box of blanks is not an empty one: the save goes on with the contract the unit check took.
    acha<QLineEdit>(tela, QStringLiteral("txtNContrato"))->setText(QStringLiteral("   "));

    // One minute past the server's now is refused; the current minute is accepted.
    const QDateTime agora = agoraServidor();
    const auto quando = [&](const QDateTime& d) {
        acha<QLineEdit>(tela, QStringLiteral("rozDTPEntrada"))->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
        acha<QLineEdit>(tela, QStringLiteral("rozHora"))->setText(d.toString(QStringLiteral("HH:mm")));
    };
    quando(agora.addSecs(120));
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data/Hora da Entrada e maior que a Data/Hora corrente !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 1);
    prompts.limpa();
    quando(agora);
    clica(tela, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.textos(), QStringList());

    db::Leitor v = db().le(QStringLiteral("SELECT CRUN_ID, ACTVY_ID_IN, CTT_ID_IN, ARM_ID, DATA_IN_ATUA, CRUN_INTER_IN, CRUN_HDAMAGE FROM CNTR_RUN "
                                          "WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F'"),
                           {kNumero});
    ASSERT_TRUE(v.proxima());
    const qint64 crunId = v.inteiro(QStringLiteral("CRUN_ID"));
    EXPECT_EQ(v.inteiro(QStringLiteral("ACTVY_ID_IN")), 7);
    EXPECT_EQ(v.inteiro(QStringLiteral("CTT_ID_IN")), cttId);
    EXPECT_EQ(v.inteiro(QStringLiteral("ARM_ID")), kLinha);
    EXPECT_EQ(v.inteiro(QStringLiteral("CRUN_HDAMAGE")), 0);   // the rental return writes 0
    EXPECT_FALSE(v.nulo(QStringLiteral("DATA_IN_ATUA")));
    EXPECT_EQ(v.inteiro(QStringLiteral("CRUN_INTER_IN")), 42);
    EXPECT_FALSE(valor(QStringLiteral("SELECT CTI_DT_FIM_LOCACAO FROM CONTRATO_ITEM WHERE CTT_ID = ?"), {cttId}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_COMPLETED_LOCADO FROM CNTR_RUN WHERE CRUN_ID = ?"), {anterior}).toString(), QStringLiteral("T"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM STATUS WHERE CRUN_ID = ? AND STAT_STATUS = 'WS'"), {crunId}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO")), 0);
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_TRUE(captura->texto(0).contains(QStringLiteral("RECEBIMENTO DE PULMAO VAZIO")));
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
}

// Rental return: with "Fixar os dados" ticked, Limpar keeps depot, carrier and service request, also
// when a loaded visit filled them, and the next unit's check leaves them.
TEST_P(EntradaLeasingTela, RentalReturnFixedDataALoadedVisitFilledStayForTheNextUnit)
{
    const qint64 crun = visitaAberta(kNumero, unidade(kNumero), 7);
    executa(QStringLiteral("UPDATE CNTR_RUN SET TRANSP_ID_IN = ?, SOLIC_SERV_IN = 'SS-9' WHERE CRUN_ID = ?"), {kTransp, crun});
    abre<frmRecDescVaziosLocacao>();
    caixaDeMarcar(QStringLiteral("chkFixa"))->setChecked(true);
    preenche(QStringLiteral("txtCntr"), kNumero, QStringLiteral("txtPlaca"));
    ASSERT_EQ(texto(QStringLiteral("txtCodTransp")), QStringLiteral("RAP"));
    clica(tela, QStringLiteral("cmdLimpar"));
    preenche(QStringLiteral("txtCntr"), numeroComDigito(QStringLiteral("TGHU100006")), QStringLiteral("txtPlaca"));
    for (const auto& [caixa, fica] : {std::pair{"txtDepot", "SSZ"}, {"txtCodTransp", "RAP"}, {"txtDoc", "SS-9"}})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString::fromLatin1(fica)) << caixa;
}

// A contract that does not list the unit is told, its box emptied, and kept for the entry.
TEST_P(EntradaLeasingTela, RentalReturnKeepsAContractThatDoesNotListTheUnit)
{
    const qint64 cntrId = unidade(kNumero);
    unidade(kOutro);
    const qint64 cttId = contrato(QStringLiteral("C1"), {cntrId});
    abre<frmRecDescVaziosLocacao>();
    preenche(QStringLiteral("txtCntr"), kOutro, QStringLiteral("txtPlaca"));
    preenche(QStringLiteral("txtNContrato"), QStringLiteral("c1"), QStringLiteral("rozDTPEntrada"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não relacionado no Contrato (C1)")});
    EXPECT_EQ(prompts.mensagens().value(0).icone, Icone::Aviso);
    EXPECT_EQ(static_cast<frmRecDescVaziosLocacao*>(tela)->contratoLembrado(), cttId);
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), QString());
    EXPECT_TRUE(acha<QWidget>(tela, QStringLiteral("cmdGravar"))->isEnabled());
}

// A correction of a rental return shows the driver's RG in the CPF box (his CPF is another number).
TEST_P(EntradaLeasingTela, RentalReturnCorrectionShowsTheDriversRgInTheCpfBox)
{
    const qint64 cntrId = unidade(kNumero);
    contrato(QStringLiteral("C1"), {cntrId});
    const qint64 crun = visitaAberta(kNumero, cntrId, dados::kEntradaLocacao);
    executa(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_ID, MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES (21, '52998224725', '11144477735', 'ANA')"));
    executa(QStringLiteral("UPDATE CNTR_RUN SET MOTO_ID_IN = 21 WHERE CRUN_ID = ?"), {crun});
    abre<frmRecDescVaziosLocacao>();
    preenche(QStringLiteral("txtCntr"), kNumero, QStringLiteral("txtPlaca"));
    EXPECT_EQ(prompts.textos().value(0), QStringLiteral("Conteiner no Terminal !"));
    EXPECT_EQ(texto(QStringLiteral("txtRg")), QStringLiteral("11144477735"));
}

// A correction shows the visit's contract locked when the contract has items; a contract without
// any item leaves the box empty and open, for the clerk to type one.
TEST_P(EntradaLeasingTela, RentalReturnCorrectionLocksOnlyAContractWithItems)
{
    const struct {
        const char* caso;
        bool comItem;
    } casos[] = {{"com item", true}, {"sem item", false}};
    int n = 0;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        const QString numero = numeroComDigito(QStringLiteral("MSCU44444%1").arg(n++));
        const qint64 cntrId = unidade(numero);
        const qint64 cttId = contrato(QStringLiteral("K%1").arg(n), k.comItem ? QList<qint64>{cntrId} : QList<qint64>{});
        const qint64 crun = visitaAberta(numero, cntrId, dados::kEntradaLocacao);
        executa(QStringLiteral("UPDATE CNTR_RUN SET CTT_ID_IN = ? WHERE CRUN_ID = ?"), {cttId, crun});
        abreTela(2);
        preenche(QStringLiteral("txtCntr"), numero, QStringLiteral("txtPlaca"));
        EXPECT_EQ(texto(QStringLiteral("txtNContrato")), k.comItem ? QStringLiteral("K%1").arg(n) : QString());
        EXPECT_EQ(acha<QWidget>(tela, QStringLiteral("txtNContrato"))->isEnabled(), !k.comItem);
    }
}

// The on-hire gate-in checks the number also when the focus goes to Sair, and shows an open visit's
// "Handling Free" before its activity test refuses it.
TEST_P(EntradaLeasingTela, OnHireChecksTheNumberOnSairAndShowsTheHandlingOfARefusedVisit)
{
    abre<frmRecVzOnHire>();
    preenche(QStringLiteral("txtCntr"), QStringLiteral("MSCU1234560"), QStringLiteral("cmdSair"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{FalhaNumeroCntr(QStringLiteral("MSCU1234560"))});
    ASSERT_FALSE(prompts.textos().value(0).isEmpty());

    const qint64 cntrId = unidade(kNumero);
    const qint64 crun = visitaAberta(kNumero, cntrId, dados::kEntradaDescarga);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_HANDLING_IN = 'T' WHERE CRUN_ID = ?"), {crun});
    prompts.limpa();
    preenche(QStringLiteral("txtCntr"), kNumero, QStringLiteral("txtTpCntr"));
    processa();
    ASSERT_EQ(prompts.textos().size(), 1);
    EXPECT_TRUE(prompts.textos().first().startsWith(QStringLiteral("Conteiner entrou pôr ("))) << prompts.textos().first().toStdString();
    EXPECT_TRUE(caixaDeMarcar(QStringLiteral("chkHandling"))->isChecked());
}

// An impossible entry date stops the rental return's save with ValidaData's own message.
TEST_P(EntradaLeasingTela, RentalReturnRefusesAnImpossibleDateInValidaDatasWords)
{
    const qint64 cntrId = unidade(kNumero);
    contrato(QStringLiteral("C1"), {cntrId});
    abre<frmRecDescVaziosLocacao>();
    preenche(QStringLiteral("txtCntr"), kNumero, QStringLiteral("txtPlaca"));
    acha<QLineEdit>(tela, QStringLiteral("rozDTPEntrada"))->setText(QStringLiteral("31/02/2025"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data invalida !")});
    EXPECT_EQ(prompts.mensagens().value(0).icone, Icone::Erro);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 0);
}

// Esc closes only the rental-return screen.
TEST_P(EntradaLeasingTela, EscClosesOnlyTheRentalReturn)
{
    for (const int qual : {0, 1, 2}) {
        SCOPED_TRACE(qual);
        abreTela(qual);
        QPointer<QWidget> janela = tela;
        tecla(tela, QStringLiteral("txtObs"), Qt::Key_Escape);
        processa();
        EXPECT_EQ(janela.isNull() || !janela->isVisible(), qual == 2);
        if (janela.isNull())
            tela = nullptr;
    }
}

// The menu items open the three screens for a master user, through the gate area's registry.
TEST_P(EntradaLeasingTela, TheFormsOpenFromTheMainMenu)
{
    registraFormulariosPortaria();
    sessao().AcessoId = -1;
    sessao().UsuarioMaster = true;
    auto p = std::make_unique<frmPrincipal>();
    p->resize(1400, 1000);
    mostra(p.get());
    for (const auto& [item, nome] : {std::pair{"mnuOnHire", "frmRecVzOnHire"}, std::pair{"mnuOff", "frmRecVzOffHire"},
                                     std::pair{"mnuDevolucaoEquipamentos", "frmRecDescVaziosLocacao"}}) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(p->acaoMenu(QString::fromLatin1(item))->isEnabled());
        p->escolhe(QString::fromLatin1(item));
        EXPECT_NE(p->formularioAberto(QString::fromLatin1(nome)), nullptr);
    }
    EXPECT_EQ(prompts.textos(), QStringList());
    p.reset();
    processa();
}

// The tare of both leasing gate-ins on a registered unit (tare 2200), on a Brazilian workstation: a
// number typed is stored as typed, text that is no number is refused with nothing written (off-hire,
// blanks alone pass the empty-box check and are then no number), and a box left as the unit check
// filled it keeps the stored tare.
TEST_P(EntradaLeasingTela, TheTareIsReadInTheWorkstationsNumberFormat)
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    struct Caso {
        const char* nome;
        QString tara;          // the box's text at the save (null: left as the check filled it)
        QVariant guardada;     // CNTR_TARA after the save (invalid: refused, nothing written)
        QString mensagem;
        bool onHire = true, offHire = true;
        double registrada = 2200;   // the unit's CNTR_TARA before the save
    };
    const QString invalido = QStringLiteral("Por favor informe um número válido em Tara !");
    const QList<Caso> casos{
        {"decimal comma", QStringLiteral("2,2"), 2.2, {}},
        {"whole number", QStringLiteral("2350"), 2350.0, {}},
        {"letters", QStringLiteral("ABC"), {}, invalido},
        {"a unit written after the number", QStringLiteral("22KG"), {}, invalido},
        {"untouched", QString(), 2200.0, {}},
        // A stored tare wider than the box's typing limit is shown whole, and the untouched box keeps it.
        {"untouched, longer than the box", QString(), 2200.5, {}, true, true, 2200.5},
        {"empty", QStringLiteral(""), {}, QStringLiteral("Por favor Digite o Tara do Conteiner !")},
        {"blanks (off-hire tests the box as it is)", QStringLiteral("  "), {}, invalido, false, true},
    };
    int n = 0;
    for (const bool onHire : {true, false}) {
        for (const Caso& c : casos) {
            if (!(onHire ? c.onHire : c.offHire))
                continue;
            SCOPED_TRACE(std::string(onHire ? "on-hire: " : "off-hire: ") + c.nome);
            const QString numero = numeroComDigito(QStringLiteral("MSCU2%1").arg(++n, 5, 10, QLatin1Char('0')));
            const qint64 cntrId = unidade(numero);
            executa(QStringLiteral("UPDATE CONTAINER SET CNTR_TARA = ? WHERE CNTR_ID = ?"), {c.registrada, cntrId});
            delete tela;
            tela = nullptr;
            if (onHire) {
                abre<frmRecVzOnHire>();
                preenche(QStringLiteral("txtCntr"), numero, QStringLiteral("txtTpCntr"));
                preenche(QStringLiteral("txtCodArm"), QStringLiteral("MSC"), QStringLiteral("txtTara"));
                preenche(QStringLiteral("txtLeasing"), QStringLiteral("TEX"), QStringLiteral("txtTerminal"));
                preenche(QStringLiteral("txtTerminal"), QStringLiteral("BTP"), QStringLiteral("txtMarca"));
            } else {
                autorizacao(QStringLiteral("A%1").arg(n), hoje(), {cntrId});
                abre<frmRecVzOffHire>();
                preenche(QStringLiteral("txtCntr"), numero, QStringLiteral("txtTpCntr"));
            }
            caixaDeMarcar(QStringLiteral("chkImpress"))->setChecked(false);
            EXPECT_EQ(texto(QStringLiteral("txtTara")), textoDoNumero(c.registrada));
            preenche(QStringLiteral("txtDepot"), QStringLiteral("SSZ"), QStringLiteral("txtSolicServ"));
            preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtPlaca"));
            preenche(QStringLiteral("txtPlaca"), QStringLiteral("ABC1D23"), QStringLiteral("txtRg"));
            preenche(QStringLiteral("txtRg"), kCpf, QStringLiteral("txtMotorista"));
            // As pasted: the on-hire box's key filter would drop the letters before the save sees them.
            if (!c.tara.isNull())
                acha<QLineEdit>(tela, QStringLiteral("txtTara"))->setText(c.tara);
            ASSERT_EQ(prompts.textos(), QStringList());
            clica(tela, QStringLiteral("cmdGravar"));
            EXPECT_EQ(prompts.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
            prompts.limpa();
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CNTR_ID = ?"), {cntrId}), c.guardada.isValid() ? 1 : 0);
            const QVariant tara = valor(QStringLiteral("SELECT CNTR_TARA FROM CONTAINER WHERE CNTR_ID = ?"), {cntrId});
            EXPECT_DOUBLE_EQ(tara.toDouble(), c.guardada.isValid() ? c.guardada.toDouble() : c.registrada);
        }
    }
    QLocale::setDefault(antes);
}

// A unit whose register row has no tare, checked after one with a tare: the box keeps nothing of the
// first unit, and the save asks for the tare instead of writing the first unit's into the second's row.
TEST_P(EntradaLeasingTela, AUnitWithoutATareCheckedAfterAnotherTakesNothingOfIt)
{
    for (const bool onHire : {true, false}) {
        SCOPED_TRACE(onHire ? "on-hire" : "off-hire");
        const QString a = numeroComDigito(onHire ? QStringLiteral("MSCU300001") : QStringLiteral("MSCU300003"));
        const QString b = numeroComDigito(onHire ? QStringLiteral("MSCU300002") : QStringLiteral("MSCU300004"));
        const qint64 cntrA = unidade(a);
        const qint64 cntrB = unidade(b);
        executa(QStringLiteral("UPDATE CONTAINER SET CNTR_TARA = 2200 WHERE CNTR_ID = ?"), {cntrA});
        executa(QStringLiteral("UPDATE CONTAINER SET CNTR_TARA = NULL WHERE CNTR_ID = ?"), {cntrB});
        abreTela(onHire ? 0 : 1);
        if (!onHire)
            autorizacao(QStringLiteral("SEMTARA"), hoje(), {cntrA, cntrB});
        preenche(QStringLiteral("txtCntr"), a, QStringLiteral("txtTpCntr"));
        ASSERT_EQ(texto(QStringLiteral("txtTara")), QStringLiteral("2200"));
        preenche(QStringLiteral("txtCntr"), b, QStringLiteral("txtTpCntr"));
        EXPECT_EQ(texto(QStringLiteral("txtTara")), QString());
        if (onHire) {
            preenche(QStringLiteral("txtCodArm"), QStringLiteral("MSC"), QStringLiteral("txtTara"));
            preenche(QStringLiteral("txtLeasing"), QStringLiteral("TEX"), QStringLiteral("txtTerminal"));
            preenche(QStringLiteral("txtTerminal"), QStringLiteral("BTP"), QStringLiteral("txtMarca"));
        }
        caixaDeMarcar(QStringLiteral("chkImpress"))->setChecked(false);
        preenche(QStringLiteral("txtDepot"), QStringLiteral("SSZ"), QStringLiteral("txtSolicServ"));
        preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtPlaca"));
        preenche(QStringLiteral("txtPlaca"), QStringLiteral("ABC1D23"), QStringLiteral("txtRg"));
        preenche(QStringLiteral("txtRg"), kCpf, QStringLiteral("txtMotorista"));
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor Digite o Tara do Conteiner !")});
        prompts.limpa();
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CNTR_ID = ?"), {cntrB}), 0);
        EXPECT_TRUE(valor(QStringLiteral("SELECT CNTR_TARA FROM CONTAINER WHERE CNTR_ID = ?"), {cntrB}).isNull());
    }
}

// The on-hire tare box takes only digits and the number signs ("Somente numero !" for a letter); the
// off-hire box takes any key, and its save refuses what is no number.
TEST_P(EntradaLeasingTela, EachTareBoxKeepsItsOwnKeyFilter)
{
    abre<frmRecVzOnHire>();
    digita(tela, QStringLiteral("txtTara"), QStringLiteral("22A0"));
    EXPECT_EQ(texto(QStringLiteral("txtTara")), QStringLiteral("220"));
    ASSERT_FALSE(prompts.mensagens().isEmpty());
    EXPECT_EQ(prompts.textos().last(), QStringLiteral("Somente numero !"));
    delete tela;
    tela = nullptr;
    prompts.limpa();
    abre<frmRecVzOffHire>();
    digita(tela, QStringLiteral("txtTara"), QStringLiteral("22A0"));
    EXPECT_EQ(texto(QStringLiteral("txtTara")), QStringLiteral("22A0"));
    EXPECT_EQ(prompts.textos(), QStringList());
}

// The unit check's number rules, in their order: the owner prefix first whatever the length, then an
// 11-character number's serial part (on-hire) and check digit, then the length.
TEST_P(EntradaLeasingTela, TheNumberRulesRunInTheirOrder)
{
    struct Caso {
        QString numero;
        QString onHire, offHire;
    };
    const QString prefixo = QStringLiteral("Número errado !");
    const QList<Caso> casos{
        {QStringLiteral("1234567890"), prefixo, prefixo},
        {QStringLiteral("12345"), prefixo, prefixo},
        {QStringLiteral("MSCU123"), QStringLiteral("Numero errado !"), QStringLiteral("Numero errado !")},
        {QStringLiteral("MSCU123456"), {}, {}},
        {QStringLiteral("MSCU1234560"), QStringLiteral("Digito errado !"), QStringLiteral("Digito errado !")},
        {kNumero, {}, {}},
    };
    for (const bool onHire : {true, false}) {
        abreTela(onHire ? 0 : 1);
        for (const Caso& c : casos) {
            SCOPED_TRACE((onHire ? "on-hire " : "off-hire ") + c.numero.toStdString());
            prompts.limpa();
            preenche(QStringLiteral("txtCntr"), c.numero, QStringLiteral("DTPEntrada"));
            const QString esperada = onHire ? c.onHire : c.offHire;
            EXPECT_EQ(prompts.textos(), esperada.isEmpty() ? QStringList() : QStringList{esperada});
        }
    }
}

// The carriers of the on-hire and off-hire screens are every carrier of the register; the rental
// return takes only active ones, but finds every driver. The on-hire and off-hire plate message has the
// title "Titulo !".
TEST_P(EntradaLeasingTela, CarriersDriversAndThePlateMessageOfEachScreen)
{
    executa(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME, TRANSP_ATIVO) VALUES (11, 'OLD', 'TRANSPORTES ANTIGOS', 'F')"));
    const QString cpf = QStringLiteral("11144477735");
    executa(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_ID, MOTO_CPF, MOTO_NOME, MOTO_ATIVO) VALUES (21, ?, 'MOTORISTA AFASTADO', 'F')"), {cpf});
    for (const int tipo : {0, 1, 2}) {
        SCOPED_TRACE(tipo);
        abreTela(tipo);
        const bool locacao = tipo == 2;
        prompts.limpa();
        preenche(QStringLiteral("txtCodTransp"), QStringLiteral("OLD"), QStringLiteral("txtObs"));
        EXPECT_EQ(prompts.textos(), locacao ? QStringList{QStringLiteral("Código não cadastrado !")} : QStringList());
        EXPECT_EQ(texto(QStringLiteral("txtCodTransp")), locacao ? QString() : QStringLiteral("OLD"));
        prompts.limpa();
        acha<QLineEdit>(tela, QStringLiteral("txtMotorista"))->clear();
        preenche(QStringLiteral("txtRg"), cpf, QStringLiteral("txtObs"));
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(texto(QStringLiteral("txtMotorista")), locacao ? QStringLiteral("MOTORISTA AFASTADO") : QString());
        if (locacao)
            continue;
        prompts.limpa();
        preenche(QStringLiteral("txtPlaca"), QStringLiteral("AB12"), QStringLiteral("txtObs"));
        ASSERT_EQ(prompts.mensagens().size(), 1);
        EXPECT_EQ(prompts.mensagens().first().texto, QStringLiteral("Placa Invalida !"));
        EXPECT_EQ(prompts.mensagens().first().titulo, QStringLiteral("Titulo !"));
    }
}

// The save's CPF check of the on-hire gate-in and of the rental return, which differ: both refuse a box
// of blanks, each in its own words; the on-hire save tests the CPF as the box holds it (a blank before a
// valid number is invalid and the box is emptied), the rental return's does not test it, so the next
// check (the driver's name) speaks. Nothing is written.
TEST_P(EntradaLeasingTela, EachScreensSaveTestsTheCpfByItsOwnRule)
{
    const qint64 cntrId = unidade(kOutro);
    contrato(QStringLiteral("C1"), {cntrId});
    visitaFechada(kOutro, cntrId, QStringLiteral("F"));
    const struct {
        const char* caso;
        int tipo;
        QString cpf;
        QString mensagem;
        QString fica;
    } casos[] = {
        {"on-hire, brancos", 0, QStringLiteral("   "), QStringLiteral("Por favor digite o CPF Motorista !"), QStringLiteral("   ")},
        {"on-hire, branco antes", 0, QLatin1Char(' ') + kCpf, QStringLiteral("Numero do CPF invalido !"), QString()},
        {"locacao, brancos", 2, QStringLiteral("   "), QStringLiteral("Por favor digite o CPF do Motorista !"), QStringLiteral("   ")},
        {"locacao, branco antes", 2, QLatin1Char(' ') + kCpf, QStringLiteral("Por favor digite o Nome do Motorista !"),
         QLatin1Char(' ') + kCpf},
    };
    int aberta = -1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.tipo != aberta) {
            abreTela(c.tipo);
            aberta = c.tipo;
            if (c.tipo == 0) {
                preenche(QStringLiteral("txtCntr"), kNumero, QStringLiteral("txtTpCntr"));
                preenche(QStringLiteral("txtTpCntr"), QStringLiteral("22G1"), QStringLiteral("txtCodArm"));
                preenche(QStringLiteral("txtCodArm"), QStringLiteral("MSC"), QStringLiteral("txtTara"));
                digita(tela, QStringLiteral("txtTara"), QStringLiteral("2200"));
                preenche(QStringLiteral("txtLeasing"), QStringLiteral("TEX"), QStringLiteral("txtTerminal"));
                preenche(QStringLiteral("txtTerminal"), QStringLiteral("BTP"), QStringLiteral("txtMarca"));
                preenche(QStringLiteral("txtDepot"), QStringLiteral("SSZ"), QStringLiteral("txtSolicServ"));
                preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtPlaca"));
                preenche(QStringLiteral("txtPlaca"), QStringLiteral("ABC1D23"), QStringLiteral("txtRg"));
            } else {
                preenche(QStringLiteral("txtCntr"), kOutro, QStringLiteral("txtPlaca"));
                preenche(QStringLiteral("txtPlaca"), QStringLiteral("ABC1D23"), QStringLiteral("txtCodTransp"));
                preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtRg"));
                preenche(QStringLiteral("txtDepot"), QStringLiteral("SSZ"), QStringLiteral("txtDoc"));
                const QDateTime agora = agoraServidor();
                acha<QLineEdit>(tela, QStringLiteral("rozDTPEntrada"))->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
                acha<QLineEdit>(tela, QStringLiteral("rozHora"))->setText(agora.toString(QStringLiteral("HH:mm")));
            }
        }
        acha<QWidget>(tela, QStringLiteral("txtObs"))->setFocus(Qt::OtherFocusReason);
        processa();
        acha<QLineEdit>(tela, QStringLiteral("txtMotorista"))->clear();
        acha<QLineEdit>(tela, QStringLiteral("txtRg"))->setText(c.cpf);
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem});
        EXPECT_EQ(texto(QStringLiteral("txtRg")), c.fica);
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F'")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS")), 1);
}

// Which register rows the driver box finds by the CPF: on-hire and off-hire a row whose MOTO_ATIVO is
// empty, whatever MOTO_COMPLETED holds; the rental return any row.
TEST_P(EntradaLeasingTela, TheDriverBoxFindsByTheRegistersActiveFlag)
{
    const struct {
        const char* cpf;
        const char* ativo;
        const char* removido;
        bool achadoNoLeasing;
    } casos[] = {
        {"11144477735", nullptr, "T", true},
        {"52998224725", "F", nullptr, false},
    };
    for (const auto& c : casos)
        executa(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_CPF, MOTO_NOME, MOTO_ATIVO, MOTO_COMPLETED) VALUES (?, ?, ?, ?)"),
                {QString::fromLatin1(c.cpf), QStringLiteral("MOTORISTA ") + QString::fromLatin1(c.cpf),
                 c.ativo ? QVariant(QString::fromLatin1(c.ativo)) : QVariant(QMetaType::fromType<QString>()),
                 c.removido ? QVariant(QString::fromLatin1(c.removido)) : QVariant(QMetaType::fromType<QString>())});
    for (const int tipo : {0, 1, 2}) {
        abreTela(tipo);
        for (const auto& c : casos) {
            SCOPED_TRACE(std::to_string(tipo) + " " + c.cpf);
            acha<QLineEdit>(tela, QStringLiteral("txtMotorista"))->clear();
            prompts.limpa();
            preenche(QStringLiteral("txtRg"), QString::fromLatin1(c.cpf), QStringLiteral("txtObs"));
            EXPECT_EQ(prompts.textos(), QStringList());
            EXPECT_EQ(texto(QStringLiteral("txtMotorista")),
                      c.achadoNoLeasing || tipo == 2 ? QStringLiteral("MOTORISTA ") + QString::fromLatin1(c.cpf) : QString());
        }
    }
}

// The driver box of each screen: on-hire and off-hire drop only the apostrophes, say nothing on an empty
// box and refuse a CPF of any other length by its message alone; the rental return drops the
// punctuation and empties the name with an invalid CPF.
TEST_P(EntradaLeasingTela, TheDriverBoxOfEachScreen)
{
    const QString invalido = QStringLiteral("Numero do CPF invalido !");
    struct Caso {
        const char* cpf;
        QString mensagem;      // on-hire and off-hire; the rental return's below
        QString mensagemLocacao;
        bool nomeFicaNaLocacao;
    };
    const Caso casos[] = {
        {"", {}, {}, true},
        {"111.444.777-35", invalido, {}, true},
        {"11144477700", invalido, invalido, false},
    };
    for (const int tipo : {0, 1, 2}) {
        abreTela(tipo);
        const bool locacao = tipo == 2;
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::to_string(tipo) + " " + c.cpf);
            digita(tela, QStringLiteral("txtMotorista"), QStringLiteral("JOSE"));
            prompts.limpa();
            preenche(QStringLiteral("txtRg"), QString::fromLatin1(c.cpf), QStringLiteral("txtObs"));
            const QString esperada = locacao ? c.mensagemLocacao : c.mensagem;
            EXPECT_EQ(prompts.textos(), esperada.isEmpty() ? QStringList() : QStringList{esperada});
            if (!locacao && !esperada.isEmpty() && QString::fromLatin1(c.cpf).size() != 11)
                EXPECT_EQ(texto(QStringLiteral("txtRg")), QString::fromLatin1(c.cpf));
            EXPECT_EQ(texto(QStringLiteral("txtMotorista")), !locacao || c.nomeFicaNaLocacao ? QStringLiteral("JOSE") : QString());
        }
    }
}

// The type pair of the on-hire and off-hire screens: every type of the register, the off-hire list by
// name and a typed code by description; the short-number rule after every focus loss of the box, under
// an empty title. The rental return's date box passes empty and refuses an impossible date.
TEST_P(EntradaLeasingTela, TheTypePairAndTheRentalDateBox)
{
    executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO, TYPE_COMPLETED) VALUES "
                           "(99, '22U1', 'OPEN TOP 20 PES', 'OPEN 20', 20, 'S', 'T')"));
    const QString errado = QStringLiteral("Numero do Container errado !");
    for (const bool onHire : {true, false}) {
        SCOPED_TRACE(onHire ? "on-hire" : "off-hire");
        abreTela(onHire ? 0 : 1);
        preenche(QStringLiteral("txtCntr"), kNumero, QStringLiteral("txtTara"));
        prompts.limpa();
        preenche(QStringLiteral("txtTpCntr"), QStringLiteral("22U1"), QStringLiteral("txtTara"));
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(acha<QComboBox>(tela, QStringLiteral("cboTpCntr"))->currentText(), QStringLiteral("OPEN 20"));
        auto* combo = acha<ComboNome>(tela, QStringLiteral("cboTpCntr"));
        combo->setEditText(QStringLiteral("OPEN"));
        emit combo->abrindoLista();
        EXPECT_EQ(combo->itemText(0), onHire ? QStringLiteral("OPEN 20") : QStringLiteral("OPEN TOP 20 PES"));

        preenche(QStringLiteral("txtCntr"), QStringLiteral("MSCU123456"), QStringLiteral("txtTara"));
        for (const auto& [tipo, mensagens] :
             {std::pair{QString(), QStringList{errado}}, std::pair{QStringLiteral("XX"), QStringList{QStringLiteral("Código não cadastrado !"), errado}},
              std::pair{QStringLiteral("GENS"), QStringList()}, std::pair{QStringLiteral("22G1"), QStringList{errado}}}) {
            SCOPED_TRACE(tipo.toStdString());
            prompts.limpa();
            preenche(QStringLiteral("txtTpCntr"), tipo, QStringLiteral("txtTara"));
            EXPECT_EQ(prompts.textos(), mensagens);
            if (!mensagens.isEmpty()) {
                EXPECT_EQ(prompts.mensagens().last().titulo, QString());
                EXPECT_EQ(focado(), QStringLiteral("txtCntr"));
            }
        }
    }

    abreTela(2);
    prompts.limpa();
    foca(tela, QStringLiteral("rozDTPEntrada"));
    foca(tela, QStringLiteral("txtObs"));
    EXPECT_EQ(prompts.textos(), QStringList());
    acha<QLineEdit>(tela, QStringLiteral("rozDTPEntrada"))->setText(QStringLiteral("31/02/2025"));
    foca(tela, QStringLiteral("rozDTPEntrada"));
    foca(tela, QStringLiteral("txtObs"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data Invalida !")});
    EXPECT_EQ(focado(), QStringLiteral("rozDTPEntrada"));
}

// The carrier list of the three screens loads nothing while its text is empty; blanks typed are a text
// searched for like any other.
TEST_P(EntradaLeasingTela, TheCarrierListSearchesBlanksButNotAnEmptyText)
{
    for (const int tipo : {0, 1, 2}) {
        SCOPED_TRACE(tipo);
        abreTela(tipo);
        auto* combo = acha<ComboNome>(tela, QStringLiteral("cboTransp"));
        for (const auto& [digitado, lista] : {std::pair{QString(), false}, std::pair{QStringLiteral(" "), true}}) {
            combo->clear();
            combo->setEditText(digitado);
            emit combo->abrindoLista();
            EXPECT_EQ(combo->findText(QStringLiteral("TRANSPORTES RAPIDO LTDA")) >= 0, lista) << '"' << digitado.toStdString() << '"';
        }
    }
}

QV_NOS_DOIS_BANCOS(EntradaLeasingTela);

}  // namespace
