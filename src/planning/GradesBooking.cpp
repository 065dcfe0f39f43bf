/*
 * Prepares and fills the grids of the booking forms and turns database values into cell text.
 * preparaGradeDeTipos leaves one blank row, which listaLinhasDoBooking fills before adding the
 * next, so it must run first. The titles and widths of a booking's lines are parallel lists of
 * eight, in the order in which the cells are built.
 */
#include "planning/GradesBooking.h"

#include "common/Banco.h"
#include "planning/dados/Bookings.h"

#include <QFont>
#include <QHeaderView>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace qv::plan {

namespace {

// A twip is 1/1440 inch, so at 96 pixels to the inch a pixel is 15 twips.
constexpr int kTwipsPorPixel = 15;

}  // namespace

void preparaGradeDeTipos(QTableWidget* grade, const QStringList& titulos, const QList<int>& largurasTwips)
{
    grade->clear();
    grade->setColumnCount(int(titulos.size()));
    grade->setRowCount(1);
    grade->setHorizontalHeaderLabels(titulos);
    QHeaderView* cabecalho = grade->horizontalHeader();
    QFont negrito = cabecalho->font();
    negrito.setBold(true);
    cabecalho->setFont(negrito);
    cabecalho->setDefaultAlignment(Qt::AlignCenter);
    for (int i = 0; i < titulos.size(); ++i) {
        // A missing width reads as 0, which hides the column just as an explicit 0 does. A width
        // of 1000 gives 66 pixels by whole division, or more if the heading needs it.
        const int largura = largurasTwips.value(i);
        grade->setColumnHidden(i, largura == 0);
        // The header's own measure of the heading (text, margins, bold face), so that it is never cut.
        if (largura > 0)
            grade->setColumnWidth(i, std::max(largura / kTwipsPorPixel, cabecalho->sectionSizeHint(i)));
    }
}

QStringList titulosLinhasDoBooking()
{
    return {QString(), QString(), QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Qtd-Booking"),
            QStringLiteral("Qtd-Saido"), QStringLiteral("Qtd-Saldo"), QStringLiteral("Qtd.Reserv.")};
}

// The two zeros hide the type id and line id, which stay readable in columns 0 and 1.
QList<int> largurasLinhasDoBooking(int larguraNome)
{
    return {0, 0, 1000, larguraNome, 1200, 1200, 1200, 1100};
}

void listaLinhasDoBooking(QTableWidget* grade, qint64 bkgId, const std::function<int(qint64 tipoId)>& reservados, int colunaAtual)
{
    for (const dados::LinhaDoBooking& x : dados::linhasDoBooking(banco(), bkgId)) {
        // With one blank row, rowCount is 1 and the line goes to row 0; the grid then grows to 2,
        // so a blank row remains at the end.
        const int linha = grade->rowCount() - 1;   // the blank last row
        const qint64 saidos = inteiro(x.saidos);
        // Null quantities become 0, and the balance is shown without its sign: -3 appears as 3.
        const QStringList cells{QString::number(x.tipoId),
                                QString::number(x.id),
                                x.tipoCodigo,
                                x.tipoDescricao.left(30),
                                QString::number(inteiro(x.quantidade)),
                                saidos > 0 ? QString::number(saidos) : QStringLiteral("0"),
                                QString::number(std::llabs(inteiro(x.saldo))),
                                QString::number(reservados(x.tipoId))};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells.at(c));
            item->setTextAlignment(Qt::AlignCenter);
            grade->setItem(linha, c, item);
        }
        grade->setRowCount(grade->rowCount() + 1);
        // Repeated for each line, so the selection ends on the last one filled.
        grade->setCurrentCell(linha, colunaAtual);
    }
}

// The view does not take ownership of modelo; the caller must keep it alive.
QTableView* novaGrade(QWidget* pai, const QString& nome, QStandardItemModel* modelo)
{
    auto* g = new QTableView(pai);
    g->setObjectName(nome);
    g->setModel(modelo);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setAlternatingRowColors(true);
    g->verticalHeader()->hide();
    g->setMinimumHeight(160);
    return g;
}

QStandardItem* celula(const QString& texto)
{
    auto* i = new QStandardItem(texto);
    i->setEditable(false);
    return i;
}

QString numeroTexto(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3, and 12.50 as 12.5.
    return QString::number(v.toDouble(), 'g', 15);
}

QString dataHora(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
}

qint64 inteiro(const QVariant& v)
{
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3; null gives 0.
    return v.isNull() || !v.isValid() ? 0 : qint64(std::llround(v.toDouble()));
}

}  // namespace qv::plan
