// The road-transfer gate-in (frmRecTransVz) on the real form and both engines: the container, document
// and truck checks, the save in one transaction with the off-hire authorisation, the pre-registration and
// the instruction, the receipt read back from its PDF, and what the checks accepted never outliving the
// unit they accepted it for.
#include "TelaPortaria.h"

#include "gate/frmRecTransVz.h"
#include "planning/frmMostraInstru.h"
#include "registers/frmBloqueioPlaca.h"
#include "support/ImpressaoDeTeste.h"
#include "common/Banco.h"

#include <QApplication>

using namespace qv;
using namespace qv::test;

namespace {

const QString kNumero = QStringLiteral("MSCU1234566");

class Transferencia : public TestePortaria {
protected:
    static constexpr int kLeasing = 4;

    void SetUp() override
    {
        TestePortaria::SetUp();
        if (IsSkipped())
            return;
        sessao().ModoImpressao = QStringLiteral("U");
        captura = std::make_unique<CapturaImpressao>(QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser"));
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES "
                               "(?, 'TEX', 'TEXTAINER', 'L', 'T')"),
                {kLeasing});
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            fechaAvulsas();
            captura.reset();
        }
        TestePortaria::TearDown();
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

    frmRecTransVz* form() { return static_cast<frmRecTransVz*>(tela); }
    QPushButton* gravar() { return acha<QPushButton>(tela, QStringLiteral("cmdGravar")); }

    // An off-hire authorisation listing the given units.
    qint64 offHire(const QString& documento, std::initializer_list<qint64> unidades)
    {
        const qint64 id = insere(QStringLiteral("INSERT INTO OFFHIRE (OFFHIRE_DOC, LEAS_ID, ARM_ID) VALUES (?, ?, ?) RETURNING OFFHIRE_ID"),
                                 {documento, kLeasing, kLinha});
        for (qint64 u : unidades)
            executa(QStringLiteral("INSERT INTO OFFHIRE_CNTR (OFFHIRE_ID, CNTR_ID) VALUES (?, ?)"), {id, u});
        return id;
    }
    qint64 booking(const QString& numero)
    {
        return insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID) VALUES (?, 1, ?) RETURNING BKG_ID"), {numero, kLinha});
    }
    // The truck's open road-transfer pre-registration (kind 4) of the unit.
    qint64 preCadastroTransferencia(const QString& numero, const QString& placa = QStringLiteral("ABC1D23"),
                                    const QVariant& autor = QStringLiteral("T"), const QString& status = QStringLiteral("AR"),
                                    const QString& recusa = QStringLiteral("F"),
                                    const QDateTime& data = QDateTime(QDate(2025, 3, 1), QTime(9, 0)))
    {
        return insere(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_TIPO, ACTVY_ID, PRECAD_COMPLETED, PRECAD_CONTAINER, TRANSP_ID, "
                                     "TYPE_ID, ARM_ID, TERM_ID, PRECAD_PLACA, PRECAD_RG, PRECAD_MOTOR, DEPOT_ID, PRE_STATUS, "
                                     "PRECAD_RECUSA, PRECAD_AUTOR, PRECAD_DATA) "
                                     "VALUES (4, 4, 'F', ?, ?, ?, ?, ?, ?, ?, 'JOSE DA SILVA', ?, ?, ?, ?, ?) RETURNING PRECAD_ID"),
                      {numero, kTransp, kTipoDry, kLinha, kTerminal, placa, kCpf, kDeposito, status, recusa, autor, data});
    }

    void digitaNumero(const QString& numero) { preenche(QStringLiteral("txtCntr"), numero, QStringLiteral("txtTpCntr")); }
    void digitaDocumento(const QString& doc) { preenche(QStringLiteral("txtDoc"), doc, QStringLiteral("txtDepot")); }

    // Everything a road transfer of an unregistered unit needs, typed by hand.
    void preencheTudo(const QString& numero)
    {
        digitaNumero(numero);
        preenche(QStringLiteral("txtTpCntr"), QStringLiteral("22G1"), QStringLiteral("txtTara"));
        digita(tela, QStringLiteral("txtTara"), QStringLiteral("2200"));
        digita(tela, QStringLiteral("txtMGW"), QStringLiteral("30480"));
        acha<QLineEdit>(tela, QStringLiteral("rozDTManuf"))->setText(QStringLiteral("07/2016"));
        preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtPlaca"));
        preenche(QStringLiteral("txtPlaca"), QStringLiteral("XYZ9A88"), QStringLiteral("txtRg"));
        preenche(QStringLiteral("txtRg"), kCpf, QStringLiteral("txtMotorista"));
        preenche(QStringLiteral("txtCodArm"), QStringLiteral("MSC"), QStringLiteral("chkHandling"));
        preenche(QStringLiteral("txtDepot"), QStringLiteral("SSZ"), QStringLiteral("chkFixa"));
    }

    std::unique_ptr<CapturaImpressao> captura;
};

// The main road: a registered unit coming back against an off-hire authorisation that lists it, its
// truck pre-registered and surveyed, an open instruction; the receipt is printed after the commit.
TEST_P(Transferencia, AnOffHireTransferOpensTheVisitAndMarksTheAuthorisation)
{
    const qint64 cntrId = unidade(kNumero);
    const qint64 off = offHire(QStringLiteral("OFF-77"), {cntrId});
    const qint64 precad = preCadastroTransferencia(kNumero);
    const qint64 preEsmt = preEstimativa(precad, 2);
    insere(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_TEXTO, INST_ATIVO, INST_COMPLETED) VALUES (?, 'LAVAR', 'T', NULL) "
                          "RETURNING INST_ID"),
           {cntrId});
    abre<frmRecTransVz>();
    digitaNumero(QStringLiteral("mscu1234566"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // From the register and from the truck's pre-registration.
    for (const auto& [caixa, esperado] : {std::pair{"txtCntr", "MSCU1234566"}, {"txtTpCntr", "22G1"}, {"txtTara", "2200"},
                                          {"txtMGW", "30480"}, {"rozDTManuf", "07/2016"}, {"txtPlaca", "ABC1D23"}, {"txtCodArm", "MSC"},
                                          {"txtCodTransp", "RAP"}, {"txtRg", "12345678909"}, {"txtMotorista", "JOSE DA SILVA"},
                                          {"txtDepot", "SSZ"}})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString::fromLatin1(esperado)) << caixa;
    EXPECT_EQ(form()->unidadeLembrada(), cntrId);
    EXPECT_EQ(form()->preCadastroLembrado(), precad);
    volta();

    digitaDocumento(QStringLiteral("off-77"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(QStringLiteral("txtDoc")), QStringLiteral("OFF-77"));
    EXPECT_EQ(form()->offHireLembrado(), off);
    EXPECT_EQ(form()->bookingLembrado(), 0);
    digita(tela, QStringLiteral("txtSolicServ"), QStringLiteral("ss-9"));
    acha<QCheckBox>(tela, QStringLiteral("chkImpress"))->setChecked(true);
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());

    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 1);
    auto v = db().exec(QStringLiteral("SELECT CRUN_ID, ACTVY_ID_IN, TERM_ID_IN, OFFHIRE_ID, BKG_ID, CRUN_DOC_IN, PRECAD_ID_IN, CRUN_INTER_IN, "
                                      "ARM_ID, ARM_ID_OUT, SOLIC_SERV_IN, PLACA_IN, MOTO_ID_IN, CRUN_STATUS, DATA_IN_ATUA, NAV_ID_IN, "
                                      "CRUN_TRANSP_VL_IN, CRUN_VL_IN FROM CNTR_RUN"));
    ASSERT_TRUE(v.next());
    const qint64 crun = v.value(0).toLongLong();
    EXPECT_EQ(v.value(1).toInt(), 4);
    EXPECT_EQ(v.value(2).toInt(), 25);
    EXPECT_EQ(v.value(3).toLongLong(), off);
    EXPECT_TRUE(v.value(4).isNull());
    EXPECT_EQ(v.value(5).toString(), QStringLiteral("OFF-77"));
    EXPECT_EQ(v.value(6).toLongLong(), precad);
    EXPECT_EQ(v.value(7).toInt(), 42);
    EXPECT_EQ(v.value(8).toInt(), kLinha);
    EXPECT_EQ(v.value(9).toInt(), kLinha);
    EXPECT_EQ(v.value(10).toString(), QStringLiteral("SS-9"));
    EXPECT_EQ(v.value(11).toString(), QStringLiteral("ABC1D23"));
    EXPECT_EQ(v.value(12).toInt(), 20);
    EXPECT_EQ(v.value(13).toString(), QStringLiteral("AR"));   // the pre-gate survey's status
    EXPECT_FALSE(v.value(14).isNull());
    EXPECT_TRUE(v.value(15).isNull());
    EXPECT_TRUE(v.value(16).isNull());
    EXPECT_FALSE(v.value(17).isNull());
    v.finish();

    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_ID FROM OFFHIRE_CNTR WHERE OFFHIRE_ID = ? AND CNTR_ID = ?"), {off, cntrId}).toLongLong(), crun);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = ? AND STATUS = 'ETR'"), {crun}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ? AND PRE_ESMT_ID = ?"), {crun, preEsmt}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ?"), {crun}), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB")).toString(), QStringLiteral("T"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_ID FROM INSTRUCAO")).toLongLong(), crun);
    const QString fim = QStringLiteral("|CLERK|Receb.Transf.Rod");
    EXPECT_EQ(logs(), (QStringList{kNumero + "|Container - Talvik|Alteracao" + fim, kNumero + "|Receb.Transf.Rod - Talvik|Inclusao" + fim,
                                   "OFF-77|Aut.OffHire - Talvik|Baixa" + fim, kNumero + "|Instrucao - Talvik|Inclusao" + fim}));

    ASSERT_EQ(captura->trabalhos.size(), 1);
    const QStringList linhas = captura->linhas(0);
    for (const char* l : {"E.I.R. No(0000042)", "MOVIMENTO = TRANSFERENCIA RODOVIARIA", "CONTAINER = MSCU 123456-6", "TIPO = 22G1",
                          "ARMADOR = MEDITERRANEAN SHIPPING COMPANY", "MOTORISTA = JOSE DA SILVA", "PLACA = ABC1D23"})
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(l))) << l << "\n" << linhas.join('\n').toStdString();
    ASSERT_EQ(captura->qr(0).size(), 1);
    EXPECT_TRUE(captura->qr(0).value(0).startsWith(QStringLiteral("https://eir.quorvel.com.br/in?k=")));

    // Ready for the next unit: the unit and the truck go, the common fields too without "Fixar os dados";
    // the MGW and the month of manufacture stay.
    for (const char* caixa : {"txtCntr", "txtTara", "txtTpCntr", "txtPlaca", "txtRg", "txtMotorista", "txtDoc", "txtCodArm", "txtDepot",
                              "txtCodTransp", "txtSolicServ"})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString()) << caixa;
    EXPECT_EQ(texto(QStringLiteral("txtMGW")), QStringLiteral("30480"));
    EXPECT_EQ(texto(QStringLiteral("rozDTManuf")), QStringLiteral("07/2016"));
    EXPECT_EQ(form()->offHireLembrado(), 0);
    EXPECT_EQ(form()->preCadastroLembrado(), 0);
    EXPECT_TRUE(gravar()->isEnabled());
}

// A booking document is recorded on the visit and nothing else; a blank one records none. A second
// save of the same unit corrects the open visit, keeping its interchange number.
TEST_P(Transferencia, ABookingIsRecordedOnTheVisitAndAnOpenTransferIsCorrected)
{
    const qint64 bkg = booking(QStringLiteral("BKG500"));
    offHire(QStringLiteral("BKG500"), {});   // the same number as an off-hire document: the booking wins
    abre<frmRecTransVz>();
    preencheTudo(kNumero);
    digitaDocumento(QStringLiteral("BKG500"));
    EXPECT_EQ(form()->bookingLembrado(), bkg);
    acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->setChecked(true);
    clica(tela, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.textos(), QStringList());
    auto v = db().exec(QStringLiteral("SELECT CRUN_ID, BKG_ID, OFFHIRE_ID, CRUN_DOC_IN, PRECAD_ID_IN FROM CNTR_RUN"));
    ASSERT_TRUE(v.next());
    const qint64 crun = v.value(0).toLongLong();
    EXPECT_EQ(v.value(1).toLongLong(), bkg);
    EXPECT_TRUE(v.value(2).isNull());
    EXPECT_EQ(v.value(3).toString(), QStringLiteral("BKG500"));
    EXPECT_TRUE(v.value(4).isNull());
    v.finish();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM OFFHIRE_CNTR")), 0);
    // "Fixar os dados" keeps the document and the common fields for the next unit.
    for (const auto& [caixa, fica] : {std::pair{"txtDoc", "BKG500"}, {"txtCodArm", "MSC"}, {"txtDepot", "SSZ"}, {"txtCodTransp", "RAP"},
                                      {"txtCntr", ""}, {"txtPlaca", ""}})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString::fromLatin1(fica)) << caixa;

    // The same unit again: loaded for correction, its stored document shown; saved with no document.
    digitaNumero(kNumero);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Conteiner ja esta no Terminal !")});
    EXPECT_EQ(form()->visitaLembrada(), crun);
    EXPECT_EQ(acha<QLabel>(tela, QStringLiteral("lblInter"))->text(), QStringLiteral("42"));
    EXPECT_EQ(texto(QStringLiteral("txtDoc")), QStringLiteral("BKG500"));
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), QStringLiteral("XYZ9A88"));
    prompts.limpa();
    acha<QLineEdit>(tela, QStringLiteral("txtDoc"))->clear();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_INTER_IN FROM CNTR_RUN")).toInt(), 42);
    EXPECT_TRUE(valor(QStringLiteral("SELECT CRUN_DOC_IN FROM CNTR_RUN")).isNull());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE STATUS = 'ETR'")), 2);
    EXPECT_EQ(logs().last(), kNumero + "|Receb.Transf.Rod - Talvik|Alteracao|CLERK|Receb.Transf.Rod");
}

// What the document check says.
TEST_P(Transferencia, TheDocumentCheck)
{
    const qint64 listada = unidade(kNumero);
    const qint64 outra = unidade(numeroComDigito(QStringLiteral("MSCU700001")));
    offHire(QStringLiteral("OFF-1"), {outra});
    const qint64 off2 = offHire(QStringLiteral("OFF-2"), {listada});
    abre<frmRecTransVz>();
    // No container yet.
    digitaDocumento(QStringLiteral("OFF-2"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Favor digitar o numero do Container !")});
    EXPECT_EQ(focado(), QStringLiteral("txtCntr"));
    EXPECT_EQ(texto(QStringLiteral("txtDoc")), QStringLiteral("OFF-2"));
    digitaNumero(kNumero);
    const struct {
        QString documento;
        QString mensagem;
        qint64 offHire;
    } casos[] = {
        {QStringLiteral("NADA"), QStringLiteral("Nº do Documento não Cadastrado !"), 0},
        {QStringLiteral("OFF-1"), QStringLiteral("Container não Relacionado na Reserva !"), 0},
        {QStringLiteral("off-2 "), QString(), off2},
    };
    for (const auto& c : casos) {
        prompts.limpa();
        digitaDocumento(c.documento);
        EXPECT_EQ(prompts.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.documento.toStdString();
        EXPECT_EQ(texto(QStringLiteral("txtDoc")), c.mensagem.isEmpty() ? c.documento.trimmed().toUpper() : QString());
        EXPECT_EQ(form()->offHireLembrado(), c.offHire) << c.documento.toStdString();
        if (!c.mensagem.isEmpty())
            EXPECT_EQ(focado(), QStringLiteral("txtDoc"));
    }
    // Emptying the box forgets the authorisation; so does editing it.
    acha<QLineEdit>(tela, QStringLiteral("txtDoc"))->setText(QStringLiteral("OFF-"));
    EXPECT_EQ(form()->offHireLembrado(), 0);
    // An unregistered unit is on no authorisation.
    digitaNumero(numeroComDigito(QStringLiteral("MSCU799999")));
    prompts.limpa();
    digitaDocumento(QStringLiteral("OFF-2"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não Relacionado na Reserva !")});
}

// Changing the unit after its document and its truck were accepted: the save never gives the new unit
// the old one's off-hire authorisation, nor copies or closes the old one's pre-registration.
TEST_P(Transferencia, ChangingTheUnitNeverCarriesTheOldUnitsDocumentIntoTheSave)
{
    const qint64 a = unidade(kNumero);
    const QString outro = numeroComDigito(QStringLiteral("MSCU700002"));
    unidade(outro);
    const qint64 off = offHire(QStringLiteral("OFF-9"), {a});
    const qint64 precad = preCadastroTransferencia(kNumero);
    preEstimativa(precad, 1);
    abre<frmRecTransVz>();
    digitaNumero(kNumero);
    digitaDocumento(QStringLiteral("OFF-9"));
    ASSERT_EQ(form()->offHireLembrado(), off);
    ASSERT_EQ(form()->preCadastroLembrado(), precad);

    // The clerk types another number over it: what A's pre-registration filled in goes with A, the
    // document he typed stays; he types the same truck again.
    prompts.limpa();
    digitaNumero(outro);
    EXPECT_EQ(form()->offHireLembrado(), 0);
    EXPECT_EQ(form()->preCadastroLembrado(), 0);
    EXPECT_EQ(texto(QStringLiteral("txtDoc")), QStringLiteral("OFF-9"));
    for (const char* caixa : {"txtPlaca", "txtDepot", "txtCodTransp", "txtCodArm", "txtRg"})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString()) << caixa;
    preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtPlaca"));
    preenche(QStringLiteral("txtPlaca"), QStringLiteral("ABC1D23"), QStringLiteral("txtRg"));
    preenche(QStringLiteral("txtRg"), kCpf, QStringLiteral("txtMotorista"));
    preenche(QStringLiteral("txtCodArm"), QStringLiteral("MSC"), QStringLiteral("chkHandling"));
    preenche(QStringLiteral("txtDepot"), QStringLiteral("SSZ"), QStringLiteral("chkFixa"));
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não Relacionado na Reserva !")});
    for (const char* t : {"CNTR_RUN", "INTEGRACAO", "ESTIMATIVAS", "LOGS_TALVIK"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 0) << t;
    EXPECT_TRUE(valor(QStringLiteral("SELECT CRUN_ID FROM OFFHIRE_CNTR")).isNull());

    // Without the document the other unit comes in alone: no authorisation, no pre-registration of A.
    acha<QLineEdit>(tela, QStringLiteral("txtDoc"))->clear();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    auto v = db().exec(QStringLiteral("SELECT CRUN_NUMERO, OFFHIRE_ID, BKG_ID, PRECAD_ID_IN FROM CNTR_RUN"));
    ASSERT_TRUE(v.next());
    EXPECT_EQ(v.value(0).toString(), outro);
    EXPECT_TRUE(v.value(1).isNull());
    EXPECT_TRUE(v.value(2).isNull());
    EXPECT_TRUE(v.value(3).isNull());
    v.finish();
    EXPECT_TRUE(valor(QStringLiteral("SELECT CRUN_ID FROM OFFHIRE_CNTR")).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB")).toString(), QStringLiteral("F"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS")), 0);
}

// The document is checked again inside the save: an authorisation that stopped listing the unit after
// the check (another workstation edited it) is refused in the check's words, and nothing is written.
TEST_P(Transferencia, TheSaveChecksTheDocumentAgainForTheUnit)
{
    const qint64 a = unidade(kNumero);
    const qint64 off = offHire(QStringLiteral("OFF-5"), {a});
    abre<frmRecTransVz>();
    preencheTudo(kNumero);
    digitaDocumento(QStringLiteral("OFF-5"));
    ASSERT_EQ(form()->offHireLembrado(), off);
    executa(QStringLiteral("DELETE FROM OFFHIRE_CNTR"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não Relacionado na Reserva !")});
    for (const char* t : {"CNTR_RUN", "INTEGRACAO", "LOGS_TALVIK"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 0) << t;
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), kNumero);   // the screen keeps what was typed
    // A document that no longer exists at all.
    executa(QStringLiteral("DELETE FROM OFFHIRE"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Nº do Documento não Cadastrado !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 0);
}

// What the container check says of a number and of what the database holds about it.
TEST_P(Transferencia, TheContainerCheckRefusesOrStopsTheEntry)
{
    const QString descarga = numeroComDigito(QStringLiteral("MSCU700011"));
    naDescarga(descarga, unidade(descarga));
    const QString descarregado = numeroComDigito(QStringLiteral("MSCU700013"));
    visitaAberta(descarregado, unidade(descarregado), dados::kEntradaDescarga);
    const QString outraAtividade = numeroComDigito(QStringLiteral("MSCU700014"));
    preCadastro(outraAtividade, QStringLiteral("AR"), 3, 1);

    const struct {
        QString digitado;
        QString mensagem;
        QString numeroFica;
        bool gravar;
    } casos[] = {
        {QStringLiteral("MSCU1234565"), QStringLiteral("Digito errado !"), QStringLiteral("MSCU1234565"), true},
        {QStringLiteral("MSCU12345"), QStringLiteral("Numero errado !"), QStringLiteral("MSCU12345"), true},
        {descarga, QStringLiteral("Conainer na Relação de Descarga, Navio/Viagem - MSC ANNA - 123N"), QString(), true},
        {descarregado, QStringLiteral("Conteiner entrou pôr (DESCARGA DE VAZIOS)!"), QString(), false},
        {outraAtividade, QStringLiteral("Container na tela do Pré-Cadastro - Container com Atividade Diferente !"), QString(), true},
    };
    abre<frmRecTransVz>();
    for (const auto& c : casos) {
        clica(tela, QStringLiteral("cmdLimpar"));
        prompts.limpa();
        digitaNumero(c.digitado);
        EXPECT_EQ(prompts.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.digitado.toStdString();
        EXPECT_EQ(texto(QStringLiteral("txtCntr")), c.numeroFica) << c.digitado.toStdString();
        EXPECT_EQ(gravar()->isEnabled(), c.gravar) << c.digitado.toStdString();
        EXPECT_EQ(form()->visitaLembrada(), 0) << c.digitado.toStdString();
    }
}

// The truck check's refusals: the container check runs it with the pre-registered plate, and each
// refusal clears the screen. A plate pre-registered for another unit is not found.
// The driver the truck's pre-registration names: a name or CPF stored blank empties its box, only a
// null one leaves what the box held.
TEST_P(Transferencia, ThePreRegisteredDriverIsWrittenUnlessItsColumnIsNull)
{
    const QVariant nulo(QMetaType::fromType<QString>());
    const struct {
        const char* caso;
        QVariant motor, rg;
        QString motorista, cpf;   // what the boxes hold afterwards
    } casos[] = {
        {"nome", QStringLiteral(" MARIA SOUZA "), nulo, QStringLiteral("MARIA SOUZA"), QStringLiteral("99999999999")},
        {"CPF cadastrado", nulo, kCpf, QStringLiteral("JOSE DA SILVA"), kCpf},
        {"nulos", nulo, nulo, QStringLiteral("ANTIGO"), QStringLiteral("99999999999")},
        {"em branco", QStringLiteral("   "), QStringLiteral("  "), QString(), QString()},
    };
    abre<frmRecTransVz>();
    int i = 0;
    for (const auto& c : casos) {
        const QString numero = numeroComDigito(QStringLiteral("MSCU70003%1").arg(i++));
        executa(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_MOTOR = ?, PRECAD_RG = ? WHERE PRECAD_ID = ?"),
                {c.motor, c.rg, preCadastroTransferencia(numero, QStringLiteral("QQQ1A22"))});
        clica(tela, QStringLiteral("cmdLimpar"));
        // What an earlier driver left in the boxes.
        acha<QLineEdit>(tela, QStringLiteral("txtMotorista"))->setText(QStringLiteral("ANTIGO"));
        acha<QLineEdit>(tela, QStringLiteral("txtRg"))->setText(QStringLiteral("99999999999"));
        prompts.limpa();
        digitaNumero(numero);
        EXPECT_EQ(texto(QStringLiteral("txtMotorista")), c.motorista) << c.caso;
        EXPECT_EQ(texto(QStringLiteral("txtRg")), c.cpf) << c.caso;
        volta();
    }
}

// An entry date that is no date cannot be compared with the pre-registration's: the truck check says
// so and ends, the pre-registration it accepted so far kept.
TEST_P(Transferencia, TheTruckCheckTellsAnEntryDateThatIsNoDate)
{
    const qint64 precad = preCadastroTransferencia(kNumero, QStringLiteral("QQQ1A33"));
    abre<frmRecTransVz>();
    digitaNumero(kNumero);
    ASSERT_EQ(form()->preCadastroLembrado(), precad);
    volta();
    acha<QLineEdit>(tela, QStringLiteral("rozDTPEntrada"))->setText(QStringLiteral("31/02/2025"));
    prompts.limpa();
    foca(tela, QStringLiteral("txtPlaca"));
    foca(tela, QStringLiteral("txtRg"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data Invalida !")});
    EXPECT_EQ(form()->preCadastroLembrado(), precad);
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), kNumero);
}

TEST_P(Transferencia, TheTruckCheckRefusesAPreRegistrationThatCannotComeIn)
{
    const QDateTime cedo(QDate(2025, 3, 1), QTime(9, 0));
    const struct {
        const char* caso;
        QVariant autor;
        QString status;
        int linhas;
        QDateTime data;
        QString mensagem;
    } casos[] = {
        {"sem autorização", QStringLiteral("F"), QStringLiteral("AR"), 0, cedo, QStringLiteral("Container sem Autorização de Recebimento !")},
        {"em vistoria", QStringLiteral("T"), QStringLiteral("WS"), 0, cedo, QStringLiteral("Container Aguardando Vistoria no Pre-Cadastro !")},
        {"sem estimativa", QVariant(QMetaType::fromType<QString>()), QStringLiteral("WE"), 1, cedo,
         QStringLiteral("Container sem Estimativa Finalizada !")},
        {"depois da entrada", QStringLiteral("T"), QStringLiteral("AR"), 0, QDateTime(QDate(2099, 1, 1), QTime(10, 30)),
         QStringLiteral("Data/Hora da Entrada e menor que a Data/Hora do Pre-Cadastro !")},
    };
    abre<frmRecTransVz>();
    int i = 0;
    for (const auto& c : casos) {
        const QString numero = numeroComDigito(QStringLiteral("MSCU70002%1").arg(i++));
        const qint64 p = preCadastroTransferencia(numero, QStringLiteral("QQQ1A11"), c.autor, c.status, QStringLiteral("F"), c.data);
        if (c.linhas > 0)
            preEstimativa(p, c.linhas);
        clica(tela, QStringLiteral("cmdLimpar"));
        prompts.limpa();
        digitaNumero(numero);
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem}) << c.caso;
        EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString()) << c.caso;
        EXPECT_EQ(texto(QStringLiteral("txtPlaca")), QString()) << c.caso;
        EXPECT_EQ(form()->preCadastroLembrado(), 0) << c.caso;
        EXPECT_EQ(form()->unidadeLembrada(), 0) << c.caso;
    }
    // The plate pre-registered for another unit: accepted silently, with no pre-registration.
    clica(tela, QStringLiteral("cmdLimpar"));
    digitaNumero(kNumero);
    prompts.limpa();
    preenche(QStringLiteral("txtPlaca"), QStringLiteral("qqq1a11"), QStringLiteral("txtRg"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), QStringLiteral("QQQ1A11"));
    EXPECT_EQ(form()->preCadastroLembrado(), 0);
}

}  // namespace

QV_NOS_DOIS_BANCOS(Transferencia);
