#pragma once

#include "registers/CadastroCodigos.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qv {
class ComboNome;
class ParCodigoNome;
}  // namespace qv

namespace qv::reg {

// The service catalogue (SERVICOS): every service an estimate can charge, made of a repair method, a
// component, a material and a unit of measure, with its equipment kind, kind of work, calculation type,
// classification and whether it is active. The browse form removes a service by its completion column;
// the edit form keeps SERV_ATIVO.
class frmServicos : public FrmNavegacaoCodigo {
    Q_OBJECT
public:
    explicit frmServicos(QWidget* pai = nullptr);
};

class frmZIRServicos : public FrmEdicao {
    Q_OBJECT
public:
    explicit frmZIRServicos(FrmNavegacao* navegacao);

    // The longest service code (what the code box takes).
    static constexpr int kTamanhoCodigo = 5;

protected:
    void carregaAlteracao() override;
    bool valida() override;

private:
    void regraEquipamento();
    void propoeCodigo();

    QLineEdit* txtCode;
    QComboBox* cboClassServico;
    QLineEdit* txtNome;
    QLineEdit* txtTraducao;
    QLineEdit* txtCodReparo;
    ComboNome* cboReparo;
    QLineEdit* txtCodComp;
    ComboNome* cboComp;
    QLineEdit* txtCodMaterial;
    ComboNome* cboMaterial;
    QLineEdit* txtCodUnidade;
    ComboNome* cboUnidade;
    QComboBox* cboType;
    QCheckBox* chkServ_Ativo;
    QComboBox* cboTpServico;
    QComboBox* cboTpCalculo;
    ParCodigoNome* parComp = nullptr;
    const Campo* campoComp = nullptr;
};

const ListaCodigos& listaServicos();

}  // namespace qv::reg
