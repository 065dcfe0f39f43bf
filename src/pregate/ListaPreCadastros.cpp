#include "pregate/ListaPreCadastros.h"

#include "common/Campos.h"
#include "common/GradeQuadro.h"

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
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, cor);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->setMinimumWidth(90);
    return l;
}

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

void limpaLista(QTableWidget* grade)
{
    grade->clearContents();
    grade->setRowCount(1);
    grade->setCurrentCell(-1, -1);
}

BotoesLista botoesLista(QWidget* pai)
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
    return b;
}

QTimer* relogioLista(QWidget* dono)
{
    auto* t = new QTimer(dono);
    t->setObjectName(QStringLiteral("tmrPreReceb"));
    t->setInterval(60000);
    return t;
}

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
    g->setMinimumSize(largura + 24, altura);
    return g;
}

}  // namespace qv::pregate
