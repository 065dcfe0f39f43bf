/*
 * Declares the customs broker list and edit form, with the function that defines the list.
 */
#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

class QComboBox;
class QLineEdit;

namespace qv::reg {

// Customs brokers (DESPACH): removal marks DESP_COMPLETED; nothing refuses it.
class frmDespach : public FrmNavegacao {
    Q_OBJECT
public:
    explicit frmDespach(QWidget* pai = nullptr);
};

class frmZIRDespach : public FrmEdicao {
    Q_OBJECT
public:
    explicit frmZIRDespach(FrmNavegacao* navegacao);


private:

    // Left unset here; the constructor assigns all of them before binding them to columns.
    QLineEdit* txtCodigo;
    QLineEdit* txtNome;
    QLineEdit* rozTel;
    QLineEdit* rozFax;
    QLineEdit* txtEnd;
    QLineEdit* txtCidade;
    QComboBox* cboEstado;
    QLineEdit* rozCep;
    QLineEdit* rozCNPJ;
    QLineEdit* txtInsc;
};

DefinicaoNavegacao definicaoDespachantes();

}  // namespace qv::reg
