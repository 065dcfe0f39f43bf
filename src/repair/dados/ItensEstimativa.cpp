/*
 * Reads and writes the lines of an estimate revision (ITENS_ESTIMATIVA) and looks up the tariff
 * items they are priced from. The functions that return ServicoDaTarifa share one row reader, so
 * their queries must deliver the same column names. The editor's save, gravaItemEstimativa, is one
 * transaction: it holds the revision, settles who pays, stores the line and then runs the steps
 * that work on the stored line, namely repricing, the washing row and the photo line. insereLinha
 * is the plain insert for lines prepared elsewhere and runs none of those steps. No state is kept
 * here between calls; what they share lives in the database behind the connection passed in.
 */
#include "repair/dados/ItensEstimativa.h"

#include "common/Gravacao.h"
#include "platform/db/Leitor.h"
#include "repair/dados/Consultas.h"
#include "repair/dados/Estimativas.h"
#include "repair/dados/EstimativasAutomaticas.h"
#include "repair/dados/Precificacao.h"

#include <cmath>

namespace qv::dados {

namespace {

// Binds an optional value to a nullable column. An empty optional becomes a null QVariant that
// still carries the type T, so the parameter is not an untyped null.
template <class T>
QVariant ouNulo(const std::optional<T>& v)
{
    return v ? QVariant::fromValue(*v) : QVariant(QMetaType::fromType<T>());
}

}  // namespace

int proximoItem(db::Connection& c, qint64 esmtId)
{
    return c.scalar(QStringLiteral("SELECT COALESCE(MAX(ITES_ITEM), 0) + 1 FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {esmtId}).toInt();
}

// Stores the values exactly as they come: the number must already be drawn and vlrGeral already
// summed, since nothing is calculated or checked here. The insurance rule of gravaItemEstimativa
// is not applied either, so responsavel has to be the final code.
qint64 insereLinha(db::Connection& c, const LinhaEstimativa& l)
{
    return c.transaction([&] {
        return c.scalar(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, ITES_ITEM, SERV_ID, REPARM_ID, RESPO_ID, "
                                       "LOCAL_ID, DAMAG_ID, ITES_RESPONSAVEL, ITES_STATUS, ITES_VALIDADO, ITES_QUANT, "
                                       "ITES_COMPRIMENTO, ITES_LARGURA, ITES_QTD_HORAS, ITES_VLR_TOT_HORAS, ITES_VLR_TOT_MATERIAL, "
                                       "ITES_VLR_TOT_HH_CB, ITES_VLR_TOT_MAT_CB, ITES_VLR_TOT_GERAL, ITES_OBSERVACAO) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING ITES_ID"),
                        {l.esmtId, l.crunId, l.item, l.servId, ouNulo(l.reparmId), ouNulo(l.respoId), ouNulo(l.localId),
                         ouNulo(l.damagId), l.responsavel, l.status, ouNulo(l.validado), l.quantidade, l.comprimento,
                         l.largura, l.horas, l.vlrHoras, l.vlrMaterial, l.vlrHorasCobrado, l.vlrMaterialCobrado, l.vlrGeral,
                         ouNulo(l.observacao)})
            .toLongLong();
    });
}

// ---- the line editor ---------------------------------------------------------------------------

std::optional<ItemGravado> leItemEstimativa(db::Connection& c, qint64 itesId)
{
    // The LEFT JOINs keep a line that has no damage or location row. With inner joins such a line
    // would come back as nullopt, as if it did not exist.
    db::Leitor l = c.le(QStringLiteral("SELECT I.ITES_ID, I.ESMT_ID, I.ITES_ITEM, I.ITES_VALIDADO, D.DAMAG_CODE, I.ITES_RESPONSAVEL, "
                                       "L.LOCAL_CODE, I.ITES_LARGURA, I.ITES_COMPRIMENTO, I.ITES_QUANT, I.ITES_QTD_HORAS, "
                                       "I.ITES_VLR_TOT_HORAS, I.ITES_VLR_TOT_MATERIAL, I.ITES_VLR_TOT_HH_CB, I.ITES_VLR_TOT_MAT_CB, "
                                       "I.ITES_OBSERVACAO, I.ITES_STATUS, I.ITES_ADICIONAL, I.SERV_ID, I.REPARM_ID "
                                       "FROM ITENS_ESTIMATIVA I LEFT JOIN REPARO_DAMAGE D ON D.DAMAG_ID = I.DAMAG_ID "
                                       "LEFT JOIN REPARO_LOCAL L ON L.LOCAL_ID = I.LOCAL_ID WHERE I.ITES_ID = ?"),
                        {itesId});
    if (!l.proxima())
        return std::nullopt;
    ItemGravado g;
    g.itesId = l.inteiro(QStringLiteral("ITES_ID"));
    g.esmtId = l.inteiro(QStringLiteral("ESMT_ID"));
    g.item = int(l.inteiro(QStringLiteral("ITES_ITEM")));
    g.validado = l.texto(QStringLiteral("ITES_VALIDADO")).trimmed();
    g.damagCode = l.texto(QStringLiteral("DAMAG_CODE")).trimmed();
    g.responsavel = l.texto(QStringLiteral("ITES_RESPONSAVEL")).trimmed();
    g.localCode = l.texto(QStringLiteral("LOCAL_CODE")).trimmed();
    g.largura = l.numero(QStringLiteral("ITES_LARGURA"));
    g.comprimento = l.numero(QStringLiteral("ITES_COMPRIMENTO"));
    g.quantidade = l.numero(QStringLiteral("ITES_QUANT"));
    g.horas = l.numero(QStringLiteral("ITES_QTD_HORAS"));
    g.vlrHoras = l.numero(QStringLiteral("ITES_VLR_TOT_HORAS"));
    g.vlrMaterial = l.numero(QStringLiteral("ITES_VLR_TOT_MATERIAL"));
    g.vlrHhCb = l.numero(QStringLiteral("ITES_VLR_TOT_HH_CB"));
    g.vlrMatCb = l.numero(QStringLiteral("ITES_VLR_TOT_MAT_CB"));
    // The remark is the one text left untrimmed, so the editor gets it back with its blanks.
    g.observacao = l.texto(QStringLiteral("ITES_OBSERVACAO"));
    // Kept apart because the text alone cannot tell a null remark from an empty one. The save has
    // a flag of the same name, which lets an untouched null remark stay null.
    g.observacaoNula = l.nulo(QStringLiteral("ITES_OBSERVACAO"));
    g.status = l.texto(QStringLiteral("ITES_STATUS")).trimmed();
    g.adicional = l.texto(QStringLiteral("ITES_ADICIONAL")).trimmed();
    g.servId = l.inteiro(QStringLiteral("SERV_ID"));
    g.reparmId = l.inteiro(QStringLiteral("REPARM_ID"));
    return g;
}

std::optional<QString> textoTipoCalculo(const QVariant& tpCalc)
{
    // Null has to be caught before the conversion to text: it would turn into an empty string and
    // get the caption meant for a blank.
    if (tpCalc.isNull() || !tpCalc.isValid())
        return std::nullopt;
    const QString t = tpCalc.toString();
    // The codes are compared as stored, without trimming or changing case, so "u" or "U " ends in
    // nullopt. tipoDoItem does normalise the same column, so the two can differ on such a value.
    if (t == QLatin1String("U"))
        return QStringLiteral("VALOR UNITARIO");
    if (t == QLatin1String("C"))
        return QStringLiteral("MEDIDA CUBICA");
    if (t == QLatin1String("L"))
        return QStringLiteral("METRO LINEAR");
    if (t == QLatin1String("Q"))
        return QStringLiteral("MEDIDA QUADRADA");
    if (t == QLatin1String("P"))
        return QStringLiteral("PERIMETRO");
    // A CHAR(1) blank may come back empty or as one blank, by engine.
    if (t.trimmed().isEmpty())
        return kSemDefinicao;
    return std::nullopt;
}

namespace {

// Reads the current row, so the caller must have moved the reader onto one. The query has to
// supply SERV_ID, REPARM_ID and REPARM_TP_CALC, and must alias its chosen code and name columns as
// CODIGO and NOME.
ServicoDaTarifa servicoDe(const db::Leitor& l)
{
    ServicoDaTarifa s;
    s.servId = l.inteiro(QStringLiteral("SERV_ID"));
    s.reparmId = l.inteiro(QStringLiteral("REPARM_ID"));
    s.codigo = l.texto(QStringLiteral("CODIGO")).trimmed();
    s.nome = l.texto(QStringLiteral("NOME")).trimmed();
    s.tpCalc = l.texto(QStringLiteral("REPARM_TP_CALC")).trimmed();
    // The caption is made from the raw column value and not from the trimmed tpCalc, because a
    // null (no caption) and a blank ("SEM DEFINIÇÃO") can no longer be told apart in the trimmed
    // text.
    s.tipoCalculo = textoTipoCalculo(l.valor(QStringLiteral("REPARM_TP_CALC")));
    return s;
}

}  // namespace

std::optional<ServicoDaTarifa> servicoDoItem(db::Connection& c, qint64 armTarifa, qint64 servId, qint64 reparmId,
                                             bool codigoProprio, bool daTabela)
{
    // The item's own code is used only when reading from the view: with daTabela the code is
    // SERV_CODE even if codigoProprio is set.
    const QString codigo = codigoProprio && !daTabela ? QStringLiteral("RA.REPARM_CODE") : QStringLiteral("S.SERV_CODE");
    const QString origem = daTabela ? QStringLiteral("REPARO_ARMADOR") : QStringLiteral("V_REPARO_ARMADOR");
    // The two placeholders filled by arg are column and table names from the literals above; the
    // ids are bound as parameters. Service and item must belong together in the tariff, so a valid
    // reparmId with another service's servId gives nullopt.
    db::Leitor l = c.le(QStringLiteral("SELECT S.SERV_ID, %1 AS CODIGO, RA.REPARM_DESCRICAO AS NOME, RA.REPARM_TP_CALC, RA.REPARM_ID "
                                       "FROM V_SERVICOS S INNER JOIN %2 RA ON RA.SERV_ID = S.SERV_ID "
                                       "WHERE RA.ARM_ID = ? AND S.SERV_ID = ? AND RA.REPARM_ID = ?")
                            .arg(codigo, origem),
                        {armTarifa, servId, reparmId});
    if (!l.proxima())
        return std::nullopt;
    return servicoDe(l);
}

QList<ServicoDaTarifa> servicosPorCodigo(db::Connection& c, qint64 armTarifa, const QString& codigo, qint64 cntrId,
                                         const QString& local, bool codigoProprio)
{
    // The flag swaps the source of both columns while the aliases stay the same, so servicoDe can
    // read either form. DISTINCT below then merges rows that the equipment and location joins
    // would repeat for one item.
    const QString colunas = codigoProprio ? QStringLiteral("S.SERV_NOME AS NOME, RA.REPARM_CODE AS CODIGO")
                                          : QStringLiteral("RA.REPARM_DESCRICAO AS NOME, S.SERV_CODE AS CODIGO");
    // In the item's order, so that the list is the same at every look-up.
    db::Leitor l = c.le(QStringLiteral("SELECT DISTINCT S.SERV_ID, %1, RA.REPARM_TP_CALC, RA.REPARM_ID "
                                       "FROM V_SERVICOS S INNER JOIN V_REPARO_ARMADOR RA ON RA.SERV_ID = S.SERV_ID "
                                       "INNER JOIN REPARO_TP_EQUIP TP ON TP.REPARM_ID = RA.REPARM_ID "
                                       "INNER JOIN CONTAINER CO ON CO.CNTR_TYPE = TP.REPARM_TP_EQUIP "
                                       "INNER JOIN SERVICO_ARM_LOCAL LO ON LO.SERV_ID = S.SERV_ID AND LO.ARM_ID = RA.ARM_ID "
                                       "AND LO.REPARM_ID = RA.REPARM_ID "
                                       "WHERE RA.ARM_ID = ? AND S.SERV_CODE = ? AND CO.CNTR_ID = ? AND LO.LOCAL_CODE = ? "
                                       "ORDER BY RA.REPARM_ID")
                            .arg(colunas),
                        {armTarifa, codigo.trimmed(), cntrId, local.left(2)});
    QList<ServicoDaTarifa> r;
    while (l.proxima())
        r.append(servicoDe(l));
    return r;
}

QList<ServicoDaTarifa> servicosDaTarifa(db::Connection& c, qint64 armTarifa, const QString& texto, bool todos)
{
    // The description is put in upper case on both sides, so "painel" becomes "%PAINEL%" and
    // matches in any case. An empty text becomes "%%", which lists the tariff without narrowing it
    // by description.
    const QString filtro = QStringLiteral("%") + QString(texto).remove(QLatin1Char('\'')).trimmed().toUpper() + QStringLiteral("%");
    db::Leitor l = c.le(QStringLiteral("SELECT S.SERV_ID, RA.REPARM_CODE AS CODIGO, RA.REPARM_DESCRICAO AS NOME, RA.REPARM_TP_CALC, "
                                       "RA.REPARM_ID FROM V_SERVICOS S INNER JOIN V_REPARO_ARMADOR RA ON RA.SERV_ID = S.SERV_ID "
                                       "WHERE RA.ARM_ID = ? AND UPPER(RA.REPARM_DESCRICAO) LIKE ? AND (? = 1 OR S.SERV_TP_SERV = 'E') "
                                       "ORDER BY RA.REPARM_DESCRICAO, RA.REPARM_ID"),
                        {armTarifa, filtro, todos ? 1 : 0});
    QList<ServicoDaTarifa> r;
    while (l.proxima())
        r.append(servicoDe(l));
    return r;
}

// The material is joined with an inner join and the unit of measure with a LEFT JOIN: a service
// without a material row gives nullopt, while an item without a unit of measure is still returned.
std::optional<DetalheDoServico> detalheDoServico(db::Connection& c, qint64 servId, qint64 reparmId, const QString& local,
                                                 qint64 armTarifa, qint64 cntrId)
{
    // The service's price items that apply at the location for the unit's equipment kind; the entry's
    // own item when it is one of them.
    db::Leitor l = c.le(QStringLiteral("SELECT ME.MEASU_CODE, ME.MEASU_NOME, MA.MATER_CODE, MA.MATER_NOME, S.SERV_NOME_PORT, RA.REPARM_TP_CALC, "
                                       "RA.REPARM_ID "
                                       "FROM REPARO_MATERIAL MA INNER JOIN V_SERVICOS S ON S.MATER_ID = MA.MATER_ID "
                                       "INNER JOIN V_REPARO_ARMADOR RA ON RA.SERV_ID = S.SERV_ID "
                                       "LEFT JOIN REPARO_MEASUREMENT ME ON ME.MEASU_ID = RA.MEASU_ID "
                                       "INNER JOIN REPARO_TP_EQUIP TP ON TP.REPARM_ID = RA.REPARM_ID "
                                       "INNER JOIN CONTAINER CO ON CO.CNTR_TYPE = TP.REPARM_TP_EQUIP "
                                       "INNER JOIN SERVICO_ARM_LOCAL LO ON LO.REPARM_ID = RA.REPARM_ID "
                                       "WHERE S.SERV_ID = ? AND LO.LOCAL_CODE = ? AND RA.ARM_ID = ? AND CO.CNTR_ID = ? "
                                       "ORDER BY CASE WHEN RA.REPARM_ID = ? THEN 0 ELSE 1 END, RA.REPARM_ID LIMIT 1"),
                        {servId, local.left(2), armTarifa, cntrId, reparmId});
    if (!l.proxima())
        return std::nullopt;
    // The returned reparmId can differ from the one asked for, so the caller has to go on with
    // this one. If items 7, 12 and 15 apply, asking for 12 returns 12, while asking for 20 returns
    // 7, the lowest id.
    return DetalheDoServico{.measuCode = l.texto(QStringLiteral("MEASU_CODE")).trimmed(),
                            .measuNome = l.texto(QStringLiteral("MEASU_NOME")).trimmed(),
                            .materCode = l.texto(QStringLiteral("MATER_CODE")).trimmed(),
                            .materNome = l.texto(QStringLiteral("MATER_NOME")).trimmed(),
                            .nomePort = l.texto(QStringLiteral("SERV_NOME_PORT")).trimmed(),
                            .tipoCalculo = textoTipoCalculo(l.valor(QStringLiteral("REPARM_TP_CALC"))),
                            .reparmId = l.inteiro(QStringLiteral("REPARM_ID"))};
}

std::optional<double> quantidadePrimeiroPasso(db::Connection& c, qint64 reparmId, qint64 armId)
{
    // A null order counts as 0 and equal orders are settled by id. A step with id 9 and no order
    // therefore comes before a step with id 3 and order 1.
    db::Leitor l = c.le(QStringLiteral("SELECT REPCALC_QTD FROM REPARO_CALC WHERE REPARM_ID = ? AND ARM_ID = ? "
                                       "ORDER BY COALESCE(REPCALC_ORDEM, 0), REPCALC_ID LIMIT 1"),
                        {reparmId, armId});
    // Only the first step counts: when its quantity is null the result is nullopt, even if a later
    // step has one. A stored 0 is returned as 0, so callers must test for a value and not for
    // zero.
    if (!l.proxima() || l.nulo(QStringLiteral("REPCALC_QTD")))
        return std::nullopt;
    return l.numero(QStringLiteral("REPCALC_QTD"));
}

std::optional<TipoDoItem> tipoDoItem(db::Connection& c, qint64 servId, qint64 armId, qint64 cntrId, qint64 reparmId)
{
    // The container join admits only the unit's own equipment kind. The matching rows therefore
    // agree on it, and LIMIT 1 needs no ORDER BY to give a stable answer.
    db::Leitor l = c.le(QStringLiteral("SELECT RA.REPARM_TP_CALC, TP.REPARM_TP_EQUIP FROM V_SERVICOS S "
                                       "INNER JOIN V_REPARO_ARMADOR RA ON RA.SERV_ID = S.SERV_ID "
                                       "INNER JOIN REPARO_TP_EQUIP TP ON TP.REPARM_ID = RA.REPARM_ID "
                                       "INNER JOIN CONTAINER CO ON CO.CNTR_TYPE = TP.REPARM_TP_EQUIP "
                                       "WHERE S.SERV_ID = ? AND RA.ARM_ID = ? AND CO.CNTR_ID = ? AND RA.REPARM_ID = ? LIMIT 1"),
                        {servId, armId, cntrId, reparmId});
    if (!l.proxima())
        return std::nullopt;
    return TipoDoItem{l.texto(QStringLiteral("REPARM_TP_CALC")).trimmed().toUpper(), l.texto(QStringLiteral("REPARM_TP_EQUIP")).trimmed()};
}

std::optional<ArmadorDoItem> armadorDoItem(db::Connection& c, qint64 armId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ARM_CODE, ARM_CCUSTO_VL_REPARO, ARM_NOME, ARM_TP, ARM_PERCEN_TP, ARM_HH_TP "
                                       "FROM ARMADOR WHERE ARM_ID = ?"),
                        {armId});
    if (!l.proxima())
        return std::nullopt;
    ArmadorDoItem a;
    a.code = l.texto(QStringLiteral("ARM_CODE")).trimmed();
    a.ccustoVlReparo = l.texto(QStringLiteral("ARM_CCUSTO_VL_REPARO"));
    a.nome = l.texto(QStringLiteral("ARM_NOME")).trimmed();
    a.tp = l.texto(QStringLiteral("ARM_TP")) == QLatin1String("T");
    // The two third-party rates stay empty when the column is null, so that a missing rate is not
    // taken for a rate of 0. Only hhTp is rounded to two decimals; percenTp keeps its stored
    // precision.
    if (!l.nulo(QStringLiteral("ARM_PERCEN_TP")))
        a.percenTp = l.numero(QStringLiteral("ARM_PERCEN_TP"));
    if (!l.nulo(QStringLiteral("ARM_HH_TP")))
        a.hhTp = arredonda2(l.numero(QStringLiteral("ARM_HH_TP")));
    return a;
}

// The three kinds of result steer gravaItemEstimativa: a positive kind writes the visit's washing
// row, 0 refuses the save and -1 skips the washing step. "WASHING 40 UNIT" gives 4 for size "40"
// and 0 for size "20"; a name outside the table gives -1.
int tipoLavagem(const QString& servico, const QString& tamanho)
{
    struct Lavagem {
        const char* servico;
        const char* tamanho;
        int tipo;
    };
    // The last number is used as LAV_ID in gravaLavagem, so it has to agree with the rows of
    // LAVAGEM. The names must equal the listed service name exactly, including case; a service
    // renamed in the tariff would stop being treated as a washing.
    static constexpr Lavagem lavagens[] = {{"WASHING CHEMICAL 20 UNIT", "20", 1},
                                           {"WASHING CHEMICAL 40 UNIT", "40", 2},
                                           {"WASHING 20 UNIT", "20", 3},
                                           {"WASHING 40 UNIT", "40", 4}};
    const QString s = servico.trimmed();
    for (const Lavagem& l : lavagens)
        if (s == QLatin1String(l.servico))
            return tamanho.trimmed() == QLatin1String(l.tamanho) ? l.tipo : 0;
    return -1;
}

QString tamanhoDaVisita(db::Connection& c, qint64 crunId)
{
    return c.scalar(QStringLiteral("SELECT CO.CNTR_TAM FROM CNTR_RUN R INNER JOIN CONTAINER CO ON CO.CNTR_ID = R.CNTR_ID WHERE R.CRUN_ID = ?"),
                    {crunId})
        .toString()
        .trimmed();
}

namespace {

// The insurance rule: an "I", "U" or "S" line is covered by the owner's insurance while the revision's
// other insured lines and this one stay within the insurance value; a revision without insured lines
// covers nothing.
QString responsavelDaLinha(db::Connection& c, const GravacaoItem& g)
{
    // Any other paying party is final as typed and costs no query.
    const QString p = g.responsavel;
    if (p != CodigoResponsavel::DonoSeguro && p != CodigoResponsavel::Usuario && p != QLatin1String("S"))
        return p;
    // The line's own stored total is left out of the sum (it is counted with its new values), but the
    // revision still holds an insured line while this one is stored "I".
    db::Leitor l = c.le(QStringLiteral("SELECT COUNT(*) AS QTD, COALESCE(SUM(CASE WHEN ITES_ID <> ? THEN ITES_VLR_TOT_GERAL END), 0) AS SOMA "
                                       "FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ? AND ITES_RESPONSAVEL = 'I'"),
                        {g.itesId, g.esmtId});
    // With no insured line on the revision the typed code stands, whatever the insurance value is.
    if (!l.proxima() || l.inteiro(QStringLiteral("QTD")) == 0)
        return p;
    // In cents, so that 300 + 150 + 50 is exactly 500.
    const qint64 total = std::llround(l.numero(QStringLiteral("SOMA")) * 100) + std::llround(g.vlrHhCb * 100) + std::llround(g.vlrMatCb * 100);
    // The limit itself is still covered. With insurance 500, other insured lines of 300 and this
    // line at 150 plus 50, the total is 50000 cents and the line becomes "I"; one cent more and
    // the typed code is kept.
    return total <= std::llround(g.seguro * 100) ? CodigoResponsavel::DonoSeguro : p;
}

void gravaLavagem(db::Connection& c, qint64 crunId, int tipo)
{
    // The price is copied into the visit's row at this moment. A later change in LAVAGEM does not
    // alter that row until a washing line of the visit is saved again.
    const double valor = arredonda2(c.scalar(QStringLiteral("SELECT COALESCE(LAV_VALOR, 0) FROM LAVAGEM WHERE LAV_ID = ?"), {tipo}).toDouble());
    // One washing row per visit (UX_CNTR_LAVAG_CRUN_ID): its row takes the new kind and price and keeps
    // its status and date; added or updated in one statement, so two workstations leave one row.
    c.exec(QStringLiteral("INSERT INTO CNTR_LAVAG (CRUN_ID, LAV_ID, LAV_VALOR, LAV_STATUS) VALUES (?, ?, ?, 'N') "
                          "ON CONFLICT (CRUN_ID) DO UPDATE SET LAV_ID = EXCLUDED.LAV_ID, LAV_VALOR = EXCLUDED.LAV_VALOR"),
           {crunId, tipo, valor});
}

}  // namespace

ResultadoItem gravaItemEstimativa(db::Connection& c, const GravacaoItem& g)
{
    // The steps share one transaction because several of them can refuse after rows have been
    // written; the line, its repricing, the washing row and the photo line have to stand or fall
    // together.
    return c.transaction([&] {
        ResultadoItem r;
        // The revision's row is held until the commit: the line number and the insurance sum are read
        // while no other workstation can add a line to it.
        if (!travaRevisao(c, g.esmtId))
            throw Recusa(QStringLiteral("Estimativa não encontrada !"));
        // Must run before the line is written. A new line inserted first as "I" would be counted
        // as an insured line of the revision, and so would let itself through the test for a
        // revision without any.
        r.responsavel = responsavelDaLinha(c, g);
        const QVariant roz = g.roz ? QVariant(*g.roz) : QVariant();
        // A null is written only when the stored remark was null and nothing was typed. A remark
        // the user has cleared is stored as an empty text.
        const QVariant obs = g.observacaoNula && g.observacao.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(g.observacao);
        // The flag is stored as "T" or null, with no letter for false.
        const QVariant adicional = g.adicional ? QVariant(QStringLiteral("T")) : QVariant(QMetaType::fromType<QString>());
        // The total covers the two charged amounts only; vlrHoras and vlrMaterial do not enter it.
        // It is the column the insurance rule adds up when another line of the revision is saved.
        const double geral = arredonda2(g.vlrHhCb + g.vlrMatCb);
        if (g.itesId == 0) {
            r.inclusao = true;
            // The number is drawn here, while the revision is held, so it can differ from the one
            // proposed in g.item when another line was added in the meantime. The caller should
            // show the number in the result.
            r.item = proximoItem(c, g.esmtId);
            r.itesId = c.scalar(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, ITES_ITEM, SERV_ID, REPARM_ID, DAMAG_ID, LOCAL_ID, "
                                               "RESPO_ID, ITES_RESPONSAVEL, ITES_QUANT, ITES_COMPRIMENTO, ITES_LARGURA, ITES_QTD_HORAS, "
                                               "ITES_VLR_TOT_HORAS, ITES_VLR_TOT_MATERIAL, ITES_VLR_TOT_HH_CB, ITES_VLR_TOT_MAT_CB, "
                                               "ITES_VLR_TOT_GERAL, ITES_OBSERVACAO, ITES_STATUS, ITES_VALIDADO, ITES_ROZ, ITES_ROZ_VALOR, "
                                               "ITES_ADICIONAL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'C', 'OK', ?, ?, ?) "
                                               "RETURNING ITES_ID"),
                                {g.esmtId, g.crunId, r.item, g.servId, g.reparmId, g.damagId, g.localId, g.respoId, r.responsavel,
                                 g.quantidade, g.comprimento, g.largura, g.horas, g.vlrHoras, g.vlrMaterial, g.vlrHhCb, g.vlrMatCb,
                                 geral, obs, g.roz ? roz : QVariant(QMetaType::fromType<QString>()),
                                 g.roz ? QVariant(g.rozValor) : QVariant(QMetaType::fromType<double>()), adicional})
                              .toLongLong();
        } else {
            r.itesId = g.itesId;
            // Without a new value the two columns are left out of the SET altogether, which keeps
            // what is stored; binding nulls would erase it.
            const QString upgrade = g.roz ? QStringLiteral(", ITES_ROZ = ?, ITES_ROZ_VALOR = ?") : QString();
            // The values must follow the order of the placeholders: the optional ROZ pair comes
            // right after adicional, and the two ids of the WHERE come last.
            QVariantList v{g.servId, g.reparmId, g.damagId, g.localId, g.respoId, r.responsavel, g.quantidade, g.comprimento,
                           g.largura, g.horas, g.vlrHoras, g.vlrMaterial, g.vlrHhCb, g.vlrMatCb, geral, obs, adicional};
            if (g.roz)
                v << roz << g.rozValor;
            v << g.itesId << g.esmtId;
            // Both ids are matched, so a line belonging to another revision is not changed even if
            // its id is passed. ITES_STATUS and ITES_ITEM are not in the SET and keep their
            // values, whereas ITES_ADICIONAL is rewritten at each save, so false clears it.
            db::Leitor l = c.le(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET SERV_ID = ?, REPARM_ID = ?, DAMAG_ID = ?, LOCAL_ID = ?, RESPO_ID = ?, "
                                               "ITES_RESPONSAVEL = ?, ITES_QUANT = ?, ITES_COMPRIMENTO = ?, ITES_LARGURA = ?, ITES_QTD_HORAS = ?, "
                                               "ITES_VLR_TOT_HORAS = ?, ITES_VLR_TOT_MATERIAL = ?, ITES_VLR_TOT_HH_CB = ?, ITES_VLR_TOT_MAT_CB = ?, "
                                               "ITES_VLR_TOT_GERAL = ?, ITES_OBSERVACAO = ?, ITES_VALIDADO = 'OK', ITES_ADICIONAL = ?%1 "
                                               "WHERE ITES_ID = ? AND ESMT_ID = ? RETURNING ITES_ITEM")
                                    .arg(upgrade),
                                v);
            // RETURNING gives a row only if the update hit one. No row means the line was deleted
            // or does not belong to this revision.
            if (!l.proxima())
                throw Recusa(QStringLiteral("Item não encontrado na estimativa !"));
            r.item = int(l.inteiro(QStringLiteral("ITES_ITEM")));
        }

        // The lines whose shipping line prices them again by its own rule.
        if (g.armCode == QLatin1String("ROZ")) {
            // Takes the id of the stored line, which for a new line exists only after the insert
            // above. That is why the repricing cannot be moved ahead of the write.
            spc_Calculo_Servico_Vistoria_Coletor_log_novo(c, g.servId, g.armId, g.quantidadeCalculo, g.medidaCalculo, g.reparmId,
                                                          g.crunId, g.esmtId, g.damagCode, r.itesId);
            // The check follows the repricing and only collects messages: the save goes on. A
            // result that is null or "OK" adds nothing, and one entry can add two messages, one
            // for hours and one for quantity.
            for (const ValidacaoItem& v : spsel_valida_item_merc(c, g.servId, g.armId, g.quantidadeCalculo, g.medidaCalculo, g.reparmId,
                                                                 g.crunId, g.esmtId, g.damagCode, r.itesId)) {
                if (v.hh && *v.hh != QLatin1String("OK"))
                    r.avisos << *v.hh;
                if (v.quantidade && *v.quantidade != QLatin1String("OK"))
                    r.avisos << *v.quantidade;
            }
        } else if (g.armCode == QLatin1String("LOG") || g.armCode == QLatin1String("MSC")) {
            Spc_Calculo_Servico_Vistoria_Coletor_Log_MSC(c, g.servId, g.armId, g.quantidadeCalculo, g.medidaCalculo, g.reparmId,
                                                         g.crunId, g.esmtId, g.damagCode, r.itesId);
        }

        // The line is already written when the size is checked, so a refusal here depends on the
        // transaction to undo it. A caller that joins this save to its own transaction must not
        // swallow the Recusa and commit.
        const int lavagem = tipoLavagem(g.servico, g.tamanho);
        if (lavagem == 0)
            throw Recusa(QStringLiteral("Serviço de lavagem não corresponde ao tamanho do container !"));
        if (lavagem > 0)
            gravaLavagem(c, g.crunId, lavagem);

        // The limit is tested only for these two shipping lines, and after the line is stored.
        // GeraItemFotos replaces the revision's earlier photo line of the same item, so repeated
        // saves do not pile up photo lines.
        if ((g.armCode == QLatin1String("ZEV") || g.armCode == QLatin1String("HSUD")) && VerificaLimiteLumpSum(c, g.armId, g.crunId))
            GeraItemFotos(c, g.armId, g.crunId, g.esmtId, g.usuario);
        return r;
    });
}

QList<LinhaEmailEstimativa> linhasEmailEstimativa(db::Connection& c, qint64 esmtId, qint64 crunId)
{
    // SERVICOS supplies no column; its join only drops lines without a service row. Revision and
    // visit must both match, so a wrong pair of ids gives an empty list.
    db::Leitor l = c.le(QStringLiteral("SELECT R.LOCAL_CODE, A.REPARM_DESCRICAO, I.ITES_QUANT, I.ITES_VLR_TOT_MAT_CB, I.ITES_VLR_TOT_HH_CB "
                                       "FROM ITENS_ESTIMATIVA I "
                                       "JOIN REPARO_ARMADOR A ON A.REPARM_ID = I.REPARM_ID "
                                       "JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID "
                                       "JOIN REPARO_LOCAL R ON R.LOCAL_ID = I.LOCAL_ID "
                                       "WHERE I.ESMT_ID = ? AND I.CRUN_ID = ? ORDER BY I.ITES_ITEM"),
                        {esmtId, crunId});
    QList<LinhaEmailEstimativa> r;
    // The value is the sum of the two stored line amounts and is not multiplied by the quantity: a
    // line with quantity 2, material 40 and labour 60 shows 100.
    while (l.proxima())
        r.append({l.texto(QStringLiteral("LOCAL_CODE")).trimmed(), l.texto(QStringLiteral("REPARM_DESCRICAO")).trimmed(),
                  l.numero(QStringLiteral("ITES_QUANT")),
                  l.numero(QStringLiteral("ITES_VLR_TOT_MAT_CB")) + l.numero(QStringLiteral("ITES_VLR_TOT_HH_CB"))});
    return r;
}

}  // namespace qv::dados
