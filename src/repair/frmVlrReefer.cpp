#include "repair/frmVlrReefer.h"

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

frmVlrReefer::frmVlrReefer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmVlrReefer"));
    setWindowTitle(QStringLiteral("Valor total da Avaria do Reefer"));
    setProperty("qvTopo", 10);
    monta();
    visita_ = new VisitaGuardada(txtCntr);
    txtCntr->setFocus(Qt::OtherFocusReason);
}

qint64 frmVlrReefer::visitaGuardada() const { return visita_->crunId(); }

void frmVlrReefer::monta()
{
    auto* fra = new QGroupBox(QStringLiteral("Troca"), this);
    auto* g = new QGridLayout(fra);
    txtCntr = novaCaixa(fra, QStringLiteral("txtCntr"));
    alvoF4(txtCntr);
    poeCampo(g, 0, 0, QStringLiteral("Container Nº"), txtCntr);
    txtVlrReefer = novaCaixa(fra, QStringLiteral("txtVlrReefer"));
    txtVlrReefer->setAlignment(Qt::AlignRight);
    txtVlrReefer->setToolTip(QStringLiteral("Exemplo : 1.000,00"));
    poeCampo(g, 0, 2, QStringLiteral("Valor"), txtVlrReefer);
    lblTpEntrada = rotulo(fra, QStringLiteral("lblTpEntrada"));
    poeCampo(g, 1, 0, QStringLiteral("Tipo de Entrada"), lblTpEntrada);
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
    auto* fraBotoes = barraLimparGravarSair(this, cmdLimpar, cmdGravar, cmdSair);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fra);
    v->addWidget(fraBotoes);
    setTabOrder(txtCntr, txtVlrReefer);

    aoPerderFoco(txtCntr, [this](QWidget*) { procura(); });
    connect(cmdGravar, &QPushButton::clicked, this, [this] { grava(); });
    connect(cmdLimpar, &QPushButton::clicked, this, [this] {
        LimpaTela();
        txtCntr->setFocus(Qt::OtherFocusReason);
    });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
}

void frmVlrReefer::LimpaTela()
{
    txtCntr->clear();
    for (QLabel* l : {lblTpEntrada, lblTpCntr, lblArmador, lblDtEntrada, lblHora, lblStatMaq})
        l->clear();
    txtVlrReefer->setText(QStringLiteral("0"));
    cmdGravar->setEnabled(true);
}

void frmVlrReefer::procura()
{
    if (txtCntr->text().isEmpty())
        return;
    const QString numero = NormalizaCntr(txtCntr->text());
    if (txtCntr->text() != numero)
        txtCntr->setText(numero);
    visita_->esquece();
    if ((!ValidaPrefixoCntr(numero.left(4)) || !ValidaNumeroCntr(numero.mid(4, 7)))) {
        aviso(QStringLiteral("Número errado !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    Ampulheta ampulheta;
    try {
        const std::optional<ReeferAchado> achado = procuraReefer(txtCntr, numero, dados::SituacaoVisita::Qualquer, QStringLiteral("Container não Localizado !"), ampulheta);
        if (!achado)
            return;
        const dados::VisitaComNomes* v = &achado->visita;
        const dados::ReeferDaVisita* r = &achado->reefer;
        lblTpEntrada->setText(v->atividadeNome);
        lblTpCntr->setText(v->typeCode + QLatin1Char(' ') + v->typeDesc);
        typeId_ = r->typeId;
        cmdGravar->setEnabled(v->typeTipo != QLatin1String("S"));
        lblArmador->setText(v->armNome);
        lblDtEntrada->setText(v->dataIn.toString(QStringLiteral("dd/MM/yyyy")));
        lblHora->setText(v->dataIn.toString(QStringLiteral("HH:mm")));
        // Only the found visit's value: a box left from another unit would be saved on this one.
        txtVlrReefer->setText(r->vlrReefer ? QLocale(QLocale::Portuguese, QLocale::Brazil).toString(*r->vlrReefer, 'f', 2) : QString());
        visita_->guarda(v->crunId);
        lblStatMaq->setText(v->statusMaq.isEmpty() ? QStringLiteral("Sem Status") : v->statusMaqNome);
        if (v->dataOut.isValid()) {
            ampulheta.restaura();
            aviso(QStringLiteral("Container ja saiu do Terminal !"));
        }
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmVlrReefer::grava()
{
    qint64 crunId = 0;
    std::optional<double> valor;
    QString documento;
    Gravacao(this)
        .verifica([&] {
            if (txtCntr->text().trimmed().isEmpty()) {
                aviso(QStringLiteral("Por favor informe o numero do Container !"));
                txtCntr->setFocus(Qt::OtherFocusReason);
                return false;
            }
            const QString texto = txtVlrReefer->text().trimmed();
            valor = std::nullopt;
            if (!texto.isEmpty()) {
                valor = dados::valorBrasileiro(texto);
                if (!valor) {
                    aviso(QStringLiteral("Por favor o valor do reefer com numeros !"));
                    return false;
                }
            }
            if (!visita_->temVisita()) {
                aviso(QStringLiteral("Container não Localizado !"));
                txtCntr->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (const std::optional<QString> tipo = dados::tipoDoTipoCntr(banco(), typeId_)) {
                if (*tipo == QLatin1String("S")) {
                    aviso(dados::kTipoNaoConfereReefer);
                    cmdGravar->setEnabled(false);
                    return false;
                }
                cmdGravar->setEnabled(true);
            }
            crunId = visita_->crunId();
            documento = txtCntr->text();
            return true;
        })
        .grava([&](db::Connection& c) { dados::gravaValorReefer(c, crunId, valor, documento, sessao().UsuarioLogin); })
        .depois([&] {
            LimpaTela();
            txtCntr->setFocus(Qt::OtherFocusReason);
        })
        .executa();
}

}  // namespace qv
