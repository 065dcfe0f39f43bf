#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>

class QAction;
class QLabel;
class QMdiArea;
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

    // Who asks for a form: the user (menu, another form, a shortcut: the user's rights decide) or the
    // program itself (the password change the login imposes).
    enum class Abertura { PeloUsuario, PeloSistema };
    // Opens a registered form as a modeless child window, or brings the open one to the front. A form
    // the user's rights do not allow is refused with a message (nullptr).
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

    QMdiArea* mdi_ = nullptr;
    QStatusBar* statusBar1_ = nullptr;
    QList<QLabel*> paineis_;
    QHash<QString, QAction*> acoes_;
    QList<QAction*> ordem_;
    bool insercao_ = false;
};

// The main window, or nullptr before the login has opened it.
frmPrincipal* principal();

// Writes the login state into the first five panels of a status bar (adding panels until it has five):
// stored login, the user's name given, access profile, depot code, depot name.
void MostraStatusBar(QStatusBar* barra, const QString& nomeUsuario);

}  // namespace qv
