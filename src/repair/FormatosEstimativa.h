#pragma once

// How the estimate screens show and read their numbers and dates: the Brazilian format of the
// depots ("1.234,50"), or the workstation's own separators where a screen takes them (valorLocal,
// numeroLocal).

#include "common/Vinculador.h"

#include <QDate>
#include <QLocale>
#include <QString>

namespace qv::est {

inline const QLocale& brasil()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

// "#,###,##0.00" in the Brazilian format.
inline QString valor(double v) { return brasil().toString(v, 'f', 2); }
// "#,###,##0.00" with the workstation's own separators, for the screens that show their totals so.
inline QString valorLocal(double v) { return QLocale().toString(v, 'f', 2); }
inline QString valorLocal(double v, bool nulo) { return nulo ? QString() : valorLocal(v); }
// The same for a value that may be null: a null shows empty.
inline QString valor(const std::optional<double>& v) { return v ? valor(*v) : QString(); }
inline QString valor(double v, bool nulo) { return nulo ? QString() : valor(v); }

// A stored number as a box shows it, without grouping ("30480", "12,5").
inline QString numeroDoBanco(double v)
{
    QLocale l = brasil();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', 15);
}

// A number box read as every number box of these screens: empty is 0, "30.480" is 30480 and
// "1.234,50" is 1234.5; a text that is no number reads as nullopt.
inline std::optional<double> numero(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0.0;
    bool ok = false;
    const double v = brasil().toDouble(t, &ok);
    if (ok)
        return v;
    return leNumero(t);
}

// A label written with valorLocal read back: the workstation's separators first, then as numero reads.
inline std::optional<double> numeroLocal(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0.0;
    bool ok = false;
    const double v = QLocale().toDouble(t, &ok);
    if (ok)
        return v;
    return numero(t);
}

// A number read as "0" followed by the box's text, up to the first character that cannot continue it,
// with the point as the only decimal separator: "30.480" is 30.48, "1,5" is 1, "abc", "-5" and an
// empty box are 0 (the estimate screen's MGW).
inline double numeroComPonto(const QString& texto)
{
    const QString t = QStringLiteral("0") + texto.trimmed();
    qsizetype i = 0;
    while (i < t.size() && t.at(i).isDigit())
        ++i;
    if (i < t.size() && t.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < t.size() && t.at(i).isDigit())
            ++i;
    }
    return t.left(i).toDouble();
}
// A stored number as numeroComPonto reads it back: no grouping, a point before the decimals.
inline QString numeroComPontoDoBanco(double v) { return QLocale::c().toString(v, 'f', QLocale::FloatingPointShortest); }

// A date box "dd/MM/yyyy" (masked or a label); invalid when empty or no date.
inline QDate data(const QString& texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

}  // namespace qv::est
