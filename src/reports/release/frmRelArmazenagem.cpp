/*
 * Builds the filter form of the storage report and turns its fields into a selection formula,
 * parameters and formula values. The constructor creates the fields and their starting values;
 * visualizar checks line and depot and then does its work inside the function it hands to roda.
 * There the line's charging rule is read first, because a missing rule must end the run by an
 * exception before the report is described. Check1 switches the whole run between two modes, a
 * plain entry period or a period since the last closing, and both the selection and the printed
 * values follow it. The same values are kept as name and value pairs in exportacao.
 */
#include "reports/release/frmRelArmazenagem.h"

#include "common/Banco.h"
#include "common/Falha.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "reports/dados/Relatorios.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

frmRelArmazenagem::frmRelArmazenagem(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelArmazenagem"), QStringLiteral("Relatório de Armazenagem"), QStringLiteral("Dados do Relatório"),
                           pai)
{
    // Table, code column, name column, id column and row condition, in that order; the condition
    // limits the pair to rows with ARM_ATIVO='T'.
    DefinicaoPar linhas{QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                        QStringLiteral("ARM_ATIVO='T'")};
    linhas.soComTexto = true;
    linhas.brancosContamComoTexto = true;
    cliente_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador/Leasing"), linhas);
    deposito_ = parDeposito();
    // The empty first item lets the user go back to no size after picking one.
    cboTamanho = lista("cboTamanho", QStringLiteral("Tamanho"), {QString(), QStringLiteral("20"), QStringLiteral("40")});
    // The order of these items matters: visualizar compares the index, 1 for REEFER and 2 for
    // OUTROS, so reordering them changes the filter.
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), {QStringLiteral("TODOS"), QStringLiteral("REEFER"), QStringLiteral("OUTROS")});
    dtpDtInicial = data("dtpDtInicial", QStringLiteral("Data Inicial"));
    dtpDtFinal = data("dtpDtFinal", QStringLiteral("Data Final"));
    Check1 = marca("Check1", QStringLiteral("Com Data de Fechamento ?"));
    dtpDtFechamento = data("dtpDtFechamento", QStringLiteral("Ult. Fechamento"));
    excel(true);
    cmdVisualizar = botao("cmdVisualizar", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdFechar = botao("cmdFechar", QStringLiteral("&Sair"));
    connect(cmdVisualizar, &QPushButton::clicked, this, &frmRelArmazenagem::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelArmazenagem::limpa);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    // The two dates are alternatives, as the selection with a closing date does not use the
    // initial date. The clicked signal comes from the user's clicks, not from setChecked in code,
    // so code that changes the box must set both fields itself.
    connect(Check1, &QCheckBox::clicked, this, [this](bool marcado) {
        dtpDtFechamento->setEnabled(marcado);
        dtpDtInicial->setEnabled(!marcado);
    });
    semEscFecha(this);

    posiciona(Posicao::AcimaDoCentro);
    const QDate hoje = QDate::currentDate();
    // Opened on 10 May, the form proposes 9 May to 10 May, and 10 April as the last closing.
    // addMonths falls back to the last day of a shorter month, so 31 May gives 30 April.
    dtpDtInicial->setDate(hoje.addDays(-1));
    dtpDtFinal->setDate(hoje);
    cboTipoCont->setCurrentIndex(0);
    dtpDtFechamento->setDate(hoje.addMonths(-1));
    // No click has happened yet, so the handler above has not run and the state that fits an
    // unmarked Check1 is set by hand.
    dtpDtFechamento->setEnabled(false);
}

void frmRelArmazenagem::limpa()
{
    deposito_.limpa();
    cliente_.limpa();
    dtpDtInicial->setDate(QDate::currentDate());
    dtpDtFinal->setDate(QDate::currentDate());
    cboTamanho->setCurrentIndex(-1);
    cboTipoCont->setCurrentIndex(-1);
    chkExcel->setChecked(false);
}

void frmRelArmazenagem::visualizar()
{
    if (!cliente_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione um cliente !"));
        return;
    }
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor informar o Deposito !"));
        return;
    }
    // The rule lookup below reads this text, so it is normalised in the box first: " ab1 " becomes
    // "AB1", and apostrophes are dropped.
    cliente_.caixa->setText(cliente_.caixa->text().toUpper().trimmed().remove(QLatin1Char('\'')));
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        // The rule is read by the code in the box: a box that names no line (emptied after a pick) stops
        // the run before any report is shown.
        const QString codigo = cliente_.caixa->text();
        const auto regra = dados::cobrancaDoArmadorPorCodigo(banco(), codigo);
        if (!regra)
            throw Falha(3021, QStringLiteral("Não há armador de código \"%1\" para ler a cobrança de armazenagem.").arg(codigo));
        const QString cobranca = *regra;
        const bool fechamento = Check1->isChecked();
        const QDate fecha = dtpDtFechamento->date();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("RelArmazenagem")));
        // Values travel as parameters, not inside the formula text, so each {?Name} added to s
        // needs a defineParametro of the same name. The clauses added later begin with AND and
        // rely on this first part being there.
        QString s = QStringLiteral("{ARMADOR.ARM_ID}={?IdArmador} AND {CNTR_RUN.DEPOT_ID}={?IdDeposito}");
        r.defineParametro(QStringLiteral("IdArmador"), cliente_.id());
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        // Both branches below use DataFinal, so it is defined once ahead of them.
        r.defineParametro(QStringLiteral("DataFinal"), dtpDtFinal->date());
        // With closing date 31/03 and final date 30/04, a finished visit in on 05/02 and out on
        // 02/04 is taken, and one out on 20/03 is not. The outer parentheses keep the OR from
        // bypassing the line and depot conditions.
        if (fechamento) {
            // A unit still in counts whatever its entry; one gone out counts when it left on or after
            // the closing date and came in by the final date.
            s += QStringLiteral(" AND ({CNTR_RUN.CRUN_COMPLETED}='F' OR  ( {CNTR_RUN.DATA_OUT} >= {?DataFechamento}"
                                " AND {CNTR_RUN.DATA_IN} <= {?DataFinal} ))");
            r.defineParametro(QStringLiteral("DataFechamento"), fecha);
        } else {
            // Without a closing date the entry date alone decides, with both ends included,
            // whether or not the unit has left.
            s += QStringLiteral(" AND {CNTR_RUN.DATA_IN} >= {?DataInicial}  AND {CNTR_RUN.DATA_IN} <= {?DataFinal} ");
            r.defineParametro(QStringLiteral("DataInicial"), dtpDtInicial->date());
        }
        if (cboTipoCont->currentIndex() == 1)
            s += QStringLiteral("  and {CNTR_TYPE.TYPE_TIPO}='R' ");
        else if (cboTipoCont->currentIndex() == 2)
            s += QStringLiteral("  and {CNTR_TYPE.TYPE_TIPO}='S' ");
        // No choice and the empty item both give an empty text, which leaves out the size clause;
        // "20" is sent as the number 20.
        if (!cboTamanho->currentText().trimmed().isEmpty()) {
            s += QStringLiteral(" AND {CNTR_TYPE.TYPE_TAM} = {?Tamanho}");
            r.defineParametro(QStringLiteral("Tamanho"), qlonglong(cboTamanho->currentText().trimmed().toInt()));
        }
        r.defineSelecao(s);
        // The printed period starts the day after the closing: closing 31/03 gives 01/04. Without
        // a closing date it is the initial date of the form.
        const QDate inicial = fechamento ? fecha.addDays(1) : dtpDtInicial->date();
        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
        r.defineValorFormula(QStringLiteral("DtFinal"), dtpDtFinal->date());
        r.defineValorFormula(QStringLiteral("TpRelat"), fechamento ? QStringLiteral("F") : QStringLiteral("N"));
        r.defineValorFormula(QStringLiteral("DtInicial"), inicial);
        r.defineValorFormula(QStringLiteral("Complemento"), fechamento ? QStringLiteral("(COM FECHAMENTO)") : QStringLiteral("(SAÍDOS)"));
        r.defineValorFormula(QStringLiteral("DtAtual"), dtpDtFinal->date());
        r.defineValorFormula(QStringLiteral("DtFecha"), fecha);
        r.defineValorFormula(QStringLiteral("TipoCob"), cobranca);
        r.defineTituloJanela(QStringLiteral("Relatório de Armazenagem"));
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Empresa"), empresa},
            {QStringLiteral("DtInicial"), inicial},
            {QStringLiteral("DtFinal"), dtpDtFinal->date()},
            {QStringLiteral("TpRelat"), fechamento ? QStringLiteral("F") : QStringLiteral("N")},
            {QStringLiteral("Complemento"), fechamento ? QStringLiteral("(COM FECHAMENTO)") : QStringLiteral("(SAIDOS)")},
            {QStringLiteral("DtAtual"), dtpDtFinal->date()},
            {QStringLiteral("DtFecha"), fecha},
            {QStringLiteral("TipoCob"), cobranca},
        };
    });
}

}  // namespace qv
