/*
 * Finds, loads and saves the survey that passes a receipt pre-registration without damage. The
 * reads are separate queries, each usable on its own. gravaPreEstimativaOk does its work in one
 * transaction and calls two of them, qtdItensPreCadastro and preEstimativaMaisNova, once it holds
 * the row, because what the caller read earlier may have changed. It then reuses the newest
 * pre-estimate or inserts one, marks the pre-registration 'OK', updates the container's register
 * and gives a new pre-estimate its code. A check that fails leaves by throwing Recusa.
 */
#include "pregate/dados/VistoriaPreOk.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "registers/ModeloNavegacao.h"
#include "repair/dados/Estimativas.h"

namespace qv::dados {

QList<VisitaDaEstimativa> preCadastrosDaVistoriaOk(db::Connection& c, const QString& prefixo)
{
    // A null PRECAD_COMPLETED does not equal 'F', so such a row is left out of the list.
    QString sql = QStringLiteral("SELECT PRECAD_ID, PRECAD_CONTAINER FROM PRECADRECEB "
                                 "WHERE PRE_DATA_IN IS NOT NULL AND PRECAD_COMPLETED = 'F'");
    QVariantList p;
    if (!prefixo.isEmpty()) {
        // The prefix is a half-open range on the bare column, so characters that LIKE would treat
        // as wildcards are compared as they stand. An empty prefix adds no condition and lists
        // every open row.
        sql += QStringLiteral(" AND PRECAD_CONTAINER >= ? AND PRECAD_CONTAINER < ?");
        p << prefixo << reg::limiteDoPrefixo(prefixo);
    }
    db::Leitor l = c.le(sql + QStringLiteral(" ORDER BY PRECAD_ID DESC"), p);
    QList<VisitaDaEstimativa> r;
    while (l.proxima())
        r.append({l.inteiro(QStringLiteral("PRECAD_ID")), aparaEspacos(l.texto(QStringLiteral("PRECAD_CONTAINER")))});
    return r;
}

std::optional<PreCadastroVistoriaOk> preCadastroVistoriaOk(db::Connection& c, qint64 precadId)
{
    // The inner joins make the whole row disappear when one of those registers is missing, so the
    // caller gets the same nullopt as for an unknown id. That includes a pre-registration with a
    // null CNTR_ID, although the save below accepts one. Only material and cargo may be absent.
    db::Leitor l = c.le(
        QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_CONTAINER, P.CNTR_ID, P.PRE_DATA_IN, P.PRECAD_COMPLETED, P.PRE_STATUS, "
                       "S.STAT_NOME, A.ACTVY_NOME, K.CARG_CODE, C.CNTR_MFR_DATE, C.CNTR_CSC, C.CNTR_PAYLOAD, C.CNTR_TARA, "
                       "T.TYPE_CODE, M.MATER_CODE, O.ARM_ID, O.ARM_CODE, O.ARM_NOME, D.DEPOT_CODE "
                       "FROM PRECADRECEB P "
                       "INNER JOIN CONTAINER C ON C.CNTR_ID = P.CNTR_ID "
                       "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                       "INNER JOIN ARMADOR O ON O.ARM_ID = P.ARM_ID "
                       "INNER JOIN DEPOSITOS D ON D.DEPOT_ID = P.DEPOT_ID "
                       "INNER JOIN ATIVIDADES A ON A.ACTVY_ID = P.ACTVY_ID "
                       "INNER JOIN STATUS_TYPE S ON S.STAT_CODE = P.PRE_STATUS "
                       "LEFT JOIN REPARO_MATERIAL M ON M.MATER_ID = C.MATER_ID "
                       "LEFT JOIN CARGAS K ON K.CARG_ID = P.CARG_ID "
                       "WHERE P.PRECAD_ID = ?"),
        {precadId});
    if (!l.proxima())
        return std::nullopt;
    PreCadastroVistoriaOk v;
    v.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
    v.numero = aparaEspacos(l.texto(QStringLiteral("PRECAD_CONTAINER")));
    v.cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
    v.dataIn = l.dataHora(QStringLiteral("PRE_DATA_IN"));
    v.completado = l.texto(QStringLiteral("PRECAD_COMPLETED")).trimmed() == QLatin1String("T");
    v.status = l.texto(QStringLiteral("PRE_STATUS")).trimmed();
    // The status and activity names are put in capitals, while the codes keep their stored case;
    // compare these two with capitals only.
    v.statusNome = l.texto(QStringLiteral("STAT_NOME")).trimmed().toUpper();
    v.atividadeNome = l.texto(QStringLiteral("ACTVY_NOME")).trimmed().toUpper();
    v.cargCode = l.texto(QStringLiteral("CARG_CODE")).trimmed();
    v.fabricacao = l.data(QStringLiteral("CNTR_MFR_DATE"));
    v.csc = l.texto(QStringLiteral("CNTR_CSC")).trimmed();
    // A null payload or tare stays an empty optional, so that it is not mistaken for a stored 0.
    if (!l.nulo(QStringLiteral("CNTR_PAYLOAD")))
        v.payload = l.numero(QStringLiteral("CNTR_PAYLOAD"));
    if (!l.nulo(QStringLiteral("CNTR_TARA")))
        v.tara = l.numero(QStringLiteral("CNTR_TARA"));
    v.typeCode = l.texto(QStringLiteral("TYPE_CODE")).trimmed();
    v.materCode = l.texto(QStringLiteral("MATER_CODE")).trimmed();
    v.armId = l.inteiro(QStringLiteral("ARM_ID"));
    v.armCode = l.texto(QStringLiteral("ARM_CODE")).trimmed();
    v.armNome = l.texto(QStringLiteral("ARM_NOME")).trimmed();
    v.depotCode = l.texto(QStringLiteral("DEPOT_CODE")).trimmed();
    return v;
}

int qtdItensPreCadastro(db::Connection& c, qint64 precadId)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM PRE_ITENS_ESTIMATIVA WHERE PRECAD_ID = ?"), {precadId}).toInt();
}

std::optional<PreEstimativaMaisNova> preEstimativaMaisNova(db::Connection& c, qint64 precadId)
{
    // A null revision ranks as 0 and the higher id wins a tie. With id 12 (null), id 15 (0) and id
    // 9 (1) the result is id 9; without id 9 it would be id 15. The left join keeps an estimate
    // whose user is missing.
    db::Leitor l = c.le(QStringLiteral("SELECT E.ESMT_ID, E.ESMT_REVISAO, E.ESMT_DT_REVISAO, E.ESMT_STATUS, U.USUA_LOGIN "
                                       "FROM PRE_ESTIMATIVAS E LEFT JOIN USUARIOS U ON U.USUA_ID = E.USUA_ID "
                                       "WHERE E.PRECAD_ID = ? ORDER BY COALESCE(E.ESMT_REVISAO, 0) DESC, E.ESMT_ID DESC LIMIT 1"),
                        {precadId});
    if (!l.proxima())
        return std::nullopt;
    PreEstimativaMaisNova e;
    e.esmtId = l.inteiro(QStringLiteral("ESMT_ID"));
    e.revisao = int(l.inteiro(QStringLiteral("ESMT_REVISAO")));
    e.dtRevisao = l.dataHora(QStringLiteral("ESMT_DT_REVISAO"));
    // A null status stays nullopt, which deAvarias() counts as a damage estimate, so the save
    // refuses it.
    if (!l.nulo(QStringLiteral("ESMT_STATUS")))
        e.status = l.texto(QStringLiteral("ESMT_STATUS")).trimmed();
    e.login = l.texto(QStringLiteral("USUA_LOGIN")).trimmed();
    return e;
}

ResultadoPreOk gravaPreEstimativaOk(db::Connection& c, const GravacaoPreOk& g)
{
    // The checks come before the real writes: up to the last Recusa the only statement that writes
    // is the one setting PRE_STATUS to itself.
    return c.transaction([&] {
        // Holding the pre-registration lines up a second survey of it behind this one.
        db::Leitor p = c.le(QStringLiteral("UPDATE PRECADRECEB SET PRE_STATUS = PRE_STATUS WHERE PRECAD_ID = ? "
                                           "RETURNING PRE_STATUS, CNTR_ID, PRECAD_COMPLETED"),
                            {g.precadId});
        if (!p.proxima())
            throw Recusa(kPreNaoConsta);
        const QString status = p.texto(QStringLiteral("PRE_STATUS")).trimmed();
        // Kept as a QVariant so that a null unit can still be told from an id when the container's
        // register is updated.
        const QVariant cntrId = p.valor(QStringLiteral("CNTR_ID"));
        // Disponivel is accepted as well, so a survey already saved here can be saved again: the
        // pre-registration is then 'OK', its estimate has status 'N', and the save takes the
        // update branch.
        if (status != StatusEstrutura::AguardandoVistoria && status != StatusEstrutura::Disponivel)
            throw Recusa(kPreNaoAguardaVistoria);
        // One line under the pre-registration is enough to refuse, whichever estimate it belongs
        // to.
        if (qtdItensPreCadastro(c, g.precadId) > 0)
            throw Recusa(kPreNaoAguardaVistoria);

        ResultadoPreOk r;
        // Must be read after the row is held; read earlier, it could miss an estimate that another
        // save has just added, and a second one would be inserted.
        const std::optional<PreEstimativaMaisNova> atual = preEstimativaMaisNova(c, g.precadId);
        if (atual && atual->deAvarias())
            throw Recusa(kPrePossuiAvarias);
        // The order follows the placeholders of both statements below: reference, original and
        // revision dates, USUA_ID and FUNC_ID, line. The update appends the estimate's id for its
        // WHERE, the insert puts the pre-registration's id in front. Change the list and both
        // column lists together.
        const QVariantList valores{g.referencia, g.vistoria, g.vistoria, g.usuaId, g.usuaId, g.armId};
        if (atual) {
            r.esmtId = atual->esmtId;
            // Whatever revision the estimate had, it goes back to 0 with its amounts cleared.
            // ESMT_CODIGO is not in the list, so the estimate keeps its code, which is read back
            // for the result.
            c.exec(QStringLiteral("UPDATE PRE_ESTIMATIVAS SET ESMT_REFERENCIA = ?, ESMT_DT_ORIGINAL = ?, ESMT_DT_REVISAO = ?, "
                                  "USUA_ID = ?, FUNC_ID = ?, ARM_ID = ?, ESMT_REVISAO = 0, ESMT_VLR_HORA = 0, ESMT_FRANQUIA = 0, "
                                  "ESMT_VLR_SEGURO = 0, ESMT_VLR_TOT_PROP = 0, ESMT_VLR_TOT_LESSEE = 0, ESMT_OBSERVACAO = ' ', "
                                  "ESMT_STATUS = 'N', CONDIT_ID = 17 WHERE ESMT_ID = ?"),
                   valores + QVariantList{r.esmtId});
            r.codigo = c.scalar(QStringLiteral("SELECT ESMT_CODIGO FROM PRE_ESTIMATIVAS WHERE ESMT_ID = ?"), {r.esmtId}).toString();
        } else {
            r.inclusao = true;
            // The row goes in without ESMT_CODIGO; the returned id is what lets the code be filled
            // in at the end.
            r.esmtId = c.scalar(QStringLiteral("INSERT INTO PRE_ESTIMATIVAS (PRECAD_ID, ESMT_REFERENCIA, ESMT_DT_ORIGINAL, ESMT_DT_REVISAO, "
                                               "USUA_ID, FUNC_ID, ARM_ID, ESMT_REVISAO, ESMT_VLR_HORA, ESMT_FRANQUIA, ESMT_VLR_SEGURO, "
                                               "ESMT_VLR_TOT_PROP, ESMT_VLR_TOT_LESSEE, ESMT_OBSERVACAO, ESMT_STATUS, CONDIT_ID) "
                                               "VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, ' ', 'N', 17) RETURNING ESMT_ID"),
                                QVariantList{g.precadId} + valores)
                          .toLongLong();
        }
        c.exec(QStringLiteral("UPDATE PRECADRECEB SET PRE_STATUS = 'OK', CARG_ID = ? WHERE PRECAD_ID = ?"), {g.cargId, g.precadId});
        // A pre-registration with no linked container skips this step and is still saved as 'OK'.
        if (!cntrId.isNull())
            c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_CSC = ?, CNTR_MFR_DATE = ?, CNTR_PAYLOAD = ?, MATER_ID = ?, CNTR_TARA = ? "
                                  "WHERE CNTR_ID = ?"),
                   {semApostrofos(g.csc), g.fabricacao, g.mgw, g.materId, g.tara, cntrId});
        // The line's counter last, so that its row is held only until the commit.
        if (r.inclusao) {
            // Called for a new estimate only, so saving an existing one again asks for no further
            // code.
            r.codigo = ProximoCodigoEstimativa(c, g.armId);
            c.exec(QStringLiteral("UPDATE PRE_ESTIMATIVAS SET ESMT_CODIGO = ? WHERE ESMT_ID = ?"), {r.codigo, r.esmtId});
        }
        return r;
    });
}

}  // namespace qv::dados
