#pragma once

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qv::dados {

// The errors the shipping lines' systems returned for the estimates (v_log_erro_estimativas, filled
// by the outside integration process).
struct ErroEstimativa {
    QVariant crunId;
    QVariant esmtId;
    QString container;
    QDateTime gravacao;
    QDateTime retorno;
    QString mensagem;
    QString armador;
    QString deposito;
};

// The returns recorded from the first instant of `de` to before `ate` (both whole minutes: `ate` is the
// minute after the last one asked for), of a line and a depot when given, newest return first.
QList<ErroEstimativa> errosDeEstimativa(db::Connection& c, const QDateTime& de, const QDateTime& ate, std::optional<int> armador,
                                        std::optional<int> deposito);

}  // namespace qv::dados
