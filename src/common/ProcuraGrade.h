#pragma once

#include <QString>

class QAbstractItemView;
class QLineEdit;

namespace qv {

enum class Procura { Vazia, Achou, NaoAchou };

// Browse search over a grid: the current row becomes the first row, in the order the grid shows (a
// heading sort included), whose field begins with `texto`, letter case ignored. The field is found by
// name: the column of that name in a QSqlQueryModel under the grid's model (through any proxies), or
// the column whose heading carries that name in Qt::UserRole. A model that fetches as it scrolls is
// fetched on until a row matches or the rows run out. No match leaves the grid without a current row.
// An empty text does nothing.
Procura localizaNaGrade(QAbstractItemView* grade, const QString& campo, const QString& texto);

// The same for a search box: its apostrophes are removed (and the box shows the text without them),
// then its text is sought as it stands.
Procura LocalizaRegistro(QLineEdit* caixa, const QString& campo, QAbstractItemView* grade);

}  // namespace qv
