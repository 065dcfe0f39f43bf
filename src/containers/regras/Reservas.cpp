/*
 * Answers whether a visit may leave the depot by reading its booking reservation and its place on
 * a shipment schedule. reservaDaVisita, recusaBookingSegregado and destinoEmbarque query and
 * return data or text; the Verifica functions turn that result into a message box and a flag. The
 * flags do not share one meaning: true from VerificaReservaBooking lets the visit go, true from
 * the others refuses it. Nothing is kept between calls, so each answer reflects the tables at that
 * moment.
 */
#include "containers/regras/Reservas.h"

#include "common/Prompt.h"
#include "common/Texto.h"


namespace qv {

std::optional<ReservaBooking> reservaDaVisita(db::Connection& c, qint64 crunId)
{
    // The lowest CRBKG_ID wins, which keeps the choice stable when a visit has several rows. The
    // inner join skips a reservation whose booking row does not exist.
    db::Leitor l = c.le(QStringLiteral("SELECT R.BKG_ID, B.BKG_NUMERO FROM CNTR_RESBKG R "
                                       "INNER JOIN BOOKING B ON B.BKG_ID = R.BKG_ID WHERE R.CRUN_ID = ? "
                                       "ORDER BY R.CRBKG_ID LIMIT 1"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    return ReservaBooking{l.inteiro(QStringLiteral("BKG_ID")), aparaEspacos(l.texto(QStringLiteral("BKG_NUMERO")))};
}

bool VerificaReservaBooking(db::Connection& c, qint64 crunId)
{
    const auto r = reservaDaVisita(c, crunId);
    if (!r)
        return true;
    aviso(QStringLiteral("Container reservado para o Booking ( ") + r->numero + QStringLiteral(" ) !"));
    return false;
}

bool VerificaReservaCntr(db::Connection& c, qint64 crunId)
{
    const auto r = reservaDaVisita(c, crunId);
    if (!r)
        return false;
    erro(QStringLiteral("Container reservado para o Booking ( ") + r->numero + QStringLiteral(" )"));
    return true;
}

QString recusaBookingSegregado(db::Connection& c, qint64 crunId, qint64 bkgId)
{
    // One reservation is compared: with rows for bookings 7 and then 9, asking for 7 gives an
    // empty text and asking for 9 gives the refusal naming 7. The + binds tighter than ?:, so the
    // whole sentence belongs to the refusing branch.
    if (const auto r = reservaDaVisita(c, crunId))
        return r->bkgId == bkgId ? QString() : QStringLiteral("Container reservado para o Booking ( ") + r->numero + QStringLiteral(" )");
    // Not reserved: it may go out on a booking without a reserved list, on no booking that has one. The
    // list is every reservation of the booking, also of units that have left: a segregated booking
    // stays so.
    if (!c.scalar(QStringLiteral("SELECT CRUN_ID FROM CNTR_RESBKG WHERE BKG_ID = ? ORDER BY CRUN_ID LIMIT 1"), {bkgId}).isValid())
        return {};
    return QStringLiteral("Container não consta na relação do booking segregado !");
}

bool VerificaBookingSegregado(db::Connection& c, qint64 crunId, qint64 bkgId)
{
    // The empty text is the pass signal, so a refusal must never be worded as an empty string.
    const QString recusa = recusaBookingSegregado(c, crunId, bkgId);
    if (recusa.isEmpty())
        return false;
    erro(recusa);
    return true;
}

bool VerificaBookingSegregado2(db::Connection& c, qint64 crunId, qint64 bkgId)
{
    return VerificaBookingSegregado(c, crunId, bkgId);
}

QString destinoEmbarque(db::Connection& c, qint64 crunId)
{
    // The inner joins need the schedule, ship and port rows; if one is absent the visit counts as
    // not listed.
    db::Leitor l = c.le(QStringLiteral("SELECT N.NAV_NOME, S.SCHE_EXP_VIAGEM, P.PORT_NOME FROM SCHE_CNTR_EXP E "
                                       "INNER JOIN SCHEDULE_EXP S ON S.SCHE_EXP_ID = E.SCHE_EXP_ID "
                                       "INNER JOIN NAVIOS N ON N.NAV_ID = S.NAV_ID "
                                       "INNER JOIN PORTOS P ON P.PORT_ID = E.PORT_ID "
                                       "WHERE E.CRUN_ID = ? ORDER BY E.SCNT_EXP_ID LIMIT 1"),
                        {crunId});
    if (!l.proxima())
        return {};
    return QStringLiteral("Container destinado a Embarcar no Navio ") + aparaEspacos(l.texto(QStringLiteral("NAV_NOME"))) +
           QStringLiteral(" / ") + aparaEspacos(l.texto(QStringLiteral("SCHE_EXP_VIAGEM"))) + QStringLiteral("\r\npara o Porto ") +
           aparaEspacos(l.texto(QStringLiteral("PORT_NOME"))) + QStringLiteral(" !");
}

bool VerificaDestinoEmbarque(db::Connection& c, qint64 crunId)
{
    const QString destino = destinoEmbarque(c, crunId);
    if (destino.isEmpty())
        return false;
    erro(destino);
    return true;
}

}  // namespace qv
