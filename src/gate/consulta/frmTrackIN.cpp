/*
 * Shows one gate-in visit in tabs for receipt, estimate, workshop and approvals, photos and
 * documents, and prints its receipt and its estimate. cria reads the visit and its lists into one
 * LeituraTrackIN before any widget exists, so a failed read gives a message and a null pointer
 * instead of a half-filled screen. The constructor builds the tabs, registering the value labels
 * by name through valor, and ends with preenche, which finds them again by name through rotulo.
 * Those names are the link between building and filling, so a label renamed in one place must be
 * renamed in the other. Printing later works from the ids kept in the members.
 */
#include "gate/consulta/frmTrackIN.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/PainelArquivos.h"
#include "common/Prompt.h"
#include "containers/regras/Reservas.h"
#include "gate/consulta/frmConsCntr.h"
#include "gate/recibos/Recibos.h"
#include "platform/report/ControleRelatorio.h"
#include "platform/report/Definicao.h"
#include "repair/FormatosEstimativa.h"
#include "shell/Relatorio.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qv {

namespace {

// vazio is the text for a missing date: empty by default, while the end of repair shows "-".
QString quando(const QDateTime& d, const QString& formato, const QString& vazio = {})
{
    return d.isValid() ? d.toString(formato) : vazio;
}

// The search opens this screen for activities 1 to 9, so 8 and 9 end in the default title.
QString tituloDaAtividade(int atividade)
{
    switch (atividade) {
    case 1: return QStringLiteral("Descarga de Vazios");
    case 2: return QStringLiteral("Cancelamento de Exportacao");
    case 3: return QStringLiteral("Devolucao de Importação");
    case 4: return QStringLiteral("Recebimento por Transf.Rodoviaria");
    case 5: return QStringLiteral("Recebimento de ON-HIRE");
    case 6: return QStringLiteral("Recebimento de OFF-HIRE");
    case 7: return QStringLiteral("Recebimento de Devolução de Locação");
    default: return QStringLiteral("Tracking IN");
    }
}

// First halves of the names of the total labels; the constructor adds a suffix per row, so
// "lblTotalHH" gives "lblTotalHH(0)" and "lblTotalHHUpg". The order must match the column titles
// set there.
const QStringList kTotais = {QStringLiteral("lblQtdHoras"), QStringLiteral("lblTotalHH"), QStringLiteral("lblTotMaterial"),
                             QStringLiteral("lblTotGeral")};

}  // namespace

QWidget* frmTrackIN::cria()
{
    LeituraTrackIN l;
    // Copied out of the shared hand-over record at once, so a later selection elsewhere does not
    // change which visit this screen shows and prints.
    l.crunId = repasse().CrunSelecionado;
    l.atividade = repasse().AtividadeSelecionada;
    try {
        db::Connection& c = banco();
        const auto v = dados::leVisitaConsulta(c, l.crunId, dados::DepositoDaVisita::PodeFaltar);
        // The entry is read just when the visit was found; either one missing leads to the same
        // message and no screen.
        const auto e = v ? dados::leEntradaTrack(c, l.crunId) : std::nullopt;
        if (!v || !e) {
            aviso(QStringLiteral("Container não Localizado !"));
            return nullptr;
        }
        l.visita = *v;
        l.entrada = *e;
        l.onHire = dados::onHireDaVisita(c, l.crunId);
        // Read for an off-hire return alone, the one case in which preenche uses it. The test is
        // on the activity handed over by the search.
        if (l.atividade == 6)
            l.criterio = dados::criterioOffHireDaVisita(c, l.crunId);
        l.revisao = dados::revisaoDaConsulta(c, l.crunId);
        l.revisaoTrack = dados::revisaoDoTracking(c, l.crunId);
        // The lines belong to a revision; without one the list stays empty and the estimate tab
        // stays blank.
        if (l.revisao)
            l.linhas = dados::linhasDaRevisao(c, l.revisao->esmtId, l.crunId);
        l.fotos = dados::fotosDaConsulta(c, v->precadId, l.crunId, QString());
        l.documentos = dados::documentosDoTracking(c, v->precadId, l.crunId);
        // Information only, before the screen shows: the screen opens after it.
        if (e->completed == QLatin1String("F"))
            VerificaReservaBooking(c, l.crunId);
    } catch (const std::exception& ex) {
        mostraFalha(ex);
        return nullptr;
    }
    return new frmTrackIN(l);
}

// Makes a sunken value label and registers it for rotulo. Names must be unique in the screen: a
// second label under the same name would take the first one's place in the map, and the first
// would stay blank.
QLabel* frmTrackIN::valor(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(90);
    rotulos_.insert(nome, l);
    return l;
}

frmTrackIN::frmTrackIN(const LeituraTrackIN& l, QWidget* parent)
    : QWidget(parent)
    , crunId_(l.crunId)
{
    setObjectName(QStringLiteral("frmTrackIN"));
    setWindowTitle(QStringLiteral("Tracking IN"));
    setProperty("qvTopo", 200 / 15);

    auto* tudo = new QVBoxLayout(this);
    auto* quadro = new QGroupBox(this);
    quadro->setObjectName(QStringLiteral("frmZIRRecCntrVz"));
    auto* lq = new QVBoxLayout(quadro);
    SSTab1 = new QTabWidget(quadro);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    lq->addWidget(SSTab1);
    tudo->addWidget(quadro, 1);

    // Recebimento
    auto* rec = new QWidget;
    auto* g = new QGridLayout(rec);
    // The value's name is what preenche looks up; the caption's name lets the constructor find
    // again the captions that change with the activity.
    struct Campo {
        const char* rotulo;
        const char* nome;
        const char* nomeRotulo;
    };
    const Campo campos[] = {
        {"Container Nº", "lblCntr", "Label1"}, {"Tipo", "lblTpCntr", "Label2"}, {"Tara", "lblTara", "Label16"},
        {"Cliente", "lblArmador", "Label10"}, {"Leasing", "lblleasing", "Label32"},
        {"Nº da Autor. de Off-Hire", "lblContrato", "Label44"}, {"Data Entrada", "lblData", "Label6"}, {"Hora", "lblHora", "Label9"},
        {"Documento", "lblDocumento", "Label56"}, {"Nº  Autor.On-Hire", "lblContratoOnHire", "Label25"},
        {"Navio", "lblNavio", "lblFieldLabel(2)"}, {"Viagem", "lblViagem", "Label4"}, {"Porto Origem", "lblPortoOrig", "Label12"},
        {"Terminal", "lblTerminal", "Label15"}, {"Importador", "lblImportador", "Label14"}, {"Exportador", "lbExportador", "Label43"},
        {"Deposito", "lblDepot", "Label27"}, {"Marca", "lblMarca", "Label54"}, {"Transportadora", "lblTransp", "Label7"},
        {"Intercambio", "lblIntercambio", "Label3"}, {"Motorista", "lblMotorista", "Label8"}, {"Placa Veiculo", "lblPlaca", "Label13"},
        {"Critério/Seguro", "lblCriterio", "Label59"}, {"Status Estrutura", "lblStatusEst", "Label28"},
        {"Status Maquinario", "lblStatMaq", "Label31(1)"}, {"Tipo de Carga", "lblTipoCarga", "Label29"}, {"Grade", "lblGrade", "Label21"},
    };
    int i = 0;
    for (const Campo& c : campos) {
        // Two fields share a row, each with a caption and a value column: the entry with i = 5
        // goes to row 2, column 2. An entry inserted in the table shifts the ones after it.
        QLabel* r = poeCampo(g, i / 2, (i % 2) * 2, QString::fromUtf8(c.rotulo), valor(rec, QString::fromUtf8(c.nome)));
        r->setObjectName(QString::fromUtf8(c.nomeRotulo));
        ++i;
    }
    // These four captions are kept because preenche rewrites or hides them. They are found by the
    // object names given in the loop above; a name changed in the table would leave a null pointer
    // here.
    Label10 = rec->findChild<QLabel*>(QStringLiteral("Label10"));
    Label32 = rec->findChild<QLabel*>(QStringLiteral("Label32"));
    Label25 = rec->findChild<QLabel*>(QStringLiteral("Label25"));
    Label4 = rec->findChild<QLabel*>(QStringLiteral("Label4"));
    lblDpp = new QLabel(QStringLiteral("C/Seguro"), rec);
    lblDpp->setObjectName(QStringLiteral("lblDpp"));
    // i now holds the number of fields, and (i + 1) / 2 rounds up to the first free row: 27 fields
    // fill rows 0 to 13, so this label goes to row 14, the remarks to 15 and the tick box to 16.
    g->addWidget(lblDpp, (i + 1) / 2, 0);
    rtbObs = new QTextEdit(rec);
    rtbObs->setObjectName(QStringLiteral("rtbObs"));
    rtbObs->setReadOnly(true);
    rtbObs->setMaximumHeight(60);
    g->addWidget(rtbObs, (i + 1) / 2 + 1, 0, 1, 4);
    chkPDFImpressao = new QCheckBox(QStringLiteral("Impressão Intercambio PDF"), rec);
    chkPDFImpressao->setObjectName(QStringLiteral("chkPDFImpressao"));
    g->addWidget(chkPDFImpressao, (i + 1) / 2 + 2, 0, 1, 2);
    // The page was created without a parent; addTab makes the tab widget its owner. The other
    // pages are handed over in the same way.
    SSTab1->addTab(rec, QStringLiteral("Recebimento"));

    // Estimativa
    auto* est = new QWidget;
    auto* le = new QVBoxLayout(est);
    auto* cab = new QGridLayout;
    poeCampo(cab, 0, 0, QStringLiteral("Dt. Estimat."), valor(est, QStringLiteral("lblDtEstima")))->setObjectName(QStringLiteral("Label52"));
    poeCampo(cab, 0, 2, QStringLiteral("Revisão"), valor(est, QStringLiteral("lblRevisao")))->setObjectName(QStringLiteral("Label51"));
    poeCampo(cab, 0, 4, QStringLiteral("Dt. Original"), valor(est, QStringLiteral("lblDtOriginal")))->setObjectName(QStringLiteral("Label53"));
    lblAdicional = new QLabel(QStringLiteral("UPGRADE"), est);
    lblAdicional->setObjectName(QStringLiteral("lblAdicional"));
    cab->addWidget(lblAdicional, 0, 6);
    lblimp = new QLabel(QStringLiteral("Impressão"), est);
    lblimp->setObjectName(QStringLiteral("lblimp"));
    cab->addWidget(lblimp, 1, 0);
    // The three choices exclude one another because they share the parent est; moved to different
    // parents, several could be checked at once.
    optImpEstNormal = new QRadioButton(QStringLiteral("Somente Avarias"), est);
    optImpEstNormal->setObjectName(QStringLiteral("optImpEstNormal"));
    optImpEstUpg = new QRadioButton(QStringLiteral("Somente Upgrade"), est);
    optImpEstUpg->setObjectName(QStringLiteral("optImpEstUpg"));
    optImpEstNormalUpg = new QRadioButton(QStringLiteral("Ambos Normal/Upgrade"), est);
    optImpEstNormalUpg->setObjectName(QStringLiteral("optImpEstNormalUpg"));
    cab->addWidget(optImpEstNormal, 1, 1, 1, 2);
    cab->addWidget(optImpEstUpg, 1, 3, 1, 2);
    cab->addWidget(optImpEstNormalUpg, 1, 5, 1, 2);
    le->addLayout(cab);
    // The 12 columns must stay in the order in which preencheEstimativa builds its cells, which
    // are placed by position.
    grdAvarias = new QTableWidget(0, 12, est);
    grdAvarias->setObjectName(QStringLiteral("grdAvarias"));
    grdAvarias->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Status"), QStringLiteral("Cod.Serv"), QStringLiteral("Local "),
                                           QStringLiteral("Avar"), QStringLiteral("Qtys"), QStringLiteral("Hrs."), QStringLiteral("Comp. "),
                                           QStringLiteral("Larg."), QStringLiteral("Lab.Cost$"), QStringLiteral("Total$"), QStringLiteral("Upg")});
    grdAvarias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAvarias->verticalHeader()->hide();
    le->addWidget(grdAvarias, 1);
    auto* tot = new QGridLayout;
    const QStringList titulos = {QStringLiteral("Qtde HH"), QStringLiteral("Total HH"), QStringLiteral("Total Material"), QStringLiteral("Total Geral")};
    for (int c = 0; c < 4; ++c)
        tot->addWidget(new QLabel(titulos[c], est), 0, c + 1);
    // Each suffix completes the names in kTotais, so the third row holds "lblQtdHoras(1)",
    // "lblTotalHH(1)" and so on. "Upg" is also passed to mostraTotaisConsulta in
    // preencheEstimativa, and the two must agree.
    const struct {
        const char* titulo;
        const char* sufixo;
    } linhas[] = {{"Valores do Proprietário", "(0)"}, {"Valores do Upgrade", "Upg"}, {"Valores do Lessor", "(1)"}, {"", "(2)"}};
    int linha = 1;
    for (const auto& t : linhas) {
        tot->addWidget(new QLabel(QString::fromUtf8(t.titulo), est), linha, 0);
        for (int c = 0; c < 4; ++c)
            tot->addWidget(valor(est, kTotais[c] + QString::fromLatin1(t.sufixo)), linha, c + 1);
        ++linha;
    }
    le->addLayout(tot);
    cmdPrint = new QPushButton(QStringLiteral("Imprimir Estimativa"), est);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    le->addWidget(cmdPrint, 0, Qt::AlignRight);
    SSTab1->addTab(est, QStringLiteral("Estimativa"));

    // Oficina/Autorizações
    auto* ofi = new QWidget;
    auto* lo = new QGridLayout(ofi);
    auto* frame3 = new QGroupBox(QStringLiteral("Informação da Desativação/Venda"), ofi);
    frame3->setObjectName(QStringLiteral("Frame3"));
    poeCampo(new QGridLayout(frame3), 0, 0, QStringLiteral("Data/Destativado"), valor(frame3, QStringLiteral("lblDtDestivacao")));
    lo->addWidget(frame3, 0, 0);
    // Builds one approval box. The suffix makes the label names distinct, "lblDtAprovProp" for the
    // owner and "lblDtAprovLes" for the lessee, and preencheEstimativa writes to exactly these
    // names.
    const auto aprovacao = [&](const QString& titulo, const QString& objeto, const QString& sufixo, int lin, int col) {
        auto* q = new QGroupBox(titulo, ofi);
        q->setObjectName(objeto);
        auto* gq = new QGridLayout(q);
        poeCampo(gq, 0, 0, QStringLiteral("Data Aprovação"), valor(q, QStringLiteral("lblDtAprov") + sufixo));
        poeCampo(gq, 1, 0, QStringLiteral("Valor Aprovado"), valor(q, QStringLiteral("lblVlApro") + sufixo));
        poeCampo(gq, 2, 0, QStringLiteral("Doc. Aprovação"), valor(q, QStringLiteral("lblDocAprov") + sufixo));
        poeCampo(gq, 3, 0, QStringLiteral("Aprovado por"), valor(q, QStringLiteral("lblAprovPor") + sufixo));
        lo->addWidget(q, lin, col);
    };
    aprovacao(QStringLiteral("Autorização Proprietário"), QStringLiteral("Frame7"), QStringLiteral("Prop"), 1, 0);
    aprovacao(QStringLiteral("Autorização Lessee (Cliente Sec.)"), QStringLiteral("Frame8"), QStringLiteral("Les"), 1, 1);
    auto* oficina = new QGroupBox(QStringLiteral("Oficina"), ofi);
    oficina->setObjectName(QStringLiteral("Frame1"));
    auto* go = new QGridLayout(oficina);
    poeCampo(go, 0, 0, QStringLiteral("Entrada na Oficina"), valor(oficina, QStringLiteral("lblEntOfiEst")));
    poeCampo(go, 1, 0, QStringLiteral("Saida da Oficina"), valor(oficina, QStringLiteral("lbSaiOfiEst")));
    poeCampo(go, 2, 0, QStringLiteral("Data Termino do Reparo"), valor(oficina, QStringLiteral("lblTermRep")));
    poeCampo(go, 3, 0, QStringLiteral("Data PTI"), valor(oficina, QStringLiteral("lblPti")));
    poeCampo(go, 4, 0, QStringLiteral("Dt. Sticker PES"), valor(oficina, QStringLiteral("lblSticker")));
    lo->addWidget(oficina, 0, 1);
    // The empty row 2 takes the spare height, which keeps the boxes of rows 0 and 1 together at
    // the top.
    lo->setRowStretch(2, 1);
    SSTab1->addTab(ofi, QStringLiteral("Oficina/Autorizações"));

    // Fotos
    NomesPainelArquivos nf;
    // The two file panels live in the same window, so each gets its own set of object names; the
    // second set below mostly adds "PDF" to these.
    nf.lista = QStringLiteral("LvwImg");
    nf.todos = QStringLiteral("ChkAll");
    nf.quadroPrevia = QStringLiteral("FrameImage");
    nf.previa = QStringLiteral("Image1");
    nf.criaPdf = QStringLiteral("cmdCria_Foto_PDF");
    nf.zoom = QStringLiteral("CmdZoomFoto");
    nf.salvar = QStringLiteral("cmdSalvar");
    nf.diretorio = QStringLiteral("CmdDiretorio");
    nf.email = QStringLiteral("CmdEmail");
    nf.caminho = QStringLiteral("txtPath");
    nf.caminhoDigitado = true;
    nf.nomeArquivo = QStringLiteral("txtNomeArquivo");
    nf.unidades = QStringLiteral("Drive1");
    nf.pastas = QStringLiteral("Dir1");
    nf.larguraNome = 3800 / 15;
    nf.semDestino = QStringLiteral("Por favor informe o local de destino da gravacao !");
    nf.listaVaziaAvisa = true;
    nf.confereExtensao = true;
    nf.paraNaPrimeiraFalha = true;
    fotos_ = new PainelArquivos(TipoArquivos::Fotos, nf);
    // Both callbacks read the members when the panel calls them, not now: numero_ is still unset
    // here and gets its value in preenche.
    fotos_->numeroPdf = [this] { return numero_; };
    fotos_->corpoEmail = [this] { return corpoEmail(); };
    SSTab1->addTab(fotos_, QStringLiteral("Fotos"));

    // PDF
    NomesPainelArquivos nd;
    nd.lista = QStringLiteral("LvwPDF");
    nd.todos = QStringLiteral("ChkAllPDF");
    nd.quadroPrevia = QStringLiteral("FramePdf");
    nd.previa = QStringLiteral("WebBrowser");
    nd.capa = QStringLiteral("PicBox");
    nd.zoom = QStringLiteral("CmdZoomPDF");
    nd.salvar = QStringLiteral("cmdSalvarPDF");
    nd.diretorio = QStringLiteral("CmdDiretorioPDF");
    nd.email = QStringLiteral("CmdEmailPDF");
    nd.caminho = QStringLiteral("txtPathPDF");
    nd.caminhoDigitado = true;
    nd.nomeArquivo = QStringLiteral("txtNomeArquivoPDF");
    nd.unidades = QStringLiteral("Drive2");
    nd.pastas = QStringLiteral("Dir2");
    nd.tituloLista = QStringLiteral("Arquivo");
    nd.tituloPrevia = QStringLiteral("Documento");
    nd.larguraNome = 3980 / 15;
    nd.confereExtensao = true;
    nd.paraNaPrimeiraFalha = true;
    // Every document action is there from the opening; the folder lists sit inside "Documento", and
    // the zoom opens the PDF viewer.
    nd.acoesDocumentoAoAbrir = true;
    nd.pastasNoQuadro = true;
    nd.zoomNoVisorPdf = true;
    documentos_ = new PainelArquivos(TipoArquivos::Documentos, nd);
    SSTab1->addTab(documentos_, QStringLiteral("PDF"));

    auto* frame2 = new QGroupBox(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* baixo = new QHBoxLayout(frame2);
    lblPosicao = new QLabel(frame2);
    lblPosicao->setObjectName(QStringLiteral("lblPosicao"));
    baixo->addWidget(lblPosicao);
    baixo->addStretch();
    cmdImprimir = novoBotao(frame2, QStringLiteral("cmdImprimir"), QStringLiteral("&Intercambio"));
    baixo->addWidget(cmdImprimir);
    cmdSair = poeBotaoSair(this, baixo);
    tudo->addWidget(frame2);

    connect(cmdImprimir, &QPushButton::clicked, this, &frmTrackIN::reimprime);
    connect(cmdPrint, &QPushButton::clicked, this, &frmTrackIN::imprimeEstimativa);

    // Has to come after the last widget is built, since it writes to labels in several tabs, to
    // both file panels and to lblPosicao in the bottom bar.
    preenche(l);
    SSTab1->setCurrentIndex(0);
}

void frmTrackIN::preenche(const LeituraTrackIN& l)
{
    const dados::VisitaConsulta& v = l.visita;
    numero_ = v.numero;
    setWindowTitle(tituloDaAtividade(l.atividade));
    // The shared filling goes first, so that the lines below have the last word on the fields
    // where this screen differs.
    mostraCamposEntrada(v, [this](const QString& nome) { return rotulo(nome); });
    const auto poe = [this](const char* nome, const QString& texto) { rotulo(QString::fromUtf8(nome))->setText(texto); };
    // The captions follow the movement handed over, not the visit's own activity.
    poe("lblImportador", l.atividade != 2 ? v.cliente : QString());
    // The same client fills one of two fields: with activity 2, the cancelled export, it is the
    // exporter and the importer is blank; with other activities it is the reverse.
    poe("lbExportador", l.atividade == 2 ? v.cliente : QString());
    poe("lblContrato", l.atividade == 6 ? v.offhireDoc : QString());
    poe("lblCntr", v.numero);
    poe("lblDocumento", l.entrada.documento);
    poe("lblGrade", l.entrada.grade);
    // This block swaps captions and leaves the values of the two labels where they are.
    if (l.atividade == 6) {
        // An off-hire return comes from the leasing company: the line stands beside "Leasing".
        Label10->setText(QStringLiteral("Leasing"));
        Label32->setText(QStringLiteral("Armador"));
        // Like every text of this screen, without its surrounding blanks (the inquiry shows it as stored).
        if (l.criterio)
            poe("lblCriterio", l.criterio->trimmed());
    }
    lblDpp->setVisible(l.atividade == 6 && l.entrada.offhireComSeguro);
    // A returned lease has a contract to show, so the voyage field is reused for it, caption and
    // value together.
    if (l.atividade == 7) {
        Label4->setText(QStringLiteral("Contrato"));
        poe("lblViagem", l.entrada.contrato);
    }
    // Caption and value are hidden together when the visit has no on-hire document, so no caption
    // is left beside an empty box.
    Label25->setVisible(l.onHire.has_value());
    rotulo(QStringLiteral("lblContratoOnHire"))->setVisible(l.onHire.has_value());
    if (l.onHire)
        poe("lblContratoOnHire", *l.onHire);
    rtbObs->setPlainText(v.obs);
    lblPosicao->setVisible(v.temPosicao);
    lblPosicao->setText(v.temPosicao ? QStringLiteral("Localização - ") + v.posicao : QString());
    poe("lblDtDestivacao", quando(l.entrada.desativacao, QStringLiteral("dd/MM/yyyy")));
    poe("lblTermRep", quando(l.entrada.terminoReparo, QStringLiteral("dd/MM/yyyy HH:mm"), QStringLiteral("-")));
    preencheEstimativa(l);
    fotos_->defineArquivos(l.fotos);
    // The photos come in the form their panel takes, while the documents are converted here one by
    // one, their numeric id turned into text.
    QList<ArquivoListado> docs;
    for (const dados::DocumentoTrack& d : l.documentos)
        docs.append({d.nome, d.caminho, QString::number(d.id), false});
    documentos_->defineLinhas(docs);
}

void frmTrackIN::preencheEstimativa(const LeituraTrackIN& l)
{
    // Printing stays off until estimate lines are found: both early returns below leave the button
    // disabled.
    cmdPrint->setEnabled(false);
    const bool upgrade = l.revisaoTrack && l.revisaoTrack->upgrade;
    for (QWidget* w : std::initializer_list<QWidget*>{lblAdicional, lblimp, optImpEstNormal, optImpEstUpg, optImpEstNormalUpg})
        w->setVisible(upgrade);
    // With the choices hidden, the damages-only option is set so that imprimeEstimativa prints the
    // normal estimate. With an upgrade, nothing is chosen here and the user picks.
    if (!upgrade)
        optImpEstNormal->setChecked(true);
    // Without a revision esmtId_ is not set and the labels of this tab and of the approvals stay
    // empty.
    if (!l.revisao)
        return;
    const dados::RevisaoConsulta& r = *l.revisao;
    esmtId_ = r.esmtId;
    const auto poe = [this](const QString& nome, const QString& texto) { rotulo(nome)->setText(texto); };
    poe(QStringLiteral("lblDtEstima"), quando(r.revisao, QStringLiteral("dd/MM/yyyy")));
    poe(QStringLiteral("lblRevisao"), l.revisaoTrack ? QString::number(l.revisaoTrack->revisao) : QString());
    rotulo(QStringLiteral("lblRevisao"))->setProperty("tag", r.esmtId);
    poe(QStringLiteral("lblDtOriginal"), quando(r.original, QStringLiteral("dd/MM/yyyy")));
    // The approval date decides for its whole box: without one, value, document and name stay
    // blank even if the revision holds them. The lessee's box below follows its own date.
    if (r.aprovadoEm.isValid()) {
        poe(QStringLiteral("lblDtAprovProp"), r.aprovadoEm.toString(QStringLiteral("dd/MM/yyyy")));
        poe(QStringLiteral("lblVlAproProp"), est::valor(r.valorAprovado));
        poe(QStringLiteral("lblDocAprovProp"), r.docAprovacao);
        poe(QStringLiteral("lblAprovPorProp"), r.aprovadoPor);
    }
    if (r.aprovadoLesseeEm.isValid()) {
        poe(QStringLiteral("lblDtAprovLes"), r.aprovadoLesseeEm.toString(QStringLiteral("dd/MM/yyyy")));
        poe(QStringLiteral("lblVlAproLes"), est::valor(r.valorAprovadoLessee));
        poe(QStringLiteral("lblDocAprovLes"), r.docAprovacaoLessee);
        poe(QStringLiteral("lblAprovPorLes"), r.aprovadoPorLessee);
    }
    // A revision without lines still shows its dates and approvals, but no totals, and it cannot
    // be printed.
    if (l.linhas.isEmpty())
        return;
    grdAvarias->setRowCount(int(l.linhas.size()));
    for (int i = 0; i < l.linhas.size(); ++i) {
        const dados::LinhaDaGrade& x = l.linhas[i];
        // The item number is padded to five digits, so 12 shows as "00012". The nulo flags keep a
        // missing value apart from a zero: a total that is null in the database gives an empty
        // cell, while 0 is still written out.
        const QStringList celulas = {QStringLiteral("%1").arg(x.item, 5, 10, QLatin1Char('0')), x.status, x.servCode, x.localCode,
                                     x.damagCode, est::valor(x.quant, x.nulo.quant), est::valor(x.horas, x.nulo.horas),
                                     est::valor(x.comprimento, x.nulo.comprimento), est::valor(x.largura, x.nulo.largura),
                                     est::valor(x.vlrHoras, x.nulo.vlrHoras), x.nulo.geral ? QString() : est::numeroDoBanco(x.vlrGeral), x.adicional};
        for (int col = 0; col < celulas.size(); ++col)
            grdAvarias->setItem(i, col, new QTableWidgetItem(celulas[col]));
    }
    cmdPrint->setEnabled(true);
    // The totals are worked out from the very lines shown in the grid, so the two come from the
    // same read. The lambda picks the one-argument form of est::valor, which the cells above call
    // with a null flag as well.
    mostraTotaisConsulta(dados::totaisDaConsulta(l.linhas, dados::LinhaSemStatus::Ignora), [this](const QString& nome) { return rotulo(nome); },
                         QStringLiteral("Upg"), [](double v) { return est::valor(v); });
}

// The printing call receives the visit and a parent window but not the tick box; the choice
// travels through the session, so it is written before the call.
void frmTrackIN::reimprime()
{
    // The choice stays for the gate screens' receipts that follow.
    sessao().EscolheImpressora = chkPDFImpressao->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
    ImprimeEIREntrada(int(crunId_), {.pai = this});
}

void frmTrackIN::imprimeEstimativa()
{
    // Covers a screen whose visit has no revision, for which there is nothing to select in the
    // report.
    if (esmtId_ <= 0)
        return;
    // Normal is derived as "not upgrade alone", so it also holds when no choice is checked.
    // "Somente Avarias" gives normal, "Somente Upgrade" gives upgrade, and "Ambos" gives both.
    const bool normal = !optImpEstUpg->isChecked();
    const bool upgrade = optImpEstUpg->isChecked() || optImpEstNormalUpg->isChecked();
    Ampulheta ampulheta;
    try {
        // Up to two separate reports, the normal one first. The try encloses the loop, so when the
        // first fails the second is not attempted.
        for (const bool adicional : {false, true}) {
            if ((adicional && !upgrade) || (!adicional && !normal))
                continue;
            report::ControleRelatorio& r = report::CSTRELATORIO();
            // The control is obtained, not created, and may hold the settings of an earlier print
            // or of the first pass; the reset comes before anything is set for this one.
            r.reinicia();
            r.defineArquivo(report::caminhoRelatorio(QStringLiteral("Estimativa")));
            // The revision goes to the report as a typed value, never as text inside its selection.
            r.defineParametro(QStringLiteral("Estimativa"), esmtId_);
            // The two selections split the items by ITES_ADICIONAL: 'T' goes to the upgrade
            // report, null to the normal one. An item with any other value, such as 'F', would
            // appear in neither.
            r.defineSelecao(QStringLiteral("{ESTIMATIVAS.ESMT_ID} = {?Estimativa}")
                            + (adicional ? QStringLiteral(" and {ITENS_ESTIMATIVA.ITES_ADICIONAL} = 'T'")
                                         : QStringLiteral(" and IsNull({ITENS_ESTIMATIVA.ITES_ADICIONAL})")));
            r.defineValorFormula(QStringLiteral("TEXTO_ESTIMATIVA"),
                                 adicional ? QStringLiteral("Estimativa Adicional") : QStringLiteral("Estimativa Normal"));
            r.defineValorFormula(QStringLiteral("EMPRESA"), NomeEmpresa());
            r.defineTituloJanela(QString());
            r.executa(window());
        }
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

// Reached through the callback given to the photos panel, so the text is put together when the
// panel asks for it rather than when the screen opens.
QString frmTrackIN::corpoEmail() const
{
    return corpoEmailEstimativa(crunId_);
}

}  // namespace qv
