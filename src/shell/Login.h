#pragma once

#include <QString>

namespace qv {

// The name that this system's row of `sistema` carries, and its number among the systems that share
// the user tables (profiles, user groups).
inline const QString kNomeSistema = QStringLiteral("TALVIK");
constexpr int kSistema = 2;

// The code of the port of a depot (PORT_CODE of the depot's PORT_ID), without blanks at its ends;
// empty when the depot or its port does not exist.
QString CodigoPortoDepot(int depotId);

// True when the user of that login belongs to a group named "LOCACAO" of the given system.
bool UsuarioGrupoLocacao(const QString& login, int sistema);

}  // namespace qv
