/*
 * Numbers and stores estimate revisions, and records a survey that found the unit without damage.
 * The longest path starts in gravaEstimativaOk: it holds the visit's row, takes the newest
 * estimate or has criaRevisaoZero insert one, and then writes the estimate, the visit and the
 * unit. criaRevisaoZero draws its code from the owner's counter through ProximoCodigoEstimativa.
 * Two workstations may work on the same visit, so the row held first and the conflict rule on
 * visit and revision number decide which insert counts.
 */
#include "repair/dados/Estimativas.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "repair/dados/Carimbos.h"
#include "repair/dados/VistoriaOk.h"

namespace qv::dados {

namespace {

// An empty optional becomes a null QVariant that still carries the type T, so the column receives
// NULL rather than a zero or an empty text.
template <class T>
QVariant ouNulo(const std::optional<T>& v)
{
    return v ? QVariant::fromValue(*v) : QVariant(QMetaType::fromType<T>());
}

}  // namespace

QString formataCodigoEstimativa(const QString& termo, qint64 numero)
{
    // Only the last five digits are kept, padded with zeros: term "ABC " with 42 gives "ABC00042",
    // and with 123456 gives "ABC23456".
    return termo.trimmed() + QString::number(numero % 100000).rightJustified(5, QLatin1Char('0'));
}

// Raising the counter and reading it are a single statement, so two workstations cannot draw the
// same counter value. A null counter starts at 1. The result is empty when the owner has no row.
QString ProximoCodigoEstimativa(db::Connection& c, qint64 armId)
{
    return c.transaction([&] {
        db::Leitor l = c.le(QStringLiteral("UPDATE ARMADOR SET ARM_SEQ_EST = COALESCE(ARM_SEQ_EST, 0) + 1 WHERE ARM_ID = ? "
                                           "RETURNING ARM_SEQ_EST, ARM_DEPOT_TERM"),
                            {armId});
        if (!l.proxima())
            return QString();
        return formataCodigoEstimativa(l.texto(QStringLiteral("ARM_DEPOT_TERM")), l.inteiro(QStringLiteral("ARM_SEQ_EST")));
    });
}

std::optional<RevisaoEstimativa> revisaoMaisNova(db::Connection& c, qint64 crunId)
{
    // A null revision number counts as 0; without the COALESCE, PostgreSQL would sort it first in
    // descending order. Equal numbers are settled by the highest ESMT_ID.
    db::Leitor l = c.le(QStringLiteral("SELECT ESMT_ID, ESMT_REVISAO, ESMT_CODIGO FROM ESTIMATIVAS WHERE CRUN_ID = ? "
                                       "ORDER BY COALESCE(ESMT_REVISAO, 0) DESC, ESMT_ID DESC LIMIT 1"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    return RevisaoEstimativa{.esmtId = l.inteiro(QStringLiteral("ESMT_ID")),
                             .revisao = int(l.inteiro(QStringLiteral("ESMT_REVISAO"))),
                             .codigo = l.texto(QStringLiteral("ESMT_CODIGO"))};
}

// Returns nullopt when the visit already has a revision 0: DO NOTHING then returns no row. The
// caller has to read the existing revision itself.
std::optional<qint64> criaRevisaoZero(db::Connection& c, const NovaEstimativa& e)
{
    return c.transaction([&]() -> std::optional<qint64> {
        // The row goes in before the code is drawn: when another workstation's revision 0 is there (or
        // goes in meanwhile: this insert waits for its commit), nothing is drawn.
        const QVariant id = c.scalar(
            QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ESMT_REVISAO, ESMT_DT_ORIGINAL, ESMT_DT_REVISAO, USUA_ID, ARM_ID, "
                           "ARM_ID_SEC, FUNC_ID, ESMT_VLR_HORA, ESMT_VLR_HORA_REF, ESMT_FRANQUIA, ESMT_VLR_SEGURO, ESMT_OBSERVACAO, "
                           "ESMT_STATUS, CONDIT_ID, ESMT_VLR_TOT_PROP, ESMT_VLR_TOT_LESSEE, ESMT_QTD_HORAS, ESMT_REFERENCIA, "
                           "ESMT_ULT_REV) VALUES (?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, '', ?) "
                           "ON CONFLICT (CRUN_ID, ESMT_REVISAO) DO NOTHING RETURNING ESMT_ID"),
            {e.crunId, e.data, e.data, e.usuaId, e.armId, ouNulo(e.armIdSec), ouNulo(e.funcId), e.vlrHora, ouNulo(e.vlrHoraRef),
             e.franquia, e.observacao, e.status, e.conditId, e.totalProprietario, e.totalLocatario, e.horas,
             ouNulo(e.ultimaRevisao)});
        if (!id.isValid() || id.isNull())
            return std::nullopt;
        const qint64 esmtId = id.toLongLong();
        c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_CODIGO = ? WHERE ESMT_ID = ?"),
               {ProximoCodigoEstimativa(c, e.armId), esmtId});
        return esmtId;
    });
}

// False means the revision no longer exists. The lock lasts only as long as the surrounding
// transaction, so call this inside the one that does the writes.
bool travaRevisao(db::Connection& c, qint64 esmtId)
{
    // An update that changes nothing takes the row's lock on PostgreSQL; SQLite's write transaction
    // already holds the whole database.
    return c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_ID = ESMT_ID WHERE ESMT_ID = ?"), {esmtId}).numRowsAffected() > 0;
}

ResultadoEstimativaOk gravaEstimativaOk(db::Connection& c, const GravacaoEstimativaOk& g)
{
    return c.transaction([&] {
        // The visit's row is held first: the status and the newest estimate read below stay as read
        // until the commit (on SQLite the write transaction holds everything already).
        db::Leitor v = c.le(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = CRUN_STATUS WHERE CRUN_ID = ? RETURNING CRUN_STATUS, CNTR_ID"),
                            {g.crunId});
        if (!v.proxima())
            throw Recusa(QStringLiteral("Container não consta no Terminal !"));
        const QString status = aparaEspacos(v.texto(QStringLiteral("CRUN_STATUS")));
        const qint64 cntrId = v.inteiro(QStringLiteral("CNTR_ID"));
        // Disponivel is accepted too because this save itself leaves the visit in that status; the
        // same survey can therefore be saved again.
        if (status != StatusEstrutura::AguardandoVistoria && status != StatusEstrutura::Disponivel)
            throw Recusa(kStatusNaoAguardaVistoria);

        // Seconds are dropped, so 14:37:52 is stored as 14:37:00. The estimate and the visit
        // receive this same moment.
        const QDateTime quando(g.vistoria.date(), QTime(g.vistoria.time().hour(), g.vistoria.time().minute()));
        ResultadoEstimativaOk r;
        std::optional<EstimativaMaisNova> atual = estimativaMaisNova(c, g.crunId);
        if (!atual) {
            const std::optional<qint64> id = criaRevisaoZero(
                c, NovaEstimativa{.crunId = g.crunId, .armId = g.armId, .data = quando, .usuaId = int(g.usuaId),
                                  .armIdSec = g.armIdSec, .observacao = QStringLiteral(" "), .status = CondicaoEstimativa::SemAvaria,
                                  .conditId = kCondicaoSemAvaria});
            if (id) {
                r.esmtId = *id;
                r.inclusao = true;
            } else {
                // Another workstation's revision 0 went in meanwhile: it decides.
                atual = estimativaMaisNova(c, g.crunId);
            }
        }
        // Reached with an estimate found at the first read or after losing the insert to another
        // workstation. A damage estimate is refused here, before the update below would set its
        // amounts to zero.
        if (!r.inclusao) {
            if (!atual)
                throw Recusa(QStringLiteral("Container não consta no Terminal !"));
            if (atual->deAvarias())
                throw Recusa(kPossuiEstimativaAvarias);
            r.esmtId = atual->esmtId;
        }
        // Runs for a row just inserted as well, since criaRevisaoZero leaves the reference blank.
        // The code and revision number of a reused estimate stay as they were.
        c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_REFERENCIA = ?, ESMT_DT_ORIGINAL = ?, ESMT_DT_REVISAO = ?, USUA_ID = ?, "
                              "ARM_ID = ?, ARM_ID_SEC = ?, ESMT_VLR_HORA = 0, ESMT_FRANQUIA = 0, ESMT_VLR_SEGURO = 0, "
                              "ESMT_VLR_TOT_PROP = 0, ESMT_VLR_TOT_LESSEE = 0, ESMT_OBSERVACAO = ' ', ESMT_STATUS = ?, CONDIT_ID = ? "
                              "WHERE ESMT_ID = ?"),
               {g.referencia, quando, quando, g.usuaId, g.armId, g.armIdSec, CondicaoEstimativa::SemAvaria, kCondicaoSemAvaria,
                r.esmtId});
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = ?, CRUN_DT_VISTORIA = ?, CRUN_DATAOK = ?, CARG_ID = ? WHERE CRUN_ID = ?"),
               {StatusEstrutura::Disponivel, quando, quando, g.cargId, g.crunId});
        // The unit is the one read from the held visit row, not one given by the caller. When g.ca
        // is false, CNTR_CA becomes null.
        c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_CSC = ?, CNTR_MFR_DATE = ?, CNTR_PAYLOAD = ?, MATER_ID = ?, CNTR_TARA = ?, "
                              "CNTR_CA = ? WHERE CNTR_ID = ?"),
               {semApostrofos(g.csc), g.fabricacao, g.mgw, g.materId, g.tara, g.ca ? QVariant(QStringLiteral("T")) : QVariant(QMetaType::fromType<QString>()),
                cntrId});
        // Both conditions are needed for the PTI mark: a reefer without boxPtiOk takes the same
        // mark as any other unit.
        if (g.reefer && g.boxPtiOk)
            MarcaVistOkPti(c, g.crunId);
        else
            MarcaDataVistOkAtua(c, g.crunId);
        return r;
    });
}

}  // namespace qv::dados
