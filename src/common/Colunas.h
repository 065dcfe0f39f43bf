#pragma once

class QTableView;

namespace qv {

// Sizes every column of a grid to its heading and the values it now shows (a container number, a
// plate, a date and time, a value, whole), and lets the grid ask for the width all its visible columns
// take: called once the grid is built (the headings) and after each load; the user may still widen a
// column.
void colunasAoConteudo(QTableView* grade);

}  // namespace qv
