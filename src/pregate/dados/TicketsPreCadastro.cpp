/*
 * Gathers what a pre-registration ticket prints, without writing anything. ticketPreCadastro loads
 * the main record in one wide query, and its result holds the ids the other functions take:
 * onhireId for reservaDoTicket, armId and portoDescarga for restricaoDoTicket, bkgId for
 * unidadesReservadas. Absence is kept visible throughout: null texts stay null, and flags tell
 * whether a joined row was found.
 */
#include "pregate/dados/TicketsPreCadastro.h"

#include "containers/regras/Instrucoes.h"

namespace qv::dados {

namespace {

// Keeps null apart from an empty string and does not trim, so padding stored in a column reaches
// the caller.
TextoOpcional texto(const db::Leitor& l, const QString& coluna)
{
    if (l.nulo(coluna))
        return std::nullopt;
    return l.texto(coluna);
}

// Strips blanks at the end only, unlike trimmed(): " AB  " becomes " AB". Leading blanks and other
// white space such as tabs stay, and a text of blanks alone becomes empty.
QString semBrancosAoFim(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

}  // namespace

std::optional<TicketPreCadastro> ticketPreCadastro(db::Connection& c, qint64 precadId)
{
    // Every join is a left join, so only the PRECADASTRO row itself must exist. Ship, port,
    // client, line and cargo hang from the booking, so without one they are all null; container
    // type, carrier, terminal and scheduling hang from the pre-registration. The joined keys are
    // aliased so that the flags below test the joined row and not a reference to it.
    db::Leitor l = c.le(
        QStringLiteral(
            "SELECT P.PRECAD_ID, P.DEPOT_ID, P.PRECAD_TIPO, P.PRECAD_DATA, P.PRECAD_PAYLOAD, P.PRECAD_PROBE, P.PRECAD_GENSET, "
            "P.PRECAD_OBS, P.ONHIRE_ID, P.PRECAD_PLACA, P.PRECAD_CARRETA, P.PRECAD_MOTOR, P.PRECAD_RG, P.PRECAD_RECUSA_MOTIVO, "
            "B.BKG_ID AS BOOKING_ID, B.BKG_NUMERO, B.VIAGEM, B.BKG_OBS, B.BKG_TESTADO, B.BKG_CARGA, B.BKG_TEMP, B.BKG_VENT, "
            "B.BKG_UMID, B.BKG_PRN_PRECAD, B.PORT_ID_DESC_OUT, "
            "N.NAV_ID AS NAVIO_ID, N.NAV_NOME, PT.PORT_ID AS PORTO_ID, PT.PORT_NOME, CL.CLIENTE_ID AS CLIENTE_ID, CL.CLIENTE_NOME, "
            "A.ARM_ID AS ARMADOR_ID, A.ARM_CODE, A.ARM_NOME, CG.CARG_ID AS CARGA_ID, CG.CARG_NOME, "
            "T.TYPE_ID AS TIPO_ID, T.TYPE_CODE, T.TYPE_NOME, T.TYPE_TIPO, TR.TRANSP_ID AS TRANSP_ID, TR.TRANSP_NOME, TR.TRANSP_PARC, "
            "TM.TERM_NOME, AG.AG_ID AS AGENDAMENTO_ID, AG.AG_NUMERO, AG.AG_OLEO "
            "FROM PRECADASTRO P "
            "LEFT JOIN BOOKING B ON B.BKG_ID = P.BKG_ID "
            "LEFT JOIN NAVIOS N ON N.NAV_ID = B.NAV_ID "
            "LEFT JOIN PORTOS PT ON PT.PORT_ID = B.PORT_ID_DESC_OUT "
            "LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = B.CLIENTE_ID "
            "LEFT JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID "
            "LEFT JOIN CARGAS CG ON CG.CARG_ID = B.CARG_ID "
            "LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = P.TYPE_ID "
            "LEFT JOIN TRANSPORT TR ON TR.TRANSP_ID = P.TRANSP_ID "
            "LEFT JOIN TERMINAIS TM ON TM.TERM_ID = P.TERM_ID "
            "LEFT JOIN AGENDAMENTO_EXP AG ON AG.AG_ID = P.AG_ID "
            "WHERE P.PRECAD_ID = ?"),
        {precadId});
    if (!l.proxima())
        return std::nullopt;
    TicketPreCadastro t;
    t.id = l.inteiro(QStringLiteral("PRECAD_ID"));
    t.depotId = l.id(QStringLiteral("DEPOT_ID"));
    t.tipo = texto(l, QStringLiteral("PRECAD_TIPO"));
    t.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
    t.payload = numeroComoTexto(l.valor(QStringLiteral("PRECAD_PAYLOAD")));
    t.probe = texto(l, QStringLiteral("PRECAD_PROBE"));
    t.genset = texto(l, QStringLiteral("PRECAD_GENSET"));
    t.obs = texto(l, QStringLiteral("PRECAD_OBS"));
    t.onhireId = l.id(QStringLiteral("ONHIRE_ID"));
    t.placa = texto(l, QStringLiteral("PRECAD_PLACA"));
    t.carreta = texto(l, QStringLiteral("PRECAD_CARRETA"));
    t.motorista = texto(l, QStringLiteral("PRECAD_MOTOR"));
    t.cpf = texto(l, QStringLiteral("PRECAD_RG"));
    t.recusaMotivo = texto(l, QStringLiteral("PRECAD_RECUSA_MOTIVO"));

    // True only when the booking row was found. A BKG_ID on the pre-registration that points to no
    // booking also gives false, with all the booking fields null.
    t.booking = !l.nulo(QStringLiteral("BOOKING_ID"));
    t.bkgId = l.id(QStringLiteral("BOOKING_ID"));
    t.bkgNumero = texto(l, QStringLiteral("BKG_NUMERO"));
    t.viagem = texto(l, QStringLiteral("VIAGEM"));
    t.bkgObs = texto(l, QStringLiteral("BKG_OBS"));
    t.testado = texto(l, QStringLiteral("BKG_TESTADO"));
    t.carga = texto(l, QStringLiteral("BKG_CARGA"));
    t.temperatura = texto(l, QStringLiteral("BKG_TEMP"));
    t.ventilacao = texto(l, QStringLiteral("BKG_VENT"));
    t.umidade = texto(l, QStringLiteral("BKG_UMID"));
    t.naoImprime = texto(l, QStringLiteral("BKG_PRN_PRECAD"));
    // The reference as the booking holds it, so it can be set while the porto flag below is false
    // because no port row matches.
    t.portoDescarga = l.id(QStringLiteral("PORT_ID_DESC_OUT"));

    t.navio = !l.nulo(QStringLiteral("NAVIO_ID"));
    t.navNome = texto(l, QStringLiteral("NAV_NOME"));
    t.porto = !l.nulo(QStringLiteral("PORTO_ID"));
    t.portNome = texto(l, QStringLiteral("PORT_NOME"));
    t.cliente = !l.nulo(QStringLiteral("CLIENTE_ID"));
    t.clienteNome = texto(l, QStringLiteral("CLIENTE_NOME"));
    t.armador = !l.nulo(QStringLiteral("ARMADOR_ID"));
    t.armId = l.id(QStringLiteral("ARMADOR_ID"));
    t.armCode = texto(l, QStringLiteral("ARM_CODE"));
    t.armNome = texto(l, QStringLiteral("ARM_NOME"));
    t.cargaTipo = !l.nulo(QStringLiteral("CARGA_ID"));
    t.cargNome = texto(l, QStringLiteral("CARG_NOME"));

    // The type comes from the pre-registration's own TYPE_ID, so it can be present without a
    // booking.
    t.tipoCntr = !l.nulo(QStringLiteral("TIPO_ID"));
    t.typeCode = texto(l, QStringLiteral("TYPE_CODE"));
    t.typeNome = texto(l, QStringLiteral("TYPE_NOME"));
    t.typeTipo = texto(l, QStringLiteral("TYPE_TIPO"));
    t.transportadora = !l.nulo(QStringLiteral("TRANSP_ID"));
    t.transpNome = texto(l, QStringLiteral("TRANSP_NOME"));
    t.transpParc = texto(l, QStringLiteral("TRANSP_PARC"));
    // The terminal has no flag of its own: a null name means either no terminal row or a terminal
    // without a name.
    t.termNome = texto(l, QStringLiteral("TERM_NOME"));
    t.agendamento = !l.nulo(QStringLiteral("AGENDAMENTO_ID"));
    t.agNumero = texto(l, QStringLiteral("AG_NUMERO"));
    t.agOleo = numeroComoTexto(l.valor(QStringLiteral("AG_OLEO")));
    return t;
}

std::optional<ReservaTicket> reservaDoTicket(db::Connection& c, std::optional<qint64> onhireId)
{
    if (!onhireId)
        return std::nullopt;
    // ARMADOR is joined twice, once for the leasing company and once for the line, hence the
    // aliases for the two ARM_NOME columns. Both joins are inner, so a reservation missing either
    // one gives nullopt, the same as no reservation.
    db::Leitor l = c.le(QStringLiteral("SELECT O.ONHIRE_DOC, L.ARM_NOME AS LEASING_NOME, A.ARM_NOME AS ARMADOR_NOME "
                                       "FROM ONHIRE O "
                                       "JOIN ARMADOR L ON L.ARM_ID = O.LEAS_ID "
                                       "JOIN ARMADOR A ON A.ARM_ID = O.ARM_ID "
                                       "WHERE O.ONHIRE_ID = ?"),
                        {*onhireId});
    if (!l.proxima())
        return std::nullopt;
    ReservaTicket r;
    r.leasing = texto(l, QStringLiteral("LEASING_NOME"));
    r.armador = texto(l, QStringLiteral("ARMADOR_NOME"));
    r.documento = l.texto(QStringLiteral("ONHIRE_DOC"));
    return r;
}

// The result has two levels, giving three answers: an empty outer value means no restriction, an
// outer value holding null means a restriction without text, and otherwise the text is there.
// Callers must test the outer level before the inner one.
std::optional<TextoOpcional> restricaoDoTicket(db::Connection& c, std::optional<qint64> armId, std::optional<qint64> portId)
{
    // The ids are tested first because the call dereferences both. std::nullopt here empties the
    // outer level, unlike the TextoOpcional() returned further down, which still reports a
    // restriction.
    if (!armId || !portId || !RestricaoPortoArmador(c, *armId, *portId))
        return std::nullopt;
    // When several restrictions exist for the same line and port, the one with the lowest
    // RESTRI_ID supplies the text.
    db::Leitor l = c.le(QStringLiteral("SELECT RESTRI_TEXTO FROM RESTRICAO_PORTOS WHERE ARM_ID = ? AND PORT_ID = ? "
                                       "ORDER BY RESTRI_ID LIMIT 1"),
                        {*armId, *portId});
    if (!l.proxima())
        return TextoOpcional();   // removed meanwhile: the warning alone
    // A null RESTRI_TEXTO comes back as a filled outer value with an empty inner one, so the
    // restriction is still reported.
    return texto(l, QStringLiteral("RESTRI_TEXTO"));
}

QList<UnidadeReservada> unidadesReservadas(db::Connection& c, qint64 bkgId)
{
    // Only units whose run is still open (CRUN_COMPLETED 'F') are listed, so a reserved unit
    // disappears once its run is completed. The type is read from the unit's CONTAINER row, and a
    // unit without that row or its type is skipped.
    db::Leitor l = c.le(QStringLiteral("SELECT R.CRUN_NUMERO, T.TYPE_CODE "
                                       "FROM CNTR_RESBKG RB "
                                       "JOIN CNTR_RUN R ON R.CRUN_ID = RB.CRUN_ID "
                                       "JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                                       "JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                       "WHERE RB.BKG_ID = ? AND R.CRUN_COMPLETED = 'F' "
                                       "ORDER BY R.CRUN_NUMERO"),
                        {bkgId});
    QList<UnidadeReservada> u;
    // Both texts lose their trailing blanks here, since this query does not go through texto().
    // The braces fill UnidadeReservada by position: number first, then type code. No matching unit
    // gives an empty list.
    while (l.proxima())
        u.append({semBrancosAoFim(l.texto(QStringLiteral("CRUN_NUMERO"))), semBrancosAoFim(l.texto(QStringLiteral("TYPE_CODE")))});
    return u;
}

}  // namespace qv::dados
