/*
 * Records a visit's passage through the workshop, takes it back, and keeps its washing order, each
 * write in one transaction. Saving or cancelling a passage and saving a washing throw Recusa when
 * the row they need is not found, which abandons the transaction; deleting a washing order reports
 * false instead. Log rows go through the same connection inside that transaction, so a change and
 * its log row stand or fall together. Two plain reads give a revision's washing lines and the
 * visit's stored order.
 */
#include "repair/dados/Oficina.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "repair/dados/Carimbos.h"

namespace qv::dados {

namespace {

// A null that still carries the text type, for binding an empty work order.
QVariant nuloTexto() { return QVariant(QMetaType::fromType<QString>()); }

void loga(db::Connection& c, const QString& documento, const QString& rotina, const QString& atividade, const QString& usuario,
          const QString& tela)
{
    insereLog(c, {aparaEspacos(documento), rotina, atividade, usuario, tela});
}

}  // namespace

// With `armadorReparoTP` "T": flags "T" and "F" give "OK", "T" and "T" give "RP", "F" and "F"
// leave `statusAtual`. A flag that is neither "T" nor "F" also leaves it, even beside a "T",
// because the "OK" branch asks for an explicit "F" on the other side.
QString statusDaSaidaOficina(const QString& armadorReparoTP, const QString& temItemRespTerceiro, const QString& temItemRespOutros,
                             const QString& statusAtual)
{
    if (armadorReparoTP != QLatin1String("T"))
        return QStringLiteral("OK");
    const bool terceiro = temItemRespTerceiro == QLatin1String("T"), outros = temItemRespOutros == QLatin1String("T");
    if (terceiro && outros)
        return QStringLiteral("RP");
    if ((terceiro && temItemRespOutros == QLatin1String("F")) || (outros && temItemRespTerceiro == QLatin1String("F")))
        return QStringLiteral("OK");
    return statusAtual;
}

void gravaPassagemOficina(db::Connection& c, const PassagemOficina& p)
{
    c.transaction([&] {
        // The first statement takes the row (the work order is written in any case) and returns what the
        // status rules read, as it stands once no other workstation can change it before the commit.
        db::Leitor l = p.mantemWorkorder
                           ? c.le(QStringLiteral("UPDATE CNTR_RUN SET CRUN_WORKORDER = CRUN_WORKORDER WHERE CRUN_ID = ? "
                                                 "RETURNING CRUN_OFIC_EST_IN, CRUN_OFIC_EST_OUT, CRUN_STATUS"),
                                  {p.crunId})
                           : c.le(QStringLiteral("UPDATE CNTR_RUN SET CRUN_WORKORDER = ? WHERE CRUN_ID = ? "
                                                 "RETURNING CRUN_OFIC_EST_IN, CRUN_OFIC_EST_OUT, CRUN_STATUS"),
                                  {p.workorder ? QVariant(*p.workorder) : nuloTexto(), p.crunId});
        // No returned row means the UPDATE matched no visit; throwing here comes before any stamp
        // or log row.
        if (!l.proxima())
            throw Recusa(kContainerNaoLocalizado);
        // The UPDATE above leaves both times alone, so RETURNING gives them as they were before
        // this save. They have to be read before the second UPDATE fills them.
        const bool primeiraEntrada = l.nulo(QStringLiteral("CRUN_OFIC_EST_IN"));
        const bool primeiraSaida = l.nulo(QStringLiteral("CRUN_OFIC_EST_OUT"));
        QString status = aparaEspacos(l.texto(QStringLiteral("CRUN_STATUS")));
        // `status` may become "RE" just below, so the exit rule needs the value as read to
        // recognise "AE".
        const QString statusLido = status;
        if (primeiraEntrada && !p.visitaEncerrada)
            status = QStringLiteral("RE");
        // False only when the line has the wash option set and no item falls to others; the
        // general start and end stamps are then skipped.
        const bool reparoComOutros = !p.lavImpReparo || p.qtdItensRespOutros > 0;
        // Correcting the times of a passage that already had an exit keeps its status, unless that
        // status was "AE". On a first save with entry and exit together, an open visit goes to
        // "RE" first, and that is what the exit rule returns when its flags decide nothing.
        if (p.saida && (primeiraSaida || statusLido == QLatin1String("AE")))
            status = statusDaSaidaOficina(p.armadorReparoTP, p.temItemRespTerceiro, p.temItemRespOutros, status);
        // Without an exit typed, the stored exit and workshop are not touched; only entry and
        // status are written.
        if (p.saida)
            c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_OFIC_EST_IN = ?, CRUN_STATUS = ?, CRUN_OFIC_EST_OUT = ?, OFIC_ID = ? "
                                  "WHERE CRUN_ID = ?"),
                   {p.entrada, status, *p.saida, p.oficId, p.crunId});
        else
            c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_OFIC_EST_IN = ?, CRUN_STATUS = ? WHERE CRUN_ID = ?"), {p.entrada, status, p.crunId});
        if (reparoComOutros)
            MarcaInicioReparo(c, p.crunId);
        // At most one end stamp is set per save: the PTI one wins for equipment other than "S"
        // with `boxPtiOk`, and the workshop one is considered only when that test fails.
        if (p.saida) {
            MarcaDataRepAtua(c, p.crunId);
            if (p.tipoEquipamento != QLatin1String("S") && p.boxPtiOk)
                MarcaFimReparoPti(c, p.crunId);
            else if (reparoComOutros)
                MarcaFimReparoOficina(c, p.crunId);
        }
        loga(c, p.documento, QStringLiteral("Est.Oficina - Talvik"), QStringLiteral("Alteracao"), p.usuario, QStringLiteral("Oficina"));
    });
}

// Both times are compared with `=`, which no NULL satisfies in SQL, so a visit still without an
// entry or exit is refused just like one that changed. The times passed must equal the stored ones
// exactly.
void cancelaPassagemOficina(db::Connection& c, qint64 crunId, const QDateTime& entrada, const QDateTime& saida, const QString& documento,
                            const QString& usuario)
{
    c.transaction([&] {
        // Only the passage the screen showed is undone: a visit gone, or whose times another
        // workstation changed meanwhile, matches no row.
        db::Leitor l = c.le(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = 'AE', CRUN_OFIC_EST_IN = NULL, CRUN_OFIC_EST_OUT = NULL, "
                                           "CRUN_WORKORDER = NULL WHERE CRUN_ID = ? AND CRUN_OFIC_EST_IN = ? AND CRUN_OFIC_EST_OUT = ? "
                                           "RETURNING CRUN_ID"),
                            {crunId, entrada, saida});
        // RETURNING yields a row only if the UPDATE hit the visit, so an empty reader is the sign
        // of a mismatch.
        if (!l.proxima())
            throw Recusa(kPassagemMudouEmOutraEstacao);
        loga(c, documento, QStringLiteral("Est.Oficina - Talvik"), QStringLiteral("Cancel"), usuario, QStringLiteral("Oficina"));
    });
}

// `<> 'X'` also drops a line whose status is NULL, since that comparison is not true in SQL.
QList<ServicoLavagem> linhasDeLavagem(db::Connection& c, qint64 crunId, qint64 esmtId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT S.SERV_CODE, S.SERV_NOME FROM ITENS_ESTIMATIVA I "
                                       "INNER JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID "
                                       "WHERE I.CRUN_ID = ? AND I.ESMT_ID = ? AND I.ITES_STATUS <> 'X' AND S.SERV_TIPO = 'L' "
                                       "ORDER BY I.ITES_ITEM, I.ITES_ID"),
                        {crunId, esmtId});
    QList<ServicoLavagem> r;
    while (l.proxima())
        r.append({aparaEspacos(l.texto(QStringLiteral("SERV_CODE"))), aparaEspacos(l.texto(QStringLiteral("SERV_NOME")))});
    return r;
}

// The inner join makes an order whose workshop is not in OFICINAS look the same as no order: both
// return nullopt.
std::optional<LavagemGravada> lavagemDaVisita(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT L.LAVAG_ID, L.LAV_DATA, F.OFIC_CODE FROM CNTR_LAVAG L "
                                       "INNER JOIN OFICINAS F ON F.OFIC_ID = L.OFIC_ID WHERE L.CRUN_ID = ?"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    return LavagemGravada{l.inteiro(QStringLiteral("LAVAG_ID")), l.dataHora(QStringLiteral("LAV_DATA")),
                          aparaEspacos(l.texto(QStringLiteral("OFIC_CODE")))};
}

// With one washing line, a visit without entry washed at 14:00 gets entry 14:00 and exit 14:05.
// One that entered at 09:00 keeps that entry and its stored exit; workshop and status are replaced
// in both cases.
bool gravaLavagem(db::Connection& c, const GravacaoLavagem& g)
{
    bool inclusao = false;
    c.transaction([&] {
        db::Leitor v = c.le(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {g.crunId});
        if (!v.proxima())
            throw Recusa(kContainerNaoLocalizado);
        // One order per visit (UX_CNTR_LAVAG_CRUN_ID): the row is added, or the one there is updated, in
        // one statement, so two workstations washing a visit without an order leave one row, the later
        // save's. Kind and price stay as the estimate line editor wrote them.
        inclusao = c.le(QStringLiteral("SELECT LAVAG_ID FROM CNTR_LAVAG WHERE CRUN_ID = ?"), {g.crunId}).proxima() == false;
        // An activity of 0 or below is bound as a typed null rather than as a number. The conflict
        // branch leaves columns it does not name as they are.
        c.exec(QStringLiteral("INSERT INTO CNTR_LAVAG (CRUN_ID, ACTVY_ID_IN, LAV_DATA, LAV_STATUS, OFIC_ID) VALUES (?, ?, ?, 'S', ?) "
                              "ON CONFLICT (CRUN_ID) DO UPDATE SET ACTVY_ID_IN = EXCLUDED.ACTVY_ID_IN, LAV_DATA = EXCLUDED.LAV_DATA, "
                              "LAV_STATUS = 'S', OFIC_ID = EXCLUDED.OFIC_ID"),
               {g.crunId, g.atividadeIn > 0 ? QVariant(g.atividadeIn) : QVariant(QMetaType::fromType<int>()), g.data, g.oficId});
        loga(c, g.documento, QStringLiteral("Lavacao - Talvik"), inclusao ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"),
             g.usuario, QStringLiteral("Lavacao"));
        // This return leaves only the lambda: the order and its log row are still committed, and
        // the function goes on to return `inclusao`.
        if (!g.umaLinhaDeLavagem)
            return;
        // A unit that never entered the workshop gets the washing as its passage: entry at the washing,
        // exit five minutes later (every right-hand side reads the row as it was).
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET "
                              "CRUN_OFIC_EST_OUT = CASE WHEN CRUN_OFIC_EST_IN IS NULL THEN ? ELSE CRUN_OFIC_EST_OUT END, "
                              "CRUN_OFIC_EST_IN = COALESCE(CRUN_OFIC_EST_IN, ?), OFIC_ID = ?, CRUN_STATUS = 'OK' WHERE CRUN_ID = ?"),
               {g.data.addSecs(5 * 60), g.data, g.oficId, g.crunId});
        // A second log row, because the visit's passage changed as well as the washing order.
        loga(c, g.documento, QStringLiteral("Lav.Oficina - Talvik"), QStringLiteral("Alteracao"), g.usuario, QStringLiteral("Oficina"));
        MarcaDataRepAtua(c, g.crunId);
        MarcaInicioReparo(c, g.crunId);
        MarcaFimReparoLavador(c, g.crunId);
    });
    return inclusao;
}

// Both ids must match, so an order belonging to another visit is not deleted. The log row is
// written only when RETURNING shows that a row went away.
bool excluiLavagem(db::Connection& c, qint64 lavagId, qint64 crunId, const QString& documento, const QString& usuario)
{
    bool excluiu = false;
    c.transaction([&] {
        excluiu = c.le(QStringLiteral("DELETE FROM CNTR_LAVAG WHERE LAVAG_ID = ? AND CRUN_ID = ? RETURNING LAVAG_ID"), {lavagId, crunId}).proxima();
        if (excluiu)
            loga(c, documento, QStringLiteral("Lavacao - Talvik"), QStringLiteral("Exclusao"), usuario, QStringLiteral("Lavacao"));
    });
    return excluiu;
}

}  // namespace qv::dados
