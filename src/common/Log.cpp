/*
 * Formats what the server and the configuration hold for use in reports, and appends log rows, all
 * through the connection banco() gives. Each reader has its own answer to missing data: an empty
 * string for the clock, an exception for the company and a default for the table.
 */
#include "common/Log.h"

#include "common/Banco.h"
#include "common/Falha.h"
#include "common/dados/Configuracao.h"
#include "common/dados/Logs.h"
#include "common/Texto.h"

namespace qv {

QString DataServidor()
{
    const QDateTime agora = banco().agoraServidor();
    if (!agora.isValid())
        return {};
    // The date takes 10 characters, so 20 blanks follow it.
    return agora.toString(QStringLiteral("yyyy-MM-dd")).leftJustified(30, QLatin1Char(' '));
}

QString DataHoraServidor()
{
    const QDateTime agora = banco().agoraServidor();
    if (!agora.isValid())
        return {};
    return agora.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString NomeEmpresa()
{
    const auto n = dados::nomeDaEmpresa(banco());
    // A header without the company is a fault of the set-up: the caller's run stops with its failure box.
    if (!n)
        throw Falha(3021, QStringLiteral("Não há registro de configuração: o nome da empresa não pôde ser lido."));
    const QString nome = aparaEspacos(n->apelido) + QLatin1Char(' ') + aparaEspacos(n->complemento);
    // With an empty complement the joining space would stay at the end: this second trim removes
    // it.
    return aparaEspacos(nome).toUpper();
}

QString TabelaReparoOffHire()
{
    return dados::tabelaReparoOffHire(banco()).value_or(QStringLiteral("F"));
}

void GravaLog(const QString& documento, const QString& rotina, const QString& atividade, const QString& usuario,
              const QString& tela)
{
    db::Connection& c = banco();
    c.transaction([&] {
        dados::insereLog(c, {aparaEspacos(documento), aparaEspacos(rotina), atividade, usuario, aparaEspacos(tela)});
    });
}

}  // namespace qv
