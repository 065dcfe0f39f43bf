#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace qv::reg {

// The blocked-driver notice ("Acesso Bloqueado - Ocorrência"): the driver's name and carrier, the CPF
// typed at the gate, and the date and text of the occurrence that blocks him (the one the gates' rule
// decides by). Read-only; it writes nothing and does not hold up the screen that opened it.
class frmBloqueioPlaca : public QWidget {
    Q_OBJECT
public:
    explicit frmBloqueioPlaca(QWidget* pai = nullptr);

    // Fills the notice for a CPF (as stored: cleaned): every field stays empty when the driver is not
    // blocked. A database failure reaches the caller.
    void mostraMotorista(const QString& cpf);
    const QString& cpf() const { return cpf_; }

private:
    QString cpf_;
    QLabel* lblNome;
    QLabel* lblRg;
    QLabel* lblTransp;
    QLabel* lblData;
    QPlainTextEdit* rtbObs;
};

// The gates' blocked-driver check, on the CPF just typed (cleaned as MOTO_CPF stores it): when the
// driver's earliest occurrence blocks him, shows the notice (the same one, filled again, when it is
// already open) and answers true; the notice is modeless: a child window of the main window when
// there is one, a window of its own otherwise, and the caller stays usable. False when the driver is
// free or not registered. A database failure reaches the caller (DbError).
bool MotoristaBloqueado(const QString& cpf);

}  // namespace qv::reg
