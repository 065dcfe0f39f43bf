#pragma once

#include "registers/EditorArmador.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace qv {
class ComboNome;
class ParCodigoNome;
}  // namespace qv

namespace qv::reg {

// A washing rule of a line ("Cadastro da Lavação"): for a size and a kind of washing, the item of the
// line's price table, the damage and the location that charge it. One rule per line, service, size
// and kind, however the service was chosen (its code typed or its name picked).
class frmLavagArmador : public EditorArmador {
    Q_OBJECT
public:
    explicit frmLavagArmador(frmZIRArmador* armador);

protected:
    void gravar() override;

private:
    void servicoPorCodigo();
    void servicoDaLista();
    // The duplicate check of the chosen service: told, and Gravar disabled, when the line has it.
    void confereRepetida(qint64 servId);

    QLabel* lblArmador;
    QComboBox* cboTam;
    QComboBox* cboTipo;
    QLineEdit* txtCodServ;
    ComboNome* cboServ;
    QLineEdit* txtCodAvaria;
    ComboNome* cboAvarias;
    ParCodigoNome* avaria;
    QLineEdit* txtCodLocal;
    ComboNome* cboLocal;
    ParCodigoNome* local;
};

// Deletes the current rule of the line's washing list, after the question; no log row.
void excluiLavacaoDaLista(frmZIRArmador* armador);

}  // namespace qv::reg
