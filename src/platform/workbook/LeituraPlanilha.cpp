#include "platform/workbook/LeituraPlanilha.h"

#include "platform/workbook/Celulas.h"
#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/ModeloXlsx.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTime>

#include <freexl.h>
#include <orcus/format_detection.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/spreadsheet/import_interface.hpp>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace qv::planilha {

namespace {

namespace ss = orcus::spreadsheet;
namespace iface = orcus::spreadsheet::iface;

QString nomeArquivo(const QString& caminho)
{
    return QFileInfo(caminho).fileName();
}

QString deUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// ---------------------------------------------------------------------------------------------------
// liborcus hands an .ods file's content to an import factory; this one keeps the values of the first
// sheet and the shared strings. (.ods marks dates and times in the cell itself.)

struct Celula {
    enum Tipo : quint8 { Vazia, Numero, Texto, Compartilhado, Logico, Data };
    Tipo tipo = Vazia;
    double numero = 0;
    size_t indice = 0;
    QString texto;
    QVariant data;
};

using Grade = std::map<std::pair<ss::row_t, ss::col_t>, Celula>;

class Compartilhadas final : public iface::import_shared_strings {
public:
    std::vector<QString> textos;

    size_t append(std::string_view s) override
    {
        textos.push_back(deUtf8(s));
        return textos.size() - 1;
    }
    size_t add(std::string_view s) override
    {
        const auto [it, novo] = indices_.try_emplace(std::string(s), textos.size());
        if (novo)
            textos.push_back(deUtf8(s));
        return it->second;
    }
    void set_segment_font(size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void append_segment(std::string_view s) override { segmentos_.append(s); }
    size_t commit_segments() override
    {
        const size_t i = append(segmentos_);
        segmentos_.clear();
        return i;
    }

private:
    std::unordered_map<std::string, size_t> indices_;
    std::string segmentos_;
};

// liborcus's .ods import needs somewhere to put the styles; nothing of them is kept.
class Estilos final : public iface::import_styles {
public:
    void set_font_count(size_t) override {}
    void set_font_bold(bool) override {}
    void set_font_italic(bool) override {}
    void set_font_name(std::string_view) override {}
    void set_font_size(double) override {}
    void set_font_underline(ss::underline_t) override {}
    void set_font_underline_width(ss::underline_width_t) override {}
    void set_font_underline_mode(ss::underline_mode_t) override {}
    void set_font_underline_type(ss::underline_type_t) override {}
    void set_font_underline_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void set_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void set_strikethrough_style(ss::strikethrough_style_t) override {}
    void set_strikethrough_type(ss::strikethrough_type_t) override {}
    void set_strikethrough_width(ss::strikethrough_width_t) override {}
    void set_strikethrough_text(ss::strikethrough_text_t) override {}
    size_t commit_font() override { return 0; }
    void set_fill_count(size_t) override {}
    void set_fill_pattern_type(ss::fill_pattern_t) override {}
    void set_fill_fg_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void set_fill_bg_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    size_t commit_fill() override { return 0; }
    void set_border_count(size_t) override {}
    void set_border_style(ss::border_direction_t, ss::border_style_t) override {}
    void set_border_color(ss::border_direction_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                          ss::color_elem_t) override {}
    void set_border_width(ss::border_direction_t, double, orcus::length_unit_t) override {}
    size_t commit_border() override { return 0; }
    void set_cell_hidden(bool) override {}
    void set_cell_locked(bool) override {}
    void set_cell_print_content(bool) override {}
    void set_cell_formula_hidden(bool) override {}
    size_t commit_cell_protection() override { return 0; }
    void set_number_format_count(size_t) override {}
    void set_number_format_identifier(size_t) override {}
    void set_number_format_code(std::string_view) override {}
    size_t commit_number_format() override { return 0; }
    void set_cell_xf_count(size_t) override {}
    void set_cell_style_xf_count(size_t) override {}
    void set_dxf_count(size_t) override {}
    void set_xf_font(size_t) override {}
    void set_xf_fill(size_t) override {}
    void set_xf_border(size_t) override {}
    void set_xf_protection(size_t) override {}
    void set_xf_number_format(size_t) override {}
    void set_xf_style_xf(size_t) override {}
    void set_xf_apply_alignment(bool) override {}
    void set_xf_horizontal_alignment(ss::hor_alignment_t) override {}
    void set_xf_vertical_alignment(ss::ver_alignment_t) override {}
    size_t commit_cell_xf() override { return 0; }
    size_t commit_cell_style_xf() override { return 0; }
    size_t commit_dxf() override { return 0; }
    void set_cell_style_count(size_t) override {}
    void set_cell_style_name(std::string_view) override {}
    void set_cell_style_xf(size_t) override {}
    void set_cell_style_builtin(size_t) override {}
    void set_cell_style_parent_name(std::string_view) override {}
    size_t commit_cell_style() override { return 0; }
};

class Configuracao final : public iface::import_global_settings {
public:
    void set_origin_date(int, int, int) override {}
    void set_default_formula_grammar(ss::formula_grammar_t g) override { gramatica_ = g; }
    ss::formula_grammar_t get_default_formula_grammar() const override { return gramatica_; }
    void set_character_set(orcus::character_set_t) override {}

private:
    ss::formula_grammar_t gramatica_ = ss::formula_grammar_t::unknown;
};

class Formula final : public iface::import_formula {
public:
    explicit Formula(Grade* grade) : grade_(grade) {}
    void set_position(ss::row_t row, ss::col_t col) override
    {
        linha_ = row;
        coluna_ = col;
        resultado_ = Celula();
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(size_t) override {}
    void set_result_string(std::string_view s) override
    {
        resultado_.tipo = Celula::Texto;
        resultado_.texto = deUtf8(s);
    }
    void set_result_value(double v) override
    {
        resultado_.tipo = Celula::Numero;
        resultado_.numero = v;
    }
    void set_result_bool(bool v) override
    {
        resultado_.tipo = Celula::Logico;
        resultado_.numero = v ? 1 : 0;
    }
    void set_result_empty() override { resultado_.tipo = Celula::Vazia; }
    void commit() override
    {
        if (!grade_)
            return;
        (*grade_)[{linha_, coluna_}] = resultado_;
    }

private:
    Grade* grade_;
    ss::row_t linha_ = 0;
    ss::col_t coluna_ = 0;
    Celula resultado_;
};

class FormulaMatricial final : public iface::import_array_formula {
public:
    explicit FormulaMatricial(Grade* grade) : grade_(grade) {}
    void set_range(const ss::range_t&) override {}
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_result_string(ss::row_t row, ss::col_t col, std::string_view s) override
    {
        if (grade_) {
            Celula& c = (*grade_)[{row, col}];
            c.tipo = Celula::Texto;
            c.texto = deUtf8(s);
        }
    }
    void set_result_value(ss::row_t row, ss::col_t col, double v) override
    {
        if (grade_) {
            Celula& c = (*grade_)[{row, col}];
            c.tipo = Celula::Numero;
            c.numero = v;
        }
    }
    void set_result_bool(ss::row_t row, ss::col_t col, bool v) override
    {
        if (grade_) {
            Celula& c = (*grade_)[{row, col}];
            c.tipo = Celula::Logico;
            c.numero = v ? 1 : 0;
        }
    }
    void set_result_empty(ss::row_t, ss::col_t) override {}
    void commit() override {}

private:
    Grade* grade_;
};

// The first sheet keeps its cells; the other sheets are read and forgotten (grade == nullptr).
class Folha final : public iface::import_sheet {
public:
    explicit Folha(Grade* grade) : grade_(grade), formula_(grade), matricial_(grade) {}

    iface::import_formula* get_formula() override { return &formula_; }
    iface::import_array_formula* get_array_formula() override { return &matricial_; }

    void set_auto(ss::row_t row, ss::col_t col, std::string_view s) override
    {
        if (Celula* c = celula(row, col)) {
            c->tipo = Celula::Texto;
            c->texto = deUtf8(s);
        }
    }
    void set_string(ss::row_t row, ss::col_t col, ss::string_id_t indice) override
    {
        if (Celula* c = celula(row, col)) {
            c->tipo = Celula::Compartilhado;
            c->indice = indice;
        }
    }
    void set_value(ss::row_t row, ss::col_t col, double v) override
    {
        if (Celula* c = celula(row, col)) {
            c->tipo = Celula::Numero;
            c->numero = v;
        }
    }
    void set_bool(ss::row_t row, ss::col_t col, bool v) override
    {
        if (Celula* c = celula(row, col)) {
            c->tipo = Celula::Logico;
            c->numero = v ? 1 : 0;
        }
    }
    void set_date_time(ss::row_t row, ss::col_t col, int ano, int mes, int dia, int hora, int minuto,
                       double segundo) override
    {
        if (Celula* c = celula(row, col)) {
            const int ms = int(std::lround(segundo * 1000));
            const QTime t = QTime(hora, minuto).addMSecs(ms);
            c->tipo = Celula::Data;
            c->data = hora == 0 && minuto == 0 && ms == 0 ? QVariant(QDate(ano, mes, dia))
                                                          : QVariant(QDateTime(QDate(ano, mes, dia), t));
        }
    }
    void set_format(ss::row_t, ss::col_t, size_t) override {}
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, size_t) override {}
    void fill_down_cells(ss::row_t linha, ss::col_t coluna, ss::row_t quantas) override
    {
        if (!grade_)
            return;
        const auto origem = grade_->find({linha, coluna});
        if (origem == grade_->end())
            return;
        const Celula c = origem->second;
        for (ss::row_t i = 1; i <= quantas; ++i)
            (*grade_)[{linha + i, coluna}] = c;
    }
    ss::range_size_t get_sheet_size() const override
    {
        return {detalhe::kMaxLinhas, detalhe::kMaxColunas};
    }

private:
    Celula* celula(ss::row_t row, ss::col_t col) { return grade_ ? &(*grade_)[{row, col}] : nullptr; }

    Grade* grade_;
    Formula formula_;
    FormulaMatricial matricial_;
};

// Cell and range addresses in A1 notation, as .xlsx writes them ("B7", "$B$7", "Folha!B7:C9").
class Enderecos final : public iface::import_reference_resolver {
public:
    ss::src_address_t resolve_address(std::string_view texto) override
    {
        QString ref = deUtf8(texto);
        const qsizetype exclamacao = ref.lastIndexOf(u'!');
        if (exclamacao >= 0)
            ref = ref.mid(exclamacao + 1);
        ref.remove(u'$');
        int linha = 0, coluna = 0;
        if (!leReferencia(ref, linha, coluna))
            throw std::invalid_argument("endereço inválido: " + std::string(texto));
        return {0, linha - 1, coluna - 1};
    }
    ss::src_range_t resolve_range(std::string_view texto) override
    {
        const size_t doisPontos = texto.find(':');
        if (doisPontos == std::string_view::npos) {
            const auto a = resolve_address(texto);
            return {a, a};
        }
        return {resolve_address(texto.substr(0, doisPontos)), resolve_address(texto.substr(doisPontos + 1))};
    }
};

class Fabrica final : public iface::import_factory {
public:
    Grade grade;
    Compartilhadas compartilhadas;
    Estilos estilos;
    Configuracao configuracao;

    iface::import_global_settings* get_global_settings() override { return &configuracao; }
    iface::import_shared_strings* get_shared_strings() override { return &compartilhadas; }
    iface::import_styles* get_styles() override { return &estilos; }
    iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override
    {
        return &enderecos_;
    }
    iface::import_sheet* append_sheet(ss::sheet_t indice, std::string_view nome) override
    {
        if (indice == 0) {
            nomePrimeira_ = std::string(nome);
            return &primeira_;
        }
        return &outras_;
    }
    iface::import_sheet* get_sheet(std::string_view nome) override
    {
        return nome == nomePrimeira_ ? static_cast<iface::import_sheet*>(&primeira_) : &outras_;
    }
    iface::import_sheet* get_sheet(ss::sheet_t indice) override
    {
        return indice == 0 ? static_cast<iface::import_sheet*>(&primeira_) : &outras_;
    }
    void finalize() override {}

private:
    Enderecos enderecos_;
    std::string nomePrimeira_;
    Folha primeira_{&grade};
    Folha outras_{nullptr};
};

QList<QVariantList> paraLinhas(const Fabrica& f)
{
    QList<QVariantList> linhas;
    for (const auto& [pos, c] : f.grade) {
        QVariant v;
        switch (c.tipo) {
        case Celula::Vazia:
            continue;
        case Celula::Texto:
            v = c.texto;
            break;
        case Celula::Compartilhado:
            v = c.indice < f.compartilhadas.textos.size() ? f.compartilhadas.textos[c.indice] : QString();
            break;
        case Celula::Logico:
            v = c.numero != 0;
            break;
        case Celula::Data:
            v = c.data;
            break;
        case Celula::Numero:
            v = c.numero;
            break;
        }
        const auto [linha, coluna] = pos;
        while (linhas.size() <= qsizetype(linha))
            linhas.append(QVariantList());
        QVariantList& l = linhas[qsizetype(linha)];
        while (l.size() < qsizetype(coluna))
            l.append(QVariant());
        l.append(v);
    }
    return linhas;
}

[[noreturn]] void ilegivel(const QString& caminho, const QString& detalhe)
{
    throw ErroPlanilha(QStringLiteral("O arquivo %1 não pôde ser lido: está danificado ou protegido por senha.")
                           .arg(nomeArquivo(caminho)),
                       detalhe);
}

QList<QVariantList> leOds(const QString& caminho, const QByteArray& conteudo)
{
    Fabrica fabrica;
    try {
        orcus::orcus_ods filtro(&fabrica);
        filtro.read_stream(std::string_view(conteudo.constData(), size_t(conteudo.size())));
    } catch (const std::exception& e) {
        ilegivel(caminho, QString::fromUtf8(e.what()));
    }
    return paraLinhas(fabrica);
}

QList<QVariantList> leXlsx(const QString& caminho)
{
    try {
        return detalhe::leXlsx(caminho);
    } catch (const ErroPlanilha& e) {
        ilegivel(caminho, e.detalhe());
    }
}

QList<QVariantList> leComFreeXL(const QString& caminho)
{
    const void* h = nullptr;
    int rc = freexl_open(QFile::encodeName(caminho).constData(), &h);
    if (rc != FREEXL_OK) {
        if (h)
            freexl_close(h);
        ilegivel(caminho, QStringLiteral("FreeXL %1").arg(rc));
    }
    struct Fecha {
        const void* h;
        ~Fecha() { freexl_close(h); }
    } fecha{h};

    unsigned int info = 0;
    if (freexl_get_info(h, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        ilegivel(caminho, QStringLiteral("protegido por senha"));
    unsigned int folhas = 0;
    if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &folhas) != FREEXL_OK || folhas == 0)
        return {};
    unsigned int nLinhas = 0;
    unsigned short nColunas = 0;
    if (freexl_select_active_worksheet(h, 0) != FREEXL_OK
        || freexl_worksheet_dimensions(h, &nLinhas, &nColunas) != FREEXL_OK)
        ilegivel(caminho, QStringLiteral("folha 1"));

    QList<QVariantList> linhas;
    for (unsigned int l = 0; l < nLinhas; ++l) {
        QVariantList linha;
        for (unsigned short c = 0; c < nColunas; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(h, l, c, &v) != FREEXL_OK)
                ilegivel(caminho, QStringLiteral("célula %1").arg(referencia(int(l) + 1, c + 1)));
            QVariant valor;
            switch (v.type) {
            case FREEXL_CELL_INT:
                valor = double(v.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                valor = v.value.double_value;
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                valor = QString::fromUtf8(v.value.text_value);
                break;
            case FREEXL_CELL_DATE:
                valor = QDate::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("yyyy-MM-dd"));
                break;
            case FREEXL_CELL_DATETIME:
                valor = QDateTime::fromString(QString::fromLatin1(v.value.text_value),
                                              QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                break;
            case FREEXL_CELL_TIME:
                valor = QTime::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("HH:mm:ss"));
                break;
            default:
                break;
            }
            if (valor.isValid()) {
                while (linha.size() < qsizetype(c))
                    linha.append(QVariant());
                linha.append(valor);
            }
        }
        linhas.append(linha);
    }
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

}  // namespace

QList<QVariantList> leiaPrimeiraFolha(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroPlanilha(QStringLiteral("Não foi possível abrir o arquivo %1.").arg(nomeArquivo(caminho)),
                           arquivo.errorString());
    const QByteArray conteudo = arquivo.readAll();
    arquivo.close();

    static const QByteArray ole2("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    if (conteudo.startsWith(ole2))
        return leComFreeXL(caminho);
    if (conteudo.startsWith("PK\x03\x04")) {
        orcus::format_t formato = orcus::format_t::unknown;
        try {
            formato = orcus::detect(reinterpret_cast<const unsigned char*>(conteudo.constData()), size_t(conteudo.size()));
        } catch (const std::exception&) {
        }
        if (formato == orcus::format_t::xlsx)
            return leXlsx(caminho);
        if (formato == orcus::format_t::ods)
            return leOds(caminho, conteudo);
    }
    throw ErroPlanilha(QStringLiteral("O arquivo %1 não é uma planilha que o sistema leia (.xlsx, .ods ou .xls).")
                           .arg(nomeArquivo(caminho)));
}

}  // namespace qv::planilha
