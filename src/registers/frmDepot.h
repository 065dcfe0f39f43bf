/*
 * Declares the depot register as two windows, a list and an edit form, plus a function that builds
 * a list definition. The form's constructor receives the list it works for.
 */
#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace qv {
class ComboNome;
class ParCodigoNome;
}  // namespace qv

namespace qv::reg {

// The operator's depots (DEPOSITOS): removal marks DEPOT_COMPLETED; nothing refuses it.
class frmDepot : public FrmNavegacao {
    Q_OBJECT
public:
    explicit frmDepot(QWidget* pai = nullptr);
};

class frmZIRDepot : public FrmEdicao {
    Q_OBJECT
public:
    explicit frmZIRDepot(FrmNavegacao* navegacao);

private:

    // These pointers have no initial value, so the constructor must set each one before anything
    // reads it.
    QTabWidget* SSTab1;
    QLineEdit* txtCode;
    QLineEdit* txtNome;
    QLineEdit* txtNomeFantasia;
    QCheckBox* ChkStatus;
    QLineEdit* txtEnd;
    QLineEdit* txtCidade;
    QComboBox* cboEstado;
    QLineEdit* rozCep;
    QLineEdit* rozTel;
    QLineEdit* rozFax;
    QLineEdit* rozCNPJ;
    QLineEdit* txtEmail;
    QLineEdit* txtWebSite;
    QLineEdit* txtPortoOrig;
    ComboNome* cboPortoOrig;
    ParCodigoNome* porto;
    QLineEdit* txtMeta20;
    QLineEdit* txtMeta40;
    QPlainTextEdit* RtxtInst;
};

// Returned by value: a caller may change its copy freely.
DefinicaoNavegacao definicaoDepositos();

}  // namespace qv::reg
