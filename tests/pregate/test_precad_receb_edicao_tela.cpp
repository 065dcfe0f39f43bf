// The receipt pre-registration's edit window (frmZIRPreCadReceb) driven offscreen by a master user:
// an import return typed and saved in one transaction with its ticket printed, the save's checks, the
// container check's refusals and its appointment alert, the requisition's refusals and day rule, a stored
// row opened with its situation, payer and pre-estimate, and the pre-estimate printed.

#include "common/Teclado.h"
#include "pregate/FormulariosPregate.h"
#include "pregate/frmMsgAgenda.h"
#include "pregate/frmPreCadReceb.h"
#include "pregate/frmZIRPreCadReceb.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/ImpressaoDeTeste.h"
#include "support/LocalDaEstacao.h"
#include "support/PromptRecorder.h"
#include "support/Relatorios.h"
#include "support/Tela.h"

#include "EdicaoPreCadRecebDeTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <memory>

using namespace qv;
using namespace qv::test;
using namespace qv::test::edicao;

namespace {

class TelaEdicaoPreCadReceb : public MundoPreCadReceb {
protected:
    void SetUp() override
    {
        MundoPreCadReceb::SetUp();
        if (IsSkipped())
            return;
        Sessao& s = sessao();
        s.DepotId = kRecSantos;
        s.UsuarioLogin = QStringLiteral("EVA");
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        s.ModoImpressao = QStringLiteral("U");
        instalaConvencoesTeclado();
        registraFormulariosPregate();
        captura = std::make_unique<CapturaImpressao>(QStringList{QStringLiteral("Laser"), QStringLiteral("BOBINA")},
                                                     QStringLiteral("Laser"));
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1400, 1000);
        mostra(principal.get());
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            principal.reset();
            processa();
            captura.reset();
            sessao() = Sessao{};
            repasse() = Repasse{};
        }
        MundoPreCadReceb::TearDown();
    }

    frmZIRPreCadReceb* edicao() const
    {
        return qobject_cast<frmZIRPreCadReceb*>(principal->formularioAberto(QStringLiteral("frmZIRPreCadReceb")));
    }

    frmZIRPreCadReceb* abre(qint64 id)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        repasse().PreCadRecebAlteracao = id > 0;
        repasse().PreCadRecebId = id;
        principal->abreFormulario(QStringLiteral("frmZIRPreCadReceb"));
        processa();
        return edicao();
    }

    // The open list, from the main menu.
    frmPreCadReceb* lista()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!principal->formularioAberto(QStringLiteral("frmPreCadReceb")))
            principal->escolhe(QStringLiteral("mnuPreRec1"));
        processa();
        return qobject_cast<frmPreCadReceb*>(principal->formularioAberto(QStringLiteral("frmPreCadReceb")));
    }

    // Whether the open list shows a unit.
    bool listaMostra(frmPreCadReceb* l, const QString& numero)
    {
        QTableWidget* g = l->grade();
        for (int r = 0; r < g->rowCount(); ++r)
            for (int k = 0; k < g->columnCount(); ++k)
                if (g->item(r, k) && g->item(r, k)->text() == numero)
                    return true;
        return false;
    }

    // Types a value and leaves the box for another, so that its check runs.
    void entra(QWidget* f, const QString& caixa, const QString& texto, const QString& proxima = QStringLiteral("rozHora"))
    {
        digita(f, caixa, texto);
        foca(f, proxima);
        processa();
    }

    void escolheTipo(QWidget* f, int indice)
    {
        auto* c = acha<QComboBox>(f, QStringLiteral("cboTpCadastro"));
        foca(f, QStringLiteral("cboTpCadastro"));
        c->setCurrentIndex(indice);
        emit c->activated(indice);
        processa();
    }

    QString texto(QWidget* f, const char* nome) const
    {
        QWidget* w = achaControle(f, QString::fromLatin1(nome));
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
        if (auto* t = qobject_cast<QPlainTextEdit*>(w))
            return t->toPlainText();
        return {};
    }

    bool habilitado(QWidget* f, const char* nome) const { return achaControle(f, QString::fromLatin1(nome))->isEnabled(); }

    // An import return of kCntrA on the discharge list, typed as the clerk does, up to Gravar.
    void preencheImportacao(QWidget* f)
    {
        escolheTipo(f, 0);
        entra(f, QStringLiteral("txtCntr"), QStringLiteral("csqu3054383"));
        entra(f, QStringLiteral("txtCodCliente"), QStringLiteral("ALF"));
        entra(f, QStringLiteral("txtDepot"), QStringLiteral("SSZ"));
        entra(f, QStringLiteral("txtCodTransp"), QStringLiteral("TRM"));
        entra(f, QStringLiteral("txtRg"), kRecCpf);
        entra(f, QStringLiteral("txtPlaca"), QStringLiteral("abc1d23"));
    }

    std::unique_ptr<frmPrincipal> principal;
    std::unique_ptr<CapturaImpressao> captura;
    // A workstation in Brazil: the pre-estimate's total is shown in its format.
    LocalDaEstacao local_{QLocale(QLocale::Portuguese, QLocale::Brazil)};
};

// Incluir, an import return of a unit on the discharge list: the list fills line, B/L, voyage, type,
// importer, ship, port and modality; Gravar writes driver, unit, row and both log rows in one
// transaction, prints the ticked ticket and closes the window.
TEST_P(TelaEdicaoPreCadReceb, DevolucaoDeImportacaoGravaEImprimeOTicket)
{
    overdue(kCntrA, QDateTime(QDate(2026, 3, 1), QTime(8, 0)), QStringLiteral("OUTRO IMPORTADOR"));
    overdue(kCntrA, QDateTime(QDate(2026, 3, 2), QTime(14, 20)));
    frmPreCadReceb* l = lista();
    ASSERT_TRUE(l);
    EXPECT_FALSE(listaMostra(l, kCntrA));
    clica(l, QStringLiteral("cmdIncluir"));
    processa();
    frmZIRPreCadReceb* f = edicao();
    ASSERT_TRUE(f);
    EXPECT_FALSE(l->isEnabled());
    EXPECT_FALSE(habilitado(f, "cmdCancelVistoria"));
    EXPECT_TRUE(habilitado(f, "txtReq"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboTpCadastro"))->currentIndex(), -1);
    EXPECT_EQ(texto(f, "rozDTPEntrada"), db().hojeServidor().toString(QStringLiteral("dd/MM/yyyy")));

    preencheImportacao(f);
    EXPECT_EQ(texto(f, "txtCntr"), kCntrA);
    EXPECT_EQ(texto(f, "txtCodArm"), QStringLiteral("MSC"));
    EXPECT_EQ(texto(f, "txtBl"), QStringLiteral("BL123"));
    EXPECT_EQ(texto(f, "txtViagem"), QStringLiteral("012E"));
    EXPECT_EQ(texto(f, "txtTpCntr"), QStringLiteral("22G1"));
    EXPECT_EQ(texto(f, "txtNomeImportador"), QStringLiteral("ALFA IMPORTADORA"));
    EXPECT_EQ(texto(f, "txtCodNav"), QStringLiteral("MSCA"));
    EXPECT_EQ(texto(f, "txtPortoOrig"), QStringLiteral("BRMAO"));
    EXPECT_EQ(texto(f, "lblOverdeu"), QStringLiteral("02/03/2026 14:20 - LISTA.XLS"));
    EXPECT_EQ(texto(f, "lblModalidade"), QStringLiteral("P O R T A"));
    EXPECT_EQ(texto(f, "txtMotorista"), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(texto(f, "txtPlaca"), QStringLiteral("ABC1D23"));
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();

    acha<QCheckBox>(f, QStringLiteral("chkOfHire"))->setChecked(false);
    acha<QCheckBox>(f, QStringLiteral("chkImpress"))->setChecked(true);
    QPointer<QWidget> janela(f);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(janela && janela->isVisible());

    EXPECT_EQ(valores(QStringLiteral("SELECT P.PRE_STATUS, P.PRECAD_COMPLETED, P.ACTVY_ID, C.CARG_CODE, P.PRECAD_MARCA, P.PRECAD_BL, "
                                     "P.PRECAD_PLACA, P.MOTO_ID, P.TYPE_ID, P.ARM_ID, P.NAV_ID, P.CLIENTE_ID, P.PORT_ID, P.DEPOT_ID, "
                                     "P.TRANSP_ID, P.PRECAD_OFF_HIRE FROM PRECADRECEB P JOIN CARGAS C ON C.CARG_ID = P.CARG_ID")),
              QStringLiteral("WS|F|3|OU|PA|BL123|ABC1D23|700|501|3|80|11|70|1|9|"));
    EXPECT_EQ(db().dataHora(db().scalar(QStringLiteral("SELECT OVER_DATA FROM PRECADRECEB"))), QDateTime(QDate(2026, 3, 2), QTime(14, 20)));
    EXPECT_EQ(linhas(QStringLiteral("CONTAINER")), 1);
    EXPECT_EQ(linhasDoLog(), (QStringList{kCntrA + QStringLiteral("|Pre-Import - Talvik|Inclusao|EVA|Container"),
                                          QStringLiteral("ABC1D23|Pre-Import - Talvik|Inclusao|EVA|Pre-Import")}));
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_TRUE(captura->texto(0).contains(QStringLiteral("AUTORIZACAO DE VISTORIA DE IMPORTACAO")));
    // The list, given back, shows the new truck.
    EXPECT_TRUE(l->isEnabled());
    EXPECT_TRUE(listaMostra(l, kCntrA));
}

// A failure forced before the commit: nothing is written, no driver either, and the window stays open.
TEST_P(TelaEdicaoPreCadReceb, FalhaAntesDoCommitNaoGravaNada)
{
    overdue(kCntrA, QDateTime(QDate(2026, 3, 2), QTime(14, 20)));
    frmZIRPreCadReceb* f = abre(0);
    ASSERT_TRUE(f);
    preencheImportacao(f);
    digita(f, QStringLiteral("txtMotorista"), QStringLiteral("JOSE DA SILVA JUNIOR"));
    logRecusa(QStringLiteral("Pre-Import"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
    EXPECT_TRUE(edicao());
    for (const char* t : {"PRECADRECEB", "CONTAINER", "LOGS_TALVIK", "INSTRUCAO"})
        EXPECT_EQ(linhas(QString::fromLatin1(t)), 0) << t;
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CARGAS WHERE CARG_CODE IN ('OU', 'OUT')")), 0);
    EXPECT_EQ(valores(QStringLiteral("SELECT MOTO_NOME FROM MOTORISTAS WHERE MOTO_ID = 700")), QStringLiteral("JOSE DA SILVA"));
}

// The save's checks, each with its message and the control that takes the focus; nothing is written.
TEST_P(TelaEdicaoPreCadReceb, ChecagensDaGravacao)
{
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_BL = 'T' WHERE ARM_ID = 25"));
    struct Caso {
        const char* nome;
        std::function<void(QWidget*)> ajusta;
        QString mensagem;
        QString foco;
    };
    const QList<Caso> casos{
        {"sem tipo de cadastro", [&](QWidget* f) { acha<QComboBox>(f, "cboTpCadastro")->setCurrentIndex(-1); },
         QStringLiteral("Por favor, selecione o Tipo de Cadastro !"), QStringLiteral("cboTpCadastro")},
        {"sem navio", [&](QWidget* f) { acha<QLineEdit>(f, "txtCodNav")->clear(); },
         QStringLiteral("Por favor digite o Código do Navio !"), QStringLiteral("txtCodNav")},
        {"MSC sem B/L", [&](QWidget* f) { acha<QLineEdit>(f, "txtBl")->clear(); },
         QStringLiteral("Por favor informe o Numero do B/L !"), QStringLiteral("txtBl")},
        {"sem cliente", [&](QWidget* f) { entra(f, "txtCodCliente", "XX"); prompts.limpa(); },
         QStringLiteral("Por favor selecione o Cliente !"), QStringLiteral("cboCliente")},
        {"sem terminal numa descarga", [&](QWidget* f) { escolheTipo(f, 3); },
         QStringLiteral("Por favor selecione o Terminal !"), QStringLiteral("cboTerminal")},
        {"off-hire sem documento", [&](QWidget* f) { escolheTipo(f, 2); acha<QLineEdit>(f, "txtBl")->clear(); },
         QStringLiteral("Por favor o Documento de OffHire !"), QStringLiteral("txtBl")},
        {"sem CPF", [&](QWidget* f) { acha<QLineEdit>(f, "txtRg")->setText("  "); },
         QStringLiteral("Por favor digite o RG Motorista !"), QStringLiteral("txtRg")},
        {"sem motorista", [&](QWidget* f) { acha<QLineEdit>(f, "txtMotorista")->clear(); },
         QStringLiteral("Por favor digite o Nome do Motorista !"), QStringLiteral("txtMotorista")},
        {"sem placa", [&](QWidget* f) { acha<QLineEdit>(f, "txtPlaca")->clear(); },
         QStringLiteral("Por favor digite a Placa do Veículo !"), QStringLiteral("txtPlaca")},
        {"sem depósito", [&](QWidget* f) { entra(f, "txtDepot", "XX"); prompts.limpa(); },
         QStringLiteral("Por favor selecione o Deposito !"), QStringLiteral("txtDepot")},
        {"linha que exige o B/L", [&](QWidget* f) { entra(f, "txtCodArm", "HL"); acha<QLineEdit>(f, "txtBl")->clear(); foca(f, "txtViagem"); },
         QStringLiteral("Por favor informe o Numero do B/L !"), QStringLiteral("cmdGravar")},
    };
    overdue(kCntrA, QDateTime(QDate(2026, 3, 2), QTime(14, 20)));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        frmZIRPreCadReceb* f = abre(0);
        ASSERT_TRUE(f);
        preencheImportacao(f);
        c.ajusta(f);
        prompts.limpa();
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos().value(0), c.mensagem);
        EXPECT_EQ(focado(), c.foco);
        EXPECT_EQ(linhas(QStringLiteral("PRECADRECEB")), 0);
        EXPECT_EQ(linhas(QStringLiteral("LOGS_TALVIK")), 0);
        principal->formularioAberto(QStringLiteral("frmZIRPreCadReceb"))->close();
        processa();
    }
}

// The container check's refusals, each with the boxes it empties and the save button it leaves.
TEST_P(TelaEdicaoPreCadReceb, RecusasDaChecagemDoContainer)
{
    // A unit in the yard, a unit already pre-registered, a unit on a discharge schedule.
    executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID, CNTR_TARA) VALUES (1, 'TGHU1111114', 501, 2100), "
                           "(2, 'TGHU2222220', 501, 2100), (3, 'TGHU3333337', 501, 2150)"));
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_ID, CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ARM_ID, DEPOT_ID) VALUES "
                           "(50, 'TGHU1111114', 1, 'F', 3, 1)"));
    preCadastro({{"PRECAD_CONTAINER", QStringLiteral("TGHU2222220")}});
    executa(QStringLiteral("INSERT INTO SCHEDULE (SCHE_ID, NAV_ID, SCHE_VIAGEM, TERM_ID, ARM_ID) VALUES (60, 80, '045S', 90, 3)"));
    executa(QStringLiteral("INSERT INTO SCHE_CNTR (SCHE_ID, SCHE_NUMERO, CNTR_ID, PORT_ID, ARM_ID) VALUES (60, 'TGHU3333337', 3, 70, 3)"));

    struct Caso {
        int tipo;
        QString numero;
        QString mensagem;   // empty: accepted
        bool gravar;
    };
    const QList<Caso> casos{
        {0, QStringLiteral("CSQU3054384"), QStringLiteral("Digito errado !"), true},
        {0, QStringLiteral("CS1U3054383"), QStringLiteral("Número errado !"), true},
        {0, QStringLiteral("CSQU305438"), QStringLiteral("Numero errado !"), true},
        {1, QStringLiteral("TGHU1111114"), QStringLiteral("Container Já no Terminal !"), false},
        {1, QStringLiteral("TGHU2222220"), QStringLiteral("Container Já no Pre-Cadastro !"), false},
        {0, QStringLiteral("TGHU3333337"), QStringLiteral("Container na Relação de Descarga, Navio/Viagem - MSC AURORA - 045S"), true},
        {4, QStringLiteral("TGHU3333337"), QStringLiteral("Container na Relação de Descarga, Navio/Viagem - MSC AURORA - 045S"), true},
        {3, QStringLiteral("TGHU3333337"), QString(), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((QString::number(c.tipo) + QLatin1Char(' ') + c.numero).toStdString());
        frmZIRPreCadReceb* f = abre(0);
        ASSERT_TRUE(f);
        escolheTipo(f, c.tipo);
        prompts.limpa();
        entra(f, QStringLiteral("txtCntr"), c.numero);
        EXPECT_EQ(prompts.textos().value(0), c.mensagem);
        EXPECT_EQ(texto(f, "txtCntr"), c.mensagem.isEmpty() ? c.numero : QString());
        EXPECT_EQ(habilitado(f, "cmdGravar"), c.gravar);
        if (c.mensagem.isEmpty()) {
            // A discharge takes line, voyage, port, ship and terminal from the schedule.
            EXPECT_EQ(texto(f, "txtCodArm") + texto(f, "txtViagem") + texto(f, "txtPortoOrig") + texto(f, "txtCodNav")
                          + texto(f, "txtTerminal"),
                      QStringLiteral("MSC045SBRMAOMSCATECON"));
        }
        principal->formularioAberto(QStringLiteral("frmZIRPreCadReceb"))->close();
        processa();
    }
    // Without a kind the number is refused first.
    frmZIRPreCadReceb* f = abre(0);
    prompts.limpa();
    entra(f, QStringLiteral("txtCntr"), kCntrA);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor, selecione o Tipo de Cadastro !")});
    EXPECT_EQ(texto(f, "txtCntr"), QString());
}

// A unit that holds an appointment: the alert shows its number and holds the window until it closes;
// the unit is taken away and the save refused.
TEST_P(TelaEdicaoPreCadReceb, AlertaDeAgendamento)
{
    agendamento(QStringLiteral("1234567890123456"));
    frmZIRPreCadReceb* f = abre(0);
    escolheTipo(f, 0);
    entra(f, QStringLiteral("txtCntr"), kCntrA);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container contem Autorização de Devolução de Equipamento ! \r\n"
                                                           "Por favor, solicite o documento de Autorização de Devolução de "
                                                           "Equipamento impresso e digite o numero.")});
    auto* alerta = qobject_cast<frmMsgAgenda*>(principal->findChild<frmMsgAgenda*>(QStringLiteral("frmMsgAgenda")));
    ASSERT_TRUE(alerta);
    EXPECT_EQ(alerta->numero(), QStringLiteral("1234567890123456"));
    EXPECT_EQ(alerta->windowTitle(), QStringLiteral("Alerta - Container com  Agendamento !"));
    EXPECT_FALSE(f->isEnabled());
    EXPECT_FALSE(habilitado(f, "cmdGravar"));
    EXPECT_EQ(texto(f, "txtCntr"), QString());
    EXPECT_EQ(texto(f, "txtTpCntr"), QString());
    QPointer<frmMsgAgenda> guarda(alerta);
    clica(alerta, QStringLiteral("cmdSair"));
    processa();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guarda && guarda->isVisible());
    EXPECT_TRUE(f->isEnabled());
}

// The requisition: each refusal with its message, what it leaves in the box and the save button; the
// day rule on the server's date; an accepted appointment fills the window and is saved with it.
TEST_P(TelaEdicaoPreCadReceb, RequisicaoRecusasEDia)
{
    const QDate hoje = db().hojeServidor();
    const QDateTime agora(hoje, QTime(3, 0));
    agendamento(QStringLiteral("1000000000000001"), {{"AGIMP_STATUS", "C"}, {"AGIMP_DATA", agora}});
    agendamento(QStringLiteral("1000000000000002"), {{"AGIMP_COMPLETED", "T"}, {"AGIMP_DATA", agora}});
    agendamento(QStringLiteral("1000000000000003"), {{"AGIMP_DATA", agora.addDays(1)}});
    agendamento(QStringLiteral("1000000000000004"), {{"AGIMP_DATA", agora.addDays(-1)}});
    agendamento(QStringLiteral("1000000000000005"), {{"AGIMP_DATA", agora}, {"AGIMP_PLACA", "   "}});
    agendamento(QStringLiteral("1000000000000006"), {{"AGIMP_DATA", agora}, {"AGIMP_RG", QVariant()}});
    agendamento(QStringLiteral("1000000000000007"), {{"AGIMP_DATA", agora}, {"AGIMP_RG", " .-/"}});
    const qint64 usado = agendamento(QStringLiteral("1000000000000008"), {{"AGIMP_DATA", agora}});
    preCadastro({{"PRECAD_CONTAINER", kCntrB}, {"AGIMP_ID", usado}, {"PRECAD_COMPLETED", "T"}});
    agendamento(QStringLiteral("1000000000000009"), {{"AGIMP_DATA", agora.addDays(1)}, {"AGIMP_AUTOR", "SUP"}, {"AGIMP_RG", QVariant()}});
    const QString amanha = hoje.addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    const QString ontem = hoje.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));

    struct Caso {
        QString numero;
        QString mensagem;
        bool ficaNaCaixa;
        bool gravar;
    };
    const QList<Caso> casos{
        {QStringLiteral("12AB"), QStringLiteral("Requisição somente numérico !"), false, false},
        {QStringLiteral("100000000000001"), QStringLiteral("Requisição Invalida !"), false, true},
        {QStringLiteral("1999999999999999"), QStringLiteral("Agendamento Não Localizado ! "), false, true},
        {QStringLiteral("1000000000000008"), QStringLiteral("Agendamento Já Cadastrado !"), true, true},
        {QStringLiteral("1000000000000001"), QStringLiteral("Agendamento com Status Cancelado ! "), false, false},
        {QStringLiteral("1000000000000002"), QStringLiteral("Agendamento ja recebido ! \r\nFavor solicitar um novo agendamento"), false, false},
        {QStringLiteral("1000000000000003"), QStringLiteral("Agendamento Autorizado para a Data - ") + amanha, false, true},
        {QStringLiteral("1000000000000004"), QStringLiteral("Agendamento para a data - ") + ontem, false, true},
        {QStringLiteral("1000000000000005"), QStringLiteral("Container sem Placa do Veículo ! "), false, true},
        {QStringLiteral("1000000000000006"), QStringLiteral("Container sem Motorista Cadastrado ! "), false, true},
        {QStringLiteral("1000000000000007"), QStringLiteral("Container sem CPF do Motorista Cadastrado !"), false, true},
        {QStringLiteral("1000000000000009"), QStringLiteral("Container sem CPF do Motorista Cadastrado !"), true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero.toStdString());
        frmZIRPreCadReceb* f = abre(0);
        ASSERT_TRUE(f);
        prompts.limpa();
        entra(f, QStringLiteral("txtReq"), c.numero, QStringLiteral("txtTara"));
        EXPECT_EQ(prompts.textos().value(0), c.mensagem);
        EXPECT_EQ(texto(f, "txtReq"), c.ficaNaCaixa ? c.numero : QString());
        EXPECT_EQ(habilitado(f, "cmdGravar"), c.gravar);
        EXPECT_EQ(f->agimpId() > 0, c.ficaNaCaixa);
        principal->formularioAberto(QStringLiteral("frmZIRPreCadReceb"))->close();
        processa();
    }

    // Today's appointment at any hour fills the window, and the save links it and marks it used.
    const qint64 bom = agendamento(QStringLiteral("1000000000000010"), {{"AGIMP_DATA", QDateTime(hoje, QTime(23, 30))}});
    frmZIRPreCadReceb* f = abre(0);
    prompts.limpa();
    entra(f, QStringLiteral("txtReq"), QStringLiteral("1000000000000010"), QStringLiteral("txtTara"));
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f->agimpId(), bom);
    EXPECT_EQ(texto(f, "txtCntr"), kCntrA);
    EXPECT_EQ(texto(f, "txtCodArm") + QLatin1Char('|') + texto(f, "txtCodCliente") + QLatin1Char('|') + texto(f, "txtRg") + QLatin1Char('|')
                  + texto(f, "txtMotorista") + QLatin1Char('|') + texto(f, "txtPlaca") + QLatin1Char('|') + texto(f, "lblHrReq"),
              QStringLiteral("MSC|ALF|52998224725|JOSE DA SILVA|ABC1D23|23:30"));
    entra(f, QStringLiteral("txtTpCntr"), QStringLiteral("22G1"), QStringLiteral("txtTara"));
    acha<QCheckBox>(f, QStringLiteral("chkOfHire"))->setChecked(false);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(valores(QStringLiteral("SELECT AGIMP_ID FROM PRECADRECEB WHERE PRECAD_CONTAINER = ?"), {kCntrA}), QString::number(bom));
    EXPECT_EQ(valores(QStringLiteral("SELECT AGIMP_COMPLETED FROM AGENDAMENTO_IMP WHERE AGIMP_ID = ?"), {bom}), QStringLiteral("T"));
}

// A stored import return opens with its situation, payer, pre-estimate and 'T' total; a line's details;
// the pre-estimate prints to PDF; "Habilitar a Vistoria" resets it and closes the window.
TEST_P(TelaEdicaoPreCadReceb, PreCadastroGravadoAbreComSituacaoPagadorEEstimativa)
{
    const qint64 id = preCadastro({{"PRE_STATUS", "AR"}, {"PRECAD_AUTOR", "L"}, {"PRECAD_CLIENTE_TIPO", "I"}, {"PRECAD_TP_PAGADOR", "1"},
                                   {"PRECAD_PAGADOR_ID", kRecCliente}, {"PRECAD_AUT_CONTATO", "ANA"},
                                   {"PRECAD_DT_AUTORIZACAO", QDateTime(QDate(2026, 3, 9), QTime(11, 5))}, {"PRECAD_COLETOR", "T"},
                                   {"PRECAD_MARCA", "PO"}, {"PRECAD_BL", "BL123"}});
    preEstimativa(id);
    frmZIRPreCadReceb* f = abre(id);
    ASSERT_TRUE(f);
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f->precadId(), id);
    EXPECT_EQ(texto(f, "lblSituacao"), QStringLiteral("AUTORIZADO ARMADOR"));
    EXPECT_EQ(texto(f, "lblStatus"), QStringLiteral("VIA APP"));
    EXPECT_EQ(texto(f, "lblModalidade"), QStringLiteral("P O R T O"));
    EXPECT_EQ(texto(f, "lblStatusEst"), QStringLiteral("AR - Aguardando Aut. Rep. Estrutura"));
    EXPECT_EQ(texto(f, "lblFieldLabel0"), QStringLiteral("Importador"));
    EXPECT_EQ(texto(f, "lblClienteAut") + QLatin1Char('|') + texto(f, "lblCid") + QLatin1Char('|') + texto(f, "lblContato") + QLatin1Char('|')
                  + texto(f, "lblDataAprov") + QLatin1Char(' ') + texto(f, "lblHoraAprov"),
              QStringLiteral("ALFA IMPORTADORA|SANTOS|ANA|09/03/2026 11:05"));
    EXPECT_EQ(texto(f, "lblNumEst"), QStringLiteral("E-0042"));
    EXPECT_EQ(texto(f, "lbltotal"), QStringLiteral("USD - 150,50"));
    EXPECT_EQ(texto(f, "lblOverdeu"), QStringLiteral("NÃO LOCALIZADO EM LISTA"));
    EXPECT_EQ(texto(f, "txtCntr") + texto(f, "txtCodArm") + texto(f, "txtCodCliente") + texto(f, "txtDepot").trimmed(),
              kCntrA + QStringLiteral("MSCALFSSZ"));
    EXPECT_TRUE(habilitado(f, "cmdCancelVistoria"));

    auto* grade = acha<QTableWidget>(f, QStringLiteral("grdAvarias"));
    ASSERT_EQ(grade->rowCount(), 2);
    EXPECT_EQ(grade->item(0, 1)->text(), QStringLiteral("00001"));
    grade->setCurrentCell(0, 2);
    emit grade->cellClicked(0, 2);
    processa();
    EXPECT_EQ(texto(f, "lblItem") + QLatin1Char('|') + texto(f, "lblServico") + QLatin1Char('|') + texto(f, "lblResponse") + QLatin1Char('|')
                  + texto(f, "lblQtdHrs"),
              QStringLiteral("00001|SOLD - SOLDA DE PAINEL|T - T|1,50"));

    // "Imprimir Estimativa" through the report runner, to a PDF.
    QStringList pdfs;
    {
        CapturaRelatorios capturaRelatorios(pdfs);
        acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(2);
        acha<QCheckBox>(f, QStringLiteral("chk3Rd"))->setChecked(true);
        clica(f, QStringLiteral("cmdPrint"));
        processa();
        EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
        report::ControleRelatorio& r = report::CSTRELATORIO();
        EXPECT_EQ(r.tituloJanela(), QStringLiteral("Estimativa - ") + kCntrA);
        EXPECT_EQ(r.parametro(QStringLiteral("PreCadastro")).toLongLong(), id);
        r.defineDestino(report::ControleRelatorio::Destino::Arquivo);
        QTemporaryDir pasta;
        r.defineArquivoSaida(pasta.filePath(QStringLiteral("estimativa.pdf")));
        r.executa();
        const QString pdf = textoDoPdf(pasta.filePath(QStringLiteral("estimativa.pdf")));
        EXPECT_TRUE(pdf.contains(QStringLiteral("Estimativa Pre-Cadastro")));
        EXPECT_TRUE(pdf.contains(QStringLiteral("SOLDA DE PAINEL")));
        EXPECT_TRUE(pdf.contains(QStringLiteral("QUORVEL")));
        EXPECT_FALSE(pdf.contains(QStringLiteral("1.000,00")));   // the line charged to the line is left out
        if (QWidget* previa = r.ultimaJanela())
            previa->close();
    }

    prompts.responde({true});
    QPointer<QWidget> janela(f);
    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(0);
    clica(f, QStringLiteral("cmdCancelVistoria"));
    processa();
    EXPECT_FALSE(janela && janela->isVisible());
    EXPECT_EQ(valores(QStringLiteral("SELECT PRE_STATUS, PRECAD_AUTOR, PRECAD_TP_PAGADOR FROM PRECADRECEB WHERE PRECAD_ID = ?"), {id}),
              QStringLiteral("WS||"));
    EXPECT_EQ(linhas(QStringLiteral("PRE_ITENS_ESTIMATIVA")), 0);
    EXPECT_EQ(linhasDoLog(), QStringList{kCntrA + QStringLiteral("|Hab.Vistoria - Talvik|Alteracao|EVA|Pre-Import")});
}

// The photo and document lists that cannot be read are the opening's failure: told under "Importante !",
// and the opening stops there (no overdue indication, the window open with what it filled).
TEST_P(TelaEdicaoPreCadReceb, ListasDeArquivosIlegiveisParamAAbertura)
{
    const qint64 id = preCadastro({{"PRE_STATUS", "AR"}});
    db().execRaw(QStringLiteral("ALTER TABLE FOTOS RENAME TO QV_SEM_FOTOS"));
    frmZIRPreCadReceb* f = abre(id);
    db().execRaw(QStringLiteral("ALTER TABLE QV_SEM_FOTOS RENAME TO FOTOS"));
    ASSERT_TRUE(f);
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante !"));
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
    EXPECT_EQ(texto(f, "txtCntr"), kCntrA);
    EXPECT_EQ(texto(f, "lblOverdeu"), QString());
}

// The kind switch: what each kind offers, the lessors for an off-hire return and the shipping lines for
// the others, and the off-hire box hidden only for an off-hire return.
TEST_P(TelaEdicaoPreCadReceb, TipoDeCadastroHabilitaCamposEEscolheArmadores)
{
    frmZIRPreCadReceb* f = abre(0);
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtTerminal"), QStringLiteral("TECON"));
    struct Caso {
        int tipo;
        QString habilitados;   // txtBl, txtPortoOrig, txtCodCliente, txtCodNav, txtViagem, txtTerminal
        bool offHireVisivel;
        QString linha;         // what the line box keeps of the lessor's code ("" when refused)
    };
    const QList<Caso> casos{
        {4, QStringLiteral("100001"), true, QString()},
        {2, QStringLiteral("100000"), false, QStringLiteral("TEX")},
        {0, QStringLiteral("111110"), true, QString()},
        {1, QStringLiteral("011110"), true, QString()},
        {3, QStringLiteral("010111"), true, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        escolheTipo(f, c.tipo);
        QString h;
        for (const char* n : {"txtBl", "txtPortoOrig", "txtCodCliente", "txtCodNav", "txtViagem", "txtTerminal"})
            h += habilitado(f, n) ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_EQ(h, c.habilitados);
        EXPECT_EQ(acha<QCheckBox>(f, QStringLiteral("chkOfHire"))->isVisible(), c.offHireVisivel);
        prompts.limpa();
        entra(f, QStringLiteral("txtCodArm"), QStringLiteral("TEX"));
        EXPECT_EQ(texto(f, "txtCodArm"), c.linha);
        EXPECT_EQ(prompts.textos().size(), c.linha.isEmpty() ? 1 : 0);
    }
    // The road transfer kept the terminal typed before; the kinds after it emptied it.
    EXPECT_EQ(texto(f, "txtTerminal"), QString());
    EXPECT_EQ(texto(f, "Label19"), QStringLiteral("NºDoc"));
}

// An off-hire return's document as its box loses the focus: an unknown one is told, a known one takes
// its lessor into the line box and is told when the unit is not on it. The driver's CPF: a blocked
// driver switches Gravar off and empties the box (with the notice), an unknown one is told and emptied,
// a registered one gives his name.
TEST_P(TelaEdicaoPreCadReceb, DocumentoDeOffHireEMotorista)
{
    executa(QStringLiteral("INSERT INTO OFFHIRE (OFFHIRE_ID, OFFHIRE_DOC, LEAS_ID, ARM_ID) VALUES (60, 'OFF-1', 40, 3)"));
    frmZIRPreCadReceb* f = abre(0);
    ASSERT_TRUE(f);
    escolheTipo(f, 2);
    prompts.limpa();
    entra(f, QStringLiteral("txtBl"), QStringLiteral("OFF-9"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Contrato de OffHire não Localizado !")});
    EXPECT_EQ(texto(f, "txtCodArm"), QString());
    prompts.limpa();
    entra(f, QStringLiteral("txtBl"), QStringLiteral("off-1"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não Localizado no Contrato !")});
    EXPECT_EQ(texto(f, "txtCodArm"), QStringLiteral("TEX"));

    entra(f, QStringLiteral("txtCodTransp"), QStringLiteral("TRM"));
    prompts.limpa();
    entra(f, QStringLiteral("txtRg"), kRecCpfBloqueado);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(f, "txtRg"), QString());
    EXPECT_FALSE(habilitado(f, "cmdGravar"));
    bool aviso = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        aviso = aviso || (w->isVisible() && w->inherits("qv::reg::frmBloqueioPlaca"));
    for (QWidget* w : principal->findChildren<QWidget*>())
        aviso = aviso || (w->isVisible() && w->inherits("qv::reg::frmBloqueioPlaca"));
    EXPECT_TRUE(aviso);
    entra(f, QStringLiteral("txtRg"), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("CPF Não Cadastrado !")});
    EXPECT_EQ(texto(f, "txtRg"), QString());
    EXPECT_TRUE(habilitado(f, "cmdGravar"));
    prompts.limpa();
    entra(f, QStringLiteral("txtRg"), kRecCpf);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(f, "txtMotorista"), QStringLiteral("JOSE DA SILVA"));
}

// The lessor an off-hire document puts in the line box goes with it: the next document shows its own
// lessor, one not found leaves the box empty; a line the clerk typed stays.
TEST_P(TelaEdicaoPreCadReceb, OutroDocumentoDeOffHireNaoFicaComOArrendadorDoAnterior)
{
    executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (41, 'CAI', 'CAI LEASING', 'L', 'T')"));
    executa(QStringLiteral("INSERT INTO OFFHIRE (OFFHIRE_ID, OFFHIRE_DOC, LEAS_ID, ARM_ID) VALUES (60, 'OFF-1', 40, 3), (61, 'OFF-2', 41, 3)"));
    frmZIRPreCadReceb* f = abre(0);
    ASSERT_TRUE(f);
    escolheTipo(f, 2);
    const struct {
        const char* documento;
        const char* linhaDigitada;
        const char* linhaVista;
    } passos[] = {
        {"OFF-1", nullptr, "TEX"}, {"OFF-2", nullptr, "CAI"}, {"OFF-9", nullptr, ""},
        {"OFF-1", nullptr, "TEX"}, {"OFF-2", "TEX", "TEX"},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.documento);
        if (p.linhaDigitada)
            entra(f, QStringLiteral("txtCodArm"), QString::fromLatin1(p.linhaDigitada));
        entra(f, QStringLiteral("txtBl"), QString::fromLatin1(p.documento));
        EXPECT_EQ(texto(f, "txtCodArm"), QString::fromLatin1(p.linhaVista));
    }
}

// Field-level rules of the window: the depot list takes any depot with its active mark set (0
// included); the terminal list searches a text of blanks while the client list does nothing with one;
// the code boxes of type, line, port, terminal and depot take any length; the container number loses
// its apostrophes before it is trimmed; the off-hire document is looked up without its apostrophes and
// the box keeps them; the situation panels are white with blue text, a new entry's situation on the
// highlighted-text colour.
TEST_P(TelaEdicaoPreCadReceb, RegrasDosCamposDaJanela)
{
    executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (2, 'INA', 'DEPOT INATIVO', 0)"));
    executa(QStringLiteral("INSERT INTO OFFHIRE (OFFHIRE_ID, OFFHIRE_DOC, LEAS_ID, ARM_ID) VALUES (60, 'OFF-1', 40, 3)"));
    frmZIRPreCadReceb* f = abre(0);
    ASSERT_TRUE(f);
    for (const char* nome : {"lblSituacao", "lblStatus"})
        EXPECT_TRUE(acha<QLabel>(f, QLatin1String(nome))->styleSheet().contains(QStringLiteral("color: blue"))) << nome;
    EXPECT_TRUE(acha<QLabel>(f, QStringLiteral("lblSituacao"))
                    ->styleSheet()
                    .contains(f->palette().color(QPalette::HighlightedText).name()));
    for (const char* nome : {"txtTpCntr", "txtCodArm", "txtPortoOrig", "txtTerminal", "txtDepot"})
        EXPECT_EQ(acha<QLineEdit>(f, QLatin1String(nome))->maxLength(), QLineEdit().maxLength()) << nome;

    prompts.limpa();
    entra(f, QStringLiteral("txtDepot"), QStringLiteral("INA"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(f, "cboDepot"), QStringLiteral("DEPOT INATIVO"));

    for (const auto& [combo, carrega] : {std::pair{"cboTerminal", true}, std::pair{"cboCliente", false}}) {
        auto* c = acha<QComboBox>(f, QLatin1String(combo));
        c->clear();
        c->setEditText(QStringLiteral(" "));
        c->showPopup();
        processa();
        c->hidePopup();
        EXPECT_EQ(c->count() > 0, carrega) << combo;
    }

    escolheTipo(f, 0);
    prompts.limpa();
    entra(f, QStringLiteral("txtCntr"), QStringLiteral("' CSQU30543"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Numero errado !")});

    escolheTipo(f, 2);
    prompts.limpa();
    entra(f, QStringLiteral("txtBl"), QStringLiteral("OF'F-1"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não Localizado no Contrato !")});
    EXPECT_EQ(texto(f, "txtBl"), QStringLiteral("OF'F-1"));
}

// A stored row: "VIA APP" keeps the blue text; a line's quantity is shown in the Brazilian number form;
// "Imprimir Estimativa" without "só 3Rd" and without a line chosen is refused and runs no report.
TEST_P(TelaEdicaoPreCadReceb, QuantidadeViaAppEImpressaoSemArmador)
{
    const qint64 id = preCadastro({{"PRE_STATUS", "AR"}, {"PRECAD_AUTOR", "L"}, {"PRECAD_COLETOR", "T"}});
    preEstimativa(id);
    executa(QStringLiteral("UPDATE PRE_ITENS_ESTIMATIVA SET ITES_QUANT = 2.5 WHERE ITES_ITEM = 1"));
    frmZIRPreCadReceb* f = abre(id);
    ASSERT_TRUE(f);
    EXPECT_TRUE(acha<QLabel>(f, QStringLiteral("lblStatus"))->styleSheet().contains(QStringLiteral("color: blue")));
    auto* grade = acha<QTableWidget>(f, QStringLiteral("grdAvarias"));
    ASSERT_GE(grade->rowCount(), 1);
    grade->setCurrentCell(0, 2);
    emit grade->cellClicked(0, 2);
    processa();
    EXPECT_EQ(texto(f, "lblQtd"), QStringLiteral("2,5"));
    // The quantity's own text: no thousands separator (it is not a formatted column).
    executa(QStringLiteral("UPDATE PRE_ITENS_ESTIMATIVA SET ITES_QUANT = 1234.5 WHERE ITES_ITEM = 1"));
    emit grade->cellClicked(0, 2);
    processa();
    EXPECT_EQ(texto(f, "lblQtd"), QStringLiteral("1234,5"));

    // The line's pair emptied: nothing chosen.
    principal->formularioAberto(QStringLiteral("frmZIRPreCadReceb"))->close();
    processa();
    executa(QStringLiteral("UPDATE PRECADRECEB SET ARM_ID = NULL WHERE PRECAD_ID = ?"), {id});
    f = abre(id);
    ASSERT_TRUE(f);
    EXPECT_EQ(texto(f, "txtCodArm"), QString());
    QStringList pdfs;
    CapturaRelatorios capturaRelatorios(pdfs);
    report::CSTRELATORIO().reinicia();
    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(2);
    prompts.limpa();
    clica(f, QStringLiteral("cmdPrint"));
    processa();
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
    EXPECT_EQ(report::CSTRELATORIO().parametro(QStringLiteral("PreCadastro")), QVariant());

    // A row waiting for its survey leaves the situation panel as it is laid out.
    principal->formularioAberto(QStringLiteral("frmZIRPreCadReceb"))->close();
    processa();
    f = abre(preCadastro({{"PRECAD_CONTAINER", kCntrB}}));
    ASSERT_TRUE(f);
    EXPECT_EQ(texto(f, "lblSituacao"), QStringLiteral("AGUARDANDO VISTORIA"));
    EXPECT_EQ(acha<QLabel>(f, QStringLiteral("lblSituacao"))->styleSheet(), QStringLiteral("background-color: white; color: blue;"));
}

// When the open list's refresh fails after the save, the failure is told and the window stays open on
// the saved row.
TEST_P(TelaEdicaoPreCadReceb, ListaQueFalhaDepoisDaGravacaoDeixaAJanelaAberta)
{
    overdue(kCntrA, QDateTime(QDate(2026, 3, 2), QTime(14, 20)));
    frmPreCadReceb* l = lista();
    ASSERT_TRUE(l);
    clica(l, QStringLiteral("cmdIncluir"));
    processa();
    frmZIRPreCadReceb* f = edicao();
    ASSERT_TRUE(f);
    preencheImportacao(f);
    prompts.limpa();
    // The list reads the carriers' names; the save does not.
    db().execRaw(QStringLiteral("ALTER TABLE TRANSPORT RENAME TO QV_SEM_TRANSPORT"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(linhas(QStringLiteral("PRECADRECEB")), 1);
    ASSERT_FALSE(prompts.mensagens().isEmpty());
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
    ASSERT_TRUE(edicao());
    EXPECT_EQ(f->precadId(), db().scalar(QStringLiteral("SELECT PRECAD_ID FROM PRECADRECEB")).toLongLong());
    db().execRaw(QStringLiteral("ALTER TABLE QV_SEM_TRANSPORT RENAME TO TRANSPORT"));
}

// Sair reads the list again with its totals by type; the totals by line and type and the grand total
// stay as they were.
TEST_P(TelaEdicaoPreCadReceb, SairAtualizaSoOsTotaisPorTipo)
{
    preCadastro();
    frmPreCadReceb* l = lista();
    ASSERT_TRUE(l);
    auto* porTipo = acha<QTableView>(l, QStringLiteral("grdTotCntr"));
    auto* porArmador = acha<QTableView>(l, QStringLiteral("grdTotCntrCliente"));
    ASSERT_TRUE(porTipo && porArmador);
    const int tipos = porTipo->model()->rowCount();
    const int armadores = porArmador->model()->rowCount();
    const QString total = texto(l, "lblTotal");
    clica(l, QStringLiteral("cmdIncluir"));
    processa();
    frmZIRPreCadReceb* f = edicao();
    ASSERT_TRUE(f);
    // Another workstation pre-registers a unit of another type and line.
    preCadastro({{"PRECAD_CONTAINER", kCntrB}, {"TYPE_ID", kRecReefer}, {"ARM_ID", kRecHl}});
    clica(f, QStringLiteral("cmdSair"));
    processa();
    EXPECT_EQ(porTipo->model()->rowCount(), tipos + 1);
    EXPECT_EQ(porArmador->model()->rowCount(), armadores);
    EXPECT_EQ(texto(l, "lblTotal"), total);
    EXPECT_TRUE(listaMostra(l, kCntrB));
}

// After a save the totals grids are read again under the filter they were opened with; the list and
// the grand total take the one on the screen, changed meanwhile without a search.
TEST_P(TelaEdicaoPreCadReceb, DepoisDaGravacaoOsTotaisGuardamOFiltroDaAbertura)
{
    overdue(kCntrA, QDateTime(QDate(2026, 3, 2), QTime(14, 20)));
    preCadastro({{"PRECAD_CONTAINER", kCntrB}, {"TYPE_ID", kRecReefer}, {"ARM_ID", kRecHl}});
    frmPreCadReceb* l = lista();
    ASSERT_TRUE(l);
    auto* porTipo = acha<QTableView>(l, QStringLiteral("grdTotCntr"));
    auto* porArmador = acha<QTableView>(l, QStringLiteral("grdTotCntrCliente"));
    ASSERT_TRUE(porTipo && porArmador);
    acha<QCheckBox>(l, QStringLiteral("chkColetor"))->setChecked(true);
    clica(l, QStringLiteral("cmdIncluir"));
    processa();
    frmZIRPreCadReceb* f = edicao();
    ASSERT_TRUE(f);
    preencheImportacao(f);
    acha<QCheckBox>(f, QStringLiteral("chkImpress"))->setChecked(false);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(linhas(QStringLiteral("PRECADRECEB")), 2);
    EXPECT_EQ(porTipo->model()->rowCount(), 2);
    EXPECT_EQ(porArmador->model()->rowCount(), 2);
    EXPECT_EQ(texto(l, "lblTotal"), QStringLiteral("Total Geral a Receber = 0"));
    EXPECT_FALSE(listaMostra(l, kCntrA));
}

QV_NOS_DOIS_BANCOS(TelaEdicaoPreCadReceb);

}  // namespace

// A new unit or a new appointment first empties what the previous look-up filled and the clerk did not
// type: a second unit off the register and off the discharge list keeps neither the first unit's tare,
// type, line, B/L, ship, port and importer nor its modality and list date, and the save writes none of
// them; a second appointment without unit, client, ship, B/L, voyage, plate and off-hire mark leaves those
// boxes empty (the off-hire box ticked, as laid out).
TEST_P(TelaEdicaoPreCadReceb, NovaConsultaEsvaziaOQueAAnteriorPreencheu)
{
    const QString kOutra = QStringLiteral("MSCU1234566");   // off the register and off the discharge list
    overdue(kCntrA, QDateTime(QDate(2026, 3, 2), QTime(14, 20)));
    executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA, CNTR_PAYLOAD) VALUES (?, 501, 2200.5, 30480)"), {kCntrA});
    frmZIRPreCadReceb* f = abre(0);
    ASSERT_TRUE(f);
    escolheTipo(f, 0);
    entra(f, QStringLiteral("txtCntr"), kCntrA);
    EXPECT_EQ(texto(f, "txtBl") + QLatin1Char('|') + texto(f, "txtTara") + QLatin1Char('|') + texto(f, "txtCodArm"),
              QStringLiteral("BL123|2200.5|MSC"));
    entra(f, QStringLiteral("txtViagem"), QStringLiteral("999X"));   // typed by the clerk: it stays
    prompts.limpa();
    entra(f, QStringLiteral("txtCntr"), kOutra);
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    for (const char* caixa : {"txtBl", "txtTara", "txtMGW", "txtTpCntr", "txtCodArm", "txtCodNav", "txtPortoOrig", "txtNomeImportador",
                              "txtNomeNavio"})
        EXPECT_EQ(texto(f, caixa), QString()) << caixa;
    EXPECT_EQ(texto(f, "txtViagem"), QStringLiteral("999X"));
    EXPECT_FALSE(acha<QLabel>(f, QStringLiteral("lblModalidade"))->isVisible());
    EXPECT_EQ(texto(f, "txtCntr"), kOutra);

    entra(f, QStringLiteral("txtCodArm"), QStringLiteral("HL"));
    entra(f, QStringLiteral("txtCodNav"), QStringLiteral("MSCA"));
    entra(f, QStringLiteral("txtPortoOrig"), QStringLiteral("BRMAO"));
    entra(f, QStringLiteral("txtTpCntr"), QStringLiteral("22G1"));
    entra(f, QStringLiteral("txtCodCliente"), QStringLiteral("ALF"));
    entra(f, QStringLiteral("txtDepot"), QStringLiteral("SSZ"));
    entra(f, QStringLiteral("txtCodTransp"), QStringLiteral("TRM"));
    entra(f, QStringLiteral("txtRg"), kRecCpf);
    entra(f, QStringLiteral("txtPlaca"), QStringLiteral("ABC1D23"));
    EXPECT_EQ(texto(f, "txtCntr"), kOutra);
    acha<QCheckBox>(f, QStringLiteral("chkOfHire"))->setChecked(false);
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(valores(QStringLiteral("SELECT P.PRECAD_MARCA, P.PRECAD_BL, P.OVER_DATA, P.VIAGEM, P.ARM_ID, C.CNTR_TARA, C.CNTR_PAYLOAD "
                                     "FROM PRECADRECEB P JOIN CONTAINER C ON C.CNTR_ID = P.CNTR_ID WHERE P.PRECAD_CONTAINER = ?"),
                      {kOutra}),
              QStringLiteral("|||999X|25|0|"));

    // The requisition: a second appointment with nulls leaves empty what the first one filled.
    const QDateTime agora(db().hojeServidor(), QTime(10, 0));
    agendamento(QStringLiteral("2000000000000001"), {{"AGIMP_DATA", agora}, {"AGIMP_OFHIRE", "F"}});
    const qint64 segundo = agendamento(QStringLiteral("2000000000000002"),
                                       {{"AGIMP_DATA", agora}, {"AGIMP_CONTAINER", QVariant()}, {"CLIENTE_ID", QVariant()},
                                        {"NAV_ID", QVariant()}, {"AGIMP_BL", QVariant()}, {"AGIMP_VIAGEM", QVariant()},
                                        {"AGIMP_PLACA", QVariant()}});
    f = abre(0);
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtReq"), QStringLiteral("2000000000000001"), QStringLiteral("txtTara"));
    EXPECT_EQ(texto(f, "txtCntr") + QLatin1Char('|') + texto(f, "txtCodCliente") + QLatin1Char('|') + texto(f, "txtCodNav") + QLatin1Char('|')
                  + texto(f, "txtBl") + QLatin1Char('|') + texto(f, "txtViagem") + QLatin1Char('|') + texto(f, "txtPlaca"),
              kCntrA + QStringLiteral("|ALF|MSCA|BL777|012E|ABC1D23"));
    EXPECT_FALSE(acha<QCheckBox>(f, QStringLiteral("chkOfHire"))->isChecked());
    prompts.limpa();
    entra(f, QStringLiteral("txtReq"), QStringLiteral("2000000000000002"), QStringLiteral("txtTara"));
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f->agimpId(), segundo);
    EXPECT_EQ(texto(f, "txtCntr") + QLatin1Char('|') + texto(f, "txtCodCliente") + QLatin1Char('|') + texto(f, "txtCodNav") + QLatin1Char('|')
                  + texto(f, "txtBl") + QLatin1Char('|') + texto(f, "txtViagem") + QLatin1Char('|') + texto(f, "txtPlaca") + QLatin1Char('|')
                  + texto(f, "txtCodArm") + QLatin1Char('|') + texto(f, "txtPortoOrig"),
              QStringLiteral("||||||MSC|BRMAO"));
    // The first appointment's "not off-hire" goes too: the box is back as the window lays it out.
    EXPECT_TRUE(acha<QCheckBox>(f, QStringLiteral("chkOfHire"))->isChecked());
}

// A stored row opened and saved untouched: a driver's name and a plate wider than their boxes (rows of
// the outside application) come back whole; the payer "Outros" is the customs broker its id names.
TEST_P(TelaEdicaoPreCadReceb, LinhaGravadaVoltaInteiraEOutroPagadorEODespachante)
{
    const QString nome = QStringLiteral("JOSE DA SILVA SAURO DE ALBUQUERQUE E MONTEIRO FILHO");   // 51 characters
    executa(QStringLiteral("INSERT INTO DESPACH (DESP_ID, DESP_CODE, DESP_NOME, DESP_CIDADE) VALUES (60, 'DRP', 'DESPACHOS RAPIDOS', 'GUARUJA')"));
    executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (60, 'OUT', 'OUTRO CLIENTE')"));
    const qint64 id = preCadastro({{"PRECAD_MOTOR", nome}, {"PRECAD_PLACA", "ABCD12345"}, {"PRECAD_BL", "BL1"}, {"PRE_STATUS", "AR"}, {"PRECAD_AUTOR", "L"},
                                   {"PRECAD_CLIENTE_TIPO", "O"}, {"PRECAD_TP_PAGADOR", "4"}, {"PRECAD_PAGADOR_ID", 60}});
    frmZIRPreCadReceb* f = abre(id);
    ASSERT_TRUE(f);
    EXPECT_EQ(texto(f, "lblFieldLabel0") + QLatin1Char('|') + texto(f, "lblClienteAut") + QLatin1Char('|') + texto(f, "lblCid"),
              QStringLiteral("Despachante|DESPACHOS RAPIDOS|GUARUJA"));
    EXPECT_EQ(texto(f, "txtMotorista"), nome);
    acha<QCheckBox>(f, QStringLiteral("chkOfHire"))->setChecked(false);
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(valores(QStringLiteral("SELECT PRECAD_MOTOR, PRECAD_PLACA FROM PRECADRECEB WHERE PRECAD_ID = ?"), {id}),
              nome + QStringLiteral("|ABCD12345"));
}

// The driver's name goes with the CPF its look-up found it for: another CPF left while no carrier is
// chosen (the check goes no further) empties the name that look-up filled, so the save never stores one
// driver's name under another's CPF; a name the clerk typed stays.
TEST_P(TelaEdicaoPreCadReceb, NomeDoMotoristaNaoFicaComOutroCpf)
{
    const QString outroCpf = QStringLiteral("39053344705");   // valid, of no registered driver
    frmZIRPreCadReceb* f = abre(0);
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtCodTransp"), QStringLiteral("TRM"));
    entra(f, QStringLiteral("txtRg"), kRecCpf);
    EXPECT_EQ(texto(f, "txtMotorista"), QStringLiteral("JOSE DA SILVA"));
    entra(f, QStringLiteral("txtCodTransp"), QStringLiteral("XXX"));   // not registered: the carrier pair is emptied
    prompts.limpa();
    entra(f, QStringLiteral("txtRg"), outroCpf);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe a Transportadora !")});
    EXPECT_EQ(texto(f, "txtRg") + QLatin1Char('|') + texto(f, "txtMotorista"), outroCpf + QLatin1Char('|'));

    entra(f, QStringLiteral("txtMotorista"), QStringLiteral("ANA BETA"));
    entra(f, QStringLiteral("txtRg"), kRecCpf);
    EXPECT_EQ(texto(f, "txtMotorista"), QStringLiteral("ANA BETA"));
}
