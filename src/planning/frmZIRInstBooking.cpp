/*
 * Keeps the free-text instruction of one booking: looks the booking up by number, shows its
 * header, container lists and type lines through the panel, and saves or deletes the text. Control
 * starts when the number box loses focus: procura() loads everything, sets bookingId_ and disables
 * the box, so the form stays on that booking. gravar(), excluir() and visualizar() then work from
 * bookingId_ rather than searching the number again. A save, a delete or a clear ends in Limpa(),
 * which sets bookingId_ back to 0 and opens the box for the next number.
 */
#include "planning/frmZIRInstBooking.h"
#include "common/Preenchimento.h"
#include "common/Campos.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "planning/PainelBooking.h"
#include "planning/dados/InstrucoesBooking.h"
#include "platform/report/Definicao.h"
#include "shell/Relatorio.h"
#include "shell/Sessao.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv::plan {

namespace {

// Shown by gravar() when bookingId_ is 0, but by excluir() when the number box is blank.
const QString kSemBooking = QStringLiteral("Por favor Selecione o Numero do Booking !");

}  // namespace

frmZIRInstBooking::frmZIRInstBooking(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmZIRInstBooking"));
    preenchimento_ = new Preenchimento(this);
    setWindowTitle(QStringLiteral("Instrução de Booking"));
    setProperty("qvSemMaximizar", true);
    // Its keys are Enter (on to the next field) and upper case only: Esc does not close it.
    semEscFecha(this);

    // Created before the panel because the panel's constructor takes it.
    txtNBooking = new QLineEdit;
    txtNBooking->setObjectName(QStringLiteral("txtNBooking"));
    txtNBooking->setMaxLength(20);
    painel_ = new PainelBooking(txtNBooking, true, this);
    // The instruction is typed on several lines: Enter breaks the line and moves on to the next field.
    enterQuebraEAvanca(painel_->texto());

    auto* botoes = new QGroupBox(this);
    botoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(botoes);
    cmdGravar = novoBotao(botoes, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdExc = novoBotao(botoes, QStringLiteral("cmdExc"), QStringLiteral("&Excluir"));
    cmdLimpar = novoBotao(botoes, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdSair = novoBotao(botoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    lb->addWidget(cmdGravar);
    lb->addWidget(cmdExc);
    lb->addWidget(cmdLimpar);
    lb->addStretch();
    lb->addWidget(cmdSair);

    auto* l = new QVBoxLayout(this);
    l->addWidget(painel_, 1);
    l->addWidget(botoes);

    QWidget* ordem[] = {txtNBooking, painel_->texto(), cmdGravar, cmdExc, cmdLimpar, cmdSair};
    // Links neighbours pairwise: six entries give five calls, from txtNBooking to the text up to
    // cmdLimpar to cmdSair. A control added to the form has to be put in this array at its place.
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // Leaving the box looks the booking up, whatever control takes the focus.
    aoPerderFoco(txtNBooking, [this](QWidget*) { procura(); });
    connect(cmdGravar, &QPushButton::clicked, this, &frmZIRInstBooking::gravar);
    connect(cmdExc, &QPushButton::clicked, this, &frmZIRInstBooking::excluir);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmZIRInstBooking::limpar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(painel_->visualizar(), &QPushButton::clicked, this, &frmZIRInstBooking::visualizar);

    txtNBooking->setFocus(Qt::OtherFocusReason);
}

// Runs on every loss of focus of the number box, so it must cost nothing when there is nothing to
// look up: an empty box, or one disabled because a booking is already loaded, returns at once.
void frmZIRInstBooking::procura()
{
    if (txtNBooking->text().isEmpty() || !txtNBooking->isEnabled())
        return;
    Ampulheta a;
    txtNBooking->setText(semApostrofos(txtNBooking->text()));
    try {
        // The search uses a trimmed, upper-case copy, so " abc12 " is looked up as "ABC12".
        const std::optional<dados::CabecalhoBooking> b = dados::bookingPorNumero(banco(), txtNBooking->text().trimmed().toUpper());
        if (!b) {
            // The wait cursor is put back before the message, which would otherwise wait for its
            // answer under it.
            a.restaura();
            aviso(QStringLiteral("Booking não Cadastrado !"));
            txtNBooking->setFocus(Qt::OtherFocusReason);
            return;
        }
        bookingId_ = b->id;
        painel_->mostraCabecalho(*b);
        // Dropped first, so that a booking without an instruction does not keep the snapshot of
        // another one.
        retrato_.esquece();
        if (const std::optional<qint64> guardada = dados::idDaInstrucaoDoBooking(banco(), bookingId_)) {
            retrato_ = dados::RetratoLinha(QStringLiteral("INSTRUCAO_BOOKING"), QStringLiteral("INST_BKG_ID"), {QStringLiteral("INST_TEXTO")});
            // Taken before the text is read for display. A change made elsewhere between the two
            // reads then differs from the snapshot and is noticed on saving; in the opposite order
            // the snapshot would already hold it while the screen showed the old text.
            retrato_.tira(banco(), *guardada);
        }
        const std::optional<dados::InstrucaoDoBooking> i = dados::instrucaoDoBooking(banco(), bookingId_);
        instrucaoId_ = i ? i->id : 0;
        preenchimento_->novaConsulta();
        // Without a stored instruction a null QVariant is passed and instrucaoId_ is 0.
        preenchimento_->preenche(painel_->texto(), i ? QVariant(i->texto) : QVariant(), Preenchimento::Modo::Correcao);
        const int depot = sessao().DepotId;
        painel_->mostraLiberados(dados::containersLiberados(banco(), bookingId_, depot));
        painel_->mostraReservados(dados::containersReservados(banco(), bookingId_, depot), QStringLiteral("dd/MM yyyy"));
        // Another booking only after a clear, a save or a delete.
        txtNBooking->setEnabled(false);
        painel_->Lista_Booking(dados::tiposDoBooking(banco(), bookingId_));
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

// The steps capture booking, numero and texto by reference, so they have to run before this
// function returns. texto is filled by the check and used by the write, which depends on that
// order.
void frmZIRInstBooking::gravar()
{
    const qint64 booking = bookingId_;
    const QString numero = txtNBooking->text().trimmed();
    QString texto;
    Gravacao(this, QStringLiteral("Importante"))
        .confereLinha(retrato_)
        .verifica([&] {
            if (booking == 0) {
                aviso(kSemBooking);
                return false;
            }
            texto = painel_->texto()->toPlainText();
            // An instruction has at least 11 characters.
            if (aparaEspacos(texto).size() <= 10) {
                aviso(QStringLiteral("Por favor informar o texto da instrução do Booking !"), QStringLiteral("Importante"));
                painel_->texto()->setFocus(Qt::OtherFocusReason);
                return false;
            }
            return true;
        })
        .grava([&](db::Connection& c) {
            const dados::InstrucaoBookingGravada g = dados::gravaInstrucaoBooking(c, booking, texto);
            // One call serves both new and changed instructions; its result, incluida, decides
            // which of the two words is logged.
            GravaLog(numero, QStringLiteral("Booking - Instrucao"), g.incluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"),
                     sessao().UsuarioLogin, QStringLiteral("Booking"));
        })
        .depois([&] {
            painel_->Mostra_Booking();
            Limpa();
        })
        .executa();
}

void frmZIRInstBooking::excluir()
{
    // Number and id are copied up front because Limpa() empties the box and zeroes bookingId_ at
    // the end.
    const QString numero = txtNBooking->text().trimmed();
    const qint64 booking = bookingId_;
    Gravacao(this)
        .verifica([&] {
            // Only an empty box is refused: a number that found no booking deletes nothing and is still logged.
            if (numero.isEmpty()) {
                aviso(kSemBooking);
                return false;
            }
            // The answer is the result of the check, so declining stops the deletion before the
            // write step.
            return pergunta(QStringLiteral(" Confirma exclusão da Instrução do Booking Nº ( ") + numero + QStringLiteral(" ) ? "));
        })
        .grava([&](db::Connection& c) {
            dados::excluiInstrucoesDoBooking(c, booking);
            GravaLog(numero, QStringLiteral("Booking - Instrucao"), QStringLiteral("Exclusao"), sessao().UsuarioLogin, QStringLiteral("Booking"));
        })
        .depois([&] {
            painel_->Mostra_Booking();
            Limpa();
        })
        .executa();
}

void frmZIRInstBooking::limpar()
{
    painel_->Mostra_Booking();
    Limpa();
}

// The common end of save, delete and clear: no id, text or snapshot of the old booking may remain,
// or the next save would be compared with or written to the wrong one.
void frmZIRInstBooking::Limpa()
{
    painel_->limpaCabecalho();
    preenchimento_->novaConsulta();
    painel_->texto()->clear();
    bookingId_ = 0;
    instrucaoId_ = 0;
    retrato_.esquece();
    painel_->limpaListas();
    txtNBooking->clear();
    // Must come before setFocus(), since Qt gives no focus to a disabled widget. The box is
    // already empty here, so leaving it again starts no look-up.
    txtNBooking->setEnabled(true);
    txtNBooking->setFocus(Qt::OtherFocusReason);
}

void frmZIRInstBooking::visualizar()
{
    // With no booking loaded the button does nothing, without a message.
    if (bookingId_ == 0)
        return;
    Ampulheta a;
    try {
        report::ControleRelatorio& r = report::CSTRELATORIO();
        // The control is obtained by reference and reset before file, selection and values are
        // set, so nothing from an earlier report is carried into this one.
        r.reinicia();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("Booking")));
        // Every visit that went out against the booking, from any depot.
        r.defineSelecao(QStringLiteral("{CNTR_RUN.BKG_ID} = {?Booking}"));
        // Supplies the {?Booking} used in the selection above; the two names must match.
        r.defineParametro(QStringLiteral("Booking"), bookingId_);
        r.defineValorFormula(QStringLiteral("Empresa"), NomeEmpresa());
        r.defineTituloJanela(QStringLiteral("Relação do Containers no Booking"));
        r.executa(window());
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

}  // namespace qv::plan
