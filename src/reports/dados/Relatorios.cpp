/*
 * Answers the small lookups of the report forms from the database and writes the MR3_FILTRO rows
 * that the overdue procedure joins to. A read builds a SELECT with its texts and ids bound to
 * question marks, steps through a db::Leitor with proxima(), and copies the columns into plain
 * values, so no reader outlives its call. Typed search text is escaped first by literalLike or
 * prefixo, and the ESCAPE clause in the SQL must name the same backslash they insert. No state is
 * kept here between calls; everything goes through the connection passed in. For an overdue run,
 * gravaFiltroMr3 comes first, and the login and the key it returns then become parameters 3 and 4
 * of spRelMR3.
 */
#include "reports/dados/Relatorios.h"

#include "platform/db/Leitor.h"

#include <QUuid>

namespace qv::dados {

namespace {

// A LIKE pattern that matches texts beginning with / containing `t` taken literally.
QString literalLike(const QString& t)
{
    QString r = t;
    // The backslash goes first because the next two steps insert backslashes of their own. Done
    // last, it would turn the "\%" made from "%" into "\\%", a literal backslash followed by a
    // live wildcard. With this order "50%_A" becomes "50\%\_A".
    r.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    r.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    r.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return r;
}

// Reads the row the reader stands on, so proxima() must have returned true, and the SELECT must
// carry all four CLIENTE_ columns used here. The description may come out empty; the caller
// decides whether such a client still counts.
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
    // An inactive line is treated like an unknown code: both give nullopt.
    db::Leitor l = c.le(QStringLiteral("SELECT ARM_TYPE FROM ARMADOR WHERE ARM_CODE = ? AND ARM_ATIVO = 'T'"), {codigo});
    if (!l.proxima())
        return std::nullopt;
    return l.texto(QStringLiteral("ARM_TYPE")).trimmed();
}

bool bookingExiste(db::Connection& c, const QString& numero)
{
    // Whether a first row exists is the whole answer, so one step is enough and no column is read.
    return c.le(QStringLiteral("SELECT BKG_ID FROM BOOKING WHERE BKG_NUMERO = ?"), {numero}).proxima();
}

QStringList cargasDeBookingsLocais(db::Connection& c, const QString& inicio)
{
    QString sql = QStringLiteral("SELECT DISTINCT BKG_CARGA FROM BOOKING WHERE BKG_LOCAL IS NOT NULL AND BKG_CARGA IS NOT NULL");
    QVariantList p;
    if (!inicio.isEmpty()) {
        // The condition and its value are added in the same branch, which keeps the number of
        // question marks equal to the number of bound values. The wildcard is appended after
        // escaping, so it is the only live one in the pattern.
        sql += QStringLiteral(" AND ") + c.dialect().likeSemCaixa(QStringLiteral("BKG_CARGA"), QStringLiteral("? ESCAPE '\\'"));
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
    // The row test has to come first: the null test is reached only when there is a row to look
    // at.
    if (!l.proxima() || l.nulo(QStringLiteral("CONF_FIRMA")))
        throw db::DbError(94, QStringLiteral("Uso inválido de Null: a configuração não tem o nome da firma"));
    return l.texto(QStringLiteral("CONF_FIRMA")).trimmed().toUpper();
}

QList<std::pair<QString, qlonglong>> atividades(db::Connection& c, const QString& inicio)
{
    QString sql = QStringLiteral("SELECT ACTVY_ID, ACTVY_NOME FROM ATIVIDADES");
    QVariantList p;
    if (!inicio.isEmpty()) {
        // The base query has no condition yet, hence WHERE here and not AND. An activity with a
        // null name appears only when no prefix is given, since LIKE does not match null.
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
    // Cuts the 14 digits by position: "00111222000133" gives "00", "111", "222", "0001" and "33",
    // joined as "00.111.222/0001-33". The text must hold bare digits; one already punctuated would
    // be cut in the wrong places. mid() past the end yields an empty piece, so a shorter text
    // keeps the separators and is not rejected.
    return n.mid(0, 2) + QLatin1Char('.') + n.mid(2, 3) + QLatin1Char('.') + n.mid(5, 3) + QLatin1Char('/') + n.mid(8, 4) +
           QLatin1Char('-') + n.mid(12, 2) + QStringLiteral(" - ") + nome.toString();
}

QList<ClienteDescrito> clientesAtivosDescritos(db::Connection& c)
{
    // Clients are active when CLIENTE_ATIVO is null, the reverse of the lines, whose ARM_ATIVO
    // must hold 'T'.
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
    // Wildcards on both sides make this a "contains" search. An empty `parte` gives "%%", which
    // matches every name that is not null, so the first client by name is returned. The id in the
    // sort settles equal names.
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
    // Inactive clients are found too, and the lowest id wins when a code is shared. Unlike in the
    // pick-list, a client without a CNPJ or name is returned, with an empty description.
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
    // An unknown id gives an empty text, which the caller cannot tell from a client whose code is
    // blank.
    return l.proxima() ? l.texto(QStringLiteral("CLIENTE_CODE")).trimmed() : QString();
}

QString gravaFiltroMr3(db::Connection& c, const QString& login, const QVariantList& linhas)
{
    const QString chave = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const db::Dialect& d = c.dialect();
    c.transaction([&] {
        // Clears by age and not by key, so rows of the login's recent runs survive for previews
        // still open.
        c.exec(QStringLiteral("DELETE FROM MR3_FILTRO WHERE USUARIO = ? AND MR3_DATA < ") + d.somaDias(d.agora(), QStringLiteral("-1")),
               {login});
        // Repeats in `linhas` are not filtered out, so the ids should be distinct: the overdue
        // query joins visits to these rows, and two rows for one line would list its visits twice.
        // With an empty list no row is written, and the returned key selects no visits.
        for (const QVariant& id : linhas)
            c.exec(QStringLiteral("INSERT INTO MR3_FILTRO (ARM_ID, USUARIO, MR3_EXECUCAO, MR3_DATA) VALUES (?, ?, ?, ") + d.agora() +
                       QStringLiteral(")"),
                   {id, login, chave});
    });
    return chave;
}

void apagaFiltroMr3(db::Connection& c, const QString& login)
{
    c.exec(QStringLiteral("DELETE FROM MR3_FILTRO WHERE USUARIO = ?"), {login});
}

QList<LinhaDaLista> linhasDaLista(db::Connection& c, FiltroLinhas filtro)
{
    QString sql = QStringLiteral("SELECT ARM_ID, ARM_CODE, ARM_NOME FROM ARMADOR WHERE ARM_ATIVO = 'T'");
    // The filters are cumulative: Ativas passes neither test, Internet passes the first,
    // InternetEmUso passes both. A new enum value would fall under the first test unless handled
    // here.
    if (filtro != FiltroLinhas::Ativas)
        sql += QStringLiteral(" AND ARM_INTERNET = 'T'");
    if (filtro == FiltroLinhas::InternetEmUso)
        sql += QStringLiteral(" AND ARM_COMPLETED IS NULL");
    sql += QStringLiteral(" ORDER BY ARM_ID");
    db::Leitor l = c.le(sql);
    QList<LinhaDaLista> lista;
    // Code and name are kept as stored here, while itens() trims them.
    while (l.proxima())
        lista.append({.id = l.inteiro(QStringLiteral("ARM_ID")), .codigo = l.texto(QStringLiteral("ARM_CODE")),
                      .nome = l.texto(QStringLiteral("ARM_NOME"))});
    return lista;
}

namespace {

// Takes the reader by value so that callers can hand over the result of c.le() directly, and reads
// it to the end. The three names must match columns of the caller's SELECT.
QList<ItemDeLista> itens(db::Leitor l, const char* id, const char* codigo, const char* nome)
{
    QList<ItemDeLista> r;
    while (l.proxima())
        r.append({.id = l.inteiro(QLatin1String(id)), .codigo = l.texto(QLatin1String(codigo)).trimmed(),
                  .nome = l.texto(QLatin1String(nome)).trimmed()});
    return r;
}

// LIKE with the typed text as a prefix; its own % and _ match themselves.
QString prefixo(const QString& inicio)
{
    QString t = inicio;
    // Backslash first, for the same reason as in literalLike. "A_1" ends up as "A\_1%".
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return t + QLatin1Char('%');
}

}  // namespace

QList<ItemDeLista> tiposDeStatus(db::Connection& c, QChar tipo, const QString& inicio)
{
    // Without a prefix the LIKE is left out altogether; a bare "%" would drop the statuses whose
    // name is null.
    if (inicio.isEmpty())
        return itens(c.le(QStringLiteral("SELECT STAT_ID, STAT_CODE, STAT_NOME FROM STATUS_TYPE WHERE STAT_TYPE = ? ORDER BY STAT_NOME"),
                          {QString(tipo)}),
                     "STAT_ID", "STAT_CODE", "STAT_NOME");
    return itens(c.le(QStringLiteral("SELECT STAT_ID, STAT_CODE, STAT_NOME FROM STATUS_TYPE WHERE STAT_TYPE = ? AND ") +
                          c.dialect().likeSemCaixa(QStringLiteral("STAT_NOME"), QStringLiteral("? ESCAPE '\\'")) +
                          QStringLiteral(" ORDER BY STAT_NOME"),
                      {QString(tipo), prefixo(inicio)}),
                 "STAT_ID", "STAT_CODE", "STAT_NOME");
}

std::optional<QString> cobrancaDoArmadorPorCodigo(db::Connection& c, const QString& codigo)
{
    // The exact code is tried on all lines, active or not, before the looser match. For " abc "
    // the first query compares the text as typed, the second compares "ABC" with the trimmed,
    // upper-cased column.
    for (const QString& sql : {QStringLiteral("SELECT ARM_COB_ARM FROM ARMADOR WHERE ARM_CODE = ? ORDER BY ARM_ID LIMIT 1"),
                               QStringLiteral("SELECT ARM_COB_ARM FROM ARMADOR WHERE UPPER(TRIM(ARM_CODE)) = ? ORDER BY ARM_ID LIMIT 1")}) {
        // The value to bind is chosen by looking for the word UPPER in the SQL, so rewording
        // either query can change what is bound.
        db::Leitor l = c.le(sql, {sql.contains(QStringLiteral("UPPER")) ? codigo.trimmed().toUpper() : codigo});
        // The first line found ends the search, even when its rule is null and is reported as "0".
        if (l.proxima())
            return l.nulo(QStringLiteral("ARM_COB_ARM")) ? QStringLiteral("0") : QString::number(l.inteiro(QStringLiteral("ARM_COB_ARM")));
    }
    return std::nullopt;
}

QList<ItemDeLista> solicitacoesAbertas(db::Connection& c, qlonglong armId, const QString& inicio)
{
    QString sql = QStringLiteral("SELECT DISTINCT S.SOLIC_ID, S.SOLIC_CODE, S.SOLIC_NOME FROM SOLICITACAO S "
                                 "WHERE S.SOLIC_NOME IS NOT NULL AND EXISTS (SELECT 1 FROM CNTR_RUN C WHERE C.SOLIC_ID = S.SOLIC_ID "
                                 "AND C.ARM_ID = ? AND C.CRUN_COMPLETED = 'F')");
    // Braces make a list holding armId; parentheses would take it as a length. It comes first
    // because its question mark precedes that of the optional prefix.
    QVariantList p{armId};
    if (!inicio.isEmpty()) {
        // As the server compares names, case aside: the keyboard upper-cases what is typed.
        sql += QStringLiteral(" AND ") + c.dialect().likeSemCaixa(QStringLiteral("S.SOLIC_NOME"), QStringLiteral("? ESCAPE '\\'"));
        p.append(prefixo(inicio));
    }
    sql += QStringLiteral(" ORDER BY S.SOLIC_NOME");
    return itens(c.le(sql, p), "SOLIC_ID", "SOLIC_CODE", "SOLIC_NOME");
}

std::optional<ItemDeLista> solicitacaoAbertaPorCodigo(db::Connection& c, qlonglong armId, const QString& codigo)
{
    // The code is bound before the line id here, following the order of the question marks. A
    // request without a name can be found this way, though solicitacoesAbertas leaves it out.
    const auto r = itens(c.le(QStringLiteral("SELECT S.SOLIC_ID, S.SOLIC_CODE, S.SOLIC_NOME FROM SOLICITACAO S WHERE S.SOLIC_CODE = ? "
                                             "AND EXISTS (SELECT 1 FROM CNTR_RUN C WHERE C.SOLIC_ID = S.SOLIC_ID AND C.ARM_ID = ? "
                                             "AND C.CRUN_COMPLETED = 'F') ORDER BY S.SOLIC_ID LIMIT 1"),
                              {codigo, armId}),
                         "SOLIC_ID", "SOLIC_CODE", "SOLIC_NOME");
    if (r.isEmpty())
        return std::nullopt;
    return r.first();
}

std::optional<BookingDaLinha> bookingDoRelatorio(db::Connection& c, const QString& numero)
{
    // The inner join means a booking whose line is missing gives nullopt, although bookingExiste
    // would still report its number.
    db::Leitor l = c.le(QStringLiteral("SELECT B.BKG_ID, A.ARM_CODE FROM BOOKING B JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID "
                                       "WHERE B.BKG_NUMERO = ? ORDER BY B.BKG_ID LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    return BookingDaLinha{l.inteiro(QStringLiteral("BKG_ID")), l.texto(QStringLiteral("ARM_CODE")).trimmed()};
}

QList<ItemDeLista> tiposDeInstrucao(db::Connection& c, const QString& inicio)
{
    if (inicio.isEmpty())
        return itens(c.le(QStringLiteral("SELECT TYPE_INS_ID, TYPE_INS_CODE, TYPE_INS_NOME FROM TYPE_INSTRUCAO "
                                         "WHERE TYPE_COMPLETED IS NULL ORDER BY TYPE_INS_NOME")),
                     "TYPE_INS_ID", "TYPE_INS_CODE", "TYPE_INS_NOME");
    return itens(c.le(QStringLiteral("SELECT TYPE_INS_ID, TYPE_INS_CODE, TYPE_INS_NOME FROM TYPE_INSTRUCAO "
                                     "WHERE TYPE_COMPLETED IS NULL AND ") +
                          c.dialect().likeSemCaixa(QStringLiteral("TYPE_INS_NOME"), QStringLiteral("? ESCAPE '\\'")) +
                          QStringLiteral(" ORDER BY TYPE_INS_NOME"),
                      {prefixo(inicio)}),
                 "TYPE_INS_ID", "TYPE_INS_CODE", "TYPE_INS_NOME");
}

std::optional<ItemDeLista> tipoDeInstrucaoPorCodigo(db::Connection& c, const QString& codigo)
{
    // A type with TYPE_COMPLETED set is treated as unknown even when its code matches, in line
    // with the list above.
    const auto r = itens(c.le(QStringLiteral("SELECT TYPE_INS_ID, TYPE_INS_CODE, TYPE_INS_NOME FROM TYPE_INSTRUCAO "
                                             "WHERE TYPE_INS_CODE = ? AND TYPE_COMPLETED IS NULL"),
                              {codigo}),
                         "TYPE_INS_ID", "TYPE_INS_CODE", "TYPE_INS_NOME");
    if (r.isEmpty())
        return std::nullopt;
    return r.first();
}

}  // namespace qv::dados
