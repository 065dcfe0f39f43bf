/*
 * Answers its questions with one parameterised SELECT apiece on the caller's connection and keeps
 * nothing between calls. A missing row or a NULL comes back as an invalid or null variant, which
 * the Qt conversions turn into empty text, 0 or false, so these readers do not report absence
 * separately.
 */
#include "repair/dados/Consultas.h"

#include "platform/seguranca/Credenciais.h"

namespace qv::dados {

QString DescricaoLocal(db::Connection& c, const QString& codigoLocal)
{
    return c.scalar(QStringLiteral("SELECT LOCAL_DESC_NOME FROM LOCAL_DESCRICAO WHERE LOCAL_DESC_CODE = ?"), {codigoLocal})
        .toString()
        .trimmed();
}

qint64 TipoArmador(db::Connection& c, qint64 armId)
{
    return c.scalar(QStringLiteral("SELECT ARM_ID_TP FROM ARMADOR WHERE ARM_ID = ?"), {armId}).toLongLong();
}

double ValorHoraArmador(db::Connection& c, qint64 armId)
{
    return c.scalar(QStringLiteral("SELECT ARM_HH FROM ARMADOR WHERE ARM_ID = ?"), {armId}).toDouble();
}

bool VerificaLimiteLumpSum(db::Connection& c, qint64 armId, qint64 crunId)
{
    // The comparison is the database's, in its exact decimals: one cent above the limit counts.
    const QVariant acima = c.scalar(QStringLiteral("SELECT CASE WHEN V.DAMAGE > A.ARM_LUMPSUM_LIMITE THEN 1 ELSE 0 END "
                                                   "FROM ARMADOR A INNER JOIN V_Total_Itens_Estimativa_Geral_LumpSum V ON V.CRUN_ID = ? "
                                                   "WHERE A.ARM_ID = ? AND A.ARM_LUMPSUM_LIMITE IS NOT NULL"),
                                    {crunId, armId});
    // The query gives no row when the visit has no total or the limit is NULL; the variant then
    // converts to 0 and the answer is false.
    return acima.toInt() == 1;
}

int QtdItensEstimativa(db::Connection& c, qint64 crunId)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ? AND ESMT_ID IS NOT NULL"), {crunId}).toInt();
}

CredenciaisEIR CredenciaisApiEIR(db::Connection& c, qint64 armId)
{
    return credenciaisApiEIR(c, armId, seguranca::chaveCredenciais()).value_or(CredenciaisEIR{});
}

}  // namespace qv::dados
