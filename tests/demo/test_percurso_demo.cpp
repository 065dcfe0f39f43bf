// A walk through the demonstration database on the real screens, as a new user meets it: a unit
// discharged from the demo ship, every demo unit found by the container inquiry and corrected by the
// gate-in correction, a release pre-registration of the demo booking with its cargo type chosen
// from the list, the demo's sound unit shipped on the express release against the demo shipment
// booking, an estimate of a demo unit with a repair line and a washing line priced from the demo
// line's repair tariff, approved, then the unit's workshop passage and its washing, the off-hire
// return of the unit the demo authorisation expects, and the demo line's daily workbook.

#include "common/Janela.h"
#include "common/Teclado.h"
#include "common/Validadores.h"
#include "demo/DadosDemo.h"
#include "gate/FormulariosPortaria.h"
#include "gate/consulta/frmConsCntr.h"
#include "gate/frmLibVzEmb.h"
#include "gate/frmLibVzExp.h"
#include "gate/frmLibVzEmbExpress.h"
#include "gate/frmLibVzOnHire.h"
#include "gate/frmRecVzOffHire.h"
#include "gate/frmRecDescVazios.h"
#include "gate/manutencao/frmManut.h"
#include "gate/manutencao/frmManutEntrada.h"
#include "planning/Planejamento.h"
#include "platform/report/Definicao.h"
#include "pregate/FormulariosPregate.h"
#include "pregate/dados/PreCadRecebEdicao.h"
#include "pregate/autorizacao/frmAutPrecadRec.h"
#include "pregate/autorizacao/frmZIRPreCadRecebAut.h"
#include "pregate/estimativa/frmEstimativasPre.h"
#include "pregate/frmPreCadReceb.h"
#include "pregate/frmZIRPreCadReceb.h"
#include "pregate/frmPreCadastro.h"
#include "pregate/frmZIRPreCadastro.h"
#include "repair/Reparo.h"
#include "repair/frmEstimativas.h"
#include "repair/frmItemEst.h"
#include "reports/FormulariosRelatorios.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/BancoDeTeste.h"
#include "support/ImpressaoDeTeste.h"
#include "support/ProgramaDeRelatorios.h"
#include "support/Tela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QTableView>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

QString comDigito(const QString& dez) { return dez + QString::number(DigitoCntr(dez)); }

class PercursoDemo : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        if (IsSkipped())
            return;
        carregaDadosDemo(db());
        instalaConvencoesTeclado();
        sessaoAntes = sessao();
        Sessao& s = sessao();
        s = Sessao{};
        db::Leitor u = db().le(QStringLiteral("SELECT U.USUA_ID, U.USUA_NOME, D.DEPOT_ID, D.DEPOT_CODE, D.DEPOT_NOME FROM USUARIOS U "
                                              "JOIN DEPOSITOS D ON D.DEPOT_ID = U.DEPOT_ID WHERE U.USUA_LOGIN = 'MASTER'"));
        ASSERT_TRUE(u.proxima());
        s.UsuarioLogin = QStringLiteral("MASTER");
        s.UsuarioId = int(u.inteiro(QStringLiteral("USUA_ID")));
        s.UsuarioNome = u.texto(QStringLiteral("USUA_NOME"));
        s.DepotId = int(u.inteiro(QStringLiteral("DEPOT_ID")));
        s.DepotCode = u.texto(QStringLiteral("DEPOT_CODE"));
        s.DepotNome = u.texto(QStringLiteral("DEPOT_NOME"));
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        registraFormulariosPortaria();
        registraFormulariosPregate();
        registraFormulariosReparo();
        registraFormulariosPlanejamento();
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            // An estimate left open is closed without its "save first" question.
            if (principal_)
                if (auto* e = qobject_cast<frmEstimativas*>(principal_->formularioAberto(QStringLiteral("frmEstimativas"))))
                    e->booGravar = false;
            delete tela;
            principal_.reset();
            processa();
            sessao() = sessaoAntes;
            repasse() = Repasse{};
        }
        TesteBanco::TearDown();
    }

    frmPrincipal* principal()
    {
        if (!principal_) {
            principal_ = std::make_unique<frmPrincipal>();
            principal_->resize(1600, 1200);
            mostra(principal_.get());
        }
        return principal_.get();
    }
    QWidget* abreMenu(const char* item, const char* form)
    {
        principal()->escolhe(QString::fromLatin1(item));
        processa();
        return principal()->formularioAberto(QString::fromLatin1(form));
    }
    // Types a value and leaves the box for another control, so that its check runs.
    void entra(QWidget* f, const QString& caixa, const QString& v, const QString& proxima)
    {
        digita(f, caixa, v);
        foca(f, proxima);
        processa();
    }
    QString texto(QWidget* f, const QString& caixa) { return acha<QLineEdit>(f, caixa)->text(); }
    // The release pre-registration's edit window on a new row, opened from its list as the clerk does.
    frmZIRPreCadastro* novoPreCadastroLiberacao()
    {
        auto* l = qobject_cast<frmPreCadastro*>(abreMenu("mnuPreCad", "frmPreCadastro"));
        if (!l)
            return nullptr;
        clica(l, QStringLiteral("cmdIncluir"));
        processa();
        return qobject_cast<frmZIRPreCadastro*>(principal()->formularioAberto(QStringLiteral("frmZIRPreCadastro")));
    }
    // The labels and name lists of a form that show their value cut, each with the value.
    static QStringList cortados(QWidget* f)
    {
        QStringList r;
        for (QLabel* l : f->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty() && !l->wordWrap() && l->width() < l->sizeHint().width())
                r << l->objectName() + QStringLiteral(" \"") + l->text() + QLatin1Char('"');
        for (QComboBox* c : f->findChildren<QComboBox*>()) {
            if (!c->isVisible() || !c->lineEdit() || c->currentText().isEmpty())
                continue;
            QLineEdit* caixa = c->lineEdit();
            // The box's text margins take two pixels a side.
            if (caixa->width() < caixa->fontMetrics().horizontalAdvance(c->currentText()) + 4)
                r << c->objectName() + QStringLiteral(" \"") + c->currentText() + QLatin1Char('"');
        }
        return r;
    }
    // The receipt pre-registration of the off-hire return, made on its screen as the demo's guide says.
    void preCadastraOffHire()
    {
        auto* l = qobject_cast<frmPreCadReceb*>(abreMenu("mnuPreRec1", "frmPreCadReceb"));
        ASSERT_TRUE(l);
        clica(l, QStringLiteral("cmdIncluir"));
        processa();
        auto* f = qobject_cast<frmZIRPreCadReceb*>(principal()->formularioAberto(QStringLiteral("frmZIRPreCadReceb")));
        ASSERT_TRUE(f);
        auto* tipo = acha<QComboBox>(f, QStringLiteral("cboTpCadastro"));
        foca(f, QStringLiteral("cboTpCadastro"));
        tipo->setCurrentIndex(2);
        emit tipo->activated(2);
        processa();
        entra(f, QStringLiteral("txtCntr"), kUnidadeOffHireDemo, QStringLiteral("rozHora"));
        entra(f, QStringLiteral("txtCodArm"), QStringLiteral("LOC"), QStringLiteral("rozHora"));
        entra(f, QStringLiteral("txtBl"), kAutorizacaoOffHireDemo, QStringLiteral("rozHora"));
        entra(f, QStringLiteral("txtDepot"), QStringLiteral("SSZ01"), QStringLiteral("rozHora"));
        entra(f, QStringLiteral("txtCodTransp"), QStringLiteral("TRD"), QStringLiteral("rozHora"));
        entra(f, QStringLiteral("txtRg"), kCaminhaoLeasing.cpf, QStringLiteral("rozHora"));
        entra(f, QStringLiteral("txtPlaca"), kCaminhaoLeasing.placa, QStringLiteral("rozHora"));
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(texto(f, QStringLiteral("txtTpCntr")), QStringLiteral("20DC"));
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADRECEB P JOIN ARMADOR A ON A.ARM_ID = P.ARM_ID "
                                       "WHERE P.PRECAD_CONTAINER = ? AND P.PRECAD_PLACA = ? AND A.ARM_CODE = 'LOC' AND P.PRECAD_BL = ?"),
                        {kUnidadeOffHireDemo, kCaminhaoLeasing.placa, kAutorizacaoOffHireDemo}),
                  1);
    }
    // The demo's sound unit on the express shipment release against `booking`, driven by the express
    // truck (no release pre-registration of its own), up to Gravar.
    void embarcaNoExpress(const QString& booking, const QString& lacre)
    {
        auto* f = qobject_cast<frmLibVzEmbExpress*>(abreMenu("mnuLibEmbExpress", "frmLibVzEmbExpress"));
        ASSERT_TRUE(f);
        prompts.limpa();
        entra(f, QStringLiteral("txtCntr"), kUnidadeDisponivelDemo, QStringLiteral("rozDTPSaida"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container no Status ( Disponivel ) !")});
        prompts.limpa();
        entra(f, QStringLiteral("txtNBooking"), booking, QStringLiteral("txtCodTransp"));
        EXPECT_EQ(texto(f, QStringLiteral("txtCodNav")), QStringLiteral("AZMAR"));
        EXPECT_EQ(texto(f, QStringLiteral("txtCodArm")), QStringLiteral("LAZ"));
        entra(f, QStringLiteral("txtPlaca"), kCaminhaoExpress.placa, QStringLiteral("txtNBooking"));
        entra(f, QStringLiteral("txtCodTransp"), QStringLiteral("TRD"), QStringLiteral("txtRg"));
        entra(f, QStringLiteral("txtRg"), kCaminhaoExpress.cpf, QStringLiteral("txtMotorista"));
        EXPECT_EQ(texto(f, QStringLiteral("txtMotorista")), kCaminhaoExpress.motorista);
        entra(f, QStringLiteral("txtTerminal"), QStringLiteral("TDEMO"), QStringLiteral("cboTerminal"));
        entra(f, QStringLiteral("txtLacreTerm"), lacre, QStringLiteral("txtLacreMaqui"));
        EXPECT_EQ(prompts.textos(), QStringList());
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList());
    }
    QStringList demoUnits()
    {
        QStringList r;
        db::Leitor l = db().le(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F' ORDER BY CRUN_NUMERO"));
        while (l.proxima())
            r << l.texto(QStringLiteral("CRUN_NUMERO")).trimmed();
        return r;
    }

    Sessao sessaoAntes;
    QPointer<QWidget> tela;
    std::unique_ptr<frmPrincipal> principal_;
};

// The demo's units came in through the discharge gate-in: the inquiry shows each one, and the gate-in
// correction opens and saves each one without a refusal.
TEST_P(PercursoDemo, EveryDemoUnitIsFoundByTheInquiryAndCorrectedAtTheGateIn)
{
    const QStringList unidades = demoUnits();
    ASSERT_EQ(unidades.size(), 8);
    EXPECT_TRUE(unidades.contains(kUnidadeEmbarqueDemo));
    EXPECT_TRUE(unidades.contains(kUnidadeExportacaoDemo));
    EXPECT_TRUE(unidades.contains(comDigito(QStringLiteral("LOCU300001"))));
    EXPECT_TRUE(unidades.contains(comDigito(QStringLiteral("HPLU500001"))));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CARG_ID IS NULL OR NAV_ID_IN IS NULL OR PORT_ID_IN IS NULL "
                                   "OR TERM_ID_IN IS NULL OR TRANSP_ID_IN IS NULL OR CRUN_INTER_IN IS NULL")),
              0);

    auto* consulta = qobject_cast<frmConsCntr*>(abreMenu("mnuConsCntr", "frmConsCntr"));
    ASSERT_TRUE(consulta);
    for (const QString& n : unidades) {
        SCOPED_TRACE(n.toStdString());
        prompts.limpa();
        digita(consulta, QStringLiteral("txtCntr"), n);
        foca(consulta, QStringLiteral("cmdLimpar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(consulta->visitaMostrada(),
                  db().scalar(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F'"), {n}).toLongLong());
        EXPECT_EQ(consulta->rotulo(QStringLiteral("lblNavio"))->text(), QStringLiteral("AZUL MARINER"));
    }

    auto* lista = qobject_cast<manutencao::frmManut*>(abreMenu("mnuManut", "frmManut"));
    ASSERT_TRUE(lista);
    for (const QString& n : unidades) {
        SCOPED_TRACE(n.toStdString());
        prompts.limpa();
        digita(lista, QStringLiteral("txtDado"), n);
        clica(lista, QStringLiteral("cmdConsultar"));
        ASSERT_EQ(lista->modelo()->rowCount(), 1);
        duploClique(acha<QTableView>(lista, QStringLiteral("msfTrack")), 0, 5);
        processa();
        auto* correcao = qobject_cast<manutencao::frmManutEntrada*>(principal()->formularioAberto(QStringLiteral("frmManutEntrada")));
        ASSERT_TRUE(correcao);
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(texto(correcao, QStringLiteral("txtCodTransp")), QStringLiteral("TRD"));
        clica(correcao, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        processa();
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK WHERE LOGS_ROTINA = 'Manut.Entrada - Talvik'")), unidades.size());
}

// A new unit of the demo line comes off the demo ship on the discharge gate-in, driven by the demo truck.
TEST_P(PercursoDemo, ANewUnitComesInFromTheDemoShip)
{
    auto* f = qobject_cast<frmRecDescVazios*>(abreMenu("mnuDescVz", "frmRecDescVazios"));
    ASSERT_TRUE(f);
    const QString numero = comDigito(QStringLiteral("LAZU100050"));
    entra(f, QStringLiteral("txtCntr"), numero, QStringLiteral("txtTpCntr"));
    entra(f, QStringLiteral("txtTpCntr"), QStringLiteral("20DC"), QStringLiteral("txtCodArm"));
    entra(f, QStringLiteral("txtCodArm"), QStringLiteral("LAZ"), QStringLiteral("txtTara"));
    digita(f, QStringLiteral("txtTara"), QStringLiteral("2200"));
    digita(f, QStringLiteral("txtMGW"), QStringLiteral("30480"));
    entra(f, QStringLiteral("txtCodNav"), QStringLiteral("AZMAR"), QStringLiteral("txtViagem"));
    digita(f, QStringLiteral("txtViagem"), QStringLiteral("001S"));
    entra(f, QStringLiteral("txtPortoOrig"), QStringLiteral("BRSSZ"), QStringLiteral("rozDTManuf"));
    acha<QLineEdit>(f, QStringLiteral("rozDTManuf"))->setText(QStringLiteral("05/2019"));
    entra(f, QStringLiteral("txtTerminal"), QStringLiteral("TDEMO"), QStringLiteral("txtDoc"));
    entra(f, QStringLiteral("txtCodTransp"), QStringLiteral("TRD"), QStringLiteral("txtPlaca"));
    entra(f, QStringLiteral("txtPlaca"), kPlacaDemo, QStringLiteral("txtRg"));
    entra(f, QStringLiteral("txtRg"), kCpfDemo, QStringLiteral("txtMotorista"));
    EXPECT_EQ(texto(f, QStringLiteral("txtDepot")), QStringLiteral("SSZ01"));
    EXPECT_EQ(texto(f, QStringLiteral("txtMotorista")), kMotoristaDemo);
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F' AND ACTVY_ID_IN = 1 "
                                   "AND CARG_ID = 1 AND NAV_ID_IN IS NOT NULL AND TERM_ID_IN IS NOT NULL"),
                    {numero}),
              1);
}

// A release pre-registration of the demo booking: the booking brings its line and cargo; the cargo
// type is chosen from the list (the demo's one active type) and the row is saved with it.
TEST_P(PercursoDemo, AReleasePreRegistrationOfTheDemoBookingIsSavedWithItsCargoFromTheList)
{
    frmZIRPreCadastro* f = novoPreCadastroLiberacao();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtNumBkg"), kBookingDemo, QStringLiteral("rozHora"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // The booking's ship, line, ports and client show whole.
    EXPECT_EQ(cortados(f), QStringList());
    EXPECT_EQ(texto(f, QStringLiteral("txtCarga")), QStringLiteral("AL"));
    // The clerk clears the cargo and picks it again from the list.
    entra(f, QStringLiteral("txtCarga"), QString(), QStringLiteral("rozHora"));
    auto* cargas = acha<QComboBox>(f, QStringLiteral("cboCarga"));
    cargas->setEditText(QString());
    QMetaObject::invokeMethod(cargas, "abrindoLista");
    // The line's cargo types: ALIMENTOS and the pre-registrations' OUTROS.
    ASSERT_EQ(cargas->count(), 2);
    const int alimentos = cargas->findText(QStringLiteral("ALIMENTOS"));
    ASSERT_GE(alimentos, 0);
    EXPECT_GE(cargas->findText(QStringLiteral("OUTROS")), 0);
    cargas->setCurrentIndex(alimentos);
    emit cargas->activated(alimentos);
    EXPECT_EQ(texto(f, QStringLiteral("txtCarga")), QStringLiteral("AL"));

    entra(f, QStringLiteral("txtTpCntr"), QStringLiteral("20DC"), QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtCodTransp"), QStringLiteral("TRD"), QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtRg"), kCpfDemo, QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtPlaca"), kPlacaDemo, QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtPayLoad"), QStringLiteral("28000"), QStringLiteral("rozHora"));
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    db::Leitor p = db().le(QStringLiteral("SELECT P.CARG_ID, P.PRECAD_PLACA, B.BKG_NUMERO FROM PRECADASTRO P JOIN BOOKING B ON B.BKG_ID = P.BKG_ID"));
    ASSERT_TRUE(p.proxima());
    EXPECT_EQ(p.inteiro(QStringLiteral("CARG_ID")), 1);
    EXPECT_EQ(p.texto(QStringLiteral("PRECAD_PLACA")), kPlacaDemo);
    EXPECT_EQ(p.texto(QStringLiteral("BKG_NUMERO")), kBookingDemo);
}

// The demo's sound unit leaves on the express shipment release against the demo's shipment booking,
// driven by the express truck (no release pre-registration of its own): the booking line's balance goes
// down by one.
TEST_P(PercursoDemo, TheSoundDemoUnitIsShippedOnTheExpressReleaseAgainstTheDemoBooking)
{
    ASSERT_EQ(kUnidadeDisponivelDemo, comDigito(QStringLiteral("LAZU100002")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F' AND CRUN_STATUS = 'OK' "
                                   "AND CRUN_DATAOK IS NOT NULL"),
                    {kUnidadeDisponivelDemo}),
              1);
    const auto saldo = [&] {
        return db().scalar(QStringLiteral("SELECT L.BKGCNTR_QTDSALDO FROM BKGCNTR L JOIN BOOKING B ON B.BKG_ID = L.BKG_ID WHERE B.BKG_NUMERO = ?"),
                           {kBookingEmbarqueDemo})
            .toInt();
    };
    const int antes = saldo();
    ASSERT_GT(antes, 0);
    sessao().ModoImpressao = QStringLiteral("U");
    CapturaImpressao captura(QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser"));

    embarcaNoExpress(kBookingEmbarqueDemo, QStringLiteral("LAZ1001"));
    EXPECT_EQ(saldo(), antes - 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN R JOIN BOOKING B ON B.BKG_ID = R.BKG_ID WHERE R.CRUN_NUMERO = ? "
                                   "AND R.CRUN_COMPLETED = 'T' AND R.ACTVY_ID_OUT = 12 AND B.BKG_NUMERO = ?"),
                    {kUnidadeDisponivelDemo, kBookingEmbarqueDemo}),
              1);
    EXPECT_EQ(captura.trabalhos.size(), 1);
}

// A new shipment booking of the demo line made on the booking screen: its header, a type line related
// in the type window (the focus coming back to the booking form when the window closes keeps the line),
// saved with Gravar; the demo's sound unit then leaves on the express release against it.
TEST_P(PercursoDemo, ANewBookingWithATypeLineIsSavedAndAUnitIsShippedAgainstIt)
{
    const QString numero = QStringLiteral("LAZNOVO01");
    auto* b = abreMenu("mnuBooking", "frmZIRBooking");
    ASSERT_TRUE(b);
    entra(b, QStringLiteral("txtNBooking"), numero, QStringLiteral("cboStatus"));
    EXPECT_EQ(prompts.textos(), QStringList());
    auto* tipo = acha<QComboBox>(b, QStringLiteral("cboTipo"));
    tipo->setCurrentIndex(tipo->findText(QStringLiteral("Embarque Vazio")));
    const QList<QPair<const char*, const char*>> cabecalho{{"txtCodArm", "LAZ"},      {"txtCodCliente", "EXPD"}, {"txtCodNav", "AZMAR"},
                                                           {"txtViagem", "002N"},     {"txtPortoDesc", "BRRIO"}, {"txtPortoFinal", "BRRIO"},
                                                           {"txtTerminal", "TDEMO"}, {"txtCarga", "AL"}};
    for (const auto& [caixa, valor] : cabecalho)
        entra(b, QString::fromLatin1(caixa), QString::fromLatin1(valor), QStringLiteral("chkProprio"));
    auto* classe = acha<QComboBox>(b, QStringLiteral("cboTestado"));
    classe->setCurrentIndex(classe->findText(QStringLiteral("Normal")));
    EXPECT_EQ(prompts.textos(), QStringList());

    clica(b, QStringLiteral("cmdIncluir"));
    QPointer<QWidget> e = principal()->findChild<QWidget*>(QStringLiteral("frmBkgTpCntr"));
    ASSERT_TRUE(e);
    entra(e, QStringLiteral("txtTpCntr"), QStringLiteral("20DC"), QStringLiteral("txtQtdBkg"));
    entra(e, QStringLiteral("txtQtdBkg"), QStringLiteral("2"), QStringLiteral("txtQtdBkgSaido"));
    // Relacionar at the keyboard: Tab from the gone-out count through the locked depot boxes, then Space
    // on the button.
    digita(e, QStringLiteral("txtQtdBkgSaido"), QStringLiteral("0"));
    tecla(e, QStringLiteral("txtQtdBkgSaido"), Qt::Key_Tab);
    ASSERT_EQ(focado(), QStringLiteral("txtDepot"));
    tecla(e, QStringLiteral("txtDepot"), Qt::Key_Tab);
    ASSERT_EQ(focado(), QStringLiteral("cboDepot"));
    tecla(e, QStringLiteral("cboDepot"), Qt::Key_Tab);
    ASSERT_EQ(focado(), QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    tecla(e, QStringLiteral("cmdGravar"), Qt::Key_Space);
    processa();
    EXPECT_FALSE(e);
    auto* grade = acha<QTableWidget>(b, QStringLiteral("msfStatus"));
    ASSERT_EQ(grade->rowCount(), 2) << focado().toStdString();
    EXPECT_EQ(grade->item(0, 2)->text(), QStringLiteral("20DC"));
    EXPECT_EQ(grade->item(0, 4)->text(), QStringLiteral("2"));

    clica(b, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BOOKING B JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID JOIN TERMINAIS T ON T.TERM_ID = B.TERM_ID "
                                   "WHERE B.BKG_NUMERO = ? AND B.BKG_TIPO = 2 AND A.ARM_CODE = 'LAZ' AND T.TERM_CODE = 'TDEMO' AND B.VIAGEM = '002N'"),
                    {numero}),
              1);
    const auto linha = [&](const char* coluna) {
        return db().scalar(QStringLiteral("SELECT L.") + QString::fromLatin1(coluna) +
                               QStringLiteral(" FROM BKGCNTR L JOIN BOOKING B ON B.BKG_ID = L.BKG_ID JOIN CNTR_TYPE T ON T.TYPE_ID = L.TYPE_ID "
                                              "WHERE B.BKG_NUMERO = ? AND T.TYPE_CODE = '20DC'"),
                           {numero})
            .toInt();
    };
    EXPECT_EQ(linha("BKGCNTR_QTD"), 2);
    EXPECT_EQ(linha("BKGCNTR_QTDSALDO"), 2);
    fechaFormulario(b);
    processa();

    sessao().ModoImpressao = QStringLiteral("U");
    CapturaImpressao captura(QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser"));
    embarcaNoExpress(numero, QStringLiteral("LAZ1003"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN R JOIN BOOKING B ON B.BKG_ID = R.BKG_ID WHERE R.CRUN_NUMERO = ? "
                                   "AND R.CRUN_COMPLETED = 'T' AND R.ACTVY_ID_OUT = 12 AND B.BKG_NUMERO = ?"),
                    {kUnidadeDisponivelDemo, numero}),
              1);
    EXPECT_EQ(linha("BKGCNTR_QTDSAIDO"), 1);
    EXPECT_EQ(linha("BKGCNTR_QTDSALDO"), 1);
    EXPECT_EQ(captura.trabalhos.size(), 1);
}

// The import return as the demo's guide gives it, screen after screen: the receipt pre-registration of
// the return truck with the unit the importer brings back, its pre-gate survey with a damage line
// charged to the third party, the receipt pre-registration list's refresh that finds the authorisation
// needed, the authorisation queue that lists the unit and the authorisation given there, and then the
// import-return gate-in.
TEST_P(PercursoDemo, AnImportReturnIsSurveyedAuthorisedAndTakenIn)
{
    const QString numero = QStringLiteral("LAZU4000014");
    ASSERT_EQ(numero, comDigito(QStringLiteral("LAZU400001")));
    // 1. The receipt pre-registration.
    auto* l = qobject_cast<frmPreCadReceb*>(abreMenu("mnuPreRec1", "frmPreCadReceb"));
    ASSERT_TRUE(l);
    clica(l, QStringLiteral("cmdIncluir"));
    processa();
    auto* f = qobject_cast<frmZIRPreCadReceb*>(principal()->formularioAberto(QStringLiteral("frmZIRPreCadReceb")));
    ASSERT_TRUE(f);
    auto* tipo = acha<QComboBox>(f, QStringLiteral("cboTpCadastro"));
    foca(f, QStringLiteral("cboTpCadastro"));
    tipo->setCurrentIndex(0);
    emit tipo->activated(0);
    processa();
    entra(f, QStringLiteral("txtCntr"), numero, QStringLiteral("rozHora"));
    acha<QCheckBox>(f, QStringLiteral("chkOfHire"))->setChecked(false);
    entra(f, QStringLiteral("txtCodArm"), QStringLiteral("LAZ"), QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtCodNav"), QStringLiteral("AZMAR"), QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtCodCliente"), QStringLiteral("EXPD"), QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtPortoOrig"), QStringLiteral("BRSSZ"), QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtTpCntr"), QStringLiteral("20DC"), QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtDepot"), QStringLiteral("SSZ01"), QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtCodTransp"), QStringLiteral("TRD"), QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtRg"), kCaminhaoDevolucao.cpf, QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtPlaca"), kCaminhaoDevolucao.placa, QStringLiteral("rozHora"));
    EXPECT_EQ(prompts.textos(), QStringList());
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    const qint64 precad = db().scalar(QStringLiteral("SELECT PRECAD_ID FROM PRECADRECEB WHERE PRECAD_CONTAINER = ? AND PRECAD_COMPLETED = 'F'"),
                                      {numero})
                              .toLongLong();
    ASSERT_GT(precad, 0);
    if (QWidget* aberto = principal()->formularioAberto(QStringLiteral("frmZIRPreCadReceb")))
        fechaFormulario(aberto);
    processa();

    // 2. Its pre-gate survey: the header, then one damage line charged to the third party.
    auto* e = qobject_cast<frmEstimativasPre*>(abreMenu("mnuPreRec2", "frmEstimativasPre"));
    ASSERT_TRUE(e);
    prompts.limpa();
    digita(e, QStringLiteral("cboContainer"), numero);
    foca(e, QStringLiteral("txtReferencia"));
    processa();
    EXPECT_EQ(e->precadId(), precad) << prompts.textos().join(QLatin1Char('|')).toStdString();
    digita(e, QStringLiteral("txtMGW"), QStringLiteral("30.480"));
    digita(e, QStringLiteral("rozDTManuf"), QStringLiteral("052019"));
    digita(e, QStringLiteral("txtVistoriado"), QStringLiteral("OPERADOR"));
    foca(e, QStringLiteral("txtCodCarga"));
    processa();
    digita(e, QStringLiteral("txtCodCarga"), QStringLiteral("AL"));
    foca(e, QStringLiteral("txtReferencia"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    // The first save opened the line editor on a new line.
    QPointer<QWidget> item = principal()->findChild<QWidget*>(QStringLiteral("frmItemEstPre"));
    ASSERT_TRUE(item);
    entra(item, QStringLiteral("txtCodResp"), QStringLiteral("T"), QStringLiteral("txtCodLocal"));
    entra(item, QStringLiteral("txtCodLocal"), QStringLiteral("DB1N"), QStringLiteral("txtCodAvaria"));
    entra(item, QStringLiteral("txtCodAvaria"), QStringLiteral("DT"), QStringLiteral("txtCodServico"));
    entra(item, QStringLiteral("txtCodServico"), QStringLiteral("PAASN"), QStringLiteral("txtComprimento"));
    digita(item, QStringLiteral("txtComprimento"), QStringLiteral("40"));
    digita(item, QStringLiteral("txtLargura"), QStringLiteral("30"));
    digita(item, QStringLiteral("txtQuantidade"), QStringLiteral("1"));
    foca(item, QStringLiteral("txtObservacao"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(item, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ITENS_ESTIMATIVA WHERE PRECAD_ID = ? AND ITES_RESPONSAVEL = 'T'"), {precad}), 1);
    if (item)
        clica(item, QStringLiteral("cmdFechar"));
    processa();
    prompts.limpa();
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    const auto autor = [&] { return db().scalar(QStringLiteral("SELECT PRECAD_AUTOR FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precad}); };
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PRE_STATUS FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precad}).toString(), QStringLiteral("AR"));
    EXPECT_TRUE(autor().isNull());
    fechaFormulario(e);
    processa();

    // 3. The receipt pre-registration list, refreshed, finds that the third party's line needs an
    // authorisation.
    prompts.limpa();
    l = qobject_cast<frmPreCadReceb*>(abreMenu("mnuPreRec1", "frmPreCadReceb"));
    ASSERT_TRUE(l);
    clica(l, QStringLiteral("cmdAtualiza"));
    processa();
    EXPECT_EQ(autor().toString(), QStringLiteral("F")) << prompts.textos().join(QLatin1Char('|')).toStdString();

    // 4. The authorisation queue lists the unit; "Autorizar" names the importer as the payer.
    auto* fila = qobject_cast<frmAutPrecadRec*>(abreMenu("mnuAutDevImp", "frmAutPrecadRec"));
    ASSERT_TRUE(fila);
    clica(fila, QStringLiteral("cmdAtualiza"));
    processa();
    int linha = -1;
    for (int i = 0; i < fila->grade()->rowCount(); ++i)
        if (QTableWidgetItem* it = fila->grade()->item(i, 0); it && it->text().toLongLong() == precad)
            linha = i;
    ASSERT_GE(linha, 0) << "a fila de autorização não lista a devolução";
    fila->grade()->setCurrentCell(linha, 0);
    clica(fila, QStringLiteral("cmdAlterar"));
    processa();
    QPointer<frmZIRPreCadRecebAut> aut = principal()->findChild<frmZIRPreCadRecebAut*>();
    ASSERT_TRUE(aut);
    acha<QTabWidget>(aut, QStringLiteral("SSTab1"))->setCurrentIndex(2);
    clica(aut, QStringLiteral("optImp"));
    // The importer's address for the authorisation term.
    digita(aut, QStringLiteral("txteMailTermo"), QStringLiteral("termo@exportadorademo.com.br"));
    const QDateTime agora = db().agoraServidor();
    digita(aut, QStringLiteral("rozAuto"), agora.toString(QStringLiteral("ddMMyyyy")));
    digita(aut, QStringLiteral("rozHora"), agora.toString(QStringLiteral("HHmm")));
    digita(aut, QStringLiteral("rozDtPgto"), agora.toString(QStringLiteral("ddMMyyyy")));
    digita(aut, QStringLiteral("txtVlr"), QStringLiteral("92,50"));
    clica(aut, QStringLiteral("chkAutor"));
    prompts.limpa();
    prompts.responde({true});
    clica(aut, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Confirma a Autorização do Container Nº ") + numero + QStringLiteral(" ? ")});
    EXPECT_EQ(autor().toString(), QStringLiteral("L"));

    // 5. The import-return gate-in takes the unit in on its pre-registration.
    sessao().ModoImpressao = QStringLiteral("U");
    CapturaImpressao captura(QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser"));
    auto* g = abreMenu("mnuDvVzImp", "frmRecDescImpNew");
    ASSERT_TRUE(g);
    prompts.limpa();
    entra(g, QStringLiteral("txtCntr"), numero, QStringLiteral("txtTpCntr"));
    EXPECT_EQ(texto(g, QStringLiteral("txtPlaca")), kCaminhaoDevolucao.placa);
    EXPECT_EQ(texto(g, QStringLiteral("txtCodCliente")), QStringLiteral("EXPD"));
    for (QWidget* avulsa : principal()->findChildren<QWidget*>(QStringLiteral("frmMostraInstru")))
        fechaFormulario(avulsa);
    mostra(principal());
    processa();
    clica(g, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F' AND ACTVY_ID_IN = 3 "
                                   "AND PRECAD_ID_IN = ?"),
                    {numero, precad}),
              1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADRECEB WHERE PRECAD_ID = ? AND PRECAD_COMPLETED = 'T'"), {precad}), 1);
}

// The export road as the demo's guide gives it: a release pre-registration of the export truck against
// the demo's export booking (F2, with the MGW it asks for), then the external export release of the unit
// kept for it, driven by that truck, with an export seal of the demo's box.
TEST_P(PercursoDemo, AUnitLeavesOnTheExportReleaseWithItsTrucksPreRegistration)
{
    frmZIRPreCadastro* f = novoPreCadastroLiberacao();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtNumBkg"), kBookingDemo, QStringLiteral("rozHora"));
    EXPECT_EQ(prompts.textos(), QStringList());
    entra(f, QStringLiteral("txtTpCntr"), QStringLiteral("20DC"), QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtCodTransp"), QStringLiteral("TRD"), QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtRg"), kCaminhaoExportacao.cpf, QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtPlaca"), kCaminhaoExportacao.placa, QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtPayLoad"), QStringLiteral("28000"), QStringLiteral("rozHora"));
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());

    sessao().ModoImpressao = QStringLiteral("U");
    CapturaImpressao captura(QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser"));
    auto* r = qobject_cast<frmLibVzExp*>(abreMenu("mnuLibExp", "frmLibVzExp"));
    ASSERT_TRUE(r);
    prompts.limpa();
    entra(r, QStringLiteral("txtCntr"), kUnidadeExportacaoDemo, QStringLiteral("txtPlaca"));
    EXPECT_EQ(prompts.textos(), QStringList());
    prompts.limpa();
    entra(r, QStringLiteral("txtPlaca"), kCaminhaoExportacao.placa, QStringLiteral("txtCodTransp"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(r, QStringLiteral("txtNBooking")), kBookingDemo);
    EXPECT_EQ(texto(r, QStringLiteral("txtRg")), kCaminhaoExportacao.cpf);
    entra(r, QStringLiteral("msktLacreExp"), QStringLiteral("LAZ1003"), QStringLiteral("txtLacreTerm"));
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(r, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN R JOIN BOOKING B ON B.BKG_ID = R.BKG_ID WHERE R.CRUN_NUMERO = ? "
                                   "AND R.CRUN_COMPLETED = 'T' AND R.ACTVY_ID_OUT = 11 AND R.PLACA_OUT = ? AND B.BKG_NUMERO = ?"),
                    {kUnidadeExportacaoDemo, kCaminhaoExportacao.placa, kBookingDemo}),
              1);
    EXPECT_EQ(captura.trabalhos.size(), 1);
}

// The shipment road as the demo's guide gives it: a release pre-registration of the shipment truck
// against the demo's shipment booking (F2), then the shipment release of the unit kept for it, driven by
// that truck: the truck's pre-registration brings carrier, driver and booking; the release uses it up.
TEST_P(PercursoDemo, AUnitLeavesOnTheShipmentReleaseWithItsTrucksPreRegistration)
{
    frmZIRPreCadastro* f = novoPreCadastroLiberacao();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtNumBkg"), kBookingEmbarqueDemo, QStringLiteral("rozHora"));
    EXPECT_EQ(prompts.textos(), QStringList());
    entra(f, QStringLiteral("txtTpCntr"), QStringLiteral("20DC"), QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtCodTransp"), QStringLiteral("TRD"), QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtRg"), kCaminhaoEmbarque.cpf, QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtPlaca"), kCaminhaoEmbarque.placa, QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtPayLoad"), QStringLiteral("28000"), QStringLiteral("rozHora"));
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO P JOIN BOOKING B ON B.BKG_ID = P.BKG_ID "
                                   "WHERE P.PRECAD_PLACA = ? AND B.BKG_NUMERO = ? AND P.PRECAD_COMPLETED = 'F'"),
                    {kCaminhaoEmbarque.placa, kBookingEmbarqueDemo}),
              1);

    sessao().ModoImpressao = QStringLiteral("U");
    CapturaImpressao captura(QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser"));
    auto* r = qobject_cast<frmLibVzEmb*>(abreMenu("mnuLibEmbVaz", "frmLibVzEmb"));
    ASSERT_TRUE(r);
    prompts.limpa();
    entra(r, QStringLiteral("txtCntr"), kUnidadeEmbarqueDemo, QStringLiteral("rozDTPSaida"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container no Status ( Disponivel ) !")});
    prompts.limpa();
    entra(r, QStringLiteral("txtPlaca"), kCaminhaoEmbarque.placa, QStringLiteral("txtLacreTerm"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(r, QStringLiteral("txtNBooking")), kBookingEmbarqueDemo);
    EXPECT_EQ(texto(r, QStringLiteral("txtCodTransp")), QStringLiteral("TRD"));
    // The driver's CPF is the one of the ship's schedule for the truck (none on the demo): typed.
    entra(r, QStringLiteral("txtRg"), kCaminhaoEmbarque.cpf, QStringLiteral("txtMotorista"));
    EXPECT_EQ(texto(r, QStringLiteral("txtMotorista")), kCaminhaoEmbarque.motorista);
    if (texto(r, QStringLiteral("txtTerminal")).isEmpty())
        entra(r, QStringLiteral("txtTerminal"), QStringLiteral("TDEMO"), QStringLiteral("cboTerminal"));
    entra(r, QStringLiteral("txtLacreTerm"), QStringLiteral("LAZ1002"), QStringLiteral("txtLacreMaqui"));
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(r, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN R JOIN BOOKING B ON B.BKG_ID = R.BKG_ID WHERE R.CRUN_NUMERO = ? "
                                   "AND R.CRUN_COMPLETED = 'T' AND R.PLACA_OUT = ? AND B.BKG_NUMERO = ?"),
                    {kUnidadeEmbarqueDemo, kCaminhaoEmbarque.placa, kBookingEmbarqueDemo}),
              1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO WHERE PRECAD_PLACA = ? AND PRECAD_COMPLETED = 'T'"),
                    {kCaminhaoEmbarque.placa}),
              1);
    EXPECT_EQ(captura.trabalhos.size(), 1);
}

// The road of a damaged demo unit, as the demo's guide walks it: a surveyor writes its estimate (the
// header saved, then a repair line and a washing line through the line editor with the demo codes,
// priced from the line's tariff: a 40 x 30 cm dent of a side panel falls in the 3600 cm2 step, 1,5 h
// at the line's 25,00 an hour and 55,00 of material), sends it, and the line's approval is recorded on
// the same screen; the unit then enters and leaves the workshop OFD, and the washer OFD washes it.
TEST_P(PercursoDemo, ADemoUnitIsSurveyedApprovedRepairedAndWashedThroughTheScreens)
{
    const QString numero = comDigito(QStringLiteral("LAZU100001"));
    const qint64 crun = db().scalar(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F'"), {numero}).toLongLong();
    auto* f = qobject_cast<frmEstimativas*>(abreMenu("mnuEstima", "frmEstimativas"));
    ASSERT_TRUE(f);
    digita(f, QStringLiteral("cboContainer"), numero);
    foca(f, QStringLiteral("txtCSC"));
    processa();
    ASSERT_EQ(f->cboContainer->count(), 1);
    EXPECT_EQ(f->txtHH->text(), QStringLiteral("25,00"));
    EXPECT_EQ(prompts.textos(), QStringList());

    digita(f, QStringLiteral("txtMGW"), QStringLiteral("30.480"));
    digita(f, QStringLiteral("rozDTManuf"), QStringLiteral("052019"));
    // The ordinary demo user is in a surveyor profile.
    digita(f, QStringLiteral("txtVistoriado"), QStringLiteral("OPERADOR"));
    foca(f, QStringLiteral("txtCodCarga"));
    processa();
    digita(f, QStringLiteral("txtCodCarga"), QStringLiteral("AL"));
    foca(f, QStringLiteral("txtCSC"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    prompts.responde({false});   // "Confirma envio da estimativa ? "
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Confirma envio da estimativa ? ")});
    const qint64 esmt = db().scalar(QStringLiteral("SELECT ESMT_ID FROM ESTIMATIVAS WHERE CRUN_ID = ? AND ESMT_REVISAO = 0"), {crun}).toLongLong();
    ASSERT_GT(esmt, 0);
    // The line's fourth estimate code: the first three went to the surveys of the demo's sound units.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ESMT_CODIGO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmt}).toString(), QStringLiteral("LAZ00004"));

    // The first save opened the line editor on a new line.
    auto* e = qobject_cast<frmItemEst*>(principal()->formularioAberto(QStringLiteral("frmItemEst")));
    ASSERT_TRUE(e);
    prompts.limpa();
    entra(e, QStringLiteral("txtCodResp"), QStringLiteral("O"), QStringLiteral("txtCodLocal"));
    // The location list offers the demo's locations of every part of the unit the surveyor names;
    // a location chosen from it writes its code.
    auto* locais = acha<QComboBox>(e, QStringLiteral("cboLocal"));
    for (const QString& parte : {QStringLiteral("LADO"), QStringLiteral("PORTA"), QStringLiteral("FRENTE"), QStringLiteral("TETO"),
                                 QStringLiteral("PISO")}) {
        locais->setEditText(parte.toLower());
        QMetaObject::invokeMethod(locais, "abrindoLista");
        ASSERT_GT(locais->count(), 0) << parte.toStdString();
        for (int i = 0; i < locais->count(); ++i)
            EXPECT_TRUE(locais->itemText(i).contains(parte)) << parte.toStdString() << " " << locais->itemText(i).toStdString();
    }
    locais->setCurrentIndex(0);
    emit locais->activated(0);
    EXPECT_EQ(texto(e, QStringLiteral("txtCodLocal")), QStringLiteral("BX1N"));
    // A door location, priced by the tariff as the sides are.
    entra(e, QStringLiteral("txtCodLocal"), QStringLiteral("DB1N"), QStringLiteral("txtCodAvaria"));
    entra(e, QStringLiteral("txtCodAvaria"), QStringLiteral("DT"), QStringLiteral("txtCodServico"));
    entra(e, QStringLiteral("txtCodServico"), QStringLiteral("PAASN"), QStringLiteral("txtComprimento"));
    EXPECT_EQ(e->cboServico->currentText(), QStringLiteral("DESEMPENAR PAINEL LATERAL"));
    EXPECT_EQ(e->lblTpCalc->text(), QStringLiteral("MEDIDA QUADRADA"));
    digita(e, QStringLiteral("txtComprimento"), QStringLiteral("40"));
    digita(e, QStringLiteral("txtLargura"), QStringLiteral("30"));
    digita(e, QStringLiteral("txtQuantidade"), QStringLiteral("1"));
    foca(e, QStringLiteral("txtObservacao"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(e->lblQtdHoras->text(), QStringLiteral("1,50"));
    EXPECT_EQ(e->lblTotal->text(), QStringLiteral("92,50"));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());

    // The editor stays open with the saved line's values (its number still shown); the surveyor types
    // the next line over them: the unit's washing, priced from the line's tariff, with the visit's
    // washing row at the depot's price, which the washing register then finds. It is stored as a new
    // line, numbered after the first.
    EXPECT_EQ(e->lblItem->text(), QStringLiteral("0001"));
    entra(e, QStringLiteral("txtCodResp"), QStringLiteral("O"), QStringLiteral("txtCodLocal"));
    entra(e, QStringLiteral("txtCodLocal"), QStringLiteral("EXXX"), QStringLiteral("txtCodAvaria"));
    entra(e, QStringLiteral("txtCodAvaria"), QStringLiteral("DY"), QStringLiteral("txtCodServico"));
    entra(e, QStringLiteral("txtCodServico"), QStringLiteral("LAV20"), QStringLiteral("txtComprimento"));
    EXPECT_EQ(e->cboServico->currentText(), QStringLiteral("WASHING 20 UNIT"));
    digita(e, QStringLiteral("txtQuantidade"), QStringLiteral("1"));
    foca(e, QStringLiteral("txtObservacao"));
    processa();
    EXPECT_EQ(e->lblTotal->text(), QStringLiteral("60,00"));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT LAV_ID FROM CNTR_LAVAG WHERE CRUN_ID = ?"), {crun}).toInt(), 3);
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT LAV_VALOR FROM CNTR_LAVAG WHERE CRUN_ID = ?"), {crun}).toDouble(), 60);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA I JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID "
                                         "WHERE I.ESMT_ID = ? AND S.SERV_TIPO = 'L'"),
                          {esmt})
                  .toInt(),
              1);

    db::Leitor l = db().le(QStringLiteral("SELECT I.ITES_VLR_TOT_GERAL, I.ITES_VLR_TOT_MAT_CB, I.ITES_QTD_HORAS, R.REPARM_CODE, S.SERV_CODE "
                                          "FROM ITENS_ESTIMATIVA I JOIN REPARO_ARMADOR R ON R.REPARM_ID = I.REPARM_ID "
                                          "JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID WHERE I.ESMT_ID = ? ORDER BY I.ITES_ITEM"),
                           {esmt});
    ASSERT_TRUE(l.proxima());
    EXPECT_GT(l.numero(QStringLiteral("ITES_VLR_TOT_GERAL")), 0);
    EXPECT_DOUBLE_EQ(l.numero(QStringLiteral("ITES_VLR_TOT_GERAL")), 92.5);
    EXPECT_DOUBLE_EQ(l.numero(QStringLiteral("ITES_VLR_TOT_MAT_CB")), 55);
    EXPECT_DOUBLE_EQ(l.numero(QStringLiteral("ITES_QTD_HORAS")), 1.5);
    EXPECT_EQ(l.texto(QStringLiteral("SERV_CODE")).trimmed(), QStringLiteral("PAASN"));
    ASSERT_TRUE(l.proxima());
    EXPECT_EQ(l.texto(QStringLiteral("SERV_CODE")).trimmed(), QStringLiteral("LAV20"));
    EXPECT_DOUBLE_EQ(l.numero(QStringLiteral("ITES_VLR_TOT_GERAL")), 60);
    EXPECT_FALSE(l.proxima());

    // The estimate saved again with its line, not sent.
    if (QWidget* editor = principal()->formularioAberto(QStringLiteral("frmItemEst")))
        clica(editor, QStringLiteral("cmdFechar"));
    processa();
    prompts.limpa();
    prompts.responde({false, false});
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    for (const QString& t : prompts.textos())
        EXPECT_TRUE(t == QStringLiteral("Confirma envio da estimativa ? ") || t == QStringLiteral("Enviar o EDI da estimativa ? ")) << t.toStdString();
    EXPECT_FALSE(f->booGravar);
    EXPECT_EQ(f->rscmdReparos->rowCount(), 2);

    // The lines grid shows every column whole, values and hours included, within the screen.
    auto* grade = acha<QTableView>(f, QStringLiteral("DataGrid1"));
    int larguras = 0;
    for (int c = 0; c < grade->model()->columnCount(); ++c) {
        if (grade->isColumnHidden(c))
            continue;
        EXPECT_GE(grade->columnWidth(c), static_cast<QAbstractItemView*>(grade)->sizeHintForColumn(c)) << c;
        EXPECT_GE(grade->columnWidth(c), grade->horizontalHeader()->sectionSizeHint(c)) << c;
        larguras += grade->columnWidth(c);
    }
    EXPECT_LE(larguras, grade->viewport()->width());

    // Sent, the estimate waits for the line's authorisation.
    prompts.limpa();
    prompts.responde({true, false});
    f->booGravar = true;
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE ESMT_ID = ? AND ESMT_ULT_REV = 1"), {esmt}), 1)
        << prompts.textos().join(QLatin1Char('|')).toStdString();
    auto statusDaVisita = [&] { return db().scalar(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(); };
    EXPECT_EQ(statusDaVisita(), QStringLiteral("AR"));

    // The line's approval on the same screen, tab "Autorização": the day in "Dt. Aprov.", then
    // "Aprovação".
    const QDate hoje = db().hojeServidor();
    prompts.limpa();
    acha<QTabWidget>(f, QStringLiteral("SSTab2"))->setCurrentIndex(2);
    entra(f, QStringLiteral("rozDtAprovacao_0"), hoje.toString(QStringLiteral("ddMMyyyy")), QStringLiteral("txtAprovPor_0"));
    digita(f, QStringLiteral("txtAprovPor_0"), QStringLiteral("LINHA AZUL"));
    EXPECT_EQ(prompts.textos(), QStringList());
    ASSERT_TRUE(f->cmdAprovado->isEnabled());
    prompts.responde({true});
    clica(f, QStringLiteral("cmdAprovado"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Confirma aprovação da estimativa ? ")});
    {
        db::Leitor a = db().le(QStringLiteral("SELECT E.ESMT_STATUS, E.ESMT_DT_APROVADO, E.ESMT_APROV_POR, R.CRUN_AUTREP_EST, R.CRUN_STATUS "
                                              "FROM ESTIMATIVAS E JOIN CNTR_RUN R ON R.CRUN_ID = E.CRUN_ID WHERE E.ESMT_ID = ?"),
                               {esmt});
        ASSERT_TRUE(a.proxima());
        EXPECT_EQ(a.texto(QStringLiteral("ESMT_STATUS")).trimmed(), QStringLiteral("G"));
        EXPECT_EQ(a.dataHora(QStringLiteral("ESMT_DT_APROVADO")).date(), hoje);
        EXPECT_EQ(a.texto(QStringLiteral("ESMT_APROV_POR")), QStringLiteral("LINHA AZUL"));
        EXPECT_EQ(a.dataHora(QStringLiteral("CRUN_AUTREP_EST")).date(), hoje);
        EXPECT_EQ(a.texto(QStringLiteral("CRUN_STATUS")), QStringLiteral("AE"));
    }
    EXPECT_FALSE(f->cmdAprovado->isEnabled());

    // The workshop takes the unit in after the minute of the approval and lets it out after the
    // minute of its entry, neither later than now: the approval was given two minutes before the
    // unit reached the workshop.
    const QDateTime agora = [&] {
        const QDateTime a = db().agoraServidor();
        return QDateTime(a.date(), QTime(a.time().hour(), a.time().minute()));
    }();
    // In the first minute of a day no entry lies between the survey's day and now with an exit after it.
    if (agora.time() < QTime(0, 1))
        GTEST_SKIP() << "the server's clock is at the first minute of a day";
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_AUTREP_EST = ? WHERE CRUN_ID = ?"), {agora.addSecs(-120), crun});
    executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_APROVADO = ? WHERE ESMT_ID = ?"), {agora.addSecs(-120), esmt});
    const QDateTime entrada = agora.addSecs(-60), saida = agora;

    auto* oficina = abreMenu("mnuEntOfiEst", "frmEntSaiOfic");
    ASSERT_TRUE(oficina);
    // Entry, then exit, each a save of its own, the workshop OFD named with each.
    struct Passo {
        const char* nome;
        bool comSaida;
        QString status;
    };
    for (const Passo& p : {Passo{"entrada", false, QStringLiteral("RE")}, Passo{"saida", true, QStringLiteral("OK")}}) {
        SCOPED_TRACE(p.nome);
        prompts.limpa();
        entra(oficina, QStringLiteral("txtCntr"), numero, QStringLiteral("txtWorder"));
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(acha<QLabel>(oficina, QStringLiteral("lblStatus"))->text(),
                  p.comSaida ? QStringLiteral("Em Reparo de Estrutura") : QStringLiteral("Aguardando Ent. Rep. Estrutura"));
        entra(oficina, QStringLiteral("rozEntrada"), entrada.toString(QStringLiteral("ddMMyyyy")), QStringLiteral("rozEntHora"));
        entra(oficina, QStringLiteral("rozEntHora"), entrada.toString(QStringLiteral("HHmm")), QStringLiteral("rozSaida"));
        if (p.comSaida) {
            entra(oficina, QStringLiteral("rozSaida"), saida.toString(QStringLiteral("ddMMyyyy")), QStringLiteral("rozSaiHora"));
            entra(oficina, QStringLiteral("rozSaiHora"), saida.toString(QStringLiteral("HHmm")), QStringLiteral("txtCodOfic"));
        }
        entra(oficina, QStringLiteral("txtCodOfic"), QStringLiteral("OFD"), QStringLiteral("cboOfic"));
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(acha<QComboBox>(oficina, QStringLiteral("cboOfic"))->currentText(), QStringLiteral("OFICINA DE DEMONSTRACAO"));
        clica(oficina, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(statusDaVisita(), p.status);
        EXPECT_TRUE(texto(oficina, QStringLiteral("txtCntr")).isEmpty());
    }
    const qint64 ofd = db().scalar(QStringLiteral("SELECT OFIC_ID FROM OFICINAS WHERE OFIC_CODE = 'OFD'")).toLongLong();
    {
        db::Leitor v = db().le(QStringLiteral("SELECT CRUN_OFIC_EST_IN, CRUN_OFIC_EST_OUT, OFIC_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun});
        ASSERT_TRUE(v.proxima());
        EXPECT_EQ(v.dataHora(QStringLiteral("CRUN_OFIC_EST_IN")), entrada);
        EXPECT_EQ(v.dataHora(QStringLiteral("CRUN_OFIC_EST_OUT")), saida);
        EXPECT_EQ(v.inteiro(QStringLiteral("OFIC_ID")), ofd);
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK WHERE LOGS_ROTINA = 'Est.Oficina - Talvik'")), 2);
    fechaFormulario(oficina);
    processa();

    // The washer OFD washes the unit: the estimate's one washing line, found by the washing register,
    // is recorded washed, and the unit stays available.
    auto* lav = abreMenu("mnuLav", "frmLavadorUnit");
    ASSERT_TRUE(lav);
    prompts.limpa();
    entra(lav, QStringLiteral("txtCntr"), numero, QStringLiteral("txtCodOfic"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(acha<QLabel>(lav, QStringLiteral("lblDescricaoItem"))->text(), QStringLiteral("LAV20 - WASHING 20 UNIT"));
    entra(lav, QStringLiteral("txtCodOfic"), QStringLiteral("OFD"), QStringLiteral("rozDTPLavacao"));
    entra(lav, QStringLiteral("rozDTPLavacao"), agora.toString(QStringLiteral("ddMMyyyy")), QStringLiteral("rozHora"));
    entra(lav, QStringLiteral("rozHora"), agora.toString(QStringLiteral("HHmm")), QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(lav, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    {
        db::Leitor w = db().le(QStringLiteral("SELECT LAV_STATUS, LAV_DATA, OFIC_ID, LAV_ID, LAV_VALOR FROM CNTR_LAVAG WHERE CRUN_ID = ?"), {crun});
        ASSERT_TRUE(w.proxima());
        EXPECT_EQ(w.texto(QStringLiteral("LAV_STATUS")), QStringLiteral("S"));
        EXPECT_EQ(w.dataHora(QStringLiteral("LAV_DATA")), agora);
        EXPECT_EQ(w.inteiro(QStringLiteral("OFIC_ID")), ofd);
        EXPECT_EQ(w.inteiro(QStringLiteral("LAV_ID")), 3);
        EXPECT_DOUBLE_EQ(w.numero(QStringLiteral("LAV_VALOR")), 60);
        EXPECT_FALSE(w.proxima());
    }
    EXPECT_EQ(statusDaVisita(), QStringLiteral("OK"));
    // The workshop's passage stays as the workshop recorded it.
    EXPECT_EQ(db::Connection::dataHora(db().scalar(QStringLiteral("SELECT CRUN_OFIC_EST_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun})), entrada);
    EXPECT_TRUE(texto(lav, QStringLiteral("txtCntr")).isEmpty());
}

// The leasing road on the demo: a release pre-registration of the leasing truck against the lessor's
// on-hire reservation (its kind, lessor and cargo come from the reservation), then the lessor's unit
// leaves on the on-hire release against it, driven by that truck.
TEST_P(PercursoDemo, ALessorsUnitLeavesOnHireAgainstTheDemoReservation)
{
    frmZIRPreCadastro* f = novoPreCadastroLiberacao();
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtNumBkg"), kReservaOnHireDemo, QStringLiteral("rozHora"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(f, QStringLiteral("txtCarga")), QStringLiteral("OUT"));
    entra(f, QStringLiteral("txtTpCntr"), QStringLiteral("20DC"), QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtTerminal"), QStringLiteral("TDEMO"), QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtCodTransp"), QStringLiteral("TRD"), QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtRg"), kCaminhaoLeasing.cpf, QStringLiteral("rozHora"));
    entra(f, QStringLiteral("txtPlaca"), kCaminhaoLeasing.placa, QStringLiteral("rozHora"));
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO P JOIN ONHIRE O ON O.ONHIRE_ID = P.ONHIRE_ID "
                                   "WHERE P.PRECAD_TIPO = 'ONH' AND P.PRECAD_PLACA = ? AND O.ONHIRE_DOC = ?"),
                    {kCaminhaoLeasing.placa, kReservaOnHireDemo}),
              1);
    // The pre-registration is an hour old by the time the truck is at the gate.
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_DATA = ?"), {db().agoraServidor().addSecs(-3600)});

    const QString numero = comDigito(QStringLiteral("LOCU300001"));
    auto* r = qobject_cast<frmLibVzOnHire*>(abreMenu("mnuLibOnHire", "frmLibVzOnHire"));
    ASSERT_TRUE(r);
    prompts.limpa();
    entra(r, QStringLiteral("txtCntr"), numero, QStringLiteral("rozDTPSaida"));
    entra(r, QStringLiteral("txtPlaca"), kCaminhaoLeasing.placa, QStringLiteral("txtCodTransp"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(r, QStringLiteral("txtNContrato")), kReservaOnHireDemo);
    entra(r, QStringLiteral("txtCodTransp"), QStringLiteral("TRD"), QStringLiteral("txtRg"));
    entra(r, QStringLiteral("txtRg"), kCaminhaoLeasing.cpf, QStringLiteral("txtMotorista"));
    entra(r, QStringLiteral("txtTerminal"), QStringLiteral("TDEMO"), QStringLiteral("cboTerminal"));
    acha<QLineEdit>(r, QStringLiteral("txtLacreTerm"))->setText(QStringLiteral("LT-000001"));
    acha<QLineEdit>(r, QStringLiteral("txtNBooking"))->setText(QStringLiteral("BK-DEMO"));
    const QDateTime saida = db().agoraServidor().addSecs(-60);
    acha<QLineEdit>(r, QStringLiteral("rozDTPSaida"))->setText(saida.toString(QStringLiteral("dd/MM/yyyy")));
    acha<QLineEdit>(r, QStringLiteral("rozHora"))->setText(saida.toString(QStringLiteral("HH:mm")));
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(r, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    db::Leitor v = db().le(QStringLiteral("SELECT R.CRUN_COMPLETED, R.ACTVY_ID_OUT, O.ONHIRE_DOC FROM CNTR_RUN R "
                                          "JOIN ONHIRE O ON O.ONHIRE_ID = R.ONHIRE_ID WHERE R.CRUN_NUMERO = ?"),
                           {numero});
    ASSERT_TRUE(v.proxima());
    EXPECT_EQ(v.texto(QStringLiteral("CRUN_COMPLETED")), QStringLiteral("T"));
    EXPECT_EQ(v.inteiro(QStringLiteral("ACTVY_ID_OUT")), 15);
}

// The off-hire return on the demo: a receipt pre-registration of kind "Devolução de OffHire" of the
// leasing truck with the unit the lessor's authorisation expects, the authorisation found by its
// number.
TEST_P(PercursoDemo, TheUnitTheDemoOffHireAuthorisationExpectsIsPreRegisteredForItsReturn)
{
    preCadastraOffHire();
}

// The off-hire return after its pre-registration: the unit's sound pre-gate survey, then its off-hire
// gate-in, where the unit's number brings the demo authorisation and the leasing truck's pre-registration, and Gravar takes the unit in against them.
TEST_P(PercursoDemo, TheUnitTheDemoOffHireAuthorisationExpectsComesInThroughTheOffHireGateIn)
{
    preCadastraOffHire();
    if (HasFatalFailure())
        return;
    // The unit's pre-gate survey, sound, by the demo's surveyor with the lessor's cargo.
    QWidget* vistoria = abreMenu("mnuPreRec3", "frmEstimativasPreOk");
    ASSERT_TRUE(vistoria);
    prompts.limpa();
    entra(vistoria, QStringLiteral("cboContainer"), kUnidadeOffHireDemo, QStringLiteral("txtCSC"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // The unit's instruction shows over the survey; the surveyor reads it and closes it.
    QPointer<QWidget> instrucao = principal()->findChild<QWidget*>(QStringLiteral("frmMostraInstru"));
    ASSERT_TRUE(instrucao);
    clica(instrucao, QStringLiteral("cmdSair"));
    EXPECT_FALSE(instrucao && instrucao->isVisible());
    entra(vistoria, QStringLiteral("txtVistoriado"), QStringLiteral("OPERADOR"), QStringLiteral("txtMGW"));
    entra(vistoria, QStringLiteral("txtCodCarga"), QStringLiteral("AL"), QStringLiteral("txtMGW"));
    // The survey shows the unit's plate data but its CSC, which the surveyor reads off the plate.
    digita(vistoria, QStringLiteral("txtCSC"), QStringLiteral("CSC-DEMO"));
    clica(vistoria, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADRECEB WHERE PRECAD_CONTAINER = ? AND PRE_STATUS = 'OK'"), {kUnidadeOffHireDemo}), 1);
    fechaFormulario(vistoria);
    processa();

    auto* f = qobject_cast<frmRecVzOffHire*>(abreMenu("mnuOff", "frmRecVzOffHire"));
    ASSERT_TRUE(f);
    prompts.limpa();
    entra(f, QStringLiteral("txtCntr"), kUnidadeOffHireDemo, QStringLiteral("txtObs"));
    EXPECT_EQ(prompts.textos(), QStringList());
    const QList<QPair<QString, QString>> mostrados = {
        {QStringLiteral("txtNContrato"), kAutorizacaoOffHireDemo}, {QStringLiteral("txtPlaca"), kCaminhaoLeasing.placa},
        {QStringLiteral("txtRg"), kCaminhaoLeasing.cpf},           {QStringLiteral("txtMotorista"), kCaminhaoLeasing.motorista},
        {QStringLiteral("txtLeasing"), QStringLiteral("LOC")},     {QStringLiteral("txtCodArm"), QStringLiteral("LAZ")},
        {QStringLiteral("txtDepot"), QStringLiteral("SSZ01")},     {QStringLiteral("txtCodTransp"), QStringLiteral("TRD")},
        {QStringLiteral("txtTpCntr"), QStringLiteral("20DC")},     {QStringLiteral("txtTara"), QStringLiteral("2200")},
    };
    for (const auto& [caixa, valor] : mostrados)
        EXPECT_EQ(texto(f, caixa), valor) << caixa.toStdString();
    EXPECT_EQ(f->autorizacaoLembrada(), db().scalar(QStringLiteral("SELECT OFFHIRE_ID FROM OFFHIRE WHERE OFFHIRE_DOC = ?"),
                                                     {kAutorizacaoOffHireDemo}).toLongLong());
    EXPECT_GT(f->preCadastroLembrado(), 0);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    db::Leitor v = db().le(QStringLiteral("SELECT R.CRUN_COMPLETED, R.ACTVY_ID_IN, O.OFFHIRE_DOC, P.PRECAD_COMPLETED FROM CNTR_RUN R "
                                          "JOIN OFFHIRE O ON O.OFFHIRE_ID = R.OFFHIRE_ID JOIN PRECADRECEB P ON P.PRECAD_ID = R.PRECAD_ID_IN "
                                          "WHERE R.CRUN_NUMERO = ?"),
                           {kUnidadeOffHireDemo});
    ASSERT_TRUE(v.proxima());
    EXPECT_EQ(v.texto(QStringLiteral("CRUN_COMPLETED")), QStringLiteral("F"));
    EXPECT_EQ(v.inteiro(QStringLiteral("ACTVY_ID_IN")), 6);
    EXPECT_EQ(v.texto(QStringLiteral("OFFHIRE_DOC")).trimmed(), kAutorizacaoOffHireDemo);
    EXPECT_NE(v.texto(QStringLiteral("PRECAD_COMPLETED")), QStringLiteral("F"));
}

// The stock board and the tracking, as the demo's guide names them: Estimativa > Quadro de Estoque
// lists the demo line's units in the depot with their status, and Cadastro > Track do Container finds a
// demo unit's visit in the depot.
TEST_P(PercursoDemo, TheStockBoardCountsTheDemoUnitsAndTheTrackingFindsOne)
{
    registraFormulariosRelatorios();
    QWidget* q = abreMenu("mnuStatusCntr", "frmStatusTipo");
    ASSERT_TRUE(q);
    // The board is asked for one line.
    entra(q, QStringLiteral("txtCodArm"), QStringLiteral("LAZ"), QStringLiteral("txtDepot"));
    clica(q, QStringLiteral("cmdAtualiza"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    auto* quadro = acha<QTableView>(q, QStringLiteral("grdStatus"));
    ASSERT_TRUE(quadro);
    QStringList linhas;
    for (int i = 0; i < quadro->model()->rowCount(); ++i) {
        QStringList v;
        for (int c = 0; c < quadro->model()->columnCount(); ++c)
            v << quadro->model()->index(i, c).data().toString();
        linhas << v.join(QLatin1Char('|'));
    }
    // The blue line's four 20-foot units in the depot: the one to survey and the three sound ones.
    QStringList numeros;
    for (const QString& linha : linhas)
        numeros << linha.section(QLatin1Char('|'), 0, 0) + QLatin1Char(' ') + linha.section(QLatin1Char('|'), 3, 3);
    EXPECT_EQ(numeros, (QStringList{comDigito(QStringLiteral("LAZU100001")) + QStringLiteral(" WS"), kUnidadeDisponivelDemo + QStringLiteral(" OK"),
                                    kUnidadeEmbarqueDemo + QStringLiteral(" OK"), kUnidadeExportacaoDemo + QStringLiteral(" OK")}))
        << linhas.join(QLatin1Char('\n')).toStdString();
    fechaFormulario(q);
    processa();

    QWidget* t = abreMenu("mnuTrackCntr", "frmTrackCntr");
    ASSERT_TRUE(t);
    prompts.limpa();
    acha<QComboBox>(t, QStringLiteral("cboProcura"))->setCurrentIndex(0);
    digita(t, QStringLiteral("txtDado"), kUnidadeDisponivelDemo);
    clica(t, QStringLiteral("cmdConsultar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    auto* lista = acha<QTableWidget>(t, QStringLiteral("msfTrack"));
    ASSERT_TRUE(lista);
    ASSERT_GE(lista->rowCount(), 1);
    ASSERT_TRUE(lista->item(0, 4));
    EXPECT_EQ(lista->item(0, 4)->text(), QStringLiteral("NO TERMINAL"));
}

// The daily workbook of the demo line that has one, run from Utilitários as the demo's guide says:
// line HPL, depot SSZ01, the day the screen opens on. The workbook is saved and handed to the
// spreadsheet program; a demo line with no workbook is told so.
TEST_P(PercursoDemo, TheDemoLinesDailyWorkbookIsMadeThroughItsScreen)
{
    registraFormulariosRelatorios();
    const std::unique_ptr<QTemporaryDir> pasta = pastaDeRelatorios();
    // The program's folder as the build lays it out: the workbook templates under "Mascaras".
    QDir(pasta->path()).mkpath(QStringLiteral("Mascaras"));
    for (const QFileInfo& m : QDir(QStringLiteral(QUORVEL_SOURCE_DIR "/mascaras")).entryInfoList({QStringLiteral("*.xlsx")}))
        QFile::copy(m.filePath(), pasta->filePath(QStringLiteral("Mascaras/") + m.fileName()));
    QList<QWidget*> janelas;
    QStringList abertos;
    const report::GanchosRelatorio antes = ganchosDeTeste(janelas, abertos);
    struct Restaura {
        const report::GanchosRelatorio& g;
        ~Restaura()
        {
            report::ganchos() = g;
            report::definePastaPrograma({});
        }
    } restaura{antes};

    QWidget* f = abreMenu("mnuPlaMov", "frmPlaMovDiaria");
    ASSERT_TRUE(f);
    struct Caso {
        QString linha;
        QStringList avisos;
        qsizetype abertos;
    };
    const QList<Caso> casos = {
        {kLinhaPlanilhaDemo, {}, 1},
        {QStringLiteral("LAZ"), {QStringLiteral("Armador não possui Planilha !")}, 0},
    };
    for (const Caso& caso : casos) {
        abertos.clear();
        prompts.limpa();
        entra(f, QStringLiteral("txtCodCliente"), caso.linha, QStringLiteral("txtDepot"));
        entra(f, QStringLiteral("txtDepot"), QStringLiteral("SSZ01"), QStringLiteral("dtpDt"));
        clica(f, QStringLiteral("cmdGerar"));
        processa();
        EXPECT_EQ(prompts.textos(), caso.avisos) << caso.linha.toStdString();
        ASSERT_EQ(abertos.size(), caso.abertos) << caso.linha.toStdString();
        for (const QString& a : abertos) {
            EXPECT_TRUE(QFileInfo(a).isFile()) << a.toStdString();
            EXPECT_EQ(QFileInfo(a).absolutePath(), QFileInfo(report::pastaPlanilhas()).absoluteFilePath());
        }
    }
    EXPECT_TRUE(janelas.isEmpty());
}

// The workshop and washing screens show every demo unit's type, status, line and cargo whole, within
// the main window: the window grows to the values it writes.
TEST_P(PercursoDemo, TheWorkshopAndWashingScreensShowEachDemoUnitsValuesWhole)
{
    struct Caso {
        const char* menu;
        const char* form;
        const char* proxima;
        QStringList rotulos;
    };
    const QList<Caso> casos = {
        {"mnuEntOfiEst", "frmEntSaiOfic", "rozEntrada", {QStringLiteral("lblTpCntr"), QStringLiteral("lblStatus"), QStringLiteral("lblCliente"),
                                                         QStringLiteral("lblTipoCarga"), QStringLiteral("lblTara")}},
        {"mnuLav", "frmLavadorUnit", "txtCodOfic", {QStringLiteral("lblTpCntr"), QStringLiteral("lblStatusAtu"), QStringLiteral("lblArmador"),
                                                    QStringLiteral("lblTpEntrada"), QStringLiteral("lblDtEntrada"), QStringLiteral("lblStatMaq")}},
    };
    for (const Caso& caso : casos) {
        QWidget* f = abreMenu(caso.menu, caso.form);
        ASSERT_TRUE(f) << caso.form;
        for (const QString& numero : demoUnits()) {
            prompts.responde({});
            entra(f, QStringLiteral("txtCntr"), numero, QString::fromLatin1(caso.proxima));
            processa();
            ASSERT_FALSE(acha<QLabel>(f, QStringLiteral("lblTpCntr"))->text().isEmpty()) << caso.form << " " << numero.toStdString();
            for (const QString& nome : caso.rotulos) {
                auto* l = acha<QLabel>(f, nome);
                EXPECT_GE(l->width(), l->sizeHint().width())
                    << caso.form << " " << numero.toStdString() << " " << nome.toStdString() << " \"" << l->text().toStdString() << "\"";
            }
            EXPECT_LE(f->parentWidget()->geometry().right(), principal()->areaMdi()->viewport()->width()) << caso.form;
            prompts.limpa();
        }
        fechaFormulario(f);
        processa();
    }
}

// The receipt pre-registration list keeps its columns' widths and widens those a demo value would
// show cut: the date and time, the plate, the container number.
TEST_P(PercursoDemo, TheReceiptPreRegistrationListShowsTheDemoDatesPlatesAndNumbersWhole)
{
    const int depot = sessao().DepotId;
    dados::PreCadRecebDaTela p;
    p.tipo = 3;
    p.container = comDigito(QStringLiteral("LAZU100008"));
    p.typeId = db().scalar(QStringLiteral("SELECT TYPE_ID FROM CNTR_TYPE WHERE TYPE_CODE = '20DC'")).toLongLong();
    p.armId = db().scalar(QStringLiteral("SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = 'LAZ'")).toLongLong();
    p.transpId = db().scalar(QStringLiteral("SELECT TRANSP_ID FROM TRANSPORT WHERE TRANSP_CODE = 'TRD'")).toLongLong();
    p.depotId = depot;
    p.navId = db().scalar(QStringLiteral("SELECT NAV_ID FROM NAVIOS WHERE NAV_CODE = 'AZMAR'")).toLongLong();
    p.placa = kPlacaDemo;
    p.motorista = kMotoristaDemo;
    p.cpf = kCpfDemo;
    p.viagem = QStringLiteral("001S");
    p.usuario = QStringLiteral("MASTER");
    dados::salvaPreCadastroRecebimento(db(), p);

    auto* f = qobject_cast<frmPreCadReceb*>(abreMenu("mnuPreRec1", "frmPreCadReceb"));
    ASSERT_TRUE(f);
    clica(f, QStringLiteral("cmdConsultar"));
    processa();
    QTableWidget* g = f->grade();
    ASSERT_GE(g->rowCount(), 1);
    ASSERT_EQ(g->item(0, 8)->text(), p.container);
    // The widths the list is given, in twips at the screen's resolution.
    const QList<QPair<int, int>> twips = {{2, 1500}, {3, 950}, {4, 930}, {7, 760}, {8, 1300}, {9, 760}, {11, 500}, {12, 500}, {13, 700}};
    for (const auto& [coluna, largura] : twips) {
        EXPECT_GE(g->columnWidth(coluna), largura * g->logicalDpiX() / 1440) << coluna;
        EXPECT_GE(g->columnWidth(coluna), static_cast<QAbstractItemView*>(g)->sizeHintForColumn(coluna))
            << coluna << " \"" << g->item(0, coluna)->text().toStdString() << "\"";
    }
    for (const int oculta : {0, 1, 10, 14})
        EXPECT_TRUE(g->isColumnHidden(oculta)) << oculta;
}

// The leasing reservation's lists keep their columns' widths and widen those a demo value would show
// cut: the lessor's units of the demo, their type code and name.
TEST_P(PercursoDemo, TheLeasingReservationListsShowTheDemoLessorsUnitsWhole)
{
    QWidget* f = abreMenu("mnuLeasOnHire", "frmZIROnHire");
    ASSERT_TRUE(f);
    // The demo's own reservation, with the lessor's units attached.
    entra(f, QStringLiteral("txtNContrato"), kReservaOnHireDemo, QStringLiteral("txtContrato"));
    struct Caso {
        const char* grade;
        QList<QPair<int, int>> twips;   // the widths each column is given
    };
    const QList<Caso> casos = {
        {"msfStatus", {{2, 1300}, {3, 1200}, {4, 3400}, {5, 1500}}},
        {"msfStatus_Tipo", {{2, 1000}, {3, 3400}, {4, 1200}, {5, 1200}, {6, 1200}}},
    };
    for (const Caso& caso : casos) {
        auto* g = acha<QTableWidget>(f, QString::fromLatin1(caso.grade));
        ASSERT_GE(g->rowCount(), 2) << caso.grade;
        for (const auto& [coluna, largura] : caso.twips) {
            EXPECT_GE(g->columnWidth(coluna), largura * g->logicalDpiX() / 1440) << caso.grade << " " << coluna;
            EXPECT_GE(g->columnWidth(coluna), static_cast<QAbstractItemView*>(g)->sizeHintForColumn(coluna)) << caso.grade << " " << coluna;
        }
    }
    EXPECT_TRUE(QStringList({comDigito(QStringLiteral("LOCU300001")), comDigito(QStringLiteral("LOCU300002"))})
                    .contains(acha<QTableWidget>(f, QStringLiteral("msfStatus"))->item(1, 2)->text()));
}

QV_NOS_DOIS_BANCOS(PercursoDemo);

}  // namespace
