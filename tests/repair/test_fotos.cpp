// The photo line: photos of the visit and of its receipt pre-registration counted once per file name,
// priced for that count, replaced on every call, and nothing without photos or fixed codes.
#include "BaseReparo.h"

#include "repair/dados/EstimativasAutomaticas.h"

using namespace qv;
using namespace qv::test;

namespace {

// Checks GeraItemFotos, which counts the photos of a visit and writes them as one priced line of
// the estimate. SetUp builds a visit tied to a receipt pre-registration, an empty estimate and a
// price item for the photo service. The tests add photo rows to either side, call the function and
// read the lines back by service. Calling it again on the same estimate is part of what is tested,
// since the line must be replaced and not added to.
class Fotos : public BaseReparo {
protected:
    void SetUp() override
    {
        // The base comes first, and each row below needs the ids of the ones before it: the visit
        // takes the line and the pre-registration, the price step takes the item.
        BaseReparo::SetUp();
        arm = linha(QStringLiteral("ZEV"));
        precad = insere(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_TIPO) VALUES (1) RETURNING PRECAD_ID"));
        crun = visita(QStringLiteral("TEST1234565"), arm, precad);
        esmt = estimativa(crun, arm, 0);
        serv = servico(QStringLiteral("MCOIP"));
        reparm = item(arm, serv, QStringLiteral("UNT"));
        // Each photo is worth 2 of material, so five give 10 and six give 12.
        passo(arm, reparm, {.qtd = 100, .valor = 2, .horas = 0.1});
    }
    // A photo belongs to the visit or to the pre-registration; the tests pass a null for the side
    // that does not apply.
    void foto(const QString& nome, const QVariant& precadId, const QVariant& crunId) const
    {
        executa(QStringLiteral("INSERT INTO FOTOS (FOTO_NOME_ARQUIVO, PRECAD_ID, CRUN_ID) VALUES (?, ?, ?)"), {nome, precadId, crunId});
    }
    int linhasDeFoto() const { return conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE SERV_ID = ?"), {serv}); }
    qint64 arm = 0, precad = 0, crun = 0, esmt = 0, serv = 0, reparm = 0;
};

TEST_P(Fotos, ThreePreRegistrationAndTwoVisitPhotosGiveQuantityFiveAndASecondCallReplacesTheLine)
{
    const QVariant nulo(QMetaType::fromType<qint64>());
    // The pre-registration has a, b and c, three names; the visit has a and d, two names, as d is
    // there twice. That makes 3 + 2 = 5.
    for (const char* nome : {"a.jpg", "b.jpg", "c.jpg"})
        foto(QString::fromLatin1(nome), precad, nulo);
    // The same name twice on the visit counts once; a name on both counts twice.
    for (const char* nome : {"a.jpg", "d.jpg", "d.jpg"})
        foto(QString::fromLatin1(nome), nulo, crun);
    const qint64 dano = servico(QStringLiteral("DANO"));
    // Twelve lines of another service take the numbers 1 to 12, so the photo line has to be given
    // 13.
    for (int n = 1; n <= 12; ++n)
        linhaDaEstimativa(esmt, crun, n, dano);

    dados::GeraItemFotos(db(), arm, crun, esmt, QStringLiteral("VISTORIADOR"));
    db::Leitor i = db().le(QStringLiteral("SELECT * FROM ITENS_ESTIMATIVA WHERE SERV_ID = ?"), {serv});
    ASSERT_TRUE(i.proxima());
    EXPECT_EQ(i.inteiro("ITES_ITEM"), 13);
    EXPECT_DOUBLE_EQ(i.numero("ITES_QUANT"), 5);
    EXPECT_EQ(i.inteiro("REPARM_ID"), reparm);
    EXPECT_DOUBLE_EQ(i.numero("ITES_VLR_TOT_MATERIAL"), 10);
    // The general total equals the material, 5 x 2 = 10: the 0.5 of labour has its own column and
    // is not added in, and the hours stay 0.
    EXPECT_DOUBLE_EQ(i.numero("ITES_VLR_TOT_GERAL"), 10);
    EXPECT_DOUBLE_EQ(i.numero("ITES_VLR_TOT_HH_CB"), 0.5);
    EXPECT_DOUBLE_EQ(i.numero("ITES_QTD_HORAS"), 0);
    EXPECT_EQ(i.texto("ITES_VALIDADO"), QStringLiteral("OK"));
    EXPECT_EQ(i.texto("ITES_RESPONSAVEL"), QStringLiteral("O"));
    EXPECT_EQ(i.inteiro("LOCAL_ID"), kLocalExxx);
    EXPECT_EQ(i.inteiro("DAMAG_ID"), kAvariaZz);
    // One call leaves exactly one log row, under the user name it was given.
    EXPECT_EQ(linhasDoLog(), QStringList{QStringLiteral("TEST1234565|Item Estimativa - Talvik|Inclusao|VISTORIADOR|Item Estimativa")});

    foto(QStringLiteral("e.jpg"), nulo, crun);
    dados::GeraItemFotos(db(), arm, crun, esmt, QStringLiteral("VISTORIADOR"));
    EXPECT_EQ(linhasDeFoto(), 1);
    db::Leitor j = db().le(QStringLiteral("SELECT ITES_ITEM, ITES_QUANT, ITES_VLR_TOT_GERAL FROM ITENS_ESTIMATIVA WHERE SERV_ID = ?"), {serv});
    ASSERT_TRUE(j.proxima());
    // The number is 13 again and not 14, so the old line does not count when the replacement gets
    // its number.
    EXPECT_EQ(j.inteiro("ITES_ITEM"), 13);
    EXPECT_DOUBLE_EQ(j.numero("ITES_QUANT"), 6);
    EXPECT_DOUBLE_EQ(j.numero("ITES_VLR_TOT_GERAL"), 12);
}

TEST_P(Fotos, AnEarlierPhotoLineOfAnotherItemStays)
{
    foto(QStringLiteral("a.jpg"), QVariant(QMetaType::fromType<qint64>()), crun);
    // An earlier line of the same service but on price item 0, unlike the item the call will find.
    linhaDaEstimativa(esmt, crun, 1, serv, 0);
    dados::GeraItemFotos(db(), arm, crun, esmt, QStringLiteral("U"));
    EXPECT_EQ(linhasDeFoto(), 2);
    // Here conta reads a value and not a count: the new line's item number, 2, which follows the
    // earlier line's 1.
    EXPECT_EQ(conta(QStringLiteral("SELECT ITES_ITEM FROM ITENS_ESTIMATIVA WHERE REPARM_ID = ?"), {reparm}), 2);
}

// A line whose price table lacks the photo service still gets the line, on item 0 and at no value, and
// a later call replaces that line instead of adding another.
TEST_P(Fotos, ALineWithoutThePhotoItemGetsItemZeroReplacedOnTheNextCall)
{
    // This line gets no price item for the photo service, unlike the one built in SetUp.
    const qint64 semItem = linha(QStringLiteral("HSUD"));
    foto(QStringLiteral("a.jpg"), QVariant(QMetaType::fromType<qint64>()), crun);
    dados::GeraItemFotos(db(), semItem, crun, esmt, QStringLiteral("U"));
    foto(QStringLiteral("b.jpg"), QVariant(QMetaType::fromType<qint64>()), crun);
    dados::GeraItemFotos(db(), semItem, crun, esmt, QStringLiteral("U"));
    EXPECT_EQ(linhasDeFoto(), 1);
    db::Leitor i = db().le(QStringLiteral("SELECT REPARM_ID, ITES_QUANT, ITES_VLR_TOT_GERAL, ITES_VLR_TOT_HH_CB FROM ITENS_ESTIMATIVA "
                                          "WHERE SERV_ID = ?"),
                           {serv});
    ASSERT_TRUE(i.proxima());
    // Null is ruled out separately, so that the 0 checked next is known to be a stored value.
    EXPECT_FALSE(i.nulo("REPARM_ID"));
    EXPECT_EQ(i.inteiro("REPARM_ID"), 0);
    // Both photos are still counted; only the amounts are zero, for lack of a price.
    EXPECT_DOUBLE_EQ(i.numero("ITES_QUANT"), 2);
    EXPECT_DOUBLE_EQ(i.numero("ITES_VLR_TOT_GERAL"), 0);
    EXPECT_DOUBLE_EQ(i.numero("ITES_VLR_TOT_HH_CB"), 0);
}

TEST_P(Fotos, NothingIsWrittenWithoutPhotosOrWithoutAFixedCode)
{
    // Without a pre-registration the visit's own photos alone count, none here.
    const qint64 semPrecad = visita(QStringLiteral("TEST7654321"), arm);
    // The photo hangs on a pre-registration that this visit does not have, so it must not be
    // counted for it.
    foto(QStringLiteral("p.jpg"), precad, QVariant(QMetaType::fromType<qint64>()));
    dados::GeraItemFotos(db(), arm, semPrecad, esmt, QStringLiteral("U"));
    EXPECT_EQ(linhasDeFoto(), 0);

    // This visit does have a photo, p.jpg through its pre-registration, so the missing service
    // code alone keeps the line from being written.
    executa(QStringLiteral("UPDATE SERVICOS SET SERV_CODE = 'OUTRO' WHERE SERV_ID = ?"), {serv});
    dados::GeraItemFotos(db(), arm, crun, esmt, QStringLiteral("U"));
    EXPECT_EQ(linhasDeFoto(), 0);
    EXPECT_TRUE(linhasDoLog().isEmpty());
}

}  // namespace

// Gives every test of this fixture its database engine.
QV_NOS_DOIS_BANCOS(Fotos);
