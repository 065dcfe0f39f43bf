#pragma once

#include <QDateTime>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class VisitaGuardada;

// "Troca de Status do Container (Maquinario)": sets by hand the machinery status of a unit's newest
// visit with its PTI, seals, remark and CA mark, offers the line's power-supply charge and stamps the
// PTI moments the integration process reports.
class frmTrocaStatusReefer : public QWidget {
    Q_OBJECT
public:
    explicit frmTrocaStatusReefer(QWidget* parent = nullptr);
    qint64 visitaGuardada() const;

    QLineEdit *txtCntr, *rozHora, *txtLacreMaq, *txtLacreVent, *txtRmk;
    QComboBox* cboStaMaq;
    QDateEdit* dtpStatus;
    QCheckBox* chkCA;
    QLabel *lblTpEntrada, *lblArmador, *lblDtEntrada, *lblHora, *lblTpCntr, *lblStatMaq, *Label5, *lblGrade;
    QPushButton *cmdLimpar, *cmdGravar, *cmdSair;

private:
    void monta();
    void procura();
    void confereLacre();
    void escolheStatus(int posicao);
    void LimpaTela();
    void relogio();
    void grava();

    VisitaGuardada* visita_ = nullptr;
    QDateTime entrada_;
    bool cobraEnergia_ = false;
    qint64 typeId_ = 0;
};

}  // namespace qv
