/*
 * A variant of the inventory panel with its own pair of reports, picked by the tare check box, and
 * its own selection text built from the base class's clauses.
 */
#include "reports/stock/frmRelInvent_Testado.h"

#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QGridLayout>

namespace qv {

frmRelInvent_Testado::frmRelInvent_Testado(QWidget* pai) : PainelInventario(pai)
{
    setObjectName(QStringLiteral("frmRelInvent_Testado"));
    setWindowTitle(QStringLiteral("Relatório de Inventário do Terminal Testados"));
    chkOrderTara = new QCheckBox(QStringLiteral("Order de Tara"), this);
    chkOrderTara->setObjectName(QStringLiteral("chkOrderTara"));
    areaFiltros()->addWidget(chkOrderTara, 4, 2, 1, 2);
    carrega();
}

// The base resets the shared filters; the check box belongs to this class and has to be cleared
// here.
void frmRelInvent_Testado::limpa()
{
    PainelInventario::limpa();
    chkOrderTara->setChecked(false);
}

QString frmRelInvent_Testado::nomeRelatorio() const
{
    return chkOrderTara->isChecked() ? QStringLiteral("RelInvent_StatusOrdem") : QStringLiteral("RelInvent_Status");
}

QString frmRelInvent_Testado::tituloJanela() const
{
    return QStringLiteral("Relatório de Inventário do Terminal Testados");
}

// clausulaData comes first because the fixed conditions after it start with AND and need something
// before them. The clauses are joined by AND, so their order does not change which rows match.
QString frmRelInvent_Testado::selecao(const Escolhas& e, report::ControleRelatorio& r) const
{
    const QString v = QStringLiteral("V_FIFO_INSTRUCAO");
    QString s = clausulaData(v, e, r);
    s += QStringLiteral(" AND {V_FIFO_INSTRUCAO.CRUN_COMPLETED}='F' ");
    s += QStringLiteral(" AND ( isnull({V_FIFO_INSTRUCAO.ESMT_ULT_REV}) or {V_FIFO_INSTRUCAO.ESMT_ULT_REV}=1 ) ");
    // The last argument is the joining text, with spaces on both sides so that it cannot run into
    // its neighbours.
    s += clausulaLinhas(v, e, r, QStringLiteral("  and "));
    s += clausulaTamanho(v, e, r);
    s += clausulaTipo(v, e, r);
    s += clausulaCarga(v, e, r);
    s += clausulaCA(v, e);
    s += clausulasStatus(v, e, r);
    s += clausulaDeposito(v, e, r);
    s += clausulaTestado(v, e, false);
    s += clausulaTipoUnidade(v, e);
    s += clausulaClasse(v, e, r);
    return s;
}

}  // namespace qv
