#pragma once

// Borders drawn over ranges of a sheet written with Pasta: libxlsxwriter gives each cell its own look
// when the cell is written, so a grid or an outline over a range is worked out cell by cell first and
// each cell's edges are merged into its style as it is written.
//
//     qv::planilha::Bordas b;
//     b.grade(5, 1, 7, 16);                    // A5:P7, outer edges and every inner line
//     b.semVerticaisInternas(7, 1, 7, 5);      // A7:E7 loses its inner vertical lines
//     b.contorno(20, 7, 22, 9);                // G20:I22, outer edges only
//     folha.escreve(5, 1, texto, pasta.estilo(b.aplica(5, 1, base)));
//     for (auto [l, c] : b.celulas()) ...      // cells that carry a border (write the empty ones too)

#include "platform/workbook/NovaPlanilha.h"

#include <QHash>
#include <QList>
#include <QPair>

namespace qv::planilha {

class Bordas {
public:
    using Borda = Formato::Borda;

    // Outer edges and every inner line of the range.
    void grade(int linha1, int coluna1, int linha2, int coluna2, Borda b = Borda::Fina);
    // Outer edges only; the inner lines stay as they were.
    void contorno(int linha1, int coluna1, int linha2, int coluna2, Borda b = Borda::Fina);
    // Removes the vertical lines between the range's columns (its left and right edges stay).
    void semVerticaisInternas(int linha1, int coluna1, int linha2, int coluna2);

    // `base` with the cell's edges.
    Formato aplica(int linha, int coluna, Formato base = {}) const;
    // Every cell that has at least one edge, in no set order.
    QList<QPair<int, int>> celulas() const;

private:
    struct Arestas {
        Borda esquerda = Borda::Nenhuma, direita = Borda::Nenhuma, superior = Borda::Nenhuma, inferior = Borda::Nenhuma;
    };
    Arestas& em(int linha, int coluna);
    QHash<QPair<int, int>, Arestas> celulas_;
};

}  // namespace qv::planilha
