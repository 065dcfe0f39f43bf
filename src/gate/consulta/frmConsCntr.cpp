/*
 * Finds the open visit of a container number and lays it out on four tabs of read-only labels, a
 * grid and a photo panel. The constructor registers the value labels in rotulos_ under their
 * control names, and the later steps fill them by name, so a name must be spelled alike where it
 * is created and where it is written. Control starts in procura when the number box loses focus:
 * it checks the number, reads the visit, empties the screen with esvazia and then calls
 * mostraVisita, mostraRevisao and the photo list in turn. crunId_, numero_ and esmtId_ carry the
 * found visit and revision over to the mail text, the PDF number and the report. The free
 * functions take a look-up by name instead of the form, so another screen can pass its own labels.
 */
#include "gate/consulta/frmConsCntr.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/PainelArquivos.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "planning/dados/Instrucoes.h"
#include "platform/report/ControleRelatorio.h"
#include "platform/report/Definicao.h"
#include "repair/FormatosEstimativa.h"
#include "repair/dados/ItensEstimativa.h"
#include "shell/Relatorio.h"
#include "shell/Repasse.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qv {

namespace {

// Stems of the total labels' names, in column order. A full name is stem, then "Upg" for the
// upgrade row, then the row index in brackets, as in "lblTotalHH(0)" or "lblTotalHHUpg(3)". The
// constructor and mostraTotaisConsulta both build names from this list, and the order must match
// the array of values in the latter.
const QStringList kTotais = {QStringLiteral("lblQtdHoras"), QStringLiteral("lblTotalHH"), QStringLiteral("lblTotMaterial"),
                             QStringLiteral("lblTotGeral")};

// An invalid date, which is how a missing one arrives here, gives an empty text, so the label
// stays blank.
QString dataOuVazio(const QDateTime& d, const QString& formato)
{
    return d.isValid() ? d.toString(formato) : QString();
}

// Same as dataOuVazio except that a missing date shows as a dash. Which of the two a field uses
// decides how "no date" looks on the screen.
QString dataOuTraco(const QDateTime& d, const QString& formato)
{
    return d.isValid() ? d.toString(formato) : QStringLiteral("-");
}

// The title's words for the kind of gate-in.
QString textoDaAtividade(int atividade)
{
    // Each text begins with " - " because it is appended to the fixed window title. An activity
    // outside 1 to 6 gives an empty text and so leaves the title bare.
    switch (atividade) {
    case 1: return QStringLiteral(" - Descarga de Vazios");
    case 2: return QStringLiteral(" - Cancelamento de Exportação");
    case 3: return QStringLiteral(" - Devolucao de Importação");
    case 4: return QStringLiteral(" - Recebimento por Transf.Rodoviaria");
    case 5: return QStringLiteral(" - Recebimento de ON-HIRE");
    case 6: return QStringLiteral(" - Recebimento de OFF-HIRE");
    default: return {};
    }
}

}  // namespace

// Every field is written on each call, with an empty text or a dash where the visit has no value,
// so nothing from an earlier visit stays in these labels.
void mostraCamposEntrada(const dados::VisitaConsulta& v, const RotuloPorNome& rotulo)
{
    // A name the screen does not have is skipped, which lets a caller show just part of these
    // fields.
    const auto poe = [&rotulo](const char* nome, const QString& texto) {
        if (QLabel* l = rotulo(QString::fromUtf8(nome)))
            l->setText(texto);
    };
    // The type's description is cut to its first 35 characters; the code before it is kept whole.
    poe("lblTpCntr", v.tipoCodigo + QLatin1Char(' ') + v.tipoDescricao.left(35));
    poe("lblTara", v.tara);
    poe("lblMGW", v.payload);
    poe("lblArmador", v.armador);
    poe("lblleasing", v.leasing);
    // The off-hire document belongs to activity 6 alone. For the others the label is emptied, not
    // left as it was.
    poe("lblContrato", v.atividade == 6 ? v.offhireDoc : QString());
    poe("lblData", dataOuVazio(v.entrada, QStringLiteral("dd/MM/yyyy")));
    poe("lblHora", dataOuVazio(v.entrada, QStringLiteral("HH:mm")));
    poe("lblNavio", v.navio);
    poe("lblViagem", v.viagem);
    poe("lblPortoOrig", v.porto);
    poe("lblTerminal", v.terminal);
    // The visit has one client, and the activity decides which label gets it: activity 2 (export
    // cancellation) fills lbExportador, any other value fills lblImportador. The opposite label is
    // emptied, so the two are never filled together.
    poe("lblImportador", v.atividade != 2 ? v.cliente : QString());
    poe("lbExportador", v.atividade == 2 ? v.cliente : QString());
    poe("lblDepot", v.depot);
    poe("lblMarca", v.marca);
    poe("lblTransp", v.transportadora);
    poe("lblIntercambio", v.intercambio);
    poe("lblMotorista", v.motorista);
    poe("lblPlaca", v.placa);
    poe("lblStatusEst", v.statusEstrutura.toUpper());
    poe("lblTipoCarga", v.carga);
    // The flag, not the text, tells whether there is a machinery status: without it the label
    // shows a dash whatever the text holds.
    poe("lblStatMaq", v.temStatusMaquinario ? v.statusMaquinario.toUpper() : QStringLiteral("-"));
    poe("lblGrade", v.grade);
    poe("lblEntOfiEst", dataOuTraco(v.oficinaEntrada, QStringLiteral("dd/MM/yyyy HH:mm")));
    poe("lbSaiOfiEst", dataOuTraco(v.oficinaSaida, QStringLiteral("dd/MM/yyyy HH:mm")));
    poe("lblSticker", dataOuVazio(v.sticker, QStringLiteral("MM/yyyy")));
    poe("lblPti", dataOuTraco(v.pti, QStringLiteral("dd/MM/yyyy HH:mm")));
    poe("lblOk", dataOuVazio(v.ok, QStringLiteral("dd/MM/yyyy")));
}

// Creates a sunken value label and registers it in rotulos_, which is what lets rotulo find it and
// esvazia and limpa clear it. The name must be unique on the form: a second insert under the same
// name would replace the first label in the map, and that one would no longer be filled or
// cleared.
QLabel* frmConsCntr::valor(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(90);
    rotulos_.insert(nome, l);
    return l;
}

frmConsCntr::frmConsCntr(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmConsCntr"));
    setWindowTitle(QStringLiteral("Consulta de Containers"));
    // Integer division, so the property holds 13.
    setProperty("qvTopo", 200 / 15);

    auto* tudo = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    tudo->addWidget(SSTab1, 1);

    // Cadastro
    auto* cad = new QWidget;
    auto* g = new QGridLayout(cad);
    txtCntr = novaCaixa(cad, QStringLiteral("txtCntr"), 13);
    poeCampo(g, 0, 0, QStringLiteral("Container Nº"), txtCntr);
    struct Campo {
        const char* rotulo;
        const char* nome;
    };
    const Campo campos[] = {
        {"Tipo", "lblTpCntr"}, {"Tara", "lblTara"}, {"MGW", "lblMGW"}, {"Cliente", "lblArmador"}, {"Leasing", "lblleasing"},
        {"Nº  Autor.Off-Hire", "lblContrato"}, {"Data Entrada", "lblData"}, {"Hora", "lblHora"},
        {"Nº  Autor.On-Hire", "lblContratoOnHire"}, {"Navio", "lblNavio"}, {"Viagem", "lblViagem"},
        {"Porto Origem", "lblPortoOrig"}, {"Terminal", "lblTerminal"}, {"Importador", "lblImportador"},
        {"Exportador", "lbExportador"}, {"Deposito", "lblDepot"}, {"Marca", "lblMarca"}, {"Transportadora", "lblTransp"},
        {"Intercambio", "lblIntercambio"}, {"Motorista", "lblMotorista"}, {"Placa Veiculo", "lblPlaca"},
        {"Critério/Seguro", "lblCriterio"}, {"Status Estrutura", "lblStatusEst"}, {"Tipo de Carga", "lblTipoCarga"},
        {"Status Maquinario", "lblStatMaq"}, {"Class.Grade", "lblGrade"},
    };
    int i = 0;
    // Two fields share a row, each taking a caption column and a value column, below the number
    // box in row 0. Field 3 ("Cliente") lands in row 2, column 2, and field 4 ("Leasing") in row
    // 3, column 0.
    for (const Campo& c : campos) {
        QLabel* l = valor(cad, QString::fromUtf8(c.nome));
        QLabel* r = poeCampo(g, 1 + i / 2, (i % 2) * 2, QString::fromUtf8(c.rotulo), l);
        const QString nome = QString::fromUtf8(c.nome);
        // These three captions are kept as members because they change later: Label10 and Label32
        // swap meaning with the activity, and Label25 is shown or hidden together with its value.
        if (nome == QLatin1String("lblArmador"))
            Label10 = r, r->setObjectName(QStringLiteral("Label10"));
        else if (nome == QLatin1String("lblleasing"))
            Label32 = r, r->setObjectName(QStringLiteral("Label32"));
        else if (nome == QLatin1String("lblContratoOnHire"))
            Label25 = r, r->setObjectName(QStringLiteral("Label25"));
        ++i;
    }
    rtbObs = new QTextEdit(cad);
    rtbObs->setObjectName(QStringLiteral("rtbObs"));
    rtbObs->setReadOnly(true);
    rtbObs->setMaximumHeight(60);
    // After the loop i is the number of fields. With 26 the last pair is in row 13 and the notes
    // go to row 15. An odd count such as 27 would put its last field in row 14, which 1 + i / 2
    // would hit; the 2 keeps the notes below it.
    g->addWidget(rtbObs, 2 + i / 2, 0, 1, 4);
    SSTab1->addTab(cad, QStringLiteral("Cadastro"));

    // Estimativa
    auto* est = new QWidget;
    auto* le = new QVBoxLayout(est);
    auto* cab = new QGridLayout;
    poeCampo(cab, 0, 0, QStringLiteral("Numero"), valor(est, QStringLiteral("lblRevisao")));
    poeCampo(cab, 0, 2, QStringLiteral("Dt. Estimat."), valor(est, QStringLiteral("lblDtEstima")));
    poeCampo(cab, 0, 4, QStringLiteral("Dt. Original"), valor(est, QStringLiteral("lblDtOriginal")));
    le->addLayout(cab);
    // The twelve columns follow the order of the cells built in mostraRevisao; a column added or
    // moved here must be changed there too.
    grdAvarias = new QTableWidget(0, 12, est);
    grdAvarias->setObjectName(QStringLiteral("grdAvarias"));
    grdAvarias->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Status"), QStringLiteral("Adic"), QStringLiteral("Cod.Serv"),
                                           QStringLiteral("Local"), QStringLiteral("Avarias"), QStringLiteral("Qtys"), QStringLiteral("Hrs."),
                                           QStringLiteral("Comp. "), QStringLiteral("Larg."), QStringLiteral("Lab.Cost.$"), QStringLiteral("Total$")});
    grdAvarias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAvarias->verticalHeader()->hide();
    le->addWidget(grdAvarias, 1);
    auto* tot = new QGridLayout;
    const QStringList titulos = {QStringLiteral("Qtde HH"), QStringLiteral("Total HH"), QStringLiteral("Total Material"), QStringLiteral("Total Geral")};
    for (int c = 0; c < 4; ++c)
        tot->addWidget(new QLabel(titulos[c], est), 0, c + 1);
    // Top to bottom: owner, upgrade, lessor, and below a line the owner plus the lessor.
    const struct {
        // The index becomes part of the label names and is not the position on the screen: the
        // rows appear in the order 0, 3, 1, 2. Only the upgrade row adds "Upg", giving the ending
        // "Upg(3)" that mostraTotais passes on.
        const char* titulo;
        int indice;
        bool upgrade;
    } linhas[] = {{"Valores do Proprietário", 0, false}, {"Valores do Upgrade", 3, true}, {"Valores do Lessor", 1, false}, {"", 2, false}};
    int linha = 1;
    for (const auto& l : linhas) {
        // The separator takes a grid row of its own, so the first three value rows are 1 to 3, the
        // line is row 4 and the combined row is 5.
        if (l.indice == 2) {
            auto* sep = new QFrame(est);
            sep->setFrameShape(QFrame::HLine);
            tot->addWidget(sep, linha++, 0, 1, 5);
        }
        tot->addWidget(new QLabel(QString::fromUtf8(l.titulo), est), linha, 0);
        // For the upgrade row and c = 3 this creates "lblTotGeralUpg(3)". Column 0 holds the row
        // title, hence the shift by one.
        for (int c = 0; c < 4; ++c)
            tot->addWidget(valor(est, kTotais[c] + (l.upgrade ? QStringLiteral("Upg") : QString()) + QStringLiteral("(%1)").arg(l.indice)), linha, c + 1);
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
    // Builds one approval box. The suffix, "Prop" or "Les", ends the names of its four labels, and
    // mostraRevisao writes to exactly these names.
    const auto aprovacao = [&](const QString& titulo, const QString& sufixo, int coluna) {
        auto* q = new QGroupBox(titulo, ofi);
        auto* gq = new QGridLayout(q);
        poeCampo(gq, 0, 0, QStringLiteral("Data Aprovação"), valor(q, QStringLiteral("lblDtAprov") + sufixo));
        // This stem has no "v" after "Apro", unlike the other three. Replacing "Prop" by the
        // suffix gives "lblVlAproProp" or "lblVlAproLes".
        poeCampo(gq, 1, 0, QStringLiteral("Valor Aprovado"), valor(q, QStringLiteral("lblVlAproProp").replace(QStringLiteral("Prop"), sufixo)));
        poeCampo(gq, 2, 0, QStringLiteral("Doc. Aprovação"), valor(q, QStringLiteral("lblDocAprov") + sufixo));
        poeCampo(gq, 3, 0, QStringLiteral("Aprovado por"), valor(q, QStringLiteral("lblAprovPor") + sufixo));
        lo->addWidget(q, 0, coluna);
    };
    aprovacao(QStringLiteral("Autorização Proprietário"), QStringLiteral("Prop"), 0);
    aprovacao(QStringLiteral("Autorização Lessee (Cliente Sec.)"), QStringLiteral("Les"), 1);
    auto* oficina = new QGroupBox(QStringLiteral("Oficina"), ofi);
    auto* go = new QGridLayout(oficina);
    poeCampo(go, 0, 0, QStringLiteral("Entrada na Oficina"), valor(oficina, QStringLiteral("lblEntOfiEst")));
    poeCampo(go, 1, 0, QStringLiteral("Saida da Oficina"), valor(oficina, QStringLiteral("lbSaiOfiEst")));
    poeCampo(go, 2, 0, QStringLiteral("Dt. Sticker PES"), valor(oficina, QStringLiteral("lblSticker")));
    lo->addWidget(oficina, 1, 0);
    auto* datas = new QGroupBox(ofi);
    auto* gd = new QGridLayout(datas);
    poeCampo(gd, 0, 0, QStringLiteral("Data PTI"), valor(datas, QStringLiteral("lblPti")));
    poeCampo(gd, 1, 0, QStringLiteral("Data do Ok"), valor(datas, QStringLiteral("lblOk")));
    lo->addWidget(datas, 1, 1);
    lo->setRowStretch(2, 1);
    SSTab1->addTab(ofi, QStringLiteral("Oficina/Autorizações"));

    // Fotos
    NomesPainelArquivos nomes;
    nomes.lista = QStringLiteral("LvwImg");
    nomes.todos = QStringLiteral("ChkAll");
    nomes.quadroPrevia = QStringLiteral("FrameImage");
    nomes.previa = QStringLiteral("Image1");
    nomes.criaPdf = QStringLiteral("cmdCria_Foto_PDF");
    nomes.zoom = QStringLiteral("CmdZoomFoto");
    nomes.salvar = QStringLiteral("cmdSalvar");
    nomes.diretorio = QStringLiteral("CmdDiretorio");
    nomes.email = QStringLiteral("CmdEmail");
    nomes.caminho = QStringLiteral("txtPath");
    nomes.caminhoDigitado = true;
    // Limpar leaves "Todos", the photo buttons and the folder lists as they are.
    nomes.limpaTudo = false;
    nomes.nomeArquivo = QStringLiteral("txtNomeArquivo");
    nomes.unidades = QStringLiteral("Drive1");
    nomes.pastas = QStringLiteral("Dir1");
    // Integer division gives 253.
    nomes.larguraNome = 3800 / 15;
    nomes.previaEsticada = true;
    nomes.semDestino = QStringLiteral("Por favor informe o local de destino da gravacao !");
    nomes.listaVaziaAvisa = true;
    nomes.paraNaPrimeiraFalha = true;
    // Created without a parent; addTab below hands it to the tab widget, which then owns it, as it
    // does the other pages.
    fotos_ = new PainelArquivos(TipoArquivos::Fotos, nomes);
    // The PDF bears the number of the unit whose photos are listed, not whatever the box holds now.
    fotos_->numeroPdf = [this] { return numero_; };
    // The text is built when the panel asks for it, so it follows crunId_ at that moment.
    fotos_->corpoEmail = [this] { return corpoEmail(); };
    SSTab1->addTab(fotos_, QStringLiteral("Fotos"));

    auto* baixo = new QHBoxLayout;
    lblPosicao = new QLabel(this);
    lblPosicao->setObjectName(QStringLiteral("lblPosicao"));
    baixo->addWidget(lblPosicao);
    baixo->addStretch();
    cmdLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    cmdLimpar->setObjectName(QStringLiteral("cmdLimpar"));
    baixo->addWidget(cmdLimpar);
    cmdSair = poeBotaoSair(this, baixo);
    tudo->addLayout(baixo);

    // The on-hire caption and value start hidden and are shown only by procura, when the visit has
    // an on-hire document.
    Label25->hide();
    rotulo(QStringLiteral("lblContratoOnHire"))->hide();
    // Printing stays off until mostraRevisao has found a revision with lines.
    cmdPrint->setEnabled(false);

    alvoF4(txtCntr);
    // The widget that takes the focus is passed on so that procura can recognise the exit button.
    aoPerderFoco(txtCntr, [this](QWidget* novo) { procura(novo); });
    connect(cmdPrint, &QPushButton::clicked, this, &frmConsCntr::imprimeEstimativa);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmConsCntr::limpa);
    txtCntr->setFocus(Qt::OtherFocusReason);
}

// Runs from check to display, and each failure before the visit is read leaves the data on the
// screen untouched. Only the box itself already holds the normalised number by then.
void frmConsCntr::procura(QWidget* novoFoco)
{
    // Leaving for the exit button must not raise a message about a half-typed number, and an empty
    // box means there is nothing to look up.
    if (novoFoco == cmdSair || txtCntr->text().isEmpty())
        return;
    const QString n = NormalizaCntr(txtCntr->text());
    txtCntr->setText(n);
    Ampulheta ampulheta;
    // Common way out for a refused number: the cursor is restored before the message appears, and
    // the focus then goes back to the box for a correction.
    const auto volta = [&](const QString& m) {
        ampulheta.restaura();
        aviso(m);
        txtCntr->setFocus(Qt::OtherFocusReason);
    };
    // The prefix is the first four characters and the number the next seven. mid returns fewer
    // when the text is short, so the test receives whatever is there.
    if (!ValidaPrefixoCntr(n.left(4)) || !ValidaNumeroCntr(n.mid(4, 7)))
        return volta(QStringLiteral("Número errado !"));
    // The check digit is tested only on a full number, 4 + 7 = 11 characters. Another length that
    // passed the tests above goes on to the search without it.
    if (n.size() == 11)
        if (const QString falha = FalhaNumeroCntr(n, TesteCntr::SoDigito); !falha.isEmpty())
            return volta(falha);
    try {
        db::Connection& c = banco();
        // No open visit becomes 0, and 0 skips the read below, so "no visit" and "visit without
        // its rows" end in the same message.
        const qint64 crun = dados::visitaAbertaDoNumero(c, n).value_or(0);
        // A visit whose register rows are missing is not shown at all: the screen keeps what it had.
        const auto v = crun ? dados::leVisitaConsulta(c, crun) : std::nullopt;
        if (!v)
            return volta(QStringLiteral("Container não Localizado !"));
        // Set only once the visit has been read: after a failed search both still name the visit
        // on display, which the mail text and the PDF number depend on.
        crunId_ = crun;
        numero_ = n;
        // Has to come before all the filling below. The optional parts (on-hire document,
        // criterion, approvals, totals) are written only when present and count on finding their
        // labels already empty.
        esvazia();
        mostraVisita(*v);
        if (const auto doc = dados::onHireDaVisita(c, crun)) {
            Label25->show();
            rotulo(QStringLiteral("lblContratoOnHire"))->show();
            rotulo(QStringLiteral("lblContratoOnHire"))->setText(*doc);
        }
        // The criterion is read for off-hire returns only; for the other activities its label
        // stays empty from esvazia.
        if (v->atividade == 6)
            if (const auto criterio = dados::criterioOffHireDaVisita(c, crun))
                rotulo(QStringLiteral("lblCriterio"))->setText(*criterio);
        mostraRevisao(crun);
        // Comes after esvazia, whose call to limpa on the panel would otherwise clear the new
        // list.
        fotos_->defineArquivos(dados::fotosDaConsulta(c, v->precadId, crun, v->depotFotos));
    } catch (const std::exception& e) {
        ampulheta.restaura();
        erro(QString::fromUtf8(e.what()));
    }
}

// Brings the screen back to its neutral look before a new visit is shown, including the title, the
// captions and the hidden on-hire pair, which limpa does not touch. The number box, crunId_ and
// numero_ are left alone, because procura has just set them.
void frmConsCntr::esvazia()
{
    setWindowTitle(QStringLiteral("Consulta de Containers"));
    Label10->setText(QStringLiteral("Cliente"));
    Label32->setText(QStringLiteral("Leasing"));
    // as_const keeps the loop from detaching the map, since Qt containers may copy themselves when
    // iterated as non-const.
    for (QLabel* l : std::as_const(rotulos_))
        l->clear();
    rtbObs->clear();
    Label25->hide();
    rotulo(QStringLiteral("lblContratoOnHire"))->hide();
    // lblPosicao was not created through valor, so it is not in rotulos_ and needs its own clear.
    lblPosicao->clear();
    // mostraRevisao leaves this field alone when the visit has no revision; without the reset it
    // would still hold the revision of the visit shown before.
    esmtId_ = 0;
    grdAvarias->setRowCount(0);
    cmdPrint->setEnabled(false);
    fotos_->limpa();
}

// Fills what comes from the visit record itself and sets the captions for its activity. The
// on-hire document, the criterion and the estimate are not in it; procura adds them.
void frmConsCntr::mostraVisita(const dados::VisitaConsulta& v)
{
    atividade_ = v.atividade;
    // The gate-in kind of the visit shown stays in the shared hand-over value for the forms that follow.
    repasse().AtividadeSelecionada = v.atividade;
    setWindowTitle(QStringLiteral("Consulta de Containers") + textoDaAtividade(v.atividade));
    if (v.atividade == 6) {
        // An off-hire return comes from the leasing company: the line stands beside "Leasing".
        Label10->setText(QStringLiteral("Leasing"));
        Label32->setText(QStringLiteral("Armador"));
    } else {
        Label10->setText(QStringLiteral("Cliente"));
        Label32->setText(QStringLiteral("Leasing"));
    }
    mostraCamposEntrada(v, [this](const QString& nome) { return rotulo(nome); });
    rtbObs->setPlainText(v.obs);
    // Without a position the label is hidden as well as emptied.
    lblPosicao->setVisible(v.temPosicao);
    lblPosicao->setText(v.temPosicao ? QStringLiteral("Localização - ") + v.posicao : QString());
}

// Fills the estimate tab and the approval boxes from one revision. It writes only what exists and
// clears nothing, so esvazia must have run before.
void frmConsCntr::mostraRevisao(qint64 crunId)
{
    db::Connection& c = banco();
    const auto r = dados::revisaoDaConsulta(c, crunId);
    if (!r)
        return;
    esmtId_ = r->esmtId;
    // No null check here, unlike mostraCamposEntrada: every name passed must have been created
    // with valor in the constructor.
    const auto poe = [this](const QString& nome, const QString& texto) { rotulo(nome)->setText(texto); };
    poe(QStringLiteral("lblDtEstima"), dataOuVazio(r->revisao, QStringLiteral("dd/MM/yyyy")));
    poe(QStringLiteral("lblRevisao"), r->codigo);
    poe(QStringLiteral("lblDtOriginal"), dataOuVazio(r->original, QStringLiteral("dd/MM/yyyy")));
    // The approval date decides for the whole box. Without a valid date the amount is not written
    // either, so an unapproved revision shows blanks and not a zero value.
    if (r->aprovadoEm.isValid()) {
        poe(QStringLiteral("lblDtAprovProp"), r->aprovadoEm.toString(QStringLiteral("dd/MM/yyyy")));
        poe(QStringLiteral("lblVlAproProp"), est::valorLocal(r->valorAprovado));
        poe(QStringLiteral("lblDocAprovProp"), r->docAprovacao);
        poe(QStringLiteral("lblAprovPorProp"), r->aprovadoPor);
    }
    if (r->aprovadoLesseeEm.isValid()) {
        poe(QStringLiteral("lblDtAprovLes"), r->aprovadoLesseeEm.toString(QStringLiteral("dd/MM/yyyy")));
        poe(QStringLiteral("lblVlAproLes"), est::valorLocal(r->valorAprovadoLessee));
        poe(QStringLiteral("lblDocAprovLes"), r->docAprovacaoLessee);
        poe(QStringLiteral("lblAprovPorLes"), r->aprovadoPorLessee);
    }
    const QList<dados::LinhaDaGrade> linhas = dados::linhasDaRevisao(c, r->esmtId, crunId);
    // A revision without lines keeps its heading and approvals on the screen, while the totals
    // stay blank and printing stays off.
    if (linhas.isEmpty())
        return;
    // The rows must exist before setItem is called, because an item set outside the table's range
    // is not placed.
    grdAvarias->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const dados::LinhaDaGrade& l = linhas[i];
        // The inquiry's amounts, hours and measures in the workstation's own separators.
        const auto local = [](double v, bool nulo) { return nulo ? QString() : est::valorLocal(v); };
        // Cells in the column order of the grid's headers. The item number is padded to five
        // digits, so 7 shows as 00007.
        const QStringList celulas = {QStringLiteral("%1").arg(l.item, 5, 10, QLatin1Char('0')), l.status, l.adicional, l.servCode, l.localCode,
                                     l.damagCode, local(l.quant, l.nulo.quant), local(l.horas, l.nulo.horas),
                                     local(l.comprimento, l.nulo.comprimento), local(l.largura, l.nulo.largura),
                                     local(l.vlrHoras, l.nulo.vlrHoras), local(l.vlrGeral, l.nulo.geral)};
        // The table takes ownership of each item, and replacing or removing a row deletes it.
        for (int col = 0; col < celulas.size(); ++col)
            grdAvarias->setItem(i, col, new QTableWidgetItem(celulas[col]));
    }
    cmdPrint->setEnabled(true);
    // The totals come from the same lines that fill the grid, so the two cannot disagree.
    mostraTotais(dados::totaisDaConsulta(linhas));
}

void frmConsCntr::mostraTotais(const dados::TotaisConsulta& t)
{
    // The upgrade ending must equal the one built in the constructor, "Upg" plus "(3)".
    mostraTotaisConsulta(t, [this](const QString& nome) { return rotulo(nome); }, QStringLiteral("Upg(3)"),
                         [](double v) { return est::valorLocal(v); });
}

void mostraTotaisConsulta(const dados::TotaisConsulta& t, const RotuloPorNome& rotulo, const QString& sufixoUpgrade,
                          const std::function<QString(double)>& formata)
{
    // Writes one row: the ending picks the labels and the group gives the values. A label the
    // screen does not have is skipped.
    const auto linha = [&rotulo, &formata](const QString& sufixo, const dados::TotalGrupo& g) {
        // Same order as kTotais: with the ending "(0)", position 1 puts the owner's labour amount
        // into "lblTotalHH(0)".
        const double v[] = {g.horas, g.maoDeObra, g.material, g.geral()};
        for (int c = 0; c < 4; ++c)
            if (QLabel* l = rotulo(kTotais[c] + sufixo))
                l->setText(formata(v[c]));
    };
    linha(QStringLiteral("(0)"), t.proprietario);
    linha(sufixoUpgrade, t.upgrade);
    linha(QStringLiteral("(1)"), t.lessee);
    linha(QStringLiteral("(2)"), t.combinado());
}

QString frmConsCntr::corpoEmail() const
{
    // Uses the visit found by the last successful search, not the text now in the number box.
    return corpoEmailEstimativa(crunId_);
}

// Reads the revision afresh from the database, so the text does not depend on what the grid shows.
// Without a revision it is empty, and a database error passes on to the caller.
QString corpoEmailEstimativa(qint64 crunId)
{
    db::Connection& c = banco();
    const auto r = dados::revisaoDaConsulta(c, crunId);
    if (!r)
        return {};
    // The mail is read on the workstation: its own separators.
    const QLocale local;
    // Quantities drop the group separator while amounts keep it. With Brazilian settings 1234.5
    // reads 1234,5 as a quantity and 1.234,50 as an amount. The 'g' format with 15 digits also
    // prints 2.0 as plain 2.
    QLocale simples = local;
    simples.setNumberOptions(QLocale::OmitGroupSeparator);
    QString corpo;
    // One line reads like "local - servico - 2x - 150,00" and ends in CR LF.
    for (const auto& l : dados::linhasEmailEstimativa(c, r->esmtId, crunId))
        corpo += l.local + QStringLiteral(" - ") + l.servico + QStringLiteral(" - ") + simples.toString(l.quantidade, 'g', 15)
                 + QStringLiteral("x - ") + local.toString(l.valor, 'f', 2) + QStringLiteral("\r\n");
    return corpo;
}

void frmConsCntr::imprimeEstimativa()
{
    // Zero means that no revision is loaded, so there is nothing to print.
    if (esmtId_ <= 0)
        return;
    Ampulheta ampulheta;
    try {
        report::ControleRelatorio& r = report::CSTRELATORIO();
        r.reinicia();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("Estimativa")));
        // The revision goes to the report as a typed value, never as text inside its selection.
        r.defineParametro(QStringLiteral("Estimativa"), esmtId_);
        // The name after the question mark must be the parameter name set just above.
        r.defineSelecao(QStringLiteral("{ESTIMATIVAS.ESMT_ID} = {?Estimativa}"));
        r.defineTituloJanela(QString());
        r.executa(window());
    } catch (const std::exception& e) {
        // The cursor goes back to normal before the failure message is shown.
        ampulheta.restaura();
        mostraFalha(e);
    }
}

// Empties the number, the values, the grid and the photos on request and returns to the first tab.
// The title and the captions stay as they are until the next visit found passes through esvazia.
void frmConsCntr::limpa()
{
    txtCntr->clear();
    for (QLabel* l : std::as_const(rotulos_))
        l->clear();
    rtbObs->clear();
    lblPosicao->clear();
    grdAvarias->setRowCount(0);
    cmdPrint->setEnabled(false);
    fotos_->limpa();
    SSTab1->setCurrentIndex(0);
    txtCntr->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
