#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

class QLineEdit;

namespace qv::reg {

// Workshops (OFICINAS): removal marks OFIC_COMPLETED; the CNPJ is optional and stored as bare digits.
class frmOficina : public FrmNavegacao {
    Q_OBJECT
public:
    explicit frmOficina(QWidget* pai = nullptr);
};

class frmZIROficina : public FrmEdicao {
    Q_OBJECT
public:
    explicit frmZIROficina(FrmNavegacao* navegacao);

private:
    QLineEdit* txtCode;
    QLineEdit* txtNome;
    QLineEdit* rozCnpj;
};

DefinicaoNavegacao definicaoOficinas();

}  // namespace qv::reg
