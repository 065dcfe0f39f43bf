#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

class QCheckBox;
class QLineEdit;

namespace qv::reg {

// Cargo types (CARGAS): removal marks CARG_COMPLETED and clears the active flag.
class frmCarga : public FrmNavegacao {
    Q_OBJECT
public:
    explicit frmCarga(QWidget* pai = nullptr);
};

class frmZIRCarga : public FrmEdicao {
    Q_OBJECT
public:
    explicit frmZIRCarga(FrmNavegacao* navegacao);


private:
    QLineEdit* txtCode;
    QLineEdit* txtNome;
    QCheckBox* chkDesativar;
};

DefinicaoNavegacao definicaoCargas();

}  // namespace qv::reg
