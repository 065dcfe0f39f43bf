/*
 * Runs the screen on which a clerk makes or alters a release pre-registration: it builds the
 * widgets, fills them from an appointment, a booking or a contract, checks them and saves the row.
 * The constructor lays out, wires and loads; then focus losses and choices drive the look-ups, and
 * requisicaoSaiu() calls the booking, type and driver look-ups in turn. Ids travel in the "tag"
 * property of widgets: txtNumBkg holds the booking or contract id, and reserva_ tells which.
 * alteracao_ separates a stored row from a new one. gravar() copies the checked screen into a
 * plain struct, writes it, then refreshes the list and prints.
 */
#include "pregate/frmZIRPreCadastro.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Colunas.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/PreCadRecebimento.h"
#include "gate/dados/PreCadastroEdicao.h"
#include "planning/frmMostraInstruBooking.h"
#include "planning/frmZIRBooking.h"
#include "platform/webservice/ConsultaIntegracao.h"
#include "pregate/EdicaoPreCadastro.h"
#include "pregate/PapeisPreCadastro.h"
#include "pregate/frmPreCadastro.h"
#include "pregate/frmZIRPreCadastroStatusApi.h"
#include "registers/frmBloqueioPlaca.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QGuiApplication>

#include <stdexcept>
#include <QLocale>
#include <QRegularExpression>

namespace qv {

namespace {

using pregate::caixa;
using pregate::habilitaPar;
using pregate::painel;
using pregate::poePaineis;
using pregate::poePar;
using pregate::recusa;

// A widget on which no tag was set gives an empty string, because an invalid QVariant converts to
// one.
QString tag(const QWidget* w)
{
    return w->property("tag").toString();
}

// A null value is kept as an empty string, so tag() reads it as "not set" and idDaTag() as 0.
void poeTag(QWidget* w, const QVariant& v)
{
    w->setProperty("tag", v.isNull() ? QString() : v.toString());
}

// An id kept in a tag, read as the records read it: "0" before it, so an empty tag gives 0.
qint64 idDaTag(const QWidget* w)
{
    // A tag "123" is read as "0123", which is 123. Text that is no number, or a negative one such
    // as "0-5", makes toLongLong() fail and return 0, so callers need to test for 0 alone.
    return (QStringLiteral("0") + tag(w).trimmed()).toLongLong();
}

QRadioButton* opcao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* o = new QRadioButton(texto, pai);
    o->setObjectName(QString::fromLatin1(nome));
    return o;
}

// A frame `nome` titled `titulo` with its two options "Sim" and "Não", at (linha, coluna) over two columns.
QGroupBox* simNao(QGridLayout* g, int linha, int coluna, const QString& titulo, const char* nome, QRadioButton*& sim,
                  const char* nomeSim, QRadioButton*& nao, const char* nomeNao)
{
    auto* frame = new QGroupBox(titulo, g->parentWidget());
    frame->setObjectName(QString::fromLatin1(nome));
    auto* h = new QHBoxLayout(frame);
    // Radio buttons exclude each other among siblings, so giving the pair its own frame as parent
    // keeps the probe choice and the genset choice independent.
    sim = opcao(frame, nomeSim, QStringLiteral("Sim"));
    nao = opcao(frame, nomeNao, QStringLiteral("Não"));
    h->addWidget(sim);
    h->addWidget(nao);
    g->addWidget(frame, linha, coluna, 1, 2);
    return frame;
}

// Leaves both options of a frame unselected.
void desmarca(QRadioButton* a, QRadioButton* b)
{
    for (QRadioButton* o : {a, b}) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for the moment it takes. setChecked() emits no clicked signal, so gensetSim() and
        // gensetNao() do not run from here.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

// The columns of a stored row an alteration writes (those the save leaves unset keep their value).
QStringList colunasGravadasPreCadastro()
{
    // Both places that take the snapshot, carregaAlteracao() and gravar(), use this one list, so
    // confereLinha() gets the same columns whether the row was opened or has just been saved.
    return {QStringLiteral("TRANSP_ID"), QStringLiteral("PRECAD_PLACA"), QStringLiteral("PRECAD_CARRETA"), QStringLiteral("PRECAD_MOTOR"),
            QStringLiteral("PRECAD_DATA"), QStringLiteral("TYPE_ID"), QStringLiteral("PRECAD_RG"), QStringLiteral("CARG_ID"),
            QStringLiteral("PRECAD_TIPO"), QStringLiteral("PRECAD_SOLIC"), QStringLiteral("PRECAD_PROBE"), QStringLiteral("PRECAD_PAYLOAD"),
            QStringLiteral("DEPOT_ID"), QStringLiteral("BKG_ID"), QStringLiteral("ONHIRE_ID"), QStringLiteral("MOTO_ID"),
            QStringLiteral("AG_ID"), QStringLiteral("PRECAD_OBS"), QStringLiteral("SCHE_EXP_ID"), QStringLiteral("PRECAD_GENSET"),
            QStringLiteral("TERM_ID"), QStringLiteral("PORT_ID")};
}

QString semZerosDecimais(double v)
{
    // Two decimals are printed first, which gives the pattern a point to stop at: 100 becomes
    // "100.00" and then "100", not "1", while 12.5 becomes "12.50" and then "12.5". A third
    // decimal is rounded away.
    return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// A stored number as a label shows it: the workstation's decimal sign, no digit grouping, no
// trailing zeros.
QString numeroDaEstacaoNoRotulo(double v)
{
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    // Format 'g' drops trailing zeros by itself: where the decimal sign is a comma, 2200 reads
    // "2200" and 2200.5 reads "2200,5".
    return local.toString(v, 'g', 15);
}

// Line codes for which requisicaoSaiu() asks the integration service. The comparison is exact, so
// case and blanks count.
const QStringList kLinhasIntegradas{QStringLiteral("ZEV"), QStringLiteral("ROZ"), QStringLiteral("HSUD"), QStringLiteral("ZIV"),
                                    QStringLiteral("SAF"), QStringLiteral("SEA")};

// The position is the link to cboTipo: entry 0 here is the code of entry 0 added to the combo in
// monta(), and so on. carregaAlteracao() goes the other way with indexOf(), and the numbers in
// tipoMudou() and confereGravacao() rest on the same order, so the lists must change together.
const QStringList kCodigosTipo{QStringLiteral("EXP"), QStringLiteral("TRA"), QStringLiteral("EMB"),
                               QStringLiteral("VEN"), QStringLiteral("OFF"), QStringLiteral("ONH")};

// The CPF as the CPF check rewrites its box.
QString cpfDaCaixa(const QString& texto)
{
    // 111.222.333-44 becomes 11122233344, so two spellings of one CPF compare equal with
    // cpfDoNome_.
    QString cpf = semApostrofos(texto.trimmed().toUpper());
    cpf.remove(QLatin1Char('-')).remove(QLatin1Char('.')).remove(QLatin1Char(' '));
    return cpf;
}

}  // namespace

// The open list waits while a pre-registration is edited.
frmZIRPreCadastro::frmZIRPreCadastro(QWidget* pai)
    : FormEdicaoPreCadastro(pai, QStringLiteral("frmZIRPreCadastro"), QStringLiteral("Pré-Cadastro de Liberação"),
                            QStringLiteral("frmPreCadastro"), false, repasse().PreCadastroAlteracao)
{
    // The order matters: the widgets must exist before liga() connects them, and the four fill
    // records must exist before carrega(), since poe() visits all four of them.
    monta();
    // One record for each source that can fill a box: the booking, the appointment, the driver's
    // register and the stored row. They let a new look-up drop what its predecessor filled and let
    // cpfSaiu() tell a filled name from a typed one.
    consultaBooking_ = new Preenchimento(this);
    consultaAgendamento_ = new Preenchimento(this);
    consultaMotorista_ = new Preenchimento(this);
    linhaGuardada_ = new Preenchimento(this);
    liga();
    try {
        // A load that throws, for instance because the stored row is gone, is reported here and
        // does not leave the constructor, so the window still comes into being.
        carrega();
    } catch (const std::exception& e) {
        QGuiApplication::restoreOverrideCursor();
        mostraFalha(e);
    }
}

frmZIRPreCadastro::~frmZIRPreCadastro() = default;

// ---------------------------------------------------------------------------------------------------
// The screen

void frmZIRPreCadastro::monta()
{
    auto* tudo = new QVBoxLayout(this);

    auto* topo = new QGroupBox(this);
    auto* g = new QGridLayout(topo);
    // Current row of the grid. The calls on one row share its value, and it moves on once the row
    // is complete.
    int l = 0;

    txtReq = caixa(g, l, 0, QStringLiteral("Requisição"), "txtReq", 25);
    txtNumBkg = novaCaixa(topo, QStringLiteral("txtNumBkg"), 20);
    Label2 = poeCampo(g, l, 2, QStringLiteral("Nº Booking"), txtNumBkg);
    Label2->setObjectName(QStringLiteral("Label2"));
    cboTipo = new QComboBox(topo);
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    cboTipo->addItems({QStringLiteral("Exportação"), QStringLiteral("Transferência"), QStringLiteral("Embarque Vazio"),
                       QStringLiteral("Vendas"), QStringLiteral("OffHire"), QStringLiteral("OhHire")});
    // With no kind chosen codigoTipo() returns an empty string and confereGravacao() refuses the
    // save.
    cboTipo->setCurrentIndex(-1);
    poeCampo(g, l, 4, QStringLiteral("Tipo Cadastro"), cboTipo);
    ++l;

    Label24 = poeAgendamento(g, l, 0, QStringLiteral("Data Agend."), "Label24");
    ++l;

    // What the booking or contract found: three panels a row, the exporter's name after the last.
    poePaineis(g, l, 3, {{lblArmador, "lblArmador", "Armador"}, {lblNavio, "lblNavio", "Navio"}, {lblViagem, "lblViagem", "Viagem"},
                         {lblPortoDesc, "lblPortoDesc", "Porto "}, {lblMerc, "lblMerc", "Mercadoria"},
                         {lblValidade, "lblValidade", "Dt.Validação"}, {lblSituacao, "lblSituacao", "Classificação"},
                         {lblUmidade, "lblUmidade", "Umidade"}, {lblVent, "lblVent", "Ventilação"},
                         {lblTemp, "lblTemp", "Temperatura"}, {lblDtPickup, "lblDtPickup", "Dt.Pickup"}});
    // Eleven panels at three a row take four rows, with two panels on the last. Moving on by three
    // lands on that last row, where the third place, column 4, is free for the exporter.
    l += 3;
    txtNomeExportador = caixa(g, l, 4, QStringLiteral("Exportador"), "txtNomeExportador", 100);
    ++l;

    poePar(g, l, 0, QStringLiteral("Cliente"), {"txtCodCliente", 20, "cboCliente", QStringLiteral("Nome do cliente"), 2},
           txtCodCliente, cboCliente);
    poePar(g, l, 4, QStringLiteral("Tipo de Carga"), {"txtCarga", 10, "cboCarga", QStringLiteral("Nome do tipo de carga"), 2},
           txtCarga, cboCarga);
    ++l;
    poePar(g, l, 0, QStringLiteral("Local"), {"txtPortoDesc", 5, "cboPortoDesc", QStringLiteral("Nome do local"), 2},
           txtPortoDesc, cboPortoDesc);
    poePar(g, l, 4, QStringLiteral("Terminal"), {"txtTerminal", 8, "cboTerminal", QStringLiteral("Nome do terminal"), 2},
           txtTerminal, cboTerminal);
    ++l;
    poePar(g, l, 0, QStringLiteral("Tipo de Cntr "), {"txtTpCntr", 10, "cboTpCntr", QStringLiteral("Nome do tipo de container"), 2},
           txtTpCntr, cboTpCntr);
    txtPayLoad = caixa(g, l, 4, QStringLiteral("MGW"), "txtPayLoad", 12);
    filtroSoNumeros(txtPayLoad);
    ++l;
    poePaineis(g, l, 3, {{lblTotalBkg, "lblTotalBkg", "Total/Booking"}, {lblQtdBkg, "lblQtdBkg", "Saldo "},
                         {lblQtd, "lblQtd", "Nº Caminhões"}});
    ++l;

    Frame4 = simNao(g, l, 0, QStringLiteral("Probe"), "Frame4", OptSim, "OptSim", OptNao, "OptNao");
    frmGen = simNao(g, l, 2, QStringLiteral("Genset"), "frmGen", optGemSim, "optGemSim", optGemNao, "optGemNao");
    lblLitros = pregate::rotulo(topo, "lblLitros");
    Label33 = poeCampo(g, l, 4, QStringLiteral("Litros "), lblLitros);
    Label33->setObjectName(QStringLiteral("Label33"));
    ++l;

    poePar(g, l, 0, QStringLiteral("Depósito"), {"txtDepot", 10, "cboDepot", QStringLiteral("Nome do depósito"), 2}, txtDepot, cboDepot);
    rozDTPEntrada = caixa(g, l, 4, QStringLiteral("Data Entrada"), "rozDTPEntrada");
    rozHora = caixa(g, l, 6, QStringLiteral("Hora"), "rozHora");
    defineMascara(rozHora, QStringLiteral("##:##"));
    ++l;

    rtbObs = new QPlainTextEdit(topo);
    rtbObs->setObjectName(QStringLiteral("rtbObs"));
    rtbObs->setMaximumHeight(50);
    // Without this the Tab key would put a tab character into the note instead of going to the
    // next box.
    rtbObs->setTabChangesFocus(true);
    poeCampo(g, l, 0, QStringLiteral("Observação"), rtbObs, 5);
    lblOperacao = new QLabel(topo);
    lblOperacao->setObjectName(QStringLiteral("lblOperacao"));
    lblOperacao->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    lblOperacao->hide();
    g->addWidget(lblOperacao, l, 6, 1, 2);
    ++l;
    lblID = new QLabel(topo);
    lblID->setObjectName(QStringLiteral("lblID"));
    // Hidden, but not idle: imprimir() reads the id of the row to print from this label's text.
    lblID->hide();
    g->addWidget(lblID, l, 0);
    tudo->addWidget(topo);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* abaTransp = new QWidget(SSTab1);
    auto* gt = new QGridLayout(abaTransp);
    poePar(gt, 0, 0, QStringLiteral("Transportadora"), {"txtCodTransp", 10, "cboTransp", QStringLiteral("Nome da transportadora"), 2},
           txtCodTransp, cboTransp);
    txtMotorista = caixa(gt, 1, 0, QStringLiteral("Motorista"), "txtMotorista", 60, 3);
    txtRg = caixa(gt, 2, 0, QStringLiteral("CPF"), "txtRg", 20);
    txtPlaca = caixa(gt, 3, 0, QStringLiteral("Placa Cavalo"), "txtPlaca", 10);
    txtPlacaCarreta = caixa(gt, 3, 2, QStringLiteral("Placa Carreta"), "txtPlacaCarreta", 10);
    txtDoc = novaCaixa(abaTransp, QStringLiteral("txtDoc"), 30);
    Label38 = poeCampo(gt, 4, 0, QStringLiteral("OS Transp."), txtDoc);
    Label38->setObjectName(QStringLiteral("Label38"));
    SSTab1->addTab(abaTransp, QStringLiteral("Transportadora"));

    dtgCntrRes = new QTableWidget(0, 6, SSTab1);
    dtgCntrRes->setObjectName(QStringLiteral("dtgCntrRes"));
    dtgCntrRes->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Container"), QStringLiteral("Tipo"),
                                           QStringLiteral("Nome"), QStringLiteral("Vistoriador"), QStringLiteral("Dt.Vistoria")});
    dtgCntrRes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dtgCntrRes->verticalHeader()->hide();
    colunasAoConteudo(dtgCntrRes);
    SSTab1->addTab(dtgCntrRes, QStringLiteral("Containeres Reservados"));

    auto* abaCarregado = new QWidget(SSTab1);
    auto* gc = new QGridLayout(abaCarregado);
    poePaineis(gc, 0, 2, {{lblCntr, "lblCntr", "Container Nº"}, {lblTpCntr, "lblTpCntr", "Tipo"}, {lblTara, "lblTara", "Tara"},
                          {lblMGWN, "lblMGWN", "MGW"}, {lblData, "lblData", "Data Entrada"}, {lblHora, "lblHora", "Hora"},
                          {lblNdias, "lblNdias", "N.Dias"}});
    cmdDescarregar = novoBotao(abaCarregado, QStringLiteral("cmdDescarregar"), QStringLiteral("&Descarregar"));
    // Seven panels at two a row leave one alone on row 3, so the button takes the free place
    // beside it.
    gc->addWidget(cmdDescarregar, 3, 3);
    SSTab1->addTab(abaCarregado, QStringLiteral("Carregado"));

    txtObsAgendamento = new QPlainTextEdit(SSTab1);
    txtObsAgendamento->setObjectName(QStringLiteral("txtObsAgendamento"));
    txtObsAgendamento->setTabChangesFocus(true);
    txtObsAgendamento->setAccessibleName(QStringLiteral("Observação do agendamento"));
    limitaTexto(txtObsAgendamento, 400);
    SSTab1->addTab(txtObsAgendamento, QStringLiteral("Obs.Agendamento"));
    SSTab1->addTab(new QWidget(SSTab1), QStringLiteral("Recusa/Obs"));
    tudo->addWidget(SSTab1);

    auto* botoes = new QGroupBox(this);
    auto* hb = new QHBoxLayout(botoes);
    chkImpress = new QCheckBox(QStringLiteral("Imprimir"), botoes);
    chkImpress->setObjectName(QStringLiteral("chkImpress"));
    optImpre = opcao(botoes, "optImpre", QStringLiteral("Impresso"));
    optBobina = opcao(botoes, "optBobina", QStringLiteral("Bobina"));
    // Both options stay hidden yet are still read: carrega() checks optBobina, and the print calls
    // pass on the state of optImpre.
    optImpre->hide();
    optBobina->hide();
    cmdImprimir = novoBotao(botoes, QStringLiteral("cmdImprimir"), QStringLiteral("&Imprimir"));
    cmdGravar = novoBotao(botoes, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdSair = novoBotao(botoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    hb->addWidget(chkImpress);
    hb->addWidget(optImpre);
    hb->addWidget(optBobina);
    hb->addStretch();
    hb->addWidget(cmdImprimir);
    hb->addWidget(cmdGravar);
    hb->addWidget(cmdSair);
    tudo->addWidget(botoes);

    ligaPares(txtPortoDesc, cboPortoDesc, false, true);
}

void frmZIRPreCadastro::liga()
{
    ligaChecagens();
    aoPerderFoco(txtNumBkg, [this](QWidget*) { bookingSaiu(); });
    aoPerderFoco(txtTpCntr, [this](QWidget*) { tipoSaiu(); });
    aoPerderFoco(txtCarga, [this](QWidget*) { buscaCarga(); });
    aoPerderFoco(txtPlacaCarreta, [this](QWidget*) { carretaSaiu(); });

    // activated comes from a choice made by the clerk, not from setCurrentIndex(). Code that
    // chooses a kind therefore goes through selecionaTipo(), and tipoSaiu() calls tipoEscolhido()
    // itself.
    connect(cboTipo, qOverload<int>(&QComboBox::activated), this, [this] { tipoMudou(); });
    // Every name list here is chosen by its code box: a typed text that begins none of its entries
    // does not replace the chosen name.
    for (ComboNome* lista : {cboTpCntr, cboCarga, cboTransp, cboCliente, cboTerminal, cboDepot, cboPortoDesc})
        lista->recusaTextoSemEntrada();
    // Types and cargoes depend on the booking or contract at hand, so their lists are read when
    // the clerk opens them and not at start-up.
    connect(cboTpCntr, &ComboNome::abrindoLista, this, [this] { listaTipos(); });
    connect(cboTpCntr, qOverload<int>(&QComboBox::activated), this, [this] { tipoEscolhido(); });
    connect(cboCarga, &ComboNome::abrindoLista, this, [this] { listaCargas(); });
    connect(cboCarga, qOverload<int>(&QComboBox::activated), this, [this] { MostraCodigoCombo(cboCarga, txtCarga); });
    // clicked is not emitted by setChecked(), so code that sets a genset option must use escolhe()
    // to get the same effects.
    connect(optGemSim, &QRadioButton::clicked, this, [this] { gensetSim(); });
    connect(optGemNao, &QRadioButton::clicked, this, [this] { gensetNao(); });

    connect(cmdGravar, &QPushButton::clicked, this, &frmZIRPreCadastro::gravar);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmZIRPreCadastro::imprimir);
    connect(cmdDescarregar, &QPushButton::clicked, this, &frmZIRPreCadastro::descarregar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
}

qint64 frmZIRPreCadastro::autoridadeId() const
{
    // The id of the booking, or of the contract when reserva_ is true; 0 while nothing has been
    // found. A caller that queries with it must know which of the two it holds.
    return idDaTag(txtNumBkg);
}

QString frmZIRPreCadastro::modeloTipo() const
{
    // The model letter of the chosen container type: "S" shuts probe and genset off in
    // ajustaModelo(), "R" makes both answers compulsory in confereGravacao().
    return tag(txtTpCntr);
}

int frmZIRPreCadastro::indiceTipo() const
{
    return cboTipo->currentIndex();
}

QString frmZIRPreCadastro::codigoTipo() const
{
    // value() gives an empty string for index -1, where operator[] would read outside the list.
    return kCodigosTipo.value(indiceTipo());
}

void frmZIRPreCadastro::escolhe(QRadioButton* o)
{
    // The genset options have consequences and run their handler here; the probe options are just
    // selected. gensetSim() may take the selection away again, so the option is not certain to be
    // checked afterwards.
    o->setChecked(true);
    if (o == optGemSim)
        gensetSim();
    else if (o == optGemNao)
        gensetNao();
}

// ---------------------------------------------------------------------------------------------------
// Opening

void frmZIRPreCadastro::carrega()
{
    chkImpress->setChecked(true);
    lblID->hide();
    defineMascara(rozDTPEntrada, QStringLiteral("##/##/####"));
    optBobina->setChecked(true);
    // The service order box and the litres show as the form is made: a new row hides the service
    // order, a changed row's appointment without a genset hides the litres (its load), so a changed row
    // without a service order can be given one.
    if (!alteracao_) {
        Label38->hide();
        txtDoc->hide();
    }

    if (alteracao_) {
        if (!carregaAlteracao())
            return;   // the reservation was not found: the load stops with the booking box open
    } else {
        // Probe and genset start locked on a new row, because whether they apply depends on the
        // container type; ajustaModelo() opens them.
        Frame4->setEnabled(false);
        rozDTPEntrada->setEnabled(true);
        rozHora->setEnabled(true);
        Mostra_DataHora();
        // Zero marks a row not stored yet: mostraCarregado() then looks for no container, and
        // confereGravacao() does not ask for an entry date.
        PreCadastroId = 0;
        txtCodTransp->clear();
        txtMotorista->clear();
        lblNavio->clear();
        lblPortoDesc->clear();
        lblViagem->clear();
        frmGen->setEnabled(false);
        cmdImprimir->setEnabled(false);
        // Port and terminal stay shut until a kind is chosen; tipoMudou() opens what that kind
        // needs.
        habilitaPar(porto_, false);
        habilitaPar(terminal_, false);
    }
    selecionaDeposito();
    // Comes after the row was read, because it relies on the PreCadastroId and coletor_ that
    // carregaAlteracao() sets.
    mostraCarregado();
    ordemDeTabulacao();
}

void frmZIRPreCadastro::ordemDeTabulacao()
{
    // At one depot the work starts from the requisition number, elsewhere from the booking number,
    // so the first two stops of the Tab order change places.
    const bool requisicaoPrimeiro = sessao().PortoDepot.trimmed() == QLatin1String("BRRIG");
    QWidget* primeiro = requisicaoPrimeiro ? static_cast<QWidget*>(txtReq) : txtNumBkg;
    QWidget* segundo = requisicaoPrimeiro ? static_cast<QWidget*>(txtNumBkg) : txtReq;
    setTabOrder(primeiro, segundo);
    setTabOrder(segundo, cboTipo);
    setTabOrder(cboTipo, txtCodCliente);
    // On an alteration both first boxes were disabled by carregaAlteracao(), so there is nothing
    // there to give the focus to.
    if (!alteracao_)
        primeiro->setFocus(Qt::OtherFocusReason);
}

void frmZIRPreCadastro::poe(Preenchimento* lugar, QLineEdit* caixa, const QVariant& valor)
{
    // One source at a time answers for a box. The other three forget it first, so that a later
    // look-up of theirs does not treat this value as its own.
    for (Preenchimento* outro : {consultaBooking_, consultaAgendamento_, consultaMotorista_, linhaGuardada_})
        if (outro != lugar)
            outro->esquece(caixa);
    // The stored row fills in correction mode, the three look-ups in new-row mode.
    lugar->preenche(caixa, valor, lugar == linhaGuardada_ ? Preenchimento::Modo::Correcao : Preenchimento::Modo::NovaLinha);
}

void frmZIRPreCadastro::poe(Preenchimento* lugar, ParCodigoNome* par, const QVariant& codigo)
{
    // The same rule for a code and name pair; the pair is known to the records by its code box.
    for (Preenchimento* outro : {consultaBooking_, consultaAgendamento_, consultaMotorista_, linhaGuardada_})
        if (outro != lugar)
            outro->esquece(par->caixa());
    lugar->preenche(par, codigo, lugar == linhaGuardada_ ? Preenchimento::Modo::Correcao : Preenchimento::Modo::NovaLinha);
}

void frmZIRPreCadastro::selecionaDeposito()
{
    CarregaCombo(cboDepot, banco(), QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_NOME"),
                 QStringLiteral("DEPOT_ID"), QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_ATIVO=1 and DEPOT_COMPLETED is null"));
    for (int i = 0; i < cboDepot->count(); ++i) {
        // The entry's data is the depot id, so the match is by id and not by name. The code box is
        // filled by hand because setting the index does not emit activated.
        if (cboDepot->itemData(i).toLongLong() == sessao().DepotId) {
            cboDepot->setCurrentIndex(i);
            MostraCodigoCombo(cboDepot, txtDepot);
            return;
        }
    }
    // No entry is the user's depot: nothing is chosen and the code box keeps what it had, so Gravar asks
    // for the depot until one is chosen.
}

bool frmZIRPreCadastro::carregaAlteracao()
{
    Ampulheta ampulheta;
    PreCadastroId = repasse().PreCadastroId;
    lblID->setText(QString::number(PreCadastroId));
    db::Connection& c = banco();
    retrato_ = dados::RetratoLinha(QStringLiteral("PRECADASTRO"), QStringLiteral("PRECAD_ID"), colunasGravadasPreCadastro());
    // The snapshot comes before the read. If another user changes the row between the two, the
    // screen holds newer values than the snapshot; the other way round, old values on the screen
    // would go with a fresh snapshot and the change would go unnoticed.
    retrato_.tira(c, PreCadastroId);
    const auto p = dados::lePreCadastroParaEdicao(c, PreCadastroId);
    if (!p)
        throw std::runtime_error("Pré-cadastro não encontrado");

    mostraMomentoGuardado(p->data);
    // A row without a contract (onhireId 0) belongs to the booking's line, another to the lessor.
    // The tag is set this early because buscaCarga() does nothing while it is 0.
    poeTag(lblArmador, p->onhireId == 0 ? p->armIdBooking : p->leasId);
    coletor_ = p->coletor;
    const auto corrige = Preenchimento::Modo::Correcao;
    if (!p->obs.isEmpty())
        linhaGuardada_->preenche(txtObsAgendamento, p->obs, corrige);
    transportadora_->mostraCodigo(p->transpCode);
    if (p->onhireId != 0) {
        txtCarga->setText(p->cargCode);
        buscaCarga();
    }
    if (!p->depotCode.isEmpty())
        deposito_->mostraCodigo(p->depotCode);
    if (!p->solicitacao.isEmpty()) {
        Label38->show();
        txtDoc->show();
        linhaGuardada_->preenche(txtDoc, p->solicitacao, corrige);
    }
    poe(linhaGuardada_, txtMotorista, p->motorista);
    poe(linhaGuardada_, txtPlaca, p->placa);
    linhaGuardada_->preenche(txtPlacaCarreta, p->carreta, corrige);
    poe(linhaGuardada_, txtRg, p->cpf);
    // Remembers whose name is in the driver's box, so cpfSaiu() keeps it as long as the CPF stays
    // the same.
    cpfDoNome_ = cpfDaCaixa(p->cpf);
    if (!p->probe.isEmpty())
        escolhe(p->probe == QLatin1String("S") ? OptSim : OptNao);
    // The number is recorded next to the text shown, and leMgw() returns that number while the box
    // is untouched.
    if (p->payload)
        linhaGuardada_->preenche(txtPayLoad, *p->payload, corrige, semZerosDecimais(*p->payload));

    // The kind, through the same choice a clerk makes, then the port and terminal of the row.
    const int indice = p->tipo.isEmpty() ? 0 : int(kCodigosTipo.indexOf(p->tipo));
    // A row stored without a kind opens as export, index 0. A code that is not in the list gives
    // -1, and the kind is left unchosen.
    if (indice >= 0) {
        // The kind goes first: tipoMudou() clears the port and terminal or puts a default there,
        // so the row's own values have to be shown after it.
        selecionaTipo(indice);
        if (p->tipo == QLatin1String("EXP") || p->tipo == QLatin1String("VEN")) {
            habilitaPar(porto_, false);
            habilitaPar(terminal_, false);
        } else if (p->tipo == QLatin1String("TRA") || p->tipo == QLatin1String("EMB")) {
            habilitaPar(porto_, true);
            habilitaPar(terminal_, true);
            // The transfer kind has just put its default port in the box; the row's port, when it
            // has one, replaces it.
            if (!p->portCode.isEmpty())
                porto_->mostraCodigo(p->portCode);
            if (!p->termCode.isEmpty())
                terminal_->mostraCodigo(p->termCode);
        } else if (p->tipo == QLatin1String("OFF")) {
            if (!p->termCode.isEmpty())
                terminal_->mostraCodigo(p->termCode);
        } else if (p->tipo == QLatin1String("ONH")) {
            habilitaPar(terminal_, true);
            if (!p->termCode.isEmpty())
                terminal_->mostraCodigo(p->termCode);
        }
    }

    // What the row was made against.
    if (p->tipo == QLatin1String("EXP") || p->tipo == QLatin1String("TRA") || p->tipo == QLatin1String("OFF")
        || (p->tipo == QLatin1String("VEN") && p->onhireId == 0)) {
        // A sale can come from either source. Without a contract id it is read here as a booking;
        // with one it falls to the reservation branch further down.
        reserva_ = false;
        if (const auto b = dados::bookingDoPreCadastroPorId(c, p->bkgId)) {
            poeTag(txtNumBkg, b->bkgId);
            txtNumBkg->setText(b->numero.toUpper());
            lblArmador->setText(b->armNome);
            poeTag(lblArmador, b->armId);
            // Decides which table buscaCarga() reads, so it must be set before the cargo is looked
            // up a few lines below.
            TipoArmadorBooking = b->armType;
            poe(linhaGuardada_, txtNomeExportador, b->exportador);
            if (b->clienteCode)
                poe(linhaGuardada_, cliente_, *b->clienteCode);
            lblSituacao->setText(b->testado == QLatin1String("T") ? QStringLiteral("TESTADO") : QStringLiteral("NORMAL"));
            lblNavio->setText(b->navNome.toUpper());
            lblPortoDesc->setText(b->portNome.toUpper());
            lblViagem->setText(b->viagem.toUpper());
            lblMerc->setText(b->carga.toUpper());
            lblUmidade->setText(b->umid.value_or(QString()));
            lblVent->setText(b->vent.value_or(QString()));
            lblTemp->setText(b->temp.value_or(QString()));
            rtbObs->setPlainText(b->obs.toUpper());
            // The row's own cargo (the booking's only when the row names none), so that a stored row
            // saved untouched keeps the cargo it was made with, whatever the booking says now.
            const QString carga = !p->cargCode.isEmpty() ? p->cargCode : b->cargCode;
            if (!carga.isEmpty() && txtCarga->text().trimmed().isEmpty()) {
                txtCarga->setText(carga);
                buscaCarga();
            }
            // escolhe() runs gensetSim(), which asks about the booking by its id, so the tag on
            // txtNumBkg had to be set before this.
            if (p->genset == QLatin1String("S"))
                escolhe(optGemSim);
            else if (!p->genset.isEmpty())
                escolhe(optGemNao);
            if (const auto linha = dados::linhaDoBooking(c, b->bkgId, p->typeId))
                lblQtdBkg->setText(QString::number(linha->saldo));
            if (const int placas = dados::placasDoBooking(c, b->bkgId, p->typeId); placas > 0)
                lblQtd->setText(QString::number(placas));
        }
    } else if (p->tipo == QLatin1String("EMB")) {
        reserva_ = false;
        if (const auto b = dados::bookingDeEmbarquePorId(c, p->bkgId)) {
            poeTag(lblNavio, b->navId);
            lblViagem->setText(b->viagem);
            txtNumBkg->setText(b->numero.toUpper());
            poeTag(txtNumBkg, b->bkgId);
        } else {
            // With no booking found the ship id is 0, which skips the schedule look-up below.
            poeTag(lblNavio, 0);
            lblViagem->clear();
        }
        if (!txtNumBkg->text().trimmed().isEmpty())
            bookingSaiu();
        // Done here because on an alteration bookingSaiu() returns before confereBookingNovo(),
        // which finds the schedule for a new row.
        if (idDaTag(lblNavio) > 0)
            ScheduleExpId = dados::scheduleExpDoBooking(c, idDaTag(lblNavio), lblViagem->text(), 0);
    } else if (p->tipo == QLatin1String("VEN") || p->tipo == QLatin1String("ONH")) {
        const auto r = dados::reservaPorId(c, p->onhireId);
        if (!r) {
            // The waiting cursor is taken off before the message, which stays up until the clerk
            // answers it.
            ampulheta.restaura();
            aviso(QStringLiteral("Booking não Cadastrado !"));
            lblNavio->clear();
            lblPortoDesc->clear();
            lblViagem->clear();
            txtNumBkg->setFocus(Qt::OtherFocusReason);
            return false;
        }
        reserva_ = true;
        poeTag(lblArmador, r->leasId);
        lblArmador->setText(r->leasNome);
        poeTag(txtNumBkg, r->onhireId);
        txtNumBkg->setText(r->documento);
        bookingSaiu();
        // The contract path of bookingSaiu() chooses kind 5 whatever the row is, so the row's own
        // kind is put back: 5 for ONH, 3 for VEN.
        selecionaTipo(p->tipo == QLatin1String("ONH") ? 5 : 3);
        txtCarga->setText(QStringLiteral("OUT"));
        buscaCarga();
    }

    // The type comes after the booking, because tipoSaiu() returns at once without a booking
    // number and searches by the booking's id.
    txtTpCntr->setText(p->typeCode);
    tipoSaiu();

    txtReq->setEnabled(false);
    if (!p->agNumero.isEmpty()) {
        txtReq->setText(p->agNumero);
        // The appointment is shown but its id is held as 0, so a later check of the type counts
        // trucks for the booking and not for this appointment.
        AgendamentoId = 0;
        pregate::mostraMomento(p->agData, lblDtReq, lblHrReq);
        if (p->genset == QLatin1String("S")) {
            lblLitros->setText(p->agOleo ? semZerosDecimais(*p->agOleo) : QString());
            Label33->show();
            lblLitros->show();
        } else {
            lblLitros->clear();
            Label33->hide();
            lblLitros->hide();
        }
        if (p->hrId) {
            if (const auto faixa = dados::faixaDoAgendamento(c, *p->hrId))
                pregate::mostraFaixa(Label24, lblFaixa, *faixa);
        }
    }
    txtNumBkg->setEnabled(false);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// The loaded container

void frmZIRPreCadastro::mostraCarregado()
{
    cmdDescarregar->setEnabled(false);
    lblOperacao->hide();
    if (PreCadastroId <= 0)
        return;
    const auto k = dados::containerCarregado(banco(), PreCadastroId);
    if (!k) {
        // No container is found but a coletor is recorded: unloading is still offered. The label's
        // tag stays empty, so descarregar() works with id 0 and its question names no container.
        if (!coletor_.isEmpty())
            cmdDescarregar->setEnabled(true);
        return;
    }
    cmdDescarregar->setEnabled(true);
    lblOperacao->setText(QStringLiteral("Container Carregado"));
    lblOperacao->show();
    lblCntr->setText(k->numero);
    // descarregar() takes the id of the load from this tag, not from the number shown.
    poeTag(lblCntr, k->crunId);
    lblTpCntr->setText(k->typeCode + QStringLiteral(" - ") + k->typeNome);
    lblTara->setText(k->tara ? numeroDaEstacaoNoRotulo(*k->tara) : QString());
    lblMGWN->setText(k->payload ? numeroDaEstacaoNoRotulo(*k->payload) : QString());
    lblData->setText(k->entrada.toString(QStringLiteral("dd/MM/yyyy")));
    lblHora->setText(k->entrada.toString(QStringLiteral("HH:mm")));
    // Whole days up to the server's date: in on the 1st and seen on the 4th gives 3, in today
    // gives 0. Without a valid entry date the label stays empty.
    lblNdias->setText(k->entrada.isValid() ? QString::number(k->entrada.date().daysTo(banco().hojeServidor())) : QString());
}

void frmZIRPreCadastro::descarregar()
{
    const qint64 crunId = idDaTag(lblCntr);
    // The question names the trimmed number; the log row the caption as shown.
    const QString numero = aparaEspacos(lblCntr->text());
    const QString documento = lblCntr->text();
    const QString pergunta_ = crunId > 0 ? QStringLiteral(" Confirma exclusão do Carregamento ( ") + numero + QStringLiteral(" ) ? ")
                                         : QStringLiteral(" Confirma exclusão do Carregamento ? ");
    if (!pergunta(pergunta_))
        return;
    // Everything the write needs is copied into locals first, so the lambda, which captures by
    // value, reads no widget and no member while it runs.
    const qint64 precadId = PreCadastroId;
    const QString placa = txtPlaca->text();
    const QString usuario = sessao().UsuarioLogin;
    const bool gravou = Gravacao(this)
                            .grava([=](db::Connection& c) {
                                // The load may have changed since it was shown. In that case the
                                // function ends by throwing Recusa with a message for the clerk
                                // instead of returning normally.
                                if (dados::descarregaPreCadastro(c, precadId, crunId, documento, placa, usuario)
                                    == dados::ResultadoDescarga::VisitaMudou)
                                    throw Recusa(QStringLiteral("O container ") + numero
                                                 + QStringLiteral(" não está mais carregado neste caminhão !"));
                            })
                            .executa();
    if (!gravou)
        return;
    for (QLabel* l : {lblCntr, lblTpCntr, lblTara, lblMGWN, lblData, lblHora, lblNdias})
        l->clear();
    // Clearing the label's text does not clear its tag; left behind, the old id would be used by
    // the next unloading.
    poeTag(lblCntr, QString());
    cmdDescarregar->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------------
// Booking and reservation

void frmZIRPreCadastro::bookingSaiu()
{
    if (txtNumBkg->text().isEmpty())
        return;
    Ampulheta ampulheta;
    // Drops what the previous booking filled before the new number is searched, so that nothing of
    // the old one remains if the new one lacks a value.
    consultaBooking_->novaConsulta();
    const QString numero = semApostrofos(txtNumBkg->text().trimmed().toUpper());
    // The box is rewritten with the cleaned number, so later reads of it match what was searched.
    txtNumBkg->setText(numero);
    const auto b = dados::bookingDoPreCadastro(banco(), numero);
    // The same box takes booking and contract numbers: a booking is tried first, and a number that
    // is none is searched as a contract.
    if (!b) {
        ampulheta.restaura();
        caminhoReserva(numero);
        return;
    }
    preencheBooking(*b);
    // A stored row needs the values filled in but not the refusals and notices meant for a new
    // one, so a booking cancelled since then does not empty the screen.
    if (alteracao_)
        return;
    ampulheta.restaura();
    confereBookingNovo(*b);
}

void frmZIRPreCadastro::preencheBooking(const dados::BookingDoPreCadastro& b)
{
    // The ids, reserva_ and TipoArmadorBooking are set at the start, because the cargo, genset and
    // kind steps further down read them and not the booking passed in.
    reserva_ = false;
    poeTag(txtNumBkg, b.bkgId);
    TipoArmadorBooking = b.armType;
    poeTag(lblArmador, b.armId);
    poeTag(lblPortoDesc, b.portId);
    CodigoArmador = b.armCode;
    // An expired booking gets a notice and is filled all the same. The day of validity itself
    // still counts as valid, by the server's date.
    if (b.validade) {
        lblValidade->setText(b.validade->toString(QStringLiteral("dd/MM/yyyy")));
        if (*b.validade < banco().hojeServidor())
            aviso(QStringLiteral("Booking com Validade Vencida - ") + lblValidade->text() + QStringLiteral(" !"));
    }
    poe(consultaBooking_, txtNomeExportador, b.exportador);
    rtbObs->setPlainText(b.obs.toUpper());
    lblArmador->setText(b.armNome);
    lblSituacao->setText(b.testado == QLatin1String("T") ? QStringLiteral("TESTADO") : QStringLiteral("NORMAL"));
    const QString linha = aparaEspacos(b.armCode);
    const bool ordemServico = linha == QLatin1String("LOG") || linha == QLatin1String("LOGIN");
    // The service order box is shown for two line codes and hidden for the rest.
    Label38->setVisible(ordemServico);
    txtDoc->setVisible(ordemServico);
    // A booking without a kind counts as 0, export. 5 is not accepted from a booking, because that
    // kind belongs to contracts and is chosen in caminhoReserva().
    const int tipo = b.tipo.value_or(0);
    if (tipo < 0 || tipo > 4)
        throw std::runtime_error("Tipo de booking inválido");
    // Must precede the terminal and port below: kinds 0 and 3 clear both, and kind 1 puts a
    // default port in.
    selecionaTipo(tipo);
    // A null code leaves the client as it is: after this look-up's start, only what the clerk chose.
    poe(consultaBooking_, cliente_, b.clienteCode ? QVariant(*b.clienteCode) : QVariant());
    lblNavio->setText(b.navNome.toUpper());
    poeTag(lblNavio, b.navId);
    lblPortoDesc->setText(b.portNome.toUpper());
    lblViagem->setText(b.viagem.toUpper());
    lblMerc->setText(b.carga.toUpper());
    txtCarga->setText(b.cargCode);
    buscaCarga();
    pregate::mostraSeHouver(lblUmidade, b.umid);
    pregate::mostraSeHouver(lblVent, b.vent);
    pregate::mostraSeHouver(lblTemp, b.temp);
    // Whatever is not "S", an empty value included, selects "Não".
    escolhe(b.probe == QLatin1String("S") ? OptSim : OptNao);
    if (!b.termCode.isEmpty())
        consultaBooking_->preenche(terminal_, b.termCode, Preenchimento::Modo::NovaLinha);
    // Transfer is the kind for which the booking's port replaces the default that tipoMudou() has
    // put in the box.
    if (indiceTipo() == 1 && !b.portCode.isEmpty())
        porto_->mostraCodigo(b.portCode);
    cmdImprimir->setEnabled(true);
}

void frmZIRPreCadastro::recusaBooking(const QString& mensagem)
{
    // Shared ending of the refusals in confereBookingNovo(): the message first, then an empty
    // screen with the cursor back where another number can be typed.
    aviso(mensagem);
    for (QLabel* l : {lblNavio, lblPortoDesc, lblViagem, lblMerc, lblArmador, lblSituacao})
        l->clear();
    for (QLineEdit* e : {txtNumBkg, txtPayLoad, txtCodCliente, txtCarga})
        e->clear();
    cboCarga->clear();
    cboCliente->clear();
    txtNumBkg->setFocus(Qt::OtherFocusReason);
}

void frmZIRPreCadastro::confereBookingNovo(const dados::BookingDoPreCadastro& b)
{
    if (b.cancel == QLatin1String("T"))
        return recusaBooking(QStringLiteral("A situação do Booking é, NÃO Liberado/Bloqueado !"));
    if (b.situacao == QLatin1String("C"))
        return recusaBooking(QStringLiteral("Booking Cancelado, entrar em contato com o Controle !"));
    db::Connection& c = banco();
    // The schedule is looked up for the empty shipment kind. It depends on the ship and line tags
    // that preencheBooking() set, so this method cannot run before that one.
    if (indiceTipo() == 2)
        ScheduleExpId = dados::scheduleExpDoBooking(c, idDaTag(lblNavio), lblViagem->text().trimmed(), idDaTag(lblArmador));
    const auto reservados = dados::reservasDoBookingPreCadastro(c, b.bkgId);
    if (!reservados.isEmpty()) {
        dtgCntrRes->setRowCount(0);
        for (const auto& r : reservados) {
            const int n = dtgCntrRes->rowCount();
            dtgCntrRes->insertRow(n);
            // The values follow the order of the six headers set in monta(); a new column has to
            // be added in both places.
            const QStringList valores{QString::number(r.crbkgId), r.numero, r.typeCode, r.typeNome, r.vistoriador,
                                      r.dataVistoria.toString(QStringLiteral("dd/MM/yyyy"))};
            for (int col = 0; col < valores.size(); ++col)
                dtgCntrRes->setItem(n, col, new QTableWidgetItem(valores.at(col)));
        }
    }
    colunasAoConteudo(dtgCntrRes);
    janelaAoConteudo(this);
    // When the booking came from a requisition, requisicaoSaiu() shows the instruction itself.
    // Asking here first keeps it from appearing twice, and the hint to type the appointment number
    // would be pointless then.
    const bool semRequisicao = txtReq->text().trimmed().isEmpty();
    if (semRequisicao && dados::bookingTemAgendamento(c, b.bkgId))
        aviso(QStringLiteral("Booking contem agendamento ! \r\nFrv informar o numero do agendamento"));
    if (semRequisicao) {
        if (const auto instrucao = InstrucaoBooking(c, txtNumBkg->text()))
            plan::MostraInstrucaoBooking(*instrucao);
    }
    if (RestricaoPortoArmador(c, idDaTag(lblArmador), idDaTag(lblPortoDesc)))
        plan::frmZIRBooking::avisaRestricao(idDaTag(lblArmador), idDaTag(lblPortoDesc));
}

void frmZIRPreCadastro::caminhoReserva(const QString& numero)
{
    const auto r = dados::reservaPorDocumento(banco(), numero);
    if (!r) {
        aviso(QStringLiteral("Booking não Cadastrado !"));
        lblNavio->clear();
        lblPortoDesc->clear();
        lblViagem->clear();
        txtNumBkg->setFocus(Qt::OtherFocusReason);
        return;
    }
    // From here on the id in txtNumBkg is read as a contract, so types and balances come from the
    // contract's tables. The lessor's id and type follow at once, since buscaCarga() needs both.
    reserva_ = true;
    poeTag(lblArmador, r->leasId);
    lblArmador->setText(r->leasNome);
    TipoArmadorBooking = r->leasType;
    CodigoArmador = r->leasCode;
    // The cargo of a contract is fixed. It is filled in here because choosing kind 5 below
    // disables the cargo boxes.
    txtCarga->setText(QStringLiteral("OUT"));
    buscaCarga();
    escolhe(optGemNao);
    OptNao->setChecked(true);
    poeTag(txtNumBkg, r->onhireId);
    selecionaTipo(5);
    // Days past the expiry, by the workstation's date: expired on the 10th and seen on the 15th
    // gives 5, which a grace of 5 still accepts and a grace of 4 does not. Before the expiry the
    // result is negative; without an expiry date it is 0.
    const int dias = r->expira ? int(r->expira->daysTo(QDate::currentDate())) : 0;
    if (!r->diasCarencia) {
        aviso(QStringLiteral("Leasing sem numero de Dias !"));
    } else if (dias > *r->diasCarencia) {
        aviso(QStringLiteral("Tempo da Reserva Esgotado (") + QString::number(dias) + QStringLiteral(") Dias"));
    } else {
        cmdGravar->setEnabled(true);
    }
}

void frmZIRPreCadastro::Limpa_Booking()
{
    // The booking and the appointment are dropped: what their look-ups filled goes with them.
    consultaBooking_->novaConsulta();
    consultaAgendamento_->novaConsulta();
    consultaMotorista_->novaConsulta();
    // The name goes with the screen, so the CPF it belonged to is forgotten too.
    cpfDoNome_.clear();
    txtNumBkg->clear();
    txtReq->clear();
    for (QLabel* l : {lblDtReq, lblHrReq, lblFaixa, lblLitros})
        l->clear();
    cboTipo->setCurrentIndex(-1);
    lblSituacao->clear();
    lblArmador->clear();
    txtNomeExportador->clear();
    // The moment kept from a stored row is dropped and the entry boxes go back to the present one.
    momentoGuardado_ = QDateTime();
    pregate::mostraMomento(QDateTime::currentDateTime(), rozDTPEntrada, rozHora);
    for (QLabel* l : {lblNavio, lblViagem, lblPortoDesc, lblMerc})
        l->clear();
    txtCarga->clear();
    cboCarga->clear();
    txtPayLoad->clear();
    txtCodCliente->clear();
    cboCliente->clear();
    lblQtdBkg->clear();
    txtTpCntr->clear();
    cboTpCntr->clear();
    desmarca(OptSim, OptNao);
    desmarca(optGemSim, optGemNao);
    for (QLabel* l : {lblTemp, lblVent, lblUmidade})
        l->clear();
    txtCodTransp->clear();
    cboTransp->clear();
    for (QLineEdit* e : {txtMotorista, txtRg, txtPlaca, txtPlacaCarreta})
        e->clear();
    lblQtd->clear();
    lblID->clear();
    Frame4->setEnabled(true);
    frmGen->setEnabled(true);
    lblLitros->hide();
    Label33->hide();
    Label24->clear();
    Label24->hide();
    lblFaixa->hide();
    lblTotalBkg->clear();
    // The requisition box is disabled on an alteration, and a disabled box cannot take the focus.
    if (txtReq->isEnabled())
        txtReq->setFocus(Qt::OtherFocusReason);
    txtTerminal->clear();
    cboTerminal->clear();
    lblValidade->clear();
    rtbObs->clear();
    AgendamentoId = 0;
    // Clearing the box leaves its tag, so the id is zeroed separately. autoridadeId() then gives
    // 0, which keeps tipoSaiu() from checking a line of a booking already dropped.
    poeTag(txtNumBkg, QStringLiteral("0"));
    QtdAgendamento = 0;
}

// ---------------------------------------------------------------------------------------------------
// Kind, type, probe and genset

void frmZIRPreCadastro::selecionaTipo(int indice)
{
    // Puts the index and runs its effects together, also when the index was already the current
    // one. Callers that set a port or terminal do so afterwards, since the effects may clear them.
    cboTipo->setCurrentIndex(indice);
    tipoMudou();
}

void frmZIRPreCadastro::tipoMudou()
{
    // Sets which of port and terminal are open: neither for export and sales, both for transfer,
    // the terminal alone for empty shipment and off-hire. Kind 5 opens the terminal and leaves the
    // port as it is; with no kind chosen nothing changes.
    switch (indiceTipo()) {
    case 0:
    case 3:
        porto_->limpa();
        terminal_->limpa();
        habilitaPar(porto_, false);
        habilitaPar(terminal_, false);
        break;
    case 1:
        habilitaPar(porto_, true);
        // A default for the clerk to change; the booking or the stored row puts its own port over
        // it when it has one.
        porto_->mostraCodigo(QStringLiteral("BRSSZ"));
        habilitaPar(terminal_, true);
        break;
    case 2:
        habilitaPar(porto_, false);
        habilitaPar(terminal_, true);
        terminal_->mostraCodigo(txtTerminal->text());   // looked up again, as when the box is left
        escolhe(optGemNao);
        break;
    case 4:
        porto_->limpa();
        habilitaPar(porto_, false);
        habilitaPar(terminal_, true);
        break;
    case 5:
        habilitaPar(terminal_, true);
        // A contract turns the caption of the number box into "Contrato" and locks cargo, MGW and
        // client.
        Label2->setText(QStringLiteral("Contrato"));
        for (QWidget* w : std::initializer_list<QWidget*>{txtCarga, cboCarga, txtPayLoad, txtCodCliente, cboCliente})
            w->setEnabled(false);
        break;
    default:
        break;
    }
}

void frmZIRPreCadastro::listaTipos()
{
    // The types offered are those of the booking or contract, so without a number the list is left
    // as it was.
    if (txtNumBkg->text().trimmed().isEmpty())
        return;
    db::Connection& c = banco();
    if (reserva()) {
        CarregaCombo(cboTpCntr, c, QStringLiteral("V_Onhire_CntrCntr_Type"), QStringLiteral("TYPE_DESC"), QStringLiteral("TYPE_DESC"),
                     QStringLiteral("TYPE_ID"), QStringLiteral("TYPE_CODE"), QStringLiteral("ONHIRE_ID = ?"), QStringLiteral("TYPE_DESC"),
                     {autoridadeId()});
        return;
    }
    // The typed text serves twice: it is passed to the query, and it is put back at the end
    // because clearing the combo erases it.
    const QString digitado = cboTpCntr->currentText();
    const auto linhas = dados::tiposComSaldo(c, autoridadeId(), digitado);
    cboTpCntr->clear();
    // These two lists run parallel to the combo: entry i of the three belongs to one type. They
    // are cleared and filled together, and tipoEscolhido() relies on it.
    CodigosTipoCntr.clear();
    ModelosTipoCntr.clear();
    for (const auto& t : linhas) {
        cboTpCntr->addItem(t.typeNome, t.typeId);
        CodigosTipoCntr.append(t.typeCode);
        ModelosTipoCntr.append(t.modelo);
    }
    // Adding the first entry to an empty combo selects it, so the selection is removed. The text
    // is put back after that, because setting index -1 empties the edit line.
    cboTpCntr->setCurrentIndex(-1);
    cboTpCntr->setEditText(digitado);
}

void frmZIRPreCadastro::tipoEscolhido()
{
    const int i = cboTpCntr->currentIndex();
    if (i < 0)
        return;
    // For a contract the code is all that is filled here; there is no booking line whose balance
    // could be checked.
    if (reserva()) {
        MostraCodigoCombo(cboTpCntr, txtTpCntr);
        return;
    }
    txtTpCntr->setText(CodigosTipoCntr.value(i).trimmed());
    poeTag(txtTpCntr, ModelosTipoCntr.value(i));
    // The options are preset from the model held with the entry; confereLinhaEscolhida() then
    // locks or frees the frames by the model of the line it reads.
    ajustaModelo(ModelosTipoCntr.value(i), true);
    confereLinhaEscolhida(false);
}

// The booking line of the chosen type: its quantities, the trucks already registered and, for a new
// pre-registration, whether a truck is left. `repeticao`: the type code check running it again.
bool frmZIRPreCadastro::confereLinhaEscolhida(bool repeticao)
{
    db::Connection& c = banco();
    const qint64 bkgId = autoridadeId();
    const qint64 typeId = cboTpCntr->currentData().toLongLong();
    const auto linha = dados::linhaDoBooking(c, bkgId, typeId);
    // On the first run a missing line costs the clerk just the type: the box is emptied and
    // another can be typed. The booking itself is kept.
    if (!repeticao) {
        if (!linha) {
            aviso(QStringLiteral("Tipo de Conteiner não Cadastrado !"));
            poeTag(txtTpCntr, QString());
            cboTpCntr->setEditText(QString());
            txtTpCntr->clear();
            txtTpCntr->setFocus(Qt::OtherFocusReason);
            return false;
        }
        poeTag(txtTpCntr, linha->modelo);
        // Kept for placaSaiu(), whose limit of open registrations for a truck depends on the
        // container's size.
        TamanhoTipoCntr = linha->tamanho;
        ajustaModelo(linha->modelo, false);
    }
    // A missing line gets this far on the repeated run, since the first run has already returned.
    // Here the whole booking is dropped and both number boxes are opened again.
    if (!linha) {
        aviso(QStringLiteral("Tipo do Container não cadastrado nesse Booking !"));
        txtNumBkg->clear();
        txtNumBkg->setFocus(Qt::OtherFocusReason);
        lblNavio->clear();
        lblPortoDesc->clear();
        lblViagem->clear();
        cmdGravar->setEnabled(false);
        if (repeticao) {
            Limpa_Booking();
            txtNumBkg->setEnabled(true);
            txtReq->setEnabled(true);
        }
        return false;
    }
    // A line with nothing left ends the booking too. Limpa_Booking() sets its id to 0, by which
    // tipoSaiu() knows not to go on.
    if (linha->saldo == 0) {
        aviso(QStringLiteral("Booking Zerado !"));
        cmdGravar->setEnabled(false);
        Limpa_Booking();
        return false;
    }
    cmdGravar->setEnabled(true);
    if (!repeticao)
        lblTotalBkg->setText(QString::number(linha->qtd));
    // The appointment's trucks while nothing has gone out on the line (a null count is not 0).
    lblQtdBkg->setText(QString::number(linha->saido == 0 && AgendamentoId > 0 ? qint64(QtdAgendamento) : linha->saldo));
    lblQtd->setText(QString::number(dados::caminhoesDoBooking(c, bkgId, typeId, AgendamentoId)));
    // An alteration adds no truck, so its numbers are shown but not compared.
    if (alteracao_)
        return true;
    const qint64 saldo = (QStringLiteral("0") + lblQtdBkg->text()).toLongLong();
    const qint64 caminhoes = (QStringLiteral("0") + lblQtd->text()).toLongLong();
    // A truck fits while the balance is above the trucks registered: with 3 to go out and 2 trucks
    // there is room for one more, with 3 trucks there is none. Under an appointment for 2 trucks
    // of which none has gone out, the limit is 2.
    if (saldo > caminhoes) {
        CaminhoesEsgotados = 0;
        return true;
    }
    QString mensagem;
    if (AgendamentoId > 0)
        mensagem = QStringLiteral("Nº de Caminhões para este agendamento e tipo de container, ja esgotado ! ");
    else if (repeticao)
        mensagem = QStringLiteral("Nº de Caminhões para este booking e tipo de container, ja esgotado ! ");
    else
        mensagem = QStringLiteral("Nº de Caminhões para esta booking e tipo de container, ja esgotado ! ");
    aviso(mensagem);
    cmdGravar->setEnabled(false);
    txtNumBkg->clear();
    // Tells tipoSaiu() that the booking was dropped for lack of room. Limpa_Booking() does not
    // reset it; the next line with a free place does.
    CaminhoesEsgotados = 1;
    Limpa_Booking();
    if (repeticao) {
        txtNumBkg->setEnabled(true);
        txtReq->setEnabled(true);
    }
    cmdGravar->setEnabled(true);
    txtReq->setFocus(Qt::OtherFocusReason);
    return false;
}

void frmZIRPreCadastro::tipoSaiu()
{
    // The type is checked against the booking, so both boxes must hold something.
    if (txtTpCntr->text().trimmed().isEmpty() || txtNumBkg->text().trimmed().isEmpty())
        return;
    db::Connection& c = banco();
    if (reserva()) {
        if (BuscaCodigoCombo(c, txtTpCntr, cboTpCntr, QStringLiteral("V_Onhire_CntrCntr_Type"), QStringLiteral("TYPE_CODE"),
                             QStringLiteral("TYPE_DESC"), QStringLiteral("TYPE_CODE"), QStringLiteral("ONHIRE_ID = ?"),
                             QStringLiteral("TYPE_ID"), {autoridadeId()}))
            tipoEscolhido();
        // tipoEscolhido() fills just the code for a contract, so the model is read from the type
        // itself; without it modeloTipo() would keep the previous one.
        if (const auto t = dados::tipoPorCodigo(c, txtTpCntr->text().trimmed()))
            poeTag(txtTpCntr, t->modelo);
        return;
    }
    const QString codigo = semApostrofos(txtTpCntr->text().trimmed().toUpper());
    // Finds the type within this booking and with a balance, so a type that exists but is used up
    // gets the same refusal as an unknown code.
    const auto linha = dados::tipoComSaldoPorCodigo(c, autoridadeId(), codigo);
    if (!linha) {
        aviso(QStringLiteral("Tipo de Conteiner não Cadastrado ou Sem Saldo Suficiente !"));
        poeTag(txtTpCntr, QString());
        cboTpCntr->setEditText(QString());
        txtTpCntr->clear();
        txtTpCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Builds a list of one entry, with its parallel code and model, as if the clerk had opened the
    // list and chosen it. tipoEscolhido() can then work with index 0.
    cboTpCntr->clear();
    cboTpCntr->addItem(linha->typeNome.toUpper(), linha->typeId);
    CodigosTipoCntr = {linha->typeCode};
    ModelosTipoCntr = {linha->modelo};
    TamanhoTipoCntr = linha->tamanho;
    cboTpCntr->setCurrentIndex(0);
    tipoEscolhido();
    // The number is still there when tipoEscolhido() accepted the type; if it dropped the booking
    // the box is empty, and the type is not written back.
    if (!txtNumBkg->text().trimmed().isEmpty()) {
        txtTpCntr->setText(linha->typeCode.toUpper());
        poeTag(txtTpCntr, linha->modelo);
    }
    ajustaModelo(modeloTipo(), false);
    // The booking went for lack of trucks, so the type that was just filled in goes with it.
    if (CaminhoesEsgotados == 1) {
        cboTpCntr->clear();
        txtTpCntr->clear();
        poeTag(txtTpCntr, QStringLiteral("0"));
        return;
    }
    // Second run of the check, with the stricter outcome for a missing line. An id of 0 means the
    // first run has dropped the booking.
    if (autoridadeId() != 0 && cboTpCntr->currentIndex() >= 0)
        confereLinhaEscolhida(true);
}

void frmZIRPreCadastro::ajustaModelo(const QString& modelo, bool preSelecao)
{
    // Model "S" gets "Não" for genset in both modes; other models leave the answers to the clerk.
    // The first mode enables options and presets answers, the second opens or locks the frames,
    // and both are needed for a type chosen from the list.
    const bool padrao = modelo == QLatin1String("S");
    if (preSelecao) {
        if (padrao) {
            OptNao->setEnabled(true);
            optGemNao->setEnabled(true);
            OptNao->setChecked(true);
            escolhe(optGemNao);
        } else {
            OptSim->setEnabled(true);
            OptNao->setEnabled(true);
            frmGen->setEnabled(true);
        }
        return;
    }
    if (padrao) {
        Frame4->setEnabled(false);
        frmGen->setEnabled(false);
        // Besides selecting "Não", this runs gensetNao(), so Gravar is enabled after a standard
        // type.
        escolhe(optGemNao);
    } else {
        Frame4->setEnabled(true);
        frmGen->setEnabled(true);
    }
}

void frmZIRPreCadastro::gensetSim()
{
    // "Sim" holds when the booking has a genset registered. Otherwise both options are emptied and
    // Gravar is locked, until "Não" is chosen or another step enables it.
    if (dados::bookingTemGenset(banco(), autoridadeId())) {
        cmdGravar->setEnabled(true);
        return;
    }
    aviso(QStringLiteral("Booking sem o Cadastro do tipo de GemSet !"));
    cmdGravar->setEnabled(false);
    desmarca(optGemSim, optGemNao);
}

void frmZIRPreCadastro::gensetNao()
{
    // Lifts the lock that gensetSim() may have set.
    cmdGravar->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------------
// The cargo pair: its rows depend on the line of the booking or the lessor of the reservation. Only
// active cargo types (CARG_ATIVO 'T') are offered and accepted by code.

void frmZIRPreCadastro::buscaCarga()
{
    const qint64 armId = idDaTag(lblArmador);
    if (armId <= 0)
        return;
    db::Connection& c = banco();
    // For type "A" the cargoes are those tied to this line, for "L" any active cargo will do. With
    // another value, or before a booking or contract has set it, nothing is looked up.
    if (TipoArmadorBooking == QLatin1String("A"))
        BuscaCodigoCombo(c, txtCarga, cboCarga, QStringLiteral("V_ARMADOR_CARGA"), QStringLiteral("CARG_CODE"), QStringLiteral("CARG_NOME"),
                         QStringLiteral("CARG_CODE"), QStringLiteral("CARG_ATIVO = 'T' and ARM_ID = ?"), QStringLiteral("CARG_ID"),
                         {armId});
    else if (TipoArmadorBooking == QLatin1String("L"))
        BuscaCodigoCombo(c, txtCarga, cboCarga, QStringLiteral("CARGAS"), QStringLiteral("CARG_CODE"), QStringLiteral("CARG_NOME"),
                         QStringLiteral("CARG_CODE"), QStringLiteral("CARG_ATIVO = 'T'"), QStringLiteral("CARG_ID"));
}

void frmZIRPreCadastro::listaCargas()
{
    const qint64 armId = idDaTag(lblArmador);
    // buscaCarga() stays silent in this case because it also runs from other steps; here the clerk
    // has opened the list and is told why it is empty.
    if (armId <= 0) {
        aviso(QStringLiteral("Por favor informe o numero da Requisição ou Nº Booking !"));
        return;
    }
    db::Connection& c = banco();
    if (TipoArmadorBooking == QLatin1String("A"))
        CarregaCombo(cboCarga, c, QStringLiteral("V_ARMADOR_CARGA"), QStringLiteral("CARG_NOME"), QStringLiteral("CARG_NOME"),
                     QStringLiteral("CARG_ID"), QStringLiteral("CARG_CODE"), QStringLiteral("CARG_ATIVO = 'T' and ARM_ID = ?"), {},
                     {armId});
    else if (TipoArmadorBooking == QLatin1String("L"))
        CarregaCombo(cboCarga, c, QStringLiteral("CARGAS"), QStringLiteral("CARG_NOME"), QStringLiteral("CARG_NOME"),
                     QStringLiteral("CARG_ID"), QStringLiteral("CARG_CODE"), QStringLiteral("CARG_ATIVO = 'T'"));
}

// ---------------------------------------------------------------------------------------------------
// Truck, driver and date

void frmZIRPreCadastro::placaSaiu()
{
    // Leaving the plate box before there is a booking is no mistake, so nothing is said.
    if (txtNumBkg->text().isEmpty())
        return;
    // recusa() returns false for callers that answer yes or no; the cast drops that value, as this
    // method returns nothing.
    if (cboTpCntr->currentIndex() < 0)
        return void(recusa(QStringLiteral("Por favor informe o tipo do Container ! "), txtTpCntr));
    if (tag(txtNumBkg).isEmpty())
        return;
    const std::optional<QString> conferida = pregate::conferePlaca(txtPlaca);
    if (!conferida)
        return;
    const QString& placa = *conferida;
    // The row being altered may itself be open under this plate, so the counts below are made for
    // new rows.
    if (alteracao_)
        return;
    db::Connection& c = banco();
    if (PlacaEmAberto(c, placa, QStringLiteral("I"))) {
        aviso(QStringLiteral("Placa Cadastrada no Pre-Cadastro de Importacao ! "));
        cmdGravar->setEnabled(false);
        Limpa_Booking();
        return;
    }
    cmdGravar->setEnabled(true);
    const int abertos = dados::preCadastrosAbertosDaPlaca(c, placa, TamanhoTipoCntr);
    QString mensagem;
    // A truck takes two 20-foot containers or one of 40. The second 20 finds 1 open and passes,
    // the third finds 2 and is refused; the second 40 finds 1 and is refused. Other sizes have no
    // limit here.
    if (TamanhoTipoCntr == 20 && abertos >= 2)
        mensagem = QStringLiteral("Placa do caminhao ja Cadastrada para 02x20 Pés ! ");
    else if (TamanhoTipoCntr == 40 && abertos >= 1)
        mensagem = QStringLiteral("Placa do caminhao ja Cadastrada para 01x40 Pés ! ");
    if (mensagem.isEmpty())
        return;
    aviso(mensagem + QStringLiteral("\r\nO cadastrado e somente para dois Conteiner de 20Pes ! "));
    // The lock lasts until a plate passes the import check above, or another step enables the
    // button.
    cmdGravar->setEnabled(false);
    txtPlaca->clear();
}

void frmZIRPreCadastro::carretaSaiu()
{
    // The trailer's plate is optional, so an empty box is not checked.
    if (txtPlacaCarreta->text().trimmed().isEmpty())
        return;
    pregate::conferePlaca(txtPlacaCarreta);
}

void frmZIRPreCadastro::cpfSaiu()
{
    const QString cpf = cpfDaCaixa(txtRg->text());
    txtRg->setText(cpf);
    // A name that came with another CPF (its driver's look-up, the appointment, the stored row) and that
    // the clerk did not type goes first, so it never reaches the save with this one.
    if (cpf != cpfDoNome_) {
        bool veioDeOutro = false;
        // The booking's record is left out because it does not fill the driver's name. A name
        // typed by the clerk is untouched by none of these records and therefore stays.
        for (Preenchimento* lugar : {consultaAgendamento_, consultaMotorista_, linhaGuardada_})
            if (lugar->intocada(txtMotorista)) {
                lugar->esquece(txtMotorista);
                veioDeOutro = true;
            }
        if (veioDeOutro)
            txtMotorista->clear();
        cpfDoNome_.clear();
    }
    if (cboTpCntr->currentIndex() < 0)
        return void(aviso(QStringLiteral("Por favor informe o Tipo do Container ! ")));
    if (cpf.isEmpty())
        return;
    if (!transportadora_->temEscolha())
        return void(recusa(QStringLiteral("Por favor selecione a Transportadora !"), txtCodTransp));
    if (!pregate::aceitaCpf(txtRg, QStringLiteral("Numero do CPF invalido !")))
        return;
    // A blocked driver's emptied box is still looked up, so its refusal follows the notice.
    const QString nomeAntes = txtMotorista->text();
    if (const auto motorista = pregate::procuraMotorista(txtRg, txtMotorista, cmdGravar, true)) {
        poeTag(txtMotorista, *motorista);
        // When the look-up put in another name, it is entered again through poe(), so that it
        // counts as the register's and is tied to this CPF. An unchanged name keeps the source it
        // had.
        if (txtMotorista->text() != nomeAntes) {
            poe(consultaMotorista_, txtMotorista, txtMotorista->text());
            cpfDoNome_ = txtRg->text();
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// The export appointment

void frmZIRPreCadastro::requisicaoSaiu(QWidget* novoFoco)
{
    // Leaving the box by way of Sair closes the screen at once, so a half-typed number brings up
    // no message on the way out.
    if (novoFoco == cmdSair) {
        fechaFormulario(this);
        return;
    }
    if (alteracao_)
        return;
    const QString numero = txtReq->text().trimmed();
    if (numero.isEmpty())
        return;
    bool numerico = false;
    numero.toDouble(&numerico);
    if (!numerico || numero.contains(QLatin1Char(','))) {
        aviso(QStringLiteral("Numero invalido ! "));
        txtReq->clear();
        return;
    }
    Mostra_DataHora();
    // The driver's name the previous appointment's CPF found in the register goes with that CPF.
    const bool cpfDoAgendamento = consultaAgendamento_->intocada(txtRg);
    // Whether the CPF was the appointment's is asked before this call, because the record starts
    // afresh here and could no longer tell.
    consultaAgendamento_->novaConsulta();
    if (cpfDoAgendamento) {
        consultaMotorista_->novaConsulta();
        cpfDoNome_.clear();
    }
    db::Connection& c = banco();
    const auto a = dados::agendamentoPorNumero(c, txtReq->text());
    if (!a) {
        txtNumBkg->setEnabled(true);
        aviso(QStringLiteral("Agendamento Não Localizado ! "));
        txtReq->clear();
        txtReq->setFocus(Qt::OtherFocusReason);
        return;
    }
    ArmadorAgendamento = a->armCode;
    poeTag(lblArmador, a->armId);
    if (!a->completed.isEmpty()) {
        cmdGravar->setEnabled(false);
        aviso(QStringLiteral("Agendamento Excluido ! "));
        txtReq->clear();
        txtReq->setFocus(Qt::OtherFocusReason);
        return;
    }
    cmdGravar->setEnabled(true);
    if (a->depotId != sessao().DepotId) {
        txtReq->clear();
        erro(QStringLiteral("Agendamento pertence ao depósito: ") + a->depotCode + QStringLiteral("-") + a->depotNome);
        cmdGravar->setEnabled(false);
        txtReq->setFocus(Qt::OtherFocusReason);
        return;
    }
    // An empty status, NORMAL and RE-AGENDADO go on; another status is named in the message and
    // refused.
    if (!a->status.isEmpty() && a->status != QLatin1String("NORMAL") && a->status != QLatin1String("RE-AGENDADO")) {
        cmdGravar->setEnabled(false);
        txtReq->clear();
        aviso(QStringLiteral("Agendamento com Status ") + a->status + QStringLiteral(" ! "));
        return;
    }
    if (aparaEspacos(a->tipoCad) != QLatin1String("A")) {
        cmdGravar->setEnabled(false);
        txtReq->clear();
        aviso(QStringLiteral("Agendamento não Aprovado ! "));
        return;
    }
    // The day is the workstation's.
    if (a->data.date() == QDate::currentDate()) {
        // An appointment for another day is accepted when its autor is filled. Without one the
        // clerk is told the day it is for and the screen is emptied.
        cmdGravar->setEnabled(true);
    } else if (a->autor.isEmpty()) {
        aviso(QStringLiteral("Agendamento Autorizado para a Data - ") + a->data.toString(QStringLiteral("dd/MM/yyyy")));
        Limpa_Booking();
        txtReq->setFocus(Qt::OtherFocusReason);
        return;
    }
    pregate::mostraMomento(a->data, lblDtReq, lblHrReq);
    pregate::mostraFaixa(Label24, lblFaixa, a->faixa.value_or(QString()));
    // Set before the booking and the type are looked up, because confereLinhaEscolhida() counts
    // the trucks by this id and words its refusal by it.
    AgendamentoId = a->agId;
    if (!a->obs.isEmpty())
        consultaAgendamento_->preenche(txtObsAgendamento, a->obs, Preenchimento::Modo::NovaLinha);
    if (!a->doContrato) {
        if (a->payload)
            consultaAgendamento_->preenche(txtPayLoad, dados::payloadDoAgendamento(*a->payload), Preenchimento::Modo::NovaLinha);
        if (a->pickup)
            lblDtPickup->setText(a->pickup->toString(QStringLiteral("dd/MM/yyyy")));
    }
    // The number goes through the same path as a typed one. The requisition box is still filled,
    // which keeps confereBookingNovo() from showing the notices meant for a booking typed
    // directly.
    txtNumBkg->setText(a->documento);
    bookingSaiu();
    if (!a->doContrato) {
        // An appointment on a booking is for export, so this overrides the kind the booking
        // brought along.
        selecionaTipo(0);
        txtNumBkg->setEnabled(false);
        // Must be known before tipoSaiu() below, where it stands in for the balance while nothing
        // has gone out on the line.
        if (a->qtd)
            QtdAgendamento = *a->qtd;
    }
    if (!a->transpCode.isEmpty())
        poe(consultaAgendamento_, transportadora_, a->transpCode);
    if (!a->typeCode.isEmpty()) {
        txtTpCntr->setText(a->typeCode);
        tipoSaiu();
    }
    // After the type, because the type check resets the genset by the model; the appointment's
    // answer has to come last to stand.
    if (!a->doContrato && a->tipo == QLatin1String("R")) {
        if (a->genset == QLatin1String("S")) {
            escolhe(optGemSim);
            Label33->show();
            lblLitros->show();
            lblLitros->setText(a->oleo ? semZerosDecimais(*a->oleo) : QString());
        } else {
            escolhe(optGemNao);
            if (a->genset == QLatin1String("N")) {
                Label33->hide();
                lblLitros->hide();
            }
        }
    }
    if (!a->doContrato) {
        if (a->vistoria == QLatin1String("C"))
            aviso(QStringLiteral("Agendamento com Vistoria com Veículo ! "));
        else if (a->vistoria == QLatin1String("S"))
            aviso(QStringLiteral("Agendamento com Vistoria sem Veículo ! "));
    }
    if (a->placa.trimmed().isEmpty()) {
        aviso(QStringLiteral("Agendamento sem Placa do Veículo ! "));
        Limpa_Booking();
        return;
    }
    poe(consultaAgendamento_, txtPlaca, a->placa.trimmed());
    const QString cpf = pregate::cpfSemPontuacao(a->cpf);
    if (a->cpf.isEmpty() || cpf.trimmed().isEmpty()) {
        aviso(QStringLiteral("Agendamento sem CPF do Motorista Cadastrado !"));
        Limpa_Booking();
        return;
    }
    poe(consultaAgendamento_, txtRg, cpf);
    // Run by hand, since filling the box does not make it lose the focus. It also searches the
    // driver's register.
    cpfSaiu();
    // The register's name wins; the appointment's is used when the register gave none, and is then
    // tied to this CPF so that the next check does not remove it.
    if (txtMotorista->text().trimmed().isEmpty()) {
        poe(consultaAgendamento_, txtMotorista, a->motorista);
        cpfDoNome_ = cpfDaCaixa(txtRg->text());
    }

    if (!a->doContrato) {
        if (const auto instrucao = InstrucaoBooking(c, txtNumBkg->text()))
            plan::MostraInstrucaoBooking(*instrucao);
        if (RestricaoPortoArmador(c, a->armId, a->portId))
            plan::frmZIRBooking::avisaRestricao(a->armId, a->portId);
        // The service is asked for the listed lines and for numbers of at least 22 characters; a
        // number of 21 passes without it.
        if (kLinhasIntegradas.contains(ArmadorAgendamento) && txtReq->text().size() >= 22) {
            mostraNotificacaoIntegracao();
            if (!txtRg->text().isEmpty())
                cpfSaiu();
            if (!txtCodTransp->text().isEmpty())
                transportadora_->mostraCodigo(txtCodTransp->text());
            cboTipo->setFocus(Qt::OtherFocusReason);
        }
    }
    // After a save whose paper failed, the screen stays open on a row that already holds this
    // appointment, so asking whether it is used would find that very row.
    if (PreCadastroId != 0)
        return;
    // An early notice, so the clerk need not fill in the rest for nothing. confereGravacao() asks
    // again and refuses.
    if (AgendamentoId > 0 && dados::agendamentoUsado(c, AgendamentoId)) {
        aviso(dados::kAgendamentoJaCadastrado);
        return;
    }
    Mostra_DataHora();
}

void frmZIRPreCadastro::mostraNotificacaoIntegracao()
{
    {
        // The inner block ends the waiting cursor before the result window opens.
        Ampulheta ampulheta;
        RetornoApiPreCad = webservice::Consulta_Integracao(txtReq->text(), ArmadorAgendamento);
    }
    if (!RetornoApiPreCad.trimmed().isEmpty())
        frmZIRPreCadastroStatusApi::mostra(RetornoApiPreCad, this);
}

// ---------------------------------------------------------------------------------------------------
// The save

// The MGW the save reads: the stored one while the box still shows it (a sign or decimals the box's
// reading would refuse or lose), else the typed number.
bool frmZIRPreCadastro::leMgw(std::optional<double>& mgw)
{
    if (linhaGuardada_->intocada(txtPayLoad)) {
        // A stored 30480.127 is shown as "30480.13"; as long as the box is untouched the save gets
        // 30480.127 back and not the rounded text.
        const QVariant guardado = linhaGuardada_->valor(txtPayLoad, QVariant());
        if (!guardado.isNull()) {
            mgw = guardado.toDouble();
            return true;
        }
    }
    return pregate::numeroDaCaixa(txtPayLoad, QStringLiteral("MGW"), mgw);
}

bool frmZIRPreCadastro::confereGravacao()
{
    // Stops at the first rule that fails, with a message, so the clerk corrects one thing at a
    // time. Some rules depend on earlier ones: the balance query near the end needs the kind, the
    // booking and the type already checked.
    const int tipo = indiceTipo();
    if (tipo < 0)
        return recusa(QStringLiteral("Por favor informar o Tipo de Cadastro !"));
    const QString codigo = codigoTipo();
    // Model "R" must have both answers given outright, because gravar() would write an unanswered
    // probe as "N". Contracts are exempt.
    if (tipo != 5 && modeloTipo() == QLatin1String("R")) {
        if (!OptSim->isChecked() && !OptNao->isChecked())
            return recusa(QStringLiteral("Por favor informar o PROBE !"));
        // Asked again at the save, since the booking may have changed. gensetSim() empties both
        // options when it finds no genset, and the next test then refuses.
        if (optGemSim->isChecked())
            gensetSim();
        if (!optGemSim->isChecked() && !optGemNao->isChecked())
            return recusa(QStringLiteral("Por favor informar se tem GENSET !"));
    }
    if (txtNumBkg->text().isEmpty())
        return recusa(QStringLiteral("Por favor digite o número do Booking !"));
    // Every kind writes the cargo, and the booking kinds write it into the booking too: none is
    // written without one.
    if (cboCarga->currentIndex() < 0)
        return recusa(QStringLiteral("Por favor selecione o Tipo de Carga !"), txtCarga);
    // The catch-all cargo codes are refused for export, while the other kinds may use them.
    if (tipo == 0) {
        const QString carga = txtCarga->text().trimmed();
        if (carga == QLatin1String("OU") || carga == QLatin1String("OUT"))
            return recusa(QStringLiteral("Tipo de Carga Inválida !"), txtCarga);
    }
    if (cboTpCntr->currentIndex() < 0)
        return recusa(QStringLiteral("Por favor selecione o Tipo do Container !"), txtTpCntr);
    if (!transportadora_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Transportadora !"), txtCodTransp);
    if (txtMotorista->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite o Nome do Motorista !"), txtMotorista);
    if (txtPlaca->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite a Placa do Cavalo !"), txtPlaca);
    if (txtRg->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite o CPF do Motorista !"), txtRg);
    QString cpf = semApostrofos(txtRg->text().trimmed().toUpper());
    cpf.remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    txtRg->setText(cpf);
    if (!pregate::aceitaCpf(txtRg, QStringLiteral("Numero do CPF invalido !")))
        return false;
    // These kinds write into the booking as well, which therefore needs a client. Sales, kind 3,
    // and contracts can be saved without one.
    const bool atualizaBooking = !reserva() && (tipo == 0 || tipo == 1 || tipo == 2 || tipo == 4);
    const QString cliente = txtCodCliente->text().trimmed();
    if ((tipo == 0 && (!cliente_->temEscolha() || cliente == QLatin1String("OU") || cliente == QLatin1String("OUT")))
        || (atualizaBooking && !cliente_->temEscolha()))
        return recusa(QStringLiteral("Por favor informe o exportador !"), txtCodCliente);
    // Export needs an MGW, and 0 counts as missing. For the other kinds the box may be empty.
    if (tipo == 0) {
        std::optional<double> mgw;
        if (!leMgw(mgw))
            return false;
        if (!mgw || *mgw == 0)
            return recusa(QStringLiteral("Por favor digite o MGW !"), txtPayLoad);
    }
    if (!deposito_->temEscolha())
        return recusa(QStringLiteral("Por favor digite o Deposito !"), txtDepot);
    // Transfer, empty shipment, off-hire and contract need a terminal; transfer needs the port as
    // well.
    if (tipo == 1 || tipo == 2 || tipo == 4 || tipo == 5) {
        if (!terminal_->temEscolha())
            return recusa(QStringLiteral("Por favor informe o Terminal !"), txtTerminal);
        if (tipo == 1 && !porto_->temEscolha())
            return recusa(QStringLiteral("Por favor informe o Local !"), txtPortoDesc);
    }
    db::Connection& c = banco();
    // Asked last and from the database, because others may have used up the balance since the type
    // was chosen. An empty answer means there is room.
    const QString saldo = dados::recusaDoSaldo(c, codigo, reserva(), autoridadeId(), cboTpCntr->currentData().toLongLong());
    if (!saldo.isEmpty()) {
        // A balance of zero cannot be mended by another entry on this line, so Gravar is locked;
        // the other refusals send the clerk back to the type.
        if (saldo == dados::kBookingZeradoTipo || saldo == dados::kContratoZeradoTipo) {
            aviso(saldo);
            cmdGravar->setEnabled(false);
            return false;
        }
        return recusa(saldo, txtTpCntr);
    }
    // Two clerks can pass this test at the same moment. The unique index named in gravar() then
    // stops the second, whose error is turned into this same message.
    if (PreCadastroId == 0 && AgendamentoId > 0 && dados::agendamentoUsado(c, AgendamentoId))
        return recusa(dados::kAgendamentoJaCadastrado);
    // A stored row takes the date and hour shown (a new one is dated by the server).
    if (PreCadastroId > 0 && !pregate::momentoParaGravar(rozDTPEntrada, rozHora))
        return false;
    return true;
}

void frmZIRPreCadastro::gravar()
{
    // Both live outside the chain because its lambdas fill them by reference and the code after it
    // reads them.
    dados::PreCadastroDaTela p;
    dados::PreCadastroGravado gravado;
    const bool ok =
        Gravacao(this)
            .verifica([&] {
                if (!confereGravacao())
                    return false;
                // The screen is copied here, after the checks, so that the write works from p
                // alone and reads no widget.
                p.precadId = PreCadastroId;
                p.tipo = codigoTipo();
                p.reserva = reserva();
                p.autoridadeId = autoridadeId();
                tomaValoresComuns(p);
                p.placaDigitada = txtPlaca->text();
                p.typeId = cboTpCntr->currentData().toLongLong();
                p.cargId = cboCarga->currentData().toLongLong();
                p.carreta = pregate::placaParaGravar(txtPlacaCarreta);
                p.cpf = pregate::maiusculas(txtRg);
                const QString solicitacao = pregate::maiusculas(txtDoc);
                txtDoc->setText(solicitacao);
                p.solicitacao = solicitacao;
                // A blank note leaves p.obs unset, which differs from writing an empty text.
                if (!txtObsAgendamento->toPlainText().trimmed().isEmpty())
                    p.obs = TiraAcentos(txtObsAgendamento->toPlainText());
                p.agId = AgendamentoId;
                p.agNumero = txtReq->text();
                p.scheExpId = ScheduleExpId;
                p.probe = OptSim->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
                // Three outcomes: "S", "N", or empty when neither option is chosen, which can
                // happen for models that need no answer. The probe above has two, and no choice
                // counts as "N".
                p.genset = optGemSim->isChecked() ? QStringLiteral("S") : optGemNao->isChecked() ? QStringLiteral("N") : QString();
                // For kinds other than export this is the first reading of the MGW, so a text that
                // cannot be read as a number is refused here.
                if (!leMgw(p.payload))
                    return false;
                p.codigoArmador = CodigoArmador;
                p.exportador = txtNomeExportador->text().trimmed();
                p.clienteCode = txtCodCliente->text();
                return true;
            })
            .confereLinha(retrato_, cmdGravar)
            .grava([&](db::Connection& c) { gravado = dados::gravaPreCadastroLiberacao(c, p); })
            .traduz(db::TipoErro::Unicidade, dados::kAgendamentoJaCadastrado, txtReq, QStringLiteral("UX_PRECADASTRO_AG_ID"))
            .executa();
    // Nothing below may run without a written row; after a refusal the screen and its ids stay as
    // they were.
    if (!ok)
        return;

    // From now on the row counts as stored, so a second Gravar on the same screen alters it
    // instead of adding another.
    PreCadastroId = gravado.id;
    lblID->setText(QString::number(gravado.id));
    // The entry boxes show the moment the new row was dated with, so a second Gravar (after a ticket
    // that failed) stores that moment again and not what the boxes held before.
    if (gravado.inclusao)
        mostraMomentoGuardado(gravado.data);
    else
        momentoGuardado_ = p.data;
    // A row just added has no snapshot yet. It gets one here, so that a second Gravar has
    // something for confereLinha() to compare.
    if (!retrato_.tirado() || retrato_.id() != gravado.id) {
        retrato_ = dados::RetratoLinha(QStringLiteral("PRECADASTRO"), QStringLiteral("PRECAD_ID"), colunasGravadasPreCadastro());
        retrato_.tira(banco(), gravado.id);
    }
    CodigoArmador.clear();
    if (gravado.inclusao)
        cmdImprimir->setEnabled(true);
    txtNumBkg->setEnabled(true);
    // Read before the list is refreshed, while the window is sure to exist, because the refresh
    // may outlive it.
    const QString modelo = modeloTipo();
    try {
        // The list's refresh lets the interface run between rows: the list (or this window) may be
        // closed and gone when it ends, and is then left alone.
        const QPointer<frmZIRPreCadastro> eu(this);
        if (const QPointer<frmPreCadastro> lista = qobject_cast<frmPreCadastro*>(lista_.lista())) {
            lista->atualiza();
            // Tested again: the pointer becomes null if the list was closed during its own
            // refresh.
            if (lista)
                lista->mostraTotaisDaGravacao();
        }
        // Past this point members are used again, which is possible while the window exists. The
        // row is saved in either case.
        if (!eu)
            return;
        // A paper that fails ends the save here: its message is shown, the row stays saved and the
        // screen open on it.
        if (chkImpress->isChecked() && !imprime(gravado.id, gravado.inclusao, modelo))
            return;
    } catch (const std::exception& e) {
        mostraFalha(e);
        return;
    }
    // The screen lets go of the row and the appointment before it closes. On the early returns
    // above they are kept, since the clerk goes on working with them.
    QtdAgendamento = 0;
    AgendamentoId = 0;
    PreCadastroId = 0;
    fechaFormulario(this);
}

// The loading-request papers of a saved pre-registration, by the print mode (after the save's commit).
bool frmZIRPreCadastro::imprime(qint64 id, bool inclusao, const QString& modelo)
{
    using Momento = ImpressaoPreCadastro::Momento;
    // False keeps the screen open, as gravar() returns on it. The moment passed tells a first
    // printing from one after an alteration; the button has a value of its own.
    return ImprimePreCadastro({.precadId = id,
                        .modo = sessao().ModoImpressao,
                        .tipo = modelo,
                        .impresso = optImpre->isChecked(),
                        .momento = inclusao ? Momento::Inclusao : Momento::Alteracao,
                        .pai = this});
}

void frmZIRPreCadastro::imprimir()
{
    // The id comes from the hidden label, which holds it after a load or a save. An empty label
    // gives 0, read the same way as an empty tag.
    const qint64 id = (QStringLiteral("0") + lblID->text().trimmed()).toLongLong();
    if (ImprimePreCadastro({.precadId = id,
                            .modo = sessao().ModoImpressao,
                            .tipo = modeloTipo(),
                            .impresso = optImpre->isChecked(),
                            .momento = ImpressaoPreCadastro::Momento::Botao,
                            .pai = this}))
        fechaFormulario(this);
}

}  // namespace qv
