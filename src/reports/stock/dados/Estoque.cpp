/*
 * Builds and runs the stock queries and turns their rows into plain structs and lists. Where
 * filters are optional, the SQL text and the list of values grow side by side, so that the n-th ?
 * meets the n-th value; a condition added to one needs its value at the same place in the other. A
 * missing required id in the filter ends in a DbError before a statement runs. Rows are read in
 * one forward pass through a db::Leitor, and counts that span several rows are summed in memory.
 */
#include "reports/stock/dados/Estoque.h"

#include "platform/db/DbError.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace qv::dados {

namespace {

// Appends " AND <coluna> = ?" with its value when the id is given.
void condicao(QString& sql, QVariantList& valores, const QString& coluna, const std::optional<qint64>& id)
{
    // Only an absent id skips the condition; an id of 0 still adds it and binds 0.
    if (!id)
        return;
    // The column name goes into the text as it stands, so callers pass literals; only the id is
    // bound.
    sql += QStringLiteral(" AND ") + coluna + QStringLiteral(" = ?");
    valores.append(*id);
}

// Callers run this first because they then dereference f.armador without another test, which is
// undefined for an empty optional.
void exigeArmador(const FiltroEstoque& f)
{
    if (!f.armador)
        throw db::DbError(-1, QStringLiteral("O armador não foi informado."));
}

}  // namespace

// Replaces whatever valores held, then appends in placeholder order: depot, line, cargo. With
// depot 3, cargo 8 and no line, the inner WHERE ends in DEPOT_ID=? AND CARG_ID=? and valores is
// {3, 8}. f.tipo is not read here.
QString sqlQuadroPorTipo(const FiltroEstoque& f, QVariantList& valores)
{
    if (!f.deposito)
        throw db::DbError(-1, QStringLiteral("O depósito não foi informado."));
    // The visits are counted by ids in one pass over the open visits' own index, which holds every
    // column read here (the unit's type is kept on the visit by the database), the registers joined
    // per group, not per visit; a group whose type, cargo or line row is missing has a null code or
    // name there (ARM_CODE, TYPE_CODE and CARG_NOME are never null in their rows) and gives the total
    // only. SQLite parses the text at every refresh: it is kept short (no padding).
    QString sql = QStringLiteral(
        "SELECT G.QTD,A.ARM_CODE,T.TYPE_CODE,T.TYPE_DESC,C.CARG_NOME "
        "FROM(SELECT ARM_ID,CRUN_TYPE_ID,CARG_ID,COUNT(*)AS QTD FROM CNTR_RUN "
        "WHERE CRUN_COMPLETED='F' AND DEPOT_ID=?");
    valores = {*f.deposito};
    condicao(sql, valores, QStringLiteral("ARM_ID"), f.armador);
    condicao(sql, valores, QStringLiteral("CARG_ID"), f.carga);
    // The conditions must be in place before this text, since it closes the inner SELECT they
    // belong to. LEFT JOIN keeps a group whose register row is missing; an inner join would take
    // its visits out of the total.
    sql += QStringLiteral(
        " GROUP BY ARM_ID,CRUN_TYPE_ID,CARG_ID)G "
        "LEFT JOIN CNTR_TYPE T ON T.TYPE_ID=G.CRUN_TYPE_ID "
        "LEFT JOIN CARGAS C ON C.CARG_ID=G.CARG_ID "
        "LEFT JOIN ARMADOR A ON A.ARM_ID=G.ARM_ID");
    return sql;
}

QuadroPorTipo quadroPorTipo(db::Connection& c, const FiltroEstoque& f)
{
    QVariantList valores;
    const QString sql = sqlQuadroPorTipo(f, valores);
    // The groups by (type, line, cargo, description): sorted, and those that name the same codes and
    // names (ids apart) added together.
    struct Grupo {
        // Tuples compare member by member, so this order of members is also the order of the
        // board's rows.
        std::tuple<QString, QString, QString, QString> chave;   // (type, line, cargo, description)
        qint64 n = 0;
    };
    QuadroPorTipo r;
    std::vector<Grupo> grupos;
    db::Leitor l = c.le(sql, valores);
    while (l.proxima()) {
        const qint64 n = l.inteiro(QStringLiteral("QTD"));
        // Added before the null test below, so that a group without a type, line or cargo still
        // counts in the total.
        r.total += n;
        const QVariant tipo = l.valor(QStringLiteral("TYPE_CODE"));
        const QVariant armador = l.valor(QStringLiteral("ARM_CODE"));
        const QVariant carga = l.valor(QStringLiteral("CARG_NOME"));
        if (!tipo.isNull() && !armador.isNull() && !carga.isNull())
            grupos.push_back({{tipo.toString(), armador.toString(), carga.toString(), l.texto(QStringLiteral("TYPE_DESC"))}, n});
    }
    std::sort(grupos.begin(), grupos.end(), [](const Grupo& a, const Grupo& b) { return a.chave < b.chave; });
    r.linhas.reserve(qsizetype(grupos.size()));
    for (std::size_t i = 0; i < grupos.size();) {
        const auto& [tipo, armador, carga, descricao] = grupos[i].chave;
        qint64 n = 0;
        std::size_t j = i;
        // Equal keys are neighbours after the sort, so one run becomes one row. If the first two
        // groups share a key with counts 3 and 2, j stops at 2, n is 5, one row is appended and i
        // moves on to 2.
        for (; j < grupos.size() && grupos[j].chave == grupos[i].chave; ++j)
            n += grupos[j].n;
        r.linhas.append({armador, tipo, descricao, n, carga});
        i = j;
    }
    return r;
}

// The inner joins leave out a visit whose container, type or cargo row is missing, so the list can
// be shorter than the total of contagemStatus for the same filter. Only the number is trimmed; the
// other texts stay as read.
QList<UnidadeEmEstoque> unidadesDoArmador(db::Connection& c, const FiltroEstoque& f)
{
    exigeArmador(f);
    QString sql = QStringLiteral(
        "SELECT CR.CRUN_NUMERO, CR.CRUN_STATUS, CT.TYPE_CODE, CT.TYPE_DESC, CR.CRUN_STATUS_MAQ, CA.CARG_NOME "
        "FROM CNTR_RUN CR "
        "INNER JOIN CONTAINER CO ON CR.CNTR_ID = CO.CNTR_ID "
        "INNER JOIN CNTR_TYPE CT ON CO.TYPE_ID = CT.TYPE_ID "
        "INNER JOIN CARGAS CA ON CR.CARG_ID = CA.CARG_ID "
        "WHERE CR.CRUN_COMPLETED = 'F' AND CR.ARM_ID = ?");
    QVariantList valores{*f.armador};
    condicao(sql, valores, QStringLiteral("CO.TYPE_ID"), f.tipo);
    condicao(sql, valores, QStringLiteral("CR.DEPOT_ID"), f.deposito);
    condicao(sql, valores, QStringLiteral("CR.CARG_ID"), f.carga);
    sql += QStringLiteral(" ORDER BY CT.TYPE_CODE, CR.CRUN_NUMERO, CR.CRUN_STATUS");
    QList<UnidadeEmEstoque> unidades;
    db::Leitor l = c.le(sql, valores);
    while (l.proxima())
        unidades.append({l.texto(QStringLiteral("CRUN_NUMERO")).trimmed(), l.texto(QStringLiteral("TYPE_CODE")),
                         l.texto(QStringLiteral("TYPE_DESC")), l.texto(QStringLiteral("CRUN_STATUS")),
                         l.texto(QStringLiteral("CRUN_STATUS_MAQ")), l.texto(QStringLiteral("CARG_NOME"))});
    return unidades;
}

// Each row is one pair of status codes and adds its count up to three times. Rows (A, null, 3) and
// (A, B, 2) give total 5, estrutura[A] = 5 and maquinario[B] = 2.
ContagemStatus contagemStatus(db::Connection& c, const FiltroEstoque& f)
{
    exigeArmador(f);
    // One pass over the visits gives the total and both status counts.
    QString sql = QStringLiteral("SELECT CR.CRUN_STATUS, CR.CRUN_STATUS_MAQ, COUNT(*) AS QTD FROM CNTR_RUN CR");
    // The condition on CO.TYPE_ID below needs this join, so both hang on f.tipo. Without a type
    // the join is spared, and visits without a container row are counted too.
    if (f.tipo)
        sql += QStringLiteral(" INNER JOIN CONTAINER CO ON CR.CNTR_ID = CO.CNTR_ID");
    sql += QStringLiteral(" WHERE CR.CRUN_COMPLETED = 'F' AND CR.ARM_ID = ?");
    QVariantList valores{*f.armador};
    condicao(sql, valores, QStringLiteral("CO.TYPE_ID"), f.tipo);
    condicao(sql, valores, QStringLiteral("CR.DEPOT_ID"), f.deposito);
    condicao(sql, valores, QStringLiteral("CR.CARG_ID"), f.carga);
    sql += QStringLiteral(" GROUP BY CR.CRUN_STATUS, CR.CRUN_STATUS_MAQ");
    ContagemStatus r;
    db::Leitor l = c.le(sql, valores);
    while (l.proxima()) {
        const qint64 n = l.inteiro(QStringLiteral("QTD"));
        r.total += n;
        // A new key starts at 0 in the hash, and trimming makes codes that differ only in padding
        // share one entry, hence += and not an assignment.
        if (!l.nulo(QStringLiteral("CRUN_STATUS")))
            r.estrutura[l.texto(QStringLiteral("CRUN_STATUS")).trimmed()] += n;
        if (!l.nulo(QStringLiteral("CRUN_STATUS_MAQ")))
            r.maquinario[l.texto(QStringLiteral("CRUN_STATUS_MAQ")).trimmed()] += n;
    }
    return r;
}

// DISTINCT works on code and id together, so two types with the same code both appear, ordered by
// id.
QList<TipoEmEstoque> tiposEmEstoque(db::Connection& c, qint64 armador, std::optional<qint64> deposito, const QString& inicioNome)
{
    QString sql = QStringLiteral(
        "SELECT DISTINCT CT.TYPE_CODE, CT.TYPE_ID FROM CNTR_RUN CR "
        "INNER JOIN CONTAINER CO ON CR.CNTR_ID = CO.CNTR_ID "
        "INNER JOIN CNTR_TYPE CT ON CO.TYPE_ID = CT.TYPE_ID "
        "WHERE CR.CRUN_COMPLETED = 'F' AND CR.ARM_ID = ?");
    QVariantList valores{armador};
    condicao(sql, valores, QStringLiteral("CR.DEPOT_ID"), deposito);
    const QString inicio = inicioNome.trimmed();
    if (!inicio.isEmpty()) {
        sql += QStringLiteral(" AND ") + c.dialect().likeSemCaixa(QStringLiteral("CT.TYPE_NOME"), QStringLiteral("?"));
        // Appended after the depot's value because its placeholder comes later in the text. An
        // input of " 20 " is bound as 20%, which matches names that begin with 20.
        valores.append(inicio + QLatin1Char('%'));
    }
    sql += QStringLiteral(" ORDER BY CT.TYPE_CODE, CT.TYPE_ID");
    QList<TipoEmEstoque> tipos;
    db::Leitor l = c.le(sql, valores);
    while (l.proxima())
        tipos.append({l.inteiro(QStringLiteral("TYPE_ID")), l.texto(QStringLiteral("TYPE_CODE")).trimmed()});
    return tipos;
}

// EXISTS gives each status row at most once, however many open visits carry its code.
QList<StatusEmEstoque> statusEmEstoque(db::Connection& c, QChar tipo)
{
    // A column name cannot be bound as a value, so it is chosen from two literals and put in by
    // arg. Any kind other than 'M' reads CRUN_STATUS, while STAT_TYPE is still compared with the
    // kind as given.
    const QString coluna = tipo == QLatin1Char('M') ? QStringLiteral("CRUN_STATUS_MAQ") : QStringLiteral("CRUN_STATUS");
    const QString sql = QStringLiteral(
                            "SELECT S.STAT_NOME, S.STAT_ID, S.STAT_CODE FROM STATUS_TYPE S "
                            "WHERE S.STAT_TYPE = ? AND EXISTS (SELECT 1 FROM CNTR_RUN C "
                            "WHERE C.CRUN_COMPLETED = 'F' AND C.%1 = S.STAT_CODE) "
                            "ORDER BY S.STAT_NOME, S.STAT_ID")
                            .arg(coluna);
    QList<StatusEmEstoque> lista;
    db::Leitor l = c.le(sql, {QString(tipo)});
    while (l.proxima())
        lista.append({l.inteiro(QStringLiteral("STAT_ID")), l.texto(QStringLiteral("STAT_CODE")), l.texto(QStringLiteral("STAT_NOME"))});
    return lista;
}

// The empty optional tells an unknown id apart from a status whose code is empty.
std::optional<QString> codigoDoStatus(db::Connection& c, qint64 id)
{
    db::Leitor l = c.le(QStringLiteral("SELECT STAT_CODE FROM STATUS_TYPE WHERE STAT_ID = ?"), {id});
    if (!l.proxima())
        return std::nullopt;
    return l.texto(QStringLiteral("STAT_CODE"));
}

}  // namespace qv::dados
