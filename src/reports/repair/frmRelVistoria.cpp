/*
 * Builds five report forms with their filters: damaged units, surveyed units, discharge by ship
 * and voyage, washing, and genset fuelling. Each constructor creates the controls, wires the
 * buttons and sets the starting dates. Each visualizar() stops with a message at the first
 * required choice that is missing, then gives roda() a function that fills the report controller.
 * That function picks the layout, grows one selection string clause by clause and sets the heading
 * formulas. A clause names its value as {?Name} and defineParametro supplies the value under the
 * same name, so the two must be added, renamed or dropped together.
 */
#include "reports/repair/frmRelVistoria.h"

#include "common/ComboDigitavel.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "reports/stock/ParDependente.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

namespace {

// Day format of the dates shown in headings and workbook values. The selection does not use it:
// its dates go to defineParametro as QDate, so changing this format cannot change which rows are
// chosen.
const QString kDia = QStringLiteral("dd/MM/yyyy");
// Shared by the survey form's service choice, which depends on a single line, and by its check
// before the report runs.
const QString kUmArmador = QStringLiteral("Por favor, selecione apenas um armador para essa vistoria !");
const QString kAtencao = QStringLiteral("Atenção !");

// The parent given here is provisional: grupo() moves the button into its frame, which then owns
// it.
QRadioButton* opcao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* o = new QRadioButton(texto, pai);
    o->setObjectName(QLatin1String(nome));
    return o;
}

// The options of one choice in a frame of their own; none chosen at first.
QGroupBox* grupo(QWidget* pai, const QString& titulo, std::initializer_list<QRadioButton*> opcoes)
{
    auto* g = new QGroupBox(titulo, pai);
    auto* l = new QHBoxLayout(g);
    for (QRadioButton* o : opcoes) {
        // Qt makes radio buttons exclusive among the siblings of one parent. Left on the form, the
        // buttons of two different groups would switch each other off.
        o->setParent(g);
        l->addWidget(o);
    }
    return g;
}

// Leaves a group with no choice, as when the form opens. Qt refuses to uncheck the checked button
// of an exclusive group, so exclusivity is lifted around setChecked(false) and then restored;
// without that, the old choice would remain.
void desmarca(std::initializer_list<QRadioButton*> opcoes)
{
    for (QRadioButton* o : opcoes) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

// The container type pair, used by the damaged, ship/voyage and washing forms. The values are
// table, code, name and id, in that order. A fifth value, a condition on the rows offered, is
// given by other pairs such as the active lines, but not here.
DefinicaoPar defTipo()
{
    return {QStringLiteral("CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID")};
}

// The blank first entry means no size filter. The washing report tests for positions 1 and 2,
// while the other reports turn the text into a number, so a new or moved size also needs a change
// in frmRelLavador::visualizar().
QStringList tamanhos()
{
    return {QString(), QStringLiteral("20"), QStringLiteral("40")};
}

}  // namespace

// --- damaged ----------------------------------------------------------------------------------------

frmRelAvariados::frmRelAvariados(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelAvariados"), QStringLiteral("Relatório de Avariados"), QStringLiteral("Relatório"), pai)
{
    dtpDtInicial = data("dtpDtInicial", QStringLiteral("Data Inicial"));
    dtpDtFinal = data("dtpDtFinal", QStringLiteral("Data Final"));
    // The condition limits the lines offered to those with ARM_ATIVO='T'. The fuelling form builds
    // the same pair without it.
    cliente_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"),
                   {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                    QStringLiteral("ARM_ATIVO='T'")});
    tipo_ = par("txtCodTipoCntr", "cboTipoCntr", QStringLiteral("Tipo Cont."), defTipo());
    deposito_ = parDeposito();
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    chkAvaPesada = marca("chkAvaPesada", QStringLiteral("Heavy Damage"));
    chk3Rd = marca("chk3Rd", QStringLiteral("Somente 3RD"));
    // Neither code style is chosen at first. The choice decides the layout, so visualizar()
    // refuses to run until one is checked.
    optISO = opcao(this, "optISO", QStringLiteral("ISO Code"));
    optNormal = opcao(this, "optNormal", QStringLiteral("Normal"));
    linha(QStringLiteral("Tipo do Container"), grupo(this, QString(), {optISO, optNormal}));
    cboTamanho = lista("cboTamanho", QStringLiteral("Tamanho"), tamanhos());
    importador_ = par("txtCodImport", "cboImport", QStringLiteral("Importador"),
                      {QStringLiteral("CLIENTES"), QStringLiteral("CLIENTE_CODE"), QStringLiteral("CLIENTE_NOME"), QStringLiteral("CLIENTE_ID"),
                       QStringLiteral("CLIENTE_ATIVO is null")});
    optInAvar = opcao(this, "optInAvar", QStringLiteral("Avariados Geral"));
    optOutAvar = opcao(this, "optOutAvar", QStringLiteral("Avarios - Saiu do Terminal"));
    linhaInteira(grupo(this, QStringLiteral("Tipo do Relatório"), {optInAvar, optOutAvar}));
    excel();
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdVisualizar = botao("cmdVisualizar", QStringLiteral("&Visualizar"));
    cmdFechar = botao("cmdFechar", QStringLiteral("&Sair"));
    connect(cmdVisualizar, &QPushButton::clicked, this, &frmRelAvariados::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelAvariados::limpa);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    // The importer counts only for import returns; what it holds stays while it is off.
    connect(chk3Rd, &QCheckBox::toggled, this, [this](bool on) {
        importador_.caixa->setEnabled(on);
        importador_.combo->setEnabled(on);
    });
    // The toggled signal fires on a change, not for the starting state, so the importer is
    // switched off by hand to match the unticked box.
    importador_.caixa->setEnabled(false);
    importador_.combo->setEnabled(false);

    posiciona(Posicao::AcimaDoCentro);
    dtpDtInicial->setDate(QDate::currentDate());
    dtpDtFinal->setDate(QDate::currentDate());
    selecionaDepositoDoUsuario(deposito_);
}

// Returns the dates to today and empties the filters. The choice between optInAvar and optOutAvar
// is left as it is.
void frmRelAvariados::limpa()
{
    dtpDtInicial->setDate(QDate::currentDate());
    dtpDtFinal->setDate(QDate::currentDate());
    for (const ParRelatorio* p : {&cliente_, &tipo_, &deposito_, &importador_})
        p->limpa();
    desmarca({optISO, optNormal});
    cboTamanho->setCurrentIndex(-1);
    cboTipoCont->setCurrentIndex(-1);
    chkAvaPesada->setChecked(false);
    // If the box was ticked, this fires toggled and so disables the importer again. That handler
    // does not empty the importer, which is why the importer is also in the list cleared above.
    chk3Rd->setChecked(false);
    chkExcel->setChecked(false);
}

// Depot, line and code style are required; the importer, container type, size, container kind and
// heavy damage just narrow the result when given.
void frmRelAvariados::visualizar()
{
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor informar o Deposito !"));
        return;
    }
    if (!cliente_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione um cliente !"));
        return;
    }
    if (!optISO->isChecked() && !optNormal->isChecked()) {
        aviso(QStringLiteral("Por favor selecione o tipo do Container !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const bool terceiro = chk3Rd->isChecked();
        const bool iso = optISO->isChecked();
        // Two independent choices give four layouts. For example, ISO with the 3RD box ticked
        // gives RelAvariados-IsoCode3Rd, and Normal without it gives RelAvariados.
        const QString arquivo = terceiro ? (iso ? QStringLiteral("RelAvariados-IsoCode3Rd") : QStringLiteral("RelAvariados3RD"))
                                         : (iso ? QStringLiteral("RelAvariados-IsoCode") : QStringLiteral("RelAvariados"));
        r.defineArquivo(report::caminhoRelatorio(arquivo));
        // The estimate must carry the mark ESMT_ULT_REV=1, which keeps replaced revisions out.
        // There is no isnull alternative here, unlike the ship/voyage report, which lets in visits
        // without an estimate.
        QString s = QStringLiteral(" {CNTR_RUN.CRUN_DT_VISTORIA} >= {?DataInicial} AND {CNTR_RUN.CRUN_DT_VISTORIA} <= {?DataFinal}"
                                   " and {ESTIMATIVAS.ESMT_ULT_REV}=1 ");
        r.defineParametro(QStringLiteral("DataInicial"), dtpDtInicial->date());
        r.defineParametro(QStringLiteral("DataFinal"), dtpDtFinal->date());
        if (terceiro) {
            s += QStringLiteral(" AND {CNTR_RUN.ACTVY_ID_IN}=3 ");
            // The importer is read inside this branch on purpose: its controls keep their content
            // while disabled, and reading it elsewhere would filter by a choice the user has
            // switched off.
            if (importador_.escolhido()) {
                s += QStringLiteral(" AND {CNTR_RUN.CLIENTE_ID_IN}={?IdImportador}");
                r.defineParametro(QStringLiteral("IdImportador"), importador_.id());
            }
        }
        s += QStringLiteral(" AND {CNTR_RUN.ARM_ID}={?IdLinha}");
        r.defineParametro(QStringLiteral("IdLinha"), cliente_.id());
        if (tipo_.escolhido()) {
            s += QStringLiteral(" AND {CONTAINER.TYPE_ID} = {?IdTipo}");
            r.defineParametro(QStringLiteral("IdTipo"), tipo_.id());
        }
        s += clausulaTipoCont(cboTipoCont->currentIndex());
        // The capitals and trimming serve the heading. The rows are chosen by the depot's id, so
        // the way the name is written has no effect on them.
        const QString deposito = deposito_.texto().toUpper().trimmed();
        r.defineValorFormula(QStringLiteral("Deposito"), deposito);
        s += QStringLiteral(" AND {CNTR_RUN.DEPOT_ID}={?IdDeposito}");
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        // Just optOutAvar adds a clause. With optInAvar, or with neither button chosen, completed
        // and open visits are both listed.
        if (optOutAvar->isChecked())
            s += QStringLiteral(" AND {CNTR_RUN.CRUN_COMPLETED}='T' ");
        // Both the blank entry and the cleared state (index -1) give an empty text and add no
        // clause. Choosing "40" adds the TYPE_TAM clause and passes the number 40, not the text.
        if (!cboTamanho->currentText().trimmed().isEmpty()) {
            s += QStringLiteral(" AND {CNTR_TYPE.TYPE_TAM} = {?Tamanho}");
            r.defineParametro(QStringLiteral("Tamanho"), qlonglong(cboTamanho->currentText().trimmed().toInt()));
        }
        if (chkAvaPesada->isChecked())
            s += QStringLiteral(" AND {CNTR_RUN.CRUN_HDAMAGE} = 1 ");
        // The string must be complete by now, so a new filter has to be appended above this call.
        r.defineSelecao(s);
        r.defineValorFormula(QStringLiteral("DtInicial"), dtpDtInicial->date().toString(kDia));
        r.defineValorFormula(QStringLiteral("DtFinal"), dtpDtFinal->date().toString(kDia));
        r.defineValorFormula(QStringLiteral("Empresa"), NomeEmpresa());
        r.defineTituloJanela(QStringLiteral("Relatório de Avariados"));
    });
}

// --- surveyed ---------------------------------------------------------------------------------------

frmRelVist::frmRelVist(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelVist"), QStringLiteral("Relatório de Containeres Vistoriados"), QStringLiteral("Relatório"), pai)
{
    // The position of an entry is its kind number: 0 all, 1 OK, 2 damaged, and the last is the one
    // tied to a given service. visualizar() tests these numbers and passes them to the layout as
    // TIPO_VISTORIA, so reordering the texts would change what the report selects.
    cboVistoria = lista("cboVistoria", QStringLiteral("Tipo de Vistoria"),
                        {QStringLiteral("Todos"), QStringLiteral("Vistoriados OK"), QStringLiteral("Vistoriados Avariados"),
                         QStringLiteral("Vistoriados C/Avaria Especifica")},
                        true);
    // Chooses the column that the two dates bound: the survey date or the entry date. The form
    // opens with neither chosen, and visualizar() asks for one.
    optVistoria = opcao(this, "optVistoria", QStringLiteral("Data Vistoria"));
    optDtEntrada = opcao(this, "optDtEntrada", QStringLiteral("Data Entrada"));
    linhaInteira(grupo(this, QString(), {optVistoria, optDtEntrada}));
    dtpIni = data("dtpIni", QStringLiteral("Data Inicial"));
    dtpFim = data("dtpFim", QStringLiteral("Data Final"));
    txtServ = new QLineEdit(this);
    txtServ->setObjectName(QStringLiteral("txtServ"));
    txtServ->setMaximumWidth(110);
    cboServ = new ComboComRequisito(this);
    cboServ->setObjectName(QStringLiteral("cboServ"));
    linha(QStringLiteral("Serviço/Reparo"), txtServ, cboServ);
    // The services are those of one line: with none or several chosen there is nothing to offer.
    servico_ = new ParDependente(
        txtServ, cboServ, {QStringLiteral("V_SERVICO_ARMADOR"), QStringLiteral("SERV_CODE"), QStringLiteral("SERV_NOME"), QStringLiteral("SERV_ID")},
        [this]() -> std::optional<ParDependente::Condicao> {
            // The list is created further down in this constructor. The function reads the member
            // when it is called, so it must not be called before that assignment.
            const QVariantList ids = lstProcessos->ids();
            // With one line chosen, say id 7, the condition becomes ARM_ID=? with 7 as its value.
            // With no line, or with 7 and 9 together, there is no condition to give and the empty
            // optional says so.
            if (ids.size() != 1)
                return std::nullopt;
            return ParDependente::Condicao{QStringLiteral("ARM_ID=?"), {ids.first()}};
        },
        [this](bool daCaixa) {
            // Called with daCaixa false and no line chosen, this stays silent. With several lines
            // chosen, or with daCaixa true, the user is told to choose just one.
            if (daCaixa || !lstProcessos->ids().isEmpty())
                aviso(kUmArmador, kAtencao);
        });
    servico_->mantemCodigoSemRequisito();
    vistoriador_ = par("txtVistoriado", "cboVistoriado", QStringLiteral("Vistoriado por"),
                       {QStringLiteral("USUARIOS"), QStringLiteral("USUA_LOGIN"), QStringLiteral("USUA_NOME"), QStringLiteral("USUA_ID")});
    // limpa() leaves this choice and the surveyor alone, so both still filter the next report
    // after the form is cleared.
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    chkAvaPesada = marca("chkAvaPesada", QStringLiteral("Heavy Damage"));
    deposito_ = parDeposito();
    lstProcessos = armadores(QStringLiteral("Armador"));
    excel();
    cmdSelec = botao("cmdSelec", QStringLiteral("Sel.Todos"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdImprimir = botao("cmdImprimir", QStringLiteral("&Visualizar"));
    cmdSair = botao("cmdSair", QStringLiteral("&Sair"));
    connect(cmdSelec, &QPushButton::clicked, lstProcessos, &ListaArmadores::selecionaTodos);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelVist::limpa);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmRelVist::visualizar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    // The kind is the entry the box shows, picked or typed.
    connect(cboVistoria, &QComboBox::currentIndexChanged, this, &frmRelVist::habilitaServico);
    // Typing can change the text without moving the index, so the index signal alone would leave
    // the service fields in the wrong state. Running habilitaServico() twice for one change does
    // no harm, as it just sets the enabled state again.
    connect(cboVistoria, &QComboBox::editTextChanged, this, &frmRelVist::habilitaServico);
    // Keys reach the controls as typed: Enter stays, Esc does not close, letters keep their case.
    enterFica(this);
    semEscFecha(this);
    // findChildren sees the widgets that exist at this moment, so the loop must stay after the
    // last control is created. A control added below it would miss this setting.
    for (QWidget* w : findChildren<QWidget*>())
        semMaiusculas(w);

    posiciona(Posicao::TopoNaTela);
    dtpIni->setDate(QDate::currentDate());
    dtpFim->setDate(QDate::currentDate());
    cboVistoria->setCurrentIndex(0);
    // Setting index 0 emits no signal when the box already stands there, so the state of the
    // service fields is set directly as well.
    habilitaServico();
    selecionaDepositoDoUsuario(deposito_);
    // A failure to load the lines is shown and the form still opens. Let out of the constructor,
    // the exception would leave the caller without a form.
    try {
        lstProcessos->carrega(true);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Opens the service fields for the kind that needs a service and closes them for the others. Their
// content is kept while closed; visualizar() does not read it for the other kinds.
void frmRelVist::habilitaServico()
{
    const bool on = entradaMostrada(cboVistoria) == kAvariaEspecifica;
    txtServ->setEnabled(on);
    cboServ->setEnabled(on);
}

void frmRelVist::limpa()
{
    // The survey kind, the container kind and the surveyor stay.
    dtpIni->setDate(QDate::currentDate());
    dtpFim->setDate(QDate::currentDate());
    // Neither date column is chosen afterwards, so the user has to pick one again before the next
    // report.
    desmarca({optVistoria, optDtEntrada});
    chkAvaPesada->setChecked(false);
    servico_->limpa();
    txtServ->setEnabled(false);
    cboServ->setEnabled(false);
    deposito_.limpa();
    chkExcel->setChecked(false);
    lstProcessos->desmarca();
    cboVistoria->setFocus();
}

// The checks run in the order date column, service, depot, line, and the first failure ends the
// call. The service counts as required just for the kind that reports on one.
void frmRelVist::visualizar()
{
    // The kind the box shows, typed or picked; an empty box, or a text naming no kind, is no kind (the
    // visit path).
    const int tipo = entradaMostrada(cboVistoria);
    if (!optVistoria->isChecked() && !optDtEntrada->isChecked()) {
        aviso(QStringLiteral("Por favor selecione o Tipo da Data !"));
        return;
    }
    if (tipo == kAvariaEspecifica && !servico_->temEscolha()) {
        aviso(QStringLiteral("Por favor informe o Serviço !"));
        return;
    }
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor informe o Deposito !"));
        return;
    }
    // The list allows several lines to be marked, but this report takes exactly one, so none and
    // two are refused with the same message. The ids are read once, and the line that passed the
    // check is the one the selection uses.
    const QVariantList linhas = lstProcessos->ids();
    if (linhas.size() != 1) {
        aviso(kUmArmador);
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        const bool servico = tipo == kAvariaEspecifica;
        // The service kind reads its fields from a view and the others from the visit table, each
        // with its own layout. Clauses common to both take the table name from here; a clause that
        // named CNTR_RUN outright would not fit the service layout.
        const QString a = servico ? QStringLiteral("V_SERVICO_ESTIMATIVA_CONTAINER") : QStringLiteral("CNTR_RUN");
        r.defineArquivo(report::caminhoRelatorio(servico ? QStringLiteral("Rel-Vistoriados-ServReparo") : QStringLiteral("Rel-Vistoriados")));
        const QString campoData = QStringLiteral("{%1.%2}").arg(a, optVistoria->isChecked() ? QStringLiteral("CRUN_DT_VISTORIA")
                                                                                           : QStringLiteral("DATA_IN"));
        // Both values are put in by one arg() call, and %2 is replaced in both places. For a
        // general report by survey date the date part reads {CNTR_RUN.CRUN_DT_VISTORIA} >=
        // {?DataInicial} and {CNTR_RUN.CRUN_DT_VISTORIA} <= {?DataFinal}.
        QString s = QStringLiteral(" {%1.ARM_ID} = {?IdLinha} and %2 >= {?DataInicial} and %2 <= {?DataFinal}").arg(a, campoData);
        r.defineParametro(QStringLiteral("IdLinha"), linhas.first());
        r.defineParametro(QStringLiteral("DataInicial"), dtpIni->date());
        r.defineParametro(QStringLiteral("DataFinal"), dtpFim->date());
        // The heading's text, and the workbook's (the three survey kinds' headings keep a trailing blank
        // that the workbook's title has not).
        QString titulo, tituloExcel;
        if (servico) {
            s += QStringLiteral(" and {V_SERVICO_ESTIMATIVA_CONTAINER.CRUN_STATUS} <> 'WS' ");
            // The service name shown in the box ends the title, so the heading tells which service
            // was asked for. The rows are chosen by the service's id further down.
            titulo = QStringLiteral("Relatório dos Containers Vistoriados - Avaria - ") + cboServ->currentText();
            tituloExcel = titulo;
            // The surveyor is matched with FUNC_ID of the view here, but with USUA_ID of the
            // estimate in the other branch. The same choice on the form therefore needs a
            // different column in each.
            if (vistoriador_.escolhido()) {
                s += QStringLiteral(" and {V_SERVICO_ESTIMATIVA_CONTAINER.FUNC_ID}={?IdVistoriador}");
                r.defineParametro(QStringLiteral("IdVistoriador"), vistoriador_.id());
            }
            // The second argument names the table the clause must refer to, which in this branch
            // is the view.
            s += clausulaTipoCont(cboTipoCont->currentIndex(), a);
            // Unticked, heavy damage is left out: the box picks one of the two kinds of unit.
            s += chkAvaPesada->isChecked() ? QStringLiteral(" AND {V_SERVICO_ESTIMATIVA_CONTAINER.CRUN_HDAMAGE}=1 ")
                                           : QStringLiteral(" AND {V_SERVICO_ESTIMATIVA_CONTAINER.CRUN_HDAMAGE}<>1 ");
            s += QStringLiteral(" AND {V_SERVICO_ESTIMATIVA_CONTAINER.SERV_ID}={?IdServico}");
            r.defineParametro(QStringLiteral("IdServico"), servico_->id().toLongLong());
        } else {
            // Kinds 0 and 2 take any status but 'WS'. Kind 1, and also an entry naming no kind,
            // take 'OK' alone.
            s += (tipo == 0 || tipo == 2) ? QStringLiteral(" and {CNTR_RUN.CRUN_STATUS} <> 'WS' ")
                                          : QStringLiteral(" and {CNTR_RUN.CRUN_STATUS} = 'OK' ");
            // The OK date separates the kinds: 1 requires CRUN_DATAOK to be filled, 2 requires it
            // to be null, and 0 does not look at it. All three keep to the estimate marked
            // ESMT_ULT_REV=1. An entry naming no kind passes through with no title and none of
            // these clauses.
            if (tipo == 0) {
                tituloExcel = QStringLiteral("Relatório dos Containers Vistoriados - Geral");
                titulo = tituloExcel + QLatin1Char(' ');
                s += QStringLiteral(" and {ESTIMATIVAS.ESMT_ULT_REV}=1 ");
            } else if (tipo == 1) {
                tituloExcel = QStringLiteral("Relatório dos Containers Vistoriados - Ok");
                titulo = tituloExcel + QLatin1Char(' ');
                s += QStringLiteral(" and not isnull({CNTR_RUN.CRUN_DATAOK}) and {ESTIMATIVAS.ESMT_ULT_REV}=1 ");
            } else if (tipo == 2) {
                tituloExcel = QStringLiteral("Relatório dos Containers Vistoriados - Avariado(s)");
                titulo = tituloExcel + QLatin1Char(' ');
                s += QStringLiteral(" and {ESTIMATIVAS.ESMT_ULT_REV}=1 and isnull({CNTR_RUN.CRUN_DATAOK}) ");
            }
            if (vistoriador_.escolhido()) {
                s += QStringLiteral(" and {ESTIMATIVAS.USUA_ID}={?IdVistoriador}");
                r.defineParametro(QStringLiteral("IdVistoriador"), vistoriador_.id());
            }
            r.defineValorFormula(QStringLiteral("CLIENTE"), QString());
            s += clausulaTipoCont(cboTipoCont->currentIndex());
            // Unlike in the service branch, an unticked box adds nothing here, so units with and
            // without heavy damage are both listed.
            if (chkAvaPesada->isChecked())
                s += QStringLiteral(" AND {CNTR_RUN.CRUN_HDAMAGE}=1 ");
        }
        s += QStringLiteral(" AND {%1.DEPOT_ID}={?IdDeposito}").arg(a);
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        r.defineSelecao(s);
        // The title is empty when the box names no kind. The formula is then not set at all, and
        // the layout keeps its own.
        if (!titulo.isEmpty())
            r.defineValorFormula(QStringLiteral("TEXTO_TITULO"), titulo);
        r.defineValorFormula(QStringLiteral("DtInicial"), dtpIni->date().toString(kDia));
        r.defineValorFormula(QStringLiteral("DtFinal"), dtpFim->date().toString(kDia));
        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
        // The kind goes as a number, not as text.
        r.defineValorFormula(QStringLiteral("TIPO_VISTORIA"), qlonglong(tipo));
        r.defineTituloJanela(QStringLiteral("Relatório de Containeres Vistoriados"));
        // The whole list is replaced on each run, so no value from an earlier report remains in
        // it. Kind 0, for example, gives the title ending in "Geral" here and the same title with
        // a trailing blank in the heading.
        exportacao = QList<std::pair<QString, QVariant>>{{QStringLiteral("DtInicial"), dtpIni->date().toString(kDia)},
                                                         {QStringLiteral("DtFinal"), dtpFim->date().toString(kDia)},
                                                         {QStringLiteral("Empresa"), empresa},
                                                         {QStringLiteral("Titulo"), QString()},
                                                         {QStringLiteral("TEXTO_TITULO"), tituloExcel}};
    });
}

// --- ship / voyage ----------------------------------------------------------------------------------

frmRelNaioViagemDescRepar::frmRelNaioViagemDescRepar(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelNaioViagemDescRepar"), QStringLiteral("Relatório de Descarga Navio/Viagem/Avariados"),
                           QStringLiteral("Dados do Relatório"), pai)
{
    // Ships are offered while NAV_ATIVO is null, whereas active lines are marked with 'T'. The two
    // text options below must be set before par() receives the definition.
    DefinicaoPar navios{QStringLiteral("NAVIOS"), QStringLiteral("NAV_CODE"), QStringLiteral("NAV_NOME"), QStringLiteral("NAV_ID"),
                        QStringLiteral("NAV_ATIVO IS NULL")};
    navios.soComTexto = true;
    navios.brancosContamComoTexto = true;
    navio_ = par("txtCodNav", "cboNavio", QStringLiteral("Navio"), navios);
    txtViagem = caixaTexto("txtViagem", QStringLiteral("Viagem"));
    cliente_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"),
                   {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                    QStringLiteral("ARM_ATIVO='T'")});
    cboTamanho = lista("cboTamanho", QStringLiteral("Tamanho"), tamanhos());
    tipo_ = par("txtCodTipoCntr", "cboTipoCntr", QStringLiteral("Tipo Cont."), defTipo());
    txtCodCarga = new QLineEdit(this);
    txtCodCarga->setObjectName(QStringLiteral("txtCodCarga"));
    txtCodCarga->setMaximumWidth(110);
    cboTipoCarga = new ComboComRequisito(this);
    cboTipoCarga->setObjectName(QStringLiteral("cboTipoCarga"));
    linha(QStringLiteral("Tipo Carga"), txtCodCarga, cboTipoCarga);
    // The function is asked for the line when the cargo type needs it, so it follows the line
    // chosen at that time. With no line it returns an invalid QVariant in place of an id.
    carga_ = parCargaDaLinha(txtCodCarga, cboTipoCarga, [this] { return cliente_.escolhido() ? QVariant(cliente_.id()) : QVariant(); });
    status_ = par("txtCodStatus", "cboStatus", QStringLiteral("Status"),
                  {QStringLiteral("STATUS_TYPE"), QStringLiteral("STAT_CODE"), QStringLiteral("STAT_NOME"), QStringLiteral("STAT_ID")});
    deposito_ = parDeposito();
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    dtpDtInicial = data("dtpDtInicial", QStringLiteral("Data Ref"));
    excel(true);
    cmdVisualizar = botao("cmdVisualizar", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdFechar = botao("cmdFechar", QStringLiteral("&Sair"));
    connect(cmdVisualizar, &QPushButton::clicked, this, &frmRelNaioViagemDescRepar::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelNaioViagemDescRepar::limpa);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    posiciona(Posicao::AcimaDoCentro);
    dtpDtInicial->setDate(QDate::currentDate().addDays(-1));
    selecionaDepositoDoUsuario(deposito_);
}

void frmRelNaioViagemDescRepar::limpa()
{
    dtpDtInicial->setDate(QDate::currentDate());
    for (const ParRelatorio* p : {&navio_, &cliente_, &deposito_, &tipo_, &status_})
        p->limpa();
    txtViagem->clear();
    // The cargo type depends on the line and is a different kind of object from the pairs in the
    // loop above, so it has to be cleared separately.
    carga_->limpa();
    cboTamanho->setCurrentIndex(-1);
    cboTipoCont->setCurrentIndex(-1);
    chkExcel->setChecked(false);
}

// Line, ship, voyage and depot are required, checked in that order. Size, container type, cargo
// type, status and container kind are optional.
void frmRelNaioViagemDescRepar::visualizar()
{
    if (!cliente_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione um cliente !"));
        return;
    }
    if (!navio_.escolhido()) {
        aviso(QStringLiteral("Por favor informe o Navio !"));
        return;
    }
    if (txtViagem->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Por favor informe a Viagem !"));
        return;
    }
    // Apostrophes are left out of the selection and of the heading only.
    const QString viagem = txtViagem->text().remove(QLatin1Char('\'')).trimmed();
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor informe o Deposito !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        // Read once, so that the heading and the workbook show the same name.
        const QString empresa = NomeEmpresa();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("RelNavioViagemAvariados")));
        // A visit without an estimate has no revision mark and is listed; replaced revisions are not.
        QString s = QStringLiteral(" ( isnull({ESTIMATIVAS.ESMT_ULT_REV}) or {ESTIMATIVAS.ESMT_ULT_REV}=1 ) "
                                   " AND {CNTR_RUN.NAV_ID_IN}={?IdNavio} AND {CNTR_RUN.VIAGEM_IN}={?Viagem}"
                                   " AND {CNTR_RUN.ARM_ID}={?IdLinha}");
        r.defineParametro(QStringLiteral("IdNavio"), navio_.id());
        r.defineParametro(QStringLiteral("Viagem"), viagem);
        r.defineParametro(QStringLiteral("IdLinha"), cliente_.id());
        // A voyage typed as 12'A is searched as 12A and printed after the ship as " - 12A". The
        // workbook's value, set at the end, keeps 12'A.
        r.defineValorFormula(QStringLiteral("Navio_Viagem"), navio_.texto().trimmed() + QStringLiteral(" - ") + viagem);
        if (!cboTamanho->currentText().trimmed().isEmpty()) {
            s += QStringLiteral(" AND {CNTR_TYPE.TYPE_TAM} = {?Tamanho}");
            r.defineParametro(QStringLiteral("Tamanho"), qlonglong(cboTamanho->currentText().trimmed().toInt()));
        }
        if (tipo_.escolhido()) {
            s += QStringLiteral(" AND {CONTAINER.TYPE_ID} = {?IdTipo}");
            r.defineParametro(QStringLiteral("IdTipo"), tipo_.id());
        }
        // TpCarga is set in both branches. Without the second one, a report with no cargo type
        // would show whatever the layout itself holds for that formula.
        if (carga_->temEscolha()) {
            s += QStringLiteral(" AND {CNTR_RUN.CARG_ID} = {?IdCarga}");
            r.defineParametro(QStringLiteral("IdCarga"), carga_->id().toLongLong());
            r.defineValorFormula(QStringLiteral("TpCarga"), QStringLiteral("- ") + cboTipoCarga->currentText());
        } else {
            r.defineValorFormula(QStringLiteral("TpCarga"), QStringLiteral(" "));
        }
        s += QStringLiteral(" AND {CNTR_RUN.DEPOT_ID} = {?IdDeposito}");
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        r.defineValorFormula(QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed());
        // The other optional filters pass an id, but this one passes the code, because CRUN_STATUS
        // holds codes; the survey report compares the same field with 'OK' and 'WS'.
        if (status_.escolhido()) {
            s += QStringLiteral(" AND {CNTR_RUN.CRUN_STATUS} = {?Status}");
            r.defineParametro(QStringLiteral("Status"), status_.par->codigo());
        }
        s += clausulaTipoCont(cboTipoCont->currentIndex());
        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
        // The reference date goes to the heading and the workbook. No clause uses it, so changing
        // it does not change the rows.
        r.defineValorFormula(QStringLiteral("DtInicial"), dtpDtInicial->date().toString(kDia));
        r.defineSelecao(s);
        r.defineTituloJanela(QStringLiteral("Relatório de Descarga Navio/Viagem/Avariados"));
        // The workbook's values: the voyage as typed, and no cargo formula.
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Empresa"), empresa},
            {QStringLiteral("DtInicial"), dtpDtInicial->date().toString(kDia)},
            {QStringLiteral("Navio_Viagem"), navio_.texto().trimmed() + QStringLiteral(" - ") + txtViagem->text().trimmed()},
            {QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed()},
        };
    });
}

// --- washing ----------------------------------------------------------------------------------------

frmRelLavador::frmRelLavador(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelLavador"), QStringLiteral("Relatório Lavador"), QStringLiteral("Relatório"), pai)
{
    lstProcessos = armadores(QStringLiteral("Armador"));
    // Workshops are offered while OFIC_COMPLETED is null. This filter is optional and is compared
    // with the workshop of the washing, not of the visit.
    oficina_ = par("txtCodOfic", "cboOfic", QStringLiteral("Lavador"),
                   {QStringLiteral("OFICINAS"), QStringLiteral("OFIC_CODE"), QStringLiteral("OFIC_NOME"), QStringLiteral("OFIC_ID"),
                    QStringLiteral("OFIC_COMPLETED is null")});
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo "), itensTipoCont());
    optGeral = opcao(this, "optGeral", QStringLiteral("Lavados Geral"));
    optInTerm = opcao(this, "optInTerm", QStringLiteral("Lavados no Terminal "));
    optOutTerm = opcao(this, "optOutTerm", QStringLiteral("Lavados Saiu do Terminal"));
    linhaInteira(grupo(this, QStringLiteral("Tipo do Relatório"), {optGeral, optInTerm, optOutTerm}));
    deposito_ = parDeposito();
    cboTamanho = lista("cboTamanho", QStringLiteral("Tamanho"), tamanhos());
    tipo_ = par("txtTpCntr", "cboTpCntr", QStringLiteral("Tipo Cont."), defTipo());
    dtpEnt01 = data("dtpEnt01", QStringLiteral("Data Inicial"));
    dtpEnt02 = data("dtpEnt02", QStringLiteral("Data Final"));
    excel(true);
    cmdSelec = botao("cmdSelec", QStringLiteral("Sel.Todos"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdImprimir = botao("cmdImprimir", QStringLiteral("&Visualizar"));
    cmdSair = botao("cmdSair", QStringLiteral("&Sair"));
    connect(cmdSelec, &QPushButton::clicked, lstProcessos, &ListaArmadores::selecionaTodos);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelLavador::limpa);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmRelLavador::visualizar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    posiciona(Posicao::Centro);
    dtpEnt01->setDate(QDate::currentDate());
    dtpEnt02->setDate(QDate::currentDate());
    // As in the survey form, a failed load is reported and the form stays open. The lines may then
    // be missing, and visualizar() stops while none is chosen.
    try {
        lstProcessos->carrega(true);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    selecionaDepositoDoUsuario(deposito_);
}

// The report type is cleared too, so the user must choose one again before the next report.
void frmRelLavador::limpa()
{
    // The container kind stays.
    dtpEnt01->setDate(QDate::currentDate());
    dtpEnt02->setDate(QDate::currentDate());
    tipo_.limpa();
    deposito_.limpa();
    cboTamanho->setCurrentIndex(-1);
    desmarca({optGeral, optInTerm, optOutTerm});
    oficina_.limpa();
    chkExcel->setChecked(false);
    lstProcessos->desmarca();
}

// Depot, at least one line and a report type are required. Unlike the surveyed report, this one
// accepts several lines at once.
void frmRelLavador::visualizar()
{
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor informe o Deposito !"));
        return;
    }
    const QVariantList linhas = lstProcessos->ids();
    if (linhas.isEmpty()) {
        aviso(QStringLiteral("Por favor informe o cliente !"));
        return;
    }
    if (!optGeral->isChecked() && !optInTerm->isChecked() && !optOutTerm->isChecked()) {
        aviso(QStringLiteral("Por favor informe o tipo de Relatorio !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("RelLavador")));
        QString s = QStringLiteral(" {Cntr_Run.ARM_ID} in {?Linhas} ");
        r.defineParametro(QStringLiteral("Linhas"), linhas);
        // For units gone out the period bounds the exit date; for the other two types it bounds
        // the washing date. The same two dates can therefore give quite different rows when the
        // type is changed.
        const QString campo = optOutTerm->isChecked() ? QStringLiteral("{Cntr_Run.DATA_OUT}") : QStringLiteral("{Cntr_Lavag.LAV_DATA}");
        s += QStringLiteral(" and %1>= {?DataInicial} and %1<= {?DataFinal}").arg(campo);
        r.defineParametro(QStringLiteral("DataInicial"), dtpEnt01->date());
        r.defineParametro(QStringLiteral("DataFinal"), dtpEnt02->date());
        // The general report takes washings of any LAV_STATUS, while the other two types require
        // 'S'.
        if (!optGeral->isChecked())
            s += QStringLiteral(" and {Cntr_Lavag.LAV_STATUS}='S'");
        if (tipo_.escolhido()) {
            s += QStringLiteral(" AND {Container.Type_Id}={?IdTipo}");
            r.defineParametro(QStringLiteral("IdTipo"), tipo_.id());
        }
        s += QStringLiteral(" AND {Cntr_Run.Depot_Id}={?IdDeposito}");
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        r.defineValorFormula(QStringLiteral("Deposito"), deposito_.texto().trimmed());
        // Works by position: 0 is the blank entry and -1 the cleared box, and both skip the
        // filter. Position 1 passes the number 20 and position 2 passes 40.
        if (cboTamanho->currentIndex() == 1 || cboTamanho->currentIndex() == 2) {
            s += QStringLiteral(" AND {Cntr_Type.Type_Tam}={?Tamanho} ");
            r.defineParametro(QStringLiteral("Tamanho"), qlonglong(cboTamanho->currentText().toInt()));
        }
        // 'F' keeps visits still open and 'T' those completed. The general type adds neither
        // clause and lists both.
        if (optInTerm->isChecked())
            s += QStringLiteral(" AND {Cntr_Run.Crun_Completed}='F' ");
        else if (optOutTerm->isChecked())
            s += QStringLiteral(" AND {Cntr_Run.Crun_Completed}='T' ");
        s += clausulaTipoCont(cboTipoCont->currentIndex());
        if (oficina_.escolhido()) {
            s += QStringLiteral(" and {Cntr_Lavag.OFIC_ID}={?IdLavador}");
            r.defineParametro(QStringLiteral("IdLavador"), oficina_.id());
        }
        r.defineSelecao(s);
        const QString ini = dtpEnt01->date().toString(kDia), fim = dtpEnt02->date().toString(kDia);
        r.defineValorFormula(QStringLiteral("DtInicial"), ini);
        r.defineValorFormula(QStringLiteral("DtFinal"), fim);
        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
        r.defineTituloJanela(QStringLiteral("Relatório Lavador"));
        // The workbook heads the depot in capitals.
        exportacao = QList<std::pair<QString, QVariant>>{{QStringLiteral("Empresa"), empresa},
                                                         {QStringLiteral("DtInicial"), ini},
                                                         {QStringLiteral("DtFinal"), fim},
                                                         {QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed()}};
    });
}

// --- genset fuelling --------------------------------------------------------------------------------

frmRelAbast::frmRelAbast(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelAbast"), QStringLiteral("Relatório Abastecimento GenSet"), QStringLiteral("Dados do Relatório"),
                           pai)
{
    dtpDtInicial = data("dtpDtInicial", QStringLiteral("Data Inicial"));
    dtpDtFinal = data("dtpDtFinal", QStringLiteral("Data Final"));
    // Every depot and every line, whatever their state.
    deposito_ = parDeposito(QString());
    cliente_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"),
                   {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID")});
    // The three types differ in layout, and "Saiu do Terminal" also changes which date and line
    // are compared. The form opens with none chosen.
    optNoTerm = opcao(this, "optNoTerm", QStringLiteral("No Terminal"));
    optOutTerm = opcao(this, "optOutTerm", QStringLiteral("Saiu do Terminal"));
    optGeral = opcao(this, "optGeral", QStringLiteral("Geral"));
    linhaInteira(grupo(this, QStringLiteral("Tipo do Relatório"), {optNoTerm, optOutTerm, optGeral}));
    excel(true);
    cmdVisualizar = botao("cmdVisualizar", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdFechar = botao("cmdFechar", QStringLiteral("&Sair"));
    connect(cmdVisualizar, &QPushButton::clicked, this, &frmRelAbast::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelAbast::limpa);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    semEscFecha(this);

    posiciona(Posicao::AcimaDoCentro);
    // This constructor makes no call to select the user's depot, as the other forms do.
    // visualizar() asks for a depot if none has been chosen.
    dtpDtInicial->setDate(QDate::currentDate());
    dtpDtFinal->setDate(QDate::currentDate());
}

void frmRelAbast::limpa()
{
    // The depot and the report type stay.
    dtpDtInicial->setDate(QDate::currentDate());
    dtpDtFinal->setDate(QDate::currentDate());
    cliente_.limpa();
    chkExcel->setChecked(false);
}

// Line, report type and depot are required and checked in that order; this form has no optional
// filters.
void frmRelAbast::visualizar()
{
    if (!cliente_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione um cliente !"));
        return;
    }
    if (!optNoTerm->isChecked() && !optOutTerm->isChecked() && !optGeral->isChecked()) {
        aviso(QStringLiteral("Por favor selecione o tipo do Relatório !"));
        return;
    }
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor informar o Deposito !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        // Gone out: by the visit's gate-out and line; otherwise by the fuelling's date and line.
        const bool saiu = optOutTerm->isChecked();
        r.defineArquivo(report::caminhoRelatorio(optNoTerm->isChecked() ? QStringLiteral("RelAbastecimento")
                                                 : saiu                  ? QStringLiteral("RelAbastecimentoOut")
                                                                         : QStringLiteral("RelAbastecimentoGeral")));
        const QString data = saiu ? QStringLiteral("{CNTR_RUN.DATA_OUT}") : QStringLiteral("{ABASTECIMENTO.ABAST_DATA}");
        const QString linha = saiu ? QStringLiteral("{CNTR_RUN.ARM_ID}") : QStringLiteral("{ABASTECIMENTO.ARM_ID}");
        // For units gone out the clause compares {CNTR_RUN.DATA_OUT} and {CNTR_RUN.ARM_ID};
        // otherwise it compares {ABASTECIMENTO.ABAST_DATA} and {ABASTECIMENTO.ARM_ID}. Date and
        // line must come from the same table, which is why both names are chosen by the one flag.
        QString s = QStringLiteral(" %1 >= {?DataInicial} AND %1 <= {?DataFinal} and %2={?IdLinha}").arg(data, linha);
        r.defineParametro(QStringLiteral("DataInicial"), dtpDtInicial->date());
        r.defineParametro(QStringLiteral("DataFinal"), dtpDtFinal->date());
        r.defineParametro(QStringLiteral("IdLinha"), cliente_.id());
        // The general type adds no clause here, so open and completed visits both count, still
        // bounded by the fuelling date.
        if (optNoTerm->isChecked())
            s += QStringLiteral(" AND {CNTR_RUN.CRUN_COMPLETED}='F'");
        else if (saiu)
            s += QStringLiteral(" AND {CNTR_RUN.CRUN_COMPLETED}='T'");
        // The depot is taken from the visit for every type, even where the date and line come from
        // the fuelling.
        s += QStringLiteral(" and {CNTR_RUN.DEPOT_ID}={?IdDeposito}");
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        r.defineTituloJanela(QStringLiteral("Relatório Abastecimento GenSet"));
        r.defineSelecao(s);
        r.defineValorFormula(QStringLiteral("DtInicial"), dtpDtInicial->date().toString(kDia));
        r.defineValorFormula(QStringLiteral("DtFinal"), dtpDtFinal->date().toString(kDia));
        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
    });
}

}  // namespace qv
