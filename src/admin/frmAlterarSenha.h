#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

// The password change of the logged-in user. The new password is stored only in the hashed form.
// A user who has a password must type it first; a user without one (new, or reset by the user
// register) chooses one straight away, as the login asks.
class frmAlterarSenha : public QWidget {
    Q_OBJECT
public:
    explicit frmAlterarSenha(QWidget* parent = nullptr);

private:
    void gravar();

    QLabel* lblLogin;
    QLabel* lblUsuario;
    QLabel* lblSenhaAtual;
    QLineEdit* txtSenhaAtual;
    QLineEdit* txtNovaSenha;
    QLineEdit* txtConfirmacao;
    QPushButton* cmdGravar;
    QPushButton* cmdFechar;
};

}  // namespace qv
