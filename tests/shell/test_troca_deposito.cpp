/*
 * Runs the depot switch form inside a real main window and checks what a save leaves in the
 * USUARIOS row, the session, the status bar and LOGS_TALVIK. SetUp seeds three depots and a user
 * standing at Santos, copies that user into the session and shows the window; abreTroca() then
 * opens the form through its menu entry. The tests type, move the focus and click, and compare the
 * recorded prompts with the stored and in-memory state. The code is looked up when the focus
 * leaves its box, so the order of those steps matters.
 */
#include "support/Acessos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTest>

using namespace qv;
using namespace qv::test;

namespace {

class TrocaDeposito : public TesteAcesso {
protected:
    void SetUp() override
    {
        TesteAcesso::SetUp();
        // GTEST_SKIP in the base only returns from the base's own SetUp. Without this check the
        // seeding below would run with no database behind db().
        if (IsSkipped())
            return;
        // Names are stored in mixed case, while the form and session are expected to show "DEPOT
        // SANTOS" for a depot found by its code.
        santos = deposito(QStringLiteral("SSZ01"), QStringLiteral("Depot Santos"), porto(QStringLiteral("BRSSZ")));
        rio = deposito(QStringLiteral("RIO01"), QStringLiteral("Depot Rio"), porto(QStringLiteral("BRRIO")));
        semPorto = deposito(QStringLiteral("ITJ01"), QStringLiteral("Itajai"));
        const int perfilId = perfil(QStringLiteral("OPERACAO"));
        ana = usuario(QStringLiteral("ANA"), QStringLiteral("Ana Souza"), QVariant(), 0, QVariant(), perfilId, santos);
        Sessao& S = sessao();
        S.UsuarioId = ana;
        S.UsuarioLogin = QStringLiteral("ANA");
        S.UsuarioLoginBD = QStringLiteral("ANA");
        S.UsuarioNome = QStringLiteral("Ana Souza");
        S.AcessoId = -1;
        // These four values repeat the Santos row and its port by hand, since no login runs here.
        // They must stay in step with the seeding above.
        S.DepotId = santos;
        S.DepotCode = QStringLiteral("SSZ01");
        S.DepotNome = QStringLiteral("DEPOT SANTOS");
        S.PortoDepot = QStringLiteral("BRSSZ");
        // No parent owns the window; TesteAcesso::TearDown deletes it through principal().
        auto* p = new frmPrincipal;
        p->resize(900, 600);
        mostra(p);
    }

    // Returns null when the menu entry opened no form. Callers assert on it themselves, because
    // ASSERT macros cannot be used in a function that returns a value.
    QWidget* abreTroca()
    {
        principal()->escolhe(QStringLiteral("mnuTrocaDeposito"));
        QWidget* f = principal()->formularioAberto(QStringLiteral("frmZIRTrocaDeposito"));
        if (f)
            mostra(f);
        return f;
    }

    // Text of the status bar label named "Panel" plus n, which must exist: 1 holds the login, 4
    // the depot code, 5 the depot name.
    QString painel(int n) { return principal()->StatusBar1()->findChild<QLabel*>(QStringLiteral("Panel%1").arg(n))->text(); }
    // Reads the table, not the session, so that a test can tell a saved switch from one made only
    // in memory.
    int depotGravado() { return db().scalar(QStringLiteral("SELECT DEPOT_ID FROM USUARIOS WHERE USUA_ID = ?"), {ana}).toInt(); }

    int santos = 0, rio = 0, semPorto = 0, ana = 0;
};

TEST_P(TrocaDeposito, TypedCodeSwitchesTheDepotForThisRunAndTheNextLogins)
{
    QWidget* f = abreTroca();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Troca de Deposito"));
    EXPECT_EQ(acha<QLabel>(f, QStringLiteral("lbllogin"))->text(), QStringLiteral("ANA"));
    EXPECT_EQ(acha<QLabel>(f, QStringLiteral("lblNome"))->text(), QStringLiteral("Ana Souza"));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text(), QStringLiteral("SSZ01"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboDepot"))->currentText(), QStringLiteral("DEPOT SANTOS"));
    // The position belongs to the MDI subwindow around the form, hence the parent; 300 / 15
    // expects y = 20.
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(f->parentWidget())->y(), 300 / 15);

    // Lower case on purpose: "rio01" must find the depot stored as RIO01.
    digita(f, QStringLiteral("txtDepot"), QStringLiteral("rio01"));
    clica(f, QStringLiteral("cmdGravar"));  // the code box's check runs as the focus leaves it

    // An ASSERT, since the lines below index the first message.
    ASSERT_EQ(prompts.mensagens().size(), 1) << prompts.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(prompts.mensagens()[0].texto, QStringLiteral("Troca efetuada !"));
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Aviso);
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante !"));
    EXPECT_EQ(depotGravado(), rio);
    const Sessao& S = sessao();
    EXPECT_EQ(S.DepotId, rio);
    EXPECT_EQ(S.DepotCode, QStringLiteral("RIO01"));
    EXPECT_EQ(S.DepotNome, QStringLiteral("DEPOT RIO"));
    EXPECT_EQ(S.PortoDepot, QStringLiteral("BRRIO"));
    EXPECT_EQ(S.UsuarioId, ana);
    EXPECT_EQ(painel(4), QStringLiteral("RIO01"));
    EXPECT_EQ(painel(5), QStringLiteral("DEPOT RIO"));
    EXPECT_EQ(painel(1), QStringLiteral("ANA"));

    auto q = db().exec(QStringLiteral("SELECT LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_USER, LOGS_PROG FROM LOGS_TALVIK"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("ANA"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Troca Deposito"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("Alteracao"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("ANA"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("Troca Deposito"));
    // Together with the ASSERT on the first next(), this proves that one save writes exactly one
    // log row.
    EXPECT_FALSE(q.next());
    processa();
    EXPECT_EQ(principal()->formularioAberto(QStringLiteral("frmZIRTrocaDeposito")), nullptr);
}

TEST_P(TrocaDeposito, OpensOnTheStoredDepotAndSwitchesToADepotWithoutPort)
{
    // Another workstation moved the user meanwhile: the screen shows the stored depot.
    executa(QStringLiteral("UPDATE USUARIOS SET DEPOT_ID = ? WHERE USUA_ID = ?"), {rio, ana});
    QWidget* f = abreTroca();
    ASSERT_NE(f, nullptr);
    // The session still says SSZ01 at this point, so RIO01 can only come from the USUARIOS row.
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text(), QStringLiteral("RIO01"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboDepot"))->currentText(), QStringLiteral("DEPOT RIO"));

    // The list offers the depots whose name holds the typed text, as stored.
    auto* cbo = acha<QComboBox>(f, QStringLiteral("cboDepot"));
    foca(f, QStringLiteral("cboDepot"));
    // Of the three names only "Itajai" holds "ita", and it does so only when case is ignored, so
    // one entry is expected.
    cbo->setEditText(QStringLiteral("ita"));
    cbo->showPopup();
    processa();
    ASSERT_EQ(cbo->count(), 1);
    EXPECT_EQ(cbo->itemText(0), QStringLiteral("Itajai"));
    // Filling the list must not pick its single entry; the choice is still the user's.
    EXPECT_EQ(cbo->currentIndex(), -1);
    cbo->hidePopup();
    cbo->setCurrentIndex(0);
    // Qt emits activated() only for a user's choice, not for setCurrentIndex(), so the test emits
    // it to stand for the pick.
    emit cbo->activated(0);
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text(), QStringLiteral("ITJ01"));
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Troca efetuada !")});
    EXPECT_EQ(depotGravado(), semPorto);
    EXPECT_EQ(sessao().DepotNome, QStringLiteral("Itajai"));
    // Itajai has no PORT_ID, so the BRSSZ left from the start must be cleared and not carried over
    // to the new depot.
    EXPECT_EQ(sessao().PortoDepot, QString());
}

TEST_P(TrocaDeposito, NothingChangesWithoutAChosenDepot)
{
    QWidget* f = abreTroca();
    ASSERT_NE(f, nullptr);
    digita(f, QStringLiteral("txtDepot"), QStringLiteral("xx9"));
    // Leaving the code box runs the lookup; "xx9" matches no depot, so the code is cleared and the
    // list emptied.
    foca(f, QStringLiteral("cboDepot"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Código não cadastrado !")});
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Aviso);
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text(), QString());
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboDepot"))->count(), 0);
    // Drops the lookup's message so that the next check sees only what the save itself says.
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o Depósito !")});

    // A name typed over the chosen one is no choice either.
    digita(f, QStringLiteral("txtDepot"), QStringLiteral("RIO01"));
    // The lookup must select Depot Rio first; otherwise typing "OUTRO" would replace nothing.
    foca(f, QStringLiteral("cboDepot"));
    digita(f, QStringLiteral("cboDepot"), QStringLiteral("OUTRO"));
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o Depósito !")});
    // Covers both refused saves at once: user row, session and log are all as SetUp left them.
    EXPECT_EQ(depotGravado(), santos);
    EXPECT_EQ(sessao().DepotId, santos);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);
    // Fechar leaves without a change.
    clica(f, QStringLiteral("cmdFechar"));
    processa();
    EXPECT_EQ(principal()->formularioAberto(QStringLiteral("frmZIRTrocaDeposito")), nullptr);
}

TEST_P(TrocaDeposito, OnlyTheSpacesAroundATypedCodeAreDropped)
{
    QWidget* f = abreTroca();
    ASSERT_NE(f, nullptr);
    const struct { const char* codigo; bool achou; } casos[] = {
        {"  RIO01 ", true},
        {"RIO01\t", false},  // a tab pasted with the code is part of it
    };
    for (const auto& c : casos) {
        prompts.limpa();
        // setText() puts the tab into the box as a paste would; a pressed Tab key would move the
        // focus instead.
        acha<QLineEdit>(f, QStringLiteral("txtDepot"))->setText(QString::fromLatin1(c.codigo));
        // The previous round ended on cboDepot, so the focus must return to the code box before
        // leaving it can trigger a lookup.
        foca(f, QStringLiteral("txtDepot"));
        foca(f, QStringLiteral("cboDepot"));
        // The second case starts with Depot Rio still selected from the first, so the failed
        // lookup also has to drop that selection.
        EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboDepot"))->currentIndex() >= 0, c.achou) << c.codigo;
        EXPECT_EQ(prompts.textos(), c.achou ? QStringList() : QStringList{QStringLiteral("Código não cadastrado !")}) << c.codigo;
    }
}

// Saving without touching anything is not treated as a no-op: it gives the same message and a log
// row.
TEST_P(TrocaDeposito, SameDepotIsRewrittenAndLogged)
{
    QWidget* f = abreTroca();
    ASSERT_NE(f, nullptr);
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Troca efetuada !")});
    EXPECT_EQ(depotGravado(), santos);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 1);
}

TEST_P(TrocaDeposito, AFailedLogRowUndoesTheSwitch)
{
    QWidget* f = abreTroca();
    ASSERT_NE(f, nullptr);
    digita(f, QStringLiteral("txtDepot"), QStringLiteral("RIO01"));
    foca(f, QStringLiteral("cboDepot"));
    // The tables go only after the form has opened and found RIO01, so the save is the step that
    // fails. The view is dropped first because PostgreSQL refuses to drop a table that a view
    // depends on.
    db().execRaw(QStringLiteral("DROP VIEW V_LOGS_TALVIK"));
    db().execRaw(QStringLiteral("DROP TABLE LOGS_TALVIK"));
    clica(f, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
    // The user update and its log row stand or fall together, and the session and status bar may
    // change only once both are stored.
    EXPECT_EQ(depotGravado(), santos);
    EXPECT_EQ(sessao().DepotId, santos);
    EXPECT_EQ(sessao().DepotCode, QStringLiteral("SSZ01"));
    EXPECT_EQ(painel(4), QStringLiteral("SSZ01"));
    EXPECT_NE(principal()->formularioAberto(QStringLiteral("frmZIRTrocaDeposito")), nullptr);
}

TEST_P(TrocaDeposito, AccessKeyLooksTheTypedCodeUpBeforeTheSwitch)
{
    // Alt+G is also the access key of a top menu ("Leasin&gs"): the form's button takes it, and the
    // focus leaves the code box first, as with a click.
    QWidget* f = abreTroca();
    ASSERT_NE(f, nullptr);
    digita(f, QStringLiteral("txtDepot"), QStringLiteral("RIO01"));
    // Confirms that the lookup has not run yet; otherwise the shortcut would prove nothing about
    // the order.
    ASSERT_EQ(focado(), QStringLiteral("txtDepot"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Troca efetuada !")});
    EXPECT_EQ(depotGravado(), rio);
    EXPECT_EQ(sessao().DepotCode, QStringLiteral("RIO01"));
}

// TEST_P cases run only once instantiated. This gives a SQLite and a PostgreSQL run of each, the
// latter skipped when no test server is configured.
QV_NOS_DOIS_BANCOS(TrocaDeposito);

}  // namespace
