#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QStandardItem;
class QStandardItemModel;
class QTableView;
class QTableWidget;
class QWidget;

namespace qv::plan {

// What the booking screens' read-only grids share.

// A type grid set up empty: its columns with their headings (bold, centred), and one empty row. A width of
// 0 (twips) hides its column; any other column takes that width, or the width its heading needs to be
// shown whole when that is more. Every booking screen's type grid is laid out here.
void preparaGradeDeTipos(QTableWidget* grade, const QStringList& titulos, const QList<int>& largurasTwips);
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
