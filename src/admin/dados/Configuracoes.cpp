#include "admin/dados/Configuracoes.h"

#include "platform/db/Identificador.h"

namespace qv::dados {

namespace {

// A database set up before the configuration was left to the administrator may still hold the row
// the old schema seeded, without a depot, numbering the gates while it is alone. Once a row of a
// depot exists it goes, and the row that is now first takes its counter when it is higher, so that
// no interchange number already handed out is given again.
void absorveLinhaSemDeposito(db::Connection& c)
{
    // Holds the old row first: a gate save numbering on it right now is waited for, and the reads
    // below see the number it committed.
    if (c.exec(QStringLiteral("UPDATE CONFIGURACAO SET CONF_INTERCAMBIO = CONF_INTERCAMBIO WHERE DEPOT_ID IS NULL")).numRowsAffected() <= 0)
        return;
    const QString maior = QStringLiteral("(SELECT COALESCE(MAX(COALESCE(S.CONF_INTERCAMBIO, 0)), 0) FROM CONFIGURACAO S WHERE S.DEPOT_ID IS NULL)");
    c.exec(QStringLiteral("UPDATE CONFIGURACAO SET CONF_INTERCAMBIO = %1 "
                          "WHERE CONF_ID = (SELECT MIN(P.CONF_ID) FROM CONFIGURACAO P WHERE P.DEPOT_ID IS NOT NULL) "
                          "AND COALESCE(CONF_INTERCAMBIO, 0) < %1")
               .arg(maior));
    c.exec(QStringLiteral("DELETE FROM CONFIGURACAO WHERE DEPOT_ID IS NULL"));
}

}  // namespace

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
    const int novo = int(tabela.insere(c, vs));
    absorveLinhaSemDeposito(c);
    return {novo, true};
}

}  // namespace qv::dados
