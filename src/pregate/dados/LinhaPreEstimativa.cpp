/*
 * Loads one stored pre-estimate line for its editor and proposes the number of the next one. The
 * two functions are independent reads and neither of them locks or reserves anything.
 */
#include "pregate/dados/LinhaPreEstimativa.h"


namespace qv::dados {

std::optional<LinhaPreGravada> leLinhaPreEstimativa(db::Connection& c, qint64 itesId)
{
    // Damage and location are left joined, so a line whose code no longer has a register row can
    // still be opened and corrected.
    db::Leitor l = c.le(QStringLiteral("SELECT I.ITES_ID, I.ESMT_ID, I.ITES_ITEM, D.DAMAG_CODE, L.LOCAL_CODE, I.ITES_RESPONSAVEL, "
                                       "I.ITES_STATUS, I.ITES_ADICIONAL, I.ITES_OBSERVACAO, I.ITES_LARGURA, I.ITES_COMPRIMENTO, "
                                       "I.ITES_QUANT, I.ITES_QTD_HORAS, I.ITES_VLR_TOT_HORAS, I.ITES_VLR_TOT_MATERIAL, "
                                       "I.ITES_VLR_TOT_HH_CB, I.ITES_VLR_TOT_MAT_CB, I.SERV_ID, I.REPARM_ID "
                                       "FROM PRE_ITENS_ESTIMATIVA I "
                                       "LEFT JOIN REPARO_DAMAGE D ON D.DAMAG_ID = I.DAMAG_ID "
                                       "LEFT JOIN REPARO_LOCAL L ON L.LOCAL_ID = I.LOCAL_ID WHERE I.ITES_ID = ?"),
                        {itesId});
    if (!l.proxima())
        return std::nullopt;
    LinhaPreGravada g;
    g.itesId = l.inteiro(QStringLiteral("ITES_ID"));
    g.esmtId = l.inteiro(QStringLiteral("ESMT_ID"));
    g.item = int(l.inteiro(QStringLiteral("ITES_ITEM")));
    g.damagCode = l.texto(QStringLiteral("DAMAG_CODE")).trimmed();
    g.localCode = l.texto(QStringLiteral("LOCAL_CODE")).trimmed();
    g.responsavel = l.texto(QStringLiteral("ITES_RESPONSAVEL")).trimmed();
    g.status = l.texto(QStringLiteral("ITES_STATUS")).trimmed();
    g.adicional = l.texto(QStringLiteral("ITES_ADICIONAL")).trimmed();
    g.observacao = l.texto(QStringLiteral("ITES_OBSERVACAO"));
    // The remark keeps its blanks, while the other texts are trimmed. The flag is needed because
    // the text alone cannot show whether the column was null or empty.
    g.observacaoNula = l.nulo(QStringLiteral("ITES_OBSERVACAO"));
    g.largura = l.numero(QStringLiteral("ITES_LARGURA"));
    g.comprimento = l.numero(QStringLiteral("ITES_COMPRIMENTO"));
    g.quantidade = l.numero(QStringLiteral("ITES_QUANT"));
    g.horas = l.numero(QStringLiteral("ITES_QTD_HORAS"));
    g.vlrHoras = l.numero(QStringLiteral("ITES_VLR_TOT_HORAS"));
    g.vlrMaterial = l.numero(QStringLiteral("ITES_VLR_TOT_MATERIAL"));
    g.vlrHhCb = l.numero(QStringLiteral("ITES_VLR_TOT_HH_CB"));
    g.vlrMatCb = l.numero(QStringLiteral("ITES_VLR_TOT_MAT_CB"));
    g.servId = l.inteiro(QStringLiteral("SERV_ID"));
    g.reparmId = l.inteiro(QStringLiteral("REPARM_ID"));
    return g;
}

int proximaLinhaPre(db::Connection& c, qint64 esmtId)
{
    // MAX over no rows is null, which COALESCE turns into 0, so the first line gets 1. Stored
    // items 1, 2 and 5 give 6: gaps are not filled again. Two calls before an insert return the
    // same number.
    return c.scalar(QStringLiteral("SELECT COALESCE(MAX(ITES_ITEM), 0) + 1 FROM PRE_ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {esmtId}).toInt();
}

}  // namespace qv::dados
