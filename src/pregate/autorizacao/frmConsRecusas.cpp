/*
 * Finds refused returns by date range, container or both, and shows a chosen one across the tabs
 * for its data, estimate, photos and reason. filtrar fills the list; a double click passes its row
 * to escolhe, which reads the record by the id in the first column, fills the labels, and has
 * mostraLinhas list the damage lines and their total before the photos are loaded. The labels also
 * serve as state: imprimir takes the id and the container number from them, together with the
 * armId_ that escolhe stored. limpar puts the filter back to its start and empties the results.
 */
#include "pregate/autorizacao/frmConsRecusas.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Janela.h"
#include "common/PainelArquivos.h"
#include "common/Prompt.h"
#include "common/Validadores.h"
#include "pregate/dados/ArquivosPreCadastro.h"
#include "pregate/estimativa/ImpressaoPreEstimativa.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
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

namespace qv {

namespace {

// Takes two grid columns: the title goes in coluna and the sunken value label in coluna + 1. Pairs
// placed at 0 and 2 therefore fill columns 0 to 3 of a row. An empty title leaves its cell free.
// The value label is returned so that the form can fill it later.
QLabel* campo(QWidget* pai, QGridLayout* g, int linha, int coluna, const char* nome, const QString& titulo)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QLatin1String(nome));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    if (!titulo.isEmpty()) {
        auto* r = new QLabel(titulo, pai);
        r->setBuddy(l);
        g->addWidget(r, linha, coluna);
    }
    g->addWidget(l, linha, coluna + 1);
    return l;
}

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

NomesPainelArquivos nomesFotos()
{
    NomesPainelArquivos n;
    n.lista = QStringLiteral("LvwImg");
    n.todos = QStringLiteral("ChkAll");
    n.quadroPrevia = QStringLiteral("FrameImage");
    n.previa = QStringLiteral("Image1");
    n.zoom = QStringLiteral("CmdZoomFoto");
    n.salvar = QStringLiteral("cmdSalvar");
    n.diretorio = QStringLiteral("CmdDiretorio");
    n.email = QStringLiteral("CmdEmail");
    // escolhe looks the destination field up by this very name to empty it, so the two must change
    // together.
    n.caminho = QStringLiteral("txtPath");
    n.caminhoDigitado = true;
    // Only Zoom, Salvar and Local follow the preview; a click previews, a tick only switches its box.
    n.emailSegueAPrevia = false;
    n.previaPorTeclas = false;
    // Limpar empties only the list and the picture.
    n.limpaTudo = false;
    n.limpaCaminho = false;
    n.limpaNomeArquivo = false;
    n.marcaSeleciona = false;
    n.nomeArquivo = QStringLiteral("txtNome_Arquivo");
    n.unidades = QStringLiteral("Drive1");
    n.pastas = QStringLiteral("Dir1");
    n.modoSalvar = ModoSalvar::SelecionadoComNome;
    return n;
}

}  // namespace

frmConsRecusas::frmConsRecusas(QWidget* pai)
    : QWidget(pai)
{
    setObjectName(QStringLiteral("frmConsRecusas"));
    setWindowTitle(QStringLiteral("Consultar Recusas de Devoluções"));
    auto* raiz = new QVBoxLayout(this);

    // The filter.
    auto* filtro = new QGroupBox(QStringLiteral("Filtro de Autorizações Anteriores"), this);
    auto* gf = new QGridLayout(filtro);
    chkData = new QCheckBox(QStringLiteral("Por Data"), filtro);
    chkData->setObjectName(QStringLiteral("chkData"));
    gf->addWidget(chkData, 0, 0);
    // Each picker takes two columns, its title and the field. Called with 1 and 3, the two fill
    // columns 1 to 4 beside the check box in column 0.
    auto picker = [&](const char* nome, const QString& titulo, int coluna) {
        auto* d = new QDateTimeEdit(filtro);
        d->setObjectName(QLatin1String(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
        d->setCalendarPopup(true);
        auto* r = new QLabel(titulo, filtro);
        r->setBuddy(d);
        gf->addWidget(r, 0, coluna);
        gf->addWidget(d, 0, coluna + 1);
        return d;
    };
    dtpDtInicial = picker("dtpDtInicial", QStringLiteral("Data Inicial"), 1);
    dtpDtFinal = picker("dtpDtFinal", QStringLiteral("Data Final"), 3);
    chkContainer = new QCheckBox(QStringLiteral("Por Container"), filtro);
    chkContainer->setObjectName(QStringLiteral("chkContainer"));
    gf->addWidget(chkContainer, 1, 0);
    txtCntr = new QLineEdit(filtro);
    txtCntr->setObjectName(QStringLiteral("txtCntr"));
    // The field accepts more than a number needs; filtrar normalises what was typed and then asks
    // for exactly 11 characters.
    txtCntr->setMaxLength(20);
    auto* rc = new QLabel(QStringLiteral("Container"), filtro);
    rc->setBuddy(txtCntr);
    gf->addWidget(rc, 1, 1);
    gf->addWidget(txtCntr, 1, 2);
    cmdFiltro = botao(filtro, "cmdFiltro", QStringLiteral("&Filtrar"));
    gf->addWidget(cmdFiltro, 1, 4);
    raiz->addWidget(filtro);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    raiz->addWidget(SSTab1, 1);

    // "Relação"
    auto* relacao = new QWidget(SSTab1);
    auto* lr = new QVBoxLayout(relacao);
    // The eight columns follow the order in which filtrar writes its cells. The id must stay
    // first, because escolhe reads it from column 0.
    grdRecusa = new QTableWidget(0, 8, relacao);
    grdRecusa->setObjectName(QStringLiteral("grdRecusa"));
    grdRecusa->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Data"), QStringLiteral("Container "), QStringLiteral("Tipo"),
                                          QStringLiteral("Arm"), QStringLiteral("Placa"), QStringLiteral("Transportadora"),
                                          QStringLiteral("Responsavel")});
    grdRecusa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRecusa->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRecusa->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRecusa->verticalHeader()->hide();
    grdRecusa->setAccessibleName(QStringLiteral("Recusas"));
    lr->addWidget(grdRecusa, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    cmdLimpar = botao(relacao, "cmdLimpar", QStringLiteral("&Limpar"));
    botoes->addWidget(cmdLimpar);
    cmdSair = poeBotaoSair(this, botoes);
    lr->addLayout(botoes);
    SSTab1->addTab(relacao, QStringLiteral("Relação"));

    // "Dados Container"
    auto* dadosCntr = new QWidget(SSTab1);
    auto* gd = new QGridLayout(dadosCntr);
    lblID = campo(dadosCntr, gd, 0, 0, "lblID", QStringLiteral("ID"));
    lblDataEntrada = campo(dadosCntr, gd, 1, 0, "lblDataEntrada", QStringLiteral("Data Precadastro"));
    lblHora = campo(dadosCntr, gd, 1, 2, "lblHora", QStringLiteral("Hora"));
    lblNumero = campo(dadosCntr, gd, 2, 0, "lblNumero", QStringLiteral("Container Nº"));
    lblTipoCntr = campo(dadosCntr, gd, 2, 2, "lblTipoCntr", QStringLiteral("Tipo "));
    lblArmador = campo(dadosCntr, gd, 3, 0, "lblArmador", QStringLiteral("Armador"));
    lblTara = campo(dadosCntr, gd, 4, 0, "lblTara", QStringLiteral("Tara"));
    lblMgw = campo(dadosCntr, gd, 4, 2, "lblMgw", QStringLiteral("MGW"));
    lblTransport = campo(dadosCntr, gd, 5, 0, "lblTransport", QStringLiteral("Transportadora"));
    lblMotorista = campo(dadosCntr, gd, 6, 0, "lblMotorista", QStringLiteral("Motorista"));
    lblPlaca = campo(dadosCntr, gd, 6, 2, "lblPlaca", QStringLiteral("Placa "));
    lblNavio = campo(dadosCntr, gd, 7, 0, "lblNavio", QStringLiteral("Navio"));
    lblViagem = campo(dadosCntr, gd, 7, 2, "lblViagem", QStringLiteral("Viagem"));
    lblPorto = campo(dadosCntr, gd, 8, 0, "lblPorto", QStringLiteral("Porto "));
    lblImportador = campo(dadosCntr, gd, 9, 0, "lblImportador", QStringLiteral("Importador"));
    // Has no title and stays hidden until escolhe meets a record marked "PA" or "PO".
    lblModalidade = campo(dadosCntr, gd, 0, 2, "lblModalidade", QString());
    lblModalidade->hide();
    // Row 10 lies below the last field, in row 9, and takes the spare height, so the fields stay
    // together at the top.
    gd->setRowStretch(10, 1);
    SSTab1->addTab(dadosCntr, QStringLiteral("Dados Container"));

    // "Estimativas"
    auto* estimativas = new QGroupBox(QStringLiteral("Avarias"), SSTab1);
    auto* ge = new QGridLayout(estimativas);
    lblTipoAvaria = campo(estimativas, ge, 0, 0, "lblTipoAvaria", QStringLiteral("Classificação da Avaria"));
    lblTipoCarga = campo(estimativas, ge, 0, 2, "lblTipoCarga", QStringLiteral("Tipo de Carga"));
    lblNumEst = campo(estimativas, ge, 1, 0, "lblNumEst", QStringLiteral("No.Est."));
    lblDtEst = campo(estimativas, ge, 1, 2, "lblDtEst", QStringLiteral("Dt.Est."));
    lblStatusEst = campo(estimativas, ge, 2, 0, "lblStatusEst", QStringLiteral("Status"));
    lbltotal = campo(estimativas, ge, 2, 2, "lbltotal", QStringLiteral("Total"));
    // The damage lines as the authorisation form shows them; the line's id stays the first column, the
    // detail below reads it from there.
    grdAvarias = new QTableWidget(0, 10, estimativas);
    grdAvarias->setObjectName(QStringLiteral("grdAvarias"));
    grdAvarias->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Item"), QStringLiteral("Servico"), QStringLiteral("Local"),
                                           QStringLiteral("Avarias"), QStringLiteral("Response."), QStringLiteral("Qtys"),
                                           QStringLiteral("Hrs."), QStringLiteral("Comp. "), QStringLiteral("Larg.")});
    // At 15 twips to the pixel the first column, 765, becomes 51 pixels and the second, 780,
    // becomes 52.
    const int larguras[10] = {765, 780, 960, 870, 885, 1050, 735, 795, 975, 795};   // twips
    for (int i = 0; i < 10; ++i)
        grdAvarias->setColumnWidth(i, larguras[i] / 15);
    grdAvarias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAvarias->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAvarias->setSelectionMode(QAbstractItemView::SingleSelection);
    grdAvarias->verticalHeader()->hide();
    grdAvarias->setAccessibleName(QStringLiteral("Linhas da estimativa"));
    ge->addWidget(grdAvarias, 3, 0, 1, 4);
    linhaPre = new PainelLinhaPre(false, estimativas);
    linhaPre->acompanha(grdAvarias);
    ge->addWidget(linhaPre, 4, 0, 1, 4);
    chk3Rd = new QCheckBox(QStringLiteral("só 3Rd"), estimativas);
    chk3Rd->setObjectName(QStringLiteral("chk3Rd"));
    ge->addWidget(chk3Rd, 5, 2);
    cmdPrint = botao(estimativas, "cmdPrint", QStringLiteral("Imprimir Estimativa"));
    ge->addWidget(cmdPrint, 5, 3);
    SSTab1->addTab(estimativas, QStringLiteral("Estimativas"));

    // "Fotos": the photo block; its mail carries no text on this screen.
    fotos = new PainelArquivos(TipoArquivos::Fotos, nomesFotos(), SSTab1);
    SSTab1->addTab(fotos, QStringLiteral("Fotos"));

    // "Recusa"
    auto* recusa = new QGroupBox(QStringLiteral("Motivo da Recusa "), SSTab1);
    auto* lrc = new QVBoxLayout(recusa);
    txtRecusa = new QPlainTextEdit(recusa);
    txtRecusa->setObjectName(QStringLiteral("txtRecusa"));
    txtRecusa->setReadOnly(true);
    lrc->addWidget(txtRecusa);
    SSTab1->addTab(recusa, QStringLiteral("Recusa"));

    // toggled also fires when limpar unticks the box, so the pickers are disabled again there
    // without further code. The container field works the same way through the next connection.
    connect(chkData, &QCheckBox::toggled, this, [this](bool sim) {
        dtpDtInicial->setEnabled(sim);
        dtpDtFinal->setEnabled(sim);
    });
    connect(chkContainer, &QCheckBox::toggled, txtCntr, &QWidget::setEnabled);
    connect(cmdFiltro, &QPushButton::clicked, this, &frmConsRecusas::filtrar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmConsRecusas::limpar);
    connect(cmdPrint, &QPushButton::clicked, this, &frmConsRecusas::imprimir);
    // Only a double click loads a record; a single click just selects the row.
    connect(grdRecusa, &QTableWidget::cellDoubleClicked, this, [this](int linha) { escolhe(linha); });

    // The boxes start unticked and send no toggled for that, so the matching disabled state has to
    // be set by hand.
    dtpDtInicial->setEnabled(false);
    dtpDtFinal->setEnabled(false);
    txtCntr->setEnabled(false);
    poeAgora();
    resize(900, 620);
}

void frmConsRecusas::poeAgora()
{
    // The server is asked once and both pickers get the same moment. Since filtrar refuses two
    // equal moments, the user has to move at least one before a date filter runs. If the server
    // cannot be asked, the pickers keep what they had.
    try {
        const QDateTime agora = banco().agoraServidor();
        dtpDtInicial->setDateTime(agora);
        dtpDtFinal->setDateTime(agora);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmConsRecusas::filtrar()
{
    // One filter is enough and both may be combined. An unticked one leaves its fields of f as
    // they were constructed.
    if (!chkData->isChecked() && !chkContainer->isChecked()) {
        aviso(QStringLiteral("Por favor pelo menos um tipo de Filtro !"));
        return;
    }
    dados::FiltroRecusas f;
    if (chkData->isChecked()) {
        // The pickers keep seconds the user cannot see; the range is compared to the second.
        if (dtpDtInicial->dateTime().toSecsSinceEpoch() == dtpDtFinal->dateTime().toSecsSinceEpoch()) {
            aviso(QStringLiteral("Filtro por faixa de Data Invalido !"));
            return;
        }
        f.de = dtpDtInicial->dateTime();
        f.ate = dtpDtFinal->dateTime();
    }
    if (chkContainer->isChecked()) {
        const QString numero = NormalizaCntr(txtCntr->text());
        // The normalised number is written back, so the user sees the text that is really tested
        // and searched for, also when it is then refused.
        txtCntr->setText(numero);
        // The length is settled first, so the full test below only meets numbers of 11 characters.
        // That test answers with the message to show, or with an empty text when the number
        // passes.
        if (numero.size() != 11) {
            aviso(QStringLiteral("Numero Invalido !"));
            return;
        }
        const QString falha = FalhaNumeroCntr(numero, TesteCntr::Completo, numero);
        if (!falha.isEmpty()) {
            aviso(falha);
            return;
        }
        f.container = numero;
    }
    Ampulheta ampulheta;
    try {
        // The query runs before the grid is emptied, so a failure leaves the earlier list in
        // place.
        const QList<dados::RecusaListada> linhas = dados::recusasDevolucao(banco(), f);
        grdRecusa->setRowCount(0);
        for (const auto& r : linhas) {
            const int i = grdRecusa->rowCount();
            grdRecusa->insertRow(i);
            // The cells must follow the headings given in the constructor; the client's name goes
            // under "Responsavel".
            const QStringList celulas{QString::number(r.precadId), r.data, r.container, r.tipo, r.armador, r.placa, r.transportadora, r.cliente};
            for (int k = 0; k < celulas.size(); ++k)
                grdRecusa->setItem(i, k, new QTableWidgetItem(celulas[k]));
        }
        // Set even when nothing was found; escolhe's check of the row range covers an empty list.
        listado_ = true;
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmConsRecusas::escolhe(int linha)
{
    // Nothing is loaded before a first successful search or for a row outside the list.
    if (!listado_ || linha < 0 || linha >= grdRecusa->rowCount())
        return;
    Ampulheta ampulheta;
    const QTableWidgetItem* celula = grdRecusa->item(linha, 0);
    // An absent or empty cell reads as 0, and "0" put before "57" still reads as 57.
    const qint64 id = (QStringLiteral("0") + (celula ? celula->text().trimmed() : QString())).toLongLong();
    // The destination and the list are emptied; the preview, "Todos" and the photo buttons stay as
    // they are.
    if (auto* destino = fotos->findChild<QLineEdit*>(QStringLiteral("txtPath")))
        destino->clear();
    // Done before the query, so that a record not found, or a failure, does not leave the previous
    // record's photos listed.
    fotos->defineLinhas({});
    try {
        const std::optional<dados::RecusaDetalhe> d = dados::recusaDevolucao(banco(), id);
        // Without a record the call ends quietly: the tab does not change and the labels keep the
        // earlier values.
        if (!d)
            return;
        // Index 1 is "Dados Container" by the order of the addTab calls; a tab inserted before it
        // would change what opens here.
        SSTab1->setCurrentIndex(1);
        lblID->setText(QString::number(d->precadId));
        lblArmador->setText(d->armNome);
        // No label shows this id, so it is kept aside for imprimir.
        armId_ = d->armId;
        // Code "10" and name "Geral" give "10 - Geral"; when both are empty the label stays blank
        // instead of showing a lone dash.
        lblTipoCarga->setText(d->cargaCodigo.isEmpty() && d->cargaNome.isEmpty() ? QString()
                                                                                  : d->cargaCodigo + QStringLiteral(" - ") + d->cargaNome);
        // Any other mark clears and hides the label, so the text of the record shown before does
        // not remain.
        if (d->marca == QLatin1String("PA") || d->marca == QLatin1String("PO")) {
            lblModalidade->setText(d->marca == QLatin1String("PA") ? QStringLiteral("P O R T A") : QStringLiteral("P O R T O"));
            lblModalidade->show();
        } else {
            lblModalidade->clear();
            lblModalidade->hide();
        }
        lblDataEntrada->setText(d->data.toString(QStringLiteral("dd/MM/yyyy")));
        lblHora->setText(d->data.toString(QStringLiteral("HH:mm")));
        txtRecusa->setPlainText(d->motivo);
        lblNumero->setText(d->container);
        lblTransport->setText(d->transportadora);
        lblTipoCntr->setText(d->tipoNome);
        lblMotorista->setText(d->motorista);
        lblTara->setText(d->tara);
        lblMgw->setText(d->mgw);
        lblPlaca->setText(d->placa);
        lblNavio->setText(d->navio);
        lblPorto->setText(d->porto);
        lblViagem->setText(d->viagem);
        lblImportador->setText(d->importador);
        // The lines and then the photos come last, each with its own query. If one fails, the
        // labels filled above stay and the handler below shows the message.
        mostraLinhas(id, d->moeda);
        fotos->defineArquivos(dados::fotosDoPreCadastro(banco(), id));
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmConsRecusas::mostraLinhas(qint64 precadId, const QString& moeda)
{
    // Queried before the grid is emptied: if this throws, the previous lines and total remain, and
    // escolhe reports the failure.
    const QList<dados::LinhaRecusa> linhas = dados::linhasDaRecusa(banco(), precadId);
    grdAvarias->setRowCount(0);
    // A record without lines shows a blank total, which keeps it apart from one whose lines add up
    // to zero.
    if (linhas.isEmpty()) {
        lbltotal->clear();
        return;
    }
    double total = 0;
    for (const auto& l : linhas) {
        const int i = grdAvarias->rowCount();
        grdAvarias->insertRow(i);
        // The cells follow the grid's headings, with the line's id first for the detail panel.
        const QStringList celulas{QString::number(l.itesId), l.item, l.servico, l.local, l.avaria, l.responsavelCodigo,
                                  l.quantidade, l.horas, l.comprimento, l.largura};
        for (int k = 0; k < celulas.size(); ++k)
            grdAvarias->setItem(i, k, new QTableWidgetItem(celulas[k]));
        // All the lines are listed, but only those with "T" add to the total, material plus
        // labour. Lines of 100 + 50 with "T" and 30 + 20 with another value give 150. The test
        // reads responsavel, while the grid shows responsavelCodigo.
        if (l.responsavel == QLatin1String("T"))
            total += l.valorMaterial + l.valorMaoDeObra;
    }
    // The workstation's own separators.
    lbltotal->setText(moeda + QStringLiteral(" - ") + QLocale().toString(total, 'f', 2));
}

void frmConsRecusas::limpar()
{
    txtCntr->clear();
    // Unticking the two boxes also disables their fields, through the toggled connections.
    chkData->setChecked(false);
    chkContainer->setChecked(false);
    // Both pickers return to the server's present moment, as when the form opened.
    poeAgora();
    // Emptying lblID also disarms imprimir, which does nothing while that label is blank.
    for (QLabel* l : {lblID, lblDataEntrada, lblHora, lblNumero, lblTipoCntr, lblArmador, lblTara, lblMgw, lblTransport, lblMotorista,
                      lblPlaca, lblNavio, lblViagem, lblPorto, lblImportador, lblModalidade, lblTipoCarga, lbltotal})
        l->clear();
    lblModalidade->hide();
    armId_ = 0;
    // These labels belong to the detail panel and are emptied one by one from here; the check
    // passes over those the panel has left null.
    for (QLabel* l : {linhaPre->lblItem, linhaPre->lblLocalAvaria, linhaPre->lblAvaria, linhaPre->lblServico, linhaPre->lblResponse,
                      linhaPre->lblQtd, linhaPre->lblComprimento, linhaPre->lblLargura, linhaPre->lblQtdHrs})
        if (l)
            l->clear();
    txtRecusa->clear();
    // Setting the row count to 0 removes the rows and keeps the headings, so the next search can
    // fill the grid straight away.
    grdRecusa->setRowCount(0);
    grdAvarias->setRowCount(0);
    fotos->limpa();
}

void frmConsRecusas::imprimir()
{
    // Prints the record on display, not the row selected in the list, so one must have been opened
    // by double click first. The id, armId_ and the container number all come from that same
    // escolhe call, and the "só 3Rd" tick is read at the moment of printing.
    const QString id = lblID->text().trimmed();
    if (id.isEmpty())
        return;
    imprimeEstimativaPre(this, id.toLongLong(), armId_, chk3Rd->isChecked(), lblNumero->text());
}

}  // namespace qv
