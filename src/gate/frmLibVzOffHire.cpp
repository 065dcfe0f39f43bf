#include "gate/frmLibVzOffHire.h"

#include "common/Preenchimento.h"
#include "common/Teclado.h"
#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "containers/regras/Agendamentos.h"
#include "containers/regras/Conversao.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/Reservas.h"
#include "gate/BlocosPortaria.h"
#include "gate/dados/SaidaExportacao.h"
#include "gate/dados/SaidaTransferencia.h"
#include "gate/dados/Visitas.h"
#include "planning/dados/Bookings.h"
#include "planning/frmMostraInstru.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv {

frmLibVzOffHire::frmLibVzOffHire(QWidget* pai)
    : FormLiberacaoLeasing(pai, Tipo::OffHire, QStringLiteral("frmLibVzOffHire"), QStringLiteral("Liberação OFF-HIRE"))
{
    // Stored texts wider than a box are shown and saved back whole; the limits hold for typing.
    limitesAoDigitar(this);
}

void frmLibVzOffHire::esqueceDaTela()
{
    armIdSaida_ = 0;
}

// ---------------------------------------------------------------------------------------------------
// The container check

void frmLibVzOffHire::procuraContainer()
{
    const std::optional<dados::VisitaDaLiberacao> v = procuraVisita(novoFocoDoContainer_);
    if (!v)
        return;
    lblInter->setText(QString::number(v->intercambioSaida.value_or(0)));
    if (saiuPorOutraLiberacao(*v, dados::kSaidaOffHire))
        return;
    if (v->aberta)
        carregaNova(*v);
    else
        carregaCorrecao(*v);
}

void frmLibVzOffHire::carregaNova(const dados::VisitaDaLiberacao& v)
{
    if (v.armType == QLatin1String("L")) {
        aviso(QStringLiteral("Conteiner pertence a Leasing (") + v.armNome + QStringLiteral(") !"));
        cmdGravar->setEnabled(false);
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    db::Connection& c = banco();
    lembraVisita(v, Modo::Nova);
    armIdSaida_ = v.armIdSaida.value_or(v.armId);
    data->atualiza();
    if (limpaParaNovaUnidade()) {
        txtNBooking->clear();
        txtNBooking->setEnabled(true);
    }
    mostraUnidade(v, false);
    // The truck's check may refuse the unit and clear the screen (its booking of another line, a
    // segregated one); the look-up still goes on for the visit it found.
    const QString numero = numeroLembrado_;
    const qint64 crunId = crunId_;
    const portaria::PrazosDaVisita prazos = prazos_;
    if (!v.placaSaida.isEmpty()) {
        preenchimento_->preenche(mot->txtPlaca, v.placaSaida, Preenchimento::Modo::NovaLinha);
        conferePlaca();
    }
    if (!v.lacrePorta.isEmpty())
        preenchimento_->preenche(txtLacreTerm, v.lacrePorta, Preenchimento::Modo::NovaLinha);

    if (portaria::instrucaoPendenteBloqueia(c, numero, cmdGravar))
        return;
    data->atualizaHora();
    txtLacreTerm->clear();
    if (VerificaDestinoEmbarque(c, crunId)) {
        cmdGravar->setEnabled(false);
        return;
    }
    cmdGravar->setEnabled(true);
    if (const QString recusa = portaria::recusaDoPrazoNaConsulta(data->momento(), prazos); !recusa.isEmpty())
        aviso(recusa);
}

void frmLibVzOffHire::carregaCorrecao(const dados::VisitaDaLiberacao& v)
{
    // A correction shows the stored release whole: a value it lacks, null or blank, empties its box.
    aviso(QStringLiteral("Container já Saiu do Terminal !"));
    lembraVisita(v, Modo::Correcao);
    armIdSaida_ = v.armIdSaida.value_or(v.armId);
    // The truck check does not run: the release keeps the pre-registration it recorded.
    preenchimento_->preenche(mot->txtPlaca, v.placaSaida, Preenchimento::Modo::Correcao);
    if (!v.placaSaida.isEmpty() && v.precadIdSaida)
        lembraPreCadastro(*v.precadIdSaida);
    portaria::mostraMotoristaDaSaida(v, *mot, txtObs, txtLacreTerm, txtLacreMaqui);
    data->mostra(v.dataSaida);
    preenchimento_->preenche(chkHandling, opcional(v.handlingSaida), Preenchimento::Modo::Correcao);
    preenchimento_->preenche(txtSolicServ, v.solicitacaoSaida, Preenchimento::Modo::Correcao, v.solicitacaoSaida.toUpper());
    preenchimento_->preenche(terminal_, v.termCodeSaida, Preenchimento::Modo::Correcao);
    preenchimento_->preenche(leasing_, v.leasCodeSaida, Preenchimento::Modo::Correcao);
    mostraUnidade(v, true);
    // The release's booking is shown and kept; it cannot be changed in a correction.
    if (v.bkgId) {
        preenchimento_->preenche(txtNBooking, v.bkgNumero, Preenchimento::Modo::Correcao);
        lembraDocumento(*v.bkgId);
        txtNBooking->setEnabled(false);
    } else {
        // Stored without a booking: the box must not keep the number the unit shown before left in it.
        preenchimento_->preenche(txtNBooking, QVariant(), Preenchimento::Modo::Correcao);
        esqueceDocumento();
        txtNBooking->setEnabled(true);
    }
    if (const std::optional<qint64> inst = dados::instrucaoConcluidaDaVisita(banco(), crunId_))
        plan::MostraInstrucao(*inst);
}

// ---------------------------------------------------------------------------------------------------
// The booking check

void frmLibVzOffHire::confereDocumento()
{
    esqueceDocumento();
    if (txtNBooking->text().isEmpty())
        return;
    const QString numero = semApostrofos(txtNBooking->text()).trimmed().toUpper();
    // A box of blanks is rewritten empty and looked up like any number (not found).
    if (txtNBooking->text() != numero)
        txtNBooking->setText(numero);
    Ampulheta ampulheta;
    db::Connection& c = banco();
    const std::optional<dados::BookingDoOffHire> b = dados::bookingDoOffHire(c, numero);
    if (!b) {
        ampulheta.restaura();
        aviso(QStringLiteral("Booking não Cadastrado !"));
        txtNBooking->clear();
        return;
    }
    for (const dados::DepositoDoBooking& d : dados::depositosDoBooking(c, b->bkgId)) {
        if (d.depotId <= 0 || d.depotId == sessao().DepotId)
            continue;
        ampulheta.restaura();
        erro(QStringLiteral("Booking pertence ao depósito: ") + d.code + QStringLiteral("-") + d.nome + QStringLiteral("\r") +
             QStringLiteral("ATENÇÃO para as quantidades do Booking"));
    }
    static const QList<qint64> kLinhasComPrefixo = {1, 2, 4, 81, 205};
    if (b->armLibBooking.value_or(0) == 1 && kLinhasComPrefixo.contains(armIdUnidade_) &&
        !CodArmadorTabela(c, numero.left(3))) {
        ampulheta.restaura();
        aviso(QStringLiteral("Código (") + numero.left(3) + QStringLiteral(") não Cadastrado !"));
        txtNBooking->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (b->armId != armIdUnidade_) {
        ampulheta.restaura();
        erro(QStringLiteral("Booking pertence ao armador: ") + b->armCode + QStringLiteral("-") + b->armNome);
        Limpa();
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (emNovaLiberacao()) {
        const std::optional<dados::LinhaDoDocumento> linha = dados::linhaDoDocumento(c, b->bkgId, typeId_);
        const auto recusaBooking = [&](const QString& mensagem) {
            ampulheta.restaura();
            aviso(mensagem);
            txtNBooking->setFocus(Qt::OtherFocusReason);
            cmdGravar->setEnabled(false);
        };
        if (!linha)
            return recusaBooking(QStringLiteral("Tipo do Container não confere com o Booking !"));
        // Only a balance of exactly 0 is refused here; a negative one passes and the save, which takes a
        // unit only from a balance above 0, refuses it with the booking's balance message.
        if (linha->saldo == 0)
            return recusaBooking(QStringLiteral("Qtd de Containers do Booking ZERADA !"));
        cmdGravar->setEnabled(true);
    }
    if (crunId_ > 0 && VerificaBookingSegregado(c, crunId_, b->bkgId)) {
        cmdGravar->setEnabled(false);
        Limpa();
        return;
    }
    lembraDocumento(b->bkgId);
    cmdGravar->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------------
// The save

bool frmLibVzOffHire::confereGravacao()
{
    if (!confereUnidadeAoGravar())
        return false;
    if (!leasing_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Leasing !"), txtLeasing);
    if (!terminal_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Terminal !"), txtTerminal);
    if (!mot->transportadora->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Transportadora !"), mot->txtCodTransp);
    if (!confereMotoristaAoGravar(*mot))
        return false;
    QDateTime saida;
    if (!confereSaidaAoGravar(*data, prazos_, saida))
        return false;
    if (!confereDataDoPreCadastro(saida))
        return false;
    // The booking in the box goes out with the unit or the release waits: a number the check refused
    // (a used-up line, another type), or one kept by "Fixar os dados" from the last unit, is checked
    // again for this unit, and a refusal shows the check's own message with nothing written.
    if (emNovaLiberacao() && !txtNBooking->text().trimmed().isEmpty() && documentoLembrado() <= 0) {
        confereDocumento();
        if (documentoLembrado() <= 0)
            return false;
    }

    dados::LiberacaoOffHire& l = liberacao_;
    l = dados::LiberacaoOffHire{};
    preencheLiberacao(l, saida);
    l.armId = armIdSaida_;
    l.leasId = leasing_->id().toLongLong();
    l.bkgId = documentoLembrado();
    l.bkgNumero = l.bkgId > 0 ? txtNBooking->text().trimmed() : QString();
    l.solicitacao = textoGuardado(txtSolicServ, txtSolicServ->text());
    gravada_ = dados::OffHireLiberada{};
    return true;
}

void frmLibVzOffHire::gravaMovimento(db::Connection& c)
{
    gravaComSaldoNoContainer([&] { gravada_ = dados::gravaLiberacaoOffHire(c, liberacao_); });
}

void frmLibVzOffHire::numeraMovimento(db::Connection& c)
{
    gravada_.intercambio = dados::numeraLiberacaoOffHire(c, gravada_);
}

void frmLibVzOffHire::aposGravar()
{
    lblInter->setText(QString::number(gravada_.intercambio));
    if (gravada_.saldo && *gravada_.saldo < 1)
        aviso(dados::kSaldoBooking(liberacao_.bkgNumero));
    if (chkImpress->isChecked())
        imprimeRecibo(gravada_.crunId, Recibo::SaidaModelo2);
    limpaAposGravar();
}

}  // namespace qv
