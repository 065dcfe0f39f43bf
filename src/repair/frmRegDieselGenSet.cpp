/*
 * Finds a genset by number and lists its visits in a grid, from which a double-click opens the
 * fuelling entry. consulta validates the number, checks that it exists, then calls Mostra_Grid and
 * Lista_Grid in that order. A single click only moves the highlight, remembered as a row index in
 * marcada_. The visit id sits in the hidden column 0 and is passed to the other form through the
 * shared repasse() object.
 */
#include "repair/frmRegDieselGenSet.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "repair/dados/Reefer.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qv {

namespace {
// Background of the exit-movement cell when it has a text; an empty one takes the palette's
// highlighted-text colour instead.
const QColor kCorSaida(255, 224, 192);
const QColor kCorMarcada(255, 255, 192);
const QString kNaoLocalizado = QStringLiteral("GenSet não Localizado !");

QTableWidgetItem* celula(const QString& texto)
{
    auto* i = new QTableWidgetItem(texto);
    i->setTextAlignment(Qt::AlignCenter);
    return i;
}
}  // namespace

frmRegDieselGenSet::frmRegDieselGenSet(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRegDieselGenSet"));
    setWindowTitle(QStringLiteral("Registro de Diesel GentSet Exportação"));
    setProperty("qvTopo", 10);
    setProperty("qvEsquerdaPelaTela", true);   // centred on the screen's width
    auto* fra = new QGroupBox(QStringLiteral("Procura"), this);
    auto* h = new QHBoxLayout(fra);
    auto* lblDado = new QLabel(QStringLiteral("GenSet"), fra);
    h->addWidget(lblDado);
    txtDado = novaCaixa(fra, QStringLiteral("txtDado"), 13);
    lblDado->setBuddy(txtDado);
    alvoF4(txtDado);
    h->addWidget(txtDado);
    cmdConsultar = novoBotao(fra, QStringLiteral("cmdConsultar"), QStringLiteral("&Consultar"));
    h->addWidget(cmdConsultar);
    cmdSair = novoBotao(fra, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    h->addWidget(cmdSair);
    msfTrack = new QTableWidget(this);
    msfTrack->setObjectName(QStringLiteral("msfTrack"));
    msfTrack->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfTrack->verticalHeader()->hide();
    auto* v = new QVBoxLayout(this);
    v->addWidget(fra);
    v->addWidget(msfTrack);
    resize(820, 420);
    Mostra_Grid();

    // On leaving the box a non-blank number is put on the clipboard.
    aoPerderFoco(txtDado, [this](QWidget*) {
        if (!txtDado->text().trimmed().isEmpty())
            CopiaClipboard(txtDado);
    });
    connect(cmdConsultar, &QPushButton::clicked, this, [this] { consulta(); });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(msfTrack, &QTableWidget::cellClicked, this, [this](int l, int) { marca(l); });
    connect(msfTrack, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { abre(l); });
}

// clear() removes the headings along with the cells, so they are set again on each call. The
// column count must come first, because labels are applied only to columns that exist.
void frmRegDieselGenSet::Mostra_Grid()
{
    msfTrack->clear();
    msfTrack->setColumnCount(8);
    msfTrack->setRowCount(1);
    msfTrack->setHorizontalHeaderLabels({QString(), QStringLiteral("GenSet"), QStringLiteral("Data Entrada"), QStringLiteral("Data Saida"),
                                         QStringLiteral("Litros"), QStringLiteral("Mov.Saida"), QStringLiteral("Container"), QStringLiteral("Tam.")});
    QFont negrito = msfTrack->horizontalHeader()->font();
    negrito.setBold(true);
    msfTrack->horizontalHeader()->setFont(negrito);
    // Column 0 carries the visit id that abre reads; it is hidden, not left out.
    msfTrack->setColumnHidden(0, true);
    // A remembered cell beyond the new rows is forgotten.
    if (marcada_ >= msfTrack->rowCount())
        marcada_ = -1;
}

// Reads the number from txtDado itself, trimmed and in upper case, so a caller needs no argument.
// When no visit is found it returns without touching the grid, which is why Mostra_Grid has to be
// called first.
void frmRegDieselGenSet::Lista_Grid()
{
    Ampulheta ampulheta;
    try {
        const QList<dados::VisitaGenset> vs = dados::visitasDoGenset(banco(), txtDado->text().trimmed().toUpper());
        if (vs.isEmpty())
            return;
        // The rows must exist before the cells are set, as setItem ignores a position outside the
        // table.
        msfTrack->setRowCount(int(vs.size()));
        const QColor realce = palette().color(QPalette::HighlightedText);
        for (int l = 0; l < vs.size(); ++l) {
            const dados::VisitaGenset& v = vs[l];
            // The id is stored as plain text and turned back into a number by abre. Further on, a
            // visit without litres shows N/C, while 120.5 shows as 120,5 under a Brazilian locale.
            msfTrack->setItem(l, 0, new QTableWidgetItem(QString::number(v.crunId)));
            msfTrack->setItem(l, 1, celula(v.numero));
            msfTrack->setItem(l, 2, celula(v.dataIn.isValid() ? v.dataIn.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString()));
            msfTrack->setItem(l, 3, celula(v.dataOut.isValid() ? v.dataOut.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString()));
            // The litres as text in the workstation's own format.
            msfTrack->setItem(l, 4, celula(v.litros ? QLocale().toString(*v.litros, 'g', 15) : QStringLiteral("N/C")));
            QTableWidgetItem* mov = celula(v.movSaida);
            mov->setBackground(v.movSaida.isEmpty() ? realce : kCorSaida);
            msfTrack->setItem(l, 5, mov);
            msfTrack->setItem(l, 6, celula(v.container));
            msfTrack->setItem(l, 7, celula(v.tipoContainer));
        }
        if (marcada_ >= msfTrack->rowCount())
            marcada_ = -1;
    } catch (const std::exception& e) {
        // The normal cursor comes back before the message box opens, so the user does not answer
        // it under the hourglass.
        ampulheta.restaura();
        erro(QString::fromUtf8(e.what()));
    }
}

// Accepts 11 characters with a check digit, or 10 without one; any other length is refused. Each
// refusal shows its message and returns the focus to the box.
void frmRegDieselGenSet::consulta()
{
    const QString numero = txtDado->text().trimmed();
    txtDado->setText(numero);
    auto recusa = [this](const QString& m) {
        aviso(m);
        txtDado->setFocus(Qt::OtherFocusReason);
    };
    if (numero.isEmpty())
        return recusa(kNaoLocalizado);
    if (numero.size() == 11) {
        // For CSQU3054383 the prefix is CSQU, the number part is 3054383 with the digit included,
        // and the digit compared below is the final 3.
        if (!ValidaPrefixoCntr(numero.left(4)) || !ValidaNumeroCntr(numero.mid(4, 7)))
            return recusa(QStringLiteral("Número errado !"));
        // Prefix HLCU takes its digit from a table instead of the general calculation, so both
        // ways are needed.
        const QString digito = numero.left(4).toUpper() == QLatin1String("HLCU") ? DigitoCntrTabela(numero) : QString::number(DigitoCntr(numero));
        if (numero.mid(10, 1) != digito)
            return recusa(QStringLiteral("Digito errado !"));
    } else if (numero.size() != 10) {
        return recusa(QStringLiteral("Número errado !"));
    }
    Ampulheta ampulheta;
    try {
        // The box keeps the case as typed, so the upper-case form is made here and again in
        // Lista_Grid.
        if (!dados::existeGenset(banco(), numero.toUpper())) {
            ampulheta.restaura();
            return recusa(kNaoLocalizado);
        }
    } catch (const std::exception& e) {
        ampulheta.restaura();
        erro(QString::fromUtf8(e.what()));
        return;
    }
    Mostra_Grid();
    Lista_Grid();
}

// The old row is whitened before the new one is coloured, so clicking the same row twice leaves it
// highlighted. The placeholder row has no cell yet, so one is created to carry the colour.
void frmRegDieselGenSet::marca(int linha)
{
    if (marcada_ >= 0 && marcada_ < msfTrack->rowCount())
        if (QTableWidgetItem* i = msfTrack->item(marcada_, 1))
            i->setBackground(Qt::white);
    QTableWidgetItem* i = msfTrack->item(linha, 1);
    if (!i) {
        i = celula(QString());
        msfTrack->setItem(linha, 1, i);
    }
    i->setBackground(kCorMarcada);
    marcada_ = linha;
}

// The placeholder row opens nothing. The text is tested as well as the pointer because marca may
// have put an empty cell there.
void frmRegDieselGenSet::abre(int linha)
{
    const QTableWidgetItem* genset = msfTrack->item(linha, 1);
    const QTableWidgetItem* id = msfTrack->item(linha, 0);
    if (!genset || genset->text().isEmpty() || !id || id->text().isEmpty())
        return;
    // An entry already open keeps the visit it shows and comes to the front.
    repasse().CrunSelecionado = id->text().toLongLong();
    // The form is opened by name alone, so the visit id has to be in repasse() before this call.
    abreFormulario(QStringLiteral("frmZIRRegOleo"));
}

}  // namespace qv
