// The price of an estimate line from the line's price table: the step chosen, the kind of item and its
// caps, and no price without an item or steps.
#include "BaseReparo.h"

#include "repair/dados/Precificacao.h"

using namespace qv;
using namespace qv::test;

namespace {

using Precificacao = BaseReparo;

TEST_P(Precificacao, TableOfPricingRules)
{
    const qint64 arm = linha(QStringLiteral("LIN"));
    const qint64 serv = servico(QStringLiteral("SV1"));
    // Steps of 1, 2 (two of them: the first in order wins) and 5, each with its own code.
    auto itemCom = [&](const QString& regra, const QVariant& maxUso = {}, const QVariant& divisor = {}) {
        const qint64 id = item(arm, serv, regra);
        passo(arm, id, {.ordem = 3, .qtd = 5, .valor = 50, .horas = 5, .codigo = QStringLiteral("P5"), .maxUso = maxUso, .divisor = divisor});
        passo(arm, id, {.ordem = 1, .qtd = 1, .valor = 10, .horas = 1, .codigo = QStringLiteral("P1"), .maxUso = maxUso, .divisor = divisor});
        passo(arm, id, {.ordem = 2, .qtd = 2, .valor = 20.25, .horas = 2, .codigo = QStringLiteral("P2"), .maxUso = maxUso, .divisor = divisor});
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

    struct Caso {
        const char* nome;
        qint64 item;
        double quantidade, medida;
        double valor, horas;
        QString codigo;
    };
    const Caso casos[] = {
        {"medida entre passos", med, 3, 1.5, 60.75, 6, QStringLiteral("P2")},
        {"medida igual ao passo", med, 1, 1, 10, 1, QStringLiteral("P1")},
        {"medida zero", med, 2, 0, 20, 2, QStringLiteral("P1")},
        {"acima de todos", med, 1, 8, 50, 5, QStringLiteral("P5")},
        {"sem regra como medida", semRegra, 1, 4, 50, 5, QStringLiteral("P5")},
        {"unitario pela quantidade", unt, 2, 9, 40.5, 4, QStringLiteral("P2")},
        {"adicional uma vez", add, 7, 1, 10, 1, QStringLiteral("P1")},
        {"fator sobre o divisor", fat, 2, 2, 20.25, 2, QStringLiteral("P2")},
        {"fator sem divisor", fatSemDivisor, 1, 2, 40.5, 4, QStringLiteral("P2")},
        {"uso maximo", maxUso, 10, 1, 30, 3, QStringLiteral("P1")},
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
    EXPECT_FALSE(dados::spc_Calculo_Servico_Vistoria_Coletor(db(), serv, arm, 1, 1, semPasso).has_value());
    EXPECT_FALSE(dados::spc_Calculo_Servico_Vistoria_Coletor(db(), serv, outraLinha, 1, 1, comPasso).has_value());
    EXPECT_FALSE(dados::spc_Calculo_Servico_Vistoria_Coletor(db(), outro, arm, 1, 1, comPasso).has_value());
    EXPECT_FALSE(dados::spc_Calculo_Servico_Vistoria_Coletor(db(), serv, arm, 1, 1, 0).has_value());
    const auto p = dados::spc_Calculo_Servico_Vistoria_Coletor(db(), serv, arm, 3, 1, comPasso, 0, 0);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->valor, 0);
    EXPECT_EQ(p->horas, 0);
    EXPECT_EQ(p->codigo, QString());
}

}  // namespace

QV_NOS_DOIS_BANCOS(Precificacao);
