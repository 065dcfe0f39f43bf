#pragma once

#include "repair/FormTrocaVisita.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;

namespace qv {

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
};

}  // namespace qv
