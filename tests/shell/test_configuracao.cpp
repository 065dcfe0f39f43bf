/*
 * Checks the start-up path from the settings file to an open database. The first suite passes text
 * through interpretaConfiguracao, or bytes on disk through leConfiguracao, and hands the result to
 * parametrosConexao or chaveCredenciaisDaConfiguracao; a refused setting surfaces as FalhaInicio.
 * The Inicio suite puts a file in a temporary folder and starts through frmLogin::carrega or
 * iniciaSistema, then looks at the recorded messages, the session and the current database. That
 * database is shared state outside the fixture, so it is cleared after each test.
 */
#include "platform/db/Migrations.h"
#include "platform/seguranca/Credenciais.h"
#include "platform/seguranca/Protecao.h"
#include "shell/Configuracao.h"
#include "shell/Sessao.h"
#include "shell/frmLogin.h"
#include "support/BancoDeTeste.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

TEST(ArquivoDeConfiguracao, ParsesLineByLine)
{
    struct Caso {
        const char* nome;
        QString texto;
        // A pointer to member lets each row name the field it checks, so one loop serves them all.
        QString ArquivoConfiguracao::*campo;
        QString esperado;
    };
    // Five characters over the 40 limit; q40 below sits exactly on it.
    const QString q45 = QString(45, QLatin1Char('x'));
    const QString q40 = QString(40, QLatin1Char('y'));
    // The cut comes before the trim. Two spaces and 40 letters make 42 characters after the "=";
    // the first 40 are kept, that is two spaces and 38 letters, and trimming leaves 38. A missing
    // PRN or ESTIMATIVA takes its default, but one written empty stays empty. ARQUIVO is exempt
    // from the cut, because a shortened path would point to another file.
    const Caso casos[] = {
        {"spaces around key and value", QStringLiteral("  USER ROZ  =  sa  \n"), &ArquivoConfiguracao::usuario, QStringLiteral("sa")},
        {"key compared with its case", QStringLiteral("user roz=sa\n"), &ArquivoConfiguracao::usuario, QString()},
        {"only spaces trimmed around the key", QStringLiteral("\tUSER ROZ=sa\n"), &ArquivoConfiguracao::usuario, QString()},
        {"only spaces trimmed around the value", QStringLiteral("USER ROZ= \tsa\t \n"), &ArquivoConfiguracao::usuario, QStringLiteral("\tsa\t")},
        {"a second = belongs to the value", QStringLiteral("PASS ROZ=ab=cd\n"), &ArquivoConfiguracao::senha, QStringLiteral("ab=cd")},
        {"value cut to 40", QStringLiteral("SERV ROZ=") + q45, &ArquivoConfiguracao::servidor, q45.left(40)},
        {"spaces after = count against 40", QStringLiteral("SERV ROZ=  ") + q40, &ArquivoConfiguracao::servidor, q40.left(38)},
        {"last line wins", QStringLiteral("PRN=U\r\nPRN=L\r\n"), &ArquivoConfiguracao::modoImpressao, QStringLiteral("L")},
        {"missing PRN is M", QStringLiteral("USER ROZ=sa"), &ArquivoConfiguracao::modoImpressao, QStringLiteral("M")},
        {"empty PRN is empty", QStringLiteral("PRN=\n"), &ArquivoConfiguracao::modoImpressao, QString()},
        {"missing ESTIMATIVA is N", QString(), &ArquivoConfiguracao::modoEstimativa, QStringLiteral("N")},
        {"empty ESTIMATIVA is empty", QStringLiteral("ESTIMATIVA=   "), &ArquivoConfiguracao::modoEstimativa, QString()},
        {"line without = skipped", QStringLiteral("USER ROZ\nUSER ROZ=x\n\nlixo"), &ArquivoConfiguracao::usuario, QStringLiteral("x")},
        {"unknown key skipped", QStringLiteral("OUTRA=1\nPRN=U"), &ArquivoConfiguracao::modoImpressao, QStringLiteral("U")},
        {"database file kept whole", QStringLiteral("ARQUIVO=") + q45, &ArquivoConfiguracao::arquivo, q45},
    };
    for (const auto& c : casos) {
        const ArquivoConfiguracao cfg = interpretaConfiguracao(c.texto);
        // QString treats null and empty as equal, so rows expecting QString() accept either.
        EXPECT_EQ(cfg.*(c.campo), c.esperado) << c.nome;
    }
}

TEST(ArquivoDeConfiguracao, ProtectedPasswordIsReadWholeAndOpensOnlyOnItsMachine)
{
    // Identities are passed in explicitly, so this test does not depend on the host having one.
    const QByteArray maquina("maquina-a"), outra("maquina-b");
    const QString protegida = seguranca::protege(QStringLiteral("S3nh@=longa"), maquina);
    ASSERT_TRUE(seguranca::protegido(protegida));
    // Being longer than 40 is what gives the next check its worth: the cut applied to plain values
    // would destroy a protected one.
    EXPECT_GT(protegida.size(), 40);
    const auto cfg = interpretaConfiguracao(QStringLiteral("PASS ROZ= ") + protegida + QStringLiteral(" \n"));
    EXPECT_EQ(cfg.senha, protegida);
    EXPECT_EQ(seguranca::desprotege(cfg.senha, maquina), QStringLiteral("S3nh@=longa"));
    // A wrong machine, or a text four characters short as below, yields no value at all rather
    // than a garbled password.
    EXPECT_EQ(seguranca::desprotege(cfg.senha, outra), std::nullopt);
    EXPECT_EQ(seguranca::desprotege(protegida.left(protegida.size() - 4), maquina), std::nullopt);
    // Each protection uses a new nonce.
    EXPECT_NE(seguranca::protege(QStringLiteral("x"), maquina), seguranca::protege(QStringLiteral("x"), maquina));
}

// The key that encrypts the credentials kept in the database: read whole, plain or protected for this
// machine; anything else stops the start-up with a message naming the setting.
TEST(ArquivoDeConfiguracao, CredentialsKeyIsReadWholeAndRefusedWhenItIsNoKey)
{
    const QString chave = seguranca::novaChave();
    // The key's text also exceeds 40 characters, so the usual cut must not touch this setting.
    ASSERT_GT(chave.size(), 40);
    const QByteArray bytes = chaveCredenciaisDaConfiguracao(interpretaConfiguracao(QStringLiteral("CHAVE CREDENCIAIS= ") + chave + QStringLiteral("\n")));
    EXPECT_EQ(bytes.size(), seguranca::tamanhoChave());
    // A file without the key is accepted and gives an empty array; callers have to tell that apart
    // from a usable key.
    EXPECT_TRUE(chaveCredenciaisDaConfiguracao(interpretaConfiguracao(QStringLiteral("USER ROZ=sa"))).isEmpty());
    // Here protege uses the host's own identity, so the check is left out on a host that has none.
    if (!seguranca::identidadeDaMaquina().isEmpty()) {
        const auto protegida = interpretaConfiguracao(QStringLiteral("CHAVE CREDENCIAIS=") + seguranca::protege(chave));
        EXPECT_EQ(chaveCredenciaisDaConfiguracao(protegida), bytes);
    }
    // Three ways to be no key: a valid one cut short, text that is not base64, and one protected
    // for another machine.
    for (const QString& ruim : {chave.left(20), QStringLiteral("não é base64!"), seguranca::protege(chave, "outra-maquina")}) {
        const auto cfg = interpretaConfiguracao(QStringLiteral("CHAVE CREDENCIAIS=") + ruim);
        try {
            chaveCredenciaisDaConfiguracao(cfg);
            // Records the failure without leaving the loop, so the remaining values are still
            // tried.
            ADD_FAILURE() << "aceitou " << ruim.toStdString();
        } catch (const FalhaInicio& e) {
            EXPECT_TRUE(e.descricao.contains(QStringLiteral("CHAVE CREDENCIAIS"))) << e.descricao.toStdString();
        }
    }

    // What one workstation encrypts with the key, another opens with the same key, and only with it.
    const QString guardada = seguranca::cifraCredencial(QStringLiteral("sénha'1"), bytes);
    EXPECT_TRUE(seguranca::cifrada(guardada));
    // Looks for the plain ASCII part of the secret, which would show up if the text were stored
    // unencrypted, whatever happened to the accented letter.
    EXPECT_FALSE(guardada.contains(QStringLiteral("nha")));
    // Encrypting the same secret twice gives different texts, so stored values cannot be compared
    // to find equal passwords; they have to be decrypted first.
    EXPECT_NE(guardada, seguranca::cifraCredencial(QStringLiteral("sénha'1"), bytes));
    EXPECT_EQ(seguranca::decifraCredencial(guardada, bytes), QStringLiteral("sénha'1"));
    // A wrong key and a shortened text both give nullopt, so a caller can tell failure from an
    // empty secret.
    EXPECT_EQ(seguranca::decifraCredencial(guardada, *seguranca::chaveDoTexto(seguranca::novaChave())), std::nullopt);
    EXPECT_EQ(seguranca::decifraCredencial(guardada.left(guardada.size() - 3), bytes), std::nullopt);
    // A value stored before the credentials were encrypted is its own secret.
    EXPECT_EQ(seguranca::decifraCredencial(QStringLiteral("antiga"), bytes), QStringLiteral("antiga"));
}

TEST(ArquivoDeConfiguracao, ConnectionSettings)
{
    // Without BANCO the engine is PostgreSQL, and without BASE the database is zoridaviz. The
    // password comes from the second argument, not from the parsed file, which may hold it in
    // protected form.
    auto p = parametrosConexao(interpretaConfiguracao(QStringLiteral("SERV ROZ=db01:6543\nUSER ROZ=u")), QStringLiteral("s"),
                               QStringLiteral("/opt/q"));
    EXPECT_EQ(p.engine, db::Engine::PostgreSQL);
    EXPECT_EQ(p.servidor, QStringLiteral("db01"));
    EXPECT_EQ(p.porta, 6543);
    EXPECT_EQ(p.banco, QStringLiteral("zoridaviz"));
    EXPECT_EQ(p.usuario, QStringLiteral("u"));
    EXPECT_EQ(p.senha, QStringLiteral("s"));

    // The value of BANCO is accepted in lower case although keys are case-sensitive. A relative
    // ARQUIVO is resolved against the folder in the third argument: /opt/q plus dados/q.db.
    p = parametrosConexao(interpretaConfiguracao(QStringLiteral("BANCO=sqlite\nARQUIVO=dados/q.db")), {}, QStringLiteral("/opt/q"));
    EXPECT_EQ(p.engine, db::Engine::SQLite);
    EXPECT_EQ(p.arquivo, QStringLiteral("/opt/q/dados/q.db"));

    EXPECT_THROW(parametrosConexao(interpretaConfiguracao(QStringLiteral("BANCO=ORACLE")), {}, {}), FalhaInicio);
}

// How long a save waits for rows another workstation holds: 15 s unless the file says otherwise, in
// whole seconds from 1 to 600, on both engines; anything else stops the start with its own message.
TEST(ArquivoDeConfiguracao, LockWaitInSeconds)
{
    const struct {
        const char* texto;
        // The file gives seconds and the parameter is in milliseconds, so 30 becomes 30000.
        int ms;   // -1: refused
    } casos[] = {
        {"SERV ROZ=db01", 15000},        {"SERV ROZ=db01\nESPERA BLOQUEIO=30", 30000},
        {"BANCO=SQLITE\nESPERA BLOQUEIO= 5 ", 5000}, {"SERV ROZ=db01\nESPERA BLOQUEIO=0", -1},
        {"SERV ROZ=db01\nESPERA BLOQUEIO=601", -1}, {"SERV ROZ=db01\nESPERA BLOQUEIO=15s", -1},
    };
    // 0 and 601 sit just outside the two ends of the range, and "15s" is refused rather than read
    // as 15.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const ArquivoConfiguracao cfg = interpretaConfiguracao(QString::fromLatin1(c.texto));
        if (c.ms < 0) {
            EXPECT_THROW(parametrosConexao(cfg, {}, QStringLiteral("/opt/q")), FalhaInicio);
            continue;
        }
        EXPECT_EQ(parametrosConexao(cfg, {}, QStringLiteral("/opt/q")).esperaBloqueioMs, c.ms);
    }
}

// The server's port, in "SERV ROZ" or in "PORTA", is held to 1..65535 with one message.
TEST(ArquivoDeConfiguracao, ServerAndPort)
{
    struct Caso {
        QString texto;
        // In a refused row the loop does not compare porta; the expected message is built from the
        // text instead.
        QString servidor;  // empty: refused
        int porta;
    };
    // PORTA wins over a port in SERV ROZ, so 6543 with 7000 gives 7000, and a bad PORTA is refused
    // even beside a good 6543. An address with several colons and no brackets is taken whole, with
    // port 5432; brackets are needed to add a port to it. A colon with nothing after it is
    // refused, not given the default.
    const Caso casos[] = {
        {QStringLiteral("SERV ROZ=db01"), QStringLiteral("db01"), 5432},
        {QStringLiteral("SERV ROZ=db01:6543"), QStringLiteral("db01"), 6543},
        {QStringLiteral("SERV ROZ=db01:1"), QStringLiteral("db01"), 1},
        {QStringLiteral("SERV ROZ=db01:65535"), QStringLiteral("db01"), 65535},
        {QStringLiteral("SERV ROZ=db01:6543\nPORTA=7000"), QStringLiteral("db01"), 7000},
        {QStringLiteral("SERV ROZ=[fe80::1]:6543"), QStringLiteral("fe80::1"), 6543},
        {QStringLiteral("SERV ROZ=[::1]"), QStringLiteral("::1"), 5432},
        {QStringLiteral("SERV ROZ=fe80::1"), QStringLiteral("fe80::1"), 5432},
        {QStringLiteral("SERV ROZ=db01:70000"), {}, 70000},
        {QStringLiteral("SERV ROZ=db01:0"), {}, 0},
        {QStringLiteral("SERV ROZ=db01:-5"), {}, -5},
        {QStringLiteral("SERV ROZ=db01:abc"), {}, 0},
        {QStringLiteral("SERV ROZ=db01:"), {}, 0},
        {QStringLiteral("SERV ROZ=[::1]:99999"), {}, 99999},
        {QStringLiteral("SERV ROZ=db01\nPORTA=70000"), {}, 70000},
        {QStringLiteral("SERV ROZ=db01\nPORTA=abc"), {}, 0},
        {QStringLiteral("SERV ROZ=db01:6543\nPORTA=0"), {}, 0},
    };
    for (const auto& c : casos) {
        const auto cfg = interpretaConfiguracao(c.texto);
        // Accepted rows end here; what follows expects an exception.
        if (!c.servidor.isEmpty()) {
            const auto p = parametrosConexao(cfg, {}, {});
            EXPECT_EQ(p.servidor, c.servidor) << c.texto.toStdString();
            EXPECT_EQ(p.porta, c.porta) << c.texto.toStdString();
            continue;
        }
        try {
            parametrosConexao(cfg, {}, {});
            ADD_FAILURE() << "aceito: " << c.texto.toStdString();
        } catch (const FalhaInicio& e) {
            // The text after the last ":" or after "PORTA=", as written.
            const QString porta = c.texto.section(QLatin1Char('\n'), -1).section(QRegularExpression(QStringLiteral("[:=]")), -1);
            // The message repeats the port as written, not as a number: "PORTA=abc" ends in abc,
            // "[::1]:99999" in 99999, and "db01:" in nothing after the colon and space.
            EXPECT_EQ(e.descricao, QStringLiteral("Porta inválida em Quorvel.ini: ") + porta) << c.texto.toStdString();
        }
    }
}

// The same settings in every encoding and line end a text editor may save them in.
TEST(ArquivoDeConfiguracao, ReadsEveryEncodingAndLineEnd)
{
    // The accented letters exist in Latin-1 too, so all the encodings below can carry the same
    // text without loss.
    const QStringList linhas = {QStringLiteral("USER ROZ=joão"), QStringLiteral("SERV ROZ=depósito-db:6543"), QStringLiteral("PRN=U")};
    struct Codificacao {
        const char* nome;
        // std::function gives the lambdas, some capturing and some not, one common type for the
        // table.
        std::function<QByteArray(const QString&)> codifica;
    };
    // Writes the byte order mark, then two bytes per code unit. For ã, U+00E3, that is E3 00 in
    // little-endian order and 00 E3 in big-endian.
    const auto utf16 = [](const QString& t, bool le) {
        QByteArray b = le ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
        for (QChar ch : t) {
            const char alto = char(ch.unicode() >> 8), baixo = char(ch.unicode() & 0xFF);
            b.append(le ? baixo : alto).append(le ? alto : baixo);
        }
        return b;
    };
    const Codificacao codificacoes[] = {
        {"UTF-8", [](const QString& t) { return t.toUtf8(); }},
        {"UTF-8 with mark", [](const QString& t) { return QByteArray("\xEF\xBB\xBF") + t.toUtf8(); }},
        {"UTF-16 LE", [&](const QString& t) { return utf16(t, true); }},
        {"UTF-16 BE", [&](const QString& t) { return utf16(t, false); }},
        {"Latin-1", [](const QString& t) { return t.toLatin1(); }},
    };
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(kArquivoConfiguracao);
    for (const auto& cod : codificacoes) {
        // Five encodings, three line ends and a final line with or without its terminator make 30
        // files, all written to the same path. Truncate keeps a longer earlier file from leaving
        // its tail behind.
        for (const char* fim : {"\n", "\r\n", "\r"}) {
            for (bool fimNoFinal : {false, true}) {
                QString texto = linhas.join(QLatin1String(fim));
                if (fimNoFinal)
                    texto += QLatin1String(fim);
                QFile f(caminho);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(cod.codifica(texto));
                // Closed before reading, so that buffered bytes have reached the file.
                f.close();
                // Line ends are invisible in a failure message, so they are shown in hex: "\r\n"
                // appears as 0d0a.
                const std::string onde = std::string(cod.nome) + " / " + QString::fromLatin1(fim).toUtf8().toHex().toStdString();
                try {
                    const ArquivoConfiguracao cfg = leConfiguracao(caminho);
                    EXPECT_EQ(cfg.usuario, QStringLiteral("joão")) << onde;
                    // The port is still part of the server text at this stage; parametrosConexao
                    // splits it off.
                    EXPECT_EQ(cfg.servidor, QStringLiteral("depósito-db:6543")) << onde;
                    EXPECT_EQ(cfg.modoImpressao, QStringLiteral("U")) << onde;
                } catch (const FalhaInicio& e) {
                    ADD_FAILURE() << onde << ": " << e.descricao.toStdString();
                }
            }
        }
    }
}

// A file without a mark that is not UTF-8 is read in the workstations' code page, Windows-1252, and a
// file of any length is read.
TEST(ArquivoDeConfiguracao, ReadsWindows1252AndAFileOfAnyLength)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(kArquivoConfiguracao);
    // Bytes 80, 93, 94 and 96 tell Windows-1252 from Latin-1, where they are control codes instead
    // of the euro sign, quotes and dash. E3 followed by "o" is not valid UTF-8, which rules that
    // reading out. In the second row the 2 MiB of "#" form one line without "=", which is skipped,
    // so the settings are found only if the file is read to its end.
    const struct {
        const char* nome;
        QByteArray bytes;
        QString usuario, senha;
    } casos[] = {
        {"Windows-1252", QByteArray("USER ROZ=jo\xE3o\r\nPASS ROZ=s\x80nha\x96\x93x\x94\r\n"), QStringLiteral("joão"),
         QStringLiteral("s€nha–“x”")},
        {"over a megabyte", QByteArray(2 * 1024 * 1024, '#') + QByteArray("\nUSER ROZ=ana\nPASS ROZ=segredo\n"), QStringLiteral("ana"),
         QStringLiteral("segredo")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        try {
            const ArquivoConfiguracao cfg = leConfiguracao(caminho);
            EXPECT_EQ(cfg.usuario, c.usuario);
            EXPECT_EQ(cfg.senha, c.senha);
        } catch (const FalhaInicio& e) {
            ADD_FAILURE() << e.descricao.toStdString();
        }
    }
}

// A file that is none of the accepted texts is refused with a message that names it and says what
// is wrong, never read as a file without keys.
TEST(ArquivoDeConfiguracao, RefusesAFileThatIsNotAcceptedText)
{
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QString motivo;
    };
    const QByteArray ascii("SERV ROZ=db01\n");
    QByteArray utf16SemMarca, utf32;
    // Little-endian order: the character first, then its zero bytes. "S" becomes 53 00 in UTF-16.
    for (char ch : ascii) {
        utf16SemMarca.append(ch).append('\0');
        utf32.append(ch).append(3, '\0');
    }
    // The UTF-32 LE mark starts with FF FE, which is also the whole UTF-16 LE mark, so the longer
    // one has to be recognised first. Lengths are given because a QByteArray built from a bare
    // literal stops at its first zero byte. Literals are split before "A" and "E" because those
    // are hex digits and would be absorbed into the escape. In the lone surrogate row D800 is
    // followed by 0041, not by a low surrogate; in the UTF-8 row C3 needs a continuation byte and
    // 28 is not one.
    const Caso casos[] = {
        {"UTF-16 without its mark", utf16SemMarca, QStringLiteral("bytes nulos")},
        {"UTF-32 LE", QByteArray("\xFF\xFE\0\0", 4) + utf32, QStringLiteral("UTF-32")},
        {"UTF-32 BE", QByteArray("\0\0\xFE\xFF", 4) + utf32, QStringLiteral("UTF-32")},
        {"UTF-16 with an odd byte count", QByteArray("\xFF\xFEU\0S", 5), QStringLiteral("UTF-16")},
        {"UTF-16 with a lone surrogate", QByteArray("\xFE\xFF\xD8\x00\x00" "A", 6), QStringLiteral("UTF-16")},
        {"UTF-16 holding a zero character", QByteArray("\xFF\xFE" "A\0\0\0", 6), QStringLiteral("caracteres nulos")},
        {"UTF-8 mark with invalid bytes", QByteArray("\xEF\xBB\xBFUSER ROZ=\xC3\x28"), QStringLiteral("UTF-8")},
        {"a binary file", QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0", 10), QStringLiteral("bytes nulos")},
    };
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(kArquivoConfiguracao);
    for (const auto& c : casos) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        try {
            leConfiguracao(caminho);
            ADD_FAILURE() << "aceito: " << c.nome;
        } catch (const FalhaInicio& e) {
            // The path is expected with the platform's own separators, so the comparison converts
            // it the same way.
            EXPECT_TRUE(e.descricao.contains(QDir::toNativeSeparators(caminho))) << c.nome << ": " << e.descricao.toStdString();
            EXPECT_TRUE(e.descricao.contains(c.motivo)) << c.nome << ": " << e.descricao.toStdString();
        }
    }
}

// Gives each test its own empty folder and message recorder, so a settings file or message from
// one test cannot reach another.
class Inicio : public ::testing::Test {
protected:
    // WriteOnly empties an existing file, so a test may call this repeatedly. The QFile is closed
    // as it goes out of scope, before the caller reads the folder. A failed ASSERT leaves this
    // helper but not the calling test.
    void escreve(const QString& texto)
    {
        QFile f(pasta.filePath(kArquivoConfiguracao));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
    }
    // Runs after a failed test too, so an open database does not carry over and upset the temBanco
    // checks of the next one.
    void TearDown() override { defineBanco(nullptr); }
    QTemporaryDir pasta;
    PromptRecorder prompts;
};

TEST_F(Inicio, MissingFileEndsWithMessageAndNoLoginWindow)
{
    frmLogin login;
    // Nothing was written to the folder. The failure is reported as a single message and a false
    // return, with no exception reaching the caller.
    EXPECT_FALSE(login.carrega(pasta.path()));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
    EXPECT_TRUE(prompts.mensagens()[0].texto.startsWith(QStringLiteral("53")));
    EXPECT_TRUE(prompts.mensagens()[0].texto.contains(kArquivoConfiguracao));
    EXPECT_FALSE(login.isVisible());
    EXPECT_FALSE(temBanco());
}

TEST_F(Inicio, AFileInAnUnreadableEncodingSaysSoInsteadOfAMissingServer)
{
    // Written by hand because escreve produces UTF-8.
    QFile f(pasta.filePath(kArquivoConfiguracao));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (char ch : QByteArray("SERV ROZ=db01\r\nUSER ROZ=sa\r\n"))
        f.write(QByteArray(1, ch) + QByteArray(1, '\0'));  // UTF-16 LE saved without its mark
    f.close();
    frmLogin login;
    EXPECT_FALSE(login.carrega(pasta.path()));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
    EXPECT_TRUE(prompts.mensagens()[0].texto.contains(QStringLiteral("bytes nulos"))) << prompts.mensagens()[0].texto.toStdString();
    // If the zero bytes were let through, no key would match and the complaint would be about the
    // server setting, which is present in the file.
    EXPECT_FALSE(prompts.mensagens()[0].texto.contains(QStringLiteral("Servidor")));
    EXPECT_FALSE(temBanco());
}

TEST_F(Inicio, WrongServerEndsWithTheConnectionError)
{
    // Nothing normally listens on port 1 of the local host, so the connection fails without
    // depending on a network.
    escreve(QStringLiteral("SERV ROZ=127.0.0.1:1\nUSER ROZ=ninguem\nPASS ROZ=x\n"));
    frmLogin login;
    EXPECT_FALSE(login.carrega(pasta.path()));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
    EXPECT_FALSE(temBanco());
}

TEST_F(Inicio, EmbeddedDatabaseSetsItselfUpAndTitleBecomesTheVersion)
{
    // ESTIMATIVA and BASE are left out to exercise their defaults in the session. The relative
    // ARQUIVO puts the database in the temporary folder, which is removed with the fixture.
    escreve(QStringLiteral("USER ROZ=sa\nPASS ROZ=segredo\nPRN=U\nBANCO=SQLITE\nARQUIVO=q.db\n"));
    frmLogin login;
    // The title is a single space until carrega succeeds.
    EXPECT_EQ(login.windowTitle(), QStringLiteral(" "));
    ASSERT_TRUE(login.carrega(pasta.path())) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(login.windowTitle(), QStringLiteral("Quorvel V1.0 - R04"));
    EXPECT_EQ(sessao().UsuarioBD, QStringLiteral("sa"));
    EXPECT_EQ(sessao().SenhaBD, QStringLiteral("segredo"));
    EXPECT_EQ(sessao().ModoImpressao, QStringLiteral("U"));
    EXPECT_EQ(sessao().ModoEstimativa, QStringLiteral("N"));
    EXPECT_EQ(sessao().NomeBanco, QStringLiteral("ZORIDAVIZ"));
    ASSERT_TRUE(temBanco());
    // The database file did not exist before, so reaching the latest embedded version shows that
    // carrega ran the migrations itself.
    EXPECT_EQ(db::versaoDoBanco(banco()), db::ultimaVersao(db::migracoesEmbutidas()));
}

// Plain and protected passwords against the test PostgreSQL server.
TEST_F(Inicio, PlainAndProtectedPasswordsConnect)
{
    const QString servidor = servidorDeTeste();
    if (servidor.isEmpty())
        GTEST_SKIP() << "sem servidor PostgreSQL de teste";
    // One case below protects the password with this machine's identity, which cannot be done
    // without one.
    if (seguranca::identidadeDaMaquina().isEmpty())
        GTEST_SKIP() << "esta máquina não tem identidade (/etc/machine-id)";
    // Turns "host=h port=p" into a map. Pieces are separated by white space, so a value cannot
    // contain any; the value is everything after the first "=", so a password may contain that
    // sign.
    QMap<QString, QString> kv;
    for (const QString& p : servidor.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        kv.insert(p.section(QLatin1Char('='), 0, 0), p.section(QLatin1Char('='), 1));
    // The four-string form of arg fills the places in one pass, so a "%" inside a value is not
    // taken for another place.
    const QString base = QStringLiteral("SERV ROZ=%1:%2\nUSER ROZ=%3\nBASE=%4\n")
                             .arg(kv[QStringLiteral("host")], kv[QStringLiteral("port")], kv[QStringLiteral("user")],
                                  kv[QStringLiteral("dbname")]);
    // The test server's public schema has no tables: a connection that opened ends with the message
    // that the database is not set up, not with a login failure.
    const auto tentativa = [&](const QString& senha) {
        escreve(base + QStringLiteral("PASS ROZ=") + senha + QStringLiteral("\n"));
        try {
            iniciaSistema(pasta.path());
            return QStringLiteral("ok");
        } catch (const FalhaInicio& e) {
            return e.descricao;
        } catch (const db::DbError& e) {
            return QStringLiteral("conexão: ") + e.descricao();
        }
    };
    const QString certa = kv[QStringLiteral("password")];
    // The streamed second call runs only when the check fails, to show the message that was
    // received.
    EXPECT_TRUE(tentativa(certa).contains(QStringLiteral("não está preparado"))) << tentativa(certa).toStdString();
    EXPECT_TRUE(tentativa(seguranca::protege(certa)).contains(QStringLiteral("não está preparado")));
    EXPECT_TRUE(tentativa(seguranca::protege(certa, "outra-maquina")).contains(QStringLiteral("outra máquina")));
    // The prefix proves that the wrong password got as far as the server connection and was not
    // stopped while the settings were read.
    EXPECT_TRUE(tentativa(QStringLiteral("errada")).startsWith(QStringLiteral("conexão: ")));
}

}  // namespace
