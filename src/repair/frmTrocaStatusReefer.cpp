#include "repair/frmTrocaStatusReefer.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/regras/Lacres.h"
#include "repair/TelaOficina.h"
#include "repair/ProcuraReefer.h"
#include "repair/VisitaGuardada.h"
#include "repair/dados/Reefer.h"
#include "repair/dados/VisitaReparo.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

using oficina::rotulo;

frmTrocaStatusReefer::frmTrocaStatusReefer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTrocaStatusReefer"));
    setWindowTitle(QStringLiteral("Troca de Status do Container (Maquinario)"));
    setProperty("qvTopo", 10);
    monta();
    visita_ = new VisitaGuardada(txtCntr);
    Label5->hide();
    lblGrade->hide();
    relogio();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

qint64 frmTrocaStatusReefer::visitaGuardada() const { return visita_->crunId(); }

void frmTrocaStatusReefer::relogio() { mostraAgoraDoServidor(dtpStatus, rozHora); }

void frmTrocaStatusReefer::monta()
{
    auto* fra = new QGroupBox(QStringLiteral("Troca"), this);
    auto* g = new QGridLayout(fra);
    txtCntr = novaCaixa(fra, QStringLiteral("txtCntr"));
    alvoF4(txtCntr);
    poeCampo(g, 0, 0, QStringLiteral("Container Nº"), txtCntr);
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
    lblGrade = rotulo(fra, QStringLiteral("lblGrade"));
    Label5 = poeCampo(g, 4, 2, QStringLiteral("ePTI"), lblGrade);
    Label5->setObjectName(QStringLiteral("Label5"));
    cboStaMaq = new QComboBox(fra);
    cboStaMaq->setObjectName(QStringLiteral("cboStaMaq"));
    cboStaMaq->addItems(dados::itensStatusMaquinario());
    cboStaMaq->setCurrentIndex(-1);
    poeCampo(g, 5, 0, QStringLiteral("Status Maquinario"), cboStaMaq);
    dtpStatus = new QDateEdit(fra);
    dtpStatus->setObjectName(QStringLiteral("dtpStatus"));
    dtpStatus->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpStatus->setCalendarPopup(true);
    poeCampo(g, 6, 0, QStringLiteral("Data"), dtpStatus);
    rozHora = oficina::mascarada(fra, QStringLiteral("rozHora"), QStringLiteral("##:##"));
    poeCampo(g, 6, 2, QStringLiteral("Hora"), rozHora);
    txtLacreMaq = novaCaixa(fra, QStringLiteral("txtLacreMaq"), 20);
    poeCampo(g, 7, 0, QStringLiteral("Lacre Maquinario"), txtLacreMaq);
    txtLacreVent = novaCaixa(fra, QStringLiteral("txtLacreVent"), 10);
    poeCampo(g, 7, 2, QStringLiteral("Lacre Ventilação"), txtLacreVent);
    txtRmk = novaCaixa(fra, QStringLiteral("txtRmk"), 50);
    poeCampo(g, 8, 0, QStringLiteral("Remarks"), txtRmk, 3);
    chkCA = new QCheckBox(QStringLiteral("Unidade com CA"), fra);
    chkCA->setObjectName(QStringLiteral("chkCA"));
    g->addWidget(chkCA, 9, 0, 1, 2);

    auto* fraBotoes = barraLimparGravarSair(this, cmdLimpar, cmdGravar, cmdSair);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fra);
    v->addWidget(fraBotoes);
    setTabOrder(txtCntr, cboStaMaq);
    setTabOrder(cboStaMaq, dtpStatus);
    setTabOrder(dtpStatus, rozHora);
    setTabOrder(rozHora, txtLacreMaq);
    setTabOrder(txtLacreMaq, txtLacreVent);
    setTabOrder(txtLacreVent, txtRmk);
    setTabOrder(txtRmk, chkCA);
    setTabOrder(chkCA, cmdLimpar);

    aoPerderFoco(txtCntr, [this](QWidget*) { procura(); });
    aoPerderFoco(txtLacreVent, [this](QWidget*) { confereLacre(); });
    connect(cboStaMaq, qOverload<int>(&QComboBox::activated), this, [this](int p) { escolheStatus(p); });
    connect(cmdGravar, &QPushButton::clicked, this, [this] { grava(); });
    connect(cmdLimpar, &QPushButton::clicked, this, [this] {
        LimpaTela();
        txtCntr->setFocus(Qt::OtherFocusReason);
    });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
}

void frmTrocaStatusReefer::LimpaTela()
{
    txtCntr->clear();
    for (QLabel* l : {lblTpEntrada, lblArmador, lblDtEntrada, lblHora, lblStatMaq, lblTpCntr, lblGrade})
        l->clear();
    cboStaMaq->setCurrentIndex(-1);
    txtLacreMaq->clear();
    txtLacreVent->clear();
    txtRmk->clear();
    cobraEnergia_ = false;
    chkCA->setChecked(false);
    relogio();
    Label5->hide();
    lblGrade->hide();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

void frmTrocaStatusReefer::procura()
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
    cobraEnergia_ = false;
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
        txtRmk->setText(r->ptiRmk);
        txtLacreVent->setText(r->lacreVent);
        txtLacreMaq->setText(r->lacreMaquina);
        chkCA->setChecked(v->cntrCa == QLatin1String("T"));
        if (r->dataPti.isValid()) {
            dtpStatus->setDate(r->dataPti.date());
            rozHora->setText(r->dataPti.toString(QStringLiteral("HH:mm")));
        } else {
            dtpStatus->setDate(QDate::currentDate());
        }
        cobraEnergia_ = r->armEnergia;
        lblArmador->setText(v->armNome);
        lblDtEntrada->setText(v->dataIn.toString(QStringLiteral("dd/MM/yyyy")));
        lblHora->setText(v->dataIn.toString(QStringLiteral("HH:mm")));
        entrada_ = v->dataIn;
        const bool grade = v->armCode == QLatin1String("MSC") && !r->grade.isEmpty();
        lblGrade->setText(grade ? r->grade : QString());
        Label5->setVisible(grade);
        lblGrade->setVisible(grade);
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

void frmTrocaStatusReefer::confereLacre()
{
    const QString numero = txtCntr->text().trimmed();
    const QString lacre = txtLacreVent->text().trimmed();
    if (numero.isEmpty() || lacre.isEmpty())
        return;
    try {
        if (!LacreEmUso(banco(), QStringLiteral("VENTILACAO"), numero, lacre)) {
            txtLacreVent->clear();
            txtLacreVent->setFocus(Qt::OtherFocusReason);
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmTrocaStatusReefer::escolheStatus(int posicao)
{
    if (posicao != 3)
        return;
    try {
        if (visita_->temVisita() && dados::visitaTevePtiOk(banco(), visita_->crunId()))
            aviso(QStringLiteral("Container com PTI Ok !"));
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    cmdGravar->setEnabled(true);
}

void frmTrocaStatusReefer::grava()
{
    dados::TrocaStatusMaquinario t;
    dados::ResultadoTrocaMaquinario r;
    Gravacao(this)
        .verifica([&] {
            if (txtCntr->text().trimmed().isEmpty()) {
                aviso(QStringLiteral("Por favor informe o numero do Container !"));
                txtCntr->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (cboStaMaq->currentIndex() < 0) {
                aviso(QStringLiteral("Por favor selecione o Status de Maquinario !"));
                cboStaMaq->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (!visita_->temVisita()) {
                aviso(QStringLiteral("Container não Localizado !"));
                txtCntr->setFocus(Qt::OtherFocusReason);
                return false;
            }
            // A moment that is no time is told before it is compared with anything.
            const QTime hora = oficina::horaDe(rozHora);
            if (!hora.isValid()) {
                aviso(QStringLiteral("Data/Hora invalida !"));
                return false;
            }
            const QDateTime momento(dtpStatus->date(), hora);
            db::Connection& c = banco();
            const QDateTime agora = c.agoraServidor();
            const QDateTime minuto(agora.date(), QTime(agora.time().hour(), agora.time().minute()));
            if (cboStaMaq->currentIndex() == 3 && momento > minuto) {
                aviso(QStringLiteral("Data/Hora do PTI/OK e maior que a Data/Hora corrente !"));
                dtpStatus->setFocus(Qt::OtherFocusReason);
                return false;
            }
            const QDateTime entrada(entrada_.date(), QTime(entrada_.time().hour(), entrada_.time().minute()));
            if (entrada_.isValid() && momento < entrada) {
                aviso(QStringLiteral("Data/Hora e maior que a Data/Hora da entrada do container !"));
                dtpStatus->setFocus(Qt::OtherFocusReason);
                return false;
            }
            Ampulheta ampulheta;
            if (const std::optional<QString> tipo = dados::tipoDoTipoCntr(c, typeId_)) {
                if (*tipo == QLatin1String("S")) {
                    ampulheta.restaura();
                    aviso(dados::kTipoNaoConfereReefer);
                    cmdGravar->setEnabled(false);
                    return false;
                }
                cmdGravar->setEnabled(true);
            }
            t.crunId = visita_->crunId();
            t.posicao = cboStaMaq->currentIndex();
            t.momento = momento;
            t.lacreVent = txtLacreVent->text();
            t.lacreMaquina = txtLacreMaq->text();
            t.rmk = txtRmk->text();
            t.comCA = chkCA->isChecked();
            t.numero = txtCntr->text();
            t.documento = txtCntr->text();
            t.usuario = sessao().UsuarioLogin;
            t.usuaId = sessao().UsuarioId;
            const std::optional<dados::ReeferDaVisita> rv = dados::reeferDaVisita(c, t.crunId);
            t.incluiEnergia = false;
            if (cobraEnergia_ && rv && rv->grade != QLatin1String("VISUAL CHECK") && !dados::temLinhaPowerSupply(c, t.crunId)) {
                ampulheta.restaura();
                t.incluiEnergia = pergunta(QStringLiteral("Incluir POWER SUPLY? "));
            }
            return true;
        })
        .grava([&](db::Connection& c) { r = dados::gravaTrocaStatusMaquinario(c, t); })
        .depois([&] {
            if (t.incluiEnergia) {
                if (!r.energia.temServico)
                    aviso(QStringLiteral("Armador sem o cadastro do Serviço  !"));
                else if (r.energia.criada)
                    aviso(QStringLiteral("Estimativa Criada !"));
            }
            LimpaTela();
        })
        .executa();
}

}  // namespace qv
