#pragma once

#include "common/dados/RetratoLinha.h"
#include "planning/SubFormularioBooking.h"

#include <QString>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {
class Preenchimento;
}

namespace qv::plan {

// The reservation of a container for the booking on the booking form ("Cadastro do Container e
// Reservado para o Booking"): an open visit of the booking's line (or a partner line) and of one of its
// types, with the surveyor, the surveyor's company, the date and the export seal; or the survey data of
// a reservation already made. The booking form stays disabled while it is open.
class frmZIRBkgResCntr : public SubFormularioBooking {
    Q_OBJECT
public:
    frmZIRBkgResCntr(frmZIRBooking* booking, bool alteracao);

    bool alteracao() const { return alteracao_; }
    qint64 reservaId() const { return dblCrbkg_Id; }
    // The visit the last look-up accepted for the number in the box (0 when none).
    qint64 visitaAceita() const { return crunId_; }

private:
    void carrega();
    void procuraContainer(QWidget* novo);
    void esquece();
    void verificaLacre();
    void LimpaTela();
    void gravar();

    bool alteracao_ = false;
    qint64 dblCrbkg_Id = 0;
    // The reservation altered, as read to show it: another workstation's change since is not written over.
    dados::RetratoLinha retrato_;
    Preenchimento* preenchimento_ = nullptr;   // what the altered reservation put in the boxes
    qint64 dblArm_Id = 0;
    QString strType_Lacre;
    qint64 crunId_ = 0;

    QLabel* lblBooking = nullptr;
    QLineEdit* txtCntr = nullptr;
    QLabel* lblTpCntr = nullptr;
    QLabel* lblCarga = nullptr;
    QDateEdit* dtpVist = nullptr;
    QLineEdit* txtVistor = nullptr;
    QLineEdit* txtEmpresa = nullptr;
    QLineEdit* txtLacreExp = nullptr;
};

}  // namespace qv::plan
