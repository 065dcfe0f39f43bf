#include "registers/dados/CodigosReparo.h"

#include "platform/db/Identificador.h"

namespace qv::dados {

bool desativaCodigo(db::Connection& c, const QString& tabela, const QString& campoId, const QString& colunaConclusao,
                    qint64 id)
{
    for (const QString& n : {tabela, campoId, colunaConclusao})
        db::exigeIdentificador(n);
    // Only a row still in use is changed: on PostgreSQL a concurrent deactivation holds the row until it
    // commits, and this statement then finds the column set and changes nothing.
    return c
        .scalar(QStringLiteral("UPDATE %1 SET %3 = ? WHERE %2 = ? AND %3 IS NULL RETURNING %2").arg(tabela, campoId, colunaConclusao),
                {QStringLiteral("T"), id})
        .isValid();
}

}  // namespace qv::dados
