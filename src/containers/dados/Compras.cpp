/*
 * Reads and records the purchase of a unit, which lives in two rows: CONTAINER for the unit and
 * CNTR_RUN for the visit that stands as its gate-in. The read and the save both start from the
 * same query for the number's open visit and split on whether its activity is the purchase one.
 * The save runs in one transaction: the refusal, the unit's row, the rule of its type, the visit
 * and last the entry stamp, because the later steps need the ids that the earlier ones yield. The
 * two column lists have to follow what the save writes.
 */
#include "containers/dados/Compras.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "containers/regras/Integracao.h"

namespace qv::dados {

namespace {

// The purchase's ACTVY_ID_IN. The SQL in gravaCompra writes the same 9 as a literal, so the two
// must change together.
constexpr int kCompra = 9;

struct VisitaAberta {
    qint64 crunId = 0;
    int atividade = 0;
    QString nome;
    QString armCode, depotCode;
};

// Finds the number's visit that is still open (CRUN_COMPLETED 'F'); should several be open, the
// one with the highest CRUN_ID wins. The left joins keep a visit whose activity, line or depot has
// no row.
std::optional<VisitaAberta> visitaAberta(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(QStringLiteral("SELECT R.CRUN_ID, R.ACTVY_ID_IN, A.ACTVY_NOME, M.ARM_CODE, D.DEPOT_CODE FROM CNTR_RUN R "
                                       "LEFT JOIN ATIVIDADES A ON A.ACTVY_ID = R.ACTVY_ID_IN "
                                       "LEFT JOIN ARMADOR M ON M.ARM_ID = R.ARM_ID "
                                       "LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID "
                                       "WHERE R.CRUN_NUMERO = ? AND R.CRUN_COMPLETED = 'F' ORDER BY R.CRUN_ID DESC LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    return VisitaAberta{l.inteiro(QStringLiteral("CRUN_ID")), int(l.inteiro(QStringLiteral("ACTVY_ID_IN"))),
                        aparaEspacos(l.texto(QStringLiteral("ACTVY_NOME"))), aparaEspacos(l.texto(QStringLiteral("ARM_CODE"))),
                        aparaEspacos(l.texto(QStringLiteral("DEPOT_CODE")))};
}

QString recusaOutroMovimento(const QString& nome)
{
    return QStringLiteral("Conteiner já esta no Terminal (") + nome + QStringLiteral(") !");
}

}  // namespace

CompraRegistrada leCompra(db::Connection& c, const QString& numero)
{
    CompraRegistrada r;
    r.unidade = leUnidade(c, numero);
    // An open purchase visit gives its id and codes; an open visit of another activity sets only
    // outroMovimento; with no open visit all four fields keep their defaults.
    if (const auto v = visitaAberta(c, numero)) {
        if (v->atividade == kCompra) {
            r.crunId = v->crunId;
            r.armCode = v->armCode;
            r.depotCode = v->depotCode;
        } else {
            // An activity without a name is shown by its number, so outroMovimento is not empty
            // while another movement is open: activity 4 without a name gives "4".
            r.outroMovimento = v->nome.isEmpty() ? QString::number(v->atividade) : v->nome;
        }
    }
    return r;
}

// CNTR_TYPE and MATER_ID belong here although the save's own statements do not set them:
// aplicaRegraDoTipo writes them in the same transaction.
QStringList colunasDaCompraNaUnidade()
{
    return {QStringLiteral("CNTR_NUMERO"), QStringLiteral("CNTR_TARA"), QStringLiteral("TYPE_ID"), QStringLiteral("CNTR_MFR_DATE"),
            QStringLiteral("CNTR_TAM"), QStringLiteral("CNTR_TYPE"), QStringLiteral("MATER_ID"), QStringLiteral("CNTR_PAYLOAD"),
            QStringLiteral("CNTR_DT_AQUISICAO"), QStringLiteral("CNTR_VALOR_AQUISICAO"), QStringLiteral("CNTR_TAXA_AQUISICAO"),
            QStringLiteral("CNTR_OBS_AQUISICAO")};
}

// Holds what the correction of an open visit sets. Columns that only a new visit receives, such as
// CRUN_STATUS and CARG_ID, stay out.
QStringList colunasDaCompraNaVisita()
{
    return {QStringLiteral("DATA_IN"), QStringLiteral("CRUN_COMPLETED"), QStringLiteral("DEPOT_ID"), QStringLiteral("ACTVY_ID_IN"),
            QStringLiteral("CRUN_NUMERO"), QStringLiteral("ARM_ID"), QStringLiteral("MOTOR_IN"), QStringLiteral("CNTR_ID")};
}

CompraGravada gravaCompra(db::Connection& c, const DadosCompra& d)
{
    return c.transaction([&] {
        const auto aberta = visitaAberta(c, d.numero);
        if (aberta && aberta->atividade != kCompra)
            throw Recusa(recusaOutroMovimento(aberta->nome.isEmpty() ? QString::number(aberta->atividade) : aberta->nome));
        // A type id without a row leaves typeTipo empty; the size is then written as null and
        // aplicaRegraDoTipo changes nothing.
        const auto tipo = leTipoDeContainer(c, d.typeId);
        const QString typeTipo = tipo ? tipo->tipo : QString();
        const QVariant tamanho = tipo && !tipo->tamanho.isNull() ? QVariant(tipo->tamanho.toString())
                                                                  : QVariant(QMetaType::fromType<QString>());
        // Bound by position: the order is that of the placeholders in both the UPDATE and the
        // INSERT, and the UPDATE adds the id at the end for its WHERE.
        const QVariantList unidade = {
            d.numero, d.tara, d.typeId,
            d.fabricacao.isValid() ? QVariant(d.fabricacao) : QVariant(QMetaType::fromType<QDate>()),
            tamanho,
            d.payload, d.quando, d.valor, d.taxa, d.obs,
        };
        CompraGravada g;
        if (const auto id = idDaUnidade(c, d.numero)) {
            g.cntrId = *id;
            QVariantList p = unidade;
            p << g.cntrId;
            c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_NUMERO = ?, CNTR_TARA = ?, TYPE_ID = ?, CNTR_MFR_DATE = ?, CNTR_TAM = ?, "
                                  "CNTR_PAYLOAD = ?, CNTR_DT_AQUISICAO = ?, CNTR_VALOR_AQUISICAO = ?, CNTR_TAXA_AQUISICAO = ?, "
                                  "CNTR_OBS_AQUISICAO = ? WHERE CNTR_ID = ?"),
                   p);
        } else {
            g.cntrId = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, CNTR_TARA, TYPE_ID, CNTR_MFR_DATE, CNTR_TAM, "
                                               "CNTR_PAYLOAD, CNTR_DT_AQUISICAO, CNTR_VALOR_AQUISICAO, CNTR_TAXA_AQUISICAO, "
                                               "CNTR_OBS_AQUISICAO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING CNTR_ID"),
                                unidade)
                           .toLongLong();
        }
        aplicaRegraDoTipo(c, g.cntrId, typeTipo);

        // Shared by position like the unit's values: the UPDATE appends the visit's id, the INSERT
        // appends CRUN_STATUS_MAQ.
        const QVariantList visita = {d.quando, d.depotId, d.numero, d.armId, g.cntrId};
        if (aberta) {
            g.crunId = aberta->crunId;
            QVariantList p = visita;
            p << g.crunId;
            c.exec(QStringLiteral("UPDATE CNTR_RUN SET DATA_IN = ?, CRUN_COMPLETED = 'F', DEPOT_ID = ?, ACTVY_ID_IN = 9, CRUN_NUMERO = ?, "
                                  "ARM_ID = ?, MOTOR_IN = '', CNTR_ID = ? WHERE CRUN_ID = ?"),
                   p);
        } else {
            QVariantList p = visita;
            p << (typeTipo == QLatin1String("R") ? QVariant(QStringLiteral("SP")) : QVariant(QMetaType::fromType<QString>()));
            g.crunId = c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (DATA_IN, CRUN_COMPLETED, DEPOT_ID, ACTVY_ID_IN, CRUN_NUMERO, ARM_ID, "
                                               "MOTOR_IN, CNTR_ID, CRUN_STATUS, CARG_ID, CRUN_HDAMAGE, CRUN_STATUS_MAQ, CRUN_VL_IN) "
                                               "VALUES (?, 'F', ?, 9, ?, ?, '', ?, 'WS', 1, 0, ?, NULL) RETURNING CRUN_ID"),
                                p)
                           .toLongLong();
            g.visitaIncluida = true;
        }
        // Runs after both branches because it needs g.crunId, which a new visit gets only from its
        // INSERT.
        MarcaDataEntradaAtua(c, g.crunId);
        return g;
    });
}

}  // namespace qv::dados
