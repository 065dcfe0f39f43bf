/*
 * Collects what the inquiry and tracking screens show of one container visit, using separate reads
 * over a connection the caller supplies. The visit read comes first, because its precadId and
 * depotFotos are what the photo list needs. The newest revision likewise yields the esmtId by
 * which the caller fetches the estimate lines, and these are then summed in memory without
 * touching the database. No state is kept between calls, and absence is reported through an empty
 * optional rather than an error.
 */
#include "gate/consulta/dados/ConsultaCntr.h"

#include "gate/dados/SaidaExportacao.h"
#include "platform/db/Leitor.h"

#include <QLocale>

namespace qv::dados {

namespace {

// Stored texts may carry padding; trimming them here makes a blank-filled column and an empty one
// look the same to the screens.
QString apara(const db::Leitor& l, const QString& coluna)
{
    return l.texto(coluna).trimmed();
}

}  // namespace

// Returns nullopt both for an unknown visit and for one whose required joined row is missing, so a
// caller cannot tell the two apart from the result.
std::optional<VisitaConsulta> leVisitaConsulta(db::Connection& c, qint64 crunId, DepositoDaVisita deposito)
{
    // Only one of two fixed words enters the SQL text; the visit's key stays a bound value. With
    // LEFT JOIN a visit without a depot row is still found, with depot and depotFotos empty.
    const QString juncaoDeposito = deposito == DepositoDaVisita::PodeFaltar ? QStringLiteral("LEFT JOIN") : QStringLiteral("JOIN");
    // ARMADOR and STATUS_TYPE are each joined twice, for the line and the leasing company, and for
    // the structure and the machinery. The second use needs the aliases LEAS_NOME and
    // STAT_NOME_MAQ, as columns are read back by name. Turning a LEFT JOIN here into a JOIN would
    // make visits lacking that optional reference disappear.
    db::Leitor l = c.le(QStringLiteral(
                            "SELECT R.CRUN_ID, R.ACTVY_ID_IN, R.DATA_IN, R.PLACA_IN, R.MOTOR_IN, R.OBS_IN, R.VIAGEM_IN, R.CRUN_INTER_IN, "
                            "R.CRUN_MARCA_IN, R.CRUN_STATUS_MAQ, R.CRUN_OFIC_EST_IN, R.CRUN_OFIC_EST_OUT, R.CRUN_DATA_PTI, R.CRUN_DATAOK, "
                            "R.CRUN_STICKER_PES, R.CRUN_POSICAO, R.PRECAD_ID_IN, C.CNTR_NUMERO, C.CNTR_TARA, C.CNTR_PAYLOAD, T.TYPE_CODE, T.TYPE_DESC, "
                            "A.ARM_NOME, S.STAT_NOME, G.CARG_NOME, D.DEPOT_NOME, D.DEPOT_FOTOS_PATH, L.ARM_NOME AS LEAS_NOME, "
                            "P.PORT_NOME, N.NAV_NOME, CL.CLIENTE_NOME, TR.TRANSP_NOME, SM.STAT_NOME AS STAT_NOME_MAQ, TE.TERM_NOME, "
                            "O.OFFHIRE_DOC, GR.GRA_NOME "
                            "FROM CNTR_RUN R "
                            "JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                            "JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                            "JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID "
                            "JOIN STATUS_TYPE S ON S.STAT_CODE = R.CRUN_STATUS "
                            "JOIN CARGAS G ON G.CARG_ID = R.CARG_ID "
                            "%1 DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID "
                            "LEFT JOIN ARMADOR L ON L.ARM_ID = R.LEAS_ID_IN "
                            "LEFT JOIN PORTOS P ON P.PORT_ID = R.PORT_ID_IN "
                            "LEFT JOIN NAVIOS N ON N.NAV_ID = R.NAV_ID_IN "
                            "LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = R.CLIENTE_ID_IN "
                            "LEFT JOIN TRANSPORT TR ON TR.TRANSP_ID = R.TRANSP_ID_IN "
                            "LEFT JOIN STATUS_TYPE SM ON SM.STAT_CODE = R.CRUN_STATUS_MAQ "
                            "LEFT JOIN TERMINAIS TE ON TE.TERM_ID = R.TERM_ID_IN "
                            "LEFT JOIN OFFHIRE O ON O.OFFHIRE_ID = R.OFFHIRE_ID "
                            "LEFT JOIN GRADE GR ON GR.GRA_ID = R.GRA_ID "
                            "WHERE R.CRUN_ID = ?")
                            .arg(juncaoDeposito),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    VisitaConsulta v;
    v.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    v.atividade = int(l.inteiro(QStringLiteral("ACTVY_ID_IN")));
    v.numero = apara(l, QStringLiteral("CNTR_NUMERO"));
    // Kept as text so that a null tare shows as blank instead of zero; the payload follows the
    // same rule.
    v.tara = numeroDaEstacao(l, QStringLiteral("CNTR_TARA"));
    v.payload = numeroDaEstacao(l, QStringLiteral("CNTR_PAYLOAD"));
    v.tipoCodigo = apara(l, QStringLiteral("TYPE_CODE"));
    v.tipoDescricao = apara(l, QStringLiteral("TYPE_DESC"));
    v.armador = apara(l, QStringLiteral("ARM_NOME"));
    v.leasing = apara(l, QStringLiteral("LEAS_NOME"));
    v.porto = apara(l, QStringLiteral("PORT_NOME"));
    v.navio = apara(l, QStringLiteral("NAV_NOME"));
    v.cliente = apara(l, QStringLiteral("CLIENTE_NOME"));
    v.transportadora = apara(l, QStringLiteral("TRANSP_NOME"));
    v.statusEstrutura = apara(l, QStringLiteral("STAT_NOME"));
    v.statusMaquinario = apara(l, QStringLiteral("STAT_NOME_MAQ"));
    // Tests the code on the visit, not the joined name: a code with no STATUS_TYPE row gives true
    // here together with an empty statusMaquinario.
    v.temStatusMaquinario = !l.nulo(QStringLiteral("CRUN_STATUS_MAQ"));
    v.terminal = apara(l, QStringLiteral("TERM_NOME"));
    v.offhireDoc = apara(l, QStringLiteral("OFFHIRE_DOC"));
    v.grade = l.texto(QStringLiteral("GRA_NOME"));
    v.carga = apara(l, QStringLiteral("CARG_NOME"));
    v.depot = apara(l, QStringLiteral("DEPOT_NOME"));
    v.depotFotos = apara(l, QStringLiteral("DEPOT_FOTOS_PATH"));
    v.entrada = l.dataHora(QStringLiteral("DATA_IN"));
    v.placa = apara(l, QStringLiteral("PLACA_IN"));
    v.motorista = apara(l, QStringLiteral("MOTOR_IN"));
    v.obs = apara(l, QStringLiteral("OBS_IN"));
    v.viagem = apara(l, QStringLiteral("VIAGEM_IN"));
    v.intercambio = apara(l, QStringLiteral("CRUN_INTER_IN"));
    v.marca = apara(l, QStringLiteral("CRUN_MARCA_IN"));
    // Null and blank differ: a position holding only spaces sets this flag while posicao is empty.
    v.temPosicao = !l.nulo(QStringLiteral("CRUN_POSICAO"));
    v.posicao = apara(l, QStringLiteral("CRUN_POSICAO"));
    v.oficinaEntrada = l.dataHora(QStringLiteral("CRUN_OFIC_EST_IN"));
    v.oficinaSaida = l.dataHora(QStringLiteral("CRUN_OFIC_EST_OUT"));
    v.pti = l.dataHora(QStringLiteral("CRUN_DATA_PTI"));
    v.ok = l.dataHora(QStringLiteral("CRUN_DATAOK"));
    v.sticker = l.dataHora(QStringLiteral("CRUN_STICKER_PES"));
    v.precadId = l.inteiro(QStringLiteral("PRECAD_ID_IN"));
    return v;
}

// The lowest ONHIRE_ID wins when a visit has several links, and a link whose ONHIRE row is missing
// is passed over by the join. The optional is empty only when no row is found.
std::optional<QString> onHireDaVisita(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT O.ONHIRE_DOC FROM ONHIRE_CNTR X JOIN ONHIRE O ON O.ONHIRE_ID = X.ONHIRE_ID "
                                       "WHERE X.CRUN_ID = ? ORDER BY X.ONHIRE_ID LIMIT 1"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    return apara(l, QStringLiteral("ONHIRE_DOC"));
}

std::optional<QString> criterioOffHireDaVisita(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT OFFCNTR_CRITERIO FROM OFFHIRE_CNTR WHERE CRUN_ID = ? ORDER BY OFFHIRE_ID LIMIT 1"), {crunId});
    // The order of the tests matters: the column may be asked for only once the reader stands on a
    // row. Only the first row counts, so a null criterion there gives nullopt even if a later row
    // has one.
    if (!l.proxima() || l.nulo(QStringLiteral("OFFCNTR_CRITERIO")))
        return std::nullopt;
    return l.texto(QStringLiteral("OFFCNTR_CRITERIO"));
}

// Sorting by revision downwards and taking one row picks the newest: of revisions 0, 1 and 2 it
// returns 2. Approval does not influence the choice, so the newest revision may be unapproved
// while an older one was approved.
std::optional<RevisaoConsulta> revisaoDaConsulta(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ESMT_ID, ESMT_DT_REVISAO, ESMT_DT_ORIGINAL, ESMT_CODIGO, ESMT_DT_APROVADO, ESMT_DOC_APROV, "
                                       "ESMT_APROV_POR, ESMT_VLR_APROV, ESMT_DT_APROV_LESSEE, ESMT_DOC_APROV_LESSEE, ESMT_APROV_POR_LESSEE, "
                                       "ESMT_VLR_APROV_LESSEE FROM ESTIMATIVAS WHERE CRUN_ID = ? ORDER BY ESMT_REVISAO DESC LIMIT 1"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    RevisaoConsulta r;
    r.esmtId = l.inteiro(QStringLiteral("ESMT_ID"));
    r.codigo = apara(l, QStringLiteral("ESMT_CODIGO"));
    r.revisao = l.dataHora(QStringLiteral("ESMT_DT_REVISAO"));
    r.original = l.dataHora(QStringLiteral("ESMT_DT_ORIGINAL"));
    r.aprovadoEm = l.dataHora(QStringLiteral("ESMT_DT_APROVADO"));
    r.docAprovacao = apara(l, QStringLiteral("ESMT_DOC_APROV"));
    r.aprovadoPor = apara(l, QStringLiteral("ESMT_APROV_POR"));
    r.valorAprovado = l.numero(QStringLiteral("ESMT_VLR_APROV"));
    r.aprovadoLesseeEm = l.dataHora(QStringLiteral("ESMT_DT_APROV_LESSEE"));
    r.docAprovacaoLessee = apara(l, QStringLiteral("ESMT_DOC_APROV_LESSEE"));
    r.aprovadoPorLessee = apara(l, QStringLiteral("ESMT_APROV_POR_LESSEE"));
    r.valorAprovadoLessee = l.numero(QStringLiteral("ESMT_VLR_APROV_LESSEE"));
    return r;
}

// Sends each line to one group at most. For example, with 2 hours paid by "O", 1 hour by "U" and 3
// hours marked "T", the owner gets 2, the lessee 1 and upgrade 3, and combinado() gives 3 hours
// because it leaves upgrade out.
TotaisConsulta totaisDaConsulta(const QList<LinhaDaGrade>& linhas, LinhaSemStatus semStatus)
{
    TotaisConsulta t;
    for (const LinhaDaGrade& l : linhas) {
        if (l.status == QLatin1String("X"))
            continue;
        // The tracking detail counts only a line with a status and a paying party other than "C",
        // upgrade lines included.
        if (semStatus == LinhaSemStatus::Ignora &&
            (l.status.trimmed().isEmpty() || l.responsavel.trimmed().isEmpty() || l.responsavel.trimmed() == QLatin1String("C")))
            continue;
        // Stays null while no group claims the line.
        TotalGrupo* g = nullptr;
        // The additional mark is examined before the payer, so a "T" line paid by "U" goes to
        // upgrade and never to the lessee.
        if (l.adicional.isEmpty()) {
            if (l.responsavel == QLatin1String("O") || l.responsavel == QLatin1String("I") || l.responsavel == QLatin1String("S"))
                g = &t.proprietario;
            else if (l.responsavel == QLatin1String("U"))
                g = &t.lessee;
        } else if (l.adicional == QLatin1String("T") || semStatus == LinhaSemStatus::Ignora) {
            // The tracking detail counts any marked line as upgrade; the inquiry only a 'T'.
            g = &t.upgrade;
        }
        // Reached with null, for instance, by an unmarked line charged to "C" when semStatus is
        // Conta; under Ignora such a line was already dropped above.
        if (!g)
            continue;
        g->horas += l.horas;
        g->maoDeObra += l.vlrHhCb;
        g->material += l.vlrMatCb;
    }
    return t;
}

QList<arquivos::ArquivoArmazenado> fotosDaConsulta(db::Connection& c, qint64 precadId, qint64 crunId, const QString& pastaFotosDepot)
{
    QList<arquivos::ArquivoArmazenado> r;
    // Zero stands for a visit without pre-registration, so the query is skipped. DISTINCT works on
    // the name and path together: one file name under two paths gives two entries.
    if (precadId > 0) {
        db::Leitor l = c.le(QStringLiteral("SELECT DISTINCT FOTO_NOME_ARQUIVO, FOTO_CAMINHO FROM FOTOS WHERE PRECAD_ID = ?"), {precadId});
        while (l.proxima())
            r.append({apara(l, QStringLiteral("FOTO_NOME_ARQUIVO")), apara(l, QStringLiteral("FOTO_CAMINHO"))});
    }
    // The visit's own photos and, below the depot's folder, its checklist photos: the export release
    // lists the same two sets.
    r += fotosDaLiberacaoExportacao(c, crunId, pastaFotosDepot);
    return r;
}

// A decimal column as the workstation writes a number, without grouping ("2200", "2200,5"); empty
// when null.
QString numeroDaEstacao(const db::Leitor& l, const QString& coluna)
{
    // Keeps an unrecorded value apart from a recorded zero, which is shown as "0".
    if (l.nulo(coluna))
        return {};
    // A default QLocale follows the application's default locale, so the decimal sign varies with
    // the setup: 2200.5 gives "2200,5" where the comma is used.
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits hide binary rounding noise, and the 'g' format drops trailing
    // zeros, so 2200.0 becomes "2200". Values from 1e15 upwards would switch to exponent form.
    return local.toString(l.numero(coluna), 'g', 15);
}

}  // namespace qv::dados
