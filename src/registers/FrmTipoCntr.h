#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qv::reg {

// Container types (CNTR_TYPE): removal marks TYPE_COMPLETED, whatever still uses the type; the browse
// form stays usable while the edit form is open.
class FrmTipoCntr : public FrmNavegacao {
    Q_OBJECT
public:
    explicit FrmTipoCntr(QWidget* pai = nullptr);
};

class frmZIRTipoCntr : public FrmEdicao {
    Q_OBJECT
public:
    explicit frmZIRTipoCntr(FrmNavegacao* navegacao);


private:
    QLineEdit* txtCodigo;
    QCheckBox* chkInternet;
    QComboBox* cboModelo;
    QComboBox* cboTam;
    QLineEdit* txtTpArm;
    QCheckBox* chkLacre;
    QLineEdit* txtDesc;
    QLineEdit* txtTipo;
};

DefinicaoNavegacao definicaoTiposCntr();

}  // namespace qv::reg
