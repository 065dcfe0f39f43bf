#include "common/Colunas.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>
#include <utility>

namespace qv {

namespace {

// The item option a grid measures its cells with (what its own sizeHintForColumn starts from).
class OpcaoDaGradeColunas : public QTableView {
public:
    static void inicia(const QTableView* grade, QStyleOptionViewItem* opcao)
    {
        (grade->*(&OpcaoDaGradeColunas::initViewItemOption))(opcao);
    }
};

// A cell's measure by what decides it: its alignment (or none), whether it has a text, and the text.
using ChaveMedidaColunas = std::pair<qint64, QString>;
struct MedidaColunas {
    int largura = 0;
    quint64 vez = 0;   // the last sizing that showed the text
};
using MedidasColunas = QHash<ChaveMedidaColunas, MedidaColunas>;

// What the grid measured its columns' texts as at its last sizing, kept on the grid: a list refreshed
// every minute shows mostly the texts it showed before (dates, plates, names, codes), and only the new
// ones are laid out again. Only the last sizing's texts are kept; a change of the grid's font, style,
// locale or direction, or of the option it measures with, forgets them all.
class MedidasDaGradeColunas : public QObject {
public:
    explicit MedidasDaGradeColunas(QTableView* grade) : QObject(grade) { grade->installEventFilter(this); }

    static MedidasDaGradeColunas* da(QTableView* grade)
    {
        for (QObject* filho : grade->children())
            if (auto* m = dynamic_cast<MedidasDaGradeColunas*>(filho))
                return m;
        return new MedidasDaGradeColunas(grade);
    }

    // The texts measured at the last sizing of `coluna` under `opcao` (none when the option changed),
    // handed over to this sizing, numbered `vez`.
    MedidasColunas toma(int coluna, const QStyleOptionViewItem& opcao, const QStyle* estilo, quint64& vez)
    {
        if (!temOpcao_ || estilo != estilo_ || !mesmaOpcao(opcao)) {
            colunas_.clear();
            opcao_ = opcao;
            estilo_ = estilo;
            temOpcao_ = true;
        }
        vez = ++vezes_;
        return colunas_.take(coluna);
    }
    // What this sizing showed, kept for the next one (under the option it was measured with).
    void guarda(int coluna, MedidasColunas medidas, quint64 vez)
    {
        if (!temOpcao_)
            return;
        for (auto it = medidas.begin(); it != medidas.end();)
            it = it->vez == vez ? std::next(it) : medidas.erase(it);
        colunas_.insert(coluna, std::move(medidas));
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::LocaleChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::Polish:
        case QEvent::PolishRequest:
            colunas_.clear();
            temOpcao_ = false;
            break;
        default:
            break;
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool mesmaOpcao(const QStyleOptionViewItem& o) const
    {
        const QStyleOptionViewItem& a = opcao_;
        return o.font == a.font && o.fontMetrics.height() == a.fontMetrics.height() && o.decorationSize == a.decorationSize &&
               o.decorationPosition == a.decorationPosition && o.decorationAlignment == a.decorationAlignment &&
               o.displayAlignment == a.displayAlignment && o.textElideMode == a.textElideMode && o.features == a.features &&
               o.state == a.state && o.direction == a.direction && o.rect == a.rect && o.locale == a.locale &&
               o.widget == a.widget && o.showDecorationSelected == a.showDecorationSelected;
    }

    QHash<int, MedidasColunas> colunas_;
    QStyleOptionViewItem opcao_;
    const QStyle* estilo_ = nullptr;
    bool temOpcao_ = false;
    quint64 vezes_ = 0;
};

// The width the grid's sizeHintForColumn gives a column, each text laid out once: laying texts out is
// most of the time a list of a few hundred rows takes to fill and size. A cell's width depends only on
// its text and alignment while the standard delegate draws it with nothing else of its own (no font,
// icon, tick or size hint of its own): such a text is measured once a sizing, or taken from the last
// sizing when the grid showed it then. Any other cell, and every case where the grid would not measure
// every row (more rows than its measuring precision, a grid class or an editor of its own), is measured
// as the grid measures it.
int larguraDoConteudoColuna(QTableView* grade, int coluna)
{
    const auto comoAGrade = [&] { return static_cast<QAbstractItemView*>(grade)->sizeHintForColumn(coluna); };
    QAbstractItemModel* modelo = grade->model();
    const QMetaObject* classe = grade->metaObject();
    if (!modelo || (classe != &QTableView::staticMetaObject && classe != &QTableWidget::staticMetaObject))
        return comoAGrade();
    const QModelIndex raiz = grade->rootIndex();
    const int linhas = modelo->rowCount(raiz);
    const int precisao = grade->horizontalHeader()->resizeContentsPrecision();
    if (precisao == 0 || (precisao > 0 && linhas > precisao))
        return comoAGrade();
    grade->ensurePolished();
    QStyleOptionViewItem opcao;
    OpcaoDaGradeColunas::inicia(grade, &opcao);
    MedidasDaGradeColunas* guardadas = MedidasDaGradeColunas::da(grade);
    quint64 vez = 0;
    MedidasColunas medidas = guardadas->toma(coluna, opcao, grade->style(), vez);
    int largura = 0;
    for (int r = 0; r < linhas; ++r) {
        if (grade->isRowHidden(r))
            continue;
        const QModelIndex i = modelo->index(r, coluna, raiz);
        if (grade->isPersistentEditorOpen(i))
            return comoAGrade();
        QAbstractItemDelegate* delegado = grade->itemDelegateForIndex(i);
        if (!delegado)
            continue;
        QModelRoleData papeis[] = {QModelRoleData(Qt::DisplayRole),  QModelRoleData(Qt::TextAlignmentRole),
                                   QModelRoleData(Qt::SizeHintRole), QModelRoleData(Qt::FontRole),
                                   QModelRoleData(Qt::DecorationRole), QModelRoleData(Qt::CheckStateRole)};
        modelo->multiData(i, papeis);
        const QVariant& texto = papeis[0].data();
        const QVariant& alinhamento = papeis[1].data();
        // An alignment as the items store it (flags, or a number), read without a conversion.
        bool alinhamentoLido = true;
        int comoNumero = -1;
        if (alinhamento.metaType() == QMetaType::fromType<Qt::Alignment>())
            comoNumero = int(alinhamento.value<Qt::Alignment>());
        else if (alinhamento.metaType() == QMetaType::fromType<int>())
            comoNumero = alinhamento.value<int>();
        else if (alinhamento.isValid())
            comoNumero = alinhamento.toInt(&alinhamentoLido);
        const bool soTexto = alinhamentoLido && delegado->metaObject() == &QStyledItemDelegate::staticMetaObject &&
                             (!texto.isValid() || texto.typeId() == QMetaType::QString) && !papeis[2].data().isValid() &&
                             !papeis[3].data().isValid() && !papeis[4].data().isValid() && !papeis[5].data().isValid();
        int w = 0;
        if (soTexto) {
            ChaveMedidaColunas k{qint64(comoNumero) * 2 + ((texto.isValid() && !texto.isNull()) ? 1 : 0), texto.toString()};
            if (const auto it = medidas.find(k); it != medidas.end()) {
                it->vez = vez;
                w = it->largura;
            } else {
                w = delegado->sizeHint(opcao, i).width();
                medidas.insert(std::move(k), MedidaColunas{w, vez});
            }
        } else {
            w = delegado->sizeHint(opcao, i).width();
        }
        largura = std::max(largura, w);
    }
    guardadas->guarda(coluna, std::move(medidas), vez);
    return grade->showGrid() ? largura + 1 : largura;
}

}  // namespace

void colunasAoConteudo(QTableView* grade, bool soAlarga)
{
    if (!grade)
        return;
    QHeaderView* cabecalho = grade->horizontalHeader();
    if (soAlarga) {
        for (int c = 0; c < cabecalho->count(); ++c) {
            if (grade->isColumnHidden(c))
                continue;
            const int conteudo = std::max(larguraDoConteudoColuna(grade, c), cabecalho->sectionSizeHint(c));
            if (conteudo > grade->columnWidth(c))
                grade->setColumnWidth(c, conteudo);
        }
    } else {
        grade->resizeColumnsToContents();
    }
    // The grid asks for the room its visible columns take, so that the form opens (or grows) wide
    // enough to show them all; it never asks for less than before.
    int largura = 0;
    for (int c = 0; c < cabecalho->count(); ++c)
        if (!grade->isColumnHidden(c))
            largura += grade->columnWidth(c);
    if (grade->verticalHeader()->isVisible())
        largura += grade->verticalHeader()->width();
    largura += 2 * grade->frameWidth() + grade->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grade);
    grade->setMinimumWidth(std::max(grade->minimumWidth(), largura));
    janelaAoConteudo(grade);
}

void janelaAoConteudo(QWidget* w)
{
    if (!w)
        return;
    QWidget* janela = w;
    while (janela->parentWidget() && !qobject_cast<QMdiSubWindow*>(janela) && !janela->isWindow())
        janela = janela->parentWidget();
    // A label's new text reaches the window's layout one frame at a time, through posted layout
    // requests: they are handled (one round per level of frames) before the window is measured.
    int niveis = 1;
    for (QWidget* p = w; p && p != janela; p = p->parentWidget())
        ++niveis;
    for (const QWidget* filho : w->findChildren<QWidget*>()) {
        int n = 1;
        for (const QWidget* p = filho; p && p != w; p = p->parentWidget())
            ++n;
        niveis = std::max(niveis, n + 1);
    }
    for (int i = 0; i < niveis; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QSize alvo = janela->size().expandedTo(janela->minimumSizeHint());
    if (auto* sub = qobject_cast<QMdiSubWindow*>(janela))
        if (QMdiArea* area = sub->mdiArea())
            alvo = alvo.boundedTo(area->viewport()->size().expandedTo(janela->size()));
    if (alvo != janela->size())
        janela->resize(alvo);
}

}  // namespace qv
