#include "gate/frmLibVzOnHire.h"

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
#include "containers/regras/Instrucoes.h"
#include "containers/regras/Reservas.h"
#include "gate/BlocosPortaria.h"
#include "gate/dados/SaidaTransferencia.h"
#include "gate/dados/Visitas.h"
#include "planning/dados/Leasing.h"
#include "planning/frmMostraInstru.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv {

frmLibVzOnHire::frmLibVzOnHire(QWidget* pai)
    : FormLiberacaoLeasing(pai, Tipo::OnHire, QStringLiteral("frmLibVzOnHire"), QStringLiteral("Liberação ON-HIRE"))
{
    // Stored texts wider than a box are shown and saved back whole; the limits hold for typing.
    limitesAoDigitar(this);
    // The next unit's look-up keeps the driver's CPF, the reservation and its contract, the line's
    // booking, the receiving line, the service request and "Handling Free" whatever "Fixar os dados"
    // says, also where a correction or the truck filled them: the clerk releases several units of one
    // reservation in a row. A reservation kept so is checked again for the new unit at the save; a
    // correction shows its own values.
    for (QWidget* w : std::initializer_list<QWidget*>{mot->txtRg, txtNContrato, lblContrato, txtNBooking, armador_->caixa(),
                                                      txtSolicServ, chkHandling})
        preenchimento_->mantem(w);
}

// ---------------------------------------------------------------------------------------------------
// The container check

void frmLibVzOnHire::procuraContainer()
{
    const std::optional<dados::VisitaDaLiberacao> v = procuraVisita(novoFocoDoContainer_);
    if (!v)
        return;
    if (saiuPorOutraLiberacao(*v, dados::kSaidaOnHire))
        return;
    if (v->aberta)
        carregaNova(*v);
    else
        carregaCorrecao(*v);
}

void frmLibVzOnHire::carregaNova(const dados::VisitaDaLiberacao& v)
{
    if (v.armType == QLatin1String("A")) {
        aviso(QStringLiteral("Conteiner pertence ao Armador (") + v.armNome + QStringLiteral(") !"));
        cmdGravar->setEnabled(false);
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A unit in another status STATUS_TYPE names does not go on hire; an unlisted or null status passes.
    if (const QString recusa = v.status == QLatin1String("OK") ? QString() : dados::recusaDoStatus(banco(), v.status); !recusa.isEmpty()) {
        aviso(recusa);
        lblTpCntr->clear();
        lblTara->clear();
        lblArmador->clear();
        txtCntr->clear();
        cmdGravar->setEnabled(false);
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    db::Connection& c = banco();
    lembraVisita(v, Modo::Nova);
    // The reservation box an earlier correction locked takes this unit's reservation.
    txtNContrato->setEnabled(true);
    data->atualiza();
    limpaParaNovaUnidade();
    mostraUnidade(v, false);
    // A unit with an open instruction or reserved for a booking stays shown, but never goes on hire,
    // even when the reservation or driver check enables Gravar again.
    if (portaria::instrucaoPendenteBloqueia(c, numeroLembrado_, cmdGravar)) {
        recusaUnidadeCarregada();
        return;
    }
    data->atualizaHora();
    txtLacreTerm->clear();
    if (VerificaReservaCntr(c, crunId_)) {
        cmdGravar->setEnabled(false);
        recusaUnidadeCarregada();
        return;
    }
    cmdGravar->setEnabled(true);
    if (VerificaDestinoEmbarque(c, crunId_)) {
        cmdGravar->setEnabled(false);
        Limpa();
        return;
    }
    cmdGravar->setEnabled(true);
    avisaPrazoNaConsulta();
}

void frmLibVzOnHire::carregaCorrecao(const dados::VisitaDaLiberacao& v)
{
    // A correction shows the stored release whole: a value it lacks, null or blank, empties its box.
    aviso(QStringLiteral("Container já Saiu do Terminal !"));
    lembraVisita(v, Modo::Correcao);
    lblInter->setText(v.intercambioSaida ? QString::number(*v.intercambioSaida) : QString());
    preenchimento_->preenche(mot->txtPlaca, v.placaSaida, Preenchimento::Modo::Correcao);
    portaria::mostraMotoristaDaSaida(v, *mot, txtObs, txtLacreTerm, txtLacreMaqui);
    data->mostra(v.dataSaida);
    preenchimento_->preenche(txtNBooking, v.onhireBooking, Preenchimento::Modo::Correcao, v.onhireBooking.toUpper());
    // The release's reservation is shown and kept; it cannot be changed in a correction.
    if (v.onhireId && !v.onhireDoc.isEmpty()) {
        preenchimento_->preenche(txtNContrato, v.onhireDoc, Preenchimento::Modo::Correcao);
        lembraDocumento(*v.onhireId);
        txtNContrato->setEnabled(false);
        preenchimento_->preenche(lblContrato, v.onhireContrato, Preenchimento::Modo::Correcao);
    } else {
        // Stored without a reservation: nothing of the unit shown before stays in the box.
        preenchimento_->preenche(txtNContrato, QVariant(), Preenchimento::Modo::Correcao);
        esqueceDocumento();
        preenchimento_->preenche(lblContrato, QVariant(), Preenchimento::Modo::Correcao);
        txtNContrato->setEnabled(true);
    }
    preenchimento_->preenche(chkHandling, opcional(v.handlingSaida), Preenchimento::Modo::Correcao);
    preenchimento_->preenche(txtSolicServ, v.solicitacaoSaida, Preenchimento::Modo::Correcao, v.solicitacaoSaida.toUpper());
    preenchimento_->preenche(terminal_, v.termCodeSaida, Preenchimento::Modo::Correcao);
    preenchimento_->preenche(armador_, v.armCodeSaida, Preenchimento::Modo::Correcao);
    mostraUnidade(v, false);
    if (const std::optional<qint64> inst = dados::instrucaoConcluidaDaVisita(banco(), crunId_))
        plan::MostraInstrucao(*inst);
}

// ---------------------------------------------------------------------------------------------------
// The reservation check

void frmLibVzOnHire::confereDocumento()
{
    // Leaving the screen does not check the reservation.
    if (QApplication::focusWidget() == cmdSair)
        return;
    // A correction keeps the release's reservation.
    if (emCorrecao() && documentoLembrado() > 0)
        return;
    esqueceDocumento();
    const QString numero = txtNContrato->text().trimmed().toUpper();
    if (numero.isEmpty())
        return;
    cmdGravar->setEnabled(true);
    Ampulheta ampulheta;
    db::Connection& c = banco();
    const auto recusaReserva = [&](const QString& mensagem, bool limpaContrato) {
        ampulheta.restaura();
        aviso(mensagem);
        txtNContrato->clear();
        if (limpaContrato)
            lblContrato->clear();
        txtNContrato->setFocus(Qt::OtherFocusReason);
        cmdGravar->setEnabled(false);
    };
    const std::optional<dados::ReservaOnHire> r = dados::reservaOnHire(c, numero, false);
    if (!r)
        return recusaReserva(QStringLiteral("Reserva não Cadastrada !"), true);
    if (!r->contrato.isEmpty())
        lblContrato->setText(r->contrato);
    if (!r->armadorCodigo.isEmpty())
        armador_->mostraCodigo(r->armadorCodigo);
    // The reservation is tested against the unit the screen holds now; with none, no reservation passes.
    if (crunId_ <= 0) {
        const std::optional<dados::LeasingDaReserva> l = dados::leasingDaReservaOnHire(c, r->id);
        return recusaReserva(QStringLiteral("Reserva Pertence a Leasing (") + (l ? l->nome : QString()) + QStringLiteral(" !"), false);
    }
    const QString recusa = dados::recusaDaReservaOnHire(c, r->id, crunId_, armIdUnidade_, QDate::currentDate());
    if (!recusa.isEmpty())
        return recusaReserva(recusa, !recusa.startsWith(QStringLiteral("Reserva Pertence")));
    lembraDocumento(r->id);
    cmdGravar->setEnabled(true);
    txtTerminal->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------------
// The save

bool frmLibVzOnHire::confereGravacao()
{
    if (!confereUnidadeAoGravar())
        return false;
    if (!confereCpfAoGravar(*mot))
        return false;
    if (txtNContrato->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor Digite o Numero da Reserva !"), txtNContrato);
    // A new release goes only with a reservation accepted for the number shown: one kept by "Fixar os
    // dados" from the last unit (or refused before) is checked again for this unit, with the check's
    // own messages.
    if (emNovaLiberacao() && documentoLembrado() <= 0) {
        confereDocumento();
        if (documentoLembrado() <= 0)
            return false;
    }
    if (!terminal_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Terminal !"), txtTerminal);
    if (!mot->transportadora->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Transportadora !"), mot->txtCodTransp);
    if (mot->txtMotorista->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite o Nome do Motorista !"), mot->txtMotorista);
    if (mot->txtPlaca->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite a Placa do Veículo !"), mot->txtPlaca);
    if (!ValidaPlaca(mot->txtPlaca->text().trimmed()))
        return recusa(QStringLiteral("Placa Invalida !"), mot->txtPlaca);
    if (txtLacreTerm->text().size() < 6)
        return recusa(QStringLiteral("Por favor digite o Lacre do Terminal !"), txtLacreTerm);
    // The receiving line is stored with the release: without one nothing is saved.
    if (!armador_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Armador !"), txtCodArm);
    QDateTime saida;
    if (!confereSaidaAoGravar(*data, prazos_, saida))
        return false;

    dados::LiberacaoOnHire& l = liberacao_;
    l = dados::LiberacaoOnHire{};
    preencheLiberacao(l, saida);
    l.armId = armador_->id().toLongLong();
    l.armIdDono = armIdUnidade_;
    l.onhireId = documentoLembrado();
    l.bookingLinha = textoGuardado(txtNBooking, txtNBooking->text());
    l.solicitacao = textoGuardado(txtSolicServ, txtSolicServ->text());
    l.motoId = mot->motoId();
    gravada_ = dados::OnHireLiberada{};
    return true;
}

void frmLibVzOnHire::gravaMovimento(db::Connection& c)
{
    gravada_ = dados::gravaLiberacaoOnHire(c, liberacao_);
}

void frmLibVzOnHire::numeraMovimento(db::Connection& c)
{
    gravada_.intercambio = dados::numeraLiberacaoOnHire(c, gravada_);
}

void frmLibVzOnHire::aposGravar()
{
    // Unlike the off-hire release, the new interchange number is not shown.
    if (chkImpress->isChecked())
        imprimeRecibo(gravada_.crunId, Recibo::Saida);
    limpaAposGravar();
}

}  // namespace qv
