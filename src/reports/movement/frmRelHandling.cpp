/*
 * Turns the choices of two filter forms into extra conditions for their reports on visits with no
 * gate-in or no gate-out handling value. Both constructors add their controls to the common filter
 * area and then call carrega. The clause methods read those controls and return text, passing size
 * and gate-out kind as report parameters. Size and container kind go through one shared helper, so
 * a change there reaches both reports.
 */
#include "reports/movement/frmRelHandling.h"

#include "common/ParCodigoNome.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace qv {

namespace {

// The parent owns the box. Qt makes the first item added to an empty box current, so a size list
// starts on its blank entry, which filters nothing.
QComboBox* lista(QWidget* pai, const char* nome, const QStringList& itens)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->addItems(itens);
    return c;
}

// Size and kind clauses, the same on both forms.
QString clausulasTamanhoETipo(const QComboBox* tamanho, const QComboBox* tipo, report::ControleRelatorio& r)
{
    QString s;
    // The blank entry and an index of -1 both give empty text, so neither adds a condition.
    // Choosing "20" adds the TYPE_TAM test and defines Tamanho as 20; the parameter is defined
    // only along with the clause that uses it.
    if (!tamanho->currentText().trimmed().isEmpty()) {
        s += QStringLiteral(" AND {CNTR_TYPE.TYPE_TAM} = {?Tamanho}");
        r.defineParametro(QStringLiteral("Tamanho"), qlonglong(tamanho->currentText().trimmed().toInt()));
    }
    // Goes by position, not by label, so both forms must keep the same order: position 2 reads DRY
    // on one and OUTROS on the other. Positions 0 and -1 add nothing.
    switch (tipo->currentIndex()) {
    case 1:
        s += QStringLiteral(" AND {CNTR_TYPE.TYPE_TIPO} ='R' ");
        break;
    case 2:
        s += QStringLiteral(" AND {CNTR_TYPE.TYPE_TIPO} ='S' ");
        break;
    case 3:
        // The parentheses keep the OR from splitting the AND conditions around it.
        s += QStringLiteral(" AND ( {CNTR_TYPE.TYPE_CODE} ='GENS' OR {CNTR_TYPE.TYPE_CODE} ='GEN') ");
        break;
    default:
        break;
    }
    return s;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------

frmRelHandlingIN::frmRelHandlingIN(QWidget* pai) : FormRelatorio(pai)
{
    setObjectName(QStringLiteral("frmRelHandlingIN"));
    setWindowTitle(QStringLiteral("Relatório de Handling IN"));
    cboTamanho = lista(this, "cboTamanho", {QString(), QStringLiteral("20"), QStringLiteral("40")});
    cboTipoCont = lista(this, "cboTipoCont", {QStringLiteral("TODOS"), QStringLiteral("REEFER"), QStringLiteral("DRY"), QStringLiteral("GENSET")});
    chkDevExp = new QCheckBox(QStringLiteral("Somente devolução de Exportação"), this);
    chkDevExp->setObjectName(QStringLiteral("chkDevExp"));
    chk3Rd = new QCheckBox(QStringLiteral("Somente 3RD"), this);
    chk3Rd->setObjectName(QStringLiteral("chk3Rd"));
    QGridLayout* g = areaFiltros();
    g->addWidget(rotulo(QStringLiteral("Tamanho"), cboTamanho), 0, 0);
    g->addWidget(cboTamanho, 0, 1);
    g->addWidget(rotulo(QStringLiteral("Tipo Cont."), cboTipoCont), 0, 2);
    g->addWidget(cboTipoCont, 0, 3);
    g->addWidget(chkDevExp, 1, 0, 1, 2);
    g->addWidget(chk3Rd, 1, 2, 1, 2);
    setTabOrder(dtpDtFinal, txtDepot);
    // Comes last because virtual calls made from here already reach this class's overrides, and
    // those use the controls created above.
    carrega();
}

void frmRelHandlingIN::padroes()
{
    cboTipoCont->setCurrentIndex(0);
}

void frmRelHandlingIN::limpa()
{
    FormRelatorio::limpa();
    cboTamanho->setCurrentIndex(-1);
    cboTipoCont->setCurrentIndex(-1);
    chkDevExp->setChecked(false);
    chk3Rd->setChecked(false);
}

QString frmRelHandlingIN::clausulasAntesDoDeposito(report::ControleRelatorio& r) const
{
    return QStringLiteral(" AND ISNULL ({CNTR_RUN.CRUN_HANDLING_IN}) ") + clausulasTamanhoETipo(cboTamanho, cboTipoCont, r);
}

// Each ticked box narrows the result, so with both ticked a visit has to meet both conditions. The
// report object is left unnamed because these clauses need no parameter.
QString frmRelHandlingIN::clausulasDepoisDoDeposito(report::ControleRelatorio&) const
{
    QString s;
    if (chkDevExp->isChecked())
        s += QStringLiteral(" AND {CNTR_RUN.ACTVY_ID_IN}=2 ");
    if (chk3Rd->isChecked())
        s += QStringLiteral(" AND not IsNull ({V_Total_Itens_Estimativa_3RD.CRUN_ID}) ");
    return s;
}

// ---------------------------------------------------------------------------------------------------

frmRelHandlingOUT::frmRelHandlingOUT(QWidget* pai) : FormRelatorio(pai)
{
    setObjectName(QStringLiteral("frmRelHandlingOUT"));
    setWindowTitle(QStringLiteral("Relatório de Handling Saida"));
    cboTamanho = lista(this, "cboTamanho", {QString(), QStringLiteral("20"), QStringLiteral("40")});
    cboTipoCont = lista(this, "cboTipoCont", {QStringLiteral("TODOS"), QStringLiteral("REEFER"), QStringLiteral("OUTROS"), QStringLiteral("GENSET")});
    cboTpSaida = new QComboBox(this);
    cboTpSaida->setObjectName(QStringLiteral("cboTpSaida"));
    // Each text is paired with an activity id kept as item data, so the query does not depend on
    // list order: "Liberacao Vendas" sits at index 5 and yields 16. The texts have to stay within
    // what fromLatin1 reads, one byte per character.
    const std::pair<const char*, int> saidas[] = {
        {"Liberacao de Exportacao Externo", 11}, {"Liberacao Embarque de Vazios   ", 12}, {"Liberacao Off-Hire             ", 13},
        {"Liberacao Transf.Rodoviaria    ", 14}, {"Liberacao On-Hire              ", 15}, {"Liberacao Vendas               ", 16},
        {"Liberacao Exportacao Interno", 17},
    };
    for (const auto& [texto, atividade] : saidas)
        cboTpSaida->addItem(QString::fromLatin1(texto), atividade);
    cboTpSaida->setCurrentIndex(-1);

    auto* fraMovInt = new QGroupBox(QStringLiteral("Relacionar as unidades de Movimentação Interna"), this);
    fraMovInt->setObjectName(QStringLiteral("fraMovInt"));
    auto* lm = new QHBoxLayout(fraMovInt);
    // Having fraMovInt as common parent makes the two buttons exclude each other.
    optMovIntSim = new QRadioButton(QStringLiteral("Sim"), fraMovInt);
    optMovIntSim->setObjectName(QStringLiteral("optMovIntSim"));
    optMovIntNao = new QRadioButton(QStringLiteral("Não"), fraMovInt);
    optMovIntNao->setObjectName(QStringLiteral("optMovIntNao"));
    lm->addWidget(optMovIntSim);
    lm->addWidget(optMovIntNao);

    QGridLayout* g = areaFiltros();
    g->addWidget(rotulo(QStringLiteral("Tamanho"), cboTamanho), 0, 0);
    g->addWidget(cboTamanho, 0, 1);
    g->addWidget(rotulo(QStringLiteral("Tipo Cont."), cboTipoCont), 0, 2);
    g->addWidget(cboTipoCont, 0, 3);
    g->addWidget(rotulo(QStringLiteral("Tp. de Saida"), cboTpSaida), 1, 0);
    g->addWidget(cboTpSaida, 1, 1, 1, 3);
    g->addWidget(fraMovInt, 2, 0, 1, 4);

    // Choosing a kind of gate-out lists that kind alone: the internal-movement option turns to "Não".
    connect(cboTpSaida, &QComboBox::activated, this, [this] {
        if (cboTpSaida->currentIndex() < 0)
            optMovIntSim->setChecked(true);
        else
            optMovIntNao->setChecked(true);
    });
    carrega();
}

void frmRelHandlingOUT::padroes()
{
    cboTipoCont->setCurrentIndex(0);
    optMovIntSim->setChecked(true);
}

void frmRelHandlingOUT::limpa()
{
    parDeposito()->limpa();
    FormRelatorio::limpa();
    cboTamanho->setCurrentIndex(-1);
    cboTipoCont->setCurrentIndex(-1);
    cboTpSaida->setCurrentIndex(-1);
}

// Has no leading AND, unlike the other fragments here, so it can open the selection.
QString frmRelHandlingOUT::clausulaLinhas() const
{
    return QStringLiteral("  {CNTR_RUN.ARM_ID} in {?Linhas} ");
}

QString frmRelHandlingOUT::clausulasAntesDoDeposito(report::ControleRelatorio& r) const
{
    QString s = QStringLiteral(" AND ISNULL ({CNTR_RUN.CRUN_HANDLING_OUT}) ") + clausulasTamanhoETipo(cboTamanho, cboTipoCont, r);
    // A chosen gate-out kind takes the place of the internal-movement option. Picking the last
    // entry asks for activity 17 while the option stands on "Não"; adding <>17 as well would leave
    // no rows. With no kind chosen, "Não" drops 17 and "Sim" adds nothing.
    if (cboTpSaida->currentIndex() >= 0) {
        s += QStringLiteral(" AND {CNTR_RUN.ACTVY_ID_OUT} = {?TipoSaida}");
        r.defineParametro(QStringLiteral("TipoSaida"), qlonglong(cboTpSaida->currentData().toInt()));
    } else if (optMovIntNao->isChecked())
        s += QStringLiteral(" AND {CNTR_RUN.ACTVY_ID_OUT}<>17 ");
    return s;
}

}  // namespace qv
