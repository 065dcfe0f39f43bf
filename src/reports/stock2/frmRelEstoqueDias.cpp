/*
 * Implements two report forms on one base class, which holds the controls and the logic; the
 * derived forms just supply a Variante. Filters go to the report as numbered procedure parameters
 * instead of a selection text. visualizar() requires a line, a depot and a readable number of days
 * before it calls roda(). The values meant for the workbook are collected in exportacao during the
 * same run.
 */
#include "reports/stock2/frmRelEstoqueDias.h"

#include "common/Log.h"
#include "common/Prompt.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace qv {

// The base class is initialized before v_, so it reads its name and title from v. The copy in v_
// is needed because the derived forms pass a temporary, while visualizar() uses the variant long
// after construction.
FormRelEstoqueDias::FormRelEstoqueDias(const Variante& v, QWidget* pai)
    : FormRelatorioFiltros(v.nome, v.titulo, QStringLiteral("Relatório"), pai), v_(v)
{
    armador_ = par("txtCodArm", "cboArm", QStringLiteral("Armador"),
                   {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                    QStringLiteral("ARM_ATIVO='T'")});
    deposito_ = parDeposito();
    dtBase = data("dtBase", QStringLiteral("Data-Base"));
    // The box starts empty and has no validator, so visualizar() does the checking.
    txtDias = new QLineEdit(this);
    txtDias->setObjectName(QStringLiteral("txtDias"));
    txtDias->setMaximumWidth(80);
    linha(QStringLiteral("Até "), txtDias, new QLabel(QStringLiteral("Dias"), this));
    excel();
    cmdImprimir = botao("cmdImprimir", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdSair = botao("cmdSair", QStringLiteral("&Sair"));
    connect(cmdImprimir, &QPushButton::clicked, this, &FormRelEstoqueDias::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &FormRelEstoqueDias::limpa);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    posiciona(v.posicao);
    dtBase->setDate(QDate::currentDate());
    selecionaDepositoDoUsuario(deposito_);
}

// The depot stays as chosen. Days become "0", which visualizar() accepts, unlike the empty box of
// a newly opened form.
void FormRelEstoqueDias::limpa()
{
    dtBase->setDate(QDate::currentDate());
    armador_.limpa();
    chkExcel->setChecked(false);
    txtDias->setText(QStringLiteral("0"));
}

void FormRelEstoqueDias::visualizar()
{
    if (!armador_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione o Armador !"));
        armador_.combo->setFocus();
        return;
    }
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor informe o Deposito !"));
        return;
    }
    bool numero = false;
    const double dias = txtDias->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numero);
    if (!numero || !std::isfinite(dias) || std::abs(dias) > 1e6) {
        aviso(QStringLiteral("Por favor informe o número de Dias !"));
        txtDias->clear();
        txtDias->setFocus();
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        // Days are whole: a fraction counts down to the day it is in.
        const QString nDias = QString::number(qlonglong(std::floor(dias)));
        const QString base = dtBase->date().toString(QStringLiteral("dd/MM/yyyy"));
        r.defineArquivo(report::caminhoRelatorio(v_.arquivo));
        // Parameters go by position, and as text: line id, base date, whole days, depot id. The
        // order must match the report's procedure.
        r.defineParametroProcedimento(0, QString::number(armador_.id()));
        r.defineParametroProcedimento(1, base);
        r.defineParametroProcedimento(2, nDias);
        // The depot the heading names is the depot of the rows.
        r.defineParametroProcedimento(3, QString::number(deposito_.id()));
        // Code and name joined, so code "12" and name "Norte" give "12-Norte".
        const QString linha = armador_.caixa->text() + QLatin1Char('-') + armador_.texto().trimmed();
        const QString deposito = deposito_.caixa->text() + QLatin1Char('-') + deposito_.texto().trimmed();
        r.defineValorFormula(QStringLiteral("ARMADOR"), linha);
        r.defineValorFormula(QStringLiteral("DEPOT"), deposito);
        r.defineValorFormula(QStringLiteral("EMPRESA"), empresa);
        r.defineValorFormula(QStringLiteral("DATABASE"), base);
        r.defineTituloJanela(v_.titulo);
        // Assigned as a whole, so nothing from an earlier run remains in the list.
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Armador"), v_.excelComCodigo ? linha : armador_.texto()},
            {QStringLiteral("Depot"), v_.excelComCodigo ? deposito : deposito_.texto()},
            {QStringLiteral("Empresa"), empresa},
            {QStringLiteral("DataBase"), base},
        };
    });
}

// The last value, false, puts the bare names of line and depot in the workbook, "Norte" instead of
// "12-Norte".
frmRelLibEst::frmRelLibEst(QWidget* pai)
    : FormRelEstoqueDias({QStringLiteral("frmRelLibEst"), QStringLiteral("Relatório de Containeres Liberados do Estoque (Dias)"),
                          QStringLiteral("RelEstoqueLiberados"), Posicao::TopoNaTela, false},
                         pai)
{
}

// Here the workbook gets the same "code-name" texts as the report's formulas.
frmRelEst::frmRelEst(QWidget* pai)
    : FormRelEstoqueDias({QStringLiteral("frmRelEst"), QStringLiteral("Relatório de Containeres em Estoque (Dias)"),
                          QStringLiteral("RelEstoqueDias"), Posicao::AcimaDoCentro, true},
                         pai)
{
}

}  // namespace qv
