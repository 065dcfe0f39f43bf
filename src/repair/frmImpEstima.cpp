/*
 * Previews one container's estimate in a report window, and holds the set-up of the estimate
 * report that the batch print calls as well. Leaving the container box runs procura(), which
 * checks the number, finds the visit and keeps the estimate and depot ids. gera() builds a request
 * from those ids, the responsible party and the third-party box, and hands it to
 * preparaRelatorioEstimativa(), so a look-up has to come first. limpa() empties the unit and drops
 * the estimate id.
 */
#include "repair/frmImpEstima.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Validadores.h"
#include "repair/TelaOficina.h"
#include "repair/dados/AdministracaoEstimativa.h"
#include "platform/report/ControleRelatorio.h"
#include "platform/report/Definicao.h"
#include "shell/Relatorio.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

// File, parameters and selection are set before the depot is read, so a depot id without a row
// still gives a report limited to its estimate, just without depot header, window title and bank
// block. Nothing here removes what an earlier print set: both callers call reinicia() first.
void preparaRelatorioEstimativa(report::ControleRelatorio& r, const PedidoImpressaoEstimativa& p)
{
    r.defineArquivo(report::caminhoRelatorio(QStringLiteral("Estimativa")));
    // The selection text names parameters and their values travel apart from it. With estimate 7,
    // soTerceiro set and payer 3 it ends as three conditions joined by "and", fed with 7, "T" and
    // 3; without the two filters only the first condition remains.
    QString selecao = QStringLiteral("{ESTIMATIVAS.ESMT_ID} = {?Estimativa}");
    r.defineParametro(QStringLiteral("Estimativa"), p.esmtId);
    if (p.soTerceiro) {
        selecao += QStringLiteral(" and {ITENS_ESTIMATIVA.ITES_RESPONSAVEL} = {?Terceiro}");
        r.defineParametro(QStringLiteral("Terceiro"), QStringLiteral("T"));
    }
    if (p.pagador) {
        selecao += QStringLiteral(" and {ITENS_ESTIMATIVA.RESPO_ID} = {?Pagador}");
        r.defineParametro(QStringLiteral("Pagador"), *p.pagador);
    }
    r.defineSelecao(selecao);
    // The third-party mark goes to the report whatever follows (a missing depot row, another mode).
    if (p.soTerceiro)
        r.defineValorFormula(QStringLiteral("3RD"), QStringLiteral("T"));
    const std::optional<dados::DepositoEstimativa> d = dados::depositoDaEstimativa(banco(), p.depotId);
    if (!d)
        return;
    r.defineValorFormula(QStringLiteral("EMPRESA"), d->empresa);
    if (!p.tituloJanela.isEmpty())
        r.defineTituloJanela(p.tituloJanela);
    r.defineValorFormula(QStringLiteral("ENDERECO_1"), d->endereco1);
    r.defineValorFormula(QStringLiteral("ENDERECO_2"), d->endereco2);
    r.defineValorFormula(QStringLiteral("TELEFONE"), d->telefone);
    // An empty window title also switches off the estimate heading and the bank block, even when
    // blocoTerceiro is set. The batch print passes no title and so gets the depot's name, address
    // and telephone alone.
    if (!p.tituloJanela.isEmpty()) {
        r.defineValorFormula(QStringLiteral("TEXTO_ESTIMATIVA"), p.blocoTerceiro ? QStringLiteral("Container Repair Estimate - TP")
                                                                                 : QStringLiteral("Container Repair Estimate "));
        if (p.blocoTerceiro) {
            r.defineValorFormula(QStringLiteral("TP_Identificador"),
                                 QStringLiteral("Favor identificador o depósito bancário com o número que segue ao lado: ") + d->identificador);
            r.defineValorFormula(QStringLiteral("TP_Nome_Banco"), QStringLiteral("Banco ") + d->banco);
            r.defineValorFormula(QStringLiteral("TP_Agencia"), QStringLiteral("Ag. ") + d->agencia);
            r.defineValorFormula(QStringLiteral("TP_Conta_Corrente"), QStringLiteral("C/C. ") + d->conta);
            r.defineValorFormula(QStringLiteral("TP_Favorecido"), QStringLiteral("Favorecido. ") + d->favorecido);
            r.defineValorFormula(QStringLiteral("TP_CNPJ"), QStringLiteral("CNPJ. ") + d->cnpj);
        }
    }
}

using oficina::rotulo;

frmImpEstima::frmImpEstima(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmImpEstima"));
    setWindowTitle(QStringLiteral("Impressão de Etimativa - Individual"));
    setProperty("qvTopo", 13);
    auto* fra = new QGroupBox(this);
    auto* g = new QGridLayout(fra);
    txtCntr = novaCaixa(fra, QStringLiteral("txtCntr"), 11);
    alvoF4(txtCntr);
    poeCampo(g, 0, 0, QStringLiteral("Container Nº"), txtCntr);
    lblTpEntrada = rotulo(fra, QStringLiteral("lblTpEntrada"));
    poeCampo(g, 0, 2, QStringLiteral("Tipo de Entrada"), lblTpEntrada);
    lblTpCntr = rotulo(fra, QStringLiteral("lblTpCntr"));
    poeCampo(g, 1, 0, QStringLiteral("Tipo "), lblTpCntr);
    lblArmador = rotulo(fra, QStringLiteral("lblArmador"));
    poeCampo(g, 1, 2, QStringLiteral("Armador"), lblArmador);
    lblDtEntrada = rotulo(fra, QStringLiteral("lblDtEntrada"));
    poeCampo(g, 2, 0, QStringLiteral("Data Entrada"), lblDtEntrada);
    lblHora = rotulo(fra, QStringLiteral("lblHora"));
    poeCampo(g, 2, 2, QStringLiteral("Hora"), lblHora);
    cboRevisao = new QComboBox(fra);
    cboRevisao->setObjectName(QStringLiteral("cboRevisao"));
    poeCampo(g, 3, 0, QStringLiteral("Revisão"), cboRevisao);
    txtCodResp = novaCaixa(fra, QStringLiteral("txtCodResp"), 5);
    poeCampo(g, 4, 0, QStringLiteral("Responsável"), txtCodResp);
    cboResponsavel = new ComboNome(fra);
    cboResponsavel->setObjectName(QStringLiteral("cboResponsavel"));
    g->addWidget(cboResponsavel, 4, 2);
    // Code box and name list choose one REPARO_RESPONSE row together. gera() asks the pair for the
    // chosen RESPO_ID and does not read either control itself.
    parResp_ = new ParCodigoNome(txtCodResp, cboResponsavel,
                                 {QStringLiteral("REPARO_RESPONSE"), QStringLiteral("RESPO_CODE"), QStringLiteral("RESPO_NOME"), QStringLiteral("RESPO_ID")});
    chk3Rd = new QCheckBox(QStringLiteral("Impressão só do 3Rd"), fra);
    chk3Rd->setObjectName(QStringLiteral("chk3Rd"));
    // Hidden until procura() finds a visit whose entry activity allows the third-party print.
    chk3Rd->hide();
    g->addWidget(chk3Rd, 5, 0, 1, 2);
    auto* fraBotoes = new QGroupBox(this);
    auto* hb = new QHBoxLayout(fraBotoes);
    hb->addStretch();
    cmdVisualizar = novoBotao(fraBotoes, QStringLiteral("cmdVisualizar"), QStringLiteral("&Gerar"));
    cmdLimpar = novoBotao(fraBotoes, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdFechar = novoBotao(fraBotoes, QStringLiteral("cmdFechar"), QStringLiteral("&Sair"));
    for (QPushButton* b : {cmdVisualizar, cmdLimpar, cmdFechar})
        hb->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fra);
    v->addWidget(fraBotoes);
    // The look-up hangs on leaving the box; there is no search button, and cmdVisualizar works
    // with whatever ids the last look-up left.
    aoPerderFoco(txtCntr, [this](QWidget*) { procura(); });
    connect(cmdVisualizar, &QPushButton::clicked, this, [this] { gera(); });
    connect(cmdLimpar, &QPushButton::clicked, this, [this] { limpa(); });
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    txtCntr->setFocus(Qt::OtherFocusReason);
}

void frmImpEstima::procura()
{
    if (txtCntr->text().isEmpty())
        return;
    // Quotes and outer blanks go, and the cleaned number is written back because gera() later puts
    // the box's text in the window title.
    const QString numero = txtCntr->text().remove(QLatin1Char('\'')).trimmed();
    if (txtCntr->text() != numero)
        txtCntr->setText(numero);
    // The first four characters are tested as prefix and up to seven more as number. The check
    // digit is compared only at exactly 11 characters: for ABCD1234567 the tests see ABCD and
    // 1234567, and the last 7 must equal DigitoCntr(). A shorter number never gets the digit
    // message.
    const QString falha = !ValidaPrefixoCntr(numero.left(4)) || !ValidaNumeroCntr(numero.mid(4, 7)) ? QStringLiteral("Número errado !")
                          : numero.size() == 11 && numero.right(1) != QString::number(DigitoCntr(numero)) ? QStringLiteral("Digito errado !")
                                                                                                           : QString();
    if (!falha.isEmpty()) {
        aviso(falha);
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    Ampulheta ampulheta;
    try {
        db::Connection& c = banco();
        const std::optional<dados::VisitaImpressao> v = dados::visitaParaImpressao(c, numero);
        if (!v) {
            // Dropping the id keeps gera() from printing the estimate of the unit looked up
            // before.
            esmtId_ = 0;
            // The hourglass is taken down before the message, so the wait cursor does not stand
            // over a dialog that waits for the user.
            ampulheta.restaura();
            aviso(QStringLiteral("Container sem Autorizacao de Reparo de Estrutura !"));
            txtCntr->clear();
            txtCntr->setFocus(Qt::OtherFocusReason);
            return;
        }
        depotId_ = v->depotId;
        const QList<dados::RevisaoImpressao> rs = dados::revisoesImpressao(c, v->crunId);
        if (rs.isEmpty()) {
            // Nothing to print: no label of an earlier unit stays to suggest otherwise.
            esmtId_ = 0;
            for (QLabel* l : {lblTpEntrada, lblTpCntr, lblArmador, lblDtEntrada, lblHora})
                l->clear();
            cboRevisao->clear();
            chk3Rd->setChecked(false);
            chk3Rd->hide();
            return;
        }
        lblTpEntrada->setText(v->atividadeNome);
        lblTpCntr->setText(v->typeDesc);
        lblArmador->setText(v->armNome);
        lblDtEntrada->setText(v->dataIn.toString(QStringLiteral("dd/MM/yyyy")));
        lblHora->setText(v->dataIn.toString(QStringLiteral("HH:mm")));
        // Only entry activity 3 offers the third-party box. For another activity it is unticked as
        // well as hidden, because gera() reads the tick and not whether the box can be seen.
        if (v->atividadeIn == 3) {
            chk3Rd->show();
        } else {
            chk3Rd->setChecked(false);
            chk3Rd->hide();
        }
        // The first row of the list supplies the estimate id for gera(), and the combo is set to
        // that same row below.
        esmtId_ = rs.first().esmtId;
        cboRevisao->clear();
        for (const dados::RevisaoImpressao& r : rs)
            cboRevisao->addItem(QString::number(r.revisao), r.esmtId);
        cboRevisao->setCurrentIndex(0);
        cboRevisao->setEnabled(true);
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmImpEstima::gera()
{
    Ampulheta ampulheta;
    try {
        report::ControleRelatorio& r = report::CSTRELATORIO();
        // Both estimate prints get the report control from the same function, so what an earlier
        // print set is reset before this one fills it.
        r.reinicia();
        r.defineDestino(report::ControleRelatorio::Destino::Janela);
        PedidoImpressaoEstimativa p;
        p.esmtId = esmtId_;
        p.depotId = depotId_;
        p.soTerceiro = chk3Rd->isChecked();
        // Without a choice pagador stays empty, which leaves the payer condition out of the
        // selection. A 0 in its place would ask for the lines of payer 0.
        if (parResp_->temEscolha())
            p.pagador = parResp_->id().toLongLong();
        // The bank block needs estimate mode "N" as well as the tick. The tick alone narrows the
        // lines to the third party and sets the 3RD mark.
        p.blocoTerceiro = sessao().ModoEstimativa == QLatin1String("N") && chk3Rd->isChecked();
        p.tituloJanela = QStringLiteral("Estimativa - ") + txtCntr->text();
        preparaRelatorioEstimativa(r, p);
        r.executa(window());
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

// The responsible party is not touched, so a payer chosen for one container stays in force for the
// next until it is changed.
void frmImpEstima::limpa()
{
    txtCntr->clear();
    for (QLabel* l : {lblTpEntrada, lblTpCntr, lblArmador, lblDtEntrada, lblHora})
        l->clear();
    cboRevisao->clear();
    esmtId_ = 0;
    chk3Rd->setChecked(false);
    chk3Rd->hide();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
