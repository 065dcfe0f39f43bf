// The price of an estimate line from the line's price table: the step chosen by the measure, value and
// hours times the quantity whatever the item's rule and caps, and no price without an item or steps.
#include "BaseReparo.h"

#include "repair/dados/Precificacao.h"

using namespace qv;
using namespace qv::test;

namespace {

using Precificacao = BaseReparo;

// Seven items share the same four steps and differ only in rule, cap or divisor, so a price that
// moved with any of those would break the table. A measure takes the smallest step that reaches
// it, or the largest step when none does.
TEST_P(Precificacao, TheStepOfTheMeasureTimesTheQuantityWhateverTheItemsRule)
{
    const qint64 arm = linha(QStringLiteral("LIN"));
    const qint64 serv = servico(QStringLiteral("SV1"));
    // Steps of 1, 2 (two of them: the first in order wins) and 5, each with its own code.
    auto itemCom = [&](const QString& regra, const QVariant& maxUso = {}, const QVariant& divisor = {}) {
        const qint64 id = item(arm, serv, regra);
        // The steps go in as 3, 1, 2, 4, so a look-up that relied on insertion order would meet
        // the step of 5 first.
        passo(arm, id, {.ordem = 3, .qtd = 5, .valor = 50, .horas = 5, .codigo = QStringLiteral("P5"), .maxUso = maxUso, .divisor = divisor});
        passo(arm, id, {.ordem = 1, .qtd = 1, .valor = 10, .horas = 1, .codigo = QStringLiteral("P1"), .maxUso = maxUso, .divisor = divisor});
        passo(arm, id, {.ordem = 2, .qtd = 2, .valor = 20.25, .horas = 2, .codigo = QStringLiteral("P2"), .maxUso = maxUso, .divisor = divisor});
        // Ties with the step above on size 2. Without ordem to settle it, a measure of 2 could
        // come back as 99 and 9 hours instead of 20.25 and 2.
        passo(arm, id, {.ordem = 4, .qtd = 2, .valor = 99, .horas = 9, .codigo = QStringLiteral("P2B"), .maxUso = maxUso, .divisor = divisor});
        return id;
    };
    const qint64 med = itemCom(QStringLiteral("MED"));
    const qint64 semRegra = itemCom(QString());
    const qint64 unt = itemCom(QStringLiteral("UNT"));
    const qint64 add = itemCom(QStringLiteral("ADD"));
    const qint64 fat = itemCom(QStringLiteral("FAT"), {}, 4);
    const qint64 fatSemDivisor = itemCom(QStringLiteral("FAT"), {}, 0);
    const qint64 maxUso = itemCom(QStringLiteral("MED"), 3);
    // A step of another line on the same item is not this line's price.
    passo(linha(QStringLiteral("OUT")), med, {.ordem = 0, .qtd = 1.5, .valor = 1, .horas = 1, .codigo = QStringLiteral("ALHEIO")});

    struct Caso {
        const char* nome;
        qint64 item;
        double quantidade, medida;
        double valor, horas;
        QString codigo;
    };
    // Measure 1.5 goes up to the step of 2, so 3 x 20.25 = 60.75 and 3 x 2 = 6 hours; were the
    // step of line OUT let in, it would match 1.5 exactly and give 3. Measure 4 goes up to 5,
    // while 8 and 9 pass every step and stay on 5. Measure 0 lands on the step of 1.
    const Caso casos[] = {
        {"medida entre passos", med, 3, 1.5, 60.75, 6, QStringLiteral("P2")},
        {"medida igual ao passo", med, 1, 1, 10, 1, QStringLiteral("P1")},
        {"medida zero", med, 2, 0, 20, 2, QStringLiteral("P1")},
        {"acima de todos", med, 1, 8, 50, 5, QStringLiteral("P5")},
        {"sem regra como medida", semRegra, 1, 4, 50, 5, QStringLiteral("P5")},
        {"unitario tambem pela medida", unt, 2, 9, 100, 10, QStringLiteral("P5")},
        {"adicional vezes a quantidade", add, 7, 1, 70, 7, QStringLiteral("P1")},
        {"divisor ignorado", fat, 2, 2, 40.5, 4, QStringLiteral("P2")},
        {"fator sem divisor", fatSemDivisor, 1, 2, 20.25, 2, QStringLiteral("P2")},
        {"uso maximo nao limita", maxUso, 10, 1, 100, 10, QStringLiteral("P1")},
        {"abaixo do uso maximo", maxUso, 2, 1, 20, 2, QStringLiteral("P1")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const auto p = dados::spc_Calculo_Servico_Vistoria_Coletor(db(), serv, arm, k.quantidade, k.medida, k.item);
        ASSERT_TRUE(p.has_value());
        EXPECT_DOUBLE_EQ(p->valor, k.valor);
        EXPECT_DOUBLE_EQ(p->horas, k.horas);
        EXPECT_EQ(p->codigo, k.codigo);
    }
}

TEST_P(Precificacao, NoItemOrNoStepGivesNoPriceAndNullStepValuesCountAsZero)
{
    const qint64 arm = linha(QStringLiteral("LIN"));
    const qint64 outraLinha = linha(QStringLiteral("OUT"));
    const qint64 serv = servico(QStringLiteral("SV1"));
    const qint64 outro = servico(QStringLiteral("SV2"));
    const qint64 comPasso = item(arm, serv);
    passo(arm, comPasso, {.qtd = 1});
    const qint64 semPasso = item(arm, serv);
    // Four ways to miss: an item without steps, another line, another service, and item 0. The
    // first keeps the right line and service, so only the lack of steps explains the empty result.
    EXPECT_FALSE(dados::spc_Calculo_Servico_Vistoria_Coletor(db(), serv, arm, 1, 1, semPasso).has_value());
    EXPECT_FALSE(dados::spc_Calculo_Servico_Vistoria_Coletor(db(), serv, outraLinha, 1, 1, comPasso).has_value());
    EXPECT_FALSE(dados::spc_Calculo_Servico_Vistoria_Coletor(db(), outro, arm, 1, 1, comPasso).has_value());
    EXPECT_FALSE(dados::spc_Calculo_Servico_Vistoria_Coletor(db(), serv, arm, 1, 1, 0).has_value());
    // Null value and hours still make a price, so a caller can tell a price of 0 from no price.
    const auto p = dados::spc_Calculo_Servico_Vistoria_Coletor(db(), serv, arm, 3, 1, comPasso, 0, 0);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->valor, 0);
    EXPECT_EQ(p->horas, 0);
    EXPECT_EQ(p->codigo, QString());
}

// The measure a line is priced at: the typed dimensions in the table's unit, by the item's kind.
TEST(MedidaDoReparo, TableOfUnitsKindsAndDimensions)
{
    struct Caso {
        const char* nome;
        QString unidade, tipo;
        double comprimento, largura;
        std::optional<double> medida;
        bool unidadeConhecida;
    };
    // MT divides by 100, so 2.5 x 1.5 = 3.75; MM multiplies by 100, so 200 x 300 = 60000. A
    // perimeter counts an empty side as 1: 2 x (30 + 1) = 62, and 2 x (1 + 1) = 4 with both empty.
    // An unknown unit turns typed dimensions into 0 but still gives a measure; an unknown or blank
    // kind gives none.
    const Caso casos[] = {
        {"metros, area", QStringLiteral("MT"), QStringLiteral("Q"), 250, 150, 3.75, true},
        {"centimetros, perimetro, largura zero conta 1", QStringLiteral("CM"), QStringLiteral("P"), 30, 0, 62, true},
        {"milimetros pelo fator 100", QStringLiteral("MM"), QStringLiteral("Q"), 2, 3, 60000, true},
        {"linear so com a altura", QStringLiteral("CM"), QStringLiteral("L"), 0, 80, 80, true},
        {"linear so com a largura", QStringLiteral("CM"), QStringLiteral("L"), 50, 0, 50, true},
        {"linear com as duas", QStringLiteral("CM"), QStringLiteral("L"), 50, 80, 1, true},
        {"cubica sempre 1", QStringLiteral("CM"), QStringLiteral("C"), 50, 80, 1, true},
        {"unitario sempre 1", QStringLiteral("MT"), QStringLiteral("u"), 50, 80, 1, true},
        {"unidade desconhecida: dimensoes 0", QStringLiteral("KM"), QStringLiteral("Q"), 50, 80, 0, false},
        {"unidade desconhecida, nada digitado", QStringLiteral("KM"), QStringLiteral("P"), 0, 0, 4, false},
        {"tipo desconhecido", QStringLiteral("CM"), QStringLiteral("X"), 50, 80, std::nullopt, true},
        {"tipo em branco", QStringLiteral("CM"), QStringLiteral(" "), 50, 80, std::nullopt, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Starts as the opposite of the expected answer, so a call that leaves the flag untouched
        // fails the check below.
        bool conhecida = !k.unidadeConhecida;
        const std::optional<double> m = dados::medidaDoReparo(k.unidade, k.tipo, k.comprimento, k.largura, &conhecida);
        EXPECT_EQ(conhecida, k.unidadeConhecida);
        ASSERT_EQ(m.has_value(), k.medida.has_value());
        if (m)
            EXPECT_DOUBLE_EQ(*m, *k.medida);
    }
}

}  // namespace

QV_NOS_DOIS_BANCOS(Precificacao);
