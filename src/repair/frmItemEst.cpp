/*
 * Edits one repair line of the estimate open in frmEstimativas: starts or loads the line, prices
 * it and fills in the amounts to charge. The constructor finds that screen, and abre() goes to
 * NovoItem() or carregaLinha() according to its mode; CarregaItem() later loads another line into
 * the same editor. Labour rate, CSC, unit and armador are read from the estimate screen's
 * controls, so it must be open and loaded. valoresDoArmador() fetches the third-party terms that
 * CalculaPorProcedimento() and calculaMaoDeObra() turn into charges.
 */
#include "repair/frmItemEst.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "repair/ControlesItemEst.h"
#include "repair/FormatosEstimativa.h"
#include "repair/dados/Consultas.h"
#include "repair/dados/ItensEstimativa.h"
#include "repair/dados/Precificacao.h"
#include "repair/frmEstimativas.h"
#include "shell/Formularios.h"
#include "shell/frmPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <optional>

namespace qv {

using namespace itemest;

namespace {

// tipoLavagem() gives a washing service a type from 0 upwards, and a negative result means the
// service is no washing.
bool ehLavagem(const QString& servico) { return dados::tipoLavagem(servico, QString()) >= 0; }

}  // namespace

frmItemEst::frmItemEst(QWidget* parent) : FormItemEstimativa(parent)
{
    setObjectName(QStringLiteral("frmItemEst"));
    setWindowTitle(QStringLiteral("Cadastro de Reparos da Estimativa"));
    // A failure of the service look-up or choice is told under the program's own title.
    tituloFalhaServico_ = QStringLiteral("Quorvel");
    guardaCodigos_ = true;
    monta();
    // Without a main window or an open estimate screen est_ stays null. The form is then built but
    // abre() is skipped, since it uses est_ without testing it.
    if (frmPrincipal* p = principal())
        est_ = qobject_cast<frmEstimativas*>(p->formularioAberto(QStringLiteral("frmEstimativas")));
    opener_ = est_.data();
    if (est_)
        abre();
}

void frmItemEst::monta()
{
    // The captions shift on this screen: what the code calls comprimento is shown as "Largura",
    // and its largura as "Altura". Keep this in mind when matching a box to its ITES_ column.
    montaDados({.pares = {Par::Responsavel, Par::Local, Par::Avaria, Par::Servico},
                .quantidadePrimeiro = false,
                .rotuloComprimento = QStringLiteral("Largura"),
                .rotuloLargura = QStringLiteral("Altura"),
                .rotuloQuantidade = QStringLiteral("Quantidade"),
                .condicaoAvaria = QStringLiteral("DAMAG_COMPLETED is null")});
    fraDados = fraDados_;
    fraDados->setObjectName(QStringLiteral("fraDados"));
    QGridLayout* g = grade_;

    optUpgSimples = new QRadioButton(QStringLiteral("Upgrade Simples"), fraDados);
    optUpgSimples->setObjectName(QStringLiteral("optUpgSimples"));
    optUpgFull = new QRadioButton(QStringLiteral("Upgrade Full"), fraDados);
    optUpgFull->setObjectName(QStringLiteral("optUpgFull"));
    lblVlUpg = valorRotulo(fraDados, QStringLiteral("lblVlUpg"));
    g->addWidget(optUpgSimples, 10, 2);
    g->addWidget(optUpgFull, 10, 3);
    g->addWidget(rotulo(fraDados, QStringLiteral("Valor"), lblVlUpg), 11, 2);
    g->addWidget(lblVlUpg, 11, 3);

    // "Feito pôr": kept for the save's check, never shown.
    montaFeitoPor(fraDados, g, 12, lblFeitoPor, optAju, optSold, optNulo);

    chkValidar = new QCheckBox(QStringLiteral("Validar Itens"), fraDados);
    chkValidar->setObjectName(QStringLiteral("chkValidar"));
    g->addWidget(chkValidar, 13, 0, 1, 2);
    txtTpRep = novaCaixa(fraDados, QStringLiteral("txtTpRep"));
    cboTpRep = new QComboBox(fraDados);
    cboTpRep->setObjectName(QStringLiteral("cboTpRep"));
    auto* linhaTpRep = new QHBoxLayout;
    linhaTpRep->addWidget(txtTpRep);
    linhaTpRep->addWidget(cboTpRep);
    g->addLayout(linhaTpRep, 13, 2, 1, 2);
    // A typed repair type is trimmed, put in capitals and stripped of quotes, so " ab'1 " becomes
    // AB1. A blank box is left as it is.
    aoPerderFoco(txtTpRep, [this](QWidget*) {
        if (!txtTpRep->text().trimmed().isEmpty())
            txtTpRep->setText(txtTpRep->text().trimmed().toUpper().remove(QLatin1Char('\'')));
    });
    montaObservacaoEValores(14);
    montaBotoes(false);

    liga();
    campos_.texto(txtObservacao, QStringLiteral("ITES_OBSERVACAO")).normaliza(SemNormalizar);
    // The columns watched for a change by another workstation between load and save. A column that
    // the save writes but this list lacks would not be noticed.
    retrato_ = dados::RetratoLinha(
        QStringLiteral("ITENS_ESTIMATIVA"), QStringLiteral("ITES_ID"),
        {QStringLiteral("SERV_ID"), QStringLiteral("REPARM_ID"), QStringLiteral("DAMAG_ID"), QStringLiteral("LOCAL_ID"),
         QStringLiteral("RESPO_ID"), QStringLiteral("ITES_RESPONSAVEL"), QStringLiteral("ITES_QUANT"), QStringLiteral("ITES_COMPRIMENTO"),
         QStringLiteral("ITES_LARGURA"), QStringLiteral("ITES_QTD_HORAS"), QStringLiteral("ITES_VLR_TOT_HORAS"),
         QStringLiteral("ITES_VLR_TOT_MATERIAL"), QStringLiteral("ITES_VLR_TOT_HH_CB"), QStringLiteral("ITES_VLR_TOT_MAT_CB"),
         QStringLiteral("ITES_VLR_TOT_GERAL"), QStringLiteral("ITES_OBSERVACAO"), QStringLiteral("ITES_ADICIONAL"),
         QStringLiteral("ITES_ROZ"), QStringLiteral("ITES_ROZ_VALOR")});
    // The upgrade value has no source: choosing an option clears it.
    for (QRadioButton* o : {optUpgFull, optUpgSimples})
        connect(o, &QRadioButton::clicked, this, [this] { lblVlUpg->clear(); });
}

// ---- opening and loading ---------------------------------------------------------------------

qint64 frmItemEst::armadorEstimativa() const { return est_ ? tagDe(est_->lblClientePrinc).toLongLong() : 0; }

qint64 frmItemEst::cntrId() const { return est_->lngCntr_Id; }

bool frmItemEst::codigoProprio() const { return est_->intCodProprio != 0; }

// isHidden() asks whether the label itself was hidden, so the answer holds even while the estimate
// window is not visible; isVisible() would not give that.
bool frmItemEst::reefer() const { return est_ && !est_->lblStatusReefer->isHidden(); }

// The rate is found in two steps, from the estimate's armador to its type and from the type to the
// hourly value. For a line of another party the old value stays, and the pricing does not use it
// there.
void frmItemEst::taxaTerceiro()
{
    if (!terceiro())
        return;
    dblValorHoraArmadorTP = dados::ValorHoraArmador(banco(), dados::TipoArmador(banco(), armadorEstimativa()));
}

// The lines coded "HSDx" and "HSUDx" keep damage locations of their own: a typed location code finds
// only those of the estimate's line. The location list, and every other line, offer them all.
void frmItemEst::locaisDaLinha()
{
    // The same editor serves one line after another, so the condition is also reset for the other
    // codes; otherwise a restriction set for an "HSDx" line would carry over.
    const QString csc = tagDe(est_->txtCSC).toString();
    if (csc == QLatin1String("HSDx") || csc == QLatin1String("HSUDx"))
        parLocal->defineCondicaoDoCodigo(QStringLiteral("ARM_ID = ?"), {armadorEstimativa()});
    else
        parLocal->defineCondicaoDoCodigo(QString());
}

// Runs inside the constructor, which is why the closing at the end is queued with a zero timer: it
// happens in the event loop, after construction. The editor closes only in alteration mode and
// while lblItem carries no line id, so a line that was shown but is incomplete stays open.
void frmItemEst::abre()
{
    recarregaServicos_ = true;
    locaisDaLinha();
    chkAdicional->setEnabled(est_->chkAdicional->isChecked());
    lblFeitoPor->hide();
    optAju->hide();
    optSold->hide();
    optNulo->setChecked(true);
    optNulo->hide();
    optUpgFull->hide();
    optUpgSimples->hide();
    // The unit is copied before the line is loaded, because carregaLinha() measures the repair
    // with it.
    TipUnidade->setText(est_->lblUnid->text());
    bool carregou = true;
    try {
        if (est_->modoItem() == frmEstimativas::ModoItem::Novo) {
            // "T" marks a line whose values are not calculated yet. CalculaPorProcedimento() turns
            // it to "F", and a stored line starts as "F" only if it was validated as "OK".
            strSemCalculo = QStringLiteral("T");
            NovoItem();
        } else {
            const dados::LinhaDaGrade* l = est_->linhaAtual();
            carregou = l && carregaLinha(l->itesId, false);
            if (!l)
                carregou = false;
        }
        // A read that throws jumps past this line and leaves the estimate screen enabled.
        est_->setEnabled(false);
        valoresDoArmador();
    } catch (const std::exception& e) {
        mostraFalha(e);
        carregou = false;
    }
    // A line that could not be read leaves nothing to edit: the editor closes and the estimate screen
    // is back at once.
    if (!carregou && est_->modoItem() == frmEstimativas::ModoItem::Alteracao && lblItem->property("tag").toLongLong() == 0)
        QTimer::singleShot(0, this, [this] { fechaFormulario(this); });
}

void frmItemEst::valoresDoArmador()
{
    const std::optional<dados::ArmadorDoItem> a = dados::armadorDoItem(banco(), armadorEstimativa());
    if (!a)
        return;
    strArmCode = a->code;
    strArmCCustoVlReparo = a->ccustoVlReparo;
    lblArmador->setText(a->nome);
    // strArmTP and its figures change together: for an armador without third-party terms the
    // percentage and the hourly value go to zero along with the mark.
    if (a->tp) {
        strArmTP = QStringLiteral("T");
        if (a->percenTp)
            dblArmPercenTP = *a->percenTp;
        if (a->hhTp)
            dblArmHHTP = *a->hhTp;
    } else {
        strArmTP.clear();
        dblArmPercenTP = 0;
        dblArmHHTP = 0;
    }
}

void frmItemEst::NovoItem()
{
    limpaLinha(
        true,
        [this] {
            // A new line's number is padded to four digits, so 12 becomes 0012.
            intProximoItem = dados::proximoItem(banco(), est_->esmtTag());
            return QStringLiteral("%1").arg(intProximoItem, 4, 10, QLatin1Char('0')).right(4);
        },
        est_->lblCliente1->text() == QLatin1String("Armador") ? QStringLiteral("O") : QStringLiteral("U"));
    txtTpRep->clear();
    // Qt does not let the checked button of an auto-exclusive set be unchecked, so the rule is
    // lifted before optUpgFull is cleared and put back afterwards.
    optUpgFull->setAutoExclusive(false);
    optUpgFull->setChecked(false);
    optUpgSimples->setChecked(false);
    optUpgFull->setAutoExclusive(true);
    lblVlUpg->clear();
    // Quantity and measure are unknown until the first pricing reports them through its callback.
    dblQuantidade = 0;
    dblMedida = 0;
}

// Loads the grid's current line into the editor that is already open. A missing or incomplete line
// returns early, before the window is moved and the estimate screen disabled.
void frmItemEst::CarregaItem()
{
    recarregaServicos_ = true;
    locaisDaLinha();
    chkAdicional->setEnabled(est_->chkAdicional->isChecked());
    optNulo->setChecked(true);
    const dados::LinhaDaGrade* l = est_->linhaAtual();
    if (!l || !carregaLinha(l->itesId, true))
        return;
    // Back in the middle of the main window, as at the opening, wherever the user had moved it.
    posicionaFormulario(this, -1);
    est_->setEnabled(false);
    if (const std::optional<dados::ArmadorDoItem> a = dados::armadorDoItem(banco(), armadorEstimativa()))
        strArmCode = a->code;
}

// Returns true only if the line was read and its service could be shown completely. A missing
// service does not stop the rest of the line from being filled in.
bool frmItemEst::carregaLinha(qint64 itesId, bool daTabela)
{
    // The snapshot is taken before the values are read, so a change falling between the two reads
    // shows as a difference at the save instead of being overwritten.
    retrato_.tira(banco(), itesId);
    const std::optional<dados::ItemGravado> g = dados::leItemEstimativa(banco(), itesId);
    if (!g)
        return false;
    strSemCalculo = g->validado == QLatin1String("OK") ? QStringLiteral("F") : QStringLiteral("T");
    // A stored line's number is padded to five digits, so 12 reads 00012 here.
    lblItem->setText(QStringLiteral("%1").arg(g->item, 5, 10, QLatin1Char('0')).right(5));
    const bool travada = mostraLinha(*g);

    // The measures this line's recalculation gets are its own, not those of the last line priced here.
    dblQuantidade = g->quantidade > 0 ? g->quantidade : 1;
    // Stays at 1 when the line has no tariff service, or when its measure is missing, zero or
    // negative.
    dblMedida = 1;

    const std::optional<dados::ServicoDaTarifa> s =
        dados::servicoDoItem(banco(), armadorTarifa(), g->servId, g->reparmId, est_->intCodProprio != 0, daTabela);
    const bool completo = mostraServicoGravado(s);
    if (s) {
        if (const std::optional<double> m = dados::medidaDoReparo(TipUnidade->text(), s->tpCalc, g->comprimento, g->largura); m && *m > 0)
            dblMedida = *m;
    }
    // A locked line is shown in full but cannot be saved.
    if (travada)
        cmdGravar->setEnabled(false);
    return completo;
}

// ---- pricing ----------------------------------------------------------------------------------

void frmItemEst::CalculaPorProcedimento()
{
    // Declared outside the try and empty at first, so precifica() decides when the hourglass goes
    // up and the catch can still take it down before the message.
    std::optional<Ampulheta> ampulheta;
    try {
        // precifica() gets this screen's own rules as callbacks: how to measure, the check before
        // pricing, and where to keep quantity and measure. An empty result means it stopped, and
        // the amounts are left as they were.
        const std::optional<Precificacao> pr = precifica(
            [](const QString& u, const QString& t, double c, double l, bool* k) { return dados::medidaDoReparo(u, t, c, l, k); },
            strArmCCustoVlReparo,
            [this](db::Connection& c, qint64 reparmId, qint64 armPreco) {
                // A first step whose quantity is exactly 0 stops the pricing and blocks the save.
                // A step for which no quantity was found passes.
                if (const std::optional<double> primeiro = dados::quantidadePrimeiroPasso(c, reparmId, armPreco); primeiro && *primeiro == 0) {
                    aviso(QStringLiteral("Favor, informar a 'Qtd/Area' desse serviço na Tabela de Reparo"));
                    cmdGravar->setEnabled(false);
                    return false;
                }
                return true;
            },
            [this](double q, double m) {
                dblQuantidade = q;
                dblMedida = m;
            },
            ampulheta);
        if (!pr)
            return;
        const bool terceiro = pr->terceiro;
        const qint64 tp = pr->tp;
        double v = pr->preco ? pr->preco->valor : 0;
        double h = pr->preco ? pr->preco->horas : 0;
        // Responsible code "N" prices the line at zero, the same figures a missing price gives.
        if (txtCodResp->text() == QLatin1String("N")) {
            v = 0;
            h = 0;
        }
        const double r = numeroDe(est_->txtHH->text(), QStringLiteral("HH"));
        const double rt = dblValorHoraArmadorTP;
        const double p = dblArmPercenTP;
        const double ht = dblArmHHTP;
        const bool tpLinha = strArmTP == QLatin1String("T");
        const QString csc = tagDe(est_->txtCSC).toString();

        lblQtdHoras->setText(est::valor(h));
        lblTotalMat->setText(est::valor(v));
        double totalHH = 0;
        // For "MAQ" and "REF" equipment the hours figure is itself the amount and no rate is
        // applied. Otherwise the third-party rate also needs tp above 0, whereas "HMM" looks at
        // neither equipment nor tp. With h 2, r 30, rt 40, a third party and tp 0, other equipment
        // gives 60 and "HMM" gives 80.
        if (csc != QLatin1String("HMM")) {
            if (strTpEquip == QLatin1String("MAQ") || strTpEquip == QLatin1String("REF"))
                totalHH = h;
            else
                totalHH = terceiro && tp > 0 ? rt * h : r * h;
        } else {
            totalHH = terceiro ? rt * h : r * h;
        }
        lblTotalHH->setText(est::valor(totalHH));

        // The armador's percentage is added to the charged hours only for a third party under its
        // terms: 2 hours at 10 % become 2.2.
        txtQtdHoras->setText(est::valor(terceiro && tpLinha ? h + p / 100 * h : h));
        // A washing service is charged without labour, whatever the rates.
        if (ehLavagem(cboServico->currentText())) {
            txtVlrHHCobr->setText(QStringLiteral("0"));
        } else {
            const double proprio = strTpEquip == QLatin1String("REF") ? h : r * h;
            double hh = proprio;
            // For a third party the rate rt comes first when tp is above 0, then the armador's own
            // hourly value plus its percentage: ht 50, h 2 and p 10 give 100 + 10 = 110. If
            // neither applies, the estimate's own amount stands.
            if (terceiro) {
                if (tp > 0)
                    hh = rt * h;
                else if (tpLinha)
                    hh = ht * h + ht * h * p / 100;
            }
            txtVlrHHCobr->setText(est::valor(hh));
        }
        txtVlrMatCobr->setText(est::valor(terceiro && tpLinha ? v + p / 100 * v : v));
        // Reached only if nothing above threw, so a failed pricing does not mark the line as
        // calculated.
        strSemCalculo = QStringLiteral("F");
        calculaTotal();
    } catch (const std::exception& e) {
        if (ampulheta)
            ampulheta->restaura();
        erro(descricaoDaFalha(e));
    }
}

// Works out the charged labour from the hours in the box, not from the tariff. The order of the
// tests is the priority: "REF" takes the hours as the amount, a party other than "T" the
// estimate's rate, and "T" the armador type's rate, then the armador's own, then the estimate's.
// No percentage is added, because pricing has already put it into the hours: 2.2 hours at the
// armador's own 50 give the same 110 as there.
void frmItemEst::calculaMaoDeObra()
{
    try {
        const double h = numeroDe(txtQtdHoras->text(), QStringLiteral("Total de Horas"));
        double hh = 0;
        if (strTpEquip == QLatin1String("REF"))
            hh = h;
        else if (txtCodResp->text() != QLatin1String("T"))
            hh = h * numeroDe(est_->txtHH->text(), QStringLiteral("HH"));
        else if (dblValorHoraArmadorTP > 0)
            hh = h * dblValorHoraArmadorTP;
        else if (strArmTP == QLatin1String("T"))
            hh = h * dblArmHHTP;
        else
            hh = h * numeroDe(est_->txtHH->text(), QStringLiteral("HH"));
        txtVlrHHCobr->setText(est::valor(hh));
        calculaTotal();
    } catch (const std::exception& e) {
        erro(descricaoDaFalha(e));
    }
}

}  // namespace qv
