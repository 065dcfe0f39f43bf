/*
 * Builds and runs the window where a container return is pre-registered, as a new row or as an
 * alteration of a stored one. The constructor lays out the tabs, wires the signals and fills the
 * screen. After that, checks run as boxes lose focus, and Gravar moves the boxes into one
 * structure, compares row snapshots and writes. Values put in by the opening or by a look-up are
 * tracked in fill places, so the code can tell them from typed ones. The position of the kind
 * combo decides which boxes are enabled, which are required and how the document box is read.
 */
#include "pregate/frmZIRPreCadReceb.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/dados/Containers.h"
#include "containers/regras/Consultas.h"
#include "gate/dados/PreCadastroEdicao.h"
#include "gate/recibos/Recibos.h"
#include "platform/report/ControleRelatorio.h"
#include "platform/report/Definicao.h"
#include "pregate/ArquivosPreCadastro.h"
#include "pregate/EdicaoPreCadastro.h"
#include "pregate/dados/PreCadRecebEdicao.h"
#include "pregate/dados/PreCadastrosRecebimento.h"
#include "pregate/estimativa/ImpressaoPreEstimativa.h"
#include "pregate/frmPreCadReceb.h"
#include "registers/frmBloqueioPlaca.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <tuple>

namespace qv {

namespace {

using pregate::caixa;
using pregate::combo;
using pregate::habilitaPar;
using pregate::painel;
using pregate::poePaineis;
using pregate::poePar;
using pregate::recusa;

// The style sheet is replaced whole on each call, so background and text colour always go
// together; leaving out the third argument turns the text black, whatever it was before.
void fundo(QLabel* l, const QString& cor, const QString& texto = QStringLiteral("black"))
{
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(cor, texto));
}

// A fixed Brazilian format, whatever locale the workstation runs; the estimate's total is the
// exception and uses the default QLocale.
const QLocale kBrasil(QLocale::Portuguese, QLocale::Brazil);

// A number's plain text as the workstation writes it: decimal comma, no thousands separator.
QString textoDoNumero(double v)
{
    // Works on a copy, because the grouping option must not reach kBrasil, which decimal() uses
    // with its thousands separators.
    QLocale l = kBrasil;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // Up to 15 significant digits with no padding zeros: 2.5 gives "2,5" and 1200 gives "1200".
    return l.toString(v, 'g', 15);
}

// The columns of the stored row an alteration writes (its own rules keep the rest).
QStringList colunasGravadasPreCadReceb()
{
    // Both places that take the row's snapshot, the opening of an alteration and the end of a
    // save, use this one list, so they cover the same columns. A column added to what an
    // alteration writes belongs here too.
    return {QStringLiteral("PRECAD_OFF_HIRE"), QStringLiteral("CNTR_ID"), QStringLiteral("TRANSP_ID"), QStringLiteral("PRECAD_PLACA"),
            QStringLiteral("PRECAD_MOTOR"), QStringLiteral("PRECAD_RG"), QStringLiteral("PRECAD_DATA"), QStringLiteral("PRECAD_CONTAINER"),
            QStringLiteral("TYPE_ID"), QStringLiteral("MOTO_ID"), QStringLiteral("NAV_ID"), QStringLiteral("VIAGEM"),
            QStringLiteral("TERM_ID"), QStringLiteral("PRECAD_MARCA"), QStringLiteral("CLIENTE_ID"), QStringLiteral("PORT_ID"),
            QStringLiteral("ARM_ID"), QStringLiteral("PRECAD_BL"), QStringLiteral("OFFHIRE_ID"), QStringLiteral("OVER_DATA"),
            QStringLiteral("DEPOT_ID"), QStringLiteral("AGIMP_ID"), QStringLiteral("PRECAD_TIPO"), QStringLiteral("ACTVY_ID")};
}

// Always two decimals, with thousands separators: 1234.5 gives "1.234,50". A missing value gives
// an empty text, so null does not look like zero.
QString decimal(const std::optional<double>& v)
{
    return v ? kBrasil.toString(*v, 'f', 2) : QString();
}

// The kinds the window offers (the rental return comes only from outside).
QStringList tiposDoCadastro()
{
    // The order matters: tipo() returns the position in this list and the rules compare it with
    // fixed numbers from 0 to 4. Leaving out an entry ahead of others would shift the kinds that
    // follow it.
    QStringList itens;
    for (const dados::TipoRecebimento& t : dados::TipoPreCadastroRecebimento())
        if (t.doCadastro)
            itens << t.legenda;
    return itens;
}

// The question mark is bound by the caller: "A" when the pair is created, then "A" or "L" each
// time the kind changes.
QString condicaoArmador()
{
    return QStringLiteral("ARM_ATIVO = 'T' and ARM_COMPLETED is null and ARM_TYPE = ?");
}

}  // namespace

// The open list waits, its timer still running, while a pre-registration is edited.
frmZIRPreCadReceb::frmZIRPreCadReceb(QWidget* pai)
    : FormEdicaoPreCadastro(pai, QStringLiteral("frmZIRPreCadReceb"), QStringLiteral("Pré-Cadastro de Recebimento"),
                            QStringLiteral("frmPreCadReceb"), true, repasse().PreCadRecebAlteracao)
{
    // monta() creates the widgets, pairs and fill places that liga() and the loading methods use,
    // so it has to run first.
    monta();
    liga();
    // The flag stays up during the whole fill. It comes down after a failure too, because the
    // exception is caught here and does not leave the constructor.
    carregando_ = true;
    try {
        if (alteracao_)
            carregaAlteracao();
        else
            carregaNovo();
    } catch (const std::exception& e) {
        // A failed load is shown but the window still opens, with whatever had been filled up to
        // that point.
        mostraFalha(e);
    }
    carregando_ = false;
    ordemDeTabulacao();
}

frmZIRPreCadReceb::~frmZIRPreCadReceb() = default;

// ---------------------------------------------------------------------------------------------------
// The screen

void frmZIRPreCadReceb::monta()
{
    auto* tudo = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    // 0 "Recebimento"
    auto* aba = new QWidget(SSTab1);
    auto* g = new QGridLayout(aba);
    // l is the grid row being filled and each ++l starts the next one, so a block can be inserted
    // or moved without renumbering those after it.
    int l = 0;
    txtReq = caixa(g, l, 0, QStringLiteral("Requisição"), "txtReq", 16);
    Label27 = poeAgendamento(g, l, 2, QStringLiteral("Data"), "Label27");
    ++l;
    cboTpCadastro = new QComboBox(aba);
    cboTpCadastro->setObjectName(QStringLiteral("cboTpCadastro"));
    cboTpCadastro->addItems(tiposDoCadastro());
    // Adding items to an empty combo selects the first one. Going back to -1 leaves no kind
    // chosen, which confereGravacao() refuses, so the clerk has to pick one.
    cboTpCadastro->setCurrentIndex(-1);
    poeCampo(g, l, 0, QStringLiteral("Tipo Cadastro"), cboTpCadastro, 3);
    lblSituacao = painel(g, l, 4, QStringLiteral("Situação"), "lblSituacao", 3);
    ++l;
    txtCntr = caixa(g, l, 0, QStringLiteral("Container"), "txtCntr", 11);
    alvoF4(txtCntr);
    poePar(g, l, 2, QStringLiteral("Tipo"), {"txtTpCntr", 0, "cboTpCntr", QStringLiteral("Nome do tipo de container"), 2},
           txtTpCntr, cboTpCntr);
    lblStatus = pregate::rotulo(aba, "lblStatus");
    g->addWidget(lblStatus, l, 6, 1, 2);
    // Both panels are laid out white with blue text; the situations change only what they say so.
    fundo(lblSituacao, QStringLiteral("white"), QStringLiteral("blue"));
    fundo(lblStatus, QStringLiteral("white"), QStringLiteral("blue"));
    ++l;
    rozDTPEntrada = caixa(g, l, 0, QStringLiteral("Data Entrada"), "rozDTPEntrada");
    defineMascara(rozDTPEntrada, QStringLiteral("##/##/####"));
    rozHora = caixa(g, l, 2, QStringLiteral("Hora"), "rozHora");
    defineMascara(rozHora, QStringLiteral("##:##"));
    chkImpress = new QCheckBox(QStringLiteral("Imprimir Ordem de Descarga"), aba);
    chkImpress->setObjectName(QStringLiteral("chkImpress"));
    g->addWidget(chkImpress, l, 4, 1, 2);
    lblModalidade = new QLabel(QStringLiteral("P O R T O"), aba);
    lblModalidade->setObjectName(QStringLiteral("lblModalidade"));
    fundo(lblModalidade, QStringLiteral("rgb(0, 255, 0)"), QStringLiteral("rgb(255, 0, 0)"));
    // Hidden until mostraModalidade() receives one of the two codes it knows; the text given above
    // is only a starting value.
    lblModalidade->hide();
    g->addWidget(lblModalidade, l, 6, 1, 2);
    ++l;
    poePar(g, l, 0, QStringLiteral("Armador"), {"txtCodArm", 0, "cboArm", QStringLiteral("Nome do armador"), 3}, txtCodArm, cboArm);
    chkOfHire = new QCheckBox(QStringLiteral("Unidade de OFF-HIRE"), aba);
    chkOfHire->setObjectName(QStringLiteral("chkOfHire"));
    chkOfHire->setChecked(true);
    g->addWidget(chkOfHire, l, 5, 1, 3);
    ++l;
    txtTara = caixa(g, l, 0, QStringLiteral("Tara"), "txtTara", 4);
    filtroNumerico(txtTara);
    txtMGW = caixa(g, l, 2, QStringLiteral("MGW"), "txtMGW", 5);
    // The lengths limit what is typed: a register value filled in by the container check shows whole
    // ("2200.5"), so an untouched save writes it back as it was.
    limiteAoDigitar(txtTara, 4);
    limiteAoDigitar(txtMGW, 5);
    rozDTManuf = caixa(g, l, 4, QStringLiteral("Fabricação"), "rozDTManuf");
    defineMascara(rozDTManuf, QStringLiteral("##/####"));
    ++l;
    txtBl = novaCaixa(aba, QStringLiteral("txtBl"), 20);
    // The caption is kept because the box changes meaning: tipoMudou() renames it "NºDoc" for an
    // off-hire return, where it holds the contract document.
    Label19 = poeCampo(g, l, 0, QStringLiteral("Nº BL"), txtBl);
    Label19->setObjectName(QStringLiteral("Label19"));
    lblOverdeu = pregate::rotulo(aba, "lblOverdeu");
    fundo(lblOverdeu, QStringLiteral("white"));
    // Kept for the same reason: mostraListaOverdue() renames it when the panel shows the off-hire
    // criterion in place of the overdue list.
    Label15 = poeCampo(g, l, 2, QStringLiteral("Planilha"), lblOverdeu, 5);
    Label15->setObjectName(QStringLiteral("Label15"));
    ++l;
    poePar(g, l, 0, QStringLiteral("Navio"), {"txtCodNav", 10, "cboNavio", QStringLiteral("Nome do navio"), 2}, txtCodNav, cboNavio);
    txtNomeNavio = novaCaixa(aba, QStringLiteral("txtNomeNavio"), 100);
    txtNomeNavio->setAccessibleName(QStringLiteral("Navio da lista"));
    g->addWidget(txtNomeNavio, l, 4, 1, 2);
    txtViagem = caixa(g, l, 6, QStringLiteral("Viagem"), "txtViagem", 10);
    filtroAlfanumerico(txtViagem);
    ++l;
    poePar(g, l, 0, QStringLiteral("Porto Origem"), {"txtPortoOrig", 0, "cboPortoOrig", QStringLiteral("Nome do porto"), 3},
           txtPortoOrig, cboPortoOrig);
    ++l;
    txtCodCliente = novaCaixa(aba, QStringLiteral("txtCodCliente"), 37);
    // tipoMudou() switches this caption between "Importador" and "Exportador", as kinds 0 and 1
    // share the same client pair.
    Label14 = poeCampo(g, l, 0, QStringLiteral("Importador"), txtCodCliente);
    Label14->setObjectName(QStringLiteral("Label14"));
    cboCliente = combo(aba, "cboCliente", QStringLiteral("Nome do cliente"));
    g->addWidget(cboCliente, l, 2, 1, 2);
    txtNomeImportador = novaCaixa(aba, QStringLiteral("txtNomeImportador"), 100);
    txtNomeImportador->setAccessibleName(QStringLiteral("Importador da lista"));
    g->addWidget(txtNomeImportador, l, 4, 1, 4);
    ++l;
    poePar(g, l, 0, QStringLiteral("Terminal"), {"txtTerminal", 0, "cboTerminal", QStringLiteral("Nome do terminal"), 3},
           txtTerminal, cboTerminal);
    ++l;
    poePar(g, l, 0, QStringLiteral("Depósito"), {"txtDepot", 0, "cboDepot", QStringLiteral("Nome do depósito"), 3}, txtDepot, cboDepot);
    ++l;
    txtPlaca = caixa(g, l, 0, QStringLiteral("Placa"), "txtPlaca", 7);
    filtroAlfanumerico(txtPlaca);
    poePar(g, l, 2, QStringLiteral("Transportadora"),
           {"txtCodTransp", 15, "cboTransp", QStringLiteral("Nome da transportadora"), 3}, txtCodTransp, cboTransp);
    ++l;
    txtRg = caixa(g, l, 0, QStringLiteral("Nº CPF"), "txtRg", 15);
    txtMotorista = caixa(g, l, 2, QStringLiteral("Motorista"), "txtMotorista", 39, 3);
    ++l;
    lblID = new QLabel(aba);
    lblID->setObjectName(QStringLiteral("lblID"));
    g->addWidget(lblID, l, 0);
    cmdCancelVistoria = novoBotao(aba, QStringLiteral("cmdCancelVistoria"), QStringLiteral("Habilitar a Vistoria"));
    g->addWidget(cmdCancelVistoria, l, 6, 1, 2);
    SSTab1->addTab(aba, QStringLiteral("Recebimento"));

    // 1 "Dados da Autorização"
    auto* autorizacao = new QWidget(SSTab1);
    auto* ga = new QGridLayout(autorizacao);
    lblClienteAut = pregate::rotulo(autorizacao, "lblClienteAut");
    // The caption is a member because mostraPagador() replaces it with the payer's role, such as
    // "Armador" for payer code 3.
    lblFieldLabel0 = poeCampo(ga, 0, 0, QStringLiteral("Cliente"), lblClienteAut, 3);
    lblFieldLabel0->setObjectName(QStringLiteral("lblFieldLabel0"));
    // The payer's panels, two a row below the payer.
    poePaineis(ga, 1, 2, {{lblDataAprov, "lblDataAprov", "Data Aprov."}, {lblHoraAprov, "lblHoraAprov", "Hora"},
                       {lblContato, "lblContato", "Contato"}, {lblNumAutor, "lblNumAutor", "NºAutorização"},
                       {lblEnd, "lblEnd", "Endereço"}, {lblCid, "lblCid", "Cidade"}, {lblEst, "lblEst", "Estado"},
                       {lblCep, "lblCep", "CEP"}, {lblTel, "lblTel", "Telefone"}, {lblFax, "lblFax", "Fax"},
                       {lblCnpj, "lblCnpj", "CNPJ"}, {lblInsc, "lblInsc", "Insc.Estadual"}});
    SSTab1->addTab(autorizacao, QStringLiteral("Dados da Autorização"));

    // 2 "Estimativas"
    auto* estimativas = new QGroupBox(QStringLiteral("Avarias"), SSTab1);
    auto* ge = new QGridLayout(estimativas);
    poePaineis(ge, 0, 2, {{lblTipoAvaria, "lblTipoAvaria", "Classificação da Avaria"}, {lblTipoCarga, "lblTipoCarga", "Tipo de Carga"},
                       {lblNumEst, "lblNumEst", "No.Est."}, {lblDtEst, "lblDtEst", "Dt.Est."},
                       {lblStatusEst, "lblStatusEst", "Status"}, {lbltotal, "lbltotal", "Total"}});
    // Column positions are relied on elsewhere: grdAvariasClique() reads the line's id from column
    // 0 and its item number from column 1.
    grdAvarias = new QTableWidget(0, 10, estimativas);
    grdAvarias->setObjectName(QStringLiteral("grdAvarias"));
    grdAvarias->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Item"), QStringLiteral("Servico"),
                                           QStringLiteral("Local"), QStringLiteral("Avarias"), QStringLiteral("Response."),
                                           QStringLiteral("Qtys"), QStringLiteral("Hrs."), QStringLiteral("Comp."), QStringLiteral("Larg.")});
    grdAvarias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAvarias->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAvarias->verticalHeader()->hide();
    grdAvarias->setAccessibleName(QStringLiteral("Linhas da estimativa"));
    ge->addWidget(grdAvarias, 3, 0, 1, 4);
    poePaineis(ge, 4, 2, {{lblItem, "lblItem", "Item"}, {lblLocalAvaria, "lblLocalAvaria", "Local Avaria"},
                       {lblAvaria, "lblAvaria", "Avaria"}, {lblServico, "lblServico", "Serviço"},
                       {lblResponse, "lblResponse", "Responsavel"}, {lblQtd, "lblQtd", "Qtd"},
                       {lblComprimento, "lblComprimento", "Comprimento"}, {lblLargura, "lblLargura", "Largura"},
                       {lblQtdHrs, "lblQtdHrs", "Qtd.Hrs"}});
    chk3Rd = new QCheckBox(QStringLiteral("só 3Rd"), estimativas);
    chk3Rd->setObjectName(QStringLiteral("chk3Rd"));
    ge->addWidget(chk3Rd, 8, 2);
    cmdPrint = novoBotao(estimativas, QStringLiteral("cmdPrint"), QStringLiteral("Imprimir Estimativa"));
    ge->addWidget(cmdPrint, 8, 3);
    SSTab1->addTab(estimativas, QStringLiteral("Estimativas"));

    // 3 "Fotos", 4 "PDF": the photo and document panel.
    arquivos_ = new pregate::ArquivosPreCadastro(this);
    SSTab1->addTab(arquivos_->abaFotos(), QStringLiteral("Fotos"));
    SSTab1->addTab(arquivos_->abaPdf(), QStringLiteral("PDF"));

    // 5 "Instrução/Recusa"
    auto* instrucao = new QGroupBox(QStringLiteral("Instrução"), SSTab1);
    auto* gi = new QVBoxLayout(instrucao);
    lblDtOverdue = new QLabel(instrucao);
    lblDtOverdue->setObjectName(QStringLiteral("lblDtOverdue"));
    gi->addWidget(lblDtOverdue);
    txtInstrucao = new QPlainTextEdit(instrucao);
    txtInstrucao->setObjectName(QStringLiteral("txtInstrucao"));
    txtInstrucao->setReadOnly(true);
    txtInstrucao->setTabChangesFocus(true);
    txtInstrucao->setAccessibleName(QStringLiteral("Instrução"));
    gi->addWidget(txtInstrucao);
    // This page must stay at index 5, since Mostra_Instrucao() brings it to the front by that
    // number. A tab added before it would make another page open.
    SSTab1->addTab(instrucao, QStringLiteral("Instrução/Recusa"));
    tudo->addWidget(SSTab1);

    auto* botoes = new QHBoxLayout;
    cmdGravar = novoBotao(this, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdSair = novoBotao(this, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    botoes->addWidget(cmdGravar);
    botoes->addWidget(cmdSair);
    botoes->addStretch();
    tudo->addLayout(botoes);

    // The type box's own check runs after its code lookup (focus-loss checks installed earlier run later).
    aoPerderFoco(txtTpCntr, [this](QWidget*) { tipoSaiu(); });

    // A pair joins a code box and a name list over one table. The texts give the table, its code,
    // name and id columns, and the condition its rows must meet.
    tipoCntr_ = new ParCodigoNome(txtTpCntr, cboTpCntr,
                                  {QStringLiteral("CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"),
                                   QStringLiteral("TYPE_ID"), QStringLiteral("TYPE_COMPLETED is null")});
    // Starts on the condition for shipping lines, which also serves while no kind is chosen;
    // tipoMudou() swaps the bound value.
    armador_ = new ParCodigoNome(txtCodArm, cboArm,
                                 {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"),
                                  QStringLiteral("ARM_ID"), condicaoArmador(), {QStringLiteral("A")}});
    DefinicaoPar navio{QStringLiteral("NAVIOS"), QStringLiteral("NAV_CODE"), QStringLiteral("NAV_NOME"), QStringLiteral("NAV_ID"),
                       QStringLiteral("NAV_ATIVO is null")};
    navio.soComTexto = true;
    navio_ = new ParCodigoNome(txtCodNav, cboNavio, navio);
    ligaPares(txtPortoOrig, cboPortoOrig, true, false);
    // The terminal list searches a text of blanks; the other lists do nothing with one.
    terminal_->brancosContamComoTexto();

    // One fill place for each source of values: the opening, the container, the request, the
    // driver and the document. With separate places, a new look-up by one source takes back only
    // what that source had filled.
    carga_ = new Preenchimento(this);
    consultaUnidade_ = new Preenchimento(this);
    consultaRequisicao_ = new Preenchimento(this);
    consultaMotorista_ = new Preenchimento(this);
    consultaDocumento_ = new Preenchimento(this);
    // "Unidade de OFF-HIRE" is laid out ticked: a look-up that leaves it goes back to ticked.
    for (Preenchimento* lugar : {carga_, consultaUnidade_, consultaRequisicao_, consultaMotorista_, consultaDocumento_})
        lugar->defineVazio(chkOfHire, true);
}

// Fills a box on behalf of one place and makes the other four forget it, so a box has one owner at
// most. For example, a driver's name first filled by the opening passes to consultaMotorista_ when
// a CPF look-up replaces it, and carga_ no longer counts it as its own.
void frmZIRPreCadReceb::poe(Preenchimento* lugar, QLineEdit* caixa, const QVariant& valor, const std::optional<QString>& mostrado)
{
    for (Preenchimento* outro : {carga_, consultaUnidade_, consultaRequisicao_, consultaMotorista_, consultaDocumento_})
        if (outro != lugar)
            outro->esquece(caixa);
    // Only the opening fills in correction mode, as it shows a row that already exists; the
    // look-ups use the mode for new lines.
    lugar->preenche(caixa, valor, lugar == carga_ ? Preenchimento::Modo::Correcao : Preenchimento::Modo::NovaLinha, mostrado);
}

// The pair is tracked through its code box, so forgetting that box in the other places is enough
// to change the owner of the whole pair.
void frmZIRPreCadReceb::poe(Preenchimento* lugar, ParCodigoNome* par, const QString& codigo)
{
    for (Preenchimento* outro : {carga_, consultaUnidade_, consultaRequisicao_, consultaMotorista_, consultaDocumento_})
        if (outro != lugar)
            outro->esquece(par->caixa());
    lugar->preenche(par, codigo, lugar == carga_ ? Preenchimento::Modo::Correcao : Preenchimento::Modo::NovaLinha);
}

// Same ownership rule for a check box; the off-hire tick can come from the stored row or from an
// open instruction.
void frmZIRPreCadReceb::poe(Preenchimento* lugar, QCheckBox* caixa, const QVariant& valor)
{
    for (Preenchimento* outro : {carga_, consultaUnidade_, consultaRequisicao_, consultaMotorista_, consultaDocumento_})
        if (outro != lugar)
            outro->esquece(caixa);
    lugar->preenche(caixa, valor, lugar == carga_ ? Preenchimento::Modo::Correcao : Preenchimento::Modo::NovaLinha);
}

// Starts a new look-up for one place by dropping what its previous one brought in. The modality
// and the overdue date live outside the boxes, so they carry their own origin and go only when
// that origin is the one asking again.
void frmZIRPreCadReceb::novaConsulta(Preenchimento* lugar, Origem origem)
{
    // The off-hire authorisation goes with the document the previous look-up put in the B/L box.
    const bool documento = lugar->intocada(txtBl);
    // The question above must come before this call, which ends the previous fill; asked
    // afterwards, it could no longer tell whether the box still held it.
    lugar->novaConsulta();
    // The authorisation goes only if the document was still the filled one and the box is now
    // empty; a document the clerk typed keeps it. The value -1 differs from the 0 that blSaiu()
    // sets for a document not found.
    if (documento && txtBl->text().isEmpty())
        offhireId_ = -1;
    // A modality set by another source stays on screen and in modalidade_; without this test a new
    // look-up would erase a value that is not its own.
    if (origemModalidade_ == origem) {
        mostraModalidade(QString());
        origemModalidade_ = Origem::Nenhuma;
    }
    if (origemOverdue_ == origem) {
        dataOverdue_.clear();
        origemOverdue_ = Origem::Nenhuma;
    }
}

void frmZIRPreCadReceb::liga()
{
    ligaChecagens();
    aoPerderFoco(txtCntr, [this](QWidget*) { containerSaiu(); });
    aoPerderFoco(txtBl, [this](QWidget*) { blSaiu(); });

    connect(cboTpCadastro, qOverload<int>(&QComboBox::activated), this, [this] { tipoMudou(); });
    connect(grdAvarias, &QTableWidget::cellClicked, this, [this] { grdAvariasClique(); });
    connect(cmdGravar, &QPushButton::clicked, this, &frmZIRPreCadReceb::gravar);
    connect(cmdSair, &QPushButton::clicked, this, &frmZIRPreCadReceb::sair);
    connect(cmdPrint, &QPushButton::clicked, this, &frmZIRPreCadReceb::imprimirEstimativa);
    connect(cmdCancelVistoria, &QPushButton::clicked, this, &frmZIRPreCadReceb::habilitarVistoria);
}

// Called at the end of the constructor. Widgets outside the list, such as the buttons and the
// boxes with names from the list, are not part of this chain.
void frmZIRPreCadReceb::ordemDeTabulacao()
{
    const QList<QWidget*> ordem{txtReq, cboTpCadastro, txtCntr, txtTpCntr, cboTpCntr, rozDTPEntrada, rozHora, chkImpress,
                                txtCodArm, cboArm, chkOfHire, txtTara, txtMGW, rozDTManuf, txtBl, txtCodNav, cboNavio,
                                txtViagem, txtPortoOrig, cboPortoOrig, txtCodCliente, cboCliente, txtTerminal, cboTerminal,
                                txtDepot, cboDepot, txtPlaca, txtCodTransp, cboTransp, txtRg, txtMotorista};
    // setTabOrder() links two widgets at a time, so the list is chained in pairs: txtReq to
    // cboTpCadastro, then cboTpCadastro to txtCntr, and so on.
    for (int i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

// The kind is the combo's position, with -1 for none chosen. The rules below treat 0 as import, 1
// as export, 2 as off-hire, and 3 and 4 as the kinds that need a terminal.
int frmZIRPreCadReceb::tipo() const
{
    return cboTpCadastro->currentIndex();
}

// A code without a name gives an empty text, so the status panel still shows the code followed by
// the dash.
QString frmZIRPreCadReceb::FindStatusNome(const QString& codigo)
{
    return dados::nomeDoStatus(banco(), codigo).value_or(QString());
}

// ---------------------------------------------------------------------------------------------------
// Opening

void frmZIRPreCadReceb::carregaNovo()
{
    arquivos_->limpa();
    // There is no stored row yet, so no survey to enable; mostraEstimativa() turns the button on
    // once an estimate is found.
    cmdCancelVistoria->setEnabled(false);
    Mostra_DataHora();
    // Zero marks a row not yet written: gravar() then leaves the entry date to the server, and
    // habilitarVistoria() does nothing.
    PrecadId = 0;
    AgimpId = 0;
    txtCodTransp->clear();
    txtCodCliente->clear();
    txtCodNav->clear();
    txtPortoOrig->clear();
    txtMotorista->clear();
    lblSituacao->clear();
    fundo(lblSituacao, palette().color(QPalette::HighlightedText).name(), QStringLiteral("blue"));
    txtReq->setEnabled(true);
    txtReq->setFocus(Qt::OtherFocusReason);
}

// Fills the screen from the stored row. The order of the steps counts: the kind comes before the
// boxes it clears or disables, the container before the checks that depend on it, and the currency
// before the total that shows it.
void frmZIRPreCadReceb::carregaAlteracao()
{
    Ampulheta ampulheta;
    db::Connection& c = banco();
    chkImpress->setChecked(false);
    AgimpId = 0;
    PrecadId = repasse().PreCadRecebId;
    lblID->setText(QString::number(PrecadId));
    retrato_ = dados::RetratoLinha(QStringLiteral("PRECADRECEB"), QStringLiteral("PRECAD_ID"), colunasGravadasPreCadReceb());
    // The snapshot is taken before the row is read for the screen. If someone changes the row
    // between the two reads, the snapshot is the older one and the save can notice the difference;
    // the other way round, the change would go unnoticed.
    retrato_.tira(c, PrecadId);
    const auto lido = dados::lePreCadRecebParaEdicao(c, PrecadId);
    if (!lido)
        return;   // gone, or its carrier, type or line missing: only the id shows
    const dados::PreCadRecebParaEdicao& p = *lido;

    // The rules of kind 0 run first, then those of the stored kind further down. Kinds 1 and 3 do
    // not set the state of the port pair, so they keep it enabled as kind 0 left it.
    if (p.tipo)
        selecionaTipo(0);
    mostraModalidade(p.marca);
    mostraSituacao(p);
    if (p.coletor == QLatin1String("T")) {
        lblStatus->setText(QStringLiteral("VIA APP"));
        fundo(lblStatus, QStringLiteral("rgb(255, 255, 128)"), QStringLiteral("blue"));
        lblStatus->show();
    } else {
        lblStatus->hide();
    }
    lblTipoAvaria->setText(p.tipoAvar);
    PrecadId = p.id;
    poe(carga_, chkOfHire, p.offHire);
    if (p.preStatus)
        lblStatusEst->setText(*p.preStatus + QStringLiteral(" - ") + FindStatusNome(*p.preStatus));
    if (p.cargCode)
        lblTipoCarga->setText(*p.cargCode + QStringLiteral(" - ") + p.cargNome);
    // Must come before the codes are filled, because kinds 0 to 3 empty the terminal pair and
    // would wipe the stored terminal. A row with no kind is treated as kind 0.
    selecionaTipo(p.tipo.value_or(0));

    // Every box from the stored row through the opening's fill place: a text wider than its box shows,
    // and is saved, whole.
    const auto mostraTexto = [&](QLineEdit* caixa, const std::optional<QString>& texto) {
        if (texto)
            poe(carga_, caixa, *texto);
    };
    const auto mostraCodigo = [&](ParCodigoNome* par, const std::optional<QString>& codigo) {
        if (codigo)
            poe(carga_, par, *codigo);
    };
    // Filling a box by code moves no focus, so the container check is called by hand. It goes
    // before the document, since blSaiu() compares the contract with CntrId.
    if (p.container) {
        poe(carga_, txtCntr, *p.container);
        containerSaiu();
    }
    // The document is checked against the contracts only for an off-hire return; for the other
    // kinds it is just shown.
    if (p.bl) {
        poe(carga_, txtBl, *p.bl);
        if (p.tipo.value_or(0) == 2)
            blSaiu();
    }
    // Cleared first, so that a row without a valid date does not keep an earlier moment.
    momentoGuardado_ = QDateTime();
    if (p.data.isValid())
        mostraMomentoGuardado(p.data);
    mostraCodigo(transportadora_, p.transpCode);
    // The check looks at the container number and the type together, so it runs once both boxes
    // are filled.
    if (p.typeCode) {
        poe(carga_, tipoCntr_, *p.typeCode);
        tipoSaiu();
    }
    if (p.rg)
        poe(carga_, txtRg, pregate::cpfSemPontuacao(*p.rg));
    if (p.motor) {
        poe(carga_, txtMotorista, *p.motor);
        poe(carga_, txtPlaca, p.placa);
        // Remembers which CPF the name belongs to, so cpfSaiu() can drop the name when the CPF
        // changes. It reads the box, so txtRg has to be filled before this point.
        cpfDoNome_ = txtRg->text();
    }
    mostraCodigo(cliente_, p.clienteCode);
    mostraCodigo(navio_, p.navCode);
    mostraCodigo(porto_, p.portCode);
    mostraCodigo(terminal_, p.termCode);
    mostraTexto(txtViagem, p.viagem);
    mostraCodigo(armador_, p.armCode);
    mostraCodigo(deposito_, p.depotCode);

    // Payer details belong to import returns alone; for the other kinds the authorisation tab
    // keeps its plain caption and empty panels.
    if (tipo() == 0 && p.tpPagador)
        mostraPagador(p);

    // A row tied to a time slot keeps its request box locked, even if no request number was read.
    // If the slot itself is not found, its caption and panel are hidden.
    if (p.hrId) {
        if (p.agimpNumero) {
            poe(carga_, txtReq, *p.agimpNumero);
            pregate::mostraMomento(p.agimpData, lblDtReq, lblHrReq);
            AgimpId = p.agimpId;
        }
        txtReq->setEnabled(false);
        if (const auto faixa = dados::faixaDoAgendamento(c, *p.hrId)) {
            pregate::mostraFaixa(Label27, lblFaixa, *faixa);
        } else {
            Label27->hide();
            lblFaixa->hide();
        }
    }
    // Set before mostraEstimativa(), which writes this currency in front of the total.
    moeda_ = p.moeda;
    mostraEstimativa();
    arquivos_->carrega(PrecadId, txtCntr->text());
    mostraListaOverdue();
    // Comes last, so that an active instruction leaves its own tab in front. Passing carga_ makes
    // the off-hire tick part of the opening's fill, not of a container look-up.
    Mostra_Instrucao(txtCntr->text().trimmed().toUpper(), carga_);
}

// The tests run by priority: a refusal hides everything else, a missing or "WS" status comes next,
// and only then does the authorisation code count. A refused row still at "WS" therefore reads
// "RECUSA", not "AGUARDANDO VISTORIA". A code outside those tested leaves the panel as it was.
void frmZIRPreCadReceb::mostraSituacao(const dados::PreCadRecebParaEdicao& p)
{
    const QString status = p.preStatus.value_or(QString());
    const auto autorizado = [&] {
        return !p.clienteTipo || *p.clienteTipo == QLatin1String("N") ? QStringLiteral("AUTORIZADO O RECEBIMENTO") : QStringLiteral("AUTORIZADO ARMADOR");
    };
    if (p.recusa) {
        lblSituacao->setText(QStringLiteral("RECUSA - ") + p.recusaData.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        fundo(lblSituacao, QStringLiteral("rgb(255, 128, 128)"), QStringLiteral("blue"));
    } else if (!p.preStatus || status == QLatin1String("WS")) {
        // No colour is set here, so the panel keeps the white and blue it was laid out with.
        lblSituacao->setText(QStringLiteral("AGUARDANDO VISTORIA"));
    } else if (!p.autor || *p.autor == QLatin1String("L")) {
        lblSituacao->setText(autorizado());
        fundo(lblSituacao, QStringLiteral("rgb(192, 255, 192)"), QStringLiteral("blue"));
    } else if (*p.autor == QLatin1String("E")) {
        lblSituacao->setText(QStringLiteral("AUTORIZADO ARMADOR"));
        fundo(lblSituacao, QStringLiteral("rgb(192, 255, 255)"), QStringLiteral("blue"));
    } else if (*p.autor == QLatin1String("F")) {
        lblSituacao->setText(QStringLiteral("SEM AUTORIZAÇÃO DE RECEBIMENTO"));
        fundo(lblSituacao, QStringLiteral("rgb(255, 224, 192)"), QStringLiteral("blue"));
    } else if (*p.autor == QLatin1String("T")) {
        lblSituacao->setText(QStringLiteral("RECEBIMENTO LIVRE"));
    }
}

// The payer code is read without a test, so the caller must make sure it is present. An unknown
// code returns before anything changes, and the caption stays "Cliente".
void frmZIRPreCadReceb::mostraPagador(const dados::PreCadRecebParaEdicao& p)
{
    const QString codigo = *p.tpPagador;
    if (codigo == QLatin1String("1"))
        lblFieldLabel0->setText(QStringLiteral("Importador"));
    else if (codigo == QLatin1String("2"))
        lblFieldLabel0->setText(QStringLiteral("Transportador"));
    else if (codigo == QLatin1String("3"))
        lblFieldLabel0->setText(QStringLiteral("Armador"));
    else if (codigo == QLatin1String("4"))
        lblFieldLabel0->setText(QStringLiteral("Despachante"));
    else
        return;
    // The role is already in the caption at this point; if the payer's record is not found, only
    // the panels stay empty.
    const auto g = dados::pagadorDoPreCadastro(banco(), p);
    if (!g)
        return;
    lblClienteAut->setText(g->nome);
    lblDataAprov->setText(p.dtAutorizacao.toString(QStringLiteral("dd/MM/yyyy")));
    lblHoraAprov->setText(p.dtAutorizacao.toString(QStringLiteral("HH:mm")));
    lblContato->setText(p.autContato);
    // The authorisation number shown is the pre-registration's own id.
    lblNumAutor->setText(QString::number(p.id));
    lblTel->setText(g->telefone);
    lblFax->setText(g->fax);
    lblEnd->setText(g->endereco);
    lblCid->setText(g->cidade);
    lblEst->setText(g->estado);
    lblCep->setText(g->cep);
    lblCnpj->setText(g->cnpj);
    lblInsc->setText(g->inscricao);
}

// Shows the estimate's header, its lines and the total. Without a header it returns at once and
// touches nothing, so the grid is cleared only when there is something to put in it.
void frmZIRPreCadReceb::mostraEstimativa()
{
    db::Connection& c = banco();
    const auto cabecalho = dados::cabecalhoPreEstimativa(c, PrecadId);
    if (!cabecalho)
        return;
    lblNumEst->setText(cabecalho->codigo);
    lblDtEst->setText(cabecalho->data.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    grdAvarias->setRowCount(0);
    const auto linhas = dados::linhasPreEstimativa(c, PrecadId);
    double total = 0;
    for (const auto& x : linhas) {
        const int r = grdAvarias->rowCount();
        grdAvarias->insertRow(r);
        // The cells follow the order of the grid's headings. The item number is padded to five
        // digits, so 7 shows as "00007", and a line without one gets an empty cell.
        const QStringList celulas{QString::number(x.itesId),
                                  x.item ? QStringLiteral("%1").arg(*x.item, 5, 10, QLatin1Char('0')) : QString(),
                                  x.servCode, x.localCode, x.damagCode, x.respoCode, decimal(x.quant), decimal(x.horas),
                                  decimal(x.comprimento), decimal(x.largura)};
        for (int k = 0; k < celulas.size(); ++k)
            grdAvarias->setItem(r, k, new QTableWidgetItem(celulas[k]));
        // All lines are listed but only those with "T" as responsible are added up. With one such
        // line of 100 material and 50 labour, and another party's line of 80 and 20, the total
        // shown is 150.
        if (x.responsavel == QLatin1String("T"))
            total += x.material + x.maoDeObra;
    }
    if (!linhas.isEmpty())
        lbltotal->setText(moeda_ + QStringLiteral(" - ") + QLocale().toString(total, 'f', 2));   // the workstation's format
    cmdCancelVistoria->setEnabled(true);
}

// Fills one panel with one of two things: the off-hire criterion for kind 2, or the container's
// place in the overdue list for any other. It reads tipo(), so the kind must already be set.
void frmZIRPreCadReceb::mostraListaOverdue()
{
    db::Connection& c = banco();
    if (tipo() == 2) {
        // Two levels of optional: the outer one says whether a record was found, the inner one
        // whether it holds a text. A record without a text changes the caption and leaves the
        // panel alone.
        if (const auto criterio = dados::criterioOffHire(c, CntrId)) {
            Label15->setText(QStringLiteral("Critério/Seguro"));
            if (*criterio)
                lblOverdeu->setText(**criterio);
        }
        return;
    }
    const auto o = dados::overdueDoContainer(c, txtCntr->text(), false);
    if (!o) {
        fundo(lblOverdeu, QStringLiteral("white"));
        lblOverdeu->setText(QStringLiteral("NÃO LOCALIZADO EM LISTA"));
        // An empty date here makes gravar() send no overdue date, so a container that is not on
        // the list is saved without one.
        dataOverdue_.clear();
    } else if (o->arquivo) {
        fundo(lblOverdeu, QStringLiteral("rgb(0, 255, 0)"), QStringLiteral("rgb(255, 0, 0)"));
        lblOverdeu->setText(o->data.toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QStringLiteral(" - ") + *o->arquivo);
    }
}

// The label and modalidade_ change together, and gravar() stores modalidade_ as the row's mark. A
// code other than "PA" or "PO", the empty one included, hides the label and clears the value.
void frmZIRPreCadReceb::mostraModalidade(const QString& codigo)
{
    if (codigo == QLatin1String("PA") || codigo == QLatin1String("PO")) {
        lblModalidade->setText(codigo == QLatin1String("PA") ? QStringLiteral("P O R T A") : QStringLiteral("P O R T O"));
        modalidade_ = codigo;
        lblModalidade->show();
    } else {
        lblModalidade->hide();
        modalidade_.clear();
    }
}

// Only an open instruction marked "T" is shown; otherwise the current tab and the boxes are left
// as they are.
void frmZIRPreCadReceb::Mostra_Instrucao(const QString& numero, Preenchimento* lugar)
{
    const auto i = dados::instrucaoAbertaDoContainer(banco(), numero);
    if (!i || i->ativo != QLatin1String("T"))
        return;
    SSTab1->setCurrentIndex(5);
    if (i->texto)
        txtInstrucao->setPlainText(*i->texto);
    if (i->tipoNome) {
        lblDtOverdue->setText(*i->tipoNome);
        // The tick follows the instruction: code "OFF" sets it, another code takes it off. A
        // caller that passes no place has the fill credited to the container look-up, so the next
        // look-up can undo it.
        poe(lugar ? lugar : consultaUnidade_, chkOfHire, i->tipoCode == QLatin1String("OFF"));
    }
}

// ---------------------------------------------------------------------------------------------------
// Kinds of return and field checks

void frmZIRPreCadReceb::selecionaTipo(int indice)
{
    cboTpCadastro->setCurrentIndex(indice);
    // The combo's activated signal comes only from a choice made by the user, so a kind set by
    // code has to apply its rules through this call.
    tipoMudou();
}

// Applies the rules of the chosen kind. With no kind it still shows the off-hire box and sets the
// condition for the line list, then stops.
void frmZIRPreCadReceb::tipoMudou()
{
    // Shown again on every change, because only kind 2 hides it and no other branch brings it
    // back.
    chkOfHire->show();
    const int t = tipo();
    // Lessors for an off-hire return, shipping lines for any other kind or none.
    armador_->defineCondicao(condicaoArmador(), {t == 2 ? QStringLiteral("L") : QStringLiteral("A")});
    if (t < 0)
        return;
    // Kinds 0 to 3 empty the terminal pair, so a terminal chosen under another kind does not stay
    // behind; kind 4 keeps what is there.
    const auto esvaziaTerminal = [&] {
        txtTerminal->clear();
        cboTerminal->clear();
    };
    switch (t) {
    case 0:
    case 1:
        esvaziaTerminal();
        habilitaPar(terminal_, false);
        // Only the import kind takes a B/L here; an export shares the rest of this branch with the
        // box disabled.
        txtBl->setEnabled(t == 0);
        if (t == 0)
            habilitaPar(porto_, true);
        habilitaPar(cliente_, true);
        habilitaPar(navio_, true);
        txtViagem->setEnabled(true);
        Label14->setText(t == 0 ? QStringLiteral("Importador") : QStringLiteral("Exportador"));
        break;
    case 2:
        esvaziaTerminal();
        habilitaPar(terminal_, false);
        txtBl->setEnabled(true);
        habilitaPar(porto_, false);
        habilitaPar(cliente_, false);
        habilitaPar(navio_, false);
        txtViagem->setEnabled(false);
        Label19->setText(QStringLiteral("NºDoc"));
        // Hiding leaves the tick as it is, and gravar() reads the box whether it is visible or
        // not.
        chkOfHire->hide();
        break;
    case 3:
        esvaziaTerminal();
        habilitaPar(terminal_, true);
        txtBl->setEnabled(false);
        habilitaPar(cliente_, false);
        habilitaPar(navio_, true);
        txtViagem->setEnabled(true);
        break;
    case 4:
        habilitaPar(terminal_, true);
        habilitaPar(porto_, false);
        habilitaPar(cliente_, false);
        habilitaPar(navio_, false);
        txtViagem->setEnabled(false);
        break;
    default:
        break;
    }
}

// A number of 1 to 10 characters is refused unless the type is "GENS"; one with 11 passes. An
// empty number is let through, since the save asks for it.
void frmZIRPreCadReceb::tipoSaiu()
{
    const QString numero = txtCntr->text().trimmed();
    if (!numero.isEmpty() && numero.size() <= 10 && txtTpCntr->text().trimmed() != QLatin1String("GENS"))
        recusa(QStringLiteral("Numero do Container errado !"), txtCntr);
}

// For an off-hire return the B/L box holds a contract document; this finds the contract, keeps its
// id and suggests its lessor. Other kinds leave at once, as their B/L is plain text. Neither
// warning blocks the clerk.
void frmZIRPreCadReceb::blSaiu()
{
    if (tipo() != 2)
        return;
    Ampulheta ampulheta;
    db::Connection& c = banco();
    // Another document: the lessor the previous one put in the line pair goes first.
    consultaDocumento_->novaConsulta();
    // The document is looked up without its apostrophes; the box keeps what was typed.
    const auto contrato = dados::contratoOffHire(c, semApostrofos(txtBl->text()).trimmed().toUpper());
    if (!contrato) {
        // Zero records that the document was looked up and not found, so the id of an earlier
        // contract is not saved with this one.
        offhireId_ = 0;
        // The hourglass goes before the message opens, otherwise the clerk would face the dialog
        // with a busy cursor.
        ampulheta.restaura();
        aviso(QStringLiteral("Contrato de OffHire não Localizado !"));
        return;
    }
    offhireId_ = contrato->offhireId;
    // The contract's lessor is only a suggestion: a line the clerk has already chosen stays.
    if (!armador_->temEscolha())
        poe(consultaDocumento_, armador_, contrato->leasCode);
    // A contract that does not list the container brings a warning only, and offhireId_ keeps the
    // contract found.
    if (offhireId_ > 0 && !dados::containerNoContratoOffHire(c, offhireId_, CntrId)) {
        ampulheta.restaura();
        aviso(QStringLiteral("Container não Localizado no Contrato !"));
    }
}

// An empty plate is not checked on leaving the box; confereGravacao() is what requires it.
void frmZIRPreCadReceb::placaSaiu()
{
    if (txtPlaca->text().trimmed().isEmpty())
        return;
    pregate::conferePlaca(txtPlaca);
}

void frmZIRPreCadReceb::cpfSaiu()
{
    // A name that came with another CPF (its driver's look-up, the stored row) and that the clerk did not
    // type goes first, so it never reaches the save with this one.
    if (pregate::cpfSemPontuacao(semApostrofos(txtRg->text()).trimmed().toUpper()) != cpfDoNome_
        && (carga_->intocada(txtMotorista) || consultaMotorista_->intocada(txtMotorista))) {
        // Both places give up the box before it is emptied, so neither takes it for its own fill
        // when the next look-up starts.
        carga_->esquece(txtMotorista);
        consultaMotorista_->esquece(txtMotorista);
        txtMotorista->clear();
        cpfDoNome_.clear();
    }
    // The carrier must be chosen before the driver is looked up; without one the check ends here,
    // and the CPF stays as typed.
    if (!transportadora_->temEscolha())
        return void(aviso(QStringLiteral("Por favor informe a Transportadora !")));
    // Reduces the CPF to bare characters, so "111.222.333-44" becomes "11122233344", and puts it
    // back in the box, where the next steps read it.
    QString cpf = semApostrofos(txtRg->text()).trimmed().toUpper();
    cpf.remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    txtRg->setText(cpf);
    if (cpf.isEmpty())
        return;
    if (!pregate::aceitaCpf(txtRg, QStringLiteral("Numero do CPF/Documento Invalido !")))
        return;
    // The look-up receives the name box and can write in it, so the text from before is kept to
    // tell afterwards whether it changed.
    const QString nomeAntes = txtMotorista->text();
    if (const auto motorista = pregate::procuraMotorista(txtRg, txtMotorista, cmdGravar, false)) {
        motoId_ = *motorista;
        // Only a name that changed is registered as filled by the look-up, together with the CPF
        // it belongs to. If the look-up leaves the clerk's own text in place, that text stays the
        // clerk's and is not cleared when the CPF changes.
        if (txtMotorista->text() != nomeAntes) {
            poe(consultaMotorista_, txtMotorista, txtMotorista->text());
            cpfDoNome_ = txtRg->text();
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Save

bool frmZIRPreCadReceb::confereGravacao()
{
    // The checks stop at the first one that fails, so the clerk gets one message at a time, in the
    // order written here. Which of them apply depends on the kind.
    const int t = tipo();
    const QString bl = txtBl->text().trimmed();
    if (t < 0)
        return recusa(QStringLiteral("Por favor, selecione o Tipo de Cadastro !"), cboTpCadastro);
    if (txtCntr->text().isEmpty())
        return recusa(QStringLiteral("Por favor digite o numero do contêiner !"), txtCntr);
    if (!armador_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Armador do Container !"), txtCodArm);
    // Only these kinds need a ship; for kinds 2 and 4 tipoMudou() disables the ship pair, so
    // asking for one would block the save.
    const bool comNavio = t == 0 || t == 1 || t == 3;
    if (comNavio && txtCodNav->text().isEmpty())
        return recusa(QStringLiteral("Por favor digite o Código do Navio !"), txtCodNav);
    if (comNavio && !navio_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione Navio !"), cboNavio);
    // For this one line code the B/L is required without asking the database; other lines are
    // checked by the last test of this method.
    if (t == 0 && txtCodArm->text().trimmed() == QLatin1String("MSC") && bl.isEmpty())
        return recusa(QStringLiteral("Por favor informe o Numero do B/L !"), txtBl);
    if (t == 0 || t == 1) {
        if (!cliente_->temEscolha())
            return recusa(QStringLiteral("Por favor selecione o Cliente !"), cboCliente);
        if (txtCodCliente->text().isEmpty())
            return recusa(QStringLiteral("Por favor digite o Código do Cliente !"), txtCodCliente);
        if (txtPortoOrig->text().isEmpty())
            return recusa(QStringLiteral("Por favor digite o Código do Porto !"), txtPortoOrig);
        if (!porto_->temEscolha())
            return recusa(QStringLiteral("Por favor selecione Porto !"), cboPortoOrig);
    }
    if (t == 2 && bl.isEmpty())
        return recusa(QStringLiteral("Por favor o Documento de OffHire !"), txtBl);
    if ((t == 3 || t == 4) && !terminal_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Terminal !"), cboTerminal);
    if (txtTpCntr->text().isEmpty())
        return recusa(QStringLiteral("Por favor digite o Código do Container !"), txtTpCntr);
    if (!tipoCntr_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione Tipo de Container !"), cboTpCntr);
    if (!transportadora_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Transportadora !"), txtCodTransp);
    if (txtRg->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite o RG Motorista !"), txtRg);
    if (!pregate::aceitaCpf(txtRg, QStringLiteral("Numero do CPF invalido !")))
        return false;
    // The same clean-up as in cpfSaiu(), repeated because gravar() stores the text of this box as
    // it stands.
    QString cpf = semApostrofos(txtRg->text()).trimmed().toUpper();
    cpf.remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    txtRg->setText(cpf);
    if (txtMotorista->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite o Nome do Motorista !"), txtMotorista);
    if (txtPlaca->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite a Placa do Veículo !"), txtPlaca);
    if (!deposito_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Deposito !"), txtDepot);
    const QString codigoTipo = txtTpCntr->text().trimmed();
    // A number of up to 10 characters is accepted only for these two type codes, which have no
    // standard container number to check.
    if (txtCntr->text().size() <= 10 && codigoTipo != QLatin1String("GEN") && codigoTipo != QLatin1String("GENS"))
        return recusa(QStringLiteral("Por favor informe o numero correto do container !"));
    // Placed at the end, so the database is asked only after the boxes have passed the other
    // checks.
    if (t == 0 && bl.isEmpty() && ArmadorExigeBL(banco(), txtCodArm->text()))
        return recusa(QStringLiteral("Por favor informe o Numero do B/L !"));
    return true;
}

// Collects, checks and writes the row, then prints, refreshes the list and closes. Up to the
// write, a failure leaves the window as it was; after it, the window already stands for the saved
// row, so pressing Gravar again changes that row and does not create a second one.
void frmZIRPreCadReceb::gravar()
{
    // Declared outside the chain because the steps share them by reference: the check fills p, the
    // write fills gravado, and both are read after the chain ends.
    dados::PreCadRecebDaTela p;
    dados::PreCadRecebGravado gravado;
    // The chain checks the boxes, compares the snapshots of the row and of the container, and
    // writes. A clash on the unique index of the request id becomes a message that points to the
    // request box.
    const bool ok =
        Gravacao(this)
            .verifica([&] {
                if (!confereGravacao())
                    return false;
                const int t = tipo();
                p.precadId = PrecadId;
                p.tipo = t;
                p.container = txtCntr->text().trimmed().toUpper();
                // Tare and MGW as the register holds them while the boxes still show what the
                // container check filled; what was typed, as read.
                for (auto [caixa, rotulo, valor] : {std::tuple{txtTara, QStringLiteral("Tara"), &p.tara},
                                                    std::tuple{txtMGW, QStringLiteral("MGW"), &p.payload}}) {
                    if (consultaUnidade_->intocada(caixa))
                        *valor = consultaUnidade_->valor(caixa, QVariant()).toDouble();
                    else if (!pregate::numeroDaCaixa(caixa, rotulo, *valor))
                        return false;
                }
                // An untouched mask reads "__/____" and means no date; it is skipped here so that
                // it is not refused as an invalid month.
                const QString fabricacao = textoMascarado(rozDTManuf);
                if (fabricacao != QLatin1String("__/____")) {
                    // The box holds only month and year, so the date stored is the first of the
                    // month: "05/2019" becomes 01/05/2019.
                    p.fabricacao = QDate::fromString(QStringLiteral("01/") + fabricacao, QStringLiteral("dd/MM/yyyy"));
                    // A month that does not exist ("13/2020", "00/2020") is refused, never stored as empty.
                    if (!p.fabricacao.isValid())
                        return pregate::recusa(QStringLiteral("Por favor informe uma data de fabricação válida !"), rozDTManuf);
                }
                tomaValoresComuns(p);
                // A new row is dated by the server when it is written; an alteration stores the boxes.
                if (PrecadId > 0) {
                    // This call only checks that the boxes hold a usable date and time; the moment
                    // that is stored comes from momentoDasCaixas().
                    const auto momento = pregate::momentoParaGravar(rozDTPEntrada, rozHora);
                    if (!momento)
                        return false;
                    p.data = momentoDasCaixas();
                }
                // Type and line are converted directly because confereGravacao() has already
                // required a choice. The ship is optional for some kinds, so its id goes through
                // idEscolhido().
                p.typeId = tipoCntr_->id().toLongLong();
                p.armId = armador_->id().toLongLong();
                p.navId = pregate::idEscolhido(navio_);
                p.cpf = txtRg->text();
                p.viagem = pregate::maiusculas(txtViagem);
                p.bl = pregate::maiusculas(txtBl);
                p.marca = modalidade_.trimmed();
                // The date is kept as text in exactly this format; when empty, the field in p is
                // left untouched.
                if (!dataOverdue_.isEmpty())
                    p.overData = QDateTime::fromString(dataOverdue_, QStringLiteral("dd/MM/yyyy HH:mm"));
                p.offhireId = offhireId_;
                p.agimpId = AgimpId;
                p.offHire = chkOfHire->isChecked();
                return true;
            })
            .confereLinha(retrato_, cmdGravar)
            .confereLinha(retratoCntr_, txtTara)
            .grava([&](db::Connection& c) { gravado = dados::gravaPreCadastroRecebimento(c, p); })
            .traduz(db::TipoErro::Unicidade, dados::kAgendamentoImpJaCadastrado, txtReq, QStringLiteral("UX_PRECADRECEB_AGIMP_ID"))
            .executa();
    // Nothing below may run without a written row: the id, the print and the new snapshot all
    // depend on it.
    if (!ok)
        return;

    // The entry boxes show the moment the row was dated with, so a second Gravar (the window left
    // open by a failure after the commit) stores that moment again, not what the boxes held before.
    if (gravado.inclusao)
        mostraMomentoGuardado(gravado.data);
    else
        momentoGuardado_ = p.data;
    // A row just inserted has no snapshot yet, so one is taken now, and a second Gravar has
    // something to compare with.
    if (!retrato_.tirado() || retrato_.id() != gravado.id) {
        retrato_ = dados::RetratoLinha(QStringLiteral("PRECADRECEB"), QStringLiteral("PRECAD_ID"), colunasGravadasPreCadReceb());
        retrato_.tira(banco(), gravado.id);
    }

    // From here on the window edits the stored row. With the id left at zero, another Gravar would
    // insert again.
    PrecadId = gravado.id;
    lblID->setText(QString::number(gravado.id));
    motoId_ = gravado.motoId;
    // Printed only after the write, because the order is built from the saved row's id.
    if (chkImpress->isChecked())
        ImprimeAutorizacaoVistoria(int(gravado.id));
    // A refresh that fails ends here: the window stays open on the saved row (a second Gravar
    // changes that row).
    try {
        if (!atualizaLista(true))
            return;
    } catch (const std::exception& e) {
        mostraFalha(e);
        return;
    }
    // Reset only once the refresh has gone through; on the early returns above the id has to
    // survive for a second Gravar.
    PrecadId = 0;
    AgimpId = 0;
    fechaFormulario(this);
}

// ---------------------------------------------------------------------------------------------------
// The pre-estimate, the survey, leaving

void frmZIRPreCadReceb::grdAvariasClique()
{
    const int linha = grdAvarias->currentRow();
    if (linha < 0)
        return;
    // The leading zero makes an empty or missing cell read as 0, which the next test rejects,
    // while "45" becomes "045" and still reads as 45.
    const qint64 id = (QStringLiteral("0") + (grdAvarias->item(linha, 0) ? grdAvarias->item(linha, 0)->text() : QString())).toLongLong();
    if (id <= 0)
        return;
    try {
        const auto d = dados::detalheLinhaPreEstimativa(banco(), id);
        if (!d)
            return;
        // A quantity shows without padding, 2.5 as "2,5", while the measures and hours below go
        // through decimal() and show as "2,50".
        if (d->quant)
            lblQtd->setText(textoDoNumero(*d->quant));
        if (d->comprimento)
            lblComprimento->setText(decimal(d->comprimento));
        if (d->largura)
            lblLargura->setText(decimal(d->largura));
        if (d->localCode)
            lblLocalAvaria->setText(*d->localCode + QStringLiteral(" - ") + d->localNome);
        if (d->damagCode)
            lblAvaria->setText(*d->damagCode + QStringLiteral(" - ") + d->damagNome);
        if (d->servCode)
            lblServico->setText(*d->servCode + QStringLiteral(" - ") + d->servNome);
        if (d->respoCode)
            lblResponse->setText(*d->respoCode + QStringLiteral(" - ") + d->respoNome);
        if (d->horas)
            lblQtdHrs->setText(decimal(d->horas));
        lblItem->setText(grdAvarias->item(linha, 1) ? grdAvarias->item(linha, 1)->text() : QString());
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmZIRPreCadReceb::imprimirEstimativa()
{
    // With no row saved the label is empty and the id reads as 0, which also skips the demand for
    // a line below.
    const qint64 id = (QStringLiteral("0") + lblID->text().trimmed()).toLongLong();
    // The lines of the chosen shipping line, unless only the third party's are asked for: without a
    // line chosen there is nothing to print.
    if (id > 0 && !chk3Rd->isChecked() && !armador_->temEscolha()) {
        erro(QStringLiteral("Por favor selecione o Armador para imprimir a Estimativa !"));
        return;
    }
    // The line id goes as 0 when none is chosen, which after the test above happens only with the
    // third-party box ticked or with no row saved.
    imprimeEstimativaPre(this, id, armador_->temEscolha() ? armador_->id().toLongLong() : 0, chk3Rd->isChecked(), txtCntr->text());
}

// Puts the saved pre-registration back to waiting for survey, after a confirmation. It needs a
// stored row, so it does nothing while PrecadId is zero.
void frmZIRPreCadReceb::habilitarVistoria()
{
    if (PrecadId == 0)
        return;
    if (!pergunta(QStringLiteral("Confirma habilitação Vistoria ? ")))
        return;
    const QString documento = txtCntr->text();
    // Two separate results: ok says that the database work went through, feito says that the row
    // was really changed. The window closes only when both hold.
    bool feito = false;
    const bool ok = gravaNoBanco([&](db::Connection& c) {
        feito = dados::habilitaVistoria(c, PrecadId, documento, sessao().UsuarioLogin);
    });
    if (!ok || !feito)
        return;   // closed by a gate-in or cancelled meanwhile: nothing changes and the window stays
    lblStatusEst->setText(QStringLiteral("WS - Aguardando Vistoria"));
    // Unlike in gravar(), a failed refresh does not keep the window open: the change is already
    // stored, and the failure is only shown.
    try {
        atualizaLista(true);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    fechaFormulario(this);
}

// Leaves without saving. The list is still refreshed, and a failure there is shown but does not
// stop the window from closing.
void frmZIRPreCadReceb::sair()
{
    try {
        // Lives inside the try block, so it is destroyed before the handler shows its message.
        Ampulheta ampulheta;
        atualizaLista(false);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    fechaFormulario(this);
}

// The open list read again before the window closes: Sair refreshes the list and its totals by type
// only (not those by line and type, nor the grand total); a save and the survey's re-enabling refresh
// everything. The totals grids keep the filter they were opened with; the list and the grand total
// read the screen's.
bool frmZIRPreCadReceb::atualizaLista(bool totais)
{
    // Each step may show a failure, during which the list can be closed: one closed meanwhile is left
    // alone.
    const QPointer<frmPreCadReceb> lista = qobject_cast<frmPreCadReceb*>(lista_.lista());
    // With no list open, or a window of another class in its place, there is nothing to refresh,
    // and that counts as success.
    if (!lista)
        return true;
    // The result is false only when atualiza() returned true, the list is still open and it
    // reports a failed refresh. A list closed along the way counts as success, so gravar() goes on
    // to close.
    if (totais)
        return !lista->atualiza(false) || !lista || !lista->atualizacaoFalhou();
    // The pointer turns null by itself when the list is destroyed, so it is tested again before
    // each further step.
    lista->Mostra_Caminhao();
    if (lista)
        lista->Lista_Caminhao();
    if (lista)
        lista->Grid_TotaisPorTipo();
    return true;
}

}  // namespace qv
