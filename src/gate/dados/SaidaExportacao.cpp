/*
 * Serves the export release of a container: it reads what the checks and the screens need, and
 * writes the release in one save. The reads return plain structs and change nothing, with an empty
 * optional, zero or empty list when no row answers. The save, gravaLiberacaoExportacao, does not
 * rely on those earlier reads: it rereads the visit inside its transaction through leAntesDeGravar
 * and refuses with a Recusa when the state has moved. It then changes seal, booking line,
 * pre-registration and genset in turn, and writes the container's visit last. The external and the
 * internal release share this path and branch on the activity.
 */
#include "gate/dados/SaidaExportacao.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Configuracao.h"
#include "common/dados/Logs.h"
#include "common/dados/Valores.h"
#include "containers/dados/Containers.h"
#include "containers/regras/Agendamentos.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/Integracao.h"
#include "containers/regras/Lacres.h"
#include "containers/regras/MotoristasPortaria.h"
#include "gate/dados/Liberacoes.h"
#include "gate/dados/Procedimentos.h"
#include "gate/dados/Visitas.h"

namespace qv::dados {

namespace {

// Keeps a null column apart from a stored 0, which a plain integer read into a qint64 field could
// not show to the caller.
std::optional<qint64> idOpcional(const db::Leitor& l, const QString& coluna)
{
    return l.nulo(coluna) ? std::nullopt : std::optional<qint64>(l.inteiro(coluna));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Reads of the checks

std::optional<VisitaDaExportacao> visitaDaExportacao(db::Connection& c, const QString& numero)
{
    // The newest visit of the number first, then its rows: a newest visit that lacks one is not
    // found, rather than an older visit answering for it.
    db::Leitor l = c.le(
        QStringLiteral("SELECT R.CRUN_ID, R.CNTR_ID, R.CRUN_COMPLETED, R.ACTVY_ID_OUT, AT.ACTVY_NOME, R.ARM_ID, A.ARM_CODE, "
                       "A.ARM_NOME, A.ARM_LACRE_QTD, A.ARM_TEMPO_PTI, R.ARM_ID_OUT, AO.ARM_CODE AS ARM_CODE_OUT, R.BKG_ID, "
                       "R.CRUN_STATUS, R.CRUN_STATUS_MAQ, R.DATA_IN, R.DATA_OUT, R.CRUN_DT_VISTORIA, R.CRUN_DATAOK, "
                       "R.CRUN_OFIC_EST_OUT, R.CRUN_DATA_PTI, R.CRUN_INTER_OUT, R.CRUN_HANDLING_OUT, R.OBS_OUT, R.LACRE_PORTA, "
                       "R.LACRE_EXPORT, R.LACRE_MAQUINA, R.UMIDIDADE, R.TEMPERATURA, R.VENTILACAO, R.CRUN_PROBE, "
                       "R.CRUN_ID_GENSET, U.CNTR_PAYLOAD, U.CNTR_TARA, T.TYPE_ID, T.TYPE_TIPO, T.TYPE_CODE, T.TYPE_DESC, "
                       "T.TYPE_TAM, T.TYPE_LACRE, G.CARG_ID, G.CARG_NOME, D.DEPOT_CODE, AG.AG_ID, AG.AG_NUMERO "
                       "FROM CNTR_RUN R "
                       "INNER JOIN CONTAINER U ON U.CNTR_ID = R.CNTR_ID "
                       "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = U.TYPE_ID "
                       "INNER JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID "
                       "INNER JOIN CARGAS G ON G.CARG_ID = R.CARG_ID "
                       "INNER JOIN DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID "
                       "LEFT JOIN ARMADOR AO ON AO.ARM_ID = R.ARM_ID_OUT "
                       "LEFT JOIN AGENDAMENTO_EXP AG ON AG.AG_ID = R.AG_ID_OUT "
                       "LEFT JOIN ATIVIDADES AT ON AT.ACTVY_ID = R.ACTVY_ID_OUT "
                       "WHERE R.CRUN_ID = (SELECT MAX(CRUN_ID) FROM CNTR_RUN WHERE CRUN_NUMERO = ?)"),
        {numero});
    if (!l.proxima())
        return std::nullopt;
    VisitaDaExportacao v;
    v.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    v.cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
    // Only a stored "F" counts as open; a null or any other text makes the visit closed.
    v.aberta = apara(l, QStringLiteral("CRUN_COMPLETED")) == QLatin1String("F");
    v.atividadeSaida = inteiroOpcional(l, QStringLiteral("ACTVY_ID_OUT"));
    v.nomeAtividadeSaida = l.texto(QStringLiteral("ACTVY_NOME"));
    v.armId = l.inteiro(QStringLiteral("ARM_ID"));
    v.armCode = apara(l, QStringLiteral("ARM_CODE"));
    v.armNome = apara(l, QStringLiteral("ARM_NOME"));
    v.armLacreQtd = inteiroOpcional(l, QStringLiteral("ARM_LACRE_QTD"));
    v.armTempoPti = inteiroOpcional(l, QStringLiteral("ARM_TEMPO_PTI"));
    v.armIdSaida = idOpcional(l, QStringLiteral("ARM_ID_OUT"));
    v.armCodeSaida = apara(l, QStringLiteral("ARM_CODE_OUT"));
    v.bkgId = idOpcional(l, QStringLiteral("BKG_ID"));
    v.status = apara(l, QStringLiteral("CRUN_STATUS"));
    v.statusMaq = apara(l, QStringLiteral("CRUN_STATUS_MAQ"));
    // The trimmed text above cannot tell a null machine status from an empty one, so the null is
    // recorded on its own.
    v.statusMaqNulo = l.nulo(QStringLiteral("CRUN_STATUS_MAQ"));
    v.dataEntrada = l.dataHora(QStringLiteral("DATA_IN"));
    v.dataSaida = l.dataHora(QStringLiteral("DATA_OUT"));
    v.vistoria = l.dataHora(QStringLiteral("CRUN_DT_VISTORIA"));
    v.vistoriaOk = l.dataHora(QStringLiteral("CRUN_DATAOK"));
    v.reparado = l.dataHora(QStringLiteral("CRUN_OFIC_EST_OUT"));
    // Only the day is kept: a PTI done at 23:50 and one done at 00:10 of the same date compare
    // equal.
    v.dataPti = l.dataHora(QStringLiteral("CRUN_DATA_PTI")).date();
    v.intercambioSaida = inteiroOpcional(l, QStringLiteral("CRUN_INTER_OUT"));
    v.handlingSaida = textoOpcional(l, QStringLiteral("CRUN_HANDLING_OUT"));
    v.observacaoSaida = apara(l, QStringLiteral("OBS_OUT"));
    // The same column a second time, untouched: observacaoSaida is the trimmed text, this is the
    // value exactly as the row holds it.
    v.observacaoGuardada = l.valor(QStringLiteral("OBS_OUT"));
    v.lacrePorta = apara(l, QStringLiteral("LACRE_PORTA"));
    v.lacreExportacao = textoOpcional(l, QStringLiteral("LACRE_EXPORT"));
    v.lacreMaquina = apara(l, QStringLiteral("LACRE_MAQUINA"));
    v.umidade = apara(l, QStringLiteral("UMIDIDADE"));
    v.temperatura = apara(l, QStringLiteral("TEMPERATURA"));
    v.ventilacao = apara(l, QStringLiteral("VENTILACAO"));
    v.probe = apara(l, QStringLiteral("CRUN_PROBE"));
    v.crunIdGenSet = idOpcional(l, QStringLiteral("CRUN_ID_GENSET"));
    v.payload = l.valor(QStringLiteral("CNTR_PAYLOAD"));
    v.tara = l.valor(QStringLiteral("CNTR_TARA"));
    v.typeId = l.inteiro(QStringLiteral("TYPE_ID"));
    v.typeTipo = apara(l, QStringLiteral("TYPE_TIPO"));
    v.typeCode = apara(l, QStringLiteral("TYPE_CODE"));
    v.typeDesc = apara(l, QStringLiteral("TYPE_DESC"));
    v.typeTam = apara(l, QStringLiteral("TYPE_TAM"));
    v.typeLacre = apara(l, QStringLiteral("TYPE_LACRE"));
    v.cargId = l.inteiro(QStringLiteral("CARG_ID"));
    v.cargNome = apara(l, QStringLiteral("CARG_NOME"));
    v.depotCode = apara(l, QStringLiteral("DEPOT_CODE"));
    // Taken from the joined appointment, not from AG_ID_OUT: a visit that points to an appointment
    // whose row is gone shows none here.
    v.agIdSaida = idOpcional(l, QStringLiteral("AG_ID"));
    v.agNumero = apara(l, QStringLiteral("AG_NUMERO"));
    return v;
}

QString nomeDoStatusNaSaida(db::Connection& c, const QString& codigo)
{
    // A code without a status row gives question marks rather than an empty text, so the result
    // always has something to show.
    return nomeDoStatus(c, codigo).value_or(QStringLiteral("??????")).toUpper();
}

namespace {

// `comArmador`: the booking counts only with its line's row (the checks); otherwise a booking whose
// line row is missing is read all the same, without the line's code and name.
std::optional<BookingDaExportacao> leBooking(db::Connection& c, const QString& condicao, const QVariant& valor, bool comArmador)
{
    // The condition is pasted into the SQL, so it must be fixed text with exactly one question
    // mark, which takes `valor`; user input goes only through that value. Cargo, customer, ship
    // and both ports are inner joins in both modes, so a booking that lacks one of them is not
    // found. If several bookings match, the lowest BKG_ID answers.
    db::Leitor l = c.le(QStringLiteral("SELECT B.BKG_ID, B.BKG_NUMERO, B.BKG_TIPO, B.ARM_ID, A.ARM_CODE, A.ARM_NOME, A.ARM_CON_CARGA, "
                                       "B.BKG_VALIDADE, B.BKG_TESTADO, B.CARG_ID, G.CARG_NOME, B.VIAGEM, B.BKG_TEMP, B.BKG_UMID, "
                                       "B.BKG_VENT, B.BKG_EXPORTADOR, B.BKG_GWT, CL.CLIENTE_CODE, N.NAV_ID, N.NAV_NOME, "
                                       "PD.PORT_ID AS PORT_ID_DEST, PD.PORT_NOME AS PORT_NOME_DEST, "
                                       "PF.PORT_ID AS PORT_ID_FINAL, PF.PORT_NOME AS PORT_NOME_FINAL "
                                       "FROM BOOKING B "
                                       "INNER JOIN CARGAS G ON G.CARG_ID = B.CARG_ID "
                                       "INNER JOIN CLIENTES CL ON CL.CLIENTE_ID = B.CLIENTE_ID "
                                       "INNER JOIN NAVIOS N ON N.NAV_ID = B.NAV_ID "
                                       "INNER JOIN PORTOS PD ON PD.PORT_ID = B.PORT_ID_DEST_OUT "
                                       "INNER JOIN PORTOS PF ON PF.PORT_ID = B.PORT_ID_DESC_OUT "
                                       ) +
                            (comArmador ? QStringLiteral("INNER") : QStringLiteral("LEFT")) +
                            QStringLiteral(" JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID WHERE ") + condicao + QStringLiteral(" ORDER BY B.BKG_ID LIMIT 1"),
                        {valor});
    if (!l.proxima())
        return std::nullopt;
    BookingDaExportacao b;
    b.bkgId = l.inteiro(QStringLiteral("BKG_ID"));
    b.numero = apara(l, QStringLiteral("BKG_NUMERO"));
    b.tipo = inteiroOpcional(l, QStringLiteral("BKG_TIPO"));
    b.armId = l.inteiro(QStringLiteral("ARM_ID"));
    b.armCode = apara(l, QStringLiteral("ARM_CODE"));
    b.armNome = apara(l, QStringLiteral("ARM_NOME"));
    b.armConCarga = apara(l, QStringLiteral("ARM_CON_CARGA"));
    b.validade = l.data(QStringLiteral("BKG_VALIDADE"));
    b.testado = textoOpcional(l, QStringLiteral("BKG_TESTADO"));
    b.cargId = l.inteiro(QStringLiteral("CARG_ID"));
    b.cargNome = apara(l, QStringLiteral("CARG_NOME"));
    b.viagem = apara(l, QStringLiteral("VIAGEM"));
    b.temperatura = apara(l, QStringLiteral("BKG_TEMP"));
    b.umidade = apara(l, QStringLiteral("BKG_UMID"));
    b.ventilacao = apara(l, QStringLiteral("BKG_VENT"));
    b.exportador = apara(l, QStringLiteral("BKG_EXPORTADOR"));
    b.gwt = l.valor(QStringLiteral("BKG_GWT"));
    b.clienteCode = apara(l, QStringLiteral("CLIENTE_CODE"));
    b.navId = l.inteiro(QStringLiteral("NAV_ID"));
    b.navNome = apara(l, QStringLiteral("NAV_NOME"));
    // The column names cross over here: the discharge port comes from PORT_ID_DEST_OUT and the
    // final port from PORT_ID_DESC_OUT. The save writes them back to the visit by the same
    // pairing, so a change on one side must be made on the other.
    b.portIdDescarga = l.inteiro(QStringLiteral("PORT_ID_DEST"));
    b.portNomeDescarga = apara(l, QStringLiteral("PORT_NOME_DEST"));
    b.portIdFinal = l.inteiro(QStringLiteral("PORT_ID_FINAL"));
    b.portNomeFinal = apara(l, QStringLiteral("PORT_NOME_FINAL"));
    return b;
}

}  // namespace

std::optional<BookingDaExportacao> bookingDaExportacao(db::Connection& c, const QString& numero)
{
    // By number the line's row is required, so a booking that points to a missing line counts as
    // not found.
    return leBooking(c, QStringLiteral("B.BKG_NUMERO = ?"), numero, true);
}

std::optional<BookingDaExportacao> bookingDaExportacaoPorId(db::Connection& c, qint64 bkgId)
{
    // By id the line is optional: a visit already tied to the booking can still show it, with
    // empty line code and name, when the line's row is missing.
    return leBooking(c, QStringLiteral("B.BKG_ID = ?"), bkgId, false);
}

QList<DepositoDoBooking> depositosDoBooking(db::Connection& c, qint64 bkgId)
{
    // DISTINCT is needed because a booking has one line per unit type and depot: two types booked
    // at the same depot would list that depot twice. Lines with a null or zero depot are left out.
    db::Leitor l = c.le(QStringLiteral("SELECT DISTINCT D.DEPOT_ID, D.DEPOT_CODE, D.DEPOT_NOME FROM BKGCNTR L "
                                       "INNER JOIN DEPOSITOS D ON D.DEPOT_ID = L.DEPOT_ID WHERE L.BKG_ID = ? AND L.DEPOT_ID > 0 "
                                       "ORDER BY D.DEPOT_ID"),
                        {bkgId});
    QList<DepositoDoBooking> r;
    while (l.proxima())
        r.append({l.inteiro(QStringLiteral("DEPOT_ID")), apara(l, QStringLiteral("DEPOT_CODE")), apara(l, QStringLiteral("DEPOT_NOME"))});
    return r;
}

// The two optionals answer two questions. The outer one is empty when the booking has no line for
// this type and depot; the inner one is empty when the line exists but its balance is null. A line
// with balance 0 therefore tests true on the outside and holds 0 inside, so callers must look at
// both levels.
std::optional<std::optional<int>> saldoDaLinhaDoBooking(db::Connection& c, qint64 bkgId, qint64 typeId, qint64 depotId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKG_ID = ? AND TYPE_ID = ? AND DEPOT_ID = ? "
                                       "ORDER BY BKGCNTR_ID LIMIT 1"),
                        {bkgId, typeId, depotId});
    if (!l.proxima())
        return std::nullopt;
    return inteiroOpcional(l, QStringLiteral("BKGCNTR_QTDSALDO"));
}

std::optional<AgendamentoDaRequisicao> agendamentoDaRequisicao(db::Connection& c, const QString& numero)
{
    // The booking is an inner join, so an appointment without its booking's row is not found. With
    // a repeated number the lowest AG_ID answers.
    db::Leitor l = c.le(QStringLiteral("SELECT A.AG_ID, A.AG_STATUS, B.BKG_NUMERO FROM AGENDAMENTO_EXP A "
                                       "INNER JOIN BOOKING B ON B.BKG_ID = A.BKG_ID WHERE A.AG_NUMERO = ? ORDER BY A.AG_ID LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    // Strips spaces at the right end only, as in "AB  " to "AB", and leaves leading spaces in
    // place, so " AB" stays different from "AB".
    const auto direita = [](QString s) {
        while (s.endsWith(QLatin1Char(' ')))
            s.chop(1);
        return s;
    };
    return AgendamentoDaRequisicao{l.inteiro(QStringLiteral("AG_ID")), direita(l.texto(QStringLiteral("AG_STATUS"))),
                                   direita(l.texto(QStringLiteral("BKG_NUMERO")))};
}

std::optional<qint64> instrucaoConcluidaAtivaDaVisita(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT INST_ID, INST_ATIVO FROM INSTRUCAO WHERE CRUN_ID = ? AND INST_COMPLETED = 'T' "
                                       "ORDER BY INST_ID LIMIT 1"),
                        {crunId});
    // The active flag is tested on the row found, not in the WHERE: only the first completed
    // instruction counts. If it is inactive the answer is none, even when a later completed one is
    // active.
    if (!l.proxima() || apara(l, QStringLiteral("INST_ATIVO")) != QLatin1String("T"))
        return std::nullopt;
    return l.inteiro(QStringLiteral("INST_ID"));
}

// ---------------------------------------------------------------------------------------------------
// The save

namespace {

// A text as the releases store it: trimmed, upper case, no apostrophes.
QString limpo(const QString& t)
{
    // Apostrophes go first, so that spaces they were shielding are trimmed too: "' ab '" becomes "
    // ab " and then "AB". Trimming first would leave those inner spaces at the ends.
    return semApostrofos(t).trimmed().toUpper();
}

// The line codes whose integration partners take an extra row.
bool linhaSvi(const QString& codigo)
{
    // The comparison is exact, so the caller must pass the code trimmed and in upper case, as the
    // save does. This list decides the "SVI" row of the internal release.
    static const QStringList c = {QStringLiteral("ROZ"), QStringLiteral("ZEV"), QStringLiteral("ZIV")};
    return c.contains(codigo);
}

bool linhaSve(const QString& codigo)
{
    // The wider list, for the "SVE" row of the external release. It contains the three codes of
    // linhaSvi, but the two lists are kept apart and a code added to one does not reach the other.
    static const QStringList c = {QStringLiteral("ROZ"), QStringLiteral("ZEV"), QStringLiteral("HSUD"),
                                  QStringLiteral("ZIV"), QStringLiteral("SEA"), QStringLiteral("SAF")};
    return c.contains(codigo);
}

// What the save must know before it writes, read in one statement inside its transaction.
struct Lido {
    // Stays false when the read finds no row; the other fields then hold their defaults and mean
    // nothing, so the save tests this one first.
    bool visita = false;              // the visit of CrunIdCntr exists
    QString numero;                   // its CRUN_NUMERO
    bool aberta = false;
    std::optional<int> atividadeSaida;
    // Empty only when the column is null. That emptiness is what makes the save draw a new number,
    // so a stored 0 is kept as a number.
    std::optional<int> intercambio;   // CRUN_INTER_OUT as it stands
    double valorHandling = 0;
    QVariant payloadUnidade;          // CNTR_PAYLOAD
    std::optional<MotoristaRegistrado> motorista;
    qint64 precadId = 0;              // the truck's open 'EXP' pre-registration for the booking
    QVariant precadPayload;           // its PRECAD_PAYLOAD
    qint64 precadAgId = 0;            // its AG_ID
    bool gensetAberto = false;
    QVariant gensetTermIn;            // the genset visit's TERM_ID_IN
};

Lido leAntesDeGravar(db::Connection& c, const LiberacaoExportacao& l, bool externa)
{
    // The statement is put together in pieces, and each piece appends its values to this list.
    // Values are bound by position, so a piece and its values must move together.
    QVariantList params;
    QString sql = QStringLiteral("SELECT R.CRUN_NUMERO, R.CRUN_COMPLETED, R.ACTVY_ID_OUT, R.CRUN_INTER_OUT, U.CNTR_PAYLOAD, ");
    // The handling value is written only on a new release, so a correction takes the constant
    // columns instead of the real ones. The unit size is passed as a number in text: " 40 " gives
    // "40", and a size that is not numeric gives "0".
    sql += l.correcao ? kSemColunasHandling
                      : colunasHandlingPortaria(l.ArmIdCntr, l.saida, QString::number(aparaEspacos(l.TamanhoTipoCntr).toInt()), params);
    if (externa) {
        // Two subselects, one per column, hence the CPF bound twice. As subselects they give null
        // for an unknown driver and leave the visit's row in the result, where an inner join would
        // drop it.
        sql += QStringLiteral("(SELECT M.MOTO_ID FROM MOTORISTAS M WHERE M.MOTO_CPF = ?) AS MOTO_ID, "
                              "(SELECT M.MOTO_NOME FROM MOTORISTAS M WHERE M.MOTO_CPF = ?) AS MOTO_NOME, ");
        params << CpfDoMotorista(l.cpf) << CpfDoMotorista(l.cpf);
        // The truck's pre-registration: the one the screen holds, else, for a new release only, the
        // plate's, open, of the booking (a correction acts on what its load found, or on none).
        const bool porPlaca = l.precadId <= 0 && !l.correcao;
        const QString escolha = porPlaca ? QStringLiteral("P.PRECAD_PLACA = ?") : QStringLiteral("P.PRECAD_ID = ?");
        // One template for three columns. Condition, order and limit are identical in each copy,
        // which is what makes the id, the payload and the appointment come from the same
        // pre-registration; a change must stay in the template.
        const QString precad = QStringLiteral("(SELECT P.%1 FROM PRECADASTRO P WHERE ") + escolha +
                               QStringLiteral(" AND P.PRECAD_COMPLETED = 'F' AND P.PRECAD_TIPO = 'EXP' AND P.BKG_ID = ? "
                                              "ORDER BY P.PRECAD_ID LIMIT 1) AS %2, ");
        // The plate is cleaned the way the save stores it in PLACA_OUT, so " abc1d23 " looks for
        // "ABC1D23".
        const QVariant chave = porPlaca ? QVariant(limpo(l.placa)) : QVariant(l.precadId);
        for (const char* coluna : {"PRECAD_ID", "PRECAD_PAYLOAD", "AG_ID"}) {
            // Aliases get a "P_" prefix, giving P_PRECAD_ID, P_PRECAD_PAYLOAD and P_AG_ID. Each
            // copy holds two question marks, the key and then the booking, which is why both
            // values are appended on every turn.
            sql += precad.arg(QLatin1String(coluna), QStringLiteral("P_") + QLatin1String(coluna));
            params << chave << l.BkgId;
        }
        sql += QStringLiteral("G.CRUN_COMPLETED AS G_COMPLETED, G.TERM_ID_IN AS G_TERM_ID_IN ");
    } else {
        // The internal release has no driver, pre-registration or genset to look up. The same
        // aliases are selected as nulls so that the reading below works unchanged for both kinds;
        // a column added to one branch needs its twin here.
        sql += QStringLiteral("NULL AS MOTO_ID, NULL AS MOTO_NOME, NULL AS P_PRECAD_ID, NULL AS P_PRECAD_PAYLOAD, NULL AS P_AG_ID, "
                              "NULL AS G_COMPLETED, NULL AS G_TERM_ID_IN ");
    }
    // Left joins keep the visit's row when the container or the genset is missing; with inner
    // joins a release without a genset would look like a visit that does not exist.
    sql += QStringLiteral("FROM CNTR_RUN R LEFT JOIN CONTAINER U ON U.CNTR_ID = R.CNTR_ID "
                          "LEFT JOIN CNTR_RUN G ON G.CRUN_ID = ? WHERE R.CRUN_ID = ?");
    // The genset comes first because its question mark, in the join, stands before the one in the
    // WHERE.
    params << l.CrunIdGenSet << l.CrunIdCntr;
    db::Leitor r = c.le(sql, params);
    Lido lido;
    if (!r.proxima())
        return lido;
    lido.visita = true;
    lido.numero = aparaEspacos(r.texto(QStringLiteral("CRUN_NUMERO")));
    lido.aberta = aparaEspacos(r.texto(QStringLiteral("CRUN_COMPLETED"))) == QLatin1String("F");
    lido.atividadeSaida = inteiroOpcional(r, QStringLiteral("ACTVY_ID_OUT"));
    lido.intercambio = inteiroOpcional(r, QStringLiteral("CRUN_INTER_OUT"));
    lido.valorHandling = valorHandlingLido(r);
    lido.payloadUnidade = r.valor(QStringLiteral("CNTR_PAYLOAD"));
    // No driver row leaves `motorista` empty, which is how GravaMotorista learns that this read
    // found none for the CPF.
    if (const std::optional<qint64> moto = r.id(QStringLiteral("MOTO_ID")))
        lido.motorista = MotoristaRegistrado{*moto, r.texto(QStringLiteral("MOTO_NOME"))};
    lido.precadId = r.inteiro(QStringLiteral("P_PRECAD_ID"));
    lido.precadPayload = r.valor(QStringLiteral("P_PRECAD_PAYLOAD"));
    lido.precadAgId = r.inteiro(QStringLiteral("P_AG_ID"));
    // False both when the genset's visit is closed and when there is none; the save uses it only
    // after checking that a genset was given.
    lido.gensetAberto = aparaEspacos(r.texto(QStringLiteral("G_COMPLETED"))) == QLatin1String("F");
    lido.gensetTermIn = r.valor(QStringLiteral("G_TERM_ID_IN"));
    return lido;
}

// A payload as the registers keep it (text or number), as a number; 0 when it is none.
double numeroDoPeso(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    // The leading "0" turns an empty text into 0, and the decimal comma becomes a point: "28500,5"
    // is read as "028500.5", so 28500.5. Text that still does not parse, such as "-5" turned into
    // "0-5", gives 0.
    return QString(QStringLiteral("0") + aparaEspacos(v.toString())).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

QString textoDoPeso(const QVariant& v)
{
    // Whole weights are written without decimals and the others with two: 28500 gives "28500" and
    // 28500.5 gives "28500.50". A null or unreadable weight gives "0".
    const double n = numeroDoPeso(v);
    return QString::number(n, 'f', n == qint64(n) ? 0 : 2);
}

// A genset's reading as the screen hands it: a plain number, its sign kept (a stored reading shown
// untouched goes back as it was); an empty one is 0.
double leituraDoGenSet(const QString& t)
{
    // The plain parse goes first because numeroDoPeso would lose the sign: "-3" stays -3 here,
    // while its "0-3" is no number. Text the plain parse rejects, such as "12,5" with a comma or
    // an empty one, falls through to it and gives 12.5 or 0.
    bool ok = false;
    const double d = t.trimmed().toDouble(&ok);
    return ok ? d : numeroDoPeso(t);
}

QVariant idOuNulo(qint64 id)
{
    // Zero or less means no id on the screens' side and is stored as null. The null carries an
    // integer type, so it is bound as the id it stands in for.
    return id > 0 ? QVariant(id) : QVariant(QMetaType::fromType<qlonglong>());
}

}  // namespace

// Order matters throughout: first the reread and the refusals that need no write, then the driver,
// the seal, the booking line, the pre-registration, the integration and log rows, and last the
// visit. A Recusa may come from any of the steps, and it leaves through the transaction, so the
// caller gets either a complete result or an exception.
LiberacaoExportacaoGravada gravaLiberacaoExportacao(db::Connection& c, const LiberacaoExportacao& l)
{
    return c.transaction([&] {
        // Every activity other than kSaidaExportacao takes the internal path, so a new kind of
        // release passed in here would be treated as internal.
        const bool externa = l.atividade == kSaidaExportacao;
        LiberacaoExportacaoGravada g;
        g.crunId = l.CrunIdCntr;
        g.nova = !l.correcao;

        // The visit of the number on the screen, in the state the screen loaded it: never an id an
        // earlier unit left, nor a release another workstation (or another movement) made meanwhile.
        const Lido lido = leAntesDeGravar(c, l, externa);
        // A new release needs an open visit and a correction a closed one, so equal flags refuse:
        // closed visit and new release are false and false. A closed visit must also have left by
        // this same activity; one without any activity recorded passes. The number is compared as
        // well, because an id alone could belong to another unit.
        if (!lido.visita || lido.numero != aparaEspacos(l.numero) || lido.aberta == l.correcao ||
            (!lido.aberta && lido.atividadeSaida && *lido.atividadeSaida != l.atividade))
            throw Recusa(kVisitaNaoEstaMaisAberta);
        // The seal is looked up under its own line when the screen gives one, otherwise under the
        // container's line.
        const qint64 linhaDoLacre = l.ArmIdLacre > 0 ? l.ArmIdLacre : l.ArmIdCntr;
        const QString lacre = aparaEspacos(l.lacreExportacao);
        // The seal item is checked and marked only if the seal kind calls for it and a seal was
        // typed; the seal's text is stored on the visit in either case.
        const bool marcaLacre = l.TipoLacre && !lacre.isEmpty();

        // The refusals that come before any write.
        QVariant payload = l.payload;
        // On the external release the screen's payload is ignored and the pre-registration's takes
        // its place. On the internal one a given payload is only put into the stored form, and a
        // null stays null, which later leaves the column untouched.
        if (externa) {
            g.precadId = lido.precadId;
            if (g.nova) {
                // This check is for new releases; a correction goes straight to MarcaLacreUsado
                // further down, which accepts a seal that already belongs to this container.
                if (marcaLacre) {
                    QString mensagem;
                    if (!ValidaLacreArmador(c, linhaDoLacre, lacre, aparaEspacos(l.numero), mensagem))
                        throw Recusa(mensagem);
                }
                // Must come before the comparison below: a null payload counts as 0 there and
                // would pass as a truck asking for nothing.
                if (g.precadId > 0 && lido.precadPayload.isNull())
                    throw Recusa(kVeiculoSemMgw);
                // The unit must carry at least what was requested: 28500 against 26000 is refused,
                // 28500 against 28500 passes. A unit without a payload counts as 0, so any
                // positive request refuses it. With no pre-registration the request is 0 and
                // passes.
                if (numeroDoPeso(lido.precadPayload) > numeroDoPeso(lido.payloadUnidade))
                    throw Recusa(kMgwAbaixoDoSolicitado);
            }
            // Without an open pre-registration the text "0" is used, so the external release
            // always writes CRUN_PAYLOAD.
            payload = g.precadId > 0 ? QVariant(textoDoPeso(lido.precadPayload)) : QVariant(QStringLiteral("0"));
        } else if (payload.isValid() && !payload.isNull()) {
            payload = textoDoPeso(payload);
        }

        // The driver (external).
        qint64 motoId = 0;
        if (externa) {
            // Local copies, since the release is const. The visit's columns further down are still
            // filled from the release itself, not from these two.
            QString cpf = l.cpf;
            QString nome = l.motorista;
            motoId = GravaMotorista(c, cpf, nome, lido.motorista);
        }

        // The visit's gate-out columns, with its gate-out stamp.
        SaidaVisita s;
        s.atividade = l.atividade;
        s.dataSaida = l.saida;
        // The state is demanded again by the write itself, so the check at the top and the update
        // at the end agree on what the visit must look like: open for a new release, released for
        // a correction.
        s.esperada = g.nova ? SaidaVisita::Esperada::Aberta : SaidaVisita::Esperada::Liberada;
        s.marcaSaidaAtua = true;
        // The handling value is fixed by the first release; a correction leaves CRUN_VL_OUT as it
        // stands.
        if (g.nova) {
            g.valorHandling = lido.valorHandling;
            s.colunas.append({QStringLiteral("CRUN_VL_OUT"), lido.valorHandling});
        }
        // These columns are written on every release and correction, so an id the screen no longer
        // holds clears its column to null. CRUN_PROBE falls back to "N" when it is blank and is
        // "N" for every internal release.
        s.colunas += {
            {QStringLiteral("NAV_ID_OUT"), idOuNulo(l.navId)},
            {QStringLiteral("VIAGEM_OUT"), aparaEspacos(l.viagem)},
            {QStringLiteral("PORT_ID_DEST_OUT"), idOuNulo(l.portIdDescarga)},
            {QStringLiteral("PORT_ID_DESC_OUT"), idOuNulo(l.portIdFinal)},
            {QStringLiteral("CRUN_PROBE"), externa && !aparaEspacos(l.probe).isEmpty() ? aparaEspacos(l.probe) : QStringLiteral("N")},
            {QStringLiteral("CLIENTE_ID_OUT"), idOuNulo(l.clienteId)},
            {QStringLiteral("OBS_OUT"), semAcentosGuardado(limpo(l.observacao))},
            {QStringLiteral("BKG_ID"), idOuNulo(l.BkgId)},
            {QStringLiteral("LACRE_PORTA"), limpo(l.lacrePorta)},
            {QStringLiteral("LACRE_EXPORT"), limpo(l.lacreExportacao)},
            {QStringLiteral("LACRE_MAQUINA"), limpo(l.lacreMaquina)},
            {QStringLiteral("UMIDIDADE"), limpo(l.umidade)},
            {QStringLiteral("VENTILACAO"), limpo(l.ventilacao)},
            {QStringLiteral("TEMPERATURA"), limpo(l.temperatura)},
            {QStringLiteral("CARG_ID"), idOuNulo(l.cargId)},
            {QStringLiteral("CRUN_HANDLING_OUT"), l.handlingLivre ? QVariant(QStringLiteral("T")) : nuloTexto()},
            {QStringLiteral("ARM_ID_OUT"), idOuNulo(l.ArmIdSaida)},
        };
        // A null payload is not written as null: the column is left out and the visit keeps what
        // it has.
        if (payload.isValid() && !payload.isNull())
            s.colunas.append({QStringLiteral("CRUN_PAYLOAD"), payload});
        if (externa) {
            s.colunas += {
                {QStringLiteral("TRANSP_ID_OUT"), idOuNulo(l.transpId)},
                {QStringLiteral("PLACA_OUT"), limpo(l.placa)},
                {QStringLiteral("MOTOR_OUT"), limpo(l.motorista)},
                {QStringLiteral("LACRE_VENT"), textoOuNulo(limpo(l.lacreVent))},
                {QStringLiteral("CRUN_RG_OUT"), limpo(l.cpf)},
                {QStringLiteral("SOLIC_SERV_OUT"), textoOuNulo(limpo(l.solicitacao))},
            };
            // From here the optional columns are appended only when there is a value, so a missing
            // one leaves the stored value alone, unlike the ids above, which a missing value
            // clears.
            if (g.precadId > 0)
                s.colunas.append({QStringLiteral("PRECAD_ID_OUT"), g.precadId});
            if (g.precadId > 0 && lido.precadAgId > 0)
                s.colunas.append({QStringLiteral("AG_ID_OUT"), lido.precadAgId});
            if (motoId > 0)
                s.colunas.append({QStringLiteral("MOTO_ID_OUT"), motoId});
            if (!limpo(l.lacreLona).isEmpty())
                s.colunas.append({QStringLiteral("LACRE_LONA"), limpo(l.lacreLona)});
            if (l.CrunIdGenSet > 0)
                s.colunas.append({QStringLiteral("CRUN_ID_GENSET"), l.CrunIdGenSet});
        } else if (l.AgendamentoId > 0) {
            s.colunas.append({QStringLiteral("AG_ID_OUT"), l.AgendamentoId});
        }

        // The seal item: taken only while free or already this container's (another workstation's
        // release of the same seal refuses this one).
        if (marcaLacre)
            MarcaLacreUsado(c, linhaDoLacre, lacre, l.CrunIdCntr, l.saida, aparaEspacos(l.numero), l.atividade);

        // The booking line of the unit's type: a used-up balance refuses the whole release. A
        // correction that changes the booking (or empties it) gives the unit back to the line it was
        // taken from and takes it from the new one.
        if (g.nova)
            g.saldo = tiraDoBooking(c, l.CrunIdCntr, l.BkgId, l.TipoCntrId, l.bkgNumero);
        else
            trocaBookingDaVisita(c, l.CrunIdCntr, l.BkgId, l.TipoCntrId, l.bkgNumero, true);

        // The truck's pre-registration and its appointment, moved once: only when the pre-registration
        // (or the appointment's) was still open.
        if (externa) {
            // The order of the conditions is part of the logic. Closing the pre-registration has
            // to run for a truck without an appointment too; with the appointment tested first,
            // that truck's pre-registration would stay open. The balance is refreshed after the
            // closing, never before it.
            if (g.precadId > 0 && fechaPreCadastroLiberacao(c, g.precadId) && lido.precadAgId > 0) {
                g.agId = lido.precadAgId;
                AtualizaSaldoAgendamentoExp(c, g.agId);
            }
        } else if (g.nova && l.AgendamentoId > 0) {
            // The internal release knows the appointment but no single pre-registration, so it
            // closes all the open export ones of that appointment and booking. The balance is
            // refreshed afterwards, when they already count as completed. A correction does not
            // come through here.
            c.exec(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COMPLETED = 'T' WHERE AG_ID = ? AND BKG_ID = ? "
                                  "AND PRECAD_COMPLETED = 'F' AND PRECAD_TIPO = 'EXP'"),
                   {l.AgendamentoId, l.BkgId});
            g.agId = l.AgendamentoId;
            AtualizaSaldoAgendamentoExp(c, g.agId);
        }

        // The integration rows, queued together (the genset's last).
        const QString codigo = aparaEspacos(l.codigoArmador).toUpper();
        QList<QPair<qint64, QString>> integracao;
        // An external release of line ZEV queues SEX, SVE and TGO, and an internal one SVI, AGO
        // and TGO. A line in neither list gives SEX and TGO, or AGO and TGO. The position in the
        // list is the order in which the rows are handed over.
        if (externa) {
            integracao.append({l.CrunIdCntr, QStringLiteral("SEX")});
            if (linhaSve(codigo))
                integracao.append({l.CrunIdCntr, QStringLiteral("SVE")});
        } else {
            if (linhaSvi(codigo))
                integracao.append({l.CrunIdCntr, QStringLiteral("SVI")});
            integracao.append({l.CrunIdCntr, QStringLiteral("AGO")});
        }
        integracao.append({l.CrunIdCntr, QStringLiteral("TGO")});
        ConcluiInstrucoesCrun(c, l.CrunIdCntr);
        // This changes the booking itself, so whoever reads the booking later sees the new
        // customer, not just this visit. Both ids are required, so a release without a customer
        // never clears the booking's.
        if (l.BkgId > 0 && l.clienteId > 0)
            c.exec(QStringLiteral("UPDATE BOOKING SET CLIENTE_ID = ? WHERE BKG_ID = ?"), {l.clienteId, l.BkgId});

        QList<LinhaLog> logs = {{l.numero, kRotinaLiberacaoExportacao, g.nova ? QStringLiteral("Liberacao") : QStringLiteral("Alteracao"),
                                 l.usuario, kTelaLiberacaoExportacao}};

        // The interchange number: the visit's own when it has one, else the counter's next, drawn here,
        // just before the last writes (the visits), so that the counter's row is held only to the
        // commit, as a new gate-in visit holds it; a refused write gives it back.
        g.intercambioAtual = lido.intercambio;
        // The test is on null, not on the value: a stored 0 is kept and no number is drawn. Only a
        // number drawn here is added to the visit's columns, since a kept one is already in the
        // row.
        g.intercambio = lido.intercambio ? *lido.intercambio : proximoIntercambio(c);
        if (!lido.intercambio)
            s.colunas.append({QStringLiteral("CRUN_INTER_OUT"), g.intercambio});

        // The genset that leaves coupled to the reefer: its visit closed with the container's booking,
        // truck and number (drawn last), linked back to the container's visit, with its own booking
        // line when it leaves now.
        if (externa && l.CrunIdGenSet > 0) {
            // The genset has a visit of its own, so it gets its own set of columns, its own
            // expected state and its own booking line, while ship, voyage, ports, truck and
            // interchange number are the container's.
            SaidaVisita gs;
            gs.atividade = l.atividade;
            gs.dataSaida = l.saida;
            // A new release takes an open genset only; a correction rewrites its genset as it stands
            // (open, or released by this release), and the write's condition is that state.
            const bool gensetSaiAgora = g.nova || lido.gensetAberto;
            // An example for a correction: a genset coupled only now is still open, so it is
            // released as new; one that left with the first release is closed, and its row is
            // rewritten.
            gs.esperada = gensetSaiAgora ? SaidaVisita::Esperada::Aberta : SaidaVisita::Esperada::Liberada;
            gs.marcaSaidaAtua = true;
            // CRUN_ID_GENSET points both ways: on the container's row it holds the genset's visit,
            // on this row the container's. The terminal of departure is the one the genset came in
            // from, or null when that is unknown. The interchange number is always written here,
            // even when the container kept an old one, so that both rows carry the same.
            gs.colunas = {
                {QStringLiteral("NAV_ID_OUT"), idOuNulo(l.navId)},
                {QStringLiteral("VIAGEM_OUT"), aparaEspacos(l.viagem)},
                {QStringLiteral("PORT_ID_DEST_OUT"), idOuNulo(l.portIdDescarga)},
                {QStringLiteral("PORT_ID_DESC_OUT"), idOuNulo(l.portIdFinal)},
                {QStringLiteral("OBS_OUT"), limpo(l.observacao)},
                {QStringLiteral("TERM_ID_OUT"), lido.gensetTermIn.isNull() ? QVariant(QMetaType::fromType<qlonglong>()) : lido.gensetTermIn},
                {QStringLiteral("CLIENTE_ID_OUT"), idOuNulo(l.clienteId)},
                {QStringLiteral("TRANSP_ID_OUT"), idOuNulo(l.transpId)},
                {QStringLiteral("PLACA_OUT"), limpo(l.placa)},
                {QStringLiteral("MOTOR_OUT"), limpo(l.motorista)},
                {QStringLiteral("CRUN_OLEO"), leituraDoGenSet(l.oleo)},
                {QStringLiteral("CRUN_HORIMETRO"), leituraDoGenSet(l.horimetro)},
                {QStringLiteral("CRUN_TQ01LAC01"), semApostrofos(l.tanque1Lacre1).trimmed()},
                {QStringLiteral("CRUN_TQ01LAC02"), semApostrofos(l.tanque1Lacre2).trimmed()},
                {QStringLiteral("CRUN_TQ02LAC01"), semApostrofos(l.tanque2Lacre1).trimmed()},
                {QStringLiteral("CRUN_TQ02LAC02"), semApostrofos(l.tanque2Lacre2).trimmed()},
                {QStringLiteral("BKG_ID"), idOuNulo(l.BkgId)},
                {QStringLiteral("CARG_ID"), 1},
                {QStringLiteral("CRUN_ID_GENSET"), l.CrunIdCntr},
                {QStringLiteral("CRUN_INTER_OUT"), g.intercambio},
            };
            if (g.precadId > 0)
                gs.colunas.append({QStringLiteral("PRECAD_ID_OUT"), g.precadId});
            if (motoId > 0)
                gs.colunas.append({QStringLiteral("MOTO_ID_OUT"), motoId});
            // For a genset that had already left, the booking is swapped while its row still holds
            // the old one, so before liberaVisita. A genset leaving now has nothing to give back
            // and is taken from its line after the write.
            if (!gensetSaiAgora)
                trocaBookingDaVisita(c, l.CrunIdGenSet, l.BkgId, l.TipoGenSetId, l.bkgNumero, true);
            liberaVisita(c, l.CrunIdGenSet, gs);
            // The returned balance is dropped: `saldo` in the result speaks of the container's
            // line only. A used-up genset line still refuses the whole release, container
            // included.
            if (gensetSaiAgora)
                tiraDoBooking(c, l.CrunIdGenSet, l.BkgId, l.TipoGenSetId, l.bkgNumero);
            // The genset takes the "SEX" row alone; the line-dependent rows and "TGO" are for the
            // container.
            integracao.append({l.CrunIdGenSet, QStringLiteral("SEX")});
            // The log follows the genset's own movement, so one coupled during a correction is
            // logged as "Liberacao" while its container is logged as "Alteracao".
            logs.append({l.numeroGenSet, kRotinaLiberacaoExportacao, gensetSaiAgora ? QStringLiteral("Liberacao") : QStringLiteral("Alteracao"),
                         l.usuario, kTelaLiberacaoExportacao});
            g.crunIdGenSet = l.CrunIdGenSet;
        }
        // Queued and logged only now, so that the genset's rows are in both lists and each is
        // written with one call.
        GravaIntegracoes(c, integracao);
        insereLogs(c, logs);
        // The container's visit last, written once: the release's columns, its gate-out stamp and its
        // number.
        liberaVisita(c, l.CrunIdCntr, s);
        return g;
    });
}

// Draws nothing: the number was already settled inside the save, so this only hands it back, and
// calling it again gives the same one. The connection is not used.
int numeraLiberacaoExportacao(db::Connection& c, LiberacaoExportacaoGravada& g)
{
    Q_UNUSED(c);
    return g.intercambio;
}

LiberacaoExportacaoGravada salvaLiberacaoExportacao(db::Connection& c, const LiberacaoExportacao& l)
{
    // The outer transaction spans both steps, and gravaLiberacaoExportacao runs its own
    // transaction call inside it; a Recusa passes through both and no result is returned.
    return c.transaction([&] {
        LiberacaoExportacaoGravada g = gravaLiberacaoExportacao(c, l);
        numeraLiberacaoExportacao(c, g);
        return g;
    });
}

// ---------------------------------------------------------------------------------------------------
// Reads of the external release's screen

namespace {

// A stored reading shown as a plain number: "0" put in front, so that an empty value shows 0.
QString leituraComoNumero(const QVariant& v)
{
    // A null is handled as an empty text, so it ends up as "0", the same as a blank reading.
    const QString t = v.isNull() ? QString() : v.toString().trimmed();
    bool ok = false;
    // With the "0" in front, "12.5" becomes "012.5" and gives 12.5. A negative one fails this way
    // ("0-3") and is parsed again without the prefix, giving -3; text that fails twice, such as
    // "12,5" with a comma, is shown as "0".
    const double d = (QStringLiteral("0") + t).toDouble(&ok);
    if (!ok) {
        const double direto = t.toDouble(&ok);
        return ok ? QString::number(direto, 'g', 15) : QStringLiteral("0");
    }
    // Up to 15 significant digits and no trailing zeros: a stored 1500.00 is shown as "1500".
    return QString::number(d, 'g', 15);
}

// Expects the reader already placed on a row of kSqlGenSet; it neither advances the reader nor
// checks for an end.
GenSetDaExportacao leGenSet(const db::Leitor& l)
{
    GenSetDaExportacao g;
    g.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    g.numero = apara(l, QStringLiteral("CRUN_NUMERO"));
    g.status = textoOpcional(l, QStringLiteral("CRUN_STATUS"));
    g.statusMaq = textoOpcional(l, QStringLiteral("CRUN_STATUS_MAQ"));
    // Trimmed only when present, so that a null machine status stays null instead of turning into
    // an empty text.
    if (g.statusMaq)
        g.statusMaq = g.statusMaq->trimmed();
    g.typeId = l.inteiro(QStringLiteral("TYPE_ID"));
    g.typeCode = apara(l, QStringLiteral("TYPE_CODE"));
    g.typeNome = apara(l, QStringLiteral("TYPE_NOME"));
    // The raw readings are kept beside the texts made from them, since the shown text loses the
    // difference between null, blank and 0.
    g.oleoGuardado = l.valor(QStringLiteral("CRUN_OLEO"));
    g.horimetroGuardado = l.valor(QStringLiteral("CRUN_HORIMETRO"));
    g.oleo = leituraComoNumero(g.oleoGuardado);
    g.horimetro = leituraComoNumero(g.horimetroGuardado);
    g.tanque1Lacre1 = apara(l, QStringLiteral("CRUN_TQ01LAC01"));
    g.tanque1Lacre2 = apara(l, QStringLiteral("CRUN_TQ01LAC02"));
    g.tanque2Lacre1 = apara(l, QStringLiteral("CRUN_TQ02LAC01"));
    g.tanque2Lacre2 = apara(l, QStringLiteral("CRUN_TQ02LAC02"));
    return g;
}

// Ends with a space and without a WHERE: each user adds its own condition. leGenSet reads these
// columns by name, so the two must change together.
const QString kSqlGenSet = QStringLiteral(
    "SELECT R.CRUN_ID, R.CRUN_NUMERO, R.CRUN_STATUS, R.CRUN_STATUS_MAQ, R.CRUN_OLEO, R.CRUN_HORIMETRO, R.CRUN_TQ01LAC01, "
    "R.CRUN_TQ01LAC02, R.CRUN_TQ02LAC01, R.CRUN_TQ02LAC02, T.TYPE_ID, T.TYPE_CODE, T.TYPE_NOME "
    "FROM CNTR_RUN R INNER JOIN CONTAINER U ON U.CNTR_ID = R.CNTR_ID INNER JOIN CNTR_TYPE T ON T.TYPE_ID = U.TYPE_ID ");

}  // namespace

SaidaExternaDaVisita saidaExternaDaVisita(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT R.PLACA_OUT, R.MOTOR_OUT, M.MOTO_CPF, R.CRUN_RG_OUT, TR.TRANSP_CODE, R.SOLIC_SERV_OUT, "
                                       "R.LACRE_VENT, R.LACRE_LONA, T.TYPE_COD_ARM, D.DEPOT_FOTOS_PATH, R.PRECAD_ID_OUT "
                                       "FROM CNTR_RUN R "
                                       "INNER JOIN CONTAINER U ON U.CNTR_ID = R.CNTR_ID "
                                       "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = U.TYPE_ID "
                                       "LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID "
                                       "LEFT JOIN TRANSPORT TR ON TR.TRANSP_ID = R.TRANSP_ID_OUT "
                                       "LEFT JOIN MOTORISTAS M ON M.MOTO_ID = R.MOTO_ID_OUT "
                                       "WHERE R.CRUN_ID = ?"),
                        {crunId});
    SaidaExternaDaVisita s;
    // An unknown visit gives the same empty struct as a visit with nothing filled in; the caller
    // cannot tell them apart from this result.
    if (!l.proxima())
        return s;
    s.placa = apara(l, QStringLiteral("PLACA_OUT"));
    s.motorista = apara(l, QStringLiteral("MOTOR_OUT"));
    // The CPF of the registered driver, empty when the visit has no driver id. The field below
    // comes from CRUN_RG_OUT, where the external save stores the CPF as typed, so a release can
    // still show it without a driver row.
    s.cpf = apara(l, QStringLiteral("MOTO_CPF"));
    s.rg = apara(l, QStringLiteral("CRUN_RG_OUT"));
    s.transpCode = apara(l, QStringLiteral("TRANSP_CODE"));
    s.solicitacao = apara(l, QStringLiteral("SOLIC_SERV_OUT"));
    s.lacreVent = textoOpcional(l, QStringLiteral("LACRE_VENT"));
    s.lacreLona = apara(l, QStringLiteral("LACRE_LONA"));
    s.typeCodArm = apara(l, QStringLiteral("TYPE_COD_ARM"));
    s.pastaFotos = apara(l, QStringLiteral("DEPOT_FOTOS_PATH"));
    // Null becomes 0, the value that stands for no pre-registration when the save tests for one.
    s.precadId = l.nulo(QStringLiteral("PRECAD_ID_OUT")) ? 0 : l.inteiro(QStringLiteral("PRECAD_ID_OUT"));
    return s;
}

QList<PreCadastroSaidaExportacao> preCadastrosExportacao(db::Connection& c, qint64 precadId, const QString& placa)
{
    const QString sql = QStringLiteral(
        "SELECT P.PRECAD_ID, P.PRECAD_RECUSA, P.TYPE_ID, TR.TRANSP_CODE, P.PRECAD_MOTOR, P.PRECAD_RG, P.PRECAD_SOLIC, P.PRECAD_PROBE, "
        "P.PRECAD_GENSET, P.AG_ID, AG.AG_NUMERO, P.PRECAD_PAYLOAD, B.BKG_NUMERO "
        "FROM PRECADASTRO P "
        "INNER JOIN TRANSPORT TR ON TR.TRANSP_ID = P.TRANSP_ID "
        "INNER JOIN BOOKING B ON B.BKG_ID = P.BKG_ID "
        "INNER JOIN CARGAS G ON G.CARG_ID = B.CARG_ID "
        "LEFT JOIN AGENDAMENTO_EXP AG ON AG.AG_ID = P.AG_ID "
        "WHERE P.PRECAD_TIPO = 'EXP' AND P.PRECAD_COMPLETED = 'F' AND ");
    // A positive id wins and the plate is then ignored; otherwise every open one of the plate
    // comes back, the oldest first. Both ways ask for an open export pre-registration, so the id
    // of a completed one gives an empty list. The plate is compared as given, so it must arrive in
    // its stored form.
    db::Leitor l = precadId > 0 ? c.le(sql + QStringLiteral("P.PRECAD_ID = ?"), {precadId})
                                : c.le(sql + QStringLiteral("P.PRECAD_PLACA = ? ORDER BY P.PRECAD_DATA, P.PRECAD_ID"), {placa});
    QList<PreCadastroSaidaExportacao> r;
    while (l.proxima()) {
        PreCadastroSaidaExportacao p;
        p.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
        p.recusa = apara(l, QStringLiteral("PRECAD_RECUSA"));
        p.typeId = idOpcional(l, QStringLiteral("TYPE_ID"));
        p.transpCode = apara(l, QStringLiteral("TRANSP_CODE"));
        p.motorista = apara(l, QStringLiteral("PRECAD_MOTOR"));
        p.cpf = apara(l, QStringLiteral("PRECAD_RG"));
        p.solicitacao = apara(l, QStringLiteral("PRECAD_SOLIC"));
        p.probe = textoOpcional(l, QStringLiteral("PRECAD_PROBE"));
        p.genset = textoOpcional(l, QStringLiteral("PRECAD_GENSET"));
        p.agId = idOpcional(l, QStringLiteral("AG_ID"));
        p.agNumero = apara(l, QStringLiteral("AG_NUMERO"));
        // A missing payload and a stored 0 look the same here. The save does not depend on this
        // value: it reads the column again and refuses a new release when it is null.
        p.payload = l.nulo(QStringLiteral("PRECAD_PAYLOAD")) ? 0 : l.numero(QStringLiteral("PRECAD_PAYLOAD"));
        p.bkgNumero = apara(l, QStringLiteral("BKG_NUMERO"));
        r.append(p);
    }
    return r;
}

qint64 preCadastroExportacaoDoBooking(db::Connection& c, const QString& placa, qint64 bkgId)
{
    // The lowest id answers, by the same conditions and order the save uses when it looks a
    // pre-registration up by plate, so both settle on the same one as long as the plate passed
    // here is already cleaned. 0 means none.
    db::Leitor l = c.le(QStringLiteral("SELECT PRECAD_ID FROM PRECADASTRO WHERE PRECAD_COMPLETED = 'F' AND PRECAD_PLACA = ? AND BKG_ID = ? "
                                       "AND PRECAD_TIPO = 'EXP' ORDER BY PRECAD_ID"),
                        {placa, bkgId});
    return l.proxima() ? l.inteiro(QStringLiteral("PRECAD_ID")) : 0;
}

std::optional<CaminhaoDoBooking> caminhaoDoBookingExportacao(db::Connection& c, qint64 bkgId, qint64 typeId)
{
    // Any pre-registration of the booking and type, whatever its state, kind or depot.
    db::Leitor l = c.le(QStringLiteral("SELECT PRECAD_PLACA, PRECAD_MOTOR FROM PRECADASTRO WHERE BKG_ID = ? AND TYPE_ID = ? "
                                       "ORDER BY PRECAD_DATA, PRECAD_ID"),
                        {bkgId, typeId});
    // Only the first row is used: the earliest date, and the lowest id among equal dates.
    if (!l.proxima())
        return std::nullopt;
    return CaminhaoDoBooking{apara(l, QStringLiteral("PRECAD_PLACA")), apara(l, QStringLiteral("PRECAD_MOTOR"))};
}

std::optional<GenSetDaExportacao> genSetAbertoDaExportacao(db::Connection& c, const QString& numero)
{
    // If a number has more than one open visit, the newest answers. The query does not restrict
    // the unit's type; type id and code go back with the result.
    db::Leitor l = c.le(kSqlGenSet + QStringLiteral("WHERE R.CRUN_NUMERO = ? AND R.CRUN_COMPLETED = 'F' ORDER BY R.CRUN_ID DESC"), {numero});
    if (!l.proxima())
        return std::nullopt;
    return leGenSet(l);
}

std::optional<GenSetDaExportacao> genSetDaVisita(db::Connection& c, qint64 crunId)
{
    // Takes the visit in any state, so a genset that has already left can still be shown when its
    // release is opened for correction.
    db::Leitor l = c.le(kSqlGenSet + QStringLiteral("WHERE R.CRUN_ID = ?"), {crunId});
    if (!l.proxima())
        return std::nullopt;
    return leGenSet(l);
}

// Same two levels as saldoDaLinhaDoBooking: outer empty for no line, inner empty for a null
// balance. The depot is not part of the condition here, so the line with the lowest id answers,
// whichever depot it belongs to.
std::optional<std::optional<int>> saldoDoGenSetNoBooking(db::Connection& c, qint64 bkgId, qint64 typeId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKG_ID = ? AND TYPE_ID = ? ORDER BY BKGCNTR_ID"),
                        {bkgId, typeId});
    if (!l.proxima())
        return std::nullopt;
    return inteiroOpcional(l, QStringLiteral("BKGCNTR_QTDSALDO"));
}

std::optional<AbastecimentoDoGenSet> abastecimentoDoGenSet(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ABAST_HORIMETRO, ABAST_OLEO FROM ABASTECIMENTO WHERE CRUN_ID = ?"), {crunId});
    if (!l.proxima())
        return std::nullopt;
    // Both readings pass through the same conversion as the genset's own, so they can be compared
    // as shown texts; a null one is "0".
    return AbastecimentoDoGenSet{leituraComoNumero(l.valor(QStringLiteral("ABAST_HORIMETRO"))),
                                 leituraComoNumero(l.valor(QStringLiteral("ABAST_OLEO")))};
}

QList<CaminhaoNoPatio> caminhoesNoPatio(db::Connection& c, qint64 depotId, const QString& placa)
{
    const db::Dialect& d = c.dialect();
    // The elapsed time is worked out by the database, from PRECAD_DATA and the one moment joined
    // below as N, so that all rows are measured against the same instant and not against the
    // workstation's clock.
    QString sql = QStringLiteral("SELECT P.PRECAD_ID, R.CRUN_NUMERO, T.TYPE_CODE, P.PRECAD_DATA, ") +
                  d.tempoDecorridoAte(QStringLiteral("P.PRECAD_DATA"), QStringLiteral("N")) +
                  QStringLiteral(" AS QV_TEMPO, P.PRECAD_PLACA, TR.TRANSP_NOME, A.ARM_CODE, B.BKG_NUMERO, CL.CLIENTE_NOME "
                                 "FROM PRECADASTRO P "
                                 "INNER JOIN TRANSPORT TR ON TR.TRANSP_ID = P.TRANSP_ID "
                                 "INNER JOIN BOOKING B ON B.BKG_ID = P.BKG_ID "
                                 "INNER JOIN CLIENTES CL ON CL.CLIENTE_ID = B.CLIENTE_ID "
                                 "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = P.TYPE_ID "
                                 "INNER JOIN CARGAS G ON G.CARG_ID = B.CARG_ID "
                                 "INNER JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID "
                                 "INNER JOIN CNTR_RUN R ON R.PRECAD_ID_OUT = P.PRECAD_ID "
                                 "CROSS JOIN ") +
                  d.tabelaDoMomento(d.agora()) +
                  QStringLiteral(" N "
                                 "WHERE P.PRECAD_COMPLETED = 'F' AND P.PRECAD_TIPO = 'EXP' AND P.PRECAD_COLETOR = 'T' AND P.DEPOT_ID = ?");
    // The depot's question mark comes before the plate's, so the values must be appended in that
    // order.
    QVariantList valores{depotId};
    // An empty plate means no filter: all the depot's trucks are listed. The condition has to be
    // added before the ORDER BY below.
    if (!placa.isEmpty()) {
        sql += QStringLiteral(" AND P.PRECAD_PLACA = ?");
        valores.append(placa);
    }
    sql += QStringLiteral(" ORDER BY P.PRECAD_DATA, P.PRECAD_ID, R.CRUN_ID");
    db::Leitor l = c.le(sql, valores);
    QList<CaminhaoNoPatio> r;
    // One entry per visit linked through PRECAD_ID_OUT, not per truck: a pre-registration tied to
    // two containers appears twice, and one not yet tied to a visit does not appear.
    while (l.proxima()) {
        CaminhaoNoPatio k;
        k.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
        k.container = apara(l, QStringLiteral("CRUN_NUMERO"));
        k.typeCode = apara(l, QStringLiteral("TYPE_CODE"));
        k.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
        k.tempo = apara(l, QStringLiteral("QV_TEMPO"));
        k.placa = apara(l, QStringLiteral("PRECAD_PLACA"));
        k.transportadora = apara(l, QStringLiteral("TRANSP_NOME"));
        k.armador = apara(l, QStringLiteral("ARM_CODE"));
        k.booking = apara(l, QStringLiteral("BKG_NUMERO"));
        k.cliente = apara(l, QStringLiteral("CLIENTE_NOME"));
        r.append(k);
    }
    return r;
}

QList<qint64> itensDoCheckListDaVisita(db::Connection& c, qint64 crunId)
{
    // An item recorded more than once for the visit is returned a single time.
    db::Leitor l = c.le(QStringLiteral("SELECT DISTINCT VISUAL_CHECK FROM VISUAL_CHECK_CRUN WHERE CRUN_ID = ?"), {crunId});
    QList<qint64> r;
    while (l.proxima())
        r.append(l.inteiro(QStringLiteral("VISUAL_CHECK")));
    return r;
}

QList<arquivos::ArquivoArmazenado> fotosDaLiberacaoExportacao(db::Connection& c, qint64 crunId, const QString& pastaFotosDepot)
{
    QList<arquivos::ArquivoArmazenado> r;
    {
        // The inner block ends this reader before the second query is opened on the same
        // connection. These photos carry their stored path as it is, so they need no depot folder.
        db::Leitor l = c.le(QStringLiteral("SELECT DISTINCT FOTO_NOME_ARQUIVO, FOTO_CAMINHO FROM FOTOS WHERE CRUN_ID = ?"), {crunId});
        while (l.proxima())
            r.append({apara(l, QStringLiteral("FOTO_NOME_ARQUIVO")), apara(l, QStringLiteral("FOTO_CAMINHO"))});
    }
    const QString pasta = pastaFotosDepot.trimmed();
    // Without the depot's folder there is no root to build the checklist paths on, so only the
    // photos already collected are returned.
    if (pasta.isEmpty())
        return r;
    // The checklist photos sit below the depot's photo root, which is its folder without "\_FOTOS".
    QString raiz = pasta;
    // A folder "D:\Patio\_FOTOS" gives the root "D:\Patio". The match is case-sensitive and
    // removes the text wherever it occurs; a folder without it is used as it stands.
    raiz.remove(QStringLiteral("\\_FOTOS"));
    db::Leitor l = c.le(QStringLiteral("SELECT DISTINCT ARQUIVO, CAMINHO FROM VISUAL_CHECK_FOTO WHERE CRUN_ID = ?"), {crunId});
    while (l.proxima()) {
        const QString arquivo = l.texto(QStringLiteral("ARQUIVO"));
        // The path is built from the stored texts and trimmed only as a whole, while the name
        // shown is trimmed on its own.
        r.append({arquivo.trimmed(), arquivos::caminhoNaPasta(raiz, l.texto(QStringLiteral("CAMINHO")), arquivo).trimmed()});
    }
    return r;
}

}  // namespace qv::dados
