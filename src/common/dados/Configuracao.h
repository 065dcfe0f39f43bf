#pragma once

#include "platform/db/Connection.h"

#include <QString>

#include <optional>

namespace qv::dados {

// The depots' configuration rows (CONFIGURACAO). Most readers take "the first row": the oldest, by
// CONF_ID, whatever the user's depot.

// Company nickname and its complement of the first row.
struct NomeDaEmpresa {
    QString apelido;
    QString complemento;
};
std::optional<NomeDaEmpresa> nomeDaEmpresa(db::Connection& c);
// CONF_TAB_REP_OFF of the first row; nullopt when there is no row or the column is null.
std::optional<QString> tabelaReparoOffHire(db::Connection& c);

}  // namespace qv::dados
