#include "containers/regras/AutorizacaoPreCad.h"

#include <QTime>

#include <stdexcept>

namespace qv {

namespace {

QTime horaLimite(const QString& texto)
{
    const QString t = texto.trimmed();
    for (const char* formato : {"HH:mm", "H:mm", "HH:mm:ss"}) {
        const QTime h = QTime::fromString(t, QString::fromLatin1(formato));
        if (h.isValid())
            return h;
    }
    throw std::runtime_error("Hora limite de autorização do armador inválida: " + t.toStdString());
}

}  // namespace

double ValorItensUsuario(db::Connection& c, qint64 precadId)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT SUM(ITES_VLR_TOT_MATERIAL) FROM PRE_ITENS_ESTIMATIVA "
                                               "WHERE PRECAD_ID = ? AND ITES_RESPONSAVEL = 'T'"),
                                {precadId});
    const double total = v.isNull() ? 0.0 : v.toDouble();
    return total > 0 ? total : 0.0;
}

void AutorizaPreCad(db::Connection& c, qint64 precadId)
{
    c.transaction([&] {
        c.exec(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_AUTOR = 'T' WHERE PRECAD_ID = ? AND (PRECAD_AUTOR IS NULL OR PRECAD_AUTOR <> 'T')"),
               {precadId});
    });
}

void LiberaPreCadPagador(db::Connection& c, qint64 precadId, const QDateTime& agoraServidor)
{
    c.transaction([&] {
        db::Leitor l = c.le(QStringLiteral("SELECT A.ARM_ID, A.ARM_CODE FROM PRECADRECEB P INNER JOIN ARMADOR A ON A.ARM_ID = P.ARM_ID "
                                           "WHERE P.PRECAD_ID = ?"),
                            {precadId});
        if (!l.proxima())
            return;
        const qint64 armId = l.inteiro(QStringLiteral("ARM_ID"));
        // Only a row whose authorisation or payer changes is written: the dates say when the line
        // became the payer, not when a list last refreshed.
        c.exec(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_AUTOR = 'L', PRECAD_DT_INCLUSAO = ?, PRECAD_DT_AUTORIZACAO = ?, "
                              "PRECAD_AUT_CONTATO = ?, PRECAD_CLIENTE_TIPO = 'E', PRECAD_TP_PAGADOR = '3', PRECAD_PAGADOR_ID = ? "
                              "WHERE PRECAD_ID = ? AND NOT (COALESCE(PRECAD_AUTOR, '') = 'L' AND COALESCE(PRECAD_CLIENTE_TIPO, '') = 'E' "
                              "AND COALESCE(PRECAD_TP_PAGADOR, '') = '3' AND COALESCE(PRECAD_PAGADOR_ID, 0) = ?)"),
               {agoraServidor, agoraServidor, l.texto(QStringLiteral("ARM_CODE")), armId, precadId, armId});
    });
}

void DesautorizaPreCad(db::Connection& c, qint64 precadId)
{
    c.transaction([&] {
        c.exec(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_AUTOR = 'F' WHERE PRECAD_ID = ? "
                              "AND (PRECAD_AUTOR IS NULL OR PRECAD_AUTOR = 'T')"),
               {precadId});
    });
}

bool AutorizacaoAutomaticaPreCad(db::Connection& c, qint64 precadId)
{
    return AutorizacaoAutomaticaPreCad(c, precadId, c.agoraServidor());
}

bool AutorizacaoAutomaticaPreCad(db::Connection& c, qint64 precadId, const QDateTime& agora)
{
    double franquia = 0;
    QString hora;
    bool sabado = false;
    {
        db::Leitor l = c.le(QStringLiteral("SELECT T.TYPE_TIPO, A.ARM_FQ_TP_REF, A.ARM_FQ_TP_DRY, A.ARM_TP_HR_PRE, A.ARM_TP_SABADO "
                                           "FROM PRECADRECEB P "
                                           "INNER JOIN ARMADOR A ON A.ARM_ID = P.ARM_ID "
                                           "INNER JOIN CONTAINER C ON C.CNTR_ID = P.CNTR_ID "
                                           "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                           "WHERE P.PRECAD_ID = ?"),
                            {precadId});
        if (l.proxima()) {
            const QString tipo = l.texto(QStringLiteral("TYPE_TIPO")).trimmed();
            if (tipo == QLatin1String("R"))
                franquia = l.numero(QStringLiteral("ARM_FQ_TP_REF"));
            else if (tipo == QLatin1String("S"))
                franquia = l.numero(QStringLiteral("ARM_FQ_TP_DRY"));
            hora = l.texto(QStringLiteral("ARM_TP_HR_PRE")).trimmed();
            sabado = l.texto(QStringLiteral("ARM_TP_SABADO")) == QLatin1String("T");
        }
    }
    const bool cobrado = c.scalar(QStringLiteral("SELECT ITES_ID FROM PRE_ITENS_ESTIMATIVA WHERE PRECAD_ID = ? "
                                                 "AND ITES_RESPONSAVEL IN ('T', 'L') LIMIT 1"),
                                  {precadId})
                             .isValid();
    if (!cobrado) {
        AutorizaPreCad(c, precadId);
        return false;
    }
    if (sabado && agora.date().dayOfWeek() == Qt::Saturday) {
        LiberaPreCadPagador(c, precadId, agora);
        return true;
    }
    if (hora.isEmpty()) {
        // Money compared in cents, so a total that adds up to the franchise is not above it.
        if (sabado || qRound64(franquia * 100) == 0 || qRound64(ValorItensUsuario(c, precadId) * 100) > qRound64(franquia * 100))
            DesautorizaPreCad(c, precadId);
        else
            LiberaPreCadPagador(c, precadId, agora);
        return true;
    }
    const QDateTime limite(agora.date(), horaLimite(hora));
    if (agora > limite)
        LiberaPreCadPagador(c, precadId, agora);
    else
        DesautorizaPreCad(c, precadId);
    return true;
}

}  // namespace qv
