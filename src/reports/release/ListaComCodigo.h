#pragma once

#include "common/ParCodigoNome.h"
#include "reports/dados/Relatorios.h"

#include <QComboBox>

namespace qv {

// A name combo of the report forms whose items carry both the row's id (item data) and its code
// (Qt::UserRole + 1), filled from the database when the list opens or a code is looked up.
// The item code role is the pair kit's own (kPapelCodigo). The typed text is put back after the fill
// unless `apagaDigitado` (the lists whose fill leaves the combo empty).

inline void preencheComCodigo(QComboBox* c, const QList<dados::ItemDeLista>& itens, bool maiusculas = false,
                              bool apagaDigitado = false)
{
    const QString digitado = c->isEditable() && !apagaDigitado ? c->currentText() : QString();
    QSignalBlocker b(c);
    c->clear();
    for (const dados::ItemDeLista& i : itens) {
        c->addItem(maiusculas ? i.nome.toUpper() : i.nome, i.id);
        c->setItemData(c->count() - 1, i.codigo, kPapelCodigo);
    }
    c->setCurrentIndex(-1);
    if (c->isEditable())
        c->setEditText(digitado);
}

// The code of the chosen item; empty when none is chosen.
inline QString codigoEscolhido(const QComboBox* c)
{
    return c->currentIndex() >= 0 ? c->itemData(c->currentIndex(), kPapelCodigo).toString() : QString();
}

}  // namespace qv
