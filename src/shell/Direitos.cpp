/*
 * Turns a profile's stored rights into yes-or-no answers: carrega fills a map, item reads it,
 * alcancavel applies item up the chain of parent menus, and podeAbrir asks alcancavel about the
 * menu items that open a form. The map and the master flag live in the one object direitos()
 * returns, so callers share the latest load.
 */
#include "shell/Direitos.h"

#include "shell/Login.h"
#include "shell/Menu.h"

namespace qv {

void Direitos::carrega(db::Connection& c, bool master, int acessoId)
{
    // Emptied before the query, so if it throws, no rights of the previous login remain.
    itens_.clear();
    master_ = master;
    if (!master_)
        itens_ = dados::direitosDoPerfil(c, acessoId, kSistema);
}

void Direitos::limpa()
{
    master_ = false;
    itens_.clear();
}

dados::DireitoMenu Direitos::item(const QString& nome) const
{
    if (master_)
        return {true, true};
    return itens_.value(nome);
}

bool Direitos::alcancavel(const QString& nomeItem) const
{
    const ItemMenu* item = itemMenu(nomeItem);
    if (!item)
        return false;
    for (; item; item = item->pai.isEmpty() ? nullptr : itemMenu(item->pai)) {
        const dados::DireitoMenu d = this->item(item->nome);
        if (!d.visivel || !d.habilitado)
            return false;
    }
    return true;
}

bool Direitos::podeAbrir(const QString& formulario) const
{
    bool noMenu = false;
    for (const ItemMenu& item : itensMenu()) {
        if (item.tipo != TipoItemMenu::Formulario || item.formulario.compare(formulario, Qt::CaseInsensitive) != 0)
            continue;
        noMenu = true;
        if (alcancavel(item.nome))
            return true;
    }
    return !noMenu;
}

Direitos& direitos()
{
    static Direitos d;
    return d;
}

QList<dados::DireitoDoItem> todosOsDireitosDoMenu()
{
    QList<dados::DireitoDoItem> itens;
    const QList<ItemMenu> arvore = itensDaArvoreDeAcessos();
    // The first row, the root of the tree, carries a null QVariant in place of its help number.
    for (qsizetype k = 0; k < arvore.size(); ++k)
        itens.append({arvore[k].nome, QStringLiteral("11111"), tituloSemAtalho(arvore[k].titulo),
                      k == 0 ? QVariant() : QVariant(arvore[k].helpContextId)});
    return itens;
}

}  // namespace qv
