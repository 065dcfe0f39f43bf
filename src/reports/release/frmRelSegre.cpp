/*
 * Prints the segregation report for one line at one depot, optionally narrowed by size and
 * container kind. The constructor prepares the filters and selects the user's depot; visualizar
 * insists on line and depot, then assembles the selection, its parameters and the heading formulas
 * inside roda.
 */
#include "reports/release/frmRelSegre.h"

#include "common/Log.h"
#include "common/Prompt.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

frmRelSegre::frmRelSegre(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelSegre"), QStringLiteral("Relatório de Segregação"), QStringLiteral("Dados do Relatório"), pai)
{
    cliente_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"),
                   {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                    QStringLiteral("ARM_ATIVO='T'")});
    cboTamanho = lista("cboTamanho", QStringLiteral("Tamanho"), {QString(), QStringLiteral("20"), QStringLiteral("40")});
    // visualizar passes this list's index, not its text, to clausulaTipoCont, so the order of the
    // items carries meaning.
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont(QStringLiteral("OUTROS")));
    deposito_ = parDeposito();
    excel(true);
    cmdVisualizar = botao("cmdVisualizar", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdFechar = botao("cmdFechar", QStringLiteral("&Sair"));
    connect(cmdVisualizar, &QPushButton::clicked, this, &frmRelSegre::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelSegre::limpa);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    posiciona(Posicao::Centro);
    cboTipoCont->setCurrentIndex(0);
    cboTamanho->setCurrentIndex(0);
    selecionaDepositoDoUsuario(deposito_);
}

// Emptying the depot means visualizar will ask for one again, although the form opened with the
// user's own. The size goes to -1 here and to the blank entry 0 at opening; both read as empty
// text and add no size clause.
void frmRelSegre::limpa()
{
    cliente_.limpa();
    cboTamanho->setCurrentIndex(-1);
    cboTipoCont->setCurrentIndex(0);
    deposito_.limpa();
    chkExcel->setChecked(false);
    cliente_.caixa->setFocus();
}

void frmRelSegre::visualizar()
{
    if (!cliente_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione um cliente !"));
        return;
    }
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione o Deposito !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("RelSegre")));
        // The line and the not completed condition are always present, so the optional clauses
        // that follow can all start with AND.
        QString s = QStringLiteral("{CNTR_RUN.ARM_ID}={?IdArmador} and {CNTR_RUN.CRUN_COMPLETED}='F' ");
        r.defineParametro(QStringLiteral("IdArmador"), cliente_.id());
        if (!cboTamanho->currentText().trimmed().isEmpty()) {
            s += QStringLiteral(" AND {CNTR_TYPE.TYPE_TAM} = {?Tamanho}");
            // The size is sent as a number, not as text: "40" becomes 40.
            r.defineParametro(QStringLiteral("Tamanho"), qlonglong(cboTamanho->currentText().trimmed().toInt()));
        }
        s += clausulaTipoCont(cboTipoCont->currentIndex());
        s += QStringLiteral(" AND {CNTR_RUN.DEPOT_ID}={?IdDeposito}");
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        r.defineValorFormula(QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed());
        r.defineTituloJanela(QStringLiteral("Relatorio de Segregação"));
        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
        // The report's headings get trimmed names, with the depot in capitals, while exportacao
        // below takes both names as the combos give them.
        r.defineValorFormula(QStringLiteral("Cliente"), cliente_.texto().trimmed());
        r.defineSelecao(s);
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Empresa"), empresa},
            {QStringLiteral("Cliente"), cliente_.texto()},
            {QStringLiteral("Deposito"), deposito_.texto()},
        };
    });
}

}  // namespace qv
