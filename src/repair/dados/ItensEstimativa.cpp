#include "repair/dados/ItensEstimativa.h"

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

}  // namespace qv::dados
