/*
 * Reads the checklist rows that are active and not completed in one query and returns them by id,
 * giving an empty list when no row qualifies.
 */
#include "registers/dados/CheckList.h"

namespace qv::dados {

QList<ItemCheckList> itensAtivosDoCheckList(db::Connection& c)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ID, TITULO, DESCRICAO FROM VISUAL_CHECK WHERE STATUS = ? AND COMPLETED IS NULL "
                                       "ORDER BY ID"),
                        {kCheckListAtivo});
    QList<ItemCheckList> out;
    while (l.proxima())
        out.append({l.inteiro(QStringLiteral("ID")), l.texto(QStringLiteral("TITULO")), l.texto(QStringLiteral("DESCRICAO"))});
    return out;
}

}  // namespace qv::dados
