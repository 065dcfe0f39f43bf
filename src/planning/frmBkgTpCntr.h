#pragma once

#include "common/dados/RetratoLinha.h"
#include "planning/SubFormularioBooking.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {
class ComboNome;
class ParCodigoNome;
class Preenchimento;
}  // namespace qv

namespace qv::plan {

// The type-line editor ("Cadastro de Tipo de Container no Booking"): one container type of the booking
// on the booking form, with the units ordered and gone out, the balance and the depot. A line included
// goes only into the booking form's type grid (Gravar there stores it); a line altered is written at
// once. The booking form stays disabled while the editor is open.
class frmBkgTpCntr : public SubFormularioBooking {
    Q_OBJECT
public:
    frmBkgTpCntr(frmZIRBooking* booking, bool alteracao);

    bool alteracao() const { return dblBkgCntr_Id > 0; }

private:
    void carrega();
    bool buscaTipo();
    void listaTipos();
    void saiQuantidade();
    // Leaving the gone-out box, for `novo`: the balance and Relacionar follow the count, every time.
    void saiSaidos(QWidget* novo);
    void relacionar();

    bool modoAlteracao_ = false;
    qint64 dblBkgCntr_Id = 0;
    // The stored line shown (its type, depot and quantity; the gone-out count has its own guard): the
    // alteration is refused when another workstation changed or removed it since.
    dados::RetratoLinha retrato_;
    qint64 bkgId_ = 0;
    int saidosLidos_ = 0;
    Preenchimento* preenchimento_ = nullptr;   // what the altered line put in the boxes

    QLineEdit* txtTpCntr = nullptr;
    ComboNome* cboTpCntr = nullptr;
    QLineEdit* txtQtdBkg = nullptr;
    QLineEdit* txtQtdBkgSaido = nullptr;
    QLabel* lblSaldo = nullptr;
    QLineEdit* txtDepot = nullptr;
    ComboNome* cboDepot = nullptr;
    ParCodigoNome* depot_ = nullptr;
};

}  // namespace qv::plan
