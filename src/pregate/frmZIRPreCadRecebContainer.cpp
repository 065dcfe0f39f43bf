// The receipt pre-registration's container check (the unit typed, its look-ups by kind of return, the
// duplicates, the appointment alert, the instruction) and its requisition (import appointment) look-up.

#include "pregate/frmZIRPreCadReceb.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/dados/Containers.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/MotoristasPortaria.h"
#include "planning/frmMostraInstru.h"
#include "pregate/dados/PreCadRecebEdicao.h"
#include "pregate/frmMsgAgenda.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <stdexcept>

namespace qv {

using pregate::recusa;

// ---------------------------------------------------------------------------------------------------
// The container check

void frmZIRPreCadReceb::containerSaiu()
{
    // The result of the check is dropped and a thrown failure is shown here, so a caller such as
    // preencheRequisicao goes on with its remaining boxes even when the unit was refused.
    try {
        confereContainer();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Builds a new snapshot of the four register columns that the check shows. A number without a
// register row gets a snapshot with no row taken.
void frmZIRPreCadReceb::tiraRetratoDoContainer(db::Connection& c, const QString& numero)
{
    retratoCntr_ = dados::RetratoLinha(QStringLiteral("CONTAINER"), QStringLiteral("CNTR_ID"),
                                       {QStringLiteral("CNTR_TARA"), QStringLiteral("CNTR_PAYLOAD"), QStringLiteral("TYPE_ID"),
                                        QStringLiteral("CNTR_MFR_DATE")});
    if (const std::optional<qint64> id = dados::idDaUnidade(c, numero))
        retratoCntr_.tira(c, *id);
}

// Runs from the cheapest test to the dearest: kind chosen, shape of the number, ship schedule,
// register row, look-ups by kind, then duplicates. The later steps rely on the earlier ones,
// because the look-ups need a kind and a well-formed number. True means that the unit may stay in
// the box.
bool frmZIRPreCadReceb::confereContainer()
{
    // Forgotten before the first early return, so that an emptied or refused box cannot leave the
    // previous unit's register row behind for the save to compare with.
    retratoCntr_.esquece();
    if (txtCntr->text().trimmed().isEmpty())
        return false;
    // A negative index means that no kind is chosen. The kind decides which look-ups run, so the
    // number is refused before anything is read.
    if (tipo() < 0) {
        txtCntr->clear();
        return recusa(QStringLiteral("Por favor, selecione o Tipo de Cadastro !"), txtCntr);
    }
    // Upper-cased, without apostrophes, then trimmed: a blank behind an apostrophe goes too.
    const QString numero = semApostrofos(txtCntr->text()).toUpper().trimmed();
    // The cleaned number goes back into the box because later steps, such as the modality look-up
    // of the requisition, read the box and not this local.
    txtCntr->setText(numero);
    // A new unit: what the previous unit's look-ups filled and the clerk did not type goes first.
    novaConsulta(consultaUnidade_, Origem::Unidade);
    const auto recusaNumero = [&](const QString& mensagem) {
        txtCntr->clear();
        return recusa(mensagem, txtCntr);
    };
    // Splits the number into a four-character prefix and the seven characters behind it:
    // "ABCU1234567" gives "ABCU" and "1234567".
    if (!ValidaPrefixoCntr(numero.left(4)) || !ValidaNumeroCntr(numero.mid(4, 7)))
        return recusaNumero(QStringLiteral("Número errado !"));
    // mid(4, 7) above ignores whatever follows the eleventh character, so "ABCU12345678" gets
    // through the first test with the same "1234567" and is stopped here, having 12 characters.
    if (numero.size() != 11)
        return recusaNumero(QStringLiteral("Numero errado !"));
    // An empty text from the digit test means that the number passed.
    if (!FalhaNumeroCntr(numero, TesteCntr::SoDigito).isEmpty())
        return recusaNumero(QStringLiteral("Digito errado !"));

    db::Connection& c = banco();
    Ampulheta ampulheta;
    // A unit in the ship's schedule is refused for every kind but 3, which takes its data from
    // that schedule in buscaPorTipo. A schedule hit without a ship and voyage text does not
    // refuse.
    if (tipo() != 3 && ExisteScheduleCntr(c, numero)) {
        const QString navioViagem = NavioViagemSchedule(c, numero);
        if (!navioViagem.isEmpty()) {
            ampulheta.restaura();
            txtCntr->clear();
            return recusa(QStringLiteral("Container na Relação de Descarga, Navio/Viagem - ") + navioViagem);
        }
    }

    // The unit's register row.
    CntrId = 0;
    // Taken before the row is read for display. If another workstation writes between the two
    // reads, the snapshot holds the older values and the difference still shows at the save; the
    // other order would hide it.
    tiraRetratoDoContainer(c, numero);
    if (const auto r = dados::containerRegistrado(c, numero)) {
        CntrId = r->id;
        // The place gets the stored value and the text to show as two arguments. The manufacture
        // date below works the same way: the box shows month and year while the full date is
        // handed over as the value.
        if (r->tara)
            poe(consultaUnidade_, txtTara, *r->taraValor, *r->tara);
        if (r->fabricacao.isValid())
            poe(consultaUnidade_, rozDTManuf, r->fabricacao, r->fabricacao.toString(QStringLiteral("MM/yyyy")));
        if (r->payload)
            poe(consultaUnidade_, txtMGW, *r->payloadValor, *r->payload);
        if (r->typeCode) {
            poe(consultaUnidade_, tipoCntr_, *r->typeCode);
            // Filling the code by program does not fire the focus check, so the check is called by
            // hand, here and after each other look-up that brings a type code.
            tipoSaiu();
        }
    }

    // An alteration keeps its stored data and skips the look-ups by kind. On a new record, a
    // requisition already in its box takes their place; this is also the path when the requisition
    // itself brings the unit.
    if (!alteracao_) {
        if (!txtReq->text().trimmed().isEmpty())
            cmdGravar->setEnabled(true);
        else
            buscaPorTipo(numero);
        // buscaPorTipo returns nothing; an emptied unit box is the sign that alertaAgendamento
        // refused the unit.
        if (txtCntr->text().isEmpty())
            return false;   // the appointment alert took the unit away
    }

    // The duplicate look-up below gets just the number, with no id to leave out, so a record that
    // is already stored must not reach it.
    if (PrecadId != 0)
        return true;
    // Empties the boxes that describe the unit and blocks the save. Owner, ship and the other
    // look-up results stay until the next unit's look-up takes them back.
    const auto limpaDuplicado = [&] {
        txtCntr->clear();
        txtTpCntr->clear();
        cboTpCntr->clear();
        txtTara->clear();
        txtMGW->clear();
        rozDTManuf->clear();
        cmdGravar->setEnabled(false);
    };
    if (dados::preCadastroRecebAberto(c, numero)) {
        ampulheta.restaura();
        aviso(dados::kContainerJaNoPreCadastro);
        limpaDuplicado();
        txtCntr->setFocus(Qt::OtherFocusReason);
        return false;
    }
    cmdGravar->setEnabled(true);
    if (dados::visitaAbertaDoContainer(c, numero)) {
        ampulheta.restaura();
        aviso(QStringLiteral("Container Já no Terminal !"));
        limpaDuplicado();
        return false;
    }
    cmdGravar->setEnabled(true);
    // A pending instruction is shown but does not refuse the unit: the tab is still filled and the
    // check still succeeds.
    if (const auto instId = InstrucaoPendenteCntr(c, numero)) {
        ampulheta.restaura();
        plan::MostraInstrucao(*instId);
    }
    Mostra_Instrucao(numero);
    return true;
}

// Kind 0 looks for a return appointment, then the discharge list; kind 1 reads the last gate-out;
// kind 2 looks for an appointment, then an open off-hire document; kind 3 reads the register and
// the ship's schedule. Other kinds look up nothing. Fills go through consultaUnidade_, so the next
// unit can take them back, and a value missing from the row found leaves its box alone.
void frmZIRPreCadReceb::buscaPorTipo(const QString& numero)
{
    db::Connection& c = banco();
    switch (tipo()) {
    case 0: {
        // Two levels of optional: an empty outer one means no appointment, and the search goes on.
        // A filled outer one with an empty inner one is an appointment without a number, which
        // ends the search with no alert.
        if (const auto agendamento = dados::agendamentoDoContainer(c, numero)) {
            if (*agendamento)
                alertaAgendamento(**agendamento);
            return;
        }
        cmdGravar->setEnabled(true);
        const auto o = dados::overdueDoContainer(c, numero, true);
        // Not being on the discharge list is no refusal. The date is dropped together with its
        // origin, so that neither describes an earlier unit.
        if (!o) {
            lblOverdeu->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255); color: rgb(0, 0, 0);"));
            lblOverdeu->setText(QStringLiteral("NÃO LOCALIZADO EM LISTA"));
            dataOverdue_.clear();
            origemOverdue_ = Origem::Nenhuma;
            return;
        }
        dataOverdue_ = o->data.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        // The origin is recorded with the value so that the next unit check, and not the next
        // requisition, takes this date back.
        origemOverdue_ = Origem::Unidade;
        poe(consultaUnidade_, armador_, o->armCode);
        if (o->bl)
            poe(consultaUnidade_, txtBl, *o->bl);
        if (o->viagem)
            poe(consultaUnidade_, txtViagem, *o->viagem);
        if (o->typeCode) {
            poe(consultaUnidade_, tipoCntr_, *o->typeCode);
            tipoSaiu();
        }
        if (o->importador) {
            poe(consultaUnidade_, txtNomeImportador, *o->importador);
            lblOverdeu->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 0); color: rgb(255, 0, 0);"));
            lblOverdeu->setText(o->data.toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QStringLiteral(" - ")
                                + o->arquivo.value_or(QString()));
        }
        mostraModalidade(o->modalidade);
        origemModalidade_ = Origem::Unidade;
        if (o->navio)
            poe(consultaUnidade_, txtNomeNavio, *o->navio);
        if (o->navId) {
            // The list row holds the ship's id while the line pair is filled by code, hence the
            // extra look-up. An id without a code leaves the pair as it was.
            if (const auto codigo = dados::codigoDoNavio(c, *o->navId))
                poe(consultaUnidade_, navio_, *codigo);
            txtPlaca->setFocus(Qt::OtherFocusReason);
        }
        poe(consultaUnidade_, porto_, QStringLiteral("BRMAO"));
        return;
    }
    case 1: {
        const auto u = dados::ultimaSaidaDoContainer(c, numero);
        if (!u)
            return;
        if (u->armCode)
            poe(consultaUnidade_, armador_, *u->armCode);
        if (u->navCode)
            poe(consultaUnidade_, navio_, *u->navCode);
        if (u->viagem)
            poe(consultaUnidade_, txtViagem, *u->viagem);
        if (u->depotCode)
            poe(consultaUnidade_, deposito_, *u->depotCode);
        if (u->clienteCode)
            poe(consultaUnidade_, cliente_, *u->clienteCode);
        return;
    }
    case 2: {
        if (const auto agendamento = dados::agendamentoDoContainer(c, numero)) {
            if (*agendamento)
                alertaAgendamento(**agendamento);
            return;
        }
        // The same two levels as above: the first test finds a document row, the second a number
        // in it.
        if (const auto documento = dados::documentoOffHireAberto(c, numero); documento && *documento) {
            poe(consultaUnidade_, txtBl, **documento);
            // Runs the check of a typed document, so a number filled by the look-up is verified in
            // the same way as one the clerk enters.
            blSaiu();
        }
        return;
    }
    case 3: {
        CntrId = 0;
        tiraRetratoDoContainer(c, numero);
        if (const auto r = dados::containerRegistrado(c, numero)) {
            CntrId = r->id;
            if (r->tara)
                poe(consultaUnidade_, txtTara, *r->taraValor, *r->tara);
            if (r->typeCode) {
                poe(consultaUnidade_, tipoCntr_, *r->typeCode);
                tipoSaiu();
            }
            if (r->payload)
                poe(consultaUnidade_, txtMGW, *r->payloadValor, *r->payload);
            if (r->fabricacao.isValid())
                poe(consultaUnidade_, rozDTManuf, r->fabricacao, r->fabricacao.toString(QStringLiteral("MM/yyyy")));
        }
        // The schedule is searched by register id, not by number, so a unit without a register row
        // has nothing to look up.
        if (CntrId <= 0)
            return;
        if (const auto s = dados::scheduleDoContainer(c, CntrId)) {
            if (s->armCode)
                poe(consultaUnidade_, armador_, *s->armCode);
            if (s->viagem)
                poe(consultaUnidade_, txtViagem, *s->viagem);
            if (s->portCode)
                poe(consultaUnidade_, porto_, *s->portCode);
            if (s->navCode)
                poe(consultaUnidade_, navio_, *s->navCode);
            if (s->termCode)
                poe(consultaUnidade_, terminal_, *s->termCode);
        }
        txtPlaca->setFocus(Qt::OtherFocusReason);
        return;
    }
    default:
        return;
    }
}

// A unit held by an equipment-return appointment is pre-registered through that appointment only.
void frmZIRPreCadReceb::alertaAgendamento(const QString& numero)
{
    MostraMsgAgenda(this, numero);
    aviso(dados::kContainerComAgendamento);
    cmdGravar->setEnabled(false);
    txtTpCntr->clear();
    // Emptying this box is what makes confereContainer stop and return false; keep it if the other
    // clears change.
    txtCntr->clear();
    cboTpCntr->clear();
}

void frmZIRPreCadReceb::Limpa_Campos()
{
    txtReq->clear();
    txtPlaca->clear();
    txtBl->clear();
    txtViagem->clear();
    navio_->limpa();
    porto_->limpa();
    rozDTManuf->clear();
    txtMGW->clear();
    txtTara->clear();
    // Tare, MGW and manufacture have just been emptied, so the register row they came from must no
    // longer be compared at the save.
    retratoCntr_.esquece();
    armador_->limpa();
    Mostra_DataHora();
    txtCntr->clear();
    tipoCntr_->limpa();
    // With no kind selected, the next unit typed is refused until the clerk chooses one.
    selecionaTipo(-1);
    lblDtReq->clear();
    lblHrReq->clear();
    lblFaixa->clear();
    cliente_->limpa();
    transportadora_->limpa();
    txtReq->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------------
// The requisition

void frmZIRPreCadReceb::recusaRequisicao(const QString& mensagem, bool limpa, bool gravar, bool foco)
{
    // Number and appointment id go together, so that a cleared box never leaves the id of a
    // refused appointment for the save.
    if (limpa) {
        txtReq->clear();
        AgimpId = 0;
    }
    cmdGravar->setEnabled(gravar);
    aviso(mensagem);
    if (foco)
        txtReq->setFocus(Qt::OtherFocusReason);
}

void frmZIRPreCadReceb::requisicaoSaiu(QWidget*)
{
    if (alteracao_)
        return;
    const QString texto = txtReq->text();
    if (texto.trimmed().isEmpty())
        return;
    bool numerico = false;
    // Just the success flag is used. The look-up gets the text itself, since a double cannot hold
    // every 16-digit number exactly.
    QLocale().toDouble(texto.trimmed(), &numerico);
    if (!numerico)
        return recusaRequisicao(QStringLiteral("Requisição somente numérico !"), true, false, true);
    cmdGravar->setEnabled(true);
    if (texto.size() != 16)
        return recusaRequisicao(QStringLiteral("Requisição Invalida !"), true, true, true);
    try {
        Ampulheta ampulheta;
        db::Connection& c = banco();
        Mostra_DataHora();
        // A new appointment: what the previous one filled and the clerk did not type goes first (with
        // its unit, what that unit's look-ups filled).
        const bool unidade = consultaRequisicao_->intocada(txtCntr);
        // intocada has to be asked before this call, which empties the boxes that the previous
        // appointment filled.
        novaConsulta(consultaRequisicao_, Origem::Requisicao);
        // Applies when the previous appointment brought the unit and that unit has now gone. Its
        // tare, type and register id came from the unit's own look-ups, so they are taken back as
        // well; a unit the clerk typed keeps them.
        if (unidade && txtCntr->text().isEmpty()) {
            novaConsulta(consultaUnidade_, Origem::Unidade);
            CntrId = 0;
            retratoCntr_.esquece();
        }
        const auto a = dados::agendamentoImportacao(c, texto);
        if (!a)
            return recusaRequisicao(QStringLiteral("Agendamento Não Localizado ! "), true, true, true);
        AgimpId = a->id;
        if (PrecadId == 0 && AgimpId > 0 && dados::agendamentoImpUsado(c, AgimpId))
            return recusaRequisicao(dados::kAgendamentoImpJaCadastrado, false, true, false);
        // Appointment type 6 selects index 2 and any other type index 0; a null keeps the clerk's
        // choice. This must come before preencheRequisicao, whose unit check refuses a number
        // while no kind is selected.
        if (a->tipo)
            selecionaTipo(*a->tipo == 6 ? 2 : 0);
        // A null leaves the box; another appointment's tick goes with novaConsulta.
        poe(consultaRequisicao_, chkOfHire, a->ofHire ? QVariant(*a->ofHire == QLatin1String("T")) : QVariant());
        if (a->status == QLatin1String("C"))
            return recusaRequisicao(QStringLiteral("Agendamento com Status Cancelado ! "), true, false, false);
        cmdGravar->setEnabled(true);
        if (a->completed == QLatin1String("T"))
            return recusaRequisicao(QStringLiteral("Agendamento ja recebido ! \r\nFavor solicitar um novo agendamento"), true, false, false);
        // Without this date the day rule below cannot be decided. The throw ends in the catch of
        // this method, which shows the message.
        if (!a->dtFaixa.isValid())
            throw std::runtime_error("o agendamento não tem a data da faixa");
        // The day rule, on the server's date: the appointment's own day at any hour; another day only
        // when the appointment is authorised for it.
        const QDate hoje = c.hojeServidor();
        const QDate dia = a->dtFaixa.date();
        const QString data = dia.toString(QStringLiteral("dd/MM/yyyy"));
        if (hoje < dia && !a->autorizado)
            return recusaRequisicao(QStringLiteral("Agendamento Autorizado para a Data - ") + data, true, true, true);
        if (hoje > dia && !a->autorizado)
            return recusaRequisicao(QStringLiteral("Agendamento para a data - ") + data, true, true, true);
        // With today the 10th, an appointment for the 10th gives 0, one for the 12th gives -1 and
        // one for the 8th gives 1. The last two get this far when authorised.
        preencheRequisicao(*a, hoje == dia ? 0 : hoje < dia ? -1 : 1);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// dia: 0 the appointment's own day (strict), -1 before it, +1 after it.
void frmZIRPreCadReceb::preencheRequisicao(const dados::AgendamentoImportacao& a, int dia)
{
    pregate::mostraMomento(a.dtFaixa, lblDtReq, lblHrReq);
    lblFaixa->setText(a.faixa.value_or(QStringLiteral("-")));
    Preenchimento* const r = consultaRequisicao_;
    if (a.container) {
        // The unit is checked while the requisition box is still filled, so confereContainer skips
        // buscaPorTipo. Otherwise the look-up by kind could find an appointment for this unit and
        // clear it away.
        poe(r, txtCntr, *a.container);
        containerSaiu();
    }
    if (a.transpCode)
        poe(r, transportadora_, *a.transpCode);
    if (dia > 0) {
        if (a.armCode)
            poe(r, armador_, *a.armCode);
        if (a.depotCode)
            poe(r, deposito_, *a.depotCode);
    } else {
        if (a.depotCode)
            poe(r, deposito_, *a.depotCode);
        if (a.armCode)
            poe(r, armador_, *a.armCode);
    }
    // For kind 2 the appointment's client, port, ship and voyage are not used. For the others a
    // missing port becomes "TBN", while the other missing values leave their boxes alone.
    if (tipo() != 2) {
        if (a.clienteCode)
            poe(r, cliente_, *a.clienteCode);
        poe(r, porto_, a.portCode.value_or(QStringLiteral("TBN")));
        if (a.navCode)
            poe(r, navio_, *a.navCode);
        if (a.viagem)
            poe(r, txtViagem, *a.viagem);
    }
    if (a.bl) {
        poe(r, txtBl, *a.bl);
        blSaiu();
    }
    if (a.placa) {
        poe(r, txtPlaca, a.placa->trimmed());
        // Trimming turns a plate of blanks into an empty one. That is refused on the appointment's
        // own day and accepted on another day.
        if (dia == 0 && txtPlaca->text().isEmpty()) {
            recusaRequisicao(QStringLiteral("Container sem Placa do Veículo ! "), true, true, true);
            // The refusal clears just the requisition, so the unit, carrier and other boxes filled
            // above have to be emptied separately.
            Limpa_Campos();
            return;
        }
    }
    // A missing driver document stops the filling on the appointment's own day; on another day the
    // clerk is told and the rest is still filled.
    if (!a.rg) {
        if (dia == 0)
            return recusaRequisicao(QStringLiteral("Container sem Motorista Cadastrado ! "), true, true, true);
        aviso(dia < 0 ? QStringLiteral("Container sem CPF do Motorista Cadastrado !") : QStringLiteral("Container sem Motorista Cadastrado ! "));
    } else {
        const QString rg = pregate::cpfSemPontuacao(*a.rg);
        poe(r, txtRg, rg);
        if (dia == 0 && rg.isEmpty()) {
            recusaRequisicao(QStringLiteral("Container sem CPF do Motorista Cadastrado !"), true, true, true);
            Limpa_Campos();
            return;
        }
        cpfSaiu();
    }
    if (a.overData.isValid()) {
        dataOverdue_ = a.overData.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        // Replaces a date set by the unit check and marks it as the requisition's, so that the
        // next requisition takes it back.
        origemOverdue_ = Origem::Requisicao;
    }
    if (tipo() == 0) {
        // Reads the unit from the box and not from the appointment, because the check above may
        // have cleaned or cleared it.
        mostraModalidade(dados::modalidadeDoOverdue(banco(), txtCntr->text()));
        origemModalidade_ = Origem::Requisicao;
    }
    txtTara->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
