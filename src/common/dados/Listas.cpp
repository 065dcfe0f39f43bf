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

QString buscaDeTrigramas(const QString& digitado)
{
    // A name holding a run holds each of its trigrams. The trigrams that cover the run end to end
    // without overlapping narrow nearly as well as the whole run asked as a phrase and read a third
    // of the index (the LIKE checks their order and the rest). Characters here are code points, as
    // the tokenizer counts them.
    QStringList termos;
    QList<char32_t> trecho;
    const auto termo = [&](qsizetype i) {
        QString t = QString::fromUcs4(trecho.constData() + i, 3);
        t = QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        if (!termos.contains(t))
            termos << t;
    };
    const auto fecha = [&] {
        const qsizetype n = trecho.size();
        for (qsizetype i = 0; i + 3 <= n; i += 3)
            termo(i);
        if (n > 3 && n % 3 != 0)
            termo(n - 3);
        trecho.clear();
    };
    for (const char32_t ch : digitado.toUcs4()) {
        if (ch == U'%' || ch == U'_')
            fecha();
        else
            trecho.append(ch);
    }
    fecha();
    return termos.join(QStringLiteral(" AND "));
}

ConsultaDaLista consultaDaLista(db::Connection& c, const QString& tabela, const QString& campoExibe, const QString& campoDado,
                                const QString& campoCodigo, const QString& campoFiltro, const QString& digitado,
                                const QString& condicao, const QString& ordem, const QVariantList& parametros)
{
    const QString colDado = campoDado.isEmpty() ? QStringLiteral("NULL") : campoDado;
    const QString colCodigo = !campoCodigo.isEmpty() ? campoCodigo : colDado;
    ConsultaDaLista q;
    q.sql = QStringLiteral("SELECT %1 AS QV_EXIBE, %2 AS QV_DADO, %3 AS QV_CODIGO FROM %4").arg(campoExibe, colDado, colCodigo, tabela);
    QString desempate;
    const bool temCondicao = !condicao.trimmed().isEmpty();
    if (!digitado.isEmpty()) {
        q.sql += QStringLiteral(" WHERE ") + c.dialect().likeSemCaixa(campoFiltro, QStringLiteral("?"));
        q.valores << QStringLiteral("%") + digitado + QStringLiteral("%");
        if (c.engine() == db::Engine::SQLite) {
            const QString trigramas = tabela + QLatin1Char('_') + campoFiltro + QStringLiteral("_TRGM");
            const QString busca = buscaDeTrigramas(digitado);
            if (!busca.isEmpty() && c.temTabela(trigramas)) {
                q.sql += QStringLiteral(" AND %1.rowid IN (SELECT rowid FROM %2 WHERE %2 MATCH ?)").arg(tabela, trigramas);
                q.valores << busca;
                // The rows come from the trigram table and are sorted: their ties, in the order the
                // register's index on the column would give them.
                desempate = QStringLiteral(", %1.rowid").arg(tabela);
            }
        }
        if (temCondicao)
            q.sql += QStringLiteral(" AND (%1)").arg(condicao);
    } else if (temCondicao) {
        q.sql += QStringLiteral(" WHERE (%1)").arg(condicao);
    }
    q.valores += parametros;
    q.sql += QStringLiteral(" ORDER BY ") + ordem + desempate;
    return q;
}

QList<ItemDaLista> itensDaLista(db::Connection& c, const QString& tabela, const QString& campoExibe, const QString& campoDado,
                                const QString& campoCodigo, const QString& campoFiltro, const QString& digitado,
                                const QString& condicao, const QString& ordem, const QVariantList& parametros)
{
    const ConsultaDaLista consulta =
        consultaDaLista(c, tabela, campoExibe, campoDado, campoCodigo, campoFiltro, digitado, condicao, ordem, parametros);
    QList<ItemDaLista> itens;
    db::Leitor l = c.le(consulta.sql, consulta.valores);
    while (l.proxima())
        itens.append({l.valor(QStringLiteral("QV_EXIBE")), l.valor(QStringLiteral("QV_DADO")), l.valor(QStringLiteral("QV_CODIGO"))});
    return itens;
}

}  // namespace qv::dados
