#pragma once

#include "gate/BlocosPortaria.h"
#include "gate/FormPortaria.h"

class QCheckBox;
class QLabel;

namespace qv {

// The road-transfer gate-in ("Recebimento de Vazios Transferencia entre Terminais"): an empty unit
// brought by road from another terminal (activity 4), on the gate-in shape: the container, truck and
// driver blocks, the line, document, depot and service-request fields, with their pick-lists and checks.
// The unit, document and truck checks of this movement and its save are its own and come with them.
class frmRecTransVz : public portaria::FormPortaria {
    Q_OBJECT
public:
    explicit frmRecTransVz(QWidget* pai = nullptr);

    // Clears the whole screen ("Fixar os dados" keeps nothing here; it matters after a save).
    void LimpaTela();
    void PreencheDataHora();

protected:
    bool confereGravacao() override;
    void gravaMovimento(db::Connection& c) override;
    void aposGravar() override;

private:
    portaria::BlocoContainer* cntr;
    portaria::BlocoMotorista* mot;
    portaria::BlocoDataHora* quando;

    QLineEdit* txtCodArm;
    QLineEdit* txtDoc;
    QLineEdit* txtDepot;
    QLineEdit* txtSolicServ;
    QCheckBox* chkImpress;
    QCheckBox* chkFixa;
    QCheckBox* chkHandling;
    QPlainTextEdit* txtObs;
    QLabel* lblInter;

    ParCodigoNome* armador_;
    ParCodigoNome* deposito_;
};

}  // namespace qv
