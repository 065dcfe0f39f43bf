#pragma once

#include "common/dados/RetratoLinha.h"
#include "planning/SubFormularioLeasing.h"

#include <QList>

#include <functional>

class QLabel;
class QLineEdit;

namespace qv {
class ComboNome;
class Preenchimento;
}  // namespace qv

namespace qv::plan {

class frmZIROnHire;

// What the type-line dialog takes of the reservation screen when it opens.
struct AberturaTipo {
    qint64 onhireId = 0;
    qint64 linhaId = 0;           // ONHIRE_CT_ID of the line altered; 0: a new line
    bool alteracao = false;
    // TYPE_ID of every line of the reservation's types grid as it stands when asked (the reservation
    // stays usable while the dialog is open).
    std::function<QList<qint64>()> tiposListados;
};

// A reservation's quantity of one container type ("Cadastro de Tipo de Container no OnHire"): ordered,
// gone out and the balance. Relacionar writes the line at once; the reservation screen's types grid is
// then read again.
class frmOnHireTpCntr : public SubFormularioLeasing {
    Q_OBJECT
public:
    frmOnHireTpCntr(frmZIROnHire* reserva, AberturaTipo abertura);

private:
    void carrega();
    bool buscaTipo();
    void listaTipos();
    // The title is the path's own: "Importante !" after a choice in the list, "Importante ! " after the code check.
    void avisaDuplicado(qint64 tipoId, const QString& titulo);
    void saiQuantidade(bool sempre);
    void relacionar();

    AberturaTipo ab_;
    // The stored line shown: the alteration is refused when another workstation changed or removed it since.
    dados::RetratoLinha retrato_;
    Preenchimento* preenchimento_ = nullptr;   // what the altered line put in the boxes
    QPointer<frmZIROnHire> reserva_;

    QLineEdit* txtTpCntr = nullptr;
    ComboNome* cboTpCntr = nullptr;
    QLineEdit* txtQtdBkg = nullptr;
    QLineEdit* txtQtdBkgSaido = nullptr;
    QLabel* lblSaldo = nullptr;
};

}  // namespace qv::plan
