#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class VisitaGuardada;

// "Valor total da Avaria do Reefer": the total value of the damage found on a reefer, on its newest visit.
class frmVlrReefer : public QWidget {
    Q_OBJECT
public:
    explicit frmVlrReefer(QWidget* parent = nullptr);
    qint64 visitaGuardada() const;

    QLineEdit *txtCntr, *txtVlrReefer;
    QLabel *lblArmador, *lblTpCntr, *lblTpEntrada, *lblDtEntrada, *lblHora, *lblStatMaq;
    QPushButton *cmdLimpar, *cmdGravar, *cmdSair;

private:
    void monta();
    void procura();
    void LimpaTela();
    void grava();

    VisitaGuardada* visita_ = nullptr;
    qint64 typeId_ = 0;
};

}  // namespace qv
