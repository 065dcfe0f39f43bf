#pragma once

#include "platform/db/Connection.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

class QTableView;

namespace qv::reg {

// What a grid column holds: it decides how the column sorts, what its search box accepts and how its
// cells are shown.
enum class TipoColuna {
    texto,     // sorted by code point, nulls as empty text; the search is "begins with"
    numero,    // sorted by value, nulls first; the search finds a row equal to the typed number
    data,      // sorted by value, nulls first; "dd/mm/aaaa" finds the day's first row; shown dd/MM/yyyy
    dataHora,  // as data, shown dd/MM/yyyy HH:mm
};

// One column of a browse grid.
struct ColunaGrade {
    QString titulo;         // heading ("Código")
    QString expressao;      // what the list query selects: a column or a CASE over columns
    QString campo;          // the field's name in the list ("PORT_CODE", "Ativo")
    int larguraTwips = 0;   // designed width; 0 leaves the grid's default
    bool oculta = false;    // the id column of some grids
    TipoColuna tipo = TipoColuna::texto;
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    // A click on the heading sorts by the column. False for a column no index can give in order (a
    // value read from another table): its heading does nothing.
    bool ordenavel = true;
    // The value is held and shown without its trailing blanks (the key, order and search are the
    // column's own).
    bool semBrancosNoFim = false;
};

// The list of a browse grid over a table that may be far larger than what a user ever looks at. The
// model holds one contiguous stretch (the segment) of the list in the grid's order and knows whether
// that stretch touches the list's start and its end. Everything is read by key, a block at a time:
// the rows after the segment's last (key, id) as the grid scrolls down (fetchMore), the rows before
// its first when the grid reaches the top (carregaAntes), the list's first or last block, and the
// blocks around a row that a search or an id names. No statement counts the list or skips rows with
// OFFSET, so opening, ordering, searching and going to the end cost the same on a large table as on
// a small one; memory grows only with what the user scrolled through.
//
// Rows are ordered by the order column's key and then by the id, so every row has one place. A text
// key is Dialect::chaveTexto (null as empty, by code point), a number key Dialect::chaveNumero and a
// date key Dialect::chaveData (null below every value); each sortable column has an index on
// (key, id) (schema/0009, 0011), which every statement here is a range of.
class ModeloNavegacao : public QAbstractTableModel {
    Q_OBJECT
public:
    // `filtro` is program text ("TERM_COMPLETED is null"), empty for every row; `colunaOrdem` the
    // column the list starts ordered by, -1 for the id (the order rows were added in). Nothing is read
    // until recarrega().
    ModeloNavegacao(db::Connection* conexao, QString tabela, QString campoId, QString filtro, QList<ColunaGrade> colunas,
                    int colunaOrdem = -1, QObject* pai = nullptr);

    // A list read whole by recarrega() and kept as read: ordering, searching and going to a row work on
    // those rows and read nothing, so rows another workstation added, changed or removed show only at
    // the next recarrega() (a small register's list, whose user expects what the form loaded).
    void defineRetrato(bool retrato) { retrato_ = retrato; }
    bool retrato() const { return retrato_; }

    // Changes the list's condition: program text whose values come as "?" in `parametros` (a query
    // screen's filter fields), never as text. The list is read again at the next recarrega().
    void defineFiltro(const QString& filtro, const QVariantList& parametros = {});

    // Reads the list's first block. Throws DbError; after a failure the list is empty and not open.
    void recarrega();
    // The last read of the whole list (recarrega, or a snapshot's first read) succeeded.
    bool aberta() const { return aberta_; }
    // Orders the list by a column, ascending, and reads its first block. Throws DbError; after a
    // failure the list is empty.
    void ordenaPor(int coluna);
    int colunaOrdem() const { return colunaOrdem_; }
    // The list's start: row 0 is then the list's first row (read again only when the segment does not
    // begin there). Throws DbError.
    void vaiAoInicio();
    // Reads the list's last block (unless the segment already ends there); returns the row of the
    // list's last row, -1 for an empty list. Throws DbError.
    int vaiAoFim();

    // The first row, in the current order, whose column matches what the user typed: for a text
    // column, begins with it (compared as stored); for a number column, equals the number; for a date
    // column, falls on the day typed as dd/mm/aaaa. The segment becomes the rows around that row and
    // its row is returned; -1 (the segment unchanged) when nothing matches or the text is not a number
    // or a date the column can hold. Throws DbError.
    int procura(int coluna, const QString& texto);
    // The row with that id, loading the rows around it; -1 (the segment unchanged) when the id is not
    // in the list. Throws DbError.
    int posicaoDoId(qint64 id);

    // Puts a saved row's values (keyed by the columns' `campo`) into the list without reading it: the
    // row with that id takes them where it stands; a row not in the list is added at its end when the
    // segment reaches the list's end (otherwise it shows when the list is read again). Returns the
    // row, -1 when it was not shown.
    int poeLinha(qint64 id, const QVariantMap& valores);
    // A grid detached from its list shows no row (a new row is being entered); religa() shows the
    // rows again as they were.
    void desliga();
    void religa();
    bool desligado() const { return desligado_; }

    // The list has no row at all (the segment is never empty while the list has rows).
    bool vazio() const { return linhas_.isEmpty(); }
    bool noInicio() const { return noInicio_; }
    bool noFim() const { return noFim_; }
    // The list has rows before the segment's first row that carregaAntes() can read.
    bool temAntes() const;
    // Reads the block before the segment and puts it at the top (rows inserted at 0); returns the
    // number of rows added. A failure is reported through falhaLeitura, as fetchMore's is.
    int carregaAntes();

    // A cell's value (null for a null column; QDate / QDateTime for the date kinds on every engine).
    QVariant valor(int linha, int coluna) const;
    qint64 id(int linha) const;
    int coluna(const QString& campo) const;
    const QList<ColunaGrade>& colunas() const { return colunas_; }

    // Where a block is read from: the list's start or end, or after / from / before a row.
    enum class Leitura { inicio, fim, depois, aPartir, antes };
    // The statement that reads a block (its "?" are the key, the id and the number of rows, as the
    // statement names them). Reading after, from or before a row of a list ordered by a column takes
    // two statements: the rows with the same key (`mesmaChave`), and those with a greater (smaller)
    // key; each one seeks into the (key, id) index, however many rows share a key.
    QString sqlBloco(Leitura leitura, bool mesmaChave = false) const;
    // The statement that finds a search's row (its "?" as procura binds them for the column's kind).
    QString sqlProcura(int coluna) const;
    // The statement that reads a row's key by its id.
    QString sqlChaveDoId() const;

    // QAbstractTableModel
    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& pai) const override;
    void fetchMore(const QModelIndex& pai) override;

    static constexpr int kLinhasPorBloco = 128;

signals:
    // Reading a block failed while the grid was scrolling; the form reports it (once until the list
    // is read again).
    void falhaLeitura(const QString& texto);

private:
    struct Linha {
        qint64 id = 0;
        QVariant chave;              // the order key as read, bound again to read on from this row
        QVector<QVariant> valores;   // one per column
    };

    QString chave(int coluna) const;   // the sort/search key of a column
    QString chaveOrdem() const;        // key of the current order ("" when by id)
    QString onde(const QString& condicao) const;
    QString selecao() const;           // the SELECT list of a block
    QList<Linha> le(const QString& sql, const QVariantList& valores) const;
    QList<Linha> le(Leitura leitura, const QVariant& chave = {}, qint64 id = 0) const;
    int carregaEm(const QVariant& chave, qint64 id);
    void troca(QList<Linha> linhas, bool noInicio, bool noFim);
    void falhouLendo(const std::exception& e);
    // The snapshot's own order, search and row of an id.
    void ordenaRetrato();
    int procuraNoRetrato(int coluna, const QString& texto) const;

    db::Connection* c_;
    QString tabela_, campoId_, filtro_;
    QVariantList parametrosFiltro_;
    QList<ColunaGrade> colunas_;
    int colunaOrdem_ = -1;
    QList<Linha> linhas_;
    // Whether the segment is known to begin / end where the list does (not before the first read).
    bool noInicio_ = false, noFim_ = false;
    bool falhou_ = false;
    bool retrato_ = false;
    bool desligado_ = false;
    bool aberta_ = false;
};

// Wires a grid to a ModeloNavegacao (any browse grid over a large table): reaching the top of the
// segment, by the scroll bar or by Up / PageUp, reads the rows before it and keeps the rows in view
// where they were; Ctrl+End goes to the list's last row and Ctrl+Home to its first. Scrolling down is
// the view's own fetchMore. Failures reach the model's falhaLeitura.
void ligaRolagem(QTableView* grade, ModeloNavegacao* modelo);

// Reads the list again under the wait pointer; a failure is shown (the pointer restored first) and
// answers false, the list left as the model keeps it.
bool recarregaOuMostraFalha(ModeloNavegacao& modelo, bool ampulheta = true);

// The least text above every text that begins with `prefixo`, comparing by code point: the prefix
// with its last character moved on by one. Empty for an empty prefix.
QString limiteDoPrefixo(const QString& prefixo);
// A number typed in a search box: digits with an optional sign and one decimal comma or point
// ("12", "-3", "12,5", "12.5"); an integer when it has no fraction. Invalid for anything else.
QVariant numeroDigitado(const QString& texto);
// A day typed in a search box as dd/mm/aaaa (d/m/aaaa too); invalid for anything else.
QDate dataDigitada(const QString& texto);

}  // namespace qv::reg
