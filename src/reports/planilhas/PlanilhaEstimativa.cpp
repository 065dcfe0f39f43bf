/*
 * Builds the estimate workbook by stacking one block per estimate below four letter lines. The
 * estimates are read first, then a file name is reserved on disk, and the blocks are written in
 * turn, with the repair lines of an estimate queried just before its block. Bloco collects cells,
 * merges and borders in memory and writes them in one go; escreveBloco decides the positions and
 * passes back the row where the next block starts. Any exception after the name is reserved
 * removes the file and travels on to the caller.
 */
#include "reports/planilhas/PlanilhaEstimativa.h"

#include "platform/report/Definicao.h"
#include "platform/workbook/Bordas.h"
#include "platform/workbook/Celulas.h"
#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/Mascaras.h"
#include "platform/workbook/NovaPlanilha.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <functional>

namespace qv {

namespace {

using planilha::Formato;

// The last row an xlsx sheet can have; escreveBloco checks its lowest row against it.
constexpr int kUltimaLinha = 1048576;
const QString kEmpresa = QStringLiteral("MARVESSA");

// Columns count from 1, as the sheet calls expect, and follow one another without gaps, so A + i,
// F + i and col - L can be used as arithmetic.
enum Coluna { A = 1, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P };

// `mes` must be 1 to 12, since it indexes the table as mes - 1 without a check; QDate::month() of
// a valid date meets this. The names go through fromUtf8 because of the Ç in MARÇO.
QString mesPorExtenso(int mes)
{
    static const char* const nomes[] = {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO",
                                        "JULHO", "AGOSTO", "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    return QString::fromUtf8(nomes[mes - 1]);
}

// Splits an 11-character number into 4, 6 and 1: ABCD1234567 becomes "ABCD 123456-7". Any other
// length comes back unchanged.
QString formataNumeroCntr(const QString& n)
{
    if (n.size() != 11)
        return n;
    return n.left(4) + QLatin1Char(' ') + n.mid(4, 6) + QLatin1Char('-') + n.mid(10, 1);
}

QString ref(int l, int c)
{
    return planilha::referencia(l, c);
}

// One block is laid out as cells first (value or formula, look), then written with its borders, since
// libxlsxwriter fixes a cell's look when the cell is written.
class Bloco {
public:
    // Pasta and Folha are held by reference, so both must outlive the block.
    Bloco(planilha::Pasta& pasta, planilha::Folha& folha) : pasta_(pasta), folha_(folha) {}

    // Nothing reaches the sheet yet. Cells are keyed by row and column, so a second value or
    // formula for the same place replaces the first.
    void valor(int l, int c, const QVariant& v, const Formato& f = {}) { celulas_[{l, c}] = {v, false, f}; }
    // The result goes with the formula, so that a program that trusts stored results shows it too.
    void formula(int l, int c, const QString& fx, double resultado, const Formato& f = {}) { celulas_[{l, c}] = {fx, true, f, resultado}; }
    void mescla(int l, int c1, int c2, const QVariant& v, const Formato& f)
    {
        mesclas_.append({l, c1, c2, v, f});
    }
    planilha::Bordas& bordas() { return bordas_; }

    // Call once, after the last value, merge and border is set: the look of a cell is combined
    // with its edges here. Merged ranges go first and their cells are remembered, then the filled
    // cells, then the cells that have only a border.
    void escreve()
    {
        QSet<QPair<int, int>> mescladas;
        for (const Mescla& m : mesclas_) {
            // A merged range has one look: the grid around a block gives each of its cells all four edges.
            folha_.mescla(m.linha, m.c1, m.linha, m.c2, m.valor, estilo(bordas_.aplica(m.linha, m.c1, m.formato)));
            for (int c = m.c1; c <= m.c2; ++c)
                mescladas.insert({m.linha, c});
        }
        for (auto it = celulas_.constBegin(); it != celulas_.constEnd(); ++it) {
            const auto [l, c] = it.key();
            const Formato f = bordas_.aplica(l, c, it->formato);
            if (it->ehFormula)
                folha_.escreveFormula(l, c, it->conteudo.toString(), it->resultado, estilo(f));
            else
                folha_.escreve(l, c, it->conteudo, estilo(f));
        }
        // Empty cells inside a grid still need writing to show their edges. Those already filled
        // or covered by a merge are left out, as a blank written there would replace what they
        // hold.
        for (const auto& [l, c] : bordas_.celulas())
            if (!celulas_.contains({l, c}) && !mescladas.contains({l, c}))
                folha_.escreve(l, c, QVariant(), estilo(bordas_.aplica(l, c)));
    }

private:
    struct Celula {
        QVariant conteudo;
        bool ehFormula = false;
        Formato formato;
        double resultado = 0;
    };
    struct Mescla {
        int linha, c1, c2;
        QVariant valor;
        Formato formato;
    };
    planilha::Estilo estilo(const Formato& f) { return pasta_.estilo(f); }

    planilha::Pasta& pasta_;
    planilha::Folha& folha_;
    QHash<QPair<int, int>, Celula> celulas_;
    QList<Mescla> mesclas_;
    planilha::Bordas bordas_;
};

// Writes one estimate's block from row r; returns the first row of the next block.
int escreveBloco(planilha::Pasta& pasta, planilha::Folha& folha, int r, const dados::EstimativaPlanilha& e,
                 const QList<dados::LinhaPlanilhaEstimativa>& linhas)
{
    const int n = int(linhas.size());
    // The line area never shrinks below 11, so short estimates keep the same form. With r = 5 and
    // 3 lines: c = 11, s = 8, the grid covers rows 8 to 19, the subtotals start at t = 20 and the
    // next block at 25. With 20 lines, c = 20 and the grid has 21 rows, so a blank row remains
    // below the last line.
    const int c = std::max(n, 11);
    const int s = r + 3;
    const int t = s + c + 1;
    // Row t + 2 is the lowest one the block fills. The test comes before its first cell, and the
    // exception makes the caller delete the whole file.
    if (t + 2 > kUltimaLinha)
        throw planilha::ErroPlanilha(QStringLiteral("As estimativas não cabem numa planilha (mais de %L1 linhas): escolha um período menor.")
                                         .arg(kUltimaLinha));

    Formato negrito{.negrito = true};
    Formato centro{.horizontal = Formato::Horizontal::Centro, .vertical = Formato::Vertical::Inferior};
    Formato negritoCentro = centro;
    negritoCentro.negrito = true;
    Formato numero{.formatoNumero = QStringLiteral("0.00")};

    Bloco b(pasta, folha);
    // Heading row.
    const QStringList simples{QStringLiteral("TERMINAL"), QStringLiteral("CONTAINER"), QStringLiteral("STATUS"), QStringLiteral("TYPE")};
    for (int i = 0; i < simples.size(); ++i)
        b.valor(r, A + i, simples[i], negrito);
    b.mescla(r, E, F, QStringLiteral("DATA /IN"), negritoCentro);
    b.mescla(r, G, H, QStringLiteral("MANUF."), negritoCentro);
    b.mescla(r, I, K, QStringLiteral("VESSEL"), negritoCentro);
    b.mescla(r, L, N, QStringLiteral("CONSIGNEE"), negritoCentro);

    // Unit row.
    b.valor(r + 1, A, kEmpresa);
    b.valor(r + 1, B, formataNumeroCntr(e.numero));
    b.valor(r + 1, C, e.carga);
    b.valor(r + 1, D, e.tipoCodigo);
    Formato data = centro;
    data.formatoNumero = QStringLiteral("dd/mm/yyyy");
    Formato mesAno = centro;
    mesAno.formatoNumero = QStringLiteral("mmm-yyyy");
    // A null revision date gives an empty merged cell; otherwise the time part is dropped and only
    // the date is written.
    b.mescla(r + 1, E, F, e.dataRevisao.isNull() ? QVariant() : QVariant(e.dataRevisao.toDateTime().date()), data);
    b.mescla(r + 1, G, H, e.dataFabricacao, mesAno);
    b.mescla(r + 1, I, K, e.navio, centro);
    b.mescla(r + 1, L, N, kEmpresa, centro);

    // Column titles.
    b.valor(r + 2, A, QStringLiteral("WORK DISCRIPTION"), negrito);
    const QStringList titulos{QStringLiteral("LEN"), QStringLiteral("WID"), QStringLiteral("QTD"), QStringLiteral("DAM"),
                              QStringLiteral("LOCAL"), QStringLiteral("H/H"), QStringLiteral("LABOR"), QStringLiteral("MATER."),
                              QStringLiteral("COAST"), QStringLiteral("AUTH"), QStringLiteral("TYPE")};
    for (int i = 0; i < titulos.size(); ++i)
        b.valor(r + 2, F + i, titulos[i], negritoCentro);

    // Lines, with the sums the subtotals carry: labour, material and both, by service type.
    double soma[3][3] = {};   // [M, E, all][L, M, N]
    for (int i = 0; i < n; ++i) {
        const auto& x = linhas[i];
        const int l = s + i;
        b.valor(l, A, x.servico);   // written as text, as the apostrophe asked of the spreadsheet program
        b.valor(l, F, x.comprimento, numero);
        b.valor(l, G, x.largura, numero);
        b.valor(l, H, x.quantidade, numero);
        b.valor(l, I, x.dano);
        b.valor(l, J, x.local);
        b.valor(l, K, x.horas, numero);
        b.valor(l, L, x.maoDeObra, numero);
        b.valor(l, M, x.material, numero);
        // Values that are null or not numeric count as 0 in the sums, while the cells above
        // receive the original variants.
        const double mo = x.maoDeObra.toDouble(), mat = x.material.toDouble();
        b.formula(l, N, QStringLiteral("=SUM(%1:%2)").arg(ref(l, L), ref(l, M)), mo + mat, numero);
        b.valor(l, P, x.tipoServico);
        const QString tipo = x.tipoServico.toString();
        // Runs over two groups: the line's own type and the grand total, index 2. A type "M" line
        // goes to 0 and 2, an "E" line to 1 and 2, and any other gives -1, which is skipped, so it
        // counts in the total only. An "M" line with labour 10 and material 5 adds 10, 5 and 15 to
        // both soma[0] and soma[2].
        for (int g : {tipo == QStringLiteral("M") ? 0 : tipo == QStringLiteral("E") ? 1 : -1, 2}) {
            if (g < 0)
                continue;
            soma[g][0] += mo;
            soma[g][1] += mat;
            soma[g][2] += mo + mat;
        }
    }

    // Subtotals over the line rows S..S+c, by the service type in P.
    const int fimLinhas = s + c;
    // The range takes in the blank rows of the grid too, which add nothing. With s = 8 and c = 11,
    // column L gives rows 8 to 19.
    const auto faixa = [&](int col) { return ref(s, col) + QLatin1Char(':') + ref(fimLinhas, col); };
    b.valor(t, G, QStringLiteral("TOTAL MECHANIC"));
    b.valor(t + 1, G, QStringLiteral("TOTAL ESTRUCTUR"));
    b.valor(t + 2, G, QStringLiteral("TOTAL"));
    for (int col : {L, M, N}) {
        // Maps L, M, N to 0, 1, 2, the second index of soma, so the stored result belongs to the
        // same column as its formula.
        const int k = col - L;
        b.formula(t, col, QStringLiteral("=SUMIF(%1,\"M\",%2)").arg(faixa(P), faixa(col)), soma[0][k], numero);
        b.formula(t + 1, col, QStringLiteral("=SUMIF(%1,\"E\",%2)").arg(faixa(P), faixa(col)), soma[1][k], numero);
        b.formula(t + 2, col, QStringLiteral("=SUM(%1)").arg(faixa(col)), soma[2][k], numero);
    }

    // Edges have to be declared before escreve, which reads them while writing. Columns A to E
    // lose their inner verticals in the title and line rows because the description in A runs
    // across them.
    auto& bd = b.bordas();
    bd.grade(s, A, s + c, P);
    bd.semVerticaisInternas(s, A, s + c, E);
    bd.grade(r, A, r + 2, P);
    bd.semVerticaisInternas(r + 2, A, r + 2, E);
    bd.contorno(t, G, t + 2, I);
    bd.grade(t, J, t + 2, P);
    b.escreve();
    // Leaves two empty rows between the last subtotal, t + 2, and the next block.
    return t + 5;
}

}  // namespace

ResultadoPlanilhaEstimativa geraPlanilhaEstimativa(db::Connection& c, const dados::FiltroPlanilhaEstimativa& filtro,
                                                   const QString& nomeArmador, const QDateTime& momento)
{
    // Queried before the disk is touched, so an empty result leaves neither folder nor file
    // behind.
    const QList<dados::EstimativaPlanilha> estimativas = dados::estimativasPlanilhaEstimativa(c, filtro);
    if (estimativas.isEmpty())
        return {};

    const QString pastaSaida = report::pastaPlanilhas();
    if (!QDir().mkpath(pastaSaida))
        throw planilha::ErroPlanilha(QStringLiteral("Não foi possível criar a pasta %1.").arg(QDir::toNativeSeparators(pastaSaida)));
    // The name is reserved on disk at once, so a second run in the same second takes the next one.
    QString saida;
    // NewOnly makes open fail when the file already exists. If another run takes the name between
    // nomeLivre and open, the next turn asks for a free name again, up to 1000 times; a folder
    // that cannot be written ends in the error below.
    for (int tentativa = 0; tentativa < 1000 && saida.isEmpty(); ++tentativa) {
        const QString candidato = planilha::nomeLivre(
            QDir(pastaSaida).filePath(QStringLiteral("Estimativa") + planilha::carimboArquivo(momento) + QStringLiteral(".xlsx")));
        QFile reserva(candidato);
        if (reserva.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            saida = candidato;
    }
    if (saida.isEmpty())
        throw planilha::ErroPlanilha(QStringLiteral("Não foi possível criar a planilha na pasta %1.").arg(QDir::toNativeSeparators(pastaSaida)));

    // Pasta lives inside the try block, so unwinding destroys it before the handler deletes the
    // file. fecha is inside too, so an exception from closing also removes the workbook.
    try {
        planilha::Pasta pasta(saida);
        planilha::Folha& folha = pasta.novaFolha();
        folha.ocultaLinhasDeGrade();
        folha.zoom(75);
        const QDate hoje = momento.date();
        // The city comes from the first estimate and stands for the whole letter. A date of 5
        // March 2024 reads "<city>, 5 de MARÇO de 2024".
        folha.escreve(1, A, QStringLiteral("%1, %2 de %3 de %4").arg(estimativas.first().cidadeDeposito).arg(hoje.day()).arg(mesPorExtenso(hoje.month())).arg(hoje.year()));
        folha.escreve(2, A, QStringLiteral("DE: ") + kEmpresa);
        folha.escreve(3, A, QStringLiteral("PARA: ") + nomeArmador);
        folha.escreve(4, A, QStringLiteral("PLAN: ") + kEmpresa);
        // One width per column from A to P, 16 in all; the loop indexes it by col - 1, so a new
        // column needs an entry here.
        const double larguras[] = {13.16, 16, 10.57, 7.14, 6.29, 6.29, 5.71, 6.71, 6.71, 9, 9, 9, 9, 13.71, 13.71, 9};
        for (int col = A; col <= P; ++col)
            folha.largura(col, col, larguras[col - 1]);
        // Row 5 follows directly on the four letter lines; from there the return value of one
        // block is the start of the next.
        int linha = 5;
        for (const auto& e : estimativas)
            linha = escreveBloco(pasta, folha, linha, e, dados::linhasPlanilhaEstimativa(c, e.esmtId));
        pasta.fecha();
    } catch (...) {
        QFile::remove(saida);
        throw;
    }
    return {saida};
}

}  // namespace qv
