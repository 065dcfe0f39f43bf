#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

// "Alerta - Container com  Agendamento !": shows the appointment number of a unit that holds an
// equipment-return appointment, for the clerk to copy into the requisition box of the receipt
// pre-registration. The window that opened it stays disabled until the alert closes (Sair, Esc or the
// close box). The number goes as an argument, not through a shared variable.
class frmMsgAgenda;
frmMsgAgenda* MostraMsgAgenda(QWidget* chamador, const QString& numero);

class frmMsgAgenda : public QWidget {
    Q_OBJECT
public:
    explicit frmMsgAgenda(QWidget* chamador, const QString& numero, QWidget* pai = nullptr);
    ~frmMsgAgenda() override;

    QString numero() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    friend frmMsgAgenda* MostraMsgAgenda(QWidget* chamador, const QString& numero);
    void liberaChamador();

    QPointer<QWidget> chamador_;
    QLineEdit* txtNumAgendamento = nullptr;
    QPushButton* cmdSair = nullptr;
};

// Opens the alert over the window that asks for it (a child window of the main window when there is one)
// and disables that window meanwhile.
frmMsgAgenda* MostraMsgAgenda(QWidget* chamador, const QString& numero);

}  // namespace qv
