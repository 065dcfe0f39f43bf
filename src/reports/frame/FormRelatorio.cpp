/*
 * Builds the common report form, loads its depots and shipping lines, and turns its controls into
 * a selection formula with typed parameters for the report runner. The constructor only lays out
 * and connects the controls; carrega() fills them later, because it calls virtual methods that the
 * derived form answers. visualizar() checks the form, resets the runner, joins the clauses in a
 * fixed order and then either previews or exports. Each clause after the first brings its own "
 * AND ", and the parameters it names are set on the same runner before the run.
 */
#include "reports/frame/FormRelatorio.h"
#include "registers/dados/Armadores.h"

#include "platform/report/Definicao.h"
#include "reports/frame/Filtros.h"
#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Gravacao.h"
#include "shell/Formularios.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace qv {

namespace {

// The parent given here is provisional: adding the button to a layout that belongs to a group box
// moves it into that box.
QPushButton* botao(QWidget* pai, QLayout* l, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    l->addWidget(b);
    return b;
}

}  // namespace

FormRelatorio::FormRelatorio(QWidget* pai) : QWidget(pai)
{
    auto* principal = new QVBoxLayout(this);

    fraDados_ = new QGroupBox(QStringLiteral("Dados do Relatório"), this);
    fraDados_->setObjectName(QStringLiteral("fraDados"));
    principal->addWidget(fraDados_);
    auto* g = new QGridLayout(fraDados_);

    dtpDtInicial = campoData(this, "dtpDtInicial");
    dtpDtFinal = campoData(this, "dtpDtFinal");
    g->addWidget(rotulo(QStringLiteral("Data Inicial"), dtpDtInicial), 0, 0);
    g->addWidget(dtpDtInicial, 0, 1);
    g->addWidget(rotulo(QStringLiteral("Data Final"), dtpDtFinal), 0, 2);
    g->addWidget(dtpDtFinal, 0, 3);

    txtDepot = new QLineEdit(this);
    txtDepot->setObjectName(QStringLiteral("txtDepot"));
    txtDepot->setMaximumWidth(90);
    cboDepot = new ComboNome(this);
    cboDepot->setObjectName(QStringLiteral("cboDepot"));
    g->addWidget(rotulo(QStringLiteral("Deposito"), txtDepot), 1, 0);
    g->addWidget(txtDepot, 1, 1);
    g->addWidget(cboDepot, 1, 2, 1, 2);
    cboDepot->setAccessibleName(QStringLiteral("Deposito"));

    // Row 2 is an empty grid kept for the derived form's filters, between the depot and the line
    // list, so these can be added later without moving the rows around them.
    filtros_ = new QGridLayout;
    g->addLayout(filtros_, 2, 0, 1, 4);

    auto* fraArmadores = fraArmadores_ = new QGroupBox(QStringLiteral("Armador/Leasing"), this);
    fraArmadores->setObjectName(QStringLiteral("fraArmadores"));
    auto* la = new QVBoxLayout(fraArmadores);
    lstProcessos = new QListWidget(fraArmadores);
    lstProcessos->setObjectName(QStringLiteral("lstProcessos"));
    lstProcessos->setSelectionMode(QAbstractItemView::MultiSelection);
    lstProcessos->setAccessibleName(QStringLiteral("Armador/Leasing"));
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::Monospace);
    courier.setFixedPitch(true);
    lstProcessos->setFont(courier);
    lstProcessos->setMinimumHeight(160);
    la->addWidget(lstProcessos);
    g->addWidget(fraArmadores, 3, 0, 1, 4);

    chkExcel = new QCheckBox(QStringLiteral("Gerar relatório para Excel"), this);
    chkExcel->setObjectName(QStringLiteral("chkExcel"));
    g->addWidget(chkExcel, 4, 0, 1, 4);

    auto* fraBotoes = new QGroupBox(this);
    fraBotoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(fraBotoes);
    cmdSelec = botao(this, lb, "cmdSelec", QStringLiteral("Sel.Todos"));
    cmdLimpar = botao(this, lb, "cmdLimpar", QStringLiteral("&Limpar"));
    cmdFechar = botao(this, lb, "cmdFechar", QStringLiteral("&Sair"));
    cmdVisualizar = botao(this, lb, "cmdVisualizar", QStringLiteral("&Visualizar"));
    principal->addWidget(fraBotoes);

    // The table, columns and "DEPOT_ATIVO=1" condition are written again in carrega(), which fills
    // the combo. Change both together, or the pair and the list will work on different depots.
    deposito_ = new ParCodigoNome(txtDepot, cboDepot,
                                  {QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_NOME"),
                                   QStringLiteral("DEPOT_ID"), QStringLiteral("DEPOT_ATIVO=1"), {}, QStringLiteral("DEPOT_NOME"),
                                   QStringLiteral("DEPOT_NOME")});

    // The slots limpa() and visualizar() are virtual, so these connections reach a derived form's
    // override without connecting again.
    connect(cmdSelec, &QPushButton::clicked, this, &FormRelatorio::selecionaTodos);
    connect(cmdLimpar, &QPushButton::clicked, this, &FormRelatorio::limpa);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(cmdVisualizar, &QPushButton::clicked, this, &FormRelatorio::visualizar);
}

FormRelatorio::~FormRelatorio() = default;

// Index 1 of the main layout lies between the data frame (0) and the buttons. The box has to leave
// the grid first, and inserting it makes the form its parent again. The cast relies on the
// constructor having given the form a QVBoxLayout.
void FormRelatorio::excelForaDoQuadro()
{
    fraDados_->layout()->removeWidget(chkExcel);
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, chkExcel);
}

void FormRelatorio::tituloArmadores(const QString& titulo)
{
    fraArmadores_->setTitle(titulo);
    // The accessible name repeats the caption, so a screen reader announces the same title that
    // the frame shows.
    lstProcessos->setAccessibleName(titulo);
}

// The label's name is built from the control's, so the control must be named before this call:
// "txtDepot" gives "lbltxtDepot". A null control leaves a label with no buddy and no name.
QLabel* FormRelatorio::rotulo(const QString& texto, QWidget* controle)
{
    auto* l = new QLabel(texto, this);
    l->setBuddy(controle);
    if (controle)
        l->setObjectName(QStringLiteral("lbl") + controle->objectName());
    return l;
}

// Virtual calls made here reach the derived form only because its own constructor makes the call;
// from the constructor of this class they would stop at the versions of this class.
void FormRelatorio::carrega()
{
    // 1. A little above the centre of the main window's client area.
    const QSize area = areaCliente();
    // A factor of exactly 1.0 sets no property and leaves the placement to whoever shows the form.
    // With 0.85, an area 900 high and a form 500 high give 382.5 - 250, cut to 132.
    if (!area.isEmpty() && fatorAltura() != 1.0)
        setProperty("qvTopo", qMax(0, int(area.height() / 2.0 * fatorAltura() - sizeHint().height() / 2.0)));
    // 2. Yesterday and today, by the workstation's clock.
    const QDate hoje = QDate::currentDate();
    dtpDtInicial->setDate(hoje.addDays(-1));
    dtpDtFinal->setDate(hoje);
    // 3. The form's own defaults.
    padroes();
    // 4 to 6. Every active depot, the user's selected, its code in the box.
    try {
        // One try covers both lists: if the depots fail to load, the line list is not attempted,
        // the failure is shown and the form still opens.
        CarregaCombo(cboDepot, banco(), QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_NOME"),
                     QStringLiteral("DEPOT_ID"), QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_ATIVO=1"), QStringLiteral("DEPOT_NOME"));
        escolheDepositoDaSessao(cboDepot);
        // 7. The line list.
        CarregaArmadores();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void FormRelatorio::CarregaArmadores()
{
    lstProcessos->clear();
    for (const dados::ArmadorDaLista& a : dados::armadoresAtivos(banco(), true)) {
        auto* item = new QListWidgetItem(textoItemArmador(a.id, a.codigo, a.nome), lstProcessos);
        // The whole id goes in the data because the text keeps three digits of it; both selection
        // readers take it from here.
        item->setData(Qt::UserRole, a.id);
    }
}

void FormRelatorio::selecionaTodos()
{
    for (int i = 0; i < lstProcessos->count(); ++i)
        lstProcessos->item(i)->setSelected(true);
}

void FormRelatorio::DesmarcaArmadores()
{
    for (int i = 0; i < lstProcessos->count(); ++i)
        lstProcessos->item(i)->setSelected(false);
}

// Both dates become today, unlike the yesterday-to-today period of carrega(), and the depot choice
// is left alone. A derived form with filters of its own overrides this and calls it for the common
// part.
void FormRelatorio::limpa()
{
    dtpDtInicial->setDate(QDate::currentDate());
    dtpDtFinal->setDate(QDate::currentDate());
    chkExcel->setChecked(false);
    DesmarcaArmadores();
}

QString FormRelatorio::linhasSelecionadas() const
{
    QStringList ids;
    for (int i = 0; i < lstProcessos->count(); ++i)
        if (lstProcessos->item(i)->isSelected())
            ids.append(QString::number(lstProcessos->item(i)->data(Qt::UserRole).toLongLong()));
    return ids.join(QLatin1Char(','));
}

// This list is what the run uses, both for the check in confere() and for {?Linhas}; an empty list
// means that no line is selected.
QVariantList FormRelatorio::idsLinhasSelecionadas() const
{
    QVariantList ids;
    for (int i = 0; i < lstProcessos->count(); ++i)
        if (lstProcessos->item(i)->isSelected())
            ids.append(lstProcessos->item(i)->data(Qt::UserRole).toLongLong());
    return ids;
}

// This clause opens the formula, so it has no AND. An override must return a condition and not an
// empty text, since the clauses added after it begin with " AND ".
QString FormRelatorio::clausulaLinhas() const
{
    return QStringLiteral(" {CNTR_RUN.ARM_ID} in {?Linhas} ");
}

// The runner is passed so that an override can set a parameter at the moment it writes the clause
// naming it. The text returned is appended as it is, so it needs its own leading " AND ".
QString FormRelatorio::clausulasAntesDoDeposito(report::ControleRelatorio&) const
{
    return {};
}

QString FormRelatorio::clausulasDepoisDoDeposito(report::ControleRelatorio&) const
{
    return {};
}

// visualizar() stops without a word when this returns false, so an override has to show its
// message before returning.
bool FormRelatorio::confere()
{
    if (idsLinhasSelecionadas().isEmpty()) {
        aviso(mensagemSemLinha());
        return false;
    }
    return true;
}

void FormRelatorio::visualizar()
{
    if (!confere())
        return;
    const QVariantList ids = idsLinhasSelecionadas();
    // Declared outside the try so that the catch can reach it. It is still empty if NomeEmpresa()
    // throws, which is why the catch tests it first.
    std::optional<Ampulheta> ampulheta;
    // The run's progress window lets the program work meanwhile: the form stays until the run ends.
    FormularioOcupado ocupado(this);
    try {
        const QString empresa = NomeEmpresa();
        ampulheta.emplace();
        report::ControleRelatorio& r = report::CSTRELATORIO();
        // The runner comes from a shared accessor and is not created here, so the reset has to
        // precede everything set below; a later one would undo it.
        r.reinicia();
        r.defineArquivo(report::caminhoRelatorio(nomeRelatorio()));

        QString selecao = clausulaLinhas();
        // {?Linhas} is set whatever clausulaLinhas() returns, so an override may place the name in
        // a condition of its own without binding it again.
        r.defineParametro(QStringLiteral("Linhas"), ids);
        // A form whose period is optional (no report type chosen) gives no period field.
        const QString periodo = campoPeriodo();
        // With the default field this adds " AND {CNTR_RUN.DATA_IN} >= {?DataInicial} AND
        // {CNTR_RUN.DATA_IN} <= {?DataFinal}", both ends included.
        if (!periodo.isEmpty()) {
            selecao += QStringLiteral(" AND ") + periodo + QStringLiteral(" >= {?DataInicial}");
            selecao += QStringLiteral(" AND ") + periodo + QStringLiteral(" <= {?DataFinal}");
            r.defineParametro(QStringLiteral("DataInicial"), dtpDtInicial->date());
            r.defineParametro(QStringLiteral("DataFinal"), dtpDtFinal->date());
        }
        selecao += clausulasAntesDoDeposito(r);
        // With no depot chosen neither the clause nor its parameter exists, and the report is not
        // limited by depot. formulaDeposito() governs just the printed name; the filter applies
        // either way.
        if (parDeposito()->temEscolha()) {
            if (formulaDeposito())
                r.defineValorFormula(QStringLiteral("Deposito"), cboDepot->currentText().toUpper().trimmed());
            selecao += QStringLiteral(" AND ") + campoDeposito() + QStringLiteral(" = {?IdDeposito}");
            r.defineParametro(QStringLiteral("IdDeposito"), parDeposito()->id().toLongLong());
        }
        selecao += clausulasDepoisDoDeposito(r);

        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
        // The two dates go to the headings even when campoPeriodo() is empty and they filter
        // nothing.
        r.defineValorFormula(QStringLiteral("DtInicial"), dtpDtInicial->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("DtFinal"), dtpDtFinal->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineSelecao(selecao);
        r.defineTituloJanela(tituloJanela());

        if (chkExcel->isChecked()) {
            // An empty optional exports with the values set above. A list that is present but
            // empty is different: exportaComValores() then clears those values and puts none in
            // their place.
            if (const auto valores = valoresExcel(empresa))
                exportaComValores(r, *valores);
            else
                ExportaRelatorioExcel(r.pedido());
        } else {
            r.executa(window());
        }
    } catch (const std::exception& e) {
        // The hourglass is restored before the message, so that it is not still in force while the
        // user reads it.
        if (ampulheta)
            ampulheta->restaura();
        mostraFalha(e);
    }
}

}  // namespace qv
