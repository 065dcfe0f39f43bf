/*
 * Offers the filters for a list of gate-ins or gate-outs and turns them into one report run. The
 * constructor builds the boxes, wires the buttons and sets both moments to now; visualizar()
 * checks the required filters and hands roda() a lambda that names the report file and builds its
 * selection. That selection is one growing text in which each {?Name} needs a defineParametro() of
 * the same name, so text and binding have to change together. Optional filters add their condition
 * only when filled. The movement shown in cbomov decides the file and whether the IN or the OUT
 * columns are read.
 */
#include "reports/movement/frmRelTpEntGeral.h"

#include "common/ComboDigitavel.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

// visualizar() filters by the number in the item data, never by the text, so a label can be
// reworded freely but a number cannot.
void preencheTiposSaida(QComboBox* combo)
{
    const std::pair<const char*, int> saidas[] = {
        {"Liberacao de Exportacao Externo", 11}, {"Liberacao Embarque de Vazios", 12}, {"Liberacao Off-Hire", 13},
        {"Liberacao Transf.Rodoviaria", 14},     {"Liberacao On-Hire", 15},            {"Liberacao Vendas", 16},
        {"Liberacao Exportacao Interno", 17},
    };
    for (const auto& [texto, atividade] : saidas) {
        QString t = QString::fromLatin1(texto);
        // Texts 12 to 16 are filled with blanks up to 31 characters: "Liberacao Vendas" has 16, so
        // it gets 15 more. Activities 11 and 17 stay as written. Code that compares item texts has
        // to allow for the blanks.
        if (atividade >= 12 && atividade <= 16)
            t = t.leftJustified(31, QLatin1Char(' '));
        combo->addItem(t, atividade);
    }
    // QComboBox selects the first item added to an empty box; -1 takes that back, so that no kind
    // of gate-out is chosen until the user picks one.
    combo->setCurrentIndex(-1);
}

frmRelTpEntGeral::frmRelTpEntGeral(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelTpEntGeral"), QStringLiteral("Relatório de Movimentações (Geral)"),
                           QStringLiteral("Relatório"), pai)
{
    cbomov = lista("cbomov", QStringLiteral("Tipo de Mov."), {QStringLiteral("Entrada"), QStringLiteral("Saída")}, true);
    cboTpSaida = lista("cboTpSaida", QStringLiteral("Tp. de Saida"), {}, true);
    preencheTiposSaida(cboTpSaida);
    cboMargem = lista("cboMargem", QStringLiteral("Margem"), {QStringLiteral("DIREITA"), QStringLiteral("ESQUERDA")});

    auto* fraTipo = new QGroupBox(QStringLiteral("Tipo do Container"), this);
    fraTipo->setObjectName(QStringLiteral("fraTipoContainer"));
    auto* lt = new QHBoxLayout(fraTipo);
    // Both buttons share one parent and so exclude each other. Neither starts checked, which is
    // why visualizar() has to ask for a choice.
    optISO = new QRadioButton(QStringLiteral("ISO Code"), fraTipo);
    optISO->setObjectName(QStringLiteral("optISO"));
    optNormal = new QRadioButton(QStringLiteral("Normal"), fraTipo);
    optNormal->setObjectName(QStringLiteral("optNormal"));
    lt->addWidget(optISO);
    lt->addWidget(optNormal);
    linhaInteira(fraTipo);

    chkStatus = marca("chkStatus", QStringLiteral("Com Status"));
    txtDoc = caixaTexto("txtDoc", QStringLiteral("Solicit.Serviço"));
    txtDoc->setMaxLength(10);
    chkIncod = marca("chkIncod", QStringLiteral("Incondicional"));
    chk3Rd = marca("chk3Rd", QStringLiteral("Somente 3RD"));
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    cboTamanho = lista("cboTamanho", QStringLiteral("Tamanho"), {QString(), QStringLiteral("20"), QStringLiteral("40")});
    tipo_ = par("txtTpCntr", "cboTpCntr", QStringLiteral("Tipo "),
                {QStringLiteral("V_CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID"), {}});
    deposito_ = parDeposito();
    dtpEnt01 = dataHora("dtpEnt01", QStringLiteral("Data Inicial"));
    dtpEnt02 = dataHora("dtpEnt02", QStringLiteral("Data Final"));
    lstProcessos = armadores(QStringLiteral("Armadores"));
    excel();

    cmdSelec = botao("cmdSelec", QStringLiteral("Sel.Todos"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdImprimir = botao("cmdImprimir", QStringLiteral("&Visualizar"));
    cmdSair = botao("cmdSair", QStringLiteral("&Sair"));
    connect(cmdSelec, &QPushButton::clicked, lstProcessos, &ListaArmadores::selecionaTodos);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelTpEntGeral::limpa);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmRelTpEntGeral::visualizar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    // Gate-ins have a margin, gate-outs a kind of release; the disabled box keeps its choice.
    connect(cbomov, &QComboBox::activated, this, [this](int i) {
        // Index 0 is "Entrada". The activated signal comes from the user's choice and not from
        // setCurrentIndex(), so limpa() does not pass through here and sets the state of
        // cboTpSaida itself.
        cboTpSaida->setEnabled(i != 0);
        cboMargem->setEnabled(i == 0);
    });

    posiciona(Posicao::Centro);
    // Read once, so that both ends of the period start at the same moment.
    const QDateTime agora = QDateTime::currentDateTime();
    dtpEnt01->setDateTime(agora);
    dtpEnt02->setDateTime(agora);
    // No movement is chosen yet, so neither box applies; the handler above enables the one that
    // fits the choice.
    cboTpSaida->setEnabled(false);
    cboMargem->setEnabled(false);
    // A failed load is shown and the form still opens. Both calls share the try, so if the lines
    // cannot be loaded the user's depot is not preselected either.
    try {
        lstProcessos->carrega(true);
        selecionaDepositoDoUsuario(deposito_);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmRelTpEntGeral::limpa()
{
    cbomov->setCurrentIndex(-1);
    // visualizar() tests the text of this box and not its index, so the text has to be empty for
    // its first check to stop a run.
    cbomov->setEditText(QString());
    cboTamanho->setCurrentIndex(-1);
    cboTipoCont->setCurrentIndex(-1);
    const QDateTime agora = QDateTime::currentDateTime();
    dtpEnt01->setDateTime(agora);
    dtpEnt02->setDateTime(agora);
    tipo_.limpa();
    deposito_.limpa();
    cboTpSaida->setEnabled(true);
    cboTpSaida->setCurrentIndex(-1);
    chkIncod->setChecked(false);
    chkStatus->setChecked(false);
    chk3Rd->setChecked(false);
    chkExcel->setChecked(false);
    for (QRadioButton* o : {optISO, optNormal}) {
        // Qt does not let the checked button of an exclusive group be unchecked. Exclusivity is
        // lifted for the moment of the change and put back at once, or both buttons could later be
        // on together.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    txtDoc->clear();
    lstProcessos->desmarca();
}

void frmRelTpEntGeral::visualizar()
{
    if (cbomov->currentText().isEmpty()) {
        aviso(QStringLiteral("Por favor selecione o Tipo de Movimentação !"));
        cbomov->setFocus();
        return;
    }
    if (!optISO->isChecked() && !optNormal->isChecked()) {
        aviso(QStringLiteral("Por favor selecione o tipo do Container !"));
        return;
    }
    // The checks, the {?Linhas} parameter and the tests for a single line all use this one
    // reading. The lambda holds it by reference, so it has to run before this method returns.
    const QVariantList ids = lstProcessos->ids();
    if (ids.isEmpty()) {
        aviso(QStringLiteral("Por favor informe o cliente !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        // A gate-in is the text that names "Entrada" (the keyboard upper-cases what is typed, so "ENTRADA"
        // is one too); every other text, typed or chosen, runs the gate-outs. One test for the file and
        // the clauses.
        const bool entrada = entradaMostrada(cbomov) == 0;
        const bool iso = optISO->isChecked();
        const bool comSolicitacao = !txtDoc->text().trimmed().isEmpty();
        QString arquivo;
        // Gate-ins have two files, gate-outs with status two, gate-outs without status four, since
        // only these have a "-OS" form for a service request. Example: a gate-out, ISO, status
        // off, request filled gives "RelSaidaSemStatusISO-OS".
        if (entrada)
            arquivo = iso ? QStringLiteral("RelEntradaISO") : QStringLiteral("RelEntrada");
        else if (chkStatus->isChecked())
            arquivo = iso ? QStringLiteral("RelSaidaISO") : QStringLiteral("RelSaida");
        else
            arquivo = (iso ? QStringLiteral("RelSaidaSemStatusISO") : QStringLiteral("RelSaidaSemStatus")) +
                      (comSolicitacao ? QStringLiteral("-OS") : QString());
        r.defineArquivo(report::caminhoRelatorio(arquivo));
        tituloFalha = entrada ? QStringLiteral("Relatorio por Tipo de Entrada (GERAL)") : QStringLiteral("Relatorio por Tipo de Saida (GERAL)");
        // Read once the report is chosen, so that its failure carries the run's title.
        const QString empresa = NomeEmpresa();

        // This condition is always present, so every later one can open with "and"; an empty list
        // was turned away before.
        QString s = QStringLiteral(" {CNTR_RUN.ARM_ID} in {?Linhas} ");
        r.defineParametro(QStringLiteral("Linhas"), ids);
        const QString lado = entrada ? QStringLiteral("IN") : QStringLiteral("OUT");
        // A service request replaces the period: the dates then no longer restrict the rows,
        // though they still go to the heading formulas. The suffix picks the column, SOLIC_SERV_IN
        // or DATA_IN for a gate-in.
        if (comSolicitacao) {
            s += QStringLiteral(" AND {CNTR_RUN.SOLIC_SERV_%1}={?SolicServ} ").arg(lado);
            r.defineParametro(QStringLiteral("SolicServ"), TiraAcentos(txtDoc->text()));
        } else {
            s += QStringLiteral(" and ") + periodoDoMinuto(r, QStringLiteral("CNTR_RUN.DATA_") + lado, dtpEnt01, dtpEnt02);
        }
        // The column is compared with the first letter alone, "D" for DIREITA and "E" for
        // ESQUERDA.
        if (entrada && cboMargem->currentIndex() >= 0) {
            s += QStringLiteral(" and {CNTR_RUN.CRUN_MARGEM}= {?Margem} ");
            r.defineParametro(QStringLiteral("Margem"), cboMargem->currentText().left(1));
        }
        if (!cboTamanho->currentText().trimmed().isEmpty()) {
            s += QStringLiteral(" AND {CNTR_TYPE.TYPE_TAM} = {?Tamanho}");
            r.defineParametro(QStringLiteral("Tamanho"), qlonglong(cboTamanho->currentText().trimmed().toInt()));
        }
        if (tipo_.escolhido()) {
            s += QStringLiteral(" and {CNTR_TYPE.TYPE_ID}={?Tipo}");
            r.defineParametro(QStringLiteral("Tipo"), tipo_.id());
        }
        if (deposito_.escolhido()) {
            // With one line the heading names the line instead of the depot.
            if (ids.size() != 1)
                r.defineValorFormula(QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed());
            // The depot restricts the rows however many lines are chosen; only its heading depends
            // on their number.
            s += QStringLiteral(" AND {CNTR_RUN.DEPOT_ID}={?IdDeposito}");
            r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        }
        // Appended without a test, also with index -1 when nothing is chosen, so the function has
        // to return text that can follow a finished condition.
        s += clausulaTipoCont(cboTipoCont->currentIndex());
        // The position leads to the activity number: "Liberacao Vendas" is item 5 and binds 16.
        if (const int saida = entradaMostrada(cboTpSaida); saida >= 0) {
            s += QStringLiteral(" AND {CNTR_RUN.ACTVY_ID_OUT}={?TipoSaida}");
            r.defineParametro(QStringLiteral("TipoSaida"), qlonglong(cboTpSaida->itemData(saida).toInt()));
        }
        // A run stays when either status differs, so only one with both 'OK' and 'PO' drops out.
        // The parentheses keep the "or" from undoing the conditions before it.
        if (chkIncod->isChecked())
            s += QStringLiteral(" AND ( {CNTR_RUN.CRUN_STATUS}<>'OK'  or {CNTR_RUN.CRUN_STATUS_MAQ}<>'PO')     ");
        // Keeps the runs that have a CRUN_ID in the view. The tick has no effect on gate-outs.
        if (entrada && chk3Rd->isChecked())
            s += QStringLiteral(" AND not IsNull ({V_Total_Itens_Estimativa_3RD.CRUN_ID}) ");
        r.defineSelecao(s);

        r.defineValorFormula(QStringLiteral("DTINICIAL"), dtpEnt01->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("DTFINAL"), dtpEnt02->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("EMPRESA"), empresa);
        if (ids.size() == 1)
            r.defineValorFormula(QStringLiteral("NOME_CLIENTE"), lstProcessos->nomeSelecionado());
        r.defineTituloJanela(windowTitle());
        // Unlike the heading formula, this list carries the depot's name even when a single line
        // is chosen.
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Empresa"), empresa},
            {QStringLiteral("DtInicial"), dtpEnt01->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("DTFINAL"), dtpEnt02->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("Deposito"), deposito_.escolhido() ? deposito_.texto().toUpper().trimmed() : QString()},
        };
    });
}

}  // namespace qv
