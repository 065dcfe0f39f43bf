#pragma once

#include <QString>
#include <stdexcept>

namespace qv::db {

// A failure of the database or of a step that works on it. Carries a number and a description, the
// two things the failure messages show ("<number><description>").
class DbError : public std::runtime_error {
public:
    DbError(int numero, const QString& descricao, const QString& sql = {})
        : std::runtime_error(descricao.toStdString()), numero_(numero), descricao_(descricao), sql_(sql) {}

    int numero() const { return numero_; }
    const QString& descricao() const { return descricao_; }
    // The statement that failed, for the developer; never shown to the user.
    const QString& sql() const { return sql_; }

private:
    int numero_;
    QString descricao_;
    QString sql_;
};

}  // namespace qv::db
