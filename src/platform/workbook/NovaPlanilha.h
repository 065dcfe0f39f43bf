#pragma once

// Writing a new formatted workbook (.xlsx) with libxlsxwriter.
//
//     qv::planilha::Pasta pasta(caminho);                       // or Pasta(caminho, {.memoriaConstante = true})
//     const auto titulo = pasta.estilo({.tamanho = 14, .negrito = true, .horizontal = Formato::Horizontal::Centro});
//     const auto valor = pasta.estilo({.formatoNumero = QStringLiteral("#,##0.00")});
//     qv::planilha::Folha& folha = pasta.novaFolha(QStringLiteral("Estoque"));
//     folha.largura(1, 1, 18);
//     folha.mescla(1, 1, 1, 4, QStringLiteral("Relatório"), titulo);
//     folha.escreve(2, 1, QDate::currentDate());               // a real date, shown "dd/mm/yyyy"
//     folha.escreve(2, 2, 1234.5, valor);
//     folha.escreveFormula(3, 2, QStringLiteral("=SUM(B2:B2)"), valor);
//     pasta.fecha();                                            // writes the file; throws ErroPlanilha
//
// Rows and columns count from 1 (A1 is 1, 1), as in Excel. Values are QVariants: text, numbers, bool,
// QDate / QDateTime / QTime (stored as Excel dates with "dd/mm/yyyy", "dd/mm/yyyy hh:mm" or "hh:mm" when
// the style gives no number format; dates before 1900, which Excel cannot hold, are written as text);
// a null QVariant or empty text leaves the cell empty (with its style, when one is given).
// A cell's look is fixed when the cell is written: give the style with the value (libxlsxwriter cannot
// restyle a written cell). Formulas are in Excel's English A1 syntax with commas ("=SUM(B2:B9)").
//
// Constant-memory mode (very large exports): each row is flushed to a temporary file as soon as a later
// row is written, so rows must be written top to bottom; a cell above the last row written throws, and
// a merge that spans rows moves on to its last row (write its value with mescla()). Column widths may
// be set at any time, row heights only before the row is written. Texts go inline, not shared.
//
// The file is written at fecha() into a temporary file beside the destination and then renamed over it,
// so a failed export never leaves a half-written workbook under the destination's name. A Pasta
// destroyed without fecha() writes nothing.

#include <QColor>
#include <QString>
#include <QVariant>

#include <memory>

namespace qv::planilha {

// How a cell looks. An aggregate: give only what differs from the default, in declaration order,
// with designated initialisers ({.negrito = true, .formatoNumero = "0.00"}).
struct Formato {
    enum class Borda : quint8 {
        Nenhuma, Fina, Media, Grossa, Tracejada, Pontilhada, Dupla,
        Fio, MediaTracejada, TracoPonto, MediaTracoPonto, TracoPontoPonto, MediaTracoPontoPonto, TracoPontoInclinado
    };
    enum class Horizontal : quint8 { Geral, Esquerda, Centro, Direita, Justificado, CentroNaSelecao };
    enum class Vertical : quint8 { Inferior, Centro, Superior };

    QString fonte;               // empty: the workbook's default font (Calibri)
    double tamanho = 0;          // points; 0: default (11)
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
    QColor corFonte;             // invalid: automatic
    QColor corFundo;             // invalid: no fill; otherwise a solid fill
    Borda bordaEsquerda = Borda::Nenhuma;
    Borda bordaDireita = Borda::Nenhuma;
    Borda bordaSuperior = Borda::Nenhuma;
    Borda bordaInferior = Borda::Nenhuma;
    QColor corBorda;             // invalid: automatic
    Horizontal horizontal = Horizontal::Geral;
    Vertical vertical = Vertical::Inferior;
    bool quebraTexto = false;
    QString formatoNumero;       // Excel format code: "dd/mm/yyyy", "#,##0.00", "0.00", "@"; empty: General
    int formatoEmbutido = 0;     // with formatoNumero empty: one of Excel's built-in formats by its id (1 to 49),
                                 // whose look follows the reader's locale (14 is the short date)

    // The same border on the four edges.
    Formato& bordas(Borda b)
    {
        bordaEsquerda = bordaDireita = bordaSuperior = bordaInferior = b;
        return *this;
    }

    bool operator==(const Formato&) const = default;
};

class Pasta;

// A style registered in one Pasta (Pasta::estilo); cheap to copy. A default Estilo is the default look.
class Estilo {
public:
    Estilo() = default;

private:
    friend class Pasta;
    friend class Folha;
    Estilo(const void* dono, int indice) : dono_(dono), indice_(indice) {}
    const void* dono_ = nullptr;
    int indice_ = -1;
};

// One worksheet of a Pasta; owned by it. Every method throws ErroPlanilha when libxlsxwriter refuses
// (cell outside the sheet, text longer than 32,767 characters, a row already flushed in
// constant-memory mode).
class Folha {
public:
    ~Folha();
    Folha(const Folha&) = delete;
    Folha& operator=(const Folha&) = delete;

    void escreve(int linha, int coluna, const QVariant& valor, Estilo estilo = {});
    // formula: "=SUM(B2:B9)"; Excel calculates it when the workbook opens.
    void escreveFormula(int linha, int coluna, const QString& formula, Estilo estilo = {});
    // The same with the result the file carries until the formula is calculated again: spreadsheet
    // programs that trust stored results (LibreOffice by default) show it as it is.
    void escreveFormula(int linha, int coluna, const QString& formula, double resultado, Estilo estilo = {});
    // Merges the rectangle and writes the value into it (the style applies to every cell of it).
    void mescla(int linha1, int coluna1, int linha2, int coluna2, const QVariant& valor, Estilo estilo = {});
    // Width of columns coluna1..coluna2 in Excel's character units (what Excel shows as the width).
    void largura(int coluna1, int coluna2, double largura);
    // Height of a row in points.
    void altura(int linha, double pontos);
    void ocultaLinhasDeGrade();
    // Zoom of the sheet's window, 10 to 400 percent.
    void zoom(int percentual);

private:
    friend class Pasta;
    struct Impl;
    explicit Folha(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

class Pasta {
public:
    struct Opcoes {
        bool memoriaConstante = false;
    };

    // Starts a workbook that fecha() writes to `caminho`. Throws ErroPlanilha when the folder does not exist
    // or cannot be written.
    explicit Pasta(const QString& caminho);
    Pasta(const QString& caminho, Opcoes opcoes);
    ~Pasta();
    Pasta(const Pasta&) = delete;
    Pasta& operator=(const Pasta&) = delete;

    // Registers a look once; pass the returned Estilo with every cell that wears it.
    Estilo estilo(const Formato& formato);
    // Adds a worksheet; an empty name gives Excel's "Sheet1", "Sheet2"... Names: up to 31 characters,
    // none of []:*?/\ , unique in the workbook.
    Folha& novaFolha(const QString& nome = {});
    // Writes the file. Throws ErroPlanilha; afterwards the Pasta and its Folhas can no longer be used.
    void fecha();

private:
    friend class Folha;
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace qv::planilha
