#pragma once

// A list of containers read from the first worksheet of a user's workbook (.xlsx, .ods, legacy .xls):
// column A the container number, column B the container type code, from row 1 (no heading row). Every
// row is looked at (an empty row is skipped, not the end of the list); the rows that cannot be listed
// are refused, each with its reason, and nothing is listed from a row twice.

#include "platform/db/Connection.h"

#include <QList>
#include <QSet>
#include <QString>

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
    SemNumero,            // something in the row, nothing in column A
    NumeroInvalido,       // not 11 characters, a digit in the owner prefix or a letter in the serial
    DigitoInvalido,       // the check digit (ISO 6346) does not match
    SemTipo,              // column B empty
    TipoInvalido,         // a type code the register does not know
    Repetido,             // the number came earlier in the sheet
    JaRelacionado,        // the number is already on the screen's list
};

struct LinhaRecusada {
    int linha = 0;
    QString numero;       // as cleaned (a long text cut, ending in "...")
    QString tipo;         // the row's type text, trimmed (cut the same way)
    MotivoRecusa motivo = MotivoRecusa::NumeroInvalido;

    // The divergence line of the screen ("ABCU1234561 - Digito Invalido !").
    QString texto() const;
};

struct LeituraDaPlanilha {
    QList<ContainerDaPlanilha> aceitos;
    QList<LinhaRecusada> recusadas;   // the first kRecusasGuardadas refused rows
    qint64 outrasRecusadas = 0;       // refused rows beyond those
    qint64 linhas = 0;                // rows with something in them
    bool excedeu = false;             // more units than the list takes: the reading stopped there

    qint64 totalRecusadas() const { return recusadas.size() + outrasRecusadas; }
};

// What one reading keeps of a hostile or careless file: the refused rows it lists, and the characters
// of a cell it repeats in a divergence line.
inline constexpr qsizetype kRecusasGuardadas = 10000;
inline constexpr qsizetype kCaracteresNaDivergencia = 40;

// The number of a column-A cell as the list takes it: upper case, trimmed, without spaces, line
// breaks, runs of three no-break spaces and hyphens ("abcu 123456-0" gives "ABCU1234560").
QString numeroDaCelula(const QVariant& celula);

// Reads the workbook. `jaListados`: the numbers already on the list. `maximo`: the most units the
// reading may accept (beyond it `excedeu` and the reading stops). `continua` is called now and then with
// the rows read so far; false stops the reading (nothing is then returned: the result is empty).
// Throws planilha::ErroPlanilha for a file that cannot be read, DbError for the database.
LeituraDaPlanilha leListaDeContainers(db::Connection& c, const QString& caminho, const QSet<QString>& jaListados,
                                      qsizetype maximo, const std::function<bool(qint64 linhas)>& continua = {});

}  // namespace qv::plan
