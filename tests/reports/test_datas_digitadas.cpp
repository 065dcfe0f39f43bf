// Digits typed into a section of a date or date-and-time box change it as they are typed, on the real
// report screens in the main window, whether the box was reached with Tab or with a click.
#include "MundoRelatorios.h"

#include "common/Janela.h"
#include "common/Teclado.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>

using namespace qv;
using namespace qv::test;

namespace {

class DatasDigitadas : public MundoRelatorios {
protected:
    void SetUp() override
    {
        MundoRelatorios::SetUp();
        instalaConvencoesTeclado();   // the keyboard of the program
    }
};

TEST_P(DatasDigitadas, DigitsTypedInASectionChangeTheBox)
{
    struct Caso {
        const char *menu, *formulario, *caixa;
    };
    const Caso casos[] = {
        {"mnuRelTpEnt", "frmRelTpEntrada", "dtpEnt01"},
        {"mnuRelTransport", "frmRelTransportadora", "dtpFim"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formulario);
        QWidget* f = abre(c.menu, c.formulario);
        ASSERT_NE(f, nullptr);
        auto* d = acha<QDateTimeEdit>(f, QString::fromLatin1(c.caixa));
        ASSERT_NE(d, nullptr);
        const QDateTime antes(QDate(2026, 12, 28), QTime(10, 30));

        // Reached with Tab: the day, then the month, the year, the hour and the minute as typed.
        d->setDateTime(antes);
        foca(f, QString::fromLatin1(c.caixa));
        d->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(d, QStringLiteral("051120260815"));
        EXPECT_EQ(d->dateTime(), QDateTime(QDate(2026, 11, 5), QTime(8, 15))) << d->text().toStdString();

        // The cursor put inside a section, nothing selected (where a click leaves it): the digits typed
        // there replace that section's value.
        auto* texto = d->findChild<QLineEdit*>();
        ASSERT_NE(texto, nullptr);
        struct NaSecao {
            int cursor;
            const char* digitos;
            QDateTime esperado;
        };
        const NaSecao secoes[] = {
            {1, "7", QDateTime(QDate(2026, 12, 7), QTime(10, 30))},    // inside the day "28"
            {12, "23", QDateTime(QDate(2026, 12, 28), QTime(23, 30))}, // inside the hour "10"
            {16, "59", QDateTime(QDate(2026, 12, 28), QTime(10, 59))}, // at the end of the minute "30"
            {9, "2025", QDateTime(QDate(2025, 12, 28), QTime(10, 30))}, // inside the year
        };
        for (const NaSecao& n : secoes) {
            d->setDateTime(antes);
            foca(f, QString::fromLatin1(c.caixa));
            texto->deselect();
            texto->setCursorPosition(n.cursor);
            QTest::keyClicks(d, QString::fromLatin1(n.digitos));
            EXPECT_EQ(d->dateTime(), n.esperado) << n.digitos << " -> " << d->text().toStdString();
        }
        fechaFormulario(f);
        processa();
    }
}

QV_NOS_DOIS_BANCOS(DatasDigitadas);

}  // namespace
