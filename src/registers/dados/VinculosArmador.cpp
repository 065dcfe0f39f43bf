/*
 * Runs the SQL behind a shipping line's smaller link tables and port notices, with values passed
 * as bound parameters on the caller's connection. List reads go through one helper that turns a
 * query into a list of maps, while the item lookups share another that fills ItemDoServico. Saves
 * that must not repeat a row first call travaArmador, then look for the row, then insert, and that
 * order is what makes the lookup trustworthy. A refusal leaves as a Recusa exception before
 * anything is inserted. No transaction is begun or committed in these functions, so the caller has
 * to hold one open around a save for its steps to stand together.
 */
#include "registers/dados/VinculosArmador.h"

#include "registers/dados/Armadores.h"
#include "common/Gravacao.h"
#include "common/dados/Tabela.h"

namespace qv::dados {

namespace {

// Reads the whole result into memory, so the list no longer depends on the reader once it returns;
// no rows gives an empty list. Row order follows the query's ORDER BY, but a QVariantMap sorts by
// key, so the order of the SELECT columns is lost and callers must address columns by name.
QList<QVariantMap> linhas(db::Connection& c, const QString& sql, const QVariantList& params)
{
    db::Leitor l = c.le(sql, params);
    QList<QVariantMap> r;
    while (l.proxima())
        r.append(l.linha());
    return r;
}

// Tells whether a query yields a row by whether its first value comes back as a valid QVariant.
// The queries given to it select a row's key, a column that is filled whenever the row exists.
bool existe(db::Connection& c, const QString& sql, const QVariantList& params)
{
    return c.scalar(sql, params).isValid();
}

// Consumes the reader passed by value. The code's column is a parameter because the two callers
// differ: one wants SERV_CODE, the other REPARM_CODE, and the query must select the column named
// here along with SERV_ID, REPARM_ID and REPARM_DESCRICAO.
QList<ItemDoServico> itens(db::Leitor l, const QString& colunaCodigo)
{
    QList<ItemDoServico> r;
    while (l.proxima()) {
        ItemDoServico i;
        i.servId = l.inteiro(QStringLiteral("SERV_ID"));
        i.reparmId = l.inteiro(QStringLiteral("REPARM_ID"));
        i.descricao = l.texto(QStringLiteral("REPARM_DESCRICAO")).trimmed();
        i.codigo = l.texto(colunaCodigo).trimmed();
        r.append(i);
    }
    return r;
}

}  // namespace

// --- transport values

QList<QVariantMap> transportesDoArmador(db::Connection& c, qint64 armId)
{
    return linhas(c,
                  QStringLiteral("SELECT T.ARM_TRANSP_VLR, TE.TERM_CODE, TE.TERM_NOME, T.ARM_TRANSP_ID, T.ARM_TRANSP_TAM, T.TERM_ID "
                                 "FROM ARMADOR_TRANSPORTE T INNER JOIN TERMINAIS TE ON TE.TERM_ID = T.TERM_ID "
                                 "WHERE T.ARM_ID = ? ORDER BY T.ARM_TRANSP_ID"),
                  {armId});
}

// The result is the row's ARM_TRANSP_ID, not the amount stored in it. The terminal is matched by
// its code through TERMINAIS, whereas gravaTransporte matches by TERM_ID.
std::optional<qint64> transporteDoArmador(db::Connection& c, qint64 armId, const QString& codigoTerminal, const QString& tamanho)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT T.ARM_TRANSP_ID FROM ARMADOR_TRANSPORTE T "
                                               "INNER JOIN TERMINAIS TE ON TE.TERM_ID = T.TERM_ID "
                                               "WHERE T.ARM_ID = ? AND TE.TERM_CODE = ? AND T.ARM_TRANSP_TAM = ?"),
                                {armId, codigoTerminal, tamanho});
    if (!v.isValid())
        return std::nullopt;
    return v.toLongLong();
}

// The row is chosen by its combination and v.id is never read. For example, with row 5 opened for
// terminal 3 and size "20", saving it as size "40" looks up line, 3 and "40": if row 9 holds them,
// row 9 gets the new value and 9 is returned; if none does, a row is added. Row 5 is untouched in
// both cases.
qint64 gravaTransporte(db::Connection& c, const ValorTransporte& v, bool* incluido)
{
    // Must come before the lookup: otherwise two workstations could both find no row for the
    // combination and both insert one.
    travaArmador(c, v.armId);
    const QVariant existente = c.scalar(QStringLiteral("SELECT ARM_TRANSP_ID FROM ARMADOR_TRANSPORTE "
                                                       "WHERE ARM_ID = ? AND TERM_ID = ? AND ARM_TRANSP_TAM = ?"),
                                        {v.armId, v.termId, v.tamanho});
    if (incluido)
        *incluido = false;
    // Both modes work on the combination of line, terminal and size: a change of terminal or size
    // writes the new combination's row (added, or changed when it exists) and leaves the opened one.
    if (existente.isValid()) {
        c.exec(QStringLiteral("UPDATE ARMADOR_TRANSPORTE SET ARM_TRANSP_VLR = ? WHERE ARM_TRANSP_ID = ?"), {v.valor, existente});
        return existente.toLongLong();
    }
    if (incluido)
        *incluido = true;
    // A function-local static is built once, on the first call that reaches it, and reused by
    // later saves; it holds just the table and key names, nothing of the connection or the line.
    static const Tabela t(QStringLiteral("ARMADOR_TRANSPORTE"), QStringLiteral("ARM_TRANSP_ID"));
    return t.insere(c, {{QStringLiteral("ARM_ID"), v.armId},
                        {QStringLiteral("TERM_ID"), v.termId},
                        {QStringLiteral("ARM_TRANSP_TAM"), v.tamanho},
                        {QStringLiteral("ARM_TRANSP_VLR"), v.valor}});
}

bool excluiTransporte(db::Connection& c, qint64 armId, qint64 id)
{
    // The line is part of the condition, so an id belonging to another line deletes nothing and
    // gives false, as does an id already gone.
    return c.exec(QStringLiteral("DELETE FROM ARMADOR_TRANSPORTE WHERE ARM_TRANSP_ID = ? AND ARM_ID = ?"), {id, armId}).numRowsAffected() > 0;
}

// --- washing rules

QList<QVariantMap> lavacoesDoArmador(db::Connection& c, qint64 armId)
{
    return linhas(c,
                  QStringLiteral("SELECT LAVAC_ID, ARM_ID, SERV_ID, LAVAC_TAM, LAVAC_TIPO, SERV_CODE, SERV_NOME, DAMAG_CODE, LOCAL_CODE, "
                                 "TIPO_LAVAGEM FROM V_Lavacao_Armador WHERE ARM_ID = ? ORDER BY LAVAC_ID"),
                  {armId});
}

// When several items price the service, ORDER BY with LIMIT 1 makes the choice repeatable: of
// items 12 and 30, item 12 is returned each time. The code is compared as given, without trimming.
std::optional<ServicoDaTabela> servicoDaTabelaPorCodigo(db::Connection& c, qint64 armId, const QString& codigo)
{
    db::Leitor l = c.le(QStringLiteral("SELECT R.SERV_ID, R.REPARM_ID FROM V_REPARO_ARMADOR R INNER JOIN SERVICOS S ON S.SERV_ID = R.SERV_ID "
                                       "WHERE R.ARM_ID = ? AND S.SERV_CODE = ? ORDER BY R.REPARM_ID LIMIT 1"),
                        {armId, codigo});
    if (!l.proxima())
        return std::nullopt;
    return ServicoDaTabela{l.inteiro(QStringLiteral("SERV_ID")), l.inteiro(QStringLiteral("REPARM_ID"))};
}

// Picks by the same lowest-item rule as servicoDaTabelaPorCodigo, so both give the same item for
// the same service. No column of SERVICOS is read here; the join only demands that the service
// still has its row there.
std::optional<ServicoDaTabela> servicoDaTabelaPorId(db::Connection& c, qint64 armId, qint64 servId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT R.SERV_ID, R.REPARM_ID FROM V_REPARO_ARMADOR R INNER JOIN SERVICOS S ON S.SERV_ID = R.SERV_ID "
                                       "WHERE R.ARM_ID = ? AND R.SERV_ID = ? ORDER BY R.REPARM_ID LIMIT 1"),
                        {armId, servId});
    if (!l.proxima())
        return std::nullopt;
    return ServicoDaTabela{l.inteiro(QStringLiteral("SERV_ID")), l.inteiro(QStringLiteral("REPARM_ID"))};
}

// The item, damage and location take no part in the match: a rule that differs from a stored one
// only in its damage still counts as existing.
bool existeLavacao(db::Connection& c, qint64 armId, qint64 servId, int tamanho, const QString& tipo)
{
    return existe(c,
                  QStringLiteral("SELECT LAVAC_ID FROM LAVACAO_ARMADOR WHERE ARM_ID = ? AND SERV_ID = ? AND LAVAC_TAM = ? AND LAVAC_TIPO = ?"),
                  {armId, servId, tamanho, tipo});
}

qint64 gravaLavacao(db::Connection& c, const Lavacao& l)
{
    travaArmador(c, l.armId);
    static const Tabela t(QStringLiteral("LAVACAO_ARMADOR"), QStringLiteral("LAVAC_ID"));
    return t.insere(c, {{QStringLiteral("ARM_ID"), l.armId},
                        {QStringLiteral("SERV_ID"), l.servId},
                        {QStringLiteral("REPARM_ID"), l.reparmId},
                        {QStringLiteral("LAVAC_TAM"), l.tamanho},
                        {QStringLiteral("LAVAC_TIPO"), l.tipo},
                        {QStringLiteral("DAMAG_ID"), l.damagId},
                        {QStringLiteral("LOCAL_ID"), l.localId}});
}

bool excluiLavacao(db::Connection& c, qint64 id)
{
    return c.exec(QStringLiteral("DELETE FROM LAVACAO_ARMADOR WHERE LAVAC_ID = ?"), {id}).numRowsAffected() > 0;
}

// --- cargo types

QList<QVariantMap> cargasDoArmador(db::Connection& c, qint64 armId)
{
    return linhas(c,
                  QStringLiteral("SELECT AC_ID, ARM_CODE, ARM_NOME, CARG_CODE, CARG_NOME, CARG_ID FROM V_ARMADOR_CARGA "
                                 "WHERE ARM_ID = ? ORDER BY CARG_NOME, AC_ID"),
                  {armId});
}

// The lock comes before the lookup so that a second workstation linking the same cargo type waits,
// then sees the first one's row and is refused.
qint64 gravaCarga(db::Connection& c, qint64 armId, qint64 cargId)
{
    travaArmador(c, armId);
    if (existe(c, QStringLiteral("SELECT AC_ID FROM ARMADOR_CARGA WHERE ARM_ID = ? AND CARG_ID = ?"), {armId, cargId}))
        throw Recusa(QStringLiteral("Carga já relacionada !"));
    static const Tabela t(QStringLiteral("ARMADOR_CARGA"), QStringLiteral("AC_ID"));
    return t.insere(c, {{QStringLiteral("ARM_ID"), armId}, {QStringLiteral("CARG_ID"), cargId}});
}

// Deletes by the pair of line and cargo type, not by AC_ID, so the caller needs only the two ids
// it linked with.
bool excluiCarga(db::Connection& c, qint64 armId, qint64 cargId)
{
    return c.exec(QStringLiteral("DELETE FROM ARMADOR_CARGA WHERE ARM_ID = ? AND CARG_ID = ?"), {armId, cargId}).numRowsAffected() > 0;
}

// --- cargo service defaults

QList<QVariantMap> cargasServicosDoArmador(db::Connection& c, qint64 armId)
{
    return linhas(c,
                  QStringLiteral("SELECT AS_ID, CARG_ID, CARG_CODE, CARG_NOME, SERV_ID, SERV_CODE, SERV_NOME, REPARM_ID, RESPO_ID, LOCAL_ID, "
                                 "DAMAG_ID FROM V_ARMADOR_SERVICOS WHERE ARM_ID = ? ORDER BY CARG_NOME, AS_ID"),
                  {armId});
}

// The prefix is compared with = and not LIKE, so it must equal the LOCAL_CODE stored in
// SERVICO_ARM_LOCAL. The caller has to cut the location's code beforehand, since a longer code
// would not match a two-character entry. The inner join leaves out an item with no location rows.
QList<ItemDoServico> itensDoServicoNoLocal(db::Connection& c, qint64 armId, const QString& codigoServico, const QString& prefixoLocal)
{
    return itens(c.le(QStringLiteral("SELECT S.SERV_ID, R.REPARM_ID, R.REPARM_DESCRICAO, S.SERV_CODE FROM V_SERVICOS S "
                                     "INNER JOIN V_REPARO_ARMADOR R ON R.SERV_ID = S.SERV_ID "
                                     "INNER JOIN SERVICO_ARM_LOCAL L ON L.ARM_ID = R.ARM_ID AND L.REPARM_ID = R.REPARM_ID "
                                     "WHERE R.ARM_ID = ? AND L.LOCAL_CODE = ? AND S.SERV_CODE = ? ORDER BY R.REPARM_ID"),
                      {armId, prefixoLocal, codigoServico}),
                 QStringLiteral("SERV_CODE"));
}

// Descriptions that are null or only blanks are left out, as there would be nothing to show or
// search. REPARM_ID settles the order between equal descriptions.
QList<ItemDoServico> itensDaTabelaComDescricao(db::Connection& c, qint64 armId, const QString& filtro)
{
    QString sql = QStringLiteral("SELECT S.SERV_ID, R.REPARM_ID, R.REPARM_DESCRICAO, R.REPARM_CODE FROM V_SERVICOS S "
                                 "INNER JOIN V_REPARO_ARMADOR R ON R.SERV_ID = S.SERV_ID "
                                 "WHERE R.ARM_ID = ? AND R.REPARM_DESCRICAO IS NOT NULL AND TRIM(R.REPARM_DESCRICAO) <> ''");
    QVariantList params{armId};
    // A blank filter adds no condition and lists everything. Otherwise " porta " is trimmed and
    // bound as "%porta%", matching the word anywhere in the description. The parameter must be
    // appended after armId because the placeholders are filled by position.
    if (!filtro.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND ") + c.dialect().likeSemCaixa(QStringLiteral("R.REPARM_DESCRICAO"), QStringLiteral("?"));
        params.append(QStringLiteral("%") + filtro.trimmed() + QStringLiteral("%"));
    }
    sql += QStringLiteral(" ORDER BY R.REPARM_DESCRICAO, R.REPARM_ID");
    return itens(c.le(sql, params), QStringLiteral("REPARM_CODE"));
}

// Joins, location test and ordering mirror itensDoServicoNoLocal with the service's id in place of
// its code; a change to either query has to be made in both, or their orders drift apart.
QList<qint64> itensDoServicoIdNoLocal(db::Connection& c, qint64 armId, qint64 servId, const QString& prefixoLocal)
{
    db::Leitor l = c.le(QStringLiteral("SELECT R.REPARM_ID FROM V_SERVICOS S "
                                       "INNER JOIN V_REPARO_ARMADOR R ON R.SERV_ID = S.SERV_ID "
                                       "INNER JOIN SERVICO_ARM_LOCAL L ON L.ARM_ID = R.ARM_ID AND L.REPARM_ID = R.REPARM_ID "
                                       "WHERE R.ARM_ID = ? AND L.LOCAL_CODE = ? AND S.SERV_ID = ? ORDER BY R.REPARM_ID"),
                        {armId, prefixoLocal, servId});
    QList<qint64> r;
    while (l.proxima())
        r.append(l.inteiro(QStringLiteral("REPARM_ID")));
    return r;
}

// A default is a repeat only when all seven ids agree: the same cargo, service, item, responsible,
// location and line with another damage is accepted as a second row. An id left at 0 is compared
// as 0, not treated as a wildcard.
qint64 gravaCargaServico(db::Connection& c, const CargaServico& s)
{
    travaArmador(c, s.armId);
    if (existe(c,
               QStringLiteral("SELECT AS_ID FROM ARMADOR_SERVICOS WHERE ARM_ID = ? AND CARG_ID = ? AND SERV_ID = ? AND REPARM_ID = ? "
                              "AND RESPO_ID = ? AND LOCAL_ID = ? AND DAMAG_ID = ?"),
               {s.armId, s.cargId, s.servId, s.reparmId, s.respoId, s.localId, s.damagId}))
        throw Recusa(QStringLiteral("Carga/Serviço já relacionados !"));
    static const Tabela t(QStringLiteral("ARMADOR_SERVICOS"), QStringLiteral("AS_ID"));
    return t.insere(c, {{QStringLiteral("ARM_ID"), s.armId},
                        {QStringLiteral("CARG_ID"), s.cargId},
                        {QStringLiteral("SERV_ID"), s.servId},
                        {QStringLiteral("REPARM_ID"), s.reparmId},
                        {QStringLiteral("RESPO_ID"), s.respoId},
                        {QStringLiteral("LOCAL_ID"), s.localId},
                        {QStringLiteral("DAMAG_ID"), s.damagId}});
}

// --- partner lines

QList<QVariantMap> parceirosDoArmador(db::Connection& c, qint64 armId)
{
    return linhas(c,
                  QStringLiteral("SELECT P.ARM_PARC_ID, P.ARM_ID_PARCEIRO, A.ARM_CODE, A.ARM_NOME FROM ARMADOR_PARCEIRO P "
                                 "INNER JOIN ARMADOR A ON A.ARM_ID = P.ARM_ID_PARCEIRO WHERE P.ARM_ID = ? ORDER BY P.ARM_PARC_ID"),
                  {armId});
}

qint64 gravaParceiro(db::Connection& c, qint64 armId, qint64 parceiroId)
{
    travaArmador(c, armId);
    if (existe(c, QStringLiteral("SELECT ARM_PARC_ID FROM ARMADOR_PARCEIRO WHERE ARM_ID = ? AND ARM_ID_PARCEIRO = ?"), {armId, parceiroId}))
        throw Recusa(QStringLiteral("Armador já relacionado !"));
    static const Tabela t(QStringLiteral("ARMADOR_PARCEIRO"), QStringLiteral("ARM_PARC_ID"));
    return t.insere(c, {{QStringLiteral("ARM_ID"), armId},
                        {QStringLiteral("ARM_PARC_DATA"), c.agoraServidor()},
                        {QStringLiteral("ARM_ID_PARCEIRO"), parceiroId}});
}

bool excluiParceiro(db::Connection& c, qint64 id)
{
    return c.exec(QStringLiteral("DELETE FROM ARMADOR_PARCEIRO WHERE ARM_PARC_ID = ?"), {id}).numRowsAffected() > 0;
}

// --- reefer-service providers

QList<QVariantMap> reeferDoArmador(db::Connection& c, qint64 armId)
{
    return linhas(c,
                  QStringLiteral("SELECT A.ARM_REF_ID, R.REF_CODE, R.REF_NOME, R.REF_CNPJ FROM ARMADOR_REEFER_SERVICE A "
                                 "INNER JOIN REEFER_SERVICE R ON R.REF_ID = A.REF_ID WHERE A.ARM_ID = ? ORDER BY A.ARM_REF_ID"),
                  {armId});
}

// The returned id is what reeferGravado needs to find this link again, so a caller that may have
// to confirm the save must keep it.
qint64 gravaReefer(db::Connection& c, qint64 armId, qint64 refId)
{
    static const Tabela t(QStringLiteral("ARMADOR_REEFER_SERVICE"), QStringLiteral("ARM_REF_ID"));
    return t.insere(c, {{QStringLiteral("ARM_ID"), armId}, {QStringLiteral("REF_ID"), refId}});
}

bool reeferGravado(db::Connection& c, qint64 id)
{
    return c.scalar(QStringLiteral("SELECT ARM_REF_ID FROM ARMADOR_REEFER_SERVICE WHERE ARM_REF_ID = ?"), {id}).isValid();
}

bool excluiReefer(db::Connection& c, qint64 id)
{
    return c.exec(QStringLiteral("DELETE FROM ARMADOR_REEFER_SERVICE WHERE ARM_REF_ID = ?"), {id}).numRowsAffected() > 0;
}

// --- port restrictions

bool RestricaoPortoArmador(db::Connection& c, qint64 armId, qint64 portId, qint64 exceto)
{
    return existe(c, QStringLiteral("SELECT RESTRI_ID FROM RESTRICAO_PORTOS WHERE PORT_ID = ? AND ARM_ID = ? AND RESTRI_ID <> ?"),
                  {portId, armId, exceto});
}

// An id of 0 or less answers false without a query. A notice that still exists but was moved to
// another port or line also answers false, as the three values must match in one row.
bool restricaoComPar(db::Connection& c, qint64 id, qint64 armId, qint64 portId)
{
    return id > 0 && existe(c, QStringLiteral("SELECT RESTRI_ID FROM RESTRICAO_PORTOS WHERE RESTRI_ID = ? AND ARM_ID = ? AND PORT_ID = ?"),
                            {id, armId, portId});
}

bool excluiRestricao(db::Connection& c, qint64 id)
{
    return c.exec(QStringLiteral("DELETE FROM RESTRICAO_PORTOS WHERE RESTRI_ID = ?"), {id}).numRowsAffected() > 0;
}

// If the pair has several notices, the one with the lowest RESTRI_ID is returned; the rest are not
// reported. The inner joins mean a notice is found only while both its port and its line have
// their rows.
std::optional<AvisoRestricao> avisoRestricao(db::Connection& c, qint64 armId, qint64 portId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT R.RESTRI_TEXTO, R.RESTRI_DATA, A.ARM_CODE, A.ARM_NOME, P.PORT_CODE, P.PORT_NOME "
                                       "FROM RESTRICAO_PORTOS R INNER JOIN PORTOS P ON P.PORT_ID = R.PORT_ID "
                                       "INNER JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID "
                                       "WHERE R.PORT_ID = ? AND R.ARM_ID = ? ORDER BY R.RESTRI_ID LIMIT 1"),
                        {portId, armId});
    if (!l.proxima())
        return std::nullopt;
    AvisoRestricao a;
    a.armCodigo = l.texto(QStringLiteral("ARM_CODE")).trimmed();
    a.armNome = l.texto(QStringLiteral("ARM_NOME")).trimmed();
    a.portCodigo = l.texto(QStringLiteral("PORT_CODE")).trimmed();
    a.portNome = l.texto(QStringLiteral("PORT_NOME")).trimmed();
    // Kept as a QVariant instead of trimmed text, so a null notice text stays distinguishable from
    // an empty one.
    a.texto = l.valor(QStringLiteral("RESTRI_TEXTO"));
    a.data = l.dataHora(QStringLiteral("RESTRI_DATA"));
    return a;
}

}  // namespace qv::dados
