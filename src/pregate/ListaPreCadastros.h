#pragma once

#include "common/GradeQuadro.h"

#include <QAbstractItemView>
#include <QList>
#include <QString>
#include <QVariant>
#include <Qt>

#include <functional>

class QColor;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;
class QWidget;

namespace qv {

namespace db {
class Connection;
}

class ComboNome;
class ModeloQuadro;
class ParCodigoNome;

// What the two open pre-registration lists (release and receipt) build and run the same way: the
// colour legend, the list grid, the button row, the refresh timer and the totals grids, and the
// current row's id, its highlighted plate, the opening of the edit window and the cancel's question
// and transaction.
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
// The pre-registration of the current row (its id in column `coluna`); 0 when no row is current or the
// row holds none (the empty row under the last one).
qint64 idDaLinhaAtual(const QTableWidget* grade, int coluna);
// A click on row `linha`: its plate cell (column `coluna`) takes the colour `destaque` and the plate
// cell of the row clicked before (`anterior`, then this row) goes white until a refresh colours it again.
void destacaPlaca(QTableWidget* grade, int linha, int coluna, int& anterior, const QColor& destaque);

// The row of buttons under the list (Incluir, Alterar, Excluir, Atualizar, then Sair on the right).
struct BotoesLista {
    QGroupBox* fraBotoes;
    QPushButton* cmdIncluir;
    QPushButton* cmdAlterar;
    QPushButton* cmdExcluir;
    QPushButton* cmdAtualiza;
    QPushButton* cmdSair;
};
// What the buttons do: Incluir and Alterar open the edit window (`edita(alteracao)`), Excluir cancels
// the current row, Atualizar refreshes; Sair closes the list window `pai`.
struct AcoesLista {
    std::function<void(bool)> edita;
    std::function<void()> exclui;
    std::function<void()> atualiza;
};
BotoesLista botoesLista(QWidget* pai, const AcoesLista& acoes);

// Incluir (`alteracao` false) or Alterar: hands the mode and the row over (`repasseAlteracao`,
// `repasseId`: the list's fields of the shared hand-over) and opens the edit window `formulario`. An
// alteration without a listed row (`idAtual` 0) does nothing.
void abreEdicao(const QString& formulario, bool alteracao, qint64 idAtual, bool& repasseAlteracao, qint64& repasseId);

// Excluir: the current row's pre-registration (id in column `colId`; nothing without one), the
// question `pergunta` with the row's trimmed text of column `colTexto` and " ) ? ", then
// `cancela(c, id, texto)` in one transaction (its refusals and failures told by the save pipeline).
// True when it committed: the list then refreshes.
bool cancelaLinhaAtual(QWidget* dono, const QTableWidget* grade, int colId, int colTexto, const QString& pergunta,
                       const std::function<void(db::Connection&, qint64, const QString&)>& cancela);

// The window of a list: its objectName `nome`, caption `titulo`, never maximised; answers its frame
// "Procurar" (fraProcurar, with a grid layout) for the filters.
QGroupBox* molduraProcurar(QWidget* dono, const QString& nome, const QString& titulo);
// A filter's name combo (objectName `nome`, at least `largura` wide), named `acessivel` for screen readers.
ComboNome* comboFiltro(QWidget* pai, const char* nome, int largura, const QString& acessivel);
// The depot filter: the code box and the combo of the active depots.
ParCodigoNome* parDeposito(QLineEdit* codigo, ComboNome* nome);

// The refresh timer "tmrPreReceb": a minute, not started.
QTimer* relogioLista(QWidget* dono);
// A timer tick: the first after the load only arms the refresh (`ticks` below 1 counts it); later
// ones refresh unless one runs. True when the tick refreshes.
bool tickAtualiza(int& ticks, bool ocupado);

// A totals grid without row headings, wide enough for its columns.
QTableView* gradeTotais(QWidget* pai, const char* nome, ModeloQuadro* modelo, bool ordena, int altura);

// The totals as a totals grid's rows: per total a value per column, by the column's field; with `dica`,
// that field of the total goes last, as the row's tip (a grid grouped by a value it does not show).
template <class Total>
QList<QVariantList> linhasDosTotais(const ModeloQuadro& modelo, const QList<Total>& totais, QString Total::*dica = nullptr)
{
    QList<QVariantList> linhas;
    linhas.reserve(totais.size());
    for (const Total& t : totais) {
        QVariantList l;
        for (const ColunaQuadro& c : modelo.colunas())
            l.append(t.campo(c.campo));
        if (dica)
            l.append(t.*dica);
        linhas.append(l);
    }
    return linhas;
}

}  // namespace pregate
}  // namespace qv
