/*
 * Checks how a draft is turned into an xdg-email argument list and how the end of that tool is
 * turned into a result. The list is first compared with a written-out expectation. After that a
 * fixture writes a small shell script into a temporary folder, and the sender runs it in place of
 * the real tool. The script records what it received and ends as told, so the tests compare the
 * record with the computed list and the reported result with the chosen exit code.
 */
#include "platform/mail/Email.h"
#include "support/ImprimeQt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv::mail;

namespace {

// The attachments are only paths under the given folder and no file is created for them. A missing
// attachment is therefore expected to be reported through the tool's exit code 2, not noticed
// beforehand.
Rascunho exemplo(const QString& pasta)
{
    Rascunho r;
    r.para = {QStringLiteral("operacao@linha.com.br"), QStringLiteral("José Araújo <jose@linha.com.br>")};
    r.copia = {QStringLiteral("--attach")};  // an address that looks like an option stays an address
    r.copiaOculta = {QStringLiteral("arquivo@deposito.com.br")};
    // A shell reading this text would expand the $( ) part and split at ; and |, so the subject
    // only arrives unchanged if it travels as one argument of its own.
    r.assunto = QStringLiteral("Autorização de devolução – MSCU1234566 $(rm -rf ~) \"x\" 'y' & ; |");
    // Each CRLF has to come out as a single LF, and the blank line at the end is kept: four CRLF
    // here, four LF in the expected body.
    r.corpo = QStringLiteral("Prezados,\r\nsegue a autorização.\r\nAté logo.\r\n\r\n");
    r.anexos = {pasta + QStringLiteral("/termo ção.pdf"), pasta + QStringLiteral("/fotos;1.pdf")};
    return r;
}

TEST(EmailXdg, ArgumentListOfADraft)
{
    const Rascunho r = exemplo(QStringLiteral("/tmp/x"));
    EXPECT_EQ(EntregaXdgEmail::argumentos(r),
              (QStringList{QStringLiteral("--utf8"),
                           QStringLiteral("--to"), QStringLiteral("operacao@linha.com.br"),
                           QStringLiteral("--to"), QStringLiteral("José Araújo <jose@linha.com.br>"),
                           QStringLiteral("--cc"), QStringLiteral("--attach"),
                           QStringLiteral("--bcc"), QStringLiteral("arquivo@deposito.com.br"),
                           QStringLiteral("--subject"), r.assunto,
                           QStringLiteral("--body"), QStringLiteral("Prezados,\nsegue a autorização.\nAté logo.\n\n"),
                           QStringLiteral("--attach"), QStringLiteral("/tmp/x/termo ção.pdf"),
                           QStringLiteral("--attach"), QStringLiteral("/tmp/x/fotos;1.pdf")}));
    // Empty subject and body are left out (the tool refuses empty values).
    Rascunho so;
    so.para = {QStringLiteral("a@b.com")};
    EXPECT_EQ(EntregaXdgEmail::argumentos(so), (QStringList{QStringLiteral("--utf8"), QStringLiteral("--to"), QStringLiteral("a@b.com")}));
}

// A stand-in for xdg-email that records its arguments (NUL-separated) and ends with a given code.
class FalsoXdgEmail : public ::testing::Test {
protected:
    // Each call overwrites the same script, so a sender made from an earlier call would run the
    // newest one.
    QString programa(int codigo, int segundos = 0)
    {
        const QString caminho = pasta.filePath(QStringLiteral("xdg-email"));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The record is emptied first, so arguments of an earlier run never mix in. NUL ends each
        // argument because the body itself contains line breaks. The sleep comes after the
        // recording.
        f.write(QStringLiteral("#!/bin/sh\n"
                               ": > '%1'\n"
                               "for a in \"$@\"; do printf '%s\\0' \"$a\" >> '%1'; done\n"
                               "sleep %2\n"
                               "exit %3\n")
                    .arg(registro(), QString::number(segundos), QString::number(codigo))
                    .toUtf8());
        // Closing flushes the text, and Linux refuses to execute a file that is still open for
        // writing.
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return caminho;
    }
    QString registro() const { return pasta.filePath(QStringLiteral("argumentos")); }
    QStringList argumentosRecebidos() const
    {
        QFile f(registro());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList out;
        for (const QByteArray& a : f.readAll().split('\0'))
            out << QString::fromUtf8(a);
        // Splitting "a\0b\0" gives "a", "b" and an empty tail. Only that tail is dropped, so an
        // empty last argument would still be seen.
        if (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        return out;
    }
    QTemporaryDir pasta;
};

TEST_F(FalsoXdgEmail, EveryValueReachesTheToolAsItsOwnArgument)
{
    const Rascunho r = exemplo(pasta.path());
    EntregaXdgEmail e(programa(0));
    const Entrega resultado = e.entrega(r);
    EXPECT_EQ(resultado.resultado, Resultado::Aberto);
    EXPECT_EQ(argumentosRecebidos(), EntregaXdgEmail::argumentos(r));
}

TEST_F(FalsoXdgEmail, ExitCodesTellWhatHappened)
{
    const Rascunho r = exemplo(pasta.path());
    // Codes 3 and 4 share one result, while 1 and 5 both fall into the general failure.
    const struct {
        int codigo;
        Resultado resultado;
    } casos[] = {
        {0, Resultado::Aberto},
        {2, Resultado::AnexoNaoEncontrado},
        {3, Resultado::SemProgramaDeEmail},
        {4, Resultado::SemProgramaDeEmail},
        {1, Resultado::Falhou},
        {5, Resultado::Falhou},
    };
    for (const auto& c : casos) {
        EntregaXdgEmail e(programa(c.codigo));
        const Entrega resultado = e.entrega(r);
        EXPECT_EQ(resultado.resultado, c.resultado) << c.codigo;
        if (c.codigo != 0)
            EXPECT_EQ(resultado.codigo, c.codigo);
    }
    // A program that cannot be started gives the same result as codes 3 and 4.
    EXPECT_EQ(EntregaXdgEmail(pasta.filePath(QStringLiteral("nao-existe"))).entrega(r).resultado, Resultado::SemProgramaDeEmail);
}

TEST_F(FalsoXdgEmail, MailClientStillRunningCountsAsOpened)
{
    // The tool runs the mail client in its foreground when the client was not running yet.
    EntregaXdgEmail e(programa(0, 3), 300);
    // The script sleeps 3 seconds before its exit, playing the part of a client that stays open.
    EXPECT_EQ(e.entrega(exemplo(pasta.path())).resultado, Resultado::Aberto);
}

}  // namespace
