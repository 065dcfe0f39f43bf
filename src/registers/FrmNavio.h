#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

class QCheckBox;
class QLineEdit;

namespace qv::reg {

// Ships (NAVIOS): deleted outright, only while no visit names the ship; a deactivated ship stays in
// the register but leaves the other screens' lists.
class FrmNavio : public FrmNavegacao {
    Q_OBJECT
public:
    explicit FrmNavio(QWidget* pai = nullptr);
};

class frmZIRNavios : public FrmEdicao {
    Q_OBJECT
public:
    explicit frmZIRNavios(FrmNavegacao* navegacao);


private:
    QLineEdit* txtCode;
    QCheckBox* chkDesativar;
    QLineEdit* txtNome;
    QLineEdit* txtNick;
    QLineEdit* txtCall;
    QLineEdit* txtLinha;
};

DefinicaoNavegacao definicaoNavios();

}  // namespace qv::reg
