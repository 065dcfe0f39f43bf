/*
 * Builds the client report of one depot and turns its filters into a selection for the report
 * runner. The movement type in cboTpMov steers the form: it sets the client label, opens the cargo
 * and totals boxes for export, and in visualizar decides the report, the date column and the
 * activities. Client, container type and line are optional and narrow the list when chosen. The
 * cargo list is read from the database when its combo signals that it is opening, using the text
 * typed so far.
 */
#include "reports/movement/frmRelCliente.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "reports/dados/Relatorios.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

frmRelCliente::frmRelCliente(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelCliente"), QStringLiteral("Relatório por Cliente (Importação / Exportação)"),
                           QStringLiteral("Relatório"), pai)
{
    cboTpMov = lista("cboTpMov", QStringLiteral("Tipo de Movimentação"), {QStringLiteral("Importação"), QStringLiteral("Exportação")});
    DefinicaoPar clientes{QStringLiteral("CLIENTES"), QStringLiteral("CLIENTE_CODE"), QStringLiteral("CLIENTE_NOME"),
                          QStringLiteral("CLIENTE_ID"), QStringLiteral("CLIENTE_ATIVO is null")};
    // The client list reloads only for a typed text, and a text of blanks counts as one.
    clientes.soComTexto = true;
    clientes.brancosContamComoTexto = true;
    cliente_ = par("txtCodCliente", "cboCliente", QStringLiteral("Exportador/Importador"), clientes);
    // Finds the label through a name made of "lbl" and the box's name, and must do so before the
    // label is renamed. findChild returns null when nothing matches and the next line uses the
    // result at once, so a new name for the box must be repeated here.
    Label14 = findChild<QLabel*>(QStringLiteral("lbltxtCodCliente"));
    Label14->setObjectName(QStringLiteral("Label14"));
    armador_ = par("txtCodArm", "cboArm", QStringLiteral("Armador"),
                   {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                    QStringLiteral("ARM_ATIVO='T'")});
    dtpEnt01 = data("dtpEnt01", QStringLiteral("Data Inicial"));
    dtpEnt02 = data("dtpEnt02", QStringLiteral("Data Final"));
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    tipo_ = par("txtTpCntr", "cboTpCntr", QStringLiteral("Tipo "),
                {QStringLiteral("CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID"), {}});
    deposito_ = parDeposito();
    // Made directly rather than through lista, which returns a plain QComboBox, because the
    // abrindoLista signal connected below belongs to ComboNome.
    cboMercadoria = new ComboNome(this);
    cboMercadoria->setObjectName(QStringLiteral("cboMercadoria"));
    linha(QStringLiteral("Mercadoria(Booking)"), cboMercadoria);
    connect(cboMercadoria, &ComboNome::abrindoLista, this, &frmRelCliente::carregaMercadorias);
    chkTotal = marca("chkTotal", QStringLiteral("Somente os totais"));
    excel();
    cmdImprimir = botao("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdSair = botao("cmdSair", QStringLiteral("&Sair"));
    connect(cmdImprimir, &QPushButton::clicked, this, &frmRelCliente::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelCliente::limpa);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    // The side names the client and opens the export side's cargo and totals.
    connect(cboTpMov, &QComboBox::activated, this, [this](int i) {
        // Qt emits activated for a choice by the user, not for setCurrentIndex. The constructor
        // and limpa therefore switch the two export controls off themselves.
        Label14->setText(i == 0 ? QStringLiteral("Importador") : QStringLiteral("Exportador"));
        chkTotal->setEnabled(i == 1);
        cboMercadoria->setEnabled(i == 1);
    });
    // This form keeps letters as typed.
    for (QWidget* w : findChildren<QWidget*>())
        semMaiusculas(w);

    posiciona(Posicao::Centro);
    dtpEnt01->setDate(QDate::currentDate());
    dtpEnt02->setDate(QDate::currentDate());
    chkTotal->setEnabled(false);
    cboMercadoria->setEnabled(false);
    selecionaDepositoDoUsuario(deposito_);
}

// Refreshes the cargo entries for the typed text and puts that text back afterwards, so opening
// the list does not lose what the user wrote.
void frmRelCliente::carregaMercadorias()
{
    // Declared outside the try block so that the handler can restore the cursor before the failure
    // box appears, and filled inside it so that an exception while it is built is handled too.
    std::optional<Ampulheta> ampulheta;
    try {
        ampulheta.emplace();
        const QString digitado = cboMercadoria->currentText();
        // Queried before the clear below, so a failure leaves the entries and the typed text as
        // they were.
        const QStringList cargas = dados::cargasDeBookingsLocais(banco(), digitado);
        // Silences the combo's signals while it is emptied and refilled, so its listeners do not
        // react to the passing states.
        const QSignalBlocker bloqueio(cboMercadoria);
        cboMercadoria->clear();
        cboMercadoria->addItems(cargas);
        // Qt selects the first item added to an empty combo. Without this line that cargo would
        // count as chosen and visualizar would filter by it.
        cboMercadoria->setCurrentIndex(-1);
        cboMercadoria->setEditText(digitado);
    } catch (const std::exception& e) {
        if (ampulheta)
            ampulheta->restaura();
        mostraFalha(e);
    }
}

// Clears the movement type and the depot as well, both required by visualizar, so they must be
// picked again before the next run.
void frmRelCliente::limpa()
{
    cboTpMov->setCurrentIndex(-1);
    cliente_.limpa();
    tipo_.limpa();
    deposito_.limpa();
    armador_.limpa();
    dtpEnt01->setDate(QDate::currentDate());
    dtpEnt02->setDate(QDate::currentDate());
    cboTipoCont->setCurrentIndex(-1);
    chkTotal->setChecked(false);
    chkTotal->setEnabled(false);
    cboMercadoria->setCurrentIndex(-1);
    cboMercadoria->setEditText(QString());
    cboMercadoria->setEnabled(false);
    chkExcel->setChecked(false);
}

// Requires a movement type and a depot. For example, Exportação with the totals ticked and a
// client chosen runs CLIENTEOUT-TOTAIS, bounds DATA_OUT and compares CLIENTE_ID_OUT with that
// client.
void frmRelCliente::visualizar()
{
    if (cboTpMov->currentIndex() < 0) {
        aviso(QStringLiteral("Por favor Selecione o Tipo de Movimentação !"));
        return;
    }
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor informar o Deposito !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        // Read inside the lambda, so a failure here ends in the failure box of roda.
        const QString empresa = dados::firmaDaConfiguracao(banco());
        // Must match the entry text given to lista in the constructor; a different text is taken
        // as export.
        const bool importacao = cboTpMov->currentText() == QStringLiteral("Importação");
        // Import is tested first, so a totals tick left over from export has no effect on it.
        r.defineArquivo(report::caminhoRelatorio(importacao           ? QStringLiteral("CLIENTEIN")
                                                 : chkTotal->isChecked() ? QStringLiteral("CLIENTEOUT-TOTAIS")
                                                                         : QStringLiteral("CLIENTEOUT")));
        QString s;
        if (importacao) {
            // The brackets keep the or between activities 3 and 7 apart from the dates; without
            // them the period would not bind activity 7.
            s = QStringLiteral("{CNTR_RUN.DATA_IN}>= {?DataInicial} and  {CNTR_RUN.DATA_IN}<= {?DataFinal}"
                               " and ({CNTR_RUN.ACTVY_ID_IN}=3 or {CNTR_RUN.ACTVY_ID_IN}=7)");
            if (cliente_.escolhido())
                s += QStringLiteral(" and {CNTR_RUN.CLIENTE_ID_IN}={?Cliente}");
        } else {
            s = QStringLiteral("{CNTR_RUN.DATA_OUT}>= {?DataInicial} and {CNTR_RUN.DATA_OUT}<= {?DataFinal}"
                               " and ({CNTR_RUN.ACTVY_ID_OUT}=11 or {CNTR_RUN.ACTVY_ID_OUT}=17 or {CNTR_RUN.ACTVY_ID_OUT}=19) ");
            if (cliente_.escolhido())
                s += QStringLiteral(" and {CNTR_RUN.CLIENTE_ID_OUT}={?Cliente}");
            // Counts a cargo only when the combo has a current entry; while the index is -1, typed
            // text adds no condition.
            if (cboMercadoria->currentIndex() >= 0) {
                s += QStringLiteral(" and {BOOKING.BKG_CARGA}={?Mercadoria}");
                r.defineParametro(QStringLiteral("Mercadoria"), cboMercadoria->currentText().trimmed());
            }
        }
        // Both sides use the same parameter names; the selection above decides whether they bound
        // DATA_IN or DATA_OUT.
        r.defineParametro(QStringLiteral("DataInicial"), dtpEnt01->date());
        r.defineParametro(QStringLiteral("DataFinal"), dtpEnt02->date());
        if (cliente_.escolhido())
            r.defineParametro(QStringLiteral("Cliente"), cliente_.id());
        // Condition and parameter are added together, so without a choice neither reaches the
        // report.
        if (tipo_.escolhido()) {
            s += QStringLiteral(" and {CNTR_TYPE.TYPE_ID}={?Tipo}");
            r.defineParametro(QStringLiteral("Tipo"), tipo_.id());
        }
        if (armador_.escolhido()) {
            s += QStringLiteral(" and {CNTR_RUN.ARM_ID}={?Armador}");
            r.defineParametro(QStringLiteral("Armador"), armador_.id());
        }
        s += clausulaTipoCont(cboTipoCont->currentIndex());
        r.defineValorFormula(QStringLiteral("Deposito"), deposito_.texto().trimmed().toUpper());
        s += QStringLiteral(" AND {CNTR_RUN.DEPOT_ID}={?IdDeposito}");
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());

        tituloFalha = QStringLiteral("Relatorio de Importação/Exportação");
        r.defineSelecao(s);
        r.defineValorFormula(QStringLiteral("DTINICIAL"), dtpEnt01->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("DTFINAL"), dtpEnt02->date().toString(QStringLiteral("dd/MM/yyyy")));
        // The heading names the client only when the list is narrowed to one.
        r.defineValorFormula(QStringLiteral("CLIENTE"), cliente_.escolhido() ? cliente_.texto().trimmed() : QString());
        r.defineValorFormula(QStringLiteral("EMPRESA"), empresa);
        r.defineTituloJanela(QStringLiteral("Relatorio de Importação/Exportação"));
        // The workbook receives neither the client heading nor the trimmed, upper-case depot name
        // that the preview gets.
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Empresa"), empresa},
            {QStringLiteral("DtInicial"), dtpEnt01->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("DtFinal"), dtpEnt02->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("Deposito"), deposito_.texto()},
        };
    });
}

}  // namespace qv
