// Which form takes the keyboard when one closes, on the real screens in the main window: a form that
// another form opened gives it back to that form (the visit search after its correction's save), and
// a form the menu opened gives it back to the one the user worked in before (the workshop screen after
// tracking), never to a form that merely happened to be opened next.
#include "TelaPortaria.h"

#include "common/Janela.h"
#include "gate/FormulariosPortaria.h"
#include "gate/manutencao/frmManut.h"
#include "gate/manutencao/frmManutEntrada.h"
#include "repair/Reparo.h"
#include "shell/frmPrincipal.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableView>

using namespace qv;
using namespace qv::test;
using manutencao::frmManut;
using manutencao::frmManutEntrada;

namespace {

const QString kNumero = numeroComDigito(QStringLiteral("MSCU123456"));

class FocoFormularios : public TestePortaria {
protected:
    void SetUp() override
    {
        TestePortaria::SetUp();
        if (IsSkipped())
            return;
        registraFormulariosPortaria();
        registraFormulariosReparo();
        sessao().AcessoId = -1;
        sessao().UsuarioMaster = true;
        principal_ = std::make_unique<frmPrincipal>();
        principal_->resize(1600, 1200);
        mostra(principal_.get());
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            principal_.reset();
            processa();
        }
        TestePortaria::TearDown();
    }

    frmPrincipal* p() { return principal_.get(); }
    QWidget* abreDoMenu(const QString& item, const QString& formulario)
    {
        p()->escolhe(item);
        processa();
        return p()->formularioAberto(formulario);
    }
    // The form of the active child window, and whether the keyboard is in it.
    QWidget* ativo() const
    {
        QMdiSubWindow* sub = principal_->areaMdi()->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    static bool temOTeclado(QWidget* form)
    {
        QWidget* f = QApplication::focusWidget();
        return f && form->isAncestorOf(f);
    }
    void ativa(QWidget* form)
    {
        ativaFormulario(form);
        processa();
    }

    std::unique_ptr<frmPrincipal> principal_;
};

TEST_P(FocoFormularios, AfterTheCorrectionsSaveTheVisitSearchThatOpenedItIsActive)
{
    const qint64 cntrId = unidade(kNumero);
    const qint64 crunId = insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, ARM_ID_OUT, "
                                                "DEPOT_ID, DATA_IN, TRANSP_ID_IN, NAV_ID_IN, VIAGEM_IN, PORT_ID_IN, TERM_ID_IN, PLACA_IN, "
                                                "MOTOR_IN, MOTO_ID_IN, CRUN_STATUS) "
                                                "VALUES (?, ?, 'F', 1, ?, ?, ?, ?, ?, ?, '123N', ?, ?, 'ABC1D23', 'JOSE', 20, 'WS') "
                                                "RETURNING CRUN_ID"),
                                 {kNumero, cntrId, kLinha, kLinha, kDeposito, QDateTime(QDate(2025, 3, 10), QTime(8, 30)), kTransp,
                                  kNavio, kPorto, kTerminal});
    auto* busca = qobject_cast<frmManut*>(abreDoMenu(QStringLiteral("mnuManut"), QStringLiteral("frmManut")));
    ASSERT_NE(busca, nullptr);
    digita(busca, QStringLiteral("txtDado"), kNumero);
    clica(busca, QStringLiteral("cmdConsultar"));
    ASSERT_EQ(busca->modelo()->rowCount(), 1);
    ASSERT_EQ(busca->modelo()->linhas()[0].crunId, crunId);
    duploClique(acha<QTableView>(busca, QStringLiteral("msfTrack")), 0, 5);
    processa();
    QPointer<QWidget> correcao = p()->formularioAberto(QStringLiteral("frmManutEntrada"));
    ASSERT_TRUE(correcao);
    EXPECT_EQ(ativo(), correcao.data());

    // Another form opened from the menu over it, worked in, and the correction taken up again: the
    // user last worked in the other form, but the correction gives the keyboard back to its opener.
    QWidget* outro = abreDoMenu(QStringLiteral("mnuTrackCntr"), QStringLiteral("frmTrackCntr"));
    ASSERT_NE(outro, nullptr);
    EXPECT_EQ(ativo(), outro);
    ativa(correcao);
    EXPECT_EQ(ativo(), correcao.data());
    clica(correcao, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(correcao.isNull());
    EXPECT_EQ(ativo(), busca);
    EXPECT_TRUE(temOTeclado(busca)) << focado().toStdString();

    // Closed from the menu's road, the search hands the keyboard to the form worked in before it.
    fechaFormulario(busca);
    processa();
    EXPECT_EQ(ativo(), outro);
    EXPECT_TRUE(temOTeclado(outro)) << focado().toStdString();
}

TEST_P(FocoFormularios, ClosingTrackingOpenedOverTheWorkshopGivesTheWorkshopBack)
{
    QWidget* estimativa = abreDoMenu(QStringLiteral("mnuEstima"), QStringLiteral("frmEstimativas"));
    QWidget* oficina = abreDoMenu(QStringLiteral("mnuEntOfiEst"), QStringLiteral("frmEntSaiOfic"));
    ASSERT_NE(estimativa, nullptr);
    ASSERT_NE(oficina, nullptr);
    // The estimate screen worked in, then the workshop screen, then tracking over it.
    ativa(estimativa);
    ativa(oficina);
    EXPECT_EQ(ativo(), oficina);
    QPointer<QWidget> tracking = abreDoMenu(QStringLiteral("mnuTrackCntr"), QStringLiteral("frmTrackCntr"));
    ASSERT_TRUE(tracking);
    EXPECT_EQ(ativo(), tracking.data());
    clica(tracking, QStringLiteral("cmdSair"));
    processa();
    EXPECT_TRUE(tracking.isNull());
    EXPECT_EQ(ativo(), oficina);
    EXPECT_TRUE(temOTeclado(oficina)) << focado().toStdString();

    // The same with Esc, and whatever the order the forms were opened in.
    tracking = abreDoMenu(QStringLiteral("mnuTrackCntr"), QStringLiteral("frmTrackCntr"));
    ASSERT_TRUE(tracking);
    ativa(estimativa);
    ativa(tracking);
    tecla(tracking, QStringLiteral("txtDado"), Qt::Key_Escape);
    processa();
    EXPECT_TRUE(tracking.isNull());
    EXPECT_EQ(ativo(), estimativa);
    EXPECT_TRUE(temOTeclado(estimativa)) << focado().toStdString();
}

QV_NOS_DOIS_BANCOS(FocoFormularios);

}  // namespace
