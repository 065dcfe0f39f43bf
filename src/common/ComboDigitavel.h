#pragma once

class QComboBox;

namespace qv {

// Makes a combo take typed text as a plain text box does: no inline completion, typing over the chosen
// entry leaves no entry chosen, and leaving the box chooses nothing (Qt would choose the entry whose text
// equals the typed one). An entry is then chosen only by a pick from the list or by the program (a code
// box's look-up). The typed text is the combo's currentText(); currentIndex() stays -1 under it.
void digitacaoLivre(QComboBox* combo);

// The entry the box shows: the chosen one while its text is shown, else the one the shown text names
// (blanks around it, case and accents aside: the forms upper-case what is typed). -1 when the text is
// empty or names no entry. A screen whose choice decides what it does reads this, never the bare
// currentIndex() or a case-sensitive compare of currentText(), so that it acts on what the clerk sees.
int entradaMostrada(const QComboBox* combo);

}  // namespace qv
