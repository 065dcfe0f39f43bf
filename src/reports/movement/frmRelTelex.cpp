/*
 * Prepares a detailed movement report for one line, one depot and one reference day. The
 * constructor builds the controls with helpers of the base class and wires the buttons. visualizar
 * insists on a line and a depot, then describes the report inside the callback given to roda,
 * which sets the selection, its parameters, the heading formulas and the export values from the
 * same choices.
 */
#include "reports/movement/frmRelTelex.h"

#include "common/Log.h"
#include "common/Prompt.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>

namespace qv {

frmRelTelex::frmRelTelex(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelTelex"), QStringLiteral("Relatório de Movimentação Geral Detalhada"),
                           QStringLiteral("Dados do Relatório"), pai)
{
    // Every line and lessor, active or not.
    armador_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"),
                   {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"), {}});
    deposito_ = parDeposito();
    dtpDtInicial = data("dtpDtInicial", QStringLiteral("Data Ref"));
    excel();
    cmdVisualizar = botao("cmdVisualizar", QStringLiteral("&Gerar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdFechar = botao("cmdFechar", QStringLiteral("&Sair"));
    connect(cmdVisualizar, &QPushButton::clicked, this, &frmRelTelex::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelTelex::limpa);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    posiciona(Posicao::AcimaDoCentro);
    // The form opens on yesterday, while limpa sets the date to today.
    dtpDtInicial->setDate(QDate::currentDate().addDays(-1));
    selecionaDepositoDoUsuario(deposito_);
}

void frmRelTelex::limpa()
{
    dtpDtInicial->setDate(QDate::currentDate());
    armador_.limpa();
    // Leaves no depot chosen, so visualizar will ask for one before the next report.
    deposito_.limpa();
    chkExcel->setChecked(false);
}

void frmRelTelex::visualizar()
{
    if (!armador_.escolhido()) {
        aviso(QStringLiteral("Selecione o Armador/Leasing !"));
        armador_.combo->setFocus();
        return;
    }
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Selecione o Deposito !"));
        armador_.combo->setFocus();
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        // Read once, so that the limits, the heading and the export all speak of the same day.
        const QDate dia = dtpDtInicial->date();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("RelMovGeral")));
        // The reference day whole: from its midnight up to, not including, the next day's.
        r.defineSelecao(QStringLiteral(" {V_REL_MOV_GERAL.Dt_Ref} >= {?DataInicial} AND {V_REL_MOV_GERAL.Dt_Ref} < {?DataFinal}"
                                       " AND {V_REL_MOV_GERAL.ARM_ID}={?Armador} AND {V_REL_MOV_GERAL.DEPOT_ID}={?IdDeposito}"));
        r.defineParametro(QStringLiteral("DataInicial"), dia);
        // addDays crosses month ends: for 31 January the limit is 1 February, so a row stamped
        // 23:59 on the 31st is in and one at the following midnight is out.
        r.defineParametro(QStringLiteral("DataFinal"), dia.addDays(1));
        r.defineParametro(QStringLiteral("Armador"), armador_.id());
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
        // The report formula receives a date value, while the export below gets the same day as
        // dd/MM/yyyy text.
        r.defineValorFormula(QStringLiteral("DtPosicao"), dia);
        r.defineValorFormula(QStringLiteral("Cliente"), armador_.texto().trimmed());
        r.defineTituloJanela(QStringLiteral("Relatório de Movimentação Geral"));
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Empresa"), empresa},
            {QStringLiteral("DtPosicao"), dia.toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("Cliente"), armador_.texto().trimmed()},
        };
    });
}

}  // namespace qv
