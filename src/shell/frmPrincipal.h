#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QStatusBar;

namespace qv {

// The main window: the program's one multiple-document parent. Its menu (the whole tree of items) opens
// the screens as child windows; at load it applies the menu rights of the logged-in user, writes the
// login state into its status bar and paints the logo on its empty client area. Closing it closes every
// child window and ends the program.
class frmPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit frmPrincipal(QWidget* parent = nullptr);
    ~frmPrincipal() override;

    // The menu item of that name (top menus and sub-menu parents by their menu action).
    QAction* acaoMenu(const QString& nome) const;
    // Every menu item in tree order.
    const QList<QAction*>& acoesMenu() const { return ordem_; }

    QStatusBar* StatusBar1() const { return statusBar1_; }
    QMdiArea* areaMdi() const { return mdi_; }
    // The client area's size (ScaleWidth, ScaleHeight).
    QSize areaCliente() const;

    // Who asks for a form: another form (the one the user works in opens it), the main menu or its
    // shortcuts (the user's rights decide for both), or the program itself (the password change the
    // login imposes).
    enum class Abertura { PeloUsuario, PeloMenu, PeloSistema };
    // Opens a registered form as a modeless child window, or brings the open one to the front. A form
    // the user's rights do not allow is refused with a message (nullptr). A form another form opens
    // remembers that form: when it closes, its opener becomes the active form again (when the opener
    // is gone, the form the user worked in last).
    QWidget* abreFormulario(const QString& nome, Abertura abertura = Abertura::PeloUsuario);
    // The open instance of a form, or nullptr.
    QWidget* formularioAberto(const QString& nome) const;

    // Runs a menu item as its Click would: nothing when the item, or a menu above it, is hidden or
    // disabled.
    void escolhe(const QString& nome);

signals:
    // The main window has closed: the program ends.
    void encerrar(int codigo);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montaMenu();
    void aplicaDireitos();
    void MostraLogo();
    bool alcancavel(const QString& nome) const;
    void atualizaRelogio();
    // The activation order: the child windows the user worked in, the last one last.
    void ativada(QMdiSubWindow* sub);
    // A child window closed (or went away): the next active one is its opener, or the one the user
    // worked in last. `sub` may be half destroyed: it is only compared.
    void saiu(const QObject* sub);
    void ativaDepoisDeFechar(const QPointer<QMdiSubWindow>& alvo);
    QMdiSubWindow* janelaEsperada(const QMdiSubWindow* sub) const;
    // Puts the keyboard into a child window whose form can take it.
    void devolveFoco(QMdiSubWindow* sub);
    // True when a close asked of this child window must wait: a modal window is open over the program
    // (a form is never destroyed under a dialog it started), or the form runs a step that must end
    // first (it then closes when that step ends).
    bool adiaFechamento(QMdiSubWindow* sub);

    QMdiArea* mdi_ = nullptr;
    QStatusBar* statusBar1_ = nullptr;
    QList<QLabel*> paineis_;
    QHash<QString, QAction*> acoes_;
    QList<QAction*> ordem_;
    bool insercao_ = false;
    QList<QPointer<QMdiSubWindow>> historico_;
    QPointer<QMdiSubWindow> ativa_;
    QSet<const QObject*> conhecidas_;
    QHash<const QObject*, QPointer<QMdiSubWindow>> abridores_;
    // A window to activate again once its form is enabled (an opener that waits disabled for the form
    // it opened to go).
    QPointer<QMdiSubWindow> aguarda_;
};

// The main window, or nullptr before the login has opened it.
frmPrincipal* principal();

// Writes the login state into the first five panels of a status bar (adding panels until it has five):
// stored login, the user's name given, access profile, depot code, depot name.
void MostraStatusBar(QStatusBar* barra, const QString& nomeUsuario);

}  // namespace qv
