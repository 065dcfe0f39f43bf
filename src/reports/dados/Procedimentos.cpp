#include "reports/dados/Procedimentos.h"

#include "platform/report/Execucao.h"
#include "platform/report/Formula.h"

#include <QDateTime>
#include <QStringList>


// The database procedures behind the overdue, stock-days and rental movement reports. Each returns the
// query of its rows with every value bound; the report's selection formula, groups and sort apply on
// top of it. Dates are compared by day (the engine's date of a date-and-time column) unless a period
// is given to the minute.

namespace qv {

namespace {

using report::ConsultaProcedimento;

[[noreturn]] void recusa(const QString& procedimento, const QString& motivo)
{
    throw report::ErroRelatorio(report::kErroFormula, QStringLiteral("Procedimento %1: %2").arg(procedimento, motivo));
}

// "3,17,25": the line ids of a run, each a whole number.
QVariantList idsDaLista(const QString& procedimento, const QVariant& texto)
{
    QVariantList ids;
    for (const QString& parte : texto.toString().split(QLatin1Char(','))) {
        bool ok = false;
        const qlonglong id = parte.trimmed().toLongLong(&ok);
        if (!ok)
            recusa(procedimento, QStringLiteral("a lista de armadores '%1' não é uma lista de números").arg(texto.toString()));
        ids.append(id);
    }
    return ids;
}

QString marcadores(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m.append(QStringLiteral("?"));
    return m.join(QStringLiteral(", "));
}

// "YYYYMMDD HH:NN" as the rental report form writes its period.
QDateTime momento(const QString& procedimento, const QVariant& texto)
{
    const QDateTime d = QDateTime::fromString(texto.toString().trimmed(), QStringLiteral("yyyyMMdd HH:mm"));
    if (!d.isValid())
        recusa(procedimento, QStringLiteral("o momento '%1' não está no formato AAAAMMDD HH:MM").arg(texto.toString()));
    return d;
}

QDate dia(const QString& procedimento, const QVariant& v)
{
    const QDate d = v.toDate();
    if (!d.isValid())
        recusa(procedimento, QStringLiteral("falta a data"));
    return d;
}

// Whole days from day b to day a (a - b), both date expressions.
QString dias(const db::Dialect& d, const QString& a, const QString& b)
{
    return d.comoInteiro(QStringLiteral("ROUND(%1)").arg(d.diferencaDias(a, b)));
}

// ---------------------------------------------------------------------------------------------------
// Overdue (MR3). Parameters: 0 depot, 1 first day, 2 last day, 3 login, 4 the run's key. The lines are
// the run's rows of MR3_FILTRO. A visit is overdue on each day it spent in the depot after its line's
// free storage days (ARM_ARM_LIVRE, counted from the gate-in day): the report lists the visits with
// such days inside the period, and how many.

ConsultaProcedimento overdue(db::Connection& c, const QVariantList& p)
{
    const QString nome = QStringLiteral("spRelMR3");
    const db::Dialect& d = c.dialect();
    const QDate ini = dia(nome, p.value(1));
    const QDate fim = dia(nome, p.value(2));
    const QString vence = d.soData(d.somaDias(d.soData(QStringLiteral("C.DATA_IN")), QStringLiteral("COALESCE(A.ARM_ARM_LIVRE, 0)")));
    const QString saida = d.soData(QStringLiteral("C.DATA_OUT"));
    const QString par = d.soData(QStringLiteral("?"));
    ConsultaProcedimento q;
    q.sql = QStringLiteral("SELECT X.*, ") + dias(d, QStringLiteral("X.FIM"), QStringLiteral("X.INICIO")) +
            QStringLiteral(" + 1 AS DIAS_OVERDUE, ") + dias(d, QStringLiteral("X.FIM"), QStringLiteral("X.ENTRADA")) +
            QStringLiteral(" + 1 AS DIAS_ESTADIA FROM ("
                           "SELECT C.CRUN_ID, C.CRUN_NUMERO, C.ARM_ID, A.ARM_CODE, A.ARM_NOME, T.TYPE_CODE, T.TYPE_TAM, "
                           "C.DATA_IN, C.DATA_OUT, COALESCE(A.ARM_ARM_LIVRE, 0) AS DIAS_LIVRES, ") +
            d.soData(QStringLiteral("C.DATA_IN")) + QStringLiteral(" AS ENTRADA, ") + vence + QStringLiteral(" AS VENCIMENTO, CASE WHEN ") + vence +
            QStringLiteral(" > ") + par + QStringLiteral(" THEN ") + vence + QStringLiteral(" ELSE ") + par +
            QStringLiteral(" END AS INICIO, CASE WHEN C.DATA_OUT IS NOT NULL AND ") + saida + QStringLiteral(" < ") + par +
            QStringLiteral(" THEN ") + saida + QStringLiteral(" ELSE ") + par +
            QStringLiteral(" END AS FIM "
                           "FROM CNTR_RUN C "
                           "JOIN MR3_FILTRO F ON F.ARM_ID = C.ARM_ID AND F.USUARIO = ? AND F.MR3_EXECUCAO = ? "
                           "JOIN ARMADOR A ON A.ARM_ID = C.ARM_ID "
                           "LEFT JOIN CONTAINER K ON K.CNTR_ID = C.CNTR_ID "
                           "LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = K.TYPE_ID "
                           "WHERE C.DEPOT_ID = ? AND C.DATA_IN IS NOT NULL AND ") +
            d.soData(QStringLiteral("C.DATA_IN")) + QStringLiteral(" <= ") + par + QStringLiteral(" AND (C.DATA_OUT IS NULL OR ") + saida +
            QStringLiteral(" >= ") + par + QStringLiteral(")) X WHERE X.FIM >= X.INICIO");
    q.valores = {ini, ini, fim, fim, p.value(3).toString(), p.value(4).toString(), p.value(0).toLongLong(), fim, ini};
    return q;
}

ConsultaProcedimento overdueResumo(db::Connection& c, const QVariantList& p)
{
    ConsultaProcedimento q = overdue(c, p);
    q.sql = QStringLiteral("SELECT O.ARM_ID, O.ARM_CODE, O.ARM_NOME, O.TYPE_CODE, O.TYPE_TAM, COUNT(*) AS QTDE, "
                           "SUM(O.DIAS_OVERDUE) AS DIAS_OVERDUE FROM (") +
            q.sql + QStringLiteral(") O GROUP BY O.ARM_ID, O.ARM_CODE, O.ARM_NOME, O.TYPE_CODE, O.TYPE_TAM");
    return q;
}

// ---------------------------------------------------------------------------------------------------
// Stock days. Parameters: 0 line, 1 base date, 2 number of days, 3 depot.

const QString kColunasDias = QStringLiteral(
    "C.CRUN_ID, C.CRUN_NUMERO, C.ARM_ID, A.ARM_CODE, A.ARM_NOME, C.DEPOT_ID, T.TYPE_CODE, T.TYPE_TAM, C.DATA_IN, C.DATA_OUT, "
    "C.CRUN_STATUS, AT.ACTVY_NOME AS MOVIMENTO, ");
const QString kJuncoesDias = QStringLiteral(
    " FROM CNTR_RUN C "
    "LEFT JOIN ARMADOR A ON A.ARM_ID = C.ARM_ID "
    "LEFT JOIN CONTAINER K ON K.CNTR_ID = C.CNTR_ID "
    "LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = K.TYPE_ID ");

// The units in stock on the base date that came in at most that many days before it.
ConsultaProcedimento emEstoque(db::Connection& c, const QVariantList& p)
{
    const QString nome = QStringLiteral("spRelEstoqueDias");
    const db::Dialect& d = c.dialect();
    const QDate base = dia(nome, p.value(1));
    const QString par = d.soData(QStringLiteral("?"));
    const QString entrada = d.soData(QStringLiteral("C.DATA_IN"));
    const QString estadia = dias(d, par, entrada);
    ConsultaProcedimento q;
    q.sql = QStringLiteral("SELECT ") + kColunasDias + estadia + QStringLiteral(" AS DIAS") + kJuncoesDias +
            QStringLiteral("LEFT JOIN ATIVIDADES AT ON AT.ACTVY_ID = C.ACTVY_ID_IN "
                           "WHERE C.ARM_ID = ? AND C.DEPOT_ID = ? AND C.DATA_IN IS NOT NULL AND ") +
            entrada + QStringLiteral(" <= ") + par + QStringLiteral(" AND (C.DATA_OUT IS NULL OR ") + d.soData(QStringLiteral("C.DATA_OUT")) +
            QStringLiteral(" > ") + par + QStringLiteral(") AND ") + dias(d, par, entrada) + QStringLiteral(" <= ?");
    q.valores = {base, p.value(0).toLongLong(), p.value(3).toLongLong(), base, base, base, p.value(2).toLongLong()};
    return q;
}

// The units that left the stock in the given number of days up to the base date, with their stay.
ConsultaProcedimento liberados(db::Connection& c, const QVariantList& p)
{
    const QString nome = QStringLiteral("spRelEstoqueLiberados");
    const db::Dialect& d = c.dialect();
    const QDate base = dia(nome, p.value(1));
    const qlonglong n = p.value(2).toLongLong();
    const QString saida = d.soData(QStringLiteral("C.DATA_OUT"));
    const QString par = d.soData(QStringLiteral("?"));
    ConsultaProcedimento q;
    q.sql = QStringLiteral("SELECT ") + kColunasDias + dias(d, saida, d.soData(QStringLiteral("C.DATA_IN"))) + QStringLiteral(" AS DIAS") +
            kJuncoesDias +
            QStringLiteral("LEFT JOIN ATIVIDADES AT ON AT.ACTVY_ID = C.ACTVY_ID_OUT "
                           "WHERE C.ARM_ID = ? AND C.DEPOT_ID = ? AND C.DATA_OUT IS NOT NULL AND ") +
            saida + QStringLiteral(" >= ") + par + QStringLiteral(" AND ") + saida + QStringLiteral(" <= ") + par;
    q.valores = {p.value(0).toLongLong(), p.value(3).toLongLong(), base.addDays(-n), base};
    return q;
}

// ---------------------------------------------------------------------------------------------------
// Rental movements. Parameters: 0 the lines "3,17,25", 1 start and 2 end "YYYYMMDD HH:NN" (the end's
// whole minute is in), 3 depot, 4 client, 5 container type ("0": any), 6 size ("0": any). Rental
// returns (gate-in 7) and rentals (gate-out 19).

ConsultaProcedimento locacao(const QString& nome, const QVariantList& p, bool entrada)
{
    const QVariantList ids = idsDaLista(nome, p.value(0));
    const QDateTime de = momento(nome, p.value(1));
    const QDateTime ate = momento(nome, p.value(2)).addSecs(60);
    const QString s = entrada ? QStringLiteral("IN") : QStringLiteral("OUT");
    const QString linha = entrada ? QStringLiteral("C.ARM_ID") : QStringLiteral("CASE WHEN C.ARM_ID_OUT > 0 THEN C.ARM_ID_OUT ELSE C.ARM_ID END");
    ConsultaProcedimento q;
    q.sql = QStringLiteral("SELECT C.CRUN_ID, C.CRUN_NUMERO, %1 AS ARM_ID, A.ARM_CODE, A.ARM_NOME, C.DEPOT_ID, D.DEPOT_CODE, "
                           "C.DATA_%2 AS DATA_MOV, C.ACTVY_ID_%2 AS ACTVY_ID, AT.ACTVY_NOME, C.CLIENTE_ID_%2 AS CLIENTE_ID, "
                           "CL.CLIENTE_NOME, T.TYPE_ID, T.TYPE_CODE, T.TYPE_TAM, C.CRUN_DOC_%2 AS DOCUMENTO, TR.TRANSP_NOME, "
                           "C.PLACA_%2 AS PLACA, C.CRUN_STATUS, K.CTT_CONTRATO, C.CRUN_VL_%2 AS VALOR "
                           "FROM CNTR_RUN C "
                           "LEFT JOIN ARMADOR A ON A.ARM_ID = %1 "
                           "LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = C.DEPOT_ID "
                           "LEFT JOIN ATIVIDADES AT ON AT.ACTVY_ID = C.ACTVY_ID_%2 "
                           "LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = C.CLIENTE_ID_%2 "
                           "LEFT JOIN CONTAINER CT ON CT.CNTR_ID = C.CNTR_ID "
                           "LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = CT.TYPE_ID "
                           "LEFT JOIN TRANSPORT TR ON TR.TRANSP_ID = C.TRANSP_ID_%2 "
                           "LEFT JOIN CONTRATO K ON K.CTT_ID = C.CTT_ID_%2 "
                           "WHERE C.ACTVY_ID_%2 = %3 AND %1 IN (%4) AND C.DATA_%2 >= ? AND C.DATA_%2 < ?")
                .arg(linha, s, entrada ? QStringLiteral("7") : QStringLiteral("19"), marcadores(ids.size()));
    q.valores = ids;
    q.valores << de << ate;
    if (p.value(3).toLongLong() != 0) {
        q.sql += QStringLiteral(" AND C.DEPOT_ID = ?");
        q.valores << p.value(3).toLongLong();
    }
    if (p.value(4).toLongLong() != 0) {
        q.sql += QStringLiteral(" AND C.CLIENTE_ID_%1 = ?").arg(s);
        q.valores << p.value(4).toLongLong();
    }
    if (p.value(5).toLongLong() != 0) {
        q.sql += QStringLiteral(" AND T.TYPE_ID = ?");
        q.valores << p.value(5).toLongLong();
    }
    const QString tamanho = p.value(6).toString().trimmed();
    if (!tamanho.isEmpty() && tamanho != QLatin1String("0")) {
        bool ok = false;
        const qlonglong t = tamanho.toLongLong(&ok);
        if (!ok)
            recusa(nome, QStringLiteral("o tamanho '%1' não é um número").arg(tamanho));
        q.sql += QStringLiteral(" AND T.TYPE_TAM = ?");
        q.valores << t;
    }
    return q;
}

}  // namespace

void registraProcedimentosRelatorios()
{
    report::registraProcedimento(QStringLiteral("spRelMR3"), overdue);
    report::registraProcedimento(QStringLiteral("spRelMR3Resumo"), overdueResumo);
    report::registraProcedimento(QStringLiteral("spRelEstoqueDias"), emEstoque);
    report::registraProcedimento(QStringLiteral("spRelEstoqueLiberados"), liberados);
    report::registraProcedimento(QStringLiteral("spRelEntradaOperacional"), [](db::Connection&, const QVariantList& p) {
        return locacao(QStringLiteral("spRelEntradaOperacional"), p, true);
    });
    report::registraProcedimento(QStringLiteral("spRelEntradaFinanceiro"), [](db::Connection&, const QVariantList& p) {
        return locacao(QStringLiteral("spRelEntradaFinanceiro"), p, true);
    });
    report::registraProcedimento(QStringLiteral("spRelSaidaFinanceiro"), [](db::Connection&, const QVariantList& p) {
        return locacao(QStringLiteral("spRelSaidaFinanceiro"), p, false);
    });
}

}  // namespace qv
