#pragma once

#include "common/dados/Usuarios.h"

#include <QHash>
#include <QString>

namespace qv {

// The menu rights of the logged-in user: what the main window shows and enables, and which forms the
// user may open by any road (the menu, another form, a shortcut). Loaded once per login from the
// user's access profile; a master user may do everything.
class Direitos {
public:
    // The rights of a profile (ITENS_ACESSO), or everything for a master user.
    void carrega(db::Connection& c, bool master, int acessoId);
    // Nothing allowed (no one logged in, or the rights could not be read).
    void limpa();

    bool master() const { return master_; }
    // The item's own rights (a master user: visible and enabled).
    dados::DireitoMenu item(const QString& nome) const;
    // The item and every menu above it are visible and enabled.
    bool alcancavel(const QString& nomeItem) const;
    // A form the menu opens may be opened when at least one of the menu items that open it is
    // reachable; a form no menu item opens (an edit form, a pop-up, a picker) follows the form that
    // opens it.
    bool podeAbrir(const QString& formulario) const;

private:
    bool master_ = false;
    QHash<QString, dados::DireitoMenu> itens_;
};

// The rights of the logged-in user.
Direitos& direitos();

// Every right ("11111") on every item of the access-rights editor's tree, the rows as that screen
// writes them for a profile with every box ticked: the first profile of a new database, so that its
// first users can work before narrower profiles are made.
QList<dados::DireitoDoItem> todosOsDireitosDoMenu();

// Refusal shown when a form is opened without the right to it.
inline const QString kSemDireito = QStringLiteral("Seu perfil de acesso não permite abrir esta tela !");

}  // namespace qv
