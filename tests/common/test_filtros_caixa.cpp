// The per-box key filters: a box has one, the last one a form declares, and the binder gives none.

#include "common/Campos.h"
#include "common/Teclado.h"
#include "common/Vinculador.h"
#include "support/PromptRecorder.h"
#include "support/Tela.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

// Typing "1a" gives one digit and one letter, so the text left in the box tells which filter is in
// force: "1" when letters are refused, "1A" when they pass. The binder row with no filter also
// ends in a capital A, so the upper-casing isn't the filters' doing.
TEST(FiltroDaCaixa, ABoxKeepsOnlyTheLastKeyFilterItWasGivenAndTheBinderGivesNone)
{
    instalaConvencoesTeclado();
    const QStringList soNumeros{QStringLiteral("Campo numérico.")};
    // A single refused letter brings both messages under filtroNumerico, and the lists are
    // compared in order.
    const QStringList comAviso{QStringLiteral("Campo numérico."), QStringLiteral("Somente numero !")};
    const struct {
        const char* nome;
        std::function<void(QLineEdit*, Vinculador&)> declara;
        QString fica;
        QStringList mensagens;
    } casos[] = {
        {"com aviso", [](QLineEdit* c, Vinculador&) { filtroNumerico(c); }, QStringLiteral("1"), comAviso},
        {"só o do filtro", [](QLineEdit* c, Vinculador&) { filtroSoNumeros(c); }, QStringLiteral("1"), soNumeros},
        {"o último substitui", [](QLineEdit* c, Vinculador&) { filtroNumerico(c); filtroSoNumeros(c); }, QStringLiteral("1"), soNumeros},
        {"o último substitui, ao contrário", [](QLineEdit* c, Vinculador&) { filtroSoNumeros(c); filtroNumerico(c, QStringLiteral("Erro")); },
         QStringLiteral("1"), comAviso},
        {"o de placa substitui", [](QLineEdit* c, Vinculador&) { filtroNumerico(c); filtroAlfanumerico(c); }, QStringLiteral("1A"), {}},
        {"o vinculador não põe filtro", [](QLineEdit* c, Vinculador& v) { v.decimal(c, QStringLiteral("VALOR")); }, QStringLiteral("1A"), {}},
        {"o vinculador não tira o do formulário",
         [](QLineEdit* c, Vinculador& v) {
             // The filter is declared before the binder call, so this row would fail if binding
             // the box removed or replaced it.
             filtroSoNumeros(c);
             v.inteiro(c, QStringLiteral("VALOR"));
         },
         QStringLiteral("1"), soNumeros},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        // A new recorder and form for each row keep messages and filters from leaking into the
        // next.
        PromptRecorder prompts;
        auto form = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(form.get());
        auto* caixa = new QLineEdit(form.get());
        // digita finds the box by this name, so the two must match.
        caixa->setObjectName(QStringLiteral("txtValor"));
        l->addWidget(caixa);
        selecionaAoFocar(caixa);
        // Declared after the form, the binder is destroyed first, while the box it was given still
        // exists.
        Vinculador campos;
        k.declara(caixa, campos);
        mostra(form.get());
        digita(form.get(), QStringLiteral("txtValor"), QStringLiteral("1a"));
        EXPECT_EQ(caixa->text(), k.fica);
        EXPECT_EQ(prompts.textos(), k.mensagens);
    }
}

}  // namespace

// A form's length limits, once they hold for typing only: a text the program shows is shown whole,
// while typing still stops at the limit (a line break typed in a remark counts one).
TEST(FiltroDaCaixa, LimitsOfAFormStopTypingButShowAStoredTextWhole)
{
    instalaConvencoesTeclado();
    auto form = std::make_unique<QWidget>();
    auto* l = new QVBoxLayout(form.get());
    auto* caixa = novaCaixa(form.get(), QStringLiteral("txtLacre"), 5);
    auto* obs = new QPlainTextEdit(form.get());
    obs->setObjectName(QStringLiteral("txtObs"));
    limitaTexto(obs, 4);
    auto* mascarada = novaCaixa(form.get(), QStringLiteral("rozHora"), 5);
    defineMascara(mascarada, QStringLiteral("##:##"));
    // The list type is spelled out because the boxes have different pointer types, which a bare
    // braced list could not deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{caixa, obs, mascarada})
        l->addWidget(w);
    // Called once the limits and the mask are set, as it receives only the form.
    limitesAoDigitar(form.get());
    mostra(form.get());

    // Twenty characters against a limit of 5: a plain QLineEdit maximum length would cut this to
    // "LACRE".
    caixa->setText(QStringLiteral("LACRE-DE-VINTE-CARAC"));
    obs->setPlainText(QStringLiteral("OBSERVACAO GUARDADA"));
    EXPECT_EQ(caixa->text(), QStringLiteral("LACRE-DE-VINTE-CARAC"));
    EXPECT_EQ(obs->toPlainText(), QStringLiteral("OBSERVACAO GUARDADA"));

    const struct {
        const char* nome;
        std::function<void()> digitaNaCaixa;
        std::function<QString()> fica;
        QString esperado;
    } casos[] = {
        {"caixa", [&] { caixa->clear(); digita(form.get(), QStringLiteral("txtLacre"), QStringLiteral("ABCDEFG")); },
         [&] { return caixa->text(); }, QStringLiteral("ABCDE")},
        {"observação", [&] {
             // The stored text is already over the limit, so the box is emptied before typing.
             // Then "AB" makes 2, Return 3 and "C" 4; "D" and "E" are dropped.
             obs->clear();
             digita(form.get(), QStringLiteral("txtObs"), QStringLiteral("AB"));
             tecla(form.get(), QStringLiteral("txtObs"), Qt::Key_Return);
             digita(form.get(), QStringLiteral("txtObs"), QStringLiteral("CDE"));
         },
         [&] { return obs->toPlainText(); }, QStringLiteral("AB\nC")},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        k.digitaNaCaixa();
        EXPECT_EQ(k.fica(), k.esperado);
    }
    // Unlike the plain box, the masked one must still report its built-in maximum, the five
    // characters of "##:##", after limitesAoDigitar has run.
    EXPECT_EQ(mascarada->maxLength(), 5) << "a masked box keeps its own length";
}
