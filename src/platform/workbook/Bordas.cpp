/*
 * Collects cell edges in a hash keyed by row and column, to be merged into a Formato when the cell
 * is written. Calls build on each other: a later one overwrites the edges it touches, so
 * semVerticaisInternas must follow the grade it thins out.
 */
#include "platform/workbook/Bordas.h"

namespace qv::planilha {

// Inserts a cell without edges when there is none; the reference holds only until the next
// insertion.
Bordas::Arestas& Bordas::em(int linha, int coluna)
{
    return celulas_[qMakePair(linha, coluna)];
}

void Bordas::grade(int linha1, int coluna1, int linha2, int coluna2, Borda b)
{
    for (int l = linha1; l <= linha2; ++l)
        for (int c = coluna1; c <= coluna2; ++c) {
            Arestas& a = em(l, c);
            a.esquerda = a.direita = a.superior = a.inferior = b;
        }
}

void Bordas::contorno(int linha1, int coluna1, int linha2, int coluna2, Borda b)
{
    for (int c = coluna1; c <= coluna2; ++c) {
        em(linha1, c).superior = b;
        em(linha2, c).inferior = b;
    }
    for (int l = linha1; l <= linha2; ++l) {
        em(l, coluna1).esquerda = b;
        em(l, coluna2).direita = b;
    }
}

// Over columns 1 to 3, cell 1 loses its right edge, cell 2 both and cell 3 its left. Both
// neighbours must be cleared, since each stores the shared line.
void Bordas::semVerticaisInternas(int linha1, int coluna1, int linha2, int coluna2)
{
    for (int l = linha1; l <= linha2; ++l)
        for (int c = coluna1; c <= coluna2; ++c) {
            // find, unlike em, adds no entry for a cell without borders.
            auto it = celulas_.find(qMakePair(l, c));
            if (it == celulas_.end())
                continue;
            if (c > coluna1)
                it->esquerda = Borda::Nenhuma;
            if (c < coluna2)
                it->direita = Borda::Nenhuma;
        }
}

Formato Bordas::aplica(int linha, int coluna, Formato base) const
{
    const auto it = celulas_.constFind(qMakePair(linha, coluna));
    if (it == celulas_.constEnd())
        return base;
    // A recorded cell replaces all four edges of base, even with Nenhuma.
    base.bordaEsquerda = it->esquerda;
    base.bordaDireita = it->direita;
    base.bordaSuperior = it->superior;
    base.bordaInferior = it->inferior;
    return base;
}

QList<QPair<int, int>> Bordas::celulas() const
{
    QList<QPair<int, int>> r;
    for (auto it = celulas_.constBegin(); it != celulas_.constEnd(); ++it) {
        const Arestas& a = it.value();
        if (a.esquerda != Borda::Nenhuma || a.direita != Borda::Nenhuma || a.superior != Borda::Nenhuma || a.inferior != Borda::Nenhuma)
            r.append(it.key());
    }
    return r;
}

}  // namespace qv::planilha
