#pragma once

#include "platform/db/Connection.h"

#include <QList>
#include <QString>

namespace qv::dados {

// Items of the visual checklist (VISUAL_CHECK) that the gate screens offer for a visit.

// STATUS as the checklist register writes it: 0 an active item, 1 a deactivated one.
inline constexpr int kCheckListAtivo = 0;
inline constexpr int kCheckListDesativado = 1;

struct ItemCheckList {
    qint64 id = 0;       // ID: the value VISUAL_CHECK_CRUN.VISUAL_CHECK records
    QString titulo;      // TITULO
    QString descricao;   // DESCRICAO
};

// The items a gate screen offers: active (STATUS 0, the register's "Desativar" unticked) and not
// deleted (COMPLETED null), by id.
QList<ItemCheckList> itensAtivosDoCheckList(db::Connection& c);

}  // namespace qv::dados
