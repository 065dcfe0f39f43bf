/*
 * Takes, stamps and looks up the rows that a correction works on, always on the caller's
 * connection. A save calls tomaVisitaEmCorrecao ahead of its own updates, so that they run on a
 * row already held. Refusals meant for the clerk are thrown as Recusa by that function alone; the
 * others answer false or nullopt and leave the wording to the form.
 */
#include "gate/manutencao/dados/Correcao.h"

#include "common/Gravacao.h"
#include "platform/db/Dialect.h"
#include "platform/db/Leitor.h"

#include <QSet>

#include <stdexcept>

namespace qv::dados {

VisitaEmCorrecao tomaVisitaEmCorrecao(db::Connection& c, qint64 crunId, const QString& numeroCarregado)
{
    // A write that changes nothing: it holds the row until the commit on every engine (SQLite has no
    // FOR UPDATE), so a second correction of the same visit waits and then finds it as this one left it.
    db::Leitor l = c.le(QStringLiteral("UPDATE CNTR_RUN SET CRUN_NUMERO = CRUN_NUMERO WHERE CRUN_ID = ? "
                                       "RETURNING CRUN_NUMERO, CRUN_COMPLETED, ACTVY_ID_IN, ACTVY_ID_OUT"),
                        {crunId});
    if (!l.proxima())
        throw Recusa(kVisitaCorrigidaNaoExiste);
    VisitaEmCorrecao v;
    v.numero = l.texto(QStringLiteral("CRUN_NUMERO")).trimmed();
    v.aberta = l.texto(QStringLiteral("CRUN_COMPLETED")).trimmed() == QLatin1String("F");
    v.atividadeEntrada = int(l.inteiro(QStringLiteral("ACTVY_ID_IN")));
    if (!l.nulo(QStringLiteral("ACTVY_ID_OUT")))
        v.atividadeSaida = int(l.inteiro(QStringLiteral("ACTVY_ID_OUT")));
    // Reads the result to its end, since a statement with RETURNING stays open while rows may
    // still follow.
    while (l.proxima()) {
    }
    // Both sides are trimmed, so padding does not count as a renumbering. The row is already held
    // here, and the throw leaves it to the caller's transaction to let it go.
    if (v.numero != numeroCarregado.trimmed())
        throw Recusa(kVisitaCorrigidaNaoExiste);
    return v;
}

bool visitaAindaExiste(db::Connection& c, qint64 crunId, const QString& numeroCarregado)
{
    // Holds nothing: the answer may be out of date by the time of the save, which still has to
    // take the visit.
    db::Leitor l = c.le(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId});
    return l.proxima() && l.texto(QStringLiteral("CRUN_NUMERO")).trimmed() == numeroCarregado.trimmed();
}

bool carimbaEdi(db::Connection& c, qint64 crunId, const QList<CarimboEdi>& carimbos)
{
    // Column names cannot be bound as parameters and are joined into the SQL text, so only names
    // of this set get through.
    static const QSet<QString> colunas{
        QStringLiteral("DATA_IN_ATUA"),     QStringLiteral("DATA_AVA_ATUA"),    QStringLiteral("DATA_EST_ATUA"),
        QStringLiteral("DATA_VIST_OK_ATUA"), QStringLiteral("DATA_AUT_ATUA"),   QStringLiteral("DATA_REP_ATUA"),
        QStringLiteral("DATA_REP_INIC"),    QStringLiteral("DATA_REP_FIM"),     QStringLiteral("DATA_PTI_OK_ATUA"),
        QStringLiteral("DATA_PTI_DM_ATUA"), QStringLiteral("DATA_OUT_ATUA")};
    // An empty list would leave the UPDATE without a SET part.
    if (carimbos.isEmpty())
        throw std::invalid_argument("carimbaEdi: nenhuma coluna");
    QStringList sets;
    QVariantList params;
    for (const CarimboEdi& k : carimbos) {
        if (!colunas.contains(k.coluna))
            throw std::invalid_argument("carimbaEdi: coluna fora dos carimbos da visita");
        if (k.minutos == 0) {
            sets << k.coluna + QStringLiteral(" = ") + c.dialect().agora();
        } else {
            // Parameters follow the order of their marks, with the id last: DATA_REP_INIC with 0
            // and DATA_REP_FIM with 5 give one mark in SET and the values 5, crunId.
            sets << k.coluna + QStringLiteral(" = ") + c.dialect().somaMinutos(c.dialect().agora(), QStringLiteral("CAST(? AS INTEGER)"));
            params << k.minutos;
        }
    }
    params << crunId;
    // The count is of rows matched, whatever they held before, so zero means that no visit has
    // this id.
    return c.transaction([&] {
        return c.exec(QStringLiteral("UPDATE CNTR_RUN SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE CRUN_ID = ?"),
                      params)
                   .numRowsAffected()
               > 0;
    });
}

std::optional<QString> nomeDaAtividade(db::Connection& c, int atividade)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ACTVY_NOME FROM ATIVIDADES WHERE ACTVY_ID = ?"), {atividade});
    if (!l.proxima())
        return std::nullopt;
    return l.texto(QStringLiteral("ACTVY_NOME")).trimmed().toUpper();
}

std::optional<QPair<qint64, std::optional<QString>>> motoristaAtivoDaCorrecao(db::Connection& c, const QString& cpf)
{
    // A null MOTO_ATIVO marks the active driver. Where several share a CPF the lowest id wins, so
    // 12 and 40 give 12 each time.
    db::Leitor l = c.le(QStringLiteral("SELECT MOTO_ID, MOTO_NOME FROM MOTORISTAS WHERE MOTO_CPF = ? AND MOTO_ATIVO IS NULL "
                                       "ORDER BY MOTO_ID LIMIT 1"),
                        {cpf});
    if (!l.proxima())
        return std::nullopt;
    // The inner optional separates a driver without a name from no driver at all: confereCpf still
    // keeps the id of the former.
    std::optional<QString> nome;
    if (!l.nulo(QStringLiteral("MOTO_NOME")))
        nome = l.texto(QStringLiteral("MOTO_NOME")).trimmed();
    return qMakePair(l.inteiro(QStringLiteral("MOTO_ID")), nome);
}

}  // namespace qv::dados
