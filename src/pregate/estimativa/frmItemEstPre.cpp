/*
 * Edits one line of a pre-gate pre-estimate, prices it and saves it. The constructor builds the
 * controls, then abre() starts an empty line or loads a stored one and, if that worked, reads the
 * customer's values that pricing uses. CalculaPorProcedimento() prices the chosen service, while
 * calculaMaoDeObra() redoes only the labour from the hours in the box; both take their conditions
 * from entradaPreco(). gravar() writes the line, calls the opener's refresh and turns to a new
 * line, so several can be entered in a row.
 */
#include "pregate/estimativa/frmItemEstPre.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "pregate/dados/LinhaPreEstimativa.h"
#include "pregate/dados/PreEstimativas.h"
#include "pregate/estimativa/EditorItemPre.h"
#include "repair/ControlesItemEst.h"
#include "repair/FormatosEstimativa.h"
#include "repair/dados/Consultas.h"
#include "repair/dados/ItensEstimativa.h"
#include "repair/dados/Precificacao.h"
#include "shell/Formularios.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <optional>

namespace qv {

using namespace itemest;

namespace {

// The last `digitos` characters of zeros followed by the number: after 9999 a new line shows 0000.
QString numeroLinha(int item, int digitos) { return (QString(digitos, QLatin1Char('0')) + QString::number(item)).right(digitos); }

}  // namespace

// The window deletes itself when closed, so the caller does not own the pointer and must not use
// it after that. abre() has already run inside the constructor when mostraAvulso gets the window.
frmItemEstPre* abreItemEstPre(QWidget* opener, const AberturaItemPre& abertura, std::function<void()> RefreshGridPre)
{
    auto* f = new frmItemEstPre(opener, abertura, std::move(RefreshGridPre));
    mostraAvulso(f);
    return f;
}

frmItemEstPre::frmItemEstPre(QWidget* opener, AberturaItemPre abertura, std::function<void()> RefreshGridPre)
    : ab_(std::move(abertura)), refresh_(std::move(RefreshGridPre))
{
    // Set before abre(), which disables the opener through this member. The constructor's
    // parameters have been moved from, so later code reads ab_ and refresh_.
    opener_ = opener;
    setObjectName(QStringLiteral("frmItemEstPre"));
    setWindowTitle(QStringLiteral("Pre-Cadastro de Reparos da Estimativa"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A failure of the service look-up or choice is told under the program's own title.
    tituloFalhaServico_ = QStringLiteral("Quorvel");
    // The controls must exist first, since abre() writes straight into them.
    monta();
    abre();
}

void frmItemEstPre::monta()
{
    montaDados({.pares = {Par::Local, Par::Avaria, Par::Responsavel, Par::Servico},
                .quantidadePrimeiro = true,
                .rotuloComprimento = QStringLiteral("Comprimento"),
                .rotuloLargura = QStringLiteral("Largura"),
                .rotuloQuantidade = QStringLiteral("Quatidade"),
                .condicaoAvaria = QString()});

    // "Feito pôr": kept at "Nenhum" and never shown.
    montaFeitoPor(fraDados_, grade_, 11, Label17, optAju, optSold, optNulo);
    Label17->setObjectName(QStringLiteral("Label17"));
    montaObservacaoEValores(12);
    montaBotoes(true);

    liga();
    // Its save has no test for a line never priced: Relacionar prices a new line whose quantity box
    // was never left.
    precificaAoRelacionar_ = true;
    // These columns are compared with the stored row before the save writes, so a line changed
    // elsewhere since carregaLinha() is not overwritten. A column the save starts to write belongs
    // in this list too.
    retrato_ = dados::RetratoLinha(
        QStringLiteral("PRE_ITENS_ESTIMATIVA"), QStringLiteral("ITES_ID"),
        {QStringLiteral("SERV_ID"), QStringLiteral("REPARM_ID"), QStringLiteral("DAMAG_ID"), QStringLiteral("LOCAL_ID"),
         QStringLiteral("RESPO_ID"), QStringLiteral("ITES_RESPONSAVEL"), QStringLiteral("ITES_QUANT"), QStringLiteral("ITES_COMPRIMENTO"),
         QStringLiteral("ITES_LARGURA"), QStringLiteral("ITES_QTD_HORAS"), QStringLiteral("ITES_VLR_TOT_HORAS"),
         QStringLiteral("ITES_VLR_TOT_MATERIAL"), QStringLiteral("ITES_VLR_TOT_HH_CB"), QStringLiteral("ITES_VLR_TOT_MAT_CB"),
         QStringLiteral("ITES_VLR_TOT_GERAL"), QStringLiteral("ITES_OBSERVACAO"), QStringLiteral("ITES_ADICIONAL")});
    // The exception is caught inside the slot because Qt does not support exceptions passing
    // through signal delivery. The focus moves to the location box even after a failure.
    connect(cmdNovo, &QPushButton::clicked, this, [this] {
        try {
            NovoItem();
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
        txtCodLocal->setFocus(Qt::OtherFocusReason);
    });
}

// ---- opening ----------------------------------------------------------------------------------

void frmItemEstPre::taxaTerceiro()
{
    // The hourly rate takes two look-ups, the armador's type and then that type's rate.
    // entradaPreco() hands it on as valorHoraTp.
    if (terceiro())
        dblValorHora = dados::ValorHoraArmador(banco(), dados::TipoArmador(banco(), ab_.armId));
}

void frmItemEstPre::abre()
{
    recarregaServicos_ = true;
    for (QWidget* w : {static_cast<QWidget*>(Label17), static_cast<QWidget*>(optAju), static_cast<QWidget*>(optSold)})
        w->hide();
    optNulo->setChecked(true);
    optNulo->hide();
    TipUnidade->setText(ab_.unidade);
    try {
        // A stored line that does not load completely leaves by the return below: the opener stays
        // enabled, the customer's values are not read, and the property marks the window as
        // interrupted.
        if (ab_.novo) {
            NovoItem();
        } else if (!carregaLinha(ab_.itesId)) {
            setProperty(kAberturaInterrompida, true);
            return;
        }
        // The opener is locked only once the line is ready, so a failed load does not leave it
        // disabled.
        if (opener_)
            opener_->setEnabled(false);
        valoresDoCliente();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmItemEstPre::valoresDoCliente()
{
    // Without a row for this armador, the name and rates keep what they held.
    const std::optional<dados::ArmadorDoItem> a = dados::armadorDoItem(banco(), ab_.armId);
    if (!a)
        return;
    lblArmador->setText(a->nome.trimmed());
    strCCustoVlReparo = a->ccustoVlReparo;
    if (a->tp) {
        strArmTp = QStringLiteral("T");
        if (a->percenTp)
            dblPercenTp = *a->percenTp;
        // The hour figure is rounded to two decimals, the percentage above is taken as stored. A
        // null in either leaves the earlier value.
        if (a->hhTp)
            dblHHTp = dados::arredonda2(*a->hhTp);
    } else {
        // All three are reset together, so entradaPreco() reports armTp as false and no percentage
        // or hour figure lingers.
        strArmTp.clear();
        dblPercenTp = 0;
        dblHHTp = 0;
    }
}

void frmItemEstPre::NovoItem()
{
    // What the next line would be now; the save numbers it again while it holds the pre-estimate.
    limpaLinha(
        false, [this] { return numeroLinha(dados::proximaLinhaPre(banco(), ab_.esmtId), 4); },
        ab_.armador ? QStringLiteral("O") : QStringLiteral("U"));
}

bool frmItemEstPre::carregaLinha(qint64 itesId)
{
    // Taken before the line is read, so a change landing in between makes the save refuse instead
    // of passing unseen.
    retrato_.tira(banco(), itesId);
    const std::optional<dados::LinhaPreGravada> g = dados::leLinhaPreEstimativa(banco(), itesId);
    // The close is queued for the event loop because this runs inside the constructor: closing at
    // once could delete a window still being built.
    if (!g) {
        // The grid's line is gone (or the grid had none): nothing to edit.
        QTimer::singleShot(0, this, [this] { fechaFormulario(this); });
        return false;
    }
    lblItem->setText(numeroLinha(g->item, 5));
    const bool travada = mostraLinha(*g);
    // This editor shows the stored total as a plain number.
    lblTotal->setText(est::numeroDoBanco(g->vlrHhCb + g->vlrMatCb));
    // A sent line may be saved again, unless the service choice below finds no tariff row or a kind
    // "SEM DEFINIÇÃO"; a cancelled or approved one never.
    if (!travada && g->status == QLatin1String("E"))
        cmdGravar->setEnabled(true);
    // Must follow the enabling above: the service look-up may take the save away again, and
    // enabling afterwards would undo that.
    const bool completo =
        mostraServicoGravado(dados::servicoDoItem(banco(), armadorTarifa(), g->servId, g->reparmId, true, false));
    // Comes last so that a locked line ends with the save disabled, whatever the look-up did to
    // the button.
    if (travada)
        cmdGravar->setEnabled(false);
    return completo;
}

// ---- pricing ----------------------------------------------------------------------------------

pre::EntradaPrecoPre frmItemEstPre::entradaPreco() const
{
    // Hours, material and linhaTpAchada are not filled here; CalculaPorProcedimento() adds them
    // after its look-up. A responsible code other than T or N leaves both terceiro and nenhum
    // false.
    pre::EntradaPrecoPre e;
    e.terceiro = txtCodResp->text() == QLatin1String("T");
    e.nenhum = txtCodResp->text() == QLatin1String("N");
    e.hmm = ab_.armCode.trimmed() == QLatin1String("HMM");
    // Comes from the customer's register through valoresDoCliente(), unlike terceiro, which
    // follows the code typed on this line. The two can differ.
    e.armTp = strArmTp == QLatin1String("T");
    // A negative kind means the service is not a washing.
    e.lavagem = dados::tipoLavagem(cboServico->currentText(), QString()) >= 0;
    e.tpEquip = strTpEquip;
    e.taxaSeca = ab_.taxaSeca;
    e.taxaMaquina = ab_.taxaMaquina;
    e.valorHoraTp = dblValorHora;
    e.hhTp = dblHHTp;
    e.percenTp = dblPercenTp;
    return e;
}

void frmItemEstPre::CalculaPorProcedimento()
{
    // Lives outside the try so that the catch can end the hourglass before the message shows.
    std::optional<Ampulheta> ampulheta;
    try {
        const std::optional<Precificacao> pr = precifica(
            [](const QString& u, const QString& t, double c, double l, bool* k) { return pre::medidaItemPre(u, t, c, l, k); },
            strCCustoVlReparo, {}, {}, ampulheta);
        // Without a result the boxes keep their earlier figures.
        if (!pr)
            return;
        pre::EntradaPrecoPre e = entradaPreco();
        e.linhaTpAchada = pr->tp > 0;
        // A look-up may succeed without a price; hours and material then count as 0.
        e.horas = pr->preco ? pr->preco->horas : 0;
        e.material = pr->preco ? pr->preco->valor : 0;
        const pre::PrecoItemPre p = pre::precificaItemPre(e);
        // Two sets of figures are shown: the calculated ones in labels and the charged ones in
        // edit boxes. They are filled separately because the charged values may differ.
        lblTotalHH->setText(est::valor(p.totalHH));
        lblQtdHoras->setText(est::valor(p.horasCalculadas));
        lblTotalMat->setText(est::valor(p.totalMaterial));
        txtQtdHoras->setText(est::valor(p.horasCobradas));
        // A washing shows a plain 0 as charged labour, whatever figure the pricing returned.
        txtVlrHHCobr->setText(e.lavagem ? QStringLiteral("0") : est::valor(p.hhCobrado));
        txtVlrMatCobr->setText(est::valor(p.materialCobrado));
        lblTotal->setText(est::valor(p.total));
    } catch (const std::exception& ex) {
        if (ampulheta)
            ampulheta->restaura();
        erro(descricaoDaFalha(ex));
    }
}

void frmItemEstPre::calculaMaoDeObra()
{
    try {
        const double horas = numeroDe(txtQtdHoras->text(), QStringLiteral("Total de Horas"));
        // The conditions are read afresh, so a responsible code changed since the last pricing
        // counts. The calculated labels and the hours box stay as they are.
        txtVlrHHCobr->setText(est::valor(pre::maoDeObraDasHoras(horas, entradaPreco())));
        calculaTotal();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// ---- save -------------------------------------------------------------------------------------

void frmItemEstPre::gravar()
{
    recarregaServicos_ = true;
    // Outlives the chain's steps, which share it by reference: the check fills it, the write reads
    // it.
    dados::GravacaoLinhaPre g;
    dados::ResultadoLinhaPre r;
    Gravacao(this)
        .falhaSoDescricao()
        .verifica([&] {
            // A refusal here or at the number test returns before antesDeGravar is called, so the
            // opener is not told of unsaved lines for a save that never began.
            if (!escolhasConferidas(txtCodResp, cboServico, cboAvarias, cboLocal, cboResponsavel))
                return false;
            // What the boxes hold must be numbers before anything is written.
            if (!camposConferidos(campos_))
                return false;
            // The line's id travels in the label's tag property; a missing tag reads as 0.
            g.itesId = lblItem->property("tag").toLongLong();
            g.esmtId = ab_.esmtId;
            g.precadId = ab_.precadId;
            preencheLinha(g);
            g.servNome = cboServico->currentText().trimmed();
            g.tamanho = ab_.tamanho;
            // Hyphens and spaces are dropped from a copy, so AB-12 34 becomes AB1234 and
            // ab_.referencia stays intact for the next save.
            g.documento = QString(ab_.referencia).remove(QLatin1Char('-')).remove(QLatin1Char(' '));
            g.servCode = txtCodServico->text().trimmed();
            // The pre-estimate has unsaved lines from here on, whether the write succeeds or not.
            if (ab_.antesDeGravar)
                ab_.antesDeGravar();
            return true;
        })
        .confereLinha(retrato_)
        .grava([&](db::Connection& c) { r = dados::gravaLinhaPreEstimativa(c, g); })
        .depois([this] {
            if (refresh_)
                refresh_();
            // Runs after the write, so the next number is worked out with this line already
            // stored. Saving an edited line also ends on a new one.
            NovoItem();
            txtCodLocal->setFocus(Qt::OtherFocusReason);
        })
        .executa();
}

}  // namespace qv
