/*
 * Builds the screen that asks for a shipping line, a depot and a date, and runs the daily movement
 * workbook from them. Picking a line goes through armadorEscolhido, which decides whether the date
 * can be edited. The button then starts gera, which checks both choices, takes the layout that
 * belongs to the typed line code, packs the choices into one input structure and passes it to
 * geraMovimentoDiario. A filled workbook goes on to the file-opening hook; an exception ends in a
 * message on the screen.
 */
#include "reports/planilhas/frmPlaMovDiaria.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "platform/report/ControleRelatorio.h"
#include "platform/report/Execucao.h"
#include "platform/report/Formula.h"
#include "reports/dados/PlanilhasMovimento.h"
#include "reports/frame/Filtros.h"
#include "reports/planilhas/MovimentoDiario.h"
#include "reports/stock/ControlesQuadro.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qv {

namespace {

// The run's rows yield to the event loop, so the screen is drawn again; what the user types or clicks
// waits for the end of the run.
class CedeAposCadaLinha final : public report::Progresso {
public:
    void inicia(qint64) override {}
    bool avanca(qint64) override
    {
        // User input is held back here because gera is still on the stack: a second click on the
        // button handled at this point would start another run inside the first.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The answer is the same for each row, so this progress object gives the run no cause to
        // end early.
        return true;
    }
    void termina() override {}
};

}  // namespace

using namespace quadro;

frmPlaMovDiaria::frmPlaMovDiaria(QWidget* pai) : QWidget(pai)
{
    // The object names match the member names, so a control can be looked up by name among the
    // children of the window.
    setObjectName(QStringLiteral("frmPlaMovDiaria"));
    setWindowTitle(QStringLiteral("Planilha - Movimentação Diária / Estoque"));

    auto* principal = new QVBoxLayout(this);
    auto* fraRelatorio = new QGroupBox(QStringLiteral("Relatório"), this);
    fraRelatorio->setObjectName(QStringLiteral("fraRelatorio"));
    auto* g = new QGridLayout(fraRelatorio);
    txtCodCliente = caixa(this, "txtCodCliente");
    cboCliente = combo<ComboNome>(this, "cboCliente", QStringLiteral("Armador"), 260);
    txtDepot = caixa(this, "txtDepot");
    cboDepot = combo<ComboNome>(this, "cboDepot", QStringLiteral("Deposito"), 260);
    dtpDt = campoData(this, "dtpDt");
    g->addWidget(rotulo(this, QStringLiteral("Armador"), txtCodCliente), 0, 0);
    g->addWidget(txtCodCliente, 0, 1);
    g->addWidget(cboCliente, 0, 2);
    g->addWidget(rotulo(this, QStringLiteral("Deposito"), txtDepot), 1, 0);
    g->addWidget(txtDepot, 1, 1);
    g->addWidget(cboDepot, 1, 2);
    g->addWidget(rotulo(this, QStringLiteral("Data Inicial"), dtpDt), 2, 0);
    // Spans the code and name columns, and the left alignment keeps the field at its own width
    // instead of stretching it across both.
    g->addWidget(dtpDt, 2, 1, 1, 2, Qt::AlignLeft);
    principal->addWidget(fraRelatorio);

    auto* fraBotoes = new QGroupBox(this);
    fraBotoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(fraBotoes);
    cmdGerar = botao(this, "cmdGerar", QStringLiteral("&Gerar"));
    cmdLimpar = botao(this, "cmdLimpar", QStringLiteral("&Limpar"));
    cmdSair = botao(this, "cmdSair", QStringLiteral("&Sair"));
    for (QPushButton* b : {cmdGerar, cmdLimpar, cmdSair})
        lb->addWidget(b);
    principal->addWidget(fraBotoes);

    // The pairs are chained from first to last, since each call places its second widget right
    // after its first in the focus order.
    setTabOrder(txtCodCliente, cboCliente);
    setTabOrder(cboCliente, txtDepot);
    setTabOrder(txtDepot, cboDepot);
    setTabOrder(cboDepot, dtpDt);
    setTabOrder(dtpDt, cmdGerar);
    setTabOrder(cmdGerar, cmdLimpar);
    setTabOrder(cmdLimpar, cmdSair);

    // The strings name the table, its code, name and id columns, and the condition a row must
    // meet. The active flag differs by table: text 'T' for ARMADOR, number 1 for DEPOSITOS.
    armador_ = new ParCodigoNome(txtCodCliente, cboCliente,
                                 {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                                  QStringLiteral("ARM_TYPE='A' and ARM_ATIVO='T' and ARM_COMPLETED is null")});
    deposito_ = new ParCodigoNome(txtDepot, cboDepot,
                                  {QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_NOME"),
                                   QStringLiteral("DEPOT_ID"), QStringLiteral("DEPOT_ATIVO=1 and DEPOT_COMPLETED is null")});
    connect(armador_, &ParCodigoNome::escolhido, this, &frmPlaMovDiaria::armadorEscolhido);
    connect(cmdGerar, &QPushButton::clicked, this, &frmPlaMovDiaria::gera);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmPlaMovDiaria::limpa);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    dtpDt->setDate(QDate::currentDate());
    carregaDepositos(cboDepot);
    acimaDoCentro(this);
}

// Runs on the pair's escolhido signal. The code is trimmed before the comparison, so " ZIM " locks
// the date just as "ZIM" does. Disabling the field stops editing but keeps its value, and gera
// still passes that date on.
void frmPlaMovDiaria::armadorEscolhido()
{
    // Only the summary counts the day's moves; the inventories show the stock of the moment.
    const QString codigo = txtCodCliente->text().trimmed();
    if (codigo == QStringLiteral("CMA"))
        dtpDt->setEnabled(true);
    else if (codigo == QStringLiteral("NDS") || codigo == QStringLiteral("ZIM"))
        dtpDt->setEnabled(false);
}

void frmPlaMovDiaria::gera()
{
    // Both ids are converted to numbers further down, so a missing choice has to stop the run
    // here, with the focus put on the box to fill in.
    if (!armador_->temEscolha()) {
        aviso(QStringLiteral("Por favor informe o cliente !"));
        txtCodCliente->setFocus();
        return;
    }
    if (!deposito_->temEscolha()) {
        aviso(QStringLiteral("Por favor informe o Deposito !"));
        txtDepot->setFocus();
        return;
    }
    Ampulheta ampulheta;
    // The layout chosen now serves the whole run, whatever is typed meanwhile.
    const std::unique_ptr<LeiauteMovimento> leiaute = leiauteMovimentoDiario(txtCodCliente->text());
    // A null layout means the code has no workbook. The cursor is restored before the message, so
    // the user does not answer a dialog under the hourglass.
    if (!leiaute) {
        ampulheta.restaura();
        aviso(QStringLiteral("Armador não possui Planilha !"));
        return;
    }
    try {
        EntradaMovimento e;
        e.armId = armador_->id().toLongLong();
        e.depotId = deposito_->id().toLongLong();
        e.dia = dtpDt->date();
        e.cidDeposito = dados::cidDoDeposito(banco(), e.depotId);
        // The clock is read once, so the day in the input and the time given to the run agree: a
        // run begun at 23:59:59 keeps that day even if it ends after midnight.
        const QDateTime agora = QDateTime::currentDateTime();
        e.hoje = agora.date();
        // Under the hourglass, with no window and no way to stop it: the screen is only kept drawn
        // after each row.
        CedeAposCadaLinha cede;
        const ResultadoMovimento r = geraMovimentoDiario(banco(), *leiaute, e, agora, &cede);
        ampulheta.restaura();
        // Only a whole, saved workbook reaches the spreadsheet program.
        if (r.preenchida && report::ganchos().abreArquivo)
            report::ganchos().abreArquivo(r.arquivo);
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

// The date is enabled again because the previous line may have locked it: after "ZIM" and then
// Limpar, the field can be edited and shows the current day.
void frmPlaMovDiaria::limpa()
{
    armador_->limpa();
    deposito_->limpa();
    cboCliente->clear();
    cboDepot->clear();
    dtpDt->setEnabled(true);
    dtpDt->setDate(QDate::currentDate());
}

}  // namespace qv
