#pragma once

#include "platform/db/Connection.h"

#include <QHash>
#include <QList>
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

// The login's statements as they run, for their plan checks: the active user by the typed login (its
// "?" the login), the user by the user's profile (the id, the login) and the user's groups (the system,
// the login). Each is a range of an index (schema 0037).
QString sqlUsuarioAtivoPorLogin();
QString sqlUsuarioPeloPerfil();
QString sqlGruposDoUsuario();

// ---------------------------------------------------------------------------------------------------
// The user register and the access profiles (their only writers).

// The stored password form of a user; a null QVariant when the user has none (or does not exist).
QVariant senhaArmazenada(db::Connection& c, qint64 usuarioId);

// An access profile of a system.
struct PerfilAcesso {
    int id = 0;
    QString descricao;
};
// Every profile of a system, by id.
QList<PerfilAcesso> perfisDoSistema(db::Connection& c, int sistema);
// The user's profile among the profiles of a system (its USUA_ACES row); nullopt when none.
std::optional<int> perfilDoUsuarioNoSistema(db::Connection& c, qint64 usuarioId, int sistema);

// A user as the register's edit form shows it.
struct UsuarioCadastro {
    qint64 id = 0;
    QString login;
    QString nome;
    bool master = false;
    QVariant ativo;        // USUA_ATIVO: null active, 1 deactivated, 2 deleted
    QString depotCode;     // empty when the user's depot does not exist
    QString oficinaCode;   // empty when none
    bool valorEstimativa = false;  // USUA_APP_VLR 1
};
std::optional<UsuarioCadastro> usuarioDoCadastro(db::Connection& c, qint64 id);
// True when another user (deleted and deactivated ones included; `excetoId` excluded) has that login.
bool loginEmUso(db::Connection& c, const QString& login, qint64 excetoId = 0);

// What the user register's save writes, in the caller's transaction.
struct GravacaoUsuario {
    qint64 id = 0;                 // 0: a new user (an id is allocated)
    QString login;
    QString nome;
    bool master = false;
    std::optional<int> perfil;     // the profile chosen among the system's; nullopt: none chosen
    std::optional<int> depot;      // nullopt: the user's depot stays as it is
    std::optional<int> oficina;    // nullopt: no workshop
    bool valorEstimativa = false;
    bool zeraSenha = false;        // the user has no password afterwards
    enum class Ativo { Reativa, Desativa, Mantem } ativo = Ativo::Reativa;
};
// Writes the user, the user's profile row of the system (the only one) and the profile of the record
// (1 for a master user, else the chosen one, else unchanged). Returns the user's id.
qint64 gravaUsuario(db::Connection& c, const GravacaoUsuario& g, int sistema);
// Removes a user (USUA_ATIVO 2: hidden from the register, cannot log in, the row stays). False when
// no such user is left to remove.
bool excluiUsuario(db::Connection& c, qint64 id);

// The rights rows of a profile: the five flags (visible, enabled, include, alter, delete) as a text of
// five "0"/"1", by menu item name; a null flag reads "0".
QHash<QString, QString> flagsDoPerfil(db::Connection& c, int acessoId);
// One menu item's rights as the access-profile screen saves them.
struct DireitoDoItem {
    QString nome;     // the menu item's control name
    QString flags;    // five "0"/"1"
    QString titulo;   // the item's text in the tree
    QVariant ordem;   // the item's HelpContextID; null: the item's order is not written (kept, or null on a new row)
};
// Writes a profile of a system: renames the profile with that id, or adds one when there is none (id
// 0 or deleted meanwhile). The description is cut to 30 characters. Returns the profile's id.
int gravaPerfil(db::Connection& c, int id, const QString& descricao, int sistema);
// Writes the rights rows of a profile: its "mnApp" rows are replaced, every given item's row is added
// or changed, the rows of names not given stay as they are.
void gravaDireitosDoPerfil(db::Connection& c, int acessoId, const QList<DireitoDoItem>& itens);
// How many users not deleted still hold the profile (as their profile row or their record's profile).
int usuariosDoPerfil(db::Connection& c, int acessoId);
// Deletes a profile of a system and its rights rows.
void excluiPerfil(db::Connection& c, int acessoId, int sistema);

}  // namespace qv::dados
