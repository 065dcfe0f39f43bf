/*
 * Builds new .xlsx workbooks through libxlsxwriter, in a temporary file beside the destination
 * that takes its name only when the workbook is closed. Pasta owns the library workbook, the
 * styles and the sheets; a Folha keeps a plain pointer into its Pasta and turns 1-based cells and
 * Qt values into library calls. Every cell write checks the position first, then resolves the
 * Estilo to a library format, then turns any library error into an ErroPlanilha. Styles and sheets
 * can be added until fecha(); after it, any further use throws std::logic_error. A Pasta destroyed
 * without fecha() leaves the destination as it was.
 */
#include "platform/workbook/NovaPlanilha.h"

#include "platform/workbook/Celulas.h"
#include "platform/workbook/ErroPlanilha.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTime>

#include <xlsxwriter.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace qv::planilha {

namespace {

// The values index both kFormatoData and the inner arrays of comData, so the order here, the order
// of the formats and the array size of 3 have to change together.
enum TipoData { Dia = 0, DiaHora = 1, SoHora = 2 };

const char* const kFormatoData[] = {"dd/mm/yyyy", "dd/mm/yyyy hh:mm", "hh:mm"};

// libxlsxwriter reads colour 0 as "not set", so black has to go in as its own constant. Any other
// colour is the plain RGB without alpha: 0xFF1E90FF becomes 0x1E90FF.
lxw_color_t cor(const QColor& c)
{
    const lxw_color_t rgb = lxw_color_t(c.rgb() & 0xFFFFFF);
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : rgb;
}

uint8_t borda(Formato::Borda b)
{
    switch (b) {
    case Formato::Borda::Nenhuma: return LXW_BORDER_NONE;
    case Formato::Borda::Fina: return LXW_BORDER_THIN;
    case Formato::Borda::Media: return LXW_BORDER_MEDIUM;
    case Formato::Borda::Grossa: return LXW_BORDER_THICK;
    case Formato::Borda::Tracejada: return LXW_BORDER_DASHED;
    case Formato::Borda::Pontilhada: return LXW_BORDER_DOTTED;
    case Formato::Borda::Dupla: return LXW_BORDER_DOUBLE;
    case Formato::Borda::Fio: return LXW_BORDER_HAIR;
    case Formato::Borda::MediaTracejada: return LXW_BORDER_MEDIUM_DASHED;
    case Formato::Borda::TracoPonto: return LXW_BORDER_DASH_DOT;
    case Formato::Borda::MediaTracoPonto: return LXW_BORDER_MEDIUM_DASH_DOT;
    case Formato::Borda::TracoPontoPonto: return LXW_BORDER_DASH_DOT_DOT;
    case Formato::Borda::MediaTracoPontoPonto: return LXW_BORDER_MEDIUM_DASH_DOT_DOT;
    case Formato::Borda::TracoPontoInclinado: return LXW_BORDER_SLANT_DASH_DOT;
    }
    // Reached by a value that no case names; it draws no border.
    return LXW_BORDER_NONE;
}

// Sets only what the Formato asks for, so an empty font, a size of 0 or an invalid colour leaves
// the library's default. A non-null formatoNumero overrides the number format in fmt; this is how
// a date variant gets its format while sharing the rest of the look.
void aplica(lxw_format* f, const Formato& fmt, const char* formatoNumero)
{
    if (!fmt.fonte.isEmpty())
        format_set_font_name(f, fmt.fonte.toUtf8().constData());
    if (fmt.tamanho > 0)
        format_set_font_size(f, fmt.tamanho);
    if (fmt.negrito)
        format_set_bold(f);
    if (fmt.italico)
        format_set_italic(f);
    if (fmt.sublinhado)
        format_set_underline(f, LXW_UNDERLINE_SINGLE);
    if (fmt.corFonte.isValid())
        format_set_font_color(f, cor(fmt.corFonte));
    if (fmt.corFundo.isValid()) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, cor(fmt.corFundo));
    }
    format_set_left(f, borda(fmt.bordaEsquerda));
    format_set_right(f, borda(fmt.bordaDireita));
    format_set_top(f, borda(fmt.bordaSuperior));
    format_set_bottom(f, borda(fmt.bordaInferior));
    if (fmt.corBorda.isValid())
        format_set_border_color(f, cor(fmt.corBorda));
    // format_set_align keeps horizontal and vertical alignment apart, so the call in the next
    // switch does not undo this one.
    switch (fmt.horizontal) {
    case Formato::Horizontal::Geral: break;
    case Formato::Horizontal::Esquerda: format_set_align(f, LXW_ALIGN_LEFT); break;
    case Formato::Horizontal::Centro: format_set_align(f, LXW_ALIGN_CENTER); break;
    case Formato::Horizontal::Direita: format_set_align(f, LXW_ALIGN_RIGHT); break;
    case Formato::Horizontal::Justificado: format_set_align(f, LXW_ALIGN_JUSTIFY); break;
    case Formato::Horizontal::CentroNaSelecao: format_set_align(f, LXW_ALIGN_CENTER_ACROSS); break;
    }
    switch (fmt.vertical) {
    case Formato::Vertical::Inferior: break;  // Excel's default
    case Formato::Vertical::Centro: format_set_align(f, LXW_ALIGN_VERTICAL_CENTER); break;
    case Formato::Vertical::Superior: format_set_align(f, LXW_ALIGN_VERTICAL_TOP); break;
    }
    if (fmt.quebraTexto)
        format_set_text_wrap(f);
    // One number format wins, in this order: the one passed in, the custom text, the built-in
    // index. Index 0 is Excel's General, which needs no call.
    if (formatoNumero)
        format_set_num_format(f, formatoNumero);
    else if (!fmt.formatoNumero.isEmpty())
        format_set_num_format(f, fmt.formatoNumero.toUtf8().constData());
    else if (fmt.formatoEmbutido > 0 && fmt.formatoEmbutido < 50)
        format_set_num_format_index(f, uint8_t(fmt.formatoEmbutido));
}

// Decides by the type held, not by whether the value converts: the QString "12" is not a number
// here and is stored as text, which keeps codes such as "007" intact.
bool ehNumero(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::SChar: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------

struct Pasta::Impl {
    QString caminho;
    // Deletes its file on destruction unless fecha() has completed, so an abandoned or failed
    // workbook leaves nothing behind.
    std::unique_ptr<QTemporaryFile> temporario;
    QByteArray pastaTemporaria;
    // Null once fecha() has started; confere() and the destructor both rely on that.
    lxw_workbook* livro = nullptr;
    bool memoriaConstante = false;
    // formatos and lxw share the index held by an Estilo, and comData runs one ahead of them.
    // estilo() appends to all three together, and entries are never removed, so an Estilo stays
    // good for the life of its Pasta.
    std::vector<Formato> formatos;
    std::vector<lxw_format*> lxw;
    // Per style (index + 1, the default look at 0): the same look with a date number format.
    std::vector<std::array<lxw_format*, 3>> comData{{nullptr, nullptr, nullptr}};
    std::vector<std::unique_ptr<Folha>> folhas;

    ~Impl()
    {
        if (livro)
            lxw_workbook_free(livro);
    }

    void confere() const
    {
        if (!livro)
            throw std::logic_error("Pasta já fechada");
    }

    // A negative index is the default look and gives a null format, whatever the owner. Otherwise
    // the owner must match, because an index from another Pasta could be in range here and
    // silently pick the wrong look.
    lxw_format* formato(Estilo e, const void* dono) const
    {
        if (e.indice_ < 0)
            return nullptr;
        if (e.dono_ != dono || size_t(e.indice_) >= lxw.size())
            throw std::logic_error("Estilo de outra Pasta");
        return lxw[size_t(e.indice_)];
    }

    // The style to store a date with: the caller's own number format when it has one, else a copy of
    // the look with the default date format.
    lxw_format* formatoDeData(Estilo e, const void* dono, TipoData tipo)
    {
        // Also checks owner and range, so it has to come before the vectors are indexed below.
        lxw_format* proprio = formato(e, dono);
        if (e.indice_ >= 0
            && (!formatos[size_t(e.indice_)].formatoNumero.isEmpty() || formatos[size_t(e.indice_)].formatoEmbutido > 0))
            return proprio;
        // Created on first use and then shared by all cells of that look and kind. Style index 2
        // with DiaHora uses comData[3][1]; the default look, index -1, uses row 0.
        lxw_format*& f = comData[size_t(e.indice_ + 1)][tipo];
        if (!f) {
            f = workbook_add_format(livro);
            aplica(f, e.indice_ >= 0 ? formatos[size_t(e.indice_)] : Formato{}, kFormatoData[tipo]);
        }
        return f;
    }
};

struct Folha::Impl {
    // Not owned: the Pasta::Impl owns this sheet, so it outlives it.
    Pasta::Impl* pasta = nullptr;
    const void* dono = nullptr;
    lxw_worksheet* folha = nullptr;
    QString nome;

    // Runs before the casts to the library's unsigned types, which would hide a bad position:
    // column 65537, less one and cut to 16 bits, would land in column A. It also checks that the
    // workbook is open, since closing frees the sheet and its formats.
    void confereCelula(int linha, int coluna) const
    {
        pasta->confere();
        if (linha < 1 || linha > detalhe::kMaxLinhas || coluna < 1 || coluna > detalhe::kMaxColunas)
            throw ErroPlanilha(QStringLiteral("A célula da linha %1, coluna %2 está fora dos limites da planilha.")
                                   .arg(linha).arg(coluna));
    }

    [[noreturn]] void falha(lxw_error erro, int linha, int coluna) const
    {
        const QString celula = referencia(linha, coluna);
        const QString detalhe = QString::fromUtf8(lxw_strerror(erro));
        // confereCelula has already ruled out a position beyond the sheet, so in constant-memory
        // mode this error means that the row was flushed when a later one was started.
        if (erro == LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE && pasta->memoriaConstante)
            throw ErroPlanilha(QStringLiteral("A linha da célula %1 já foi gravada: neste modo as linhas são "
                                              "escritas em ordem.").arg(celula), detalhe);
        if (erro == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
            throw ErroPlanilha(QStringLiteral("O texto da célula %1 passa de 32.767 caracteres, o máximo de uma "
                                              "célula.").arg(celula), detalhe);
        throw ErroPlanilha(QStringLiteral("Não foi possível escrever a célula %1 da folha %2.").arg(celula, nome),
                           detalhe);
    }

    void confirma(lxw_error erro, int linha, int coluna) const
    {
        if (erro != LXW_NO_ERROR)
            falha(erro, linha, coluna);
    }
};

Folha::Folha(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Folha::~Folha() = default;

// Chooses the cell type from the type held by the QVariant. Values with no usable content, and
// dates Excel cannot store, call this method again as an empty value or as text, so those cases
// follow the same path as a direct call.
void Folha::escreve(int linha, int coluna, const QVariant& valor, Estilo estilo)
{
    d->confereCelula(linha, coluna);
    const lxw_row_t l = lxw_row_t(linha - 1);
    const lxw_col_t c = lxw_col_t(coluna - 1);
    lxw_worksheet* ws = d->folha;

    // In Qt 6 isNull() does not look into the contained value, so an invalid QDate or an empty
    // QString passes this test and is sent back here by the checks below. Without a style there is
    // nothing to store for an empty cell, and the sheet is left untouched.
    if (!valor.isValid() || valor.isNull()) {
        lxw_format* f = d->pasta->formato(estilo, d->dono);
        if (f)
            d->confirma(worksheet_write_blank(ws, l, c, f), linha, coluna);
        return;
    }
    switch (valor.typeId()) {
    case QMetaType::Bool:
        d->confirma(worksheet_write_boolean(ws, l, c, valor.toBool(), d->pasta->formato(estilo, d->dono)), linha, coluna);
        return;
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        // The date and time as the user reads them; no conversion through a time zone (a local
        // QDateTime built here would cost a time-zone lookup per cell).
        const bool soDia = valor.typeId() == QMetaType::QDate;
        const QDateTime dt = soDia ? QDateTime() : valor.toDateTime();
        const QDate dia = soDia ? valor.toDate() : dt.date();
        const QTime hora = soDia ? QTime(0, 0) : dt.time();
        if (!dia.isValid() || !hora.isValid()) {
            escreve(linha, coluna, QVariant(), estilo);
            return;
        }
        // The text is written with the caller's own style, not a date variant: 1 February 1890 at
        // 08:05 becomes "01/02/1890 08:05", without seconds.
        if (dia.year() < 1900) {  // before Excel's calendar: kept as the text the user would read
            escreve(linha, coluna,
                    soDia ? dia.toString(QStringLiteral("dd/MM/yyyy"))
                          : dia.toString(QStringLiteral("dd/MM/yyyy ")) + hora.toString(QStringLiteral("HH:mm")),
                    estilo);
            return;
        }
        // Seconds carry the milliseconds as a fraction: 7 s and 250 ms give 7.25. The library
        // turns the whole into a serial, so 5 March 2024 at 12:00 is stored as 45356.5.
        lxw_datetime x{dia.year(), dia.month(), dia.day(), hora.hour(), hora.minute(),
                       hora.second() + hora.msec() / 1000.0};
        d->confirma(worksheet_write_datetime(ws, l, c, &x, d->pasta->formatoDeData(estilo, d->dono, soDia ? Dia : DiaHora)),
                    linha, coluna);
        return;
    }
    case QMetaType::QTime:
        d->confirma(worksheet_write_number(ws, l, c, detalhe::paraSerial(valor),
                                           d->pasta->formatoDeData(estilo, d->dono, SoHora)),
                    linha, coluna);
        return;
    default:
        break;
    }
    if (ehNumero(valor)) {
        const double x = valor.toDouble();
        // A worksheet cell has no numeric form for NaN or infinity, so these stop here instead of
        // reaching the file.
        if (!std::isfinite(x))
            throw ErroPlanilha(QStringLiteral("O valor da célula %1 não é um número válido.").arg(referencia(linha, coluna)));
        d->confirma(worksheet_write_number(ws, l, c, x, d->pasta->formato(estilo, d->dono)), linha, coluna);
        return;
    }
    const QString texto = valor.toString();
    if (texto.isEmpty()) {
        escreve(linha, coluna, QVariant(), estilo);
        return;
    }
    d->confirma(worksheet_write_string(ws, l, c, texto.toUtf8().constData(), d->pasta->formato(estilo, d->dono)),
                linha, coluna);
}

// libxlsxwriter does not calculate: the cell holds 0 as its cached result until a spreadsheet
// program recalculates it. Where a reader may show cached results, use the overload that takes the
// result.
void Folha::escreveFormula(int linha, int coluna, const QString& formula, Estilo estilo)
{
    d->confereCelula(linha, coluna);
    d->confirma(worksheet_write_formula(d->folha, lxw_row_t(linha - 1), lxw_col_t(coluna - 1),
                                        formula.toUtf8().constData(), d->pasta->formato(estilo, d->dono)),
                linha, coluna);
}

void Folha::escreveFormula(int linha, int coluna, const QString& formula, double resultado, Estilo estilo)
{
    d->confereCelula(linha, coluna);
    d->confirma(worksheet_write_formula_num(d->folha, lxw_row_t(linha - 1), lxw_col_t(coluna - 1), formula.toUtf8().constData(),
                                            d->pasta->formato(estilo, d->dono), resultado),
                linha, coluna);
}

// Merges with a text first and then, for any other type, writes the first cell again through
// escreve(), which gives it the right cell type and, for dates, the date format.
void Folha::mescla(int linha1, int coluna1, int linha2, int coluna2, const QVariant& valor, Estilo estilo)
{
    d->confereCelula(linha1, coluna1);
    d->confereCelula(linha2, coluna2);
    if (linha2 < linha1 || coluna2 < coluna1)
        throw std::invalid_argument("mescla: intervalo invertido");
    const bool texto = !valor.isValid() || valor.isNull() || valor.typeId() == QMetaType::QString;
    const QByteArray primeiro = texto ? valor.toString().toUtf8() : QByteArray();
    // Merging fills the remaining cells with blanks, so a range such as B2:B3 moves on to row 3
    // and flushes row 2, and B2 could no longer receive its value. Within one row the first cell
    // can still be rewritten. The test comes before the merge so that nothing is half done.
    if (!texto && d->pasta->memoriaConstante && linha2 > linha1)
        throw ErroPlanilha(QStringLiteral("Neste modo só um texto pode ocupar as células mescladas %1:%2.")
                               .arg(referencia(linha1, coluna1), referencia(linha2, coluna2)));
    lxw_format* f = d->pasta->formato(estilo, d->dono);
    d->confirma(worksheet_merge_range(d->folha, lxw_row_t(linha1 - 1), lxw_col_t(coluna1 - 1), lxw_row_t(linha2 - 1),
                                      lxw_col_t(coluna2 - 1), primeiro.constData(), f),
                linha1, coluna1);
    // libxlsxwriter merges with a text; any other value goes into the first cell afterwards, as its
    // documentation advises.
    if (!texto)
        escreve(linha1, coluna1, valor, estilo);
}

void Folha::largura(int coluna1, int coluna2, double largura)
{
    // Row 1 only fills the place of a row: what is checked is the column.
    d->confereCelula(1, coluna1);
    d->confereCelula(1, coluna2);
    d->confirma(worksheet_set_column(d->folha, lxw_col_t(coluna1 - 1), lxw_col_t(coluna2 - 1), largura, nullptr), 1,
                coluna1);
}

void Folha::altura(int linha, double pontos)
{
    d->confereCelula(linha, 1);
    d->confirma(worksheet_set_row(d->folha, lxw_row_t(linha - 1), pontos, nullptr), linha, 1);
}

void Folha::ocultaLinhasDeGrade()
{
    d->pasta->confere();
    worksheet_gridlines(d->folha, LXW_HIDE_ALL_GRIDLINES);
}

void Folha::zoom(int percentual)
{
    d->pasta->confere();
    // Clamped before the cast, so 5 or -20 gives 10 and 1000 gives 400, and a negative value
    // cannot wrap to a large unsigned one.
    worksheet_set_zoom(d->folha, uint16_t(qBound(10, percentual, 400)));
}

// ---------------------------------------------------------------------------------------------------

Pasta::Pasta(const QString& caminho) : Pasta(caminho, Opcoes{}) {}

Pasta::Pasta(const QString& caminho, Opcoes opcoes) : d(std::make_unique<Impl>())
{
    d->caminho = caminho;
    d->memoriaConstante = opcoes.memoriaConstante;
    const QFileInfo info(caminho);
    // The file sits in the destination's own folder, so the move in fecha() stays on one file
    // system and a folder that cannot be written to shows up now, before any work is done.
    d->temporario = std::make_unique<QTemporaryFile>(info.absoluteDir().filePath(
        QStringLiteral(".") + info.fileName() + QStringLiteral("-XXXXXX")));
    if (!d->temporario->open())
        throw ErroPlanilha(QStringLiteral("Não é possível gravar a planilha %1 na pasta %2.")
                               .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath())),
                           d->temporario->errorString());
    // Only the handle is released; the file and its unique name stay, and the library writes to it
    // by name.
    d->temporario->close();
    lxw_workbook_options op{};
    op.constant_memory = opcoes.memoriaConstante ? LXW_TRUE : LXW_FALSE;
    // The rows flushed in constant-memory mode wait in temporary files: beside the workbook, on disk,
    // rather than in a /tmp that may live in memory.
    d->pastaTemporaria = QFile::encodeName(info.absolutePath());
    op.tmpdir = d->pastaTemporaria.data();
    d->livro = workbook_new_opt(QFile::encodeName(d->temporario->fileName()).constData(), &op);
    if (!d->livro)
        throw ErroPlanilha(QStringLiteral("Não foi possível criar a planilha %1.").arg(info.fileName()));
}

Pasta::~Pasta() = default;

Estilo Pasta::estilo(const Formato& formato)
{
    d->confere();
    // Equal formats share one library format, so callers may ask for the same look again and again
    // without adding styles to the file. The search is linear: in a loop over many cells, keep the
    // returned Estilo.
    for (size_t i = 0; i < d->formatos.size(); ++i) {
        if (d->formatos[i] == formato)
            return Estilo(this, int(i));
    }
    lxw_format* f = workbook_add_format(d->livro);
    if (!f)
        throw ErroPlanilha(QStringLiteral("Não foi possível criar o formato da planilha."));
    aplica(f, formato, nullptr);
    d->formatos.push_back(formato);
    d->lxw.push_back(f);
    d->comData.push_back({nullptr, nullptr, nullptr});
    return Estilo(this, int(d->formatos.size() - 1));
}

// The reference stays valid as more sheets are added, because the vector holds pointers and
// growing it does not move the Folha objects.
Folha& Pasta::novaFolha(const QString& nome)
{
    d->confere();
    const QByteArray utf8 = nome.toUtf8();
    if (!nome.isEmpty()) {
        const lxw_error erro = workbook_validate_sheet_name(d->livro, utf8.constData());
        if (erro != LXW_NO_ERROR)
            throw ErroPlanilha(QStringLiteral("O nome de folha \"%1\" não é aceito: até 31 caracteres, sem []:*?/\\ "
                                              "e sem repetir outra folha.").arg(nome),
                               QString::fromUtf8(lxw_strerror(erro)));
    }
    lxw_worksheet* ws = workbook_add_worksheet(d->livro, nome.isEmpty() ? nullptr : utf8.constData());
    if (!ws)
        throw ErroPlanilha(QStringLiteral("Não foi possível criar a folha \"%1\".").arg(nome));
    auto impl = std::make_unique<Folha::Impl>();
    impl->pasta = d.get();
    impl->dono = this;
    impl->folha = ws;
    // Follows the library's own naming of unnamed sheets, counted over all sheets: the third one
    // is Sheet3 even if the first two had names. It serves the error messages.
    impl->nome = nome.isEmpty() ? QStringLiteral("Sheet%1").arg(d->folhas.size() + 1) : nome;
    d->folhas.push_back(std::unique_ptr<Folha>(new Folha(std::move(impl))));
    return *d->folhas.back();
}

// Can run once only. The library workbook is gone even when a step fails, so a retry means
// building a new Pasta; the temporary file is then deleted with this one.
void Pasta::fecha()
{
    d->confere();
    const QFileInfo info(d->caminho);
    lxw_workbook* livro = d->livro;
    // Cleared before the call, so that ~Impl does not free the workbook a second time.
    d->livro = nullptr;  // workbook_close frees it whatever happens
    const lxw_error erro = workbook_close(livro);
    if (erro != LXW_NO_ERROR)
        throw ErroPlanilha(QStringLiteral("Não foi possível gravar a planilha %1.").arg(info.fileName()),
                           QString::fromUtf8(lxw_strerror(erro)));
    const QString temporario = d->temporario->fileName();
    // The temporary file is private to its owner; the workbook gets the permissions of the file it
    // replaces, or those of an ordinary document.
    QFile::setPermissions(temporario, QFile::exists(d->caminho)
                                          ? QFile::permissions(d->caminho)
                                          : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                                | QFile::ReadGroup | QFile::ReadOther);
    // QFile::rename does not overwrite, so the old file has to go first. If it cannot be removed,
    // it stays in place with its old content.
    if (QFile::exists(d->caminho) && !QFile::remove(d->caminho))
        throw ErroPlanilha(QStringLiteral("O arquivo %1 está em uso ou protegido; feche-o e tente de novo.")
                               .arg(info.fileName()));
    if (!QFile::rename(temporario, d->caminho))
        throw ErroPlanilha(QStringLiteral("Não foi possível gravar a planilha %1.").arg(info.fileName()));
    // Left on until the move has succeeded, so that any throw above still has the temporary file
    // cleaned up.
    d->temporario->setAutoRemove(false);
}

}  // namespace qv::planilha
