#pragma once

#include "planning/SubFormularioLeasing.h"
#include "planning/frmZIROnHire.h"

#include <QStringList>

class QLabel;
class QLineEdit;

namespace qv::plan {

// What the unit dialog takes of the reservation screen when it opens.
struct AberturaUnidade {
    RegrasDaReserva regras;
    bool alteracao = false;
    qint64 crunId = 0;            // altering: the attached visit of the current row
    qint64 onhireIdDaLinha = 0;   // altering: its reservation
    QStringList numerosListados;  // adding: the numbers the units grid lists
};

// A unit attached to the reservation ("Relaciona o Container na Reserva On-Hire / Venda"): an open visit
// of the reservation's lessor, status "OK" or "VD", within its year rule. Adding lists it on the
// reservation screen (its Gravar stores it); altering attaches the visit at once.
class frmBkgTpCntrOnHire : public SubFormularioLeasing {
    Q_OBJECT
public:
    frmBkgTpCntrOnHire(frmZIROnHire* reserva, AberturaUnidade abertura);

    qint64 visitaAceita() const { return dblCrunId; }
    void Limpar();

private:
    void carrega();
    void verificaNumero(QWidget* novo);
    void relacionar();

    AberturaUnidade ab_;
    QPointer<frmZIROnHire> reserva_;
    qint64 dblCrunId = 0;

    QLineEdit* txtCntr = nullptr;
    QLabel* lblTipo = nullptr;
    QLabel* lblTpCntr = nullptr;
    QLabel* lblAno = nullptr;
};

}  // namespace qv::plan
