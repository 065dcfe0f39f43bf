#include "repair/dados/ItensEstimativa.h"

#include "platform/db/Leitor.h"

namespace qv::dados {

namespace {

template <class T>
QVariant ouNulo(const std::optional<T>& v)
{
    return v ? QVariant::fromValue(*v) : QVariant(QMetaType::fromType<T>());
}

}  // namespace

int proximoItem(db::Connection& c, qint64 esmtId)
{
    return c.scalar(QStringLiteral("SELECT COALESCE(MAX(ITES_ITEM), 0) + 1 FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {esmtId}).toInt();
}

qint64 insereLinha(db::Connection& c, const LinhaEstimativa& l)
{
    return c.transaction([&] {
        return c.scalar(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, ITES_ITEM, SERV_ID, REPARM_ID, RESPO_ID, "
                                       "LOCAL_ID, DAMAG_ID, ITES_RESPONSAVEL, ITES_STATUS, ITES_VALIDADO, ITES_QUANT, "
                                       "ITES_COMPRIMENTO, ITES_LARGURA, ITES_QTD_HORAS, ITES_VLR_TOT_HORAS, ITES_VLR_TOT_MATERIAL, "
                                       "ITES_VLR_TOT_HH_CB, ITES_VLR_TOT_MAT_CB, ITES_VLR_TOT_GERAL, ITES_OBSERVACAO) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING ITES_ID"),
                        {l.esmtId, l.crunId, l.item, l.servId, ouNulo(l.reparmId), ouNulo(l.respoId), ouNulo(l.localId),
                         ouNulo(l.damagId), l.responsavel, l.status, ouNulo(l.validado), l.quantidade, l.comprimento,
                         l.largura, l.horas, l.vlrHoras, l.vlrMaterial, l.vlrHorasCobrado, l.vlrMaterialCobrado, l.vlrGeral,
                         ouNulo(l.observacao)})
            .toLongLong();
    });
}

QList<LinhaEmailEstimativa> linhasEmailEstimativa(db::Connection& c, qint64 esmtId, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT R.LOCAL_CODE, A.REPARM_DESCRICAO, I.ITES_QUANT, I.ITES_VLR_TOT_MAT_CB, I.ITES_VLR_TOT_HH_CB "
                                       "FROM ITENS_ESTIMATIVA I "
                                       "JOIN REPARO_ARMADOR A ON A.REPARM_ID = I.REPARM_ID "
                                       "JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID "
                                       "JOIN REPARO_LOCAL R ON R.LOCAL_ID = I.LOCAL_ID "
                                       "WHERE I.ESMT_ID = ? AND I.CRUN_ID = ? ORDER BY I.ITES_ITEM"),
                        {esmtId, crunId});
    QList<LinhaEmailEstimativa> r;
    while (l.proxima())
        r.append({l.texto(QStringLiteral("LOCAL_CODE")).trimmed(), l.texto(QStringLiteral("REPARM_DESCRICAO")).trimmed(),
                  l.numero(QStringLiteral("ITES_QUANT")),
                  l.numero(QStringLiteral("ITES_VLR_TOT_MAT_CB")) + l.numero(QStringLiteral("ITES_VLR_TOT_HH_CB"))});
    return r;
}

}  // namespace qv::dados
