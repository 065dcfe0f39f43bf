/*
 * Shows a short list of rows held whole in memory: linhas_ keeps the rows with all the fields they
 * came with, while the item model holds just the text built from them. Filling, clearing and
 * sorting change linhas_ first, then rebuild the model through mostraLinhas() and choose the
 * current row with vaiPara(). Both sides must stay in the same order, because a row number of the
 * view is used directly as an index into linhas_.
 */
#include "registers/GradeLista.h"

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

#include <QHeaderView>
#include <QLocale>
#include <QStandardItemModel>

#include <algorithm>

namespace qv::reg {

namespace {

QString aparaDireita(QString t)
{
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

// Goes by the stored type, not by the content: digits held as text are not numeric here, so
// ordenaPor() puts "10" before "9" in such a column.
bool numerico(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

}  // namespace

QString formatoValor(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    return QLocale().toString(v.toDouble(), 'f', 2);
}

QString formatoDecimal(const QVariant& v)
{
    return formatoValor(v);
}

QString formatoOrdem(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    // Five is a minimum width: 42 gives "00042", while 123456 keeps its six digits.
    return QStringLiteral("%1").arg(v.toLongLong(), 5, 10, QLatin1Char('0'));
}

QString formatoNumero(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Fifteen significant digits hide the noise of binary fractions, so 0.1 + 0.2 shows as 0.3; a
    // text that is no number is shown as it is.
    return ok ? QLocale().toString(d, 'g', 15) : aparaDireita(v.toString());
}

GradeLista::GradeLista(QWidget* pai, const QString& nome, QList<ColunaLista> colunas)
    : QTableView(pai), colunas_(std::move(colunas))
{
    setObjectName(nome);
    modelo_ = new QStandardItemModel(0, int(colunas_.size()), this);
    QStringList titulos;
    for (const ColunaLista& c : colunas_)
        titulos << c.titulo;
    modelo_->setHorizontalHeaderLabels(titulos);
    setModel(modelo_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    for (int i = 0; i < colunas_.size(); ++i) {
        if (colunas_.at(i).larguraTwips > 0)
            setColumnWidth(i, pixels(colunas_.at(i).larguraTwips));
        setColumnHidden(i, colunas_.at(i).oculta);
    }
    setMinimumHeight(140);
    // setModel() has to come first, since it creates the selection model that is connected here.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!mudando_)
            emit linhaMudou();
    });
}

QString GradeLista::textoCelula(int linha, int coluna) const
{
    const ColunaLista& c = colunas_.at(coluna);
    // The rows' keys must be in upper case; a field that is missing gives an invalid value, which
    // a formatter has to accept too.
    const QVariant v = linhas_.at(linha).value(c.campo.toUpper());
    if (c.formato)
        return c.formato(v);
    return v.isNull() ? QString() : aparaDireita(v.toString());
}

void GradeLista::mostraLinhas()
{
    // Removing rows can move the current cell, and listeners would then read a list that is half
    // rebuilt.
    mudando_ = true;
    modelo_->removeRows(0, modelo_->rowCount());
    for (int l = 0; l < linhas_.size(); ++l) {
        QList<QStandardItem*> itens;
        for (int c = 0; c < colunas_.size(); ++c) {
            auto* item = new QStandardItem(textoCelula(l, c));
            item->setTextAlignment(colunas_.at(c).alinhamento);
            itens << item;
        }
        modelo_->appendRow(itens);
    }
    mudando_ = false;
}

void GradeLista::preenche(const QList<QVariantMap>& linhas)
{
    linhas_ = linhas;
    carregada_ = true;
    mostraLinhas();
    vaiPara(linhas_.isEmpty() ? -1 : 0);
}

void GradeLista::limpa()
{
    linhas_.clear();
    carregada_ = false;
    mostraLinhas();
    vaiPara(-1);
}

int GradeLista::linhaAtual() const
{
    const QModelIndex i = currentIndex();
    // The bound matters while linhas_ has already been replaced by a shorter list and the view
    // still holds the old rows.
    return i.isValid() && i.row() < linhas_.size() ? i.row() : -1;
}

QVariant GradeLista::valor(int coluna) const
{
    const int l = linhaAtual();
    if (l < 0 || coluna < 0 || coluna >= colunas_.size())
        return {};
    return linhas_.at(l).value(colunas_.at(coluna).campo.toUpper());
}

QString GradeLista::texto(int coluna) const
{
    const int l = linhaAtual();
    if (l < 0 || coluna < 0 || coluna >= colunas_.size())
        return {};
    return textoCelula(l, coluna);
}

QVariant GradeLista::campo(const QString& nome) const
{
    const int l = linhaAtual();
    return l < 0 ? QVariant() : linhas_.at(l).value(nome.toUpper());
}

void GradeLista::vaiPara(int linha)
{
    if (linha < 0 || linha >= linhas_.size()) {
        setCurrentIndex({});
        clearSelection();
        // The selection model reports nothing when no row was current before, so the signal is
        // sent here as well.
        emit linhaMudou();
        return;
    }
    // Takes the first visible column; when all are hidden, the last one serves.
    int coluna = 0;
    while (coluna < colunas_.size() - 1 && isColumnHidden(coluna))
        ++coluna;
    const QModelIndex i = modelo_->index(linha, coluna);
    setCurrentIndex(i);
    scrollTo(i);
}

bool GradeLista::vaiParaValor(const QString& campo, const QVariant& valor)
{
    for (int l = 0; l < linhas_.size(); ++l) {
        if (linhas_.at(l).value(campo.toUpper()) == valor) {
            vaiPara(l);
            return true;
        }
    }
    vaiPara(-1);
    return false;
}

void GradeLista::ordenaPor(int coluna)
{
    if (coluna < 0 || coluna >= colunas_.size())
        return;
    const QString campo = colunas_.at(coluna).campo.toUpper();
    // Nulls come first, two numbers compare by value and other pairs by text. Equal rows keep
    // their present order, so ordering by name and then by city leaves the names in order within a
    // city.
    std::stable_sort(linhas_.begin(), linhas_.end(), [&campo](const QVariantMap& a, const QVariantMap& b) {
        const QVariant va = a.value(campo), vb = b.value(campo);
        if (va.isNull() != vb.isNull())
            return va.isNull();
        if (numerico(va) && numerico(vb))
            return va.toDouble() < vb.toDouble();
        return va.toString() < vb.toString();
    });
    mostraLinhas();
    vaiPara(linhas_.isEmpty() ? -1 : 0);
}

int GradeLista::procura(const QString& campo, const QString& prefixo) const
{
    const QString p = prefixo.trimmed().toUpper();
    // An empty prefix matches the first row, if there is one.
    for (int l = 0; l < linhas_.size(); ++l)
        if (linhas_.at(l).value(campo.toUpper()).toString().trimmed().toUpper().startsWith(p))
            return l;
    return -1;
}

}  // namespace qv::reg
