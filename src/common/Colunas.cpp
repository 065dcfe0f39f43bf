#include "common/Colunas.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace qv {

void colunasAoConteudo(QTableView* grade)
{
    if (!grade)
        return;
    grade->resizeColumnsToContents();
    // The grid asks for the room its visible columns take, so that the form opens (or grows) wide
    // enough to show them all; it never asks for less than before.
    int largura = 0;
    for (int c = 0; c < grade->horizontalHeader()->count(); ++c)
        if (!grade->isColumnHidden(c))
            largura += grade->columnWidth(c);
    if (grade->verticalHeader()->isVisible())
        largura += grade->verticalHeader()->width();
    largura += 2 * grade->frameWidth() + grade->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grade);
    grade->setMinimumWidth(std::max(grade->minimumWidth(), largura));
}

}  // namespace qv
