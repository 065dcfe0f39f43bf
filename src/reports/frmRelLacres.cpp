/*
 * Turns the filters of four seal report forms into report runs. The gate-out form writes a
 * selection text with named parameters; the other three share one base class that passes values by
 * position, and they differ in name, title, report and whether they ask for a period. A
 * constructor builds the rows, connects the buttons and sets starting values. The view button then
 * calls visualizar, which checks the boxes and gives roda a lambda that sets up the report runner.
 * The same lambda fills exportacao, the formula values used when the report goes to a workbook.
 */
#include "reports/frmRelLacres.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/ComboDigitavel.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "containers/regras/Lacres.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

namespace qv {

namespace {

// Names the gate-out form and also the preview window of all four reports, the reference forms
// included, whose own window titles differ.
const QString kTitulo = QStringLiteral("Relatório de Lacres");

// Shared by both constructors, so the two kinds of form offer the same lines: rows of ARMADOR
// whose ARM_ATIVO is 'T'.
DefinicaoPar parArmadorAtivo()
{
    return {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
            QStringLiteral("ARM_ATIVO='T'")};
}

// Gives the text form of a date for headings and workbook values: day 5 of month 3 starts as
// 05/03/. The selection parameters of the gate-out report take the QDate itself instead.
QString dia(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace

// Ties a form name to a function that builds the form, so registering creates no widget. The forms
// are made without a parent, which leaves their ownership to the caller of that function.
void registraRelatoriosLacres()
{
    registraFormulario(QStringLiteral("frmRelLacres"), [] { return new frmRelLacres; });
    registraFormulario(QStringLiteral("frmRelLacresSaida"), [] { return new frmRelLacresSaida; });
    registraFormulario(QStringLiteral("frmRelLacresRetirados"), [] { return new frmRelLacresRetirados; });
    registraFormulario(QStringLiteral("frmRelLacresEstoque"), [] { return new frmRelLacresEstoque; });
}

// ---- Seals used at gate-out -------------------------------------------------------------------------

frmRelLacres::frmRelLacres(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelLacres"), kTitulo, QStringLiteral("Dados do Relatório"), pai)
{
    armador_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"), parArmadorAtivo());
    dtpDtInicial = data("dtpDtInicial", QStringLiteral("Data Inicial"));
    dtpDtFinal = data("dtpDtFinal", QStringLiteral("Data Final"));
    // The order of these entries matters: visualizar uses the position as an index into
    // kAtividades, so an entry added or moved here needs the same change there.
    cboAtividade = lista("cboAtividade", QStringLiteral("Tp. Operação"),
                         {QStringLiteral("==== GERAL ===="), QStringLiteral("LIBERAÇÃO EXPORTAÇÃO EXTERNO"),
                          QStringLiteral("LIBERAÇÃO PARA EMBARQUE"), QStringLiteral("LIBERAÇÃO TRANSF. RODOVIARIA"),
                          QStringLiteral("LIBERAÇÃO EXPORTAÇÃO INTERNO")});
    deposito_ = par("txtDepot", "cboDepot", QStringLiteral("Deposito"),
                    {QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_ID"),
                     QStringLiteral("DEPOT_ATIVO=1")});
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    // limpa unticks chkExcel without testing it for null, so this row has to be built in the
    // constructor.
    excel();
    cmdVisualizar = botao("cmdVisualizar", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdFechar = botao("cmdFechar", QStringLiteral("&Sair"));
    connect(cmdVisualizar, &QPushButton::clicked, this, &frmRelLacres::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelLacres::limpa);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    posiciona(Posicao::AcimaDoCentro);
    // The form opens on yesterday and today, while limpa sets both ends to today.
    dtpDtInicial->setDate(QDate::currentDate().addDays(-1));
    dtpDtFinal->setDate(QDate::currentDate());
    // Entry 0 is the general one, which puts no activity condition in the selection.
    cboAtividade->setCurrentIndex(0);
    cboTipoCont->setCurrentIndex(-1);
    selecionaDepositoDoUsuario(deposito_);
}

// Does not return to the opening state: the activity goes blank instead of general, and the user's
// depot is not chosen again. Since visualizar requires a line and a depot, both must be picked
// anew.
void frmRelLacres::limpa()
{
    armador_.limpa();
    dtpDtInicial->setDate(QDate::currentDate());
    dtpDtFinal->setDate(QDate::currentDate());
    cboAtividade->setCurrentIndex(-1);
    deposito_.limpa();
    cboTipoCont->setCurrentIndex(-1);
    chkExcel->setChecked(false);
}

// Refuses to run without a line and a depot. The selection then grows condition by condition, and
// a {?Name} placeholder in it gets its value from the defineParametro call with the same name.
void frmRelLacres::visualizar()
{
    if (!armador_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione o Cliente !"));
        return;
    }
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione o Deposito !"));
        return;
    }
    // Activity ids by position in cboAtividade: entry 2, LIBERAÇÃO PARA EMBARQUE, gives 12, so the
    // selection asks for ACTVY_ID_OUT equal to 12. The 0 in front keeps the positions aligned with
    // the general entry.
    static const int kAtividades[] = {0, 11, 12, 14, 17};
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("RelLacres")));
        QString s = QStringLiteral("{CNTR_RUN.ARM_ID_OUT}={?Armador} AND {CNTR_RUN.DATA_OUT} >= {?DataInicial} "
                                   "AND {CNTR_RUN.DATA_OUT} <= {?DataFinal}");
        r.defineParametro(QStringLiteral("Armador"), armador_.id());
        r.defineParametro(QStringLiteral("DataInicial"), dtpDtInicial->date());
        r.defineParametro(QStringLiteral("DataFinal"), dtpDtFinal->date());
        const int indice = cboAtividade->currentIndex();
        // Both the general entry (0) and a cleared box (-1) skip the condition and so take in
        // every activity. The test also keeps -1 from being used as an index.
        if (indice >= 1 && indice <= 4) {
            s += QStringLiteral(" AND {CNTR_RUN.ACTVY_ID_OUT}={?Atividade}");
            r.defineParametro(QStringLiteral("Atividade"), kAtividades[indice]);
        }
        s += QStringLiteral(" AND {CNTR_RUN.DEPOT_ID}={?IdDeposito}");
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        // Appended with nothing in between, so a clause that is not empty must bring its own
        // joining AND.
        s += clausulaTipoCont(cboTipoCont->currentIndex());
        const QString atividade = indice >= 0 ? cboAtividade->currentText() : QString();
        r.defineValorFormula(QStringLiteral("Atividade"), atividade);
        r.defineValorFormula(QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed());
        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
        r.defineValorFormula(QStringLiteral("DtInicial"), dia(dtpDtInicial->date()));
        r.defineValorFormula(QStringLiteral("DtFinal"), dia(dtpDtFinal->date()));
        r.defineValorFormula(QStringLiteral("Cliente"), armador_.texto().toUpper().trimmed());
        r.defineSelecao(s);
        r.defineTituloJanela(kTitulo);
        // The workbook gets the depot and line names as the combos show them, without the upper
        // case and trimming applied for the preview.
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Empresa"), empresa},
            {QStringLiteral("DtInicial"), dia(dtpDtInicial->date())},
            {QStringLiteral("DtFinal"), dia(dtpDtFinal->date())},
            {QStringLiteral("Deposito"), deposito_.texto()},
            {QStringLiteral("Atividade"), atividade},
            {QStringLiteral("Cliente"), armador_.texto()},
        };
    });
}

// ---- By box reference ---------------------------------------------------------------------------------

FormRelLacresReferencia::FormRelLacresReferencia(const QString& nome, const QString& titulo, const QString& arquivo, bool comPeriodo,
                                                 QWidget* pai)
    : FormRelatorioFiltros(nome, titulo, QStringLiteral("Dados do Relatório"), pai), arquivo_(arquivo), comPeriodo_(comPeriodo)
{
    armador_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"), parArmadorAtivo());
    // Starts with no entries; CarregaReferencias fills it once a line is chosen.
    cboRef = lista("cboRef", QStringLiteral("Referência"), {}, true);
    // Without a period the two date pointers stay null, so every use of them in this class sits
    // behind the same comPeriodo_ test.
    if (comPeriodo_) {
        dtpDtInicial = data("dtpDtInicial", QStringLiteral("Data Inicial"));
        dtpDtFinal = data("dtpDtFinal", QStringLiteral("Data Final"));
    }
    excel();
    cmdVisualizar = botao("cmdVisualizar", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdFechar = botao("cmdFechar", QStringLiteral("&Sair"));
    connect(cmdVisualizar, &QPushButton::clicked, this, &FormRelLacresReferencia::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &FormRelLacresReferencia::limpa);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    // This is the signal of the ParCodigoNome object, not the test of the same name in
    // ParRelatorio.
    connect(armador_.par, &ParCodigoNome::escolhido, this, &FormRelLacresReferencia::CarregaReferencias);

    cboRef->setCurrentIndex(-1);
    if (comPeriodo_) {
        dtpDtInicial->setDate(QDate::currentDate().addDays(-1));
        dtpDtFinal->setDate(QDate::currentDate());
    } else {
        posiciona(Posicao::Centro);
    }
}

// Replaces the reference list with that of the chosen line. With no line chosen it returns early
// and the old list stays.
void FormRelLacresReferencia::CarregaReferencias()
{
    if (!armador_.escolhido())
        return;
    try {
        const Ampulheta ampulheta;
        // Read before the combo is cleared, so a failed query leaves the previous entries in
        // place.
        const QStringList refs = ReferenciasLacre(banco(), armador_.id());
        cboRef->clear();
        cboRef->addItems(refs);
        // Qt selects the first item added to an empty combo; this leaves the box blank, so no
        // reference is chosen by accident.
        cboRef->setCurrentIndex(-1);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void FormRelLacresReferencia::limpa()
{
    armador_.limpa();
    if (comPeriodo_) {
        dtpDtInicial->setDate(QDate::currentDate());
        dtpDtFinal->setDate(QDate::currentDate());
    }
    // The list keeps the previous line's references; only the shown text goes.
    cboRef->setCurrentIndex(-1);
    cboRef->setEditText(QString());
    chkExcel->setChecked(false);
}

// The date order is the sole check, and equal dates pass. Line and reference may both be left out.
void FormRelLacresReferencia::visualizar()
{
    if (comPeriodo_ && dtpDtInicial->date() > dtpDtFinal->date()) {
        aviso(QStringLiteral("Data Inicial maior que Data Final !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        r.defineArquivo(report::caminhoRelatorio(arquivo_));
        // With no line chosen, id() gives 0 and the procedure receives the text "0".
        const QString linha = QString::number(armador_.id());
        // The reference is the entry the box shows; an empty box, or a text naming no entry, is every
        // box of the line.
        const int i = entradaMostrada(cboRef);
        const QString referencia = i >= 0 ? cboRef->itemText(i) : QStringLiteral(" ");
        // Counts the positions as values are handed over. With a period they are 0 and 1 for the
        // dates, 2 for the line and 3 for the reference; without one the line is 0 and the
        // reference 1. The order must match the procedure's parameters.
        int n = 0;
        if (comPeriodo_) {
            // The dates are widened to whole days, so equal dates cover that day from 00:00:00 to
            // 23:59:59.
            r.defineParametroProcedimento(n++, dtpDtInicial->date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(" 00:00:00"));
            r.defineParametroProcedimento(n++, dtpDtFinal->date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(" 23:59:59"));
        }
        r.defineParametroProcedimento(n++, linha);
        r.defineParametroProcedimento(n++, referencia);
        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
        QList<std::pair<QString, QVariant>> valores{{QStringLiteral("Empresa"), empresa}};
        if (comPeriodo_) {
            r.defineValorFormula(QStringLiteral("DtInicial"), dia(dtpDtInicial->date()));
            r.defineValorFormula(QStringLiteral("DtFinal"), dia(dtpDtFinal->date()));
            valores << std::pair<QString, QVariant>{QStringLiteral("DtInicial"), dia(dtpDtInicial->date())}
                    << std::pair<QString, QVariant>{QStringLiteral("DtFinal"), dia(dtpDtFinal->date())};
        }
        // The selection stays empty because the filtering values have already gone to the
        // procedure.
        r.defineSelecao(QString());
        r.defineTituloJanela(kTitulo);
        exportacao = valores;
    });
}

frmRelLacresSaida::frmRelLacresSaida(QWidget* pai)
    : FormRelLacresReferencia(QStringLiteral("frmRelLacresSaida"), QStringLiteral("Relatório de Saída de Lacres"),
                              QStringLiteral("RelLacresSaida"), true, pai)
{
}

frmRelLacresRetirados::frmRelLacresRetirados(QWidget* pai)
    : FormRelLacresReferencia(QStringLiteral("frmRelLacresRetirados"), QStringLiteral("Relatório de Retirada Avulsa de Lacres"),
                              QStringLiteral("RelLacresRetirados"), true, pai)
{
}

// Passing false leaves out the date rows, the date check and the two date values.
frmRelLacresEstoque::frmRelLacresEstoque(QWidget* pai)
    : FormRelLacresReferencia(QStringLiteral("frmRelLacresEstoque"), QStringLiteral("Relatório de Estoque de Lacres"),
                              QStringLiteral("RelLacresEstoque"), false, pai)
{
}

}  // namespace qv
