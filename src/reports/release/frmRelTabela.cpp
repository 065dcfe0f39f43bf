/*
 * Lets the user pick one line and previews its price table, with or without the values. The
 * constructor builds the filters and buttons through the base form's helpers; visualizar() checks
 * that a line is chosen, then fills the report inside roda(). The same lambda fills exportacao, so
 * preview and export start from the same choices.
 */
#include "reports/release/frmRelTabela.h"

#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

frmRelTabela::frmRelTabela(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelTabela"), QStringLiteral("Relatório de Componentes e Tabela de Preços"),
                           QStringLiteral("Dados do Relatório"), pai)
{
    // Only rows with ARM_ATIVO='T' are asked for; the report is later bounded by the ARM_ID of the
    // chosen row, not by the typed code.
    cliente_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"),
                   {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                    QStringLiteral("ARM_ATIVO='T'")});
    chkValores = marca("chkValores", QStringLiteral("Imprimir Valores ?"));
    excel();
    cmdVisualizar = botao("cmdVisualizar", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdFechar = botao("cmdFechar", QStringLiteral("&Sair"));
    connect(cmdVisualizar, &QPushButton::clicked, this, &frmRelTabela::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelTabela::limpa);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    semEscFecha(this);
    posiciona(Posicao::AcimaDoCentro);
}

void frmRelTabela::limpa()
{
    cliente_.limpa();
    chkValores->setChecked(false);
    chkExcel->setChecked(false);
}

void frmRelTabela::visualizar()
{
    if (!cliente_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione um cliente !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        // One text serves both the formula and the export, so the two agree: a ticked box gives
        // "S", an unticked one "N".
        const QString valores = chkValores->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("RelTabela")));
        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
        // The id goes in as a parameter, so the name IdArmador has to be the same here and in
        // defineParametro.
        r.defineSelecao(QStringLiteral("{ARMADOR.ARM_ID}={?IdArmador}"));
        r.defineParametro(QStringLiteral("IdArmador"), cliente_.id());
        r.defineValorFormula(QStringLiteral("MostraValores"), valores);
        r.defineTituloJanela(QStringLiteral("Relatório de Componentes e Tabela de Preços"));
        exportacao = QList<std::pair<QString, QVariant>>{{QStringLiteral("Empresa"), empresa}, {QStringLiteral("MostraValores"), valores}};
    });
}

}  // namespace qv
