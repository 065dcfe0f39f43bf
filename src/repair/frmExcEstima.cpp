#include "repair/frmExcEstima.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "repair/VisitaGuardada.h"
#include "repair/dados/AdministracaoEstimativa.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qv {

using oficina::rotulo;

frmExcEstima::frmExcEstima(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmExcEstima"));
    setWindowTitle(QStringLiteral("Exclusão da Estimativa"));
    monta();
    visita_ = new VisitaGuardada(txtCntr);
    txtCntr->setFocus(Qt::OtherFocusReason);
}

qint64 frmExcEstima::visitaGuardada() const { return visita_->crunId(); }

void frmExcEstima::monta()
{
    auto* fra = new QGroupBox(QStringLiteral("Oficina"), this);
    auto* g = new QGridLayout(fra);
    txtCntr = novaCaixa(fra, QStringLiteral("txtCntr"), 11);
    alvoF4(txtCntr);
    poeCampo(g, 0, 0, QStringLiteral("Container Nº"), txtCntr);
    lblTpCntr = rotulo(fra, QStringLiteral("lblTpCntr"));
    poeCampo(g, 0, 2, QStringLiteral("Tipo"), lblTpCntr);
    lblTara = rotulo(fra, QStringLiteral("lblTara"));
    poeCampo(g, 0, 4, QStringLiteral("Tara"), lblTara);
    lblCliente = rotulo(fra, QStringLiteral("lblCliente"));
    poeCampo(g, 1, 0, QStringLiteral("Armador"), lblCliente);
    lblStatus = rotulo(fra, QStringLiteral("lblStatus"));
    poeCampo(g, 1, 2, QStringLiteral("Status Atual"), lblStatus);
    lblTipoCarga = rotulo(fra, QStringLiteral("lblTipoCarga"));
    poeCampo(g, 1, 4, QStringLiteral("Tipo de Carga"), lblTipoCarga);

    auto* SSTab1 = new QTabWidget(fra);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* aba = new QWidget(SSTab1);
    auto* ga = new QGridLayout(aba);
    lblVistoria = rotulo(aba, QStringLiteral("lblVistoria"));
    poeCampo(ga, 0, 0, QStringLiteral("Vistoria"), lblVistoria);
    lblNumero = rotulo(aba, QStringLiteral("lblNumero"));
    poeCampo(ga, 0, 2, QStringLiteral("Nº"), lblNumero);
    lblRevisao = rotulo(aba, QStringLiteral("lblRevisao"));
    poeCampo(ga, 1, 0, QStringLiteral("Revisão"), lblRevisao);
    lblDtOriginal = rotulo(aba, QStringLiteral("lblDtOriginal"));
    poeCampo(ga, 1, 2, QStringLiteral("Dt. Original"), lblDtOriginal);
    auto* fraTot = oficina::quadroTotais(aba, {{QStringLiteral("Valores do Proprietário"), QStringLiteral("(0)"), &totDono},
                                                {QStringLiteral("Valores do Lessor"), QStringLiteral("(1)"), &totLessor},
                                                {QString(), QStringLiteral("(2)"), &totGeral}});
    ga->addWidget(fraTot, 2, 0, 1, 4);
    SSTab1->addTab(aba, QStringLiteral("Entrada / Saida da Oficina"));
    auto* abaRep = new QWidget(SSTab1);
    auto* vr = new QVBoxLayout(abaRep);
    grdAvarias = new QTableView(abaRep);
    grdAvarias->setObjectName(QStringLiteral("grdAvarias"));
    grdAvarias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    linhas_ = new oficina::ModeloLinhasReparo(this);
    grdAvarias->setModel(linhas_);
    vr->addWidget(grdAvarias);
    SSTab1->addTab(abaRep, QStringLiteral("Reparos"));
    g->addWidget(SSTab1, 2, 0, 1, 6);

    auto* fraBotoes = new QGroupBox(this);
    auto* hb = new QHBoxLayout(fraBotoes);
    hb->addStretch();
    cmdExcluir = novoBotao(fraBotoes, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    cmdSair = novoBotao(fraBotoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    hb->addWidget(cmdExcluir);
    hb->addWidget(cmdSair);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fra);
    v->addWidget(fraBotoes);

    aoPerderFoco(txtCntr, [this](QWidget* novo) {
        if (novo == cmdSair) {
            fechaFormulario(this);
            return;
        }
        procura();
    });
    connect(cmdExcluir, &QPushButton::clicked, this, [this] { exclui(); });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
}

void frmExcEstima::limpa()
{
    for (QLabel* l : {lblTpCntr, lblTara, lblCliente, lblStatus, lblTipoCarga, lblVistoria, lblNumero, lblRevisao, lblDtOriginal})
        l->clear();
    for (const oficina::LinhaTotais* t : {&totDono, &totLessor, &totGeral})
        t->limpa();
}

void frmExcEstima::procura()
{
    if (txtCntr->text().isEmpty())
        return;
    const QString numero = NormalizaCntr(txtCntr->text());
    if (txtCntr->text() != numero)
        txtCntr->setText(numero);
    // Nothing of an earlier unit stays on the screen or in hand: a deletion after a look-up that found
    // nothing must not reach the unit looked up before.
    visita_->esquece();
    limpa();
    linhas_->define({});
    auto recusa = [this](const QString& m) {
        aviso(m);
        txtCntr->setFocus(Qt::OtherFocusReason);
    };
    if (!ValidaPrefixoCntr(numero.left(4)) || !ValidaNumeroCntr(numero.mid(4, 7)))
        return recusa(QStringLiteral("Número errado !"));
    if (numero.size() == 11 && !FalhaNumeroCntr(numero, TesteCntr::SoDigito).isEmpty())
        return recusa(QStringLiteral("Digito errado !"));
    Ampulheta ampulheta;
    try {
        if (!numero.isEmpty())
            CopiaClipboard(txtCntr);
        db::Connection& c = banco();
        const std::optional<dados::VisitaComNomes> v = dados::visitaMaisNova(c, numero, dados::SituacaoVisita::Qualquer);
        if (!v) {
            ampulheta.restaura();
            aviso(QStringLiteral("Container já Saiu do Terminal !"));
            return;
        }
        lblTpCntr->setText(v->typeCode + QStringLiteral(" - ") + v->typeDesc);
        lblTara->setText(v->tara);
        lblCliente->setText(v->armNome);
        lblStatus->setText(v->statusNome);
        lblTipoCarga->setText(v->cargNome);
        visita_->guarda(v->crunId);
        const std::optional<dados::RevisaoMostrada> r = dados::revisaoMostrada(c, v->crunId);
        if (!r)
            return;
        lblVistoria->setText(r->dtRevisao.toString(QStringLiteral("dd/MM/yyyy")));
        lblRevisao->setText(QString::number(r->revisao));
        lblDtOriginal->setText(r->dtOriginal.toString(QStringLiteral("dd/MM/yyyy")));
        lblNumero->setText(r->codigo);
        QList<dados::LinhaReparo> ls = dados::linhasDaRevisaoReparo(c, r->esmtId, {.soContainer = true, .exigeResponsavel = false});
        const dados::TotaisPorPagador t = dados::totaisPorPagador(ls, dados::regraExclusaoEstimativa());
        totDono.mostra(t.dono);
        totLessor.mostra(t.lessor);
        totGeral.mostra(t.geral());
        linhas_->define(std::move(ls));
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmExcEstima::exclui()
{
    if (txtCntr->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Por favor informe o numero do Container !"));
        return;
    }
    const QString documento = txtCntr->text();
    aviso(QStringLiteral(" AVISO ! O Container ( ") + documento.toUpper() +
          QStringLiteral(" ) voltara ao status aguardando vistoria, após confirmação !"));
    if (pergunta(QStringLiteral(" Deseja cancelar a Exclusão ? ")))
        return;
    if (!visita_->temVisita())
        return;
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
