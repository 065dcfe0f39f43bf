#include "gate/frmLibVenda.h"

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
#include "containers/regras/Instrucoes.h"
#include "containers/regras/Reservas.h"
#include "gate/BlocosPortaria.h"
#include "gate/dados/SaidaTransferencia.h"
#include "gate/dados/Visitas.h"
#include "gate/recibos/Recibos.h"
#include "planning/dados/Bookings.h"
#include "planning/frmMostraInstru.h"
#include "planning/frmMostraInstruBooking.h"
#include "shell/Sessao.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv {

namespace {

QString limpo(const QString& t)
{
    return semApostrofos(t).trimmed().toUpper();
}

}  // namespace

frmLibVenda::frmLibVenda(QWidget* pai)
    : FormLiberacaoLeasing(pai, Tipo::Venda, QStringLiteral("frmLibVenda"), QStringLiteral("Liberação para Venda"))
{
    // Stored texts wider than a box are shown and saved back whole; the limits hold for typing.
    limitesAoDigitar(this);
}

void frmLibVenda::esqueceDaTela()
{
    tipoProprietario_.clear();
}

// ---------------------------------------------------------------------------------------------------
// The container check

void frmLibVenda::procuraContainer()
{
    sessao().EscolheImpressora = QStringLiteral("F");
    const std::optional<dados::VisitaDaLiberacao> v = procuraVisita(QApplication::focusWidget());
    if (!v)
        return;
    // Tare and type show the unit found, also one the activity test refuses.
    mostraTaraETipo(*v, false);
    if (saiuPorOutraLiberacao(*v, dados::kSaidaVenda))
        return;
    if (v->aberta)
        carregaNova(*v);
    else
        carregaCorrecao(*v);
}

void frmLibVenda::carregaNova(const dados::VisitaDaLiberacao& v)
{
    db::Connection& c = banco();
    lembraVisita(v, Modo::Nova);
    // A correction may have locked the box on its recorded document; a new unit types its own.
    txtNContrato->setEnabled(true);
    data->atualiza();
    limpaParaNovaUnidade();
    mostraUnidade(v, false);
    if (!v.armNome.isEmpty())
        tipoProprietario_ = v.armType;
    data->atualizaHora();

    // A unit in another status STATUS_TYPE names is not sold; an unlisted or null status passes.
    if (const QString recusa = v.status == dados::kStatusVenda ? QString() : dados::recusaDoStatus(c, v.status); !recusa.isEmpty()) {
        aviso(recusa);
        lblTpCntr->clear();
        lblTara->clear();
        lblArmador->clear();
        txtCntr->clear();
        cmdGravar->setEnabled(false);
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (portaria::instrucaoPendenteBloqueia(c, numeroLembrado_, cmdGravar))
        return;
    if (VerificaReservaCntr(c, crunId_)) {
        cmdGravar->setEnabled(false);
        return;
    }
    cmdGravar->setEnabled(true);
    txtLacreTerm->clear();
    if (VerificaDestinoEmbarque(c, crunId_)) {
        cmdGravar->setEnabled(false);
        return;
    }
    cmdGravar->setEnabled(true);
    avisaPrazoNaConsulta();
}

void frmLibVenda::carregaCorrecao(const dados::VisitaDaLiberacao& v)
{
    // A correction shows the stored release whole, through the fill place: a value it lacks, null or
    // blank, empties its box; the next unit's look-up empties what the clerk did not type over.
    aviso(QStringLiteral("Container já Saiu do Terminal !"));
    lembraVisita(v, Modo::Correcao);
    constexpr auto correcao = Preenchimento::Modo::Correcao;
    preenchimento_->preenche(lblInter, v.intercambioSaida ? QVariant(*v.intercambioSaida) : QVariant(), correcao);
    preenchimento_->preenche(mot->txtPlaca, v.placaSaida, correcao);
    preenchimento_->preenche(mot->txtMotorista, v.motoristaSaida, correcao);
    preenchimento_->preenche(txtObs, v.observacaoSaida, correcao);
    preenchimento_->preenche(txtLacreTerm, v.lacrePorta, correcao);
    preenchimento_->preenche(txtLacreMaqui, v.lacreMaquina, correcao);
    data->mostra(v.dataSaida);
    // The document the release recorded is shown and kept; a reservation's id goes on with it.
    txtNContrato->setEnabled(v.bkgNumero.isEmpty());
    preenchimento_->preenche(txtNContrato, v.bkgNumero, correcao);
    if (!v.onhireDoc.isEmpty()) {
        preenchimento_->preenche(txtNContrato, v.onhireDoc, correcao);
        txtNContrato->setEnabled(false);
        lembraDocumento(v.onhireId.value_or(0));
    }
    // The CPF box shows the driver row's MOTO_RG, as the rental release's correction does.
    if (!v.motoRgSaida.isEmpty()) {
        preenchimento_->preenche(mot->txtRg, v.motoRgSaida, correcao);
        mot->confereCpf();
    }
    preenchimento_->preenche(chkHandling, opcional(v.handlingSaida), correcao);
    preenchimento_->preenche(txtSolicServ, v.solicitacaoSaida, correcao, v.solicitacaoSaida.toUpper());
    // The carrier's code is checked as when it is typed (an unregistered one told and emptied).
    if (!v.transpCodeSaida.isEmpty() && mot->transportadora->mostraCodigo(v.transpCodeSaida))
        preenchimento_->preenche(mot->transportadora, v.transpCodeSaida, correcao);
    else
        mot->transportadora->limpa();
    preenchimento_->preenche(cliente_, v.clienteCodeSaida, correcao);
    mostraUnidade(v, true);
    if (!v.armNome.isEmpty())
        tipoProprietario_ = v.armType;
    // The recorded plate is written again and checked as when it is typed; the door seal again after it.
    if (!v.placaSaida.isEmpty()) {
        preenchimento_->preenche(mot->txtPlaca, v.placaSaida, correcao);
        conferePlaca();
    }
    preenchimento_->preenche(txtLacreTerm, v.lacrePorta, correcao);
    portaria::instrucaoPendenteBloqueia(banco(), numeroLembrado_, cmdGravar);
}

// ---------------------------------------------------------------------------------------------------
// The reservation check

void frmLibVenda::confereDocumento()
{
    // Leaving the screen does not check the document.
    if (QApplication::focusWidget() == cmdSair)
        return;
    if (txtNContrato->text().trimmed().isEmpty())
        return;
    const QString numero = limpo(txtNContrato->text());
    if (txtNContrato->text() != numero)
        txtNContrato->setText(numero);
    esqueceDocumento();
    Ampulheta ampulheta;
    cmdGravar->setEnabled(true);
    db::Connection& c = banco();
    const bool leasing = tipoProprietario_ == QLatin1String("L");
    const dados::DocumentoDeVenda d = leasing ? dados::reservaDeVenda(c, numero, armIdUnidade_, crunId_, c.hojeServidor())
                                              : dados::bookingDeVenda(c, numero, armIdUnidade_);
    if (!d.aceito()) {
        ampulheta.restaura();
        aviso(d.recusa);
        if (d.limpaTela) {
            // A booking of another line leaves the clerk in the booking box of the cleared screen.
            if (d.focoNaCaixa)
                txtNContrato->setFocus(Qt::OtherFocusReason);
            Limpa();
            return;
        }
        txtNContrato->setFocus(Qt::OtherFocusReason);
        cmdGravar->setEnabled(false);
        return;
    }
    lembraDocumento(d.id);
    cmdGravar->setEnabled(true);
    ampulheta.restaura();
    if (!leasing) {
        if (const std::optional<qint64> inst = InstrucaoBooking(c, numero))
            plan::MostraInstrucaoBooking(*inst);
    }
}

// ---------------------------------------------------------------------------------------------------
// The truck

bool frmLibVenda::aceitaCaminhao(const dados::PreCadastroLeasing& p, qint64 crunId)
{
    // A sale booking kept for other units (or this unit kept for another booking) does not take it:
    // the check has said so, and the screen starts over.
    if (!VerificaBookingSegregado2(banco(), crunId, p.bkgId))
        return true;
    Limpa();
    return false;
}

// ---------------------------------------------------------------------------------------------------
// The save

bool frmLibVenda::confereGravacao()
{
    if (!confereUnidadeAoGravar())
        return false;
    if (!mot->transportadora->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Transportadora !"), mot->txtCodTransp);
    // The buyer is asked for between the driver's name and the plate.
    if (!confereMotoristaAoGravar(*mot, [this] {
            return cliente_->temEscolha() || recusa(QStringLiteral("Por favor selecione o Comprador !"), txtCodCliente);
        }))
        return false;
    QDateTime saida;
    if (!confereSaidaAoGravar(*data, prazos_, saida))
        return false;
    if (!confereDataDoPreCadastro(saida))
        return false;
    // A typed document that the check did not accept for this unit never reaches the save: one kept
    // from the last unit (or refused before) is checked again for this unit, with its own messages.
    if (emNovaLiberacao() && !txtNContrato->text().trimmed().isEmpty() && documentoLembrado() <= 0) {
        confereDocumento();
        if (documentoLembrado() <= 0)
            return false;
    }
    const qint64 documento = documentoLembrado();

    dados::LiberacaoVenda& l = liberacao_;
    l = dados::LiberacaoVenda{};
    preencheLiberacao(l, saida);
    l.tipoProprietario = tipoProprietario_;
    if (tipoProprietario_ == QLatin1String("L"))
        l.onhireId = documento;
    else
        l.bkgId = documento;
    l.documento = txtNContrato->text();
    l.bkgNumero = txtNContrato->text().trimmed();
    l.clienteId = cliente_->id().toLongLong();
    l.solicitacao = textoGuardado(txtSolicServ, txtSolicServ->text());
    gravada_ = dados::VendaLiberada{};
    return true;
}

void frmLibVenda::gravaMovimento(db::Connection& c)
{
    gravaComSaldoNoContainer([&] { gravada_ = dados::gravaLiberacaoVenda(c, liberacao_); });
}

void frmLibVenda::numeraMovimento(db::Connection& c)
{
    gravada_.intercambio = dados::numeraLiberacaoVenda(c, gravada_);
}

void frmLibVenda::aposGravar()
{
    // The line this release used up is told once the release is committed.
    if (gravada_.saldo && *gravada_.saldo <= 0)
        aviso(dados::kSaldoBooking(liberacao_.bkgNumero));
    if (chkImpress->isChecked()) {
        // In the text receipt mode the clerk picks the printer of the sale's receipt.
        const bool escolhe = sessao().ModoImpressao.trimmed().toUpper() == QLatin1String("U");
        ImprimeIntercambio(int(gravada_.crunId), Intercambio::SaidaVendaLocacao, {.escolheImpressora = escolhe, .pai = this});
    }
    limpaAposGravar();
}

}  // namespace qv
