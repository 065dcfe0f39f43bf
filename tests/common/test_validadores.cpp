#include "common/Validadores.h"
#include "support/BancoDeTeste.h"
#include "support/PromptRecorder.h"

using namespace qv;
using namespace qv::test;

namespace {

// ---------------------------------------------------------------------------------------------------
// Container numbers. Check digits worked out apart from the code under test, from the ISO 6346 letter
// table (A 10, B 12 ... K 21, L 23 ... U 32, V 34 ... Z 38) and weights 1, 2, 4 ... 512.
// ---------------------------------------------------------------------------------------------------

struct CasoCntr {
    const char* numero;
    int digitoIso;
};

TEST(NumeroCntr, IsoCheckDigitOfRealNumbers)
{
    const CasoCntr casos[] = {
        {"CSQU3054383", 3},  // the standard's own example
        {"MSCU1234566", 6},
        {"MAEU1234567", 7},
        {"TGHU9824512", 2},
        {"TCLU1234568", 8},
        {"GESU1234564", 4},
        {"CMAU0000010", 0},
        {"TRLU5800148", 8},
        {"SEGU1234569", 9},
        {"APZU3456781", 1},
        {"ABCU0000017", 7},  // 342 + 512 = 854, 854 mod 11 = 7
        {"HLCU0000014", 4},  // 372 + 512 = 884, 884 mod 11 = 4
        {"MSCU1000070", 0},  // weighted sum leaves 10: digit 0
        {"CSQU1000080", 0},  // idem
    };
    for (const auto& c : casos) {
        const QString n = QString::fromLatin1(c.numero);
        EXPECT_EQ(DigitoCntr(n), c.digitoIso) << c.numero;
        // Only the first ten characters count.
        EXPECT_EQ(DigitoCntr(n.left(10)), c.digitoIso) << c.numero;
        EXPECT_EQ(FalhaNumeroCntr(n, TesteCntr::CompletoIso), QString()) << c.numero;
    }
    EXPECT_EQ(DigitoCntr(QString()), 0);
    // A character below "A" in the prefix counts its code - 54: "1" is -5, so A1CU000001 sums
    // 10 - 10 + 52 + 256 + 512 = 820, and 820 mod 11 = 6.
    EXPECT_EQ(DigitoCntr(QStringLiteral("A1CU000001")), 6);
    // Four blanks: -22 x 15 = -330, a multiple of 11.
    EXPECT_EQ(DigitoCntr(QStringLiteral("    000000")), 0);
    EXPECT_THROW(DigitoCntr(QStringLiteral("ABC")), std::invalid_argument);
}

TEST(NumeroCntr, TableDigitOfTheOneOwnerThatUsesIt)
{
    // C 2, H 4, L 0, U 9: HLCU gives 4 + 0 + 8 + 72 = 84.
    EXPECT_EQ(DigitoCntrTabela(QStringLiteral("HLCU0000012")), QStringLiteral("2"));  // 84 + 512 = 596 -> 2
    EXPECT_EQ(DigitoCntrTabela(QStringLiteral("HLCU0000060")), QStringLiteral("0"));  // 84 + 512 + 1024 = 1620 -> 10 -> 0
    EXPECT_EQ(DigitoCntrTabela(QStringLiteral("HLCU1234566")), QStringLiteral("6"));
    EXPECT_EQ(DigitoCntrTabela(QStringLiteral("ABCU0000019")), QStringLiteral("9"));  // only C and U count: 8 + 72 + 512
    EXPECT_THROW(DigitoCntrTabela(QStringLiteral("HLc")), std::invalid_argument);
    EXPECT_THROW(DigitoCntrTabela(QStringLiteral("hlcu0000012")), std::invalid_argument);
}

TEST(NumeroCntr, FormOfPrefixAndSerial)
{
    const struct { const char* prefixo; bool ok; } prefixos[] = {
        {"ABCU", true}, {"AB U", true}, {"AB-U", true}, {"", true}, {"AB", true}, {"AB1U", false}, {"1BCU", false},
        {"ABCUX9", true},  // only the first four count
    };
    for (const auto& c : prefixos)
        EXPECT_EQ(ValidaPrefixoCntr(QString::fromLatin1(c.prefixo)), c.ok) << c.prefixo;

    const struct { const char* serie; bool ok; } series[] = {
        {"1234567", true}, {"12345", true}, {"", true}, {"12345A7", false}, {"1234 67", false},
        {"A", false}, {"12345678X", true},  // beyond the seventh nothing is read
    };
    for (const auto& c : series)
        EXPECT_EQ(ValidaNumeroCntr(QString::fromLatin1(c.serie)), c.ok) << c.serie;
}

TEST(NumeroCntr, ScreenCheckByKindOfScreen)
{
    const QString errado = QStringLiteral("Número errado !");
    const QString digito = QStringLiteral("Digito errado !");
    const struct {
        const char* numero;
        TesteCntr teste;
        QString falha;
    } casos[] = {
        // The owner with the table digit: accepted with 2, refused with the ISO digit 4 ...
        {"HLCU0000012", TesteCntr::Completo, {}},
        {"HLCU0000014", TesteCntr::Completo, digito},
        // ... and the opposite on the screens that use ISO 6346 for every owner.
        {"HLCU0000012", TesteCntr::CompletoIso, digito},
        {"HLCU0000014", TesteCntr::CompletoIso, {}},
        {"HLCU0000012", TesteCntr::SoDigito, {}},
        {"HLCU0000014", TesteCntr::SoDigitoIso, {}},
        {"CSQU3054383", TesteCntr::Completo, {}},
        {"CSQU3054384", TesteCntr::Completo, digito},
        {"CSQU305438X", TesteCntr::Completo, errado},   // serial test reads places 5 to 11
        {"CSQU305438X", TesteCntr::SemSerie, digito},   // a letter is never a right digit
        {"CSQ13054383", TesteCntr::Completo, errado},
        {"CSQU30A4383", TesteCntr::Completo, errado},
        {"CSQU30A4383", TesteCntr::SemSerie, digito},   // letter counts 0 in the sum: 3 is no longer right
        {"CSQU30543A3", TesteCntr::SoForma, errado},
        {"CSQU3054384", TesteCntr::SoForma, {}},
        {"MSCU1000070", TesteCntr::Completo, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FalhaNumeroCntr(QString::fromLatin1(c.numero), c.teste), c.falha) << c.numero << ' ' << int(c.teste);

    EXPECT_EQ(NormalizaCntr(QStringLiteral("  cs'qu3054383 ")), QStringLiteral("CSQU3054383"));
}

class UnidadeTrafo : public TesteBanco {};

TEST_P(UnidadeTrafo, RegisteredTransformerPassesTheFormTestsOnlyWhenTheFullNumberIsGiven)
{
    executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME) VALUES (901, 'TRAFO', 'TRANSFORMADOR')"));
    executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME) VALUES (902, 'trafo', 'MINUSCULO')"));
    executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME) VALUES (903, '20DC', 'DRY')"));
    executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID) VALUES ('TR1U12A4567', 901)"));
    executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID) VALUES ('TR2U12A4567', 902)"));
    executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID) VALUES ('TR3U12A4567', 903)"));

    const QString trafo = QStringLiteral("TR1U12A4567");
    EXPECT_TRUE(ValidaPrefixoCntr(trafo.left(4), trafo));
    EXPECT_TRUE(ValidaNumeroCntr(trafo.mid(4), trafo));
    // Apostrophes and blanks around the number do not hide the unit.
    EXPECT_TRUE(ValidaNumeroCntr(trafo.mid(4), QStringLiteral(" TR1U12A'4567 ")));
    EXPECT_EQ(FalhaNumeroCntr(trafo, TesteCntr::SoForma, trafo), QString());
    // Any other screen passes no full number.
    EXPECT_FALSE(ValidaPrefixoCntr(trafo.left(4)));
    EXPECT_FALSE(ValidaNumeroCntr(trafo.mid(4)));
    EXPECT_EQ(FalhaNumeroCntr(trafo, TesteCntr::SoForma), QStringLiteral("Número errado !"));
    // The type code is compared exactly; other types and unknown numbers are tested as usual.
    for (const char* n : {"TR2U12A4567", "TR3U12A4567", "TR4U12A4567"}) {
        const QString numero = QString::fromLatin1(n);
        EXPECT_FALSE(ValidaPrefixoCntr(numero.left(4), numero)) << n;
        EXPECT_FALSE(ValidaNumeroCntr(numero.mid(4), numero)) << n;
    }
}

QV_NOS_DOIS_BANCOS(UnidadeTrafo);

// ---------------------------------------------------------------------------------------------------
// Documents, plates, dates
// ---------------------------------------------------------------------------------------------------

TEST(Documentos, Cnpj)
{
    const struct { const char* cnpj; bool ok; } casos[] = {
        {"11222333000181", true},
        {"19100000000000", true},     // both remainders below 2: digits 00
        {"60601978000130", true},
        {"33592110000149", true},
        {" 11222333000181 ", true},   // trimmed before the length test
        {"\t11222333000181", false},  // only spaces are trimmed
        {"00000000000000", true},
        {"______________", true},     // the untouched masked box
        {"11222333000182", false},
        {"11222333000191", false},
        {"1122233300018", false},
        {"112223330001811", false},
        {"11.222.333/0001-81", false},
        {"", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidaCNPJ(QString::fromLatin1(c.cnpj)), c.ok) << c.cnpj;

    QString cnpj = QStringLiteral("11222333000181");
    EXPECT_EQ(FormataCNPJ(cnpj), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(cnpj, QStringLiteral("11.222.333/0001-81"));
    QString curto = QStringLiteral("1122");
    EXPECT_EQ(FormataCNPJ(curto), QStringLiteral("11.22./-"));
}

TEST(Documentos, Cpf)
{
    const struct { const char* cpf; bool ok; } casos[] = {
        {"52998224725", true},
        {"11144477735", true},
        {"12345678909", true},
        {"93541134780", true},
        {"00000000191", true},
        {"52998224724", false},
        {"52998224735", false},
        {"5299822472X", false},
        {"52998A24725", false},      // a letter among the first nine is no CPF (no failure either)
        {"529.982.247-25", false},
        {" 52998224725", false},     // not trimmed here
        {"5299822472", false},
        {"", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidaCPF(QString::fromLatin1(c.cpf)), c.ok) << c.cpf;
    for (char d = '0'; d <= '9'; ++d)
        EXPECT_FALSE(ValidaCPF(QString(11, QLatin1Char(d)))) << d;
}

TEST(Documentos, Placa)
{
    const struct { const char* placa; bool ok; } casos[] = {
        {"ABC1234", true},
        {"ABC1D23", true},    // Mercosul
        {"ABC1234X", true},   // an eighth character is not examined
        {"ABC1D23-", true},
        {"ABCD123", false},   // letter in place 4
        {"ABC12D3", false},   // letter in place 6
        {"ABC123D", false},   // letter in place 7
        {"abc1234", false},
        {"AB11234", false},
        {"ABC-1234", false},  // the "-" falls in place 4
        {"ABC123", false},
        {"A", false},
        {"", false},
        {"ABC1234XY", false},
        {"ÁBC1234", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidaPlaca(QString::fromUtf8(c.placa)), c.ok) << c.placa;
}

TEST(Documentos, DataShowsItsOwnMessage)
{
    PromptRecorder prompts;
    const struct { const char* data; bool ok; } casos[] = {
        {"29/02/2024", true},
        {"31/12/1999", true},
        {"01/01/2024", true},
        {"31/02/2024", false},
        {"29/02/2023", false},
        {"__/__/____", false},
        {"12/__/2024", false},
        {"00/01/2024", false},
        {"15/13/2024", false},
        {"", false},
    };
    for (const auto& c : casos) {
        prompts.limpa();
        EXPECT_EQ(ValidaData(QString::fromLatin1(c.data), QStringLiteral("10:00")), c.ok) << c.data;
        if (c.ok) {
            EXPECT_TRUE(prompts.mensagens().isEmpty()) << c.data;
        } else {
            ASSERT_EQ(prompts.mensagens().size(), 1) << c.data;
            EXPECT_EQ(prompts.mensagens()[0].texto, QStringLiteral("Data invalida !"));
            EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante !"));
            EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
        }
    }
}

}  // namespace
