#pragma once

#include "platform/db/Connection.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

namespace qv::reg {

// One column of a register's browse grid.
struct ColunaGrade {
    QString titulo;         // heading ("Código")
    QString expressao;      // what the list query selects: a column or a CASE over columns
    QString campo;          // the field's name in the list ("PORT_CODE", "Ativo")
    int larguraTwips = 0;   // designed width; 0 leaves the grid's default
    bool oculta = false;    // the id column of some grids
    bool texto = true;      // sorted and searched as text (false: a number, the id)
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
};

// The list of a register's browse form over its table: a window on the rows in the grid's order that
// reads them a block at a time as the grid scrolls, never the whole table. Ordering (a heading
// click) and the "begins with" search are statements that the table's indexes answer: the search
// finds the first matching row in the current order and counts the rows before it to learn its
// position. Rows are ordered by the sort column and then by id, so every row has one position.
// Text columns order and compare as Dialect::chaveTexto says (nulls as empty text, by code point).
class ModeloNavegacao : public QAbstractTableModel {
    Q_OBJECT
public:
    // `filtro` is program text ("TERM_COMPLETED is null"), empty for every row; `colunaOrdem` the
    // column the list starts ordered by, -1 for the id (the order rows were added in).
    ModeloNavegacao(db::Connection* conexao, QString tabela, QString campoId, QString filtro, QList<ColunaGrade> colunas,
                    int colunaOrdem = -1, QObject* pai = nullptr);

    // Reads the list again (its size; rows are read as they are shown). Throws DbError; after a
    // failure the list is empty.
    void recarrega();
    // Orders the list by a column, ascending (the rows are read again).
    void ordenaPor(int coluna);
    int colunaOrdem() const { return colunaOrdem_; }

    // Position of the first row, in the current order, whose column begins with `prefixo` (compared
    // as stored); -1 when none. Throws DbError.
    int procura(int coluna, const QString& prefixo);
    // Position of the row with that id; -1 when it is not in the list. Throws DbError.
    int posicaoDoId(qint64 id);

    int total() const { return total_; }
    // A cell's value as the list holds it (null for a null column).
    QVariant valor(int linha, int coluna) const;
    qint64 id(int linha) const;
    int coluna(const QString& campo) const;
    const QList<ColunaGrade>& colunas() const { return colunas_; }

    // The statements the list runs, for the index tests and the benchmark.
    QString sqlPagina() const;
    QString sqlProcura(int coluna) const;
    QString sqlPosicao() const;

    // QAbstractTableModel
    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

    static constexpr int kLinhasPorBloco = 128;

signals:
    // Reading a block failed while the grid was drawing; the form reports it (once).
    void falhaLeitura(const QString& texto);

private:
    QString chave(int coluna) const;   // the sort/search key of a column
    QString chaveOrdem() const;        // key of the current order ("" when by id)
    QString ordem() const;             // ORDER BY terms
    QString onde(const QString& condicao) const;
    const QVector<QVariant>* linha(int linha) const;
    void leBloco(int bloco) const;
    void esqueceBlocos();

    db::Connection* c_;
    QString tabela_, campoId_, filtro_;
    QList<ColunaGrade> colunas_;
    int colunaOrdem_ = -1;
    int total_ = 0;
    // Blocks read so far (most recently used last); a bounded number is kept.
    mutable QHash<int, QVector<QVector<QVariant>>> blocos_;
    mutable QList<int> usoBlocos_;
    mutable bool falhou_ = false;
};

// The least text above every text that begins with `prefixo`, comparing by code point: the prefix
// with its last character moved on by one. Empty for an empty prefix.
QString limiteDoPrefixo(const QString& prefixo);

}  // namespace qv::reg
