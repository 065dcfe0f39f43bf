/*
 * Runs the gate-in of an empty unit brought by road from another terminal. Leaving the number,
 * document or plate box starts a check that queries the database, fills other boxes and remembers
 * the ids it accepted; editing that box drops them again, and a new number drops the document's
 * and the plate's as well. On saving, confereGravacao tests the screen and copies it into
 * transferencia_, gravaMovimento writes that copy into gravada_, numeraMovimento adds the
 * interchange number, and aposGravar prints and clears. A refusal usually empties the number box,
 * so the textChanged handlers carry much of the control flow.
 */
#include "gate/frmRecTransVz.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "containers/dados/Containers.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/MotoristasPortaria.h"
#include "containers/regras/PreCadRecebimento.h"
#include "planning/frmMostraInstru.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv {

using portaria::BlocoContainer;
using portaria::BlocoDataHora;
using portaria::BlocoMotorista;

frmRecTransVz::frmRecTransVz(QWidget* pai)
    : FormPortaria(pai, QStringLiteral("frmRecTransVz"), QStringLiteral("Recebimento de Vazios Transferencia entre Terminais"))
{
    // The listed types are the ones whose number may have 10 characters or fewer.
    cntr = new BlocoContainer(fraRecebimento,
                              {.tiposDeNumeroCurto = {QStringLiteral("GENS"), QStringLiteral("GEN"), QStringLiteral("20PWPK"),
                                                      QStringLiteral("40PWPK")},
                               .nomeDoTipoDigitado = QStringLiteral("TYPE_NOME"),
                               .tituloDaTara = QStringLiteral("Erro")});
    mot = new BlocoMotorista(fraRecebimento, cmdGravar, BlocoMotorista::Ordem::CpfPrimeiro);
    filtroAlfanumerico(mot->txtPlaca);
    quando = new BlocoDataHora(fraRecebimento, BlocoDataHora::Verificacao::Estrita, cmdLimpar, cmdSair);

    poe(cntr->txtCntr, 0, 0, QStringLiteral("Container Nº"));
    poe(cntr->txtTpCntr, 0, 4, QStringLiteral("Tipo "));
    grade->addWidget(cntr->cboTpCntr, 0, 6, 1, 2);
    poe(cntr->txtTara, 1, 0, QStringLiteral("Tara"));
    poe(quando->rozDTPEntrada, 1, 4, QStringLiteral("Data Entrada"));
    poe(quando->rozHora, 1, 6, QStringLiteral("Hora"));
    chkImpress = marca(QStringLiteral("chkImpress"), QStringLiteral("Imprimir Intercambio"), 2, 0, 2);
    poe(cntr->rozDTManuf, 2, 4, QStringLiteral("Data Fabric."));
    poe(cntr->txtMGW, 2, 6, QStringLiteral("MGW"));
    poe(mot->txtPlaca, 3, 0, QStringLiteral("Placa Veiculo"));
    poe(mot->txtCodTransp, 3, 4, QStringLiteral("Transportadora"));
    grade->addWidget(mot->cboTransp, 3, 6, 1, 2);
    poe(mot->txtRg, 4, 0, QStringLiteral("Nº CPF"));
    poe(mot->txtMotorista, 4, 4, QStringLiteral("Motorista"), 3);
    txtCodArm = caixa(QStringLiteral("txtCodArm"), 0, 5, 0, QStringLiteral("Armador/Leasing"));
    armador_ = par(txtCodArm, QStringLiteral("cboArm"), 5, 2,
                   {.tabela = QStringLiteral("ARMADOR"), .campoCodigo = QStringLiteral("ARM_CODE"), .campoNome = QStringLiteral("ARM_NOME"),
                    .campoId = QStringLiteral("ARM_ID"), .condicao = QStringLiteral("ARM_COMPLETED is null")},
                   QStringLiteral("Nome do armador"));
    chkHandling = marca(QStringLiteral("chkHandling"), QStringLiteral("Handling Free"), 5, 4, 2);
    txtDoc = caixa(QStringLiteral("txtDoc"), 15, 6, 0, QStringLiteral("Documento"));
    txtDepot = caixa(QStringLiteral("txtDepot"), 0, 6, 4, QStringLiteral("Deposito"));
    deposito_ = par(txtDepot, QStringLiteral("cboDepot"), 6, 6,
                    {.tabela = QStringLiteral("DEPOSITOS"), .campoCodigo = QStringLiteral("DEPOT_CODE"),
                     .campoNome = QStringLiteral("DEPOT_NOME"), .campoId = QStringLiteral("DEPOT_ID"),
                     .condicao = QStringLiteral("DEPOT_ATIVO='1'")},
                    QStringLiteral("Nome do depósito"));
    chkFixa = marca(QStringLiteral("chkFixa"), QStringLiteral("Fixar os dados"), 7, 0, 2);
    txtSolicServ = caixa(QStringLiteral("txtSolicServ"), 10, 7, 4, QStringLiteral("Solicit.Serviço"));
    txtObs = observacao(QStringLiteral("txtObs"), 200, 8, 0, QStringLiteral("Observação"), 7);
    lblInter = rotuloIntercambio(QStringLiteral("Número do intercâmbio"));
    grade->addWidget(lblInter, 9, 4, 1, 2);
    grade->setColumnStretch(7, 1);
    // What the clearing after a save keeps with "Fixar os dados" (Handling Free included).
    fixaComOsDados(chkFixa, {txtDoc, txtCodArm, txtDepot, mot->txtCodTransp, txtObs, txtSolicServ, chkHandling});

    ordem({cntr->txtCntr, cntr->txtTpCntr, cntr->cboTpCntr, cntr->txtTara, quando->rozDTPEntrada, quando->rozHora, chkImpress,
           cntr->rozDTManuf, cntr->txtMGW, mot->txtPlaca, mot->txtCodTransp, mot->cboTransp, mot->txtRg, mot->txtMotorista, txtCodArm,
           armador_->combo(), chkHandling, txtDoc, txtDepot, deposito_->combo(), chkFixa, txtSolicServ, txtObs, cmdGravar, cmdSair,
           cmdLimpar});
    // A list opened on blanks typed in its text searches for them; only an empty text loads nothing.
    mot->transportadora->brancosContamComoTexto();

    // What a check accepted belongs to the unit, the document and the plate it accepted it for.
    connect(cntr->txtCntr, &QLineEdit::textChanged, this, [this](const QString& t) {
        // The signal also fires when code writes the box, so the comparison matters: putting back
        // the remembered number keeps what was accepted, while any other text, the empty one
        // included, drops it.
        if (t != numeroLembrado_)
            esqueceUnidade();
    });
    connect(txtDoc, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != documentoLembrado_)
            esqueceDocumento();
    });
    connect(mot->txtPlaca, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Typing a different plate drops the pre-registration at once, without waiting for the box
        // to lose the focus, so the id of one truck is not kept under the plate of another.
        if (t != placaLembrada_) {
            placaLembrada_.clear();
            precadId_ = 0;
        }
    });
    aoPerderFoco(cntr->txtCntr, [this](QWidget* novoFoco) { procuraContainer(novoFoco); });
    aoPerderFoco(txtDoc, [this](QWidget*) { confereDocumento(); });
    aoPerderFoco(mot->txtPlaca, [this](QWidget*) { conferePlaca(); });
    aoLimpar([this] { LimpaTela(); });

    // A failure while filling the date is shown here rather than leaving the constructor, so the
    // form still opens with the focus on the number box.
    try {
        PreencheDataHora();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    cntr->txtCntr->setFocus(Qt::OtherFocusReason);
}

void frmRecTransVz::PreencheDataHora()
{
    quando->preenche();
}

// Drops ids and remembered texts only; the boxes keep what they show. The document goes too
// because an off-hire authorisation was accepted for this unit, and the plate because its
// pre-registration was looked up with this number.
void frmRecTransVz::esqueceUnidade()
{
    numeroLembrado_.clear();
    cntrId_ = crunId_ = 0;
    esqueceCorrecao();
    esqueceDocumento();
    placaLembrada_.clear();
    precadId_ = 0;
}

void frmRecTransVz::esqueceDocumento()
{
    // With the text emptied along with the ids, a document still standing in its box counts as
    // unchecked until the box is left again. The save sends the box's text, not these two ids.
    documentoLembrado_.clear();
    bkgId_ = offHireId_ = 0;
}

void frmRecTransVz::LimpaTela()
{
    // Emptying the number fires its textChanged handler, which runs esqueceUnidade when a number
    // was remembered. This is how the refusals that call LimpaTela also drop the unit, visit,
    // document and pre-registration ids.
    cntr->txtCntr->clear();
    cntr->txtTara->clear();
    cntr->tipo->limpa();
    cntr->limpaFabricacao();
    PreencheDataHora();
    mot->limpa();
    lblInter->clear();
    chkHandling->setChecked(false);
    cntr->txtCntr->setFocus(Qt::OtherFocusReason);
    txtDoc->clear();
    armador_->limpa();
    deposito_->limpa();
    mot->transportadora->limpa();
    txtObs->clear();
    txtSolicServ->clear();
    cntr->txtMGW->clear();
    cmdGravar->setEnabled(true);
}

void frmRecTransVz::limpaAposGravar()
{
    cntr->txtCntr->clear();
    cntr->txtTara->clear();
    cntr->tipo->limpa();
    PreencheDataHora();
    mot->limpa();
    lblInter->clear();
    // The carrier has its own clearing apart from mot->limpa(), so the tick can keep it while the
    // truck and driver go after every save.
    if (!chkFixa->isChecked()) {
        txtDoc->clear();
        chkHandling->setChecked(false);
        armador_->limpa();
        deposito_->limpa();
        mot->transportadora->limpa();
        txtObs->clear();
        txtSolicServ->clear();
    }
    cntr->txtCntr->setFocus(Qt::OtherFocusReason);
    cmdGravar->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------------
// The container check

void frmRecTransVz::procuraContainer(QWidget* novoFoco)
{
    // Decides between a refusal, a correction of an open visit and a new entry. Each refusal
    // returns before the pending instruction at the end is looked up.
    QLineEdit* txtCntr = cntr->txtCntr;
    const std::optional<QString> procurado = numeroProcurado(*cntr, novoFoco);
    if (!procurado)
        return;
    const QString& numero = *procurado;
    // The hourglass is restored before each warning given here, so the clerk does not answer a
    // message under a busy cursor.
    Ampulheta ampulheta;
    if (!numeroAceito(*cntr, numero, ampulheta))
        return;
    // A new look-up: nothing the previous unit filled in stays, but for what the clerk typed or
    // "Fixar os dados" keeps.
    preenchimento_->novaConsulta();
    db::Connection& c = banco();
    // A unit a ship brings is received by the discharge gate-in, which takes it off the list.
    if (ExisteScheduleCntr(c, numero)) {
        // Both conditions are needed: a scheduled unit for which no ship and voyage text comes
        // back is not stopped and goes on as a road entry.
        if (const QString navio = NavioViagemSchedule(c, numero); !navio.isEmpty()) {
            ampulheta.restaura();
            aviso(QStringLiteral("Conainer na Relação de Descarga, Navio/Viagem - ") + navio);
            LimpaTela();
            return;
        }
    }
    // Runs before the visit is read, so that in a correction carregaVisita can still replace this
    // date and hour with the stored ones.
    PreencheDataHora();
    CopiaClipboard(txtCntr);
    // Must be set before the pre-fill: a refusal there empties it, and the comparison after
    // preencheDoCadastro relies on that to stop. Set afterwards, it would bring back a unit that
    // was just refused.
    numeroLembrado_ = numero;

    static const QStringList colunasCorrigidas =
        colunasDaEntradaCorrigida({"SOLIC_SERV_IN", "CRUN_DOC_IN", "TRANSP_ID_IN", "PLACA_IN", "MOTOR_IN", "OBS_IN", "TERM_ID_IN",
                                   "CRUN_HANDLING_IN", "MOTO_ID_IN", "OFFHIRE_ID", "BKG_ID"});
    if (const std::optional<dados::EntradaRegistrada> e = leEntradaParaCorrecao(c, numero, colunasCorrigidas)) {
        cntrId_ = e->cntrId;
        crunId_ = e->crunId;
        // The stored visit's unit: a value it lacks empties the box (nothing of the unit shown before stays).
        cntr->mostraUnidadeGravada(e->tara, e->payload, e->fabricacao);
        cmdGravar->setEnabled(true);
        // When the clearing passed here runs, emptying the number box also fires esqueceUnidade,
        // so the cntrId_ and crunId_ set just above return to 0.
        if (!aceitaVisitaAberta(*cntr, *e, dados::kEntradaTransferencia, ampulheta, [&] {
                txtCntr->clear();
                cntr->txtTara->clear();
                armador_->limpa();
                cntr->tipo->limpa();
            }))
            return;
        Ampulheta carregando;
        carregaVisita(*e);
    } else {
        const QString recusa = VerificaPreCadReceb(c, numero, dados::kEntradaTransferencia);
        if (!recusa.isEmpty()) {
            ampulheta.restaura();
            aviso(QStringLiteral("Container na tela do Pré-Cadastro - ") + recusa);
            LimpaTela();
            return;
        }
        cmdGravar->setEnabled(true);
        // Zero marks a new visit: confereGravacao passes this id on, and only a correction has
        // another value.
        crunId_ = 0;
        preencheDoCadastro(numero);
        // The truck check inside the pre-fill may have stopped the entry (the screen is cleared then).
        if (numeroLembrado_ != numero)
            return;
    }
    // Both branches meet here, so a pending instruction is shown for a correction as well as for a
    // new entry, after the boxes are filled.
    ampulheta.restaura();
    if (const std::optional<qint64> inst = InstrucaoPendenteCntr(c, numero))
        plan::MostraInstrucao(*inst);
}

void frmRecTransVz::preencheDoCadastro(const QString& numero)
{
    db::Connection& c = banco();
    // Stays 0 when the register has no such unit; confereDocumento then passes 0 as the unit to
    // the off-hire test.
    cntrId_ = 0;
    if (const std::optional<dados::UnidadeRegistrada> u = dados::leUnidade(c, numero)) {
        cntrId_ = u->cntrId;
        cntr->mostraUnidade(*u);
    }
    // The truck that brings it: its road-transfer pre-registration.
    if (const std::optional<QString> placa = dados::placaPreCadastroTransferencia(c, numero)) {
        preenchimento_->preenche(mot->txtPlaca, *placa, Preenchimento::Modo::NovaLinha);
        // Writing the plate from code does not move the focus, so the truck check is called
        // directly. If it refuses, LimpaTela has emptied numeroLembrado_ by the time it returns,
        // and procuraContainer sees the refusal from that.
        conferePlaca();
        cntr->txtTara->setFocus(Qt::OtherFocusReason);
    }
}

void frmRecTransVz::carregaVisita(const dados::EntradaRegistrada& e)
{
    // A correction shows the stored visit whole, also over what "Fixar os dados" kept from the last
    // save: a value it lacks, null or blank, empties its box.
    constexpr auto correcao = Preenchimento::Modo::Correcao;
    Preenchimento& f = *preenchimento_;
    f.preenche(cntr->tipo, e.typeCode, correcao);
    mostraHandlingGravado(*chkHandling, e.handling);
    f.preenche(armador_, e.armCode, correcao);
    f.preenche(txtDoc, e.documento.trimmed(), correcao);
    f.preenche(txtSolicServ, e.solicitacao.trimmed().toUpper(), correcao);
    f.preenche(mot->transportadora, e.transpCode, correcao);
    f.preenche(deposito_, e.depotCode, correcao);
    // A visit without an interchange number gives an empty QVariant, which empties the label
    // instead of showing a 0.
    f.preenche(lblInter, e.intercambio ? QVariant(QString::number(*e.intercambio)) : QVariant(), correcao);
    f.preenche(mot->txtMotorista, e.motorista.trimmed().toUpper(), correcao);
    f.preenche(mot->txtRg, e.motoCpf, correcao);
    if (!e.motoCpf.isEmpty())
        mot->mostraMotorista(e.motoCpf, e.motoId.value_or(0), e.motoNome);
    // Only the text is filled in; the truck check is not called. A plate other than the remembered
    // one clears precadId_ through its handler, so the correction carries no pre-registration from
    // the screen until the plate box is left.
    f.preenche(mot->txtPlaca, e.placa.trimmed().toUpper(), correcao);
    f.preenche(txtObs, e.observacao.trimmed().toUpper(), correcao);
    quando->mostra(e.dataEntrada);
}

// ---------------------------------------------------------------------------------------------------
// The document check

void frmRecTransVz::confereDocumento()
{
    // An empty document is accepted: it only drops what an earlier one gave, and confereGravacao
    // does not ask for one.
    if (txtDoc->text().isEmpty()) {
        esqueceDocumento();
        return;
    }
    if (cntr->txtCntr->text().isEmpty()) {
        aviso(QStringLiteral("Favor digitar o numero do Container !"));
        cntr->txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString documento = semApostrofos(txtDoc->text()).trimmed().toUpper();
    // The box must hold exactly the text remembered below, or the next comparison would see a
    // change. For example, " ab12 " becomes "AB12" both in the box and in documentoLembrado_.
    if (txtDoc->text() != documento)
        txtDoc->setText(documento);
    Ampulheta ampulheta;
    db::Connection& c = banco();
    // Forgotten before the query, so a refusal or a database error leaves no ids from the previous
    // document.
    esqueceDocumento();
    const auto recusaDocumento = [&](const QString& mensagem) {
        ampulheta.restaura();
        aviso(mensagem);
        txtDoc->clear();
        txtDoc->setFocus(Qt::OtherFocusReason);
    };
    const std::optional<dados::DocumentoTransferencia> d = dados::documentoTransferencia(c, documento);
    if (!d)
        return recusaDocumento(dados::kDocumentoNaoCadastrado);
    // An off-hire authorisation serves only a unit it lists, and only the unit the container check
    // accepted for the number on the screen.
    const qint64 unidade = numeroLembrado_ == cntr->txtCntr->text() ? cntrId_ : 0;
    // A document that resolves to a booking alone has offHireId 0 and skips this test, so it is
    // accepted whatever the unit.
    if (d->offHireId > 0 && !dados::offHireListaUnidade(c, d->offHireId, unidade))
        return recusaDocumento(dados::kContainerForaDaReserva);
    documentoLembrado_ = documento;
    bkgId_ = d->bkgId;
    offHireId_ = d->offHireId;
    cmdGravar->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------------
// The truck check

void frmRecTransVz::conferePlaca()
{
    if (mot->txtPlaca->text().trimmed().isEmpty())
        return;
    if (!mot->conferePlaca())
        return;
    const QString placa = mot->txtPlaca->text();
    placaLembrada_ = placa;
    // A remembered plate with id 0 means that the truck was checked and no pre-registration was
    // accepted for it. The id is set only after the authorisation, refusal and status tests have
    // passed.
    precadId_ = 0;
    db::Connection& c = banco();
    const std::optional<dados::PreCadastroTransferencia> p = dados::preCadastroTransferencia(c, placa, cntr->txtCntr->text());
    // A truck without a pre-registration is no refusal; the clerk fills in the rest by hand.
    if (!p)
        return;
    const auto refusa = [&](const QString& mensagem) {
        aviso(mensagem);
        precadId_ = 0;
        LimpaTela();
    };
    if (p->autorizacao == QLatin1String("F"))
        return refusa(QStringLiteral("Container sem Autorização de Recebimento !"));
    // A null authorisation does not stop the entry, but leaves the save button as it was.
    if (!p->autorizacaoNula)
        cmdGravar->setEnabled(true);
    if (p->recusa == QLatin1String("T"))
        return refusa(QStringLiteral("Container com Recusa !"));
    // Both statuses refuse; the item count only chooses the message. With 3 items it says that the
    // estimate is not finished, with 0 that the unit awaits inspection.
    if (p->status == QLatin1String("WS") || p->status == QLatin1String("WE"))
        return refusa(QtdItensPreEstimativa(c, p->precadId) > 0 ? QStringLiteral("Container sem Estimativa Finalizada !")
                                                                 : QStringLiteral("Container Aguardando Vistoria no Pre-Cadastro !"));
    precadId_ = p->precadId;
    mostraLinhaEMotorista(*armador_, *mot, p->armCode, p->transpCode, p->motorista, p->cpf);
    if (p->data.isValid()) {
        const QDateTime entrada = quando->dataHora();
        // An entry date and time that form no moment cannot be compared: the check ends there, told,
        // with what it has written so far.
        if (!entrada.isValid()) {
            erro(QStringLiteral("Data Invalida !"));
            return;
        }
        // Compared to the minute, and equal passes: for an entry at 10:30, a pre-registration made
        // at 10:30:20 counts as 10:30 and is accepted, while one made at 10:31 is refused.
        if (aoMinuto(p->data) > entrada)
            return refusa(QStringLiteral("Data/Hora da Entrada e menor que a Data/Hora do Pre-Cadastro !"));
    }
    preenchimento_->preenche(deposito_, codigoLido(p->depotCode), Preenchimento::Modo::NovaLinha);
}

// ---------------------------------------------------------------------------------------------------
// The save

bool frmRecTransVz::confereGravacao()
{
    // Every test that fails returns before transferencia_ is touched, and the first failure ends
    // the checking, so the clerk gets one problem at a time.
    if (!confereContainerDataDeposito(*cntr, *quando, *deposito_, txtDepot))
        return false;
    if (!cntr->tipo->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Tipo do Container !"), cntr->txtTpCntr);
    if (!mot->transportadora->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Transportadora !"), mot->txtCodTransp);
    if (!armador_->temEscolha())
        return recusa(QStringLiteral("Por favor Selecione o Armador !"), armador_->combo());
    if (!confereMotoristaAoGravar(*mot))
        return false;
    if (!confereTaraMgwFabricacao(*cntr))
        return false;
    QDateTime entrada;
    if (!confereEntradaAoGravar(*quando, entrada))
        return false;
    const QString numero = cntr->numero();
    const auto numeros = confereNumerosDaUnidade(*cntr, numero);
    if (!numeros)
        return false;

    // The number as it is saved, and everything the writes need, taken now. What the checks accepted
    // goes only with the unit (and plate) they accepted it for.
    escreveNumeroGravado(*cntr, numero, numeroLembrado_);
    // Compared after the number is written back, since writing the box can fire the handler that
    // changes numeroLembrado_. When the two differ, the visit and pre-registration ids go as 0.
    const bool mesmaUnidade = numeroLembrado_ == numero;
    dados::Transferencia& t = transferencia_;
    // Starts from an empty record, so nothing from an earlier attempt to save is carried into this
    // one.
    t = dados::Transferencia{};
    preencheEntrada(t, numero, mesmaUnidade ? crunId_ : 0, entrada,
                    {*deposito_, *armador_, *cntr, *mot, *numeros, txtSolicServ->text(), *txtObs, *chkHandling});
    // The id needs the same unit and the same plate. If plate ABC1234 was accepted with id 57 and
    // the box now holds another plate, 0 is sent.
    t.precadIdTela = mesmaUnidade && placaLembrada_ == mot->txtPlaca->text() ? precadId_ : 0;
    t.documento = semApostrofos(txtDoc->text()).trimmed().toUpper();
    // Emptied before the writes, so ultimaGravacao() does not report the previous visit if this
    // save fails.
    gravada_ = dados::TransferenciaGravada{};
    return true;
}

void frmRecTransVz::gravaMovimento(db::Connection& c)
{
    gravada_ = dados::gravaTransferencia(c, transferencia_);
}

void frmRecTransVz::numeraMovimento(db::Connection& c)
{
    // Needs the crunId that gravaMovimento has put in gravada_, so it must run after it.
    gravada_.intercambio = dados::numeraEntrada(c, gravada_.crunId);
}

std::optional<QString> frmRecTransVz::traduzRecusa(const db::DbError& e)
{
    // Uses the number copied at confereGravacao, the one the failed write was sent with, whatever
    // the box holds now.
    return dados::recusaVisitaAberta(banco(), e, transferencia_.numero, dados::kEntradaTransferencia);
}

void frmRecTransVz::aposGravar()
{
    // Forgetting comes first, so even if printing fails the saved visit is not held as one under
    // correction. The receipt still has its id, because gravada_ is left alone. A document kept by
    // "Fixar os dados" stays in its box but loses its accepted ids.
    esqueceUnidade();
    if (chkImpress->isChecked())
        imprimeRecibo(gravada_.crunId, Recibo::EntradaPrevia);
    limpaAposGravar();
}

}  // namespace qv
