#include "gate/dados/DevolucaoExportacao.h"

#include "common/Datas.h"
#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "common/dados/Valores.h"
#include "containers/regras/BaixaDoBooking.h"
#include "containers/regras/Integracao.h"
#include "containers/regras/MotoristasPortaria.h"
#include "containers/regras/PreCadRecebimento.h"
#include "gate/dados/Procedimentos.h"
#include "gate/dados/Visitas.h"
#include "planning/dados/Bookings.h"

namespace qv::dados {

namespace {

const QString kTela = QStringLiteral("Receb.Vz.Exportacao");

QString limpo(const QString& t)
{
    return semApostrofos(t).trimmed().toUpper();
}

qint64 idOuZero(const db::Leitor& l, const QString& coluna)
{
    return l.nulo(coluna) ? 0 : l.inteiro(coluna);
}

// What the save reads in its one statement besides what every return reads (the truck's pre-registration
// only with its carrier, ship, client, type, line and depot rows): the unit's newest visit as the
// container check sees it, with its unit, type, line and depot rows (the release being cancelled) with its booking, when the row is there, the unit's registered type and whether the
// booking has a line of it.
struct Lido : LidoDaDevolucao {
    qint64 saidaId = 0;
    bool saidaCompleta = false;
    std::optional<int> atividadeSaida;
    qint64 bkgId = 0;
    QString bkgNumero;
    qint64 typeRegistrado = 0;
    bool temLinha = false;
};

Lido leAntesDeGravar(db::Connection& c, const DevolucaoExportacao& d, const QString& placa)
{
    QVariantList params;
    // The truck's pre-registration is its PRECADRECEB row alone: one whose carrier, ship, client, type,
    // line or depot row is missing is still the truck's.
    QString sql = consultaAntesDaDevolucao(d, placa, kPreCadExportacao, false,
                                           QStringLiteral("S.SAIDA_ID, S.CRUN_COMPLETED, S.ACTVY_ID_OUT, S.BOOKING_ID, S.BKG_NUMERO, "
                                                          "S.TIPO_REGISTRADO, S.LINHAS, "),
                                           params);
    sql += QStringLiteral("LEFT JOIN (SELECT R.CRUN_ID AS SAIDA_ID, R.CRUN_COMPLETED, R.ACTVY_ID_OUT, B.BKG_ID AS BOOKING_ID, B.BKG_NUMERO, "
                          "K.TYPE_ID AS TIPO_REGISTRADO, (SELECT COUNT(*) FROM BKGCNTR L WHERE L.BKG_ID = B.BKG_ID "
                          "AND L.TYPE_ID = K.TYPE_ID) AS LINHAS FROM CNTR_RUN R INNER JOIN CONTAINER K ON K.CNTR_ID = R.CNTR_ID "
                          "LEFT JOIN BOOKING B ON B.BKG_ID = R.BKG_ID "
                          "WHERE R.CRUN_ID = (SELECT MAX(X.CRUN_ID) FROM CNTR_RUN X INNER JOIN CONTAINER XK ON XK.CNTR_ID = X.CNTR_ID "
                          "INNER JOIN CNTR_TYPE XY ON XY.TYPE_ID = XK.TYPE_ID INNER JOIN ARMADOR XA ON XA.ARM_ID = X.ARM_ID "
                          "INNER JOIN DEPOSITOS XD ON XD.DEPOT_ID = X.DEPOT_ID WHERE X.CRUN_NUMERO = ?)) S ON 1 = 1");
    params << d.numero;
    db::Leitor l = c.le(sql, params);
    Lido r;
    if (!leAntesDaDevolucao(l, r))
        return r;
    r.saidaId = idOuZero(l, QStringLiteral("SAIDA_ID"));
    r.saidaCompleta = apara(l, QStringLiteral("CRUN_COMPLETED")) == QLatin1String("T");
    r.atividadeSaida = inteiroOpcional(l, QStringLiteral("ACTVY_ID_OUT"));
    r.bkgId = idOuZero(l, QStringLiteral("BOOKING_ID"));
    r.bkgNumero = apara(l, QStringLiteral("BKG_NUMERO"));
    r.typeRegistrado = idOuZero(l, QStringLiteral("TIPO_REGISTRADO"));
    r.temLinha = idOuZero(l, QStringLiteral("LINHAS")) > 0;
    return r;
}

bool saidaDeExportacao(const std::optional<int>& atividade)
{
    return atividade && (*atividade == kSaidaExportacao || *atividade == kSaidaExportacaoInterna);
}

}  // namespace

std::optional<UltimaVisitaExportacao> ultimaVisitaExportacao(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(
        QStringLiteral("SELECT R.CRUN_ID, R.CRUN_COMPLETED, R.ACTVY_ID_IN, R.ACTVY_ID_OUT, R.BKG_ID, R.BKG_ID_CANCEL, R.BKG_NUM_CANCEL, "
                       "R.PRECAD_ID_IN, R.SOLIC_SERV_IN, R.CRUN_HANDLING_IN, R.VIAGEM_OUT, R.VIAGEM_IN, R.OBS_IN, R.CRUN_INTER_IN, "
                       "R.MOTOR_IN, R.PLACA_IN, R.DATA_IN, K.CNTR_ID, K.CNTR_TARA, K.CNTR_PAYLOAD, K.CNTR_MFR_DATE, Y.TYPE_CODE, "
                       "Y.TYPE_ID, A.ARM_CODE, D.DEPOT_CODE, CO.CLIENTE_CODE AS CLIENTE_OUT, TS.TRANSP_CODE AS TRANSP_OUT, "
                       "NS.NAV_CODE AS NAV_OUT, CE.CLIENTE_CODE AS CLIENTE_IN, TE.TRANSP_CODE AS TRANSP_IN, NE.NAV_CODE AS NAV_IN, "
                       "M.MOTO_ID, M.MOTO_CPF, M.MOTO_NOME, B.BKG_ID AS BOOKING_ID, B.BKG_NUMERO, BC.BKG_ID AS BOOKING_CANCEL_ID, "
                       "BC.BKG_NUMERO AS BKG_NUMERO_CANCEL FROM CNTR_RUN R "
                       "INNER JOIN CONTAINER K ON K.CNTR_ID = R.CNTR_ID INNER JOIN CNTR_TYPE Y ON Y.TYPE_ID = K.TYPE_ID "
                       "INNER JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID INNER JOIN DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID "
                       "LEFT JOIN CLIENTES CO ON CO.CLIENTE_ID = R.CLIENTE_ID_OUT LEFT JOIN TRANSPORT TS ON TS.TRANSP_ID = R.TRANSP_ID_OUT "
                       "LEFT JOIN NAVIOS NS ON NS.NAV_ID = R.NAV_ID_OUT LEFT JOIN CLIENTES CE ON CE.CLIENTE_ID = R.CLIENTE_ID_IN "
                       "LEFT JOIN TRANSPORT TE ON TE.TRANSP_ID = R.TRANSP_ID_IN LEFT JOIN NAVIOS NE ON NE.NAV_ID = R.NAV_ID_IN "
                       "LEFT JOIN MOTORISTAS M ON M.MOTO_ID = R.MOTO_ID_IN LEFT JOIN BOOKING B ON B.BKG_ID = R.BKG_ID "
                       "LEFT JOIN BOOKING BC ON BC.BKG_ID = R.BKG_ID_CANCEL "
                       // The newest visit that has its unit, type, line and depot rows: one lacking any of
                       // them is passed over.
                       "WHERE R.CRUN_NUMERO = ? ORDER BY R.CRUN_ID DESC LIMIT 1"),
        {numero});
    if (!l.proxima())
        return std::nullopt;
    UltimaVisitaExportacao v;
    v.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    v.completa = apara(l, QStringLiteral("CRUN_COMPLETED")) == QLatin1String("T");
    v.atividadeEntrada = inteiroOpcional(l, QStringLiteral("ACTVY_ID_IN"));
    v.atividadeSaida = inteiroOpcional(l, QStringLiteral("ACTVY_ID_OUT"));
    v.bkgId = idOuZero(l, QStringLiteral("BKG_ID"));
    v.bookingExiste = !l.nulo(QStringLiteral("BOOKING_ID"));
    v.bkgNumero = apara(l, QStringLiteral("BKG_NUMERO"));
    v.bkgIdCancel = idOuZero(l, QStringLiteral("BKG_ID_CANCEL"));
    v.bookingCancelExiste = !l.nulo(QStringLiteral("BOOKING_CANCEL_ID"));
    v.bkgNumeroCancel = apara(l, QStringLiteral("BKG_NUMERO_CANCEL"));
    v.bkgNumCancel = apara(l, QStringLiteral("BKG_NUM_CANCEL"));
    if (!l.nulo(QStringLiteral("PRECAD_ID_IN")))
        v.precadIdIn = l.inteiro(QStringLiteral("PRECAD_ID_IN"));
    v.solicitacao = apara(l, QStringLiteral("SOLIC_SERV_IN"));
    v.viagemOut = apara(l, QStringLiteral("VIAGEM_OUT"));
    v.viagemIn = apara(l, QStringLiteral("VIAGEM_IN"));
    v.observacao = apara(l, QStringLiteral("OBS_IN"));
    v.motorista = apara(l, QStringLiteral("MOTOR_IN"));
    v.placa = apara(l, QStringLiteral("PLACA_IN"));
    v.handling = l.valor(QStringLiteral("CRUN_HANDLING_IN"));
    v.intercambio = inteiroOpcional(l, QStringLiteral("CRUN_INTER_IN"));
    if (!l.nulo(QStringLiteral("DATA_IN")))
        v.dataEntrada = l.dataHora(QStringLiteral("DATA_IN"));
    v.cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
    v.tara = l.valor(QStringLiteral("CNTR_TARA"));
    v.payload = l.valor(QStringLiteral("CNTR_PAYLOAD"));
    if (!l.nulo(QStringLiteral("CNTR_MFR_DATE")))
        v.fabricacao = l.data(QStringLiteral("CNTR_MFR_DATE"));
    v.typeCode = apara(l, QStringLiteral("TYPE_CODE"));
    v.typeId = l.inteiro(QStringLiteral("TYPE_ID"));
    v.armCode = apara(l, QStringLiteral("ARM_CODE"));
    v.depotCode = apara(l, QStringLiteral("DEPOT_CODE"));
    v.clienteOut = apara(l, QStringLiteral("CLIENTE_OUT"));
    v.transpOut = apara(l, QStringLiteral("TRANSP_OUT"));
    v.navOut = apara(l, QStringLiteral("NAV_OUT"));
    v.clienteIn = apara(l, QStringLiteral("CLIENTE_IN"));
    v.transpIn = apara(l, QStringLiteral("TRANSP_IN"));
    v.navIn = apara(l, QStringLiteral("NAV_IN"));
    if (!l.nulo(QStringLiteral("MOTO_ID")))
        v.motoId = l.inteiro(QStringLiteral("MOTO_ID"));
    v.motoCpf = apara(l, QStringLiteral("MOTO_CPF"));
    v.motoNome = apara(l, QStringLiteral("MOTO_NOME"));
    return v;
}

std::optional<PreCadastroDaUnidade> preCadastroAbertoDaUnidade(db::Connection& c, const QString& numero, std::optional<int> tipo)
{
    QVariantList params{numero};
    QString sql = QStringLiteral("SELECT PRECAD_ID, PRECAD_PLACA, PRECAD_TIPO FROM PRECADRECEB WHERE PRECAD_CONTAINER = ? "
                                 "AND PRECAD_COMPLETED = 'F'");
    if (tipo) {
        sql += QStringLiteral(" AND PRECAD_TIPO = ?");
        params << *tipo;
    }
    db::Leitor l = c.le(sql + QStringLiteral(" ORDER BY PRECAD_ID DESC LIMIT 1"), params);
    if (!l.proxima())
        return std::nullopt;
    PreCadastroDaUnidade p;
    p.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
    p.placaNula = l.nulo(QStringLiteral("PRECAD_PLACA"));
    p.placa = apara(l, QStringLiteral("PRECAD_PLACA")).remove(QLatin1Char('-'));
    p.tipo = inteiroOpcional(l, QStringLiteral("PRECAD_TIPO"));
    return p;
}

std::optional<PreCadastroExportacao> preCadastroExportacao(db::Connection& c, const QString& placa, const QString& numero)
{
    QVariantList params;
    const QString sql = consultaPreCadastroDoCaminhao(
        QStringLiteral("P.PRECAD_ID, P.PRECAD_AUTOR, P.PRECAD_RECUSA, P.PRE_STATUS, P.PRECAD_MOTOR, P.PRECAD_RG, P.VIAGEM, P.PRECAD_DATA, "
                       "A.ARM_CODE, T.TRANSP_CODE, N.NAV_CODE, L.CLIENTE_CODE, D.DEPOT_CODE"),
        QString(), placa, numero, kPreCadExportacao, params);
    db::Leitor l = c.le(sql, params);
    if (!l.proxima())
        return std::nullopt;
    PreCadastroExportacao p;
    lePreCadastroDeRecebimento(l, p);
    p.viagem = textoOpcional(l, QStringLiteral("VIAGEM"));
    // The line's and the depot's codes are shown as stored.
    leCodigosDoPreCadastro(l, p, false);
    return p;
}

QString recusaDoPreCadastroExportacao(db::Connection& c, const PreCadastroExportacao& p)
{
    const bool emVistoria = p.status == QLatin1String("WS") || p.status == QLatin1String("WE");
    return falhaDoPreCadastro({.autorizacao = p.autorizacao,
                               .recusa = p.recusa,
                               .status = p.status,
                               .itensPreEstimativa = emVistoria ? QtdItensPreEstimativa(c, p.precadId) : 0});
}

DevolucaoExportacaoGravada gravaDevolucaoExportacao(db::Connection& c, const DevolucaoExportacao& d)
{
    return c.transaction([&] {
        DevolucaoExportacaoGravada g;

        // What the database holds now: the open visit (a correction) or the release being cancelled,
        // and the truck's pre-registration found again by plate and unit.
        const QString placa = limpo(d.placa).remove(QLatin1Char('-'));
        const Lido lido = leAntesDeGravar(c, d, placa);
        const std::optional<VisitaAberta>& aberta = lido.aberta;
        if (!aberta && d.ultimaSaidaTela > 0) {
            if (lido.saidaId != d.ultimaSaidaTela || !lido.saidaCompleta || !saidaDeExportacao(lido.atividadeSaida))
                throw Recusa(kSaidaMudouEmOutraEstacao);
            g.ultimaSaidaId = lido.saidaId;
            g.bkgId = lido.bkgId;
            // Refused before anything is written: the unit goes back to the line of its registered type.
            if (g.bkgId > 0 && !lido.temLinha)
                throw Recusa(kTipoForaDoBooking);
        }
        const QString bkgNumero = lido.bkgNumero;
        // The cancelled release gives back what it took from its booking (never below 0), before the
        // unit's register or the release is rewritten, and holds nothing more, so undoing that gate-out
        // later gives nothing back again.
        if (g.bkgId > 0)
            g.linhaDevolvida = devolveAoBooking(c, g.ultimaSaidaId);

        // The plate check's refusals, repeated on the pre-registration as it stands. Without one open for
        // the truck now, the one the checks accepted is kept; a correction without either keeps the
        // pre-registration its visit names.
        const PreCadastroNaGravacao& pre = lido.preCadastro;
        bool preCadastroAberto = false;
        if (pre.precadId > 0) {
            recusaPreCadastroNaGravacao(pre, d.entrada);
            g.precadId = pre.precadId;
            preCadastroAberto = true;
        } else if (const std::optional<PreCadastroAceito> t = lePreCadastroAceito(c, d.precadIdTela)) {
            g.precadId = t->precadId;
            preCadastroAberto = t->aberto;
        } else if (aberta) {
            db::Leitor l = c.le(QStringLiteral("SELECT R.PRECAD_ID_IN, P.PRECAD_COMPLETED FROM CNTR_RUN R "
                                               "LEFT JOIN PRECADRECEB P ON P.PRECAD_ID = R.PRECAD_ID_IN WHERE R.CRUN_ID = ?"),
                                {aberta->crunId});
            if (l.proxima() && !l.nulo(QStringLiteral("PRECAD_ID_IN"))) {
                g.precadId = l.inteiro(QStringLiteral("PRECAD_ID_IN"));
                preCadastroAberto = apara(l, QStringLiteral("PRECAD_COMPLETED")) == QLatin1String("F");
            }
        }

        QList<LinhaLog> logs;
        const CadastrosDaDevolucao cad = gravaCadastrosDaDevolucao(c, d, lido, kTela, logs);
        g.cntrId = cad.unidade.cntrId;

        const QString observacao = limpo(d.observacao);
        if (g.bkgId > 0) {
            // The cancelled release keeps its note and adds the return's on a line of its own.
            c.exec(QStringLiteral("UPDATE CNTR_RUN SET BKG_STATUS = 'Cancelado', OBS_OUT = SUBSTR(CASE WHEN COALESCE(OBS_OUT, '') = '' "
                                  "THEN ? ELSE OBS_OUT || ? END, 1, 400) WHERE CRUN_ID = ?"),
                   {observacao, QStringLiteral("\r\n") + observacao, g.ultimaSaidaId});
        }

        EntradaVisita e = visitaDaEntrada(d, kEntradaExportacao, g.cntrId, cad.unidade.typeTipo);
        e.carimbaCorrecao = true;
        if (!aberta)
            e.valorHandling = lido.valorHandling;
        // A correction too: the visit is an open gate-in, with no gate-out.
        e.colunas = {
            {QStringLiteral("SOLIC_SERV_IN"), textoOuNulo(limpo(d.solicitacao))},
            {QStringLiteral("BKG_STATUS"), nuloTexto()},
            {QStringLiteral("ACTVY_ID_OUT"), inteiroNulo()},
            {QStringLiteral("DATA_OUT"), QVariant(QMetaType::fromType<QDateTime>())},
        };
        colunasDaDevolucao(e, d, d.viagem.trimmed().toUpper(), cad.motoId, g.precadId);
        // A new visit takes the pre-gate survey (its date, and its status in place of "WS") in its own
        // INSERT, as prCopiaEstimativa would set them after: the visit row is written once.
        const bool surveyNaInsercao = !aberta && pre.precadId > 0;
        if (surveyNaInsercao)
            vistoriaNaInclusao(e, pre.dataVistoria.isNull() ? QVariant() : QVariant(db::Connection::dataHora(pre.dataVistoria)),
                               pre.situacao.status);
        if (g.bkgId > 0) {
            e.colunas.append({QStringLiteral("BKG_ID_CANCEL"), g.bkgId});
            e.colunas.append({QStringLiteral("BKG_NUM_CANCEL"), bkgNumero.isEmpty() ? semApostrofos(d.booking).trimmed() : bkgNumero});
        } else if (const QString typed = semApostrofos(d.booking).trimmed(); !typed.isEmpty()) {
            e.colunas.append({QStringLiteral("BKG_NUM_CANCEL"), typed});
        }
        const VisitaGravada v = gravaEntrada(c, e, d.crunIdTela, aberta);
        g.crunId = v.crunId;
        g.incluida = v.incluida;
        g.intercambio = v.intercambio.value_or(0);
        const QString atividade = v.incluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao");

        GravaIntegracao(c, g.crunId, QStringLiteral("EEX"));

        if (g.precadId > 0) {
            vinculaAutorizacaoDoPreCadastro(c, g.precadId, g.crunId);
            // The estimate revisions, when there are any (the survey went with the new visit's INSERT).
            if (preCadastroAberto && (!surveyNaInsercao || pre.revisoes > 0))
                prCopiaEstimativa(c, g.precadId, g.crunId);
            fechaPreCadastroReceb(c, g.precadId, d.numero);
        }

        logs.append({d.numero, QStringLiteral("Receb.Vz.Exportacao - Talvik"), atividade, d.usuario, kTela});

        if (lido.instrucao && vinculaInstrucaoAVisita(c, d.numero, g.crunId))
            logs.append({d.numero, QStringLiteral("Instrucao - Talvik"), QStringLiteral("Instrucao"), d.usuario, kTela});
        insereLogs(c, logs);
        return g;
    });
}

int numeraDevolucaoExportacao(db::Connection& c, const DevolucaoExportacaoGravada& g)
{
    if (g.intercambio > 0)
        return g.intercambio;
    return numeraEntrada(c, g.crunId);
}

DevolucaoExportacaoGravada salvaDevolucaoExportacao(db::Connection& c, const DevolucaoExportacao& d)
{
    return c.transaction([&] {
        DevolucaoExportacaoGravada g = gravaDevolucaoExportacao(c, d);
        g.intercambio = numeraDevolucaoExportacao(c, g);
        return g;
    });
}

}  // namespace qv::dados
