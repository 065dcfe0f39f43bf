/*
 * Adds a tare ordering check box to the shared inventory panel and supplies what differs for this
 * report: its name, window title and selection text. The base class holds the filters and the
 * clause builders, and selecao joins their results into one condition.
 */
#include "reports/stock/frmRelInvent_Sigla.h"

#include "common/Teclado.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QGridLayout>

namespace qv {

frmRelInvent_Sigla::frmRelInvent_Sigla(QWidget* pai) : PainelInventario(pai)
{
    setObjectName(QStringLiteral("frmRelInvent_Sigla"));
    setWindowTitle(QStringLiteral("Relatório de Inventário do Terminal por Sigla"));
    chkOrderTara = new QCheckBox(QStringLiteral("Order de Tara"), this);
    chkOrderTara->setObjectName(QStringLiteral("chkOrderTara"));
    areaFiltros()->addWidget(chkOrderTara, 4, 2, 1, 2);
    // Enter and capitals only: Esc does not close this form.
    semEscFecha(this);
    // Runs after the check box exists and from this class's own constructor, when virtual calls
    // already reach overrides such as dataInicial.
    carrega();
}

void frmRelInvent_Sigla::limpa()
{
    PainelInventario::limpa();
    chkOrderTara->setChecked(false);
}

// The ordering lies in the choice of report; the selection is the same for both.
QString frmRelInvent_Sigla::nomeRelatorio() const
{
    return chkOrderTara->isChecked() ? QStringLiteral("RelInvent_SiglaOrderm") : QStringLiteral("RelInvent_Sigla");
}

QString frmRelInvent_Sigla::tituloJanela() const
{
    return QStringLiteral("Relatório de Inventário do Terminal por Sigla");
}

QString frmRelInvent_Sigla::selecao(const Escolhas& e, report::ControleRelatorio& r) const
{
    const QString v = QStringLiteral("V_FIFO_INSTRUCAO");
    QString s = clausulaData(v, e, r);
    s += QStringLiteral(" AND {V_FIFO_INSTRUCAO.CRUN_COMPLETED}='F' ");
    // The parentheses keep the or from splitting the chain of ANDs, and isnull keeps rows without
    // a value there, which =1 alone would drop.
    s += QStringLiteral(" AND ( isnull({V_FIFO_INSTRUCAO.ESMT_ULT_REV}) or {V_FIFO_INSTRUCAO.ESMT_ULT_REV}=1 ) ");
    s += clausulaLinhas(v, e, r, QStringLiteral(" AND "));
    s += clausulaTamanho(v, e, r);
    s += clausulaTipo(v, e, r);
    s += clausulaCarga(v, e, r);
    s += clausulaDeposito(v, e, r);
    s += clausulasStatus(v, e, r);
    s += clausulaTestado(v, e, false);
    s += clausulaCA(v, e);
    s += clausulaTipoUnidade(v, e);
    s += clausulaClasse(v, e, r);
    return s;
}

}  // namespace qv
