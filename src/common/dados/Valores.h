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

// The text with its accents taken off (TiraAcentos) as a save writes a box it read: a null text (a
// stored null the box still shows) stays null rather than becoming a blank.
inline QString semAcentosGuardado(const QString& t)
{
    return t.isNull() ? QString() : TiraAcentos(t);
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

// A decimal column, or nothing when it is null.
inline std::optional<double> numeroOpcional(const db::Leitor& l, const QString& coluna)
{
    if (l.nulo(coluna))
        return std::nullopt;
    return l.numero(coluna);
}

// A null of a whole-number (id) column, typed.
inline QVariant inteiroNulo()
{
    return QVariant(QMetaType::fromType<qint64>());
}

// An id, or a whole-number null when there is none (0 counts as none).
inline QVariant idOuNulo(const std::optional<qint64>& id)
{
    if (id && *id > 0)
        return *id;
    return inteiroNulo();
}

}  // namespace qv::dados
