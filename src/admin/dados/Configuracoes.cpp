#include "admin/dados/Configuracoes.h"

#include "platform/db/Identificador.h"

namespace qv::dados {

QList<LinhaConfiguracao> listaConfiguracoes(db::Connection& c)
{
    QList<LinhaConfiguracao> linhas;
    db::Leitor l = c.le(QStringLiteral("SELECT C.CONF_ID, C.CONF_FIRMA, D.DEPOT_CODE FROM CONFIGURACAO C "
                                       "INNER JOIN DEPOSITOS D ON D.DEPOT_ID = C.DEPOT_ID ORDER BY C.CONF_ID"));
    while (l.proxima())
        linhas.append({int(l.inteiro(QStringLiteral("CONF_ID"))), l.texto(QStringLiteral("DEPOT_CODE")), l.texto(QStringLiteral("CONF_FIRMA"))});
    return linhas;
}

std::optional<QVariantMap> leConfiguracao(db::Connection& c, int id, const QStringList& colunas)
{
    QStringList cs{QStringLiteral("C.CONF_ID")};
    for (const QString& col : colunas) {
        db::exigeIdentificador(col);
        cs << QStringLiteral("C.") + col;
    }
    db::Leitor l = c.le(QStringLiteral("SELECT %1, D.DEPOT_CODE FROM CONFIGURACAO C LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = C.DEPOT_ID "
                                       "WHERE C.CONF_ID = ?")
                            .arg(cs.join(QStringLiteral(", "))),
                        {id});
    if (!l.proxima())
        return std::nullopt;
    return l.linha();
}

ConfiguracaoGravada gravaConfiguracao(db::Connection& c, int id, int depotId, const std::function<QList<Valor>(bool)>& valores)
{
    const Tabela tabela(QStringLiteral("CONFIGURACAO"), QStringLiteral("CONF_ID"));
    const bool existe =
        id > 0 && c.scalar(QStringLiteral("SELECT COUNT(*) FROM CONFIGURACAO WHERE CONF_ID = ? AND DEPOT_ID = ?"), {id, depotId}).toInt() > 0;
    if (existe) {
        tabela.altera(c, id, valores(false));
        return {id, false};
    }
    QList<Valor> vs = valores(true);
    vs.append({QStringLiteral("CONF_INTERCAMBIO"), 0});
    return {int(tabela.insere(c, vs)), true};
}

}  // namespace qv::dados
