#pragma once

#include <QAbstractTableModel>
#include <QItemSelectionModel>
#include <QList>
#include <QString>
#include <QTableView>
#include <QVariant>

namespace qv {

// The read-only grid of a stock board: a fixed column layout (caption, field, alignment, width), rows
// read once per refresh and kept until the next one, whatever happens in the database meanwhile. A
// click on a column heading orders the rows by that column, ascending (empty values first); nothing is
// read again. The stock boards and the open pre-registrations' totals show their rows in it.
struct ColunaQuadro {
    QString titulo;
    QString campo;            // the field it shows, by name
    Qt::Alignment alinhamento = Qt::AlignLeft;
    int largura = 80;         // pixels
};

class ModeloQuadro : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloQuadro(QList<ColunaQuadro> colunas, QObject* pai = nullptr);

    // Replaces the rows; each row holds one value per column, in column order, and may hold one value
    // more: the row's tip (what tells apart rows grouped by something the grid does not show).
    void defineLinhas(QList<QVariantList> linhas);
    // The same rows for a board refreshed in place: while its grid holds no current cell and no
    // selection (what a reset would take from it) and the new rows have the shape of those shown (as
    // many rows, each as long), only the cells whose values changed are told, so the grid repaints
    // those cells, and nothing when nothing changed; otherwise the model is reset as by defineLinhas.
    void renovaLinhas(QList<QVariantList> linhas, const QItemSelectionModel* selecao);
    // No rows (the grid unbound).
    void limpa();
    // Orders the rows by a column, ascending; equal values keep their order.
    void ordenaPor(int coluna);
    // The first row, in the shown order, whose value in the column begins with the text (letter case
    // ignored); -1 when none.
    int procuraInicio(int coluna, const QString& texto) const;
    int coluna(const QString& campo) const;
    QVariant valor(int linha, int coluna) const { return linhas_.value(linha).value(coluna); }
    const QList<ColunaQuadro>& colunas() const { return colunas_; }

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

private:
    QList<ColunaQuadro> colunas_;
    QList<QVariantList> linhas_;
};

// A QTableView over a ModeloQuadro: read-only, whole rows selected, the columns' widths, heading
// clicks ordering the rows (unless `ordena` is false).
QTableView* criaGradeQuadro(QWidget* pai, const QString& nome, ModeloQuadro* modelo, bool ordena = true);

}  // namespace qv
