/*
 * Checks the server clock texts, the LOGS_TALVIK row that GravaLog writes and the two readers of
 * CONFIGURACAO against a test database. The cases share one fixture that adds nothing to its base,
 * and each test prepares the rows it needs. They are TEST_P cases, so they run only through the
 * instantiation at the end.
 */
#include "common/Falha.h"
#include "common/Log.h"
#include "support/BancoDeTeste.h"

using namespace qv;
using namespace qv::test;

namespace {

class RelogioELog : public TesteBanco {};

TEST_P(RelogioELog, ServerClockTexts)
{
    const QString data = DataServidor();
    // The date takes the first 10 characters, so 20 more follow it.
    EXPECT_EQ(data.size(), 30);
    EXPECT_EQ(QDate::fromString(data.left(10), QStringLiteral("yyyy-MM-dd")), db().hojeServidor());
    const QString dataHora = DataHoraServidor();
    EXPECT_EQ(dataHora.size(), 19);
    EXPECT_TRUE(QDateTime::fromString(dataHora, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
}

TEST_P(RelogioELog, LogRowTrimsWhatItShouldAndStampsServerTime)
{
    // Outer spaces on each argument tell trimmed columns from untrimmed ones: document, routine
    // and program lose them, activity and user keep them. The apostrophe must reach the column
    // intact.
    GravaLog(QStringLiteral("  MSCU1234566 "), QStringLiteral(" Container - Talvik "), QStringLiteral(" Inclusao "),
             QStringLiteral(" ANA "), QStringLiteral(" D'Avila "));
    auto q = db().exec(QStringLiteral("SELECT LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_USER, LOGS_PROG, LOGS_DATA FROM LOGS_TALVIK"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("MSCU1234566"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Container - Talvik"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral(" Inclusao "));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral(" ANA "));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("D'Avila"));
    const QDateTime quando = db::Connection::dataHora(q.value(5));
    // secsTo is signed, so qAbs accepts a gap of five seconds either way between the write and
    // this reading.
    EXPECT_LE(qAbs(quando.secsTo(db().agoraServidor())), 5);

    // Only spaces are trimmed: other blanks stay, as the records trim.
    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
    // QString::trimmed() would also strip the tabs and the newline.
    GravaLog(QStringLiteral(" \tDOC\n "), QStringLiteral("\tRotina "), QStringLiteral("Alteracao"), QStringLiteral("ANA"),
             QStringLiteral(" Tela\t"));
    q = db().exec(QStringLiteral("SELECT LOGS_DOC, LOGS_ROTINA, LOGS_PROG FROM LOGS_TALVIK"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("\tDOC\n"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("\tRotina"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("Tela\t"));
}

TEST_P(RelogioELog, LogRowGoesWithTheSaveThatWroteIt)
{
    // The exception comes after the log row is written, so a count of 0 shows the row was rolled
    // back, and the exception still reaches the caller.
    EXPECT_THROW(db().transaction([&] {
        GravaLog(QStringLiteral("X"), QStringLiteral("Porto - Talvik"), QStringLiteral("Inclusao"), QStringLiteral("U"),
                 QStringLiteral("Porto"));
        throw std::runtime_error("a gravação falhou depois do log");
    }), std::runtime_error);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);
}

TEST_P(RelogioELog, CompanyNameAndRepairTableFlagReadTheFirstConfigurationRow)
{
    // With no row the flag falls back to F, while the name throws.
    executa(QStringLiteral("DELETE FROM CONFIGURACAO"));
    EXPECT_EQ(TabelaReparoOffHire(), QStringLiteral("F"));
    EXPECT_THROW(NomeEmpresa(), Falha);
    executa(QStringLiteral("INSERT INTO CONFIGURACAO (CONF_ID, CONF_APELIDO, CONF_APELIDO_COMP, CONF_TAB_REP_OFF, CONF_INTERCAMBIO) "
                           "VALUES (10, 'Depot  ', '  Santos sul', 'T', 0)"));
    executa(QStringLiteral("INSERT INTO CONFIGURACAO (CONF_ID, CONF_APELIDO, CONF_APELIDO_COMP, CONF_TAB_REP_OFF, CONF_INTERCAMBIO) "
                           "VALUES (20, 'Outro', 'Depot', 'F', 0)"));
    // 'Depot  ' and '  Santos sul' lose their outer spaces, are joined by one space and put in
    // capitals. Row 20 would give OUTRO DEPOT and F instead.
    EXPECT_EQ(NomeEmpresa(), QStringLiteral("DEPOT SANTOS SUL"));
    EXPECT_EQ(TabelaReparoOffHire(), QStringLiteral("T"));
}

QV_NOS_DOIS_BANCOS(RelogioELog);

}  // namespace
