/*
 * Keeps the drivers' occurrences and decides from them whether a driver is blocked. The list and
 * the blocking check share one column list, one ordering and one row reader, so the first
 * occurrence listed for a driver is the one the check judges when his CPF is his alone. Writes go
 * through the shared table helper or plain deletes, and the caller owns the transaction.
 */
#include "registers/dados/Motoristas.h"

#include "common/dados/Tabela.h"

namespace qv::dados {

namespace {

// Earliest first; an occurrence without a date is the earliest on every engine (the engines disagree on
// where nulls sort), and the earlier entry comes first between two of the same minute, so the check and
// the notice always take the same row.
const QString kPrimeiraPrimeiro =
    QStringLiteral(" ORDER BY CASE WHEN O.OCMOT_DATA IS NULL THEN 0 ELSE 1 END, O.OCMOT_DATA, O.OCMOT_ID");

// Qualified with O, so each query using these columns or the ordering above must give MOTOR_OCOR
// that alias.
const QString kColunas = QStringLiteral("O.OCMOT_ID, O.MOTO_ID, O.OCMOT_DATA, O.OCMOT_STATUS, O.OCMOT_TEXTO");

// Reads the current row by bare column name, so it also serves the wider join in
// bloqueioDoMotorista; the reader must already stand on a row.
OcorrenciaMotorista ocorrencia(const db::Leitor& l)
{
    OcorrenciaMotorista o;
    o.id = l.inteiro(QStringLiteral("OCMOT_ID"));
    o.motoId = l.inteiro(QStringLiteral("MOTO_ID"));
    o.data = l.dataHora(QStringLiteral("OCMOT_DATA"));
    o.status = l.texto(QStringLiteral("OCMOT_STATUS"));
    o.texto = l.texto(QStringLiteral("OCMOT_TEXTO"));
    return o;
}

const Tabela& tabelaOcorrencias()
{
    static const Tabela t(QStringLiteral("MOTOR_OCOR"), QStringLiteral("OCMOT_ID"));
    return t;
}

}  // namespace

// Trimmed first, so a padded "B " still shows as blocked, while an empty status shows as released.
QString textoStatusOcorrencia(const QString& status)
{
    return status.trimmed() == QLatin1String("B") ? QStringLiteral("BLOQUEADO") : QStringLiteral("LIBERADO");
}

QList<OcorrenciaMotorista> ocorrenciasDoMotorista(db::Connection& c, qint64 motoId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ") + kColunas + QStringLiteral(" FROM MOTOR_OCOR O WHERE O.MOTO_ID = ?") +
                            kPrimeiraPrimeiro,
                        {motoId});
    QList<OcorrenciaMotorista> out;
    while (l.proxima())
        out.append(ocorrencia(l));
    return out;
}

std::optional<OcorrenciaMotorista> leOcorrencia(db::Connection& c, qint64 id)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ") + kColunas + QStringLiteral(" FROM MOTOR_OCOR O WHERE O.OCMOT_ID = ?"), {id});
    if (!l.proxima())
        return std::nullopt;
    return ocorrencia(l);
}

qint64 gravaOcorrencia(db::Connection& c, const OcorrenciaMotorista& o, bool* incluida)
{
    // The driver's id is among the written values, so a change stores the MOTO_ID it is given;
    // callers must fill it for existing rows too.
    const Tabela::Gravado g = tabelaOcorrencias().grava(c, o.id,
                                                        {{QStringLiteral("MOTO_ID"), o.motoId},
                                                         {QStringLiteral("OCMOT_DATA"), o.data},
                                                         {QStringLiteral("OCMOT_STATUS"), o.status},
                                                         {QStringLiteral("OCMOT_TEXTO"), o.texto}});
    if (incluida)
        *incluida = g.incluido;
    return g.id;
}

bool excluiOcorrencia(db::Connection& c, qint64 id)
{
    return tabelaOcorrencias().exclui(c, id);
}

bool excluiMotorista(db::Connection& c, qint64 motoId)
{
    // The occurrences first (they name the driver); a driver already gone leaves them to the caller's
    // rollback.
    c.exec(QStringLiteral("DELETE FROM MOTOR_OCOR WHERE MOTO_ID = ?"), {motoId});
    // Only the driver's own row decides the result, however many occurrences were deleted before
    // it.
    return c.exec(QStringLiteral("DELETE FROM MOTORISTAS WHERE MOTO_ID = ?"), {motoId}).numRowsAffected() > 0;
}

std::optional<BloqueioMotorista> bloqueioDoMotorista(db::Connection& c, const QString& cpf)
{
    // The inner join gives no row for a driver without occurrences, which reads as free; the left
    // join keeps a driver who has no carrier. If several drivers share the CPF, the earliest
    // occurrence among all of them is taken.
    db::Leitor l = c.le(QStringLiteral("SELECT M.MOTO_CPF, M.MOTO_NOME, T.TRANSP_NOME, ") + kColunas +
                            QStringLiteral(" FROM MOTORISTAS M"
                                           " INNER JOIN MOTOR_OCOR O ON O.MOTO_ID = M.MOTO_ID"
                                           " LEFT JOIN TRANSPORT T ON T.TRANSP_ID = M.TRANSP_ID"
                                           " WHERE M.MOTO_CPF = ?") +
                            kPrimeiraPrimeiro + QStringLiteral(" LIMIT 1"),
                        {cpf});
    if (!l.proxima())
        return std::nullopt;
    BloqueioMotorista b;
    b.ocorrencia = ocorrencia(l);
    // Tested after the row is chosen, not in the WHERE clause: with "L" on the 1st and "B" on the
    // 5th, a filter on "B" would find the later block, while here the "L" comes first and the
    // driver is free.
    if (b.ocorrencia.status.trimmed() != QLatin1String("B"))
        return std::nullopt;
    b.motoId = b.ocorrencia.motoId;
    b.cpf = l.texto(QStringLiteral("MOTO_CPF"));
    b.nome = l.texto(QStringLiteral("MOTO_NOME"));
    b.transportadora = l.texto(QStringLiteral("TRANSP_NOME"));
    return b;
}

QString codigoDaTransportadoraDoMotorista()
{
    // Gives only the column's name; no query runs here.
    return QStringLiteral("MOTO_TRANSP_CODE");
}

}  // namespace qv::dados
