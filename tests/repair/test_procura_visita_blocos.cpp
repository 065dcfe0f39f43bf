// The estimate screens' finder by blocks: a prefix with more visits than a block shows the first block
// and reads on as its list is scrolled to the end, the same rows in the same order as the whole list;
// the only visit of a number is chosen at once. The sound-unit survey's picker gives the same blocks
// whether it reads the number's range or walks the visits newest first.

#include "EstimativaDeTeste.h"

#include "repair/BlocoUnidadeEstimativa.h"
#include "repair/dados/EstimativaTela.h"
#include "repair/dados/VistoriaOk.h"
#include "support/PromptRecorder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWidget>

using namespace qv;
using namespace qv::test;

namespace {

// A combo that counts how often its list was asked to drop (an empty list shows no popup at all).
class ComboContado : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override
    {
        ++aberturas;
        QComboBox::showPopup();
    }
    int aberturas = 0;
};

class ProcuraVisitaBlocos : public MundoEstimativa {
protected:
    // 60 numbers of one prefix, each with a visit; every fifth one with an older closed visit too.
    void SetUp() override
    {
        MundoEstimativa::SetUp();
        if (IsSkipped())
            return;
        const QDateTime t(QDate(2026, 3, 10), QTime(8, 0));
        for (int i = 1; i <= 60; ++i) {
            const QString numero = QStringLiteral("QVBU%1").arg(i, 7, 10, QLatin1Char('0'));
            if (i % 5 == 0)
                visitaDe(numero, tipoDry, t.addDays(-30), 0, QStringLiteral("T"));
            visitaDe(numero, tipoDry, t.addSecs(60 * i));
        }
    }

    static QStringList textos(const QComboBox& c)
    {
        QStringList r;
        for (int i = 0; i < c.count(); ++i)
            r << c.itemText(i);
        return r;
    }
    static QStringList formatados(const QList<dados::VisitaDaEstimativa>& v)
    {
        QStringList r;
        for (const dados::VisitaDaEstimativa& x : v)
            r << dados::FormataNumeroCntr(x.numero);
        return r;
    }
    static QList<qint64> ids(const QList<dados::VisitaDaEstimativa>& v)
    {
        QList<qint64> r;
        for (const dados::VisitaDaEstimativa& x : v)
            r << x.crunId;
        return r;
    }

    PromptRecorder prompts;
};

TEST_P(ProcuraVisitaBlocos, AListLongerThanABlockShowsTheFirstAndReadsOnWhenScrolled)
{
    QWidget tela;
    auto* combo = new QComboBox(&tela);
    combo->setEditable(true);
    auto* procura = new ProcuraVisitaEstimativa(combo);
    tela.show();
    const QList<dados::VisitaDaEstimativa> todas = dados::visitasParaEstimativa(db(), QStringLiteral("QVBU"));
    ASSERT_EQ(todas.size(), 60);

    combo->setEditText(QStringLiteral("qvbu"));
    procura->procura();
    ASSERT_EQ(combo->count(), kVisitasPorBloco);
    EXPECT_EQ(textos(*combo), formatados(todas).mid(0, kVisitasPorBloco));
    EXPECT_EQ(procura->crunId(), 0);

    // The open list scrolled to its end reads the next block (here the last ten).
    QAbstractItemView* lista = combo->view();
    for (int i = 0; i < 20 && combo->count() < 60; ++i) {
        lista->scrollToBottom();
        lista->verticalScrollBar()->setValue(lista->verticalScrollBar()->maximum());
        QApplication::processEvents();
    }
    EXPECT_EQ(textos(*combo), formatados(todas));
    EXPECT_FALSE(combo->model()->canFetchMore(QModelIndex()));
    combo->hidePopup();
    combo->setCurrentIndex(55);
    EXPECT_EQ(procura->crunId(), todas[55].crunId);
    EXPECT_TRUE(prompts.textos().isEmpty());
}

TEST_P(ProcuraVisitaBlocos, TheOnlyVisitFoundIsChosenAtOnce)
{
    QWidget tela;
    auto* combo = new QComboBox(&tela);
    combo->setEditable(true);
    auto* procura = new ProcuraVisitaEstimativa(combo);
    QSignalSpy escolhas(procura, &ProcuraVisitaEstimativa::escolhida);
    tela.show();
    const QList<dados::VisitaDaEstimativa> numero = dados::visitasParaEstimativa(db(), QStringLiteral("QVBU0000010"));
    ASSERT_EQ(numero.size(), 1);   // its newest visit only

    combo->setEditText(QStringLiteral("QVBU 000001-0"));
    procura->procura();
    EXPECT_EQ(escolhas.count(), 1);
    EXPECT_EQ(combo->count(), 1);
    EXPECT_EQ(procura->crunId(), numero[0].crunId);
    EXPECT_FALSE(combo->model()->canFetchMore(QModelIndex()));
}

// What a screen chooses around the look-up: whether the list drops open with none or several visits
// found, whether the typed text goes to the clipboard, whether apostrophes are left out.
TEST_P(ProcuraVisitaBlocos, TheScreensOptionsDecideTheListTheClipboardAndTheApostrophes)
{
    using Lista = OpcoesProcuraVisita::Lista;
    struct Caso {
        const char* nome;
        OpcoesProcuraVisita opcoes;
        QString digitado;
        bool aberta;
        int listadas;
        bool copiado;
    };
    const Caso casos[] = {
        {"nenhuma, abre com nenhuma", {}, QStringLiteral("ZZZU"), true, 0, false},
        {"varias, abre com nenhuma", {}, QStringLiteral("QVBU000001"), true, 10, false},
        {"nenhuma, so com varias", {.abre = Lista::SoVarias, .copiaTexto = true}, QStringLiteral("ZZZU"), false, 0, true},
        {"varias, so com varias", {.abre = Lista::SoVarias, .copiaTexto = true}, QStringLiteral("QVBU000001"), true, 10, true},
        {"varias, nunca", {.abre = Lista::Nunca, .copiaTexto = true}, QStringLiteral("QVBU000001"), false, 10, true},
        {"apostrofo mantido", {.abre = Lista::SoVarias}, QStringLiteral("QVBU'000001"), false, 0, false},
        {"apostrofo tirado", {.abre = Lista::SoVarias, .tiraApostrofos = true}, QStringLiteral("QVBU'000001"), true, 10, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        QWidget tela;
        auto* combo = new ComboContado(&tela);
        combo->setEditable(true);
        auto* procura = new ProcuraVisitaEstimativa(combo);
        procura->defineOpcoes(k.opcoes);
        tela.show();
        QApplication::clipboard()->setText(QStringLiteral("antes"));
        combo->setEditText(k.digitado);
        procura->procura();
        EXPECT_EQ(combo->aberturas > 0, k.aberta);
        EXPECT_EQ(combo->count(), k.listadas);
        EXPECT_EQ(QApplication::clipboard()->text(), k.copiado ? k.digitado : QStringLiteral("antes"));
        combo->hidePopup();
    }
    // A box of blanks goes to the clipboard unless the screen copies only a text that holds more
    // than blanks.
    for (const bool soComTexto : {false, true}) {
        SCOPED_TRACE(soComTexto);
        QWidget tela;
        auto* combo = new ComboContado(&tela);
        combo->setEditable(true);
        auto* procura = new ProcuraVisitaEstimativa(combo);
        procura->defineOpcoes({.abre = Lista::SoVarias, .copiaTexto = true, .copiaSoComTexto = soComTexto});
        tela.show();
        QApplication::clipboard()->setText(QStringLiteral("antes"));
        combo->setEditText(QStringLiteral("   "));
        procura->procura();
        EXPECT_EQ(QApplication::clipboard()->text(), soComTexto ? QStringLiteral("antes") : QStringLiteral("   "));
        combo->hidePopup();
    }
}

// Blocks of seven, after the last one read, give the whole list; the survey's picker gives the same
// blocks reading the range (a prefix under the bound) or walking the visits (bound 1).
TEST_P(ProcuraVisitaBlocos, BlocksAfterTheLastGiveTheWholeListInItsOrder)
{
    const auto emBlocos = [](const std::function<QList<dados::VisitaDaEstimativa>(const dados::VisitaDaEstimativa*)>& bloco) {
        QList<dados::VisitaDaEstimativa> r = bloco(nullptr);
        for (qsizetype n = r.size(); n == 7 && r.size() < 200;) {
            const QList<dados::VisitaDaEstimativa> mais = bloco(&r.last());
            n = mais.size();
            r += mais;
        }
        return r;
    };
    // Two numbers whose newest gate-in is shared by a closed visit: both visits are listed, one of
    // them across a block's end (the seventh row of the first block is the seventh number's first).
    const QDateTime t(QDate(2026, 3, 10), QTime(8, 0));
    for (const int i : {7, 12})
        visitaDe(QStringLiteral("QVBU%1").arg(i, 7, 10, QLatin1Char('0')), tipoDry, t.addSecs(60 * i), 0, QStringLiteral("T"));
    for (const QString& prefixo : {QStringLiteral("QVBU"), QStringLiteral("QVBU000001"), QStringLiteral("QVBU0000010"), QStringLiteral("ZZZ"),
                                   QStringLiteral("") /* a text cleaned to nothing: every number */}) {
        SCOPED_TRACE(prefixo.toStdString());
        QList<qint64> dasMaisNovas;
        db::Leitor n = db().le(QStringLiteral("SELECT R.CRUN_ID FROM CNTR_RUN R WHERE R.CRUN_NUMERO LIKE ? AND "
                                              "R.DATA_IN = (SELECT MAX(U.DATA_IN) FROM CNTR_RUN U WHERE U.CRUN_NUMERO = R.CRUN_NUMERO) "
                                              "ORDER BY R.CRUN_NUMERO, R.CRUN_ID"),
                               {prefixo + QLatin1Char('%')});
        while (n.proxima())
            dasMaisNovas << n.inteiro(QStringLiteral("CRUN_ID"));
        EXPECT_EQ(ids(emBlocos([&](const dados::VisitaDaEstimativa* d) { return dados::blocoVisitasParaEstimativa(db(), prefixo, d, 7); })),
                  dasMaisNovas);
        EXPECT_EQ(ids(dados::visitasParaEstimativa(db(), prefixo)), dasMaisNovas);
        QList<qint64> maisNovas;
        db::Leitor l = db().le(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO LIKE ? AND DATA_IN IS NOT NULL ORDER BY CRUN_ID DESC"),
                               {prefixo + QLatin1Char('%')});
        while (l.proxima())
            maisNovas << l.inteiro(QStringLiteral("CRUN_ID"));
        EXPECT_EQ(ids(dados::visitasDaVistoriaOk(db(), prefixo)), maisNovas);
        for (const int faixa : {4096, 1}) {
            SCOPED_TRACE(faixa);
            EXPECT_EQ(ids(emBlocos([&](const dados::VisitaDaEstimativa* d) { return dados::blocoVisitasDaVistoriaOk(db(), prefixo, d, 7, faixa); })),
                      maisNovas);
        }
    }
}

QV_NOS_DOIS_BANCOS(ProcuraVisitaBlocos);

}  // namespace
