#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

class QLineEdit;

namespace qv::reg {

// Ports (PORTOS): deleted outright, only while no visit names the port.
class FrmPorto : public FrmNavegacao {
    Q_OBJECT
public:
    explicit FrmPorto(QWidget* pai = nullptr);
};

class frmZIRPortos : public FrmEdicao {
    Q_OBJECT
public:
    explicit frmZIRPortos(FrmNavegacao* navegacao);


private:
    QLineEdit* txtCode;
    QLineEdit* txtNome;
};

DefinicaoNavegacao definicaoPortos();

}  // namespace qv::reg
