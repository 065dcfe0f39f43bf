/*
 * PrintTo overloads that write text as UTF-8 in quotes.
 */
#pragma once

// Lets GoogleTest print Qt strings in its failure messages.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overloads must share Qt's
// namespace.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[';
    // Items a and b give ["a", "b"].
    for (qsizetype i = 0; i < l.size(); ++i)
        *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << ']';
}
inline void PrintTo(const QVariant& v, std::ostream* os) { *os << "QVariant(" << v.toString().toStdString() << ')'; }
QT_END_NAMESPACE
