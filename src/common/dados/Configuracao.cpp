/*
 * Reads the settings kept in CONFIGURACAO and hands out the interchange numbers. Each call runs
 * its own query and keeps no result, so a changed setting is seen by the next call. Most readers
 * add the shared first-row ending to their column list, while the folder readers filter by depot.
 * The interchange counter is the one setting changed here, and that happens inside the caller's
 * transaction.
 */
#include "common/dados/Configuracao.h"

#include "common/Gravacao.h"
#include "common/Texto.h"

#include <QHash>

#include <cmath>
#include <stdexcept>

namespace qv::dados {

namespace {

// Every first-row reader and the counter take the same row: the lowest CONF_ID.
const QString kPrimeira = QStringLiteral(" FROM CONFIGURACAO ORDER BY CONF_ID LIMIT 1");

// The column name is put into the SQL text because a placeholder can only stand for a value; pass
// only fixed column names here. The depot number is bound. With several rows for one depot, the
// lowest CONF_ID wins.
QString pastaDoDeposito(db::Connection& c, const QString& coluna, int depotId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT %1 FROM CONFIGURACAO WHERE DEPOT_ID = ? ORDER BY CONF_ID LIMIT 1").arg(coluna), {depotId});
    return l.proxima() ? aparaEspacos(l.texto(coluna)) : QString();
}

}  // namespace

std::optional<NomeDaEmpresa> nomeDaEmpresa(db::Connection& c)
{
    // The shared ending begins with a blank, which keeps the last column name apart from FROM.
    db::Leitor l = c.le(QStringLiteral("SELECT CONF_APELIDO, CONF_APELIDO_COMP") + kPrimeira);
    if (!l.proxima())
        return std::nullopt;
    return NomeDaEmpresa{l.texto(QStringLiteral("CONF_APELIDO")), l.texto(QStringLiteral("CONF_APELIDO_COMP"))};
}

std::optional<QString> tabelaReparoOffHire(db::Connection& c)
{
    // A row must be fetched before its column is tested for null, hence the order of the two tests
    // below.
    db::Leitor l = c.le(QStringLiteral("SELECT CONF_TAB_REP_OFF") + kPrimeira);
    if (!l.proxima() || l.nulo(QStringLiteral("CONF_TAB_REP_OFF")))
        return std::nullopt;
    return l.texto(QStringLiteral("CONF_TAB_REP_OFF"));
}

int proximoIntercambio(db::Connection& c)
{
    return proximoIntercambio(c, {});
}

int proximoIntercambio(db::Connection& c, const QList<db::Comando>& antes)
{
    // Outside a transaction the row lock would end with the statement, and a failed save would
    // still use up its number. This is a programming error, so it is not raised as a Recusa.
    if (!c.inTransaction())
        throw std::logic_error("o número de intercâmbio só é tirado dentro da transação da gravação");
    // One statement moves the counter, reads it back and tells whether the number is already stored:
    // the row stays locked by this transaction, so a second workstation waits for it and then moves on
    // from the number this one committed. A counter behind the numbers already stored (a restored copy,
    // a counter set by hand) would make every gate refuse with a bare "already registered": the
    // administrator is told which counter and which number. The look-ups name the numbers' partial
    // indexes' conditions, so they answer it whatever the plan.
    QList<db::Comando> comandos = antes;
    // RETURNING gives the counter after the update: a stored 41 comes back as 42, and 42 is the
    // number looked up in CNTR_RUN. On the gate-in side a row whose ACTVY_ID_IN is null does not
    // count as a use, because a comparison with null is not true. The statement is appended after
    // the caller's writes, and its row is the one read below.
    comandos.append({QStringLiteral("UPDATE CONFIGURACAO SET CONF_INTERCAMBIO = CONF_INTERCAMBIO + 1 "
                                    "WHERE CONF_ID = (SELECT MIN(CONF_ID) FROM CONFIGURACAO) "
                                    "RETURNING CONF_INTERCAMBIO, CASE WHEN EXISTS (SELECT 1 FROM CNTR_RUN R "
                                    "WHERE R.CRUN_INTER_IN = CONFIGURACAO.CONF_INTERCAMBIO AND R.CRUN_INTER_IN > 0 "
                                    "AND R.ACTVY_ID_IN <> 8) OR EXISTS (SELECT 1 FROM CNTR_RUN R "
                                    "WHERE R.CRUN_INTER_OUT = CONFIGURACAO.CONF_INTERCAMBIO AND R.CRUN_INTER_OUT > 0) "
                                    "THEN 1 ELSE 0 END AS USADO"),
                     {}});
    db::Leitor l = c.leJuntos(comandos);
    // In an empty table MIN gives null, which matches no row, so nothing is returned. A null
    // counter stays null after adding one and ends in the same refusal.
    if (!l.proxima() || l.nulo(QStringLiteral("CONF_INTERCAMBIO")))
        throw Recusa(QStringLiteral("Não há configuração cadastrada para numerar o intercâmbio (Utilitários - Parametrização) !"));
    const int numero = int(l.inteiro(QStringLiteral("CONF_INTERCAMBIO")));
    // The counter has already moved when this refuses, so the caller must roll back. After the
    // rollback the next attempt meets the same number again, until the counter is set past it.
    if (l.inteiro(QStringLiteral("USADO")) != 0)
        throw Recusa(QStringLiteral("O contador de intercâmbio (CONF_INTERCAMBIO, em Utilitários - Parametrização) deu o número %1, "
                                    "que já está gravado em outro movimento. Peça ao administrador que acerte o contador acima do "
                                    "maior número de intercâmbio gravado !")
                         .arg(numero));
    return numero;
}

// The kind must match a key exactly, capitals included. Only column names from this table reach
// the SQL text, never the caller's own string.
int QtdCopiasIntercambio(db::Connection& c, const QString& tipo)
{
    static const QHash<QString, QString> colunas = {
        {QStringLiteral("REC"), QStringLiteral("CONF_COPIA_INTER_IN")},
        {QStringLiteral("LIB"), QStringLiteral("CONF_COPIA_INTER_OUT")},
        {QStringLiteral("PRE-IMP"), QStringLiteral("CONF_COPIA_INTER_PRE_IMP")},
        {QStringLiteral("RES"), QStringLiteral("CONF_COPIA_RECUSA")},
        {QStringLiteral("PRE-EXP-DRY"), QStringLiteral("CONF_COPIA_INTER_PRE_EXP_DRY")},
        {QStringLiteral("PRE-EXP-REF"), QStringLiteral("CONF_COPIA_INTER_PRE_EXP_REF")},
    };
    const QString coluna = colunas.value(tipo);
    if (coluna.isEmpty())
        return 0;
    db::Leitor l = c.le(QStringLiteral("SELECT %1").arg(coluna) + kPrimeira);
    if (!l.proxima())
        return 0;
    // Null and zero differ: a null column gives one copy, a stored 0 gives none.
    return l.nulo(coluna) ? 1 : int(l.inteiro(coluna));
}

QString impressoraBobina(db::Connection& c)
{
    db::Leitor l = c.le(QStringLiteral("SELECT CONF_PRINT") + kPrimeira);
    return l.proxima() ? aparaEspacos(l.texto(QStringLiteral("CONF_PRINT"))).toUpper() : QString();
}

// The text is returned as stored, with its outer blanks and line breaks, unlike the trimmed
// readers.
QString textoIntercambio(db::Connection& c)
{
    db::Leitor l = c.le(QStringLiteral("SELECT CONF_TXT_INTERCAMBIO") + kPrimeira);
    return l.proxima() ? l.texto(QStringLiteral("CONF_TXT_INTERCAMBIO")) : QString();
}

// Tells only a missing row apart. A null nickname still gives a value here, while apelidoGravado
// answers nullopt for it.
std::optional<QString> apelidoEmpresa(db::Connection& c)
{
    db::Leitor l = c.le(QStringLiteral("SELECT CONF_APELIDO") + kPrimeira);
    if (!l.proxima())
        return std::nullopt;
    return aparaEspacos(l.texto(QStringLiteral("CONF_APELIDO")));
}

std::optional<QString> apelidoGravado(db::Connection& c)
{
    db::Leitor l = c.le(QStringLiteral("SELECT CONF_APELIDO") + kPrimeira);
    if (!l.proxima() || l.nulo(QStringLiteral("CONF_APELIDO")))
        return std::nullopt;
    return aparaEspacos(l.texto(QStringLiteral("CONF_APELIDO")));
}

EnderecoEmpresa enderecoEmpresa(db::Connection& c)
{
    db::Leitor l = c.le(QStringLiteral("SELECT CONF_ENDERECO, CONF_TELEFONES, CONF_CEP, CONF_FIRMA, CONF_CODIGO") + kPrimeira);
    if (!l.proxima())
        return {};
    // The values fill the structure by position. All five are texts, so a swapped pair would
    // compile and print under the wrong heading.
    return {l.texto(QStringLiteral("CONF_ENDERECO")), l.texto(QStringLiteral("CONF_TELEFONES")), l.texto(QStringLiteral("CONF_CEP")),
            l.texto(QStringLiteral("CONF_FIRMA")), l.texto(QStringLiteral("CONF_CODIGO"))};
}

double valorDiesel(db::Connection& c)
{
    db::Leitor l = c.le(QStringLiteral("SELECT CONF_VL_DIESEL") + kPrimeira);
    if (!l.proxima())
        return 0.0;
    // Rounds to cents by way of whole numbers: 5.678 becomes 567.8, then 568, then 5.68.
    return std::round(l.numero(QStringLiteral("CONF_VL_DIESEL")) * 100.0) / 100.0;
}

QString PastaFotos(db::Connection& c, int depotId)
{
    return pastaDoDeposito(c, QStringLiteral("CONF_PATH"), depotId);
}

QString PastaTermos(db::Connection& c, int depotId)
{
    return pastaDoDeposito(c, QStringLiteral("CONF_TERMO_LOCAL"), depotId);
}

}  // namespace qv::dados
