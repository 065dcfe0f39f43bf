/*
 * Runs the SQL behind the login, the user register and the access profiles, on the connection the
 * caller passes in. A read gives a db::Leitor that has to be advanced with proxima() before a
 * column is taken, and a lookup that finds no row answers nullopt, an empty text or a null
 * QVariant according to its return type. The two login reads share one column list and one row
 * reader. Register and login meet in USUA_ATIVO: null is active, 1 deactivated, 2 deleted, so
 * removing a user is an update. No function here opens a transaction itself; a save of several
 * statements relies on the caller's.
 */
#include "common/dados/Usuarios.h"

#include "common/ProximoCodigo.h"
#include "common/Texto.h"

namespace qv::dados {

namespace {

// Both login selects take this list, so each must alias USUARIOS as U and DEPOSITOS as D.
// leUsuario reads the columns by their bare names and has to change together with it.
const QString kColunasUsuario = QStringLiteral(
    "U.USUA_ID, U.USUA_LOGIN, U.USUA_NOME, U.USUA_SENHA, U.USUA_MASTER, U.ACES_ID, D.DEPOT_ID, D.DEPOT_CODE, D.DEPOT_NOME");

// Reads the row the reader stands on, so proxima() must have returned true first. The depot
// columns can be null when the row comes from the profile select, which joins the depot with a
// LEFT JOIN.
Usuario leUsuario(const db::Leitor& l)
{
    Usuario u;
    u.id = l.inteiro(QStringLiteral("USUA_ID"));
    u.login = l.texto(QStringLiteral("USUA_LOGIN"));
    u.nome = l.texto(QStringLiteral("USUA_NOME"));
    // Kept as a QVariant so that a stored null, meaning no password, stays distinct from an empty
    // text.
    u.senha = l.valor(QStringLiteral("USUA_SENHA"));
    // A master user is one whose USUA_MASTER holds a number other than 0.
    u.master = !l.nulo(QStringLiteral("USUA_MASTER")) && l.numero(QStringLiteral("USUA_MASTER")) != 0.0;
    u.acesso = int(l.inteiro(QStringLiteral("ACES_ID")));
    u.depotId = int(l.inteiro(QStringLiteral("DEPOT_ID")));
    u.depotCode = l.texto(QStringLiteral("DEPOT_CODE"));
    u.depotNome = l.texto(QStringLiteral("DEPOT_NOME"));
    return u;
}

}  // namespace

// Only the column side is normalised, so the bound login must already be in upper case without
// trailing blanks: "ANA" finds a stored "Ana  ". The INNER JOIN leaves out a user whose depot does
// not exist, and the IS NULL test leaves out deactivated and deleted users alike.
QString sqlUsuarioAtivoPorLogin()
{
    return QStringLiteral("SELECT %1 FROM USUARIOS U INNER JOIN DEPOSITOS D ON D.DEPOT_ID = U.DEPOT_ID "
                          "WHERE UPPER(RTRIM(U.USUA_LOGIN)) = ? AND U.USUA_ATIVO IS NULL")
        .arg(kColunasUsuario);
}

// The join on both USUA_ID and ACES_ID demands that the profile on the user's record also has a
// USUA_ACES row; without one no row comes back. The login is compared as stored, so the value to
// bind is Usuario::login from the first read, not the typed text.
QString sqlUsuarioPeloPerfil()
{
    return QStringLiteral("SELECT %1 FROM USUARIOS U "
                          "INNER JOIN USUA_ACES UA ON UA.USUA_ID = U.USUA_ID AND UA.ACES_ID = U.ACES_ID "
                          "INNER JOIN ACESSOS A ON A.ACES_ID = UA.ACES_ID "
                          "LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = U.DEPOT_ID "
                          "WHERE U.USUA_ID = ? AND U.USUA_LOGIN = ?")
        .arg(kColunasUsuario);
}

QString sqlGruposDoUsuario()
{
    return QStringLiteral("SELECT G.GRP_NOME FROM sisgrupo G "
                          "INNER JOIN sisgrupousuario GU ON GU.GRP_ID = G.GRP_ID "
                          "INNER JOIN USUARIOS U ON U.USUA_ID = GU.USU_ID "
                          "WHERE G.SIS_ID = ? AND UPPER(RTRIM(U.USUA_LOGIN)) = ?");
}

// Reads one row of a select without ORDER BY, so it counts on a single active user per normalised
// login, which loginEmUso lets a caller check before saving.
std::optional<Usuario> usuarioAtivoPorLogin(db::Connection& c, const QString& login)
{
    db::Leitor l = c.le(sqlUsuarioAtivoPorLogin(), {login});
    if (!l.proxima())
        return std::nullopt;
    return leUsuario(l);
}

std::optional<Usuario> usuarioPeloPerfil(db::Connection& c, qint64 id, const QString& login)
{
    db::Leitor l = c.le(sqlUsuarioPeloPerfil(), {id, login});
    if (!l.proxima())
        return std::nullopt;
    return leUsuario(l);
}

// Ordering by USAC_ID makes the choice repeatable: of rows 12 and 7, the description of 7 is
// returned. Profiles of every system take part, as SIST_ID is not tested.
QString descricaoDoPerfil(db::Connection& c, qint64 usuarioId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT A.ACES_DESCRICAO FROM USUA_ACES UA INNER JOIN ACESSOS A ON A.ACES_ID = UA.ACES_ID "
                                       "WHERE UA.USUA_ID = ? ORDER BY UA.USAC_ID"),
                        {usuarioId});
    return l.proxima() ? l.texto(QStringLiteral("ACES_DESCRICAO")) : QString();
}

// The name must arrive in upper case without trailing blanks, since only the column is normalised.
std::optional<QString> versaoDoSistema(db::Connection& c, const QString& nomeSistema)
{
    db::Leitor l = c.le(QStringLiteral("SELECT SIST_VERSAO FROM sistema WHERE UPPER(RTRIM(SIST_DESCRICAO)) = ?"), {nomeSistema});
    if (!l.proxima())
        return std::nullopt;
    return l.texto(QStringLiteral("SIST_VERSAO"));
}

// Stores the text exactly as received, so it must already be in its stored form. An id that
// matches no row changes nothing and is not reported.
void gravaSenha(db::Connection& c, qint64 usuarioId, const QString& senhaArmazenada)
{
    c.exec(QStringLiteral("UPDATE USUARIOS SET USUA_SENHA = ? WHERE USUA_ID = ?"), {senhaArmazenada, usuarioId});
}

// The INNER JOIN makes nullopt cover two cases: no such user, and a user whose DEPOT_ID matches no
// depot.
std::optional<QString> codigoDepositoDoUsuario(db::Connection& c, qint64 usuarioId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT D.DEPOT_CODE FROM DEPOSITOS D INNER JOIN USUARIOS U ON U.DEPOT_ID = D.DEPOT_ID "
                                       "WHERE U.USUA_ID = ?"),
                        {usuarioId});
    if (!l.proxima())
        return std::nullopt;
    return l.texto(QStringLiteral("DEPOT_CODE"));
}

// An id without a DEPOSITOS row would make usuarioAtivoPorLogin miss this user, because that
// select requires the depot.
void mudaDepositoDoUsuario(db::Connection& c, qint64 usuarioId, int depotId)
{
    c.exec(QStringLiteral("UPDATE USUARIOS SET DEPOT_ID = ? WHERE USUA_ID = ?"), {depotId, usuarioId});
}

// The join to ACESSOS ties the profile to the system, so a profile id of another system gives an
// empty hash instead of its rights.
QHash<QString, DireitoMenu> direitosDoPerfil(db::Connection& c, int acessoId, int sistema)
{
    // A flag of a rights row grants when it equals the number 1.
    const auto concede = [](const QVariant& v) {
        if (v.isNull())
            return false;
        bool ok = false;
        // Going through trimmed text reads numeric and character columns alike: 1 and " 1 " grant,
        // while "0", "2" and an empty text do not.
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok && d == 1.0;
    };
    QHash<QString, DireitoMenu> direitos;
    db::Leitor l = c.le(QStringLiteral("SELECT I.ITAC_DESCRICAO, I.ITAC_VISIVEL, I.ITAC_HABILITADO FROM ITENS_ACESSO I "
                                       "INNER JOIN ACESSOS A ON I.ACES_ID = A.ACES_ID "
                                       "WHERE I.ACES_ID = ? AND A.SIST_ID = ?"),
                        {acessoId, sistema});
    while (l.proxima()) {
        const QString nome = l.texto(QStringLiteral("ITAC_DESCRICAO"));
        // QHash::insert would replace an earlier entry, so this test is what lets the first row
        // win.
        if (!direitos.contains(nome))
            direitos.insert(nome, {concede(l.valor(QStringLiteral("ITAC_VISIVEL"))), concede(l.valor(QStringLiteral("ITAC_HABILITADO")))});
    }
    return direitos;
}

// Normalises the login as the statement does the column, so a typed "ana " finds the user stored
// as "Ana". The system is bound first, following the order of the placeholders.
QStringList gruposDoUsuario(db::Connection& c, const QString& login, int sistema)
{
    QStringList grupos;
    db::Leitor l = c.le(sqlGruposDoUsuario(), {sistema, aparaEspacos(login).toUpper()});
    while (l.proxima())
        grupos << aparaEspacos(l.texto(QStringLiteral("GRP_NOME")));
    return grupos;
}

QVariant senhaArmazenada(db::Connection& c, qint64 usuarioId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT USUA_SENHA FROM USUARIOS WHERE USUA_ID = ?"), {usuarioId});
    return l.proxima() ? l.valor(QStringLiteral("USUA_SENHA")) : QVariant();
}

QList<PerfilAcesso> perfisDoSistema(db::Connection& c, int sistema)
{
    QList<PerfilAcesso> perfis;
    db::Leitor l = c.le(QStringLiteral("SELECT ACES_ID, ACES_DESCRICAO FROM ACESSOS WHERE SIST_ID = ? ORDER BY ACES_ID"), {sistema});
    while (l.proxima())
        perfis.append({int(l.inteiro(QStringLiteral("ACES_ID"))), l.texto(QStringLiteral("ACES_DESCRICAO"))});
    return perfis;
}

// The user's record has a single ACES_ID, so the profile held in a given system is found through
// USUA_ACES and the system of each profile. gravaUsuario leaves at most one such row; the ordering
// settles the choice should there be more.
std::optional<int> perfilDoUsuarioNoSistema(db::Connection& c, qint64 usuarioId, int sistema)
{
    db::Leitor l = c.le(QStringLiteral("SELECT UA.ACES_ID FROM USUA_ACES UA INNER JOIN ACESSOS A ON A.ACES_ID = UA.ACES_ID "
                                       "WHERE A.SIST_ID = ? AND UA.USUA_ID = ? ORDER BY UA.USAC_ID"),
                        {sistema, usuarioId});
    if (!l.proxima())
        return std::nullopt;
    return int(l.inteiro(QStringLiteral("ACES_ID")));
}

// The LEFT JOINs keep a user without depot or workshop in the result, and USUA_ATIVO is not
// filtered, so deactivated and deleted users can be read as well.
std::optional<UsuarioCadastro> usuarioDoCadastro(db::Connection& c, qint64 id)
{
    db::Leitor l = c.le(QStringLiteral("SELECT U.USUA_ID, U.USUA_LOGIN, U.USUA_NOME, U.USUA_MASTER, U.USUA_ATIVO, U.USUA_APP_VLR, "
                                       "D.DEPOT_CODE, O.OFIC_CODE FROM USUARIOS U "
                                       "LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = U.DEPOT_ID "
                                       "LEFT JOIN OFICINAS O ON O.OFIC_ID = U.OFIC_ID WHERE U.USUA_ID = ?"),
                        {id});
    if (!l.proxima())
        return std::nullopt;
    UsuarioCadastro u;
    u.id = l.inteiro(QStringLiteral("USUA_ID"));
    u.login = l.texto(QStringLiteral("USUA_LOGIN"));
    u.nome = l.texto(QStringLiteral("USUA_NOME"));
    u.master = !l.nulo(QStringLiteral("USUA_MASTER")) && l.numero(QStringLiteral("USUA_MASTER")) != 0.0;
    u.ativo = l.valor(QStringLiteral("USUA_ATIVO"));
    // Exactly 1 counts here, while USUA_MASTER accepts any number other than 0. gravaUsuario
    // writes 1 or null.
    u.valorEstimativa = !l.nulo(QStringLiteral("USUA_APP_VLR")) && l.inteiro(QStringLiteral("USUA_APP_VLR")) == 1;
    u.depotCode = l.texto(QStringLiteral("DEPOT_CODE"));
    u.oficinaCode = l.texto(QStringLiteral("OFIC_CODE"));
    return u;
}

// excetoId is the user being edited, so keeping one's own login is no clash. Rows count whatever
// their USUA_ATIVO, which keeps a deleted user's login taken.
bool loginEmUso(db::Connection& c, const QString& login, qint64 excetoId)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM USUARIOS WHERE UPPER(RTRIM(USUA_LOGIN)) = ? AND USUA_ID <> ?"),
                    {aparaEspacos(login).toUpper(), excetoId})
               .toInt() > 0;
}

// The USUARIOS row is written first because the later statements address it by id. An unset depot
// skips its statement, but an unset oficina is written as null and an unset perfil still removes
// the user's profile row in this system.
qint64 gravaUsuario(db::Connection& c, const GravacaoUsuario& g, int sistema)
{
    // A null that carries the int type, so it is bound as a null integer.
    const QVariant nulo(QMetaType::fromType<int>());
    const QVariant valorEstimativa = g.valorEstimativa ? QVariant(1) : nulo;
    qint64 id = g.id;
    if (id == 0) {
        // The id is obtained before the insert because the statements below and the return value
        // need it.
        id = ProximoCodigo(c, QStringLiteral("USUARIOS"), QStringLiteral("USUA_ID"));
        c.exec(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME, USUA_MASTER) VALUES (?, ?, ?, ?)"),
               {id, g.login, g.nome, g.master ? 1 : 0});
    } else {
        c.exec(QStringLiteral("UPDATE USUARIOS SET USUA_LOGIN = ?, USUA_NOME = ?, USUA_MASTER = ? WHERE USUA_ID = ?"),
               {g.login, g.nome, g.master ? 1 : 0, id});
    }
    // The record's profile: 1 for every master user, else the chosen one, else as it was.
    if (g.master || g.perfil)
        c.exec(QStringLiteral("UPDATE USUARIOS SET ACES_ID = ? WHERE USUA_ID = ?"), {g.master ? 1 : *g.perfil, id});
    // One profile row per user among this system's; other systems' rows are not touched.
    c.exec(QStringLiteral("DELETE FROM USUA_ACES WHERE USUA_ID = ? AND ACES_ID IN (SELECT ACES_ID FROM ACESSOS WHERE SIST_ID = ?)"),
           {id, sistema});
    // Must follow the delete above: changing profile 4 to 6 then leaves one row, holding 6. A
    // master user given profile 6 gets that row too, although the record's ACES_ID is 1.
    if (g.perfil)
        c.exec(QStringLiteral("INSERT INTO USUA_ACES (USAC_ID, ACES_ID, USUA_ID) VALUES (?, ?, ?)"),
               {ProximoCodigo(c, QStringLiteral("USUA_ACES"), QStringLiteral("USAC_ID")), *g.perfil, id});
    if (g.depot)
        c.exec(QStringLiteral("UPDATE USUARIOS SET DEPOT_ID = ? WHERE USUA_ID = ?"), {*g.depot, id});
    // Written on every save, so an unset workshop clears the old one, and valorEstimativa false is
    // stored as null, not 0.
    c.exec(QStringLiteral("UPDATE USUARIOS SET OFIC_ID = ?, USUA_APP_VLR = ? WHERE USUA_ID = ?"),
           {g.oficina ? QVariant(*g.oficina) : nulo, valorEstimativa, id});
    if (g.zeraSenha)
        c.exec(QStringLiteral("UPDATE USUARIOS SET USUA_SENHA = NULL WHERE USUA_ID = ?"), {id});
    // Reativa is the struct's default, so a caller that leaves the field alone clears USUA_ATIVO
    // even on a deactivated or deleted user; Mantem has to be asked for.
    switch (g.ativo) {
    case GravacaoUsuario::Ativo::Reativa:
        c.exec(QStringLiteral("UPDATE USUARIOS SET USUA_ATIVO = NULL WHERE USUA_ID = ?"), {id});
        break;
    case GravacaoUsuario::Ativo::Desativa:
        c.exec(QStringLiteral("UPDATE USUARIOS SET USUA_ATIVO = 1 WHERE USUA_ID = ?"), {id});
        break;
    case GravacaoUsuario::Ativo::Mantem:
        break;
    }
    return id;
}

// The test on 2 makes a second removal touch no row and return false. IS NULL has to be spelled
// out because NULL <> 2 is not true in SQL, and active users hold null.
bool excluiUsuario(db::Connection& c, qint64 id)
{
    return c.exec(QStringLiteral("UPDATE USUARIOS SET USUA_ATIVO = 2 WHERE USUA_ID = ? AND (USUA_ATIVO IS NULL OR USUA_ATIVO <> 2)"), {id})
               .numRowsAffected() > 0;
}

// Takes no system, unlike direitosDoPerfil, and keeps the first character of each flag instead of
// deciding whether it grants.
QHash<QString, QString> flagsDoPerfil(db::Connection& c, int acessoId)
{
    const auto digito = [](const QVariant& v) {
        const QString t = v.isNull() ? QString() : v.toString().trimmed();
        // One character per flag, whatever is stored, keeps the joined text at five positions.
        return t.isEmpty() ? QStringLiteral("0") : t.left(1);
    };
    QHash<QString, QString> flags;
    db::Leitor l = c.le(QStringLiteral("SELECT ITAC_DESCRICAO, ITAC_VISIVEL, ITAC_HABILITADO, ITAC_INCLUSAO, ITAC_ALTERACAO, ITAC_EXCLUSAO "
                                       "FROM ITENS_ACESSO WHERE ACES_ID = ?"),
                        {acessoId});
    while (l.proxima()) {
        const QString nome = l.texto(QStringLiteral("ITAC_DESCRICAO")).trimmed();
        // Names are compared after trimming, so two rows differing only in padding are one item
        // and the first is kept.
        if (flags.contains(nome))
            continue;
        QString f;
        // The column order fixes each flag's position, and gravaDireitosDoPerfil splits the text
        // in the same order. Visible, enabled and delete alone read "11001".
        for (const char* coluna : {"ITAC_VISIVEL", "ITAC_HABILITADO", "ITAC_INCLUSAO", "ITAC_ALTERACAO", "ITAC_EXCLUSAO"})
            f += digito(l.valor(QString::fromLatin1(coluna)));
        flags.insert(nome, f);
    }
    return flags;
}

int gravaPerfil(db::Connection& c, int id, const QString& descricao, int sistema)
{
    const QString texto = descricao.left(30);
    // The affected-row count doubles as the existence test. Zero rows means the id is gone or
    // belongs to another system, and the insert below then draws a new id: a call with 8 may
    // return 15, so callers must go on with the returned one.
    if (id > 0 && c.exec(QStringLiteral("UPDATE ACESSOS SET ACES_DESCRICAO = ? WHERE ACES_ID = ? AND SIST_ID = ?"), {texto, id, sistema})
                          .numRowsAffected() > 0)
        return id;
    return c.scalar(QStringLiteral("INSERT INTO ACESSOS (SIST_ID, ACES_DESCRICAO) VALUES (?, ?) RETURNING ACES_ID"), {sistema, texto}).toInt();
}

void gravaDireitosDoPerfil(db::Connection& c, int acessoId, const QList<DireitoDoItem>& itens)
{
    // With these rows gone, an "mnApp" item reaches the insert below and a null order is stored as
    // null. Items with other names can still find their row and keep its order.
    c.exec(QStringLiteral("DELETE FROM ITENS_ACESSO WHERE ACES_ID = ? AND SUBSTR(ITAC_DESCRICAO, 1, 5) = 'mnApp'"), {acessoId});
    for (const DireitoDoItem& i : itens) {
        const QString nome = i.nome.trimmed();
        // Pads or cuts to exactly five characters, so at(0) to at(4) exist: "11" becomes "11000"
        // and "1111111" becomes "11111".
        const QString f = i.flags.leftJustified(5, QLatin1Char('0'), true);
        const QVariantList flags{QString(f.at(0)), QString(f.at(1)), QString(f.at(2)), QString(f.at(3)), QString(f.at(4))};
        const bool semOrdem = i.ordem.isNull() || !i.ordem.isValid();
        const QVariant ordem = semOrdem ? QVariant(QMetaType::fromType<int>()) : QVariant(i.ordem.toInt());
        // The CASE parameter picks the order: 1 keeps the stored ITAC_ORDEM, 0 writes the new
        // number. Placeholders are positional, so the value list must follow the statement: flags,
        // title, switch, order, profile, name.
        const int alteradas = c.exec(QStringLiteral("UPDATE ITENS_ACESSO SET ITAC_VISIVEL = ?, ITAC_HABILITADO = ?, ITAC_INCLUSAO = ?, "
                                                    "ITAC_ALTERACAO = ?, ITAC_EXCLUSAO = ?, ITAC_TITULO = ?, "
                                                    "ITAC_ORDEM = CASE WHEN ? = 1 THEN ITAC_ORDEM ELSE ? END "
                                                    "WHERE ACES_ID = ? AND ITAC_DESCRICAO = ?"),
                                     flags + QVariantList{i.titulo, semOrdem ? 1 : 0, ordem, acessoId, nome})
                                  .numRowsAffected();
        // No row changed means the item has none yet. A name repeated in the list updates the row
        // its first occurrence added, so the last one wins.
        if (alteradas == 0)
            c.exec(QStringLiteral("INSERT INTO ITENS_ACESSO (ACES_ID, ITAC_DESCRICAO, ITAC_VISIVEL, ITAC_HABILITADO, ITAC_INCLUSAO, "
                                  "ITAC_ALTERACAO, ITAC_EXCLUSAO, ITAC_TITULO, ITAC_ORDEM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   QVariantList{acessoId, nome} + flags + QVariantList{i.titulo, ordem});
    }
}

// EXISTS counts users and not rows, so someone holding the profile both ways counts once.
// Deactivated users are included; only state 2 is left out.
int usuariosDoPerfil(db::Connection& c, int acessoId)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM USUARIOS U WHERE (U.USUA_ATIVO IS NULL OR U.USUA_ATIVO <> 2) AND "
                                   "(U.ACES_ID = ? OR EXISTS (SELECT 1 FROM USUA_ACES UA WHERE UA.USUA_ID = U.USUA_ID AND UA.ACES_ID = ?))"),
                    {acessoId, acessoId})
        .toInt();
}

// The rights go first because their subselect finds the profile in ACESSOS to confirm its system;
// with the profile already deleted it would match nothing and the rights would stay. References
// from users are not changed here, so usuariosDoPerfil has to be asked beforehand.
void excluiPerfil(db::Connection& c, int acessoId, int sistema)
{
    c.exec(QStringLiteral("DELETE FROM ITENS_ACESSO WHERE ACES_ID IN (SELECT ACES_ID FROM ACESSOS WHERE ACES_ID = ? AND SIST_ID = ?)"),
           {acessoId, sistema});
    c.exec(QStringLiteral("DELETE FROM ACESSOS WHERE ACES_ID = ? AND SIST_ID = ?"), {acessoId, sistema});
}

}  // namespace qv::dados
