/*
 * Writes date stamps on a visit's CNTR_RUN row, nearly all through one helper that builds a single
 * conditional UPDATE. The time is an SQL expression from the dialect, so the database evaluates
 * it, and the conditions sit in the WHERE clause, so a stamp that does not apply changes no row
 * and nothing is reported. Most stamps keep the first time written; a few overwrite. The estimate
 * stamp and the photo requeue also touch a second table, inside the same transaction.
 */
#include "repair/dados/Carimbos.h"

namespace qv::dados {

namespace {

// One stamp: SET coluna = valor WHERE CRUN_ID = ? [AND condicao].
void carimba(db::Connection& c, qint64 crunId, const QString& coluna, const QString& valor, const QString& condicao,
             const QVariantList& extras = {})
{
    c.transaction([&] {
        // Column, value and condition are spliced in as SQL text, so callers pass only fixed names
        // and dialect expressions; data goes through the placeholders.
        QString sql = QStringLiteral("UPDATE CNTR_RUN SET %1 = %2 WHERE CRUN_ID = ?").arg(coluna, valor);
        if (!condicao.isEmpty())
            sql += QStringLiteral(" AND ") + condicao;
        // Placeholders are positional: the visit id comes first, then the extras in the order the
        // condition names them.
        c.exec(sql, QVariantList{crunId} + extras);
    });
}

// The first call wins: a repeat finds the column filled, matches no row and leaves the earlier
// time.
void soSeVazio(db::Connection& c, qint64 crunId, const QString& coluna)
{
    carimba(c, crunId, coluna, c.dialect().agora(), coluna + QStringLiteral(" IS NULL"));
}

// The server's clock some minutes ahead (a constant of the program, not a value).
QString adiante(db::Connection& c, int minutos)
{
    return c.dialect().somaMinutos(c.dialect().agora(), QString::number(minutos));
}

}  // namespace

void MarcaDataAvaAtua(db::Connection& c, qint64 crunId) { soSeVazio(c, crunId, QStringLiteral("DATA_AVA_ATUA")); }
void MarcaDataVistOkAtua(db::Connection& c, qint64 crunId) { soSeVazio(c, crunId, QStringLiteral("DATA_VIST_OK_ATUA")); }
void MarcaInicioReparo(db::Connection& c, qint64 crunId) { soSeVazio(c, crunId, QStringLiteral("DATA_REP_INIC")); }
void MarcaDataRepAtua(db::Connection& c, qint64 crunId) { soSeVazio(c, crunId, QStringLiteral("DATA_REP_ATUA")); }
void MarcaDataPtiOk(db::Connection& c, qint64 crunId) { soSeVazio(c, crunId, QStringLiteral("DATA_PTI_OK_ATUA")); }
void MarcaDataPtiDm(db::Connection& c, qint64 crunId) { soSeVazio(c, crunId, QStringLiteral("DATA_PTI_DM_ATUA")); }

// Unconditional, so each call replaces the previous time.
void MarcaDataVistTempoReal(db::Connection& c, qint64 crunId)
{
    carimba(c, crunId, QStringLiteral("CRUN_DT_VIST_TEMPO_REAL"), c.dialect().agora(), {});
}

// Shares its column with MarcaDataVistOkAtua, so whichever runs first sets the time.
void MarcaVistOkPti(db::Connection& c, qint64 crunId)
{
    carimba(c, crunId, QStringLiteral("DATA_VIST_OK_ATUA"), c.dialect().agora(),
            QStringLiteral("CRUN_DATA_PTI IS NOT NULL AND CRUN_OFIC_EST_IN IS NULL AND DATA_VIST_OK_ATUA IS NULL"));
}

void MarcaFimReparoOficina(db::Connection& c, qint64 crunId)
{
    // Called at 14:00 this stores 14:02, unless another repair-end stamp already filled the
    // column.
    carimba(c, crunId, QStringLiteral("DATA_REP_FIM"), adiante(c, 2), QStringLiteral("DATA_REP_FIM IS NULL"));
}

void MarcaFimReparoLavador(db::Connection& c, qint64 crunId)
{
    carimba(c, crunId, QStringLiteral("DATA_REP_FIM"), adiante(c, 2), QStringLiteral("DATA_REP_FIM IS NULL"));
}

void MarcaFimReparoPti(db::Connection& c, qint64 crunId)
{
    carimba(c, crunId, QStringLiteral("DATA_REP_FIM"), c.dialect().agora(),
            QStringLiteral("DATA_REP_FIM IS NULL AND CRUN_DATA_PTI IS NOT NULL"));
}

QDateTime MarcaDataEstAtua(db::Connection& c, qint64 crunId, int revisao, qint64 esmtId)
{
    return c.transaction([&] {
        // Revision 0 keeps the first stamp. A later one overwrites it, but only while the visit is
        // still at that revision: 2 passed for a visit at 3 changes nothing there.
        if (revisao == 0)
            soSeVazio(c, crunId, QStringLiteral("DATA_EST_ATUA"));
        else
            carimba(c, crunId, QStringLiteral("DATA_EST_ATUA"), c.dialect().agora(), QStringLiteral("CRUN_VIST_REVISAO = ?"),
                    {revisao});
        // The estimate keeps its own first stamp, even when the visit's is overwritten; an id of 0
        // skips this step.
        if (esmtId > 0)
            c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET DATA_EST_ATUA = %1 WHERE ESMT_ID = ? AND CRUN_ID = ? "
                                  "AND DATA_EST_ATUA IS NULL")
                       .arg(c.dialect().agora()),
                   {esmtId, crunId});
        // Read back because the stored time may be an earlier stamp rather than this call's.
        return db::Connection::dataHora(
            c.scalar(QStringLiteral("SELECT DATA_EST_ATUA FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}));
    });
}

// CRUN_OFIC_EST_OUT picks the column: filled, the repair end; empty with CRUN_DATAOK filled, the
// estimate stamp; both empty, no row matches.
void FinalizaReparoReefer(db::Connection& c, qint64 crunId)
{
    const QString agora = c.dialect().agora();
    c.transaction([&] {
        // The target and its emptiness are read by the update itself: a stamp another workstation
        // wrote meanwhile stands.
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET "
                              "DATA_REP_FIM = CASE WHEN CRUN_OFIC_EST_OUT IS NOT NULL AND DATA_REP_FIM IS NULL "
                              "THEN %1 ELSE DATA_REP_FIM END, "
                              "DATA_EST_ATUA = CASE WHEN CRUN_OFIC_EST_OUT IS NULL AND CRUN_DATAOK IS NOT NULL "
                              "AND DATA_EST_ATUA IS NULL THEN %1 ELSE DATA_EST_ATUA END "
                              "WHERE CRUN_ID = ? AND ((CRUN_OFIC_EST_OUT IS NOT NULL AND DATA_REP_FIM IS NULL) "
                              "OR (CRUN_OFIC_EST_OUT IS NULL AND CRUN_DATAOK IS NOT NULL AND DATA_EST_ATUA IS NULL))")
                   .arg(agora),
               {crunId});
    });
}

void ReenviaFotos(db::Connection& c, qint64 crunId)
{
    // The new time and the removal of the send rows commit together, so neither stands without the
    // other.
    c.transaction([&] {
        carimba(c, crunId, QStringLiteral("DATA_FOTO_ATUA"), adiante(c, 10), {});
        c.exec(QStringLiteral("DELETE FROM FOTOS_ENVIOS WHERE CRUN_ID = ?"), {crunId});
    });
}

}  // namespace qv::dados
