/*
 * Holds the database work behind the estimate administration screens: deleting an estimate,
 * cancelling an approval, sending a revision again by EDI, authorising repairs from a pasted list,
 * and the reads for real-time lists and prints. The writing functions each run in one transaction
 * that ends with an entry in the log or comes close to it, and the reading functions copy trimmed
 * columns into plain structures. A visit's status and its estimates' approval fields describe the
 * same situation, so the functions that approve or cancel change both together.
 */
#include "repair/dados/AdministracaoEstimativa.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "common/dados/Logs.h"
#include "repair/dados/Carimbos.h"
#include "repair/dados/Estimativas.h"

#include <QRegularExpression>

namespace qv::dados {

namespace {

QString apara(const QString& s) { return aparaEspacos(s); }

// The three responsible-party letters that both paying rules below count as the owner's. "U" is
// the lessor's and is tested apart by each rule.
bool doDono(const QString& p) { return p == QLatin1String("O") || p == QLatin1String("I") || p == QLatin1String("S"); }

}  // namespace

// ---- deleting a visit's estimate ----------------------------------------------------------------

void excluiEstimativaDaVisita(db::Connection& c, qint64 crunId, const QString& documento, const QString& usuario)
{
    // The deletions, the reset of the visit and the log entry form one unit of work, so the log
    // does not tell of a deletion that was left half done.
    c.transaction([&] {
        // The EDI records and the lines go before the estimates they belong to; lines refer to
        // their estimate by ESMT_ID.
        c.exec(QStringLiteral("DELETE FROM EST_EDI WHERE CRUN_ID = ?"), {crunId});
        c.exec(QStringLiteral("DELETE FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ?"), {crunId});
        c.exec(QStringLiteral("DELETE FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crunId});
        // The visit itself stays. It goes back to status 'WS' and loses the survey, workshop and
        // work order values that came with the estimate.
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET DATA_EST_ATUA = NULL, CRUN_STATUS = 'WS', CRUN_DT_VISTORIA = NULL, CRUN_DATAOK = NULL, "
                              "CRUN_OFIC_EST_IN = NULL, CRUN_OFIC_EST_OUT = NULL, CRUN_WORKORDER = NULL, CARG_ID = 1 WHERE CRUN_ID = ?"),
               {crunId});
        insereLog(c, {apara(documento), QStringLiteral("Estimativa - Talvik"), QStringLiteral("Exclusao"), usuario, QStringLiteral("Exclusao")});
    });
}

RegraPagador regraExclusaoEstimativa()
{
    // A line with an empty status or "X" counts for nobody, whoever is responsible for it. With
    // any other status, "O", "I" and "S" go to the owner, "U" to the lessor, and another letter to
    // no group.
    return [](const LinhaReparo& l) {
        if (l.status.isEmpty() || l.status == QLatin1String("X"))
            return GrupoPagador::Nenhum;
        if (doDono(l.responsavel))
            return GrupoPagador::Dono;
        return l.responsavel == QLatin1String("U") ? GrupoPagador::Lessor : GrupoPagador::Nenhum;
    };
}

RegraPagador regraReprocessamento()
{
    // Unlike the deletion rule, an empty status does not exclude a line here; only "X" does. A
    // line with an empty status and "U" goes to the lessor under this rule and to nobody under the
    // other.
    return [](const LinhaReparo& l) {
        if (l.status == QLatin1String("X"))
            return GrupoPagador::Nenhum;
        // Upgrade is decided before the responsible party. An upgrade line marked "T" goes to the
        // upgrade group even when "O" is responsible, and an upgrade line without that mark counts
        // for no group.
        if (l.upgrade)
            return l.adicional == QLatin1String("T") ? GrupoPagador::Upgrade : GrupoPagador::Nenhum;
        if (doDono(l.responsavel))
            return GrupoPagador::Dono;
        return l.responsavel == QLatin1String("U") ? GrupoPagador::Lessor : GrupoPagador::Nenhum;
    };
}

// ---- cancelling an approval ---------------------------------------------------------------------

QList<VisitaDaEstimativa> unidadesComRevisaoValidada(db::Connection& c, const QString& prefixo)
{
    // Lists units that have entered and not left and whose estimate carries the last-revision
    // mark; DISTINCT keeps a visit with several marked estimates to one row. Wildcards typed by
    // the user are taken out before the closing one is added, so "AB%C_" searches for "ABC%". An
    // empty prefix becomes "%" and does not narrow the list.
    db::Leitor l = c.le(QStringLiteral("SELECT DISTINCT R.CRUN_ID, R.CRUN_NUMERO FROM CNTR_RUN R "
                                       "INNER JOIN ESTIMATIVAS E ON E.CRUN_ID = R.CRUN_ID "
                                       "WHERE R.CRUN_NUMERO LIKE ? AND R.DATA_IN IS NOT NULL AND R.DATA_OUT IS NULL AND E.ESMT_ULT_REV = 1 "
                                       "ORDER BY R.CRUN_NUMERO, R.CRUN_ID"),
                        {QString(prefixo).remove(QLatin1Char('%')).remove(QLatin1Char('_')) + QLatin1Char('%')});
    QList<VisitaDaEstimativa> r;
    while (l.proxima())
        r.append({l.inteiro(QStringLiteral("CRUN_ID")), apara(l.texto(QStringLiteral("CRUN_NUMERO")))});
    return r;
}

std::optional<AprovacaoMostrada> aprovacaoDaVisita(db::Connection& c, qint64 crunId)
{
    // The inner joins mean that a visit without a marked estimate, or whose line or user is not on
    // file, gives no row and so an empty result. If several estimates carry the mark, the one with
    // the highest id is taken.
    db::Leitor l = c.le(QStringLiteral(
                            "SELECT R.DATA_IN, A.ARM_TYPE, U.USUA_NOME, E.ESMT_REVISAO, E.ESMT_ID, E.ESMT_CODIGO, E.ESMT_REFERENCIA, "
                            "E.ESMT_DT_ORIGINAL, E.ESMT_DT_ENVIADO, E.ESMT_DT_APROVADO, E.ESMT_APROV_POR, E.ESMT_DOC_APROV, E.ESMT_VLR_APROV, "
                            "E.ESMT_DT_APROV_LESSEE, E.ESMT_APROV_POR_LESSEE, E.ESMT_DOC_APROV_LESSEE, E.ESMT_VLR_APROV_LESSEE "
                            "FROM CNTR_RUN R INNER JOIN ESTIMATIVAS E ON E.CRUN_ID = R.CRUN_ID "
                            "INNER JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID INNER JOIN USUARIOS U ON U.USUA_ID = E.USUA_ID "
                            "WHERE R.CRUN_ID = ? AND E.ESMT_ULT_REV = 1 ORDER BY E.ESMT_ID DESC LIMIT 1"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    AprovacaoMostrada a;
    a.esmtId = l.inteiro(QStringLiteral("ESMT_ID"));
    a.revisao = int(l.inteiro(QStringLiteral("ESMT_REVISAO")));
    a.dataIn = l.dataHora(QStringLiteral("DATA_IN"));
    a.armType = apara(l.texto(QStringLiteral("ARM_TYPE")));
    a.usuaNome = apara(l.texto(QStringLiteral("USUA_NOME")));
    a.codigo = apara(l.texto(QStringLiteral("ESMT_CODIGO")));
    a.referencia = apara(l.texto(QStringLiteral("ESMT_REFERENCIA")));
    a.dtOriginal = l.dataHora(QStringLiteral("ESMT_DT_ORIGINAL"));
    a.dtEnviado = l.dataHora(QStringLiteral("ESMT_DT_ENVIADO"));
    a.dtAprovado = l.dataHora(QStringLiteral("ESMT_DT_APROVADO"));
    a.dtAprovLessee = l.dataHora(QStringLiteral("ESMT_DT_APROV_LESSEE"));
    a.aprovPor = apara(l.texto(QStringLiteral("ESMT_APROV_POR")));
    a.docAprov = apara(l.texto(QStringLiteral("ESMT_DOC_APROV")));
    a.aprovPorLessee = apara(l.texto(QStringLiteral("ESMT_APROV_POR_LESSEE")));
    a.docAprovLessee = apara(l.texto(QStringLiteral("ESMT_DOC_APROV_LESSEE")));
    // Owner and lessee approvals are separate sets of date, name, document and value;
    // cancelaAprovacaoEstimativa clears both sets.
    a.vlrAprov = l.numero(QStringLiteral("ESMT_VLR_APROV"));
    a.vlrAprovLessee = l.numero(QStringLiteral("ESMT_VLR_APROV_LESSEE"));
    return a;
}

bool cancelaAprovacaoEstimativa(db::Connection& c, qint64 esmtId, qint64 crunId, const QString& documento, const QString& usuario)
{
    // There are three ways out: true when both rows were changed, false when the estimate does not
    // exist, and a Recusa when its visit does not.
    return c.transaction([&] {
        // RETURNING yields a row only if the update hit one, which saves a separate look-up.
        // Without a row the function ends before the visit is touched.
        db::Leitor e = c.le(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_APROVADO = NULL, ESMT_DT_APROV_LESSEE = NULL, ESMT_APROV_POR = NULL, "
                                           "ESMT_DOC_APROV = NULL, ESMT_VLR_APROV = NULL, ESMT_APROV_POR_LESSEE = NULL, "
                                           "ESMT_DOC_APROV_LESSEE = NULL, ESMT_VLR_APROV_LESSEE = NULL, ESMT_STATUS = 'D', CONDIT_ID = 5 "
                                           "WHERE ESMT_ID = ? RETURNING ESMT_ID"),
                            {esmtId});
        if (!e.proxima())
            return false;
        // The workshop times go only with the "AE" status they belong to; a unit already in repair or
        // repaired keeps them. Machinery awaiting repair entry goes back to awaiting authorisation.
        db::Leitor v = c.le(QStringLiteral("UPDATE CNTR_RUN SET "
                                           "CRUN_OFIC_EST_IN = CASE WHEN CRUN_STATUS = 'AE' THEN NULL ELSE CRUN_OFIC_EST_IN END, "
                                           "CRUN_OFIC_EST_OUT = CASE WHEN CRUN_STATUS = 'AE' THEN NULL ELSE CRUN_OFIC_EST_OUT END, "
                                           "CRUN_STATUS = CASE WHEN CRUN_STATUS = 'AE' THEN 'AR' ELSE CRUN_STATUS END, "
                                           "CRUN_STATUS_MAQ = CASE WHEN CRUN_STATUS_MAQ = 'EM' THEN 'AM' ELSE CRUN_STATUS_MAQ END, "
                                           "CRUN_AUTREP_EST = NULL, CRUN_AUTREP_MAQ = NULL WHERE CRUN_ID = ? RETURNING CRUN_ID"),
                            {crunId});
        // The estimate has already been changed at this point, so a missing visit leaves by
        // exception instead of by the plain false used above, when nothing had been written.
        if (!v.proxima())
            throw Recusa(QStringLiteral("Container não Localizado !"));
        insereLog(c, {apara(documento), QStringLiteral("Estimativa - Talvik"), QStringLiteral("Alteracao"), usuario, QStringLiteral("C.Aprovado")});
        return true;
    });
}

// ---- EDI reprocessing ---------------------------------------------------------------------------

QList<RevisaoReprocesso> revisoesReprocesso(db::Connection& c, qint64 crunId)
{
    // The newest revision comes first; where two estimates share a revision number, the one with
    // the higher id leads.
    db::Leitor l = c.le(QStringLiteral("SELECT ESMT_ID, ESMT_REVISAO, ESMT_DT_REVISAO, ESMT_DT_ORIGINAL, ESMT_CODIGO, ESMT_APROV_POR, ESMT_DT_APROVADO "
                                       "FROM ESTIMATIVAS WHERE CRUN_ID = ? ORDER BY ESMT_REVISAO DESC, ESMT_ID DESC"),
                        {crunId});
    QList<RevisaoReprocesso> r;
    while (l.proxima()) {
        RevisaoReprocesso x;
        x.esmtId = l.inteiro(QStringLiteral("ESMT_ID"));
        x.revisao = int(l.inteiro(QStringLiteral("ESMT_REVISAO")));
        x.dtRevisao = l.dataHora(QStringLiteral("ESMT_DT_REVISAO"));
        x.dtOriginal = l.dataHora(QStringLiteral("ESMT_DT_ORIGINAL"));
        x.dtAprovado = l.dataHora(QStringLiteral("ESMT_DT_APROVADO"));
        x.codigo = apara(l.texto(QStringLiteral("ESMT_CODIGO")));
        x.aprovPor = apara(l.texto(QStringLiteral("ESMT_APROV_POR")));
        r.append(x);
    }
    return r;
}

ExtraReprocesso extraReprocesso(db::Connection& c, qint64 crunId)
{
    // The left join still returns the visit when its line is not on file, so the date is kept and
    // the photo mark simply does not read "T".
    db::Leitor l = c.le(QStringLiteral("SELECT R.DATA_EST_ATUA, A.ARM_FOTOS FROM CNTR_RUN R LEFT JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID "
                                       "WHERE R.CRUN_ID = ?"),
                        {crunId});
    // An unknown visit gives the structure's default values, not an error.
    ExtraReprocesso x;
    if (l.proxima()) {
        x.dataEstAtua = l.dataHora(QStringLiteral("DATA_EST_ATUA"));
        x.fotos = apara(l.texto(QStringLiteral("ARM_FOTOS"))) == QLatin1String("T");
    }
    return x;
}

// Describes the EDI record of one revision as a line of text, or gives an empty text when there is
// none. `encerrada` chooses the date column, the record taken when there are several, and the
// layout.
QString arquivoEdiDaRevisao(db::Connection& c, qint64 crunId, int revisao, bool encerrada)
{
    const QString fmt = QStringLiteral("dd/MM/yyyy HH:mm");
    if (!encerrada) {
        // For a revision not closed, the record with the latest DATA wins and the id breaks a tie.
        // Revision 2 ends in " - R-2".
        db::Leitor l = c.le(QStringLiteral("SELECT DATA, ARQUIVO, REVISAO FROM EST_EDI WHERE CRUN_ID = ? AND REVISAO = ? "
                                           "ORDER BY DATA DESC, EST_EDI_ID DESC LIMIT 1"),
                            {crunId, revisao});
        if (!l.proxima())
            return {};
        return l.dataHora(QStringLiteral("DATA")).toString(fmt) + QStringLiteral(" - ") + apara(l.texto(QStringLiteral("ARQUIVO"))) +
               QStringLiteral(" - R-") + QString::number(l.inteiro(QStringLiteral("REVISAO")));
    }
    // For a closed one, the record with the lowest id is taken, its date comes from DATA_ATUAL,
    // and the revision stands as a bare "2".
    db::Leitor l = c.le(QStringLiteral("SELECT DATA_ATUAL, ARQUIVO, REVISAO FROM EST_EDI WHERE CRUN_ID = ? AND REVISAO = ? "
                                       "ORDER BY EST_EDI_ID LIMIT 1"),
                        {crunId, revisao});
    if (!l.proxima())
        return {};
    QString s = l.dataHora(QStringLiteral("DATA_ATUAL")).toString(fmt) + QStringLiteral(" - ");
    // Without a file name its separator is left out too, so the text reads date, " - ", revision
    // rather than showing two separators in a row.
    if (!l.nulo(QStringLiteral("ARQUIVO")))
        s += l.texto(QStringLiteral("ARQUIVO")) + QStringLiteral(" - ");
    return s + QString::number(l.inteiro(QStringLiteral("REVISAO")));
}

std::optional<QString> reprocessaEstimativaEdi(db::Connection& c, const Reprocesso& r)
{
    // The result has three meanings: nullopt when the line does not exist, an empty text when the
    // revision was reprocessed under its old number, and the new number when one was drawn.
    // Callers must test the optional before the text.
    return c.transaction([&]() -> std::optional<QString> {
        // Tested before the first write, so an unknown line leaves everything as it was.
        if (c.scalar(QStringLiteral("SELECT ARM_ID FROM ARMADOR WHERE ARM_ID = ?"), {r.armId}).isNull())
            return std::nullopt;
        // The dialect gives the current time as a piece of SQL, which is why it is placed in the
        // statement with arg() and not bound as a parameter.
        const QString agora = c.dialect().agora();
        // Removes the EDI record of this revision of this estimate only; records of other
        // revisions stay.
        c.exec(QStringLiteral("DELETE FROM EST_EDI WHERE CRUN_ID = ? AND REVISAO = ? AND ESMT_ID = ?"), {r.crunId, r.revisao, r.esmtId});
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET DATA_EST_ATUA = %1 WHERE CRUN_ID = ?").arg(agora), {r.crunId});
        c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET DATA_EST_ATUA = %1 WHERE ESMT_ID = ?").arg(agora), {r.esmtId});
        // Photos are sent again only on request, inside the same transaction as the rest.
        if (r.fotos)
            ReenviaFotos(c, r.crunId);
        insereLog(c, {apara(r.documento), QStringLiteral("Reprocessar Estimativa - Talvik"), QStringLiteral("Alteracao"), r.usuario,
                      QStringLiteral("Estimativa")});
        QString numero;
        if (r.novoNumero) {
            // Drawn last, so the line's counter row is held only for the commit.
            numero = ProximoCodigoEstimativa(c, r.armId);
            // The visit is part of the condition, so an estimate id that belongs to another visit
            // is not renumbered.
            c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_CODIGO = ? WHERE ESMT_ID = ? AND CRUN_ID = ?"), {numero, r.esmtId, r.crunId});
        }
        return numero;
    });
}

// ---- batch repair authorisation -----------------------------------------------------------------

QStringList linhasDaRelacao(const QString& texto)
{
    // Strips the marks people type inside numbers, so "ABCD 123.456-7" becomes "ABCD1234567".
    QString t = texto;
    t.remove(QLatin1Char('-')).remove(QLatin1Char('.')).remove(QLatin1Char(' ')).remove(QLatin1Char('\''));
    // "\r\n" must be replaced before the single "\r"; the other way round, each such line end
    // would become two and add a blank line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Blank lines are kept as empty entries, so the position in the list still matches the line of
    // the pasted text.
    return t.split(QLatin1Char('\n'));
}

// Authorises one number of the list and answers with the text to put after it. Refusals are
// ordinary results, not exceptions, so one bad number need not stop the numbers after it.
QString autorizaReparoDoNumero(db::Connection& c, const AutorizacaoLote& a)
{
    const QString& n = a.numero;
    bool serialOk = false;
    // Positions 4 to 9 must be the six digits of the serial. The length is tested too, because a
    // short number such as "ABCD123" would still convert, as 123.
    n.mid(4, 6).toLongLong(&serialOk);
    if (!serialOk || n.mid(4, 6).size() != 6)
        return QStringLiteral(" = Numero Invalido !");
    // The length is tested first, since at(10) needs eleven characters. The eleventh must be the
    // digit that DigitoCntr computes for the number: if it computes 7, "ABCD1234567" goes on and
    // "ABCD1234568" is refused.
    if (n.size() < 11 || !n.at(10).isDigit() || n.mid(10, 1).toInt() != DigitoCntr(n))
        return QStringLiteral(" = Digito Invalido !");
    return c.transaction([&]() -> QString {
        // Stored numbers are upper case and the number is matched whatever case it was typed in; the
        // check digit above and the result and log keep the line as typed.
        db::Leitor v = c.le(QStringLiteral("SELECT CRUN_ID, ARM_ID, CRUN_STATUS FROM CNTR_RUN WHERE CRUN_NUMERO = ? ORDER BY CRUN_ID DESC LIMIT 1"),
                            {n.toUpper()});
        if (!v.proxima())
            return QStringLiteral(" = Container não Localizado !");
        const qint64 crunId = v.inteiro(QStringLiteral("CRUN_ID"));
        // Only the newest visit is judged. If it belongs to another line, the number is refused
        // even when an older visit belonged to the chosen one.
        if (v.inteiro(QStringLiteral("ARM_ID")) != a.armId)
            return QStringLiteral(" = Container não Pertence a ") + a.armNome;
        // Builds the reply for a unit in some other status, from the code and its name in upper
        // case. It serves both the first test and the later one, when the status has changed in
        // between.
        auto status = [&](const QString& codigo) -> QString {
            db::Leitor s = c.le(QStringLiteral("SELECT STAT_NOME FROM STATUS_TYPE WHERE STAT_CODE = ?"), {codigo});
            if (codigo.isEmpty() || !s.proxima())
                return {};
            return QStringLiteral(" = Container no Status - ") + codigo + QStringLiteral(" - ") + apara(s.texto(QStringLiteral("STAT_NOME"))).toUpper();
        };
        const QString codigo = apara(v.texto(QStringLiteral("CRUN_STATUS")));
        // Only "AR" may be authorised; any other status ends here with nothing written.
        if (codigo != QLatin1String("AR"))
            return status(codigo);
        // MAX over no rows gives null, so this one query both finds the newest estimate and shows
        // that there is none.
        const QVariant esmt = c.scalar(QStringLiteral("SELECT MAX(ESMT_ID) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crunId});
        if (esmt.isNull())
            return QStringLiteral(" = Estimativa não Localizado !");
        const qint64 esmtId = esmt.toLongLong();
        const QString agora = c.dialect().agora();
        // Moves the visit only while it still awaits authorisation: a second workstation's run of the
        // same number meanwhile is reported with the status it left.
        db::Leitor u = c.le(QStringLiteral("UPDATE CNTR_RUN SET CRUN_AUTREP_EST = %1, CRUN_STATUS = 'AE' WHERE CRUN_ID = ? AND CRUN_STATUS = 'AR' "
                                           "RETURNING CRUN_ID")
                                .arg(agora),
                            {crunId});
        // No row means the status changed after it was read above. It is read again so that the
        // reply names the present status, not the old "AR".
        if (!u.proxima())
            return status(apara(c.scalar(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toString()));
        // The approved value leaves out lines with no responsible party or with "X". Lines of 100
        // for "O", 50 for "U" and 30 for "X" give 150. COALESCE makes it 0 when no line counts.
        const double valor = c.scalar(QStringLiteral("SELECT COALESCE(SUM(ITES_VLR_TOT_GERAL), 0) FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ? "
                                                     "AND ITES_RESPONSAVEL IS NOT NULL AND ITES_RESPONSAVEL <> 'X'"),
                                      {esmtId})
                                 .toDouble();
        // Each %1 receives the same time expression, so approval and sending carry one moment. The
        // document is made from "AUT ", the line's code and the server's day and month, so it does
        // not depend on this machine's calendar.
        c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_APROVADO = %1, ESMT_DT_ENVIADO = %1, ESMT_APROV_POR = '', ESMT_DOC_APROV = ?, "
                              "ESMT_APROV_POR_LESSEE = '', ESMT_DOC_APROV_LESSEE = '', ESMT_VLR_APROV = ? WHERE CRUN_ID = ? AND ESMT_ID = ?")
                   .arg(agora),
               {QStringLiteral("AUT ") + a.armCode + QLatin1Char(' ') + c.hojeServidor().toString(QStringLiteral("dd/MM")), valor, crunId, esmtId});
        // The log is written only for a number that was authorised; the refusals above return
        // before it.
        insereLog(c, {n, QStringLiteral("Lote - Talvik"), QStringLiteral("Aprovado"), a.usuario, QStringLiteral("Aprovado")});
        return QStringLiteral(" = Autoriazado !");
    });
}

// ---- real-time lists ----------------------------------------------------------------------------

namespace {

// Builds the WHERE text in `filtro` and returns its parameters. The two grow side by side because
// the parameters are matched to the question marks by position. `campo` goes into the SQL as text,
// so it must be a column name fixed in the code, as both callers pass it.
QVariantList limites(const FiltroTempoReal& f, QString& filtro, const QString& campo)
{
    const QDateTime de(f.de.date(), QTime(f.de.time().hour(), f.de.time().minute(), 1));
    // The end is stretched to second 59, so an end of 18:30 still takes in a row stamped 18:30:40.
    const QDateTime ate(f.ate.date(), QTime(f.ate.time().hour(), f.ate.time().minute(), 59));
    QVariantList p{de, ate};
    filtro = QStringLiteral(" WHERE %1 >= ? AND %1 <= ?").arg(campo);
    // An id of 0 or less means no restriction. With a line and no depot chosen, the text has three
    // question marks and the list three values.
    if (f.armId > 0) {
        filtro += QStringLiteral(" AND ARM_ID = ?");
        p.append(f.armId);
    }
    if (f.depotId > 0) {
        filtro += QStringLiteral(" AND DEPOT_ID = ?");
        p.append(f.depotId);
    }
    return p;
}

}  // namespace

QList<LinhaEstimadoTempoReal> estimadosTempoReal(db::Connection& c, const FiltroTempoReal& f)
{
    QString filtro;
    // limites has to run before the query text is put together, because it is what fills `filtro`.
    // The period is applied to the survey date.
    const QVariantList p = limites(f, filtro, QStringLiteral("CRUN_DT_VISTORIA"));
    // The view must expose ARM_ID and DEPOT_ID even though they are not selected here, since the
    // filter may name them.
    db::Leitor l = c.le(QStringLiteral("SELECT CRUN_NUMERO, TYPE_CODE, ARM_CODE, CRUN_STATUS, CRUN_DT_VISTORIA, DATA_VIST, QTD_HORAS, "
                                       "TOT_MATERIAL, TOT_HORAS, DAMAGE FROM V_ESTIMATIVAS_TEMPO_REAL") +
                            filtro,
                        p);
    QList<LinhaEstimadoTempoReal> r;
    while (l.proxima()) {
        LinhaEstimadoTempoReal x;
        x.numero = apara(l.texto(QStringLiteral("CRUN_NUMERO")));
        x.typeCode = apara(l.texto(QStringLiteral("TYPE_CODE")));
        x.armCode = apara(l.texto(QStringLiteral("ARM_CODE")));
        x.status = apara(l.texto(QStringLiteral("CRUN_STATUS")));
        x.vistoria = l.dataHora(QStringLiteral("CRUN_DT_VISTORIA"));
        x.dataVist = l.dataHora(QStringLiteral("DATA_VIST"));
        x.qtdHoras = l.numero(QStringLiteral("QTD_HORAS"));
        x.totMaterial = l.numero(QStringLiteral("TOT_MATERIAL"));
        x.totHoras = l.numero(QStringLiteral("TOT_HORAS"));
        x.damage = l.numero(QStringLiteral("DAMAGE"));
        r.append(x);
    }
    return r;
}

QList<LinhaReparadoTempoReal> reparadosTempoReal(db::Connection& c, const FiltroTempoReal& f)
{
    QString filtro;
    // The same window as for the estimated units, but applied to the entry into the workshop; a
    // unit that entered before the period is left out even if it came out within it.
    const QVariantList p = limites(f, filtro, QStringLiteral("DATA_ENT_OFIC_EST"));
    db::Leitor l = c.le(QStringLiteral("SELECT CRUN_NUMERO, TYPE_CODE, ARM_CODE, DATA_ENT_OFIC_EST, DATA_SAI_OFIC_EST FROM V_REPARADOS_TEMPO_REAL") +
                            filtro,
                        p);
    QList<LinhaReparadoTempoReal> r;
    while (l.proxima()) {
        LinhaReparadoTempoReal x;
        x.numero = apara(l.texto(QStringLiteral("CRUN_NUMERO")));
        x.typeCode = apara(l.texto(QStringLiteral("TYPE_CODE")));
        x.armCode = apara(l.texto(QStringLiteral("ARM_CODE")));
        x.entrada = l.dataHora(QStringLiteral("DATA_ENT_OFIC_EST"));
        x.saida = l.dataHora(QStringLiteral("DATA_SAI_OFIC_EST"));
        r.append(x);
    }
    return r;
}

// ---- estimate prints ----------------------------------------------------------------------------

std::optional<VisitaImpressao> visitaParaImpressao(db::Connection& c, const QString& numero)
{
    // Takes the number's newest visit by id. The inner joins need the container, its type, the
    // line and the entry activity on file; a visit that lacks one of them is passed over, and an
    // older complete one would be taken in its place.
    db::Leitor l = c.le(QStringLiteral("SELECT R.CRUN_ID, R.DATA_IN, R.ACTVY_ID_IN, R.DEPOT_ID, O.ARM_CODE, O.ARM_NOME, T.TYPE_CODE, T.TYPE_DESC, "
                                       "A.ACTVY_NOME FROM CNTR_RUN R "
                                       "INNER JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                       "INNER JOIN ARMADOR O ON O.ARM_ID = R.ARM_ID INNER JOIN ATIVIDADES A ON A.ACTVY_ID = R.ACTVY_ID_IN "
                                       "WHERE R.CRUN_NUMERO = ? ORDER BY R.CRUN_ID DESC LIMIT 1"),
                        {numero.toUpper()});
    if (!l.proxima())
        return std::nullopt;
    VisitaImpressao v;
    v.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    v.depotId = l.inteiro(QStringLiteral("DEPOT_ID"));
    v.atividadeIn = int(l.inteiro(QStringLiteral("ACTVY_ID_IN")));
    v.dataIn = l.dataHora(QStringLiteral("DATA_IN"));
    v.armCode = apara(l.texto(QStringLiteral("ARM_CODE")));
    v.armNome = apara(l.texto(QStringLiteral("ARM_NOME")));
    v.typeCode = apara(l.texto(QStringLiteral("TYPE_CODE")));
    v.typeDesc = apara(l.texto(QStringLiteral("TYPE_DESC")));
    v.atividadeNome = apara(l.texto(QStringLiteral("ACTVY_NOME")));
    return v;
}

QList<RevisaoImpressao> revisoesImpressao(db::Connection& c, qint64 crunId)
{
    // The same order as revisoesReprocesso, newest revision first, with just the fields needed to
    // choose what to print.
    db::Leitor l = c.le(QStringLiteral("SELECT ESMT_ID, ESMT_REVISAO, ESMT_CODIGO FROM ESTIMATIVAS WHERE CRUN_ID = ? "
                                       "ORDER BY ESMT_REVISAO DESC, ESMT_ID DESC"),
                        {crunId});
    QList<RevisaoImpressao> r;
    while (l.proxima())
        r.append({l.inteiro(QStringLiteral("ESMT_ID")), int(l.inteiro(QStringLiteral("ESMT_REVISAO"))), apara(l.texto(QStringLiteral("ESMT_CODIGO")))});
    return r;
}

std::optional<DepositoEstimativa> depositoDaEstimativa(db::Connection& c, qint64 depotId)
{
    // City, state and postal code are joined into the second address line by the database. RTRIM
    // removes the padding of the first two, so no gap opens before the dashes.
    db::Leitor l = c.le(QStringLiteral("SELECT DEPOT_RAZAO_APELIDO, DEPOT_END, "
                                       "RTRIM(DEPOT_CID) || ' - ' || RTRIM(DEPOT_ESTADO) || ' - ' || DEPOT_CEP AS ENDERECO_2, DEPOT_TEL, "
                                       "DEPOT_BANCO_IDENTIFICADO, DEPOT_NOME_BANCO, DEPOT_AGENCIA, DEPOT_CONTA, DEPOT_FAVORECIDO, "
                                       "DEPOT_FAVORECIDO_CNPJ FROM DEPOSITOS WHERE DEPOT_ID = ?"),
                        {depotId});
    // An unknown depot gives an empty result, which differs from a depot whose fields are blank.
    if (!l.proxima())
        return std::nullopt;
    DepositoEstimativa d;
    d.empresa = l.texto(QStringLiteral("DEPOT_RAZAO_APELIDO")).trimmed();
    d.endereco1 = l.texto(QStringLiteral("DEPOT_END")).trimmed();
    d.endereco2 = l.texto(QStringLiteral("ENDERECO_2"));
    // Underscores are what an unfilled mask leaves behind, so "1234-5___" prints as "1234-5".
    d.telefone = l.texto(QStringLiteral("DEPOT_TEL")).remove(QLatin1Char('_')).trimmed();
    // The bank details are passed on as stored, without the trimming given to the name, the street
    // and the telephone.
    d.identificador = l.texto(QStringLiteral("DEPOT_BANCO_IDENTIFICADO"));
    d.banco = l.texto(QStringLiteral("DEPOT_NOME_BANCO"));
    d.agencia = l.texto(QStringLiteral("DEPOT_AGENCIA"));
    d.conta = l.texto(QStringLiteral("DEPOT_CONTA"));
    d.favorecido = l.texto(QStringLiteral("DEPOT_FAVORECIDO"));
    d.cnpj = l.texto(QStringLiteral("DEPOT_FAVORECIDO_CNPJ"));
    return d;
}

// Tells whether at least one line of the estimate falls to the given party. One row is enough, so
// the query stops at the first and a null result means no.
bool estimativaTemLinhaDoPagador(db::Connection& c, qint64 esmtId, const QString& numero, qint64 respoId)
{
    // The line counts only when the visit it carries is one of the listed number: a line filed under
    // another unit's visit does not make this unit's estimate one of the party's.
    return !c.scalar(QStringLiteral("SELECT I.ITES_ID FROM ITENS_ESTIMATIVA I INNER JOIN ESTIMATIVAS E ON E.ESMT_ID = I.ESMT_ID "
                                    "INNER JOIN CNTR_RUN R ON R.CRUN_ID = I.CRUN_ID "
                                    "WHERE I.ESMT_ID = ? AND R.CRUN_NUMERO = ? AND I.RESPO_ID = ? LIMIT 1"),
                     {esmtId, numero.toUpper(), respoId})
                .isNull();
}

}  // namespace qv::dados
