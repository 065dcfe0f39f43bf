#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class VisitaGuardada;

// "Registro da Localização": the yard location and the count of removals of a unit in the depot.
class frmSolicServico : public QWidget {
    Q_OBJECT
public:
    explicit frmSolicServico(QWidget* parent = nullptr);
    qint64 visitaGuardada() const;

    QLineEdit *txtCntr, *txtQtdRemocao, *txtPosicao;
    QLabel *lblArmador, *lblTpCntr, *lblTpEntrada, *lblDtEntrada, *lblHora, *lblStatMaq, *lblStatusAtu, *lblDtAtual;
    QPushButton *cmdLimpar, *cmdGravar, *cmdSair;

private:
    void monta();
    void procura();
    void LimpaTela();
    void grava();

    VisitaGuardada* visita_ = nullptr;
};

}  // namespace qv
