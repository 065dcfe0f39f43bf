// The gate-in screen's shape on its two forms (frmRecDescVazios, frmRecTransVz), on both engines: the
// plate and CPF checks on the way to Sair beside the return gate-ins', the driver's CPF check and the blocked-driver notice, the plate and schedule driver, the type rule for
// short numbers, the date and time checks, the code boxes, the clearing with and without "Fixar os
// dados", and the server's clock at load.
#include "TelaPortaria.h"

#include "gate/dados/Visitas.h"
#include "gate/frmRecDescImpNew.h"
#include "gate/frmRecDescVazios.h"
#include "gate/frmRecTransVz.h"
#include "gate/frmRecVzExp.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace qv;
using namespace qv::test;

namespace {

class TelaEntrada : public TestePortaria {
protected:
    void TearDown() override
    {
        if (!IsSkipped()) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("qv::reg::frmBloqueioPlaca") || w->inherits("qv::plan::frmMostraInstru"))
                    delete w;
            processa();
        }
        TestePortaria::TearDown();
    }
    QWidget* avisoDeBloqueio()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("qv::reg::frmBloqueioPlaca") && w->isVisible())
                return w;
        return nullptr;
    }
    bool gravarAtivo() { return acha<QPushButton>(tela, QStringLiteral("cmdGravar"))->isEnabled(); }
    QComboBox* combo(const QString& nome) { return acha<QComboBox>(tela, nome); }
};

// The driver check of each form: the CPF cleaned, the order of its two tests, a driver found, one not
// registered, and a blocked one (notice shown, Gravar disabled, CPF emptied, no further message).
TEST_P(TelaEntrada, TheDriverCheckOfBothForms)
{
    const qint64 bloqueado = insere(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_CPF, MOTO_NOME) VALUES ('52998224725', 'PEDRO BLOQUEADO') "
                                                   "RETURNING MOTO_ID"));
    executa(QStringLiteral("INSERT INTO MOTOR_OCOR (MOTO_ID, OCMOT_DATA, OCMOT_STATUS, OCMOT_TEXTO) VALUES (?, ?, 'B', 'AVARIOU O PORTAO')"),
            {bloqueado, QDateTime(QDate(2025, 3, 5), QTime(8, 30))});
    for (const bool descarga : {true, false}) {
        SCOPED_TRACE(descarga ? "descarga" : "transferencia");
        reabre(descarga);

        // No carrier chosen, a wrong CPF: the discharge asks for the carrier first, the transfer for the CPF.
        prompts.limpa();
        preenche(QStringLiteral("txtRg"), QStringLiteral("123.456.789-00"), QStringLiteral("txtMotorista"));
        EXPECT_EQ(prompts.textos(), QStringList{descarga ? QStringLiteral("Por favor selecione a Transportadora !")
                                                         : QStringLiteral("Numero do CPF invalido !")});
        EXPECT_EQ(texto(QStringLiteral("txtRg")), descarga ? QStringLiteral("12345678900") : QString());
        EXPECT_EQ(focado(), descarga ? QStringLiteral("txtCodTransp") : QStringLiteral("txtRg"));

        preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtPlaca"));
        prompts.limpa();
        preenche(QStringLiteral("txtRg"), QStringLiteral("123.456.789-09"), QStringLiteral("txtMotorista"));
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(texto(QStringLiteral("txtRg")), kCpf);
        EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("JOSE DA SILVA"));

        prompts.limpa();
        digita(tela, QStringLiteral("txtMotorista"), QStringLiteral("NOME DIGITADO"));
        preenche(QStringLiteral("txtRg"), kCpfNovo, QStringLiteral("txtMotorista"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("CPF Não Cadastrado !")});
        EXPECT_EQ(texto(QStringLiteral("txtRg")), kCpfNovo);
        EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("NOME DIGITADO"));

        prompts.limpa();
        preenche(QStringLiteral("txtRg"), QStringLiteral("52998224725"), QStringLiteral("txtMotorista"));
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_TRUE(avisoDeBloqueio());
        EXPECT_FALSE(gravarAtivo());
        EXPECT_EQ(texto(QStringLiteral("txtRg")), QString());
        // A blank CPF runs no check and leaves Gravar as it is; a free driver enables it again.
        mostra(tela);
        foca(tela, QStringLiteral("txtRg"));
        foca(tela, QStringLiteral("txtMotorista"));
        EXPECT_FALSE(gravarAtivo());
        preenche(QStringLiteral("txtRg"), kCpf, QStringLiteral("txtMotorista"));
        EXPECT_TRUE(gravarAtivo());
    }
}

// Leaving the plate or the CPF box for Sair: the discharge and the road-transfer gate-ins check them
// as for any other control, the import and export returns check nothing.
TEST_P(TelaEntrada, ThePlateAndCpfChecksOnTheWayToSairFollowEachScreen)
{
    enum Tela { Descarga, Transferencia, Importacao, Exportacao };
    const struct {
        Tela tela;
        const char* caixa;
        const char* valor;
        QStringList mensagens;
    } casos[] = {
        {Descarga, "txtPlaca", "XYZ", {QStringLiteral("Placa Invalida !")}},
        {Descarga, "txtRg", "123", {QStringLiteral("Por favor selecione a Transportadora !")}},
        {Transferencia, "txtPlaca", "XYZ", {QStringLiteral("Placa Invalida !")}},
        {Transferencia, "txtRg", "123", {QStringLiteral("Numero do CPF invalido !")}},
        {Importacao, "txtPlaca", "XYZ", {}},
        {Importacao, "txtRg", "123", {}},
        {Exportacao, "txtPlaca", "XYZ", {}},
        {Exportacao, "txtRg", "123", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tela) + " " + c.caixa);
        delete tela;
        tela = nullptr;
        switch (c.tela) {
        case Descarga: abre<frmRecDescVazios>(); break;
        case Transferencia: abre<frmRecTransVz>(); break;
        case Importacao: abre<frmRecDescImpNew>(); break;
        case Exportacao: abre<frmRecVzExp>(); break;
        }
        prompts.limpa();
        preenche(QString::fromLatin1(c.caixa), QString::fromLatin1(c.valor), QStringLiteral("cmdSair"));
        EXPECT_EQ(prompts.textos(), c.mensagens);
        if (c.mensagens.isEmpty())
            EXPECT_EQ(texto(QString::fromLatin1(c.caixa)), QString::fromLatin1(c.valor));
    }
}

// A number of 10 characters or fewer goes only with the form's genset types; 11 characters with any.
TEST_P(TelaEntrada, TheTypeRuleForShortNumbers)
{
    executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES ('GEN', 'GERADOR ANTIGO', "
                           "'GEN ANTIGO', 20, 'G')"));
    const struct {
        bool descarga;
        QString numero, tipo;
        bool recusa;
    } casos[] = {
        {true, QStringLiteral("GENU123456"), QStringLiteral("GEN"), true},
        {true, QStringLiteral("GENU123456"), QStringLiteral("GENS"), false},
        {true, QString(), QStringLiteral("22G1"), true},
        {true, QStringLiteral("MSCU1234566"), QStringLiteral("22G1"), false},
        {false, QStringLiteral("GENU123456"), QStringLiteral("GEN"), false},
        {false, QStringLiteral("GENU123456"), QStringLiteral("22G1"), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.numero + " " + c.tipo + (c.descarga ? " descarga" : " transferencia")).toStdString());
        reabre(c.descarga);
        acha<QLineEdit>(tela, QStringLiteral("txtCntr"))->setText(c.numero);
        prompts.limpa();
        preenche(QStringLiteral("txtTpCntr"), c.tipo, QStringLiteral("txtTara"));
        EXPECT_EQ(prompts.textos(), c.recusa ? QStringList{QStringLiteral("Numero do Container errado !")} : QStringList());
        EXPECT_EQ(focado(), c.recusa ? QStringLiteral("txtCntr") : QStringLiteral("txtTara"));
        EXPECT_EQ(texto(QStringLiteral("txtTpCntr")), c.tipo);   // nothing is cleared
    }
    // A typed code shows the type's description on the discharge form and its name on the transfer form.
    EXPECT_EQ(combo(QStringLiteral("cboTpCntr"))->currentText(), QStringLiteral("DRY VAN 20 PES"));
    delete tela;
    tela = nullptr;
    abre<frmRecDescVazios>();
    preenche(QStringLiteral("txtTpCntr"), QStringLiteral("22G1"), QStringLiteral("txtTara"));
    EXPECT_EQ(combo(QStringLiteral("cboTpCntr"))->currentText(), QStringLiteral("DRY 20"));
}

// Date and time: the server's at load; the discharge form does not check the date when the focus goes
// to Limpar or Sair and tells an empty date without holding the focus; the transfer form always checks.
TEST_P(TelaEntrada, TheDateAndTimeChecks)
{
    for (const bool descarga : {true, false}) {
        SCOPED_TRACE(descarga ? "descarga" : "transferencia");
        reabre(descarga);
        const QDateTime agora = db().agoraServidor();
        EXPECT_EQ(texto(QStringLiteral("rozDTPEntrada")), agora.toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_EQ(QTime::fromString(texto(QStringLiteral("rozHora")), QStringLiteral("HH:mm")).isValid(), true);
        auto* data = acha<QLineEdit>(tela, QStringLiteral("rozDTPEntrada"));

        prompts.limpa();
        data->clear();
        foca(tela, QStringLiteral("rozDTPEntrada"));
        foca(tela, QStringLiteral("cmdLimpar"));
        EXPECT_EQ(prompts.textos(), descarga ? QStringList() : QStringList{QStringLiteral("Data Invalida !")});

        prompts.limpa();
        data->clear();
        foca(tela, QStringLiteral("rozDTPEntrada"));
        foca(tela, QStringLiteral("rozHora"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data Invalida !")});
        EXPECT_EQ(focado(), descarga ? QStringLiteral("rozHora") : QStringLiteral("rozDTPEntrada"));

        prompts.limpa();
        data->setText(QStringLiteral("31/02/2025"));
        foca(tela, QStringLiteral("rozDTPEntrada"));
        foca(tela, QStringLiteral("rozHora"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data Invalida !")});
        EXPECT_EQ(focado(), QStringLiteral("rozDTPEntrada"));
        data->setText(QStringLiteral("28/02/2025"));

        for (const char* hora : {"25:00", ""}) {
            prompts.limpa();
            acha<QLineEdit>(tela, QStringLiteral("rozHora"))->setText(QString::fromLatin1(hora));
            foca(tela, QStringLiteral("rozHora"));
            foca(tela, QStringLiteral("txtMGW"));
            EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Hora invalida !")}) << hora;
            EXPECT_EQ(focado(), QStringLiteral("txtMGW")) << hora;
        }
    }
}

// The plate: tested and cleaned; on the discharge form, with a ship chosen and no visit loaded, the
// schedule's driver for the plate fills the CPF (or empties it) and is checked.
TEST_P(TelaEntrada, ThePlateAndTheScheduledDriver)
{
    const qint64 sche = insere(QStringLiteral("INSERT INTO SCHEDULE (NAV_ID, SCHE_VIAGEM, TERM_ID) VALUES (?, '123N', ?) RETURNING SCHE_ID"),
                               {kNavio, kTerminal});
    executa(QStringLiteral("INSERT INTO SCHEDULE_MOTO (SCHE_ID, MOTO_CPF, MOTO_NOME, PLACA) VALUES (?, ?, 'JOSE', 'ABC1D23')"), {sche, kCpf});
    abre<frmRecDescVazios>();
    for (const char* placa : {"AB12345", "ABC123", "ABCD12345"}) {
        prompts.limpa();
        preenche(QStringLiteral("txtPlaca"), QString::fromLatin1(placa), QStringLiteral("txtRg"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Placa Invalida !")}) << placa;
        EXPECT_EQ(texto(QStringLiteral("txtPlaca")), QString()) << placa;
        EXPECT_EQ(focado(), QStringLiteral("txtPlaca")) << placa;
    }
    preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtPlaca"));
    // No ship chosen: the CPF box is left alone.
    acha<QLineEdit>(tela, QStringLiteral("txtRg"))->setText(QStringLiteral("X"));
    preenche(QStringLiteral("txtPlaca"), QStringLiteral("ABC1D23"), QStringLiteral("txtObs"));
    EXPECT_EQ(texto(QStringLiteral("txtRg")), QStringLiteral("X"));
    acha<QLineEdit>(tela, QStringLiteral("txtRg"))->clear();
    preenche(QStringLiteral("txtCodNav"), QStringLiteral("MSCA"), QStringLiteral("txtViagem"));
    digita(tela, QStringLiteral("txtViagem"), QStringLiteral("123N"));
    prompts.limpa();
    preenche(QStringLiteral("txtPlaca"), QStringLiteral("ABC1D23"), QStringLiteral("txtObs"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(QStringLiteral("txtRg")), kCpf);
    EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("JOSE DA SILVA"));
    // A plate the schedule does not list empties the CPF.
    preenche(QStringLiteral("txtPlaca"), QStringLiteral("XYZ9A88"), QStringLiteral("txtObs"));
    EXPECT_EQ(texto(QStringLiteral("txtRg")), QString());
}

// Limpar on the discharge form keeps the discharge's common fields while "Fixar os dados" is ticked; the
// transfer form's Limpar clears everything whatever the tick. Codes the registers do not hold are told.
TEST_P(TelaEntrada, ClearingAndTheCodeBoxes)
{
    abre<frmRecDescVazios>();
    EXPECT_EQ(texto(QStringLiteral("txtDepot")), QStringLiteral("SSZ"));
    prompts.limpa();
    preenche(QStringLiteral("txtCodArm"), QStringLiteral("XXX"), QStringLiteral("txtTara"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Código não cadastrado !")});
    EXPECT_EQ(texto(QStringLiteral("txtCodArm")), QString());
    const auto enche = [&] {
        preenche(QStringLiteral("txtCodArm"), QStringLiteral("MSC"), QStringLiteral("txtTara"));
        digita(tela, QStringLiteral("txtTara"), QStringLiteral("2200"));
        preenche(QStringLiteral("txtCodNav"), QStringLiteral("MSCA"), QStringLiteral("txtViagem"));
        digita(tela, QStringLiteral("txtViagem"), QStringLiteral("123N"));
        preenche(QStringLiteral("txtPortoOrig"), QStringLiteral("BRSSZ"), QStringLiteral("rozDTManuf"));
        acha<QLineEdit>(tela, QStringLiteral("rozDTManuf"))->setText(QStringLiteral("07/2016"));
        preenche(QStringLiteral("txtTerminal"), QStringLiteral("BTP"), QStringLiteral("txtDoc"));
        digita(tela, QStringLiteral("txtDoc"), QStringLiteral("SS1"));
        preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtPlaca"));
        digita(tela, QStringLiteral("txtPlaca"), QStringLiteral("ABC1D23"));
        acha<QCheckBox>(tela, QStringLiteral("chkHandling"))->setChecked(true);
    };
    enche();
    acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->setChecked(true);
    clica(tela, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(focado(), QStringLiteral("txtCntr"));
    for (const auto& [caixa, fica] : {std::pair{"txtCodArm", "MSC"}, {"txtCodNav", "MSCA"}, {"txtViagem", "123N"}, {"txtPortoOrig", "BRSSZ"},
                                      {"txtTerminal", "BTP"}, {"txtDoc", "SS1"}, {"txtDepot", "SSZ"}, {"txtCodTransp", "RAP"},
                                      {"txtTara", ""}, {"txtPlaca", ""}, {"rozDTManuf", "/"}})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString::fromLatin1(fica)) << caixa;
    EXPECT_TRUE(acha<QCheckBox>(tela, QStringLiteral("chkHandling"))->isChecked());
    acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->setChecked(false);
    clica(tela, QStringLiteral("cmdLimpar"));
    for (const char* caixa : {"txtCodArm", "txtCodNav", "txtViagem", "txtPortoOrig", "txtTerminal", "txtDoc", "txtDepot", "txtCodTransp"})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString()) << caixa;
    EXPECT_FALSE(acha<QCheckBox>(tela, QStringLiteral("chkHandling"))->isChecked());
    // After the clearing the month of manufacture still takes a month and year.
    digita(tela, QStringLiteral("rozDTManuf"), QStringLiteral("082019"));
    EXPECT_EQ(texto(QStringLiteral("rozDTManuf")), QStringLiteral("08/2019"));

    // The transfer form opens with no depot and clears everything.
    delete tela;
    tela = nullptr;
    abre<frmRecTransVz>();
    EXPECT_EQ(texto(QStringLiteral("txtDepot")), QString());
    preenche(QStringLiteral("txtCodArm"), QStringLiteral("MSC"), QStringLiteral("txtDoc"));
    digita(tela, QStringLiteral("txtDoc"), QStringLiteral("BKG1"));
    digita(tela, QStringLiteral("txtSolicServ"), QStringLiteral("S9"));
    acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->setChecked(true);
    clica(tela, QStringLiteral("cmdLimpar"));
    for (const char* caixa : {"txtCodArm", "txtDoc", "txtSolicServ", "txtCntr"})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString()) << caixa;
    EXPECT_EQ(focado(), QStringLiteral("txtCntr"));
}

// The number a container check accepted goes to the clipboard; F4 on any gate screen pastes it into the
// container box and moves on from the control that has the focus.
TEST_P(TelaEntrada, F4PastesTheLastAcceptedNumber)
{
    const QString numero = numeroComDigito(QStringLiteral("MSCU900001"));
    abre<frmRecDescVazios>();
    preenche(QStringLiteral("txtCntr"), numero, QStringLiteral("txtTpCntr"));
    EXPECT_EQ(QApplication::clipboard()->text(), numero);
    delete tela;
    tela = nullptr;
    abre<frmRecTransVz>();
    tecla(tela, QStringLiteral("txtTara"), Qt::Key_F4);
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), numero);
    EXPECT_NE(focado(), QStringLiteral("txtCntr"));
    EXPECT_EQ(prompts.textos(), QStringList());
}

// A unit already in the terminal, accepted and cleared; the clerk types the next truck's plate and
// presses F4 there: the number lands in the container box unchecked (no message, the stored visit not
// loaded over the typed plate) and the focus moves on from the plate. F4 in the container box checks it.
TEST_P(TelaEntrada, F4OutsideTheContainerBoxDoesNotCheckTheNumber)
{
    const struct {
        bool descarga;
        int atividade;
        QString numero, intercambio, depoisDaPlaca;
    } casos[] = {
        {true, dados::kEntradaDescarga, numeroComDigito(QStringLiteral("MSCU900011")), QStringLiteral("4711"), QStringLiteral("txtRg")},
        {false, dados::kEntradaTransferencia, numeroComDigito(QStringLiteral("MSCU900012")), QStringLiteral("4712"),
         QStringLiteral("txtCodTransp")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descarga ? "descarga" : "transferencia");
        const qint64 crun = visitaAberta(c.numero, unidade(c.numero), c.atividade);
        // A discharge came off a ship: its correction loads the ship too.
        executa(QStringLiteral("UPDATE CNTR_RUN SET PLACA_IN = 'XYZ9A88', CRUN_INTER_IN = ?, NAV_ID_IN = ? WHERE CRUN_ID = ?"),
                {c.intercambio.toInt(), c.descarga ? QVariant(kNavio) : QVariant(QMetaType::fromType<qint64>()), crun});
        reabre(c.descarga);
        const auto intercambio = [&] { return acha<QLabel>(tela, QStringLiteral("lblInter"))->text(); };
        const QStringList noTerminal{QStringLiteral("Conteiner ja esta no Terminal !")};

        prompts.limpa();
        preenche(QStringLiteral("txtCntr"), c.numero, QStringLiteral("txtTpCntr"));
        ASSERT_EQ(prompts.textos(), noTerminal);
        EXPECT_EQ(intercambio(), c.intercambio);
        clica(tela, QStringLiteral("cmdLimpar"));

        prompts.limpa();
        digita(tela, QStringLiteral("txtPlaca"), QStringLiteral("ABC1D23"));
        tecla(tela, QStringLiteral("txtPlaca"), Qt::Key_F4);
        EXPECT_EQ(texto(QStringLiteral("txtCntr")), c.numero);
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(texto(QStringLiteral("txtPlaca")), QStringLiteral("ABC1D23"));
        EXPECT_EQ(texto(QStringLiteral("txtTpCntr")), QString());
        EXPECT_EQ(intercambio(), QString());
        EXPECT_EQ(focado(), c.depoisDaPlaca);

        tecla(tela, QStringLiteral("txtCntr"), Qt::Key_F4);
        EXPECT_EQ(prompts.textos(), noTerminal);
        EXPECT_EQ(intercambio(), c.intercambio);
    }
}

// Enter on a tick box moves the focus on, as Tab does, and leaves the tick as it was: a clerk walking
// the form with Enter does not tick "Handling Free" unseen.
TEST_P(TelaEntrada, EnterOnATickBoxMovesOnAndKeepsTheTick)
{
    const struct {
        bool descarga;
        QString caixa, proximo;
    } casos[] = {
        {true, QStringLiteral("chkFixa"), QStringLiteral("txtMGW")},
        {true, QStringLiteral("chkImpress"), QStringLiteral("txtCodTransp")},
        {true, QStringLiteral("chkHandling"), QStringLiteral("txtCntr")},
        {false, QStringLiteral("chkImpress"), QStringLiteral("rozDTManuf")},
        {false, QStringLiteral("chkHandling"), QStringLiteral("txtDoc")},
        {false, QStringLiteral("chkFixa"), QStringLiteral("txtSolicServ")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.caixa + (c.descarga ? " descarga" : " transferencia")).toStdString());
        reabre(c.descarga);
        auto* marca = acha<QCheckBox>(tela, c.caixa);
        const bool antes = marca->isChecked();
        tecla(tela, c.caixa, Qt::Key_Return);
        QTest::qWait(200);   // a click would land after its animation
        EXPECT_EQ(marca->isChecked(), antes);
        EXPECT_EQ(focado(), c.proximo);
    }
    EXPECT_EQ(prompts.textos(), QStringList());
}

}  // namespace

QV_NOS_DOIS_BANCOS(TelaEntrada);
