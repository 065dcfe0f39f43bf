#pragma once

#include <QDateTime>

namespace qv {

// The moment to the minute: gate times are typed and compared to the minute, so the seconds of a
// server clock never make two moments of the same minute differ. An invalid moment stays invalid.
inline QDateTime aoMinuto(const QDateTime& d)
{
    if (!d.isValid())
        return d;
    return QDateTime(d.date(), QTime(d.time().hour(), d.time().minute()));
}

}  // namespace qv
