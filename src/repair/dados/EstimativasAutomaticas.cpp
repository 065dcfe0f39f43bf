/*
 * Puts lines on a visit's repair estimate without the estimate screen: a machinery service at the
 * line's default price, a diesel fuelling, and a charge for the photos taken. The machinery and
 * fuel functions take the visit's newest revision or create revision 0, hold it, then update the
 * line of their service or insert one, so a repeated run does not double the charge. The photo
 * function works on the revision its caller names and replaces its line by a delete and an insert.
 * In all three the writes run inside c.transaction, and travaRevisao must come before proximoItem,
 * or two workstations could take the same item number.
 */
#include "repair/dados/EstimativasAutomaticas.h"

#include "common/dados/Logs.h"
#include "repair/dados/Estimativas.h"
#include "repair/dados/ItensEstimativa.h"
#include "repair/dados/Precificacao.h"

#include <QLocale>

namespace qv::dados {

namespace {

// A CONDIT_ID written as it stands beside status "D". The fuel estimate finds its condition by
// code instead; this one depends on the register keeping the id.
constexpr qint64 kCondicaoAvariado = 5;

// The id of the row whose code column holds the code; 0 when there is none.
qint64 idDoCodigo(db::Connection& c, const QString& tabela, const QString& colunaId, const QString& colunaCodigo,
                  const QString& codigo)
{
    // Table and column names cannot be bound, so they are pasted into the text and must come from
    // literals in the code; the code itself is bound. With several matches the lowest id wins, so
    // repeated calls agree.
    return c.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %1 LIMIT 1").arg(colunaId, tabela, colunaCodigo),
                    {codigo})
        .toLongLong();
}

// A fixed code of the registers: its id, the row added first when it is missing. A row another
// workstation adds at the same moment is taken, not added again (the code columns are unique).
struct CodigoFixo {
    // These three names become part of the SQL text, while codigo and valores are bound.
    QString tabela;
    QString colunaId;
    QString colunaCodigo;
    QString codigo;
    // Paired with valores by position, and neither may be empty: an empty list would leave a
    // dangling comma in the INSERT's column list and SELECT list.
    QStringList colunas;          // further columns, after code
    QVariantList valores;         // their values (integers bound as integers)
};

// Inserts if missing, then reads the id back in either case. A row already there keeps its own
// name and other columns: valores counts only for a row added here.
qint64 garanteCodigo(db::Connection& c, const CodigoFixo& f)
{
    QStringList marcas;
    // A marker in a SELECT list has no column to take its type from, so each one gets a CAST. The
    // condition's values (text, text, 1) give two VARCHAR casts and one INTEGER cast; ids passed
    // here must therefore fit an SQL INTEGER.
    for (const QVariant& v : f.valores)
        marcas << (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int ? QStringLiteral("CAST(? AS INTEGER)")
                                                                                      : QStringLiteral("CAST(? AS VARCHAR(100))"));
    // The code is bound twice, first as the new value and last for the NOT EXISTS test, with the
    // further values between, in the order of the markers. ON CONFLICT covers a row that another
    // workstation adds after the test: without it the unique error would fail the whole save.
    c.exec(QStringLiteral("INSERT INTO %1 (%2, %3) SELECT CAST(? AS VARCHAR(20)), %4 "
                          "WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE %2 = ?) ON CONFLICT DO NOTHING")
               .arg(f.tabela, f.colunaCodigo, f.colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
           QVariantList{f.codigo} + f.valores + QVariantList{f.codigo});
    // A separate read, because an insert that was skipped has no new id to hand back.
    return idDoCodigo(c, f.tabela, f.colunaId, f.colunaCodigo, f.codigo);
}

// A number as the observation texts write it: regional decimal comma, no thousands separator, no
// decimals when whole.
QString numeroTexto(double v)
{
    // 1234.5 gives "1234,5", where the locale alone would write "1.234,5"; 40.0 gives "40". The
    // shortest form keeps just the digits needed to read the same number back, so 5.79 stays
    // "5,79".
    QLocale l(QLocale::Portuguese, QLocale::Brazil);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'f', QLocale::FloatingPointShortest);
}

}  // namespace

// Takes the line's default service and its price, finds or creates the revision, then writes the
// line. Without a default or a price it returns before any write, with temServico not set. criada
// is set when this call made revision 0; on a revision already there the header stays as it is and
// just the line changes.
ResultadoMaquinario GeraEstimativaMaquinario(db::Connection& c, qint64 armId, qint64 crunId, const QDateTime& data,
                                              int usuaId)
{
    return c.transaction([&] {
        ResultadoMaquinario r;
        // The line's newest machinery default whose service it prices with an active item.
        db::Leitor d = c.le(QStringLiteral("SELECT A.SERV_ID, R.REPARM_ID, A.LOCAL_ID, A.DAMAG_ID, A.RESPO_ID "
                                           "FROM ARMADOR_SERVICOS A "
                                           "INNER JOIN SERVICOS S ON S.SERV_ID = A.SERV_ID "
                                           "INNER JOIN REPARO_ARMADOR R ON R.SERV_ID = A.SERV_ID AND R.ARM_ID = A.ARM_ID "
                                           "WHERE A.ARM_ID = ? AND S.SERV_TP_SERV = 'M' AND R.SERV_ATIVO = 'S' "
                                           "ORDER BY A.AS_ID DESC, R.REPARM_ID LIMIT 1"),
                            {armId});
        if (!d.proxima())
            return r;
        const qint64 servId = d.inteiro(QStringLiteral("SERV_ID"));
        const qint64 reparmId = d.inteiro(QStringLiteral("REPARM_ID"));
        // These three may be NULL in the defaults; read as optional ids, they reach the estimate
        // line as NULL and not as 0.
        const auto localId = d.id(QStringLiteral("LOCAL_ID"));
        const auto damagId = d.id(QStringLiteral("DAMAG_ID"));
        const auto respoId = d.id(QStringLiteral("RESPO_ID"));

        // The first price step counts: lowest REPCALC_ORDEM, a NULL order taken as 0, then the
        // lowest id. With orders NULL, 1 and 2 the NULL row is used.
        db::Leitor p = c.le(QStringLiteral("SELECT REPCALC_QTD, REPCALC_VALOR, REPCALC_HOURS, REPCALC_COMPRIMENTO, REPCALC_LARGURA "
                                           "FROM REPARO_CALC WHERE REPARM_ID = ? "
                                           "ORDER BY COALESCE(REPCALC_ORDEM, 0), REPCALC_ID LIMIT 1"),
                            {reparmId});
        // A default without a price step ends like no default at all: no revision is created for
        // it.
        if (!p.proxima())
            return r;
        r.temServico = true;
        const double qtd = p.numero(QStringLiteral("REPCALC_QTD"));
        const double horas = p.numero(QStringLiteral("REPCALC_HOURS"));
        const double comprimento = p.numero(QStringLiteral("REPCALC_COMPRIMENTO"));
        const double largura = p.numero(QStringLiteral("REPCALC_LARGURA"));
        // Rounded once, here, so that the header's total and the line's amounts carry the same
        // figure.
        const double valor = arredonda2(p.numero(QStringLiteral("REPCALC_VALOR")));
        // The paying party's code, or an empty text (never null) when the defaults name none or name one
        // that is gone: a null party would leave the line out of the authorised value.
        QString responsavel = QStringLiteral("");
        if (respoId) {
            const QString codigo =
                c.scalar(QStringLiteral("SELECT RESPO_CODE FROM REPARO_RESPONSE WHERE RESPO_ID = ?"), {*respoId}).toString().trimmed();
            if (!codigo.isNull())
                responsavel = codigo;
        }

        auto revisao = revisaoMaisNova(c, crunId);
        if (!revisao) {
            db::Leitor a = c.le(QStringLiteral("SELECT ARM_HH, ARM_HH_REEF, ARM_FRANQUIA FROM ARMADOR WHERE ARM_ID = ?"), {armId});
            // When the line's row is not found, the hourly rates and the deductible go in as 0.
            const bool temLinha = a.proxima();
            NovaEstimativa e{.crunId = crunId,
                             .armId = armId,
                             .data = data,
                             .usuaId = usuaId,
                             .armIdSec = armId,
                             .vlrHora = temLinha ? a.numero(QStringLiteral("ARM_HH")) : 0,
                             .vlrHoraRef = temLinha ? a.numero(QStringLiteral("ARM_HH_REEF")) : 0,
                             .franquia = temLinha ? a.numero(QStringLiteral("ARM_FRANQUIA")) : 0,
                             .observacao = QStringLiteral(""),
                             .status = CondicaoEstimativa::Avariado,
                             .conditId = kCondicaoAvariado,
                             .totalProprietario = valor,
                             .horas = horas};
            // An empty result means that the insert lost to another workstation and drew no code,
            // so criada stays as it was.
            if (const auto nova = criaRevisaoZero(c, e)) {
                r.criada = true;
                // Just the id is filled in, since nothing below reads the revision number or the
                // code.
                revisao = RevisaoEstimativa{.esmtId = *nova};
            } else {
                // Another workstation's revision 0 came first: the line goes on it.
                revisao = revisaoMaisNova(c, crunId);
            }
        }
        // The dereference relies on criaRevisaoZero's rule: when it returns nullopt, a revision 0
        // exists and revisaoMaisNova can find it.
        const qint64 esmtId = revisao->esmtId;
        // Held before the search for the line, not just before the insert: a second run for the
        // same visit waits here and then looks for the line, instead of both finding none and
        // inserting two.
        travaRevisao(c, esmtId);

        // The service identifies the line within the revision. If several lines carry it, the one
        // with the lowest id is updated and the others are left alone.
        const QVariant existente = c.scalar(QStringLiteral("SELECT ITES_ID FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ? AND CRUN_ID = ? "
                                                           "AND SERV_ID = ? ORDER BY ITES_ID LIMIT 1"),
                                            {esmtId, crunId, servId});
        // An absent id becomes a null that still has an integer type, so it binds as NULL to an id
        // column.
        auto idOuNulo = [](const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(QMetaType::fromType<qint64>()); };
        if (existente.isValid()) {
            // The whole price is booked as material and the hour amounts are zeroed, while the
            // hours stay as a quantity: a price of 150 with 2 hours gives ITES_QTD_HORAS 2, both
            // hour amounts 0, and 150 as material, total and charged material. The line keeps its
            // item number.
            c.exec(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_QUANT = ?, ITES_QTD_HORAS = ?, ITES_COMPRIMENTO = ?, "
                                  "ITES_LARGURA = ?, ITES_VLR_TOT_HORAS = 0, ITES_VLR_TOT_MATERIAL = ?, ITES_VLR_TOT_GERAL = ?, "
                                  "ITES_VLR_TOT_MAT_CB = ?, ITES_VLR_TOT_HH_CB = 0, ITES_OBSERVACAO = '', DAMAG_ID = ?, "
                                  "LOCAL_ID = ?, RESPO_ID = ?, ITES_VALIDADO = 'OK' WHERE ITES_ID = ?"),
                   {qtd, horas, comprimento, largura, valor, valor, valor, idOuNulo(damagId), idOuNulo(localId), idOuNulo(respoId),
                    existente.toLongLong()});
        } else {
            // proximoItem runs while the revision is held, which keeps its number from being taken
            // twice. The named members must stay in the order the struct declares them, or this
            // does not compile.
            insereLinha(c, {.esmtId = esmtId,
                            .crunId = crunId,
                            .item = proximoItem(c, esmtId),
                            .servId = servId,
                            .reparmId = reparmId,
                            .respoId = respoId,
                            .localId = localId,
                            .damagId = damagId,
                            .responsavel = responsavel,
                            .status = SituacaoItemEstimativa::Cadastrado,
                            .validado = SituacaoItemEstimativa::Validado,
                            .quantidade = qtd,
                            .comprimento = comprimento,
                            .largura = largura,
                            .horas = horas,
                            .vlrMaterial = valor,
                            .vlrMaterialCobrado = valor,
                            .vlrGeral = valor,
                            .observacao = QStringLiteral("")});
        }
        return r;
    });
}

// Makes sure the register codes exist, then finds or creates the revision and writes one fuel
// line. The figures replace those of an earlier run and are not added to them: a call with 40
// litres and then one with 60 leaves a line of 60.
void GeraEstimativaAbastecimento(db::Connection& c, qint64 crunId, qint64 armId, const QDate& data, double litros,
                                 double precoLitro, double horimetro, int usuaId)
{
    c.transaction([&] {
        double vlrHora = 0;
        double franquia = 0;
        {
            // The two rates go into a new revision 0 and nowhere else; they stay 0 when the line's
            // row is not found.
            db::Leitor a = c.le(QStringLiteral("SELECT ARM_HH, ARM_FRANQUIA FROM ARMADOR WHERE ARM_ID = ?"), {armId});
            if (a.proxima()) {
                vlrHora = a.numero(QStringLiteral("ARM_HH"));
                franquia = a.numero(QStringLiteral("ARM_FRANQUIA"));
            }
        }
        auto texto = [](const char* s) { return QVariant(QString::fromUtf8(s)); };
        // Gives the variant the 64-bit integer type that garanteCodigo tests for; as text, the
        // value would get the VARCHAR cast.
        auto inteiro = [](qint64 v) { return QVariant(v); };
        // The order matters from here to the service: its row stores the ids of the repair,
        // component, material and measurement, so those four must be there first.
        const qint64 localId = garanteCodigo(c, {QStringLiteral("REPARO_LOCAL"), QStringLiteral("LOCAL_ID"), QStringLiteral("LOCAL_CODE"),
                                                 QStringLiteral("GONN"), {QStringLiteral("LOCAL_NOME")}, {texto("OIL SYSTEM")}});
        const qint64 repcomId = garanteCodigo(c, {QStringLiteral("REPARO_COMPONENT"), QStringLiteral("REPCOM_ID"),
                                                  QStringLiteral("REPCOM_CODE"), QStringLiteral("JOD"), {QStringLiteral("REPCOM_NOME")},
                                                  {texto("DIESEL FUEL")}});
        const qint64 damagId = garanteCodigo(c, {QStringLiteral("REPARO_DAMAGE"), QStringLiteral("DAMAG_ID"), QStringLiteral("DAMAG_CODE"),
                                                 QStringLiteral("MS"), {QStringLiteral("DAMAG_NOME"), QStringLiteral("DAMAG_TIPO")},
                                                 {texto("MISSING/LOST"), texto("T")}});
        const qint64 repairId = garanteCodigo(c, {QStringLiteral("REPARO_REPAIR"), QStringLiteral("REPAIR_ID"),
                                                  QStringLiteral("REPAIR_CODE"), QStringLiteral("CH"), {QStringLiteral("REPAIR_NOME")},
                                                  {texto("RECHARGE")}});
        // Code "G" is the same value as CondicaoEstimativa::Autorizado, which the header gets as
        // its status; condition id and status have to name the same state. "AE" is the value of
        // StatusEstrutura::AguardandoEntradaReparo.
        const qint64 conditId = garanteCodigo(
            c, {QStringLiteral("REPARO_CONDITION"), QStringLiteral("CONDIT_ID"), QStringLiteral("CONDIT_CODE"), QStringLiteral("G"),
                {QStringLiteral("CONDIT_NOME"), QStringLiteral("CONDIT_ST_CNTR_EST"), QStringLiteral("CONDIT_ATIVO")},
                {texto("LESSEE/USER SURVEYED WITH AUTHORIZATION"), texto("AE"), inteiro(1)}});
        // The id that goes with CodigoResponsavel::Dono, also "O": the fuel line stores the party
        // both as id and as text, so the two must change together.
        const qint64 respoId = garanteCodigo(c, {QStringLiteral("REPARO_RESPONSE"), QStringLiteral("RESPO_ID"), QStringLiteral("RESPO_CODE"),
                                                 QStringLiteral("O"), {QStringLiteral("RESPO_NOME")}, {texto("OWNER - LESSOR")}});
        const qint64 materId = garanteCodigo(c, {QStringLiteral("REPARO_MATERIAL"), QStringLiteral("MATER_ID"), QStringLiteral("MATER_CODE"),
                                                 QStringLiteral("MU"), {QStringLiteral("MATER_NOME")}, {texto("MATERIAL UNSPECIFIED")}});
        const qint64 measuId = garanteCodigo(c, {QStringLiteral("REPARO_MEASUREMENT"), QStringLiteral("MEASU_ID"),
                                                 QStringLiteral("MEASU_CODE"), QStringLiteral("ZZZ"), {QStringLiteral("MEASU_NOME")},
                                                 {texto(" NO MEAS. CODE")}});
        // The links to repair, component, material and measurement are set when the service is
        // first added; a "JODCH" already registered keeps the ones it has.
        const qint64 servId = garanteCodigo(
            c, {QStringLiteral("SERVICOS"), QStringLiteral("SERV_ID"), QStringLiteral("SERV_CODE"), QStringLiteral("JODCH"),
                {QStringLiteral("SERV_NOME"), QStringLiteral("REPAIR_ID"), QStringLiteral("REPCOM_ID"), QStringLiteral("MATER_ID"),
                 QStringLiteral("MEASU_ID"), QStringLiteral("SERV_TP_EQUIP"), QStringLiteral("SERV_TP_SERV")},
                {texto("DIESEL FUEL"), inteiro(repairId), inteiro(repcomId), inteiro(materId), inteiro(measuId), texto("GEN"), texto("E")}});

        // Litres times the price, unrounded: the columns' own types decide what is kept.
        const double valor = litros * precoLitro;
        // 40 litres at hour meter 1234.5 give "L:40 H:1234,5" on the header; with a price of 5.79
        // the line's text becomes "L:40 H:1234,5 V:5,79".
        const QString obsEstimativa = QStringLiteral("L:") + numeroTexto(litros) + QStringLiteral(" H:") + numeroTexto(horimetro);
        const QString obsLinha = obsEstimativa + QStringLiteral(" V:") + numeroTexto(precoLitro);
        // The fuelling has a date but no hour, so both header dates are written as midnight of
        // that day.
        const QDateTime quando(data, QTime(0, 0));

        auto revisao = revisaoMaisNova(c, crunId);
        bool estimativaPropria = false;   // the estimate is the fuel estimate: its header follows the fuelling
        if (!revisao) {
            // The visit has no revision yet, so this one can carry the mark of the last validated
            // one without breaking the rule of one per visit. The values match those of the header
            // UPDATE below; a change to one belongs in the other too.
            NovaEstimativa e{.crunId = crunId,
                             .armId = armId,
                             .data = quando,
                             .usuaId = usuaId,
                             .armIdSec = 0,
                             .funcId = 1,
                             .vlrHora = vlrHora,
                             .franquia = franquia,
                             .observacao = obsEstimativa,
                             .status = CondicaoEstimativa::Autorizado,
                             .conditId = conditId,
                             .totalProprietario = valor,
                             .ultimaRevisao = 1};
            // If another workstation's revision 0 came first, estimativaPropria stays false: the
            // fuel line is added there and that header is left alone.
            if (const auto nova = criaRevisaoZero(c, e))
                revisao = RevisaoEstimativa{.esmtId = *nova};
            else
                revisao = revisaoMaisNova(c, crunId);
        } else {
            // A revision that holds the fuel line and nothing else is the fuel estimate; one with other
            // lines (or none yet) was made on the estimate screen and keeps its header.
            estimativaPropria =
                c.scalar(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ? AND SERV_ID = ?"), {revisao->esmtId, servId})
                        .toInt() > 0
                && c.scalar(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ? AND (SERV_ID IS NULL OR SERV_ID <> ?)"),
                            {revisao->esmtId, servId})
                           .toInt()
                       == 0;
        }
        const qint64 esmtId = revisao->esmtId;
        travaRevisao(c, esmtId);
        // One fuel line and no others makes it true; one fuel line and two others, or no lines at
        // all, makes it false. The second count tests IS NULL as well because a NULL service is
        // never "different" in SQL, and a line without a service would otherwise go unnoticed.
        if (estimativaPropria) {
            // The total is simply the fuel value, as no other line was counted. The CASE sets the
            // mark when no other revision of the visit has it, and otherwise keeps this row's own
            // value: with revision 0 marked, updating revision 1 leaves the mark on 0. A plain 1
            // would break the database's rule and fail the save. Revision number and code are not
            // touched.
            c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_REFERENCIA = '', ESMT_DT_ORIGINAL = ?, ESMT_DT_REVISAO = ?, USUA_ID = ?, "
                                  "ARM_ID = ?, ARM_ID_SEC = 0, ESMT_OBSERVACAO = ?, ESMT_STATUS = ?, CONDIT_ID = ?, ESMT_QTD_HORAS = 0, "
                                  "FUNC_ID = 1, ESMT_ADICIONAL = NULL, ESMT_COD_ADIC = NULL, ESMT_VLR_TOT_PROP = ?, "
                                  "ESMT_VLR_TOT_LESSEE = 0, ESMT_ULT_REV = CASE WHEN EXISTS (SELECT 1 FROM ESTIMATIVAS O "
                                  "WHERE O.CRUN_ID = ESTIMATIVAS.CRUN_ID AND O.ESMT_ID <> ESTIMATIVAS.ESMT_ID AND O.ESMT_ULT_REV = 1) "
                                  "THEN ESMT_ULT_REV ELSE 1 END WHERE ESMT_ID = ?"),
                   {quando, quando, usuaId, armId, obsEstimativa, CondicaoEstimativa::Autorizado, conditId, valor, esmtId});
        }
        // Searched after the revision is held, for the same reason as in the machinery estimate.
        const QVariant linha = c.scalar(QStringLiteral("SELECT ITES_ID FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ? AND CRUN_ID = ? "
                                                       "AND SERV_ID = ? ORDER BY ITES_ID LIMIT 1"),
                                        {esmtId, crunId, servId});
        if (linha.isValid()) {
            // Width, length and hours are zeroed, so nothing from an earlier edit stays beside the
            // litres; the value is all material. Item number and ITES_VALIDADO stay as they are.
            c.exec(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_QUANT = ?, ITES_LARGURA = 0, ITES_COMPRIMENTO = 0, "
                                  "ITES_QTD_HORAS = 0, ITES_VLR_TOT_HORAS = 0, ITES_VLR_TOT_HH_CB = 0, ITES_VLR_TOT_MATERIAL = ?, "
                                  "ITES_VLR_TOT_MAT_CB = ?, ITES_VLR_TOT_GERAL = ?, ITES_OBSERVACAO = ?, ITES_RESPONSAVEL = 'O', "
                                  "DAMAG_ID = ?, LOCAL_ID = ?, RESPO_ID = ?, ITES_ADICIONAL = NULL WHERE ITES_ID = ?"),
                   {litros, valor, valor, valor, obsLinha, damagId, localId, respoId, linha.toLongLong()});
        } else {
            // No reparmId is given: the value comes from litres and price, not from the line's
            // price table. Unlike the machinery line, validado is not set either.
            insereLinha(c, {.esmtId = esmtId,
                            .crunId = crunId,
                            .item = proximoItem(c, esmtId),
                            .servId = servId,
                            .respoId = respoId,
                            .localId = localId,
                            .damagId = damagId,
                            .responsavel = CodigoResponsavel::Dono,
                            .status = SituacaoItemEstimativa::Cadastrado,
                            .quantidade = litros,
                            .vlrMaterial = valor,
                            .vlrMaterialCobrado = valor,
                            .vlrGeral = valor,
                            .observacao = obsLinha});
        }
    });
}

// Counts the photos, looks up the codes, prices the service and replaces its line. With no photos,
// or with one of the four codes missing, it returns before the delete, so a line from an earlier
// run stays and no log is written.
void GeraItemFotos(db::Connection& c, qint64 armId, qint64 crunId, qint64 esmtId, const QString& usuario)
{
    c.transaction([&] {
        qint64 precadId = 0;
        QString numero;
        {
            // If the visit is not found, numero stays empty and precadId 0, which skips the first
            // count below.
            db::Leitor v = c.le(QStringLiteral("SELECT PRECAD_ID_IN, CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId});
            if (v.proxima()) {
                precadId = v.inteiro(QStringLiteral("PRECAD_ID_IN"));
                numero = v.texto(QStringLiteral("CRUN_NUMERO")).trimmed();
            }
        }
        int fotos = 0;
        if (precadId > 0)
            fotos = c.scalar(QStringLiteral("SELECT COUNT(DISTINCT FOTO_NOME_ARQUIVO) FROM FOTOS WHERE PRECAD_ID = ?"), {precadId}).toInt();
        // Photos may hang on the pre-registration or on the visit, so the two counts are added: 3
        // and 2 file names give 5. DISTINCT counts a name once within each query.
        fotos += c.scalar(QStringLiteral("SELECT COUNT(DISTINCT FOTO_NOME_ARQUIVO) FROM FOTOS WHERE CRUN_ID = ?"), {crunId}).toInt();
        if (fotos == 0)
            return;

        // Unlike the fuel codes, these are looked up and not created.
        const qint64 respoId = idDoCodigo(c, QStringLiteral("REPARO_RESPONSE"), QStringLiteral("RESPO_ID"), QStringLiteral("RESPO_CODE"),
                                          QStringLiteral("O"));
        const qint64 servId = idDoCodigo(c, QStringLiteral("SERVICOS"), QStringLiteral("SERV_ID"), QStringLiteral("SERV_CODE"),
                                         QStringLiteral("MCOIP"));
        const qint64 localId = idDoCodigo(c, QStringLiteral("REPARO_LOCAL"), QStringLiteral("LOCAL_ID"), QStringLiteral("LOCAL_CODE"),
                                          QStringLiteral("EXXX"));
        const qint64 damagId = idDoCodigo(c, QStringLiteral("REPARO_DAMAGE"), QStringLiteral("DAMAG_ID"), QStringLiteral("DAMAG_CODE"),
                                          QStringLiteral("ZZ"));
        // idDoCodigo gives 0 for a missing code; stopping here keeps a 0 from being stored as an
        // id.
        if (respoId <= 0 || servId <= 0 || localId <= 0 || damagId <= 0)
            return;

        // Gives 0 when the service has no price row for this line, or no material, since the joins
        // are inner ones. With several price rows the lowest id is taken.
        const qint64 reparmId = c.scalar(QStringLiteral("SELECT R.REPARM_ID FROM V_SERVICOS S "
                                                        "INNER JOIN REPARO_MATERIAL M ON M.MATER_ID = S.MATER_ID "
                                                        "INNER JOIN V_REPARO_ARMADOR R ON R.SERV_ID = S.SERV_ID "
                                                        "WHERE S.SERV_ID = ? AND R.ARM_ID = ? ORDER BY R.REPARM_ID LIMIT 1"),
                                         {servId, armId})
                                    .toLongLong();
        // The photo count goes into the calculation, so the result is not multiplied again here.
        // Without a result, value and hours are 0 and the line is still written.
        const auto preco = spc_Calculo_Servico_Vistoria_Coletor(c, servId, armId, fotos, 1, reparmId, 0, 0);
        const double valor = preco ? preco->valor : 0;
        const double horas = preco ? preco->horas : 0;

        travaRevisao(c, esmtId);
        // Done before proximoItem, which then no longer sees the old line: with items 1, 2 and 3,
        // a photo line at 3 gets 3 again, while one at 2 comes back as 4. REPARM_ID is part of the
        // match, so a line of the same service under another price row stays.
        c.exec(QStringLiteral("DELETE FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ? AND CRUN_ID = ? AND SERV_ID = ? AND REPARM_ID = ?"),
               {esmtId, crunId, servId, reparmId});
        insereLinha(c, {.esmtId = esmtId,
                        .crunId = crunId,
                        .item = proximoItem(c, esmtId),
                        .servId = servId,
                        .reparmId = reparmId,
                        .respoId = respoId,
                        .localId = localId,
                        .damagId = damagId,
                        .responsavel = CodigoResponsavel::Dono,
                        .status = SituacaoItemEstimativa::Cadastrado,
                        .validado = SituacaoItemEstimativa::Validado,
                        .quantidade = double(fotos),
                        .vlrMaterial = valor,
                        .vlrHorasCobrado = horas,
                        .vlrMaterialCobrado = valor,
                        .vlrGeral = valor});
        // Reached after the line is inserted, so the early returns leave no log entry; numero is
        // the visit's number read at the start.
        insereLog(c, {numero, QStringLiteral("Item Estimativa - Talvik"), QStringLiteral("Inclusao"), usuario,
                      QStringLiteral("Item Estimativa")});
    });
}

}  // namespace qv::dados
