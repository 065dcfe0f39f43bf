#include "gate/dados/DevolucaoImportacao.h"

#include "common/Datas.h"
#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "common/dados/Valores.h"
#include "containers/regras/MotoristasPortaria.h"
#include "gate/dados/Entradas.h"
#include "gate/dados/Procedimentos.h"
#include "gate/dados/Visitas.h"

#include <QTime>

namespace qv::dados {

namespace {

const QString kTela = QStringLiteral("Receb.Dev.Importacao");

QString limpo(const QString& t)
{
    return semApostrofos(t).trimmed().toUpper();
}

// What the save needs to know before it writes, read in one statement inside its transaction: the open
// visit (and the pre-registration it names), the driver by CPF, whether the unit is registered, its
// type's kind and size, the handling value for that size, whether an instruction waits for the unit,
// and the truck's open import-return pre-registration for the plate and the unit.
struct Lido : LidoDaEntrada {
    qint64 precadDaVisita = 0;
    qint64 precadId = 0;
    SituacaoPreCadastro situacao;
    bool offHire = false;
    QDateTime dataPreCadastro;
    QVariant dataVistoria;     // DATA_VIST of the pre-gate survey
    int revisoes = 0;          // pre-gate estimate revisions to copy
};

Lido leAntesDeGravar(db::Connection& c, const DevolucaoImportacao& d, const QString& cpf)
{
    QVariantList params;
    QString sql = colunasDaEntrada(d, params);
    sql += QStringLiteral("(SELECT R.PRECAD_ID_IN FROM CNTR_RUN R WHERE R.CRUN_ID = V.CRUN_ID) AS PRECAD_DA_VISITA, "
                          "(SELECT COUNT(*) FROM PRE_ITENS_ESTIMATIVA I WHERE I.PRECAD_ID = P.PRECAD_ID) AS ITENS, "
                          "(SELECT COUNT(*) FROM PRE_ESTIMATIVAS E WHERE E.PRECAD_ID = P.PRECAD_ID) AS REVISOES, "
                          "P.PRECAD_ID, P.PRECAD_AUTOR, P.PRECAD_RECUSA, P.PRE_STATUS, P.PRECAD_OFF_HIRE, P.PRECAD_DATA, P.DATA_VIST, "
                          "M.MOTO_ID, M.MOTO_NOME, V.CRUN_ID, V.ACTVY_ID_IN, V.CRUN_INTER_IN, V.ACTVY_NOME FROM (SELECT 1 AS UM) U "
                          "LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = ? ");
    params << d.typeId;
    sql += QStringLiteral("LEFT JOIN MOTORISTAS M ON M.MOTO_CPF = ? ");
    params << cpf;
    sql += QStringLiteral("LEFT JOIN (SELECT P1.PRECAD_ID, P1.PRECAD_AUTOR, P1.PRECAD_RECUSA, P1.PRE_STATUS, P1.PRECAD_OFF_HIRE, "
                          "P1.PRECAD_DATA, P1.DATA_VIST FROM PRECADRECEB P1 WHERE P1.PRECAD_PLACA = ? AND P1.PRECAD_CONTAINER = ? "
                          "AND P1.PRECAD_COMPLETED = 'F' AND P1.PRECAD_TIPO = ? ORDER BY P1.PRECAD_ID DESC LIMIT 1) P ON 1 = 1 ");
    params << limpo(d.placa) << d.numero << kPreCadImportacao;
    sql += QStringLiteral("LEFT JOIN (") + consultaVisitaAberta(d.numero, params) + QStringLiteral(") V ON 1 = 1");

    db::Leitor l = c.le(sql, params);
    Lido r;
    if (!l.proxima())
        return r;
    leLidoDaEntrada(l, r);
    r.precadDaVisita = l.inteiro(QStringLiteral("PRECAD_DA_VISITA"));
    r.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
    r.situacao.autorizacao = apara(l, QStringLiteral("PRECAD_AUTOR"));
    r.situacao.recusa = apara(l, QStringLiteral("PRECAD_RECUSA"));
    r.situacao.status = apara(l, QStringLiteral("PRE_STATUS"));
    r.situacao.itensPreEstimativa = int(l.inteiro(QStringLiteral("ITENS")));
    r.offHire = apara(l, QStringLiteral("PRECAD_OFF_HIRE")) == QLatin1String("T");
    if (!l.nulo(QStringLiteral("PRECAD_DATA")))
        r.dataPreCadastro = l.dataHora(QStringLiteral("PRECAD_DATA"));
    r.dataVistoria = l.valor(QStringLiteral("DATA_VIST"));
    r.revisoes = int(l.inteiro(QStringLiteral("REVISOES")));
    return r;
}

}  // namespace

QString placaPreCadastroImportacao(db::Connection& c, const QString& numero)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT PRECAD_PLACA FROM PRECADRECEB WHERE PRECAD_CONTAINER = ? AND PRECAD_COMPLETED = 'F' "
                                               "AND PRECAD_TIPO = ? ORDER BY PRECAD_ID DESC LIMIT 1"),
                                {numero, kPreCadImportacao});
    return v.isValid() && !v.isNull() ? aparaEspacos(v.toString()) : QString();
}

std::optional<PreCadastroImportacao> preCadastroImportacao(db::Connection& c, const QString& placa, const QString& numero)
{
    db::Leitor l = c.le(QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_AUTOR, P.PRECAD_MARCA, P.PRECAD_RECUSA, P.PRECAD_OFF_HIRE, P.PRE_STATUS, "
                                       "P.PRECAD_MOTOR, P.PRECAD_RG, P.PRECAD_BL, P.VIAGEM, P.OVER_DATA, P.PRECAD_DATA, "
                                       "(SELECT COUNT(*) FROM PRE_ITENS_ESTIMATIVA I WHERE I.PRECAD_ID = P.PRECAD_ID) AS ITENS, "
                                       "A.ARM_CODE, T.TRANSP_CODE, N.NAV_CODE, O.PORT_CODE, L.CLIENTE_CODE, D.DEPOT_CODE "
                                       "FROM PRECADRECEB P "
                                       "INNER JOIN TRANSPORT T ON T.TRANSP_ID = P.TRANSP_ID "
                                       "INNER JOIN NAVIOS N ON N.NAV_ID = P.NAV_ID "
                                       "INNER JOIN CLIENTES L ON L.CLIENTE_ID = P.CLIENTE_ID "
                                       "INNER JOIN CNTR_TYPE Y ON Y.TYPE_ID = P.TYPE_ID "
                                       "INNER JOIN PORTOS O ON O.PORT_ID = P.PORT_ID "
                                       "INNER JOIN ARMADOR A ON A.ARM_ID = P.ARM_ID "
                                       "INNER JOIN DEPOSITOS D ON D.DEPOT_ID = P.DEPOT_ID "
                                       "WHERE P.PRECAD_PLACA = ? AND P.PRECAD_COMPLETED = 'F' AND P.PRECAD_CONTAINER = ? "
                                       "AND P.PRECAD_TIPO = ? ORDER BY P.PRECAD_ID DESC LIMIT 1"),
                        {placa, numero, kPreCadImportacao});
    if (!l.proxima())
        return std::nullopt;
    PreCadastroImportacao p;
    p.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
    p.autorizacaoNula = l.nulo(QStringLiteral("PRECAD_AUTOR"));
    p.situacao.autorizacao = apara(l, QStringLiteral("PRECAD_AUTOR"));
    p.situacao.recusa = apara(l, QStringLiteral("PRECAD_RECUSA"));
    p.situacao.status = apara(l, QStringLiteral("PRE_STATUS"));
    p.situacao.itensPreEstimativa = int(l.inteiro(QStringLiteral("ITENS")));
    p.marca = apara(l, QStringLiteral("PRECAD_MARCA"));
    p.offHire = apara(l, QStringLiteral("PRECAD_OFF_HIRE")) == QLatin1String("T");
    p.motorista = apara(l, QStringLiteral("PRECAD_MOTOR"));
    p.cpf = apara(l, QStringLiteral("PRECAD_RG"));
    p.bl = l.texto(QStringLiteral("PRECAD_BL"));
    p.viagem = apara(l, QStringLiteral("VIAGEM"));
    if (!l.nulo(QStringLiteral("OVER_DATA")))
        p.overData = l.dataHora(QStringLiteral("OVER_DATA"));
    if (!l.nulo(QStringLiteral("PRECAD_DATA")))
        p.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
    p.armCode = apara(l, QStringLiteral("ARM_CODE"));
    p.transpCode = apara(l, QStringLiteral("TRANSP_CODE"));
    p.navCode = apara(l, QStringLiteral("NAV_CODE"));
    p.portCode = apara(l, QStringLiteral("PORT_CODE"));
    p.clienteCode = apara(l, QStringLiteral("CLIENTE_CODE"));
    p.depotCode = apara(l, QStringLiteral("DEPOT_CODE"));
    return p;
}

DevolucaoImportacaoGravada gravaDevolucaoImportacao(db::Connection& c, const DevolucaoImportacao& d)
{
    return c.transaction([&] {
        DevolucaoImportacaoGravada g;
        QList<LinhaLog> logs;
        const auto anota = [&](const QString& rotina, const QString& atividade) {
            logs.append({d.numero, rotina, atividade, d.usuario, kTela});
        };

        // A new entry or the correction of the open one, and the truck's pre-registration: decided again
        // here, on what the database holds now.
        const Lido lido = leAntesDeGravar(c, d, CpfDoMotorista(d.cpf));
        if (lido.precadId > 0) {
            if (const QString falha = falhaDoPreCadastro(lido.situacao); !falha.isEmpty())
                throw Recusa(falha);
            if (entradaAntesDoPreCadastro(d.entrada, lido.dataPreCadastro))
                throw Recusa(kEntradaAntesDoPreCadastro);
        }
        const bool nova = !lido.aberta;
        // A correction whose truck has no open pre-registration keeps the one its visit names.
        const bool preCadastroAberto = lido.precadId > 0;
        g.precadId = preCadastroAberto ? lido.precadId : (nova ? 0 : lido.precadDaVisita);

        const qint64 motoId = gravaMotoristaDaEntrada(c, d, lido.motorista);

        const UnidadeDaEntradaGravada u =
            gravaUnidadeDaEntrada(c, {d.numero, d.typeId, d.tara, d.mgw, d.fabricacao}, lido.typeTipo, lido.typeTam, lido.registrada);
        g.cntrId = u.cntrId;
        anota(QStringLiteral("Container - Talvik"), u.incluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"));

        EntradaVisita e = visitaDaEntrada(d, kEntradaImportacao, g.cntrId, u.typeTipo);
        if (nova)
            e.valorHandling = lido.valorHandling;
        const QString bl = limpo(d.bl);
        const QString marca = d.marca.trimmed();
        e.colunas = {
            {QStringLiteral("CRUN_BL"), textoOuNulo(bl)},
            {QStringLiteral("NAV_ID_IN"), d.navId},
            {QStringLiteral("VIAGEM_IN"), limpo(d.viagem)},
            {QStringLiteral("PORT_ID_IN"), d.portId},
            {QStringLiteral("TRANSP_ID_IN"), d.transpId},
            {QStringLiteral("PLACA_IN"), limpo(d.placa).remove(QLatin1Char('-'))},
            {QStringLiteral("MOTOR_IN"), limpo(d.motorista)},
            {QStringLiteral("OBS_IN"), TiraAcentos(limpo(d.observacao))},
            {QStringLiteral("CLIENTE_ID_IN"), d.clienteId},
            {QStringLiteral("CRUN_HANDLING_IN"), d.handlingLivre ? QVariant(QStringLiteral("T")) : nuloTexto()},
            {QStringLiteral("CRUN_MARCA_IN"), textoOuNulo(marca)},
        };
        if (motoId > 0)
            e.colunas.append({QStringLiteral("MOTO_ID_IN"), motoId});
        if (g.precadId > 0)
            e.colunas.append({QStringLiteral("PRECAD_ID_IN"), g.precadId});
        if (d.overData.isValid())
            e.colunas.append({QStringLiteral("OVER_DATA"), aoMinuto(d.overData)});
        // A new visit takes the pre-gate survey as it is inserted: its date, and its status (or "OF" for
        // an off-hire return), so that the largest table is written once.
        const bool vistoriaNaInclusao = nova && preCadastroAberto;
        if (vistoriaNaInclusao) {
            if (!lido.dataVistoria.isNull())
                e.colunas.append({QStringLiteral("CRUN_DT_VISTORIA"), lido.dataVistoria});
            e.statusNovo = lido.offHire ? QStringLiteral("OF") : lido.situacao.status;
        }
        // A corrected visit takes the gate-in stamp it lacks in its own UPDATE (a new one in its INSERT).
        e.carimbaCorrecao = true;
        // An open visit that records no gate-in activity is corrected as an import return, and takes
        // the activity with the rest of its gate-in columns.
        std::optional<VisitaAberta> aberta = lido.aberta;
        if (aberta && aberta->atividadeEntrada == 0)
            aberta->atividadeEntrada = kEntradaImportacao;
        const VisitaGravada v = guardaVisita(g, gravaEntrada(c, e, d.crunIdTela, aberta));
        const QString atividade = v.incluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao");

        if (g.precadId > 0) {
            c.exec(QStringLiteral("UPDATE CNTR_AUTOR_REC SET CRUN_ID = ? WHERE PRECAD_ID = ?"), {g.crunId, g.precadId});
            if (preCadastroAberto) {
                if (!vistoriaNaInclusao)
                    prCopiaEstimativa(c, g.precadId, g.crunId);
                else if (lido.revisoes > 0)
                    copiaEstimativasDoPreCadastro(c, g.precadId, g.crunId);
                fechaPreCadastroReceb(c, g.precadId, d.numero);
            }
        }
        anota(QStringLiteral("Receb.Dev.Importacao - Talvik"), atividade);

        if (lido.instrucao && vinculaInstrucaoAVisita(c, d.numero, g.crunId))
            anota(QStringLiteral("Instrucao - Talvik"), atividade);

        // Only a new visit comes in off-hire (its status written as it was inserted); a correction never
        // changes the status.
        if (v.incluida && vistoriaNaInclusao && lido.offHire) {
            g.offHire = true;
            anota(QStringLiteral("OffHire - Talvik"), atividade);
        }

        // The movement's two integration rows ("EIM", then "TGI"), queued again on a correction.
        const QString agora = c.dialect().agora();
        c.exec(QStringLiteral("INSERT INTO INTEGRACAO (CHAVE_ID, STATUS, DATA_INCLUSAO) VALUES (?, 'EIM', %1), (?, 'TGI', %1)").arg(agora),
               {g.crunId, g.crunId});
        insereLogs(c, logs);
        return g;
    });
}

int numeraDevolucaoImportacao(db::Connection& c, DevolucaoImportacaoGravada& g)
{
    return numeraEntradaGravada(c, g);
}

DevolucaoImportacaoGravada salvaDevolucaoImportacao(db::Connection& c, const DevolucaoImportacao& d)
{
    return salvaEntrada(c, [&] { return gravaDevolucaoImportacao(c, d); });
}

}  // namespace qv::dados
