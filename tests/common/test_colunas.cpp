// colunasAoConteudo with given widths (soAlarga): a column widens to exactly the width the grid's own
// measure gives its content and heading, never narrows, and leaves hidden rows and columns out, however
// its texts repeat, whatever a cell carries of its own, and across sizings of the same grid.

#include "common/Colunas.h"
#include "support/Tela.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <memory>

using namespace qv;

namespace {

constexpr int kColunasTeste = 3;

// What the grid itself asks for a column, measured before the sizing: its content or its heading,
// or the width it was given when that is wider.
std::vector<int> larguraEsperada(QTableWidget& g)
{
    std::vector<int> r;
    for (int c = 0; c < g.columnCount(); ++c) {
        const int conteudo = std::max(static_cast<QAbstractItemView&>(g).sizeHintForColumn(c), g.horizontalHeader()->sectionSizeHint(c));
        r.push_back(g.isColumnHidden(c) ? g.columnWidth(c) : std::max(g.columnWidth(c), conteudo));
    }
    return r;
}

std::vector<int> larguras(QTableWidget& g)
{
    std::vector<int> r;
    for (int c = 0; c < g.columnCount(); ++c)
        r.push_back(g.columnWidth(c));
    return r;
}

// A grid of `linhas` rows whose cell (r, c) shows `texto(r, c)` (no item when it answers a null text),
// every column given 4 pixels but the last, given 400.
std::unique_ptr<QTableWidget> grade(int linhas, const std::function<QString(int, int)>& texto)
{
    auto g = std::make_unique<QTableWidget>(linhas, kColunasTeste);
    g->setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    for (int r = 0; r < linhas; ++r)
        for (int c = 0; c < kColunasTeste; ++c)
            if (const QString t = texto(r, c); !t.isNull())
                g->setItem(r, c, new QTableWidgetItem(t));
    for (int c = 0; c < kColunasTeste - 1; ++c)
        g->setColumnWidth(c, 4);
    g->setColumnWidth(kColunasTeste - 1, 400);
    return g;
}

TEST(ColunasAoConteudo, GivenWidthsWidenToTheGridsOwnMeasureOfTheirContent)
{
    const auto placas = [](int r, int c) {
        return c == 0 ? QStringLiteral("ABC%1").arg(r % 7) : QStringLiteral("Transportadora %1").arg(r % 3);
    };
    const struct {
        const char* caso;
        int linhas;
        std::function<QString(int, int)> texto;
        std::function<void(QTableWidget&)> prepara;
    } casos[] = {
        {"texts that repeat", 300, placas, {}},
        {"each text once, the widest last", 60,
         [](int r, int c) { return QString(r + 1 + c, QLatin1Char(r % 2 ? 'W' : 'i')); }, {}},
        {"the widest text in a hidden row", 40, [](int r, int) { return r == 7 ? QStringLiteral("WWWWWWWWWWWWWWWWWWWW") : QStringLiteral("abc"); },
         [](QTableWidget& g) { g.setRowHidden(7, true); }},
        {"a hidden column keeps its width", 10, placas, [](QTableWidget& g) { g.setColumnHidden(1, true); }},
        {"cells without an item above empty ones", 20, [](int r, int) { return r % 2 == 0 ? QString() : QStringLiteral(""); }, {}},
        {"one cell in a font of its own", 30, [](int, int) { return QStringLiteral("MMMMMMMM"); },
         [](QTableWidget& g) {
             QFont f = g.font();
             f.setPointSize(f.pointSize() * 3);
             f.setBold(true);
             g.item(12, 0)->setFont(f);
             g.item(12, 1)->setFont(f);
         }},
        {"the same text aligned differently, with an icon, a tick, a number", 30, [](int, int) { return QStringLiteral("MMMM 0123"); },
         [](QTableWidget& g) {
             for (int r = 0; r < g.rowCount(); r += 2)
                 g.item(r, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
             QPixmap p(16, 16);
             p.fill(Qt::red);
             g.item(3, 1)->setIcon(QIcon(p));
             g.item(4, 1)->setCheckState(Qt::Checked);
             g.item(5, 0)->setData(Qt::DisplayRole, 1234567890123LL);
             g.item(6, 0)->setData(Qt::SizeHintRole, QSize(333, 10));
         }},
        {"a text of several lines", 5, [](int r, int) { return r == 2 ? QStringLiteral("WWW\nWWWWWWWWWWWW\nW") : QStringLiteral("WWWW"); }, {}},
    };
    for (const auto& caso : casos) {
        for (const bool mostrada : {false, true}) {
            auto g = grade(caso.linhas, caso.texto);
            if (caso.prepara)
                caso.prepara(*g);
            if (mostrada) {
                // Shown and short: most rows lie below what the grid shows.
                g->resize(500, 120);
                test::mostra(g.get());
            }
            const std::vector<int> esperado = larguraEsperada(*g);
            colunasAoConteudo(g.get(), true);
            EXPECT_EQ(larguras(*g), esperado) << caso.caso << (mostrada ? " (shown)" : "");
        }
    }
}

// A second sizing of the same grid measures what it shows then: new texts, and the same texts after
// the grid's font or style sheet changed.
TEST(ColunasAoConteudo, EverySizingMeasuresWhatTheGridShowsThen)
{
    auto g = grade(50, [](int r, int c) { return QStringLiteral("%1 %2").arg(r).arg(c); });
    const auto dimensiona = [&](const char* passo) {
        for (int c = 0; c < kColunasTeste - 1; ++c)
            g->setColumnWidth(c, 4);
        const std::vector<int> esperado = larguraEsperada(*g);
        colunasAoConteudo(g.get(), true);
        EXPECT_EQ(larguras(*g), esperado) << passo;
        return larguras(*g);
    };
    const std::vector<int> primeira = dimensiona("first sizing");
    EXPECT_EQ(dimensiona("the same texts again"), primeira);

    g->item(20, 0)->setText(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWW"));
    EXPECT_GT(dimensiona("a longer text")[0], primeira[0]);

    QFont f = g->font();
    f.setPointSize(f.pointSize() * 2);
    g->setFont(f);
    const std::vector<int> maior = dimensiona("a bigger font");
    EXPECT_GT(maior[1], primeira[1]);

    g->setStyleSheet(QStringLiteral("QTableView::item { padding-left: 40px; padding-right: 40px; }"));
    const std::vector<int> folga = dimensiona("a style sheet with padding");
    EXPECT_GT(folga[1], maior[1]);
    g->setStyleSheet(QStringLiteral("QTableView::item { padding-left: 80px; padding-right: 80px; }"));
    EXPECT_GT(dimensiona("more padding")[1], folga[1]);

    g->setStyleSheet(QString());
    g->setFont(QApplication::font());
    EXPECT_EQ(dimensiona("back to the start, the longer text kept")[1], primeira[1]);
}

}  // namespace
