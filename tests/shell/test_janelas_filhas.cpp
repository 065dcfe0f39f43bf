// The main window's child windows going away: which one takes the keyboard next (the opener of the
// form that closed, else the one worked in before it), and no form closing under a modal dialog.
#include "support/Acessos.h"

#include "common/Gravacao.h"
#include "common/Janela.h"
#include "shell/Formularios.h"
#include "shell/frmPrincipal.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

using namespace qv;
using namespace qv::test;

namespace {

class JanelasFilhas : public TesteAcesso {
protected:
    void SetUp() override
    {
        TesteAcesso::SetUp();
        if (IsSkipped())
            return;
        for (const char* nome : {"frmTesteA", "frmTesteB", "frmTesteC"})
            registraFormulario(QString::fromLatin1(nome), [] {
                auto* w = new QWidget;
                auto* t = new QLineEdit(w);
                t->setObjectName(QStringLiteral("txtCampo"));
                w->resize(300, 200);
                return w;
            });
        sessao().AcessoId = -1;
        sessao().UsuarioMaster = true;
        p_ = std::make_unique<frmPrincipal>();
        p_->resize(1000, 700);
        mostra(p_.get());
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            p_.reset();
            processa();
            for (const char* nome : {"frmTesteA", "frmTesteB", "frmTesteC"})
                registraFormulario(QString::fromLatin1(nome), {});
        }
        TesteAcesso::TearDown();
    }
    QWidget* ativo() const
    {
        QMdiSubWindow* s = p_->areaMdi()->activeSubWindow();
        return s ? s->widget() : nullptr;
    }
    static bool temOTeclado(QWidget* form)
    {
        QWidget* f = QApplication::focusWidget();
        return f && form->isAncestorOf(f);
    }

    std::unique_ptr<frmPrincipal> p_;
};

TEST_P(JanelasFilhas, TheOpenerTakesTheKeyboardBackElseTheFormWorkedInLast)
{
    QWidget* a = p_->abreFormulario(QStringLiteral("frmTesteA"), frmPrincipal::Abertura::PeloMenu);
    processa();
    // B opened from A (A is the form the user works in), C from the menu.
    QPointer<QWidget> b = abreFormulario(QStringLiteral("frmTesteB"));
    QWidget* c = p_->abreFormulario(QStringLiteral("frmTesteC"), frmPrincipal::Abertura::PeloMenu);
    processa();
    ASSERT_TRUE(a && b && c);
    ativaFormulario(c);
    ativaFormulario(b);
    processa();
    EXPECT_EQ(ativo(), b.data());
    fechaFormulario(b);
    processa();
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(ativo(), a);
    EXPECT_TRUE(temOTeclado(a));

    // A, opened from the menu, gives way to the one worked in before it.
    ativaFormulario(c);
    ativaFormulario(a);
    processa();
    fechaFormulario(a);
    processa();
    EXPECT_EQ(ativo(), c);
    EXPECT_TRUE(temOTeclado(c));
}

// A form whose own modal dialog is open does not close by any road (its frame, the code, the main
// window), so nothing it started is destroyed under it; once the dialog is through it closes as usual.
TEST_P(JanelasFilhas, NoFormClosesUnderAModalDialog)
{
    QPointer<QWidget> a = p_->abreFormulario(QStringLiteral("frmTesteA"), frmPrincipal::Abertura::PeloMenu);
    processa();
    ASSERT_TRUE(a);
    bool fechouSob = true;
    {
        QDialog dialogo(a);
        QTimer::singleShot(0, &dialogo, [&] {
            fechaFormulario(a);
            a->parentWidget()->close();
            p_->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            fechouSob = a.isNull() || !a->isVisible();
            dialogo.accept();
        });
        dialogo.exec();
    }
    EXPECT_FALSE(fechouSob);
    ASSERT_TRUE(a);
    EXPECT_TRUE(p_->isVisible());
    fechaFormulario(a);
    processa();
    EXPECT_TRUE(a.isNull());
}

// A close asked while a step of the form runs waits for the step and is carried out at its end.
TEST_P(JanelasFilhas, ACloseAskedWhileTheFormIsBusyHappensWhenItsStepEnds)
{
    QPointer<QWidget> a = p_->abreFormulario(QStringLiteral("frmTesteA"), frmPrincipal::Abertura::PeloMenu);
    processa();
    ASSERT_TRUE(a);
    {
        FormularioOcupado ocupado(a->findChild<QLineEdit*>());
        {
            FormularioOcupado dentro(a);
            fechaFormulario(a);
            processa();
            ASSERT_TRUE(a);
            EXPECT_TRUE(a->isVisible());
        }
        processa();
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->isVisible());
    }
    processa();
    EXPECT_TRUE(a.isNull());
}

QV_NOS_DOIS_BANCOS(JanelasFilhas);

}  // namespace
