#include "common/dados/Tabela.h"

#include "platform/db/Identificador.h"

#include <QHash>

namespace qv::dados {

namespace {

QString marcas(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

}  // namespace

Tabela::Tabela(QString tabela, QString campoId) : tabela_(std::move(tabela)), campoId_(std::move(campoId))
{
    db::exigeIdentificador(tabela_);
    db::exigeIdentificador(campoId_);
}

std::optional<QVariantMap> Tabela::le(db::Connection& c, qint64 id, const QStringList& colunas) const
{
    QStringList cs{campoId_};
    for (const QString& col : colunas) {
        db::exigeIdentificador(col);
        if (!cs.contains(col, Qt::CaseInsensitive))
            cs << col;
    }
    db::Leitor l = c.le(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(cs.join(QStringLiteral(", ")), tabela_, campoId_), {id});
    if (!l.proxima())
        return std::nullopt;
    return l.linha();
}

bool Tabela::existe(db::Connection& c, qint64 id) const
{
    return c.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(tabela_, campoId_), {id}).isValid();
}

qint64 Tabela::insere(db::Connection& c, const QList<Valor>& valores) const
{
    QStringList colunas;
    QVariantList params;
    for (const Valor& v : valores) {
        db::exigeIdentificador(v.coluna);
        colunas << v.coluna;
        params << v.valor;
    }
    return c.scalar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                        .arg(tabela_, colunas.join(QStringLiteral(", ")), marcas(colunas.size()), campoId_),
                    params)
        .toLongLong();
}

bool Tabela::altera(db::Connection& c, qint64 id, const QList<Valor>& valores) const
{
    if (valores.isEmpty())
        return existe(c, id);
    QStringList sets;
    QVariantList params;
    for (const Valor& v : valores) {
        db::exigeIdentificador(v.coluna);
        sets << v.coluna + QStringLiteral(" = ?");
        params << v.valor;
    }
    params << id;
    return c.scalar(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ? RETURNING %3").arg(tabela_, sets.join(QStringLiteral(", ")), campoId_),
                    params)
        .isValid();
}

Tabela::Gravado Tabela::grava(db::Connection& c, qint64 id, const QList<Valor>& valores) const
{
    if (id != 0 && altera(c, id, valores))
        return {id, false};
    return {insere(c, valores), true};
}

bool Tabela::exclui(db::Connection& c, qint64 id) const
{
    return c.scalar(QStringLiteral("DELETE FROM %1 WHERE %2 = ? RETURNING %2").arg(tabela_, campoId_), {id}).isValid();
}

bool Tabela::valorEmOutraLinha(db::Connection& c, const QString& coluna, const QVariant& valor, qint64 id) const
{
    db::exigeIdentificador(coluna);
    return c.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 <> ? LIMIT 1").arg(tabela_, coluna, campoId_), {valor, id})
        .isValid();
}

QList<Referencia> referenciasAoRegistro(db::Connection& c, const QString& tabela, const QString& campoId, qint64 id)
{
    db::exigeIdentificador(tabela);
    db::exigeIdentificador(campoId);
    // The foreign keys that point at the table, from the engine's own catalogue.
    QList<Referencia> chaves;
    {
        db::Leitor l = c.engine() == db::Engine::SQLite
                           ? c.le(QStringLiteral("SELECT m.name AS TABELA, f.\"from\" AS COLUNA FROM sqlite_master m, "
                                                 "pragma_foreign_key_list(m.name) f "
                                                 "WHERE m.type = 'table' AND lower(f.\"table\") = lower(?) ORDER BY m.name"),
                                  {tabela})
                           : c.le(QStringLiteral("SELECT cl.relname AS TABELA, a.attname AS COLUNA FROM pg_constraint co "
                                                 "JOIN pg_class cl ON cl.oid = co.conrelid "
                                                 "JOIN pg_class rf ON rf.oid = co.confrelid "
                                                 "JOIN pg_namespace n ON n.oid = rf.relnamespace "
                                                 "JOIN pg_attribute a ON a.attrelid = co.conrelid AND a.attnum = co.conkey[1] "
                                                 "WHERE co.contype = 'f' AND rf.relname = lower(?) AND n.nspname = current_schema() "
                                                 "ORDER BY cl.relname"),
                                  {tabela});
        while (l.proxima())
            chaves.append({l.texto(QStringLiteral("TABELA")).toUpper(), l.texto(QStringLiteral("COLUNA")).toUpper()});
    }
    QList<Referencia> usadas;
    for (const Referencia& r : std::as_const(chaves)) {
        if (!db::identificadorValido(r.tabela) || !db::identificadorValido(r.coluna))
            continue;
        if (c.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(r.tabela, r.coluna), {id}).isValid())
            usadas.append(r);
    }
    return usadas;
}

QString rotuloDaTabela(const QString& tabela)
{
    static const QHash<QString, QString> rotulos{
        {QStringLiteral("ARMADOR"), QStringLiteral("Armadores")},
        {QStringLiteral("ARMADOR_PARCEIRO"), QStringLiteral("Armadores Parceiros")},
        {QStringLiteral("ARMADOR_REEFER_SERVICE"), QStringLiteral("Reefer Service dos Armadores")},
        {QStringLiteral("BOOKING"), QStringLiteral("Bookings")},
        {QStringLiteral("BKGCNTR"), QStringLiteral("Tipos de Container dos Bookings")},
        {QStringLiteral("CARGAS"), QStringLiteral("Cargas")},
        {QStringLiteral("CLIENTES"), QStringLiteral("Importadores / Exportadores")},
        {QStringLiteral("CNTR_RUN"), QStringLiteral("Movimentações de Containers")},
        {QStringLiteral("CNTR_TYPE"), QStringLiteral("Tipos de Containers")},
        {QStringLiteral("CONTAINER"), QStringLiteral("Containers")},
        {QStringLiteral("DEPOSITOS"), QStringLiteral("Depósitos")},
        {QStringLiteral("DESPACH"), QStringLiteral("Despachantes")},
        {QStringLiteral("INSTRUCAO"), QStringLiteral("Instruções")},
        {QStringLiteral("MOTORISTAS"), QStringLiteral("Motoristas")},
        {QStringLiteral("MOTOR_OCOR"), QStringLiteral("Ocorrências dos Motoristas")},
        {QStringLiteral("NAVIOS"), QStringLiteral("Navios")},
        {QStringLiteral("PORTOS"), QStringLiteral("Portos")},
        {QStringLiteral("PRECADASTRO"), QStringLiteral("Pré-Cadastros de Liberação")},
        {QStringLiteral("PRECADRECEB"), QStringLiteral("Pré-Cadastros de Recebimento")},
        {QStringLiteral("RESTRICAO_PORTOS"), QStringLiteral("Restrições de Portos")},
        {QStringLiteral("SCHEDULE"), QStringLiteral("Schedules de Descarga")},
        {QStringLiteral("SCHEDULE_EXP"), QStringLiteral("Schedules de Embarque")},
        {QStringLiteral("TERMINAIS"), QStringLiteral("Terminais")},
        {QStringLiteral("TRANSPORT"), QStringLiteral("Transportadoras")},
        {QStringLiteral("USUARIOS"), QStringLiteral("Usuários")},
    };
    const QString t = tabela.toUpper();
    const auto it = rotulos.constFind(t);
    if (it != rotulos.constEnd())
        return *it;
    QString palavras = t.toLower();
    palavras.replace(QLatin1Char('_'), QLatin1Char(' '));
    if (!palavras.isEmpty())
        palavras[0] = palavras[0].toUpper();
    return palavras;
}

}  // namespace qv::dados
