#pragma once

// The texts a number, date, month/year or hour box is also tried with beside the round trip's own
// lists (tests/support/IdaEVolta.h): doubled or misplaced separators, an exponent, outer blanks, a
// trailing sign, months and days that do not exist, hours past the day's end. Each screen's row says
// what its save makes of them.

#include "platform/db/Connection.h"
#include "support/IdaEVolta.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <functional>

namespace qv::test {

inline const QStringList kNumerosAmpliados{QStringLiteral("2,,5"), QStringLiteral("1.2.3"), QStringLiteral("1e3"), QStringLiteral(" 5 "),
                                           QStringLiteral("5-")};
inline const QStringList kDatasAmpliadas{QStringLiteral("29/02/2027"), QStringLiteral("31/02/2026"), QStringLiteral("29/02/2028")};
inline const QStringList kMesesAmpliados{QStringLiteral("13/2020"), QStringLiteral("00/2020"), QStringLiteral("05/2020")};
inline const QStringList kHorasAmpliadas{QStringLiteral("24:00"), QStringLiteral("12:60"), QStringLiteral("23:59")};

// A number box read with "0" put in front of its text, on the texts above and the round trip's own:
// an exponent and outer blanks read, doubled separators and any sign refuse.
inline QVariant lidoComZeroNaFrenteAmpliado(const QString& t)
{
    if (t == QLatin1String("1e3"))
        return 1000.0;
    if (t == QLatin1String(" 5 "))
        return 5.0;
    return lidoComZeroNaFrente(t);
}

// A number box's reading of the texts above beside its own list (`base`): a box whose keys let no letter
// in gets "1e3" as "13", one that takes letters (`comLetras`) reads it as 1000; outer blanks are read
// away; a doubled or misplaced separator and a trailing sign make no number (a refusal).
inline std::function<QVariant(const QString&)> numeroAmpliado(std::function<QVariant(const QString&)> base, bool comLetras)
{
    return [base = std::move(base), comLetras](const QString& t) -> QVariant {
        if (t == QLatin1String("1e3"))
            return comLetras ? 1000.0 : 13.0;
        if (t == QLatin1String(" 5 "))
            return 5.0;
        return kNumerosAmpliados.contains(t) ? QVariant() : base(t);
    };
}

// A "dd/MM/yyyy" text as a date, or a null QVariant (a refusal) when it names no day.
inline QVariant diaDigitado(const QString& t)
{
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? QVariant(d) : QVariant();
}

// What a row's `esperado` gives where the save must store null (not refuse); `guardadoNulo` compares it.
inline QVariant nuloGuardado() { return QStringLiteral("<nulo>"); }
inline bool esperaNulo(const QVariant& esperado) { return esperado == nuloGuardado(); }

// Comparisons for a row's `compara` where `esperado` may be nuloGuardado().
inline bool comparaNuloOuNumero(const QVariant& guardado, const QVariant& esperado)
{
    if (esperaNulo(esperado))
        return guardado.isNull();
    return !guardado.isNull() && std::abs(guardado.toDouble() - esperado.toDouble()) < 1e-9;
}
inline bool comparaNuloOuDia(const QVariant& guardado, const QVariant& esperado)
{
    if (esperaNulo(esperado))
        return guardado.isNull();
    return !guardado.isNull() && db::Connection::dataHora(guardado).date() == esperado.toDate();
}

// The sound-unit survey's boxes (both surveys share them).
// The MGW: refused when "0" put in front of its text reads 0 (a sign, letters, blanks), or when the
// text is no number; either decimal format reads.
inline QVariant mgwDaVistoriaDigitado(const QString& t)
{
    if (t == QLatin1String("-5") || t == QLatin1String("2,,5") || t == QLatin1String("1.2.3") || t == QLatin1String("5-"))
        return {};
    const QVariant v = lidoComZeroNaFrenteAmpliado(t);
    return v.isNull() || v.toDouble() == 0 ? QVariant() : v;
}
// The tare's box drops letters and blanks (with their message): "abc" and blanks leave it empty, which
// the save asks for; the exponent's letter is dropped; a text that is no number is asked for again.
inline QVariant taraDaVistoriaDigitada(const QString& t)
{
    if (t == QLatin1String("1e3"))
        return 13.0;
    if (t == QLatin1String(" 5 "))
        return 5.0;
    if (t.trimmed().isEmpty() || t == QLatin1String("abc") || t == QLatin1String("2,,5") || t == QLatin1String("1.2.3") ||
        t == QLatin1String("5-"))
        return {};
    if (t == QLatin1String("-5"))
        return -5.0;
    return lidoComZeroNaFrente(t);
}
// The manufacture month: day 01 of a month that exists; any other text is refused.

}  // namespace qv::test
