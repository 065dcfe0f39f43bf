#include "common/dados/Usuarios.h"

#include "common/Texto.h"

namespace qv::dados {

namespace {

const QString kColunasUsuario = QStringLiteral(
    "U.USUA_ID, U.USUA_LOGIN, U.USUA_NOME, U.USUA_SENHA, U.USUA_MASTER, U.ACES_ID, D.DEPOT_ID, D.DEPOT_CODE, D.DEPOT_NOME");

Usuario leUsuario(const db::Leitor& l)
{
    Usuario u;
    u.id = l.inteiro(QStringLiteral("USUA_ID"));
    u.login = l.texto(QStringLiteral("USUA_LOGIN"));
    u.nome = l.texto(QStringLiteral("USUA_NOME"));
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

std::optional<Usuario> usuarioAtivoPorLogin(db::Connection& c, const QString& login)
{
    db::Leitor l = c.le(QStringLiteral("SELECT %1 FROM USUARIOS U INNER JOIN DEPOSITOS D ON D.DEPOT_ID = U.DEPOT_ID "
                                       "WHERE UPPER(RTRIM(U.USUA_LOGIN)) = ? AND U.USUA_ATIVO IS NULL")
                            .arg(kColunasUsuario),
                        {login});
    if (!l.proxima())
        return std::nullopt;
    return leUsuario(l);
}

std::optional<Usuario> usuarioPeloPerfil(db::Connection& c, qint64 id, const QString& login)
{
    db::Leitor l = c.le(QStringLiteral("SELECT %1 FROM USUARIOS U "
                                       "INNER JOIN USUA_ACES UA ON UA.USUA_ID = U.USUA_ID AND UA.ACES_ID = U.ACES_ID "
                                       "INNER JOIN ACESSOS A ON A.ACES_ID = UA.ACES_ID "
                                       "LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = U.DEPOT_ID "
                                       "WHERE U.USUA_ID = ? AND U.USUA_LOGIN = ?")
                            .arg(kColunasUsuario),
                        {id, login});
    if (!l.proxima())
        return std::nullopt;
    return leUsuario(l);
}

QString descricaoDoPerfil(db::Connection& c, qint64 usuarioId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT A.ACES_DESCRICAO FROM USUA_ACES UA INNER JOIN ACESSOS A ON A.ACES_ID = UA.ACES_ID "
                                       "WHERE UA.USUA_ID = ? ORDER BY UA.USAC_ID"),
                        {usuarioId});
    return l.proxima() ? l.texto(QStringLiteral("ACES_DESCRICAO")) : QString();
}

std::optional<QString> versaoDoSistema(db::Connection& c, const QString& nomeSistema)
{
    db::Leitor l = c.le(QStringLiteral("SELECT SIST_VERSAO FROM sistema WHERE UPPER(RTRIM(SIST_DESCRICAO)) = ?"), {nomeSistema});
    if (!l.proxima())
        return std::nullopt;
    return l.texto(QStringLiteral("SIST_VERSAO"));
}

void gravaSenha(db::Connection& c, qint64 usuarioId, const QString& senhaArmazenada)
{
    c.exec(QStringLiteral("UPDATE USUARIOS SET USUA_SENHA = ? WHERE USUA_ID = ?"), {senhaArmazenada, usuarioId});
}

std::optional<QString> codigoDepositoDoUsuario(db::Connection& c, qint64 usuarioId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT D.DEPOT_CODE FROM DEPOSITOS D INNER JOIN USUARIOS U ON U.DEPOT_ID = D.DEPOT_ID "
                                       "WHERE U.USUA_ID = ?"),
                        {usuarioId});
    if (!l.proxima())
        return std::nullopt;
    return l.texto(QStringLiteral("DEPOT_CODE"));
}

void mudaDepositoDoUsuario(db::Connection& c, qint64 usuarioId, int depotId)
{
    c.exec(QStringLiteral("UPDATE USUARIOS SET DEPOT_ID = ? WHERE USUA_ID = ?"), {depotId, usuarioId});
}

QHash<QString, DireitoMenu> direitosDoPerfil(db::Connection& c, int acessoId, int sistema)
{
    // A flag of a rights row grants when it equals the number 1.
    const auto concede = [](const QVariant& v) {
        if (v.isNull())
            return false;
        bool ok = false;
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
        if (!direitos.contains(nome))
            direitos.insert(nome, {concede(l.valor(QStringLiteral("ITAC_VISIVEL"))), concede(l.valor(QStringLiteral("ITAC_HABILITADO")))});
    }
    return direitos;
}

QStringList gruposDoUsuario(db::Connection& c, const QString& login, int sistema)
{
    QStringList grupos;
    db::Leitor l = c.le(QStringLiteral("SELECT G.GRP_NOME FROM sisgrupo G "
                                       "INNER JOIN sisgrupousuario GU ON GU.GRP_ID = G.GRP_ID "
                                       "INNER JOIN USUARIOS U ON U.USUA_ID = GU.USU_ID "
                                       "WHERE G.SIS_ID = ? AND UPPER(RTRIM(U.USUA_LOGIN)) = ?"),
                        {sistema, aparaEspacos(login).toUpper()});
    while (l.proxima())
        grupos << aparaEspacos(l.texto(QStringLiteral("GRP_NOME")));
    return grupos;
}

}  // namespace qv::dados
