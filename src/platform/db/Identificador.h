#pragma once

#include "platform/db/DbError.h"

#include <QRegularExpression>
#include <QString>

namespace qv::db {

// True for a plain SQL identifier (letters, digits, "_", not starting with a digit). Table, column and
// schema names that become part of a statement come from the program, never from a user; they are
// still checked here, in one place, before they do.
inline bool identificadorValido(const QString& nome)
{
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return ident.match(nome).hasMatch();
}

// Throws DbError when `nome` is not a plain identifier.
inline void exigeIdentificador(const QString& nome)
{
    if (!identificadorValido(nome))
        throw DbError(-1, QStringLiteral("Nome de tabela ou campo inválido: %1").arg(nome));
}

}  // namespace qv::db
