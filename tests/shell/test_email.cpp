/*
 * Checks what clsOutlook::SendMail hands to the mail client and what it tells the user when it
 * cannot. A fake delivery takes the place of the real one for the length of a test, keeps the
 * drafts it gets and answers with a result the test chooses. The prompt recorder holds the
 * messages, so a test reads the outcome from three places: the return value, the drafts and the
 * prompts. Attachments are real files in a temporary folder, because their existence is part of
 * what is checked.
 */
#include "platform/mail/Email.h"
#include "shell/clsOutlook.h"
#include "support/PromptRecorder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// Records the drafts instead of handing them to a mail client.
class EntregaFalsa : public mail::EntregaRascunho {
public:
    mail::Entrega entrega(const mail::Rascunho& r) override
    {
        rascunhos << r;
        // Aberto carries the code 0; a test that sets another result gets a non-zero code with it.
        return {resultado, resultado == mail::Resultado::Aberto ? 0 : 3};
    }
    QList<mail::Rascunho> rascunhos;
    mail::Resultado resultado = mail::Resultado::Aberto;
};

class Email : public ::testing::Test {
protected:
    // The call returns the delivery that was in place; TearDown puts it back so that no pointer to
    // falsa outlives the test.
    void SetUp() override { anterior = mail::defineEntregaEmail(&falsa); }
    void TearDown() override { mail::defineEntregaEmail(anterior); }
    QString arquivo(const QString& nome)
    {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // f closes as it goes out of scope, so the file is complete on disk when SendMail looks
        // for it.
        f.write("%PDF-1.4\n");
        return caminho;
    }

    EntregaFalsa falsa;
    mail::EntregaRascunho* anterior = nullptr;
    PromptRecorder prompts;
    QTemporaryDir pasta;
};

TEST_F(Email, DraftAsHandedToTheMailClient)
{
    const QString termo = arquivo(QStringLiteral("Termo de devolução.pdf"));
    const QString fotos = arquivo(QStringLiteral("MSCU1234566 fotos.pdf"));
    QString para = QStringLiteral("operacao@linha.com.br, José <jose@linha.com.br>");
    // The closing comma becomes a semicolon in the text, yet yields no third recipient: the list
    // expected below has two.
    QString cc = QStringLiteral("a@deposito.com.br;b@deposito.com.br,");
    QString cco;
    ASSERT_TRUE(clsOutlook().SendMail(para, QStringLiteral("Autorização – MSCU1234566"),
                                      QStringLiteral("Prezados,\r\nsegue a autorização de devolução."), cc,
                                      {QString(), termo, QString(), fotos}, cco));
    EXPECT_TRUE(prompts.mensagens().isEmpty());
    // The caller's lists now use ";" throughout.
    EXPECT_EQ(para, QStringLiteral("operacao@linha.com.br; José <jose@linha.com.br>"));
    EXPECT_EQ(cc, QStringLiteral("a@deposito.com.br;b@deposito.com.br;"));
    EXPECT_EQ(cco, QString());

    ASSERT_EQ(falsa.rascunhos.size(), 1);
    mail::Rascunho esperado;
    esperado.para = {QStringLiteral("operacao@linha.com.br"), QStringLiteral("José <jose@linha.com.br>")};
    esperado.copia = {QStringLiteral("a@deposito.com.br"), QStringLiteral("b@deposito.com.br")};
    esperado.assunto = QStringLiteral("Autorização – MSCU1234566");
    // Two line breaks are added after the body; with an empty body they are all that is left, as
    // the last test shows.
    esperado.corpo = QStringLiteral("Prezados,\r\nsegue a autorização de devolução.\r\n\r\n");
    esperado.anexos = {termo, fotos};  // empty entries skipped, list order kept
    const mail::Rascunho& r = falsa.rascunhos[0];
    EXPECT_EQ(r.para, esperado.para);
    EXPECT_EQ(r.copia, esperado.copia);
    EXPECT_EQ(r.copiaOculta, QStringList());
    EXPECT_EQ(r.assunto, esperado.assunto);
    EXPECT_EQ(r.corpo, esperado.corpo);
    EXPECT_EQ(r.anexos, esperado.anexos);
    EXPECT_TRUE(r == esperado);
}

TEST_F(Email, MissingAttachmentIsRefusedNotDropped)
{
    const QString termo = arquivo(QStringLiteral("termo.pdf"));
    const QString falta = pasta.filePath(QStringLiteral("fotos.pdf"));
    QString para = QStringLiteral("a@b.com"), cc, cco;
    EXPECT_FALSE(clsOutlook().SendMail(para, QStringLiteral("x"), QStringLiteral("y"), cc, {termo, falta}, cco));
    // One missing file stops the whole draft, although termo.pdf exists.
    EXPECT_TRUE(falsa.rascunhos.isEmpty());
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].texto,
              QStringLiteral("Arquivo anexo não encontrado:\n%1\n\nO e-mail não foi aberto.").arg(falta));
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante !"));

    // A folder is no document either.
    prompts.limpa();
    EXPECT_FALSE(clsOutlook().SendMail(para, QStringLiteral("x"), QStringLiteral("y"), cc, {pasta.path()}, cco));
    EXPECT_EQ(prompts.mensagens().size(), 1);
    EXPECT_TRUE(falsa.rascunhos.isEmpty());
}

TEST_F(Email, NoMailClientSetUpIsSaidPlainly)
{
    falsa.resultado = mail::Resultado::SemProgramaDeEmail;
    QString para = QStringLiteral("a@b.com"), cc, cco = QStringLiteral("c@d.com");
    EXPECT_FALSE(clsOutlook().SendMail(para, QStringLiteral("x"), QString(), cc, {}, cco));
    // The draft reaches the delivery before the failure is known, so it is recorded although
    // SendMail returns false.
    ASSERT_EQ(falsa.rascunhos.size(), 1);
    EXPECT_EQ(falsa.rascunhos[0].copiaOculta, QStringList{QStringLiteral("c@d.com")});
    EXPECT_EQ(falsa.rascunhos[0].corpo, QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(prompts.textos(),
              QStringList{QStringLiteral("Não há programa de e-mail configurado neste computador.\n"
                                         "Configure um programa de e-mail padrão e tente de novo; o e-mail não foi aberto.")});
}

}  // namespace
