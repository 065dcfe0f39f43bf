/*
 * Counts and lists one shipping line's visits for the daily movement and stock workbooks, each
 * public read running a single SELECT. The two stock reads share the SQL pieces `kGrupoEstoque`
 * and `kAgrupaEstoque` and hand their reader to `leGrupos`, differing just in the conditions
 * placed between those pieces. The reads of a day take their bounds from `inicioDoDia` and
 * `fimDoDia`, so the summary and the movement counts cut the day at the same moments. Placeholders
 * are positional throughout, with the line's id bound first.
 */
#include "reports/dados/PlanilhasMovimento.h"

#include <QStringList>

namespace qv::dados {

namespace {

// Keeps the reader's own type and turns a null column into an empty QVariant, which is what
// `textoTipo` tests for.
QVariant ouNulo(const db::Leitor& l, const QString& coluna)
{
    return l.nulo(coluna) ? QVariant() : l.valor(coluna);
}

// A number column as a number (PostgreSQL gives NUMERIC as text); null stays null.
QVariant numeroOuNulo(const db::Leitor& l, const QString& coluna)
{
    return l.nulo(coluna) ? QVariant() : QVariant(l.numero(coluna));
}

// The lower bound of the day, included by the BETWEEN conditions it is bound to.
QDateTime inicioDoDia(const QDate& dia)
{
    return QDateTime(dia, QTime(0, 0));
}

// The day's last whole second: the day runs from 00:00:00 to 23:59:59, both included, so a moment in
// the fraction of a second after it belongs to no day.
QDateTime fimDoDia(const QDate& dia)
{
    return QDateTime(dia, QTime(23, 59, 59));
}

// Reads the given reader to its end. It finds columns by name, so it works for any query that
// starts with `kGrupoEstoque`; renaming a column there means changing it here too.
QList<GrupoEstoque> leGrupos(db::Leitor l)
{
    QList<GrupoEstoque> grupos;
    while (l.proxima()) {
        GrupoEstoque g;
        g.tamanho = ouNulo(l, QStringLiteral("TYPE_TAM"));
        g.codigoArmador = ouNulo(l, QStringLiteral("TYPE_COD_ARM"));
        g.carga = l.texto(QStringLiteral("CARG_CODE"));
        g.payload = numeroOuNulo(l, QStringLiteral("CNTR_PAYLOAD"));
        g.status = l.texto(QStringLiteral("CRUN_STATUS"));
        g.statusMaquina = ouNulo(l, QStringLiteral("CRUN_STATUS_MAQ"));
        g.quantidade = l.inteiro(QStringLiteral("QTD"));
        grupos.append(g);
    }
    return grupos;
}

// Ends right after the ARM_ID condition, with a trailing space, so that callers can add their own
// "AND ..." directly. Payload is part of the group: units of the same type with two different
// payloads come out as two groups.
const QString kGrupoEstoque = QStringLiteral(
    "SELECT ty.TYPE_TAM, ty.TYPE_COD_ARM, cg.CARG_CODE, ct.CNTR_PAYLOAD, cr.CRUN_STATUS, cr.CRUN_STATUS_MAQ, "
    "COUNT(cr.CRUN_ID) AS QTD "
    "FROM CNTR_RUN cr "
    "JOIN CONTAINER ct ON ct.CNTR_ID = cr.CNTR_ID "
    "JOIN CNTR_TYPE ty ON ty.TYPE_ID = ct.TYPE_ID "
    "JOIN CARGAS cg ON cg.CARG_ID = cr.CARG_ID "
    "WHERE cr.CRUN_COMPLETED = 'F' AND cr.ARM_ID = ? ");
// Must list every plain column selected by `kGrupoEstoque`, since PostgreSQL rejects a selected
// column that is neither grouped nor aggregated. The leading space separates it from the caller's
// last condition.
const QString kAgrupaEstoque = QStringLiteral(
    " GROUP BY ty.TYPE_TAM, ty.TYPE_COD_ARM, cg.CARG_CODE, ct.CNTR_PAYLOAD, cr.CRUN_STATUS, cr.CRUN_STATUS_MAQ");

}  // namespace

QString cidDoDeposito(db::Connection& c, qint64 depotId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT DEPOT_CID FROM DEPOSITOS WHERE DEPOT_ID = ?"), {depotId});
    return l.proxima() ? l.texto(QStringLiteral("DEPOT_CID")).trimmed() : QString();
}

// Size 40 with code "HC " gives "40HC". The test is for null, not for empty text, so a code that
// is present but blank gives just "40".
QString textoTipo(const QVariant& tamanho, const QVariant& codigoArmador)
{
    if (tamanho.isNull() || codigoArmador.isNull())
        return {};
    return tamanho.toString().trimmed() + codigoArmador.toString().trimmed();
}

QList<UnidadeInventario> inventarioDoArmador(db::Connection& c, qint64 armId)
{
    // STATUS_TYPE is joined twice, for the structure and for the machinery, so the two names need
    // their own aliases. The machinery status and the damage view are LEFT JOINs, so units lacking
    // them stay in the list. The view is expected to have at most one row per visit, as a second
    // one would list the unit twice.
    db::Leitor l = c.le(QStringLiteral(
        "SELECT cr.CRUN_NUMERO, ty.TYPE_TAM, ty.TYPE_COD_ARM, ct.CNTR_TARA, ct.CNTR_PAYLOAD, ct.CNTR_MFR_DATE, "
        "cg.CARG_CODE, cr.CRUN_STATUS, st.STAT_NOME AS ST_NOME_EST, sm.STAT_NOME AS ST_NOME_MAQ, "
        "cr.DATA_IN, cr.CRUN_DT_VISTORIA, cr.CRUN_AUTREP_EST, cr.CRUN_OFIC_EST_IN, cr.CRUN_OFIC_EST_OUT, "
        "cr.CRUN_DATAOK, v.DAMAGE "
        "FROM CNTR_RUN cr "
        "JOIN CONTAINER ct ON ct.CNTR_ID = cr.CNTR_ID "
        "JOIN CNTR_TYPE ty ON ty.TYPE_ID = ct.TYPE_ID "
        "JOIN CARGAS cg ON cg.CARG_ID = cr.CARG_ID "
        "JOIN STATUS_TYPE st ON st.STAT_CODE = cr.CRUN_STATUS "
        "LEFT JOIN STATUS_TYPE sm ON sm.STAT_CODE = cr.CRUN_STATUS_MAQ "
        "LEFT JOIN V_TOTAL_ITENS_ESTIMATIVA_INVENTARIO v ON v.CRUN_ID = cr.CRUN_ID "
        "WHERE cr.CRUN_COMPLETED = 'F' AND cr.ARM_ID = ? "
        "ORDER BY cr.CRUN_ID"),
        {armId});
    QList<UnidadeInventario> unidades;
    while (l.proxima()) {
        UnidadeInventario u;
        u.numero = l.texto(QStringLiteral("CRUN_NUMERO"));
        u.tipo = textoTipo(ouNulo(l, QStringLiteral("TYPE_TAM")), ouNulo(l, QStringLiteral("TYPE_COD_ARM")));
        u.tara = numeroOuNulo(l, QStringLiteral("CNTR_TARA"));
        u.payload = numeroOuNulo(l, QStringLiteral("CNTR_PAYLOAD"));
        u.fabricacao = l.data(QStringLiteral("CNTR_MFR_DATE"));
        u.carga = l.texto(QStringLiteral("CARG_CODE"));
        u.status = l.texto(QStringLiteral("CRUN_STATUS"));
        u.nomeStatus = l.texto(QStringLiteral("ST_NOME_EST"));
        u.nomeStatusMaquina = l.texto(QStringLiteral("ST_NOME_MAQ"));
        u.entrada = l.dataHora(QStringLiteral("DATA_IN"));
        u.vistoria = l.dataHora(QStringLiteral("CRUN_DT_VISTORIA"));
        u.autorizacaoReparo = l.dataHora(QStringLiteral("CRUN_AUTREP_EST"));
        u.oficinaEntrada = l.dataHora(QStringLiteral("CRUN_OFIC_EST_IN"));
        u.oficinaSaida = l.dataHora(QStringLiteral("CRUN_OFIC_EST_OUT"));
        u.disponivel = l.dataHora(QStringLiteral("CRUN_DATAOK"));
        u.avaria = numeroOuNulo(l, QStringLiteral("DAMAGE"));
        unidades.append(u);
    }
    return unidades;
}

// Builds one statement of eleven SELECTs joined by UNION ALL: ten over visits and one over
// appointments. The COLUNA number in each row tells afterwards which sheet column the count
// belongs to, so the order of the rows does not matter.
QList<ContagemResumo> contagensResumo(db::Connection& c, qint64 armId, const QDate& dia)
{
    const QDateTime de = inicioDoDia(dia);
    const QDateTime ate = fimDoDia(dia);

    // One select per sheet column; `dia` says whether the column binds the day's bounds after the line.
    struct Coluna {
        int numero;
        QString condicao;
        bool dia;
    };
    // Each fragment starts with " AND", so they can be chained in any order after the ARM_ID
    // condition. Those with date placeholders must come with `dia` set to true.
    const QString semGerador = QStringLiteral(" AND ty.TYPE_CODE <> 'GEN'");
    const QString alcf = QStringLiteral(" AND cg.CARG_CODE IN ('AL', 'CF')");
    const QString cgou = QStringLiteral(" AND cg.CARG_CODE IN ('CG', 'OU')");
    const QString saidaDoDia = QStringLiteral(" AND cr.DATA_OUT BETWEEN ? AND ?");
    const QString entradaDoDia = QStringLiteral(" AND cr.DATA_IN BETWEEN ? AND ?");
    // The columns overlap: an open visit with status 'VD', cargo 'AL' and a type other than 'GEN'
    // counts in both 6 and 7. Columns 11 and 13 do not test CRUN_COMPLETED, so a unit that came in
    // and has already left still counts as an entry.
    const QList<Coluna> colunas = {
        {3, QStringLiteral(" AND cr.CRUN_COMPLETED = 'F' AND cr.CRUN_STATUS = 'OK'") + alcf + semGerador, false},
        {4, QStringLiteral(" AND cr.CRUN_COMPLETED = 'F' AND cr.CRUN_STATUS = 'OK'") + cgou + semGerador, false},
        {5, QStringLiteral(" AND cr.CRUN_COMPLETED = 'F' AND cr.CRUN_STATUS <> 'OK'") + cgou + semGerador, false},
        {6, QStringLiteral(" AND cr.CRUN_COMPLETED = 'F' AND cr.CRUN_STATUS <> 'OK'") + alcf + semGerador, false},
        {7, QStringLiteral(" AND cr.CRUN_STATUS = 'VD'"), false},
        {9, saidaDoDia + QStringLiteral(" AND cr.CRUN_COMPLETED = 'T' AND cr.ACTVY_ID_OUT IN (11, 17)") + alcf + semGerador, true},
        {10, saidaDoDia + QStringLiteral(" AND cr.CRUN_COMPLETED = 'T' AND cr.ACTVY_ID_OUT IN (11, 17)") + cgou + semGerador, true},
        {11, entradaDoDia + QStringLiteral(" AND cr.ACTVY_ID_IN = 1") + semGerador, true},
        {12, saidaDoDia + QStringLiteral(" AND cr.ACTVY_ID_OUT = 12") + semGerador, true},
        {13, entradaDoDia + QStringLiteral(" AND cr.ACTVY_ID_IN IN (2, 3)") + semGerador, true},
    };
    QStringList partes;
    QVariantList valores;
    for (const Coluna& col : colunas) {
        // Chained `arg` calls fill the lowest marker first: the column number goes into %1, then
        // the condition into %2. The selected columns must keep the order used by the appointments
        // SELECT below, because UNION ALL matches them by position.
        partes << QStringLiteral("SELECT ty.TYPE_TAM, ty.TYPE_COD_ARM, ty.TYPE_TIPO AS ESPECIE, %1 AS COLUNA, "
                                 "COUNT(cr.CRUN_ID) AS QTD "
                                 "FROM CNTR_RUN cr "
                                 "JOIN CARGAS cg ON cg.CARG_ID = cr.CARG_ID "
                                 "JOIN CONTAINER ct ON ct.CNTR_ID = cr.CNTR_ID "
                                 "JOIN CNTR_TYPE ty ON ty.TYPE_ID = ct.TYPE_ID "
                                 "WHERE cr.ARM_ID = ?%2 "
                                 "GROUP BY ty.TYPE_TAM, ty.TYPE_COD_ARM, ty.TYPE_TIPO")
                      .arg(col.numero)
                      .arg(col.condicao);
        valores << armId;
        // Five columns bind the line alone and five bind the line and two bounds, which makes 20
        // values; the appointments SELECT adds three more, for 23 in all. A wrong `dia` flag would
        // shift every value after it.
        if (col.dia)
            valores << de << ate;
    }
    // Open export appointments of the day, by the cargo of their booking.
    partes << QStringLiteral(
        "SELECT ty.TYPE_TAM, ty.TYPE_COD_ARM, ag.AG_TIPO AS ESPECIE, "
        "CASE WHEN TRIM(cg.CARG_CODE) IN ('AL', 'CF') THEN 14 ELSE 15 END AS COLUNA, COUNT(ag.AG_ID) AS QTD "
        "FROM AGENDAMENTO_EXP ag "
        "JOIN BOOKING b ON b.BKG_ID = ag.BKG_ID "
        "JOIN CARGAS cg ON cg.CARG_ID = b.CARG_ID "
        "JOIN CNTR_TYPE ty ON ty.TYPE_ID = ag.TYPE_ID "
        "WHERE b.ARM_ID = ? AND ag.AG_COMPLETED IS NULL AND COALESCE(ag.AG_TIPO_CAD, ' ') <> 'C' "
        "AND ag.AG_DATA BETWEEN ? AND ? AND TRIM(cg.CARG_CODE) IN ('AL', 'CF', 'CG', 'OU') "
        "GROUP BY ty.TYPE_TAM, ty.TYPE_COD_ARM, ag.AG_TIPO, CASE WHEN TRIM(cg.CARG_CODE) IN ('AL', 'CF') THEN 14 ELSE 15 END");
    // Same order as the placeholders of the appointments SELECT: the booking's line, then the
    // day's bounds.
    valores << armId << de << ate;

    db::Leitor l = c.le(partes.join(QStringLiteral(" UNION ALL ")), valores);
    QList<ContagemResumo> contagens;
    while (l.proxima()) {
        ContagemResumo r;
        r.tamanho = ouNulo(l, QStringLiteral("TYPE_TAM"));
        r.codigoArmador = ouNulo(l, QStringLiteral("TYPE_COD_ARM"));
        r.especie = l.texto(QStringLiteral("ESPECIE")).trimmed();
        r.coluna = int(l.inteiro(QStringLiteral("COLUNA")));
        r.quantidade = l.inteiro(QStringLiteral("QTD"));
        contagens.append(r);
    }
    return contagens;
}

QList<GrupoEstoque> estoqueLivreNoDeposito(db::Connection& c, qint64 armId, qint64 depotId, const QStringList& estrutura,
                                           const QStringList& maquinario)
{
    // One "?" per status; a list without statuses matches nothing.
    const auto lista = [](const QStringList& l) {
        // Two structure statuses and no machinery status give "IN (?,?)" and "IN (NULL)". The NULL
        // keeps the SQL valid, as PostgreSQL does not accept an empty list, and comparing with it
        // is never true.
        return l.isEmpty() ? QStringLiteral("NULL") : QStringList(l.size(), QStringLiteral("?")).join(QLatin1Char(','));
    };
    // The values follow the text: line, depot, structure statuses, then machinery statuses.
    // Swapping the two lists here without swapping them in the SQL would test each status against
    // the wrong column.
    QVariantList valores{armId, depotId};
    for (const QString& s : estrutura + maquinario)
        valores.append(s);
    // `arg` applies to the middle literal alone, before the pieces are added together. A visit
    // with no machinery status can still match through its structure status, and one that matches
    // both is counted once.
    return leGrupos(c.le(kGrupoEstoque
                             + QStringLiteral("AND cr.DEPOT_ID = ? AND ty.TYPE_TAM IN (20, 40) "
                                              "AND NOT EXISTS (SELECT 1 FROM CNTR_RESBKG s WHERE s.CRUN_ID = cr.CRUN_ID) "
                                              "AND (cr.CRUN_STATUS IN (%1) OR cr.CRUN_STATUS_MAQ IN (%2))")
                                   .arg(lista(estrutura), lista(maquinario))
                             + kAgrupaEstoque,
                         valores));
}

QList<GrupoEstoque> estoqueDoArmador(db::Connection& c, qint64 armId)
{
    // Sizes, depots and bookings are not restricted here, so these counts can be higher than those
    // of `estoqueLivreNoDeposito` for the same line.
    return leGrupos(c.le(kGrupoEstoque + QStringLiteral("AND ty.TYPE_CODE <> 'GEN'") + kAgrupaEstoque, {armId}));
}

MovimentosDoDia movimentosDoDia(db::Connection& c, qint64 armId, const QDate& dia)
{
    const QDateTime de = inicioDoDia(dia);
    const QDateTime ate = fimDoDia(dia);
    // Two scalar subqueries in one row, so both counts come from the same statement. A unit that
    // enters and leaves on the same day counts once in each. The line and the bounds are bound
    // twice because each "?" takes its own value.
    db::Leitor l = c.le(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM CNTR_RUN WHERE ARM_ID = ? AND DATA_IN BETWEEN ? AND ?) AS ENTRADAS, "
        "(SELECT COUNT(*) FROM CNTR_RUN WHERE ARM_ID = ? AND DATA_OUT BETWEEN ? AND ?) AS SAIDAS"),
        {armId, de, ate, armId, de, ate});
    MovimentosDoDia m;
    if (l.proxima()) {
        m.entradas = l.inteiro(QStringLiteral("ENTRADAS"));
        m.saidas = l.inteiro(QStringLiteral("SAIDAS"));
    }
    return m;
}

}  // namespace qv::dados
