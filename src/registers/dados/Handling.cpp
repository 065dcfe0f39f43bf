/*
 * Stores a shipping line's handling price bands and finds the one that prices a gate movement.
 * Weekday and time are turned into the stored forms here, a number from 1 to 7 and an "HH:mm:ss"
 * text, and writes and lookups share those conversions. The price lookup has a single SQL text,
 * run directly for one movement or embedded in a caller's statement as a subquery, so both routes
 * pick the same band. No function commits; the transaction belongs to the caller.
 */
#include "registers/dados/Handling.h"

#include "registers/dados/Armadores.h"
#include "common/Gravacao.h"
#include "common/dados/Tabela.h"

#include <cmath>

namespace qv::dados {

namespace {

// Zero-padded and of fixed width, so comparing two stored texts orders them as times: "08:05:00"
// sorts before "10:00:00".
const QString kFormatoHora = QStringLiteral("HH:mm:ss");

const Tabela& tabelaFaixas()
{
    static const Tabela t(QStringLiteral("HANDLING_IN_OUT"), QStringLiteral("HAND_ID"));
    return t;
}

}  // namespace

QString nomeDiaSemana(int dia)
{
    static const QStringList nomes = {QStringLiteral("Domingo"),      QStringLiteral("Segunda-Feira"), QStringLiteral("Terça-Feira"),
                                      QStringLiteral("Quarta-Feira"), QStringLiteral("Quinta-Feira"),  QStringLiteral("Sexta-Feira"),
                                      QStringLiteral("Sabado")};
    return dia >= 1 && dia <= 7 ? nomes.at(dia - 1) : QString();
}

// Sunday is 7 % 7 + 1 = 1, Monday 1 % 7 + 1 = 2 and Saturday 6 % 7 + 1 = 7.
int diaSemanaHandling(const QDate& data)
{
    // Qt counts Monday 1 ... Sunday 7.
    return data.dayOfWeek() % 7 + 1;
}

QString textoHora(const QTime& hora)
{
    return hora.toString(kFormatoHora);
}

QList<QVariantMap> faixasDoArmador(db::Connection& c, qint64 armId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT HAND_ID, ARM_ID, HAND_DIA_SEMANA, HAND_TAMANHO, HAND_HR_INICIAL, HAND_HR_FINAL, HAND_VALOR "
                                       "FROM HANDLING_IN_OUT WHERE ARM_ID = ? ORDER BY HAND_DIA_SEMANA, HAND_HR_INICIAL, HAND_ID"),
                        {armId});
    QList<QVariantMap> linhas;
    while (l.proxima()) {
        QVariantMap m = l.linha();
        m.insert(QStringLiteral("DIA_SEMANA"), nomeDiaSemana(int(l.inteiro(QStringLiteral("HAND_DIA_SEMANA")))));
        // Overwrites the raw column with its first eight characters, so "05:30:00.000" is listed
        // as "05:30:00".
        m.insert(QStringLiteral("HAND_HR_INICIAL"), l.texto(QStringLiteral("HAND_HR_INICIAL")).trimmed().left(8));
        m.insert(QStringLiteral("HAND_HR_FINAL"), l.texto(QStringLiteral("HAND_HR_FINAL")).trimmed().left(8));
        linhas.append(m);
    }
    return linhas;
}

qint64 gravaFaixa(db::Connection& c, const FaixaHandling& f, bool* incluida)
{
    // Bands are independent of each other: they may overlap or repeat, and a night band ends before
    // it starts. Only a time the clock does not have is refused.
    if (!f.inicio.isValid() || !f.fim.isValid())
        throw Recusa(QStringLiteral("Hora Invalida !"));
    // A band being changed keeps the line it was made for.
    FaixaHandling g = f;
    if (g.id > 0) {
        // The stored line replaces the one passed in; when the row is gone, id 0 sends the save to
        // the insert below.
        const QVariant arm = c.scalar(QStringLiteral("SELECT ARM_ID FROM HANDLING_IN_OUT WHERE HAND_ID = ?"), {g.id});
        if (arm.isValid())
            g.armId = arm.toLongLong();
        else
            g.id = 0;
    }
    // Has to follow the lookup above, which may have changed the line to be held.
    travaArmador(c, g.armId);
    QList<Valor> vs = {{QStringLiteral("HAND_DIA_SEMANA"), g.diaSemana},
                       {QStringLiteral("HAND_TAMANHO"), g.tamanho},
                       {QStringLiteral("HAND_HR_INICIAL"), textoHora(g.inicio)},
                       {QStringLiteral("HAND_HR_FINAL"), textoHora(g.fim)},
                       {QStringLiteral("HAND_VALOR"), std::round(g.valor * 100.0) / 100.0}};
    // An update that finds no row falls through to the insert, so the band is still saved, under a
    // new id.
    if (g.id > 0 && tabelaFaixas().altera(c, g.id, vs)) {
        if (incluida)
            *incluida = false;
        return g.id;
    }
    // Set only on insert, so a change cannot move a band to another line.
    vs.prepend({QStringLiteral("ARM_ID"), g.armId});
    if (incluida)
        *incluida = true;
    return tabelaFaixas().insere(c, vs);
}

bool faixaGravada(db::Connection& c, qint64 id)
{
    return tabelaFaixas().existe(c, id);
}

bool excluiFaixa(db::Connection& c, qint64 id)
{
    return tabelaFaixas().exclui(c, id);
}

namespace {

// The band's value; `tamanho` is where the size goes (a placeholder or an expression).
QString consultaValorHandling(const QString& tamanho)
{
    // With bands 08:00:00-12:00:00 and 10:00:00-18:00:00, a movement at 11:00:00 fits both and the
    // ordering picks the one starting at 08:00:00. subconsultaFaixaSemValor replaces the opening
    // words of this text, so the two must change together.
    return QStringLiteral("SELECT HAND_VALOR FROM HANDLING_IN_OUT WHERE ARM_ID = ? AND HAND_DIA_SEMANA = ? "
                          "AND HAND_TAMANHO = %1 AND HAND_HR_INICIAL <= ? AND HAND_HR_FINAL >= ? "
                          "ORDER BY HAND_HR_INICIAL, HAND_ID LIMIT 1")
        .arg(tamanho);
}

}  // namespace

std::optional<double> SP_CalculaValorHandlingInOut(db::Connection& c, qint64 armId, int diaSemana, int tamanho, const QTime& hora)
{
    if (!hora.isValid())
        return std::nullopt;
    db::Leitor l = c.le(consultaValorHandling(QStringLiteral("?")), {armId, diaSemana, tamanho, textoHora(hora), textoHora(hora)});
    if (!l.proxima())
        return std::nullopt;
    // A band without a value is kept apart from no band at all, which callers may treat as zero.
    if (l.nulo(QStringLiteral("HAND_VALOR")))
        throw Recusa(kFaixaHandlingSemValor);
    return l.numero(QStringLiteral("HAND_VALOR"));
}

QString subconsultaValorHandling(const QString& tamanho, qint64 armId, int diaSemana, const QTime& hora, QVariantList& params)
{
    // An invalid time finds no band, as the procedure answers.
    const QVariant textoDaHora = hora.isValid() ? QVariant(textoHora(hora)) : QVariant(QMetaType::fromType<QString>());
    // The time goes in twice, for the start and the end. The size sits between weekday and time in
    // the SQL and gets no value here, so its expression must not bring a placeholder of its own.
    params << armId << diaSemana << textoDaHora << textoDaHora;
    return QLatin1Char('(') + consultaValorHandling(tamanho) + QLatin1Char(')');
}

QString subconsultaFaixaSemValor(const QString& tamanho, qint64 armId, int diaSemana, const QTime& hora, QVariantList& params)
{
    QString sql = subconsultaValorHandling(tamanho, armId, diaSemana, hora, params);
    // Only the selected column changes; filter and ordering stay, so the flag speaks of the same
    // band as the value subquery. COALESCE turns "no band" into 0.
    sql.replace(QStringLiteral("SELECT HAND_VALOR FROM"), QStringLiteral("SELECT CASE WHEN HAND_VALOR IS NULL THEN 1 ELSE 0 END FROM"));
    return QStringLiteral("COALESCE(") + sql + QStringLiteral(", 0)");
}

double valorHandlingDoMovimento(db::Connection& c, qint64 armId, const QDateTime& movimento, int tamanho)
{
    // Drops the milliseconds: 10:15:30.900 is looked up as 10:15:30.
    const QTime hora(movimento.time().hour(), movimento.time().minute(), movimento.time().second());
    return SP_CalculaValorHandlingInOut(c, armId, diaSemanaHandling(movimento.date()), tamanho, hora).value_or(0.0);
}

}  // namespace qv::dados
