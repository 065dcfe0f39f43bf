/*
 * Turns the choices on an inventory form into the parts of a report: a file name, a window title,
 * a selection formula and the values that formula refers to. The constructor adds this form's
 * controls to the filter grid of PainelInventario, and the overrides read those controls at the
 * moment they are called, so no copy of a choice can go stale. verificaProprias refuses a missing
 * container type or a bad day count. The methods that build the report read the same controls
 * without checking them again, so they count on its approval.
 */
#include "reports/stock/frmRelInventario.h"

#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

namespace qv {

namespace {

// The day count as typed, whole or with decimals ("1.5" or "1,5").
double numeroDeDias(QString texto, bool* ok = nullptr)
{
    // The C locale reads the point as the decimal sign whatever the regional settings, hence the
    // replaced comma: "1,5" becomes "1.5" and then 1.5. Text that is no number gives 0 and sets ok
    // to false.
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    return QLocale::c().toDouble(texto, ok);
}

// A whole count goes as a whole number, a count with decimals as it is.
QVariant comoValor(double dias)
{
    // The cast drops the fraction, so equality means there was none: 30.0 goes as the integer 30,
    // while 1.5 is compared with 1.0 and stays a double.
    return dias == double(qlonglong(dias)) ? QVariant(qlonglong(dias)) : QVariant(dias);
}

// Qt ignores setChecked(false) on the checked button of an exclusive set, so exclusivity is lifted
// for the call and put back afterwards. Without this the form could not return to having neither
// container type chosen.
void desliga(QRadioButton* b)
{
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
}

}  // namespace

frmRelInventario::frmRelInventario(QWidget* pai) : PainelInventario(pai)
{
    setObjectName(QStringLiteral("frmRelInventario"));
    setWindowTitle(QStringLiteral("Relatório Inventário Terminal  (FIFO / TURN TIME / POS.PATIO)"));

    cboTipoRel = new ComboNome(this);
    cboTipoRel->setObjectName(QStringLiteral("cboTipoRel"));
    // The positions count, not the texts: turnTime(), segregado() and nomeRelatorio() test index 1
    // for turn time, 2 for yard position and 0 for FIFO, and take no choice (-1) as FIFO.
    // Reordering the items means changing those tests too.
    cboTipoRel->addItems({QStringLiteral("FIFO"), QStringLiteral("TURN TIME"), QStringLiteral("POS.PATIO")});
    cboTipoRel->setCurrentIndex(-1);
    auto* fraTipo = new QGroupBox(QStringLiteral("Tipo do Container"), this);
    fraTipo->setObjectName(QStringLiteral("fraTipoContainer"));
    auto* lt = new QHBoxLayout(fraTipo);
    optNormal = new QRadioButton(QStringLiteral("Normal"), fraTipo);
    optNormal->setObjectName(QStringLiteral("optNormal"));
    optISO = new QRadioButton(QStringLiteral("ISO Code"), fraTipo);
    optISO->setObjectName(QStringLiteral("optISO"));
    lt->addWidget(optNormal);
    lt->addWidget(optISO);
    chkDias = new QCheckBox(QStringLiteral("Nº Dias"), this);
    chkDias->setObjectName(QStringLiteral("chkDias"));
    txtNDias = new QLineEdit(this);
    txtNDias->setObjectName(QStringLiteral("txtNDias"));
    txtNDias->setMaxLength(3);
    txtNDias->setMaximumWidth(50);
    txtNDias->setAccessibleName(QStringLiteral("Nº Dias"));
    filtroNumerico(txtNDias, kTituloPadrao);
    chkRMK = new QCheckBox(QStringLiteral("Remarks / unidades Reefers"), this);
    chkRMK->setObjectName(QStringLiteral("chkRMK"));
    chkSegregado = new QCheckBox(QStringLiteral("Só os Segregados"), this);
    chkSegregado->setObjectName(QStringLiteral("chkSegregado"));

    QGridLayout* g = areaFiltros();
    g->addWidget(rotulo(QStringLiteral("Tipo de Relatorio"), cboTipoRel), 5, 0);
    g->addWidget(cboTipoRel, 5, 1);
    g->addWidget(fraTipo, 5, 2, 1, 2);
    auto* dias = new QHBoxLayout;
    dias->addWidget(chkDias);
    dias->addWidget(txtNDias);
    dias->addStretch();
    g->addLayout(dias, 4, 2, 1, 2);
    g->addWidget(chkRMK, 7, 0, 1, 2);
    g->addWidget(chkSegregado, 7, 2, 1, 2);

    // Both ticking and unticking put the count back to 0, which verificaProprias refuses, so a
    // ticked box obliges the user to type a count. The clicked signal follows the user's action,
    // not a setChecked made by code.
    connect(chkDias, &QCheckBox::clicked, this, [this](bool marcado) {
        txtNDias->setText(QStringLiteral("0"));
        txtNDias->setEnabled(marcado);
    });
    // The remarks report is a report of reefers.
    connect(chkRMK, &QCheckBox::clicked, this, [this](bool marcado) { cboTipoCont->setCurrentIndex(marcado ? 1 : -1); });
    carrega();
}

void frmRelInventario::limpa()
{
    PainelInventario::limpa();
    // With both buttons off, verificaProprias asks for a container type again before the next
    // report.
    desliga(optISO);
    desliga(optNormal);
}

bool frmRelInventario::turnTime() const
{
    return cboTipoRel->currentIndex() == 1;
}

bool frmRelInventario::segregado() const
{
    // The segregated view is the FIFO report's only; the yard-position report ignores the box.
    const int tipo = cboTipoRel->currentIndex();
    return (tipo == -1 || tipo == 0) && chkSegregado->isChecked();
}

QString frmRelInventario::nomeRelatorio() const
{
    const bool iso = optISO->isChecked();
    // The remarks box is tested before the report type and so takes precedence. With FIFO, ISO
    // Code and the segregated box the name is RelInventario-IsoCode_Segregado; ticking the remarks
    // box as well makes it RelInventario-IsoCode-RMK.
    if (chkRMK->isChecked())
        return iso ? QStringLiteral("RelInventario-IsoCode-RMK") : QStringLiteral("RelInventario-RMK");
    switch (cboTipoRel->currentIndex()) {
    case 1:
        return QStringLiteral("Rel_Turn_Time");
    case 2:
        return iso ? QStringLiteral("RelInventario-Posicao-IsoCode") : QStringLiteral("RelInventario-Posicao");
    default:
        if (chkSegregado->isChecked())
            return iso ? QStringLiteral("RelInventario-IsoCode_Segregado") : QStringLiteral("RelInventario_Segregado");
        return iso ? QStringLiteral("RelInventario-IsoCode") : QStringLiteral("RelInventario");
    }
}

QString frmRelInventario::tituloJanela() const
{
    return turnTime() ? QStringLiteral("Relatório de Inventário do Terminal (TURN TIME)")
                      : QStringLiteral("Relatório de Inventário do Terminal (FIFO)");
}

bool frmRelInventario::verificaProprias()
{
    if (!optNormal->isChecked() && !optISO->isChecked()) {
        aviso(QStringLiteral("Por favor selecione o tipo do Container !"));
        return false;
    }
    if (chkDias->isChecked()) {
        const QString texto = txtNDias->text().trimmed();
        bool numero = false;
        const double dias = numeroDeDias(texto, &numero);
        // Empty text fails the conversion too, so it is tested first to get its own message. "0"
        // converts but stops at the next test, while "0,5" passes.
        if (texto.isEmpty()) {
            aviso(QStringLiteral("Por favor informar o numero de Dias !"));
            txtNDias->setFocus();
            return false;
        }
        // Any other text that is no number above zero ("-", ",") is no count of days.
        if (!numero || dias <= 0) {
            aviso(QStringLiteral("Por favor informar o numero maior que Zero !"));
            txtNDias->setFocus();
            return false;
        }
    }
    return true;
}

QString frmRelInventario::selecao(const Escolhas& e, report::ControleRelatorio& r) const
{
    QString s;
    if (turnTime()) {
        const QString v = QStringLiteral("V_INVENTARIO_TURN_TIME");
        // The opening condition carries no leading "and", so it has to stay ahead of the clauses
        // appended to it.
        s += QStringLiteral(" {V_INVENTARIO_TURN_TIME.CRUN_COMPLETED}='F' ");
        s += clausulaLinhas(v, e, r, QStringLiteral("  and "));
        s += clausulaTamanho(v, e, r);
        s += clausulaTipo(v, e, r);
        s += clausulaCarga(v, e, r);
        s += clausulaCA(v, e);
        s += clausulaDeposito(v, e, r);
        s += clausulasStatus(v, e, r);
        s += clausulaTipoUnidade(v, e);
        // Rebuilding DATA_IN from year, month and day drops its time, so calendar days are
        // compared: a unit that came in at 22:00 on the 7th counts 3 days on the 10th and meets a
        // minimum of 3.
        if (chkDias->isChecked())
            s += QStringLiteral(" and CurrentDate - date( year({V_INVENTARIO_TURN_TIME.DATA_IN}),month({V_INVENTARIO_TURN_TIME.DATA_IN}),"
                                "day({V_INVENTARIO_TURN_TIME.DATA_IN}) ) >={?NDias}");
        s += clausulaTestado(v, e, true);
        s += clausulaClasse(v, e, r);
    } else {
        const QString v = segregado() ? QStringLiteral("v_FIFO_instrucao_Segregado") : QStringLiteral("v_FIFO_instrucao");
        // The two views test different columns here, so this condition is written out twice
        // instead of being filled in from v like the next one.
        s += segregado() ? QStringLiteral(" {v_FIFO_instrucao_Segregado.P}='F' ") : QStringLiteral(" {v_FIFO_instrucao.CRUN_COMPLETED}='F' ");
        // The null test comes before the comparison so that a null revision is accepted without
        // being compared, and the parentheses keep the "or" from reaching the clauses joined later
        // by "and". One arg() call fills both %1 marks.
        s += QStringLiteral(" AND ( isnull({%1.ESMT_ULT_REV}) or {%1.ESMT_ULT_REV}=1 ) ").arg(v);
        s += clausulaLinhas(v, e, r, QStringLiteral(" and "));
        s += clausulaTamanho(v, e, r);
        s += clausulaTipo(v, e, r);
        s += clausulaCarga(v, e, r);
        s += clausulaDeposito(v, e, r);
        s += clausulasStatus(v, e, r);
        s += clausulaTipoUnidade(v, e);
        if (chkDias->isChecked())
            s += QStringLiteral(" and CurrentDate - date( year({%1.DATA_IN}),month({%1.DATA_IN}),day({%1.DATA_IN}) ) >={?NDias}").arg(v);
        s += clausulaTestado(v, e, true);
        s += clausulaCA(v, e);
        s += clausulaClasse(v, e, r);
    }
    // Both branches mention {?NDias} under this same condition, so the clause and its parameter
    // must be added or left out together.
    if (chkDias->isChecked())
        r.defineParametro(QStringLiteral("NDias"), comoValor(numeroDeDias(txtNDias->text().trimmed())));
    if (chkRMK->isChecked())
        s += QStringLiteral(" AND not IsNull ({V_FIFO_INSTRUCAO.CRUN_PTI_RMK}) ");
    return s;
}

void frmRelInventario::formulasProprias(const Escolhas&, report::ControleRelatorio& r) const
{
    // The preview and the workbook take this one count: a count typed while "Nº Dias" is unticked
    // filters nothing, so no heading may announce it.
    r.defineValorFormula(QStringLiteral("NDIAS"), chkDias->isChecked() ? comoValor(numeroDeDias(txtNDias->text().trimmed())) : QVariant(qlonglong(0)));
}

}  // namespace qv
