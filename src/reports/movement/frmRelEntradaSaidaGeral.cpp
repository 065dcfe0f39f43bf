/*
 * Builds the filter form and the selection text of a report on the view
 * V_Movimentacao_Entrada_Saida. The constructor adds a direction list to the common form, confere
 * insists on a depot, a direction and a line, and the clause methods return fragments of the
 * selection. The index of the direction list is what links them: confere requires one and the last
 * clause method turns it into a condition.
 */
#include "reports/movement/frmRelEntradaSaidaGeral.h"

#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "shell/Relatorio.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>

namespace qv {

frmRelEntradaSaidaGeral::frmRelEntradaSaidaGeral(QWidget* pai) : FormRelatorio(pai)
{
    setObjectName(QStringLiteral("frmRelEntradaSaidaGeral"));
    setWindowTitle(QStringLiteral("Relatório de Movimentação (Entrada/Saida)"));
    cboTipo = new QComboBox(this);
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    cboTipo->addItems({QStringLiteral("ENTRADAS"), QStringLiteral("SAIDAS"), QStringLiteral("AMBOS")});
    // Qt makes the first item added to an empty combo box current, so -1 is set to make the user
    // choose.
    cboTipo->setCurrentIndex(-1);
    areaFiltros()->addWidget(rotulo(QStringLiteral("Tipo "), cboTipo), 0, 0);
    areaFiltros()->addWidget(cboTipo, 0, 1, 1, 3);
    if (auto* quadro = findChild<QGroupBox*>(QStringLiteral("fraArmadores")))
        quadro->setTitle(QStringLiteral("Armador"));
    lstProcessos->setAccessibleName(QStringLiteral("Armador"));
    carrega();
}

void frmRelEntradaSaidaGeral::limpa()
{
    FormRelatorio::limpa();
    cboTipo->setCurrentIndex(-1);
}

bool frmRelEntradaSaidaGeral::confere()
{
    if (!parDeposito()->temEscolha()) {
        aviso(QStringLiteral("Por favor informar o Deposito !"));
        return false;
    }
    if (cboTipo->currentIndex() < 0) {
        aviso(QStringLiteral("Por favor informar o Tipo !"));
        return false;
    }
    if (idsLinhasSelecionadas().isEmpty()) {
        aviso(QStringLiteral("Por favor informe o Armador !"));
        return false;
    }
    return true;
}

QString frmRelEntradaSaidaGeral::clausulaLinhas() const
{
    return QStringLiteral(" {V_Movimentacao_Entrada_Saida.ARM_ID} in {?Linhas} ");
}

// Also writes the title into r, so the call matters even when it returns no condition. Index 0
// gives Tipo='E' and index 1 gives Tipo='S'; AMBOS, index 2, falls to the default and keeps both.
QString frmRelEntradaSaidaGeral::clausulasDepoisDoDeposito(report::ControleRelatorio& r) const
{
    r.defineValorFormula(QStringLiteral("Titulo"), tituloJanela());
    switch (cboTipo->currentIndex()) {
    case 0:
        return QStringLiteral(" AND {V_Movimentacao_Entrada_Saida.Tipo}='E' ");
    case 1:
        return QStringLiteral(" AND {V_Movimentacao_Entrada_Saida.Tipo}='S' ");
    default:
        return {};
    }
}

}  // namespace qv
