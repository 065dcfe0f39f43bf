/*
 * Collects a shipping line, a depot, two dates and a fuel price, then feeds them to the
 * RelLibExportGenSet report. The constructor builds the fields and connects the buttons;
 * visualizar checks the inputs one at a time, stopping at the first that fails, and only then
 * defines the report inside roda. The preview's formulas and the exportacao list are filled from
 * the same values in one pass, so a change to one usually needs the same change in the other.
 */
#include "reports/release/frmRelLibExportGenSet.h"

#include "common/Log.h"
#include "common/Prompt.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace qv {

frmRelLibExportGenSet::frmRelLibExportGenSet(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelLibExportGenSet"), QStringLiteral("Relatório Liberação Exportação GenSet"),
                           QStringLiteral("Relatório"), pai)
{
    DefinicaoPar linhas{QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                        QStringLiteral("ARM_ATIVO='T'")};
    linhas.soComTexto = true;
    linhas.brancosContamComoTexto = true;
    cliente_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"), linhas);
    deposito_ = parDeposito();
    dtpEnt01 = data("dtpEnt01", QStringLiteral("Data Inicial"));
    dtpEnt02 = data("dtpEnt02", QStringLiteral("Data Final"));
    rozTaxa = caixaTexto("rozTaxa", QStringLiteral("Valor do Combustivel"));
    excel(true);
    cmdImprimir = botao("cmdImprimir", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdSair = botao("cmdSair", QStringLiteral("&Fechar"));
    connect(cmdImprimir, &QPushButton::clicked, this, &frmRelLibExportGenSet::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelLibExportGenSet::limpa);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    posiciona(Posicao::Centro);
    // Both dates open on today and the user's depot is chosen last, so a line and a fuel price are
    // what remains to be filled in.
    dtpEnt01->setDate(QDate::currentDate());
    dtpEnt02->setDate(QDate::currentDate());
    selecionaDepositoDoUsuario(deposito_);
}

// The two dates keep their values here, while the depot is emptied, so visualizar refuses to run
// until a depot is chosen again.
void frmRelLibExportGenSet::limpa()
{
    cliente_.limpa();
    rozTaxa->clear();
    deposito_.limpa();
    chkExcel->setChecked(false);
}

void frmRelLibExportGenSet::visualizar()
{
    if (!cliente_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione o Cliente !"));
        cliente_.combo->setFocus();
        return;
    }
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione o Depositos !"));
        return;
    }
    // A box holding only blanks counts as empty and gets this message rather than the one about an
    // invalid number.
    if (rozTaxa->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Por favor informe o valor do combustivel !"));
        return;
    }
    // A decimal comma is shown as a point; the price must then read as a number.
    rozTaxa->setText(rozTaxa->text().replace(QLatin1Char(','), QLatin1Char('.')));
    // The C locale makes the point the decimal mark whatever the machine's settings. "3,45" was
    // rewritten to "3.45" and reads 3.45, while "1.234,50" became "1.234.50", which is no number
    // and is refused.
    bool ok = false;
    const double preco = QLocale::c().toDouble(rozTaxa->text().trimmed(), &ok);
    if (!ok) {
        aviso(QStringLiteral("Por favor informe um número válido em Valor do Combustivel !"));
        rozTaxa->setFocus();
        return;
    }
    // The lambda holds the local preco by reference, so it can only be run before visualizar
    // returns.
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        const QString cliente = cliente_.texto().trimmed().toUpper();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("RelLibExportGenSet")));
        // Each {?Name} in the selection needs a defineParametro call below with exactly the same
        // name. Both date comparisons include their limit.
        r.defineSelecao(QStringLiteral("{V_GenSet_LibExport.DATA_OUT}>= {?DataInicial} and {V_GenSet_LibExport.DATA_OUT}<= {?DataFinal}"
                                       " and {V_GenSet_LibExport.DEPOT_ID}={?IdDeposito} and {V_GenSet_LibExport.ARM_ID_OUT}={?IdArmador}"));
        r.defineParametro(QStringLiteral("DataInicial"), dtpEnt01->date());
        r.defineParametro(QStringLiteral("DataFinal"), dtpEnt02->date());
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        r.defineParametro(QStringLiteral("IdArmador"), cliente_.id());
        // The report takes the dates twice: as date parameters for the selection above, and here
        // as dd/MM/yyyy text formulas.
        r.defineValorFormula(QStringLiteral("DTINICIAL"), dtpEnt01->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("DTFINAL"), dtpEnt02->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("EMPRESA"), empresa);
        r.defineValorFormula(QStringLiteral("CLIENTE"), cliente);
        r.defineValorFormula(QStringLiteral("Tx_Diesel"), preco);
        r.defineTituloJanela(QStringLiteral("Relatório Liberação Exportação GenSet"));
        // The workbook costs the fuel at the same price as the preview.
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Empresa"), empresa},
            {QStringLiteral("DtInicial"), dtpEnt01->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("DtFinal"), dtpEnt02->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("Cliente"), cliente},
            {QStringLiteral("Tx_Diesel"), preco},
        };
    });
}

}  // namespace qv
