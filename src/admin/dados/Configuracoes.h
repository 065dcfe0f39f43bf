#pragma once

#include "common/dados/Tabela.h"
#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace qv::dados {

// The configuration rows as the configuration forms keep them (the readers of the gates and the
// documents are in common/dados/Configuracao.h).

// A line of the configuration list: every row whose depot exists.
struct LinhaConfiguracao {
    int id = 0;
    QString depotCode;
    QString firma;
};
QList<LinhaConfiguracao> listaConfiguracoes(db::Connection& c);

// The given columns of a row (with its key and its depot's code), keyed by upper-case column name;
// nullopt when the row is gone.
std::optional<QVariantMap> leConfiguracao(db::Connection& c, int id, const QStringList& colunas);

// Writes a row: the row with that id and that depot is changed; when there is none (a new row, or the
// depot of an opened row changed) a row is added for the depot with its counter at 0. The counter is
// never written otherwise, but for the one hand-over of an upgraded database: a row of no depot (the
// old schema's seeded row) is removed when a row is added, its counter carried onto the first row when
// higher.
struct ConfiguracaoGravada {
    int id = 0;
    bool incluida = false;
};
ConfiguracaoGravada gravaConfiguracao(db::Connection& c, int id, int depotId,
                                      const std::function<QList<Valor>(bool inclusao)>& valores);

}  // namespace qv::dados
