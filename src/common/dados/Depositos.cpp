#include "common/dados/Depositos.h"

namespace qv::dados {

std::optional<QString> codigoPortoDoDeposito(db::Connection& c, int depotId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT P.PORT_CODE FROM DEPOSITOS D INNER JOIN PORTOS P ON P.PORT_ID = D.PORT_ID "
                                       "WHERE D.DEPOT_ID = ?"),
                        {depotId});
    if (!l.proxima())
        return std::nullopt;
    return l.texto(QStringLiteral("PORT_CODE"));
}

}  // namespace qv::dados
