// The key filters of the survey screens' number boxes, typed into the real screens: a refused key
// shows the filter's one message and does not reach the box; a box without a filter takes the key.

#include "ItemDeTeste.h"

#include "common/Janela.h"
#include "common/Teclado.h"
#include "repair/Reparo.h"
#include "repair/frmEstimativas.h"
#include "repair/frmEstimativasOk.h"
#include "repair/frmItemEst.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/PromptRecorder.h"
#include "support/Tela.h"

#include <QLineEdit>

#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

// Opens the survey forms from the main window's menu, types into their number boxes and compares
// both the text left in the box and the messages shown. SetUp fills the session, installs the
// keyboard conventions and registers the forms before it creates the main window, and TearDown
// undoes this with the window going first. The tests reach a form through abre and pass confere a
// table of boxes, keys and expected results. The prompt recorder is shared by all cases of a test,
// so confere empties it before each one.
class FiltrosDeTeclas : public MundoItem {
protected:
    void SetUp() override
    {
        MundoItem::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // window would be built on a world that was not set up.
        if (IsSkipped())
            return;
        Sessao& s = sessao();
        s.DepotId = depot;
        s.UsuarioLogin = QStringLiteral("EVA");
        s.UsuarioLoginBD = QStringLiteral("eva");
        s.UsuarioNome = QStringLiteral("EVA SILVA");
        s.UsuarioId = 50;
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        instalaConvencoesTeclado();
        registraFormulariosReparo();
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1600, 1100);
        mostra(principal.get());
    }
    void TearDown() override
    {
        // After a skip the main window was never created, and principal would be null here.
        if (!IsSkipped()) {
            // The cast gives null when the estimate form is not open, as in a test that failed
            // early, and the step is then passed over.
            if (auto* f = qobject_cast<frmEstimativas*>(principal->formularioAberto(QStringLiteral("frmEstimativas"))))
                f->booGravar = false;
            // The window and its forms go first, while the session and the test database still
            // exist; pending events are handled before the session is reset.
            principal.reset();
            processa();
            sessao() = Sessao{};
            repasse() = Repasse{};
        }
        MundoItem::TearDown();
    }

    // Chooses the menu entry, lets the events run and looks the form up by name. The result can be
    // null, so callers assert it before typing.
    QWidget* abre(const QString& menu, const QString& formulario)
    {
        principal->escolhe(menu);
        processa();
        return principal->formularioAberto(formulario);
    }

    // The message list is compared whole: an empty one means that no message may appear, and a
    // message shown twice fails as well.
    struct Caso {
        const char* caixa;
        QString digitado, fica;
        QStringList mensagens;
    };
    // Each box typed into on its own; what the box was left with is emptied before the next one, so
    // that no check run on leaving it counts for the next box.
    void confere(QWidget* f, std::initializer_list<Caso> casos, const char* repouso)
    {
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.caixa);
            prompts.limpa();
            digita(f, QString::fromLatin1(k.caixa), k.digitado);
            // Text and messages are checked while the box still has the focus, so only what the
            // keys themselves caused is counted.
            EXPECT_EQ(acha<QLineEdit>(f, QString::fromLatin1(k.caixa))->text(), k.fica);
            EXPECT_EQ(prompts.textos(), k.mensagens);
            acha<QLineEdit>(f, QString::fromLatin1(k.caixa))->clear();
            foca(f, QString::fromLatin1(repouso));
            processa();
        }
    }

    std::unique_ptr<frmPrincipal> principal;
    PromptRecorder prompts;
    const QDateTime entrada = QDateTime(QDate::currentDate().addDays(-2), QTime(9, 30));
};

const QStringList kSoNumeros{QStringLiteral("Campo numérico.")};

TEST_P(FiltrosDeTeclas, TheTareOfTheSurveysShowsOnlyTheFiltersOwnMessage)
{
    QWidget* ok = abre(QStringLiteral("mnuEstimaUniOk"), QStringLiteral("frmEstimativasOk"));
    ASSERT_NE(ok, nullptr);
    // In "22a0" only the letter is refused and typing goes on, which leaves 220 and one message.
    // The second text passes whole, because the filter judges single keys: minus, comma and point
    // are allowed even where together they form no number.
    confere(ok, {{"txtTara", QStringLiteral("22a0"), QStringLiteral("220"), kSoNumeros}, {"txtTara", QStringLiteral("-1,5.2"), QStringLiteral("-1,5.2"), {}}},
            "txtCSC");
    // Closed before the other survey form is opened, so the second half starts without it.
    fechaFormulario(ok);
    processa();

    QWidget* est = abre(QStringLiteral("mnuEstima"), QStringLiteral("frmEstimativas"));
    ASSERT_NE(est, nullptr);
    confere(est, {{"txtTara", QStringLiteral("22a0"), QStringLiteral("220"), kSoNumeros}}, "txtCSC");
}

TEST_P(FiltrosDeTeclas, TheLineEditorFiltersTheChargedValuesAloneAndOnlyWithTheFiltersMessage)
{
    const qint64 crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, entrada, arm);
    unidade(crun, QStringLiteral("20"));
    const qint64 esmt = estimativa(crun, arm, 0);
    executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_ORIGINAL = ?, ESMT_DT_REVISAO = ? WHERE ESMT_ID = ?"), {entrada, entrada, esmt});
    auto* f = qobject_cast<frmEstimativas*>(abre(QStringLiteral("mnuEstima"), QStringLiteral("frmEstimativas")));
    ASSERT_NE(f, nullptr);
    // The focus leaves the container box and the events run before the add button is clicked, so
    // the form has dealt with the number by then.
    digita(f, QStringLiteral("cboContainer"), QStringLiteral("ABCU1234567"));
    foca(f, QStringLiteral("txtCSC"));
    processa();
    clica(f, QStringLiteral("cmdIncluir"));
    processa();
    QWidget* e = principal->formularioAberto(QStringLiteral("frmItemEst"));
    ASSERT_NE(e, nullptr);

    // The two charged values drop the letter and give the message once. The other boxes keep it,
    // in upper case, so 1A without a message shows that no filter is at work.
    confere(e,
            {
                {"txtVlrHHCobr", QStringLiteral("1a"), QStringLiteral("1"), kSoNumeros},
                {"txtVlrMatCobr", QStringLiteral("1a"), QStringLiteral("1"), kSoNumeros},
                // Measures and hours have no key filter: the letter stays for the save's number check.
                {"txtComprimento", QStringLiteral("1a"), QStringLiteral("1A"), {}},
                {"txtLargura", QStringLiteral("1a"), QStringLiteral("1A"), {}},
                {"txtQuantidade", QStringLiteral("1a"), QStringLiteral("1A"), {}},
                {"txtQtdHoras", QStringLiteral("1a"), QStringLiteral("1A"), {}},
            },
            "txtObservacao");
}

}  // namespace

// Without this the TEST_P cases above would have no engine to run on.
QV_NOS_DOIS_BANCOS(FiltrosDeTeclas);
