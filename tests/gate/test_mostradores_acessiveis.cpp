// The display fields of the gate screens as the accessibility bus reads them: a field gives the value
// it shows as its name, and its caption as its description and as the label that labels it.

#include "TelaLiberacaoEmbarque.h"

#include "common/Campos.h"
#include "gate/FormPortaria.h"
#include "support/Tela.h"

#include <QAccessible>
#include <QGridLayout>
#include <QLabel>

#include <memory>

namespace qv::test {
namespace {

struct Leitura {
    QString nome, descricao;
    QStringList rotulos;  // the names of the controls that label it (its caption, its frame)
};

Leitura le(QWidget* w)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    if (!i)
        return {};
    Leitura l{i->text(QAccessible::Name), i->text(QAccessible::Description), {}};
    for (const auto& [r, tipo] : i->relations(QAccessible::Label))
        if (r)
            l.rotulos << r->text(QAccessible::Name);
    return l;
}

// The gate kit's display-field helpers, as the screens call them.
struct Kit : portaria::FormPortaria {
    using FormPortaria::descreveMostrador;
    using FormPortaria::mostrador;
};

// The kit's helpers on a bare frame: the field that shows a value is read out by it, the empty one by
// nothing, and both keep the caption.
TEST(MostradorAcessivel, TheKitsDisplayFieldsAreReadOutByWhatTheyShow)
{
    auto pai = std::make_unique<QWidget>();
    auto* grade = new QGridLayout(pai.get());
    QLabel* tipo = Kit::mostrador(pai.get(), QStringLiteral("lblTpCntr"), QStringLiteral("Tipo"));
    poeCampo(grade, 0, 0, QStringLiteral("Tipo"), tipo);
    auto* proprio = new QLabel(pai.get());
    Kit::descreveMostrador(proprio, QStringLiteral("Modalidade"));
    poeCampo(grade, 1, 0, QStringLiteral("Modalidade"), proprio);
    mostra(pai.get());

    tipo->setText(QStringLiteral("45R1 REEFER 40"));
    proprio->setText(QStringLiteral("P O R T O"));
    const Leitura t = le(tipo), p = le(proprio);
    EXPECT_EQ(t.nome, QStringLiteral("45R1 REEFER 40"));
    EXPECT_EQ(t.descricao, QStringLiteral("Tipo"));
    EXPECT_TRUE(t.rotulos.contains(QStringLiteral("Tipo"))) << t.rotulos.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(p.nome, QStringLiteral("P O R T O"));
    EXPECT_EQ(p.descricao, QStringLiteral("Modalidade"));

    // Showing nothing, it is read out by its caption.
    tipo->clear();
    EXPECT_EQ(le(tipo).nome, QStringLiteral("Tipo"));
    EXPECT_EQ(le(tipo).descricao, QStringLiteral("Tipo"));
}

class MostradoresDaLiberacao : public TesteLiberacaoEmbarque {};

TEST_P(MostradoresDaLiberacao, TheShipmentReleaseGivesTheTypeAndTareItShowsOverTheBus)
{
    cena();
    abre<frmLibVzEmb>();
    digitaNumero(QStringLiteral("mscu1234566"));

    const struct {
        const char* campo;
        QString rotulo, mostra;
    } casos[] = {
        {"lblTpCntr", QStringLiteral("Tipo"), QStringLiteral("22G1 DRY 20")},
        {"lblTara", QStringLiteral("Tara"), QStringLiteral("2200")},
        // Filled by the save: showing nothing yet, it is read out by its caption.
        {"lblInter", QStringLiteral("Nº Intercambio"), QStringLiteral("Nº Intercambio")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        const Leitura l = le(acha<QLabel>(tela, QString::fromLatin1(c.campo)));
        EXPECT_EQ(l.nome, c.mostra);
        EXPECT_EQ(l.descricao, c.rotulo);
        EXPECT_TRUE(l.rotulos.contains(c.rotulo)) << l.rotulos.join(QLatin1Char('|')).toStdString();
    }
}

}  // namespace

QV_NOS_DOIS_BANCOS(MostradoresDaLiberacao);

}  // namespace qv::test
