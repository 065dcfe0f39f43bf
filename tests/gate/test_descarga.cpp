// The discharge gate-in (frmRecDescVazios) on the real form and both engines: the container check, the
// save in one transaction with everything that hangs on it, and the interchange receipt printed to a
// PDF read back as text and as a QR code.
#include "TelaPortaria.h"

#include "gate/dados/Descarga.h"
#include "gate/frmRecDescImpNew.h"
#include "gate/frmRecDescVazios.h"
#include "common/ParCodigoNome.h"
#include "gate/recibos/Recibos.h"
#include "planning/frmMostraInstru.h"
#include "registers/frmBloqueioPlaca.h"
#include "support/ImpressaoDeTeste.h"
#include "common/Banco.h"

#include <QApplication>
#include <QClipboard>

using namespace qv;
using namespace qv::test;

namespace {

const QString kNumero = QStringLiteral("MSCU1234566");

class Descarga : public TestePortaria {
protected:
    void SetUp() override
    {
        TestePortaria::SetUp();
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
        TestePortaria::TearDown();
    }

    // The read-only pop-ups a check opens (instruction, blocked driver) are windows of their own here.
    QWidget* avulsa(const char* classe)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits(classe) && w->isVisible())
                return w;
        return nullptr;
    }
    void fechaAvulsas()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("qv::plan::frmMostraInstru") || w->inherits("qv::reg::frmBloqueioPlaca"))
                delete w;
        processa();
    }
    // Back to the gate screen after a pop-up took the window focus.
    void volta()
    {
        fechaAvulsas();
        mostra(tela);
    }

    frmRecDescVazios* form() { return static_cast<frmRecDescVazios*>(tela); }
    QPushButton* gravar() { return acha<QPushButton>(tela, QStringLiteral("cmdGravar")); }

    // A registered unit on the ship's discharge list, with the truck's discharge pre-registration (its
    // survey finished: two damage lines) and an open instruction.
    struct Cenario {
        qint64 cntrId = 0, scntrId = 0, precadId = 0, preEsmtId = 0, instId = 0;
    };
    Cenario cenarioCompleto()
    {
        Cenario c;
        c.cntrId = unidade(kNumero);
        c.scntrId = naDescarga(kNumero, c.cntrId);
        c.precadId = preCadastro(kNumero);
        c.preEsmtId = preEstimativa(c.precadId, 2);
        c.instId = insere(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_TEXTO, INST_ATIVO, INST_COMPLETED) "
                                         "VALUES (?, 'LAVAR ANTES DE LIBERAR', 'T', NULL) RETURNING INST_ID"),
                          {c.cntrId});
        return c;
    }

    // Types the number and leaves the box, as the clerk does.
    void digitaNumero(const QString& numero) { preenche(QStringLiteral("txtCntr"), numero, QStringLiteral("txtTpCntr")); }

    // Fills, by hand, everything a discharge of an unregistered unit needs.
    void preencheTudo(const QString& numero, const QString& tipo = QStringLiteral("22G1"), const QString& cpf = kCpf)
    {
        digitaNumero(numero);
        preenche(QStringLiteral("txtTpCntr"), tipo, QStringLiteral("txtCodArm"));
        preenche(QStringLiteral("txtCodArm"), QStringLiteral("MSC"), QStringLiteral("txtTara"));
        digita(tela, QStringLiteral("txtTara"), QStringLiteral("2200"));
        digita(tela, QStringLiteral("txtMGW"), QStringLiteral("30480"));
        preenche(QStringLiteral("txtCodNav"), QStringLiteral("MSCA"), QStringLiteral("txtViagem"));
        digita(tela, QStringLiteral("txtViagem"), QStringLiteral("123N"));
        preenche(QStringLiteral("txtPortoOrig"), QStringLiteral("BRSSZ"), QStringLiteral("rozDTManuf"));
        acha<QLineEdit>(tela, QStringLiteral("rozDTManuf"))->setText(QStringLiteral("07/2016"));
        preenche(QStringLiteral("txtTerminal"), QStringLiteral("BTP"), QStringLiteral("txtDoc"));
        preenche(QStringLiteral("txtDepot"), QStringLiteral("SSZ"), QStringLiteral("chkImpress"));
        preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtPlaca"));
        preenche(QStringLiteral("txtPlaca"), QStringLiteral("ABC1D23"), QStringLiteral("txtRg"));
        preenche(QStringLiteral("txtRg"), cpf, QStringLiteral("txtMotorista"));
        if (texto(QStringLiteral("txtMotorista")).isEmpty())
            digita(tela, QStringLiteral("txtMotorista"), QStringLiteral("CARLOS NOVO"));
    }

    std::unique_ptr<CapturaImpressao> captura;
};

// The main road: a unit expected on the ship, with its truck's pre-registration surveyed and an open
// instruction; the clerk types the number, completes the screen, ticks the receipt and saves.
TEST_P(Descarga, ANewUnitComesInWithEverythingThatHangsOnItAndItsReceipt)
{
    const Cenario c = cenarioCompleto();
    abre<frmRecDescVazios>();
    EXPECT_EQ(texto(QStringLiteral("txtDepot")), QStringLiteral("SSZ"));   // the clerk's depot at load
    digitaNumero(QStringLiteral("mscu1234566"));

    // Pre-filled from the register, the discharge list and the truck's pre-registration.
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), kNumero);
    EXPECT_EQ(texto(QStringLiteral("txtTpCntr")), QStringLiteral("22G1"));
    EXPECT_EQ(texto(QStringLiteral("txtTara")), QStringLiteral("2200"));
    EXPECT_EQ(texto(QStringLiteral("txtMGW")), QStringLiteral("30480"));
    EXPECT_EQ(texto(QStringLiteral("rozDTManuf")), QStringLiteral("07/2016"));
    EXPECT_EQ(texto(QStringLiteral("txtCodArm")), QStringLiteral("MSC"));
    EXPECT_EQ(texto(QStringLiteral("txtCodNav")), QStringLiteral("MSCA"));
    EXPECT_EQ(texto(QStringLiteral("txtViagem")), QStringLiteral("123N"));
    EXPECT_EQ(texto(QStringLiteral("txtPortoOrig")), QStringLiteral("BRSSZ"));
    EXPECT_EQ(texto(QStringLiteral("txtTerminal")), QStringLiteral("BTP"));
    EXPECT_EQ(texto(QStringLiteral("txtDoc")), QStringLiteral("SS-77"));
    EXPECT_EQ(texto(QStringLiteral("txtCodTransp")), QStringLiteral("RAP"));
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), QStringLiteral("ABC1D23"));
    EXPECT_EQ(texto(QStringLiteral("txtRg")), kCpf);
    EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(acha<QPlainTextEdit>(tela, QStringLiteral("txtObs"))->toPlainText(), QStringLiteral("DESCARGA DO NAVIO"));
    EXPECT_EQ(form()->unidadeLembrada(), c.cntrId);
    EXPECT_EQ(form()->linhaDescargaLembrada(), c.scntrId);
    EXPECT_EQ(form()->visitaLembrada(), 0);
    EXPECT_EQ(QApplication::clipboard()->text(), kNumero);
    EXPECT_TRUE(avulsa("qv::plan::frmMostraInstru"));   // the open instruction pops up
    EXPECT_EQ(prompts.textos(), QStringList());
    volta();

    acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->setChecked(true);
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());

    // One visit, numbered from the counter.
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 1);
    auto v = db().exec(QStringLiteral("SELECT CRUN_ID, CRUN_NUMERO, CNTR_ID, ACTVY_ID_IN, CRUN_INTER_IN, CRUN_COMPLETED, DEPOT_ID, ARM_ID, "
                                      "ARM_ID_OUT, NAV_ID_IN, VIAGEM_IN, PORT_ID_IN, TERM_ID_IN, TRANSP_ID_IN, PLACA_IN, MOTOR_IN, MOTO_ID_IN, "
                                      "SOLIC_SERV_IN, OBS_IN, PRECAD_ID_IN, CRUN_HANDLING_IN, CARG_ID, CRUN_HDAMAGE, DATA_IN_ATUA, "
                                      "CRUN_STATUS, CRUN_DT_VISTORIA, CRUN_VL_IN FROM CNTR_RUN"));
    ASSERT_TRUE(v.next());
    const qint64 crun = v.value(0).toLongLong();
    EXPECT_EQ(v.value(1).toString(), kNumero);
    EXPECT_EQ(v.value(2).toLongLong(), c.cntrId);
    EXPECT_EQ(v.value(3).toInt(), 1);
    EXPECT_EQ(v.value(4).toInt(), 42);
    EXPECT_EQ(v.value(5).toString(), QStringLiteral("F"));
    EXPECT_EQ(v.value(6).toInt(), kDeposito);
    EXPECT_EQ(v.value(7).toInt(), kLinha);
    EXPECT_EQ(v.value(8).toInt(), kLinha);
    EXPECT_EQ(v.value(9).toInt(), kNavio);
    EXPECT_EQ(v.value(10).toString(), QStringLiteral("123N"));
    EXPECT_EQ(v.value(11).toInt(), kPorto);
    EXPECT_EQ(v.value(12).toInt(), kTerminal);
    EXPECT_EQ(v.value(13).toInt(), kTransp);
    EXPECT_EQ(v.value(14).toString(), QStringLiteral("ABC1D23"));
    EXPECT_EQ(v.value(15).toString(), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(v.value(16).toInt(), 20);
    EXPECT_EQ(v.value(17).toString(), QStringLiteral("SS-77"));
    EXPECT_EQ(v.value(18).toString(), QStringLiteral("DESCARGA DO NAVIO"));
    EXPECT_EQ(v.value(19).toLongLong(), c.precadId);
    EXPECT_TRUE(v.value(20).isNull());
    EXPECT_EQ(v.value(21).toInt(), 1);
    EXPECT_EQ(v.value(22).toInt(), 0);
    EXPECT_FALSE(v.value(23).isNull());
    EXPECT_EQ(v.value(24).toString(), QStringLiteral("AR"));   // the pre-gate survey's status
    EXPECT_EQ(db::Connection::dataHora(v.value(25)), QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
    EXPECT_FALSE(v.value(26).isNull());
    v.finish();
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 42);
    EXPECT_EQ(form()->ultimaVisitaGravada(), crun);

    // Queued for the lines, off the discharge list, the pre-estimate copied, the pre-registration closed,
    // the instruction linked; the unit's kind and material follow its type.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = ? AND STATUS = 'DES'"), {crun}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ? AND PRE_ESMT_ID = ? AND ESMT_CODIGO = 'MSC00012' "
                                   "AND ESMT_ULT_REV = 1"),
                    {crun, c.preEsmtId}),
              1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ?"), {crun}), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB")).toString(), QStringLiteral("T"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_ID FROM INSTRUCAO")).toLongLong(), crun);
    EXPECT_EQ(valor(QStringLiteral("SELECT INST_COMPLETED FROM INSTRUCAO")).toString(), QStringLiteral("F"));
    auto u = db().exec(QStringLiteral("SELECT CNTR_TYPE, MATER_ID, CNTR_TAM, CNTR_MFR_DATE FROM CONTAINER"));
    ASSERT_TRUE(u.next());
    EXPECT_EQ(u.value(0).toString(), QStringLiteral("CON"));
    EXPECT_EQ(u.value(1).toInt(), 13);
    EXPECT_EQ(u.value(2).toString(), QStringLiteral("20"));
    EXPECT_EQ(db::Connection::data(u.value(3)), QDate(2016, 7, 1));
    u.finish();
    const QString fim = QStringLiteral("|CLERK|Receb.Desc.Vazios");
    EXPECT_EQ(logs(), (QStringList{kNumero + "|Container - Talvik|Alteracao" + fim, kNumero + "|Receb.Desc.Vazios - Talvik|Inclusao" + fim,
                                   kNumero + "|Schedule Descarga - Talvik|Exclusao" + fim, kNumero + "|Instrucao - Talvik|Instrucao" + fim}));

    // The receipt, after the commit: read back from the printed page, and its QR code decoded.
    ASSERT_EQ(captura->trabalhos.size(), 1);
    const QStringList linhas = captura->linhas(0);
    for (const char* l : {"RECIBO DE INTERCAMBIO DE CONTAINER", "E.I.R. No(0000042)", "EMISSOR = ANA SOUZA", "MOVIMENTO = DESCARGA DE VAZIOS",
                          "CONTAINER = MSCU 123456-6", "TIPO = 22G1", "TARA = 2200", "MGW = 30480",
                          "ARMADOR = MEDITERRANEAN SHIPPING COMPANY", "NAVIO = MSC ANNA", "VIAGEM = 123N", "PORTO = SANTOS",
                          "TERMINAL = BRASIL TERMINAL PORTUARIO", "TRANSPORT. = TRANSPORTES RAPIDO LTDA", "MOTORISTA = JOSE DA SILVA",
                          "CPF = 12345678909", "PLACA = ABC1D23", "OBSERVACAO =", "DESCARGA DO NAVIO"})
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(l))) << l << "\n" << linhas.join('\n').toStdString();
    // The depot's address, then carrier, unit and depot numbers, each character's code plus 7.
    EXPECT_EQ(captura->qr(0), QStringList{QStringLiteral("https://eir.quorvel.com.br/in?k=") +
                                          "64636261605958575555555656555484907492395657585960615261545657585960616263555555566455"});

    // The screen is ready for the next unit.
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
    EXPECT_EQ(texto(QStringLiteral("txtCodArm")), QString());
    EXPECT_EQ(form()->visitaLembrada(), 0);
    EXPECT_TRUE(gravar()->isEnabled());
}

// A failure at the very end of the transaction (here: no configuration row to number the receipt from)
// leaves nothing of the save behind, and prints nothing.
TEST_P(Descarga, AFailureBeforeTheCommitWritesNothingAtAll)
{
    cenarioCompleto();
    const int motoristas = conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS"));
    abre<frmRecDescVazios>();
    digitaNumero(kNumero);
    volta();
    digita(tela, QStringLiteral("txtRg"), kCpfNovo);   // a driver the save would register
    digita(tela, QStringLiteral("txtMotorista"), QStringLiteral("CARLOS NOVO"));
    acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->setChecked(true);
    executa(QStringLiteral("DELETE FROM CONFIGURACAO"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Não há configuração cadastrada para numerar o intercâmbio "
                                                           "(Utilitários - Parametrização) !")});
    for (const char* t : {"CNTR_RUN", "INTEGRACAO", "ESTIMATIVAS", "ITENS_ESTIMATIVA", "LOGS_TALVIK"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 0) << t;
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS")), motoristas);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB")).toString(), QStringLiteral("F"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT CRUN_ID FROM INSTRUCAO")).isNull());
    EXPECT_TRUE(valor(QStringLiteral("SELECT CNTR_TYPE FROM CONTAINER")).isNull());
    EXPECT_TRUE(captura->trabalhos.isEmpty());
    // The screen keeps what was typed, and the save goes through once the configuration is back.
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), kNumero);
    executa(QStringLiteral("INSERT INTO CONFIGURACAO (CONF_ID, CONF_INTERCAMBIO, CONF_COPIA_INTER_IN) VALUES (1, 100, 1)"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_INTER_IN FROM CNTR_RUN")).toInt(), 101);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB")).toString(), QStringLiteral("T"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS WHERE MOTO_CPF = ?"), {kCpfNovo}), 1);
    EXPECT_EQ(captura->trabalhos.size(), 1);
}

// A printer that fails is told after the commit; the save stays, is not repeated, and the receipt prints
// again later.
TEST_P(Descarga, AFailedPrintNeitherUndoesNorRepeatsTheSave)
{
    abre<frmRecDescVazios>();
    preencheTudo(kNumero);
    acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->setChecked(true);
    captura->falha = QStringLiteral("Impressora desligada");
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{textoImpressaoNaoFeita(kDocumentoIntercambio, QStringLiteral("Impressora desligada"),
                                                                   MomentoImpressao::AposGravar)});
    EXPECT_EQ(prompts.textos().value(0), QStringLiteral("Não foi possível imprimir o recibo de intercâmbio (E.I.R.): Impressora desligada\n"
                                                        "A gravação foi concluída: os dados estão gravados no banco de dados."));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO")), 1);
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());   // cleared: the entry is done
    captura->falha.reset();
    EXPECT_TRUE(ImprimeEIREntrada(int(form()->ultimaVisitaGravada())));
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_TRUE(captura->linhas(0).contains(QStringLiteral("E.I.R. No(0000042)")));
}

// A unit already received by this screen is loaded for correction: the same visit is rewritten, keeps
// its number and its handling value, and is queued again; nothing is copied from a pre-registration.
TEST_P(Descarga, AnOpenDischargeIsCorrectedInPlace)
{
    abre<frmRecDescVazios>();
    preencheTudo(kNumero);
    acha<QCheckBox>(tela, QStringLiteral("chkHandling"))->setChecked(true);
    clica(tela, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.textos(), QStringList());
    const qint64 crun = form()->ultimaVisitaGravada();
    executa(QStringLiteral("UPDATE CNTR_RUN SET DATA_IN = ?, CRUN_VL_IN = 77"), {QDateTime(QDate(2025, 3, 10), QTime(8, 30))});
    const qint64 precad = preCadastro(kNumero);   // a pre-registration that turns up after the entry

    digitaNumero(kNumero);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Conteiner ja esta no Terminal !")});
    EXPECT_EQ(form()->visitaLembrada(), crun);
    EXPECT_EQ(acha<QLabel>(tela, QStringLiteral("lblInter"))->text(), QStringLiteral("42"));
    EXPECT_EQ(texto(QStringLiteral("rozDTPEntrada")), QStringLiteral("10/03/2025"));
    EXPECT_EQ(texto(QStringLiteral("rozHora")), QStringLiteral("08:30"));
    EXPECT_EQ(texto(QStringLiteral("txtRg")), kCpf);
    EXPECT_EQ(texto(QStringLiteral("txtCodTransp")), QStringLiteral("RAP"));
    EXPECT_TRUE(acha<QCheckBox>(tela, QStringLiteral("chkHandling"))->isChecked());
    prompts.limpa();
    preenche(QStringLiteral("txtPlaca"), QStringLiteral("XYZ9A88"), QStringLiteral("txtRg"));
    acha<QCheckBox>(tela, QStringLiteral("chkHandling"))->setChecked(false);
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 1);
    auto v = db().exec(QStringLiteral("SELECT CRUN_ID, CRUN_INTER_IN, PLACA_IN, CRUN_HANDLING_IN, CRUN_VL_IN, PRECAD_ID_IN, DATA_IN FROM CNTR_RUN"));
    ASSERT_TRUE(v.next());
    EXPECT_EQ(v.value(0).toLongLong(), crun);
    EXPECT_EQ(v.value(1).toInt(), 42);
    EXPECT_EQ(v.value(2).toString(), QStringLiteral("XYZ9A88"));
    EXPECT_TRUE(v.value(3).isNull());
    EXPECT_DOUBLE_EQ(v.value(4).toDouble(), 77);
    EXPECT_TRUE(v.value(5).isNull());
    EXPECT_EQ(db::Connection::dataHora(v.value(6)), QDateTime(QDate(2025, 3, 10), QTime(8, 30)));
    v.finish();
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 42);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE STATUS = 'DES'")), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precad}).toString(), QStringLiteral("F"));
    EXPECT_EQ(logs().last(), kNumero + "|Receb.Desc.Vazios - Talvik|Alteracao|CLERK|Receb.Desc.Vazios");
}

// A list opened on a text of blanks: the discharge searches its ship, port and carrier lists for the
// blanks (only an empty text loads nothing there); the import return's ship list does nothing with
// them, its carrier list searches them.
TEST_P(Descarga, ListsOpenedOnBlanksSearchThemWhereTheScreenSaysSo)
{
    executa(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRRIG', 'RIO GRANDE')"));
    const auto lista = [&](const char* combo, const QString& texto) {
        auto* c = acha<ComboNome>(tela, QString::fromLatin1(combo));
        c->clear();
        c->setEditText(texto);
        emit c->abrindoLista();
        processa();
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    };
    const QStringList navio{QStringLiteral("MSC ANNA")}, porto{QStringLiteral("RIO GRANDE")},
        transp{QStringLiteral("TRANSPORTES RAPIDO LTDA")};
    abre<frmRecDescVazios>();
    EXPECT_EQ(lista("cboNavio", QStringLiteral(" ")), navio);
    EXPECT_EQ(lista("cboPortoOrig", QStringLiteral(" ")), porto);
    EXPECT_EQ(lista("cboTransp", QStringLiteral(" ")), transp);
    EXPECT_EQ(lista("cboTransp", QString()), QStringList());
    delete tela;
    tela = nullptr;
    abre<frmRecDescImpNew>();
    EXPECT_EQ(lista("cboNavio", QStringLiteral(" ")), QStringList());
    EXPECT_EQ(lista("cboTransp", QStringLiteral(" ")), transp);
}

// A visit loaded for correction without a ship cannot give its row on the discharge list: the check
// says so clearly and ends there, with no instruction pop-up.
TEST_P(Descarga, AVisitLoadedWithoutAShipEndsTheCheckWithAClearMessage)
{
    const Cenario c = cenarioCompleto();
    abre<frmRecDescVazios>();
    preencheTudo(kNumero);
    volta();
    clica(tela, QStringLiteral("cmdGravar"));
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 1);
    executa(QStringLiteral("UPDATE CNTR_RUN SET NAV_ID_IN = NULL"));
    executa(QStringLiteral("UPDATE INSTRUCAO SET CRUN_ID = NULL, INST_COMPLETED = NULL WHERE INST_ID = ?"), {c.instId});
    fechaAvulsas();
    mostra(tela);
    prompts.limpa();
    digitaNumero(kNumero);
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Conteiner ja esta no Terminal !"),
                                             QStringLiteral("A visita carregada não tem Navio selecionado: a lista de descarga não pôde ser lida !")}));
    EXPECT_EQ(prompts.mensagens().value(1).icone, Icone::Erro);
    EXPECT_EQ(avulsa("qv::plan::frmMostraInstru"), nullptr);
    EXPECT_EQ(form()->linhaDescargaLembrada(), 0);
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

// An open visit loaded for correction: a null payload leaves the MGW box as typed, and Limpar keeps the
// loaded visit, so the plate check after it does not take the driver from the ship's schedule.
TEST_P(Descarga, ClearingKeepsTheVisitLoadedForCorrection)
{
    abre<frmRecDescVazios>();
    preencheTudo(kNumero);
    clica(tela, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.textos(), QStringList());
    const qint64 crun = form()->ultimaVisitaGravada();
    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_PAYLOAD = NULL"));
    const qint64 sche = insere(QStringLiteral("INSERT INTO SCHEDULE (NAV_ID, SCHE_VIAGEM, TERM_ID) VALUES (?, '123N', ?) RETURNING SCHE_ID"),
                               {kNavio, kTerminal});
    executa(QStringLiteral("INSERT INTO SCHEDULE_MOTO (SCHE_ID, MOTO_CPF, MOTO_NOME, PLACA) VALUES (?, ?, 'CARLOS', 'ABC1D23')"), {sche, kCpf});

    acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->setChecked(true);
    digita(tela, QStringLiteral("txtMGW"), QStringLiteral("30480"));
    digitaNumero(kNumero);
    EXPECT_EQ(form()->visitaLembrada(), crun);
    EXPECT_EQ(texto(QStringLiteral("txtMGW")), QStringLiteral("30480"));
    clica(tela, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(form()->visitaLembrada(), crun);
    prompts.limpa();
    preenche(QStringLiteral("txtPlaca"), QStringLiteral("ABC1D23"), QStringLiteral("txtRg"));
    EXPECT_EQ(texto(QStringLiteral("txtRg")), QString());
}


// The driver a look-up put on the screen belongs to the unit it was looked up for: the CPF the truck's
// pre-registration or the ship's schedule gave, and the name the CPF check found for it, go when the
// next unit is looked up.
TEST_P(Descarga, TheDriverALookUpFilledGoesWithTheNextUnit)
{
    const qint64 sche = insere(QStringLiteral("INSERT INTO SCHEDULE (NAV_ID, SCHE_VIAGEM, TERM_ID) VALUES (?, '123N', ?) RETURNING SCHE_ID"),
                               {kNavio, kTerminal});
    executa(QStringLiteral("INSERT INTO SCHEDULE_MOTO (SCHE_ID, MOTO_CPF, MOTO_NOME, PLACA) VALUES (?, ?, 'CARLOS', 'XYZ9A87')"), {sche, kCpf});
    const struct {
        const char* quem;
        QString primeiro;
        bool daEscala;   // the clerk types ship, voyage and plate: the schedule gives the driver
    } casos[] = {
        {"the pre-registration's driver", kNumero, false},
        {"the schedule's driver", numeroComDigito(QStringLiteral("TGHU100004")), true},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.quem);
        if (!k.daEscala) {
            naDescarga(k.primeiro, unidade(k.primeiro));
            preCadastro(k.primeiro);
        }
        reabre(true);
        digitaNumero(k.primeiro);
        if (k.daEscala) {
            preenche(QStringLiteral("txtCodNav"), QStringLiteral("MSCA"), QStringLiteral("txtViagem"));
            digita(tela, QStringLiteral("txtViagem"), QStringLiteral("123N"));
            preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtPlaca"));
            preenche(QStringLiteral("txtPlaca"), QStringLiteral("XYZ9A87"), QStringLiteral("txtRg"));
        }
        ASSERT_EQ(texto(QStringLiteral("txtRg")), kCpf);
        ASSERT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("JOSE DA SILVA"));
        digitaNumero(numeroComDigito(QStringLiteral("TGHU100005")));
        EXPECT_EQ(texto(QStringLiteral("txtRg")), QString());
        EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QString());
    }
}

// "Fixar os dados" keeps the discharge's common fields for the next unit, also those the discharge list
// and the truck's pre-registration filled: the next unit's container check (here a unit on no list)
// leaves them, after a save as after Limpar, and its save writes them.
TEST_P(Descarga, TheFixedDataALookUpFilledStayForTheNextUnit)
{
    const struct {
        const char* caminho;
        QString primeiro, segundo;
        bool grava;
    } casos[] = {
        {"after a save", kNumero, numeroComDigito(QStringLiteral("TGHU100001")), true},
        {"after Limpar", numeroComDigito(QStringLiteral("MSCU765430")), numeroComDigito(QStringLiteral("TGHU100002")), false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caminho);
        naDescarga(k.primeiro, unidade(k.primeiro));
        preCadastro(k.primeiro);
        reabre(true);
        prompts.limpa();
        acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->setChecked(true);
        digitaNumero(k.primeiro);
        ASSERT_EQ(texto(QStringLiteral("txtCodNav")), QStringLiteral("MSCA"));
        clica(tela, k.grava ? QStringLiteral("cmdGravar") : QStringLiteral("cmdLimpar"));
        ASSERT_EQ(prompts.textos(), QStringList());

        digitaNumero(k.segundo);
        for (const auto& [caixa, fica] : {std::pair{"txtCodArm", "MSC"}, {"txtCodNav", "MSCA"}, {"txtViagem", "123N"}, {"txtPortoOrig", "BRSSZ"},
                                          {"txtTerminal", "BTP"}, {"txtDoc", "SS-77"}, {"txtDepot", "SSZ"}, {"txtCodTransp", "RAP"}})
            EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString::fromLatin1(fica)) << caixa;
        preenche(QStringLiteral("txtTpCntr"), QStringLiteral("22G1"), QStringLiteral("txtTara"));
        digita(tela, QStringLiteral("txtTara"), QStringLiteral("2100"));
        digita(tela, QStringLiteral("txtMGW"), QStringLiteral("30480"));
        acha<QLineEdit>(tela, QStringLiteral("rozDTManuf"))->setText(QStringLiteral("05/2018"));
        preenche(QStringLiteral("txtPlaca"), QStringLiteral("XYZ9A87"), QStringLiteral("txtRg"));
        preenche(QStringLiteral("txtRg"), kCpf, QStringLiteral("txtMotorista"));
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        ASSERT_EQ(prompts.textos(), QStringList());
        auto v = db().exec(QStringLiteral("SELECT ARM_ID, NAV_ID_IN, VIAGEM_IN, PORT_ID_IN, TERM_ID_IN, SOLIC_SERV_IN, DEPOT_ID, TRANSP_ID_IN "
                                          "FROM CNTR_RUN WHERE CRUN_NUMERO = ?"),
                           {k.segundo});
        ASSERT_TRUE(v.next());
        EXPECT_EQ(v.value(0).toInt(), kLinha);
        EXPECT_EQ(v.value(1).toInt(), kNavio);
        EXPECT_EQ(v.value(2).toString(), QStringLiteral("123N"));
        EXPECT_EQ(v.value(3).toInt(), kPorto);
        EXPECT_EQ(v.value(4).toInt(), kTerminal);
        EXPECT_EQ(v.value(5).toString(), QStringLiteral("SS-77"));
        EXPECT_EQ(v.value(6).toInt(), kDeposito);
        EXPECT_EQ(v.value(7).toInt(), kTransp);
    }
}
// The discharge list and the truck's pre-registration fill a new entry with each value they hold: a
// blank remark, voyage or plate is written (over what the clerk typed too), a null one leaves the box,
// which then holds only what the clerk typed: nothing of the unit shown before stays either way.
TEST_P(Descarga, TheListAndThePreRegistrationWriteABlankValueAndLeaveANullOne)
{
    const QString segundo = numeroComDigito(QStringLiteral("MSCU765430"));
    const qint64 primeiro = unidade(kNumero);
    naDescarga(kNumero, primeiro);
    preCadastro(kNumero);
    const qint64 outro = unidade(segundo);
    const qint64 linha = naDescarga(segundo, outro);
    const qint64 precad = preCadastro(segundo);
    abre<frmRecDescVazios>();

    const QVariant nulo(QMetaType::fromType<QString>());
    const QString digitada = QStringLiteral("OBS DO CONFERENTE");
    const struct {
        const char* quando;
        QVariant valor;       // the second unit's remark and plate
        bool digitou;         // the clerk typed a remark of his own before the second unit's check
        QString obsNaTela;
    } casos[] = {
        {"blank", QStringLiteral(""), false, QString()},
        {"null", nulo, false, QString()},
        {"blank over a typed remark", QStringLiteral(""), true, QString()},
        {"null under a typed remark", nulo, true, digitada},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.quando);
        executa(QStringLiteral("UPDATE SCHE_CNTR SET SCHE_OBS = ? WHERE SCNTR_ID = ?"), {k.valor, linha});
        executa(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_PLACA = ? WHERE PRECAD_ID = ?"), {k.valor, precad});
        digitaNumero(kNumero);
        auto* obs = acha<QPlainTextEdit>(tela, QStringLiteral("txtObs"));
        ASSERT_EQ(obs->toPlainText(), QStringLiteral("DESCARGA DO NAVIO"));
        ASSERT_EQ(texto(QStringLiteral("txtPlaca")), QStringLiteral("ABC1D23"));
        if (k.digitou) {
            obs->clear();
            digita(tela, QStringLiteral("txtObs"), digitada);
        }
        digitaNumero(segundo);
        EXPECT_EQ(obs->toPlainText(), k.obsNaTela);
        EXPECT_EQ(texto(QStringLiteral("txtPlaca")), QString());
    }
}

// What the container check says of a number and of what the database holds about it.
TEST_P(Descarga, TheContainerCheckRefusesOrStopsTheEntry)
{
    const QString importado = numeroComDigito(QStringLiteral("MSCU700001"));
    visitaAberta(importado, unidade(importado), dados::kEntradaImportacao);
    const QString outroPreCad = numeroComDigito(QStringLiteral("MSCU700002"));
    preCadastro(outroPreCad, QStringLiteral("AR"), 0, 3);
    const QString recusado = numeroComDigito(QStringLiteral("MSCU700003"));
    preCadastro(recusado, QStringLiteral("AR"), 3, 1, QStringLiteral("T"));
    // The two units the survey stops carry an open instruction, which a stopped entry does not show.
    const auto comInstrucao = [this](const QString& numero) {
        const qint64 cntrId = unidade(numero);
        executa(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_TEXTO, INST_ATIVO, INST_COMPLETED) VALUES (?, 'VER', 'T', 'F')"),
                {cntrId});
        return cntrId;
    };
    const QString semVistoria = numeroComDigito(QStringLiteral("MSCU700004"));
    naDescarga(semVistoria, comInstrucao(semVistoria));
    preCadastro(semVistoria, QStringLiteral("WS"));
    const QString semEstimativa = numeroComDigito(QStringLiteral("MSCU700005"));
    naDescarga(semEstimativa, comInstrucao(semEstimativa));
    preEstimativa(preCadastro(semEstimativa, QStringLiteral("WE")), 1);
    // A pre-registration without carrier or without depot is not the truck's: it stops nothing.
    QStringList semCadastro;
    for (const char* coluna : {"TRANSP_ID", "DEPOT_ID"}) {
        const QString numero = numeroComDigito(QStringLiteral("MSCU70001%1").arg(semCadastro.size()));
        naDescarga(numero, unidade(numero));
        executa(QStringLiteral("UPDATE PRECADRECEB SET ") + QString::fromLatin1(coluna) + QStringLiteral(" = NULL WHERE PRECAD_ID = ?"),
                {preCadastro(numero, QStringLiteral("WS"))});
        semCadastro << numero;
    }

    const struct {
        QString digitado;
        QString mensagem;
        QString numeroFica;   // what the box holds afterwards
        bool gravar;
    } casos[] = {
        {QStringLiteral("MSCU1234565"), QStringLiteral("Digito errado !"), QStringLiteral("MSCU1234565"), true},
        {QStringLiteral("MSC11234566"), QStringLiteral("Número errado !"), QStringLiteral("MSC11234566"), true},
        {QStringLiteral("MSCU12345"), QStringLiteral("Numero errado !"), QStringLiteral("MSCU12345"), true},
        {QStringLiteral("   "), QStringLiteral("Numero errado !"), QString(), true},
        {QStringLiteral("GENU123456"), QString(), QStringLiteral("GENU123456"), true},
        {importado, QStringLiteral("Conteiner entrou pôr (DEVOLUCAO DE IMPORTACAO)!"), QString(), false},
        {outroPreCad, QStringLiteral("Container na tela do Pré-Cadastro - Container com Atividade Diferente !"), QString(), true},
        {recusado, QStringLiteral("Container na tela do Pré-Cadastro - Container com Recusa !"), QString(), true},
        {semVistoria, QStringLiteral("Container Aguardando Vistoria no Pre-Cadastro !"), QString(), true},
        {semEstimativa, QStringLiteral("Container sem Estimativa Finalizada !"), QString(), true},
        {semCadastro[0], QString(), semCadastro[0], true},
        {semCadastro[1], QString(), semCadastro[1], true},
    };
    abre<frmRecDescVazios>();
    for (const auto& c : casos) {
        prompts.limpa();
        digitaNumero(c.digitado);
        EXPECT_EQ(prompts.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.digitado.toStdString();
        EXPECT_EQ(texto(QStringLiteral("txtCntr")), c.numeroFica) << c.digitado.toStdString();
        EXPECT_EQ(gravar()->isEnabled(), c.gravar) << c.digitado.toStdString();
        EXPECT_EQ(form()->visitaLembrada(), 0) << c.digitado.toStdString();
        EXPECT_EQ(avulsa("qv::plan::frmMostraInstru"), nullptr) << c.digitado.toStdString();
        volta();
        clica(tela, QStringLiteral("cmdLimpar"));
    }
    // Leaving an empty box, or leaving for Sair, checks nothing.
    prompts.limpa();
    foca(tela, QStringLiteral("txtCntr"));
    foca(tela, QStringLiteral("txtTpCntr"));
    EXPECT_EQ(prompts.textos(), QStringList());
}

// The checks of Gravar, first failure first, each with nothing written.
TEST_P(Descarga, TheSaveChecksTheScreenBeforeWritingAnything)
{
    const struct {
        const char* caso;
        std::function<void(QWidget*)> estraga;
        QString mensagem;
        QString foco;
    } casos[] = {
        {"sem terminal", [](QWidget* t) { acha<QComboBox>(t, QStringLiteral("cboTerminal"))->clear(); }, QStringLiteral("Por favor Digite o Terminal do Container !"),
         QStringLiteral("txtTerminal")},
        {"sem tara", [](QWidget* t) { acha<QLineEdit>(t, QStringLiteral("txtTara"))->clear(); }, QStringLiteral("Por favor digite a Tara !"),
         QStringLiteral("txtTara")},
        {"sem fabricação", [](QWidget* t) { acha<QLineEdit>(t, QStringLiteral("rozDTManuf"))->clear(); },
         QStringLiteral("Por favor digite a Data de Fabricação !"), QStringLiteral("rozDTManuf")},
        {"fabricação impossível", [](QWidget* t) { acha<QLineEdit>(t, QStringLiteral("rozDTManuf"))->setText(QStringLiteral("13/2016")); },
         QStringLiteral("Por favor informe uma Data de Fabricação válida !"), QStringLiteral("rozDTManuf")},
        {"CPF errado", [](QWidget* t) { acha<QLineEdit>(t, QStringLiteral("txtRg"))->setText(QStringLiteral("12345678900")); },
         QStringLiteral("Numero do CPF invalido !"), QStringLiteral("txtRg")},
        {"placa errada", [](QWidget* t) { acha<QLineEdit>(t, QStringLiteral("txtPlaca"))->setText(QStringLiteral("AB12345")); },
         QStringLiteral("Placa Invalida !"), QStringLiteral("txtPlaca")},
        {"entrada no futuro",
         [](QWidget* t) {
             const QDateTime depois = qv::banco().agoraServidor().addSecs(120);
             acha<QLineEdit>(t, QStringLiteral("rozDTPEntrada"))->setText(depois.toString(QStringLiteral("dd/MM/yyyy")));
             acha<QLineEdit>(t, QStringLiteral("rozHora"))->setText(depois.toString(QStringLiteral("HH:mm")));
         },
         QStringLiteral("Data/Hora da Entrada e maior que a Data/Hora corrente !"), QStringLiteral("rozDTPEntrada")},
        {"número curto de um tipo seco", [](QWidget* t) { acha<QLineEdit>(t, QStringLiteral("txtCntr"))->setText(QStringLiteral("MSCU123456")); },
         QStringLiteral("Por favor informe o numero correto do container !"), QString()},
    };
    abre<frmRecDescVazios>();
    for (const auto& c : casos) {
        clica(tela, QStringLiteral("cmdLimpar"));
        preencheTudo(kNumero);
        c.estraga(tela);
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem}) << c.caso;
        if (!c.foco.isEmpty())
            EXPECT_EQ(focado(), c.foco) << c.caso;
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 0) << c.caso;
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0) << c.caso;
    }
    // An entry at the server's current minute is accepted; a genset's short number with its own type too.
    clica(tela, QStringLiteral("cmdLimpar"));
    preencheTudo(QStringLiteral("GENU123456"), QStringLiteral("GENS"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN")).toString(), QStringLiteral("GENU123456"));
}

// What the save reads before it writes decides what the new visit is priced at and who drove it: the
// line's handling band for the weekday, the type's size and the time, the transport value for the
// terminal and size, and the driver by CPF (registered, renamed, or new).
TEST_P(Descarga, TheNewVisitTakesTheLinesValuesForItsSizeAndTheDriverByCpf)
{
    executa(QStringLiteral("INSERT INTO HANDLING_IN_OUT (ARM_ID, HAND_DIA_SEMANA, HAND_TAMANHO, HAND_HR_INICIAL, HAND_HR_FINAL, HAND_VALOR) "
                           "VALUES (?, 2, 20, '08:00:00', '08:59:59', 150), (?, 2, 40, '00:00:00', '23:59:59', 400), "
                           "(?, 3, 20, '00:00:00', '23:59:59', 999)"),
            {kLinha, kLinha, kLinha});
    executa(QStringLiteral("INSERT INTO ARMADOR_TRANSPORTE (ARM_ID, TERM_ID, ARM_TRANSP_TAM, ARM_TRANSP_VLR) VALUES (?, ?, '20', 320), (?, ?, '40', 640)"),
            {kLinha, kTerminal, kLinha, kTerminal});
    struct Caso {
        const char* nome;
        qint64 typeId;
        QTime hora;   // on Monday 10/03/2025
        QString cpf, motorista;
        double handling, transporte;
        QString nomeGravado;
    };
    const Caso casos[] = {
        {"dry 20 inside its band, registered driver", kTipoDry, QTime(8, 30), kCpf, QStringLiteral("JOSE DA SILVA"), 150, 320,
         QStringLiteral("JOSE DA SILVA")},
        {"dry 20 past its band, driver renamed", kTipoDry, QTime(10, 30), kCpf, QStringLiteral("jose silva"), 0, 320,
         QStringLiteral("JOSE SILVA")},
        {"reefer 40, new driver", kTipoReefer, QTime(10, 30), kCpfNovo, QStringLiteral("ANA SOUZA"), 400, 640, QStringLiteral("ANA SOUZA")},
    };
    int n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dados::Descarga d;
        d.numero = numeroComDigito(QStringLiteral("MSCU30000%1").arg(++n));
        d.entrada = QDateTime(QDate(2025, 3, 10), caso.hora);
        d.depotId = kDeposito;
        d.termId = kTerminal;
        d.typeId = caso.typeId;
        d.navId = kNavio;
        d.portId = kPorto;
        d.transpId = kTransp;
        d.armId = kLinha;
        d.viagem = QStringLiteral("123N");
        d.cpf = caso.cpf;
        d.motorista = caso.motorista;
        d.placa = QStringLiteral("ABC1D23");
        d.usuario = QStringLiteral("CLERK");
        const dados::DescargaGravada g = dados::salvaDescarga(db(), d);
        ASSERT_TRUE(g.incluida);
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT CRUN_VL_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {g.crunId}).toDouble(), caso.handling);
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT CRUN_TRANSP_VL_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {g.crunId}).toDouble(), caso.transporte);
        EXPECT_EQ(valor(QStringLiteral("SELECT M.MOTO_CPF FROM CNTR_RUN R JOIN MOTORISTAS M ON M.MOTO_ID = R.MOTO_ID_IN WHERE R.CRUN_ID = ?"),
                        {g.crunId})
                      .toString(),
                  caso.cpf);
        EXPECT_EQ(valor(QStringLiteral("SELECT MOTO_NOME FROM MOTORISTAS WHERE MOTO_CPF = ?"), {caso.cpf}).toString(), caso.nomeGravado);
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS")), 2);
}

}  // namespace

QV_NOS_DOIS_BANCOS(Descarga);
