#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

namespace qv::plan {

// The discharge schedules, newest operation first: Incluir and Alterar open frmZIRSchedule, Excluir
// removes a schedule with its drivers and expected units.
class frmSchedule : public reg::FrmNavegacao {
    Q_OBJECT
public:
    explicit frmSchedule(QWidget* pai = nullptr);
};

}  // namespace qv::plan
