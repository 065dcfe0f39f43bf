/*
 * Records, changes or deletes the washing of one container visit. Leaving the number box starts
 * the look-up, which keeps the visit, its entry and estimate times and a snapshot of the washing
 * row, and fills the boxes with what is already recorded. Leaving the date or time box checks it
 * against those times and switches the save button off or on. Saving runs its own checks and
 * writes for the kept visit, so a look-up has to succeed first. A save or deletion that succeeds
 * ends by clearing the screen for the next number.
 */
#include "repair/frmLavadorUnit.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Colunas.h"
#include "common/Datas.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "repair/TelaOficina.h"
#include "repair/VisitaGuardada.h"
#include "repair/dados/Oficina.h"
#include "repair/dados/VisitaReparo.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QScopeGuard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

using oficina::dataDe;
using oficina::horaDe;
using oficina::momento;
using oficina::rotulo;
using oficina::vazia;

frmLavadorUnit::frmLavadorUnit(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLavadorUnit"));
    setWindowTitle(QStringLiteral("Lavador Unitário"));
    monta();
    // Comes after monta() because it takes txtCntr, which is still to be created before that call.
    visita_ = new VisitaGuardada(txtCntr);
    cmdExc->setEnabled(false);
    txtCntr->setFocus(Qt::OtherFocusReason);
}

// The id comes from the visit the last look-up kept, not from the text now in the number box.
qint64 frmLavadorUnit::visitaGuardada() const { return visita_->crunId(); }

// Creates the controls first and connects them afterwards, since the code and name pair and the
// focus handlers all take finished widgets.
void frmLavadorUnit::monta()
{
    auto* fra = new QGroupBox(QStringLiteral("Troca"), this);
    auto* g = new QGridLayout(fra);
    txtCntr = novaCaixa(fra, QStringLiteral("txtCntr"), 11);
    alvoF4(txtCntr);
    poeCampo(g, 0, 0, QStringLiteral("Container Nº"), txtCntr);
    lblDtEntrada = rotulo(fra, QStringLiteral("lblDtEntrada"));
    poeCampo(g, 1, 0, QStringLiteral("Data Entrada"), lblDtEntrada);
    lblHora = rotulo(fra, QStringLiteral("lblHora"));
    poeCampo(g, 1, 2, QStringLiteral("Hora"), lblHora);
    lblTpEntrada = rotulo(fra, QStringLiteral("lblTpEntrada"));
    poeCampo(g, 2, 0, QStringLiteral("Tipo de Entrada"), lblTpEntrada);
    lblTpCntr = rotulo(fra, QStringLiteral("lblTpCntr"));
    poeCampo(g, 2, 2, QStringLiteral("Tipo "), lblTpCntr);
    lblStatusAtu = rotulo(fra, QStringLiteral("lblStatusAtu"));
    poeCampo(g, 3, 0, QStringLiteral("Status Estrutura"), lblStatusAtu);
    lblStatMaq = rotulo(fra, QStringLiteral("lblStatMaq"));
    poeCampo(g, 3, 2, QStringLiteral("Status Maquinario"), lblStatMaq);
    lblArmador = rotulo(fra, QStringLiteral("lblArmador"));
    poeCampo(g, 4, 0, QStringLiteral("Cliente"), lblArmador);
    lblRevisao = rotulo(fra, QStringLiteral("lblRevisao"));
    poeCampo(g, 5, 0, QStringLiteral("Num.Estimativa"), lblRevisao);
    lblDtOriginal = rotulo(fra, QStringLiteral("lblDtOriginal"));
    poeCampo(g, 5, 2, QStringLiteral("Dt. Estimativa"), lblDtOriginal);
    lblDescricaoItem = rotulo(fra, QStringLiteral("lblDescricaoItem"));
    poeCampo(g, 6, 0, QStringLiteral("Lavação"), lblDescricaoItem, 3);
    txtCodOfic = novaCaixa(fra, QStringLiteral("txtCodOfic"), 4);
    poeCampo(g, 7, 0, QStringLiteral("Lavador"), txtCodOfic);
    cboOfic = new ComboNome(fra);
    cboOfic->setObjectName(QStringLiteral("cboOfic"));
    g->addWidget(cboOfic, 7, 2, 1, 2);
    rozDTPLavacao = oficina::mascarada(fra, QStringLiteral("rozDTPLavacao"), QStringLiteral("##/##/####"));
    poeCampo(g, 8, 0, QStringLiteral("Data Lavação"), rozDTPLavacao);
    rozHora = oficina::mascarada(fra, QStringLiteral("rozHora"), QStringLiteral("##:##"));
    poeCampo(g, 8, 2, QStringLiteral("Hora"), rozHora);

    auto* fraBotoes = new QGroupBox(this);
    auto* hb = new QHBoxLayout(fraBotoes);
    hb->addStretch();
    cmdGravar = novoBotao(fraBotoes, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdExc = novoBotao(fraBotoes, QStringLiteral("cmdExc"), QStringLiteral("&Excluir"));
    cmdLimpar = novoBotao(fraBotoes, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdSair = novoBotao(fraBotoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    for (QPushButton* b : {cmdGravar, cmdExc, cmdLimpar, cmdSair})
        hb->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fra);
    v->addWidget(fraBotoes);
    // The date comes before the time in the tab order because verificaHora needs a date to judge
    // the time and sends the focus back when there is none.
    setTabOrder(txtCntr, txtCodOfic);
    setTabOrder(txtCodOfic, cboOfic);
    setTabOrder(cboOfic, rozDTPLavacao);
    setTabOrder(rozDTPLavacao, rozHora);
    setTabOrder(rozHora, cmdGravar);

    // The last entry narrows the washers to rows of OFICINAS whose OFIC_COMPLETED is null.
    parOfic_ = new ParCodigoNome(txtCodOfic, cboOfic,
                                 {QStringLiteral("OFICINAS"), QStringLiteral("OFIC_CODE"), QStringLiteral("OFIC_NOME"), QStringLiteral("OFIC_ID"),
                                  QStringLiteral("OFIC_COMPLETED is null")});
    fill_ = new Preenchimento(this);
    // Each handler receives the widget that takes the focus. The look-up ignores it; the date and
    // time checks use it to let the clerk leave through cmdSair without a message.
    aoPerderFoco(txtCntr, [this](QWidget*) { procura(); });
    aoPerderFoco(rozDTPLavacao, [this](QWidget* novo) { verificaData(novo); });
    aoPerderFoco(rozHora, [this](QWidget* novo) { verificaHora(novo); });
    connect(cmdGravar, &QPushButton::clicked, this, [this] { grava(); });
    connect(cmdExc, &QPushButton::clicked, this, [this] { exclui(); });
    connect(cmdLimpar, &QPushButton::clicked, this, [this] { LimpaTela(); });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
}

// Serves the clear button and also the end of a successful save or deletion. The kept visit, the
// snapshot and the two limit times must go together with the texts, or the next container would be
// checked against the previous one's values.
void frmLavadorUnit::LimpaTela()
{
    cmdExc->setEnabled(false);
    txtCntr->clear();
    visita_->esquece();
    for (QLabel* l : {lblDtEntrada, lblHora, lblTpEntrada, lblTpCntr, lblStatusAtu, lblStatMaq, lblArmador, lblRevisao, lblDtOriginal,
                      lblDescricaoItem})
        l->clear();
    fill_->novaConsulta();
    parOfic_->limpa();
    rozDTPLavacao->clear();
    rozHora->clear();
    // Without this the row check of a later save would still be held against the washing read for
    // the previous container.
    retrato_.esquece();
    entrada_ = {};
    revisao_ = {};
    txtCntr->setFocus(Qt::OtherFocusReason);
}

// Runs each time the number box loses the focus; an empty box changes nothing on the screen. The
// stages go from visit to recorded washer, estimate and washing lines, and an early return leaves
// shown what was read up to that point.
void frmLavadorUnit::procura()
{
    if (txtCntr->text().trimmed().isEmpty())
        return;
    // Stays false unless the estimate turns out to have exactly one washing line; the save passes
    // it on to gravaLavagem.
    umaLinha_ = false;
    const QString numero = NormalizaCntr(txtCntr->text());
    if (txtCntr->text() != numero)
        txtCntr->setText(numero);
    // Dropped before the number is checked, so that a refused or unknown number leaves no visit
    // behind and grava stops at its temVisita test.
    visita_->esquece();
    auto recusa = [this](const QString& m) {
        aviso(m);
        txtCntr->setFocus(Qt::OtherFocusReason);
    };
    if (!ValidaPrefixoCntr(numero.left(4)) || !ValidaNumeroCntr(numero.mid(4, 7)))
        return recusa(QStringLiteral("Número errado !"));
    // The two slices above cover characters 1 to 4 and 5 to 11 only. A text of 12 characters could
    // pass both with its last one unseen, so the length is tested separately.
    if (numero.size() != 11)
        return recusa(QStringLiteral("Numero errado !"));
    if (!FalhaNumeroCntr(numero, TesteCntr::SoDigito).isEmpty())
        return recusa(QStringLiteral("Digito errado !"));
    Ampulheta ampulheta;
    try {
        CopiaClipboard(txtCntr);
        db::Connection& c = banco();
        const std::optional<dados::VisitaComNomes> v =
            dados::visitaMaisNova(c, numero, dados::SituacaoVisita::Qualquer, {.carga = false, .atividade = true});
        // What the unit shown before had recorded is not left to be saved on this one.
        fill_->novaConsulta();
        if (!v)
            return;
        // Whatever the look-up goes on to say, the window grows to show the values it wrote whole.
        const auto cresce = qScopeGuard([this] { janelaAoConteudo(this); });
        // From here on grava has a visit to write to, even if the look-up ends early below for
        // want of an estimate or a washing line.
        visita_->guarda(v->crunId);
        atividadeIn_ = v->atividadeIn;
        entrada_ = aoMinuto(v->dataIn);
        // An invalid time means no estimate: verificaData then skips that limit and verificaHora
        // falls back on the entry time. It is set again only once an estimate has been read.
        revisao_ = {};
        lblArmador->setText(v->armNome);
        lblTpCntr->setText(v->typeCode + QLatin1Char(' ') + v->typeNome);
        lblDtEntrada->setText(v->dataIn.toString(QStringLiteral("dd/MM/yyyy")));
        lblHora->setText(v->dataIn.toString(QStringLiteral("HH:mm")));
        lblTpEntrada->setText(v->atividadeNome);
        lblStatusAtu->setText(v->statusNome);
        lblStatMaq->setText(v->statusMaq.isEmpty() ? QStringLiteral("-") : v->statusMaqNome);
        for (QLabel* l : {lblRevisao, lblDtOriginal, lblDescricaoItem})
            l->clear();
        cmdExc->setEnabled(false);
        // Deletion stays off and the id stays 0 until the end of the look-up finds a washing with
        // a valid date.
        lavagId_ = 0;
        retrato_.esquece();
        const std::optional<dados::LavagemGravada> lav = dados::lavagemDaVisita(c, v->crunId);
        // The snapshot exists only when a washing row does; for a first washing retrato_ stays
        // forgotten.
        if (lav)
            retrato_.tira(c, lav->lavagId);
        // The washer already recorded on the visit shows before the estimate is read, so a visit
        // whose estimate or washing line is missing still shows it.
        using Modo = Preenchimento::Modo;
        if (lav && !lav->oficCode.trimmed().isEmpty())
            fill_->preenche(parOfic_, lav->oficCode.trimmed(), Modo::Correcao);
        const std::optional<dados::RevisaoMostrada> r = dados::revisaoMarcadaUltima(c, v->crunId);
        if (!r) {
            // The wait cursor is put back before the message opens, since the box waits for the
            // clerk while this method is still running.
            ampulheta.restaura();
            aviso(QStringLiteral("Container sem estimativa de lavagem !"));
            return;
        }
        revisao_ = aoMinuto(r->dtRevisao);
        lblDtOriginal->setText(r->dtRevisao.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        lblRevisao->setText(r->codigo);
        const QList<dados::ServicoLavagem> ls = dados::linhasDeLavagem(c, v->crunId, r->esmtId);
        if (ls.isEmpty()) {
            ampulheta.restaura();
            aviso(QStringLiteral("Container sem item de lavagem na estimativa !"));
            return;
        }
        // With one line its code and name are shown. With several the description stays blank, but
        // unlike the two cases above the look-up goes on and still shows the recorded date and
        // time.
        if (ls.size() == 1) {
            umaLinha_ = true;
            lblDescricaoItem->setText(ls.first().codigo + QStringLiteral(" - ") + ls.first().nome);
        } else {
            ampulheta.restaura();
            aviso(QStringLiteral("Container com mais de um Item de Lavação !"));
        }
        if (lav) {
            // A row without a valid date leaves both boxes unfilled and the delete button off.
            if (lav->data.isValid()) {
                fill_->preenche(rozDTPLavacao, lav->data, Modo::Correcao, lav->data.toString(QStringLiteral("dd/MM/yyyy")));
                fill_->preenche(rozHora, lav->data, Modo::Correcao, lav->data.toString(QStringLiteral("HH:mm")));
                cmdExc->setEnabled(true);
                lavagId_ = lav->lavagId;
            }
            fill_->preenche(parOfic_, lav->oficCode.trimmed(), Modo::Correcao);
        }
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

// An empty date is let through here because grava refuses it. A refusal switches saving off until
// a later check passes.
void frmLavadorUnit::verificaData(QWidget* novo)
{
    if (novo == cmdSair || lblDtEntrada->text().isEmpty() || vazia(rozDTPLavacao))
        return;
    const QDate d = dataDe(rozDTPLavacao);
    auto recusa = [&](const QString& m) {
        cmdGravar->setEnabled(false);
        aviso(m);
        rozDTPLavacao->setFocus(Qt::OtherFocusReason);
    };
    if (!d.isValid()) {
        rozDTPLavacao->clear();
        return recusa(QStringLiteral("Data Invalida !"));
    }
    // Only whole days are compared. With an entry on 10 March at 15:00, a washing on 10 March
    // passes here whatever its hour, and verificaHora judges the time of day.
    if (entrada_.date() > d)
        return recusa(QStringLiteral("Data da Lavação e menor qua a Data da Entrada !"));
    if (revisao_.isValid() && revisao_.date() > d)
        return recusa(QStringLiteral("Data da Lavação e menor qua a Data da Vistoria !"));
    cmdGravar->setEnabled(true);
}

void frmLavadorUnit::verificaHora(QWidget* novo)
{
    if (novo == cmdSair || lblDtEntrada->text().isEmpty())
        return;
    // An empty time switches saving off without a message, so the clerk can still move back to
    // other boxes.
    if (vazia(rozHora)) {
        cmdGravar->setEnabled(false);
        return;
    }
    auto recusa = [&](const QString& m) {
        cmdGravar->setEnabled(false);
        aviso(m);
        rozHora->setFocus(Qt::OtherFocusReason);
    };
    if (!horaDe(rozHora).isValid())
        return recusa(QStringLiteral("Hora Invalida !"));
    if (vazia(rozDTPLavacao)) {
        aviso(QStringLiteral("Informar a Data da Lavação !"));
        rozDTPLavacao->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QDateTime lavagem = momento(rozDTPLavacao, rozHora);
    // The estimate's time, when there is one, replaces the entry as the limit. With an entry at
    // 08:00 and an estimate at 14:30 on the same day, 14:30 is accepted and 14:29 refused.
    if (revisao_.isValid()) {
        if (revisao_ > lavagem)
            return recusa(QStringLiteral("Hora da Lavação e menor qua a Data/Hora da Vistoria !"));
    } else if (entrada_ > lavagem) {
        return recusa(QStringLiteral("Hora da Lavação e menor qua a Data/Hora da Entrada !"));
    }
    cmdGravar->setEnabled(true);
}

// The steps share g by reference: the check fills it only after its last test has passed, and the
// write step reads it.
void frmLavadorUnit::grava()
{
    dados::GravacaoLavagem g;
    Gravacao(this)
        .verifica([&] {
            if (txtCntr->text().trimmed().isEmpty()) {
                aviso(QStringLiteral("Por favor informe o numero do Container !"));
                return false;
            }
            if (vazia(rozDTPLavacao)) {
                aviso(QStringLiteral("Por favor informe a Data da Lavação !"));
                return false;
            }
            if (vazia(rozHora)) {
                aviso(QStringLiteral("Por favor informe a Hora da Lavação !"));
                return false;
            }
            const QDateTime lavagem = momento(rozDTPLavacao, rozHora);
            if (!lavagem.isValid()) {
                aviso(QStringLiteral("Data Invalida !"));
                rozDTPLavacao->setFocus(Qt::OtherFocusReason);
                return false;
            }
            // The limit is the database server's clock, not the workstation's. A washing in the
            // current minute passes; one in the next minute is refused.
            if (lavagem > aoMinuto(banco().agoraServidor())) {
                aviso(QStringLiteral("Data/Hora da Lavação e maior que a Data/Hora corrente !"));
                rozDTPLavacao->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (!parOfic_->temEscolha()) {
                aviso(QStringLiteral("Favor informar o Lavador !"));
                return false;
            }
            // Only the visit the look-up found for the number on the screen is washed.
            if (!visita_->temVisita()) {
                aviso(dados::kContainerNaoLocalizado);
                txtCntr->setFocus(Qt::OtherFocusReason);
                return false;
            }
            g.crunId = visita_->crunId();
            // Kept from the look-up, like the visit id, so both belong to the same visit.
            g.atividadeIn = atividadeIn_;
            g.data = lavagem;
            g.oficId = parOfic_->id().toLongLong();
            g.umaLinhaDeLavagem = umaLinha_;
            g.documento = txtCntr->text();
            g.usuario = sessao().UsuarioLogin;
            return true;
        })
        .confereLinha(retrato_)
        .grava([&](db::Connection& c) { dados::gravaLavagem(c, g); })
        .depois([&] {
            // LimpaTela does not touch this flag, so it is reset here.
            umaLinha_ = false;
            LimpaTela();
        })
        .executa();
}

// The deletion uses the washing and visit ids kept by the look-up; the number in the box serves
// the question and is handed on with them.
void frmLavadorUnit::exclui()
{
    const QString numero = txtCntr->text().trimmed();
    if (numero.isEmpty()) {
        aviso(QStringLiteral("Por favor informe o numero do Container !"));
        return;
    }
    if (!pergunta(QStringLiteral(" Confirma a exclusão da lavação do container ( ") + numero + QStringLiteral(" ) ? ")))
        return;
    const qint64 crunId = visita_->crunId();
    // A deletion that failed leaves the screen as it was, for the clerk to see what was not deleted.
    if (gravaNoBanco([&](db::Connection& c) { dados::excluiLavagem(c, lavagId_, crunId, numero, sessao().UsuarioLogin); }))
        LimpaTela();
}

}  // namespace qv
