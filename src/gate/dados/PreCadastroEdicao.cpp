/*
 * Reads and writes a truck's release pre-registration, held against either a booking or a lessor's
 * reservation. The look-ups turn a typed number or a stored id into a struct, with nullopt when no
 * row matches; rows pass through a few private readers, so a query must select every column its
 * reader names. The save repeats the balance check, records the driver, inserts or updates the
 * PRECADASTRO row, and then sees to the integration row, the logs, the booking, the appointment
 * and the exporter's conversion. Unloading cuts the link between a container's visit and that row.
 * Nothing here opens a transaction: the save and the unloading make several writes, so the caller
 * must hold one around them.
 */
#include "gate/dados/PreCadastroEdicao.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "common/dados/Valores.h"
#include "containers/regras/Conversao.h"
#include "containers/regras/Integracao.h"
#include "containers/regras/MotoristasPortaria.h"

#include <QStringList>

namespace qv::dados {

namespace {

// Shared by the driver's and the truck's log rows of a save, so that both stand under one routine
// name. The unloading builds its own text, which ends in the plate.
const QString kRotinaPreExport = QStringLiteral("Pre-Export - Talvik");

// Tests for null before reading, so that "no date stored" reaches the form as nullopt and not as a
// date value it would have to interpret.
std::optional<QDate> dataOpcional(const db::Leitor& l, const QString& coluna)
{
    if (l.nulo(coluna))
        return std::nullopt;
    return l.data(coluna);
}

// The columns of a booking the form shows, with the joins both reads share; the client, cargo and line
// joins are given by the caller (inner for the booking box, outer for a stored row's load).
QString sqlBooking(const QString& juncoes, const QString& onde)
{
    // The select list uses the aliases CL, CG and A, which this text does not join itself:
    // `juncoes` must bring all three or the statement fails. Both arguments are spliced in as SQL,
    // so callers pass literals and bind the value through the one `?` in `onde`. When a booking
    // number is repeated, the lowest BKG_ID is taken on every run.
    return QStringLiteral(
               "SELECT B.BKG_ID, B.BKG_NUMERO, B.BKG_TIPO, B.ARM_ID, A.ARM_CODE, A.ARM_NOME, A.ARM_TYPE, B.BKG_VALIDADE, "
               "B.BKG_EXPORTADOR, B.BKG_OBS, B.BKG_TESTADO, B.BKG_CANCEL, B.BKG_SITUACAO, B.BKG_PROBE, CL.CLIENTE_CODE, "
               "B.NAV_ID, N.NAV_NOME, B.VIAGEM, B.BKG_CARGA, B.PORT_ID_DESC_OUT, P.PORT_NOME, P.PORT_CODE, B.BKG_UMID, "
               "B.BKG_VENT, B.BKG_TEMP, CG.CARG_CODE, T.TERM_CODE, B.BKG_DT_PICKUP "
               "FROM BOOKING B ")
        + juncoes
        + QStringLiteral(" LEFT JOIN NAVIOS N ON N.NAV_ID = B.NAV_ID "
                         "LEFT JOIN PORTOS P ON P.PORT_ID = B.PORT_ID_DESC_OUT "
                         "LEFT JOIN TERMINAIS T ON T.TERM_ID = B.TERM_ID WHERE ")
        + onde + QStringLiteral(" ORDER BY B.BKG_ID LIMIT 1");
}

// Serves both full booking reads, so a column added here must also go into sqlBooking. ARM_CODE is
// kept as stored while the other plain texts go through apara; anything that compares line codes
// has to allow for padding.
BookingDoPreCadastro leBooking(const db::Leitor& l)
{
    BookingDoPreCadastro b;
    b.bkgId = l.inteiro(QStringLiteral("BKG_ID"));
    b.numero = apara(l, QStringLiteral("BKG_NUMERO"));
    b.tipo = inteiroOpcional(l, QStringLiteral("BKG_TIPO"));
    b.armId = l.inteiro(QStringLiteral("ARM_ID"));
    b.armCode = l.texto(QStringLiteral("ARM_CODE"));
    b.armNome = apara(l, QStringLiteral("ARM_NOME"));
    b.armType = apara(l, QStringLiteral("ARM_TYPE"));
    b.validade = dataOpcional(l, QStringLiteral("BKG_VALIDADE"));
    b.exportador = apara(l, QStringLiteral("BKG_EXPORTADOR"));
    b.obs = apara(l, QStringLiteral("BKG_OBS"));
    b.testado = apara(l, QStringLiteral("BKG_TESTADO"));
    b.cancel = apara(l, QStringLiteral("BKG_CANCEL"));
    b.situacao = apara(l, QStringLiteral("BKG_SITUACAO"));
    b.probe = apara(l, QStringLiteral("BKG_PROBE"));
    // The client code and, further down, humidity, ventilation and temperature are optional texts,
    // so a null column stays distinct from a blank one. A missing client is possible only in the
    // read by id, which joins CLIENTES as optional.
    b.clienteCode = textoOpcional(l, QStringLiteral("CLIENTE_CODE"));
    b.navId = l.inteiro(QStringLiteral("NAV_ID"));
    b.navNome = apara(l, QStringLiteral("NAV_NOME"));
    b.viagem = apara(l, QStringLiteral("VIAGEM"));
    b.carga = apara(l, QStringLiteral("BKG_CARGA"));
    b.portId = l.inteiro(QStringLiteral("PORT_ID_DESC_OUT"));
    b.portNome = apara(l, QStringLiteral("PORT_NOME"));
    b.portCode = apara(l, QStringLiteral("PORT_CODE"));
    b.umid = textoOpcional(l, QStringLiteral("BKG_UMID"));
    b.vent = textoOpcional(l, QStringLiteral("BKG_VENT"));
    b.temp = textoOpcional(l, QStringLiteral("BKG_TEMP"));
    b.cargCode = apara(l, QStringLiteral("CARG_CODE"));
    b.termCode = apara(l, QStringLiteral("TERM_CODE"));
    b.pickup = dataOpcional(l, QStringLiteral("BKG_DT_PICKUP"));
    return b;
}

// The ARM_* columns here belong to the lessor: both reservation queries bind the alias L to
// O.LEAS_ID, which is why ARM_ID fills leasId. A query selecting the reservation's own line under
// these names would silently swap the two.
ReservaDoPreCadastro leReserva(const db::Leitor& l)
{
    ReservaDoPreCadastro r;
    r.onhireId = l.inteiro(QStringLiteral("ONHIRE_ID"));
    r.documento = apara(l, QStringLiteral("ONHIRE_DOC"));
    r.leasId = l.inteiro(QStringLiteral("ARM_ID"));
    r.leasNome = l.texto(QStringLiteral("ARM_NOME"));
    r.leasType = apara(l, QStringLiteral("ARM_TYPE"));
    r.leasCode = apara(l, QStringLiteral("ARM_CODE"));
    r.expira = dataOpcional(l, QStringLiteral("ONHIRE_EXPIRE"));
    r.diasCarencia = inteiroOpcional(l, QStringLiteral("ARM_ONHIRE_DIAS"));
    return r;
}

// Needs the BKGCNTR columns as well as the type's, so it suits queries built on kColunasLinha;
// tipoPorCodigo, which has no booking line, fills its struct by hand.
LinhaDoPreCadastro leLinha(const db::Leitor& l)
{
    LinhaDoPreCadastro t;
    t.typeId = l.inteiro(QStringLiteral("TYPE_ID"));
    t.typeCode = apara(l, QStringLiteral("TYPE_CODE"));
    t.typeNome = apara(l, QStringLiteral("TYPE_NOME"));
    t.modelo = apara(l, QStringLiteral("TYPE_TIPO"));
    t.tamanho = int(l.inteiro(QStringLiteral("TYPE_TAM")));
    t.qtd = l.inteiro(QStringLiteral("BKGCNTR_QTD"));
    // A null quantity gone out is kept as nullopt, apart from a stored 0, so the caller can tell a
    // line never written to from one that counts zero.
    t.saido = l.nulo(QStringLiteral("BKGCNTR_QTDSAIDO")) ? std::nullopt : std::optional<qint64>(l.inteiro(QStringLiteral("BKGCNTR_QTDSAIDO")));
    t.saldo = l.inteiro(QStringLiteral("BKGCNTR_QTDSALDO"));
    return t;
}

// Expects the aliases T (CNTR_TYPE) and L (BKGCNTR) in the query. The trailing blank matters,
// because callers append "FROM" straight after it.
const QString kColunasLinha = QStringLiteral(
    "T.TYPE_ID, T.TYPE_CODE, T.TYPE_NOME, T.TYPE_TIPO, T.TYPE_TAM, L.BKGCNTR_QTD, L.BKGCNTR_QTDSAIDO, L.BKGCNTR_QTDSALDO ");

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The booking box

std::optional<BookingDoPreCadastro> bookingDoPreCadastro(db::Connection& c, const QString& numero)
{
    // The inner joins make client, cargo and line compulsory: a booking that lacks one of them is
    // reported as not found, just like an unknown number. The number is compared exactly as given,
    // so any trimming or upper-casing belongs to the caller.
    db::Leitor l = c.le(sqlBooking(QStringLiteral("JOIN CLIENTES CL ON CL.CLIENTE_ID = B.CLIENTE_ID "
                                                  "JOIN CARGAS CG ON CG.CARG_ID = B.CARG_ID "
                                                  "JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID"),
                                   QStringLiteral("B.BKG_NUMERO = ?")),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    return leBooking(l);
}

// Loads the booking of a row already saved, so a client or cargo that is missing must not hide it.
// The line is still an inner join: a booking whose ARM_ID has no ARMADOR row gives nullopt here
// too.
std::optional<BookingDoPreCadastro> bookingDoPreCadastroPorId(db::Connection& c, qint64 bkgId)
{
    db::Leitor l = c.le(sqlBooking(QStringLiteral("LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = B.CLIENTE_ID "
                                                  "LEFT JOIN CARGAS CG ON CG.CARG_ID = B.CARG_ID "
                                                  "JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID"),
                                   QStringLiteral("B.BKG_ID = ?")),
                        {bkgId});
    if (!l.proxima())
        return std::nullopt;
    return leBooking(l);
}

// Fills just the id, number, vessel and voyage; the other fields keep their defaults and must not
// be read as the booking's data. With no joins, it finds the booking even when its client, cargo
// or line is missing, which bookingDoPreCadastro would not.
std::optional<BookingDoPreCadastro> bookingDeEmbarquePorId(db::Connection& c, qint64 bkgId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT BKG_ID, BKG_NUMERO, NAV_ID, VIAGEM FROM BOOKING WHERE BKG_ID = ?"), {bkgId});
    if (!l.proxima())
        return std::nullopt;
    BookingDoPreCadastro b;
    b.bkgId = l.inteiro(QStringLiteral("BKG_ID"));
    b.numero = apara(l, QStringLiteral("BKG_NUMERO"));
    b.navId = l.inteiro(QStringLiteral("NAV_ID"));
    b.viagem = apara(l, QStringLiteral("VIAGEM"));
    return b;
}

// The second ARMADOR join (CL) contributes no column; it is there as a condition, so a reservation
// whose own line is not registered is not found by its document. With a repeated document the
// lowest ONHIRE_ID wins.
std::optional<ReservaDoPreCadastro> reservaPorDocumento(db::Connection& c, const QString& documento)
{
    db::Leitor l = c.le(QStringLiteral("SELECT O.ONHIRE_ID, O.ONHIRE_DOC, O.ONHIRE_EXPIRE, L.ARM_ID, L.ARM_NOME, L.ARM_TYPE, "
                                       "L.ARM_CODE, L.ARM_ONHIRE_DIAS FROM ONHIRE O "
                                       "JOIN ARMADOR L ON L.ARM_ID = O.LEAS_ID JOIN ARMADOR CL ON CL.ARM_ID = O.ARM_ID "
                                       "WHERE O.ONHIRE_DOC = ? ORDER BY O.ONHIRE_ID LIMIT 1"),
                        {documento});
    if (!l.proxima())
        return std::nullopt;
    return leReserva(l);
}

// Unlike the search by document, this one does not ask for the reservation's own line, so a
// reservation already recorded on a row still loads when that line is gone. The lessor is required
// in both.
std::optional<ReservaDoPreCadastro> reservaPorId(db::Connection& c, qint64 onhireId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT O.ONHIRE_ID, O.ONHIRE_DOC, O.ONHIRE_EXPIRE, L.ARM_ID, L.ARM_NOME, L.ARM_TYPE, "
                                       "L.ARM_CODE, L.ARM_ONHIRE_DIAS FROM ONHIRE O JOIN ARMADOR L ON L.ARM_ID = O.LEAS_ID "
                                       "WHERE O.ONHIRE_ID = ?"),
                        {onhireId});
    if (!l.proxima())
        return std::nullopt;
    return leReserva(l);
}

// An armId of 0 or less drops the line filter, and the first schedule of the vessel and voyage is
// taken whatever its line. With a positive armId, a schedule of another line does not match.
qint64 scheduleExpDoBooking(db::Connection& c, qint64 navId, const QString& viagem, qint64 armId)
{
    QString sql = QStringLiteral("SELECT SCHE_EXP_ID FROM SCHEDULE_EXP WHERE NAV_ID = ? AND SCHE_EXP_VIAGEM = ?");
    QVariantList v{navId, viagem};
    // The condition and its value are added together, since placeholders are bound by position.
    // The ORDER BY has to come after this block to stay behind the last condition.
    if (armId > 0) {
        sql += QStringLiteral(" AND ARM_ID = ?");
        v.append(armId);
    }
    sql += QStringLiteral(" ORDER BY SCHE_EXP_ID LIMIT 1");
    return c.scalar(sql, v).toLongLong();
}

// Lists the units reserved for the booking whose visit is still open; a reservation drops out of
// the list once its visit is completed, although its CNTR_RESBKG row may remain. The inner joins
// also leave out a visit whose container or type is not registered.
QList<ReservaDoBookingPreCadastro> reservasDoBookingPreCadastro(db::Connection& c, qint64 bkgId)
{
    QList<ReservaDoBookingPreCadastro> out;
    db::Leitor l = c.le(QStringLiteral("SELECT R.CRBKG_ID, V.CRUN_NUMERO, T.TYPE_CODE, T.TYPE_NOME, R.CRBKG_VISTOR, R.CRBKG_DATA "
                                       "FROM CNTR_RESBKG R JOIN CNTR_RUN V ON V.CRUN_ID = R.CRUN_ID "
                                       "JOIN CONTAINER K ON K.CNTR_ID = V.CNTR_ID JOIN CNTR_TYPE T ON T.TYPE_ID = K.TYPE_ID "
                                       "WHERE R.BKG_ID = ? AND V.CRUN_COMPLETED = 'F' ORDER BY V.CRUN_NUMERO"),
                        {bkgId});
    while (l.proxima()) {
        ReservaDoBookingPreCadastro r;
        r.crbkgId = l.inteiro(QStringLiteral("CRBKG_ID"));
        r.numero = apara(l, QStringLiteral("CRUN_NUMERO"));
        r.typeCode = apara(l, QStringLiteral("TYPE_CODE"));
        r.typeNome = apara(l, QStringLiteral("TYPE_NOME"));
        r.vistoriador = apara(l, QStringLiteral("CRBKG_VISTOR"));
        r.dataVistoria = l.data(QStringLiteral("CRBKG_DATA"));
        out.append(r);
    }
    return out;
}

// Any appointment of the booking counts, whatever its status and whether or not it has been used,
// as the query has no other condition.
bool bookingTemAgendamento(db::Connection& c, qint64 bkgId)
{
    return c.le(QStringLiteral("SELECT 1 FROM AGENDAMENTO_EXP WHERE BKG_ID = ? LIMIT 1"), {bkgId}).proxima();
}

// ---------------------------------------------------------------------------------------------------
// Container types and counts

QList<LinhaDoPreCadastro> tiposComSaldo(db::Connection& c, qint64 bkgId, const QString& inicio)
{
    // The balance test is made in SQL, where a null is not greater than zero: lines with a null,
    // zero or negative balance are not offered. This is stricter than recusaDoSaldo, which refuses
    // on exactly zero.
    QString sql = QStringLiteral("SELECT ") + kColunasLinha
                  + QStringLiteral("FROM CNTR_TYPE T JOIN BKGCNTR L ON L.TYPE_ID = T.TYPE_ID "
                                   "WHERE L.BKG_ID = ? AND L.BKGCNTR_QTDSALDO > 0");
    QVariantList v{bkgId};
    // With a typed beginning the rows come in TYPE_ID order, and without one by name. Each branch
    // therefore adds its own ORDER BY, after its last condition.
    if (!inicio.isEmpty()) {
        sql += QStringLiteral(" AND T.TYPE_NOME LIKE ? ORDER BY T.TYPE_ID");
        QString padrao = semApostrofos(inicio);
        // The LIKE wildcards are removed from what was typed, so they cannot widen the search:
        // "20%D_V" becomes "20DV" and is bound as "20DV%". A lone "%" becomes the pattern "%",
        // which lists every named type with balance.
        padrao.replace(QLatin1Char('%'), QString()).replace(QLatin1Char('_'), QString());
        v.append(padrao + QLatin1Char('%'));
    } else {
        sql += QStringLiteral(" ORDER BY T.TYPE_NOME, T.TYPE_ID");
    }
    QList<LinhaDoPreCadastro> out;
    db::Leitor l = c.le(sql, v);
    while (l.proxima())
        out.append(leLinha(l));
    return out;
}

// Applies the same balance condition as tiposComSaldo, so a code typed by hand is accepted just
// when the list would have offered it. Nullopt does not say whether the code is unknown, absent
// from the booking or used up.
std::optional<LinhaDoPreCadastro> tipoComSaldoPorCodigo(db::Connection& c, qint64 bkgId, const QString& codigo)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ") + kColunasLinha
                            + QStringLiteral("FROM CNTR_TYPE T JOIN BKGCNTR L ON L.TYPE_ID = T.TYPE_ID "
                                             "WHERE T.TYPE_CODE = ? AND L.BKG_ID = ? AND L.BKGCNTR_QTDSALDO > 0 LIMIT 1"),
                        {codigo, bkgId});
    if (!l.proxima())
        return std::nullopt;
    return leLinha(l);
}

// No balance condition here: a line already used up is still found, so its quantities can be shown
// for a type that tipoComSaldoPorCodigo would no longer return.
std::optional<LinhaDoPreCadastro> linhaDoBooking(db::Connection& c, qint64 bkgId, qint64 typeId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ") + kColunasLinha
                            + QStringLiteral("FROM CNTR_TYPE T JOIN BKGCNTR L ON L.TYPE_ID = T.TYPE_ID "
                                             "WHERE T.TYPE_ID = ? AND L.BKG_ID = ? LIMIT 1"),
                        {typeId, bkgId});
    if (!l.proxima())
        return std::nullopt;
    return leLinha(l);
}

// Looks the type up without a booking, so the quantity fields keep their defaults and say nothing
// about a balance. With a repeated code the lowest TYPE_ID is taken.
std::optional<LinhaDoPreCadastro> tipoPorCodigo(db::Connection& c, const QString& codigo)
{
    db::Leitor l = c.le(QStringLiteral("SELECT TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_TIPO, TYPE_TAM FROM CNTR_TYPE "
                                       "WHERE TYPE_CODE = ? ORDER BY TYPE_ID LIMIT 1"),
                        {codigo});
    if (!l.proxima())
        return std::nullopt;
    LinhaDoPreCadastro t;
    t.typeId = l.inteiro(QStringLiteral("TYPE_ID"));
    t.typeCode = apara(l, QStringLiteral("TYPE_CODE"));
    t.typeNome = apara(l, QStringLiteral("TYPE_NOME"));
    t.modelo = apara(l, QStringLiteral("TYPE_TIPO"));
    t.tamanho = int(l.inteiro(QStringLiteral("TYPE_TAM")));
    return t;
}

// Counts open rows and not distinct trucks: a plate with two open rows for the type counts twice.
// An agId above zero narrows the count to that appointment; otherwise rows with and without one
// are counted alike.
int caminhoesDoBooking(db::Connection& c, qint64 bkgId, qint64 typeId, qint64 agId)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO WHERE PRECAD_COMPLETED = 'F' AND BKG_ID = ? AND TYPE_ID = ?");
    QVariantList v{bkgId, typeId};
    if (agId > 0) {
        sql += QStringLiteral(" AND AG_ID = ?");
        v.append(agId);
    }
    return c.scalar(sql, v).toInt();
}

// Counts distinct plates where caminhoesDoBooking counts rows. Trimming first makes "ABC1234" and
// "ABC1234 " one plate, and COUNT(DISTINCT) ignores null plates: three open rows holding those two
// and a null give 1.
int placasDoBooking(db::Connection& c, qint64 bkgId, qint64 typeId)
{
    return c.scalar(QStringLiteral("SELECT COUNT(DISTINCT TRIM(PRECAD_PLACA)) FROM PRECADASTRO "
                                   "WHERE PRECAD_COMPLETED = 'F' AND BKG_ID = ? AND TYPE_ID = ?"),
                    {bkgId, typeId})
        .toInt();
}

// Looks for the type code exactly as 'GEN' among the booking's lines and ignores the balance, so a
// line already used up still answers true.
bool bookingTemGenset(db::Connection& c, qint64 bkgId)
{
    return c.le(QStringLiteral("SELECT 1 FROM BKGCNTR L JOIN CNTR_TYPE T ON T.TYPE_ID = L.TYPE_ID "
                               "WHERE L.BKG_ID = ? AND T.TYPE_CODE = 'GEN' LIMIT 1"),
                {bkgId})
        .proxima();
}

// A driver is taken as active when both MOTO_ATIVO and MOTO_COMPLETED are null; any stored value,
// whatever it is, excludes the row. The two optionals mean different things: the outer one is
// empty when no driver matches, the inner one when the driver exists but has a null name.
std::optional<std::pair<qint64, std::optional<QString>>> motoristaAtivoPorCpf(db::Connection& c, const QString& cpf)
{
    db::Leitor l = c.le(QStringLiteral("SELECT MOTO_ID, MOTO_NOME FROM MOTORISTAS WHERE MOTO_CPF = ? AND MOTO_ATIVO IS NULL "
                                       "AND MOTO_COMPLETED IS NULL ORDER BY MOTO_ID LIMIT 1"),
                        {cpf});
    if (!l.proxima())
        return std::nullopt;
    return std::make_pair(l.inteiro(QStringLiteral("MOTO_ID")), textoOpcional(l, QStringLiteral("MOTO_NOME")));
}

// Counts the plate's open rows over all kinds and bookings, limited to types of the given size.
// The plate is compared as given, without the TRIM that placasDoBooking applies, and a row whose
// type is not registered is not counted.
int preCadastrosAbertosDaPlaca(db::Connection& c, const QString& placa, int tamanho)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO P JOIN CNTR_TYPE T ON T.TYPE_ID = P.TYPE_ID "
                                   "WHERE P.PRECAD_COMPLETED = 'F' AND P.PRECAD_PLACA = ? AND T.TYPE_TAM = ?"),
                    {placa, tamanho})
        .toInt();
}

// ---------------------------------------------------------------------------------------------------
// The export appointment

namespace {

// Ends with a comma on purpose: each of the two appointment queries appends its own DOCUMENTO,
// BKG_DT_PICKUP, LINHA_ID and PORTO_ID. Both must also define the aliases A, TR, T, F, D and AR.
const QString kColunasAgendamento = QStringLiteral(
    "A.AG_ID, A.AG_DATA, TR.TRANSP_CODE, T.TYPE_CODE, A.AG_TIPO, A.AG_GENSET, A.AG_STATUS, A.AG_QTD, A.AG_PAYLOAD, "
    "F.HR_FAIXA, A.AG_OLEO, A.AG_VISTORIA, A.AG_PLACA, A.AG_MOTO_RG, A.AG_COMPLETED, A.AG_AUTOR, D.DEPOT_CODE, "
    "D.DEPOT_NOME, D.DEPOT_ID, A.AG_MOTO_NOME, A.AG_OBS, AR.ARM_CODE, A.AG_TIPO_CAD, ");

// Reads either variant of an appointment through the same column names, so both queries must
// supply all of them, with a constant where the variant has no such value. Status, plate, driver's
// document, notes, completion mark, author and registration kind are taken as stored, without
// trimming.
AgendamentoDoPreCadastro leAgendamento(const db::Leitor& l, bool doContrato)
{
    AgendamentoDoPreCadastro a;
    a.doContrato = doContrato;
    a.agId = l.inteiro(QStringLiteral("AG_ID"));
    a.documento = apara(l, QStringLiteral("DOCUMENTO"));
    a.data = l.dataHora(QStringLiteral("AG_DATA"));
    a.transpCode = apara(l, QStringLiteral("TRANSP_CODE"));
    a.typeCode = apara(l, QStringLiteral("TYPE_CODE"));
    a.tipo = apara(l, QStringLiteral("AG_TIPO"));
    a.genset = apara(l, QStringLiteral("AG_GENSET"));
    a.status = l.texto(QStringLiteral("AG_STATUS"));
    a.qtd = inteiroOpcional(l, QStringLiteral("AG_QTD"));
    a.payload = inteiroOpcional(l, QStringLiteral("AG_PAYLOAD"));
    a.faixa = textoOpcional(l, QStringLiteral("HR_FAIXA"));
    a.oleo = numeroOpcional(l, QStringLiteral("AG_OLEO"));
    a.vistoria = apara(l, QStringLiteral("AG_VISTORIA"));
    a.pickup = dataOpcional(l, QStringLiteral("BKG_DT_PICKUP"));
    a.placa = l.texto(QStringLiteral("AG_PLACA"));
    a.cpf = l.texto(QStringLiteral("AG_MOTO_RG"));
    a.motorista = apara(l, QStringLiteral("AG_MOTO_NOME"));
    a.obs = l.texto(QStringLiteral("AG_OBS"));
    a.completed = l.texto(QStringLiteral("AG_COMPLETED"));
    a.autor = l.texto(QStringLiteral("AG_AUTOR"));
    a.tipoCad = l.texto(QStringLiteral("AG_TIPO_CAD"));
    a.armId = l.inteiro(QStringLiteral("LINHA_ID"));
    a.portId = l.inteiro(QStringLiteral("PORTO_ID"));
    a.depotId = l.inteiro(QStringLiteral("DEPOT_ID"));
    a.depotCode = apara(l, QStringLiteral("DEPOT_CODE"));
    a.depotNome = apara(l, QStringLiteral("DEPOT_NOME"));
    a.armCode = apara(l, QStringLiteral("ARM_CODE"));
    return a;
}

}  // namespace

// Tries the number as a booking appointment first and as a contract one after that, so the booking
// wins when both would match. Carrier, type and depot are compulsory in either query, and the
// booking's port in the first: without them the appointment is not found. The time slot alone is
// optional.
std::optional<AgendamentoDoPreCadastro> agendamentoPorNumero(db::Connection& c, const QString& numero)
{
    {
        // Lives in a block of its own so that this reader is destroyed before the second query is
        // run on the same connection.
        db::Leitor l = c.le(QStringLiteral("SELECT ") + kColunasAgendamento
                                + QStringLiteral("B.BKG_NUMERO AS DOCUMENTO, B.BKG_DT_PICKUP, B.ARM_ID AS LINHA_ID, P.PORT_ID AS PORTO_ID "
                                                 "FROM AGENDAMENTO_EXP A JOIN BOOKING B ON B.BKG_ID = A.BKG_ID "
                                                 "JOIN TRANSPORT TR ON TR.TRANSP_ID = A.TRANSP_ID JOIN CNTR_TYPE T ON T.TYPE_ID = A.TYPE_ID "
                                                 "JOIN DEPOSITOS D ON D.DEPOT_ID = A.DEPOT_ID JOIN PORTOS P ON P.PORT_ID = B.PORT_ID_DESC_OUT "
                                                 "JOIN ARMADOR AR ON AR.ARM_ID = B.ARM_ID LEFT JOIN V_AGENDA_FAIXAS F ON F.HR_ID = A.HR_ID "
                                                 "WHERE A.AG_NUMERO = ? ORDER BY A.AG_ID LIMIT 1"),
                            {numero});
        if (l.proxima())
            return leAgendamento(l, false);
    }
    // The null pickup and the zero port stand in for columns a reservation does not have, since
    // leAgendamento reads them regardless. The two line values have different sources here:
    // LINHA_ID is the reservation's own ARM_ID, while ARM_CODE comes from the lessor's row
    // (LEAS_ID).
    db::Leitor l = c.le(QStringLiteral("SELECT ") + kColunasAgendamento
                            + QStringLiteral("O.ONHIRE_DOC AS DOCUMENTO, NULL AS BKG_DT_PICKUP, O.ARM_ID AS LINHA_ID, 0 AS PORTO_ID "
                                             "FROM AGENDAMENTO_EXP A JOIN ONHIRE O ON O.ONHIRE_ID = A.ONHIRE_ID "
                                             "JOIN TRANSPORT TR ON TR.TRANSP_ID = A.TRANSP_ID JOIN CNTR_TYPE T ON T.TYPE_ID = A.TYPE_ID "
                                             "JOIN DEPOSITOS D ON D.DEPOT_ID = A.DEPOT_ID JOIN ARMADOR AR ON AR.ARM_ID = O.LEAS_ID "
                                             "LEFT JOIN V_AGENDA_FAIXAS F ON F.HR_ID = A.HR_ID "
                                             "WHERE A.AG_NUMERO = ? ORDER BY A.AG_ID LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    AgendamentoDoPreCadastro a = leAgendamento(l, true);
    // The contract variant takes no payload, genset, litres, survey, pickup or truck quantity.
    a.payload.reset();
    a.genset.clear();
    a.oleo.reset();
    a.vistoria.clear();
    a.pickup.reset();
    a.qtd.reset();
    return a;
}

// A closed pre-registration uses the appointment up just as an open one does, because
// PRECAD_COMPLETED is not tested.
bool agendamentoUsado(db::Connection& c, qint64 agId)
{
    return c.le(QStringLiteral("SELECT 1 FROM PRECADASTRO WHERE AG_ID = ? LIMIT 1"), {agId}).proxima();
}

// Codes 0 to 4 are positions in a fixed list, and any other number is taken to be the payload
// itself: 2 gives "30480", while 28000 gives "28000".
QString payloadDoAgendamento(int codigo)
{
    switch (codigo) {
    case 0: return QStringLiteral("24000");
    case 1: return QStringLiteral("27000");
    case 2: return QStringLiteral("30480");
    case 3: return QStringLiteral("32500");
    case 4: return QStringLiteral("34000");
    default: return QString::number(codigo);
    }
}

// ---------------------------------------------------------------------------------------------------
// An alteration's load

std::optional<PreCadastroParaEdicao> lePreCadastroParaEdicao(db::Connection& c, qint64 precadId)
{
    // Carrier and type are compulsory, so a row without them does not load; booking, reservation,
    // appointment, depot, port, terminal and cargo may be missing. PRECAD_COMPLETED is not tested,
    // so a closed row loads as well, and it is the save that refuses to alter it.
    db::Leitor l = c.le(
        QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_TIPO, P.PRECAD_DATA, P.BKG_ID, P.ONHIRE_ID, P.AG_ID, P.TYPE_ID, "
                       "P.PRECAD_PLACA, P.PRECAD_CARRETA, P.PRECAD_MOTOR, P.PRECAD_RG, P.PRECAD_SOLIC, P.PRECAD_OBS, "
                       "P.PRECAD_PROBE, P.PRECAD_GENSET, P.PRECAD_COLETOR, P.PRECAD_PAYLOAD, TR.TRANSP_CODE, T.TYPE_CODE, "
                       "B.ARM_ID AS ARM_ID_BOOKING, D.DEPOT_CODE, PO.PORT_CODE, TE.TERM_CODE, A.AG_NUMERO, A.AG_DATA, "
                       "A.AG_OLEO, A.HR_ID, O.LEAS_ID, CG.CARG_CODE "
                       "FROM PRECADASTRO P JOIN TRANSPORT TR ON TR.TRANSP_ID = P.TRANSP_ID "
                       "JOIN CNTR_TYPE T ON T.TYPE_ID = P.TYPE_ID LEFT JOIN BOOKING B ON B.BKG_ID = P.BKG_ID "
                       "LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = P.DEPOT_ID LEFT JOIN PORTOS PO ON PO.PORT_ID = P.PORT_ID "
                       "LEFT JOIN TERMINAIS TE ON TE.TERM_ID = P.TERM_ID LEFT JOIN AGENDAMENTO_EXP A ON A.AG_ID = P.AG_ID "
                       "LEFT JOIN ONHIRE O ON O.ONHIRE_ID = P.ONHIRE_ID LEFT JOIN CARGAS CG ON CG.CARG_ID = P.CARG_ID "
                       "WHERE P.PRECAD_ID = ?"),
        {precadId});
    if (!l.proxima())
        return std::nullopt;
    PreCadastroParaEdicao p;
    p.id = l.inteiro(QStringLiteral("PRECAD_ID"));
    p.tipo = apara(l, QStringLiteral("PRECAD_TIPO"));
    p.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
    p.bkgId = l.inteiro(QStringLiteral("BKG_ID"));
    p.onhireId = l.inteiro(QStringLiteral("ONHIRE_ID"));
    p.agId = l.inteiro(QStringLiteral("AG_ID"));
    p.typeId = l.inteiro(QStringLiteral("TYPE_ID"));
    p.armIdBooking = l.inteiro(QStringLiteral("ARM_ID_BOOKING"));
    p.leasId = l.inteiro(QStringLiteral("LEAS_ID"));
    p.transpCode = apara(l, QStringLiteral("TRANSP_CODE"));
    p.typeCode = apara(l, QStringLiteral("TYPE_CODE"));
    p.depotCode = apara(l, QStringLiteral("DEPOT_CODE"));
    p.portCode = apara(l, QStringLiteral("PORT_CODE"));
    p.termCode = apara(l, QStringLiteral("TERM_CODE"));
    p.cargCode = apara(l, QStringLiteral("CARG_CODE"));
    p.placa = apara(l, QStringLiteral("PRECAD_PLACA"));
    p.carreta = apara(l, QStringLiteral("PRECAD_CARRETA"));
    p.motorista = apara(l, QStringLiteral("PRECAD_MOTOR"));
    p.cpf = apara(l, QStringLiteral("PRECAD_RG"));
    p.solicitacao = apara(l, QStringLiteral("PRECAD_SOLIC"));
    p.obs = apara(l, QStringLiteral("PRECAD_OBS"));
    p.probe = apara(l, QStringLiteral("PRECAD_PROBE"));
    p.genset = apara(l, QStringLiteral("PRECAD_GENSET"));
    // The loading mark as stored: a mark of blanks is a mark (the unloading may clear it).
    p.coletor = l.texto(QStringLiteral("PRECAD_COLETOR"));
    p.payload = numeroOpcional(l, QStringLiteral("PRECAD_PAYLOAD"));
    p.agNumero = apara(l, QStringLiteral("AG_NUMERO"));
    p.agData = l.dataHora(QStringLiteral("AG_DATA"));
    p.agOleo = numeroOpcional(l, QStringLiteral("AG_OLEO"));
    p.hrId = l.id(QStringLiteral("HR_ID"));
    return p;
}

// Nullopt means the view lists no slot with that id, which the caller can tell apart from a slot
// whose text is blank.
std::optional<QString> faixaDoAgendamento(db::Connection& c, qint64 hrId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT HR_FAIXA FROM V_AGENDA_FAIXAS WHERE HR_ID = ?"), {hrId});
    if (!l.proxima())
        return std::nullopt;
    return apara(l, QStringLiteral("HR_FAIXA"));
}

// ---------------------------------------------------------------------------------------------------
// The container loaded onto the truck

std::optional<ContainerCarregado> containerCarregado(db::Connection& c, qint64 precadId)
{
    // Finds the visit through PRECAD_ID_OUT, the link that descarregaPreCadastro clears. Open and
    // completed visits are both returned, so a unit that has already left still shows; should
    // several point to the same row, the lowest CRUN_ID is taken.
    db::Leitor l = c.le(QStringLiteral("SELECT V.CRUN_ID, V.CRUN_NUMERO, V.DATA_IN, T.TYPE_CODE, T.TYPE_NOME, K.CNTR_TARA, K.CNTR_PAYLOAD "
                                       "FROM CNTR_RUN V JOIN CONTAINER K ON K.CNTR_ID = V.CNTR_ID "
                                       "JOIN CNTR_TYPE T ON T.TYPE_ID = K.TYPE_ID WHERE V.PRECAD_ID_OUT = ? "
                                       "ORDER BY V.CRUN_ID LIMIT 1"),
                        {precadId});
    if (!l.proxima())
        return std::nullopt;
    ContainerCarregado k;
    k.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    // The number and the type's name as stored (the code is shown trimmed).
    k.numero = l.texto(QStringLiteral("CRUN_NUMERO"));
    k.typeCode = apara(l, QStringLiteral("TYPE_CODE"));
    k.typeNome = l.texto(QStringLiteral("TYPE_NOME"));
    k.tara = numeroOpcional(l, QStringLiteral("CNTR_TARA"));
    k.payload = numeroOpcional(l, QStringLiteral("CNTR_PAYLOAD"));
    k.entrada = l.dataHora(QStringLiteral("DATA_IN"));
    return k;
}

// Takes the visit off the truck and clears the loading mark, as two updates that belong in one
// transaction of the caller. With a crunId of 0 there is no visit to release: the mark alone is
// cleared and no log row is written.
ResultadoDescarga descarregaPreCadastro(db::Connection& c, qint64 precadId, qint64 crunId, const QString& numero,
                                        const QString& placa, const QString& usuario)
{
    if (crunId > 0) {
        // Only the visit as the form showed it: still in the depot and still loaded for this truck.
        db::Leitor l = c.le(QStringLiteral("UPDATE CNTR_RUN SET PLACA_OUT = NULL, PRECAD_ID_OUT = NULL, LACRE_PORTA = NULL, "
                                           "LACRE_MAQUINA = NULL, OBS_OUT = NULL "
                                           "WHERE CRUN_ID = ? AND PRECAD_ID_OUT = ? AND CRUN_COMPLETED = 'F' RETURNING CRUN_ID"),
                            {crunId, precadId});
        // The conditions are part of the UPDATE, so the test and the write are one statement, and
        // no returned row means nothing was changed. Leaving here, before PRECADASTRO is touched,
        // keeps the loading mark when the visit has left or now belongs to another truck.
        if (!l.proxima())
            return ResultadoDescarga::VisitaMudou;
    }
    c.exec(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COLETOR = NULL, PRECAD_CNTR = NULL WHERE PRECAD_ID = ?"), {precadId});
    // The log row names the container, so it is written just when a visit was really released.
    if (crunId > 0)
        insereLog(c, {numero, QStringLiteral("Pre-Export - ") + placa, QStringLiteral("Descarregar"), usuario,
                      QStringLiteral("Pre-Export")});
    return ResultadoDescarga::Feita;
}

// ---------------------------------------------------------------------------------------------------
// The save

QString recusaDoSaldo(db::Connection& c, const QString& tipo, bool reserva, qint64 autoridadeId, qint64 typeId)
{
    // The kind and the authority together choose the table, and autoridadeId is a booking id or a
    // reservation id accordingly. "EXP", "TRA" and "EMB" on a booking check BKGCNTR, and "ONH" on
    // a reservation checks ONHIRE_CNTR_TYPE. Every other pairing, such as "OFF" on a booking,
    // returns an empty text, which means no refusal.
    const bool pelaLinhaDoBooking = !reserva && (tipo == QLatin1String("EXP") || tipo == QLatin1String("TRA")
                                                 || tipo == QLatin1String("EMB"));
    const bool pelaLinhaDaReserva = reserva && tipo == QLatin1String("ONH");
    if (!pelaLinhaDoBooking && !pelaLinhaDaReserva)
        return {};
    // Both queries name the balance SALDO so that the test below can read either one. A booking or
    // reservation without a line for the type is refused with a message of its own, distinct from
    // the one for a used-up balance.
    db::Leitor l = pelaLinhaDoBooking
                       ? c.le(QStringLiteral("SELECT BKGCNTR_QTDSALDO AS SALDO FROM BKGCNTR WHERE BKG_ID = ? AND TYPE_ID = ? LIMIT 1"),
                              {autoridadeId, typeId})
                       : c.le(QStringLiteral("SELECT ONHIRE_CT_QTDSALDO AS SALDO FROM ONHIRE_CNTR_TYPE "
                                             "WHERE ONHIRE_ID = ? AND TYPE_ID = ? ORDER BY ONHIRE_CT_ID LIMIT 1"),
                              {autoridadeId, typeId});
    if (!l.proxima())
        return pelaLinhaDoBooking ? kTipoNaoLocalizadoBooking : kTipoNaoLocalizadoContrato;
    // A null or negative balance passes: only a line used up exactly refuses.
    if (!l.nulo(QStringLiteral("SALDO")) && l.inteiro(QStringLiteral("SALDO")) == 0)
        return pelaLinhaDoBooking ? kBookingZeradoTipo : kContratoZeradoTipo;
    return {};
}

// Refuses by throwing Recusa, and one refusal comes after the driver and its log row are already
// written, so the caller's transaction has to roll back on it. The balance is checked for
// alterations too: editing a row whose line has since reached exactly 0 is refused.
PreCadastroGravado gravaPreCadastroLiberacao(db::Connection& c, const PreCadastroDaTela& p)
{
    // What another workstation may have changed since the form checked it.
    if (const QString r = recusaDoSaldo(c, p.tipo, p.reserva, p.autoridadeId, p.typeId); !r.isEmpty())
        throw Recusa(r);
    const bool inclusao = p.precadId == 0;
    // Tested for new rows alone. An alteration already holds its appointment, so its own
    // PRECADASTRO row would make agendamentoUsado answer true and block every later edit.
    if (inclusao && p.agId > 0 && agendamentoUsado(c, p.agId))
        throw Recusa(kAgendamentoJaCadastrado);

    const QString atividade = inclusao ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao");
    // GravaMotorista is handed local copies, so whatever it does with them, the log row and the
    // PRECADASTRO row below still carry the document and name from the screen.
    QString cpf = p.cpf;
    QString nome = p.motorista;
    const qint64 motoId = GravaMotorista(c, cpf, nome);
    insereLog(c, {p.cpf, kRotinaPreExport, atividade, p.usuario, QStringLiteral("Motorista")});

    // The authority goes to exactly one of two columns: with `reserva` set, autoridadeId is an
    // ONHIRE_ID and the booking is left null, and otherwise the reverse.
    const QVariant bkg = p.reserva ? QVariant() : QVariant(p.autoridadeId);
    const QVariant onhire = p.reserva ? QVariant(p.autoridadeId) : QVariant();
    // An absent payload is bound as a null that still carries the type double. It must not become
    // 0, which would read as a payload of zero.
    const QVariant payload = p.payload ? QVariant(*p.payload) : QVariant(QMetaType::fromType<double>());
    const QVariant agId = p.agId > 0 ? QVariant(p.agId) : inteiroNulo();
    const QVariant motoIdV = motoId > 0 ? QVariant(motoId) : inteiroNulo();
    const QVariant scheExp = p.tipo == QLatin1String("EMB") && p.scheExpId > 0 ? QVariant(p.scheExpId) : inteiroNulo();
    // Terminal and port depend on the kind: "TRA" writes both, "EMB", "OFF" and "ONH" the
    // terminal, and the remaining kinds neither. On an insert the unwritten ones become null; on
    // an update they keep what is stored.
    const bool comTerminal = p.tipo == QLatin1String("TRA") || p.tipo == QLatin1String("EMB") || p.tipo == QLatin1String("OFF")
                             || p.tipo == QLatin1String("ONH");
    const bool comPorto = p.tipo == QLatin1String("TRA");

    qint64 id = 0;
    QDateTime escrito = p.data;
    if (inclusao) {
        // A new row is dated by the database server, so workstations with different clocks still
        // order their trucks alike. Seconds are dropped: 14:37:52 is stored as 14:37:00.
        const QDateTime agora = c.agoraServidor();
        const QDateTime data(agora.date(), QTime(agora.time().hour(), agora.time().minute()));
        // Values are bound by position: PRECAD_COMPLETED is the literal 'F', and the 22
        // placeholders follow the other 22 columns in order. A new column needs its name, its `?`
        // and its value at the same place in all three lists.
        id = c.scalar(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_COMPLETED, BKG_ID, ONHIRE_ID, TRANSP_ID, PRECAD_PLACA, "
                                     "PRECAD_CARRETA, PRECAD_MOTOR, PRECAD_DATA, TYPE_ID, PRECAD_RG, MOTO_ID, CARG_ID, AG_ID, "
                                     "PRECAD_OBS, PRECAD_TIPO, SCHE_EXP_ID, PRECAD_SOLIC, PRECAD_PROBE, PRECAD_PAYLOAD, "
                                     "PRECAD_GENSET, DEPOT_ID, TERM_ID, PORT_ID) "
                                     "VALUES ('F', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING PRECAD_ID"),
                      {p.reserva ? inteiroNulo() : bkg, p.reserva ? onhire : inteiroNulo(), p.transpId, p.placa, p.carreta,
                       p.motorista, data, p.typeId, p.cpf, motoIdV, idOuNulo(p.cargId), agId, textoOuNulo(p.obs), p.tipo,
                       scheExp, textoOuNulo(p.solicitacao), p.probe, payload, textoOuNulo(p.genset), p.depotId,
                       comTerminal ? idOuNulo(p.termId) : inteiroNulo(), comPorto ? idOuNulo(p.portId) : inteiroNulo()})
                 .toLongLong();
        // Hands back the moment actually stored, as p.data plays no part in an insert.
        escrito = data;
    } else {
        // Written in place while it is still open; a column the form leaves unset keeps its value.
        QStringList sets{QStringLiteral("PRECAD_COMPLETED = 'F'"), QStringLiteral("TRANSP_ID = ?"), QStringLiteral("PRECAD_PLACA = ?"),
                         QStringLiteral("PRECAD_CARRETA = ?"), QStringLiteral("PRECAD_MOTOR = ?"), QStringLiteral("PRECAD_DATA = ?"),
                         QStringLiteral("TYPE_ID = ?"), QStringLiteral("PRECAD_RG = ?"), QStringLiteral("CARG_ID = ?"),
                         QStringLiteral("PRECAD_TIPO = ?"), QStringLiteral("PRECAD_SOLIC = ?"), QStringLiteral("PRECAD_PROBE = ?"),
                         QStringLiteral("PRECAD_PAYLOAD = ?"), QStringLiteral("DEPOT_ID = ?")};
        // Must follow the order of the placeholders in `sets`, where the first term is a literal
        // and takes no value. PRECAD_DATA is rewritten with the screen's moment, so an alteration
        // does not move the truck to the current time.
        QVariantList v{p.transpId, p.placa, p.carreta, p.motorista, p.data, p.typeId, p.cpf, idOuNulo(p.cargId), p.tipo,
                       textoOuNulo(p.solicitacao), p.probe, payload, p.depotId};
        // Adds a term and its value in one step, which keeps the two lists aligned while optional
        // columns come and go. The term goes into the SQL as it is, so it has to be a literal.
        const auto poe = [&](const char* termo, const QVariant& valor) {
            sets.append(QString::fromLatin1(termo));
            v.append(valor);
        };
        // Writes the column of the authority the screen holds; the other one is not part of the
        // statement.
        poe(p.reserva ? "ONHIRE_ID = ?" : "BKG_ID = ?", p.autoridadeId);
        // Without a driver id the stored link stays, whereas an insert writes null in the same
        // case.
        if (motoId > 0)
            poe("MOTO_ID = ?", motoId);
        if (p.agId > 0)
            poe("AG_ID = ?", p.agId);
        // Emptying the notes on the form therefore does not erase the stored text, and the same
        // holds for the genset below. The request text is different: it is in the fixed list and
        // is written even when empty.
        if (!p.obs.isEmpty())
            poe("PRECAD_OBS = ?", p.obs);
        if (p.tipo == QLatin1String("EMB"))
            poe("SCHE_EXP_ID = ?", scheExp);
        if (!p.genset.isEmpty())
            poe("PRECAD_GENSET = ?", p.genset);
        if (comTerminal)
            poe("TERM_ID = ?", idOuNulo(p.termId));
        if (comPorto)
            poe("PORT_ID = ?", idOuNulo(p.portId));
        // The id belongs to the WHERE clause, so it has to be appended after every optional
        // column.
        v.append(p.precadId);
        db::Leitor l = c.le(QStringLiteral("UPDATE PRECADASTRO SET ") + sets.join(QStringLiteral(", "))
                                + QStringLiteral(" WHERE PRECAD_ID = ? AND PRECAD_COMPLETED = 'F' RETURNING PRECAD_ID"),
                            v);
        // No row comes back when the pre-registration was closed or removed after the form loaded
        // it. The throw leaves it to the caller's rollback to undo the driver and the log row
        // written above.
        if (!l.proxima())
            throw Recusa(kPreCadastroEncerrado);
        id = p.precadId;
    }

    static const QStringList integrados{QStringLiteral("ZEV"), QStringLiteral("ROZ"), QStringLiteral("HSUD"), QStringLiteral("ZIV"),
                                        QStringLiteral("SEA")};
    // Compared exactly, so the line code must arrive trimmed and in upper case to match. The
    // integration row needs the PRECADASTRO id, which is why it comes after the insert.
    if (integrados.contains(p.codigoArmador))
        GravaIntegracao(c, id, QStringLiteral("CVE"));
    // Logs the plate as it was typed when the screen passes that on, and otherwise the plate as
    // saved.
    insereLog(c, {p.placaDigitada.value_or(p.placa), kRotinaPreExport, atividade, p.usuario, QStringLiteral("Pre-Export")});

    // One kind wider than the balance check: "OFF" skips recusaDoSaldo but still updates its
    // booking. A save against a reservation leaves BOOKING alone.
    const bool atualizaBooking = !p.reserva && (p.tipo == QLatin1String("EXP") || p.tipo == QLatin1String("TRA")
                                                || p.tipo == QLatin1String("EMB") || p.tipo == QLatin1String("OFF"));
    if (atualizaBooking)
        c.exec(QStringLiteral("UPDATE BOOKING SET CLIENTE_ID = ?, CARG_ID = ?, BKG_LOCAL = 'T', BKG_GWT = ? WHERE BKG_ID = ?"),
               {idOuNulo(p.clienteId), idOuNulo(p.cargId), p.payload.value_or(0.0), p.autoridadeId});

    // A new row with an appointment counts it (when its row is still there) and logs the adjustment
    // either way.
    if (inclusao && p.agId > 0) {
        // Counting on the insert alone means that editing a row never counts its truck twice. A
        // null counter starts from zero: null becomes 1, and 3 becomes 4.
        c.exec(QStringLiteral("UPDATE AGENDAMENTO_EXP SET AG_QTD_ENT = COALESCE(AG_QTD_ENT, 0) + 1, AG_ATIVO = 'F' WHERE AG_ID = ?"),
               {p.agId});
        insereLog(c, {p.agNumero, QStringLiteral("Agendamento Exportacao - Talvik"), QStringLiteral("Ajuste Saldo"), p.usuario,
                      QStringLiteral("Pre-Exportacao")});
    }

    // Records which client code the exporter's text stands for. A blank text is skipped, and
    // apostrophes are removed from the key, so a later search has to remove them too in order to
    // match.
    if (!p.exportador.trimmed().isEmpty())
        GravaConversao(c, semApostrofos(p.exportador), p.clienteCode, QStringLiteral("EXPORTADOR_C"));
    // Returns the row's id, whether it was inserted, and the stored moment: the server's minute
    // for a new row, the screen's own for an alteration.
    return {id, inclusao, escrito};
}

}  // namespace qv::dados
