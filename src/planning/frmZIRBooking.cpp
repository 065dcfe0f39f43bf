/*
 * Keeps a booking: a header of boxes, a grid of type lines and two lists of units, all turning on
 * the number box. Leaving that box runs procura, which either prepares a new booking or has
 * preenche show the stored one, fills the lists and locks the number. dblBkg_Id stays 0 until a
 * stored booking is shown, and several actions do nothing while it is 0. Lines put in by
 * adicionaLinha wait in the grid until gravar writes header and lines together. After a save, a
 * deletion of the booking or Limpar, Mostra_Booking and Limpa bring back the empty form.
 */
#include "planning/frmZIRBooking.h"
#include "planning/GradesBooking.h"

#include "common/Preenchimento.h"
#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Falha.h"
#include "common/dados/Configuracao.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Vinculador.h"
#include "containers/regras/Conversao.h"
#include "containers/regras/Instrucoes.h"
#include "planning/PainelBooking.h"
#include "planning/SubFormularioLeasing.h"
#include "planning/dados/Bookings.h"
#include "platform/db/Connection.h"
#include "planning/dados/InstrucoesBooking.h"
#include "planning/frmBkgTpCntr.h"
#include "planning/frmZIRBkgResCntr.h"
#include "planning/frmMostraInstruBooking.h"
#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"
#include "registers/frmMostraRestricaoPortos.h"
#include "platform/report/Definicao.h"
#include "shell/Relatorio.h"
#include "shell/Sessao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qv::plan {

namespace {

const QString kTitulo = QStringLiteral("Importante");
// What the masked date and hour boxes read with nothing typed. They are compared character for
// character, so they must keep the shape of the masks given in montaCabecalho.
const QString kDataVazia = QStringLiteral("__/__/____");
const QString kHoraVazia = QStringLiteral("__:__");

// The notice in force until defineAvisoRestricao puts another function in its place.
void avisoPadrao(qint64 armId, qint64 portId)
{
    reg::MostraRestricaoPortos(armId, portId);
}

// Holds the one notice function that all booking forms share. Being a static inside the function
// it is made on first use, and the reference returned lets defineAvisoRestricao replace it.
std::function<void(qint64, qint64)>& avisoRestricao()
{
    static std::function<void(qint64, qint64)> f = avisoPadrao;
    return f;
}

QLabel* rotuloValor(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(90);
    return l;
}

// The list stands beside its code box and has no label of its own, so the accessible name says
// what it lists.
ComboNome* comboNome(QWidget* pai, const QString& nome, const QString& acessivel)
{
    auto* c = new ComboNome(pai);
    c->setObjectName(nome);
    c->setAccessibleName(acessivel);
    c->setMinimumWidth(200);
    return c;
}

// A grid cell read as the records read it ("0" followed by the text): empty reads 0.
// A count of a grid line as a whole number; an empty cell reads 0.
int celulaInteira(const QTableWidget* t, int linha, int coluna)
{
    // A missing cell and a text that leNumero cannot read both count as 0. Fractions are rounded
    // and not cut: 2.5 gives 3.
    const QTableWidgetItem* i = t->item(linha, coluna);
    const std::optional<double> v = leNumero(i ? i->text() : QString());
    return v ? int(std::llround(*v)) : 0;
}

// A cell that was never set has no item and reads as empty text, so callers cannot tell it from a
// cell holding nothing.
QString textoCelula(const QTableWidget* t, int linha, int coluna)
{
    const QTableWidgetItem* i = t->item(linha, coluna);
    return i ? i->text() : QString();
}

// True for the two codes that do not name a real client or cargo. Blanks around the code are
// ignored but case is not. preenche uses it to look for a better client, and gravar to refuse the
// choice.
bool ehOut(const QString& codigo)
{
    const QString c = aparaEspacos(codigo);
    return c == QLatin1String("OUT") || c == QLatin1String("OU");
}

}  // namespace

void frmZIRBooking::defineAvisoRestricao(std::function<void(qint64, qint64)> f)
{
    // An empty function brings the default back. The stored function is therefore never empty,
    // which matters because calling an empty std::function throws.
    avisoRestricao() = f ? std::move(f) : std::function<void(qint64, qint64)>(avisoPadrao);
}

void frmZIRBooking::avisaRestricao(qint64 armId, qint64 portId)
{
    avisoRestricao()(armId, portId);
}

// Builds header, tabs and buttons, then the tab order, then the connections, and ends by clearing
// the form. The order counts: setTabOrder and connect need the widgets to exist, and Limpa touches
// boxes, lists and models alike.
frmZIRBooking::frmZIRBooking(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmZIRBooking"));
    setWindowTitle(QStringLiteral("Booking Cadastro"));
    preenchimento_ = new Preenchimento(this);
    setProperty("qvSemMaximizar", true);
    setProperty("qvTopo", reg::pixels(200));
    setProperty("qvEsquerdaPelaTela", true);   // centred on the screen's width, not the client area's


    auto* fraBooking = new QGroupBox(QStringLiteral("Booking"), this);
    fraBooking->setObjectName(QStringLiteral("fraBooking"));
    montaCabecalho(fraBooking);

    // The tabs: type lines, units gone out, units reserved.
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto* pagTipos = new QWidget(SSTab1);
    auto* lt = new QHBoxLayout(pagTipos);
    msfStatus = new QTableWidget(pagTipos);
    msfStatus->setObjectName(QStringLiteral("msfStatus"));
    msfStatus->setAccessibleName(QStringLiteral("Tipo dos Containers"));
    msfStatus->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfStatus->setSelectionMode(QAbstractItemView::SingleSelection);
    msfStatus->verticalHeader()->hide();
    msfStatus->setMinimumSize(560, 160);
    lt->addWidget(msfStatus, 1);
    fraTipos = new QGroupBox(pagTipos);
    fraTipos->setObjectName(QStringLiteral("fraTipos"));
    auto* lft = new QVBoxLayout(fraTipos);
    cmdIncluir = novoBotao(fraTipos, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"));
    cmdAlterar = novoBotao(fraTipos, QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"));
    cmdExcluir = novoBotao(fraTipos, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    lft->addWidget(cmdIncluir);
    lft->addWidget(cmdAlterar);
    lft->addWidget(cmdExcluir);
    lft->addStretch();
    lt->addWidget(fraTipos);
    SSTab1->addTab(pagTipos, QStringLiteral("&Tipo dos Containers"));

    liberados_ = new QStandardItemModel(this);
    dtgBkgCntr = novaGrade(SSTab1, QStringLiteral("dtgBkgCntr"), liberados_);
    SSTab1->addTab(dtgBkgCntr, QStringLiteral("Containers Liberados"));

    auto* pagRes = new QWidget(SSTab1);
    auto* lr = new QHBoxLayout(pagRes);
    reservados_ = new QStandardItemModel(this);
    dtgCntrRes = novaGrade(pagRes, QStringLiteral("dtgCntrRes"), reservados_);
    lr->addWidget(dtgCntrRes, 1);
    auto* fraRes = new QGroupBox(pagRes);
    fraRes->setObjectName(QStringLiteral("fraRes"));
    auto* lfr = new QVBoxLayout(fraRes);
    cmdResInc = novoBotao(fraRes, QStringLiteral("cmdResInc"), QStringLiteral("&Incluir"));
    cmdResAlt = novoBotao(fraRes, QStringLiteral("cmdResAlt"), QStringLiteral("&Alterar"));
    cmdResExc = novoBotao(fraRes, QStringLiteral("cmdResExc"), QStringLiteral("&Excluir"));
    cmdPrint = novoBotao(fraRes, QStringLiteral("cmdPrint"), QStringLiteral("&Imprimir"));
    for (QPushButton* b : {cmdResInc, cmdResAlt, cmdResExc, cmdPrint})
        lfr->addWidget(b);
    lfr->addStretch();
    lr->addWidget(fraRes);
    SSTab1->addTab(pagRes, QStringLiteral("Containers Reservados"));

    auto* botoes = new QGroupBox(this);
    botoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(botoes);
    cmdExc = novoBotao(botoes, QStringLiteral("cmdExc"), QStringLiteral("&Excluir"));
    cmdImprimir = novoBotao(botoes, QStringLiteral("cmdImprimir"), QStringLiteral("&Visualizar"));
    cmdLimpar = novoBotao(botoes, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdGravar = novoBotao(botoes, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdSair = novoBotao(botoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    lb->addWidget(cmdExc);
    lb->addWidget(cmdImprimir);
    lb->addStretch();
    lb->addWidget(cmdLimpar);
    lb->addWidget(cmdGravar);
    lb->addWidget(cmdSair);

    auto* l = new QVBoxLayout(this);
    l->addWidget(fraBooking);
    l->addWidget(SSTab1, 1);
    l->addWidget(botoes);

    // Neighbours in the array are linked pair by pair, so its order is the path of the Tab key:
    // the header first, then the tabs with their buttons and last the form's own buttons.
    QWidget* ordem[] = {txtNBooking,   cboStatus,     cboTipo,    chkBloqueio,  dtpInc,         txtCodArm,     cboArm,
                        txtNomeExportador, txtCodCliente, cboCliente, txtNomeNavio, txtCodNav,    cboNavio,      txtViagem,
                        txtPortoDesc,  cboPortoDesc,  txtObs,     chkProprio,   txtPortoFinal,  cboPortoFinal, txtTerminal,
                        cboTerminal,   txtTipoCarga,  txtCarga,   cboCarga,     txtGwt,         txtTemp,       txtUmid,
                        txtVent,       cboTestado,    chkPrnPrecadastro, txtArqEdi, rozDTPValidade, rozDTPInspecao, rozHora,
                        txtCheck,      SSTab1,        msfStatus,  cmdIncluir,   cmdAlterar,     cmdExcluir,    dtgBkgCntr,
                        dtgCntrRes,    cmdResInc,     cmdResAlt,  cmdResExc,    cmdPrint,       cmdExc,        cmdImprimir,
                        cmdLimpar,     cmdGravar,     cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // The number box: the look-up whenever it is left; entering it from another control of the form
    // drops the lines not yet saved, and the number is looked up again when it is left. The focus
    // the type window, a message or another window gives back when it closes is no such entry.
    aoEntrarPeloFormulario(txtNBooking, [this] {
        Mostra_Booking();
        numeroProcurado_.clear();
    });
    // The look-up runs whichever control takes the focus. procura itself returns at once for a
    // number that is empty, locked or already looked up.
    aoPerderFoco(txtNBooking, [this](QWidget*) { procura(); });
    // Connected after the list was filled, so the entry Qt selects by itself while items are added
    // does not come through here. Later changes do, whether the clerk or preenche makes them.
    connect(cboTipo, &QComboBox::currentIndexChanged, this, [this] { aplicaModo(); });
    aoPerderFoco(rozDTPValidade, [this](QWidget*) { verificaData(rozDTPValidade); });
    aoPerderFoco(rozDTPInspecao, [this](QWidget*) { verificaData(rozDTPInspecao); });
    aoPerderFoco(rozHora, [this](QWidget*) { verificaHora(); });
    // The colour follows mouse clicks only. The actions on lines read the grid's current row,
    // which the keyboard moves too.
    connect(msfStatus, &QTableWidget::cellClicked, this, &frmZIRBooking::marcaLinha);

    connect(cmdIncluir, &QPushButton::clicked, this, &frmZIRBooking::incluirTipo);
    connect(cmdAlterar, &QPushButton::clicked, this, &frmZIRBooking::alterarTipo);
    connect(cmdExcluir, &QPushButton::clicked, this, &frmZIRBooking::excluirTipo);
    connect(cmdResInc, &QPushButton::clicked, this, &frmZIRBooking::incluirReserva);
    connect(cmdResAlt, &QPushButton::clicked, this, &frmZIRBooking::alterarReserva);
    connect(cmdResExc, &QPushButton::clicked, this, &frmZIRBooking::excluirReserva);
    connect(cmdPrint, &QPushButton::clicked, this, &frmZIRBooking::imprimir);
    connect(cmdExc, &QPushButton::clicked, this, &frmZIRBooking::excluirBooking);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmZIRBooking::visualizar);
    connect(cmdGravar, &QPushButton::clicked, this, &frmZIRBooking::gravar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmZIRBooking::limpar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    // Load: nothing is read until a code box or a list asks for it.
    dblBkg_Id = 0;
    // Qt selects the first entry when a list is filled, so the choice is taken away here: the
    // clerk has to pick a type, and gravar refuses without one. The change of index also runs
    // aplicaModo.
    cboTipo->setCurrentIndex(-1);
    cmdImprimir->setEnabled(false);
    SSTab1->setCurrentIndex(0);
    // Mostra_Booking sets up the type grid, which Limpa does not touch, so both are needed for an
    // empty form.
    Mostra_Booking();
    Limpa();
}

frmZIRBooking::~frmZIRBooking()
{
    // A sub-form left open goes with the form it edits.
    if (QWidget* s = sub_) {
        // sub_ is emptied before the sub-form is closed, so whatever the closing sets off finds
        // none registered.
        sub_ = nullptr;
        fechaFormulario(s);
    }
}

void frmZIRBooking::montaCabecalho(QGroupBox* quadro)
{
    auto* g = new QGridLayout(quadro);
    // Each code/name pair: the code box beside its label, the name list after it.
    const auto par = [&](int linha, int coluna, const QString& rotulo, QLineEdit* caixa, ComboNome* combo) {
        // The list starts two columns after the label and spans two. A pair at column 0 therefore
        // has its list in columns 2 and 3, and the next field of that row can start at 4.
        caixa->setMaximumWidth(90);
        poeCampo(g, linha, coluna, rotulo, caixa);
        g->addWidget(combo, linha, coluna + 2, 1, 2);
    };

    txtNBooking = novaCaixa(quadro, QStringLiteral("txtNBooking"), 20);
    poeCampo(g, 0, 0, QStringLiteral("Nº Booking"), txtNBooking);
    cboStatus = new QComboBox(quadro);
    cboStatus->setObjectName(QStringLiteral("cboStatus"));
    // The position in this list is what codigoSituacao turns into the stored code and what
    // indiceSituacao gives back, so the entries must keep the order those two expect.
    cboStatus->addItems(dados::textosSituacaoBooking());
    poeCampo(g, 0, 2, QStringLiteral("Status"), cboStatus);
    cboTipo = new QComboBox(quadro);
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    // aplicaModo and gravar compare the position in this list with the booking types of dados,
    // such as BookingExportacao, so the order of the entries carries meaning.
    cboTipo->addItems(dados::textosTipoBooking());
    poeCampo(g, 0, 4, QStringLiteral("Tp.Cad."), cboTipo);
    chkBloqueio = new QCheckBox(QStringLiteral("Bkg não Liberado/Bloqueado"), quadro);
    chkBloqueio->setObjectName(QStringLiteral("chkBloqueio"));
    g->addWidget(chkBloqueio, 0, 6, 1, 2);
    dtpInc = new QDateEdit(quadro);
    dtpInc->setObjectName(QStringLiteral("dtpInc"));
    dtpInc->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpInc->setCalendarPopup(true);
    poeCampo(g, 0, 8, QStringLiteral("Inclusão"), dtpInc);

    txtCodArm = novaCaixa(quadro, QStringLiteral("txtCodArm"), 10);
    cboArm = comboNome(quadro, QStringLiteral("cboArm"), QStringLiteral("Nome do Armador"));
    par(1, 0, QStringLiteral("Armador"), txtCodArm, cboArm);
    txtNomeExportador = novaCaixa(quadro, QStringLiteral("txtNomeExportador"), 100);
    poeCampo(g, 1, 4, QStringLiteral("Export/Booking"), txtNomeExportador, 3);
    lblDeadLine = rotuloValor(quadro, QStringLiteral("lblDeadLine"));
    poeCampo(g, 1, 8, QStringLiteral("Data Dead Line"), lblDeadLine);

    txtCodCliente = novaCaixa(quadro, QStringLiteral("txtCodCliente"), 11);
    cboCliente = comboNome(quadro, QStringLiteral("cboCliente"), QStringLiteral("Nome do Exportador"));
    par(2, 0, QStringLiteral("Exportador"), txtCodCliente, cboCliente);
    txtNomeNavio = novaCaixa(quadro, QStringLiteral("txtNomeNavio"), 100);
    poeCampo(g, 2, 4, QStringLiteral("Navio/Booking"), txtNomeNavio, 3);
    lblDtPickup = rotuloValor(quadro, QStringLiteral("lblDtPickup"));
    poeCampo(g, 2, 8, QStringLiteral("Pickup Date"), lblDtPickup);

    txtCodNav = novaCaixa(quadro, QStringLiteral("txtCodNav"), 10);
    cboNavio = comboNome(quadro, QStringLiteral("cboNavio"), QStringLiteral("Nome do Navio"));
    par(3, 0, QStringLiteral("Navio"), txtCodNav, cboNavio);
    txtViagem = novaCaixa(quadro, QStringLiteral("txtViagem"), 10);
    poeCampo(g, 3, 4, QStringLiteral("Viagem"), txtViagem);
    txtPortoDesc = novaCaixa(quadro, QStringLiteral("txtPortoDesc"), 10);
    cboPortoDesc = comboNome(quadro, QStringLiteral("cboPortoDesc"), QStringLiteral("Nome do Porto Descarga"));
    par(3, 6, QStringLiteral("Porto Descarga"), txtPortoDesc, cboPortoDesc);

    txtObs = new QPlainTextEdit(quadro);
    txtObs->setObjectName(QStringLiteral("txtObs"));
    // A QPlainTextEdit takes Tab as text unless told otherwise, which would break the tab order
    // here. It has no length limit of its own either, hence limitaTexto below.
    txtObs->setTabChangesFocus(true);
    enterQuebraEAvanca(txtObs);
    txtObs->setMaximumHeight(60);
    limitaTexto(txtObs, 200);
    poeCampo(g, 4, 0, QStringLiteral("Observação"), txtObs, 3);
    chkProprio = new QCheckBox(QStringLiteral("Booking próprio"), quadro);
    chkProprio->setObjectName(QStringLiteral("chkProprio"));
    g->addWidget(chkProprio, 4, 4, 1, 2);
    txtPortoFinal = novaCaixa(quadro, QStringLiteral("txtPortoFinal"), 10);
    cboPortoFinal = comboNome(quadro, QStringLiteral("cboPortoFinal"), QStringLiteral("Nome do Porto Dest.Final"));
    par(4, 6, QStringLiteral("Porto Dest.Final"), txtPortoFinal, cboPortoFinal);

    txtTerminal = novaCaixa(quadro, QStringLiteral("txtTerminal"), 10);
    cboTerminal = comboNome(quadro, QStringLiteral("cboTerminal"), QStringLiteral("Nome do Terminal"));
    par(5, 0, QStringLiteral("Terminal"), txtTerminal, cboTerminal);
    txtTipoCarga = novaCaixa(quadro, QStringLiteral("txtTipoCarga"), 100);
    poeCampo(g, 5, 4, QStringLiteral("Carga - Texto"), txtTipoCarga);
    txtCarga = novaCaixa(quadro, QStringLiteral("txtCarga"), 10);
    cboCarga = comboNome(quadro, QStringLiteral("cboCarga"), QStringLiteral("Nome da Carga"));
    par(5, 6, QStringLiteral("Carga"), txtCarga, cboCarga);

    txtGwt = novaCaixa(quadro, QStringLiteral("txtGwt"), 8);
    // Eight characters typed at most; a stored capacity longer than that shows whole.
    limiteAoDigitar(txtGwt, 8);
    poeCampo(g, 6, 0, QStringLiteral("Capacidade"), txtGwt);
    txtTemp = novaCaixa(quadro, QStringLiteral("txtTemp"), 20);
    poeCampo(g, 6, 2, QStringLiteral("Temperatura"), txtTemp);
    txtUmid = novaCaixa(quadro, QStringLiteral("txtUmid"), 20);
    poeCampo(g, 6, 4, QStringLiteral("Umidade"), txtUmid);
    txtVent = novaCaixa(quadro, QStringLiteral("txtVent"), 20);
    poeCampo(g, 6, 6, QStringLiteral("Ventilação"), txtVent);
    cboTestado = new QComboBox(quadro);
    cboTestado->setObjectName(QStringLiteral("cboTestado"));
    // As with the status, the position chosen here is turned into a stored code at the save, and
    // no position means that gravar refuses.
    cboTestado->addItems(dados::textosClassificacaoBooking());
    poeCampo(g, 6, 8, QStringLiteral("Classificação"), cboTestado);

    chkPrnPrecadastro = new QCheckBox(QStringLiteral("Não Imprime Pré-Cadastro"), quadro);
    chkPrnPrecadastro->setObjectName(QStringLiteral("chkPrnPrecadastro"));
    g->addWidget(chkPrnPrecadastro, 7, 0, 1, 2);
    txtArqEdi = novaCaixa(quadro, QStringLiteral("txtArqEdi"), 255);
    poeCampo(g, 7, 2, QStringLiteral("Arquivo EDI"), txtArqEdi);
    rozDTPValidade = novaCaixa(quadro, QStringLiteral("rozDTPValidade"));
    defineMascara(rozDTPValidade, QStringLiteral("##/##/####"));
    poeCampo(g, 7, 4, QStringLiteral("Dt.Validação"), rozDTPValidade);
    rozDTPInspecao = novaCaixa(quadro, QStringLiteral("rozDTPInspecao"));
    defineMascara(rozDTPInspecao, QStringLiteral("##/##/####"));
    poeCampo(g, 7, 6, QStringLiteral("Dt.Inspeção"), rozDTPInspecao);
    rozHora = novaCaixa(quadro, QStringLiteral("rozHora"));
    defineMascara(rozHora, QStringLiteral("##:##"));
    poeCampo(g, 7, 8, QStringLiteral("Hora"), rozHora);
    txtCheck = novaCaixa(quadro, QStringLiteral("txtCheck"), 20);
    poeCampo(g, 8, 0, QStringLiteral("Checagem/Data"), txtCheck);
    for (QLineEdit* c : {rozDTPValidade, rozDTPInspecao, rozHora})
        selecionaAoFocar(c);

    // The booking's id, out of sight: the sub-forms read the booking from it.
    lblId = new QLabel(quadro);
    lblId->setObjectName(QStringLiteral("lblId"));
    // The label stays hidden and preenche writes the id into it; Limpa empties it together with
    // dblBkg_Id.
    lblId->setVisible(false);
    g->addWidget(lblId, 8, 9);

    filtroNumerico(txtGwt, kTituloPadrao);
    filtroAlfanumerico(txtViagem, kTitulo);

    // Each pair ties a code box to a name list over one table. The conditions that keep inactive
    // rows out are not alike: a line is active when its column holds 'T', a client or ship when
    // the column is null.
    armador_ = new ParCodigoNome(txtCodArm, cboArm,
                                 {.tabela = QStringLiteral("ARMADOR"), .campoCodigo = QStringLiteral("ARM_CODE"),
                                  .campoNome = QStringLiteral("ARM_NOME"), .campoId = QStringLiteral("ARM_ID"),
                                  .condicao = QStringLiteral("ARM_ATIVO='T'"), .soComTexto = true});
    cliente_ = new ParCodigoNome(txtCodCliente, cboCliente,
                                 {.tabela = QStringLiteral("CLIENTES"), .campoCodigo = QStringLiteral("CLIENTE_CODE"),
                                  .campoNome = QStringLiteral("CLIENTE_NOME"), .campoId = QStringLiteral("CLIENTE_ID"),
                                  .condicao = QStringLiteral("CLIENTE_ATIVO is null"), .soComTexto = true});
    navio_ = new ParCodigoNome(txtCodNav, cboNavio,
                               {.tabela = QStringLiteral("NAVIOS"), .campoCodigo = QStringLiteral("NAV_CODE"),
                                .campoNome = QStringLiteral("NAV_NOME"), .campoId = QStringLiteral("NAV_ID"),
                                .condicao = QStringLiteral("NAV_ATIVO IS NULL"), .soComTexto = true});
    // One definition serves both port pairs, and unlike the pairs above it has no condition on
    // activity.
    const DefinicaoPar portos{.tabela = QStringLiteral("PORTOS"), .campoCodigo = QStringLiteral("PORT_CODE"),
                              .campoNome = QStringLiteral("PORT_NOME"), .campoId = QStringLiteral("PORT_ID"), .soComTexto = true};
    portoDesc_ = new ParCodigoNome(txtPortoDesc, cboPortoDesc, portos);
    portoFinal_ = new ParCodigoNome(txtPortoFinal, cboPortoFinal, portos);
    terminal_ = new ParCodigoNome(txtTerminal, cboTerminal,
                                  {.tabela = QStringLiteral("TERMINAIS"), .campoCodigo = QStringLiteral("TERM_CODE"),
                                   .campoNome = QStringLiteral("TERM_NOME"), .campoId = QStringLiteral("TERM_ID"), .soComTexto = true});
    // A list's text is searched as typed: only an empty one loads nothing, a text of blanks is a text.
    for (ParCodigoNome* p : {armador_, cliente_, navio_, portoDesc_, portoFinal_, terminal_})
        p->brancosContamComoTexto();

    // The cargo classes are the chosen line's: without a line neither the code nor the list is looked up.
    aoPerderFoco(txtCarga, [this](QWidget*) { buscaCarga(); });
    connect(cboCarga, &ComboNome::abrindoLista, this, &frmZIRBooking::listaCargas);
    // The index is -1 when the list is emptied or holds no choice. The code box then keeps what
    // was typed instead of being overwritten.
    connect(cboCarga, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            MostraCodigoCombo(cboCarga, txtCarga);
    });
}

// ---------------------------------------------------------------------------------------------------
// The type grid

void frmZIRBooking::Mostra_Booking()
{
    // Rebuilding the grid throws away the lines it held, those not yet saved included. It keeps a
    // blank last row, which linhasDeTipo leaves out.
    preparaGradeDeTipos(msfStatus, titulosLinhasDoBooking(), largurasLinhasDoBooking());
    // No current cell means that linhaIdAtual answers empty until the clerk picks a line.
    msfStatus->setCurrentCell(-1, -1);
}

// Refills the grid from the database, so only stored lines come back. The number reserved of each
// type is not part of the line: the function passed along asks the database for it. procura calls
// this for a new booking too, with dblBkg_Id at 0.
void frmZIRBooking::Lista_Booking()
{
    // The stored lines are listed once, however often the grid is refilled.
    Mostra_Booking();
    Ampulheta a;
    try {
        listaLinhasDoBooking(
            msfStatus, dblBkg_Id, [this](qint64 tipoId) { return dados::reservadosDoTipo(banco(), dblBkg_Id, tipoId); }, ColReservados);
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

// The blank last row is not a line: four rows in the grid are three lines. A grid without rows
// gives 0 and not -1, so loops up to this count simply do not run.
int frmZIRBooking::linhasDeTipo() const
{
    return std::max(0, msfStatus->rowCount() - 1);
}

// There are three kinds of answer: empty when no row or the blank one is current, "0" for a line
// added here and not yet stored, and otherwise the stored id. alterarTipo treats each of them
// differently.
QString frmZIRBooking::linhaIdAtual() const
{
    const int l = msfStatus->currentRow();
    if (l < 0 || l >= linhasDeTipo())
        return {};
    return textoCelula(msfStatus, l, ColLinhaId);
}

void frmZIRBooking::adicionaLinha(qint64 tipoId, const QString& codigo, const QString& nome, int qtd, int saidos, int saldo)
{
    // The new line goes in front of the blank row. With three rows, linha is 2, the line lands
    // there and the blank row moves to 3, so it stays last.
    const int linha = msfStatus->rowCount() - 1;
    msfStatus->insertRow(linha);
    // The texts go by position and must follow the Col constants. The fixed "0" is the line id and
    // marks a line that is not stored yet; gravar passes it on as id 0. The reserved count stays
    // empty until the next refill.
    const QStringList cells{QString::number(tipoId), QStringLiteral("0"), codigo, nome,
                            QString::number(qtd),   QString::number(saidos), QString::number(saldo), QString()};
    for (int c = 0; c < cells.size(); ++c) {
        auto* item = new QTableWidgetItem(cells.at(c));
        item->setTextAlignment(Qt::AlignCenter);
        msfStatus->setItem(linha, c, item);
    }
}

// Colours the clicked line and makes it current. Clicks outside the columns from code to units
// gone out change nothing.
void frmZIRBooking::marcaLinha(int linha, int coluna)
{
    if (coluna < ColCodigo || coluna > ColSaido)
        return;
    // intLinhaSel holds the row plus one, so that 0 can mean no line marked. A click on row 2
    // stores 3, and the next click whitens row 3 - 1 = 2.
    if (intLinhaSel > 0) {
        // The line marked before may be gone after a refill.
        if (QTableWidgetItem* i = msfStatus->item(intLinhaSel - 1, ColCodigo))
            i->setBackground(QColor(0xFF, 0xFF, 0xFF));
    }
    intLinhaSel = linha + 1;
    if (QTableWidgetItem* i = msfStatus->item(linha, ColCodigo))
        i->setBackground(QColor(0xFF, 0xFF, 0xC0));
    // The current cell moves to the code column whatever column was clicked.
    msfStatus->setCurrentCell(linha, ColCodigo);
}

// ---------------------------------------------------------------------------------------------------
// Container lists

void frmZIRBooking::mostraLiberados()
{
    // clear on a QStandardItemModel removes the column titles together with the rows, so they are
    // set again each time. A failing query is not caught here but goes up to procura, which shows
    // it.
    liberados_->clear();
    liberados_->setHorizontalHeaderLabels({QStringLiteral("Status"), QStringLiteral("Intercambio"), QStringLiteral("Container"),
                                           QStringLiteral("Tipo"), QStringLiteral("Nome"), QStringLiteral("Data Chegada"), QStringLiteral("Tara"),
                                           QStringLiteral("Data Saida"), QStringLiteral("Lacre Exportação"), QStringLiteral("Placa"),
                                           QStringLiteral("Transportadora")});
    for (const dados::ContainerLiberado& x : dados::containersLiberados(banco(), dblBkg_Id, std::nullopt))
        liberados_->appendRow({celula(x.status), celula(numeroTexto(x.eir)), celula(x.numero), celula(x.codigoTipo), celula(x.nomeTipo),
                               celula(dataHora(x.chegada)), celula(numeroTexto(x.tara)), celula(dataHora(x.saida)),
                               celula(x.lacreExportacao), celula(x.placa), celula(x.transportadora)});
}

// The first two columns are read back by position: reservaAtual takes the id from column 0 and
// containerDaReservaAtual the number from column 1. Moving them means changing those two methods
// as well.
void frmZIRBooking::mostraReservados()
{
    reservados_->clear();
    reservados_->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Container"), QStringLiteral("Tipo"), QStringLiteral("Nome"),
                                            QStringLiteral("Vistoriador"), QStringLiteral("Dt.Vistoria"), QStringLiteral("Dt.Saída")});
    for (const dados::ContainerReservado& x : dados::containersReservados(banco(), dblBkg_Id, std::nullopt))
        reservados_->appendRow({celula(QString::number(x.id)), celula(x.numero), celula(x.codigoTipo), celula(x.nomeTipo),
                                celula(x.vistoriador), celula(x.vistoria.isValid() ? x.vistoria.toString(QStringLiteral("dd/MM/yyyy")) : QString()),
                                celula(x.saida.isValid() ? x.saida.date().toString(QStringLiteral("dd/MM/yyyy")) : QString())});
    // The first row becomes current at once, so Alterar and Excluir have a reservation to work on
    // without a click.
    if (reservados_->rowCount() > 0)
        dtgCntrRes->setCurrentIndex(reservados_->index(0, 0));
}

// Takes the id from column 0 of the current row, whichever column was clicked. It answers 0 when
// no row is current, which the callers take as nothing chosen.
qint64 frmZIRBooking::reservaAtual() const
{
    const QModelIndex i = dtgCntrRes->currentIndex();
    if (!i.isValid())
        return 0;
    return reservados_->index(i.row(), 0).data().toLongLong();
}

QString frmZIRBooking::containerDaReservaAtual() const
{
    const QModelIndex i = dtgCntrRes->currentIndex();
    return i.isValid() ? reservados_->index(i.row(), 1).data().toString() : QString();
}

int frmZIRBooking::reservas() const
{
    return reservados_->rowCount();
}

// The reservation form calls this after a save and excluirReserva after a removal. The type grid
// is refilled as well, because its reserved column counts the same reservations. A failure in the
// first list is shown and the grid is still refilled.
void frmZIRBooking::atualizaReservas()
{
    try {
        mostraReservados();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    Mostra_Booking();
    Lista_Booking();
}

QString frmZIRBooking::numero() const
{
    return txtNBooking->text();
}

// The answer is an invalid QVariant while no line is chosen, so a caller has to test it before
// turning it into a number.
QVariant frmZIRBooking::armadorId() const
{
    return armador_->id();
}

QString frmZIRBooking::armadorNome() const
{
    return cboArm->currentText();
}

// ---------------------------------------------------------------------------------------------------
// The look-up

void frmZIRBooking::procura()
{
    // A disabled number box means that a stored booking is already on the screen, and an empty one
    // gives nothing to look for.
    if (!txtNBooking->isEnabled() || txtNBooking->text().isEmpty())
        return;
    // The number is brought to its stored form before any comparison: " abc123 " becomes ABC123.
    // gravar does the same, so both agree with numeroProcurado_.
    txtNBooking->setText(semApostrofos(txtNBooking->text().toUpper().trimmed()));
    const QString numero = txtNBooking->text();
    if (numero == numeroProcurado_)
        return;
    // Emptied now and set again only when the number proves to be new. A look-up that fails
    // half-way is therefore tried again the next time the box is left.
    numeroProcurado_.clear();
    Ampulheta a;
    try {
        // What belongs to the booking shown before goes first. Otherwise its snapshot could be
        // compared at the save of this one, or its values stay in boxes that this booking leaves
        // null.
        retrato_.esquece();
        preenchimento_->novaConsulta();
        // The snapshot is taken before the booking is read for display. If another workstation
        // changes the row between the two reads, the save sees the difference and does not write
        // over it.
        if (const qint64 id = dados::idDoBooking(banco(), numero); id != 0) {
            retrato_ = dados::RetratoLinha(QStringLiteral("BOOKING"), QStringLiteral("BKG_ID"), dados::colunasGravadasBooking());
            retrato_.defineMensagens(QString(), dados::kBookingExcluido(numero));
            retrato_.tira(banco(), id);
        }
        const std::optional<dados::BookingDoCadastro> b = dados::bookingDoCadastro(banco(), numero);
        if (!b) {
            // A new booking under this number: Gravar stores it.
            fraTipos->setEnabled(true);
            cboStatus->setCurrentIndex(0);
            dtpInc->setDate(QDate::currentDate());
            // Remembering the new number keeps a second leaving of the box from refilling the
            // grid, which would drop the type lines added so far. gravar also sees from it that
            // the look-up has been done.
            numeroProcurado_ = numero;
        } else {
            // For a stored booking Excluir stays available only to an AcessoId of -1. Limpa turns
            // it on again for the next booking.
            cmdExc->setEnabled(sessao().AcessoId == -1);
            txtObs->setEnabled(true);
            // The wait cursor goes back before the fields are filled, because buscaCarga, called
            // from preenche, can open a message.
            a.restaura();
            preenche(*b);
            fraTipos->setEnabled(true);
            mostraLiberados();
            // Enabled by a booking with units gone out; nothing here disables it again.
            if (liberados_->rowCount() > 0)
                cmdImprimir->setEnabled(true);
            mostraReservados();
            // The number is locked while its booking is shown, so the data on the screen cannot be
            // saved under another number. Limpa unlocks it.
            txtNBooking->setEnabled(false);
            // The port-restriction notice of export and empty-shipment bookings: the final destination
            // for the lines that name it so, the port of discharge for the others.
            if (dados::tipoComNavio(cboTipo->currentIndex()) && armador_->temEscolha()) {
                const QString arm = aparaEspacos(txtCodArm->text());
                ParCodigoNome* porto = (arm == QLatin1String("CMA") || arm == QLatin1String("MSC")) ? portoFinal_ : portoDesc_;
                // The notice needs the ids of both line and port, so without a chosen port none is
                // given.
                if (porto->temEscolha()) {
                    avisoRestricao()(armador_->id().toLongLong(), porto->id().toLongLong());
                }
            }
        }
        // Runs for a new number as well as for a stored one, so the grid is rebuilt in both cases.
        Lista_Booking();
        a.restaura();
        // The instruction comes last, after the cursor is restored, so its window opens over a
        // form already filled. A new booking has id 0 and is not asked about.
        if (dblBkg_Id > 0)
            if (const std::optional<qint64> inst = InstrucaoBooking(banco(), numero))
                MostraInstrucaoBooking(*inst);
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

// The order of the steps matters. The exporter's and ship's texts go in before the codes, as both
// fall back on those boxes. The line goes in before the cargo, because buscaCarga needs a chosen
// line.
void frmZIRBooking::preenche(const dados::BookingDoCadastro& b)
{
    using M = Preenchimento::Modo;
    Preenchimento& p = *preenchimento_;
    // A null column leaves its field as it was, but where the booking's rules say what a null shows
    // (the tick boxes, the exporter's and cargo's texts, the capacity, humidity, ventilation and
    // temperature): those are filled as a correction. The clearing between two bookings, and a new
    // look-up, empty what the booking shown before filled.
    const M deixa = M::NovaLinha;
    // opcional and codigo both turn something missing, no value or an empty text, into a null
    // QVariant, so that preenche can treat it as a null column.
    const auto opcional = [](const std::optional<QString>& t) { return t ? QVariant(*t) : QVariant(); };
    const auto codigo = [](const QString& c) { return c.isEmpty() ? QVariant() : QVariant(c); };
    // Gives the text to show for a stored moment, or nothing for a null one. The value itself is
    // handed over separately, so the parts that the text leaves out are not lost.
    const auto dia = [](const QVariant& d, const QString& formato) {
        return d.isValid() && !d.isNull() ? std::optional<QString>(db::Connection::dataHora(d).toString(formato)) : std::nullopt;
    };
    p.preenche(rozDTPValidade, b.validade, deixa, dia(b.validade, QStringLiteral("dd/MM/yyyy")));
    p.preenche(chkBloqueio, b.bloqueado, M::Correcao);
    p.preenche(txtNomeNavio, opcional(b.navioTexto), deixa);
    cboTipo->setCurrentIndex(b.tipo);
    // Called by hand because setCurrentIndex emits nothing when the type is the same as before.
    // The fields would then keep whatever state they had.
    aplicaModo();
    p.preenche(chkProprio, b.proprio, M::Correcao);
    p.preenche(txtObs, opcional(b.observacao), deixa);
    p.preenche(txtCheck, opcional(b.checagem), deixa);
    // From here on the form counts as showing a stored booking, and gravar updates instead of
    // asking for a first type line.
    dblBkg_Id = b.id;
    lblId->setText(QString::number(b.id));
    p.preenche(lblDtPickup, b.pickup, deixa, dia(b.pickup, QStringLiteral("dd/MM/yyyy")));
    // A negative position stands for a status that is not in the list, and the list then keeps the
    // entry it has.
    if (const int s = dados::indiceSituacao(b.situacao); s >= 0)
        cboStatus->setCurrentIndex(s);
    cboTestado->setCurrentIndex(dados::indiceClassificacao(b.testado));
    p.preenche(txtNomeExportador, b.exportadorTexto, M::Correcao);
    p.preenche(txtTipoCarga, b.cargaTexto, M::Correcao);
    p.preenche(txtArqEdi, opcional(b.arquivo), deixa);
    p.preenche(chkPrnPrecadastro, b.naoImprimePreCadastro, M::Correcao);
    // The capacity as stored (a null shows 0); left as shown, the save writes it back unchanged.
    p.preenche(txtGwt, b.gwt.isNull() ? QVariant(0) : b.gwt, M::Correcao, b.gwt.isNull() ? QStringLiteral("0") : numeroTexto(b.gwt));
    // The line is set early: the cargo look-up further down is limited to the classes of this line
    // and refuses to run without one.
    p.preenche(armador_, codigo(b.armCodigo), deixa);

    // The client: its own code, unless it is a placeholder; then the exporter's text as the lines'
    // systems send it, through the importer conversion; none leaves the client empty.
    const QString cliente = b.clienteCodigo;
    QVariant clienteMostrado;
    if (!cliente.isEmpty() && cliente != QLatin1String("TBN") && !ehOut(cliente)) {
        clienteMostrado = cliente;
    } else if (const QString texto = aparaEspacos(txtNomeExportador->text());
               !texto.isEmpty() && ExisteConversao(banco(), texto, QStringLiteral("IMPORTADOR_C"))) {
        // An entry that exists but gives an empty code leaves the client unset, just like a text
        // without an entry.
        if (const QString codigo = BuscaConversao(banco(), texto, QStringLiteral("IMPORTADOR_C")); !codigo.isEmpty())
            clienteMostrado = codigo;
    }
    // gravar refuses a booking without a client, so one that reaches this point unset has to be
    // chosen by the clerk before the save.
    p.preenche(cliente_, clienteMostrado, deixa);
    // The ship: its code, else the ship's text through the conversion table.
    QVariant navioMostrado;
    // The stored code wins over the text. Only without a code is the ship's text looked up, under
    // its own conversion type, and an empty result is passed over as for the client.
    if (!b.navCodigo.isEmpty()) {
        navioMostrado = b.navCodigo;
    } else if (!txtNomeNavio->text().isEmpty() && ExisteConversao(banco(), txtNomeNavio->text(), QStringLiteral("NAVIOS_C"))) {
        const QString codigo = BuscaConversao(banco(), txtNomeNavio->text(), QStringLiteral("NAVIOS_C"));
        if (!codigo.isEmpty())
            navioMostrado = codigo;
    }
    p.preenche(navio_, navioMostrado, deixa);
    p.preenche(txtViagem, opcional(b.viagem), deixa);
    // The label is written directly and not through preenchimento_. The deadline is only shown
    // here, and gravar does not send it.
    lblDeadLine->setText(PainelBooking::deadline(b.deadlineData, b.deadlineAut));
    p.preenche(terminal_, codigo(b.termCodigo), deixa);
    p.preenche(portoDesc_, codigo(b.portoDescargaCodigo), deixa);
    p.preenche(portoFinal_, codigo(b.portoFinalCodigo), deixa);
    p.preenche(txtCarga, codigo(b.cargaCodigo), deixa);
    // The code is already in its box, and buscaCarga finds the matching name in the list. Without
    // a code there is nothing to find, and the call could only bring up its message.
    if (!b.cargaCodigo.isEmpty())
        buscaCarga();
    // The inspection's day and hour show the stored moment, which goes back whole while both stay.
    p.preenche(rozDTPInspecao, b.inspecao, deixa, dia(b.inspecao, QStringLiteral("dd/MM/yyyy")));
    p.preenche(rozHora, b.inspecao, deixa, dia(b.inspecao, QStringLiteral("HH:mm")));
    // A booking stored without this date leaves the picker as it is, since a QDateEdit has no
    // empty state.
    if (b.inclusao.isValid())
        dtpInc->setDate(b.inclusao);
    p.preenche(txtUmid, b.umidade, M::Correcao);
    p.preenche(txtVent, b.ventilacao, M::Correcao);
    p.preenche(txtTemp, b.temperatura, M::Correcao);
}

// ---------------------------------------------------------------------------------------------------
// Fields

void frmZIRBooking::aplicaModo()
{
    // Everything that a type can switch off is switched on first, so fields disabled for the type
    // chosen before come back. The switch then turns off only what the new type does not use. A
    // type without a case, and no choice at all, leave everything enabled.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdResInc, cmdResAlt, cmdResExc, cmdPrint, txtCodNav, cboNavio, txtViagem, txtPortoDesc,
                                                      cboPortoDesc, txtPortoFinal, cboPortoFinal, txtTerminal, cboTerminal})
        w->setEnabled(true);
    switch (cboTipo->currentIndex()) {
    // Export and sales bookings have no use for a terminal, and gravar does not ask for one with
    // them.
    case dados::BookingExportacao:
    case dados::BookingVendas:
        txtTerminal->setEnabled(false);
        cboTerminal->setEnabled(false);
        break;
    // A transfer goes to a terminal and not aboard a ship, so ship, voyage and both ports are off.
    // gravar insists on the terminal instead.
    case dados::BookingTransferencia:
        for (QWidget* w : std::initializer_list<QWidget*>{txtCodNav, cboNavio, txtViagem, txtPortoDesc, cboPortoDesc, txtPortoFinal, cboPortoFinal})
            w->setEnabled(false);
        break;
    // An empty shipment takes no reservations, so the buttons of the reserved tab go off, its
    // print included.
    case dados::BookingEmbarqueVazio:
        for (QWidget* w : std::initializer_list<QWidget*>{cmdResInc, cmdResAlt, cmdResExc, cmdPrint})
            w->setEnabled(false);
        break;
    default:
        break;
    }
}

// A masked box can be empty in two ways: with no text but blanks, or with the bare mask. Both
// count as no date.
bool frmZIRBooking::dataVazia(const QLineEdit* caixa) const
{
    const QString t = textoMascarado(caixa);
    return t.trimmed().isEmpty() || t == kDataVazia;
}

// Runs when a date box is left and again accepts an empty one. A half-typed 1_/__/____ and a day
// that does not exist, such as 31/04/2021, both fail to parse and bring the clerk back to the box.
void frmZIRBooking::verificaData(QLineEdit* caixa)
{
    if (dataVazia(caixa))
        return;
    if (QDate::fromString(textoMascarado(caixa), QStringLiteral("dd/MM/yyyy")).isValid())
        return;
    aviso(QStringLiteral("Data Invalida !"));
    caixa->setFocus(Qt::OtherFocusReason);
}

void frmZIRBooking::verificaHora()
{
    const QString t = textoMascarado(rozHora);
    const bool vazia = t.trimmed().isEmpty() || t == kHoraVazia;
    // An empty hour is right only while there is no inspection date; a typed hour must be a real
    // one either way. So 09:30 without a date passes, whereas 25:10, or an empty hour beside a
    // date, is refused.
    if (vazia ? dataVazia(rozDTPInspecao) : QTime::fromString(t, QStringLiteral("HH:mm")).isValid())
        return;
    aviso(QStringLiteral("Hora Invalida !"));
    rozHora->setFocus(Qt::OtherFocusReason);
}

// Finds the name that goes with the typed cargo code among the classes of the chosen line. Without
// a line there is no id for the ARM_ID parameter, so the clerk is sent to the line's box and no
// query runs.
void frmZIRBooking::buscaCarga()
{
    if (!armador_->temEscolha()) {
        aviso(QStringLiteral("Por favor selecione o Armador !"));
        txtCodArm->setFocus(Qt::OtherFocusReason);
        return;
    }
    try {
        BuscaCodigoCombo(banco(), txtCarga, cboCarga, QStringLiteral("V_ARMADOR_CARGA"), QStringLiteral("CARG_CODE"), QStringLiteral("CARG_NOME"),
                         QStringLiteral("CARG_CODE"), QStringLiteral("ARM_ID = ?"), QStringLiteral("CARG_ID"), {armador_->id()});
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Fills the cargo list as it opens, so it holds the classes of the line chosen at that moment. A
// change of line is thus followed the next time the list is opened.
void frmZIRBooking::listaCargas()
{
    if (!armador_->temEscolha()) {
        aviso(QStringLiteral("Por favor selecione o Armador !"));
        txtCodArm->setFocus(Qt::OtherFocusReason);
        return;
    }
    try {
        CarregaCombo(cboCarga, banco(), QStringLiteral("V_ARMADOR_CARGA"), QStringLiteral("CARG_NOME"), QStringLiteral("CARG_NOME"),
                     QStringLiteral("CARG_ID"), QStringLiteral("CARG_CODE"), QStringLiteral("ARM_ID = ?"), QStringLiteral("CARG_NOME"),
                     {armador_->id()});
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// ---------------------------------------------------------------------------------------------------
// The sub-forms

void frmZIRBooking::abreSubFormulario(const std::function<QWidget*()>& cria, int topoTwips)
{
    // The control the clerk left gets the focus back when the sub-form closes: taken before the
    // sub-form is made, which disables this form (and so takes the focus away) as it loads.
    focoAntes_ = QApplication::focusWidget();
    QWidget* f = cria();
    // sub_ is what the opening methods test before they start, which keeps the form to one
    // sub-form at a time.
    sub_ = f;
    setEnabled(false);
    f->setProperty("qvEsquerdaPelaTela", true);   // centred on the screen's width
    reg::mostraFormularioFilho(f, this, topoTwips);
}

// The counterpart of abreSubFormulario. The form is enabled before the focus is given back,
// because a disabled Qt widget cannot take it.
void frmZIRBooking::liberaSubFormulario()
{
    sub_ = nullptr;
    setEnabled(true);
    devolveFormulario(this, focoAntes_);
}

// Works without a stored booking too: the lines of a new one gather in the grid and go to the
// database with the first gravar, which requires at least one.
void frmZIRBooking::incluirTipo()
{
    if (sub_)
        return;
    abreSubFormulario([this] { return new frmBkgTpCntr(this, false); }, 200);
}

void frmZIRBooking::alterarTipo()
{
    if (sub_ || dblBkg_Id == 0)
        return;
    // A line still waiting to be saved has id "0" and is passed over without a word, as there is
    // no stored row to alter. No line at all gets the message.
    const QString linha = linhaIdAtual();
    if (linha == QLatin1String("0"))
        return;
    if (linha.isEmpty()) {
        aviso(QStringLiteral("Por favor Selecione o tipo do Container !"));
        return;
    }
    abreSubFormulario([this] { return new frmBkgTpCntr(this, true); }, 200);
}

// A reservation is saved with the id of its booking, so the booking has to be stored first.
void frmZIRBooking::incluirReserva()
{
    if (sub_ || dblBkg_Id == 0)
        return;
    abreSubFormulario([this] { return new frmZIRBkgResCntr(this, false); }, 300);
}

// Needs a stored booking and a current row with an id. If either is missing the click does
// nothing.
void frmZIRBooking::alterarReserva()
{
    if (sub_ || dblBkg_Id == 0 || reservas() == 0 || reservaAtual() == 0)
        return;
    abreSubFormulario([this] { return new frmZIRBkgResCntr(this, true); }, 300);
}

// ---------------------------------------------------------------------------------------------------
// Deletions

void frmZIRBooking::excluirBooking()
{
    // Number and id are copied before the question is asked, so the deletion and its log entry
    // name the booking that was on the screen when Excluir was pressed.
    const QString numero = txtNBooking->text().trimmed();
    const qint64 booking = dblBkg_Id;
    dados::ExclusaoBooking feito = dados::ExclusaoBooking::NaoEncontrado;
    Gravacao(this)
        .verifica([&] {
            if (numero.isEmpty()) {
                aviso(QStringLiteral("Por favor Selecione o Numero do Booking !"));
                return false;
            }
            // A number that is not stored (or a booking deleted meanwhile) goes the same way: the
            // deletes find nothing, and the log row and the clearing follow.
            if (!pergunta(QStringLiteral(" Confirma exclusão do Booking Nº ( ") + numero + QStringLiteral(" ) ? ")))
                return false;
            // What the grid shows first; the database is asked again inside the deletion.
            for (int l = 0; l < linhasDeTipo(); ++l)
                if (textoCelula(msfStatus, l, ColSaido) != QLatin1String("0")) {
                    aviso(dados::kBookingComSaidas);
                    return false;
                }
            return true;
        })
        .grava([&](db::Connection& c) {
            feito = dados::excluiBooking(c, booking);
            // The log entry is written in the same step as the deletion and left out when the
            // deletion was refused for units gone out.
            if (feito != dados::ExclusaoBooking::ComSaidas)
                GravaLog(numero, QStringLiteral("Booking - Talvik"), QStringLiteral("Exclusao"), sessao().UsuarioLogin, QStringLiteral("Booking"));
        })
        .depois([&] {
            // A booking a unit went out against stays as it is.
            if (feito == dados::ExclusaoBooking::ComSaidas)
                return;
            // The grid and the boxes are emptied together, which leaves the form ready for another
            // number.
            Mostra_Booking();
            Limpa();
        })
        .executa();
}

void frmZIRBooking::excluirTipo()
{
    if (dblBkg_Id == 0)
        return;
    const int l = msfStatus->currentRow();
    // The blank last row can be current as well, so the row is tested against the number of lines
    // and not against the rows of the grid.
    const bool linha = l >= 0 && l < linhasDeTipo();
    const QString codigo = linha ? textoCelula(msfStatus, l, ColCodigo).trimmed() : QString();
    // No current row, the blank row and a row without a code all end here with an empty code, so
    // one message covers the three.
    if (codigo.isEmpty()) {
        aviso(QStringLiteral("Por favor Selecione o tipo do Container !"));
        return;
    }
    // The cells are read before the question and the save, so both work on the line that was
    // current at the click.
    const QString saidos = textoCelula(msfStatus, l, ColSaido);
    const qint64 linhaId = textoCelula(msfStatus, l, ColLinhaId).toLongLong();
    const QString nome = textoCelula(msfStatus, l, ColNome).trimmed();
    const QString rotina = QStringLiteral("Tp.Cntr - ") + txtNBooking->text().trimmed();
    Gravacao(this)
        .verifica([&] {
            // Units that went out under the line block its removal. The count is compared as a
            // number, while the message quotes the cell as it is shown.
            if (celulaInteira(msfStatus, l, ColSaido) > 0) {
                aviso(dados::kTipoComSaldo(saidos));
                return false;
            }
            return pergunta(QStringLiteral(" Confirma exclusão, do tipo ( ") + codigo + QStringLiteral(" - ") + nome + QStringLiteral(" ) ? "));
        })
        .grava([&](db::Connection& c) {
            // The grid is not touched here. Lista_Booking reads the stored lines again once the
            // save is through.
            dados::excluiLinhaBooking(c, linhaId);
            GravaLog(codigo, rotina, QStringLiteral("Exclusao"), sessao().UsuarioLogin, QStringLiteral("Booking"));
        })
        .depois([&] { Lista_Booking(); })
        .executa();
}

// Asks, removes and logs, then has atualizaReservas refill the list and the reserved counts of the
// type grid.
void frmZIRBooking::excluirReserva()
{
    if (dblBkg_Id == 0 || reservas() == 0)
        return;
    const qint64 reserva = reservaAtual();
    if (reserva == 0) {
        aviso(QStringLiteral("Por favor Selecione o Container !"));
        return;
    }
    // Copied for the question and the log entry, as the list it comes from is refilled at the end.
    const QString container = containerDaReservaAtual().trimmed();
    Gravacao(this)
        .verifica([&] { return pergunta(QStringLiteral(" Confirma exclusão, do container( ") + container + QStringLiteral(" ) ? ")); })
        .grava([&](db::Connection& c) {
            // Removed meanwhile on another workstation: nothing to undo, the removal is still logged.
            dados::excluiReserva(c, reserva);
            GravaLog(container, QStringLiteral("R.Cntr - Talvik"), QStringLiteral("Exclusao"), sessao().UsuarioLogin, QStringLiteral("Booking"));
        })
        .depois([&] { atualizaReservas(); })
        .executa();
}

// ---------------------------------------------------------------------------------------------------
// Prints

void frmZIRBooking::visualizar()
{
    // The report reads stored rows, so without a stored booking there is nothing to show.
    if (dblBkg_Id == 0)
        return;
    Ampulheta a;
    try {
        // reinicia comes before any setting. imprimir takes its control from the same call and
        // sets other formulas, which must not carry over from one report to the next.
        report::ControleRelatorio& r = report::CSTRELATORIO();
        r.reinicia();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("Booking")));
        // The units that left against the booking.
        r.defineSelecao(QStringLiteral("{CNTR_RUN.BKG_ID} = {?Booking} AND {CNTR_RUN.CRUN_COMPLETED} = 'T'"));
        // The id goes in as the parameter that the selection text refers to, so the text itself
        // stays the same for every booking.
        r.defineParametro(QStringLiteral("Booking"), dblBkg_Id);
        r.defineValorFormula(QStringLiteral("Empresa"), NomeEmpresa());
        r.defineTituloJanela(QStringLiteral("Relação do Containers no Booking"));
        r.executa(window());
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

void frmZIRBooking::imprimir()
{
    if (dblBkg_Id == 0)
        return;
    Ampulheta a;
    try {
        db::Connection& c = banco();
        // Nothing reserved, nothing to print.
        if (!dados::temReservas(c, dblBkg_Id))
            return;
        // No configuration row at all is accepted: empresa then has no value, and company, address
        // and city print empty. Only a row without the nickname stops the print.
        const std::optional<QString> empresa = dados::apelidoEmpresa(c);
        // A configuration row without its nickname is a set-up fault: the print stops with the failure
        // box rather than go out under an empty company.
        if (empresa && !dados::apelidoGravado(c))
            throw Falha(94, QStringLiteral("O apelido da empresa (CONF_APELIDO) não está cadastrado na configuração."));
        const dados::EnderecoEmpresa endereco = dados::enderecoEmpresa(c);
        // All database reads come before the report is touched, so a read that fails leaves the
        // report control as it was.
        const qint64 quantidade = dados::quantidadeDoBooking(c, dblBkg_Id);
        report::ControleRelatorio& r = report::CSTRELATORIO();
        r.reinicia();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("CntrReservBkg")));
        // Ship, voyage, port, cargo and exporter are printed as they stand in the boxes, which may
        // hold edits not yet saved. The reserved units come from the database through the
        // booking's id.
        r.defineValorFormula(QStringLiteral("Navio"), cboNavio->currentText().trimmed());
        r.defineValorFormula(QStringLiteral("Viagem"), txtViagem->text().toUpper().trimmed());
        r.defineValorFormula(QStringLiteral("Porto"), cboPortoDesc->currentText().toUpper().trimmed());
        r.defineValorFormula(QStringLiteral("Classificacao"), cboCarga->currentText().toUpper().trimmed());
        r.defineValorFormula(QStringLiteral("QTD_CNTR"), quantidade);
        r.defineValorFormula(QStringLiteral("Endereco"), empresa ? aparaEspacos(endereco.endereco) + QLatin1Char(' ') + endereco.telefones : QString());
        r.defineValorFormula(QStringLiteral("Cidade"), empresa ? aparaEspacos(endereco.cep) : QString());
        r.defineValorFormula(QStringLiteral("EMPRESA"), empresa.value_or(QString()));
        r.defineValorFormula(QStringLiteral("NUM_BOOKING"), txtNBooking->text().trimmed());
        r.defineValorFormula(QStringLiteral("NOME_EXPORTADOR"), cboCliente->currentText().trimmed());
        r.defineSelecao(QStringLiteral("{BOOKING.BKG_ID} = {?Booking}"));
        r.defineParametro(QStringLiteral("Booking"), dblBkg_Id);
        r.defineTituloJanela(QStringLiteral("Relação do Containers no Booking"));
        r.executa(window());
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

// ---------------------------------------------------------------------------------------------------
// Gravar

void frmZIRBooking::gravar()
{
    // These variables are shared by the steps below, which hold references to them. The checks
    // fill them, the save writes them and sets gravado, and the translation of errors reads b and
    // linhas.
    dados::BookingAGravar b;
    QList<dados::LinhaAGravar> linhas;
    QString documento;
    // One text to learn: the text as received, the code chosen for it and the conversion type it
    // is stored under, such as NAVIOS_C.
    struct Par {
        QString texto, codigo, tipo;
    };
    QList<Par> conversoes;
    dados::BookingGravado gravado;

    Gravacao(this, kTitulo)
        .confereLinha(retrato_)
        .verifica([&] {
            // Shows the message under the save's title, moves the focus where a control is given
            // and returns false, so each check below is a single return.
            const auto recusa = [](const QString& m, QWidget* foco = nullptr) {
                aviso(m, kTitulo);
                if (foco)
                    foco->setFocus(Qt::OtherFocusReason);
                return false;
            };
            // Brought to the same form as in procura. The comparison with numeroProcurado_ below
            // would otherwise take a number in small letters for one not looked up.
            const QString numero = semApostrofos(txtNBooking->text().toUpper().trimmed());
            if (numero.isEmpty())
                return recusa(QStringLiteral("Por favor Selecione o Numero do Booking !"), txtNBooking);
            // A number typed but not looked up yet (Gravar pressed straight from the box): the
            // look-up first, then the save's checks on what the screen then shows.
            if (dblBkg_Id == 0 && numero != numeroProcurado_)
                procura();
            if (cboTestado->currentIndex() < 0)
                return recusa(QStringLiteral("Classificação do Booking !"), cboTestado);
            const int tipo = cboTipo->currentIndex();
            if (tipo < 0)
                return recusa(QStringLiteral("Por favor informar o tipo cadastro do booking/reserva !"));
            const bool comNavio = dados::tipoComNavio(tipo);
            // A missing voyage is only pointed out: there is no return here, and the save goes on.
            if (comNavio && txtViagem->text().isEmpty())
                aviso(QStringLiteral("Numero da Viagem !"), kTitulo);
            if (comNavio && !navio_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Navio !"), txtCodNav);
            if (comNavio && !portoDesc_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Porto de Destino !"), txtPortoDesc);
            if (comNavio && !portoFinal_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Porto de Destino Final !"), txtPortoFinal);
            // OUT and OU are found in the client table like any other code, so being chosen is not
            // enough and they are refused by name.
            if (!cliente_->temEscolha() || ehOut(txtCodCliente->text()))
                return recusa(QStringLiteral("Por favor selecione o Cliente !"), txtCodCliente);
            if (!armador_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Armador !"), txtCodArm);
            if (cboCarga->currentIndex() < 0)
                return recusa(QStringLiteral("Por favor selecione o Tipo de Carga !"), txtCarga);
            // An OUT cargo is called invalid for an export booking and asked for again with the
            // other types. Only a leasing booking may keep it.
            if (tipo == dados::BookingExportacao && ehOut(txtCarga->text()))
                return recusa(QStringLiteral("Tipo de Carga Inválida !"), txtCarga);
            if (tipo != dados::BookingLocacao && ehOut(txtCarga->text()))
                return recusa(QStringLiteral("Por favor selecione o Tipo de Carga !"), txtCarga);
            // A new booking needs at least one type line. A stored one is not held to this, so its
            // header can be saved with an empty grid.
            if (dblBkg_Id == 0 && linhasDeTipo() == 0)
                return recusa(QStringLiteral("Por favor Cadastrar o Tipo do Container no Booking !"));
            // Confirmation is asked only for a stored booking, and a no ends the save without a
            // message. A new booking can be blocked without being asked about.
            if (dblBkg_Id > 0 && chkBloqueio->isChecked() &&
                !pergunta(QStringLiteral(" A situação do Booking vai ficar de NÃO Liberado/Bloqueado, e isso mesmo ? "), kTitulo))
                return false;
            // Day and hour are judged together from here on: a day needs an hour, while an hour
            // without a day passes and is not stored.
            const bool comInspecao = !dataVazia(rozDTPInspecao);
            const QString hora = textoMascarado(rozHora);
            const bool semHora = hora.trimmed().isEmpty() || hora == kHoraVazia;
            if (comInspecao && semHora)
                return recusa(QStringLiteral("Por favor informar a hora da inspeção !"));
            // These are the two types that go to a terminal. For the others the terminal may stay
            // empty and is saved as null.
            if ((tipo == dados::BookingTransferencia || tipo == dados::BookingEmbarqueVazio) && !terminal_->temEscolha())
                return recusa(QStringLiteral("Por favor informe o Terminal !"));
            // What the field checks refuse when the box is left: Gravar may come before they ran.
            const QDate validade = QDate::fromString(textoMascarado(rozDTPValidade), QStringLiteral("dd/MM/yyyy"));
            // A blank mask does not parse either, so the box is tested for emptiness first and
            // only a text that is no date is refused.
            if (!dataVazia(rozDTPValidade) && !validade.isValid())
                return recusa(QStringLiteral("Data Invalida !"), rozDTPValidade);
            const QDate inspecao = QDate::fromString(textoMascarado(rozDTPInspecao), QStringLiteral("dd/MM/yyyy"));
            if (comInspecao && !inspecao.isValid())
                return recusa(QStringLiteral("Data Invalida !"), rozDTPInspecao);
            const QTime horaInspecao = QTime::fromString(hora, QStringLiteral("HH:mm"));
            if (comInspecao && !horaInspecao.isValid())
                return recusa(QStringLiteral("Hora Invalida !"), rozHora);
            // A capacity left as the look-up showed it goes back as stored.
            const std::optional<double> gwt = preenchimento_->intocada(txtGwt) ? std::optional<double>(preenchimento_->valor(txtGwt, {}).toDouble())
                                                                                : leNumero(QStringLiteral("0") + txtGwt->text().trimmed());
            // The zero put in front lets an empty box count as 0, and 250 becomes 0250, which is
            // still 250. Whatever leNumero cannot read ends here.
            if (!gwt)
                return recusa(QStringLiteral("Por favor informe um número válido em Capacidade !"), txtGwt);

            b.id = dblBkg_Id;
            b.numero = numero;
            b.inclusao = QDate::currentDate();
            b.tipo = tipo;
            // Client and line can go as plain numbers because the checks above made sure of a
            // choice. Ship, ports and terminal stay QVariant, as they may be null for a type that
            // does not use them.
            b.clienteId = cliente_->id().toLongLong();
            b.armId = armador_->id().toLongLong();
            b.navId = navio_->id();
            b.viagem = txtViagem->text().toUpper().trimmed();
            b.portoDescargaId = portoDesc_->id();
            b.portoFinalId = portoFinal_->id();
            b.cargId = cboCarga->itemData(cboCarga->currentIndex()).toLongLong();
            b.termId = terminal_->id();
            // While the box is as the look-up left it, valor gives back the stored value and not
            // the day parsed from the text. Anything the mask does not show is thus kept.
            b.validade = preenchimento_->valor(rozDTPValidade, validade.isValid() ? QVariant(validade) : QVariant());
            b.umidade = txtUmid->text().toUpper().trimmed();
            b.ventilacao = txtVent->text().toUpper().trimmed();
            b.temperatura = txtTemp->text().toUpper().trimmed();
            b.observacao = txtObs->toPlainText().toUpper().trimmed();
            b.gwt = *gwt;
            // The lists give positions, and the database keeps codes. These calls are the reverse
            // of indiceSituacao and indiceClassificacao in preenche.
            b.situacao = dados::codigoSituacao(cboStatus->currentIndex());
            b.testado = dados::codigoClassificacao(cboTestado->currentIndex());
            b.naoImprimePreCadastro = chkPrnPrecadastro->isChecked();
            b.bloqueado = chkBloqueio->isChecked();
            b.proprio = chkProprio->isChecked();
            // There are three cases. With day and hour both untouched the stored moment goes back
            // whole, seconds included; with either one changed, 14/03/2021 and 09:30 are joined
            // into a new moment; without a day the inspection is null.
            b.inspecao = preenchimento_->intocada(rozDTPInspecao) && preenchimento_->intocada(rozHora)
                             ? preenchimento_->valor(rozDTPInspecao, {})
                             : (comInspecao ? QVariant(QDateTime(inspecao, horaInspecao)) : QVariant());
            b.checagem = txtCheck->text().toUpper().trimmed();
            b.depotId = sessao().DepotId;
            for (int l = 0; l < linhasDeTipo(); ++l) {
                // A row without a type id is no line and is left out. The others go with their
                // line id, where 0 tells the data layer to insert the line.
                if (textoCelula(msfStatus, l, ColTipoId).isEmpty())
                    continue;
                linhas.append({textoCelula(msfStatus, l, ColLinhaId).toLongLong(), textoCelula(msfStatus, l, ColTipoId).toLongLong(),
                               textoCelula(msfStatus, l, ColCodigo), celulaInteira(msfStatus, l, ColQtd), celulaInteira(msfStatus, l, ColSaido)});
            }
            // Taken before the save, for the log entry.
            documento = txtNBooking->text();
            // The texts of a booking received from a line's system, learnt with the codes chosen for
            // them (a text without a code teaches nothing).
            const QList<Par> pares{{aparaEspacos(txtNomeExportador->text()), txtCodCliente->text(), QStringLiteral("EXPORTADOR_C")},
                                   {txtTipoCarga->text(), txtCarga->text(), QStringLiteral("CARGA_C")},
                                   {aparaEspacos(txtNomeNavio->text()), txtCodNav->text(), QStringLiteral("NAVIOS_C")}};
            // The pair is kept only if text and code both hold more than blanks, so a booking
            // typed by hand, with no received texts, adds nothing.
            for (const Par& p : pares)
                if (!aparaEspacos(p.texto).isEmpty() && !aparaEspacos(p.codigo).isEmpty())
                    conversoes.append(p);
            return true;
        })
        .grava([&](db::Connection& c) {
            // The data layer says whether it inserted or updated, and the wording of the log entry
            // follows that answer and not dblBkg_Id.
            gravado = dados::gravaBooking(c, b, linhas);
            GravaLog(documento, QStringLiteral("Booking - Talvik"), gravado.incluido ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"),
                     sessao().UsuarioLogin, QStringLiteral("Booking"));
            for (const Par& p : std::as_const(conversoes))
                GravaConversao(c, p.texto, p.codigo, p.tipo);
        })
        .traduz([&](const db::DbError& e) -> std::optional<QString> {
            // Another workstation stored the same number at the same moment: one row per number.
            if (e.tipo() == db::TipoErro::Unicidade && e.descricao().contains(QStringLiteral("BKG_NUMERO"), Qt::CaseInsensitive))
                return dados::kBookingJaCadastrado(b.numero);
            // ... or a type line added here, at the moment another workstation related the same type.
            if (e.tipo() == db::TipoErro::Unicidade && e.descricao().contains(QStringLiteral("BKGCNTR"), Qt::CaseInsensitive)) {
                // Only lines with id 0 are inserted, so only one of these can have met the same
                // type. The error does not say which, and the message therefore names them all.
                QStringList tipos;
                for (const dados::LinhaAGravar& l : std::as_const(linhas))
                    if (l.id == 0)
                        tipos << l.tipoCodigo;
                return dados::kTipoRelacionadoEmOutraEstacao(tipos.join(QStringLiteral(", ")));
            }
            // The two cases above are known by BKG_NUMERO and BKGCNTR appearing in the text of the
            // error, so they depend on those names in the database. Any other error gets no
            // wording here.
            return std::nullopt;
        })
        .depois([&] {
            // A saved booking leaves the screen: the form goes back to an empty number box, ready
            // for the next one.
            Mostra_Booking();
            Limpa();
        })
        .executa();
}

// ---------------------------------------------------------------------------------------------------
// Clearing

void frmZIRBooking::limpar()
{
    // Both calls are needed, since Limpa leaves the type grid alone. What was typed and not saved
    // is dropped without a question.
    Ampulheta a;
    Mostra_Booking();
    Limpa();
}

// Takes the form back to no booking: boxes, lists, snapshot and remembered values. The booking
// type stays as chosen and carries over to the next booking, and the type grid is left to
// Mostra_Booking.
void frmZIRBooking::Limpa()
{
    txtNomeNavio->clear();
    // Undoes the limit that procura sets by access when it shows a stored booking.
    cmdExc->setEnabled(true);
    chkPrnPrecadastro->setChecked(false);
    chkBloqueio->setChecked(false);
    chkProprio->setChecked(false);
    cboTestado->setCurrentIndex(-1);
    for (QLineEdit* c : {txtTipoCarga, txtNomeExportador, txtNBooking, txtUmid, txtVent, txtTemp, txtGwt, txtArqEdi})
        c->clear();
    for (ParCodigoNome* p : {cliente_, navio_, portoDesc_, portoFinal_, armador_, terminal_})
        p->limpa();
    txtViagem->clear();
    txtCarga->clear();
    cboCarga->clear();
    // The list can be typed in, so its text is emptied as well as its entries. The name of the
    // last cargo could otherwise stay on view.
    cboCarga->setEditText(QString());
    dtpInc->setDate(QDate::currentDate());
    // Enabled before the focus is set further down, as a disabled box could not take it.
    txtNBooking->setEnabled(true);
    cboStatus->setCurrentIndex(-1);
    lblId->clear();
    // With the id at 0 the next save inserts a booking instead of updating the one just shown.
    dblBkg_Id = 0;
    // Snapshot and filled values go together with the id. If they stayed, the next booking would
    // be compared with the old row, or take values from it for boxes that look untouched.
    retrato_.esquece();
    preenchimento_->novaConsulta();
    // Without this, typing the same number again would count as already looked up, and procura
    // would return without reading it.
    numeroProcurado_.clear();
    txtCheck->clear();
    txtObs->clear();
    liberados_->clear();
    reservados_->clear();
    txtNBooking->setFocus(Qt::OtherFocusReason);
    lblDeadLine->clear();
    lblDtPickup->clear();
    rozHora->clear();
    rozDTPInspecao->clear();
    rozDTPValidade->clear();
}

}  // namespace qv::plan
