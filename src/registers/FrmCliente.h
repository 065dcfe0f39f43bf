#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace qv::reg {

// Importers and exporters (CLIENTES): deleted outright, only while no visit names the client as
// importer or exporter.
class FrmCliente : public FrmNavegacao {
    Q_OBJECT
public:
    explicit FrmCliente(QWidget* pai = nullptr);
};

class frmZIRCliente : public FrmEdicao {
    Q_OBJECT
public:
    explicit frmZIRCliente(FrmNavegacao* navegacao);

protected:
    void carregaAlteracao() override;

private:
    QLineEdit* txtCodigo;
    QLineEdit* txtNome;
    QLineEdit* rozCnpj;
    QLineEdit* txtInsc;
    QLineEdit* txtEnd;
    QLineEdit* txtCidade;
    QComboBox* cboEstado;
    QLineEdit* rozCep;
    QLineEdit* txtTel;
    QLineEdit* txtFax;
    QComboBox* cboSituacao;
    QCheckBox* chkAtivo;
    QTabWidget* SSTab1;
    QPlainTextEdit* txteMail;
    QPlainTextEdit* txteMailTermo;
};

DefinicaoNavegacao definicaoClientes();


}  // namespace qv::reg
