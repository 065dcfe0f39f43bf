#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class ComboNome;
class VisitaGuardada;

// "Troca de Status do Container (Estrutura)": sets by hand the structure status of a unit's newest
// visit, with its cargo type and, for a reefer, the unit's CA mark.
class frmTrocaStatus : public QWidget {
    Q_OBJECT
public:
    explicit frmTrocaStatus(QWidget* parent = nullptr);
    qint64 visitaGuardada() const;

    QLineEdit* txtCntr;
    QLineEdit* txtCarga;
    ComboNome* cboCarga;
    QComboBox* cboStatus;
    QDateEdit* dtpStatus;
    QCheckBox* chkCA;
    QLabel *lblTpEntrada, *lblTpCntr, *lblArmador, *lblDtEntrada, *lblHora, *lblData, *Label14, *lblStatusAtu, *lblDtAtual, *lblStatMaq;
    QPushButton *cmdLimpar, *cmdGravar, *cmdSair;

private:
    void monta();
    void procura();
    void procuraCarga();
    void listaCargas();
    void LimpaTela();
    void grava();
    // The line of the kept visit; 0 without one.
    qint64 linha() const;

    VisitaGuardada* visita_ = nullptr;
    qint64 armId_ = 0;
};

}  // namespace qv
