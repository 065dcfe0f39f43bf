#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

class QLineEdit;

namespace qv::reg {

// Reefer-service providers (REEFER_SERVICE): removal marks REF_COMPLETED; codes may repeat; code and
// description are stored untrimmed and the CNPJ as typed, once it passes its check digits.
class frmReeferService : public FrmNavegacao {
    Q_OBJECT
public:
    explicit frmReeferService(QWidget* pai = nullptr);
};

class frmZIRReeferService : public FrmEdicao {
    Q_OBJECT
public:
    explicit frmZIRReeferService(FrmNavegacao* navegacao);

private:
    QLineEdit* txtCode;
    QLineEdit* txtNome;
    QLineEdit* rozCnpj;
};

DefinicaoNavegacao definicaoReeferService();

}  // namespace qv::reg
