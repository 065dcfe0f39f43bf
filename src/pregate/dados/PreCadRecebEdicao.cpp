/*
 * Loads a receipt pre-registration with what its screen looks up around it, and stores it again.
 * The reads are separate queries that keep nothing between calls. The save writes the driver, the
 * cargo class, the unit, the pre-registration and the logs in that order, because later rows need
 * the ids of earlier ones and because the unit's written row holds back a second save of the same
 * unit. Conflicts with other workstations leave the save as a Recusa. Another operation takes an
 * open row back to the state before its survey, and a last read supplies the company heading.
 */
#include "pregate/dados/PreCadRecebEdicao.h"

#include "common/Datas.h"
#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "common/dados/Valores.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/MotoristasPortaria.h"
#include "containers/regras/PreCadRecebimento.h"
#include "pregate/dados/PreCadastrosRecebimento.h"

#include <QRegularExpression>

namespace qv::dados {

namespace {

std::optional<qint64> idOpcional(const db::Leitor& l, const QString& coluna)
{
    return l.id(coluna);
}

// Binds a missing number as a null of type double, not as 0. The unit's UPDATE relies on it:
// COALESCE(?, CNTR_PAYLOAD) keeps the stored payload only when it receives a null.
QVariant numeroOuNulo(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant(QMetaType::fromType<double>());
}

// Turns Qt's invalid date into a null of the right type, so that COALESCE(?, OVER_DATA) in the
// update leaves the stored date alone.
QVariant dataHoraOuNula(const QDateTime& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDateTime>());
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The stored row

std::optional<PreCadRecebParaEdicao> lePreCadRecebParaEdicao(db::Connection& c, qint64 precadId)
{
    // Carrier, container type and line are inner joined: if one of their rows is missing, the
    // answer is the same nullopt as for a deleted pre-registration. The other registers are left
    // joined, so a row without a ship, client, port, depot, terminal, cargo or appointment still
    // loads.
    db::Leitor l = c.le(
        QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_TIPO, P.PRECAD_MARCA, P.PRECAD_RECUSA, P.PRECAD_RECUSA_DATA, P.PRECAD_COLETOR, "
                       "P.TIPO_AVAR, P.PRECAD_OFF_HIRE, P.PRE_STATUS, CG.CARG_CODE, CG.CARG_NOME, P.PRECAD_CONTAINER, P.PRECAD_BL, "
                       "P.PRECAD_DATA, TR.TRANSP_CODE, T.TYPE_CODE, P.PRECAD_RG, P.PRECAD_MOTOR, P.PRECAD_PLACA, CL.CLIENTE_CODE, "
                       "N.NAV_CODE, PO.PORT_CODE, TE.TERM_CODE, P.VIAGEM, A.ARM_CODE, D.DEPOT_CODE, P.PRECAD_AUTOR, "
                       "P.PRECAD_CLIENTE_TIPO, P.PRECAD_TP_PAGADOR, P.PRECAD_PAGADOR_ID, P.CLIENTE_ID, P.TRANSP_ID, P.ARM_ID, "
                       "P.PRECAD_DT_AUTORIZACAO, P.PRECAD_AUT_CONTATO, A.ARM_MOEDA_ARM, AG.AGIMP_ID, AG.AGIMP_NUMERO, AG.HR_ID, "
                       "AG.AGIMP_DATA "
                       "FROM PRECADRECEB P "
                       "JOIN TRANSPORT TR ON TR.TRANSP_ID = P.TRANSP_ID "
                       "JOIN CNTR_TYPE T ON T.TYPE_ID = P.TYPE_ID "
                       "JOIN ARMADOR A ON A.ARM_ID = P.ARM_ID "
                       "LEFT JOIN PORTOS PO ON PO.PORT_ID = P.PORT_ID "
                       "LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = P.DEPOT_ID "
                       "LEFT JOIN NAVIOS N ON N.NAV_ID = P.NAV_ID "
                       "LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = P.CLIENTE_ID "
                       "LEFT JOIN AGENDAMENTO_IMP AG ON AG.AGIMP_ID = P.AGIMP_ID "
                       "LEFT JOIN CARGAS CG ON CG.CARG_ID = P.CARG_ID "
                       "LEFT JOIN TERMINAIS TE ON TE.TERM_ID = P.TERM_ID "
                       "WHERE P.PRECAD_ID = ?"),
        {precadId});
    if (!l.proxima())
        return std::nullopt;
    PreCadRecebParaEdicao p;
    p.id = l.inteiro(QStringLiteral("PRECAD_ID"));
    p.tipo = inteiroOpcional(l, QStringLiteral("PRECAD_TIPO"));
    p.marca = apara(l, QStringLiteral("PRECAD_MARCA"));
    p.recusa = textoOpcional(l, QStringLiteral("PRECAD_RECUSA"));
    p.recusaData = l.dataHora(QStringLiteral("PRECAD_RECUSA_DATA"));
    p.coletor = apara(l, QStringLiteral("PRECAD_COLETOR"));
    p.tipoAvar = apara(l, QStringLiteral("TIPO_AVAR"));
    // Any value that is not null counts as off-hire, whatever its text. The save keeps to this by
    // writing either 'T' or null; storing an 'F' there would read back as true.
    p.offHire = !l.nulo(QStringLiteral("PRECAD_OFF_HIRE"));
    p.preStatus = textoOpcional(l, QStringLiteral("PRE_STATUS"));
    p.cargCode = textoOpcional(l, QStringLiteral("CARG_CODE"));
    p.cargNome = apara(l, QStringLiteral("CARG_NOME"));
    p.container = textoOpcional(l, QStringLiteral("PRECAD_CONTAINER"));
    p.bl = textoOpcional(l, QStringLiteral("PRECAD_BL"));
    p.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
    p.transpCode = textoOpcional(l, QStringLiteral("TRANSP_CODE"));
    p.typeCode = textoOpcional(l, QStringLiteral("TYPE_CODE"));
    p.rg = textoOpcional(l, QStringLiteral("PRECAD_RG"));
    p.motor = textoOpcional(l, QStringLiteral("PRECAD_MOTOR"));
    p.placa = apara(l, QStringLiteral("PRECAD_PLACA"));
    p.clienteCode = textoOpcional(l, QStringLiteral("CLIENTE_CODE"));
    p.navCode = textoOpcional(l, QStringLiteral("NAV_CODE"));
    p.portCode = textoOpcional(l, QStringLiteral("PORT_CODE"));
    p.termCode = textoOpcional(l, QStringLiteral("TERM_CODE"));
    p.viagem = textoOpcional(l, QStringLiteral("VIAGEM"));
    p.armCode = textoOpcional(l, QStringLiteral("ARM_CODE"));
    // Taken without trimming, unlike the other codes of this row. A null leaves the field at its
    // default.
    if (!l.nulo(QStringLiteral("DEPOT_CODE")))
        p.depotCode = l.texto(QStringLiteral("DEPOT_CODE"));
    p.autor = textoOpcional(l, QStringLiteral("PRECAD_AUTOR"));
    p.clienteTipo = textoOpcional(l, QStringLiteral("PRECAD_CLIENTE_TIPO"));
    p.tpPagador = textoOpcional(l, QStringLiteral("PRECAD_TP_PAGADOR"));
    p.pagadorId = idOpcional(l, QStringLiteral("PRECAD_PAGADOR_ID"));
    // These ids come from the pre-registration itself. pagadorDoPreCadastro needs them: payer
    // kinds '1', '2' and '3' are looked up by client, carrier and line id, and only kind '4' uses
    // pagadorId.
    p.clienteId = l.inteiro(QStringLiteral("CLIENTE_ID"));
    p.transpId = l.inteiro(QStringLiteral("TRANSP_ID"));
    p.armId = l.inteiro(QStringLiteral("ARM_ID"));
    p.dtAutorizacao = l.dataHora(QStringLiteral("PRECAD_DT_AUTORIZACAO"));
    p.autContato = apara(l, QStringLiteral("PRECAD_AUT_CONTATO"));
    p.moeda = l.texto(QStringLiteral("ARM_MOEDA_ARM"));
    p.agimpId = l.inteiro(QStringLiteral("AGIMP_ID"));
    p.agimpNumero = textoOpcional(l, QStringLiteral("AGIMP_NUMERO"));
    p.hrId = idOpcional(l, QStringLiteral("HR_ID"));
    p.agimpData = l.dataHora(QStringLiteral("AGIMP_DATA"));
    return p;
}

std::optional<PagadorDoPreCadastro> pagadorDoPreCadastro(db::Connection& c, const PreCadRecebParaEdicao& p)
{
    // Each branch picks a statement and an id, and all statements use the same aliases so that one
    // reader below serves them. With tpPagador "2" and transpId 31 the payer is carrier 31,
    // whatever pagadorId holds. A missing or unknown kind reaches the last branch and gives
    // nullopt without a query.
    const QString tipo = p.tpPagador.value_or(QString());
    QString sql;
    QVariant id;
    if (tipo == QLatin1String("1")) {
        sql = QStringLiteral("SELECT CLIENTE_NOME AS NOME, CLIENTE_CEP AS CEP, CLIENTE_CIDADE AS CID, CLIENTE_ENDE AS ENDE, "
                             "CLIENTE_FAX AS FAX, CLIENTE_INC_EST AS INSC_EST, CLIENTE_TEL AS TEL, CLIENTE_CNPJ AS CNPJ, "
                             "CLIENTE_ESTADO AS ESTADO FROM CLIENTES WHERE CLIENTE_ID = ?");
        id = p.clienteId;
    } else if (tipo == QLatin1String("4")) {
        // The other party is the customs broker the payer id names.
        if (!p.pagadorId)
            return std::nullopt;
        sql = QStringLiteral("SELECT DESP_NOME AS NOME, DESP_CEP AS CEP, DESP_CIDADE AS CID, DESP_ENDE AS ENDE, DESP_FAX AS FAX, "
                             "DESP_INC_EST AS INSC_EST, DESP_TEL AS TEL, DESP_CNPJ AS CNPJ, DESP_ESTADO AS ESTADO "
                             "FROM DESPACH WHERE DESP_ID = ?");
        id = *p.pagadorId;
    } else if (tipo == QLatin1String("2")) {
        sql = QStringLiteral("SELECT TRANSP_NOME AS NOME, TRANSP_CEP AS CEP, TRANSP_CID AS CID, TRANSP_END AS ENDE, "
                             "TRANSP_FAX AS FAX, TRANSP_INC_EST AS INSC_EST, TRANSP_TEL AS TEL, TRANSP_CNPJ AS CNPJ, "
                             "TRANSP_ESTADO AS ESTADO FROM TRANSPORT WHERE TRANSP_ID = ?");
        id = p.transpId;
    } else if (tipo == QLatin1String("3")) {
        // The reader asks for every alias, so the columns this branch does not take from ARMADOR
        // are filled with empty texts. The CNPJ is ARM_CNPJ_MATRIZ here, not the ARM_CNPJ that the
        // authorisation form reads.
        sql = QStringLiteral("SELECT ARM_NOME AS NOME, '' AS CEP, '' AS CID, '' AS ENDE, '' AS FAX, '' AS INSC_EST, '' AS TEL, "
                             "ARM_CNPJ_MATRIZ AS CNPJ, '' AS ESTADO FROM ARMADOR WHERE ARM_ID = ?");
        id = p.armId;
    } else {
        return std::nullopt;
    }
    db::Leitor l = c.le(sql, {id});
    if (!l.proxima())
        return std::nullopt;
    PagadorDoPreCadastro g;
    g.nome = apara(l, QStringLiteral("NOME"));
    g.cep = apara(l, QStringLiteral("CEP"));
    g.cidade = apara(l, QStringLiteral("CID"));
    g.endereco = apara(l, QStringLiteral("ENDE"));
    g.fax = apara(l, QStringLiteral("FAX"));
    g.inscricao = apara(l, QStringLiteral("INSC_EST"));
    g.telefone = apara(l, QStringLiteral("TEL"));
    g.cnpj = apara(l, QStringLiteral("CNPJ"));
    g.estado = apara(l, QStringLiteral("ESTADO"));
    return g;
}

std::optional<CabecalhoPreEstimativa> cabecalhoPreEstimativa(db::Connection& c, qint64 precadId)
{
    // If a pre-registration has more than one pre-estimate, the header comes from the lowest
    // ESMT_ID.
    db::Leitor l = c.le(QStringLiteral("SELECT ESMT_CODIGO, ESMT_DT_ORIGINAL FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ? "
                                       "ORDER BY ESMT_ID LIMIT 1"),
                        {precadId});
    if (!l.proxima())
        return std::nullopt;
    return CabecalhoPreEstimativa{apara(l, QStringLiteral("ESMT_CODIGO")), l.dataHora(QStringLiteral("ESMT_DT_ORIGINAL"))};
}

QList<LinhaPreEstimativa> linhasPreEstimativa(db::Connection& c, qint64 precadId)
{
    // Lines are found by pre-registration, not by pre-estimate, and come in the order of their
    // ids, which need not be the order of ITES_ITEM. All four registers are inner joined, so a
    // line that lacks its service, response, location or damage row is left out of the list,
    // although leLinhaPreEstimativa may still load it by id.
    db::Leitor l = c.le(QStringLiteral("SELECT I.ITES_ID, I.ITES_ITEM, I.ITES_QUANT, I.ITES_COMPRIMENTO, I.ITES_LARGURA, I.ITES_QTD_HORAS, "
                                       "LC.LOCAL_CODE, I.ITES_VLR_TOT_MAT_CB, I.ITES_VLR_TOT_HH_CB, DM.DAMAG_CODE, SE.SERV_CODE, "
                                       "RP.RESPO_CODE, I.ITES_RESPONSAVEL "
                                       "FROM PRE_ITENS_ESTIMATIVA I "
                                       "JOIN SERVICOS SE ON SE.SERV_ID = I.SERV_ID "
                                       "JOIN REPARO_RESPONSE RP ON RP.RESPO_ID = I.RESPO_ID "
                                       "JOIN REPARO_LOCAL LC ON LC.LOCAL_ID = I.LOCAL_ID "
                                       "JOIN REPARO_DAMAGE DM ON DM.DAMAG_ID = I.DAMAG_ID "
                                       "WHERE I.PRECAD_ID = ? ORDER BY I.ITES_ID"),
                        {precadId});
    QList<LinhaPreEstimativa> linhas;
    while (l.proxima()) {
        LinhaPreEstimativa x;
        x.itesId = l.inteiro(QStringLiteral("ITES_ID"));
        x.item = inteiroOpcional(l, QStringLiteral("ITES_ITEM"));
        x.servCode = apara(l, QStringLiteral("SERV_CODE"));
        x.localCode = apara(l, QStringLiteral("LOCAL_CODE"));
        x.damagCode = apara(l, QStringLiteral("DAMAG_CODE"));
        x.respoCode = apara(l, QStringLiteral("RESPO_CODE"));
        x.responsavel = apara(l, QStringLiteral("ITES_RESPONSAVEL"));
        // The quantities stay optional so that a value never entered is not shown as 0. The two
        // amounts further down are plain numbers, taken from the _CB columns.
        x.quant = numeroOpcional(l, QStringLiteral("ITES_QUANT"));
        x.horas = numeroOpcional(l, QStringLiteral("ITES_QTD_HORAS"));
        x.comprimento = numeroOpcional(l, QStringLiteral("ITES_COMPRIMENTO"));
        x.largura = numeroOpcional(l, QStringLiteral("ITES_LARGURA"));
        x.material = l.numero(QStringLiteral("ITES_VLR_TOT_MAT_CB"));
        x.maoDeObra = l.numero(QStringLiteral("ITES_VLR_TOT_HH_CB"));
        linhas << x;
    }
    return linhas;
}

std::optional<DetalheLinhaPreEstimativa> detalheLinhaPreEstimativa(db::Connection& c, qint64 itesId)
{
    // The service is reached through REPARO_ARMADOR by the line's REPARM_ID, not through the
    // line's own SERV_ID as in linhasPreEstimativa, and the name shown is the description stored
    // there. A line can therefore appear in the list and still have no detail here, when its
    // REPARM_ID has no row.
    db::Leitor l = c.le(QStringLiteral("SELECT PE.ITES_QUANT, PE.ITES_COMPRIMENTO, PE.ITES_LARGURA, LC.LOCAL_CODE, LC.LOCAL_NOME, "
                                       "DM.DAMAG_CODE, DM.DAMAG_NOME, SE.SERV_CODE, RA.REPARM_DESCRICAO AS SERV_NOME, "
                                       "PE.ITES_QTD_HORAS, RP.RESPO_CODE, RP.RESPO_NOME "
                                       "FROM PRE_ITENS_ESTIMATIVA PE "
                                       "JOIN REPARO_ARMADOR RA ON RA.REPARM_ID = PE.REPARM_ID "
                                       "JOIN SERVICOS SE ON SE.SERV_ID = RA.SERV_ID "
                                       "JOIN REPARO_LOCAL LC ON LC.LOCAL_ID = PE.LOCAL_ID "
                                       "JOIN REPARO_DAMAGE DM ON DM.DAMAG_ID = PE.DAMAG_ID "
                                       "JOIN REPARO_RESPONSE RP ON RP.RESPO_ID = PE.RESPO_ID "
                                       "WHERE PE.ITES_ID = ?"),
                        {itesId});
    if (!l.proxima())
        return std::nullopt;
    DetalheLinhaPreEstimativa d;
    d.quant = numeroOpcional(l, QStringLiteral("ITES_QUANT"));
    d.comprimento = numeroOpcional(l, QStringLiteral("ITES_COMPRIMENTO"));
    d.largura = numeroOpcional(l, QStringLiteral("ITES_LARGURA"));
    d.horas = numeroOpcional(l, QStringLiteral("ITES_QTD_HORAS"));
    d.localCode = textoOpcional(l, QStringLiteral("LOCAL_CODE"));
    d.damagCode = textoOpcional(l, QStringLiteral("DAMAG_CODE"));
    d.servCode = textoOpcional(l, QStringLiteral("SERV_CODE"));
    d.respoCode = textoOpcional(l, QStringLiteral("RESPO_CODE"));
    d.localNome = apara(l, QStringLiteral("LOCAL_NOME"));
    d.damagNome = apara(l, QStringLiteral("DAMAG_NOME"));
    d.servNome = apara(l, QStringLiteral("SERV_NOME"));
    d.respoNome = apara(l, QStringLiteral("RESPO_NOME"));
    return d;
}

// The result has two levels. An empty outer optional means that the unit has no open off-hire
// entry; a filled outer with an empty inner means that the entry exists without a criterion.
// Callers must test the outer level first.
std::optional<std::optional<QString>> criterioOffHire(db::Connection& c, qint64 cntrId)
{
    // Entries whose CRUN_ID is already filled are passed over. Among the remaining ones the lowest
    // OFFCNTR_ID is used.
    db::Leitor l = c.le(QStringLiteral("SELECT OFFCNTR_CRITERIO FROM OFFHIRE_CNTR WHERE CNTR_ID = ? AND CRUN_ID IS NULL "
                                       "ORDER BY OFFCNTR_ID LIMIT 1"),
                        {cntrId});
    if (!l.proxima())
        return std::nullopt;
    return textoOpcional(l, QStringLiteral("OFFCNTR_CRITERIO"));
}

// ---------------------------------------------------------------------------------------------------
// The container check

std::optional<LinhaOverdue> overdueDoContainer(db::Connection& c, const QString& numero, bool soComArmador)
{
    // The join decides which entry is the latest. If entry 41 has no registered line and the older
    // entry 40 has one, `soComArmador` returns 40, because the inner join drops 41 before the
    // LIMIT. Without it the answer is 41, with an empty line code.
    const QString juncao = soComArmador ? QStringLiteral("JOIN ARMADOR A ON A.ARM_ID = O.OVER_ARM_ID ")
                                        : QStringLiteral("LEFT JOIN ARMADOR A ON A.ARM_ID = O.OVER_ARM_ID ");
    db::Leitor l = c.le(QStringLiteral("SELECT O.OVER_DATA, O.OVER_ARQUIVO, O.OVER_BL, O.OVER_VIAGEM, O.TYPE_CODE, O.OVER_IMPORTADOR, "
                                       "O.OVER_NAVIO, O.OVER_MODALIDADE, O.NAV_ID, A.ARM_CODE FROM OVERDUE O ")
                            + juncao + QStringLiteral("WHERE O.OVER_NUMERO = ? ORDER BY O.OVER_ID DESC LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    LinhaOverdue o;
    o.data = l.dataHora(QStringLiteral("OVER_DATA"));
    o.arquivo = textoOpcional(l, QStringLiteral("OVER_ARQUIVO"));
    o.bl = textoOpcional(l, QStringLiteral("OVER_BL"));
    o.viagem = textoOpcional(l, QStringLiteral("OVER_VIAGEM"));
    o.typeCode = textoOpcional(l, QStringLiteral("TYPE_CODE"));
    o.importador = textoOpcional(l, QStringLiteral("OVER_IMPORTADOR"));
    o.navio = textoOpcional(l, QStringLiteral("OVER_NAVIO"));
    o.modalidade = apara(l, QStringLiteral("OVER_MODALIDADE"));
    o.navId = idOpcional(l, QStringLiteral("NAV_ID"));
    o.armCode = apara(l, QStringLiteral("ARM_CODE"));
    return o;
}

// nullopt covers two cases that the caller cannot tell apart: no ship with that id, and a ship
// without a code.
std::optional<QString> codigoDoNavio(db::Connection& c, qint64 navId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT NAV_CODE FROM NAVIOS WHERE NAV_ID = ?"), {navId});
    if (!l.proxima())
        return std::nullopt;
    return textoOpcional(l, QStringLiteral("NAV_CODE"));
}

std::optional<ContainerRegistrado> containerRegistrado(db::Connection& c, const QString& numero)
{
    // The type is inner joined, so a unit whose type row is missing is reported as not registered.
    // The save looks the number up in CONTAINER alone and would still find that unit.
    db::Leitor l = c.le(QStringLiteral("SELECT C.CNTR_ID, C.CNTR_TARA, C.CNTR_PAYLOAD, C.CNTR_MFR_DATE, T.TYPE_CODE "
                                       "FROM CONTAINER C JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID WHERE C.CNTR_NUMERO = ?"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    ContainerRegistrado r;
    r.id = l.inteiro(QStringLiteral("CNTR_ID"));
    // Formats with two decimals and then cuts the trailing zeros: 2200 becomes "2200.00" and then
    // "2200", and 2200.5 becomes "2200.50" and then "2200.5". The fixed decimals are needed,
    // because they make sure there is a point; without one the pattern would eat the zeros of 2200
    // itself and leave "22".
    const auto numeroTexto = [&](const QString& col) -> std::optional<QString> {
        if (l.nulo(col))
            return std::nullopt;
        const double v = l.numero(col);
        return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    };
    r.tara = numeroTexto(QStringLiteral("CNTR_TARA"));
    r.payload = numeroTexto(QStringLiteral("CNTR_PAYLOAD"));
    // The numbers are kept beside the texts because the texts are rounded. A tare of 2200.456
    // reads "2200.46" as text, while taraValor still holds 2200.456.
    r.taraValor = numeroOpcional(l, QStringLiteral("CNTR_TARA"));
    r.payloadValor = numeroOpcional(l, QStringLiteral("CNTR_PAYLOAD"));
    r.fabricacao = l.data(QStringLiteral("CNTR_MFR_DATE"));
    r.typeCode = textoOpcional(l, QStringLiteral("TYPE_CODE"));
    return r;
}

// As in criterioOffHire, the outer level tells whether the view has a row for the unit and the
// inner one whether that row carries a number. With several rows the lowest number is returned.
std::optional<std::optional<QString>> agendamentoDoContainer(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(QStringLiteral("SELECT AGIMP_NUMERO FROM V_CONTAINER_NUM_AGENDAMENTO WHERE AGIMP_CONTAINER = ? "
                                       "ORDER BY AGIMP_NUMERO LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    return textoOpcional(l, QStringLiteral("AGIMP_NUMERO"));
}

std::optional<UltimaSaidaDoContainer> ultimaSaidaDoContainer(db::Connection& c, const QString& numero)
{
    // Takes the completed visit with the highest CRUN_ID and reads its outbound ship, voyage and
    // client. Ship and client may be missing. Line and depot may not: a visit without one of them
    // is skipped and an older one answers instead.
    db::Leitor l = c.le(QStringLiteral("SELECT A.ARM_CODE, N.NAV_CODE, R.VIAGEM_OUT, D.DEPOT_CODE, CL.CLIENTE_CODE FROM CNTR_RUN R "
                                       "JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID "
                                       "LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = R.CLIENTE_ID_OUT "
                                       "LEFT JOIN NAVIOS N ON N.NAV_ID = R.NAV_ID_OUT "
                                       "JOIN DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID "
                                       "WHERE R.CRUN_NUMERO = ? AND R.CRUN_COMPLETED = 'T' ORDER BY R.CRUN_ID DESC LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    UltimaSaidaDoContainer u;
    u.armCode = textoOpcional(l, QStringLiteral("ARM_CODE"));
    u.navCode = textoOpcional(l, QStringLiteral("NAV_CODE"));
    u.viagem = textoOpcional(l, QStringLiteral("VIAGEM_OUT"));
    u.depotCode = textoOpcional(l, QStringLiteral("DEPOT_CODE"));
    u.clienteCode = textoOpcional(l, QStringLiteral("CLIENTE_CODE"));
    return u;
}

// Works from the unit's number, whereas criterioOffHire takes its id, but applies the same rule
// for open entries. An empty outer optional means no open entry; an empty inner one means a
// contract stored without a document.
std::optional<std::optional<QString>> documentoOffHireAberto(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(QStringLiteral("SELECT O.OFFHIRE_DOC FROM OFFHIRE_CNTR OC JOIN OFFHIRE O ON O.OFFHIRE_ID = OC.OFFHIRE_ID "
                                       "JOIN CONTAINER C ON C.CNTR_ID = OC.CNTR_ID "
                                       "WHERE C.CNTR_NUMERO = ? AND OC.CRUN_ID IS NULL ORDER BY OC.OFFCNTR_ID LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    return textoOpcional(l, QStringLiteral("OFFHIRE_DOC"));
}

std::optional<ScheduleDoContainer> scheduleDoContainer(db::Connection& c, qint64 cntrId)
{
    // Line and port belong to the unit's own schedule entry, while ship, voyage and terminal come
    // from the schedule it hangs on. Every join is an inner one, so an entry with any of these
    // registers missing is skipped. The lowest SCNTR_ID wins.
    db::Leitor l = c.le(QStringLiteral("SELECT A.ARM_CODE, S.SCHE_VIAGEM, P.PORT_CODE, N.NAV_CODE, T.TERM_CODE FROM SCHE_CNTR SC "
                                       "JOIN SCHEDULE S ON S.SCHE_ID = SC.SCHE_ID "
                                       "JOIN PORTOS P ON P.PORT_ID = SC.PORT_ID "
                                       "JOIN NAVIOS N ON N.NAV_ID = S.NAV_ID "
                                       "JOIN TERMINAIS T ON T.TERM_ID = S.TERM_ID "
                                       "JOIN ARMADOR A ON A.ARM_ID = SC.ARM_ID "
                                       "WHERE SC.CNTR_ID = ? ORDER BY SC.SCNTR_ID LIMIT 1"),
                        {cntrId});
    if (!l.proxima())
        return std::nullopt;
    ScheduleDoContainer s;
    s.armCode = textoOpcional(l, QStringLiteral("ARM_CODE"));
    s.viagem = textoOpcional(l, QStringLiteral("SCHE_VIAGEM"));
    s.portCode = textoOpcional(l, QStringLiteral("PORT_CODE"));
    s.navCode = textoOpcional(l, QStringLiteral("NAV_CODE"));
    s.termCode = textoOpcional(l, QStringLiteral("TERM_CODE"));
    return s;
}

bool preCadastroRecebAberto(db::Connection& c, const QString& numero)
{
    // The join means that an open row without a registered line is not reported here. The insert
    // in gravaPreCadastroRecebimento tests the number without that join, so it can refuse a unit
    // that passed this check.
    return c.scalar(QStringLiteral("SELECT P.PRECAD_ID FROM PRECADRECEB P JOIN ARMADOR A ON A.ARM_ID = P.ARM_ID "
                                   "WHERE P.PRECAD_CONTAINER = ? AND P.PRECAD_COMPLETED = 'F' LIMIT 1"),
                    {numero})
        .isValid();
}

bool visitaAbertaDoContainer(db::Connection& c, const QString& numero)
{
    // Only an explicit 'F' counts as open. A visit with a null CRUN_COMPLETED is not found, unlike
    // an instruction, where null means open.
    return c.scalar(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F' LIMIT 1"), {numero})
        .isValid();
}

std::optional<InstrucaoDoContainer> instrucaoAbertaDoContainer(db::Connection& c, const QString& numero)
{
    // Returns the newest instruction that is not completed, with a null INST_COMPLETED counted as
    // open. INST_ATIVO is handed back and not filtered on, so the caller has to look at `ativo`
    // before acting on the text.
    db::Leitor l = c.le(QStringLiteral("SELECT TI.TYPE_INS_NOME, I.INST_TEXTO, I.INST_ATIVO, TI.TYPE_INS_CODE FROM CONTAINER C "
                                       "JOIN INSTRUCAO I ON I.CNTR_ID = C.CNTR_ID "
                                       "JOIN TYPE_INSTRUCAO TI ON TI.TYPE_INS_ID = I.TYPE_INS_ID "
                                       "WHERE C.CNTR_NUMERO = ? AND (I.INST_COMPLETED = 'F' OR I.INST_COMPLETED IS NULL) "
                                       "ORDER BY I.INST_ID DESC LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    InstrucaoDoContainer i;
    i.tipoNome = textoOpcional(l, QStringLiteral("TYPE_INS_NOME"));
    // The instruction text is copied without trimming, so its leading blanks and line ends
    // survive. A null leaves the field at its default.
    if (!l.nulo(QStringLiteral("INST_TEXTO")))
        i.texto = l.texto(QStringLiteral("INST_TEXTO"));
    i.ativo = apara(l, QStringLiteral("INST_ATIVO"));
    i.tipoCode = apara(l, QStringLiteral("TYPE_INS_CODE"));
    return i;
}

std::optional<ContratoOffHire> contratoOffHire(db::Connection& c, const QString& documento)
{
    // ARMADOR is joined twice. A only demands that the contract's own line is registered; the code
    // returned is that of L, the line named by LEAS_ID. Exchanging the aliases would return the
    // wrong party without any error.
    db::Leitor l = c.le(QStringLiteral("SELECT O.OFFHIRE_ID, L.ARM_CODE FROM OFFHIRE O JOIN ARMADOR A ON A.ARM_ID = O.ARM_ID "
                                       "JOIN ARMADOR L ON L.ARM_ID = O.LEAS_ID WHERE O.OFFHIRE_DOC = ? ORDER BY O.OFFHIRE_ID LIMIT 1"),
                        {documento});
    if (!l.proxima())
        return std::nullopt;
    return ContratoOffHire{l.inteiro(QStringLiteral("OFFHIRE_ID")), apara(l, QStringLiteral("ARM_CODE"))};
}

bool containerNoContratoOffHire(db::Connection& c, qint64 offhireId, qint64 cntrId)
{
    // Any entry of the unit in this contract counts, including one whose CRUN_ID is already
    // filled. criterioOffHire and documentoOffHireAberto look only at entries where it is null.
    return c.scalar(QStringLiteral("SELECT OFFCNTR_ID FROM OFFHIRE_CNTR WHERE CNTR_ID = ? AND OFFHIRE_ID = ? LIMIT 1"), {cntrId, offhireId})
        .isValid();
}

// ---------------------------------------------------------------------------------------------------
// The requisition

std::optional<AgendamentoImportacao> agendamentoImportacao(db::Connection& c, const QString& numero)
{
    // The row is returned whatever its status, completion or authorisation. Those columns are
    // passed on as they are, so a caller must check them before it uses the appointment. If a
    // number occurs more than once, the lowest AGIMP_ID is taken.
    db::Leitor l = c.le(QStringLiteral("SELECT AGIMP_ID, AGIMP_TIPO, AGIMP_OFHIRE, AGIMP_STATUS, AGIMP_COMPLETED, AGIMP_DT_FAIXA, "
                                       "AGIMP_AUTOR, HR_FAIXA, AGIMP_CONTAINER, TRANSP_CODE, DEPOT_CODE, ARM_CODE, CLIENTE_CODE, "
                                       "PORT_CODE, NAV_CODE, AGIMP_VIAGEM, AGIMP_BL, AGIMP_PLACA, AGIMP_RG, OVER_DATA "
                                       "FROM V_AGENDA_PRE_IMP WHERE AGIMP_NUMERO = ? ORDER BY AGIMP_ID LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    AgendamentoImportacao a;
    a.id = l.inteiro(QStringLiteral("AGIMP_ID"));
    a.tipo = inteiroOpcional(l, QStringLiteral("AGIMP_TIPO"));
    a.ofHire = textoOpcional(l, QStringLiteral("AGIMP_OFHIRE"));
    a.status = apara(l, QStringLiteral("AGIMP_STATUS"));
    a.completed = apara(l, QStringLiteral("AGIMP_COMPLETED"));
    a.dtFaixa = l.dataHora(QStringLiteral("AGIMP_DT_FAIXA"));
    // The presence of a value in AGIMP_AUTOR is what counts; its content is not looked at.
    a.autorizado = !l.nulo(QStringLiteral("AGIMP_AUTOR"));
    if (!l.nulo(QStringLiteral("HR_FAIXA")))
        a.faixa = apara(l, QStringLiteral("HR_FAIXA"));
    a.container = textoOpcional(l, QStringLiteral("AGIMP_CONTAINER"));
    a.transpCode = textoOpcional(l, QStringLiteral("TRANSP_CODE"));
    a.depotCode = textoOpcional(l, QStringLiteral("DEPOT_CODE"));
    a.armCode = textoOpcional(l, QStringLiteral("ARM_CODE"));
    a.clienteCode = textoOpcional(l, QStringLiteral("CLIENTE_CODE"));
    a.portCode = textoOpcional(l, QStringLiteral("PORT_CODE"));
    a.navCode = textoOpcional(l, QStringLiteral("NAV_CODE"));
    a.viagem = textoOpcional(l, QStringLiteral("AGIMP_VIAGEM"));
    a.bl = textoOpcional(l, QStringLiteral("AGIMP_BL"));
    // Plate and document number are copied without trimming, unlike the codes above, so a
    // comparison with typed text must allow for blanks.
    if (!l.nulo(QStringLiteral("AGIMP_PLACA")))
        a.placa = l.texto(QStringLiteral("AGIMP_PLACA"));
    if (!l.nulo(QStringLiteral("AGIMP_RG")))
        a.rg = l.texto(QStringLiteral("AGIMP_RG"));
    a.overData = l.dataHora(QStringLiteral("OVER_DATA"));
    return a;
}

// An id of 0 gives false because of the test AGIMP_ID > 0, so pre-registrations without an
// appointment do not clash with each other. Closed rows count too: an appointment once used stays
// used.
bool agendamentoImpUsado(db::Connection& c, qint64 agimpId)
{
    // The condition of the unique index, so that its partial index answers.
    return c.scalar(QStringLiteral("SELECT PRECAD_ID FROM PRECADRECEB WHERE AGIMP_ID = ? AND AGIMP_ID > 0 LIMIT 1"), {agimpId}).isValid();
}

// Reads the newest overdue entry whether or not its line is registered, which is the choice
// overdueDoContainer makes without `soComArmador`. An empty text stands both for no entry and for
// an entry without a modality.
QString modalidadeDoOverdue(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(QStringLiteral("SELECT OVER_MODALIDADE FROM OVERDUE WHERE OVER_NUMERO = ? ORDER BY OVER_ID DESC LIMIT 1"), {numero});
    if (!l.proxima())
        return {};
    return apara(l, QStringLiteral("OVER_MODALIDADE"));
}

// ---------------------------------------------------------------------------------------------------
// The save

PreCadRecebGravado gravaPreCadastroRecebimento(db::Connection& c, const PreCadRecebDaTela& p)
{
    return c.transaction([&] {
        // An id of 0 or less means a new pre-registration. The flag selects the insert or the
        // update below, the word in the log, and whether the appointment counts as taken.
        const bool novo = p.precadId <= 0;
        PreCadRecebGravado g;
        g.inclusao = novo;

        // What the save must know, read in one statement: the server's clock, the driver, the type's
        // class, the cargo class of a new row, the unit's register row and the appointment rules.
        db::Leitor l = c.le(
            QStringLiteral("SELECT ") + c.dialect().agora()
                + QStringLiteral(" AS AGORA, "
                                 "(SELECT MOTO_ID FROM MOTORISTAS WHERE MOTO_CPF = ? ORDER BY MOTO_ID LIMIT 1) AS MOTO_ID, "
                                 "(SELECT MOTO_NOME FROM MOTORISTAS WHERE MOTO_CPF = ? ORDER BY MOTO_ID LIMIT 1) AS MOTO_NOME, "
                                 "(SELECT TYPE_TIPO FROM CNTR_TYPE WHERE TYPE_ID = ?) AS TYPE_TIPO, "
                                 "(SELECT MIN(CARG_ID) FROM CARGAS WHERE CARG_CODE IN ('OU', 'OUT')) AS CARG_ID, "
                                 "(SELECT CNTR_ID FROM CONTAINER WHERE CNTR_NUMERO = ?) AS CNTR_ID, "
                                 "(SELECT COUNT(*) FROM PRECADRECEB WHERE AGIMP_ID = ? AND AGIMP_ID > 0) AS AGENDAMENTO_USADO"),
            {CpfDoMotorista(p.cpf), CpfDoMotorista(p.cpf), p.typeId, p.container, novo ? p.agimpId : 0});
        // The result needs no test: a SELECT made only of expressions and scalar subqueries gives
        // exactly one row. What was not found is a null column in it. The appointment is bound as
        // 0 when an existing row is saved, because that row would otherwise count its own
        // appointment as used by somebody else.
        l.proxima();
        // One reading of the database clock serves both times of a new row, so the workstation's
        // own clock has no influence on them.
        const QDateTime agora = l.dataHora(QStringLiteral("AGORA"));
        // The one earlier check the save repeats: an import appointment serves one pre-registration.
        // Whether the unit holds an equipment-return appointment is the container check's alert only
        // (a kind changed after the number was typed is not checked again).
        if (l.inteiro(QStringLiteral("AGENDAMENTO_USADO")) > 0)
            throw Recusa(kAgendamentoImpJaCadastrado);

        // The driver.
        std::optional<MotoristaRegistrado> motorista;
        // An empty `motorista` tells GravaMotorista that no driver is registered under this CPF.
        // The lookup used CpfDoMotorista(p.cpf), not the text as typed.
        if (!l.nulo(QStringLiteral("MOTO_ID")))
            motorista = MotoristaRegistrado{l.inteiro(QStringLiteral("MOTO_ID")), l.texto(QStringLiteral("MOTO_NOME"))};
        // `p` is const, so the call works on local copies. The local `cpf` is what goes to
        // PRECAD_RG later on, while PRECAD_MOTOR takes the name from `p`.
        QString cpf = p.cpf;
        QString nome = p.motorista;
        g.motoId = GravaMotorista(c, cpf, nome, motorista);

        // The cargo class of a new row: "OU" "OUTROS" added when neither "OU" nor "OUT" exists.
        qint64 cargId = l.inteiro(QStringLiteral("CARG_ID"));
        // The conflict clause covers two workstations that add the class at the same time: the
        // loser's insert does nothing, and the SELECT after it finds the winner's row. An existing
        // pre-registration skips this, since its update does not touch CARG_ID.
        if (novo && cargId <= 0) {
            c.exec(QStringLiteral("INSERT INTO CARGAS (CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES ('OU', 'OUTROS', 'T') "
                                  "ON CONFLICT (CARG_CODE) DO NOTHING"));
            cargId = c.scalar(QStringLiteral("SELECT CARG_ID FROM CARGAS WHERE CARG_CODE = 'OU'")).toLongLong();
            if (cargId <= 0)
                cargId = 1;
        }

        // The unit's register row: kind and material by the type's class, the material only when empty.
        const QString classe = aparaEspacos(l.texto(QStringLiteral("TYPE_TIPO")));
        // For any other class both values stay null, and the COALESCEs in the UPDATE then keep
        // what the unit has. A unit of class 'S' that already has MATER_ID 5 gets 'CON' as its
        // kind but keeps the 5.
        QVariant especie = nuloTexto();
        QVariant material = inteiroNulo();
        if (classe == QLatin1String("S")) {
            especie = QStringLiteral("CON");
            material = 13;
        } else if (classe == QLatin1String("R")) {
            especie = QStringLiteral("REF");
            material = 2;
        }
        // Tare and payload behave differently when left blank. A missing tare is stored as 0,
        // because its column is assigned directly; a missing payload is bound as null and leaves
        // the stored figure in place.
        const QVariant tara = p.tara.value_or(0.0);
        const QVariant payload = numeroOuNulo(p.payload);
        // The manufacturing date is reduced to its month: 17 May 2009 is stored as 1 May 2009. An
        // invalid date becomes null and does not overwrite a stored one.
        const QVariant fabricacao = p.fabricacao.isValid() ? QVariant(QDate(p.fabricacao.year(), p.fabricacao.month(), 1))
                                                           : QVariant(QMetaType::fromType<QDate>());
        // Shared by the two places that may find the unit registered: the lookup at the start, and
        // an insert that lost against another workstation. The result is invalid when no row has
        // the number any more.
        const auto altera = [&] {
            return c.scalar(QStringLiteral("UPDATE CONTAINER SET CNTR_TARA = ?, CNTR_PAYLOAD = COALESCE(?, CNTR_PAYLOAD), TYPE_ID = ?, "
                                           "CNTR_MFR_DATE = COALESCE(?, CNTR_MFR_DATE), CNTR_TYPE = COALESCE(?, CNTR_TYPE), "
                                           "MATER_ID = COALESCE(MATER_ID, ?) WHERE CNTR_NUMERO = ? RETURNING CNTR_ID"),
                            {tara, payload, p.typeId, fabricacao, especie, material, p.container});
        };
        // Set only if this save created the unit's row, so that the log can tell an inclusion from
        // a change.
        bool containerIncluido = false;
        QVariant cntrId;
        if (!l.nulo(QStringLiteral("CNTR_ID")))
            cntrId = altera();
        // Reached when the unit was not registered, and also when its row disappeared between the
        // first read and the UPDATE. On a conflict, DO NOTHING makes RETURNING yield no row, so an
        // invalid id is the sign that the number exists by now.
        if (!cntrId.isValid()) {
            cntrId = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, CNTR_TARA, CNTR_PAYLOAD, TYPE_ID, CNTR_MFR_DATE, "
                                             "CNTR_TYPE, MATER_ID) VALUES (?, ?, ?, ?, ?, ?, ?) "
                                             "ON CONFLICT (CNTR_NUMERO) DO NOTHING RETURNING CNTR_ID"),
                              {p.container, tara, payload, p.typeId, fabricacao, especie, material});
            containerIncluido = cntrId.isValid();
            // Another workstation registered the number meanwhile: that row is the unit's.
            if (!containerIncluido)
                cntrId = altera();
        }
        g.cntrId = cntrId.toLongLong();

        // The row. The unit's row written above holds the unit against another workstation's save until
        // the commit, so the duplicate tests below see what that save committed.
        const int atividade = atividadeDoTipoRecebimento(p.tipo);
        // Ship and voyage belong to kinds 0, 1 and 3. For the others a new row gets nulls, and an
        // existing one keeps the values it has.
        const bool navio = p.tipo == 0 || p.tipo == 1 || p.tipo == 3;
        const QVariant offHire = p.offHire ? QVariant(QStringLiteral("T")) : nuloTexto();
        // The off-hire contract is taken only for kind 2. For another kind the id is null, which
        // leaves the column empty in a new row and unchanged in an existing one.
        const QVariant offhireId = p.tipo == 2 && p.offhireId > 0 ? QVariant(p.offhireId) : inteiroNulo();
        const QVariant motoId = g.motoId > 0 ? QVariant(g.motoId) : inteiroNulo();
        const QVariant agimpId = p.agimpId > 0 ? QVariant(p.agimpId) : inteiroNulo();
        // The two branches treat missing values differently. The insert stores them as null, while
        // the update keeps the old value through COALESCE or through a 1/0 flag bound before the
        // value. With kind 2, for example, the flag 1 keeps PRECAD_OFF_HIRE and the ship flag 0
        // keeps NAV_ID and VIAGEM. PRECAD_MARCA and PRECAD_BL have no such guard, so clearing them
        // on the screen clears them in the row.
        if (novo) {
            // Asked again because the count at the start was read before the writes above, which
            // may have waited for another save to commit.
            if (p.agimpId > 0 && agendamentoImpUsado(c, p.agimpId))
                throw Recusa(kAgendamentoImpJaCadastrado);
            // Test and insert are one statement: the SELECT gives no row while an open
            // pre-registration has the same number, so nothing is inserted and no id comes back.
            // The last bound value is the number for that test. PRE_DATA_IN receives the full
            // clock reading and PRECAD_DATA the one passed through aoMinuto. Kind 2 stores a null
            // off-hire flag even if the screen has it set.
            const QVariant id = c.scalar(
                QStringLiteral("INSERT INTO PRECADRECEB (PRE_STATUS, PRE_DATA_IN, CARG_ID, PRECAD_OFF_HIRE, PRECAD_COMPLETED, CNTR_ID, "
                               "TRANSP_ID, PRECAD_PLACA, PRECAD_MOTOR, PRECAD_RG, PRECAD_DATA, PRECAD_CONTAINER, TYPE_ID, MOTO_ID, "
                               "NAV_ID, VIAGEM, TERM_ID, PRECAD_MARCA, CLIENTE_ID, PORT_ID, ARM_ID, PRECAD_BL, OFFHIRE_ID, OVER_DATA, "
                               "DEPOT_ID, AGIMP_ID, PRECAD_TIPO, ACTVY_ID) "
                               "SELECT 'WS', ?, ?, ?, 'F', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? "
                               "WHERE NOT EXISTS (SELECT 1 FROM PRECADRECEB WHERE PRECAD_CONTAINER = ? AND PRECAD_COMPLETED = 'F') "
                               "RETURNING PRECAD_ID"),
                {agora, cargId, p.tipo == 2 ? nuloTexto() : offHire, g.cntrId, p.transpId, p.placa, p.motorista, cpf,
                 aoMinuto(agora), p.container, p.typeId, motoId, navio ? idOuNulo(p.navId) : inteiroNulo(),
                 navio ? QVariant(p.viagem) : nuloTexto(), idOuNulo(p.termId), textoOuNulo(p.marca), idOuNulo(p.clienteId),
                 idOuNulo(p.portId), p.armId, textoOuNulo(p.bl), offhireId, dataHoraOuNula(p.overData), p.depotId, agimpId,
                 p.tipo, atividade, p.container});
            if (!id.isValid())
                throw Recusa(kContainerJaNoPreCadastro);
            g.id = id.toLongLong();
            // Repeats the expression bound to PRECAD_DATA, so the caller holds the stored date
            // without reading the row again.
            g.data = aoMinuto(agora);
        } else {
            // Only the registration columns, and only while the row is still open: a row a gate-in
            // closed meanwhile is not reopened, and one deleted meanwhile is not stored again.
            const QVariant id = c.scalar(
                QStringLiteral("UPDATE PRECADRECEB SET "
                               "PRECAD_OFF_HIRE = CASE WHEN ? = 1 THEN PRECAD_OFF_HIRE ELSE ? END, "
                               "CNTR_ID = ?, TRANSP_ID = ?, PRECAD_PLACA = ?, PRECAD_MOTOR = ?, PRECAD_RG = ?, PRECAD_DATA = ?, "
                               "PRECAD_CONTAINER = ?, TYPE_ID = ?, MOTO_ID = COALESCE(?, MOTO_ID), "
                               "NAV_ID = CASE WHEN ? = 1 THEN ? ELSE NAV_ID END, VIAGEM = CASE WHEN ? = 1 THEN ? ELSE VIAGEM END, "
                               "TERM_ID = COALESCE(?, TERM_ID), PRECAD_MARCA = ?, CLIENTE_ID = COALESCE(?, CLIENTE_ID), "
                               "PORT_ID = COALESCE(?, PORT_ID), ARM_ID = ?, PRECAD_BL = ?, OFFHIRE_ID = COALESCE(?, OFFHIRE_ID), "
                               "OVER_DATA = COALESCE(?, OVER_DATA), DEPOT_ID = ?, AGIMP_ID = COALESCE(?, AGIMP_ID), "
                               "PRECAD_TIPO = ?, ACTVY_ID = ? "
                               "WHERE PRECAD_ID = ? AND PRECAD_COMPLETED = 'F' RETURNING PRECAD_ID"),
                {p.tipo == 2 ? 1 : 0, offHire, g.cntrId, p.transpId, p.placa, p.motorista, cpf, p.data, p.container,
                 p.typeId, motoId, navio ? 1 : 0, idOuNulo(p.navId), navio ? 1 : 0, QVariant(p.viagem), idOuNulo(p.termId),
                 textoOuNulo(p.marca), idOuNulo(p.clienteId), idOuNulo(p.portId), p.armId, textoOuNulo(p.bl), offhireId,
                 dataHoraOuNula(p.overData), p.depotId, agimpId, p.tipo, atividade, p.precadId});
            // The WHERE asks for an open row, so no id comes back both for a closed
            // pre-registration and for a deleted one. The message is the same for the two. The
            // exception also takes back the driver and unit changes made above.
            if (!id.isValid())
                throw Recusa(kPreCadRecebEncerrado);
            g.id = id.toLongLong();
            // The screen's moment: typed to the minute, or the stored one whole while its boxes show it.
            g.data = p.data;
        }

        // The two entries are judged separately. A new pre-registration of a unit already
        // registered logs "Alteracao" for the container and "Inclusao" for the plate.
        insereLogs(c, {LinhaLog{p.container, kRotinaPreImport,
                                containerIncluido ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"), p.usuario,
                                QStringLiteral("Container")},
                       LinhaLog{p.placa, kRotinaPreImport, novo ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"),
                                p.usuario, kTelaPreImport}});
        // Depends on the appointment id alone, so saving an existing pre-registration that carries
        // one runs it again.
        if (p.agimpId > 0)
            ConcluiAgendamentoImp(c, p.agimpId);
        // Follows the screen's flag for every kind, so it also runs for kind 2, where the row's
        // own PRECAD_OFF_HIRE is not set from that flag. It needs the unit's id, which is known
        // only after the register row has been written.
        if (p.offHire)
            InstrucaoOffHire(c, g.cntrId, p.usuario);
        return g;
    });
}

// Adds only a surrounding c.transaction to the same save; the result and any Recusa pass through
// unchanged.
PreCadRecebGravado salvaPreCadastroRecebimento(db::Connection& c, const PreCadRecebDaTela& p)
{
    return c.transaction([&] { return gravaPreCadastroRecebimento(c, p); });
}

// Puts an open pre-registration back to 'WS', the status a new one starts with, and empties the
// survey date together with every column that gravaAutorizacaoRecebimento writes. PRECAD_AUTOR
// becomes null and not 'F', so the row does not appear in the authorisation queue until something
// sets 'F' again.
bool habilitaVistoria(db::Connection& c, qint64 precadId, const QString& documento, const QString& usuario)
{
    return c.transaction([&] {
        const QVariant id = c.scalar(QStringLiteral("UPDATE PRECADRECEB SET PRE_STATUS = 'WS', DATA_VIST = NULL, PRECAD_AUTOR = NULL, "
                                                    "PRECAD_CLIENTE_TIPO = NULL, PRECAD_TP_PAGADOR = NULL, PRECAD_PAGADOR_ID = NULL, "
                                                    "PRECAD_DT_INCLUSAO = NULL, PRECAD_DT_AUTORIZACAO = NULL, PRECAD_AUT_CONTATO = NULL, "
                                                    "PRECAD_DT_CONFIG_PAG = NULL, PRECAD_VL_AVARIA = NULL "
                                                    "WHERE PRECAD_ID = ? AND PRECAD_COMPLETED = 'F' RETURNING PRECAD_ID"),
                                     {precadId});
        // A closed or deleted row returns false here, before the pre-estimate is touched and
        // before anything is logged.
        if (!id.isValid())
            return false;
        // The items go before the pre-estimates they point to through ESMT_ID, so no item is left
        // without its header at any step. Both are found by the pre-registration's id, which
        // removes all of its pre-estimates if there are several.
        c.exec(QStringLiteral("DELETE FROM PRE_ITENS_ESTIMATIVA WHERE PRECAD_ID = ?"), {precadId});
        c.exec(QStringLiteral("DELETE FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {precadId});
        insereLog(c, LinhaLog{documento, kRotinaHabVistoria, QStringLiteral("Alteracao"), usuario, kTelaPreImport});
        return true;
    });
}

CabecalhoEmpresa cabecalhoEmpresa(db::Connection& c)
{
    // The configuration with the lowest CONF_ID supplies the heading. Without any configuration
    // row the function returns an empty heading, not an error.
    db::Leitor l = c.le(QStringLiteral("SELECT CONF_APELIDO, CONF_APELIDO_COMP, CONF_ENDERECO, CONF_TELEFONES, CONF_CEP "
                                       "FROM CONFIGURACAO ORDER BY CONF_ID LIMIT 1"));
    CabecalhoEmpresa e;
    if (!l.proxima())
        return e;
    QString apelido = l.texto(QStringLiteral("CONF_APELIDO"));
    // Only the two ends that meet are cleaned, so exactly one blank joins the halves: "Porto  "
    // and " Norte" become "PORTO NORTE", while double blanks inside either half stay.
    while (apelido.endsWith(QLatin1Char(' ')))
        apelido.chop(1);
    QString comp = l.texto(QStringLiteral("CONF_APELIDO_COMP"));
    while (comp.startsWith(QLatin1Char(' ')))
        comp.remove(0, 1);
    // The final trim also removes the joining blank when one half is empty, so a name without a
    // complement does not end in a space.
    e.nome = aparaEspacos(apelido + QLatin1Char(' ') + comp).toUpper();
    e.endereco = apara(l, QStringLiteral("CONF_ENDERECO")).toUpper();
    e.telefones = apara(l, QStringLiteral("CONF_TELEFONES")).toUpper();
    e.cep = apara(l, QStringLiteral("CONF_CEP")).toUpper();
    return e;
}

}  // namespace qv::dados
