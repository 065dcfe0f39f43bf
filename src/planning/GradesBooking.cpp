#include "planning/GradesBooking.h"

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
        const int largura = largurasTwips.value(i);
        grade->setColumnHidden(i, largura == 0);
        // The header's own measure of the heading (text, margins, bold face), so that it is never cut.
        if (largura > 0)
            grade->setColumnWidth(i, std::max(largura / kTwipsPorPixel, cabecalho->sectionSizeHint(i)));
    }
}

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
    return QString::number(v.toDouble(), 'g', 15);
}

QString dataHora(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
}

qint64 inteiro(const QVariant& v)
{
    return v.isNull() || !v.isValid() ? 0 : qint64(std::llround(v.toDouble()));
}

}  // namespace qv::plan
