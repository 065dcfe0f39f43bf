// The plate box of the gate screens: the gate-ins, the rental return and the on-hire releases refuse a
// sign typed there with the key filter's message (title "Importante"); the other releases and the
// leasing gate-ins take any key, and their save checks the plate.
#include "TelaPortaria.h"

#include "gate/FormulariosPortaria.h"
#include "shell/Formularios.h"

#include <memory>

namespace qv::test {
namespace {

class FiltroPlaca : public TestePortaria {};

TEST_P(FiltroPlaca, OnlyTheGatesThatFilterThePlateRefuseASign)
{
    registraFormulariosPortaria();
    const struct {
        const char* formulario;
        bool filtra;
    } casos[] = {
        {"frmRecDescVazios", true},      {"frmRecTransVz", true},        {"frmRecDescImpNew", true},
        {"frmRecVzExp", true},           {"frmRecDescVaziosLocacao", true}, {"frmLibVzOnHire", true},
        {"frmLibVzOnHireLocacao", true}, {"frmRecVzOnHire", false},      {"frmRecVzOffHire", false},
        {"frmLibVzEmb", false},          {"frmLibVzEmbExpress", false},  {"frmLibVzTransf", false},
        {"frmLibVzExp", false},          {"frmLibVzOffHire", false},     {"frmLibVenda", false},
        {"frmLibVzSubLeasing", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formulario);
        std::unique_ptr<QWidget> f(criaFormulario(QString::fromLatin1(c.formulario)));
        ASSERT_NE(f, nullptr);
        mostra(f.get());
        auto* placa = f->findChild<QLineEdit*>(QStringLiteral("txtPlaca"));
        ASSERT_NE(placa, nullptr);
        ASSERT_TRUE(placa->isEnabled());
        placa->clear();
        prompts.limpa();
        tecla(f.get(), QStringLiteral("txtPlaca"), Qt::Key_Asterisk);
        if (c.filtra) {
            ASSERT_EQ(prompts.mensagens().size(), 1) << prompts.textos().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(prompts.mensagens().at(0).texto, QStringLiteral("Somente numero e letra e (/ \\) !"));
            EXPECT_EQ(prompts.mensagens().at(0).titulo, QStringLiteral("Importante"));
            EXPECT_EQ(placa->text(), QString());
        } else {
            EXPECT_EQ(prompts.textos(), QStringList());
            EXPECT_EQ(placa->text(), QStringLiteral("*"));
        }
    }
}

QV_NOS_DOIS_BANCOS(FiltroPlaca);

}  // namespace
}  // namespace qv::test
