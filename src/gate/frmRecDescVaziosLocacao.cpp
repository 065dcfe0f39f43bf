/*
 * Takes back a rental unit at the gate and records its entry visit. Leaving the number box starts
 * the look-up, which either loads the unit's open visit for correction or pre-fills a new entry
 * from the register and the unit's latest contract. The contract and plate checks add the line,
 * the contract and the truck's pre-registration, kept as ids in members. Those ids hold for the
 * number in numeroLembrado_ and are zeroed once the box shows another. A save copies the screen
 * into devolucao_, the write fills gravada_, and the numbering and the receipt work from gravada_.
 */
#include "gate/frmRecDescVaziosLocacao.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/PreCadRecebimento.h"
#include "planning/frmMostraInstru.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv {

using portaria::BlocoContainer;
using portaria::BlocoDataHora;
using portaria::BlocoMotorista;

// Builds the blocks and boxes first and connects the handlers last, because the handlers use the
// boxes, the depot pair and the date block without testing that they exist.
frmRecDescVaziosLocacao::frmRecDescVaziosLocacao(QWidget* pai)
    : FormPortaria(pai, QStringLiteral("frmRecDescVaziosLocacao"), QStringLiteral("Devolução de Equipamentos - Locação"),
                   QStringLiteral("Devolução"))
{
    setProperty("qvTopo", 200 / 15);
    setProperty("qvEsquerdaPelaTela", true);   // centred on the screen's width, not the client area's
    mot = new BlocoMotorista(fraRecebimento, cmdGravar, BlocoMotorista::Ordem::SoCpf);
    filtroAlfanumerico(mot->txtPlaca);
    mot->avisaCpfNaoCadastrado(false);
    mot->limpaNomeComCpfInvalido(true);
    // A returned unit's driver is found whatever the register says of him.
    mot->procuraMotoristas(BlocoMotorista::Procura::Todos);
    // The save asks only that a CPF is typed, not that it is valid.
    mot->validaCpfAoGravar(false);
    // A carrier list opened on blanks typed in its text searches for them; only an empty text loads nothing.
    mot->transportadora->brancosContamComoTexto();
    quando = new BlocoDataHora(fraRecebimento, BlocoDataHora::Verificacao::VaziaPassa, cmdLimpar, cmdSair);
    mot->txtPlaca->setMaxLength(7);

    txtCntr = caixa(QStringLiteral("txtCntr"), 11, 0, 0, QStringLiteral("Equipamento"));
    // Type, line and tare are shown, not asked for: they come from the register, the contract or
    // the stored visit. The ids saved with the entry live in typeId_ and armId_, not in these
    // labels.
    lblTpCntr = mostrador(QStringLiteral("lblTpCntr"), QStringLiteral("Tipo "));
    poe(lblTpCntr, 0, 4, QStringLiteral("Tipo "), 2);
    lblArmador = mostrador(QStringLiteral("lblArmador"), QStringLiteral("Armador"));
    poe(lblArmador, 1, 0, QStringLiteral("Armador"), 3);
    lblTara = mostrador(QStringLiteral("lblTara"), QStringLiteral("Tara"));
    poe(lblTara, 1, 4, QStringLiteral("Tara"));
    poe(mot->txtPlaca, 2, 0, QStringLiteral("Placa Veiculo"));
    poe(mot->txtCodTransp, 2, 4, QStringLiteral("Transportadora"));
    grade->addWidget(mot->cboTransp, 2, 6, 1, 2);
    poe(mot->txtRg, 3, 0, QStringLiteral("Nº CPF"));
    poe(mot->txtMotorista, 3, 4, QStringLiteral("Motorista"), 3);
    chkHandling = marca(QStringLiteral("chkHandling"), QStringLiteral("Handling Free"), 4, 0, 2);
    txtNContrato = caixa(QStringLiteral("txtNContrato"), 20, 4, 4, QStringLiteral("Contrato"));
    poe(quando->rozDTPEntrada, 5, 0, QStringLiteral("Dt.Entrada"));
    poe(quando->rozHora, 5, 4, QStringLiteral("Hora"));
    chkFixa = marca(QStringLiteral("chkFixa"), QStringLiteral("Fixar os dados"), 6, 0, 2);
    chkImpress = marca(QStringLiteral("chkImpress"), QStringLiteral("Imprimir Intercambio"), 6, 4, 2);
    txtDepot = caixa(QStringLiteral("txtDepot"), 0, 7, 0, QStringLiteral("Deposito"));
    deposito_ = par(txtDepot, QStringLiteral("cboDepot"), 7, 2, parDeposito(), QStringLiteral("Nome do depósito"));
    txtDoc = caixa(QStringLiteral("txtDoc"), 20, 7, 4, QStringLiteral("Solicit.Serviço"));
    txtObs = observacao(QStringLiteral("txtObs"), 200, 8, 0, QStringLiteral("Observação"), 7);
    lblInter = rotuloIntercambio(QStringLiteral("Número do intercâmbio"));
    grade->addWidget(lblInter, 9, 4, 1, 2);
    lblInter->hide();
    grade->setColumnStretch(7, 1);

    ordem({txtCntr, mot->txtPlaca, mot->txtCodTransp, mot->cboTransp, mot->txtRg, mot->txtMotorista, chkHandling, txtNContrato,
           quando->rozDTPEntrada, quando->rozHora, chkFixa, chkImpress, txtDepot, deposito_->combo(), txtDoc, txtObs, cmdGravar, cmdSair,
           cmdLimpar});
    // What Limpa keeps with "Fixar os dados" stays for the next unit also when a look-up filled it.
    fixaComOsDados(chkFixa, {txtDepot, mot->txtCodTransp, txtDoc, chkHandling});

    // Code that writes a number into the box must set numeroLembrado_ first; otherwise this
    // handler takes the new text for another unit and zeroes the ids just read.
    connect(txtCntr, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != numeroLembrado_)
            esquece();
    });
    // Entering the plate box forgets the pre-registration found for the plate: the truck check looks
    // for it afresh.
    aoReceberFoco(mot->txtPlaca, [this] { precadId_ = 0; });
    aoPerderFoco(txtCntr, [this](QWidget* novoFoco) { procuraEquipamento(novoFoco); });
    aoPerderFoco(txtNContrato, [this](QWidget* novoFoco) { confereContrato(novoFoco); });
    aoPerderFoco(mot->txtPlaca, [this](QWidget*) { conferePlaca(); });
    aoLimpar([this] { limpar(); });
    PreencheDataHora();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

// Empties both boxes and does not put the current moment in them. A loaded visit fills them
// afterwards through quando->mostra, so this has to run before carregaVisita.
void frmRecDescVaziosLocacao::PreencheDataHora()
{
    quando->rozDTPEntrada->clear();
    quando->rozHora->clear();
}

// Drops the ids and the pending correction but leaves the boxes as they are. It also empties
// numeroLembrado_, so a look-up must set that again after calling it.
void frmRecDescVaziosLocacao::esquece()
{
    numeroLembrado_.clear();
    cntrId_ = crunId_ = typeId_ = cttId_ = armId_ = precadId_ = 0;
    esqueceCorrecao();
}

// The full clearing, used by the clear button and after a save. Limpa alone leaves the number, the
// type and the tare on the screen.
void frmRecDescVaziosLocacao::limpar()
{
    // Emptying a filled box fires the textChanged handler, which runs esquece; that is how the
    // unit and its open visit are forgotten here, since Limpa does not touch cntrId_, crunId_ or
    // typeId_.
    txtCntr->clear();
    lblArmador->clear();
    lblTpCntr->clear();
    lblTara->clear();
    Limpa();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

// Clears the truck, driver and contract side of the entry but keeps the unit: its number, type and
// tare stay, with their ids. With the fix box ticked the depot, the carrier, the service request
// and the handling mark stay too.
void frmRecDescVaziosLocacao::Limpa()
{
    mot->limpa();
    mot->txtMotorista->clear();
    txtObs->clear();
    lblInter->clear();
    txtNContrato->clear();
    // A loaded visit with a contract locks this box, so clearing has to open it again for the next
    // entry.
    txtNContrato->setEnabled(true);
    lblArmador->clear();
    // These ids belong to the contract and the plate being cleared; left standing, they would be
    // saved with the next contract or truck given for the same unit.
    armId_ = cttId_ = precadId_ = 0;
    PreencheDataHora();
    if (!chkFixa->isChecked()) {
        deposito_->limpa();
        mot->transportadora->limpa();
        txtDoc->clear();
        chkHandling->setChecked(false);
    }
    cmdGravar->setEnabled(true);
}

// Makes a register row the current unit. cntrId_ is what the contract check looks for in the
// contract's list, and typeId_ is what the plate check compares with the pre-registration.
void frmRecDescVaziosLocacao::mostraEquipamento(const dados::EquipamentoLocacao& e)
{
    numeroLembrado_ = e.numero.trimmed();
    txtCntr->setText(numeroLembrado_);
    cntrId_ = e.cntrId;
    typeId_ = e.typeId;
    // The register row pre-fills the labels: what it lacks leaves them as the new look-up left them.
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    preenchimento_->preenche(lblTara, codigoLido(e.tara), novaLinha);
    // The label gets the code, a blank and at most 30 characters of the description: a 4-character
    // code with a 40-character description gives 4 + 1 + 30 = 35 characters.
    preenchimento_->preenche(lblTpCntr, codigoLido(e.typeCode), novaLinha, e.typeCode + QLatin1Char(' ') + e.typeDesc.left(30));
    // The bare code is kept in a property because the label's text also holds the description. A
    // row without a code empties the property only if the label is empty too, so the two stay in
    // step.
    if (!e.typeCode.isEmpty())
        lblTpCntr->setProperty("codigo", e.typeCode);
    else if (lblTpCntr->text().isEmpty())
        lblTpCntr->setProperty("codigo", QString());
}

// Runs each time the number box loses the focus, also when the number is unchanged, and then reads
// everything afresh. An empty box, or leaving for the exit button, starts nothing.
void frmRecDescVaziosLocacao::procuraEquipamento(QWidget* novoFoco)
{
    if (txtCntr->text().isEmpty() || novoFoco == cmdSair)
        return;
    const QString texto = semApostrofos(txtCntr->text()).trimmed().toUpper();
    if (texto != txtCntr->text())
        txtCntr->setText(texto);
    Ampulheta ampulheta;
    // Only a text of exactly 11 characters goes through the container number check. One of 10, for
    // instance, goes straight to the look-up, as a rental unit may carry another kind of number.
    if (texto.size() == 11) {
        const QString falha = BlocoContainer::falhaDoNumero(texto);
        if (!falha.isEmpty()) {
            ampulheta.restaura();
            aviso(falha);
            txtCntr->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // A new look-up: nothing the previous unit filled in stays, but for what the clerk typed.
    preenchimento_->novaConsulta();
    PreencheDataHora();
    // Must come before the next line, as it empties numeroLembrado_. It matters when the same
    // number is looked up again: the text has not changed, so the handler has forgotten nothing.
    esquece();
    numeroLembrado_ = texto;
    db::Connection& c = banco();

    QString numero;
    if (const std::optional<qint64> aberta = dados::visitaAbertaDoEquipamento(c, texto, numero)) {
        if (const std::optional<dados::EquipamentoLocacao> e = dados::equipamentoLocacao(c, numero))
            mostraEquipamento(*e);
        // The open visit's number replaces the typed one. It is remembered before the box is
        // written, so that the change of text does not wipe the ids mostraEquipamento has just
        // set.
        numeroLembrado_ = numero;
        txtCntr->setText(numero);
        crunId_ = *aberta;
        cmdGravar->setEnabled(true);
        ampulheta.restaura();
        // Only a notice: the entry is not refused, and the open visit is loaded for correction.
        aviso(QStringLiteral("Conteiner no Terminal !"));
        Ampulheta carregando;
        carregaVisita(*aberta, numero);
    } else {
        const QString recusa = VerificaPreCadReceb(c, texto, dados::kEntradaLocacao);
        if (!recusa.isEmpty()) {
            ampulheta.restaura();
            aviso(QStringLiteral("Container na tela do Pré-Cadastro - ") + recusa);
            txtCntr->setFocus(Qt::OtherFocusReason);
            // Clearing the box forgets the refused unit through the textChanged handler; Limpa
            // then empties what belongs to the truck and the contract.
            txtCntr->clear();
            Limpa();
            return;
        }
        cmdGravar->setEnabled(true);
        // A unit that is not in the register is not refused here: its labels stay unfilled,
        // cntrId_ and typeId_ stay 0, and no contract is proposed.
        if (const std::optional<dados::EquipamentoLocacao> e = dados::equipamentoLocacao(c, texto)) {
            mostraEquipamento(*e);
            if (const std::optional<QString> contrato = dados::contratoMaisRecente(c, cntrId_)) {
                preenchimento_->preenche(txtNContrato, *contrato, Preenchimento::Modo::NovaLinha);
                // Filling the box from code does not make it lose the focus, so the check is
                // called directly. It has to run, because it is what sets cttId_ and armId_; a
                // null focus skips the exit button test.
                confereContrato(nullptr);
            }
        }
    }
    // The instruction is asked for the number the box holds now, whatever the contract check did.
    ampulheta.restaura();
    if (const std::optional<qint64> inst = InstrucaoPendenteCntr(c, txtCntr->text().trimmed().toUpper()))
        plan::MostraInstrucao(*inst);
}

// Shows the open visit found by procuraEquipamento, which has already set the unit's ids and
// emptied those of line and contract.
void frmRecDescVaziosLocacao::carregaVisita(qint64 crunId, const QString& numero)
{
    db::Connection& c = banco();
    static const QStringList colunasCorrigidas = colunasDaEntradaCorrigida(
        {"CTT_ID_IN", "SOLIC_SERV_IN", "TRANSP_ID_IN", "PLACA_IN", "MOTOR_IN", "OBS_IN", "CRUN_HANDLING_IN", "MOTO_ID_IN"});
    const std::optional<dados::EntradaRegistrada> e = leEntradaParaCorrecao(c, numero, colunasCorrigidas);
    // The visit is read again by number, so its id is compared with the one found before. If they
    // differ, the correction is dropped and the boxes are left alone.
    if (!e || e->crunId != crunId) {
        esqueceCorrecao();
        return;
    }
    // A correction shows the stored visit whole: a value it lacks, null or blank, empties its box; a
    // text wider than its box is shown (and saved back) whole.
    constexpr auto correcao = Preenchimento::Modo::Correcao;
    Preenchimento& f = *preenchimento_;
    f.preenche(lblTara, textoDoNumero(e->tara).trimmed(), correcao);
    mostraHandlingGravado(*chkHandling, e->handling);
    const dados::LeasingDaVisita l = dados::leasingDaVisita(c, crunId);
    // The line counts only when the visit has both its id and a code; otherwise the label is
    // emptied and armId_ keeps the 0 left by the new look-up.
    const bool comArmador = e->armId && !e->armCode.isEmpty();
    f.preenche(lblArmador, comArmador ? l.armNome : QString(), correcao);
    if (comArmador)
        armId_ = *e->armId;
    // The service request wins over the document when it is there.
    f.preenche(txtDoc, !e->solicitacao.isNull() ? e->solicitacao.trimmed().toUpper() : e->documento, correcao);
    f.preenche(mot->transportadora, e->transpCode, correcao);
    f.preenche(lblInter, e->intercambio ? QVariant(QString::number(*e->intercambio)) : QVariant(), correcao);
    f.preenche(mot->txtMotorista, e->motorista.trimmed().toUpper(), correcao);
    // The CPF box shows the driver row's MOTO_RG, as the rental release's correction does.
    f.preenche(mot->txtRg, e->motoRg, correcao);
    if (!e->motoRg.isEmpty())
        mot->mostraMotorista(e->motoRg, e->motoId.value_or(0), e->motoNome.trimmed());
    f.preenche(mot->txtPlaca, e->placa.trimmed().toUpper(), correcao);
    f.preenche(txtObs, e->observacao.trimmed().toUpper(), correcao);
    quando->mostra(e->dataEntrada);
    f.preenche(deposito_, e->depotCode, correcao);
    if (l.cttId > 0) {
        f.preenche(txtNContrato, l.contrato, correcao);
        // A stored contract number locks the box, so a correction keeps that contract. If the
        // visit's contract has no number, the box stays open and cttId_ stays 0 until the clerk
        // gives one.
        txtNContrato->setEnabled(l.contrato.isEmpty());
        if (!l.contrato.isEmpty())
            cttId_ = l.cttId;
    }
}

// Ends in one of three ways: an unknown contract is wiped and blocks the save, one that lists the
// unit is taken silently, and one that does not is taken with a notice. It runs on leaving the box
// and after a look-up or a pre-registration fills it.
void frmRecDescVaziosLocacao::confereContrato(QWidget* novoFoco)
{
    if ((novoFoco && novoFoco == cmdSair) || txtNContrato->text().trimmed().isEmpty())
        return;
    Ampulheta ampulheta;
    // Lifts the block an earlier unknown contract put on the save; a wrong number followed by a
    // right one would otherwise leave the button disabled.
    cmdGravar->setEnabled(true);
    db::Connection& c = banco();
    const std::optional<dados::ContratoLocacao> k = dados::contratoLocacao(c, txtNContrato->text());
    if (!k) {
        ampulheta.restaura();
        cttId_ = armId_ = 0;
        aviso(QStringLiteral("Contrato não cadastrado !"));
        txtNContrato->clear();
        txtNContrato->setFocus(Qt::OtherFocusReason);
        cmdGravar->setEnabled(false);
        return;
    }
    lblArmador->setText(k->armNome);
    armId_ = k->armId;
    cttId_ = k->cttId;
    // With no registered unit, cntrId_ is 0 and the list is not asked, so the notice below is
    // given.
    if (cntrId_ > 0 && dados::contratoListaUnidade(c, k->cttId, cntrId_))
        return;
    // A contract that does not list the unit is only told: it stays the entry's contract (the box is
    // emptied, and so asked for again, unless the truck's pre-registration gave it).
    ampulheta.restaura();
    aviso(dados::foraDoContrato(txtNContrato->text()));
    if (precadId_ > 0) {
        mot->txtPlaca->setFocus(Qt::OtherFocusReason);
    } else {
        txtNContrato->clear();
        txtNContrato->setFocus(Qt::OtherFocusReason);
    }
}

// Looks for the truck's pre-registration by plate and unit number together, which is why a plate
// given before the number is emptied and the number asked for first.
void frmRecDescVaziosLocacao::conferePlaca()
{
    if (mot->txtPlaca->text().trimmed().isEmpty())
        return;
    if (!mot->conferePlaca())
        return;
    if (txtCntr->text().isEmpty()) {
        aviso(QStringLiteral("Favor digitar o numero do Container !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        mot->txtPlaca->clear();
        return;
    }
    Ampulheta ampulheta;
    const QList<dados::PreCadastroEntradaLeasing> lista = dados::preCadastrosLocacao(banco(), mot->txtPlaca->text(), txtCntr->text());
    if (lista.isEmpty()) {
        precadId_ = 0;
        return;
    }
    const dados::PreCadastroEntradaLeasing& p = lista.first();
    // A pre-registration without a type passes. One with a type must match the unit's: type 5
    // against a unit of type 7 clears the entry, and so does any type other than 0 against an
    // unregistered unit, whose typeId_ is 0.
    if (p.typeId && *p.typeId != typeId_) {
        ampulheta.restaura();
        precadId_ = 0;
        aviso(QStringLiteral("Tipo do Container não Bate com o Tipo que o Caminhão veio Retirar !"));
        Limpa();
        return;
    }
    cmdGravar->setEnabled(true);
    // Only a single match fills the screen. With two or more, the boxes stay as typed and just the
    // first one's id is kept.
    if (lista.size() == 1) {
        constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
        Preenchimento& f = *preenchimento_;
        f.preenche(deposito_, codigoLido(p.depotCode), novaLinha);
        f.preenche(mot->transportadora, codigoLido(p.transpCode), novaLinha);
        f.preenche(mot->txtPlaca, p.placa, novaLinha);
        // Set before the contract check below, which reads it to decide whether a contract that
        // does not list the unit stays in its box.
        precadId_ = p.precadId;
        f.preenche(mot->txtRg, p.cpf, novaLinha);
        mot->confereCpf();
        f.preenche(txtNContrato, p.bl, novaLinha);
        confereContrato(nullptr);
    }
    // Needed after a single match too: the contract check may have sent the focus back to the
    // plate box, and entering that box zeroes precadId_.
    precadId_ = p.precadId;
}

// Stops at the first failed check. Once all have passed, it copies the screen into devolucao_, the
// only source gravaMovimento writes from, so later changes on the screen do not reach the write.
bool frmRecDescVaziosLocacao::confereGravacao()
{
    if (txtCntr->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor Digite o Numero do Container !"), txtCntr);
    // ValidaData tells the refusal itself; the focus stays where it is.
    if (!ValidaData(textoMascarado(quando->rozDTPEntrada)))
        return false;
    // Only an empty box is a missing contract: blanks pass, and the save takes the contract the unit
    // check found.
    if (txtNContrato->text().isEmpty()) {
        txtNContrato->setEnabled(true);
        return recusa(QStringLiteral("Por favor Digite o Numero do Contrato !"), txtNContrato);
    }
    if (!deposito_->temEscolha())
        return recusa(QStringLiteral("Por favor Selecione o Deposito !"), txtDepot);
    if (!mot->transportadora->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Transportadora !"), mot->txtCodTransp);
    if (!confereCpfAoGravar(*mot))
        return false;
    if (mot->txtMotorista->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite o Nome do Motorista !"), mot->txtMotorista);
    if (mot->txtPlaca->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite a Placa do Veículo !"), mot->txtPlaca);
    QDateTime entrada;
    if (!confereEntradaAoGravar(*quando, entrada))
        return false;

    // Cleaned the same way as in the look-up, so that the two numbers can be compared.
    const QString numero = semApostrofos(txtCntr->text()).trimmed().toUpper();
    // If the number on the screen is not the one looked up, the ids found by the look-up are saved
    // as 0 instead of being tied to another unit.
    const bool lembrado = numeroLembrado_ == numero;
    if (txtCntr->text() != numero)
        txtCntr->setText(numero);
    dados::DevolucaoLocacao& d = devolucao_;
    d = dados::DevolucaoLocacao{};
    d.numero = numero;
    d.crunIdTela = lembrado ? crunId_ : 0;
    d.entrada = entrada;
    d.depotId = deposito_->id().toLongLong();
    d.typeId = lembrado ? typeId_ : 0;
    d.transpId = mot->transportadora->id().toLongLong();
    d.armId = lembrado ? armId_ : 0;
    d.cpf = mot->txtRg->text();
    d.motorista = mot->txtMotorista->text();
    d.placa = mot->txtPlaca->text();
    d.solicitacao = txtDoc->text();
    d.observacao = txtObs->toPlainText();
    d.handlingLivre = chkHandling->isChecked();
    d.usuario = sessao().UsuarioLogin;
    // The id comes from the last contract check and the text below from the box, so the two can
    // differ when the box holds only blanks.
    d.cttId = lembrado ? cttId_ : 0;
    d.contrato = txtNContrato->text();
    d.motoId = mot->motoId();
    d.precadId = lembrado ? precadId_ : 0;
    // Emptied before each save, so the id of the previous visit is not taken for this one's;
    // ultimaGravada_ goes on holding the last visit saved.
    gravada_ = dados::EntradaLeasingGravada{};
    return true;
}

void frmRecDescVaziosLocacao::gravaMovimento(db::Connection& c)
{
    gravada_ = dados::gravaDevolucaoLocacao(c, devolucao_);
}

// Works on what gravaMovimento left in gravada_, so it has to run after it.
void frmRecDescVaziosLocacao::numeraMovimento(db::Connection& c)
{
    dados::numeraEntradaLeasing(c, gravada_);
}

// Uses the number taken by the checks, not the box, so the message speaks of the unit that was
// actually sent to the database.
std::optional<QString> frmRecDescVaziosLocacao::traduzRecusa(const db::DbError& e)
{
    return dados::recusaVisitaAberta(banco(), e, devolucao_.numero, dados::kEntradaLocacao);
}

// The id is kept before printing, so it stands even if the receipt fails. The print box is not
// unticked by limpar and applies to the next unit as well.
void frmRecDescVaziosLocacao::aposGravar()
{
    ultimaGravada_ = gravada_.crunId;
    if (chkImpress->isChecked())
        imprimeRecibo(gravada_.crunId, Recibo::EntradaLocacao);
    limpar();
}

}  // namespace qv
