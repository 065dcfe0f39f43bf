#include "planning/GradesBooking.h"

#include <QHeaderView>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTableView>

#include <cmath>

namespace qv::plan {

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
