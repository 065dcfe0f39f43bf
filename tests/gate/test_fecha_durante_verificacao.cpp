// A form is never destroyed under a check of its own that is still running: on the real screens in the
// main window, with the real message boxes (whose own event loop is where a form closed too early got
// destroyed), a box's leave-check is started with a wrong value and the form is closed by every road,
// before the check runs and while its message is up. The program keeps running, no form goes while a
// message is up, and a close of the form asked meanwhile is carried out once the check is through (the
// program's own close is refused while a message is up).
#include "TelaPortaria.h"

#include "common/Janela.h"
#include "common/Prompt.h"
#include "gate/FormulariosPortaria.h"
#include "planning/Planejamento.h"
#include "repair/Reparo.h"
#include "shell/frmPrincipal.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

// How the form is closed.
enum class Road {
    EscNaCaixa,          // Esc pressed in the box just typed in, before its check has run
    SairClicado,         // a click on Sair straight from the box
    EscAposMensagem,     // the message answered with Esc, and Esc at once in the box the check left the focus in
    SairDuranteMensagem, // Sair pressed while the message is up (desktop automation)
    JanelaDuranteMensagem,    // the child window's close box while the message is up
    ProgramaDuranteMensagem,  // the main window (the program) closed while the message is up
    MenuSairDuranteMensagem,  // the main menu's Sair while the message is up
};

const char* nomeDa(Road r)
{
    switch (r) {
    case Road::EscNaCaixa: return "Esc na caixa";
    case Road::SairClicado: return "Sair clicado";
    case Road::EscAposMensagem: return "Esc depois da mensagem";
    case Road::SairDuranteMensagem: return "Sair durante a mensagem";
    case Road::JanelaDuranteMensagem: return "janela fechada durante a mensagem";
    case Road::ProgramaDuranteMensagem: return "programa fechado durante a mensagem";
    case Road::MenuSairDuranteMensagem: return "menu Sair durante a mensagem";
    }
    return "";
}

bool duranteMensagem(Road r) { return r != Road::EscNaCaixa && r != Road::SairClicado; }

struct CampoComVerificacao {
    const char* menu;
    const char* formulario;
    const char* campo;
    const char* texto;   // what the clerk typed, which the check refuses
};

// Every leave-check of these screens that can show a message: unit number, a code of a code/name
// pair, plate, CPF, dates, booking.
const CampoComVerificacao kCampos[] = {
    {"mnuDescVz", "frmRecDescVazios", "txtCntr", "ABCU1234"},
    {"mnuDescVz", "frmRecDescVazios", "txtTpCntr", "ZZZZ"},
    {"mnuDescVz", "frmRecDescVazios", "txtCodTransp", "ZZZ"},
    {"mnuDescVz", "frmRecDescVazios", "txtPlaca", "ZZ"},
    {"mnuDescVz", "frmRecDescVazios", "txtRg", "123"},
    {"mnuDescVz", "frmRecDescVazios", "rozDTPEntrada", "99999999"},
    {"mnuLibEmbExpress", "frmLibVzEmbExpress", "txtCntr", "LAZU10"},
    {"mnuLibEmbExpress", "frmLibVzEmbExpress", "txtNBooking", "NAOHA"},
    {"mnuLibEmbExpress", "frmLibVzEmbExpress", "txtPlaca", "ZZ"},
    {"mnuTransf", "frmRecTransVz", "txtCntr", "ABCU1234"},
    {"mnuLibExp", "frmLibVzExp", "txtCntr", "ABCU1234"},
    {"mnuBooking", "frmZIRBooking", "rozDTPValidade", "99999999"},
    {"mnuBooking", "frmZIRBooking", "txtCarga", "ZZZ"},
};

class FechaDuranteVerificacao : public TestePortaria {
protected:
    void SetUp() override
    {
        TestePortaria::SetUp();
        if (IsSkipped())
            return;
        registraFormulariosPortaria();
        registraFormulariosPlanejamento();
        registraFormulariosReparo();
        sessao().AcessoId = -1;
        sessao().UsuarioMaster = true;
        principal_ = std::make_unique<frmPrincipal>();
        principal_->resize(1600, 1200);
        mostra(principal_.get());
        // The real message boxes, answered as the clerk would.
        gravador_ = definePrompt(nullptr);
        QObject::connect(&respondedor_, &QTimer::timeout, [this] { respondeCaixa(); });
        respondedor_.start(5);
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            respondedor_.stop();
            definePrompt(gravador_);
            principal_.reset();
            processa();
        }
        TestePortaria::TearDown();
    }

    // While a message box is up: the road's close once, then Esc on the box.
    void respondeCaixa()
    {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa || caixa->property("qvRespondida").toBool())
            return;
        caixa->setProperty("qvRespondida", true);
        textos_.append(caixa->text());
        if (duranteCaixa_) {
            auto f = std::move(duranteCaixa_);
            duranteCaixa_ = nullptr;
            f();
        }
        QTimer::singleShot(0, caixa, [caixa] { QTest::keyClick(caixa, Qt::Key_Escape); });
    }

    frmPrincipal* p() { return principal_.get(); }

    // The case's form, opened from its menu.
    QPointer<QWidget> abre(const CampoComVerificacao& c)
    {
        p()->escolhe(QString::fromLatin1(c.menu));
        processa();
        return p()->formularioAberto(QString::fromLatin1(c.formulario));
    }

    std::unique_ptr<frmPrincipal> principal_;
    Prompt* gravador_ = nullptr;
    QTimer respondedor_;
    QStringList textos_;
    std::function<void()> duranteCaixa_;
};

TEST_P(FechaDuranteVerificacao, EveryRoadClosesTheFormOnlyOnceItsCheckIsThrough)
{
    const Road roads[] = {Road::EscNaCaixa,          Road::SairClicado,           Road::EscAposMensagem,
                          Road::SairDuranteMensagem, Road::JanelaDuranteMensagem, Road::ProgramaDuranteMensagem,
                          Road::MenuSairDuranteMensagem};
    for (const CampoComVerificacao& c : kCampos) {
        for (Road road : roads) {
            const std::string caso = std::string(c.formulario) + "." + c.campo + " / " + nomeDa(road);
            SCOPED_TRACE(caso);
            textos_.clear();
            // The main window as the clerk has it: active, the keyboard in it.
            QApplication::setActiveWindow(p());
            p()->activateWindow();
            processa();
            QPointer<QWidget> form = abre(c);
            ASSERT_TRUE(form);
            bool destruidoSobMensagem = false;
            QObject::connect(form.data(), &QObject::destroyed, [&destruidoSobMensagem] {
                if (QApplication::activeModalWidget())
                    destruidoSobMensagem = true;
            });
            QWidget* campo = achaControle(form, QString::fromLatin1(c.campo));
            ASSERT_NE(campo, nullptr);
            digita(form, QString::fromLatin1(c.campo), QString::fromLatin1(c.texto));

            switch (road) {
            case Road::EscNaCaixa:
                QTest::keyClick(campo, Qt::Key_Escape);
                break;
            case Road::SairClicado: {
                auto* sair = acha<QPushButton>(form, QStringLiteral("cmdSair"));
                ASSERT_NE(sair, nullptr);
                QTest::mouseClick(sair, Qt::LeftButton);
                break;
            }
            default: {
                QPointer<QWidget> alvo = form;
                duranteCaixa_ = [this, road, alvo] {
                    if (!alvo)
                        return;
                    switch (road) {
                    case Road::SairDuranteMensagem:
                        if (auto* sair = alvo->findChild<QPushButton*>(QStringLiteral("cmdSair")))
                            sair->click();
                        break;
                    case Road::JanelaDuranteMensagem:
                        alvo->parentWidget()->close();
                        break;
                    case Road::ProgramaDuranteMensagem:
                        p()->close();
                        break;
                    case Road::MenuSairDuranteMensagem:
                        p()->escolhe(QStringLiteral("mnuSair1"));
                        break;
                    default:
                        break;
                    }
                };
                QTest::keyClick(campo, Qt::Key_Tab);
                break;
            }
            }
            for (int i = 0; i < 6; ++i)
                processa();
            if (road == Road::EscAposMensagem && form) {
                // The keyboard back in the form once the message is gone, as the clerk has it.
                QApplication::setActiveWindow(p());
                processa();
                QWidget* foco = QApplication::focusWidget();
                ASSERT_TRUE(foco && form->isAncestorOf(foco)) << focado().toStdString();
                QTest::keyClick(foco, Qt::Key_Escape);
                for (int i = 0; i < 6; ++i)
                    processa();
            }

            EXPECT_FALSE(destruidoSobMensagem);
            if (duranteMensagem(road))
                EXPECT_FALSE(textos_.isEmpty()) << "a verificação não mostrou mensagem";
            else
                EXPECT_EQ(textos_, QStringList()) << "a verificação rodou no formulário fechado";
            // The program's close is refused while a message is up (the form and the program stay); a
            // close of the form itself waits for the check and is then carried out.
            if (road == Road::ProgramaDuranteMensagem || road == Road::MenuSairDuranteMensagem)
                EXPECT_FALSE(form.isNull()) << "o formulário fechou com o programa sob a mensagem";
            else
                EXPECT_TRUE(form.isNull()) << "o formulário ficou aberto";
            ASSERT_TRUE(p()->isVisible());
            if (form) {
                duranteCaixa_ = nullptr;
                fechaFormulario(form);
                for (int i = 0; i < 4; ++i)
                    processa();
                ASSERT_TRUE(form.isNull()) << "o formulário não fechou depois do caso";
            }
        }
    }
}

// Once a check's message is closed, the keyboard is back in the form, in the box the check names: the
// form's keys work there at once (Esc closes the form), with no click first.
TEST_P(FechaDuranteVerificacao, AfterACheckMessageTheBoxItNamesHasTheKeyboard)
{
    const struct {
        CampoComVerificacao c;
        const char* mensagem;
    } casos[] = {
        {{"mnuDescVz", "frmRecDescVazios", "txtCntr", "ABCU1234"}, "Numero errado !"},
        {{"mnuLibExp", "frmLibVzExp", "txtCntr", "ABCU1234"}, "Container não Cadastrado !"},
        {{"mnuTransf", "frmRecTransVz", "txtCntr", "ABCU1234"}, "Numero errado !"},
    };
    for (const auto& [c, mensagem] : casos) {
        SCOPED_TRACE(std::string(c.formulario) + "." + c.campo);
        textos_.clear();
        p()->activateWindow();
        processa();
        QPointer<QWidget> form = abre(c);
        ASSERT_TRUE(form);
        QWidget* campo = achaControle(form, QString::fromLatin1(c.campo));
        ASSERT_NE(campo, nullptr);
        digita(form, QString::fromLatin1(c.campo), QString::fromLatin1(c.texto));
        QTest::keyClick(campo, Qt::Key_Tab);
        for (int i = 0; i < 6; ++i)
            processa();
        ASSERT_FALSE(textos_.isEmpty()) << "a verificação não mostrou mensagem";
        EXPECT_EQ(textos_.first(), QString::fromUtf8(mensagem));
        EXPECT_EQ(QApplication::activeWindow(), p());
        EXPECT_EQ(QApplication::focusWidget(), campo) << focado().toStdString();
        if (QWidget* foco = QApplication::focusWidget())
            QTest::keyClick(foco, Qt::Key_Escape);
        for (int i = 0; i < 6; ++i)
            processa();
        EXPECT_TRUE(form.isNull()) << "Esc não fechou o formulário";
        if (form) {
            fechaFormulario(form);
            processa();
        }
    }
}

QV_NOS_DOIS_BANCOS(FechaDuranteVerificacao);

}  // namespace
