/*
 * Loads a receipt pre-registration into the shared sound-unit form, decides whether it may be
 * surveyed here, and saves the survey. carrega() takes the finder's choice, snapshots the
 * pre-registration and unit rows, shows the unit, and lets concluiCarga set pre_ when it accepts
 * the load. gravar() works from pre_ and has both snapshots compared before it writes. novo()
 * drops all of that state and also runs after a save.
 */
#include "pregate/estimativa/frmEstimativasPreOk.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Gravacao.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "repair/VistoriaOkComum.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

using namespace vistoriaok;

frmEstimativasPreOk::frmEstimativasPreOk(QWidget* parent)
    : FormVistoriaOk(parent, QStringLiteral("frmEstimativasPreOk"), QStringLiteral("Pre-Cadastro Estimativa da Unidade Ok"),
                     dados::preCadastrosDaVistoriaOk)
{
    procura = procura_;
    procura_->defineOpcoes({.abre = OpcoesProcuraVisita::Lista::SoVarias, .copiaTexto = true, .copiaSoComTexto = true, .tiraApostrofos = true});
    horaComEntradaAoMinuto_ = false;
    int linha = bloco_->proximaLinha();
    poeStatus(linha++);
    poeArmador(linha++);
    poeVistoria(linha);

    // Every user may be the surveyor, whatever the profile.
    completa({QStringLiteral("USUARIOS"), QStringLiteral("USUA_LOGIN"), QStringLiteral("USUA_NOME"), QStringLiteral("USUA_ID")},
             definicaoCarga());
    // Leaving the box only warns about a bad date: nothing here empties it or holds the focus.
    aoPerderFoco(rozDTManuf, [this](QWidget*) {
        if (!fabricacaoValida())
            aviso(QStringLiteral("Data fabricação Invalida !"));
    });

    // A virtual called from the base constructor would not reach this class's override, so the
    // first clearing is done here, after the controls exist.
    novo();
}

void frmEstimativasPreOk::novo()
{
    // pre_ goes first because carregada() and entrada() answer from it: while the form is being
    // cleared they must already say that no unit is loaded.
    pre_.reset();
    retratoUnidade_.esquece();
    retratoPre_.esquece();
    limpaVistoria();
}

void frmEstimativasPreOk::carrega()
{
    // The previous unit is let go before anything can return or throw, so a load that stops
    // halfway leaves pre_ empty and gravar() refuses.
    pre_.reset();
    retratoUnidade_.esquece();
    retratoPre_.esquece();
    const qint64 precad = procura_->crunId();
    if (precad == 0)
        return;
    Ampulheta ampulheta;
    try {
        db::Connection& c = banco();
        // The snapshot comes before the read, so a change between the two differs from the
        // snapshot at save time.
        retratoPre_.tira(c, precad);
        std::optional<dados::PreCadastroVistoriaOk> p = dados::preCadastroVistoriaOk(c, precad);
        if (p) {
            // The unit's row is taken before the pre-registration is read again to be shown: a change
            // landing in between is seen as a change, never missed.
            retratoUnidade_.tira(c, p->cntrId);
            p = dados::preCadastroVistoriaOk(c, precad);
        }
        // Covers both reads: the row may have been absent at first, or deleted before the second
        // read.
        if (!p) {
            retratoUnidade_.esquece();
            retratoPre_.esquece();
            ampulheta.restaura();
            cboContainer->setEnabled(false);
            cmdGravar->setEnabled(false);
            aviso(dados::kPreNaoConsta);
            return;
        }
        // The unit is shown even when a test below refuses it; a refusal disables the save and
        // leaves pre_ empty.
        mostraUnidade(*p, p->status);

        // OK passes as well as WS because it is the survey status the save writes, so a unit
        // already surveyed as sound can be loaded again.
        if (p->status != QLatin1String("WS") && p->status != QLatin1String("OK")) {
            ampulheta.restaura();
            aviso(dados::kPreNaoAguardaVistoria);
            cmdGravar->setEnabled(false);
            return;
        }
        cmdGravar->setEnabled(true);
        // An accepted status is not enough: a single damage line refuses the unit.
        if (dados::qtdItensPreCadastro(c, precad) > 0) {
            ampulheta.restaura();
            aviso(dados::kPreNaoAguardaVistoria);
            cmdGravar->setEnabled(false);
            return;
        }
        // The callback captures p by reference, so it must run before carrega() returns.
        concluiCarga(
            c, p->completado,
            [&] {
                procura_->ativa(false);
                pre_ = p;
            },
            dados::preEstimativaMaisNova(c, precad), dados::kPrePossuiAvarias, p->numero, ampulheta);
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmEstimativasPreOk::gravar()
{
    // Declared outside the chain because the check step fills it and the write step reads it.
    dados::GravacaoPreOk g;
    Gravacao(this)
        .falhaSoDescricao(QStringLiteral("Quorvel"))
        .verifica([&] {
            // A number typed but no pre-registration picked from the list is no unit to survey.
            if (cboContainer->currentText().trimmed().isEmpty() || !pre_ || procura_->crunId() != pre_->precadId)
                return recusa(QStringLiteral("Por favor informe o numero do Container !"), nullptr, false);
            const std::optional<QDate> data = dataConferida(rozDtEst, dataVistoria(), parVistoriado, txtVistoriado, pre_->dataIn);
            if (!data)
                return false;
            if (!parCarga->temEscolha())
                return recusa(QStringLiteral("Por favor informe o Tipo de Carga !"), txtCodCarga, true);
            const std::optional<Conferidos> v = conferidos(*data);
            if (!v)
                return false;
            preenche(g, *v);
            g.precadId = pre_->precadId;
            g.armId = pre_->armId;
            return true;
        })
        .confereLinha(retratoPre_)
        .confereLinha(retratoUnidade_)
        .grava([&](db::Connection& c) { registraGravacao(g.referencia, dados::gravaPreEstimativaOk(c, g).inclusao); })
        .depois([this] { novo(); })
        .executa();
}

}  // namespace qv
