/*
 * Runs several surveys from one form, driven by the table kLevantamentos. The table fills cboTipo
 * in order, so the combo's index is also the row that visualizar() reads for the report file and
 * the date field. Choosing a line calls tipoDoCliente(), which looks up the line's type and sets
 * cboArnLea to match. The survey, the client type and the depot are required, while the line is
 * optional.
 */
#include "reports/stock2/frmRelAnaProd.h"

#include "common/Banco.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "reports/dados/Relatorios.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

namespace {

// One survey: the text for the combo, the report file and the date field to filter by. The texts
// are read as Latin-1, byte by byte, so ASCII converts unchanged, but an accented letter stored as
// UTF-8 would turn into two characters.
struct Levantamento {
    const char* item;
    const char* arquivo;
    const char* campo;   // the period's field; null: open visits, no period
};

// The order matters: the constructor disables the dates for index 4, the row with a null field. A
// row inserted before it would need that number changed as well.
const Levantamento kLevantamentos[] = {
    {"Entradas - Gate In", "REL-GateIn", "{CNTR_RUN.DATA_IN}"},
    {"Saidas - Gate Out", "REL-GateOut", "{CNTR_RUN.DATA_OUT}"},
    {"Vistoriados", "REL-Vist", "{CNTR_RUN.CRUN_DT_VISTORIA}"},
    {"Reparados", "REL-Rep", "{CNTR_RUN.CRUN_OFIC_EST_OUT}"},
    {"Posicionado no Terminal", "REL-DEPOT", nullptr},
    {"Movimentados no Terminal", "REL-MOVI", "{CNTR_RUN.DATA_IN}"},
    {"Reparados/Oficinas", "REL-RepOficinas", "{CNTR_RUN.CRUN_OFIC_EST_OUT}"},
};

}  // namespace

frmRelAnaProd::frmRelAnaProd(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelAnaProd"), QStringLiteral("Relatório de Levantamento de Informações"),
                           QStringLiteral("Dados do Relatório"), pai)
{
    QStringList itens;
    for (const Levantamento& l : kLevantamentos)
        itens.append(QString::fromLatin1(l.item));
    cboTipo = lista("cboTipo", QStringLiteral("Tipo de Levantamento"), itens);
    // The order is fixed by use: index 0 selects ARM_TYPE 'A' in visualizar() and index 1 selects
    // 'L', and tipoDoCliente() sets the same indexes.
    cboArnLea = lista("cboArnLea", QStringLiteral("Tipo do Cliente"), {QStringLiteral("Armador"), QStringLiteral("Leasing")});
    DefinicaoPar linhas{QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                        QStringLiteral("ARM_ATIVO='T'")};
    linhas.soComTexto = true;
    linhas.brancosContamComoTexto = true;   // a text of blanks is typed text, searched as such
    armador_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"), linhas);
    deposito_ = parDeposito();
    dtpDtInicial = data("dtpDtInicial", QStringLiteral("Data Inicial"));
    dtpDtFinal = data("dtpDtFinal", QStringLiteral("Data Final"));
    excel();
    cmdVisualizar = botao("cmdVisualizar", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdFechar = botao("cmdFechar", QStringLiteral("&Sair"));
    connect(cmdVisualizar, &QPushButton::clicked, this, &frmRelAnaProd::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelAnaProd::limpa);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    // The units positioned in the terminal have no period.
    connect(cboTipo, &QComboBox::activated, this, [this](int i) {
        // The index counts from 0, so 4 is the fifth row, "Posicionado no Terminal". The signal
        // activated comes from a user's choice and not from setCurrentIndex(), so limpa() has to
        // enable the dates itself.
        dtpDtInicial->setEnabled(i != 4);
        dtpDtFinal->setEnabled(i != 4);
    });
    // A chosen line sets the client type: a shipping line or, any other type, a lessor.
    connect(armador_.par, &ParCodigoNome::escolhido, this, &frmRelAnaProd::tipoDoCliente);

    posiciona(Posicao::Centro);
    dtpDtInicial->setDate(QDate::currentDate());
    dtpDtFinal->setDate(QDate::currentDate());
    selecionaDepositoDoUsuario(deposito_);
}

// Works from the typed code, trimmed and in upper case, not from the pair's id. When the lookup
// returns no type, the combo keeps its value. Exceptions are caught here because this runs as a
// slot, and Qt does not support letting them escape into its event loop.
void frmRelAnaProd::tipoDoCliente()
{
    const QString codigo = armador_.caixa->text().trimmed().toUpper();
    if (codigo.isEmpty())
        return;
    try {
        if (const std::optional<QString> tipo = dados::tipoDoArmadorAtivo(banco(), codigo))
            cboArnLea->setCurrentIndex(*tipo == QLatin1String("A") ? 0 : 1);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmRelAnaProd::limpa()
{
    cboTipo->setCurrentIndex(-1);
    cboArnLea->setCurrentIndex(-1);
    dtpDtInicial->setDate(QDate::currentDate());
    dtpDtFinal->setDate(QDate::currentDate());
    // The survey cleared above may have been the one without a period, which left both dates
    // disabled.
    dtpDtInicial->setEnabled(true);
    dtpDtFinal->setEnabled(true);
    armador_.limpa();
    deposito_.limpa();
    chkExcel->setChecked(false);
}

void frmRelAnaProd::visualizar()
{
    // Also guards the table access below: index -1 would read before the first row of
    // kLevantamentos.
    if (cboTipo->currentIndex() < 0) {
        aviso(QStringLiteral("Por favor selecione o tipo de levantamento !"));
        return;
    }
    if (cboArnLea->currentIndex() < 0) {
        aviso(QStringLiteral("Por favor selecione o tipo de cliente !"));
        return;
    }
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor informar o Deposito !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        const Levantamento& l = kLevantamentos[cboTipo->currentIndex()];
        r.defineArquivo(report::caminhoRelatorio(QString::fromLatin1(l.arquivo)));
        QString s;
        if (l.campo) {
            // Both %1 markers take the same field, and both limits are included. For "Saidas -
            // Gate Out" the text becomes " {CNTR_RUN.DATA_OUT} >= {?DataInicial} AND
            // {CNTR_RUN.DATA_OUT} <= {?DataFinal}".
            s = QStringLiteral(" %1 >= {?DataInicial} AND %1 <= {?DataFinal}").arg(QString::fromLatin1(l.campo));
            r.defineParametro(QStringLiteral("DataInicial"), dtpDtInicial->date());
            r.defineParametro(QStringLiteral("DataFinal"), dtpDtFinal->date());
        } else {
            // The period parameters stay undefined here, since no clause names them.
            s = QStringLiteral(" {CNTR_RUN.CRUN_COMPLETED}='F'");
        }
        if (armador_.escolhido()) {
            s += QStringLiteral(" AND {CNTR_RUN.ARM_ID}={?Armador}");
            r.defineParametro(QStringLiteral("Armador"), armador_.id());
        }
        // Added even when a line is chosen, so the line and the client type must both match. The
        // user can still change the type after tipoDoCliente() has set it.
        s += cboArnLea->currentIndex() == 0 ? QStringLiteral(" AND {ARMADOR.ARM_TYPE}='A' ") : QStringLiteral(" AND {ARMADOR.ARM_TYPE}='L' ");
        s += QStringLiteral(" and {CNTR_RUN.DEPOT_ID}={?IdDeposito}");
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
        // The formulas get the dates as text, while the period parameters above get QDate values.
        r.defineValorFormula(QStringLiteral("DtInicial"), dtpDtInicial->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("DtFinal"), dtpDtFinal->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineSelecao(s);
        r.defineTituloJanela(windowTitle());
    });
}

}  // namespace qv
