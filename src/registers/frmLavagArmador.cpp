/*
 * Edits and deletes the washing rules of a shipping line, working for the frmZIRArmador window
 * that opened it. Leaving the service code box normalises the code, looks it up in the line's
 * price table, fills the name and checks for a repeated rule, switching Gravar on or off along the
 * way. Picking a service by name only writes its code. Saving checks the whole form again,
 * collects the values in one structure, writes it, reloads the line's list and closes the window.
 * Deletion is a free function that acts on the current row of that list.
 */
#include "registers/frmLavagArmador.h"

#include "registers/dados/VinculosArmador.h"
#include "registers/frmArmador.h"
#include "common/Banco.h"
#include "common/Ampulheta.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv::reg {

frmLavagArmador::frmLavagArmador(frmZIRArmador* armador)
    : EditorArmador(armador, QStringLiteral("frmLavagArmador"), QStringLiteral("Cadastro da Lavação"))
{
    auto* quadro = new QGroupBox(this);
    auto* g = new QGridLayout(quadro);
    lblArmador = new QLabel(quadro);
    lblArmador->setObjectName(QStringLiteral("lblArmador"));
    poeCampo(g, 0, 0, QStringLiteral("Armador "), lblArmador, 2);
    cboTam = new QComboBox(quadro);
    cboTam->setObjectName(QStringLiteral("cboTam"));
    cboTam->addItems({QStringLiteral("20"), QStringLiteral("40")});
    // Starts with nothing chosen, since Qt would otherwise select "20" as the first item; the
    // checks for a negative index rely on this.
    cboTam->setCurrentIndex(-1);
    poeCampo(g, 1, 0, QStringLiteral("Tamanho"), cboTam);
    cboTipo = new QComboBox(quadro);
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    // The order is part of the logic: index 0 is saved as "Q" and the other as "S". Swapping or
    // adding items changes what is stored.
    cboTipo->addItems({QStringLiteral("QUIMICA"), QStringLiteral("SIMPLES")});
    cboTipo->setCurrentIndex(-1);
    poeCampo(g, 2, 0, QStringLiteral("Tipo de Lavagem"), cboTipo);
    // Builds one row made of a code box and a name box. The last two parameters are references to
    // the member pointers, so the call itself assigns the members; passing them by value would
    // leave the members unset.
    const auto par = [&](int linha, const QString& rotulo, const QString& caixa, const QString& combo, QLineEdit*& c, ComboNome*& cb) {
        c = novaCaixa(quadro, caixa, 10);
        poeCampo(g, linha, 0, rotulo, c);
        cb = new ComboNome(quadro);
        cb->setObjectName(combo);
        // Gives the unlabelled combo a name for screen readers, such as "Nome Avaria" on the
        // damage row.
        cb->setAccessibleName(QStringLiteral("Nome ") + rotulo);
        cb->setMinimumWidth(240);
        g->addWidget(cb, linha, 2);
    };
    par(3, QStringLiteral("Codigo"), QStringLiteral("txtCodServ"), QStringLiteral("cboServ"), txtCodServ, cboServ);
    par(4, QStringLiteral("Avaria"), QStringLiteral("txtCodAvaria"), QStringLiteral("cboAvarias"), txtCodAvaria, cboAvarias);
    par(5, QStringLiteral("Local Avaria"), QStringLiteral("txtCodLocal"), QStringLiteral("cboLocal"), txtCodLocal, cboLocal);
    montaJanela(quadro);
    QWidget* ordem[] = {cboTam, cboTipo, txtCodServ, cboServ, txtCodAvaria, cboAvarias, txtCodLocal, cboLocal, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
    if (armador)
        lblArmador->setText(armador->nomeArmador());

    // Damages (closed ones too) and locations: the common pairs.
    avaria = new ParCodigoNome(txtCodAvaria, cboAvarias,
                               {QStringLiteral("REPARO_DAMAGE"), QStringLiteral("DAMAG_CODE"), QStringLiteral("DAMAG_NOME"), QStringLiteral("DAMAG_ID")});
    // The braces give the table, then its code, name and id columns, in that order. The id is what
    // gravar stores.
    local = new ParCodigoNome(txtCodLocal, cboLocal,
                              {QStringLiteral("REPARO_LOCAL"), QStringLiteral("LOCAL_CODE"), QStringLiteral("LOCAL_NOME"), QStringLiteral("LOCAL_ID")});
    // The service: only those the line's price table holds.
    connect(cboServ, &ComboNome::abrindoLista, this, [this] {
        // Caught here because Qt does not support exceptions leaving a slot.
        try {
            CarregaCombo(cboServ, banco(), QStringLiteral("V_Reparos_Armador"), QStringLiteral("SERV_NOME"), QStringLiteral("SERV_NOME"),
                         QStringLiteral("SERV_ID"), QStringLiteral("SERV_CODE"), QStringLiteral("ARM_ID = ?"), QStringLiteral("SERV_NOME"),
                         {this->armador() ? this->armador()->idArmador() : 0});
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    });
    // activated is sent for a choice by the user, not for changes made by code, so filling the
    // combo from a typed code does not come back through this slot.
    connect(cboServ, &QComboBox::activated, this, [this] { servicoDaLista(); });
    aoPerderFoco(txtCodServ, [this](QWidget*) { servicoPorCodigo(); });
}

// Expects a size and a kind to be chosen already: with no kind, the index -1 would be searched as
// "S". servicoPorCodigo makes sure of both before it calls.
void frmLavagArmador::confereRepetida(qint64 servId)
{
    if (!armador())
        return;
    if (dados::existeLavacao(banco(), armador()->idArmador(), servId, cboTam->currentText().toInt(), cboTipo->currentIndex() == 0 ? QStringLiteral("Q") : QStringLiteral("S"))) {
        aviso(QStringLiteral("Serviço já Cadastrado !"));
        cmdGravar->setEnabled(false);
    }
}

// Turns a typed code into a chosen service. Each early return leaves the form at a different
// stage: without a size or kind the code box is not even rewritten, and with an empty code the
// state of Gravar stays as it was.
void frmLavagArmador::servicoPorCodigo()
{
    if (cboTam->currentIndex() < 0) {
        aviso(QStringLiteral("Por favor selecione o tamanho !"));
        return;
    }
    if (cboTipo->currentIndex() < 0) {
        aviso(QStringLiteral("Por favor selecione de Lavagem  !"));
        return;
    }
    // Capitals, then the apostrophes out, then the blanks at the ends: a blank the apostrophes
    // leave at an end goes too.
    const QString codigo = aparaEspacos(semApostrofos(txtCodServ->text().toUpper()));
    // For example " ab'1 '" becomes " AB'1 '", then " AB1 ", and is written back as "AB1".
    txtCodServ->setText(codigo);
    if (codigo.isEmpty() || !armador())
        return;
    Ampulheta a;
    try {
        const auto s = dados::servicoDaTabelaPorCodigo(banco(), armador()->idArmador(), codigo);
        if (!s) {
            // Restored before each message in this method, so the wait state does not last while
            // the user reads it.
            a.restaura();
            aviso(QStringLiteral("Serviço não relacionado !"));
            cmdGravar->setEnabled(false);
            return;
        }
        // Undoes a refusal left by an earlier code. It has to come before confereRepetida, which
        // may disable the button again.
        cmdGravar->setEnabled(true);
        // Searches SERVICOS by the id just found in the price table, not by the typed text, so the
        // boxes show that same service.
        BuscaCodigoCombo(banco(), txtCodServ, cboServ, QStringLiteral("SERVICOS"), QStringLiteral("SERV_CODE"), QStringLiteral("SERV_NOME"),
                         QStringLiteral("SERV_CODE"), QStringLiteral("SERV_ID = ?"), QStringLiteral("SERV_ID"), {s->servId});
        a.restaura();
        confereRepetida(s->servId);
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

void frmLavagArmador::servicoDaLista()
{
    // A pick from the list only writes its code: the repeated-rule check and the state of Gravar
    // belong to the code box.
    MostraCodigoCombo(cboServ, txtCodServ);
}

// The steps share l by reference: verifica fills it and grava writes it. Since l is a local
// variable, the chain has to finish inside this call.
void frmLavagArmador::gravar()
{
    dados::Lavacao l;
    Gravacao(this)
        .verifica([&] {
            // Shows the reason and yields false, so each failed check ends the verification in a
            // single return.
            const auto recusa = [](const QString& texto) {
                aviso(texto);
                return false;
            };
            if (cboTam->currentIndex() < 0)
                return recusa(QStringLiteral("Por favor selecione o tamanho !"));
            if (cboTipo->currentIndex() < 0)
                return recusa(QStringLiteral("Por favor selecione de Lavagem  !"));
            if (cboServ->currentIndex() < 0)
                return recusa(QStringLiteral("Por favor selecione de Serviço  !"));
            if (!avaria->temEscolha())
                return recusa(QStringLiteral("Por favor selecione a Avaria  !"));
            if (!local->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Local  !"));
            // Without the line's window there is nothing to attach the rule to, and the save stops
            // without a message.
            if (!armador())
                return false;
            // The item of the service chosen, however it was chosen.
            const auto s = dados::servicoDaTabelaPorId(banco(), armador()->idArmador(), cboServ->currentData().toLongLong());
            if (!s)
                return recusa(QStringLiteral("Serviço não relacionado !"));
            // Filled after all the checks have passed, so a refused save leaves l untouched. "40"
            // with "SIMPLES" gives tamanho 40 and tipo "S".
            l.armId = armador()->idArmador();
            l.servId = s->servId;
            l.reparmId = s->reparmId;
            l.tamanho = cboTam->currentText().toInt();
            l.tipo = cboTipo->currentIndex() == 0 ? QStringLiteral("Q") : QStringLiteral("S");
            l.damagId = avaria->id().toLongLong();
            l.localId = local->id().toLongLong();
            return true;
        })
        .grava([&](db::Connection& c) { dados::gravaLavacao(c, l); })
        .depois([&] {
            // Asked again rather than assumed, as the accessor can return null; the window closes
            // either way.
            if (armador())
                armador()->recarregaLavacoes();
            fechaFormulario(this);
        })
        .executa();
}

// Needs a valid armador, which is used at once without a null test.
void excluiLavacaoDaLista(frmZIRArmador* armador)
{
    GradeLista* lista = armador->gradeLavacoes();
    // Does nothing, and says nothing, when the list is not loaded or has no current row.
    if (!lista->carregada() || lista->linhaAtual() < 0)
        return;
    // Column 0 holds the rule's id and column 1 the code shown to the user. Both are read before
    // the question opens, so the row deleted is the one named in it.
    const qint64 id = lista->valor(0).toLongLong();
    const QString codigo = lista->texto(1).trimmed();
    // For code LV01 the user is asked " Confirma a exclusão do Codigo ( LV01 ) ? "; a refusal
    // makes verifica false and nothing is deleted.
    Gravacao(armador)
        .verifica([&] { return pergunta(QStringLiteral(" Confirma a exclusão do Codigo ( ") + codigo + QStringLiteral(" ) ? ")); })
        .grava([&](db::Connection& c) { dados::excluiLavacao(c, id); })
        .depois([&] { armador->recarregaLavacoes(); })
        .executa();
}

}  // namespace qv::reg
