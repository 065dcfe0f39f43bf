// The access-profile screen on the real form, on both engines: the tree is the main window's own menu,
// a profile and all its rights rows are saved whole, and what is saved is what the main window shows
// at the next login.
#include "admin/FormulariosAdmin.h"
#include "admin/frmAcessos.h"
#include "shell/Senha.h"
#include "shell/frmLogin.h"
#include "support/Acessos.h"

#include <QHash>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>
#include <QTest>

using namespace qv;
using namespace qv::test;

namespace {

class Acessos : public TesteAcesso {
protected:
    void SetUp() override
    {
        TesteAcesso::SetUp();
        if (IsSkipped())
            return;
        registraFormulariosAdmin();
        registraTodosOsFormularios();
        depot = deposito(QStringLiteral("SSZ"), QStringLiteral("DEPOT SANTOS"));
    }

    void TearDown() override
    {
        delete form.data();
        TesteAcesso::TearDown();
    }

    void abre()
    {
        form = new frmAcessos;
        mostra(form);
    }

    // Chooses a menu item's node and sets its two boxes.
    void direitos(const QString& item, bool visivel, bool habilitado)
    {
        QTreeWidgetItem* n = form->no(item);
        ASSERT_NE(n, nullptr) << item.toStdString();
        form->arvore()->setCurrentItem(n);
        acha<QCheckBox>(form, QStringLiteral("chkVisivel"))->setChecked(visivel);
        acha<QCheckBox>(form, QStringLiteral("chkHabilitado"))->setChecked(habilitado);
    }

    // Opens the profile list and chooses a profile, as the user does.
    void escolhePerfil(const QString& descricao)
    {
        auto* c = acha<QComboBox>(form, QStringLiteral("cboDescricao"));
        c->showPopup();
        c->hidePopup();
        const int i = c->findText(descricao);
        ASSERT_GE(i, 0) << descricao.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }

    QString flagsGravadas(int perfil, const QString& item)
    {
        db::Leitor l = db().le(QStringLiteral("SELECT ITAC_VISIVEL, ITAC_HABILITADO, ITAC_INCLUSAO, ITAC_ALTERACAO, ITAC_EXCLUSAO "
                                              "FROM ITENS_ACESSO WHERE ACES_ID = ? AND ITAC_DESCRICAO = ?"),
                               {perfil, item});
        if (!l.proxima())
            return QStringLiteral("sem linha");
        return l.texto(QStringLiteral("ITAC_VISIVEL")) + l.texto(QStringLiteral("ITAC_HABILITADO")) + l.texto(QStringLiteral("ITAC_INCLUSAO")) +
               l.texto(QStringLiteral("ITAC_ALTERACAO")) + l.texto(QStringLiteral("ITAC_EXCLUSAO"));
    }

    int depot = 0;
    QPointer<frmAcessos> form;
};

TEST_P(Acessos, TheTreeIsTheMainWindowsOwnMenu)
{
    abre();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Controle de Tipos de Acessos"));
    QTreeWidgetItem* raiz = form->arvore()->topLevelItem(0);
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(form->arvore()->topLevelItemCount(), 1);
    EXPECT_EQ(raiz->text(0), QStringLiteral("MENU DO SISTEMA"));
    EXPECT_EQ(raiz->child(0), form->no(QStringLiteral("mnuCad")));
    // Every menu item has its node, with its caption without access keys, granting nothing at first:
    // a top menu (help number below 10) under the root, any other item flat under the top menu of its
    // number's first digit, in number order.
    QHash<int, QString> topos;
    for (const ItemMenu& item : itensMenu())
        if (item.helpContextId < 10)
            topos.insert(item.helpContextId, item.nome);
    int nos = 0;
    for (const ItemMenu& item : itensMenu()) {
        QTreeWidgetItem* n = form->no(item.nome);
        ASSERT_NE(n, nullptr) << item.nome.toStdString();
        ++nos;
        const QString topo = topos.value(QString::number(item.helpContextId).at(0).digitValue());
        EXPECT_EQ(n->parent(), item.helpContextId < 10 ? raiz : form->no(topo)) << item.nome.toStdString();
        EXPECT_EQ(n->text(0), tituloSemAtalho(item.titulo));
        EXPECT_EQ(frmAcessos::flags(n), QStringLiteral("00000"));
    }
    EXPECT_EQ(nos, 193);
    EXPECT_EQ(form->no(QStringLiteral("mnuCntr"))->text(0), QStringLiteral("Containers"));
    // Deeper sub-menus sit flat under their top menu; the exit items under the supervisor's.
    EXPECT_EQ(form->no(QStringLiteral("mnApp"))->childCount(), 0);
    EXPECT_EQ(form->no(QStringLiteral("mnApp"))->parent(), form->no(QStringLiteral("mnuUtil")));
    for (const char* nome : {"mnuSair", "mnuSair1", "mnuSobre"})
        EXPECT_EQ(form->no(QString::fromLatin1(nome))->parent(), form->no(QStringLiteral("mnuSup"))) << nome;
    QHash<QString, int> numeros;
    for (const ItemMenu& item : itensMenu())
        numeros.insert(item.nome, item.helpContextId);
    QTreeWidgetItem* util = form->no(QStringLiteral("mnuUtil"));
    for (int i = 1; i < util->childCount(); ++i)
        EXPECT_LE(numeros.value(util->child(i - 1)->data(0, Qt::UserRole).toString()), numeros.value(util->child(i)->data(0, Qt::UserRole).toString()));


    // The root has no rights of its own.
    form->arvore()->setCurrentItem(raiz);
    EXPECT_FALSE(acha<QCheckBox>(form, QStringLiteral("chkVisivel"))->isVisible());
    EXPECT_FALSE(acha<QCheckBox>(form, QStringLiteral("chkHabilitado"))->isVisible());
    EXPECT_TRUE(acha<QLabel>(form, QStringLiteral("Label3"))->isVisible());
    direitos(QStringLiteral("mnuLog"), true, false);
    EXPECT_TRUE(acha<QCheckBox>(form, QStringLiteral("chkVisivel"))->isVisible());
    EXPECT_FALSE(acha<QLabel>(form, QStringLiteral("Label3"))->isVisible());
    EXPECT_FALSE(acha<QCheckBox>(form, QStringLiteral("chkInclusao"))->isVisible());
    EXPECT_EQ(frmAcessos::flags(form->no(QStringLiteral("mnuLog"))), QStringLiteral("10000"));
    // Choosing another item shows its own flags.
    form->arvore()->setCurrentItem(form->no(QStringLiteral("mnuPorto")));
    EXPECT_FALSE(acha<QCheckBox>(form, QStringLiteral("chkVisivel"))->isChecked());
    EXPECT_EQ(frmAcessos::flags(form->no(QStringLiteral("mnuLog"))), QStringLiteral("10000"));
}

// A new profile's rights, set on the tree and saved, are what the main window shows its user at the
// next login.
TEST_P(Acessos, RightsEditedOnTheTreeAreWhatTheMainWindowShowsAtTheNextLogin)
{
    abre();
    clica(form, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe a descrição do Tipo de Acesso !")});
    EXPECT_EQ(prompts.mensagens().value(0).titulo, QString());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ACESSOS")), 0);
    prompts.limpa();

    digita(form, QStringLiteral("cboDescricao"), QStringLiteral("portaria"));
    direitos(QStringLiteral("mnuCad"), true, true);
    direitos(QStringLiteral("mnuPorto"), true, true);
    direitos(QStringLiteral("mnuNavios"), true, false);
    direitos(QStringLiteral("mnuSup"), true, true);
    direitos(QStringLiteral("mnuAltSen"), true, true);
    clica(form, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // Saved whole: the profile of this system and one row per menu item.
    const int perfil = db().scalar(QStringLiteral("SELECT ACES_ID FROM ACESSOS WHERE ACES_DESCRICAO = 'PORTARIA' AND SIST_ID = 2")).toInt();
    ASSERT_GT(perfil, 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ACESSO WHERE ACES_ID = ?"), {perfil}), 193);
    EXPECT_EQ(flagsGravadas(perfil, QStringLiteral("mnuPorto")), QStringLiteral("11000"));
    EXPECT_EQ(flagsGravadas(perfil, QStringLiteral("mnuNavios")), QStringLiteral("10000"));
    EXPECT_EQ(flagsGravadas(perfil, QStringLiteral("mnuTrasp")), QStringLiteral("00000"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ITAC_TITULO FROM ITENS_ACESSO WHERE ACES_ID = ? AND ITAC_DESCRICAO = 'mnuCntr'"), {perfil})
                  .toString(),
              QStringLiteral("Containers"));
    EXPECT_EQ(conta(QStringLiteral("SELECT ITAC_ORDEM FROM ITENS_ACESSO WHERE ACES_ID = ? AND ITAC_DESCRICAO = 'mnuInstMult'"), {perfil}),
              1062);
    // The first entry, mnuCad, never receives an order value.
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT ITAC_ORDEM FROM ITENS_ACESSO WHERE ACES_ID = ? AND ITAC_DESCRICAO = 'mnuCad'"), {perfil})
                    .isNull());
    // The form is cleared for the next profile.
    EXPECT_EQ(acha<QLabel>(form, QStringLiteral("lblIdAcesso"))->text(), QString());
    EXPECT_EQ(acha<QComboBox>(form, QStringLiteral("cboDescricao"))->currentText(), QString());
    EXPECT_EQ(frmAcessos::flags(form->no(QStringLiteral("mnuPorto"))), QStringLiteral("00000"));

    const int id = usuario(QStringLiteral("PORTEIRO"), QStringLiteral("Porteiro"), GeraSenhaArmazenada(QStringLiteral("p1")), 0, QVariant(),
                           perfil, depot);
    perfilDoUsuario(id, perfil);
    auto* login = new frmLogin;
    mostra(login);
    acha<QLineEdit>(login, QStringLiteral("txtUsuario"))->setText(QStringLiteral("porteiro"));
    acha<QLineEdit>(login, QStringLiteral("txtSenha"))->setText(QStringLiteral("p1"));
    clica(login, QStringLiteral("cmdLogin"));
    ASSERT_NE(principal(), nullptr);
    const auto estado = [](const char* nome) {
        QAction* a = principal()->acaoMenu(QString::fromLatin1(nome));
        return a ? QStringLiteral("%1%2").arg(a->isVisible() ? 1 : 0).arg(a->isEnabled() ? 1 : 0) : QStringLiteral("sem item");
    };
    EXPECT_EQ(estado("mnuPorto"), QStringLiteral("11"));
    EXPECT_EQ(estado("mnuNavios"), QStringLiteral("10"));
    EXPECT_EQ(estado("mnuTrasp"), QStringLiteral("00"));
    EXPECT_EQ(estado("mnuAltSen"), QStringLiteral("11"));
    EXPECT_EQ(estado("mnuUsu"), QStringLiteral("00"));
    EXPECT_EQ(estado("mnuRelA"), QStringLiteral("00"));
}

TEST_P(Acessos, AChosenProfileIsRenamedAndKeepsItsRowsButTheOldAppItems)
{
    executa(QStringLiteral("INSERT INTO ACESSOS (ACES_ID, SIST_ID, ACES_DESCRICAO) VALUES (50, 2, 'SUPERVISAO'), (51, 3, 'OUTRO SISTEMA')"));
    direito(50, QStringLiteral("mnuLog"), QStringLiteral("1"), QStringLiteral("1"));
    direito(50, QStringLiteral("mnuItemRetirado"), QStringLiteral("1"), QStringLiteral("1"));
    direito(50, QStringLiteral("mnAppRetirado"), QStringLiteral("1"), QStringLiteral("1"));
    executa(QStringLiteral("UPDATE ITENS_ACESSO SET ITAC_INCLUSAO = '1', ITAC_EXCLUSAO = '1' WHERE ACES_ID = 50 AND ITAC_DESCRICAO = 'mnuLog'"));
    abre();
    escolhePerfil(QStringLiteral("SUPERVISAO"));
    // Only this system's profiles are listed.
    EXPECT_EQ(acha<QComboBox>(form, QStringLiteral("cboDescricao"))->findText(QStringLiteral("OUTRO SISTEMA")), -1);
    EXPECT_EQ(acha<QLabel>(form, QStringLiteral("lblIdAcesso"))->text(), QStringLiteral("50"));
    EXPECT_EQ(frmAcessos::flags(form->no(QStringLiteral("mnuLog"))), QStringLiteral("11101"));
    EXPECT_EQ(frmAcessos::flags(form->no(QStringLiteral("mnuPorto"))), QStringLiteral("00000"));
    direitos(QStringLiteral("mnuLog"), false, true);
    acha<QComboBox>(form, QStringLiteral("cboDescricao"))->setEditText(QStringLiteral("SUPERVISAO DE PATIO E PORTARIA 31"));
    clica(form, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ACESSOS WHERE SIST_ID = 2")), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ACES_DESCRICAO FROM ACESSOS WHERE ACES_ID = 50")).toString(),
              QStringLiteral("SUPERVISAO DE PATIO E PORTARIA"));
    // The rights the screen does not edit are written back as they were.
    EXPECT_EQ(flagsGravadas(50, QStringLiteral("mnuLog")), QStringLiteral("01101"));
    EXPECT_EQ(flagsGravadas(50, QStringLiteral("mnuItemRetirado")), QStringLiteral("11"));
    EXPECT_EQ(flagsGravadas(50, QStringLiteral("mnAppRetirado")), QStringLiteral("sem linha"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ACESSO WHERE ACES_ID = 50")), 194);
}

TEST_P(Acessos, AProfileUsersStillHoldIsNotDeleted)
{
    const int usado = perfil(QStringLiteral("USADO"));
    const int livre = perfil(QStringLiteral("LIVRE"));
    direito(usado, QStringLiteral("mnuLog"), QStringLiteral("1"), QStringLiteral("1"));
    direito(livre, QStringLiteral("mnuLog"), QStringLiteral("1"), QStringLiteral("1"));
    const int ana = usuario(QStringLiteral("ANA"), QStringLiteral("Ana"), QVariant(), 0, 1, usado, depot);
    perfilDoUsuario(ana, usado);
    // A deleted user holds nothing any more.
    const int zeca = usuario(QStringLiteral("ZECA"), QStringLiteral("Zeca"), QVariant(), 0, 2, livre, depot);
    perfilDoUsuario(zeca, livre);
    abre();

    escolhePerfil(QStringLiteral("USADO"));
    prompts.responde({true});
    clica(form, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral(" Confirma Exclusão ? "),
                                             QStringLiteral("Exclusão cancelada, Tipo de Acesso em uso por 1 usuário(s) !")}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ACESSOS WHERE ACES_ID = ?"), {usado}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ACESSO WHERE ACES_ID = ?"), {usado}), 1);

    prompts.limpa();
    escolhePerfil(QStringLiteral("LIVRE"));
    prompts.responde({false});
    clica(form, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ACESSOS WHERE ACES_ID = ?"), {livre}), 1);
    prompts.responde({true});
    clica(form, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ACESSOS WHERE ACES_ID = ?"), {livre}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ACESSO WHERE ACES_ID = ?"), {livre}), 0);
    EXPECT_EQ(acha<QLabel>(form, QStringLiteral("lblIdAcesso"))->text(), QString());
}

// A failure in the middle of the save (a title the column cannot hold) leaves nothing written: not the
// profile, not one rights row. PostgreSQL enforces the column's width; SQLite does not.
TEST_P(Acessos, ASaveThatFailsHalfWayWritesNothing)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "só o PostgreSQL recusa um texto maior que a coluna";
    abre();
    digita(form, QStringLiteral("cboDescricao"), QStringLiteral("novo"));
    direitos(QStringLiteral("mnuCad"), true, true);
    form->no(QStringLiteral("mnuSobre"))->setText(0, QString(150, QLatin1Char('X')));
    clica(form, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ACESSOS")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ACESSO")), 0);
    EXPECT_EQ(acha<QComboBox>(form, QStringLiteral("cboDescricao"))->currentText(), QStringLiteral("NOVO"));
}

// Typing an item's text in the tree makes that item current, whether the clerk types it at once or
// pauses between keys (a dead key's accent): the item whose whole text it is, else the first that
// begins with it, never an item that only shares the text's beginning.
TEST_P(Acessos, TypingAnItemsTextInTheTreeChoosesThatItem)
{
    abre();
    QTreeWidget* t = form->arvore();
    const struct {
        const char* texto;
        int pausaAntes;   // the position of the key typed after a pause, -1 for none
        const char* item;
    } casos[] = {
        {"Relatório Movimentações (Geral)", -1, "mnuRelTpEntGeral"},
        {"Relatório Movimentações (Geral)", 20, "mnuRelTpEntGeral"},
        {"Relatório Movimentação Geral Detalhada", 20, "mnuRelTelex"},
        {"Relatório Movimentaç", -1, "mnuRelTelex"},
        // An item whose whole text is typed, though one above begins with it.
        {"Instrução", -1, "mnuInstrucao"},
        {"Instrução", 8, "mnuInstrucao"},
        {"Instrução B", -1, "mnuInstBooking"},
        // After a pause a key that goes on no text starts a new search.
        {"Relatório MovimentaçEstimativa", 20, "mnuEst"},
    };
    for (const auto& c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        SCOPED_TRACE(c.texto + std::string(" / pausa ") + std::to_string(c.pausaAntes));
        t->setCurrentItem(t->topLevelItem(0));
        t->setFocus();
        t->keyboardSearch(QString());   // what an earlier case typed is forgotten
        for (qsizetype i = 0; i < texto.size(); ++i) {
            if (i == c.pausaAntes)
                QTest::qWait(QApplication::keyboardInputInterval() + 100);
            QKeyEvent aperta(QEvent::KeyPress, texto.at(i) == QLatin1Char(' ') ? Qt::Key_Space : 0, Qt::NoModifier, QString(texto.at(i)));
            QApplication::sendEvent(t, &aperta);
        }
        ASSERT_NE(t->currentItem(), nullptr);
        EXPECT_EQ(t->currentItem(), form->no(QString::fromLatin1(c.item))) << t->currentItem()->text(0).toStdString();
    }
}

QV_NOS_DOIS_BANCOS(Acessos);

}  // namespace
