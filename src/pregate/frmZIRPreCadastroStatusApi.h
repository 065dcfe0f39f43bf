#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;
class QPushButton;

namespace qv {

// "Notificação da Integração": what the integration status lookup answered about an appointment's
// ticket (ticket, booking, line, date, time band, driver, plate, carrier) with a verdict, read from the
// reply by position. An OK reply also writes booking number, CPF, driver name, plate and carrier code
// into the pre-registration that asked (their own checks are run by the pre-registration afterwards).
// The pre-registration stays disabled until the notice closes.
class frmZIRPreCadastroStatusApi : public QWidget {
    Q_OBJECT
public:
    // Reads `resposta` at once; `edicao` is the pre-registration form whose boxes an OK reply fills.
    frmZIRPreCadastroStatusApi(const QString& resposta, QWidget* edicao, QWidget* pai = nullptr);
    ~frmZIRPreCadastroStatusApi() override;

    // Shows the notice for the reply as a window of its own, the pre-registration disabled meanwhile.
    static frmZIRPreCadastroStatusApi* mostra(const QString& resposta, QWidget* edicao);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void le(const QString& resposta);
    void escreve(const char* controle, const QString& texto);

    QLabel* lblTicket = nullptr;
    QLabel* lblBooking = nullptr;
    QLabel* lblArmador = nullptr;
    QLabel* lblDt = nullptr;
    QLabel* lblFaixa = nullptr;
    QLabel* lblcpf = nullptr;
    QLabel* lblMotorista = nullptr;
    QLabel* lblPlaca = nullptr;
    QLabel* lblTransportadora = nullptr;
    QTextEdit* txtTexto = nullptr;
    QPushButton* cmdSair = nullptr;
    QPointer<QWidget> edicao_;
};

}  // namespace qv
