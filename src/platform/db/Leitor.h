#pragma once

#include "platform/db/DbError.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace qv::db {

// Reads the rows of a statement by column name, never by position, with the conversions every screen
// needs. A name the statement does not select is a programming fault and throws DbError at once, on
// every row, so a misspelt column cannot read as an empty value.
//
//     Leitor l = c.le("SELECT USUA_ID, USUA_NOME FROM USUARIOS WHERE USUA_LOGIN = ?", {login});
//     while (l.proxima())
//         nomes << l.texto("USUA_NOME");
class SentencasGuardadas;

class Leitor {
public:
    explicit Leitor(QSqlQuery q);
    // A reader that hands its statement (of text `sql`) back to `guardadas`, reset and still prepared,
    // when destroyed.
    Leitor(QSqlQuery q, const QString& sql, const std::shared_ptr<SentencasGuardadas>& guardadas);
    ~Leitor();
    // One reader per statement: a copy would read the rows another reader moves through.
    Leitor(const Leitor&) = delete;
    Leitor& operator=(const Leitor&) = delete;
    Leitor(Leitor&&) = default;
    Leitor& operator=(Leitor&&) = default;

    // Moves to the next row; false when there is none.
    bool proxima();

    // The column's value as the engine gave it (an invalid QVariant for null is never returned: null is
    // a null QVariant). Throws DbError for a column the statement does not select.
    QVariant valor(const QString& coluna) const;
    bool nulo(const QString& coluna) const { return valor(coluna).isNull(); }
    // Text; empty for null. Blanks kept as stored.
    QString texto(const QString& coluna) const;
    // Whole numbers; 0 for null.
    qint64 inteiro(const QString& coluna) const;
    // A number; 0 for null.
    double numero(const QString& coluna) const;
    // An id; nullopt for null.
    std::optional<qint64> id(const QString& coluna) const;
    // Dates and times, whatever form the engine returned them in; invalid for null.
    QDate data(const QString& coluna) const;
    QDateTime dataHora(const QString& coluna) const;
    // The whole row, keyed by the column names in upper case.
    QVariantMap linha() const;

private:
    int indice(const QString& coluna) const;
    QSqlQuery q_;
    QHash<QString, int> indices_;
    std::weak_ptr<SentencasGuardadas> guardadas_;
    QString sql_;
    quint64 geracao_ = 0;
};

}  // namespace qv::db
