/*
 * Finds the newest pre-registration and the newest visit of a container number, lists the photos
 * tied to either and records which of them are to be sent. The ids from the two look-ups feed
 * fotosParaEnvio, and the choices made on its list come back to enviaFotos as pairs of photo id
 * and mark. The look-ups only read; enviaFotos is the one writer and keeps its changes to FOTOS,
 * CNTR_RUN and FOTOS_ENVIOS in a single transaction.
 */
#include "gate/dados/Fotos.h"

#include "platform/db/Leitor.h"

namespace qv::dados {

namespace {

QString apara(const db::Leitor& l, const QString& coluna)
{
    return l.texto(coluna).trimmed();
}

}  // namespace

std::optional<EntradaDasFotos> ultimoPreCadastroRecebimento(db::Connection& c, const QString& numero)
{
    // Newest goes by the highest PRECAD_ID, not by PRECAD_DATA.
    db::Leitor l = c.le(QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_DATA, P.PRECAD_TIPO, A.ARM_CODE, A.ARM_NOME, T.TYPE_CODE, T.TYPE_NOME "
                                       "FROM PRECADRECEB P JOIN CNTR_TYPE T ON T.TYPE_ID = P.TYPE_ID JOIN ARMADOR A ON A.ARM_ID = P.ARM_ID "
                                       "WHERE P.PRECAD_CONTAINER = ? ORDER BY P.PRECAD_ID DESC LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    EntradaDasFotos e;
    e.id = l.inteiro(QStringLiteral("PRECAD_ID"));
    e.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
    e.armCode = apara(l, QStringLiteral("ARM_CODE"));
    e.armNome = apara(l, QStringLiteral("ARM_NOME"));
    e.tipoCode = apara(l, QStringLiteral("TYPE_CODE"));
    e.tipoNome = apara(l, QStringLiteral("TYPE_NOME"));
    // Left empty on null, so that a stored 0 is still told apart from no kind.
    if (!l.nulo(QStringLiteral("PRECAD_TIPO")))
        e.tipoPreCadastro = int(l.inteiro(QStringLiteral("PRECAD_TIPO")));
    return e;
}

std::optional<EntradaDasFotos> ultimaVisitaDoNumero(db::Connection& c, const QString& numero)
{
    // The line and the activity are those of the visit, while the type is the one the unit's
    // CONTAINER row has now.
    db::Leitor l = c.le(QStringLiteral("SELECT R.CRUN_ID, R.DATA_IN, A.ARM_CODE, A.ARM_NOME, T.TYPE_CODE, T.TYPE_NOME, V.ACTVY_NOME "
                                       "FROM CNTR_RUN R JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                                       "JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID "
                                       "JOIN ATIVIDADES V ON V.ACTVY_ID = R.ACTVY_ID_IN "
                                       "WHERE R.CRUN_NUMERO = ? ORDER BY R.CRUN_ID DESC LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    EntradaDasFotos e;
    e.id = l.inteiro(QStringLiteral("CRUN_ID"));
    e.data = l.dataHora(QStringLiteral("DATA_IN"));
    e.armCode = apara(l, QStringLiteral("ARM_CODE"));
    e.armNome = apara(l, QStringLiteral("ARM_NOME"));
    e.tipoCode = apara(l, QStringLiteral("TYPE_CODE"));
    e.tipoNome = apara(l, QStringLiteral("TYPE_NOME"));
    if (!l.nulo(QStringLiteral("ACTVY_NOME")))
        e.atividade = apara(l, QStringLiteral("ACTVY_NOME"));
    return e;
}

QList<FotoParaEnvio> fotosParaEnvio(db::Connection& c, qint64 precadId, qint64 crunId)
{
    const QString select = QStringLiteral("SELECT FOTO_CAMINHO, FOTO_ID, FOTO_NOME_ARQUIVO, FOTO_FLAG FROM FOTOS ");
    QString sql;
    QVariantList params;
    if (precadId > 0) {
        // UNION, unlike UNION ALL, drops equal rows: a photo holding both the given PRECAD_ID and
        // CRUN_ID is read by both halves and listed once. This works because both halves select
        // the same columns.
        sql = select + QStringLiteral("WHERE PRECAD_ID = ? UNION ");
        params << precadId;
    }
    // ORDER BY 2 sorts the whole result by the second column, FOTO_ID. Changing the column order
    // would change the sorting.
    sql += select + QStringLiteral("WHERE CRUN_ID = ? ORDER BY 2");
    params << crunId;
    db::Leitor l = c.le(sql, params);
    QList<FotoParaEnvio> r;
    while (l.proxima())
        r.append({l.inteiro(QStringLiteral("FOTO_ID")), apara(l, QStringLiteral("FOTO_NOME_ARQUIVO")), apara(l, QStringLiteral("FOTO_CAMINHO")),
                  apara(l, QStringLiteral("FOTO_FLAG")) == QLatin1String("F")});
    return r;
}

void enviaFotos(db::Connection& c, qint64 crunId, const QList<MarcaDeEnvio>& marcas)
{
    // If one statement fails, the marks, the date and the removal are undone together. An empty
    // list still sets the date and clears the visit's FOTOS_ENVIOS.
    c.transaction([&] {
        for (const MarcaDeEnvio& m : marcas) {
            // An unmarked photo is written too, which takes back a mark from an earlier send;
            // photos missing from the list keep theirs.
            if (m.marcada)
                c.exec(QStringLiteral("UPDATE FOTOS SET FOTO_FLAG = 'F' WHERE FOTO_ID = ?"), {m.fotoId});
            else
                c.exec(QStringLiteral("UPDATE FOTOS SET FOTO_FLAG = NULL WHERE FOTO_ID = ?"), {m.fotoId});
        }
        // The clock is an SQL expression of the dialect, so it is placed in the text with arg and
        // cannot be bound as a value.
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET DATA_FOTO_ATUA = %1 WHERE CRUN_ID = ?").arg(c.dialect().agora()), {crunId});
        c.exec(QStringLiteral("DELETE FROM FOTOS_ENVIOS WHERE CRUN_ID = ?"), {crunId});
    });
}

}  // namespace qv::dados
