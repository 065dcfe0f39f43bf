#include "gate/dados/DevolucaoImportacao.h"

#include "common/Datas.h"
#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "common/dados/Valores.h"
#include "containers/regras/MotoristasPortaria.h"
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

// What the save reads in its one statement besides what every return reads: the pre-registration the
// open visit names.
struct Lido : LidoDaDevolucao {
    qint64 precadDaVisita = 0;
};

Lido leAntesDeGravar(db::Connection& c, const DevolucaoImportacao& d)
{
    QVariantList params;
    const QString sql = consultaAntesDaDevolucao(
        d, limpo(d.placa), kPreCadImportacao, false,
        QStringLiteral("(SELECT R.PRECAD_ID_IN FROM CNTR_RUN R WHERE R.CRUN_ID = V.CRUN_ID) AS PRECAD_DA_VISITA, "), params);
    db::Leitor l = c.le(sql, params);
    Lido r;
    if (leAntesDaDevolucao(l, r))
        r.precadDaVisita = l.inteiro(QStringLiteral("PRECAD_DA_VISITA"));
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
    QVariantList params;
    const QString sql = consultaPreCadastroDoCaminhao(
        QStringLiteral("P.PRECAD_ID, P.PRECAD_AUTOR, P.PRECAD_MARCA, P.PRECAD_RECUSA, P.PRECAD_OFF_HIRE, P.PRE_STATUS, P.PRECAD_MOTOR, "
                       "P.PRECAD_RG, P.PRECAD_BL, P.VIAGEM, P.OVER_DATA, P.PRECAD_DATA, "
                       "(SELECT COUNT(*) FROM PRE_ITENS_ESTIMATIVA I WHERE I.PRECAD_ID = P.PRECAD_ID) AS ITENS, "
                       "A.ARM_CODE, T.TRANSP_CODE, N.NAV_CODE, O.PORT_CODE, L.CLIENTE_CODE, D.DEPOT_CODE"),
        QStringLiteral("INNER JOIN PORTOS O ON O.PORT_ID = P.PORT_ID "), placa, numero, kPreCadImportacao, params);
    db::Leitor l = c.le(sql, params);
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
    p.motorista = textoOpcional(l, QStringLiteral("PRECAD_MOTOR"));
    p.cpf = textoOpcional(l, QStringLiteral("PRECAD_RG"));
    if (!l.nulo(QStringLiteral("PRECAD_BL")))
        p.bl = l.texto(QStringLiteral("PRECAD_BL"));
    p.viagem = textoOpcional(l, QStringLiteral("VIAGEM"));
    if (!l.nulo(QStringLiteral("OVER_DATA")))
        p.overData = l.dataHora(QStringLiteral("OVER_DATA"));
    if (!l.nulo(QStringLiteral("PRECAD_DATA")))
        p.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
    leCodigosDoPreCadastro(l, p, true);
    p.portCode = apara(l, QStringLiteral("PORT_CODE"));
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
        const Lido lido = leAntesDeGravar(c, d);
        const PreCadastroNaGravacao& pre = lido.preCadastro;
        if (pre.precadId > 0)
            recusaPreCadastroNaGravacao(pre, d.entrada);
        const bool nova = !lido.aberta;
        // Without one open for the truck now, the one the checks accepted is kept; a correction without
        // either keeps the one its visit names.
        const bool preCadastroAberto = pre.precadId > 0;
        const std::optional<PreCadastroAceito> daTela = preCadastroAberto ? std::nullopt : lePreCadastroAceito(c, d.precadIdTela);
        g.precadId = preCadastroAberto ? pre.precadId : daTela ? daTela->precadId : (nova ? 0 : lido.precadDaVisita);

        const CadastrosDaDevolucao cad = gravaCadastrosDaDevolucao(c, d, lido, kTela, logs);
        g.cntrId = cad.unidade.cntrId;

        EntradaVisita e = visitaDaEntrada(d, kEntradaImportacao, g.cntrId, cad.unidade.typeTipo);
        if (nova)
            e.valorHandling = lido.valorHandling;
        const QString bl = limpo(d.bl);
        const QString marca = d.marca.trimmed();
        e.colunas = {
            {QStringLiteral("CRUN_BL"), textoOuNulo(bl)},
            {QStringLiteral("PORT_ID_IN"), d.portId},
            {QStringLiteral("CRUN_MARCA_IN"), textoOuNulo(marca)},
        };
        colunasDaDevolucao(e, d, limpo(d.viagem), cad.motoId, g.precadId);
        if (d.overData.isValid())
            e.colunas.append({QStringLiteral("OVER_DATA"), aoMinuto(d.overData)});
        // A new visit takes the pre-gate survey as it is inserted (its status, or "OF" for an off-hire
        // return), so that the largest table is written once.
        const bool vistoriaNaInsercao = nova && preCadastroAberto;
        if (vistoriaNaInsercao)
            vistoriaNaInclusao(e, pre.dataVistoria, pre.offHire ? QStringLiteral("OF") : pre.situacao.status);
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
            vinculaAutorizacaoDoPreCadastro(c, g.precadId, g.crunId);
            if (preCadastroAberto) {
                if (!vistoriaNaInsercao)
                    prCopiaEstimativa(c, g.precadId, g.crunId);
                else if (pre.revisoes > 0)
                    copiaEstimativasDoPreCadastro(c, g.precadId, g.crunId);
                fechaPreCadastroReceb(c, g.precadId, d.numero);
            } else if (daTela && daTela->aberto) {
                prCopiaEstimativa(c, g.precadId, g.crunId);
                fechaPreCadastroReceb(c, g.precadId, d.numero);
            }
        }
        anota(QStringLiteral("Receb.Dev.Importacao - Talvik"), atividade);

        if (lido.instrucao && vinculaInstrucaoAVisita(c, d.numero, g.crunId))
            anota(QStringLiteral("Instrucao - Talvik"), atividade);

        // Only a new visit comes in off-hire (its status written as it was inserted); a correction never
        // changes the status.
        if (v.incluida && vistoriaNaInsercao && pre.offHire) {
            g.offHire = true;
            anota(QStringLiteral("OffHire - Talvik"), atividade);
        } else if (v.incluida && daTela && daTela->offHire) {
            c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = 'OF' WHERE CRUN_ID = ?"), {g.crunId});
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
