// The tracking search's "contains" kinds (seals, plates, estimate number) and the seals found by their
// beginning give the rows of a plain scan, whatever the index that answers them: a middle part of
// three characters, a key too short for a trigram, a seal stored with blanks and lower case, a row
// changed or deleted after it was indexed. A database made before those indexes gets them, filled.

#include "TelaPortaria.h"

#include "gate/consulta/dados/Tracking.h"
#include "platform/db/Migrations.h"

#include <QSqlQuery>

namespace qv::test {
namespace {

using dados::TipoTracking;

QVariant nuloTexto() { return QVariant(QMetaType::fromType<QString>()); }

class TrackingContem : public TestePortaria {
protected:
    qint64 visita(db::Connection& c, qint64 cntrId, const QString& n, int dia, const QVariantList& colunas)
    {
        QVariantList v{n, cntrId, kLinha, kDeposito, QDateTime(QDate(2026, 3, dia), QTime(8, 0))};
        v += colunas;
        return c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, CNTR_ID, ARM_ID, DEPOT_ID, ACTVY_ID_IN, DATA_IN, "
                                       "CRUN_STATUS, CARG_ID, LACRE_PORTA, LACRE_EXPORT, LACRE_MAQUINA, LACRE_VENT, PLACA_IN, PLACA_OUT) "
                                       "VALUES (?, 'T', ?, ?, ?, 1, ?, 'WE', 1, ?, ?, ?, ?, ?, ?) RETURNING CRUN_ID"),
                        v)
            .toLongLong();
    }
    static QList<qint64> ids(db::Connection& c, TipoTracking tipo, const QString& chave)
    {
        QList<qint64> r;
        for (const auto& v : dados::visitasDoTracking(c, tipo, chave))
            r << v.crunId;
        return r;
    }
    // The same kind as a plain scan: every visit whose column, trimmed and in upper case, contains
    // (or begins with) the key, in the list's order.
    static QList<qint64> varredura(db::Connection& c, const QString& coluna, const QString& chave, bool inicio)
    {
        QList<qint64> r;
        QSqlQuery q = c.exec(QStringLiteral("SELECT CRUN_ID, %1 AS V FROM CNTR_RUN ORDER BY DATA_IN DESC, CRUN_ID DESC").arg(coluna));
        while (q.next()) {
            const QString v = q.value(1).toString().trimmed().toUpper();
            if (!q.value(1).isNull() && (inicio ? v.startsWith(chave) : v.contains(chave)))
                r << q.value(0).toLongLong();
        }
        return r;
    }
    QString plano(const QString& sql)
    {
        const bool lite = GetParam() == db::Engine::SQLite;
        QSqlQuery q(db().database());
        EXPECT_TRUE(q.exec((lite ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN ")) + sql)) << sql.toStdString();
        QString p;
        while (q.next())
            p += q.value(lite ? 3 : 0).toString() + QLatin1Char('\n');
        return p;
    }
    bool temTrgm() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM pg_extension WHERE extname = 'pg_trgm'")).toInt() > 0; }
};

const struct {
    TipoTracking tipo;
    const char* coluna;
    bool existeNoInicio;   // the existence check takes the key from the value's beginning
} kTipos[] = {
    {TipoTracking::LacrePorta, "LACRE_PORTA", true},       {TipoTracking::LacreExportacao, "LACRE_EXPORT", true},
    {TipoTracking::LacreMaquinario, "LACRE_MAQUINA", true}, {TipoTracking::LacreVentilacao, "LACRE_VENT", false},
    {TipoTracking::PlacaEntrada, "PLACA_IN", false},        {TipoTracking::PlacaSaida, "PLACA_OUT", false},
};

TEST_P(TrackingContem, EveryKindGivesTheRowsOfAPlainScan)
{
    const qint64 cntr = unidade(numeroComDigito(QStringLiteral("MSCU123456")));
    const QString n = numeroComDigito(QStringLiteral("MSCU123456"));
    // Values with the key at the start, in the middle, at the end, blanks around, lower case, a
    // wildcard stored as text, and none.
    const char* valores[] = {"LC123456", " lc778899 ", "ABC1D23", "XYZ1D23", "1D2", "A%B_C", "ZZ"};
    QList<qint64> todas;
    int dia = 1;
    for (const char* v : valores) {
        const QString t = QString::fromLatin1(v);
        todas << visita(db(), cntr, n, dia++, {t, t, t, t, t, t});
    }
    todas << visita(db(), cntr, n, dia++, {nuloTexto(), nuloTexto(), nuloTexto(), nuloTexto(), nuloTexto(), nuloTexto()});
    // Changed and deleted after they were indexed.
    executa(QStringLiteral("UPDATE CNTR_RUN SET LACRE_PORTA = 'QW9988', LACRE_EXPORT = 'QW9988', LACRE_MAQUINA = 'QW9988', LACRE_VENT = "
                           "'QW9988', PLACA_IN = 'QW9988', PLACA_OUT = 'QW9988' WHERE CRUN_ID = ?"),
            {todas[3]});
    executa(QStringLiteral("DELETE FROM CNTR_RUN WHERE CRUN_ID = ?"), {todas[4]});

    const char* chaves[] = {"123", "234", "456", "C12", "LC1", "778", "D2", "1D", "1D23", "XYZ", "W99", "QW9988", "1D2", "%B", "A%B_C",
                            "B_C", "Z", "ZZ", "LC7", "NADA", "ABC1D23X",
                            // Longer than the end the index is asked for: the end alone is in a row
                            // that lacks the whole key.
                            "LC123456", "XC123456", "W1D23"};
    for (const auto& k : kTipos) {
        for (const char* ch : chaves) {
            const QString chave = QString::fromLatin1(ch);
            const std::string onde = std::string(k.coluna) + " " + ch;
            const QString coluna = QString::fromLatin1(k.coluna);
            // Placa Saida lists by gate-out time, all empty here: id order, as by gate-in.
            EXPECT_EQ(dados::existeNoTracking(db(), k.tipo, chave), !varredura(db(), coluna, chave, k.existeNoInicio).isEmpty()) << onde;
            EXPECT_EQ(ids(db(), k.tipo, chave), varredura(db(), coluna, chave, false)) << onde;
        }
    }
    // A middle part of three characters finds a plate and a seal; two characters still find them.
    EXPECT_EQ(ids(db(), TipoTracking::PlacaEntrada, QStringLiteral("1D2")), (QList<qint64>{todas[2]}));
    EXPECT_EQ(ids(db(), TipoTracking::LacreExportacao, QStringLiteral("345")), (QList<qint64>{todas[0]}));
    EXPECT_EQ(ids(db(), TipoTracking::LacreVentilacao, QStringLiteral("89")), (QList<qint64>{todas[1]}));
    EXPECT_EQ(ids(db(), TipoTracking::PlacaEntrada, QStringLiteral("D2")), (QList<qint64>{todas[2]}));
    EXPECT_FALSE(dados::existeNoTracking(db(), TipoTracking::LacrePorta, QStringLiteral("345")));
    EXPECT_TRUE(dados::existeNoTracking(db(), TipoTracking::LacrePorta, QStringLiteral("LC77")));
}

TEST_P(TrackingContem, TheEstimateNumberIsFoundByAnyPartOfTheLastRevision)
{
    const QString n = numeroComDigito(QStringLiteral("MSCU123456"));
    const qint64 cntr = unidade(n);
    const qint64 a = visita(db(), cntr, n, 1, {nuloTexto(), nuloTexto(), nuloTexto(), nuloTexto(), nuloTexto(), nuloTexto()});
    const qint64 b = visita(db(), cntr, n, 2, {nuloTexto(), nuloTexto(), nuloTexto(), nuloTexto(), nuloTexto(), nuloTexto()});
    const auto revisao = [&](qint64 crun, int rev, const char* codigo, int ultima) {
        executa(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ARM_ID, ESMT_REVISAO, ESMT_CODIGO, ESMT_STATUS, ESMT_ULT_REV, ESMT_DT_REVISAO) "
                               "VALUES (?, ?, ?, ?, 'D', ?, ?)"),
                {crun, kLinha, rev, QString::fromLatin1(codigo), ultima, QDateTime(QDate(2026, 3, 2), QTime(9, 0))});
    };
    revisao(a, 0, "MSC0004711", 0);
    revisao(a, 1, "MSC0004712", 1);
    revisao(b, 0, "msc0094711", 1);
    const struct {
        const char* chave;
        QList<qint64> visitas;
    } casos[] = {
        {"4711", {b}}, {"471", {b, a}}, {"94", {b}}, {"MSC00", {b, a}}, {"0004712", {a}}, {"C0004711", {}}, {"9", {b}},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(ids(db(), TipoTracking::Estimativa, QString::fromLatin1(caso.chave)), caso.visitas) << caso.chave;
        EXPECT_EQ(dados::existeNoTracking(db(), TipoTracking::Estimativa, QString::fromLatin1(caso.chave)), !caso.visitas.isEmpty())
            << caso.chave;
    }
    executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_CODIGO = 'MSC0000001' WHERE CRUN_ID = ?"), {b});
    EXPECT_EQ(ids(db(), TipoTracking::Estimativa, QStringLiteral("4711")), QList<qint64>());
    EXPECT_EQ(ids(db(), TipoTracking::Estimativa, QStringLiteral("0000001")), QList<qint64>{b});
}

// Read a block at a time, a list gives the same rows in the same order as read whole: visits of one
// gate-in time (ordered by their key), blocks ending on a tie, a last block short or empty, the kinds
// that join another table, and visits the list leaves out (no unit, a unit without a type, no line)
// among the newest and between listed ones, where a block has to look past them.
TEST_P(TrackingContem, TheBlocksOfAListJoinUpToTheWholeList)
{
    const QString n = numeroComDigito(QStringLiteral("MSCU123456"));
    const qint64 cntr = unidade(n);
    QList<qint64> visitas;
    for (int i = 0; i < 7; ++i) {
        const QString t = QStringLiteral("KLM%1E45").arg(i % 3);
        visitas << visita(db(), cntr, n, 1 + i / 3, {t, t, t, t, t, t});
    }
    const qint64 semTipo = unidade(numeroComDigito(QStringLiteral("MSCU654321")));
    executa(QStringLiteral("UPDATE CONTAINER SET TYPE_ID = NULL WHERE CNTR_ID = ?"), {semTipo});
    const QString t = QStringLiteral("KLM1E45");
    const qint64 semUnidade = visita(db(), cntr, n, 3, {t, t, t, t, t, t});
    const qint64 semLinha = visita(db(), cntr, n, 2, {t, t, t, t, t, t});
    const qint64 deTipoNenhum = visita(db(), semTipo, n, 3, {t, t, t, t, t, t});
    executa(QStringLiteral("UPDATE CNTR_RUN SET CNTR_ID = NULL WHERE CRUN_ID = ?"), {semUnidade});
    executa(QStringLiteral("UPDATE CNTR_RUN SET ARM_ID = NULL WHERE CRUN_ID = ?"), {semLinha});
    for (const qint64 crun : {semUnidade, semLinha, deTipoNenhum, visitas[0], visitas[6]})
        executa(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ARM_ID, ESMT_REVISAO, ESMT_CODIGO, ESMT_STATUS, ESMT_ULT_REV) "
                               "VALUES (?, ?, 0, 'MSC0042424', 'D', 1)"),
                {crun, kLinha});
    for (const qint64 crun : {visitas[1], visitas[3], visitas[4]})
        executa(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ARM_ID, ESMT_REVISAO, ESMT_CODIGO, ESMT_STATUS, ESMT_ULT_REV) "
                               "VALUES (?, ?, 0, 'MSC0031337', 'D', 1)"),
                {crun, kLinha});
    const struct {
        TipoTracking tipo;
        const char* chave;
        qsizetype linhas;
    } casos[] = {
        {TipoTracking::PlacaEntrada, "E45", 7}, {TipoTracking::PlacaSaida, "M1E", 2}, {TipoTracking::LacreVentilacao, "KLM", 7},
        {TipoTracking::Container, "", 7},       {TipoTracking::Estimativa, "1337", 3}, {TipoTracking::LacrePorta, "ZZZ", 0},
        {TipoTracking::PlacaEntrada, "M1E", 2}, {TipoTracking::Estimativa, "42424", 2},
    };
    for (const auto& caso : casos) {
        const QString chave = caso.tipo == TipoTracking::Container ? n : QString::fromLatin1(caso.chave);
        const auto inteira = dados::visitasDoTracking(db(), caso.tipo, chave);
        QList<qint64> todas;
        for (const auto& v : inteira)
            todas << v.crunId;
        ASSERT_EQ(todas.size(), caso.linhas) << caso.chave;
        for (const int quantos : {1, 2, 3, 7}) {
            QList<qint64> lidas;
            for (int inicio = 0;; inicio += quantos) {
                const auto bloco = dados::blocoDoTracking(db(), caso.tipo, chave, inicio, quantos);
                EXPECT_LE(bloco.size(), quantos);
                for (const auto& v : bloco)
                    lidas << v.crunId;
                if (bloco.size() < quantos)
                    break;
            }
            EXPECT_EQ(lidas, todas) << caso.chave << " " << quantos;
        }
    }
}

// The kinds listed by gate-in read their blocks in the list's order from the newest gate-in day
// down: many visits of one day, entered in the reverse of their times (blocks end inside the day),
// visits without a gate-in, visits whose gate-in, seal or plate changed or that were deleted after
// they were indexed, a unit's visit the list leaves out, plates stored in lower case with blanks or
// holding one trigram twice and, on SQLite, gate-ins stored as other text or as a number, which may
// belong anywhere in the list.
TEST_P(TrackingContem, BlocksInGateInOrderMatchTheWholeList)
{
    const QString n = numeroComDigito(QStringLiteral("MSCU123456"));
    const qint64 cntr = unidade(n);
    const QString t = QStringLiteral("QRS1D23");
    QList<qint64> visitas;
    for (int i = 0; i < 40; ++i)
        visitas << visita(db(), cntr, n, 1 + i % 4, {t, t, t, t, t, t});
    for (int i = 0; i < 14; ++i)   // the day of the newest visits, each entered later than an earlier hour
        executa(QStringLiteral("UPDATE CNTR_RUN SET DATA_IN = ? WHERE CRUN_ID = ?"),
                {QDateTime(QDate(2026, 3, 9), QTime(20 - i, 30)), visitas[i]});
    executa(QStringLiteral("UPDATE CNTR_RUN SET DATA_IN = NULL WHERE CRUN_ID IN (?, ?)"), {visitas[20], visitas[21]});
    executa(QStringLiteral("UPDATE CNTR_RUN SET DATA_IN = ? WHERE CRUN_ID = ?"), {QDateTime(QDate(2026, 4, 1), QTime(7, 0)), visitas[30]});
    executa(QStringLiteral("UPDATE CNTR_RUN SET PLACA_IN = 'XYZ9Z99', LACRE_EXPORT = 'XYZ9Z99' WHERE CRUN_ID = ?"), {visitas[13]});
    executa(QStringLiteral("UPDATE CNTR_RUN SET PLACA_IN = ?, LACRE_EXPORT = ? WHERE CRUN_ID = ?"), {t, t, visitas[13]});
    executa(QStringLiteral("UPDATE CNTR_RUN SET PLACA_IN = 'XYZ9Z99', LACRE_EXPORT = 'XYZ9Z99' WHERE CRUN_ID = ?"), {visitas[12]});
    executa(QStringLiteral("DELETE FROM CNTR_RUN WHERE CRUN_ID = ?"), {visitas[5]});
    executa(QStringLiteral("UPDATE CNTR_RUN SET CNTR_ID = NULL WHERE CRUN_ID = ?"), {visitas[1]});
    executa(QStringLiteral("UPDATE CNTR_RUN SET PLACA_IN = ' qrs1d23 ' WHERE CRUN_ID = ?"), {visitas[2]});
    executa(QStringLiteral("UPDATE CNTR_RUN SET PLACA_IN = 'QRS1D23D23' WHERE CRUN_ID = ?"), {visitas[3]});
    if (GetParam() == db::Engine::SQLite) {
        for (int i = 22; i < 30; ++i)
            executa(QStringLiteral("UPDATE CNTR_RUN SET DATA_IN = ? WHERE CRUN_ID = ?"), {i, visitas[i]});
        executa(QStringLiteral("UPDATE CNTR_RUN SET DATA_IN = '2026-03-09T21:00:00' WHERE CRUN_ID = ?"), {visitas[31]});
        executa(QStringLiteral("UPDATE CNTR_RUN SET DATA_IN = 'sem data' WHERE CRUN_ID = ?"), {visitas[32]});
    }
    for (const TipoTracking tipo : {TipoTracking::PlacaEntrada, TipoTracking::LacreExportacao}) {
        for (const char* ch : {"1D2", "QRS1D23", "XYZ"}) {
            const QString chave = QString::fromLatin1(ch);
            QList<qint64> todas;
            for (const auto& v : dados::visitasDoTracking(db(), tipo, chave))
                todas << v.crunId;
            // Forty visits, one deleted, one with another plate and seal, one without its unit.
            ASSERT_EQ(todas.size(), chave == QLatin1String("XYZ") ? 1 : 37) << ch;
            for (const int quantos : {1, 3, 5, 12, 50}) {
                QList<qint64> lidas;
                for (int inicio = 0;; inicio += quantos) {
                    const auto bloco = dados::blocoDoTracking(db(), tipo, chave, inicio, quantos);
                    for (const auto& v : bloco)
                        lidas << v.crunId;
                    if (bloco.size() < quantos)
                        break;
                }
                EXPECT_EQ(lidas, todas) << ch << " " << quantos;
            }
        }
    }
}

// Consultar's one read answers as the existence check and the list read apart: a key of listed visits,
// a key found only in a visit the list cannot show (its unit gone: found, nothing listed), and none.
TEST_P(TrackingContem, ConsultarFindsAndListsAsTheCheckAndTheListReadApart)
{
    const QString n = numeroComDigito(QStringLiteral("MSCU123456"));
    const qint64 cntr = unidade(n);
    const QVariantList listados{QStringLiteral("LC5501"), QStringLiteral("LC5501"), QStringLiteral("LC5501"), QStringLiteral("VT5501"),
                                QStringLiteral("KLM7E45"), QStringLiteral("KLM7E46")};
    const QVariantList ocultos{QStringLiteral("LC6601"), QStringLiteral("LC6601"), QStringLiteral("LC6601"), QStringLiteral("VT6601"),
                               QStringLiteral("XYZ9A88"), QStringLiteral("XYZ9A89")};
    const qint64 listada = visita(db(), cntr, n, 1, listados);
    const qint64 semUnidade = visita(db(), cntr, n, 2, ocultos);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CNTR_ID = NULL WHERE CRUN_ID = ?"), {semUnidade});
    for (const auto& k : kTipos) {
        for (const char* ch : {"5501", "6601", "LC55", "LC66", "7E4", "9A8", "NADA"}) {
            const QString chave = QString::fromLatin1(ch);
            const auto r = dados::consultaTracking(db(), k.tipo, chave);
            QList<qint64> bloco;
            for (const auto& v : r.primeiroBloco)
                bloco << v.crunId;
            EXPECT_EQ(r.existe, dados::existeNoTracking(db(), k.tipo, chave)) << k.coluna << " " << ch;
            EXPECT_EQ(bloco, r.existe ? ids(db(), k.tipo, chave) : QList<qint64>()) << k.coluna << " " << ch;
        }
    }
    const auto oculta = dados::consultaTracking(db(), TipoTracking::PlacaEntrada, QStringLiteral("9A8"));
    EXPECT_TRUE(oculta.existe);
    EXPECT_TRUE(oculta.primeiroBloco.isEmpty());
    const auto achada = dados::consultaTracking(db(), TipoTracking::PlacaSaida, QStringLiteral("7E46"));
    ASSERT_EQ(achada.primeiroBloco.size(), 1);
    EXPECT_EQ(achada.primeiroBloco[0].crunId, listada);
}

// The "contains" kinds read the trigram index, the seals' beginning a range of the column's index.
TEST_P(TrackingContem, TheSearchesReadTheirIndexes)
{
    const bool lite = GetParam() == db::Engine::SQLite;
    if (lite) {
        ASSERT_TRUE(db().temTabela(QStringLiteral("CNTR_RUN_BUSCA_TRGM"))) << "a biblioteca SQLite do Qt não tem FTS5 com o tokenizador trigram";
        const QString p = plano(QStringLiteral("SELECT R.CRUN_ID FROM CNTR_RUN R WHERE UPPER(TRIM(R.PLACA_IN)) LIKE '%1D2%' ESCAPE '\\' "
                                               "AND R.CRUN_ID IN (SELECT rowid FROM CNTR_RUN_BUSCA_TRGM WHERE CNTR_RUN_BUSCA_TRGM MATCH "
                                               "'{PLACA_IN} : (\"1D2\")') ORDER BY R.DATA_IN DESC, R.CRUN_ID DESC"));
        EXPECT_TRUE(p.contains(QLatin1String("CNTR_RUN_BUSCA_TRGM VIRTUAL TABLE"))) << p.toStdString();
        EXPECT_TRUE(p.contains(QLatin1String("SEARCH R USING INTEGER PRIMARY KEY"))) << p.toStdString();
        const QString e = plano(QStringLiteral("SELECT E.ESMT_ID FROM ESTIMATIVAS E WHERE UPPER(E.ESMT_CODIGO) LIKE '%471%' AND E.ESMT_ID IN "
                                               "(SELECT rowid FROM ESTIMATIVAS_ESMT_CODIGO_TRGM WHERE ESTIMATIVAS_ESMT_CODIGO_TRGM MATCH '\"471\"')"));
        EXPECT_TRUE(e.contains(QLatin1String("SEARCH E USING INTEGER PRIMARY KEY"))) << e.toStdString();
    } else {
        if (!temTrgm())
            GTEST_SKIP() << "o servidor de teste não tem pg_trgm";
        db().execRaw(QStringLiteral("SET enable_seqscan = off"));
        const QString p = plano(QStringLiteral("SELECT R.CRUN_ID FROM CNTR_RUN R WHERE UPPER(TRIM(R.PLACA_IN)) LIKE '%1D2%' ESCAPE '\\'"));
        const QString e = plano(QStringLiteral("SELECT E.ESMT_ID FROM ESTIMATIVAS E WHERE UPPER(E.ESMT_CODIGO) LIKE '%471%'"));
        db().execRaw(QStringLiteral("SET enable_seqscan = on"));
        EXPECT_TRUE(p.contains(QLatin1String("ix_cntr_run_placa_in_trgm"))) << p.toStdString();
        EXPECT_TRUE(e.contains(QLatin1String("ix_estimativas_esmt_codigo_trgm"))) << e.toStdString();
    }
    const QString faixa = lite ? QStringLiteral("SELECT 1 FROM CNTR_RUN R WHERE UPPER(TRIM(R.LACRE_PORTA)) >= 'LC1' AND UPPER(TRIM(R.LACRE_PORTA)) < 'LC2'")
                               : QStringLiteral("SELECT 1 FROM CNTR_RUN R WHERE UPPER(TRIM(R.LACRE_PORTA)) COLLATE \"C\" >= 'LC1' "
                                                "AND UPPER(TRIM(R.LACRE_PORTA)) COLLATE \"C\" < 'LC2'");
    if (!lite)
        db().execRaw(QStringLiteral("SET enable_seqscan = off"));
    const QString p = plano(faixa);
    if (!lite)
        db().execRaw(QStringLiteral("SET enable_seqscan = on"));
    EXPECT_TRUE(p.contains(lite ? QLatin1String("IX_CNTR_RUN_LACRE_PORTA_INICIO") : QLatin1String("ix_cntr_run_lacre_porta_inicio"))) << p.toStdString();
}

// A database made before the indexes gets them from the upgrade, filled from the rows it holds.
TEST_P(TrackingContem, AnUpgradeIndexesTheVisitsAlreadyStored)
{
    const auto ms = db::migracoesEmbutidas();
    qsizetype antes = 0;
    while (antes < ms.size() && !ms[antes].sql.contains(QLatin1String("CNTR_RUN_BUSCA_TRGM")))
        ++antes;
    ASSERT_LT(antes, ms.size());
    auto velho = BancoDeTeste::cria(GetParam(), false);
    ASSERT_TRUE(velho);
    db::Connection& c = velho->conexao();
    db::aplicaMigracoes(c, ms.mid(0, antes));
    // A depot and a line (the unit's type is one of the fixed rows).
    c.exec(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (1, 'SSZ', 'DEPOT SSZ', 1)"));
    c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (3, 'MSC', 'MSC', 'A', 'T')"));
    const qint64 cntr = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, ARM_ID) VALUES ('MSCU1234565', 1, 3) RETURNING CNTR_ID")).toLongLong();
    const qint64 crun = visita(c, cntr, QStringLiteral("MSCU1234565"), 1, {QStringLiteral("LC5501"), QStringLiteral("LC5502"), QStringLiteral("LC5503"), QStringLiteral("VT5504"), QStringLiteral("KLM7E45"), QStringLiteral("KLM7E46")});
    c.exec(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ARM_ID, ESMT_REVISAO, ESMT_CODIGO, ESMT_STATUS, ESMT_ULT_REV) VALUES (?, 3, 0, 'MSC0031337', 'D', 1)"),
           {crun});
    db::aplicaMigracoes(c, ms);
    EXPECT_EQ(db::versaoDoBanco(c), db::ultimaVersao(ms));
    if (GetParam() == db::Engine::SQLite) {
        ASSERT_TRUE(c.temTabela(QStringLiteral("CNTR_RUN_BUSCA_TRGM")));
        ASSERT_TRUE(c.temTabela(QStringLiteral("ESTIMATIVAS_ESMT_CODIGO_TRGM")));
        for (const char* t : {"CNTR_RUN_BUSCA_TRGM", "ESTIMATIVAS_ESMT_CODIGO_TRGM"})
            EXPECT_NO_THROW(c.execRaw(QStringLiteral("INSERT INTO %1 (%1, rank) VALUES ('integrity-check', 1)").arg(QLatin1String(t)))) << t;
        EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN_BUSCA_TRGM WHERE CNTR_RUN_BUSCA_TRGM MATCH '{PLACA_OUT} : \"E46\"'")).toInt(), 1);
        ASSERT_TRUE(c.temTabela(QStringLiteral("CNTR_RUN_ENTRADA_TRGM")));
        EXPECT_NO_THROW(c.execRaw(QStringLiteral("INSERT INTO CNTR_RUN_ENTRADA_TRGM (CNTR_RUN_ENTRADA_TRGM, rank) VALUES ('integrity-check', 1)")));
        EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN_ENTRADA_TRGM WHERE CNTR_RUN_ENTRADA_TRGM MATCH '{PLACA_IN} : \"E45\"'")).toInt(), 1);
    } else if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_extension WHERE extname = 'pg_trgm'")).toInt() > 0) {
        EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE indexname = 'ix_cntr_run_placa_out_trgm'")).toInt(), 1);
    }
    EXPECT_EQ(ids(c, TipoTracking::PlacaSaida, QStringLiteral("7E4")), QList<qint64>{crun});
    EXPECT_EQ(dados::blocoDoTracking(c, TipoTracking::PlacaEntrada, QStringLiteral("7E4"), 0, dados::kVisitasTrackingPorBloco).size(), 1);
    EXPECT_EQ(ids(c, TipoTracking::LacreVentilacao, QStringLiteral("550")), QList<qint64>{crun});
    EXPECT_EQ(ids(c, TipoTracking::Estimativa, QStringLiteral("313")), QList<qint64>{crun});
    EXPECT_TRUE(dados::existeNoTracking(c, TipoTracking::LacreMaquinario, QStringLiteral("LC55")));
}

QV_NOS_DOIS_BANCOS(TrackingContem);

}  // namespace
}  // namespace qv::test
