#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class ComboNome;
class ParCodigoNome;

// The depot switch: moves the logged-in user to another depot, for this run and the next logins.
class frmZIRTrocaDeposito : public QWidget {
    Q_OBJECT
public:
    explicit frmZIRTrocaDeposito(QWidget* parent = nullptr);

private:
    void gravar();

    QLabel* Label1;
    QLabel* lbllogin;
    QLabel* Label2;
    QLabel* lblNome;
    QLabel* Label3;
    QLineEdit* txtDepot;
    ComboNome* cboDepot;
    QPushButton* cmdGravar;
    QPushButton* cmdFechar;
    ParCodigoNome* depot_;
};

}  // namespace qv
