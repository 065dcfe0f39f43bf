#pragma once

#include <QString>

#include <memory>

class QSqlQuery;

namespace qv {

namespace planilha {
class Pasta;
class Folha;
}

// Writes the rows of a query into formatted, paged sheets of a workbook (.xlsx): on every page a
// merged bold title, a heading row of the field names (bold, filled) and the data rows, all with thin
// borders; after the last row "Total:" and the number of rows. One object fills several sheets of one
// workbook (one GerarPlanilha per sheet, ExcelAtivo set from the second on); Salvar writes the workbook.
//
//     clsExcel x;
//     x.Titulo(QStringLiteral("Inventário"));
//     x.LinPagina(50);
//     QSqlQuery q = banco().exec(...);
//     if (x.GerarPlanilha(q)) {
//         x.Caminho(pasta);
//         x.NomeArquivo(QStringLiteral("Inventario"));   // saved as Inventario.xlsx
//         x.Salvar();
//     }
//
// Fields go to columns left to right, as many as the sheet holds (16,384). The properties are named as
// the system names them, each with its reading and its writing overload.
class clsExcel {
public:
    // The folder "TEMP" of the program folder is created when missing; the defaults are set.
    clsExcel();
    ~clsExcel();
    clsExcel(const clsExcel&) = delete;
    clsExcel& operator=(const clsExcel&) = delete;

    // Title of every page ("Sem Titulo").
    void Titulo(const QString& titulo) { titulo_ = titulo; }
    QString Titulo() const { return titulo_; }
    // Data rows per page (50); a page is started again after this many rows (0 or less: every row opens
    // a page).
    void LinPagina(int linhas) { linPagina_ = linhas; }
    int LinPagina() const { return linPagina_; }
    // File name of Salvar ("Planilha.xlsx"): an empty name is ignored; the workbook is an .xlsx, so a
    // name gets ".xlsx" in place of an ".xls" ending, and after a name without it.
    void NomeArquivo(const QString& nome);
    QString NomeArquivo() const { return nomeArquivo_; }
    // Folder of Salvar (empty: the program folder's "TEMP"); an empty text is ignored, and the folder
    // always ends with a separator.
    void Caminho(const QString& caminho);
    QString Caminho() const { return caminho_; }
    // Name of the next sheet (empty: "Plan" and the sheet's number).
    void NomePasta(const QString& nome) { nomePasta_ = nome; }
    // True: the next GerarPlanilha adds its sheet to the active workbook (also after a Salvar); false: it
    // starts a new workbook, and an earlier one with unsaved sheets goes to the desktop as it stands.
    void ExcelAtivo(bool ativo) { excelAtivo_ = ativo; }
    // Kept; nothing draws it.
    void Figura(const QString& figura) { figura_ = figura; }
    // A field to break by: each of its values gets a sheet of its own, named after the value, with its
    // own pages and total. Empty: no break.
    void CampoQuebra(const QString& campo) { campoQuebra_ = campo; }

    // Writes the query's rows (from the current position on) into the next sheet. True when every row
    // was written; a failure (the sheet, the workbook, the query) gives false without a message, and
    // what was written stays. Each column is as wide as the larger of its field's size and its name.
    bool GerarPlanilha(QSqlQuery& rs);
    // Writes the active workbook to Caminho (or the default folder) + NomeArquivo, replacing a file of
    // that name; it may be saved again. Throws planilha::ErroPlanilha when no workbook was started or it
    // cannot be written.
    void Salvar();

    // The default folder (program folder + "/TEMP/").
    static QString pastaPadrao();

private:
    struct Estado;
    bool gera(QSqlQuery& rs);
    // Releases the active workbook to the user: one with unsaved sheets is written to the default folder
    // and opened on the desktop, one saved since its last sheet is opened as saved.
    void entregaAoUsuario();

    QString titulo_ = QStringLiteral("Sem Titulo");
    int linPagina_ = 50;
    QString nomeArquivo_ = QStringLiteral("Planilha.xlsx");
    QString caminho_;
    QString nomePasta_;
    bool excelAtivo_ = false;
    QString figura_;
    QString campoQuebra_;
    int folhas_ = 0;                       // sheets written in the current workbook
    std::unique_ptr<Estado> estado_;       // the workbook being written
    QString salvo_;                        // where the active workbook was last saved
};

}  // namespace qv
