#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class ComboNome;
class ParCodigoNome;

// "Alteração de Numeração de Container": gives a unit in the depot a new number. Its open visit is
// closed under the old number and a visit of the new number opened with the same gate-in data.
class frmTransformacaoCntr : public QWidget {
    Q_OBJECT
public:
    explicit frmTransformacaoCntr(QWidget* parent = nullptr);

    // The open visit of the number in the old-number box (0 when none is held).
    qint64 visitaLembrada() const { return crunId_; }

private:
    void PreencheDataHora();
    void LimpaTela();
    void procuraVelho(QWidget* novoFoco);
    void procuraNovo();
    void tipoEscolhido();
    void confereData();
    void confereHora();
    void gravar();
    void esquece();

    QLineEdit* txtCntr;
    QLabel* lblArmador;
    QLabel* lblDeposito;
    QLabel* lblTipoCntr;
    QLineEdit* txtCntrTransf;
    QLineEdit* txtTpCntr;
    ComboNome* cboTpCntr;
    QLineEdit* rozDTPTransf;
    QLineEdit* rozHora;
    QLineEdit* txtObs;
    QPushButton* cmdGravar;
    QPushButton* cmdLimpar;
    QPushButton* cmdSair;
    ParCodigoNome* tipo_;

    qint64 crunId_ = 0;
    QString numeroVelho_;
};

}  // namespace qv
