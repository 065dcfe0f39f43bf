/*
 * Keeps what a combo box shows and the entry it has chosen from drifting apart. Typing over a
 * chosen entry drops the choice at the first edit that changes its text, and the lookup goes from
 * the shown text back to an entry without altering the combo.
 */
#include "common/ComboDigitavel.h"

#include "common/Texto.h"

#include <QComboBox>
#include <QLineEdit>

namespace qv {

void digitacaoLivre(QComboBox* combo)
{
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    QLineEdit* caixa = combo->lineEdit();
    // The combo's own handler of the box's editingFinished picks the entry matching the typed text.
    QObject::disconnect(caixa, &QLineEdit::editingFinished, combo, nullptr);
    QObject::connect(caixa, &QLineEdit::textEdited, combo, [combo](const QString& t) {
        const int i = combo->currentIndex();
        if (i < 0 || t == combo->itemText(i))
            return;
        QLineEdit* l = combo->lineEdit();
        // Clearing the index also empties the edit box, so the typed text and the cursor are put
        // back after it; setEditText does not emit textEdited, so this handler is not entered
        // again.
        const int cursor = l->cursorPosition();
        combo->setCurrentIndex(-1);
        combo->setEditText(t);
        l->setCursorPosition(cursor);
    });
}

namespace {

QString chaveDaEntradaMostrada(const QString& t)
{
    return TiraAcentos(t.trimmed()).toUpper();
}

}  // namespace

int entradaMostrada(const QComboBox* combo)
{
    const QString mostrado = combo->currentText();
    const int i = combo->currentIndex();
    // Entries may differ only in case or accents, so the chosen one wins over the first match
    // below.
    if (i >= 0 && combo->itemText(i) == mostrado)
        return i;
    const QString chave = chaveDaEntradaMostrada(mostrado);
    if (chave.isEmpty())
        return -1;
    for (int j = 0; j < combo->count(); ++j)
        if (chaveDaEntradaMostrada(combo->itemText(j)) == chave)
            return j;
    return -1;
}

}  // namespace qv
