/*
 * Links a cargo to a service of the owner's price table, with a responsible party, a damage
 * location and a damage, and saves the link as a new row. Four of the choices are plain code and
 * name pairs; the service is handled here because it stands for a price-table item that depends on
 * the location. A typed code or a pick in the list leads to escolheServico(), which puts the item
 * to save in candidatos_, at the position of the combo's entry. gravar() reads it from there, so
 * whatever refills the combo must keep the two in step.
 */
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

// The entry's own price-table item (the item whose description the entry shows).
constexpr int kPapelItem = Qt::UserRole + 2;

// Told when the location allows no item of the chosen service. "Gravar" then stays disabled until
// a later choice finds one.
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
    // The last two parameters are references to the member pointers, so each call creates a row
    // and sets the members. All five calls must come before the tab order and the pairs below,
    // which read those pointers.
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
    // The fifth value narrows the pair to damages not marked as completed, as the one for cargoes
    // below keeps to active ones. The responsible party and the location have no such condition.
    avaria = new ParCodigoNome(txtCodAvaria, cboAvarias,
                               {QStringLiteral("REPARO_DAMAGE"), QStringLiteral("DAMAG_CODE"), QStringLiteral("DAMAG_NOME"),
                                QStringLiteral("DAMAG_ID"), QStringLiteral("DAMAG_COMPLETED IS NULL")});
    carga = new ParCodigoNome(txtCodCarga, cboCarga,
                              {QStringLiteral("CARGAS"), QStringLiteral("CARG_CODE"), QStringLiteral("CARG_NOME"), QStringLiteral("CARG_ID"),
                               QStringLiteral("CARG_ATIVO = 'T'")});
    aoPerderFoco(txtCodServico, [this](QWidget*) { servicoPorCodigo(); });
    // Refills the list as it opens, but only in full-list mode. After a code look-up with several
    // results the flag is off, so opening the list keeps those results.
    connect(cboServico, &ComboNome::abrindoLista, this, [this] {
        if (listaCompleta_)
            listaCompleta();
    });
    // activated comes from a user's pick, not from setCurrentIndex(). Code that selects an entry
    // itself therefore has to call escolheServico() too.
    connect(cboServico, &QComboBox::activated, this, [this] { escolheServico(); });
}

// The cut comes before the apostrophes are removed: "A'BC" gives "A", not "AB". An empty box gives
// an empty prefix.
QString frmZIRArmadorCargasServ::prefixoLocal() const
{
    // The first two characters as typed (the look-ups take them without apostrophes).
    return semApostrofos(txtCodLocal->text().left(2));
}

// Each entry carries the service id as its main data, plus the code and the price-table item under
// roles of their own. Entries can share a service id, and the item is then what tells them apart.
void frmZIRArmadorCargasServ::adicionaItem(const dados::ItemDoServico& item, const QString& texto)
{
    cboServico->addItem(texto, item.servId);
    const int i = cboServico->count() - 1;
    cboServico->setItemData(i, item.codigo, kPapelCodigo);
    cboServico->setItemData(i, item.reparmId, kPapelItem);
}

void frmZIRArmadorCargasServ::servicoPorCodigo()
{
    // Only a box with nothing in it asks for the full list; a code of blanks or apostrophes is looked
    // up and is not found.
    if (txtCodServico->text().isEmpty()) {
        // Nothing is loaded yet: the flag makes the list fill when the user opens it.
        listaCompleta_ = true;
        return;
    }
    const QString codigo = normaliza(txtCodServico->text());
    if (!armador())
        return;
    QList<dados::ItemDoServico> itens;
    try {
        itens = dados::itensDoServicoNoLocal(banco(), armador()->idArmador(), codigo, prefixoLocal());
    } catch (const std::exception& e) {
        erro(descricaoDaFalha(e), QString());
        return;
    }
    // Cleared only after the query succeeded, so a failure leaves the list as it was, and before
    // the test for no result, so entries of an earlier code cannot be saved under this one.
    cboServico->clear();
    if (itens.isEmpty()) {
        aviso(QStringLiteral("Código não cadastrado na tabela do cliente !"));
        txtCodServico->clear();
        txtCodServico->setFocus(Qt::OtherFocusReason);
        return;
    }
    candidatos_.clear();
    for (const dados::ItemDoServico& it : itens) {
        adicionaItem(it, it.descricao.toUpper().trimmed());
        // Appended in step with the combo: items 71 and 85 become entries 0 and 1, and candidatos_
        // is {71, 85}.
        candidatos_.append(it.reparmId);
    }
    if (itens.size() == 1) {
        cboServico->setCurrentIndex(0);
        // Writes the code into the box and checks the location, but also sets candidatos_ from its
        // own search. The next line puts back the one item that the code found.
        escolheServico();
        candidatos_ = {itens.first().reparmId};
        return;
    }
    // Several items of that service at that location: the user picks one.
    cboServico->setCurrentIndex(-1);
    // Must be off before showPopup(), or opening the list would replace these results with the
    // full table.
    listaCompleta_ = false;
    cboServico->setFocus(Qt::OtherFocusReason);
    cboServico->showPopup();
}

void frmZIRArmadorCargasServ::listaCompleta()
{
    if (!armador())
        return;
    // Filtered by the combo's text, whatever entry it shows.
    const QString filtro = cboServico->currentText();
    try {
        const QList<dados::ItemDoServico> itens = dados::itensDaTabelaComDescricao(banco(), armador()->idArmador(), filtro);
        cboServico->clear();
        // Names as stored; a pick writes the item's own code into the box.
        for (const dados::ItemDoServico& it : itens)
            adicionaItem(it, it.descricao);
        // Qt selects the first entry added to an empty combo, so the selection is dropped again.
        // That also empties the edit text, which is why the filter is restored after this line and
        // not before.
        cboServico->setCurrentIndex(-1);
        cboServico->setEditText(filtro);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmZIRArmadorCargasServ::escolheServico()
{
    MostraCodigoCombo(cboServico, txtCodServico);
    const int posicao = cboServico->currentIndex();
    if (posicao < 0 || !armador())
        return;
    Ampulheta a;
    try {
        // The items of the entry's service that the location allows, whichever item the entry shows.
        const QList<qint64> achados =
            dados::itensDoServicoIdNoLocal(banco(), armador()->idArmador(), cboServico->currentData().toLongLong(), prefixoLocal());
        // The wait cursor is put back before any message opens, here and in the failure path.
        a.restaura();
        if (achados.isEmpty()) {
            cmdGravar->setEnabled(false);
            informacao(kVerificar, QStringLiteral("Atenção!"));
            return;
        }
        // Undoes the block left by an earlier choice for which the location had no item.
        cmdGravar->setEnabled(true);
        // One item: that one. Several: the entry's own item when the location allows it (an entry
        // of a code look-up always is one of them), else the first of them.
        const qint64 proprio = cboServico->currentData(kPapelItem).toLongLong();
        // With 40 and 52 allowed, an entry of item 52 keeps 52, while an entry of item 99 takes
        // 40.
        const qint64 item = achados.contains(proprio) ? proprio : achados.first();
        // Only the picked position gets an item: a pick at index 2 leaves {0, 0, item}. The zeros
        // make gravar() refuse an entry that was never confirmed here.
        candidatos_ = QList<qint64>(posicao + 1, 0);
        candidatos_[posicao] = item;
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
            // value() answers 0 for an index outside the list, -1 included, so no selection and an
            // unconfirmed entry are both refused by the same test.
            const qint64 item = candidatos_.value(cboServico->currentIndex(), 0);
            if (cboServico->currentIndex() < 0 || item == 0)
                return recusa(QStringLiteral("Por favor Selecione o Serviço !"), txtCodServico);
            // Without the owning form there is no id to save under, and the save ends with no
            // message.
            if (!armador())
                return false;
            // The item was checked against the location when it was chosen; a location changed
            // afterwards is saved with it as it is.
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
            // Logged as an inclusion each time, under the cargo's code, since this window has no
            // mode for changing a link.
            GravaLog(documento, QStringLiteral("Arm/Cargas/Servicos - Talvik"), QStringLiteral("Inclusao"), sessao().UsuarioLogin,
                     QStringLiteral("Armador"));
        })
        .traduz(db::TipoErro::Unicidade, QStringLiteral("Carga/Serviço já relacionados !"))
        .depois([&] {
            // The owner's list is reloaded before this window closes, so it already shows the new
            // link.
            if (armador())
                armador()->recarregaCargasServicos();
            fechaFormulario(this);
        })
        .executa();
}

}  // namespace qv::reg
