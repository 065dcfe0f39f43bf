// The pick-lists that load only with text typed in them, on the returns and the export releases: some
// search a text of blanks (it counts as typed), the others load nothing with one, each as its screen
// has it, though the pairs share their definitions with other screens. And the key filters of the two
// returns' tare and MGW boxes, which share one container block.
#include "TelaPortaria.h"

#include "gate/frmLibVzExp.h"
#include "gate/frmLibVzExpInt.h"
#include "gate/frmRecDescImpNew.h"
#include "gate/frmRecVzExp.h"

#include <QTest>

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

class ListasComBrancos : public TestePortaria {};

TEST_P(ListasComBrancos, AListOfBlanksIsSearchedOnlyWhereTheScreenSaysSo)
{
    // A row of each register whose name holds a blank.
    executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (40, 'EXP01', 'EXPORTADORA LTDA')"));
    executa(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (32, 'BRRIG', 'RIO GRANDE')"));
    struct Caso {
        const char* tela;
        std::function<QWidget*()> cria;
        const char* combo;
        bool procura;  // a combo holding a blank lists the rows whose name holds one
    };
    const Caso casos[] = {
        {"frmRecVzExp", [] { return new frmRecVzExp; }, "cboNavio", true},
        {"frmRecVzExp", [] { return new frmRecVzExp; }, "cboTransp", true},
        {"frmRecVzExp", [] { return new frmRecVzExp; }, "cboCliente", true},
        {"frmRecDescImpNew", [] { return new frmRecDescImpNew; }, "cboTransp", true},
        {"frmRecDescImpNew", [] { return new frmRecDescImpNew; }, "cboPortoOrig", true},
        {"frmRecDescImpNew", [] { return new frmRecDescImpNew; }, "cboCliente", true},
        {"frmRecDescImpNew", [] { return new frmRecDescImpNew; }, "cboNavio", false},
        {"frmLibVzExp", [] { return new frmLibVzExp; }, "cboTransp", true},
        {"frmLibVzExp", [] { return new frmLibVzExp; }, "cboCliente", true},
        {"frmLibVzExpInt", [] { return new frmLibVzExpInt; }, "cboCliente", true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.tela) + " " + k.combo);
        delete tela;
        tela = k.cria();
        mostra(tela);
        auto* combo = acha<QComboBox>(tela, QLatin1String(k.combo));
        ASSERT_NE(combo, nullptr);
        for (const QString& texto : {QStringLiteral(" "), QString()}) {
            combo->setEditText(texto);
            combo->showPopup();
            processa();
            combo->hidePopup();
            // An empty combo never loads.
            EXPECT_EQ(combo->count() > 0, k.procura && !texto.isEmpty()) << '"' << texto.toStdString() << '"';
            combo->clear();
        }
    }
}

TEST_P(ListasComBrancos, TheReturnsFilterTheTareAndMgwKeysEachItsWay)
{
    struct Caso {
        const char* tela;
        std::function<QWidget*()> cria;
        const char* caixa;
        QStringList mensagens;  // on typing a letter; none: the letter is taken
    };
    const Caso casos[] = {
        {"frmRecVzExp", [] { return new frmRecVzExp; }, "txtTara", {QStringLiteral("Campo numérico."), QStringLiteral("Somente numero")}},
        {"frmRecVzExp", [] { return new frmRecVzExp; }, "txtMGW", {}},
        {"frmRecDescImpNew", [] { return new frmRecDescImpNew; }, "txtTara",
         {QStringLiteral("Campo numérico."), QStringLiteral("Somente numero !")}},
        {"frmRecDescImpNew", [] { return new frmRecDescImpNew; }, "txtMGW",
         {QStringLiteral("Campo numérico."), QStringLiteral("Somente numero !")}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.tela) + " " + k.caixa);
        delete tela;
        tela = k.cria();
        mostra(tela);
        auto* caixa = acha<QLineEdit>(tela, QLatin1String(k.caixa));
        ASSERT_NE(caixa, nullptr);
        caixa->setEnabled(true);
        caixa->setFocus(Qt::OtherFocusReason);
        processa();
        prompts.limpa();
        QTest::keyClicks(caixa, QStringLiteral("1A"));
        processa();
        EXPECT_EQ(prompts.textos(), k.mensagens);
        EXPECT_EQ(caixa->text(), k.mensagens.isEmpty() ? QStringLiteral("1A") : QStringLiteral("1"));
        if (k.mensagens.size() == 2)
            EXPECT_EQ(prompts.mensagens().value(1).titulo, QStringLiteral("Importante !"));
        prompts.limpa();
    }
}

QV_NOS_DOIS_BANCOS(ListasComBrancos);

}  // namespace
