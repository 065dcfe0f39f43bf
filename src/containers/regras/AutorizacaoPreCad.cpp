#include "containers/regras/AutorizacaoPreCad.h"

#include <QStringList>
#include <QTime>

#include <optional>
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
    const AutorizacoesAutomaticas r = AutorizacoesAutomaticasPreCad(c, {precadId}, agora);
    if (r.falhaEm)
        throw std::runtime_error(r.falha);
    return r.cobrado.value(precadId, false);
}

namespace {

enum class Decisao { Autoriza, Libera, Desautoriza };

// What the rule needs of one pre-registration, read with the others in one statement.
struct Entrada {
    std::optional<QString> autor;   // PRECAD_AUTOR as stored
    bool comRegras = false;         // line, register row and type found (the rule's settings apply)
    QString tipo, hora;
    double franquiaRef = 0, franquiaDry = 0, valorUsuario = 0;
    bool sabado = false, cobrado = false;
    std::optional<qint64> armId;
    QString armCode;
    // The payer as stored: a row the line already pays is not written (nor stamped) again.
    QString clienteTipo, tpPagador;
    std::optional<qint64> pagadorId;
};

// Whether the guarded write of a decision can change the row as read: the writes skipped here are the
// ones whose condition the stored value already fails, so a refresh that finds every decision in place
// writes nothing and takes no lock. The write itself keeps its condition, against a workstation that
// changed the row after this read.
bool mudaria(Decisao d, const Entrada& linha)
{
    const auto e = [&](const char* v) { return linha.autor && *linha.autor == QLatin1String(v); };
    switch (d) {
    case Decisao::Autoriza:
        return !e("T");
    case Decisao::Libera:
        return !(e("L") && linha.clienteTipo == QLatin1String("E") && linha.tpPagador == QLatin1String("3") &&
                 linha.pagadorId.value_or(0) == linha.armId.value_or(0));
    case Decisao::Desautoriza:
        return !linha.autor || e("T");
    }
    return true;
}

}  // namespace

AutorizacoesAutomaticas AutorizacoesAutomaticasPreCad(db::Connection& c, const QList<qint64>& ids, const QDateTime& agora)
{
    AutorizacoesAutomaticas r;
    if (ids.isEmpty())
        return r;
    // The rule's inputs of every row in one read per block of ids (outside any transaction of its own:
    // reading takes no write lock).
    QHash<qint64, Entrada> entradas;
    constexpr qsizetype kBloco = 500;   // 1,000 bound values a statement
    for (qsizetype i = 0; i < ids.size(); i += kBloco) {
        const QList<qint64> bloco = ids.mid(i, kBloco);
        QStringList marcas;
        QVariantList valores;
        for (qint64 id : bloco) {
            marcas << QStringLiteral("?");
            valores << id;
        }
        // The pre-estimate lines of the block's rows summed in one grouped pass (whether any is charged
        // to the user or the carrier, and the user's material total): a small line table is read whole
        // by the server, once, instead of once a row; the ids are bound twice, for the lines and the rows.
        const QString lista = marcas.join(QStringLiteral(", "));
        db::Leitor l = c.le(
            QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_AUTOR, P.PRECAD_CLIENTE_TIPO, P.PRECAD_TP_PAGADOR, P.PRECAD_PAGADOR_ID, A.ARM_ID, A.ARM_CODE, A.ARM_FQ_TP_REF, A.ARM_FQ_TP_DRY, A.ARM_TP_HR_PRE, "
                           "A.ARM_TP_SABADO, C.CNTR_ID, T.TYPE_ID AS QV_TYPE_ID, T.TYPE_TIPO, "
                           "COALESCE(I.QV_COBRADO, 0) AS QV_COBRADO, I.QV_VALOR_USUARIO "
                           "FROM PRECADRECEB P "
                           "LEFT JOIN ARMADOR A ON A.ARM_ID = P.ARM_ID "
                           "LEFT JOIN CONTAINER C ON C.CNTR_ID = P.CNTR_ID "
                           "LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                           "LEFT JOIN (SELECT I.PRECAD_ID, MAX(CASE WHEN I.ITES_RESPONSAVEL IN ('T', 'L') THEN 1 ELSE 0 END) AS QV_COBRADO, "
                           "SUM(CASE WHEN I.ITES_RESPONSAVEL = 'T' THEN I.ITES_VLR_TOT_MATERIAL END) AS QV_VALOR_USUARIO "
                           "FROM PRE_ITENS_ESTIMATIVA I WHERE I.PRECAD_ID IN (") +
                lista + QStringLiteral(") GROUP BY I.PRECAD_ID) I ON I.PRECAD_ID = P.PRECAD_ID "
                                       "WHERE P.PRECAD_ID IN (") +
                lista + QLatin1Char(')'),
            valores + valores);
        while (l.proxima()) {
            Entrada e;
            if (!l.nulo(QStringLiteral("PRECAD_AUTOR")))
                e.autor = l.texto(QStringLiteral("PRECAD_AUTOR"));
            e.clienteTipo = l.texto(QStringLiteral("PRECAD_CLIENTE_TIPO"));
            e.tpPagador = l.texto(QStringLiteral("PRECAD_TP_PAGADOR"));
            e.pagadorId = l.id(QStringLiteral("PRECAD_PAGADOR_ID"));
            e.armId = l.id(QStringLiteral("ARM_ID"));
            e.armCode = l.texto(QStringLiteral("ARM_CODE"));
            e.comRegras = e.armId && !l.nulo(QStringLiteral("CNTR_ID")) && !l.nulo(QStringLiteral("QV_TYPE_ID"));
            if (e.comRegras) {
                e.tipo = l.texto(QStringLiteral("TYPE_TIPO")).trimmed();
                e.franquiaRef = l.numero(QStringLiteral("ARM_FQ_TP_REF"));
                e.franquiaDry = l.numero(QStringLiteral("ARM_FQ_TP_DRY"));
                e.hora = l.texto(QStringLiteral("ARM_TP_HR_PRE")).trimmed();
                e.sabado = l.texto(QStringLiteral("ARM_TP_SABADO")) == QLatin1String("T");
            }
            e.cobrado = l.inteiro(QStringLiteral("QV_COBRADO")) != 0;
            const double valor = l.numero(QStringLiteral("QV_VALOR_USUARIO"));
            e.valorUsuario = valor > 0 ? valor : 0.0;
            entradas.insert(l.inteiro(QStringLiteral("PRECAD_ID")), e);
        }
    }

    // The decisions in the order given, up to a row whose line has an hour limit that is no time of day.
    QList<std::pair<qint64, Decisao>> escritas;
    for (qint64 id : ids) {
        const auto it = entradas.constFind(id);
        if (it == entradas.constEnd()) {
            r.cobrado.insert(id, false);
            continue;
        }
        const Entrada& e = *it;
        Decisao d;
        if (!e.cobrado) {
            d = Decisao::Autoriza;
        } else if (e.sabado && agora.date().dayOfWeek() == Qt::Saturday) {
            d = Decisao::Libera;
        } else if (e.hora.isEmpty()) {
            const double franquia = e.tipo == QLatin1String("R") ? e.franquiaRef : e.tipo == QLatin1String("S") ? e.franquiaDry : 0.0;
            // Money compared in cents, so a total that adds up to the franchise is not above it.
            d = (e.sabado || qRound64(franquia * 100) == 0 || qRound64(e.valorUsuario * 100) > qRound64(franquia * 100))
                    ? Decisao::Desautoriza
                    : Decisao::Libera;
        } else {
            try {
                d = agora > QDateTime(agora.date(), horaLimite(e.hora)) ? Decisao::Libera : Decisao::Desautoriza;
            } catch (const std::runtime_error& erro) {
                r.falhaEm = id;
                r.falha = erro.what();
                break;
            }
        }
        r.cobrado.insert(id, e.cobrado);
        // The line pays only when the row has a line.
        if (d == Decisao::Libera && !e.armId)
            continue;
        if (mudaria(d, e))
            escritas.append({id, d});
    }
    if (escritas.isEmpty())
        return r;

    // Every write of the run in one transaction (the caller's, when one is open).
    c.transaction([&] {
        for (const auto& [id, d] : escritas) {
            const Entrada& e = entradas[id];
            switch (d) {
            case Decisao::Autoriza:
                c.exec(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_AUTOR = 'T' WHERE PRECAD_ID = ? "
                                      "AND (PRECAD_AUTOR IS NULL OR PRECAD_AUTOR <> 'T')"),
                       {id});
                break;
            case Decisao::Libera:
                c.exec(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_AUTOR = 'L', PRECAD_DT_INCLUSAO = ?, PRECAD_DT_AUTORIZACAO = ?, "
                                      "PRECAD_AUT_CONTATO = ?, PRECAD_CLIENTE_TIPO = 'E', PRECAD_TP_PAGADOR = '3', PRECAD_PAGADOR_ID = ? "
                                      "WHERE PRECAD_ID = ? AND NOT (COALESCE(PRECAD_AUTOR, '') = 'L' AND "
                                      "COALESCE(PRECAD_CLIENTE_TIPO, '') = 'E' AND COALESCE(PRECAD_TP_PAGADOR, '') = '3' "
                                      "AND COALESCE(PRECAD_PAGADOR_ID, 0) = ?)"),
                       {agora, agora, e.armCode, *e.armId, id, *e.armId});
                break;
            case Decisao::Desautoriza:
                c.exec(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_AUTOR = 'F' WHERE PRECAD_ID = ? "
                                      "AND (PRECAD_AUTOR IS NULL OR PRECAD_AUTOR = 'T')"),
                       {id});
                break;
            }
        }
    });
    return r;
}

}  // namespace qv
