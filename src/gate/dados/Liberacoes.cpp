/*
 * Supplies the data side of a gate-out: the number's newest visit, the open pre-registrations of a
 * truck's plate in PRECADASTRO, and the writes that end a release. The screen's look-ups go
 * through one visit reader and two pre-registration readers, with small public functions choosing
 * their options. For the save, confereVisitaDaTela rejects a visit that is no longer the newest,
 * preCadastroDaSaida or preCadastroComAgendamento settles which pre-registration to use, and the
 * close functions mark it 'T'. Across these functions an id of 0 means none. No transaction is
 * opened here, so writes that must stand or fall together need one around them.
 */
#include "gate/dados/Liberacoes.h"

#include "common/Gravacao.h"
#include "common/dados/Valores.h"
#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "containers/regras/Agendamentos.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/Integracao.h"
#include "gate/dados/Visitas.h"
#include "planning/dados/Bookings.h"

namespace qv::dados {

namespace {

std::optional<qint64> idOpcional(const db::Leitor& l, const QString& coluna)
{
    return l.id(coluna);
}

}  // namespace

namespace {

// `leasing` adds columns and joins to the common query. `exigeStatus` has an effect only together
// with it, since the plain form always demands a STATUS_TYPE row. `exigeDeposito` turns a visit
// without a depot from a result with an empty depot into not found.
std::optional<VisitaDaLiberacao> leVisitaDaLiberacao(db::Connection& c, const QString& numero, bool exigeDeposito, bool leasing,
                                                     bool exigeStatus = false)
{
    // The newest visit of the number first, then its rows: a newest visit that lacks one is not found,
    // rather than an older visit of the number answering for it.
    const QString deposito = exigeDeposito ? QStringLiteral("INNER JOIN DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID ")
                                           : QStringLiteral("LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID ");
    // The SQL is glued from pieces, so each must keep its separating space, and the leasing
    // columns start with the comma that continues the list. MAX(CRUN_ID) fixes the visit before
    // the joins apply: with visits 100 and 120, a 120 that lacks a required row gives no result
    // and 100 is not tried. Should several STATUS_TYPE rows share the visit's code, the ordering
    // takes the lowest STAT_ID.
    db::Leitor l = c.le(
        QStringLiteral("SELECT R.CRUN_ID, R.CNTR_ID, R.CRUN_COMPLETED, R.ACTVY_ID_OUT, AT.ACTVY_NOME, R.ARM_ID, R.ARM_ID_OUT, "
                       "A.ARM_CODE, A.ARM_NOME, A.ARM_LIB_BOOKING, R.DEPOT_ID, D.DEPOT_CODE, R.CARG_ID, R.PRECAD_ID_OUT, "
                       "R.CRUN_INTER_OUT, R.SOLIC_SERV_OUT, R.PLACA_OUT, R.MOTOR_OUT, R.OBS_OUT, R.LACRE_PORTA, R.LACRE_MAQUINA, "
                       "R.LACRE_VENT, R.CRUN_DOC_OUT, R.VIAGEM_OUT, R.CRUN_RG_OUT, R.CRUN_HANDLING_OUT, R.DATA_IN, R.DATA_OUT, "
                       "R.CRUN_DT_VISTORIA, R.CRUN_DATAOK, R.CRUN_OFIC_EST_OUT, U.CNTR_TARA, T.TYPE_ID, T.TYPE_CODE, T.TYPE_DESC, "
                       "T.TYPE_TIPO, T.TYPE_TAM, S.STAT_NOME, TR.TRANSP_CODE, TE.TERM_CODE, N.NAV_CODE, P.PORT_CODE, "
                       "B.BKG_ID, B.BKG_NUMERO, M.MOTO_CPF, M.MOTO_RG") +
            (leasing ? QStringLiteral(", A.ARM_TYPE, T.TYPE_NOME, R.CRUN_STATUS, R.LEAS_ID_OUT, LS.ARM_CODE AS LEAS_CODE, "
                                      "AO.ARM_CODE AS ARM_CODE_OUT, OH.ONHIRE_ID, OH.ONHIRE_DOC, OH.ONHIRE_CONTRATO, R.ONHIRE_BOOKING, R.CLIENTE_ID_OUT, "
                                      "CL.CLIENTE_CODE ")
                     : QStringLiteral(" ")) +
            QStringLiteral("FROM CNTR_RUN R "
                           "INNER JOIN CONTAINER U ON U.CNTR_ID = R.CNTR_ID "
                           "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = U.TYPE_ID "
                           "INNER JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID ") +
            (leasing ? (exigeStatus ? QStringLiteral("INNER JOIN STATUS_TYPE S ON S.STAT_CODE = R.CRUN_STATUS ")
                                    : QStringLiteral("LEFT JOIN STATUS_TYPE S ON S.STAT_CODE = R.CRUN_STATUS ")) +
                           QStringLiteral("LEFT JOIN ARMADOR LS ON LS.ARM_ID = R.LEAS_ID_OUT "
                                          "LEFT JOIN ARMADOR AO ON AO.ARM_ID = R.ARM_ID_OUT "
                                          "LEFT JOIN ONHIRE OH ON OH.ONHIRE_ID = R.ONHIRE_ID "
                                          "LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = R.CLIENTE_ID_OUT ")
                     : QStringLiteral("INNER JOIN STATUS_TYPE S ON S.STAT_CODE = R.CRUN_STATUS ")) +
            deposito +
            QStringLiteral("LEFT JOIN ATIVIDADES AT ON AT.ACTVY_ID = R.ACTVY_ID_OUT "
                           "LEFT JOIN TRANSPORT TR ON TR.TRANSP_ID = R.TRANSP_ID_OUT "
                           "LEFT JOIN TERMINAIS TE ON TE.TERM_ID = R.TERM_ID_OUT "
                           "LEFT JOIN NAVIOS N ON N.NAV_ID = R.NAV_ID_OUT "
                           "LEFT JOIN PORTOS P ON P.PORT_ID = R.PORT_ID_DESC_OUT "
                           "LEFT JOIN BOOKING B ON B.BKG_ID = R.BKG_ID "
                           "LEFT JOIN MOTORISTAS M ON M.MOTO_ID = R.MOTO_ID_OUT "
                           "WHERE R.CRUN_ID = (SELECT MAX(CRUN_ID) FROM CNTR_RUN WHERE CRUN_NUMERO = ?) "
                           "ORDER BY S.STAT_ID LIMIT 1"),
        {numero});
    if (!l.proxima())
        return std::nullopt;
    VisitaDaLiberacao v;
    v.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    v.cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
    // Only 'F' counts as open; a null or any other value reads as completed.
    v.aberta = apara(l, QStringLiteral("CRUN_COMPLETED")) == QLatin1String("F");
    v.atividadeSaida = inteiroOpcional(l, QStringLiteral("ACTVY_ID_OUT"));
    v.nomeAtividadeSaida = l.texto(QStringLiteral("ACTVY_NOME"));
    v.armId = l.inteiro(QStringLiteral("ARM_ID"));
    // The outgoing line is kept apart from the visit's own: `armCode` and `armNome` below belong
    // to ARM_ID, and the code of ARM_ID_OUT is read only for leasing.
    v.armIdSaida = idOpcional(l, QStringLiteral("ARM_ID_OUT"));
    v.armCode = apara(l, QStringLiteral("ARM_CODE"));
    v.armNome = apara(l, QStringLiteral("ARM_NOME"));
    v.armLibBooking = idOpcional(l, QStringLiteral("ARM_LIB_BOOKING"));
    v.depotId = idOpcional(l, QStringLiteral("DEPOT_ID"));
    v.depotCode = apara(l, QStringLiteral("DEPOT_CODE"));
    v.cargId = idOpcional(l, QStringLiteral("CARG_ID"));
    v.precadIdSaida = idOpcional(l, QStringLiteral("PRECAD_ID_OUT"));
    v.intercambioSaida = inteiroOpcional(l, QStringLiteral("CRUN_INTER_OUT"));
    v.solicitacaoSaida = apara(l, QStringLiteral("SOLIC_SERV_OUT"));
    v.placaSaida = apara(l, QStringLiteral("PLACA_OUT"));
    v.motoristaSaida = apara(l, QStringLiteral("MOTOR_OUT"));
    v.observacaoSaida = apara(l, QStringLiteral("OBS_OUT"));
    v.lacrePorta = apara(l, QStringLiteral("LACRE_PORTA"));
    v.lacreMaquina = apara(l, QStringLiteral("LACRE_MAQUINA"));
    v.lacreVent = l.texto(QStringLiteral("LACRE_VENT"));   // shown as stored
    v.documentoSaida = apara(l, QStringLiteral("CRUN_DOC_OUT"));
    v.viagemSaida = apara(l, QStringLiteral("VIAGEM_OUT"));
    v.cpfSaida = apara(l, QStringLiteral("CRUN_RG_OUT"));
    // Optional, so a visit with no handling stored differs from one with a blank text.
    v.handlingSaida = textoOpcional(l, QStringLiteral("CRUN_HANDLING_OUT"));
    v.dataEntrada = l.dataHora(QStringLiteral("DATA_IN"));
    v.dataSaida = l.dataHora(QStringLiteral("DATA_OUT"));
    v.vistoria = l.dataHora(QStringLiteral("CRUN_DT_VISTORIA"));
    v.vistoriaOk = l.dataHora(QStringLiteral("CRUN_DATAOK"));
    v.reparado = l.dataHora(QStringLiteral("CRUN_OFIC_EST_OUT"));
    v.tara = l.valor(QStringLiteral("CNTR_TARA"));
    v.typeId = l.inteiro(QStringLiteral("TYPE_ID"));
    v.typeCode = apara(l, QStringLiteral("TYPE_CODE"));
    v.typeDesc = apara(l, QStringLiteral("TYPE_DESC"));
    v.typeTipo = apara(l, QStringLiteral("TYPE_TIPO"));
    v.typeTam = apara(l, QStringLiteral("TYPE_TAM"));
    v.statNome = apara(l, QStringLiteral("STAT_NOME"));
    v.transpCodeSaida = apara(l, QStringLiteral("TRANSP_CODE"));
    v.termCodeSaida = apara(l, QStringLiteral("TERM_CODE"));
    v.navCodeSaida = apara(l, QStringLiteral("NAV_CODE"));
    v.portCodeSaida = apara(l, QStringLiteral("PORT_CODE"));
    // Taken from the joined BOOKING row and not from the visit's BKG_ID, so a visit pointing to a
    // booking that has no row shows no booking at all.
    v.bkgId = idOpcional(l, QStringLiteral("BKG_ID"));
    v.bkgNumero = apara(l, QStringLiteral("BKG_NUMERO"));
    // CPF and RG as the driver's register has them, through MOTO_ID_OUT; `cpfSaida` above is what
    // the visit itself stored. The two can differ, and without a linked driver only the visit's
    // may be filled.
    v.motoCpfSaida = apara(l, QStringLiteral("MOTO_CPF"));
    v.motoRgSaida = apara(l, QStringLiteral("MOTO_RG"));
    // These columns are in the SELECT only when `leasing` is true, so they must be read under the
    // same flag. For a plain release the fields keep their defaults.
    if (leasing) {
        v.armType = apara(l, QStringLiteral("ARM_TYPE"));
        v.typeNome = apara(l, QStringLiteral("TYPE_NOME"));
        v.status = apara(l, QStringLiteral("CRUN_STATUS"));
        v.leasIdSaida = idOpcional(l, QStringLiteral("LEAS_ID_OUT"));
        v.leasCodeSaida = apara(l, QStringLiteral("LEAS_CODE"));
        v.armCodeSaida = apara(l, QStringLiteral("ARM_CODE_OUT"));
        v.onhireId = idOpcional(l, QStringLiteral("ONHIRE_ID"));
        v.onhireDoc = apara(l, QStringLiteral("ONHIRE_DOC"));
        v.onhireContrato = apara(l, QStringLiteral("ONHIRE_CONTRATO"));
        v.onhireBooking = apara(l, QStringLiteral("ONHIRE_BOOKING"));
        v.clienteIdSaida = idOpcional(l, QStringLiteral("CLIENTE_ID_OUT"));
        v.clienteCodeSaida = apara(l, QStringLiteral("CLIENTE_CODE"));
    }
    return v;
}

}  // namespace

std::optional<VisitaDaLiberacao> visitaDaLiberacao(db::Connection& c, const QString& numero, bool exigeDeposito)
{
    return leVisitaDaLiberacao(c, numero, exigeDeposito, false);
}

// The depot is never demanded here: a visit without one is returned with `depotId` empty.
// `exigeStatus` decides whether a visit whose status is missing from STATUS_TYPE is found.
std::optional<VisitaDaLiberacao> visitaDaLiberacaoLeasing(db::Connection& c, const QString& numero, bool exigeStatus)
{
    return leVisitaDaLiberacao(c, numero, false, true, exigeStatus);
}

namespace {

// Serves both the list and the single look-up: a `precadId` of 0 switches the id condition off,
// any other value narrows to that row. The id is bound twice because the condition uses it twice.
QList<PreCadastroDaPlaca> leCaminhoes(db::Connection& c, const QString& placa, const QString& tipo, qint64 precadId)
{
    // A pre-registration needs its carrier and its booking to be listed; port and terminal may be
    // missing and then come out blank. Refused trucks are not filtered out, their PRECAD_RECUSA
    // being handed on for the caller to judge.
    db::Leitor l = c.le(QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_MOTOR, P.PRECAD_RG, T.TRANSP_CODE, B.BKG_ID, B.BKG_NUMERO, "
                                       "B.ARM_ID, P.TYPE_ID, PO.PORT_CODE, TE.TERM_CODE, P.AG_ID, P.PRECAD_RECUSA, P.PRECAD_DATA "
                                       "FROM PRECADASTRO P "
                                       "INNER JOIN TRANSPORT T ON T.TRANSP_ID = P.TRANSP_ID "
                                       "INNER JOIN BOOKING B ON B.BKG_ID = P.BKG_ID "
                                       "LEFT JOIN PORTOS PO ON PO.PORT_ID = P.PORT_ID "
                                       "LEFT JOIN TERMINAIS TE ON TE.TERM_ID = P.TERM_ID "
                                       "WHERE P.PRECAD_PLACA = ? AND P.PRECAD_COMPLETED = 'F' AND P.PRECAD_TIPO = ? "
                                       "AND (? = 0 OR P.PRECAD_ID = ?) ORDER BY P.PRECAD_ID"),
                        {placa, tipo, precadId, precadId});
    QList<PreCadastroDaPlaca> r;
    while (l.proxima()) {
        PreCadastroDaPlaca p;
        p.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
        p.motorista = textoOpcional(l, QStringLiteral("PRECAD_MOTOR"));
        p.cpf = apara(l, QStringLiteral("PRECAD_RG"));
        // `cpf` is plain text, so this flag carries whether the column was null.
        p.cpfNulo = l.nulo(QStringLiteral("PRECAD_RG"));
        p.transpCode = apara(l, QStringLiteral("TRANSP_CODE"));
        p.bkgId = l.inteiro(QStringLiteral("BKG_ID"));
        p.bkgNumero = apara(l, QStringLiteral("BKG_NUMERO"));
        // The line of the booking, as PRECADASTRO is not asked for one.
        p.bkgArmId = idOpcional(l, QStringLiteral("ARM_ID"));
        p.typeId = idOpcional(l, QStringLiteral("TYPE_ID"));
        p.portCode = apara(l, QStringLiteral("PORT_CODE"));
        p.termCode = apara(l, QStringLiteral("TERM_CODE"));
        p.agId = idOpcional(l, QStringLiteral("AG_ID"));
        p.recusa = apara(l, QStringLiteral("PRECAD_RECUSA"));
        p.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
        r.append(p);
    }
    return r;
}

}  // namespace

QList<PreCadastroDaPlaca> preCadastrosDaPlaca(db::Connection& c, const QString& placa, const QString& tipo)
{
    return leCaminhoes(c, placa, tipo, 0);
}

std::optional<PreCadastroDaPlaca> preCadastroDaPlaca(db::Connection& c, const QString& placa, const QString& tipo, qint64 precadId)
{
    // Without this guard a 0 would reach leCaminhoes as "no id given" and the plate's first
    // pre-registration would be returned as if it had been chosen.
    if (precadId <= 0)
        return std::nullopt;
    // The id alone is not enough: the row must still be open and still have this plate and kind.
    // One that was closed since the screen listed it gives nullopt.
    const QList<PreCadastroDaPlaca> r = leCaminhoes(c, placa, tipo, precadId);
    if (r.isEmpty())
        return std::nullopt;
    return r.first();
}

// As in leCaminhoes, a `precadId` of 0 lists all open ones of the plate and kind, in order of
// PRECAD_ID.
QList<PreCadastroLeasing> preCadastrosLeasingDaPlaca(db::Connection& c, const QString& placa, const QString& tipo, qint64 precadId)
{
    QString colunas, juntas;
    // The kind decides what the truck hangs on. "ONH" goes through ONHIRE, with line and terminal;
    // the others go through a booking, to which "OFF" adds the terminal and "VEN" the client. The
    // joins are inner, so a row lacking what its kind needs is not listed.
    if (tipo == QLatin1String("ONH")) {
        colunas = QStringLiteral("O.ONHIRE_ID, O.ONHIRE_DOC, A.ARM_CODE, TE.TERM_CODE");
        juntas = QStringLiteral("INNER JOIN ONHIRE O ON O.ONHIRE_ID = P.ONHIRE_ID INNER JOIN ARMADOR A ON A.ARM_ID = O.ARM_ID "
                                "INNER JOIN TERMINAIS TE ON TE.TERM_ID = P.TERM_ID ");
    } else {
        // The base of the booking kinds; any kind other than "OFF" and "VEN" stops here. Further
        // columns are added with a leading comma.
        colunas = QStringLiteral("B.BKG_ID, B.BKG_NUMERO, B.ARM_ID");
        juntas = QStringLiteral("INNER JOIN BOOKING B ON B.BKG_ID = P.BKG_ID ");
        if (tipo == QLatin1String("OFF")) {
            colunas += QStringLiteral(", TE.TERM_CODE");
            juntas += QStringLiteral("INNER JOIN TERMINAIS TE ON TE.TERM_ID = P.TERM_ID ");
        } else if (tipo == QLatin1String("VEN")) {
            colunas += QStringLiteral(", CL.CLIENTE_CODE");
            juntas += QStringLiteral("INNER JOIN CLIENTES CL ON CL.CLIENTE_ID = B.CLIENTE_ID ");
        }
    }
    db::Leitor l = c.le(QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_MOTOR, P.PRECAD_RG, T.TRANSP_CODE, P.TYPE_ID, P.AG_ID, P.PRECAD_RECUSA, ") +
                            colunas +
                            QStringLiteral(" FROM PRECADASTRO P INNER JOIN TRANSPORT T ON T.TRANSP_ID = P.TRANSP_ID ") + juntas +
                            QStringLiteral("WHERE P.PRECAD_PLACA = ? AND P.PRECAD_COMPLETED = 'F' AND P.PRECAD_TIPO = ? "
                                           "AND (? = 0 OR P.PRECAD_ID = ?) ORDER BY P.PRECAD_ID"),
                        {placa, tipo, precadId, precadId});
    // Must agree with the choice of columns above: ONHIRE_ID is selected only for "ONH" and BKG_ID
    // only for the rest, so a new kind needs changing in both places.
    const bool reserva = tipo == QLatin1String("ONH");
    QList<PreCadastroLeasing> r;
    while (l.proxima()) {
        PreCadastroLeasing p;
        p.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
        p.motorista = textoOpcional(l, QStringLiteral("PRECAD_MOTOR"));
        p.cpf = apara(l, QStringLiteral("PRECAD_RG"));
        p.cpfNulo = l.nulo(QStringLiteral("PRECAD_RG"));
        p.transpCode = apara(l, QStringLiteral("TRANSP_CODE"));
        p.typeId = idOpcional(l, QStringLiteral("TYPE_ID"));
        p.agId = idOpcional(l, QStringLiteral("AG_ID"));
        p.recusa = apara(l, QStringLiteral("PRECAD_RECUSA"));
        if (reserva) {
            p.onhireId = l.inteiro(QStringLiteral("ONHIRE_ID"));
            p.onhireDoc = apara(l, QStringLiteral("ONHIRE_DOC"));
            p.armCode = apara(l, QStringLiteral("ARM_CODE"));
            p.termCode = apara(l, QStringLiteral("TERM_CODE"));
        } else {
            p.bkgId = l.inteiro(QStringLiteral("BKG_ID"));
            p.bkgNumero = apara(l, QStringLiteral("BKG_NUMERO"));
            // For booking kinds the line comes as an id, while "ONH" fills `armCode` instead.
            p.bkgArmId = idOpcional(l, QStringLiteral("ARM_ID"));
            if (tipo == QLatin1String("OFF"))
                p.termCode = apara(l, QStringLiteral("TERM_CODE"));
            else if (tipo == QLatin1String("VEN"))
                p.clienteCode = apara(l, QStringLiteral("CLIENTE_CODE"));
        }
        r.append(p);
    }
    return r;
}

// Builds the refusal text for a status and does not judge whether that status should refuse: any
// code found in STATUS_TYPE gives a message. A blank or unknown code gives an empty string. A
// status named Avariado would read "Conteiner no Status (Avariado)!".
QString recusaDoStatus(db::Connection& c, const QString& status)
{
    const QString codigo = aparaEspacos(status);
    if (codigo.isEmpty())
        return {};
    db::Leitor l = c.le(QStringLiteral("SELECT STAT_NOME FROM STATUS_TYPE WHERE STAT_CODE = ? ORDER BY STAT_ID LIMIT 1"), {codigo});
    if (!l.proxima())
        return {};
    return QStringLiteral("Conteiner no Status (") + aparaEspacos(l.texto(QStringLiteral("STAT_NOME"))) + QStringLiteral(")!");
}

// Gives the lowest open PRECAD_ID, or 0 for none. With 5 refused and 8 not, Contam returns 5 and
// the other choice 8.
qint64 preCadastroAbertoDaPlaca(db::Connection& c, const QString& placa, const QString& tipo, RecusadosDaPlaca recusados)
{
    // The COALESCE matters: a null PRECAD_RECUSA compared with 'T' gives null, and the row would
    // be dropped although nobody refused it.
    const QString sql = recusados == RecusadosDaPlaca::Contam
                            ? QStringLiteral("SELECT PRECAD_ID FROM PRECADASTRO WHERE PRECAD_PLACA = ? AND PRECAD_COMPLETED = 'F' "
                                             "AND PRECAD_TIPO = ? ORDER BY PRECAD_ID LIMIT 1")
                            : QStringLiteral("SELECT PRECAD_ID FROM PRECADASTRO WHERE PRECAD_PLACA = ? AND PRECAD_COMPLETED = 'F' "
                                             "AND PRECAD_TIPO = ? AND COALESCE(PRECAD_RECUSA, 'F') <> 'T' ORDER BY PRECAD_ID LIMIT 1");
    const QVariant v = c.scalar(sql, {placa, tipo});
    return v.isValid() && !v.isNull() ? v.toLongLong() : 0;
}

// Returns the statement without running it, so that a caller can run it along with others. The
// condition on 'F' makes a repeated run change nothing.
db::Comando comandoFechaPreCadastroLiberacao(qint64 precadId)
{
    return {QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COMPLETED = 'T' WHERE PRECAD_ID = ? AND PRECAD_COMPLETED = 'F'"), {precadId}};
}

bool fechaPreCadastroLiberacao(db::Connection& c, qint64 precadId)
{
    const db::Comando k = comandoFechaPreCadastroLiberacao(precadId);
    // The affected rows tell whether this very call closed the pre-registration; one closed
    // earlier gives false.
    return c.exec(k.sql, k.params).numRowsAffected() > 0;
}

// Gives 0 both for a pre-registration without an appointment and for an id that has no row.
qint64 agendamentoDoPreCadastro(db::Connection& c, qint64 precadId)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT AG_ID FROM PRECADASTRO WHERE PRECAD_ID = ?"), {precadId});
    return v.isValid() && !v.isNull() ? v.toLongLong() : 0;
}

qint64 preCadastroDaSaida(db::Connection& c, bool nova, qint64 precadId, const QString& placa, const QString& tipo)
{
    // A truck the screen took without a pre-registration may still hold one under its plate: the first
    // open one of the kind, a refused truck's too.
    if (nova && precadId <= 0)
        return preCadastroAbertoDaPlaca(c, placa, tipo, RecusadosDaPlaca::Contam);
    // A correction keeps the id it came with, even 0, and never searches the plate for another
    // one.
    return precadId;
}

// Settles the pre-registration and its appointment as a pair, so that both ids come from the same
// PRECADASTRO row or are both without effect.
PreCadastroDaSaida preCadastroComAgendamento(db::Connection& c, bool nova, qint64 precadId, qint64 agId, const QString& placa,
                                             const QString& tipo, RecusadosDaPlaca recusados)
{
    PreCadastroDaSaida p;
    p.precadId = precadId;
    // An appointment given without a pre-registration is dropped, since nothing would be closed to
    // count against it.
    p.agId = precadId > 0 ? agId : 0;
    // With `nova`, id 0 and appointment 9 from the screen, a plate whose open pre-registration is
    // 31 with AG_ID 4 yields 31 and 4; a plate with none yields 0 and 0. The appointment is read
    // from the row found, not taken from the screen.
    if (nova && precadId <= 0) {
        p.precadId = preCadastroAbertoDaPlaca(c, placa, tipo, recusados);
        if (p.precadId > 0)
            p.agId = agendamentoDoPreCadastro(c, p.precadId);
    }
    return p;
}

// Returns the appointment whose balance was updated, or 0 when none was, so the caller can tell
// whether there is anything more to do for it.
qint64 fechaPreCadastroComAgendamento(db::Connection& c, qint64 precadId, qint64 agId)
{
    // The balance is touched only by the call that really closed the row. When another workstation
    // closed it first, `fechou` is false and the same truck does not trigger a second update.
    const bool fechou = fechaPreCadastroLiberacao(c, precadId);
    if (!fechou || agId <= 0)
        return 0;
    AtualizaSaldoAgendamentoExp(c, agId);
    return agId;
}

// Confirms inside the save what the screen loaded earlier, and returns the line and the unit as
// the database has them now.
VisitaConferida confereVisitaDaTela(db::Connection& c, qint64 crunId, const QString& numero)
{
    // The number is put in the register's form before comparing, so a typed " abcu1234567" matches
    // ABCU1234567.
    const QString n = semApostrofos(numero).trimmed().toUpper();
    // The id must carry this number and also be its highest CRUN_ID. If the screen holds visit 100
    // and visit 120 has been added since, no row comes back.
    db::Leitor l = c.le(QStringLiteral("SELECT R.ARM_ID, R.CNTR_ID FROM CNTR_RUN R WHERE R.CRUN_ID = ? AND R.CRUN_NUMERO = ? "
                                       "AND R.CRUN_ID = (SELECT MAX(CRUN_ID) FROM CNTR_RUN WHERE CRUN_NUMERO = ?)"),
                        {crunId, n, n});
    // A missing id and a blank number are refused with the same message as a visit that was not
    // found.
    if (crunId <= 0 || n.isEmpty() || !l.proxima())
        throw Recusa(kVisitaNaoEstaMaisAberta);
    return VisitaConferida{l.inteiro(QStringLiteral("ARM_ID")), l.inteiro(QStringLiteral("CNTR_ID"))};
}

// The last writes of a release, which need the visit in `l.crunId` already settled. They run for a
// correction as well as for a new release; `nova` changes only the wording of the log row.
void concluiLiberacao(db::Connection& c, const LiberacaoDaTela& l, bool nova, const QString& integracao, const QString& rotina,
                      const QString& programa)
{
    GravaIntegracao(c, l.crunId, integracao);
    ConcluiInstrucoesCrun(c, l.crunId);
    insereLog(c, {l.numero, rotina, nova ? QStringLiteral("Liberacao") : QStringLiteral("Alteracao"), l.usuario, programa});
}

}  // namespace qv::dados
