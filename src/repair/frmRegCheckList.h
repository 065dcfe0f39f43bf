#pragma once

#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qv {

class VisitaGuardada;

// "Registrar CheckList": the visual check list of a unit's newest visit (the items verified, seals,
// temperature, date and hour of the check).
class frmRegCheckList : public QWidget {
    Q_OBJECT
public:
    explicit frmRegCheckList(QWidget* parent = nullptr);
    qint64 visitaGuardada() const;

    QLineEdit *txtCntr, *txtLacreMaq, *txtLacreVent, *rozHora, *txtTemp;
    QDateEdit* dtpStatus;
    QListWidget* lstProcessos;
    QLabel *lblTpEntrada, *lblTpCntr, *lblArmador, *lblDtEntrada, *lblHora, *lblStatMaq;
    QPushButton *cmdLimpar, *cmdGravar, *cmdSair;

private:
    void monta();
    void procura();
    void CheckList(qint64 crunId);
    void LimpaTela();
    void relogio();
    void grava();

    VisitaGuardada* visita_ = nullptr;
};

}  // namespace qv
