#include "admin/dados/ConsultaLog.h"

#include "registers/ModeloNavegacao.h"

namespace qv::dados {

namespace {

const QString kColunas = QStringLiteral("LOGS_ID, LOGS_DOC, LOGS_DATA, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_USER, LOGS_PROG");

// A routine over a period: the screen's usual search, where a month of a busy routine holds thousands
// of rows. The block is a range of the routine's id index (IX_LOGS_TALVIK_PROG_ID), read newest first,
// and the range is what the period can hold: from the smallest to the largest id the routine has on
// the period's days. The day index (IX_LOGS_TALVIK_PROG_DIA, schema 0036) gives each day's smallest
// and largest id in one seek, and a walk from one day to the next finds the days: two or three seeks a
// day, whatever the rows. A row's date need not follow its id (LOGS_DATA is the start of its
// transaction, and the clock may be set back), so the range comes from what each day holds, never from
// ids assumed to be in time order; the range's rows outside the period are left out by their date.
// A day the period takes only in part (a start or an end that is not midnight) has its ids read with
// their dates: at most that day's rows. (On SQLite a day is the stored text's first ten characters: a
// date stored without its time, which the log never writes, would fall before an end at midnight of
// that day and yet be that day's.)
QString sqlRotinaNoPeriodo(const db::Dialect& d, const FiltroLog& f, bool continua, QVariantList* valores, std::optional<qint64> antesDe,
                           int linhas)
{
    const QString dia = d.chaveDia(QStringLiteral("LOGS_DATA"));
    // The routine goes in as a one-row subquery: the planner then costs every routine alike and
    // PostgreSQL keeps one plan of this long statement, where a routine given as a value made it plan
    // the statement again at every block on a small log (a millisecond, more than running it).
    const QString daRotina = QStringLiteral("FROM LOGS_TALVIK WHERE UPPER(LOGS_PROG) = (SELECT UPPER(?))");
    const QVariant de = db::Connection::paraBanco(*f.de), ate = db::Connection::paraBanco(*f.ate);
    // The whole days within the period: from the first midnight at or after its start to the day of
    // its end (a row before midnight of that day is before the end). The day of the start and the day
    // of the end, when the period takes them only in part, are read apart, their rows checked against
    // the period.
    const bool inicioInteiro = f.de->time() == QTime(0, 0), fimInteiro = f.ate->time() == QTime(0, 0);
    const QDate primeiro = inicioInteiro ? f.de->date() : f.de->date().addDays(1), aposUltimo = f.ate->date();
    QList<QDate> emParte;
    if (!inicioInteiro)
        emParte << f.de->date();
    if (!fimInteiro && (inicioInteiro || f.ate->date() != f.de->date()))
        emParte << f.ate->date();

    QVariantList vs;
    // The days of the period the routine has rows on, one seek each.
    QString sql = QStringLiteral("WITH RECURSIVE D (DIA) AS ("
                                 "SELECT MIN(%1) %2 AND %1 >= ? AND %1 < ?"
                                 " UNION ALL "
                                 "SELECT (SELECT MIN(%1) %2 AND %1 > D.DIA AND %1 < ?) FROM D WHERE D.DIA IS NOT NULL)")
                      .arg(dia, daRotina);
    vs << f.programa << primeiro << aposUltimo << f.programa << aposUltimo;
    // The smallest and (for the first block) the largest id of each of those days and of the days
    // taken in part; a following block starts below the last id read, which is below the largest.
    const auto limites = [&](const QString& condicao, const QVariantList& valoresDaCondicao) {
        QString l;
        if (!continua) {
            l = QStringLiteral("(SELECT MAX(LOGS_ID) %1 AND %2), ").arg(daRotina, condicao);
            vs << f.programa << valoresDaCondicao;
        }
        vs << f.programa << valoresDaCondicao;
        return l + QStringLiteral("(SELECT MIN(LOGS_ID) %1 AND %2)").arg(daRotina, condicao);
    };
    sql += QStringLiteral(", L (%1) AS (SELECT %2 FROM D WHERE D.DIA IS NOT NULL")
               .arg(continua ? QStringLiteral("BAIXO") : QStringLiteral("ALTO, BAIXO"), limites(dia + QStringLiteral(" = D.DIA"), {}));
    for (const QDate& parte : emParte)
        sql += QStringLiteral(" UNION ALL SELECT %1")
                   .arg(limites(QStringLiteral("%1 = ? AND LOGS_DATA >= ? AND LOGS_DATA < ?").arg(dia), {parte, de, ate}));
    sql += QLatin1Char(')');
    // The block: the range of the routine's ids, newest first, the period's rows only; then those rows.
    // The range picks the index; the period's terms are only checked on its entries.
    sql += QStringLiteral(" SELECT %1 FROM V_LOGS_TALVIK WHERE LOGS_ID IN (SELECT LOGS_ID %2 AND LOGS_ID >= (SELECT MIN(BAIXO) FROM L)")
               .arg(kColunas, daRotina);
    vs << f.programa;
    if (continua) {
        sql += QStringLiteral(" AND LOGS_ID < ?");
        vs << (antesDe ? QVariant(*antesDe) : QVariant());
    } else {
        sql += QStringLiteral(" AND LOGS_ID <= (SELECT MAX(ALTO) FROM L)");
    }
    sql += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(d.semIndice(QStringLiteral("LOGS_DATA")));
    vs << de << ate;
    if (f.comUsuario || !f.usuario.isEmpty()) {
        sql += QStringLiteral(" AND %1 = ?").arg(d.semIndice(QStringLiteral("LOGS_USER")));
        vs << f.usuario;
    }
    sql += QStringLiteral(" ORDER BY LOGS_ID DESC LIMIT ?) ORDER BY LOGS_ID DESC");
    vs << linhas;
    if (valores)
        *valores = vs;
    return sql;
}

}  // namespace

QString sqlBlocoDoLog(const db::Dialect& d, const FiltroLog& f, bool continua, QVariantList* valores, std::optional<qint64> antesDe,
                      int linhas)
{
    if (f.documento.isEmpty() && !f.programa.isEmpty() && f.de && f.ate)
        return sqlRotinaNoPeriodo(d, f, continua, valores, antesDe, linhas);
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
    if (f.comUsuario || !f.usuario.isEmpty()) {
        onde << termo(QStringLiteral("LOGS_USER")) + QStringLiteral(" = ?");
        vs << f.usuario;
    }
    if (continua) {
        // Reading on from a block: with the values as markers, SQLite would take these ids as a range
        // of the table's own key and walk the whole log back from the last row shown.
        onde << termo(QStringLiteral("LOGS_ID")) + QStringLiteral(" < ?");
        vs << (antesDe ? QVariant(*antesDe) : QVariant());
    }
    vs << linhas;
    if (valores)
        *valores = vs;
    const QString filtro = onde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + onde.join(QStringLiteral(" AND "));
    return QStringLiteral("SELECT %1 FROM V_LOGS_TALVIK%2 ORDER BY LOGS_ID DESC LIMIT ?").arg(kColunas, filtro);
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
