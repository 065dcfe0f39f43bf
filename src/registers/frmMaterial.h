#pragma once

#include "registers/CadastroCodigos.h"

namespace qv::reg {

// Materials (REPARO_MATERIAL): the material of a service and of a unit's body.
class frmMaterial : public FrmNavegacaoCodigo {
    Q_OBJECT
public:
    explicit frmMaterial(QWidget* pai = nullptr);
};

class frmZIRMaterial : public FrmEdicaoCodigo {
    Q_OBJECT
public:
    explicit frmZIRMaterial(FrmNavegacao* navegacao);
};

const ListaCodigos& listaMateriais();

}  // namespace qv::reg
