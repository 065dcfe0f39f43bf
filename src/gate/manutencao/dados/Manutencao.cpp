#include "gate/manutencao/dados/Manutencao.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "containers/regras/Integracao.h"
#include "gate/dados/Procedimentos.h"
#include "gate/dados/Visitas.h"
#include "gate/manutencao/dados/Correcao.h"
#include "registers/ModeloNavegacao.h"

#include <algorithm>
#include <tuple>

namespace qv::dados {

namespace {

const QString kRotina = QStringLiteral("Manut.Entrada - Talvik");

// The log row on the save's own connection and transaction.
void registraLog(db::Connection& c, const QString& numero, const QString& atividade, const QString& usuario, const QString& tela)
{
    insereLog(c, {aparaEspacos(numero), kRotina, atividade, usuario, tela});
}

QVariant nuloSeVazio(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
// Up to this many visits a prefix's are read from the number's range and sorted.
constexpr int kVisitasParaFaixa = 4096;

template <class T>
QVariant opcional(const std::optional<T>& v) { return v ? QVariant::fromValue(*v) : QVariant(); }

}  // namespace

namespace {

// How a block of the visit list finds its visits: every visit; a range of the number's index, sorted
// (a prefix of few visits); every visit newest first, each number compared (a prefix of many); or
// the newest visits only, each number compared, which gives the block whole whenever it lies among
// them.
enum class BuscaBlocoManutencao { Todas, Faixa, Caminhada, Recentes };

// The newest visits a block is first looked for among, when the prefix has a block's worth at all.
constexpr int kVisitasRecentesManutencao = 1024;

QString sqlBlocoManutencao(db::Connection& c, BuscaBlocoManutencao busca, const QString& prefixo, const VisitaManutencao* depois,
                           int limite, QVariantList& p)
{
    const bool pg = c.engine() == db::Engine::PostgreSQL;
    const QString aposUltima = QStringLiteral(" AND (R.DATA_IN < ? OR (R.DATA_IN = ? AND R.CRUN_ID < ?))");
    const QVariantList valoresAposUltima =
        depois ? QVariantList{depois->dataEntrada, depois->dataEntrada, depois->crunId} : QVariantList{};
    // The newest visits: on PostgreSQL the walk's first rows, read as the block asks for them; on
    // SQLite (which would gather them all and sort them) the moment of the last of them bounds the
    // walk of the number's own statement. Both hold every visit of a moment they reach, so that a
    // block found among them is the block of the whole walk.
    QString fonte = QStringLiteral("CNTR_RUN R");
    if (busca == BuscaBlocoManutencao::Recentes && pg) {
        fonte = QStringLiteral("(SELECT R.CRUN_ID, R.CNTR_ID, R.DEPOT_ID, R.CRUN_NUMERO, R.CRUN_COMPLETED, R.ACTVY_ID_IN, R.DATA_IN, "
                               "R.ACTVY_ID_OUT, R.DATA_OUT FROM CNTR_RUN R WHERE 1 = 1") +
                (depois ? aposUltima : QString()) + QStringLiteral(" ORDER BY R.DATA_IN DESC, R.CRUN_ID DESC LIMIT ?) R");
        p << valoresAposUltima << kVisitasRecentesManutencao;
    }
    // On PostgreSQL the names are read by key for each row of the block and the type test is one
    // look-up of the unit: planning joins (and the semi-join of the type test) made the planner probe
    // the ends of the keys' indexes, which cost more than reading the block. A visit is listed only
    // with its unit, type and depot (the keys hold them whenever the visit names them), as the joins
    // always did. SQLite plans the joined walk at once and reads it in one pass.
    QString sql = pg ? QStringLiteral("SELECT R.CRUN_ID, R.DEPOT_ID, R.CRUN_NUMERO, R.CRUN_COMPLETED, R.ACTVY_ID_IN, R.DATA_IN, R.ACTVY_ID_OUT, "
                                      "R.DATA_OUT, (SELECT K.TYPE_ID FROM CONTAINER K WHERE K.CNTR_ID = R.CNTR_ID) AS TYPE_ID FROM ") +
                           fonte + QStringLiteral(" WHERE R.CNTR_ID IS NOT NULL AND R.DEPOT_ID IS NOT NULL")
                     : QStringLiteral("SELECT R.CRUN_ID, D.DEPOT_CODE, R.CRUN_NUMERO, T.TYPE_CODE, R.CRUN_COMPLETED, AE.ACTVY_NOME AS NOME_ENTRADA, "
                                      "R.DATA_IN, AS2.ACTVY_NOME AS NOME_SAIDA, R.DATA_OUT "
                                      "FROM CNTR_RUN R JOIN CONTAINER K ON K.CNTR_ID = R.CNTR_ID JOIN CNTR_TYPE T ON T.TYPE_ID = K.TYPE_ID "
                                      "JOIN DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID LEFT JOIN ATIVIDADES AE ON AE.ACTVY_ID = R.ACTVY_ID_IN "
                                      "LEFT JOIN ATIVIDADES AS2 ON AS2.ACTVY_ID = R.ACTVY_ID_OUT WHERE 1 = 1");
    // A range of the number's index rather than LIKE, which SQLite would not seek; the walks compare
    // each number as an expression no index holds, so that neither engine sorts the prefix's history.
    if (busca == BuscaBlocoManutencao::Faixa)
        sql += QStringLiteral(" AND R.CRUN_NUMERO >= ? AND R.CRUN_NUMERO < ?");
    else if (busca != BuscaBlocoManutencao::Todas)
        sql += QStringLiteral(" AND (R.CRUN_NUMERO || '') >= ? AND (R.CRUN_NUMERO || '') < ?");
    if (busca != BuscaBlocoManutencao::Todas)
        p << prefixo << reg::limiteDoPrefixo(prefixo);
    if (depois && !(busca == BuscaBlocoManutencao::Recentes && pg)) {
        sql += aposUltima;
        p << valoresAposUltima;
    }
    if (busca == BuscaBlocoManutencao::Recentes && !pg) {
        sql += QStringLiteral(" AND R.DATA_IN >= (SELECT R.DATA_IN FROM CNTR_RUN R WHERE 1 = 1") + (depois ? aposUltima : QString()) +
               QStringLiteral(" ORDER BY R.DATA_IN DESC, R.CRUN_ID DESC LIMIT 1 OFFSET ?)");
        p << valoresAposUltima << kVisitasRecentesManutencao - 1;
    }
    if (!pg) {
        sql += QStringLiteral(" ORDER BY R.DATA_IN DESC, R.CRUN_ID DESC LIMIT ?");
        p << limite;
        return sql;
    }
    p << limite;
    return QStringLiteral("SELECT V.CRUN_ID, (SELECT D.DEPOT_CODE FROM DEPOSITOS D WHERE D.DEPOT_ID = V.DEPOT_ID) AS DEPOT_CODE, V.CRUN_NUMERO, "
                          "(SELECT T.TYPE_CODE FROM CNTR_TYPE T WHERE T.TYPE_ID = V.TYPE_ID) AS TYPE_CODE, V.CRUN_COMPLETED, "
                          "(SELECT A.ACTVY_NOME FROM ATIVIDADES A WHERE A.ACTVY_ID = V.ACTVY_ID_IN) AS NOME_ENTRADA, V.DATA_IN, "
                          "(SELECT A.ACTVY_NOME FROM ATIVIDADES A WHERE A.ACTVY_ID = V.ACTVY_ID_OUT) AS NOME_SAIDA, V.DATA_OUT FROM (") +
           sql + QStringLiteral(") V WHERE V.TYPE_ID IS NOT NULL ORDER BY V.DATA_IN DESC, V.CRUN_ID DESC LIMIT ?");
}

QList<VisitaManutencao> leBlocoManutencao(db::Connection& c, BuscaBlocoManutencao busca, const QString& prefixo,
                                          const VisitaManutencao* depois, int limite)
{
    QVariantList p;
    const QString sql = sqlBlocoManutencao(c, busca, prefixo, depois, limite, p);
    QList<VisitaManutencao> r;
    db::Leitor l = c.lePorValor(sql, p);
    while (l.proxima()) {
        VisitaManutencao v;
        v.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
        v.deposito = l.texto(QStringLiteral("DEPOT_CODE"));   // the code as stored
        v.numero = l.texto(QStringLiteral("CRUN_NUMERO")).trimmed();
        v.tipo = l.texto(QStringLiteral("TYPE_CODE")).trimmed();
        v.completed = l.texto(QStringLiteral("CRUN_COMPLETED")).trimmed();
        v.entrada = l.texto(QStringLiteral("NOME_ENTRADA"));
        v.dataEntrada = l.dataHora(QStringLiteral("DATA_IN"));
        v.saida = l.texto(QStringLiteral("NOME_SAIDA")).trimmed();
        v.dataSaida = l.dataHora(QStringLiteral("DATA_OUT"));
        r << v;
    }
    return r;
}

// How many visits the prefix's range holds, counted up to `ate` in the number's index alone.
qint64 visitasNaFaixaAte(db::Connection& c, const QString& prefixo, int ate)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 AS X FROM CNTR_RUN WHERE CRUN_NUMERO >= ? AND CRUN_NUMERO < ? "
                                   "LIMIT ?) P"),
                    {prefixo, reg::limiteDoPrefixo(prefixo), ate})
        .toLongLong();
}

}  // namespace

QList<VisitaManutencao> visitasManutencao(db::Connection& c, const QString& prefixo, const VisitaManutencao* depois,
                                          int limite)
{
    if (prefixo.isEmpty())
        return leBlocoManutencao(c, BuscaBlocoManutencao::Todas, prefixo, depois, limite);
    // A prefix of fewer visits than a block (a whole number) reads its range. Otherwise the block is
    // looked for among the newest visits first: a line's prefix finds it there at once, without
    // counting its history. Only when it is not whole there does the count choose: a prefix of
    // few visits (up to a bound) reads its range and sorts it, one of many walks every visit newest
    // first.
    if (visitasNaFaixaAte(c, prefixo, limite) < limite)
        return leBlocoManutencao(c, BuscaBlocoManutencao::Faixa, prefixo, depois, limite);
    QList<VisitaManutencao> r = leBlocoManutencao(c, BuscaBlocoManutencao::Recentes, prefixo, depois, limite);
    if (r.size() >= limite)
        return r;
    const bool muitas = visitasNaFaixaAte(c, prefixo, kVisitasParaFaixa) >= kVisitasParaFaixa;
    return leBlocoManutencao(c, muitas ? BuscaBlocoManutencao::Caminhada : BuscaBlocoManutencao::Faixa, prefixo, depois, limite);
}

bool containerComPrefixo(db::Connection& c, const QString& prefixo)
{
    return c.le(QStringLiteral("SELECT 1 AS X FROM CONTAINER WHERE CNTR_NUMERO >= ? AND CNTR_NUMERO < ? LIMIT 1"),
                {prefixo, reg::limiteDoPrefixo(prefixo)})
        .proxima();
}

EntradaParaCorrecao leEntradaParaCorrecao(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(
        QStringLiteral(
            "SELECT R.CRUN_ID, R.CRUN_NUMERO, R.CRUN_COMPLETED, R.ACTVY_ID_IN, A.ACTVY_ID AS ATIV_ACHADA, R.DATA_IN, R.PLACA_IN, "
            "R.MOTOR_IN, R.OBS_IN, R.PLACA_OUT, R.PRECAD_ID_IN, P.PRECAD_ID AS PRECAD_ACHADO, P.PRECAD_DATA, "
            "L.ARM_ID AS LINHA_ACHADA, L.ARM_CODE, L.ARM_HH, L.ARM_HH_REEF, R.CRUN_OFIC_EST_IN, R.CRUN_OFIC_EST_OUT, "
            "R.CRUN_DT_VISTORIA, R.CRUN_POSICAO, R.SOLIC_SERV_IN, R.CRUN_BL, R.CRUN_DATA_PTI, "
            "T.TYPE_ID, T.TYPE_CODE, T.TYPE_NOME, T.TYPE_TIPO, M.MOTO_RG, R.TRANSP_ID_IN, TR.TRANSP_CODE, R.DEPOT_ID, D.DEPOT_CODE, "
            "R.PORT_ID_IN, PO.PORT_CODE, R.NAV_ID_IN, N.NAV_CODE, R.VIAGEM_IN, R.TERM_ID_IN, TE.TERM_CODE, "
            "R.CLIENTE_ID_IN, CL.CLIENTE_CODE, R.LEAS_ID_IN, LE.ARM_CODE AS LEAS_CODE, R.OFFHIRE_ID, O.OFFHIRE_DOC, "
            "R.BKG_NUM_CANCEL, R.BKG_ID_CANCEL "
            "FROM CNTR_RUN R LEFT JOIN ATIVIDADES A ON A.ACTVY_ID = R.ACTVY_ID_IN LEFT JOIN ARMADOR L ON L.ARM_ID = R.ARM_ID "
            "LEFT JOIN CONTAINER K ON K.CNTR_ID = R.CNTR_ID LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = K.TYPE_ID "
            "LEFT JOIN PRECADRECEB P ON P.PRECAD_ID = R.PRECAD_ID_IN LEFT JOIN MOTORISTAS M ON M.MOTO_ID = R.MOTO_ID_IN "
            "LEFT JOIN TRANSPORT TR ON TR.TRANSP_ID = R.TRANSP_ID_IN LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID "
            "LEFT JOIN PORTOS PO ON PO.PORT_ID = R.PORT_ID_IN LEFT JOIN NAVIOS N ON N.NAV_ID = R.NAV_ID_IN "
            "LEFT JOIN TERMINAIS TE ON TE.TERM_ID = R.TERM_ID_IN LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = R.CLIENTE_ID_IN "
            "LEFT JOIN ARMADOR LE ON LE.ARM_ID = R.LEAS_ID_IN LEFT JOIN OFFHIRE O ON O.OFFHIRE_ID = R.OFFHIRE_ID "
            "WHERE R.CRUN_ID = ?"),
        {crunId});
    if (!l.proxima())
        throw Recusa(kVisitaCorrigidaNaoExiste);
    EntradaParaCorrecao e;
    e.crunId = crunId;
    e.atividade = int(l.inteiro(QStringLiteral("ACTVY_ID_IN")));
    if (e.atividade > kEntradaOffHire)
        throw Recusa(QStringLiteral("Atividade não Relacionado para Entrada !"));
    // One message names what the gate-in points to and is missing: the form is never shown half filled.
    auto falta = [](const QString& o) {
        return Recusa(QStringLiteral("Esta visita não pode ser corrigida: falta ") + o + QStringLiteral(" da entrada !"));
    };
    auto semId = [&](const char* coluna, const char* achado) {
        return l.nulo(QString::fromLatin1(coluna)) || l.nulo(QString::fromLatin1(achado));
    };
    if (e.atividade < 1 || l.nulo(QStringLiteral("ATIV_ACHADA")))
        throw falta(QStringLiteral("a atividade"));
    if (l.nulo(QStringLiteral("LINHA_ACHADA")))
        throw falta(QStringLiteral("o armador"));
    if (l.nulo(QStringLiteral("TYPE_ID")))
        throw falta(QStringLiteral("o tipo do container"));
    if (semId("TRANSP_ID_IN", "TRANSP_CODE"))
        throw falta(QStringLiteral("a transportadora"));
    if (semId("DEPOT_ID", "DEPOT_CODE"))
        throw falta(QStringLiteral("o depósito"));
    const bool comNavio = e.atividade == kEntradaDescarga || e.atividade == kEntradaExportacao;
    if (comNavio && (semId("NAV_ID_IN", "NAV_CODE") || l.nulo(QStringLiteral("VIAGEM_IN"))))
        throw falta(QStringLiteral("o navio ou a viagem"));
    if (e.atividade == kEntradaExportacao && semId("CLIENTE_ID_IN", "CLIENTE_CODE"))
        throw falta(QStringLiteral("o cliente"));
    if (e.atividade == kEntradaTransferencia && semId("TERM_ID_IN", "TERM_CODE"))
        throw falta(QStringLiteral("o terminal"));
    if ((e.atividade == kEntradaOnHire || e.atividade == kEntradaOffHire) && semId("LEAS_ID_IN", "LEAS_CODE"))
        throw falta(QStringLiteral("a leasing"));
    if (e.atividade == kEntradaOffHire && semId("OFFHIRE_ID", "OFFHIRE_DOC"))
        throw falta(QStringLiteral("o documento de off-hire"));
    // A code the visit names but whose row is gone (optional for the activity) is missing as well.
    for (const auto& [coluna, codigo, nome] : {std::tuple{"PORT_ID_IN", "PORT_CODE", "o porto de origem"},
                                               std::tuple{"NAV_ID_IN", "NAV_CODE", "o navio"},
                                               std::tuple{"TERM_ID_IN", "TERM_CODE", "o terminal"},
                                               std::tuple{"CLIENTE_ID_IN", "CLIENTE_CODE", "o cliente"}})
        if (!l.nulo(QString::fromLatin1(coluna)) && l.nulo(QString::fromLatin1(codigo)))
            throw falta(QString::fromUtf8(nome));

    e.numero = l.texto(QStringLiteral("CRUN_NUMERO")).trimmed();
    e.aberta = l.texto(QStringLiteral("CRUN_COMPLETED")).trimmed() == QLatin1String("F");
    e.tipoCodigo = l.texto(QStringLiteral("TYPE_CODE")).trimmed();
    e.tipoNome = l.texto(QStringLiteral("TYPE_NOME")).trimmed();
    e.tipoTipo = l.texto(QStringLiteral("TYPE_TIPO")).trimmed();
    e.dataEntrada = l.dataHora(QStringLiteral("DATA_IN"));
    e.placa = l.texto(QStringLiteral("PLACA_IN")).trimmed();
    e.motorista = l.texto(QStringLiteral("MOTOR_IN")).trimmed();
    e.obs = l.texto(QStringLiteral("OBS_IN")).trimmed();
    e.placaOut = l.texto(QStringLiteral("PLACA_OUT")).trimmed();
    if (!l.nulo(QStringLiteral("PRECAD_ID_IN"))) {
        e.precadId = l.inteiro(QStringLiteral("PRECAD_ID_IN"));
        e.precadExiste = !l.nulo(QStringLiteral("PRECAD_ACHADO"));
        e.precadData = l.dataHora(QStringLiteral("PRECAD_DATA"));
    }
    e.armHH = l.valor(QStringLiteral("ARM_HH"));
    e.armHHReef = l.valor(QStringLiteral("ARM_HH_REEF"));
    e.oficinaEntrada = l.dataHora(QStringLiteral("CRUN_OFIC_EST_IN"));
    e.oficinaSaida = l.dataHora(QStringLiteral("CRUN_OFIC_EST_OUT"));
    e.vistoria = l.dataHora(QStringLiteral("CRUN_DT_VISTORIA"));
    e.local = l.texto(QStringLiteral("CRUN_POSICAO")).trimmed();
    e.doc = l.texto(QStringLiteral("SOLIC_SERV_IN")).trimmed();
    e.bl = l.texto(QStringLiteral("CRUN_BL")).trimmed().remove(QLatin1Char('\''));
    e.pti = l.dataHora(QStringLiteral("CRUN_DATA_PTI"));
    e.motoRg = l.texto(QStringLiteral("MOTO_RG")).trimmed();
    e.armCode = l.texto(QStringLiteral("ARM_CODE")).trimmed();
    e.transpCode = l.texto(QStringLiteral("TRANSP_CODE")).trimmed();
    e.depotCode = l.texto(QStringLiteral("DEPOT_CODE")).trimmed();
    e.portCode = l.texto(QStringLiteral("PORT_CODE")).trimmed();
    e.navCode = l.texto(QStringLiteral("NAV_CODE")).trimmed();
    e.viagem = l.texto(QStringLiteral("VIAGEM_IN")).trimmed();
    e.termCode = l.texto(QStringLiteral("TERM_CODE")).trimmed();
    e.clienteCode = l.texto(QStringLiteral("CLIENTE_CODE")).trimmed();
    e.leasCode = l.texto(QStringLiteral("LEAS_CODE")).trimmed();
    e.offhireDoc = l.texto(QStringLiteral("OFFHIRE_DOC")).trimmed();
    e.offhireId = l.nulo(QStringLiteral("OFFHIRE_ID")) ? 0 : l.inteiro(QStringLiteral("OFFHIRE_ID"));
    e.bkgNumero = l.texto(QStringLiteral("BKG_NUM_CANCEL")).trimmed();
    if (!l.nulo(QStringLiteral("BKG_ID_CANCEL")))
        e.bkgId = l.inteiro(QStringLiteral("BKG_ID_CANCEL"));
    while (l.proxima()) {
    }

    // The estimate: its current revision (ESMT_ULT_REV 1), else any row; the newest row's revision.
    db::Leitor es = c.le(QStringLiteral("SELECT ESMT_ID, ESMT_REVISAO, ESMT_ULT_REV, ESMT_VLR_HORA, ESMT_VLR_HORA_REF "
                                        "FROM ESTIMATIVAS WHERE CRUN_ID = ? ORDER BY ESMT_ID DESC"),
                         {crunId});
    bool primeira = true;
    QList<QPair<int, qint64>> revisoes;
    while (es.proxima()) {
        const qint64 id = es.inteiro(QStringLiteral("ESMT_ID"));
        const int rev = int(es.inteiro(QStringLiteral("ESMT_REVISAO")));
        if (primeira)
            e.ultimaRevisao = rev;
        primeira = false;
        revisoes << qMakePair(rev, id);
        if (!e.temRevisaoAtual && es.inteiro(QStringLiteral("ESMT_ULT_REV")) == 1) {
            e.temRevisaoAtual = true;
            e.estimativaId = id;
            e.esmtHH = es.valor(QStringLiteral("ESMT_VLR_HORA"));
            e.esmtHHRef = es.valor(QStringLiteral("ESMT_VLR_HORA_REF"));
        }
    }
    if (e.temRevisaoAtual) {
        std::stable_sort(revisoes.begin(), revisoes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        e.revisoes = revisoes;
    } else if (!revisoes.isEmpty()) {
        e.estimativaId = revisoes.first().second;
    }
    return e;
}

QList<QPair<int, QString>> atividadesDeEntrada(db::Connection& c, const QString& inicio)
{
    QList<QPair<int, QString>> r;
    db::Leitor l = c.le(QStringLiteral("SELECT ACTVY_ID, ACTVY_NOME FROM ATIVIDADES WHERE ACTVY_ID BETWEEN 1 AND 5 "
                                       "AND SUBSTR(COALESCE(ACTVY_NOME, ''), 1, ?) = ? ORDER BY ACTVY_ID"),
                        {int(inicio.size()), inicio});
    while (l.proxima())
        r << qMakePair(int(l.inteiro(QStringLiteral("ACTVY_ID"))), l.texto(QStringLiteral("ACTVY_NOME")));
    return r;
}

qint64 bookingCanceladoPorNumero(db::Connection& c, const QString& numero)
{
    return c.scalar(QStringLiteral("SELECT MIN(BKG_ID) FROM BOOKING WHERE BKG_NUMERO = ?"), {numero}).toLongLong();
}

qint64 offHireDaCorrecaoPorDocumento(db::Connection& c, const QString& documento)
{
    return c.scalar(QStringLiteral("SELECT MIN(OFFHIRE_ID) FROM OFFHIRE WHERE OFFHIRE_DOC = ?"), {documento}).toLongLong();
}

QString codigoIntegracaoEntrada(int atividade)
{
    switch (atividade) {
    case kEntradaDescarga: return QStringLiteral("DES");
    case kEntradaExportacao: return QStringLiteral("EEX");
    case kEntradaImportacao: return QStringLiteral("EIM");
    case kEntradaTransferencia: return QStringLiteral("ETR");
    case kEntradaOnHire: return QStringLiteral("EON");
    case kEntradaOffHire: return QStringLiteral("EOF");
    default: return {};
    }
}

void gravaCorrecaoEntrada(db::Connection& c, const CorrecaoEntrada& k)
{
    const VisitaEmCorrecao v = tomaVisitaEmCorrecao(c, k.crunId, k.numero);
    // Renumbering copies, rental returns and purchases are not gate-ins this correction knows: their
    // interchange numbers and indexes follow other rules.
    if (v.atividadeEntrada < kEntradaDescarga || v.atividadeEntrada > kEntradaOffHire)
        throw Recusa(QStringLiteral("Atividade não Relacionado para Entrada !"));
    if (k.atividade < kEntradaDescarga || k.atividade > kEntradaOffHire)
        throw Recusa(QStringLiteral("Atividade não Relacionado para Entrada !"));

    QStringList sets;
    QVariantList p;
    auto poe = [&](const QString& coluna, const QVariant& valor) {
        sets << coluna + QStringLiteral(" = ?");
        p << valor;
    };
    poe(QStringLiteral("DATA_IN"), k.dataEntrada);
    poe(QStringLiteral("PLACA_IN"), k.placa);
    poe(QStringLiteral("MOTOR_IN"), k.motorista);
    poe(QStringLiteral("OBS_IN"), k.obs);
    poe(QStringLiteral("ACTVY_ID_IN"), k.atividade);
    poe(QStringLiteral("TRANSP_ID_IN"), k.transpId);
    poe(QStringLiteral("DEPOT_ID"), k.depotId);
    poe(QStringLiteral("ARM_ID"), k.armId);
    if (k.motoId > 0)
        poe(QStringLiteral("MOTO_ID_IN"), k.motoId);
    poe(QStringLiteral("CRUN_POSICAO"), nuloSeVazio(k.local));
    poe(QStringLiteral("CRUN_DATA_PTI"), k.pti.isValid() ? QVariant(k.pti) : QVariant());
    if (k.atividade == kEntradaImportacao && !k.bl.isEmpty())
        poe(QStringLiteral("CRUN_BL"), k.bl);
    sets << QStringLiteral("ARM_ID_OUT = CASE WHEN CRUN_COMPLETED = 'F' THEN ? ELSE ARM_ID_OUT END");
    p << k.armId;
    poe(QStringLiteral("SOLIC_SERV_IN"), k.doc);
    const int a = k.atividade;
    const bool comNavio = a <= kEntradaImportacao;
    poe(QStringLiteral("PORT_ID_IN"), (a == kEntradaDescarga || a == kEntradaImportacao) ? opcional(k.portId) : QVariant());
    poe(QStringLiteral("NAV_ID_IN"), comNavio ? opcional(k.navId) : QVariant());
    poe(QStringLiteral("VIAGEM_IN"), comNavio ? QVariant(k.viagem) : QVariant());
    poe(QStringLiteral("CLIENTE_ID_IN"), (a == kEntradaExportacao || a == kEntradaImportacao) ? opcional(k.clienteId) : QVariant());
    poe(QStringLiteral("LEAS_ID_IN"), a >= kEntradaOnHire ? opcional(k.leasId) : QVariant());
    if (a <= kEntradaTransferencia)
        poe(QStringLiteral("TERM_ID_IN"), (a == kEntradaDescarga || a == kEntradaTransferencia) ? opcional(k.termId) : QVariant());
    if (a == kEntradaExportacao) {
        // The export return's booking is the one it cancelled: only its number and id move, never a
        // booking line's count (the return gave it back when it came in).
        poe(QStringLiteral("BKG_NUM_CANCEL"), nuloSeVazio(k.bkgNumero));
        if (!k.bkgNumero.isEmpty() && k.bkgId > 0)
            poe(QStringLiteral("BKG_ID_CANCEL"), k.bkgId);
    }
    if (a == kEntradaOffHire)
        poe(QStringLiteral("OFFHIRE_ID"), k.offhireId);   // the tag's number, 0 for none
    if (k.oficinaEntrada.isValid())
        poe(QStringLiteral("CRUN_OFIC_EST_IN"), k.oficinaEntrada);
    if (k.oficinaSaida.isValid())
        poe(QStringLiteral("CRUN_OFIC_EST_OUT"), k.oficinaSaida);
    if (k.vistoria.isValid())
        poe(QStringLiteral("CRUN_DT_VISTORIA"), k.vistoria);
    p << k.crunId;
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE CRUN_ID = ?"), p);

    if (k.estimativaId > 0) {
        QStringList es{QStringLiteral("ESMT_VLR_HORA = ?"), QStringLiteral("ESMT_VLR_HORA_REF = ?")};
        QVariantList ep{k.hh, k.hhMaq};
        if (k.vistoria.isValid()) {
            es << QStringLiteral("ESMT_DT_ORIGINAL = ?");
            ep << k.vistoria;
        }
        if (k.aprovacao.isValid()) {
            es << QStringLiteral("ESMT_DT_APROVADO = ?") << QStringLiteral("ESMT_VLR_APROV = ?") << QStringLiteral("ESMT_DOC_APROV = ?")
               << QStringLiteral("ESMT_APROV_POR = ?");
            ep << QDateTime(k.aprovacao, QTime(0, 0)) << k.valorAprovado << k.docAprovacao << k.aprovadoPor;
        }
        ep << k.estimativaId << k.crunId;
        if (c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ") + es.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ESMT_ID = ? AND CRUN_ID = ?"),
                   ep)
                .numRowsAffected()
            == 0)
            throw Recusa(QStringLiteral("A estimativa desta visita não existe mais (excluída em outra estação). Consulte o container novamente !"));
        if (k.ultimaRevisao < 9999)
            c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_ULT_REV = 0 WHERE CRUN_ID = ? AND ESMT_REVISAO < ?"),
                   {k.crunId, k.ultimaRevisao});
    }
    if (k.precadId > 0) {
        if (k.precadData.isValid())   // checked by the screen before the save: an invalid one never comes
            c.exec(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_DATA = ? WHERE PRECAD_ID = ?"), {k.precadData, k.precadId});
        prCopiaEstimativa(c, k.precadId, k.crunId);
        c.exec(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_COMPLETED = 'T' WHERE PRECAD_ID = ?"), {k.precadId});
    }
    registraLog(c, k.numero, QStringLiteral("Alteracao"), k.usuario, QStringLiteral("Manut.Entrada"));
    const QString codigo = codigoIntegracaoEntrada(k.atividade);
    if (!codigo.isEmpty())
        GravaIntegracao(c, k.crunId, codigo);
}

void desvinculaPlacaCarregamento(db::Connection& c, qint64 crunId, const QString& numero)
{
    tomaVisitaEmCorrecao(c, crunId, numero);
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET PLACA_OUT = NULL WHERE CRUN_ID = ?"), {crunId});
}

void excluiAutorizacaoReparo(db::Connection& c, qint64 crunId, const QString& numero, qint64 estimativaId,
                             const QString& usuario)
{
    if (estimativaId <= 0)
        return;
    tomaVisitaEmCorrecao(c, crunId, numero);
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = 'AR', CRUN_AUTREP_EST = NULL, CRUN_AUTREP_MAQ = NULL WHERE CRUN_ID = ?"),
           {crunId});
    c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_APROVADO = NULL, ESMT_APROV_POR = NULL, ESMT_DOC_APROV = NULL, "
                          "ESMT_VLR_APROV = NULL, ESMT_DT_APROV_LESSEE = NULL, ESMT_APROV_POR_LESSEE = NULL, "
                          "ESMT_DOC_APROV_LESSEE = NULL, ESMT_VLR_APROV_LESSEE = NULL, ESMT_STATUS = 'G' WHERE ESMT_ID = ?"),
           {estimativaId});
    registraLog(c, numero, QStringLiteral("Exclusao"), usuario, QStringLiteral("Aut.Reparo"));
}

void excluiPassagemOficina(db::Connection& c, qint64 crunId, const QString& numero, bool aprovada, bool limpaInicio,
                           bool limpaFim, const QString& usuario)
{
    tomaVisitaEmCorrecao(c, crunId, numero);
    QString sql = QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = ?, CRUN_OFIC_EST_IN = NULL, CRUN_WORKORDER = NULL, "
                                 "CRUN_OFIC_EST_OUT = NULL, DATA_REP_ATUA = NULL");
    if (limpaInicio)
        sql += QStringLiteral(", DATA_REP_INIC = NULL");
    if (limpaFim)
        sql += QStringLiteral(", DATA_REP_FIM = NULL");
    c.exec(sql + QStringLiteral(" WHERE CRUN_ID = ?"), {aprovada ? QStringLiteral("AE") : QStringLiteral("AR"), crunId});
    registraLog(c, numero, QStringLiteral("Exclusao"), usuario, QStringLiteral("Pass.Oficina"));
}

}  // namespace qv::dados
