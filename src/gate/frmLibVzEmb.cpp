/*
 * Runs the screen that releases an empty container for shipment. Leaving the container box starts
 * procuraContainer, which looks up the visit and hands an open one to tomaUnidade and a closed one
 * to carregaCorrecao; the booking and plate checks then add what the booking, the pre-registration
 * or the ship's schedule hold. These steps share unidade_, bkgId_ and precadId_, and a change of
 * the container, booking or plate text drops the matching one through its textChanged handler. At
 * the save, confereGravacao copies the boxes into liberacao_, gravaMovimento writes it and keeps
 * the answer in gravada_, numeraMovimento numbers that answer, and aposGravar warns, prints and
 * clears.
 */
#include "gate/frmLibVzEmb.h"

#include "common/Preenchimento.h"
#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "containers/regras/Agendamentos.h"
#include "containers/regras/Conversao.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/Reservas.h"
#include "gate/frmRelTruckLibTransf.h"
#include "planning/dados/Bookings.h"
#include "planning/frmMostraInstru.h"
#include "planning/frmMostraInstruBooking.h"
#include "registers/frmMostraRestricaoPortos.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace qv {

using portaria::BlocoDataLiberacao;
using portaria::BlocoMotorista;

namespace {

// Both the plate look-up and the list of trucks opened from it take this kind, so the list offers
// the same kind of pre-registration the look-up counted.
const QString kTipoPreCadastro = QStringLiteral("EMB");
// Lines whose bookings of other lines must carry a known line prefix.
const QList<qint64> kLinhasComPrefixo = {1, 2, 4, 82, 205};

// Brings a typed booking number to the form it is looked up and compared in: " abc123 " becomes
// "ABC123". The trim comes after the apostrophes are dealt with, so blanks next to one at the ends
// go too.
QString limpaTexto(const QString& t) { return semApostrofos(t).trimmed().toUpper(); }

}  // namespace

// The last text is a filter on the line table; the other constructor hands it to the Armador pair,
// so it decides which lines this screen offers.
frmLibVzEmb::frmLibVzEmb(QWidget* pai)
    : frmLibVzEmb(pai, {QStringLiteral("frmLibVzEmb"), QStringLiteral("Liberação para Embarque Vazios"),
                        QStringLiteral("ARM_ATIVO='T' and ARM_COMPLETED is null")})
{
}

// Builds the boxes first, then the tab order, then the handlers, and loads the first date and
// depot last, because the later steps use pointers the earlier ones set.
frmLibVzEmb::frmLibVzEmb(QWidget* pai, const Variante& v) : FormPortaria(pai, v.nome, v.titulo, QStringLiteral("Liberação"))
{
    // The driver and date blocks own the plate, CPF, driver, carrier and date boxes. They must
    // exist before the grid is filled, since their widgets are placed among this screen's own and
    // the txt pointers below are only second names for them.
    mot = new BlocoMotorista(fraRecebimento, cmdGravar, BlocoMotorista::Ordem::TransportadoraPrimeiro);
    data = new BlocoDataLiberacao(fraRecebimento, BlocoDataLiberacao::Ordem::Embarque, cmdGravar, cmdLimpar, cmdSair);
    txtPlaca = mot->txtPlaca;
    txtRg = mot->txtRg;
    txtMotorista = mot->txtMotorista;
    txtCodTransp = mot->txtCodTransp;

    txtCntr = caixa(QStringLiteral("txtCntr"), 11, 0, 0, QStringLiteral("Container Nº"));
    alvoF4(txtCntr);
    // F4 pastes whatever shift keys are held.
    f4ComModificadores(this);
    lblTpCntr = mostrador(QStringLiteral("lblTpCntr"), QStringLiteral("Tipo"), Qt::AlignLeft);
    poe(lblTpCntr, 0, 2, QStringLiteral("Tipo"), 2);
    lblTara = mostrador(QStringLiteral("lblTara"), QStringLiteral("Tara"), Qt::AlignHCenter);
    poe(lblTara, 0, 5, QStringLiteral("Tara"));

    poe(data->rozDTPSaida, 1, 0, QStringLiteral("Data Saida"));
    poe(data->rozHora, 1, 2, QStringLiteral("Hora"));
    // The state of this box is read at the moment of each clearing, not stored, so ticking it
    // after a look-up still affects the clearing that follows the save.
    chkFixa = marca(QStringLiteral("chkFixa"), QStringLiteral("Fixar os dados"), 1, 4);
    chkImpress = marca(QStringLiteral("chkImpress"), QStringLiteral("Imprimir Intercambio"), 1, 5);

    poe(txtPlaca, 2, 0, QStringLiteral("Placa Veiculo"));
    txtNBooking = caixa(QStringLiteral("txtNBooking"), 20, 2, 2, QStringLiteral("Nº Booking"));

    poe(txtCodTransp, 3, 0, QStringLiteral("Transportadora"));
    grade->addWidget(mot->cboTransp, 3, 2, 1, 3);

    poe(txtRg, 4, 0, QStringLiteral("Nº CPF"));
    poe(txtMotorista, 4, 2, QStringLiteral("Motorista"), 3);

    txtCodArm = caixa(QStringLiteral("txtCodArm"), 0, 5, 0, QStringLiteral("Armador"));
    armador_ = par(txtCodArm, QStringLiteral("cboArm"), 5, 2,
                   {.tabela = QStringLiteral("ARMADOR"), .campoCodigo = QStringLiteral("ARM_CODE"), .campoNome = QStringLiteral("ARM_NOME"),
                    .campoId = QStringLiteral("ARM_ID"), .condicao = v.condicaoArmador},
                   QStringLiteral("Nome do armador"), 3);
    lblInter = mostrador(QStringLiteral("lblInter"), QStringLiteral("Nº Intercambio"), Qt::AlignHCenter);
    poe(lblInter, 5, 5, QStringLiteral("Nº Intercambio"));

    txtTerminal = caixa(QStringLiteral("txtTerminal"), 0, 6, 0, QStringLiteral("Terminal"));
    terminal_ = par(txtTerminal, QStringLiteral("cboTerminal"), 6, 2,
                    {.tabela = QStringLiteral("TERMINAIS"), .campoCodigo = QStringLiteral("TERM_CODE"),
                     .campoNome = QStringLiteral("TERM_NOME"), .campoId = QStringLiteral("TERM_ID"),
                     .condicao = QStringLiteral("TERM_COMPLETED is null"), .soComTexto = true},
                    QStringLiteral("Nome do terminal"), 3);
    chkHandling = marca(QStringLiteral("chkHandling"), QStringLiteral("Handling Free"), 6, 5);

    txtCodNav = caixa(QStringLiteral("txtCodNav"), 10, 7, 0, QStringLiteral("Navio"));
    navio_ = par(txtCodNav, QStringLiteral("cboNavio"), 7, 2,
                 parNavio(), QStringLiteral("Nome do navio"), 3);
    txtViagem = caixa(QStringLiteral("txtViagem"), 10, 7, 5, QStringLiteral("Viagem"));
    filtroAlfanumerico(txtViagem);

    txtPortoDesc = caixa(QStringLiteral("txtPortoDesc"), 0, 8, 0, QStringLiteral("Porto Descarga"));
    porto_ = par(txtPortoDesc, QStringLiteral("cboPortoDesc"), 8, 2,
                 parPorto(), QStringLiteral("Nome do porto de descarga"), 3);
    txtDoc = caixa(QStringLiteral("txtDoc"), 20, 8, 5, QStringLiteral("Solicit.Serviço"));

    // The depot is shown, never typed: it comes from the user's depot or from the unit's visit,
    // hence the read-only box and the list that cannot be edited.
    txtDepot = caixa(QStringLiteral("txtDepot"), 0, 9, 0, QStringLiteral("Depósito"));
    deposito_ = par(txtDepot, QStringLiteral("cboDepot"), 9, 2,
                    parDepositoEmUso(), QStringLiteral("Nome do depósito"), 3);
    txtDepot->setReadOnly(true);
    deposito_->combo()->setEditable(false);
    // Read-only, yet a tab stop like every other field.
    deposito_->combo()->defineSoLeitura();

    txtLacreTerm = caixa(QStringLiteral("txtLacreTerm"), 20, 10, 0, QStringLiteral("Lacre Terminal"));
    txtLacreMaqui = caixa(QStringLiteral("txtLacreMaqui"), 20, 10, 2, QStringLiteral("Lacre Maquinário"));
    txtObs = observacao(QStringLiteral("txtObs"), 200, 11, 0, QStringLiteral("Observação .:"), 6);
    grade->setColumnMinimumWidth(1, 120);
    grade->setColumnStretch(4, 1);

    ordem({txtCntr, data->rozDTPSaida, data->rozHora, chkFixa, chkImpress, txtPlaca, txtNBooking, txtCodTransp, mot->cboTransp, txtRg,
           txtMotorista, txtCodArm, armador_->combo(), txtTerminal, terminal_->combo(), chkHandling, txtCodNav, navio_->combo(),
           txtViagem, txtPortoDesc, porto_->combo(), txtDoc, txtDepot, deposito_->combo(), txtLacreTerm, txtLacreMaqui, txtObs,
           cmdGravar, cmdSair, cmdLimpar});
    // A list opened on blanks typed in its text searches for them; only an empty text loads nothing.
    for (ParCodigoNome* p : {mot->transportadora, terminal_, navio_, porto_})
        p->brancosContamComoTexto();

    // The driver check asks for the unit first.
    mot->exigeAntes([this] {
        // procuraContainer fills the type label once the unit is accepted and Limpa empties it, so
        // text in it stands for a container having been looked up.
        if (!lblTpCntr->text().trimmed().isEmpty())
            return true;
        aviso(QStringLiteral("Por favor informe o Container ! "));
        return false;
    });

    // What was found for a number, a plate or a booking number is forgotten as soon as that text changes.
    connect(txtCntr, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Clearing the box from code fires this too: with a unit loaded, txtCntr->clear() empties
        // unidade_. Anything still needed from the unit must be copied before a call that clears
        // the screen.
        if (t != unidade_.numero)
            esquece();
    });
    connect(txtPlaca, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Typing the old plate back does not bring the id back; the plate has to be checked again.
        if (t != placaDoPreCadastro_)
            precadId_ = 0;
    });
    connect(txtNBooking, &QLineEdit::textChanged, this, [this](const QString& t) {
        // The methods that show a booking store its number before they write the box, so their own
        // write compares equal here and is not taken for a change by the clerk.
        if (t != numeroDoBooking_)
            bkgId_ = 0;
    });
    // The checks hang on leaving a box, so a box filled from code is not checked by that alone;
    // the code that fills a booking or a plate calls the check itself where it wants it.
    aoPerderFoco(txtCntr, [this](QWidget*) { procuraContainer(); });
    aoPerderFoco(txtNBooking, [this](QWidget*) { confereBooking(); });
    aoPerderFoco(txtPlaca, [this](QWidget*) { conferePlaca(); });
    aoLimpar([this] { limpar(); });
    // "Fixar os dados": the next unit's look-up keeps what the previous one filled into these boxes.
    const auto fixa = [this] { return chkFixa->isChecked(); };
    for (QWidget* w : std::initializer_list<QWidget*>{txtPlaca, txtMotorista, txtRg, txtObs, txtLacreTerm, txtNBooking, txtViagem, txtDoc,
                                                      chkHandling, txtCodTransp, txtTerminal, txtCodNav, txtPortoDesc})
        preenchimento_->mantem(w, fixa);

    // A failure while the first date and depot are loaded is shown and the constructor goes on, so
    // the screen still opens.
    try {
        data->atualiza();
        txtNBooking->setEnabled(true);
        selecionaDepositoDoUsuario();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    // Set once, here. Neither Limpa nor the clearing after a save touches this box or chkFixa, so
    // the clerk's choice holds from unit to unit.
    chkImpress->setChecked(true);
    txtCntr->setFocus(Qt::OtherFocusReason);
    // Stored texts wider than a box are shown and saved back whole; the limits hold for typing.
    limitesAoDigitar(this);
}

// The pair is emptied first because a look-up may have put the unit's own depot in it; if no depot
// is found for the user, it stays empty instead of showing that one.
void frmLibVzEmb::selecionaDepositoDoUsuario()
{
    deposito_->limpa();
    if (FormPortaria::selecionaDepositoDoUsuario(*deposito_))
        MostraCodigoCombo(deposito_->combo(), txtDepot);
}

void frmLibVzEmb::AtualizaDataHora()
{
    data->atualiza();
}

// Leaves no unit loaded, so confereGravacao refuses until another look-up succeeds. bkgId_ and
// precadId_ are not touched: they follow their own boxes, which is how a booking can outlive the
// unit it was checked for.
void frmLibVzEmb::esquece()
{
    unidade_ = Unidade{};
    data->defineEntrada(QDate());
    esqueceCorrecao();
}

// The number is stored before the box is written and the id set after it, because setText fires
// the handler that zeroes bkgId_ when the text differs from numeroDoBooking_. In this order the id
// survives the write.
void frmLibVzEmb::defineBooking(qint64 id, const QString& numero)
{
    numeroDoBooking_ = numero;
    if (txtNBooking->text() != numero)
        txtNBooking->setText(numero);
    bkgId_ = id;
}

// Differs from defineBooking in writing through preenchimento_, so the number counts as filled by
// a look-up and not as typed. An id of 0 with an empty number shows a release that has no booking.
void frmLibVzEmb::mostraBooking(qint64 id, const QString& numero, Preenchimento::Modo modo)
{
    numeroDoBooking_ = numero;
    preenchimento_->preenche(txtNBooking, numero, modo);
    bkgId_ = id;
}

// Ties the id to the plate in the box at this moment. A caller that also fills the plate must do
// that first, or the change of text drops the id again.
void frmLibVzEmb::definePreCadastro(qint64 id)
{
    placaDoPreCadastro_ = txtPlaca->text();
    precadId_ = id;
}

// Empties the unit as well, through the textChanged handler of txtCntr. The depot, chkFixa and
// chkImpress are left as they are, and chkFixa is not consulted: a refusal that calls this also
// empties the fixed boxes.
void frmLibVzEmb::Limpa()
{
    for (QLineEdit* c : {txtCntr, txtPlaca, txtMotorista, txtRg, txtLacreTerm, txtLacreMaqui, txtNBooking, txtViagem, txtDoc})
        c->clear();
    txtObs->clear();
    lblInter->clear();
    lblTpCntr->clear();
    lblTara->clear();
    armador_->limpa();
    terminal_->limpa();
    navio_->limpa();
    porto_->limpa();
    mot->transportadora->limpa();
    precadId_ = 0;
    bkgId_ = 0;
    chkHandling->setChecked(false);
    data->atualiza();
    // A check that disabled Gravar and then called this leaves it enabled. What stops a save on
    // the emptied screen is the test for an empty container number in confereGravacao.
    cmdGravar->setEnabled(true);
}

// Drops what belongs to one unit, the booking included, and keeps ship, voyage, port, terminal,
// carrier, request and remarks only while "Fixar os dados" is ticked. limpaAposGravar differs in
// keeping the booking too.
void frmLibVzEmb::LimpaParcial()
{
    for (QLineEdit* c : {txtCntr, txtPlaca, txtMotorista, txtLacreTerm, txtLacreMaqui, txtNBooking})
        c->clear();
    lblInter->clear();
    lblTpCntr->clear();
    lblTara->clear();
    armador_->limpa();
    precadId_ = 0;
    bkgId_ = 0;
    data->preencheDaEstacao();
    if (!chkFixa->isChecked()) {
        txtDoc->clear();
        chkHandling->setChecked(false);
        navio_->limpa();
        porto_->limpa();
        terminal_->limpa();
        mot->transportadora->limpa();
        txtViagem->clear();
        txtObs->clear();
        cmdGravar->setEnabled(true);
    }
    txtCntr->setFocus(Qt::OtherFocusReason);
}

void frmLibVzEmb::limpar()
{
    Limpa();
    txtCntr->setFocus(Qt::OtherFocusReason);
    // Limpa leaves the depot of the last unit on show, so a full clear has to bring back the
    // user's own.
    selecionaDepositoDoUsuario();
}

// ---------------------------------------------------------------------------------------------------
// The container check

void frmLibVzEmb::limpaAoTomarUnidade()
{
    // Must run before tomaUnidade fills anything, since it would wipe the line, the schedule and
    // the plate it puts in these same boxes. With the fixed box ticked, the previous unit's values
    // stand until something fills them anew.
    if (chkFixa->isChecked())
        return;
    txtPlaca->clear();
    txtMotorista->clear();
    txtObs->clear();
    txtLacreTerm->clear();
    armador_->limpa();
    terminal_->limpa();
    navio_->limpa();
    porto_->limpa();
    mot->transportadora->limpa();
}

void frmLibVzEmb::horaAoTomarUnidade()
{
    data->atualizaHora();
}

// Last step of taking up an open unit, reached only when the deadlines gave no refusal. A plate
// already stored on the visit goes through the same check as a typed one, so it may bring the
// pre-registration and its booking, or clear the screen.
void frmLibVzEmb::depoisDosPrazos(const dados::VisitaDaLiberacao& v)
{
    if (!v.placaSaida.isEmpty()) {
        preenchimento_->preenche(txtPlaca, v.placaSaida, Preenchimento::Modo::NovaLinha);
        conferePlaca();
    }
    if (!v.lacrePorta.isEmpty())
        preenchimento_->preenche(txtLacreTerm, v.lacrePorta, Preenchimento::Modo::NovaLinha);
}

void frmLibVzEmb::dataDaCorrecao(const dados::VisitaDaLiberacao& v)
{
    data->mostra(v.dataSaida);
}

// Cleans and tests the number, forgets the previous unit, reads the visit and then branches:
// unknown, out by another activity, still open, or already released by this activity and so open
// to correction.
void frmLibVzEmb::procuraContainer()
{
    // An earlier refusal may have left Gravar disabled; each look-up starts with it enabled and
    // disables it again only for its own reasons.
    cmdGravar->setEnabled(true);
    if (txtCntr->text().isEmpty())
        return;
    const QString numero = semApostrofos(txtCntr->text().toUpper()).trimmed();
    if (txtCntr->text() != numero)
        txtCntr->setText(numero);
    Ampulheta ampulheta;
    // Only a full number of 11 characters has its form tested. A shorter one, say 10 characters,
    // goes straight to the look-up and is told as not registered if no visit has it.
    if (numero.size() == 11) {
        if (paraNoNumeroErrado()) {
            // The shipment release stops at the first test that fails.
            if (const QString falha = FalhaNumeroCntr(numero); !falha.isEmpty()) {
                ampulheta.restaura();
                aviso(falha);
                txtCntr->setFocus(Qt::OtherFocusReason);
                return;
            }
        } else {
            // The express release tells every failed test and goes on.
            const QStringList falhas = FalhasNumeroCntr(numero);
            if (!falhas.isEmpty())
                ampulheta.restaura();
            for (const QString& falha : falhas)
                aviso(falha);
        }
    }
    // Every check starts from nothing: what an earlier unit left is never taken for this one, and what
    // its look-up filled and the clerk did not type over is emptied.
    esquece();
    preenchimento_->novaConsulta();
    // Needed besides esquece, which leaves the pre-registration alone: with the plate kept by
    // "Fixar os dados" its text does not change, so no handler would drop the previous unit's id.
    precadId_ = 0;
    AtualizaDataHora();
    // A number made of nothing but blanks is empty by now, and then the clipboard keeps what it
    // held.
    if (!numero.isEmpty())
        CopiaClipboard(txtCntr);

    db::Connection& c = banco();
    std::optional<dados::VisitaDaLiberacao> v = dados::visitaDaLiberacao(c, numero, true);
    if (v && !v->aberta)
        // A correction: the release's columns the save writes, then the visit read again to show it.
        retrataSaidaCorrigida(c, v->crunId,
                              {"OBS_OUT", "PLACA_OUT", "MOTOR_OUT", "MOTO_ID_OUT", "TRANSP_ID_OUT", "SOLIC_SERV_OUT", "CRUN_HANDLING_OUT",
                               "LACRE_PORTA", "LACRE_MAQUINA", "NAV_ID_OUT", "VIAGEM_OUT", "PORT_ID_DESC_OUT", "TERM_ID_OUT", "ARM_ID_OUT",
                               "BKG_ID", "CRUN_RG_OUT", "PRECAD_ID_OUT"},
                              [&] {
                                  // Reads into the same v the rest of the method uses, so the
                                  // screen shows the state found by this second reading. If the
                                  // visit has meanwhile gone or is open, the answer is 0, and the
                                  // tests on v below take the path that fits the new state.
                                  v = dados::visitaDaLiberacao(c, numero, true);
                                  return v && !v->aberta ? v->crunId : 0;
                              });
    if (!v) {
        txtCntr->clear();
        ampulheta.restaura();
        aviso(QStringLiteral("Container não Cadastrado !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    unidade_.numero = numero;
    // A release closed without its own line (or the unit's open visit) is recorded against the
    // gate-in line.
    unidade_.armId = v->armIdSaida.value_or(v->armId);
    unidade_.tamanho = v->typeTam;
    unidade_.depotId = v->depotId.value_or(0);
    // Kept with the unit because the deadlines are tested twice: at the look-up against the date
    // then shown, and at the save against the final exit date.
    unidade_.prazos = {v->vistoria, v->vistoriaOk, v->reparado};
    if (v->precadIdSaida)
        definePreCadastro(*v->precadIdSaida);
    if (!v->depotCode.isEmpty())
        deposito_->mostraCodigo(v->depotCode);

    // Where the hook says so, the type is known even for a unit that left by another activity,
    // which the next test turns away. Otherwise it is set only after that test.
    if (tipoAntesDaOutraSaida()) {
        unidade_.typeId = v->typeId;
        unidade_.typeCode = v->typeCode;
    }
    // A release made under another activity cannot be corrected here. The return comes before
    // crunId is set, so besides the disabled button confereGravacao would refuse the unit too. A
    // visit with no exit activity passes.
    if (v->atividadeSaida && *v->atividadeSaida != dados::kSaidaEmbarqueVazios) {
        ampulheta.restaura();
        aviso(QStringLiteral("Conteiner saiu pôr (") + v->nomeAtividadeSaida + QStringLiteral(")!"));
        cmdGravar->setEnabled(false);
        return;
    }
    cmdGravar->setEnabled(true);
    unidade_.typeId = v->typeId;
    unidade_.typeCode = v->typeCode;
    // Any value but 0 makes confereBooking accept a booking of a line other than the unit's; a
    // visit without the value counts as 0, the strict case.
    unidade_.armLibBooking = v->armLibBooking.value_or(0);
    // The code is the value filled in and the longer text is what is shown: the code, a blank and
    // at most 30 characters of the description.
    preenchimento_->preenche(lblTpCntr, codigoLido(v->typeCode), v->aberta ? Preenchimento::Modo::NovaLinha : Preenchimento::Modo::Correcao,
                             v->typeCode + QLatin1Char(' ') + v->typeDesc.left(30));
    // The express release sets these once the unit's status (or its earlier release) has been told.
    if (!express())
        mostraDadosDaUnidade(*v);

    ampulheta.restaura();
    if (v->aberta)
        tomaUnidade(*v);
    else
        carregaCorrecao(*v);
}

// Called before the unit's message in the ordinary release and after it in the express one. The
// machinery seal box is open only for types of kind "R"; the entry date is kept without its time.
void frmLibVzEmb::mostraDadosDaUnidade(const dados::VisitaDaLiberacao& v)
{
    preenchimento_->preenche(lblTara, v.tara, v.aberta ? Preenchimento::Modo::NovaLinha : Preenchimento::Modo::Correcao, textoDoNumero(v.tara));
    data->defineEntrada(v.dataEntrada.date());
    txtLacreMaqui->setEnabled(v.typeTipo == QLatin1String("R"));
}

// Sets crunId first, since the booking check reads it, then fills line, schedule and booking, and
// ends with the deadlines. The order matters: each later step may find the screen cleared by an
// earlier one.
void frmLibVzEmb::tomaUnidade(const dados::VisitaDaLiberacao& v)
{
    unidade_.crunId = v.crunId;
    unidade_.correcao = false;
    limpaAoTomarUnidade();
    aviso(QStringLiteral("Container no Status ( ") + v.statNome + QStringLiteral(" ) !"));
    if (express())
        mostraDadosDaUnidade(v);
    Ampulheta ampulheta;
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    if (!v.armCode.isEmpty()) {
        // This is the unit's own line and stays so, while armId is replaced by the booking's line
        // once a booking is found; confereBooking compares the two.
        unidade_.armIdDaUnidade = v.armId;
        preenchimento_->preenche(armador_, v.armCode, novaLinha);
    }
    horaAoTomarUnidade();

    db::Connection& c = banco();
    // The booking check may refuse the unit and clear the screen (which forgets the unit); the look-up
    // still goes on for the visit it found, with what it read of it.
    const qint64 crunId = v.crunId;
    const QString numero = unidade_.numero;
    const portaria::PrazosDaVisita prazos = unidade_.prazos;
    // Held in a local as well, because a booking refused below clears the screen and resets
    // unidade_.naEscala. Without the copy a scheduled unit would then run through the tests meant
    // for unscheduled ones.
    bool naEscala = false;
    if (const std::optional<dados::EscalaDaVisita> e = dados::escalaDaVisita(c, crunId)) {
        if (!e->termCode.isEmpty())
            preenchimento_->preenche(terminal_, e->termCode, novaLinha);
        if (!e->navCode.isEmpty())
            preenchimento_->preenche(navio_, e->navCode, novaLinha);
        if (!e->viagem.isEmpty())
            preenchimento_->preenche(txtViagem, e->viagem, novaLinha);
        if (!e->portCode.isEmpty())
            preenchimento_->preenche(porto_, e->portCode, novaLinha);
        if (!e->lacrePorta.isEmpty())
            preenchimento_->preenche(txtLacreTerm, e->lacrePorta, novaLinha);
        unidade_.naEscala = naEscala = true;
        if (e->bkgId && !e->bkgNumero.isEmpty()) {
            // The id and the number go in together before the check, which reads the number from
            // the box and then sets the id from the booking's own row.
            mostraBooking(*e->bkgId, e->bkgNumero, novaLinha);
            confereBooking();
        }
    }
    (data->dataVazia() ? data->rozDTPSaida : txtPlaca)->setFocus(Qt::OtherFocusReason);

    // Only a unit without a schedule row is held to these two tests. A reservation or a pending
    // instruction clears the screen and ends the look-up before the deadlines are tested.
    if (!naEscala) {
        ampulheta.restaura();
        if (VerificaReservaCntr(c, crunId)) {
            Limpa();
            return;
        }
        cmdGravar->setEnabled(true);
        if (const std::optional<qint64> inst = InstrucaoPendenteCntr(c, numero)) {
            plan::MostraInstrucao(*inst);
            Limpa();
            return;
        }
        cmdGravar->setEnabled(true);
    }
    ampulheta.restaura();
    // A deadline refusal is told but the unit stays loaded, so the clerk can change the date; the
    // save tests the same deadlines again. The visit's plate and seal are not filled in that case.
    if (const QString prazo = portaria::recusaDoPrazoNaConsulta(data->momento(), prazos); !prazo.isEmpty()) {
        aviso(prazo);
        return;
    }
    depoisDosPrazos(v);
}

// Shows a stored release for correction. The booking is shown without running confereBooking, and
// confereGravacao skips its repeated check when correcao is set, so a correction is not held again
// to tests its booking met before.
void frmLibVzEmb::carregaCorrecao(const dados::VisitaDaLiberacao& v)
{
    aviso(QStringLiteral("Container já Saiu do Terminal !"));
    if (express())
        mostraDadosDaUnidade(v);
    Ampulheta ampulheta;
    unidade_.correcao = true;
    unidade_.crunId = v.crunId;
    unidade_.armIdDaUnidade = v.armIdSaida.value_or(v.armId);
    // A correction shows the stored release whole, through the fill place: a value it lacks, null or
    // blank, empties its box, so that nothing of the unit shown before (or kept by "Fixar os dados") is
    // saved over it, and a text wider than its box is shown and saved back whole.
    constexpr auto correcao = Preenchimento::Modo::Correcao;
    preenchimento_->preenche(lblInter, v.intercambioSaida ? QVariant(*v.intercambioSaida) : QVariant(), correcao);
    preenchimento_->preenche(txtPlaca, v.placaSaida, correcao);
    // The plate is filled just above, which makes its handler drop the id that procuraContainer
    // had set against the old text. It is set again here, now tied to the stored plate.
    if (!v.placaSaida.isEmpty())
        definePreCadastro(v.precadIdSaida.value_or(0));
    portaria::mostraMotoristaDaSaida(v, *mot, txtObs, txtLacreTerm, txtLacreMaqui);
    dataDaCorrecao(v);
    preenchimento_->preenche(txtViagem, v.viagemSaida, correcao);
    preenchimento_->preenche(txtDoc, v.solicitacaoSaida, correcao);
    cpfDaCorrecao(v);
    preenchimento_->preenche(chkHandling, opcional(v.handlingSaida), correcao);
    preenchimento_->preenche(armador_, v.armCode, correcao);
    // A release without a booking leaves the box open so one can be given. With a booking the box
    // is locked and the correction keeps it; limpaAposGravar opens the box again.
    if (v.bkgNumero.isEmpty() || !v.bkgId) {
        txtNBooking->setEnabled(true);
        mostraBooking(0, QString(), correcao);
    } else {
        mostraBooking(*v.bkgId, v.bkgNumero, correcao);
        txtNBooking->setEnabled(false);
    }
    preenchimento_->preenche(terminal_, v.termCodeSaida, correcao);
    preenchimento_->preenche(navio_, v.navCodeSaida, correcao);
    preenchimento_->preenche(porto_, v.portCodeSaida, correcao);
    ampulheta.restaura();
    data->rozDTPSaida->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------------
// The booking check

void frmLibVzEmb::confereBooking()
{
    if (txtNBooking->text().isEmpty())
        return;
    Ampulheta ampulheta;
    const QString numero = limpaTexto(txtNBooking->text());
    if (txtNBooking->text() != numero)
        txtNBooking->setText(numero);
    db::Connection& c = banco();
    const std::optional<dados::BookingDaLiberacao> b = dados::bookingDaLiberacao(c, numero);
    if (!b) {
        ampulheta.restaura();
        aviso(QStringLiteral("Booking não Cadastrado !"));
        // An unknown number empties only its own box. The unit stays loaded, unlike the refusals
        // below, which clear the screen.
        txtNBooking->clear();
        bkgId_ = 0;
        return;
    }
    // A booking with no type recorded passes; one with a type must be 2.
    if (b->tipo && *b->tipo != 2) {
        ampulheta.restaura();
        aviso(QStringLiteral("Tipo do Booking não esta para Embarque de Vazios !"));
        Limpa();
        return;
    }
    defineBooking(b->bkgId, numero);
    // From here on the release is recorded against the booking's line. The unit's own line stays
    // in armIdDaUnidade for the comparison below.
    unidade_.armId = b->armId;
    // The booking's row pre-fills the release, each value only when the booking holds one.
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    if (!b->navCode.isEmpty())
        preenchimento_->preenche(navio_, b->navCode, novaLinha);
    // The voyage is tested for being present, not for being empty: a blank voyage held by the
    // booking is filled in, where a blank ship or port code is skipped.
    if (b->viagem)
        preenchimento_->preenche(txtViagem, *b->viagem, novaLinha);
    if (!b->portCode.isEmpty())
        preenchimento_->preenche(porto_, b->portCode, novaLinha);

    // A unit whose line allows it may use another line's booking, and no comparison of lines is
    // made. For the ids in kLinhasComPrefixo the first three characters must still name a known
    // line: "ABC12345" is looked up as "ABC", and the line found goes into the Armador pair. For
    // other ids that pair stays as it was.
    if (unidade_.armLibBooking != 0) {
        if (kLinhasComPrefixo.contains(unidade_.armIdDaUnidade)) {
            const QString prefixo = numero.left(3);
            if (!CodArmadorTabela(c, prefixo)) {
                ampulheta.restaura();
                aviso(QStringLiteral("Código (") + prefixo + QStringLiteral(") não Cadastrado !"));
                Limpa();
                txtCntr->setFocus(Qt::OtherFocusReason);
                return;
            }
            preenchimento_->preencheCodigo(armador_, aparaEspacos(CodArmadorTabela2(c, prefixo)), novaLinha);
        }
        cmdGravar->setEnabled(true);
    } else {
        if (b->armId != unidade_.armIdDaUnidade) {
            cmdGravar->setEnabled(false);
            ampulheta.restaura();
            aviso(QStringLiteral("Booking pertence ao Cliente ") + b->armNome + QStringLiteral(" !"));
            Limpa();
            txtCntr->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (!b->armCode.isEmpty())
            preenchimento_->preencheCodigo(armador_, b->armCode, novaLinha);
    }
    ampulheta.restaura();
    // An instruction on the booking is shown but does not stop the release.
    if (const std::optional<qint64> inst = InstrucaoBooking(c, numero))
        plan::MostraInstrucaoBooking(*inst);
    // Returns before bookingConferido is set, so the save does not take a segregated booking for a
    // checked one.
    if (VerificaBookingSegregado(c, unidade_.crunId, b->bkgId)) {
        cmdGravar->setEnabled(false);
        limpaPorSegregacao();
        return;
    }
    cmdGravar->setEnabled(true);
    // Set after the last refusal. The next container look-up resets it with the unit: if booking
    // 41 stays on the screen for a second unit, bkgId_ is still 41 but this mark is gone, and the
    // save runs the check again.
    unidade_.bookingConferido = b->bkgId;
    reg::MostraRestricaoPortos(unidade_.armId, b->portIdDescarga);
}

// ---------------------------------------------------------------------------------------------------
// The truck and its driver

bool frmLibVzEmb::aceitaPreCadastro(const dados::PreCadastroDaPlaca& p)
{
    // The truck is held to the type of the loaded unit, so the container check must have run
    // before. On refusal the id is dropped here and the caller stops.
    if (portaria::caminhaoServe(p, unidade_.typeId, txtPlaca, txtCntr, cmdGravar))
        return true;
    precadId_ = 0;
    return false;
}

// Goes by the number of pre-registrations found for the plate: none falls back on the ship's
// schedule, one fills the release, and several open a list to choose from.
void frmLibVzEmb::conferePlaca()
{
    if (txtPlaca->text().trimmed().isEmpty())
        return;
    if (!mot->conferePlaca())
        return;
    // A copy, because the steps below may clear the box while the plate is still needed for the
    // schedule.
    const QString placa = txtPlaca->text();
    if (txtCntr->text().isEmpty()) {
        aviso(QStringLiteral("Favor digitar o numero do Container !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        txtPlaca->clear();
        return;
    }
    Ampulheta ampulheta;
    const QList<dados::PreCadastroDaPlaca> linhas = dados::preCadastrosDaPlaca(banco(), placa, kTipoPreCadastro);
    ampulheta.restaura();
    if (linhas.isEmpty()) {
        precadId_ = 0;
        placaSemPreCadastro(placa);
        return;
    }
    if (linhas.size() > 1) {
        // Several trucks under the plate: the first row is held to the refusal and type tests, and
        // stands until the clerk picks one.
        if (!aceitaPreCadastro(linhas.first()))
            return;
        // Set before the list opens, so that leaving it without a choice keeps the first row's id
        // for this plate; the callback replaces it when a truck is picked.
        definePreCadastro(linhas.first().precadId);
        cmdGravar->setEnabled(true);
        frmRelTruckLibTransf::abre(this, placa, kTipoPreCadastro,
                                   [this](const dados::CaminhaoPreCadastrado& k) { recebeCaminhao(k); });
        return;
    }
    const dados::PreCadastroDaPlaca& p = linhas.first();
    if (!aceitaPreCadastro(p))
        return;
    cmdGravar->setEnabled(true);
    // The pre-registration pre-fills the release, each value only when it holds one.
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    if (!p.transpCode.isEmpty())
        preenchimento_->preenche(mot->transportadora, p.transpCode, novaLinha);
    if (p.motorista)
        preenchimento_->preenche(txtMotorista, p.motorista->toUpper(), novaLinha);
    // A CPF the pre-registration holds blank is a value: it empties the box (the previous truck's
    // driver does not stay), and the schedule's driver is then not asked for.
    if (!p.cpfNulo) {
        preenchimento_->preenche(txtRg, p.cpf, novaLinha);
        // A CPF written from code does not go through the box's own check, so it is run by hand.
        mot->confereCpf();
    }
    if (!p.termCode.isEmpty())
        preenchimento_->preenche(terminal_, p.termCode, novaLinha);
    if (!p.portCode.isEmpty())
        preenchimento_->preenche(porto_, p.portCode, novaLinha);
    // Set before the booking check on purpose: if that check refuses and clears the screen, the
    // pre-registration goes with it. Set afterwards, it would be tied to an emptied plate.
    definePreCadastro(p.precadId);
    // Called even when the pre-registration names no booking, so that the id of the previous
    // truck's booking does not stay behind.
    mostraBooking(p.bkgId, p.bkgNumero, novaLinha);
    const qint64 crunId = unidade_.crunId;
    if (!p.bkgNumero.isEmpty())
        confereBooking();
    // A booking refused with a full clear changes crunId or empties the plate. The fills below are
    // then skipped, or they would write a driver onto an emptied screen.
    if (unidade_.crunId != crunId || txtPlaca->text().isEmpty())
        return;
    if (!txtTerminal->text().isEmpty())
        txtLacreTerm->setFocus(Qt::OtherFocusReason);
    motoristaDaEscala(placa);
}

// Callback of the list of trucks. It does not call confereBooking: a booking it brings is not
// marked as checked, so the save runs the check unless the clerk has already done so by leaving
// the box.
void frmLibVzEmb::recebeCaminhao(const dados::CaminhaoPreCadastrado& k)
{
    // The truck picked is handed over as written boxes: the checks of the booking and of the other
    // boxes run as the clerk leaves them, or at the save.
    definePreCadastro(k.precadId);
    // A row that is not complete gives only its id; the boxes keep what they show.
    if (!k.completo)
        return;
    portaria::preencheCaixasDoCaminhao(this, k);
    // What the pre-registration wrote is a pre-fill: the next unit's look-up empties it unless the clerk
    // typed over it. The pairs show the rows the written codes name.
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    // Writes the box's own text back, which changes nothing on the screen but records it as filled
    // by a look-up.
    preenchimento_->preenche(txtMotorista, txtMotorista->text(), novaLinha);
    if (k.viagem)
        preenchimento_->preenche(txtViagem, txtViagem->text(), novaLinha);
    // Writing a different number into the booking box set bkgId_ to 0 through its handler; this
    // restores the id together with the text.
    mostraBooking(k.bkgId, txtNBooking->text(), novaLinha);
    for (ParCodigoNome* p : {mot->transportadora, terminal_, navio_, porto_})
        if (!p->caixa()->text().trimmed().isEmpty())
            preenchimento_->preenche(p, p->caixa()->text(), novaLinha);
}

// Finds the truck by ship, voyage and plate. True means that the truck is on the schedule, even if
// it gave no carrier, request or driver, and the caller then does not report the plate as unknown.
bool frmLibVzEmb::preencheDaEscala(const QString& placa)
{
    db::Connection& c = banco();
    const std::optional<dados::CaminhaoDaEscala> k = dados::caminhaoDaEscala(c, navio_->id().toLongLong(), txtViagem->text(), placa);
    if (!k)
        return false;
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    if (const QString transp = dados::transportadoraDoCnpj(c, k->cnpj); !transp.isEmpty())
        preenchimento_->preenche(mot->transportadora, transp, novaLinha);
    // The service request is looked up by ship, voyage, port and line, so it is skipped until both
    // pairs have a row chosen.
    if (porto_->temEscolha() && armador_->temEscolha()) {
        const QString sol = dados::solicitacaoDaEscala(c, navio_->id().toLongLong(), txtViagem->text(), porto_->id().toLongLong(),
                                                       armador_->id().toLongLong());
        if (!sol.isEmpty())
            preenchimento_->preenche(txtDoc, sol, novaLinha);
    }
    // The carrier comes first: the driver is filled only when a carrier is chosen, by the look-up
    // above or already on the screen.
    if (mot->transportadora->temEscolha() && !k->cpf.isEmpty()) {
        preenchimento_->preenche(txtRg, k->cpf, novaLinha);
        mot->confereCpf();
    }
    return true;
}

void frmLibVzEmb::placaSemPreCadastro(const QString& placa)
{
    // Without a chosen ship there is no key to search the schedule with, so the plate is refused
    // at once. The refusal clears the whole screen, the unit included, and the clerk starts again
    // from the container.
    if (navio_->temEscolha() && preencheDaEscala(placa))
        return;
    aviso(QStringLiteral("Placa não cadastrada no Pré-Cadastro !"));
    Limpa();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

void frmLibVzEmb::motoristaDaEscala(const QString& placa)
{
    // An empty CPF box ends it here, which is what keeps a blank CPF from the pre-registration
    // from being replaced by the schedule's driver.
    if (!navio_->temEscolha() || txtRg->text().trimmed().isEmpty())
        return;
    // The schedule's answer replaces the driver, an empty one too.
    preenchimento_->preenche(txtRg, CpfMotoristaScheduleExp(banco(), navio_->id().toLongLong(), semApostrofos(txtViagem->text()), placa),
                             Preenchimento::Modo::NovaLinha);
    mot->confereCpf();
}

// ---------------------------------------------------------------------------------------------------
// The save

bool frmLibVzEmb::confereGravacao()
{
    // Blanks alone count as empty, so a box holding only spaces is refused like an empty one.
    const auto vazio = [](const QLineEdit* c) { return c->text().trimmed().isEmpty(); };
    if (vazio(txtCntr))
        return recusa(QStringLiteral("Por favor Digite o Numero do Container !"), txtCntr);
    // Only a unit the container check took up (or loaded for correction) is saved.
    if (unidade_.crunId <= 0 || unidade_.numero != txtCntr->text())
        return recusa(QStringLiteral("Container não Cadastrado !"), txtCntr);
    // A booking the screen kept from an earlier unit ("Fixar os dados") was not checked for this one:
    // the booking check runs now (its line, kind and segregation against this unit), and a booking it
    // refuses, told and cleared as the check does, stops the save.
    if (!unidade_.correcao && bkgId_ > 0 && unidade_.bookingConferido != bkgId_ && !vazio(txtNBooking)) {
        const qint64 crunId = unidade_.crunId;
        confereBooking();
        // Three ways the check can have refused: the screen was cleared and the unit is gone, the
        // number was unknown and the id is 0, or the booking was segregated and never marked as
        // checked.
        if (unidade_.crunId != crunId || bkgId_ <= 0 || unidade_.bookingConferido != bkgId_)
            return false;
    }
    if (!ValidaData(textoMascarado(data->rozDTPSaida)))
        return false;
    if (vazio(txtViagem))
        return recusa(QStringLiteral("Por favor Digite a Viagem !"), txtViagem);
    if (!navio_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Navio !"), txtCodNav);
    if (!armador_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Armador !"), txtCodArm);
    if (!terminal_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Terminal !"), txtTerminal);
    if (!porto_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Porto de Descarga !"), txtPortoDesc);
    if (exigeDeposito() && !deposito_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Deposito !"), txtDepot);
    if (!mot->transportadora->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Transportadora !"), txtCodTransp);
    if (!confereMotoristaAoGravar(*mot))
        return false;
    // The terminal seal may stay blank only when both hold: the type is 20FR or 40FR, and
    // flatRackSemLacre() allows it. A 40FR where the hook says no, or any other type, needs the
    // seal.
    const bool flatRack = unidade_.typeCode == QLatin1String("20FR") || unidade_.typeCode == QLatin1String("40FR");
    if (!(flatRack && flatRackSemLacre()) && vazio(txtLacreTerm))
        return recusa(QStringLiteral("Por favor digite o Lacre do Terminal !"), txtLacreTerm);
    // Filled by confereSaidaAoGravar with the exit moment it accepted; the same value is then
    // compared with the pre-registration and stored in the release.
    QDateTime saida;
    if (!confereSaidaAoGravar(*data, unidade_.prazos, saida))
        return false;
    if (precadId_ > 0 && !ValidaDataPreCadastro(banco(), precadId_, saida))
        return recusa(QStringLiteral("Data/Hora da Liberação e menor que a Data/Hora do Pre-Cadastro !"));

    dados::LiberacaoEmbarque& l = liberacao_;
    // Starts from an empty record, so nothing of an earlier attempt that failed or was refused is
    // carried into this one.
    l = dados::LiberacaoEmbarque{};
    l.express = express();
    l.numero = unidade_.numero;
    l.crunId = unidade_.crunId;
    l.correcao = unidade_.correcao;
    l.saida = saida;
    l.typeId = unidade_.typeId;
    l.tamanho = unidade_.tamanho;
    // Three line ids are kept apart: the booking's line, or the visit's when no booking was found;
    // the unit's own line; and the line chosen in the Armador pair. They can all differ when
    // another line's booking is allowed.
    l.armId = unidade_.armId;
    l.armIdDaUnidade = unidade_.armIdDaUnidade;
    l.armIdEscolhido = armador_->id().toLongLong();
    l.transpId = mot->transportadora->id().toLongLong();
    l.termId = terminal_->id().toLongLong();
    l.portId = porto_->id().toLongLong();
    l.navId = navio_->id().toLongLong();
    l.viagem = textoGuardado(txtViagem, txtViagem->text());
    l.solicitacao = textoGuardado(txtDoc, txtDoc->text());
    l.placa = textoGuardado(txtPlaca, txtPlaca->text());
    l.cpf = textoGuardado(txtRg, txtRg->text());
    l.motorista = textoGuardado(txtMotorista, txtMotorista->text());
    l.observacao = textoGuardado(txtObs, txtObs->toPlainText());
    l.lacrePorta = textoGuardado(txtLacreTerm, txtLacreTerm->text());
    l.lacreMaquina = textoGuardado(txtLacreMaqui, txtLacreMaqui->text());
    l.handlingLivre = chkHandling->isChecked();
    l.precadId = precadId_;
    l.bkgId = bkgId_;
    l.bkgNumero = txtNBooking->text().trimmed();
    // Taken from the visit, not from the depot pair on the screen, and 0 when the visit has no
    // depot.
    l.depotId = unidade_.depotId;
    l.usuario = sessao().UsuarioLogin;
    // Emptied before the write, so that aposGravar cannot read the balance or the visit of the
    // previous release.
    gravada_ = dados::LiberacaoEmbarqueGravada{};
    return true;
}

void frmLibVzEmb::gravaMovimento(db::Connection& c)
{
    try {
        gravada_ = dados::gravaLiberacaoEmbarque(c, liberacao_);
    } catch (const Recusa& r) {
        // The unit (its visit, its booking's balance) is what changed: the clerk starts from it again.
        if (r.foco())
            throw;
        // A refusal that names its own box goes through unchanged. One without a box is raised
        // again with the same message and icon, pointing at the container number.
        throw Recusa(r.mensagem(), txtCntr, r.icone());
    }
}

void frmLibVzEmb::numeraMovimento(db::Connection& c)
{
    // Relies on gravada_ as gravaMovimento left it, so it must run after it.
    dados::numeraLiberacaoEmbarque(c, gravada_);
}

void frmLibVzEmb::aposGravar()
{
    // No balance means no warning; 0 warns and 1 does not. The number is taken from liberacao_,
    // the record just saved, and this and the receipt come before the boxes are cleared.
    if (gravada_.saldo && *gravada_.saldo < 1)
        aviso(dados::kSaldoBooking(liberacao_.bkgNumero));
    if (chkImpress->isChecked())
        imprimeRecibo(gravada_.crunId, Recibo::Saida);
    limpaAposGravar();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

// Clearing the container drops the unit and clearing the plate drops its pre-registration, both
// through their handlers. The CPF and the line are emptied even with "Fixar os dados" ticked.
void frmLibVzEmb::limpaAposGravar()
{
    for (QLineEdit* c : {txtCntr, txtPlaca, txtMotorista, txtRg, txtLacreTerm, txtLacreMaqui})
        c->clear();
    armador_->limpa();
    lblInter->clear();
    lblTpCntr->clear();
    lblTara->clear();
    txtNBooking->setEnabled(true);
    // With the box ticked the booking and its id stay for the next unit along with ship, voyage,
    // port, terminal and carrier; only the date and hour are renewed. The booking's mark went with
    // the unit, so it is checked again before the next save.
    if (chkFixa->isChecked()) {
        data->preencheDaEstacao();
        data->atualizaHora();
        return;
    }
    txtNBooking->clear();
    bkgId_ = 0;
    chkHandling->setChecked(false);
    data->atualiza();
    navio_->limpa();
    porto_->limpa();
    terminal_->limpa();
    mot->transportadora->limpa();
    for (QLineEdit* c : {txtViagem, txtDoc})
        c->clear();
    txtObs->clear();
}

}  // namespace qv
