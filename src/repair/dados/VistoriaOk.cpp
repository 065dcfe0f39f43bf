#include "repair/dados/VistoriaOk.h"

#include "common/Texto.h"
#include "registers/ModeloNavegacao.h"
#include "repair/dados/Estimativas.h"

namespace qv::dados {

// A null depois asks for the first block. With ids 9, 7 and 4 and a limit of 2, the first call
// gives 9 and 7, and the next, with 7 as depois, gives 4. This relies on the strict comparison and
// on the descending order below.
QList<VisitaDaEstimativa> blocoVisitasDaVistoriaOk(db::Connection& c, const QString& prefixo, const VisitaDaEstimativa* depois, int limite,
                                                   int faixaMaxima)
{
    const QString chave = c.dialect().chaveTexto(QStringLiteral("CRUN_NUMERO"));
    // An empty prefix (a text of only ".", "-" and blanks) begins every number: the range has no end.
    const QString ate = reg::limiteDoPrefixo(prefixo);
    // The range takes the prefix itself and stops before the upper bound. The bound's value is
    // added only when faixaDe also writes its question mark, so both must test ate the same way.
    QVariantList faixa{prefixo};
    if (!ate.isNull())
        faixa << ate;
    QString antes;
    QVariantList pAntes;
    if (depois) {
        antes = QStringLiteral(" AND CRUN_ID < ?");
        pAntes << depois->crunId;
    }
    // How many visits the prefix has, counted up to the bound only (the number's index, no row read).
    auto faixaDe = [&](const QString& k) { return k + QStringLiteral(" >= ?") + (ate.isNull() ? QString() : QStringLiteral(" AND ") + k + QStringLiteral(" < ?")); };
    // The inner LIMIT caps the count: with a faixaMaxima of 500 and 12,000 matching visits,
    // quantas is 500, which already means many. The count ignores DATA_IN, so it can exceed what
    // is listed; it only chooses the form of the next query. The values follow the question marks:
    // range, CRUN_ID, limit.
    const qint64 quantas = c.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 AS X FROM CNTR_RUN WHERE %1%2 LIMIT ?) P")
                                        .arg(faixaDe(chave), antes),
                                    faixa + pAntes + QVariantList{faixaMaxima})
                               .toLongLong();
    // Few: the range, sorted. Many: newest first by the key, the number compared on each row (an
    // expression no index holds, so neither engine walks the number's range instead).
    const QString numero = quantas < faixaMaxima ? chave : c.dialect().chaveTexto(QStringLiteral("CRUN_NUMERO || ''"));
    // Both forms of the number condition select the same visits in the same order. Visits without
    // an entry date are left out here.
    db::Leitor l = c.lePorValor(QStringLiteral("SELECT CRUN_ID, CRUN_NUMERO FROM CNTR_RUN "
                                               "WHERE %1 AND DATA_IN IS NOT NULL%2 ORDER BY CRUN_ID DESC LIMIT ?")
                                    .arg(faixaDe(numero), antes),
                                faixa + pAntes + QVariantList{limite});
    QList<VisitaDaEstimativa> r;
    while (l.proxima()) {
        const QString n = l.texto(QStringLiteral("CRUN_NUMERO"));
        // The number is kept twice, trimmed and as stored.
        r.append({l.inteiro(QStringLiteral("CRUN_ID")), aparaEspacos(n), n});
    }
    return r;
}

QList<VisitaDaEstimativa> visitasDaVistoriaOk(db::Connection& c, const QString& prefixo)
{
    // The lambda is needed because the block function has a fifth parameter, which stays at its
    // default here.
    return todosOsBlocos(c, prefixo, [](db::Connection& c, const QString& p, const VisitaDaEstimativa* depois, int limite) {
        return blocoVisitasDaVistoriaOk(c, p, depois, limite);
    });
}

// The unit, its type, the line, the depot, the activity and the structure status are inner joins,
// so a visit lacking one of them gives nullopt, just like an unknown id. ARMADOR is joined twice:
// O is the visit's line, L the row that LEAS_ID_IN points to, if there is one.
std::optional<VisitaVistoriaOk> visitaVistoriaOk(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(
        QStringLiteral("SELECT R.CRUN_ID, R.CRUN_NUMERO, R.CNTR_ID, R.DATA_IN, R.ACTVY_ID_IN, R.CRUN_STATUS, R.CRUN_COMPLETED, "
                       "A.ACTVY_NOME, S.STAT_NOME, SM.STAT_NOME AS STAT_NOME_MAQ, K.CARG_CODE, "
                       "C.CNTR_MFR_DATE, C.CNTR_CSC, C.CNTR_PAYLOAD, C.CNTR_TARA, C.CNTR_CA, T.TYPE_CODE, T.TYPE_TIPO, M.MATER_CODE, "
                       "O.ARM_ID, O.ARM_CODE, O.ARM_NOME, O.ARM_BOX_PTI_OK, D.DEPOT_CODE, L.ARM_ID AS LESS_ID, L.ARM_NOME AS LESS_NOME "
                       "FROM CNTR_RUN R "
                       "INNER JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                       "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                       "INNER JOIN ARMADOR O ON O.ARM_ID = R.ARM_ID "
                       "INNER JOIN DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID "
                       "INNER JOIN ATIVIDADES A ON A.ACTVY_ID = R.ACTVY_ID_IN "
                       "INNER JOIN STATUS_TYPE S ON S.STAT_CODE = R.CRUN_STATUS "
                       "LEFT JOIN REPARO_MATERIAL M ON M.MATER_ID = C.MATER_ID "
                       "LEFT JOIN ARMADOR L ON L.ARM_ID = R.LEAS_ID_IN "
                       "LEFT JOIN CARGAS K ON K.CARG_ID = R.CARG_ID "
                       "LEFT JOIN STATUS_TYPE SM ON SM.STAT_CODE = R.CRUN_STATUS_MAQ "
                       "WHERE R.CRUN_ID = ?"),
        {crunId});
    if (!l.proxima())
        return std::nullopt;
    auto t = [&](const char* col) { return aparaEspacos(l.texto(QString::fromLatin1(col))); };
    // A null payload or tare stays nullopt and is not mistaken for zero.
    auto n = [&](const char* col) -> std::optional<double> {
        const QString nome = QString::fromLatin1(col);
        return l.nulo(nome) ? std::nullopt : std::optional<double>(l.numero(nome));
    };
    VisitaVistoriaOk v;
    v.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    v.numero = t("CRUN_NUMERO");
    v.cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
    v.dataIn = l.dataHora(QStringLiteral("DATA_IN"));
    v.atividadeIn = int(l.inteiro(QStringLiteral("ACTVY_ID_IN")));
    // The activity and status names are put in capitals; codes and the line's name keep their
    // stored case.
    v.atividadeNome = t("ACTVY_NOME").toUpper();
    v.statusCntr = t("CRUN_STATUS");
    v.statusNome = t("STAT_NOME").toUpper();
    v.statusMaqNome = t("STAT_NOME_MAQ").toUpper();
    v.completado = t("CRUN_COMPLETED") == QLatin1String("T");
    v.cargCode = t("CARG_CODE");
    v.fabricacao = l.data(QStringLiteral("CNTR_MFR_DATE"));
    v.csc = t("CNTR_CSC");
    v.payload = n("CNTR_PAYLOAD");
    v.tara = n("CNTR_TARA");
    v.ca = t("CNTR_CA") == QLatin1String("T");
    v.typeCode = t("TYPE_CODE");
    v.typeTipo = t("TYPE_TIPO");
    v.materCode = t("MATER_CODE");
    v.armId = l.inteiro(QStringLiteral("ARM_ID"));
    v.armCode = t("ARM_CODE");
    v.armNome = t("ARM_NOME");
    v.boxPtiOk = t("ARM_BOX_PTI_OK") == QLatin1String("T");
    v.depotCode = t("DEPOT_CODE");
    // Both fields are filled only for entry activity 6 with a matching LEAS_ID_IN row. For other
    // activities they keep their defaults, even if that row exists.
    if (v.atividadeIn == 6 && !l.nulo(QStringLiteral("LESS_ID"))) {
        v.lessId = l.inteiro(QStringLiteral("LESS_ID"));
        v.lessNome = t("LESS_NOME");
    }
    return v;
}

// False for a null status, a blank one and SemAvaria; any other code counts as damage.
bool EstimativaMaisNova::deAvarias() const
{
    return status && !status->isEmpty() && *status != CondicaoEstimativa::SemAvaria;
}

// COALESCE ranks a null revision as 0, because some engines would otherwise sort nulls first in
// descending order. With id 50 at null and id 48 at revision 1, 48 is chosen; with 50 at null and
// 51 at 0, the higher id, 51, is chosen. The left join keeps an estimate whose user is not found.
std::optional<EstimativaMaisNova> estimativaMaisNova(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT E.ESMT_ID, E.ESMT_REVISAO, E.ESMT_DT_REVISAO, E.ESMT_STATUS, U.USUA_LOGIN "
                                       "FROM ESTIMATIVAS E LEFT JOIN USUARIOS U ON U.USUA_ID = E.USUA_ID WHERE E.CRUN_ID = ? "
                                       "ORDER BY COALESCE(E.ESMT_REVISAO, 0) DESC, E.ESMT_ID DESC LIMIT 1"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    EstimativaMaisNova e;
    e.esmtId = l.inteiro(QStringLiteral("ESMT_ID"));
    e.revisao = int(l.inteiro(QStringLiteral("ESMT_REVISAO")));
    e.dtRevisao = l.dataHora(QStringLiteral("ESMT_DT_REVISAO"));
    // Left unset for a null, so status can tell a null column from a blank one, although deAvarias
    // answers false to both.
    if (!l.nulo(QStringLiteral("ESMT_STATUS")))
        e.status = aparaEspacos(l.texto(QStringLiteral("ESMT_STATUS")));
    e.login = aparaEspacos(l.texto(QStringLiteral("USUA_LOGIN")));
    return e;
}

}  // namespace qv::dados
