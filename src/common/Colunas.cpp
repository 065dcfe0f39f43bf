#include "common/Colunas.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace qv {

void colunasAoConteudo(QTableView* grade, bool soAlarga)
{
    if (!grade)
        return;
    QHeaderView* cabecalho = grade->horizontalHeader();
    if (soAlarga) {
        for (int c = 0; c < cabecalho->count(); ++c) {
            if (grade->isColumnHidden(c))
                continue;
            const int conteudo = std::max(static_cast<QAbstractItemView*>(grade)->sizeHintForColumn(c), cabecalho->sectionSizeHint(c));
            if (conteudo > grade->columnWidth(c))
                grade->setColumnWidth(c, conteudo);
        }
    } else {
        grade->resizeColumnsToContents();
    }
    // The grid asks for the room its visible columns take, so that the form opens (or grows) wide
    // enough to show them all; it never asks for less than before.
    int largura = 0;
    for (int c = 0; c < cabecalho->count(); ++c)
        if (!grade->isColumnHidden(c))
            largura += grade->columnWidth(c);
    if (grade->verticalHeader()->isVisible())
        largura += grade->verticalHeader()->width();
    largura += 2 * grade->frameWidth() + grade->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grade);
    grade->setMinimumWidth(std::max(grade->minimumWidth(), largura));
    janelaAoConteudo(grade);
}

void janelaAoConteudo(QWidget* w)
{
    if (!w)
        return;
    QWidget* janela = w;
    while (janela->parentWidget() && !qobject_cast<QMdiSubWindow*>(janela) && !janela->isWindow())
        janela = janela->parentWidget();
    // A label's new text reaches the window's layout one frame at a time, through posted layout
    // requests: they are handled (one round per level of frames) before the window is measured.
    int niveis = 1;
    for (QWidget* p = w; p && p != janela; p = p->parentWidget())
        ++niveis;
    for (const QWidget* filho : w->findChildren<QWidget*>()) {
        int n = 1;
        for (const QWidget* p = filho; p && p != w; p = p->parentWidget())
            ++n;
        niveis = std::max(niveis, n + 1);
    }
    for (int i = 0; i < niveis; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QSize alvo = janela->size().expandedTo(janela->minimumSizeHint());
    if (auto* sub = qobject_cast<QMdiSubWindow*>(janela))
        if (QMdiArea* area = sub->mdiArea())
            alvo = alvo.boundedTo(area->viewport()->size().expandedTo(janela->size()));
    if (alvo != janela->size())
        janela->resize(alvo);
}

}  // namespace qv
