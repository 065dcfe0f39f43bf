/*
 * Puts one unit on the schedule, or alters one already there, by resolving what the clerk types
 * into ids and saving those ids. carrega() fills the form once from the schedule; after that,
 * leaving the booking box or the unit box runs its check, which looks the text up and keeps the
 * ids found. gravar() does not look them up again: it writes what the last checks left in bkgId_,
 * crunId_, armId_ and depotId_. The two checks meet in tipoId_ and pulaSaldo_, through which an
 * accepted unit makes a later booking check test the balance for its type.
 */
#include "planning/frmZIRScheduleExpCntr.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/regras/Consultas.h"
#include "containers/regras/Instrucoes.h"
#include "planning/dados/Schedules.h"
#include "planning/frmMostraInstru.h"
#include "planning/frmZIRScheduleExp.h"
#include "registers/FrmNavegacao.h"
#include "shell/Sessao.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv::plan {

namespace {

// Positions of the cells read through celulaUnidade() from the schedule's unit row. They must
// follow the column order of that grid; the gaps are columns this form does not read.
enum ColunaCntr { ColId = 0, ColCrun = 1, ColCntr = 4, ColTara = 7, ColPorto = 8, ColLacre = 10 };

// Apostrophes go after the first trim, which can expose blanks they enclosed, hence the second
// trim: "' ab12 '" becomes "' AB12 '", then " AB12 ", then "AB12".
QString limpo(const QString& t)
{
    QString r = aparaEspacos(t).toUpper();
    r.remove(QLatin1Char('\''));
    return aparaEspacos(r);
}

}  // namespace

// The order matters: carrega() comes last because it writes to the boxes, parPorto and both
// Preenchimento objects, which are null pointers until the lines before it have run.
frmZIRScheduleExpCntr::frmZIRScheduleExpCntr(QWidget* abridor, frmZIRScheduleExp* schedule)
    : FormUnidadeSchedule(abridor, schedule, QStringLiteral("frmZIRScheduleExpCntr"), QStringLiteral("Cadastro de Container para Embarque de Vazios")),
      schedule_(schedule)
{
    QGridLayout* g = nullptr;
    QGroupBox* quadro = novoQuadro(g);
    txtNBooking = poeCaixaNaCadeia(g, 0, 0, QStringLiteral("Nº Booking/OS"), QStringLiteral("txtNBooking"), 20);
    lblArmador = poePainelNaCadeia(g, 0, 2, QStringLiteral("Armador"), QStringLiteral("lblArmador"), 160);
    txtLacreTerm = poeCaixaNaCadeia(g, 1, 0, QStringLiteral("Lacre Terminal"), QStringLiteral("txtLacreTerm"), 30);
    poeParNaCadeia(g, 2, QStringLiteral("Porto Descarga"), txtPortoDesc, QStringLiteral("txtPortoDesc"), 10, cboPortoDesc,
                   QStringLiteral("cboPortoDesc"), QStringLiteral("Nome do Porto"));
    txtCntr = poeCaixaNaCadeia(g, 3, 0, QStringLiteral("Container Nº"), QStringLiteral("txtCntr"), 15);
    alvoF4(txtCntr);
    lblTara = poePainelNaCadeia(g, 3, 2, QStringLiteral("Tara"), QStringLiteral("lblTara"), 160);
    lblTpCntr = poePainelNaCadeia(g, 4, 0, QStringLiteral("Tipo"), QStringLiteral("lblTpCntr"), 160);
    // Nothing is loaded while the list's text is blank.
    parPorto = parDoPorto(txtPortoDesc, cboPortoDesc, false);

    montaUnidade(quadro);
    preenchimento_ = new Preenchimento(this);
    // Apart from the booking check's: a booking checked in alter mode replaces the row's port only by
    // its own, and one that finds nothing leaves the row's port as the row had it.
    carga_ = new Preenchimento(this);
    aoPerderFoco(txtNBooking, [this](QWidget*) { confereBooking(); });
    aoPerderFoco(txtCntr, [this](QWidget*) { confereCntr(); });
    carrega();
}

// The base decides whether the schedule can still be used; schedule_ only gives the same record
// its full type. The result may be null, so callers test it before reading from it.
frmZIRScheduleExp* frmZIRScheduleExpCntr::schedule() const
{
    // The record's own values (booking, ship id) besides what every schedule offers.
    return FormUnidadeSchedule::schedule() ? schedule_ : nullptr;
}

// A new unit takes only the booking number from the schedule. An alteration takes ids and texts
// from the selected row, then type, line and depot from the open visit, then the booking from the
// reservation. A failure on the way is shown and leaves in place what was loaded before it.
void frmZIRScheduleExpCntr::carrega()
{
    frmZIRScheduleExp* const sc = schedule();
    if (!sc)
        return;
    alteracao_ = sc->alterandoUnidade();
    try {
        if (!alteracao_) {
            const QString numero = aparaEspacos(sc->numeroBooking());
            if (!numero.isEmpty()) {
                // Text set by code moves no focus, so the check is called directly. tipoId_ is
                // still 0 here, which keeps it from testing a balance.
                txtNBooking->setText(numero);
                confereBooking();
            }
            return;
        }
        scntrId_ = sc->celulaUnidade(ColId).toString().toLongLong();
        // The snapshot names the four columns this form can change and is taken before the row's
        // values are shown; gravar() hands it to confereLinha(). For a new unit it stays as
        // default constructed.
        retrato_ = dados::RetratoLinha(QStringLiteral("SCHE_CNTR_EXP"), QStringLiteral("SCNT_EXP_ID"),
                                       {QStringLiteral("BKG_ID"), QStringLiteral("ARM_ID"), QStringLiteral("PORT_ID"),
                                        QStringLiteral("SCHE_EXP_LACRE_PORTA")});
        retrato_.tira(banco(), scntrId_);
        // The visit id is the row's own. The search by number further down supplies type, line and
        // depot but does not replace this id, so the reservation is looked up for the visit the
        // row names.
        crunId_ = sc->celulaUnidade(ColCrun).toString().toLongLong();
        const QString numero = limpo(sc->celulaUnidade(ColCntr).toString());
        txtCntr->setText(numero);
        // A row without a number: nothing to alter, the form closes at once.
        if (numero.isEmpty()) {
            // Queued because the constructor is still running: the close waits until control is
            // back in the event loop and the form is fully built.
            QMetaObject::invokeMethod(this, [this] { fechaFormulario(this); }, Qt::QueuedConnection);
            return;
        }
        // The row names one visit: its number stays, so that the row, its reservation and its
        // instruction keep naming the same unit.
        txtCntr->setReadOnly(true);
        // The unit check's number rules, clipboard and open visit; a visit no longer open leaves
        // nothing to save, without a word. A number the rules refuse ends the check there (the rest
        // of the row still loads).
        if (const QString falha = falhaDoNumero(numero); !falha.isEmpty()) {
            aviso(falha);
            txtCntr->setFocus(Qt::OtherFocusReason);
        } else {
            CopiaClipboard(txtCntr);
            if (const std::optional<dados::VisitaParaEmbarque> v = dados::visitaParaEmbarque(banco(), numero)) {
                lblTpCntr->setText(v->tipoCode + QStringLiteral(" - ") + v->tipoNome);
                lblArmador->setText(v->armCode + QStringLiteral(" - ") + v->armNome);
                tipoId_ = v->tipoId;
                armId_ = v->armId;
                depotId_ = v->depotId;
                cmdGravar->setEnabled(true);
            } else {
                // depotId_ and tipoId_ stay 0 in this case, so gravar() would also refuse, and a
                // later booking check does not reach the line that enables the button again.
                cmdGravar->setEnabled(false);
            }
        }
        lblTara->setText(sc->celulaUnidade(ColTara).toString());
        using Modo = Preenchimento::Modo;
        const QString porto = aparaEspacos(sc->celulaUnidade(ColPorto).toString());
        if (!porto.isEmpty())
            carga_->preenche(parPorto, porto, Modo::Correcao);
        // A seal wider than the box comes back whole.
        carga_->preenche(txtLacreTerm, aparaEspacos(sc->celulaUnidade(ColLacre).toString()), Modo::Correcao);
        // The booking id is set directly, without confereBooking(), so opening a row raises no
        // message about a different ship or voyage. Without a reservation the box stays empty and
        // bkgId_ stays 0.
        if (const std::optional<dados::ReservaDaUnidade> r = dados::reservaDaUnidade(banco(), crunId_)) {
            carga_->preenche(txtNBooking, r->numero, Modo::Correcao);
            bkgId_ = r->bkgId;
        }
        // Once set here the flag holds for the whole alteration: only confereCntr() clears it, and
        // that returns at once while the unit box is read-only. Changing the booking of a listed
        // unit therefore tests no balance.
        pulaSaldo_ = true;
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Turns the typed number into bkgId_ and brings the booking's port along. An unknown number
// empties the box and the id; a different ship or voyage, or a refused balance, leaves the booking
// held.
void frmZIRScheduleExpCntr::confereBooking()
{
    // gravar() does not require a booking, so an empty box is accepted without a query and only
    // drops the id.
    if (aparaEspacos(txtNBooking->text()).isEmpty()) {
        bkgId_ = 0;
        return;
    }
    Ampulheta a;
    const QString numero = limpo(txtNBooking->text());
    txtNBooking->setText(numero);
    try {
        const std::optional<dados::BookingDaUnidade> b = dados::bookingDaUnidadeEmbarque(banco(), numero);
        // Nothing of the booking checked before stays in a box the clerk did not type.
        preenchimento_->novaConsulta();
        if (!b) {
            txtNBooking->clear();
            bkgId_ = 0;
            a.restaura();
            aviso(dados::kBookingNaoCadastrado);
            return;
        }
        bkgId_ = b->bkgId;
        // A booking without a port code leaves the port box as it is (the row's port in alter mode);
        // one with a code takes the row's place.
        const bool comPorto = !aparaEspacos(b->portCode).isEmpty();
        // The loaded row gives up the port box before the booking check fills it, so that the box
        // does not count as filled by both.
        if (comPorto)
            carga_->esquece(parPorto->caixa());
        preenchimento_->preenche(parPorto, comPorto ? QVariant(b->portCode) : QVariant(), Preenchimento::Modo::NovaLinha);
        // A booking of another ship or voyage is only told: it stays chosen.
        if (frmZIRScheduleExp* const sc = schedule()) {
            // At most one message is shown: a different ship returns before the voyage is
            // compared, and either difference returns before the balance is read.
            if (b->navId != sc->navioId()) {
                a.restaura();
                aviso(QStringLiteral("Navio do Schedule e diferente do Cadastro do Booking !"));
                return;
            }
            if (b->viagem != sc->viagem()) {
                a.restaura();
                aviso(QStringLiteral("Viagem do Schedule e diferente do Cadastro do Booking !"));
                return;
            }
        }
        // Needs a unit accepted by confereCntr(). No value means the booking does not have the
        // type, 0 means nothing is left of it; a balance of 3 gives an empty refusal and enables
        // the save.
        if (tipoId_ > 0 && !pulaSaldo_) {
            const std::optional<double> saldo = dados::saldoDoTipo(banco(), bkgId_, tipoId_);
            const QString recusa = !saldo ? dados::kTipoNaoConfere : *saldo == 0 ? dados::kSaldoZerado : QString();
            if (!recusa.isEmpty()) {
                a.restaura();
                aviso(recusa);
                txtNBooking->setFocus(Qt::OtherFocusReason);
                cmdGravar->setEnabled(false);
                return;
            }
            // Lifts the refusal of a booking tried before. A unit without an open visit has left
            // tipoId_ at 0, so its disabled button is not enabled from here.
            cmdGravar->setEnabled(true);
        }
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

// Forgets the unit but keeps booking, port and seal. With crunId_ at 0 gravar() refuses until
// another unit is accepted, and with pulaSaldo_ set the booking check tests no balance meanwhile.
void frmZIRScheduleExpCntr::limpaCntr()
{
    txtCntr->clear();
    lblTpCntr->clear();
    lblTara->clear();
    lblArmador->clear();
    crunId_ = 0;
    tipoId_ = 0;
    pulaSaldo_ = true;
}

// The number passes the text rules first, then the search for an open visit, then the refusals for
// this schedule and booking; the pending instruction is looked up last.
void frmZIRScheduleExpCntr::confereCntr()
{
    if (txtCntr->isReadOnly())
        return;
    const QString numero = limpo(txtCntr->text());
    txtCntr->setText(numero);
    if (numero.isEmpty()) {
        // Dropping the type stops the balance test; the save needs nothing more, since gravar()
        // refuses an empty box by itself.
        tipoId_ = 0;
        return;
    }
    const QString falha = falhaDoNumero(numero);
    if (!falha.isEmpty()) {
        aviso(falha);
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    Ampulheta a;
    CopiaClipboard(txtCntr);
    try {
        const std::optional<dados::VisitaParaEmbarque> v = dados::visitaParaEmbarque(banco(), numero);
        if (!v) {
            // Both ids are dropped so that neither the balance test nor the save can use the unit
            // checked before. The instruction lookup below still runs for this number.
            tipoId_ = 0;
            crunId_ = 0;
            cmdGravar->setEnabled(false);
        } else {
            // Enabled before the refusals are known. A unit already listed elsewhere disables it
            // again; after other refusals the button stays enabled and gravar() stops on crunId_
            // being 0.
            cmdGravar->setEnabled(true);
            lblTpCntr->setText(v->tipoCode + QStringLiteral(" - ") + v->tipoNome);
            lblArmador->setText(v->armCode + QStringLiteral(" - ") + v->armNome);
            // An unknown tare shows as blank, not as 0.
            lblTara->setText(v->tara.isNull() ? QString() : QString::number(v->tara.toDouble()));
            crunId_ = v->crunId;
            tipoId_ = v->tipoId;
            armId_ = v->armId;
            depotId_ = v->depotId;
            frmZIRScheduleExp* const sc = schedule();
            const QString recusa = dados::recusaCntrEmbarque(banco(), *v, sc ? sc->armadorId().toLongLong() : 0,
                                                             sc ? sc->armadorNome() : QString(), bkgId_);
            if (!recusa.isEmpty()) {
                a.restaura();
                aviso(recusa);
                // Recognised by the start of its text, as in gravar(): rewording that message
                // where it is built means changing both comparisons.
                if (recusa.startsWith(QStringLiteral("Container já relacionado")))
                    cmdGravar->setEnabled(false);
                limpaCntr();
                // After the type refusal the focus moves on; the other refusals bring it back.
                if (recusa != dados::kTipoNaoConfere)
                    txtCntr->setFocus(Qt::OtherFocusReason);
                return;
            }
            // From now on a change of booking is tested against the balance for this unit's type.
            pulaSaldo_ = false;
        }
        if (const std::optional<qint64> inst = InstrucaoPendenteCntr(banco(), numero)) {
            a.restaura();
            MostraInstrucao(*inst);
        }
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

// The steps share u by reference: verifica fills it, and the write, the error translation and the
// closing step read it. They may therefore run only while this method is active.
void frmZIRScheduleExpCntr::gravar()
{
    dados::CntrEmbarque u;
    Gravacao(this)
        .confereLinha(retrato_)
        .verifica([&] {
            frmZIRScheduleExp* const sc = schedule();
            if (!sc)
                return false;
            // Tested before the unit, so a form where no unit was checked yet gets this message
            // first.
            if (depotId_ == 0) {
                aviso(QStringLiteral("Depósito não informado !"));
                return false;
            }
            if (aparaEspacos(txtCntr->text()).isEmpty() || crunId_ == 0) {
                aviso(dados::kInformeContainer);
                txtCntr->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (!parPorto->temEscolha()) {
                aviso(QStringLiteral("Por favor selecione o Porto de Descarga !"));
                txtPortoDesc->setFocus(Qt::OtherFocusReason);
                return false;
            }
            // 0 for a new unit, the row's id for an alteration; the write's answer then replaces
            // scntrId_.
            u.scntrId = scntrId_;
            u.scheId = sc->scheduleId();
            u.crunId = crunId_;
            u.numero = limpo(txtCntr->text());
            u.bkgId = bkgId_;
            u.armId = armId_;
            u.portId = parPorto->id().toLongLong();
            u.lacre = txtLacreTerm->text();
            u.depotId = depotId_;
            u.armadorSchedule = sc->armadorNome();
            // The time in the blocking text is this workstation's clock, not the server's.
            u.bloqueio = dados::textoBloqueio(
                {sc->navioNome(), sc->viagem(), cboPortoDesc->currentText(), sessao().UsuarioLogin, QDateTime::currentDateTime()});
            return true;
        })
        .grava([&](db::Connection& c) { scntrId_ = dados::gravaCntrEmbarque(c, u, sessao().UsuarioLogin).id; })
        .traduz([&](const db::DbError& e) -> std::optional<QString> {
            // Another workstation put the visit on a schedule at the same moment: its words.
            if (e.tipo() != db::TipoErro::Unicidade)
                return std::nullopt;
            // The visit is read again because the refusal depends on what the other workstation
            // has just stored. If it is not the already-listed one, nullopt leaves the error
            // untranslated.
            if (const auto v = dados::visitaParaEmbarque(banco(), u.numero)) {
                const QString recusa = dados::recusaOutroEmbarque(banco(), *v, 0, u.scntrId);
                if (recusa.startsWith(QStringLiteral("Container já relacionado")))
                    return recusa;
            }
            return std::nullopt;
        })
        .depois([&] { gravado(u.numero); })
        .executa();
}

}  // namespace qv::plan
