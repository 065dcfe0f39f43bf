/*
 * Shared base of the export release screens: it places the unit, line, depot and exporter fields,
 * checks a container and then a booking, and writes the release. The checks hand their results on
 * through the record behind unidade(): the container check puts the visit's number, lines and
 * deadlines there, the booking check the line of the booking, and preencheRegistro copies the
 * record and the boxes into what is saved. The container must come first, because procuraBooking
 * refuses to run while its box is empty. The save accepts the record only while the numbers in it
 * still match the ones on the screen. Refusals are told at once, and depending on the case they
 * clear the screen or only disable the save button.
 */
#include "gate/FormLiberacaoExportacao.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/Reservas.h"
#include "gate/ConferenciasExportacao.h"
#include "gate/dados/Visitas.h"
#include "planning/frmMostraInstru.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace qv {

// The recusa argument fixes how recusaDoBooking reacts on this screen: clear everything, or keep
// the screen with the save disabled.
FormLiberacaoExportacao::FormLiberacaoExportacao(QWidget* pai, const QString& nome, const QString& titulo, RecusaDoBooking recusa)
    : FormPortaria(pai, nome, titulo, QStringLiteral("Liberação")), recusaDoBooking_(recusa)
{
}

void FormLiberacaoExportacao::AtualizaDataHora()
{
    data->atualiza();
}

// The three overloads are the way check results reach the screen: going through preenchimento_
// instead of setText marks the value as filled by a look-up, so novaConsulta can drop it when the
// next unit is checked while keeping what the clerk typed.
void FormLiberacaoExportacao::poeGuardado(QLineEdit* caixa, const QString& valor, Preenchimento::Modo modo)
{
    preenchimento_->preenche(caixa, QVariant(valor), modo);
}

void FormLiberacaoExportacao::poeGuardado(QLabel* rotulo, const QString& valor, Preenchimento::Modo modo)
{
    preenchimento_->preenche(rotulo, QVariant(valor), modo);
}

void FormLiberacaoExportacao::poeGuardado(ParCodigoNome* par, const QString& codigo, Preenchimento::Modo modo)
{
    preenchimento_->preenche(par, QVariant(codigo), modo);
}

// Only the number is typed here; type and tare are display labels that mostraUnidade fills from
// the visit.
void FormLiberacaoExportacao::poeUnidade()
{
    txtCntr = caixa(QStringLiteral("txtCntr"), 11, 0, 0, QStringLiteral("Container Nº"));
    alvoF4(txtCntr);
    lblTpCntr = mostrador(QStringLiteral("lblTpCntr"), QStringLiteral("Tipo"));
    poe(lblTpCntr, 0, 2, QStringLiteral("Tipo"), 2);
    lblTara = mostrador(QStringLiteral("lblTara"), QStringLiteral("Tara"));
    poe(lblTara, 0, 5, QStringLiteral("Tara"));
}

// The code box has to exist before par is called, since par ties it to the list beside it;
// poeDeposito and poeCliente are built in the same order.
void FormLiberacaoExportacao::poeArmador(int linha, int largura)
{
    txtCodArm = caixa(QStringLiteral("txtCodArm"), 0, linha, 0, QStringLiteral("Armador"));
    armador_ = par(txtCodArm, QStringLiteral("cboArm"), linha, 2, portaria::parArmadorExportacao(), QStringLiteral("Nome do armador"), largura);
}

void FormLiberacaoExportacao::poeDeposito(int linha, int largura)
{
    txtDepot = caixa(QStringLiteral("txtDepot"), 0, linha, 0, QStringLiteral("Depósito"));
    deposito_ =
        par(txtDepot, QStringLiteral("cboDepot"), linha, 2, portaria::parDepositoExportacao(), QStringLiteral("Nome do depósito"), largura);
}

void FormLiberacaoExportacao::poeCliente(int linha, int largura)
{
    txtCodCliente = caixa(QStringLiteral("txtCodCliente"), 37, linha, 0, QStringLiteral("Exportador"));
    cliente_ = par(txtCodCliente, QStringLiteral("cboCliente"), linha, 2, portaria::parClienteExportacao(), QStringLiteral("Nome do exportador"),
                   largura);
    // The exporter list searches a text of blanks too.
    cliente_->brancosContamComoTexto();
}

void FormLiberacaoExportacao::poeMarcas(int linha)
{
    chkFixa = marca(QStringLiteral("chkFixa"), QStringLiteral("Fixar os dados"), linha, 4);
    chkImpress = marca(QStringLiteral("chkImpress"), QStringLiteral("Imprimir Intercambio"), linha, 5);
}

// Needs poeDeposito to have run, because it uses deposito_ and txtDepot. A database failure is
// told here and goes no further, so it does not stop the caller.
void FormLiberacaoExportacao::carregaDepositos()
{
    try {
        AtualizaDataHora();
        CarregaCombo(deposito_->combo(), banco(), QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_NOME"),
                     QStringLiteral("DEPOT_ID"), QStringLiteral("DEPOT_CODE"));
        // The user's depot is looked up by the id kept as the item's data. When it is not in the
        // list, findData gives -1 and neither the list's selection nor the code box is touched
        // here.
        const int i = deposito_->combo()->findData(QVariant(qlonglong(sessao().DepotId)));
        if (i >= 0) {
            deposito_->combo()->setCurrentIndex(i);
            MostraCodigoCombo(deposito_->combo(), txtDepot);
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// ---------------------------------------------------------------------------------------------------
// The container check

QString FormLiberacaoExportacao::numeroDaCaixa(QLineEdit* caixa, QWidget* novoFoco)
{
    // A null string tells the caller not to check at all: the clerk is leaving or clearing, and a
    // warning would only be in the way. A null novoFoco does not count as either button, so the
    // check runs.
    if (novoFoco && (novoFoco == cmdSair || novoFoco == cmdLimpar))
        return QString();
    if (caixa->text().isEmpty())
        return QString();
    // The cleaned number is written back to the box, so later comparisons with the box's text
    // match: " abcu123456" becomes "ABCU123456". The box is set only when the text differs, which
    // avoids a needless change signal.
    const QString numero = semApostrofos(caixa->text()).trimmed().toUpper();
    if (caixa->text() != numero)
        caixa->setText(numero);
    // Not null even when the normalised text is empty: the check goes on with it.
    return numero.isNull() ? QStringLiteral("") : numero;
}

// Returns the visit found for the number, or nothing when there was nothing to check or the unit
// is unknown. A visit with aberta false is a release already made and is loaded for correction;
// the caller has to tell the two apart.
std::optional<dados::VisitaDaExportacao> FormLiberacaoExportacao::procuraVisita(QWidget* novoFoco, std::initializer_list<QWidget*> habilita)
{
    // Done before the number is even read, so controls an earlier refusal disabled come back also
    // when the check ends at once.
    for (QWidget* w : habilita)
        w->setEnabled(true);
    const QString numero = numeroDaCaixa(txtCntr, novoFoco);
    // Test for null, not for empty: a box holding only blanks gives an empty string that is not
    // null, and that one goes on to the warnings and the look-up.
    if (numero.isNull())
        return std::nullopt;
    Ampulheta ampulheta;
    // Each failed test of the number is only a warning: the check goes on with the next.
    for (const QString& falha : portaria::avisosDoNumero(numero)) {
        ampulheta.restaura();
        aviso(falha);
    }
    // Every check starts from nothing: what an earlier unit left is never taken for this one.
    esquece();
    preenchimento_->novaConsulta();
    esqueceCorrecao();
    cmdGravar->setEnabled(true);
    AtualizaDataHora();
    if (!numero.isEmpty())
        CopiaClipboard(txtCntr);

    db::Connection& c = banco();
    std::optional<dados::VisitaDaExportacao> v = dados::visitaDaExportacao(c, numero);
    if (v && !v->aberta)
        // A correction: the release's columns the save writes, then the visit read again to show it.
        retrataSaidaCorrigida(c, v->crunId,
                              {"OBS_OUT", "PLACA_OUT", "MOTOR_OUT", "MOTO_ID_OUT", "TRANSP_ID_OUT", "SOLIC_SERV_OUT", "CRUN_HANDLING_OUT",
                               "LACRE_PORTA", "LACRE_MAQUINA", "LACRE_EXPORT", "LACRE_VENT", "LACRE_LONA", "TEMPERATURA", "UMIDIDADE",
                               "VENTILACAO", "ARM_ID_OUT", "BKG_ID", "CARG_ID", "CLIENTE_ID_OUT", "NAV_ID_OUT", "VIAGEM_OUT",
                               "PORT_ID_DESC_OUT", "PORT_ID_DEST_OUT", "TERM_ID_OUT", "CRUN_ID_GENSET", "CRUN_OLEO", "CRUN_HORIMETRO",
                               "CRUN_TQ01LAC01", "CRUN_TQ01LAC02", "CRUN_TQ02LAC01", "CRUN_TQ02LAC02", "PRECAD_ID_OUT", "AG_ID_OUT"},
                              [&] {
                                  // This second read replaces v itself, so the caller gets the row
                                  // as it stands after the reread. It answers 0 when the visit is
                                  // gone or has been reopened in the meantime.
                                  v = dados::visitaDaExportacao(c, numero);
                                  return v && !v->aberta ? v->crunId : 0;
                              });
    // Comes after the correction block on purpose: the reread there can leave v empty as well as
    // the first look-up.
    if (!v) {
        ampulheta.restaura();
        txtCntr->clear();
        aviso(QStringLiteral("Container não Cadastrado !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
    }
    return v;
}

// Copies the accepted visit into the unit record. It does not set CrunIdCntr, which
// confereFilaDaUnidade and the save both read, so that has to be filled separately.
void FormLiberacaoExportacao::tomaVisita(const dados::VisitaDaExportacao& v, qint64 linhaSemSaida)
{
    portaria::UnidadeExportacao& u = unidade();
    // Taken from the box after its clean-up; confereUnidadeNaGravacao later compares this copy
    // with the box to notice an edited number.
    u.numero = txtCntr->text();
    u.TipoLacre = v.typeLacre == QLatin1String("S");
    lacre->defineTipoLacre(u.TipoLacre);
    lacre->defineLinhaDoLacre(v.armId);
    u.ArmIdCntr = v.armId;
    // A visit without an exit line takes the one the caller passes. procuraBooking later replaces
    // it with the booking's line.
    u.ArmIdSaida = v.armIdSaida.value_or(linhaSemSaida);
    lacre->limitaPelaLinha(v.armLacreQtd);
    u.prazos = {v.vistoria, v.vistoriaOk, v.reparado};
    // A visit without a depot leaves the depot already on the screen in place.
    if (!v.depotCode.isEmpty())
        poeGuardado(deposito_, v.depotCode, Preenchimento::Modo::NovaLinha);
}

// True means the unit left through an activity this screen does not handle. With permitidas {4,
// 7}, a stored 5 is refused, while 7 or no exit activity at all passes.
bool FormLiberacaoExportacao::saiuPorOutraSaida(const dados::VisitaDaExportacao& v, std::initializer_list<int> permitidas)
{
    if (v.atividadeSaida && std::find(permitidas.begin(), permitidas.end(), *v.atividadeSaida) == permitidas.end()) {
        aviso(QStringLiteral("Conteiner saiu pôr (") + v.nomeAtividadeSaida + QStringLiteral(")!"));
        txtNBooking->setEnabled(false);
        cmdGravar->setEnabled(false);
        return true;
    }
    // Undoes the disabling that a previous unit may have caused.
    txtNBooking->setEnabled(true);
    cmdGravar->setEnabled(true);
    return false;
}

// Three outcomes: Passa says nothing, Avisa tells the status and goes on unless avisoRecusa turns
// the warning into a refusal, and the remaining case always refuses. After a refusal the screen is
// cleared, so the caller must stop on false.
bool FormLiberacaoExportacao::confereStatusEstrutura(const dados::VisitaDaExportacao& v, bool avisoRecusa, bool limpaNumero)
{
    const portaria::StatusEstrutura regra = portaria::regraDoStatusEstrutura(v.armCodeSaida, v.status);
    if (regra == portaria::StatusEstrutura::Passa)
        return true;
    aviso(portaria::textoStatusEstrutura(dados::nomeDoStatusNaSaida(banco(), v.status)));
    if (regra == portaria::StatusEstrutura::Avisa && !avisoRecusa)
        return true;
    if (limpaNumero)
        txtCntr->clear();
    txtCntr->setFocus(Qt::OtherFocusReason);
    Limpa();
    return false;
}

// A missing machinery status keeps the unit on the screen with the booking box and the save
// disabled, whereas a refused status clears the screen. Both return false.
bool FormLiberacaoExportacao::confereStatusMaquinario(const dados::VisitaDaExportacao& v, bool limpaNumero)
{
    switch (portaria::regraDoStatusMaquinario(v.statusMaq)) {
    case portaria::StatusMaquinario::SemStatus:
        aviso(portaria::kSemStatusMaquinario);
        txtNBooking->setEnabled(false);
        cmdGravar->setEnabled(false);
        txtCntr->setFocus(Qt::OtherFocusReason);
        return false;
    case portaria::StatusMaquinario::Recusa:
        aviso(portaria::textoStatusMaquinario(dados::nomeDoStatusNaSaida(banco(), v.statusMaq)));
        if (limpaNumero)
            txtCntr->clear();
        txtCntr->setFocus(Qt::OtherFocusReason);
        Limpa();
        return false;
    case portaria::StatusMaquinario::Passa:
        break;
    }
    return true;
}

void FormLiberacaoExportacao::mostraUnidade(const dados::VisitaDaExportacao& v)
{
    // The unit's rows, through the fill place (each label shows what this visit holds, nothing of the
    // unit shown before).
    const QString payload = textoDoNumero(v.payload);
    constexpr auto modo = Preenchimento::Modo::NovaLinha;
    // A unit without a payload shows "0" instead of an empty label.
    poeGuardado(lblPayLoad, payload.isEmpty() ? QStringLiteral("0") : payload, modo);
    poeGuardado(lblTara, textoDoNumero(v.tara), modo);
    // The description is cut to 30 characters, so a four-character type code gives a label of at
    // most 35 with the blank between.
    poeGuardado(lblTpCntr, v.typeCode + QLatin1Char(' ') + v.typeDesc.left(30), modo);
}

// Runs the remaining tests in order and stops at the first that fails: a pending instruction, the
// shipping destination, then the deadlines. The first two clear the screen; a deadline refusal
// only tells the reason and leaves the unit shown.
bool FormLiberacaoExportacao::confereFilaDaUnidade(bool gravarDesligadoNaInstrucao)
{
    db::Connection& c = banco();
    const portaria::UnidadeExportacao& u = unidade();
    // The time is refreshed first because the deadline test below measures against
    // data->momento().
    data->atualizaHora();
    if (const std::optional<qint64> inst = InstrucaoPendenteCntr(c, u.numero)) {
        plan::MostraInstrucao(*inst);
        Limpa();
        // Comes after Limpa, so the button ends up disabled whatever the clearing does to it.
        if (gravarDesligadoNaInstrucao)
            cmdGravar->setEnabled(false);
        return false;
    }
    cmdGravar->setEnabled(true);
    if (VerificaDestinoEmbarque(c, u.CrunIdCntr)) {
        Limpa();
        return false;
    }
    cmdGravar->setEnabled(true);
    if (const QString prazo = portaria::recusaDoPrazoNaConsulta(data->momento(), u.prazos); !prazo.isEmpty()) {
        aviso(prazo);
        return false;
    }
    return true;
}

// Brings back the booking of a release being corrected. A visit with no booking id and an id with
// no booking row end the same way: the number is cleared and nothing is returned.
std::optional<dados::BookingDaExportacao> FormLiberacaoExportacao::carregaBookingDaCorrecao(const dados::VisitaDaExportacao& v)
{
    std::optional<dados::BookingDaExportacao> b = v.bkgId ? dados::bookingDaExportacaoPorId(banco(), *v.bkgId) : std::nullopt;
    if (!b) {
        txtCntr->clear();
        aviso(QStringLiteral("Container não Cadastrado !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    portaria::UnidadeExportacao& u = unidade();
    constexpr auto correcao = Preenchimento::Modo::Correcao;
    // Number and id are recorded together because confereBookingNaGravacao requires both; a
    // correction can then be saved without checking the booking again.
    u.bkgNumero = b->numero;
    poeGuardado(txtNBooking, b->numero, correcao);
    u.BkgId = b->bkgId;
    poeGuardado(lblViagem, b->viagem, correcao);
    poeGuardado(lblExp, b->exportador, correcao);
    poeGuardado(cliente_, b->clienteCode, correcao);
    mostraBooking(*b);
    poeGuardado(lblCarga, b->cargNome, correcao);
    return b;
}

// Information only: unlike the pending instruction in confereFilaDaUnidade, a completed one does
// not stop the correction.
void FormLiberacaoExportacao::mostraInstrucaoDaCorrecao(qint64 crunId)
{
    if (const std::optional<qint64> inst = dados::instrucaoConcluidaAtivaDaVisita(banco(), crunId))
        plan::MostraInstrucao(*inst);
}

// ---------------------------------------------------------------------------------------------------
// The booking check

std::optional<dados::BookingDaExportacao> FormLiberacaoExportacao::procuraBooking(QWidget* novoFoco)
{
    const QString numero = numeroDaCaixa(txtNBooking, novoFoco);
    if (numero.isNull())
        return std::nullopt;
    Ampulheta ampulheta;
    if (txtCntr->text().isEmpty()) {
        ampulheta.restaura();
        aviso(QStringLiteral("Favor digitar o numero do Container !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    db::Connection& c = banco();
    portaria::UnidadeExportacao& u = unidade();
    std::optional<dados::BookingDaExportacao> b = dados::bookingDaExportacao(c, numero);
    if (!b) {
        // Zeroing the id makes the save refuse until another booking has been accepted.
        u.BkgId = 0;
        txtNBooking->clear();
        ampulheta.restaura();
        recusaDoBooking(QStringLiteral("Nº do Booking não Cadastrado !"));
        return std::nullopt;
    }
    // A booking with no type becomes -1 and is refused like a wrong one; only type 0 goes on.
    if (b->tipo.value_or(-1) != 0) {
        ampulheta.restaura();
        aviso(QStringLiteral("Tipo do Booking não esta para Liberação Exportação !"));
        Limpa();
        return std::nullopt;
    }
    u.ArmIdSaida = b->armId;
    // Tells each depot of the booking other than the user's, one message per depot, but does not
    // refuse the booking.
    for (const dados::DepositoDoBooking& d : dados::depositosDoBooking(c, b->bkgId)) {
        if (d.depotId == sessao().DepotId)
            continue;
        ampulheta.restaura();
        erro(QStringLiteral("Booking pertence ao depósito: ") + d.code + QLatin1Char('-') + d.nome + QLatin1Char('\r') +
             QStringLiteral("ATENÇÃO para as quantidades do Booking"));
    }
    cmdGravar->setEnabled(true);
    // The comparison is by the server's date, and a booking that expires today still counts as
    // valid. An expired one is only a warning and is returned all the same.
    if (b->validade.isValid() && b->validade < c.agoraServidor().date())
        aviso(QStringLiteral("Booking com Validade Vencida - ") + b->validade.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" !"));
    return b;
}

void FormLiberacaoExportacao::recusaDoBooking(const QString& mensagem)
{
    // With LimpaTela the message comes before the clearing, so the clerk still sees the data it
    // refers to. Otherwise the screen stays, the save is disabled and the focus returns to the
    // booking box for another number.
    if (recusaDoBooking_ == RecusaDoBooking::LimpaTela) {
        aviso(mensagem);
        Limpa();
        return;
    }
    cmdGravar->setEnabled(false);
    aviso(mensagem);
    txtNBooking->setFocus(Qt::OtherFocusReason);
}

bool FormLiberacaoExportacao::confereClassificacao(const dados::BookingDaExportacao& b)
{
    if (const QString r = portaria::recusaDeClassificacao(b.armConCarga, b.cargId, unidade().cargId, lblCarga->text(), b.cargNome);
        !r.isEmpty()) {
        recusaDoBooking(r);
        return false;
    }
    // A booking refused before may have left the save disabled, so passing has to enable it again.
    cmdGravar->setEnabled(true);
    return true;
}

// Names go to the labels and ids to the unit record, and the save takes the ids from the record.
// Voyage, exporter and cargo are not shown here; carregaBookingDaCorrecao fills them itself.
void FormLiberacaoExportacao::mostraBooking(const dados::BookingDaExportacao& b)
{
    portaria::UnidadeExportacao& u = unidade();
    constexpr auto modo = Preenchimento::Modo::NovaLinha;
    poeGuardado(lblNavio, b.navNome, modo);
    u.navId = b.navId;
    poeGuardado(lblPortoDesc, b.portNomeDescarga, modo);
    u.portIdDescarga = b.portIdDescarga;
    poeGuardado(lblPortoFinal, b.portNomeFinal, modo);
    u.portIdFinal = b.portIdFinal;
}

bool FormLiberacaoExportacao::confereSaldo(const dados::BookingDaExportacao& b)
{
    // The two optionals mean different things: an empty outer one says the booking has no line for
    // this container type, an empty inner one that the line has no balance recorded. So no line is
    // a type mismatch, 0 is used up, and 3 or an unrecorded balance passes.
    const std::optional<std::optional<int>> saldo = dados::saldoDaLinhaDoBooking(banco(), b.bkgId, unidade().TipoCntrId, sessao().DepotId);
    if (!saldo || (*saldo && **saldo == 0)) {
        recusaDoBooking(!saldo ? QStringLiteral("Tipo do Container não confere com o Booking !")
                               : QStringLiteral("Qtd de Containers do Booking ZERADA !"));
        // Needed for the LimpaTela case, where recusaDoBooking does not set the focus itself.
        txtNBooking->setFocus(Qt::OtherFocusReason);
        return false;
    }
    cmdGravar->setEnabled(true);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// The save

bool FormLiberacaoExportacao::confereUnidadeNaGravacao()
{
    if (txtCntr->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor Digite o Numero do Container !"), txtCntr);
    // Only the unit the container check accepted for the number on the screen is saved.
    const portaria::UnidadeExportacao& u = unidade();
    // If ABCU1234567 was accepted and the last digit is then changed to 8, the record still holds
    // the old number and the save is refused until the check runs again.
    if (u.CrunIdCntr <= 0 || u.numero != txtCntr->text())
        return recusa(QStringLiteral("Container não Cadastrado !"), txtCntr);
    return ValidaData(textoMascarado(data->rozDTPSaida));
}

bool FormLiberacaoExportacao::confereBookingNaGravacao()
{
    if (txtNBooking->text().isEmpty())
        return recusa(QStringLiteral("Por favor digite o Nº do Booking !"), txtNBooking);
    // Only the booking the booking check accepted for this unit and the number shown.
    const portaria::UnidadeExportacao& u = unidade();
    // Stops a booking number edited after its check, and also a box of blanks, which gets past the
    // empty test above.
    if (u.BkgId <= 0 || u.bkgNumero != txtNBooking->text())
        return recusa(QStringLiteral("Nº do Booking não Cadastrado !"), txtNBooking);
    return true;
}

// Expects both save checks to have passed, since ids and numbers are copied from the unit record
// without being tested again. The texts that go through textoGuardado are those the fill place may
// have supplied.
void FormLiberacaoExportacao::preencheRegistro(dados::LiberacaoExportacao& l) const
{
    const portaria::UnidadeExportacao& u = unidade();
    l.numero = u.numero;
    l.CrunIdCntr = u.CrunIdCntr;
    l.correcao = u.correcao;
    l.TipoCntrId = u.TipoCntrId;
    l.TamanhoTipoCntr = u.TamanhoCntr;
    l.CodigoTipoCntr = u.CodigoTipoCntr;
    l.ArmIdCntr = u.ArmIdCntr;
    l.ArmIdSaida = u.ArmIdSaida;
    l.codigoArmador = txtCodArm->text();
    l.TipoLacre = u.TipoLacre;
    l.BkgId = u.BkgId;
    l.bkgNumero = txtNBooking->text().trimmed();
    l.navId = u.navId;
    l.viagem = textoGuardado(lblViagem, lblViagem->text());
    l.portIdDescarga = u.portIdDescarga;
    l.portIdFinal = u.portIdFinal;
    l.cargId = u.cargId;
    l.observacao = textoGuardado(txtObs, txtObs->toPlainText());
    l.lacrePorta = textoGuardado(txtLacreTerm, txtLacreTerm->text());
    l.lacreExportacao = textoGuardado(msktLacreExp, msktLacreExp->text());
    l.lacreMaquina = textoGuardado(txtLacreMaq, txtLacreMaq->text());
    l.umidade = textoGuardado(txtUmidade, txtUmidade->text());
    l.ventilacao = textoGuardado(txtVentilacao, txtVentilacao->text());
    l.temperatura = textoGuardado(txtTemp, txtTemp->text());
    l.handlingLivre = chkHandling->isChecked();
    l.usuario = sessao().UsuarioLogin;
}

// Keeps the result in gravada_, which numeraMovimento needs, so this step has to run first. Errors
// other than Recusa pass through untouched.
void FormLiberacaoExportacao::gravaMovimento(db::Connection& c)
{
    try {
        gravada_ = dados::gravaLiberacaoExportacao(c, liberacao_);
    } catch (const Recusa& r) {
        // A seal taken meanwhile is the seal's to change; anything else is the unit's (its visit, its
        // booking's balance): the clerk starts from it again.
        if (r.foco())
            throw;
        // The control is chosen by the wording: a refusal starting with "Lacre" sends the clerk to
        // the export seal box, and others to the container number. Rewording such a message in the
        // data layer would move the focus.
        QWidget* foco = r.mensagem().startsWith(QStringLiteral("Lacre")) ? static_cast<QWidget*>(msktLacreExp) : txtCntr;
        throw Recusa(r.mensagem(), foco, r.icone());
    }
}

void FormLiberacaoExportacao::numeraMovimento(db::Connection& c)
{
    dados::numeraLiberacaoExportacao(c, gravada_);
}

}  // namespace qv
