/*
 * Writes the rows and stamps that hand a movement to the outside process. Queue rows go into
 * INTEGRACAO after their code is checked against one fixed list; the stamps are conditional
 * UPDATEs that fill only an empty column, and the visit's status rows are upserted. Each writer
 * wraps its statement in c.transaction, so it can be called alone or as one step of a larger save.
 * Times come from the database through the dialect's expression, not from the workstation.
 */
#include "containers/regras/Integracao.h"

#include <stdexcept>

namespace qv {

const QStringList& codigosIntegracao()
{
    static const QStringList codigos = {
        // gate-in
        QStringLiteral("DES"), QStringLiteral("EEX"), QStringLiteral("EIM"), QStringLiteral("ETR"), QStringLiteral("EON"),
        QStringLiteral("EOF"), QStringLiteral("TGI"),
        // gate-out
        QStringLiteral("SEX"), QStringLiteral("SEB"), QStringLiteral("SOF"), QStringLiteral("STR"), QStringLiteral("SON"),
        QStringLiteral("SVD"), QStringLiteral("SLE"), QStringLiteral("SVE"), QStringLiteral("SVI"), QStringLiteral("AGO"),
        QStringLiteral("TGO"),
        // release pre-registration
        QStringLiteral("CVE"),
    };
    return codigos;
}

db::Comando ComandoIntegracao(db::Connection& c, qint64 chave, const QString& codigo)
{
    // The check comes before any SQL is built, so an unknown code throws with nothing sent to the
    // database.
    if (!codigosIntegracao().contains(codigo))
        throw std::invalid_argument("código de integração desconhecido: " + codigo.toStdString());
    // agora() is spliced in as SQL text because a bound value could not be evaluated by the
    // server; the key and the code stay bound parameters.
    return {QStringLiteral("INSERT INTO INTEGRACAO (CHAVE_ID, STATUS, DATA_INCLUSAO) VALUES (?, ?, %1)").arg(c.dialect().agora()),
            {chave, codigo}};
}

void GravaIntegracao(db::Connection& c, qint64 chave, const QString& codigo)
{
    const db::Comando k = ComandoIntegracao(c, chave, codigo);
    c.transaction([&] { c.exec(k.sql, k.params); });
}

void GravaIntegracoes(db::Connection& c, const QList<QPair<qint64, QString>>& linhas)
{
    // Without rows the statement would end at VALUES, which is not valid SQL.
    if (linhas.isEmpty())
        return;
    QString sql = QStringLiteral("INSERT INTO INTEGRACAO (CHAVE_ID, STATUS, DATA_INCLUSAO) VALUES ");
    QVariantList params;
    // The statement is complete before the transaction starts, so one unknown code anywhere in the
    // list stops all the rows. Two rows give "(?, ?, now), (?, ?, now)" and four parameters, in
    // list order.
    for (const auto& [chave, codigo] : linhas) {
        if (!codigosIntegracao().contains(codigo))
            throw std::invalid_argument("código de integração desconhecido: " + codigo.toStdString());
        // Every row adds two parameters, so an empty list here means the first row, which takes no
        // comma before it.
        if (!params.isEmpty())
            sql += QStringLiteral(", ");
        sql += QStringLiteral("(?, ?, %1)").arg(c.dialect().agora());
        params << chave << codigo;
    }
    c.transaction([&] { c.exec(sql, params); });
}

void MarcaDataEntradaAtua(db::Connection& c, qint64 crunId)
{
    c.transaction([&] {
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET DATA_IN_ATUA = %1 WHERE CRUN_ID = ? AND DATA_IN_ATUA IS NULL")
                   .arg(c.dialect().agora()),
               {crunId});
    });
}

void MarcaDataSaidaAtua(db::Connection& c, qint64 crunId)
{
    c.transaction([&] {
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET DATA_OUT_ATUA = %1 WHERE CRUN_ID = ? AND DATA_OUT_ATUA IS NULL")
                   .arg(c.dialect().agora()),
               {crunId});
    });
}

void MarcaDataReservaAtua(db::Connection& c, const QString& tipo, qint64 crbkgId)
{
    // Other kinds return before a transaction is opened, so callers may pass any reservation kind
    // without testing it first.
    if (tipo != QLatin1String("BOOKING_CNTR_RES"))
        return;
    c.transaction([&] {
        c.exec(QStringLiteral("UPDATE CNTR_RESBKG SET DATA_ATUA = %1 WHERE CRBKG_ID = ? AND DATA_ATUA IS NULL")
                   .arg(c.dialect().agora()),
               {crbkgId});
    });
}

void GravaStatusCntr(db::Connection& c, qint64 crunId, const QString& codigo, const QDate& data)
{
    // The code is not checked against codigosIntegracao(). ON CONFLICT needs a unique key on
    // exactly (CRUN_ID, STAT_STATUS). An invalid date is bound as a NULL of date type, so a later
    // call with one clears the date stored before.
    c.transaction([&] {
        c.exec(QStringLiteral("INSERT INTO STATUS (CRUN_ID, STAT_STATUS, STAT_DATA, STAT_TEMPO, STAT_STATUS_TIPO) "
                              "VALUES (?, ?, ?, 0, '') "
                              "ON CONFLICT (CRUN_ID, STAT_STATUS) DO UPDATE SET STAT_DATA = excluded.STAT_DATA"),
               {crunId, codigo, data.isValid() ? QVariant(data) : QVariant(QMetaType::fromType<QDate>())});
    });
}

}  // namespace qv
