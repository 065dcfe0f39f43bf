/*
 * Builds the widgets that the pre-registration lists share and runs the actions behind them. The
 * grid is the centre: a hidden or visible id column identifies the current row, and both the edit
 * and the cancel start from that id, with 0 standing for no row. The list windows keep the state
 * (last clicked row, tick count, hand-over fields) and pass it in by reference. A window should be
 * framed first, because the grid takes its accessible name from the title set there.
 */
#include "pregate/ListaPreCadastros.h"

#include "common/Campos.h"
#include "common/GradeQuadro.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "shell/Formularios.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

namespace qv::pregate {

QLabel* legenda(QWidget* pai, const char* nome, const QString& texto, const QColor& cor)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAlignment(Qt::AlignCenter);
    // The Window colour of the palette is painted only with automatic background filling on;
    // without it the legend would show no colour.
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, cor);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->setMinimumWidth(90);
    return l;
}

// Reads `quantas` entries from `colunas`, so the array must hold at least that many. Only the
// titles are used here; widths and alignments stay with the caller.
QTableWidget* gradeLista(QWidget* dono, const ColunaLista* colunas, int quantas,
                         QAbstractItemView::SelectionBehavior selecao)
{
    auto* g = new QTableWidget(dono);
    g->setObjectName(QStringLiteral("msfStatus"));
    g->setAccessibleName(dono->windowTitle());
    g->setColumnCount(quantas);
    g->setSelectionBehavior(selecao);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows follow the font: with a font 16 pixels high each row takes 22.
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->horizontalHeader()->setHighlightSections(false);
    g->horizontalHeader()->setSectionsClickable(false);
    QFont negrito = g->horizontalHeader()->font();
    negrito.setBold(true);
    for (int i = 0; i < quantas; ++i) {
        auto* h = new QTableWidgetItem(QString::fromUtf8(colunas[i].titulo));
        h->setFont(negrito);
        h->setTextAlignment(Qt::AlignCenter);
        g->setHorizontalHeaderItem(i, h);
    }
    return g;
}

// clearContents keeps the heading items, which clear() would remove along with the column titles.
void limpaLista(QTableWidget* grade)
{
    grade->clearContents();
    grade->setRowCount(1);
    // With no current cell, idDaLinhaAtual answers 0, so Alterar and Excluir do nothing until a
    // row is chosen.
    grade->setCurrentCell(-1, -1);
}

qint64 idDaLinhaAtual(const QTableWidget* grade, int coluna)
{
    const int r = grade->currentRow();
    if (r < 0)
        return 0;
    const QTableWidgetItem* i = grade->item(r, coluna);
    // Text that is not a number also converts to 0 and so counts as no row.
    return i ? aparaEspacos(i->text()).toLongLong() : 0;
}

// The old cell is whitened before the new one is coloured; in that order a second click on the
// same row leaves it highlighted.
void destacaPlaca(QTableWidget* grade, int linha, int coluna, int& anterior, const QColor& destaque)
{
    // The list may have shrunk since the last click, so the remembered row is checked against the
    // current count.
    if (anterior >= 0 && anterior < grade->rowCount())
        if (QTableWidgetItem* antes = grade->item(anterior, coluna))
            antes->setBackground(QColor(255, 255, 255));
    QTableWidgetItem* placa = grade->item(linha, coluna);
    if (!placa) {
        placa = new QTableWidgetItem;
        grade->setItem(linha, coluna, placa);
    }
    placa->setBackground(destaque);
    anterior = linha;
}

// Creates the row inside `pai` and wires it. With `pai` as the context of the connections, they
// end when the window is destroyed.
BotoesLista botoesLista(QWidget* pai, const AcoesLista& acoes)
{
    BotoesLista b{};
    b.fraBotoes = new QGroupBox(pai);
    b.fraBotoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(b.fraBotoes);
    b.cmdIncluir = novoBotao(b.fraBotoes, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"));
    b.cmdAlterar = novoBotao(b.fraBotoes, QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"));
    b.cmdExcluir = novoBotao(b.fraBotoes, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    b.cmdAtualiza = novoBotao(b.fraBotoes, QStringLiteral("cmdAtualiza"), QStringLiteral("&Atualizar"));
    b.cmdSair = novoBotao(b.fraBotoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    for (QPushButton* botao : {b.cmdIncluir, b.cmdAlterar, b.cmdExcluir, b.cmdAtualiza})
        lb->addWidget(botao);
    lb->addStretch();
    lb->addWidget(b.cmdSair);
    // Each lambda keeps its own copy of the function, because `acoes` may be a temporary that is
    // gone by the time of the click.
    QObject::connect(b.cmdIncluir, &QPushButton::clicked, pai, [edita = acoes.edita] { edita(false); });
    QObject::connect(b.cmdAlterar, &QPushButton::clicked, pai, [edita = acoes.edita] { edita(true); });
    QObject::connect(b.cmdExcluir, &QPushButton::clicked, pai, acoes.exclui);
    QObject::connect(b.cmdAtualiza, &QPushButton::clicked, pai, acoes.atualiza);
    QObject::connect(b.cmdSair, &QPushButton::clicked, pai, [pai] { fechaFormulario(pai); });
    return b;
}

void abreEdicao(const QString& formulario, bool alteracao, qint64 idAtual, bool& repasseAlteracao, qint64& repasseId)
{
    // Nothing listed, or the empty row under the last one: nothing to alter.
    if (alteracao && idAtual == 0)
        return;
    // The hand-over fields are written before the window opens, since opening it may already read
    // them. An inclusion writes id 0, which also wipes the id of an earlier alteration.
    repasseAlteracao = alteracao;
    repasseId = alteracao ? idAtual : 0;
    abreFormulario(formulario);
}

bool cancelaLinhaAtual(QWidget* dono, const QTableWidget* grade, int colId, int colTexto, const QString& pergunta,
                       const std::function<void(db::Connection&, qint64, const QString&)>& cancela)
{
    // Id and text are both taken before the question is asked, so the answer applies to the row
    // the user was shown.
    const qint64 id = idDaLinhaAtual(grade, colId);
    if (id == 0)
        return false;
    const QTableWidgetItem* celula = grade->item(grade->currentRow(), colTexto);
    const QString texto = celula ? aparaEspacos(celula->text()) : QString();
    // The parameter has the same name as the prompt function, hence the qualified call.
    if (!qv::pergunta(pergunta + texto + QStringLiteral(" ) ? ")))
        return false;
    return Gravacao(dono).grava([&](db::Connection& c) { cancela(c, id, texto); }).executa();
}

QGroupBox* molduraProcurar(QWidget* dono, const QString& nome, const QString& titulo)
{
    dono->setObjectName(nome);
    dono->setWindowTitle(titulo);
    dono->setProperty("qvSemMaximizar", true);
    auto* fra = new QGroupBox(QStringLiteral("Procurar"), dono);
    fra->setObjectName(QStringLiteral("fraProcurar"));
    // A layout built with a widget as parent installs itself there, so the caller reaches it
    // through the frame's layout().
    new QGridLayout(fra);
    return fra;
}

ComboNome* comboFiltro(QWidget* pai, const char* nome, int largura, const QString& acessivel)
{
    auto* c = new ComboNome(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMinimumWidth(largura);
    c->setAccessibleName(acessivel);
    return c;
}

// Ties the code box and the combo to DEPOSITOS, limited to rows with DEPOT_ATIVO=1.
ParCodigoNome* parDeposito(QLineEdit* codigo, ComboNome* nome)
{
    return new ParCodigoNome(codigo, nome,
                             {.tabela = QStringLiteral("DEPOSITOS"), .campoCodigo = QStringLiteral("DEPOT_CODE"),
                              .campoNome = QStringLiteral("DEPOT_NOME"), .campoId = QStringLiteral("DEPOT_ID"),
                              .condicao = QStringLiteral("DEPOT_ATIVO=1")});
}

QTimer* relogioLista(QWidget* dono)
{
    auto* t = new QTimer(dono);
    t->setObjectName(QStringLiteral("tmrPreReceb"));
    t->setInterval(60000);
    return t;
}

// Starting at 0, the first tick raises the count to 1 and answers false; the second answers true.
// With the one-minute timer the first refresh thus comes two minutes after the start. A tick that
// finds the list busy is dropped, not queued, and the next one tries again.
bool tickAtualiza(int& ticks, bool ocupado)
{
    if (ticks < 1) {
        ++ticks;
        return false;
    }
    if (ocupado)
        return false;
    ticks = 1;
    return true;
}

QTableView* gradeTotais(QWidget* pai, const char* nome, ModeloQuadro* modelo, bool ordena, int altura)
{
    QTableView* g = criaGradeQuadro(pai, QString::fromLatin1(nome), modelo, ordena);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setHighlightSections(false);
    int largura = 0;
    for (const ColunaQuadro& c : modelo->colunas())
        largura += c.largura;
    // Column widths of 100 and 80 give a minimum width of 204 pixels.
    g->setMinimumSize(largura + 24, altura);
    return g;
}

}  // namespace qv::pregate
