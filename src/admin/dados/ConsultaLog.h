#pragma once

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv::dados {

// The system log as the log query reads it (V_LOGS_TALVIK), newest first, a block at a time. A block
// is one range of an index read in the order of LOGS_ID: the document's beginning or the screen label
// pick the index (schema 0015), so a search answers at once on a log of millions of rows, and reading
// on from a block's last id costs the same as the first block. A screen label over a period reads the
// block from the label's id index too, within the ids the period's days hold (schema 0036): a block
// costs a block's entries and a few seeks a day of the period, however many rows the period has.

struct FiltroLog {
    QString documento;                 // the document begins with it (as stored); empty: no condition
    QString programa;                  // the screen label, letter case ignored; empty: no condition
    std::optional<QDateTime> de, ate;  // the period: from `de` (included) to before `ate`
    QString usuario;                   // the user's login; empty: no condition
    bool comUsuario = false;           // the user condition applies even to an empty login
};

struct LinhaDoLog {
    qint64 id = 0;
    QString documento;
    QDateTime data;
    QString rotina;
    QString atividade;
    QString usuario;
    QString programa;
};

// The statement of a block and its values: the filter's rows, those with LOGS_ID below `antesDe` when
// given, newest first, at most `linhas`. A screen label over a period reads on from the last id of the
// block before (`antesDe`): its following blocks start there and no longer look for the period's
// largest id.
QString sqlBlocoDoLog(const db::Dialect& d, const FiltroLog& f, bool continua, QVariantList* valores = nullptr,
                      std::optional<qint64> antesDe = std::nullopt, int linhas = 0);
QList<LinhaDoLog> blocoDoLog(db::Connection& c, const FiltroLog& f, std::optional<qint64> antesDe, int linhas);

// The screen labels the log holds (not null), in order, those beginning with `prefixo` (letter case
// ignored) when it is not empty. One index seek per distinct label, however long the log.
QStringList programasDoLog(db::Connection& c, const QString& prefixo = {});

}  // namespace qv::dados
