#include "registers/dados/Armadores.h"

#include "platform/seguranca/Credenciais.h"

namespace qv::dados {

namespace {

QString decifra(const QString& valor, const QByteArray& chave, bool& ilegivel)
{
    if (valor.isEmpty())
        return {};
    const auto claro = seguranca::decifraCredencial(valor, chave);
    if (!claro) {
        ilegivel = true;
        return {};
    }
    return *claro;
}

}  // namespace

bool codigoArmadorExiste(db::Connection& c, const QString& codigo)
{
    return c.scalar(QStringLiteral("SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = ? LIMIT 1"), {codigo}).isValid();
}

QString codigoDoArmador(db::Connection& c, qint64 armId)
{
    return c.scalar(QStringLiteral("SELECT ARM_CODE FROM ARMADOR WHERE ARM_ID = ?"), {armId}).toString();
}

bool travaArmador(db::Connection& c, qint64 armId)
{
    // An update that changes nothing takes the row's lock on PostgreSQL; SQLite's write transaction
    // already holds the whole database.
    return c.exec(QStringLiteral("UPDATE ARMADOR SET ARM_ID = ARM_ID WHERE ARM_ID = ?"), {armId}).numRowsAffected() > 0;
}

std::optional<CredenciaisEIR> credenciaisApiEIR(db::Connection& c, qint64 armId, const QByteArray& chave)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ARM_END_API_EIR, ARM_USUA_API_EIR, ARM_SENHA_API_EIR, ARM_TOKEN_API_EIR, "
                                       "ARM_URL_API_EIR FROM ARMADOR WHERE ARM_ID = ?"),
                        {armId});
    if (!l.proxima())
        return std::nullopt;
    CredenciaisEIR r;
    r.endereco = l.texto(QStringLiteral("ARM_END_API_EIR")).trimmed();
    r.usuario = l.texto(QStringLiteral("ARM_USUA_API_EIR")).trimmed();
    r.senha = decifra(l.texto(QStringLiteral("ARM_SENHA_API_EIR")), chave, r.ilegivel);
    r.token = decifra(l.texto(QStringLiteral("ARM_TOKEN_API_EIR")), chave, r.ilegivel);
    r.url = l.texto(QStringLiteral("ARM_URL_API_EIR")).trimmed();
    return r;
}

std::optional<CredenciaisEIR> credenciaisApi(db::Connection& c, qint64 armId, const QByteArray& chave)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ARM_END_API, ARM_USUA_API, ARM_SENHA_API FROM ARMADOR WHERE ARM_ID = ?"), {armId});
    if (!l.proxima())
        return std::nullopt;
    CredenciaisEIR r;
    r.endereco = l.texto(QStringLiteral("ARM_END_API")).trimmed();
    r.usuario = l.texto(QStringLiteral("ARM_USUA_API")).trimmed();
    r.senha = decifra(l.texto(QStringLiteral("ARM_SENHA_API")), chave, r.ilegivel);
    return r;
}

QList<ArmadorDaLista> armadoresAtivos(db::Connection& c, bool soInternet)
{
    db::Leitor l = c.le(soInternet ? QStringLiteral("SELECT ARM_ID, ARM_CODE, ARM_NOME FROM ARMADOR "
                                                     "WHERE ARM_ATIVO = 'T' AND ARM_INTERNET = 'T' ORDER BY ARM_ID")
                                    : QStringLiteral("SELECT ARM_ID, ARM_CODE, ARM_NOME FROM ARMADOR "
                                                     "WHERE ARM_ATIVO = 'T' ORDER BY ARM_ID"));
    QList<ArmadorDaLista> lista;
    while (l.proxima())
        lista.append({.id = l.inteiro(QStringLiteral("ARM_ID")), .codigo = l.texto(QStringLiteral("ARM_CODE")),
                      .nome = l.texto(QStringLiteral("ARM_NOME"))});
    return lista;
}

}  // namespace qv::dados
