// The genset fuel line: first and later fuellings, the fixed codes added once, and an estimate made on
// the estimate screen left intact.
#include "BaseReparo.h"

#include "repair/dados/EstimativasAutomaticas.h"

using namespace qv;
using namespace qv::test;

namespace {

// A fixed day, not today's date, so that the expected revision date is the same whatever day the
// suite runs.
const QDate kDia(2025, 5, 6);

// Each test starts from one line whose estimate counter stands at 99999 and one visit of that
// line. The counter is one step short of six digits, which lets the tests check both whether a
// number was drawn and how the code looks after the step.
class Abastecimento : public BaseReparo {
protected:
    void SetUp() override
    {
        BaseReparo::SetUp();
        arm = linha(QStringLiteral("LIN"), QStringLiteral("XY1"), 99999);
        // The labour rate and the deductible an estimate takes from its line. Both are above zero,
        // so a header that copied them can be told from one that found no line.
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_HH = 30, ARM_FRANQUIA = 150 WHERE ARM_ID = ?"), {arm});
        crun = visita(QStringLiteral("GENU1234565"), arm);
    }
    // Looked up by code at each call and not kept from SetUp, so it also answers when the fuelling
    // itself has just added the service.
    qint64 servicoDiesel() const { return valor(QStringLiteral("SELECT SERV_ID FROM SERVICOS WHERE SERV_CODE = 'JODCH'")).toLongLong(); }
    qint64 arm = 0, crun = 0;
};

TEST_P(Abastecimento, FirstAndSecondFuellingWriteOneEstimateAndOneLine)
{
    dados::GeraEstimativaAbastecimento(db(), crun, arm, kDia, 40, 5.5, 1234, 7);
    db::Leitor e = db().le(QStringLiteral("SELECT * FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun});
    ASSERT_TRUE(e.proxima());
    const qint64 esmt = e.inteiro("ESMT_ID");
    EXPECT_EQ(e.inteiro("ESMT_REVISAO"), 0);
    EXPECT_EQ(e.texto("ESMT_STATUS"), QStringLiteral("G"));
    EXPECT_EQ(e.inteiro("CONDIT_ID"), 1);
    EXPECT_EQ(e.inteiro("ESMT_ULT_REV"), 1);
    EXPECT_EQ(e.inteiro("FUNC_ID"), 1);
    // The counter goes from 99999 to 100000, yet the code keeps eight characters: XY1 and then
    // 00000. The counter itself holds the full 100000, as checked below.
    EXPECT_EQ(e.texto("ESMT_CODIGO"), QStringLiteral("XY100000"));
    EXPECT_EQ(e.texto("ESMT_OBSERVACAO"), QStringLiteral("L:40 H:1234"));
    EXPECT_EQ(e.data("ESMT_DT_REVISAO"), kDia);
    EXPECT_DOUBLE_EQ(e.numero("ESMT_VLR_HORA"), 30);
    EXPECT_DOUBLE_EQ(e.numero("ESMT_VLR_TOT_PROP"), 220);
    EXPECT_EQ(contador(arm), 100000);

    // Reads the visit's lines afresh and demands exactly one. An ASSERT inside the lambda leaves
    // only the lambda, so the rest of the test still runs after a failed one.
    auto confereLinha = [&](double quant, double total, const QString& obs) {
        db::Leitor i = db().le(QStringLiteral("SELECT * FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ?"), {crun});
        ASSERT_TRUE(i.proxima());
        EXPECT_EQ(i.inteiro("ESMT_ID"), esmt);
        EXPECT_EQ(i.inteiro("ITES_ITEM"), 1);
        EXPECT_EQ(i.inteiro("SERV_ID"), servicoDiesel());
        EXPECT_EQ(i.texto("ITES_RESPONSAVEL"), QStringLiteral("O"));
        EXPECT_DOUBLE_EQ(i.numero("ITES_QUANT"), quant);
        // Fuel is all material and no labour, so the material totals and the general total carry
        // the same value: 40 litres at 5.5 give 220 in each.
        for (const char* col : {"ITES_VLR_TOT_MATERIAL", "ITES_VLR_TOT_MAT_CB", "ITES_VLR_TOT_GERAL"})
            EXPECT_DOUBLE_EQ(i.numero(col), total) << col;
        EXPECT_DOUBLE_EQ(i.numero("ITES_VLR_TOT_HH_CB"), 0);
        EXPECT_EQ(i.texto("ITES_OBSERVACAO"), obs);
        EXPECT_FALSE(i.proxima());
    };
    // The note is written with a decimal comma and without trailing zeros: 5.5 becomes 5,5 and 40
    // stays 40.
    confereLinha(40, 220, QStringLiteral("L:40 H:1234 V:5,5"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ITES_STATUS = 'C'")), 1);

    // The second fuelling rewrites the same rows; code, counter and the creation's rates stay.
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_HH = 99 WHERE ARM_ID = ?"), {arm});
    // Moves the line off the status it was created with. If the second fuelling deleted and
    // inserted the line instead of updating it, the E would be gone.
    executa(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_STATUS = 'E'"));
    // Every input differs from the first call, so a value left over would show: 12.5 litres at 6
    // give 75, and the user becomes 8. The line's rate is now 99, but the header must still say
    // 30.
    dados::GeraEstimativaAbastecimento(db(), crun, arm, kDia.addDays(3), 12.5, 6, 1300, 8);
    confereLinha(12.5, 75, QStringLiteral("L:12,5 H:1300 V:6"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ITES_STATUS = 'E'")), 1);
    db::Leitor d = db().le(QStringLiteral("SELECT * FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun});
    ASSERT_TRUE(d.proxima());
    EXPECT_EQ(d.texto("ESMT_CODIGO"), QStringLiteral("XY100000"));
    EXPECT_EQ(d.texto("ESMT_OBSERVACAO"), QStringLiteral("L:12,5 H:1300"));
    EXPECT_EQ(d.inteiro("USUA_ID"), 8);
    EXPECT_DOUBLE_EQ(d.numero("ESMT_VLR_HORA"), 30);
    EXPECT_DOUBLE_EQ(d.numero("ESMT_VLR_TOT_PROP"), 75);
    EXPECT_FALSE(d.proxima());
    EXPECT_EQ(contador(arm), 100000);
}

TEST_P(Abastecimento, AnEstimateMadeOnTheEstimateScreenKeepsItsHeaderAndLines)
{
    const qint64 dano = servico(QStringLiteral("DANO"));
    const qint64 rev0 = estimativa(crun, arm, 0);
    const qint64 rev1 = estimativa(crun, arm, 1);
    const qint64 linhaDano = linhaDaEstimativa(rev1, crun, 1, dano);
    linhaDaEstimativa(rev1, crun, 2, dano);
    // Two passes, with 40 and then 41 litres. The first has to add the fuel line and the second
    // has to find and rewrite it, so the quantity read at the end is 41 on a single line.
    for (int vez = 0; vez < 2; ++vez)
        dados::GeraEstimativaAbastecimento(db(), crun, arm, kDia, 40 + vez, 5.5, 1234, 7);

    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}), 2);
    db::Leitor e = db().le(QStringLiteral("SELECT ESMT_STATUS, ESMT_CODIGO, ESMT_OBSERVACAO, ESMT_REVISAO FROM ESTIMATIVAS WHERE ESMT_ID = ?"),
                           {rev1});
    ASSERT_TRUE(e.proxima());
    EXPECT_EQ(e.texto("ESMT_STATUS"), QStringLiteral("D"));
    EXPECT_EQ(e.texto("ESMT_CODIGO"), QStringLiteral("TELA0001"));
    EXPECT_EQ(e.texto("ESMT_OBSERVACAO"), QStringLiteral("AVARIAS"));
    EXPECT_EQ(e.inteiro("ESMT_REVISAO"), 1);
    // No header was created, so no number was drawn from the line's counter.
    EXPECT_EQ(contador(arm), 99999);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {rev0}), 0);
    // The query selects an id and not a count; conta is used here just to read one whole number.
    EXPECT_EQ(conta(QStringLiteral("SELECT SERV_ID FROM ITENS_ESTIMATIVA WHERE ITES_ID = ?"), {linhaDano}), dano);
    // The damage line keeps its 77. A total of 220 or 225.5 would mean that the fuel value had
    // been written over it.
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ITES_VLR_TOT_GERAL FROM ITENS_ESTIMATIVA WHERE ITES_ID = ?"), {linhaDano}).toDouble(), 77);
    // The fuel line joined the newest revision after its lines, once.
    db::Leitor i = db().le(QStringLiteral("SELECT ITES_ITEM, ITES_QUANT FROM ITENS_ESTIMATIVA WHERE SERV_ID = ?"), {servicoDiesel()});
    ASSERT_TRUE(i.proxima());
    EXPECT_EQ(i.inteiro("ITES_ITEM"), 3);
    EXPECT_DOUBLE_EQ(i.numero("ITES_QUANT"), 41);
    EXPECT_FALSE(i.proxima());
}

TEST_P(Abastecimento, MissingFixedCodesAreAddedOnceAndAMissingLineGivesAnEmptyCode)
{
    executa(QStringLiteral("DELETE FROM REPARO_DAMAGE WHERE DAMAG_CODE = 'MS'"));
    const qint64 semLinha = 999999;
    const qint64 v = visita(QStringLiteral("GENU7654321"), arm);
    // Two calls, so the second one meets the codes that the first has already added. Only the
    // visit v is fuelled with a line id that has no ARMADOR row.
    for (const qint64 visitaId : {crun, v})
        dados::GeraEstimativaAbastecimento(db(), visitaId, visitaId == v ? semLinha : arm, kDia, 10, 5, 1, 7);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SERVICOS WHERE SERV_CODE = 'JODCH'")), 1);
    db::Leitor s = db().le(QStringLiteral("SELECT SERV_NOME, SERV_TP_EQUIP, SERV_TP_SERV, REPAIR_ID, MEASU_ID FROM SERVICOS WHERE SERV_CODE = 'JODCH'"));
    ASSERT_TRUE(s.proxima());
    EXPECT_EQ(s.texto("SERV_NOME"), QStringLiteral("DIESEL FUEL"));
    EXPECT_EQ(s.texto("SERV_TP_EQUIP"), QStringLiteral("GEN"));
    EXPECT_EQ(s.texto("SERV_TP_SERV"), QStringLiteral("E"));
    EXPECT_EQ(s.inteiro("REPAIR_ID"), 1);
    EXPECT_EQ(s.inteiro("MEASU_ID"), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REPARO_DAMAGE WHERE DAMAG_CODE = 'MS' AND DAMAG_TIPO = 'T' "
                                   "AND DAMAG_NOME = 'MISSING/LOST'")),
              1);
    db::Leitor e = db().le(QStringLiteral("SELECT ESMT_CODIGO, ESMT_VLR_HORA, ESMT_FRANQUIA FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {v});
    ASSERT_TRUE(e.proxima());
    // QString() compares equal to an empty string, so this asks for no code at all. Without a line
    // there is neither a prefix nor a counter to build one from.
    EXPECT_EQ(e.texto("ESMT_CODIGO"), QString());
    EXPECT_DOUBLE_EQ(e.numero("ESMT_VLR_HORA"), 0);
    EXPECT_DOUBLE_EQ(e.numero("ESMT_FRANQUIA"), 0);
}

// The line's value is litres times the price, not rounded by the program: the engine keeps what the
// column's type keeps (SQLite all of it, PostgreSQL's NUMERIC(14,2) its own rounding).
TEST_P(Abastecimento, TheFuelValueIsLitresTimesThePriceUnrounded)
{
    dados::GeraEstimativaAbastecimento(db(), crun, arm, kDia, 33.333, 5.57, 10, 7);
    // The product is 185.66481, which two decimal places turn into 185.66. For SQLite the expected
    // value is the same double multiplication, so it can be compared without a tolerance of its
    // own.
    const double esperado = GetParam() == db::Engine::SQLite ? 33.333 * 5.57 : 185.66;
    db::Leitor i = db().le(QStringLiteral("SELECT * FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ?"), {crun});
    ASSERT_TRUE(i.proxima());
    for (const char* col : {"ITES_VLR_TOT_MATERIAL", "ITES_VLR_TOT_MAT_CB", "ITES_VLR_TOT_GERAL"})
        EXPECT_DOUBLE_EQ(i.numero(col), esperado) << col;
}

}  // namespace

// A TEST_P body runs only through an instantiation. This one supplies the engine that GetParam()
// returns above.
QV_NOS_DOIS_BANCOS(Abastecimento);
