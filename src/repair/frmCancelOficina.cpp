#include "repair/frmCancelOficina.h"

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
#include "repair/dados/Oficina.h"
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

frmCancelOficina::frmCancelOficina(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCancelOficina"));
    setWindowTitle(QStringLiteral("Cancelamento da passagem pela Oficina"));
    monta();
    visita_ = new VisitaGuardada(txtCntr);
    txtCntr->setFocus(Qt::OtherFocusReason);
}

qint64 frmCancelOficina::visitaGuardada() const { return visita_->crunId(); }

void frmCancelOficina::monta()
{
    auto* fra = new QGroupBox(this);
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

    auto* SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* aba = new QWidget(SSTab1);
    auto* ga = new QGridLayout(aba);
    lblNumero = rotulo(aba, QStringLiteral("lblNumero"));
    poeCampo(ga, 0, 0, QStringLiteral("Nº"), lblNumero);
    lblRevisao = rotulo(aba, QStringLiteral("lblRevisao"));
    poeCampo(ga, 0, 2, QStringLiteral("Revisão"), lblRevisao);
    lblDtOriginal = rotulo(aba, QStringLiteral("lblDtOriginal"));
    poeCampo(ga, 1, 0, QStringLiteral("Dt. Original"), lblDtOriginal);
    lblVistoria = rotulo(aba, QStringLiteral("lblVistoria"));
    poeCampo(ga, 1, 2, QStringLiteral("Vistoria"), lblVistoria);
    lblEntOfiEst = rotulo(aba, QStringLiteral("lblEntOfiEst"));
    poeCampo(ga, 2, 0, QStringLiteral("Entrada na Oficina"), lblEntOfiEst);
    lbSaiOfiEst = rotulo(aba, QStringLiteral("lbSaiOfiEst"));
    poeCampo(ga, 2, 2, QStringLiteral("Saida da Oficina"), lbSaiOfiEst);
    auto* fraTot = oficina::quadroTotais(aba, {{QStringLiteral("Valores do Proprietário"), QStringLiteral("(0)"), &totDono},
                                                {QStringLiteral("Valores do Lessor"), QStringLiteral("(1)"), &totLessor},
                                                {QString(), QStringLiteral("(2)"), &totGeral}});
    ga->addWidget(fraTot, 3, 0, 1, 4);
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

    auto* fraBotoes = new QGroupBox(this);
    auto* hb = new QHBoxLayout(fraBotoes);
    hb->addStretch();
    cmdExcluir = novoBotao(fraBotoes, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    cmdSair = novoBotao(fraBotoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    hb->addWidget(cmdExcluir);
    hb->addWidget(cmdSair);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fra);
    v->addWidget(SSTab1);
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

// A refused look-up leaves nothing of an earlier unit on the screen.
void frmCancelOficina::limpa()
{
    for (QLabel* l : {lblTpCntr, lblTara, lblCliente, lblStatus, lblTipoCarga, lblNumero, lblRevisao, lblDtOriginal, lblVistoria, lblEntOfiEst,
                      lbSaiOfiEst})
        l->clear();
    for (const oficina::LinhaTotais* t : {&totDono, &totLessor, &totGeral})
        t->limpa();
    linhas_->define({});
    entrada_ = saida_ = {};
}

void frmCancelOficina::procura()
{
    if (txtCntr->text().isEmpty())
        return;
    const QString numero = NormalizaCntr(txtCntr->text());
    if (txtCntr->text() != numero)
        txtCntr->setText(numero);
    visita_->esquece();
    cmdExcluir->setEnabled(false);
    limpa();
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
        const QString kSeg = QStringLiteral("dd/MM/yyyy HH:mm:ss");
        if (!v->oficIn.isValid()) {
            ampulheta.restaura();
            aviso(v->oficOut.isValid() ? QStringLiteral("Container sem entrada na oficina !")
                                       : QStringLiteral("Container sem entrada e saida da oficina !"));
            return;
        }
        lblEntOfiEst->setText(v->oficIn.toString(kSeg));
        if (!v->oficOut.isValid()) {
            ampulheta.restaura();
            aviso(QStringLiteral("Container sem saida da oficina !"));
            return;
        }
        lbSaiOfiEst->setText(v->oficOut.toString(kSeg));
        const std::optional<dados::RevisaoMostrada> r = dados::revisaoMostrada(c, v->crunId);
        if (!r)
            return;
        lblVistoria->setText(r->dtRevisao.toString(QStringLiteral("dd/MM/yyyy")));
        lblRevisao->setText(QString::number(r->revisao));
        lblDtOriginal->setText(r->dtOriginal.toString(QStringLiteral("dd/MM/yyyy")));
        lblNumero->setText(r->codigo);
        QList<dados::LinhaReparo> ls = dados::linhasDaRevisaoReparo(c, r->esmtId, {.soContainer = true, .exigeResponsavel = false});
        const dados::TotaisPorPagador t = dados::totaisPorPagador(ls, dados::regraCancelamentoOficina());
        totDono.mostra(t.dono);
        totLessor.mostra(t.lessor);
        totGeral.mostra(t.geral());
        linhas_->define(std::move(ls));
        entrada_ = v->oficIn;
        saida_ = v->oficOut;
        visita_->guarda(v->crunId);
        cmdExcluir->setEnabled(true);
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmCancelOficina::exclui()
{
    const QString numero = txtCntr->text().trimmed();
    if (numero.isEmpty()) {
        aviso(QStringLiteral("Por favor informe o numero do Container !"));
        return;
    }
    if (!visita_->temVisita())
        return;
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
