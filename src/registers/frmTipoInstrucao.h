#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace qv::reg {

// Instruction types (TYPE_INSTRUCAO): removal marks TYPE_COMPLETED; a deactivated type ("Desativar",
// TYPE_INS_ATIVO 'T') stays listed. The browse form searches by code with "&Consultar", and its search
// box trades the code with the clipboard (leaving it copies, F4 pastes).
class frmTipoInstrucao : public FrmNavegacao {
    Q_OBJECT
public:
    explicit frmTipoInstrucao(QWidget* pai = nullptr);

private:
    void consultar();

    QLineEdit* txtCodigo;
    QPushButton* cmdConsulta;
};

class frmZIRTipoInstrucao : public FrmEdicao {
    Q_OBJECT
public:
    explicit frmZIRTipoInstrucao(FrmNavegacao* navegacao);

private:
    QLineEdit* txtCodigo;
    QLineEdit* txtNome;
    QCheckBox* chkDesativar;
};

DefinicaoNavegacao definicaoTiposInstrucao();

}  // namespace qv::reg
