/*
 * Prices the handling of a gate movement and copies a pre-registration's estimate onto a visit.
 * The price comes from a direct call, or as two columns spliced into a larger SELECT and then
 * checked as they are read back. The copy has two forms built on the same column lists: one loops
 * over the missing revisions and also moves the survey date and status, the other works in set
 * statements. Both clear the visit's mark before inserting and recognise an earlier copy by
 * PRE_ESMT_ID.
 */
#include "gate/dados/Procedimentos.h"

#include "common/Gravacao.h"
#include "registers/dados/Handling.h"

#include <QStringList>

namespace qv::dados {

// A movement at 14:37:52 is priced as 14:37:00. colunasHandlingPortaria drops the seconds the same
// way; change both together, or the two routes can disagree at the edge of a band.
double valorHandlingPortaria(db::Connection& c, qint64 armId, const QDateTime& movimento, int tamanho)
{
    // The time as typed at the gate, to the minute ("HH:MM" and ":00").
    return valorHandlingDoMovimento(c, armId, QDateTime(movimento.date(), QTime(movimento.time().hour(), movimento.time().minute())),
                                    tamanho);
}

// Values are appended to params as the text grows, so the caller must have added the values of its
// earlier placeholders before this call and add the later ones after it.
QString colunasHandlingPortaria(qint64 armId, const QDateTime& movimento, const QString& tamanho, QVariantList& params)
{
    const int dia = diaSemanaHandling(movimento.date());
    const QTime hora(movimento.time().hour(), movimento.time().minute());
    // A statement of its own, because C++ leaves the order of two calls within one sum open, and
    // the values could then land in params in a different order from their placeholders.
    QString sql = subconsultaValorHandling(tamanho, armId, dia, hora, params) + QStringLiteral(" AS HAND_VALOR, ");
    return sql + subconsultaFaixaSemValor(tamanho, armId, dia, hora, params) + QStringLiteral(" AS HAND_SEM_VALOR, ");
}

double valorHandlingLido(const db::Leitor& l)
{
    // Tested before the value is read, so a band without a value throws instead of passing for a
    // movement that no band covers.
    if (l.inteiro(QStringLiteral("HAND_SEM_VALOR")) != 0)
        throw Recusa(kFaixaHandlingSemValor);
    return l.numero(QStringLiteral("HAND_VALOR"));
}

namespace {

// The header and line columns a pre-registration's estimate shares with a visit's.
const QStringList& colunasCabecalho()
{
    // Used as the INSERT list and, through cabecalhoCopiado, as the SELECT list, so a name added
    // here must exist in both ESTIMATIVAS and PRE_ESTIMATIVAS. CRUN_ID and PRE_ESMT_ID are absent
    // because the INSERTs name them themselves.
    static const QStringList c = {
        QStringLiteral("ESMT_REVISAO"),          QStringLiteral("ESMT_CODIGO"),          QStringLiteral("ESMT_CODIGO_REEF"),
        QStringLiteral("ESMT_ADICIONAL"),        QStringLiteral("ESMT_COD_ADIC"),        QStringLiteral("ESMT_REFERENCIA"),
        QStringLiteral("ESMT_DT_ORIGINAL"),      QStringLiteral("ESMT_DT_REVISAO"),      QStringLiteral("USUA_ID"),
        QStringLiteral("FUNC_ID"),               QStringLiteral("ARM_ID"),               QStringLiteral("ESMT_VLR_HORA"),
        QStringLiteral("ESMT_FRANQUIA"),         QStringLiteral("ESMT_VLR_SEGURO"),      QStringLiteral("ESMT_OBSERVACAO"),
        QStringLiteral("ESMT_STATUS"),           QStringLiteral("CONDIT_ID"),            QStringLiteral("ESMT_VLR_TOT_PROP"),
        QStringLiteral("ESMT_VLR_TOT_LESSEE"),   QStringLiteral("ESMT_QTD_HORAS"),       QStringLiteral("ESMT_DT_ONHIRE"),
        QStringLiteral("ESMT_DT_VIST_PROP"),     QStringLiteral("ESMT_VISTORIADOR_PROP"), QStringLiteral("ESMT_DT_VISTERC"),
        QStringLiteral("ESMT_DOC_VISTERC"),      QStringLiteral("ESMT_VL_VISTERC"),      QStringLiteral("ESMT_APRV_VISTERC"),
        QStringLiteral("ESMT_DT_ENVIADO"),       QStringLiteral("ESMT_ULT_REV"),         QStringLiteral("ESMT_DT_APROVADO"),
        QStringLiteral("ESMT_APROV_POR"),        QStringLiteral("ESMT_DOC_APROV"),       QStringLiteral("ESMT_VLR_APROV"),
        QStringLiteral("ESMT_DT_APROV_LESSEE"),  QStringLiteral("ESMT_APROV_POR_LESSEE"), QStringLiteral("ESMT_DOC_APROV_LESSEE"),
        QStringLiteral("ESMT_VLR_APROV_LESSEE"),
    };
    return c;
}

// ESMT_ID and CRUN_ID stay out of the list: a copied line must point at the copy and its visit,
// not at its source.
const QStringList& colunasItem()
{
    static const QStringList c = {
        QStringLiteral("ITES_ITEM"),            QStringLiteral("SERV_ID"),             QStringLiteral("REPARM_ID"),
        QStringLiteral("DAMAG_ID"),             QStringLiteral("LOCAL_ID"),            QStringLiteral("RESPO_ID"),
        QStringLiteral("ITES_RESPONSAVEL"),     QStringLiteral("ITES_STATUS"),         QStringLiteral("ITES_QUANT"),
        QStringLiteral("ITES_COMPRIMENTO"),     QStringLiteral("ITES_LARGURA"),        QStringLiteral("ITES_QTD_HORAS"),
        QStringLiteral("ITES_VLR_TOT_HORAS"),   QStringLiteral("ITES_VLR_TOT_MATERIAL"), QStringLiteral("ITES_VLR_TOT_HH_CB"),
        QStringLiteral("ITES_VLR_TOT_MAT_CB"),  QStringLiteral("ITES_VLR_TOT_GERAL"),  QStringLiteral("ITES_OBSERVACAO"),
        QStringLiteral("ITES_ADICIONAL"),       QStringLiteral("ITES_ROZ"),            QStringLiteral("ITES_ROZ_VALOR"),
    };
    return c;
}

// The header columns as read from the pre-estimate P for a copy onto a visit (bound once, the visit's
// id): a copy takes the revision number after the visit's highest (a new visit's copies keep 0, 1, 2 in
// the order they were made), and only the pre-registration's newest marked revision stays marked, since
// a visit has one revision of each number and one marked revision.
QString cabecalhoCopiado()
{
    // With revisions 0 and 1 on the visit, the first copy takes 1 + 1 = 2; with none, -1 + 1 = 0.
    // If sources 10 and 12 are both marked, 10 is copied with 0 and 12 keeps its 1.
    QStringList cols;
    // The order must stay that of colunasCabecalho, since INSERT ... SELECT pairs columns by
    // position, not by name.
    for (const QString& c : colunasCabecalho()) {
        if (c == QLatin1String("ESMT_REVISAO"))
            cols << QStringLiteral("COALESCE((SELECT MAX(V.ESMT_REVISAO) FROM ESTIMATIVAS V WHERE V.CRUN_ID = ?), -1) "
                                   "+ ROW_NUMBER() OVER (ORDER BY P.ESMT_ID)");
        else if (c == QLatin1String("ESMT_ULT_REV"))
            cols << QStringLiteral("CASE WHEN P.ESMT_ULT_REV = 1 AND EXISTS (SELECT 1 FROM PRE_ESTIMATIVAS P2 "
                                   "WHERE P2.PRECAD_ID = P.PRECAD_ID AND P2.ESMT_ULT_REV = 1 AND P2.ESMT_ID > P.ESMT_ID) "
                                   "THEN 0 ELSE P.ESMT_ULT_REV END");
        else
            cols << QStringLiteral("P.") + c;
    }
    return cols.join(QStringLiteral(", "));
}

// Before a marked revision is copied onto the visit, the visit's own mark goes (bound: visit, pre-registration).
const QString kDesmarcaVisita = QStringLiteral(
    "UPDATE ESTIMATIVAS SET ESMT_ULT_REV = 0 WHERE CRUN_ID = ? AND ESMT_ULT_REV = 1 AND EXISTS (SELECT 1 FROM PRE_ESTIMATIVAS P "
    "WHERE P.PRECAD_ID = ? AND P.ESMT_ULT_REV = 1 AND NOT EXISTS (SELECT 1 FROM PRE_ESTIMATIVAS P2 WHERE P2.PRECAD_ID = P.PRECAD_ID "
    "AND P2.ESMT_ULT_REV = 1 AND P2.ESMT_ID > P.ESMT_ID) AND NOT EXISTS (SELECT 1 FROM ESTIMATIVAS E WHERE E.CRUN_ID = ? "
    "AND E.PRE_ESMT_ID = P.ESMT_ID))");

}  // namespace

int prCopiaEstimativa(db::Connection& c, qint64 precadId, qint64 crunId)
{
    if (precadId <= 0 || crunId <= 0)
        return 0;
    return c.transaction([&] {
        // The revisions of the pre-registration this visit does not have yet.
        QList<qint64> faltam;
        {
            // The ids are collected first and the reader goes out of scope before anything is
            // written. Their order decides the revision numbers the copies get.
            db::Leitor l = c.le(QStringLiteral("SELECT P.ESMT_ID FROM PRE_ESTIMATIVAS P WHERE P.PRECAD_ID = ? AND NOT EXISTS "
                                               "(SELECT 1 FROM ESTIMATIVAS E WHERE E.CRUN_ID = ? AND E.PRE_ESMT_ID = P.ESMT_ID) "
                                               "ORDER BY P.ESMT_ID"),
                                {precadId, crunId});
            while (l.proxima())
                faltam << l.inteiro(QStringLiteral("ESMT_ID"));
        }
        const QString cab = colunasCabecalho().join(QStringLiteral(", "));
        const QString itens = colunasItem().join(QStringLiteral(", "));
        // Has to come before the inserts, or the visit would hold two marked revisions. The
        // statement changes nothing when the newest marked source is already on the visit, so a
        // late copy of an older revision leaves the mark where it is.
        if (!faltam.isEmpty())
            c.exec(kDesmarcaVisita, {crunId, precadId, crunId});
        const QString copiado = cabecalhoCopiado();
        for (const qint64 origem : std::as_const(faltam)) {
            // Bound in text order: the visit for CRUN_ID, the visit again inside the revision
            // subquery, then the source. Each run selects one row, so ROW_NUMBER is 1 and MAX does
            // the counting. The returned id is what the lines below attach to.
            const qint64 novo = c.scalar(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, PRE_ESMT_ID, %1) SELECT ?, P.ESMT_ID, %2 "
                                                        "FROM PRE_ESTIMATIVAS P WHERE P.ESMT_ID = ? RETURNING ESMT_ID")
                                             .arg(cab, copiado),
                                         {crunId, crunId, origem})
                                    .toLongLong();
            c.exec(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, %1) SELECT ?, ?, %1 FROM PRE_ITENS_ESTIMATIVA "
                                  "WHERE ESMT_ID = ? ORDER BY ITES_ITEM")
                       .arg(itens),
                   {novo, crunId, origem});
        }
        // The survey made at the pre-gate is the visit's survey.
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET "
                              "CRUN_DT_VISTORIA = COALESCE(CRUN_DT_VISTORIA, (SELECT P.DATA_VIST FROM PRECADRECEB P WHERE P.PRECAD_ID = ?)), "
                              "CRUN_STATUS = CASE WHEN CRUN_STATUS = 'WS' THEN COALESCE((SELECT NULLIF(TRIM(P.PRE_STATUS), '') "
                              "FROM PRECADRECEB P WHERE P.PRECAD_ID = ?), CRUN_STATUS) ELSE CRUN_STATUS END "
                              "WHERE CRUN_ID = ?"),
               {precadId, precadId, crunId});
        // Can be 0 although the visit's survey date and status were just updated, since that
        // update does not depend on there being revisions to copy.
        return int(faltam.size());
    });
}

void copiaEstimativasDoPreCadastro(db::Connection& c, qint64 precadId, qint64 crunId)
{
    if (precadId <= 0 || crunId <= 0)
        return;
    c.transaction([&] {
        const QString cab = colunasCabecalho().join(QStringLiteral(", "));
        const QString itens = colunasItem().join(QStringLiteral(", "));
        // Every revision the visit does not have yet, in one statement, then the lines of the copies
        // that have none yet, in another.
        c.exec(kDesmarcaVisita, {crunId, precadId, crunId});
        // ROW_NUMBER counts after the WHERE, so only missing revisions are numbered: with 0 and 1
        // on the visit, two new ones take 2 and 3, as in the loop of prCopiaEstimativa.
        c.exec(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, PRE_ESMT_ID, %1) SELECT ?, P.ESMT_ID, %2 "
                                                   "FROM PRE_ESTIMATIVAS P WHERE P.PRECAD_ID = ? AND NOT EXISTS "
                                                   "(SELECT 1 FROM ESTIMATIVAS E WHERE E.CRUN_ID = ? AND E.PRE_ESMT_ID = P.ESMT_ID) "
                                                   "ORDER BY P.ESMT_ID")
                                        .arg(cab, cabecalhoCopiado()),
                                    {crunId, crunId, precadId, crunId});
        // No ids are returned by the insert above, so the lines find their copy through
        // PRE_ESMT_ID within this visit. A copy that already has a line is skipped whole, which
        // keeps a second run from doubling them.
        c.exec(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, %1) SELECT E.ESMT_ID, ?, %2 "
                              "FROM PRE_ITENS_ESTIMATIVA I INNER JOIN ESTIMATIVAS E ON E.PRE_ESMT_ID = I.ESMT_ID AND E.CRUN_ID = ? "
                              "WHERE NOT EXISTS (SELECT 1 FROM ITENS_ESTIMATIVA X WHERE X.ESMT_ID = E.ESMT_ID) "
                              "ORDER BY I.ESMT_ID, I.ITES_ITEM")
                   .arg(itens, QStringLiteral("I.") + colunasItem().join(QStringLiteral(", I."))),
               {crunId, crunId});
    });
}

}  // namespace qv::dados
