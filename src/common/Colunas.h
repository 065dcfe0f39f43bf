#pragma once

class QTableView;
class QWidget;

namespace qv {

// Sizes every column of a grid to its heading and the values it now shows (a container number, a
// plate, a date and time, a value, whole), and lets the grid ask for the width all its visible columns
// take: called once the grid is built (the headings) and after each load; the user may still widen a
// column. With `soAlarga`, a column keeps the width it was given when that is wider than its content
// (a list whose widths are fixed, which only grow where a value would be cut); hidden columns stay
// hidden either way. The child window holding the grid then grows to show it (`janelaAoConteudo`).
void colunasAoConteudo(QTableView* grade, bool soAlarga = false);

// Grows the child window of the main window that holds `w` to the room its content asks for (labels
// that now show a longer value, a grid that asks for its columns), never beyond the window area and
// never smaller than it is; a form shown on its own grows the same way.
void janelaAoConteudo(QWidget* w);

}  // namespace qv
