#pragma once

#include "registers/CadastroCodigos.h"

namespace qv::reg {

// Conditions of an estimate (REPARO_CONDITION). A save writes the code and the name only: the
// statuses a condition gives the unit and whether the estimate screens offer it are set outside the program.
class frmCondi : public FrmNavegacaoCodigo {
    Q_OBJECT
public:
    explicit frmCondi(QWidget* pai = nullptr);
};

class frmZIRCondi : public FrmEdicaoCodigo {
    Q_OBJECT
public:
    explicit frmZIRCondi(FrmNavegacao* navegacao);
};

const ListaCodigos& listaCondicoes();

}  // namespace qv::reg
