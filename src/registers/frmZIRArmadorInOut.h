#pragma once

#include "common/dados/RetratoLinha.h"
#include "registers/EditorArmador.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace qv::reg {

// One gate-in/out handling band of a line (weekday, size, start and end time, value), included or
// changed from the line's band list. Bands are independent of each other: a band may overlap or repeat
// another of the same line, weekday and size, or end before it starts; only a time the clock does not
// have, or a value of 0, is refused.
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
