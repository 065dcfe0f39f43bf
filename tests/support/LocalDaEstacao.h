#pragma once

// The workstation's locale for the life of the object: what the program formats "with the
// workstation's separators" follows it; the previous default comes back at the end.
//
//     const LocalDaEstacao ingles(QLocale(QLocale::English, QLocale::UnitedStates));

#include <QLocale>

namespace qv::test {

class LocalDaEstacao {
public:
    explicit LocalDaEstacao(const QLocale& local) { QLocale::setDefault(local); }
    ~LocalDaEstacao() { QLocale::setDefault(antes_); }
    LocalDaEstacao(const LocalDaEstacao&) = delete;
    LocalDaEstacao& operator=(const LocalDaEstacao&) = delete;

private:
    QLocale antes_;
};

}  // namespace qv::test
