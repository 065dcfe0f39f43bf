// The open receipt pre-registrations list (frmPreCadReceb), opened from the main window's menu by a
// master user: colours and the automatic authorisation, the elapsed time, the filters and the totals,
// the cancel, the timer and the hand-over to the edit window.

#include "pregate/FormulariosPregate.h"
#include "pregate/PreCadRecebDeTeste.h"
#include "pregate/frmPreCadReceb.h"
#include "common/Janela.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/Tela.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

// Records as the fixture's recorder does, and runs something while a message is up (where a real
// message box would let the timer tick).
class PromptComAcao : public Prompt {
public:
    explicit PromptComAcao(Prompt& gravador) : gravador_(gravador) { anterior_ = definePrompt(this); }
    ~PromptComAcao() override { definePrompt(anterior_); }
    void mostra(Icone icone, const QString& titulo, const QString& texto) override
    {
        gravador_.mostra(icone, titulo, texto);
        if (acao)
            acao();
    }
    bool pergunta(const QString& titulo, const QString& texto, bool padraoSim) override
    {
        return gravador_.pergunta(titulo, texto, padraoSim);
    }
    std::function<void()> acao;

private:
    Prompt& gravador_;
    Prompt* anterior_ = nullptr;
};

class TelaPreCadReceb : public MundoPreCadReceb {
protected:
    void SetUp() override
    {
        MundoPreCadReceb::SetUp();
        if (IsSkipped())
            return;
        Sessao& s = sessao();
        s.DepotId = kRecSantos;
        s.UsuarioLogin = QStringLiteral("EVA");
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        instalaConvencoesTeclado();
        registraFormulariosPregate();
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1500, 1000);
        mostra(principal.get());
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            registraFormulario(QStringLiteral("frmZIRPreCadReceb"), {});
            principal.reset();
            processa();
            sessao() = Sessao{};
            repasse() = Repasse{};
        }
        MundoPreCadReceb::TearDown();
    }

    // Opens the list from its menu item (on whatever is there) and fixes its clock.
    frmPreCadReceb* abre()
    {
        principal->escolhe(QStringLiteral("mnuPreRec1"));
        auto* f = qobject_cast<frmPreCadReceb*>(principal->formularioAberto(QStringLiteral("frmPreCadReceb")));
        EXPECT_TRUE(f);
        if (!f)
            return nullptr;
        processa();
        f->defineAgora(kRecAgora);
        return f;
    }

    static QTableWidget* grade(frmPreCadReceb* f) { return f->grade(); }
    static QList<qint64> listados(frmPreCadReceb* f)
    {
        QList<qint64> r;
        for (int i = 0; i < grade(f)->rowCount(); ++i)
            if (QTableWidgetItem* it = grade(f)->item(i, 0); it && !it->text().isEmpty())
                r << it->text().toLongLong();
        return r;
    }
    static int linhaDe(frmPreCadReceb* f, qint64 id)
    {
        for (int i = 0; i < grade(f)->rowCount(); ++i)
            if (QTableWidgetItem* it = grade(f)->item(i, 0); it && it->text().toLongLong() == id)
                return i;
        return -1;
    }
    static QString celula(frmPreCadReceb* f, qint64 id, int coluna)
    {
        QTableWidgetItem* it = grade(f)->item(linhaDe(f, id), coluna);
        return it ? it->text() : QString();
    }
    static QColor fundo(frmPreCadReceb* f, int linha, int coluna)
    {
        QTableWidgetItem* it = grade(f)->item(linha, coluna);
        return it ? it->background().color() : QColor();
    }
    static QStringList linhasDe(frmPreCadReceb* f, const char* nome)
    {
        QAbstractItemModel* m = acha<QTableView>(f, QString::fromLatin1(nome))->model();
        QStringList r;
        for (int i = 0; i < m->rowCount(); ++i) {
            QStringList l;
            for (int c = 0; c < m->columnCount(); ++c)
                l << m->index(i, c).data().toString();
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }
    static QString total(frmPreCadReceb* f) { return acha<QLabel>(f, QStringLiteral("lblTotal"))->text(); }
    static void tick(frmPreCadReceb* f)
    {
        QTimer* t = f->findChild<QTimer*>(QStringLiteral("tmrPreReceb"));
        ASSERT_TRUE(t);
        QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
    }
    void codigo(frmPreCadReceb* f, const char* caixa, const QString& texto)
    {
        digita(f, QString::fromLatin1(caixa), texto);
        foca(f, QStringLiteral("cmdConsultar"));
        processa();
    }

    std::unique_ptr<frmPrincipal> principal;
};

// The menu opens the list; each case of the colour rules shows its colour on the visible cells, the
// automatic authorisation runs only on the rows not refused whose status is set and is none of "WS",
// "WE" and "OK", and the colour is the one of the values read before it ran.
TEST_P(TelaPreCadReceb, ColoursEachCaseAndAuthorisesOnlyTheRowsThatQualify)
{
    EXPECT_TRUE(principal->acaoMenu(QStringLiteral("mnuPreRec1"))->isEnabled());
    frmPreCadReceb* f = abre();
    ASSERT_TRUE(f);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(f->parentWidget()));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Pre-Importação / Cadastro de Devolução"));
    EXPECT_EQ(listados(f), QList<qint64>{});
    EXPECT_EQ(grade(f)->rowCount(), 1);

    struct Caso {
        const char* regra;
        NovoPreCadReceb p;
        const char* cobrado;   // a pre-estimate line charged to that party; nullptr for none
        QColor cor;
        const char* autorDepois;
    };
    const QColor gate = frmPreCadReceb::corNovoViaGate();
    int n = 0;
    const auto cntr = [&n] { return QStringLiteral("TSTU%1").arg(++n, 7, 10, QLatin1Char('0')); };
    Caso casos[] = {
        {"recusa, qualquer que seja o resto", {.status = QStringLiteral("AR"), .coletor = QStringLiteral("T"), .recusa = QStringLiteral("X")},
         nullptr, frmPreCadReceb::kCorRecusa, "(nulo)"},
        {"F bloqueado", {.status = QStringLiteral("WS"), .autor = QStringLiteral("F")}, nullptr, frmPreCadReceb::kCorBloqueado, "F"},
        {"L autorizado", {.autor = QStringLiteral("L")}, nullptr, frmPreCadReceb::kCorAutorizado, "L"},
        {"E cliente VIP, com linha T", {.status = QStringLiteral("AR"), .autor = QStringLiteral("E")}, "T", frmPreCadReceb::kCorClienteVip, "E"},
        {"cliente VIP", {.clienteId = kRecVip, .status = QStringLiteral("WE")}, nullptr, frmPreCadReceb::kCorClienteVip, "(nulo)"},
        {"AR sem linha T/L: autorizado", {.status = QStringLiteral("AR")}, "A", frmPreCadReceb::kCorAutorizado, "T"},
        {"AR sem linha, VIP 'N': cor da autorizacao", {.clienteId = kRecNaoVip, .status = QStringLiteral("AR")}, nullptr, gate, "T"},
        {"AR sem linha, VIP 'N', via app", {.clienteId = kRecNaoVip, .status = QStringLiteral("AR"), .coletor = QStringLiteral("T")}, nullptr,
         frmPreCadReceb::kCorNovoViaApp, "T"},
        {"AE com linha T: bloqueado nesta atualizacao", {.status = QStringLiteral("AE")}, "T", frmPreCadReceb::kCorBloqueado, "F"},
        {"AE com linha L, VIP: bloqueado", {.clienteId = kRecVip, .status = QStringLiteral("AE")}, "L", frmPreCadReceb::kCorBloqueado, "F"},
        {"OK sem autorizacao: autorizado", {.status = QStringLiteral("OK")}, nullptr, frmPreCadReceb::kCorAutorizado, "(nulo)"},
        {"OK sem autorizacao, VIP: autorizado", {.clienteId = kRecVip, .status = QStringLiteral("OK")}, nullptr, frmPreCadReceb::kCorAutorizado,
         "(nulo)"},
        {"sem status", {}, nullptr, gate, "(nulo)"},
        {"WS via app", {.status = QStringLiteral("WS"), .coletor = QStringLiteral("T")}, nullptr, frmPreCadReceb::kCorNovoViaApp, "(nulo)"},
    };
    QList<qint64> ids;
    for (Caso& c : casos) {
        c.p.container = cntr();
        const qint64 id = preCadastro(c.p);
        if (c.cobrado)
            itemCobrado(id, QString::fromLatin1(c.cobrado));
        ids << id;
    }
    clica(f, QStringLiteral("cmdAtualiza"));
    ASSERT_EQ(listados(f).size(), int(std::size(casos)));
    for (size_t i = 0; i < std::size(casos); ++i) {
        const int l = linhaDe(f, ids.at(i));
        for (int col : {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13})
            EXPECT_EQ(fundo(f, l, col), casos[i].cor) << casos[i].regra << " coluna " << col;
        EXPECT_NE(fundo(f, l, 0), casos[i].cor) << casos[i].regra;
        EXPECT_EQ(autor(ids.at(i)), QString::fromLatin1(casos[i].autorDepois)) << casos[i].regra;
    }
    // What the authorisation wrote colours the row from the next refresh on.
    clica(f, QStringLiteral("cmdAtualiza"));
    EXPECT_EQ(fundo(f, linhaDe(f, ids.at(8)), 2), frmPreCadReceb::kCorBloqueado);
    EXPECT_EQ(fundo(f, linhaDe(f, ids.at(6)), 2), gate);

    // The cells of a row, "S/D" for a status or a payload that is not there.
    const qint64 descarga = preCadastro({.tipo = 3, .data = kRecAgora.addSecs(-1800), .container = QStringLiteral("DSCU0000001"),
                                         .placa = QStringLiteral("XYZ9876"), .payload = QVariant()});
    clica(f, QStringLiteral("cmdAtualiza"));
    QStringList celulas;
    for (int c = 2; c < 15; ++c)
        celulas << celula(f, descarga, c);
    EXPECT_EQ(celulas, (QStringList{"10/03/2026 00:30", "00:30", "XYZ9876", "TRANSPORTES MAR", "DESCARGA VAZIO", "MSC", "DSCU0000001",
                                    "22G1", "", "CAF", "S/D", "S/D", ""}));
    QStringList titulos;
    for (int c = 0; c < 15; ++c)
        titulos << grade(f)->horizontalHeaderItem(c)->text();
    EXPECT_EQ(titulos, (QStringList{"", "", "Data/Hora", "Tempo", "Placa", "Transportadoras", "Clientes", "Arm", "Container", "Tipo", "",
                                    "Car", "Stat", "MGW", ""}));
    // The legend.
    const std::pair<const char*, QColor> legenda[] = {
        {"lblRecusa", frmPreCadReceb::kCorRecusa},   {"lblNovoGate", QColor(255, 255, 255)},
        {"lblNovoApp", frmPreCadReceb::kCorNovoViaApp}, {"lblClienteVip", frmPreCadReceb::kCorClienteVip},
        {"lblBloqueado", frmPreCadReceb::kCorBloqueado}, {"lblAutorizado", frmPreCadReceb::kCorAutorizado}};
    for (const auto& [nome, cor] : legenda)
        EXPECT_EQ(acha<QLabel>(f, QString::fromLatin1(nome))->palette().color(QPalette::Window), cor) << nome;
    EXPECT_EQ(prompts.textos(), QStringList());
}

// The elapsed time, by the database's clock against the test's moment: hours and minutes under a day,
// whole days then; a row without carrier, type or line is not listed.
TEST_P(TelaPreCadReceb, ShowsTheElapsedTimeAndSkipsRowsWithoutCarrierTypeOrLine)
{
    frmPreCadReceb* f = abre();
    ASSERT_TRUE(f);
    const qint64 meiaHora = preCadastro({.data = kRecAgora.addSecs(-1800), .container = QStringLiteral("AAAU0000001")});
    const qint64 dezDias = preCadastro({.data = kRecAgora.addSecs(-(10 * 86400 + 7200)), .container = QStringLiteral("AAAU0000002")});
    preCadastro({.container = QStringLiteral("AAAU0000003"), .transpId = QVariant()});
    preCadastro({.container = QStringLiteral("AAAU0000004"), .typeId = QVariant()});
    preCadastro({.container = QStringLiteral("AAAU0000005"), .armId = QVariant()});
    clica(f, QStringLiteral("cmdAtualiza"));
    EXPECT_EQ(listados(f), (QList<qint64>{dezDias, meiaHora}));
    EXPECT_EQ(grade(f)->rowCount(), 3);   // and one empty row under the last
    EXPECT_EQ(celula(f, meiaHora, 3), QStringLiteral("00:30"));
    EXPECT_EQ(celula(f, dezDias, 3), QStringLiteral("10D 02:00"));
    EXPECT_EQ(celula(f, dezDias, 2), QStringLiteral("27/02/2026 23:00"));
}

// The list's columns keep the widths they are given and widen exactly where a value would show cut: to
// the grid's own measure of what each shows, also when a refresh shows longer values than the one before.
TEST_P(TelaPreCadReceb, ColumnsWidenOnlyWhereAValueWouldShowCut)
{
    frmPreCadReceb* f = abre();
    ASSERT_TRUE(f);
    preCadastro({.data = kRecAgora.addSecs(-1800), .container = QStringLiteral("AAAU0000001")});
    preCadastro({.data = kRecAgora.addDays(-4000), .container = QStringLiteral("AAAU0000002"), .placa = QStringLiteral("WWW9W99")});
    // The visible columns (2 to 9, 11 to 13) and the widths the form gives them.
    const QList<int> colunas{2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};
    const QList<int> dadas{1500 / 15, 950 / 15, 930 / 15, 2900 / 15, 2900 / 15, 760 / 15, 1300 / 15, 760 / 15, 500 / 15, 500 / 15, 700 / 15};
    QTableWidget* g = grade(f);
    const auto confere = [&](const char* passo, const QList<int>& antes) {
        for (int i = 0; i < colunas.size(); ++i) {
            const int c = colunas[i];
            const int conteudo = std::max(static_cast<QAbstractItemView*>(g)->sizeHintForColumn(c), g->horizontalHeader()->sectionSizeHint(c));
            EXPECT_EQ(g->columnWidth(c), std::max(antes[i], conteudo)) << passo << ", column " << c;
        }
    };
    clica(f, QStringLiteral("cmdAtualiza"));
    ASSERT_EQ(celula(f, listados(f).first(), 3), QStringLiteral("4000D 00:00"));
    confere("first refresh", dadas);
    QList<int> primeira;
    for (int c : colunas)
        primeira << g->columnWidth(c);
    EXPECT_GT(primeira[1], dadas[1]);   // the elapsed time of 4,000 days does not fit the given width

    f->defineAgora(kRecAgora.addDays(40000));
    clica(f, QStringLiteral("cmdAtualiza"));
    ASSERT_EQ(celula(f, listados(f).first(), 3), QStringLiteral("44000D 00:00"));
    confere("a refresh with longer times", primeira);
    EXPECT_GT(g->columnWidth(3), primeira[1]);
}

// Each filter narrows the list and all the totals; three rows of two types and two lines count 2 and
// 1, per line in line order, and 3 in all.
TEST_P(TelaPreCadReceb, FiltersNarrowTheListAndTheTotals)
{
    const qint64 a = preCadastro({.data = kRecAgora.addSecs(-3000), .container = QStringLiteral("AAAU0000001"), .coletor = QStringLiteral("T")});
    const qint64 b = preCadastro({.data = kRecAgora.addSecs(-2000), .container = QStringLiteral("AAAU0000002"), .depotId = kRecRio});
    const qint64 c = preCadastro({.data = kRecAgora.addSecs(-1000), .container = QStringLiteral("AAAU0000003"), .typeId = kRecReefer,
                                  .armId = kRecHl});
    preCadastro({.container = QStringLiteral("AAAU0000004"), .situacao = QStringLiteral("T")});
    frmPreCadReceb* f = abre();
    ASSERT_TRUE(f);
    EXPECT_EQ(listados(f), (QList<qint64>{a, b, c}));
    EXPECT_EQ(linhasDe(f, "grdTotCntr"), (QStringList{"22G1|DRY 20|2", "45R1|REEFER 40|1"}));
    EXPECT_EQ(linhasDe(f, "grdTotCntrCliente"), (QStringList{"HL|45R1|REEFER 40|1", "MSC|22G1|DRY 20|2"}));
    EXPECT_EQ(total(f), QStringLiteral("Total Geral a Receber = 3"));
    QStringList titulos;
    QAbstractItemModel* m = acha<QTableView>(f, QStringLiteral("grdTotCntrCliente"))->model();
    for (int i = 0; i < m->columnCount(); ++i)
        titulos << m->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{"Cliente", "Tipo", "Nome", "Qtd"}));

    // A filter takes effect at the next refresh, not before.
    acha<QCheckBox>(f, QStringLiteral("chkColetor"))->setChecked(true);
    EXPECT_EQ(listados(f), (QList<qint64>{a, b, c}));
    clica(f, QStringLiteral("cmdConsultar"));
    EXPECT_EQ(listados(f), (QList<qint64>{a}));
    EXPECT_EQ(linhasDe(f, "grdTotCntr"), (QStringList{"22G1|DRY 20|1"}));
    EXPECT_EQ(total(f), QStringLiteral("Total Geral a Receber = 1"));
    acha<QCheckBox>(f, QStringLiteral("chkColetor"))->setChecked(false);

    codigo(f, "txtDepot", QStringLiteral("RIO"));
    clica(f, QStringLiteral("cmdConsultar"));
    EXPECT_EQ(listados(f), (QList<qint64>{b}));
    EXPECT_EQ(linhasDe(f, "grdTotCntrCliente"), (QStringList{"MSC|22G1|DRY 20|1"}));
    EXPECT_EQ(total(f), QStringLiteral("Total Geral a Receber = 1"));
    codigo(f, "txtDepot", QString());
    acha<QComboBox>(f, QStringLiteral("cboDepot"))->setCurrentIndex(-1);

    codigo(f, "txtCodArm", QStringLiteral("HL"));
    clica(f, QStringLiteral("cmdConsultar"));
    EXPECT_EQ(listados(f), (QList<qint64>{c}));
    EXPECT_EQ(linhasDe(f, "grdTotCntr"), (QStringList{"45R1|REEFER 40|1"}));
    EXPECT_EQ(total(f), QStringLiteral("Total Geral a Receber = 1"));
    codigo(f, "txtCodArm", QString());
    acha<QComboBox>(f, QStringLiteral("cboArm"))->setCurrentIndex(-1);

    // A container number: one grid row, no empty row under it; leaving the box puts it on the clipboard.
    codigo(f, "txtPlaca", QStringLiteral("AAAU0000002"));
    EXPECT_EQ(textoDoClipboard(), QStringLiteral("AAAU0000002"));
    clica(f, QStringLiteral("cmdConsultar"));
    EXPECT_EQ(listados(f), (QList<qint64>{b}));
    EXPECT_EQ(grade(f)->rowCount(), 1);
    EXPECT_EQ(linhasDe(f, "grdTotCntrCliente"), (QStringList{"MSC|22G1|DRY 20|1"}));
    EXPECT_EQ(total(f), QStringLiteral("Total Geral a Receber = 1"));
    // Excluir does nothing on a grid of one row.
    clica(f, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(situacao(b), QStringLiteral("F"));
    EXPECT_EQ(prompts.textos(), QStringList());
}

// Excluir: nothing on the empty row; No changes nothing; a failure before the commit changes nothing;
// Yes closes the row, deletes its damage and washing rows and logs in one transaction, the
// pre-estimate staying, and the list no longer shows it.
TEST_P(TelaPreCadReceb, ExcluirCancelsTheCurrentRowInOneTransaction)
{
    frmPreCadReceb* f = abre();
    ASSERT_TRUE(f);
    clica(f, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.textos(), QStringList());

    const qint64 velho = preCadastro({.data = kRecAgora.addSecs(-7200), .container = QStringLiteral("AAAU0000001")});
    const qint64 id = preCadastro({.container = QStringLiteral("MSCU1234565")});
    avariasELavagens(id);
    itemCobrado(id, QStringLiteral("A"));
    clica(f, QStringLiteral("cmdAtualiza"));
    ASSERT_EQ(f->idAtual(), id);

    prompts.responde({false});
    clica(f, QStringLiteral("cmdExcluir"));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().at(0).texto, QStringLiteral("Confirma exclusão do Container ( MSCU1234565 ) ? "));
    EXPECT_EQ(prompts.mensagens().at(0).titulo, QStringLiteral("Importante !"));
    EXPECT_EQ(prompts.mensagens().at(0).icone, Icone::Pergunta);
    EXPECT_EQ(situacao(id), QStringLiteral("F"));
    EXPECT_EQ(pendurados(id), QStringLiteral("2|1|1"));

    logRecusa(QStringLiteral("Pre-Import"));
    prompts.limpa();
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExcluir"));
    ASSERT_EQ(prompts.mensagens().size(), 2);
    EXPECT_EQ(prompts.mensagens().at(1).icone, Icone::Erro);
    EXPECT_EQ(situacao(id), QStringLiteral("F"));
    EXPECT_EQ(pendurados(id), QStringLiteral("2|1|1"));
    EXPECT_EQ(linhasDoLog(), QStringList());
    EXPECT_EQ(listados(f), (QList<qint64>{velho, id}));
    db().execRaw(QStringLiteral("DROP TRIGGER QV_FALHA_LOG") +
                 (GetParam() == db::Engine::PostgreSQL ? QStringLiteral(" ON LOGS_TALVIK") : QString()));

    prompts.limpa();
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(situacao(id), QStringLiteral("T"));
    EXPECT_EQ(pendurados(id), QStringLiteral("0|0|1"));
    EXPECT_EQ(linhasDoLog(), (QStringList{"MSCU1234565|Pre-Import - Talvik|Exclusao|EVA|Pre-Import"}));
    EXPECT_EQ(listados(f), (QList<qint64>{velho}));
    EXPECT_TRUE(acha<QPushButton>(f, QStringLiteral("cmdAtualiza"))->isEnabled());
}

// The timer: the first tick only arms it, then a refresh every tick, also while the edit window keeps
// the list disabled; a tick or a button that comes while a refresh runs (here while its failure
// message is up) does nothing.
TEST_P(TelaPreCadReceb, TheSecondTickRefreshesAlsoUnderTheEditWindowAndNotDuringARefresh)
{
    QPointer<frmPreCadReceb> lista;
    registraFormulario(QStringLiteral("frmZIRPreCadReceb"), [&] {
        lista->setEnabled(false);
        return new QWidget;
    });
    frmPreCadReceb* f = abre();
    ASSERT_TRUE(f);
    lista = f;
    QTimer* t = f->findChild<QTimer*>(QStringLiteral("tmrPreReceb"));
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->isActive());
    EXPECT_EQ(t->interval(), 60000);

    clica(f, QStringLiteral("cmdIncluir"));
    ASSERT_TRUE(principal->formularioAberto(QStringLiteral("frmZIRPreCadReceb")));
    EXPECT_FALSE(f->isEnabled());
    const qint64 a = preCadastro({.container = QStringLiteral("AAAU0000001")});
    tick(f);
    EXPECT_EQ(listados(f), QList<qint64>{});
    tick(f);
    EXPECT_EQ(listados(f), (QList<qint64>{a}));
    const qint64 b = preCadastro({.container = QStringLiteral("AAAU0000002")});
    tick(f);
    EXPECT_EQ(listados(f), (QList<qint64>{a, b}));
    fechaFormulario(principal->formularioAberto(QStringLiteral("frmZIRPreCadReceb")));
    f->setEnabled(true);
    processa();

    // A line whose hour limit is no time makes the authorisation fail inside the fill: while its message
    // is up, a new row, a tick, Atualizar and a refresh asked for by the edit window all pass.
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_TP_HR_PRE = 'XX' WHERE ARM_ID = ?"), {kRecHl});
    const qint64 falha = preCadastro({.container = QStringLiteral("HLXU0000001"), .armId = kRecHl, .status = QStringLiteral("AR")});
    itemCobrado(falha, QStringLiteral("T"));
    PromptComAcao comAcao(prompts);
    qint64 novo = 0;
    bool ocupado = false;
    bool uma = false;
    comAcao.acao = [&] {
        if (uma)
            return;
        uma = true;
        ocupado = f->ocupado();
        novo = preCadastro({.container = QStringLiteral("AAAU0000009")});
        tick(f);
        EXPECT_FALSE(f->atualiza());
        clica(f, QStringLiteral("cmdConsultar"));
        f->Mostra_Caminhao();
        f->Lista_Caminhao();
    };
    tick(f);
    comAcao.acao = nullptr;
    EXPECT_TRUE(ocupado);
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().at(0).icone, Icone::Erro);
    EXPECT_FALSE(listados(f).contains(novo));
    EXPECT_FALSE(f->ocupado());
    // The totals still ran after the failed fill, by their own reads: they count the row made while
    // its message was up.
    EXPECT_EQ(total(f), QStringLiteral("Total Geral a Receber = 4"));
    // The failed fill leaves the buttons off until a fill completes.
    EXPECT_FALSE(acha<QPushButton>(f, QStringLiteral("cmdIncluir"))->isEnabled());

    executa(QStringLiteral("UPDATE ARMADOR SET ARM_TP_HR_PRE = NULL WHERE ARM_ID = ?"), {kRecHl});
    tick(f);
    EXPECT_TRUE(listados(f).contains(novo));
    EXPECT_EQ(total(f), QStringLiteral("Total Geral a Receber = 4"));
    for (const char* b : {"cmdIncluir", "cmdAlterar", "cmdExcluir", "cmdAtualiza", "cmdSair"})
        EXPECT_TRUE(acha<QPushButton>(f, QString::fromLatin1(b))->isEnabled()) << b;
}

// A refresh decides its rows' authorisations together and writes only what changes: once every
// decision is in place it goes on while another workstation holds a write open on those rows, and a
// change of what a decision depends on (the clock passing the line's hour limit) is written at the next
// refresh.
TEST_P(TelaPreCadReceb, ARefreshWithEveryDecisionInPlaceWaitsOnNoWorkstation)
{
    frmPreCadReceb* f = abre();
    ASSERT_TRUE(f);
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_TP_HR_PRE = '01:30' WHERE ARM_ID = ?"), {kRecHl});
    const qint64 livre = preCadastro({.container = QStringLiteral("AAAU0000001"), .status = QStringLiteral("AR")});
    const qint64 cobrado = preCadastro({.container = QStringLiteral("AAAU0000002"), .status = QStringLiteral("AE")});
    itemCobrado(cobrado, QStringLiteral("T"));
    const qint64 hora = preCadastro({.container = QStringLiteral("HLXU0000001"), .armId = kRecHl, .status = QStringLiteral("AR")});
    itemCobrado(hora, QStringLiteral("T"));
    const auto autores = [&] { return autor(livre) + autor(cobrado) + autor(hora); };

    clica(f, QStringLiteral("cmdAtualiza"));
    EXPECT_EQ(autores(), QStringLiteral("TFF"));

    // Another workstation holds a write open (on SQLite the database's write lock, on a server those
    // rows); this workstation waits briefly for a lock, so a refresh that asked for one would fail.
    auto outra = banco().outraConexao();
    outra->begin();
    outra->exec(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_PLACA = PRECAD_PLACA WHERE PRECAD_ID IN (?, ?, ?)"), {livre, cobrado, hora});
    db().execRaw(GetParam() == db::Engine::SQLite ? QStringLiteral("PRAGMA busy_timeout = 300") : QStringLiteral("SET lock_timeout = '300ms'"));
    clica(f, QStringLiteral("cmdAtualiza"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(listados(f).size(), 3);
    EXPECT_EQ(fundo(f, linhaDe(f, livre), 2), frmPreCadReceb::kCorAutorizado);
    EXPECT_EQ(fundo(f, linhaDe(f, hora), 2), frmPreCadReceb::kCorBloqueado);
    outra->rollback();

    // Past the line's hour limit the line pays, from this refresh on.
    f->defineAgora(kRecAgora.addSecs(3600));
    clica(f, QStringLiteral("cmdAtualiza"));
    EXPECT_EQ(autores(), QStringLiteral("TFL"));
    EXPECT_EQ(prompts.textos(), QStringList());
}

// Incluir and Alterar hand the mode and the current row's id to the edit window; Alterar with nothing
// listed does nothing; an edit window not there yet opens nothing and says nothing.
TEST_P(TelaPreCadReceb, IncluirAndAlterarHandTheRowToTheEditWindow)
{
    frmPreCadReceb* f = abre();
    ASSERT_TRUE(f);
    registraFormulario(QStringLiteral("frmZIRPreCadReceb"), {});
    clica(f, QStringLiteral("cmdIncluir"));
    EXPECT_EQ(principal->formularioAberto(QStringLiteral("frmZIRPreCadReceb")), nullptr);
    EXPECT_EQ(prompts.textos(), QStringList());

    int aberturas = 0;
    bool alteracao = true;
    qint64 id = -1;
    registraFormulario(QStringLiteral("frmZIRPreCadReceb"), [&] {
        ++aberturas;
        alteracao = repasse().PreCadRecebAlteracao;
        id = repasse().PreCadRecebId;
        return new QWidget;
    });
    clica(f, QStringLiteral("cmdAlterar"));
    EXPECT_EQ(aberturas, 0);
    clica(f, QStringLiteral("cmdIncluir"));
    EXPECT_EQ(aberturas, 1);
    EXPECT_FALSE(alteracao);
    EXPECT_EQ(id, 0);
    fechaFormulario(principal->formularioAberto(QStringLiteral("frmZIRPreCadReceb")));
    processa();

    preCadastro({.data = kRecAgora.addSecs(-7200), .container = QStringLiteral("AAAU0000001")});
    const qint64 novo = preCadastro({.container = QStringLiteral("AAAU0000002")});
    clica(f, QStringLiteral("cmdAtualiza"));
    clica(f, QStringLiteral("cmdAlterar"));
    EXPECT_EQ(aberturas, 2);
    EXPECT_TRUE(alteracao);
    EXPECT_EQ(id, novo);
}

// A click marks the row's plate cell; the next click whitens the cell of the row marked before.
TEST_P(TelaPreCadReceb, AClickMarksThePlateCell)
{
    for (int i = 0; i < 6; ++i)
        preCadastro({.data = kRecAgora.addSecs(-3600 * (10 - i)), .container = QStringLiteral("AAAU000000%1").arg(i),
                     .coletor = QStringLiteral("T")});
    frmPreCadReceb* f = abre();
    ASSERT_TRUE(f);
    QTableWidget* g = grade(f);
    const auto clicaLinha = [&](int linha) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(linha, 2)).center());
        processa();
    };
    clicaLinha(2);
    EXPECT_EQ(fundo(f, 2, 4), frmPreCadReceb::kCorDestaque);
    clicaLinha(4);
    EXPECT_EQ(fundo(f, 2, 4), QColor(255, 255, 255));
    EXPECT_EQ(fundo(f, 4, 4), frmPreCadReceb::kCorDestaque);
    EXPECT_EQ(fundo(f, 4, 5), frmPreCadReceb::kCorNovoViaApp);
}

// A refresh leaves the grid as clearing it and filling it anew leaves it (Mostra_Caminhao, then
// Lista_Caminhao): the same rows and empty row, each cell's text, alignment and colour, no cell in the
// empty row, the current cell, the selection, the scroll position and the column widths. Two lists side
// by side, the same rows, the same clicks and scrolling, one refreshed and one cleared and filled, while
// rows close, arrive, change their texts and colours, all close and come back.
TEST_P(TelaPreCadReceb, ARefreshLeavesTheGridAsClearingAndFillingAnew)
{
    QList<qint64> ids;
    for (int i = 0; i < 40; ++i)
        ids << preCadastro({.data = kRecAgora.addSecs(-600 * (50 - i)), .container = QStringLiteral("AAAU00000%1").arg(i, 2, 10, QLatin1Char('0')),
                            .status = i % 3 == 0 ? QVariant(QStringLiteral("OK")) : QVariant(),
                            .coletor = i % 4 == 0 ? QVariant(QStringLiteral("T")) : QVariant()});
    frmPreCadReceb* f = abre();
    ASSERT_TRUE(f);
    frmPreCadReceb limpa;
    limpa.defineAgora(kRecAgora);
    mostra(&limpa);
    limpa.resize(f->size());
    processa();
    const std::array<frmPreCadReceb*, 2> listas{f, &limpa};
    const auto estado = [](frmPreCadReceb* l) {
        QTableWidget* g = l->grade();
        QStringList r;
        r << QStringLiteral("linhas %1, atual %2/%3, rolagem %4/%5")
                 .arg(g->rowCount())
                 .arg(g->currentRow())
                 .arg(g->currentColumn())
                 .arg(g->verticalScrollBar()->value())
                 .arg(g->horizontalScrollBar()->value());
        QStringList larguras;
        for (int c = 0; c < g->columnCount(); ++c)
            larguras << QString::number(g->columnWidth(c));
        r << larguras.join(QLatin1Char(' '));
        for (const QModelIndex& i : g->selectionModel()->selectedIndexes())
            r << QStringLiteral("selecionada %1/%2").arg(i.row()).arg(i.column());
        for (int linha = 0; linha < g->rowCount(); ++linha)
            for (int c = 0; c < g->columnCount(); ++c)
                if (QTableWidgetItem* it = g->item(linha, c))
                    r << QStringLiteral("%1/%2 '%3' %4 %5")
                             .arg(linha)
                             .arg(c)
                             .arg(it->text())
                             .arg(it->data(Qt::TextAlignmentRole).toInt())
                             .arg(it->data(Qt::BackgroundRole).isValid() ? it->background().color().name() : QStringLiteral("-"));
        return r;
    };
    const auto refresca = [&] {
        ASSERT_TRUE(f->atualiza());
        limpa.Mostra_Caminhao();
        limpa.Lista_Caminhao();
        processa();
        const QStringList refrescada = estado(f), refeita = estado(&limpa);
        QStringList diferencas;
        for (qsizetype i = 0; i < std::max(refrescada.size(), refeita.size()); ++i)
            if (refrescada.value(i) != refeita.value(i))
                diferencas << refrescada.value(i) + QStringLiteral(" | ") + refeita.value(i);
        EXPECT_TRUE(diferencas.isEmpty()) << diferencas.mid(0, 5).join(QLatin1Char('\n')).toStdString();
    };
    // What a user does between refreshes: a click on a row (its plate marked, the current cell moved;
    // none for -1) and the list scrolled.
    const auto usa = [&](int linha, int rolagem) {
        for (frmPreCadReceb* l : listas) {
            QTableWidget* g = l->grade();
            if (linha >= 0) {
                const QModelIndex placa = g->model()->index(linha, 4);
                g->scrollTo(placa);
                processa();
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(placa).center());
                processa();
                EXPECT_EQ(g->currentRow(), linha);
            }
            g->verticalScrollBar()->setValue(rolagem);
            processa();
        }
    };
    const auto muda = [&](const QString& sql, const QVariantList& valores) { db().exec(sql, valores); };
    refresca();
    ASSERT_GT(f->grade()->verticalScrollBar()->maximum(), 3);   // the list scrolls in this window
    const int fim = f->grade()->verticalScrollBar()->maximum();

    usa(3, 0);
    muda(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_COMPLETED = 'T' WHERE PRECAD_ID IN (?, ?, ?)"), {ids[1], ids[20], ids[39]});
    SCOPED_TRACE("rows closed");
    refresca();

    usa(5, fim);
    for (int i = 0; i < 4; ++i)
        ids << preCadastro({.data = kRecAgora.addSecs(-60 * i), .container = QStringLiteral("BBBU00000%1").arg(i, 2, 10, QLatin1Char('0'))});
    SCOPED_TRACE("rows arrived");
    refresca();

    usa(2, 1);
    muda(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_PLACA = 'XYZ9W88', PRECAD_AUTOR = 'F' WHERE PRECAD_ID = ?"), {ids[2]});
    muda(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_RECUSA = 'T' WHERE PRECAD_ID = ?"), {ids[4]});
    muda(QStringLiteral("UPDATE PRECADRECEB SET PRE_STATUS = NULL WHERE PRECAD_ID = ?"), {ids[3]});
    SCOPED_TRACE("texts and colours changed");
    refresca();
    usa(6, fim);
    f->defineAgora(kRecAgora.addSecs(60));
    limpa.defineAgora(kRecAgora.addSecs(60));
    SCOPED_TRACE("a minute on");
    refresca();
    usa(-1, 0);
    SCOPED_TRACE("nothing changed, the current row scrolled away");
    refresca();
    usa(f->grade()->rowCount() - 1, 1);
    SCOPED_TRACE("nothing changed, the empty row's plate marked");
    refresca();

    usa(0, 0);
    muda(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_COMPLETED = 'T'"), {});
    SCOPED_TRACE("every row closed");
    refresca();

    muda(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_COMPLETED = 'F'"), {});
    SCOPED_TRACE("the rows back");
    refresca();
    usa(43, fim);
    SCOPED_TRACE("a row's plate current");
    refresca();
}

QV_NOS_DOIS_BANCOS(TelaPreCadReceb);

}  // namespace
