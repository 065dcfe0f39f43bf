// The per-box key filters: a box has one, the last one a form declares, and the binder gives none.

#include "common/Teclado.h"
#include "common/Vinculador.h"
#include "support/PromptRecorder.h"
#include "support/Tela.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

TEST(FiltroDaCaixa, ABoxKeepsOnlyTheLastKeyFilterItWasGivenAndTheBinderGivesNone)
{
    instalaConvencoesTeclado();
    const QStringList soNumeros{QStringLiteral("Campo numérico.")};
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
             filtroSoNumeros(c);
             v.inteiro(c, QStringLiteral("VALOR"));
         },
         QStringLiteral("1"), soNumeros},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        PromptRecorder prompts;
        auto form = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(form.get());
        auto* caixa = new QLineEdit(form.get());
        caixa->setObjectName(QStringLiteral("txtValor"));
        l->addWidget(caixa);
        selecionaAoFocar(caixa);
        Vinculador campos;
        k.declara(caixa, campos);
        mostra(form.get());
        digita(form.get(), QStringLiteral("txtValor"), QStringLiteral("1a"));
        EXPECT_EQ(caixa->text(), k.fica);
        EXPECT_EQ(prompts.textos(), k.mensagens);
    }
}

}  // namespace
