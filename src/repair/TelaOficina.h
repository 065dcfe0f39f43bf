#pragma once

// Pieces the workshop, washing, workshop-cancel and status screens share: labels and masked boxes,
// the moments typed in date and hour boxes, the grid of a revision's repair lines and the rows of
// totals by paying party.

#include "repair/dados/VisitaReparo.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>
#include <QString>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace qv::oficina {

QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto = {});
// A masked box ("##/##/####" or "##:##").
QLineEdit* mascarada(QWidget* pai, const QString& nome, const QString& mascara);
// A masked box holding no digit (what "__/__/____" or "__:__" shows).
bool vazia(const QLineEdit* caixa);
// Empties a masked box.
void esvazia(QLineEdit* caixa);
// The day-first date and the hour a box holds; invalid while incomplete or impossible.
QDate dataDe(const QLineEdit* caixa);
QTime horaDe(const QLineEdit* caixa);
// The date of one box at the hour of another; invalid when either is.
QDateTime momento(const QLineEdit* data, const QLineEdit* hora);

// A revision's lines as the workshop grids show them: Item, Status, Cod.Serv, Local Avarias, Avarias,
// Qtys, Hrs., Comp., Larg., Total$.
class ModeloLinhasReparo : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    void define(QList<dados::LinhaReparo> linhas);
    const QList<dados::LinhaReparo>& linhas() const { return linhas_; }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(linhas_.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 10; }
    QVariant data(const QModelIndex& i, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override;

private:
    QList<dados::LinhaReparo> linhas_;
};

// One row of totals: "Qtde HH", "Total HH", "Total Material", "Total Geral".
struct LinhaTotais {
    QLabel* horas = nullptr;
    QLabel* hh = nullptr;
    QLabel* material = nullptr;
    QLabel* geral = nullptr;
    void mostra(const dados::TotalGrupo& t) const;
    void limpa() const;
};
// The four labels of a row, named nome1..nome4 plus the suffix, in a grid row under a heading.
LinhaTotais linhaTotais(QWidget* pai, QGridLayout* grade, int linha, const QString& titulo, const QStringList& nomes);
// The frame of total rows under the four column headings, one row per entry in order: its heading and
// the suffix of its labels ("lblQtdHoras" + suffix, ...), the row written to `destino`.
struct LinhaDoQuadro {
    QString titulo;
    QString sufixo;
    LinhaTotais* destino;
};
QWidget* quadroTotais(QWidget* pai, const QList<LinhaDoQuadro>& linhas);

}  // namespace qv::oficina
