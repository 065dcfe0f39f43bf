#include "repair/frmSolicServico.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "repair/TelaOficina.h"
#include "repair/ProcuraReefer.h"
#include "repair/VisitaGuardada.h"
#include "repair/dados/Reefer.h"
#include "repair/dados/StatusEstrutura.h"
#include "repair/dados/VisitaReparo.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

using oficina::rotulo;

frmSolicServico::frmSolicServico(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSolicServico"));
    setWindowTitle(QStringLiteral("Registro da Localização"));
    setProperty("qvTopo", 10);
    monta();
    visita_ = new VisitaGuardada(txtCntr);
    txtCntr->setFocus(Qt::OtherFocusReason);
}

qint64 frmSolicServico::visitaGuardada() const { return visita_->crunId(); }

void frmSolicServico::monta()
{
    auto* fra = new QGroupBox(QStringLiteral("Troca"), this);
    auto* g = new QGridLayout(fra);
    txtCntr = novaCaixa(fra, QStringLiteral("txtCntr"));
    alvoF4(txtCntr);
    poeCampo(g, 0, 0, QStringLiteral("Container Nº"), txtCntr);
    txtQtdRemocao = novaCaixa(fra, QStringLiteral("txtQtdRemocao"), 20);
    filtroNumerico(txtQtdRemocao, kTituloPadrao);
    poeCampo(g, 0, 2, QStringLiteral("Qtd/Remoções"), txtQtdRemocao);
    txtPosicao = novaCaixa(fra, QStringLiteral("txtPosicao"), 15);
    poeCampo(g, 0, 4, QStringLiteral("Localização"), txtPosicao);
    lblTpEntrada = rotulo(fra, QStringLiteral("lblTpEntrada"));
    poeCampo(g, 1, 0, QStringLiteral("Entrada"), lblTpEntrada);
    lblTpCntr = rotulo(fra, QStringLiteral("lblTpCntr"));
    poeCampo(g, 1, 2, QStringLiteral("Tipo "), lblTpCntr);
    lblArmador = rotulo(fra, QStringLiteral("lblArmador"));
    poeCampo(g, 2, 0, QStringLiteral("Armador"), lblArmador);
    lblDtEntrada = rotulo(fra, QStringLiteral("lblDtEntrada"));
    poeCampo(g, 3, 0, QStringLiteral("Data Entrada"), lblDtEntrada);
    lblHora = rotulo(fra, QStringLiteral("lblHora"));
    poeCampo(g, 3, 2, QStringLiteral("Hora"), lblHora);
    lblStatMaq = rotulo(fra, QStringLiteral("lblStatMaq"));
    poeCampo(g, 4, 0, QStringLiteral("Status Maq.Atual"), lblStatMaq);
    lblStatusAtu = rotulo(fra, QStringLiteral("lblStatusAtu"));
    poeCampo(g, 5, 0, QStringLiteral("Status Est.Atual"), lblStatusAtu);
    lblDtAtual = rotulo(fra, QStringLiteral("lblDtAtual"));
    poeCampo(g, 5, 2, QStringLiteral("Data"), lblDtAtual);
    auto* fraBotoes = barraLimparGravarSair(this, cmdLimpar, cmdGravar, cmdSair);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fra);
    v->addWidget(fraBotoes);
    setTabOrder(txtCntr, txtQtdRemocao);
    setTabOrder(txtQtdRemocao, txtPosicao);

    aoPerderFoco(txtCntr, [this](QWidget*) { procura(); });
    connect(cmdGravar, &QPushButton::clicked, this, [this] { grava(); });
    connect(cmdLimpar, &QPushButton::clicked, this, [this] {
        LimpaTela();
        txtCntr->setFocus(Qt::OtherFocusReason);
    });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
}

void frmSolicServico::LimpaTela()
{
    txtCntr->clear();
    txtQtdRemocao->clear();
    txtPosicao->clear();
    for (QLabel* l : {lblTpEntrada, lblTpCntr, lblArmador, lblDtEntrada, lblHora, lblStatMaq, lblStatusAtu, lblDtAtual})
        l->clear();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

void frmSolicServico::procura()
{
    if (txtCntr->text().isEmpty())
        return;
    const QString numero = NormalizaCntr(txtCntr->text());
    if (txtCntr->text() != numero)
        txtCntr->setText(numero);
    visita_->esquece();
    if (numero.size() == 11 && (!ValidaPrefixoCntr(numero.left(4)) || !ValidaNumeroCntr(numero.mid(4, 7)))) {
        aviso(QStringLiteral("Número errado !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    Ampulheta ampulheta;
    try {
        const std::optional<ReeferAchado> achado = procuraReefer(txtCntr, numero, dados::SituacaoVisita::Aberta, dados::kContainerNaoEstaNoTerminal, ampulheta);
        if (!achado)
            return;
        const dados::VisitaComNomes* v = &achado->visita;
        const dados::ReeferDaVisita* r = &achado->reefer;
        lblTpEntrada->setText(v->atividadeNome.toUpper());
        lblTpCntr->setText(v->typeDesc.toUpper());
        lblArmador->setText(v->armNome.toUpper());
        lblDtEntrada->setText(v->dataIn.toString(QStringLiteral("dd/MM/yyyy")));
        lblHora->setText(v->dataIn.toString(QStringLiteral("HH:mm")));
        visita_->guarda(v->crunId);
        // Only the found visit's values: boxes left from another unit would be saved on this one.
        txtQtdRemocao->setText(r->remocao);
        txtPosicao->setText(r->posicao);
        lblStatusAtu->setText(v->status + QLatin1Char(' ') + v->statusNome);
        const std::optional<QDate> d = dados::dataDoStatus(banco(), v->crunId, v->status);
        lblDtAtual->setText(d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("Sem Data"));
        lblStatMaq->setText(v->statusMaq.isEmpty() ? QStringLiteral("Sem Status") : v->statusMaqNome);
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmSolicServico::grava()
{
    qint64 crunId = 0;
    QString remocao, posicao, documento;
    Gravacao(this)
        .verifica([&] {
            if (txtCntr->text().trimmed().isEmpty()) {
                aviso(QStringLiteral("Por favor informe o numero do Container !"));
                txtCntr->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (txtQtdRemocao->text().trimmed().isEmpty()) {
                aviso(QStringLiteral("Quantidade de Remoção não Informada !"));
                txtQtdRemocao->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (txtPosicao->text().trimmed().isEmpty()) {
                aviso(QStringLiteral("Localização não Informada !"));
                txtPosicao->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (!visita_->temVisita()) {
                aviso(dados::kContainerNaoEstaNoTerminal);
                txtCntr->setFocus(Qt::OtherFocusReason);
                return false;
            }
            crunId = visita_->crunId();
            remocao = txtQtdRemocao->text();
            posicao = txtPosicao->text();
            documento = txtCntr->text();
            return true;
        })
        .grava([&](db::Connection& c) { dados::gravaLocalizacao(c, crunId, remocao, posicao, documento, sessao().UsuarioLogin); })
        .depois([&] { LimpaTela(); })
        .executa();
}

}  // namespace qv
