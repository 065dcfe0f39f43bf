#include "common/ProcuraGrade.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QLineEdit>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

namespace qv {

namespace {

// Column of `campo` in the model the grid shows.
int colunaDoCampo(QAbstractItemModel* modelo, const QString& campo)
{
    for (int c = 0; c < modelo->columnCount(); ++c) {
        if (modelo->headerData(c, Qt::Horizontal, Qt::UserRole).toString().compare(campo, Qt::CaseInsensitive) == 0)
            return c;
    }
    // Down the proxies to the query model, then the column back up to the grid's model.
    QList<QAbstractProxyModel*> proxies;
    QAbstractItemModel* m = modelo;
    while (auto* p = qobject_cast<QAbstractProxyModel*>(m)) {
        proxies.prepend(p);
        m = p->sourceModel();
    }
    auto* sql = qobject_cast<QSqlQueryModel*>(m);
    if (!sql)
        return -1;
    int coluna = sql->record().indexOf(campo);
    if (coluna < 0 || proxies.isEmpty())
        return coluna;
    if (sql->rowCount() == 0)
        return -1;
    QModelIndex i = sql->index(0, coluna);
    for (QAbstractProxyModel* p : std::as_const(proxies))
        i = p->mapFromSource(i);
    return i.isValid() ? i.column() : -1;
}

}  // namespace

Procura localizaNaGrade(QAbstractItemView* grade, const QString& campo, const QString& texto)
{
    if (texto.isEmpty())
        return Procura::Vazia;
    QAbstractItemModel* modelo = grade->model();
    const int coluna = modelo ? colunaDoCampo(modelo, campo) : -1;
    if (coluna >= 0) {
        // Rows fetched later may sort in front of those already shown: a sorted grid is fetched whole
        // first. A plain query model only appends, so it is fetched on as the search goes.
        if (qobject_cast<QAbstractProxyModel*>(modelo))
            while (modelo->canFetchMore(QModelIndex()))
                modelo->fetchMore(QModelIndex());
        for (int linha = 0;; ++linha) {
            if (linha >= modelo->rowCount()) {
                if (!modelo->canFetchMore(QModelIndex()))
                    break;
                modelo->fetchMore(QModelIndex());
                if (linha >= modelo->rowCount())
                    break;
            }
            const QModelIndex i = modelo->index(linha, coluna);
            if (modelo->data(i, Qt::DisplayRole).toString().startsWith(texto, Qt::CaseInsensitive)) {
                grade->setCurrentIndex(i);
                if (auto* tabela = qobject_cast<QTableView*>(grade))
                    tabela->selectRow(linha);
                grade->scrollTo(i);
                return Procura::Achou;
            }
        }
    }
    grade->setCurrentIndex(QModelIndex());
    if (grade->selectionModel())
        grade->selectionModel()->clearSelection();
    return Procura::NaoAchou;
}

Procura LocalizaRegistro(QLineEdit* caixa, const QString& campo, QAbstractItemView* grade)
{
    QString t = caixa->text();
    t.remove(QLatin1Char('\''));
    if (t != caixa->text())
        caixa->setText(t);
    return localizaNaGrade(grade, campo, t);
}

}  // namespace qv
