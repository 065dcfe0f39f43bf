/*
 * Reads what the booking instruction screens show (the booking's header, its container types, the
 * units released and reserved for it) and keeps the booking's one instruction text. Both header
 * lookups share a single SELECT and differ only in their condition. The two unit lists share the
 * depot rules: one argument narrows them to a depot, the other decides whether a visit without a
 * known depot appears. Unlike a unit's instruction, a booking's has no open or completed state:
 * saving rewrites the row if there is one and inserts it otherwise, with the text normalised by
 * textoDeInstrucao.
 */
#include "planning/dados/InstrucoesBooking.h"

#include "common/Texto.h"
#include "common/dados/Valores.h"
#include "planning/dados/Instrucoes.h"

namespace qv::dados {

namespace {

// The header's statement: the booking with its line, client and cargo type (inner joins), its ship,
// ports and cargo deadline (outer joins).
const QString kCabecalho = QStringLiteral(
    "SELECT B.BKG_ID, B.BKG_NUMERO, B.BKG_DT_INC, B.BKG_EXPORTADOR, B.BKG_SITUACAO, B.VIAGEM, B.BKG_OBS, B.BKG_CARGA, "
    "B.BKG_TESTADO, B.BKG_TEMP, B.BKG_UMID, B.BKG_VENT, B.BKG_GWT, B.BKG_ARQUIVO, A.ARM_NOME, CL.CLIENTE_NOME, "
    "B.BKG_VALIDADE, B.BKG_DT_PICKUP, B.BKG_DT_INSPECAO, B.CLIENTE_CNPJ, A.ARM_ID, CL.CLIENTE_CODE, PD.PORT_ID AS PORTO_DESCARGA_ID, "
    "N.NAV_NOME, PF.PORT_NOME AS PORTO_FINAL, PD.PORT_NOME AS PORTO_DESCARGA, CG.CARG_NOME, D.DEADLINE_DATA, D.DEADLINE_AUT "
    "FROM BOOKING B "
    "JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID "
    "JOIN CLIENTES CL ON CL.CLIENTE_ID = B.CLIENTE_ID "
    "JOIN CARGAS CG ON CG.CARG_ID = B.CARG_ID "
    "LEFT JOIN NAVIOS N ON N.NAV_ID = B.NAV_ID "
    "LEFT JOIN PORTOS PF ON PF.PORT_ID = B.PORT_ID_DEST_OUT "
    "LEFT JOIN PORTOS PD ON PD.PORT_ID = B.PORT_ID_DESC_OUT "
    "LEFT JOIN DEADLINE D ON D.NAV_ID = B.NAV_ID AND D.VIAGEM = B.VIAGEM ");

// `condicao` is a fixed WHERE text with one placeholder, filled by `valor`. A booking whose line,
// client or cargo type is missing gives nullopt because of the inner joins; one without a ship is
// still found, only without ship name and deadline.
std::optional<CabecalhoBooking> cabecalho(db::Connection& c, const QString& condicao, const QVariant& valor)
{
    // The shared SELECT ends with a space, so the condition can be put straight after it. If a
    // number occurs on several bookings, the lowest BKG_ID is taken.
    db::Leitor l = c.le(kCabecalho + condicao + QStringLiteral(" ORDER BY B.BKG_ID LIMIT 1"), {valor});
    if (!l.proxima())
        return std::nullopt;
    CabecalhoBooking b;
    b.id = l.inteiro(QStringLiteral("BKG_ID"));
    b.numero = apara(l, QStringLiteral("BKG_NUMERO"));
    b.inclusao = l.data(QStringLiteral("BKG_DT_INC"));
    b.armador = apara(l, QStringLiteral("ARM_NOME"));
    b.exportadorTexto = apara(l, QStringLiteral("BKG_EXPORTADOR"));
    b.situacao = apara(l, QStringLiteral("BKG_SITUACAO"));
    b.cliente = apara(l, QStringLiteral("CLIENTE_NOME"));
    // Null is tested first so that a missing deadline gives an invalid variant and not a variant
    // holding an empty date. The other optional dates below do the same.
    b.deadlineData = l.nulo(QStringLiteral("DEADLINE_DATA")) ? QVariant() : QVariant(l.data(QStringLiteral("DEADLINE_DATA")));
    b.deadlineAut = l.valor(QStringLiteral("DEADLINE_AUT"));
    b.navio = apara(l, QStringLiteral("NAV_NOME"));
    b.viagem = apara(l, QStringLiteral("VIAGEM"));
    // Both ports come from PORTOS, so the SELECT gives their columns aliases; a plain PORT_NOME
    // would not tell discharge from final port.
    b.portoDescarga = apara(l, QStringLiteral("PORTO_DESCARGA"));
    b.observacao = apara(l, QStringLiteral("BKG_OBS"));
    b.portoFinal = apara(l, QStringLiteral("PORTO_FINAL"));
    b.cargaTexto = apara(l, QStringLiteral("BKG_CARGA"));
    b.carga = apara(l, QStringLiteral("CARG_NOME"));
    b.testado = l.valor(QStringLiteral("BKG_TESTADO"));
    b.temperatura = apara(l, QStringLiteral("BKG_TEMP"));
    b.umidade = apara(l, QStringLiteral("BKG_UMID"));
    b.ventilacao = apara(l, QStringLiteral("BKG_VENT"));
    b.gwt = l.valor(QStringLiteral("BKG_GWT"));
    b.arquivo = apara(l, QStringLiteral("BKG_ARQUIVO"));
    b.validade = l.nulo(QStringLiteral("BKG_VALIDADE")) ? QVariant() : QVariant(l.data(QStringLiteral("BKG_VALIDADE")));
    b.pickup = l.nulo(QStringLiteral("BKG_DT_PICKUP")) ? QVariant() : QVariant(l.data(QStringLiteral("BKG_DT_PICKUP")));
    // The inspection keeps its time of day, while validity and pick-up are read as days.
    b.inspecao = l.nulo(QStringLiteral("BKG_DT_INSPECAO")) ? QVariant() : QVariant(l.dataHora(QStringLiteral("BKG_DT_INSPECAO")));
    b.armId = l.inteiro(QStringLiteral("ARM_ID"));
    b.clienteCodigo = apara(l, QStringLiteral("CLIENTE_CODE"));
    b.clienteCnpj = apara(l, QStringLiteral("CLIENTE_CNPJ"));
    b.portoDescargaId = l.inteiro(QStringLiteral("PORTO_DESCARGA_ID"));
    return b;
}

}  // namespace

// The number is compared as given, with no trimming or change of letter case.
std::optional<CabecalhoBooking> bookingPorNumero(db::Connection& c, const QString& numero)
{
    return cabecalho(c, QStringLiteral("WHERE B.BKG_NUMERO = ?"), numero);
}

std::optional<CabecalhoBooking> bookingPorId(db::Connection& c, qint64 id)
{
    return cabecalho(c, QStringLiteral("WHERE B.BKG_ID = ?"), id);
}

// Takes the row with the lowest INST_BKG_ID, the same one idDaInstrucaoDoBooking returns. The text
// is passed on as stored, untrimmed.
std::optional<InstrucaoDoBooking> instrucaoDoBooking(db::Connection& c, qint64 bkgId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT INST_BKG_ID, BKG_ID, INST_TEXTO FROM INSTRUCAO_BOOKING WHERE BKG_ID = ? "
                                       "ORDER BY INST_BKG_ID LIMIT 1"),
                        {bkgId});
    if (!l.proxima())
        return std::nullopt;
    return InstrucaoDoBooking{l.inteiro(QStringLiteral("INST_BKG_ID")), l.inteiro(QStringLiteral("BKG_ID")),
                              l.texto(QStringLiteral("INST_TEXTO"))};
}

// The join selects nothing from the booking; it is there so that an instruction whose booking no
// longer exists gives nullopt.
std::optional<InstrucaoDoBooking> instrucaoBookingPorId(db::Connection& c, qint64 instBkgId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT I.INST_BKG_ID, I.BKG_ID, I.INST_TEXTO FROM INSTRUCAO_BOOKING I "
                                       "JOIN BOOKING B ON B.BKG_ID = I.BKG_ID WHERE I.INST_BKG_ID = ?"),
                        {instBkgId});
    if (!l.proxima())
        return std::nullopt;
    return InstrucaoDoBooking{l.inteiro(QStringLiteral("INST_BKG_ID")), l.inteiro(QStringLiteral("BKG_ID")),
                              l.texto(QStringLiteral("INST_TEXTO"))};
}

// One entry per booking line in line order, so a type on two lines appears twice, told apart by
// BKGCNTR_ID. The quantities stay variants, which keeps a null distinct from 0.
QList<TipoDoBooking> tiposDoBooking(db::Connection& c, qint64 bkgId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT L.BKGCNTR_ID, L.TYPE_ID, L.BKGCNTR_QTD, L.BKGCNTR_QTDSAIDO, L.BKGCNTR_QTDSALDO, "
                                       "T.TYPE_CODE, T.TYPE_DESC FROM BKGCNTR L JOIN CNTR_TYPE T ON T.TYPE_ID = L.TYPE_ID "
                                       "WHERE L.BKG_ID = ? ORDER BY L.BKGCNTR_ID"),
                        {bkgId});
    QList<TipoDoBooking> r;
    // The values are matched to the fields by position, so their order must follow the order of
    // TipoDoBooking's fields.
    while (l.proxima())
        r.append({l.inteiro(QStringLiteral("TYPE_ID")), l.inteiro(QStringLiteral("BKGCNTR_ID")), apara(l, QStringLiteral("TYPE_CODE")),
                  apara(l, QStringLiteral("TYPE_DESC")), l.valor(QStringLiteral("BKGCNTR_QTD")),
                  l.valor(QStringLiteral("BKGCNTR_QTDSAIDO")), l.valor(QStringLiteral("BKGCNTR_QTDSALDO"))});
    return r;
}

namespace {

// The inner join drops visits whose depot is missing or not in DEPOSITOS; the left join keeps them
// without a code. The text refers to R, so it must come after CNTR_RUN R in the FROM.
QString juncaoDoDeposito(bool soComDeposito)
{
    return soComDeposito ? QStringLiteral("JOIN DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID ")
                         : QStringLiteral("LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID ");
}

}  // namespace

// The units of the booking whose visit is completed ('T'). Carrier and pre-registration come by
// left joins, so a unit that left without them is still listed.
QList<ContainerLiberado> containersLiberados(db::Connection& c, qint64 bkgId, std::optional<int> depot, bool soComDeposito)
{
    QString sql = QStringLiteral("SELECT R.BKG_STATUS, R.CRUN_INTER_OUT, R.CRUN_NUMERO, T.TYPE_CODE, T.TYPE_NOME, C.CNTR_TARA, "
                                 "P.PRECAD_DATA, R.DATA_OUT, R.PLACA_OUT, R.LACRE_EXPORT, TR.TRANSP_NOME, D.DEPOT_CODE FROM CNTR_RUN R "
                                 "JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID ") +
                  juncaoDoDeposito(soComDeposito) +
                  QStringLiteral("JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                 "LEFT JOIN TRANSPORT TR ON TR.TRANSP_ID = R.TRANSP_ID_OUT "
                                 "LEFT JOIN PRECADASTRO P ON P.PRECAD_ID = R.PRECAD_ID_OUT "
                                 "WHERE R.BKG_ID = ? AND R.CRUN_COMPLETED = 'T'");
    QVariantList params{bkgId};
    // Tests whether a depot was given, not its value: depot 0 would filter by 0, and only nullopt
    // means every depot.
    if (depot) {
        sql += QStringLiteral(" AND R.DEPOT_ID = ?");
        // Appended after the booking's id because the placeholders are filled in order and this
        // one comes last.
        params << *depot;
    }
    // CRUN_ID settles ties, so a unit with two visits and equal departure times keeps the same
    // order at each reading.
    sql += QStringLiteral(" ORDER BY R.CRUN_NUMERO, R.DATA_OUT, R.CRUN_ID");
    db::Leitor l = c.le(sql, params);
    QList<ContainerLiberado> r;
    while (l.proxima()) {
        ContainerLiberado x;
        x.status = apara(l, QStringLiteral("BKG_STATUS"));
        x.eir = l.valor(QStringLiteral("CRUN_INTER_OUT"));
        x.numero = apara(l, QStringLiteral("CRUN_NUMERO"));
        x.codigoTipo = apara(l, QStringLiteral("TYPE_CODE"));
        x.nomeTipo = apara(l, QStringLiteral("TYPE_NOME"));
        x.tara = l.valor(QStringLiteral("CNTR_TARA"));
        // Comes from the pre-registration, so there is none when the visit has no such row.
        x.chegada = l.dataHora(QStringLiteral("PRECAD_DATA"));
        x.saida = l.dataHora(QStringLiteral("DATA_OUT"));
        x.placa = apara(l, QStringLiteral("PLACA_OUT"));
        x.lacreExportacao = apara(l, QStringLiteral("LACRE_EXPORT"));
        x.transportadora = apara(l, QStringLiteral("TRANSP_NOME"));
        x.deposito = apara(l, QStringLiteral("DEPOT_CODE"));
        r.append(x);
    }
    return r;
}

// Starts from the reservations and reaches unit, type and depot through the visit. The visit's
// completion is not tested, so a reservation is listed whether or not its unit has left; DATA_OUT
// shows which.
QList<ContainerReservado> containersReservados(db::Connection& c, qint64 bkgId, std::optional<int> depot, bool soComDeposito)
{
    // The reservation's depot is its visit's (a reservation row carries none of its own).
    QString sql = QStringLiteral("SELECT S.CRBKG_ID, S.CRBKG_VISTOR, S.CRBKG_DATA, R.CRUN_NUMERO, R.DATA_OUT, T.TYPE_CODE, T.TYPE_NOME, D.DEPOT_CODE "
                                 "FROM CNTR_RESBKG S JOIN CNTR_RUN R ON R.CRUN_ID = S.CRUN_ID ") +
                  juncaoDoDeposito(soComDeposito) +
                  QStringLiteral("JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                                 "JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID WHERE S.BKG_ID = ?");
    QVariantList params{bkgId};
    // The same depot rule as in containersLiberados, applied to the visit's depot.
    if (depot) {
        sql += QStringLiteral(" AND R.DEPOT_ID = ?");
        params << *depot;
    }
    sql += QStringLiteral(" ORDER BY R.CRUN_NUMERO, S.CRBKG_ID");
    db::Leitor l = c.le(sql, params);
    QList<ContainerReservado> r;
    while (l.proxima()) {
        ContainerReservado x;
        x.id = l.inteiro(QStringLiteral("CRBKG_ID"));
        x.numero = apara(l, QStringLiteral("CRUN_NUMERO"));
        x.codigoTipo = apara(l, QStringLiteral("TYPE_CODE"));
        x.nomeTipo = apara(l, QStringLiteral("TYPE_NOME"));
        x.vistoriador = apara(l, QStringLiteral("CRBKG_VISTOR"));
        // The inspection is read as a day, the departure below with its time.
        x.vistoria = l.data(QStringLiteral("CRBKG_DATA"));
        x.saida = l.dataHora(QStringLiteral("DATA_OUT"));
        x.deposito = apara(l, QStringLiteral("DEPOT_CODE"));
        r.append(x);
    }
    return r;
}

// For callers that need only to know whether the booking has an instruction, and which one,
// without loading its text.
std::optional<qint64> idDaInstrucaoDoBooking(db::Connection& c, qint64 bkgId)
{
    const QVariant id = c.scalar(QStringLiteral("SELECT INST_BKG_ID FROM INSTRUCAO_BOOKING WHERE BKG_ID = ? ORDER BY INST_BKG_ID LIMIT 1"), {bkgId});
    if (!id.isValid() || id.isNull())
        return std::nullopt;
    return id.toLongLong();
}

// Tries the UPDATE first and inserts only when it matched no row, so no earlier lookup is needed
// and a row added meanwhile is rewritten, not duplicated. An empty text is stored like another;
// removing the instruction is left to excluiInstrucoesDoBooking.
InstrucaoBookingGravada gravaInstrucaoBooking(db::Connection& c, qint64 bkgId, const QString& texto)
{
    const QString t = textoDeInstrucao(texto);
    // The booking's row, whichever workstation wrote it since this one looked the booking up: the
    // schema keeps one row per booking.
    const QVariant id = c.scalar(QStringLiteral("UPDATE INSTRUCAO_BOOKING SET INST_TEXTO = ? WHERE BKG_ID = ? RETURNING INST_BKG_ID"),
                                 {t, bkgId});
    // A returned id means that the row existed; the false beside it tells the caller that nothing
    // was inserted.
    if (id.isValid())
        return {id.toLongLong(), false};
    return {c.scalar(QStringLiteral("INSERT INTO INSTRUCAO_BOOKING (BKG_ID, INST_TEXTO) VALUES (?, ?) RETURNING INST_BKG_ID"), {bkgId, t})
                .toLongLong(),
            true};
}

// Deletes by booking, not by instruction id, and returns how many rows went; 0 means there was no
// instruction left to delete.
int excluiInstrucoesDoBooking(db::Connection& c, qint64 bkgId)
{
    return c.exec(QStringLiteral("DELETE FROM INSTRUCAO_BOOKING WHERE BKG_ID = ?"), {bkgId}).numRowsAffected();
}

}  // namespace qv::dados
