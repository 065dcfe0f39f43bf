#pragma once

class QComboBox;

namespace qv {

// Makes a combo take typed text as a plain text box does: no inline completion, typing over the chosen
// entry leaves no entry chosen, and leaving the box chooses nothing (Qt would choose the entry whose text
// equals the typed one). An entry is then chosen only by a pick from the list or by the program (a code
// box's look-up). The typed text is the combo's currentText(); currentIndex() stays -1 under it.
void digitacaoLivre(QComboBox* combo);

}  // namespace qv
