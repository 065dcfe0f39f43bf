#pragma once

#include "common/dados/RetratoLinha.h"
#include "registers/EditorArmador.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace qv::reg {

// One gate-in/out handling band of a line (weekday, size, start and end time, value), included or
// changed from the line's band list. A band that ends before it starts, or meets another band of the
// same line, weekday and size, is refused: a movement must fall in one band at most.
class frmZIRArmadorInOut : public EditorArmador {
    Q_OBJECT
public:
    frmZIRArmadorInOut(frmZIRArmador* armador, bool alteracao);

protected:
    void gravar() override;

private:
    QComboBox* cboDiaSemana;
    QRadioButton* opt20;
    QRadioButton* opt40;
    QLineEdit* rozHoraInicial;
    QLineEdit* rozHoraFinal;
    QLineEdit* txtVlrHandling;
    qint64 id_ = 0;
    // The band as this editor showed it: a save over another workstation's change since is refused.
    dados::RetratoLinha retrato_;
};

// Deletes the current band of the line's list, after the question; no log row.
void excluiFaixaDaLista(frmZIRArmador* armador);

}  // namespace qv::reg
