#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

// Cell addresses and Excel's date serials, shared by the writer, the template filler and the reader.
// Rows and columns count from 1, as Excel numbers them (A1 is row 1, column 1).

namespace qv::planilha {

// 1 -> "A", 26 -> "Z", 27 -> "AA", 16384 -> "XFD".
QString nomeColuna(int coluna);
// (32, 6) -> "F32".
QString referencia(int linha, int coluna);
// "F32" -> linha 32, coluna 6; "$F$32" and lower case are accepted. False for anything else.
bool leReferencia(QStringView ref, int& linha, int& coluna);

namespace detalhe {

inline constexpr int kMaxLinhas = 1048576;
inline constexpr int kMaxColunas = 16384;

// What a number format shows a number as.
enum class TipoFormato { Numero, Data, DataHora, Hora };

// Classifies a cell's number format: the built-in ids of Excel and, for custom ids, the format code
// (its first section, without quoted text, escapes, colours and conditions). Elapsed-time formats
// ("[h]:mm") are durations, not dates: they stay numbers.
TipoFormato classificaFormato(int numFmtId, const QString& codigo);

// Excel's serial day number <-> date. The 1900 system counts from 1899-12-30 (serials below 61 from
// 1899-12-31, because Excel counts a 29 February 1900 that never was); the 1904 system from 1904-01-01.
// deSerial returns QDate, QDateTime or QTime by the kind; an invalid QVariant when the serial is not a date.
QVariant deSerial(double serial, TipoFormato tipo, bool sistema1904 = false);
// The serial of a QDate, QDateTime or QTime (libxlsxwriter's conversion); NaN for anything else or a date
// before the system's first day.
double paraSerial(const QVariant& valor, bool sistema1904 = false);

}  // namespace detalhe
}  // namespace qv::planilha
