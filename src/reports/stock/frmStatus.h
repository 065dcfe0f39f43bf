#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qv {

class ComboComRequisito;
class ComboNome;
class ModeloQuadro;
class ParCodigoNome;
class ParDependente;

// "Status do Terminal pôr Tipo de Container": the units in one depot (open visits) counted by line,
// container type and cargo type, with the depot's total, narrowed to a line and a cargo type of that
// line. Read-only; the board changes only at "&Atualizar".
class frmStatus : public QWidget {
    Q_OBJECT
public:
    explicit frmStatus(QWidget* pai = nullptr);

    void atualiza();   // "&Atualizar"
    void limpa();      // "&Limpar"

    ModeloQuadro* modelo() const { return modelo_; }

private:
    QLineEdit* txtCodArm = nullptr;
    ComboNome* cboArm = nullptr;
    QLineEdit* txtCarga = nullptr;
    ComboComRequisito* cboCarga = nullptr;
    QLineEdit* txtDepot = nullptr;
    ComboNome* cboDepot = nullptr;
    QTableView* grdStatus = nullptr;
    QLabel* lblTot = nullptr;
    QPushButton* cmdSair = nullptr;
    QPushButton* cmdAtualiza = nullptr;
    QPushButton* cmdLimpar = nullptr;

    ParCodigoNome* armador_ = nullptr;
    ParCodigoNome* deposito_ = nullptr;
    ParDependente* carga_ = nullptr;
    ModeloQuadro* modelo_ = nullptr;
};

}  // namespace qv
