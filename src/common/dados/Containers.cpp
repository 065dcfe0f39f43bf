#include "common/dados/Containers.h"

#include "common/Texto.h"

namespace qv::dados {

std::optional<QString> codigoTipoDoContainer(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(QStringLiteral("SELECT T.TYPE_CODE FROM CONTAINER C JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                       "WHERE C.CNTR_NUMERO = ?"),
                        {numero});
    if (!l.proxima() || l.nulo(QStringLiteral("TYPE_CODE")))
        return std::nullopt;
    return aparaEspacos(l.texto(QStringLiteral("TYPE_CODE")));
}

}  // namespace qv::dados
