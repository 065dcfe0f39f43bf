/*
 * Builds a report on a single view for one line, one depot and a period, optionally narrowed by
 * size and container type. The constructor sets up the filters, and visualizar() insists on line
 * and depot before roda() runs the function that writes the selection. The view's name is inserted
 * into each clause through a %1 marker, so kVisao is the one place where it is written.
 */
#include "reports/stock2/frmRelTercPessoal.h"

#include "common/Log.h"
#include "common/Prompt.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

namespace {
// Serves both as the report's heading and as tituloFalha; the form and the report window have
// titles of their own.
const QString kTitulo = QStringLiteral("Relatorio de Terceiro Pessoal");
// The clauses read their fields from this view, including those that clausulaTipoCont() writes, as
// it receives the name too.
const QString kVisao = QStringLiteral("V_Dev_Importacao_Est_Lav");
}  // namespace

frmRelTercPessoal::frmRelTercPessoal(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelTercPessoal"), QStringLiteral("Relatório (Terceira Pessoal)"),
                           QStringLiteral("Dados do Relatório"), pai)
{
    armador_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"),
                   {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                    QStringLiteral("ARM_ATIVO='T'")});
    dtpDtInicial = data("dtpDtInicial", QStringLiteral("Data Inicial"));
    dtpDtFinal = data("dtpDtFinal", QStringLiteral("Data Final"));
    cboTamanho = lista("cboTamanho", QStringLiteral("Tamanho"), {QString(), QStringLiteral("20"), QStringLiteral("40")});
    // itensTipoCont() and clausulaTipoCont() belong together: the position in this list is what
    // visualizar() passes on to get the clause.
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    deposito_ = parDeposito();
    // Between the filter frame and the buttons.
    excel(true);
    cmdVisualizar = botao("cmdVisualizar", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdFechar = botao("cmdFechar", QStringLiteral("&Sair"));
    connect(cmdVisualizar, &QPushButton::clicked, this, &frmRelTercPessoal::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelTercPessoal::limpa);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    posiciona(Posicao::Centro);
    // The form opens on yesterday and today, whereas limpa() sets both dates to today.
    dtpDtInicial->setDate(QDate::currentDate().addDays(-1));
    dtpDtFinal->setDate(QDate::currentDate());
    cboTipoCont->setCurrentIndex(0);
    selecionaDepositoDoUsuario(deposito_);
}

// Leaves both combos at index -1 and no depot chosen, so a line and a depot must be picked again
// before the next run. The focus ends in the line's code box, ready for a new entry.
void frmRelTercPessoal::limpa()
{
    armador_.limpa();
    dtpDtInicial->setDate(QDate::currentDate());
    dtpDtFinal->setDate(QDate::currentDate());
    cboTamanho->setCurrentIndex(-1);
    cboTipoCont->setCurrentIndex(-1);
    deposito_.limpa();
    chkExcel->setChecked(false);
    armador_.caixa->setFocus();
}

void frmRelTercPessoal::visualizar()
{
    // The line and the depot are checked here because the function below uses both ids without a
    // condition.
    if (!armador_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione um cliente !"));
        return;
    }
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione o Deposito !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("RelDevImpLavEst")));
        // arg() replaces each of the three %1 markers with the view's name, so the text starts
        // "{V_Dev_Importacao_Est_Lav.ARM_ID}={?Armador}". The {?...} names are left alone, being
        // no markers of arg(). Both dates are included in the period.
        QString s = QStringLiteral("{%1.ARM_ID}={?Armador} AND {%1.DATA_IN} >= {?DataInicial} AND {%1.DATA_IN} <= {?DataFinal}").arg(kVisao);
        r.defineParametro(QStringLiteral("Armador"), armador_.id());
        r.defineParametro(QStringLiteral("DataInicial"), dtpDtInicial->date());
        r.defineParametro(QStringLiteral("DataFinal"), dtpDtFinal->date());
        // No clause is added for the blank item or for index -1. Otherwise "40" is passed as the
        // number 40.
        if (!cboTamanho->currentText().trimmed().isEmpty()) {
            s += QStringLiteral(" AND {%1.CNTR_TAM} = {?Tamanho}").arg(kVisao);
            r.defineParametro(QStringLiteral("Tamanho"), qlonglong(cboTamanho->currentText().trimmed().toInt()));
        }
        // Works from the index, not the text, and that index is -1 after limpa(). The result is
        // appended as it stands, so it has to bring its own AND or be empty.
        s += clausulaTipoCont(cboTipoCont->currentIndex(), kVisao);
        r.defineValorFormula(QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed());
        s += QStringLiteral(" AND {%1.DEPOT_ID}={?IdDeposito}").arg(kVisao);
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
        r.defineValorFormula(QStringLiteral("DtInicial"), dtpDtInicial->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("DtFinal"), dtpDtFinal->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("Cliente"), armador_.texto().trimmed());
        r.defineValorFormula(QStringLiteral("Titulo"), kTitulo);
        tituloFalha = kTitulo;
        r.defineSelecao(s);
        r.defineTituloJanela(QStringLiteral("Relatorio de Entrada"));
    });
}

}  // namespace qv
