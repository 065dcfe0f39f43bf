#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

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
// The booking lines grid's titles and widths (twips) as every booking screen shows them.
QStringList titulosLinhasDoBooking();
// The widths in twips; the "Nome" column is 2300 on the booking screen, 2900 on the shipment schedule.
QList<int> largurasLinhasDoBooking(int larguraNome = 2300);
// Appends one row per line of the booking to a grid set up by preparaGradeDeTipos (type id, line id, code,
// description's first 30 characters, ordered, gone out, balance without its sign, and the reserved count
// `reservados` gives for the type), each cell centred, the last row left blank; the last written row
// becomes the current one at column `colunaAtual`.
void listaLinhasDoBooking(QTableWidget* grade, qint64 bkgId, const std::function<int(qint64 tipoId)>& reservados, int colunaAtual);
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
