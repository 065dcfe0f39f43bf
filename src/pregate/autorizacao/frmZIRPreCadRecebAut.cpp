/*
 * Takes one pre-registered container return through its authorisation: shows it, lets the clerk
 * choose who pays, and saves the decision. The constructor builds the pages and then loads the
 * record, which replays the stored payer's option. An option empties the payer boxes and may fill
 * them from a register by id or by CNPJ; the stored authorisation is laid over that. Two fill
 * trackers remember what the program put in a box, so that the save can tell it from what was
 * typed. The payer ids kept as members follow the last record found and decide which id is
 * written.
 */
#include "pregate/autorizacao/frmZIRPreCadRecebAut.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Datas.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/PainelArquivos.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "common/Vinculador.h"
#include "pregate/ArquivosPreCadastro.h"
#include "pregate/EdicaoPreCadastro.h"
#include "pregate/autorizacao/TermosAutorizacao.h"
#include "pregate/autorizacao/frmAutPrecadRec.h"
#include "pregate/dados/ArquivosPreCadastro.h"
#include "pregate/dados/PreCadRecebEdicao.h"
#include "pregate/estimativa/ImpressaoPreEstimativa.h"
#include "shell/Sessao.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qv {

namespace {

// Fixed rather than taken from the workstation, so that the grid and the value box show the same
// form on any machine.
const QLocale kBrasil(QLocale::Portuguese, QLocale::Brazil);

// What an empty date box shows under kMascaraData. dataDaCaixa compares the box against this exact
// text, so the prompt and the mask have to change together; the same holds for the hour pair.
const QString kDataVazia = QStringLiteral("__/__/____");
const QString kHoraVazia = QStringLiteral("__:__");
const QString kMascaraData = QStringLiteral("##/##/####");
const QString kMascaraHora = QStringLiteral("##:##");
const QString kPreCadastroNaoEncontrado = QStringLiteral("Pré-Cadastro não encontrado !");

// Two decimals with Brazilian separators: 1234.5 gives "1.234,50". A null gives an empty text,
// which keeps "not informed" apart from "0,00".
QString numero(const std::optional<double>& v)
{
    return v ? kBrasil.toString(*v, 'f', 2) : QString();
}

// The number as it is stored: no grouping, no fixed decimals, the workstation's decimal separator.
QString numeroComoGuardado(double v)
{
    // The option is set on this local copy only, so other uses of the default locale keep their
    // grouping. 2200.0 gives "2200"; 2200.5 gives "2200,5" where the separator is a comma.
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local.toString(v, 'f', QLocale::FloatingPointShortest);
}

// A masked date box's date; nullopt while it is empty (shows only its prompt), an invalid date for a
// text that is no date.
std::optional<QDate> dataDaCaixa(const QLineEdit* caixa)
{
    // Three outcomes, and callers must test them in this order: no value for an empty box, then
    // isValid() for a text such as "31/02/2024", then the date itself. Reading the date without
    // the first test would dereference nothing.
    const QString t = textoMascarado(caixa);
    if (t == kDataVazia || aparaEspacos(caixa->text()).isEmpty() || caixa->text() == QLatin1String("//"))
        return std::nullopt;
    return QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

bool horaVazia(const QLineEdit* caixa)
{
    // Empty covers the bare prompt, blanks and a lone ":". A half-typed hour such as "1_:__" is
    // not empty, so it reaches the parsing in the callers and is refused there.
    const QString t = textoMascarado(caixa);
    return t == kHoraVazia || aparaEspacos(caixa->text()).isEmpty() || caixa->text() == QLatin1String(":");
}

// The value box read with "0" put in front of its text: empty is 0, a sign makes no number.
std::optional<double> valorDaCaixa(const QString& texto)
{
    // The empty box is settled here as zero, so a result of nullopt can only mean that the text
    // did not read as a number. gravar relies on that to refuse it.
    if (aparaEspacos(texto).isEmpty())
        return 0.0;
    return leNumeroSemSinal(texto);
}

// A text of the save as the authorisation stores it: no apostrophes, upper case, trimmed.
QString normalizaTexto(const QString& t)
{
    // Example: " Rua D'Água " is stored as "RUA DÁGUA".
    return aparaEspacos(semApostrofos(t)).toUpper();
}

// Null and blank both come out as an empty text. Where an empty text must not overwrite the box,
// callers test with preenchido first.
QString maiusculo(const std::optional<QString>& t)
{
    return t ? aparaEspacos(*t).toUpper() : QString();
}

// A text of blanks only counts as not filled, the same as null.
bool preenchido(const std::optional<QString>& t)
{
    return t && !aparaEspacos(*t).isEmpty();
}

// A box of the payer's record takes the register's text as shown.
void poeRegistroPagador(Preenchimento* lugar, QLineEdit* caixa, const QString& texto)
{
    // The text goes in twice, as the value remembered and as the text shown, so reading an
    // untouched box back gives exactly what was displayed.
    lugar->preenche(caixa, texto, Preenchimento::Modo::Correcao, texto);
}

}  // namespace

// The order matters. Both trackers must exist before carrega, because a payer option run from
// there resets them; the boxes must exist before mantem can be given rozCNPJ; and carrega fills
// widgets that monta creates. The queue may be null, in which case there is nothing to hold or
// refresh.
frmZIRPreCadRecebAut::frmZIRPreCadRecebAut(qint64 precadId, frmAutPrecadRec* fila, QWidget* pai)
    : QWidget(pai)
    , precadId_(precadId)
    , fila_(fila)
{
    setObjectName(QStringLiteral("frmZIRPreCadRecebAut"));
    setWindowTitle(QStringLiteral("Autorização de Recebimento"));
    setProperty("qvSemMaximizar", true);
    guardado_ = new Preenchimento(this);
    registro_ = new Preenchimento(this);
    monta();
    // The look-ups find the payer by the CNPJ in its box: a new one does not empty it.
    registro_->mantem(rozCNPJ);
    // The queue waits, disabled, until this form closes.
    if (fila_)
        fila_->setEnabled(false);
    carrega();
}

// The queue is released here rather than in the handlers, so it comes back whichever way the form
// is destroyed. Merely hiding the form would leave it disabled. The queue has to be alive at this
// point.
frmZIRPreCadRecebAut::~frmZIRPreCadRecebAut()
{
    if (fila_)
        fila_->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------------
// The screen

void frmZIRPreCadRecebAut::monta()
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    // 0 "Recebimento"
    auto* receb = new QWidget(SSTab1);
    auto* gr = new QGridLayout(receb);
    // Takes the member pointer by reference: it creates the label, stores it in the member and
    // places it with its caption, so a field of this page needs one call.
    const auto valor = [&](QLabel*& l, const char* nome, const QString& rotulo, int linha, int coluna) {
        l = pregate::rotulo(receb, nome);
        l->setMinimumWidth(160);
        poeCampo(gr, linha, coluna, rotulo, l);
    };
    valor(lblID, "lblID", QStringLiteral("ID"), 0, 0);
    valor(lblNumero, "lblNumero", QStringLiteral("Container Nº"), 0, 2);
    valor(lblTipoCntr, "lblTipoCntr", QStringLiteral("Tipo "), 1, 0);
    valor(lblDataEntrada, "lblDataEntrada", QStringLiteral("Data Precadastro"), 1, 2);
    valor(lblHora, "lblHora", QStringLiteral("Hora"), 2, 0);
    valor(lblArmador, "lblArmador", QStringLiteral("Armador"), 2, 2);
    valor(lblTara, "lblTara", QStringLiteral("Tara"), 3, 0);
    valor(lblMgw, "lblMgw", QStringLiteral("MGW"), 3, 2);
    valor(lblTransport, "lblTransport", QStringLiteral("Transportadora"), 4, 0);
    valor(lblMotorista, "lblMotorista", QStringLiteral("Motorista"), 4, 2);
    valor(lblPlaca, "lblPlaca", QStringLiteral("Placa "), 5, 0);
    valor(lblNavio, "lblNavio", QStringLiteral("Navio"), 5, 2);
    valor(lblViagem, "lblViagem", QStringLiteral("Viagem"), 6, 0);
    valor(lblPorto, "lblPorto", QStringLiteral("Porto "), 6, 2);
    valor(lblImportador, "lblImportador", QStringLiteral("Importador"), 7, 0);
    txtNomeArquivo = novaCaixa(receb, QStringLiteral("txtNomeArquivo"));
    poeCampo(gr, 7, 2, QStringLiteral("Nome Arquivo"), txtNomeArquivo);
    lblModalidade = new QLabel(receb);
    lblModalidade->setObjectName(QStringLiteral("lblModalidade"));
    lblModalidade->hide();
    gr->addWidget(lblModalidade, 8, 0, 1, 4);
    gr->setRowStretch(9, 1);
    SSTab1->addTab(receb, QStringLiteral("Recebimento"));

    // 1 "Estimativa"
    auto* estimativa = new QWidget(SSTab1);
    auto* le = new QVBoxLayout(estimativa);
    auto* fraAvarias = new QGroupBox(QStringLiteral("Avarias"), estimativa);
    auto* ga = new QGridLayout(fraAvarias);
    // The same helper as for the first page, but on the damage frame's own grid.
    const auto rotuloEst = [&](QLabel*& l, const char* nome, const QString& rotulo, int linha, int coluna) {
        l = pregate::rotulo(fraAvarias, nome);
        poeCampo(ga, linha, coluna, rotulo, l);
    };
    rotuloEst(lblNumEst, "lblNumEst", QStringLiteral("No.Est."), 0, 0);
    rotuloEst(lblDtEst, "lblDtEst", QStringLiteral("Dt.Est."), 0, 2);
    rotuloEst(lblStatusEst, "lblStatusEst", QStringLiteral("Status"), 0, 4);
    rotuloEst(lblTipoCarga, "lblTipoCarga", QStringLiteral("Tipo de Carga"), 1, 0);
    rotuloEst(lbltotal, "lbltotal", QStringLiteral("Total"), 1, 2);
    grdAvarias = new QTableWidget(0, 10, fraAvarias);
    grdAvarias->setObjectName(QStringLiteral("grdAvarias"));
    grdAvarias->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Item"), QStringLiteral("Servico"), QStringLiteral("Local"),
                                           QStringLiteral("Avarias"), QStringLiteral("Response."), QStringLiteral("Qtys"),
                                           QStringLiteral("Hrs."), QStringLiteral("Comp. "), QStringLiteral("Larg.")});
    // The widths are divided by 15 to give the column widths in pixels: 765 becomes 51, 1050
    // becomes 70. There must be ten of them, one per column of the table.
    const int larguras[10] = {765, 780, 960, 870, 885, 1050, 735, 795, 975, 795};
    for (int i = 0; i < 10; ++i)
        grdAvarias->setColumnWidth(i, larguras[i] / 15);
    grdAvarias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAvarias->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAvarias->setSelectionMode(QAbstractItemView::SingleSelection);
    grdAvarias->verticalHeader()->hide();
    grdAvarias->setAccessibleName(QStringLiteral("Avarias"));
    grdAvarias->setMinimumHeight(180);
    ga->addWidget(grdAvarias, 2, 0, 1, 6);
    le->addWidget(fraAvarias, 1);
    // Tied to the grid after the grid is built, since it follows that widget.
    auto* detalhe = new PainelLinhaPre(true, estimativa);
    detalhe->acompanha(grdAvarias);
    le->addWidget(detalhe);
    auto* lp = new QHBoxLayout;
    chk3Rd = new QCheckBox(QStringLiteral("só 3Rd"), estimativa);
    chk3Rd->setObjectName(QStringLiteral("chk3Rd"));
    cmdPrint = novoBotao(estimativa, QStringLiteral("cmdPrint"), QStringLiteral("Imprimir Estimativa"));
    lp->addStretch();
    lp->addWidget(chk3Rd);
    lp->addWidget(cmdPrint);
    le->addLayout(lp);
    connect(cmdPrint, &QPushButton::clicked, this, &frmZIRPreCadRecebAut::imprime);
    SSTab1->addTab(estimativa, QStringLiteral("Estimativa"));

    // 2 "Dados da Autorização"
    auto* dadosAut = new QWidget(SSTab1);
    auto* gd = new QGridLayout(dadosAut);
    auto* fraPagador = new QGroupBox(QStringLiteral("Reponsavel pelo Pagamento"), dadosAut);
    fraPagador->setObjectName(QStringLiteral("fraPagador"));
    auto* lo = new QHBoxLayout(fraPagador);
    auto* grupo = new QButtonGroup(this);
    const auto opcao = [&](QRadioButton*& o, const char* nome, const QString& texto) {
        o = new QRadioButton(texto, fraPagador);
        o->setObjectName(QString::fromLatin1(nome));
        grupo->addButton(o);
        lo->addWidget(o);
    };
    opcao(optDesp, "optDesp", QStringLiteral("Outros"));
    opcao(optImp, "optImp", QStringLiteral("Importador"));
    opcao(optTransp, "optTransp", QStringLiteral("Transportadora"));
    opcao(optDivEsp, "optDivEsp", QStringLiteral("Armador"));
    opcao(optDefiner, "optDefiner", QStringLiteral("À Definir"));
    lo->addStretch();
    gd->addWidget(fraPagador, 0, 0, 1, 6);

    rozCNPJ = novaCaixa(dadosAut, QStringLiteral("rozCNPJ"));
    lblCnpj = poeCampo(gd, 1, 0, QStringLiteral("CNPJ"), rozCNPJ);
    lblCnpj->setObjectName(QStringLiteral("lblFieldLabel11"));
    txtNome = novaCaixa(dadosAut, QStringLiteral("txtNome"), 39);
    txtNome->setAccessibleName(QStringLiteral("Nome"));
    gd->addWidget(txtNome, 1, 2, 1, 4);
    txtEnd = novaCaixa(dadosAut, QStringLiteral("txtEnd"), 50);
    poeCampo(gd, 2, 0, QStringLiteral("Endereço"), txtEnd, 5);
    txtCidade = novaCaixa(dadosAut, QStringLiteral("txtCidade"), 20);
    poeCampo(gd, 3, 0, QStringLiteral("Cidade"), txtCidade);
    cboEstado = new QComboBox(dadosAut);
    cboEstado->setObjectName(QStringLiteral("cboEstado"));
    cboEstado->addItems(estadosBrasileiros());
    // Filling an empty combo selects its first entry; this undoes it, so no state appears chosen
    // before a register or the clerk supplies one.
    cboEstado->setCurrentIndex(-1);
    poeCampo(gd, 3, 2, QStringLiteral("Estado"), cboEstado);
    rozCep = novaCaixa(dadosAut, QStringLiteral("rozCep"));
    poeCampo(gd, 3, 4, QStringLiteral("Cep"), rozCep);
    txtInsc = novaCaixa(dadosAut, QStringLiteral("txtInsc"), 15);
    poeCampo(gd, 4, 0, QStringLiteral("Insc.Estadual"), txtInsc);
    txtTel = novaCaixa(dadosAut, QStringLiteral("txtTel"));
    poeCampo(gd, 4, 2, QStringLiteral("Telefone"), txtTel);
    txtFax = novaCaixa(dadosAut, QStringLiteral("txtFax"));
    poeCampo(gd, 4, 4, QStringLiteral("Fax"), txtFax);
    txtContato = novaCaixa(dadosAut, QStringLiteral("txtContato"), 39);
    poeCampo(gd, 5, 0, QStringLiteral("Contato"), txtContato, 3);
    rozAuto = novaCaixa(dadosAut, QStringLiteral("rozAuto"));
    poeCampo(gd, 6, 0, QStringLiteral("Data Autorização"), rozAuto);
    rozHora = novaCaixa(dadosAut, QStringLiteral("rozHora"));
    poeCampo(gd, 6, 2, QStringLiteral("Hora "), rozHora);
    rozDtPgto = novaCaixa(dadosAut, QStringLiteral("rozDtPgto"));
    poeCampo(gd, 6, 4, QStringLiteral("Data Pgto"), rozDtPgto);
    txtVlr = novaCaixa(dadosAut, QStringLiteral("txtVlr"));
    poeCampo(gd, 7, 0, QStringLiteral("Valor"), txtVlr);
    chkAutor = new QCheckBox(QStringLiteral("Confirma Autorização"), dadosAut);
    chkAutor->setObjectName(QStringLiteral("chkAutor"));
    gd->addWidget(chkAutor, 7, 2, 1, 2);
    txteMailTermo = novaCaixa(dadosAut, QStringLiteral("txteMailTermo"), 200);
    poeCampo(gd, 8, 0, QStringLiteral("Email/Termo"), txteMailTermo, 5);
    chkTermoDoc = new QCheckBox(QStringLiteral("Termo Documentos"), dadosAut);
    chkTermoDoc->setObjectName(QStringLiteral("chkTermoDoc"));
    chkTermoFotos = new QCheckBox(QStringLiteral("Termo Fotos"), dadosAut);
    chkTermoFotos->setObjectName(QStringLiteral("chkTermoFotos"));
    cmdEmailAutorizacao = novoBotao(dadosAut, QStringLiteral("cmdEmailAutorizacao"), QStringLiteral("Email / Termo"));
    gd->addWidget(chkTermoDoc, 9, 0, 1, 2);
    gd->addWidget(chkTermoFotos, 9, 2, 1, 2);
    gd->addWidget(cmdEmailAutorizacao, 9, 4, 1, 2);
    lblModal = new QLabel(dadosAut);
    lblModal->setObjectName(QStringLiteral("lblModal"));
    lblModal->hide();
    gd->addWidget(lblModal, 10, 0, 1, 6);
    gd->setRowStretch(11, 1);
    SSTab1->addTab(dadosAut, QStringLiteral("Dados da Autorização"));

    // clicked comes only from the user, not from setChecked. Selecting an option in code therefore
    // does not run its handler, and carrega calls the handler itself after checking the button.
    connect(optImp, &QRadioButton::clicked, this, &frmZIRPreCadRecebAut::optImpClick);
    connect(optTransp, &QRadioButton::clicked, this, &frmZIRPreCadRecebAut::optTranspClick);
    connect(optDivEsp, &QRadioButton::clicked, this, &frmZIRPreCadRecebAut::optDivEspClick);
    connect(optDesp, &QRadioButton::clicked, this, &frmZIRPreCadRecebAut::optDespClick);
    connect(optDefiner, &QRadioButton::clicked, this, &frmZIRPreCadRecebAut::optDefinerClick);
    // These checks run when the box loses focus. procuraCnpj is also called directly by carrega
    // and by the shipping line's option, after they put a CNPJ in the box.
    aoPerderFoco(rozCNPJ, [this](QWidget*) { procuraCnpj(); });
    aoPerderFoco(rozAuto, [this](QWidget*) { confereDataAutorizacao(); });
    aoPerderFoco(rozDtPgto, [this](QWidget*) { confereDataPagamento(); });
    aoPerderFoco(rozHora, [this](QWidget*) { confereHora(); });
    for (QWidget* w : {static_cast<QWidget*>(rozCNPJ), static_cast<QWidget*>(rozCep), static_cast<QWidget*>(txtInsc),
                       static_cast<QWidget*>(rozAuto), static_cast<QWidget*>(rozHora)})
        selecionaAoFocar(w);
    connect(cmdEmailAutorizacao, &QPushButton::clicked, this, &frmZIRPreCadRecebAut::enviaEmail);

    // 3 "Fotos"
    NomesPainelArquivos n;
    // The object names under which the photo panel's parts are known; the look-up of "txtPath"
    // below depends on the one given to caminho.
    n.lista = QStringLiteral("LvwImg");
    n.todos = QStringLiteral("ChkAll");
    n.quadroPrevia = QStringLiteral("FrameImage");
    n.previa = QStringLiteral("Image1");
    n.zoom = QStringLiteral("CmdZoomFoto");
    n.salvar = QStringLiteral("cmdSalvar");
    n.diretorio = QStringLiteral("CmdDiretorio");
    n.email = QStringLiteral("CmdEmail");
    n.caminho = QStringLiteral("txtPath");
    // Only Zoom, Salvar and Local follow the preview.
    n.emailSegueAPrevia = false;
    n.nomeArquivo = QStringLiteral("txtNome_Arquivo");
    n.unidades = QStringLiteral("Drive1");
    n.pastas = QStringLiteral("Dir1");
    n.modoSalvar = ModoSalvar::SelecionadoComNome;
    fotos_ = new PainelArquivos(TipoArquivos::Fotos, n, SSTab1);
    // Both functions read the form when the panel calls them, not now: the container number is
    // still blank at this point and is filled by carrega.
    fotos_->corpoEmail = [this] { return pregate::ArquivosPreCadastro::corpoEmailFotos(precadId_); };
    fotos_->numeroPdf = [this] { return aparaEspacos(lblNumero->text()); };
    // The path box is reached through the name given to the panel above. Changing one name without
    // the other would leave the box enabled, with no error, because a failed search is simply
    // skipped.
    if (auto* path = fotos_->findChild<QLineEdit*>(QStringLiteral("txtPath")))
        path->setEnabled(false);
    SSTab1->addTab(fotos_, QStringLiteral("Fotos"));

    // 4 "Termo / PDF"
    termos_ = new pregate::PainelTermoPdf(SSTab1);
    SSTab1->addTab(termos_, QStringLiteral("Termo / PDF"));

    auto* fraBotoes = new QGroupBox(this);
    auto* lb = new QHBoxLayout(fraBotoes);
    cmdGravar = novoBotao(fraBotoes, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdSair = novoBotao(fraBotoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    lb->addStretch();
    lb->addWidget(cmdGravar);
    lb->addWidget(cmdSair);
    connect(cmdGravar, &QPushButton::clicked, this, &frmZIRPreCadRecebAut::gravar);
    connect(cmdSair, &QPushButton::clicked, this, &frmZIRPreCadRecebAut::sair);

    auto* l = new QVBoxLayout(this);
    l->addWidget(SSTab1, 1);
    l->addWidget(fraBotoes);

    // The array order is the tab order of the authorisation page. setTabOrder links two widgets at
    // a time, so the loop starts at the second and joins it to its predecessor; a new box on this
    // page needs its place here, or it keeps the position of its creation.
    QWidget* ordem[] = {optDesp, optImp, optTransp, optDivEsp, optDefiner, rozCNPJ, txtNome, txtEnd, txtCidade, cboEstado, rozCep,
                        txtInsc, txtTel, txtFax, txtContato, rozAuto, rozHora, rozDtPgto, txtVlr, chkAutor, txteMailTermo,
                        chkTermoDoc, chkTermoFotos, cmdEmailAutorizacao};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

// ---------------------------------------------------------------------------------------------------
// The load

void frmZIRPreCadRecebAut::carrega()
{
    // Runs once, from the constructor. The ids, the line's code and the entry date have to be set
    // before the stored option runs, and the stored authorisation has to come after it, because
    // the option's reset would wipe it.
    SSTab1->setCurrentIndex(0);
    fotos_->limpa();
    lblID->setText(QString::number(precadId_));
    Ampulheta ampulheta;
    try {
        db::Connection& c = banco();
        // Names the columns whose stored state gravar hands over to be compared before it writes.
        retrato_ = dados::RetratoLinha(QStringLiteral("PRECADRECEB"), QStringLiteral("PRECAD_ID"),
                                       {QStringLiteral("PRECAD_AUTOR"), QStringLiteral("PRECAD_CLIENTE_TIPO"), QStringLiteral("PRECAD_TP_PAGADOR"),
                                        QStringLiteral("PRECAD_PAGADOR_ID"), QStringLiteral("PRECAD_AUT_CONTATO"), QStringLiteral("PRECAD_VL_AVARIA"),
                                        QStringLiteral("PRECAD_DT_AUTORIZACAO"), QStringLiteral("PRECAD_DT_CONFIG_PAG")});
        retrato_.defineMensagens(QString(), dados::kPreCadastroSemRegistro);
        // Taken before the record is read. A change by somebody else between the two then differs
        // from this picture; taken afterwards, the picture would include a change that the screen
        // does not show.
        retrato_.tira(c, precadId_);
        const std::optional<dados::PreCadParaAutorizacao> lido = dados::preCadastroParaAutorizacao(c, precadId_);
        if (!lido) {
            // With no record there is nothing to compare at the save, so the picture is dropped.
            // The cursor is restored before the message so that the dialog does not open under the
            // wait cursor.
            retrato_.esquece();
            ampulheta.restaura();
            erro(kPreCadastroNaoEncontrado);
            return;
        }
        const dados::PreCadParaAutorizacao& p = *lido;
        if (p.cargCode)
            lblTipoCarga->setText(*p.cargCode + QStringLiteral(" - ") + p.cargNome);
        // Only "PA" and "PO" have a caption. Another mark gives an empty text, and both labels,
        // one on each of two pages, are then hidden.
        const QString modalidade = p.marca == QLatin1String("PA")   ? QStringLiteral("P O R T A")
                                   : p.marca == QLatin1String("PO") ? QStringLiteral("P O R T O")
                                                                    : QString();
        for (QLabel* m : {lblModalidade, lblModal}) {
            m->setText(modalidade);
            m->setVisible(!modalidade.isEmpty());
        }
        // Cut to the minute because it is compared with an hour typed as HH:mm. With an entry at
        // 10:30:45, a typed 10:30 would otherwise count as earlier and be refused.
        dataEntrada_ = aoMinuto(p.data);
        lblDataEntrada->setText(p.data.toString(QStringLiteral("dd/MM/yyyy")));
        lblHora->setText(p.data.toString(QStringLiteral("HH:mm")));
        lblArmador->setText(p.armNome);
        // Kept apart from armadorId_, which a CNPJ look-up may replace with another line. The
        // print goes on using this record's own line.
        armIdPreCad_ = p.armId;
        armadorId_ = p.armId;
        // Must be known before the stored option runs: optDivEspClick does nothing when it is
        // blank.
        ArmCode = p.armCode;
        chkTermoDoc->setChecked(p.termoDoc);
        chkTermoFotos->setChecked(p.termoFoto);
        cmdEmailAutorizacao->setEnabled(p.termoDoc || p.termoFoto);
        lblNumero->setText(p.container);
        lblTransport->setText(p.transpNome);
        lblTipoCntr->setText(p.typeNome);
        lblMotorista->setText(p.motorista);
        // A null leaves the label blank instead of showing a zero weight.
        if (p.tara)
            lblTara->setText(numeroComoGuardado(*p.tara));
        if (p.payload)
            lblMgw->setText(numeroComoGuardado(*p.payload));
        lblPlaca->setText(p.placa);
        lblNavio->setText(p.navNome);
        lblPorto->setText(p.portNome);
        lblViagem->setText(p.viagem);
        lblImportador->setText(p.clienteNome);
        // The starting ids for the importer's and the carrier's options, which load the register
        // by them. A look-up by CNPJ replaces them.
        importadorId_ = p.clienteId;
        transportadoraId_ = p.transpId;

        // The stored payer's option, run as the clerk's choice would run it; a payer still to be decided
        // selects none.
        const QString tp = p.tpPagador.value_or(QString());
        // Checking the button does not emit clicked, so the handler is called by hand. It resets
        // the payer boxes and loads the register; an unknown or null type runs no handler.
        if (tp == QLatin1String("1")) {
            optImp->setChecked(true);
            optImpClick();
        } else if (tp == QLatin1String("2")) {
            optTransp->setChecked(true);
            optTranspClick();
        } else if (tp == QLatin1String("3")) {
            optDivEsp->setChecked(true);
            optDivEspClick();
        } else if (tp == QLatin1String("4")) {
            optDesp->setChecked(true);
            optDespClick();
            // Another party is stored by its broker's id: the broker's CNPJ finds it again.
            if (p.pagadorId)
                if (const auto cnpj = dados::cnpjDoDespachante(c, *p.pagadorId)) {
                    // This order is needed. optDespClick has just cleared the remembered broker,
                    // so the CNPJ and the id are put back after it and before procuraCnpj, which
                    // keeps the stored id only while the box still holds this fill.
                    registro_->preenche(rozCNPJ, *cnpj, Preenchimento::Modo::Correcao, aparaEspacos(*cnpj));
                    outroGuardado_ = p.pagadorId;
                    procuraCnpj();
                }
        }
        // The stored authorisation over what the option put there; a null leaves the option's fill.
        // While a box still shows it, the save writes the stored value itself (seconds, decimals, a
        // contact wider than its box).
        using Modo = Preenchimento::Modo;
        if (p.dataPagamento.isValid()) {
            // The mask is set again here because, when no option ran, limpaPagador has not set it.
            defineMascara(rozDtPgto, kMascaraData);
            guardado_->preenche(rozDtPgto, p.dataPagamento, Modo::NovaLinha, p.dataPagamento.toString(QStringLiteral("dd/MM/yyyy")));
        }
        if (p.dataAutorizacao.isValid()) {
            defineMascara(rozAuto, kMascaraData);
            // The whole moment is remembered behind both boxes, the date and the hour, though each
            // shows only its part. gravar takes it back from the date box, provided neither was
            // changed.
            guardado_->preenche(rozAuto, p.dataAutorizacao, Modo::NovaLinha, p.dataAutorizacao.toString(QStringLiteral("dd/MM/yyyy")));
            defineMascara(rozHora, kMascaraHora);
            guardado_->preenche(rozHora, p.dataAutorizacao, Modo::NovaLinha, p.dataAutorizacao.toString(QStringLiteral("HH:mm")));
        }
        // Null leaves what the option wrote, such as the line's code that optDivEspClick puts in
        // the contact box.
        if (p.contato)
            guardado_->preenche(txtContato, aparaEspacos(*p.contato), Modo::NovaLinha);
        // A stored 1234.567 shows as "1.234,57"; left alone, it is saved as 1234.567 and not as
        // the rounded text.
        if (p.valor)
            guardado_->preenche(txtVlr, *p.valor, Modo::NovaLinha, numero(p.valor));

        // No row leaves the file name and path as they were; a row without a name clears only the
        // path.
        if (const auto termo = dados::termoDoPreCadastro(c, precadId_)) {
            if (!termo->nome) {
                caminhoTermo_.clear();
            } else {
                txtNomeArquivo->setText(*termo->nome);
                caminhoTermo_ = termo->caminho;
            }
        }

        // The damage lines and the third party's total.
        const QList<dados::LinhaPreEstimativa> linhas = dados::linhasPreEstimativa(c, precadId_);
        grdAvarias->setRowCount(0);
        // Adds material and labour of the lines charged to "T" only; the other lines appear in the
        // grid but not in the sum.
        double total = 0;
        for (const dados::LinhaPreEstimativa& x : linhas) {
            const int r = grdAvarias->rowCount();
            grdAvarias->insertRow(r);
            // One text per column, in the order of the headers. The item is padded to five digits,
            // 7 becoming "00007", and a null item or measure gives an empty cell.
            const QStringList celulas{QString::number(x.itesId),
                                      x.item ? QStringLiteral("%1").arg(*x.item, 5, 10, QLatin1Char('0')) : QString(),
                                      x.servCode,
                                      x.localCode,
                                      x.damagCode,
                                      x.respoCode,
                                      numero(x.quant),
                                      numero(x.horas),
                                      numero(x.comprimento),
                                      numero(x.largura)};
            for (int k = 0; k < celulas.size(); ++k)
                grdAvarias->setItem(r, k, new QTableWidgetItem(celulas[k]));
            if (x.responsavel == QLatin1String("T"))
                total += x.material + x.maoDeObra;
        }
        // Without lines the label stays blank. With lines but none charged to "T" it shows the
        // currency and a zero.
        if (!linhas.isEmpty())
            lbltotal->setText(p.moeda.value_or(QString()) + QStringLiteral(" - ") + QLocale().toString(total, 'f', 2));

        // One row per photo, its id in "ID".
        QList<ArquivoListado> fotos;
        // The id travels with the name and path as text, so two photos of the same name remain
        // distinct rows.
        for (const dados::FotoPreCadastro& f : dados::fotosComIdDoPreCadastro(c, precadId_))
            fotos.append({f.nome, f.caminho, QString::number(f.id), false});
        fotos_->defineLinhas(fotos);
        termos_->carrega(precadId_, p.container);
    } catch (const std::exception& e) {
        // Fields filled before the failure keep their contents; the cursor is restored before the
        // message, as above.
        ampulheta.restaura();
        mostraFalha(e);
    }
}

// ---------------------------------------------------------------------------------------------------
// The payer

void frmZIRPreCadRecebAut::limpaPagador()
{
    // Nothing shown before the reset reaches the save.
    guardado_->novaConsulta();
    // The trackers are told to start over before the boxes are emptied, so the blanks below are
    // not taken for a register's text.
    registro_->novaConsulta();
    // Needed on its own: the constructor asked for this box to be kept across new look-ups, so
    // starting a look-up does not drop it. Changing the payer must.
    registro_->esquece(rozCNPJ);
    for (QLineEdit* e : {txtNome, txtTel, txtFax, txtEnd, txtCidade})
        e->clear();
    cboEstado->setCurrentIndex(-1);
    txtInsc->clear();
    // Masks are set before the clearing, so each of these boxes ends up showing its prompt, the
    // text that dataDaCaixa and horaVazia recognise as empty.
    defineMascara(rozAuto, kMascaraData);
    rozAuto->clear();
    defineMascara(rozHora, kMascaraHora);
    rozHora->clear();
    defineMascara(rozDtPgto, kMascaraData);
    rozDtPgto->clear();
    defineMascara(rozCep, QStringLiteral("#####-###"));
    rozCep->clear();
    rozCNPJ->clear();
    // Zero rather than blank; valorDaCaixa reads both as 0, so an untouched value is saved as
    // zero.
    txtVlr->setText(QStringLiteral("0"));
    txtContato->clear();
    txteMailTermo->clear();
    // Changing the payer withdraws the confirmation, and gravar stops until it is ticked again.
    // optDivEspClick ticks it afterwards by itself.
    chkAutor->setChecked(false);
}

// Locks the boxes that come from the register, and the contact. The CNPJ stays open so that
// another party can be looked up, and the term's mail stays open because gravar saves it.
void frmZIRPreCadRecebAut::desabilitaRegistro()
{
    for (QWidget* w : {static_cast<QWidget*>(txtTel), static_cast<QWidget*>(txtFax), static_cast<QWidget*>(txtEnd),
                       static_cast<QWidget*>(txtCidade), static_cast<QWidget*>(cboEstado), static_cast<QWidget*>(rozCep),
                       static_cast<QWidget*>(txtInsc), static_cast<QWidget*>(txtContato)})
        w->setEnabled(false);
}

// The comparison is exact, with no trimming and no change of case, unlike the other register
// texts.
void frmZIRPreCadRecebAut::selecionaEstado(const std::optional<QString>& codigo)
{
    // The stored code as it is; one not in the list leaves the selection.
    if (codigo && estadosBrasileiros().contains(*codigo))
        registro_->preenche(cboEstado, *codigo, Preenchimento::Modo::Correcao);
}

// Shared by the option, which finds the client by id, and by the CNPJ look-up; daOpcao tells them
// apart, for the telephone and for the choice of mail.
void frmZIRPreCadRecebAut::mostraCliente(const dados::RegistroPagador& r, bool daOpcao)
{
    // From here on this client is the one gravar writes for the importer, and the one a later
    // click on optImp loads.
    importadorId_ = r.id;
    poeRegistroPagador(registro_, txtNome, aparaEspacos(r.nome));
    // A blank postcode, fax or CNPJ leaves its box alone. City, address and registration are
    // written regardless, so a null there empties the box.
    if (preenchido(r.cep))
        poeRegistroPagador(registro_, rozCep, maiusculo(r.cep));
    poeRegistroPagador(registro_, txtCidade, maiusculo(r.cidade));
    poeRegistroPagador(registro_, txtEnd, maiusculo(r.endereco));
    if (preenchido(r.fax))
        poeRegistroPagador(registro_, txtFax, maiusculo(r.fax));
    poeRegistroPagador(registro_, txtInsc, maiusculo(r.inscricao));
    // Coming from the option, a blank telephone is skipped; coming from the CNPJ look-up, only a
    // null is, and a blank one empties the box.
    if (daOpcao ? preenchido(r.telefone) : r.telefone.has_value())
        poeRegistroPagador(registro_, txtTel, maiusculo(r.telefone));
    if (preenchido(r.cnpj))
        poeRegistroPagador(registro_, rozCNPJ, maiusculo(r.cnpj));
    selecionaEstado(r.estado);
    // The option shows the mail kept for the terms, the CNPJ look-up the client's general one. A
    // null leaves the box as it is.
    const std::optional<QString>& email = daOpcao ? r.emailTermo : r.email;
    if (email)
        poeRegistroPagador(registro_, txteMailTermo, aparaEspacos(*email));
}

// The carrier's counterpart of mostraCliente. Both ways of reaching it use the same rules, so it
// needs no flag, and the mail is the one kept for the terms in either case.
void frmZIRPreCadRecebAut::mostraTransportadora(const dados::RegistroPagador& r)
{
    // Makes the carrier on screen the one gravar writes as payer.
    transportadoraId_ = r.id;
    poeRegistroPagador(registro_, txtNome, aparaEspacos(r.nome));
    if (preenchido(r.cep))
        poeRegistroPagador(registro_, rozCep, maiusculo(r.cep));
    poeRegistroPagador(registro_, txtCidade, maiusculo(r.cidade));
    poeRegistroPagador(registro_, txtEnd, maiusculo(r.endereco));
    if (preenchido(r.fax))
        poeRegistroPagador(registro_, txtFax, maiusculo(r.fax));
    poeRegistroPagador(registro_, txtInsc, maiusculo(r.inscricao));
    // Dashes and blanks are taken out, so "11 4000-1234" shows as "1140001234"; the client's
    // telephone is shown with them.
    if (preenchido(r.telefone))
        poeRegistroPagador(registro_, txtTel, maiusculo(r.telefone).remove(QLatin1Char('-')).remove(QLatin1Char(' ')));
    if (preenchido(r.cnpj))
        poeRegistroPagador(registro_, rozCNPJ, maiusculo(r.cnpj));
    selecionaEstado(r.estado);
    if (r.emailTermo)
        poeRegistroPagador(registro_, txteMailTermo, aparaEspacos(*r.emailTermo));
}

void frmZIRPreCadRecebAut::optImpClick()
{
    lblCnpj->setText(QStringLiteral("Importador"));
    // The reset comes before the look-up, since afterwards it would erase the record just shown.
    // If the id finds nobody, the boxes stay empty and none is locked by this handler.
    limpaPagador();
    try {
        if (const auto r = dados::clientePorId(banco(), importadorId_)) {
            mostraCliente(*r, true);
            desabilitaRegistro();
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Works as the importer's option does, with the carrier's id and register.
void frmZIRPreCadRecebAut::optTranspClick()
{
    limpaPagador();
    try {
        if (const auto r = dados::transportadoraPorId(banco(), transportadoraId_)) {
            mostraTransportadora(*r);
            desabilitaRegistro();
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmZIRPreCadRecebAut::optDivEspClick()
{
    // Tested ahead of the reset: without a line code nothing is cleared, dated or looked up.
    if (aparaEspacos(ArmCode).isEmpty())
        return;
    limpaPagador();
    // The line's own code stands as the contact. When the record is being loaded, a stored
    // contact, date or hour then replaces what is put here.
    txtContato->setText(ArmCode);
    // Read once for both boxes, so that the date and the hour belong to the same moment even
    // around midnight.
    const QDateTime agora = QDateTime::currentDateTime();
    rozAuto->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
    rozHora->setText(agora.toString(QStringLiteral("HH:mm")));
    // Has to follow limpaPagador, which clears the tick.
    chkAutor->setChecked(true);
    try {
        if (const auto a = dados::armadorPorCodigo(banco(), ArmCode)) {
            // The line found by code supplies the payer id even when it has no CNPJ. With one, the
            // box is filled first, because procuraCnpj reads its input from there.
            armadorId_ = a->id;
            if (a->cnpj) {
                registro_->preenche(rozCNPJ, *a->cnpj, Preenchimento::Modo::Correcao, *a->cnpj);
                procuraCnpj();
            }
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Starts with no party at all: until a look-up finds a broker, outroId_ is empty and gravar passes
// that on as the payer.
void frmZIRPreCadRecebAut::optDespClick()
{
    limpaPagador();
    // Another party is named by the CNPJ typed from here on.
    outroId_.reset();
    outroGuardado_.reset();
}

// Only empties the boxes. gravar then saves the choice without date, value or contact.
void frmZIRPreCadRecebAut::optDefinerClick()
{
    limpaPagador();
}

// Looks up the party by the CNPJ in the box, in the register that the checked option points to.
// Nothing is returned: the result is the filled boxes and the payer id. When nobody is found, the
// importer's, carrier's and line's ids keep their previous values.
void frmZIRPreCadRecebAut::procuraCnpj()
{
    const QString texto = rozCNPJ->text();
    QString digitos = aparaEspacos(texto);
    // Only the check works on bare digits, "12.345.678/0001-95" becoming "12345678000195". The
    // queries below receive the text as it stands in the box.
    digitos.remove(QLatin1Char('.')).remove(QLatin1Char('/')).remove(QLatin1Char('-'));
    // A wrong number stops before the new look-up starts, so the boxes and ids of the previous one
    // stay.
    if (!ValidaCNPJ(digitos)) {
        aviso(QStringLiteral("CNPJ Errado !"));
        return;
    }
    // With the payer undecided, or no option chosen, there is no register to search.
    if (!optDivEsp->isChecked() && !optImp->isChecked() && !optDesp->isChecked() && !optTransp->isChecked())
        return;
    try {
        db::Connection& c = banco();
        // A new look-up: what the previous one showed and the clerk did not type goes first.
        registro_->novaConsulta();
        if (optDivEsp->isChecked()) {
            // Searches active lines only, and fills just the name, leaving the contact, date and
            // tick set by the option.
            if (const auto a = dados::armadorAtivoPorCnpj(c, texto)) {
                armadorId_ = a->id;
                poeRegistroPagador(registro_, txtNome, a->nome);
            }
        } else if (optImp->isChecked() || optDesp->isChecked()) {
            // Two searches serve the other party: the client register gives the texts to show, the
            // broker's gives the id to save. Either may find nothing without affecting the other.
            const auto r = dados::clientePorCnpj(c, texto);
            // The other party is recorded by its broker's id, the one every screen reads it by; while
            // the box shows the stored broker's CNPJ, that broker (its CNPJ may be stored with blanks).
            if (optDesp->isChecked())
                outroId_ = outroGuardado_ && registro_->intocada(rozCNPJ) ? outroGuardado_ : dados::despachantePorCnpj(c, texto);
            if (r)
                mostraCliente(*r, false);
            desabilitaRegistro();
        } else if (optTransp->isChecked()) {
            // The carrier's id changes only when one is found.
            if (const auto r = dados::transportadoraPorCnpj(c, texto))
                mostraTransportadora(*r);
            desabilitaRegistro();
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// ---------------------------------------------------------------------------------------------------
// The authorisation boxes

void frmZIRPreCadRecebAut::confereDataAutorizacao()
{
    // An empty box is accepted here; a filled one must be a real date.
    const std::optional<QDate> d = dataDaCaixa(rozAuto);
    if (!d)
        return;
    if (!d->isValid()) {
        pregate::recusa(QStringLiteral("Data Invalida !"), rozAuto);
        return;
    }
    // Compares days only, so the day of entry itself passes. With an entry on 10/03 at 14:00, a
    // typed 10/03 is accepted here, and confereHora settles the hour.
    if (dataEntrada_.isValid() && *d < dataEntrada_.date())
        pregate::recusa(QStringLiteral("Data Autorização e Menor que a Data da Entrada (") + d->toString(QStringLiteral("dd/MM/yyyy")) +
                            QStringLiteral(") !"),
                        rozAuto);
}

// The same steps as for the authorisation date, on the payment box: empty passes, an impossible
// date is refused, and so is a day before the entry.
void frmZIRPreCadRecebAut::confereDataPagamento()
{
    const std::optional<QDate> d = dataDaCaixa(rozDtPgto);
    if (!d)
        return;
    if (!d->isValid()) {
        pregate::recusa(QStringLiteral("Data Invalida !"), rozDtPgto);
        return;
    }
    if (dataEntrada_.isValid() && *d < dataEntrada_.date())
        pregate::recusa(QStringLiteral("Data Autorização e Menor que a Data da Entrada (") + d->toString(QStringLiteral("dd/MM/yyyy")) +
                            QStringLiteral(") !"),
                        rozDtPgto);
}

void frmZIRPreCadRecebAut::confereHora()
{
    if (horaVazia(rozHora))
        return;
    // Date and hour are parsed as one moment. An hour typed while the date is still empty
    // therefore does not parse and is refused as an invalid hour.
    const QDateTime quando = QDateTime::fromString(textoMascarado(rozAuto) + QLatin1Char(' ') + textoMascarado(rozHora),
                                                   QStringLiteral("dd/MM/yyyy HH:mm"));
    if (!quando.isValid()) {
        pregate::recusa(QStringLiteral("Hora Invalida !"), rozHora);
        return;
    }
    // Both sides are whole minutes: with an entry at 10:30, 10:30 passes and 10:29 of that day is
    // refused. The refusal is given on the date box, since either part may be the one to change.
    if (dataEntrada_.isValid() && quando < dataEntrada_)
        pregate::recusa(QStringLiteral("Data e Hora Autorização e Menor que a Data e Hora da Entrada (") +
                            dataEntrada_.toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QStringLiteral(") !"),
                        rozAuto);
}

// ---------------------------------------------------------------------------------------------------
// Gravar, Sair, the mail and the print

void frmZIRPreCadRecebAut::gravar()
{
    // Filled by the checking step and read by the writing step, both through references to this
    // local, so the chain may run only before this function returns.
    dados::AutorizacaoDaTela a;
    // Check, compare the row with the picture taken at the load, write, then refresh and close.
    // Returning false from the first step ends the save there.
    Gravacao(this)
        .verifica([&] {
            QRadioButton* escolhida = nullptr;
            // The buttons exclude one another, so at most one is found. None is found when the
            // stored payer was undecided or unknown and the clerk has not chosen.
            for (QRadioButton* o : {optImp, optTransp, optDivEsp, optDesp, optDefiner})
                if (o->isChecked())
                    escolhida = o;
            if (!escolhida) {
                aviso(QStringLiteral("Por favor selecione o Responsalve pelo Autoriazação !"));
                SSTab1->setCurrentIndex(2);
                return false;
            }
            // A notice only: the save goes on without a mail.
            if ((escolhida == optImp || escolhida == optTransp) && aparaEspacos(txteMailTermo->text()).isEmpty())
                aviso(QStringLiteral("Por favor email para o Termo !"));
            // Without the confirmation tick the save ends here, with no message.
            if (!chkAutor->isChecked())
                return false;

            // An undecided payer carries no authorisation details, so their boxes are not even
            // read and comDados says so to the writing step.
            const bool aDefinir = escolhida == optDefiner;
            a.precadId = precadId_;
            a.comDados = !aDefinir;
            if (!aDefinir) {
                // The boxes as they stand now; a text that is no date or number stops the save here.
                // Boxes that still show the stored authorisation give it back whole.
                if (guardado_->intocada(rozAuto) && guardado_->intocada(rozHora)) {
                    // Both boxes must be untouched for the stored moment to be used. Stored as
                    // 14:05:37 and shown as 14:05, it returns with its seconds; if the hour is
                    // retyped as 14:06, both boxes are parsed and it becomes 14:06:00.
                    a.autorizacao = guardado_->valor(rozAuto, QVariant()).toDateTime();
                } else {
                    // A changed box is parsed again here, whatever the check on leaving it said.
                    // An empty date is accepted: the moment stays unset and the hour is not looked
                    // at.
                    const std::optional<QDate> dataAut = dataDaCaixa(rozAuto);
                    if (dataAut && !dataAut->isValid())
                        return pregate::recusa(QStringLiteral("Data Invalida !"), rozAuto);
                    if (dataAut) {
                        // A date without its hour is no moment of authorisation.
                        if (horaVazia(rozHora))
                            return pregate::recusa(QStringLiteral("Hora Invalida !"), rozHora);
                        const QTime hora = QTime::fromString(textoMascarado(rozHora), QStringLiteral("HH:mm"));
                        if (!hora.isValid())
                            return pregate::recusa(QStringLiteral("Hora Invalida !"), rozHora);
                        a.autorizacao = QDateTime(*dataAut, hora);
                    }
                }
                if (guardado_->intocada(rozDtPgto)) {
                    // Untouched, the stored payment date goes back as it was loaded; otherwise the
                    // box is read, and an empty one leaves the payment date unset.
                    a.pagamento = guardado_->valor(rozDtPgto, QVariant()).toDate();
                } else {
                    const std::optional<QDate> pagamento = dataDaCaixa(rozDtPgto);
                    if (pagamento && !pagamento->isValid())
                        return pregate::recusa(QStringLiteral("Data Invalida !"), rozDtPgto);
                    if (pagamento)
                        a.pagamento = *pagamento;
                }
                if (guardado_->intocada(txtVlr)) {
                    // Gives back the stored decimals that the two shown in the box may have
                    // rounded away.
                    a.valor = guardado_->valor(txtVlr, QVariant()).toDouble();
                } else {
                    const std::optional<double> v = valorDaCaixa(txtVlr->text());
                    if (!v)
                        return pregate::recusa(QStringLiteral("Por favor informe um número válido em Valor !"), txtVlr);
                    a.valor = *v;
                }
                // The tracker returns the stored contact whole while the box still shows it, even
                // if the box could not hold all of it; otherwise the typed text is used. Either is
                // normalised.
                a.contato = normalizaTexto(guardado_->texto(txtContato, txtContato->text()).toString());
            }

            // "E" for the shipping line; the other four choices, the undecided one included, give
            // "L".
            a.autor = escolhida == optDivEsp ? QStringLiteral("E") : QStringLiteral("L");
            // Each branch pairs the two type codes with the id that belongs to that option. The
            // codes "1" to "4" are the ones carrega tests to select the option again, so both
            // places must agree.
            if (escolhida == optImp) {
                a.clienteTipo = QStringLiteral("I");
                a.tpPagador = QStringLiteral("1");
                a.pagadorId = importadorId_;
                a.registro = dados::RegistroDoTermo::Cliente;
            } else if (escolhida == optTransp) {
                a.clienteTipo = QStringLiteral("T");
                a.tpPagador = QStringLiteral("2");
                a.pagadorId = transportadoraId_;
                a.registro = dados::RegistroDoTermo::Transportadora;
            } else if (escolhida == optDivEsp) {
                // No register is named for the line, nor for the undecided payer; the other three
                // choices say which one the term's data belongs to.
                a.clienteTipo = QStringLiteral("E");
                a.tpPagador = QStringLiteral("3");
                a.pagadorId = armadorId_;
            } else if (escolhida == optDesp) {
                a.clienteTipo = QStringLiteral("O");
                a.tpPagador = QStringLiteral("4");
                // Empty when the CNPJ matched no broker. It is not the id of the client whose
                // texts are on the screen.
                a.pagadorId = outroId_;
                a.registro = dados::RegistroDoTermo::Cliente;
            } else {
                // "5" selects no option when the record is loaded again, and no payer id is set.
                a.clienteTipo = QStringLiteral("D");
                a.tpPagador = QStringLiteral("5");
            }
            a.cnpj = rozCNPJ->text();
            // Read through the register's tracker: while the box shows the mail filled from there,
            // the remembered value is used.
            a.emailTermo = normalizaTexto(registro_->texto(txteMailTermo, txteMailTermo->text()).toString());
            a.placa = lblPlaca->text();
            a.numero = lblNumero->text();
            a.usuario = sessao().UsuarioLogin;

            // Asked last, once nothing is left to refuse, and the answer decides whether the save
            // goes on.
            return pergunta(QStringLiteral("Confirma a Autorização do Container Nº ") + aparaEspacos(lblNumero->text()) +
                            QStringLiteral(" ? "));
        })
        .confereLinha(retrato_)
        .grava([&](db::Connection& c) { dados::gravaAutorizacaoRecebimento(c, a); })
        .depois([this] {
            // The queue is refreshed before the form closes, while both still exist.
            if (fila_)
                fila_->atualiza();
            fechaFormulario(this);
        })
        .executa();
}

// Leaves without saving, but refreshes the queue as a save does.
void frmZIRPreCadRecebAut::sair()
{
    if (fila_)
        fila_->atualiza();
    fechaFormulario(this);
}

void frmZIRPreCadRecebAut::enviaEmail()
{
    // Takes the photos marked in the panel; with none marked, the list goes out empty.
    QStringList caminhos;
    for (const arquivos::ArquivoArmazenado& f : fotos_->marcados())
        caminhos << f.caminho;
    // The two term ticks are sent as they are on the screen now, even if they differ from what was
    // loaded.
    pregate::enviaEmailTermo(this, {precadId_, ArmCode, lblArmador->text(), chkTermoDoc->isChecked(), chkTermoFotos->isChecked(), caminhos});
}

void frmZIRPreCadRecebAut::imprime()
{
    // An id that is zero or negative names no record, so there is nothing to print.
    if (precadId_ <= 0)
        return;
    // Prints with the record's own line, not the one a payer look-up may have found since.
    imprimeEstimativaPre(this, precadId_, armIdPreCad_, chk3Rd->isChecked(), lblNumero->text());
}

}  // namespace qv
