// The key filters of the pre-registration survey screens, typed into the real screens: the tare of the
// sound-unit survey and the charged values of the line editor show only the filter's own message on a
// refused key; the measures and hours of the line take any key.

#include "pregate/FormulariosPregate.h"
#include "pregate/dados/PreEstimativas.h"
#include "pregate/estimativa/frmItemEstPre.h"

#include "common/Teclado.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/PromptRecorder.h"
#include "support/Tela.h"

#include "PreEstimativaDeTeste.h"

#include <QLineEdit>
#include <QPointer>

#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

// Drives two real screens by typed keys and checks, box by box, the text left behind and the exact
// list of messages recorded. SetUp fills the shared session and registers the forms before a test
// opens one; each test then opens its screen and hands it to confere with a table of cases.
// TearDown closes what was opened and blanks the session for the next test.
class FiltrosDeTeclasPre : public MundoPreEstimativa {
protected:
    void SetUp() override
    {
        MundoPreEstimativa::SetUp();
        // A skip raised in the base SetUp ends only that function, so it has to be tested again
        // here. TearDown still runs after a skip and needs the same test.
        if (IsSkipped())
            return;
        Sessao& s = sessao();
        s.UsuarioLogin = QStringLiteral("EVA");
        s.UsuarioId = kPreVistoriador;
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        instalaConvencoesTeclado();
        registraFormulariosPregate();
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            // The QPointer is null in the test that opens no editor, and turns null by itself if
            // the editor is already destroyed.
            if (editor)
                editor->close();
            principal.reset();
            processa();
            // Cleared only after the main window is gone, so whatever runs while it closes still
            // finds the logged-in user.
            sessao() = Sessao{};
        }
        MundoPreEstimativa::TearDown();
    }

    struct Caso {
        const char* caixa;
        QString digitado, fica;
        QStringList mensagens;
    };
    // Each box on its own; it is emptied and left before the next one, so no check run on leaving it
    // counts for the next box.
    void confere(QWidget* f, std::initializer_list<Caso> casos, const char* repouso)
    {
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.caixa);
            // Also drops anything recorded while the screen opened or the previous box was left.
            prompts.limpa();
            digita(f, QString::fromLatin1(k.caixa), k.digitado);
            EXPECT_EQ(acha<QLineEdit>(f, QString::fromLatin1(k.caixa))->text(), k.fica);
            // Compares the whole list, so a second message after the filter's own fails as surely
            // as a missing one.
            EXPECT_EQ(prompts.textos(), k.mensagens);
            acha<QLineEdit>(f, QString::fromLatin1(k.caixa))->clear();
            foca(f, QString::fromLatin1(repouso));
            processa();
        }
    }

    std::unique_ptr<frmPrincipal> principal;
    QWidget tela;
    QPointer<frmItemEstPre> editor;
    PromptRecorder prompts;
};

const QStringList kSoNumeros{QStringLiteral("Campo numérico.")};

TEST_P(FiltrosDeTeclasPre, TheSoundSurveysTareShowsOnlyTheFiltersOwnMessage)
{
    principal = std::make_unique<frmPrincipal>();
    principal->resize(1600, 1100);
    mostra(principal.get());
    principal->escolhe(QStringLiteral("mnuPreRec3"));
    processa();
    QWidget* f = principal->formularioAberto(QStringLiteral("frmEstimativasPreOk"));
    ASSERT_NE(f, nullptr);
    // Of "22a0" only the "a" is refused: the "0" typed after it still lands, leaving "220" and one
    // message.
    confere(f, {{"txtTara", QStringLiteral("22a0"), QStringLiteral("220"), kSoNumeros}}, "txtCSC");
}

TEST_P(FiltrosDeTeclasPre, TheLineEditorFiltersTheChargedValuesAloneAndOnlyWithTheFiltersMessage)
{
    const qint64 precad = devolucao();
    AberturaItemPre a;
    a.precadId = precad;
    a.esmtId = dados::salvaPreEstimativa(db(), primeiraGravacao(precad)).esmtId;
    a.armId = kRecMsc;
    a.armCode = QStringLiteral("MSC");
    a.armador = true;
    a.unidade = QStringLiteral("MT");
    a.tamanho = QStringLiteral("20");
    // Read back from the pre-registration's row, so that the line and its estimate refer to the
    // same container.
    a.cntrId = db().scalar(QStringLiteral("SELECT CNTR_ID FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precad}).toLongLong();
    a.taxaSeca = 20;
    a.taxaMaquina = 30;
    a.referencia = QStringLiteral("MSCU 123456-5");
    mostra(&tela);
    editor = abreItemEstPre(&tela, a, [] {});
    ASSERT_NE(editor, nullptr);
    mostra(editor);
    processa();

    confere(editor,
            {
                {"txtVlrHHCobr", QStringLiteral("1a"), QStringLiteral("1"), kSoNumeros},
                {"txtVlrMatCobr", QStringLiteral("1a"), QStringLiteral("1"), kSoNumeros},
                {"txtComprimento", QStringLiteral("1a"), QStringLiteral("1A"), {}},
                {"txtLargura", QStringLiteral("1a"), QStringLiteral("1A"), {}},
                {"txtQuantidade", QStringLiteral("1a"), QStringLiteral("1A"), {}},
                {"txtQtdHoras", QStringLiteral("1a"), QStringLiteral("1A"), {}},
            },
            "txtObservacao");
}

}  // namespace

QV_NOS_DOIS_BANCOS(FiltrosDeTeclasPre);
