/*
 * Searches the visits that match a typed key of a chosen kind and lists them in a grid, one row
 * per visit and one block at a time. consultar cleans and checks the key, asks whether anything
 * matches, empties the grid and hands over the first block; leProximoBloco reads the later ones,
 * set off by the scroll bar, a resize or rows that leave room to spare. Later reads use the kind,
 * key and count kept in the members, because the input boxes may have changed since. Hidden
 * columns carry the ids and activities from which a double-click fills the hand-over record and
 * picks the detail screen.
 */
#include "gate/consulta/frmTrackCntr.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/ComboDigitavel.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/regras/Instrucoes.h"
#include "gate/consulta/dados/Tracking.h"
#include "planning/frmMostraInstru.h"
#include "planning/frmMostraInstruBooking.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qv {

using dados::TipoTracking;

namespace {

// The code below addresses columns by number, so moving one here means changing poeBloco, clique
// and duploClique too. Columns 9 to 12 are hidden data: visit id, completed flag, gate-in activity
// and gate-out activity.
constexpr int kColunas = 13;
// Mostra_Grid divides these widths by 15 to get pixels, so 640 becomes 42; a width of 0 hides the
// column.
const int kLarguras[kColunas] = {0, 640, 1400, 640, 1400, 2420, 1500, 2440, 1500, 0, 0, 0, 0};
const char* const kTitulos[kColunas] = {"", "Cli.", "Conteiner", "Tam.", "Situação", "Mov.Entrada", "Data", "Mov.Saida", "Data", "", "", "", ""};
const QColor kVerdeClaro(128, 255, 128), kLaranjaClaro(255, 224, 192), kAmareloClaro(255, 255, 192);

// The kinds of the search box, in list order, with their warnings (an empty warning: nothing is said).
struct Tipo {
    const char16_t* nome;
    const char16_t* semChave;
    const char16_t* naoAchou;
};
// An entry's position is both its row in the combo box and, by a cast in consultar, its
// TipoTracking value. An entry inserted in the middle without the same change in the enum would
// make the later ones search by the wrong kind.
const Tipo kTipos[] = {
    {u"Container", u"", u"Numero do Container não Encontrado !"},
    {u"Lacre Porta", u"Digite o numero do Lacre da Porta !", u"Lacre de Porta do Container não Encontrado !"},
    {u"Lacre Exportação", u"Digite o numero do Lacre de Exportação !", u"Lacre de Exportação do Container não Encontrado !"},
    {u"Lacre Maquinario", u"Digite o numero do Lacre do Maquinario !", u"Lacre do Maquinario do Container não Encontrado !"},
    {u"Intercambio Entrada", u"Digite o numero do Intercambio !", u"Intercambio não Encontrado !"},
    {u"Nº Booking Exportação", u"Digite o Número do Booking !", u"Número do Booking não Encontrado !"},
    {u"Intercambio Saida", u"Digite o numero do Intercambio !", u"Intercambio não Encontrado !"},
    {u"Nº Booking Leasing On-Hire", u"Digite o Número do Booking Leasing On Hire !", u"Booking Leasing On Hire não Encontrado !"},
    {u"Nº Booking Leasing Off-Hire", u"Digite o Número do Booking Leasing Off Hire !", u"Booking Leasing Off Hire não Encontrado !"},
    {u"Placa Entrada", u"Digite o numero da Placa de Entrada !", u"Placa não Encontrado !"},
    {u"Placa Saida", u"Digite o numero da Placa de Saida !", u"Placa não Encontrado !"},
    {u"Lacre Ventilação", u"Digite o numero do Lacre da Ventilacao !", u"Lacre da Ventilação do Container não Encontrado !"},
    {u"Nº Estimativa", u"Digite o Número da Estimativa !", u"Número da Estimativa não Encontrado !"},
};

// Upper case, trimmed, without the characters clerks type between the parts of a number.
QString normalizaChave(const QString& texto)
{
    // Typed "abcu 123.456-7" becomes "ABCU1234567", the 11 characters that consultar takes for a
    // whole container number.
    QString r = texto.toUpper().trimmed();
    for (const QChar c : {u'\'', u'-', u' ', u'.', u'=', u'/', u'\\'})
        r.remove(c);
    return r;
}

QString quando(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
}

}  // namespace

frmTrackCntr::frmTrackCntr(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTrackCntr"));
    setWindowTitle(QStringLiteral("Tracking do Container"));

    auto* raiz = new QVBoxLayout(this);
    auto* procura = new QGroupBox(QStringLiteral("Procura"), this);
    auto* g = new QGridLayout(procura);
    cboProcura = new QComboBox(procura);
    cboProcura->setObjectName(QStringLiteral("cboProcura"));
    cboProcura->setEditable(true);
    // Without this, Enter in the editable box would add the typed text as a new entry, one with no
    // row in kTipos.
    cboProcura->setInsertPolicy(QComboBox::NoInsert);
    for (const Tipo& t : kTipos)
        cboProcura->addItem(QString::fromUtf16(t.nome));
    poeCampo(g, 0, 0, QStringLiteral("Tipo de Consulta"), cboProcura);
    txtDado = novaCaixa(procura, QStringLiteral("txtDado"));
    poeCampo(g, 0, 2, QStringLiteral("Informação"), txtDado);
    cmdConsultar = novoBotao(procura, QStringLiteral("cmdConsultar"), QStringLiteral("&Consultar"));
    g->addWidget(cmdConsultar, 0, 4);
    raiz->addWidget(procura);

    msfTrack = new QTableWidget(this);
    msfTrack->setObjectName(QStringLiteral("msfTrack"));
    msfTrack->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfTrack->setSelectionMode(QAbstractItemView::SingleSelection);
    msfTrack->setSelectionBehavior(QAbstractItemView::SelectItems);
    msfTrack->verticalHeader()->hide();
    msfTrack->setMinimumSize(900, 300);
    raiz->addWidget(msfTrack, 1);

    auto* baixo = new QHBoxLayout;
    baixo->addStretch();
    cmdSair = poeBotaoSair(this, baixo);
    raiz->addLayout(baixo);

    cboProcura->setCurrentIndex(0);
    Mostra_Grid();
    alvoF4(txtDado);
    // Every key searched ends up on the clipboard, as typed, for F4 on the gate screens.
    aoPerderFoco(txtDado, [this](QWidget*) {
        if (!txtDado->text().trimmed().isEmpty())
            CopiaClipboard(txtDado);
    });
    connect(cmdConsultar, &QPushButton::clicked, this, &frmTrackCntr::consultar);
    connect(msfTrack, &QTableWidget::cellClicked, this, &frmTrackCntr::clique);
    connect(msfTrack, &QTableWidget::cellDoubleClicked, this, &frmTrackCntr::duploClique);
    // The list's end reached (scroll bar, wheel, keys): its next block.
    connect(msfTrack->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int valor) {
        if (haMais_ && valor == msfTrack->verticalScrollBar()->maximum())
            leProximoBloco();
    });
}

void frmTrackCntr::Mostra_Grid()
{
    // clear() drops the items and the headers but keeps the table's size, so counts and titles are
    // set again. The single row left is the one poeBloco fills first.
    msfTrack->clear();
    msfTrack->setColumnCount(kColunas);
    msfTrack->setRowCount(1);
    QStringList titulos;
    for (const char* t : kTitulos)
        titulos << QString::fromUtf8(t);
    msfTrack->setHorizontalHeaderLabels(titulos);
    QFont negrito = msfTrack->horizontalHeader()->font();
    negrito.setBold(true);
    msfTrack->horizontalHeader()->setFont(negrito);
    for (int c = 0; c < kColunas; ++c) {
        msfTrack->setColumnHidden(c, kLarguras[c] == 0);
        if (kLarguras[c])
            msfTrack->setColumnWidth(c, kLarguras[c] / 15);
    }
    // The mark is forgotten with the old rows; otherwise the next clique would paint white a cell
    // of the new list that was not marked.
    linhaMarcada_ = -1;
    colunaMarcada_ = 0;
    listadas_ = 0;
    haMais_ = false;
    // The bar back at the top at once: left at the end of the previous list until the grid lays its
    // rows out again, it would read the new list's second block unasked.
    msfTrack->verticalScrollBar()->setValue(0);
}

void frmTrackCntr::consultar()
{
    txtDado->setText(normalizaChave(txtDado->text()));
    const QString chave = txtDado->text();
    // The kind is the entry the box shows, typed ("CONTAINER") or picked.
    const int indice = entradaMostrada(cboProcura);
    if (indice < 0 || indice >= int(std::size(kTipos))) {
        // An empty kind box gets the warning and the focus, while a typed text that matches no
        // entry just empties the key box without a message.
        if (cboProcura->currentText().trimmed().isEmpty()) {
            aviso(QStringLiteral("Por favor Selecione o Tipo de Consulta !"));
            cboProcura->setFocus(Qt::OtherFocusReason);
        } else {
            txtDado->clear();
        }
        return;
    }
    const auto tipo = TipoTracking(indice);
    const Tipo& t = kTipos[indice];
    const auto volta = [this](const QString& m) {
        aviso(m);
        txtDado->setFocus(Qt::OtherFocusReason);
    };
    if (chave.isEmpty()) {
        // An empty key is passed over in silence for a container; the other kinds have a warning
        // of their own.
        if (tipo != TipoTracking::Container)
            volta(QString::fromUtf16(t.semChave));
        return;
    }
    // The waiting cursor is put back before each message shown from here on, so that the user does
    // not answer a dialog under it.
    Ampulheta ampulheta;
    // A shorter container key, such as "ABCU123", is taken as the beginning of a number and skips
    // the check.
    if (tipo == TipoTracking::Container && chave.size() == 11) {
        // The outcome is told apart by its wording: "Digito errado !" lets the search go on, any
        // other text ends it. A change to that message in FalhaNumeroCntr must be made here as
        // well.
        const QString falha = FalhaNumeroCntr(chave, TesteCntr::Completo);
        if (falha == QLatin1String("Digito errado !")) {
            // A wrong check digit is told, and the number is searched all the same.
            ampulheta.restaura();
            aviso(falha);
        } else if (!falha.isEmpty()) {
            ampulheta.restaura();
            return volta(falha);
        }
    }
    // The unit and the three seals found by their beginning are checked apart from their list; every
    // other kind's check is its list's first block.
    const bool checaAParte = tipo == TipoTracking::Container || tipo == TipoTracking::LacrePorta
                             || tipo == TipoTracking::LacreExportacao || tipo == TipoTracking::LacreMaquinario;
    dados::ConsultaTracking achadas;
    try {
        db::Connection& c = banco();
        if (checaAParte)
            achadas.existe = dados::existeNoTracking(c, tipo, chave);
        else
            achadas = dados::consultaTracking(c, tipo, chave);
        if (!achadas.existe) {
            ampulheta.restaura();
            return volta(QString::fromUtf16(t.naoAchou));
        }
        // This instruction comes before the list, and a failure to read it ends the search with
        // the old list still shown. The booking's instruction further down comes after the list,
        // so its failure costs the message alone.
        if (tipo == TipoTracking::Container)
            if (const auto inst = InstrucaoPendenteCntr(c, chave))
                plan::MostraInstrucao(*inst);
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
        return;
    }
    // The grid is emptied once the key is known to exist. After a "não Encontrado" the previous
    // list stays and can still be scrolled on, since its kind and key are kept in the members.
    Mostra_Grid();
    if (checaAParte) {
        // A list that cannot be read is told; the search still ends as usual (the key box emptied).
        try {
            // If this read fails, primeiroBloco stays empty, so listaPrimeiroBloco leaves the bare
            // row and sets haMais_ to false.
            achadas.primeiroBloco = dados::blocoDoTracking(banco(), tipo, chave, 0, dados::kVisitasTrackingPorBloco);
        } catch (const std::exception& e) {
            ampulheta.restaura();
            mostraFalha(e);
        }
    }
    listaPrimeiroBloco(indice, chave, achadas.primeiroBloco);
    ampulheta.restaura();
    if (tipo == TipoTracking::BookingExportacao) {
        try {
            if (const auto inst = InstrucaoBooking(banco(), chave); inst && *inst > 0)
                plan::MostraInstrucaoBooking(*inst);
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    }
    txtDado->clear();
}

// Expects a grid just emptied by Mostra_Grid: with listadas_ at 0, poeBloco writes over the last
// row instead of adding one. haMais_ is set before the read because leProximoBloco refuses to
// start without it.
void frmTrackCntr::Lista_Grid()
{
    haMais_ = false;
    listadas_ = 0;
    tipoListado_ = -1;
    const int indice = entradaMostrada(cboProcura);
    if (indice < 0 || indice >= int(std::size(kTipos)))
        return;
    tipoListado_ = indice;
    chaveListada_ = txtDado->text();
    haMais_ = true;
    if (leProximoBloco())
        completaVisivel();
}

void frmTrackCntr::listaPrimeiroBloco(int tipo, const QString& chave, const QList<dados::VisitaTracking>& visitas)
{
    tipoListado_ = tipo;
    chaveListada_ = chave;
    listadas_ = 0;
    // A full block means there may be more. When the visits are an exact multiple of the block
    // size, one extra read comes back empty and ends the list: two full blocks take three reads.
    haMais_ = visitas.size() >= dados::kVisitasTrackingPorBloco;
    poeBloco(visitas);
    completaVisivel();
}

bool frmTrackCntr::leProximoBloco()
{
    // lendo_ turns away a second read started while one is running, for instance by a scroll or
    // resize handled while the failure message is open.
    if (!haMais_ || lendo_ || tipoListado_ < 0)
        return false;
    lendo_ = true;
    Ampulheta ampulheta;
    QList<dados::VisitaTracking> visitas;
    try {
        // listadas_ serves as the offset, so it must equal the number of visits already in the
        // grid; a wrong count would repeat or skip visits.
        visitas = dados::blocoDoTracking(banco(), TipoTracking(tipoListado_), chaveListada_, listadas_, dados::kVisitasTrackingPorBloco);
    } catch (const std::exception& e) {
        // Stops the list here: otherwise the next scroll or resize would repeat the failing read
        // and its message. A new search starts afresh.
        haMais_ = false;
        ampulheta.restaura();
        mostraFalha(e);
        lendo_ = false;
        return false;
    }
    haMais_ = visitas.size() >= dados::kVisitasTrackingPorBloco;
    lendo_ = false;
    return poeBloco(visitas);
}

bool frmTrackCntr::poeBloco(const QList<dados::VisitaTracking>& visitas)
{
    if (visitas.isEmpty())
        return false;
    // Each visit fills the empty bottom row and adds the next; the block after the first starts with
    // its own empty row.
    if (listadas_ > 0)
        msfTrack->insertRow(msfTrack->rowCount());
    const QColor fundo = QGuiApplication::palette().color(QPalette::Base);
    for (const dados::VisitaTracking& v : visitas) {
        const int l = msfTrack->rowCount() - 1;
        const bool noTerminal = v.completed == QLatin1String("F");
        // A unit still in the depot shows its gate-out only once one is recorded (a loading under way).
        const bool mostraSaida = noTerminal ? v.dataSaida.isValid() : v.atividadeSaida != 0;
        // The gate-out the double-click opens: a closed visit's always, any other visit's once it has a
        // gate-out date.
        const bool colunaSaida = v.atividadeSaida != 0 && (v.completed == QLatin1String("T") || v.dataSaida.isValid());
        // A visit that is neither in the depot nor has a gate-out activity keeps an empty
        // situation.
        QString situacao;
        if (noTerminal)
            situacao = QStringLiteral("NO TERMINAL");
        else if (v.atividadeSaida != 0)
            situacao = QStringLiteral("SAIU TERMINAL");
        // The order must follow kTitulos. Column 12 can stay empty while column 7 shows a
        // movement, and that empty cell is how duploClique knows the gate-out cannot be opened.
        const QString celulas[kColunas] = {
            QString(),
            v.armCode,
            v.numero,
            v.tipoCodigo,
            situacao,
            v.atividadeEntrada ? v.entrada : QString(),
            v.atividadeEntrada ? quando(v.dataEntrada) : QString(),
            mostraSaida ? v.saida : QString(),
            mostraSaida ? quando(v.dataSaida) : QString(),
            QString::number(v.crunId),
            v.completed,
            QString::number(v.atividadeEntrada),
            colunaSaida ? QString::number(v.atividadeSaida) : QString(),
        };
        for (int c = 0; c < kColunas; ++c) {
            auto* item = new QTableWidgetItem(celulas[c]);
            if (c >= 1 && c <= 8)
                item->setTextAlignment(Qt::AlignCenter);
            // The movement columns 5 and 7 get no colour here; clique colours them when it marks a
            // cell.
            if (c == 4)
                item->setBackground(noTerminal ? kVerdeClaro : kLaranjaClaro);
            else if (c == 1 || c == 2 || c == 3 || c == 6 || c == 8)
                item->setBackground(fundo);
            msfTrack->setItem(l, c, item);
        }
        msfTrack->insertRow(msfTrack->rowCount());
    }
    // Removes the spare row added after the last visit: three visits in a first block take the
    // grid from 1 row to 4, and this leaves 3.
    msfTrack->removeRow(msfTrack->rowCount() - 1);
    listadas_ += int(visitas.size());
    return true;
}

void frmTrackCntr::completaVisivel()
{
    // A grid taller than its rows has no scroll bar to reach its end with: the next blocks are read
    // until the rows fill it or the list is whole.
    while (haMais_ && msfTrack->isVisible() && msfTrack->verticalHeader()->length() <= msfTrack->viewport()->height())
        if (!leProximoBloco())
            break;
}

void frmTrackCntr::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    completaVisivel();
}

QString frmTrackCntr::celula(int linha, int coluna) const
{
    // A row made by insertRow or setRowCount has no items yet; such a cell reads as empty text.
    const QTableWidgetItem* i = msfTrack->item(linha, coluna);
    return i ? i->text() : QString();
}

void frmTrackCntr::clique(int linha, int coluna)
{
    if (coluna != 5 && coluna != 7)
        return;
    // The previous mark is painted white before the new one is set, so one cell at most is yellow.
    if (linhaMarcada_ >= 0 && linhaMarcada_ < msfTrack->rowCount())
        if (QTableWidgetItem* antes = msfTrack->item(linhaMarcada_, colunaMarcada_))
            antes->setBackground(Qt::white);
    if (!msfTrack->item(linha, coluna))
        msfTrack->setItem(linha, coluna, new QTableWidgetItem);
    msfTrack->item(linha, coluna)->setBackground(kAmareloClaro);
    linhaMarcada_ = linha;
    colunaMarcada_ = coluna;
}

void frmTrackCntr::duploClique(int linha, int coluna)
{
    if (celula(linha, coluna).isEmpty() || celula(linha, 9).isEmpty() || celula(linha, 10).isEmpty())
        return;
    const QString atividade = celula(linha, coluna == 5 ? 11 : 12);
    if (atividade.isEmpty())
        return;
    const int a = atividade.toInt();
    repasse().AtividadeSelecionada = a;
    const bool entrada = coluna == 5;
    // Gate-in activities open a detail from 1 to 9 and gate-out ones from 11 to 20; a 10 opens
    // nothing. The visit id must be stored before abreDetalhe, because the detail reads it from
    // the hand-over record while it is being created.
    if ((entrada && a >= 1 && a <= 9) || (!entrada && a >= 11 && a <= 20)) {
        repasse().CrunSelecionado = celula(linha, 9).toLongLong();
        abreDetalhe(entrada ? QStringLiteral("frmTrackIN") : QStringLiteral("frmTrackOUT"));
    }
}

void frmTrackCntr::abreDetalhe(const QString& formulario)
{
    // A detail that cannot read its visit tells why and opens nothing: the search stays usable.
    QWidget* detalhe = abreFormulario(formulario);
    if (!detalhe)
        return;
    // Disabled once the detail exists, and enabled again by its destruction: a detail that was
    // merely hidden on closing would leave the search locked.
    setEnabled(false);
    QPointer<frmTrackCntr> eu(this);
    connect(detalhe, &QObject::destroyed, this, [eu] {
        if (eu)
            eu->setEnabled(true);
    });
}

}  // namespace qv
