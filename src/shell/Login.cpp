/*
 * Answers two questions about the session's database, a depot's port code and membership of the
 * LOCACAO group, by passing them to the dados queries.
 */
#include "shell/Login.h"

#include "common/Texto.h"
#include "common/dados/Depositos.h"
#include "common/dados/Usuarios.h"
#include "shell/Sessao.h"

namespace qv {

QString CodigoPortoDepot(int depotId)
{
    return aparaEspacos(dados::codigoPortoDoDeposito(banco(), depotId).value_or(QString()));
}

bool UsuarioGrupoLocacao(const QString& login, int sistema)
{
    return dados::gruposDoUsuario(banco(), login, sistema).contains(QStringLiteral("LOCACAO"));
}

}  // namespace qv
