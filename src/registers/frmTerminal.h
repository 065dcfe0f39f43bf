#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

class QLineEdit;

namespace qv::reg {

// Port terminals (TERMINAIS): removal marks TERM_COMPLETED; codes may repeat.
class frmTerminal : public FrmNavegacao {
    Q_OBJECT
public:
    explicit frmTerminal(QWidget* pai = nullptr);
};

class frmZIRTerminal : public FrmEdicao {
    Q_OBJECT
public:
    explicit frmZIRTerminal(FrmNavegacao* navegacao);


private:
    QLineEdit* txtCodigo;
    QLineEdit* txtNome;
};

DefinicaoNavegacao definicaoTerminais();

}  // namespace qv::reg
