/*
 * Reads and writes the data behind the estimate screen: the visit list by number prefix, the
 * visit's header, its revisions with their lines and totals, and the save, send and approval of a
 * revision. The save writes the revision, its lines, the visit's statuses and the stored totals
 * first and draws the estimate codes last, all in one transaction. Send and approval begin by
 * locking the visit's row and end by reading its statuses back, so the caller gets what the
 * database holds. Stored totals are a copy of sums over the lines, so code that changes lines must
 * have them rewritten.
 */
#include "repair/dados/EstimativaTela.h"
#include "repair/dados/LeiturasGrade.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "containers/dados/Containers.h"
#include "registers/ModeloNavegacao.h"
#include "repair/dados/Carimbos.h"
#include "repair/dados/Estimativas.h"
#include "repair/dados/EstimativasAutomaticas.h"
#include "repair/dados/ServicosArmador.h"


namespace qv::dados {

namespace {

// The gate-out activity of an on-hire release (the gate's own constant lives where repair cannot link).
constexpr int kSaidaOnHire = 15;

// Builds a null that still carries a type, text unless told otherwise, so that a NULL bound to a
// date or number column is not sent as text.
QVariant semValor(QMetaType t = QMetaType::fromType<QString>()) { return QVariant(t); }
// An absent date and a present but invalid QDate both become a typed null.
QVariant dataOuNulo(const std::optional<QDate>& d)
{
    return d && d->isValid() ? QVariant(*d) : semValor(QMetaType::fromType<QDate>());
}
// Stores an empty box as NULL. The save uses it for some texts and binds others, such as the
// observation, as they come.
QVariant textoOuNulo(const QString& t) { return t.isEmpty() ? semValor() : QVariant(t); }

// The survey moment: the day shown as the first revision's, at the server's time to the minute.
QDateTime momentoVistoria(db::Connection& c, const QDate& dia)
{
    const QTime agora = c.agoraServidor().time();
    // Seconds are dropped: with the server at 14:37:52 the chosen day is stamped 14:37:00.
    return QDateTime(dia, QTime(agora.hour(), agora.minute()));
}

}  // namespace

// Removes dots, hyphens and blanks wherever they stand, so "ABCU 123456-7" becomes "ABCU1234567".
// Letter case and other characters stay as typed.
QString numeroSemFormato(const QString& texto)
{
    QString t = texto;
    t.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    return t;
}

// Groups an 11-character number as 4 + 6 + 1: "ABCU1234567" becomes "ABCU 123456-7". Any other
// length comes back unchanged, so a number already formatted (13 characters) is not formatted
// twice.
QString FormataNumeroCntr(const QString& numero)
{
    if (numero.size() != 11)
        return numero;
    return numero.left(4) + QLatin1Char(' ') + numero.mid(4, 6) + QLatin1Char('-') + numero.right(1);
}

// Returns one block of visits, resumed by value and not by offset: `depois` is the last visit of
// the block before, or null for the first block. The final ORDER BY and the resume condition must
// use the same pair, number and CRUN_ID, or blocks would repeat or skip visits.
QList<VisitaDaEstimativa> blocoVisitasParaEstimativa(db::Connection& c, const QString& prefixo, const VisitaDaEstimativa* depois,
                                                     int limite)
{
    // A range of (number, CRUN_ID) read in its order: a block after (k, id) starts the range at k and
    // skips the few visits of k up to id, so every block costs its own rows. The newest gate-in of each
    // number is taken once, over the numbers the block can reach (each number from k on gives the
    // block at least one visit, k itself perhaps none), and only then are the visits of that moment
    // read by key: comparing every visit with its number's newest read each number's visits once for
    // each of them.
    const QString chave = c.dialect().chaveTexto(QStringLiteral("R.CRUN_NUMERO"));
    const QString chaveU = c.dialect().chaveTexto(QStringLiteral("U.CRUN_NUMERO"));
    // An empty prefix (a text of only ".", "-" and blanks) begins every number: the range has no end.
    const QString ate = reg::limiteDoPrefixo(prefixo);
    QString sql = QStringLiteral("SELECT R.CRUN_ID, R.CRUN_NUMERO FROM (SELECT %2 AS K, MAX(U.DATA_IN) AS M FROM CNTR_RUN U "
                                 "WHERE %2 >= ?%3 GROUP BY %2 HAVING MAX(U.DATA_IN) IS NOT NULL ORDER BY %2 LIMIT ?) G "
                                 "JOIN CNTR_RUN R ON %1 = G.K AND R.DATA_IN = G.M ");
    // The binds are positional and follow the text of the statement: range start, range end if
    // there is one, limit of numbers, resume pair if there is one, row limit. A change to either
    // optional piece has to be made in the text and in this list together.
    QVariantList p{depois ? depois->chave : prefixo};
    if (!ate.isNull())
        p << ate;
    // For a block of 500 the inner query takes 501 numbers: the resumed number may have given all
    // its visits already, and the other 500 still fill the block.
    p << limite + 1;
    if (depois) {
        // Visits of one number can share its newest gate-in, so a block may end between them.
        // After (k, 70) the visits of k up to 70 are skipped, visit 71 of k is kept, and later
        // numbers pass because their key differs.
        sql += QStringLiteral("WHERE NOT (G.K = ? AND R.CRUN_ID <= ?) ");
        p << depois->chave << depois->crunId;
    }
    sql += QStringLiteral("ORDER BY G.K, R.CRUN_ID LIMIT ?");
    p << limite;
    // The plan depends on the prefix (four characters or a whole number): planned for each run's values.
    db::Leitor l = c.lePorValor(sql.arg(chave, chaveU, ate.isNull() ? QString() : QStringLiteral(" AND %1 < ?").arg(chaveU)), p);
    QList<VisitaDaEstimativa> r;
    while (l.proxima()) {
        const QString numero = l.texto(QStringLiteral("CRUN_NUMERO"));
        r.append({l.inteiro(QStringLiteral("CRUN_ID")), aparaEspacos(numero), numero});
    }
    return r;
}

// Joins blocks until one comes back short of 500. With 1200 visits it reads 500, 500 and 200; with
// exactly 1000 it needs a third, empty read to learn that the list has ended. The reader is a
// parameter, so another block query with the same resume rule can use the same loop.
QList<VisitaDaEstimativa> todosOsBlocos(db::Connection& c, const QString& prefixo, const LeitorDeBlocos& bloco)
{
    constexpr int kBloco = 500;
    QList<VisitaDaEstimativa> r = bloco(c, prefixo, nullptr, kBloco);
    for (qsizetype n = r.size(); n == kBloco;) {
        // The pointer refers to an element of `r` and serves just for this call. The list grows
        // after the call returns, because appending may move its elements.
        const QList<VisitaDaEstimativa> mais = bloco(c, prefixo, &r.last(), kBloco);
        n = mais.size();
        r += mais;
    }
    return r;
}

QList<VisitaDaEstimativa> visitasParaEstimativa(db::Connection& c, const QString& prefixo)
{
    return todosOsBlocos(c, prefixo, blocoVisitasParaEstimativa);
}

// Loads the visit with everything the header shows in one query. Container, type, line, depot,
// gate-in activity and structure status are inner joins, so a visit lacking one of them gives
// nullopt just as an unknown id does. Material, lessee, cargo, machinery status and grade are left
// joins and may be missing without losing the visit.
std::optional<CabecalhoEstimativa> cabecalhoEstimativa(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(
        QStringLiteral(
            "SELECT R.CRUN_ID, R.CRUN_NUMERO, R.CNTR_ID, R.DATA_IN, R.DATA_OUT, R.ACTVY_ID_IN, A.ACTVY_NOME, D.DEPOT_CODE, "
            "R.CRUN_STATUS, S.STAT_NOME, R.CRUN_STATUS_MAQ, SM.STAT_NOME AS STAT_NOME_MAQ, R.CRUN_GRADE, G.GRA_CODE, R.CRUN_PPO, "
            "R.PRECAD_ID_IN, R.DATA_EST_ATUA, T.TYPE_CODE, T.TYPE_TIPO, T.TYPE_COD_ARM, M.MATER_CODE, M.MATER_ID, "
            "C.CNTR_MFR_DATE, C.CNTR_CSC, C.CNTR_PAYLOAD, C.CNTR_TARA, "
            "O.ARM_ID, O.ARM_NOME, O.ARM_CODE, O.ARM_TYPE, O.ARM_DEPOT_TERM, O.ARM_UND, O.ARM_HH, O.ARM_HH_REEF, O.ARM_FRANQUIA, "
            "O.ARM_COD_PROPRIO, O.ARM_FOTOS, O.ARM_ENERGIA, O.ARM_VIST_TEMPOREAL, O.ARM_CARGAS_SERVICOS, "
            "L.ARM_ID AS LESS_ID, L.ARM_NOME AS LESS_NOME, K.CARG_CODE "
            "FROM CNTR_RUN R "
            "INNER JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
            "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
            "LEFT JOIN REPARO_MATERIAL M ON M.MATER_ID = C.MATER_ID "
            "INNER JOIN ARMADOR O ON O.ARM_ID = R.ARM_ID "
            "LEFT JOIN ARMADOR L ON L.ARM_ID = R.LEAS_ID_IN "
            "INNER JOIN DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID "
            "INNER JOIN ATIVIDADES A ON A.ACTVY_ID = R.ACTVY_ID_IN "
            "LEFT JOIN CARGAS K ON K.CARG_ID = R.CARG_ID "
            "INNER JOIN STATUS_TYPE S ON S.STAT_CODE = R.CRUN_STATUS "
            "LEFT JOIN STATUS_TYPE SM ON SM.STAT_CODE = R.CRUN_STATUS_MAQ "
            "LEFT JOIN GRADE G ON G.GRA_ID = R.GRA_ID "
            "WHERE R.CRUN_ID = ?"),
        {crunId});
    if (!l.proxima())
        return std::nullopt;
    auto t = [&](const char* col) { return aparaEspacos(l.texto(QLatin1String(col))); };
    // Reduces a flag column to two values: "T" stays "T", and anything else, blank included,
    // becomes "F".
    auto tf = [&](const char* col) { return t(col) == QLatin1String("T") ? QStringLiteral("T") : QStringLiteral("F"); };
    CabecalhoEstimativa h;
    h.crunId = crunId;
    h.numero = t("CRUN_NUMERO");
    h.cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
    h.dataIn = l.dataHora(QStringLiteral("DATA_IN"));
    h.dataOut = l.dataHora(QStringLiteral("DATA_OUT"));
    h.atividadeIn = int(l.inteiro(QStringLiteral("ACTVY_ID_IN")));
    h.atividadeNome = t("ACTVY_NOME").toUpper();
    h.depotCode = t("DEPOT_CODE");
    h.statusCntr = t("CRUN_STATUS");
    h.statusNome = t("STAT_NOME").toUpper();
    h.statusMaq = t("CRUN_STATUS_MAQ");
    h.statusMaqNome = t("STAT_NOME_MAQ").toUpper();
    // Asked of the column itself, because the trimmed text read next cannot tell a grade never
    // given from a blank one.
    h.temGrade = !l.nulo(QStringLiteral("CRUN_GRADE"));
    h.grade = t("CRUN_GRADE");
    h.graCode = t("GRA_CODE");
    h.ppo = int(l.inteiro(QStringLiteral("CRUN_PPO")));
    h.precadId = l.inteiro(QStringLiteral("PRECAD_ID_IN"));
    h.ediEnviado = !l.nulo(QStringLiteral("DATA_EST_ATUA"));
    h.typeCode = t("TYPE_CODE");
    h.typeTipo = t("TYPE_TIPO");
    h.typeCodArm = t("TYPE_COD_ARM");
    h.materCode = t("MATER_CODE");
    h.materId = l.inteiro(QStringLiteral("MATER_ID"));
    h.fabricacao = l.data(QStringLiteral("CNTR_MFR_DATE"));
    h.csc = t("CNTR_CSC");
    // A NULL weight leaves the field at its default instead of passing through the numeric read;
    // the tare below follows the same rule.
    if (!l.nulo(QStringLiteral("CNTR_PAYLOAD")))
        h.payload = l.numero(QStringLiteral("CNTR_PAYLOAD"));
    if (!l.nulo(QStringLiteral("CNTR_TARA")))
        h.tara = l.numero(QStringLiteral("CNTR_TARA"));
    h.armId = l.inteiro(QStringLiteral("ARM_ID"));
    h.armNome = t("ARM_NOME");
    h.armCode = t("ARM_CODE");
    h.armType = t("ARM_TYPE");
    h.armDepotTerm = t("ARM_DEPOT_TERM");
    h.armUnd = t("ARM_UND");
    h.armHh = l.numero(QStringLiteral("ARM_HH"));
    h.armHhReef = l.numero(QStringLiteral("ARM_HH_REEF"));
    h.armFranquia = l.numero(QStringLiteral("ARM_FRANQUIA"));
    h.codProprio = int(l.inteiro(QStringLiteral("ARM_COD_PROPRIO")));
    h.fotos = tf("ARM_FOTOS");
    h.energia = tf("ARM_ENERGIA");
    h.vistTempoReal = tf("ARM_VIST_TEMPOREAL");
    // Taken without the trimming the other texts get, so any blanks in the stored list are kept.
    h.cargasServicos = l.texto(QStringLiteral("ARM_CARGAS_SERVICOS"));
    // The lessee is filled in just for gate-in activity 6. For other activities the fields keep
    // their defaults even when the visit names a lessee.
    if (h.atividadeIn == 6) {
        h.lessId = l.inteiro(QStringLiteral("LESS_ID"));
        h.lessNome = t("LESS_NOME");
    }
    h.cargCode = t("CARG_CODE");
    return h;
}

// The pair is directed: the principal line comes first, and swapping the arguments asks for a
// different row. No association gives nullopt, which the caller can tell from an association whose
// insurance value is 0.
std::optional<double> seguroDoPar(db::Connection& c, qint64 armPrinc, qint64 armSecund)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ARAS_VLR_SEGURO FROM ARMADOR_ASSOCIADO WHERE ARM_ID_PRINC = ? AND ARM_ID_SECUND = ?"),
                        {armPrinc, armSecund});
    if (!l.proxima())
        return std::nullopt;
    return l.numero(QStringLiteral("ARAS_VLR_SEGURO"));
}

QString arquivoEdiDaVisita(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ARQUIVO FROM EST_EDI WHERE CRUN_ID = ? ORDER BY EST_EDI_ID LIMIT 1"), {crunId});
    if (!l.proxima())
        return {};
    // The last 46 characters are cut before trimming, so trailing blanks count among them. A
    // 60-character value loses its first 14.
    return aparaEspacos(l.texto(QStringLiteral("ARQUIVO")).right(46));
}

QString contratoOffHire(db::Connection& c, qint64 crunId)
{
    // When a visit is linked to several off-hire authorisations, the link with the lowest
    // OFFCNTR_ID that still has its OFFHIRE row decides.
    db::Leitor l = c.le(QStringLiteral("SELECT O.OFFHIRE_CONTRATO FROM OFFHIRE_CNTR X INNER JOIN OFFHIRE O ON O.OFFHIRE_ID = X.OFFHIRE_ID "
                                       "WHERE X.CRUN_ID = ? ORDER BY X.OFFCNTR_ID LIMIT 1"),
                        {crunId});
    return l.proxima() ? aparaEspacos(l.texto(QStringLiteral("OFFHIRE_CONTRATO"))) : QString();
}

// Combines two sources: the criterion comes from this visit's first off-hire link, while the
// on-hire date is searched over all visits with the same number. The last on-hire exit is the one
// with the highest CRUN_ID, not the latest DATA_OUT. The number is compared as given, so it must
// have the form stored in CRUN_NUMERO.
OffHireDaVisita offHireDaVisita(db::Connection& c, qint64 crunId, const QString& numero)
{
    OffHireDaVisita r;
    QDate dataOffHire;
    {
        // This reader lives just inside the block and is gone before the second query starts on
        // the same connection.
        db::Leitor l = c.le(QStringLiteral("SELECT OFFCNTR_CRITERIO, OFFCNTR_DTONHIRE FROM OFFHIRE_CNTR WHERE CRUN_ID = ? ORDER BY OFFCNTR_ID LIMIT 1"),
                            {crunId});
        if (l.proxima()) {
            if (!l.nulo(QStringLiteral("OFFCNTR_CRITERIO")))
                r.criterio = l.texto(QStringLiteral("OFFCNTR_CRITERIO"));
            dataOffHire = l.data(QStringLiteral("OFFCNTR_DTONHIRE"));
        }
    }
    // The unit's last on-hire gate-out (activity 15); without one, the date the off-hire authorisation names.
    db::Leitor l = c.le(QStringLiteral("SELECT DATA_OUT FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND DATA_OUT IS NOT NULL AND ACTVY_ID_OUT = ? "
                                       "ORDER BY CRUN_ID DESC LIMIT 1"),
                        {numero, kSaidaOnHire});
    r.dataOnHire = l.proxima() ? l.data(QStringLiteral("DATA_OUT")) : dataOffHire;
    return r;
}

QList<arquivos::ArquivoArmazenado> fotosDaEstimativa(db::Connection& c, qint64 crunId, qint64 precadId)
{
    // The pre-registration id is bound twice, first as a guard: with 0 the second branch is off,
    // and photo rows holding PRECAD_ID 0 are not drawn into the visit. A photo reachable by both
    // conditions is still one row, since they are joined by OR.
    db::Leitor l = c.le(QStringLiteral("SELECT FOTO_ID, FOTO_NOME_ARQUIVO, FOTO_CAMINHO FROM FOTOS WHERE CRUN_ID = ? OR (? > 0 AND PRECAD_ID = ?) "
                                       "ORDER BY FOTO_ID"),
                        {crunId, precadId, precadId});
    return fotosDistintas(l);
}


// ---- revisions ---------------------------------------------------------------------------------

QList<ItemRevisao> revisoesDaVisita(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ESMT_ID, ESMT_REVISAO FROM ESTIMATIVAS WHERE CRUN_ID = ? ORDER BY ESMT_REVISAO DESC"), {crunId});
    return itensDeRevisao(l);
}

namespace {

// Shared select for one revision of a visit. It ends after the CRUN_ID condition so that the
// callers append an AND, and CRUN_ID is therefore the first bind. The inner join to ARMADOR adds
// no column but drops a revision whose line is missing; the user is a left join, so a revision
// without a known user still loads with empty names.
const QString kSelecaoRevisao = QStringLiteral(
    "SELECT E.ESMT_ID, E.ESMT_REVISAO, E.ESMT_CODIGO, E.ESMT_REFERENCIA, E.ESMT_ADICIONAL, E.ESMT_COD_ADIC, E.ESMT_OBSERVACAO, "
    "E.ESMT_STATUS, E.ESMT_POSREP, E.ESMT_DT_ORIGINAL, E.ESMT_DT_REVISAO, E.ESMT_DT_ENVIADO, E.ESMT_DT_APROVADO, "
    "E.ESMT_DT_APROV_LESSEE, E.ESMT_DT_ONHIRE, E.ESMT_DT_VIST_PROP, E.ESMT_DT_VISTERC, E.USUA_ID, E.ARM_ID, E.ESMT_VLR_HORA, "
    "E.ESMT_FRANQUIA, E.ESMT_VLR_SEGURO, E.ESMT_APROV_POR, E.ESMT_DOC_APROV, E.ESMT_VLR_APROV, E.ESMT_APROV_POR_LESSEE, "
    "E.ESMT_DOC_APROV_LESSEE, E.ESMT_VLR_APROV_LESSEE, E.ESMT_VISTORIADOR_PROP, E.ESMT_DOC_VISTERC, E.ESMT_APRV_VISTERC, "
    "E.ESMT_VL_VISTERC, E.ESMT_AG_AUDITOR, U.USUA_NOME AS NOME_USUARIO, U.USUA_LOGIN AS LOGIN_USUARIO FROM ESTIMATIVAS E "
    "INNER JOIN ARMADOR A ON A.ARM_ID = E.ARM_ID LEFT JOIN USUARIOS U ON U.USUA_ID = E.USUA_ID WHERE E.CRUN_ID = ? ");

// Advances the reader by one row and maps it. Codes, flags and user names are trimmed; the
// reference, the observation and the approval texts are kept exactly as stored, because the screen
// may write them back.
std::optional<RevisaoDaTela> leLinhaRevisao(db::Leitor& l)
{
    if (!l.proxima())
        return std::nullopt;
    auto t = [&](const char* col) { return l.texto(QLatin1String(col)); };
    RevisaoDaTela r;
    r.esmtId = l.inteiro(QStringLiteral("ESMT_ID"));
    r.revisao = int(l.inteiro(QStringLiteral("ESMT_REVISAO")));
    r.codigo = aparaEspacos(t("ESMT_CODIGO"));
    r.referencia = t("ESMT_REFERENCIA");
    r.adicional = aparaEspacos(t("ESMT_ADICIONAL"));
    r.codAdic = aparaEspacos(t("ESMT_COD_ADIC"));
    r.observacao = t("ESMT_OBSERVACAO");
    r.status = aparaEspacos(t("ESMT_STATUS"));
    r.posRep = aparaEspacos(t("ESMT_POSREP"));
    r.dtOriginal = l.dataHora(QStringLiteral("ESMT_DT_ORIGINAL"));
    r.dtRevisao = l.dataHora(QStringLiteral("ESMT_DT_REVISAO"));
    r.dtEnviado = l.dataHora(QStringLiteral("ESMT_DT_ENVIADO"));
    r.dtAprovado = l.dataHora(QStringLiteral("ESMT_DT_APROVADO"));
    r.dtAprovLessee = l.dataHora(QStringLiteral("ESMT_DT_APROV_LESSEE"));
    r.dtOnHire = l.data(QStringLiteral("ESMT_DT_ONHIRE"));
    r.dtVistProp = l.data(QStringLiteral("ESMT_DT_VIST_PROP"));
    r.dtVisTerc = l.data(QStringLiteral("ESMT_DT_VISTERC"));
    r.usuaId = l.inteiro(QStringLiteral("USUA_ID"));
    r.usuaNome = aparaEspacos(t("NOME_USUARIO"));
    r.usuaLogin = aparaEspacos(t("LOGIN_USUARIO"));
    r.armId = l.inteiro(QStringLiteral("ARM_ID"));
    r.vlrHora = l.numero(QStringLiteral("ESMT_VLR_HORA"));
    r.franquia = l.numero(QStringLiteral("ESMT_FRANQUIA"));
    r.seguro = l.numero(QStringLiteral("ESMT_VLR_SEGURO"));
    r.aprovPor = t("ESMT_APROV_POR");
    r.docAprov = t("ESMT_DOC_APROV");
    r.vlrAprov = l.numero(QStringLiteral("ESMT_VLR_APROV"));
    r.aprovPorLessee = t("ESMT_APROV_POR_LESSEE");
    r.docAprovLessee = t("ESMT_DOC_APROV_LESSEE");
    r.vlrAprovLessee = l.numero(QStringLiteral("ESMT_VLR_APROV_LESSEE"));
    r.vistoriadorProp = t("ESMT_VISTORIADOR_PROP");
    r.docVisTerc = t("ESMT_DOC_VISTERC");
    r.aprvVisTerc = t("ESMT_APRV_VISTERC");
    // The third-party survey value and the auditor field below are set when the column holds
    // something, which keeps "not recorded" apart from a recorded 0.
    if (!l.nulo(QStringLiteral("ESMT_VL_VISTERC")))
        r.vlVisTerc = l.numero(QStringLiteral("ESMT_VL_VISTERC"));
    if (!l.nulo(QStringLiteral("ESMT_AG_AUDITOR")))
        r.agAuditor = int(l.inteiro(QStringLiteral("ESMT_AG_AUDITOR")));
    return r;
}

}  // namespace

// Both ids must match, so the id of a revision that belongs to another visit gives nullopt and not
// the other visit's data.
std::optional<RevisaoDaTela> leRevisao(db::Connection& c, qint64 crunId, qint64 esmtId)
{
    db::Leitor l = c.le(kSelecaoRevisao + QStringLiteral("AND E.ESMT_ID = ?"), {crunId, esmtId});
    return leLinhaRevisao(l);
}

std::optional<RevisaoDaTela> leRevisaoPorNumero(db::Connection& c, qint64 crunId, int revisao)
{
    db::Leitor l = c.le(kSelecaoRevisao + QStringLiteral("AND E.ESMT_REVISAO = ?"), {crunId, revisao});
    return leLinhaRevisao(l);
}

QDateTime primeiraRevisao(db::Connection& c, qint64 crunId)
{
    // The earliest moment by date, whichever revision number holds it. MIN passes over NULL dates,
    // and a visit without revisions yields a NULL to convert.
    return db::Connection::dataHora(c.scalar(QStringLiteral("SELECT MIN(ESMT_DT_REVISAO) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crunId}));
}

// ---- lines -------------------------------------------------------------------------------------

QList<LinhaDaGrade> linhasDaRevisao(db::Connection& c, qint64 esmtId, qint64 crunId)
{
    return linhasDaGrade(c, QStringLiteral("ITENS_ESTIMATIVA"), QStringLiteral("CRUN_ID"), esmtId, crunId, QStringLiteral("I.ITES_ITEM, I.ITES_ID"),
                         true);
}

TotaisEstimativa totaisDasLinhas(const QList<LinhaDaGrade>& linhas)
{
    TotaisEstimativa t;
    auto soma = [](TotalGrupo& g, const LinhaDaGrade& l) {
        g.horas += l.horas;
        g.maoDeObra += l.vlrHhCb;
        g.material += l.vlrMatCb;
    };
    for (const LinhaDaGrade& l : linhas) {
        // Tested before the responsible is looked at, so a machinery line marks the estimate even
        // when its amounts are left out of the sums.
        if (l.servTpServ == QLatin1String("M"))
            t.maquinario = true;
        const QString& p = l.responsavel;
        // Lines with no responsible, or with C, stay out of all three groups, upgrade included.
        if (p.isEmpty() || p == QLatin1String("C"))
            continue;
        if (l.adicional.isEmpty()) {
            if (p == QLatin1String("O") || p == QLatin1String("I"))
                soma(t.dono, l);
            else if (p == QLatin1String("U") || p == QLatin1String("S"))
                soma(t.locatario, l);
        } else if (l.adicional == QLatin1String("T")) {
            soma(t.upgrade, l);
        }
    }
    // Owner plus lessee, without the upgrade group. An O line of 2 h, 100 labour and 50 material
    // with a U line of 1 h, 40 and 10 gives 3 h, 140 and 60.
    t.ambos = {t.dono.horas + t.locatario.horas, t.dono.maoDeObra + t.locatario.maoDeObra, t.dono.material + t.locatario.material};
    return t;
}

// Reads the lines back from the database and stores their sums on the revision, so it must run
// after the last change to the lines, in the same transaction. The stored hours are the owner's
// and the lessee's together; upgrade hours are not among them. The sums are returned to spare the
// caller a second read.
TotaisEstimativa gravaTotaisDaRevisao(db::Connection& c, qint64 esmtId, qint64 crunId)
{
    const TotaisEstimativa t = totaisDasLinhas(linhasDaRevisao(c, esmtId, crunId));
    c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_VLR_TOT_PROP = ?, ESMT_VLR_TOT_LESSEE = ?, ESMT_QTD_HORAS = ?, ESMT_VLR_TOT_UPG = ? "
                          "WHERE ESMT_ID = ?"),
           {t.dono.geral(), t.locatario.geral(), t.dono.horas + t.locatario.horas, t.upgrade.geral(), esmtId});
    return t;
}

// Adds the full value of the MCOWW and MCOCC lines unless their responsible is T. An MCOWW line of
// 80 for O and an MCOCC line of 30 for T give 80. Unlike the group totals, `adicional` plays no
// part here.
double valorLavacao(const QList<LinhaDaGrade>& linhas)
{
    double v = 0;
    for (const LinhaDaGrade& l : linhas)
        if ((l.servCode == QLatin1String("MCOWW") || l.servCode == QLatin1String("MCOCC")) && l.responsavel != QLatin1String("T"))
            v += l.vlrGeral;
    return v;
}

// The line stays in the table. Responsible X takes it out of the owner and lessee sums, and status
// X is carried into the next revision's copy. The totals stored on the revision are not refreshed
// here; gravaTotaisDaRevisao does that.
void cancelaLinha(db::Connection& c, qint64 itesId)
{
    c.exec(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_STATUS = 'X', ITES_RESPONSAVEL = 'X' WHERE ITES_ID = ?"), {itesId});
}

void excluiLinha(db::Connection& c, qint64 itesId)
{
    c.transaction([&] {
        // The status is tested by the DELETE itself, so a line sent from another workstation after
        // the screen was read is still refused. No returned row means the line is not in status C
        // or no longer exists; both give the same message.
        QSqlQuery q = c.exec(QStringLiteral("DELETE FROM ITENS_ESTIMATIVA WHERE ITES_ID = ? AND ITES_STATUS = 'C' RETURNING ITES_ID"), {itesId});
        if (!q.next())
            throw Recusa(QStringLiteral("Este item não pode ser excluido ! Já foi enviado!"));
    });
}

void excluiRevisao(db::Connection& c, qint64 esmtId)
{
    c.transaction([&] {
        // The lines go before the revision they belong to, under the same unsent condition, so a
        // revision already sent keeps its lines as well as its own row.
        c.exec(QStringLiteral("DELETE FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ? AND EXISTS "
                              "(SELECT 1 FROM ESTIMATIVAS WHERE ESMT_ID = ? AND ESMT_DT_ENVIADO IS NULL)"),
               {esmtId, esmtId});
        // The returned row is the proof of deletion: none means the revision was sent meanwhile or
        // does not exist, and the refusal leaves through the transaction.
        QSqlQuery q = c.exec(QStringLiteral("DELETE FROM ESTIMATIVAS WHERE ESMT_ID = ? AND ESMT_DT_ENVIADO IS NULL RETURNING ESMT_ID"), {esmtId});
        if (!q.next())
            throw Recusa(QStringLiteral("Estimativa não pode ser excluida !"));
    });
}

// ---- save --------------------------------------------------------------------------------------

ResultadoGravacao gravaEstimativa(db::Connection& c, const GravacaoEstimativa& g)
{
    // Opens no transaction of its own although it writes several tables; salvaEstimativa supplies
    // one and then calls numeraEstimativa with this result. Called alone, it would leave a new
    // estimate with whatever code the request carried.
    ResultadoGravacao r;
    r.dtOriginal = g.dtOriginal;
    r.codigo = g.codigo;
    std::optional<QString> adicionalAntes;
    if (g.esmtId > 0) {
        db::Leitor l = c.le(QStringLiteral("SELECT ESMT_ID, ESMT_ADICIONAL, ESMT_COD_ADIC FROM ESTIMATIVAS WHERE ESMT_ID = ? AND CRUN_ID = ?"),
                            {g.esmtId, g.crunId});
        if (l.proxima()) {
            r.esmtId = g.esmtId;
            adicionalAntes = aparaEspacos(l.texto(QStringLiteral("ESMT_ADICIONAL")));
            r.codAdic = aparaEspacos(l.texto(QStringLiteral("ESMT_COD_ADIC")));
        }
    }
    // An id that is not a revision of this visit was not taken over above, so the save inserts a
    // new revision instead of updating a row of another visit.
    r.inclusao = r.esmtId == 0;
    if (g.novaRevisao && r.inclusao) {
        // A new revision keeps the estimate's code, as the visit's revisions hold it.
        const QString codigo = aparaEspacos(c.scalar(QStringLiteral("SELECT ESMT_CODIGO FROM ESTIMATIVAS WHERE CRUN_ID = ? "
                                                                    "ORDER BY ESMT_REVISAO DESC LIMIT 1"),
                                                     {g.crunId})
                                                .toString());
        // When no earlier revision has a code, the one from the request stays. numeraEstimativa
        // draws no main code for a new revision, so what is chosen here is final.
        if (!codigo.isEmpty())
            r.codigo = codigo;
    }

    // The totals are written last, from the lines the save leaves on the revision.
    const QVariant original = g.momentoOriginal.isValid() ? QVariant(g.momentoOriginal) : QVariant(g.dtOriginal);
    // Both dates follow one rule: a full moment, when the request has one, takes precedence over
    // the plain date.
    const QVariant revisao = g.momentoRevisao.isValid() ? QVariant(g.momentoRevisao) : QVariant(g.dtRevisao);
    // These 19 values stand in the order of the 19 names in `colunas`. A column added to one list
    // has to be added at the same place in the other, because the binding is by position.
    const QVariantList valores{g.referencia, original, revisao, g.revisao, g.usuaId > 0 ? QVariant(g.usuaId) : semValor(QMetaType::fromType<qint64>()),
                               g.armId, g.armIdSec, g.vlrHora, g.franquia, g.seguro, g.observacao, g.status, g.conditId,
                               g.posReparo ? QVariant(QStringLiteral("T")) : semValor(), g.vistoriadorProp, dataOuNulo(g.dtVisTerc),
                               textoOuNulo(g.docVisTerc), g.vlVisTerc ? QVariant(*g.vlVisTerc) : semValor(QMetaType::fromType<double>()),
                               textoOuNulo(g.aprvVisTerc)};
    // Used in two ways: pasted whole into the INSERT and split at ", " for the UPDATE. The
    // separator must stay a comma and one blank, also where the literals join.
    const QString colunas = QStringLiteral(
        "ESMT_REFERENCIA, ESMT_DT_ORIGINAL, ESMT_DT_REVISAO, ESMT_REVISAO, USUA_ID, ARM_ID, ARM_ID_SEC, ESMT_VLR_HORA, ESMT_FRANQUIA, "
        "ESMT_VLR_SEGURO, ESMT_OBSERVACAO, ESMT_STATUS, CONDIT_ID, "
        "ESMT_POSREP, ESMT_VISTORIADOR_PROP, ESMT_DT_VISTERC, ESMT_DOC_VISTERC, ESMT_VL_VISTERC, ESMT_APRV_VISTERC");
    if (r.inclusao) {
        QVariantList p{g.crunId, r.codigo};
        p += valores;
        p << dataOuNulo(g.dtOnHire) << dataOuNulo(g.dtVistProp);
        QStringList marcas;
        // One marker per bound value: 2 leading values, the 19 shared ones and 2 dates make 23,
        // the number of columns in the INSERT.
        for (qsizetype i = 0; i < p.size(); ++i)
            marcas << QStringLiteral("?");
        r.esmtId = c.scalar(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ESMT_CODIGO, %1, ESMT_DT_ONHIRE, ESMT_DT_VIST_PROP) "
                                           "VALUES (%2) RETURNING ESMT_ID")
                               .arg(colunas, marcas.join(QStringLiteral(", "))),
                           p)
                      .toLongLong();
    } else {
        // Turns the column list into "NAME = ?" pairs in the same order. The visit and the
        // estimate's code are not among them, so an update leaves both as they were.
        QStringList sets;
        for (const QString& col : colunas.split(QStringLiteral(", ")))
            sets << col + QStringLiteral(" = ?");
        QVariantList p = valores;
        QString extra;
        // On an update a missing on-hire or owner-survey date keeps the stored one, while an
        // insert writes NULL. That is why these two dates are outside the shared list.
        if (g.dtOnHire && g.dtOnHire->isValid()) {
            extra += QStringLiteral(", ESMT_DT_ONHIRE = ?");
            p << *g.dtOnHire;
        }
        if (g.dtVistProp && g.dtVistProp->isValid()) {
            extra += QStringLiteral(", ESMT_DT_VIST_PROP = ?");
            p << *g.dtVistProp;
        }
        p << r.esmtId;
        c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET %1%2 WHERE ESMT_ID = ?").arg(sets.join(QStringLiteral(", ")), extra), p);
    }
    // An estimate that is not additional loses the flag and the additional code together. The
    // opposite case is left to numeraEstimativa, which draws a code if the flag is not there yet.
    if (!g.adicional) {
        c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_ADICIONAL = NULL, ESMT_COD_ADIC = NULL WHERE ESMT_ID = ?"), {r.esmtId});
        r.codAdic.clear();
    }

    // A new revision starts with the lines of the newest earlier revision that has lines: sent again
    // ("E") but for the cancelled ones.
    if (g.novaRevisao && r.inclusao) {
        const QString cols = QStringLiteral(
            "CRUN_ID, ITES_ITEM, SERV_ID, REPARM_ID, DAMAG_ID, LOCAL_ID, RESPO_ID, ITES_RESPONSAVEL, ITES_QUANT, ITES_COMPRIMENTO, "
            "ITES_LARGURA, ITES_QTD_HORAS, ITES_VLR_TOT_HORAS, ITES_VLR_TOT_MATERIAL, ITES_VLR_TOT_HH_CB, ITES_VLR_TOT_MAT_CB, "
            "ITES_VLR_TOT_GERAL, ITES_OBSERVACAO, ITES_VALIDADO, ITES_ROZ, ITES_ROZ_VALOR, ITES_ADICIONAL");
        // The column list is used twice, so target and source cannot drift apart. Quantities and
        // amounts are copied as they stand, without new pricing, and ITES_ID is left out because
        // the copies are new rows. "Newest" is the highest ESMT_ID, with the revision being
        // written excluded; when no other revision has lines the subquery is NULL and nothing is
        // copied.
        c.exec(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, ITES_STATUS, %1) "
                              "SELECT ?, CASE WHEN ITES_STATUS = 'X' THEN 'X' ELSE 'E' END, %1 FROM ITENS_ESTIMATIVA "
                              "WHERE ESMT_ID = (SELECT MAX(ESMT_ID) FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ? AND ESMT_ID <> ?)")
                   .arg(cols),
               {r.esmtId, g.crunId, r.esmtId});
    }

    // The visit's survey data and statuses, once the revision is validated.
    if (g.validada) {
        // An unknown condition, or one without a structure status, gives empty text here, and the
        // visit's status is then left alone.
        const QString statusEst = aparaEspacos(
            c.scalar(QStringLiteral("SELECT CONDIT_ST_CNTR_EST FROM REPARO_CONDITION WHERE CONDIT_ID = ?"), {g.conditId}).toString());
        const bool semAprovacao = !g.aprovDono && !g.aprovLessee;
        // The status follows the condition while the unit is still in the depot and nobody has
        // approved. After the owner's approval it still does so for a unit that is not a reefer
        // and has `locadora` set. So a reefer moves before any approval, but keeps its status once
        // the owner or the lessee has approved.
        const bool mudaStatus = !g.dataSaida && !statusEst.isEmpty() && (semAprovacao || (!g.reefer && g.locadora && g.aprovDono));
        if (mudaStatus) {
            // The workshop entry is tested in the update, so a unit that entered after the screen
            // was loaded keeps its status. The machinery status becomes SP just for a reefer that
            // has none; an existing one is kept.
            c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = ?, CRUN_STATUS_MAQ = CASE WHEN ? = 1 AND CRUN_STATUS_MAQ IS NULL "
                                  "THEN 'SP' ELSE CRUN_STATUS_MAQ END WHERE CRUN_ID = ? AND CRUN_OFIC_EST_IN IS NULL"),
                   {statusEst, g.reefer ? 1 : 0, g.crunId});
        }
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DT_VISTORIA = ? WHERE CRUN_ID = ?"), {momentoVistoria(c, g.dtOriginal), g.crunId});
        // An empty grade means "not given" and keeps the stored one; the grade id below works the
        // same way.
        if (!g.grade.isEmpty())
            c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_GRADE = ? WHERE CRUN_ID = ?"), {g.grade, g.crunId});
        if (g.graId)
            c.exec(QStringLiteral("UPDATE CNTR_RUN SET GRA_ID = ? WHERE CRUN_ID = ?"), {*g.graId, g.crunId});
    }
    // The PPO flag travels with the cargo: without a cargo id neither column is written. This and
    // the container update below do not depend on the revision being validated.
    if (g.cargId)
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_PPO = ?, CARG_ID = ? WHERE CRUN_ID = ?"), {g.ppo ? 1 : 0, *g.cargId, g.crunId});
    // The container's own data is written on each save. Here an unset material or tare does
    // replace the stored value, with NULL, in contrast to the visit's grade above.
    c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_CSC = ?, CNTR_MFR_DATE = ?, CNTR_PAYLOAD = ?, MATER_ID = ?, CNTR_TARA = ? WHERE CNTR_ID = ?"),
           {g.csc, g.fabricacao, g.mgw, g.materId > 0 ? QVariant(g.materId) : semValor(QMetaType::fromType<qint64>()),
            g.tara ? QVariant(*g.tara) : semValor(QMetaType::fromType<double>()), g.cntrId});

    MarcaDataVistTempoReal(c, g.crunId);
    // The services depend on the cargo, so they are skipped without one. They run after the line
    // copy, against a revision id that already exists.
    if (g.aplicaServicos && g.cargId) {
        // The services tell their own failure and the estimate is saved without what they wrote.
        try {
            // Run as a part of the transaction, so that a failure inside takes back the services'
            // writes and leaves the revision, the copied lines and the statuses written before it.
            c.parteDaTransacao([&] { AplicaServicosArmador(c, g.armId, *g.cargId, g.crunId, r.esmtId); });
        } catch (const db::DbError& e) {
            // A lost session, or a deadlock the whole save reruns for, is the save's own failure.
            if (e.tipo() == db::TipoErro::Conexao || e.repetivel())
                throw;
            // The failure travels in the result and not as an exception, so the caller has to look
            // at this field to learn that the services are missing.
            r.falhaServicos = e.descricao();
        }
    }
    // After the line copy and the line's services, which may add or charge lines of their own.
    gravaTotaisDaRevisao(c, r.esmtId, g.crunId);
    // A request without a user name writes no log entry. The entry belongs to the same transaction
    // as the save it describes.
    if (!g.usuario.isEmpty())
        insereLog(c, {aparaEspacos(g.documento), QStringLiteral("Est-Av - Talvik"),
                      r.inclusao ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"), g.usuario, QStringLiteral("Estimativa")});
    if (g.reenviaFotos)
        ReenviaFotos(c, g.crunId);
    return r;
}

// Draws the codes that are still missing and puts the main and additional ones in the result. It
// needs the id gravaEstimativa produced, so it runs after it. A new additional estimate for a
// reefer draws three codes: additional, main and reefer. Saving it again draws none, since each
// branch first checks what is already there.
void numeraEstimativa(db::Connection& c, const GravacaoEstimativa& g, ResultadoGravacao& r)
{
    if (g.adicional) {
        // The flag is read from the database because gravaEstimativa leaves it untouched on
        // additional estimates. If it is already T, the code that function loaded into the result
        // stays valid.
        const bool jaTem = aparaEspacos(c.scalar(QStringLiteral("SELECT ESMT_ADICIONAL FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {r.esmtId})
                                            .toString()) == QLatin1String("T");
        if (!jaTem) {
            r.codAdic = aparaEspacos(ProximoCodigoEstimativa(c, g.armId));
            c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_ADICIONAL = 'T', ESMT_COD_ADIC = ? WHERE ESMT_ID = ?"), {r.codAdic, r.esmtId});
        }
    }
    // A new revision is excluded: it shares the main code of the visit's earlier revisions.
    if (r.inclusao && !g.novaRevisao) {
        r.codigo = aparaEspacos(ProximoCodigoEstimativa(c, g.armId));
        c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_CODIGO = ? WHERE ESMT_ID = ?"), {r.codigo, r.esmtId});
    }
    if (g.reefer) {
        const bool semCodigo =
            c.scalar(QStringLiteral("SELECT ESMT_CODIGO_REEF FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {r.esmtId}).isNull();
        // NULL alone counts as missing, so an empty text stored there is not replaced.
        if (semCodigo)
            c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_CODIGO_REEF = ? WHERE ESMT_ID = ?"),
                   {aparaEspacos(ProximoCodigoEstimativa(c, g.armId)), r.esmtId});
    }
}

// Saves and numbers in one transaction, so a revision and its codes are committed together. The
// result is created inside the lambda, which lets a rerun after a deadlock start from a fresh one.
ResultadoGravacao salvaEstimativa(db::Connection& c, const GravacaoEstimativa& g)
{
    return c.transaction([&] {
        ResultadoGravacao r = gravaEstimativa(c, g);
        numeraEstimativa(c, g, r);
        return r;
    });
}

ResultadoMaquinario gravaLinhaEnergia(db::Connection& c, qint64 armId, qint64 crunId, const QDateTime& data, int usuaId)
{
    return c.transaction([&] {
        // Generating the line and refreshing the totals share one transaction, so other sessions
        // do not see the new line beside old totals. If no service applied, or the visit has no
        // revision, the totals are left alone.
        const ResultadoMaquinario r = GeraEstimativaMaquinario(c, armId, crunId, data, usuaId);
        // The line goes on the visit's newest revision: its stored totals count it at once.
        if (r.temServico)
            if (const std::optional<RevisaoEstimativa> rev = revisaoMaisNova(c, crunId))
                gravaTotaisDaRevisao(c, rev->esmtId, crunId);
        return r;
    });
}

bool temLinhaEnergia(db::Connection& c, qint64 crunId, qint64 esmtId)
{
    // Looks for a line with service MCOPU on this revision. The join to REPARO_DAMAGE is also a
    // condition: a line whose damage code does not exist is not found.
    return c.scalar(QStringLiteral("SELECT 1 FROM ITENS_ESTIMATIVA I INNER JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID "
                                   "INNER JOIN REPARO_DAMAGE D ON D.DAMAG_ID = I.DAMAG_ID "
                                   "WHERE I.CRUN_ID = ? AND I.ESMT_ID = ? AND S.SERV_CODE = 'MCOPU' LIMIT 1"),
                    {crunId, esmtId})
        .isValid();
}

QString gradeDaVisita(db::Connection& c, qint64 crunId)
{
    return aparaEspacos(c.scalar(QStringLiteral("SELECT CRUN_GRADE FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toString());
}

// All three modes stamp DATA_AVA_ATUA; the mode decides whether the estimate stamp or the
// real-time survey stamp goes with it.
QDateTime carimbaVistoria(db::Connection& c, qint64 crunId, int revisao, qint64 esmtId, CarimboVistoria modo)
{
    return c.transaction([&] {
        switch (modo) {
        case CarimboVistoria::EstimativaEAvaria:
            MarcaDataEstAtua(c, crunId, revisao, esmtId);
            break;
        case CarimboVistoria::TempoRealEAvaria:
            MarcaDataVistTempoReal(c, crunId);
            break;
        case CarimboVistoria::SoAvaria:
            break;
        }
        MarcaDataAvaAtua(c, crunId);
        // Read back after the stamps and in the same transaction, so the caller gets the moment
        // that stands, also when a conditional stamp changed nothing or the mode did not touch it.
        return db::Connection::dataHora(c.scalar(QStringLiteral("SELECT DATA_EST_ATUA FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}));
    });
}

// ---- send --------------------------------------------------------------------------------------

namespace {

// Owns the reader it is given and maps its first row. Trimming makes a NULL and a blank structure
// status look alike, so the last field records separately whether the column was NULL.
std::optional<CondicaoDaEstimativa> leCondicao(db::Leitor l)
{
    if (!l.proxima())
        return std::nullopt;
    return CondicaoDaEstimativa{l.inteiro(QStringLiteral("CONDIT_ID")), aparaEspacos(l.texto(QStringLiteral("CONDIT_CODE"))),
                                aparaEspacos(l.texto(QStringLiteral("CONDIT_ST_CNTR_EST"))),
                                aparaEspacos(l.texto(QStringLiteral("CONDIT_ST_CNTR_MAQ"))),
                                l.nulo(QStringLiteral("CONDIT_ST_CNTR_EST"))};
}

// Stops right after WHERE, so a caller must append a complete condition.
const QString kSelecaoCondicao =
    QStringLiteral("SELECT CONDIT_ID, CONDIT_CODE, CONDIT_ST_CNTR_EST, CONDIT_ST_CNTR_MAQ FROM REPARO_CONDITION WHERE ");

// The visit's statuses as they stand, with their names.
ResultadoStatus statusDaVisita(db::Connection& c, qint64 crunId, bool moveu)
{
    // Read after the caller's writes and inside its transaction, so the result shows the statuses
    // as stored, including one the operation left alone. `moveu` is passed through unchanged. A
    // structure status without a name is reported in `nomeAchado`; for the machinery status a
    // missing name is just empty text.
    ResultadoStatus r;
    r.moveu = moveu;
    db::Leitor l = c.le(QStringLiteral("SELECT CRUN_STATUS, CRUN_STATUS_MAQ FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId});
    if (l.proxima()) {
        r.statusCntr = aparaEspacos(l.texto(QStringLiteral("CRUN_STATUS")));
        r.statusMaq = aparaEspacos(l.texto(QStringLiteral("CRUN_STATUS_MAQ")));
    }
    const std::optional<QString> nome = nomeDoStatus(c, r.statusCntr);
    r.nomeAchado = nome.has_value();
    r.statusNome = nome.value_or(QString()).toUpper();
    r.statusMaqNome = nomeDoStatus(c, r.statusMaq).value_or(QString()).toUpper();
    r.hoje = c.hojeServidor();
    return r;
}

// Holds the visit's row for the rest of the transaction (sends, approvals and saves of one visit
// follow one another) and tells whether the unit already entered the workshop.
bool travaVisita(db::Connection& c, qint64 crunId, bool& naOficina)
{
    // Setting the id to itself changes no data but takes the row lock, and RETURNING tells the
    // workshop state as it is once the lock is held. A plain SELECT would let another session
    // change it before the writes that rely on it. With no such visit the function returns false
    // and `naOficina` keeps the caller's value.
    db::Leitor l = c.le(QStringLiteral("UPDATE CNTR_RUN SET CRUN_ID = CRUN_ID WHERE CRUN_ID = ? "
                                       "RETURNING CASE WHEN CRUN_OFIC_EST_IN IS NULL THEN 0 ELSE 1 END AS NA_OFICINA"),
                        {crunId});
    if (!l.proxima())
        return false;
    naOficina = l.inteiro(QStringLiteral("NA_OFICINA")) == 1;
    return true;
}

}  // namespace

std::optional<CondicaoDaEstimativa> condicaoPorId(db::Connection& c, qint64 conditId)
{
    // Finds inactive conditions too, so an estimate that already refers to one can still be read;
    // the search by code below accepts active ones alone.
    return leCondicao(c.le(kSelecaoCondicao + QStringLiteral("CONDIT_ID = ?"), {conditId}));
}

std::optional<CondicaoDaEstimativa> condicaoPorCodigo(db::Connection& c, const QString& codigo)
{
    // If several active conditions share the code, the lowest id is taken, which keeps the answer
    // the same from call to call.
    return leCondicao(c.le(kSelecaoCondicao + QStringLiteral("CONDIT_CODE = ? AND CONDIT_ATIVO = 1 ORDER BY CONDIT_ID LIMIT 1"), {codigo}));
}

// The optional tells whether the revision exists; the moment inside tells whether it was sent.
// Callers have to test both.
std::optional<QDateTime> dataEnvio(db::Connection& c, qint64 esmtId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ESMT_DT_ENVIADO FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {esmtId});
    if (!l.proxima())
        return std::nullopt;
    return l.dataHora(QStringLiteral("ESMT_DT_ENVIADO"));
}

ResultadoStatus enviaEstimativa(db::Connection& c, const EnvioEstimativa& e)
{
    return c.transaction([&] {
        bool naOficina = false;
        // The lock comes before the checks, so a second send or approval of the same visit waits
        // here and then works on what the first one left.
        if (!travaVisita(c, e.crunId, naOficina))
            throw Recusa(QStringLiteral("Ocorreu um erro ! Estimativa não foi verificada !!"), nullptr, Icone::Erro);
        // Confirms that the revision belongs to the locked visit; without this the updates by
        // ESMT_ID alone could reach another visit's estimate.
        if (!c.scalar(QStringLiteral("SELECT 1 FROM ESTIMATIVAS WHERE ESMT_ID = ? AND CRUN_ID = ?"), {e.esmtId, e.crunId}).isValid())
            throw Recusa(QStringLiteral("Ocorreu um erro ! Estimativa não foi verificada !!"), nullptr, Icone::Erro);
        // The structure status is read on every path, so a condition without one stops the send before
        // any write, also where no status would be written (workshop entry, gone out, lessor's reefer).
        if (e.estNulo)
            throw Recusa(QStringLiteral("Ocorreu um erro ! Estimativa não foi verificada !!"), nullptr, Icone::Erro);
        if (e.enviar) {
            // The first send keeps its date; the visit's newest sent revision is the marked one.
            c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_ENVIADO = COALESCE(ESMT_DT_ENVIADO, %1) WHERE ESMT_ID = ?")
                       .arg(c.dialect().agora()),
                   {e.esmtId});
            // Sending closes the lines to deletion, since excluiLinha accepts just status C.
            c.exec(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_STATUS = 'E' WHERE ESMT_ID = ?"), {e.esmtId});
            // Read after the send date was written, so the revision sent just now takes part. It
            // may still lose: with 0, 1 and 2 already sent, sending 1 again gives revision 2.
            const qint64 marcada = c.scalar(QStringLiteral("SELECT ESMT_ID FROM ESTIMATIVAS WHERE CRUN_ID = ? AND ESMT_DT_ENVIADO IS NOT NULL "
                                                           "ORDER BY ESMT_REVISAO DESC LIMIT 1"),
                                            {e.crunId})
                                      .toLongLong();
            // The revisions before the one sent lose their mark, and so does any other marked one (one
            // mark per visit); a later revision never sent keeps what it holds.
            c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_ULT_REV = 0 WHERE CRUN_ID = ? AND ESMT_ID <> ? "
                                  "AND (ESMT_ULT_REV = 1 OR (ESMT_REVISAO < (SELECT S.ESMT_REVISAO FROM ESTIMATIVAS S WHERE S.ESMT_ID = ?) "
                                  "AND (ESMT_ULT_REV IS NULL OR ESMT_ULT_REV <> 0)))"),
                   {e.crunId, marcada, e.esmtId});
            // Marked after the others were cleared. In the example above, revision 2 ends with 1,
            // a mark left on 0 or 1 becomes 0, and an unsent revision 3 holding NULL keeps it.
            c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_ULT_REV = 1 WHERE ESMT_ID = ?"), {marcada});
        }
        if (e.agAuditor)
            c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_AG_AUDITOR = ? WHERE ESMT_ID = ?"), {*e.agAuditor, e.esmtId});

        // True when the unit has neither entered the workshop nor left the depot. It says the unit
        // was free to move; for some reefers no status is written even so.
        const bool moveu = !naOficina && !e.dataSaida;
        if (moveu) {
            // A unit that is not a reefer takes the condition's status. A reefer takes it just
            // when `principalArmador` is set or the owner's date is present.
            const bool escreveEst = e.reefer ? (e.principalArmador || e.dataDono) : true;
            if (escreveEst) {
                // The check on `estNulo` above stops a NULL status; this one stops an empty text,
                // and just on the path that would write it.
                if (e.statusEst.isEmpty())
                    throw Recusa(QStringLiteral("Ocorreu um erro ! Estimativa não foi verificada !!"), nullptr, Icone::Erro);
                c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = ? WHERE CRUN_ID = ?"), {e.statusEst, e.crunId});
            }
            // Decided apart from the structure status: a reefer without machinery work gets OK
            // here even when its structure status was not written.
            if (e.reefer && !e.maquinario)
                c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS_MAQ = 'OK' WHERE CRUN_ID = ?"), {e.crunId});
        }
        // Written on each send that gets this far, also for a unit in the workshop or already gone
        // out, whose statuses stay as they are.
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DT_VISTORIA = ? WHERE CRUN_ID = ?"), {momentoVistoria(c, e.dtOriginal), e.crunId});
        if (!e.grade.isEmpty())
            c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_GRADE = ? WHERE CRUN_ID = ?"), {e.grade, e.crunId});
        return statusDaVisita(c, e.crunId, moveu);
    });
}

// ---- approval ----------------------------------------------------------------------------------

ResultadoStatus aprovaEstimativa(db::Connection& c, const AprovacaoEstimativa& a)
{
    // Locks the visit, writes the approval on the revision, moves the visit's statuses where
    // allowed and returns them as stored. As in the send, the lock comes first so that operations
    // on one visit follow one another.
    return c.transaction([&] {
        bool naOficina = false;
        if (!travaVisita(c, a.crunId, naOficina))
            throw Recusa(QStringLiteral("Visita não encontrada !"), nullptr, Icone::Erro);
        // The clock is read once, so all moments written by this approval share one hour and
        // minute, whatever day each of them carries.
        const QDateTime agora = c.agoraServidor();
        auto momento = [&](const QDate& d) { return QDateTime(d, QTime(agora.time().hour(), agora.time().minute())); };
        // The approval texts are stored as texts, an empty box as an empty text: without the lessee's
        // date the lessee's ones are cleared to empty texts, never left null.
        auto texto = [](const QString& t) { return t.isNull() ? QStringLiteral("") : t; };
        // The lessee's side is written in full each time: without a date its texts become empty
        // and its value 0, which withdraws an earlier lessee approval. The statement also proves,
        // through RETURNING, that the revision belongs to the visit.
        QSqlQuery q = c.exec(
            QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_APROV_LESSEE = ?, ESMT_APROV_POR_LESSEE = ?, ESMT_DOC_APROV_LESSEE = ?, "
                           "ESMT_VLR_APROV_LESSEE = ?, ESMT_STATUS = ?, CONDIT_ID = ? WHERE ESMT_ID = ? AND CRUN_ID = ? RETURNING ESMT_ID"),
            {a.dtLessee ? QVariant(momento(*a.dtLessee)) : semValor(QMetaType::fromType<QDateTime>()),
             texto(a.dtLessee ? a.aprovPorLessee : QString()), texto(a.dtLessee ? a.docAprovLessee : QString()),
             a.dtLessee ? a.vlrAprovLessee : 0.0,
             a.status, a.conditId, a.esmtId, a.crunId});
        // A missing revision is reported in the result and not thrown. It returns before any
        // approval data reaches the visit, and the status fields of that result are not filled.
        if (!q.next()) {
            ResultadoStatus r;
            r.semEstimativa = true;
            return r;
        }
        // The owner's side is written just with a date. Without one an earlier owner approval
        // stays, in contrast to the lessee's side above.
        if (a.dtDono)
            c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_APROVADO = ?, ESMT_APROV_POR = ?, ESMT_DOC_APROV = ?, ESMT_VLR_APROV = ? "
                                  "WHERE ESMT_ID = ?"),
                   {momento(*a.dtDono), texto(a.aprovPor), texto(a.docAprov), a.vlrAprov, a.esmtId});

        const bool livre = !naOficina && !a.dataSaida;
        bool moveu = false;
        if (a.reefer) {
            // A reefer's two statuses move together: the condition's status for the structure, and
            // for the machinery AM when there is machinery work, otherwise OK. The stamps below
            // depend on the owner's date alone, so they are also written for a unit that could not
            // move.
            if (livre && (a.principalArmador || a.donoPreenchido)) {
                c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = ?, CRUN_STATUS_MAQ = ? WHERE CRUN_ID = ?"),
                       {a.statusEst, a.maquinario ? QStringLiteral("AM") : QStringLiteral("OK"), a.crunId});
                moveu = true;
            }
            if (a.dtDono)
                c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_AUTREP_EST = ?, CRUN_AUTREP_MAQ = ? WHERE CRUN_ID = ?"),
                       {momento(*a.dtDono), momento(*a.dtDono), a.crunId});
        } else if (a.dtDono) {
            c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_AUTREP_EST = ? WHERE CRUN_ID = ?"), {momento(*a.dtDono), a.crunId});
            // For a unit that is not a reefer the current status decides, in the update itself: AR
            // moves to the new status and any other status stays. A returned row is what makes
            // `moveu` true, so it reports a change that really took place.
            QSqlQuery m = c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = ? WHERE CRUN_ID = ? AND CRUN_STATUS = 'AR' RETURNING CRUN_ID"),
                                 {a.statusEst, a.crunId});
            moveu = m.next();
        }
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DT_VISTORIA = ? WHERE CRUN_ID = ?"), {momento(a.dtOriginal), a.crunId});
        if (!a.usuario.isEmpty())
            insereLog(c, {aparaEspacos(a.documento), QStringLiteral("Aprovacao - Talvik"), QStringLiteral("Aprovar"), a.usuario,
                          QStringLiteral("Aprovacao")});
        return statusDaVisita(c, a.crunId, moveu);
    });
}

}  // namespace qv::dados
