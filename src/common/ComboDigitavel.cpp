#include "common/ComboDigitavel.h"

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
        const int cursor = l->cursorPosition();
        combo->setCurrentIndex(-1);
        combo->setEditText(t);
        l->setCursorPosition(cursor);
    });
}

}  // namespace qv
