#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

class QStandardItem;
class QStandardItemModel;
class QTableView;
class QWidget;

namespace qv::plan {

// What the booking screens' read-only grids share.

// A read-only grid over `modelo`, whole rows selected one at a time, alternating colours, no row heading.
QTableView* novaGrade(QWidget* pai, const QString& nome, QStandardItemModel* modelo);
// A cell the user cannot edit.
QStandardItem* celula(const QString& texto);
// A number as the grids show it (empty for null), without trailing zeros.
QString numeroTexto(const QVariant& v);
// A date-time as "dd/MM/yyyy HH:mm" (empty when not valid).
QString dataHora(const QDateTime& d);
// A count of a grid: a whole number; null as 0.
qint64 inteiro(const QVariant& v);

}  // namespace qv::plan
