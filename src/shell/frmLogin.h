#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class frmPrincipal;

// The start-up window: its load reads the configuration and opens the connection; Entrar logs in.
class frmLogin : public QWidget {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    // The start-up. On failure shows the message and returns false: the program then ends.
    bool carrega(const QString& pastaPrograma);

signals:
    // The program ends (Sair, Esc, closing the window, or a login rule that ends it).
    void encerrar(int codigo);
    // A user has logged in: the main window is open and this window closes.
    void principalAberta(frmPrincipal* principal);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void entrar();
    void login();
    void termina();

    QLabel* Label1;
    QLineEdit* txtUsuario;
    QLabel* Label2;
    QLineEdit* txtSenha;
    QPushButton* cmdLogin;
    QPushButton* cmdSair;
    bool fechandoPorLogin_ = false;
    // Failures of each kind since the window opened; the third of either kind ends the program.
    int naoEncontrados_ = 0;
    int senhasErradas_ = 0;
};

}  // namespace qv
