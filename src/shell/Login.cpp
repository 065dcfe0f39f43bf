#include "shell/Login.h"

#include "shell/Sessao.h"
#include "common/Texto.h"

namespace qv {

QString CodigoPortoDepot(int depotId)
{
    auto q = banco().exec(QStringLiteral("SELECT P.PORT_CODE FROM DEPOSITOS D INNER JOIN PORTOS P ON P.PORT_ID = D.PORT_ID "
                                         "WHERE D.DEPOT_ID = ?"),
                          {depotId});
    if (!q.next())
        return {};
    return aparaEspacos(q.value(0).toString());
}

bool UsuarioGrupoLocacao(const QString& login, int sistema)
{
    auto q = banco().exec(QStringLiteral("SELECT G.GRP_NOME FROM sisgrupo G "
                                         "INNER JOIN sisgrupousuario GU ON GU.GRP_ID = G.GRP_ID "
                                         "INNER JOIN USUARIOS U ON U.USUA_ID = GU.USU_ID "
                                         "WHERE G.SIS_ID = ? AND UPPER(RTRIM(U.USUA_LOGIN)) = ?"),
                          {sistema, aparaEspacos(login).toUpper()});
    while (q.next())
        if (aparaEspacos(q.value(0).toString()) == QLatin1String("LOCACAO"))
            return true;
    return false;
}

}  // namespace qv
