// A walk through the demonstration database on the real screens, as a new user meets it: a unit
// discharged from the demo ship, every demo unit found by the container inquiry and corrected by the
// gate-in correction, and a release pre-registration of the demo booking with its cargo type chosen
// from the list.

#include "common/Teclado.h"
#include "common/Validadores.h"
#include "demo/DadosDemo.h"
#include "gate/FormulariosPortaria.h"
#include "gate/consulta/frmConsCntr.h"
#include "gate/frmRecDescVazios.h"
#include "gate/manutencao/frmManut.h"
#include "gate/manutencao/frmManutEntrada.h"
#include "pregate/FormulariosPregate.h"
#include "pregate/frmPreCadastro.h"
#include "pregate/frmZIRPreCadastro.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/BancoDeTeste.h"
#include "support/Tela.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>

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
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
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
    ASSERT_EQ(unidades.size(), 5);
    EXPECT_TRUE(unidades.contains(comDigito(QStringLiteral("LOCU300001"))));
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
    auto* l = qobject_cast<frmPreCadastro*>(abreMenu("mnuPreCad", "frmPreCadastro"));
    ASSERT_TRUE(l);
    clica(l, QStringLiteral("cmdIncluir"));
    processa();
    auto* f = qobject_cast<frmZIRPreCadastro*>(principal()->formularioAberto(QStringLiteral("frmZIRPreCadastro")));
    ASSERT_TRUE(f);
    entra(f, QStringLiteral("txtNumBkg"), kBookingDemo, QStringLiteral("rozHora"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(f, QStringLiteral("txtCarga")), QStringLiteral("AL"));
    // The clerk clears the cargo and picks it again from the list.
    entra(f, QStringLiteral("txtCarga"), QString(), QStringLiteral("rozHora"));
    auto* cargas = acha<QComboBox>(f, QStringLiteral("cboCarga"));
    cargas->setEditText(QString());
    QMetaObject::invokeMethod(cargas, "abrindoLista");
    ASSERT_EQ(cargas->count(), 1);
    EXPECT_EQ(cargas->itemText(0), QStringLiteral("ALIMENTOS"));
    cargas->setCurrentIndex(0);
    emit cargas->activated(0);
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

QV_NOS_DOIS_BANCOS(PercursoDemo);

}  // namespace
