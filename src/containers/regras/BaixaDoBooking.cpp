#include "containers/regras/BaixaDoBooking.h"

#include "common/Gravacao.h"
#include "common/Texto.h"

namespace qv::dados {

namespace {

// The exits that moved a booking line before the visit recorded which: shipment and express (12),
// export (11, 17), off-hire (13), road transfer (14), sale (16) and sub-leasing (18).
bool saidaQueBaixavaBooking(int atividade)
{
    switch (atividade) {
    case 11: case 12: case 13: case 14: case 16: case 17: case 18:
        return true;
    default:
        return false;
    }
}

struct BaixaRegistrada {
    bool existe = false;
    std::optional<qint64> linha;   // the line the visit holds a unit of
    qint64 bkgId = 0;              // the booking the visit names (0: none)
};

void gravaBaixa(db::Connection& c, qint64 crunId, std::optional<qint64> linha)
{
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_BAIXA_BKGCNTR = ?, CRUN_BAIXA_BKG = ? WHERE CRUN_ID = ?"),
           {linha ? QVariant(*linha) : QVariant(QMetaType::fromType<qlonglong>()), linha ? QStringLiteral("T") : QStringLiteral("F"), crunId});
}

// Takes the visit's row (an update that changes nothing holds it to the commit, and on PostgreSQL
// answers the row as another workstation's commit left it) and reads its record; an old visit's
// record is decided here once and written (`decideAntiga`: not for a new release, whose visit may
// carry its exit columns already, written by the same save before its booking line).
BaixaRegistrada tomaBaixa(db::Connection& c, qint64 crunId, bool decideAntiga = true)
{
    BaixaRegistrada b;
    QString marca;
    std::optional<qint64> atividade, cntrId;
    bool cancelado = false;
    {
        db::Leitor l = c.le(QStringLiteral("UPDATE CNTR_RUN SET CRUN_BAIXA_BKG = CRUN_BAIXA_BKG WHERE CRUN_ID = ? "
                                           "RETURNING CRUN_BAIXA_BKG, CRUN_BAIXA_BKGCNTR, BKG_ID, BKG_STATUS, ACTVY_ID_OUT, CNTR_ID"),
                            {crunId});
        if (!l.proxima())
            return b;
        b.existe = true;
        marca = aparaEspacos(l.texto(QStringLiteral("CRUN_BAIXA_BKG")));
        b.linha = l.id(QStringLiteral("CRUN_BAIXA_BKGCNTR"));
        b.bkgId = l.id(QStringLiteral("BKG_ID")).value_or(0);
        cancelado = aparaEspacos(l.texto(QStringLiteral("BKG_STATUS"))).compare(QLatin1String("Cancelado"), Qt::CaseInsensitive) == 0;
        atividade = l.id(QStringLiteral("ACTVY_ID_OUT"));
        cntrId = l.id(QStringLiteral("CNTR_ID"));
        while (l.proxima()) {
        }
    }
    if (!decideAntiga || b.linha || marca == QLatin1String("F") || !atividade)
        return b;
    // Released before the line was recorded: the mark 'T' says the release took from the booking it
    // carries; without a mark, an exit of a kind that moved a booking took from it, unless an export
    // return has given the unit back already.
    const bool levou = b.bkgId > 0 && !cancelado && (marca == QLatin1String("T") || saidaQueBaixavaBooking(int(*atividade)));
    if (levou && cntrId) {
        const QVariant linha = c.scalar(QStringLiteral("SELECT L.BKGCNTR_ID FROM BKGCNTR L INNER JOIN CONTAINER K ON K.TYPE_ID = L.TYPE_ID "
                                                       "WHERE K.CNTR_ID = ? AND L.BKG_ID = ? ORDER BY L.BKGCNTR_ID LIMIT 1"),
                                        {*cntrId, b.bkgId});
        if (linha.isValid() && !linha.isNull())
            b.linha = linha.toLongLong();
    }
    gravaBaixa(c, crunId, b.linha);
    return b;
}

std::optional<int> tiraDaLinha(db::Connection& c, qint64 crunId, qint64 bkgId, qint64 typeId, const QString& numeroBooking,
                               SemLinhaDoTipo semLinha)
{
    if (bkgId <= 0) {
        gravaBaixa(c, crunId, std::nullopt);
        return std::nullopt;
    }
    std::optional<qint64> linha;
    int saldo = 0;
    {
        db::Leitor l = c.le(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = COALESCE(BKGCNTR_QTDSAIDO, 0) + 1, "
                                           "BKGCNTR_QTDSALDO = COALESCE(BKGCNTR_QTD, 0) - (COALESCE(BKGCNTR_QTDSAIDO, 0) + 1) "
                                           "WHERE BKGCNTR_ID = (SELECT BKGCNTR_ID FROM BKGCNTR WHERE BKG_ID = ? AND TYPE_ID = ? "
                                           "ORDER BY BKGCNTR_ID LIMIT 1) AND COALESCE(BKGCNTR_QTDSALDO, 0) > 0 "
                                           "RETURNING BKGCNTR_ID, BKGCNTR_QTDSALDO"),
                            {bkgId, typeId});
        if (l.proxima()) {
            linha = l.inteiro(QStringLiteral("BKGCNTR_ID"));
            saldo = int(l.inteiro(QStringLiteral("BKGCNTR_QTDSALDO")));
        }
        while (l.proxima()) {
        }
    }
    if (!linha) {
        const bool temLinha =
            c.scalar(QStringLiteral("SELECT BKGCNTR_ID FROM BKGCNTR WHERE BKG_ID = ? AND TYPE_ID = ? LIMIT 1"), {bkgId, typeId}).isValid();
        if (temLinha || semLinha == SemLinhaDoTipo::Recusa)
            throw Recusa(kSaldoBooking(numeroBooking.trimmed()));
        gravaBaixa(c, crunId, std::nullopt);
        return std::nullopt;
    }
    gravaBaixa(c, crunId, linha);
    return saldo;
}

bool devolveALinha(db::Connection& c, qint64 linha)
{
    return c.exec(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = COALESCE(BKGCNTR_QTDSAIDO, 0) - 1, "
                                 "BKGCNTR_QTDSALDO = COALESCE(BKGCNTR_QTD, 0) - (COALESCE(BKGCNTR_QTDSAIDO, 0) - 1) "
                                 "WHERE BKGCNTR_ID = ? AND COALESCE(BKGCNTR_QTDSAIDO, 0) > 0"),
                  {linha})
               .numRowsAffected() > 0;
}

}  // namespace

QString kSaldoBooking(const QString& numero)
{
    return QStringLiteral("Por favor checar Saldo do Booking Nº(") + numero + QStringLiteral(")!");
}

bool ehRecusaDeSaldo(const QString& mensagem)
{
    return mensagem.startsWith(QStringLiteral("Por favor checar Saldo do Booking Nº(")) && mensagem.endsWith(QStringLiteral(")!"));
}

std::optional<int> tiraDoBooking(db::Connection& c, qint64 crunId, qint64 bkgId, qint64 typeId, const QString& numeroBooking,
                                 SemLinhaDoTipo semLinha)
{
    const BaixaRegistrada b = tomaBaixa(c, crunId, false);
    if (!b.existe || b.linha)
        return std::nullopt;
    return tiraDaLinha(c, crunId, bkgId, typeId, numeroBooking, semLinha);
}

std::optional<int> trocaBookingDaVisita(db::Connection& c, qint64 crunId, qint64 bkgIdNovo, qint64 typeId, const QString& numeroBooking,
                                        bool leva, SemLinhaDoTipo semLinha)
{
    const BaixaRegistrada b = tomaBaixa(c, crunId);
    const qint64 novo = bkgIdNovo > 0 ? bkgIdNovo : 0;
    if (!b.existe || b.bkgId == novo)
        return std::nullopt;
    if (b.linha)
        devolveALinha(c, *b.linha);
    return tiraDaLinha(c, crunId, leva ? novo : 0, typeId, numeroBooking, semLinha);
}

void conservaBaixaDaVisita(db::Connection& c, qint64 crunId)
{
    tomaBaixa(c, crunId);
}

bool devolveAoBooking(db::Connection& c, qint64 crunId)
{
    const BaixaRegistrada b = tomaBaixa(c, crunId);
    if (!b.linha)
        return false;
    const bool moveu = devolveALinha(c, *b.linha);
    gravaBaixa(c, crunId, std::nullopt);
    return moveu;
}

std::optional<qint64> linhaBaixadaDaVisita(db::Connection& c, qint64 crunId)
{
    return tomaBaixa(c, crunId).linha;
}

}  // namespace qv::dados
