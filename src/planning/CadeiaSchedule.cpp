/*
 * Builds the controls of the schedule forms and keeps a form's opener disabled while that form is
 * open. FormularioDaCadeia disables the opener when constructed and gives it back through libera,
 * reached from an accepted close or from the destructor. The functions that place controls take
 * the parent from the grid, so the grid must already be the layout of a widget when they are
 * called.
 */
#include "planning/CadeiaSchedule.h"

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <QCloseEvent>

namespace qv::plan {

FormularioDaCadeia::FormularioDaCadeia(QWidget* abridor) : QWidget(nullptr), abridor_(abridor)
{
    if (abridor_)
        abridor_->setEnabled(false);
}

FormularioDaCadeia::~FormularioDaCadeia()
{
    libera();
}

void FormularioDaCadeia::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // A close left ignored keeps the form open, so the opener must stay disabled.
    if (e->isAccepted())
        libera();
}

void FormularioDaCadeia::libera()
{
    if (!abridor_)
        return;
    QWidget* a = abridor_;
    // Cleared before the opener is enabled, so a close followed by destruction releases it once. A
    // second release could enable an opener that another form has disabled in the meantime.
    abridor_ = nullptr;
    a->setEnabled(true);
    ativaFormulario(a);
}

ComboNome* comboDaCadeia(QWidget* pai, const QString& nome, const QString& acessivel)
{
    auto* c = new ComboNome(pai);
    c->setObjectName(nome);
    c->setAccessibleName(acessivel);
    c->setMinimumWidth(200);
    return c;
}

QLabel* painelDaCadeia(QWidget* pai, const QString& nome, int largura)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(largura);
    return l;
}

QLineEdit* poeCaixaNaCadeia(QGridLayout* grade, int linha, int coluna, const QString& rotulo, const QString& nome, int maximo)
{
    QLineEdit* caixa = novaCaixa(grade->parentWidget(), nome, maximo);
    poeCampo(grade, linha, coluna, rotulo, caixa);
    return caixa;
}

QLabel* poePainelNaCadeia(QGridLayout* grade, int linha, int coluna, const QString& rotulo, const QString& nome, int largura)
{
    QLabel* painel = painelDaCadeia(grade->parentWidget(), nome, largura);
    poeCampo(grade, linha, coluna, rotulo, painel);
    return painel;
}

void poeParNaCadeia(QGridLayout* grade, int linha, const QString& rotulo, QLineEdit*& caixa, const QString& nomeCaixa, int maximo,
                    ComboNome*& lista, const QString& nomeLista, const QString& acessivel)
{
    QWidget* pai = grade->parentWidget();
    caixa = novaCaixa(pai, nomeCaixa, maximo);
    lista = comboDaCadeia(pai, nomeLista, acessivel);
    poeCampo(grade, linha, 0, rotulo, caixa);
    // The list spans columns 2 and 3 of the row, leaving the first two to the label and the code
    // box.
    grade->addWidget(lista, linha, 2, 1, 2);
}

ParCodigoNome* parDoPorto(QLineEdit* caixa, ComboNome* lista, bool brancosContam)
{
    return new ParCodigoNome(caixa, lista,
                             {QStringLiteral("PORTOS"), QStringLiteral("PORT_CODE"), QStringLiteral("PORT_NOME"), QStringLiteral("PORT_ID"),
                              {}, {}, {}, {}, true, brancosContam});
}

QTableWidget* gradeDaCadeia(QWidget* pai, const QString& nome, const QStringList& titulos)
{
    auto* t = new QTableWidget(0, int(titulos.size()), pai);
    t->setObjectName(nome);
    t->setHorizontalHeaderLabels(titulos);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionsClickable(true);
    // Sorts only on the click, always ascending. Cells hold text, so "10" comes before "9". Qt's
    // automatic sorting stays off, as it could move a row while poeLinhaNaGrade is still filling
    // its cells.
    QObject::connect(t->horizontalHeader(), &QHeaderView::sectionClicked, t, [t](int coluna) { t->sortItems(coluna, Qt::AscendingOrder); });
    return t;
}

void poeLinhaNaGrade(QTableWidget* t, const QStringList& celulas)
{
    // The count before the insertion is the new row's index: with 3 rows, the new one is row 3.
    // The table takes ownership of the items set in it.
    const int l = t->rowCount();
    t->insertRow(l);
    for (int i = 0; i < celulas.size(); ++i)
        t->setItem(l, i, new QTableWidgetItem(celulas.at(i)));
}

void abreNaCadeia(QWidget* formulario, QWidget* abridor, int topoTwips)
{
    // The chain's forms stand centred on the screen's width.
    formulario->setProperty("qvEsquerdaPelaTela", true);
    reg::mostraFormularioFilho(formulario, abridor, topoTwips);
}

}  // namespace qv::plan
