/*
 * Builds the filter form of the instruction report, which covers units of one line at one depot
 * whose visit is not completed. The instruction type is a code box and a name combo wired here by
 * hand: opening the list loads it through carregaTipos, leaving the code box looks the code up
 * through buscaTipo, and a choice in the combo writes its code back to the box. visualizar reads
 * the combo's chosen item, not the typed code, so a code takes effect only once buscaTipo has
 * found it. The remaining filters are added to the selection as they are read.
 */
#include "reports/release/frmRelInstrucao.h"

#include "common/Banco.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "reports/release/ListaComCodigo.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

frmRelInstrucao::frmRelInstrucao(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelInstrucao"), QStringLiteral("Relatório Instrução"), QStringLiteral("Dados do Relatório"), pai)
{
    cliente_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"),
                   {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                    QStringLiteral("ARM_ATIVO='T'")});
    deposito_ = parDeposito();
    txtTpInst = new QLineEdit(this);
    txtTpInst->setObjectName(QStringLiteral("txtTpInst"));
    txtTpInst->setMaximumWidth(110);
    cboTpInst = new ComboNome(this);
    cboTpInst->setObjectName(QStringLiteral("cboTpInst"));
    linha(QStringLiteral("Tipo de Instrução"), txtTpInst, cboTpInst);
    auto* ativa = new QWidget(this);
    auto* la = new QHBoxLayout(ativa);
    la->setContentsMargins(0, 0, 0, 0);
    // Sharing the parent ativa is what makes these two buttons exclude each other.
    optativSim = new QRadioButton(QStringLiteral("Sim"), ativa);
    optativSim->setObjectName(QStringLiteral("optativSim"));
    optativNao = new QRadioButton(QStringLiteral("Não"), ativa);
    optativNao->setObjectName(QStringLiteral("optativNao"));
    la->addWidget(optativSim);
    la->addWidget(optativNao);
    linha(QStringLiteral("Instrução ativa "), ativa);
    cboTamanho = lista("cboTamanho", QStringLiteral("Tamanho"), {QStringLiteral("20"), QStringLiteral("40")});
    // The items and the clause come from a matching pair of functions: visualizar hands the chosen
    // index to clausulaTipoCont, so the list must keep the order of itensTipoCont.
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    tipo_ = par("txtCodTipoCntr", "cboTipoCntr", QStringLiteral("Tipo Cont."),
                {QStringLiteral("CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID")});
    excel(true);
    cmdVisualizar = botao("cmdVisualizar", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdFechar = botao("cmdFechar", QStringLiteral("&Sair"));
    connect(cmdVisualizar, &QPushButton::clicked, this, &frmRelInstrucao::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelInstrucao::limpa);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(cboTpInst, &ComboNome::abrindoLista, this, &frmRelInstrucao::carregaTipos);
    // Index -1 is ignored so that losing the choice does not wipe the code box. preencheComCodigo
    // blocks the combo's signals while it fills, so a reload does not reach this handler.
    connect(cboTpInst, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            txtTpInst->setText(codigoEscolhido(cboTpInst));
    });
    aoPerderFoco(txtTpInst, [this](QWidget*) { buscaTipo(); });

    posiciona(Posicao::AcimaDoCentro);
    optativSim->setChecked(true);
    selecionaDepositoDoUsuario(deposito_);
}

// The text typed in the combo goes to the query without apostrophes. It is read before the call,
// so the clearing done by the fill cannot affect it. Failures are shown here because an exception
// must not leave a slot and pass through Qt's event loop.
void frmRelInstrucao::carregaTipos()
{
    try {
        preencheComCodigo(cboTpInst, dados::tiposDeInstrucao(banco(), cboTpInst->currentText().remove(QLatin1Char('\''))), false, true);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Looks up the code when the box loses focus. An empty box returns at once and leaves the combo as
// it is.
void frmRelInstrucao::buscaTipo()
{
    if (txtTpInst->text().isEmpty())
        return;
    try {
        // The code as typed: a leading blank is part of it; trailing blanks are not, as the server's
        // comparison of texts ignores them.
        QString codigo = txtTpInst->text().toUpper().remove(QLatin1Char('\''));
        // So " ab  " is looked up as " AB".
        while (!codigo.isEmpty() && codigo.back().isSpace())
            codigo.chop(1);
        const auto t = dados::tipoDeInstrucaoPorCodigo(banco(), codigo);
        // An unknown code empties both fields. The box is cleared before it gets the focus back,
        // so leaving it again ends at the empty check above and does not repeat the warning.
        if (!t) {
            aviso(QStringLiteral("Instrução não Cadastrado !"));
            cboTpInst->setCurrentIndex(-1);
            cboTpInst->setEditText(QString());
            txtTpInst->clear();
            txtTpInst->setFocus();
            return;
        }
        // The list now holds just the row found, with its name in capitals. The fill ends with no
        // item chosen, hence the explicit choice of index 0.
        preencheComCodigo(cboTpInst, {*t}, true);
        cboTpInst->setCurrentIndex(0);
        // Must come after the choice, because the index handler has just written the code as
        // stored and this puts it in capitals.
        txtTpInst->setText(t->codigo.toUpper());
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmRelInstrucao::limpa()
{
    cliente_.limpa();
    deposito_.limpa();
    cboTamanho->setCurrentIndex(-1);
    cliente_.caixa->setFocus();
    cboTipoCont->setCurrentIndex(-1);
    // Clearing the combo does not touch the code box, as the handler ignores index -1, so the box
    // is cleared separately.
    cboTpInst->clear();
    cboTpInst->setEditText(QString());
    txtTpInst->clear();
    tipo_.limpa();
    // One of the two must be marked, because visualizar takes an unmarked optativSim as a request
    // for inactive instructions.
    optativSim->setChecked(true);
    chkExcel->setChecked(false);
}

void frmRelInstrucao::visualizar()
{
    if (!cliente_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione um cliente !"));
        return;
    }
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor informar o Deposito !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("RelInstrucao")));
        QString s = QStringLiteral(" {CNTR_RUN.ARM_ID}={?IdArmador} and {CNTR_RUN.CRUN_COMPLETED}='F' ");
        r.defineParametro(QStringLiteral("IdArmador"), cliente_.id());
        s += optativSim->isChecked() ? QStringLiteral(" and {INSTRUCAO.INST_ATIVO}='T' ") : QStringLiteral(" and {INSTRUCAO.INST_ATIVO}='F' ");
        // With no item chosen the instructions of all types are selected. The id is the item data
        // that preencheComCodigo stored with the name.
        if (cboTpInst->currentIndex() >= 0) {
            s += QStringLiteral(" and {INSTRUCAO.TYPE_INS_ID}={?IdTipoInstrucao}");
            r.defineParametro(QStringLiteral("IdTipoInstrucao"), cboTpInst->currentData().toLongLong());
        }
        if (!cboTamanho->currentText().trimmed().isEmpty()) {
            s += QStringLiteral(" AND {CNTR_TYPE.TYPE_TAM} = {?Tamanho}");
            r.defineParametro(QStringLiteral("Tamanho"), qlonglong(cboTamanho->currentText().trimmed().toInt()));
        }
        s += clausulaTipoCont(cboTipoCont->currentIndex());
        r.defineValorFormula(QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed());
        s += QStringLiteral(" AND {CNTR_RUN.DEPOT_ID}={?IdDeposito}");
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        // This optional filter names one exact container type and works together with the broader
        // one of cboTipoCont; a unit must meet both.
        if (tipo_.escolhido()) {
            s += QStringLiteral(" AND {CONTAINER.TYPE_ID} = {?IdTipo}");
            r.defineParametro(QStringLiteral("IdTipo"), tipo_.id());
        }
        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
        r.defineSelecao(s);
        r.defineTituloJanela(QStringLiteral("Relatorio de Instrução"));
        exportacao = QList<std::pair<QString, QVariant>>{{QStringLiteral("Empresa"), empresa}, {QStringLiteral("Deposito"), deposito_.texto()}};
    });
}

}  // namespace qv
