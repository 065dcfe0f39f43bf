/*
 * Reserves a container for the booking on the booking form, or corrects the survey data and seal
 * of a reservation already made. For a new one, leaving the number box runs procuraContainer,
 * which finds the unit's open visit and tests it against the booking's line, types and quantities;
 * typing in the box forgets that visit. verificaLacre tests the seal when its box is left, guided
 * by the seal type found with the unit. gravar gathers the boxes into one record, saves it and has
 * the booking form refill its lists. An alteration skips the unit look-up and takes the same state
 * from the stored reservation.
 */
#include "planning/frmZIRBkgResCntr.h"

#include "common/Preenchimento.h"
#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/regras/Consultas.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/Lacres.h"
#include "containers/regras/Reservas.h"
#include "planning/dados/Bookings.h"
#include "planning/frmMostraInstru.h"
#include "planning/frmZIRBooking.h"
#include "shell/Sessao.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qv::plan {

namespace {

// Gives the value labels of this form the same third argument, so that booking, type and cargo
// look alike.
QLabel* rotuloValor(QWidget* pai, const QString& nome)
{
    return pecas::rotuloValor(pai, nome, 220);
}

}  // namespace

// alteracao_ is set here and nowhere else, so a form stays in one mode for its whole life. carrega
// is called last because it fills the boxes through preenchimento_, which must exist by then.
frmZIRBkgResCntr::frmZIRBkgResCntr(frmZIRBooking* booking, bool alteracao) : SubFormularioBooking(booking), alteracao_(alteracao)
{
    setObjectName(QStringLiteral("frmZIRBkgResCntr"));
    setWindowTitle(QStringLiteral("Cadastro do Container e Reservado para o Booking"));
    setProperty("qvSemMaximizar", true);
    setProperty("qvSemMinimizar", true);

    auto* quadro = new QGroupBox(this);
    auto* g = new QGridLayout(quadro);
    lblBooking = rotuloValor(quadro, QStringLiteral("lblBooking"));
    poeCampo(g, 0, 0, QStringLiteral("Nº Booking"), lblBooking);
    txtCntr = novaCaixa(quadro, QStringLiteral("txtCntr"), 11);
    poeCampo(g, 1, 0, QStringLiteral("Container Nº"), txtCntr);
    lblTpCntr = rotuloValor(quadro, QStringLiteral("lblTpCntr"));
    poeCampo(g, 2, 0, QStringLiteral("Tipo"), lblTpCntr);
    lblCarga = rotuloValor(quadro, QStringLiteral("lblCarga"));
    poeCampo(g, 3, 0, QStringLiteral("Carga"), lblCarga);
    dtpVist = new QDateEdit(quadro);
    dtpVist->setObjectName(QStringLiteral("dtpVist"));
    dtpVist->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpVist->setCalendarPopup(true);
    poeCampo(g, 4, 0, QStringLiteral("Data"), dtpVist);
    txtVistor = novaCaixa(quadro, QStringLiteral("txtVistor"), 30);
    poeCampo(g, 5, 0, QStringLiteral("Vistoriador"), txtVistor);
    txtEmpresa = novaCaixa(quadro, QStringLiteral("txtEmpresa"), 40);
    poeCampo(g, 6, 0, QStringLiteral("Empresa"), txtEmpresa);
    txtLacreExp = novaCaixa(quadro, QStringLiteral("txtLacreExp"), 20);
    poeCampo(g, 7, 0, QStringLiteral("Lacre"), txtLacreExp);

    montaJanela(quadro, QStringLiteral("&Gravar"));

    // Neighbours in the array are linked pair by pair. The value labels are left out, as nothing
    // is typed in them.
    QWidget* ordem[] = {txtCntr, dtpVist, txtVistor, txtEmpresa, txtLacreExp, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    alvoF4(txtCntr);
    preenchimento_ = new Preenchimento(this);
    aoPerderFoco(txtCntr, [this](QWidget* novo) { procuraContainer(novo); });
    // A visit is the one of the number it was found for: a changed number forgets it.
    connect(txtCntr, &QLineEdit::textEdited, this, [this] { esquece(); });
    // The seal is checked whichever control takes the focus, Sair too.
    aoPerderFoco(txtLacreExp, [this](QWidget*) { verificaLacre(); });
    connect(cmdGravar, &QPushButton::clicked, this, &frmZIRBkgResCntr::gravar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    carrega();
}

// Nothing is read unless prendeBooking succeeds, since number, line and types all come from the
// booking form. A new reservation starts with id 0 and today's date, and only an alteration goes
// to the database.
void frmZIRBkgResCntr::carrega()
{
    if (!prendeBooking())
        return;
    lblBooking->setText(booking()->numero());
    txtCntr->setFocus(Qt::OtherFocusReason);
    if (!alteracao_) {
        dblCrbkg_Id = 0;
        dtpVist->setDate(QDate::currentDate());
        return;
    }
    // A reservation keeps its unit: only the survey data and the seal change.
    txtCntr->setReadOnly(true);
    dblCrbkg_Id = booking()->reservaAtual();
    Ampulheta a;
    try {
        // The four columns are the ones the clerk can change in an alteration. The snapshot is
        // taken before the row is read for display, so a change that lands between the two reads
        // is noticed at the save.
        retrato_ = dados::RetratoLinha(QStringLiteral("CNTR_RESBKG"), QStringLiteral("CRBKG_ID"),
                                       {QStringLiteral("CRBKG_VISTOR"), QStringLiteral("CRBKG_EMPRESA"), QStringLiteral("CRBKG_DATA"),
                                        QStringLiteral("LACRE_EXPORT")});
        retrato_.tira(banco(), dblCrbkg_Id);
        const std::optional<dados::ReservaParaEdicao> r = dados::reservaParaEdicao(banco(), dblCrbkg_Id);
        // A reservation removed meanwhile leaves the form empty.
        if (!r) {
            retrato_.esquece();
            return;
        }
        using M = Preenchimento::Modo;
        Preenchimento& p = *preenchimento_;
        p.preenche(txtVistor, r->vistoriador, M::Correcao);
        p.preenche(txtEmpresa, r->empresa, M::Correcao);
        // A reservation without a date keeps none while the picker is left as shown.
        p.preenche(dtpVist, r->data.isValid() ? QVariant(r->data) : QVariant(), M::Correcao);
        // The visit, the line and, below, the seal type are set from the stored row because
        // procuraContainer returns early in an alteration. verificaLacre depends on the seal type.
        crunId_ = r->crunId;
        dblArm_Id = r->armId;
        p.preenche(txtCntr, r->numero, M::Correcao);
        p.preenche(lblCarga, r->carga, M::Correcao);
        p.preenche(lblTpCntr, r->tipoCodigo + QLatin1Char(' ') + r->tipoNome, M::Correcao);
        strType_Lacre = r->tipoLacre;
        p.preenche(txtLacreExp, r->lacre, M::Correcao);
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

// Drops all that the last look-up found. An alteration returns at once, because there the visit
// belongs to the stored reservation. With the seal type empty, verificaLacre asks the database
// nothing.
void frmZIRBkgResCntr::esquece()
{
    if (alteracao_)
        return;
    crunId_ = 0;
    dblArm_Id = 0;
    strType_Lacre.clear();
    lblTpCntr->clear();
    lblCarga->clear();
}

// Empties the form after a unit that turned out to be reserved already. esquece has to be called
// by hand, since clearing a box from code does not emit textEdited. The date picker keeps its day.
void frmZIRBkgResCntr::LimpaTela()
{
    lblBooking->clear();
    txtCntr->clear();
    esquece();
    txtVistor->clear();
    txtEmpresa->clear();
    txtLacreExp->clear();
    cmdGravar->setEnabled(true);
}

// Runs whenever the number box is left. The order is the form of the number, the open visit, the
// line, an existing reservation, a pending instruction, the type and last the quantity. Each later
// test uses what an earlier one found.
void frmZIRBkgResCntr::procuraContainer(QWidget* novo)
{
    txtCntr->setText(NormalizaCntr(txtCntr->text()));
    // The number is normalised even when the clerk goes to Sair or alters a reservation; only the
    // look-up is skipped. booking() is tested because the tests below read the line and types from
    // it.
    if (novo == cmdSair || alteracao_ || !booking())
        return;
    // An empty number runs the tests too: it passes the form tests and fails the length.
    const QString n = txtCntr->text();
    esquece();
    // Refuses the number and sends the clerk back to its box. It returns nothing, so a refusal can
    // be a single return.
    const auto volta = [this](const QString& m) {
        aviso(m);
        txtCntr->setFocus(Qt::OtherFocusReason);
    };
    // ABCU1234567 is split into the prefix ABCU and the digits 1234567. left and mid do not read
    // past the end of a short text, so the length can be tested afterwards.
    if (!ValidaPrefixoCntr(n.left(4)) || !ValidaNumeroCntr(n.mid(4, 7)))
        return volta(QStringLiteral("Número errado !"));
    if (n.size() != 11)
        return volta(QStringLiteral("Numero errado !"));
    if (!FalhaNumeroCntr(n, TesteCntr::SoDigitoIso).isEmpty())
        return volta(QStringLiteral("Digito errado !"));
    try {
        db::Connection& c = banco();
        const std::optional<dados::VisitaParaReserva> v = dados::visitaAbertaParaReserva(c, n);
        // A unit without an open visit is only announced: the focus stays where the clerk went,
        // unlike the refusals that go through volta.
        if (!v) {
            aviso(QStringLiteral("Container não Localizado !"));
            return;
        }
        const qint64 armBooking = booking()->armadorId().toLongLong();
        // A unit of another line passes only when ArmadorParceiro accepts the pair. The refusal
        // names the booking's line, not the unit's.
        if (v->armId != armBooking && !ArmadorParceiro(c, armBooking, v->armId))
            return volta(QStringLiteral("Container não pertence ao cliente ") + booking()->armadorNome() + QStringLiteral(" !"));
        // Nothing of the visit is kept before the line test, so visitaAceita still answers 0 for a
        // unit of a foreign line. The type and quantity tests below act on Gravar and leave these
        // values as set.
        strType_Lacre = v->tipoLacre;
        dblArm_Id = v->armId;
        lblCarga->setText(v->carga);
        lblTpCntr->setText(v->tipoCodigo + QLatin1Char(' ') + v->tipoNome);
        crunId_ = v->crunId;

        // A visit holds one reservation. The wording depends on whether it is for this booking or
        // another, and the booking's number is trimmed before the comparison because the box may
        // carry blanks.
        if (const std::optional<ReservaBooking> r = reservaDaVisita(c, v->crunId)) {
            aviso(r->numero == aparaEspacos(booking()->numero())
                      ? QStringLiteral("Container ja esta relacionado !")
                      : QStringLiteral("Container ja esta relacionado no Booking Nº ") + r->numero + QStringLiteral(" !"));
            LimpaTela();
            return;
        }
        // Undoes the disabling left by an earlier unit that failed the type or quantity test.
        cmdGravar->setEnabled(true);
        // A pending instruction is shown and does not stop the reservation.
        if (const std::optional<qint64> inst = InstrucaoPendenteCntr(c, n)) {
            Ampulheta a;
            MostraInstrucao(*inst);
        }
        // The unit's type must be one of the booking's lines.
        int doTipo = 0;
        QTableWidget* t = booking()->tipos();
        // A visit without a type code skips the count and so ends as a mismatch, instead of
        // matching a blank cell. A cell that was never set has no item, hence the test before its
        // text is read.
        if (!v->tipoCodigo.isEmpty())
            for (int l = 0; l < booking()->linhasDeTipo(); ++l)
                if (t->item(l, frmZIRBooking::ColCodigo) && t->item(l, frmZIRBooking::ColCodigo)->text() == v->tipoCodigo)
                    ++doTipo;
        if (doTipo == 0) {
            cmdGravar->setEnabled(false);
            aviso(QStringLiteral("Tipo do Containe não Confere com Tipo do Booking !"));
            return;
        }
        // Within the quantity ordered of the type (the first unit of a type always).
        cmdGravar->setEnabled(true);
        // With 3 ordered and 2 reserved, 2 >= 3 is false and Gravar stays on; with 3 reserved it
        // goes off. No quantity found means no limit, and with nothing reserved yet the quantity
        // is not even read.
        const int reservados = dados::reservasDoTipo(c, booking()->bookingId(), v->tipoId);
        if (reservados > 0) {
            const std::optional<int> pedidos = dados::quantidadeDoTipo(c, booking()->bookingId(), v->tipoId);
            if (pedidos && reservados >= *pedidos) {
                aviso(QStringLiteral("Limete ultrapassado de containeres reservados  !"));
                cmdGravar->setEnabled(false);
            }
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// A seal that is empty or only blanks passes without a query. The line must be known, since the
// seal is tested against it, and the database is asked only when the unit's seal type is S.
void frmZIRBkgResCntr::verificaLacre()
{
    const QString lacre = aparaEspacos(txtLacreExp->text());
    if (lacre.isEmpty() || !booking())
        return;
    if (!booking()->armadorId().isValid()) {
        aviso(QStringLiteral("Por favor informar o Armador !"), QString());
        return;
    }
    if (strType_Lacre != QLatin1String("S"))
        return;
    try {
        QString mensagem;
        // The check writes its own reason into mensagem, which is shown as it comes. The box is
        // then emptied, and as an empty seal passes, the clerk is free to leave it.
        if (!ValidaLacreArmador(banco(), booking()->armadorId().toLongLong(), semApostrofos(lacre), aparaEspacos(txtCntr->text()), mensagem)) {
            aviso(mensagem);
            txtLacreExp->clear();
            txtLacreExp->setFocus(Qt::OtherFocusReason);
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// r and g are declared outside the steps because the steps share them: the checks fill r, the save
// reads r and sets g, the error translation reads r and the closing step reads g.
void frmZIRBkgResCntr::gravar()
{
    if (!booking())
        return;
    dados::ReservaAGravar r;
    dados::ReservaGravada g;
    Gravacao(this)
        .verifica([&] {
            // Shows the message, moves the focus where one is given and returns false, so a failed
            // check is written as one return.
            const auto recusa = [](const QString& m, QWidget* foco) {
                aviso(m);
                if (foco)
                    foco->setFocus(Qt::OtherFocusReason);
                return false;
            };
            // Normalised again here, so the save does not rest on the box having been left first.
            txtCntr->setText(NormalizaCntr(txtCntr->text()));
            if (txtCntr->text().isEmpty())
                return recusa(QStringLiteral("Por favor informe o numero do Container !"), nullptr);
            // A box of blanks is not empty (it is stored trimmed).
            if (txtVistor->text().isEmpty())
                return recusa(QStringLiteral("Por favor digite o Vistoriador !"), txtVistor);
            if (txtEmpresa->text().isEmpty())
                return recusa(QStringLiteral("Por favor digite a Empresa !"), txtEmpresa);
            if (dataDigitadaInvalida(dtpVist))
                return recusa(QStringLiteral("Data Invalida !"), dtpVist);
            // An id of 0 stands for a new reservation. The unit itself goes by its number: crunId_
            // is not put into the record.
            r.crbkgId = alteracao_ ? dblCrbkg_Id : 0;
            r.bkgId = booking()->bookingId();
            r.numeroBooking = booking()->numero();
            r.armIdBooking = booking()->armadorId().toLongLong();
            r.nomeArmadorBooking = booking()->armadorNome();
            QTableWidget* t = booking()->tipos();
            // The type codes are taken from the grid as it stands at this moment, without its
            // blank last row.
            for (int l = 0; l < booking()->linhasDeTipo(); ++l)
                if (t->item(l, frmZIRBooking::ColCodigo))
                    r.tiposDoBooking << t->item(l, frmZIRBooking::ColCodigo)->text();
            r.numeroCntr = txtCntr->text();
            r.vistoriador = txtVistor->text();
            r.empresa = txtEmpresa->text();
            // While the picker is as the load left it, valor gives back what was loaded, so a
            // reservation stored without a date is not given the day the picker shows.
            r.data = preenchimento_->valor(dtpVist, dtpVist->date()).toDate();
            r.lacre = txtLacreExp->text();
            r.hora = QTime::currentTime();
            r.usuario = sessao().UsuarioLogin;
            return true;
        })
        .confereLinha(retrato_)
        .grava([&](db::Connection& c) {
            try {
                g = dados::gravaReserva(c, r);
            } catch (const Recusa& x) {
                // Refusals of the unit go back to its box; the seal's to the seal box.
                throw Recusa(x.mensagem(), x.mensagem().startsWith(QStringLiteral("Lacre")) ? txtLacreExp : txtCntr);
            }
        })
        .traduz([&](const db::DbError& e) -> std::optional<QString> {
            // Another workstation reserved the unit at the same moment: one booking per visit.
            if (e.tipo() != db::TipoErro::Unicidade)
                return std::nullopt;
            txtCntr->setFocus(Qt::OtherFocusReason);
            // The visit is read again to name the booking that won. If that is this same booking,
            // or no reservation is found any more, the plain message without a number is used.
            const std::optional<dados::VisitaParaReserva> v = dados::visitaAbertaParaReserva(banco(), r.numeroCntr);
            const std::optional<ReservaBooking> outra = v ? reservaDaVisita(banco(), v->crunId) : std::nullopt;
            if (outra && outra->numero != aparaEspacos(r.numeroBooking))
                return QStringLiteral("Container ja esta relacionado no Booking Nº ") + outra->numero + QStringLiteral(" !");
            return QStringLiteral("Container ja esta relacionado !");
        })
        .depois([&] {
            // The id is set before the lists are refilled and the form closes, so reservaId
            // answers with the saved reservation from then on.
            dblCrbkg_Id = g.id;
            if (booking())
                booking()->atualizaReservas();
            fechaFormulario(this);
        })
        .executa();
}

}  // namespace qv::plan
