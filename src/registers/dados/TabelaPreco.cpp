/*
 * Maintains each shipping line's repair price table: its items, the equipment types and locations
 * attached to them, and their price steps. An item is saved as a whole, its row first and then its
 * types and locations, which are deleted and written again under the row's id. Steps are saved one
 * by one and numbered within their item. Items leave a table by flags on their row and are not
 * deleted, and copying a table to another line retires the destination's items this way before
 * inserting the source's. Saves and the copy take a row lock first and rely on the caller's
 * transaction to make their several statements one change.
 */
#include "registers/dados/TabelaPreco.h"

#include "common/Gravacao.h"
#include "common/dados/Tabela.h"
#include "common/dados/Valores.h"
#include "registers/dados/Armadores.h"

namespace qv::dados {

namespace {

const Tabela& tabelaItens()
{
    static const Tabela t(QStringLiteral("REPARO_ARMADOR"), QStringLiteral("REPARM_ID"));
    return t;
}

const Tabela& tabelaPassos()
{
    static const Tabela t(QStringLiteral("REPARO_CALC"), QStringLiteral("REPCALC_ID"));
    return t;
}

// Only trailing blanks go: "  AB  " becomes "  AB", so any indentation in a name or description
// survives.
QString aparaDireita(QString t)
{
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

// The columns an item is copied with, besides its line.
const QStringList kColunasItem = {QStringLiteral("SERV_ID"),          QStringLiteral("REPARM_CODE"),
                                  QStringLiteral("REPARM_CODE_ARM"),  QStringLiteral("REPARM_DESCRICAO"),
                                  QStringLiteral("REPARM_TP_CALC"),   QStringLiteral("REPARM_QTD"),
                                  QStringLiteral("MEASU_ID"),         QStringLiteral("REPARM_DT_ATUA_TABELA"),
                                  QStringLiteral("REPARM_PAR_CALC"),  QStringLiteral("SERV_ATIVO"),
                                  QStringLiteral("REPARM_MULTIPLICA_HH_SN"), QStringLiteral("REPARM_MULTIPLICA_MAT_SN")};

// Walks the known types and not the list received, so a code outside tiposEquipamento is left out
// and a repeated one is inserted once. An empty list leaves the item with no types.
void gravaTipos(db::Connection& c, qint64 reparmId, const QStringList& tipos)
{
    c.exec(QStringLiteral("DELETE FROM REPARO_TP_EQUIP WHERE REPARM_ID = ?"), {reparmId});
    for (const QString& t : tiposEquipamento())
        if (tipos.contains(t))
            c.exec(QStringLiteral("INSERT INTO REPARO_TP_EQUIP (REPARM_ID, REPARM_TP_EQUIP) VALUES (?, ?)"), {reparmId, t});
}

}  // namespace

// The types an item can be stored with; gravaTipos writes nothing outside this list and follows
// its order.
const QStringList& tiposEquipamento()
{
    static const QStringList t = {QStringLiteral("CON"), QStringLiteral("GEN"), QStringLiteral("REF"), QStringLiteral("TNK"),
                                  QStringLiteral("TLR"), QStringLiteral("MAQ"), QStringLiteral("COT")};
    return t;
}

// Both joins are inner, so an item whose service or unit of measure has no row is missing from the
// list. With soAtivos the items switched off are left out; otherwise they come along with STATUS
// "OFF".
QList<QVariantMap> itensDaTabela(db::Connection& c, qint64 armId, bool soAtivos)
{
    db::Leitor l = c.le(QStringLiteral("SELECT R.REPARM_ID, R.ARM_ID, R.SERV_ID, R.REPARM_CODE, R.REPARM_DESCRICAO, R.REPARM_QTD, "
                                       "R.REPARM_TP_EQUIP, R.REPARM_TP_CALC, R.SERV_ATIVO, R.REPARM_MULTIPLICA_HH_SN, "
                                       "R.REPARM_MULTIPLICA_MAT_SN, S.SERV_CODE, S.SERV_NOME, M.MEASU_NOME "
                                       "FROM V_REPARO_ARMADOR_TAB_REPARO R "
                                       "INNER JOIN V_SERVICOS S ON S.SERV_ID = R.SERV_ID "
                                       "INNER JOIN REPARO_MEASUREMENT M ON M.MEASU_ID = R.MEASU_ID "
                                       "WHERE R.ARM_ID = ?") +
                            (soAtivos ? QStringLiteral(" AND R.SERV_ATIVO = 'S'") : QString()) +
                            QStringLiteral(" ORDER BY S.SERV_NOME, R.REPARM_ID"),
                        {armId});
    QList<QVariantMap> linhas;
    while (l.proxima()) {
        QVariantMap m;
        const QString descricao = aparaDireita(l.texto(QStringLiteral("REPARM_DESCRICAO")));
        // The line's own description wins over the service's name. One made only of blanks counts
        // as empty after trimming, so the name is shown. The rows are still ordered by the
        // service's name, not by the text shown.
        m.insert(QStringLiteral("SERV_NOME"), descricao.isEmpty() ? aparaDireita(l.texto(QStringLiteral("SERV_NOME"))) : descricao);
        m.insert(QStringLiteral("REPARM_CODE"), aparaDireita(l.texto(QStringLiteral("REPARM_CODE"))));
        m.insert(QStringLiteral("SERV_CODE"), aparaDireita(l.texto(QStringLiteral("SERV_CODE"))));
        // Taken as the raw value, so a null quantity is not turned into a number.
        m.insert(QStringLiteral("REPARM_QTD"), l.valor(QStringLiteral("REPARM_QTD")));
        m.insert(QStringLiteral("REPARM_TP_EQUIP"), l.texto(QStringLiteral("REPARM_TP_EQUIP")));
        m.insert(QStringLiteral("REPARM_ID"), l.inteiro(QStringLiteral("REPARM_ID")));
        m.insert(QStringLiteral("ARM_ID"), l.inteiro(QStringLiteral("ARM_ID")));
        m.insert(QStringLiteral("SERV_ID"), l.inteiro(QStringLiteral("SERV_ID")));
        m.insert(QStringLiteral("MEASU_NOME"), aparaDireita(l.texto(QStringLiteral("MEASU_NOME"))));
        m.insert(QStringLiteral("REPARM_TP_CALC"), l.texto(QStringLiteral("REPARM_TP_CALC")).trimmed());
        // Anything but "S", null included, shows as "OFF".
        m.insert(QStringLiteral("STATUS"), l.texto(QStringLiteral("SERV_ATIVO")).trimmed() == QLatin1String("S") ? QStringLiteral("ON")
                                                                                                          : QStringLiteral("OFF"));
        m.insert(QStringLiteral("REPARM_MULTIPLICA_HH"), l.texto(QStringLiteral("REPARM_MULTIPLICA_HH_SN")).trimmed());
        m.insert(QStringLiteral("REPARM_MULTIPLICA_MAT"), l.texto(QStringLiteral("REPARM_MULTIPLICA_MAT_SN")).trimmed());
        linhas.append(m);
    }
    return linhas;
}

namespace {

// The price steps the filter names, with the columns of their grid.
QList<QVariantMap> lePassos(db::Connection& c, const QString& filtroEOrdem, const QVariantList& params)
{
    // The filter is joined to the SQL as text, so it must be a constant of the program with
    // placeholders, and `params` must follow their order.
    db::Leitor l = c.le(QStringLiteral("SELECT REPCALC_ID, REPARM_ID, ARM_ID, REPCALC_ORDEM, REPCALC_QTD, REPCALC_HOURS, REPCALC_VALOR, "
                                       "REPCALC_COMPRIMENTO, REPCALC_LARGURA, REPARM_CODE, REP_MAXUSO, REPCAL_DIVISOR "
                                       "FROM REPARO_CALC WHERE ") +
                            filtroEOrdem,
                        params);
    QList<QVariantMap> linhas;
    while (l.proxima())
        linhas.append(l.linha());
    return linhas;
}

}  // namespace

QList<QVariantMap> passosDoItem(db::Connection& c, qint64 armId, qint64 reparmId, bool porOrdem)
{
    // By order number, with the id settling equal numbers, or simply by id.
    return lePassos(c,
                    porOrdem ? QStringLiteral("ARM_ID = ? AND REPARM_ID = ? ORDER BY REPCALC_ORDEM, REPCALC_ID")
                             : QStringLiteral("ARM_ID = ? AND REPARM_ID = ? ORDER BY REPCALC_ID"),
                    {armId, reparmId});
}

QList<QVariantMap> passosDoArmador(db::Connection& c, qint64 armId)
{
    return lePassos(c, QStringLiteral("ARM_ID = ? ORDER BY REPCALC_ID"), {armId});
}

std::optional<ItemLido> leItem(db::Connection& c, qint64 reparmId)
{
    // The left join gives one row per equipment type: an item with three types comes back as three
    // rows, and one without types as a single row whose type is null.
    db::Leitor l = c.le(QStringLiteral("SELECT M.MEASU_CODE, R.REPARM_DESCRICAO, T.REPARM_TP_EQUIP, R.REPARM_DT_ATUA_TABELA, "
                                       "R.REPARM_PAR_CALC, R.SERV_ATIVO, R.REPARM_CODE_ARM "
                                       "FROM REPARO_ARMADOR R "
                                       "INNER JOIN REPARO_MEASUREMENT M ON M.MEASU_ID = R.MEASU_ID "
                                       "LEFT JOIN REPARO_TP_EQUIP T ON T.REPARM_ID = R.REPARM_ID "
                                       "WHERE R.REPARM_ID = ?"),
                        {reparmId});
    std::optional<ItemLido> item;
    while (l.proxima()) {
        // The item's own columns repeat on each row, so they are taken from the first; later rows
        // only add their type.
        if (!item) {
            item.emplace();
            item->codigoUnidade = l.texto(QStringLiteral("MEASU_CODE")).trimmed();
            // Kept as a raw value, like the ISO code below, so the caller can tell a null from an
            // empty text.
            item->descricao = l.valor(QStringLiteral("REPARM_DESCRICAO"));
            item->dataTabela = l.data(QStringLiteral("REPARM_DT_ATUA_TABELA"));
            item->parametro = l.texto(QStringLiteral("REPARM_PAR_CALC")).trimmed();
            item->servAtivo = l.texto(QStringLiteral("SERV_ATIVO")).trimmed();
            item->codigoIso = l.valor(QStringLiteral("REPARM_CODE_ARM"));
        }
        const QString tipo = l.texto(QStringLiteral("REPARM_TP_EQUIP")).trimmed();
        // Skips the null type of an item that has none, leaving `tipos` empty.
        if (!tipo.isEmpty())
            item->tipos.append(tipo);
    }
    // Still nullopt when the query gave no row, either because the item is gone or because its
    // unit of measure is.
    return item;
}

// An item being changed passes its own id in `excetoItem`, so that it does not count as a
// duplicate of itself.
bool servicoNaTabela(db::Connection& c, qint64 armId, qint64 servId, qint64 excetoItem)
{
    return c.scalar(QStringLiteral("SELECT REPARM_ID FROM V_REPARO_ARMADOR WHERE ARM_ID = ? AND SERV_ID = ? AND REPARM_ID <> ? LIMIT 1"),
                    {armId, servId, excetoItem})
        .isValid();
}

// Saves an item with its types and locations and returns the id it ended up with, which differs
// from item.id when the row had to be added.
qint64 gravaItem(db::Connection& c, const ItemTabela& item, bool* incluido)
{
    // Taken before the row is looked up, so that saves on the same line which also take this lock
    // run one after the other.
    travaArmador(c, item.armId);
    // The item's row, when it is still the line's.
    qint64 id = 0;
    // A row that is gone, or that belongs to another line, leaves id at 0: the item is then added
    // to this line and the other line's row stays untouched.
    if (item.id > 0 &&
        c.scalar(QStringLiteral("SELECT REPARM_ID FROM REPARO_ARMADOR WHERE REPARM_ID = ? AND ARM_ID = ?"), {item.id, item.armId}).isValid())
        id = item.id;
    // SERV_ATIVO goes back to "S" and REPARM_COMPLETED to null on each save, so changing a
    // deactivated or removed item returns it to the table.
    const QList<Valor> vs = {
        {QStringLiteral("SERV_ID"), item.servId},
        {QStringLiteral("REPARM_CODE"), item.codigo},
        {QStringLiteral("REPARM_CODE_ARM"), textoOuNulo(item.codigoIso)},
        {QStringLiteral("REPARM_DESCRICAO"), item.descricao},
        {QStringLiteral("REPARM_TP_CALC"), item.tipoMedida},
        {QStringLiteral("REPARM_QTD"), item.quantidade},
        {QStringLiteral("MEASU_ID"), item.measuId},
        {QStringLiteral("REPARM_DT_ATUA_TABELA"), item.dataTabela},
        {QStringLiteral("REPARM_PAR_CALC"), item.parametro},
        {QStringLiteral("SERV_ATIVO"), QStringLiteral("S")},
        {QStringLiteral("REPARM_COMPLETED"), QVariant(QMetaType::fromType<QString>())},
        {QStringLiteral("REPARM_MULTIPLICA_HH_SN"), item.multiplicaHH ? QStringLiteral("S") : QStringLiteral("N")},
        {QStringLiteral("REPARM_MULTIPLICA_MAT_SN"), item.multiplicaMaterial ? QStringLiteral("S") : QStringLiteral("N")},
    };
    if (id > 0) {
        tabelaItens().altera(c, id, vs);
    } else {
        QList<Valor> novos = vs;
        // The line is written only on insert; an update has already been matched to it.
        novos.prepend({QStringLiteral("ARM_ID"), item.armId});
        id = tabelaItens().insere(c, novos);
    }
    // True for a new item, and also when the given row was not found: id 40 gone and the insert
    // returning 57 gives true, while 40 found and changed gives false.
    if (incluido)
        *incluido = item.id <= 0 || id != item.id;
    // Needs the final id, so it follows the insert; the locations below depend on it too.
    gravaTipos(c, id, item.tipos);
    // The item's locations, whatever service they were written under.
    c.exec(QStringLiteral("DELETE FROM SERVICO_ARM_LOCAL WHERE ARM_ID = ? AND REPARM_ID = ?"), {item.armId, id});
    QStringList feitos;
    for (const QString& local : item.locais) {
        // Empty and repeated codes are skipped: "A", "", "A", "B" stores "A" and "B".
        if (local.isEmpty() || feitos.contains(local))
            continue;
        feitos.append(local);
        c.exec(QStringLiteral("INSERT INTO SERVICO_ARM_LOCAL (ARM_ID, SERV_ID, LOCAL_CODE, REPARM_ID) VALUES (?, ?, ?, ?)"),
               {item.armId, item.servId, local, id});
    }
    return id;
}

// Switches the item off and drops its types and locations, while its price steps stay.
// REPARM_COMPLETED is not touched, which is what sets this apart from removeItemDaTabela.
bool desativaItem(db::Connection& c, qint64 armId, qint64 reparmId)
{
    const bool achou = c.exec(QStringLiteral("UPDATE REPARO_ARMADOR SET SERV_ATIVO = 'N' WHERE REPARM_ID = ? AND ARM_ID = ?"),
                              {reparmId, armId})
                           .numRowsAffected() > 0;
    // Leaves before the deletes: the one on REPARO_TP_EQUIP filters by item alone and would
    // otherwise strip the types of an item belonging to another line.
    if (!achou)
        return false;
    c.exec(QStringLiteral("DELETE FROM REPARO_TP_EQUIP WHERE REPARM_ID = ?"), {reparmId});
    c.exec(QStringLiteral("DELETE FROM SERVICO_ARM_LOCAL WHERE ARM_ID = ? AND REPARM_ID = ?"), {armId, reparmId});
    return true;
}

// Marks the row as completed besides switching it off. Types, locations and steps are left as they
// are, and false means that this line has no such item.
bool removeItemDaTabela(db::Connection& c, qint64 armId, qint64 reparmId)
{
    return c.exec(QStringLiteral("UPDATE REPARO_ARMADOR SET SERV_ATIVO = 'N', REPARM_COMPLETED = 'T' WHERE REPARM_ID = ? AND ARM_ID = ?"),
                  {reparmId, armId})
               .numRowsAffected() > 0;
}

// Lists each location code once, marked when the item has it. The UNION adds the codes already
// stored for the item, so one that LOCAL_DESCRICAO does not list still appears, with an empty
// description. The line, service and item are bound twice, first for the UNION and then for the
// join that sets the mark.
QList<LocalServico> spc_Show_Local_Servico(db::Connection& c, qint64 servId, qint64 armId, qint64 reparmId)
{
    // Only codes the item's location table can hold (four characters at most).
    db::Leitor l = c.le(QStringLiteral("SELECT L.CODIGO AS LOCAL, COALESCE(D.LOCAL_DESC_NOME, '') AS DESCRICAO, "
                                       "CASE WHEN S.LOCAL_CODE IS NULL THEN 0 ELSE 1 END AS SELECIONAR "
                                       "FROM (SELECT LOCAL_DESC_CODE AS CODIGO FROM LOCAL_DESCRICAO WHERE LENGTH(LOCAL_DESC_CODE) <= 4 "
                                       "      UNION SELECT LOCAL_CODE FROM SERVICO_ARM_LOCAL WHERE ARM_ID = ? AND SERV_ID = ? AND REPARM_ID = ?) L "
                                       "LEFT JOIN LOCAL_DESCRICAO D ON D.LOCAL_DESC_CODE = L.CODIGO "
                                       "LEFT JOIN SERVICO_ARM_LOCAL S ON S.ARM_ID = ? AND S.SERV_ID = ? AND S.REPARM_ID = ? "
                                       "AND S.LOCAL_CODE = L.CODIGO "
                                       "ORDER BY L.CODIGO"),
                        {armId, servId, reparmId, armId, servId, reparmId});
    QList<LocalServico> locais;
    while (l.proxima()) {
        LocalServico s;
        s.local = l.texto(QStringLiteral("LOCAL")).trimmed();
        // With no service chosen yet (id 0) nothing is marked, whatever the query found.
        s.selecionado = servId != 0 && l.inteiro(QStringLiteral("SELECIONAR")) != 0;
        s.descricao = l.texto(QStringLiteral("DESCRICAO")).trimmed();
        locais.append(s);
    }
    return locais;
}

// Changes a price step or adds it at the end of its item. The update that sets REPARM_ID to itself
// alters no data; it is there to take the row's lock before the order number is read.
qint64 gravaPasso(db::Connection& c, const PassoPreco& p, bool* incluido)
{
    // The item's row is held until the commit: the next order number is its own.
    c.exec(QStringLiteral("UPDATE REPARO_ARMADOR SET REPARM_ID = REPARM_ID WHERE REPARM_ID = ?"), {p.reparmId});
    // Holds only what a change may alter. Item, line and order number are added for an insert
    // alone, so an edited step keeps its place. A missing maximum is stored as null, not as zero.
    const QList<Valor> vs = {
        {QStringLiteral("REPCALC_QTD"), p.quantidade},
        {QStringLiteral("REPCALC_HOURS"), p.horas},
        {QStringLiteral("REPCALC_VALOR"), p.valor},
        {QStringLiteral("REPCALC_LARGURA"), p.largura},
        {QStringLiteral("REPCALC_COMPRIMENTO"), p.comprimento},
        {QStringLiteral("REPCAL_DIVISOR"), p.divisor},
        {QStringLiteral("REPARM_CODE"), textoOuNulo(p.codigo)},
        {QStringLiteral("REP_MAXUSO"), p.maximoUso ? QVariant(*p.maximoUso) : QVariant(QMetaType::fromType<double>())},
    };
    // The step must match on id, item and line; otherwise it is added as a new step and the row
    // with that id is left alone.
    if (p.id > 0 &&
        c.scalar(QStringLiteral("SELECT REPCALC_ID FROM REPARO_CALC WHERE REPCALC_ID = ? AND REPARM_ID = ? AND ARM_ID = ?"),
                 {p.id, p.reparmId, p.armId})
            .isValid()) {
        tabelaPassos().altera(c, p.id, vs);
        if (incluido)
            *incluido = false;
        return p.id;
    }
    // The first step gets 0 + 1 = 1, and an item with steps 1, 2 and 5 gets 6, so gaps are not
    // filled. Without the lock above, two saves could both read 5 and both store 6.
    const qint64 ordem =
        c.scalar(QStringLiteral("SELECT COALESCE(MAX(REPCALC_ORDEM), 0) + 1 FROM REPARO_CALC WHERE REPARM_ID = ?"), {p.reparmId}).toLongLong();
    QList<Valor> novos = vs;
    novos.prepend({QStringLiteral("REPCALC_ORDEM"), ordem});
    novos.prepend({QStringLiteral("ARM_ID"), p.armId});
    novos.prepend({QStringLiteral("REPARM_ID"), p.reparmId});
    if (incluido)
        *incluido = true;
    return tabelaPassos().insere(c, novos);
}

// Answers by id alone, without checking which item or line the step belongs to.
bool passoGravado(db::Connection& c, qint64 id)
{
    return tabelaPassos().existe(c, id);
}

// The remaining steps keep their order numbers, so a gap can be left behind.
bool excluiPasso(db::Connection& c, qint64 id)
{
    return tabelaPassos().exclui(c, id);
}

int itensCopiaveis(db::Connection& c, qint64 armId)
{
    // Every row of the line counts, removed or inactive ones too.
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM REPARO_ARMADOR WHERE ARM_ID = ?"), {armId}).toInt();
}

// Replaces the destination's table with a copy of the source's items, each with its types,
// locations and steps. With `copiaValores` false the steps are copied with hours and value at 0,
// keeping quantities, measures and limits. Returns the number of items copied.
int prCopiaTabelaPreco(db::Connection& c, qint64 origem, qint64 destino, bool copiaValores)
{
    // Refused before anything is written: the update below would complete the line's own items,
    // and the read after it would then find none to copy.
    if (origem == destino)
        throw Recusa(QStringLiteral("O Armador de Destino é o próprio Armador de Origem !"));
    travaArmador(c, destino);
    // The destination's own items leave its table; their rows stay, as a removal leaves them.
    c.exec(QStringLiteral("UPDATE REPARO_ARMADOR SET SERV_ATIVO = 'N', REPARM_COMPLETED = 'T' "
                          "WHERE ARM_ID = ? AND COALESCE(REPARM_COMPLETED, 'F') <> 'T'"),
           {destino});
    // The source is read in full and its reader closed by the inner block before the inserts
    // start, so no open cursor runs over the table being written.
    QList<QPair<qint64, QList<Valor>>> itens;
    {
        // A null REPARM_COMPLETED counts as not completed. SERV_ATIVO is among the copied columns,
        // so an item that is switched off but not removed arrives switched off.
        db::Leitor l = c.le(QStringLiteral("SELECT REPARM_ID, ") + kColunasItem.join(QStringLiteral(", ")) +
                                QStringLiteral(" FROM REPARO_ARMADOR WHERE ARM_ID = ? AND COALESCE(REPARM_COMPLETED, 'F') <> 'T' "
                                               "ORDER BY REPARM_ID"),
                            {origem});
        while (l.proxima()) {
            // The destination's id takes the place of the source's ARM_ID; the other columns go
            // over as read, nulls included.
            QList<Valor> vs = {{QStringLiteral("ARM_ID"), destino}};
            for (const QString& col : kColunasItem)
                vs.append({col, l.valor(col)});
            itens.append({l.inteiro(QStringLiteral("REPARM_ID")), vs});
        }
    }
    // These are pieces of SQL, a column name or the literal 0, placed in the SELECT of the steps'
    // copy. They come from this code alone, never from input.
    const QString horas = copiaValores ? QStringLiteral("REPCALC_HOURS") : QStringLiteral("0");
    const QString valor = copiaValores ? QStringLiteral("REPCALC_VALOR") : QStringLiteral("0");
    for (const auto& [antigo, vs] : itens) {
        // The new id ties the three copies below to this item, so the row has to be inserted
        // first.
        const qint64 novo = tabelaItens().insere(c, vs);
        // The CAST gives the bound id a type, which some engines cannot work out for a bare
        // placeholder in a select list.
        c.exec(QStringLiteral("INSERT INTO REPARO_TP_EQUIP (REPARM_ID, REPARM_TP_EQUIP) "
                              "SELECT CAST(? AS INTEGER), REPARM_TP_EQUIP FROM REPARO_TP_EQUIP WHERE REPARM_ID = ?"),
               {novo, antigo});
        // The service comes from the source row, while line and item are replaced by the
        // destination's.
        c.exec(QStringLiteral("INSERT INTO SERVICO_ARM_LOCAL (ARM_ID, SERV_ID, LOCAL_CODE, REPARM_ID) "
                              "SELECT CAST(? AS INTEGER), SERV_ID, LOCAL_CODE, CAST(? AS INTEGER) FROM SERVICO_ARM_LOCAL WHERE ARM_ID = ? AND REPARM_ID = ?"),
               {destino, novo, origem, antigo});
        // Order numbers are copied unchanged, so steps 1, 2 and 5 stay 1, 2 and 5 under the new
        // item. Inserting in that order is meant to let the new ids follow it, for the lists
        // sorted by REPCALC_ID.
        c.exec(QStringLiteral("INSERT INTO REPARO_CALC (REPARM_ID, ARM_ID, REPCALC_ORDEM, REPCALC_QTD, REPCALC_HOURS, REPCALC_VALOR, "
                              "REPCALC_COMPRIMENTO, REPCALC_LARGURA, REPARM_CODE, REP_MAXUSO, REPCAL_DIVISOR) "
                              "SELECT CAST(? AS INTEGER), CAST(? AS INTEGER), REPCALC_ORDEM, REPCALC_QTD, %1, %2, REPCALC_COMPRIMENTO, REPCALC_LARGURA, REPARM_CODE, "
                              "REP_MAXUSO, REPCAL_DIVISOR FROM REPARO_CALC WHERE REPARM_ID = ? AND ARM_ID = ? ORDER BY REPCALC_ORDEM")
                   .arg(horas, valor),
               {novo, destino, antigo, origem});
    }
    // Counts the items read from the source, so completed ones are not included, unlike in
    // itensCopiaveis.
    return int(itens.size());
}

}  // namespace qv::dados
