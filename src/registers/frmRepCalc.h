#pragma once

#include "common/dados/RetratoLinha.h"
#include "registers/EditorArmador.h"

class QLabel;
class QLineEdit;

namespace qv::reg {

// One price step of an item of a line's repair price table ("Cadastro do Valor"): quantity or area,
// hours, value, length, width, the line's own code, maximum use and divisor. A new step takes the next
// order number of its item inside the save's transaction. A quantity is read whole in the
// workstation's number format (0,5 is half a unit, kept); a quantity of 0 is refused.
class frmRepCalc : public EditorArmador {
    Q_OBJECT
public:
    frmRepCalc(frmZIRArmador* armador, bool alteracao);

protected:
    void gravar() override;

private:
    QLabel* lblCliente;
    QLabel* lblServico;
    QLabel* lblUnidade;
    QLabel* lblOrdem;
    QLineEdit* txtQtd;
    QLineEdit* txtHrs;
    QLineEdit* txtValor;
    QLineEdit* txtComprimento;
    QLineEdit* txtLargura;
    QLineEdit* txtCodArmador;
    QLineEdit* txtMaxUso;
    QLineEdit* txtREPCAL_DIVISOR;
    qint64 id_ = 0;
    qint64 item_ = 0;
    // The step as this editor showed it: a save over another workstation's change since is refused.
    dados::RetratoLinha retrato_;
};

}  // namespace qv::reg
