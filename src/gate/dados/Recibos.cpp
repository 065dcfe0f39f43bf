/*
 * Reads from the database what the gate receipts and the pre-registration ticket print, and shapes
 * it into plain structures. The main readers each run one joined SELECT by id, return nullopt when
 * no row comes back and otherwise copy the columns field by field. Inner joins therefore decide
 * which records can be printed at all, while left joins only leave fields without a value. Smaller
 * lookups add the depot, carrier CNPJ, shipping line, genset and estimate lines, several of them
 * taking an optional id so that a missing link can be passed straight on. Weights and meter
 * readings go through one number formatter with a decimal comma.
 */
#include "gate/dados/Recibos.h"

#include "common/dados/Valores.h"

namespace qv::dados {

namespace {

// Keeps null apart from empty text, so whoever prints the field can tell a value that was not
// recorded from one recorded as blank.
TextoOpcional opcional(const db::Leitor& l, const QString& coluna)
{
    if (l.nulo(coluna))
        return std::nullopt;
    return l.texto(coluna);
}

// Hands the raw variant to the QVariant overload below, which keeps null as no value; reading the
// column as a number first would lose that difference.
TextoOpcional numero(const db::Leitor& l, const QString& coluna)
{
    return numeroComoTexto(l.valor(coluna));
}

// "12.345/0001-9" becomes "1234500019". Spaces inside the text go only when tiraEspacos is set.
QString semPontuacao(QString s, bool tiraEspacos)
{
    s.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    if (tiraEspacos)
        s.remove(QLatin1Char(' '));
    return s;
}

}  // namespace

// Fixed notation with six decimals, then trimmed: 2300 gives "2300", 12.5 gives "12,5" and
// 0.1234567 is rounded to "0,123457". There is no thousands separator.
QString numeroComoTexto(double v)
{
    // With six decimals the text of a finite number has a point, and that is what stops the loop
    // below: 100 goes from "100.000000" to "100." and keeps its own zeros. Asking for no decimals
    // here would turn 100 into "1".
    QString s = QString::number(v, 'f', 6);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    // A tiny negative such as -0.0000001 rounds to "-0.000000" and is trimmed to "-0", which must
    // not be printed with its sign.
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    // Done last, because the trimming above looks for a point. QString::number writes a point
    // whatever the system's locale is.
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Null gives no value, a number or numeric text is formatted, and other text passes through as it
// is.
TextoOpcional numeroComoTexto(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    // QVariant reads text with a decimal point only: "12.50" parses and comes out as "12,5", while
    // "12,50" does not parse and is returned unchanged, final zero included.
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        return v.toString();
    return numeroComoTexto(d);
}

// Gives nullopt both for a visit without a depot and for an id with no row in DEPOSITOS; the
// caller can't tell the two apart.
std::optional<DepositoRecibo> depositoDoRecibo(db::Connection& c, std::optional<qint64> depotId, SentidoRecibo sentido)
{
    if (!depotId)
        return std::nullopt;
    db::Leitor l = c.le(QStringLiteral("SELECT DEPOT_RAZAO_APELIDO, DEPOT_END, DEPOT_CID, DEPOT_ESTADO, DEPOT_CEP, DEPOT_TEL, "
                                       "DEPOT_END_API_IN_EIR_QRCODE, DEPOT_END_API_OUT_EIR_QRCODE, DEPOT_CNPJ "
                                       "FROM DEPOSITOS WHERE DEPOT_ID = ?"),
                        {*depotId});
    if (!l.proxima())
        return std::nullopt;
    DepositoRecibo d;
    d.apelido = opcional(l, QStringLiteral("DEPOT_RAZAO_APELIDO"));
    d.endereco = opcional(l, QStringLiteral("DEPOT_END"));
    d.telefones = opcional(l, QStringLiteral("DEPOT_TEL"));
    const auto cid = opcional(l, QStringLiteral("DEPOT_CID"));
    const auto uf = opcional(l, QStringLiteral("DEPOT_ESTADO"));
    const auto cep = opcional(l, QStringLiteral("DEPOT_CEP"));
    // The city line is built only when all three parts are non-null, so it is not printed with a
    // hole in it; otherwise cidade keeps its default. An empty but non-null part still counts as
    // present.
    if (cid && uf && cep) {
        // Strips spaces at the end only, where trimmed() would also take the leading ones and
        // other white space.
        auto semFim = [](QString s) {
            while (s.endsWith(QLatin1Char(' ')))
                s.chop(1);
            return s;
        };
        // "Santos  ", "SP" and "01000-000" give "Santos - SP - 01000-000". The postal code is
        // appended as stored, without the stripping.
        d.cidade = semFim(*cid) + QStringLiteral(" - ") + semFim(*uf) + QStringLiteral(" - ") + *cep;
    }
    // Entry and exit receipts have a QR address each. Any direction other than Entrada takes the
    // exit column, so a new value of SentidoRecibo would need a case here.
    d.enderecoQr = l.texto(sentido == SentidoRecibo::Entrada ? QStringLiteral("DEPOT_END_API_IN_EIR_QRCODE")
                                                             : QStringLiteral("DEPOT_END_API_OUT_EIR_QRCODE"))
                       .trimmed();
    // Inner spaces are kept here, unlike in cnpjTransportadora, which removes them.
    d.cnpj = semPontuacao(l.texto(QStringLiteral("DEPOT_CNPJ")), false);
    return d;
}

// Tries the carrier's own record first and then a web user linked to it. The result is without
// punctuation and spaces, and empty when neither source has a number.
QString cnpjTransportadora(db::Connection& c, std::optional<qint64> transpId)
{
    if (!transpId)
        return {};
    const QVariant proprio = c.scalar(QStringLiteral("SELECT TRANSP_CNPJ FROM TRANSPORT WHERE TRANSP_ID = ?"), {*transpId});
    // Cleaned before the test for empty, so a field holding only spaces or separators, such as
    // "../-", also falls through to the web user.
    QString cnpj = proprio.isNull() ? QString() : semPontuacao(proprio.toString().trimmed(), true);
    if (!cnpj.isEmpty())
        return cnpj;
    // Several web items may name the same carrier; the lowest I.ID among those of type 0 wins, so
    // repeated prints agree. Only that one row is looked at, even if its CNPJ is blank.
    const QVariant web = c.scalar(QStringLiteral("SELECT U.WEB_CNPJ FROM ITENS_WEB I JOIN USUA_WEB U ON U.WEB_ID = I.WEB_ID "
                                                 "WHERE I.ITENS_WEB_TIPO = 0 AND I.TRANSP_ID = ? ORDER BY I.ID LIMIT 1"),
                                  {*transpId});
    return web.isNull() ? QString() : semPontuacao(web.toString().trimmed(), true);
}

// Besides an unknown id, a visit whose container, type, entry carrier or shipping line has no
// matching row gives nullopt, because those joins are inner.
std::optional<VisitaEntradaRecibo> visitaEntradaRecibo(db::Connection& c, qint64 crunId)
{
    // ARMADOR is joined twice, as the visit's line and as the leasing company, so the second name
    // needs the alias LEAS_NOME to be read apart from ARM_NOME. The container is matched by
    // number, not by id.
    db::Leitor l = c.le(QStringLiteral(
                            "SELECT R.DEPOT_ID, R.ACTVY_ID_IN, R.CRUN_NUMERO, R.CRUN_INTER_IN, R.DATA_IN, R.VIAGEM_IN, R.OBS_IN, "
                            "R.PLACA_IN, R.MOTOR_IN, R.CRUN_BL, R.LACRE_EXPORT, C.CNTR_TARA, C.CNTR_PAYLOAD, T.TYPE_CODE, "
                            "T.TYPE_NOME, TR.TRANSP_ID, TR.TRANSP_NOME, A.ARM_NOME, N.NAV_NOME, P.PORT_NOME, CL.CLIENTE_NOME, "
                            "B.BKG_NUMERO, B.BKG_TEMP, B.BKG_UMID, B.BKG_VENT, TE.TERM_NOME, L.ARM_NOME AS LEAS_NOME, "
                            "O.OFFHIRE_DOC, M.MOTO_CPF "
                            "FROM CNTR_RUN R "
                            "JOIN CONTAINER C ON C.CNTR_NUMERO = R.CRUN_NUMERO "
                            "JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                            "JOIN TRANSPORT TR ON TR.TRANSP_ID = R.TRANSP_ID_IN "
                            "JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID "
                            "LEFT JOIN NAVIOS N ON N.NAV_ID = R.NAV_ID_IN "
                            "LEFT JOIN PORTOS P ON P.PORT_ID = R.PORT_ID_IN "
                            "LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = R.CLIENTE_ID_IN "
                            "LEFT JOIN BOOKING B ON B.BKG_ID = R.BKG_ID "
                            "LEFT JOIN TERMINAIS TE ON TE.TERM_ID = R.TERM_ID_IN "
                            "LEFT JOIN ARMADOR L ON L.ARM_ID = R.LEAS_ID_IN "
                            "LEFT JOIN OFFHIRE O ON O.OFFHIRE_ID = R.OFFHIRE_ID "
                            "LEFT JOIN MOTORISTAS M ON M.MOTO_ID = R.MOTO_ID_IN "
                            "WHERE R.CRUN_ID = ?"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    VisitaEntradaRecibo v;
    v.depotId = l.id(QStringLiteral("DEPOT_ID"));
    v.atividade = inteiroOpcional(l, QStringLiteral("ACTVY_ID_IN"));
    v.numero = l.texto(QStringLiteral("CRUN_NUMERO"));
    v.intercambio = l.id(QStringLiteral("CRUN_INTER_IN"));
    v.data = l.dataHora(QStringLiteral("DATA_IN"));
    v.viagem = l.texto(QStringLiteral("VIAGEM_IN"));
    v.observacao = l.texto(QStringLiteral("OBS_IN"));
    v.placa = l.texto(QStringLiteral("PLACA_IN"));
    v.motorista = l.texto(QStringLiteral("MOTOR_IN"));
    // Fields read through opcional keep their null; those read with texto are taken without a null
    // check. Moving a field from one to the other changes what its reader can tell about it.
    v.bl = opcional(l, QStringLiteral("CRUN_BL"));
    v.lacreExport = opcional(l, QStringLiteral("LACRE_EXPORT"));
    v.tara = numero(l, QStringLiteral("CNTR_TARA"));
    v.mgw = numero(l, QStringLiteral("CNTR_PAYLOAD"));
    v.tipoCodigo = l.texto(QStringLiteral("TYPE_CODE"));
    v.tipoNome = l.texto(QStringLiteral("TYPE_NOME"));
    // Read as a plain integer because the inner join on TRANSPORT guarantees the id. The exit
    // receipt joins the carrier with a LEFT JOIN and reads the same column as an optional id.
    v.transpId = l.inteiro(QStringLiteral("TRANSP_ID"));
    v.transportadora = l.texto(QStringLiteral("TRANSP_NOME"));
    v.armador = l.texto(QStringLiteral("ARM_NOME"));
    v.navio = l.texto(QStringLiteral("NAV_NOME"));
    v.porto = opcional(l, QStringLiteral("PORT_NOME"));
    v.cliente = l.texto(QStringLiteral("CLIENTE_NOME"));
    // The four booking fields come from one left-joined row, so they are all without a value when
    // the visit has no booking.
    v.booking = opcional(l, QStringLiteral("BKG_NUMERO"));
    v.bookingTemp = opcional(l, QStringLiteral("BKG_TEMP"));
    v.bookingUmid = opcional(l, QStringLiteral("BKG_UMID"));
    v.bookingVent = opcional(l, QStringLiteral("BKG_VENT"));
    v.terminal = l.texto(QStringLiteral("TERM_NOME"));
    v.leasing = l.texto(QStringLiteral("LEAS_NOME"));
    v.offHire = opcional(l, QStringLiteral("OFFHIRE_DOC"));
    v.cpf = opcional(l, QStringLiteral("MOTO_CPF"));
    return v;
}

// Finds the visit's marked revision, the one the copies in Procedimentos.cpp take care to keep
// unique. Its id is of the kind linhasEstimativaRecibo takes as esmtId.
std::optional<qint64> estimativaAtual(db::Connection& c, qint64 crunId)
{
    // Should more than one revision carry the mark, the order makes the lowest id win each time
    // instead of leaving the choice to the database.
    const QVariant id = c.scalar(QStringLiteral("SELECT ESMT_ID FROM ESTIMATIVAS WHERE CRUN_ID = ? AND ESMT_ULT_REV = 1 "
                                                "ORDER BY ESMT_ID LIMIT 1"),
                                 {crunId});
    // Without this test a missing id would turn into 0 in toLongLong and look like a real
    // estimate.
    if (!id.isValid() || id.isNull())
        return std::nullopt;
    return id.toLongLong();
}

// Lists either the washing lines or the others of one estimate. Lavacao selects service type "L";
// any other class selects type "E" and leaves out the service code "MCOXX". Both ids must match,
// so an estimate of another visit gives an empty list.
QList<LinhaEstimativaRecibo> linhasEstimativaRecibo(db::Connection& c, qint64 crunId, qint64 esmtId, ClasseServico classe)
{
    const bool lavacao = classe == ClasseServico::Lavacao;
    // The text and the values branch on the same flag and must change together: washing has three
    // placeholders, the other case a fourth for the excluded code. The service is reached through
    // the repair (RA.SERV_ID), not through the line's own SERV_ID. The joins are inner, so a line
    // without a repair or a responsible party is not listed.
    db::Leitor l = c.le(QStringLiteral("SELECT S.SERV_CODE, RA.REPARM_DESCRICAO, I.ITES_COMPRIMENTO, I.ITES_LARGURA, RR.RESPO_CODE "
                                       "FROM ITENS_ESTIMATIVA I "
                                       "JOIN REPARO_ARMADOR RA ON RA.REPARM_ID = I.REPARM_ID "
                                       "JOIN SERVICOS S ON S.SERV_ID = RA.SERV_ID "
                                       "JOIN REPARO_RESPONSE RR ON RR.RESPO_ID = I.RESPO_ID "
                                       "WHERE I.CRUN_ID = ? AND I.ESMT_ID = ? AND S.SERV_TIPO = ?") +
                            (lavacao ? QString() : QStringLiteral(" AND S.SERV_CODE <> ?")) +
                            QStringLiteral(" ORDER BY I.ITES_ITEM, I.ITES_ID"),
                        lavacao ? QVariantList{crunId, esmtId, QStringLiteral("L")}
                                : QVariantList{crunId, esmtId, QStringLiteral("E"), QStringLiteral("MCOXX")});
    QList<LinhaEstimativaRecibo> linhas;
    while (l.proxima()) {
        LinhaEstimativaRecibo r;
        r.servico = l.texto(QStringLiteral("SERV_CODE"));
        r.descricao = l.texto(QStringLiteral("REPARM_DESCRICAO"));
        // Set only when the column has a value, so a measure that was not entered stays distinct
        // from one entered as 0. The width below follows the same rule.
        if (!l.nulo(QStringLiteral("ITES_COMPRIMENTO")))
            r.comprimento = l.numero(QStringLiteral("ITES_COMPRIMENTO"));
        if (!l.nulo(QStringLiteral("ITES_LARGURA")))
            r.largura = l.numero(QStringLiteral("ITES_LARGURA"));
        r.responsavel = l.texto(QStringLiteral("RESPO_CODE"));
        linhas.append(r);
    }
    return linhas;
}

// The exit counterpart of visitaEntradaRecibo, with different demands: the carrier is optional
// here, but the visit's depot must exist.
std::optional<VisitaSaidaRecibo> visitaSaidaRecibo(db::Connection& c, qint64 crunId)
{
    // DEPOSITOS gives no column to the SELECT; its inner join only drops a visit whose depot has
    // no row. ARMADOR appears twice, and the booking's own line is returned as BKG_ARM_ID so that
    // it can't be confused with the visit's.
    db::Leitor l = c.le(QStringLiteral(
                            "SELECT R.DEPOT_ID, R.ACTVY_ID_OUT, R.CRUN_NUMERO, R.CRUN_INTER_OUT, R.DATA_OUT, R.VIAGEM_OUT, "
                            "R.OBS_OUT, R.PLACA_OUT, R.MOTOR_OUT, R.LACRE_PORTA, R.LACRE_EXPORT, R.LACRE_MAQUINA, R.LACRE_VENT, "
                            "R.LACRE_LONA, R.LACRE_LONE_TERM, R.TEMPERATURA, R.UMIDIDADE, R.VENTILACAO, R.SOLIC_SERV_OUT, "
                            "R.CRUN_ID_GENSET, R.LEAS_ID_OUT, R.ARM_ID_OUT, C.CNTR_TARA, C.CNTR_PAYLOAD, T.TYPE_CODE, "
                            "T.TYPE_NOME, T.TYPE_TIPO, A.ARM_NOME, N.NAV_NOME, P.PORT_NOME, CL.CLIENTE_NOME, TR.TRANSP_ID, "
                            "TR.TRANSP_NOME, B.BKG_NUMERO, B.ARM_ID AS BKG_ARM_ID, TE.TERM_NOME, OH.ONHIRE_DOC, AG.AG_NUMERO, "
                            "L.ARM_NOME AS LEAS_NOME, M.MOTO_CPF, S.STAT_NOME "
                            "FROM CNTR_RUN R "
                            "JOIN CONTAINER C ON C.CNTR_NUMERO = R.CRUN_NUMERO "
                            "JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                            "JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID "
                            "JOIN DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID "
                            "LEFT JOIN NAVIOS N ON N.NAV_ID = R.NAV_ID_OUT "
                            "LEFT JOIN PORTOS P ON P.PORT_ID = R.PORT_ID_DESC_OUT "
                            "LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = R.CLIENTE_ID_OUT "
                            "LEFT JOIN TRANSPORT TR ON TR.TRANSP_ID = R.TRANSP_ID_OUT "
                            "LEFT JOIN BOOKING B ON B.BKG_ID = R.BKG_ID "
                            "LEFT JOIN TERMINAIS TE ON TE.TERM_ID = R.TERM_ID_OUT "
                            "LEFT JOIN ONHIRE OH ON OH.ONHIRE_ID = R.ONHIRE_ID "
                            "LEFT JOIN AGENDAMENTO_EXP AG ON AG.AG_ID = R.AG_ID_OUT "
                            "LEFT JOIN ARMADOR L ON L.ARM_ID = R.LEAS_ID_OUT "
                            "LEFT JOIN MOTORISTAS M ON M.MOTO_ID = R.MOTO_ID_OUT "
                            "LEFT JOIN STATUS_TYPE S ON S.STAT_CODE = R.CRUN_STATUS "
                            "WHERE R.CRUN_ID = ?"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    VisitaSaidaRecibo v;
    v.depotId = l.id(QStringLiteral("DEPOT_ID"));
    v.atividade = inteiroOpcional(l, QStringLiteral("ACTVY_ID_OUT"));
    v.numero = l.texto(QStringLiteral("CRUN_NUMERO"));
    v.intercambio = l.id(QStringLiteral("CRUN_INTER_OUT"));
    v.data = l.dataHora(QStringLiteral("DATA_OUT"));
    // Keeps null here, while the entry receipt and the second exit model read the voyage as plain
    // text.
    v.viagem = opcional(l, QStringLiteral("VIAGEM_OUT"));
    v.observacao = l.texto(QStringLiteral("OBS_OUT"));
    v.placa = l.texto(QStringLiteral("PLACA_OUT"));
    v.motorista = l.texto(QStringLiteral("MOTOR_OUT"));
    v.lacrePorta = opcional(l, QStringLiteral("LACRE_PORTA"));
    v.lacreExport = opcional(l, QStringLiteral("LACRE_EXPORT"));
    v.lacreMaquina = opcional(l, QStringLiteral("LACRE_MAQUINA"));
    v.lacreVent = opcional(l, QStringLiteral("LACRE_VENT"));
    v.lacreLona = opcional(l, QStringLiteral("LACRE_LONA"));
    v.lacreLonaTerminal = opcional(l, QStringLiteral("LACRE_LONE_TERM"));
    // Temperature, humidity and ventilation are taken as stored text and skip the number
    // formatter, so their decimals are not rewritten with a comma.
    v.temperatura = opcional(l, QStringLiteral("TEMPERATURA"));
    v.umidade = opcional(l, QStringLiteral("UMIDIDADE"));
    v.ventilacao = opcional(l, QStringLiteral("VENTILACAO"));
    v.solicitacaoServico = opcional(l, QStringLiteral("SOLIC_SERV_OUT"));
    // Points at another row of CNTR_RUN, the genset's own visit, which gensetRecibo reads. With no
    // genset the optional can be handed on as it is.
    v.gensetId = l.id(QStringLiteral("CRUN_ID_GENSET"));
    v.leasId = l.id(QStringLiteral("LEAS_ID_OUT"));
    // This and the leasing and booking ids are left as optional ids; armadorRecibo accepts such an
    // id and gives back the name and code.
    v.armIdSaida = l.id(QStringLiteral("ARM_ID_OUT"));
    v.transpId = l.id(QStringLiteral("TRANSP_ID"));
    v.bookingArmId = l.id(QStringLiteral("BKG_ARM_ID"));
    v.tara = numero(l, QStringLiteral("CNTR_TARA"));
    v.mgw = numero(l, QStringLiteral("CNTR_PAYLOAD"));
    v.tipoCodigo = l.texto(QStringLiteral("TYPE_CODE"));
    v.tipoNome = l.texto(QStringLiteral("TYPE_NOME"));
    v.tipoTipo = l.texto(QStringLiteral("TYPE_TIPO"));
    v.armador = l.texto(QStringLiteral("ARM_NOME"));
    v.navio = l.texto(QStringLiteral("NAV_NOME"));
    v.cliente = l.texto(QStringLiteral("CLIENTE_NOME"));
    v.transportadora = l.texto(QStringLiteral("TRANSP_NOME"));
    v.terminal = l.texto(QStringLiteral("TERM_NOME"));
    v.leasing = l.texto(QStringLiteral("LEAS_NOME"));
    v.porto = opcional(l, QStringLiteral("PORT_NOME"));
    v.booking = opcional(l, QStringLiteral("BKG_NUMERO"));
    v.onHire = opcional(l, QStringLiteral("ONHIRE_DOC"));
    v.agendamento = opcional(l, QStringLiteral("AG_NUMERO"));
    v.cpf = opcional(l, QStringLiteral("MOTO_CPF"));
    // The name comes from STATUS_TYPE by the visit's status code. A code that is not in that table
    // leaves this without a value but does not stop the receipt.
    v.status = opcional(l, QStringLiteral("STAT_NOME"));
    return v;
}

// Without an id it returns before querying, so callers need not test for one. An id with no row
// ends in the same nullopt.
std::optional<ArmadorRecibo> armadorRecibo(db::Connection& c, std::optional<qint64> armId)
{
    if (!armId)
        return std::nullopt;
    db::Leitor l = c.le(QStringLiteral("SELECT ARM_NOME, ARM_CODE FROM ARMADOR WHERE ARM_ID = ?"), {*armId});
    if (!l.proxima())
        return std::nullopt;
    // Filled by position: name first, then code. Reordering the members of ArmadorRecibo would
    // swap the two without a compile error if both are text.
    return ArmadorRecibo{l.texto(QStringLiteral("ARM_NOME")), l.texto(QStringLiteral("ARM_CODE"))};
}

// A genset has a visit of its own in CNTR_RUN, so the argument is a CRUN_ID, not a genset number.
// The oil and hour meter are formatted as numbers, the tank seals copied as text.
std::optional<GensetRecibo> gensetRecibo(db::Connection& c, std::optional<qint64> crunIdGenset)
{
    if (!crunIdGenset)
        return std::nullopt;
    db::Leitor l = c.le(QStringLiteral("SELECT CRUN_NUMERO, CRUN_OLEO, CRUN_HORIMETRO, CRUN_TQ01LAC01, CRUN_TQ01LAC02, "
                                       "CRUN_TQ02LAC01, CRUN_TQ02LAC02 FROM CNTR_RUN WHERE CRUN_ID = ?"),
                        {*crunIdGenset});
    if (!l.proxima())
        return std::nullopt;
    GensetRecibo g;
    g.numero = l.texto(QStringLiteral("CRUN_NUMERO"));
    g.oleo = numero(l, QStringLiteral("CRUN_OLEO"));
    g.horimetro = numero(l, QStringLiteral("CRUN_HORIMETRO"));
    g.tanque1Lacre1 = opcional(l, QStringLiteral("CRUN_TQ01LAC01"));
    g.tanque1Lacre2 = opcional(l, QStringLiteral("CRUN_TQ01LAC02"));
    g.tanque2Lacre1 = opcional(l, QStringLiteral("CRUN_TQ02LAC01"));
    g.tanque2Lacre2 = opcional(l, QStringLiteral("CRUN_TQ02LAC02"));
    return g;
}

// Stricter than visitaSaidaRecibo: the exit carrier and the exit line are joined with inner joins,
// so a visit that has not been given both yields nullopt here even though the other exit reader
// may return it.
std::optional<VisitaSaidaModelo2> visitaSaidaModelo2(db::Connection& c, qint64 crunId)
{
    // The container is matched by CNTR_ID, where the other receipts use its number. Of the two
    // ARMADOR joins, AO is the line the unit left under and AV the line of the visit itself.
    db::Leitor l = c.le(QStringLiteral(
                            "SELECT R.DEPOT_ID, R.ACTVY_ID_OUT, R.CRUN_NUMERO, R.CRUN_INTER_OUT, R.DATA_OUT, R.VIAGEM_OUT, "
                            "R.OBS_OUT, R.PLACA_OUT, R.MOTOR_OUT, R.LACRE_PORTA, R.LACRE_EXPORT, R.LEAS_ID_OUT, R.ARM_ID_OUT, "
                            "R.ONHIRE_BOOKING, R.SOLIC_SERV_OUT, C.CNTR_TARA, T.TYPE_NOME, N.NAV_NOME, P.PORT_NOME, "
                            "CL.CLIENTE_NOME, TR.TRANSP_NOME, B.BKG_NUMERO, AO.ARM_NOME AS ARM_NOME_OUT, TE.TERM_NOME, "
                            "D.DEPOT_NOME, OH.ONHIRE_DOC, AV.ARM_NOME AS NOME_LEASING, M.MOTO_CPF "
                            "FROM CNTR_RUN R "
                            "JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                            "JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                            "JOIN TRANSPORT TR ON TR.TRANSP_ID = R.TRANSP_ID_OUT "
                            "JOIN ARMADOR AO ON AO.ARM_ID = R.ARM_ID_OUT "
                            "JOIN DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID "
                            "JOIN ARMADOR AV ON AV.ARM_ID = R.ARM_ID "
                            "LEFT JOIN NAVIOS N ON N.NAV_ID = R.NAV_ID_OUT "
                            "LEFT JOIN PORTOS P ON P.PORT_ID = R.PORT_ID_DESC_OUT "
                            "LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = R.CLIENTE_ID_OUT "
                            "LEFT JOIN BOOKING B ON B.BKG_ID = R.BKG_ID "
                            "LEFT JOIN TERMINAIS TE ON TE.TERM_ID = R.TERM_ID_OUT "
                            "LEFT JOIN ONHIRE OH ON OH.ONHIRE_ID = R.ONHIRE_ID "
                            "LEFT JOIN MOTORISTAS M ON M.MOTO_ID = R.MOTO_ID_OUT "
                            "WHERE R.CRUN_ID = ?"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    VisitaSaidaModelo2 v;
    v.depotId = l.id(QStringLiteral("DEPOT_ID"));
    v.atividade = inteiroOpcional(l, QStringLiteral("ACTVY_ID_OUT"));
    v.numero = l.texto(QStringLiteral("CRUN_NUMERO"));
    v.intercambio = l.id(QStringLiteral("CRUN_INTER_OUT"));
    v.data = l.dataHora(QStringLiteral("DATA_OUT"));
    v.viagem = l.texto(QStringLiteral("VIAGEM_OUT"));
    v.observacao = l.texto(QStringLiteral("OBS_OUT"));
    v.placa = l.texto(QStringLiteral("PLACA_OUT"));
    v.motorista = l.texto(QStringLiteral("MOTOR_OUT"));
    v.lacrePorta = opcional(l, QStringLiteral("LACRE_PORTA"));
    v.lacreExport = opcional(l, QStringLiteral("LACRE_EXPORT"));
    v.solicitacaoServico = opcional(l, QStringLiteral("SOLIC_SERV_OUT"));
    v.onHireBooking = opcional(l, QStringLiteral("ONHIRE_BOOKING"));
    v.onHireDoc = opcional(l, QStringLiteral("ONHIRE_DOC"));
    v.cpf = opcional(l, QStringLiteral("MOTO_CPF"));
    v.leasId = l.id(QStringLiteral("LEAS_ID_OUT"));
    v.armIdSaida = l.id(QStringLiteral("ARM_ID_OUT"));
    v.tara = numero(l, QStringLiteral("CNTR_TARA"));
    v.tipoNome = l.texto(QStringLiteral("TYPE_NOME"));
    v.navio = l.texto(QStringLiteral("NAV_NOME"));
    // Plain text here, whereas the other two receipts keep a missing port as no value.
    v.porto = l.texto(QStringLiteral("PORT_NOME"));
    v.cliente = l.texto(QStringLiteral("CLIENTE_NOME"));
    v.transportadora = l.texto(QStringLiteral("TRANSP_NOME"));
    v.booking = opcional(l, QStringLiteral("BKG_NUMERO"));
    v.armadorSaida = l.texto(QStringLiteral("ARM_NOME_OUT"));
    v.terminal = l.texto(QStringLiteral("TERM_NOME"));
    v.deposito = l.texto(QStringLiteral("DEPOT_NOME"));
    // Taken from the visit's ARM_ID, not from LEAS_ID_OUT. Since that join is inner, it is without
    // a value only if the name itself is null.
    v.nomeLeasing = opcional(l, QStringLiteral("NOME_LEASING"));
    return v;
}

// Works from the pre-registration instead of a visit, so it needs no row in CNTR_RUN. Type, line,
// depot and carrier must also be found, or the result is nullopt.
std::optional<PreCadastroTicket> preCadastroTicket(db::Connection& c, qint64 precadId)
{
    // The unit must be registered and the return must have its client: without either there is no
    // ticket to print.
    db::Leitor l = c.le(QStringLiteral(
                            "SELECT PR.PRECAD_CONTAINER, PR.PRECAD_DATA, PR.PRECAD_TIPO, PR.PRECAD_OFF_HIRE, PR.VIAGEM, "
                            "PR.PRECAD_BL, PR.PRECAD_MARCA, PR.PRECAD_MOTOR, PR.PRECAD_PLACA, N.NAV_NOME, CL.CLIENTE_NOME, "
                            "T.TYPE_CODE, T.TYPE_NOME, P.PORT_NOME, A.ARM_CODE, A.ARM_NOME, D.DEPOT_NOME, TR.TRANSP_NOME, "
                            "C.CNTR_TARA, C.CNTR_PAYLOAD, C.CNTR_MFR_DATE, AG.AGIMP_NUMERO "
                            "FROM PRECADRECEB PR "
                            "JOIN CNTR_TYPE T ON T.TYPE_ID = PR.TYPE_ID "
                            "JOIN ARMADOR A ON A.ARM_ID = PR.ARM_ID "
                            "JOIN DEPOSITOS D ON D.DEPOT_ID = PR.DEPOT_ID "
                            "JOIN TRANSPORT TR ON TR.TRANSP_ID = PR.TRANSP_ID "
                            "JOIN CLIENTES CL ON CL.CLIENTE_ID = PR.CLIENTE_ID "
                            "JOIN CONTAINER C ON C.CNTR_NUMERO = PR.PRECAD_CONTAINER "
                            "LEFT JOIN NAVIOS N ON N.NAV_ID = PR.NAV_ID "
                            "LEFT JOIN PORTOS P ON P.PORT_ID = PR.PORT_ID "
                            "LEFT JOIN AGENDAMENTO_IMP AG ON AG.AGIMP_ID = PR.AGIMP_ID "
                            "WHERE PR.PRECAD_ID = ?"),
                        {precadId});
    if (!l.proxima())
        return std::nullopt;
    PreCadastroTicket p;
    p.container = l.texto(QStringLiteral("PRECAD_CONTAINER"));
    p.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
    p.tipo = inteiroOpcional(l, QStringLiteral("PRECAD_TIPO"));
    p.offHire = opcional(l, QStringLiteral("PRECAD_OFF_HIRE"));
    p.viagem = l.texto(QStringLiteral("VIAGEM"));
    p.bl = opcional(l, QStringLiteral("PRECAD_BL"));
    p.marca = opcional(l, QStringLiteral("PRECAD_MARCA"));
    p.motorista = opcional(l, QStringLiteral("PRECAD_MOTOR"));
    p.placa = opcional(l, QStringLiteral("PRECAD_PLACA"));
    // Vessel, port and appointment are left-joined, so a ticket is still produced without them and
    // these fields stay without a value.
    p.navio = opcional(l, QStringLiteral("NAV_NOME"));
    p.cliente = l.texto(QStringLiteral("CLIENTE_NOME"));
    // The type is the one declared on the pre-registration (PR.TYPE_ID), while tare, payload and
    // manufacturing date come from the registered container.
    p.tipoCodigo = l.texto(QStringLiteral("TYPE_CODE"));
    p.tipoNome = l.texto(QStringLiteral("TYPE_NOME"));
    p.porto = opcional(l, QStringLiteral("PORT_NOME"));
    p.armadorCodigo = l.texto(QStringLiteral("ARM_CODE"));
    p.armadorNome = l.texto(QStringLiteral("ARM_NOME"));
    p.deposito = l.texto(QStringLiteral("DEPOT_NOME"));
    p.transportadora = l.texto(QStringLiteral("TRANSP_NOME"));
    p.tara = numero(l, QStringLiteral("CNTR_TARA"));
    p.mgw = numero(l, QStringLiteral("CNTR_PAYLOAD"));
    p.fabricacao = l.data(QStringLiteral("CNTR_MFR_DATE"));
    p.agendamento = opcional(l, QStringLiteral("AGIMP_NUMERO"));
    return p;
}

}  // namespace qv::dados
