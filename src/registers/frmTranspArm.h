#pragma once

#include "common/dados/RetratoLinha.h"
#include "registers/EditorArmador.h"

class QComboBox;
class QLineEdit;

namespace qv {
class ComboNome;
class ParCodigoNome;
}  // namespace qv

namespace qv::reg {

// The road-transport value a line is charged per port terminal and container size ("Valores do
// Transporte"). A change changes the row it opened; an inclusion of a terminal and size the line
// already has changes that row.
class frmTranspArm : public EditorArmador {
    Q_OBJECT
public:
    frmTranspArm(frmZIRArmador* armador, bool alteracao);

protected:
    void gravar() override;

private:
    QComboBox* cboTam;
    QLineEdit* txtTpTransp;
    ComboNome* cboTpTransp;
    ParCodigoNome* terminal;
    QLineEdit* txtVlr;
    bool alteracao_ = false;
    qint64 id_ = 0;
    // The value as this editor showed it: a save over another workstation's change since is refused.
    dados::RetratoLinha retrato_;
};

// Deletes the current transport value of the line's list, after the question; no log row.
void excluiTransporteDaLista(frmZIRArmador* armador);

}  // namespace qv::reg
