/*
 * Answers small questions with one read each and turns a missing row into a plain value instead of
 * an error. The public functions keep no state and can be called in any order. Two private helpers
 * hold the SQL that is shared, one for the folder columns and one for the transport value, so the
 * callers of each cannot drift apart in which row they pick.
 */
#include "containers/regras/Consultas.h"

#include "common/Texto.h"

namespace qv {

namespace {

// The column name is spliced into the SQL because a placeholder can only stand for a value, so
// `coluna` must stay a fixed name from the code. With several rows for a depot, the lowest CONF_ID
// decides.
QString pastaDoDeposito(db::Connection& c, qint64 depotId, const QString& coluna)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT %1 FROM CONFIGURACAO WHERE DEPOT_ID = ? ORDER BY CONF_ID LIMIT 1").arg(coluna),
                                {depotId});
    // An invalid QVariant is also null, so this one test covers both a missing row and an empty
    // column.
    return v.isNull() ? QString() : aparaEspacos(v.toString());
}

// `tamanho` goes in as SQL text: "?" for a bound size, or a column expression when the query is
// embedded. LIMIT 1 keeps the result scalar, which the embedded use depends on.
QString consultaTransporteArmador(const QString& tamanho)
{
    return QStringLiteral("SELECT ARM_TRANSP_VLR FROM ARMADOR_TRANSPORTE WHERE ARM_ID = ? AND TERM_ID = ? AND ARM_TRANSP_TAM = %1 "
                          "ORDER BY ARM_TRANSP_ID LIMIT 1")
        .arg(tamanho);
}

}  // namespace

double ValorTransporteArmador(db::Connection& c, qint64 armId, qint64 termId, const QString& tamanho)
{
    const QVariant v = c.scalar(consultaTransporteArmador(QStringLiteral("?")), {armId, termId, tamanho});
    return v.isNull() ? 0.0 : v.toDouble();
}

QString subconsultaTransporteArmador(qint64 armId, qint64 termId, const QString& tamanho, QVariantList& params)
{
    // Placeholders are matched by position, so call this when `params` holds exactly the values of
    // the placeholders that precede the subquery in the final statement. A placeholder inside
    // `tamanho` needs its value appended right after these two.
    params << armId << termId;
    return QLatin1Char('(') + consultaTransporteArmador(tamanho) + QLatin1Char(')');
}

bool ArmadorParceiro(db::Connection& c, qint64 armId, qint64 armIdParceiro)
{
    return c.scalar(QStringLiteral("SELECT ARM_PARC_ID FROM ARMADOR_PARCEIRO WHERE ARM_ID = ? AND ARM_ID_PARCEIRO = ? LIMIT 1"),
                    {armId, armIdParceiro})
        .isValid();
}

bool ArmadorExigeBL(db::Connection& c, const QString& codigo)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT ARM_BL FROM ARMADOR WHERE ARM_CODE = ? ORDER BY ARM_ID LIMIT 1"), {codigo});
    return !v.isNull() && v.toString() == QLatin1String("T");
}

QString ArmadorPorCNPJ(db::Connection& c, const QString& cnpj)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ARM_CODE, ARM_NOME FROM ARMADOR WHERE ARM_CNPJ = ? ORDER BY ARM_ID LIMIT 1"), {cnpj});
    if (!l.proxima())
        return {};
    return aparaEspacos(l.texto(QStringLiteral("ARM_CODE"))) + QStringLiteral(" - ") + aparaEspacos(l.texto(QStringLiteral("ARM_NOME")));
}

QString TransportadoraWeb(db::Connection& c, const QString& cnpj)
{
    // The inner joins leave out a registration without an item or whose item has no carrier. Only
    // the newest joined row is looked at, so an older active registration does not make up for a
    // newer cancelled one.
    db::Leitor l = c.le(QStringLiteral("SELECT T.TRANSP_CODE, T.TRANSP_NOME, U.WEB_SITUACAO FROM ITENS_WEB I "
                                       "INNER JOIN TRANSPORT T ON T.TRANSP_ID = I.TRANSP_ID "
                                       "INNER JOIN USUA_WEB U ON U.WEB_ID = I.WEB_ID "
                                       "WHERE U.WEB_CNPJ = ? ORDER BY I.WEB_ID DESC, I.ID DESC LIMIT 1"),
                        {cnpj});
    // Tested before the status, so a cancelled registration whose carrier has no name still
    // answers ";".
    if (!l.proxima() || l.nulo(QStringLiteral("TRANSP_NOME")))
        return QStringLiteral(";");
    if (l.texto(QStringLiteral("WEB_SITUACAO")) != QLatin1String("A"))
        return QStringLiteral("Erro;Cadastro da Web da Transportadora Cancelado");
    return aparaEspacos(l.texto(QStringLiteral("TRANSP_CODE"))) + QLatin1Char(';') + aparaEspacos(l.texto(QStringLiteral("TRANSP_NOME")));
}

QString PastaFotos(db::Connection& c, qint64 depotId)
{
    return pastaDoDeposito(c, depotId, QStringLiteral("CONF_PATH"));
}

QString PastaTermos(db::Connection& c, qint64 depotId)
{
    return pastaDoDeposito(c, depotId, QStringLiteral("CONF_TERMO_LOCAL"));
}

}  // namespace qv
