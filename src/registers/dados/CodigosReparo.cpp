#include "registers/dados/CodigosReparo.h"

#include "platform/db/Identificador.h"

namespace qv::dados {

bool desativaCodigo(db::Connection& c, const QString& tabela, const QString& campoId, const QString& colunaConclusao,
                    qint64 id)
{
    for (const QString& n : {tabela, campoId, colunaConclusao})
        db::exigeIdentificador(n);
    // The column is set whatever it holds: a row another workstation deactivated meanwhile is set again
    // (and logged again by the caller); false only when the row is gone.
    return c
        .scalar(QStringLiteral("UPDATE %1 SET %3 = ? WHERE %2 = ? RETURNING %2").arg(tabela, campoId, colunaConclusao),
                {QStringLiteral("T"), id})
        .isValid();
}

bool servicoComSeusCodigos(db::Connection& c, qint64 servId)
{
    return c
        .scalar(QStringLiteral("SELECT s.SERV_ID FROM SERVICOS s "
                               "INNER JOIN REPARO_MATERIAL m ON m.MATER_ID = s.MATER_ID "
                               "INNER JOIN REPARO_REPAIR r ON r.REPAIR_ID = s.REPAIR_ID "
                               "INNER JOIN REPARO_COMPONENT p ON p.REPCOM_ID = s.REPCOM_ID "
                               "INNER JOIN REPARO_MEASUREMENT u ON u.MEASU_ID = s.MEASU_ID "
                               "WHERE s.SERV_ID = ?"),
                {servId})
        .isValid();
}

}  // namespace qv::dados
