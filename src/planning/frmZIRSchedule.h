#pragma once

#include "planning/FormEdicaoSchedule.h"

class QDateEdit;

namespace qv {
class Preenchimento;
}

namespace qv::plan {

class frmSheCntrDesc;

// A discharge schedule: ship, voyage, line, origin terminal and port, dates and hour of the operation
// and the quantities expected; in alter mode its expected units ("Containers") and drivers
// ("Motoristas"). A new schedule is saved first and reopened to list units.
class frmZIRSchedule : public FormEdicaoSchedule {
    Q_OBJECT
public:
    explicit frmZIRSchedule(reg::FrmNavegacao* navegacao, QWidget* pai = nullptr);

    // Recounts the expected units per size into the quantity boxes and in total into lblCntr.
    void CalcularCntrsDescarga();

    frmSheCntrDesc* formularioCntr() const;

protected:
    void carregaInclusao() override;
    void carregaAlteracao() override;
    void listaCntrs() override;
    void gravar() override;
    void imprimir() override;
    void excluirCntr() override;
    FormularioDaCadeia* criaFormularioCntr() override;
    bool viagemCadastrada() override;

private:
    void monta();

    QLineEdit* txtPortoOrig = nullptr;
    ComboNome* cboPortoOrig = nullptr;
    QDateEdit *dtpDeadLine = nullptr, *dtpAtrac = nullptr, *dtpOper = nullptr;
    QLineEdit* rozHora = nullptr;
    Preenchimento* preenchimento_ = nullptr;   // what the schedule's load put in the boxes
};

}  // namespace qv::plan
