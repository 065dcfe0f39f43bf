/*
 * Runs the SELECTs behind the estimate workbook and the repair-confirmation sheet and copies the
 * rows into plain structs, keeping no state between calls. For the first workbook, a visit's
 * `crunId` can go into the filter of `estimativasPlanilhaEstimativa`, and each `esmtId` it returns
 * is the key for `linhasPlanilhaEstimativa`. For the second, `visitasConfirmacaoReparos` gives the
 * visits and `totaisConfirmacaoReparos` reads the totals of one visit at a time. The two filtered
 * reads build their SQL piece by piece, so the bound values must be appended in the same order as
 * their placeholders.
 */
#include "reports/dados/PlanilhasEstimativa.h"

#include <QStringList>

namespace qv::dados {

namespace {

// Hands the column over in whatever type the reader gives it, for fields where only the difference
// between a value and null matters.
QVariant ouNulo(const db::Leitor& l, const QString& coluna)
{
    return l.nulo(coluna) ? QVariant() : l.valor(coluna);
}

// PostgreSQL gives NUMERIC as text: numbers leave here as doubles, null stays null.
QVariant numeroOuNulo(const db::Leitor& l, const QString& coluna)
{
    return l.nulo(coluna) ? QVariant() : QVariant(l.numero(coluna));
}

// A null column comes out as an empty QVariant, not as one that wraps a QDateTime, so the caller
// can test the variant itself.
QVariant dataHoraOuNulo(const db::Leitor& l, const QString& coluna)
{
    return l.nulo(coluna) ? QVariant() : QVariant(l.dataHora(coluna));
}

// Strips only the space character and only at the start: "  22G1 " becomes "22G1 ". Text made of
// spaces alone ends up empty, because `i` stops at the size.
QString semEspacosAEsquerda(QString s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

}  // namespace

// The inner join on ARM_ID_OUT drops visits without a gate-out line before LIMIT picks the lowest
// CRUN_ID. With visit 10 lacking that line and visit 12 having it, the answer is 12. The number is
// compared as passed in, without trimming.
std::optional<VisitaPlanilhaEstimativa> visitaPlanilhaEstimativa(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(QStringLiteral("SELECT cr.CRUN_ID, ty.TYPE_CODE, ty.TYPE_NOME, a.ARM_CODE "
                                       "FROM CNTR_RUN cr "
                                       "JOIN CONTAINER ct ON ct.CNTR_ID = cr.CNTR_ID "
                                       "JOIN CNTR_TYPE ty ON ty.TYPE_ID = ct.TYPE_ID "
                                       "JOIN ARMADOR a ON a.ARM_ID = cr.ARM_ID_OUT "
                                       "WHERE cr.CRUN_NUMERO = ? ORDER BY cr.CRUN_ID LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    VisitaPlanilhaEstimativa v;
    v.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    v.tipoCodigo = l.texto(QStringLiteral("TYPE_CODE")).trimmed();
    v.tipoNome = l.texto(QStringLiteral("TYPE_NOME")).trimmed();
    v.armadorCodigo = l.texto(QStringLiteral("ARM_CODE")).trimmed();
    return v;
}

QList<EstimativaPlanilha> estimativasPlanilhaEstimativa(db::Connection& c, const FiltroPlanilhaEstimativa& f)
{
    // NAVIOS is the one LEFT JOIN, so an estimate whose visit has no inbound vessel still comes
    // out, with a null `navio`. A missing cargo, depot, container or type row removes the estimate
    // from the result.
    QString sql = QStringLiteral(
        "SELECT e.ESMT_ID, cr.CRUN_NUMERO, e.ESMT_DT_REVISAO, ct.CNTR_MFR_DATE, ty.TYPE_CODE, n.NAV_NOME, cg.CARG_CODE, d.DEPOT_CID "
        "FROM ESTIMATIVAS e "
        "JOIN CNTR_RUN cr ON cr.CRUN_ID = e.CRUN_ID "
        "JOIN CONTAINER ct ON ct.CNTR_ID = cr.CNTR_ID "
        "JOIN CNTR_TYPE ty ON ty.TYPE_ID = ct.TYPE_ID "
        "JOIN CARGAS cg ON cg.CARG_ID = cr.CARG_ID "
        "JOIN DEPOSITOS d ON d.DEPOT_ID = cr.DEPOT_ID "
        "LEFT JOIN NAVIOS n ON n.NAV_ID = cr.NAV_ID_IN "
        "WHERE e.ARM_ID = ? AND e.ESMT_ULT_REV = 1");
    // Placeholders are positional: every condition added below must append its values right after
    // its text, or the later ones bind to the wrong columns.
    QVariantList v{f.armId};
    // A visit id takes precedence over the period: the dates are then not read at all, and the
    // condition on the sent date is left out too.
    if (f.crunId > 0) {
        sql += QStringLiteral(" AND cr.CRUN_ID = ?");
        v << f.crunId;
    } else {
        // Whole days: a revision at any time of the last day is inside.
        sql += QStringLiteral(" AND e.ESMT_DT_ENVIADO IS NOT NULL AND e.ESMT_DT_REVISAO >= ? AND e.ESMT_DT_REVISAO < ?");
        // Adding a day to `fim` makes the upper bound exclusive: for a last day of 31 March the
        // test is "before 1 April 00:00". Both dates must be set in this mode, since a missing one
        // becomes an invalid QDateTime among the bound values.
        v << QDateTime(f.inicio.value_or(QDate()), QTime(0, 0)) << QDateTime(f.fim.value_or(QDate()).addDays(1), QTime(0, 0));
    }
    if (f.respoId) {
        // EXISTS instead of a join keeps one row per estimate: three lines charged to the party
        // would otherwise return the estimate three times. It selects estimates, not lines, so
        // `linhasPlanilhaEstimativa` still returns the lines of other parties.
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM ITENS_ESTIMATIVA i WHERE i.ESMT_ID = e.ESMT_ID AND i.RESPO_ID = ?)");
        v << *f.respoId;
    }
    if (f.depotId) {
        sql += QStringLiteral(" AND cr.DEPOT_ID = ?");
        v << *f.depotId;
    }
    if (f.typeId) {
        sql += QStringLiteral(" AND ct.TYPE_ID = ?");
        v << *f.typeId;
    }
    // ESMT_ID settles ties between estimates with the same container number, so the row order is
    // stable from one run to the next.
    sql += QStringLiteral(" ORDER BY cr.CRUN_NUMERO, e.ESMT_ID");

    QList<EstimativaPlanilha> r;
    db::Leitor l = c.le(sql, v);
    while (l.proxima()) {
        EstimativaPlanilha e;
        e.esmtId = l.inteiro(QStringLiteral("ESMT_ID"));
        e.numero = l.texto(QStringLiteral("CRUN_NUMERO")).trimmed();
        e.dataRevisao = dataHoraOuNulo(l, QStringLiteral("ESMT_DT_REVISAO"));
        e.dataFabricacao = l.nulo(QStringLiteral("CNTR_MFR_DATE")) ? QVariant() : QVariant(l.data(QStringLiteral("CNTR_MFR_DATE")));
        e.tipoCodigo = l.texto(QStringLiteral("TYPE_CODE")).trimmed();
        e.navio = ouNulo(l, QStringLiteral("NAV_NOME"));
        e.carga = l.texto(QStringLiteral("CARG_CODE")).trimmed();
        e.cidadeDeposito = l.texto(QStringLiteral("DEPOT_CID")).trimmed();
        r.append(e);
    }
    return r;
}

QList<LinhaPlanilhaEstimativa> linhasPlanilhaEstimativa(db::Connection& c, qint64 esmtId)
{
    // All joins are inner, so a line is returned when its damage, location, price-table and
    // service rows exist. The service is reached through the price-table row, not from the line
    // itself. ITES_ID breaks ties between equal item numbers.
    db::Leitor l = c.le(QStringLiteral("SELECT ra.REPARM_DESCRICAO, dm.DAMAG_CODE, lc.LOCAL_CODE, i.ITES_COMPRIMENTO, i.ITES_LARGURA, "
                                       "i.ITES_QUANT, i.ITES_VLR_TOT_MAT_CB, i.ITES_VLR_TOT_HH_CB, i.ITES_QTD_HORAS, s.SERV_TP_SERV "
                                       "FROM ITENS_ESTIMATIVA i "
                                       "JOIN REPARO_DAMAGE dm ON dm.DAMAG_ID = i.DAMAG_ID "
                                       "JOIN REPARO_LOCAL lc ON lc.LOCAL_ID = i.LOCAL_ID "
                                       "JOIN REPARO_ARMADOR ra ON ra.REPARM_ID = i.REPARM_ID "
                                       "JOIN SERVICOS s ON s.SERV_ID = ra.SERV_ID "
                                       "WHERE i.ESMT_ID = ? ORDER BY i.ITES_ITEM, i.ITES_ID"),
                        {esmtId});
    QList<LinhaPlanilhaEstimativa> r;
    while (l.proxima()) {
        LinhaPlanilhaEstimativa x;
        // The description keeps its blanks as stored; nothing is trimmed in this read.
        x.servico = l.texto(QStringLiteral("REPARM_DESCRICAO"));
        x.dano = ouNulo(l, QStringLiteral("DAMAG_CODE"));
        x.local = ouNulo(l, QStringLiteral("LOCAL_CODE"));
        x.comprimento = numeroOuNulo(l, QStringLiteral("ITES_COMPRIMENTO"));
        x.largura = numeroOuNulo(l, QStringLiteral("ITES_LARGURA"));
        x.quantidade = numeroOuNulo(l, QStringLiteral("ITES_QUANT"));
        x.horas = numeroOuNulo(l, QStringLiteral("ITES_QTD_HORAS"));
        x.maoDeObra = numeroOuNulo(l, QStringLiteral("ITES_VLR_TOT_HH_CB"));
        x.material = numeroOuNulo(l, QStringLiteral("ITES_VLR_TOT_MAT_CB"));
        x.tipoServico = ouNulo(l, QStringLiteral("SERV_TP_SERV"));
        r.append(x);
    }
    return r;
}

QList<VisitaConfirmacaoReparos> visitasConfirmacaoReparos(db::Connection& c, const FiltroConfirmacaoReparos& f)
{
    using P = FiltroConfirmacaoReparos::Periodo;
    // The join to ESTIMATIVAS returns a visit once per matching estimate, so one row per visit
    // depends on a single estimate carrying ESMT_ULT_REV = 1. Negative revision numbers are left
    // out.
    QString sql = QStringLiteral(
        "SELECT c.CRUN_ID, c.CRUN_NUMERO, c.ACTVY_ID_IN, c.CRUN_OFIC_EST_OUT, cy.TYPE_CODE, cy.TYPE_TAM, cy.TYPE_COD_ARM, cg.CARG_CODE "
        "FROM CNTR_RUN c "
        "JOIN ESTIMATIVAS e ON e.CRUN_ID = c.CRUN_ID AND e.ESMT_ULT_REV = 1 AND e.ESMT_REVISAO >= 0 "
        "JOIN CONTAINER ct ON ct.CNTR_ID = c.CNTR_ID "
        "JOIN CNTR_TYPE cy ON cy.TYPE_ID = ct.TYPE_ID "
        "JOIN CARGAS cg ON cg.CARG_ID = c.CARG_ID "
        "WHERE c.ARM_ID = ?");
    QVariantList v{f.armId};
    // From second 01 of the first day through second 59 of the last day's last minute: a repair finished
    // at the first day's midnight is not in the selection, as this workbook has always been filled.
    const auto periodo = [&](const QString& coluna) {
        // `arg` replaces both %1 with the same column, whose name comes from the literals below
        // and not from the filter. The CRUN_DATAOK condition travels with the period, so a
        // selection without a period also includes visits where that date is filled.
        sql += QStringLiteral(" AND c.%1 >= ? AND c.%1 <= ? AND c.CRUN_DATAOK IS NULL").arg(coluna);
        v << QDateTime(f.inicio, QTime(0, 0, 1)) << QDateTime(f.fim, QTime(23, 59, 59));
    };
    // With 'L', `periodo` and `oficId` are ignored and both dates are needed. Any other kind takes
    // the second branch, where `Periodo::Nenhum` adds no date condition.
    if (f.tipoReparo == QLatin1Char('L')) {
        periodo(QStringLiteral("CRUN_DT_VISTORIA"));
    } else {
        if (f.periodo == P::Reparados)
            periodo(QStringLiteral("CRUN_OFIC_EST_OUT"));
        else if (f.periodo == P::Vistoriados)
            periodo(QStringLiteral("CRUN_DT_VISTORIA"));
        if (f.oficId) {
            sql += QStringLiteral(" AND c.OFIC_ID = ?");
            v << *f.oficId;
        }
    }
    if (f.typeId) {
        sql += QStringLiteral(" AND cy.TYPE_ID = ?");
        v << *f.typeId;
    }
    if (f.cargId) {
        sql += QStringLiteral(" AND c.CARG_ID = ?");
        v << *f.cargId;
    }
    if (f.depotId) {
        sql += QStringLiteral(" AND c.DEPOT_ID = ?");
        v << *f.depotId;
    }
    // The match is exact and case-sensitive; the SQL uses fixed literals, so there is nothing to
    // bind here.
    if (f.tipoCont == QStringLiteral("REEFER"))
        sql += QStringLiteral(" AND cy.TYPE_TIPO = 'R'");
    else if (f.tipoCont == QStringLiteral("DRY"))
        sql += QStringLiteral(" AND cy.TYPE_TIPO = 'S'");
    else if (f.tipoCont == QStringLiteral("GENSET"))
        sql += QStringLiteral(" AND (cy.TYPE_CODE = 'GENS' OR cy.TYPE_CODE = 'GEN')");
    if (f.tamanho) {
        sql += QStringLiteral(" AND cy.TYPE_TAM = ?");
        v << *f.tamanho;
    }
    sql += QStringLiteral(" ORDER BY c.CRUN_NUMERO, c.CRUN_ID");

    QList<VisitaConfirmacaoReparos> r;
    db::Leitor l = c.le(sql, v);
    while (l.proxima()) {
        VisitaConfirmacaoReparos x;
        x.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
        x.numero = l.texto(QStringLiteral("CRUN_NUMERO"));
        x.atividadeEntrada = ouNulo(l, QStringLiteral("ACTVY_ID_IN"));
        x.saidaOficina = dataHoraOuNulo(l, QStringLiteral("CRUN_OFIC_EST_OUT"));
        x.iso = semEspacosAEsquerda(l.texto(QStringLiteral("TYPE_CODE")));
        // Size 40 with code "HC" gives "40HC", while 40 with "HCRF" is cut to "40HCR". The code is
        // not trimmed, so leading blanks in it use up some of the five characters. If either part
        // is null, `tipo` stays empty instead of showing half a type.
        if (!l.nulo(QStringLiteral("TYPE_TAM")) && !l.nulo(QStringLiteral("TYPE_COD_ARM")))
            x.tipo = (QString::number(l.inteiro(QStringLiteral("TYPE_TAM"))) + l.texto(QStringLiteral("TYPE_COD_ARM"))).left(5);
        x.classificacao = l.texto(QStringLiteral("CARG_CODE"));
        r.append(x);
    }
    return r;
}

namespace {

// The views are named by the program, never by data.
std::optional<TotalItens> leItens(db::Connection& c, const QString& visao, qint64 crunId)
{
    // The view's name goes in through `arg` because SQL cannot bind an identifier; the visit id is
    // still bound. Matching on both ESMT_ID and CRUN_ID ties the view's row to this estimate of
    // this visit, and LIMIT 1 keeps the lowest ESMT_ID if several are flagged as last.
    db::Leitor l = c.le(QStringLiteral("SELECT v.QTD_HORAS, v.TOT_MATERIAL, v.DAMAGE FROM ESTIMATIVAS e JOIN %1 v "
                                       "ON v.ESMT_ID = e.ESMT_ID AND v.CRUN_ID = e.CRUN_ID "
                                       "WHERE e.CRUN_ID = ? AND e.ESMT_ULT_REV = 1 ORDER BY e.ESMT_ID LIMIT 1")
                            .arg(visao),
                        {crunId});
    // No row and a row with null totals are different results: the first gives no TotalItens, the
    // second gives one whose fields are null.
    if (!l.proxima())
        return std::nullopt;
    return TotalItens{numeroOuNulo(l, QStringLiteral("QTD_HORAS")), numeroOuNulo(l, QStringLiteral("TOT_MATERIAL")),
                      numeroOuNulo(l, QStringLiteral("DAMAGE"))};
}

// The result has two levels of absence: an empty optional means that the view has no row for the
// visit, while an optional holding a null QVariant means that the row exists but its total is
// null.
std::optional<QVariant> leLavacao(db::Connection& c, const QString& visao, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT v.VL_TOT_GERAL FROM ESTIMATIVAS e JOIN %1 v "
                                       "ON v.ESMT_ID = e.ESMT_ID AND v.CRUN_ID = e.CRUN_ID "
                                       "WHERE e.CRUN_ID = ? AND e.ESMT_ULT_REV = 1 ORDER BY e.ESMT_ID LIMIT 1")
                            .arg(visao),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    return numeroOuNulo(l, QStringLiteral("VL_TOT_GERAL"));
}

}  // namespace

TotaisConfirmacaoReparos totaisConfirmacaoReparos(db::Connection& c, qint64 crunId, QChar tipoReparo)
{
    TotaisConfirmacaoReparos t;
    // 'A' turns on both flags. Each field filled costs one query: three for 'E', four for 'L' and
    // seven for 'A', so 100 visits read with 'A' run 700 queries. Any other letter runs none and
    // leaves every total without a value.
    const bool estrutura = tipoReparo == QLatin1Char('E') || tipoReparo == QLatin1Char('A');
    const bool lavacao = tipoReparo == QLatin1Char('L') || tipoReparo == QLatin1Char('A');
    if (estrutura) {
        t.normal = leItens(c, QStringLiteral("V_Total_Itens_Estimativa"), crunId);
        t.upgrade = leItens(c, QStringLiteral("V_Total_Itens_Estimativa_Upg"), crunId);
        t.terceiro = leItens(c, QStringLiteral("V_Total_Itens_Estimativa_TP"), crunId);
    }
    if (lavacao) {
        t.lavacaoSimples = leLavacao(c, QStringLiteral("V_Total_Itens_Estimativa_Com_Lavacao_Simples"), crunId);
        t.lavacaoQuimica = leLavacao(c, QStringLiteral("V_Total_Itens_Estimativa_Com_Lavacao_Quimica"), crunId);
        t.lavacaoSimplesTerceiro = leLavacao(c, QStringLiteral("V_Total_Itens_Estimativa_Com_Lavacao_Simples_TP"), crunId);
        t.lavacaoQuimicaTerceiro = leLavacao(c, QStringLiteral("V_Total_Itens_Estimativa_Com_Lavacao_Quimica_TP"), crunId);
    }
    return t;
}

QVariant saidaOficinaVisitaMaisNova(db::Connection& c, const QString& numero)
{
    // Newest means the highest CRUN_ID, not the latest date. If that visit has no exit time the
    // answer is null; it does not fall back to an older visit that has one.
    db::Leitor l = c.le(QStringLiteral("SELECT CRUN_OFIC_EST_OUT FROM CNTR_RUN WHERE CRUN_NUMERO = ? ORDER BY CRUN_ID DESC LIMIT 1"), {numero});
    if (!l.proxima())
        return {};
    return dataHoraOuNulo(l, QStringLiteral("CRUN_OFIC_EST_OUT"));
}

}  // namespace qv::dados
