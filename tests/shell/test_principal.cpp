#include "support/Acessos.h"

#include "shell/Direitos.h"

#include "shell/Relatorio.h"
#include "shell/frmSobre.h"
#include "platform/report/ControleRelatorio.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

using namespace qv;
using namespace qv::test;

namespace {

struct Esperado {
    QString nome, pai, titulo, atalho;
    int help = 0;
    QString acao;
};

QList<Esperado> menuEsperado()
{
    QFile f(QStringLiteral(QUORVEL_SOURCE_DIR "/tests/shell/menu_esperado.tsv"));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "menu_esperado.tsv não pôde ser lido";
        return {};
    }
    QList<Esperado> itens;
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString& linha : linhas) {
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#')))
            continue;
        const QStringList c = linha.split(QLatin1Char('\t'));
        if (c.size() != 6) {
            ADD_FAILURE() << "linha mal formada: " << linha.toStdString();
            continue;
        }
        itens.append({c[0], c[1], c[2], c[3], c[4].toInt(), c[5]});
    }
    return itens;
}

// The menu as the window built it: every action of the menu bar and of its menus, in tree order, with
// the name of the menu it hangs in.
void percorre(const QList<QAction*>& acoes, const QString& pai, QList<std::pair<QAction*, QString>>& saida)
{
    for (QAction* a : acoes) {
        saida.append({a, pai});
        if (a->menu())
            percorre(a->menu()->actions(), a->objectName(), saida);
    }
}

// What choosing an item does, in the words of the expected table.
QString acaoDe(const QAction* a, const QString& pai)
{
    if (pai.isEmpty())
        return QStringLiteral("menu");
    if (a->isSeparator())
        return QStringLiteral("separador");
    if (a->menu())
        return QStringLiteral("submenu");
    const ItemMenu* i = itemMenu(a->objectName());
    if (!i)
        return QStringLiteral("?");
    switch (i->tipo) {
    case TipoItemMenu::Formulario:
        return i->formulario;
    case TipoItemMenu::Sair:
        return QStringLiteral("sair");
    case TipoItemMenu::SemAcao:
        return QStringLiteral("nenhuma");
    default:
        return QStringLiteral("?");
    }
}

TEST(MenuPrincipal, BuiltTreeMatchesTheTranscribedTable)
{
    sessao() = Sessao{};
    sessao().AcessoId = -1;
    frmPrincipal w;
    QList<std::pair<QAction*, QString>> construido;
    percorre(w.menuBar()->actions(), QString(), construido);
    const QList<Esperado> esperado = menuEsperado();
    ASSERT_EQ(esperado.size(), 193);
    ASSERT_EQ(construido.size(), esperado.size());
    for (int i = 0; i < esperado.size(); ++i) {
        const Esperado& e = esperado[i];
        QAction* a = construido[i].first;
        SCOPED_TRACE(e.nome.toStdString());
        EXPECT_EQ(a->objectName(), e.nome);
        EXPECT_EQ(construido[i].second, e.pai);
        EXPECT_EQ(a->text(), e.titulo);
        EXPECT_EQ(a->shortcut().toString(), e.atalho);
        EXPECT_EQ(a->property("HelpContextID").toInt(), e.help);
        EXPECT_EQ(acaoDe(a, construido[i].second), e.acao);
        EXPECT_EQ(a->isSeparator(), e.titulo == QLatin1String("-"));
        // The window hands out the same objects by name and in the same order.
        EXPECT_EQ(w.acaoMenu(e.nome), a);
        EXPECT_EQ(w.acoesMenu().value(i), a);
    }
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quorvel V1.0 - R04"));
}

class JanelaPrincipal : public TesteAcesso {
protected:
    void SetUp() override
    {
        TesteAcesso::SetUp();
        if (IsSkipped())
            return;
        registraTodosOsFormularios();
        depot = deposito(QStringLiteral("SSZ01"), QStringLiteral("DEPOT SANTOS"));
        acesso = perfil(QStringLiteral("CONFERENTE"));
    }

    // Logs a user of that profile in (the login state the login would set) and opens the main window.
    frmPrincipal* abre(int acessoId)
    {
        Sessao& S = sessao();
        S.UsuarioId = 7;
        S.UsuarioLogin = S.UsuarioLoginBD = QStringLiteral("ANA");
        S.UsuarioNome = QStringLiteral("Ana Souza");
        S.AcessoId = acessoId;
        S.UsuarioMaster = acessoId == -1;
        S.AcessoDescricao = QStringLiteral("CONFERENTE");
        S.DepotId = depot;
        S.DepotCode = QStringLiteral("SSZ01");
        S.DepotNome = QStringLiteral("DEPOT SANTOS");
        auto* p = new frmPrincipal;
        p->resize(1000, 700);
        mostra(p);
        return p;
    }

    QWidget* aberto(const QString& formulario) { return principal()->formularioAberto(formulario); }
    int janelas() { return int(principal()->areaMdi()->subWindowList().size()); }

    int depot = 0;
    int acesso = 0;
};

TEST_P(JanelaPrincipal, ProfileRightsShowAndEnableExactlyTheirItems)
{
    struct Linha {
        const char* item;
        QVariant visivel;
        QVariant habilitado;
    } linhas[] = {
        {"mnuCad", "1", "1"},
        {"mnuDama", "1", "1"},
        {"mnuBooking", "1", "0"},  // shown greyed
        {"mnuArm", "0", "1"},      // hidden though enabled
        {"mnuTpCarga", "1", QVariant()},
        {"mnuLin23", "1", "1"},    // a separator under a menu without a row
        {"mnuSair", "1", "1"},
        {"mnuSair1", "1", "1"},
    };
    QHash<QString, std::pair<bool, bool>> esperado;
    for (const Linha& l : linhas) {
        direito(acesso, QString::fromLatin1(l.item), l.visivel, l.habilitado);
        esperado.insert(QString::fromLatin1(l.item), {l.visivel.toString() == QLatin1String("1"), l.habilitado.toString() == QLatin1String("1")});
    }
    // Rows of another profile change nothing.
    const int outro = perfil(QStringLiteral("OUTRO"));
    direito(outro, QStringLiteral("mnuUtil"), "1", "1");
    frmPrincipal* p = abre(acesso);
    int vistos = 0;
    for (QAction* a : p->acoesMenu()) {
        const auto e = esperado.value(a->objectName(), {false, false});
        EXPECT_EQ(a->isVisible(), e.first) << a->objectName().toStdString();
        // A hidden item cannot be chosen whatever its enabled flag says (the toolkit reports it disabled).
        EXPECT_EQ(a->isEnabled(), e.first && e.second) << a->objectName().toStdString();
        vistos += a->isVisible();
    }
    EXPECT_EQ(vistos, 7);
    EXPECT_TRUE(prompts.mensagens().isEmpty());

    // Only what is shown and enabled, under menus shown and enabled, can be chosen.
    p->escolhe(QStringLiteral("mnuDama"));
    EXPECT_NE(aberto(QStringLiteral("frmDamage")), nullptr);
    p->escolhe(QStringLiteral("mnuBooking"));
    p->escolhe(QStringLiteral("mnuArm"));
    p->escolhe(QStringLiteral("mnuEstima"));
    EXPECT_EQ(aberto(QStringLiteral("frmZIRBooking")), nullptr);
    EXPECT_EQ(aberto(QStringLiteral("frmArmador")), nullptr);
    EXPECT_EQ(aberto(QStringLiteral("frmEstimativas")), nullptr);
}

// Whatever road asks for a form (the menu, another form, a shortcut), the user's rights decide: a form
// opened by name without the right to any of its menu items is refused; a form no menu item opens
// follows the form that opens it; the program itself may impose one (the password change).
TEST_P(JanelaPrincipal, AFormOpenedByNameWithoutTheRightIsRefused)
{
    for (const char* item : {"mnuCad", "mnuDama"})
        direito(acesso, QString::fromLatin1(item), "1", "1");
    // The depot switch shown but greyed: no road opens it.
    direito(acesso, QStringLiteral("mnuUtil"), "1", "1");
    direito(acesso, QStringLiteral("mnuTrocaDeposito"), "1", "0");
    registraFormulario(QStringLiteral("frmZIRPopup"), [] { return new QWidget; });
    frmPrincipal* p = abre(acesso);
    EXPECT_NE(p->abreFormulario(QStringLiteral("frmDamage")), nullptr);
    EXPECT_EQ(abreFormulario(QStringLiteral("FrmPorto")), nullptr);
    EXPECT_EQ(abreFormulario(QStringLiteral("frmZIRTrocaDeposito")), nullptr);
    EXPECT_EQ(aberto(QStringLiteral("FrmPorto")), nullptr);
    EXPECT_EQ(aberto(QStringLiteral("frmZIRTrocaDeposito")), nullptr);
    EXPECT_EQ(prompts.textos(), (QStringList{kSemDireito, kSemDireito}));
    EXPECT_NE(abreFormulario(QStringLiteral("frmZIRPopup")), nullptr);
    EXPECT_NE(p->abreFormulario(QStringLiteral("FrmPorto"), frmPrincipal::Abertura::PeloSistema), nullptr);
}

// A form whose opening fails (its factory throws, as a database read does) is told as a failure and
// not shown; the main window goes on.
TEST_P(JanelaPrincipal, AFormWhoseOpeningFailsIsToldAndNotShown)
{
    registraFormulario(QStringLiteral("frmZIRPopup"), []() -> QWidget* { throw std::runtime_error("sem banco"); });
    frmPrincipal* p = abre(-1);
    prompts.limpa();
    EXPECT_EQ(p->abreFormulario(QStringLiteral("frmZIRPopup"), frmPrincipal::Abertura::PeloSistema), nullptr);
    EXPECT_EQ(aberto(QStringLiteral("frmZIRPopup")), nullptr);
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().first().icone, Icone::Erro);
    registraFormulario(QStringLiteral("frmZIRPopup"), {});
}

TEST_P(JanelaPrincipal, ProfilesWithoutUsableRowsShowNothing)
{
    const int outroSistema = perfil(QStringLiteral("OUTRO SISTEMA"), 3);
    for (const QString& item : {QStringLiteral("mnuCad"), QStringLiteral("mnuDama")})
        direito(outroSistema, item, "1", "1");
    const int vazio = perfil(QStringLiteral("VAZIO"));
    for (const int perfilId : {outroSistema, vazio, 9999}) {
        frmPrincipal* p = abre(perfilId);
        for (QAction* a : p->acoesMenu()) {
            EXPECT_FALSE(a->isVisible()) << perfilId << " " << a->objectName().toStdString();
            EXPECT_FALSE(a->isEnabled()) << perfilId << " " << a->objectName().toStdString();
        }
        delete p;
    }
    // Rows that cannot be read: the same, without a message.
    direito(vazio, QStringLiteral("mnuCad"), "1", "1");
    db().execRaw(QStringLiteral("DROP TABLE ITENS_ACESSO"));
    frmPrincipal* p = abre(vazio);
    for (QAction* a : p->acoesMenu())
        EXPECT_FALSE(a->isVisible() || a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(prompts.mensagens().isEmpty());
}

TEST_P(JanelaPrincipal, MasterSeesEverythingAndFormsNotRegisteredStayDisabled)
{
    direito(acesso, QStringLiteral("mnuCad"), "0", "0");
    registraFormulario(QStringLiteral("frmDamage"), {});
    frmPrincipal* p = abre(-1);
    for (QAction* a : p->acoesMenu()) {
        EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
        if (a->objectName() != QLatin1String("mnuDama"))
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    }
    // An item whose form this program does not have stays in the tree, disabled.
    EXPECT_TRUE(p->acaoMenu(QStringLiteral("mnuDama"))->isVisible());
    EXPECT_FALSE(p->acaoMenu(QStringLiteral("mnuDama"))->isEnabled());
    p->escolhe(QStringLiteral("mnuDama"));
    EXPECT_EQ(janelas(), 0);
    // Items of App Operacional do nothing.
    p->escolhe(QStringLiteral("mnAppVistoria"));
    p->escolhe(QStringLiteral("mnuPreRec"));
    EXPECT_EQ(janelas(), 0);
    registraFormulario(QStringLiteral("frmDamage"), [] { return new QWidget; });
}

TEST_P(JanelaPrincipal, FormsOpenOnceAsChildWindows)
{
    registraFormulario(QStringLiteral("frmRelPosicao"), [] {
        auto* w = new QWidget;
        auto* t = new QLineEdit(w);
        t->setObjectName(QStringLiteral("txtData"));
        w->resize(300, 200);
        return w;
    });
    frmPrincipal* p = abre(-1);
    p->escolhe(QStringLiteral("mnuRelPosicao"));
    QWidget* rel = aberto(QStringLiteral("frmRelPosicao"));
    ASSERT_NE(rel, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(rel->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), p->areaMdi());
    // Placed from the client area: centred in it.
    const QSize area = p->areaCliente();
    EXPECT_NEAR(sub->x(), (area.width() - sub->width()) / 2, 1);
    EXPECT_NEAR(sub->y(), (area.height() - sub->height()) / 2, 1);
    acha<QLineEdit>(rel, QStringLiteral("txtData"))->setText(QStringLiteral("01/02/2026"));

    p->escolhe(QStringLiteral("mnuPorto"));
    EXPECT_EQ(p->areaMdi()->activeSubWindow()->widget(), aberto(QStringLiteral("FrmPorto")));
    // The other item of the same form brings the open one to the front, content kept.
    p->escolhe(QStringLiteral("mnufrmRelPosicao"));
    EXPECT_EQ(aberto(QStringLiteral("frmRelPosicao")), rel);
    EXPECT_EQ(p->areaMdi()->activeSubWindow(), sub);
    EXPECT_EQ(acha<QLineEdit>(rel, QStringLiteral("txtData"))->text(), QStringLiteral("01/02/2026"));
    EXPECT_EQ(janelas(), 2);

    // Esc closes the child window, and the next choice loads the form anew.
    tecla(rel, QStringLiteral("txtData"), Qt::Key_Escape);
    processa();
    EXPECT_EQ(aberto(QStringLiteral("frmRelPosicao")), nullptr);
    p->escolhe(QStringLiteral("mnuRelPosicao"));
    ASSERT_NE(aberto(QStringLiteral("frmRelPosicao")), nullptr);
    EXPECT_EQ(acha<QLineEdit>(aberto(QStringLiteral("frmRelPosicao")), QStringLiteral("txtData"))->text(), QString());
}

// Esc never ends the program: with the focus on the menu bar (a menu just closed with Esc) or on the
// empty client area, Esc leaves the main window and the open form, with what was typed, as they were.
TEST_P(JanelaPrincipal, EscNeverClosesTheMainWindow)
{
    registraFormulario(QStringLiteral("frmRelPosicao"), [] {
        auto* w = new QWidget;
        (new QLineEdit(w))->setObjectName(QStringLiteral("txtData"));
        w->resize(300, 200);
        return w;
    });
    frmPrincipal* p = abre(-1);
    p->escolhe(QStringLiteral("mnuRelPosicao"));
    QWidget* rel = aberto(QStringLiteral("frmRelPosicao"));
    ASSERT_NE(rel, nullptr);
    acha<QLineEdit>(rel, QStringLiteral("txtData"))->setText(QStringLiteral("01/02/2026"));
    const QPointer<frmPrincipal> vivo(p);

    for (const char* onde : {"barra de menus", "area cliente", "janela principal"}) {
        QWidget* foco = onde[0] == 'b' ? p->menuBar() : onde[0] == 'a' ? static_cast<QWidget*>(p->areaMdi()) : p;
        foco->setFocusPolicy(Qt::StrongFocus);
        foco->setFocus(Qt::ShortcutFocusReason);
        processa();
        for (int vez = 0; vez < 2 && vivo; ++vez) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : foco, Qt::Key_Escape);
            processa();
        }
        ASSERT_TRUE(vivo) << onde;
        ASSERT_TRUE(p->isVisible()) << onde;
        ASSERT_EQ(aberto(QStringLiteral("frmRelPosicao")), rel) << onde;
        EXPECT_EQ(acha<QLineEdit>(rel, QStringLiteral("txtData"))->text(), QStringLiteral("01/02/2026"));
    }
}

// A report's preview opened from a form stays over that form when the form comes to the front again
// (a gate form clears itself after printing its receipt and puts the focus in its first box).
TEST_P(JanelaPrincipal, APreviewStaysOverTheFormThatOpenedIt)
{
    registraFormulario(QStringLiteral("frmRelPosicao"), [] {
        auto* w = new QWidget;
        (new QLineEdit(w))->setObjectName(QStringLiteral("txtData"));
        w->resize(300, 200);
        return w;
    });
    frmPrincipal* p = abre(-1);
    p->escolhe(QStringLiteral("mnuRelPosicao"));
    QWidget* rel = aberto(QStringLiteral("frmRelPosicao"));
    ASSERT_NE(rel, nullptr);
    report::CSTRELATORIO();
    auto* previa = new QWidget;
    report::ganchos().apresenta(previa);
    processa();
    const auto noTopo = [&] { return p->areaMdi()->subWindowList(QMdiArea::StackingOrder).last()->widget() == previa; };
    EXPECT_TRUE(noTopo());
    acha<QLineEdit>(rel, QStringLiteral("txtData"))->setFocus(Qt::OtherFocusReason);
    processa();
    EXPECT_TRUE(noTopo());
    EXPECT_EQ(janelas(), 2);
}

TEST_P(JanelaPrincipal, ShortcutsWorkFromChildWindowsOnlyWhenTheItemIsReachable)
{
    registraFormulario(QStringLiteral("FrmPorto"), [] {
        auto* w = new QWidget;
        (new QLineEdit(w))->setObjectName(QStringLiteral("txtCodigo"));
        return w;
    });
    direito(acesso, QStringLiteral("mnuCad"), "1", "1");
    direito(acesso, QStringLiteral("mnuPorto"), "1", "1");
    direito(acesso, QStringLiteral("mnuConsCntr"), "1", "1");
    direito(acesso, QStringLiteral("mnuConsBooking"), "0", "1");
    direito(acesso, QStringLiteral("mnuLiber"), "0", "1");  // hides mnuPreCad's menu
    direito(acesso, QStringLiteral("mnuPreCad"), "1", "1");
    frmPrincipal* p = abre(acesso);
    p->escolhe(QStringLiteral("mnuPorto"));
    QWidget* porto = aberto(QStringLiteral("FrmPorto"));
    ASSERT_NE(porto, nullptr);
    foca(porto, QStringLiteral("txtCodigo"));
    ASSERT_EQ(focado(), QStringLiteral("txtCodigo"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    processa();
    EXPECT_NE(aberto(QStringLiteral("frmConsCntr")), nullptr);
    foca(porto, QStringLiteral("txtCodigo"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);  // hidden item
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);  // its menu is hidden
    processa();
    EXPECT_EQ(aberto(QStringLiteral("frmConBooking")), nullptr);
    EXPECT_EQ(aberto(QStringLiteral("frmPreCadastro")), nullptr);
    EXPECT_EQ(janelas(), 2);
}

TEST_P(JanelaPrincipal, StatusBarShowsTheLoginState)
{
    frmPrincipal* p = abre(acesso);
    const auto paineis = p->StatusBar1()->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Panel\\d$")));
    ASSERT_EQ(paineis.size(), 8);
    const auto texto = [&](int n) { return p->StatusBar1()->findChild<QLabel*>(QStringLiteral("Panel%1").arg(n))->text(); };
    EXPECT_EQ(texto(1), QStringLiteral("ANA"));
    EXPECT_EQ(texto(2), QStringLiteral("Ana Souza"));
    EXPECT_EQ(texto(3), QStringLiteral("CONFERENTE"));
    EXPECT_EQ(texto(4), QStringLiteral("SSZ01"));
    EXPECT_EQ(texto(5), QStringLiteral("DEPOT SANTOS"));
    EXPECT_EQ(texto(6), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(texto(8), QStringLiteral("INS"));

    // On a bar with fewer panels, MostraStatusBar adds them up to five.
    QStatusBar vazia;
    sessao().DepotCode = QStringLiteral("RIO01");
    MostraStatusBar(&vazia, QStringLiteral("Outro Nome"));
    const auto novos = vazia.findChildren<QLabel*>();
    ASSERT_EQ(novos.size(), 5);
    EXPECT_EQ(vazia.findChild<QLabel*>(QStringLiteral("Panel2"))->text(), QStringLiteral("Outro Nome"));
    EXPECT_EQ(vazia.findChild<QLabel*>(QStringLiteral("Panel4"))->text(), QStringLiteral("RIO01"));
}

TEST_P(JanelaPrincipal, LogoStaysCentredOnWhite)
{
    frmPrincipal* p = abre(-1);
    for (const QSize tamanho : {QSize(1000, 700), QSize(700, 520)}) {
        p->resize(tamanho);
        processa();
        const QSize area = p->areaCliente();
        const QImage fundo = p->areaMdi()->background().textureImage();
        ASSERT_EQ(fundo.size(), area);
        EXPECT_EQ(fundo.pixelColor(2, 2), QColor(Qt::white));
        EXPECT_EQ(fundo.pixelColor(area.width() - 3, area.height() - 3), QColor(Qt::white));
        // The logo (360 x 145) covers the middle: something other than white there.
        bool desenho = false;
        const QPoint meio(area.width() / 2, area.height() / 2);
        for (int dx = -170; dx < 170 && !desenho; dx += 5)
            desenho = fundo.pixelColor(meio + QPoint(dx, 0)) != QColor(Qt::white);
        EXPECT_TRUE(desenho);
        EXPECT_EQ(fundo.pixelColor(meio + QPoint(-185, -80)), QColor(Qt::white));
    }
}

TEST_P(JanelaPrincipal, AboutBoxAndSairCloseEverything)
{
    frmPrincipal* p = abre(-1);
    QSignalSpy fim(p, &frmPrincipal::encerrar);
    p->escolhe(QStringLiteral("mnuSobre"));
    QWidget* sobre = aberto(QStringLiteral("frmSobre"));
    ASSERT_NE(sobre, nullptr);
    EXPECT_EQ(sobre->windowTitle(), QStringLiteral("Quorvel V1.0 - R04"));
    EXPECT_TRUE(acha<QLabel>(sobre, QStringLiteral("Label2"))->text().startsWith(QStringLiteral("Quorvel V1.0 - R04")));
    EXPECT_TRUE(acha<QPlainTextEdit>(sobre, QStringLiteral("txtEmp"))->isReadOnly());
    EXPECT_EQ(acha<QLabel>(sobre, QStringLiteral("Label8"))->text(), QStringLiteral("F4 - Colar"));
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(sobre->parentWidget())->y(), 1600 / 15);
    // No key handling: Esc does not close the box, only its button does.
    foca(sobre, QStringLiteral("txtEmp"));
    tecla(sobre, QStringLiteral("txtEmp"), Qt::Key_Escape);
    processa();
    EXPECT_EQ(aberto(QStringLiteral("frmSobre")), sobre);
    clica(sobre, QStringLiteral("cmdSair"));
    processa();
    EXPECT_EQ(janelas(), 0);

    p->escolhe(QStringLiteral("mnuSobre"));
    p->escolhe(QStringLiteral("mnuPorto"));
    p->escolhe(QStringLiteral("mnuDama"));
    EXPECT_EQ(janelas(), 3);
    std::vector<QPointer<QWidget>> formularios;
    for (QMdiSubWindow* s : p->areaMdi()->subWindowList())
        formularios.emplace_back(s->widget());
    p->escolhe(QStringLiteral("mnuSair1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fim.count(), 1);
    EXPECT_EQ(principal(), nullptr);
    for (const auto& f : formularios)
        EXPECT_TRUE(f.isNull());
}

QV_NOS_DOIS_BANCOS(JanelaPrincipal);

}  // namespace
