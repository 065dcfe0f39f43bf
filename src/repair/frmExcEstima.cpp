/*
 * Deletes the repair estimate of a container's visit, from a screen that first shows the visit and
 * its estimate. An accepted look-up reaches mostraVisita(), which keeps the visit's id in visita_;
 * exclui() later deletes by that kept id, without looking the container up again. esquece()
 * empties both the fields and the repair lines when a unit is dropped.
 */
#include "repair/frmExcEstima.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "repair/VisitaGuardada.h"
#include "repair/dados/AdministracaoEstimativa.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qv {

frmExcEstima::frmExcEstima(QWidget* parent) : FormExclusaoOficina(parent, QStringLiteral("frmExcEstima"), QStringLiteral("Exclusão da Estimativa"))
{
    monta();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

void frmExcEstima::monta()
{
    auto* fra = new QGroupBox(QStringLiteral("Oficina"), this);
    auto* g = new QGridLayout(fra);
    poeUnidade(fra, g, 0);

    auto* SSTab1 = new QTabWidget(fra);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* aba = new QWidget(SSTab1);
    auto* ga = new QGridLayout(aba);
    poeRevisao(aba, ga, {CampoRevisao::Vistoria, CampoRevisao::Numero, CampoRevisao::Revisao, CampoRevisao::DtOriginal});
    ga->addWidget(quadroTotais(aba), 2, 0, 1, 4);
    SSTab1->addTab(aba, QStringLiteral("Entrada / Saida da Oficina"));
    poeAbaReparos(SSTab1, linhas_);
    g->addWidget(SSTab1, 2, 0, 1, 6);

    auto* fraBotoes = barraExcluirSair();
    auto* v = new QVBoxLayout(this);
    v->addWidget(fra);
    v->addWidget(fraBotoes);
}

void frmExcEstima::limpa()
{
    limpaUnidade();
    limpaRevisao();
}

// Nothing of an earlier unit stays on the screen or in hand: a deletion after a look-up that found
// nothing must not reach the unit looked up before.
void frmExcEstima::esquece()
{
    limpa();
    linhas_->define({});
}

void frmExcEstima::mostraVisita(db::Connection& c, const dados::VisitaComNomes& v, Ampulheta&)
{
    visita_->guarda(v.crunId);
    mostraRevisao(c, v.crunId, dados::regraExclusaoEstimativa());
}

void frmExcEstima::exclui()
{
    // The number typed in the box is checked before any notice or question appears.
    if (!confereNumeroInformado())
        return;
    const QString documento = txtCntr->text();
    aviso(QStringLiteral(" AVISO ! O Container ( ") + documento.toUpper() +
          QStringLiteral(" ) voltara ao status aguardando vistoria, após confirmação !"));
    // The question asks whether to cancel the deletion, so a yes leaves here and a no goes on.
    // Reversing the test would delete on the wrong answer.
    if (pergunta(QStringLiteral(" Deseja cancelar a Exclusão ? ")))
        return;
    if (!visita_->temVisita())
        return;
    // The id and the document are held in locals because depois() clears txtCntr. The write lambda
    // borrows them by reference, so they must live until executa() has run it.
    const qint64 crunId = visita_->crunId();
    Gravacao(this)
        .grava([&](db::Connection& c) { dados::excluiEstimativaDaVisita(c, crunId, documento, sessao().UsuarioLogin); })
        .depois([&] {
            txtCntr->clear();
            limpa();
            txtCntr->setFocus(Qt::OtherFocusReason);
        })
        .executa();
}

}  // namespace qv
