#pragma once

#include "registers/CadastroCodigos.h"

namespace qv::reg {

// Units of measure (REPARO_MEASUREMENT) of a service and of a shipping line's price item.
class frmUnidades : public FrmNavegacaoCodigo {
    Q_OBJECT
public:
    explicit frmUnidades(QWidget* pai = nullptr);
};

class frmZIRUnidades : public FrmEdicaoCodigo {
    Q_OBJECT
public:
    explicit frmZIRUnidades(FrmNavegacao* navegacao);
};

const ListaCodigos& listaUnidades();

}  // namespace qv::reg
