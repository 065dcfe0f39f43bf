#include "platform/db/DbError.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "support/PromptRecorder.h"
#include "support/Tela.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace qv;
using namespace qv::test;

namespace {

TEST(FiltrosDeTecla, NumericAndCodeBoxes)
{
    PromptRecorder prompts;
    for (int k : std::initializer_list<int>{13, 8, ',', '-', '.', '0', '5', '9'}) {
        int t = k;
        EXPECT_FALSE(SoNumeros(t)) << k;
        EXPECT_EQ(t, k);
    }
    EXPECT_TRUE(prompts.mensagens().isEmpty());
    for (int k : std::initializer_list<int>{'a', 'Z', ' ', '/', 0xE7}) {
        int t = k;
        EXPECT_TRUE(SoNumeros(t)) << k;
        EXPECT_EQ(t, 27);
    }
    ASSERT_EQ(prompts.mensagens().size(), 5);
    EXPECT_EQ(prompts.mensagens()[0].texto, QStringLiteral("Campo numérico."));
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante"));
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);

    prompts.limpa();
    for (int k : std::initializer_list<int>{13, 8, '\\', '/', '-', '0', '9', 'A', 'Z', 'a', 'z'}) {
        int t = k;
        EXPECT_TRUE(SoAlfanumericos(t)) << k;
        EXPECT_EQ(t, k);
    }
    for (int k : std::initializer_list<int>{' ', 0xC1 /* Á */, '.', '_', '@'}) {
        int t = k;
        EXPECT_FALSE(SoAlfanumericos(t)) << k;
        EXPECT_EQ(t, 27);
    }
    EXPECT_TRUE(prompts.mensagens().isEmpty());

    int c = 0xE7;  // ç
    TeclaEnter(c);
    EXPECT_EQ(c, 0xC7);
    int d = '7';
    TeclaEnter(d);
    EXPECT_EQ(d, '7');
}

TEST(TextoDosDocumentos, AccentsCentringWrappingDots)
{
    EXPECT_EQ(TiraAcentos(QString()), QString());
    EXPECT_EQ(TiraAcentos(QStringLiteral("AÇÃO Olá ÿñÑ São João")), QStringLiteral("ACAO Ola ynN Sao Joao"));
    EXPECT_EQ(TiraAcentos(QStringLiteral("linha 1\r\nlinha 2")), QStringLiteral("linha 1\nlinha 2"));
    EXPECT_EQ(TiraAcentos(QStringLiteral("D’AVILA 'X' \u201Cy\u2022\u00BB")), QStringLiteral("DAVILA X y"));
    EXPECT_EQ(TiraAcentos(QStringLiteral("ËÏŸ")), QStringLiteral("ËÏŸ"));

    EXPECT_EQ(CentralizaTexto(QStringLiteral("ABCDE"), 10), QStringLiteral("  ABCDE"));    // 2.5 -> 2
    EXPECT_EQ(CentralizaTexto(QStringLiteral("ABC"), 10), QStringLiteral("    ABC"));      // 3.5 -> 4
    EXPECT_EQ(CentralizaTexto(QStringLiteral("ABCDEFGHIJK"), 10), QStringLiteral("BCDEFGHIJK"));
    EXPECT_THROW(CentralizaTexto(QStringLiteral("ABCDEFGHIJKL"), 10), std::invalid_argument);

    EXPECT_EQ(QuebraLinhas(QStringLiteral("ABCDEFGHIJ"), 5), QStringLiteral("ABCDE\r\nFGHIJ\r\n\r\n"));
    EXPECT_EQ(QuebraLinhas(QStringLiteral("ABCDEFG"), 5), QStringLiteral("ABCDE\r\nFG\r\n"));
    EXPECT_EQ(QuebraLinhas(QString(), 5), QString());

    EXPECT_EQ(ContaPontos(QStringLiteral("foto.jpg")), 1);
    EXPECT_EQ(ContaPontos(QStringLiteral("foto.2.jpg")), 2);
    EXPECT_EQ(ContaPontos(QStringLiteral("foto")), 0);
}

// A small form with the kinds of boxes the screens have.
class Formulario : public ::testing::Test {
protected:
    void SetUp() override
    {
        instalaConvencoesTeclado();
        form = new QWidget;
        form->setObjectName(QStringLiteral("frmTeste"));
        auto* l = new QVBoxLayout(form);
        for (const char* nome : {"txtCntr", "txtPeso", "txtPlaca", "txtEmail", "txtObs"}) {
            QWidget* w = QString::fromLatin1(nome) == QLatin1String("txtObs") ? static_cast<QWidget*>(new QPlainTextEdit(form))
                                                                              : new QLineEdit(form);
            w->setObjectName(QString::fromLatin1(nome));
            l->addWidget(w);
        }
        auto* marca = new QCheckBox(QStringLiteral("Fixar"), form);
        marca->setObjectName(QStringLiteral("chkFixa"));
        l->addWidget(marca);
        auto* opcao = new QRadioButton(QStringLiteral("Sim"), form);
        opcao->setObjectName(QStringLiteral("optSim"));
        l->addWidget(opcao);
        auto* b = new QPushButton(QStringLiteral("&Gravar"), form);
        b->setObjectName(QStringLiteral("cmdGravar"));
        l->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, [this] { ++cliques; });
        filtroNumerico(acha(form, QStringLiteral("txtPeso")));
        filtroAlfanumerico(acha(form, QStringLiteral("txtPlaca")));
        semMaiusculas(acha(form, QStringLiteral("txtEmail")));
        alvoF4(acha(form, QStringLiteral("txtCntr")));
    }
    void TearDown() override { delete form; }
    QString texto(const char* nome) { return acha<QLineEdit>(form, QString::fromLatin1(nome))->text(); }
    // "Paste" of the box's own menu, as the clerk picks it.
    static void colaPeloMenu(QLineEdit* caixa)
    {
        QContextMenuEvent pedido(QContextMenuEvent::Mouse, QPoint(2, 2), caixa->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(caixa, &pedido);
        processa();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        QAction* colar = nullptr;
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String("edit-paste") || a->text().contains(QStringLiteral("Paste")) ||
                a->text().contains(QStringLiteral("Colar")))
                colar = a;
        ASSERT_TRUE(colar);
        menu->close();
        colar->trigger();
        processa();
    }
    // The clipboard's text dropped on the box, as from another window.
    static void solta(QLineEdit* caixa)
    {
        QMimeData dados;
        dados.setText(QApplication::clipboard()->text());
        const QPoint ponto(caixa->width() - 2, 2);
        QDragEnterEvent entrada(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(caixa, &entrada);
        QDropEvent soltura(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(caixa, &soltura);
        processa();
    }

    QWidget* form = nullptr;
    int cliques = 0;
    PromptRecorder prompts;
};

// What the clerk types into a date or time box, digit by digit, and leaves: the box's value as typed
// (a real date the box cut put back), or "not as typed" for one that does not exist, whatever the box
// shows; a value set afterwards by a pick or the program is the box's, not a refusal.
TEST(DatasDigitadas, TheValueIsWhatWasTypedOrTheBoxSaysItIsNot)
{
    instalaConvencoesTeclado();
    QWidget form;
    form.setObjectName(QStringLiteral("frmDatas"));
    auto* l = new QVBoxLayout(&form);
    auto* data = new QDateEdit(QDate(2026, 1, 15), &form);
    data->setObjectName(QStringLiteral("dtp"));
    data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto* hora = new QTimeEdit(QTime(8, 0), &form);
    hora->setObjectName(QStringLiteral("hora"));
    hora->setDisplayFormat(QStringLiteral("HH:mm"));
    auto* outra = new QLineEdit(&form);
    outra->setObjectName(QStringLiteral("txt"));
    for (QWidget* w : std::initializer_list<QWidget*>{data, hora, outra})
        l->addWidget(w);
    mostra(&form);
    const struct {
        QString caixa, digitado;
        QVariant valor;   // null: not as typed
    } casos[] = {
        {QStringLiteral("dtp"), QStringLiteral("31022026"), {}},
        {QStringLiteral("dtp"), QStringLiteral("29022027"), {}},
        {QStringLiteral("dtp"), QStringLiteral("31062026"), {}},
        {QStringLiteral("dtp"), QStringLiteral("29022028"), QDate(2028, 2, 29)},
        {QStringLiteral("dtp"), QStringLiteral("31122026"), QDate(2026, 12, 31)},
        {QStringLiteral("dtp"), QStringLiteral("01032026"), QDate(2026, 3, 1)},
        {QStringLiteral("hora"), QStringLiteral("2400"), {}},
        {QStringLiteral("hora"), QStringLiteral("1260"), {}},
        {QStringLiteral("hora"), QStringLiteral("2359"), QTime(23, 59)},
        {QStringLiteral("hora"), QStringLiteral("0000"), QTime(0, 0)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.caixa + QLatin1Char(' ') + c.digitado).toStdString());
        data->setDate(QDate(2026, 1, 15));
        hora->setTime(QTime(8, 0));
        foca(&form, QStringLiteral("txt"));
        digita(&form, c.caixa, c.digitado);
        foca(&form, QStringLiteral("txt"));
        auto* caixa = acha<QDateTimeEdit>(&form, c.caixa);
        EXPECT_EQ(dataDigitadaInvalida(caixa), c.valor.isNull());
        if (!c.valor.isNull())
            EXPECT_EQ(c.caixa == QLatin1String("dtp") ? QVariant(caixa->date()) : QVariant(caixa->time()), c.valor);
        // The box's next value, from the program or a pick, is what it holds.
        caixa->setDateTime(caixa->dateTime().addDays(1));
        EXPECT_FALSE(dataDigitadaInvalida(caixa));
    }
    // Typed digits, then a pick before leaving: the pick is the value.
    foca(&form, QStringLiteral("txt"));
    digita(&form, QStringLiteral("dtp"), QStringLiteral("31"));
    processa();
    data->setDate(QDate(2026, 2, 10));
    foca(&form, QStringLiteral("txt"));
    EXPECT_FALSE(dataDigitadaInvalida(data));
    EXPECT_EQ(data->date(), QDate(2026, 2, 10));
}

TEST_F(Formulario, CapitalsEnterAndButtons)
{
    mostra(form);
    digita(form, QStringLiteral("txtCntr"), QStringLiteral("abcu123ção"));
    EXPECT_EQ(texto("txtCntr"), QStringLiteral("ABCU123ÇÃO"));
    digita(form, QStringLiteral("txtEmail"), QStringLiteral("a@b.com"));
    EXPECT_EQ(texto("txtEmail"), QStringLiteral("a@b.com"));

    tecla(form, QStringLiteral("txtCntr"), Qt::Key_Return);
    EXPECT_EQ(focado(), QStringLiteral("txtPeso"));
    tecla(form, QStringLiteral("txtPeso"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(focado(), QStringLiteral("txtPlaca"));

    // Enter in a remark box is a line break; on a button it presses the button.
    digita(form, QStringLiteral("txtObs"), QStringLiteral("a"));
    tecla(form, QStringLiteral("txtObs"), Qt::Key_Return);
    EXPECT_EQ(focado(), QStringLiteral("txtObs"));
    EXPECT_EQ(acha<QPlainTextEdit>(form, QStringLiteral("txtObs"))->toPlainText(), QStringLiteral("A\n"));
    tecla(form, QStringLiteral("cmdGravar"), Qt::Key_Return);
    QTest::qWait(200);
    EXPECT_EQ(cliques, 1);
}

TEST_F(Formulario, NumericAndPlateBoxesRefuseOtherKeys)
{
    mostra(form);
    digita(form, QStringLiteral("txtPeso"), QStringLiteral("-1,5.2"));
    EXPECT_EQ(texto("txtPeso"), QStringLiteral("-1,5.2"));
    EXPECT_TRUE(prompts.mensagens().isEmpty());
    digita(form, QStringLiteral("txtPeso"), QStringLiteral("1a"));
    EXPECT_EQ(texto("txtPeso"), QStringLiteral("1"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Campo numérico."), QStringLiteral("Somente numero !")}));
    EXPECT_EQ(focado(), QStringLiteral("txtPeso"));

    prompts.limpa();
    digita(form, QStringLiteral("txtPlaca"), QStringLiteral("ab-1/2\\3 é"));
    EXPECT_EQ(texto("txtPlaca"), QStringLiteral("AB-1/2\\3"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Somente numero e letra e (/ \\) !"),
                                             QStringLiteral("Somente numero e letra e (/ \\) !")}));

    // Delete edits both kinds of box; on X11 and Wayland its key event carries the text U+007F.
    prompts.limpa();
    for (const char* nome : {"txtPeso", "txtPlaca"}) {
        auto* caixa = acha<QLineEdit>(form, QString::fromLatin1(nome));
        caixa->setText(QStringLiteral("12"));
        foca(form, QString::fromLatin1(nome));
        caixa->setCursorPosition(0);
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
        QApplication::sendEvent(caixa, &del);
        EXPECT_EQ(caixa->text(), QStringLiteral("2")) << nome;
    }
    EXPECT_TRUE(prompts.mensagens().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
}

// The editing shortcuts pass the numeric and code boxes' filters, and a pasted text is checked as the
// same characters typed would be: refused whole, with the box's messages, at its first refused character.
TEST_F(Formulario, EditingShortcutsPassAndAPasteIsCheckedAsTyped)
{
    mostra(form);
    struct Colagem {
        const char* caixa;
        const char* colado;
        const char* fica;            // the box's text afterwards (it held "12" before)
        QStringList mensagens;
    };
    const QStringList numerico{QStringLiteral("Campo numérico."), QStringLiteral("Somente numero !")};
    const QStringList placa{QStringLiteral("Somente numero e letra e (/ \\) !")};
    const Colagem casos[] = {
        {"txtPeso", "-3,5.0", "12-3,5.0", {}},
        {"txtPeso", "3a4", "12", numerico},
        {"txtPeso", "3 4", "12", numerico},
        {"txtPlaca", "AB-1/2", "12AB-1/2", {}},
        {"txtPlaca", "AB 1", "12", placa},
        {"txtPlaca", "Ç1", "12", placa},
    };
    for (const Colagem& c : casos) {
        SCOPED_TRACE(std::string(c.caixa) + " " + c.colado);
        auto* caixa = acha<QLineEdit>(form, QString::fromLatin1(c.caixa));
        caixa->setText(QStringLiteral("12"));
        foca(form, QString::fromLatin1(c.caixa));
        caixa->end(false);
        prompts.limpa();
        QApplication::clipboard()->setText(QString::fromUtf8(c.colado));
        QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(caixa->text(), QString::fromUtf8(c.fica));
        EXPECT_EQ(prompts.textos(), c.mensagens);
        EXPECT_EQ(focado(), QString::fromLatin1(c.caixa));
    }

    // "Colar" of the box's own menu is checked the same way.
    for (const Colagem& c : {casos[0], casos[1], casos[4]}) {
        SCOPED_TRACE(std::string("menu ") + c.caixa + " " + c.colado);
        auto* caixa = acha<QLineEdit>(form, QString::fromLatin1(c.caixa));
        caixa->setText(QStringLiteral("12"));
        foca(form, QString::fromLatin1(c.caixa));
        caixa->end(false);
        prompts.limpa();
        QApplication::clipboard()->setText(QString::fromUtf8(c.colado));
        colaPeloMenu(caixa);
        EXPECT_EQ(caixa->text(), QString::fromUtf8(c.fica));
        EXPECT_EQ(prompts.textos(), c.mensagens);
    }

    // Select all, copy, cut, undo and redo, as the platform does them, without a word.
    for (const char* nome : {"txtPeso", "txtPlaca"}) {
        SCOPED_TRACE(nome);
        auto* caixa = acha<QLineEdit>(form, QString::fromLatin1(nome));
        caixa->setText(QStringLiteral("345"));
        foca(form, QString::fromLatin1(nome));
        caixa->end(false);
        prompts.limpa();
        QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(caixa->selectedText(), QStringLiteral("345"));
        QTest::keyClick(caixa, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("345"));
        QTest::keyClick(caixa, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(caixa->text(), QString());
        QTest::keyClick(caixa, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(caixa->text(), QStringLiteral("345"));
        QTest::keyClick(caixa, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(caixa->text(), QString());
        EXPECT_TRUE(prompts.mensagens().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
    }
}

// A box with a typing limit takes no pasted or dropped text that does not fit, by whichever road it
// comes, and says nothing of it, as the paste key; a text that fits goes in. A text dropped on a
// number box is checked as typed too.
TEST_F(Formulario, APasteThatDoesNotFitTheBoxIsRefusedByEveryRoad)
{
    auto* codigo = new QLineEdit(form);
    codigo->setObjectName(QStringLiteral("txtCod"));
    form->layout()->addWidget(codigo);
    limiteAoDigitar(codigo, 4);
    limiteAoDigitar(acha<QLineEdit>(form, QStringLiteral("txtPeso")), 4);
    mostra(form);
    const QString trinta = QStringLiteral("123456789012345678901234567890");
    const struct {
        const char* caixa;
        QString colado;
        QString fica;   // the box held "1" before
        QStringList mensagens;
    } casos[] = {
        {"txtCod", trinta, QStringLiteral("1"), {}},
        {"txtCod", QStringLiteral("A2C"), QStringLiteral("1A2C"), {}},
        {"txtPeso", trinta, QStringLiteral("1"), {}},
        {"txtPeso", QStringLiteral("234"), QStringLiteral("1234"), {}},
        {"txtPeso", QStringLiteral("2a"), QStringLiteral("1"), {QStringLiteral("Campo numérico."), QStringLiteral("Somente numero !")}},
    };
    using Caminho = void (*)(QLineEdit*);
    const std::pair<const char*, Caminho> caminhos[] = {
        {"key", [](QLineEdit* c) { QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier); }},
        {"menu", &Formulario::colaPeloMenu},
        {"drop", &Formulario::solta},
    };
    for (const auto& [nome, caminho] : caminhos)
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(nome) + " " + c.caixa + " " + c.colado.toStdString());
            auto* caixa = acha<QLineEdit>(form, QString::fromLatin1(c.caixa));
            caixa->setText(QStringLiteral("1"));
            foca(form, QString::fromLatin1(c.caixa));
            caixa->end(false);
            prompts.limpa();
            QApplication::clipboard()->setText(c.colado);
            caminho(caixa);
            EXPECT_EQ(caixa->text(), c.fica);
            EXPECT_EQ(prompts.textos(), c.mensagens);
        }
}

// Enter moves on from a tick box and an option as from a box, and leaves them as they were; on a form
// where Enter stays in its control it does nothing there either. Only a push button is pressed.
TEST_F(Formulario, EnterOnATickBoxOrOptionMovesOnWithoutChangingIt)
{
    const struct {
        const char* controle;
        bool marcado, enterFica;
        const char* foco;
    } casos[] = {
        {"chkFixa", false, false, "optSim"}, {"chkFixa", true, false, "optSim"}, {"optSim", false, false, "cmdGravar"},
        {"chkFixa", false, true, "chkFixa"}, {"optSim", false, true, "optSim"},
    };
    mostra(form);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.controle) + (c.marcado ? " marcado" : "") + (c.enterFica ? " enterFica" : ""));
        if (c.enterFica)   // the last cases
            enterFica(form);
        auto* b = acha<QAbstractButton>(form, QString::fromLatin1(c.controle));
        b->setChecked(c.marcado);
        tecla(form, QString::fromLatin1(c.controle), Qt::Key_Return);
        QTest::qWait(200);   // a press would land after its animation
        EXPECT_EQ(b->isChecked(), c.marcado);
        EXPECT_EQ(focado(), QString::fromLatin1(c.foco));
    }
    EXPECT_EQ(cliques, 0);
}

// F4 puts the clipboard's text into the F4 box and moves on from the control that has the focus: the
// box's own check runs only when F4 is pressed in it. A remark box gets no tab, a button is not pressed.
TEST_F(Formulario, F4PastesTheLastContainerAndMovesOnFromTheFocus)
{
    mostra(form);
    QStringList verificados;
    aoPerderFoco(acha(form, QStringLiteral("txtCntr")), [&](QWidget* novo) {
        verificados << texto("txtCntr") + QStringLiteral("->") + (novo ? novo->objectName() : QString());
    });
    const struct {
        const char* de;
        const char* foco;
        QStringList verificados;
    } casos[] = {
        {"txtPlaca", "txtEmail", {}},
        {"txtCntr", "txtPeso", {QStringLiteral("MSCU1234566->txtPeso")}},
        {"txtObs", "chkFixa", {}},
        {"cmdGravar", "txtCntr", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.de);
        acha<QLineEdit>(form, QStringLiteral("txtCntr"))->setText(QStringLiteral("OUTRO"));
        QApplication::clipboard()->setText(QStringLiteral("MSCU1234566"));
        foca(form, QString::fromLatin1(c.de));
        verificados.clear();
        tecla(form, QString::fromLatin1(c.de), Qt::Key_F4);
        QTest::qWait(200);
        EXPECT_EQ(texto("txtCntr"), QStringLiteral("MSCU1234566"));
        EXPECT_EQ(focado(), QString::fromLatin1(c.foco));
        EXPECT_EQ(verificados, c.verificados);
    }
    EXPECT_EQ(acha<QPlainTextEdit>(form, QStringLiteral("txtObs"))->toPlainText(), QString());
    EXPECT_EQ(cliques, 0);

    // CopiaClipboard hands a box's text on.
    acha<QLineEdit>(form, QStringLiteral("txtPlaca"))->setText(QStringLiteral("ABC1234"));
    CopiaClipboard(acha(form, QStringLiteral("txtPlaca")));
    EXPECT_EQ(textoDoClipboard(), QStringLiteral("ABC1234"));
}

TEST_F(Formulario, FocusLossCheckIgnoresMessagesAndDoesNotReenter)
{
    mostra(form);
    int chamadas = 0;
    aoPerderFoco(acha(form, QStringLiteral("txtCntr")), [&](QWidget*) {
        ++chamadas;
        // The check's own message would take the focus; here it moves it back, as a check does.
        acha(form, QStringLiteral("txtCntr"))->setFocus(Qt::OtherFocusReason);
        acha(form, QStringLiteral("txtPeso"))->setFocus(Qt::TabFocusReason);
    });
    foca(form, QStringLiteral("txtCntr"));
    foca(form, QStringLiteral("txtPlaca"));
    EXPECT_EQ(chamadas, 1);
    // Focus going to another window is not a move inside the form.
    foca(form, QStringLiteral("txtCntr"));
    QWidget outra;
    mostra(&outra);
    processa();
    EXPECT_EQ(chamadas, 1);
}

// A check that fails (the database, a rule) is told like any handler's failure; nothing escapes into
// the event loop, and the form goes on working.
TEST_F(Formulario, AFocusLossCheckThatFailsIsToldAndTheFormGoesOn)
{
    mostra(form);
    int chamadas = 0;
    aoPerderFoco(acha(form, QStringLiteral("txtCntr")), [&](QWidget*) {
        if (++chamadas == 1)
            throw db::DbError(-1, QStringLiteral("Sem conexão com o banco de dados."));
    });
    foca(form, QStringLiteral("txtCntr"));
    foca(form, QStringLiteral("txtPlaca"));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
    EXPECT_EQ(prompts.mensagens()[0].texto, QStringLiteral("Sem conexão com o banco de dados."));
    foca(form, QStringLiteral("txtCntr"));
    foca(form, QStringLiteral("txtPeso"));
    EXPECT_EQ(chamadas, 2);
    EXPECT_EQ(prompts.mensagens().size(), 1);
}

TEST_F(Formulario, AccessKeyRunsTheFieldCheckBeforeTheButton)
{
    QStringList ordem;
    aoPerderFoco(acha(form, QStringLiteral("txtCntr")), [&](QWidget* novo) {
        ordem << QStringLiteral("verifica->") + (novo ? novo->objectName() : QString());
    });
    QObject::connect(acha<QPushButton>(form, QStringLiteral("cmdGravar")), &QPushButton::clicked,
                     [&] { ordem << QStringLiteral("grava"); });
    // A modal window (a dialog, a message) answers its own access keys too.
    for (const bool modal : {false, true}) {
        ordem.clear();
        form->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
        mostra(form);
        foca(form, QStringLiteral("txtCntr"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
        processa();
        EXPECT_EQ(ordem, (QStringList{QStringLiteral("verifica->cmdGravar"), QStringLiteral("grava")})) << modal;
        form->hide();
    }
}

TEST(TeclaF4, OnAFormWithoutAnF4BoxAComboStillOpensItsList)
{
    instalaConvencoesTeclado();
    QWidget form;
    auto* l = new QVBoxLayout(&form);
    auto* combo = new QComboBox(&form);
    combo->setObjectName(QStringLiteral("cboLista"));
    combo->addItems({QStringLiteral("A"), QStringLiteral("B")});
    l->addWidget(combo);
    mostra(&form);
    tecla(&form, QStringLiteral("cboLista"), Qt::Key_F4);
    EXPECT_TRUE(combo->view()->isVisible());
    combo->hidePopup();
}

TEST(EscFecha, ChildWindowAndTopLevelForms)
{
    instalaConvencoesTeclado();
    QMdiArea mdi;
    auto* filho = new QWidget;
    filho->setObjectName(QStringLiteral("frmFilho"));
    auto* caixa = new QLineEdit(filho);
    caixa->setObjectName(QStringLiteral("txtA"));
    QMdiSubWindow* sub = mdi.addSubWindow(filho);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    mostra(&mdi);
    sub->show();
    mdi.setActiveSubWindow(sub);
    tecla(filho, QStringLiteral("txtA"), Qt::Key_Escape);
    EXPECT_FALSE(sub->isVisible());
    EXPECT_TRUE(mdi.isVisible());

    QWidget fixo;
    auto* c2 = new QLineEdit(&fixo);
    c2->setObjectName(QStringLiteral("txtB"));
    semEscFecha(&fixo);
    mostra(&fixo);
    tecla(&fixo, QStringLiteral("txtB"), Qt::Key_Escape);
    EXPECT_TRUE(fixo.isVisible());
}

}  // namespace
