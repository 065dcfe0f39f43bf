// The import-return gate-in (frmRecDescImpNew) on the real form and both engines: the container check
// (a new entry filled from the register and the truck's pre-registration, a visit of another movement,
// the correction of an open import return), the truck check's refusals, the driver check's variants,
// the save in one transaction with the receipt authorisation, the pre-gate estimate, the off-hire
// status and the integration rows, and the receipt read back from its PDF.
#include "TelaDevolucaoImportacao.h"

#include "gate/FormulariosPortaria.h"
#include "gate/dados/Visitas.h"
#include "planning/frmMostraInstru.h"
#include "registers/frmBloqueioPlaca.h"
#include "shell/frmPrincipal.h"
#include "support/ImpressaoDeTeste.h"

#include <QApplication>

using namespace qv;
using namespace qv::test;

namespace {

const QString kNumero = QStringLiteral("MSCU1234566");

class DevolucaoImportacao : public TesteDevolucaoImportacao {
protected:
    void SetUp() override
    {
        TesteDevolucaoImportacao::SetUp();
        if (IsSkipped())
            return;
        sessao().ModoImpressao = QStringLiteral("U");
        captura = std::make_unique<CapturaImpressao>(QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser"));
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            fechaAvulsas();
            captura.reset();
        }
        TesteDevolucaoImportacao::TearDown();
    }

    void fechaAvulsas()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("qv::plan::frmMostraInstru") || w->inherits("qv::reg::frmBloqueioPlaca"))
                delete w;
        processa();
    }
    void volta()
    {
        fechaAvulsas();
        mostra(tela);
    }

    frmRecDescImpNew* form() { return static_cast<frmRecDescImpNew*>(tela); }
    QPushButton* gravar() { return acha<QPushButton>(tela, QStringLiteral("cmdGravar")); }
    QLabel* rotulo(const QString& nome) { return acha<QLabel>(tela, nome); }
    void digitaNumero(const QString& numero) { preenche(QStringLiteral("txtCntr"), numero, QStringLiteral("txtTpCntr")); }

    std::unique_ptr<CapturaImpressao> captura;
};

// The main road: a registered unit whose truck is pre-registered, authorised and surveyed (two
// pre-estimate lines, an authorisation row, off-hire), with an open instruction. The screen fills
// itself from the register and the pre-registration; Gravar writes everything in one transaction and
// prints the receipt after the commit.
TEST_P(DevolucaoImportacao, AnAuthorisedReturnOpensTheVisitWithEverythingThatHangsOnIt)
{
    const qint64 cntrId = unidade(kNumero);
    PreCadImportacao p;
    p.offHire = QStringLiteral("T");
    const qint64 precad = preCadastroImportacao(kNumero, p);
    const qint64 preEsmt = preEstimativa(precad, 2);
    insere(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_TEXTO, INST_ATIVO, INST_COMPLETED) VALUES (?, 'LAVAR', 'T', NULL) "
                          "RETURNING INST_ID"),
           {cntrId});
    abre<frmRecDescImpNew>();
    EXPECT_TRUE(acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->isChecked());
    EXPECT_EQ(texto(QStringLiteral("txtDepot")), QStringLiteral("SSZ"));
    digitaNumero(QStringLiteral("mscu1234566"));
    EXPECT_EQ(prompts.textos(), QStringList());
    for (const auto& [caixa, esperado] :
         {std::pair{"txtCntr", "MSCU1234566"}, {"txtTpCntr", "22G1"}, {"txtTara", "2200"}, {"txtMGW", "30480"}, {"rozDTManuf", "07/2016"},
          {"txtPlaca", "ABC1D23"}, {"txtCodArm", "MSC"}, {"txtCodTransp", "RAP"}, {"txtRg", "12345678909"}, {"txtMotorista", "JOSE DA SILVA"},
          {"txtBl", "BL-778"}, {"txtCodNav", "MSCA"}, {"txtPortoOrig", "BRSSZ"}, {"txtCodCliente", "IMP"}, {"txtViagem", "045S"},
          {"txtDepot", "SSZ"}})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString::fromLatin1(esperado)) << caixa;
    EXPECT_EQ(form()->preCadastroLembrado(), precad);
    EXPECT_EQ(rotulo(QStringLiteral("lblModalidade"))->text(), QStringLiteral("P O R T O"));
    EXPECT_TRUE(rotulo(QStringLiteral("lblModalidade"))->isVisible());
    volta();

    digita(tela, QStringLiteral("txtObs"), QStringLiteral("porta amassada"));
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());

    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 1);
    auto v = db().exec(QStringLiteral("SELECT CRUN_ID, ACTVY_ID_IN, CRUN_STATUS, CRUN_INTER_IN, CRUN_VL_IN, OVER_DATA, CRUN_MARCA_IN, "
                                      "PRECAD_ID_IN, CLIENTE_ID_IN, NAV_ID_IN, PORT_ID_IN, CRUN_BL, VIAGEM_IN, PLACA_IN, MOTO_ID_IN, "
                                      "OBS_IN, DATA_IN_ATUA, CNTR_ID FROM CNTR_RUN"));
    ASSERT_TRUE(v.next());
    const qint64 crun = v.value(0).toLongLong();
    EXPECT_EQ(v.value(1).toInt(), 3);
    EXPECT_EQ(v.value(2).toString(), QStringLiteral("OF"));
    EXPECT_EQ(v.value(3).toInt(), 42);
    EXPECT_DOUBLE_EQ(v.value(4).toDouble(), 175.5);
    EXPECT_EQ(db::Connection::dataHora(v.value(5)), QDateTime(QDate(2025, 4, 2), QTime(18, 0)));
    EXPECT_EQ(v.value(6).toString(), QStringLiteral("PO"));
    EXPECT_EQ(v.value(7).toLongLong(), precad);
    EXPECT_EQ(v.value(8).toInt(), kCliente);
    EXPECT_EQ(v.value(9).toInt(), kNavio);
    EXPECT_EQ(v.value(10).toInt(), kPorto);
    EXPECT_EQ(v.value(11).toString(), QStringLiteral("BL-778"));
    EXPECT_EQ(v.value(12).toString(), QStringLiteral("045S"));
    EXPECT_EQ(v.value(13).toString(), QStringLiteral("ABC1D23"));
    EXPECT_EQ(v.value(14).toInt(), 20);
    EXPECT_EQ(v.value(15).toString(), QStringLiteral("PORTA AMASSADA"));
    EXPECT_FALSE(v.value(16).isNull());
    EXPECT_EQ(v.value(17).toLongLong(), cntrId);
    v.finish();

    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_ID FROM CNTR_AUTOR_REC WHERE PRECAD_ID = ?"), {precad}).toLongLong(), crun);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ? AND PRE_ESMT_ID = ?"), {crun, preEsmt}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ?"), {crun}), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB")).toString(), QStringLiteral("T"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_ID FROM INSTRUCAO")).toLongLong(), crun);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = ? AND STATUS = 'EIM'"), {crun}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = ? AND STATUS = 'TGI'"), {crun}), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 42);
    const QString fim = QStringLiteral("|CLERK|Receb.Dev.Importacao");
    EXPECT_EQ(logs(), (QStringList{kNumero + "|Container - Talvik|Alteracao" + fim, kNumero + "|Receb.Dev.Importacao - Talvik|Inclusao" + fim,
                                   kNumero + "|Instrucao - Talvik|Inclusao" + fim, kNumero + "|OffHire - Talvik|Inclusao" + fim}));

    ASSERT_EQ(captura->trabalhos.size(), 1);
    const QStringList linhas = captura->linhas(0);
    for (const char* l : {"E.I.R. No(0000042)", "MOVIMENTO = DEVOLUCAO DE IMPORTACAO", "CONTAINER = MSCU 123456-6", "PLACA = ABC1D23"})
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(l))) << l << "\n" << linhas.join('\n').toStdString();

    // Ready for the next unit; the month of manufacture stays, the ids are forgotten.
    for (const char* caixa : {"txtCntr", "txtTara", "txtTpCntr", "txtCodArm", "txtPlaca", "txtRg", "txtMotorista", "txtMGW", "txtBl",
                              "txtCodNav", "txtCodCliente", "txtDepot", "txtCodTransp", "txtViagem", "txtPortoOrig"})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString()) << caixa;
    EXPECT_EQ(texto(QStringLiteral("rozDTManuf")), QStringLiteral("07/2016"));
    EXPECT_EQ(form()->preCadastroLembrado(), 0);
    EXPECT_EQ(form()->visitaLembrada(), 0);
}

// The truck check's refusals, each from the plate the container check finds: the message, the screen
// cleared, nothing remembered, and Gravar on the cleared screen writes nothing.
TEST_P(DevolucaoImportacao, TheTruckChecksRefusalsClearTheScreenAndWriteNothing)
{
    const QDateTime depois = agoraServidor().addSecs(120);
    const struct {
        const char* caso;
        PreCadImportacao pre;
        int linhas;
        QString mensagem;
    } casos[] = {
        {"sem autorizacao, com recusa", {.autor = QStringLiteral("F"), .recusa = QStringLiteral("T")}, 0,
         QStringLiteral("Container sem Autorização de Recebimento !")},
        {"recusada", {.autor = QVariant(), .recusa = QStringLiteral("T")}, 0, QStringLiteral("Container com Recusa !")},
        {"aguardando vistoria", {.status = QStringLiteral("WS")}, 0, QStringLiteral("Container Aguardando Vistoria no Pre-Cadastro !")},
        {"estimativa nao finalizada", {.status = QStringLiteral("WE")}, 1, QStringLiteral("Container sem Estimativa Finalizada !")},
        {"pre-cadastro depois da entrada", {.data = depois}, 0, QStringLiteral("Data/Hora da Entrada e menor que a Data/Hora do Pre-Cadastro !")},
    };
    abre<frmRecDescImpNew>();
    int i = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString numero = numeroComDigito(QStringLiteral("MSCU70000%1").arg(++i));
        const qint64 cntrId = unidade(numero);
        insere(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_TEXTO, INST_ATIVO, INST_COMPLETED) VALUES (?, 'LAVAR', 'T', NULL) "
                              "RETURNING INST_ID"),
               {cntrId});
        const qint64 precad = preCadastroImportacao(numero, c.pre);
        if (c.linhas > 0)
            preEstimativa(precad, c.linhas);
        prompts.limpa();
        digitaNumero(numero);
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem});
        EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
        EXPECT_EQ(texto(QStringLiteral("txtPlaca")), QString());
        EXPECT_EQ(form()->preCadastroLembrado(), 0);
        EXPECT_EQ(form()->unidadeLembrada(), 0);
        // The check of the number goes on after the refusal: the focus on the tare, the unit's
        // instruction shown.
        EXPECT_EQ(tela->focusWidget(), acha(tela, QStringLiteral("txtTara")));
        bool instrucao = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            instrucao = instrucao || (w->inherits("qv::plan::frmMostraInstru") && w->isVisible());
        EXPECT_TRUE(instrucao);
        volta();
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor Digite o Numero do Container !")});
    }
    // A plate that is not the truck's: told with the plate, and the new entry cleared.
    unidade(kNumero);
    preCadastroImportacao(kNumero);
    digitaNumero(kNumero);
    prompts.limpa();
    preenche(QStringLiteral("txtPlaca"), QStringLiteral("ZZZ9Z99"), QStringLiteral("chkHandling"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Placa do Caminhão (ZZZ9Z99) não esta no Pre-Cadastro !")});
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADRECEB WHERE PRECAD_COMPLETED = 'T'")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO")), 0);
}

// The unit's open visit: another movement's stops the entry; an import return is loaded for
// correction, and saving it again keeps its number, status and value, queues its rows again and never
// sets "OF".
TEST_P(DevolucaoImportacao, AnOpenReturnIsCorrectedAndAnotherMovementStopsTheEntry)
{
    const QString descarregado = numeroComDigito(QStringLiteral("MSCU700010"));
    visitaAberta(descarregado, unidade(descarregado), dados::kEntradaDescarga);
    abre<frmRecDescImpNew>();
    digitaNumero(descarregado);
    EXPECT_EQ(prompts.textos(),
              QStringList{QStringLiteral("Conteiner entrou pôr (") + dados::nomeAtividade(db(), dados::kEntradaDescarga) + QStringLiteral(")!")});
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
    EXPECT_FALSE(gravar()->isEnabled());
    EXPECT_EQ(form()->visitaLembrada(), 0);

    unidade(kNumero);
    PreCadImportacao p;
    p.offHire = QStringLiteral("T");
    preCadastroImportacao(kNumero, p);
    const auto primeira = dados::salvaDevolucaoImportacao(db(), devolucao(kNumero));
    ASSERT_TRUE(primeira.incluida);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = 'AR', CRUN_VL_IN = 99"));

    prompts.limpa();
    digitaNumero(kNumero);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Conteiner ja esta no Terminal !")});
    EXPECT_TRUE(gravar()->isEnabled());
    EXPECT_EQ(form()->visitaLembrada(), primeira.crunId);
    EXPECT_EQ(rotulo(QStringLiteral("lblInter"))->text(), QStringLiteral("42"));
    for (const auto& [caixa, esperado] : {std::pair{"txtBl", "BL-778"}, {"txtCodCliente", "IMP"}, {"txtCodNav", "MSCA"}, {"txtViagem", "045S"},
                                          {"txtPlaca", "ABC1D23"}, {"txtRg", "12345678909"}, {"txtMotorista", "JOSE DA SILVA"}})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString::fromLatin1(esperado)) << caixa;
    volta();
    prompts.limpa();
    acha<QLineEdit>(tela, QStringLiteral("txtViagem"))->setText(QStringLiteral("046S"));
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {kNumero}), 1);
    auto v = db().exec(QStringLiteral("SELECT CRUN_INTER_IN, CRUN_STATUS, CRUN_VL_IN, VIAGEM_IN, PRECAD_ID_IN FROM CNTR_RUN WHERE CRUN_ID = ?"),
                       {primeira.crunId});
    ASSERT_TRUE(v.next());
    EXPECT_EQ(v.value(0).toInt(), 42);
    EXPECT_EQ(v.value(1).toString(), QStringLiteral("AR"));
    EXPECT_DOUBLE_EQ(v.value(2).toDouble(), 99);
    EXPECT_EQ(v.value(3).toString(), QStringLiteral("046S"));
    EXPECT_EQ(v.value(4).toLongLong(), primeira.precadId);
    v.finish();
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 42);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE STATUS IN ('EIM', 'TGI')")), 4);
    EXPECT_EQ(logs().filter(QStringLiteral("OffHire - Talvik")).size(), 1);
    EXPECT_EQ(logs().filter(QStringLiteral("Receb.Dev.Importacao - Talvik|Alteracao")).size(), 1);
}

// A number of 10 characters passes untested and goes with any type (a dry box is not told it is no
// generator set), and a new entry leaves Gravar as the refused visit before it left it.
TEST_P(DevolucaoImportacao, AShortNumberGoesWithAnyTypeAndANewEntryLeavesGravarAsItWas)
{
    const QString descarregado = numeroComDigito(QStringLiteral("MSCU700010"));
    visitaAberta(descarregado, unidade(descarregado), dados::kEntradaDescarga);
    const QString curto = QStringLiteral("MSCU700011");
    unidade(curto);
    abre<frmRecDescImpNew>();
    digitaNumero(descarregado);
    ASSERT_FALSE(gravar()->isEnabled());
    prompts.limpa();
    digitaNumero(curto);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(QStringLiteral("txtTpCntr")), QStringLiteral("22G1"));
    EXPECT_GT(form()->unidadeLembrada(), 0);
    EXPECT_FALSE(gravar()->isEnabled());
    preenche(QStringLiteral("txtTpCntr"), QStringLiteral("45R1"), QStringLiteral("txtTara"));
    EXPECT_EQ(prompts.textos(), QStringList());
}

// An open visit that records no gate-in activity is loaded for correction like an import return, and
// its save rewrites it in place as one.
TEST_P(DevolucaoImportacao, AnOpenVisitWithoutGateInActivityIsCorrectedAsAnImportReturn)
{
    unidade(kNumero);
    preCadastroImportacao(kNumero, PreCadImportacao{});
    const auto primeira = dados::salvaDevolucaoImportacao(db(), devolucao(kNumero));
    ASSERT_TRUE(primeira.incluida);
    executa(QStringLiteral("UPDATE CNTR_RUN SET ACTVY_ID_IN = NULL WHERE CRUN_ID = ?"), {primeira.crunId});

    abre<frmRecDescImpNew>();
    digitaNumero(kNumero);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Conteiner ja esta no Terminal !")});
    EXPECT_TRUE(gravar()->isEnabled());
    EXPECT_EQ(form()->visitaLembrada(), primeira.crunId);
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), kNumero);
    volta();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {kNumero}), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT ACTVY_ID_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {primeira.crunId}).toInt(), dados::kEntradaImportacao);
    EXPECT_EQ(logs().filter(QStringLiteral("Receb.Dev.Importacao - Talvik|Alteracao")).size(), 1);
}

// "Handling Free" of a corrected visit belongs to that visit: the next unit's look-up (a new entry,
// whose pre-registration says nothing of it) unticks it, and the new visit is saved without it.
TEST_P(DevolucaoImportacao, TheHandlingTickOfACorrectionNeverReachesTheNextUnit)
{
    unidade(kNumero);
    preCadastroImportacao(kNumero, PreCadImportacao{});
    const auto primeira = dados::salvaDevolucaoImportacao(db(), devolucao(kNumero));
    ASSERT_TRUE(primeira.incluida);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_HANDLING_IN = 'T' WHERE CRUN_ID = ?"), {primeira.crunId});
    const QString outro = numeroComDigito(QStringLiteral("MSCU700030"));
    unidade(outro);
    preCadastroImportacao(outro, PreCadImportacao{});

    abre<frmRecDescImpNew>();
    QCheckBox* handling = acha<QCheckBox>(tela, QStringLiteral("chkHandling"));
    digitaNumero(kNumero);
    ASSERT_TRUE(handling->isChecked());
    volta();
    prompts.limpa();
    digitaNumero(outro);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_FALSE(handling->isChecked());
    volta();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    const qint64 crun = form()->ultimaGravacao().crunId;
    ASSERT_GT(crun, 0);
    ASSERT_NE(crun, primeira.crunId);
    EXPECT_TRUE(valor(QStringLiteral("SELECT CRUN_HANDLING_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_HANDLING_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {primeira.crunId}).toString(), QStringLiteral("T"));
}

// An empty tare box: a unit the register does not hold yet is registered with tare 0; a registered
// unit is refused, so its own tare is never written over with 0.
TEST_P(DevolucaoImportacao, AnEmptyTareIsRefusedOnlyForAUnitTheRegisterHolds)
{
    const QString novo = numeroComDigito(QStringLiteral("MSCU700040"));
    preCadastroImportacao(novo, PreCadImportacao{});
    abre<frmRecDescImpNew>();
    digitaNumero(novo);
    EXPECT_EQ(form()->unidadeLembrada(), 0);
    volta();
    preenche(QStringLiteral("txtTpCntr"), QStringLiteral("22G1"), QStringLiteral("txtTara"));
    ASSERT_EQ(texto(QStringLiteral("txtTara")), QString());
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {novo}), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_TARA FROM CONTAINER WHERE CNTR_NUMERO = ?"), {novo}).toDouble(), 0.0);

    unidade(kNumero);
    preCadastroImportacao(kNumero, PreCadImportacao{});
    digitaNumero(kNumero);
    volta();
    acha<QLineEdit>(tela, QStringLiteral("txtTara"))->clear();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor digite a Tara !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {kNumero}), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_TARA FROM CONTAINER WHERE CNTR_NUMERO = ?"), {kNumero}).toDouble(), 2200.0);
}

// Leaving the plate box for Sair checks nothing: the plate stays and the screen is not cleared.
TEST_P(DevolucaoImportacao, ThePlateCheckDoesNothingOnTheWayToSair)
{
    abre<frmRecDescImpNew>();
    digita(tela, QStringLiteral("txtObs"), QStringLiteral("nota"));
    prompts.limpa();
    preenche(QStringLiteral("txtPlaca"), QStringLiteral("XYZ9A88"), QStringLiteral("cmdSair"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), QStringLiteral("XYZ9A88"));
    EXPECT_EQ(acha<QPlainTextEdit>(tela, QStringLiteral("txtObs"))->toPlainText(), QStringLiteral("NOTA"));
    foca(tela, QStringLiteral("txtPlaca"));
    foca(tela, QStringLiteral("txtBl"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Placa do Caminhão (XYZ9A88) não esta no Pre-Cadastro !")});
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), QString());
}

// The driver check of this screen asks no carrier, offers to keep an invalid CPF, is silent about an
// unknown one, and stops a blocked driver.
TEST_P(DevolucaoImportacao, TheDriverCheck)
{
    const qint64 bloqueado = insere(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_CPF, MOTO_NOME) VALUES ('52998224725', 'PEDRO BLOQUEADO') "
                                                   "RETURNING MOTO_ID"));
    executa(QStringLiteral("INSERT INTO MOTOR_OCOR (MOTO_ID, OCMOT_DATA, OCMOT_STATUS, OCMOT_TEXTO) VALUES (?, ?, 'B', 'AVARIOU O PORTAO')"),
            {bloqueado, QDateTime(QDate(2025, 3, 5), QTime(8, 30))});
    abre<frmRecDescImpNew>();
    const QString invalido = QStringLiteral("Numero do CPF invalido !");
    const QString pergunta = QStringLiteral("Deseja continuar com o Numero ( 12345678900 ) ? ");
    const struct {
        const char* caso;
        QString cpf;
        std::optional<bool> resposta;
        QStringList mensagens;
        QString fica, nome;
        bool gravar;
    } casos[] = {
        {"invalido, Nao", QStringLiteral("123.456.789-00"), false, {invalido, pergunta}, QString(), QStringLiteral("FULANO"), true},
        {"invalido, Sim", QStringLiteral("123.456.789-00"), true, {invalido, pergunta}, QStringLiteral("12345678900"), QStringLiteral("FULANO"), true},
        {"nao cadastrado", kCpfNovo, {}, {}, kCpfNovo, QStringLiteral("FULANO"), true},
        {"cadastrado", kCpf, {}, {}, kCpf, QStringLiteral("JOSE DA SILVA"), true},
        {"bloqueado", QStringLiteral("529.982.247-25"), {}, {}, QString(), QStringLiteral("FULANO"), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        volta();
        gravar()->setEnabled(true);
        acha<QLineEdit>(tela, QStringLiteral("txtMotorista"))->setText(QStringLiteral("FULANO"));
        prompts.limpa();
        if (c.resposta)
            prompts.responde({*c.resposta});
        preenche(QStringLiteral("txtRg"), c.cpf, QStringLiteral("txtMotorista"));
        EXPECT_EQ(prompts.textos(), c.mensagens);
        EXPECT_EQ(texto(QStringLiteral("txtRg")), c.fica);
        EXPECT_EQ(texto(QStringLiteral("txtMotorista")), c.nome);
        EXPECT_EQ(gravar()->isEnabled(), c.gravar);
    }
}

// The checks of Gravar that the other gate-ins do not make: the line's B/L rule and the invalid CPF
// offered to the clerk (kept on Yes and used for the driver's row).
TEST_P(DevolucaoImportacao, GravarAsksForTheBillOfLadingAndOffersAnInvalidCpf)
{
    unidade(kNumero);
    preCadastroImportacao(kNumero);
    abre<frmRecDescImpNew>();
    digitaNumero(kNumero);
    volta();
    acha<QLineEdit>(tela, QStringLiteral("txtBl"))->clear();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o Numero do B/L !")});

    acha<QLineEdit>(tela, QStringLiteral("txtBl"))->setText(QStringLiteral("bl-9"));
    acha<QLineEdit>(tela, QStringLiteral("txtRg"))->setText(QStringLiteral("12345678900"));
    prompts.limpa();
    prompts.responde({false});
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Numero do CPF invalido !"),
                                             QStringLiteral("Deseja continuar com o Numero ( 12345678900 ) ? ")}));
    EXPECT_EQ(texto(QStringLiteral("txtRg")), QString());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 0);

    // Kept on Yes (the focus was left in the CPF box, so its own check asks too).
    acha<QLineEdit>(tela, QStringLiteral("txtRg"))->setText(QStringLiteral("12345678900"));
    prompts.limpa();
    prompts.responde({true, true});
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos().filter(QStringLiteral("Deseja continuar")).size(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_BL FROM CNTR_RUN")).toString(), QStringLiteral("BL-9"));
    EXPECT_EQ(valor(QStringLiteral("SELECT M.MOTO_CPF FROM CNTR_RUN R JOIN MOTORISTAS M ON M.MOTO_ID = R.MOTO_ID_IN")).toString(),
              QStringLiteral("12345678900"));
}

// Gravar tests the CPF as the box holds it: a blank around a valid number makes it invalid, and the
// question shows it trimmed. No empties the box and writes nothing; Yes saves, and the driver is the
// one registered under the number without its blanks.
TEST_P(DevolucaoImportacao, GravarTestsTheCpfAsTheBoxHoldsIt)
{
    unidade(kNumero);
    preCadastroImportacao(kNumero);
    abre<frmRecDescImpNew>();
    digitaNumero(kNumero);
    volta();
    const QString pergunta = QStringLiteral("Deseja continuar com o Numero ( ") + kCpf + QStringLiteral(" ) ? ");
    const struct {
        const char* caso;
        QString cpf;
        bool sim;
    } casos[] = {
        {"branco antes, Nao", QLatin1Char(' ') + kCpf, false},
        {"branco depois, Sim", kCpf + QLatin1Char(' '), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        acha<QLineEdit>(tela, QStringLiteral("txtBl"))->setFocus(Qt::OtherFocusReason);
        processa();
        acha<QLineEdit>(tela, QStringLiteral("txtRg"))->setText(c.cpf);
        prompts.limpa();
        prompts.responde({c.sim});
        clica(tela, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos().mid(0, 2), (QStringList{QStringLiteral("Numero do CPF invalido !"), pergunta}));
        if (!c.sim)
            EXPECT_EQ(texto(QStringLiteral("txtRg")), QString());
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), c.sim ? 1 : 0);
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT MOTO_ID_IN FROM CNTR_RUN")).toLongLong(), 20);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS")), 1);
}

// The truck accepted for one unit is forgotten when the clerk types another: the second unit's save
// never links, copies or closes the first unit's pre-registration.
TEST_P(DevolucaoImportacao, ChangingTheUnitForgetsTheTruckItWasAcceptedFor)
{
    unidade(kNumero);
    const qint64 precad = preCadastroImportacao(kNumero);
    preEstimativa(precad, 1);
    const QString outro = numeroComDigito(QStringLiteral("MSCU700020"));
    unidade(outro);
    abre<frmRecDescImpNew>();
    digitaNumero(kNumero);
    ASSERT_EQ(form()->preCadastroLembrado(), precad);
    volta();
    acha<QLineEdit>(tela, QStringLiteral("txtCntr"))->setText(outro);
    EXPECT_EQ(form()->preCadastroLembrado(), 0);
    EXPECT_EQ(form()->modalidadeLembrada(), QString());
    EXPECT_FALSE(form()->overdueLembrado().isValid());
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    auto v = db().exec(QStringLiteral("SELECT PRECAD_ID_IN, CRUN_MARCA_IN, OVER_DATA, CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {outro});
    ASSERT_TRUE(v.next());
    EXPECT_TRUE(v.value(0).isNull());
    EXPECT_TRUE(v.value(1).isNull());
    EXPECT_TRUE(v.value(2).isNull());
    v.finish();
    EXPECT_TRUE(valor(QStringLiteral("SELECT CRUN_ID FROM CNTR_AUTOR_REC WHERE PRECAD_ID = ?"), {precad}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precad}).toString(), QStringLiteral("F"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS")), 0);
}

// A pre-registration whose voyage is stored blank writes the blank: the voyage the box held before
// (the unit shown before, or what the clerk typed) never reaches the visit.
TEST_P(DevolucaoImportacao, ABlankVoyageOfThePreRegistrationEmptiesTheBox)
{
    unidade(kNumero);
    preCadastroImportacao(kNumero);
    const QString outro = numeroComDigito(QStringLiteral("MSCU700021"));
    unidade(outro);
    const qint64 precad = preCadastroImportacao(outro);
    executa(QStringLiteral("UPDATE PRECADRECEB SET VIAGEM = '', PRECAD_BL = 'BL-B' WHERE PRECAD_ID = ?"), {precad});
    abre<frmRecDescImpNew>();
    digitaNumero(kNumero);
    ASSERT_EQ(texto(QStringLiteral("txtViagem")), QStringLiteral("045S"));
    digitaNumero(outro);
    EXPECT_EQ(texto(QStringLiteral("txtViagem")), QString());
    EXPECT_EQ(texto(QStringLiteral("txtBl")), QStringLiteral("BL-B"));
    // Typed before the plate is checked again, the voyage gives way to the stored blank too.
    digita(tela, QStringLiteral("txtViagem"), QStringLiteral("999X"));
    preenche(QStringLiteral("txtPlaca"), kPlaca, QStringLiteral("txtRg"));
    EXPECT_EQ(texto(QStringLiteral("txtViagem")), QString());
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    auto v = db().exec(QStringLiteral("SELECT VIAGEM_IN, CRUN_BL FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {outro});
    ASSERT_TRUE(v.next());
    EXPECT_EQ(v.value(0).toString().trimmed(), QString());
    EXPECT_EQ(v.value(1).toString(), QStringLiteral("BL-B"));
    v.finish();
}

// "Fixar os dados" keeps the trip's common fields for the next unit, also those the truck's
// pre-registration filled: the next unit's container check (here one with no pre-registration) leaves
// them.
TEST_P(DevolucaoImportacao, TheFixedTripFieldsAPreRegistrationFilledStayForTheNextUnit)
{
    unidade(kNumero);
    preCadastroImportacao(kNumero);
    abre<frmRecDescImpNew>();
    acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->setChecked(true);
    digitaNumero(kNumero);
    volta();
    clica(tela, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.textos(), QStringList());
    digitaNumero(numeroComDigito(QStringLiteral("TGHU100003")));
    for (const auto& [caixa, fica] : {std::pair{"txtCodTransp", "RAP"}, {"txtCodNav", "MSCA"}, {"txtViagem", "045S"}, {"txtPortoOrig", "BRSSZ"},
                                      {"txtCodCliente", "IMP"}, {"txtDepot", "SSZ"}})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString::fromLatin1(fica)) << caixa;
}

// The menu item opens the screen for a master user, through the gate area's registry.
TEST_P(DevolucaoImportacao, TheFormOpensFromTheMainMenu)
{
    registraFormulariosPortaria();
    sessao().AcessoId = -1;
    sessao().UsuarioMaster = true;
    auto p = std::make_unique<frmPrincipal>();
    p->resize(1400, 1000);
    mostra(p.get());
    ASSERT_TRUE(p->acaoMenu(QStringLiteral("mnuDvVzImp"))->isEnabled());
    p->escolhe(QStringLiteral("mnuDvVzImp"));
    auto* f = qobject_cast<frmRecDescImpNew*>(p->formularioAberto(QStringLiteral("frmRecDescImpNew")));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Recebimento Devolução de Vazios Importação"));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("rozDTPEntrada"))->text(), agoraServidor().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(prompts.textos(), QStringList());
    p.reset();
    processa();
}

QV_NOS_DOIS_BANCOS(DevolucaoImportacao);

}  // namespace
