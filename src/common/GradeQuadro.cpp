/*
 * Feeds a read-only grid from rows of plain values, with columns described by a list given at
 * construction. A row holds one value per column and, right after the last one, an optional tip
 * shown over all its cells. Loading replaces everything through a model reset, while a refresh
 * with rows of the same shape announces only the cells that changed. Sorting reorders the stored
 * rows themselves, so row numbers taken before a sort may name other rows after it.
 */
#include "common/GradeQuadro.h"

#include <QHeaderView>

#include <algorithm>

namespace qv {

namespace {

// Zero and false are not empty: only an invalid or null value or a text of no characters is.
bool vazio(const QVariant& v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

bool numerico(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// Ascending order of two cell values: empty first, numbers by value, the rest as text without regard
// to letter case.
bool antes(const QVariant& a, const QVariant& b)
{
    // Two empty values are equal here, neither coming before the other, as the sort requires of
    // its comparison.
    if (vazio(a) || vazio(b))
        return vazio(a) && !vazio(b);
    // By value 9 comes before 10; as text "10" would come before "9". A number against a text is
    // compared as text.
    if (numerico(a) && numerico(b))
        return a.toDouble() < b.toDouble();
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive) < 0;
}

// The same value shown the same way: of one type and equal.
bool mesmoValorQuadro(const QVariant& a, const QVariant& b)
{
    // QVariant's own equality converts between number types, so an int 1 equals a double 1.0; the
    // type test makes such a pair count as a change.
    return a.typeId() == b.typeId() && a == b;
}

}  // namespace

ModeloQuadro::ModeloQuadro(QList<ColunaQuadro> colunas, QObject* pai) : QAbstractTableModel(pai), colunas_(std::move(colunas)) {}

void ModeloQuadro::defineLinhas(QList<QVariantList> linhas)
{
    beginResetModel();
    linhas_ = std::move(linhas);
    endResetModel();
}

void ModeloQuadro::renovaLinhas(QList<QVariantList> linhas, const QItemSelectionModel* selecao)
{
    // The quiet path needs the same number of rows, each of the same length, and, when a selection
    // model is given, no current cell and no selection in it. Otherwise the rows go through a full
    // reset, on which a view's selection model clears itself, so a selection never stays on a row
    // number whose content has changed.
    bool mesmaForma = linhas.size() == linhas_.size() && (!selecao || (!selecao->currentIndex().isValid() && !selecao->hasSelection()));
    for (qsizetype i = 0; mesmaForma && i < linhas.size(); ++i)
        mesmaForma = linhas[i].size() == linhas_[i].size();
    if (!mesmaForma) {
        defineLinhas(std::move(linhas));
        return;
    }
    linhas_.swap(linhas);   // `linhas` holds the rows shown until now
    const int n = int(colunas_.size());
    for (int i = 0; i < int(linhas_.size()); ++i) {
        const QVariantList& nova = linhas_[i];
        const QVariantList& antiga = linhas[i];
        // A changed tip is every cell's.
        const bool dica = !mesmoValorQuadro(nova.value(n), antiga.value(n));
        for (int c = 0; c < n; ++c)
            if (dica || !mesmoValorQuadro(nova.value(c), antiga.value(c))) {
                const QModelIndex celula = index(i, c);
                emit dataChanged(celula, celula);
            }
    }
}

void ModeloQuadro::limpa()
{
    defineLinhas({});
}

void ModeloQuadro::ordenaPor(int coluna)
{
    if (coluna < 0 || coluna >= colunas_.size())
        return;
    emit layoutAboutToBeChanged();
    // The order is always ascending, and a second click on the same column does not reverse it.
    // Being stable, the sort keeps the previous order among equal values: sorting by column 2 and
    // then by column 0 leaves rows with the same column 0 ordered by column 2.
    std::stable_sort(linhas_.begin(), linhas_.end(),
                     [coluna](const QVariantList& a, const QVariantList& b) { return antes(a.value(coluna), b.value(coluna)); });
    emit layoutChanged();
}

int ModeloQuadro::procuraInicio(int coluna, const QString& texto) const
{
    // Rows are searched in their present order, so after a sort the first match may be another
    // row.
    for (int i = 0; i < linhas_.size(); ++i)
        if (linhas_[i].value(coluna).toString().startsWith(texto, Qt::CaseInsensitive))
            return i;
    return -1;
}

int ModeloQuadro::coluna(const QString& campo) const
{
    for (int i = 0; i < colunas_.size(); ++i)
        if (colunas_[i].campo.compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ModeloQuadro::rowCount(const QModelIndex& pai) const
{
    // A table's cells have no children, so any valid parent gets zero.
    return pai.isValid() ? 0 : int(linhas_.size());
}

int ModeloQuadro::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(colunas_.size());
}

QVariant ModeloQuadro::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= linhas_.size() || indice.column() >= colunas_.size())
        return {};
    if (papel == Qt::DisplayRole) {
        // value() returns an invalid variant for a row shorter than the column list, so missing
        // cells show blank instead of reading past the end.
        const QVariant v = linhas_[indice.row()].value(indice.column());
        return vazio(v) ? QVariant() : v;
    }
    if (papel == Qt::TextAlignmentRole)
        return QVariant::fromValue(colunas_[indice.column()].alinhamento | Qt::AlignVCenter);
    if (papel == Qt::ToolTipRole) {
        const QVariant dica = linhas_[indice.row()].value(colunas_.size());
        return vazio(dica) ? QVariant() : dica;
    }
    return {};
}

QVariant ModeloQuadro::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    // Vertical headers fall to the base class, which numbers the rows from 1.
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= colunas_.size())
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    if (papel == Qt::DisplayRole)
        return colunas_[secao].titulo;
    // The column's field name, the one coluna() searches for, is also readable from the header
    // under this role.
    if (papel == Qt::UserRole)
        return colunas_[secao].campo;
    return {};
}

QTableView* criaGradeQuadro(QWidget* pai, const QString& nome, ModeloQuadro* modelo, bool ordena)
{
    auto* grade = new QTableView(pai);
    grade->setObjectName(nome);
    // The model must be set before the widths below: until then the header has no sections, and
    // setting a column's width would have no effect.
    grade->setModel(modelo);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->verticalHeader()->setDefaultSectionSize(grade->fontMetrics().height() + 6);
    grade->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int i = 0; i < modelo->colunas().size(); ++i)
        grade->setColumnWidth(i, modelo->colunas()[i].largura);
    grade->horizontalHeader()->setSectionsClickable(ordena);
    // The model is the connection's context object, so the connection ends when the model is
    // destroyed and the lambda never runs on a deleted one.
    if (ordena)
        QObject::connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, modelo, [modelo](int c) { modelo->ordenaPor(c); });
    return grade;
}

}  // namespace qv
