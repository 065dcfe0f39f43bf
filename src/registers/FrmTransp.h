#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qv::reg {

// Road carriers (TRANSPORT): deleted outright, only while no visit names the carrier at its gate-in or
// gate-out; a deactivated carrier stays listed.
class FrmTransp : public FrmNavegacao {
    Q_OBJECT
public:
    explicit FrmTransp(QWidget* pai = nullptr);
};

class frmZIRTransp : public FrmEdicao {
    Q_OBJECT
public:
    explicit frmZIRTransp(FrmNavegacao* navegacao);

protected:
    bool valida() override;

private:
    QCheckBox* chkVip;
    QLineEdit* txtCode;
    QComboBox* cboPar;
    QCheckBox* chkAtivo;
    QLineEdit* txtNome;
    QLineEdit* txtEnd;
    QLineEdit* txtCidade;
    QLineEdit* txtCep;
    QLineEdit* txtTelefone;
    QLineEdit* txtFax;
    QLineEdit* txtcontato;
    QLineEdit* txteMail;
    QLineEdit* rozCNPJ;
    QLineEdit* txtInsc;
    QCheckBox* chkCarEleExp;
    QLineEdit* txtcontatoExp;
    QLineEdit* txteMailExp;
};

DefinicaoNavegacao definicaoTransportadoras();

}  // namespace qv::reg
