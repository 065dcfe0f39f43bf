/*
 * Checks a typed container number against the reservation's rules and then relates its visit to
 * that reservation. Leaving the number box runs verificaNumero, which looks up the open visit and
 * goes through the refusals in order; only a number that passes them puts its visit in dblCrunId.
 * relacionar works from that id, zero meaning nothing accepted. From there ab_.alteracao splits
 * the path: adding hands the shown texts to the reservation screen, altering writes through
 * Gravacao and then refreshes that screen's lists.
 */
#include "planning/frmBkgTpCntrOnHire.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/dados/Containers.h"
#include "planning/dados/Leasing.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv::plan {

namespace {

const QString kTitulo = QStringLiteral("Importante ! ");

}  // namespace

frmBkgTpCntrOnHire::frmBkgTpCntrOnHire(frmZIROnHire* reserva, AberturaUnidade abertura)
    : SubFormularioLeasing(reserva), ab_(std::move(abertura)), reserva_(reserva)
{
    setObjectName(QStringLiteral("frmBkgTpCntrOnHire"));
    setWindowTitle(QStringLiteral("Relaciona o Container na Reserva On-Hire / Venda"));

    auto* quadro = new QGroupBox(QStringLiteral("Container"), this);
    auto* g = new QGridLayout(quadro);
    // Any length is taken: the number rules only test 11 characters.
    txtCntr = novaCaixa(quadro, QStringLiteral("txtCntr"));
    poeCampo(g, 0, 0, QStringLiteral("Nº Container"), txtCntr);
    lblTipo = pecas::rotuloValor(quadro, QStringLiteral("lblTipo"), 200);
    poeCampo(g, 1, 0, QStringLiteral("Tipo"), lblTipo);
    lblTpCntr = pecas::rotuloValor(quadro, QStringLiteral("lblTpCntr"), 200);
    poeCampo(g, 2, 0, QStringLiteral("Descrição"), lblTpCntr);
    lblAno = pecas::rotuloValor(quadro, QStringLiteral("lblAno"), 200);
    poeCampo(g, 3, 0, QStringLiteral("Ano"), lblAno);

    montaJanela(quadro);
    setTabOrder(txtCntr, cmdGravar);
    setTabOrder(cmdGravar, cmdSair);

    // The handler is given the widget that takes the focus, so verificaNumero can tell leaving for
    // Sair from leaving for another field.
    aoPerderFoco(txtCntr, [this](QWidget* novo) { verificaNumero(novo); });
    // A visit is the one of the number it was accepted for: a changed number forgets it.
    connect(txtCntr, &QLineEdit::textEdited, this, [this] { dblCrunId = 0; });
    connect(cmdGravar, &QPushButton::clicked, this, &frmBkgTpCntrOnHire::relacionar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    carrega();
}

void frmBkgTpCntrOnHire::carrega()
{
    txtCntr->setFocus(Qt::OtherFocusReason);
    if (!ab_.alteracao)
        return;
    // Later setText calls do not undo this: QLineEdit emits textEdited for the user's typing only,
    // so the connection that zeroes the id stays quiet while the form fills itself.
    dblCrunId = ab_.crunId;
    try {
        Ampulheta a;
        QString numero;
        const std::optional<dados::VisitaParaOnHire> v = dados::anexoOnHire(banco(), ab_.onhireIdDaLinha, ab_.crunId, &numero);
        // With no visit found, type and description show "-" and the number box stays empty.
        if (!v) {
            lblTipo->setText(QStringLiteral("-"));
            lblTpCntr->setText(QStringLiteral("-"));
            return;
        }
        lblTipo->setText(v->tipoCodigo);
        lblTpCntr->setText(v->tipoDescricao);
        txtCntr->setText(numero);
        if (v->anoFabricacao)
            lblAno->setText(QString::number(*v->anoFabricacao));
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Clears what is shown and leaves dblCrunId alone; verificaNumero has already zeroed it when it
// calls this.
void frmBkgTpCntrOnHire::Limpar()
{
    txtCntr->clear();
    lblTipo->clear();
    lblTpCntr->clear();
    lblAno->clear();
}

// Every refusal returns before dblCrunId is set at the end, so the order of the tests decides
// which message the user sees, never whether a refused visit is kept.
void frmBkgTpCntrOnHire::verificaNumero(QWidget* novo)
{
    // An earlier refusal may have switched Gravar off, so each check starts with it on again.
    cmdGravar->setEnabled(true);
    dblCrunId = 0;
    // Leaving for Sair is not checked, so a wrong number does not hold the user in the form.
    if (novo == cmdSair || txtCntr->text().trimmed().isEmpty())
        return;
    const QString n = NormalizaCntr(txtCntr->text());
    txtCntr->setText(n);
    const auto volta = [this](const QString& m) {
        aviso(m, kTitulo);
        txtCntr->setFocus(Qt::OtherFocusReason);
    };
    // The prefix is tested at any length, while the full test needs 11 characters: a 10-character
    // number with a valid prefix goes straight to the look-up.
    if (!ValidaPrefixoCntr(n.left(4)))
        return volta(QStringLiteral("Número errado !"));
    if (n.size() == 11)
        if (const QString falha = FalhaNumeroCntr(n, TesteCntr::Completo); !falha.isEmpty())
            return volta(falha);
    const RegrasDaReserva& r = ab_.regras;
    try {
        db::Connection& c = banco();
        Ampulheta a;
        const std::optional<dados::VisitaParaOnHire> v = dados::visitaAbertaParaOnHire(c, n);
        a.restaura();
        // Unlike the refusals made through volta, this one does not pull the focus back to the
        // box.
        if (!v) {
            aviso(QStringLiteral("Conteiner não Cadastrado !"), kTitulo);
            txtCntr->clear();
            lblTipo->clear();
            lblTpCntr->clear();
            cmdGravar->setEnabled(false);
            return;
        }
        lblTipo->setText(v->tipoCodigo);
        lblTpCntr->setText(v->tipoDescricao);
        lblAno->setText(v->anoFabricacao ? QString::number(*v->anoFabricacao) : QString());
        // Must stay ahead of the recusaDoAno call, which dereferences the year: under segrega a
        // visit without one ends here.
        if (r.segrega && !v->anoFabricacao) {
            aviso(QStringLiteral("Container sem ano de fabricação !"), kTitulo);
            return Limpar();
        }
        // A different grade only warns and the checks go on; when either side has no grade nothing
        // is compared.
        if (!v->gradeCodigo.isEmpty() && !r.gradeCodigo.isEmpty() && v->gradeCodigo != r.gradeCodigo)
            aviso(QStringLiteral("Grade do container e diferente do contrato !"), kTitulo);
        if (r.segrega)
            if (const QString recusa = dados::recusaDoAno(*v->anoFabricacao, r.ano, r.situacao); !recusa.isEmpty()) {
                aviso(recusa, kTitulo);
                return Limpar();
            }
        // Two kinds of duplicate are refused when adding: numbers the units grid listed when the
        // dialog opened, and visits that a reservation already holds. Altering skips both and
        // relies on the uniqueness error handled in relacionar.
        if (!ab_.alteracao) {
            if (ab_.numerosListados.contains(n)) {
                cmdGravar->setEnabled(false);
                return volta(QStringLiteral("Container já Relacionado !"));
            }
            if (const auto outra = dados::reservaOnHireDaVisita(c, v->crunId)) {
                cmdGravar->setEnabled(false);
                Limpar();
                return volta(dados::recusaVisitaRelacionada(outra->numero));
            }
        }
        // Tested before the comparison with armId, so a reservation without a leasing asks for one
        // instead of reporting a mismatch with an empty name.
        if (r.leasId == 0) {
            cmdGravar->setEnabled(false);
            lblTipo->clear();
            lblTpCntr->clear();
            return volta(QStringLiteral("Por favor selecione a Leasing !"));
        }
        if (v->armId != r.leasId) {
            lblTipo->clear();
            lblTpCntr->clear();
            cmdGravar->setEnabled(false);
            return volta(QStringLiteral("Container não Pertence a Leasing ( ") + r.leasNome + QStringLiteral(" ) !"));
        }
        // The status name is looked up for the message only; an unknown code shows as "-".
        if (v->status != QLatin1String("OK") && v->status != QLatin1String("VD")) {
            const QString nome = dados::nomeDoStatus(c, v->status.trimmed().toUpper()).value_or(QStringLiteral("-"));
            lblTipo->clear();
            lblTpCntr->clear();
            cmdGravar->setEnabled(false);
            return volta(QStringLiteral("Container no Status ( ") + nome + QStringLiteral(" )!"));
        }
        dblCrunId = v->crunId;
        cmdGravar->setEnabled(true);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmBkgTpCntrOnHire::relacionar()
{
    // Zero covers an empty box, a refused number and a failed look-up alike.
    if (dblCrunId == 0) {
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString documento = txtCntr->text();
    const QString usuario = sessao().UsuarioLogin;
    if (!ab_.alteracao) {
        // The unit joins the list; the reservation's Gravar attaches it with the others.
        if (reserva_)
            reserva_->adicionaUnidade(dblCrunId, txtCntr->text(), lblTipo->text(), lblTpCntr->text());
        // A failed log entry is shown but does not take the unit back from the list; the form
        // closes either way.
        try {
            GravaLog(documento, QStringLiteral("Container - Talvik"), QStringLiteral("Inclusao"), usuario, QStringLiteral("On Hire"));
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
        fechaFormulario(this);
        return;
    }
    // Copies, because verificaNumero zeroes dblCrunId whenever it runs, and the steps below must
    // keep the id that was accepted.
    const qint64 onhire = ab_.onhireIdDaLinha;
    const qint64 crun = dblCrunId;
    Gravacao(this)
        .grava([&](db::Connection& c) { dados::anexaVisitaOnHire(c, onhire, crun, documento, usuario); })
        .traduz([&](const db::DbError& e) -> std::optional<QString> {
            // A uniqueness error can mean another reservation holds the visit; the user is then
            // told its number. Other errors, or no such reservation found, return nullopt and are
            // left untranslated.
            if (e.tipo() != db::TipoErro::Unicidade)
                return std::nullopt;
            const auto outra = dados::reservaOnHireDaVisita(banco(), crun);
            return outra ? std::optional<QString>(dados::recusaVisitaRelacionada(outra->numero)) : std::nullopt;
        })
        .depois([&] {
            // reserva_ is a QPointer and turns null if the reservation screen was destroyed; the
            // attachment is stored by then and only the refresh is skipped.
            if (reserva_) {
                reserva_->Mostra_Tipos();
                reserva_->Lista_Cntr();
            }
            fechaFormulario(this);
        })
        .executa();
}

}  // namespace qv::plan
