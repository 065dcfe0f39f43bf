/*
 * Supplies the steps shared by the return gate-ins, as SQL builders, row readers and small writers
 * that a return's own save strings together. The usual path is to build the reading statement,
 * take its row, refuse a bad pre-registration, write driver and unit, then fill the visit's
 * columns. Nothing here opens a transaction or writes the visit itself, so the caller provides
 * both. The SQL builders append to a shared parameter list, which must keep the order of the
 * placeholders.
 */
#include "gate/dados/Devolucao.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Valores.h"
#include "containers/regras/MotoristasPortaria.h"

namespace qv::dados {

namespace {

// Trims after semApostrofos has run, so the ends are clean whatever that step leaves: "  maria "
// gives "MARIA".
QString limpo(const QString& t)
{
    return semApostrofos(t).trimmed().toUpper();
}

// FROM and WHERE of the truck's open pre-registration of a kind for the plate and the unit, the newest.
QString dePreCadastroDoCaminhao(bool comCadastros, const QString& juncoes, const QString& placa, const QString& numero, int tipo,
                                QVariantList& params)
{
    QString sql = QStringLiteral("FROM PRECADRECEB P ");
    // The aliases T, N, L, Y, A and D exist only with this flag on; columns or joins that use them
    // fail without it.
    if (comCadastros)
        sql += QStringLiteral("INNER JOIN TRANSPORT T ON T.TRANSP_ID = P.TRANSP_ID INNER JOIN NAVIOS N ON N.NAV_ID = P.NAV_ID "
                              "INNER JOIN CLIENTES L ON L.CLIENTE_ID = P.CLIENTE_ID INNER JOIN CNTR_TYPE Y ON Y.TYPE_ID = P.TYPE_ID "
                              "INNER JOIN ARMADOR A ON A.ARM_ID = P.ARM_ID INNER JOIN DEPOSITOS D ON D.DEPOT_ID = P.DEPOT_ID ");
    // WHERE follows directly, so a non-empty `juncoes` must end in a space.
    sql += juncoes;
    // Plate and unit are compared exactly as given, with no trimming here, so the caller passes
    // them in their stored form.
    sql += QStringLiteral("WHERE P.PRECAD_PLACA = ? AND P.PRECAD_COMPLETED = 'F' AND P.PRECAD_CONTAINER = ? AND P.PRECAD_TIPO = ? "
                          "ORDER BY P.PRECAD_ID DESC LIMIT 1");
    // These three values belong to the end of the statement. Values for a "?" in the selected
    // columns or in `juncoes` must already be in `params`.
    params << placa << numero << tipo;
    return sql;
}

}  // namespace

QString consultaPreCadastroDoCaminhao(const QString& colunas, const QString& juncoes, const QString& placa, const QString& numero, int tipo,
                                      QVariantList& params)
{
    return QStringLiteral("SELECT ") + colunas + QLatin1Char(' ') + dePreCadastroDoCaminhao(true, juncoes, placa, numero, tipo, params);
}

// The flag affects the line's and the depot's codes only; the export check passes false to show
// those as stored.
void leCodigosDoPreCadastro(const db::Leitor& l, CodigosDoPreCadastro& p, bool aparaLinhaEDeposito)
{
    p.armCode = aparaLinhaEDeposito ? apara(l, QStringLiteral("ARM_CODE")) : l.texto(QStringLiteral("ARM_CODE"));
    p.transpCode = apara(l, QStringLiteral("TRANSP_CODE"));
    p.navCode = apara(l, QStringLiteral("NAV_CODE"));
    p.clienteCode = apara(l, QStringLiteral("CLIENTE_CODE"));
    p.depotCode = aparaLinhaEDeposito ? apara(l, QStringLiteral("DEPOT_CODE")) : l.texto(QStringLiteral("DEPOT_CODE"));
}

QString consultaAntesDaDevolucao(const DevolucaoDaTela& d, const QString& placa, int tipo, bool soComCadastros, const QString& colunas,
                                 QVariantList& params)
{
    // Values go in as the text grows: the common columns', the type, the CPF, the open visit's,
    // then plate, unit and kind. `colunas` should bring no "?" of its own, because the caller has
    // no chance to slot a value in between.
    QString sql = colunasDaEntrada(d, params);
    sql += colunas;
    sql += QStringLiteral("P.PRECAD_ID, P.PRECAD_AUTOR, P.PRECAD_RECUSA, P.PRE_STATUS, P.PRECAD_OFF_HIRE, P.PRECAD_DATA, P.DATA_VIST, "
                          "P.ITENS, P.REVISOES, M.MOTO_ID, M.MOTO_NOME, V.CRUN_ID, V.ACTVY_ID_IN, V.CRUN_INTER_IN, V.ACTVY_NOME "
                          "FROM (SELECT 1 AS UM) U LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = ? ");
    params << d.typeId;
    sql += QStringLiteral("LEFT JOIN MOTORISTAS M ON M.MOTO_CPF = ? ");
    params << CpfDoMotorista(d.cpf);
    sql += QStringLiteral("LEFT JOIN (") + consultaVisitaAberta(d.numero, params) + QStringLiteral(") V ON 1 = 1 ");
    // Inside the brackets P is the table, outside it is this one-row result. Damage lines and
    // revisions are counted by subselects because joining them would repeat the row: 3 lines and 2
    // revisions would make 6.
    sql += QStringLiteral("LEFT JOIN (SELECT P.PRECAD_ID, P.PRECAD_AUTOR, P.PRECAD_RECUSA, P.PRE_STATUS, P.PRECAD_OFF_HIRE, P.PRECAD_DATA, "
                          "P.DATA_VIST, (SELECT COUNT(*) FROM PRE_ITENS_ESTIMATIVA I WHERE I.PRECAD_ID = P.PRECAD_ID) AS ITENS, "
                          "(SELECT COUNT(*) FROM PRE_ESTIMATIVAS E WHERE E.PRECAD_ID = P.PRECAD_ID) AS REVISOES ");
    // The trailing space lets the caller add its own joins straight after.
    sql += dePreCadastroDoCaminhao(soComCadastros, QString(), placa, d.numero, tipo, params) + QStringLiteral(") P ON 1 = 1 ");
    return sql;
}

// Moves the reader onto the row and leaves it there, so the caller can go on to read its own
// columns from it.
bool leAntesDaDevolucao(db::Leitor& l, LidoDaDevolucao& r)
{
    if (!l.proxima())
        return false;
    leLidoDaEntrada(l, r);
    PreCadastroNaGravacao& p = r.preCadastro;
    p.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
    p.situacao.autorizacao = apara(l, QStringLiteral("PRECAD_AUTOR"));
    p.situacao.recusa = apara(l, QStringLiteral("PRECAD_RECUSA"));
    p.situacao.status = apara(l, QStringLiteral("PRE_STATUS"));
    p.situacao.itensPreEstimativa = int(l.inteiro(QStringLiteral("ITENS")));
    p.offHire = apara(l, QStringLiteral("PRECAD_OFF_HIRE")) == QLatin1String("T");
    // A null date leaves `data` invalid, which is how a missing date is told from a real one.
    if (!l.nulo(QStringLiteral("PRECAD_DATA")))
        p.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
    p.dataVistoria = l.valor(QStringLiteral("DATA_VIST"));
    p.revisoes = int(l.inteiro(QStringLiteral("REVISOES")));
    return true;
}

// The check's reasons come first, so a pre-registration that fails both ways reports those and not
// the date. Throwing keeps the rest of the save from running.
void recusaPreCadastroNaGravacao(const PreCadastroNaGravacao& p, const QDateTime& entrada)
{
    if (const QString falha = falhaDoPreCadastro(p.situacao); !falha.isEmpty())
        throw Recusa(falha);
    if (entradaAntesDoPreCadastro(entrada, p.data))
        throw Recusa(kEntradaAntesDoPreCadastro);
}

// `lido` must come from the same transaction, as it decides how both rows are written.
CadastrosDaDevolucao gravaCadastrosDaDevolucao(db::Connection& c, const DevolucaoDaTela& d, const LidoDaEntrada& lido, const QString& tela,
                                               QList<LinhaLog>& logs)
{
    CadastrosDaDevolucao r;
    r.motoId = gravaMotoristaDaEntrada(c, d, lido.motorista);
    UnidadeDaEntrada u{d.numero, d.typeId, d.tara, d.mgw, d.fabricacao};
    // Set apart because the initialiser above covers only the five common fields; the discharge
    // save does not set this one.
    u.mantemTara = d.mantemTara;
    r.unidade = gravaUnidadeDaEntrada(c, u, lido.typeTipo, lido.typeTam, lido.registrada);
    // Only queued here: the caller inserts the list together with its own rows.
    logs.append({d.numero, QStringLiteral("Container - Talvik"), r.unidade.incluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"),
                 d.usuario, tela});
    return r;
}

void colunasDaDevolucao(EntradaVisita& e, const DevolucaoDaTela& d, const QString& viagem, qint64 motoId, qint64 precadId)
{
    // Adds to the list, so a caller that assigns its own columns must do so before this call or
    // lose these. The voyage goes in untouched, already cleaned by the caller, while the plate "
    // abc-1234 " becomes "ABC1234".
    e.colunas += {
        {QStringLiteral("NAV_ID_IN"), d.navId},
        {QStringLiteral("VIAGEM_IN"), viagem},
        {QStringLiteral("TRANSP_ID_IN"), d.transpId},
        {QStringLiteral("PLACA_IN"), limpo(d.placa).remove(QLatin1Char('-'))},
        {QStringLiteral("MOTOR_IN"), limpo(d.motorista)},
        {QStringLiteral("OBS_IN"), TiraAcentos(limpo(d.observacao))},
        {QStringLiteral("CLIENTE_ID_IN"), d.clienteId},
        {QStringLiteral("CRUN_HANDLING_IN"), d.handlingLivre ? QVariant(QStringLiteral("T")) : nuloTexto()},
    };
    // No driver means no column, rather than an id of 0.
    if (motoId > 0)
        e.colunas.append({QStringLiteral("MOTO_ID_IN"), motoId});
    if (precadId > 0)
        e.colunas.append({QStringLiteral("PRECAD_ID_IN"), precadId});
}

void vistoriaNaInclusao(EntradaVisita& e, const QVariant& dataVistoria, const QString& status)
{
    // The survey date is optional, but the status is set either way.
    if (!dataVistoria.isNull())
        e.colunas.append({QStringLiteral("CRUN_DT_VISTORIA"), dataVistoria});
    e.statusNovo = status;
}

std::optional<PreCadastroAceito> lePreCadastroAceito(db::Connection& c, qint64 precadId)
{
    // An id of 0 means the checks accepted none, so no query is run.
    if (precadId <= 0)
        return std::nullopt;
    db::Leitor l = c.le(QStringLiteral("SELECT PRECAD_COMPLETED, PRECAD_OFF_HIRE FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precadId});
    if (!l.proxima())
        return std::nullopt;
    // A row that is no longer open is still returned, with `aberto` false, so the caller can link
    // it without copying its survey. Only 'F' counts as open.
    return PreCadastroAceito{precadId, apara(l, QStringLiteral("PRECAD_COMPLETED")) == QLatin1String("F"),
                             apara(l, QStringLiteral("PRECAD_OFF_HIRE")) == QLatin1String("T")};
}

// Needs the visit's id, so it runs after the visit is written. Each authorisation row of the
// pre-registration is updated, and having none is not an error.
void vinculaAutorizacaoDoPreCadastro(db::Connection& c, qint64 precadId, qint64 crunId)
{
    c.exec(QStringLiteral("UPDATE CNTR_AUTOR_REC SET CRUN_ID = ? WHERE PRECAD_ID = ?"), {crunId, precadId});
}

}  // namespace qv::dados
