#pragma once

#include <QComboBox>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

// The name box of a code/name pair: opening its list refills it from the table, filtered by what is
// typed in it.
class ComboDeposito : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;

signals:
    void antesDeAbrir();
};

// The depot switch: moves the logged-in user to another depot, for this run and the next logins.
class frmZIRTrocaDeposito : public QWidget {
    Q_OBJECT
public:
    explicit frmZIRTrocaDeposito(QWidget* parent = nullptr);

private:
    void buscaCodigo();
    void carregaLista();
    void mostraCodigo();
    void gravar();

    QLabel* Label1;
    QLabel* lbllogin;
    QLabel* Label2;
    QLabel* lblNome;
    QLabel* Label3;
    QLineEdit* txtDepot;
    ComboDeposito* cboDepot;
    QPushButton* cmdGravar;
    QPushButton* cmdFechar;
    // The depot codes of the list's entries, in entry order.
    QStringList codigos_;
};

}  // namespace qv
