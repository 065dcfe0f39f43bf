/*
 * Declares the damage list and edit windows, generic code-register forms of which only the edit
 * one overrides a step, valida().
 */
#pragma once

#include "registers/CadastroCodigos.h"

namespace qv::reg {

// Kinds of damage (REPARO_DAMAGE).
class frmDamage : public FrmNavegacaoCodigo {
    Q_OBJECT
public:
    explicit frmDamage(QWidget* pai = nullptr);
};

class frmZIRDamage : public FrmEdicaoCodigo {
    Q_OBJECT
public:
    explicit frmZIRDamage(FrmNavegacao* navegacao);

protected:
    bool valida() override;
};

const ListaCodigos& listaAvarias();

}  // namespace qv::reg
