#pragma once

#include "registers/CadastroCodigos.h"

namespace qv::reg {

// Damage locations on the unit (REPARO_LOCAL).
class frmLocAvarias : public FrmNavegacaoCodigo {
    Q_OBJECT
public:
    explicit frmLocAvarias(QWidget* pai = nullptr);
};

class frmZIRLocal : public FrmEdicaoCodigo {
    Q_OBJECT
public:
    explicit frmZIRLocal(FrmNavegacao* navegacao);
};

const ListaCodigos& listaLocaisAvarias();

}  // namespace qv::reg
