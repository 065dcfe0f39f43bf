#pragma once

// Pieces the report forms share: the list of shipping lines, the fixed lists, the clauses that several
// reports write the same way, and the export of a report with the formula values of its own slots.

#include <QDateTime>
#include <QListWidget>
#include <QString>
#include <QVariant>

#include "reports/dados/Relatorios.h"

#include <utility>

class QComboBox;
class QDateEdit;
class QDateTimeEdit;

namespace qv {

namespace report {
class ControleRelatorio;
}

// The text of a line-list item: a blank, the id in exactly three digits (the last three: 1234 shows
// "234"), " |", the code trimmed and padded or cut to five characters, " |", the name trimmed.
QString textoItemArmador(qlonglong id, const QString& codigo, const QString& nome);

// The list of shipping lines and lessors of the report forms: several items selectable, fixed-pitch
// font, item data the line's ARM_ID.
class ListaArmadores : public QListWidget {
    Q_OBJECT
public:
    explicit ListaArmadores(QWidget* pai = nullptr);
    // Fills the list with the active lines; soInternet: only those released for the report lists
    // (ARM_INTERNET 'T'). In the order of their ids.
    void carrega(bool soInternet);
    // The same with the form's own filter (the status report leaves out removed lines).
    void carrega(dados::FiltroLinhas filtro);
    void selecionaTodos();
    void desmarca();
    // The ids of the selected lines, in list order.
    QVariantList ids() const;
    // The same, joined by "," ("3,17,25").
    QString idsTexto() const;
    // The name part of the last selected line's item (the third "|"-separated part, trimmed).
    QString nomeSelecionado() const;
};

// The container-kind list of the report forms: "TODOS" (no filter), "REEFER", "DRY" (or the form's
// own text for the dry kind), "GENSET".
QStringList itensTipoCont(const QString& seco = QStringLiteral("DRY"));
// The clause of the chosen kind on the type fields of `alias` (CNTR_TYPE, or a view that carries
// TYPE_TIPO and TYPE_CODE): 1 reefer, 2 dry, 3 gensets (codes 'GENS' and 'GEN'); nothing otherwise.
QString clausulaTipoCont(int indice, const QString& alias = QStringLiteral("CNTR_TYPE"));

// The payload-class list "24 TONELADAS", "30 TONELADAS", "32 TONELADAS" (and "34 TONELADAS" with
// quatro), the clause of the chosen class on the payload field `campo` ("{CONTAINER.CNTR_PAYLOAD}"):
// 24 up to 30 tons; 30 tons and more (or up to 32 with trintaAte32); 32 and more; 34 and more; nothing
// for no choice. And the heading of the class ("TESTED FOR 24 TONS"), empty for no choice.
QStringList itensTestado(bool quatro = false);
QString clausulaTestado(int indice, const QString& campo, bool trintaAte32 = false);
QString textoTestado(int indice);

// Chooses, in a depot list already loaded (the depot's id as item data), the depot the user works in;
// the list stays as it is when that depot is not in it.
void escolheDepositoDaSessao(QComboBox* combo);

// A date picker shown "dd/MM/yyyy" / a date-and-time picker shown "dd/MM/yyyy HH:mm".
QDateEdit* campoData(QWidget* pai, const char* nome);
QDateTimeEdit* campoDataHora(QWidget* pai, const char* nome, const QString& formato = QStringLiteral("dd/MM/yyyy HH:mm"));

// The exclusive upper bound of a period that ends at the minute a picker shows: the next minute, so
// that the whole last minute (23:59:30 of a period ending 23:59) is in.
QDateTime fimDoMinuto(const QDateTime& fim);
// The period of two pickers shown to the minute, on a report: binds {?DataInicial} (the start of the
// first's minute) and {?DataFinal} (the minute after the second's) and gives the clause that keeps the
// field within them, "{campo}>= {?DataInicial} and {campo}< {?DataFinal} ": whatever seconds the pickers
// hold unseen, the first and the last minute are in whole.
QString periodoDoMinuto(report::ControleRelatorio& r, const QString& campo, const QDateTimeEdit* inicio, const QDateTimeEdit* fim);

// Exports to a workbook the report the runner holds, with exactly these formula values (the export's
// slots; a blank name skips its slot) in place of those the preview gets: the rows are the same, the
// headings are the export's.
void exportaComValores(const report::ControleRelatorio& r, const QList<std::pair<QString, QVariant>>& valores);

// Opens the form a little above the middle of the main window's client area: its top at 0.85 of half
// the area's height less half its own (call at the end of its constructor, once its controls exist).
void acimaDoCentro(QWidget* formulario);

}  // namespace qv
