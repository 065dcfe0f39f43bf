/*
 * Fills and reads a list of shipping lines, turns the index of a fixed choice into a piece of
 * selection formula, builds date pickers and hands a report to the workbook export. List items
 * carry the full id as data beside a text in columns, so ids are read from the data and the name
 * from the text. The fixed lists and their clauses are tied by position alone: an entry's index is
 * the case that handles it.
 */
#include "reports/frame/Filtros.h"
#include "registers/dados/Armadores.h"

#include "common/Banco.h"
#include "common/Datas.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"
#include "shell/Sessao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFont>

namespace qv {

// Id 7, code "AB" and name "X" give " 007 |AB    |X". The two bars are also what nomeSelecionado()
// splits on, so a change of layout here must be matched there.
QString textoItemArmador(qlonglong id, const QString& codigo, const QString& nome)
{
    return QLatin1Char(' ') + (QStringLiteral("000") + QString::number(id)).right(3) + QStringLiteral(" |") +
           codigo.trimmed().leftJustified(5, QLatin1Char(' '), true) + QStringLiteral(" |") + nome.trimmed();
}

ListaArmadores::ListaArmadores(QWidget* pai) : QListWidget(pai)
{
    setObjectName(QStringLiteral("lstProcessos"));
    setSelectionMode(QAbstractItemView::MultiSelection);
    QFont courier(QStringLiteral("Courier"));
    // The style hint keeps a monospaced substitute where Courier is not installed; the columns of
    // the item text line up only in a fixed-pitch font.
    courier.setStyleHint(QFont::Monospace);
    courier.setFixedPitch(true);
    setFont(courier);
    setMinimumHeight(140);
}

void ListaArmadores::carrega(bool soInternet)
{
    carrega(soInternet ? dados::FiltroLinhas::Internet : dados::FiltroLinhas::Ativas);
}

void ListaArmadores::carrega(dados::FiltroLinhas filtro)
{
    clear();
    for (const dados::LinhaDaLista& a : dados::linhasDaLista(banco(), filtro)) {
        auto* item = new QListWidgetItem(textoItemArmador(a.id, a.codigo, a.nome), this);
        // The text shows just three digits of the id, so 1234 and 234 look alike; the data holds
        // the whole number that ids() returns.
        item->setData(Qt::UserRole, a.id);
    }
}

void ListaArmadores::selecionaTodos()
{
    for (int i = 0; i < count(); ++i)
        item(i)->setSelected(true);
}

void ListaArmadores::desmarca()
{
    for (int i = 0; i < count(); ++i)
        item(i)->setSelected(false);
}

QVariantList ListaArmadores::ids() const
{
    QVariantList r;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected())
            r.append(item(i)->data(Qt::UserRole).toLongLong());
    return r;
}

QString ListaArmadores::idsTexto() const
{
    QStringList r;
    for (const QVariant& v : ids())
        r.append(QString::number(v.toLongLong()));
    return r.join(QLatin1Char(','));
}

// Each selected item overwrites the name before it, which is why the last one wins; with nothing
// selected the result is empty.
QString ListaArmadores::nomeSelecionado() const
{
    QString nome;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected())
            nome = item(i)->text().section(QLatin1Char('|'), 2, 2).trimmed();
    return nome;
}

// The order is a contract with clausulaTestado() and textoTestado(), which receive the index
// chosen here: a new entry goes at the end, with a case and a heading of its own.
QStringList itensTestado(bool quatro)
{
    QStringList r{QStringLiteral("24 TONELADAS"), QStringLiteral("30 TONELADAS"), QStringLiteral("32 TONELADAS")};
    if (quatro)
        r.append(QStringLiteral("34 TONELADAS"));
    return r;
}

// The clause opens with " AND ", so it has to follow another condition, and campo comes with its
// braces. The classes from 30 up can overlap: a payload of 33000 matches index 1 unless
// trintaAte32 is set, and also matches index 2. An index of -1 falls to the default and filters
// nothing.
QString clausulaTestado(int indice, const QString& campo, bool trintaAte32)
{
    switch (indice) {
    case 0:
        return QStringLiteral(" AND ") + campo + QStringLiteral(" >= 24000 AND ") + campo + QStringLiteral(" < 30000 ");
    case 1:
        return trintaAte32 ? QStringLiteral(" AND ") + campo + QStringLiteral(" >= 30000 AND ") + campo + QStringLiteral(" < 32000 ")
                           : QStringLiteral(" AND ") + campo + QStringLiteral(" >= 30000");
    case 2:
        return QStringLiteral(" AND ") + campo + QStringLiteral(" >= 32000");
    case 3:
        return QStringLiteral(" AND ") + campo + QStringLiteral(" >= 34000");
    default:
        return {};
    }
}

QString textoTestado(int indice)
{
    static const char* const textos[] = {"TESTED FOR 24 TONS", "TESTED FOR 30 TONS", "TESTED FOR 32 TONS", "TESTED FOR 34 TONS"};
    return indice >= 0 && indice < 4 ? QString::fromLatin1(textos[indice]) : QString();
}

QStringList itensTipoCont(const QString& seco)
{
    return {QStringLiteral("TODOS"), QStringLiteral("REEFER"), seco, QStringLiteral("GENSET")};
}

QString clausulaTipoCont(int indice, const QString& alias)
{
    switch (indice) {
    case 1:
        return QStringLiteral(" AND {%1.TYPE_TIPO} ='R' ").arg(alias);
    case 2:
        return QStringLiteral(" AND {%1.TYPE_TIPO} ='S' ").arg(alias);
    case 3:
        return QStringLiteral(" AND ( {%1.TYPE_CODE} ='GENS' OR {%1.TYPE_CODE} ='GEN') ").arg(alias);
    default:
        return {};
    }
}

void escolheDepositoDaSessao(QComboBox* combo)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toLongLong() == sessao().DepotId) {
            combo->setCurrentIndex(i);   // the pair writes the code into its box
            return;
        }
    }
}

QDateEdit* campoData(QWidget* pai, const char* nome)
{
    auto* d = new QDateEdit(pai);
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QDateTimeEdit* campoDataHora(QWidget* pai, const char* nome, const QString& formato)
{
    auto* d = new QDateTimeEdit(pai);
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(formato);
    d->setCalendarPopup(true);
    return d;
}

// Campo comes without braces, since the pattern adds them. Pickers at 08:00 and 17:30 bind
// 08:00:00 and 17:31:00, and the strict "<" keeps 17:31:00 itself out. The text has no leading
// AND, and it is of use only on the runner that received the two parameters.
QString periodoDoMinuto(report::ControleRelatorio& r, const QString& campo, const QDateTimeEdit* inicio, const QDateTimeEdit* fim)
{
    r.defineParametro(QStringLiteral("DataInicial"), aoMinuto(inicio->dateTime()));
    r.defineParametro(QStringLiteral("DataFinal"), fimDoMinuto(fim->dateTime()));
    return QStringLiteral("{%1}>= {?DataInicial} and {%1}< {?DataFinal} ").arg(campo);
}

QDateTime fimDoMinuto(const QDateTime& fim)
{
    // Cutting to the minute comes first: 23:59:30 becomes 23:59:00 and then 00:00:00 of the next
    // day, where adding 60 seconds alone would let in 30 seconds too many.
    return aoMinuto(fim).addSecs(60);
}

void exportaComValores(const report::ControleRelatorio& r, const QList<std::pair<QString, QVariant>>& valores)
{
    report::Pedido p = r.pedido();
    // Both collections are emptied, so no value set for the preview reaches the workbook beside
    // the list given here.
    p.formulas.clear();
    p.valores.clear();
    for (const auto& [nome, valor] : valores)
        if (!nome.trimmed().isEmpty())
            p.valores.insert(nome, valor);
    ExportaRelatorioExcel(p);
}

void acimaDoCentro(QWidget* formulario)
{
    const QSize area = areaCliente();
    // An area 800 high and a form 400 high give 340 - 200 = 140; a form taller than the space is
    // held at 0. With an empty area the property stays unset.
    if (!area.isEmpty())
        formulario->setProperty("qvTopo", qMax(0, int(area.height() / 2.0 * 0.85 - formulario->sizeHint().height() / 2.0)));
}

}  // namespace qv
