// The external export release: the truck and its driver, the genset, the trucks in the yard, the
// checklist and the photos.

#include "gate/frmLibVzExp.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/PainelArquivos.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/regras/Lacres.h"
#include "gate/BlocosPortaria.h"
#include "gate/ConferenciasExportacao.h"
#include "gate/frmRelTruckComum.h"
#include "gate/frmRelTruckLib.h"
#include "platform/arquivos/ArquivosFotos.h"
#include "registers/dados/CheckList.h"
#include "shell/Sessao.h"

#include <QBrush>
#include <QFont>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace qv {

namespace {

const QColor kVerdeClaro(192, 255, 192);
const QColor kAmareloClaro(255, 255, 192);
const QColor kBranco(255, 255, 255);

QString limpaTexto(const QString& t) { return semApostrofos(t).trimmed().toUpper(); }

constexpr auto kNovaLinha = Preenchimento::Modo::NovaLinha;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The plate and driver checks

void frmLibVzExp::conferePlaca(QWidget* novoFoco)
{
    if (txtPlaca->text().trimmed().isEmpty())
        return;
    if (!mot->conferePlaca())
        return;
    // A plate of apostrophes only is no plate.
    if (txtPlaca->text().isEmpty()) {
        aviso(QStringLiteral("Placa Invalida !"));
        txtPlaca->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (txtCntr->text().isEmpty()) {
        aviso(QStringLiteral("Favor digitar o numero do Container !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        txtPlaca->clear();
        return;
    }
    if (!txtNBooking->text().isEmpty())
        return;
    Ampulheta ampulheta;
    const QList<dados::PreCadastroSaidaExportacao> linhas = dados::preCadastrosExportacao(banco(), u_.precadId, txtPlaca->text());
    ampulheta.restaura();
    if (linhas.isEmpty()) {
        aviso(QStringLiteral("Placa do Caminhão no Localizado !"));
        Limpa();
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (linhas.size() > 1) {
        // Several open trucks under the plate: the clerk picks the one that leaves.
        frmRelTruckLib::abre(this, txtPlaca->text(), [this](const dados::CaminhaoPreCadastrado& k) { recebeCaminhao(k); });
        return;
    }
    aplicaPreCadastro(linhas.first(), novoFoco);
}

void frmLibVzExp::recebeCaminhao(const dados::CaminhaoPreCadastrado& k)
{
    // The truck picked is handed over as written boxes and tags; the booking's and the carrier's
    // checks run when the focus next enters the CPF box (cpfRecebeFoco), the others as the clerk
    // leaves their boxes.
    u_.precadId = k.precadId;
    if (!k.completo)
        return;
    u_.caminhaoEscolhido = true;
    // What the picker hands over of an export truck, through the form's fill place like every other
    // look-up's fill: the driver, the plate, the booking, the CPF, the probe and the requested MGW.
    poeGuardado(txtMotorista, k.motorista.toUpper(), kNovaLinha);
    // The carrier's code waits for its check, which fills the pair as the CPF box is entered.
    preenchimento_->preencheCodigo(mot->transportadora, k.transpCode, kNovaLinha);
    // No probe asked: the caption is emptied and the tag kept.
    poeGuardado(lblProbe, !k.probe ? QString() : *k.probe == QLatin1String("S") ? QStringLiteral("SIM") : QStringLiteral("NAO"), kNovaLinha);
    if (k.probe)
        lblProbe->setProperty("tag", *k.probe == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N"));
    lblPayLoad->setProperty("tag", k.payload ? QString::number(*k.payload, 'g', 15) : QStringLiteral("0"));
    poeGuardado(txtPlaca, k.placa, kNovaLinha);
    poeGuardado(txtNBooking, k.documento, kNovaLinha);
    if (k.cpf)
        poeGuardado(txtRg, *k.cpf, kNovaLinha);
    // The chosen row's own appointment.
    u_.AgendamentoId = k.agId;
    QString agNumero;
    if (k.agId) {
        const QList<dados::PreCadastroSaidaExportacao> linhas = dados::preCadastrosExportacao(banco(), k.precadId, QString());
        if (!linhas.isEmpty())
            agNumero = linhas.first().agNumero;
    }
    poeGuardado(lblNumAgendamento, agNumero, kNovaLinha);
}

void frmLibVzExp::aplicaPreCadastro(const dados::PreCadastroSaidaExportacao& p, QWidget* novoFoco)
{
    if (p.recusa == QLatin1String("T")) {
        aviso(QStringLiteral("Veículo com Recusa !"));
        u_.precadId = 0;
        txtPlaca->clear();
        return;
    }
    if (p.typeId && *p.typeId != u_.TipoCntrId) {
        aviso(QStringLiteral("Tipo do Container não Bate com o Tipo que o Caminhão veio Retirar !"));
        // Disabled just before the clear, which enables Gravar again.
        cmdGravar->setEnabled(false);
        Limpa();
        return;
    }
    cmdGravar->setEnabled(true);
    u_.precadId = p.precadId;
    if (!p.transpCode.isEmpty())
        poeGuardado(mot->transportadora, p.transpCode, kNovaLinha);
    if (!p.motorista.isEmpty())
        poeGuardado(txtMotorista, p.motorista.toUpper(), kNovaLinha);
    const qint64 crunId = u_.CrunIdCntr;
    if (!p.cpf.isEmpty()) {
        poeGuardado(txtRg, p.cpf, kNovaLinha);
        mot->confereCpf();
    }
    if (!p.solicitacao.isEmpty())
        poeGuardado(txtDoc, p.solicitacao, kNovaLinha);
    const bool probe = p.probe && p.probe->trimmed() == QLatin1String("S");
    poeGuardado(lblProbe, probe ? QStringLiteral("SIM") : QStringLiteral("NAO"), kNovaLinha);
    lblProbe->setProperty("tag", probe ? QStringLiteral("S") : QStringLiteral("N"));
    if (!p.genset) {
        lblGenSet->setText(QStringLiteral("NAO"));
        lblGenSet->setProperty("tag", QStringLiteral("N"));
        u_.genSetPedido = false;
    } else {
        u_.genSetPedido = p.genset->trimmed() == QLatin1String("S");
        lblGenSet->setText(u_.genSetPedido ? QStringLiteral("SIM") : QStringLiteral("NAO"));
        lblGenSet->setProperty("tag", u_.genSetPedido ? QStringLiteral("S") : QStringLiteral("N"));
        for (QLineEdit* w : {txtNumGen, txtNumOleo, txtHorimetro})
            w->setEnabled(u_.genSetPedido);
    }
    u_.AgendamentoId = p.agId.value_or(0);
    poeGuardado(lblNumAgendamento, p.agId ? p.agNumero : QString(), kNovaLinha);
    lblPayLoad->setProperty("tag", QString::number(p.payload, 'g', 15));
    if (p.payload == 0) {
        cmdGravar->setEnabled(false);
        aviso(QStringLiteral("Caminhão sem Definição de MGW no Pre-Cadastro !"));
        Limpa();
        return;
    }
    if (p.payload > portaria::numeroDoRotulo(lblPayLoad->text())) {
        cmdGravar->setEnabled(false);
        aviso(QStringLiteral("Container com a capacidade do MGW abaixo do solicitado !"));
        Limpa();
        return;
    }
    if (u_.CrunIdCntr != crunId)
        return;
    if (!p.bkgNumero.isEmpty()) {
        poeGuardado(txtNBooking, p.bkgNumero, kNovaLinha);
        confereBooking(novoFoco);
    }
}

void frmLibVzExp::cpfRecebeFoco()
{
    // A truck handed back by the picker has its boxes written without their checks: the booking's
    // and the carrier's run now. Otherwise the plate is checked (again) as the clerk reaches the CPF.
    // The CPF box is the control taking the focus for the checks run from here.
    if (ModoRelTruck() != QLatin1String("S")) {
        conferePlaca(txtRg);
    } else if (u_.caminhaoEscolhido) {
        confereBooking(txtRg);
        if (!txtCodTransp->text().trimmed().isEmpty())
            poeGuardado(mot->transportadora, txtCodTransp->text(), kNovaLinha);
    }
}

void frmLibVzExp::confereLacreReefer(const QString& tipo, QLineEdit* caixa)
{
    if (txtCntr->text().trimmed().isEmpty() || caixa->text().trimmed().isEmpty())
        return;
    if (!LacreEmUso(banco(), tipo, txtCntr->text(), caixa->text()))
        Limpa();
}

// ---------------------------------------------------------------------------------------------------
// The genset check

void frmLibVzExp::confereGenSet()
{
    if (txtNumGen->text().isEmpty())
        return;
    const QString numero = semApostrofos(txtNumGen->text()).toUpper();
    if (numero != txtNumGen->text())
        txtNumGen->setText(numero);
    cmdGravar->setEnabled(true);
    if (u_.GenSetAcoplado) {
        // The coupled genset is the one the save writes: a number typed over it is not taken.
        if (txtNumGen->text() != u_.numeroGenSet)
            txtNumGen->setText(u_.numeroGenSet);
        return;
    }
    const auto para = [this] {
        txtNBooking->setEnabled(false);
        cmdGravar->setEnabled(false);
        txtNumGen->setFocus(Qt::OtherFocusReason);
    };
    db::Connection& c = banco();
    const std::optional<dados::GenSetDaExportacao> g = dados::genSetAbertoDaExportacao(c, numero.trimmed());
    if (!g) {
        cmdGravar->setEnabled(false);
        aviso(QStringLiteral("Genset não Localizado !"));
        txtNumGen->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!g->typeCode.startsWith(QLatin1String("GEN"))) {
        aviso(QStringLiteral("Este numero não e Genset !"));
        txtNumGen->setFocus(Qt::OtherFocusReason);
        return;
    }
    poeGuardado(lblTpGenset, g->typeNome, kNovaLinha);
    const auto confirma = [&](const QString& status) {
        aviso(QStringLiteral("Genset no Status (") + dados::nomeDoStatusNaSaida(c, status) + QStringLiteral(")!"));
        if (!pergunta(QStringLiteral(" Confirma a Saida  ? "))) {
            para();
            return false;
        }
        txtNBooking->setEnabled(true);
        cmdGravar->setEnabled(true);
        return true;
    };
    // A genset without a structure status passes this step without a question.
    if (g->status && *g->status != QLatin1String("OK") && !confirma(*g->status))
        return;
    if (!g->statusMaq) {
        aviso(QStringLiteral("Genset sem Status do Maquinario)!"));
        para();
        return;
    }
    if (*g->statusMaq != QLatin1String("PO") && *g->statusMaq != QLatin1String("PB") && !confirma(*g->statusMaq))
        return;
    const std::optional<std::optional<int>> saldo = dados::saldoDoGenSetNoBooking(c, u_.BkgId, g->typeId);
    if (!saldo || (*saldo && **saldo == 0)) {
        SSTab1->setCurrentIndex(0);
        aviso(!saldo ? QStringLiteral("Tipo do Genset não confere com o Booking !") : QStringLiteral("Qtd de Genset do Booking ZERADO !"));
        txtNumGen->clear();
        cmdGravar->setEnabled(false);
        return;
    }
    cmdGravar->setEnabled(true);
    u_.GenSetAcoplado = true;
    u_.CrunIdGenSet = g->crunId;
    u_.TipoGenSetId = g->typeId;
    u_.numeroGenSet = txtNumGen->text();
    if (const std::optional<dados::AbastecimentoDoGenSet> a = dados::abastecimentoDoGenSet(c, g->crunId)) {
        poeGuardado(txtHorimetro, a->horimetro, kNovaLinha);
        poeGuardado(txtNumOleo, a->oleo, kNovaLinha);
    }
}

// ---------------------------------------------------------------------------------------------------
// The trucks in the yard

void frmLibVzExp::Mostra_Caminhao()
{
    static const QStringList titulos{QString(),          QStringLiteral("Container"), QStringLiteral("Tipo"),
                                     QStringLiteral("Data / Hora"), QStringLiteral("Tempo"), QStringLiteral("Placa"),
                                     QStringLiteral("Transportadoras"), QStringLiteral("Armador"), QStringLiteral("No.Booking"),
                                     QStringLiteral("Clientes")};
    static const int larguras[] = {0, 87, 41, 114, 55, 61, 100, 51, 113, 104};
    msfStatus->clear();
    msfStatus->setColumnCount(10);
    msfStatus->setRowCount(1);
    msfStatus->setHorizontalHeaderLabels(titulos);
    QFont negrito = msfStatus->horizontalHeader()->font();
    negrito.setBold(true);
    msfStatus->horizontalHeader()->setFont(negrito);
    for (int i = 0; i < 10; ++i)
        msfStatus->setColumnWidth(i, larguras[i]);
    msfStatus->setColumnHidden(0, true);
    // The marked row outlives a new listing: the next click gives its cell back the white.
}

void frmLibVzExp::Lista_Caminhao()
{
    // One read, then the grid filled from it: a listing never starts inside another.
    if (listando_)
        return;
    listando_ = true;
    Ampulheta ampulheta;
    try {
        const QString filtro = semApostrofos(txtPlaca1->text()).trimmed();
        if (!filtro.isEmpty() && filtro != txtPlaca1->text())
            txtPlaca1->setText(filtro);
        const QList<dados::CaminhaoNoPatio> linhas = dados::caminhoesNoPatio(banco(), sessao().DepotId, filtro);
        msfStatus->setRowCount(int(linhas.size()) + 1);
        int r = 0;
        for (const dados::CaminhaoNoPatio& k : linhas) {
            const QString textos[] = {QString::number(k.precadId), k.container, k.typeCode, k.data.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                                      k.tempo, k.placa, k.transportadora, k.armador, k.booking, k.cliente};
            for (int col = 0; col < 10; ++col) {
                auto* item = new QTableWidgetItem(textos[col]);
                const bool esquerda = col == 1 || col == 6 || col == 9;
                item->setTextAlignment(esquerda ? (Qt::AlignLeft | Qt::AlignTop) : Qt::AlignCenter);
                if (col > 0)
                    item->setBackground(kVerdeClaro);
                msfStatus->setItem(r, col, item);
            }
            ++r;
        }
        // The empty last row has its cells too, so that a click marks it as it marks the others.
        for (int col = 0; col < 10; ++col)
            msfStatus->setItem(r, col, new QTableWidgetItem);
    } catch (const std::exception& e) {
        ampulheta.restaura();
        listando_ = false;
        erro(QString::fromUtf8(e.what()));
        return;
    }
    listando_ = false;
}

void frmLibVzExp::marcaLinha(int linha)
{
    if (linhaMarcada_ > 0 && linhaMarcada_ - 1 < msfStatus->rowCount())
        if (QTableWidgetItem* i = msfStatus->item(linhaMarcada_ - 1, 1))
            i->setBackground(kBranco);
    linhaMarcada_ = linha + 1;
    if (QTableWidgetItem* i = msfStatus->item(linha, 1))
        i->setBackground(kAmareloClaro);
    msfStatus->setCurrentCell(linha, 1);
}

void frmLibVzExp::escolheLinha(int linha)
{
    const QTableWidgetItem* cntr = msfStatus->item(linha, 1);
    if (!txtCntr->text().trimmed().isEmpty() || !cntr || cntr->text().trimmed().isEmpty()) {
        txtCntr->setEnabled(true);
        return;
    }
    const qint64 precadId = msfStatus->item(linha, 0) ? (QStringLiteral("0") + msfStatus->item(linha, 0)->text()).toLongLong() : 0;
    const QString placa = msfStatus->item(linha, 5) ? msfStatus->item(linha, 5)->text().trimmed() : QString();
    txtCntr->setText(cntr->text().trimmed());
    procuraContainer(nullptr);
    u_.precadId = precadId;
    poeGuardado(txtPlaca, placa, kNovaLinha);
    conferePlaca();
    SSTab1->setCurrentIndex(0);
    txtLacreTerm->setFocus(Qt::OtherFocusReason);
    txtCntr->setEnabled(false);
}

void frmLibVzExp::conferePlacaFiltro()
{
    if (txtPlaca1->text().trimmed().isEmpty())
        return;
    const QString placa = limpaTexto(txtPlaca1->text());
    txtPlaca1->setText(placa);
    if (!ValidaPlaca(placa)) {
        aviso(QStringLiteral("Placa Invalida !"));
        txtPlaca1->clear();
        txtPlaca1->setFocus(Qt::OtherFocusReason);
    }
}

// ---------------------------------------------------------------------------------------------------
// Checklist and photos

void frmLibVzExp::CheckList(qint64 crunId)
{
    db::Connection& c = banco();
    // Only the items in use: a deactivated item is no longer offered.
    const QList<dados::ItemCheckList> itens = dados::itensAtivosDoCheckList(c);
    if (itens.isEmpty())
        return;
    int n = 0;
    for (const dados::ItemCheckList& i : itens) {
        ++n;
        // The position's last three digits: "001", ..., "999", then "000" again.
        const QString posicao = QString::number(n).rightJustified(3, QLatin1Char('0')).right(3);
        auto* item = new QListWidgetItem(QStringLiteral(" %1 |%2").arg(posicao, i.titulo.trimmed()), lstProcessos);
        item->setData(Qt::UserRole, i.id);
    }
    const QList<qint64> gravados = dados::itensDoCheckListDaVisita(c, crunId);
    for (int r = 0; r < lstProcessos->count(); ++r) {
        QListWidgetItem* item = lstProcessos->item(r);
        item->setSelected(gravados.contains(item->data(Qt::UserRole).toLongLong()));
    }
}

void frmLibVzExp::carregaFotos(qint64 crunId)
{
    fotosDaVisita_ = crunId;
    const QList<arquivos::ArquivoArmazenado> fotos = dados::fotosDaLiberacaoExportacao(banco(), crunId, pastaFotos_);
    cmdAtualizar->setEnabled(!fotos.isEmpty());
    fotos_->defineArquivos(fotos);
}

}  // namespace qv
