/*
 * Runs the export release of a container by truck: leaving the container box loads its visit,
 * which is either taken up as a new release or, when it already left, shown for correction. The
 * booking, plate and genset checks then add to the same accepted state, u_, and to the boxes;
 * another number or a clear throws that state away. On save, confereGravacao() tests the screen
 * and freezes it into liberacao_, gravaMovimento() writes it, and aposGravar() prints and clears.
 * Order counts: a check may clear the screen from inside, so callers compare u_ with the visit
 * they started from.
 */
#include "gate/frmLibVzExp.h"

#include "common/Vinculador.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/PainelArquivos.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "containers/regras/Agendamentos.h"
#include "containers/regras/Consultas.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/Lacres.h"
#include "containers/regras/Reservas.h"
#include "gate/BlocosPortaria.h"
#include "gate/ConferenciasExportacao.h"
#include "gate/dados/Visitas.h"
#include "gate/frmRelTruckComum.h"
#include "gate/recibos/Recibos.h"
#include "planning/frmMostraInstru.h"
#include "planning/frmMostraInstruBooking.h"
#include "registers/frmMostraRestricaoPortos.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qv {

using portaria::BlocoDataLiberacao;
using portaria::BlocoLacreExportacao;
using portaria::BlocoMotorista;

// The two fill modes handed to poeGuardado(): kNovaLinha for a visit still open and for its
// booking, kCorrecao for a release loaded again. The callers differ in one more way: an open visit
// skips several stored values when they are blank, while a correction writes the blanks too and so
// empties those boxes.
constexpr auto kCorrecao = Preenchimento::Modo::Correcao;
constexpr auto kNovaLinha = Preenchimento::Modo::NovaLinha;

namespace {

// The line codes whose releases show the "OS Transp." box. The match is exact and case counts, so
// "log" gives false. confereBooking() asks it about the booking's line, carregaCorrecao() about
// the release's.
bool linhaComOrdemDeServico(const QString& codigo) { return codigo == QLatin1String("LOG") || codigo == QLatin1String("LOGIN"); }

}  // namespace

frmLibVzExp::frmLibVzExp(QWidget* pai)
    : FormLiberacaoExportacao(pai, QStringLiteral("frmLibVzExp"), QStringLiteral("Liberação para Exportação - Externo"),
                              RecusaDoBooking::LimpaTela)
{
    // The driver block holds the plate, CPF, driver and carrier boxes; the members assigned below
    // are further pointers to those same controls. A fill through txtPlaca and one through mot
    // therefore reach one box, and mot has to exist before any of these members is used.
    mot = new BlocoMotorista(fraRecebimento, cmdGravar, BlocoMotorista::Ordem::CpfPrimeiro);
    mot->perguntaCpfInvalido(true);
    mot->avisaCpfNaoCadastrado(false);
    data = new BlocoDataLiberacao(fraRecebimento, BlocoDataLiberacao::Ordem::Exportacao, cmdGravar, cmdLimpar, cmdSair);
    data->defineMensagemAntesDaEntrada(QStringLiteral("Data da Liberação e menor que a data da Entrada do Container no Terminal !"));
    txtPlaca = mot->txtPlaca;
    txtPlaca->setMaxLength(8);
    txtRg = mot->txtRg;
    txtMotorista = mot->txtMotorista;
    txtCodTransp = mot->txtCodTransp;
    // The carrier list searches a text of blanks.
    mot->transportadora->brancosContamComoTexto();

    poeUnidade();

    poe(txtPlaca, 1, 0, QStringLiteral("Placa Veiculo"));
    poe(txtCodTransp, 1, 2, QStringLiteral("Transportadora"));
    grade->addWidget(mot->cboTransp, 1, 4, 1, 2);
    poe(txtRg, 2, 0, QStringLiteral("Nº CPF"));
    poe(txtMotorista, 2, 2, QStringLiteral("Motorista"), 3);

    txtNBooking = caixa(QStringLiteral("txtNBooking"), 20, 3, 0, QStringLiteral("Nº Booking"));
    poe(data->rozDTPSaida, 3, 2, QStringLiteral("Data Saida"));
    poe(data->rozHora, 3, 4, QStringLiteral("Hora"));
    poeMarcas(4);

    poeArmador(5, 2);
    chkHandling = marca(QStringLiteral("chkHandling"), QStringLiteral("Handling Free"), 5, 5);

    poeDeposito(6, 2);
    lblViagem = mostrador(QStringLiteral("lblViagem"), QStringLiteral("Viagem"));
    poe(lblViagem, 6, 5, QStringLiteral("Viagem"));

    lblNavio = mostrador(QStringLiteral("lblNavio"), QStringLiteral("Navio"));
    poe(lblNavio, 7, 0, QStringLiteral("Navio"), 3);
    lblGenSet = mostrador(QStringLiteral("lblGenSet"), QStringLiteral("GenSet"));
    poe(lblGenSet, 7, 5, QStringLiteral("GenSet"));
    lblPortoDesc = mostrador(QStringLiteral("lblPortoDesc"), QStringLiteral("Porto Descarga"));
    poe(lblPortoDesc, 8, 0, QStringLiteral("Porto Descarga"), 3);
    lblPayLoad = mostrador(QStringLiteral("lblPayLoad"), QStringLiteral("MGW"));
    poe(lblPayLoad, 8, 5, QStringLiteral("MGW"));
    lblPortoFinal = mostrador(QStringLiteral("lblPortoFinal"), QStringLiteral("Porto Dest.Final"));
    poe(lblPortoFinal, 9, 0, QStringLiteral("Porto Dest.Final"), 3);
    txtDoc = novaCaixa(fraRecebimento, QStringLiteral("txtDoc"), 20);
    Label38 = poeCampo(grade, 9, 4, QStringLiteral("OS Transp."), txtDoc);
    Label38->setObjectName(QStringLiteral("Label38"));
    lblExp = mostrador(QStringLiteral("lblExp"), QStringLiteral("Nome/Exportador"));
    poe(lblExp, 10, 0, QStringLiteral("Nome/Exportador"), 3);
    txtLacreLona = novaCaixa(fraRecebimento, QStringLiteral("txtLacreLona"), 20);
    Label29 = poeCampo(grade, 10, 4, QStringLiteral("Lacre Lona"), txtLacreLona);
    Label29->setObjectName(QStringLiteral("Label29"));

    poeCliente(11, 1);
    txtLacreMaq = novaCaixa(fraRecebimento, QStringLiteral("txtLacreMaq"), 20);
    Label18 = poeCampo(grade, 11, 4, QStringLiteral("Lacre Maquinário"), txtLacreMaq);
    Label18->setObjectName(QStringLiteral("Label18"));
    lblCarga = mostrador(QStringLiteral("lblCarga"), QStringLiteral("Carga"));
    poe(lblCarga, 12, 0, QStringLiteral("Carga"), 3);
    txtLacreVent = novaCaixa(fraRecebimento, QStringLiteral("txtLacreVent"), 20);
    Label30 = poeCampo(grade, 12, 4, QStringLiteral("Lacre Ventilação"), txtLacreVent);
    Label30->setObjectName(QStringLiteral("Label30"));

    txtLacreTerm = caixa(QStringLiteral("txtLacreTerm"), 20, 13, 0, QStringLiteral("Lacre Terminal"));
    // The seal block asks for the unit's line through the lambda, at the moment it needs it. The
    // lambda captures this and not a value, since the line changes with each unit and esquece()
    // replaces u_ as a whole.
    lacre = new BlocoLacreExportacao(
        fraRecebimento, txtCntr, [this]() -> std::optional<qint64> { return u_.ArmIdCntr; }, txtCodArm, false);
    msktLacreExp = lacre->msktLacreExp;
    poe(msktLacreExp, 13, 2, QStringLiteral("Lacre Exportação"));
    txtVentilacao = caixa(QStringLiteral("txtVentilacao"), 10, 13, 4, QStringLiteral("Ventilação"));
    txtTemp = caixa(QStringLiteral("txtTemp"), 10, 14, 0, QStringLiteral("Temperatura"));
    txtUmidade = caixa(QStringLiteral("txtUmidade"), 10, 14, 2, QStringLiteral("Umidade"));
    lblNumAgendamento = mostrador(QStringLiteral("lblNumAgendamento"), QStringLiteral("N.Agendamento"));
    poe(lblNumAgendamento, 14, 4, QStringLiteral("N.Agendamento"));
    txtObs = observacao(QStringLiteral("txtObs"), 200, 15, 0, QStringLiteral("Observação .:"), 6);

    // Holders never shown.
    lblInter = mostrador(QStringLiteral("lblInter"), QStringLiteral("Nº Intercambio"));
    // Two of these labels carry data in their "tag" property: lblArmador the id of the line a
    // booking is compared with, lblProbe the probe text that registroAtual() puts in the record.
    // Clearing a label's text leaves its tag as it was.
    lblArmador = mostrador(QStringLiteral("lblArmador"), QStringLiteral("Armador do container"));
    lblProbe = mostrador(QStringLiteral("lblProbe"), QStringLiteral("Probe"));
    for (QLabel* l : {lblInter, lblArmador, lblProbe})
        l->hide();
    grade->setColumnStretch(3, 1);

    // Creates the genset boxes, the yard table and the other tab controls. It has to come before
    // the tab order and the handlers below, which use txtNumGen, txtPlaca1 and others through
    // pointers that are set only there.
    montaAbas();

    ordem({txtCntr, txtPlaca, txtCodTransp, mot->cboTransp, txtRg, txtMotorista, txtNBooking, data->rozDTPSaida, data->rozHora, chkFixa,
           chkImpress, txtCodArm, armador_->combo(), chkHandling, txtDepot, deposito_->combo(), txtDoc, txtLacreLona, txtCodCliente,
           cliente_->combo(), txtLacreMaq, txtLacreVent, txtLacreTerm, msktLacreExp, txtVentilacao, txtTemp, txtUmidade, txtObs, cmdGravar,
           cmdSair, cmdLimpar, txtNumGen, txtNumOleo, txtHorimetro, txtTq01Lac01, txtTq01Lac02, txtTq02Lac01, txtTq02Lac02});

    // A new number forgets everything accepted for the last one.
    connect(txtCntr, &QLineEdit::textChanged, this, [this](const QString& t) {
        // The same text set again keeps the accepted unit; any other text drops it. Once dropped,
        // typing the old number back restores nothing: the look-up has to run again when the box
        // is left.
        if (t != u_.numero)
            esquece();
    });
    connect(txtNBooking, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Only the id goes, bkgNumero stays. Typing the accepted number back therefore leaves
        // BkgId at 0 until confereBooking() has accepted the booking again.
        if (t != u_.bkgNumero)
            u_.BkgId = 0;
    });
    aoPerderFoco(txtCntr, [this](QWidget* novoFoco) { procuraContainer(novoFoco); });
    aoPerderFoco(txtNBooking, [this](QWidget* novoFoco) { confereBooking(novoFoco); });
    aoPerderFoco(txtPlaca, [this](QWidget* novo) { conferePlaca(novo); });
    aoPerderFoco(txtNumGen, [this](QWidget*) { confereGenSet(); });
    aoPerderFoco(txtLacreMaq, [this](QWidget*) { confereLacreReefer(QStringLiteral("MAQUINARIO"), txtLacreMaq); });
    aoPerderFoco(txtLacreVent, [this](QWidget*) { confereLacreReefer(QStringLiteral("VENTILACAO"), txtLacreVent); });
    aoPerderFoco(txtPlaca1, [this](QWidget*) { conferePlacaFiltro(); });
    filtroNumerico(txtNumOleo, QStringLiteral("Erro"));
    filtroNumerico(txtHorimetro, QStringLiteral("Erro"));
    // The steps of entering the container and CPF boxes run when the clerk moves into them from
    // another control, not when a message or another window closing gives the focus back.
    aoEntrarPeloFormulario(txtCntr, [this] {
        // The same pair of calls as the "Atualizar Veículos" button makes, so the yard list is
        // renewed each time the clerk starts on another container.
        Mostra_Caminhao();
        Lista_Caminhao();
    });
    aoEntrarPeloFormulario(txtRg, [this] {
        // After the focus has settled: the checks it runs may open their own messages.
        QTimer::singleShot(0, this, [this] {
            // This runs straight from the event loop, and Qt does not support exceptions passing
            // through it. Whatever the checks throw has to end here as a message, as in the button
            // handlers.
            try {
                cpfRecebeFoco();
            } catch (const std::exception& ex) {
                mostraFalha(ex);
            }
        });
    });
    connect(cmdLimpar, &QPushButton::clicked, this, [this] {
        try {
            // Limpa() leaves the container box alone, because a refused save needs the clear
            // without losing the number. The callers that want the number gone empty it
            // themselves, and that change already makes the box's handler forget the unit.
            txtCntr->clear();
            Limpa();
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    });

    // Every box a look-up fills from a stored row goes through the form's fill place: a new container
    // look-up or a clear first empties what the last one filled and the clerk did not type. The
    // depot stays: the clear leaves it, and each visit shows its own.
    preenchimento_->mantem(txtDepot);
    carregaDepositos();
    chkImpress->setChecked(true);
    // Hidden until a unit or a booking calls for them: the service request for certain lines, the
    // other two seals for certain container types. Limpa() hides them again.
    for (QWidget* w : std::initializer_list<QWidget*>{Label38, txtDoc, Label29, txtLacreLona, Label30, txtLacreVent})
        w->hide();
    // The same starting tags Limpa() sets. A new screen and a cleared one should not differ, so a
    // change to either value belongs in both places.
    lblGenSet->setProperty("tag", QStringLiteral("N"));
    lblPayLoad->setProperty("tag", QStringLiteral("0"));
    txtCntr->setFocus(Qt::OtherFocusReason);
    // Stored texts wider than a box are shown and saved back whole; the limits hold for typing.
    limitesAoDigitar(this);
}

// Puts the form's existing content on the first of five tabs and builds the other four around it.
// Every control the later code reaches on those tabs is created here.
void frmLibVzExp::montaAbas()
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* tudo = qobject_cast<QVBoxLayout*>(layout());
    // The receiving frame leaves the form's layout first and becomes a tab page. The tab widget
    // then takes position 0 below, which keeps what else the layout holds after it.
    tudo->removeWidget(fraRecebimento);
    // Tab positions are used as plain numbers elsewhere: 0 Container, 1 GenSet, 2 Fotos, 3
    // Containers Carregados, 4 CheckList. confereGravacao() turns to 1 for a genset refusal and
    // Limpa() to 0 or 3, so a tab inserted or moved here changes where those calls lead.
    SSTab1->addTab(fraRecebimento, QStringLiteral("Container"));

    auto* pgGen = new QWidget;
    auto* fraGen = new QGroupBox(QStringLiteral("GenSet"), pgGen);
    (new QVBoxLayout(pgGen))->addWidget(fraGen);
    auto* g = new QGridLayout(fraGen);
    txtNumGen = novaCaixa(fraGen, QStringLiteral("txtNumGen"), 11);
    poeCampo(g, 0, 0, QStringLiteral("Nº GenSet"), txtNumGen);
    lblTpGenset = mostrador(fraGen, QStringLiteral("lblTpGenset"), QStringLiteral("Tipo"));
    poeCampo(g, 0, 2, QStringLiteral("Tipo"), lblTpGenset);
    txtNumOleo = novaCaixa(fraGen, QStringLiteral("txtNumOleo"), 15);
    poeCampo(g, 1, 0, QStringLiteral("Nivel do Oleo"), txtNumOleo);
    txtHorimetro = novaCaixa(fraGen, QStringLiteral("txtHorimetro"), 15);
    poeCampo(g, 1, 2, QStringLiteral("Horimetro"), txtHorimetro);
    txtTq01Lac01 = novaCaixa(fraGen, QStringLiteral("txtTq01Lac01"), 15);
    poeCampo(g, 2, 0, QStringLiteral("Tanque 01 Lacre 01"), txtTq01Lac01);
    txtTq01Lac02 = novaCaixa(fraGen, QStringLiteral("txtTq01Lac02"), 15);
    poeCampo(g, 2, 2, QStringLiteral("Lacre 02"), txtTq01Lac02);
    txtTq02Lac01 = novaCaixa(fraGen, QStringLiteral("txtTq02Lac01"), 15);
    poeCampo(g, 3, 0, QStringLiteral("Tanque 02 Lacre 01"), txtTq02Lac01);
    txtTq02Lac02 = novaCaixa(fraGen, QStringLiteral("txtTq02Lac02"), 15);
    poeCampo(g, 3, 2, QStringLiteral("Lacre 02"), txtTq02Lac02);
    g->setRowStretch(4, 1);
    SSTab1->addTab(pgGen, QStringLiteral("GenSet"));

    auto* pgFotos = new QWidget;
    // The photos are only shown here: no ticks and no actions on them.
    NomesPainelArquivos nomes;
    nomes.lista = QStringLiteral("LvwImg");
    nomes.previa = QStringLiteral("Image1");
    nomes.larguraNome = 231;
    nomes.marcas = false;
    nomes.fotoFaltando = QStringLiteral("A foto %1 foi excluida.");
    nomes.previaPorTeclas = false;   // a click shows the photo; keys only move in the list
    fotos_ = new PainelArquivos(TipoArquivos::Fotos, nomes, pgFotos);
    auto* lf = new QVBoxLayout(pgFotos);
    lf->addWidget(fotos_, 1);
    cmdAtualizar = new QPushButton(QStringLiteral("Atualizar Fotos"), pgFotos);
    cmdAtualizar->setObjectName(QStringLiteral("cmdAtualizar"));
    lf->addWidget(cmdAtualizar, 0, Qt::AlignLeft);
    SSTab1->addTab(pgFotos, QStringLiteral("Fotos"));

    auto* pgPatio = new QWidget;
    auto* fraPatio = new QGroupBox(QStringLiteral("Veículos no Pátio"), pgPatio);
    (new QVBoxLayout(pgPatio))->addWidget(fraPatio);
    auto* lp = new QGridLayout(fraPatio);
    txtPlaca1 = novaCaixa(fraPatio, QStringLiteral("txtPlaca1"), 8);
    poeCampo(lp, 0, 0, QStringLiteral("Placa"), txtPlaca1);
    cmdAtualizarVeiculos = new QPushButton(QStringLiteral("Atualizar Veículos"), fraPatio);
    cmdAtualizarVeiculos->setObjectName(QStringLiteral("cmdAtualizarVeiculos"));
    lp->addWidget(cmdAtualizarVeiculos, 0, 2);
    msfStatus = new QTableWidget(fraPatio);
    msfStatus->setObjectName(QStringLiteral("msfStatus"));
    msfStatus->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfStatus->setSelectionMode(QAbstractItemView::SingleSelection);
    msfStatus->setSelectionBehavior(QAbstractItemView::SelectItems);
    msfStatus->verticalHeader()->hide();
    lp->addWidget(msfStatus, 1, 0, 1, 4);
    lp->setColumnStretch(3, 1);
    SSTab1->addTab(pgPatio, QStringLiteral("Containers Carregados"));

    auto* pgCheck = new QWidget;
    auto* fraCheck = new QGroupBox(QStringLiteral("Relacação CheckList"), pgCheck);
    (new QVBoxLayout(pgCheck))->addWidget(fraCheck);
    lstProcessos = new QListWidget(fraCheck);
    lstProcessos->setObjectName(QStringLiteral("lstProcessos"));
    lstProcessos->setSelectionMode(QAbstractItemView::MultiSelection);
    QFont fixa(QStringLiteral("Courier"));
    // Where Courier is not installed, the style hint makes Qt choose another fixed-width font, so
    // the entries keep equal character widths.
    fixa.setStyleHint(QFont::Monospace);
    lstProcessos->setFont(fixa);
    (new QVBoxLayout(fraCheck))->addWidget(lstProcessos);
    SSTab1->addTab(pgCheck, QStringLiteral("CheckList"));

    tudo->insertWidget(0, SSTab1);

    connect(cmdAtualizar, &QPushButton::clicked, this, [this] {
        try {
            // The list is emptied before the new one is read, so a failed read leaves no photos of
            // another visit on show. visitaDoAtualizar_ is set when a unit is taken up or
            // corrected and is not reset by esquece(), which lets the button work after a clear as
            // well.
            fotos_->limpa();
            carregaFotos(visitaDoAtualizar_);
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    });
    connect(cmdAtualizarVeiculos, &QPushButton::clicked, this, [this] {
        Mostra_Caminhao();
        Lista_Caminhao();
    });
    // Qt reports the first click of a double click as a plain click too, so a row is marked before
    // escolheLinha() takes it.
    connect(msfStatus, &QTableWidget::cellClicked, this, [this](int linha, int) { marcaLinha(linha); });
    connect(msfStatus, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        try {
            escolheLinha(linha);
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    });
    Mostra_Caminhao();
}

// Drops what was accepted for the unit but touches no box. It runs while the clerk is still typing
// a number, so emptying the visible boxes is left to Limpa() and to the next look-up.
void frmLibVzExp::esquece()
{
    // The probe the last truck's pre-registration asked for goes with it: the save writes the tag.
    lblProbe->setProperty("tag", QString());
    // Replacing the whole struct resets every field to its default, so a field added to Unidade is
    // forgotten here without further code. The ids become what the tests elsewhere read as "none".
    u_ = Unidade{};
    // The date and seal blocks hold their own copies of the unit's gate-in date, seal rule and
    // line. Resetting u_ does not reach those, and a copy left behind would test the next unit by
    // the last one's values.
    data->defineEntrada(QDate());
    lacre->defineTipoLacre(false);
    lacre->defineLinhaDoLacre(0);
}

void frmLibVzExp::Limpa()
{
    // Everything accepted for the last unit goes with the clear (the photo list keeps its own visit),
    // and the fills of its look-ups with it.
    preenchimento_->novaConsulta();
    esquece();
    txtLacreTerm->clear();
    lstProcessos->clear();
    txtRg->clear();
    chkHandling->setChecked(false);
    AtualizaDataHora();
    lblGenSet->clear();
    lblPayLoad->clear();
    lblPayLoad->setProperty("tag", QStringLiteral("0"));
    lblProbe->clear();
    txtNBooking->clear();
    for (QLabel* l : {lblCarga, lblNavio, lblViagem, lblPortoDesc, lblPortoFinal})
        l->clear();
    cliente_->limpa();
    armador_->limpa();
    for (QLabel* l : {lblArmador, lblTpCntr, lblTara})
        l->clear();
    msktLacreExp->clear();
    // A correction of a 20FR, 40FR or GENS unit disables this box, so the clear has to enable it
    // again for the next unit.
    msktLacreExp->setEnabled(true);
    txtLacreMaq->clear();
    // The text of the label was cleared above; its tag is separate and goes back to the
    // constructor's value here.
    lblGenSet->setProperty("tag", QStringLiteral("N"));
    // This seal and the ventilation seal go back to hidden as well as empty. registroAtual() reads
    // both boxes whether they are visible or not, so a text left in a hidden one would be saved
    // with the next unit.
    Label29->hide();
    txtLacreLona->clear();
    txtLacreLona->hide();
    for (QLineEdit* c : {txtUmidade, txtVentilacao, txtTemp, txtPlaca, txtMotorista, txtRg, txtCodTransp})
        c->clear();
    txtObs->clear();
    mot->transportadora->limpa();
    lblExp->clear();
    Label30->hide();
    txtLacreVent->clear();
    txtLacreVent->hide();
    // The tank seals go too: no genset leaves with another's seals.
    for (QLineEdit* c : {txtNumGen, txtNumOleo, txtHorimetro, txtTq01Lac01, txtTq01Lac02, txtTq02Lac01, txtTq02Lac02})
        c->clear();
    lblTpGenset->clear();
    cmdGravar->setEnabled(true);
    SSTab1->setCurrentIndex(0);
    lblNumAgendamento->clear();
    Label38->hide();
    txtDoc->hide();
    txtDoc->clear();
    fotos_->limpa();
    Mostra_Caminhao();
    Lista_Caminhao();
    // For this depot code the screen returns to the yard list instead of the container tab. It
    // comes last because it overrides the index 0 set above, once the list has been renewed.
    if (sessao().PortoDepot == QLatin1String("BRRIG"))
        SSTab1->setCurrentIndex(3);
}

// Builds the record of the release from the boxes and u_ without changing either. The base fills
// the common part first and the fields special to this form follow. A pair without a choice gives
// id 0, and boxes that can show stored values go through textoGuardado(), so that an untouched one
// is saved as it was stored.
dados::LiberacaoExportacao frmLibVzExp::registroAtual() const
{
    dados::LiberacaoExportacao l;
    preencheRegistro(l);
    l.atividade = dados::kSaidaExportacao;
    l.saida = data->momento();
    // The line the export seal is tested against. It can be 0, in which case confereGravacao()
    // falls back on the record's ArmIdCntr.
    l.ArmIdLacre = u_.ArmIdCntr;
    l.clienteId = cliente_->temEscolha() ? cliente_->id().toLongLong() : 0;
    l.probe = lblProbe->property("tag").toString();
    l.lacreVent = textoGuardado(txtLacreVent, txtLacreVent->text());
    l.lacreLona = textoGuardado(txtLacreLona, txtLacreLona->text());
    l.AgendamentoId = u_.AgendamentoId;
    l.transpId = mot->transportadora->temEscolha() ? mot->transportadora->id().toLongLong() : 0;
    l.precadId = u_.precadId;
    l.placa = textoGuardado(txtPlaca, txtPlaca->text());
    l.cpf = textoGuardado(txtRg, txtRg->text());
    l.motorista = textoGuardado(txtMotorista, txtMotorista->text());
    l.solicitacao = textoGuardado(txtDoc, txtDoc->text());
    // Without a coupled genset these fields keep the record's defaults, whatever text is left in
    // the boxes.
    if (u_.GenSetAcoplado) {
        l.CrunIdGenSet = u_.CrunIdGenSet;
        l.TipoGenSetId = u_.TipoGenSetId;
        l.numeroGenSet = txtNumGen->text();
        // Read as the check before the save accepted them (either decimal format, thousands apart);
        // a box that still shows its stored reading gives that reading as stored.
        const auto leitura = [this](const QLineEdit* caixa) {
            // Fifteen digits keep a reading in plain form: 1234567 gives "1234567", where the
            // default of six would give "1.23457e+06". An empty box reads as no number and becomes
            // "0".
            return QString::number(preenchimento_->valor(caixa, leNumeroSemSinal(caixa->text()).value_or(0)).toDouble(), 'g', 15);
        };
        l.oleo = leitura(txtNumOleo);
        l.horimetro = leitura(txtHorimetro);
        l.tanque1Lacre1 = textoGuardado(txtTq01Lac01, txtTq01Lac01->text());
        l.tanque1Lacre2 = textoGuardado(txtTq01Lac02, txtTq01Lac02->text());
        l.tanque2Lacre1 = textoGuardado(txtTq02Lac01, txtTq02Lac01->text());
        l.tanque2Lacre2 = textoGuardado(txtTq02Lac02, txtTq02Lac02->text());
    }
    return l;
}

// ---------------------------------------------------------------------------------------------------
// The container check

void frmLibVzExp::procuraContainer(QWidget* novoFoco)
{
    // The result is a local copy of the visit. The steps below may clear the screen and with it
    // u_, but v still tells which visit this look-up started from.
    const std::optional<dados::VisitaDaExportacao> v =
        procuraVisita(novoFoco, {txtPlaca, txtMotorista, txtCodTransp, mot->cboTransp, txtNBooking, data->rozDTPSaida, data->rozHora, chkFixa,
                                 chkImpress, txtLacreTerm, msktLacreExp, txtLacreMaq, txtTemp, txtUmidade, txtVentilacao, txtObs, cmdGravar});
    if (!v)
        return;
    const dados::SaidaExternaDaVisita s = dados::saidaExternaDaVisita(banco(), v->crunId);
    tomaVisita(*v, v->armId);
    // Set before the path splits. The booking check reads TipoEquipCntr on both paths to decide on
    // temperature, humidity and ventilation, and a correction starts from this precadId before it
    // searches for another.
    u_.precadId = s.precadId;
    lblInter->setText(QString::number(v->intercambioSaida.value_or(0)));
    u_.TipoEquipCntr = v->typeTipo;
    pastaFotos_ = s.pastaFotos;
    // A visit that left by some other activity ends the look-up: it is neither a unit to release
    // nor a release to correct here. The two activities listed are let through to the correction.
    if (saiuPorOutraSaida(*v, {dados::kSaidaExportacao, dados::kSaidaLocacao}))
        return;
    if (v->lacreExportacao)
        poeGuardado(msktLacreExp, v->lacreExportacao->trimmed(), kNovaLinha);
    if (v->aberta) {
        // Both tests are needed. tomaUnidade() returns false for its own refusals, but a clear
        // from within one of the checks it calls shows only in u_, whose visit no longer matches.
        // Without the second test, photos would be listed for a unit the screen has dropped.
        if (!tomaUnidade(*v, s) || u_.CrunIdCntr != v->crunId)
            return;
    } else {
        // The photos follow even when the correction stops early for want of its booking, since
        // the visit itself is already on the screen.
        carregaCorrecao(*v, s);
    }
    carregaFotos(v->crunId);
}

// Takes up an open visit for a new release. Structure status comes first, then machinery status
// for a reefer; only after those does the visit enter u_ and its data the boxes. Plate and queue
// checks follow, since they work on the unit taken up. False means the unit was refused or the
// screen was cleared on the way.
bool frmLibVzExp::tomaUnidade(const dados::VisitaDaExportacao& v, const dados::SaidaExternaDaVisita& s)
{
    db::Connection& c = banco();
    u_.correcao = false;
    // The lines the internal release lets go with a warning never leave by this one, whatever their
    // status.
    if (!confereStatusEstrutura(v, true, true))
        return false;
    if (v.lacreExportacao)
        poeGuardado(msktLacreExp, v.lacreExportacao->trimmed(), kNovaLinha);
    const bool reefer = v.typeTipo == QLatin1String("R");
    if (reefer) {
        CheckList(v.crunId);
        // Disabled for every unit: the entries can be read on this screen, not ticked.
        lstProcessos->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{txtLacreMaq, Label18, Label30, txtLacreVent})
            w->show();
        // Filled only when the visit has a value. A blank one leaves the box alone, so a
        // temperature the clerk typed stays; the seals below follow the same rule.
        if (!v.temperatura.isEmpty())
            poeGuardado(txtTemp, v.temperatura, kNovaLinha);
        if (s.lacreVent)
            poeGuardado(txtLacreVent, *s.lacreVent, kNovaLinha);
        if (!v.lacreMaquina.isEmpty())
            poeGuardado(txtLacreMaq, v.lacreMaquina, kNovaLinha);
        // A blank machinery status is a status all the same, one without a name: refused as any other
        // status that may not leave; only a null one is "without status".
        if (!v.statusMaqNulo && v.statusMaq.isEmpty()) {
            aviso(portaria::textoStatusMaquinario(dados::nomeDoStatusNaSaida(c, v.statusMaq)));
            // Emptying the number makes its handler forget the unit at once. Limpa() then empties
            // the remaining boxes.
            txtCntr->clear();
            txtCntr->setFocus(Qt::OtherFocusReason);
            Limpa();
            return false;
        }
        if (!confereStatusMaquinario(v, true))
            return false;
    } else {
        txtLacreMaq->hide();
        Label18->hide();
        lstProcessos->setEnabled(false);
    }
    Ampulheta ampulheta;
    poeGuardado(lblCarga, v.cargNome, kNovaLinha);
    u_.cargId = v.cargId;
    // From here on the date block can refuse a release date earlier than the gate-in, with the
    // message set in the constructor.
    data->defineEntrada(v.dataEntrada.date());
    // Assigned only after the status tests, so a unit refused by them is not taken up here.
    // procuraContainer() compares this id afterwards to learn whether the unit is still on the
    // screen.
    u_.CrunIdCntr = v.crunId;
    // "Atualizar Fotos" lists this visit's photos from here on, under its depot's folder, even when a
    // later test refuses the unit.
    visitaDoAtualizar_ = v.crunId;
    AtualizaDataHora();
    mostraUnidade(v);
    lblTpCntr->setProperty("tag", v.typeCode);
    u_.TamanhoCntr = v.typeTam;
    // These four apply to reefers only. For another type they are disabled, so a value shown there
    // cannot be typed over.
    for (QLineEdit* w : {txtLacreMaq, txtTemp, txtUmidade, txtVentilacao})
        w->setEnabled(reefer);
    Label30->setVisible(reefer);
    txtLacreVent->setVisible(reefer);
    u_.TipoCntrId = v.typeId;
    poeGuardado(lblArmador, v.armNome, kNovaLinha);
    // The gate-in line of the unit. confereBooking() reads it back from the tag and compares it
    // with the booking's line; the label itself stays hidden.
    lblArmador->setProperty("tag", v.armId);
    u_.CodigoTipoCntr = v.typeCode;
    // Decides only whether the tarpaulin seal is visible. Whether it is required is decided in
    // confereGravacao(), by another type code.
    const bool lona = s.typeCodArm == QLatin1String("OT") || s.typeCodArm == QLatin1String("OH");
    Label29->setVisible(lona);
    txtLacreLona->setVisible(lona);

    // "Today" is the server's date, so a workstation with a wrong clock does not change the count
    // of expired days.
    const QDate hoje = c.agoraServidor().date();
    if (const std::optional<int> dias = portaria::diasDePtiVencido(v.statusMaq, v.dataSaida.isValid(), v.armTempoPti, v.dataPti, hoje)) {
        // The hourglass goes before the message opens. The overdue PTI is only told: the check
        // continues and the unit can still leave.
        ampulheta.restaura();
        aviso(portaria::textoPtiVencido(*dias));
    }
    if (!v.lacrePorta.isEmpty())
        poeGuardado(txtLacreTerm, v.lacrePorta, kNovaLinha);
    if (!v.lacreMaquina.isEmpty())
        poeGuardado(txtLacreMaq, v.lacreMaquina, kNovaLinha);
    if (!s.placa.isEmpty()) {
        poeGuardado(txtPlaca, s.placa, kNovaLinha);
        // Filling the box from code moves no focus, so the check that normally runs on leaving it
        // is called by hand. It may clear the screen, and the comparison after it stops the rest
        // from filling boxes for a unit already dropped.
        conferePlaca();
        if (u_.CrunIdCntr != v.crunId)
            return false;
    }
    if (!v.temperatura.isEmpty())
        poeGuardado(txtTemp, v.temperatura, kNovaLinha);
    ampulheta.restaura();
    // A release moment before the survey or the repair ends the check: no photos are listed.
    if (!confereFilaDaUnidade(true))
        return false;
    // A new release starts without a coupled genset, and while this is false registroAtual()
    // writes no genset data.
    u_.GenSetAcoplado = false;
    return true;
}

// Shows a release already recorded so that it can be corrected. The order matters in the second
// half: the booking first, then the pre-registration that depends on it and on the plate still in
// the box, then the genset, and last the release's own plate and driver.
void frmLibVzExp::carregaCorrecao(const dados::VisitaDaExportacao& v, const dados::SaidaExternaDaVisita& s)
{
    aviso(QStringLiteral("Container já Saiu do Terminal !"));
    Ampulheta ampulheta;
    db::Connection& c = banco();
    u_.correcao = true;
    u_.CrunIdCntr = v.crunId;
    visitaDoAtualizar_ = v.crunId;
    u_.BkgId = v.bkgId.value_or(0);
    data->defineEntrada(v.dataEntrada.date());
    // The booking check of a correction compares the booking's line with the release's line.
    lblArmador->setProperty("tag", v.armIdSaida.value_or(0));
    // A correction shows the stored release whole: a value it lacks, null or blank, empties its box.
    // "Handling Free" goes off for none and on for "T"; any other mark leaves the box as it is.
    if (!v.handlingSaida)
        preenchimento_->preenche(chkHandling, false, kCorrecao);
    else if (*v.handlingSaida == QLatin1String("T"))
        preenchimento_->preenche(chkHandling, true, kCorrecao);
    poeGuardado(txtLacreTerm, v.lacrePorta, kCorrecao);
    poeGuardado(msktLacreExp, v.lacreExportacao.value_or(QString()).trimmed(), kCorrecao);
    poeGuardado(txtLacreMaq, v.lacreMaquina, kCorrecao);
    poeGuardado(txtUmidade, v.umidade, kCorrecao);
    poeGuardado(txtTemp, v.temperatura.toUpper(), kCorrecao);
    poeGuardado(txtVentilacao, v.ventilacao, kCorrecao);
    if (v.dataSaida.isValid())
        data->mostra(v.dataSaida);
    // The remarks as stored, not trimmed.
    preenchimento_->preenche(txtObs, v.observacaoSaida.isEmpty() ? QVariant() : v.observacaoGuardada, kCorrecao);
    u_.CodigoTipoCntr = v.typeCode;
    const bool lona = s.typeCodArm == QLatin1String("OT") || s.typeCodArm == QLatin1String("OH");
    Label29->setVisible(lona);
    txtLacreLona->setVisible(lona);
    // The seals a hidden box holds are saved too: each shows this release's, never the unit's before.
    poeGuardado(txtLacreLona, s.lacreLona, kCorrecao);
    poeGuardado(mot->transportadora, s.transpCode, kCorrecao);
    poeGuardado(lblCarga, v.cargNome, kCorrecao);
    u_.cargId = v.cargId;
    poeGuardado(lblProbe, v.probe.isEmpty() ? QStringLiteral("-") : v.probe, kCorrecao);
    // The save writes the tag: a correction keeps the probe it stored until a truck is taken again.
    lblProbe->setProperty("tag", v.probe);
    mostraUnidade(v);
    lblTpCntr->setProperty("tag", v.typeCode);
    // The codes have to match whole, unlike the prefix tests for the tarpaulin seal and the
    // genset. The stored seals stay visible in the disabled boxes.
    if (v.typeCode == QLatin1String("20FR") || v.typeCode == QLatin1String("40FR") || v.typeCode == QLatin1String("GENS")) {
        txtLacreTerm->setEnabled(false);
        msktLacreExp->setEnabled(false);
    }
    u_.TamanhoCntr = v.typeTam;
    const bool reefer = v.typeTipo == QLatin1String("R");
    if (reefer) {
        CheckList(v.crunId);
        lstProcessos->setEnabled(false);
    }
    poeGuardado(txtLacreVent, s.lacreVent.value_or(QString()), kCorrecao);
    for (QWidget* w : std::initializer_list<QWidget*>{txtLacreMaq, Label18, Label30, txtLacreVent})
        w->setVisible(reefer);
    poeGuardado(lblNumAgendamento, v.agNumero, kCorrecao);
    u_.TipoCntrId = v.typeId;
    poeGuardado(armador_, v.armCodeSaida, kCorrecao);
    const bool os = linhaComOrdemDeServico(v.armCodeSaida);
    Label38->setVisible(os);
    txtDoc->setVisible(os);
    // A hidden box holds the release's service request too, so an untouched save keeps it.
    poeGuardado(txtDoc, s.solicitacao, kCorrecao);

    ampulheta.restaura();
    // Without its booking the correction ends here: the search for a pre-registration, the genset,
    // the plate and the driver are not reached.
    const std::optional<dados::BookingDaExportacao> b = carregaBookingDaCorrecao(v);
    if (!b)
        return;
    // The truck's pre-registration: the visit's own, else the open one for this booking of the plate
    // the plate box holds now (before the release's own plate is shown there); none with an empty box.
    const QString placaNaTela = txtPlaca->text().trimmed();
    // Three outcomes: a visit that names pre-registration 37 gives 37 without a query; one that
    // names none, with a plate in the box, gives what is found for that plate and booking; one
    // that names none, with an empty box, gives 0, and the save then skips the date test against a
    // pre-registration.
    u_.precadId = s.precadId > 0 ? s.precadId : (placaNaTela.isEmpty() ? 0 : dados::preCadastroExportacaoDoBooking(c, placaNaTela, b->bkgId));

    // Reset first, so that the flag and the label say "no genset" unless mostraGenSetAcoplado()
    // turns both round.
    u_.GenSetAcoplado = false;
    lblGenSet->setText(QStringLiteral("NAO"));
    const std::optional<dados::GenSetDaExportacao> g = v.crunIdGenSet ? dados::genSetDaVisita(c, *v.crunIdGenSet) : std::nullopt;
    // The visit has to name a genset visit, that visit has to be found, and its type code has to
    // begin with "GEN". If one of these fails, number, oil level and hour meter are locked.
    if (g && g->typeCode.startsWith(QLatin1String("GEN"))) {
        mostraGenSetAcoplado(*g);
    } else {
        for (QLineEdit* w : {txtNumGen, txtNumOleo, txtHorimetro})
            w->setEnabled(false);
    }

    poeGuardado(txtPlaca, s.placa, kCorrecao);
    poeGuardado(txtMotorista, s.motorista, kCorrecao);
    // The box takes the CPF, or the RG when no CPF was stored. The CPF check runs for a CPF only,
    // because an RG does not follow the CPF's form and check digits.
    poeGuardado(txtRg, s.cpf.isEmpty() ? s.rg : s.cpf, kCorrecao);
    if (!s.cpf.isEmpty())
        mot->confereCpf();
    mostraInstrucaoDaCorrecao(v.crunId);
}

// Shows the genset that left with a corrected release and marks it as coupled. The ids go to u_
// and the number to its box, and registroAtual() later joins the two, so they have to be set
// together.
void frmLibVzExp::mostraGenSetAcoplado(const dados::GenSetDaExportacao& g)
{
    poeGuardado(txtNumGen, g.numero, kCorrecao);
    u_.CrunIdGenSet = g.crunId;
    u_.TipoGenSetId = g.typeId;
    u_.numeroGenSet = g.numero;
    u_.GenSetAcoplado = true;
    // The readings shown as plain numbers (0 for none); saved untouched, each goes back as stored.
    preenchimento_->preenche(txtNumOleo, g.oleoGuardado.isNull() ? QVariant(0) : g.oleoGuardado, kCorrecao, g.oleo);
    preenchimento_->preenche(txtHorimetro, g.horimetroGuardado.isNull() ? QVariant(0) : g.horimetroGuardado, kCorrecao, g.horimetro);
    // confereGravacao() compares this very text with "SIM" before it asks for the genset's data,
    // so the label is part of the logic and not only a display.
    lblGenSet->setText(QStringLiteral("SIM"));
    poeGuardado(lblTpGenset, g.typeCode + QLatin1Char(' ') + g.typeNome, kCorrecao);
    for (QLineEdit* w : {txtNumGen, txtNumOleo, txtHorimetro})
        w->setEnabled(true);
    poeGuardado(txtTq01Lac01, g.tanque1Lacre1, kCorrecao);
    poeGuardado(txtTq01Lac02, g.tanque1Lacre2, kCorrecao);
    poeGuardado(txtTq02Lac01, g.tanque2Lacre1, kCorrecao);
    poeGuardado(txtTq02Lac02, g.tanque2Lacre2, kCorrecao);
}

// ---------------------------------------------------------------------------------------------------
// The booking check

void frmLibVzExp::confereBooking(QWidget* novoFoco)
{
    // Nothing is recorded for the booking until it is found and its classification accepted. After
    // that the boxes are filled step by step between the tests, so a later refusal meets a partly
    // filled screen and goes through recusaDoBooking(), for which the constructor chose LimpaTela.
    const std::optional<dados::BookingDaExportacao> b = procuraBooking(novoFoco);
    if (!b || !confereClassificacao(*b))
        return;
    db::Connection& c = banco();
    // Taken now because the steps below may change the box. It becomes bkgNumero, which lets the
    // box's handler keep BkgId while the text is unchanged, and it is the number the instruction
    // is searched by at the end.
    const QString numero = txtNBooking->text();
    u_.BkgId = b->bkgId;
    u_.bkgNumero = numero;
    poeGuardado(lblViagem, b->viagem, kNovaLinha);
    if (u_.TipoEquipCntr == QLatin1String("R")) {
        if (!b->temperatura.isEmpty()) {
            const QString temp = txtTemp->text().trimmed();
            // The two temperatures are compared as texts: "-18" against "-18.0" counts as
            // different and is refused. With an empty box the booking's value is taken instead.
            if (!temp.isEmpty() && temp != b->temperatura)
                return recusaDoBooking(QStringLiteral("Temperatura do CheckList é diferente da Temperatura do Booking !"));
            if (temp.isEmpty())
                poeGuardado(txtTemp, b->temperatura, kNovaLinha);
        }
        // A humidity or ventilation the booking lacks empties its box.
        poeGuardado(txtUmidade, b->umidade, kNovaLinha);
        poeGuardado(txtVentilacao, b->ventilacao, kNovaLinha);
    }
    poeGuardado(lblExp, b->exportador, kNovaLinha);
    // For these two codes no exporter is filled in. Unless the pair already holds a choice, the
    // clerk has to make one, since confereGravacao() refuses a release without it.
    if (b->clienteCode != QLatin1String("OUT") && b->clienteCode != QLatin1String("OU"))
        poeGuardado(cliente_, b->clienteCode, kNovaLinha);
    mostraBooking(*b);
    // Three cases: no value at all refuses the booking, "T" brings the test of container size and
    // MGW below, and any other value passes without that test.
    if (!b->testado)
        return recusaDoBooking(QStringLiteral("Booking sem informação de Testado !"));
    if (*b->testado == QLatin1String("T")) {
        if (const QString r = portaria::recusaDeTestadoExterna(u_.TamanhoCntr, portaria::numeroDoRotulo(lblPayLoad->text())); !r.isEmpty())
            return recusaDoBooking(r);
        cmdGravar->setEnabled(true);
    }
    if (!b->armCode.isEmpty())
        poeGuardado(armador_, b->armCode, kNovaLinha);
    const qint64 linhaUnidade = lblArmador->property("tag").toLongLong();
    if (linhaUnidade != b->armId && !ArmadorParceiro(c, linhaUnidade, b->armId)) {
        recusaDoBooking(QStringLiteral("Booking pertence ao Armador ") + b->armNome + QStringLiteral(" !"));
        // Set after the refusal, so the focus ends on the container box wherever the refusal had
        // put it: it is the unit and the booking that do not fit each other.
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!b->armCode.isEmpty()) {
        const bool os = linhaComOrdemDeServico(b->armCode);
        Label38->setVisible(os);
        txtDoc->setVisible(os);
    }
    // A correction stops here. Its unit already went out on a booking, so neither balance nor
    // segregation is tested again, no truck is proposed, and no instruction or port restriction is
    // shown.
    if (u_.correcao || !confereSaldo(*b))
        return;
    data->rozDTPSaida->setFocus(Qt::OtherFocusReason);
    // A truck is proposed from the first pre-registration of the booking and type, open or not.
    if (txtPlaca->text().trimmed().isEmpty()) {
        if (const std::optional<dados::CaminhaoDoBooking> k = dados::caminhaoDoBookingExportacao(c, b->bkgId, u_.TipoCntrId)) {
            // Only plate and driver are proposed. u_.precadId is left as it is, because this
            // pre-registration need not be an open one.
            poeGuardado(txtPlaca, k->placa, kNovaLinha);
            poeGuardado(txtMotorista, k->motorista, kNovaLinha);
        }
    }
    // Tested against the unit taken up, so it needs u_.CrunIdCntr. A hit clears the whole screen
    // except the container number and ends the check before an instruction or restriction window
    // opens.
    if (VerificaBookingSegregado(c, u_.CrunIdCntr, b->bkgId)) {
        u_.BkgId = 0;
        Limpa();
        return;
    }
    cmdGravar->setEnabled(true);
    // The windows come last, when nothing can refuse the booking any more.
    if (const std::optional<qint64> inst = InstrucaoBooking(c, numero))
        plan::MostraInstrucaoBooking(*inst);
    // The restriction is the booking's line's (the pair may offer none when that line is not active).
    if (RestricaoPortoArmador(c, b->armId, u_.portIdFinal))
        reg::MostraRestricaoPortos(b->armId, u_.portIdFinal);
}

// ---------------------------------------------------------------------------------------------------
// The save

bool frmLibVzExp::confereGravacao()
{
    // The tests run from top to bottom and the first that fails ends the save with its own message
    // and focus. Nothing has been written at this point. The record is built only after the last
    // box is tested, so it holds what these tests accepted.
    if (!confereUnidadeNaGravacao())
        return false;
    if (!armador_->temEscolha())
        return recusa(QStringLiteral("Por favor informar o Cliente !"), txtCodArm);
    // A booking with client code "OUT" or "OU" fills no exporter, so this is where a forgotten
    // choice is caught.
    if (!cliente_->temEscolha())
        return recusa(QStringLiteral("Por favor informar o Exportador !"), txtCodCliente);
    if (!mot->transportadora->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Transportadora !"), txtCodTransp);
    if (!confereCpfAoGravar(*mot))
        return false;
    if (txtMotorista->text().isEmpty())
        return recusa(QStringLiteral("Por favor digite o Nome do Motorista !"), txtMotorista);
    if (txtPlaca->text().isEmpty())
        return recusa(QStringLiteral("Por favor digite a Placa do Veículo !"), txtPlaca);
    if (!ValidaPlaca(txtPlaca->text().trimmed()))
        return recusa(QStringLiteral("Placa Invalida !"), txtPlaca);
    if (u_.TipoLacre && msktLacreExp->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite o Lacre de Exportação !"), msktLacreExp);
    // This goes by CodigoTipoCntr, while the visibility of the box went by typeCodArm. The box may
    // therefore still be hidden when the seal is missing, and it has to be shown before it can
    // take the focus.
    if ((u_.CodigoTipoCntr.startsWith(QLatin1String("22UT")) || u_.CodigoTipoCntr.startsWith(QLatin1String("42UT"))) &&
        txtLacreLona->text().trimmed().isEmpty()) {
        Label29->show();
        txtLacreLona->show();
        return recusa(QStringLiteral("Por favor digite o Lacre da Lona !"), txtLacreLona);
    }
    if (!confereBookingNaGravacao())
        return false;
    // The genset's boxes are demanded only when one was asked for and the label says "SIM"; either
    // alone is not enough.
    if (u_.genSetPedido && lblGenSet->text() == QLatin1String("SIM")) {
        const auto falta = [this](const QString& msg, QWidget* foco) {
            // The boxes are on another tab, and a control on a hidden page cannot show the focus,
            // so the page is turned first.
            SSTab1->setCurrentIndex(1);
            return recusa(msg, foco);
        };
        if (lblTpGenset->text().trimmed().isEmpty() || txtNumGen->text().trimmed().isEmpty())
            return falta(QStringLiteral("Por favor digite o Nº do Genset !"), txtNumGen);
        if (txtNumOleo->text().trimmed().isEmpty())
            return falta(QStringLiteral("Por favor digite o nivel do Oleo !"), txtNumOleo);
        if (txtHorimetro->text().trimmed().isEmpty())
            return falta(QStringLiteral("Por favor digite o horimetro !"), txtHorimetro);
    }
    // The genset's readings are stored as numbers: a typed text that reads as none is refused, never
    // stored as 0 (an empty box is 0); a box still showing its stored reading keeps it.
    if (u_.GenSetAcoplado) {
        for (auto [caixa, nome] : {std::pair{txtNumOleo, "Nível do Óleo"}, std::pair{txtHorimetro, "Horímetro"}}) {
            // leNumeroSemSinal() returns an optional, so the test asks whether there is a number
            // and not whether it differs from zero: a typed "0" passes, "abc" is refused.
            if (!preenchimento_->intocada(caixa) && !caixa->text().trimmed().isEmpty() && !leNumeroSemSinal(caixa->text())) {
                SSTab1->setCurrentIndex(1);
                return recusa(QStringLiteral("Por favor informe um número válido em %1 !").arg(QString::fromUtf8(nome)), caixa);
            }
        }
    }
    // The release moment meets three limits below: the server's clock, the unit's deadlines and
    // the truck's pre-registration. For the first, 10:15:40 on the screen against 10:15:20 on the
    // server passes, as both count as 10:15, while 10:16 is refused.
    const QDateTime saida = data->momento();
    if (!saida.isValid()) {
        erro(QStringLiteral("Hora invalida !"));
        data->rozHora->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // To the minute on both sides: a stored moment of the current minute, its seconds ahead of the
    // clock's, is not later than now.
    if (aoMinuto(saida) > aoMinuto(banco().agoraServidor()))
        return recusa(QStringLiteral("Data/Hora da Liberação e maior que a Data/Hora corrente !"), data->rozDTPSaida);
    // An empty text means that no deadline was broken; otherwise the text is the message itself.
    if (const QString prazo = portaria::recusaDoPrazoAoGravar(saida, u_.prazos); !prazo.isEmpty())
        return recusa(prazo);
    // Id 0 stands for a truck without a pre-registration, which has no date to compare with.
    if (u_.precadId > 0 && !ValidaDataPreCadastro(banco(), u_.precadId, saida))
        return recusa(QStringLiteral("Data/Hora da Liberação e menor que a Data/Hora do Pre-Cadastro !"));
    // Frozen here for the save. The seal test below reads this record and not the boxes.
    liberacao_ = registroAtual();
    // A new release's export seal, for the unit's line: a seal the line may not use (or that another
    // unit took since the box was left) is told under the save's own title and the box emptied for
    // another. The save tests it again inside its transaction.
    if (!u_.correcao && liberacao_.TipoLacre && !liberacao_.lacreExportacao.trimmed().isEmpty()) {
        QString mensagem;
        const qint64 linha = liberacao_.ArmIdLacre > 0 ? liberacao_.ArmIdLacre : liberacao_.ArmIdCntr;
        if (!ValidaLacreArmador(banco(), linha, liberacao_.lacreExportacao.trimmed(), liberacao_.numero.trimmed(), mensagem)) {
            aviso(mensagem, QStringLiteral("Importante "));
            msktLacreExp->clear();
            msktLacreExp->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // Emptied before each save, so that a failed one cannot leave the previous visit's id for
    // aposGravar() to print.
    gravada_ = dados::LiberacaoExportacaoGravada{};
    return true;
}

void frmLibVzExp::gravaMovimento(db::Connection& c)
{
    try {
        FormLiberacaoExportacao::gravaMovimento(c);
    } catch (const Recusa& r) {
        // A truck's pre-registration without its MGW: nothing is written and, once the refusal is
        // closed, the form is cleared (its container box as it is). Neither MGW refusal moves the
        // focus.
        const bool semMgw = r.mensagem() == dados::kVeiculoSemMgw;
        // The cases are told apart by the message text, so the constants in dados have to stay the
        // very texts that are thrown. The clear is only stored here, since the refusal is still on
        // its way to the caller.
        if (semMgw)
            aposRecusa_ = [this] { Limpa(); };
        // The same message and icon again, with no control to focus. It has to be thrown and not
        // swallowed, or the caller would take the save for a success.
        if (semMgw || r.mensagem() == dados::kMgwAbaixoDoSolicitado)
            throw Recusa(r.mensagem(), nullptr, r.icone());
        // Any other refusal goes on unchanged, with the control it names.
        throw;
    }
}

void frmLibVzExp::aposGravar()
{
    // The receipt comes from the id the save recorded, not from the screen, and opens while the
    // form still shows the release.
    if (chkImpress->isChecked())
        ImprimeIntercambio(int(gravada_.crunId), Intercambio::Saida, {.pai = this});
    txtCntr->clear();
    Limpa();
    // A disabled control cannot take the focus, so the box is enabled before the focus is sent to
    // it for the next container.
    txtCntr->setEnabled(true);
    txtCntr->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
