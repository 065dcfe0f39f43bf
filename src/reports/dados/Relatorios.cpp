#include "reports/dados/Relatorios.h"

#include "platform/db/Leitor.h"

#include <QUuid>

namespace qv::dados {

namespace {

// A LIKE pattern that matches texts beginning with / containing `t` taken literally.
QString literalLike(const QString& t)
{
    QString r = t;
    r.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    r.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    r.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return r;
}

ClienteDescrito cliente(const db::Leitor& l)
{
    ClienteDescrito d;
    d.id = l.inteiro(QStringLiteral("CLIENTE_ID"));
    d.codigo = l.texto(QStringLiteral("CLIENTE_CODE")).trimmed();
    d.descricao = descricaoCliente(l.valor(QStringLiteral("CLIENTE_CNPJ")), l.valor(QStringLiteral("CLIENTE_NOME")));
    return d;
}

}  // namespace

std::optional<QString> tipoDoArmadorAtivo(db::Connection& c, const QString& codigo)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ARM_TYPE FROM ARMADOR WHERE ARM_CODE = ? AND ARM_ATIVO = 'T'"), {codigo});
    if (!l.proxima())
        return std::nullopt;
    return l.texto(QStringLiteral("ARM_TYPE")).trimmed();
}

bool bookingExiste(db::Connection& c, const QString& numero)
{
    return c.le(QStringLiteral("SELECT BKG_ID FROM BOOKING WHERE BKG_NUMERO = ?"), {numero}).proxima();
}

QStringList cargasDeBookingsLocais(db::Connection& c, const QString& inicio)
{
    QString sql = QStringLiteral("SELECT DISTINCT BKG_CARGA FROM BOOKING WHERE BKG_LOCAL IS NOT NULL AND BKG_CARGA IS NOT NULL");
    QVariantList p;
    if (!inicio.isEmpty()) {
        sql += QStringLiteral(" AND BKG_CARGA LIKE ? ESCAPE '\\'");
        p.append(literalLike(inicio) + QLatin1Char('%'));
    }
    sql += QStringLiteral(" ORDER BY BKG_CARGA");
    db::Leitor l = c.le(sql, p);
    QStringList r;
    while (l.proxima())
        r.append(l.texto(QStringLiteral("BKG_CARGA")));
    return r;
}

QString firmaDaConfiguracao(db::Connection& c)
{
    db::Leitor l = c.le(QStringLiteral("SELECT CONF_FIRMA FROM CONFIGURACAO ORDER BY CONF_ID LIMIT 1"));
    if (!l.proxima() || l.nulo(QStringLiteral("CONF_FIRMA")))
        throw db::DbError(94, QStringLiteral("Uso inválido de Null: a configuração não tem o nome da firma"));
    return l.texto(QStringLiteral("CONF_FIRMA")).trimmed().toUpper();
}

QList<std::pair<QString, qlonglong>> atividades(db::Connection& c, const QString& inicio)
{
    QString sql = QStringLiteral("SELECT ACTVY_ID, ACTVY_NOME FROM ATIVIDADES");
    QVariantList p;
    if (!inicio.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + c.dialect().likeSemCaixa(QStringLiteral("ACTVY_NOME"), QStringLiteral("? ESCAPE '\\'"));
        p.append(literalLike(inicio) + QLatin1Char('%'));
    }
    sql += QStringLiteral(" ORDER BY ACTVY_ID");
    db::Leitor l = c.le(sql, p);
    QList<std::pair<QString, qlonglong>> r;
    while (l.proxima())
        r.append({l.texto(QStringLiteral("ACTVY_NOME")).trimmed(), l.inteiro(QStringLiteral("ACTVY_ID"))});
    return r;
}

QString descricaoCliente(const QVariant& cnpj, const QVariant& nome)
{
    if (cnpj.isNull() || nome.isNull() || !cnpj.isValid() || !nome.isValid())
        return {};
    const QString n = cnpj.toString();
    return n.mid(0, 2) + QLatin1Char('.') + n.mid(2, 3) + QLatin1Char('.') + n.mid(5, 3) + QLatin1Char('/') + n.mid(8, 4) +
           QLatin1Char('-') + n.mid(12, 2) + QStringLiteral(" - ") + nome.toString();
}

QList<ClienteDescrito> clientesAtivosDescritos(db::Connection& c)
{
    db::Leitor l = c.le(QStringLiteral("SELECT CLIENTE_ID, CLIENTE_CODE, CLIENTE_CNPJ, CLIENTE_NOME FROM CLIENTES "
                                       "WHERE CLIENTE_ATIVO IS NULL ORDER BY CLIENTE_NOME, CLIENTE_ID"));
    QList<ClienteDescrito> r;
    while (l.proxima()) {
        ClienteDescrito d = cliente(l);
        if (!d.descricao.isEmpty())
            r.append(d);
    }
    return r;
}

std::optional<ClienteDescrito> primeiroClientePorNome(db::Connection& c, const QString& parte)
{
    db::Leitor l = c.le(QStringLiteral("SELECT CLIENTE_ID, CLIENTE_CODE, CLIENTE_CNPJ, CLIENTE_NOME FROM CLIENTES WHERE ") +
                            c.dialect().likeSemCaixa(QStringLiteral("CLIENTE_NOME"), QStringLiteral("? ESCAPE '\\'")) +
                            QStringLiteral(" ORDER BY CLIENTE_NOME, CLIENTE_ID LIMIT 1"),
                        {QLatin1Char('%') + literalLike(parte) + QLatin1Char('%')});
    if (!l.proxima())
        return std::nullopt;
    return cliente(l);
}

std::optional<ClienteDescrito> clientePorCodigo(db::Connection& c, const QString& codigo)
{
    db::Leitor l = c.le(QStringLiteral("SELECT CLIENTE_ID, CLIENTE_CODE, CLIENTE_CNPJ, CLIENTE_NOME FROM CLIENTES "
                                       "WHERE CLIENTE_CODE = ? ORDER BY CLIENTE_ID LIMIT 1"),
                        {codigo});
    if (!l.proxima())
        return std::nullopt;
    return cliente(l);
}

QString codigoDoCliente(db::Connection& c, qlonglong id)
{
    db::Leitor l = c.le(QStringLiteral("SELECT CLIENTE_CODE FROM CLIENTES WHERE CLIENTE_ID = ?"), {id});
    return l.proxima() ? l.texto(QStringLiteral("CLIENTE_CODE")).trimmed() : QString();
}

QString gravaFiltroMr3(db::Connection& c, const QString& login, const QVariantList& linhas)
{
    const QString chave = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const db::Dialect& d = c.dialect();
    c.transaction([&] {
        c.exec(QStringLiteral("DELETE FROM MR3_FILTRO WHERE USUARIO = ? AND MR3_DATA < ") + d.somaDias(d.agora(), QStringLiteral("-1")),
               {login});
        for (const QVariant& id : linhas)
            c.exec(QStringLiteral("INSERT INTO MR3_FILTRO (ARM_ID, USUARIO, MR3_EXECUCAO, MR3_DATA) VALUES (?, ?, ?, ") + d.agora() +
                       QStringLiteral(")"),
                   {id, login, chave});
    });
    return chave;
}

}  // namespace qv::dados
