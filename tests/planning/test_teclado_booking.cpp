// The booking form walked with the keyboard, on both engines: Enter on its tick boxes moves on and
// leaves them as they were.
#include "TelaBooking.h"

#include <QTest>

using namespace qv;
using namespace qv::test;

namespace {

class TecladoBooking : public TesteBooking {};

// A clerk walking the booking with Enter does not mark it "not released/blocked" unseen.
TEST_P(TecladoBooking, EnterOnATickBoxMovesOnAndKeepsTheTick)
{
    abre();
    const struct {
        QString caixa, proximo;
    } casos[] = {
        {QStringLiteral("chkBloqueio"), QStringLiteral("dtpInc")},
        {QStringLiteral("chkProprio"), QStringLiteral("txtPortoFinal")},
        {QStringLiteral("chkPrnPrecadastro"), QStringLiteral("txtArqEdi")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caixa.toStdString());
        auto* marca = acha<QCheckBox>(f, c.caixa);
        const bool antes = marca->isChecked();
        tecla(f, c.caixa, Qt::Key_Return);
        QTest::qWait(200);   // a click would land after its animation
        EXPECT_EQ(marca->isChecked(), antes);
        EXPECT_EQ(focado(), c.proximo);
    }
    // The remark box takes the Enter as its line break, and the focus then moves on.
    tecla(f, QStringLiteral("txtObs"), Qt::Key_Return);
    QTest::qWait(50);
    EXPECT_EQ(focado(), QStringLiteral("chkProprio"));
    EXPECT_EQ(prompts.textos(), QStringList());
}

// The capacity box takes numbers only: a letter is refused under "Importante !"; the voyage box refuses a
// blank under its own title "Importante".
TEST_P(TecladoBooking, TheCapacityAndVoyageBoxesRefuseTheirKeysUnderTheirTitles)
{
    abre();
    const struct {
        QString caixa;
        Qt::Key k;
        QString mensagem, titulo;
    } casos[] = {
        {QStringLiteral("txtGwt"), Qt::Key_A, QStringLiteral("Somente numero !"), QStringLiteral("Importante !")},
        {QStringLiteral("txtViagem"), Qt::Key_Space, QStringLiteral("Somente numero e letra e (/ \\) !"), QStringLiteral("Importante")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caixa.toStdString());
        prompts.limpa();
        tecla(f, c.caixa, c.k);
        ASSERT_FALSE(prompts.mensagens().isEmpty());
        EXPECT_EQ(prompts.mensagens().last().texto, c.mensagem);
        EXPECT_EQ(prompts.mensagens().last().titulo, c.titulo);
        EXPECT_EQ(acha<QLineEdit>(f, c.caixa)->text(), QString());
        EXPECT_EQ(focado(), c.caixa);
    }
}

}  // namespace

QV_NOS_DOIS_BANCOS(TecladoBooking);
