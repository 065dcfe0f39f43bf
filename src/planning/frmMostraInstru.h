#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace qv::plan {

// The container instruction pop-up ("Instrução"): one instruction, read-only, for the clerk handling
// the unit. It shows whatever instruction it is given (open or completed, active or not) and writes
// nothing; it does not hold up the screen that opened it.
class frmMostraInstru : public QWidget {
    Q_OBJECT
public:
    explicit frmMostraInstru(QWidget* pai = nullptr);

    // Empties the window and shows the instruction with that id; every value stays empty when it is
    // not there (deleted meanwhile, or its unit, the unit's type or its instruction type missing).
    // A database failure reaches the caller.
    void mostraInstrucao(qint64 instId);

private:
    QLabel* lblCntr;
    QLabel* lblTpCntr;
    QLabel* lblTara;
    QLabel* lblData;
    QLabel* lblId;
    QLabel* lblTipoInstrucao;
    QPlainTextEdit* txtTexto;
};

// Shows an instruction in the pop-up (InstrucaoSelecionadaId of the gate screens, handed over as an
// argument): the one pop-up, emptied and filled again, comes to the front when it is already open.
// Modeless: a child window of the main window when there is one, a window of its own otherwise. A
// failure to read it is shown as a failure message; the pop-up stays with what it had filled.
frmMostraInstru* MostraInstrucao(qint64 instId);

}  // namespace qv::plan
