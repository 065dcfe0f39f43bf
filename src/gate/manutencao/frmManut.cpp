/*
 * Searches container visits by number prefix, lists them in a grid and opens a correction form for
 * the visit double-clicked. The form normalises and checks the typed text, then has the model read
 * the first block of rows; later blocks are read when the view asks for more. Row, flag and colour
 * state lives in the model, and the form reads it back as cell text, including the visit id and
 * completed flag kept in two hidden columns. Read failures in a later block reach the form through
 * a signal, while those of the first block reach it as an exception.
 */
#include "gate/manutencao/frmManut.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPalette>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace qv::manutencao {

namespace {

constexpr int kColunas = 11;
// A width of 0 hides the column; the others are divided by 15 when applied, so 1400 becomes 93
// pixels. Columns 9 and 10 are hidden but must stay filled, because duploClique reads the visit id
// and the completed flag from them.
const int kLarguras[kColunas] = {0, 1000, 1400, 640, 1400, 2420, 1500, 2420, 1500, 0, 0};
const char* const kTitulos[kColunas] = {"", "Depósito", "Conteiner", "Tam.", "Situação", "Mov.Entrada", "Data", "Mov.Saida", "Data", "", ""};
const QColor kVerde(128, 255, 128), kPessego(255, 224, 192);

QString quando(const QDateTime& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString(); }
// Packs row and column into one key, which stays unique while columns are below 256: row 2, column
// 5 gives 2 * 256 + 5 = 517.
quint64 chave(int l, int c) { return (quint64(l) << 8) | quint64(c); }

}  // namespace

ModeloVisitasManut::ModeloVisitasManut(QObject* pai) : QAbstractTableModel(pai) {}

// With fim_ true, canFetchMore answers false, so an emptied grid triggers no read until the next
// carrega.
void ModeloVisitasManut::limpa()
{
    beginResetModel();
    linhas_.clear();
    cores_.clear();
    fim_ = true;
    endResetModel();
}

void ModeloVisitasManut::carrega(const QString& prefixo)
{
    beginResetModel();
    prefixo_ = prefixo;
    linhas_.clear();
    cores_.clear();
    // Set before the read so that a failure leaves an empty list that asks for no further blocks.
    fim_ = true;
    try {
        linhas_ = dados::visitasManutencao(banco(), prefixo_, nullptr, kLinhasPorBloco);
        // A block shorter than requested marks the end. When the total is an exact multiple of the
        // block size, one more read comes back empty and fetchMore sets the flag then.
        fim_ = linhas_.size() < kLinhasPorBloco;
    } catch (...) {
        // The reset must be closed on the failure path too, or the view would stay waiting for its
        // end; the exception then goes on to Lista_Grid, which shows it.
        endResetModel();
        throw;
    }
    endResetModel();
}

// Gives the text of a cell for both display and the form's decisions. A row outside the list gives
// an empty string, which covers the placeholder row that rowCount reports when nothing is loaded.
QString ModeloVisitasManut::texto(int l, int c) const
{
    if (l < 0 || l >= linhas_.size())
        return {};
    const dados::VisitaManutencao& v = linhas_[l];
    // Only the exact value F counts as in the terminal; another value, an empty one included, is
    // shown as SAIU TERMINAL.
    const bool noTerminal = v.completed == QLatin1String("F");
    switch (c) {
    case 1: return v.deposito;
    case 2: return v.numero;
    case 3: return v.tipo;
    case 4: return noTerminal ? QStringLiteral("NO TERMINAL") : QStringLiteral("SAIU TERMINAL");
    case 5: return v.entrada;
    case 6: return quando(v.dataEntrada);
    // A unit in the depot shows its gate-out only when one is recorded (a loading in progress).
    case 7: return (!noTerminal || v.dataSaida.isValid()) ? v.saida : QString();
    case 8: return quando(v.dataSaida);
    case 9: return QString::number(v.crunId);
    case 10: return v.completed;
    default: return {};
    }
}

// Stores the colour by position, not by visit, so limpa and carrega drop these marks along with
// the rows they were set on.
void ModeloVisitasManut::pinta(int l, int c, const QColor& cor)
{
    cores_.insert(chave(l, c), cor);
    emit dataChanged(index(l, c), index(l, c), {Qt::BackgroundRole});
}

// With no visit the grid still shows one empty row under its heading (a double-click on it does nothing).
int ModeloVisitasManut::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : std::max(1, int(linhas_.size())); }
int ModeloVisitasManut::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : kColunas; }

QVariant ModeloVisitasManut::data(const QModelIndex& i, int papel) const
{
    if (!i.isValid())
        return {};
    const int l = i.row(), c = i.column();
    // The placeholder row of an empty list gets past the view's row count, so it must be stopped
    // here before linhas_ is indexed below.
    if (l >= linhas_.size())
        return {};
    switch (papel) {
    case Qt::DisplayRole: return texto(l, c);
    case Qt::TextAlignmentRole:
        return (c >= 1 && c <= 8) ? QVariant(int(Qt::AlignCenter)) : QVariant();
    case Qt::BackgroundRole: {
        // A colour set through pinta wins over the state colour and the palette base.
        auto it = cores_.find(chave(l, c));
        if (it != cores_.end())
            return *it;
        if (c == 4)
            return linhas_[l].completed == QLatin1String("F") ? kVerde : kPessego;
        if (c == 2 || c == 3 || c == 6 || c == 8)
            return QGuiApplication::palette().color(QPalette::Base);
        return {};
    }
    default: return {};
    }
}

QVariant ModeloVisitasManut::headerData(int secao, Qt::Orientation o, int papel) const
{
    if (o != Qt::Horizontal || secao < 0 || secao >= kColunas)
        return QAbstractTableModel::headerData(secao, o, papel);
    if (papel == Qt::DisplayRole)
        return QString::fromUtf8(kTitulos[secao]);
    if (papel == Qt::TextAlignmentRole)
        return QVariant(int(Qt::AlignCenter));
    return {};
}

bool ModeloVisitasManut::canFetchMore(const QModelIndex& pai) const { return !pai.isValid() && !fim_; }

// Appends the next block for the view. The read comes before beginInsertRows, so an exception from
// it cannot leave an insertion half announced.
void ModeloVisitasManut::fetchMore(const QModelIndex& pai)
{
    if (pai.isValid() || fim_ || linhas_.isEmpty())
        return;
    try {
        // The last row held marks where the next block continues, in the place where carrega
        // passes nullptr for the start.
        const dados::VisitaManutencao ultima = linhas_.last();
        const QList<dados::VisitaManutencao> mais = dados::visitasManutencao(banco(), prefixo_, &ultima, kLinhasPorBloco);
        fim_ = mais.size() < kLinhasPorBloco;
        if (mais.isEmpty())
            return;
        // The last index is inclusive: with 100 rows held and 20 more read, rows 100 to 119 are
        // announced. The list is never empty here, so the placeholder row does not upset the
        // count.
        beginInsertRows({}, int(linhas_.size()), int(linhas_.size() + mais.size() - 1));
        linhas_ += mais;
        endInsertRows();
    } catch (const std::exception& e) {
        // Ends the paging after a failure, otherwise the view would ask again as it scrolls and
        // repeat the message. The rows already read stay, and a new search starts the paging
        // afresh.
        fim_ = true;
        emit falhaLeitura(textoDaFalha(e));
    }
}

frmManut::frmManut(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmManut"));
    setWindowTitle(QStringLiteral("Manutenção (Entrada / Saida)"));
    auto* raiz = new QVBoxLayout(this);
    auto* procura = new QGroupBox(QStringLiteral("Procura"), this);
    auto* lp = new QHBoxLayout(procura);
    auto* Label2 = new QLabel(QStringLiteral("Container"), procura);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtDado = novaCaixa(procura, QStringLiteral("txtDado"), 13);
    Label2->setBuddy(txtDado);
    cmdConsultar = novoBotao(procura, QStringLiteral("cmdConsultar"), QStringLiteral("&Consultar"));
    lp->addWidget(Label2);
    lp->addWidget(txtDado);
    lp->addWidget(cmdConsultar);
    lp->addStretch();
    raiz->addWidget(procura);

    modelo_ = new ModeloVisitasManut(this);
    msfTrack = new QTableView(this);
    msfTrack->setObjectName(QStringLiteral("msfTrack"));
    // The model must be set before the loop below, since the header has no columns to hide or size
    // until then.
    msfTrack->setModel(modelo_);
    msfTrack->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfTrack->setSelectionMode(QAbstractItemView::SingleSelection);
    msfTrack->setSelectionBehavior(QAbstractItemView::SelectItems);
    msfTrack->verticalHeader()->hide();
    QFont negrito = msfTrack->horizontalHeader()->font();
    negrito.setBold(true);
    msfTrack->horizontalHeader()->setFont(negrito);
    for (int c = 0; c < kColunas; ++c) {
        if (kLarguras[c] == 0)
            msfTrack->setColumnHidden(c, true);
        else
            msfTrack->setColumnWidth(c, kLarguras[c] / 15);
    }
    msfTrack->setMinimumSize(900, 300);
    raiz->addWidget(msfTrack);

    cmdSair = novoBotao(this, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    auto* lb = new QHBoxLayout;
    lb->addStretch();
    lb->addWidget(cmdSair);
    raiz->addLayout(lb);

    // The search has no key handling of its own: Enter does not search nor move on, Esc does not close,
    // and the search upper-cases the text itself.
    semConvencoes(this);
    alvoF4(txtDado);
    // F4's Enter goes to the focused control: a focused Consultar is pressed.
    f4PressionaBotao(this);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmManut::consultar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(msfTrack, &QTableView::clicked, this, &frmManut::clique);
    connect(msfTrack, &QTableView::doubleClicked, this, &frmManut::duploClique);
    connect(modelo_, &ModeloVisitasManut::falhaLeitura, this, [](const QString& t) { erro(t); });
    aoPerderFoco(txtDado, [this](QWidget*) {
        if (!txtDado->text().trimmed().isEmpty())
            CopiaClipboard(txtDado);
    });
    Mostra_Grid();
}

void frmManut::Mostra_Grid() { modelo_->limpa(); }

// Loads the first block for the text in the box and turns a failure into a message, leaving the
// grid empty.
void frmManut::Lista_Grid()
{
    Ampulheta a;
    try {
        modelo_->carrega(NormalizaCntr(txtDado->text()));
    } catch (const std::exception& e) {
        // The Ampulheta was declared outside the try and is still alive here, so it is restored by
        // hand before the message opens.
        a.restaura();
        mostraFalha(e);
    }
}

// Runs its checks from the cheapest to the database one and touches the grid only after all pass,
// so a refused search keeps the earlier result on screen.
void frmManut::consultar()
{
    const QString texto = NormalizaCntr(txtDado->text());
    txtDado->setText(texto);
    // Only a text of exactly 11 characters is checked as a complete number; a shorter one, of 6
    // characters say, goes on as a prefix without that test.
    if (texto.size() == 11) {
        const QString falha = FalhaNumeroCntr(texto, TesteCntr::CompletoIso);
        if (!falha.isEmpty()) {
            aviso(falha);
            txtDado->setFocus();
            return;
        }
    }
    if (texto.isEmpty()) {
        aviso(QStringLiteral("Digite o numero do Container !"));
        txtDado->setFocus();
        return;
    }
    try {
        Ampulheta a;
        if (!dados::containerComPrefixo(banco(), texto)) {
            a.restaura();
            aviso(QStringLiteral("Numero do Container não Encontrado !"));
            txtDado->setFocus();
            return;
        }
    } catch (const std::exception& e) {
        // No restaura is needed here: the Ampulheta belongs to the try block and has been
        // destroyed before this handler runs.
        mostraFalha(e);
        return;
    }
    Mostra_Grid();
    Lista_Grid();
}

void frmManut::clique(const QModelIndex& i)
{
    // Only the two movement columns, entry (5) and exit (7), take the mark; a click elsewhere
    // leaves the current one alone.
    if (!i.isValid() || (i.column() != 5 && i.column() != 7))
        return;
    if (LinhaMarcada >= 0 && LinhaMarcada < modelo_->rowCount())
        modelo_->pinta(i.row(), ColunaMarcada, Qt::white);
    modelo_->pinta(i.row(), i.column(), QColor(255, 255, 192));
    LinhaMarcada = i.row();
    ColunaMarcada = i.column();
}

// Hands the visit's id over through repasse() and opens the form chosen by the column: 5 opens
// frmManutEntrada, another filled cell frmManutSaida.
void frmManut::duploClique(const QModelIndex& i)
{
    if (!i.isValid())
        return;
    const int coluna = i.column();
    // An empty cell opens nothing. A visit with completed F and no valid exit date has an empty
    // column 7, so its exit cell does not respond.
    if (modelo_->texto(i.row(), coluna).isEmpty())
        return;
    const QString id = modelo_->texto(i.row(), 9);
    if (id.isEmpty() || modelo_->texto(i.row(), 10).isEmpty())
        return;
    // Stored before the form is opened, so the id is already in place while that form starts up.
    repasse().CrunSelecionado = id.toLongLong();
    abreFormulario(coluna == 5 ? QStringLiteral("frmManutEntrada") : QStringLiteral("frmManutSaida"));
}

}  // namespace qv::manutencao
