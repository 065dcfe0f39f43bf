/*
 * Runs one set of fill rules over a table of box kinds, from plain text to tick boxes and labels.
 * A case builds a fresh form, fills its box with a row's value, may imitate the clerk's input, and
 * then compares two answers: what the widget shows, read straight from it, and what valor gives
 * for the save. valor receives a marker in place of the box's reading, which tells a remembered
 * stored value from the box's own. The later tests build their forms by hand, for boxes with their
 * own empty, the typing limit and the list of forms.
 */
#include "common/Campos.h"
#include "common/Preenchimento.h"
#include "support/Tela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace qv;
using namespace qv::test;
using Modo = Preenchimento::Modo;

namespace {

// One kind of box: how it is made, filled, typed into and read back.
struct Especie {
    const char* nome;
    std::function<QWidget*(QWidget*)> cria;
    std::function<void(Preenchimento&, QWidget*, const QVariant&, Modo)> preenche;
    // Empty for a kind nobody can type into (rotulo), so a test has to check it before calling.
    std::function<void(QWidget*)> digita;  // the clerk's own input
    // Reads the widget itself, past Preenchimento, so that a wrong display cannot hide behind a
    // right valor.
    std::function<QVariant(QWidget*)> mostra;
    QVariant guardado;  // a value the box cannot show whole (seconds, width, decimals)
    QVariant outro;     // another row's value
    // Not an empty text for each kind: the mask keeps its slashes, the date box goes to its
    // minimum and the tick box to false.
    QVariant vazio;     // what the box shows emptied
    // Decides whether the blank cases of NullAndBlankByMode run for this kind.
    bool temBranco;     // a text box: a blank is a value of its own
};

QString texto(QWidget* w) { return static_cast<QLineEdit*>(w)->text(); }

// Built once, on the first call, and shared by the tests, so an entry must keep nothing from a
// single case. The entries are positional: a new kind gives its values in the field order of
// Especie.
const std::vector<Especie>& especies()
{
    static const std::vector<Especie> e = {
        {"caixa",
         [](QWidget* p) {
             // The limit of 10 is below the 19 characters of the stored text, so the fill has to
             // get past it. The imitated input is a Backspace because a further letter would find
             // no room.
             auto* c = novaCaixa(p, QStringLiteral("txtObs"), 10);
             return c;
         },
         [](Preenchimento& f, QWidget* w, const QVariant& v, Modo m) { f.preenche(static_cast<QLineEdit*>(w), v, m); },
         [](QWidget* w) { QTest::keyClick(w, Qt::Key_Backspace); }, [](QWidget* w) { return QVariant(texto(w)); },
         QStringLiteral("OBSERVACAO-LARGA-20"), QStringLiteral("OUTRA"), QString(), true},
        {"numero",
         [](QWidget* p) { return novaCaixa(p, QStringLiteral("txtTara"), 4); },
         [](Preenchimento& f, QWidget* w, const QVariant& v, Modo m) { f.preenche(static_cast<QLineEdit*>(w), v, m); },
         [](QWidget* w) { QTest::keyClick(w, Qt::Key_Backspace); }, [](QWidget* w) { return QVariant(texto(w)); },
         QVariant(-2200.75), QVariant(1800.0), QString(), false},
        {"mascara",
         [](QWidget* p) {
             auto* c = novaCaixa(p, QStringLiteral("rozData"));
             defineMascara(c, QStringLiteral("##/##/####"));
             return c;
         },
         [](Preenchimento& f, QWidget* w, const QVariant& v, Modo m) {
             // The shown text is passed apart from the value and has the day only: 04/03/2026 for
             // a value at 14:30:27. A save of the untouched box must still get the time back. A
             // null has no text to pass.
             f.preenche(static_cast<QLineEdit*>(w), v, m,
                        v.isNull() ? std::nullopt : std::optional(v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"))));
         },
         [](QWidget* w) {
             // The key goes to the first place, where the 3 meets the 0 of 04/03/2026 and the
             // shown text changes; at the end of a full mask it would find no free place.
             static_cast<QLineEdit*>(w)->setCursorPosition(0);
             QTest::keyClicks(w, QStringLiteral("3"));
         },
         [](QWidget* w) { return QVariant(texto(w)); }, QDateTime(QDate(2026, 3, 4), QTime(14, 30, 27)),
         QDateTime(QDate(2025, 1, 2), QTime(8, 0)), QStringLiteral("//"), false},
        {"texto",
         [](QWidget* p) {
             auto* c = new QPlainTextEdit(p);
             // The stored text has 21 characters, so the typed x is refused and the display stays
             // the same. After the 5 characters of OUTRA it does go in.
             limitaTexto(c, 10);
             return c;
         },
         [](Preenchimento& f, QWidget* w, const QVariant& v, Modo m) { f.preenche(static_cast<QPlainTextEdit*>(w), v, m); },
         [](QWidget* w) { QTest::keyClicks(w, QStringLiteral("x")); },
         [](QWidget* w) { return QVariant(static_cast<QPlainTextEdit*>(w)->toPlainText()); },
         QStringLiteral("UMA OBSERVACAO DE 400"), QStringLiteral("OUTRA"), QString(), true},
        {"lista",
         [](QWidget* p) {
             auto* c = new QComboBox(p);
             c->addItem(QStringLiteral("DRY"), 7);
             c->addItem(QStringLiteral("REEFER"), 9);
             // A combo selects its first item as soon as one is added; without this the box would
             // start on DRY instead of empty.
             c->setCurrentIndex(-1);
             return c;
         },
         [](Preenchimento& f, QWidget* w, const QVariant& v, Modo m) { f.preenche(static_cast<QComboBox*>(w), v, m); },
         [](QWidget* w) {
             auto* c = static_cast<QComboBox*>(w);
             c->setCurrentIndex(c->currentIndex() == 0 ? 1 : 0);
             // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so
             // the clerk's pick has to be imitated by hand.
             emit c->activated(c->currentIndex());
         },
         [](QWidget* w) { return QVariant(static_cast<QComboBox*>(w)->currentText()); }, QVariant(qlonglong(9)),
         QVariant(qlonglong(7)), QString(), false},
        {"momento",
         [](QWidget* p) {
             auto* c = new QDateTimeEdit(p);
             c->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
             c->setMinimumDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
             // Qt shows this text only while the box is at its minimum, so the minimum set above
             // stands for empty and looks blank.
             c->setSpecialValueText(QStringLiteral(" "));
             c->setDateTime(c->minimumDateTime());
             return c;
         },
         [](Preenchimento& f, QWidget* w, const QVariant& v, Modo m) { f.preenche(static_cast<QDateTimeEdit*>(w), v, m); },
         [](QWidget* w) { QTest::keyClick(w, Qt::Key_Up); },
         [](QWidget* w) { return QVariant(static_cast<QDateTimeEdit*>(w)->dateTime()); },
         QDateTime(QDate(2026, 3, 4), QTime(14, 30, 27)), QDateTime(QDate(2025, 1, 2), QTime(8, 0)),
         QDateTime(QDate(2000, 1, 1), QTime(0, 0)), false},
        {"marca", [](QWidget* p) { return new QCheckBox(p); },
         [](Preenchimento& f, QWidget* w, const QVariant& v, Modo m) { f.preenche(static_cast<QCheckBox*>(w), v, m); },
         [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); },
         [](QWidget* w) { return QVariant(static_cast<QCheckBox*>(w)->isChecked()); }, QStringLiteral("T"),
         QStringLiteral("T"), false, false},
        {"rotulo", [](QWidget* p) { return new QLabel(p); },
         [](Preenchimento& f, QWidget* w, const QVariant& v, Modo m) { f.preenche(static_cast<QLabel*>(w), v, m); },
         nullptr, [](QWidget* w) { return QVariant(static_cast<QLabel*>(w)->text()); }, QStringLiteral("ARMADOR"),
         QStringLiteral("OUTRO"), QString(), true},
    };
    return e;
}

// One box on a shown form, built anew for each case so that no fill, typing or kept mark carries
// over to the next.
struct Tela1 {
    QWidget form;
    // Declared after form, so it is destroyed before the form it was given.
    std::unique_ptr<Preenchimento> fill;
    // Owned by form as its Qt parent; never deleted here.
    QWidget* caixa;
    explicit Tela1(const Especie& e)
    {
        form.setObjectName(QStringLiteral("frmTesteDoPreenchimento"));
        new QVBoxLayout(&form);
        caixa = e.cria(&form);
        form.layout()->addWidget(caixa);
        // Built once the box is already on the form, and before any fill.
        fill = std::make_unique<Preenchimento>(&form);
        mostra(&form);
        caixa->setFocus();
        processa();
    }
};

// Stands for what the save read from the box. When valor returns it, the box's own content counts;
// any other result came from the remembered row. No entry of the table stores this text.
const QVariant kLido = QStringLiteral("<lido da caixa>");

TEST(Preenchimento, StoredValueComesBackWholeWhileShownAndTheTypedOneOnceChanged)
{
    for (const Especie& e : especies()) {
        for (Modo m : {Modo::Correcao, Modo::NovaLinha}) {
            SCOPED_TRACE(std::string(e.nome) + (m == Modo::Correcao ? " correcao" : " nova linha"));
            Tela1 t(e);
            e.preenche(*t.fill, t.caixa, e.guardado, m);
            EXPECT_TRUE(t.fill->intocada(t.caixa));
            EXPECT_EQ(t.fill->valor(t.caixa, kLido), e.guardado);
            // Only text held in a text box can be compared as it stands. The number and mask boxes
            // are line edits too, but they hold a double and a date, which they show in a form of
            // their own.
            if ((e.guardado.typeId() == QMetaType::QString && qobject_cast<QLineEdit*>(t.caixa))
                || qobject_cast<QPlainTextEdit*>(t.caixa))
                EXPECT_EQ(e.mostra(t.caixa), e.guardado) << "a stored text wider than the box is shown whole";
            if (!e.digita)
                continue;
            // Kept to learn whether the input changed anything, which depends on the room left in
            // the box.
            const QVariant antes = e.mostra(t.caixa);
            e.digita(t.caixa);
            EXPECT_TRUE(t.fill->digitada(t.caixa));
            // What counts is the change in the display, not digitada alone. A Backspace cuts the
            // 19 characters of caixa to 18, so the box's reading wins; texto refuses the x, so its
            // 21 stored characters still come back although digitada is true.
            if (e.mostra(t.caixa) != antes)
                EXPECT_EQ(t.fill->valor(t.caixa, kLido), kLido);
            else  // typing adds nothing to a text already past the box's limit
                EXPECT_EQ(t.fill->valor(t.caixa, kLido), e.guardado);
        }
    }
}

TEST(Preenchimento, NewLookUpEmptiesWhatThePreviousFilledButWhatTheClerkTypedOrKept)
{
    for (const Especie& e : especies()) {
        for (const char* caso : {"intocada", "digitada", "mantida"}) {
            SCOPED_TRACE(std::string(e.nome) + " " + caso);
            if (!e.digita && caso == std::string("digitada"))
                continue;
            Tela1 t(e);
            // Marked before the fill: the mark has to outlast the fill and then protect the box
            // from novaConsulta.
            if (caso == std::string("mantida"))
                t.fill->mantem(t.caixa);
            e.preenche(*t.fill, t.caixa, e.guardado, Modo::Correcao);
            if (caso == std::string("digitada"))
                e.digita(t.caixa);
            // Taken after the typing, so that the clerk's change is part of what must survive.
            const QVariant antes = e.mostra(t.caixa);
            t.fill->novaConsulta();
            if (caso == std::string("intocada")) {
                EXPECT_EQ(e.mostra(t.caixa), e.vazio);
                // The stored value must go with the display; otherwise a save after the new
                // look-up would write the previous row's value.
                EXPECT_EQ(t.fill->valor(t.caixa, kLido), kLido);
            } else {
                // For texto the refused x leaves the display as it was, yet the box counts as
                // typed into and is not emptied.
                EXPECT_EQ(e.mostra(t.caixa), antes);
            }
            // A pre-fill whose row lacks the value leaves the box as the new look-up left it.
            e.preenche(*t.fill, t.caixa, QVariant(), Modo::NovaLinha);
            EXPECT_EQ(e.mostra(t.caixa), caso == std::string("intocada") ? e.vazio : antes);
        }
    }
}

// A correction shows the stored row, so its null or blank empties the box even over typed input. A
// pre-fill's null only means the row has nothing to offer and spares what the clerk typed, while
// its blank is a value and replaces it.
TEST(Preenchimento, NullAndBlankByMode)
{
    // (mode, value after the first row, the box emptied?, the save's read)
    struct Caso {
        Modo modo;
        QVariant valor;
        bool digitouAntes;
        bool esvazia;
    };
    // An invalid QVariant; the loop tells it from the blank by isValid.
    const QVariant nulo;
    const QVariant branco = QStringLiteral("  ");
    const std::vector<Caso> casos = {
        {Modo::Correcao, nulo, false, true},   {Modo::Correcao, branco, false, true},
        {Modo::Correcao, nulo, true, true},    {Modo::NovaLinha, nulo, false, true},
        {Modo::NovaLinha, branco, false, true}, {Modo::NovaLinha, nulo, true, false},
        {Modo::NovaLinha, branco, true, true},
    };
    for (const Especie& e : especies()) {
        for (const Caso& c : casos) {
            // Blanks run only for kinds where a blank is a value, typed cases only for kinds that
            // take input.
            if ((c.valor.isValid() && !e.temBranco) || (c.digitouAntes && !e.digita))
                continue;
            SCOPED_TRACE(std::string(e.nome) + (c.modo == Modo::Correcao ? " correcao " : " nova linha ")
                         + (c.valor.isValid() ? "branco" : "nulo") + (c.digitouAntes ? " digitada" : ""));
            Tela1 t(e);
            // Without a new look-up in between: the fill itself forgets the other row's value.
            e.preenche(*t.fill, t.caixa, e.outro, Modo::Correcao);
            if (c.digitouAntes)
                e.digita(t.caixa);
            const QVariant antes = e.mostra(t.caixa);
            e.preenche(*t.fill, t.caixa, c.valor, c.modo);
            EXPECT_EQ(e.mostra(t.caixa), c.esvazia ? e.vazio : antes);
            // The pre-fill's null is left out: for it only the display is checked.
            if (c.esvazia && (c.modo == Modo::Correcao || c.valor.isValid()))
                // a stored null stays null and a blank stays a blank while the box is empty
                EXPECT_EQ(t.fill->valor(t.caixa, kLido), c.valor);
        }
    }
}

// A box laid out with something other than empty goes back to that, not to nothing: after a new look-up,
// a correction's null and a pre-fill's null over an untouched earlier fill; the save still reads the
// stored null.
TEST(Preenchimento, ABoxWithItsOwnEmptyGoesBackToIt)
{
    const QDateTime agora(QDate(2026, 5, 6), QTime(9, 41));
    struct Caso {
        const char* nome;
        std::function<QWidget*(QWidget*)> cria;
        std::function<void(Preenchimento&, QWidget*, const QVariant&, Modo)> preenche;
        std::function<QVariant(QWidget*)> mostra;
        // The two must differ, or a box that never moved would pass as one that went back.
        QVariant vazio, guardado;
    };
    const std::vector<Caso> casos = {
        {"marca", [](QWidget* p) { return new QCheckBox(p); },
         [](Preenchimento& f, QWidget* w, const QVariant& v, Modo m) { f.preenche(static_cast<QCheckBox*>(w), v, m); },
         [](QWidget* w) { return QVariant(static_cast<QCheckBox*>(w)->isChecked()); }, true, false},
        {"momento", [](QWidget* p) { return new QDateTimeEdit(p); },
         [](Preenchimento& f, QWidget* w, const QVariant& v, Modo m) { f.preenche(static_cast<QDateTimeEdit*>(w), v, m); },
         [](QWidget* w) { return QVariant(static_cast<QDateTimeEdit*>(w)->dateTime()); }, agora,
         QDateTime(QDate(2025, 1, 2), QTime(8, 0, 15))},
    };
    for (const Caso& c : casos) {
        for (const char* passo : {"novaConsulta", "correcao nula", "nova linha nula"}) {
            SCOPED_TRACE(std::string(c.nome) + " " + passo);
            QWidget form;
            new QVBoxLayout(&form);
            QWidget* caixa = c.cria(&form);
            form.layout()->addWidget(caixa);
            Preenchimento fill(&form);
            // Set before the first fill, while the box has not yet held a row's value.
            fill.defineVazio(caixa, c.vazio);
            c.preenche(fill, caixa, c.guardado, Modo::Correcao);
            // Proves that the fill moved the box away from its own empty; without that the last
            // check would show nothing.
            ASSERT_EQ(c.mostra(caixa), c.guardado);
            if (passo == std::string("novaConsulta")) {
                fill.novaConsulta();
                EXPECT_EQ(fill.valor(caixa, kLido), kLido);
            } else if (passo == std::string("correcao nula")) {
                c.preenche(fill, caixa, QVariant(), Modo::Correcao);
                // The save gets the null, not the box's own empty: the tick box shows true here
                // and valor still gives an invalid QVariant.
                EXPECT_EQ(fill.valor(caixa, kLido), QVariant());
            } else {
                c.preenche(fill, caixa, QVariant(), Modo::NovaLinha);
            }
            EXPECT_EQ(c.mostra(caixa), c.vazio);
        }
    }
}

TEST(Preenchimento, TypingLimitStaysForTheClerk)
{
    QWidget form;
    new QVBoxLayout(&form);
    auto* caixa = novaCaixa(&form, QStringLiteral("txtViagem"), 4);
    auto* obs = new QPlainTextEdit(&form);
    limitaTexto(obs, 5);
    form.layout()->addWidget(caixa);
    form.layout()->addWidget(obs);
    Preenchimento fill(&form);
    mostra(&form);

    // Nine characters go into a box limited to 4. The limit has to be back for the keys that
    // follow, so of 123456 only 1234 stays.
    fill.preenche(caixa, QStringLiteral("VIAGEM-20"), Modo::Correcao);
    caixa->setFocus();
    caixa->clear();
    QTest::keyClicks(caixa, QStringLiteral("123456"));
    EXPECT_EQ(caixa->text(), QStringLiteral("1234"));

    fill.preenche(obs, QStringLiteral("OBSERVACAO"), Modo::Correcao);
    EXPECT_EQ(obs->toPlainText(), QStringLiteral("OBSERVACAO"));
    obs->clear();
    obs->setFocus();
    // Capitals, so that the keyboard conventions (typed letters become capitals) change nothing.
    QTest::keyClicks(obs, QStringLiteral("ABCDEFG"));
    EXPECT_EQ(obs->toPlainText(), QStringLiteral("ABCDE"));
}

TEST(Preenchimento, FormsThatUseThePlaceAreListed)
{
    QWidget form;
    form.setObjectName(QStringLiteral("frmComPreenchimento"));
    Preenchimento fill(&form);
    // Looks for the name instead of comparing the whole list, since other forms of the same run
    // may be in it.
    EXPECT_TRUE(Preenchimento::formularios().contains(QStringLiteral("frmComPreenchimento")));
}

}  // namespace
