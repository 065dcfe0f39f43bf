/*
 * Reads a unit's visit, a revision of its estimate and that revision's lines, then sums the lines
 * by who pays. The visit's CRUN_ID leads to the revision, and the revision's ESMT_ID leads to the
 * lines. The totals need no database: they work on the lines already read and ask a rule function
 * which group each one belongs to, so two screens can count the same lines differently. Nothing
 * here writes or opens a transaction, so a caller that needs the reads to agree with each other
 * must provide for that itself.
 */
#include "repair/dados/VisitaReparo.h"

#include "common/Texto.h"

#include <QLocale>

namespace qv::dados {

namespace {

QString apara(const QString& s) { return aparaEspacos(s); }

// A null gives empty text, and a value that does not convert to a number comes back as its own
// trimmed text.
QString textoNumero(const QVariant& v)
{
    if (v.isNull())
        return {};
    // The stored number as text in the workstation's own format, without grouping: "2250,5" on a
    // Brazilian workstation, "2250.5" on one that writes a decimal point.
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        return apara(v.toString());
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits hide binary rounding noise, and the 'g' format drops trailing
    // zeros, so 2250.50 shows one decimal. Values from 10^15 upwards would switch to exponent
    // form.
    return local.toString(d, 'g', 15);
}

// Shared by both revision queries, so each must select these five columns. The reader must already
// stand on a row.
RevisaoMostrada revisaoDaLinha(const db::Leitor& l)
{
    RevisaoMostrada r;
    r.esmtId = l.inteiro(QStringLiteral("ESMT_ID"));
    r.revisao = int(l.inteiro(QStringLiteral("ESMT_REVISAO")));
    r.dtRevisao = l.dataHora(QStringLiteral("ESMT_DT_REVISAO"));
    r.dtOriginal = l.dataHora(QStringLiteral("ESMT_DT_ORIGINAL"));
    r.codigo = apara(l.texto(QStringLiteral("ESMT_CODIGO")));
    return r;
}

}  // namespace

// Newest means the highest CRUN_ID, not the latest DATA_IN. The exige flags only switch the cargo
// and activity joins between inner and left; with a left join, a visit lacking that row is still
// found and its names come back empty.
std::optional<VisitaComNomes> visitaMaisNova(db::Connection& c, const QString& numero, SituacaoVisita situacao, ExigenciasVisita exige)
{
    // The joins a screen requires are inner joins, so a visit missing one of those rows is passed over
    // and an older complete visit shown instead.
    QString sql = QStringLiteral(
        "SELECT R.CRUN_ID, R.CRUN_NUMERO, R.CRUN_COMPLETED, R.CNTR_ID, R.ARM_ID, R.CARG_ID, R.OFIC_ID, R.ACTVY_ID_IN, "
        "R.DATA_IN, R.DATA_OUT, R.CRUN_STATUS, S.STAT_NOME, R.CRUN_STATUS_MAQ, SM.STAT_NOME AS STAT_NOME_MAQ, "
        "R.CRUN_OFIC_EST_IN, R.CRUN_OFIC_EST_OUT, R.CRUN_AUTREP_EST, R.CRUN_DATAOK, R.CRUN_DATA_PTI, R.CRUN_WORKORDER, "
        "C.CNTR_TARA, C.CNTR_CA, T.TYPE_CODE, T.TYPE_DESC, T.TYPE_NOME, T.TYPE_TIPO, K.CARG_CODE, K.CARG_NOME, A.ACTVY_NOME, "
        "O.ARM_NOME, O.ARM_TYPE, O.ARM_CODE, O.ARM_TP, O.ARM_LAVIMP_REPARO, O.ARM_BOX_PTI_OK, F.OFIC_CODE "
        "FROM CNTR_RUN R "
        "INNER JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
        "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
        "INNER JOIN ARMADOR O ON O.ARM_ID = R.ARM_ID "
        "INNER JOIN STATUS_TYPE S ON S.STAT_CODE = R.CRUN_STATUS "
        "%1 JOIN CARGAS K ON K.CARG_ID = R.CARG_ID "
        "%2 JOIN ATIVIDADES A ON A.ACTVY_ID = R.ACTVY_ID_IN "
        "LEFT JOIN STATUS_TYPE SM ON SM.STAT_CODE = R.CRUN_STATUS_MAQ "
        "LEFT JOIN OFICINAS F ON F.OFIC_ID = R.OFIC_ID "
        "WHERE R.CRUN_NUMERO = ?")
                      .arg(exige.carga ? QStringLiteral("INNER") : QStringLiteral("LEFT"),
                           exige.atividade ? QStringLiteral("INNER") : QStringLiteral("LEFT"));
    // Qualquer adds no condition, so it also finds a visit whose CRUN_COMPLETED is null or some
    // other letter, which neither of the other two situations would return.
    if (situacao == SituacaoVisita::Aberta)
        sql += QStringLiteral(" AND R.CRUN_COMPLETED = 'F'");
    else if (situacao == SituacaoVisita::Encerrada)
        sql += QStringLiteral(" AND R.CRUN_COMPLETED = 'T'");
    // The limit applies after the joins. If visit 90 has no cargo row and visit 85 is complete,
    // the result is 85 when the cargo is required and 90 when it is not.
    sql += QStringLiteral(" ORDER BY R.CRUN_ID DESC LIMIT 1");
    db::Leitor l = c.le(sql, {numero});
    if (!l.proxima())
        return std::nullopt;
    VisitaComNomes v;
    v.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    v.numero = apara(l.texto(QStringLiteral("CRUN_NUMERO")));
    // Anything but "T" counts as open, a null included.
    v.encerrada = apara(l.texto(QStringLiteral("CRUN_COMPLETED"))) == QLatin1String("T");
    v.cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
    v.armId = l.inteiro(QStringLiteral("ARM_ID"));
    v.cargId = l.inteiro(QStringLiteral("CARG_ID"));
    v.oficId = l.inteiro(QStringLiteral("OFIC_ID"));
    v.atividadeIn = int(l.inteiro(QStringLiteral("ACTVY_ID_IN")));
    v.atividadeNome = apara(l.texto(QStringLiteral("ACTVY_NOME")));
    v.dataIn = l.dataHora(QStringLiteral("DATA_IN"));
    v.dataOut = l.dataHora(QStringLiteral("DATA_OUT"));
    v.status = apara(l.texto(QStringLiteral("CRUN_STATUS")));
    v.statusNome = apara(l.texto(QStringLiteral("STAT_NOME")));
    v.statusMaq = apara(l.texto(QStringLiteral("CRUN_STATUS_MAQ")));
    v.statusMaqNome = apara(l.texto(QStringLiteral("STAT_NOME_MAQ")));
    v.oficIn = l.dataHora(QStringLiteral("CRUN_OFIC_EST_IN"));
    v.oficOut = l.dataHora(QStringLiteral("CRUN_OFIC_EST_OUT"));
    v.autRep = l.dataHora(QStringLiteral("CRUN_AUTREP_EST"));
    v.dataOk = l.dataHora(QStringLiteral("CRUN_DATAOK"));
    v.dataPti = l.dataHora(QStringLiteral("CRUN_DATA_PTI"));
    v.workorder = apara(l.texto(QStringLiteral("CRUN_WORKORDER")));
    // Passed as the raw value so that textoNumero can tell a null tare, shown empty, from a stored
    // zero.
    v.tara = textoNumero(l.valor(QStringLiteral("CNTR_TARA")));
    v.cntrCa = apara(l.texto(QStringLiteral("CNTR_CA")));
    v.typeCode = apara(l.texto(QStringLiteral("TYPE_CODE")));
    v.typeDesc = apara(l.texto(QStringLiteral("TYPE_DESC")));
    v.typeNome = apara(l.texto(QStringLiteral("TYPE_NOME")));
    v.typeTipo = apara(l.texto(QStringLiteral("TYPE_TIPO")));
    v.cargCode = apara(l.texto(QStringLiteral("CARG_CODE")));
    v.cargNome = apara(l.texto(QStringLiteral("CARG_NOME")));
    v.armNome = apara(l.texto(QStringLiteral("ARM_NOME")));
    v.armType = apara(l.texto(QStringLiteral("ARM_TYPE")));
    v.armCode = apara(l.texto(QStringLiteral("ARM_CODE")));
    v.armTp = apara(l.texto(QStringLiteral("ARM_TP")));
    v.armLavImpReparo = l.texto(QStringLiteral("ARM_LAVIMP_REPARO"));
    v.armBoxPtiOk = apara(l.texto(QStringLiteral("ARM_BOX_PTI_OK")));
    v.oficCode = apara(l.texto(QStringLiteral("OFIC_CODE")));
    return v;
}

// ESMT_ID settles a tie: if revision 2 exists with ids 40 and 44, 44 is taken.
std::optional<RevisaoMostrada> revisaoMostrada(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ESMT_ID, ESMT_REVISAO, ESMT_DT_REVISAO, ESMT_DT_ORIGINAL, ESMT_CODIGO FROM ESTIMATIVAS "
                                       "WHERE CRUN_ID = ? ORDER BY ESMT_REVISAO DESC, ESMT_ID DESC LIMIT 1"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    return revisaoDaLinha(l);
}

// Goes by the mark and not by the revision number, so it can differ from revisaoMostrada, and it
// gives nullopt for a visit whose revisions are all unmarked. If several are marked, the lowest
// ESMT_ID wins.
std::optional<RevisaoMostrada> revisaoMarcadaUltima(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ESMT_ID, ESMT_REVISAO, ESMT_DT_REVISAO, ESMT_DT_ORIGINAL, ESMT_CODIGO FROM ESTIMATIVAS "
                                       "WHERE CRUN_ID = ? AND ESMT_ULT_REV = 1 ORDER BY ESMT_ID LIMIT 1"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    return revisaoDaLinha(l);
}

namespace {
// Keeps a null apart from a stored zero, which a plain double could not do.
std::optional<double> numeroOuNuloReparo(const db::Leitor& l, const QString& coluna)
{
    if (l.nulo(coluna))
        return std::nullopt;
    return l.numero(coluna);
}
}  // namespace

// The service, damage and location joins are inner, so a line missing one of those rows is left
// out of the list and therefore out of any totals made from it.
QList<LinhaReparo> linhasDaRevisaoReparo(db::Connection& c, qint64 esmtId, FiltroLinhasReparo filtro)
{
    // The %1 column is named RESPO_CODE in both forms, so the reading loop works whether or not
    // REPARO_RESPONSE is joined.
    QString sql = QStringLiteral(
        "SELECT I.ITES_ITEM, I.ITES_STATUS, S.SERV_CODE, L.LOCAL_CODE, D.DAMAG_CODE, I.ITES_RESPONSAVEL, %1 AS RESPO_CODE, "
        "I.ITES_ADICIONAL, I.ITES_QUANT, I.ITES_QTD_HORAS, I.ITES_COMPRIMENTO, I.ITES_LARGURA, I.ITES_VLR_TOT_GERAL, "
        "I.ITES_VLR_TOT_HH_CB, I.ITES_VLR_TOT_MAT_CB, I.ITES_VLR_TOT_HORAS "
        "FROM ITENS_ESTIMATIVA I "
        "INNER JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID "
        "INNER JOIN REPARO_DAMAGE D ON D.DAMAG_ID = I.DAMAG_ID "
        "INNER JOIN REPARO_LOCAL L ON L.LOCAL_ID = I.LOCAL_ID ")
                      .arg(filtro.exigeResponsavel ? QStringLiteral("E.RESPO_CODE") : QStringLiteral("NULL"));
    // Being an inner join, this also removes the lines that have no matching RESPO_ID; it does
    // more than fetch the code.
    if (filtro.exigeResponsavel)
        sql += QStringLiteral("INNER JOIN REPARO_RESPONSE E ON E.RESPO_ID = I.RESPO_ID ");
    sql += QStringLiteral("WHERE I.ESMT_ID = ?");
    // Values must follow the order of the question marks: the revision first, then the visit,
    // which is appended only together with its clause.
    QVariantList parametros{esmtId};
    if (filtro.crunId > 0) {
        sql += QStringLiteral(" AND I.CRUN_ID = ?");
        parametros.append(filtro.crunId);
    }
    if (filtro.soContainer)
        sql += QStringLiteral(" AND S.SERV_TP_EQUIP = 'CON'");
    // ITES_ID fixes the order of lines that share an item number.
    sql += QStringLiteral(" ORDER BY I.ITES_ITEM, I.ITES_ID");
    db::Leitor l = c.le(sql, parametros);
    QList<LinhaReparo> r;
    while (l.proxima()) {
        LinhaReparo x;
        x.item = int(l.inteiro(QStringLiteral("ITES_ITEM")));
        x.status = apara(l.texto(QStringLiteral("ITES_STATUS")));
        x.servCode = apara(l.texto(QStringLiteral("SERV_CODE")));
        x.localCode = apara(l.texto(QStringLiteral("LOCAL_CODE")));
        x.damagCode = apara(l.texto(QStringLiteral("DAMAG_CODE")));
        x.responsavel = apara(l.texto(QStringLiteral("ITES_RESPONSAVEL")));
        x.respoCode = apara(l.texto(QStringLiteral("RESPO_CODE")));
        // The test is on null, not on the text: a column holding only blanks still makes an
        // upgrade line, with adicional empty.
        x.upgrade = !l.nulo(QStringLiteral("ITES_ADICIONAL"));
        x.adicional = apara(l.texto(QStringLiteral("ITES_ADICIONAL")));
        x.vlrHoras = numeroOuNuloReparo(l, QStringLiteral("ITES_VLR_TOT_HORAS"));
        x.quant = numeroOuNuloReparo(l, QStringLiteral("ITES_QUANT"));
        x.horas = numeroOuNuloReparo(l, QStringLiteral("ITES_QTD_HORAS"));
        x.comprimento = numeroOuNuloReparo(l, QStringLiteral("ITES_COMPRIMENTO"));
        x.largura = numeroOuNuloReparo(l, QStringLiteral("ITES_LARGURA"));
        x.vlrGeral = numeroOuNuloReparo(l, QStringLiteral("ITES_VLR_TOT_GERAL"));
        x.hhCb = l.numero(QStringLiteral("ITES_VLR_TOT_HH_CB"));
        x.matCb = l.numero(QStringLiteral("ITES_VLR_TOT_MAT_CB"));
        r.append(x);
    }
    return r;
}

// For two owner lines with hours 1.5 and null and labour 30 and 20, the owner gets 1.5 hours and
// 50 of labour: a null in the hours does not drop the line's money. The rule must hold a function,
// since calling an empty std::function throws std::bad_function_call.
TotaisPorPagador totaisPorPagador(const QList<LinhaReparo>& linhas, const RegraPagador& regra)
{
    TotaisPorPagador t;
    for (const LinhaReparo& l : linhas) {
        TotalGrupo* g = nullptr;
        switch (regra(l)) {
        case GrupoPagador::Dono: g = &t.dono; break;
        case GrupoPagador::Lessor: g = &t.lessor; break;
        case GrupoPagador::Upgrade: g = &t.upgrade; break;
        case GrupoPagador::Nenhum: break;
        }
        // Nenhum leaves the pointer null, so the line enters no group and is also absent from
        // geral().
        if (!g)
            continue;
        g->horas += l.horas.value_or(0);
        g->maoDeObra += l.hhCb;
        g->material += l.matCb;
    }
    return t;
}

// The flag is captured by value, so the rule can outlive this call. Party "T" counts for the owner
// while the visit is open and for nobody once it is closed.
RegraPagador regraPassagemOficina(bool visitaEncerrada)
{
    return [visitaEncerrada](const LinhaReparo& l) {
        // Tested before the status, so an upgrade line with status "X" still counts in its group.
        // Swapping the two tests would drop it.
        if (l.upgrade)
            return GrupoPagador::Upgrade;
        if (l.status == QLatin1String("X"))
            return GrupoPagador::Nenhum;
        const QString& p = l.responsavel;
        if (p == QLatin1String("O") || p == QLatin1String("I") || p == QLatin1String("S") ||
            (!visitaEncerrada && p == QLatin1String("T")))
            return GrupoPagador::Dono;
        // An empty or unknown party falls into Nenhum.
        return p == QLatin1String("U") ? GrupoPagador::Lessor : GrupoPagador::Nenhum;
    };
}

// Unlike the passage rule, this one also leaves out lines with a blank status, never looks at the
// upgrade flag and has no case for "T". An upgrade line with status "C" and party "O" is Upgrade
// there and Dono here.
RegraPagador regraCancelamentoOficina()
{
    return [](const LinhaReparo& l) {
        if (l.status.isEmpty() || l.status == QLatin1String("X"))
            return GrupoPagador::Nenhum;
        const QString& p = l.responsavel;
        if (p == QLatin1String("O") || p == QLatin1String("I") || p == QLatin1String("S"))
            return GrupoPagador::Dono;
        return p == QLatin1String("U") ? GrupoPagador::Lessor : GrupoPagador::Nenhum;
    };
}

}  // namespace qv::dados
