/*
 * Lists the visits of a unit and takes back their movements: a whole entry, or only the exit.
 * Deleting an entry checks the visit's exit state, removes the rows that hang on the visit, then
 * the visit itself, and finally its pre-registration if no other visit uses it. Undoing an exit
 * reopens the visit by clearing its exit columns, after the booking has been given back what the
 * release took. Both run in one transaction and throw Recusa before their first write when the
 * visit's state does not allow the change.
 */
#include "containers/dados/ExclusaoMovimento.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "containers/regras/BaixaDoBooking.h"
#include "registers/ModeloNavegacao.h"

namespace qv::dados {

// Lists visits by the start of their number, latest entry first, with CRUN_ID settling equal
// dates. The inner joins leave out a visit whose unit has no register row or no type, while the
// left joins keep one without an exit activity.
QList<VisitaDaExclusao> visitasParaExclusao(db::Connection& c, const QString& prefixo)
{
    const QString chave = c.dialect().chaveTexto(QStringLiteral("R.CRUN_NUMERO"));
    db::Leitor l = c.le(QStringLiteral("SELECT R.CRUN_ID, R.CRUN_NUMERO, R.CRUN_COMPLETED, T.TYPE_CODE, E.ACTVY_NOME AS ENTRADA, "
                                       "R.DATA_IN, S.ACTVY_NOME AS SAIDA, R.DATA_OUT FROM CNTR_RUN R "
                                       "INNER JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                                       "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                       "LEFT JOIN ATIVIDADES E ON E.ACTVY_ID = R.ACTVY_ID_IN "
                                       "LEFT JOIN ATIVIDADES S ON S.ACTVY_ID = R.ACTVY_ID_OUT "
                                       "WHERE %1 >= ? AND %1 < ? ORDER BY R.DATA_IN DESC, R.CRUN_ID DESC")
                            .arg(chave),
                        {prefixo, reg::limiteDoPrefixo(prefixo)});
    QList<VisitaDaExclusao> visitas;
    while (l.proxima()) {
        VisitaDaExclusao v;
        v.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
        v.numero = aparaEspacos(l.texto(QStringLiteral("CRUN_NUMERO")));
        v.completo = aparaEspacos(l.texto(QStringLiteral("CRUN_COMPLETED")));
        v.tipo = aparaEspacos(l.texto(QStringLiteral("TYPE_CODE")));
        v.entrada = l.texto(QStringLiteral("ENTRADA"));
        v.dataEntrada = l.dataHora(QStringLiteral("DATA_IN"));
        v.saida = aparaEspacos(l.texto(QStringLiteral("SAIDA")));
        v.dataSaida = l.dataHora(QStringLiteral("DATA_OUT"));
        visitas.append(v);
    }
    return visitas;
}

namespace {

// The exit state of a visit as the caller saw it, compared with the row at the moment of the
// deletion.
struct EntradaVista {
    QString completo;
    QDateTime saida;
};

// Shared by both overloads of excluiEntrada. An empty `vista` means the caller saw no exit state,
// and then the visit must have no exit at all; otherwise the row must still match what was seen.
void excluiEntradaConferida(db::Connection& c, qint64 crunId, const std::optional<EntradaVista>& vista)
{
    c.transaction([&] {
        qint64 precad = 0;
        {
            db::Leitor l = c.le(QStringLiteral("SELECT PRECAD_ID_IN, CRUN_COMPLETED, ACTVY_ID_OUT, DATA_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"),
                                {crunId});
            if (l.proxima()) {
                // With a seen state, even a closed visit may be deleted as long as nothing
                // changed: seen as "T" with an exit at 10:00, it is refused if the row now reads
                // "F" or another time. Without one, a single sign of an exit (activity, date or
                // "T") is enough to refuse.
                const bool mudou =
                    vista ? (aparaEspacos(l.texto(QStringLiteral("CRUN_COMPLETED"))) != vista->completo ||
                             l.dataHora(QStringLiteral("DATA_OUT")) != vista->saida)
                          : (!l.nulo(QStringLiteral("ACTVY_ID_OUT")) || !l.nulo(QStringLiteral("DATA_OUT")) ||
                             l.texto(QStringLiteral("CRUN_COMPLETED")) == QLatin1String("T"));
                if (mudou)
                    throw Recusa(QStringLiteral("Excluir primeiro o Movimento de Saida !"));
                // Kept now because the visit's row, the only place it is read from, is deleted
                // further down. It stays 0 when the visit no longer exists.
                precad = l.inteiro(QStringLiteral("PRECAD_ID_IN"));
            }
        }
        const QVariantList v = {crunId};
        // The lines of the visit and those of its estimates, each through its own index (an OR of the
        // two makes the server read every estimate line).
        c.exec(QStringLiteral("DELETE FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ?"), v);
        // Must run before the loop below, which empties ESTIMATIVAS: after that the subquery would
        // find no estimate and these lines would be left behind.
        c.exec(QStringLiteral("DELETE FROM ITENS_ESTIMATIVA WHERE ESMT_ID IN (SELECT ESMT_ID FROM ESTIMATIVAS WHERE CRUN_ID = ?)"), v);
        for (const char* tabela : {"EST_EDI", "ESTIMATIVAS", "CNTR_LAVAG", "CNTR_AVAIMP", "INSTRUCAO", "GATE_IN_EDI", "UPDATE_OK_EDI",
                                   "VIST_OK_EDI", "AVARIADOS_EDI", "REPARADO_EDI", "STATUS", "CNTR_RESBKG", "SCHE_CNTR_EXP"})
            c.exec(QStringLiteral("DELETE FROM %1 WHERE CRUN_ID = ?").arg(QLatin1String(tabela)), v);
        // Seals are not deleted but detached from the visit, so their rows stay in the line's
        // stock without a visit, date, number or activity.
        c.exec(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET CRUN_ID = NULL, ITE_DATA = NULL, CRUN_NUMERO = NULL, ACTVY_ID = NULL "
                              "WHERE CRUN_ID = ?"),
               v);
        c.exec(QStringLiteral("DELETE FROM CNTR_RUN WHERE CRUN_ID = ?"), v);
        // The pre-registration may serve several visits, so it goes only with the last one. The
        // test has to follow the deletion of the visit, which would otherwise find itself and keep
        // the pre-registration forever.
        if (precad > 0 &&
            !c.scalar(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE PRECAD_ID_IN = ? LIMIT 1"), {precad}).isValid()) {
            // Same order as for the visit: the lines first, then the estimates their subquery
            // depends on, then the pre-registration.
            c.exec(QStringLiteral("DELETE FROM PRE_ITENS_ESTIMATIVA WHERE PRECAD_ID = ?"), {precad});
            c.exec(QStringLiteral("DELETE FROM PRE_ITENS_ESTIMATIVA WHERE ESMT_ID IN (SELECT ESMT_ID FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?)"),
                   {precad});
            c.exec(QStringLiteral("DELETE FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {precad});
            c.exec(QStringLiteral("DELETE FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precad});
        }
    });
}

}  // namespace

void excluiEntrada(db::Connection& c, qint64 crunId)
{
    excluiEntradaConferida(c, crunId, std::nullopt);
}

void excluiEntrada(db::Connection& c, qint64 crunId, const QString& completoVisto, const QDateTime& saidaVista)
{
    excluiEntradaConferida(c, crunId, EntradaVista{completoVisto, saidaVista});
}

// Puts a visit back to the state before its gate-out, also when the exit was only partly recorded.
// A visit without any sign of an exit is left unchanged.
void desfazSaida(db::Connection& c, qint64 crunId)
{
    c.transaction([&] {
        db::Leitor l = c.le(QStringLiteral("SELECT CRUN_NUMERO, CRUN_COMPLETED, ACTVY_ID_OUT, DATA_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"),
                            {crunId});
        if (l.proxima()) {
            const QString numero = aparaEspacos(l.texto(QStringLiteral("CRUN_NUMERO")));
            const bool fechada = l.texto(QStringLiteral("CRUN_COMPLETED")) == QLatin1String("T");
            // Read before the UPDATE sets ACTVY_ID_OUT to null, since the reservation step near
            // the end still depends on it.
            const int atividade = int(l.inteiro(QStringLiteral("ACTVY_ID_OUT")));
            // An open visit counts too when it holds an exit activity or date: 'F' with DATA_OUT
            // filled gives true. The WHERE of the UPDATE applies the same three tests.
            const bool temSaida = fechada || !l.nulo(QStringLiteral("ACTVY_ID_OUT")) || !l.nulo(QStringLiteral("DATA_OUT"));
            // Reopening a closed visit while the same number has another one open would give the
            // unit two open visits. A visit that is itself still open skips the test, as it would
            // match its own row.
            if (fechada && c.scalar(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F' LIMIT 1"),
                                    {numero})
                               .isValid())
                throw Recusa(QStringLiteral("Conteiner já esta no Terminal !"));
            // What the release took goes back to the line the visit's record names, whatever the exit
            // activity has become (the record is read with the visit's row held, so a gate-out undone
            // meanwhile by another workstation gives nothing back a second time). The condition of the
            // update repeats what was read.
            if (temSaida)
                devolveAoBooking(c, crunId);
            // Has to come after devolveAoBooking, because it clears BKG_ID and the CRUN_BAIXA
            // columns on the visit. ARM_ID_OUT is not set to null like the others but goes back to
            // the entry's line, or to 0 when the visit has none.
            QSqlQuery q = c.exec(
                QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'F', CRUN_DT_OUT_PORTARIA = NULL, CRUN_INTER_OUT = NULL, "
                               "ACTVY_ID_OUT = NULL, NAV_ID_OUT = NULL, VIAGEM_OUT = NULL, TERM_ID_OUT = NULL, LEAS_ID_OUT = NULL, "
                               "PRECAD_ID_OUT = NULL, PORT_ID_DEST_OUT = NULL, PORT_ID_DESC_OUT = NULL, CLIENTE_ID_OUT = NULL, "
                               "TRANSP_ID_OUT = NULL, PLACA_OUT = NULL, MOTOR_OUT = NULL, DATA_OUT = NULL, OBS_OUT = NULL, BKG_ID = NULL, "
                               "LACRE_PORTA = NULL, LACRE_EXPORT = NULL, LACRE_MAQUINA = NULL, UMIDIDADE = NULL, VENTILACAO = NULL, "
                               "TEMPERATURA = NULL, CRUN_OLEO = NULL, CRUN_HORIMETRO = NULL, CRUN_ID_GENSET = NULL, "
                               "DATA_OUT_ATUA = NULL, CRUN_BAIXA_BKG = NULL, CRUN_BAIXA_BKGCNTR = NULL, ARM_ID_OUT = COALESCE(ARM_ID, 0) "
                               "WHERE CRUN_ID = ? AND (CRUN_COMPLETED = 'T' OR ACTVY_ID_OUT IS NOT NULL OR DATA_OUT IS NOT NULL)"),
                {crunId});
            // Seals and reservation are touched only if the UPDATE really reopened the visit; a
            // row that no longer met its condition leaves them as they are.
            if (temSaida && q.numRowsAffected() > 0) {
                c.exec(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET CRUN_ID = NULL, ITE_DATA = NULL, CRUN_NUMERO = NULL, ACTVY_ID = NULL "
                                      "WHERE CRUN_ID = ?"),
                       {crunId});
                if (atividade == 12)
                    c.exec(QStringLiteral("DELETE FROM CNTR_RESBKG WHERE CRUN_ID = ?"), {crunId});
            }
        }
        // Outside both conditions, so the gate-out message rows go even when the visit shows no
        // exit or is not found.
        c.exec(QStringLiteral("DELETE FROM GATE_OUT_EDI WHERE CRUN_ID = ?"), {crunId});
    });
}

}  // namespace qv::dados
