/*
 * Reports the empty containers of one line received from discharge at a terminal, or released for
 * loading there, in one depot and between two moments. The chosen operation decides which of two
 * reports runs and whether the arrival or the departure columns are compared. visualizar demands
 * operation, terminal, line and depot, then hands roda a lambda that joins the fixed conditions
 * with those of the optional carrier and container type. That lambda also fills exportacao for the
 * workbook.
 */
#include "reports/movement/frmRelEmbDesc.h"

#include "common/ComboDigitavel.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

frmRelEmbDesc::frmRelEmbDesc(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelEmbDesc"), QStringLiteral("Relatorio de Embarque / Descarga"), QStringLiteral("Relatório"),
                           pai)
{
    // visualizar branches on the position: 0 is the discharge side and 1 the loading side, so
    // swapping the entries would swap the reports. The box accepts typing, which is why the entry
    // is looked up through entradaMostrada there.
    cboAtividade = lista("cboAtividade", QStringLiteral("Tp. Operação"),
                         {QStringLiteral("RECEBIMENTO DESC.VAZIO"), QStringLiteral("LIB.EMBARQUE DE VAZIO")}, true);
    terminal_ = par("txtTerminal", "cboTerminal", QStringLiteral("Terminal"),
                    {QStringLiteral("TERMINAIS"), QStringLiteral("TERM_CODE"), QStringLiteral("TERM_NOME"), QStringLiteral("TERM_ID"), {}});
    // Named after the client, this pair reads the ARMADOR table: the id it yields is compared with
    // the line columns in both selections.
    armador_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"),
                   {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                    QStringLiteral("ARM_ATIVO='T'")});
    DefinicaoPar transp{QStringLiteral("TRANSPORT"), QStringLiteral("TRANSP_CODE"), QStringLiteral("TRANSP_NOME"), QStringLiteral("TRANSP_ID"),
                        QStringLiteral("TRANSP_ATIVO is null")};
    // The list reloads only for a text; a text of blanks is a text (the carriers whose name holds it).
    transp.soComTexto = true;
    transp.brancosContamComoTexto = true;
    transportadora_ = par("txtCodTransp", "cboTransp", QStringLiteral("Transportadora"), transp);
    transportadora_.caixa->setMaxLength(15);
    tipo_ = par("txtTpCntr", "cboTpCntr", QStringLiteral("Tipo "),
                {QStringLiteral("CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID"), {}});
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    deposito_ = parDeposito();
    dtpEnt01 = dataHora("dtpEnt01", QStringLiteral("Data Inicial"));
    dtpEnt02 = dataHora("dtpEnt02", QStringLiteral("Data Final"));
    excel();
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdImprimir = botao("cmdImprimir", QStringLiteral("&Visualizar"));
    cmdSair = botao("cmdSair", QStringLiteral("&Sair"));
    connect(cmdImprimir, &QPushButton::clicked, this, &frmRelEmbDesc::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelEmbDesc::limpa);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    posiciona(Posicao::TopoNaTela);
    // One reading of the clock serves both pickers, so the period opens with equal ends.
    const QDateTime agora = QDateTime::currentDateTime();
    dtpEnt01->setDateTime(agora);
    dtpEnt02->setDateTime(agora);
    selecionaDepositoDoUsuario(deposito_);
}

// Empties the four required choices too, the user's depot included, so the next run is refused
// until they are filled again. Both ends of the period move to the current moment.
void frmRelEmbDesc::limpa()
{
    armador_.limpa();
    terminal_.limpa();
    tipo_.limpa();
    deposito_.limpa();
    transportadora_.limpa();
    cboAtividade->setCurrentIndex(-1);
    cboTipoCont->setCurrentIndex(-1);
    const QDateTime agora = QDateTime::currentDateTime();
    dtpEnt01->setDateTime(agora);
    dtpEnt02->setDateTime(agora);
    chkExcel->setChecked(false);
}

// Checks operation, terminal, line and depot in that order and stops at the first one missing. The
// first three refusals also move the focus to the box concerned.
void frmRelEmbDesc::visualizar()
{
    // The operation is the entry the box shows, typed or picked; a text naming neither is refused as an
    // empty box is.
    const int operacao = entradaMostrada(cboAtividade);
    if (operacao < 0) {
        aviso(QStringLiteral("Por favor selecione o tipo de entrada/saida !"));
        cboAtividade->setFocus();
        return;
    }
    if (!terminal_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione o terminal !"));
        terminal_.combo->setFocus();
        return;
    }
    if (!armador_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione o Cliente !"));
        armador_.combo->setFocus();
        return;
    }
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor informar o Deposito !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        QString s;
        if (operacao == 0) {
            r.defineArquivo(report::caminhoRelatorio(QStringLiteral("RELDESCVZ")));
            // periodoDoMinuto takes the runner along with the column and the two pickers, and
            // returns the opening part of the selection. The rest follows directly after it.
            s = periodoDoMinuto(r, QStringLiteral("CNTR_RUN.DATA_IN"), dtpEnt01, dtpEnt02) +
                QStringLiteral("and {CNTR_RUN.ACTVY_ID_IN}=1 and {CNTR_RUN.TERM_ID_IN}={?Terminal}  AND {CNTR_RUN.ARM_ID}={?Armador}");
            // The carrier's condition depends on the side, TRANSP_ID_IN here and TRANSP_ID_OUT for
            // loading, while its parameter is set once below for both.
            if (transportadora_.escolhido())
                s += QStringLiteral(" AND {CNTR_RUN.TRANSP_ID_IN}={?Transportadora}");
        } else {
            r.defineArquivo(report::caminhoRelatorio(QStringLiteral("RELEMBVZ")));
            // The loading side compares the line with ARM_ID_OUT, whereas the discharge side uses
            // ARM_ID; the two conditions are not interchangeable.
            s = periodoDoMinuto(r, QStringLiteral("CNTR_RUN.DATA_OUT"), dtpEnt01, dtpEnt02) +
                QStringLiteral("and {CNTR_RUN.ACTVY_ID_OUT}=12 and {CNTR_RUN.TERM_ID_OUT}={?Terminal} AND {CNTR_RUN.ARM_ID_OUT}={?Armador}");
            if (transportadora_.escolhido())
                s += QStringLiteral(" AND {CNTR_RUN.TRANSP_ID_OUT}={?Transportadora}");
        }
        // Terminal and Armador appear in both selections, so one pair of calls serves either
        // report.
        r.defineParametro(QStringLiteral("Terminal"), terminal_.id());
        r.defineParametro(QStringLiteral("Armador"), armador_.id());
        // Set under the same test that added the condition, so the parameter and its placeholder
        // are present or absent together.
        if (transportadora_.escolhido())
            r.defineParametro(QStringLiteral("Transportadora"), transportadora_.id());
        if (tipo_.escolhido()) {
            s += QStringLiteral(" And {CNTR_TYPE.TYPE_ID}={?Tipo}");
            r.defineParametro(QStringLiteral("Tipo"), tipo_.id());
        }
        // Joined without a separator, so a clause that is not empty has to start with its own AND.
        s += clausulaTipoCont(cboTipoCont->currentIndex());
        r.defineValorFormula(QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed());
        s += QStringLiteral(" AND {CNTR_RUN.DEPOT_ID}={?IdDeposito}");
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        r.defineSelecao(s);
        // The preview shows the period to the minute, since the pickers hold a time as well as a
        // day.
        r.defineValorFormula(QStringLiteral("DTINICIAL"), dtpEnt01->dateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        r.defineValorFormula(QStringLiteral("DTFINAL"), dtpEnt02->dateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        r.defineValorFormula(QStringLiteral("EMPRESA"), empresa);
        r.defineValorFormula(QStringLiteral("TERMINAL"), terminal_.texto().trimmed());
        r.defineTituloJanela(windowTitle());
        // The workbook gets days alone: a start at 14:30 reads as its date here, while the preview
        // heading keeps 14:30. Terminal and depot go as their combos show them.
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Empresa"), empresa},
            {QStringLiteral("DtInicial"), dtpEnt01->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("DtFinal"), dtpEnt02->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("Terminal"), terminal_.texto()},
            {QStringLiteral("Deposito"), deposito_.texto()},
        };
    });
}

}  // namespace qv
