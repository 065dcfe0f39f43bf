#pragma once

#include <QList>
#include <QString>
#include <QTableView>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class QStandardItemModel;

namespace qv::reg {

// One column of a small list: what it shows of each row and how.
struct ColunaLista {
    QString titulo;
    QString campo;                 // the row's field (upper-case column name)
    bool oculta = false;
    int larguraTwips = 0;
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    // The cell's text; by default the value as text, trimmed on the right.
    std::function<QString(const QVariant&)> formato;
};

// Formats the lists share.
QString formatoValor(const QVariant& v);     // "##,###,##0.00" in the workstation's number format
QString formatoDecimal(const QVariant& v);   // "#,##0.00"
QString formatoOrdem(const QVariant& v);     // "00000"
QString formatoNumero(const QVariant& v);    // a number in the workstation's format, its decimals as stored

// A short list of rows read whole (a shipping line's bands, values, links): the lists of the line's
// edit form and of its editors. The rows keep every field read, so a cell is read by its column's
// position as the editors do, and the whole row by field name.
class GradeLista : public QTableView {
    Q_OBJECT
public:
    GradeLista(QWidget* pai, const QString& nome, QList<ColunaLista> colunas);

    // Shows the rows (in the order given); the first becomes current. Marks the list loaded.
    void preenche(const QList<QVariantMap>& linhas);
    // Empties the list; it counts as not loaded.
    void limpa();
    bool carregada() const { return carregada_; }
    bool vazia() const { return linhas_.isEmpty(); }
    int quantidade() const { return linhas_.size(); }

    // The current row: -1 when none.
    int linhaAtual() const;
    // A cell of the current row by column position: the row's value, and the text as shown.
    QVariant valor(int coluna) const;
    QString texto(int coluna) const;
    // A field of the current row; invalid when there is no current row.
    QVariant campo(const QString& nome) const;
    const QList<QVariantMap>& linhas() const { return linhas_; }

    // Makes a row current (-1: none).
    void vaiPara(int linha);
    // Makes current the first row whose field equals the value; false (and no row current) when none.
    bool vaiParaValor(const QString& campo, const QVariant& valor);
    // Orders the rows by a column, ascending (as shown: numbers as numbers, texts by their text).
    void ordenaPor(int coluna);
    // The first row, from the top in the list's order, whose field begins with the prefix (compared in
    // capitals); -1 when none.
    int procura(const QString& campo, const QString& prefixo) const;

signals:
    // The current cell moved to another row or another column (a click, the keys, vaiPara).
    void linhaMudou();

private:
    void mostraLinhas();
    QString textoCelula(int linha, int coluna) const;

    QList<ColunaLista> colunas_;
    QList<QVariantMap> linhas_;
    QStandardItemModel* modelo_;
    bool carregada_ = false;
    bool mudando_ = false;
};

}  // namespace qv::reg
