// `quorvel-setup proteger` run as the administrator runs it, the password given on standard input: an
// empty one (or blanks) is refused with a clear message and no line printed; a real one gives the
// protected "PASS ROZ=" line.
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace {

struct Saida {
    int codigo = -1;
    QString out, err;
};

Saida protege(const QByteArray& entrada)
{
    QProcess p;
    p.start(QStringLiteral(QUORVEL_SETUP), {QStringLiteral("proteger")});
    if (!p.waitForStarted(10000))
        return {};
    p.write(entrada);
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

TEST(SetupProteger, AnEmptyPasswordIsRefusedAndARealOneIsProtected)
{
    for (const QByteArray& vazia : {QByteArray("\n"), QByteArray("   \n"), QByteArray()}) {
        SCOPED_TRACE(vazia.toStdString());
        const Saida s = protege(vazia);
        EXPECT_EQ(s.codigo, 2);
        EXPECT_FALSE(s.out.contains(QStringLiteral("PASS ROZ="))) << s.out.toStdString();
        EXPECT_TRUE(s.err.contains(QStringLiteral("A senha do banco de dados não pode ser vazia; nada foi gerado."))) << s.err.toStdString();
    }
    const Saida s = protege("Segredo#2026\n");
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.startsWith(QStringLiteral("PASS ROZ="))) << s.out.toStdString();
    EXPECT_FALSE(s.out.contains(QStringLiteral("Segredo")));
}

}  // namespace
