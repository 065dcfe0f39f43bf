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

class frmZIRScheduleExp;

// One unit in stock put on a shipment-of-empties schedule: its open visit, the booking it is reserved
// for, the discharge port and the terminal seal. The save writes the unit row, the reservation and the
// blocking lines together. Opened by the schedule's record over itself, which it refreshes after a save.
class frmZIRScheduleExpCntr : public FormUnidadeSchedule {
    Q_OBJECT
public:
    frmZIRScheduleExpCntr(QWidget* abridor, frmZIRScheduleExp* schedule);

private:
    void carrega();
    void confereBooking();
    void confereCntr();
    void limpaCntr();
    void gravar() override;
    frmZIRScheduleExp* schedule() const;

    frmZIRScheduleExp* schedule_;
    bool alteracao_ = false;
    qint64 scntrId_ = 0, crunId_ = 0, tipoId_ = 0, depotId_ = 0, armId_ = 0, bkgId_ = 0;
    Preenchimento* preenchimento_ = nullptr;   // what the booking check copied into the form
    Preenchimento* carga_ = nullptr;           // the altered row's port, seal and booking
    // The stored unit row shown: the alteration is refused when another workstation changed or removed it since.
    dados::RetratoLinha retrato_;
    bool pulaSaldo_ = false;
    QLineEdit *txtNBooking = nullptr, *txtLacreTerm = nullptr, *txtPortoDesc = nullptr, *txtCntr = nullptr;
    ComboNome* cboPortoDesc = nullptr;
    ParCodigoNome* parPorto = nullptr;
    QLabel *lblArmador = nullptr, *lblTara = nullptr, *lblTpCntr = nullptr;
};

}  // namespace qv::plan
