#pragma once

// Filling a copy of a shipped .xlsx template, keeping everything the template carries.
//
//     auto modelo = qv::planilha::Modelo::copia(pastaDoPrograma + "/Mascaras/HPL_DAY.xlsx",
//                                               pastaDoPrograma + "/Planilhas/MovDia....xlsx");
//     modelo.escreve(2, 3, QStringLiteral("Date:") + hoje);       // C2
//     modelo.soma(18, 5, qtd);                                     // E18 += qtd (empty counts 0)
//     const QVariant b = modelo.valor(10, 2);                      // B10
//     modelo.salva();
//
// Works on the first worksheet (the first sheet in the workbook's tab order that is a worksheet). Rows and
// columns count from 1. Reads and writes go to memory; salva() writes them into the file.
//
// What salva() changes, and nothing else: the worksheet's XML, where only the cells written are
// rewritten (each keeps its style, s=, and a cell or row that did not exist is inserted in order, with
// the style its row or column gives empty cells), the sheet's <dimension>, the spans of rows that
// received new cells, and the formulas of the sheet, which lose their cached results so that Excel and
// LibreOffice calculate them again over the cells written (LibreOffice trusts a cached result even when
// the workbook asks for recalculation). Texts go in as inline strings, so the shared-string table stays
// as it is. When the workbook has formulas, workbook.xml asks for a full recalculation on opening
// (fullCalcOnLoad); when a written cell held a formula, the calculation chain (calcChain.xml, its
// relationship and content type) is dropped, as Excel rebuilds it. Every other part of the package is
// copied byte for byte.
//
// Values: text, numbers, bool, QDate / QDateTime / QTime (stored as Excel date serials: the cell's own
// number format decides how they show, so date cells of a template carry a date format); a null
// QVariant or empty text empties the cell and keeps its style. valor() gives QString, double, bool, or
// QDate / QDateTime / QTime when the cell's number format is a date or time; an invalid QVariant for an
// empty cell. A formula cell gives its cached result (none after salva(), until a spreadsheet program
// has calculated and saved the workbook); writing it replaces the formula.
//
// Failures throw ErroPlanilha with a Portuguese message: a missing template, a file that is not an .xlsx
// workbook, a cell outside the sheet, soma() on a cell holding text that is not a number, a write into a
// cell that anchors a shared or array formula (the formulas of other cells depend on it).

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

namespace qv::planilha {

namespace detalhe {
struct FolhaXlsx;
}  // namespace detalhe

class Modelo {
public:
    // Copies the template over `destino` (replacing a file of that name) and opens the copy.
    static Modelo copia(const QString& modelo, const QString& destino);
    // Opens an .xlsx workbook to fill in place.
    explicit Modelo(const QString& caminho);
    ~Modelo();
    Modelo(Modelo&&) noexcept;
    Modelo& operator=(Modelo&&) noexcept;

    const QString& caminho() const;

    QVariant valor(int linha, int coluna) const;
    void escreve(int linha, int coluna, const QVariant& valor);
    // Adds `parcela` to the number in the cell (empty or blank text counts 0; text that reads as a number
    // counts as that number) and returns the new value.
    double soma(int linha, int coluna, double parcela);
    // Writes what was written since opening (or the last salva()) into the file.
    void salva();

private:
    std::unique_ptr<detalhe::FolhaXlsx> d;
};

}  // namespace qv::planilha
