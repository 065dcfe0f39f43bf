/*
 * Runs the sub-lease release from container number to receipt. procuraContainer finds the visit
 * and hands an open one to carregaNova and a closed one to carregaCorrecao, while confereDocumento
 * turns the typed document into a remembered booking. confereGravacao then copies the checked
 * screen into liberacao_, gravaMovimento writes it, numeraMovimento adds the interchange number
 * and aposGravar prints and clears. These last steps depend on that order, because each reads what
 * the one before left in liberacao_ or gravada_. armIdHandling_ is shared by the look-up, the
 * document check and the save.
 */
#include "gate/frmLibVzSubLeasing.h"

#include "common/Preenchimento.h"
#include "common/Teclado.h"
#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/regras/Agendamentos.h"
#include "containers/regras/Consultas.h"
#include "containers/regras/Conversao.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/Reservas.h"
#include "gate/BlocosPortaria.h"
#include "gate/dados/SaidaTransferencia.h"
#include "gate/dados/Visitas.h"
#include "planning/frmMostraInstru.h"
#include "shell/Sessao.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv {

namespace {

// Gives a document the single form used for both display and look-up: " ab12 " becomes "AB12".
QString limpo(const QString& t)
{
    return semApostrofos(t).trimmed().toUpper();
}

}  // namespace

frmLibVzSubLeasing::frmLibVzSubLeasing(QWidget* pai)
    : FormLiberacaoLeasing(pai, Tipo::SubLeasing, QStringLiteral("frmLibVzSubLeasing"), QStringLiteral("Liberação Sub-Leasing"))
{
    // Stored texts wider than a box are shown and saved back whole; the limits hold for typing.
    limitesAoDigitar(this);
}

// Resets only the state this class adds: 0 stands for no line, and false keeps confereDocumento
// from reading a prefix.
void frmLibVzSubLeasing::esqueceDaTela()
{
    armIdHandling_ = 0;
    prefixoEscolheLinha_ = false;
}

// ---------------------------------------------------------------------------------------------------
// The container check

void frmLibVzSubLeasing::procuraContainer()
{
    const std::optional<dados::VisitaDaLiberacao> v = procuraVisita(QApplication::focusWidget());
    if (!v)
        return;
    // Stops before any field of this screen is set, so a visit refused here leaves no line behind
    // for pricing.
    if (saiuPorOutraLiberacao(*v, dados::kSaidaSubLeasing))
        return;
    mostraUnidade(*v, false);
    // A starting value only: carregaCorrecao replaces it with the line recorded at the exit, and
    // confereDocumento may replace it with the line a document prefix names.
    armIdHandling_ = v->armId;
    // A line without the flag set has its booking numbers read as typed.
    prefixoEscolheLinha_ = v->armLibBooking.value_or(0) == 1;
    if (v->aberta)
        carregaNova(*v);
    else
        carregaCorrecao(*v);
}

void frmLibVzSubLeasing::carregaNova(const dados::VisitaDaLiberacao& v)
{
    db::Connection& c = banco();
    lembraVisita(v, Modo::Nova);
    data->atualiza();
    // The visit is already remembered at this point and the checks below read numeroLembrado_ and
    // crunId_, so this clearing must leave both in place.
    limpaParaNovaUnidade();
    aviso(QStringLiteral("Container no Status ( ") + v.statNome + QStringLiteral(" ) !"));
    data->atualizaHora();

    // Returns at once because the steps below enable cmdGravar again and would undo a block.
    if (portaria::instrucaoPendenteBloqueia(c, numeroLembrado_, cmdGravar))
        return;
    txtLacreTerm->clear();
    // A unit stopped by this check stays on the screen with saving disabled, whereas the shipment
    // check below clears the whole screen.
    if (VerificaReservaCntr(c, crunId_)) {
        cmdGravar->setEnabled(false);
        return;
    }
    cmdGravar->setEnabled(true);
    if (VerificaDestinoEmbarque(c, crunId_)) {
        Limpa();
        return;
    }
    cmdGravar->setEnabled(true);
    avisaPrazoNaConsulta();
}

void frmLibVzSubLeasing::carregaCorrecao(const dados::VisitaDaLiberacao& v)
{
    // A correction shows the stored release whole: a value it lacks, null or blank, empties its box.
    aviso(QStringLiteral("Container já Saiu do Terminal !"));
    lembraVisita(v, Modo::Correcao);
    lblInter->setText(v.intercambioSaida ? QString::number(*v.intercambioSaida) : QString());
    preenchimento_->preenche(mot->txtPlaca, v.placaSaida, Preenchimento::Modo::Correcao);
    portaria::mostraMotoristaDaSaida(v, *mot, txtObs, txtLacreTerm, txtLacreMaqui);
    data->mostra(v.dataSaida);
    // The line the release left under (none recorded: no line, so no document prefix is looked at).
    armIdHandling_ = v.armIdSaida.value_or(0);
    // A correction carries no booking: the document is shown as stored.
    preenchimento_->preenche(txtDoc, v.documentoSaida, Preenchimento::Modo::Correcao);
    // Comes after the box is filled, so that no booking remembered earlier stays attached to the
    // stored text.
    esqueceDocumento();
    preenchimento_->preenche(txtSolicServ, v.solicitacaoSaida, Preenchimento::Modo::Correcao, v.solicitacaoSaida.toUpper());
    preenchimento_->preenche(chkHandling, opcional(v.handlingSaida), Preenchimento::Modo::Correcao);
    preenchimento_->preenche(armador_, v.leasCodeSaida, Preenchimento::Modo::Correcao);
    mostraUnidade(v, false);
    if (const std::optional<qint64> inst = dados::instrucaoConcluidaDaVisita(banco(), crunId_))
        plan::MostraInstrucao(*inst);
}

// ---------------------------------------------------------------------------------------------------
// The LEN/booking document

void frmLibVzSubLeasing::confereDocumento()
{
    // Forgetting first means that every early return below leaves no accepted booking, which is
    // what confereGravacao tests for.
    esqueceDocumento();
    // The document is optional: an empty box allows the save, with no booking remembered.
    if (txtDoc->text().isEmpty()) {
        cmdGravar->setEnabled(true);
        return;
    }
    if (txtCntr->text().isEmpty()) {
        aviso(QStringLiteral("Favor digitar o numero do Container !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString documento = limpo(txtDoc->text());
    // The cleaned text is put back before the look-up, so the booking found belongs to what the
    // box shows.
    if (txtDoc->text() != documento)
        txtDoc->setText(documento);
    Ampulheta ampulheta;
    db::Connection& c = banco();
    if (prefixoEscolheLinha_ && dados::linhaComPrefixoDeBooking(armIdHandling_)) {
        // "ABCD12345" gives "ABCD"; a document shorter than four characters is used whole as the
        // code.
        const QString prefixo = documento.left(4);
        if (!CodArmadorTabela(c, prefixo)) {
            ampulheta.restaura();
            aviso(QStringLiteral("Código (") + prefixo + QStringLiteral(") não Cadastrado !"));
            return;
        }
        armIdHandling_ = IdArmadorTabela(c, prefixo);
        if (armIdHandling_ > 0)
            lblArmador->setText(NomeArmadorTabela(c, prefixo));
    }
    const qint64 bkgId = dados::bookingDoDocumento(c, documento);
    // An unknown document is erased from the box, while one refused further down stays there for
    // the clerk to correct.
    if (bkgId <= 0) {
        cmdGravar->setEnabled(false);
        txtDoc->clear();
        ampulheta.restaura();
        aviso(dados::kDocLenNaoCadastrado);
        txtDoc->setFocus(Qt::OtherFocusReason);
        return;
    }
    cmdGravar->setEnabled(true);
    // A correction never carries a booking.
    if (modo_ != Modo::Nova)
        return;
    if (const std::optional<QString> recusa = dados::recusaDoDocumento(c, bkgId, typeId_)) {
        ampulheta.restaura();
        aviso(*recusa);
        txtDoc->setFocus(Qt::OtherFocusReason);
        cmdGravar->setEnabled(false);
        return;
    }
    // Reached only by a new release whose booking exists and passed the test for the unit's type.
    lembraDocumento(bkgId);
    cmdGravar->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------------
// The save

bool frmLibVzSubLeasing::confereGravacao()
{
    if (!confereUnidadeAoGravar())
        return false;
    if (!armador_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Locatário !"), txtCodArm);
    if (!mot->transportadora->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Transportadora !"), mot->txtCodTransp);
    if (!confereMotoristaAoGravar(*mot))
        return false;
    QDateTime saida;
    // Fills saida, which the pre-registration check and preencheLiberacao need, so it has to run
    // before both.
    if (!confereSaidaAoGravar(*data, prazos_, saida))
        return false;
    if (!confereDataDoPreCadastro(saida))
        return false;
    // A typed document that the check did not accept for this text never reaches the save: one kept
    // by "Fixar os dados" from the last unit (or refused before) is checked again for this unit, and a
    // refusal shows the check's own message (a registered booking is never called unregistered).
    if (emNovaLiberacao() && !txtDoc->text().trimmed().isEmpty() && documentoLembrado() <= 0) {
        confereDocumento();
        // Tests the remembered booking and not the box, because confereDocumento empties the box
        // for an unknown document and an empty text would look like a release without one.
        if (documentoLembrado() <= 0)
            return false;
    }
    const qint64 bkgId = documentoLembrado();

    dados::LiberacaoSubLeasing& l = liberacao_;
    // Starts from a blank record so that nothing from an earlier save remains in a field not set
    // below; preencheLiberacao must therefore come after it.
    l = dados::LiberacaoSubLeasing{};
    preencheLiberacao(l, saida);
    l.armId = armIdHandling_;
    l.leasId = armador_->id().toLongLong();
    l.bkgId = bkgId;
    l.documento = textoGuardado(txtDoc, txtDoc->text());
    l.bkgNumero = txtDoc->text().trimmed();
    l.solicitacao = textoGuardado(txtSolicServ, txtSolicServ->text());
    l.agId = agendamentoLembrado();
    // Drops the previous result, so a save that fails later does not leave the last unit's visit
    // and number in ultimaGravacao().
    gravada_ = dados::SubLeasingLiberada{};
    return true;
}

void frmLibVzSubLeasing::gravaMovimento(db::Connection& c)
{
    // The write is passed as a callback and runs inside the wrapper; its result stays in gravada_
    // for the numbering and the receipt.
    gravaComSaldoNoContainer([&] { gravada_ = dados::gravaLiberacaoSubLeasing(c, liberacao_); });
}

void frmLibVzSubLeasing::numeraMovimento(db::Connection& c)
{
    // Needs the gravada_ that gravaMovimento filled, and changes only its interchange number.
    gravada_.intercambio = dados::numeraLiberacaoSubLeasing(c, gravada_);
}

void frmLibVzSubLeasing::aposGravar()
{
    // The receipt takes the visit from gravada_, not from the screen, and is requested before the
    // screen is cleared.
    if (chkImpress->isChecked())
        imprimeRecibo(gravada_.crunId, Recibo::Saida);
    limpaAposGravar();
}

}  // namespace qv
