#pragma once

// Small conversions the data modules share between the values they bind and the rows they read.

#include "common/Texto.h"
#include "platform/db/Leitor.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// A null of a text column, typed: it binds as a text null on every engine.
inline QVariant nuloTexto()
{
    return QVariant(QMetaType::fromType<QString>());
}

// The text, or a text null when it is empty.
inline QVariant textoOuNulo(const QString& t)
{
    return t.isEmpty() ? nuloTexto() : QVariant(t);
}

// A text column with its blanks trimmed (fixed-width codes come padded).
inline QString apara(const db::Leitor& l, const QString& coluna)
{
    return aparaEspacos(l.texto(coluna));
}

// A text column trimmed, or nothing when it is null.
inline std::optional<QString> textoOpcional(const db::Leitor& l, const QString& coluna)
{
    if (l.nulo(coluna))
        return std::nullopt;
    return apara(l, coluna);
}

// A whole-number column, or nothing when it is null.
inline std::optional<int> inteiroOpcional(const db::Leitor& l, const QString& coluna)
{
    if (l.nulo(coluna))
        return std::nullopt;
    return int(l.inteiro(coluna));
}

}  // namespace qv::dados
