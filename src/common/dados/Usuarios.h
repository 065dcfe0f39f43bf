#pragma once

#include "platform/db/Connection.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// Users, access profiles and their menu rights (USUARIOS, USUA_ACES, ACESSOS, ITENS_ACESSO), the
// systems' table (sistema) and the user groups (sisgrupo, sisgrupousuario).

// A user as the login reads it.
struct Usuario {
    qint64 id = 0;
    QString login;          // as stored
    QString nome;
    QVariant senha;         // the stored password form; null when the user has none
    bool master = false;    // USUA_MASTER holds a number other than 0
    int acesso = 0;         // the user's profile (ACES_ID)
    int depotId = 0;
    QString depotCode;
    QString depotNome;
};

// The active user of a login (matched ignoring case and trailing blanks), in an existing depot.
std::optional<Usuario> usuarioAtivoPorLogin(db::Connection& c, const QString& login);
// The same user read again through the user's own profile among the user's profiles (what an ordinary
// user needs to get in); nullopt when the profile is not among them.
std::optional<Usuario> usuarioPeloPerfil(db::Connection& c, qint64 id, const QString& login);
// The description of the user's first profile (by USAC_ID); empty when none.
QString descricaoDoPerfil(db::Connection& c, qint64 usuarioId);
// The version text recorded for a system (matched by name, ignoring case and trailing blanks).
std::optional<QString> versaoDoSistema(db::Connection& c, const QString& nomeSistema);
// Replaces the stored password form of a user.
void gravaSenha(db::Connection& c, qint64 usuarioId, const QString& senhaArmazenada);

// The depot a user works in.
std::optional<QString> codigoDepositoDoUsuario(db::Connection& c, qint64 usuarioId);
void mudaDepositoDoUsuario(db::Connection& c, qint64 usuarioId, int depotId);

// One menu item's rights in a profile.
struct DireitoMenu {
    bool visivel = false;
    bool habilitado = false;
};
// The rights of a profile of a system, by menu item name (the first row of an item wins).
QHash<QString, DireitoMenu> direitosDoPerfil(db::Connection& c, int acessoId, int sistema);

// The names of the groups of a system a login belongs to (trimmed).
QStringList gruposDoUsuario(db::Connection& c, const QString& login, int sistema);

}  // namespace qv::dados
