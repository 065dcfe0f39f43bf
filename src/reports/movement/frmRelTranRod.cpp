/*
 * Builds a filter form for road transfers and turns its choices into a report selection string
 * plus bound parameters. The constructor creates the fields and wires the buttons; visualizar
 * checks the required choices, then gives roda a function that picks the report file, composes the
 * selection and fills the headings and export values. The index of cboAtividade steers both
 * confereDocumento and visualizar, 0 for receipts and 1 for releases, so the order of its two
 * items matters. Each {?Name} put in the selection needs a defineParametro call with the same
 * name.
 */
#include "reports/movement/frmRelTranRod.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "reports/dados/Relatorios.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

frmRelTranRod::frmRelTranRod(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelTranRod"), QStringLiteral("Relatorio de Transferencia Rodoviaria"),
                           QStringLiteral("Relatório"), pai)
{
    cboAtividade = lista("cboAtividade", QStringLiteral("Tipo (Entrada/Saida)"),
                         {QStringLiteral("TRANSF. RODOVIARIA RECEBIMENTO"), QStringLiteral("TRANSF. RODOVIARIA LIBERAÇÃO")});
    dtpEnt01 = data("dtpEnt01", QStringLiteral("Data Inicial"));
    dtpEnt02 = data("dtpEnt02", QStringLiteral("Data Final"));
    armador_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"),
                   {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                    QStringLiteral("ARM_ATIVO='T'")});
    terminal_ = par("txtTerminal", "cboTerminal", QStringLiteral("Terminal"),
                    {QStringLiteral("TERMINAIS"), QStringLiteral("TERM_CODE"), QStringLiteral("TERM_NOME"), QStringLiteral("TERM_ID"), {}});
    tipo_ = par("txtTpCntr", "cboTpCntr", QStringLiteral("Tipo "),
                {QStringLiteral("CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID"), {}});
    deposito_ = parDeposito();
    txtDoc = caixaTexto("txtDoc", QStringLiteral("Doc.LEN/BKG"));
    aoPerderFoco(txtDoc, [this](QWidget*) { confereDocumento(); });
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    excel();
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdImprimir = botao("cmdImprimir", QStringLiteral("&Visualizar"));
    cmdSair = botao("cmdSair", QStringLiteral("&Sair"));
    connect(cmdImprimir, &QPushButton::clicked, this, &frmRelTranRod::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelTranRod::limpa);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    posiciona(Posicao::Centro);
    // Both ends take the current day, so an untouched form asks for a single day.
    dtpEnt01->setDate(QDate::currentDate());
    dtpEnt02->setDate(QDate::currentDate());
    selecionaDepositoDoUsuario(deposito_);
}

// A gate-out's document must be a booking number; a gate-in's is not looked up.
void frmRelTranRod::confereDocumento()
{
    // The text is trimmed and upper-cased before the lookup, so " ab12 " is searched as "AB12".
    const QString numero = semApostrofos(txtDoc->text().trimmed().toUpper());
    // An index of -1, with no activity chosen yet, also leaves here, so the database is asked only
    // for a non-empty document of a release.
    if (numero.isEmpty() || cboAtividade->currentIndex() != 1)
        return;
    // Declared outside the try so that the catch block can reach it. It is filled inside the try,
    // so a failure while it is being built is reported too; the optional is then still empty,
    // which is why the handler tests it.
    std::optional<Ampulheta> ampulheta;
    try {
        ampulheta.emplace();
        if (dados::bookingExiste(banco(), numero))
            return;
        txtDoc->clear();
        // Restored before the message, because aviso comes while the object is still alive and its
        // destructor would act only when the function ends.
        ampulheta->restaura();
        aviso(QStringLiteral("Nº do Doc.LEN/BKG não Cadastrado !"));
        txtDoc->setFocus();
    } catch (const std::exception& e) {
        if (ampulheta)
            ampulheta->restaura();
        mostraFalha(e);
    }
}

// Returns the filters to a blank state, with today's date at both ends. The depot is cleared as
// well, not set back to the user's own as in the constructor. With cboAtividade at -1, visualizar
// stops at its first check until an activity is chosen again.
void frmRelTranRod::limpa()
{
    armador_.limpa();
    terminal_.limpa();
    tipo_.limpa();
    deposito_.limpa();
    cboAtividade->setCurrentIndex(-1);
    cboTipoCont->setCurrentIndex(-1);
    dtpEnt01->setDate(QDate::currentDate());
    dtpEnt02->setDate(QDate::currentDate());
    txtDoc->clear();
    chkExcel->setChecked(false);
    armador_.caixa->setFocus();
}

// The three required filters are tested in turn and the first one missing ends the run with its
// message, so the function given to roda can use them without testing again. Terminal, container
// type, document and Tipo Cont. are optional.
void frmRelTranRod::visualizar()
{
    if (cboAtividade->currentIndex() < 0) {
        aviso(QStringLiteral("Por favor selecione o tipo de entrada/saida !"));
        cboAtividade->setFocus();
        return;
    }
    if (!armador_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione o Cliente !"));
        armador_.combo->setFocus();
        return;
    }
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione o Deposito !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        // An index of -1 was refused above, so anything but 0 here is the release item.
        const bool entrada = cboAtividade->currentIndex() == 0;
        r.defineArquivo(report::caminhoRelatorio(entrada ? QStringLiteral("TRANSFRODIN") : QStringLiteral("TRANSFRODOUT")));
        QString s;
        // Receipts are matched on the _IN columns with activity 4, releases on the _OUT columns
        // with activity 14. The line's column changes too: ARM_ID for a receipt, ARM_ID_OUT for a
        // release. Both ends of the period are inclusive.
        if (entrada) {
            s = QStringLiteral("{CNTR_RUN.DATA_IN}>= {?DataInicial} and {CNTR_RUN.DATA_IN}<= {?DataFinal} and {CNTR_RUN.ACTVY_ID_IN}=4 ");
            if (terminal_.escolhido())
                s += QStringLiteral(" and {CNTR_RUN.TERM_ID_IN}={?Terminal}");
            s += QStringLiteral(" AND {CNTR_RUN.ARM_ID}={?Armador}");
        } else {
            s = QStringLiteral("{CNTR_RUN.DATA_OUT}>= {?DataInicial} and {CNTR_RUN.DATA_OUT}<= {?DataFinal} and {CNTR_RUN.ACTVY_ID_OUT}=14 ");
            if (terminal_.escolhido())
                s += QStringLiteral(" and {CNTR_RUN.TERM_ID_OUT}={?Terminal}");
            s += QStringLiteral(" AND {CNTR_RUN.ARM_ID_OUT}={?Armador}");
        }
        r.defineParametro(QStringLiteral("DataInicial"), dtpEnt01->date());
        r.defineParametro(QStringLiteral("DataFinal"), dtpEnt02->date());
        r.defineParametro(QStringLiteral("Armador"), armador_.id());
        // This is the same condition under which {?Terminal} entered the selection above, so
        // clause and parameter appear together or not at all. The two tests must stay alike.
        if (terminal_.escolhido()) {
            r.defineParametro(QStringLiteral("Terminal"), terminal_.id());
            r.defineValorFormula(QStringLiteral("TERMINAL"), terminal_.texto().trimmed());
        }
        if (tipo_.escolhido()) {
            s += QStringLiteral(" and {CNTR_TYPE.TYPE_ID}={?Tipo}");
            r.defineParametro(QStringLiteral("Tipo"), tipo_.id());
        }
        r.defineValorFormula(QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed());
        s += QStringLiteral(" AND {CNTR_RUN.DEPOT_ID}={?IdDeposito}");
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        const QString documento = txtDoc->text().trimmed();
        if (!documento.isEmpty()) {
            // The document is compared with the column of the chosen direction, and a blank field
            // adds no clause. Unlike the check on leaving the field, this filter applies to
            // receipts as well.
            s += entrada ? QStringLiteral(" AND {CNTR_RUN.CRUN_DOC_IN}={?Documento}") : QStringLiteral(" AND {CNTR_RUN.CRUN_DOC_OUT}={?Documento}");
            r.defineParametro(QStringLiteral("Documento"), documento);
        }
        // The raw index is passed on, and it is -1 after limpa, so clausulaTipoCont has to cope
        // with no choice.
        s += clausulaTipoCont(cboTipoCont->currentIndex());
        // New clauses belong above this call, since s is handed over here as the finished
        // selection.
        r.defineSelecao(s);
        r.defineValorFormula(QStringLiteral("DTINICIAL"), dtpEnt01->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("DTFINAL"), dtpEnt02->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("Cliente"), armador_.texto().trimmed());
        r.defineValorFormula(QStringLiteral("EMPRESA"), empresa);
        r.defineTituloJanela(windowTitle());
        // The whole list is replaced on each run, so no value from an earlier choice of filters
        // stays in it.
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Empresa"), empresa},
            {QStringLiteral("DtInicial"), dtpEnt01->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("DtFinal"), dtpEnt02->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed()},
            {QStringLiteral("Cliente"), armador_.texto()},
        };
    });
}

}  // namespace qv
