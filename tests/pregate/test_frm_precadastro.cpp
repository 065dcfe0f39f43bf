// The open release pre-registrations list (frmPreCadastro), opened from the main window's menu by a
// master user over rows of two depots: order, waiting times, colours, filters, totals, the timer, the
// plate highlight, the hand-over to the edit form and the cancel.

#include "pregate/FormulariosPregate.h"
#include "pregate/frmPreCadastro.h"
#include "common/Janela.h"
#include "common/Teclado.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/PreCadastrosDeTeste.h"
#include "support/Tela.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QPointer>
#include <QTimer>

#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

class TelaPreCadastro : public MundoPreCadastros {
protected:
    void SetUp() override
    {
        MundoPreCadastros::SetUp();
        if (IsSkipped())
            return;
        Sessao& s = sessao();
        s.DepotId = kSantos;
        s.UsuarioLogin = QStringLiteral("EVA");
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        instalaConvencoesTeclado();
        registraFormulariosPregate();
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1400, 1000);
        mostra(principal.get());
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            registraFormulario(QStringLiteral("frmZIRPreCadastro"), {});
            principal.reset();
            processa();
            sessao() = Sessao{};
            repasse() = Repasse{};
        }
        MundoPreCadastros::TearDown();
    }

    // Opens the list from its menu item and reads it again at the tests' moment.
    frmPreCadastro* abre()
    {
        principal->escolhe(QStringLiteral("mnuPreCad"));
        auto* f = qobject_cast<frmPreCadastro*>(principal->formularioAberto(QStringLiteral("frmPreCadastro")));
        EXPECT_TRUE(f);
        if (!f)
            return nullptr;
        processa();
        f->defineAgora(kAgora);
        clica(f, QStringLiteral("cmdAtualiza"));
        return f;
    }

    static QTableWidget* grade(frmPreCadastro* f) { return f->grade(); }
    // The ids the list shows, top to bottom.
    static QList<qint64> listados(frmPreCadastro* f)
    {
        QList<qint64> r;
        QTableWidget* g = grade(f);
        for (int i = 0; i < g->rowCount(); ++i)
            if (QTableWidgetItem* it = g->item(i, 0); it && !it->text().isEmpty())
                r << it->text().toLongLong();
        return r;
    }
    static int linhaDe(frmPreCadastro* f, qint64 id)
    {
        QTableWidget* g = grade(f);
        for (int i = 0; i < g->rowCount(); ++i)
            if (QTableWidgetItem* it = g->item(i, 0); it && it->text().toLongLong() == id)
                return i;
        return -1;
    }
    static QStringList celulas(frmPreCadastro* f, qint64 id)
    {
        QStringList r;
        const int l = linhaDe(f, id);
        for (int c = 1; c < 12; ++c)
            r << (grade(f)->item(l, c) ? grade(f)->item(l, c)->text() : QString());
        return r;
    }
    static QColor fundo(frmPreCadastro* f, int linha, int coluna)
    {
        QTableWidgetItem* it = grade(f)->item(linha, coluna);
        return it ? it->background().color() : QColor();
    }
    static QStringList linhasDe(frmPreCadastro* f, const char* nome)
    {
        auto* g = acha<QTableView>(f, QString::fromLatin1(nome));
        QStringList r;
        QAbstractItemModel* m = g->model();
        for (int i = 0; i < m->rowCount(); ++i) {
            QStringList l;
            for (int c = 0; c < m->columnCount(); ++c)
                l << m->index(i, c).data().toString();
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }
    static QString rotulo(frmPreCadastro* f, const char* nome) { return acha<QLabel>(f, QString::fromLatin1(nome))->text(); }
    static void tick(frmPreCadastro* f)
    {
        QTimer* t = f->findChild<QTimer*>(QStringLiteral("tmrPreReceb"));
        ASSERT_TRUE(t);
        QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
    }
    void codigo(frmPreCadastro* f, const char* caixa, const QString& texto)
    {
        digita(f, QString::fromLatin1(caixa), texto);
        foca(f, QStringLiteral("cmdConsultar"));
        processa();
    }

    std::unique_ptr<frmPrincipal> principal;
};

// The menu opens the list as a child window; it lists the open rows of both depots oldest first, with
// the booking's or the reservation's columns, the server's waiting times and the state colours, and the
// newest row is the current one.
TEST_P(TelaPreCadastro, ListsTheOpenRowsOldestFirstWithWaitingTimesAndColours)
{
    const qint64 ag = agendamento(QStringLiteral("AG0001234"), 1);
    const qint64 exp = preCadastro({.data = antes(2, 21, 45), .agId = ag, .placa = QStringLiteral("AAA1111")});
    const qint64 tra = preCadastro({.tipo = QStringLiteral("TRA"), .data = antes(1, 23, 0), .bkgId = kBkg2, .typeId = kReefer,
                                    .transpId = kTrx, .depotId = kRio, .placa = QStringLiteral("BBB2222"), .coletor = QStringLiteral("T"),
                                    .condicao = QStringLiteral("G")});
    const qint64 onh = preCadastro({.tipo = QStringLiteral("ONH"), .data = antes(0, 0, 20), .bkgId = QVariant(), .onhireId = kReserva,
                                    .cargId = kSoja, .placa = QStringLiteral("CCC3333"), .condicao = QStringLiteral("T")});
    const qint64 velho = preCadastro({.data = antes(10, 1, 0), .placa = QStringLiteral("DDD4444"), .recusa = QStringLiteral("T"),
                                      .coletor = QStringLiteral("T"), .condicao = QStringLiteral("T")});
    const qint64 app = preCadastro({.data = antes(5, 8, 0), .placa = QStringLiteral("EEE5555"), .condicao = QStringLiteral("G")});
    const qint64 outro = preCadastro({.data = antes(4, 8, 0), .placa = QStringLiteral("FFF6666"), .condicao = QStringLiteral("X")});
    const qint64 marcado = preCadastro({.data = antes(4, 7, 0), .placa = QStringLiteral("GGG7777"), .coletor = QStringLiteral(" "),
                                        .condicao = QStringLiteral("G")});
    preCadastro({.data = antes(3, 8, 0), .situacao = QStringLiteral("T")});

    EXPECT_TRUE(principal->acaoMenu(QStringLiteral("mnuPreCad"))->isEnabled());
    EXPECT_EQ(principal->acaoMenu(QStringLiteral("mnuPreCad"))->shortcut(), QKeySequence(Qt::Key_F2));
    frmPreCadastro* f = abre();
    ASSERT_TRUE(f);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(f->parentWidget()));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Pre-Cadastro de Liberação "));

    EXPECT_EQ(listados(f), (QList<qint64>{velho, app, marcado, outro, exp, tra, onh}));
    EXPECT_EQ(grade(f)->rowCount(), 8);   // and one empty row under the last
    EXPECT_EQ(f->idAtual(), onh);
    EXPECT_EQ(celulas(f, exp), (QStringList{"EXP", "08/03/2026 21:45:00", "2D 03:15", "AAA1111", "TRANSPORTES MAR", "MSC", "BKG001", "22G1",
                                            "ALFA EXPORTADORA", "CAFE", "AG0001234"}));
    EXPECT_EQ(celulas(f, tra), (QStringList{"TRA", "09/03/2026 23:00:00", "1D 02:00", "BBB2222", "TRX LOGISTICA", "HL", "BKG002", "45R1",
                                            "ALFA EXPORTADORA", "SOJA", ""}));
    EXPECT_EQ(celulas(f, onh), (QStringList{"ONH", "10/03/2026 00:20:00", "00:40", "CCC3333", "TRANSPORTES MAR", "TEX", "CTT-001", "22G1",
                                            "MEDITERRANEAN SHIPPING", "SOJA", ""}));
    EXPECT_EQ(celulas(f, velho).at(2), QStringLiteral("10D 00:00"));

    struct Cor {
        qint64 id;
        QColor cor;
        const char* regra;
    };
    const Cor cores[] = {
        {velho, QColor(255, 128, 128), "recusa, qualquer que seja o resto"},
        {tra, QColor(192, 255, 192), "carregado, qualquer que seja a condicao"},
        {exp, QColor(255, 255, 255), "sem condicao: manual"},
        {onh, QColor(255, 255, 128), "condicao T: novo via app"},
        {app, QColor(255, 255, 128), "condicao G sem coletor: novo via app"},
        {outro, QColor(255, 255, 255), "outra condicao: sem estado"},
        {marcado, QColor(255, 255, 255), "condicao G com coletor em branco: sem estado"},
    };
    for (const Cor& c : cores)
        for (int col = 1; col < 12; ++col)
            EXPECT_EQ(fundo(f, linhaDe(f, c.id), col), c.cor) << c.regra << " coluna " << col;
    // The legend.
    const std::pair<const char*, QColor> legenda[] = {{"lblRecusa", QColor(255, 128, 128)}, {"lblNovoApp", QColor(255, 255, 128)},
                                                      {"lblNoPatio", QColor(192, 192, 255)}, {"lblAgManual", QColor(255, 255, 255)},
                                                      {"lblCarregado", QColor(192, 255, 192)}};
    for (const auto& [nome, cor] : legenda)
        EXPECT_EQ(acha<QLabel>(f, QString::fromLatin1(nome))->palette().color(QPalette::Window), cor) << nome;
    EXPECT_EQ(prompts.textos(), QStringList());
}

// Each filter narrows the list; the depot and the plate narrow the totals too, the booking and the
// carrier do not. The totals are those of the open rows, export on one tab and the rest on the other.
// The list's columns keep the widths of its column table, in twips at the screen's resolution, after a
// fill with values wider than a column too.
TEST_P(TelaPreCadastro, TheColumnsTakeTheWidthsOfTheirTable)
{
    preCadastro({.data = antes(1, 8, 0), .transpId = kTrMar, .placa = QStringLiteral("AAA1111")});
    frmPreCadastro* f = abre();
    ASSERT_TRUE(f);
    const int larguras[] = {560, 1710, 820, 920, 1500, 760, 1700, 620, 1300, 1560, 1600};
    for (int col = 1; col <= 11; ++col)
        EXPECT_EQ(grade(f)->columnWidth(col), larguras[col - 1] * grade(f)->logicalDpiX() / 1440) << col;
}

TEST_P(TelaPreCadastro, FiltersNarrowTheListAndTheTotals)
{
    const qint64 a = preCadastro({.data = antes(1, 8, 0), .placa = QStringLiteral("AAA1111")});
    const qint64 b = preCadastro({.data = antes(1, 9, 0), .placa = QStringLiteral("BBB2222")});
    const qint64 c = preCadastro({.data = antes(1, 10, 0), .typeId = kReefer, .transpId = kTrx, .placa = QStringLiteral("CCC3333")});
    const qint64 rio = preCadastro({.tipo = QStringLiteral("TRA"), .data = antes(1, 11, 0), .bkgId = kBkgTex, .depotId = kRio,
                                    .placa = QStringLiteral("AAA1111")});
    const qint64 onh = preCadastro({.tipo = QStringLiteral("ONH"), .data = antes(1, 12, 0), .bkgId = QVariant(), .onhireId = kReserva,
                                    .cargId = kSoja, .transpId = kTrx, .placa = QStringLiteral("DDD4444")});
    preCadastro({.data = antes(1, 7, 0), .situacao = QStringLiteral("T")});

    frmPreCadastro* f = abre();
    ASSERT_TRUE(f);
    EXPECT_EQ(listados(f), (QList<qint64>{a, b, c, rio, onh}));
    const QStringList exportacaoPorTipo{"SSZ|MSC|22G1|DRY 20|CAFE|2", "SSZ|MSC|45R1|REEFER 40|CAFE|1"};
    EXPECT_EQ(linhasDe(f, "grdTotCntr"), exportacaoPorTipo);
    EXPECT_EQ(linhasDe(f, "grdCargas"), (QStringList{"MSC|CAFE|3"}));
    EXPECT_EQ(rotulo(f, "lblTotQtd"), QStringLiteral("3"));
    EXPECT_EQ(linhasDe(f, "grdTotCntrTransf"), (QStringList{"SSZ|TEX|22G1|DRY 20|1", "RIO|TEX|22G1|DRY 20|1"}));
    EXPECT_EQ(linhasDe(f, "grdCargasTransf"), (QStringList{"TEX|1", "TEX|1"}));
    EXPECT_EQ(rotulo(f, "lblTotQtdTransp"), QStringLiteral("2"));
    EXPECT_EQ(rotulo(f, "lblTotGeral1"), QStringLiteral("5"));
    EXPECT_EQ(rotulo(f, "lblTotGeral2"), QStringLiteral("5"));
    // The second tab's lines that look alike tell their cargo.
    EXPECT_EQ(acha<QTableView>(f, QStringLiteral("grdCargasTransf"))->model()->index(0, 0).data(Qt::ToolTipRole).toString(),
              QStringLiteral("SOJA"));

    // The booking: list only (the reservation rows drop out).
    codigo(f, "txtNBooking", QStringLiteral("BKG001"));
    clica(f, QStringLiteral("cmdConsultar"));
    EXPECT_EQ(listados(f), (QList<qint64>{a, b, c}));
    EXPECT_EQ(linhasDe(f, "grdTotCntr"), exportacaoPorTipo);
    EXPECT_EQ(rotulo(f, "lblTotGeral1"), QStringLiteral("5"));
    // The carrier (with the booking): list only.
    codigo(f, "txtCodTransp", QStringLiteral("TRX"));
    clica(f, QStringLiteral("cmdConsultar"));
    EXPECT_EQ(listados(f), (QList<qint64>{c}));
    EXPECT_EQ(rotulo(f, "lblTotGeral1"), QStringLiteral("5"));
    digita(f, QStringLiteral("txtNBooking"), QString());
    clica(f, QStringLiteral("cmdConsultar"));
    EXPECT_EQ(listados(f), (QList<qint64>{c, onh}));
    digita(f, QStringLiteral("txtCodTransp"), QString());
    foca(f, QStringLiteral("cmdConsultar"));

    // The plate, typed with a dash and a blank: list and totals.
    codigo(f, "txtPlaca", QStringLiteral("aaa-1111 "));
    clica(f, QStringLiteral("cmdConsultar"));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtPlaca"))->text(), QStringLiteral("AAA1111"));
    EXPECT_EQ(listados(f), (QList<qint64>{a, rio}));
    EXPECT_EQ(linhasDe(f, "grdTotCntr"), (QStringList{"SSZ|MSC|22G1|DRY 20|CAFE|1"}));
    EXPECT_EQ(rotulo(f, "lblTotGeral2"), QStringLiteral("2"));
    digita(f, QStringLiteral("txtPlaca"), QString());

    // The depot, by its code: list and totals.
    codigo(f, "txtDepot", QStringLiteral("RIO"));
    clica(f, QStringLiteral("cmdConsultar"));
    EXPECT_EQ(listados(f), (QList<qint64>{rio}));
    EXPECT_EQ(linhasDe(f, "grdTotCntr"), QStringList());
    EXPECT_EQ(linhasDe(f, "grdTotCntrTransf"), (QStringList{"RIO|TEX|22G1|DRY 20|1"}));
    EXPECT_EQ(rotulo(f, "lblTotQtd"), QStringLiteral("0"));
    EXPECT_EQ(rotulo(f, "lblTotGeral1"), QStringLiteral("1"));
    EXPECT_EQ(prompts.textos(), QStringList());
}

// Atualizar narrows the list and the totals by the plate box as it stands: its apostrophes go (the box
// shows it), blanks after the plate are not compared, blanks before it are.
TEST_P(TelaPreCadastro, AtualizarTakesThePlateBoxAsItStands)
{
    const qint64 a = preCadastro({.data = antes(1, 8, 0), .placa = QStringLiteral("AAA1111")});
    const qint64 b = preCadastro({.data = antes(1, 9, 0), .placa = QStringLiteral("BBB2222")});
    frmPreCadastro* f = abre();
    ASSERT_TRUE(f);
    struct Caso {
        QString digitado, caixa;
        QList<qint64> listados;
        QString total;
    };
    const Caso casos[] = {
        {QStringLiteral("AAA1111  "), QStringLiteral("AAA1111  "), {a}, QStringLiteral("1")},
        {QStringLiteral("AAA'1111"), QStringLiteral("AAA1111"), {a}, QStringLiteral("1")},
        {QStringLiteral(" AAA1111"), QStringLiteral(" AAA1111"), {}, QStringLiteral("0")},
        {QStringLiteral("   "), QStringLiteral("   "), {a, b}, QStringLiteral("2")},
    };
    for (const Caso& c : casos) {
        acha<QLineEdit>(f, QStringLiteral("txtPlaca"))->setText(c.digitado);
        clica(f, QStringLiteral("cmdAtualiza"));
        EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtPlaca"))->text(), c.caixa) << c.digitado.toStdString();
        EXPECT_EQ(listados(f), c.listados) << c.digitado.toStdString();
        EXPECT_EQ(rotulo(f, "lblTotGeral1"), c.total) << c.digitado.toStdString();
    }
}

// A click on a heading of the export totals per type orders them by that column.
TEST_P(TelaPreCadastro, TotalsPerTypeSortByTheClickedHeading)
{
    preCadastro({.data = antes(1, 8, 0), .typeId = kReefer});
    preCadastro({.data = antes(1, 9, 0)});
    preCadastro({.data = antes(1, 9, 0)});
    preCadastro({.data = antes(1, 9, 0), .bkgId = kBkg2, .depotId = kRio});
    frmPreCadastro* f = abre();
    ASSERT_TRUE(f);
    auto* g = acha<QTableView>(f, QStringLiteral("grdTotCntr"));
    QStringList titulos;
    for (int c = 0; c < g->model()->columnCount(); ++c)
        titulos << g->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{"Term.", "Armador", "Tipo", "Nome", "Tipo de Carga", "Qtd."}));
    emit g->horizontalHeader()->sectionClicked(5);
    EXPECT_EQ(linhasDe(f, "grdTotCntr"), (QStringList{"RIO|HL|22G1|DRY 20|SOJA|1", "SSZ|MSC|45R1|REEFER 40|CAFE|1", "SSZ|MSC|22G1|DRY 20|CAFE|2"}));
    emit g->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(linhasDe(f, "grdTotCntr"), (QStringList{"RIO|HL|22G1|DRY 20|SOJA|1", "SSZ|MSC|22G1|DRY 20|CAFE|2", "SSZ|MSC|45R1|REEFER 40|CAFE|1"}));
}

// The timer: a minute's ticks, the first only arming the refresh; a tick that comes while the list is
// filling starts no refresh of its own.
TEST_P(TelaPreCadastro, TheSecondTickRefreshesAndATickDuringAFillIsSkipped)
{
    const qint64 a = preCadastro({.data = antes(1, 8, 0)});
    frmPreCadastro* f = abre();
    ASSERT_TRUE(f);
    QTimer* t = f->findChild<QTimer*>(QStringLiteral("tmrPreReceb"));
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->isActive());
    EXPECT_EQ(t->interval(), 60000);

    const qint64 b = preCadastro({.data = antes(1, 9, 0)});
    tick(f);
    EXPECT_EQ(listados(f), (QList<qint64>{a}));
    tick(f);
    EXPECT_EQ(listados(f), (QList<qint64>{a, b}));

    // During the next fill a row is added and the timer ticks: that tick refreshes nothing, so the list
    // is the one read before the row came, each row once.
    for (int i = 0; i < 5; ++i)
        preCadastro({.data = antes(0, 0, i)});
    bool durante = false;
    qint64 novo = 0;
    QTimer::singleShot(0, f, [&] {
        durante = f->preenchendo();
        novo = preCadastro({.data = antes(0, 0, 50)});
        tick(f);
        EXPECT_FALSE(f->atualiza());
    });
    acha<QPushButton>(f, QStringLiteral("cmdAtualiza"))->click();
    processa();
    EXPECT_TRUE(durante);
    const QList<qint64> lidos = listados(f);
    EXPECT_EQ(lidos.size(), 7);
    EXPECT_FALSE(lidos.contains(novo));
    EXPECT_EQ(grade(f)->rowCount(), 8);
    EXPECT_FALSE(f->preenchendo());
    for (const char* b : {"cmdIncluir", "cmdAlterar", "cmdExcluir", "cmdAtualiza", "cmdSair"})
        EXPECT_TRUE(acha<QPushButton>(f, QString::fromLatin1(b))->isEnabled()) << b;
    // The next tick refreshes again.
    tick(f);
    EXPECT_TRUE(listados(f).contains(novo));
}

// The window closed while its list fills (the interface works between rows): the refresh stops there,
// without touching the window that is gone.
TEST_P(TelaPreCadastro, AWindowClosedDuringItsFillEndsTheRefresh)
{
    for (int i = 0; i < 5; ++i)
        preCadastro({.data = antes(0, 1, i)});
    frmPreCadastro* f = abre();
    ASSERT_TRUE(f);
    QPointer<frmPreCadastro> janela(f);
    QWidget* moldura = f->parentWidget() ? f->parentWidget() : f;
    QTimer::singleShot(0, f, [&] { moldura->deleteLater(); });
    acha<QPushButton>(f, QStringLiteral("cmdAtualiza"))->click();
    processa();
    EXPECT_TRUE(janela.isNull());
}

// A click highlights the row's plate cell; the next click whitens the previous one.
TEST_P(TelaPreCadastro, AClickHighlightsThePlateCell)
{
    for (int i = 0; i < 6; ++i)
        preCadastro({.data = antes(1, 8 + i, 0), .condicao = QStringLiteral("T")});
    frmPreCadastro* f = abre();
    ASSERT_TRUE(f);
    QTableWidget* g = grade(f);
    const auto clicaLinha = [&](int linha) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(linha, 1)).center());
        processa();
    };
    clicaLinha(2);
    EXPECT_EQ(fundo(f, 2, 4), QColor(255, 255, 192));
    clicaLinha(4);
    EXPECT_EQ(fundo(f, 2, 4), QColor(255, 255, 255));
    EXPECT_EQ(fundo(f, 4, 4), QColor(255, 255, 192));
    EXPECT_EQ(fundo(f, 2, 3), QColor(255, 255, 128));
    EXPECT_EQ(fundo(f, 4, 5), QColor(255, 255, 128));
    EXPECT_EQ(f->idAtual(), g->item(4, 0)->text().toLongLong());
}

// A booking number that does not exist is refused when the box is left, and the box emptied.
TEST_P(TelaPreCadastro, AnUnknownBookingIsRefused)
{
    frmPreCadastro* f = abre();
    ASSERT_TRUE(f);
    codigo(f, "txtNBooking", QStringLiteral("BKG001"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtNBooking"))->text(), QStringLiteral("BKG001"));
    codigo(f, "txtNBooking", QStringLiteral("NAOEXISTE"));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().at(0).texto, QStringLiteral("Booking não cadastrado !"));
    EXPECT_EQ(prompts.mensagens().at(0).titulo, QStringLiteral("Importante"));
    EXPECT_EQ(prompts.mensagens().at(0).icone, Icone::Aviso);
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtNBooking"))->text(), QString());
}

// Incluir and Alterar open the edit form with the mode and the current row's id; Alterar with nothing
// listed does nothing; an edit form not there yet opens nothing and says nothing.
TEST_P(TelaPreCadastro, IncluirAndAlterarHandTheRowToTheEditForm)
{
    frmPreCadastro* f = abre();
    ASSERT_TRUE(f);
    // Without the edit form registered, neither button opens anything.
    registraFormulario(QStringLiteral("frmZIRPreCadastro"), {});
    clica(f, QStringLiteral("cmdIncluir"));
    clica(f, QStringLiteral("cmdAlterar"));
    EXPECT_EQ(principal->formularioAberto(QStringLiteral("frmZIRPreCadastro")), nullptr);
    EXPECT_EQ(prompts.textos(), QStringList());

    int aberturas = 0;
    bool alteracao = true;
    qint64 id = -1;
    registraFormulario(QStringLiteral("frmZIRPreCadastro"), [&] {
        ++aberturas;
        alteracao = repasse().PreCadastroAlteracao;
        id = repasse().PreCadastroId;
        return new QWidget;
    });
    clica(f, QStringLiteral("cmdAlterar"));
    EXPECT_EQ(aberturas, 0);
    clica(f, QStringLiteral("cmdIncluir"));
    EXPECT_EQ(aberturas, 1);
    EXPECT_FALSE(alteracao);
    EXPECT_EQ(id, 0);
    fechaFormulario(principal->formularioAberto(QStringLiteral("frmZIRPreCadastro")));
    processa();

    preCadastro({.data = antes(1, 8, 0)});
    const qint64 novo = preCadastro({.data = antes(1, 9, 0)});
    clica(f, QStringLiteral("cmdAtualiza"));
    clica(f, QStringLiteral("cmdAlterar"));
    EXPECT_EQ(aberturas, 2);
    EXPECT_TRUE(alteracao);
    EXPECT_EQ(id, novo);
}

// Excluir: nothing on the empty row; No changes nothing; Yes closes the row and its appointment with
// the log rows and refreshes; a failure leaves everything as it was; a row closed meanwhile is left.
TEST_P(TelaPreCadastro, ExcluirCancelsTheCurrentRow)
{
    frmPreCadastro* f = abre();
    ASSERT_TRUE(f);
    clica(f, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.textos(), QStringList());

    const qint64 ag = agendamento(QStringLiteral("0004567"), 3);
    const qint64 velho = preCadastro({.data = antes(1, 8, 0)});
    const qint64 id = preCadastro({.data = antes(1, 9, 0), .agId = ag, .placa = QStringLiteral("KLM9876")});
    clica(f, QStringLiteral("cmdAtualiza"));
    ASSERT_EQ(f->idAtual(), id);

    prompts.responde({false});
    clica(f, QStringLiteral("cmdExcluir"));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().at(0).texto, QStringLiteral(" Confirma exclusão da Placa ( KLM9876 ) ? "));
    EXPECT_EQ(prompts.mensagens().at(0).titulo, QStringLiteral("Importante !"));
    EXPECT_EQ(situacao(id), QStringLiteral("F"));
    EXPECT_EQ(estadoAgendamento(ag), QStringLiteral("|3"));
    EXPECT_EQ(logs(), QStringList());

    // A failure at the last log row: nothing changes, and the list stays as it was.
    logRecusa(QStringLiteral("Pre-Export"));
    prompts.limpa();
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExcluir"));
    ASSERT_EQ(prompts.mensagens().size(), 2);
    EXPECT_EQ(prompts.mensagens().at(1).icone, Icone::Erro);
    EXPECT_EQ(situacao(id), QStringLiteral("F"));
    EXPECT_EQ(estadoAgendamento(ag), QStringLiteral("|3"));
    EXPECT_EQ(logs(), QStringList());
    EXPECT_EQ(listados(f), (QList<qint64>{velho, id}));
    db().execRaw(QStringLiteral("DROP TRIGGER QV_FALHA_LOG") +
                 (GetParam() == db::Engine::PostgreSQL ? QStringLiteral(" ON LOGS_TALVIK") : QString()));

    prompts.limpa();
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(situacao(id), QStringLiteral("T"));
    EXPECT_EQ(estadoAgendamento(ag), QStringLiteral("T|2"));
    EXPECT_EQ(logs(), (QStringList{"0004567|Pre/Agendamento|Exclusao|EVA|Pre/Agendamento",
                                   "4567|Pre-Cadastro Exportacao - Talvik|Ajuste Saldo|EVA|Justifica-Exportacao",
                                   "KLM9876|Pre-Export - Talvik|Exclusao|EVA|Pre-Export"}));
    EXPECT_EQ(listados(f), (QList<qint64>{velho}));
    EXPECT_EQ(f->idAtual(), velho);

    // The last row, closed by a gate-out after the list was read: Yes leaves it, and the list shows it gone.
    const qint64 ag2 = agendamento(QStringLiteral("AG2"), 1);
    executa(QStringLiteral("UPDATE PRECADASTRO SET AG_ID = ? WHERE PRECAD_ID = ?"), {ag2, velho});
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COMPLETED = 'T' WHERE PRECAD_ID = ?"), {velho});
    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
    prompts.limpa();
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(estadoAgendamento(ag2), QStringLiteral("|1"));
    EXPECT_EQ(logs(), QStringList());
    EXPECT_EQ(listados(f), QList<qint64>{});
    EXPECT_EQ(f->idAtual(), 0);
}

QV_NOS_DOIS_BANCOS(TelaPreCadastro);

}  // namespace
