#include "pregate/estimativa/EditorItemPre.h"

#include <QPointer>

namespace qv {

namespace {
AbridorItemPre& abridor()
{
    static AbridorItemPre a;
    return a;
}
}  // namespace

void defineAbridorItemPre(AbridorItemPre a) { abridor() = std::move(a); }

QWidget* abreItemPre(QWidget* tela, ModoItemPre modo, const TelaPreParaItem& valores)
{
    if (!abridor())
        return nullptr;
    QWidget* editor = abridor()(tela, modo, valores);
    if (!editor)
        return nullptr;
    if (editor->property(kAberturaInterrompida).toBool())
        return editor;
    // The screen waits for the editor: enabled again when the editor is deleted, whatever closed it.
    tela->setEnabled(false);
    QPointer<QWidget> t(tela);
    QObject::connect(editor, &QObject::destroyed, tela, [t] {
        if (t)
            t->setEnabled(true);
    });
    return editor;
}

}  // namespace qv
