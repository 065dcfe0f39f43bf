#pragma once

#include "repair/FormTrocaVisita.h"

#include <QDateTime>

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;

namespace qv {

class Preenchimento;

// "Registrar CheckList": the visual check list of a unit's newest visit (the items verified, seals,
// temperature, date and hour of the check).
class frmRegCheckList : public FormTrocaVisita {
    Q_OBJECT
public:
    explicit frmRegCheckList(QWidget* parent = nullptr);

    QLineEdit *txtLacreMaq, *txtLacreVent, *rozHora, *txtTemp;
    QDateEdit* dtpStatus;
    QListWidget* lstProcessos;

private:
    void monta();
    void procura() override;
    void CheckList(qint64 crunId);
    void LimpaTela() override;
    void relogio();
    void grava() override;

    // The check list's moment as stored (seconds kept): the boxes show it to the minute, and a save
    // that leaves them as shown writes it back.
    QDateTime momentoGuardado_;
    // The boxes the visit's look-up fills, read back whole by the save while untouched.
    Preenchimento* fill_ = nullptr;
};

}  // namespace qv
