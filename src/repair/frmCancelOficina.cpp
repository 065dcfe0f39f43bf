/*
 * Takes back a unit's workshop passage after a look-up has shown that it has both an entry and an
 * exit. mostraVisita() tests the visit, fills the labels and, as its last steps, keeps the two
 * times and the visit and enables cmdExcluir. exclui() then hands those kept times to
 * dados::cancelaPassagemOficina, so the cancellation names the very passage that was on the
 * screen.
 */
#include "repair/frmCancelOficina.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "repair/VisitaGuardada.h"
#include "repair/dados/Oficina.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qv {

using oficina::rotulo;

frmCancelOficina::frmCancelOficina(QWidget* parent)
    : FormExclusaoOficina(parent, QStringLiteral("frmCancelOficina"), QStringLiteral("Cancelamento da passagem pela Oficina"))
{
    // The box is upper-cased only; its blanks fail the number tests.
    aparaCaixa_ = false;
    monta();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

void frmCancelOficina::monta()
{
    auto* fra = new QGroupBox(this);
    auto* g = new QGridLayout(fra);
    poeUnidade(fra, g, 11);

    auto* SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* aba = new QWidget(SSTab1);
    auto* ga = new QGridLayout(aba);
    poeRevisao(aba, ga, {CampoRevisao::Numero, CampoRevisao::Revisao, CampoRevisao::DtOriginal, CampoRevisao::Vistoria});
    lblEntOfiEst = rotulo(aba, QStringLiteral("lblEntOfiEst"));
    poeCampo(ga, 2, 0, QStringLiteral("Entrada na Oficina"), lblEntOfiEst);
    lbSaiOfiEst = rotulo(aba, QStringLiteral("lbSaiOfiEst"));
    poeCampo(ga, 2, 2, QStringLiteral("Saida da Oficina"), lbSaiOfiEst);
    ga->addWidget(quadroTotais(aba), 3, 0, 1, 4);
    SSTab1->addTab(aba, QStringLiteral("Entrada / Saida da Oficina"));
    poeAbaReparos(SSTab1, linhas_);

    auto* fraBotoes = barraExcluirSair();
    auto* v = new QVBoxLayout(this);
    v->addWidget(fra);
    v->addWidget(SSTab1);
    v->addWidget(fraBotoes);
}

// A refused look-up leaves nothing of an earlier unit on the screen.
void frmCancelOficina::limpa()
{
    limpaUnidade();
    limpaRevisao();
    lblEntOfiEst->clear();
    lbSaiOfiEst->clear();
    linhas_->define({});
    // Both become null times, so no entry or exit of an earlier unit is kept.
    entrada_ = saida_ = {};
}

void frmCancelOficina::esquece()
{
    cmdExcluir->setEnabled(false);
    limpa();
}

// Tests the entry, then the exit, then the revision, and stops at the first that fails. A visit
// with an entry but no exit shows its entry time, gives the message and returns before guarda(),
// so it cannot be cancelled from here.
void frmCancelOficina::mostraVisita(db::Connection& c, const dados::VisitaComNomes& v, Ampulheta& ampulheta)
{
    const QString kSeg = QStringLiteral("dd/MM/yyyy HH:mm:ss");
    if (!v.oficIn.isValid()) {
        ampulheta.restaura();
        aviso(v.oficOut.isValid() ? QStringLiteral("Container sem entrada na oficina !") : QStringLiteral("Container sem entrada e saida da oficina !"));
        return;
    }
    lblEntOfiEst->setText(v.oficIn.toString(kSeg));
    if (!v.oficOut.isValid()) {
        ampulheta.restaura();
        aviso(QStringLiteral("Container sem saida da oficina !"));
        return;
    }
    lbSaiOfiEst->setText(v.oficOut.toString(kSeg));
    if (!mostraRevisao(c, v.crunId, dados::regraCancelamentoOficina()))
        return;
    // Taken from the visit and not read back from the labels, whose text ends at the seconds.
    entrada_ = v.oficIn;
    saida_ = v.oficOut;
    visita_->guarda(v.crunId);
    cmdExcluir->setEnabled(true);
}

void frmCancelOficina::exclui()
{
    if (!confereNumeroInformado())
        return;
    // A number in the box is not enough: the look-up must have gone through to guarda().
    if (!visita_->temVisita())
        return;
    // Copied before the chain, whose closing step empties the number box.
    const qint64 crunId = visita_->crunId();
    const QString documento = txtCntr->text();
    Gravacao(this)
        .grava([&](db::Connection& c) { dados::cancelaPassagemOficina(c, crunId, entrada_, saida_, documento, sessao().UsuarioLogin); })
        .depois([&] {
            txtCntr->clear();
            limpa();
            txtCntr->setFocus(Qt::OtherFocusReason);
        })
        .executa();
}

}  // namespace qv
