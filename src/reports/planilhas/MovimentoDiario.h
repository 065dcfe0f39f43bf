#pragma once

// The daily movement and stock workbooks of the shipping lines (frmPlaMovDiaria): one layout per line
// that has a template, and the run that fills a copy of it in "Planilhas".
//
//     auto leiaute = qv::leiauteMovimentoDiario(codigo);             // null: the line has no workbook
//     const auto r = qv::geraMovimentoDiario(banco(), *leiaute, entrada, QDateTime::currentDateTime(), progresso);
//     if (r.preenchida) report::ganchos().abreArquivo(r.arquivo);
//
// A layout reads its rows first (consulta), then fills the copy in memory: the heading once, each row in
// turn, the closing once. The copy is saved only when every row is placed; a failure removes it.

#include "platform/db/Connection.h"
#include "platform/workbook/ModeloXlsx.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <memory>

namespace qv {

namespace report {
class Progresso;
}

// What a run hands its layout.
struct EntradaMovimento {
    qint64 armId = 0;
    qint64 depotId = 0;
    QDate dia;              // the picker's day
    QString cidDeposito;    // DEPOT_CID of the chosen depot, trimmed
    QDate hoje;             // the workstation's date at the run
    QDate dataServidor;     // the database server's date
};

class LeiauteMovimento {
public:
    virtual ~LeiauteMovimento() = default;
    // The template's file name in "Mascaras" (an ".xls" name is also sought as ".xlsx").
    virtual QString mascara() const = 0;
    // Reads the layout's rows; returns how many there are.
    virtual qsizetype consulta(db::Connection& c, const EntradaMovimento& e) = 0;
    virtual void cabecalho(planilha::Modelo& m, const EntradaMovimento& e) = 0;
    // Places row i (0-based) of what consulta read.
    virtual void linha(planilha::Modelo& m, qsizetype i) = 0;
    virtual void fechamento(planilha::Modelo& m, const EntradaMovimento& e) = 0;
};

// The layout of a line code ("CMA", "HPL", "ZIM", "NDS", compared exactly); null for any other code.
std::unique_ptr<LeiauteMovimento> leiauteMovimentoDiario(const QString& codigo);

struct ResultadoMovimento {
    QString arquivo;          // the workbook written in "Planilhas"
    bool preenchida = false;  // false: the query had no row and the file is the template as it is
};

// The run: the layout's query, then "MovDia" + stamp of `momento` + ".xlsx" in the program folder's
// "Planilhas" (created when missing; a name already there is never overwritten), filled and saved whole.
// A query without rows leaves the template's copy unfilled and opens nothing. Throws on failure
// (planilha::ErroPlanilha naming the cell, db::DbError, report::Cancelado from the progress window),
// with no file left behind.
ResultadoMovimento geraMovimentoDiario(db::Connection& c, LeiauteMovimento& leiaute, EntradaMovimento entrada,
                                       const QDateTime& momento, report::Progresso* progresso = nullptr);

}  // namespace qv
