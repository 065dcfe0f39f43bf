/*
 * Serves the pre-registration totals to a table view from a list held in memory. Rows are replaced
 * or sorted as a whole, each time inside a model reset, and each cell is looked up by the field
 * name of its column. A sort is not remembered: after new rows arrive, ordenaPor has to be called
 * again.
 */
#include "pregate/ModeloTotaisPreCadastro.h"

#include <algorithm>

namespace qv {

ModeloTotaisPreCadastro::ModeloTotaisPreCadastro(QList<Coluna> colunas, bool cargaNaDica, QObject* pai)
    : QAbstractTableModel(pai), colunas_(std::move(colunas)), cargaNaDica_(cargaNaDica)
{
}

void ModeloTotaisPreCadastro::defineLinhas(QList<dados::TotalPreCadastros> linhas)
{
    beginResetModel();
    linhas_ = std::move(linhas);
    endResetModel();
}

void ModeloTotaisPreCadastro::ordenaPor(int coluna)
{
    // An index outside the columns, such as -1, leaves the order as it is.
    if (coluna < 0 || coluna >= colunas_.size())
        return;
    const QString campo = colunas_.at(coluna).campo;
    beginResetModel();
    std::stable_sort(linhas_.begin(), linhas_.end(), [&campo](const dados::TotalPreCadastros& a, const dados::TotalPreCadastros& b) {
        const QVariant va = a.campo(campo), vb = b.campo(campo);
        // Counts are compared as numbers, so 9 comes before 10; as text, "10" would come first.
        if (va.typeId() == QMetaType::LongLong)
            return va.toLongLong() < vb.toLongLong();
        return va.toString() < vb.toString();
    });
    endResetModel();
}

int ModeloTotaisPreCadastro::rowCount(const QModelIndex& pai) const
{
    // The model is a flat table: a valid parent is a cell, and cells have no children.
    return pai.isValid() ? 0 : int(linhas_.size());
}

int ModeloTotaisPreCadastro::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(colunas_.size());
}

QVariant ModeloTotaisPreCadastro::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= linhas_.size() || indice.column() >= colunas_.size())
        return {};
    const dados::TotalPreCadastros& l = linhas_.at(indice.row());
    switch (papel) {
    case Qt::DisplayRole:
        return l.campo(colunas_.at(indice.column()).campo).toString();
    case Qt::TextAlignmentRole:
        // Views expect the alignment as an integer, so the combined flags are converted.
        return QVariant((colunas_.at(indice.column()).alinhamento | Qt::AlignVCenter).toInt());
    case Qt::ToolTipRole:
        if (cargaNaDica_ && !l.cargNome.isEmpty())
            return l.cargNome;
        return {};
    default:
        return {};
    }
}

QVariant ModeloTotaisPreCadastro::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= colunas_.size())
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    if (papel == Qt::DisplayRole)
        return colunas_.at(secao).titulo;
    // UserRole gives the field name behind a heading, for code that has to identify a column
    // without its title.
    if (papel == Qt::UserRole)
        return colunas_.at(secao).campo;
    return {};
}

}  // namespace qv
