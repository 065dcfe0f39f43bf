#pragma once

#include "common/dados/RetratoLinha.h"
#include "planning/FormUnidadeSchedule.h"

class QLabel;
class QLineEdit;

namespace qv {
class ComboNome;
class ParCodigoNome;
class Preenchimento;
}

namespace qv::plan {

// One unit expected on a discharge schedule: number, type, line, tare, service request and origin
// port. Opened by the schedule's edit form over itself, which it refreshes after a save.
class frmSheCntrDesc : public FormUnidadeSchedule {
    Q_OBJECT
public:
    frmSheCntrDesc(QWidget* abridor, EdicaoDeSchedule* schedule);

private:
    void carrega();
    void confereNumero(QWidget* novoFoco);
    void gravar() override;

    qint64 scntrId_ = 0;
    Preenchimento* preenchimento_ = nullptr;   // what the altered row or the number's register row put in the boxes
    // The stored unit row shown: the alteration is refused when another workstation changed or removed it since.
    dados::RetratoLinha retrato_;
    QLabel *lblNavio = nullptr, *lblViagem = nullptr;
    QLineEdit *txtCntr = nullptr, *txtTpCntr = nullptr, *txtCodArm = nullptr, *txtTara = nullptr, *txtSolicServ = nullptr,
              *txtPortoOrig = nullptr;
    ComboNome *cboTpCntr = nullptr, *cboArm = nullptr, *cboPortoOrig = nullptr;
    ParCodigoNome *parTipo = nullptr, *parArm = nullptr, *parPorto = nullptr;
};

}  // namespace qv::plan
