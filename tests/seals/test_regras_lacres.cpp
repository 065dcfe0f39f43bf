// The rules of a seal number range and of the loose-withdrawal receipt, without a database.

#include "seals/Lacres.h"
#include "seals/dados/Lacres.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// Checks the range rules on plain values: the typed texts go into confereFaixa, which returns
// either a valid range or the field at fault with its message. The helper here turns a valid range
// back into seal texts through numerosDaFaixa and textoLacre, so the expected lists cover the
// check, the stepping and the padding together. The remaining tests cover the range text for the
// log, the check of a withdrawal over a map of seals by number, and the receipt line by line.
QStringList textos(const dados::FaixaValida& f)
{
    QStringList r;
    // A valid range keeps one set of letters and a flag for the side they stand on, so at least
    // one of these two is empty: AB at the start gives AB0001, XY at the end gives 7XY.
    const QString ini = f.letrasNoInicio ? f.letras : QString();
    const QString fin = f.letrasNoInicio ? QString() : f.letras;
    for (qint64 n : dados::numerosDaFaixa(f.inicial, f.final_, f.passo))
        r << dados::textoLacre(n, f.largura, ini, fin);
    return r;
}

TEST(FaixaDeLacres, TextsOfARange)
{
    // The width is that of the longer typed end: 7 and 12 give two digits and so 07, while 100 and
    // 00150 give five and so 00100. The run ends at the last step that does not pass the final
    // number, so 10 to 15 by 2 stops at 14.
    const struct {
        const char *ini, *fin, *base, *letrasIni, *letrasFin;
        QStringList esperados;
    } casos[] = {
        {"7", "12", "1", "", "", {"07", "08", "09", "10", "11", "12"}},
        {"10", "15", "2", "", "", {"10", "12", "14"}},
        {"1", "10", "3", "", "", {"01", "04", "07", "10"}},
        {"100", "00150", "25", "", "", {"00100", "00125", "00150"}},
        {"0001", "0010", "1", "AB", "", {"AB0001", "AB0002", "AB0003", "AB0004", "AB0005", "AB0006", "AB0007", "AB0008", "AB0009", "AB0010"}},
        {"7", "9", "1", "", "XY", {"7XY", "8XY", "9XY"}},
        {"5", "5", "1", "", "", {"5"}},
        {"1", "9", "2.5", "", "", {"1", "3", "5", "7", "9"}},      // 2.5 rounds to the even 2
        {"1", "9", "3,5", "", "", {"1", "5", "9"}},                 // 3.5 rounds to 4
        // Stepping past the largest number ends the run instead of wrapping round.
        {"2147483646", "2147483647", "2", "", "", {"2147483646"}},
    };
    for (const auto& c : casos) {
        const auto r = dados::confereFaixa({QString::fromLatin1(c.ini), QString::fromLatin1(c.fin), QString::fromLatin1(c.base),
                                            QString::fromLatin1(c.letrasIni), QString::fromLatin1(c.letrasFin)},
                                           QStringLiteral("CX1"));
        // std::get throws when the result holds the other type, so a refused range stops here
        // first, with its case named.
        ASSERT_TRUE(std::holds_alternative<dados::FaixaValida>(r)) << c.ini << "-" << c.fin << " " << c.base;
        EXPECT_EQ(textos(std::get<dados::FaixaValida>(r)), c.esperados) << c.ini << "-" << c.fin << " " << c.base;
    }
}

TEST(FaixaDeLacres, RefusalsBeforeAnythingIsRead)
{
    using C = dados::FalhaFaixa::Campo;
    const QString inicialInvalida = QStringLiteral("Numeração Inicial dos Lacres inválida !");
    // A base that is no number, X or empty, gets one message. A base that is a number out of range
    // gets another: 0, -2, 0.4, which rounds to 0, and 32768, one above the largest 16-bit
    // integer. The start 1e3 is refused although it could be read as 1000, and its end of 5000
    // rules out the order as the cause. 2147483648 is one above the largest 32-bit integer.
    const struct {
        const char *ini, *fin, *base, *letrasIni, *letrasFin, *ref;
        C campo;
        QString mensagem;
    } casos[] = {
        {"1", "5", "1", "AB", "XY", "CX1", C::Letras, QStringLiteral("Favor, informar Letras Inicias ou Finais !")},
        {"1", "5", "X", "", "", "CX1", C::Base, QStringLiteral("Base não numérica !")},
        {"1", "5", "", "", "", "CX1", C::Base, QStringLiteral("Base não numérica !")},
        {"1", "5", "0", "", "", "CX1", C::Base, QStringLiteral("Base inválida !")},
        {"1", "5", "-2", "", "", "CX1", C::Base, QStringLiteral("Base inválida !")},
        {"1", "5", "0.4", "", "", "CX1", C::Base, QStringLiteral("Base inválida !")},
        {"1", "5", "32768", "", "", "CX1", C::Base, QStringLiteral("Base inválida !")},
        {"1", "5", "1", "", "", "", C::Referencia, QStringLiteral("Referência não informada !")},
        {"", "5", "1", "", "", "CX1", C::Inicial, inicialInvalida},
        {"ABC", "5", "1", "", "", "CX1", C::Inicial, inicialInvalida},
        {"-1", "5", "1", "", "", "CX1", C::Inicial, inicialInvalida},
        {"1e3", "5000", "1", "", "", "CX1", C::Inicial, inicialInvalida},
        {"1", "2147483648", "1", "", "", "CX1", C::Final, QStringLiteral("Numeração Final dos Lacres inválida !")},
        {"10", "5", "1", "", "", "CX1", C::Ordem, QStringLiteral("Numeração Inicial maior que Numeração Final dos Lacres !")},
    };
    for (const auto& c : casos) {
        const auto r = dados::confereFaixa({QString::fromLatin1(c.ini), QString::fromLatin1(c.fin), QString::fromLatin1(c.base),
                                            QString::fromLatin1(c.letrasIni), QString::fromLatin1(c.letrasFin)},
                                           QString::fromLatin1(c.ref));
        // get_if gives null when the range was accepted, so such a case fails with its own texts
        // printed instead of throwing.
        const auto* f = std::get_if<dados::FalhaFaixa>(&r);
        ASSERT_NE(f, nullptr) << c.ini << "-" << c.fin << " base " << c.base;
        EXPECT_EQ(f->campo, c.campo) << c.ini << "-" << c.fin << " base " << c.base;
        EXPECT_EQ(f->mensagem, c.mensagem) << c.ini << "-" << c.fin << " base " << c.base;
    }
}

TEST(FaixaDeLacres, RangeTextOfTheLog)
{
    // The log text keeps the numbers as typed, zeros included, and drops only the blanks around
    // them. It does not pad: 1 to 10 gives AB1-AB10, although the seals of that range would start
    // at AB01.
    EXPECT_EQ(dados::textoDaFaixa(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("AB"), {}), QStringLiteral("AB1-AB10"));
    EXPECT_EQ(dados::textoDaFaixa(QStringLiteral("100"), QStringLiteral("200"), {}, QStringLiteral("XY")), QStringLiteral("100XY-200XY"));
    EXPECT_EQ(dados::textoDaFaixa(QStringLiteral(" 0100"), QStringLiteral("0102 "), {}, {}), QStringLiteral("0100-0102"));
    // With letters on both sides, a case that confereFaixa refuses, neither set is written.
    EXPECT_EQ(dados::textoDaFaixa(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("AB"), QStringLiteral("XY")), QStringLiteral("1-2"));
}

TEST(FaixaDeLacres, WithdrawalCheckPass)
{
    // Leaving out the activity makes a free seal.
    auto item = [](qint64 n, const char* lacre, std::optional<qint64> atividade = std::nullopt) {
        return dados::ItemLacre{n, 1, n, QString::fromLatin1(lacre), atividade};
    };
    const QString naoCadastrada = QStringLiteral("Numeração de Lacres não cadastrada !");
    // A missing number wins over a seal already withdrawn before it.
    QMap<qint64, dados::ItemLacre> m{{1, item(1, "AB1", -1)}, {2, item(2, "AB2")}};
    EXPECT_EQ(dados::confereRetirada(m, 1, 3, QStringLiteral("AB"), {}), naoCadastrada);
    // Once 3 is there the range has no gap, so the answer turns to the seals already taken, 1 at
    // -1 and 3 at 11.
    m.insert(3, item(3, "AB3", 11));
    EXPECT_EQ(dados::confereRetirada(m, 1, 3, QStringLiteral("AB"), {}), QStringLiteral("Numeração de Lacres já retirada ou usada !"));
    // No message means that the withdrawal may go ahead.
    EXPECT_EQ(dados::confereRetirada(m, 2, 2, QStringLiteral("AB"), {}), std::nullopt);
    // Seal 2 is free, but its text is AB2 and no letters were given, so the message shows the text
    // to copy them from.
    EXPECT_EQ(dados::confereRetirada(m, 2, 2, {}, {}), QStringLiteral("Numeração de Lacres possui Letras Iniciais: AB2"));
    // XY is passed as the initial letters while the seal carries them at the end, so the answer
    // points to the final ones.
    const QMap<qint64, dados::ItemLacre> finais{{7, item(7, "7XY")}};
    EXPECT_EQ(dados::confereRetirada(finais, 7, 7, QStringLiteral("XY"), {}), QStringLiteral("Numeração de Lacres possui Letras Finais: 7XY"));
}

TEST(ComprovanteLacres, LayoutOfOneCopy)
{
    DadosComprovanteLacres d;
    d.empresa = QString(46, QLatin1Char('E'));
    d.depositoCodigo = QStringLiteral("SSZ");
    d.depositoNome = QStringLiteral("SANTOS");
    d.data = QStringLiteral("17/12/2026");
    d.hora = QStringLiteral("10:30");
    // The code is cut to four characters and the name to 25: after the label's 15 columns, "MSCX-"
    // and the cut name end at column 45.
    d.armadorCodigo = QStringLiteral("MSCX1");
    d.armadorNome = QStringLiteral("MEDITERRANEAN SHIPPING COMPANY SA");
    d.referencia = QStringLiteral("CX1");
    d.letras = QStringLiteral("AB");
    d.inicial = 100;
    d.final_ = 102;
    // Forty letters are too many for both places that print the name. The name line has 48 - 15 =
    // 33 columns left, and the signature line takes 28, so that 4 + 12 + 28 = 44 ends level with
    // the rule above it.
    d.nome = QString(40, QLatin1Char('N'));
    d.empresaRetirador = QStringLiteral("ACME");
    d.usuario = QStringLiteral("EVA");
    const impressao::DocumentoTexto doc = comprovanteRetiradaLacres(d);
    const QStringList l = doc.linhas();
    // The count is asserted before the lines are read by index. An empty field such as the notes
    // keeps its labelled line, so the positions below do not shift.
    ASSERT_EQ(l.size(), 31);
    const QString tracos(48, QLatin1Char('-'));
    EXPECT_EQ(l[0], tracos);
    EXPECT_EQ(l[1], QLatin1Char(' ') + QString(46, QLatin1Char('E')));
    EXPECT_EQ(l[3], QStringLiteral("    COMPROVANTE DE RETIRADA DE LACRES AVULSOS"));
    EXPECT_EQ(l[5], QStringLiteral("DEPOSITO     = SSZ-SANTOS"));
    EXPECT_EQ(l[7], QStringLiteral("DATA         = 17/12/2026 - HORA = 10:30"));
    EXPECT_EQ(l[8], QStringLiteral("ARMADOR      = MSCX-MEDITERRANEAN SHIPPING CO"));
    EXPECT_EQ(l[12], QStringLiteral("NUM. INICIAL = 100"));
    EXPECT_EQ(l[14], QStringLiteral("NOME         = ") + QString(33, QLatin1Char('N')));
    EXPECT_EQ(l[16], QStringLiteral("OBSERVACAO   = "));
    EXPECT_EQ(l[21], QStringLiteral("    ") + QString(40, QLatin1Char('-')));
    EXPECT_EQ(l[22], QStringLiteral("    ASSINATURA: ") + QString(28, QLatin1Char('N')));
    EXPECT_EQ(l[28], QStringLiteral("    ASSINATURA: EVA"));
    for (const QString& s : l)
        EXPECT_LE(s.size(), 48) << s.toStdString();
    // A limit of 48 characters per line keeps the columns aligned only in a fixed-pitch font, so
    // every item has to use the same one at the same size.
    for (const auto& i : doc.itens())
        EXPECT_EQ(i.fonte, (impressao::Fonte{QStringLiteral("Courier New"), 8, false}));
}

}  // namespace
}  // namespace qv::test
