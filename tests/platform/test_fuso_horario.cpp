#include "platform/relogio/FusoHorario.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>

using namespace qv;

namespace {

// The local offset at noon of a winter day in Brazil (no daylight saving there since 2019, none in Japan).
int deslocamento()
{
    return QDateTime(QDate(2026, 7, 1), QTime(12, 0)).offsetFromUtc();
}

// A zone file put in place as the system puts one: written apart and moved over the old one.
bool poe(const QString& origem, const QString& destino)
{
    const QString novo = destino + QStringLiteral(".novo");
    QFile::remove(novo);
    return QFile::copy(origem, novo) && std::rename(QFile::encodeName(novo).constData(), QFile::encodeName(destino).constData()) == 0;
}

}  // namespace

// TZ names the zone file, which is read once; a file put in its place is read at the next check, a
// missing one keeps the zone read, and a TZ someone else set is left alone.
TEST(FusoHorario, FollowsTheZoneFileThroughTheCheck)
{
    const QString saoPaulo = QStringLiteral("/usr/share/zoneinfo/America/Sao_Paulo");
    const QString toquio = QStringLiteral("/usr/share/zoneinfo/Asia/Tokyo");
    if (!QFile::exists(saoPaulo) || !QFile::exists(toquio))
        GTEST_SKIP() << "sem os arquivos de fuso (tzdata)";
    // The suite's main follows the system's file: given back at the end.
    const QByteArray antes = qgetenv("TZ");
    const bool doSistema = antes == QByteArrayLiteral(":/etc/localtime");
    relogio::largaFuso();
    const QByteArray semNada = qgetenv("TZ");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString arquivo = dir.filePath(QStringLiteral("localtime"));
    ASSERT_TRUE(poe(saoPaulo, arquivo));

    if (semNada.isNull()) {
        ASSERT_TRUE(relogio::acompanhaFuso(arquivo));
        EXPECT_EQ(qgetenv("TZ"), QByteArrayLiteral(":") + QFile::encodeName(arquivo));
        EXPECT_EQ(deslocamento(), -3 * 3600);
        EXPECT_FALSE(relogio::confereFuso());
        EXPECT_FALSE(relogio::acompanhaFuso(arquivo)) << "once only";

        ASSERT_TRUE(poe(toquio, arquivo));
        EXPECT_TRUE(relogio::confereFuso());
        EXPECT_EQ(deslocamento(), 9 * 3600);
        EXPECT_FALSE(relogio::confereFuso());

        ASSERT_TRUE(QFile::remove(arquivo));
        EXPECT_FALSE(relogio::confereFuso());
        EXPECT_EQ(deslocamento(), 9 * 3600);

        // Someone else's TZ now: the check leaves it, and the file put back is not read.
        qputenv("TZ", "UTC");
        tzset();
        ASSERT_TRUE(poe(saoPaulo, arquivo));
        EXPECT_FALSE(relogio::confereFuso());
        EXPECT_EQ(deslocamento(), 0);
        relogio::largaFuso();
        EXPECT_EQ(qgetenv("TZ"), QByteArrayLiteral("UTC"));
        qunsetenv("TZ");
        tzset();
    }
    // A TZ already set is the user's: nothing is done.
    qputenv("TZ", "America/Sao_Paulo");
    EXPECT_FALSE(relogio::acompanhaFuso(arquivo));
    EXPECT_EQ(qgetenv("TZ"), QByteArrayLiteral("America/Sao_Paulo"));

    if (semNada.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", semNada);
    tzset();
    if (doSistema)
        relogio::acompanhaFuso(QStringLiteral("/etc/localtime"));
}
