/*
 * Declares the component list and edit windows, thin subclasses of the generic code-register forms
 * that share the description returned by listaComponentes().
 */
#pragma once

#include "registers/CadastroCodigos.h"

namespace qv::reg {

// Components (REPARO_COMPONENT) of a service.
class frmCompo : public FrmNavegacaoCodigo {
    Q_OBJECT
public:
    explicit frmCompo(QWidget* pai = nullptr);
};

class frmZIRCompo : public FrmEdicaoCodigo {
    Q_OBJECT
public:
    explicit frmZIRCompo(FrmNavegacao* navegacao);

private:
    void saiDoSair();
};

const ListaCodigos& listaComponentes();

}  // namespace qv::reg
