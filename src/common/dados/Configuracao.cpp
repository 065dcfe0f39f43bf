#include "common/dados/Configuracao.h"

namespace qv::dados {

std::optional<NomeDaEmpresa> nomeDaEmpresa(db::Connection& c)
{
    db::Leitor l = c.le(QStringLiteral("SELECT CONF_APELIDO, CONF_APELIDO_COMP FROM CONFIGURACAO ORDER BY CONF_ID LIMIT 1"));
    if (!l.proxima())
        return std::nullopt;
    return NomeDaEmpresa{l.texto(QStringLiteral("CONF_APELIDO")), l.texto(QStringLiteral("CONF_APELIDO_COMP"))};
}

std::optional<QString> tabelaReparoOffHire(db::Connection& c)
{
    db::Leitor l = c.le(QStringLiteral("SELECT CONF_TAB_REP_OFF FROM CONFIGURACAO ORDER BY CONF_ID LIMIT 1"));
    if (!l.proxima() || l.nulo(QStringLiteral("CONF_TAB_REP_OFF")))
        return std::nullopt;
    return l.texto(QStringLiteral("CONF_TAB_REP_OFF"));
}

}  // namespace qv::dados
