/*
 * Translates outside values into the client's codes, and document prefixes into shipping lines.
 * The conversion functions first turn the kind into a table and two column names, then run one
 * statement built from them. The prefix functions share a single query and differ only in the
 * column they return, so for the same data they agree on the line. Lookups normalise their key in
 * the same way as the write does, which is what lets a learnt value be found again.
 */
#include "containers/regras/Conversao.h"

#include "common/Texto.h"

#include <stdexcept>

namespace qv {

namespace {

// Where a kind is stored: the table, the column of the outside value and the column of the
// client's code. These names are spliced into SQL, so they must come only from the literals below.
struct TabelaConversao {
    QString tabela, externo, cliente;
};

// The comparison is exact, case included. Importers and exporters share a table and the client
// column but not the outside column, so a name learnt as IMPORTADOR_C is not found as
// EXPORTADOR_C.
TabelaConversao tabelaDoTipo(const QString& tipo)
{
    if (tipo == QLatin1String("PORTOS_C"))
        return {QStringLiteral("PORTOS_C"), QStringLiteral("PORTO"), QStringLiteral("PORTO_SYS")};
    if (tipo == QLatin1String("NAVIOS_C"))
        return {QStringLiteral("NAVIOS_C"), QStringLiteral("NAVIO"), QStringLiteral("NAVIO_SYS")};
    if (tipo == QLatin1String("IMPORTADOR_C"))
        return {QStringLiteral("CLIENTES_C"), QStringLiteral("IMPORTADOR"), QStringLiteral("CLIENTE_SYS")};
    if (tipo == QLatin1String("EXPORTADOR_C"))
        return {QStringLiteral("CLIENTES_C"), QStringLiteral("EXPORTADOR"), QStringLiteral("CLIENTE_SYS")};
    if (tipo == QLatin1String("ARMADOR_C"))
        return {QStringLiteral("ARMADOR_C"), QStringLiteral("ARMADOR"), QStringLiteral("ARMADOR_SYS")};
    if (tipo == QLatin1String("CARGA_C"))
        return {QStringLiteral("CARGA_C"), QStringLiteral("CARGAS"), QStringLiteral("CARGA_SYS")};
    // Stops an unknown kind before any SQL is built, so `tipo` itself never becomes part of a
    // statement.
    throw std::invalid_argument("tipo de conversão desconhecido: " + tipo.toStdString());
}

// The prefix table joined to the line, lowest line id first.
db::Leitor linhaDoPrefixo(db::Connection& c, const QString& prefixo)
{
    // Apostrophes go before the trim, so that a space they enclosed is trimmed too: "' ab1'"
    // becomes " ab1" and then "AB1". TCA_CODE is compared as stored, so a prefix kept there in
    // lower case would not match.
    return c.le(QStringLiteral("SELECT A.ARM_ID, A.ARM_CODE, A.ARM_NOME FROM TAB_COD_ARMADOR T "
                               "INNER JOIN ARMADOR A ON A.ARM_ID = T.ARM_ID WHERE T.TCA_CODE = ? ORDER BY A.ARM_ID LIMIT 1"),
                {semApostrofos(prefixo).trimmed().toUpper()});
}

}  // namespace

void GravaConversao(db::Connection& c, const QString& valorExterno, const QString& codigo, const QString& tipo)
{
    const TabelaConversao t = tabelaDoTipo(tipo);
    const QString valor = semApostrofos(valorExterno);
    // One statement: a value another workstation learns at the same moment is not learnt twice.
    c.transaction([&] {
        // The outside value is bound twice, first to be inserted and last for the NOT EXISTS test,
        // so the order of the parameters matters. ON CONFLICT covers a row that the test could not
        // yet see, where a unique key rejects the second insert: it is skipped instead of failing
        // the caller's save.
        c.exec(QStringLiteral("INSERT INTO %1 (%2, %3) SELECT ?, ? WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE %2 = ?) "
                              "ON CONFLICT DO NOTHING")
                   .arg(t.tabela, t.externo, t.cliente),
               {valor, semApostrofos(codigo), valor});
    });
}

bool ExisteConversao(db::Connection& c, const QString& valorExterno, const QString& tipo)
{
    const TabelaConversao t = tabelaDoTipo(tipo);
    // Tests for the row, not its code: a pair stored with a null code counts as known here, while
    // BuscaConversao answers empty for it.
    return c.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(t.tabela, t.externo),
                    {semApostrofos(valorExterno)})
        .isValid();
}

QString BuscaConversao(db::Connection& c, const QString& valorExterno, const QString& tipo)
{
    const TabelaConversao t = tabelaDoTipo(tipo);
    const QVariant v = c.scalar(QStringLiteral("SELECT %3 FROM %1 WHERE %2 = ? LIMIT 1").arg(t.tabela, t.externo, t.cliente),
                                {semApostrofos(valorExterno)});
    return v.isNull() ? QString() : aparaEspacos(v.toString());
}

bool CodArmadorTabela(db::Connection& c, const QString& prefixo)
{
    return linhaDoPrefixo(c, prefixo).proxima();
}

QString CodArmadorTabela2(db::Connection& c, const QString& prefixo)
{
    db::Leitor l = linhaDoPrefixo(c, prefixo);
    return l.proxima() ? l.texto(QStringLiteral("ARM_CODE")) : QString();
}

qint64 IdArmadorTabela(db::Connection& c, const QString& prefixo)
{
    db::Leitor l = linhaDoPrefixo(c, prefixo);
    return l.proxima() ? l.inteiro(QStringLiteral("ARM_ID")) : 0;
}

QString NomeArmadorTabela(db::Connection& c, const QString& prefixo)
{
    db::Leitor l = linhaDoPrefixo(c, prefixo);
    return l.proxima() ? l.texto(QStringLiteral("ARM_NOME")) : QString();
}

}  // namespace qv
