#pragma once

#include "common/dados/RetratoLinha.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qv {

class ComboNome;

// Empties a profile list (its text included) and fills it with every profile of this system, none
// chosen: the access-profile screen's and the user register's lists as they open. A failure is shown.
void listaPerfisDoSistema(QComboBox* lista);

// The access profiles of this system and their rights per menu item. The tree is the main window's
// own menu (the same table the main window is built from), so every menu item has its node and the
// two never drift apart. The flags of each node are the screen's working copy of the profile's rights;
// nothing reaches the database before Gravar, which writes the profile and all its rights rows in one
// transaction. Changed rights take effect at the user's next login.
class frmAcessos : public QWidget {
    Q_OBJECT
public:
    explicit frmAcessos(QWidget* parent = nullptr);

    QTreeWidget* arvore() const { return tvwAcessos; }
    // The node of a menu item, by its control name (nullptr when the menu has no such item).
    QTreeWidgetItem* no(const QString& nome) const;
    // A node's flag text: five "0"/"1" (visible, enabled, include, alter, delete).
    static QString flags(const QTreeWidgetItem* no);

private:
    void montaArvore();
    void escolheItem();
    void mudaFlag(int posicao, bool marcado);
    void listaPerfis();
    void carregaPerfil(int indice);
    void novo();
    void gravar();
    void excluir();
    void defineFlags(const QHash<QString, QString>& porNome);

    ComboNome* cboDescricao;
    QLabel* lblIdAcesso;
    QTreeWidget* tvwAcessos;
    QCheckBox* chkVisivel;
    QCheckBox* chkHabilitado;
    QCheckBox* chkInclusao;
    QCheckBox* chkAlteracao;
    QCheckBox* chkExclusao;
    QLabel* Label3;
    QPushButton* cmdNovo;
    QPushButton* cmdGravar;
    QPushButton* cmdExcluir;
    QPushButton* cmdFechar;
    QTreeWidgetItem* raiz_ = nullptr;
    // The chosen profile's name as this screen showed it: a save over another workstation's change
    // since is refused.
    dados::RetratoLinha retrato_;
    // Its rights as this screen showed them (menu item name -> the five flags): a save over rights
    // another workstation changed since is refused too.
    std::optional<QHash<QString, QString>> direitosMostrados_;
};

}  // namespace qv
