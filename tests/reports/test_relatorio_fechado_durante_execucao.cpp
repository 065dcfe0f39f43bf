// A report form asked to close (from the code, by the main window closing) while its run is still
// going (the progress window lets the program work meanwhile) stays until the run ends, the preview
// opens, then the form closes; the program and the main window stay. The report frames: the one with
// the line list (FormRelatorio), its forms that run in their own way (the overdue, stock-of-the-day and
// inventory reports), and the one with its own filters (FormRelatorioFiltros).
#include "MundoRelatorios.h"

#include "common/ParCodigoNome.h"
#include "shell/Formularios.h"

#include <QCoreApplication>
#include <QEvent>

#include <QDateEdit>
#include <QPointer>
#include <QRadioButton>

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

// A progress that, when the run starts, does what the test gives it (as the event loop of the real
// progress window would let a click or the desktop automation do).
class ProgressoQueFecha : public report::Progresso {
public:
    explicit ProgressoQueFecha(std::function<void()> f) : f_(std::move(f)) {}
    void inicia(qint64) override
    {
        if (f_)
            f_();
        f_ = nullptr;
    }
    bool avanca(qint64) override { return true; }
    void termina() override {}

private:
    std::function<void()> f_;
};

class RelatorioFechadoDuranteExecucao : public MundoRelatorios {
protected:
    // Runs the form's report with `botao`; while the run goes, the form and the main window are asked to
    // close. Checks the form was alive at that moment and closes once the run is through.
    void fechaDuranteAExecucao(QWidget* f, const char* botao)
    {
        QPointer<QWidget> form(f);
        bool vivoDurante = false;
        bool principalRecusou = false;
        auto antes = report::ganchos().progresso;
        report::ganchos().progresso = [&](QWidget*) -> std::unique_ptr<report::Progresso> {
            return std::make_unique<ProgressoQueFecha>([&] {
                fechaFormulario(form);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                principalRecusou = !principal->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                vivoDurante = !form.isNull();
            });
        };
        const qsizetype janelasAntes = janelas.size();
        clica(f, QString::fromLatin1(botao));
        report::ganchos().progresso = antes;
        processa();
        EXPECT_TRUE(vivoDurante) << "the form went away under its run";
        EXPECT_TRUE(principalRecusou) << "the main window closed under a form's run";
        EXPECT_EQ(janelas.size(), janelasAntes + 1) << prompts.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(form.isNull()) << "the close asked during the run was not carried out after it";
        EXPECT_TRUE(principal->isVisible());
    }
};

TEST_P(RelatorioFechadoDuranteExecucao, TheFormClosesAfterItsRunAndTheProgramStays)
{
    // The filters frame: the carrier report of the gate-ins.
    QWidget* transportadora = abre("mnuRelTransport", "frmRelTransportadora");
    ASSERT_NE(transportadora, nullptr);
    acha<QRadioButton>(transportadora, QStringLiteral("optEnt"))->setChecked(true);
    auto* c = qobject_cast<ComboNome*>(combo(transportadora, "cboTransp"));
    ASSERT_NE(c, nullptr);
    c->setEditText(QStringLiteral("MARIM"));
    emit c->abrindoLista();
    ASSERT_GT(c->count(), 0);
    c->setCurrentIndex(0);
    codigo(transportadora, "txtDepot", QStringLiteral("SSZ"), "cboTipoCont");
    fechaDuranteAExecucao(transportadora, "cmdImprimir");

    // The line-list frame: the gate-in and gate-out report.
    QWidget* geral = abre("mnuRelMovEntradaSaidaGeral", "frmRelEntradaSaidaGeral");
    ASSERT_NE(geral, nullptr);
    acha<QDateEdit>(geral, QStringLiteral("dtpDtInicial"))->setDate(kDiaD);
    acha<QDateEdit>(geral, QStringLiteral("dtpDtFinal"))->setDate(kDiaD);
    combo(geral, "cboTipo")->setCurrentIndex(2);
    codigo(geral, "txtDepot", QStringLiteral("SSZ"), "cboTipo");
    marca(geral, {3, 17});
    fechaDuranteAExecucao(geral, "cmdVisualizar");

    // A line-list form with a run of its own: the overdue report (its filter rows, then the procedure).
    QWidget* mr3 = abre("mnuRelmr3", "frmRelmr3");
    ASSERT_NE(mr3, nullptr);
    acha<QDateEdit>(mr3, QStringLiteral("dtpDtInicial"))->setDate(kDiaD.addDays(-10));
    acha<QDateEdit>(mr3, QStringLiteral("dtpDtFinal"))->setDate(kDiaD);
    marca(mr3, {3, 17});
    fechaDuranteAExecucao(mr3, "cmdVisualizar");

    // The stock reports with runs of their own: the day's stock board and an inventory report.
    QWidget* dia = abre("mnuRelEstoqueDia", "frmRelEstoque");
    ASSERT_NE(dia, nullptr);
    codigo(dia, "txtCodCliente", QStringLiteral("MSC"), "cboTamanho");
    fechaDuranteAExecucao(dia, "cmdVisualizar");
    QWidget* sigla = abre("mnuRelInventSigla", "frmRelInvent_Sigla");
    ASSERT_NE(sigla, nullptr);
    marca(sigla, {3, 17});
    fechaDuranteAExecucao(sigla, "cmdVisualizar");
}

QV_NOS_DOIS_BANCOS(RelatorioFechadoDuranteExecucao);

}  // namespace
