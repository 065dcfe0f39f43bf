/*
 * A form that collects line, depot, size and reference date and runs the stock board report from
 * them. The constructor builds the controls, ties each code field to its name list through a
 * ParCodigoNome, connects the buttons and then sets the starting values. visualizar checks that a
 * line and a depot are chosen, fills the report control with a selection text and its parameters,
 * and sends that one definition either to the Excel export or to the preview. Database and report
 * failures derived from std::exception are caught and shown, so the form stays usable.
 */
#include "reports/stock/frmRelEstoque.h"

#include "common/Ampulheta.h"
#include "common/Gravacao.h"
#include "common/Banco.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "reports/frame/Filtros.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace qv {

namespace {

// The parent owns the label; the caller still has to place it in a layout.
QLabel* rotulo(QWidget* pai, const QString& texto, QWidget* controle)
{
    auto* l = new QLabel(texto, pai);
    l->setBuddy(controle);
    return l;
}

// Buttons stand in the layout in the order of the calls. The object name is read as Latin-1, so it
// should stay plain ASCII.
QPushButton* botao(QWidget* pai, QLayout* l, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    l->addWidget(b);
    return b;
}

}  // namespace

// The controls come first because the code and name pairs, the connections and the size hint all
// depend on them.
frmRelEstoque::frmRelEstoque(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmRelEstoque"));
    setWindowTitle(QStringLiteral("Relatório do Quadro de Estoque do Dia"));

    auto* principal = new QVBoxLayout(this);
    auto* fraDados = new QGroupBox(QStringLiteral("Dados do Relatório"), this);
    fraDados->setObjectName(QStringLiteral("fraDados"));
    auto* g = new QGridLayout(fraDados);

    txtDepot = new QLineEdit(this);
    txtDepot->setObjectName(QStringLiteral("txtDepot"));
    txtDepot->setMaximumWidth(90);
    cboDepot = new ComboNome(this);
    cboDepot->setObjectName(QStringLiteral("cboDepot"));
    cboDepot->setAccessibleName(QStringLiteral("Deposito"));
    cboDepot->setMinimumWidth(220);
    txtCodCliente = new QLineEdit(this);
    txtCodCliente->setObjectName(QStringLiteral("txtCodCliente"));
    txtCodCliente->setMaximumWidth(90);
    cboCliente = new ComboNome(this);
    cboCliente->setObjectName(QStringLiteral("cboCliente"));
    cboCliente->setAccessibleName(QStringLiteral("Armador"));
    cboCliente->setMinimumWidth(220);
    cboTamanho = new QComboBox(this);
    cboTamanho->setObjectName(QStringLiteral("cboTamanho"));
    cboTamanho->addItems({QString(), QStringLiteral("20"), QStringLiteral("40")});
    // Adding items to an empty combo box selects the first one; -1 leaves nothing selected. Both
    // this state and the blank first item give an empty text, which visualizar takes as no size
    // condition.
    cboTamanho->setCurrentIndex(-1);
    dtpDtInicial = new QDateEdit(this);
    dtpDtInicial->setObjectName(QStringLiteral("dtpDtInicial"));
    dtpDtInicial->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpDtInicial->setCalendarPopup(true);
    chkExcel = new QCheckBox(QStringLiteral("Gerar relatório para Excel"), this);
    chkExcel->setObjectName(QStringLiteral("chkExcel"));

    g->addWidget(rotulo(this, QStringLiteral("Deposito"), txtDepot), 0, 0);
    g->addWidget(txtDepot, 0, 1);
    g->addWidget(cboDepot, 0, 2);
    g->addWidget(rotulo(this, QStringLiteral("Armador"), txtCodCliente), 1, 0);
    g->addWidget(txtCodCliente, 1, 1);
    g->addWidget(cboCliente, 1, 2);
    g->addWidget(rotulo(this, QStringLiteral("Tamanho"), cboTamanho), 2, 0);
    g->addWidget(cboTamanho, 2, 1);
    g->addWidget(rotulo(this, QStringLiteral("Data Ref"), dtpDtInicial), 3, 0);
    g->addWidget(dtpDtInicial, 3, 1);
    g->addWidget(chkExcel, 4, 0, 1, 3);
    principal->addWidget(fraDados);

    auto* fraBotoes = new QGroupBox(this);
    fraBotoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(fraBotoes);
    cmdVisualizar = botao(this, lb, "cmdVisualizar", QStringLiteral("&Visualizar"));
    cmdLimpar = botao(this, lb, "cmdLimpar", QStringLiteral("&Limpar"));
    cmdFechar = botao(this, lb, "cmdFechar", QStringLiteral("&Sair"));
    principal->addWidget(fraBotoes);

    // The condition on DEPOT_ATIVO appears again in the CarregaCombo call below; change both
    // together, or the pair and the list would work on different sets of depots. The active flag
    // is the number 1 in DEPOSITOS but the letter T in ARMADOR.
    deposito_ = new ParCodigoNome(txtDepot, cboDepot,
                                  {QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_NOME"),
                                   QStringLiteral("DEPOT_ID"), QStringLiteral("DEPOT_ATIVO=1")});
    armador_ = new ParCodigoNome(txtCodCliente, cboCliente,
                                 {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                                  QStringLiteral("ARM_ATIVO='T'")});
    // Enter and capitals only: Esc does not close this form.
    semEscFecha(this);

    connect(cmdVisualizar, &QPushButton::clicked, this, &frmRelEstoque::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelEstoque::limpa);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    // A little above the centre of the main window's client area; yesterday; the user's depot.
    const QSize area = areaCliente();
    // Needs the finished layout, as sizeHint is taken from it. With an area 800 high and a hint of
    // 300 the top is 400 * 0.85 - 150 = 190; a form too tall for the area would give a negative
    // value and gets 0.
    if (!area.isEmpty())
        setProperty("qvTopo", qMax(0, int(area.height() / 2.0 * 0.85 - sizeHint().height() / 2.0)));
    dtpDtInicial->setDate(QDate::currentDate().addDays(-1));
    // A failed read is shown and goes no further: an exception leaving the constructor would keep
    // the form from opening at all.
    try {
        CarregaCombo(cboDepot, banco(), QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_NOME"),
                     QStringLiteral("DEPOT_ID"), QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_ATIVO=1"), QStringLiteral("DEPOT_NOME"));
        escolheDepositoDaSessao(cboDepot);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// The line is checked before the depot, and both before the hourglass and the busy mark exist, so
// an early return has nothing to undo.
void frmRelEstoque::visualizar()
{
    if (!armador_->temEscolha()) {
        aviso(QStringLiteral("Por favor selecione um cliente !"));
        return;
    }
    if (!deposito_->temEscolha()) {
        aviso(QStringLiteral("Por favor informar o Deposito !"));
        return;
    }
    // Declared outside the try block so that the handler can reach it, and left empty until
    // emplace; the handler therefore tests it, since NomeEmpresa may throw first.
    std::optional<Ampulheta> ampulheta;
    // The run's progress window lets the program work meanwhile: the form stays until the run ends.
    FormularioOcupado ocupado(this);
    try {
        const QString empresa = NomeEmpresa();
        ampulheta.emplace();
        report::ControleRelatorio& r = report::CSTRELATORIO();
        // Comes ahead of the define calls, which then describe this run from the file name on.
        r.reinicia();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("RelQuadroEstoque")));

        const QDate referencia = dtpDtInicial->date();
        // Each {?Name} in the text needs a defineParametro with exactly the same name; the values
        // themselves stay out of the text. The reference date itself is included.
        QString selecao = QStringLiteral("{CNTR_RUN.DATA_IN}<= {?DataRef}");
        r.defineParametro(QStringLiteral("DataRef"), referencia);
        selecao += QStringLiteral(" AND {CNTR_RUN.CRUN_COMPLETED}='F' ");
        selecao += QStringLiteral(" AND {CNTR_RUN.ARM_ID}={?IdArmador}");
        r.defineParametro(QStringLiteral("IdArmador"), armador_->id().toLongLong());
        const QString tamanho = cboTamanho->currentText().trimmed();
        // The size's condition and its parameter are added together or not at all. Choosing 40
        // adds the TYPE_TAM condition and defines Tamanho as the number 40.
        if (!tamanho.isEmpty()) {
            selecao += QStringLiteral(" AND {CNTR_TYPE.TYPE_TAM} = {?Tamanho}");
            r.defineParametro(QStringLiteral("Tamanho"), qlonglong(tamanho.toInt()));
        }
        selecao += QStringLiteral(" AND {CNTR_RUN.DEPOT_ID} = {?IdDeposito}");
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_->id().toLongLong());
        r.defineSelecao(selecao);
        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
        r.defineValorFormula(QStringLiteral("Data_Rel"), referencia.toString(QStringLiteral("dd/MM/yyyy")));
        r.defineTituloJanela(QStringLiteral("Relatório Quadro de Estoque do Dia"));

        // Both ways use the definition built above, so a condition added there reaches the preview
        // and the workbook alike.
        if (chkExcel->isChecked())
            ExportaRelatorioExcel(r.pedido());
        else
            r.executa(window());
    } catch (const std::exception& e) {
        // The normal cursor comes back before the message, which would otherwise be shown under
        // the hourglass.
        if (ampulheta)
            ampulheta->restaura();
        mostraFalha(e);
    }
}

// Clears the depot too and does not return to the session's depot, so visualizar asks for a line
// and a depot until both are chosen again.
void frmRelEstoque::limpa()
{
    // Sets today, whereas a newly opened form starts at yesterday.
    dtpDtInicial->setDate(QDate::currentDate());
    armador_->limpa();
    deposito_->limpa();
    cboTamanho->setCurrentIndex(-1);
    chkExcel->setChecked(false);
}

}  // namespace qv
