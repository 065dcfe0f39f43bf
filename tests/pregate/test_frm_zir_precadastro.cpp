// The release pre-registration's edit form (frmZIRPreCadastro), opened from the open list by a master
// user: a booking's entry, the type list and its counts, the plate limit, the blocked driver, the save
// in one transaction with everything it writes, an alteration's reload, the refusals that write nothing,
// the export appointment's refusals and its race between two workstations, and the unloading.

#include "common/Teclado.h"
#include "gate/dados/PreCadastroEdicao.h"
#include "pregate/FormulariosPregate.h"
#include "pregate/PapeisPreCadastro.h"
#include "pregate/frmPreCadastro.h"
#include "pregate/frmZIRPreCadastro.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/LocalDaEstacao.h"
#include "support/OutraEstacao.h"
#include "platform/report/ControleRelatorio.h"
#include "platform/webservice/ConsultaIntegracao.h"
#include "shell/Relatorio.h"
#include "support/ImpressaoDeTeste.h"
#include "support/PreCadastrosDeTeste.h"
#include "support/Relatorios.h"
#include "support/PromptRecorder.h"
#include "support/Tela.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

constexpr qint64 kRoz = 50;
constexpr qint64 kBkgRoz = 105;
constexpr qint64 kPorto = 70;
const QString kCpf = QStringLiteral("52998224725");
const QString kCpfBloqueado = QStringLiteral("11144477735");

class TelaEdicao : public MundoPreCadastros {
protected:
    void SetUp() override
    {
        MundoPreCadastros::SetUp();
        if (IsSkipped())
            return;
        // The booking's ship and port, its line's cargo types, a line that queues "CVE", the booking's
        // lines per type (20-foot with balance, 40-foot used up), drivers (one blocked).
        executa(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (80, 'MSCA', 'MSC AURORA')"));
        executa(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (70, 'BRSSZ', 'SANTOS')"));
        executa(QStringLiteral("UPDATE BOOKING SET NAV_ID = 80, VIAGEM = '012E', PORT_ID_DESC_OUT = 70, BKG_TIPO = 0"));
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE) VALUES (50, 'ROZ', 'ROZ LINES', 'A')"));
        executa(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, ARM_ID, CLIENTE_ID, CARG_ID, BKG_TIPO, PORT_ID_DESC_OUT) "
                               "VALUES (105, 'BKGROZ', 50, 11, 61, 0, 70)"));
        executa(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (3, 61), (50, 61), (25, 62)"));
        // The cargo register marks an active type 'T'; the pre-registrations offer only those.
        executa(QStringLiteral("UPDATE CARGAS SET CARG_ATIVO = 'T'"));
        executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) VALUES "
                               "(101, 501, 5, 0, 3), (101, 502, 2, 2, 0), (105, 501, 5, 0, 5), (102, 501, 1, 0, 1)"));
        executa(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_ID, MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES "
                               "(700, '52998224725', '52998224725', 'JOSE DA SILVA'), (701, '11144477735', '11144477735', 'PEDRO BLOQUEADO')"));
        executa(QStringLiteral("INSERT INTO MOTOR_OCOR (MOTO_ID, OCMOT_DATA, OCMOT_STATUS, OCMOT_TEXTO) VALUES (701, ?, 'B', 'BRIGA')"),
                {antes(3, 10, 0)});

        Sessao& s = sessao();
        s.DepotId = kSantos;
        s.UsuarioLogin = QStringLiteral("EVA");
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        instalaConvencoesTeclado();
        registraFormulariosPregate();
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1400, 1000);
        mostra(principal.get());
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            principal.reset();
            processa();
            sessao() = Sessao{};
            repasse() = Repasse{};
        }
        MundoPreCadastros::TearDown();
    }

    frmPreCadastro* lista()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!principal->formularioAberto(QStringLiteral("frmPreCadastro")))
            principal->escolhe(QStringLiteral("mnuPreCad"));
        processa();
        return qobject_cast<frmPreCadastro*>(principal->formularioAberto(QStringLiteral("frmPreCadastro")));
    }

    frmZIRPreCadastro* edicao() const
    {
        return qobject_cast<frmZIRPreCadastro*>(principal->formularioAberto(QStringLiteral("frmZIRPreCadastro")));
    }

    frmZIRPreCadastro* inclui()
    {
        frmPreCadastro* l = lista();
        EXPECT_TRUE(l);
        clica(l, QStringLiteral("cmdIncluir"));
        processa();
        return edicao();
    }

    frmZIRPreCadastro* altera()
    {
        frmPreCadastro* l = lista();
        EXPECT_TRUE(l);
        clica(l, QStringLiteral("cmdAtualiza"));
        clica(l, QStringLiteral("cmdAlterar"));
        processa();
        return edicao();
    }

    // Types a value and leaves the box for another one, so that its check runs.
    void entra(QWidget* f, const QString& caixa, const QString& texto, const QString& proxima = QStringLiteral("rozHora"))
    {
        digita(f, caixa, texto);
        foca(f, proxima);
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
        return {};
    }

    // Sair, and the closed form gone before the next step opens another.
    void sai(QWidget* f)
    {
        // Leaving the requisition box for Sair closes the form by itself.
        QPointer<QWidget> forma(f);
        foca(f, QStringLiteral("cmdSair"));
        if (forma)
            clica(f, QStringLiteral("cmdSair"));
        processa();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        processa();
    }

    bool habilitado(QWidget* f, const char* nome) const { return achaControle(f, QString::fromLatin1(nome))->isEnabled(); }

    // An export truck for booking `numero`, typed as the clerk does, up to Gravar.
    void preencheExportacao(QWidget* f, const QString& numero = QStringLiteral("BKG001"), const QString& placa = QStringLiteral("ABC1234"))
    {
        entra(f, QStringLiteral("txtNumBkg"), numero);
        entra(f, QStringLiteral("txtTpCntr"), QStringLiteral("22G1"));
        entra(f, QStringLiteral("txtCodTransp"), QStringLiteral("TRM"));
        entra(f, QStringLiteral("txtRg"), kCpf);
        entra(f, QStringLiteral("txtPlaca"), placa);
        entra(f, QStringLiteral("txtPayLoad"), QStringLiteral("30480"));
    }

    int linhas(const QString& tabela) { return conta(QStringLiteral("SELECT COUNT(*) FROM ") + tabela); }

    std::unique_ptr<frmPrincipal> principal;
    PromptRecorder prompts;
};

// Incluir with an export booking: the booking fills line, ship, cargo, client and terminal; the type list
// offers the lines with balance only; Gravar writes the row (an export keeps no terminal), the driver, the
// log rows and the booking's columns, and the list shows the new truck.
TEST_P(TelaEdicao, IncluiExportacaoGravaTudoEmUmaTransacao)
{
    executa(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (33, 'BTP', 'BRASIL TERMINAL')"));
    executa(QStringLiteral("UPDATE BOOKING SET TERM_ID = 33 WHERE BKG_ID = ?"), {kBkg1});
    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    EXPECT_FALSE(lista()->isEnabled());
    EXPECT_EQ(texto(f, "txtDepot"), QStringLiteral("SSZ"));
    EXPECT_FALSE(habilitado(f, "cmdImprimir"));

    entra(f, QStringLiteral("txtNumBkg"), QStringLiteral(" bkg001"));
    EXPECT_EQ(texto(f, "txtNumBkg"), QStringLiteral("BKG001"));
    EXPECT_EQ(texto(f, "lblArmador"), QStringLiteral("MEDITERRANEAN SHIPPING"));
    EXPECT_EQ(texto(f, "lblNavio"), QStringLiteral("MSC AURORA"));
    EXPECT_EQ(texto(f, "txtCarga"), QStringLiteral("CAF"));
    EXPECT_EQ(texto(f, "cboCarga"), QStringLiteral("CAFE"));
    EXPECT_EQ(texto(f, "txtCodCliente"), QStringLiteral("ALF"));
    EXPECT_EQ(texto(f, "cboTipo"), QStringLiteral("Exportação"));
    EXPECT_EQ(texto(f, "txtTerminal"), QStringLiteral("BTP"));

    // Only the 20-foot line has a balance; the used-up 40-foot line is neither listed nor accepted.
    auto* tipos = acha<QComboBox>(f, QStringLiteral("cboTpCntr"));
    QMetaObject::invokeMethod(tipos, "abrindoLista");
    ASSERT_EQ(tipos->count(), 1);
    EXPECT_EQ(tipos->itemText(0), QStringLiteral("DRY 20"));
    entra(f, QStringLiteral("txtTpCntr"), QStringLiteral("45R1"));
    EXPECT_EQ(prompts.textos().value(0), QStringLiteral("Tipo de Conteiner não Cadastrado ou Sem Saldo Suficiente !"));
    prompts.limpa();

    preencheExportacao(f, QStringLiteral("BKG001"));
    EXPECT_EQ(texto(f, "txtMotorista"), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(texto(f, "lblTotalBkg"), QStringLiteral("5"));
    EXPECT_EQ(texto(f, "lblQtdBkg"), QStringLiteral("3"));
    EXPECT_EQ(texto(f, "lblQtd"), QStringLiteral("0"));
    EXPECT_EQ(prompts.textos(), QStringList());

    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(edicao(), nullptr);
    EXPECT_TRUE(lista()->isEnabled());

    auto q = db().le(QStringLiteral("SELECT * FROM PRECADASTRO"));
    ASSERT_TRUE(q.proxima());
    const qint64 id = q.inteiro(QStringLiteral("PRECAD_ID"));
    EXPECT_EQ(q.texto(QStringLiteral("PRECAD_TIPO")), QStringLiteral("EXP"));
    EXPECT_EQ(q.texto(QStringLiteral("PRECAD_COMPLETED")), QStringLiteral("F"));
    EXPECT_EQ(q.inteiro(QStringLiteral("BKG_ID")), kBkg1);
    EXPECT_TRUE(q.nulo(QStringLiteral("ONHIRE_ID")));
    EXPECT_EQ(q.inteiro(QStringLiteral("TYPE_ID")), kDry);
    EXPECT_EQ(q.inteiro(QStringLiteral("CARG_ID")), kCafe);
    EXPECT_EQ(q.inteiro(QStringLiteral("TRANSP_ID")), kTrMar);
    EXPECT_EQ(q.inteiro(QStringLiteral("DEPOT_ID")), kSantos);
    EXPECT_EQ(q.inteiro(QStringLiteral("MOTO_ID")), 700);
    EXPECT_EQ(q.texto(QStringLiteral("PRECAD_PLACA")), QStringLiteral("ABC1234"));
    EXPECT_EQ(q.texto(QStringLiteral("PRECAD_RG")), kCpf);
    EXPECT_EQ(q.texto(QStringLiteral("PRECAD_PROBE")), QStringLiteral("N"));
    EXPECT_EQ(q.texto(QStringLiteral("PRECAD_GENSET")), QStringLiteral("N"));
    EXPECT_EQ(q.numero(QStringLiteral("PRECAD_PAYLOAD")), 30480.0);
    EXPECT_TRUE(q.nulo(QStringLiteral("AG_ID")));
    EXPECT_TRUE(q.nulo(QStringLiteral("TERM_ID")));
    EXPECT_FALSE(q.proxima());

    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO")), 0);   // line MSC queues nothing
    EXPECT_EQ(logs(), (QStringList{kCpf + QStringLiteral("|Pre-Export - Talvik|Inclusao|EVA|Motorista"),
                                   QStringLiteral("ABC1234|Pre-Export - Talvik|Inclusao|EVA|Pre-Export")}));
    auto b = db().le(QStringLiteral("SELECT CLIENTE_ID, CARG_ID, BKG_LOCAL, BKG_GWT FROM BOOKING WHERE BKG_ID = 101"));
    ASSERT_TRUE(b.proxima());
    EXPECT_EQ(b.inteiro(QStringLiteral("CLIENTE_ID")), kAlfa);
    EXPECT_EQ(b.inteiro(QStringLiteral("CARG_ID")), kCafe);
    EXPECT_EQ(b.texto(QStringLiteral("BKG_LOCAL")), QStringLiteral("T"));
    EXPECT_EQ(b.numero(QStringLiteral("BKG_GWT")), 30480.0);

    EXPECT_EQ(lista()->idAtual(), id);
}

// After the save the list's totals are the save's own: the list's plate filter does not apply to them,
// and rows without a booking (a leasing contract) drop out; they stand until the list's next refresh.
TEST_P(TelaEdicao, AposGravarOsTotaisSaoOsDaGravacao)
{
    for (int i = 0; i < 2; ++i)
        preCadastro({.tipo = QStringLiteral("TRA"), .bkgId = kBkg2, .placa = QStringLiteral("XYZ9999")});
    preCadastro({.tipo = QStringLiteral("ONH"), .bkgId = QVariant(), .onhireId = kReserva, .cargId = kCafe, .placa = QStringLiteral("ONH0001")});
    frmPreCadastro* l = lista();
    ASSERT_TRUE(l);
    acha<QLineEdit>(l, QStringLiteral("txtPlaca"))->setText(QStringLiteral("QQQ1111"));
    clica(l, QStringLiteral("cmdConsultar"));
    processa();
    ASSERT_EQ(texto(l, "lblTotGeral1"), QStringLiteral("0"));

    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    preencheExportacao(f);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    ASSERT_EQ(edicao(), nullptr);
    EXPECT_EQ(texto(l, "lblTotQtd"), QStringLiteral("1"));
    EXPECT_EQ(texto(l, "lblTotQtdTransp"), QStringLiteral("2"));
    EXPECT_EQ(texto(l, "lblTotGeral1"), QStringLiteral("3"));
    EXPECT_EQ(texto(l, "lblTotGeral2"), QStringLiteral("3"));
    EXPECT_EQ(acha<QTableView>(l, QStringLiteral("grdTotCntrTransf"))->model()->rowCount(), 1);
    EXPECT_EQ(acha<QTableView>(l, QStringLiteral("grdCargas"))->model()->rowCount(), 1);

    // The list's next refresh goes back to its own rules.
    clica(l, QStringLiteral("cmdConsultar"));
    processa();
    EXPECT_EQ(texto(l, "lblTotGeral1"), QStringLiteral("0"));
}

// The list window closed while the save's refresh fills it (the refresh lets the interface run between
// rows): the save ends without touching the list again, the row saved and the edit window closed.
TEST_P(TelaEdicao, AListClosedDuringTheSavesRefreshIsNotTouchedAgain)
{
    for (int i = 0; i < 3; ++i)
        preCadastro({.tipo = QStringLiteral("TRA"), .bkgId = kBkg2, .placa = QStringLiteral("XYZ999%1").arg(i)});
    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    preencheExportacao(f);
    QPointer<frmPreCadastro> l = lista();
    ASSERT_TRUE(l);
    // Once the save's refresh has put a row in, the list's window goes at the next turn of the
    // interface, which the refresh gives between rows.
    bool gravando = false, fechadaNoRefresh = false;
    QObject::connect(acha<QTableWidget>(l, QStringLiteral("msfStatus")), &QTableWidget::currentCellChanged, l, [&] {
        if (!gravando || !l->preenchendo())
            return;
        gravando = false;
        QTimer::singleShot(0, [&] {
            if (!l)
                return;
            fechadaNoRefresh = l->preenchendo();
            delete l->parentWidget();
        });
    });
    gravando = true;
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_TRUE(fechadaNoRefresh);
    EXPECT_TRUE(l.isNull());
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(edicao(), nullptr);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO WHERE PRECAD_TIPO = 'EXP'")), 1);
    l.clear();
}

// The cargo pair offers and accepts only the active cargo types: of the booking's line for a shipping
// line, of the whole register for a lessor's reservation. A type saved inactive (or deleted) is neither
// listed nor found by its code; the type chosen from the list is the one saved.
TEST_P(TelaEdicao, SoTiposDeCargaAtivosSaoOferecidos)
{
    executa(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES (64, 'ALG', 'ALGODAO', 'T'), "
                           "(65, 'MIL', 'MILHO', NULL), (66, 'ACU', 'ACUCAR', NULL)"));
    executa(QStringLiteral("UPDATE CARGAS SET CARG_COMPLETED = 'T' WHERE CARG_ID = 66"));
    executa(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (3, 64), (3, 65), (3, 66)"));

    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    preencheExportacao(f);
    auto* cargas = acha<QComboBox>(f, QStringLiteral("cboCarga"));
    cargas->setEditText(QString());
    QMetaObject::invokeMethod(cargas, "abrindoLista");
    QStringList nomes;
    for (int i = 0; i < cargas->count(); ++i)
        nomes << cargas->itemText(i);
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("ALGODAO"), QStringLiteral("CAFE")}));

    for (const QString& inativa : {QStringLiteral("MIL"), QStringLiteral("ACU")}) {
        SCOPED_TRACE(inativa.toStdString());
        prompts.limpa();
        entra(f, QStringLiteral("txtCarga"), inativa);
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Código não cadastrado !")});
        EXPECT_EQ(texto(f, "txtCarga"), QString());
    }
    prompts.limpa();

    QMetaObject::invokeMethod(cargas, "abrindoLista");
    const int algodao = cargas->findText(QStringLiteral("ALGODAO"));
    ASSERT_GE(algodao, 0);
    cargas->setCurrentIndex(algodao);
    emit cargas->activated(algodao);
    EXPECT_EQ(texto(f, "txtCarga"), QStringLiteral("ALG"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CARG_ID FROM PRECADASTRO")).toLongLong(), 64);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CARG_ID FROM BOOKING WHERE BKG_ID = 101")).toLongLong(), 64);
}

// The integration row "CVE" goes with the line's code: "ROZ" queues one for the new row; and a failure
// at the row's last write undoes the driver, the row and that queue row with it.
TEST_P(TelaEdicao, CveDaLinhaEFalhaNoFimNaoDeixaNada)
{
    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    preencheExportacao(f, QStringLiteral("BKGROZ"));
    logRecusa(QStringLiteral("Pre-Export"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().at(0).icone, Icone::Erro);
    EXPECT_EQ(edicao(), f);
    EXPECT_EQ(linhas(QStringLiteral("PRECADASTRO")), 0);
    EXPECT_EQ(linhas(QStringLiteral("INTEGRACAO")), 0);
    EXPECT_EQ(linhas(QStringLiteral("LOGS_TALVIK")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BOOKING WHERE BKG_LOCAL IS NOT NULL")), 0);

    db().execRaw(QStringLiteral("DROP TRIGGER QV_FALHA_LOG") + (GetParam() == db::Engine::PostgreSQL ? QStringLiteral(" ON LOGS_TALVIK") : QString()));
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    const qint64 id = db().scalar(QStringLiteral("SELECT PRECAD_ID FROM PRECADASTRO")).toLongLong();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE STATUS = 'CVE' AND CHAVE_ID = ?"), {id}), 1);
}

// What refuses before anything is written: a blocked or cancelled booking, a used-up line, and a kind
// whose writes need a cargo without one.
TEST_P(TelaEdicao, RecusasNaoGravamNada)
{
    struct Caso {
        const char* nome;
        QString preparo;
        QString booking;
        QString tipoCntr;
        QString mensagem;
    };
    const Caso casos[] = {
        {"bloqueado", QStringLiteral("UPDATE BOOKING SET BKG_CANCEL = 'T' WHERE BKG_ID = 101"), QStringLiteral("BKG001"), {},
         QStringLiteral("A situação do Booking é, NÃO Liberado/Bloqueado !")},
        {"cancelado", QStringLiteral("UPDATE BOOKING SET BKG_SITUACAO = 'C' WHERE BKG_ID = 101"), QStringLiteral("BKG001"), {},
         QStringLiteral("Booking Cancelado, entrar em contato com o Controle !")},
        {"saldo zero", QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSALDO = 0 WHERE BKG_ID = 101"), QStringLiteral("BKG001"),
         QStringLiteral("22G1"), QStringLiteral("Tipo de Conteiner não Cadastrado ou Sem Saldo Suficiente !")},
        // A transfer booking whose cargo is not one of its line's: the cargo is refused at the entry
        // and again at Gravar.
        {"transferencia sem carga", QStringLiteral("UPDATE BOOKING SET BKG_TIPO = 1, CARG_ID = 62 WHERE BKG_ID = 101"),
         QStringLiteral("BKG001"), QStringLiteral("22G1"), QStringLiteral("Por favor selecione o Tipo de Carga !")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        executa(QStringLiteral("UPDATE BOOKING SET BKG_CANCEL = NULL, BKG_SITUACAO = NULL, BKG_TIPO = 0, CARG_ID = 61 WHERE BKG_ID = 101"));
        executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSALDO = 3 WHERE BKG_ID = 101 AND TYPE_ID = 501"));
        executa(caso.preparo);
        frmZIRPreCadastro* f = inclui();
        ASSERT_TRUE(f);
        entra(f, QStringLiteral("txtNumBkg"), caso.booking);
        if (!caso.tipoCntr.isEmpty())
            entra(f, QStringLiteral("txtTpCntr"), caso.tipoCntr);
        entra(f, QStringLiteral("txtCodTransp"), QStringLiteral("TRM"));
        entra(f, QStringLiteral("txtPlaca"), QStringLiteral("ABC1234"));
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_TRUE(prompts.textos().contains(caso.mensagem)) << prompts.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(linhas(QStringLiteral("PRECADASTRO")), 0);
        EXPECT_EQ(linhas(QStringLiteral("MOTORISTAS")), 2);
        EXPECT_EQ(linhas(QStringLiteral("LOGS_TALVIK")), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BOOKING WHERE BKG_LOCAL IS NOT NULL")), 0);
        prompts.limpa();
        sai(f);
    }
}

// A truck takes at most two open 20-foot pre-registrations or one 40-foot one; the other size is not
// counted. And a blocked driver is shown, his CPF emptied, and Gravar stays disabled.
TEST_P(TelaEdicao, LimiteDaPlacaEMotoristaBloqueado)
{
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSALDO = 9 WHERE BKG_ID = 101"));
    struct Caso {
        QList<qint64> abertos;   // the plate's open rows, by type
        bool recusa;
    };
    const QString msg20 = QStringLiteral("Placa do caminhao ja Cadastrada para 02x20 Pés ! \r\nO cadastrado e somente para dois Conteiner de 20Pes ! ");
    const Caso casos[] = {{{kDry, kDry}, true}, {{kDry}, false}, {{kReefer}, false}, {{}, false}};
    int n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(n);
        const QString placa = QStringLiteral("PLC") + QString::number(n++) + QStringLiteral("000");
        for (qint64 tipo : caso.abertos)
            preCadastro({.bkgId = kBkg2, .typeId = tipo, .placa = placa});
        frmZIRPreCadastro* f = inclui();
        ASSERT_TRUE(f);
        entra(f, QStringLiteral("txtNumBkg"), QStringLiteral("BKG001"));
        entra(f, QStringLiteral("txtTpCntr"), QStringLiteral("22G1"));
        entra(f, QStringLiteral("txtPlaca"), placa);
        EXPECT_EQ(prompts.textos(), caso.recusa ? QStringList{msg20} : QStringList());
        EXPECT_EQ(texto(f, "txtPlaca"), caso.recusa ? QString() : placa);
        EXPECT_EQ(habilitado(f, "cmdGravar"), !caso.recusa);
        prompts.limpa();
        if (n == 4) {
            entra(f, QStringLiteral("txtCodTransp"), QStringLiteral("TRM"));
            entra(f, QStringLiteral("txtRg"), kCpfBloqueado);
            EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("CPF Não Cadastrado !")});
            EXPECT_EQ(texto(f, "txtRg"), QString());
            EXPECT_FALSE(habilitado(f, "cmdGravar"));
            EXPECT_TRUE(principal->findChild<QWidget*>(QStringLiteral("frmBloqueioPlaca")));
        }
        sai(f);
    }
}

// Alterar reads the stored row back into every field, and its save changes the row in place.
TEST_P(TelaEdicao, AlterarRecarregaECampoAlteradoGravaNoLugar)
{
    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    preencheExportacao(f);
    entra(f, QStringLiteral("txtPlacaCarreta"), QStringLiteral("xyz9876"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.textos(), QStringList());
    const qint64 id = db().scalar(QStringLiteral("SELECT PRECAD_ID FROM PRECADASTRO")).toLongLong();
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_DATA = ? WHERE PRECAD_ID = ?"), {antes(1, 8, 30), id});

    f = altera();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->preCadastroId(), id);
    EXPECT_EQ(texto(f, "lblID"), QString::number(id));
    EXPECT_EQ(texto(f, "txtNumBkg"), QStringLiteral("BKG001"));
    EXPECT_FALSE(habilitado(f, "txtNumBkg"));
    EXPECT_FALSE(habilitado(f, "txtReq"));
    EXPECT_EQ(texto(f, "cboTipo"), QStringLiteral("Exportação"));
    EXPECT_EQ(texto(f, "lblArmador"), QStringLiteral("MEDITERRANEAN SHIPPING"));
    EXPECT_EQ(texto(f, "lblNavio"), QStringLiteral("MSC AURORA"));
    EXPECT_EQ(texto(f, "txtCodCliente"), QStringLiteral("ALF"));
    EXPECT_EQ(texto(f, "txtCarga"), QStringLiteral("CAF"));
    EXPECT_EQ(texto(f, "txtTpCntr"), QStringLiteral("22G1"));
    EXPECT_EQ(texto(f, "cboTpCntr"), QStringLiteral("DRY 20"));
    EXPECT_EQ(texto(f, "txtCodTransp"), QStringLiteral("TRM"));
    EXPECT_EQ(texto(f, "txtMotorista"), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(texto(f, "txtRg"), kCpf);
    EXPECT_EQ(texto(f, "txtPlaca"), QStringLiteral("ABC1234"));
    EXPECT_EQ(texto(f, "txtPlacaCarreta"), QStringLiteral("XYZ9876"));
    EXPECT_EQ(texto(f, "txtPayLoad"), QStringLiteral("30480"));
    EXPECT_EQ(texto(f, "txtDepot"), QStringLiteral("SSZ"));
    EXPECT_EQ(texto(f, "rozDTPEntrada"), antes(1, 8, 30).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(texto(f, "rozHora"), QStringLiteral("08:30"));
    EXPECT_EQ(texto(f, "lblQtd"), QStringLiteral("1"));
    EXPECT_TRUE(acha<QRadioButton>(f, QStringLiteral("OptNao"))->isChecked());
    EXPECT_FALSE(habilitado(f, "cmdDescarregar"));
    EXPECT_EQ(prompts.textos(), QStringList());

    entra(f, QStringLiteral("txtPlaca"), QStringLiteral("DEF5678"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(linhas(QStringLiteral("PRECADASTRO")), 1);
    auto q = db().le(QStringLiteral("SELECT PRECAD_PLACA, PRECAD_DATA FROM PRECADASTRO WHERE PRECAD_ID = ?"), {id});
    ASSERT_TRUE(q.proxima());
    EXPECT_EQ(q.texto(QStringLiteral("PRECAD_PLACA")), QStringLiteral("DEF5678"));
    EXPECT_EQ(q.dataHora(QStringLiteral("PRECAD_DATA")), antes(1, 8, 30));
    EXPECT_TRUE(logs().contains(QStringLiteral("DEF5678|Pre-Export - Talvik|Alteracao|EVA|Pre-Export")));
}

// The user's depot not among the active depots: a changed row of another depot gets no depot chosen,
// its code stays in the box, and Gravar asks for the depot until one is chosen.
TEST_P(TelaEdicao, SemODepositoDoUsuarioNaListaNenhumEEscolhido)
{
    preCadastro({.data = antes(1, 8, 0), .depotId = kRio});
    executa(QStringLiteral("UPDATE DEPOSITOS SET DEPOT_ATIVO = 0 WHERE DEPOT_ID = ?"), {kSantos});
    frmZIRPreCadastro* f = altera();
    ASSERT_TRUE(f);
    EXPECT_EQ(texto(f, "txtDepot"), QStringLiteral("RIO"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboDepot"))->currentIndex(), -1);
    entra(f, QStringLiteral("txtPayLoad"), QStringLiteral("30480"));
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor digite o Deposito !")});
}

// The litres show as the form opens, and a changed row without a service order still shows its box, so
// it can be given one; a new row hides the service order.
TEST_P(TelaEdicao, LitrosEOrdemDeServicoVisiveisAoAbrir)
{
    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    const auto visivel = [&](const char* nome) { return achaControle(f, QString::fromLatin1(nome))->isVisibleTo(f); };
    EXPECT_TRUE(visivel("Label33"));
    EXPECT_TRUE(visivel("lblLitros"));
    EXPECT_FALSE(visivel("Label38"));
    EXPECT_FALSE(visivel("txtDoc"));
    sai(f);

    preCadastro({.data = antes(1, 8, 0)});
    f = altera();
    ASSERT_TRUE(f);
    EXPECT_TRUE(visivel("Label38"));
    EXPECT_TRUE(visivel("txtDoc"));
    EXPECT_TRUE(visivel("Label33"));
    entra(f, QStringLiteral("txtPayLoad"), QStringLiteral("30480"));
    entra(f, QStringLiteral("txtDoc"), QStringLiteral("os-55"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PRECAD_SOLIC FROM PRECADASTRO")).toString(), QStringLiteral("OS-55"));
}

// The export appointment: a table of its refusals, then one that fills the form and is used up by the
// save.
TEST_P(TelaEdicao, AgendamentoRecusasEPreenchimento)
{
    const QString hoje = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd 10:00:00"));
    const QDate ontem = QDate::currentDate().addDays(-1);
    const qint64 ag = db().scalar(QStringLiteral("INSERT INTO AGENDAMENTO_EXP (AG_NUMERO, AG_DATA, BKG_ID, TRANSP_ID, TYPE_ID, DEPOT_ID, "
                                                 "AG_STATUS, AG_TIPO_CAD, AG_QTD, AG_PLACA, AG_MOTO_RG, AG_MOTO_NOME, AG_TIPO) "
                                                 "VALUES ('1234', ?, 101, 9, 501, 1, 'NORMAL', 'A', 2, 'GHI4321', '529.982.247-25', "
                                                 "'JOSE', 'S') RETURNING AG_ID"),
                                  {QDateTime::fromString(hoje, QStringLiteral("yyyy-MM-dd HH:mm:ss"))})
                           .toLongLong();
    struct Caso {
        const char* nome;
        QString mudanca;
        QVariantList valores;
        QString mensagem;
    };
    const Caso casos[] = {
        {"letra", {}, {}, QStringLiteral("Numero invalido ! ")},
        {"outro deposito", QStringLiteral("DEPOT_ID = 2"), {}, QStringLiteral("Agendamento pertence ao depósito: RIO-DEPOT RIO")},
        {"status", QStringLiteral("AG_STATUS = 'CONCLUIDO'"), {}, QStringLiteral("Agendamento com Status CONCLUIDO ! ")},
        {"status com brancos", QStringLiteral("AG_STATUS = 'NORMAL '"), {}, QStringLiteral("Agendamento com Status NORMAL  ! ")},
        {"nao aprovado", QStringLiteral("AG_TIPO_CAD = NULL"), {}, QStringLiteral("Agendamento não Aprovado ! ")},
        {"outro dia", QStringLiteral("AG_DATA = ?"), {QDateTime(ontem, QTime(9, 0))},
         QStringLiteral("Agendamento Autorizado para a Data - ") + ontem.toString(QStringLiteral("dd/MM/yyyy"))},
        {"excluido", QStringLiteral("AG_COMPLETED = 'F'"), {}, QStringLiteral("Agendamento Excluido ! ")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (!caso.mudanca.isEmpty())
            executa(QStringLiteral("UPDATE AGENDAMENTO_EXP SET ") + caso.mudanca + QStringLiteral(" WHERE AG_ID = ?"),
                    QVariantList(caso.valores) << ag);
        frmZIRPreCadastro* f = inclui();
        ASSERT_TRUE(f);
        entra(f, QStringLiteral("txtReq"), caso.mudanca.isEmpty() ? QStringLiteral("12A4") : QStringLiteral("1234"));
        EXPECT_EQ(prompts.textos(), QStringList{caso.mensagem});
        EXPECT_EQ(texto(f, "txtReq"), QString());
        prompts.limpa();
        sai(f);
        executa(QStringLiteral("UPDATE AGENDAMENTO_EXP SET DEPOT_ID = 1, AG_STATUS = 'NORMAL', AG_TIPO_CAD = 'A', AG_DATA = ?, "
                               "AG_COMPLETED = NULL WHERE AG_ID = ?"),
                {QDateTime::fromString(hoje, QStringLiteral("yyyy-MM-dd HH:mm:ss")), ag});
    }

    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtReq"), QStringLiteral("1234"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(f->agendamentoId(), ag);
    EXPECT_EQ(texto(f, "txtNumBkg"), QStringLiteral("BKG001"));
    EXPECT_FALSE(habilitado(f, "txtNumBkg"));
    EXPECT_EQ(texto(f, "txtTpCntr"), QStringLiteral("22G1"));
    EXPECT_EQ(texto(f, "txtCodTransp"), QStringLiteral("TRM"));
    EXPECT_EQ(texto(f, "txtPlaca"), QStringLiteral("GHI4321"));
    EXPECT_EQ(texto(f, "txtRg"), kCpf);
    EXPECT_EQ(texto(f, "txtMotorista"), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(texto(f, "lblQtdBkg"), QStringLiteral("2"));   // the appointment's trucks: nothing gone out yet
    // A line whose count of units gone out is null shows its own balance, 0 is not assumed.
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = NULL WHERE BKG_ID = 101 AND TYPE_ID = 501"));
    entra(f, QStringLiteral("txtTpCntr"), QStringLiteral("22G1"));
    EXPECT_EQ(texto(f, "lblQtdBkg"), QStringLiteral("3"));
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 0 WHERE BKG_ID = 101 AND TYPE_ID = 501"));
    entra(f, QStringLiteral("txtTpCntr"), QStringLiteral("22G1"));
    EXPECT_EQ(texto(f, "lblQtdBkg"), QStringLiteral("2"));
    EXPECT_EQ(f->retornoApiPreCad(), QString());
    entra(f, QStringLiteral("txtPayLoad"), QStringLiteral("30000"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO WHERE AG_ID = ?"), {ag}), 1);
    EXPECT_EQ(estadoAgendamento(ag), QStringLiteral("|1"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT AG_ATIVO FROM AGENDAMENTO_EXP WHERE AG_ID = ?"), {ag}).toString(), QStringLiteral("F"));
    EXPECT_TRUE(logs().contains(QStringLiteral("1234|Agendamento Exportacao - Talvik|Ajuste Saldo|EVA|Pre-Exportacao")));

    // The appointment serves one pre-registration only.
    f = inclui();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtReq"), QStringLiteral("1234"));
    EXPECT_EQ(prompts.textos().value(prompts.textos().size() - 1), QStringLiteral("Agendamento já Cadastrado !"));
}

// The appointment's payload class becomes the weight the truck may carry: the box shows it, the save
// stores it and the loading ticket prints it; a code outside the table goes as stored.
TEST_P(TelaEdicao, PayloadDoAgendamentoPorCodigo)
{
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTD = 10, BKGCNTR_QTDSALDO = 10 WHERE BKG_ID = 101 AND TYPE_ID = 501"));
    const QDateTime hoje(QDate::currentDate(), QTime(10, 0));
    struct Caso {
        int codigo;
        QString payload;
    };
    const Caso casos[] = {{0, QStringLiteral("24000")}, {1, QStringLiteral("27000")}, {2, QStringLiteral("30480")},
                          {3, QStringLiteral("32500")}, {4, QStringLiteral("34000")}, {7, QStringLiteral("7")}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        const QString numero = QStringLiteral("880") + QString::number(caso.codigo);
        const qint64 ag =
            db().scalar(QStringLiteral("INSERT INTO AGENDAMENTO_EXP (AG_NUMERO, AG_DATA, BKG_ID, TRANSP_ID, TYPE_ID, DEPOT_ID, AG_STATUS, "
                                       "AG_TIPO_CAD, AG_QTD, AG_PLACA, AG_MOTO_RG, AG_MOTO_NOME, AG_TIPO, AG_PAYLOAD) "
                                       "VALUES (?, ?, 101, 9, 501, 1, 'NORMAL', 'A', 2, ?, '52998224725', 'JOSE', 'S', ?) RETURNING AG_ID"),
                        {numero, hoje, QStringLiteral("PLC%1").arg(caso.codigo, 4, 10, QLatin1Char('0')), caso.codigo})
                .toLongLong();
        frmZIRPreCadastro* f = inclui();
        ASSERT_TRUE(f);
        entra(f, QStringLiteral("txtReq"), numero);
        EXPECT_EQ(texto(f, "txtPayLoad"), caso.payload);
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList());
        prompts.limpa();
        const QVariant id = db().scalar(QStringLiteral("SELECT PRECAD_ID FROM PRECADASTRO WHERE AG_ID = ?"), {ag});
        ASSERT_TRUE(id.isValid());
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT PRECAD_PAYLOAD FROM PRECADASTRO WHERE PRECAD_ID = ?"), {id}).toDouble(),
                  caso.payload.toDouble());
        if (caso.codigo == 1) {
            const std::optional<impressao::DocumentoTexto> ticket = papeis::ticketDry(db(), id.toLongLong());
            ASSERT_TRUE(ticket);
            EXPECT_TRUE(ticket->linhas().contains(QStringLiteral("MGW        = 27000"))) << ticket->linhas().join('\n').toStdString();
        }
        if (edicao())
            sai(edicao());
    }
}

// Two workstations saving one appointment at once: the other one's row is not committed when this one
// checks, so both checks pass; the database's one-row-per-appointment index decides, and this one is
// told "Agendamento já Cadastrado !" with nothing of its own written.
TEST_P(TelaEdicao, DuasEstacoesUmAgendamento)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "two connections at once: PostgreSQL";
    const qint64 ag = db().scalar(QStringLiteral("INSERT INTO AGENDAMENTO_EXP (AG_NUMERO, AG_DATA, BKG_ID, TRANSP_ID, TYPE_ID, DEPOT_ID, "
                                                 "AG_STATUS, AG_TIPO_CAD, AG_QTD, AG_PLACA, AG_MOTO_RG, AG_TIPO) "
                                                 "VALUES ('777', ?, 101, 9, 501, 1, 'NORMAL', 'A', 2, 'GHI4321', '52998224725', 'S') "
                                                 "RETURNING AG_ID"),
                                  {QDateTime(QDate::currentDate(), QTime(10, 0))})
                           .toLongLong();
    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtReq"), QStringLiteral("777"));
    entra(f, QStringLiteral("txtPayLoad"), QStringLiteral("30000"));
    ASSERT_EQ(prompts.textos(), QStringList());
    {
        OutraEstacao outra(banco(), [ag](db::Connection& c) {
            c.exec(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, BKG_ID, AG_ID, TYPE_ID, TRANSP_ID, DEPOT_ID, "
                                  "PRECAD_PLACA) VALUES ('EXP', 'F', 101, ?, 501, 9, 1, 'GHI4321')"),
                   {ag});
        });
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(outra.termina(), "");
    }
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Agendamento já Cadastrado !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO WHERE AG_ID = ?"), {ag}), 1);
    EXPECT_EQ(linhas(QStringLiteral("LOGS_TALVIK")), 0);
    EXPECT_EQ(estadoAgendamento(ag), QStringLiteral("|"));
}

// Unloading: the visit's gate-out columns and the row's marks are cleared together, with the log row;
// a visit that left meanwhile is left as it is, and so are the marks.
TEST_P(TelaEdicao, DescarregaVisitaEMarcasJuntos)
{
    const LocalDaEstacao brasil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const qint64 cntr = db().scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA, CNTR_PAYLOAD) "
                                                   "VALUES ('MSCU1234566', 501, 2200.5, 28280) RETURNING CNTR_ID"))
                            .toLongLong();
    for (const bool saiuNoMeioTempo : {false, true}) {
        SCOPED_TRACE(saiuNoMeioTempo);
        executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
        const qint64 id = preCadastro({.placa = QStringLiteral("ABC1234"), .coletor = QStringLiteral("T")});
        executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_CNTR = 'MSCU1234566' WHERE PRECAD_ID = ?"), {id});
        const qint64 crun = db().scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, DATA_IN, PRECAD_ID_OUT, "
                                                       "PLACA_OUT, LACRE_PORTA, LACRE_MAQUINA, OBS_OUT) "
                                                       "VALUES ('MSCU1234566', ?, 'F', ?, ?, 'ABC1234', 'L1', 'L2', 'OBS') RETURNING CRUN_ID"),
                                        {cntr, QDateTime(db().hojeServidor().addDays(-2), QTime(23, 50)), id})
                                .toLongLong();
        frmZIRPreCadastro* f = altera();
        ASSERT_TRUE(f);
        EXPECT_EQ(texto(f, "lblCntr"), QStringLiteral("MSCU1234566"));
        EXPECT_EQ(texto(f, "lblTpCntr"), QStringLiteral("22G1 - DRY 20"));
        // Tare and payload as the workstation writes numbers, without grouping.
        EXPECT_EQ(texto(f, "lblTara"), QStringLiteral("2200,5"));
        EXPECT_EQ(texto(f, "lblMGWN"), QStringLiteral("28280"));
        EXPECT_EQ(texto(f, "lblNdias"), QStringLiteral("2"));
        EXPECT_EQ(texto(f, "lblOperacao"), QStringLiteral("Container Carregado"));
        EXPECT_TRUE(habilitado(f, "cmdDescarregar"));
        prompts.limpa();
        if (saiuNoMeioTempo)
            executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T' WHERE CRUN_ID = ?"), {crun});
        prompts.responde({true});
        acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(2);
        clica(f, QStringLiteral("cmdDescarregar"));
        processa();
        const QString visita = db().scalar(QStringLiteral("SELECT COALESCE(PLACA_OUT, '') || '|' || COALESCE(CAST(PRECAD_ID_OUT AS VARCHAR(20)), '') "
                                                          "|| '|' || COALESCE(LACRE_PORTA, '') || '|' || COALESCE(OBS_OUT, '') "
                                                          "FROM CNTR_RUN WHERE CRUN_ID = ?"),
                                           {crun})
                                   .toString();
        const QString marcas = db().scalar(QStringLiteral("SELECT COALESCE(PRECAD_COLETOR, '') || '|' || COALESCE(PRECAD_CNTR, '') "
                                                          "FROM PRECADASTRO WHERE PRECAD_ID = ?"),
                                           {id})
                                   .toString();
        ASSERT_FALSE(prompts.mensagens().isEmpty());
        EXPECT_EQ(prompts.mensagens().at(0).texto, QStringLiteral(" Confirma exclusão do Carregamento ( MSCU1234566 ) ? "));
        if (saiuNoMeioTempo) {
            EXPECT_EQ(visita, QStringLiteral("ABC1234|") + QString::number(id) + QStringLiteral("|L1|OBS"));
            EXPECT_EQ(marcas, QStringLiteral("T|MSCU1234566"));
            EXPECT_EQ(logs(), QStringList());
            EXPECT_EQ(prompts.textos().value(1), QStringLiteral("O container MSCU1234566 não está mais carregado neste caminhão !"));
            EXPECT_TRUE(habilitado(f, "cmdDescarregar"));
        } else {
            EXPECT_EQ(visita, QStringLiteral("|||"));
            EXPECT_EQ(marcas, QStringLiteral("|"));
            EXPECT_EQ(logs(), QStringList{QStringLiteral("MSCU1234566|Pre-Export - ABC1234|Descarregar|EVA|Pre-Export")});
            EXPECT_EQ(texto(f, "lblCntr"), QString());
            EXPECT_FALSE(habilitado(f, "cmdDescarregar"));
        }
        sai(f);
        executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COMPLETED = 'T'"));
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', PRECAD_ID_OUT = NULL"));
    }
}

// No container loaded: the loading mark alone enables "Descarregar", any mark that is not empty (one of
// blanks too); the question names no container and only the two marks are cleared, with no log row.
TEST_P(TelaEdicao, SoAMarcaDeCarregamentoHabilitaDescarregar)
{
    const struct {
        const char* caso;
        QVariant marca;
        bool habilita;
    } casos[] = {
        {"nula", QVariant(QMetaType::fromType<QString>()), false},
        {"brancos", QStringLiteral(" "), true},
        {"T", QStringLiteral("T"), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
        const qint64 id = preCadastro({.placa = QStringLiteral("ABC1234"), .coletor = c.marca});
        executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_CNTR = 'MSCU1234566' WHERE PRECAD_ID = ?"), {id});
        frmZIRPreCadastro* f = altera();
        ASSERT_TRUE(f);
        EXPECT_EQ(habilitado(f, "cmdDescarregar"), c.habilita);
        EXPECT_TRUE(acha<QLabel>(f, QStringLiteral("lblOperacao"))->isHidden());
        if (c.habilita) {
            prompts.limpa();
            prompts.responde({true});
            acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(2);
            clica(f, QStringLiteral("cmdDescarregar"));
            processa();
            EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Confirma exclusão do Carregamento ? ")});
            EXPECT_EQ(db().scalar(QStringLiteral("SELECT COALESCE(PRECAD_COLETOR, 'nulo') || '|' || COALESCE(PRECAD_CNTR, 'nulo') "
                                                 "FROM PRECADASTRO WHERE PRECAD_ID = ?"),
                                  {id})
                          .toString(),
                      QStringLiteral("nulo|nulo"));
            EXPECT_FALSE(habilitado(f, "cmdDescarregar"));
        }
        EXPECT_EQ(logs(), QStringList());
        sai(f);
        executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COMPLETED = 'T'"));
    }
}

// The papers after Gravar, by the print mode: "U" prints the configured copies of the ticket after a new
// row and nothing after a change; "L" prints the dry report of the row (its plate and booking), after a
// change too.
TEST_P(TelaEdicao, ImprimeDepoisDeGravar)
{
    CapturaImpressao captura({QStringLiteral("Laser"), QStringLiteral("Bobina")}, QStringLiteral("Laser"));
    QStringList relatorios;
    const CapturaRelatorios capturaRelatorios(relatorios);
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_PRINT = 'BOBINA', CONF_COPIA_INTER_PRE_EXP_DRY = 3"));

    sessao().ModoImpressao = QStringLiteral("U");
    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    preencheExportacao(f);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(captura.trabalhos.size(), 3);
    for (const auto& t : captura.trabalhos)
        EXPECT_EQ(t.impressora, QStringLiteral("Bobina"));
    f = altera();
    ASSERT_TRUE(f);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(captura.trabalhos.size(), 3);

    sessao().ModoImpressao = QStringLiteral("L");
    f = altera();
    ASSERT_TRUE(f);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    ASSERT_EQ(relatorios.size(), 1);
    EXPECT_TRUE(report::CSTRELATORIO().arquivo().endsWith(QStringLiteral("PreCadLiberDry.rpt"), Qt::CaseInsensitive));
    const QString texto = textoDoPdf(relatorios.at(0));
    EXPECT_TRUE(texto.contains(QStringLiteral("ABC1234"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("BKG001")));
}

// Digits typed into a name list chosen by its code box (a click on a greyed box left the focus there)
// are refused: the list keeps the entry its code box chose, and the save takes it. The type list is the
// screen's own; the carrier's is a shared pair.
TEST_P(TelaEdicao, TextoSemEntradaDigitadoNaListaDeUmParEscolhidoERecusado)
{
    const struct {
        const char* caixa;
        const char* lista;
        const char* codigo;
    } pares[] = {
        {"txtTpCntr", "cboTpCntr", "22G1"},
        {"txtCodTransp", "cboTransp", "TRM"},
    };
    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtNumBkg"), QStringLiteral("BKG001"));
    for (const auto& p : pares) {
        SCOPED_TRACE(p.lista);
        entra(f, QString::fromLatin1(p.caixa), QString::fromLatin1(p.codigo));
        auto* lista = acha<QComboBox>(f, QString::fromLatin1(p.lista));
        ASSERT_NE(lista, nullptr);
        ASSERT_GE(lista->currentIndex(), 0);
        const QString nome = lista->currentText();
        // Tabbed into, its name selected, as the clerk meets it.
        foca(f, QString::fromLatin1(p.lista));
        QTest::keyClicks(lista, QStringLiteral("30480"));
        foca(f, QStringLiteral("rozHora"));
        EXPECT_EQ(lista->currentText(), nome);
        EXPECT_GE(lista->currentIndex(), 0);
        EXPECT_EQ(texto(f, p.caixa), QString::fromLatin1(p.codigo));
    }
    EXPECT_EQ(prompts.textos(), QStringList());
    entra(f, QStringLiteral("txtRg"), kCpf);
    entra(f, QStringLiteral("txtPlaca"), QStringLiteral("ABC1234"));
    entra(f, QStringLiteral("txtPayLoad"), QStringLiteral("30480"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO P JOIN CNTR_TYPE T ON T.TYPE_ID = P.TYPE_ID "
                                   "JOIN TRANSPORT R ON R.TRANSP_ID = P.TRANSP_ID WHERE T.TYPE_CODE = '22G1' AND R.TRANSP_CODE = 'TRM'")),
              1);
}

// A report that cannot be drawn is told in words: the engine's number stays out of the message.
TEST_P(TelaEdicao, FalhaDoRelatorioDoTicketDizSoOMotivo)
{
    QStringList relatorios;
    const CapturaRelatorios capturaRelatorios(relatorios);
    report::ganchos().configuraImpressora = [](QPrinter& impressora) {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(QStringLiteral("/nao/ha/esta/pasta/relatorio.pdf"));
    };
    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    preencheExportacao(f);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    sessao().ModoImpressao = QStringLiteral("L");
    prompts.limpa();
    f = altera();
    ASSERT_TRUE(f);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Não foi possível imprimir o ticket do pré-cadastro: Não foi possível começar a "
                                                           "desenhar o relatório.\n"
                                                           "A gravação foi concluída: os dados estão gravados no banco de dados.")});
}

// A ticket that cannot be printed ends the save at its message: the row stays saved and the screen open
// on it.
TEST_P(TelaEdicao, FalhaDoTicketDeixaATelaAbertaNoRegistroGravado)
{
    CapturaImpressao captura({QStringLiteral("Laser"), QStringLiteral("Bobina")}, QStringLiteral("Laser"));
    captura.falha = QStringLiteral("impressora sem papel");
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_PRINT = 'BOBINA', CONF_COPIA_INTER_PRE_EXP_DRY = 1"));
    sessao().ModoImpressao = QStringLiteral("U");
    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    preencheExportacao(f);
    // The entry boxes edited: a new row is dated by the server all the same.
    entra(f, QStringLiteral("rozDTPEntrada"), QStringLiteral("01022020"));
    entra(f, QStringLiteral("rozHora"), QStringLiteral("0815"), QStringLiteral("txtPlaca"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Não foi possível imprimir o ticket do pré-cadastro: impressora sem papel\n"
                                                           "A gravação foi concluída: os dados estão gravados no banco de dados.")});
    EXPECT_TRUE(captura.trabalhos.isEmpty());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO")), 1);
    ASSERT_EQ(edicao(), f);
    EXPECT_EQ(texto(f, "lblID"), db().scalar(QStringLiteral("SELECT PRECAD_ID FROM PRECADASTRO")).toString());
    // The boxes show the moment the row was dated with, and Gravar again (the printer back) keeps it.
    const QDateTime datado = db().dataHora(db().scalar(QStringLiteral("SELECT PRECAD_DATA FROM PRECADASTRO")));
    EXPECT_NE(datado.date(), QDate(2020, 2, 1));
    EXPECT_EQ(texto(f, "rozDTPEntrada"), datado.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(texto(f, "rozHora"), datado.toString(QStringLiteral("HH:mm")));
    captura.falha.reset();
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO")), 1);
    EXPECT_EQ(db().dataHora(db().scalar(QStringLiteral("SELECT PRECAD_DATA FROM PRECADASTRO"))), datado);
}

// A long requisition of an integrated line asks the integration: with no service the reply is empty and
// no notice opens; with a reply the notice opens over the form, disabled meanwhile, and writes the plate.
TEST_P(TelaEdicao, ConsultaDaIntegracaoNoAgendamento)
{
    const QString numero = QStringLiteral("1234567890123456789012");
    executa(QStringLiteral("INSERT INTO AGENDAMENTO_EXP (AG_NUMERO, AG_DATA, BKG_ID, TRANSP_ID, TYPE_ID, DEPOT_ID, AG_STATUS, AG_TIPO_CAD, "
                           "AG_QTD, AG_PLACA, AG_MOTO_RG, AG_TIPO) VALUES (?, ?, 105, 9, 501, 1, 'NORMAL', 'A', 2, 'GHI4321', "
                           "'52998224725', 'S')"),
            {numero, QDateTime(QDate::currentDate(), QTime(10, 0))});
    const auto notificacao = [this] { return principal->findChild<QWidget*>(QStringLiteral("frmZIRPreCadastroStatusApi")); };

    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtReq"), numero);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(f->retornoApiPreCad(), QString());
    EXPECT_FALSE(notificacao());
    EXPECT_EQ(texto(f, "txtPlaca"), QStringLiteral("GHI4321"));
    sai(f);

    webservice::defineConsultaIntegracao([](const QString&, const QString& armador) {
        return armador == QLatin1String("ROZ") ? QStringLiteral("STATUS:OK,TICKET:1,BOOKING:BKGROZ,ARMADOR:,DATA:10/03/2026,"
                                                                "HORARIO:08:00 - 09:00,CPF:NULL,MOTORISTA:NULL,PLACA:XYZ9999,CLIENTE:NULL")
                                               : QString();
    });
    f = inclui();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtReq"), numero);
    webservice::defineConsultaIntegracao({});
    QWidget* n = notificacao();
    ASSERT_TRUE(n);
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(texto(f, "txtPlaca"), QStringLiteral("XYZ9999"));
    EXPECT_EQ(acha<QLabel>(n, QStringLiteral("lblFaixa"))->text(), QStringLiteral("08:00 - 09:00"));
    clica(n, QStringLiteral("cmdSair"));
    processa();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(prompts.textos(), QStringList());
}

// An on-hire reservation typed in the booking box: the kind becomes "OhHire" with the box relabelled
// "Contrato", the cargo "OUT", the types are the reservation's; a reservation past the lessor's grace
// days is told; the save keeps the reservation's id, and Alterar reads it back the same way.
TEST_P(TelaEdicao, ReservaOnHire)
{
    executa(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES (63, 'OUT', 'OUTROS', 'T')"));
    executa(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (33, 'BTP', 'BRASIL TERMINAL')"));
    executa(QStringLiteral("INSERT INTO ONHIRE_CNTR_TYPE (ONHIRE_ID, TYPE_ID, ONHIRE_CT_QTD, ONHIRE_CT_QTDSALDO) VALUES (201, 501, 4, 2)"));
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_ONHIRE_DIAS = 5 WHERE ARM_ID = 40"));
    executa(QStringLiteral("UPDATE CNTR_TYPE SET TYPE_DESC = TYPE_NOME"));
    executa(QStringLiteral("UPDATE ONHIRE SET ONHIRE_EXPIRE = ? WHERE ONHIRE_ID = 201"), {QDate::currentDate().addDays(-9)});

    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtNumBkg"), QStringLiteral("ctt-001"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Tempo da Reserva Esgotado (9) Dias")});
    prompts.limpa();
    sai(f);

    executa(QStringLiteral("UPDATE ONHIRE SET ONHIRE_EXPIRE = ? WHERE ONHIRE_ID = 201"), {QDate::currentDate().addDays(-5)});
    f = inclui();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtNumBkg"), QStringLiteral("CTT-001"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(f, "cboTipo"), QStringLiteral("OhHire"));
    EXPECT_EQ(texto(f, "Label2"), QStringLiteral("Contrato"));
    EXPECT_EQ(texto(f, "lblArmador"), QStringLiteral("TEXTAINER"));
    EXPECT_EQ(texto(f, "txtCarga"), QStringLiteral("OUT"));
    EXPECT_FALSE(habilitado(f, "txtCodCliente"));
    auto* tipos = acha<QComboBox>(f, QStringLiteral("cboTpCntr"));
    QMetaObject::invokeMethod(tipos, "abrindoLista");
    EXPECT_EQ(tipos->count(), 1);
    entra(f, QStringLiteral("txtTpCntr"), QStringLiteral("22G1"));
    entra(f, QStringLiteral("txtTerminal"), QStringLiteral("BTP"));
    entra(f, QStringLiteral("txtCodTransp"), QStringLiteral("TRM"));
    entra(f, QStringLiteral("txtRg"), kCpf);
    entra(f, QStringLiteral("txtPlaca"), QStringLiteral("ABC1234"));
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.textos(), QStringList());
    auto q = db().le(QStringLiteral("SELECT PRECAD_TIPO, BKG_ID, ONHIRE_ID, CARG_ID, TERM_ID FROM PRECADASTRO"));
    ASSERT_TRUE(q.proxima());
    EXPECT_EQ(q.texto(QStringLiteral("PRECAD_TIPO")), QStringLiteral("ONH"));
    EXPECT_TRUE(q.nulo(QStringLiteral("BKG_ID")));
    EXPECT_EQ(q.inteiro(QStringLiteral("ONHIRE_ID")), kReserva);
    EXPECT_EQ(q.inteiro(QStringLiteral("CARG_ID")), 63);
    EXPECT_EQ(q.inteiro(QStringLiteral("TERM_ID")), 33);

    f = altera();
    ASSERT_TRUE(f);
    EXPECT_EQ(texto(f, "cboTipo"), QStringLiteral("OhHire"));
    EXPECT_EQ(texto(f, "Label2"), QStringLiteral("Contrato"));
    EXPECT_EQ(texto(f, "txtNumBkg"), QStringLiteral("CTT-001"));
    EXPECT_EQ(texto(f, "txtCarga"), QStringLiteral("OUT"));
    EXPECT_EQ(texto(f, "txtTpCntr"), QStringLiteral("22G1"));
    EXPECT_EQ(texto(f, "txtTerminal"), QStringLiteral("BTP"));
    EXPECT_FALSE(habilitado(f, "txtNumBkg"));
    EXPECT_EQ(prompts.textos(), QStringList());
    sai(f);

    // The reservation gone: the load stops with the booking box open for another one.
    executa(QStringLiteral("DELETE FROM ONHIRE_CNTR_TYPE"));
    executa(QStringLiteral("DELETE FROM ONHIRE"));
    f = altera();
    ASSERT_TRUE(f);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Booking não Cadastrado !")});
    EXPECT_TRUE(habilitado(f, "txtNumBkg"));
    EXPECT_GT(f->preCadastroId(), 0);
}

// The type choice counts the trucks already registered for the booking and type against the line's
// balance; and a reefer's genset "Sim" needs a genset line on the booking.
TEST_P(TelaEdicao, CaminhoesEsgotadosEGenset)
{
    for (const char* placa : {"AAA1111", "BBB2222", "CCC3333"})
        preCadastro({.placa = QString::fromLatin1(placa)});
    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtNumBkg"), QStringLiteral("BKG001"));
    entra(f, QStringLiteral("txtTpCntr"), QStringLiteral("22G1"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Nº de Caminhões para esta booking e tipo de container, ja esgotado ! ")});
    EXPECT_EQ(texto(f, "txtNumBkg"), QString());
    EXPECT_EQ(texto(f, "txtTpCntr"), QString());
    prompts.limpa();
    sai(f);

    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COMPLETED = 'T' WHERE PRECAD_PLACA = 'CCC3333'"));
    f = inclui();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtNumBkg"), QStringLiteral("BKG001"));
    entra(f, QStringLiteral("txtTpCntr"), QStringLiteral("22G1"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(f, "lblQtdBkg"), QStringLiteral("3"));
    EXPECT_EQ(texto(f, "lblQtd"), QStringLiteral("2"));
    sai(f);

    executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) VALUES (102, 502, 2, 0, 2)"));
    f = inclui();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtNumBkg"), QStringLiteral("BKG002"));
    entra(f, QStringLiteral("txtTpCntr"), QStringLiteral("45R1"));
    EXPECT_TRUE(habilitado(f, "frmGen"));
    EXPECT_TRUE(habilitado(f, "Frame4"));
    clica(f, QStringLiteral("optGemSim"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Booking sem o Cadastro do tipo de GemSet !")});
    EXPECT_FALSE(acha<QRadioButton>(f, QStringLiteral("optGemSim"))->isChecked());
    EXPECT_FALSE(acha<QRadioButton>(f, QStringLiteral("optGemNao"))->isChecked());
    EXPECT_FALSE(habilitado(f, "cmdGravar"));
    prompts.limpa();
    executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_TAM, TYPE_TIPO) VALUES (504, 'GEN', 'GENSET', 0, 'S')"));
    executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) VALUES (102, 504, 1, 0, 1)"));
    clica(f, QStringLiteral("optGemSim"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(acha<QRadioButton>(f, QStringLiteral("optGemSim"))->isChecked());
    EXPECT_TRUE(habilitado(f, "cmdGravar"));
}

// An empty-shipment booking: the booking's terminal and the shipment schedule of its ship, voyage and
// line go with the row, and Alterar finds the schedule again.
TEST_P(TelaEdicao, EmbarqueVazioComSchedule)
{
    executa(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (33, 'BTP', 'BRASIL TERMINAL')"));
    executa(QStringLiteral("UPDATE BOOKING SET BKG_TIPO = 2, TERM_ID = 33 WHERE BKG_ID = 102"));
    const qint64 sche = db().scalar(QStringLiteral("INSERT INTO SCHEDULE_EXP (NAV_ID, SCHE_EXP_VIAGEM, ARM_ID) VALUES (80, '012E', 25) "
                                                   "RETURNING SCHE_EXP_ID"))
                            .toLongLong();
    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    preencheExportacao(f, QStringLiteral("BKG002"));
    EXPECT_EQ(texto(f, "cboTipo"), QStringLiteral("Embarque Vazio"));
    EXPECT_EQ(texto(f, "txtTerminal"), QStringLiteral("BTP"));
    EXPECT_EQ(f->scheduleExpId(), sche);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.textos(), QStringList());
    auto q = db().le(QStringLiteral("SELECT PRECAD_TIPO, SCHE_EXP_ID, TERM_ID, PORT_ID, PRECAD_GENSET FROM PRECADASTRO"));
    ASSERT_TRUE(q.proxima());
    EXPECT_EQ(q.texto(QStringLiteral("PRECAD_TIPO")), QStringLiteral("EMB"));
    EXPECT_EQ(q.inteiro(QStringLiteral("SCHE_EXP_ID")), sche);
    EXPECT_EQ(q.inteiro(QStringLiteral("TERM_ID")), 33);
    EXPECT_TRUE(q.nulo(QStringLiteral("PORT_ID")));
    EXPECT_EQ(q.texto(QStringLiteral("PRECAD_GENSET")), QStringLiteral("N"));

    f = altera();
    ASSERT_TRUE(f);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(f, "cboTipo"), QStringLiteral("Embarque Vazio"));
    EXPECT_EQ(texto(f, "txtNumBkg"), QStringLiteral("BKG002"));
    EXPECT_EQ(texto(f, "txtTerminal"), QStringLiteral("BTP"));
    EXPECT_EQ(f->scheduleExpId(), sche);
}

// An empty-shipment row's load reads its booking by id alone: a booking without a line still shows its
// number, and the booking rule then tells that no booking bears it.
TEST_P(TelaEdicao, AlterarEmbarqueComBookingSemArmador)
{
    executa(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, CLIENTE_ID, CARG_ID, BKG_TIPO, NAV_ID, VIAGEM) "
                           "VALUES (107, 'BKG007', 11, 61, 2, 80, '012E')"));
    executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) VALUES (107, 501, 2, 0, 2)"));
    NovoPreCadastro n;
    n.tipo = QStringLiteral("EMB");
    n.bkgId = 107;
    n.cargId = kCafe;
    preCadastro(n);
    frmZIRPreCadastro* f = altera();
    ASSERT_TRUE(f);
    EXPECT_EQ(texto(f, "txtNumBkg"), QStringLiteral("BKG007"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Booking não Cadastrado !")});
}

// A stored row's own cargo comes back on Alterar, whatever the booking names now: saved untouched, the
// row keeps it.
TEST_P(TelaEdicao, AlterarMostraACargaDoProprioRegistro)
{
    executa(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (3, 62)"));
    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    preencheExportacao(f);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.textos(), QStringList());
    const qint64 id = db().scalar(QStringLiteral("SELECT PRECAD_ID FROM PRECADASTRO")).toLongLong();
    executa(QStringLiteral("UPDATE PRECADASTRO SET CARG_ID = 62 WHERE PRECAD_ID = ?"), {id});

    f = altera();
    ASSERT_TRUE(f);
    EXPECT_EQ(texto(f, "txtCarga"), QStringLiteral("SOJ"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CARG_ID FROM PRECADASTRO WHERE PRECAD_ID = ?"), {id}).toLongLong(), 62);
}

// A new look-up empties what the previous one filled and the clerk did not type: a booking without a
// terminal does not keep the previous booking's, an appointment without remark or MGW does not keep the
// previous appointment's, and an appointment dropped by its refusal takes its remark with it. What the
// clerk typed stays.
TEST_P(TelaEdicao, NovaConsultaEsvaziaOQueAAnteriorPreencheu)
{
    executa(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (33, 'BTP', 'BRASIL TERMINAL')"));
    executa(QStringLiteral("UPDATE BOOKING SET BKG_TIPO = 2, TERM_ID = 33 WHERE BKG_ID = 102"));
    executa(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, ARM_ID, CLIENTE_ID, CARG_ID, BKG_TIPO) "
                           "VALUES (106, 'BKG006', 3, 11, 61, 2)"));
    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtNumBkg"), QStringLiteral("BKG002"));
    EXPECT_EQ(texto(f, "txtTerminal"), QStringLiteral("BTP"));
    entra(f, QStringLiteral("txtNumBkg"), QStringLiteral("BKG006"));
    EXPECT_EQ(texto(f, "cboTipo"), QStringLiteral("Embarque Vazio"));
    EXPECT_EQ(texto(f, "txtTerminal"), QString());
    entra(f, QStringLiteral("txtNumBkg"), QStringLiteral("BKG002"));
    entra(f, QStringLiteral("txtTerminal"), QStringLiteral("BTP"));   // typed over the booking's
    entra(f, QStringLiteral("txtNumBkg"), QStringLiteral("BKG006"));
    EXPECT_EQ(texto(f, "txtTerminal"), QStringLiteral("BTP"));
    EXPECT_EQ(prompts.textos(), QStringList());
    sai(f);

    const QDateTime hoje(QDate::currentDate(), QTime(10, 0));
    const auto agenda = [&](const char* numero, const QVariant& placa, const QVariant& obs, const QVariant& payload) {
        executa(QStringLiteral("INSERT INTO AGENDAMENTO_EXP (AG_NUMERO, AG_DATA, BKG_ID, TRANSP_ID, TYPE_ID, DEPOT_ID, AG_STATUS, "
                               "AG_TIPO_CAD, AG_QTD, AG_PLACA, AG_MOTO_RG, AG_MOTO_NOME, AG_TIPO, AG_OBS, AG_PAYLOAD) "
                               "VALUES (?, ?, 101, 9, 501, 1, 'NORMAL', 'A', 2, ?, '52998224725', 'JOSE', 'S', ?, ?)"),
                {QString::fromLatin1(numero), hoje, placa, obs, payload});
    };
    const QVariant semTexto(QMetaType::fromType<QString>());
    agenda("5501", QStringLiteral("GHI4321"), QStringLiteral("LEVAR LACRE"), 2);
    agenda("5502", QStringLiteral("JKL5432"), semTexto, QVariant(QMetaType::fromType<int>()));
    agenda("5503", semTexto, QStringLiteral("SEM PLACA"), QVariant(QMetaType::fromType<int>()));
    const auto obs = [](QWidget* w) { return acha<QPlainTextEdit>(w, QStringLiteral("txtObsAgendamento"))->toPlainText(); };

    f = inclui();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtReq"), QStringLiteral("5501"));
    EXPECT_EQ(obs(f), QStringLiteral("LEVAR LACRE"));
    EXPECT_EQ(texto(f, "txtPayLoad"), QStringLiteral("30480"));
    entra(f, QStringLiteral("txtReq"), QStringLiteral("5502"));
    EXPECT_EQ(texto(f, "txtPlaca"), QStringLiteral("JKL5432"));
    EXPECT_EQ(obs(f), QString());
    EXPECT_EQ(texto(f, "txtPayLoad"), QString());
    EXPECT_EQ(prompts.textos(), QStringList());
    entra(f, QStringLiteral("txtReq"), QStringLiteral("5503"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Agendamento sem Placa do Veículo ! ")});
    EXPECT_EQ(obs(f), QString());
    prompts.limpa();
    sai(f);

    // A remark the clerk typed over outlives the next appointment.
    f = inclui();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtReq"), QStringLiteral("5501"));
    auto* caixaObs = acha<QPlainTextEdit>(f, QStringLiteral("txtObsAgendamento"));
    caixaObs->moveCursor(QTextCursor::End);
    QTest::keyClicks(caixaObs, QStringLiteral(" PORTAO 2"));
    EXPECT_EQ(obs(f), QStringLiteral("LEVAR LACRE PORTAO 2"));
    entra(f, QStringLiteral("txtReq"), QStringLiteral("5502"));
    EXPECT_EQ(obs(f), QStringLiteral("LEVAR LACRE PORTAO 2"));
}

// The truck and driver an appointment filled go with the next appointment: a driver the register does not
// know takes the appointment's own name, never the previous driver's; a refused appointment leaves no plate,
// CPF, name or carrier of the previous one; a name the clerk typed stays.
TEST_P(TelaEdicao, OutroAgendamentoNaoLevaMotoristaNemPlacaDoAnterior)
{
    const QDateTime hoje(QDate::currentDate(), QTime(10, 0));
    const auto agenda = [&](const char* numero, const char* placa, const char* cpf, const char* nome, const QVariant& excluido) {
        executa(QStringLiteral("INSERT INTO AGENDAMENTO_EXP (AG_NUMERO, AG_DATA, BKG_ID, TRANSP_ID, TYPE_ID, DEPOT_ID, AG_STATUS, "
                               "AG_TIPO_CAD, AG_QTD, AG_PLACA, AG_MOTO_RG, AG_MOTO_NOME, AG_TIPO, AG_COMPLETED) "
                               "VALUES (?, ?, 101, 9, 501, 1, 'NORMAL', 'A', 2, ?, ?, ?, 'S', ?)"),
                {QString::fromLatin1(numero), hoje, QString::fromLatin1(placa), QString::fromLatin1(cpf), QString::fromLatin1(nome),
                 excluido});
    };
    const QVariant aberto(QMetaType::fromType<QString>());
    agenda("5601", "GHI4321", "52998224725", "JOSE", aberto);
    agenda("5602", "JKL5432", "39053344705", "MARIA", aberto);   // a CPF the register does not know
    agenda("5603", "MNO6543", "52998224725", "JOSE", QStringLiteral("T"));

    frmZIRPreCadastro* f = inclui();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtReq"), QStringLiteral("5601"));
    EXPECT_EQ(texto(f, "txtMotorista"), QStringLiteral("JOSE DA SILVA"));
    entra(f, QStringLiteral("txtReq"), QStringLiteral("5602"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("CPF Não Cadastrado !")});
    EXPECT_EQ(texto(f, "txtPlaca"), QStringLiteral("JKL5432"));
    EXPECT_EQ(texto(f, "txtMotorista"), QStringLiteral("MARIA"));
    prompts.limpa();

    entra(f, QStringLiteral("txtReq"), QStringLiteral("5601"));
    EXPECT_EQ(texto(f, "txtRg"), kCpf);
    EXPECT_NE(texto(f, "txtCodTransp"), QString());
    entra(f, QStringLiteral("txtReq"), QStringLiteral("5603"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Agendamento Excluido ! ")});
    for (const char* caixa : {"txtPlaca", "txtRg", "txtMotorista", "txtCodTransp", "cboTransp"})
        EXPECT_EQ(texto(f, caixa), QString()) << caixa;
    prompts.limpa();

    entra(f, QStringLiteral("txtReq"), QStringLiteral("5601"));
    entra(f, QStringLiteral("txtMotorista"), QStringLiteral("JOAO"));
    entra(f, QStringLiteral("txtReq"), QStringLiteral("5602"));
    EXPECT_EQ(texto(f, "txtMotorista"), QStringLiteral("JOAO"));
}

QV_NOS_DOIS_BANCOS(TelaEdicao);

// The list waits disabled while its edit window is open: F2 (the list's menu key), the menu or a click on
// the list brings the edit window to the front, never the list over it.
TEST_P(TelaEdicao, F2EOCliqueNaListaMantemAEdicaoNaFrente)
{
    frmZIRPreCadastro* e = inclui();
    ASSERT_NE(e, nullptr);
    frmPreCadastro* l = lista();
    ASSERT_FALSE(l->isEnabled());
    QMdiArea* area = principal->areaMdi();
    const auto frente = [area] { return area->activeSubWindow() ? area->activeSubWindow()->widget() : nullptr; };
    ASSERT_EQ(frente(), e);
    const std::pair<const char*, std::function<void()>> caminhos[] = {
        {"F2", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2); }},
        {"menu", [this] { principal->escolhe(QStringLiteral("mnuPreCad")); }},
        {"clique", [area, l] { area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(l->parentWidget())); }},
    };
    for (const auto& [nome, abre] : caminhos) {
        SCOPED_TRACE(nome);
        foca(e, QStringLiteral("txtPlaca"));
        abre();
        processa();
        EXPECT_EQ(frente(), e);
        EXPECT_FALSE(l->isEnabled());
    }
    // Once the edit window is gone the list is the one worked in again.
    clica(e, QStringLiteral("cmdSair"));
    processa();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    processa();
    EXPECT_TRUE(l->isEnabled());
    EXPECT_EQ(frente(), l);
}

}  // namespace
