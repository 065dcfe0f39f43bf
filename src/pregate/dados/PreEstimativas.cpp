/*
 * Reads and writes the estimate drawn up for a pre-registration before its gate-in: the unit, the
 * revisions, their lines and the washing order. A header save has two steps, gravaPreEstimativa
 * for the rows and then numeraPreEstimativa for the codes, and salvaPreEstimativa runs both in
 * that order. Lines need a stored header, because gravaLinhaPreEstimativa first holds the
 * revision's row. The washing order is keyed by PRECAD_ID, not by revision, so the revisions of
 * one pre-registration share it. Owner totals in the header are the ones the caller passes: saving
 * or deleting a line does not touch them. Writes run in transactions, and a refused one throws
 * Recusa.
 */
#include "pregate/dados/PreEstimativas.h"

#include "common/Gravacao.h"
#include "common/dados/Logs.h"
#include "common/dados/Valores.h"
#include "common/Texto.h"
#include "repair/dados/Estimativas.h"
#include "repair/dados/ItensEstimativa.h"
#include "repair/dados/LeiturasGrade.h"
#include "repair/dados/Precificacao.h"


namespace qv::dados {

namespace {

// An absent value becomes a null QVariant that still carries the type T, so it binds as a typed
// SQL NULL and not as a zero or an empty text.
template <class T>
QVariant ouNulo(const std::optional<T>& v)
{
    return v ? QVariant::fromValue(*v) : QVariant(QMetaType::fromType<T>());
}

// Keeps a null column apart from a stored 0, which matters for payload and tare: nullopt means not
// registered, 0 is a value somebody wrote.
std::optional<double> numeroOuNulo(const db::Leitor& l, const char* col)
{
    if (l.nulo(QLatin1String(col)))
        return std::nullopt;
    return l.numero(QLatin1String(col));
}

}  // namespace

// ---- finder and unit ---------------------------------------------------------------------------

QList<PreCadastroDaPreEstimativa> preCadastrosParaPreEstimativa(db::Connection& c, const QString& prefixo)
{
    // A range of the number rather than LIKE: the prefix is user text and the range reads the index.
    db::Leitor l = c.le(QStringLiteral("SELECT PRECAD_ID, PRECAD_CONTAINER FROM PRECADRECEB "
                                       "WHERE PRECAD_COMPLETED = 'F' AND PRECAD_CONTAINER >= ? AND PRECAD_CONTAINER < ? "
                                       "ORDER BY PRECAD_CONTAINER, PRECAD_ID"),
                        {prefixo, prefixo + QChar(0xFFFF)});
    // The upper bound is the prefix followed by U+FFFF: "ABCU1" reads from "ABCU1" up to, but not
    // including, "ABCU1" plus that character, so "ABCU1234567" is found and "ABCU2000000" is not.
    // An empty prefix sets no practical bound and lists the open rows that have a container
    // number; a null number fails both comparisons.
    QList<PreCadastroDaPreEstimativa> r;
    while (l.proxima())
        r.append({l.inteiro(QStringLiteral("PRECAD_ID")), l.texto(QStringLiteral("PRECAD_CONTAINER")).trimmed()});
    return r;
}

// Gives the unit only while the pre-registration is open. Container, type, line, depot and cargo
// are inner joins, so a row missing one of them, or a container number with no register row, comes
// back as nullopt just like an unknown id. DEPOSITOS supplies no column and is there only as such
// a condition. Only the material may be missing.
std::optional<UnidadeDaPreEstimativa> unidadeDaPreEstimativa(db::Connection& c, qint64 precadId)
{
    db::Leitor l = c.le(
        QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_CONTAINER, P.PRECAD_DATA, P.PRE_STATUS, P.PRECAD_MARCA, CO.CNTR_ID, CO.CNTR_CSC, "
                       "CO.CNTR_TAM, CO.CNTR_MFR_DATE, CO.CNTR_PAYLOAD, CO.CNTR_TARA, CO.MATER_ID, M.MATER_CODE, T.TYPE_CODE, T.TYPE_TIPO, "
                       "A.ARM_ID, A.ARM_NOME, A.ARM_CODE, A.ARM_TYPE, A.ARM_DEPOT_TERM, A.ARM_UND, A.ARM_HH, A.ARM_HH_REEF, A.ARM_FRANQUIA, "
                       "A.ARM_COD_PROPRIO, CA.CARG_CODE FROM PRECADRECEB P "
                       "INNER JOIN CONTAINER CO ON CO.CNTR_NUMERO = P.PRECAD_CONTAINER "
                       "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = P.TYPE_ID "
                       "INNER JOIN ARMADOR A ON A.ARM_ID = P.ARM_ID "
                       "INNER JOIN DEPOSITOS D ON D.DEPOT_ID = P.DEPOT_ID "
                       "INNER JOIN CARGAS CA ON CA.CARG_ID = P.CARG_ID "
                       "LEFT JOIN REPARO_MATERIAL M ON M.MATER_ID = CO.MATER_ID "
                       "WHERE P.PRECAD_ID = ? AND P.PRECAD_COMPLETED = 'F'"),
        {precadId});
    if (!l.proxima())
        return std::nullopt;
    auto t = [&](const char* col) { return aparaEspacos(l.texto(QLatin1String(col))); };
    UnidadeDaPreEstimativa u;
    // Type and line come from the pre-registration's own TYPE_ID and ARM_ID, whereas size, CSC,
    // manufacture date, weights and material come from the container register, found by number and
    // not by P.CNTR_ID.
    u.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
    u.numero = t("PRECAD_CONTAINER");
    u.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
    u.preStatus = t("PRE_STATUS");
    u.marca = t("PRECAD_MARCA");
    u.cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
    u.csc = t("CNTR_CSC");
    u.tam = t("CNTR_TAM");
    u.fabricacao = l.data(QStringLiteral("CNTR_MFR_DATE"));
    u.payload = numeroOuNulo(l, "CNTR_PAYLOAD");
    u.tara = numeroOuNulo(l, "CNTR_TARA");
    // Tests the joined code, not CO.MATER_ID: a unit whose material id points to no
    // REPARO_MATERIAL row, or to one without a code, reads as 0. That is the value
    // gravaPreEstimativa writes back as null.
    u.materId = l.nulo(QStringLiteral("MATER_CODE")) ? 0 : l.inteiro(QStringLiteral("MATER_ID"));
    u.materCode = t("MATER_CODE");
    u.typeCode = t("TYPE_CODE");
    u.typeTipo = t("TYPE_TIPO");
    u.armId = l.inteiro(QStringLiteral("ARM_ID"));
    u.armNome = t("ARM_NOME");
    u.armCode = t("ARM_CODE");
    u.armType = t("ARM_TYPE");
    u.armDepotTerm = t("ARM_DEPOT_TERM");
    // Keeps a null ARM_UND distinguishable from an empty one, since armUnd alone is read as text.
    u.temUnd = !l.nulo(QStringLiteral("ARM_UND"));
    u.armUnd = t("ARM_UND");
    u.armHh = l.numero(QStringLiteral("ARM_HH"));
    u.armHhReef = l.numero(QStringLiteral("ARM_HH_REEF"));
    u.armFranquia = l.numero(QStringLiteral("ARM_FRANQUIA"));
    u.codProprio = int(l.inteiro(QStringLiteral("ARM_COD_PROPRIO")));
    u.cargCode = t("CARG_CODE");
    return u;
}

QList<arquivos::ArquivoArmazenado> fotosDaPreEstimativa(db::Connection& c, qint64 precadId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT FOTO_ID, FOTO_NOME_ARQUIVO, FOTO_CAMINHO FROM FOTOS WHERE PRECAD_ID = ? ORDER BY FOTO_ID"),
                        {precadId});
    return fotosDistintas(l);
}

// ---- revisions ---------------------------------------------------------------------------------

QList<ItemRevisao> revisoesDaPreEstimativa(db::Connection& c, qint64 precadId)
{
    // Highest revision first, so the first item is the latest one; the id settles rows whose
    // revision number is equal or null.
    db::Leitor l = c.le(QStringLiteral("SELECT ESMT_ID, ESMT_REVISAO FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ? "
                                       "ORDER BY ESMT_REVISAO DESC, ESMT_ID DESC"),
                        {precadId});
    return itensDeRevisao(l);
}

// Asks for both ids, so a revision belonging to another pre-registration is not read by mistake
// and gives nullopt. The line is an inner join and must exist; the user is a left join and may be
// gone.
std::optional<RevisaoPreEstimativa> leRevisaoPreEstimativa(db::Connection& c, qint64 precadId, qint64 esmtId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT E.ESMT_ID, E.ESMT_REVISAO, E.ESMT_CODIGO, E.ESMT_CODIGO_REEF, E.ESMT_REFERENCIA, E.ESMT_STATUS, "
                                       "E.ESMT_DT_ORIGINAL, E.ESMT_DT_REVISAO, E.ARM_ID, E.ESMT_VLR_HORA, E.ESMT_FRANQUIA, U.USUA_ID, "
                                       "U.USUA_NOME, U.USUA_LOGIN FROM PRE_ESTIMATIVAS E "
                                       "INNER JOIN ARMADOR A ON A.ARM_ID = E.ARM_ID "
                                       "LEFT JOIN USUARIOS U ON U.USUA_ID = E.USUA_ID "
                                       "WHERE E.ESMT_ID = ? AND E.PRECAD_ID = ?"),
                        {esmtId, precadId});
    if (!l.proxima())
        return std::nullopt;
    auto t = [&](const char* col) { return aparaEspacos(l.texto(QLatin1String(col))); };
    RevisaoPreEstimativa r;
    r.esmtId = l.inteiro(QStringLiteral("ESMT_ID"));
    r.revisao = int(l.inteiro(QStringLiteral("ESMT_REVISAO")));
    r.codigo = t("ESMT_CODIGO");
    r.codigoReef = t("ESMT_CODIGO_REEF");
    // The reference box shows the text as stored, so an untouched save writes it back unchanged.
    r.referencia = l.texto(QStringLiteral("ESMT_REFERENCIA"));
    r.status = t("ESMT_STATUS");
    r.dtOriginal = l.dataHora(QStringLiteral("ESMT_DT_ORIGINAL"));
    r.dtRevisao = l.dataHora(QStringLiteral("ESMT_DT_REVISAO"));
    r.armId = l.inteiro(QStringLiteral("ARM_ID"));
    r.vlrHora = l.numero(QStringLiteral("ESMT_VLR_HORA"));
    r.franquia = l.numero(QStringLiteral("ESMT_FRANQUIA"));
    // The id is read from USUARIOS, not from the estimate, so a revision whose user no longer
    // exists gives 0 with empty name and login, not a dangling id.
    r.usuaId = l.nulo(QStringLiteral("USUA_ID")) ? 0 : l.inteiro(QStringLiteral("USUA_ID"));
    r.usuaNome = t("USUA_NOME");
    r.usuaLogin = t("USUA_LOGIN");
    return r;
}

// ---- lines and totals --------------------------------------------------------------------------

QList<LinhaDaGrade> linhasDaPreEstimativa(db::Connection& c, qint64 esmtId, qint64 precadId)
{
    // Uses the grid reader shared with the repair estimates, pointed at the pre-estimate's line
    // table and its PRECAD_ID column. Ordering by ITES_ID shows the lines in the order they were
    // inserted, whatever their item number.
    return linhasDaGrade(c, QStringLiteral("PRE_ITENS_ESTIMATIVA"), QStringLiteral("PRECAD_ID"), esmtId, precadId, QStringLiteral("I.ITES_ID"),
                         false);
}

TotaisPreEstimativa totaisDaPreEstimativa(const QList<LinhaDaGrade>& linhas)
{
    TotaisPreEstimativa t;
    for (const LinhaDaGrade& l : linhas) {
        TotalGrupo* g = nullptr;
        if (l.adicional == QLatin1String("T"))
            g = &t.upgrade;
        else if (!l.adicional.isEmpty())
            continue;
        else if (l.responsavel == CodigoResponsavel::Dono || l.responsavel == CodigoResponsavel::DonoSeguro)
            g = &t.dono;
        else if (l.responsavel == CodigoResponsavel::Usuario || l.responsavel == CodigoResponsavel::Locatario ||
                 l.responsavel == CodigoResponsavel::Terceiro)
            g = &t.importador;
        if (!g)
            continue;
        g->horas += l.horas;
        // Both amounts come from the Cb fields, the same pair that gravaLinhaPreEstimativa adds
        // into the line's overall total.
        g->maoDeObra += l.vlrHhCb;
        g->material += l.vlrMatCb;
    }
    return t;
}

// The flag chooses where the service comes from. With it, the line's REPARM_ID leads to the tariff
// item, which gives the description, and through it to the service, which gives the code; without
// it, both come from the line's own SERV_ID. A line with no matching tariff item therefore gives
// nullopt when the flag is set.
std::optional<DetalheLinhaPre> detalheLinhaPre(db::Connection& c, qint64 itesId, bool doItemTarifa)
{
    // Each join text ends with a space because it is placed directly before WHERE. The texts put
    // in place of %1 and %2 are the constants chosen here; the line id stays a bound parameter.
    const QString servico = doItemTarifa ? QStringLiteral("INNER JOIN REPARO_ARMADOR RA ON RA.REPARM_ID = I.REPARM_ID "
                                                          "INNER JOIN SERVICOS S ON S.SERV_ID = RA.SERV_ID ")
                                         : QStringLiteral("INNER JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID ");
    const QString nome = doItemTarifa ? QStringLiteral("RA.REPARM_DESCRICAO") : QStringLiteral("S.SERV_NOME");
    db::Leitor l = c.le(QStringLiteral("SELECT I.ITES_QUANT, I.ITES_COMPRIMENTO, I.ITES_LARGURA, I.ITES_QTD_HORAS, L.LOCAL_CODE, L.LOCAL_NOME, "
                                       "D.DAMAG_CODE, D.DAMAG_NOME, S.SERV_CODE, %1 AS SERVICO_NOME, R.RESPO_CODE, R.RESPO_NOME "
                                       "FROM PRE_ITENS_ESTIMATIVA I "
                                       "INNER JOIN REPARO_LOCAL L ON L.LOCAL_ID = I.LOCAL_ID "
                                       "INNER JOIN REPARO_DAMAGE D ON D.DAMAG_ID = I.DAMAG_ID "
                                       "INNER JOIN REPARO_RESPONSE R ON R.RESPO_ID = I.RESPO_ID %2"
                                       "WHERE I.ITES_ID = ?")
                            .arg(nome, servico),
                        {itesId});
    if (!l.proxima())
        return std::nullopt;
    auto t = [&](const char* col) { return aparaEspacos(l.texto(QLatin1String(col))).trimmed(); };
    DetalheLinhaPre d;
    // A measure that was left null stays absent, so it can be shown as blank and not as 0.
    auto n = [&](const char* col) {
        const QString c = QLatin1String(col);
        return l.nulo(c) ? std::nullopt : std::optional<double>(l.numero(c));
    };
    d.quant = n("ITES_QUANT");
    d.comprimento = n("ITES_COMPRIMENTO");
    d.largura = n("ITES_LARGURA");
    d.horas = n("ITES_QTD_HORAS");
    d.localCode = t("LOCAL_CODE");
    d.localNome = t("LOCAL_NOME");
    d.damagCode = t("DAMAG_CODE");
    d.damagNome = t("DAMAG_NOME");
    d.servCode = t("SERV_CODE");
    d.servNome = t("SERVICO_NOME");
    d.respoCode = t("RESPO_CODE");
    d.respoNome = t("RESPO_NOME");
    return d;
}

// ---- header save -------------------------------------------------------------------------------

ResultadoPreEstimativa gravaPreEstimativa(db::Connection& c, const GravacaoPreEstimativa& g)
{
    // Header, survey status, container data, revision marks and log row belong to one transaction,
    // so a refusal thrown halfway does not leave some of them written.
    return c.transaction([&] {
        ResultadoPreEstimativa r;
        // A revision stored without its moment keeps none (an invalid moment is no value to write).
        const QVariant dtRevisao = g.dtRevisao.isValid() ? QVariant(g.dtRevisao) : QVariant();
        // These thirteen values follow the column order of both statements below: the INSERT puts
        // the two key values before them and the UPDATE puts the two ids after them. A column
        // added or moved here must change in both. The user id appears twice because it fills
        // USUA_ID and FUNC_ID.
        const QVariantList colunas{g.codigo.trimmed(), g.referencia, g.dtOriginal, dtRevisao, idOuNulo(g.usuaId), idOuNulo(g.usuaId), g.armId,
                                   g.vlrHora, g.franquia, g.status, g.conditId, g.totalDono, g.horasDono};
        // An id of 0 means the revision is not stored yet; any other id must exist under this
        // pre-registration.
        if (g.esmtId == 0) {
            // The unique revision number of the pre-registration decides a race of two first saves: the
            // second finds the first's row and is refused, nothing written, nothing drawn.
            QVariantList v{g.precadId, g.revisao};
            v << colunas;
            const QVariant id = c.scalar(
                QStringLiteral("INSERT INTO PRE_ESTIMATIVAS (PRECAD_ID, ESMT_REVISAO, ESMT_CODIGO, ESMT_REFERENCIA, ESMT_DT_ORIGINAL, "
                               "ESMT_DT_REVISAO, USUA_ID, FUNC_ID, ARM_ID, ESMT_VLR_HORA, ESMT_FRANQUIA, ESMT_STATUS, CONDIT_ID, "
                               "ESMT_VLR_TOT_PROP, ESMT_QTD_HORAS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                               "ON CONFLICT (PRECAD_ID, ESMT_REVISAO) DO NOTHING RETURNING ESMT_ID"),
                v);
            // With DO NOTHING a conflicting insert returns no row, so a missing id is the sign
            // that this revision number is already taken.
            if (!id.isValid() || id.isNull())
                throw Recusa(kPreEstimativaDuplicada);
            r.esmtId = id.toLongLong();
            r.inclusao = true;
            r.codigo = g.codigo.trimmed();
        } else {
            // The update writes ESMT_CODIGO from g.codigo, and numeraPreEstimativa draws no new
            // main code for an existing revision, so the caller has to pass the code already
            // stored. PRECAD_ID and ESMT_REVISAO are never changed.
            QVariantList v = colunas;
            v << g.esmtId << g.precadId;
            db::Leitor l = c.le(QStringLiteral("UPDATE PRE_ESTIMATIVAS SET ESMT_CODIGO = ?, ESMT_REFERENCIA = ?, ESMT_DT_ORIGINAL = ?, "
                                               "ESMT_DT_REVISAO = ?, USUA_ID = ?, FUNC_ID = ?, ARM_ID = ?, ESMT_VLR_HORA = ?, "
                                               "ESMT_FRANQUIA = ?, ESMT_STATUS = ?, CONDIT_ID = ?, ESMT_VLR_TOT_PROP = ?, ESMT_QTD_HORAS = ? "
                                               "WHERE ESMT_ID = ? AND PRECAD_ID = ? RETURNING ESMT_CODIGO, ESMT_CODIGO_REEF"),
                                v);
            // No row comes back when the revision was deleted or belongs to another
            // pre-registration; the refusal stops the save before the pre-registration and the
            // container are touched.
            if (!l.proxima())
                throw Recusa(QStringLiteral("Estimativa não encontrada !"));
            r.esmtId = g.esmtId;
            r.codigo = aparaEspacos(l.texto(QStringLiteral("ESMT_CODIGO")));
            r.codigoReef = aparaEspacos(l.texto(QStringLiteral("ESMT_CODIGO_REEF")));
        }

        // The survey status the chosen condition gives, and the cargo; a pre-registration removed
        // meanwhile is not recreated.
        c.exec(QStringLiteral("UPDATE PRECADRECEB SET PRE_STATUS = (SELECT CONDIT_ST_CNTR_EST FROM REPARO_CONDITION WHERE CONDIT_ID = ?), "
                              "CARG_ID = ? WHERE PRECAD_ID = ?"),
               {g.conditId, ouNulo(g.cargId), g.precadId});
        // An empty tare box leaves the registered tare as it is; a typed one is written.
        c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_CSC = ?, CNTR_MFR_DATE = ?, CNTR_PAYLOAD = ?, MATER_ID = ?, "
                              "CNTR_TARA = COALESCE(?, CNTR_TARA) WHERE CNTR_ID = ?"),
               {g.csc.trimmed(), g.fabricacao, g.mgw, g.materId > 0 ? QVariant(g.materId) : QVariant(QMetaType::fromType<qint64>()),
                ouNulo(g.tara), g.cntrId});
        // Saving revision 2 clears the latest mark on 0 and 1. Revision 0 is the first, so it has
        // none below it to clear.
        if (g.revisao > 0)
            c.exec(QStringLiteral("UPDATE PRE_ESTIMATIVAS SET ESMT_ULT_REV = 0 WHERE PRECAD_ID = ? AND ESMT_REVISAO < ?"),
                   {g.precadId, g.revisao});
        // Runs for new and edited revisions alike, so each save renews the sent moment, taken from
        // the database's clock and not the workstation's.
        c.exec(QStringLiteral("UPDATE PRE_ESTIMATIVAS SET ESMT_DT_ENVIADO = %1, ESMT_ULT_REV = 1 WHERE ESMT_ID = ? AND PRECAD_ID = ?")
                   .arg(c.dialect().agora()),
               {r.esmtId, g.precadId});
        // An empty user name saves without a log row; the line save follows the same rule.
        if (!g.usuario.isEmpty())
            insereLog(c, {aparaEspacos(g.documento), QStringLiteral("Est-Av - Talvik"),
                          r.inclusao ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"), g.usuario, QStringLiteral("Estimativa")});
        return r;
    });
}

// Must run after gravaPreEstimativa, with the result it returned: it needs the new id, the insert
// flag and the reefer code already stored, and it puts the codes it draws back into that result.
void numeraPreEstimativa(db::Connection& c, const GravacaoPreEstimativa& g, ResultadoPreEstimativa& r)
{
    c.transaction([&] {
        // Only a new revision draws a main code, which replaces the one the insert stored. Drawing
        // it after the insert means a save refused as duplicate uses up no number.
        if (r.inclusao) {
            r.codigo = ProximoCodigoEstimativa(c, g.armId);
            c.exec(QStringLiteral("UPDATE PRE_ESTIMATIVAS SET ESMT_CODIGO = ? WHERE ESMT_ID = ?"), {r.codigo, r.esmtId});
        }
        // The reefer code is drawn once: an edit brings the stored one back in r.codigoReef and
        // skips this. A new reefer revision draws two codes, the main one first; a revision saved
        // earlier without a reefer code gets one at its next save with the flag set.
        if (g.reefer && r.codigoReef.isEmpty()) {
            r.codigoReef = ProximoCodigoEstimativa(c, g.armId);
            c.exec(QStringLiteral("UPDATE PRE_ESTIMATIVAS SET ESMT_CODIGO_REEF = ? WHERE ESMT_ID = ?"), {r.codigoReef, r.esmtId});
        }
    });
}

ResultadoPreEstimativa salvaPreEstimativa(db::Connection& c, const GravacaoPreEstimativa& g)
{
    return c.transaction([&] {
        ResultadoPreEstimativa r = gravaPreEstimativa(c, g);
        numeraPreEstimativa(c, g, r);
        return r;
    });
}

// ---- lines -------------------------------------------------------------------------------------

namespace {

// Copies the current price of the washing kind into the order, so a later price change does not
// alter it until a washing line is saved again. On an existing order only kind and value are
// replaced: LAV_STATUS starts as 'N' and is not reset.
void gravaLavagemPreCadastro(db::Connection& c, qint64 precadId, int tipo)
{
    const double valor = arredonda2(c.scalar(QStringLiteral("SELECT COALESCE(LAV_VALOR, 0) FROM LAVAGEM WHERE LAV_ID = ?"), {tipo}).toDouble());
    // One order per pre-registration (UX_CNTR_LAVAG_PRECAD_ID), in its own column: the visit column
    // stays empty, so no visit's order is ever read or changed for it.
    c.exec(QStringLiteral("INSERT INTO CNTR_LAVAG (CRUN_ID, PRECAD_ID, LAV_ID, LAV_VALOR, LAV_STATUS) VALUES (NULL, ?, ?, ?, 'N') "
                          "ON CONFLICT (PRECAD_ID) DO UPDATE SET LAV_ID = EXCLUDED.LAV_ID, LAV_VALOR = EXCLUDED.LAV_VALOR"),
           {precadId, tipo, valor});
}

// False means that no revision matches both ids, so the same statement serves as the existence
// check and as the lock. It has an effect only inside the caller's transaction.
bool travaRevisaoPre(db::Connection& c, qint64 esmtId, qint64 precadId)
{
    // An update that changes nothing holds the row on PostgreSQL until the commit; SQLite's write
    // transaction already holds the whole database.
    return c.exec(QStringLiteral("UPDATE PRE_ESTIMATIVAS SET ESMT_ID = ESMT_ID WHERE ESMT_ID = ? AND PRECAD_ID = ?"), {esmtId, precadId})
               .numRowsAffected() > 0;
}

}  // namespace

ResultadoLinhaPre gravaLinhaPreEstimativa(db::Connection& c, const GravacaoLinhaPre& g)
{
    return c.transaction([&] {
        ResultadoLinhaPre r;
        // The line number is taken while the revision's row is held, so two editors never take one.
        if (!travaRevisaoPre(c, g.esmtId, g.precadId))
            throw Recusa(QStringLiteral("Estimativa não encontrada !"));
        // An ordinary line stores null, not an empty text or 'F': totaisDaPreEstimativa leaves out
        // a non-empty mark other than 'T', so an 'F' here would drop the line from the totals.
        const QVariant adicional = g.adicional ? QVariant(QStringLiteral("T")) : QVariant(QMetaType::fromType<QString>());
        // The overall total is the sum of the two Cb amounts, rounded to cents: 30.10 and 12.35
        // give 42.45. vlrHoras and vlrMaterial are stored in their own columns but are not part of
        // it.
        const double geral = arredonda2(g.vlrHhCb + g.vlrMatCb);
        // Seventeen values in the column order of both statements below, to be changed together
        // with them. An empty note is written as null only if it was null before, so an untouched
        // line keeps its null and a note the user cleared becomes an empty text.
        const QVariantList valores{g.servId, g.reparmId, g.damagId, g.localId, g.respoId, g.responsavel, g.quantidade, g.comprimento,
                                   g.largura, g.horas, g.vlrHoras, g.vlrMaterial, g.vlrHhCb, g.vlrMatCb, geral,
                                   g.observacaoNula && g.observacao.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(g.observacao),
                                   adicional};
        if (g.itesId == 0) {
            r.inclusao = true;
            // One above the highest number in the revision, starting at 1: items 1, 2 and 4 give
            // 5, so a gap in the middle is not filled. If the highest item is deleted, its number
            // is used again.
            r.item = int(c.scalar(QStringLiteral("SELECT COALESCE(MAX(ITES_ITEM), 0) + 1 FROM PRE_ITENS_ESTIMATIVA WHERE ESMT_ID = ?"),
                                  {g.esmtId})
                             .toLongLong());
            QVariantList v{g.esmtId, g.precadId, r.item};
            v << valores;
            r.itesId = c.scalar(QStringLiteral("INSERT INTO PRE_ITENS_ESTIMATIVA (ESMT_ID, PRECAD_ID, ITES_ITEM, SERV_ID, REPARM_ID, DAMAG_ID, "
                                               "LOCAL_ID, RESPO_ID, ITES_RESPONSAVEL, ITES_QUANT, ITES_COMPRIMENTO, ITES_LARGURA, "
                                               "ITES_QTD_HORAS, ITES_VLR_TOT_HORAS, ITES_VLR_TOT_MATERIAL, ITES_VLR_TOT_HH_CB, "
                                               "ITES_VLR_TOT_MAT_CB, ITES_VLR_TOT_GERAL, ITES_OBSERVACAO, ITES_ADICIONAL, ITES_STATUS) "
                                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'C') RETURNING ITES_ID"),
                                v)
                          .toLongLong();
        } else {
            // The item number and the line status are left out of the update, so an edited line
            // keeps its place. Matching ESMT_ID as well refuses a line that belongs to another
            // revision.
            QVariantList v = valores;
            v << g.itesId << g.esmtId;
            db::Leitor l = c.le(QStringLiteral("UPDATE PRE_ITENS_ESTIMATIVA SET SERV_ID = ?, REPARM_ID = ?, DAMAG_ID = ?, LOCAL_ID = ?, "
                                               "RESPO_ID = ?, ITES_RESPONSAVEL = ?, ITES_QUANT = ?, ITES_COMPRIMENTO = ?, ITES_LARGURA = ?, "
                                               "ITES_QTD_HORAS = ?, ITES_VLR_TOT_HORAS = ?, ITES_VLR_TOT_MATERIAL = ?, ITES_VLR_TOT_HH_CB = ?, "
                                               "ITES_VLR_TOT_MAT_CB = ?, ITES_VLR_TOT_GERAL = ?, ITES_OBSERVACAO = ?, ITES_ADICIONAL = ? "
                                               "WHERE ITES_ID = ? AND ESMT_ID = ? RETURNING ITES_ITEM"),
                                v);
            if (!l.proxima())
                throw Recusa(QStringLiteral("Item não encontrado na estimativa !"));
            r.itesId = g.itesId;
            r.item = int(l.inteiro(QStringLiteral("ITES_ITEM")));
        }
        // A washing service of the unit's size keeps the pre-registration's order; another size has no
        // washing kind and the line alone is saved.
        const int lavagem = tipoLavagem(g.servNome, g.tamanho);
        // Runs in the line's transaction, so line and order are saved together. Changing a line
        // from washing to another service does not remove the order here; only
        // excluiLinhaPreEstimativa deletes one.
        if (lavagem > 0)
            gravaLavagemPreCadastro(c, g.precadId, lavagem);
        if (!g.usuario.isEmpty())
            insereLog(c, {aparaEspacos(g.documento),
                          QStringLiteral("Item ") + QString(g.servCode).remove(QLatin1Char('\'')).trimmed() + QStringLiteral(" - Talvik"),
                          r.inclusao ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"), g.usuario,
                          QStringLiteral("Item Estimativa_Pre")});
        return r;
    });
}

// Deletes the line first and learns its service from RETURNING, because the row can no longer be
// read afterwards. The result tells separately whether the line and the washing order were
// removed.
ExclusaoLinhaPre excluiLinhaPreEstimativa(db::Connection& c, qint64 itesId, qint64 precadId)
{
    return c.transaction([&] {
        ExclusaoLinhaPre r;
        db::Leitor l = c.le(QStringLiteral("DELETE FROM PRE_ITENS_ESTIMATIVA WHERE ITES_ID = ? AND PRECAD_ID = ? RETURNING SERV_ID"),
                            {itesId, precadId});
        // A line already gone, or one of another pre-registration, is not an error: both flags
        // stay at their defaults and the washing order is not touched.
        if (!l.proxima())
            return r;
        r.linhaExcluida = true;
        const qint64 servId = l.inteiro(QStringLiteral("SERV_ID"));
        const QString nome = aparaEspacos(c.scalar(QStringLiteral("SELECT SERV_NOME FROM SERVICOS WHERE SERV_ID = ?"), {servId}).toString());
        // Any washing service, whatever the size: the order goes with its line.
        if (tipoLavagem(nome, QStringLiteral("20")) >= 0)
            r.lavagemExcluida =
                c.exec(QStringLiteral("DELETE FROM CNTR_LAVAG WHERE PRECAD_ID = ? AND CRUN_ID IS NULL"), {precadId}).numRowsAffected() > 0;
        return r;
    });
}

// Nullopt when the pre-registration has no order. At most one row can match, since PRECAD_ID is
// unique in CNTR_LAVAG, so reading the first is enough.
std::optional<LavagemPreCadastro> lavagemDoPreCadastro(db::Connection& c, qint64 precadId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT LAVAG_ID, LAV_ID, LAV_VALOR, LAV_STATUS FROM CNTR_LAVAG WHERE PRECAD_ID = ?"), {precadId});
    if (!l.proxima())
        return std::nullopt;
    return LavagemPreCadastro{l.inteiro(QStringLiteral("LAVAG_ID")), int(l.inteiro(QStringLiteral("LAV_ID"))),
                              l.numero(QStringLiteral("LAV_VALOR")), aparaEspacos(l.texto(QStringLiteral("LAV_STATUS")))};
}

}  // namespace qv::dados
