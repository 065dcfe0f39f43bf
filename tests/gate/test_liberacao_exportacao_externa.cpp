// The external export release (frmLibVzExp) on the real screen: opened from the menu, a unit released
// end to end on a truck's pre-registration, the container, booking, truck, driver and genset checks,
// the correction of a release, and what a clear must not leave to the next unit.

#include "TelaLiberacaoExportacao.h"

#include "gate/FormulariosPortaria.h"
#include "gate/frmLibVzExp.h"
#include "gate/frmLibVzExpInt.h"
#include "gate/frmRelTruckComum.h"
#include "gate/frmRelTruckLib.h"
#include "shell/Formularios.h"
#include "shell/frmPrincipal.h"

#include <QPointer>
#include <QTabWidget>

namespace qv::test {
namespace {

class LiberacaoExportacaoExterna : public TesteLiberacaoExportacao {
protected:
    frmLibVzExp* form() { return qobject_cast<frmLibVzExp*>(tela); }
    QString rotulo(const QString& nome) { return acha<QLabel>(tela, nome)->text(); }
    bool gravarLigado() { return acha<QPushButton>(tela, QStringLiteral("cmdGravar"))->isEnabled(); }
    void digitaNumero(const QString& numero = kNumero) { preenche(QStringLiteral("txtCntr"), numero, QStringLiteral("txtPlaca")); }
    void digitaPlaca(const QString& placa = kPlaca) { preenche(QStringLiteral("txtPlaca"), placa, QStringLiteral("txtCodTransp")); }
    void digitaBooking(const QString& bkg = kBooking) { preenche(QStringLiteral("txtNBooking"), bkg, QStringLiteral("txtCodArm")); }
    void digitaLacre(const QString& lacre = kLacre) { preenche(QStringLiteral("msktLacreExp"), lacre, QStringLiteral("txtLacreTerm")); }
    // Closes the pop-ups and gives the screen the focus back, as the clerk clicking it would.
    void voltaATela()
    {
        fechaAvulsas();
        mostra(tela);
    }
    void abreTela()
    {
        abre<frmLibVzExp>();
        prompts.limpa();
    }
};

// The menu item opens the screen for a master user; a unit goes out on the truck of its open "EXP"
// pre-registration (the plate fills carrier, driver, CPF, appointment, MGW and booking) in one save,
// and the clear leaves nothing of it in the record.
TEST_P(LiberacaoExportacaoExterna, AUnitGoesOutOnTheTruckOfItsPreRegistration)
{
    const qint64 crunId = recebida();
    requisicao();
    const qint64 precad = preCadastroExp();

    registraFormulariosPortaria();
    sessao().AcessoId = -1;
    sessao().UsuarioMaster = true;
    auto p = std::make_unique<frmPrincipal>();
    p->resize(1400, 1000);
    mostra(p.get());
    ASSERT_TRUE(p->acaoMenu(QStringLiteral("mnuLibExp"))->isEnabled());
    p->escolhe(QStringLiteral("mnuLibExp"));
    QPointer<QWidget> aberta = p->formularioAberto(QStringLiteral("frmLibVzExp"));
    ASSERT_TRUE(qobject_cast<frmLibVzExp*>(aberta.data()));
    tela = aberta;
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Liberação para Exportação - Externo"));
    EXPECT_EQ(acha<QTabWidget>(tela, QStringLiteral("SSTab1"))->count(), 5);
    EXPECT_EQ(texto(QStringLiteral("txtDepot")), QStringLiteral("SSZ"));
    EXPECT_TRUE(acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->isChecked());
    clica(tela, QStringLiteral("chkImpress"));

    digitaNumero(QStringLiteral("mscu1234566"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(rotulo(QStringLiteral("lblTpCntr")), QStringLiteral("22G1 DRY 20"));
    EXPECT_EQ(rotulo(QStringLiteral("lblTara")), QStringLiteral("2200"));
    EXPECT_EQ(rotulo(QStringLiteral("lblCarga")), QStringLiteral("ALIMENTOS"));
    const QDateTime agora = agoraServidor();
    EXPECT_EQ(texto(QStringLiteral("rozDTPSaida")), agora.toString(QStringLiteral("dd/MM/yyyy")));

    digitaPlaca();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(QStringLiteral("txtCodTransp")), QStringLiteral("RAP"));
    EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(texto(QStringLiteral("txtRg")), kCpf);
    EXPECT_EQ(rotulo(QStringLiteral("lblNumAgendamento")), kRequisicao);
    EXPECT_EQ(acha<QLabel>(tela, QStringLiteral("lblPayLoad"))->property("tag").toString(), QStringLiteral("28000"));
    EXPECT_EQ(texto(QStringLiteral("txtNBooking")), kBooking);
    EXPECT_EQ(rotulo(QStringLiteral("lblNavio")), QStringLiteral("MSC ANNA"));
    EXPECT_EQ(texto(QStringLiteral("txtCodCliente")), QStringLiteral("EXP1"));
    EXPECT_EQ(form()->preCadastroLembrado(), precad);
    EXPECT_EQ(form()->agendamentoLembrado(), agId);
    digitaLacre();
    EXPECT_EQ(prompts.textos(), QStringList());

    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(daVisita(crunId, QStringLiteral("ACTVY_ID_OUT")).toInt(), 11);
    EXPECT_EQ(daVisita(crunId, QStringLiteral("CRUN_COMPLETED")).toString(), QStringLiteral("T"));
    EXPECT_EQ(daVisita(crunId, QStringLiteral("PLACA_OUT")).toString().trimmed(), kPlaca);
    EXPECT_EQ(daVisita(crunId, QStringLiteral("LACRE_EXPORT")).toString(), kLacre);
    EXPECT_EQ(contagem(linhaDry), QStringLiteral("10/10/0"));
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {precad}).toString(), QStringLiteral("T"));
    EXPECT_EQ(form()->registro().CrunIdCntr, crunId);

    // Cleared for the next unit: nothing of this one stays in what the screen would save.
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
    const dados::LiberacaoExportacao r = form()->registroAtual();
    EXPECT_EQ(r.CrunIdCntr, 0);
    EXPECT_EQ(r.BkgId, 0);
    EXPECT_EQ(r.TipoCntrId, 0);
    EXPECT_EQ(r.ArmIdCntr, 0);
    EXPECT_EQ(r.ArmIdSaida, 0);
    EXPECT_EQ(r.AgendamentoId, 0);
    EXPECT_EQ(r.precadId, 0);
    EXPECT_EQ(r.CrunIdGenSet, 0);
    EXPECT_TRUE(r.CodigoTipoCntr.isEmpty());
    EXPECT_TRUE(r.placa.isEmpty() && r.cpf.isEmpty() && r.lacreExportacao.isEmpty());
    tela = nullptr;
    p.reset();
    processa();
}

// The container check: the lines this release never serves, the statuses, a pending instruction, a
// survey a minute ahead of the release.
TEST_P(LiberacaoExportacaoExterna, TheContainerCheckRefusesWhatMayNotLeave)
{
    struct Caso {
        const char* nome;
        const char* linhaSaida;
        const char* status;
        qint64 tipo;
        QVariant maq;
        QStringList mensagens;
        bool aceita;
        bool gravar;
    };
    const QVariant nenhum(QMetaType::fromType<QString>());
    const QList<Caso> casos = {
        {"OK of an ordinary line", "ROZ", "OK", kTipoDry, nenhum, {}, true, true},
        {"WE", "ROZ", "WE", kTipoDry, nenhum, {QStringLiteral("Conteiner no Status (AGUARDANDO ESTIMATIVA)!")}, false, true},
        {"OK of line CSAV", "CSAV", "OK", kTipoDry, nenhum, {QStringLiteral("Conteiner no Status (DISPONIVEL)!")}, false, true},
        {"reefer SP", "ROZ", "OK", kTipoReefer, QStringLiteral("SP"), {QStringLiteral("Conteiner Reefer no Status (SEM P.T.I)!")}, false, true},
        {"reefer PB", "ROZ", "OK", kTipoReefer, QStringLiteral("PB"), {}, true, true},
        {"reefer with a blank machinery status", "ROZ", "OK", kTipoReefer, QStringLiteral(""),
         {QStringLiteral("Conteiner Reefer no Status (??????)!")}, false, true},
    };
    executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (61, 'CSAV', 'CSAV', 'A', 'T')"));
    abreTela();
    int n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString numero = numeroComDigito(QStringLiteral("ROZU2%1").arg(n++, 5, 10, QLatin1Char('0')));
        const qint64 crunId = recebida(numero, caso.tipo, QString::fromLatin1(caso.status), caso.maq);
        executa(QStringLiteral("UPDATE CNTR_RUN SET ARM_ID_OUT = (SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = ?) WHERE CRUN_ID = ?"),
                {QString::fromLatin1(caso.linhaSaida), crunId});
        clica(tela, QStringLiteral("cmdLimpar"));
        prompts.limpa();
        digitaNumero(numero);
        EXPECT_EQ(prompts.textos(), caso.mensagens);
        EXPECT_EQ(form()->visitaLembrada() == crunId, caso.aceita);
        EXPECT_EQ(gravarLigado(), caso.gravar);
    }

    // A survey recorded a minute after the release time.
    const QString vistoriada = numeroComDigito(QStringLiteral("ROZU300002"));
    const qint64 v = recebida(vistoriada);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DT_VISTORIA = ? WHERE CRUN_ID = ?"), {agoraServidor().addSecs(120), v});
    clica(tela, QStringLiteral("cmdLimpar"));
    prompts.limpa();
    digitaNumero(vistoriada);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data/Hora da Liberação e menor que a Data/Hora Vistoria !")});
    EXPECT_EQ(form()->visitaLembrada(), v);
    // The refusal ends the check: the visit's photos are not listed.
    EXPECT_NE(form()->visitaDasFotos(), v);

    // A pending instruction: its pop-up, the screen cleared, Gravar off.
    const QString comInstrucao = numeroComDigito(QStringLiteral("ROZU300001"));
    instrucao(recebida(comInstrucao));
    clica(tela, QStringLiteral("cmdLimpar"));
    prompts.limpa();
    digitaNumero(comInstrucao);
    EXPECT_EQ(form()->visitaLembrada(), 0);
    EXPECT_FALSE(gravarLigado());
    bool popup = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        popup = popup || w->inherits("qv::plan::frmMostraInstru");
    EXPECT_TRUE(popup);
    fechaAvulsas();
}

// A unit this screen released comes back for correction with its booking, truck, genset and time.
TEST_P(LiberacaoExportacaoExterna, AReleasedUnitComesBackWithItsBookingTruckGensetAndTime)
{
    const qint64 crunId = recebida(kNumero, kTipoReefer, QStringLiteral("OK"), QStringLiteral("PO"));
    const QString gen = QStringLiteral("GENU123456");
    const qint64 g = insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ARM_ID, DEPOT_ID, DATA_IN, CRUN_OLEO, "
                                           "CRUN_HORIMETRO, CRUN_TQ01LAC01) VALUES (?, ?, 'T', ?, ?, ?, 40, 1234.5, 'TQ1') RETURNING CRUN_ID"),
                            {gen, unidade(gen, kTipoGens), kRoz, kDeposito, QDateTime(QDate(2025, 3, 1), QTime(8, 0))});
    const QDateTime saida(QDate(2025, 3, 12), QTime(10, 15));
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 11, DATA_OUT = ?, BKG_ID = ?, PLACA_OUT = ?, "
                           "TRANSP_ID_OUT = ?, MOTOR_OUT = 'JOSE DA SILVA', CRUN_ID_GENSET = ?, CRUN_INTER_OUT = 77 WHERE CRUN_ID = ?"),
            {saida, bkgId, kPlaca, kTransp, g, crunId});
    abreTela();
    digitaNumero();
    EXPECT_EQ(prompts.textos().value(0), QStringLiteral("Container já Saiu do Terminal !"));
    EXPECT_TRUE(form()->emCorrecao());
    EXPECT_EQ(texto(QStringLiteral("txtNBooking")), kBooking);
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), kPlaca);
    EXPECT_EQ(texto(QStringLiteral("txtCodTransp")), QStringLiteral("RAP"));
    EXPECT_EQ(texto(QStringLiteral("rozDTPSaida")), QStringLiteral("12/03/2025"));
    EXPECT_EQ(texto(QStringLiteral("rozHora")), QStringLiteral("10:15"));
    EXPECT_EQ(texto(QStringLiteral("txtNumGen")), gen);
    EXPECT_EQ(texto(QStringLiteral("txtNumOleo")), QStringLiteral("40"));
    EXPECT_EQ(texto(QStringLiteral("txtHorimetro")), QStringLiteral("1234.5"));
    EXPECT_EQ(texto(QStringLiteral("txtTq01Lac01")), QStringLiteral("TQ1"));
    EXPECT_EQ(form()->genSetLembrado(), g);

    // The clear forgets the genset and empties its tank seals.
    clica(tela, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(form()->genSetLembrado(), 0);
    EXPECT_EQ(texto(QStringLiteral("txtTq01Lac01")), QString());
    EXPECT_FALSE(form()->emCorrecao());
}

// A release day before the unit's gate-in day is refused in this release's own words, with Gravar
// off; the gate-in day itself is accepted.
TEST_P(LiberacaoExportacaoExterna, AReleaseDayBeforeTheGateInIsRefused)
{
    recebida();
    abreTela();
    digitaNumero();
    prompts.limpa();
    preenche(QStringLiteral("rozDTPSaida"), QStringLiteral("09/03/2025"), QStringLiteral("rozHora"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data da Liberação e menor que a data da Entrada do Container no Terminal !")});
    EXPECT_FALSE(gravarLigado());
    prompts.limpa();
    preenche(QStringLiteral("rozDTPSaida"), QStringLiteral("10/03/2025"), QStringLiteral("rozHora"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(gravarLigado());
}

// A seal another unit took after its box was left is refused at Gravar under the save's own title
// ("Importante "), its box emptied and focused; nothing is written.
TEST_P(LiberacaoExportacaoExterna, ASealTakenSinceItsBoxWasLeftIsRefusedUnderTheSavesTitle)
{
    const qint64 crunId = recebida();
    requisicao();
    preCadastroExp();
    abreTela();
    digitaNumero();
    digitaPlaca();
    digitaLacre();
    ASSERT_EQ(prompts.textos(), QStringList());
    executa(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET CRUN_NUMERO = 'OUTR1234567', CRUN_ID = ? WHERE ITE_NUM_LACRE = ?"), {crunId, kLacre});
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().first().titulo, QStringLiteral("Importante "));
    EXPECT_EQ(prompts.mensagens().first().texto, QStringLiteral("Lacre já usado pelo container OUTR1234567"));
    EXPECT_EQ(texto(QStringLiteral("msktLacreExp")), QString());
    EXPECT_EQ(focado(), QStringLiteral("msktLacreExp"));
    EXPECT_EQ(daVisita(crunId, QStringLiteral("CRUN_COMPLETED")).toString(), QStringLiteral("F"));
}

// The booking check: what refuses the booking for the unit in hand, and what a good booking fills.
TEST_P(LiberacaoExportacaoExterna, TheBookingCheckRefusesWhatTheUnitMayNotLeaveOn)
{
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        int payload;
        QString booking;
        QStringList mensagens;
        bool aceita;
    };
    const auto booking = [this](const char* sql) { return [this, sql] { executa(QString::fromLatin1(sql), {bkgId}); }; };
    const QList<Caso> casos = {
        {"accepted", [] {}, 30480, kBooking, {}, true},
        {"not found", [] {}, 30480, QStringLiteral("NADA"), {QStringLiteral("Nº do Booking não Cadastrado !")}, false},
        {"kind 1", booking("UPDATE BOOKING SET BKG_TIPO = 1 WHERE BKG_ID = ?"), 30480, kBooking,
         {QStringLiteral("Tipo do Booking não esta para Liberação Exportação !")}, false},
        {"cargo class", [this] {
             executa(QStringLiteral("UPDATE ARMADOR SET ARM_CON_CARGA = 'S' WHERE ARM_ID = ?"), {kRoz});
             executa(QStringLiteral("UPDATE BOOKING SET CARG_ID = ? WHERE BKG_ID = ?"), {kCargaGeral, bkgId});
         }, 30480, kBooking, {QStringLiteral("Classificação do Container para ( ALIMENTOS )  Booking classificado para ( GERAL ) !")}, false},
        {"tested 20 at 23998", booking("UPDATE BOOKING SET BKG_TESTADO = 'T' WHERE BKG_ID = ?"), 23998, kBooking,
         {QStringLiteral("Container de 20 não e Testado !")}, false},
        {"tested 20 at 23999", booking("UPDATE BOOKING SET BKG_TESTADO = 'T' WHERE BKG_ID = ?"), 23999, kBooking, {}, true},
        {"partner only the other way", [this] {
             executa(QStringLiteral("UPDATE BOOKING SET ARM_ID = ? WHERE BKG_ID = ?"), {kHsud, bkgId});
             executa(QStringLiteral("INSERT INTO ARMADOR_PARCEIRO (ARM_ID, ARM_ID_PARCEIRO) VALUES (?, ?)"), {kHsud, kRoz});
         }, 30480, kBooking, {QStringLiteral("Booking pertence ao Armador HAMBURG SUD !")}, false},
        // The refusal names the booking's line by its name, even when the line list does not offer it
        // (its code, written into the line box, is not found there).
        {"line not offered", [this] {
             executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (71, 'XLN', ' Linha Fora ', 'A', 'F')"));
             executa(QStringLiteral("UPDATE BOOKING SET ARM_ID = 71 WHERE BKG_ID = ?"), {bkgId});
         }, 30480, kBooking, {QStringLiteral("Código não cadastrado !"), QStringLiteral("Booking pertence ao Armador Linha Fora !")}, false},
        {"balance 0", [this] { executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSALDO = 0 WHERE BKGCNTR_ID = ?"), {linhaDry}); }, 30480,
         kBooking, {QStringLiteral("Qtd de Containers do Booking ZERADA !")}, false},
        {"segregated booking", [this] {
             const QString outro = numeroComDigito(QStringLiteral("ROZU499999"));
             executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?)"), {recebida(outro), bkgId});
         }, 30480, kBooking, {QStringLiteral("Container não consta na relação do booking segregado !")}, false},
    };
    abreTela();
    int n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        executa(QStringLiteral("UPDATE BOOKING SET BKG_TIPO = 0, ARM_ID = ?, CARG_ID = ?, BKG_TESTADO = 'F' WHERE BKG_ID = ?"),
                {kRoz, kCarga, bkgId});
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_CON_CARGA = NULL"));
        executa(QStringLiteral("DELETE FROM ARMADOR_PARCEIRO"));
        executa(QStringLiteral("DELETE FROM CNTR_RESBKG"));
        executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSALDO = 1 WHERE BKGCNTR_ID = ?"), {linhaDry});
        caso.prepara();
        const QString numero = numeroComDigito(QStringLiteral("ROZU5%1").arg(n++, 5, 10, QLatin1Char('0')));
        recebida(numero);
        executa(QStringLiteral("UPDATE CONTAINER SET CNTR_PAYLOAD = ? WHERE CNTR_ID = ?"), {caso.payload, cntrId});
        clica(tela, QStringLiteral("cmdLimpar"));
        digitaNumero(numero);
        prompts.limpa();
        digitaBooking(caso.booking);
        fechaAvulsas();
        EXPECT_EQ(prompts.textos(), caso.mensagens);
        EXPECT_EQ(form()->bookingLembrado() == bkgId, caso.aceita);
        if (caso.aceita) {
            EXPECT_EQ(rotulo(QStringLiteral("lblNavio")), QStringLiteral("MSC ANNA"));
            EXPECT_EQ(rotulo(QStringLiteral("lblViagem")), QStringLiteral("045W"));
            EXPECT_EQ(rotulo(QStringLiteral("lblPortoFinal")), QStringLiteral("SHANGHAI"));
            EXPECT_EQ(rotulo(QStringLiteral("lblExp")), QStringLiteral("EXPORTADORA UM SA"));
            EXPECT_EQ(texto(QStringLiteral("txtCodArm")), QStringLiteral("ROZ"));
        } else {
            EXPECT_EQ(rotulo(QStringLiteral("lblNavio")), QString());
        }
    }

    // With the plate box empty, a truck is proposed from the booking's pre-registration of the type,
    // also a completed one.
    executa(QStringLiteral("UPDATE BOOKING SET BKG_TIPO = 0, ARM_ID = ?, CARG_ID = ?, BKG_TESTADO = 'F' WHERE BKG_ID = ?"), {kRoz, kCarga, bkgId});
    executa(QStringLiteral("DELETE FROM CNTR_RESBKG"));
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSALDO = 1 WHERE BKGCNTR_ID = ?"), {linhaDry});
    executa(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, TYPE_ID, PRECAD_PLACA, PRECAD_MOTOR) "
                           "VALUES ('EXP', 'T', ?, ?, ?, 'XYZ9A87', 'PEDRO')"),
            {QDateTime(QDate(2025, 3, 1), QTime(7, 0)), bkgId, kTipoDry});
    const QString numero = numeroComDigito(QStringLiteral("ROZU599999"));
    recebida(numero);
    clica(tela, QStringLiteral("cmdLimpar"));
    digitaNumero(numero);
    prompts.limpa();
    digitaBooking();
    fechaAvulsas();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), QStringLiteral("XYZ9A87"));
    EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("PEDRO"));
}

// The truck: a refused vehicle, a truck come for another type, without or above its MGW; a blocked
// driver; and a genset whose fuelling fills its readings.
TEST_P(LiberacaoExportacaoExterna, TheTruckAndItsDriverAndTheGenset)
{
    struct Caso {
        const char* nome;
        const char* sql;    // applied to the pre-registration
        QStringList mensagens;
        bool fica;          // the truck stays in hand
    };
    const QList<Caso> casos = {
        {"refused vehicle", "UPDATE PRECADASTRO SET PRECAD_RECUSA = 'T' WHERE PRECAD_ID = ?", {QStringLiteral("Veículo com Recusa !")}, false},
        {"other type", "UPDATE PRECADASTRO SET TYPE_ID = 502 WHERE PRECAD_ID = ?",
         {QStringLiteral("Tipo do Container não Bate com o Tipo que o Caminhão veio Retirar !")}, false},
        {"MGW 0", "UPDATE PRECADASTRO SET PRECAD_PAYLOAD = 0 WHERE PRECAD_ID = ?",
         {QStringLiteral("Caminhão sem Definição de MGW no Pre-Cadastro !")}, false},
        {"MGW above the payload", "UPDATE PRECADASTRO SET PRECAD_PAYLOAD = 30481 WHERE PRECAD_ID = ?",
         {QStringLiteral("Container com a capacidade do MGW abaixo do solicitado !")}, false},
    };
    abreTela();
    int n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COMPLETED = 'T'"));
        const qint64 p = preCadastroExp();
        executa(QString::fromLatin1(caso.sql), {p});
        const QString numero = numeroComDigito(QStringLiteral("ROZU6%1").arg(n++, 5, 10, QLatin1Char('0')));
        recebida(numero);
        clica(tela, QStringLiteral("cmdLimpar"));
        digitaNumero(numero);
        prompts.limpa();
        digitaPlaca();
        fechaAvulsas();
        EXPECT_EQ(prompts.textos(), caso.mensagens);
        EXPECT_EQ(form()->preCadastroLembrado() == p, caso.fica);
        // The type refusal switches Gravar off before the clear, which switches it on again.
        if (std::string(caso.nome) == "other type")
            EXPECT_TRUE(gravarLigado());
    }

    // A blocked driver: his CPF is emptied and Gravar switched off, with the notice.
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COMPLETED = 'T'"));
    preCadastroExp();
    const QString numero = numeroComDigito(QStringLiteral("ROZU700000"));
    recebida(numero);
    clica(tela, QStringLiteral("cmdLimpar"));
    digitaNumero(numero);
    digitaPlaca();
    EXPECT_TRUE(gravarLigado());
    executa(QStringLiteral("INSERT INTO MOTOR_OCOR (MOTO_ID, OCMOT_DATA, OCMOT_STATUS, OCMOT_TEXTO) VALUES (20, ?, 'B', 'BRIGA')"),
            {QDateTime(QDate(2025, 1, 1), QTime(8, 0))});
    preenche(QStringLiteral("txtRg"), kCpf, QStringLiteral("txtMotorista"));
    EXPECT_EQ(texto(QStringLiteral("txtRg")), QString());
    EXPECT_FALSE(gravarLigado());
    bool aviso = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        aviso = aviso || (w->isVisible() && w->inherits("qv::reg::frmBloqueioPlaca"));
    EXPECT_TRUE(aviso);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("qv::reg::frmBloqueioPlaca"))
            delete w;
    voltaATela();

    // A genset with a fuelling record: coupled, its readings shown; a number typed over it is not taken.
    const QString gen = QStringLiteral("GENU765432");
    const qint64 g = insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ARM_ID, DEPOT_ID, DATA_IN, CRUN_STATUS, "
                                           "CRUN_STATUS_MAQ) VALUES (?, ?, 'F', ?, ?, ?, 'OK', 'PO') RETURNING CRUN_ID"),
                            {gen, unidade(gen, kTipoGens), kRoz, kDeposito, QDateTime(QDate(2025, 3, 1), QTime(8, 0))});
    executa(QStringLiteral("INSERT INTO ABASTECIMENTO (CRUN_ID, ABAST_HORIMETRO, ABAST_OLEO) VALUES (?, 812.5, 60)"), {g});
    const QString reefer = numeroComDigito(QStringLiteral("ROZU800000"));
    recebida(reefer, kTipoReefer, QStringLiteral("OK"), QStringLiteral("PB"));
    clica(tela, QStringLiteral("cmdLimpar"));
    digitaNumero(reefer);
    digitaBooking();
    voltaATela();
    prompts.limpa();
    acha<QTabWidget>(tela, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    preenche(QStringLiteral("txtNumGen"), gen, QStringLiteral("txtNumOleo"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(form()->genSetLembrado(), g);
    EXPECT_EQ(texto(QStringLiteral("txtHorimetro")), QStringLiteral("812.5"));
    EXPECT_EQ(texto(QStringLiteral("txtNumOleo")), QStringLiteral("60"));
    preenche(QStringLiteral("txtNumGen"), QStringLiteral("GENU000001"), QStringLiteral("txtNumOleo"));
    EXPECT_EQ(texto(QStringLiteral("txtNumGen")), gen);
}

// A genset whose structure is not "OK" is told with its status and asked about: No leaves it uncoupled
// with the booking box and Gravar off; Yes couples it.
TEST_P(LiberacaoExportacaoExterna, AGensetOutOfStatusIsAskedAbout)
{
    const QString gen = QStringLiteral("GENU765432");
    const qint64 g = insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ARM_ID, DEPOT_ID, DATA_IN, CRUN_STATUS, "
                                           "CRUN_STATUS_MAQ) VALUES (?, ?, 'F', ?, ?, ?, 'AR', 'PO') RETURNING CRUN_ID"),
                            {gen, unidade(gen, kTipoGens), kRoz, kDeposito, QDateTime(QDate(2025, 3, 1), QTime(8, 0))});
    const QString reefer = numeroComDigito(QStringLiteral("ROZU800000"));
    recebida(reefer, kTipoReefer, QStringLiteral("OK"), QStringLiteral("PB"));
    abreTela();
    digitaNumero(reefer);
    digitaBooking();
    voltaATela();
    acha<QTabWidget>(tela, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    const QStringList perguntado{QStringLiteral("Genset no Status (AGUARDANDO AUT. REP. ESTRUTURA)!"), QStringLiteral(" Confirma a Saida  ? ")};

    prompts.limpa();
    prompts.responde({false});
    preenche(QStringLiteral("txtNumGen"), gen, QStringLiteral("txtNumOleo"));
    EXPECT_EQ(prompts.textos(), perguntado);
    EXPECT_EQ(form()->genSetLembrado(), 0);
    EXPECT_FALSE(gravarLigado());
    EXPECT_FALSE(acha<QLineEdit>(tela, QStringLiteral("txtNBooking"))->isEnabled());

    prompts.limpa();
    prompts.responde({true});
    preenche(QStringLiteral("txtNumGen"), gen, QStringLiteral("txtNumOleo"));
    EXPECT_EQ(prompts.textos(), perguntado);
    EXPECT_EQ(form()->genSetLembrado(), g);
    EXPECT_TRUE(gravarLigado());

    // Without a structure status it passes that step without a question (a fresh screen).
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = NULL WHERE CRUN_ID = ?"), {g});
    delete tela;
    abreTela();
    digitaNumero(reefer);
    digitaBooking();
    voltaATela();
    acha<QTabWidget>(tela, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    prompts.limpa();
    preenche(QStringLiteral("txtNumGen"), gen, QStringLiteral("txtNumOleo"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(form()->genSetLembrado(), g);
}

// The booking check the plate check runs is skipped when the focus goes to Sair or Limpar, as when the
// booking box itself is left for them; to another control it runs.
TEST_P(LiberacaoExportacaoExterna, ThePlateChecksBookingCheckSkipsForSairAndLimpar)
{
    requisicao();
    preCadastroExp();
    int n = 0;
    for (const char* destino : {"cmdSair", "cmdLimpar", "txtCodTransp"}) {
        SCOPED_TRACE(destino);
        const QString numero = numeroComDigito(QStringLiteral("ROZU81000%1").arg(++n));
        recebida(numero);
        delete tela;
        abreTela();
        digitaNumero(numero);
        preenche(QStringLiteral("txtPlaca"), kPlaca, QLatin1String(destino));
        EXPECT_EQ(texto(QStringLiteral("txtNBooking")), kBooking);
        EXPECT_EQ(form()->bookingLembrado() == bkgId, std::string(destino) == "txtCodTransp");
    }
}

// Both export releases tell every failed test of an 11-character number, each a warning only, and
// the check goes on.
TEST_P(LiberacaoExportacaoExterna, BothReleasesTellEachFailedTestOfTheNumber)
{
    const struct {
        const char* numero;
        QStringList avisos;
    } casos[] = {
        {"MSC1234A56X", {QStringLiteral("Número errado !"), QStringLiteral("Número errado !"), QStringLiteral("Digito errado !")}},
        {"MSCU1234567", {QStringLiteral("Digito errado !")}},
    };
    for (bool interna : {false, true}) {
        for (const auto& k : casos) {
            SCOPED_TRACE(std::string(k.numero) + (interna ? " interna" : " externa"));
            delete tela;
            tela = nullptr;
            if (interna)
                abre<frmLibVzExpInt>();
            else
                abre<frmLibVzExp>();
            prompts.limpa();
            preenche(QStringLiteral("txtCntr"), QLatin1String(k.numero), QStringLiteral("txtNBooking"));
            EXPECT_EQ(prompts.textos(), k.avisos + QStringList{QStringLiteral("Container não Cadastrado !")});
        }
    }
}

// The save's refusals: a CPF with a blank before it is invalid as typed; an export seal another unit
// took is told under "Importante " with the seal box emptied for another; a truck asking for more than
// the unit's payload is told; a pre-registration that lost its MGW is told and the form cleared.
// Nothing is written either way, and neither MGW refusal moves the focus.
TEST_P(LiberacaoExportacaoExterna, TheSavesSealAndMgwRefusals)
{
    const qint64 crunId = recebida();
    requisicao();
    const qint64 precad = preCadastroExp();
    abreTela();
    digitaNumero();
    digitaPlaca();
    digitaLacre();
    ASSERT_EQ(prompts.textos(), QStringList());

    // The CPF is tested as typed: a blank before it makes it invalid; No empties it and writes nothing.
    QString antes = retrato();
    acha<QLineEdit>(tela, QStringLiteral("txtRg"))->setText(QLatin1Char(' ') + kCpf);
    prompts.limpa();
    prompts.responde({false});
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Numero do CPF invalido !"),
                                             QStringLiteral("Deseja continuar com o Numero ( ") + kCpf + QStringLiteral(" ) ? ")}));
    EXPECT_EQ(texto(QStringLiteral("txtRg")), QString());
    EXPECT_EQ(retrato(), antes);
    acha<QLineEdit>(tela, QStringLiteral("txtRg"))->setText(kCpf);

    executa(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET CRUN_ID = 1, CRUN_NUMERO = 'OUTR1234567' WHERE ITE_NUM_LACRE = ?"), {kLacre});
    antes = retrato();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante "));
    EXPECT_EQ(texto(QStringLiteral("msktLacreExp")).trimmed(), QString());
    EXPECT_EQ(focado(), QStringLiteral("msktLacreExp"));
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), kNumero);
    EXPECT_EQ(retrato(), antes);
    executa(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET CRUN_ID = NULL, CRUN_NUMERO = NULL WHERE ITE_NUM_LACRE = ?"), {kLacre});
    antes = retrato();

    // A truck that asks for more than the unit's payload: told, nothing written, the screen and the
    // focus left as they are.
    digitaLacre();
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_PAYLOAD = 999999 WHERE PRECAD_ID = ?"), {precad});
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{dados::kMgwAbaixoDoSolicitado});
    EXPECT_NE(focado(), QStringLiteral("txtCntr"));
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), kPlaca);
    EXPECT_EQ(retrato(), antes);

    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_PAYLOAD = NULL WHERE PRECAD_ID = ?"), {precad});
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Veiculo sem informação do MGW !")});
    EXPECT_NE(focado(), QStringLiteral("txtCntr"));
    // The form cleared after the message, its container box left as it is.
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), kNumero);
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), QString());
    EXPECT_EQ(retrato(), antes);
    EXPECT_EQ(daVisita(crunId, QStringLiteral("CRUN_COMPLETED")).toString(), QStringLiteral("F"));
}

// A release loaded for correction on a fresh screen: its booking check compares the booking's line
// with the release's line, and the booking is read even when its line's row is gone. The truck's
// pre-registration is looked up by what the plate box holds when the release is loaded: with an empty
// box none, and the correction's save looks none up by plate, so a later trip of the same plate keeps
// its pre-registration and its appointment's balance.
TEST_P(LiberacaoExportacaoExterna, ACorrectionKeepsItsLineAndLeavesALaterTripsPreRegistration)
{
    const qint64 crunId = recebida();
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 11, DATA_OUT = ?, BKG_ID = ?, PLACA_OUT = ?, "
                           "TRANSP_ID_OUT = ?, MOTOR_OUT = 'JOSE DA SILVA', CRUN_INTER_OUT = 77 WHERE CRUN_ID = ?"),
            {QDateTime(QDate(2025, 3, 12), QTime(10, 15)), bkgId, kPlaca, kTransp, crunId});
    requisicao();
    const qint64 nova = preCadastroExp();

    abreTela();
    digitaNumero();
    EXPECT_EQ(prompts.textos().value(0), QStringLiteral("Container já Saiu do Terminal !"));
    ASSERT_TRUE(form()->emCorrecao());
    EXPECT_EQ(form()->preCadastroLembrado(), 0);
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), kPlaca);
    prompts.limpa();
    digitaBooking();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(form()->emCorrecao());
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), kNumero);

    // The correction's save with no pre-registration in hand.
    dados::LiberacaoExportacao l = externa(kNumero, crunId);
    l.correcao = true;
    l.precadId = 0;
    dados::salvaLiberacaoExportacao(db(), l);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {nova}).toString(), QStringLiteral("F"));
    EXPECT_EQ(valor(QStringLiteral("SELECT AG_SALDO FROM AGENDAMENTO_EXP WHERE AG_ID = ?"), {agId}).toInt(), 2);
    EXPECT_TRUE(daVisita(crunId, QStringLiteral("PRECAD_ID_OUT")).isNull());

    // With the plate in the box when the release is loaded, that trip's pre-registration is taken.
    delete tela;
    abreTela();
    acha<QLineEdit>(tela, QStringLiteral("txtPlaca"))->setText(kPlaca);
    digitaNumero();
    ASSERT_TRUE(form()->emCorrecao());
    EXPECT_EQ(form()->preCadastroLembrado(), nova);

    // A booking whose line row is gone is still loaded.
    executa(QStringLiteral("UPDATE BOOKING SET ARM_ID = NULL WHERE BKG_ID = ?"), {bkgId});
    delete tela;
    abreTela();
    digitaNumero();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já Saiu do Terminal !")});
    EXPECT_EQ(texto(QStringLiteral("txtNBooking")), kBooking);
}

// A release shown for correction and then another unit looked up: nothing the correction filled
// reaches what the screen hands the next unit's save (its truck, driver, carrier, remarks, seals,
// reefer settings, service order and "Handling Free").
TEST_P(LiberacaoExportacaoExterna, ANewLookUpLeavesNothingOfTheReleaseShownBefore)
{
    const qint64 liberada = recebida();
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 11, DATA_OUT = ?, BKG_ID = ?, PLACA_OUT = ?, "
                           "TRANSP_ID_OUT = ?, MOTOR_OUT = 'JOSE DA SILVA', CRUN_RG_OUT = ?, OBS_OUT = 'SAIU COM AVARIA', "
                           "LACRE_PORTA = 'LT-100', LACRE_EXPORT = 'ROZ1002', LACRE_MAQUINA = 'LM-1', UMIDIDADE = '60', VENTILACAO = '25', "
                           "TEMPERATURA = '-18', CRUN_HANDLING_OUT = 'T', SOLIC_SERV_OUT = 'OS-4471', LACRE_LONA = 'LL-1', "
                           "LACRE_VENT = 'LV-1', CRUN_INTER_OUT = 77 WHERE CRUN_ID = ?"),
            {QDateTime(QDate(2025, 3, 12), QTime(10, 15)), bkgId, kPlaca, kTransp, kCpf, liberada});
    const QString outro = numeroComDigito(QStringLiteral("ROZU300000"));
    const qint64 aberta = recebida(outro);
    abreTela();
    digitaNumero();
    ASSERT_TRUE(form()->emCorrecao());
    ASSERT_EQ(form()->registroAtual().lacrePorta, QStringLiteral("LT-100"));

    prompts.limpa();
    digitaNumero(outro);
    ASSERT_FALSE(form()->emCorrecao());
    ASSERT_EQ(form()->visitaLembrada(), aberta);
    const dados::LiberacaoExportacao r = form()->registroAtual();
    const std::pair<const char*, QString> textos[] = {
        {"placa", r.placa},           {"cpf", r.cpf},
        {"motorista", r.motorista},   {"observacao", r.observacao},
        {"lacrePorta", r.lacrePorta}, {"lacreExportacao", r.lacreExportacao},
        {"lacreMaquina", r.lacreMaquina}, {"umidade", r.umidade},
        {"ventilacao", r.ventilacao}, {"temperatura", r.temperatura},
        {"solicitacao", r.solicitacao}, {"lacreLona", r.lacreLona},
        {"lacreVent", r.lacreVent},
    };
    for (const auto& [campo, valor] : textos)
        EXPECT_TRUE(valor.isEmpty()) << campo << ": " << valor.toStdString();
    EXPECT_EQ(r.transpId, 0);
    EXPECT_FALSE(r.handlingLivre);
}

// A correction shown after another unit and left untouched hands the save what is stored: the
// release moment with its seconds and texts wider than their boxes, whole (the remarks as stored,
// blanks and all), and the probe its truck asked for, not the one of the truck looked up before.
TEST_P(LiberacaoExportacaoExterna, AnUntouchedCorrectionHandsTheSaveItsStoredValuesWhole)
{
    const QString aberto = numeroComDigito(QStringLiteral("ROZU300000"));
    recebida(aberto);
    const qint64 liberada = recebida();
    const QDateTime saida(QDate(2025, 3, 12), QTime(10, 15, 37));
    const auto largo = [](const char* inicio, int largura) { return QString::fromLatin1(inicio).leftJustified(largura, QLatin1Char('W')); };
    const QString obs = QLatin1Char(' ') + largo("OBS", 399), solic = largo("OS", 30), motorista = largo("JOSE", 60);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 11, DATA_OUT = ?, BKG_ID = ?, PLACA_OUT = ?, "
                           "TRANSP_ID_OUT = ?, MOTOR_OUT = ?, OBS_OUT = ?, SOLIC_SERV_OUT = ?, CRUN_INTER_OUT = 77, "
                           "CRUN_PROBE = 'S' WHERE CRUN_ID = ?"),
            {saida, bkgId, kPlaca, kTransp, motorista, obs, solic, liberada});
    requisicao();
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_PROBE = 'N' WHERE PRECAD_ID = ?"), {preCadastroExp()});
    abreTela();
    digitaNumero(aberto);
    digitaPlaca();
    ASSERT_FALSE(form()->emCorrecao());
    ASSERT_EQ(form()->registroAtual().probe, QStringLiteral("N"));
    prompts.limpa();
    digitaNumero();
    ASSERT_TRUE(form()->emCorrecao());
    const dados::LiberacaoExportacao r = form()->registroAtual();
    EXPECT_EQ(r.saida, saida);
    EXPECT_EQ(r.probe, QStringLiteral("S"));
    EXPECT_EQ(r.observacao, obs);
    EXPECT_EQ(r.solicitacao, solic);
    EXPECT_EQ(r.motorista, motorista);
}

// A plate with two open trucks: the truck picked in the list hands its driver, CPF, carrier, probe,
// plate and booking to the screen, and the next container looked up starts without them.
TEST_P(LiberacaoExportacaoExterna, APickedTrucksBoxesGoWithTheNextLookUp)
{
    recebida();
    requisicao();
    preCadastroExp();
    // The second truck of the plate holds no appointment (one truck per appointment).
    const qint64 ag = std::exchange(agId, 0);
    preCadastroExp();
    agId = ag;
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_PROBE = 'S'"));
    const QString outro = numeroComDigito(QStringLiteral("ROZU300000"));
    recebida(outro);
    abreTela();
    digitaNumero();
    digitaPlaca();
    frmRelTruckLib* picker = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<frmRelTruckLib*>(w))
            picker = p;
    ASSERT_TRUE(picker);
    duploClique(picker->grade(), 0);
    processa();
    ASSERT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("JOSE DA SILVA"));
    ASSERT_EQ(texto(QStringLiteral("txtNBooking")), kBooking);
    ASSERT_EQ(texto(QStringLiteral("txtCodTransp")), QStringLiteral("RAP"));
    ASSERT_EQ(form()->registroAtual().probe, QStringLiteral("S"));

    prompts.limpa();
    digitaNumero(outro);
    const dados::LiberacaoExportacao r = form()->registroAtual();
    EXPECT_EQ(r.placa, QString());
    EXPECT_EQ(r.motorista, QString());
    EXPECT_EQ(r.cpf, QString());
    EXPECT_EQ(r.probe, QString());
    EXPECT_EQ(texto(QStringLiteral("txtNBooking")), QString());
    EXPECT_EQ(texto(QStringLiteral("txtCodTransp")), QString());
    // The picker's mark is the run's: a clear leaves it.
    clica(tela, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(ModoRelTruck(), QStringLiteral("S"));
}

// A plate of apostrophes only is an invalid plate, not a plate to look up.
TEST_P(LiberacaoExportacaoExterna, APlateOfApostrophesOnlyIsInvalid)
{
    const qint64 crunId = recebida();
    abreTela();
    digitaNumero();
    prompts.limpa();
    digitaPlaca(QStringLiteral("'''"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Placa Invalida !")});
    EXPECT_EQ(form()->visitaLembrada(), crunId);
}

}  // namespace

QV_NOS_DOIS_BANCOS(LiberacaoExportacaoExterna);

}  // namespace qv::test
