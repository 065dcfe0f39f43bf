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
    EXPECT_EQ(prompts.textos(), QStringList());
}

}  // namespace

QV_NOS_DOIS_BANCOS(TecladoBooking);
