#include "registers/ModeloNavegacao.h"

#include "common/Prompt.h"

namespace qv::reg {

namespace {

// Blocks kept in memory: enough for a few screens of scrolling back and forth.
constexpr int kBlocosGuardados = 64;

}  // namespace

QString limiteDoPrefixo(const QString& prefixo)
{
    QList<uint> cp = prefixo.toUcs4();
    while (!cp.isEmpty()) {
        uint ultimo = cp.takeLast() + 1;
        if (ultimo >= 0xD800 && ultimo <= 0xDFFF)
            ultimo = 0xE000;
        if (ultimo <= 0x10FFFF) {
            cp.append(ultimo);
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(cp.constData()), cp.size());
        }
        // The highest code point cannot move on: the bound is the shorter prefix moved on.
    }
    return {};
}

ModeloNavegacao::ModeloNavegacao(db::Connection* conexao, QString tabela, QString campoId, QString filtro,
                                 QList<ColunaGrade> colunas, int colunaOrdem, QObject* pai)
    : QAbstractTableModel(pai),
      c_(conexao),
      tabela_(std::move(tabela)),
      campoId_(std::move(campoId)),
      filtro_(std::move(filtro)),
      colunas_(std::move(colunas)),
      colunaOrdem_(colunaOrdem)
{
}

QString ModeloNavegacao::chave(int coluna) const
{
    const ColunaGrade& col = colunas_.at(coluna);
    if (!col.texto)
        return col.expressao;
    return c_->dialect().chaveTexto(col.expressao);
}

QString ModeloNavegacao::chaveOrdem() const
{
    if (colunaOrdem_ < 0)
        return {};
    // The id column orders as the id itself.
    if (colunas_.at(colunaOrdem_).expressao.compare(campoId_, Qt::CaseInsensitive) == 0)
        return {};
    return chave(colunaOrdem_);
}

QString ModeloNavegacao::ordem() const
{
    const QString k = chaveOrdem();
    return k.isEmpty() ? campoId_ : k + QStringLiteral(", ") + campoId_;
}

QString ModeloNavegacao::onde(const QString& condicao) const
{
    QStringList partes;
    if (!filtro_.isEmpty())
        partes << filtro_;
    if (!condicao.isEmpty())
        partes << QStringLiteral("(%1)").arg(condicao);
    return partes.isEmpty() ? QString() : QStringLiteral(" WHERE ") + partes.join(QStringLiteral(" AND "));
}

QString ModeloNavegacao::sqlPagina() const
{
    QStringList campos{campoId_};
    for (const ColunaGrade& col : colunas_)
        campos << col.expressao;
    return QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4 LIMIT ? OFFSET ?")
        .arg(campos.join(QStringLiteral(", ")), tabela_, onde({}), ordem());
}

QString ModeloNavegacao::sqlProcura(int coluna) const
{
    const QString k = chave(coluna);
    const QString ko = chaveOrdem();
    const QString faixa = onde(QStringLiteral("%1 >= ? AND %1 < ?").arg(k));
    // Searching the column the list is ordered by: the index gives the matches in order, the first
    // is the answer.
    if (ko == k)
        return QStringLiteral("SELECT %1, %2 FROM %3%4 ORDER BY %1, %2 LIMIT 1").arg(ko, campoId_, tabela_, faixa);
    // Another column: the matches come from that column's index and the first of them in the list's
    // order is picked among them (never a pass over the list hoping to meet a match).
    if (ko.isEmpty())
        return QStringLiteral("WITH ACHADOS AS MATERIALIZED (SELECT %1 AS I FROM %2%3) SELECT MIN(I) FROM ACHADOS")
            .arg(campoId_, tabela_, faixa);
    return QStringLiteral("WITH ACHADOS AS MATERIALIZED (SELECT %1 AS K, %2 AS I FROM %3%4) "
                          "SELECT K, I FROM ACHADOS ORDER BY K, I LIMIT 1")
        .arg(ko, campoId_, tabela_, faixa);
}

QString ModeloNavegacao::sqlPosicao() const
{
    const QString ko = chaveOrdem();
    if (ko.isEmpty())
        return QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(tabela_, onde(campoId_ + QStringLiteral(" < ?")));
    // Rows before (k, id): those with a smaller key, and those with the same key and a smaller id;
    // two ranges of the (key, id) index.
    return QStringLiteral("SELECT (SELECT COUNT(*) FROM %1%2) + (SELECT COUNT(*) FROM %1%3)")
        .arg(tabela_, onde(ko + QStringLiteral(" < ?")), onde(QStringLiteral("%1 = ? AND %2 < ?").arg(ko, campoId_)));
}

void ModeloNavegacao::esqueceBlocos()
{
    blocos_.clear();
    usoBlocos_.clear();
    falhou_ = false;
}

void ModeloNavegacao::recarrega()
{
    beginResetModel();
    esqueceBlocos();
    total_ = 0;
    try {
        total_ = c_->scalar(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(tabela_, onde({}))).toInt();
    } catch (...) {
        endResetModel();
        throw;
    }
    endResetModel();
}

void ModeloNavegacao::ordenaPor(int coluna)
{
    if (coluna < 0 || coluna >= colunas_.size())
        return;
    colunaOrdem_ = coluna;
    beginResetModel();
    esqueceBlocos();
    endResetModel();
}

int ModeloNavegacao::procura(int coluna, const QString& prefixo)
{
    if (prefixo.isEmpty() || coluna < 0 || coluna >= colunas_.size())
        return -1;
    QSqlQuery q = c_->exec(sqlProcura(coluna), {prefixo, limiteDoPrefixo(prefixo)});
    if (!q.next())
        return -1;
    const bool porId = chaveOrdem().isEmpty();
    const QVariant idAchado = q.value(porId ? 0 : 1);
    if (idAchado.isNull())
        return -1;  // MIN over no match
    if (porId)
        return c_->scalar(sqlPosicao(), {idAchado}).toInt();
    const QVariant chaveAchada = q.value(0);
    return c_->scalar(sqlPosicao(), {chaveAchada, chaveAchada, idAchado}).toInt();
}

int ModeloNavegacao::posicaoDoId(qint64 id)
{
    const QString ko = chaveOrdem();
    if (ko.isEmpty()) {
        if (!c_->scalar(QStringLiteral("SELECT 1 FROM %1%2").arg(tabela_, onde(campoId_ + QStringLiteral(" = ?"))), {id}).isValid())
            return -1;
        return c_->scalar(sqlPosicao(), {id}).toInt();
    }
    QSqlQuery q = c_->exec(QStringLiteral("SELECT %1 FROM %2%3").arg(ko, tabela_, onde(campoId_ + QStringLiteral(" = ?"))), {id});
    if (!q.next())
        return -1;
    const QVariant k = q.value(0);
    return c_->scalar(sqlPosicao(), {k, k, id}).toInt();
}

void ModeloNavegacao::leBloco(int bloco) const
{
    QSqlQuery q = c_->exec(sqlPagina(), {kLinhasPorBloco, bloco * kLinhasPorBloco});
    QVector<QVector<QVariant>> linhas;
    linhas.reserve(kLinhasPorBloco);
    const int n = colunas_.size() + 1;
    while (q.next()) {
        QVector<QVariant> l(n);
        for (int i = 0; i < n; ++i)
            l[i] = q.value(i);
        linhas.append(std::move(l));
    }
    blocos_.insert(bloco, std::move(linhas));
    usoBlocos_.append(bloco);
    while (usoBlocos_.size() > kBlocosGuardados)
        blocos_.remove(usoBlocos_.takeFirst());
}

const QVector<QVariant>* ModeloNavegacao::linha(int linha) const
{
    if (linha < 0 || linha >= total_)
        return nullptr;
    const int bloco = linha / kLinhasPorBloco;
    auto it = blocos_.constFind(bloco);
    if (it == blocos_.constEnd()) {
        if (falhou_)
            return nullptr;
        try {
            leBloco(bloco);
        } catch (const std::exception& e) {
            // Drawing cannot show a message: the form does, once.
            falhou_ = true;
            emit const_cast<ModeloNavegacao*>(this)->falhaLeitura(textoDaFalha(e));
            return nullptr;
        }
        it = blocos_.constFind(bloco);
    } else if (usoBlocos_.last() != bloco) {
        usoBlocos_.removeOne(bloco);
        usoBlocos_.append(bloco);
    }
    const int i = linha % kLinhasPorBloco;
    return i < it->size() ? &it->at(i) : nullptr;
}

QVariant ModeloNavegacao::valor(int l, int coluna) const
{
    const auto* v = linha(l);
    if (!v || coluna < 0 || coluna + 1 >= v->size())
        return {};
    return v->at(coluna + 1);
}

qint64 ModeloNavegacao::id(int l) const
{
    const auto* v = linha(l);
    return v ? v->at(0).toLongLong() : 0;
}

int ModeloNavegacao::coluna(const QString& campo) const
{
    for (int i = 0; i < colunas_.size(); ++i)
        if (colunas_.at(i).campo.compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ModeloNavegacao::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : total_;
}

int ModeloNavegacao::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(colunas_.size());
}

QVariant ModeloNavegacao::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid())
        return {};
    if (papel == Qt::TextAlignmentRole)
        return QVariant::fromValue(colunas_.at(indice.column()).alinhamento);
    if (papel != Qt::DisplayRole && papel != Qt::EditRole && papel != Qt::AccessibleTextRole)
        return {};
    const QVariant v = valor(indice.row(), indice.column());
    if (v.isNull())
        return papel == Qt::EditRole ? QVariant() : QVariant(QString());
    return papel == Qt::EditRole ? v : QVariant(v.toString());
}

QVariant ModeloNavegacao::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= colunas_.size())
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    if (papel == Qt::DisplayRole)
        return colunas_.at(secao).titulo;
    if (papel == Qt::UserRole)
        return colunas_.at(secao).campo;
    return {};
}

}  // namespace qv::reg
