/*
 * Writes a report to a single worksheet, driven from outside: percorre walks the rows and calls
 * back into the writer, which puts what it gets on the next free row. The inicio call has to come
 * first, because it creates the sheet and registers one value style and one total style per
 * column, which the later calls index by column. Rows only move forward, through one counter.
 * exportaPlanilha joins the two, closes the workbook after the last row and turns workbook errors
 * into report errors.
 */
#include "platform/report/Planilha.h"

#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/NovaPlanilha.h"

#include <optional>

namespace qv::report {

namespace {

using planilha::Estilo;
using planilha::Formato;

// A Qt date format as Excel writes it: months and hours in lower case ("dd/MM/yyyy HH:mm" ->
// "dd/mm/yyyy hh:mm"; Excel tells minutes from months by their place after the hours).
QString formatoExcel(const QString& qt)
{
    QString r = qt;
    for (QChar& c : r) {
        if (c == QLatin1Char('M'))
            c = QLatin1Char('m');
        else if (c == QLatin1Char('H'))
            c = QLatin1Char('h');
    }
    return r;
}

constexpr int kUltimaLinhaExcel = 1048576;

planilha::Pasta::Opcoes constante()
{
    planilha::Pasta::Opcoes o;
    o.memoriaConstante = true;
    return o;
}

class Escritor : public Saida {
public:
    explicit Escritor(const QString& caminho) : pasta_(caminho, constante()) {}

    void inicio(const Execucao& e) override
    {
        e_ = &e;
        folha_ = &pasta_.novaFolha(QStringLiteral("Relatorio"));
        const auto& colunas = e.colunas();
        auto formato = [](double tamanho, bool negrito) {
            Formato f;
            f.tamanho = tamanho;
            f.negrito = negrito;
            return f;
        };
        empresa_ = pasta_.estilo(formato(12, true));
        titulo_ = pasta_.estilo(formato(14, true));
        negrito_ = pasta_.estilo(formato(0, true));
        Formato titulos = formato(0, true);
        titulos.corFundo = QColor(0xD9, 0xD9, 0xD9);
        titulos.bordaSuperior = titulos.bordaInferior = Formato::Borda::Fina;
        cabecalho_ = pasta_.estilo(titulos);
        for (int i = 0; i < colunas.size(); ++i) {
            const auto& c = colunas[i];
            QString fmt = c.formato;
            // Only date columns have their format rewritten; number formats go through as the
            // definition gives them. A date column without a format starts from dd/MM/yyyy and
            // ends as dd/mm/yyyy.
            if (c.tipo == Tipo::Data || c.tipo == Tipo::DataHora)
                fmt = formatoExcel(fmt.isEmpty() ? (c.tipo == Tipo::Data ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yyyy HH:mm")) : fmt);
            Formato valor = formato(0, false);
            valor.horizontal = c.alinhamento == Definicao::Alinhamento::Direita  ? Formato::Horizontal::Direita
                               : c.alinhamento == Definicao::Alinhamento::Centro ? Formato::Horizontal::Centro
                                                                                 : Formato::Horizontal::Esquerda;
            valor.formatoNumero = fmt;
            valores_.append(pasta_.estilo(valor));
            // Counts are whole numbers whatever the column shows.
            const bool contagem = c.total >= 0 && e.totais()[c.total].funcao == Definicao::Funcao::Contagem;
            // Starts as a copy of the value style, so a total keeps the alignment and number
            // format of its column and adds bold and a top line.
            Formato total = valor;
            total.negrito = true;
            total.bordaSuperior = Formato::Borda::Fina;
            if (contagem)
                total.formatoNumero = QStringLiteral("0");
            totais_.append(pasta_.estilo(total));
            folha_->largura(i + 1, i + 1, qMax(6.0, c.largura));
        }
        for (const auto& l : e.cabecalho()) {
            const Estilo s = l.estilo == Definicao::Estilo::Empresa ? empresa_ : l.estilo == Definicao::Estilo::Titulo ? titulo_ : Estilo{};
            folha_->escreve(proxima(), 1, l.texto, s);
        }
        // Advances the counter without writing: with 4 header lines the blank row is 5 and the
        // headings land on row 6.
        ++linha_;   // a blank row before the headings
        const int r = proxima();
        for (int i = 0; i < colunas.size(); ++i)
            folha_->escreve(r, i + 1, colunas[i].titulo, cabecalho_);
    }

    void grupo(int, const QString& titulo) override { folha_->escreve(proxima(), 1, titulo, negrito_); }

    void linha(const QVariantList& valores) override
    {
        const int r = proxima();
        for (int i = 0; i < valores.size(); ++i)
            folha_->escreve(r, i + 1, valores[i], valores_[i]);
    }

    void rodape(int, const QString& rotulo, const QVariantList& totais) override
    {
        // The label and the total of the first column both want cell 1. When that total exists,
        // the label takes a row of its own and the totals go below it; otherwise they share one
        // row.
        const bool primeiraTemTotal = !totais.isEmpty() && totais[0].isValid() && !totais[0].isNull();
        if (primeiraTemTotal)
            folha_->escreve(proxima(), 1, rotulo, negrito_);   // the label above the totals
        const int r = proxima();
        if (!primeiraTemTotal)
            folha_->escreve(r, 1, rotulo, totais_.value(0));
        for (int i = 0; i < totais.size(); ++i) {
            // A column without a total still gets an empty cell in the total style, so the top
            // line runs across the row. Cell 1 is skipped when it already holds the label.
            if (totais[i].isValid() && !totais[i].isNull())
                folha_->escreve(r, i + 1, totais[i], totais_[i]);
            else if (i > 0 || primeiraTemTotal)
                folha_->escreve(r, i + 1, QVariant(), totais_[i]);
        }
    }

    void fim() override {}

    void fecha() { pasta_.fecha(); }

private:
    int proxima()
    {
        // Checked before the counter moves: at 1048575 this still returns 1048576, the last row,
        // and the next call throws.
        if (linha_ >= kUltimaLinhaExcel)
            throw ErroRelatorio(kErroSaida, QStringLiteral("O relatório tem mais linhas do que cabem numa planilha do Excel (1.048.576)."));
        return ++linha_;
    }

    planilha::Pasta pasta_;
    planilha::Folha* folha_ = nullptr;
    const Execucao* e_ = nullptr;
    Estilo empresa_, titulo_, negrito_, cabecalho_;
    QList<Estilo> valores_, totais_;
    int linha_ = 0;
};

}  // namespace

qint64 exportaPlanilha(const Execucao& e, const QString& caminho, Progresso* progresso)
{
    try {
        Escritor escritor(caminho);
        const qint64 linhas = percorre(e, escritor, progresso);
        // Closing is inside the try block, so a workbook error raised while finishing the file is
        // translated like one raised while writing rows.
        escritor.fecha();
        return linhas;
    } catch (const planilha::ErroPlanilha& x) {
        throw ErroRelatorio(kErroSaida, x.detalhe().isEmpty() ? x.mensagem() : x.mensagem() + QStringLiteral(" (") + x.detalhe() + QLatin1Char(')'));
    }
}

}  // namespace qv::report
