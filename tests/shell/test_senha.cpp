#include "shell/Senha.h"
#include "support/ImprimeQt.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

TEST(SenhaArmazenada, HashedFormIsAnArgon2idPhcStringWithItsOwnSalt)
{
    const QString a = GeraSenhaArmazenada(QStringLiteral("  segredo1 "));
    const QString b = GeraSenhaArmazenada(QStringLiteral("SEGREDO1"));
    EXPECT_NE(a, b);  // each value has its own salt
    for (const QString& s : {a, b}) {
        // $argon2id$v=19$m=...,t=...,p=1$<salt: 16 bytes, 22 base64 chars>$<hash: 32 bytes, 43 chars>
        const QStringList partes = s.split(QLatin1Char('$'));
        ASSERT_EQ(partes.size(), 6) << s.toStdString();
        EXPECT_EQ(partes[1], QStringLiteral("argon2id"));
        EXPECT_EQ(partes[2], QStringLiteral("v=19"));
        const QStringList custo = partes[3].split(QLatin1Char(','));
        ASSERT_EQ(custo.size(), 3);
        EXPECT_GE(custo[0].mid(2).toInt(), 19456);
        EXPECT_GE(custo[1].mid(2).toInt(), 2);
        EXPECT_EQ(custo[2], QStringLiteral("p=1"));
        EXPECT_EQ(partes[4].size(), 22);
        EXPECT_EQ(partes[5].size(), 43);
        EXPECT_FALSE(s.contains(QLatin1Char('=')) && s.endsWith(QLatin1Char('=')));
        EXPECT_LE(s.size(), 128);
        EXPECT_TRUE(senhaNaFormaHash(s));
        // Letter case and blanks around the typed text never matter; anything else does.
        EXPECT_TRUE(ConfereSenha(QStringLiteral("segredo1"), s));
        EXPECT_TRUE(ConfereSenha(QStringLiteral(" SEGREDO1  "), s + QStringLiteral("   ")));
        EXPECT_FALSE(ConfereSenha(QStringLiteral("SEGREDO2"), s));
        EXPECT_FALSE(ConfereSenha(QStringLiteral("SEGREDO"), s));
        EXPECT_FALSE(ConfereSenha(QString(), s));
    }
    EXPECT_THROW(GeraSenhaArmazenada(QStringLiteral("   ")), std::invalid_argument);
}

TEST(SenhaArmazenada, NonAsciiPasswordsHashAsUtf8)
{
    const QString s = GeraSenhaArmazenada(QStringLiteral("coração"));
    EXPECT_TRUE(ConfereSenha(QStringLiteral("CORAÇÃO"), s));
    EXPECT_FALSE(ConfereSenha(QStringLiteral("CORACAO"), s));
}

TEST(SenhaArmazenada, OlderFormShiftsEachCodeByItsPosition)
{
    EXPECT_EQ(SenhaFormaAntiga(QStringLiteral("ABC")), QStringLiteral("BDF"));
    EXPECT_EQ(SenhaFormaAntiga(QString()), QString());
    // Codes are those of Windows-1252: "€" is 0x80, so "€" + 1 is 0x81 (undefined in the page) and
    // "A" (0x41) at position 2 gives 0x43; "Š" (0x8A) + 1 is 0x8B "‹".
    EXPECT_EQ(SenhaFormaAntiga(QStringLiteral("€A")), QString(QChar(0x81)) + QStringLiteral("C"));
    EXPECT_EQ(SenhaFormaAntiga(QStringLiteral("Š")), QStringLiteral("‹"));
    // 0x7E + 2 = 0x80, which the page reads as "€".
    EXPECT_EQ(SenhaFormaAntiga(QStringLiteral("A~")), QStringLiteral("B€"));
    // A character the page cannot hold, or whose code plus its position passes 255, has no older form.
    EXPECT_FALSE(SenhaFormaAntiga(QStringLiteral("AΩ")).has_value());
    EXPECT_FALSE(SenhaFormaAntiga(QStringLiteral("Aÿ")).has_value());      // 0xFF + 2
    EXPECT_FALSE(SenhaFormaAntiga(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ") + QStringLiteral("ô")).has_value());
    EXPECT_EQ(SenhaFormaAntiga(QStringLiteral("þ")), QStringLiteral("ÿ"));  // 0xFE + 1 = 0xFF still fits
}

TEST(SenhaArmazenada, OlderFormIsComparedExactlyAfterNormalisingTheTypedText)
{
    struct Caso {
        const char* digitada;
        const char* armazenada;
        bool aceita;
    } casos[] = {
        {"abc", "BDF", true},
        {"ABC", "BDF", true},
        {"  ABC  ", "BDF", true},
        {"abc", "BDF    ", true},        // stored followed by blanks
        {"abc", "  BDF", true},
        {"ABD", "BDF", false},
        {"abc", "bdf", false},           // the stored form keeps its letter case
        {"AB", "BDF", false},
        {"", "", false},                 // an empty typed password never matches a stored value
        {"", "   ", false},
    };
    for (const Caso& c : casos) {
        const QString d = QString::fromUtf8(c.digitada), a = QString::fromUtf8(c.armazenada);
        EXPECT_EQ(ConfereSenha(d, a), c.aceita) << c.digitada << " / " << c.armazenada;
        EXPECT_FALSE(senhaNaFormaHash(a));
    }
    // A typed character whose code plus its position passes 255 never matches, whatever is stored.
    // "÷" (0xF7) at position 9 would give 256; neither a wrapped nor a cut value matches.
    EXPECT_FALSE(ConfereSenha(QStringLiteral("ABCDEFGH÷"), QStringLiteral("BDFHJLNP") + QChar(0)));
    EXPECT_FALSE(ConfereSenha(QStringLiteral("ABCDEFGH÷"), QStringLiteral("BDFHJLNP")));
    EXPECT_TRUE(ConfereSenha(QStringLiteral("ABCDEFGH"), QStringLiteral("BDFHJLNP")));
    EXPECT_FALSE(ConfereSenha(QStringLiteral("Ω"), QStringLiteral("Ω")));
    // ç is upper-cased to Ç (0xC7) before the shift: 0xC7 + 1 = 0xC8 "È".
    EXPECT_TRUE(ConfereSenha(QStringLiteral("ç"), QStringLiteral("È")));
}

}  // namespace
