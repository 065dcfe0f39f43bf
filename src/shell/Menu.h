#pragma once

#include <QList>
#include <QString>

namespace qv {

// What choosing a menu item does.
enum class TipoItemMenu {
    Menu,        // a top menu of the menu bar
    Submenu,     // an item that opens its sub-menu
    Separador,   // a separator line
    Formulario,  // opens its form (ItemMenu::formulario)
    Sair,        // closes the main window, which ends the program
    SemAcao,     // does nothing when chosen
};

// One item of the main menu. The name is the key of the item's rights rows (ITENS_ACESSO.ITAC_DESCRICAO)
// and the HelpContextID places it in the access-rights editor's tree: both are stored data.
struct ItemMenu {
    QString nome;
    QString pai;         // empty for a top menu
    QString titulo;      // caption; "&" marks the access key, "-" a separator
    QString atalho;      // "F2", "F3", "F7" or empty
    int helpContextId = 0;
    QString formulario;  // the form a Formulario item opens
    TipoItemMenu tipo = TipoItemMenu::SemAcao;
};

// Every item of the main menu in tree order: each top menu, in menu-bar order, followed by its items,
// each sub-menu parent followed by its sub-items.
const QList<ItemMenu>& itensMenu();

// The item of that name, or nullptr.
const ItemMenu* itemMenu(const QString& nome);

// The caption without its access-key marks (the title the access-rights editor stores).
QString tituloSemAtalho(const QString& titulo);

// The items of the access-rights editor's tree, in the order it adds them: every item named "mn", the
// first one (the first top menu) first and the others by help number. Each item's rights row gets its
// help number as its order, all but the first's.
QList<ItemMenu> itensDaArvoreDeAcessos();

}  // namespace qv
