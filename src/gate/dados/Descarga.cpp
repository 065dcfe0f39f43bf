/*
 * Reads what the discharge check shows about a unit and writes the whole discharge gate-in. The
 * save starts with one SELECT, leAntesDeGravar, whose record settles whether this is a new visit
 * or a correction and supplies the ids and values the later steps use. From there ids flow
 * forward: the driver's and the unit's go into the visit's columns, and the visit's id then goes
 * to the integration, the pre-registration and the instruction. Log rows are only collected along
 * the way and are inserted as the last step of the transaction.
 */
#include "gate/dados/Descarga.h"

#include "common/Texto.h"
#include "common/dados/Valores.h"
#include "containers/regras/Consultas.h"
#include "containers/regras/Integracao.h"
#include "containers/regras/MotoristasPortaria.h"
#include "gate/dados/Entradas.h"
#include "gate/dados/Procedimentos.h"
#include "gate/dados/Visitas.h"

namespace qv::dados {

namespace {

const QString kTela = QStringLiteral("Receb.Desc.Vazios");

// The save's log rows, in the order of its steps, written together at its end (one statement).
class Logs {
public:
    // Keeps a reference to the discharge, not a copy, so `d` must outlive this object;
    // gravaDescarga holds both for the length of its transaction.
    explicit Logs(const Descarga& d) : d_(d) {}
    void anota(const QString& rotina, const QString& atividade) { rotinas_.append({rotina, atividade}); }
    // Builds one value group per noted step and binds five values for each, in column order; the
    // date is SQL text from the dialect, not a bound value. Three notes give three groups and 15
    // parameters.
    void grava(db::Connection& c) const
    {
        // With no notes the statement would end at VALUES, which is not valid SQL.
        if (rotinas_.isEmpty())
            return;
        QStringList linhas;
        QVariantList params;
        for (const auto& [rotina, atividade] : rotinas_) {
            linhas << QStringLiteral("(?, ?, ?, %1, ?, ?)").arg(c.dialect().agora());
            params << d_.numero << rotina << atividade << d_.usuario << kTela;
        }
        c.exec(QStringLiteral("INSERT INTO LOGS_TALVIK (LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_DATA, LOGS_USER, LOGS_PROG) VALUES ") +
                   linhas.join(QStringLiteral(", ")),
               params);
    }

private:
    const Descarga& d_;
    QList<std::pair<QString, QString>> rotinas_;
};

// What the save needs to know before it writes, read in one statement inside its transaction: the open
// visit, the driver by CPF, whether the unit is registered, its type's kind and size, the discharge
// pre-registration, the line's handling and transport values for that size, and whether an instruction
// waits for the unit.
struct Lido : LidoDaEntrada {
    // The save acts on it only when it is above 0, and only for a new visit.
    qint64 precadId = 0;
    double valorTransporte = 0;
};

// The placeholders are positional, so each value must join `params` in the order its "?" appears
// in the text. The helpers append their own values as they return their piece of SQL; moving a
// piece means moving its values too.
Lido leAntesDeGravar(db::Connection& c, const Descarga& d, const QString& cpf)
{
    QVariantList params;
    QString sql = QStringLiteral("SELECT T.TYPE_TIPO, T.TYPE_TAM, (SELECT C.CNTR_ID FROM CONTAINER C WHERE C.CNTR_NUMERO = ?) AS CNTR_ID, ");
    params << d.numero;
    // Looks at PRECADRECEB alone, so a row whose carrier or depot is not registered is found here
    // too, while preCadastroDescarga passes it over. The highest id wins when several are open.
    sql += QStringLiteral("(SELECT P.PRECAD_ID FROM PRECADRECEB P WHERE P.PRECAD_CONTAINER = ? AND P.PRECAD_COMPLETED = 'F' "
                          "AND P.PRECAD_TIPO = 3 ORDER BY P.PRECAD_ID DESC LIMIT 1) AS PRECAD_ID, ");
    params << d.numero;
    // The type's size as the gates hand it on: a number for the price band, text for the transport
    // value (a type without one is size 0 and "").
    sql += colunasHandlingPortaria(d.armId, d.entrada, QStringLiteral("COALESCE(T.TYPE_TAM, 0)"), params);
    sql += subconsultaTransporteArmador(d.armId, d.termId, QStringLiteral("COALESCE(CAST(T.TYPE_TAM AS VARCHAR(6)), '')"), params) +
           QStringLiteral(" AS TRANSP_VLR, ");
    sql += QStringLiteral("CASE WHEN ") + condicaoInstrucaoPendente(d.numero, params) + QStringLiteral(" THEN 1 ELSE 0 END AS INSTRUCAO, ");
    // The one-row table U anchors the query: type, driver and visit hang on it by LEFT JOIN, so an
    // unknown CPF or a unit with no open visit gives nulls in those columns instead of losing the
    // whole row.
    sql += QStringLiteral("M.MOTO_ID, M.MOTO_NOME, V.CRUN_ID, V.ACTVY_ID_IN, V.CRUN_INTER_IN, V.ACTVY_NOME FROM (SELECT 1 AS UM) U "
                          "LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = ? ");
    params << d.typeId;
    sql += QStringLiteral("LEFT JOIN MOTORISTAS M ON M.MOTO_CPF = ? ");
    params << cpf;
    // The visit has no key to join on, since its subquery already filters by the unit; ON 1 = 1
    // simply sets it beside the rest. Only the first row of the result is read.
    sql += QStringLiteral("LEFT JOIN (") + consultaVisitaAberta(d.numero, params) + QStringLiteral(") V ON 1 = 1");

    db::Leitor l = c.le(sql, params);
    Lido r;
    if (!l.proxima())
        return r;
    leLidoDaEntrada(l, r);
    r.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
    r.valorTransporte = l.numero(QStringLiteral("TRANSP_VLR"));
    return r;
}

}  // namespace

std::optional<LinhaDescarga> linhaDescargaDoContainer(db::Connection& c, qint64 cntrId)
{
    // The joins are INNER, so a list row lacking its schedule, ship, terminal, port or line is
    // passed over. Of several complete rows the one with the lowest SCNTR_ID is taken, so repeated
    // calls on the same data agree.
    db::Leitor l = c.le(QStringLiteral("SELECT E.SCNTR_ID, P.PORT_CODE, N.NAV_CODE, S.SCHE_VIAGEM, T.TERM_CODE, A.ARM_CODE, "
                                       "E.SCHE_OBS, E.SCHE_SOLSERV FROM SCHE_CNTR E "
                                       "INNER JOIN SCHEDULE S ON S.SCHE_ID = E.SCHE_ID "
                                       "INNER JOIN NAVIOS N ON N.NAV_ID = S.NAV_ID "
                                       "INNER JOIN TERMINAIS T ON T.TERM_ID = S.TERM_ID "
                                       "INNER JOIN PORTOS P ON P.PORT_ID = E.PORT_ID "
                                       "INNER JOIN ARMADOR A ON A.ARM_ID = E.ARM_ID "
                                       "WHERE E.CNTR_ID = ? ORDER BY E.SCNTR_ID LIMIT 1"),
                        {cntrId});
    if (!l.proxima())
        return std::nullopt;
    LinhaDescarga r;
    r.scntrId = l.inteiro(QStringLiteral("SCNTR_ID"));
    // textoOpcional keeps null apart from blank, which decides whether the screen's box is
    // written.
    r.armCode = textoOpcional(l, QStringLiteral("ARM_CODE"));
    r.portCode = textoOpcional(l, QStringLiteral("PORT_CODE"));
    r.navCode = textoOpcional(l, QStringLiteral("NAV_CODE"));
    r.termCode = textoOpcional(l, QStringLiteral("TERM_CODE"));
    r.viagem = textoOpcional(l, QStringLiteral("SCHE_VIAGEM"));
    r.observacao = textoOpcional(l, QStringLiteral("SCHE_OBS"));
    r.solicitacao = apara(l, QStringLiteral("SCHE_SOLSERV"));
    return r;
}

qint64 linhaDescargaDaVisita(db::Connection& c, qint64 cntrId, qint64 armId, qint64 navId, const QString& viagem)
{
    // The schedule keeps its voyage as typed: compared trimmed, as the box's.
    const QVariant v = c.scalar(QStringLiteral("SELECT E.SCNTR_ID FROM SCHE_CNTR E INNER JOIN SCHEDULE S ON S.SCHE_ID = E.SCHE_ID "
                                               "WHERE E.CNTR_ID = ? AND E.ARM_ID = ? AND S.NAV_ID = ? AND TRIM(S.SCHE_VIAGEM) = ? "
                                               "ORDER BY E.SCNTR_ID LIMIT 1"),
                                {cntrId, armId, navId, viagem.trimmed()});
    // No matching row gives an invalid QVariant, turned into 0; gravaDescarga reads 0 in `scntrId`
    // as no list row to remove.
    return v.isValid() ? v.toLongLong() : 0;
}

std::optional<PreCadastroDescarga> preCadastroDescarga(db::Connection& c, const QString& numero)
{
    // Only a pre-registration whose carrier and depot are registered counts: one without either
    // neither stops the entry nor fills the truck.
    db::Leitor l = c.le(QStringLiteral("SELECT P.PRECAD_ID, T.TRANSP_CODE, P.PRECAD_PLACA, P.PRECAD_RG, P.PRE_STATUS, P.PRECAD_RECUSA, "
                                       "D.DEPOT_CODE FROM PRECADRECEB P "
                                       "INNER JOIN TRANSPORT T ON T.TRANSP_ID = P.TRANSP_ID "
                                       "INNER JOIN DEPOSITOS D ON D.DEPOT_ID = P.DEPOT_ID "
                                       "WHERE P.PRECAD_CONTAINER = ? AND P.PRECAD_COMPLETED = 'F' AND P.PRECAD_TIPO = 3 "
                                       "ORDER BY P.PRECAD_ID DESC LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    PreCadastroDescarga p;
    p.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
    p.transpCode = textoOpcional(l, QStringLiteral("TRANSP_CODE"));
    p.placa = textoOpcional(l, QStringLiteral("PRECAD_PLACA"));
    p.cpf = textoOpcional(l, QStringLiteral("PRECAD_RG"));
    p.status = apara(l, QStringLiteral("PRE_STATUS"));
    p.recusa = apara(l, QStringLiteral("PRECAD_RECUSA"));
    p.depotCode = textoOpcional(l, QStringLiteral("DEPOT_CODE"));
    return p;
}

// The order of steps matters: driver and unit come before the visit because its columns carry
// their ids, and whatever names the visit comes after it. The result is filled step by step and
// handed back when the last write is done.
DescargaGravada gravaDescarga(db::Connection& c, const Descarga& d)
{
    return c.transaction([&] {
        DescargaGravada g;
        Logs logs(d);
        // A new entry or the correction of the open one: decided again here, on what the database holds now.
        const Lido lido = leAntesDeGravar(c, d, CpfDoMotorista(d.cpf));
        // Yields the id for MOTO_ID_IN; a value of 0 or less leaves that column out further down.
        const qint64 motoId = gravaMotoristaDaEntrada(c, d, lido.motorista);

        // Decided by the open visit just read, not by the screen's `crunIdTela`, which is passed
        // to gravaEntrada together with that visit.
        const bool nova = !lido.aberta;
        // A correction does not take the pre-registration read above, so an open one found for the
        // unit is neither linked nor closed by it.
        if (nova)
            g.precadId = lido.precadId;

        const UnidadeDaEntradaGravada u =
            gravaUnidadeDaEntrada(c, {d.numero, d.typeId, d.tara, d.mgw, d.fabricacao}, lido.typeTipo, lido.typeTam, lido.registrada);
        g.cntrId = u.cntrId;
        logs.anota(QStringLiteral("Container - Talvik"), u.incluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"));

        EntradaVisita e = visitaDaEntrada(d, kEntradaDescarga, g.cntrId, u.typeTipo);
        // The transport value below differs: it sits among the common columns, so a correction
        // writes it again from the current reading.
        if (nova)
            e.valorHandling = lido.handling();
        // This assignment replaces the whole list, so the optional columns have to be appended
        // after it. Text is trimmed and upper-cased, and the plate also loses its hyphens: "
        // abc-1234 " is stored as "ABC1234".
        e.colunas = {
            {QStringLiteral("SOLIC_SERV_IN"), textoOuNulo(semApostrofos(d.solicitacao).trimmed().toUpper())},
            {QStringLiteral("NAV_ID_IN"), d.navId},
            {QStringLiteral("VIAGEM_IN"), semApostrofos(d.viagem).trimmed().toUpper()},
            {QStringLiteral("PORT_ID_IN"), d.portId},
            {QStringLiteral("TRANSP_ID_IN"), d.transpId},
            {QStringLiteral("PLACA_IN"), semApostrofos(d.placa).trimmed().toUpper().remove(QLatin1Char('-'))},
            {QStringLiteral("MOTOR_IN"), semApostrofos(d.motorista).trimmed().toUpper()},
            {QStringLiteral("OBS_IN"), TiraAcentos(semApostrofos(d.observacao).trimmed().toUpper())},
            {QStringLiteral("CRUN_TRANSP_VL_IN"), lido.valorTransporte},
            {QStringLiteral("CRUN_HANDLING_IN"), d.handlingLivre ? QVariant(QStringLiteral("T")) : textoOuNulo({})},
            {QStringLiteral("TERM_ID_IN"), d.termId},
        };
        if (motoId > 0)
            e.colunas.append({QStringLiteral("MOTO_ID_IN"), motoId});
        // Left out when there is no pre-registration, so that 0 is not stored as if it were an id.
        if (g.precadId > 0)
            e.colunas.append({QStringLiteral("PRECAD_ID_IN"), g.precadId});
        // A corrected visit takes the gate-in stamp it lacks in its own UPDATE (a new one in its INSERT).
        e.carimbaCorrecao = true;
        // guardaVisita carries the written visit into `g`; the steps below read `g.crunId`, so
        // none of them can move above this line.
        const VisitaGravada v = guardaVisita(g, gravaEntrada(c, e, d.crunIdTela, lido.aberta));

        GravaIntegracao(c, g.crunId, QStringLiteral("DES"));
        logs.anota(QStringLiteral("Receb.Desc.Vazios - Talvik"), v.incluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"));

        // Without a row found by the check nothing is deleted, not even by number. In the DELETE,
        // CNTR_ID beside SCNTR_ID spares a row whose id matches but which belongs to another unit;
        // the number then catches rows listed by SCHE_NUMERO alone.
        if (d.scntrId > 0) {
            // The row the check found and whatever else lists the number, in one statement.
            c.exec(QStringLiteral("DELETE FROM SCHE_CNTR WHERE (SCNTR_ID = ? AND CNTR_ID = ?) OR SCHE_NUMERO = ?"), {d.scntrId, g.cntrId, d.numero});
            logs.anota(QStringLiteral("Schedule Descarga - Talvik"), QStringLiteral("Exclusao"));
        }

        // Both calls run only for a new visit that took a pre-registration, and the copy needs the
        // visit's id.
        if (g.precadId > 0) {
            prCopiaEstimativa(c, g.precadId, g.crunId);
            fechaPreCadastroReceb(c, g.precadId, d.numero);
        }

        // The flag from the first reading spares a call when no instruction waits. The log row
        // depends on what the link itself returns, so a pending flag alone does not produce one.
        if (lido.instrucao && vinculaInstrucaoAVisita(c, d.numero, g.crunId))
            logs.anota(QStringLiteral("Instrucao - Talvik"), QStringLiteral("Instrucao"));
        // Comes after the last possible note, since a note added later would not be written. Being
        // inside the transaction, the log rows stand or fall with the save.
        logs.grava(c);
        return g;
    });
}

// Takes `g` by reference because the number is left in it as well as returned.
int numeraDescarga(db::Connection& c, DescargaGravada& g)
{
    return numeraEntradaGravada(c, g);
}

// salvaEntrada receives the writes as a callback that captures `c` and `d` by reference, so both
// must stay alive until it returns.
DescargaGravada salvaDescarga(db::Connection& c, const Descarga& d)
{
    return salvaEntrada(c, [&] { return gravaDescarga(c, d); });
}

}  // namespace qv::dados
