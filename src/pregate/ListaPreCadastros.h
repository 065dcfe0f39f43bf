#pragma once

#include <QAbstractItemView>
#include <Qt>

class QColor;
class QGroupBox;
class QLabel;
class QPushButton;
class QString;
class QTableView;
class QTableWidget;
class QTimer;
class QWidget;

namespace qv {

class ModeloQuadro;

// What the two open pre-registration lists (release and receipt) build and run the same way: the
// colour legend, the list grid, the button row, the refresh timer and the totals grids.
namespace pregate {

// The list's widths are given in twips, as the forms were drawn.
constexpr int pixels(int twips) { return twips / 15; }

struct ColunaLista {
    const char* titulo;
    int larguraTwips;
    Qt::Alignment alinhamento;
};

// A legend entry: the text on the colour it names.
QLabel* legenda(QWidget* pai, const char* nome, const QString& texto, const QColor& cor);

// The list grid "msfStatus" of `dono` (named for screen readers after the window's title): one current
// row or cell, read only, fixed row heights, the headings bold and centred, not clickable. The widths
// are the form's.
QTableWidget* gradeLista(QWidget* dono, const ColunaLista* colunas, int quantas,
                         QAbstractItemView::SelectionBehavior selecao);
// Empties the list: the headings and one empty row, no current row.
void limpaLista(QTableWidget* grade);

// The row of buttons under the list (Incluir, Alterar, Excluir, Atualizar, then Sair on the right).
struct BotoesLista {
    QGroupBox* fraBotoes;
    QPushButton* cmdIncluir;
    QPushButton* cmdAlterar;
    QPushButton* cmdExcluir;
    QPushButton* cmdAtualiza;
    QPushButton* cmdSair;
};
BotoesLista botoesLista(QWidget* pai);

// The refresh timer "tmrPreReceb": a minute, not started.
QTimer* relogioLista(QWidget* dono);
// A timer tick: the first after the load only arms the refresh (`ticks` below 1 counts it); later
// ones refresh unless one runs. True when the tick refreshes.
bool tickAtualiza(int& ticks, bool ocupado);

// A totals grid without row headings, wide enough for its columns.
QTableView* gradeTotais(QWidget* pai, const char* nome, ModeloQuadro* modelo, bool ordena, int altura);

}  // namespace pregate
}  // namespace qv
