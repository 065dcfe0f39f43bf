#include "admin/dados/ConsultaLog.h"

#include "registers/ModeloNavegacao.h"

namespace qv::dados {

QString sqlBlocoDoLog(const db::Dialect& d, const FiltroLog& f, bool continua, QVariantList* valores, std::optional<qint64> antesDe,
                      int linhas)
{
    QStringList onde;
    QVariantList vs;
    // A document typed is the narrowest of the filters (the rows of one unit, say), and its index must
    // answer the search. SQLite's planner, without histograms, may take the period's or the
    // user's index instead and read every row of the period: the other terms are kept out of its choice.
    const bool porDocumento = !f.documento.isEmpty();
    const auto termo = [&](const QString& coluna) { return porDocumento ? d.semIndice(coluna) : coluna; };
    if (porDocumento) {
        // "Begins with" as a range of the document's index.
        const QString chave = d.chaveTexto(QStringLiteral("LOGS_DOC"));
        onde << QStringLiteral("%1 >= ? AND %1 < ?").arg(chave);
        vs << f.documento << reg::limiteDoPrefixo(f.documento);
    }
    if (!f.programa.isEmpty()) {
        onde << termo(QStringLiteral("UPPER(LOGS_PROG)")) + QStringLiteral(" = UPPER(?)");
        vs << f.programa;
    }
    if (f.de) {
        onde << termo(QStringLiteral("LOGS_DATA")) + QStringLiteral(" >= ?");
        vs << db::Connection::paraBanco(*f.de);
    }
    if (f.ate) {
        onde << termo(QStringLiteral("LOGS_DATA")) + QStringLiteral(" < ?");
        vs << db::Connection::paraBanco(*f.ate);
    }
    if (!f.usuario.isEmpty()) {
        onde << termo(QStringLiteral("LOGS_USER")) + QStringLiteral(" = ?");
        vs << f.usuario;
    }
    if (continua) {
        onde << QStringLiteral("LOGS_ID < ?");
        vs << (antesDe ? QVariant(*antesDe) : QVariant());
    }
    vs << linhas;
    if (valores)
        *valores = vs;
    const QString colunas = QStringLiteral("LOGS_ID, LOGS_DOC, LOGS_DATA, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_USER, LOGS_PROG");
    const QString filtro = onde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + onde.join(QStringLiteral(" AND "));
    if (f.documento.isEmpty() && !f.programa.isEmpty() && f.de && f.ate) {
        // A routine over a period: the block's ids come from IX_LOGS_TALVIK_PROG_DATA alone (schema 0029:
        // the routine, the date, the id and the routine's text), the newest of the period's rows of the
        // routine, and only those rows are read. Sorting the period's whole rows to keep a block of them
        // cost a month's rows of a busy routine at every block.
        return QStringLiteral("SELECT %1 FROM V_LOGS_TALVIK WHERE LOGS_ID IN (SELECT LOGS_ID FROM V_LOGS_TALVIK%2 ORDER BY LOGS_ID DESC LIMIT ?) "
                              "ORDER BY LOGS_ID DESC")
            .arg(colunas, filtro);
    }
    return QStringLiteral("SELECT %1 FROM V_LOGS_TALVIK%2 ORDER BY LOGS_ID DESC LIMIT ?").arg(colunas, filtro);
}

QList<LinhaDoLog> blocoDoLog(db::Connection& c, const FiltroLog& f, std::optional<qint64> antesDe, int linhas)
{
    QVariantList vs;
    const QString sql = sqlBlocoDoLog(c.dialect(), f, antesDe.has_value(), &vs, antesDe, linhas);
    QList<LinhaDoLog> out;
    db::Leitor l = c.le(sql, vs);
    while (l.proxima())
        out.append({l.inteiro(QStringLiteral("LOGS_ID")), l.texto(QStringLiteral("LOGS_DOC")), l.dataHora(QStringLiteral("LOGS_DATA")),
                    l.texto(QStringLiteral("LOGS_ROTINA")), l.texto(QStringLiteral("LOGS_ATIVIDADE")), l.texto(QStringLiteral("LOGS_USER")),
                    l.texto(QStringLiteral("LOGS_PROG"))});
    return out;
}

QStringList programasDoLog(db::Connection& c, const QString& prefixo)
{
    // A walk from one label to the next through the label's index: as many seeks as there are labels.
    QStringList out;
    db::Leitor l = c.le(QStringLiteral("WITH RECURSIVE P (V) AS ("
                                       " SELECT MIN(LOGS_PROG) FROM LOGS_TALVIK"
                                       " UNION ALL"
                                       " SELECT (SELECT MIN(T.LOGS_PROG) FROM LOGS_TALVIK T WHERE T.LOGS_PROG > P.V) FROM P WHERE P.V IS NOT NULL"
                                       ") SELECT V FROM P WHERE V IS NOT NULL LIMIT 10000"));
    while (l.proxima()) {
        const QString v = l.texto(QStringLiteral("V"));
        if (prefixo.isEmpty() || v.startsWith(prefixo, Qt::CaseInsensitive))
            out << v;
    }
    return out;
}

}  // namespace qv::dados
