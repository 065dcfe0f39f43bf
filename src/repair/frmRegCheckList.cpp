#include "repair/frmRegCheckList.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "registers/dados/CheckList.h"
#include "repair/TelaOficina.h"
#include "repair/ProcuraReefer.h"
#include "repair/VisitaGuardada.h"
#include "repair/dados/Reefer.h"
#include "repair/dados/VisitaReparo.h"
#include "shell/Sessao.h"

#include <QDateEdit>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

using oficina::rotulo;

frmRegCheckList::frmRegCheckList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRegCheckList"));
    setWindowTitle(QStringLiteral("Registrar CheckList"));
    setProperty("qvTopo", 10);
    monta();
    visita_ = new VisitaGuardada(txtCntr);
    relogio();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

qint64 frmRegCheckList::visitaGuardada() const { return visita_->crunId(); }

void frmRegCheckList::relogio() { mostraAgoraDoServidor(dtpStatus, rozHora); }

void frmRegCheckList::monta()
{
    auto* fra = new QGroupBox(QStringLiteral("Troca"), this);
    auto* g = new QGridLayout(fra);
    txtCntr = novaCaixa(fra, QStringLiteral("txtCntr"));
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
    txtLacreMaq = novaCaixa(fra, QStringLiteral("txtLacreMaq"), 20);
    poeCampo(g, 5, 0, QStringLiteral("Lacre Maquinario"), txtLacreMaq);
    txtLacreVent = novaCaixa(fra, QStringLiteral("txtLacreVent"), 10);
    poeCampo(g, 5, 2, QStringLiteral("Lacre Ventilação"), txtLacreVent);
    dtpStatus = new QDateEdit(fra);
    dtpStatus->setObjectName(QStringLiteral("dtpStatus"));
    dtpStatus->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpStatus->setCalendarPopup(true);
    poeCampo(g, 6, 0, QStringLiteral("Data"), dtpStatus);
    rozHora = oficina::mascarada(fra, QStringLiteral("rozHora"), QStringLiteral("##:##"));
    poeCampo(g, 6, 2, QStringLiteral("Hora"), rozHora);
    txtTemp = novaCaixa(fra, QStringLiteral("txtTemp"), 10);
    filtroNumerico(txtTemp, kTituloPadrao);
    poeCampo(g, 7, 0, QStringLiteral("Temperatura"), txtTemp);
    auto* fraLista = new QGroupBox(QStringLiteral("Relacação CheckList"), this);
    auto* vl = new QVBoxLayout(fraLista);
    lstProcessos = new QListWidget(fraLista);
    lstProcessos->setObjectName(QStringLiteral("lstProcessos"));
    lstProcessos->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    vl->addWidget(lstProcessos);

    auto* fraBotoes = barraLimparGravarSair(this, cmdLimpar, cmdGravar, cmdSair);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fra);
    v->addWidget(fraLista);
    v->addWidget(fraBotoes);
    setTabOrder(txtCntr, txtLacreMaq);
    setTabOrder(txtLacreMaq, txtLacreVent);
    setTabOrder(txtLacreVent, dtpStatus);
    setTabOrder(dtpStatus, rozHora);
    setTabOrder(rozHora, txtTemp);
    setTabOrder(txtTemp, lstProcessos);

    aoPerderFoco(txtCntr, [this](QWidget*) { procura(); });
    connect(cmdGravar, &QPushButton::clicked, this, [this] { grava(); });
    connect(cmdLimpar, &QPushButton::clicked, this, [this] {
        LimpaTela();
        txtCntr->setFocus(Qt::OtherFocusReason);
    });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
}

void frmRegCheckList::LimpaTela()
{
    txtCntr->clear();
    txtLacreMaq->clear();
    txtLacreVent->clear();
    txtTemp->clear();
    for (QLabel* l : {lblTpEntrada, lblTpCntr, lblArmador, lblDtEntrada, lblHora, lblStatMaq})
        l->clear();
    lstProcessos->clear();
    relogio();
}

void frmRegCheckList::procura()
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
        const std::optional<ReeferAchado> achado = procuraReefer(txtCntr, numero, dados::SituacaoVisita::Qualquer, QStringLiteral("Container não Localizado !"), ampulheta);
        if (!achado)
            return;
        const dados::VisitaComNomes* v = &achado->visita;
        const dados::ReeferDaVisita* r = &achado->reefer;
        lblTpEntrada->setText(v->atividadeNome);
        lblTpCntr->setText(v->typeCode + QLatin1Char(' ') + v->typeDesc);
        cmdGravar->setEnabled(v->typeTipo != QLatin1String("S"));
        lblArmador->setText(v->armNome);
        lblDtEntrada->setText(v->dataIn.toString(QStringLiteral("dd/MM/yyyy")));
        lblHora->setText(v->dataIn.toString(QStringLiteral("HH:mm")));
        txtLacreVent->setText(r->lacreVent);
        txtLacreMaq->setText(r->lacreMaquina);
        txtTemp->setText(r->temperatura);
        if (r->dtCheckList.isValid()) {
            dtpStatus->setDate(r->dtCheckList.date());
            rozHora->setText(r->dtCheckList.toString(QStringLiteral("HH:mm")));
        }
        visita_->guarda(v->crunId);
        lblStatMaq->setText(v->statusMaq.isEmpty() ? QStringLiteral("Sem Status") : v->statusMaqNome);
        if (v->dataOut.isValid()) {
            ampulheta.restaura();
            aviso(QStringLiteral("Container ja saiu do Terminal !"));
        }
        CheckList(v->crunId);
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmRegCheckList::CheckList(qint64 crunId)
{
    lstProcessos->clear();
    db::Connection& c = banco();
    const QList<qint64> marcados = dados::itensMarcadosDaVisita(c, crunId);
    int n = 0;
    for (const dados::ItemCheckList& i : dados::itensAtivosDoCheckList(c)) {
        auto* item = new QListWidgetItem(QStringLiteral(" %1 |%2").arg(++n, 3, 10, QLatin1Char('0')).arg(aparaEspacos(i.titulo)), lstProcessos);
        item->setData(Qt::UserRole, i.id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(marcados.contains(i.id) ? Qt::Checked : Qt::Unchecked);
    }
}

void frmRegCheckList::grava()
{
    dados::CheckListVisita v;
    Gravacao(this)
        .verifica([&] {
            if (txtCntr->text().trimmed().isEmpty()) {
                aviso(QStringLiteral("Por favor informe o numero do Container !"));
                txtCntr->setFocus(Qt::OtherFocusReason);
                return false;
            }
            v.itens.clear();
            bool algum = false;
            for (int i = 0; i < lstProcessos->count(); ++i) {
                const QListWidgetItem* it = lstProcessos->item(i);
                const bool marcado = it->checkState() == Qt::Checked;
                algum = algum || marcado;
                v.itens.append({it->data(Qt::UserRole).toLongLong(), marcado});
            }
            if (!algum) {
                aviso(QStringLiteral("Por favor Selecione algum item do CheckList !"));
                return false;
            }
            if (!visita_->temVisita()) {
                aviso(QStringLiteral("Container não Localizado !"));
                txtCntr->setFocus(Qt::OtherFocusReason);
                return false;
            }
            const QTime hora = oficina::horaDe(rozHora);
            if (!hora.isValid()) {
                aviso(QStringLiteral("Hora Invalida !"));
                rozHora->setFocus(Qt::OtherFocusReason);
                return false;
            }
            v.crunId = visita_->crunId();
            v.lacreVent = txtLacreVent->text().trimmed().isEmpty() ? QString() : txtLacreVent->text();
            v.lacreMaquina = txtLacreMaq->text().trimmed().isEmpty() ? QString() : txtLacreMaq->text();
            v.temperatura = txtTemp->text().trimmed().isEmpty() ? QString() : txtTemp->text();
            v.momento = QDateTime(dtpStatus->date(), hora);
            v.documento = txtCntr->text();
            v.usuario = sessao().UsuarioLogin;
            return true;
        })
        .grava([&](db::Connection& c) { dados::gravaCheckList(c, v); })
        .depois([&] {
            LimpaTela();
            txtCntr->setFocus(Qt::OtherFocusReason);
        })
        .executa();
}

}  // namespace qv
