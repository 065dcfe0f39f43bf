// The shipment release (frmLibVzEmb) on the real screen: the main road from the container check to the
// receipt, the correction of a release, the save's checks (each refuses with nothing written), the
// booking balance, a unit another workstation released meanwhile, and what one unit's check must not
// leave to the next.

#include "TelaLiberacaoEmbarque.h"

#include "gate/recibos/Recibos.h"

#include "common/Gravacao.h"
#include "gate/FormulariosPortaria.h"
#include "gate/dados/Visitas.h"
#include "planning/dados/Bookings.h"
#include "planning/dados/Schedules.h"
#include "shell/Formularios.h"
#include "shell/frmPrincipal.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>

namespace qv::test {
namespace {

class LiberacaoEmbarque : public TesteLiberacaoEmbarque {};

TEST_P(LiberacaoEmbarque, AUnitLeavesOnItsBookingWithEverythingThatHangsOnItAndComesBackForCorrection)
{
    const Cena c = cena();
    auto* f = abre<frmLibVzEmb>();
    EXPECT_EQ(texto(QStringLiteral("txtDepot")), QStringLiteral("SSZ"));
    EXPECT_TRUE(acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->isChecked());

    digitaNumero(QStringLiteral("mscu1234566"));
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Container no Status ( Disponivel ) !"))) << prompts.textos().join('|').toStdString();
    // Filled from the visit and the ship's shipment schedule (with the schedule's booking checked).
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), kNumero);
    EXPECT_EQ(rotulo(QStringLiteral("lblTpCntr")), QStringLiteral("22G1 DRY 20"));
    EXPECT_EQ(rotulo(QStringLiteral("lblTara")), QStringLiteral("2200"));
    EXPECT_EQ(texto(QStringLiteral("txtCodArm")), QStringLiteral("MSC"));
    EXPECT_EQ(texto(QStringLiteral("txtTerminal")), QStringLiteral("BTP"));
    EXPECT_EQ(texto(QStringLiteral("txtCodNav")), QStringLiteral("MSCA"));
    EXPECT_EQ(texto(QStringLiteral("txtViagem")), kViagem);
    EXPECT_EQ(texto(QStringLiteral("txtPortoDesc")), QStringLiteral("BRSSZ"));
    EXPECT_EQ(texto(QStringLiteral("txtLacreTerm")), QStringLiteral("LT-100"));
    EXPECT_EQ(texto(QStringLiteral("txtNBooking")), kBooking);
    EXPECT_EQ(f->bookingLembrado(), bkgId);

    // The truck's pre-registration gives carrier and driver; the schedule's driver for the plate stays.
    digitaPlaca(QStringLiteral("abc1d23"));
    processa();
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), kPlaca);
    EXPECT_EQ(texto(QStringLiteral("txtCodTransp")), QStringLiteral("RAP"));
    EXPECT_EQ(texto(QStringLiteral("txtRg")), kCpf);
    EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(f->preCadastroLembrado(), c.precadId);

    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = ? AND CRUN_COMPLETED = 'T' AND ACTVY_ID_OUT = 12 "
                                   "AND CRUN_INTER_OUT = 42 AND PRECAD_ID_OUT = ? AND BKG_ID = ? AND ARM_ID_OUT = ? AND NAV_ID_OUT = ? "
                                   "AND TERM_ID_OUT = ? AND PORT_ID_DESC_OUT = ? AND TRANSP_ID_OUT = ? AND MOTO_ID_OUT = 20 "
                                   "AND PLACA_OUT = 'ABC1D23' AND MOTOR_OUT = 'JOSE DA SILVA' AND VIAGEM_OUT = '045W' "
                                   "AND LACRE_PORTA = 'LT-100' AND DATA_OUT_ATUA IS NOT NULL AND DATA_OUT IS NOT NULL "
                                   "AND CRUN_HANDLING_OUT IS NULL AND CRUN_RG_OUT IS NULL"),
                    {c.crunId, c.precadId, bkgId, kLinha, kNavio, kTerminal, kPorto, kTransp}),
              1);
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 42);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BKGCNTR WHERE BKGCNTR_QTDSAIDO = 2 AND BKGCNTR_QTDSALDO = 3")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = ? AND STATUS = 'SEB'"), {c.crunId}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO WHERE INST_ID = ? AND INST_COMPLETED = 'T'"), {c.instId}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR_EXP")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO WHERE PRECAD_ID = ? AND PRECAD_COMPLETED = 'T'"), {c.precadId}), 1);
    EXPECT_EQ(logs(), (QStringList{QStringLiteral("MSCU1234566|Embarque Vazios - Talvik|Liberacao|CLERK|Embarque Vazios"),
                                   QStringLiteral("MSCU1234566|Schedule - Talvik|Exclusao|CLERK|Embarque Vazios")}));
    // The receipt, after the commit.
    ASSERT_EQ(captura->trabalhos.size(), 1);
    const QString recibo = captura->texto(0);
    EXPECT_TRUE(recibo.contains(QStringLiteral("EMBARQUE VAZIOS"))) << recibo.toStdString();
    EXPECT_TRUE(recibo.contains(QStringLiteral("MSCU 123456-6"))) << recibo.toStdString();
    EXPECT_TRUE(recibo.contains(QStringLiteral("E.I.R. No(0000042)"))) << recibo.toStdString();
    EXPECT_TRUE(recibo.contains(QStringLiteral("ABC1D23"))) << recibo.toStdString();
    // The screen is ready for the next unit.
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
    EXPECT_EQ(texto(QStringLiteral("txtNBooking")), QString());
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), QString());
    EXPECT_EQ(focado(), QStringLiteral("txtCntr"));

    // Typed again: the release comes back for correction, with its number and its booking locked.
    prompts.limpa();
    digitaNumero();
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Container já Saiu do Terminal !")));
    EXPECT_TRUE(f->emCorrecao());
    EXPECT_EQ(rotulo(QStringLiteral("lblInter")), QStringLiteral("42"));
    EXPECT_EQ(texto(QStringLiteral("txtNBooking")), kBooking);
    EXPECT_FALSE(acha<QLineEdit>(tela, QStringLiteral("txtNBooking"))->isEnabled());
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), kPlaca);
    EXPECT_EQ(texto(QStringLiteral("txtRg")), kCpf);
    digita(tela, QStringLiteral("txtObs"), QStringLiteral("CORRIGIDO"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = ? AND CRUN_INTER_OUT = 42 AND OBS_OUT = 'CORRIGIDO'"),
                    {c.crunId}),
              1);
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 42);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BKGCNTR WHERE BKGCNTR_QTDSAIDO = 2 AND BKGCNTR_QTDSALDO = 3")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = ? AND STATUS = 'SEB'"), {c.crunId}), 2);
    EXPECT_EQ(logs().last(), QStringLiteral("MSCU1234566|Embarque Vazios - Talvik|Alteracao|CLERK|Embarque Vazios"));
    EXPECT_EQ(captura->trabalhos.size(), 2);
}

// Each check of Gravar refuses with its message and writes nothing; so do a used-up booking line, a
// booking of another line and a unit another workstation released after the screen looked it up.
TEST_P(LiberacaoEmbarque, EachRefusalOfTheSaveWritesNothing)
{
    cena();
    const auto caixaTexto = [this](const char* nome, const QString& v) { acha<QLineEdit>(tela, QString::fromLatin1(nome))->setText(v); };
    const auto semEscolha = [this](const char* nome) { acha<QComboBox>(tela, QString::fromLatin1(nome))->clear(); };
    const auto momento = [&](const QString& dia, const QString& hora) {
        caixaTexto("rozDTPSaida", dia);
        caixaTexto("rozHora", hora);
    };
    const QDateTime prazo(QDate(2025, 3, 12), QTime(10, 0));
    struct Caso {
        const char* nome;
        std::function<void()> antes;   // on the database, before the container check
        std::function<void()> mexe;    // on the ready screen
        QString mensagem;
    };
    const QString amanha = agoraServidor().addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    const Caso casos[] = {
        {"C1", {}, [&] { caixaTexto("txtCntr", {}); }, QStringLiteral("Por favor Digite o Numero do Container !")},
        {"C2", {}, [&] { caixaTexto("rozDTPSaida", QStringLiteral("31/02/2026")); }, QStringLiteral("Data invalida !")},
        {"C3", {}, [&] { caixaTexto("txtViagem", {}); }, QStringLiteral("Por favor Digite a Viagem !")},
        {"C4", {}, [&] { semEscolha("cboNavio"); }, QStringLiteral("Por favor selecione o Navio !")},
        {"C5", {}, [&] { semEscolha("cboArm"); }, QStringLiteral("Por favor selecione o Armador !")},
        {"C6", {}, [&] { semEscolha("cboTerminal"); }, QStringLiteral("Por favor selecione o Terminal !")},
        {"C7", {}, [&] { semEscolha("cboPortoDesc"); }, QStringLiteral("Por favor selecione o Porto de Descarga !")},
        {"C8", {}, [&] { semEscolha("cboDepot"); }, QStringLiteral("Por favor selecione o Deposito !")},
        {"C9", {}, [&] { semEscolha("cboTransp"); }, QStringLiteral("Por favor selecione a Transportadora !")},
        {"C10", {}, [&] { caixaTexto("txtRg", {}); }, QStringLiteral("Por favor digite o CPF do Motorista !")},
        {"C11", {}, [&] { caixaTexto("txtRg", QStringLiteral("12345678900")); }, QStringLiteral("Numero do CPF invalido !")},
        {"C12", {}, [&] { caixaTexto("txtMotorista", {}); }, QStringLiteral("Por favor digite o Nome do Motorista !")},
        {"C13", {}, [&] { caixaTexto("txtPlaca", {}); }, QStringLiteral("Por favor digite a Placa do Veículo !")},
        {"C14", {}, [&] { caixaTexto("txtPlaca", QStringLiteral("ABC-1234")); }, QStringLiteral("Placa Invalida !")},
        {"C15", {}, [&] { caixaTexto("txtLacreTerm", {}); }, QStringLiteral("Por favor digite o Lacre do Terminal !")},
        {"C16", {}, [&] { caixaTexto("rozDTPSaida", amanha); }, QStringLiteral("Data/Hora da Liberação e maior que a Data/Hora corrente !")},
        {"C17", [&] { executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DT_VISTORIA = ?"), {prazo}); },
         [&] { momento(QStringLiteral("12/03/2025"), QStringLiteral("10:00")); },
         QStringLiteral("Data/Hora da Liberação e menor ou igual que a Data/Hora da Vistoria !")},
        {"C18", [&] { executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DATAOK = ?"), {prazo}); },
         [&] { momento(QStringLiteral("12/03/2025"), QStringLiteral("10:00")); },
         QStringLiteral("Data/Hora da Liberação e menor ou igual que a Data/Hora da Vistoria OK !")},
        {"C19", [&] { executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_OFIC_EST_OUT = ?"), {prazo}); },
         [&] { momento(QStringLiteral("12/03/2025"), QStringLiteral("10:00")); },
         QStringLiteral("Data/Hora da Liberação e menor ou igual que a Data/Hora do Reparado !")},
        {"C20", {}, [&] { momento(QStringLiteral("11/03/2025"), QStringLiteral("06:59")); },
         QStringLiteral("Data/Hora da Liberação e menor que a Data/Hora do Pre-Cadastro !")},
        {"saldo usado", {}, [&] { executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 5, BKGCNTR_QTDSALDO = 0")); },
         dados::kSaldoBooking(kBooking)},
        {"saldo nulo", {}, [&] { executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSALDO = NULL")); }, dados::kSaldoBooking(kBooking)},
        {"booking de outro armador",
         [&] { booking(QStringLiteral("MAEBK1"), kLinhaOutra); },
         [&] { preenche(QStringLiteral("txtNBooking"), QStringLiteral("MAEBK1"), QStringLiteral("txtCodTransp")); },
         QStringLiteral("Booking pertence ao Cliente MAERSK LINE !")},
        {"liberada em outra estação", {},
         [&] { executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 12, CRUN_INTER_OUT = 7")); },
         dados::kVisitaNaoEstaMaisAberta},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'F', ACTVY_ID_OUT = NULL, CRUN_INTER_OUT = NULL, CRUN_DT_VISTORIA = NULL, "
                               "CRUN_DATAOK = NULL, CRUN_OFIC_EST_OUT = NULL"));
        executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 1, BKGCNTR_QTDSALDO = 4"));
        if (caso.antes)
            caso.antes();
        delete tela;
        tela = nullptr;
        abre<frmLibVzEmb>();
        pronta();
        fechaAvulsas();
        ASSERT_EQ(texto(QStringLiteral("txtRg")), kCpf);
        prompts.limpa();
        caso.mexe();
        processa();
        const QString antes = retrato();
        clica(tela, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_TRUE(prompts.textos().contains(caso.mensagem)) << prompts.textos().join('|').toStdString();
        EXPECT_EQ(retrato(), antes);
        EXPECT_TRUE(captura->trabalhos.isEmpty());
    }
}

// A line left at 0 by this release: told after the commit, and the release completes.
TEST_P(LiberacaoEmbarque, TheLastUnitOfTheBookingLineIsToldAfterTheSave)
{
    const Cena c = cena();
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTD = 2, BKGCNTR_QTDSAIDO = 1, BKGCNTR_QTDSALDO = 1"));
    abre<frmLibVzEmb>();
    pronta();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{dados::kSaldoBooking(kBooking)});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BKGCNTR WHERE BKGCNTR_QTDSAIDO = 2 AND BKGCNTR_QTDSALDO = 0")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = ? AND CRUN_COMPLETED = 'T'"), {c.crunId}), 1);
    EXPECT_EQ(captura->trabalhos.size(), 1);
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
}

// A receipt the printer refuses after the commit: told as every gate document's failure (which document,
// why, and that the release is stored); the release stays as saved and the screen goes on to the next
// unit. The tracking's reprint of it tells the failure without the words on a save.
TEST_P(LiberacaoEmbarque, AReceiptThatCouldNotPrintIsToldAndTheReleaseStays)
{
    const Cena c = cena();
    abre<frmLibVzEmb>();
    pronta();
    captura->falha = QStringLiteral("Impressora desligada");
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{textoImpressaoNaoFeita(kDocumentoIntercambio, QStringLiteral("Impressora desligada"),
                                                                   MomentoImpressao::AposGravar)});
    EXPECT_TRUE(prompts.textos().value(0).contains(QStringLiteral("recibo de intercâmbio")));
    EXPECT_TRUE(prompts.textos().value(0).contains(QStringLiteral("os dados estão gravados")));
    EXPECT_EQ(prompts.mensagens().value(0).icone, Icone::Erro);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = ? AND CRUN_COMPLETED = 'T'"), {c.crunId}), 1);
    EXPECT_TRUE(captura->trabalhos.isEmpty());
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());

    prompts.limpa();
    EXPECT_FALSE(ImprimeEIRSaida(int(c.crunId)));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Não foi possível imprimir o recibo de intercâmbio (E.I.R.): Impressora desligada")});
}

// What the container check refuses, and a release closed without its own line loading for correction.
TEST_P(LiberacaoEmbarque, TheContainerCheckRefusesWhatMayNotLeaveHere)
{
    abre<frmLibVzEmb>();
    // Not in the depot at all.
    digitaNumero();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não Cadastrado !")});
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());

    // A wrong check digit stops the check.
    prompts.limpa();
    digitaNumero(QStringLiteral("MSCU1234565"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Digito errado !")});

    // Left by another gate-out.
    const qint64 crunId = recebida();
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 11 WHERE CRUN_ID = ?"), {crunId});
    prompts.limpa();
    digitaNumero();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Conteiner saiu pôr (LIBERACAO EXPORTACAO)!")});
    EXPECT_FALSE(acha<QPushButton>(tela, QStringLiteral("cmdGravar"))->isEnabled());

    // Reserved for a booking (not on the schedule): told and the screen cleared.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'F', ACTVY_ID_OUT = NULL WHERE CRUN_ID = ?"), {crunId});
    executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?)"), {crunId, bkgId});
    prompts.limpa();
    digitaNumero();
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Container reservado para o Booking ( MSCBK001 )")))
        << prompts.textos().join('|').toStdString();
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
    EXPECT_TRUE(acha<QPushButton>(tela, QStringLiteral("cmdGravar"))->isEnabled());

    // A release closed without a line of its own comes back for correction on the gate-in line, and saves.
    executa(QStringLiteral("DELETE FROM CNTR_RESBKG"));
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 12, ARM_ID_OUT = NULL, CRUN_INTER_OUT = 9, "
                           "NAV_ID_OUT = ?, VIAGEM_OUT = '045W', TERM_ID_OUT = ?, PORT_ID_DESC_OUT = ?, TRANSP_ID_OUT = ?, "
                           "PLACA_OUT = 'ABC1D23', MOTO_ID_OUT = 20, MOTOR_OUT = 'JOSE DA SILVA', LACRE_PORTA = 'L9', DATA_OUT = ? "
                           "WHERE CRUN_ID = ?"),
            {kNavio, kTerminal, kPorto, kTransp, QDateTime(QDate(2025, 3, 12), QTime(9, 0)), crunId});
    prompts.limpa();
    digitaNumero();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já Saiu do Terminal !")});
    EXPECT_EQ(texto(QStringLiteral("rozDTPSaida")), QStringLiteral("12/03/2025"));
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já Saiu do Terminal !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = ? AND ARM_ID_OUT = ? AND CRUN_INTER_OUT = 9"),
                    {crunId, kLinha}),
              1);
}

// A unit on the shipment schedule whose booking the booking check refuses (the screen cleared): the
// look-up still goes on for the visit it found, on both screens: a survey later than the release is
// told; the shipment release then puts the visit's plate through the plate check and shows its door
// seal, the express release has nothing after the survey moments.
TEST_P(LiberacaoEmbarque, ALookUpGoesOnAfterTheBookingCheckClearedTheScreen)
{
    executa(QStringLiteral("UPDATE BOOKING SET BKG_TIPO = 1 WHERE BKG_ID = ?"), {bkgId});
    const QString recusa = QStringLiteral("Tipo do Booking não esta para Embarque de Vazios !");
    const QString vistoria = QStringLiteral("Data/Hora da Liberação e menor que a Data/Hora Vistoria !");
    const QString semNumero = QStringLiteral("Favor digitar o numero do Container !");
    const struct {
        const char* caso;
        bool express;
        const char* visita;   // the visit's columns set before the look-up
        int vistoria;         // its survey, in seconds from now
        QString ultima;       // the look-up's last message
        QString lacre;        // the door seal box after it
    } casos[] = {
        {"vistoria depois", false, "CRUN_DT_VISTORIA = ?", 600, vistoria, QString()},
        {"vistoria depois, express", true, "CRUN_DT_VISTORIA = ?", 600, vistoria, QString()},
        {"placa e lacre", false, "PLACA_OUT = 'ABC1D23', LACRE_PORTA = 'LP-7', CRUN_DT_VISTORIA = ?", -3600, semNumero, QStringLiteral("LP-7")},
        {"placa e lacre, express", true, "PLACA_OUT = 'ABC1D23', LACRE_PORTA = 'LP-7', CRUN_DT_VISTORIA = ?", -3600, recusa, QString()},
    };
    int serie = 10;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString numero = numeroComDigito(QStringLiteral("MSCU7001") + QString::number(serie++));
        const qint64 crun = recebida(numero);
        naEscala(crun);
        executa(QStringLiteral("UPDATE CNTR_RUN SET ") + QString::fromLatin1(c.visita) + QStringLiteral(" WHERE CRUN_ID = ?"),
                {agoraServidor().addSecs(c.vistoria), crun});
        delete tela;
        tela = nullptr;
        if (c.express)
            abre<frmLibVzEmbExpress>();
        else
            abre<frmLibVzEmb>();
        prompts.limpa();
        digitaNumero(numero);
        processa();
        const QStringList textos = prompts.textos();
        EXPECT_TRUE(textos.contains(recusa)) << textos.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(textos.value(textos.size() - 1), c.ultima) << textos.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
        EXPECT_EQ(texto(QStringLiteral("txtLacreTerm")), c.lacre);
        fechaAvulsas();
    }
}

// Every check starts afresh: a unit does not inherit the booking freedom of the unit looked up before
// it, and a pre-registration stays with the plate it came with.
TEST_P(LiberacaoEmbarque, NothingOfTheUnitOrTruckBeforeIsTakenForTheNext)
{
    cena();
    executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO, ARM_LIB_BOOKING) VALUES "
                           "(7, 'LIV', 'LINHA LIVRE', 'A', 'T', 1)"));
    const QString livre = numeroComDigito(QStringLiteral("LIVU765432"));
    const qint64 crunLivre = recebida(livre);
    executa(QStringLiteral("UPDATE CNTR_RUN SET ARM_ID = 7, ARM_ID_OUT = 7 WHERE CRUN_ID = ?"), {crunLivre});
    booking(QStringLiteral("MAEBK1"), kLinhaOutra);

    auto* f = abre<frmLibVzEmb>();
    digitaNumero(livre);
    preenche(QStringLiteral("txtNBooking"), QStringLiteral("MAEBK1"), QStringLiteral("txtCodTransp"));
    EXPECT_EQ(f->bookingLembrado(), valor(QStringLiteral("SELECT BKG_ID FROM BOOKING WHERE BKG_NUMERO = 'MAEBK1'")).toLongLong());

    // The next unit's line takes no booking of another line.
    prompts.limpa();
    digitaNumero();
    preenche(QStringLiteral("txtNBooking"), QStringLiteral("MAEBK1"), QStringLiteral("txtCodTransp"));
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Booking pertence ao Cliente MAERSK LINE !")));
    EXPECT_EQ(f->visitaLembrada(), 0);

    // The truck's pre-registration is forgotten when another plate is typed.
    fechaAvulsas();
    digitaNumero();
    digitaPlaca();
    EXPECT_GT(f->preCadastroLembrado(), 0);
    digita(tela, QStringLiteral("txtPlaca"), QStringLiteral("XYZ9A87"));
    EXPECT_EQ(f->preCadastroLembrado(), 0);

    // A truck whose pre-registration holds a blank CPF, after another truck's driver: the box is emptied,
    // so the schedule's driver step does not run on the driver before.
    // (The ship's schedule lists a driver for that truck too.)
    preCadastroEmb(QStringLiteral("XYZ9A88"));
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_RG = '' WHERE PRECAD_PLACA = 'XYZ9A88'"));
    executa(QStringLiteral("INSERT INTO SCHEDULE_EXP_MOTO (NAVIO_VIAGEM_ID, SCHE_EXP_ID, MOTO_CPF, PLACA, TRANSP_CNPJ) "
                           "SELECT NAVIO_VIAGEM_ID, ?, ?, 'XYZ9A88', '98.765.432/0001-10' FROM SCHEDULE_NAVIO_VIAGEM"),
            {escala, kCpf});
    digitaNumero();
    digitaPlaca();
    ASSERT_EQ(texto(QStringLiteral("txtRg")), kCpf);
    digitaPlaca(QStringLiteral("XYZ9A88"));
    EXPECT_EQ(texto(QStringLiteral("txtRg")), QString());
}

// "Fixar os dados" keeps the booking for the next unit: before that unit's save the kept booking is
// checked against it as the booking check does (its line, the booking's kind, the booking's reserved
// list). A unit it suits moves the booking line; one it does not is refused in the check's words, the
// line untouched and the visit left open.
TEST_P(LiberacaoEmbarque, AKeptBookingIsCheckedAgainstEachNextUnitBeforeItsSave)
{
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTD = 20, BKGCNTR_QTDSAIDO = 1, BKGCNTR_QTDSALDO = 19 WHERE BKGCNTR_ID = ?"),
            {bkgcntrId});
    const auto linha = [this] {
        auto q = db().exec(QStringLiteral("SELECT BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKGCNTR_ID = ?"), {bkgcntrId});
        return q.next() ? q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() : QString();
    };
    const auto aberta = [this](qint64 crunId) {
        return valor(QStringLiteral("SELECT CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toString();
    };
    abre<frmLibVzEmb>();
    acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->setChecked(true);
    struct Caso {
        const char* nome;
        std::function<void(qint64 crunId)> depoisDaPrimeira;   // on the next unit's visit
        QString mensagem;                                      // empty: it leaves
    };
    const Caso casos[] = {
        {"its line", [](qint64) {}, {}},
        {"another line",
         [this](qint64 crunId) {
             executa(QStringLiteral("UPDATE CNTR_RUN SET ARM_ID = ?, ARM_ID_OUT = ? WHERE CRUN_ID = ?"), {kLinhaOutra, kLinhaOutra, crunId});
         },
         QStringLiteral("Booking pertence ao Cliente MEDITERRANEAN SHIPPING COMPANY !")},
        {"another kind", [this](qint64) { executa(QStringLiteral("UPDATE BOOKING SET BKG_TIPO = 1 WHERE BKG_ID = ?"), {bkgId}); },
         QStringLiteral("Tipo do Booking não esta para Embarque de Vazios !")},
        {"segregated",
         [this](qint64) {
             const qint64 outra = recebida(numeroComDigito(QStringLiteral("MSCU700099")));
             executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?)"), {outra, bkgId});
         },
         QStringLiteral("Container não consta na relação do booking segregado !")},
    };
    int serie = 40;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The first unit comes off the schedule on its truck's pre-registration, which gives the booking.
        const QString primeira = numeroComDigito(QStringLiteral("MSCU7000") + QString::number(serie++));
        const qint64 crunPrimeira = recebida(primeira);
        naEscala(crunPrimeira);
        preCadastroEmb();
        digitaNumero(primeira);
        digitaPlaca();
        processa();
        fechaAvulsas();
        mostra(tela);
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        processa();
        ASSERT_EQ(prompts.textos(), QStringList());
        ASSERT_EQ(aberta(crunPrimeira), QStringLiteral("T"));
        const QString antes = linha();
        EXPECT_EQ(texto(QStringLiteral("txtNBooking")), kBooking);

        // The next unit, off no schedule, its truck the ship's schedule expects: the booking is the kept one.
        const QString seguinte = numeroComDigito(QStringLiteral("MSCU7000") + QString::number(serie++));
        const qint64 crunSeguinte = recebida(seguinte);
        caso.depoisDaPrimeira(crunSeguinte);
        digitaNumero(seguinte);
        // From the plate straight to the seal: the booking box is not passed through.
        preenche(QStringLiteral("txtPlaca"), kPlaca, QStringLiteral("txtLacreTerm"));
        preenche(QStringLiteral("txtLacreTerm"), QStringLiteral("LT-200"), QStringLiteral("txtLacreMaqui"));
        processa();
        fechaAvulsas();
        mostra(tela);
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        processa();
        if (caso.mensagem.isEmpty()) {
            EXPECT_EQ(prompts.textos(), QStringList());
            EXPECT_EQ(aberta(crunSeguinte), QStringLiteral("T"));
            EXPECT_EQ(valor(QStringLiteral("SELECT BKG_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunSeguinte}).toLongLong(), bkgId);
            EXPECT_EQ(linha(), QStringLiteral("%1|%2").arg(antes.section('|', 0, 0).toInt() + 1).arg(antes.section('|', 1, 1).toInt() - 1));
        } else {
            EXPECT_EQ(prompts.textos(), QStringList{caso.mensagem});
            EXPECT_EQ(aberta(crunSeguinte), QStringLiteral("F"));
            EXPECT_EQ(linha(), antes);
        }
        executa(QStringLiteral("UPDATE BOOKING SET BKG_TIPO = 2 WHERE BKG_ID = ?"), {bkgId});
        fechaAvulsas();
        mostra(tela);
        clica(tela, QStringLiteral("cmdLimpar"));
    }
}

// The shipment schedule and the shipment release are linked into one program, each with its own
// routine in the log: the schedule's save, change and removal write "Schedule Embarque - Talvik"; the
// release's removal of its unit from the schedule "Schedule - Talvik" (the main road above).
TEST_P(LiberacaoEmbarque, TheShipmentScheduleLogsItsOwnRoutine)
{
    naEscala(recebida());
    dados::ScheduleEmbarque s;
    s.navId = kNavio;
    s.viagem = kViagem;
    s.termId = kTerminal;
    s.armId = kLinha;
    s.portId = kPorto;
    s.bkgId = bkgId;
    db().transaction([&] {
        s.id = dados::gravaScheduleEmbarque(db(), s, QStringLiteral("MSCA"), QStringLiteral("CLERK")).id;
        dados::gravaScheduleEmbarque(db(), s, QStringLiteral("MSCA"), QStringLiteral("CLERK"));
        dados::excluiScheduleEmbarque(db(), escala, QStringLiteral("CLERK"));
    });
    EXPECT_EQ(logs(), (QStringList{QStringLiteral("MSCA|Schedule Embarque - Talvik|Inclusao|CLERK|Schedule"),
                                   QStringLiteral("MSCA|Schedule Embarque - Talvik|Alteracao|CLERK|Schedule"),
                                   QStringLiteral("MSCU1234566|Schedule Embarque - Talvik|Exclusao|CLERK|Schedule")}));
}

// A plate with several open pre-registrations opens the picker; the row picked is handed over as
// written boxes, without this screen's checks (a refused row included): its id, booking and codes.
// The first row alone is tested before the picker opens.
TEST_P(LiberacaoEmbarque, TheTruckPickedIsHandedOverWithoutTheScreensChecks)
{
    const Cena c = cena();
    const qint64 recusado = preCadastroEmb(kPlaca, kTipoDry, QStringLiteral("T"));
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_DATA = ? WHERE PRECAD_ID = ?"), {QDateTime(QDate(2025, 3, 11), QTime(8, 0)), recusado});
    auto* f = abre<frmLibVzEmb>();
    digitaNumero();
    fechaAvulsas();
    prompts.limpa();
    digitaPlaca();
    processa();
    auto* picker = qobject_cast<frmRelTruckLibTransf*>(avulsa("qv::frmRelTruckLibTransf"));
    ASSERT_TRUE(picker);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_FALSE(f->isEnabled());
    duploClique(picker->grade(), 1);
    processa();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), kPlaca);
    EXPECT_EQ(f->preCadastroLembrado(), recusado);
    EXPECT_EQ(f->bookingLembrado(), bkgId);
    EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("JOSE DA SILVA"));
    EXPECT_FALSE(texto(QStringLiteral("txtNBooking")).isEmpty());

    // The first row is held to the refusal test: refused, the plate is emptied and no picker opens.
    fechaAvulsas();
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_RECUSA = 'T' WHERE PRECAD_ID = ?"), {c.precadId});
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_RECUSA = 'F' WHERE PRECAD_ID = ?"), {recusado});
    prompts.limpa();
    digitaPlaca();
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Veículo com Recusa !")});
    EXPECT_FALSE(avulsa("qv::frmRelTruckLibTransf"));
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), QString());
    EXPECT_EQ(f->preCadastroLembrado(), 0);
}

// On both shipment screens F4 pastes whatever shift keys are held, Enter in the remark puts its line
// break in and moves on to Gravar, and the depot list is a tab stop whose entry no key changes.
TEST_P(LiberacaoEmbarque, TheKeysOfTheShipmentScreens)
{
    cena();
    for (const bool express : {false, true}) {
        SCOPED_TRACE(express ? "express" : "embarque");
        delete tela;
        tela = nullptr;
        if (express)
            abre<frmLibVzEmbExpress>();
        else
            abre<frmLibVzEmb>();
        QApplication::clipboard()->setText(QStringLiteral("MSCU1234566"));
        tecla(tela, QStringLiteral("txtDoc"), Qt::Key_F4, Qt::ShiftModifier);
        EXPECT_EQ(texto(QStringLiteral("txtCntr")), QStringLiteral("MSCU1234566"));

        auto* obs = acha<QPlainTextEdit>(tela, QStringLiteral("txtObs"));
        obs->setPlainText(QStringLiteral("A"));
        obs->moveCursor(QTextCursor::End);
        tecla(tela, QStringLiteral("txtObs"), Qt::Key_Return);
        processa();
        EXPECT_EQ(obs->toPlainText(), QStringLiteral("A\n"));
        EXPECT_EQ(focado(), QStringLiteral("cmdGravar"));

        auto* depot = acha<QComboBox>(tela, QStringLiteral("cboDepot"));
        EXPECT_TRUE(depot->isEnabled());
        EXPECT_NE(depot->focusPolicy() & Qt::TabFocus, 0);
        const int antes = depot->currentIndex();
        tecla(tela, QStringLiteral("cboDepot"), Qt::Key_Down);
        tecla(tela, QStringLiteral("cboDepot"), Qt::Key_Up);
        EXPECT_EQ(depot->currentIndex(), antes);
    }
}

// A plate without an open pre-registration: the shipment release takes the truck the ship's schedule
// lists for it (carrier, service request, driver) or refuses it; the express release lets it pass.
TEST_P(LiberacaoEmbarque, APlateWithoutPreRegistrationIsTakenFromTheScheduleOrRefused)
{
    cena();
    executa(QStringLiteral("UPDATE SCHEDULE_EXP_MOTO SET PLACA = 'XYZ9A87'"));
    struct Caso {
        bool express;
        const char* placa;
        QStringList mensagens;
        bool limpa;
        const char* transportadora;
    };
    const Caso casos[] = {
        {false, "QWE1R23", {QStringLiteral("Placa não cadastrada no Pré-Cadastro !")}, true, ""},
        {false, "XYZ9A87", {}, false, "RAP"},
        {true, "QWE1R23", {}, false, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.placa);
        delete tela;
        tela = nullptr;
        frmLibVzEmb* f = caso.express ? abre<frmLibVzEmbExpress>() : abre<frmLibVzEmb>();
        digitaNumero();
        fechaAvulsas();
        prompts.limpa();
        digitaPlaca(QString::fromLatin1(caso.placa));
        processa();
        EXPECT_EQ(prompts.textos(), caso.mensagens);
        EXPECT_EQ(texto(QStringLiteral("txtCntr")).isEmpty(), caso.limpa);
        EXPECT_EQ(texto(QStringLiteral("txtCodTransp")), QString::fromLatin1(caso.transportadora));
        EXPECT_EQ(f->preCadastroLembrado(), 0);
        if (QString::fromLatin1(caso.transportadora) == QLatin1String("RAP")) {
            EXPECT_EQ(texto(QStringLiteral("txtDoc")), QStringLiteral("SS-9"));
            EXPECT_EQ(texto(QStringLiteral("txtRg")), kCpf);
            EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("JOSE DA SILVA"));
        }
    }
}

// On both shipment screens: a release loaded for correction shows what the next unit's release must not
// take (its service request, "Handling Free", machinery seal, remark); that unit's look-up empties it,
// so its save stores its own values. Loaded again and saved untouched, the release comes back as stored:
// its moment's seconds, a remark wider than the box.
TEST_P(LiberacaoEmbarque, ACorrectionComesBackWholeAndLeavesNothingToTheNextUnit)
{
    const QString obs = QStringLiteral("OBS").leftJustified(400, QLatin1Char('W'));
    const QDateTime saida(QDate(2025, 3, 12), QTime(9, 0, 37));
    struct Caso {
        const char* nome;
        std::function<QWidget*()> abre;
    };
    const Caso casos[] = {
        {"frmLibVzEmb", [this] { return abre<frmLibVzEmb>(); }},
        {"frmLibVzEmbExpress", [this] { return abre<frmLibVzEmbExpress>(); }},
    };
    int serie = 50;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString liberada = numeroComDigito(QStringLiteral("MSCU7000") + QString::number(serie++));
        const qint64 crunLiberada = recebida(liberada);
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 12, CRUN_INTER_OUT = ?, NAV_ID_OUT = ?, "
                               "VIAGEM_OUT = '045W', TERM_ID_OUT = ?, PORT_ID_DESC_OUT = ?, TRANSP_ID_OUT = ?, PLACA_OUT = 'XYZ9A88', "
                               "MOTO_ID_OUT = 20, MOTOR_OUT = 'JOSE DA SILVA', LACRE_PORTA = 'L9', LACRE_MAQUINA = 'LM-7', "
                               "SOLIC_SERV_OUT = 'SS-77', CRUN_HANDLING_OUT = 'T', OBS_OUT = ?, DATA_OUT = ? WHERE CRUN_ID = ?"),
                {900 + serie, kNavio, kTerminal, kPorto, kTransp, obs, saida, crunLiberada});
        const QString seguinte = numeroComDigito(QStringLiteral("MSCU7000") + QString::number(serie++));
        const qint64 crunSeguinte = recebida(seguinte);
        naEscala(crunSeguinte);
        preCadastroEmb();
        caso.abre();

        digitaNumero(liberada);
        ASSERT_EQ(texto(QStringLiteral("txtDoc")), QStringLiteral("SS-77"));
        ASSERT_EQ(acha<QPlainTextEdit>(tela, QStringLiteral("txtObs"))->toPlainText(), obs);
        digitaNumero(seguinte);
        digita(tela, QStringLiteral("txtPlaca"), kPlaca);
        foca(tela, QStringLiteral("txtNBooking"));
        processa();
        fechaAvulsas();
        mostra(tela);
        prompts.limpa();
        acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->setChecked(false);
        clica(tela, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = ? AND CRUN_COMPLETED = 'T' "
                                       "AND SOLIC_SERV_OUT IS NULL AND CRUN_HANDLING_OUT IS NULL AND COALESCE(LACRE_MAQUINA, '') = '' "
                                       "AND COALESCE(OBS_OUT, '') = '' AND LACRE_PORTA = 'LT-100'"),
                        {crunSeguinte}),
                  1);

        digitaNumero(liberada);
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = ? AND OBS_OUT = ? AND DATA_OUT = ? "
                                       "AND SOLIC_SERV_OUT = 'SS-77' AND CRUN_HANDLING_OUT = 'T' AND LACRE_MAQUINA = 'LM-7'"),
                        {crunLiberada, obs, saida}),
                  1);
        fechaAvulsas();
        delete tela;
        tela = nullptr;
    }
}

// Both release screens open from the main menu for a master user.
TEST_P(LiberacaoEmbarque, BothScreensOpenFromTheMainMenu)
{
    registraFormulariosPortaria();
    sessao().AcessoId = -1;
    sessao().UsuarioMaster = true;
    auto* p = new frmPrincipal;
    p->resize(1200, 800);
    mostra(p);
    for (const auto& [item, forma] : {std::pair{"mnuLibEmbVaz", "frmLibVzEmb"}, std::pair{"mnuLibEmbExpress", "frmLibVzEmbExpress"}}) {
        ASSERT_TRUE(p->acaoMenu(QString::fromLatin1(item))->isEnabled()) << item;
        p->escolhe(QString::fromLatin1(item));
        processa();
        QMdiSubWindow* janela = p->areaMdi()->activeSubWindow();
        ASSERT_TRUE(janela) << item;
        EXPECT_EQ(janela->widget()->objectName(), QString::fromLatin1(forma));
        EXPECT_EQ(acha<QLineEdit>(janela->widget(), QStringLiteral("txtDepot"))->text(), QStringLiteral("SSZ"));
    }
    EXPECT_EQ(p->areaMdi()->subWindowList().size(), 2);
    EXPECT_EQ(prompts.textos(), QStringList());
    delete p;
    processa();
}

}  // namespace

QV_NOS_DOIS_BANCOS(LiberacaoEmbarque);

}  // namespace qv::test
