/*
 * Converts between row and column numbers and "A1" references, and between a sheet's day serials
 * and Qt dates and times. A serial does not say what it means, so classificaFormato derives a
 * TipoFormato from the cell's number format and deSerial uses it to choose the Qt type. paraSerial
 * goes the other way. Both serial conversions need the workbook's date system, 1900 or 1904.
 */
#include "platform/workbook/Celulas.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <xlsxwriter.h>

#include <cmath>
#include <limits>

namespace qv::planilha {

// Base 26 without a zero digit, hence the - 1 in both steps: 28 gives remainder 1 (B) and leaves 1
// (A), so "AB"; 26 gives "Z" and leaves 0. Zero or a negative number gives an empty name.
QString nomeColuna(int coluna)
{
    QString nome;
    while (coluna > 0) {
        const int resto = (coluna - 1) % 26;
        nome.prepend(QChar(u'A' + resto));
        coluna = (coluna - 1) / 26;
    }
    return nome;
}

QString referencia(int linha, int coluna)
{
    return nomeColuna(coluna) + QString::number(linha);
}

// Reads "$AB$12" as column 1 * 26 + 2 = 28 and row 12. linha and coluna are written only on
// success, so a failed call leaves the caller's values alone.
bool leReferencia(QStringView ref, int& linha, int& coluna)
{
    qsizetype i = 0;
    const qsizetype n = ref.size();
    if (i < n && ref[i] == u'$')
        ++i;
    qint64 c = 0;
    const qsizetype inicioLetras = i;
    while (i < n && ref[i].isLetter() && ref[i].unicode() < 128) {
        c = c * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
        // Tested at each letter, so a long run of letters stops before it can overflow; the row
        // loop does the same.
        if (c > detalhe::kMaxColunas)
            return false;
        ++i;
    }
    if (i == inicioLetras)
        return false;
    if (i < n && ref[i] == u'$')
        ++i;
    qint64 l = 0;
    const qsizetype inicioDigitos = i;
    while (i < n && ref[i].isDigit() && ref[i].unicode() < 128) {
        l = l * 10 + (ref[i].unicode() - u'0');
        if (l > detalhe::kMaxLinhas)
            return false;
        ++i;
    }
    // Refuses a missing row, row 0 and anything after the digits, such as the range "A1:B2".
    if (i == inicioDigitos || i != n || l < 1)
        return false;
    linha = int(l);
    coluna = int(c);
    return true;
}

namespace detalhe {

// An empty code means that only the built-in id is known; otherwise the code decides and the id is
// ignored.
TipoFormato classificaFormato(int numFmtId, const QString& codigo)
{
    if (codigo.isEmpty()) {
        switch (numFmtId) {
        case 14: case 15: case 16: case 17:
            return TipoFormato::Data;
        case 22:
            return TipoFormato::DataHora;
        case 18: case 19: case 20: case 21: case 45: case 47:
            return TipoFormato::Hora;
        default:
            return TipoFormato::Numero;  // 46 "[h]:mm:ss" is a duration
        }
    }

    // Only the first section (positive numbers) decides; quoted text, escaped characters, the
    // padding (_x) and fill (*x) characters and bracketed parts ([Red], [$-416], [>100]) show no date.
    QString limpo;
    for (qsizetype i = 0; i < codigo.size(); ++i) {
        const QChar ch = codigo[i];
        if (ch == u';')
            break;
        if (ch == u'"') {
            const qsizetype fim = codigo.indexOf(u'"', i + 1);
            if (fim < 0)
                break;
            i = fim;
        } else if (ch == u'\\' || ch == u'_' || ch == u'*') {
            ++i;
        } else if (ch == u'[') {
            // Without this skip the d of [Red] would turn "[Red]0.00" into a date. A bracket of
            // only h, m or s, as in "[h]:mm", is a duration that may pass 24 hours, so it stays a
            // number.
            const qsizetype fim = codigo.indexOf(u']', i + 1);
            if (fim < 0)
                break;
            const QString dentro = codigo.mid(i + 1, fim - i - 1).toLower();
            if (!dentro.isEmpty() && (dentro.count(u'h') == dentro.size() || dentro.count(u'm') == dentro.size()
                                      || dentro.count(u's') == dentro.size()))
                return TipoFormato::Numero;  // elapsed time
            i = fim;
        } else {
            limpo += ch.toLower();
        }
    }
    limpo.remove(QStringLiteral("am/pm"));
    limpo.remove(QStringLiteral("a/p"));
    const bool data = limpo.contains(u'd') || limpo.contains(u'y');
    const bool hora = limpo.contains(u'h') || limpo.contains(u's');
    if (data)
        return hora ? TipoFormato::DataHora : TipoFormato::Data;
    if (hora)
        return TipoFormato::Hora;
    // An m beside h or s means minutes, but those cases have returned by now, so this one is a
    // month.
    if (limpo.contains(u'm'))
        return TipoFormato::Data;  // "mmm-yyyy" without year letters is still a month
    return TipoFormato::Numero;
}

namespace {

constexpr qint64 kMsDia = 86400000;

QDate diaDoSerial(qint64 dias, bool sistema1904)
{
    if (sistema1904)
        return QDate(1904, 1, 1).addDays(dias);
    // The 1900 system counts a 29 February 1900 that never existed, so the base moves one day
    // after it. Serial 59 is 28 February; 60, the false day, and 61 both give 1 March.
    return dias < 61 ? QDate(1899, 12, 31).addDays(dias) : QDate(1899, 12, 30).addDays(dias);
}

}  // namespace

QVariant deSerial(double serial, TipoFormato tipo, bool sistema1904)
{
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466.0)  // 9999-12-31
        return {};
    qint64 dias = qint64(std::floor(serial));
    qint64 ms = std::llround((serial - double(dias)) * double(kMsDia));
    // Rounding can reach a full day: 1.999999999 gives 86400000 ms, which QTime would refuse, so
    // it becomes day 2 at midnight.
    if (ms >= kMsDia) {
        ++dias;
        ms -= kMsDia;
    }
    const QTime hora = QTime::fromMSecsSinceStartOfDay(int(ms));
    switch (tipo) {
    // Whole days are dropped for a time: 1.75 gives 18:00.
    case TipoFormato::Hora:
        return hora;
    case TipoFormato::Data:
        return diaDoSerial(dias, sistema1904);
    case TipoFormato::DataHora:
        return QDateTime(diaDoSerial(dias, sistema1904), hora);
    case TipoFormato::Numero:
        break;
    }
    return {};
}

double paraSerial(const QVariant& valor, bool sistema1904)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QDate dia;
    // Starts at midnight because a default QTime is invalid, and a plain date would then fail the
    // check below.
    QTime hora(0, 0);
    switch (valor.typeId()) {
    case QMetaType::QDate:
        dia = valor.toDate();
        break;
    case QMetaType::QDateTime:
        dia = valor.toDateTime().date();
        hora = valor.toDateTime().time();
        break;
    case QMetaType::QTime:
        // A time alone is a fraction of a day: 06:00 gives 0.25. An invalid one gives NaN, as it
        // would otherwise pass for midnight.
        return valor.toTime().isValid() ? valor.toTime().msecsSinceStartOfDay() / double(kMsDia) : nan;
    default:
        return nan;
    }
    if (!dia.isValid() || !hora.isValid())
        return nan;
    // Days before the system's first date would need a negative serial, which deSerial refuses as
    // well.
    if (dia < (sistema1904 ? QDate(1904, 1, 1) : QDate(1900, 1, 1)))
        return nan;
    // Milliseconds travel inside the seconds: 30 s and 250 ms become 30.25.
    lxw_datetime x{dia.year(), dia.month(), dia.day(), hora.hour(), hora.minute(),
                   hora.second() + hora.msec() / 1000.0};
    return lxw_datetime_to_excel_date_epoch(&x, sistema1904 ? LXW_TRUE : LXW_FALSE);
}

}  // namespace detalhe
}  // namespace qv::planilha
