#pragma once

// A list of containers read from the first worksheet of a user's workbook (.xlsx, .ods, legacy .xls):
// column A the container number, column B the container type code, from row 1 (no heading row) down to
// the first row whose column-A cell is blank (an empty row, or spaces only), which ends the list. The
// rows that cannot be listed are refused, each with its reason; the others are listed as they come, a
// number repeated in the sheet or already on the screen's list included (the list is the sheet's).

#include "platform/db/Connection.h"

#include <QList>
#include <QString>

#include <exception>
#include <functional>

namespace qv::plan {

struct ContainerDaPlanilha {
    int linha = 0;
    QString numero;
    qint64 tipoId = 0;
    QString codigoTipo;   // as the register has it, trimmed
    QString nomeTipo;
};

enum class MotivoRecusa {
    // The last character is not the check digit (ISO 6346, for every owner) of the first ten: a number
    // ending in a letter, or too short for the digit (fewer than four characters, none at all included).
    DigitoInvalido,
    NumeroInvalido,       // longer than the register's number (CONTAINER.CNTR_NUMERO) holds
    SemTipo,              // column B empty
    TipoInvalido,         // a type code the register does not know
};

struct LinhaRecusada {
    int linha = 0;
    QString numero;       // as cleaned
    QString tipo;         // the row's type text, trimmed
    MotivoRecusa motivo = MotivoRecusa::DigitoInvalido;

    // The divergence line of the screen ("ABCU1234561 - Digito Invalido !").
    QString texto() const;
};

struct LeituraDaPlanilha {
    QList<ContainerDaPlanilha> aceitos;
    QList<LinhaRecusada> recusadas;   // every refused row, each whole
    qint64 linhas = 0;                // rows of the list read (up to the first blank column-A cell)
    bool excedeu = false;             // more units than the list takes: the reading stopped there
    // A failure part-way (a file damaged further down, the database): the reading stopped there, and the
    // rows read before it stay in `aceitos` and `recusadas`. Null when the reading went to its end.
    std::exception_ptr falha;
};

// The number of a column-A cell as the list takes it: upper case, trimmed, without spaces, line
// breaks, runs of three no-break spaces and hyphens ("abcu 123456-0" gives "ABCU1234560").
QString numeroDaCelula(const QVariant& celula);

// The rows of the list in the workbook: from row 1 down to the first row whose column-A cell, trimmed, is
// empty (the measure of the reading's progress), or up to a failure further down. Throws as
// leListaDeContainers does for a file that gives no row.
qint64 contaLinhasDaLista(const QString& caminho);

// Reads the workbook. `maximo`: the most units the reading may accept (beyond it `excedeu` and the
// reading stops). `continua` is called now and then with the units listed so far; false stops the reading
// (nothing is then returned: the result is empty). A failure once rows were read is kept in `falha`
// with what was read before it; one before any row (a file that cannot be opened or is no workbook)
// is thrown: planilha::ErroPlanilha for the file, DbError for the database.
LeituraDaPlanilha leListaDeContainers(db::Connection& c, const QString& caminho, qsizetype maximo,
                                      const std::function<bool(qint64 listados)>& continua = {});

}  // namespace qv::plan
