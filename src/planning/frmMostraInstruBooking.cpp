#include "planning/frmMostraInstruBooking.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "planning/PainelBooking.h"
#include "planning/dados/InstrucoesBooking.h"
#include "shell/Formularios.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace qv::plan {

namespace {

QPointer<frmMostraInstruBooking> g_popup;

}  // namespace

frmMostraInstruBooking::frmMostraInstruBooking(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmMostraInstruBooking"));
    // The pop-up has no key handling of its own: Esc does not close it and Enter does not walk it.
    semEscFecha(this);
    enterFica(this);
    setWindowTitle(QStringLiteral("Instrução - Booking"));
    setProperty("qvSemMaximizar", true);

    lblNBooking = new QLabel;
    lblNBooking->setObjectName(QStringLiteral("lblNBooking"));
    lblNBooking->setFrameShape(QFrame::Panel);
    lblNBooking->setFrameShadow(QFrame::Sunken);
    lblNBooking->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblNBooking->setMinimumWidth(120);
    painel_ = new PainelBooking(lblNBooking, false, this);
    painel_->texto()->setReadOnly(true);

    auto* botoes = new QGroupBox(this);
    botoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(botoes);
    poeBotaoSair(this, lb);

    auto* l = new QVBoxLayout(this);
    l->addWidget(painel_, 1);
    l->addWidget(botoes);
}

void frmMostraInstruBooking::mostraInstrucao(qint64 instBkgId)
{
    Ampulheta a;
    bookingId_ = 0;
    lblNBooking->clear();
    painel_->limpaCabecalho();
    painel_->texto()->clear();
    painel_->limpaListas();
    painel_->Mostra_Booking();
    const std::optional<dados::InstrucaoDoBooking> i = dados::instrucaoBookingPorId(banco(), instBkgId);
    if (!i)
        return;
    bookingId_ = i->bkgId;
    painel_->texto()->setPlainText(i->texto);
    const std::optional<dados::CabecalhoBooking> b = dados::bookingPorId(banco(), bookingId_);
    if (!b) {
        a.restaura();
        aviso(QStringLiteral("Booking não Cadastrado !"));
        return;
    }
    lblNBooking->setText(b->numero);
    painel_->mostraCabecalho(*b);
    painel_->mostraLiberados(dados::containersLiberados(banco(), bookingId_, std::nullopt));
    painel_->mostraReservados(dados::containersReservados(banco(), bookingId_, std::nullopt), QStringLiteral("d/M/yyyy"));
    painel_->Lista_Booking(dados::tiposDoBooking(banco(), bookingId_));
}

frmMostraInstruBooking* MostraInstrucaoBooking(qint64 instBkgId)
{
    frmMostraInstruBooking* f = g_popup;
    if (!f) {
        f = new frmMostraInstruBooking;
        g_popup = f;
    }
    try {
        f->mostraInstrucao(instBkgId);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    mostraAvulso(f);
    return f;
}

}  // namespace qv::plan
