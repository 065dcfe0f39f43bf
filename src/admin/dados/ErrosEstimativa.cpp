/*
 * Builds one SELECT over the view, its text and its list of values growing side by side, then
 * copies each row read into an ErroEstimativa; an empty list means that no row matched.
 */
#include "admin/dados/ErrosEstimativa.h"

namespace qv::dados {

QList<ErroEstimativa> errosDeEstimativa(db::Connection& c, const QDateTime& de, const QDateTime& ate, std::optional<int> armador,
                                        std::optional<int> deposito)
{
    QString sql = QStringLiteral("SELECT CRUN_ID, ESMT_ID, CONTAINER, DATA_GRAVACAO, DATA_RETORNO, MENSAGEM_RETORNO, ARM_CODE, DEPOT_CODE "
                                 "FROM v_log_erro_estimativas WHERE DATA_GRAVACAO >= ? AND DATA_GRAVACAO <= ?");
    QVariantList vs{de, ate};
    // Each optional condition adds its marker and its value together: values bind by position, so
    // with both filters the order is de, ate, armador, deposito.
    if (armador) {
        sql += QStringLiteral(" AND ARM_ID = ?");
        vs << *armador;
    }
    if (deposito) {
        sql += QStringLiteral(" AND DEPOT_ID = ?");
        vs << *deposito;
    }
    // Goes on last, since the conditions above extend the WHERE clause.
    sql += QStringLiteral(" ORDER BY DATA_RETORNO DESC");
    QList<ErroEstimativa> out;
    db::Leitor l = c.le(sql, vs);
    // The fields are filled by position, so this order must follow the struct's declaration.
    while (l.proxima())
        out.append({l.valor(QStringLiteral("CRUN_ID")), l.valor(QStringLiteral("ESMT_ID")), l.texto(QStringLiteral("CONTAINER")),
                    l.dataHora(QStringLiteral("DATA_GRAVACAO")), l.dataHora(QStringLiteral("DATA_RETORNO")),
                    l.texto(QStringLiteral("MENSAGEM_RETORNO")), l.texto(QStringLiteral("ARM_CODE")), l.texto(QStringLiteral("DEPOT_CODE"))});
    return out;
}

}  // namespace qv::dados
