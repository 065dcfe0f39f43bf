#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

namespace qv::plan {

// The shipment-of-empties schedules of every depot: Incluir and Alterar open frmZIRScheduleExp, Excluir
// removes a schedule, releasing each of its units.
class frmScheduleExp : public reg::FrmNavegacao {
    Q_OBJECT
public:
    explicit frmScheduleExp(QWidget* pai = nullptr);
};

}  // namespace qv::plan
