/*
 * Builds one of four ship reports from a single form. The chosen kind picks a row of a fixed table
 * that gives the report name, subtitle, direction and activity condition, and the direction chosen
 * by the user must agree with that row. visualizar checks the required choices, then grows one
 * selection string, defining each parameter beside the clause that uses it, and hands it over with
 * the heading formulas and the export values. The cargo pair depends on the line, whose id filters
 * its queries.
 */
#include "reports/movement/frmRelNavioVg.h"

#include "common/Banco.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

namespace {

// What the direction and the kind choose together.
struct Especie {
    QString arquivo;
    QString subtitulo;
    // Chooses between the _IN and _OUT columns, and is checked against cboTpMov.
    bool entrada;
    // Opens with " and", so it has to follow another condition.
    QString atividade;
};

// By kind index: 0 "Desc.Vazios", 1 "Dev.Importação", 2 "Lib.Exportação", 3 "Emb.Vazios".
const Especie& especie(int indice)
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The rows must keep the order of the items in cboEntSai. The index is not checked
    // here: visualizar turns -1 away before it calls.
    static const Especie especies[] = {
        {QStringLiteral("NAVIODESCIN"), QStringLiteral("Recebimento de Descarga de Vazios"), true,
         QStringLiteral(" and {CNTR_RUN.ACTVY_ID_IN}=1 ")},
        {QStringLiteral("NAVIOIN"), QStringLiteral("Recebimento de Devolução de Importação"), true,
         QStringLiteral(" and {CNTR_RUN.ACTVY_ID_IN}=3 ")},
        {QStringLiteral("NAVIOOUT"), QStringLiteral("Liberação para Embarque de Exportação"), false,
         QStringLiteral(" and ({CNTR_RUN.ACTVY_ID_OUT}=11 or {CNTR_RUN.ACTVY_ID_OUT}=17) ")},
        {QStringLiteral("NAVIOEMBOUT"), QStringLiteral("Liberação para Embarque de Vazios"), false,
         QStringLiteral(" and {CNTR_RUN.ACTVY_ID_OUT}=12 ")},
    };
    return especies[indice];
}

}  // namespace

frmRelNavioVg::frmRelNavioVg(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelNavioVg"), QStringLiteral("Relatório por Navio/Viagem (Importação / Exportação)"),
                           QStringLiteral("Relatório"), pai)
{
    cboTpMov = lista("cboTpMov", QStringLiteral("Tp Mov."), {QStringLiteral("Entrada"), QStringLiteral("Saida")});
    // A ship is listed when NAV_ATIVO is null, while a line further down needs ARM_ATIVO='T', so
    // one condition cannot be copied to the other table.
    DefinicaoPar navios{QStringLiteral("NAVIOS"), QStringLiteral("NAV_CODE"), QStringLiteral("NAV_NOME"), QStringLiteral("NAV_ID"),
                        QStringLiteral("NAV_ATIVO IS NULL")};
    navios.soComTexto = true;
    navios.brancosContamComoTexto = true;
    navio_ = par("txtCodNav", "cboNavio", QStringLiteral("Navio"), navios);
    txtViagem = caixaTexto("txtViagem", QStringLiteral("Viagem"));
    cboEntSai = lista("cboEntSai", QStringLiteral("Tp. Entrada/Saida"),
                      {QStringLiteral("Desc.Vazios"), QStringLiteral("Dev.Importação"), QStringLiteral("Lib.Exportação"),
                       QStringLiteral("Emb.Vazios")});
    DefinicaoPar linhas{QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                        QStringLiteral("ARM_ATIVO='T'")};
    linhas.soComTexto = true;
    linhas.brancosContamComoTexto = true;
    armador_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"), linhas);

    // The cargo classes the chosen line allows: no list and no lookup without a line.
    txtCarga = new QLineEdit(this);
    txtCarga->setObjectName(QStringLiteral("txtCarga"));
    txtCarga->setMaximumWidth(110);
    cboCarga = new ComboNome(this);
    cboCarga->setObjectName(QStringLiteral("cboCarga"));
    cboCarga->setAccessibleName(QStringLiteral("Carga"));
    linha(QStringLiteral("Carga"), txtCarga, cboCarga);
    aoPerderFoco(txtCarga, [this](QWidget*) { cargaPerdeFoco(); });
    connect(cboCarga, &ComboNome::abrindoLista, this, &frmRelNavioVg::abreCargas);
    // Emptying the list moves the index to -1. The test keeps the clear in limpa from coming back
    // here with no item to take a code from.
    connect(cboCarga, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            MostraCodigoCombo(cboCarga, txtCarga);
    });

    tipo_ = par("txtTpCntr", "cboTpCntr", QStringLiteral("Tipo "),
                {QStringLiteral("CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID"), {}});
    deposito_ = parDeposito();
    cboTestado = lista("cboTestado", QStringLiteral("Testado para"),
                       {QStringLiteral("24 TONELADAS"), QStringLiteral("30 TONELADAS"), QStringLiteral("32 TONELADAS")});
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    chkPeriodo = marca("chkPeriodo", QStringLiteral("Periodo"));
    dtpEnt01 = data("dtpEnt01", QStringLiteral("Data Inicial"));
    dtpEnt02 = data("dtpEnt02", QStringLiteral("Data Final"));

    auto* fraTipo = new QGroupBox(QStringLiteral("Tipo de Relatorio"), this);
    fraTipo->setObjectName(QStringLiteral("fraTipoRelatorio"));
    auto* lt = new QHBoxLayout(fraTipo);
    // The common parent makes the two buttons exclusive, which limpa has to work around.
    optGeral = new QRadioButton(QStringLiteral("Geral"), fraTipo);
    optGeral->setObjectName(QStringLiteral("optGeral"));
    optStatus = new QRadioButton(QStringLiteral("Status"), fraTipo);
    optStatus->setObjectName(QStringLiteral("optStatus"));
    lt->addWidget(optGeral);
    lt->addWidget(optStatus);
    linhaInteira(fraTipo);
    excel();

    cmdImprimir = botao("cmdImprimir", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdSair = botao("cmdSair", QStringLiteral("&Fechar"));
    connect(cmdImprimir, &QPushButton::clicked, this, &frmRelNavioVg::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelNavioVg::limpa);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    // Cargo applies to index 2 alone, "Lib.Exportação"; any other index, -1 included, disables the
    // pair but leaves its content in place.
    connect(cboEntSai, &QComboBox::currentIndexChanged, this, [this](int i) {
        txtCarga->setEnabled(i == 2);
        cboCarga->setEnabled(i == 2);
    });
    connect(chkPeriodo, &QCheckBox::toggled, this, [this](bool marcado) {
        dtpEnt01->setEnabled(marcado);
        dtpEnt02->setEnabled(marcado);
    });

    // Load: centred; today in both pickers, disabled with the cargo pair; the user's depot.
    posiciona(Posicao::Centro);
    dtpEnt01->setDate(QDate::currentDate());
    dtpEnt02->setDate(QDate::currentDate());
    // toggled is sent only when the box changes state, so the starting state of the pickers is set
    // by hand to match an unticked box.
    dtpEnt01->setEnabled(false);
    dtpEnt02->setEnabled(false);
    txtCarga->setEnabled(false);
    cboCarga->setEnabled(false);
    selecionaDepositoDoUsuario(deposito_);
}

// Looks the typed code up in V_ARMADOR_CARGA among the rows of the chosen line. Without a line
// there is no id for the ARM_ID placeholder, so the code is wiped and the user is asked for the
// line first.
void frmRelNavioVg::cargaPerdeFoco()
{
    if (!linhaEscolhida()) {
        txtCarga->clear();
        aviso(QStringLiteral("Por favor informe o Armador !"), QString());
        return;
    }
    BuscaCodigoCombo(banco(), txtCarga, cboCarga, QStringLiteral("V_ARMADOR_CARGA"), QStringLiteral("CARG_CODE"), QStringLiteral("CARG_NOME"),
                     QStringLiteral("CARG_CODE"), QStringLiteral("ARM_ID = ?"), QStringLiteral("CARG_ID"), {armador_.id()});
}

// Loads the list when it is asked to open, not when the line changes, so the query uses the line
// chosen at that moment.
void frmRelNavioVg::abreCargas()
{
    if (!linhaEscolhida()) {
        aviso(QStringLiteral("Por favor informe o Armador !"));
        return;
    }
    // An exception must not travel back through Qt's signal delivery, so a failed query ends in a
    // message here.
    try {
        CarregaCombo(cboCarga, banco(), QStringLiteral("V_ARMADOR_CARGA"), QStringLiteral("CARG_NOME"), QStringLiteral("CARG_NOME"),
                     QStringLiteral("CARG_ID"), QStringLiteral("CARG_CODE"), QStringLiteral("ARM_ID = ?"), QStringLiteral("CARG_NOME"),
                     {armador_.id()});
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Goes back to no choices and today's dates. The user's depot is not put back, so one has to be
// chosen again before visualizar will go on.
void frmRelNavioVg::limpa()
{
    txtCarga->clear();
    cboCarga->clear();
    cboCarga->setEditText(QString());
    cboTpMov->setCurrentIndex(-1);
    cboTestado->setCurrentIndex(-1);
    // When this changes the index, the handler set in the constructor also disables the cargo
    // pair.
    cboEntSai->setCurrentIndex(-1);
    navio_.limpa();
    tipo_.limpa();
    txtViagem->clear();
    // Unticking the box disables both pickers through toggled.
    chkPeriodo->setChecked(false);
    dtpEnt01->setDate(QDate::currentDate());
    dtpEnt02->setDate(QDate::currentDate());
    // Qt will not uncheck the checked button of an exclusive group, so exclusivity is lifted while
    // each button is cleared and then restored.
    for (QRadioButton* o : {optGeral, optStatus}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    armador_.limpa();
    deposito_.limpa();
    cboTipoCont->setCurrentIndex(-1);
    chkExcel->setChecked(false);
}

void frmRelNavioVg::visualizar()
{
    // Direction, ship, kind and depot are required and asked for one at a time, in this order.
    // Line, voyage, container type, cargo and the rest only narrow the result.
    if (cboTpMov->currentIndex() < 0) {
        aviso(QStringLiteral("Por favor Selecione o Tipo de Movimentação !"));
        return;
    }
    if (!navio_.escolhido()) {
        aviso(QStringLiteral("Por favor Selecione o Navio !"));
        return;
    }
    if (cboEntSai->currentIndex() < 0) {
        aviso(QStringLiteral("Por favor Selecione o Tipo de Entrada/Saida !"));
        return;
    }
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor Selecione o Deposito !"));
        return;
    }
    const int kind = cboEntSai->currentIndex();
    const Especie& e = especie(kind);
    // The kind fixes the direction, which has to match cboTpMov. Kind 2 is an exit: with
    // "Entrada", index 0, the test compares false with true and refuses; with "Saida" both sides
    // are false and the report goes on.
    if (e.entrada != (cboTpMov->currentIndex() == 0)) {
        aviso(QStringLiteral("Desculpe mas essa operação não é permitida !"));
        return;
    }

    // kind is captured by reference, so roda has to run this before visualizar returns.
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        r.defineArquivo(report::caminhoRelatorio(e.arquivo));
        const QString sufixo = e.entrada ? QStringLiteral("_IN") : QStringLiteral("_OUT");
        const QString data = e.entrada ? QStringLiteral("{CNTR_RUN.DATA_IN}") : QStringLiteral("{CNTR_RUN.DATA_OUT}");

        // Ship and activity are present in each selection, so they open the string and the later
        // pieces can start with " and". Kind 0 gives {CNTR_RUN.NAV_ID_IN}={?Navio} and
        // {CNTR_RUN.ACTVY_ID_IN}=1.
        QString s = QStringLiteral("{CNTR_RUN.NAV_ID%1}={?Navio}").arg(sufixo) + e.atividade;
        r.defineParametro(QStringLiteral("Navio"), navio_.id());
        // Any typed voyage filters, blanks alone too (then on an empty voyage).
        const QString viagem = txtViagem->text().trimmed().toUpper();
        if (!txtViagem->text().isEmpty()) {
            s += QStringLiteral(" and {CNTR_RUN.VIAGEM%1}={?Viagem}").arg(sufixo);
            // Trimmed and in capitals, so " ab12 " is compared as "AB12".
            r.defineParametro(QStringLiteral("Viagem"), viagem);
        }
        if (tipo_.escolhido()) {
            s += QStringLiteral(" and {CNTR_TYPE.TYPE_ID}={?Tipo}");
            r.defineParametro(QStringLiteral("Tipo"), tipo_.id());
        }
        // The kind is tested again because a disabled cargo list can still hold a choice made
        // under another kind.
        if (kind == 2 && cboCarga->currentIndex() >= 0) {
            s += QStringLiteral(" and {CNTR_RUN.CARG_ID}={?Carga}");
            r.defineParametro(QStringLiteral("Carga"), cboCarga->currentData().toLongLong());
            r.defineValorFormula(QStringLiteral("Carga"), cboCarga->currentText().trimmed());
        }
        // The Status option counts for shipped empties alone and lists visits whose status is
        // other than OK. Geral adds no clause.
        if (kind == 3 && optStatus->isChecked())
            s += QStringLiteral(" and {CNTR_RUN.CRUN_STATUS}<>'OK' ");
        // The pickers hold a date even when disabled, so the tick box decides whether the period
        // counts.
        if (chkPeriodo->isChecked()) {
            r.defineValorFormula(QStringLiteral("DATA_INIC"), dtpEnt01->date().toString(QStringLiteral("dd/MM/yyyy")));
            r.defineValorFormula(QStringLiteral("DATA_FIM"), dtpEnt02->date().toString(QStringLiteral("dd/MM/yyyy")));
            // arg replaces both %1 marks with the one date field chosen by the direction.
            s += QStringLiteral(" and %1>= {?DataInicial} and %1<= {?DataFinal}").arg(data);
            r.defineParametro(QStringLiteral("DataInicial"), dtpEnt01->date());
            r.defineParametro(QStringLiteral("DataFinal"), dtpEnt02->date());
        }
        // The line is optional here and is matched on the column of the direction: ARM_ID on
        // entry, ARM_ID_OUT on exit.
        if (armador_.escolhido()) {
            s += e.entrada ? QStringLiteral(" and {CNTR_RUN.ARM_ID}={?Armador}") : QStringLiteral(" and {CNTR_RUN.ARM_ID_OUT}={?Armador}");
            r.defineParametro(QStringLiteral("Armador"), armador_.id());
        }
        r.defineValorFormula(QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed());
        s += QStringLiteral(" AND {CNTR_RUN.DEPOT_ID}={?IdDeposito}");
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        // The first band is closed at the top and the other two are open. A payload of 28000
        // appears under 24 tons alone, while 32500 appears under both 30 and 32. The formula is
        // set on each path, with a blank when no test weight is chosen.
        switch (cboTestado->currentIndex()) {
        case 0:
            r.defineValorFormula(QStringLiteral("Testado"), QStringLiteral("TESTED FOR 24 TONS"));
            s += QStringLiteral(" AND {CONTAINER.CNTR_PAYLOAD} >= 24000 AND {CONTAINER.CNTR_PAYLOAD} < 30000 ");
            break;
        case 1:
            r.defineValorFormula(QStringLiteral("Testado"), QStringLiteral("TESTED FOR 30 TONS"));
            s += QStringLiteral(" AND {CONTAINER.CNTR_PAYLOAD} >= 30000");
            break;
        case 2:
            r.defineValorFormula(QStringLiteral("Testado"), QStringLiteral("TESTED FOR 32 TONS"));
            s += QStringLiteral(" AND {CONTAINER.CNTR_PAYLOAD} >= 32000");
            break;
        default:
            r.defineValorFormula(QStringLiteral("Testado"), QStringLiteral(" "));
            break;
        }
        s += clausulaTipoCont(cboTipoCont->currentIndex());

        // Has to come after the last append, since the report is given the string as it stands
        // here.
        r.defineSelecao(s);
        r.defineValorFormula(QStringLiteral("NAVIO"), semApostrofos(navio_.texto().trimmed()));
        r.defineValorFormula(QStringLiteral("VIAGEM"), viagem);
        r.defineValorFormula(QStringLiteral("RELATORIO"), e.subtitulo.toUpper());
        r.defineValorFormula(QStringLiteral("EMPRESA"), empresa);
        r.defineValorFormula(QStringLiteral("CODIGO"), QString());
        r.defineTituloJanela(windowTitle());
        // Unlike the formulas above, these values keep the subtitle's own case and the voyage as
        // it was typed.
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Empresa"), empresa},
            {QStringLiteral("Relatorio"), e.subtitulo},
            {QStringLiteral("Viagem"), txtViagem->text()},
            {QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed()},
            {QStringLiteral("Navio"), navio_.texto()},
            {QStringLiteral("DATA_INIC"), QString()},
            {QStringLiteral("DATA_FIM"), QString()},
        };
    });
}

}  // namespace qv
