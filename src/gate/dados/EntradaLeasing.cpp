/*
 * Records leasing gate-ins in the database: on-hire and off-hire deliveries and rental returns,
 * plus the lookups that screens use to check an entry beforehand. Each of the three saves runs in
 * one transaction: leAntes reads the current state in a single statement, then the driver, the
 * unit and the visit are written, in that order because each later row needs an id from an earlier
 * one. Rows that need the visit's id follow, and the log rows collected in Logs go last. On-hire
 * and off-hire share visitaLeasing; the rental return builds its unit and visit itself. The salva
 * functions wrap the grava ones through salvaEntrada.
 */
#include "gate/dados/EntradaLeasing.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Valores.h"
#include "containers/regras/Integracao.h"
#include "containers/regras/MotoristasPortaria.h"
#include "gate/dados/Procedimentos.h"
#include "gate/dados/Visitas.h"
#include "planning/dados/Leasing.h"

#include <QSqlQuery>

#include <stdexcept>

namespace qv::dados {

// The number is trimmed and put in upper case here, so callers pass it as typed: " ab12 " is told
// as "(AB12)".
QString foraDoContrato(const QString& contrato)
{
    return QStringLiteral("Container não relacionado no Contrato (") + contrato.trimmed().toUpper() + QStringLiteral(")");
}

namespace {

// Common form for typed text, applied both to values stored and to values searched for. A lookup
// must use the same form as the write, or a plate typed in lower case would miss its row.
QString limpo(const QString& t) { return semApostrofos(t).trimmed().toUpper(); }

// A save's log rows, in the order of its steps, written together at its end (one statement).
class Logs {
public:
    // Only a reference to the screen data is kept, so that object must outlive this one. Both live
    // within one save.
    Logs(const EntradaDaTela& d, QString programa) : d_(d), programa_(std::move(programa)) {}
    void anota(const QString& rotina, const QString& atividade) { rotinas_.append({rotina, atividade}); }
    // The unit's open instruction linked to the visit, when the save's read found one; logged when linked.
    void vinculaInstrucao(db::Connection& c, const LidoDaEntrada& lido, qint64 crunId)
    {
        // The && matters: without an instruction in the earlier read nothing is attempted, and a
        // link that did not take effect leaves no log row.
        if (lido.instrucao && vinculaInstrucaoAVisita(c, d_.numero, crunId))
            anota(QStringLiteral("Instrucao - Talvik"), QStringLiteral("Instrucao"));
    }
    // Each noted step becomes one group of five placeholders, with the database's own time
    // expression written into the text between them. Two steps give two groups and ten values,
    // bound in the order of the columns. The list is not emptied afterwards, so a second call
    // would insert the same rows again.
    void grava(db::Connection& c) const
    {
        QStringList linhas;
        QVariantList params;
        for (const auto& [rotina, atividade] : rotinas_) {
            linhas << QStringLiteral("(?, ?, ?, %1, ?, ?)").arg(c.dialect().agora());
            params << d_.numero << rotina << atividade << d_.usuario << programa_;
        }
        // With no step noted the statement would end at VALUES, which is not valid SQL, so it is
        // not sent.
        if (!linhas.isEmpty())
            c.exec(QStringLiteral("INSERT INTO LOGS_TALVIK (LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_DATA, LOGS_USER, LOGS_PROG) VALUES ") +
                       linhas.join(QStringLiteral(", ")),
                   params);
    }

private:
    const EntradaDaTela& d_;
    QString programa_;
    QList<std::pair<QString, QString>> rotinas_;
};

QString inclusaoOuAlteracao(bool incluida) { return incluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"); }

// What every leasing save reads before it writes, in one statement inside its transaction, plus the
// movement's own columns (`extras`, each followed by ", ", with their values already in `params`). A save
// that asks for the row (`linha`) cannot go on without it: no row is then a failure.
LidoDaEntrada leAntes(db::Connection& c, const EntradaDaTela& d, const QString& extras, QVariantList params,
                      std::optional<db::Leitor>* linha = nullptr)
{
    // Values are bound by position, so they must be added in the order their placeholders appear
    // in the text: common columns, the movement's extras, the type, the driver, then the open
    // visit. Moving a piece of the SQL means moving its values with it.
    QVariantList todos;
    QString sql = colunasDaEntrada(d, todos);
    sql += extras;
    todos += params;
    // The one-row table U anchors the query: an unknown type, an unregistered driver or a unit
    // without an open visit gives null columns instead of losing the row. That lets one statement
    // answer for all of them, with the extras beside them.
    sql += QStringLiteral("M.MOTO_ID, M.MOTO_NOME, V.CRUN_ID, V.ACTVY_ID_IN, V.CRUN_INTER_IN, V.ACTVY_NOME FROM (SELECT 1 AS UM) U "
                          "LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = ? ");
    todos << d.typeId;
    sql += QStringLiteral("LEFT JOIN MOTORISTAS M ON M.MOTO_CPF = ? ");
    todos << CpfDoMotorista(d.cpf);
    // The subquery already filters by the unit's number, so the join condition is simply true. It
    // also adds its own values to the list, which is why it is built last.
    sql += QStringLiteral("LEFT JOIN (") + consultaVisitaAberta(d.numero, todos) + QStringLiteral(") V ON 1 = 1");
    db::Leitor l = c.le(sql, todos);
    LidoDaEntrada r;
    if (!l.proxima()) {
        if (linha)
            throw std::runtime_error("a leitura da gravação não trouxe linha");
        return r;
    }
    leLidoDaEntrada(l, r);
    // The reader is handed over still standing on its row, so the caller can read its extra
    // columns by name. This must come after leLidoDaEntrada, since the reader is no longer usable
    // here once moved.
    if (linha)
        linha->emplace(std::move(l));
    return r;
}

// The columns the on-hire and off-hire visits write alike.
QList<Valor> colunasLeasing(const EntradaDaTela& d, qint64 leasIdIn, const QString& marca, qint64 motoId)
{
    // The caller decides what LEAS_ID_IN means: on-hire passes the lessor and off-hire the
    // returning line. The driver's name loses its accents here, unlike the other texts. Free
    // handling is stored as "T" and otherwise as null, so a correction can also clear it.
    QList<Valor> r = {
        {QStringLiteral("SOLIC_SERV_IN"), textoOuNulo(limpo(d.solicitacao))},
        {QStringLiteral("CRUN_MARCA_IN"), marca.trimmed()},
        {QStringLiteral("TRANSP_ID_IN"), d.transpId},
        {QStringLiteral("LEAS_ID_IN"), leasIdIn},
        {QStringLiteral("PLACA_IN"), limpo(d.placa)},
        {QStringLiteral("MOTOR_IN"), TiraAcentos(d.motorista.trimmed().toUpper())},
        {QStringLiteral("OBS_IN"), limpo(d.observacao)},
        {QStringLiteral("CRUN_HANDLING_IN"), d.handlingLivre ? QVariant(QStringLiteral("T")) : nuloTexto()},
    };
    // Without a driver id the column is left out of the write rather than set to 0, so a
    // correction does not replace the driver already on the visit with an empty one.
    if (motoId > 0)
        r.append({QStringLiteral("MOTO_ID_IN"), motoId});
    return r;
}

// What the on-hire and off-hire saves write alike before their visit: the driver and the unit's row
// (a registered unit's payload kept), logged; and the visit as both fill it, with no EDI stamp.
EntradaVisita visitaLeasing(db::Connection& c, const EntradaDaTela& d, const LidoDaEntrada& lido, int atividade, qint64 leasIdIn,
                            const QString& marca, Logs& logs, EntradaLeasingGravada& g)
{
    // The driver and the unit are written before the visit is filled because their ids go into it.
    // The type kind comes from the unit's save, not from the first read, so the visit agrees with
    // the row just written.
    const qint64 motoId = gravaMotoristaDaEntrada(c, d, lido.motorista);
    UnidadeDaEntrada unidade{d.numero, d.typeId, d.tara, {}, {}};
    unidade.mantemPayload = true;
    unidade.mantemTara = d.mantemTara;
    const UnidadeDaEntradaGravada u = gravaUnidadeDaEntrada(c, unidade, lido.typeTipo, lido.typeTam, lido.registrada);
    g.cntrId = u.cntrId;
    logs.anota(QStringLiteral("Container - Talvik"), inclusaoOuAlteracao(u.incluida));

    EntradaVisita e = visitaDaEntrada(d, atividade, g.cntrId, u.typeTipo);
    e.carimbaNova = false;
    e.cargaNaCorrecao = true;
    // This replaces the whole column list. A caller's own columns must therefore be appended after
    // this function returns, as both saves do.
    e.colunas = colunasLeasing(d, leasIdIn, marca, motoId);
    return e;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Reads of the checks

LeasingDaVisita leasingDaVisita(db::Connection& c, qint64 crunId)
{
    // The joins are LEFT joins so that a visit lacking a lessor, an authorisation or a contract
    // still returns its row, with those fields empty. When the contract has no items its number
    // comes back empty, but cttId is still filled, because it is read from the visit itself.
    db::Leitor l = c.le(QStringLiteral("SELECT L.ARM_CODE AS LEAS_CODE, A.ARM_NOME, O.OFFHIRE_ID, O.OFFHIRE_DOC, "
                                       "(SELECT OC.OFFCNTR_CRITERIO FROM OFFHIRE_CNTR OC WHERE OC.CRUN_ID = R.CRUN_ID LIMIT 1) AS CRITERIO, "
                                       "R.CTT_ID_IN, K.CTT_CONTRATO FROM CNTR_RUN R "
                                       "LEFT JOIN ARMADOR L ON L.ARM_ID = R.LEAS_ID_IN "
                                       "LEFT JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID "
                                       "LEFT JOIN OFFHIRE O ON O.OFFHIRE_ID = R.OFFHIRE_ID "
                                       // A contract without any item is no contract of a correction.
                                       "LEFT JOIN CONTRATO K ON K.CTT_ID = R.CTT_ID_IN "
                                       "AND EXISTS (SELECT 1 FROM CONTRATO_ITEM KI WHERE KI.CTT_ID = K.CTT_ID) "
                                       "WHERE R.CRUN_ID = ?"),
                        {crunId});
    LeasingDaVisita r;
    // An unknown visit gives the default structure, with zeros and empty texts, and not an error.
    // Callers can't tell it from a visit that carries none of these.
    if (!l.proxima())
        return r;
    r.leasCode = apara(l, QStringLiteral("LEAS_CODE"));
    r.armNome = apara(l, QStringLiteral("ARM_NOME"));
    r.offhireId = l.inteiro(QStringLiteral("OFFHIRE_ID"));
    r.offhireDoc = apara(l, QStringLiteral("OFFHIRE_DOC"));
    r.criterio = apara(l, QStringLiteral("CRITERIO"));
    r.cttId = l.inteiro(QStringLiteral("CTT_ID_IN"));
    r.contrato = apara(l, QStringLiteral("CTT_CONTRATO"));
    return r;
}

std::optional<PreCadastroEntradaLeasing> preCadastroOffHire(db::Connection& c, const QString& placa, const QString& numero)
{
    // The inner joins act as filters: a pre-registration whose carrier, type, depot or company is
    // not registered is treated as absent. CNTR_TYPE is joined for that reason alone, as none of
    // its columns is read. Among several open rows the lowest PRECAD_ID wins.
    db::Leitor l = c.le(QStringLiteral("SELECT P.PRECAD_ID, P.TYPE_ID, P.PRECAD_MOTOR, P.PRECAD_RG, P.PRECAD_BL, P.PRECAD_PLACA, "
                                       "T.TRANSP_CODE, D.DEPOT_CODE, A.ARM_CODE FROM PRECADRECEB P "
                                       "INNER JOIN TRANSPORT T ON T.TRANSP_ID = P.TRANSP_ID "
                                       "INNER JOIN CNTR_TYPE Y ON Y.TYPE_ID = P.TYPE_ID "
                                       "INNER JOIN DEPOSITOS D ON D.DEPOT_ID = P.DEPOT_ID "
                                       "INNER JOIN ARMADOR A ON A.ARM_ID = P.ARM_ID "
                                       "WHERE P.PRECAD_PLACA = ? AND P.PRECAD_COMPLETED = 'F' AND P.PRECAD_CONTAINER = ? AND P.PRECAD_TIPO = 2 "
                                       "ORDER BY P.PRECAD_ID LIMIT 1"),
                        {limpo(placa), limpo(numero)});
    if (!l.proxima())
        return std::nullopt;
    PreCadastroEntradaLeasing p;
    p.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
    p.typeId = l.id(QStringLiteral("TYPE_ID"));
    p.motorista = apara(l, QStringLiteral("PRECAD_MOTOR"));
    p.cpf = apara(l, QStringLiteral("PRECAD_RG"));
    p.bl = apara(l, QStringLiteral("PRECAD_BL"));
    p.placa = apara(l, QStringLiteral("PRECAD_PLACA"));
    p.transpCode = apara(l, QStringLiteral("TRANSP_CODE"));
    p.depotCode = apara(l, QStringLiteral("DEPOT_CODE"));
    p.armCode = apara(l, QStringLiteral("ARM_CODE"));
    return p;
}

QString placaDoPreCadastroOffHire(db::Connection& c, const QString& numero)
{
    // Unlike preCadastroOffHire this asks for no registered carrier, type, depot or company, so it
    // can return the plate of a row which that function would not accept. The unit's number is
    // compared exactly as given.
    const QVariant v = c.scalar(QStringLiteral("SELECT PRECAD_PLACA FROM PRECADRECEB WHERE PRECAD_COMPLETED = 'F' AND PRECAD_CONTAINER = ? "
                                               "AND PRECAD_TIPO = 2 ORDER BY PRECAD_ID LIMIT 1"),
                                {numero});
    return v.isValid() && !v.isNull() ? v.toString().trimmed() : QString();
}

QList<PreCadastroEntradaLeasing> preCadastrosLocacao(db::Connection& c, const QString& placa, const QString& numero)
{
    // The driver must be registered here, and cpf is taken from that driver's row instead of the
    // pre-registration. The columns for motorista and armCode are not read, so both stay empty.
    // The rows come in PRECAD_ID order, and the choice among them is left to the caller.
    db::Leitor l = c.le(QStringLiteral("SELECT P.PRECAD_ID, P.TYPE_ID, P.PRECAD_BL, P.PRECAD_PLACA, T.TRANSP_CODE, D.DEPOT_CODE, M.MOTO_RG "
                                       "FROM PRECADRECEB P INNER JOIN DEPOSITOS D ON D.DEPOT_ID = P.DEPOT_ID "
                                       "INNER JOIN TRANSPORT T ON T.TRANSP_ID = P.TRANSP_ID "
                                       "INNER JOIN MOTORISTAS M ON M.MOTO_ID = P.MOTO_ID "
                                       "WHERE P.PRECAD_CONTAINER = ? AND P.PRECAD_PLACA = ? AND P.PRECAD_COMPLETED = 'F' ORDER BY P.PRECAD_ID"),
                        {numero.trimmed(), limpo(placa)});
    QList<PreCadastroEntradaLeasing> r;
    while (l.proxima()) {
        PreCadastroEntradaLeasing p;
        p.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
        p.typeId = l.id(QStringLiteral("TYPE_ID"));
        p.bl = apara(l, QStringLiteral("PRECAD_BL"));
        p.placa = apara(l, QStringLiteral("PRECAD_PLACA"));
        p.transpCode = apara(l, QStringLiteral("TRANSP_CODE"));
        p.depotCode = apara(l, QStringLiteral("DEPOT_CODE"));
        p.cpf = apara(l, QStringLiteral("MOTO_RG"));
        r.append(p);
    }
    return r;
}

// The text is judged as it comes, with no trimming or change of case: "TR45" and any 11-character
// text count as numbers, while "tr45" and "AB-7" count as references. A reference that happens to
// have 11 characters is thus searched for as a number.
bool ehNumeroDeEquipamento(const QString& texto)
{
    return texto.size() == 11 || texto.startsWith(QLatin1String("TR"));
}

std::optional<EquipamentoLocacao> equipamentoLocacao(db::Connection& c, const QString& texto)
{
    // The column name is one of two fixed texts, so joining it into the SQL brings in nothing
    // typed by the user; the typed text itself is bound as a value.
    const QString coluna = ehNumeroDeEquipamento(texto) ? QStringLiteral("C.CNTR_NUMERO") : QStringLiteral("C.CNTR_REF");
    db::Leitor l = c.le(QStringLiteral("SELECT C.CNTR_ID, C.CNTR_NUMERO, C.CNTR_TARA, T.TYPE_ID, T.TYPE_CODE, T.TYPE_DESC FROM CONTAINER C "
                                       "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID WHERE ") +
                            coluna + QStringLiteral(" = ? ORDER BY C.CNTR_ID LIMIT 1"),
                        {texto});
    if (!l.proxima())
        return std::nullopt;
    EquipamentoLocacao e;
    e.cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
    e.numero = l.texto(QStringLiteral("CNTR_NUMERO"));
    e.tara = apara(l, QStringLiteral("CNTR_TARA"));
    e.typeId = l.inteiro(QStringLiteral("TYPE_ID"));
    e.typeCode = apara(l, QStringLiteral("TYPE_CODE"));
    e.typeDesc = apara(l, QStringLiteral("TYPE_DESC"));
    return e;
}

// The output numero is written only when a visit is found; otherwise it keeps what the caller had
// in it. It lets a search by reference also learn the unit's number.
std::optional<qint64> visitaAbertaDoEquipamento(db::Connection& c, const QString& texto, QString& numero)
{
    // The number is compared with the one stored on the visit, but the reference exists only on
    // the unit's register row, hence the join to CONTAINER.
    const QString condicao = ehNumeroDeEquipamento(texto) ? QStringLiteral("R.CRUN_NUMERO = ?") : QStringLiteral("C.CNTR_REF = ?");
    db::Leitor l = c.le(QStringLiteral("SELECT R.CRUN_ID, R.CRUN_NUMERO FROM CNTR_RUN R INNER JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                                       "WHERE R.CRUN_COMPLETED = 'F' AND ") +
                            condicao + QStringLiteral(" ORDER BY R.CRUN_ID LIMIT 1"),
                        {texto});
    if (!l.proxima())
        return std::nullopt;
    numero = l.texto(QStringLiteral("CRUN_NUMERO")).trimmed();
    return l.inteiro(QStringLiteral("CRUN_ID"));
}

std::optional<QString> contratoMaisRecente(db::Connection& c, qint64 cntrId)
{
    // "Latest" means the highest contract id, not a date: a unit on contracts 12 and 30 gives the
    // number of 30. For a unit on no contract MAX is null, nothing matches, and the result is
    // empty.
    const QVariant v = c.scalar(QStringLiteral("SELECT K.CTT_CONTRATO FROM CONTRATO K WHERE K.CTT_ID = "
                                               "(SELECT MAX(I.CTT_ID) FROM CONTRATO_ITEM I WHERE I.CNTR_ID = ?)"),
                                {cntrId});
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toString().trimmed();
}

std::optional<ContratoLocacao> contratoLocacao(db::Connection& c, const QString& numero)
{
    // The client's columns are not read; its join only drops contracts whose client is not
    // registered. If two contracts share a number, the one with the lowest id is taken.
    db::Leitor l = c.le(QStringLiteral("SELECT K.CTT_ID, A.ARM_ID, A.ARM_NOME FROM CONTRATO K "
                                       "INNER JOIN CLIENTES L ON L.CLIENTE_ID = K.CLIENTE_ID INNER JOIN ARMADOR A ON A.ARM_ID = K.ARM_ID "
                                       "WHERE K.CTT_CONTRATO = ? ORDER BY K.CTT_ID LIMIT 1"),
                        {limpo(numero)});
    if (!l.proxima())
        return std::nullopt;
    return ContratoLocacao{l.inteiro(QStringLiteral("CTT_ID")), l.inteiro(QStringLiteral("ARM_ID")), apara(l, QStringLiteral("ARM_NOME"))};
}

bool contratoListaUnidade(db::Connection& c, qint64 cttId, qint64 cntrId)
{
    // The selected value has no meaning; what counts is whether a row came back. Items already
    // ended count too, since no end date is tested.
    return c.scalar(QStringLiteral("SELECT 1 FROM CONTRATO_ITEM WHERE CTT_ID = ? AND CNTR_ID = ? LIMIT 1"), {cttId, cntrId}).isValid();
}

// ---------------------------------------------------------------------------------------------------
// The saves

EntradaLeasingGravada gravaOnHire(db::Connection& c, const OnHire& d)
{
    return c.transaction([&] {
        EntradaLeasingGravada g;
        Logs logs(d, QStringLiteral("Receb.On-Hire"));
        // This read must come before the writes: it tells which visit is open and which driver and
        // unit are registered, and these answers decide between inserting and correcting.
        const LidoDaEntrada lido = leAntes(c, d, QString(), {});
        EntradaVisita e = visitaLeasing(c, d, lido, kEntradaOnHire, d.leasId, d.marca, logs, g);
        e.colunas.append({QStringLiteral("TERM_ID_IN"), d.termId});
        e.zeraAvariaNova = false;
        // Both the visit the screen loaded and the one open now are passed, so the save can
        // compare them. From here on g.crunId holds the visit's id, which the instruction, the
        // integration row and later steps depend on.
        const VisitaGravada v = guardaVisita(g, gravaEntrada(c, e, d.crunIdTela, lido.aberta));

        logs.vinculaInstrucao(c, lido, g.crunId);
        logs.anota(QStringLiteral("Receb.On-Hire - Talvik"), inclusaoOuAlteracao(v.incluida));
        GravaIntegracao(c, g.crunId, QStringLiteral("EON"));
        logs.grava(c);
        return g;
    });
}

EntradaLeasingGravada gravaOffHire(db::Connection& c, const OffHire& d)
{
    return c.transaction([&] {
        EntradaLeasingGravada g;
        Logs logs(d, QStringLiteral("Receb.Off-Hire"));
        // The authorisation as it stands now, and the truck's pre-registration for this plate and unit.
        QVariantList params;
        // Each check is a scalar subquery, so a missing authorisation, line or pre-registration
        // appears as a null column and can be refused with its own message. The six placeholders
        // take the authorisation three times, the unit, the plate and the unit again.
        QString extras = QStringLiteral("(SELECT O.OFFHIRE_ID FROM OFFHIRE O WHERE O.OFFHIRE_ID = ?) AS AUT_ID, "
                                        "(SELECT O.OFFHIRE_EXPIRE FROM OFFHIRE O WHERE O.OFFHIRE_ID = ?) AS AUT_EXPIRA, "
                                        "(SELECT OC.OFFCNTR_ID FROM OFFHIRE_CNTR OC INNER JOIN CONTAINER C2 ON C2.CNTR_ID = OC.CNTR_ID "
                                        "WHERE OC.OFFHIRE_ID = ? AND C2.CNTR_NUMERO = ?) AS AUT_LINHA, "
                                        "(SELECT P.PRECAD_ID FROM PRECADRECEB P WHERE P.PRECAD_PLACA = ? AND P.PRECAD_TIPO = 2 "
                                        "AND P.PRECAD_COMPLETED = 'F' AND P.PRECAD_CONTAINER = ? ORDER BY P.PRECAD_ID LIMIT 1) AS PRECAD_ID, ");
        // The current time comes from the database and not from the workstation, so a wrong local
        // clock can't extend or shorten an authorisation.
        extras += c.dialect().agora() + QStringLiteral(" AS AGORA, ");
        params << d.offhireId << d.offhireId << d.offhireId << d.numero << limpo(d.placa) << d.numero;
        std::optional<db::Leitor> lida;
        const LidoDaEntrada lido = leAntes(c, d, extras, params, &lida);
        // The optional surely holds a reader here, because leAntes throws when it was asked for
        // the row and none came.
        const db::Leitor& linha = *lida;
        const bool nova = !lido.aberta;
        // A new visit needs an authorisation that exists, has not expired (its expiry day still counts)
        // and lists the unit; a correction keeps the one it came with, which must still list the unit.
        if (d.offhireId > 0 || nova) {
            // The order decides which message the user sees: missing, then expired, then not
            // listing the unit. A new visit with no authorisation enters this block too and is
            // stopped here when the id finds no row, while a correction without one skips the
            // block.
            if (linha.nulo(QStringLiteral("AUT_ID")))
                throw Recusa(kAutorizacaoNaoLocalizada);
            // Only dates are compared: with an expiry on the 10th, an entry at 23:50 that day
            // passes and one at 00:05 on the 11th is refused. A null expiry sets no limit, and a
            // correction is not held to the date.
            if (nova && !linha.nulo(QStringLiteral("AUT_EXPIRA")) &&
                linha.dataHora(QStringLiteral("AGORA")).date() > linha.data(QStringLiteral("AUT_EXPIRA")))
                throw Recusa(kAutorizacaoEsgotada);
            if (linha.nulo(QStringLiteral("AUT_LINHA")))
                throw Recusa(kForaDaAutorizacao);
        }
        // The truck's pre-registration open now for this plate and unit; else the one the truck check took.
        const qint64 precadAberto = linha.inteiro(QStringLiteral("PRECAD_ID"));
        // This is the pre-registration to be copied and closed, which may differ from the one the
        // visit names. If the check took 40 and 52 is open now, the visit names 40 while 52 is
        // copied and closed.
        g.precadId = precadAberto > 0 ? precadAberto : d.precadId;

        // The refusals above come before this first write, so a refused entry leaves the driver
        // and unit rows untouched.
        EntradaVisita e = visitaLeasing(c, d, lido, kEntradaOffHire, d.linhaId, d.marca, logs, g);
        // 0 when the screen holds no authorisation (a correction of a visit that came without one).
        e.colunas.append({QStringLiteral("OFFHIRE_ID"), d.offhireId > 0 ? d.offhireId : qint64(0)});
        // The visit names the pre-registration the truck check accepted for it.
        if (d.precadId > 0)
            e.colunas.append({QStringLiteral("PRECAD_ID_IN"), d.precadId});
        e.zeraAvariaNova = false;
        const VisitaGravada v = guardaVisita(g, gravaEntrada(c, e, d.crunIdTela, lido.aberta));

        logs.vinculaInstrucao(c, lido, g.crunId);
        // The authorisation's "Baixa" is logged whenever the entry carries one, its expected-unit row
        // found or not.
        if (d.offhireId > 0) {
            // The line is marked with the visit's id, so this has to follow the visit's save. The
            // result is kept in g.baixa for the caller, while the log row does not depend on it.
            g.baixa = marcaLinhaRecebida(c, d.offhireId, g.cntrId, g.crunId);
            logs.anota(QStringLiteral("Contrato - Talvik"), QStringLiteral("Baixa"));
        }
        logs.anota(QStringLiteral("Receb.Off-Hire - Talvik"), inclusaoOuAlteracao(v.incluida));
        GravaIntegracao(c, g.crunId, QStringLiteral("EOF"));
        // A pre-registration found by this transaction's own read is known to be open; one that
        // came only from the earlier check may have been closed since, so its state is asked
        // again. The estimate is copied only while it is open, and before the closing.
        if (g.precadId > 0) {
            if (precadAberto > 0 ||
                c.scalar(QStringLiteral("SELECT 1 FROM PRECADRECEB WHERE PRECAD_ID = ? AND PRECAD_COMPLETED = 'F'"), {g.precadId}).isValid())
                prCopiaEstimativa(c, g.precadId, g.crunId);
            fechaPreCadastroReceb(c, g.precadId, d.numero);
        }
        logs.grava(c);
        return g;
    });
}

EntradaLeasingGravada gravaDevolucaoLocacao(db::Connection& c, const DevolucaoLocacao& d)
{
    return c.transaction([&] {
        EntradaLeasingGravada g;
        Logs logs(d, QStringLiteral("Receb.Desc.Vazios"));
        // The contract is the one the check took, whether or not it lists the unit (the check has told
        // that). A unit without a register row is on no contract and has no row for the save to update.
        std::optional<db::Leitor> lida;
        // REGISTRO is looked up by number alone, apart from the open visit, so it tells whether
        // the UPDATE further down will find a row to return an id from.
        const LidoDaEntrada lido =
            leAntes(c, d, QStringLiteral("(SELECT C3.CNTR_ID FROM CONTAINER C3 WHERE C3.CNTR_NUMERO = ? LIMIT 1) AS REGISTRO, "), {d.numero}, &lida);
        if (lida->nulo(QStringLiteral("REGISTRO")))
            throw Recusa(foraDoContrato(d.contrato));
        const bool nova = !lido.aberta;

        // A driver already identified by the screen is used as is and the register is not written;
        // only without one is the driver saved from the typed data.
        qint64 motoId = d.motoId;
        if (motoId <= 0)
            motoId = gravaMotoristaDaEntrada(c, d, lido.motorista);
        // The unit's own type, tare and size are kept; kind, material and an empty payload follow its type.
        const QString especie = lido.typeTipo == QLatin1String("S")   ? QStringLiteral("CON")
                                : lido.typeTipo == QLatin1String("R") ? QStringLiteral("REF")
                                                                      : QString();
        // Kind "S" gives "CON" and material 13, kind "R" gives "REF" and material 2. Any other
        // kind gives typed nulls, which the COALESCE calls below turn into "keep what is stored".
        const QVariant material = lido.typeTipo == QLatin1String("S")   ? QVariant(13)
                                  : lido.typeTipo == QLatin1String("R") ? QVariant(2)
                                                                        : QVariant(QMetaType::fromType<int>());
        // The order inside each COALESCE sets who wins. The type's size and kind replace the
        // stored ones when known, whereas payload and material are filled only where the row has
        // none: a stored material 5 stays 5 even for kind "S". RETURNING gives the unit's id
        // without a second query.
        g.cntrId = c.scalar(QStringLiteral("UPDATE CONTAINER SET CNTR_TAM = COALESCE(?, CNTR_TAM), CNTR_PAYLOAD = COALESCE(CNTR_PAYLOAD, 0), "
                                           "CNTR_TYPE = COALESCE(?, CNTR_TYPE), MATER_ID = COALESCE(MATER_ID, ?) WHERE CNTR_NUMERO = ? "
                                           "RETURNING CNTR_ID"),
                            {lido.typeTam.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(aparaEspacos(lido.typeTam.toString())),
                             textoOuNulo(especie), material, d.numero})
                       .toLongLong();
        logs.anota(QStringLiteral("Container - Talvik"), QStringLiteral("Alteracao"));

        // The unit's last closed visit is now returned from rental, whatever activity it left with.
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED_LOCADO = 'T' WHERE CRUN_ID = "
                              "(SELECT MAX(R.CRUN_ID) FROM CNTR_RUN R WHERE R.CRUN_COMPLETED = 'T' AND R.CRUN_NUMERO = ?)"),
               {d.numero});

        EntradaVisita e = visitaDaEntrada(d, kEntradaLocacao, g.cntrId, lido.typeTipo);
        // Handling is set only for a new visit; on a correction the field keeps what
        // visitaDaEntrada gave it.
        if (nova)
            e.valorHandling = lido.handling();
        e.carimbaCorrecao = true;
        // Whatever is open for the unit, the return corrects it into a rental return.
        e.corrigeOutraAtividade = true;
        e.colunas = {
            {QStringLiteral("CTT_ID_IN"), d.cttId},
            {QStringLiteral("SOLIC_SERV_IN"), textoOuNulo(limpo(d.solicitacao))},
            {QStringLiteral("TRANSP_ID_IN"), d.transpId},
            {QStringLiteral("PLACA_IN"), limpo(d.placa)},
            {QStringLiteral("MOTOR_IN"), limpo(d.motorista)},
            {QStringLiteral("OBS_IN"), limpo(d.observacao)},
            {QStringLiteral("CRUN_HANDLING_IN"), d.handlingLivre ? QVariant(QStringLiteral("T")) : nuloTexto()},
        };
        if (motoId > 0)
            e.colunas.append({QStringLiteral("MOTO_ID_IN"), motoId});
        const VisitaGravada v = guardaVisita(g, gravaEntrada(c, e, d.crunIdTela, lido.aberta));

        // The unit's item on the contract ends with this entry, while it is still running.
        c.exec(QStringLiteral("UPDATE CONTRATO_ITEM SET CTI_DT_FIM_LOCACAO = ? WHERE CTI_ID = "
                              "(SELECT MIN(I.CTI_ID) FROM CONTRATO_ITEM I WHERE I.CTT_ID = ? AND I.CNTR_ID = ? "
                              "AND I.CTI_DT_FIM_LOCACAO IS NULL AND I.CTI_DATA_TRANSFERENCIA IS NULL)"),
               {d.entrada, d.cttId, g.cntrId});

        // The status is dated by the entry, not by the moment of saving, so a gate-in typed a day
        // late still gets its real date.
        GravaStatusCntr(c, g.crunId, QStringLiteral("WS"), d.entrada.date());
        if (e.reefer)
            GravaStatusCntr(c, g.crunId, QStringLiteral("SP"), d.entrada.date());

        if (d.precadId > 0) {
            // The link to the visit is written whether or not the pre-registration is still open;
            // copying and closing are only for an open one. Here g.precadId is set only when this
            // save did the closing, so 0 tells the caller that nothing was closed.
            c.exec(QStringLiteral("UPDATE CNTR_AUTOR_REC SET CRUN_ID = ? WHERE PRECAD_ID = ?"), {g.crunId, d.precadId});
            const QVariant aberto = c.scalar(QStringLiteral("SELECT 1 FROM PRECADRECEB WHERE PRECAD_ID = ? AND PRECAD_COMPLETED = 'F'"), {d.precadId});
            if (aberto.isValid()) {
                prCopiaEstimativa(c, d.precadId, g.crunId);
                if (fechaPreCadastroReceb(c, d.precadId, d.numero))
                    g.precadId = d.precadId;
            }
        }
        logs.anota(QStringLiteral("Receb.Desc.Vazios - Talvik"), inclusaoOuAlteracao(v.incluida));
        logs.vinculaInstrucao(c, lido, g.crunId);
        // Last in the transaction, after the steps that add rows: anything noted later would be
        // lost.
        logs.grava(c);
        return g;
    });
}

// Kept apart from the grava functions, which leave the number unset. A caller that runs one of
// them inside its own transaction must call this as its last step.
int numeraEntradaLeasing(db::Connection& c, EntradaLeasingGravada& g)
{
    return numeraEntradaGravada(c, g);
}

EntradaLeasingGravada salvaOnHire(db::Connection& c, const OnHire& d)
{
    // The save is passed as a function, not as a result, so that salvaEntrada can run it inside
    // the transaction it controls and draw the number afterwards.
    return salvaEntrada(c, [&] { return gravaOnHire(c, d); });
}

EntradaLeasingGravada salvaOffHire(db::Connection& c, const OffHire& d)
{
    return salvaEntrada(c, [&] { return gravaOffHire(c, d); });
}

EntradaLeasingGravada salvaDevolucaoLocacao(db::Connection& c, const DevolucaoLocacao& d)
{
    return salvaEntrada(c, [&] { return gravaDevolucaoLocacao(c, d); });
}

}  // namespace qv::dados
