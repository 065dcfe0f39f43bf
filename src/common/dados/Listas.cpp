#include "common/dados/Listas.h"

#include <QSqlField>
#include <QSqlRecord>

namespace qv::dados {

namespace {

bool tipoNumerico(int id)
{
    switch (id) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Double: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

}  // namespace

std::optional<LinhaDoCodigo> linhaDoCodigo(db::Connection& c, const QString& tabela, const QString& primeiroCampo,
                                           const QString& campoNome, const QString& terceiro, const QString& campoCodigo,
                                           const QString& campoBusca, const QString& valor, bool semCaixa,
                                           const QString& condicao, const QVariantList& parametros)
{
    const QString comparacao = semCaixa ? QStringLiteral("UPPER(%1) = UPPER(?)").arg(c.dialect().comoTexto(campoBusca))
                                        : QStringLiteral("%1 = ?").arg(campoBusca);
    const QString extra = condicao.trimmed().isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(condicao);
    QVariantList valores{valor};
    valores += parametros;
    QSqlQuery q = c.exec(QStringLiteral("SELECT %1 AS QV_PRIMEIRO, %2 AS QV_NOME, %3 AS QV_TERCEIRO, %4 AS QV_CODIGO "
                                        "FROM %5 WHERE %6%7 ORDER BY %3 LIMIT 1")
                             .arg(primeiroCampo, campoNome, terceiro, campoCodigo, tabela, comparacao, extra),
                         valores);
    const QSqlRecord registro = q.record();
    db::Leitor l(std::move(q));
    if (!l.proxima())
        return std::nullopt;
    LinhaDoCodigo linha;
    linha.primeiro = l.valor(QStringLiteral("QV_PRIMEIRO"));
    const int i = registro.indexOf(QStringLiteral("QV_PRIMEIRO"));
    linha.primeiroNumerico = (i >= 0 && tipoNumerico(registro.field(i).metaType().id())) || tipoNumerico(linha.primeiro.typeId());
    linha.nome = l.valor(QStringLiteral("QV_NOME"));
    linha.terceiro = l.valor(QStringLiteral("QV_TERCEIRO"));
    linha.codigo = l.valor(QStringLiteral("QV_CODIGO"));
    return linha;
}

QList<ItemDaLista> itensDaLista(db::Connection& c, const QString& tabela, const QString& campoExibe, const QString& campoDado,
                                const QString& campoCodigo, const QString& campoFiltro, const QString& digitado,
                                const QString& condicao, const QString& ordem, const QVariantList& parametros)
{
    const QString colDado = campoDado.isEmpty() ? QStringLiteral("NULL") : campoDado;
    const QString colCodigo = !campoCodigo.isEmpty() ? campoCodigo : colDado;
    QString sql = QStringLiteral("SELECT %1 AS QV_EXIBE, %2 AS QV_DADO, %3 AS QV_CODIGO FROM %4").arg(campoExibe, colDado, colCodigo, tabela);
    QVariantList valores;
    const bool temCondicao = !condicao.trimmed().isEmpty();
    if (!digitado.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + c.dialect().likeSemCaixa(campoFiltro, QStringLiteral("?"));
        valores << QStringLiteral("%") + digitado + QStringLiteral("%");
        if (temCondicao)
            sql += QStringLiteral(" AND (%1)").arg(condicao);
    } else if (temCondicao) {
        sql += QStringLiteral(" WHERE (%1)").arg(condicao);
    }
    valores += parametros;
    sql += QStringLiteral(" ORDER BY ") + ordem;
    QList<ItemDaLista> itens;
    db::Leitor l = c.le(sql, valores);
    while (l.proxima())
        itens.append({l.valor(QStringLiteral("QV_EXIBE")), l.valor(QStringLiteral("QV_DADO")), l.valor(QStringLiteral("QV_CODIGO"))});
    return itens;
}

}  // namespace qv::dados
