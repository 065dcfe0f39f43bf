#pragma once

#include "registers/CadastroCodigos.h"

namespace qv::reg {

// Repair methods (REPARO_REPAIR) of a service.
class frmRepair : public FrmNavegacaoCodigo {
    Q_OBJECT
public:
    explicit frmRepair(QWidget* pai = nullptr);
};

class frmZIRRepair : public FrmEdicaoCodigo {
    Q_OBJECT
public:
    explicit frmZIRRepair(FrmNavegacao* navegacao);
};

const ListaCodigos& listaReparos();

}  // namespace qv::reg
