// The user register on the real forms, on both engines: the browse list, the edit form's checks and
// questions, one transaction per save with its log row, and the removal.
#include "admin/FormulariosAdmin.h"
#include "admin/frmUsuarios.h"
#include "registers/ModeloNavegacao.h"
#include "shell/Senha.h"
#include "support/Acessos.h"
#include "support/OutraEstacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>

#include <chrono>
#include <future>
#include <thread>

using namespace qv;
using namespace qv::test;

namespace {

// The tests press the buttons of the browse form and of the edit form it opens, then read the
// tables back to see what was written. SetUp plants depots, profiles, a workshop and three users,
// one of them active, one deactivated and one removed. The helpers share the browse form in nav,
// through which they reach the edit form, so abre() comes first and edicao() after Novo or
// Alterar. What the list shows is read from its model with ids(), and what is stored is read with
// linha(), perfisDoUsuario() and ultimoLog(); several tests depend on the two being able to
// differ. Questions are answered from prompts, so an answer has to be queued before the click that
// asks.
class Usuarios : public TesteAcesso {
protected:
    void SetUp() override
    {
        TesteAcesso::SetUp();
        // The return inside a skipped base SetUp does not leave this function.
        if (IsSkipped())
            return;
        // The log rows must carry this login, that of the person at work, and not the login of the
        // user being saved. CHEFE has no row in USUARIOS, so he does not count in the totals
        // below.
        sessao().UsuarioLogin = QStringLiteral("CHEFE");
        santos = deposito(QStringLiteral("SSZ"), QStringLiteral("DEPOT SANTOS"));
        rio = deposito(QStringLiteral("RIO"), QStringLiteral("DEPOT RIO"));
        operacao = perfil(QStringLiteral("OPERACAO"));
        vistoria = perfil(QStringLiteral("VISTORIA"));
        // The 3 puts this profile in another system. The edit form must not offer it, so its list
        // counts two profiles and not three.
        outroSistema = perfil(QStringLiteral("OUTRO SISTEMA"), 3);
        oficina = db().scalar(QStringLiteral("INSERT INTO OFICINAS (OFIC_CODE, OFIC_NOME) VALUES ('OF1', 'OFICINA UM') RETURNING OFIC_ID")).toInt();
        ana = usuario(QStringLiteral("ANA"), QStringLiteral("ANA SOUZA"), GeraSenhaArmazenada(QStringLiteral("a1")), 0, QVariant(), operacao, santos);
        perfilDoUsuario(ana, operacao);
        // ANA also holds a profile of the other system, so that the tests can see a save leave
        // that row as it was.
        perfilDoUsuario(ana, outroSistema);
        // BETO's 1 goes into USUA_ATIVO. In that column NULL is an active user, 1 a deactivated
        // one who is still listed, and 2 a removed one who is not.
        beto = usuario(QStringLiteral("BETO"), QStringLiteral("BETO LIMA"), QVariant(), 0, 1, vistoria, rio);
        // Never listed, but his row still holds its login, which a new user must not be able to
        // take.
        usuario(QStringLiteral("EXCLUIDO"), QStringLiteral("JA EXCLUIDO"), QVariant(), 0, 2, operacao, santos);
    }

    void TearDown() override
    {
        // The edit form can be reached only through nav, so it is deleted while nav still exists.
        // Either may already be gone, and deleting null does nothing.
        if (nav)
            delete nav->edicao();
        delete nav.data();
        TesteAcesso::TearDown();
    }

    void abre()
    {
        nav = new frmUsuarios;
        mostra(nav);
    }

    // Puts the grid on a user's row.
    void vaiPara(qint64 id)
    {
        auto* m = nav->modelo();
        const int linha = m->posicaoDoId(id);
        // A user who is not listed has a negative position. The ASSERT leaves only this helper:
        // the failure is recorded, but the calling test goes on.
        ASSERT_GE(linha, 0);
        nav->grade()->setCurrentIndex(m->index(linha, 1));
    }

    frmZIRUsuarios* edicao()
    {
        // Gives null, with the failure recorded, when no edit form is open, so callers assert the
        // result before using it. A test that only asks whether the form is open or closed calls
        // nav->edicao() directly.
        frmZIRUsuarios* e = nav->edicao();
        if (e)
            mostra(e);
        else
            ADD_FAILURE() << "o formulário de edição não está aberto";
        return e;
    }

    QStringList ids()
    {
        // Reads the model and not the table, so it gives the rows the list holds even when the
        // table has since changed.
        QStringList out;
        for (int i = 0; i < nav->modelo()->rowCount(); ++i)
            out << QString::number(nav->modelo()->id(i));
        return out;
    }

    QVariantMap linha(qint64 id)
    {
        db::Leitor l = db().le(QStringLiteral("SELECT * FROM USUARIOS WHERE USUA_ID = ?"), {id});
        // An id that is not in the table gives an empty map, whose values read as null just as a
        // NULL column does.
        return l.proxima() ? l.linha() : QVariantMap();
    }

    QStringList perfisDoUsuario(qint64 id)
    {
        QStringList out;
        // The order is by profile id, so expected lists must be written that way too: this
        // system's profiles were created before the other system's one.
        db::Leitor l = db().le(QStringLiteral("SELECT ACES_ID FROM USUA_ACES WHERE USUA_ID = ? ORDER BY ACES_ID"), {id});
        while (l.proxima())
            out << QString::number(l.inteiro(QStringLiteral("ACES_ID")));
        return out;
    }

    QStringList ultimoLog()
    {
        // The row with the highest id is the last one written. The result holds document, routine,
        // activity, user and program in that order, so value(2) is the activity; an empty log
        // gives an empty list.
        db::Leitor l = db().le(QStringLiteral("SELECT LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_USER, LOGS_PROG FROM LOGS_TALVIK "
                                              "ORDER BY LOGS_ID DESC LIMIT 1"));
        if (!l.proxima())
            return {};
        return {l.texto(QStringLiteral("LOGS_DOC")), l.texto(QStringLiteral("LOGS_ROTINA")), l.texto(QStringLiteral("LOGS_ATIVIDADE")),
                l.texto(QStringLiteral("LOGS_USER")), l.texto(QStringLiteral("LOGS_PROG"))};
    }

    void escolhePerfil(QWidget* e, const QString& descricao)
    {
        auto* c = acha<QComboBox>(e, QStringLiteral("cboAcesso"));
        // findText() gives -1 for a description that is not in the list, and setting -1 clears the
        // choice, which the check on the next line catches.
        c->setCurrentIndex(c->findText(descricao));
        ASSERT_GE(c->currentIndex(), 0) << descricao.toStdString();
    }

    void marca(QWidget* e, const QString& caixa, bool marcado) { acha<QCheckBox>(e, caixa)->setChecked(marcado); }

    int santos = 0, rio = 0, operacao = 0, vistoria = 0, outroSistema = 0, oficina = 0, ana = 0, beto = 0;
    // Turns null by itself when the form is destroyed, so TearDown can test it.
    QPointer<frmUsuarios> nav;
};

TEST_P(Usuarios, TheListHoldsActiveAndDeactivatedUsersAndTheSearchBoxesFindThem)
{
    abre();
    EXPECT_EQ(nav->windowTitle(), QStringLiteral("Cadastro de Usuários"));
    // EXCLUIDO is missing because his flag is 2; BETO is listed although he is deactivated.
    EXPECT_EQ(ids(), (QStringList{QString::number(ana), QString::number(beto)}));
    // Column 2 is the name, the one later tests read with valor().
    EXPECT_EQ(nav->modelo()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Nome do Usuário"));
    // The password is never in the grid.
    for (int c = 0; c < nav->modelo()->columnCount(); ++c)
        EXPECT_NE(nav->modelo()->colunas().at(c).campo, QStringLiteral("USUA_SENHA"));

    digita(nav, QStringLiteral("txtLogin"), QStringLiteral("be"));
    tecla(nav, QStringLiteral("txtLogin"), Qt::Key_Return);
    // Runs the pending events, so that the focus has settled before it is checked.
    processa();
    EXPECT_EQ(focado(), QStringLiteral("txtNome"));  // Enter moves exactly one field on
    EXPECT_EQ(nav->idAtual(), beto);
    digita(nav, QStringLiteral("txtNome"), QStringLiteral("ninguem"));
    // Leaving the name box starts its search, without Enter; no name matches, so the prompt comes.
    foca(nav, QStringLiteral("grdUsuarios"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Não Localizado !")});
    // Esc does not close the browse form.
    tecla(nav, QStringLiteral("txtID"), Qt::Key_Escape);
    EXPECT_TRUE(nav->isVisible());
}

TEST_P(Usuarios, ANewUserIsCheckedThenSavedWholeWithItsProfileDepotWorkshopAndLogRow)
{
    abre();
    // Kept to show at the end that the list returns to this row and does not jump to the new user.
    const qint64 antes = nav->idAtual();
    ASSERT_GT(antes, 0);
    clica(nav, QStringLiteral("cmdNovo"));
    frmZIRUsuarios* e = edicao();
    ASSERT_TRUE(e);
    // The browse form is disabled as long as its edit form is open.
    EXPECT_FALSE(nav->isEnabled());
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Cadastro de Usuarios"));
    EXPECT_EQ(acha<QLabel>(e, QStringLiteral("lblID"))->text(), QString());
    // Every profile of this system once, none chosen; other systems' profiles are not offered.
    auto* perfis = acha<QComboBox>(e, QStringLiteral("cboAcesso"));
    EXPECT_EQ(perfis->count(), 2);
    EXPECT_EQ(perfis->currentIndex(), -1);

    // The checks run in order and stop at the first that fails: with everything empty only the
    // login is asked for, and the name is asked for once the login is filled.
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor digite o Login.")});
    // Leaving the login box tests it; a deleted user's login is taken too.
    for (const char* tomado : {"ana", "excluido"}) {
        prompts.limpa();
        acha<QLineEdit>(e, QStringLiteral("txtLogin"))->setText(QString::fromLatin1(tomado));
        // Moving to the name box is what makes the form test the login. When the login is taken
        // the focus goes back to the login box.
        foca(e, QStringLiteral("txtNome"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Codigo já Cadastrado !")}) << tomado;
        EXPECT_EQ(focado(), QStringLiteral("txtLogin"));
    }
    prompts.limpa();
    // The blanks at the ends and the apostrophe are dropped and the rest goes to upper case, so "
    // ca'io " becomes CAIO. The name below keeps its closing blank.
    acha<QLineEdit>(e, QStringLiteral("txtLogin"))->setText(QStringLiteral(" ca'io "));
    foca(e, QStringLiteral("txtNome"));
    EXPECT_EQ(acha<QLineEdit>(e, QStringLiteral("txtLogin"))->text(), QStringLiteral("CAIO"));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor digite o Nome.")});
    // Still the three users of SetUp: the refused saves wrote none.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOS")), 3);
    prompts.limpa();

    // The name is stored as typed, blanks included.
    digita(e, QStringLiteral("txtNome"), QStringLiteral("caio prado "));
    escolhePerfil(e, QStringLiteral("VISTORIA"));
    // The depot and the workshop are typed as codes, and the record must hold the ids they stand
    // for.
    digita(e, QStringLiteral("txtDepot"), QStringLiteral("rio"));
    digita(e, QStringLiteral("txtCodOfic"), QStringLiteral("of1"));
    // Takes the focus off the workshop box, so that its code is resolved before the save.
    foca(e, QStringLiteral("chkSuperUsuario"));
    marca(e, QStringLiteral("chkValorEstimativa"), true);
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());

    const qint64 id = db().scalar(QStringLiteral("SELECT USUA_ID FROM USUARIOS WHERE USUA_LOGIN = 'CAIO'")).toLongLong();
    // An ASSERT, because without the row the id would be 0 and each check below would look at
    // nothing.
    ASSERT_GT(id, beto);
    const QVariantMap u = linha(id);
    EXPECT_EQ(u.value(QStringLiteral("USUA_NOME")).toString(), QStringLiteral("CAIO PRADO "));
    EXPECT_EQ(u.value(QStringLiteral("USUA_MASTER")).toInt(), 0);
    EXPECT_EQ(u.value(QStringLiteral("ACES_ID")).toInt(), vistoria);
    EXPECT_EQ(u.value(QStringLiteral("DEPOT_ID")).toInt(), rio);
    EXPECT_EQ(u.value(QStringLiteral("OFIC_ID")).toInt(), oficina);
    EXPECT_EQ(u.value(QStringLiteral("USUA_APP_VLR")).toInt(), 1);
    // An active user is stored as NULL and not as 0, and a new user starts without a password.
    EXPECT_TRUE(u.value(QStringLiteral("USUA_ATIVO")).isNull());
    EXPECT_TRUE(u.value(QStringLiteral("USUA_SENHA")).isNull());
    // The chosen profile is written twice: in ACES_ID of the user's record and as a row of
    // USUA_ACES.
    EXPECT_EQ(perfisDoUsuario(id), QStringList{QString::number(vistoria)});
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("CAIO"), QStringLiteral("Usuarios - Talvik"), QStringLiteral("Inclusao"),
                                        QStringLiteral("CHEFE"), QStringLiteral("Usuarios")}));
    // The form closed; the list shows the new user but stays on the row it was on.
    processa();
    EXPECT_EQ(nav->edicao(), nullptr);
    EXPECT_TRUE(nav->isEnabled());
    EXPECT_TRUE(ids().contains(QString::number(id)));
    EXPECT_EQ(nav->idAtual(), antes);
}

TEST_P(Usuarios, AMasterUserGetsProfileOneAndKeepsTheChosenProfileRow)
{
    abre();
    vaiPara(ana);
    clica(nav, QStringLiteral("cmdAlterar"));
    frmZIRUsuarios* e = edicao();
    ASSERT_TRUE(e);
    // The user as stored: profile, depot, no workshop.
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboAcesso"))->currentText(), QStringLiteral("OPERACAO"));
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboDepot"))->currentText(), QStringLiteral("DEPOT SANTOS"));
    EXPECT_EQ(acha<QLineEdit>(e, QStringLiteral("txtCodOfic"))->text(), QString());
    // The box works the other way round from what its name suggests: ticked means deactivated, so
    // it is empty for the active ANA.
    EXPECT_FALSE(acha<QCheckBox>(e, QStringLiteral("chkAtivo"))->isChecked());
    // The two places that hold the profile now part: ACES_ID of the record becomes 1, while the
    // USUA_ACES row keeps OPERACAO.
    marca(e, QStringLiteral("chkSuperUsuario"), true);
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    const QVariantMap u = linha(ana);
    EXPECT_EQ(u.value(QStringLiteral("USUA_MASTER")).toInt(), 1);
    EXPECT_EQ(u.value(QStringLiteral("ACES_ID")).toInt(), 1);
    EXPECT_EQ(u.value(QStringLiteral("DEPOT_ID")).toInt(), santos);
    // The profile row of this system stays the chosen one; another system's row is not touched.
    EXPECT_EQ(perfisDoUsuario(ana), (QStringList{QString::number(operacao), QString::number(outroSistema)}));
    // The password is stored in a derived form, so it is checked with ConfereSenha() and not
    // compared as text.
    EXPECT_TRUE(ConfereSenha(QStringLiteral("a1"), u.value(QStringLiteral("USUA_SENHA")).toString()));
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Alteracao"));
}

// No to the reset question saves everything else with its log row, but neither the password nor the
// active flag (whose question is not asked), and the form stays open; Gravar again asks both.
TEST_P(Usuarios, NoToThePasswordResetSavesTheRestAndKeepsTheFormOpen)
{
    abre();
    vaiPara(ana);
    clica(nav, QStringLiteral("cmdAlterar"));
    frmZIRUsuarios* e = edicao();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtNome"), QStringLiteral("ana maria"));
    escolhePerfil(e, QStringLiteral("VISTORIA"));
    marca(e, QStringLiteral("chkSenha"), true);
    marca(e, QStringLiteral("chkAtivo"), true);
    // Read before the save, so that the stored password can be compared with itself afterwards.
    const QVariantMap antes = linha(ana);
    // One answer for one question: both boxes are ticked, but a No to the reset means the second
    // question is not asked.
    prompts.responde({false});
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Confirma Zerar a Senha ")});
    EXPECT_EQ(prompts.mensagens().value(0).icone, Icone::Pergunta);
    EXPECT_EQ(prompts.mensagens().value(0).titulo, QStringLiteral("Importante !"));
    QVariantMap u = linha(ana);
    EXPECT_EQ(u.value(QStringLiteral("USUA_NOME")).toString(), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(u.value(QStringLiteral("ACES_ID")).toInt(), vistoria);
    EXPECT_EQ(u.value(QStringLiteral("USUA_SENHA")), antes.value(QStringLiteral("USUA_SENHA")));
    EXPECT_TRUE(u.value(QStringLiteral("USUA_ATIVO")).isNull());
    // OPERACAO's row has been replaced by VISTORIA's, and the other system's row is still there.
    EXPECT_EQ(perfisDoUsuario(ana), (QStringList{QString::number(vistoria), QString::number(outroSistema)}));
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("ANA"), QStringLiteral("Usuarios - Talvik"), QStringLiteral("Alteracao"),
                                        QStringLiteral("CHEFE"), QStringLiteral("Usuarios")}));
    EXPECT_EQ(nav->edicao(), e);

    prompts.limpa();
    // The answers are used in the order of the questions, first the reset and then the
    // deactivation.
    prompts.responde({true, true});
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral(" Confirma Zerar a Senha "), QStringLiteral(" Confirma Desativação do Usuário ")}));
    u = linha(ana);
    EXPECT_EQ(u.value(QStringLiteral("USUA_NOME")).toString(), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(u.value(QStringLiteral("ACES_ID")).toInt(), vistoria);
    // A reset stores NULL in place of the password.
    EXPECT_TRUE(u.value(QStringLiteral("USUA_SENHA")).isNull());
    EXPECT_EQ(u.value(QStringLiteral("USUA_ATIVO")).toInt(), 1);
    // One row for each of the two saves; the answers add none.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 2);

    // Deactivated: listed, shown ticked; No to the question leaves the flag as stored, unticking
    // reactivates.
    vaiPara(ana);
    clica(nav, QStringLiteral("cmdAlterar"));
    // The earlier form has closed, so the old pointer must not be used again.
    e = edicao();
    ASSERT_TRUE(e);
    EXPECT_TRUE(acha<QCheckBox>(e, QStringLiteral("chkAtivo"))->isChecked());
    // This box asks for an action and shows no stored state: it is empty although the password was
    // just reset.
    EXPECT_FALSE(acha<QCheckBox>(e, QStringLiteral("chkSenha"))->isChecked());
    prompts.limpa();
    prompts.responde({false});
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(linha(ana).value(QStringLiteral("USUA_ATIVO")).toInt(), 1);
    vaiPara(ana);
    clica(nav, QStringLiteral("cmdAlterar"));
    e = edicao();
    ASSERT_TRUE(e);
    // Unticking puts NULL back, the value of a user who was never deactivated.
    marca(e, QStringLiteral("chkAtivo"), false);
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_TRUE(linha(ana).value(QStringLiteral("USUA_ATIVO")).isNull());
}

// Opening the profile list offers this system's profiles afresh with none chosen: a save without a new
// pick keeps the record's profile but drops the user's profile row of this system.
TEST_P(Usuarios, OpeningTheProfileListDropsTheChosenProfile)
{
    abre();
    vaiPara(ana);
    clica(nav, QStringLiteral("cmdAlterar"));
    frmZIRUsuarios* e = edicao();
    ASSERT_TRUE(e);
    auto* perfis = acha<QComboBox>(e, QStringLiteral("cboAcesso"));
    EXPECT_EQ(perfis->currentText(), QStringLiteral("OPERACAO"));
    // The reload happens on opening, so showing and hiding the list without a pick is enough to
    // lose the choice.
    perfis->showPopup();
    perfis->hidePopup();
    EXPECT_EQ(perfis->currentIndex(), -1);
    EXPECT_EQ(perfis->count(), 2);
    clica(e, QStringLiteral("cmdGravar"));
    // With no profile chosen, ACES_ID of the record keeps its value while the save still rewrites
    // the USUA_ACES rows of this system, here to none.
    EXPECT_EQ(linha(ana).value(QStringLiteral("ACES_ID")).toInt(), operacao);
    EXPECT_EQ(perfisDoUsuario(ana), QStringList{QString::number(outroSistema)});
}

// A new user saved with No to the reset stays on the form in the change mode: the next save alters the
// row the first one wrote.
TEST_P(Usuarios, ANewUserSavedWithNoToTheResetIsAlteredByTheNextSave)
{
    abre();
    clica(nav, QStringLiteral("cmdNovo"));
    frmZIRUsuarios* e = edicao();
    ASSERT_TRUE(e);
    acha<QLineEdit>(e, QStringLiteral("txtLogin"))->setText(QStringLiteral("caio"));
    foca(e, QStringLiteral("txtNome"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("caio prado"));
    // The tick brings up the reset question, and the No to it is what keeps the form open after
    // the insert.
    marca(e, QStringLiteral("chkSenha"), true);
    prompts.responde({false});
    clica(e, QStringLiteral("cmdGravar"));
    const qint64 id = db().scalar(QStringLiteral("SELECT USUA_ID FROM USUARIOS WHERE USUA_LOGIN = 'CAIO'")).toLongLong();
    ASSERT_GT(id, 0);
    EXPECT_EQ(nav->edicao(), e);
    // The label was empty for a new user; the id in it shows that the form now stands on the
    // stored row.
    EXPECT_EQ(acha<QLabel>(e, QStringLiteral("lblID"))->text(), QString::number(id));
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Inclusao"));

    prompts.limpa();
    // Unticked so that the second save asks nothing and can close the form.
    marca(e, QStringLiteral("chkSenha"), false);
    digita(e, QStringLiteral("txtNome"), QStringLiteral("caio p"));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // A second insert in place of an update would show here as another row or as a refused login.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOS WHERE USUA_LOGIN = 'CAIO'")), 1);
    EXPECT_EQ(linha(id).value(QStringLiteral("USUA_NOME")).toString(), QStringLiteral("CAIO P"));
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Alteracao"));
    processa();
    EXPECT_EQ(nav->edicao(), nullptr);
}

// A login another user holds is refused at the save in any mode, and the unique constraint refuses it
// when another workstation takes it between the check and the save.
TEST_P(Usuarios, ADuplicateLoginIsRefusedAtTheSaveAndByTheDatabase)
{
    abre();
    vaiPara(beto);
    clica(nav, QStringLiteral("cmdAlterar"));
    frmZIRUsuarios* e = edicao();
    ASSERT_TRUE(e);
    // An existing user's own login is not a duplicate (the deactivated user stays so).
    prompts.responde({false});
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Confirma Desativação do Usuário ")});
    prompts.limpa();
    vaiPara(beto);
    clica(nav, QStringLiteral("cmdAlterar"));
    e = edicao();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtLogin"), QStringLiteral("ana"));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Codigo já Cadastrado !")});
    EXPECT_EQ(linha(beto).value(QStringLiteral("USUA_LOGIN")).toString(), QStringLiteral("BETO"));
    // Leaves the refused login unsaved and frees the browse form for Novo.
    clica(e, QStringLiteral("cmdFechar"));
    processa();

    prompts.limpa();
    clica(nav, QStringLiteral("cmdNovo"));
    e = edicao();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtLogin"), QStringLiteral("davi"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("davi"));
    OutraEstacao outra(banco(), [&](db::Connection& c) {
        // The id 900 is far above those this test generates, so the clash comes from the login and
        // not from the key.
        c.exec(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME) VALUES (900, 'DAVI', 'OUTRA ESTACAO')"));
    });
    clica(e, QStringLiteral("cmdGravar"));
    // An empty text means that the other station's insert went through. Without that insert the
    // checks below would prove nothing.
    EXPECT_EQ(outra.termina(), "");
    // The database's refusal is turned into the same sentence as the form's own check, so the
    // person at the form sees no difference.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Codigo já Cadastrado !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOS WHERE USUA_LOGIN = 'DAVI'")), 1);
    // The log row belongs to the same transaction as the user, so it goes when the insert is
    // refused.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK WHERE LOGS_ATIVIDADE = 'Inclusao'")), 0);
    EXPECT_EQ(nav->edicao(), e);
}

TEST_P(Usuarios, RemovalAsksThenHidesTheUserAndWritesNoLogRow)
{
    abre();
    vaiPara(beto);
    prompts.responde({false});
    clica(nav, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Confirma Exclusão de BETO LIMA ?")});
    // Still the 1 that SetUp gave him.
    EXPECT_EQ(linha(beto).value(QStringLiteral("USUA_ATIVO")).toInt(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);

    prompts.limpa();
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExcluir"));
    // A removal is an update of the flag: the row stays in the table, and with it the login.
    EXPECT_EQ(linha(beto).value(QStringLiteral("USUA_ATIVO")).toInt(), 2);
    // No log row for a removal.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);
    EXPECT_EQ(ids(), QStringList{QString::number(ana)});

    // ANA is now the only row and the current one, so this removal empties the list.
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(ids(), QStringList());
    prompts.limpa();
    // With no current row neither button asks a question or opens a form; each gives its own
    // message, and only the one from Excluir has a title.
    clica(nav, QStringLiteral("cmdExcluir"));
    clica(nav, QStringLiteral("cmdAlterar"));
    ASSERT_EQ(prompts.mensagens().size(), 2);
    EXPECT_EQ(prompts.mensagens()[0].texto, QStringLiteral("Não há registro para ser excluido !"));
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante !"));
    EXPECT_EQ(prompts.mensagens()[1].texto, QStringLiteral("Não há registro para ser alterado !!!"));
    EXPECT_EQ(prompts.mensagens()[1].titulo, QString());
    EXPECT_EQ(nav->edicao(), nullptr);
}

// A save or a removal that fails tells it with its sentence, a line break and the error, under
// "Importante !" with the error icon; nothing of it stays written and the edit form stays open.
TEST_P(Usuarios, AFailedSaveOrRemovalSaysSoAndWritesNothing)
{
    abre();
    vaiPara(ana);
    clica(nav, QStringLiteral("cmdAlterar"));
    frmZIRUsuarios* e = edicao();
    ASSERT_TRUE(e);
    acha<QLineEdit>(e, QStringLiteral("txtNome"))->setText(QStringLiteral("ANA NOVA"));
    // The log row cannot be written: the whole save is refused.
    db().execRaw(QStringLiteral("ALTER TABLE LOGS_TALVIK RENAME TO LOGS_FORA"));
    // The cases depend on their order: the failed save leaves the edit form open, and the removal
    // case closes it first.
    struct Caso {
        const char* nome;
        std::function<void()> faz;
        // The sentence with its line break; the text of the error must follow it.
        QString frase;
    } casos[] = {
        {"save", [&] { clica(e, QStringLiteral("cmdGravar")); }, QStringLiteral("Não foi possível gravar o usuário.\n")},
        // A removal writes no log row: its own update is made to fail.
        {"removal",
         [&] {
             // The browse form stays disabled until this form closes, so Excluir could not be
             // pressed before.
             clica(e, QStringLiteral("cmdFechar"));
             // The engines write triggers differently: SQLite raises the error in the trigger's
             // body, PostgreSQL needs a function that the trigger calls.
             if (GetParam() == db::Engine::SQLite) {
                 db().execRaw(QStringLiteral("CREATE TRIGGER TR_FALHA BEFORE UPDATE ON USUARIOS BEGIN SELECT RAISE(ABORT, 'falha'); END"));
             } else {
                 db().execRaw(QStringLiteral("CREATE FUNCTION FN_FALHA() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha'; END $$ "
                                             "LANGUAGE plpgsql"));
                 db().execRaw(QStringLiteral("CREATE TRIGGER TR_FALHA BEFORE UPDATE ON USUARIOS FOR EACH ROW EXECUTE FUNCTION FN_FALHA()"));
             }
             vaiPara(ana);
             // Yes, so that the removal gets as far as the update that fails.
             prompts.responde({true});
             clica(nav, QStringLiteral("cmdExcluir"));
         },
         QStringLiteral("Não foi possível excluir o usuário.\n")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prompts.limpa();
        c.faz();
        // Stops the test when there is no message, since last() must not be called on an empty
        // list.
        ASSERT_FALSE(prompts.mensagens().isEmpty());
        // The last one, because a removal asks its question first and reports the error after it.
        const auto& m = prompts.mensagens().last();
        EXPECT_TRUE(m.texto.startsWith(c.frase)) << m.texto.toStdString();
        EXPECT_GT(m.texto.size(), c.frase.size());
        EXPECT_EQ(m.titulo, QStringLiteral("Importante !"));
        EXPECT_EQ(m.icone, Icone::Erro);
        EXPECT_EQ(linha(ana).value(QStringLiteral("USUA_NOME")).toString().trimmed(), QStringLiteral("ANA SOUZA"));
        EXPECT_TRUE(linha(ana).value(QStringLiteral("USUA_ATIVO")).isNull());
        // Compared as strings, since == on two const char* would compare addresses. After the
        // removal case no edit form is open.
        if (QString::fromLatin1(c.nome) == QLatin1String("save"))
            EXPECT_EQ(nav->edicao(), e);
    }
    db().execRaw(QStringLiteral("ALTER TABLE LOGS_FORA RENAME TO LOGS_TALVIK"));
}

// The grid shows nothing while a new user is entered; after a save the saved values go into the
// grid's own row (a new user at the list's end) and the table is not read again, so another
// workstation's change shows only after Excluir re-reads the list. A failure while Alterar reads the
// user shows with an empty title.
TEST_P(Usuarios, ASaveShowsItsValuesWithoutRereadingTheList)
{
    abre();
    vaiPara(beto);
    clica(nav, QStringLiteral("cmdNovo"));
    frmZIRUsuarios* e = edicao();
    ASSERT_TRUE(e);
    // Asked of the view's own model, since the point is what the grid displays.
    EXPECT_EQ(nav->grade()->model()->rowCount(), 0);
    clica(e, QStringLiteral("cmdFechar"));
    processa();
    EXPECT_EQ(ids(), (QStringList{QString::number(ana), QString::number(beto)}));
    EXPECT_EQ(nav->idAtual(), beto);

    // Stands for the other workstation: the table changes and no form is told.
    executa(QStringLiteral("UPDATE USUARIOS SET USUA_NOME = 'MUDOU EM OUTRA ESTACAO' WHERE USUA_ID = ?"), {beto});
    vaiPara(ana);
    clica(nav, QStringLiteral("cmdAlterar"));
    e = edicao();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtNome"), QStringLiteral("ana nova"));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(nav->edicao(), nullptr);
    // The pointer is used again after Excluir has read the list anew, so the list has to be
    // refilled in this same model.
    auto* m = nav->modelo();
    EXPECT_EQ(m->valor(m->posicaoDoId(ana), 2).toString(), QStringLiteral("ANA NOVA"));
    // The old name shows that the save filled in ANA's row alone and did not read the table.
    EXPECT_EQ(m->valor(m->posicaoDoId(beto), 2).toString(), QStringLiteral("BETO LIMA"));
    EXPECT_EQ(nav->idAtual(), ana);

    clica(nav, QStringLiteral("cmdNovo"));
    e = edicao();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtLogin"), QStringLiteral("caio"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("caio prado"));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(nav->edicao(), nullptr);
    const qint64 caio = db().scalar(QStringLiteral("SELECT USUA_ID FROM USUARIOS WHERE USUA_LOGIN = 'CAIO'")).toLongLong();
    EXPECT_EQ(ids(), (QStringList{QString::number(ana), QString::number(beto), QString::number(caio)}));
    // The new user is the third row, index 2, and column 1 is the login.
    EXPECT_EQ(m->valor(2, 1).toString(), QStringLiteral("CAIO"));
    EXPECT_EQ(nav->idAtual(), ana);

    // Excluir reads the list again.
    vaiPara(caio);
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExcluir"));
    // Removing CAIO reads the whole list again, which at last brings in the change made to BETO.
    EXPECT_EQ(m->valor(m->posicaoDoId(beto), 2).toString(), QStringLiteral("MUDOU EM OUTRA ESTACAO"));

    prompts.limpa();
    // Without this table Alterar cannot read the user's profiles.
    db().execRaw(QStringLiteral("ALTER TABLE USUA_ACES RENAME TO USUA_ACES_FORA"));
    vaiPara(ana);
    clica(nav, QStringLiteral("cmdAlterar"));
    // The name is put back before the checks, because a failed ASSERT leaves the test at once and
    // would skip it.
    db().execRaw(QStringLiteral("ALTER TABLE USUA_ACES_FORA RENAME TO USUA_ACES"));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
    // Unlike a failed save or removal, which comes under "Importante !".
    EXPECT_EQ(prompts.mensagens()[0].titulo, QString());
}

// Without this instantiation the TEST_P bodies above would not run.
QV_NOS_DOIS_BANCOS(Usuarios);

}  // namespace
