#include "registers/frmZIRArmadorCargasServ.h"

#include "registers/dados/VinculosArmador.h"
#include "registers/frmArmador.h"
#include "common/Banco.h"
#include "common/Ampulheta.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv::reg {

namespace {

// The price-table item an entry of the service list stands for.
constexpr int kPapelItem = Qt::UserRole + 2;

const QString kVerificar = QStringLiteral("Favor verificar se existem valores cadastrados ou a localidade está correta!");

}  // namespace

frmZIRArmadorCargasServ::frmZIRArmadorCargasServ(frmZIRArmador* armador)
    : EditorArmador(armador, QStringLiteral("frmZIRArmadorCargasServ"), QStringLiteral("Armador/Cargas/Serviços"))
{
    auto* quadro = new QGroupBox(QStringLiteral("Cargas/Serviços"), this);
    quadro->setObjectName(QStringLiteral("fraCargasServicos"));
    auto* g = new QGridLayout(quadro);
    lblClientePrinc = new QLabel(quadro);
    lblClientePrinc->setObjectName(QStringLiteral("lblClientePrinc"));
    poeCampo(g, 0, 0, QStringLiteral("Armador"), lblClientePrinc, 2);
    const auto par = [&](int linha, const QString& rotulo, const QString& nCaixa, const QString& nCombo, QLineEdit*& c, ComboNome*& cb) {
        c = novaCaixa(quadro, nCaixa, 10);
        poeCampo(g, linha, 0, rotulo, c);
        cb = new ComboNome(quadro);
        cb->setObjectName(nCombo);
        cb->setAccessibleName(QStringLiteral("Nome ") + rotulo);
        cb->setMinimumWidth(260);
        g->addWidget(cb, linha, 2);
    };
    par(1, QStringLiteral("Responsável"), QStringLiteral("txtCodResp"), QStringLiteral("cboResponsavel"), txtCodResp, cboResponsavel);
    par(2, QStringLiteral("Local Avaria"), QStringLiteral("txtCodLocal"), QStringLiteral("cboLocal"), txtCodLocal, cboLocal);
    par(3, QStringLiteral("Avaria"), QStringLiteral("txtCodAvaria"), QStringLiteral("cboAvarias"), txtCodAvaria, cboAvarias);
    par(4, QStringLiteral("Carga"), QStringLiteral("txtCodCarga"), QStringLiteral("cboCarga"), txtCodCarga, cboCarga);
    par(5, QStringLiteral("Serviço"), QStringLiteral("txtCodServico"), QStringLiteral("cboServico"), txtCodServico, cboServico);
    montaJanela(quadro);
    semEscFecha(this);
    QWidget* ordem[] = {txtCodResp, cboResponsavel, txtCodLocal, cboLocal, txtCodAvaria, cboAvarias, txtCodCarga, cboCarga,
                        txtCodServico, cboServico, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
    if (armador)
        lblClientePrinc->setText(armador->nomeArmador());

    responsavel = new ParCodigoNome(txtCodResp, cboResponsavel,
                                    {QStringLiteral("REPARO_RESPONSE"), QStringLiteral("RESPO_CODE"), QStringLiteral("RESPO_NOME"),
                                     QStringLiteral("RESPO_ID")});
    local = new ParCodigoNome(txtCodLocal, cboLocal,
                              {QStringLiteral("REPARO_LOCAL"), QStringLiteral("LOCAL_CODE"), QStringLiteral("LOCAL_NOME"), QStringLiteral("LOCAL_ID")});
    avaria = new ParCodigoNome(txtCodAvaria, cboAvarias,
                               {QStringLiteral("REPARO_DAMAGE"), QStringLiteral("DAMAG_CODE"), QStringLiteral("DAMAG_NOME"),
                                QStringLiteral("DAMAG_ID"), QStringLiteral("DAMAG_COMPLETED IS NULL")});
    carga = new ParCodigoNome(txtCodCarga, cboCarga,
                              {QStringLiteral("CARGAS"), QStringLiteral("CARG_CODE"), QStringLiteral("CARG_NOME"), QStringLiteral("CARG_ID"),
                               QStringLiteral("CARG_ATIVO = 'T'")});
    aoPerderFoco(txtCodServico, [this](QWidget*) { servicoPorCodigo(); });
    connect(cboServico, &ComboNome::abrindoLista, this, [this] {
        if (listaCompleta_)
            listaCompleta();
    });
    connect(cboServico, &QComboBox::activated, this, [this] { escolheServico(); });
}

QString frmZIRArmadorCargasServ::prefixoLocal() const
{
    return txtCodLocal->text().trimmed().left(2);
}

void frmZIRArmadorCargasServ::adicionaItem(qint64 servId, qint64 reparmId, const QString& descricao, const QString& codigo)
{
    cboServico->addItem(descricao.toUpper().trimmed(), servId);
    const int i = cboServico->count() - 1;
    cboServico->setItemData(i, codigo, kPapelCodigo);
    cboServico->setItemData(i, reparmId, kPapelItem);
}

void frmZIRArmadorCargasServ::servicoPorCodigo()
{
    const QString codigo = normaliza(txtCodServico->text());
    if (codigo.isEmpty()) {
        listaCompleta_ = true;
        return;
    }
    // The box holds the code of the entry already chosen: the choice stands.
    if (cboServico->currentIndex() >= 0 && cboServico->currentData(kPapelCodigo).toString() == codigo)
        return;
    if (!armador())
        return;
    QList<dados::ItemDoServico> itens;
    try {
        itens = dados::itensDoServicoNoLocal(banco(), armador()->idArmador(), codigo, prefixoLocal());
    } catch (const std::exception& e) {
        erro(descricaoDaFalha(e), QString());
        return;
    }
    cboServico->clear();
    if (itens.isEmpty()) {
        aviso(QStringLiteral("Código não cadastrado na tabela do cliente !"));
        txtCodServico->clear();
        txtCodServico->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (const dados::ItemDoServico& it : itens)
        adicionaItem(it.servId, it.reparmId, it.descricao, it.codigo);
    if (itens.size() == 1) {
        cboServico->setCurrentIndex(0);
        escolheServico();
        return;
    }
    // Several items of that service at that location: the user picks one.
    cboServico->setCurrentIndex(-1);
    listaCompleta_ = false;
    cboServico->setFocus(Qt::OtherFocusReason);
    cboServico->showPopup();
}

void frmZIRArmadorCargasServ::listaCompleta()
{
    if (!armador())
        return;
    const QString filtro = cboServico->currentIndex() < 0 ? cboServico->currentText() : QString();
    try {
        const QList<dados::ItemDoServico> itens = dados::itensDaTabelaComDescricao(banco(), armador()->idArmador(), filtro);
        cboServico->clear();
        for (const dados::ItemDoServico& it : itens)
            adicionaItem(it.servId, it.reparmId, it.descricao, it.codigo);
        cboServico->setCurrentIndex(-1);
        cboServico->setEditText(filtro);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmZIRArmadorCargasServ::escolheServico()
{
    MostraCodigoCombo(cboServico, txtCodServico);
    if (cboServico->currentIndex() < 0 || !armador())
        return;
    Ampulheta a;
    try {
        const bool pode = dados::itemPermitidoNoLocal(banco(), armador()->idArmador(), cboServico->currentData(kPapelItem).toLongLong(),
                                                      prefixoLocal());
        a.restaura();
        cmdGravar->setEnabled(pode);
        if (!pode)
            informacao(kVerificar, QStringLiteral("Atenção!"));
    } catch (const std::exception& e) {
        a.restaura();
        erro(descricaoDaFalha(e), QString());
    }
}

void frmZIRArmadorCargasServ::gravar()
{
    dados::CargaServico s;
    QString documento;
    Gravacao(this)
        .verifica([&] {
            const auto recusa = [](const QString& texto, QWidget* foco) {
                aviso(texto);
                foco->setFocus(Qt::OtherFocusReason);
                return false;
            };
            if (!responsavel->temEscolha())
                return recusa(QStringLiteral("Por favor Selecione o Responsável !"), txtCodResp);
            if (!local->temEscolha())
                return recusa(QStringLiteral("Por favor Selecione o Local/Avaria !"), txtCodLocal);
            if (!avaria->temEscolha())
                return recusa(QStringLiteral("Por favor Selecione a Avaria !"), txtCodAvaria);
            if (!carga->temEscolha())
                return recusa(QStringLiteral("Por favor Selecione a Carga !"), txtCodCarga);
            if (cboServico->currentIndex() < 0)
                return recusa(QStringLiteral("Por favor Selecione o Serviço !"), txtCodServico);
            if (!armador())
                return false;
            const qint64 item = cboServico->currentData(kPapelItem).toLongLong();
            // The item chosen must still be usable at the location now chosen.
            if (!dados::itemPermitidoNoLocal(banco(), armador()->idArmador(), item, prefixoLocal())) {
                informacao(kVerificar, QStringLiteral("Atenção!"));
                return false;
            }
            s.armId = armador()->idArmador();
            s.cargId = carga->id().toLongLong();
            s.servId = cboServico->currentData().toLongLong();
            s.reparmId = item;
            s.respoId = responsavel->id().toLongLong();
            s.localId = local->id().toLongLong();
            s.damagId = avaria->id().toLongLong();
            documento = txtCodCarga->text();
            return true;
        })
        .grava([&](db::Connection& c) {
            dados::gravaCargaServico(c, s);
            GravaLog(documento, QStringLiteral("Arm/Cargas/Servicos - Talvik"), QStringLiteral("Inclusao"), sessao().UsuarioLogin,
                     QStringLiteral("Armador"));
        })
        .traduz(db::TipoErro::Unicidade, QStringLiteral("Carga/Serviço já relacionados !"))
        .depois([&] {
            if (armador())
                armador()->recarregaCargasServicos();
            fechaFormulario(this);
        })
        .executa();
}

}  // namespace qv::reg
